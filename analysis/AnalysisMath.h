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

// What a function over a range produced: count result samples from position
// first of the output (the element-wise functions write each value at its
// argument's position, the others from 0), or the reason there is none.
// Functions write into buffers the caller keeps from call to call, with room
// for as many samples as the range holds.
struct Result {
    int first = 0;
    int count = 0;
    Failure failure = Failure::None;
};

// Element-wise functions (ids 0, 2 to 5, 10, 14 to 17, 19 to 23, 25).

// The function over arguments g[0 ... n - 1] into y (result sample i at y[i],
// taken at the argument's X). A rejected argument may stand only before the
// first and after the last result sample (the arccosine and arcsine reject
// none: they fail at the first); fewer than two result samples fail too.
Result Elementwise(short id, const double* g, int n, double A, double B, double C, double* y);

// Pairing by sample number.

// Pairs the samples (x, y) of a series with the samples (axisX, axisY) of an
// X-axis series by equal sample number, by one merge over both lists in
// ascending order, each sample at most once: the paired sample numbers, X-axis
// values and series values, in the series' order. Returns their number.
int PairWithAxis(const QVector<double>& x, const QVector<double>& y, const QVector<double>& axisX,
    const QVector<double>& axisY, QVector<double>* pairedX, QVector<double>* pairedAxis, QVector<double>* pairedY);

// Two-series arithmetic (ids 1, 7, 18, 24): argument s1 of the first series
// with argument s2 of the second at equal X, at the first series' X, into
// (x, y) from 0. The samples pair by one merge over both X lists in ascending
// order: each sample of the first list pairs with the first sample of the
// second with the same X, and the second list's position never moves back. A
// zero denominator of the division is treated as a rejected argument above.
Result CombineSeries(short id, const double* x1, const double* s1, int n1, const double* x2, const double* s2, int n2,
    double A, double B, double* x, double* y);

// Derivative: ds/da at every sample (central difference inside, one-sided at
// the ends, SeriesSlope), at its X, into (outX, outY) from 0; a sample
// without slope gives nothing. Over time, a is X times dt.
Result Derivative(const double* x, const double* a, const double* s, int n, double* outX, double* outY);
Result DerivativeOverTime(const double* x, double dt, const double* s, int n, double* outX, double* outY);

// The positions where a rise of y turns into a fall (the derivative's mid-points).
QList<int> MidPoints(const double* y, int n);

// Integral: A at the first sample, then B times the running trapezoid area of
// s over a, into y (one value per sample, at its X). Over time, a is X times dt.
Result Integral(const double* a, const double* s, int n, double A, double B, double* y);
Result IntegralOverTime(const double* x, double dt, const double* s, int n, double A, double B, double* y);

// Envelope: from the first to the last accepted peak (upper) or valley
// (lower) of y, straight (in x) between them, one sample per source sample,
// into (outX, outY) from 0. Extremes closer than A samples to the last
// accepted one are passed over, and the last sample, which cannot be shown
// to be an extreme, is none. Samples whose value is not a number are passed
// over (taken out of x and y, in place).
Result Envelope(double* x, double* y, int n, double A, bool upper, double* outX, double* outY);

// Frequency: at every accepted peak after the first (as the upper envelope
// accepts them), 1 / its period, the X difference to the previous accepted
// peak times dt, into (outX, outY) from 0. A period of length 0 gives
// nothing. Not-a-number values are taken out as for the envelope.
Result Frequency(double* x, double* y, int n, double A, double dt, double* outX, double* outY);

// Sorting.

// The order that sorts keys ascending, stably (equal keys keep their order);
// -0 and +0 are equal and NaN comes after every number. O(n): a radix sort.
QVector<int> StableSortOrder(const double* keys, int n);

// Puts values in the order given (values[k] := old values[order[k]]).
void Reorder(QVector<double>& values, const QVector<int>& order);

} // namespace AnalysisMath
