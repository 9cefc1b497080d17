#include "analysis/AnalysisMath.h"

#include "core/FunctionValues.h"
#include "core/SeriesCalculus.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace AnalysisMath {

namespace {

// What an element-wise function does with an argument it rejects.
enum class Reaction {
    Never, // it rejects none
    Abort, // the first rejected argument fails the function
    EdgesOnly, // rejected arguments may only lead or trail the result
};

struct ElementwiseRule {
    Reaction reaction;
    Failure failure;
};

ElementwiseRule RuleOf(short id)
{
    switch (id) {
    case FunctionIdArcCos:
        return {Reaction::Abort, Failure::ArcCosRange};
    case FunctionIdArcSin:
        return {Reaction::Abort, Failure::ArcSinRange};
    case FunctionIdLn:
    case FunctionIdLog10:
    case FunctionIdReciprocal:
        return {Reaction::EdgesOnly, Failure::InvalidValues};
    case FunctionIdSquareRoot:
        return {Reaction::EdgesOnly, Failure::OutOfRange};
    case FunctionIdTan:
        return {Reaction::EdgesOnly, Failure::InvalidValuesTan};
    default:
        return {Reaction::Never, Failure::None};
    }
}

Points Failed(Failure failure)
{
    Points none;
    none.failure = failure;
    return none;
}

// A result needs two samples.
Points Checked(Points points)
{
    if (points.y.size() < 2)
        return Failed(Failure::TooFewSamples);
    return points;
}

// Collects result samples and applies the edges-only rule: once a rejected
// argument has followed a result sample, the result has ended.
class EdgesOnlyResult
{
public:
    explicit EdgesOnlyResult(int capacity)
    {
        m_Points.x.reserve(capacity);
        m_Points.y.reserve(capacity);
    }
    // False when an accepted sample comes after the result has ended.
    bool Accept(double x, double y)
    {
        if (m_Ended)
            return false;
        m_Points.x.append(x);
        m_Points.y.append(y);
        return true;
    }
    void Reject()
    {
        if (!m_Points.x.isEmpty())
            m_Ended = true;
    }
    Points Take() { return std::move(m_Points); }

private:
    Points m_Points;
    bool m_Ended = false;
};

// Moves i to the next peak (upper) or valley of y, stopping at end: past the
// stretch that heads away from it, then along the one that heads to it.
int NextExtreme(const QVector<double>& y, int i, int end, bool upper)
{
    const double* v = y.constData();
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
bool StandsOut(const QVector<double>& y, int c, bool upper)
{
    const double* v = y.constData();
    if (upper)
        return v[c] >= v[c - 1] && v[c] > v[c - 2] && v[c] > v[c - 3] && v[c] >= v[c + 1] && v[c] > v[c + 2]
            && v[c] > v[c + 3];
    return v[c] <= v[c - 1] && v[c] < v[c - 2] && v[c] < v[c - 3] && v[c] <= v[c + 1] && v[c] < v[c + 2]
        && v[c] < v[c + 3];
}

// A value that is not a number is neither above nor below its neighbours:
// the extreme scans pass over such samples as over missing ones.
void DropNotANumber(QVector<double>& x, QVector<double>& y)
{
    if (std::none_of(y.cbegin(), y.cend(), [](double v) { return std::isnan(v); }))
        return;
    QVector<double> keptX;
    QVector<double> keptY;
    for (int i = 0; i < qMin(x.size(), y.size()); ++i) {
        if (!std::isnan(y.at(i))) {
            keptX.append(x.at(i));
            keptY.append(y.at(i));
        }
    }
    x = std::move(keptX);
    y = std::move(keptY);
}

// Walks the accepted extremes of y in order, calling accept(c) for each: a
// candidate closer than A samples to the last accepted one is passed over, and
// one that lies more than three samples inside the range and from the anchor
// (the last accepted extreme, or the range start) must stand out. The last
// sample is never one: nothing after it shows that the values turn there.
template <typename Accept>
void WalkExtremes(const QVector<double>& y, double A, bool upper, bool anchorOnLast, const Accept& accept)
{
    const int end = y.size() - 1;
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

Points Elementwise(short id, const QVector<double>& x, const QVector<double>& g, double A, double B, double C)
{
    const int n = qMin(x.size(), g.size());
    const ElementwiseRule rule = RuleOf(id);
    const double reference = n > 0 ? g.at(0) : 0.0;
    EdgesOnlyResult result(n);
    for (int i = 0; i < n; ++i) {
        double value = 0.0;
        if (ElementwiseValue(id, g.at(i), A, B, C, reference, &value)) {
            if (!result.Accept(x.at(i), value))
                return Failed(rule.failure);
        } else {
            if (rule.reaction != Reaction::EdgesOnly)
                return Failed(rule.reaction == Reaction::Abort ? rule.failure : Failure::TooFewSamples);
            result.Reject();
        }
    }
    return Checked(result.Take());
}

void MatchSampleNumbers(const QVector<double>& x1, const QVector<double>& x2, QVector<int>* i1, QVector<int>* i2)
{
    i1->clear();
    i2->clear();
    const int n1 = x1.size();
    const int n2 = x2.size();
    i1->reserve(qMin(n1, n2));
    i2->reserve(qMin(n1, n2));
    int k = 0;
    for (int j = 0; j < n1 && k < n2; ++j) {
        while (k < n2 && x2.at(k) < x1.at(j))
            ++k;
        if (k < n2 && x2.at(k) == x1.at(j)) {
            i1->append(j);
            i2->append(k);
        }
    }
}

int PairWithAxis(const QVector<double>& x, const QVector<double>& y, const QVector<double>& axisX,
    const QVector<double>& axisY, QVector<double>* pairedX, QVector<double>* pairedAxis, QVector<double>* pairedY)
{
    const int n = qMin(x.size(), y.size());
    const int m = qMin(axisX.size(), axisY.size());
    pairedX->resize(qMin(n, m));
    pairedAxis->resize(qMin(n, m));
    pairedY->resize(qMin(n, m));
    double* px = pairedX->data();
    double* pa = pairedAxis->data();
    double* py = pairedY->data();
    const double* xs = x.constData();
    const double* ax = axisX.constData();
    int count = 0;
    int k = 0;
    for (int j = 0; j < n && k < m; ++j) {
        while (k < m && ax[k] < xs[j])
            ++k;
        if (k < m && ax[k] == xs[j]) {
            px[count] = xs[j];
            pa[count] = axisY.at(k);
            py[count] = y.at(j);
            ++count;
            ++k;
        }
    }
    pairedX->resize(count);
    pairedAxis->resize(count);
    pairedY->resize(count);
    return count;
}

Points CombineSeries(short id, const QVector<double>& x1, const QVector<double>& s1, const QVector<double>& x2,
    const QVector<double>& s2, double A, double B)
{
    QVector<int> first;
    QVector<int> second;
    MatchSampleNumbers(x1, x2, &first, &second);
    EdgesOnlyResult result(first.size());
    for (int p = 0; p < first.size(); ++p) {
        const double a = A * s1.at(first.at(p));
        const double b = B * s2.at(second.at(p));
        const double x = x1.at(first.at(p));
        if (id != FunctionIdAdd && id != FunctionIdSubtract && id != FunctionIdMultiply && id != FunctionIdDivide)
            return Failed(Failure::TooFewSamples);
        double value = 0.0;
        bool accepted = true;
        if (CombinedValue(id, a, b, &value))
            accepted = result.Accept(x, value);
        else
            result.Reject(); // a division by zero
        if (!accepted)
            return Failed(Failure::InvalidValues);
    }
    return Checked(result.Take());
}

Points Derivative(const QVector<double>& x, const QVector<double>& a, const QVector<double>& s)
{
    const int n = qMin(x.size(), qMin(a.size(), s.size()));
    Points points;
    points.x.reserve(n);
    points.y.reserve(n);
    for (int i = 0; i < n; ++i) {
        double slope = 0.0;
        if (SeriesSlope(a.constData(), s.constData(), n, i, &slope)) {
            points.x.append(x.at(i));
            points.y.append(slope);
        }
    }
    return Checked(std::move(points));
}

QList<int> MidPoints(const QVector<double>& y)
{
    QList<int> marks;
    bool rising = false;
    for (int u = 0; u + 1 < y.size(); ++u) {
        if (y.at(u + 1) >= y.at(u)) {
            rising = true;
        } else if (rising) {
            marks.append(u);
            rising = false;
        }
    }
    return marks;
}

Points Integral(QVector<double> x, const QVector<double>& a, const QVector<double>& s, double A, double B)
{
    const int n = qMin(x.size(), qMin(a.size(), s.size()));
    if (n < 2)
        return Failed(Failure::TooFewSamples);
    Points points;
    x.resize(n);
    points.x = std::move(x);
    points.y.resize(n);
    double* out = points.y.data();
    // The area is summed on its own and scaled once per sample, so B does not
    // round into the running sum.
    double area = 0.0;
    out[0] = A;
    for (int i = 1; i < n; ++i) {
        area += TrapezoidStep(a.at(i - 1), s.at(i - 1), a.at(i), s.at(i));
        out[i] = A + B * area;
    }
    return points;
}

Points Envelope(QVector<double> x, QVector<double> y, double A, bool upper)
{
    DropNotANumber(x, y);
    Points points;
    WalkExtremes(y, A, upper, true, [&](int c, int last) {
        if (last < 0) {
            points.x.append(x.at(c));
            points.y.append(y.at(c));
            return;
        }
        // Straight in X from the last extreme to this one (by position when
        // both share an X), one sample per source sample.
        const double rise = y.at(c) - y.at(last);
        const double run = x.at(c) - x.at(last);
        for (int j = last + 1; j <= c; ++j) {
            const double part = run != 0.0 ? (x.at(j) - x.at(last)) / run : double(j - last) / double(c - last);
            points.x.append(x.at(j));
            points.y.append(j == c ? y.at(c) : y.at(last) + rise * part);
        }
    });
    return Checked(std::move(points));
}

Points Frequency(QVector<double> x, QVector<double> y, double A, double dt)
{
    DropNotANumber(x, y);
    Points points;
    WalkExtremes(y, A, true, false, [&](int c, int last) {
        if (last < 0)
            return;
        const double period = (x.at(c) - x.at(last)) * dt;
        if (period != 0.0) {
            points.x.append(x.at(c));
            points.y.append(1.0 / period);
        }
    });
    return Checked(std::move(points));
}

QVector<int> StableSortOrder(const double* keys, int n)
{
    QVector<int> order(qMax(n, 0));
    for (int i = 0; i < n; ++i)
        order[i] = i;
    if (n < 2)
        return order;

    // Results put back into sample order mostly are in order already.
    bool sorted = true;
    for (int i = 1; i < n && sorted; ++i)
        sorted = OrderKey(keys[i - 1]) <= OrderKey(keys[i]);
    if (sorted)
        return order;

    struct Entry {
        quint64 key;
        int index;
    };
    std::unique_ptr<Entry[]> entries(new Entry[n]);
    for (int i = 0; i < n; ++i)
        entries[i] = {OrderKey(keys[i]), i};

    if (n < 256) {
        std::stable_sort(
            entries.get(), entries.get() + n, [](const Entry& a, const Entry& b) { return a.key < b.key; });
    } else {
        // Least significant 16-bit digit first; each pass is stable, so the
        // whole is. A digit that all keys share costs only its count.
        constexpr int Digits = 4;
        constexpr int Buckets = 1 << 16;
        std::unique_ptr<int[]> counts(new int[Digits * Buckets]());
        for (int i = 0; i < n; ++i)
            for (int d = 0; d < Digits; ++d)
                ++counts[d * Buckets + int((entries[i].key >> (16 * d)) & 0xffff)];
        std::unique_ptr<Entry[]> spare(new Entry[n]);
        Entry* from = entries.get();
        Entry* to = spare.get();
        for (int d = 0; d < Digits; ++d) {
            int* count = counts.get() + d * Buckets;
            if (count[int((from[0].key >> (16 * d)) & 0xffff)] == n)
                continue;
            int position = 0;
            for (int b = 0; b < Buckets; ++b) {
                const int c = count[b];
                count[b] = position;
                position += c;
            }
            for (int i = 0; i < n; ++i)
                to[count[int((from[i].key >> (16 * d)) & 0xffff)]++] = from[i];
            std::swap(from, to);
        }
        if (from != entries.get())
            std::memcpy(entries.get(), from, size_t(n) * sizeof(Entry));
    }
    for (int i = 0; i < n; ++i)
        order[i] = entries[i].index;
    return order;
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
