#include "core/SeriesCalculus.h"

#include "core/GlobalConstants.h"

#include <utility>

void ValidateStartEndIndexes(long& start, long& end, long count)
{
    if (end == -1) {
        start = 0;
        end = count;
    }
    if (end < start)
        std::swap(start, end);
    if (start < 0 || start >= count)
        start = 0;
    if (end < 0 || end >= count)
        end = count - 1;
}

int DropMissingSamples(QVector<double>& x, QVector<double>& y)
{
    const int n = qMin(x.size(), y.size());
    int kept = 0;
    // Most series have no missing sample: nothing is written (or detached) then.
    while (kept < n && y.at(kept) != NoSampleValue)
        ++kept;
    if (kept < n) {
        double* xs = x.data();
        double* ys = y.data();
        for (int i = kept + 1; i < n; ++i) {
            if (ys[i] == NoSampleValue)
                continue;
            xs[kept] = xs[i];
            ys[kept] = ys[i];
            ++kept;
        }
    }
    x.resize(kept);
    y.resize(kept);
    return kept;
}

double TrapezoidArea(const double* a, const double* s, int n)
{
    double area = 0.0;
    for (int i = 1; i < n; ++i)
        area += TrapezoidStep(a[i - 1], s[i - 1], a[i], s[i]);
    return area;
}
