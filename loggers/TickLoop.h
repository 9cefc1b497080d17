#pragma once

// A worker thread that calls one function, then waits its period, for as long
// as it is started, and sleeps while it is stopped. A stop ends the period at
// once, and the next start ticks at once; a start while ticking only sets
// the period. Start, stop and the period may be changed from any thread, also
// from within the function.

#include "core/ThreadWorker.h"

#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class CTickLoop
{
public:
    // The thread starts here and sleeps until the first start.
    explicit CTickLoop(std::function<void()> tick);
    // Ends and joins the thread unless Exit and Wait did already.
    ~CTickLoop();
    CTickLoop(const CTickLoop&) = delete;
    CTickLoop& operator=(const CTickLoop&) = delete;

    void Start(int periodMs);
    // Starts unless ticks are going already (they keep their period then);
    // true when this started them.
    bool StartIfStopped(int periodMs);
    void Stop();
    bool IsActive() const { return m_active; }
    void SetPriority(QThread::Priority priority) { m_worker.setPriority(priority); }
    // Ends the thread at its next wake; Wait joins it.
    void Exit();
    void Wait() { m_worker.wait(); }

private:
    static void ThreadProc(void* self);
    void Loop();
    void Wake();

    const std::function<void()> m_tick;
    std::atomic<bool> m_active {false};
    std::atomic<bool> m_exit {false};
    std::atomic<int> m_periodMs {0};
    std::atomic<quint64> m_restarts {0}; // starts that followed a stop
    QMutex m_mutex; // a leaf lock: the loop sleeps here
    QWaitCondition m_condition;
    CThreadWorker m_worker;
};
