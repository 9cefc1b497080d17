#pragma once

// The commands a logger family has yet to send, and the wake of its transmit
// thread. The thread looks at the queue under the wake's lock before it sleeps,
// and a wake is given under that lock, so a command queued just before a wake
// is never missed. The wake's lock comes before the queue's; both are leaves
// otherwise.

#include "loggerapi/ILogger.h"
#include "loggers/SafeQueue.h"

#include <QMutex>
#include <QVector>
#include <QWaitCondition>

#include <atomic>

class CCommandQueue
{
public:
    // exit: the family's exit flag, which ends the wait; it outlives this.
    explicit CCommandQueue(const std::atomic<bool>& exit)
        : m_exit(exit)
    { }
    CCommandQueue(const CCommandQueue&) = delete;
    CCommandQueue& operator=(const CCommandQueue&) = delete;

    void Append(const CommandParametersStruct& record) { m_queue.Append(record); }
    // Empties the queue and appends the record, as one step.
    void Replace(const CommandParametersStruct& record) { m_queue.Replace(record); }
    bool TakeFirst(CommandParametersStruct& record) { return m_queue.TakeFirst(record); }
    void Clear() { m_queue.Clear(); }
    QVector<CommandParametersStruct> Snapshot() const { return m_queue.Snapshot(); }
    bool Contains(int command) const;

    // Wakes the transmit thread.
    void Wake();
    // The exit flag is set: the wait ends now.
    void WakeForExit();
    // Sleeps while the queue is empty; false at the exit.
    bool WaitForCommands();

private:
    const std::atomic<bool>& m_exit;
    CSafeQueue<CommandParametersStruct> m_queue;
    QMutex m_wakeMutex;
    QWaitCondition m_wake;
};
