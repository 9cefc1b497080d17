#include "sharing/UploadSamples.h"

#include "core/GlobalConstants.h"

#include <climits>
#include <cmath>
#include <limits>

CUploadSamples::CUploadSamples(const QList<int>& keys, bool live)
    : m_Keys(keys)
    , m_Live(live)
    , m_Series(keys.size())
{ }

bool CUploadSamples::IsClosed() const
{
    for (const Series& s : m_Series)
        if (s.length < 0)
            return false;
    return true;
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
    // A sample index is ready when every series either holds it copied or
    // is known to end before it.
    int ready = INT_MAX;
    for (const Series& s : m_Series) {
        if (s.length >= 0 && (index >= s.length || s.fed == s.length))
            continue;
        ready = qMin(ready, s.fed - index);
    }
    const int total = Total();
    if (total >= 0)
        ready = qMin(ready, total - index);
    else if (ready != INT_MAX)
        ready -= 1; // the run goes on: its last sample stays back
    return ready == INT_MAX ? 0 : qMax(ready, 0);
}

bool CUploadSamples::Complete(int index) const
{
    for (const Series& s : m_Series) {
        const int at = index - s.first;
        if (index >= s.fed || at < 0 || at >= s.values.size())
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
        for (int j = index; j < index + count; ++j) {
            const int at = j - s.first;
            if (j < s.fed && at >= 0 && at < s.values.size())
                out.append(s.values.at(at));
            else
                out.append(std::numeric_limits<double>::quiet_NaN());
        }
    }
}

void CUploadSamples::Release(int index)
{
    m_Released = qMax(m_Released, index);
    for (Series& s : m_Series) {
        const int drop = qMin(m_Released - s.first, s.values.size());
        if (drop > 0) {
            s.values.remove(0, drop);
            s.first += drop;
        }
    }
}

bool CUploadSamples::Wants(int i, int* from, int* count) const
{
    if (m_Dropped || i < 0 || i >= m_Series.size())
        return false;
    const Series& s = m_Series.at(i);
    int limit = m_Released + FeedAhead;
    if (s.length >= 0)
        limit = qMin(limit, s.length);
    if (limit <= s.fed)
        return false;
    *from = s.fed;
    *count = limit - s.fed;
    return true;
}

bool CUploadSamples::Feed(int i, int from, const QVector<double>& values)
{
    if (m_Dropped || i < 0 || i >= m_Series.size())
        return false;
    Series& s = m_Series[i];
    if (from != s.fed)
        return false;
    int n = values.size();
    if (s.length >= 0)
        n = qMin(n, s.length - s.fed);
    if (n <= 0)
        return false;
    s.values.append(values.mid(0, n));
    s.fed += n;
    return true;
}

void CUploadSamples::Close(int i, int length)
{
    if (i < 0 || i >= m_Series.size())
        return;
    Series& s = m_Series[i];
    if (s.length < 0)
        s.length = qMax(length, s.fed);
}

void CUploadSamples::Gone(int i)
{
    if (i < 0 || i >= m_Series.size())
        return;
    Series& s = m_Series[i];
    if (s.length < 0 || s.length > s.fed)
        s.length = s.fed;
}

bool CUploadSamples::FullyFed() const
{
    for (const Series& s : m_Series)
        if (s.length < 0 || s.fed < s.length)
            return false;
    return true;
}
