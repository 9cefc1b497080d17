/*
 * Lets worker threads wait in a way that ends early at exit or when their link closes: a wait
 * holds on to one link number, and Close raises the current one.
 */
#include "loggers/LinkWaits.h"

#include <QElapsedTimer>
#include <QMutexLocker>

void CLinkWaits::Close()
{
    QMutexLocker lock(&m_mutex);
    ++m_link;
    m_condition.wakeAll();
}

void CLinkWaits::WakeAll()
{
    QMutexLocker lock(&m_mutex);
    m_condition.wakeAll();
}

void CLinkWaits::Wait(int ms)
{
    if (ms <= 0)
        return;
    // Taken before the lock, so a Close that slips in between is seen by the loop's first test and
    // not slept through.
    const quint64 link = m_link;
    QElapsedTimer waited;
    waited.start();
    QMutexLocker lock(&m_mutex);
    while (!m_exit && link == m_link) {
        const qint64 left = ms - waited.elapsed();
        if (left <= 0)
            break;
        m_condition.wait(&m_mutex, static_cast<unsigned long>(left));
    }
}

bool CLinkWaits::WaitOnLink(int ms, quint64 link, const std::function<bool(int sliceMs)>& waitSlice) const
{
    // Longest single wait, so that exit and close are seen soon.
    constexpr int SliceMs = 50;
    QElapsedTimer waited;
    waited.start();
    while (!m_exit && link == m_link) {
        const qint64 left = ms - waited.elapsed();
        if (left <= 0)
            return false;
        if (waitSlice(int(qMin<qint64>(SliceMs, left))))
            return true;
    }
    return false;
}
