#pragma once

#include "core/FunctionIds.h"
#include "core/FunctionValues.h"

#include <QList>
#include <QVector>

// The numbers behind the analysis functions: plain functions over arrays of
// samples, with no series, store or message. CFunctions reads a series' range,
// drops its missing samples (DropMissingSamples) and hands the rest to these;
// what they cannot compute they report as a failure for it to show.
namespace AnalysisMath {

// Why a function produced no result; CFunctions turns each into its message.
enum class Failure {
    None,
    TooFewSamples, // fewer than two result samples
    InvalidValues, // a valid argument after a rejected one that followed the result
    InvalidValuesTan, // the same for the tangent, whose message has no full stop
    OutOfRange, // the same for the square root
    ArcCosRange, // an arccosine argument outside -1 ... 1
    ArcSinRange, // an arcsine argument outside -1 ... 1
    FitInvalidValues, // a polynomial over one sample, a power law over one abscissa
    PowerNotPositive, // a value a power law cannot take (not above zero)
    ExponentialGap, // a value not above zero between positive ones
    ExponentialNotPositive, // no value above zero
    FitSingular, // the samples do not determine the curve's coefficients
    NoSampleInterval, // a transform over time of samples taken by hand
    NoMemory, // the memory for the computation could not be had
};

// The samples of a result, or the reason there is none (then both lists are empty).
struct Points {
    QVector<double> x;
    QVector<double> y;
    Failure failure = Failure::None;
};

// Element-wise functions (ids 0, 2 to 5, 10, 14 to 17, 19 to 23, 25).

// The function over arguments g taken at x. A rejected argument may stand only
// before the first and after the last result sample (the arccosine and
// arcsine reject none: they fail at the first); fewer than two result samples
// fail too.
Points Elementwise(short id, const QVector<double>& x, const QVector<double>& g, double A, double B, double C);

// Pairing by sample number.

// The index pairs (i1[k], i2[k]) of equal X in two lists in ascending order,
// in the first list's order, by one merge: each sample of the first list pairs
// with the first sample of the second with the same X, and the second list's
// position never moves back (the two-series walk).
void MatchSampleNumbers(const QVector<double>& x1, const QVector<double>& x2, QVector<int>* i1, QVector<int>* i2);

// Pairs the samples (x, y) of a series with the samples (axisX, axisY) of an
// X-axis series by equal sample number, by one merge over both lists in
// ascending order, each sample at most once: the paired sample numbers, X-axis
// values and series values, in the series' order. Returns their number.
int PairWithAxis(const QVector<double>& x, const QVector<double>& y, const QVector<double>& axisX,
    const QVector<double>& axisY, QVector<double>* pairedX, QVector<double>* pairedAxis, QVector<double>* pairedY);

// Two-series arithmetic (ids 1, 7, 18, 24): argument s1 of the first series
// with argument s2 of the second at equal X, at the first series' X. A zero
// denominator of the division is treated as a rejected argument above.
Points CombineSeries(short id, const QVector<double>& x1, const QVector<double>& s1, const QVector<double>& x2,
    const QVector<double>& s2, double A, double B);

// Derivative: ds/da at every sample, at its x (central difference inside,
// one-sided at the ends, SeriesSlope); a sample without slope gives nothing.
Points Derivative(const QVector<double>& x, const QVector<double>& a, const QVector<double>& s);

// The positions where a rise of y turns into a fall (the derivative's mid-points).
QList<int> MidPoints(const QVector<double>& y);

// Integral: A at the first sample, then B times the running trapezoid area of
// s over a, at every sample's x.
Points Integral(QVector<double> x, const QVector<double>& a, const QVector<double>& s, double A, double B);

// Envelope: from the first to the last accepted peak (upper) or valley
// (lower) of y, straight (in x) between them, one sample per source sample.
// Extremes closer than A samples to the last accepted one are passed over,
// and the last sample, which cannot be shown to be an extreme, is none.
// Samples whose value is not a number are passed over.
Points Envelope(QVector<double> x, QVector<double> y, double A, bool upper);

// Frequency: at every accepted peak after the first (as the upper envelope
// accepts them), 1 / its period, the X difference to the previous accepted
// peak times dt. A period of length 0 gives nothing.
Points Frequency(QVector<double> x, QVector<double> y, double A, double dt);

// Sorting.

// The order that sorts keys ascending, stably (equal keys keep their order);
// -0 and +0 are equal and NaN comes after every number. O(n): a radix sort.
QVector<int> StableSortOrder(const double* keys, int n);

// Puts values in the order given (values[k] := old values[order[k]]).
void Reorder(QVector<double>& values, const QVector<int>& order);

} // namespace AnalysisMath
