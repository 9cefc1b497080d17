/*
 * Searches the pending commands and lets the transmit thread sleep until one is queued or the exit
 * flag is set.
 */
#include "loggers/CommandQueue.h"

#include <QMutexLocker>

#include <algorithm>

bool CCommandQueue::Contains(int command) const
{
    const QVector<CommandParametersStruct> queued = m_queue.Snapshot();
    return std::any_of(
        queued.begin(), queued.end(), [command](const CommandParametersStruct& r) { return r.command == command; });
}

void CCommandQueue::Wake()
{
    QMutexLocker lock(&m_wakeMutex);
    m_wake.wakeOne();
}

void CCommandQueue::WakeForExit()
{
    QMutexLocker lock(&m_wakeMutex);
    m_wake.wakeAll();
}

bool CCommandQueue::WaitForCommands()
{
    QMutexLocker lock(&m_wakeMutex);
    while (!m_exit && m_queue.Count() == 0)
        m_wake.wait(&m_wakeMutex);
    // Exit wins over pending work: the result is false even with commands still queued.
    return !m_exit;
}
