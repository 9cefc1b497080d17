#pragma once

// The links of a logger family one after the other: every close of the port
// ends a link, and the worker threads' waits and resends meant for that link
// end with it, so nothing outlives the logger it was meant for.

#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class CLinkWaits
{
public:
    // exit: the family's exit flag, which ends every wait; it outlives this.
    explicit CLinkWaits(const std::atomic<bool>& exit)
        : m_exit(exit)
    { }
    CLinkWaits(const CLinkWaits&) = delete;
    CLinkWaits& operator=(const CLinkWaits&) = delete;

    // The link of now, to compare with later.
    quint64 Current() const { return m_link; }
    // The link closed: waits on it end now.
    void Close();
    // The exit flag is set: every wait ends now.
    void WakeAll();
    // Waits up to ms on a worker thread, ending early at exit or when the link
    // of the start of the wait closes.
    void Wait(int ms);
    // Asks waitSlice to wait for something, at most a slice of ms at a time so
    // that the exit and a close are seen soon, until it says it came (true),
    // ms have passed, the exit, or the link of that generation closed (false).
    bool WaitOnLink(int ms, quint64 link, const std::function<bool(int sliceMs)>& waitSlice) const;

private:
    const std::atomic<bool>& m_exit;
    std::atomic<quint64> m_link {0};
    QMutex m_mutex; // a leaf lock: the waits sleep here
    QWaitCondition m_condition;
};
