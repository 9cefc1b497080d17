#include "core/RateCodes.h"

#include "loggerapi/ILogger.h"

#include <cmath>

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

int RateCodeOfInterval(double seconds)
{
    if (!(seconds > 0.0) || !std::isfinite(seconds))
        return UiRateManual;
    // Intervals match within a ratio of 1e-4: some are kept rounded (0.033333).
    auto same = [seconds](double interval) { return std::fabs(std::log(interval / seconds)) < 1e-4; };
    const CGlobalTable table;
    // The codes the set-up offers first, then those only loggers report; 15 and
    // 16 stand for no interval of their own.
    static const int tableCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 66, 67, 68, 69, 70, 71, 72, 73,
        74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86};
    int nearest = UiRateEverySecond;
    double nearestDistance = -1.0;
    for (int code : tableCodes) {
        const double interval = table.GlobalExperimentInterval(short(code), 1).seconds;
        if (same(interval))
            return code;
        const double distance = std::fabs(std::log(interval / seconds));
        if (nearestDistance < 0.0 || distance < nearestDistance) {
            nearest = code;
            nearestDistance = distance;
        }
    }
    for (short n = 2; n <= 8; ++n)
        if (same(GetFamilyExperimentInterval(UiRateLoggerMaximum, n, short(LoggerTypeCordax)).seconds)
            || same(GetFamilyExperimentInterval(UiRateLoggerMaximum, n, short(LoggerTypeSondrel)).seconds))
            return UiRateLoggerMaximum;
    return nearest;
}
