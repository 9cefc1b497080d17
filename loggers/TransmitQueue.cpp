#include "loggers/TransmitQueue.h"

#include <QMutexLocker>

#include <algorithm>

CTransmitQueue::CTransmitQueue(const std::atomic<bool>& exit)
    : m_exit(exit)
{
    // The loop runs by itself until exit, so the thread is started once and
    // then waits for commands.
    m_worker.m_SingleCall = true;
    m_worker.InitProc(&CTransmitQueue::ThreadProc, this);
}

void CTransmitQueue::Start()
{
    m_worker.StartWork(0);
}

bool CTransmitQueue::Contains(int command) const
{
    const QVector<CommandParametersStruct> queued = m_queue.Snapshot();
    return std::any_of(
        queued.begin(), queued.end(), [command](const CommandParametersStruct& r) { return r.command == command; });
}

void CTransmitQueue::Wake()
{
    QMutexLocker lock(&m_wakeMutex);
    m_wake.wakeOne();
}

void CTransmitQueue::Exit()
{
    {
        QMutexLocker lock(&m_wakeMutex);
        m_wake.wakeAll();
    }
    m_worker.Exit();
}

void CTransmitQueue::ThreadProc(void* self)
{
    static_cast<CTransmitQueue*>(self)->Loop();
}

void CTransmitQueue::Loop()
{
    for (;;) {
        {
            QMutexLocker lock(&m_wakeMutex);
            while (!m_exit && m_queue.Count() == 0)
                m_wake.wait(&m_wakeMutex);
        }
        if (m_exit)
            return;
        CommandParametersStruct record;
        while (!m_exit && m_queue.TakeFirst(record))
            SendOne(record);
    }
}
