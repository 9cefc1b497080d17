#include "analysis/Statistics.h"

#include "core/SeriesCalculus.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace AnalysisMath {

CStatisticsInfo Statistics(const QVector<double>& x, QVector<double> y, double interval)
{
    CStatisticsInfo info;
    const int n = std::min(x.size(), y.size());
    if (n <= 0)
        return info;
    y.resize(n);
    const double* v = y.constData();

    // A compensated sum (Neumaier): the sum of millions of values far from
    // zero keeps its last digits.
    double sum = 0.0;
    double compensation = 0.0;
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (int i = 0; i < n; ++i) {
        const double value = v[i];
        const double t = sum + value;
        compensation += std::fabs(sum) >= std::fabs(value) ? (sum - t) + value : (value - t) + sum;
        sum = t;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    info.sum = sum + compensation;
    info.mean = info.sum / n;
    info.min = low;
    info.max = high;
    info.count = n;

    // Deviations from the mean, with the correction for the mean's own
    // rounding (the corrected two-pass form).
    double squares = 0.0;
    double deviations = 0.0;
    for (int i = 0; i < n; ++i) {
        const double d = v[i] - info.mean;
        squares += d * d;
        deviations += d;
    }
    info.standardDeviation = std::sqrt(std::max(0.0, (squares - deviations * deviations / n) / n));

    if (interval > 0.0) {
        info.rate = 1.0 / interval;
        // The area over X (sample numbers) by the one trapezoidal rule, times
        // the seconds per X step.
        info.area = TrapezoidArea(x.constData(), v, n) * interval;
    }

    // The median by selection rather than a full sort: the middle value, or
    // the mean of the two middle values for an even count.
    double* values = y.data();
    const int h = n / 2;
    std::nth_element(values, values + h, values + n);
    if (n % 2) {
        info.median = values[h];
    } else {
        const double upper = values[h];
        const double lower = *std::max_element(values, values + h);
        info.median = (lower + upper) / 2.0;
    }
    return info;
}

} // namespace AnalysisMath
