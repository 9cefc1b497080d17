/*
 * One worker thread sleeps until a command is queued, then calls Transmit, again and again until
 * the exit flag is set. That flag belongs to the owner and is only read here, so it must be set
 * before Exit wakes the loop, or the loop goes back to sleep.
 */
#include "loggers/TransmitQueue.h"

#include <QMutexLocker>

#include <algorithm>

CTransmitQueue::CTransmitQueue(const std::atomic<bool>& exit, CLinkWaits& link)
    : m_exit(exit)
    , m_link(link)
{
    // The loop runs by itself until exit, so the thread is started once and
    // then waits for commands.
    m_txWorker.SetSingleCall(true);
    m_txWorker.InitProc(&CTransmitQueue::TxThreadProc, this);
}

void CTransmitQueue::Start()
{
    m_txWorker.StartWork(0);
}

bool CTransmitQueue::Contains(int command) const
{
    const QVector<CommandParametersStruct> queued = m_commandQueue.Snapshot();
    return std::any_of(
        queued.begin(), queued.end(), [command](const CommandParametersStruct& r) { return r.command == command; });
}

void CTransmitQueue::Wake()
{
    // Taking the lock keeps the wake from falling between the loop's look at the queue and its
    // wait, provided the record was appended first.
    QMutexLocker lock(&m_txMutex);
    m_txCondition.wakeOne();
}

void CTransmitQueue::Exit()
{
    {
        QMutexLocker lock(&m_txMutex);
        m_txCondition.wakeAll();
    }
    m_txWorker.Exit();
}

bool CTransmitQueue::TakeNext(CommandParametersStruct& record)
{
    // Once exit is set, records still queued are left there.
    return !m_exit && m_commandQueue.TakeFirst(record);
}

bool CTransmitQueue::WaitForAck(int ms, quint64 generation, const std::function<bool(int ms)>& waitAck) const
{
    return m_link.WaitOnLink(ms, generation, waitAck);
}

void CTransmitQueue::TxThreadProc(void* self)
{
    static_cast<CTransmitQueue*>(self)->Loop();
}

void CTransmitQueue::Loop()
{
    for (;;) {
        {
            QMutexLocker lock(&m_txMutex);
            while (!m_exit && m_commandQueue.Count() == 0)
                m_txCondition.wait(&m_txMutex);
        }
        if (m_exit)
            return;
        // Called with m_txMutex released, so Wake does not block during a transmission.
        Transmit();
    }
}
