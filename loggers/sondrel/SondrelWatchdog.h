#pragma once

// The keep-alive watchdog of a wireless logger on a Bluetooth link, which
// sends nothing when the link drops: every receipt that counts takes a new
// stamp, and a tick on the watchdog's own thread compares it with the stamp of
// the tick before. More silent ticks in a row than the timings allow mean the
// logger is lost; the watchdog then stops and tells its owner.

#include "core/ThreadWorker.h"
#include "loggers/SharedTimings.h"

#include <atomic>

struct SondrelTimings;

class CSondrelWatchdog
{
public:
    // What the watchdog asks of its owner, which implements it.
    class Host
    {
    public:
        // The tick period to start with, asked at each start (it follows the
        // run's rate).
        virtual int KeepAlivePeriodMs() const = 0;
        // Called on the watchdog thread once the logger is declared lost.
        virtual void WatchdogDeclaredLost() = 0;

    protected:
        ~Host() = default;
    };

    // timings and host outlive the watchdog.
    CSondrelWatchdog(const CSharedTimings<SondrelTimings>& timings, Host& host);
    CSondrelWatchdog(const CSondrelWatchdog&) = delete;
    CSondrelWatchdog& operator=(const CSondrelWatchdog&) = delete;

    // Receipts that count (a status reply, a data packet of a timed run);
    // each starts the ticks when they are not going.
    void KeepAliveStatusRecStamp();
    void KeepAliveDataRecStamp();
    // The receipts so far no longer count (a run was acknowledged).
    void ForgetReceipts() { m_KeepAliveDataTimeStamp = 0; }
    // (Re)starts the ticks with a fresh silence count.
    void StartKeepAliveTimer();
    void Stop() { m_KeepAliveTimerEx.StopWork(); }
    // One tick: true when it declared the logger lost.
    bool KeepAliveTimerFun();
    // Ends the thread; Wait joins it. Once, at the owner's exit.
    void Exit() { m_KeepAliveTimerEx.Exit(); }
    void Wait() { m_KeepAliveTimerEx.wait(); }

private:
    static void KeepAliveTimerProc(void* self);
    // A new stamp; the ticks start when they are not going.
    qint32 TakeStamp();

    const CSharedTimings<SondrelTimings>& m_timings;
    Host& m_host;
    CThreadWorker m_KeepAliveTimerEx;
    // Each counting receipt takes a new stamp; only equality matters.
    std::atomic<qint32> m_KeepAliveDataTimeStamp {0};
    std::atomic<qint32> m_receiptCounter {0};
    qint32 m_KeepAliveTimeOldStamp = 0; // watchdog thread
    int m_countWarn = 0; // watchdog thread
};
