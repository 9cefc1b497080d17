#include "loggers/cordax/CordaxProtocolTables.h"

#include "core/RateCodes.h"
#include "loggerapi/ILogger.h"

namespace {

// Logger rate code by UiRateCode 0..15; every other UiRateCode has none (0).
// UiRateCode 14 (100000 per second) is beyond the logger and 13 and 15 both
// ask for its maximum rate.
constexpr int LoggerRateByUiRate[] = {0, 1, 11, 12, 2, 3, 4, 5, 6, 13, 7, 8, 9, 10, 0, 10};

// UiRateCode by logger rate code 0..13.
constexpr int UiRateByLoggerRate[] = {0, 1, 4, 5, 6, 7, 8, 10, 11, 12, 15, 2, 3, 9};

constexpr int MaxRatePerSensorCount[] = {10000, 5000, 3333, 2500, 2000, 1666, 1428, 1250};

// Entries 0..7 serve the maximum rate for one to eight sensors; in entries 8..13
// (byte1 + 1) x (byte2 + 1) is 250,000 over the rate; entries 14..19 (255, 245)
// count their interval in quarter seconds.
constexpr RateInfo RateTable[CCordaxProtocolTables::RateEntryCount] = {
    {1, 11, 1, 0, 0, 2400, 13, 15},
    {1, 23, 1, 1, 1, 4800, 7, 15},
    {1, 36, 1, 2, 2, 7200, 3, 15},
    {1, 49, 1, 3, 3, 9600, 2, 15},
    {1, 61, 1, 4, 4, 12000, 1, 15},
    {1, 74, 1, 5, 5, 14400, 1, 15},
    {1, 86, 1, 6, 6, 16800, 1, 15},
    {1, 99, 1, 7, 7, 19200, 1, 15},
    {1, 124, 1, 0, 0, 24064, 0, 12},
    {1, 249, 1, 1, 0, 24064, 0, 11},
    {9, 249, 1, 3, 0, 30208, 0, 10},
    {19, 249, 1, 4, 0, 30208, 0, 9},
    {39, 249, 1, 5, 0, 30208, 0, 8},
    {99, 249, 1, 5, 1, 37504, 0, 7},
    {255, 245, 4, 5, 22, 32767, 0, 6},
    {255, 245, 40, 5, 220, 32767, 0, 5},
    {255, 245, 240, 0, 0, 0, 0, 4},
    {255, 245, 2400, 0, 0, 0, 0, 3},
    {255, 245, 7200, 0, 0, 0, 0, 2},
    {255, 245, 14400, 0, 0, 0, 0, 1},
};

// The entry handed out when no entry fits a rate code: one sample per second.
constexpr int FallbackRateEntry = 14;
// The entry a status reply's unknown rate setting falls back to.
constexpr int UnknownStatusRateEntry = 10;

} // namespace

int CCordaxProtocolTables::GetLoggerRateCode(int uiRateCode, int)
{
    const int count = int(sizeof(LoggerRateByUiRate) / sizeof(LoggerRateByUiRate[0]));
    return uiRateCode >= 0 && uiRateCode < count ? LoggerRateByUiRate[uiRateCode] : 0;
}

int CCordaxProtocolTables::GetUiRateCode(int loggerRateCode)
{
    const int count = int(sizeof(UiRateByLoggerRate) / sizeof(UiRateByLoggerRate[0]));
    return loggerRateCode >= 0 && loggerRateCode < count ? UiRateByLoggerRate[loggerRateCode] : 0;
}

int CCordaxProtocolTables::MaxRate(int sensors)
{
    return sensors >= 1 && sensors <= 8 ? MaxRatePerSensorCount[sensors - 1] : 1;
}

void CCordaxProtocolTables::InitializeRateInfoArray()
{
    for (int i = 0; i < RateEntryCount; ++i)
        m_RateInfo[i] = RateTable[i];
}

const RateInfo& CCordaxProtocolTables::RateEntry(int index) const
{
    static const RateInfo none;
    return index >= 0 && index <= CurrentRateEntry ? m_RateInfo[index] : none;
}

RateInfo CCordaxProtocolTables::GetRateInfo(unsigned char loggerRateCode, unsigned char activeSensors)
{
    const int key = GetUiRateCode(loggerRateCode);
    for (int i = 0; i < RateEntryCount; ++i) {
        if (m_RateInfo[i].uiRateCode != key)
            continue;
        // The maximum rate has one entry per number of active sensors.
        if (key == UiRateLoggerMaximum && i + 1 != activeSensors)
            continue;
        m_RateInfo[CurrentRateEntry] = m_RateInfo[i];
        return m_RateInfo[i];
    }
    return m_RateInfo[FallbackRateEntry];
}

void CCordaxProtocolTables::UpdateRateInfo(unsigned char byte1, unsigned char byte2, int16_t count)
{
    for (int i = 0; i <= CurrentRateEntry; ++i) {
        const RateInfo& entry = m_RateInfo[i];
        if (entry.rateByte1 == byte1 && entry.rateByte2 == byte2 && entry.rateCount == count) {
            m_RateInfo[CurrentRateEntry] = entry;
            return;
        }
    }
    m_RateInfo[CurrentRateEntry] = m_RateInfo[UnknownStatusRateEntry];
}

ExperimentInterval CCordaxProtocolTables::GetLoggertExperimentInterval(short uiRateCode, short sensors) const
{
    // The family's rules for 1000 per second and its maximum rate live with the
    // program-wide intervals, which every other code takes.
    return GetFamilyExperimentInterval(uiRateCode, sensors, short(LoggerTypeCordax));
}
