/*
 * Keeps a sliding window of copied samples for each series, reaching from what the sender has
 * released to about FeedAhead places beyond it. Wants names the next stored range, Feed numbers
 * and appends it, Take reads values by place once Ready allows it, and Release drops them. Two
 * counts run side by side: stored counts samples copied from the store, known counts places in the
 * upload, and known runs ahead where sample numbers are missing.
 */
#include "sharing/UploadSamples.h"

#include "core/GlobalConstants.h"
#include "core/SeriesSamples.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

// A whole number of the int range, not negative: a sample number.
bool IsSampleNumber(double x)
{
    return std::isfinite(x) && x >= 0.0 && x < double(INT_MAX) && x == std::floor(x);
}

} // namespace

// --- CSampleNumbering

int CSampleNumbering::Place(double x)
{
    // X values 0, 1, 4, 4, 2.5 take the places 0, 1, 4, 5, 6: the second 4 and the 2.5 just follow
    // on. The place stops at INT_MAX - 1, so the "place + 1" of the callers still fits an int.
    if (IsSampleNumber(x) && x > double(m_Last))
        m_Last = int(x);
    else if (m_Last < INT_MAX - 1)
        m_Last += 1;
    return m_Last;
}

int CSampleNumbering::Length(const CSamplesReader& samples, int count)
{
    CSampleNumbering numbering;
    QVector<double> buffer;
    // The samples come in blocks, so the numbering lives outside the callback and carries on from
    // one block to the next.
    samples.VisitX(0, qMin(count, samples.Count()), &buffer, [&](const double* x, int n, int) {
        for (int j = 0; j < n; ++j)
            numbering.Place(x[j]);
    });
    return numbering.Last() + 1;
}

// --- CUploadSamples

CUploadSamples::CUploadSamples(const QList<int>& keys)
    : m_Keys(keys)
    , m_Series(keys.size())
{ }

int CUploadSamples::Series::Find(int place) const
{
    return int(std::lower_bound(places.cbegin(), places.cend(), place) - places.cbegin());
}

void CUploadSamples::Settle(Series& s)
{
    // Without a length given beforehand, the series ends right after its last copied place.
    if (s.Copied() && s.length < 0)
        s.length = s.known;
}

int CUploadSamples::Total() const
{
    int total = 0;
    for (const Series& s : m_Series) {
        if (s.length < 0)
            return -1;
        total = qMax(total, s.length);
    }
    return total;
}

int CUploadSamples::Ready(int index) const
{
    // A sample index is ready when every series either knows what it holds
    // there or is known to end before it.
    int ready = INT_MAX;
    for (const Series& s : m_Series) {
        // Such a series sets no limit: from its end on, or once it is all copied, every place is
        // known to be a value or missing.
        if (s.length >= 0 && (index >= s.length || s.Copied()))
            continue;
        ready = qMin(ready, s.known - index);
    }
    // Two live series known up to 5 and 3 give, from index 0, the smaller 3, less the one held
    // back: 2 samples.
    const int total = Total();
    if (total >= 0)
        ready = qMin(ready, total - index);
    else if (ready != INT_MAX)
        ready -= 1; // the run goes on: its last sample stays back
    return ready == INT_MAX ? 0 : qMax(ready, 0);
}

bool CUploadSamples::Complete(int index) const
{
    if (index < m_Released)
        return false; // let go
    for (const Series& s : m_Series) {
        if (index >= s.known)
            return false;
        // Find may land on a later place when index falls in a gap, so the place itself is
        // compared.
        const int at = s.Find(index);
        if (at >= s.places.size() || s.places.at(at) != index)
            return false;
        const double value = s.values.at(at);
        if (!std::isfinite(value) || value == NoSampleValue)
            return false;
    }
    return true;
}

void CUploadSamples::Take(int index, int count, QVector<QVector<double>>& values) const
{
    values.resize(m_Series.size());
    for (int i = 0; i < m_Series.size(); ++i) {
        const Series& s = m_Series.at(i);
        QVector<double>& out = values[i];
        out.reserve(out.size() + count);
        // One search serves the whole range, as the cursor moves on only at a match: with places
        // 0, 1, 4, taking 4 samples from index 1 gives a value, two NaN and a value.
        int at = s.Find(index);
        for (int j = index; j < index + count; ++j) {
            if (at < s.places.size() && s.places.at(at) == j)
                out.append(s.values.at(at++));
            else
                out.append(std::numeric_limits<double>::quiet_NaN());
        }
    }
}

void CUploadSamples::Release(int index)
{
    // Never moves back; it also shifts the window that Wants fills.
    m_Released = qMax(m_Released, index);
    for (Series& s : m_Series) {
        const int drop = s.Find(m_Released);
        if (drop > 0) {
            s.places.remove(0, drop);
            s.values.remove(0, drop);
        }
    }
}

bool CUploadSamples::Wants(int i, int* from, int* count) const
{
    if (m_Dropped || i < 0 || i >= m_Series.size())
        return false;
    const Series& s = m_Series.at(i);
    // Summed in 64 bits, since a place near INT_MAX plus FeedAhead would overflow an int.
    if (s.Copied() || qint64(s.known) >= qint64(m_Released) + FeedAhead)
        return false;
    // As many as fill the window if none is missing; places run ahead of
    // stored samples where some are.
    *from = s.stored;
    *count = int(qint64(m_Released) + FeedAhead - s.known);
    if (s.count >= 0)
        *count = qMin(*count, s.count - s.stored);
    return *count > 0;
}

bool CUploadSamples::Feed(int i, int from, const QVector<double>& x, const QVector<double>& y)
{
    if (m_Dropped || i < 0 || i >= m_Series.size())
        return false;
    Series& s = m_Series[i];
    // Numbering depends on the sample before, so ranges must join without gap or overlap.
    if (from != s.stored)
        return false;
    int n = qMin(x.size(), y.size());
    if (s.count >= 0)
        n = qMin(n, s.count - s.stored);
    if (n <= 0)
        return false;
    s.places.reserve(s.places.size() + n);
    s.values.reserve(s.values.size() + n);
    for (int k = 0; k < n; ++k) {
        const int place = s.numbering.Place(x.at(k));
        // Past a length fixed from the start (a series edited since): no
        // place, nor for any sample after it.
        if (s.length >= 0 && place >= s.length) {
            s.known = s.length;
            break;
        }
        s.places.append(place);
        s.values.append(y.at(k));
        s.known = place + 1;
    }
    // Samples cut off by the length count as copied too, otherwise the series would never be
    // complete.
    s.stored += n;
    // Places after the last copied sample, up to a fixed length, are now known to be missing.
    if (s.Copied() && s.length >= 0)
        s.known = s.length;
    Settle(s);
    return true;
}

void CUploadSamples::Close(int i, int count, int length)
{
    if (i < 0 || i >= m_Series.size())
        return;
    Series& s = m_Series[i];
    if (s.count >= 0)
        return;
    // What was already copied may have been sent, so neither the count nor the length goes below
    // it.
    s.count = qMax(count, s.stored);
    if (length >= 0)
        s.length = qMax(length, s.known);
    Settle(s);
}

void CUploadSamples::Gone(int i)
{
    if (i < 0 || i >= m_Series.size())
        return;
    Series& s = m_Series[i];
    // Makes the series count as copied, so the other series no longer wait for it and its
    // remaining places go out as missing.
    s.count = s.stored;
    if (s.length < 0 || s.length > s.known)
        s.length = s.known;
}

bool CUploadSamples::FullyFed() const
{
    for (const Series& s : m_Series)
        if (!s.Copied())
            return false;
    return true;
}
