#include "analysis/AnalysisMath.h"

#include "core/FunctionTable.h"
#include "core/FunctionValues.h"
#include "core/GlobalConstants.h"
#include "core/MemoryPages.h"
#include "core/SeriesCalculus.h"
#include "core/SeriesSamples.h"

#include <QtAlgorithms>
#include <QtGlobal>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <new>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace AnalysisMath {

namespace {

struct ElementwiseRule {
    Reaction reaction;
    Failure failure;
};

ElementwiseRule RuleOf(short id)
{
    const FunctionTraits* function = FunctionTraitsOf(id);
    switch (function ? function->domain : FunctionDomain::Everywhere) {
    case FunctionDomain::Everywhere:
        break;
    case FunctionDomain::ArcCosRange:
        return {Reaction::Abort, Failure::ArcCosRange};
    case FunctionDomain::ArcSinRange:
        return {Reaction::Abort, Failure::ArcSinRange};
    case FunctionDomain::InsideRun:
        return {Reaction::EdgesOnly, Failure::InvalidValues};
    case FunctionDomain::InsideRunTangent:
        return {Reaction::EdgesOnly, Failure::InvalidValuesTan};
    case FunctionDomain::InsideRunRoot:
        return {Reaction::EdgesOnly, Failure::OutOfRange};
    }
    return {Reaction::Never, Failure::None};
}

Result Failed(Failure failure)
{
    Result none;
    none.failure = failure;
    return none;
}

// A result needs two samples.
Result Checked(int first, int count)
{
    if (count < 2)
        return Failed(Failure::TooFewSamples);
    Result result;
    result.first = first;
    result.count = count;
    return result;
}

// The result of a run of result samples, or the failure that ended it.
Result Finished(const ResultRun& run, Failure failure)
{
    if (failure != Failure::None)
        return Failed(failure);
    return run.first < 0 ? Failed(Failure::TooFewSamples) : Checked(run.first, run.end - run.first);
}

// Moves i to the next peak (upper) or valley of y, stopping at end: past the
// stretch that heads away from it, then along the one that heads to it.
int NextExtreme(const double* v, int i, int end, bool upper)
{
    if (upper) {
        while (i < end && v[i + 1] <= v[i])
            ++i;
        while (i < end && v[i + 1] >= v[i])
            ++i;
    } else {
        while (i < end && v[i + 1] >= v[i])
            ++i;
        while (i < end && v[i + 1] <= v[i])
            ++i;
    }
    return i;
}

// An extreme stands out of the three samples on each side: the nearest may
// equal it, the two beyond must not.
bool StandsOut(const double* v, int c, bool upper)
{
    if (upper)
        return v[c] >= v[c - 1] && v[c] > v[c - 2] && v[c] > v[c - 3] && v[c] >= v[c + 1] && v[c] > v[c + 2]
            && v[c] > v[c + 3];
    return v[c] <= v[c - 1] && v[c] < v[c - 2] && v[c] < v[c - 3] && v[c] <= v[c + 1] && v[c] < v[c + 2]
        && v[c] < v[c + 3];
}

// A value that is not a number is neither above nor below its neighbours:
// the extreme scans pass over such samples as over missing ones. Returns the
// number of samples kept at the front of x and y.
int DropNotANumber(double* x, double* y, int n)
{
    int kept = 0;
    while (kept < n && !std::isnan(y[kept]))
        ++kept;
    for (int i = kept + 1; i < n; ++i) {
        if (!std::isnan(y[i])) {
            x[kept] = x[i];
            y[kept] = y[i];
            ++kept;
        }
    }
    return qMin(kept, n);
}

// Walks the accepted extremes of y in order, calling accept(c) for each: a
// candidate closer than A samples to the last accepted one is passed over, and
// one that lies more than three samples inside the range and from the anchor
// (the last accepted extreme, or the range start) must stand out. The last
// sample is never one: nothing after it shows that the values turn there.
template <typename Accept>
void WalkExtremes(const double* y, int n, double A, bool upper, bool anchorOnLast, const Accept& accept)
{
    const int end = n - 1;
    int last = -1000;
    int anchor = 0;
    int i = 0;
    while (i < end) {
        const int c = NextExtreme(y, i, end, upper);
        if (c >= end)
            break;
        if (double(c) <= double(last) + A || (c + 3 < end && c - 3 > anchor && !StandsOut(y, c, upper))) {
            i = c;
            continue;
        }
        accept(c, last);
        last = c;
        if (anchorOnLast)
            anchor = c;
        i = c;
    }
}

// Order-preserving map of a double onto an unsigned integer: NaN last, -0 as +0.
inline quint64 OrderKey(double value)
{
    if (std::isnan(value))
        return ~quint64(0);
    if (value == 0.0)
        value = 0.0;
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    const quint64 sign = quint64(1) << 63;
    return (bits & sign) ? ~bits : (bits | sign);
}

} // namespace

ElementwiseStream::ElementwiseStream(short id, double A, double B, double C, double reference)
    : m_Id(id)
    , m_K {A, B, C, reference}
{
    const ElementwiseRule rule = RuleOf(id);
    m_Reaction = rule.reaction;
    m_RuleFailure = rule.failure;
}

Result ElementwiseStream::Finish() const
{
    return Finished(m_Run, m_Failure);
}

Result CombineStream::Finish() const
{
    return Finished(m_Run, m_Failure);
}

Result Elementwise(short id, const double* g, int n, double A, double B, double C, double* y)
{
    ElementwiseStream stream(id, A, B, C, n > 0 ? g[0] : 0.0);
    auto into = [y](int i, double value) { y[i] = value; };
    if (n > 0)
        stream.Feed(g, n, 0, into);
    return stream.Finish();
}

namespace {

// Calls pair(j, k) for sample j of (x, y) and sample k of (axisX, axisY) with
// equal sample numbers, by one merge over both lists in ascending order;
// returns the number of pairs.
template <typename Pair>
int ForEachPair(const QVector<double>& x, const QVector<double>& y, const QVector<double>& axisX,
    const QVector<double>& axisY, const Pair& pair)
{
    const int n = qMin(x.size(), y.size());
    const int m = qMin(axisX.size(), axisY.size());
    const double* xs = x.constData();
    const double* ax = axisX.constData();
    int count = 0;
    int k = 0;
    for (int j = 0; j < n && k < m; ++j) {
        while (k < m && ax[k] < xs[j])
            ++k;
        if (k < m && ax[k] == xs[j]) {
            pair(count, j, k);
            ++count;
            ++k;
        }
    }
    return count;
}

// Room for n values in each of the three results (their own room reused).
void SizePaired(int n, QVector<double>* pairedX, QVector<double>* pairedAxis, QVector<double>* pairedY)
{
    for (QVector<double>* paired : {pairedX, pairedAxis, pairedY})
        paired->resize(n);
}

} // namespace

int PairWithAxis(const QVector<double>& x, const QVector<double>& y, const QVector<double>& axisX,
    const QVector<double>& axisY, QVector<double>* pairedX, QVector<double>* pairedAxis, QVector<double>* pairedY)
{
    SizePaired(qMin(qMin(x.size(), y.size()), qMin(axisX.size(), axisY.size())), pairedX, pairedAxis, pairedY);
    double* px = pairedX->data();
    double* pa = pairedAxis->data();
    double* py = pairedY->data();
    const double* xs = x.constData();
    const double* ys = y.constData();
    const double* ay = axisY.constData();
    const int count = ForEachPair(x, y, axisX, axisY, [&](int at, int j, int k) {
        px[at] = xs[j];
        pa[at] = ay[k];
        py[at] = ys[j];
    });
    pairedX->resize(count);
    pairedAxis->resize(count);
    pairedY->resize(count);
    return count;
}

namespace {

template <typename Kernel>
Result CombineLoop(const double* x1, const double* s1, int n1, const double* x2, const double* s2, int n2, double A,
    double B, double* x, double* y)
{
    // Positions count the pairs, so the result run starts at 0.
    ResultRun run;
    int count = 0;
    int k = 0;
    for (int j = 0; j < n1 && k < n2; ++j) {
        while (k < n2 && x2[k] < x1[j])
            ++k;
        if (k == n2 || !(x2[k] == x1[j]))
            continue;
        if (!Kernel::Value(A * s1[j], B * s2[k], y + count)) {
            run.Reject(); // a division by zero
            continue;
        }
        if (!run.Accept(count))
            return Failed(Failure::InvalidValues);
        x[count++] = x1[j];
    }
    return Checked(0, count);
}

// Hands a stream the abscissa a(i) and the samples s of n, a block at a
// time, so that the abscissa is made once per sample into a small array.
template <typename Abscissa, typename Stream, typename Sink>
void FeedInBlocks(const Abscissa& a, const double* s, int n, Stream& stream, Sink& sink)
{
    double block[512];
    for (int first = 0; first < n; first += 512) {
        const int length = qMin(n - first, 512);
        for (int j = 0; j < length; ++j)
            block[j] = a(first + j);
        stream.Feed(block, s + first, length, sink);
    }
}

// Where SlopeLoop's slopes go: computed straight into outY, each with the X
// of its sample.
struct SlopeArrays {
    const double* x;
    double* outX;
    double* outY;
    int count = 0;
    static constexpr bool Numbered = true;
    double* Room(int) { return outY + count; }
    void operator()(const double* slopes, const int* samples, int m)
    {
        for (int k = 0; k < m; ++k) {
            outY[count] = slopes[k];
            outX[count++] = x[samples[k]];
        }
    }
};

// The slope at every sample of n (SlopeStream, as SeriesSlope defines it),
// a(i) the abscissa, made a block at a time.
template <typename Abscissa>
Result SlopeLoop(const double* x, const Abscissa& a, const double* s, int n, double* outX, double* outY)
{
    if (n < 2)
        return Failed(Failure::TooFewSamples);
    SlopeStream stream;
    SlopeArrays sink {x, outX, outY};
    FeedInBlocks(a, s, n, stream, sink);
    stream.Finish(sink);
    return Checked(0, sink.count);
}

template <typename Abscissa> Result AreaLoop(const Abscissa& a, const double* s, int n, double A, double B, double* y)
{
    if (n < 2)
        return Failed(Failure::TooFewSamples);
    AreaStream stream(A, B);
    auto sink = [y](int i, double value) { y[i] = value; };
    FeedInBlocks(a, s, n, stream, sink);
    return Checked(0, n);
}

} // namespace

Result CombineSeries(short id, const double* x1, const double* s1, int n1, const double* x2, const double* s2, int n2,
    double A, double B, double* x, double* y)
{
    Result result = Failed(Failure::TooFewSamples);
    VisitCombinedKernel(
        id, [&](auto kernel) { result = CombineLoop<decltype(kernel)>(x1, s1, n1, x2, s2, n2, A, B, x, y); });
    return result;
}

Result Derivative(const double* x, const double* a, const double* s, int n, double* outX, double* outY)
{
    return SlopeLoop(
        x, [a](int i) { return a[i]; }, s, n, outX, outY);
}

Result DerivativeOverTime(const double* x, double dt, const double* s, int n, double* outX, double* outY)
{
    // The time of a sample is its X times dt, as CreateTimeArray makes it.
    return SlopeLoop(
        x, [x, dt](int i) { return x[i] * dt; }, s, n, outX, outY);
}

void MidPointScan::Feed(const double* y, int n)
{
    if (n <= 0)
        return;
    int j = 0;
    if (m_Seen == 0) {
        m_Last = y[0];
        m_Seen = j = 1;
    }
    // A rise turns into a fall at the sample before a fall that follows a
    // rise. The comparisons go into a bit mask 64 values at a time (two at a
    // time where the processor can), and only the turns are visited: a
    // noisy slope turns at random, which no branch predictor follows, and
    // one value in three may turn. A turn needs a rise before it, so at most
    // every second value turns: room for that many is made first, and the
    // marks go straight into it.
    const int most = m_Count + n / 2 + 2;
    if (most > m_Capacity)
        Grow(most);
    int* marks = m_Room.As<int>() + m_Count;
    bool rising = m_Rising;
    double last = m_Last;
    int seen = m_Seen;
    while (j < n) {
        const int block = qMin(n - j, 64);
        const double* values = y + j;
        quint64 up = quint64(values[0] >= last); // bit k: values[k] rose from the one before
        int k = 1;
#ifdef __SSE2__
        // Eight at a time: the four pairs of comparisons packed into eight
        // bytes, whose signs give eight bits in one step.
        for (; k + 8 <= block; k += 8) {
            const __m128d r0 = _mm_cmpge_pd(_mm_loadu_pd(values + k), _mm_loadu_pd(values + k - 1));
            const __m128d r1 = _mm_cmpge_pd(_mm_loadu_pd(values + k + 2), _mm_loadu_pd(values + k + 1));
            const __m128d r2 = _mm_cmpge_pd(_mm_loadu_pd(values + k + 4), _mm_loadu_pd(values + k + 3));
            const __m128d r3 = _mm_cmpge_pd(_mm_loadu_pd(values + k + 6), _mm_loadu_pd(values + k + 5));
            const __m128i low
                = _mm_castps_si128(_mm_shuffle_ps(_mm_castpd_ps(r0), _mm_castpd_ps(r1), _MM_SHUFFLE(2, 0, 2, 0)));
            const __m128i high
                = _mm_castps_si128(_mm_shuffle_ps(_mm_castpd_ps(r2), _mm_castpd_ps(r3), _MM_SHUFFLE(2, 0, 2, 0)));
            const __m128i words = _mm_packs_epi32(low, high);
            const int bits = _mm_movemask_epi8(_mm_packs_epi16(words, words)) & 0xff;
            up |= quint64(bits) << k;
        }
        for (; k + 2 <= block; k += 2) {
            const __m128d rose = _mm_cmpge_pd(_mm_loadu_pd(values + k), _mm_loadu_pd(values + k - 1));
            up |= quint64(_mm_movemask_pd(rose)) << k;
        }
#endif
        for (; k < block; ++k)
            up |= quint64(values[k] >= values[k - 1]) << k;
        quint64 turns = ((up << 1) | quint64(rising)) & ~up;
        if (block < 64)
            turns &= (quint64(1) << block) - 1;
        for (; turns != 0; turns &= turns - 1)
            *marks++ = seen + int(qCountTrailingZeroBits(turns)) - 1;
        rising = (up >> (block - 1)) & 1;
        last = values[block - 1];
        j += block;
        seen += block;
    }
    m_Count = int(marks - m_Room.As<int>());
    m_Rising = rising;
    m_Last = last;
    m_Seen = seen;
}

void MidPointScan::Reserve(int n)
{
    const int most = m_Count + n / 2 + 1;
    if (most > m_Capacity)
        Grow(most);
}

void MidPointScan::Grow(int count)
{
    // Doubled while the marks come without a reserve.
    const int capacity = int(qMin<qint64>(qMax<qint64>(count, 2 * qint64(m_Capacity)), INT_MAX));
    const size_t bytes = size_t(capacity) * sizeof(int);
    MemoryPages::CBlock room(bytes);
    if (!room)
        throw std::bad_alloc();
    if (m_Count > 0)
        std::memcpy(room.As<int>(), m_Room.As<int>(), size_t(m_Count) * sizeof(int));
    m_Room = std::move(room);
    m_Capacity = capacity;
}

void MidPointScan::Restart()
{
    m_Count = 0;
    m_Rising = false;
    m_Last = 0.0;
    m_Seen = 0;
}

QVector<int> MidPointScan::Marks() const
{
    QVector<int> marks(m_Count);
    if (m_Count > 0)
        std::memcpy(marks.data(), m_Room.As<int>(), size_t(m_Count) * sizeof(int));
    return marks;
}

QVector<int> MidPoints(const double* y, int n)
{
    MidPointScan scan;
    if (n > 0) {
        scan.Reserve(n);
        scan.Feed(y, n);
    }
    return scan.Marks();
}

Result Integral(const double* a, const double* s, int n, double A, double B, double* y)
{
    return AreaLoop([a](int i) { return a[i]; }, s, n, A, B, y);
}

Result IntegralOverTime(const double* x, double dt, const double* s, int n, double A, double B, double* y)
{
    return AreaLoop([x, dt](int i) { return x[i] * dt; }, s, n, A, B, y);
}

namespace {

// The envelope's samples: take(j, value) for the samples j from the first
// accepted extreme to the last, in order.
template <typename XAt, typename Take>
void EnvelopeWalk(const XAt& x, const double* y, int n, double A, bool upper, const Take& take)
{
    WalkExtremes(y, n, A, upper, true, [&](int c, int last) {
        if (last < 0) {
            take(c, y[c]);
            return;
        }
        // Straight in X from the last extreme to this one (by position when
        // both share an X), one sample per source sample.
        const double rise = y[c] - y[last];
        const double xLast = x(last);
        const double run = x(c) - xLast;
        for (int j = last + 1; j <= c; ++j) {
            const double part = run != 0.0 ? (x(j) - xLast) / run : double(j - last) / double(c - last);
            take(j, j == c ? y[c] : y[last] + rise * part);
        }
    });
}

} // namespace

Result Envelope(double* x, double* y, int n, double A, bool upper, double* outX, double* outY)
{
    n = DropNotANumber(x, y, n);
    int count = 0;
    EnvelopeWalk([x](int i) { return x[i]; }, y, n, A, upper, [&](int j, double value) {
        outX[count] = x[j];
        outY[count++] = value;
    });
    return Checked(0, count);
}

Result EnvelopeOverProgression(
    const double* y, int n, double firstX, double step, int start, double A, bool upper, CColumnWriter* out)
{
    int first = -1;
    int count = 0;
    auto x = [=](int i) { return i + start == 0 ? firstX : firstX + double(i + start) * step; };
    EnvelopeWalk(x, y, n, A, upper, [&](int j, double value) {
        if (first < 0)
            first = j;
        out->Put(value);
        ++count;
    });
    return Checked(qMax(first, 0), count);
}

Result Frequency(double* x, double* y, int n, double A, double dt, double* outX, double* outY)
{
    n = DropNotANumber(x, y, n);
    int count = 0;
    WalkExtremes(y, n, A, true, false, [&](int c, int last) {
        if (last < 0)
            return;
        const double period = (x[c] - x[last]) * dt;
        if (period != 0.0) {
            outX[count] = x[c];
            outY[count++] = 1.0 / period;
        }
    });
    return Checked(0, count);
}

namespace {

// The 16-bit digits of a radix pass, and the counts of all four passes.
constexpr int Digits = 4;
constexpr int Buckets = 1 << 16;

// Sorts entries by keyOf(entry), stably, with spare room for as many entries
// and counts for Digits * Buckets. O(n) for long lists: a radix sort.
template <typename Entry, typename KeyOf> void SortByKey(Entry* entries, int n, Entry* spare, int* counts, KeyOf keyOf)
{
    if (n < 256) {
        std::stable_sort(entries, entries + n, [keyOf](const Entry& a, const Entry& b) { return keyOf(a) < keyOf(b); });
        return;
    }
    // Least significant 16-bit digit first; each pass is stable, so the
    // whole is. A digit that all keys share costs only its count.
    std::memset(counts, 0, sizeof(int) * Digits * Buckets);
    for (int i = 0; i < n; ++i) {
        const quint64 key = keyOf(entries[i]);
        for (int d = 0; d < Digits; ++d)
            ++counts[d * Buckets + int((key >> (16 * d)) & 0xffff)];
    }
    Entry* from = entries;
    Entry* to = spare;
    for (int d = 0; d < Digits; ++d) {
        int* count = counts + d * Buckets;
        if (count[int((keyOf(from[0]) >> (16 * d)) & 0xffff)] == n)
            continue;
        int position = 0;
        for (int b = 0; b < Buckets; ++b) {
            const int c = count[b];
            count[b] = position;
            position += c;
        }
        for (int i = 0; i < n; ++i)
            to[count[int((keyOf(from[i]) >> (16 * d)) & 0xffff)]++] = from[i];
        std::swap(from, to);
    }
    if (from != entries)
        std::memcpy(entries, from, size_t(n) * sizeof(Entry));
}

// The room a sort of up to n entries works in: the entries, as many spare
// ones and the radix passes' counts (a short sort needs neither). Written
// whole by the sort, and kept for the next one of its size (see MemoryPages):
// a pairing is redone for each fit a teacher tries over an X-axis series.
template <typename Entry> class SortRoom
{
public:
    explicit SortRoom(int n)
        : m_Room(Bytes(qMax(n, 1)))
    {
        entries = m_Room.As<Entry>();
        if (!entries)
            throw std::bad_alloc();
        if (n >= 256) {
            spare = entries + n;
            counts = reinterpret_cast<int*>(spare + n);
        }
    }

    template <typename KeyOf> void Sort(int count, KeyOf keyOf)
    {
        if (!InKeyOrder(count, keyOf))
            SortByKey(entries, count, spare, counts, keyOf);
    }

    Entry* entries = nullptr;
    Entry* spare = nullptr; // null for a short sort
    int* counts = nullptr;

private:
    // Results put back into sample order mostly are in order already.
    template <typename KeyOf> bool InKeyOrder(int n, KeyOf keyOf) const
    {
        for (int i = 1; i < n; ++i)
            if (keyOf(entries[i - 1]) > keyOf(entries[i]))
                return false;
        return true;
    }

    static size_t Bytes(int n)
    {
        return n < 256 ? size_t(n) * sizeof(Entry) : 2 * size_t(n) * sizeof(Entry) + sizeof(int) * Digits * Buckets;
    }

    const MemoryPages::CBlock m_Room;
};

// Sizes an output array to n values that are written whole next: its own
// room where it has enough (and shares it with no other array, which would
// have it copied first), else fresh room, on huge pages (see MemoryPages).
void SizeForWriting(QVector<double>* values, int n)
{
    if (values->capacity() < n || !values->isDetached()) {
        QVector<double> room;
        if (n > 0) {
            room.reserve(n);
            MemoryPages::PreferHugePages(room.data(), size_t(room.capacity()) * sizeof(double));
        }
        *values = std::move(room);
    }
    values->resize(n);
}

} // namespace

QVector<int> StableSortOrder(const double* keys, int n)
{
    QVector<int> order(qMax(n, 0));
    if (n < 1)
        return order;
    struct Entry {
        quint64 key;
        int index;
    };
    SortRoom<Entry> room(n);
    for (int i = 0; i < n; ++i)
        room.entries[i] = {OrderKey(keys[i]), i};
    room.Sort(n, [](const Entry& entry) { return entry.key; });
    for (int i = 0; i < n; ++i)
        order[i] = room.entries[i].index;
    return order;
}

AxisSpan SpanOfAxis(const double* mainX, int n, const double* axisX, int m)
{
    AxisSpan span {0, n};
    if (m < 1)
        return {0, 0};
    while (span.first < n && mainX[span.first] < axisX[0])
        ++span.first;
    while (span.last > span.first && mainX[span.last - 1] > axisX[m - 1])
        --span.last;
    return span;
}

int PairInAxisOrder(const double* x, const double* y, AxisSpan span, const double* axisX, const double* axisY, int m,
    QVector<double>* pairedX, QVector<double>* pairedAxis, QVector<double>* pairedY)
{
    // Each pair with its three values, sorted once by its X-axis value's key,
    // then read out in order into the three results, with no unsorted copy
    // in between. The values travel with the sort's passes, which read and
    // write in long runs: read out through an index instead, every pair
    // would be fetched from wherever the series lie, a miss of the cache
    // and the TLB that grows dearer the longer the series are. The merge is
    // PairWithAxis's, over the samples that are present: one whose value is
    // missing is passed over as if it were not there.
    struct Entry {
        double axis;
        double x;
        double y;
    };
    const int most = qMax(qMin(span.last - span.first, m), 0);
    SortRoom<Entry> room(most);
    Entry* entries = room.entries;
    int count = 0;
    int k = 0;
    for (int j = span.first; j < span.last && k < m; ++j) {
        if (y[j] == NoSampleValue)
            continue;
        while (k < m && (axisX[k] < x[j] || axisY[k] == NoSampleValue))
            ++k;
        if (k < m && axisX[k] == x[j])
            entries[count++] = {axisY[k++], x[j], y[j]};
    }
    room.Sort(count, [](const Entry& entry) { return OrderKey(entry.axis); });
    SizeForWriting(pairedX, count);
    SizeForWriting(pairedAxis, count);
    SizeForWriting(pairedY, count);
    double* px = pairedX->data();
    double* pa = pairedAxis->data();
    double* py = pairedY->data();
    for (int i = 0; i < count; ++i) {
        px[i] = entries[i].x;
        pa[i] = entries[i].axis;
        py[i] = entries[i].y;
    }
    return count;
}

void Reorder(QVector<double>& values, const QVector<int>& order)
{
    const int n = qMin(values.size(), order.size());
    QVector<double> sorted(n);
    const double* from = values.constData();
    double* to = sorted.data();
    for (int k = 0; k < n; ++k)
        to[k] = from[order.at(k)];
    values = std::move(sorted);
}

} // namespace AnalysisMath
