/*
 * Keeps a bounded list of (stream end, time) pairs that answers when a given byte came. Came
 * appends to it, ArrivalMs searches it, and Forget trims it from the front.
 */
#include "loggers/cordax/CordaxArrivals.h"

#include <QMutexLocker>

#include <algorithm>

CCordaxArrivals::CCordaxArrivals()
{
    m_clock.start();
    m_chunks.reserve(MaxChunks);
}

void CCordaxArrivals::Came(qint64 end)
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = m_clock.elapsed();
    m_lastMs = now;
    // Keeps the ends strictly rising, which the binary search in ArrivalMs relies on.
    if (!m_chunks.isEmpty() && end <= m_chunks.last().end)
        return;
    // Dropping half at once, 4096 of 8192, keeps the costly shift of the remainder rare.
    if (m_chunks.size() >= MaxChunks)
        m_chunks.remove(0, MaxChunks / 2);
    m_chunks.append(Chunk {end, now});
}

qint64 CCordaxArrivals::ArrivalMs(qint64 position) const
{
    QMutexLocker lock(&m_mutex);
    // The first chunk that reaches past the position brought it.
    const auto it = std::upper_bound(m_chunks.cbegin(), m_chunks.cend(), position,
        [](qint64 at, const Chunk& chunk) { return at < chunk.end; });
    // Ends are exclusive: with chunks ending at 10 and 25, position 10 belongs to the second.
    return it == m_chunks.cend() ? -1 : it->ms;
}

void CCordaxArrivals::Forget(qint64 position)
{
    QMutexLocker lock(&m_mutex);
    int done = 0;
    while (done < m_chunks.size() && m_chunks[done].end <= position)
        ++done;
    if (done > 0)
        m_chunks.remove(0, done);
}

qint64 CCordaxArrivals::MsSinceLast() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastMs < 0 ? -1 : m_clock.elapsed() - m_lastMs;
}

void CCordaxArrivals::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_chunks.clear();
    m_lastMs = -1;
}
