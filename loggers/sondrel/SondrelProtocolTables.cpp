/*
 * Translates between the program's rate codes and the logger's packed rate values, and derives
 * intervals, packet sizes and sample rates from them. One table of pairs serves both directions,
 * searched from the top, so each column must stay free of duplicates. Codes 14 and 15 are worked
 * out from the sensor count instead. No function here keeps state between calls.
 */
#include "loggers/sondrel/SondrelProtocolTables.h"

namespace {

constexpr int PerMinute = 0x01000000;
constexpr int PerHour = 0x02000000;

struct RateRow {
    int uiRateCode;
    int loggerRateCode;
};

// Every fixed pair of the table; codes 14 and 15 depend on the sensor count.
const RateRow kRates[] = {
    {1, PerHour | 1},
    {2, PerHour | 2},
    {3, PerHour | 6},
    {4, PerMinute | 1},
    {5, PerMinute | 6},
    {6, 1},
    {7, 10},
    {8, 25},
    {9, 50},
    {10, 100},
    {11, 500},
    {12, 1000},
    {13, 10000},
    {67, 5000},
    {68, PerHour | 3},
    {69, PerHour | 4},
    {70, PerHour | 12},
    {71, PerMinute | 2},
    {72, PerMinute | 3},
    {73, PerMinute | 4},
    {74, PerMinute | 12},
    {75, 20},
    {76, 30},
    {77, 40},
    {78, 60},
    {79, 70},
    {80, 80},
    {81, 90},
    {82, 125},
    {83, 150},
    {84, 200},
    {85, 400},
    {86, 600},
};

} // namespace

int CSondrelProtocolTables::GetLoggerRateCode(int uiRateCode, int sensorCount)
{
    // Three sensors get 100000 / 3 = 33333. A count outside 1..10 falls back to 10000, the value
    // code 13 has in the table.
    if (uiRateCode == 14 || uiRateCode == 15)
        return (sensorCount >= 1 && sensorCount <= 10) ? 100000 / sensorCount : 10000;
    for (const RateRow& row : kRates)
        if (row.uiRateCode == uiRateCode)
            return row.loggerRateCode;
    return 0;
}

int CSondrelProtocolTables::GetUiRateCode(int loggerRateCode)
{
    if (loggerRateCode == 100000)
        return 14;
    // The logger's full rate shared by several sensors (50000 for two, ...).
    if (loggerRateCode >= 10001 && loggerRateCode <= 99999)
        return 15;
    for (const RateRow& row : kRates)
        if (row.loggerRateCode == loggerRateCode)
            return row.uiRateCode;
    return 0;
}

int CSondrelProtocolTables::MaxRate(int sensorCount)
{
    return sensorCount >= 1 ? 100000 / sensorCount : 100000;
}

ExperimentInterval CSondrelProtocolTables::GetLoggertExperimentInterval(short uiRateCode, short sensorCount) const
{
    ExperimentInterval interval;
    interval.seconds = 0.0;
    interval.displayValue = 0.0;
    interval.displayUnit = 0;
    if (uiRateCode == 14 || uiRateCode == 15 || uiRateCode > 9999) {
        // Each sensor gets its share of 100000 samples a second, so two sensors are sampled every
        // 0.00002 s.
        interval.seconds = 1.0 / (100000.0 / sensorCount);
        interval.displayValue = 1.0;
    } else if (uiRateCode == 13) {
        interval.seconds = 0.0001;
        interval.displayValue = 1.0;
    } else if (uiRateCode == 12) {
        interval.seconds = 0.001;
        interval.displayValue = 1.0;
    } else {
        // Replaces the whole record, the zeros set above included.
        interval = GlobalExperimentInterval(uiRateCode, sensorCount);
    }
    return interval;
}

int CSondrelProtocolTables::CalcPacketSize(int uiRateCode, int sensorCount)
{
    // Codes outside 6..67 get one instant per packet without a look at their rate.
    if (uiRateCode < 6 || uiRateCode > 67)
        return 1;
    int perSecond = 0;
    switch (uiRateCode) {
    case 6:
        perSecond = 1;
        break;
    case 7:
        perSecond = 10;
        break;
    case 8:
        perSecond = 25;
        break;
    case 9:
        perSecond = 50;
        break;
    case 10:
        perSecond = 100;
        break;
    case 11:
        perSecond = 500;
        break;
    case 12:
        perSecond = 1000;
        break;
    case 13:
        perSecond = 10000;
        break;
    case 14:
    case 15:
        perSecond = 100000;
        break;
    case 67:
        perSecond = 5000;
        break;
    default:
        perSecond = 0;
        break;
    }
    if (perSecond <= 25)
        return 1;
    // No sensor counts as one: a run request without sensors still needs a size.
    const int count = sensorCount >= 1 ? sensorCount : 1;
    // Code 12 with four sensors gives 1000 / 25 / 4 = 10 instants. The largest result, 100000 / 25
    // = 4000, fits a short; 50 a second with three sensors divides down to 0 and is raised to 1.
    const short size = static_cast<short>(perSecond / 25 / count);
    return size > 0 ? size : 1;
}

double CSondrelProtocolTables::SamplesPerSecond(int loggerRateCode)
{
    // Unsigned, so that the shift brings in zeros: a negative value then has a unit of 128 or more
    // and ends in the default. 0x02000006 is 6 / 3600, one sample in 600 seconds.
    const unsigned value = static_cast<unsigned>(loggerRateCode);
    const double count = value & 0xFFFFFF;
    switch (value >> 24) {
    case RatePerSecond:
        return count;
    case RatePerMinute:
        return count / 60.0;
    case RatePerHour:
        return count / 3600.0;
    default:
        return 0.0;
    }
}
