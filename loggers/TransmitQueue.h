#pragma once

// The transmit thread of a logger family and the commands it has yet to send:
// the thread takes them one at a time and hands each to the family's sending
// (SendOne, which the family's transmitter defines),
// then sleeps until a command is queued and it is woken, or the exit. It looks
// at the queue under the wake's lock before it sleeps, and a wake is given
// under that lock, so a command queued just before a wake is never missed.
// The wake's lock comes before the queue's; both are leaves otherwise.

#include "core/ThreadWorker.h"
#include "loggerapi/ILogger.h"
#include "loggers/SafeQueue.h"

#include <QMutex>
#include <QVector>
#include <QWaitCondition>

#include <atomic>

class CTransmitQueue
{
public:
    // exit: the family's exit flag, which ends the thread; it outlives this.
    explicit CTransmitQueue(const std::atomic<bool>& exit);
    // The family's transmitter ends and joins the thread (Exit, Wait) before
    // its own part goes.
    virtual ~CTransmitQueue() = default;
    CTransmitQueue(const CTransmitQueue&) = delete;
    CTransmitQueue& operator=(const CTransmitQueue&) = delete;

    // Starts the thread, which then waits for commands until the exit.
    void Start();
    void Append(const CommandParametersStruct& record) { m_queue.Append(record); }
    // Empties the queue and appends the record, as one step.
    void Replace(const CommandParametersStruct& record) { m_queue.Replace(record); }
    void Clear() { m_queue.Clear(); }
    QVector<CommandParametersStruct> Snapshot() const { return m_queue.Snapshot(); }
    bool Contains(int command) const;
    // Wakes the thread for the commands queued.
    void Wake();
    // The exit flag is set: the thread ends within the sending in hand.
    void Exit();
    void Wait() { m_worker.wait(); }

protected:
    // Sends one command, on the transmit thread.
    virtual void SendOne(const CommandParametersStruct& record) = 0;

private:
    static void ThreadProc(void* self);
    void Loop();

    const std::atomic<bool>& m_exit;
    CSafeQueue<CommandParametersStruct> m_queue;
    QMutex m_wakeMutex;
    QWaitCondition m_wake;
    CThreadWorker m_worker;
};
