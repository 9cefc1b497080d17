#pragma once

// The wake-up of a logger family's process-data thread: the receive thread
// wakes it for every chunk of bytes, and a wake given while the thread is busy
// is kept for its next wait, so none is lost.

#include <QMutex>
#include <QWaitCondition>

#include <atomic>

class CWakeFlag
{
public:
    // exit: the family's exit flag, which ends the wait; it outlives this.
    explicit CWakeFlag(const std::atomic<bool>& exit)
        : m_exit(exit)
    { }
    CWakeFlag(const CWakeFlag&) = delete;
    CWakeFlag& operator=(const CWakeFlag&) = delete;

    void Wake();
    // The exit flag is set: the wait ends now.
    void WakeForExit();
    // Sleeps until a wake (taking it) or the exit; false at the exit.
    bool Wait();

private:
    const std::atomic<bool>& m_exit;
    QMutex m_pdMutex; // a leaf lock
    QWaitCondition m_pdCondition;
    bool m_woken = false; // guarded by m_pdMutex
};
