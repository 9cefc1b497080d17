#include "core/RateCodes.h"

#include "loggerapi/ILogger.h"

namespace {

// Highest rate (samples per second, all sensors together) of a sensor-link logger
// with n active sensors; 1 for a count it has no rate for.
int sensorLinkMaxRate(int n)
{
    static const int rates[] = {10000, 5000, 3333, 2500, 2000, 1666, 1428, 1250};
    return n >= 1 && n <= 8 ? rates[n - 1] : 1;
}

// A family rule's interval, shown in milliseconds.
ExperimentInterval intervalInMilliseconds(double seconds)
{
    ExperimentInterval result;
    result.seconds = seconds;
    result.displayValue = seconds * 1000.0;
    result.displayUnit = 0;
    return result;
}

} // namespace

ExperimentInterval GetFamilyExperimentInterval(short rateCode, short n, short loggerType)
{
    const CGlobalTable table;
    if (loggerType == short(LoggerTypeCordax)) {
        if (rateCode == UiRate1000PerSecond)
            return intervalInMilliseconds(0.001);
        if (rateCode == UiRateLoggerMaximum)
            return intervalInMilliseconds(1.0 / sensorLinkMaxRate(n));
        return table.GlobalExperimentInterval(rateCode, n);
    }
    if (loggerType == short(LoggerTypeSondrel)) {
        // The wireless logger shares its 100000 samples per second among the sensors.
        if (rateCode == UiRate100000PerSecond || rateCode == UiRateLoggerMaximum || rateCode > 9999)
            return intervalInMilliseconds(n / 100000.0);
        if (rateCode == UiRate10000PerSecond)
            return intervalInMilliseconds(0.0001);
        if (rateCode == UiRate1000PerSecond)
            return intervalInMilliseconds(0.001);
        return table.GlobalExperimentInterval(rateCode, n);
    }
    ExperimentInterval none;
    none.seconds = 0.0;
    none.displayValue = 0.0;
    none.displayUnit = 6;
    return none;
}
