/*
 * Finds the sample a cursor stands on, by X position or by value, and computes slope and area
 * there. The finders return the value and hand the sample's index back through a reference. Slope
 * and area copy samples out, drop missing ones and scale X by the sample interval before
 * calculating.
 */
#include "graph/CursorSamples.h"

#include "core/DataBranch.h"
#include "core/GlobalConstants.h"
#include "core/SeriesCalculus.h"
#include "core/Utilities.h"

#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

constexpr float Missing = float(NoSampleValue);

} // namespace

namespace CursorSamples {

int Trunc(double value)
{
    // NaN is the one value unequal to itself; converting it to int would be undefined.
    if (!(value == value))
        return 0;
    // The bound lies just inside the int range, so the cast cannot overflow.
    return int(qBound(-2.0e9, std::trunc(value), 2.0e9));
}

int ClampSample(const CDataBranch& series, long i)
{
    const int n = series.GetSampleCount();
    if (n <= 0 || i < 0)
        return 0;
    return i >= n ? n - 1 : int(i);
}

float FindMatchingTimeY(const CDataBranch& series, float x, int& index, int startX)
{
    const int n = series.GetSampleCount();
    if (n == 0) {
        index = 0;
        return 0.0f;
    }
    // startX is an X position, not an index: with a first X of 100, startX 105 begins at index 5.
    const int first = std::max(0, Trunc(double(startX) - series.GetXSample(0)));
    for (int i = std::min(first, n - 1); i < n; ++i) {
        const float xi = float(series.GetXSample(i));
        if (xi < x)
            continue;
        const float previous = i == 0 ? Missing : float(series.GetXSample(i - 1));
        // Half-way goes to the later sample.
        index = std::fabs(x - xi) > std::fabs(x - previous) ? i - 1 : i;
        return float(series.GetYSample(index));
    }
    // Beyond the last X: the last sample.
    index = n - 1;
    return float(series.GetYSample(index));
}

float FindNearestY(const CDataBranch& series, float value, int& index)
{
    float best = 9999999.0f;
    index = 0;
    QVector<double> y;
    series.CopySamples(0, -1, nullptr, &y);
    for (int i = 0; i < y.size(); ++i) {
        const float yi = float(y[i]);
        // Strictly nearer, so the first of equally near samples wins.
        if (std::fabs(value - yi) < std::fabs(value - best)) {
            best = yi;
            index = i;
        }
    }
    return best;
}

float Slope(const CDataBranch& series, long i)
{
    if (i < 1 || i > series.GetSampleCount() - 2)
        return Missing;
    QVector<double> x;
    QVector<double> y;
    // Both neighbours and the sample itself must survive the dropping, or there is no slope.
    if (series.CopySamples(int(i - 1), 3, &x, &y) != 3 || DropMissingSamples(x, y) != 3)
        return Missing;
    // Over time in seconds: manual sampling has no interval, and no slope.
    const double t = series.SampleInterval();
    for (double& v : x)
        v *= t;
    double slope = 0.0;
    if (!(t > 0.0) || !SeriesSlope(x.constData(), y.constData(), 3, 1, &slope))
        return Missing;
    return float(slope);
}

double Area(const CDataBranch& series, long start, long end)
{
    // Comes before the copy, whose count needs ordered ends: samples 2 to 5 make 4.
    ValidateStartEndIndexes(start, end, series.GetSampleCount());
    QVector<double> x;
    QVector<double> y;
    series.CopySamples(int(start), int(end - start + 1), &x, &y);
    const int n = DropMissingSamples(x, y);
    for (double& v : x)
        v *= series.SampleInterval();
    return TrapezoidArea(x.constData(), y.constData(), n);
}

} // namespace CursorSamples
