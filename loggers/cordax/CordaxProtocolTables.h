#pragma once

#include "core/GlobalTable.h"

#include <cstdint>

// One way of clocking the sensor-link logger's sampling, as the set-up request
// sends it and the status reply reports it back.
struct RateInfo {
    uint8_t rateByte1 = 0;
    uint8_t rateByte2 = 0;
    int16_t rateCount = 0;
    uint8_t channelField = 0;
    int16_t spareField = 0;
    uint16_t periodField = 0;
    uint8_t samplesPerPacket = 0; // samples in one data packet at the maximum rate
    uint8_t uiRateCode = 0;
};

// Rate vocabulary of the USB sensor-link family: the mapping between the
// program-wide UiRateCode and the logger's own rate code, the maximum rate per
// number of sensors, the sample intervals, and the twenty rate entries plus the
// current one (the entry last sent in a set-up or reported by a status).
class CCordaxProtocolTables : public CGlobalTable
{
public:
    static constexpr int RateEntryCount = 20;
    static constexpr int CurrentRateEntry = 20;
    // The logger's rate code of its maximum rate, at which a data packet holds
    // several samples.
    static constexpr int MaximumLoggerRateCode = 10;

    // The logger's rate code of a UiRateCode; the second argument is not used.
    static int GetLoggerRateCode(int uiRateCode, int activeSensors = 0);
    static int GetUiRateCode(int loggerRateCode);
    // Samples per second at the maximum rate for 1 to 8 active sensors; 1 otherwise.
    static int MaxRate(int sensors);

    // Writes entries 0..19; the current entry is left alone.
    void InitializeRateInfoArray();
    // The entry for a logger rate code and number of active sensors, which also
    // becomes the current entry; entry 14 (current entry unchanged) when none fits.
    RateInfo GetRateInfo(unsigned char loggerRateCode, unsigned char activeSensors);
    // A status reply's rate setting: the first entry 0..20 with these three
    // values becomes current, or a copy of entry 10 when none has them.
    void UpdateRateInfo(unsigned char byte1, unsigned char byte2, int16_t count);
    const RateInfo& CurrentRateInfo() const { return m_RateInfo[CurrentRateEntry]; }
    const RateInfo& RateEntry(int index) const;

    ExperimentInterval GetLoggertExperimentInterval(short uiRateCode, short sensors) const;

private:
    RateInfo m_RateInfo[RateEntryCount + 1] = {};
};
