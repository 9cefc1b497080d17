#pragma once

// The transmit thread of a logger family and the commands it has yet to send:
// the thread hands them to the family's sending (Transmit, which the family's
// transmitter defines and which takes them one at a time), then sleeps until a
// command is queued and it is woken, or the exit. It looks
// at the queue under the wake's lock before it sleeps, and a wake is given
// under that lock, so a command queued just before a wake is never missed.
// The wake's lock comes before the queue's; both are leaves otherwise.

#include "core/ThreadWorker.h"
#include "loggerapi/ILogger.h"
#include "loggers/LinkWaits.h"
#include "loggers/SafeQueue.h"

#include <QMutex>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class CTransmitQueue
{
public:
    // exit: the family's exit flag, which ends the thread; link: the family's
    // links, on which acknowledgements are awaited. Both outlive this.
    CTransmitQueue(const std::atomic<bool>& exit, CLinkWaits& link);
    // The family's transmitter ends and joins the thread (Exit, Wait) before
    // its own part goes.
    virtual ~CTransmitQueue() = default;
    CTransmitQueue(const CTransmitQueue&) = delete;
    CTransmitQueue& operator=(const CTransmitQueue&) = delete;

    // Starts the thread, which then waits for commands until the exit.
    void Start();
    void Append(const CommandParametersStruct& record) { m_commandQueue.Append(record); }
    // Empties the queue and appends the record, as one step.
    void Replace(const CommandParametersStruct& record) { m_commandQueue.Replace(record); }
    void Clear() { m_commandQueue.Clear(); }
    QVector<CommandParametersStruct> Snapshot() const { return m_commandQueue.Snapshot(); }
    bool Contains(int command) const;
    // Removes the commands of this code still queued.
    void Remove(int command)
    {
        m_commandQueue.RemoveIf([command](const CommandParametersStruct& r) { return r.command == command; });
    }
    // Wakes the thread for the commands queued.
    void Wake();
    // The exit flag is set: the thread ends within the sending in hand.
    void Exit();
    void Wait() { m_txWorker.wait(); }

protected:
    // Sends the commands queued, one at a time, until the queue is empty or
    // the exit (transmit thread); each family names its own.
    virtual void Transmit() = 0;
    // Takes the next command to send; false when none is left or at the exit.
    bool TakeNext(CommandParametersStruct& record);

    const std::atomic<bool>& m_exit;
    // WaitOnLink() waits for the acknowledgement of the command being sent.
    CLinkWaits& m_link;

private:
    static void TxThreadProc(void* self);
    void Loop();

    CSafeQueue<CommandParametersStruct> m_commandQueue;
    QMutex m_txMutex;
    QWaitCondition m_txCondition;
    CThreadWorker m_txWorker;
};
