/*
 * Works on plain sample arrays: scales X to times, normalises index ranges, compacts out missing
 * samples and sums trapezoids. The compaction runs in place and must precede the area sum, which
 * does not test for NoSampleValue.
 */
#include "core/SeriesCalculus.h"

#include "core/GlobalConstants.h"

#include <algorithm>
#include <climits>
#include <utility>

void SampleTimes(const QVector<double>& x, double interval, QVector<double>& target)
{
    const int n = x.size();
    target.resize(n);
    double* to = target.data();
    // Taken after target.data(), which may detach: when target is x, both pointers then name the
    // same array.
    const double* from = x.constData();
    for (int i = 0; i < n; ++i)
        to[i] = from[i] * interval;
}

void ValidateStartEndIndexes(long& start, long& end, long count)
{
    if (end == -1) {
        start = 0;
        // One past the last sample; the final check brings it back to count - 1.
        end = count;
    }
    if (end < start)
        std::swap(start, end);
    // A range wholly outside becomes the whole series: 12 ... 15 of 10 samples gives 0 ... 9.
    if (start < 0 || start >= count)
        start = 0;
    if (end < 0 || end >= count)
        end = count - 1;
}

int DropMissingSamples(QVector<double>& x, QVector<double>& y)
{
    return DropMissingSamples({&y}, {&x});
}

int DropMissingSamples(std::initializer_list<QVector<double>*> checked, std::initializer_list<QVector<double>*> carried)
{
    int n = INT_MAX;
    for (const auto* columns : {&checked, &carried})
        for (const QVector<double>* column : *columns)
            n = qMin(n, column->size());
    if (n == INT_MAX)
        return 0;
    // Most series have no missing sample: each checked array is scanned on its
    // own, as fast as one array can be, and nothing is written (or detached) then.
    int kept = n;
    // Each scan stops at the earliest gap found so far, so kept ends as the first position missing
    // in any checked array.
    for (const QVector<double>* column : checked)
        kept = int(std::find(column->constBegin(), column->constBegin() + kept, NoSampleValue) - column->constBegin());
    if (kept < n) {
        // Sample kept is known to be missing. Writes stay behind reads: with gaps at 1 and 3 of 5,
        // samples 2 and 4 move to 1 and 2.
        for (int i = kept + 1; i < n; ++i) {
            bool present = true;
            for (const QVector<double>* column : checked)
                present = present && column->at(i) != NoSampleValue;
            if (!present)
                continue;
            for (const auto* columns : {&checked, &carried})
                for (QVector<double>* column : *columns)
                    column->data()[kept] = column->at(i);
            ++kept;
        }
    }
    // Resizing to its own size would still detach a shared array (a copy).
    for (const auto* columns : {&checked, &carried})
        for (QVector<double>* column : *columns)
            if (column->size() != kept)
                column->resize(kept);
    return kept;
}

double TrapezoidArea(const double* a, const double* s, int n)
{
    double area = 0.0;
    // Descending abscissas count negative.
    for (int i = 1; i < n; ++i)
        area += TrapezoidStep(a[i - 1], s[i - 1], a[i], s[i]);
    return area;
}
