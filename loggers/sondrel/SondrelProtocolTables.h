#pragma once

#include "core/GlobalTable.h"

// Rate translation of the wireless/USB logger family. The logger's rate value
// (LoggerRateCode) holds a unit in bits 24..31 (0 per second, 1 per minute,
// 2 per hour) and a count of samples per unit in bits 0..23.
class CSondrelProtocolTables : public CGlobalTable
{
public:
    enum RateUnit { RatePerSecond = 0, RatePerMinute = 1, RatePerHour = 2 };

    // The logger rate value of a program-wide rate code; 0 for a code without one
    // (manual sampling included).
    static int GetLoggerRateCode(int uiRateCode, int sensorCount);
    // The program-wide rate code of a logger rate value; 0 when it has none.
    static int GetUiRateCode(int loggerRateCode);
    // Samples per second each sensor gets when the logger's 100000 are shared;
    // 100000 for a count below 1, which no caller asks for.
    static int MaxRate(int sensorCount);
    ExperimentInterval GetLoggertExperimentInterval(short uiRateCode, short sensorCount) const;
    // Sampling instants per data packet, so that fast runs send about 25 packets
    // per second and slow runs one packet per instant.
    static int CalcPacketSize(int uiRateCode, int sensorCount);
    // Samples per second of a logger rate value (fractions for per-minute and
    // per-hour rates); 0 for an unknown unit.
    static double SamplesPerSecond(int loggerRateCode);
};
