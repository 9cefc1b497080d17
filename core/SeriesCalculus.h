#pragma once

#include <QVector>

#include <initializer_list>

// Sample ranges, slopes and areas of a series, defined once for everything that
// computes them: the analysis functions, the online functions, the statistics and
// the graph's cursor read-outs, so a slope or an area reads the same wherever it
// is shown. Plain functions over arrays; the slope and the area take samples that
// are all present (DropMissingSamples takes the missing ones out first).

// Normalises a sample range in place against a series of count samples: an end
// of -1 selects the whole series, the two ends are put in order, and an end
// outside the series is brought back in (a start to 0, an end to the last
// sample). An empty series gives the empty range 0 ... -1.
void ValidateStartEndIndexes(long& start, long& end, long count);

// target := every X value of x times the sample interval: the times of the
// samples, in seconds. target keeps its room from call to call and may be x
// itself.
void SampleTimes(const QVector<double>& x, double interval, QVector<double>& target);

// Removes the samples whose Y is NoSampleValue from x and y (of equal length)
// and returns the number left. A missing sample takes part in no computation.
int DropMissingSamples(QVector<double>& x, QVector<double>& y);
// The same over arrays that hold one sample each at the same position: a
// sample is dropped from every array where any of the checked arrays holds
// NoSampleValue; the carried arrays (sample numbers, say) only follow. All
// are cut to the shortest one's length; returns the number of samples left.
int DropMissingSamples(
    std::initializer_list<QVector<double>*> checked, std::initializer_list<QVector<double>*> carried);

// The slope ds/da at sample i of n: the central difference over the two
// neighbours inside, the one-sided difference at the first and the last sample.
// False (slope untouched) when there is no slope: fewer than two samples, i
// outside them, or an abscissa that does not change over the difference.
// Inline: the derivative calls it for every sample of a range.
inline bool SeriesSlope(const double* a, const double* s, int n, int i, double* slope)
{
    if (n < 2 || i < 0 || i >= n)
        return false;
    const int before = i > 0 ? i - 1 : i;
    const int after = i < n - 1 ? i + 1 : i;
    const double run = a[after] - a[before];
    if (run == 0.0)
        return false;
    *slope = (s[after] - s[before]) / run;
    return true;
}

// The area of one trapezoid under s between abscissas a0 and a1.
inline double TrapezoidStep(double a0, double s0, double a1, double s1)
{
    return (a1 - a0) * (s0 + s1) * 0.5;
}

// The area under s over a across n samples by the trapezoidal rule, in double;
// 0 for fewer than two samples.
double TrapezoidArea(const double* a, const double* s, int n);
