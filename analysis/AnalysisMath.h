#pragma once

#include "core/FunctionTable.h"
#include "core/FunctionValues.h"
#include "core/GlobalConstants.h"
#include "core/MemoryPages.h"
#include "core/SeriesCalculus.h"

#include <QList>
#include <QVector>
#include <cstddef>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The numbers behind the analysis functions: plain functions over arrays of
// samples, with no series, store or message. CFunctions reads a series' range,
// drops its missing samples (DropMissingSamples) and hands the rest to these;
// what they cannot compute they report as a failure for it to show.
class CColumnWriter;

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

// What a function does with an argument it rejects.
enum class Reaction {
    Never, // it rejects none
    Abort, // the first rejected argument fails the function
    EdgesOnly, // rejected arguments may only lead or trail the result
};

// The run of result samples of a function whose rejected arguments may only
// lead or trail it: once a rejected one has followed a result sample, the
// result has ended, and an accepted argument after that fails the function.
struct ResultRun {
    int first = -1; // the argument position of the first result sample
    int end = -1; // one past the last
    bool ended = false;

    // False when the accepted argument at position i comes too late.
    bool Accept(int i)
    {
        if (ended)
            return false;
        if (first < 0)
            first = i;
        end = i + 1;
        return true;
    }
    void Reject() { ended = first >= 0; }
};

// A piece of n values computed in one loop with no branch the compiler cannot
// remove (so it vectorises) straight into the sink's room, sink.Room(n),
// then passed over whole, sink.Advance(n), and added to run: value(j, &v)
// gives the value at j of the piece, false where there is none. False, with
// nothing passed over, when a value is missing, the run has ended (the next
// value fails the function) or the sink has no room; the caller then goes
// value by value.
template <typename Sink, typename Value>
bool FeedWholePiece(ResultRun& run, int n, int position, Sink& sink, const Value& value)
{
    if (n <= 0 || run.ended)
        return false;
    double* room = sink.Room(n);
    if (!room)
        return false;
    int rejected = 0;
    for (int j = 0; j < n; ++j) {
        double v = 0.0;
        rejected += value(j, &v) ? 0 : 1;
        room[j] = v;
    }
    if (rejected > 0)
        return false;
    run.Accept(position);
    run.end = position + n;
    sink.Advance(n);
    return true;
}

// Element-wise functions (ids 0, 2 to 5, 10, 14 to 17, 19 to 23, 25).

// The function over arguments that arrive in consecutive pieces (the
// arguments at positions 0, 1, ... in order), handing each result value to a
// sink, sink(position, value), as it is made: into an array, or straight
// into the storage of the result series. A rejected argument may stand only
// before the first and after the last result sample (the arccosine and
// arcsine reject none: they fail at the first); fewer than two result samples
// fail too. reference: the first argument of the range (Delta Y).
class ElementwiseStream
{
public:
    ElementwiseStream(short id, double A, double B, double C, double reference);
    // The arguments g[0 ... n - 1] at positions position ...; false once the
    // function has failed (nothing more is handed to the sink).
    template <typename Sink> bool Feed(const double* g, int n, int position, Sink& sink)
    {
        if (m_Failure != Failure::None)
            return false;
        const bool known
            = VisitElementwiseKernel(m_Id, [&](auto kernel) { FeedWith<decltype(kernel)>(g, n, position, sink); });
        if (!known)
            m_Failure = Failure::TooFewSamples;
        return m_Failure == Failure::None;
    }
    // The result: its first argument position and its length, or the failure.
    Result Finish() const;

private:
    template <typename Kernel, typename Sink> void FeedWith(const double* g, int n, int position, Sink& sink)
    {
        if (FeedWhole<Kernel>(g, n, position, sink))
            return;
        // Value by value: a rejected argument in the piece, or no room.
        ResultRun run = m_Run;
        for (int j = 0; j < n; ++j) {
            double value;
            if (Kernel::Value(g[j], m_K, &value)) {
                if (!run.Accept(position + j)) {
                    m_Failure = m_RuleFailure;
                    break;
                }
                sink(position + j, value);
            } else if (m_Reaction == Reaction::EdgesOnly) {
                run.Reject();
            } else {
                m_Failure = m_Reaction == Reaction::Abort ? m_RuleFailure : Failure::TooFewSamples;
                break;
            }
        }
        m_Run = run;
    }
    // A piece whole (FeedWholePiece) for a sink that offers room; false,
    // with nothing passed over, otherwise.
    template <typename Kernel, typename Sink>
    auto FeedWhole(const double* g, int n, int position, Sink& sink) -> decltype(sink.Room(n), bool())
    {
        return FeedWholePiece(
            m_Run, n, position, sink, [&](int j, double* v) { return Kernel::Value(g[j], m_K, v); });
    }
    template <typename Kernel, typename Sink> bool FeedWhole(const double*, int, int, const Sink&) { return false; }

    short m_Id;
    ElementwiseCoefficients m_K;
    Reaction m_Reaction;
    Failure m_RuleFailure;
    ResultRun m_Run;
    Failure m_Failure = Failure::None;
};

// The function over arguments g[0 ... n - 1] into y (result sample i at y[i],
// taken at the argument's X), as ElementwiseStream computes it.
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

// The same over pairs already made, arriving in consecutive pieces: s1[j]
// with s2[j] at positions position + j, each result value handed to
// sink(position, value); the result is the run of positions Finish gives.
// Where the sink offers room for a whole piece, sink.Room(n) (its own
// storage, or null), the piece is computed straight into it and passed over
// with sink.Advance(n) when every pair of it has a value (FeedWholePiece).
class CombineStream
{
public:
    CombineStream(short id, double A, double B)
        : m_Id(id)
        , m_A(A)
        , m_B(B)
    { }
    template <typename Sink> bool Feed(const double* s1, const double* s2, int n, int position, Sink& sink)
    {
        if (m_Failure != Failure::None)
            return false;
        const bool known = VisitCombinedKernel(m_Id, [&](auto kernel) {
            using Kernel = decltype(kernel);
            if (FeedWhole<Kernel>(s1, s2, n, position, sink))
                return;
            // Value by value: a division by zero in the piece, or no room.
            ResultRun run = m_Run;
            for (int j = 0; j < n; ++j) {
                double value;
                if (!Kernel::Value(m_A * s1[j], m_B * s2[j], &value)) {
                    run.Reject(); // a division by zero
                    continue;
                }
                if (!run.Accept(position + j)) {
                    m_Failure = Failure::InvalidValues;
                    break;
                }
                sink(position + j, value);
            }
            m_Run = run;
        });
        if (!known)
            m_Failure = Failure::TooFewSamples;
        return m_Failure == Failure::None;
    }
    Result Finish() const;

private:
    template <typename Kernel, typename Sink>
    bool FeedWhole(const double* s1, const double* s2, int n, int position, Sink& sink)
    {
        return FeedWholePiece(m_Run, n, position, sink,
            [&](int j, double* v) { return Kernel::Value(m_A * s1[j], m_B * s2[j], v); });
    }

    short m_Id;
    double m_A;
    double m_B;
    ResultRun m_Run;
    Failure m_Failure = Failure::None;
};

// Derivative: ds/da at every sample (central difference inside, one-sided at
// the ends, SeriesSlope), at its X, into (outX, outY) from 0; a sample
// without slope gives nothing. Over time, a is X times dt.
Result Derivative(const double* x, const double* a, const double* s, int n, double* outX, double* outY);
Result DerivativeOverTime(const double* x, double dt, const double* s, int n, double* outX, double* outY);

// The slope ds/da at every sample of a sequence that arrives in consecutive
// pieces, as Derivative defines it, a sample whose abscissa does not change
// over its difference skipped. A slope is known once the next sample has
// arrived; Finish gives the last. The slopes go to the sink a block at a time,
// sink(slopes, samples, m): m slopes and, for a sink whose Numbered is true,
// the sample (from 0) of each. Where they are computed the sink says first:
// sink.Room(m) gives room for m slopes, its own storage where it can (no copy
// then), or null for a block of the stream's. Missing() tells whether an a or
// an s was NoSampleValue: looked for in the same pass as the slopes, where
// it costs next to nothing beside the divisions, instead of in a pass of its
// own before them.
class SlopeStream
{
public:
    static constexpr int Block = 512;

    template <typename Sink> void Feed(const double* a, const double* s, int n, Sink& sink)
    {
        double block[Block];
        int samples[Block];
        for (int done = 0; done < n; done += Block) {
            const int m = qMin(n - done, Block);
            double* room = sink.Room(m);
            double* slopes = room ? room : block;
            // Slope k of the block belongs to sample first + k.
            const int first = qMax(m_Seen - 1, 0);
            // The block's first two samples reach back into the one before:
            // one at a time, with the one-sided difference at the second
            // sample of all.
            const int head = qMin(m, 2);
            double headRuns[2];
            int count = 0;
            int flat = 0; // above 0 once a run of zero (a sample without a slope) is met
            for (int j = done; j < done + head; ++j) {
                m_Missing = m_Missing || a[j] == NoSampleValue || s[j] == NoSampleValue;
                if (m_Seen >= 1) {
                    const double rise = m_Seen >= 2 ? s[j] - m_S0 : s[j] - m_S1;
                    const double run = m_Seen >= 2 ? a[j] - m_A0 : a[j] - m_A1;
                    headRuns[count] = run;
                    slopes[count++] = rise / run;
                    flat += int(run == 0.0);
                }
                m_A0 = m_A1;
                m_S0 = m_S1;
                m_A1 = a[j];
                m_S1 = s[j];
                ++m_Seen;
            }
            // The rest: central differences inside the block, every one
            // written and none dropped on the way, so the loop carries
            // nothing from one sample to the next.
            const int headCount = count;
            double* tail = slopes + count;
            int j = done + 2;
#ifdef __SSE2__
            // Two at a time: the compiler leaves the loop scalar for the
            // zero-run flag.
            __m128d zeroRuns = _mm_setzero_pd();
            __m128d missing = _mm_setzero_pd();
            const __m128d noSample = _mm_set1_pd(NoSampleValue);
            for (; j + 2 <= done + m; j += 2) {
                const __m128d aj = _mm_loadu_pd(a + j);
                const __m128d sj = _mm_loadu_pd(s + j);
                const __m128d run = _mm_sub_pd(aj, _mm_loadu_pd(a + j - 2));
                const __m128d rise = _mm_sub_pd(sj, _mm_loadu_pd(s + j - 2));
                _mm_storeu_pd(tail + (j - done - 2), _mm_div_pd(rise, run));
                zeroRuns = _mm_or_pd(zeroRuns, _mm_cmpeq_pd(run, _mm_setzero_pd()));
                missing = _mm_or_pd(missing, _mm_or_pd(_mm_cmpeq_pd(aj, noSample), _mm_cmpeq_pd(sj, noSample)));
            }
            flat += int(_mm_movemask_pd(zeroRuns) != 0);
            m_Missing = m_Missing || _mm_movemask_pd(missing) != 0;
#endif
            for (; j < done + m; ++j) {
                const double run = a[j] - a[j - 2];
                tail[j - done - 2] = (s[j] - s[j - 2]) / run;
                flat += int(run == 0.0);
                m_Missing = m_Missing || a[j] == NoSampleValue || s[j] == NoSampleValue;
            }
            if (m > 2) {
                count += m - 2;
                m_A0 = a[done + m - 2];
                m_S0 = s[done + m - 2];
                m_A1 = a[done + m - 1];
                m_S1 = s[done + m - 1];
                m_Seen += m - 2;
            }
            if (flat > 0) {
                // Rare: an abscissa that does not change gives no slope; the others close up.
                int kept = 0;
                for (int k = 0; k < count; ++k) {
                    const int j = done + 2 + (k - headCount);
                    const double run = k < headCount ? headRuns[k] : a[j] - a[j - 2];
                    if (run == 0.0)
                        continue;
                    slopes[kept] = slopes[k];
                    samples[kept++] = first + k;
                }
                m_Skipped += count - kept;
                count = kept;
            } else if (Sink::Numbered) {
                for (int k = 0; k < count; ++k)
                    samples[k] = first + k;
            }
            if (count > 0)
                sink(slopes, samples, count);
        }
    }
    template <typename Sink> void Finish(Sink& sink)
    {
        if (m_Seen < 2)
            return;
        const double run = m_A1 - m_A0;
        if (run == 0.0) {
            ++m_Skipped;
            return;
        }
        const double slope = (m_S1 - m_S0) / run;
        const int sample = m_Seen - 1;
        sink(&slope, &sample, 1);
    }
    int Seen() const { return m_Seen; }
    int Skipped() const { return m_Skipped; }
    bool Missing() const { return m_Missing; }

private:
    double m_A0 = 0.0; // the sample before the last
    double m_S0 = 0.0;
    double m_A1 = 0.0; // the last sample
    double m_S1 = 0.0;
    int m_Seen = 0;
    int m_Skipped = 0;
    bool m_Missing = false;
};

// The running integral of Integral over a sequence that arrives in
// consecutive pieces: sink(i, value) for every sample.
class AreaStream
{
public:
    AreaStream(double A, double B)
        : m_A(A)
        , m_B(B)
    { }
    template <typename Sink> void Feed(const double* a, const double* s, int n, Sink& sink)
    {
        double area = m_Area;
        double before = m_Before;
        double value = m_Value;
        int seen = m_Seen;
        for (int j = 0; j < n; ++j, ++seen) {
            if (seen == 0) {
                sink(0, m_A);
            } else {
                area += TrapezoidStep(before, value, a[j], s[j]);
                sink(seen, m_A + m_B * area);
            }
            before = a[j];
            value = s[j];
        }
        m_Area = area;
        m_Before = before;
        m_Value = value;
        m_Seen = seen;
    }
    int Seen() const { return m_Seen; }

private:
    double m_A;
    double m_B;
    // The area is summed on its own and scaled once per sample, so B does
    // not round into the running sum.
    double m_Area = 0.0;
    double m_Before = 0.0; // the last sample's abscissa and value
    double m_Value = 0.0;
    int m_Seen = 0;
};

// The positions where a rise of y turns into a fall (the derivative's
// mid-points), over values that may arrive in consecutive pieces. The room
// of the marks is kept from scan to scan.
class MidPointScan
{
public:
    // Room for the marks of n values to come (at most one in two turns), so
    // that a long scan does not grow its room as it goes.
    void Reserve(int n);
    void Feed(const double* y, int n);
    QVector<int> Marks() const;
    // Starts over, keeping the room of the marks found before.
    void Restart();
    int Capacity() const { return m_Capacity; }

private:
    void Grow(int count);

    // A working block of MemoryPages, so that the next scan of as many values
    // takes it again instead of fresh pages.
    MemoryPages::CBlock m_Room;
    int m_Count = 0;
    int m_Capacity = 0;
    bool m_Rising = false;
    double m_Last = 0.0;
    int m_Seen = 0;
};
QVector<int> MidPoints(const double* y, int n);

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
// The same over values y that are all numbers, of samples start ... whose X
// is the progression (firstX, step) of their series (X of sample i firstX +
// i * step, firstX itself at 0), the values written into out; the result's
// first is the position of its first sample in y.
Result EnvelopeOverProgression(
    const double* y, int n, double firstX, double step, int start, double A, bool upper, CColumnWriter* out);

// Frequency: at every accepted peak after the first (as the upper envelope
// accepts them), 1 / its period, the X difference to the previous accepted
// peak times dt, into (outX, outY) from 0. A period of length 0 gives
// nothing. Not-a-number values are taken out as for the envelope.
Result Frequency(double* x, double* y, int n, double A, double dt, double* outX, double* outY);

// Sorting.

// The order that sorts keys ascending, stably (equal keys keep their order);
// -0 and +0 are equal and NaN comes after every number. O(n): a radix sort.
QVector<int> StableSortOrder(const double* keys, int n);

// The main samples first ... last - 1 of n: those from the first whose X is
// not below the X-axis series' first X (axisX[0]) to the last whose X is not
// above its last (axisX[m - 1]); none when the X-axis series is empty. No
// other main sample can have a partner in it.
struct AxisSpan {
    int first;
    int last;
};
AxisSpan SpanOfAxis(const double* mainX, int n, const double* axisX, int m);

// The main samples of span (x, y) paired with the X-axis series' m samples
// (axisX, axisY) by sample number as PairWithAxis pairs them, a sample whose
// value is NoSampleValue on either side taking no part, in ascending order
// of their X-axis values, stably (equal values keep the series' order), as
// StableSortOrder sorts: the pairs' sample numbers, X-axis values and values,
// written over the three outputs, which must not hold the inputs. Returns
// the number of pairs.
int PairInAxisOrder(const double* x, const double* y, AxisSpan span, const double* axisX, const double* axisY, int m,
    QVector<double>* pairedX, QVector<double>* pairedAxis, QVector<double>* pairedY);

// Puts values in the order given (values[k] := old values[order[k]]).
void Reorder(QVector<double>& values, const QVector<int>& order);

} // namespace AnalysisMath
