/*
 * Declares a logger lost when its receipts stop. Receipts only change an atomic stamp and, if need
 * be, start the timer; the tick compares the stamp with the one it saw last and counts the ticks
 * without a change. The stamp is the link between the receiving side and the timer's callback.
 */
#include "loggers/sondrel/SondrelWatchdog.h"

#include "core/Trace.h"
#include "loggers/sondrel/SondrelTimings.h"

#include <QString>

namespace {

void Note(const QString& text)
{
    MyOutputDebugString(text.toLatin1().constData(), TraceSondrelHandler);
}

} // namespace

CSondrelWatchdog::CSondrelWatchdog(const CSharedTimings<SondrelTimings>& timings, Host& host)
    : m_timings(timings)
    , m_host(host)
{
    m_KeepAliveTimerEx.InitProc(&CSondrelWatchdog::KeepAliveTimerProc, this);
}

void CSondrelWatchdog::KeepAliveTimerProc(void* self)
{
    static_cast<CSondrelWatchdog*>(self)->KeepAliveTimerFun();
}

qint32 CSondrelWatchdog::TakeStamp()
{
    // Each counting receipt takes a stamp of its own, never 0 (a forgotten
    // receipt): only a change matters.
    qint32 stamp = ++m_receiptCounter;
    if (stamp == 0)
        stamp = ++m_receiptCounter;
    m_KeepAliveDataTimeStamp = stamp;
    return stamp;
}

void CSondrelWatchdog::KeepAliveStatusRecStamp()
{
    const qint32 stamp = TakeStamp();
    Note(QStringLiteral("KeepAliveStatusRecStamp = %1").arg(stamp));
    if (!m_KeepAliveTimerEx.IsWorking())
        StartKeepAliveTimer();
}

void CSondrelWatchdog::KeepAliveDataRecStamp()
{
    const qint32 stamp = TakeStamp();
    Note(QStringLiteral("m_KeepAliveDataTimeStamp = %1").arg(stamp));
    if (!m_KeepAliveTimerEx.IsWorking())
        StartKeepAliveTimer();
}

void CSondrelWatchdog::StartKeepAliveTimer()
{
    m_KeepAliveTimerEx.StopWork();
    const int period = m_host.KeepAlivePeriodMs();
    Note(QStringLiteral("StartKeepAliveTimer with TimeSlice: %1").arg(period));
    m_countWarn = 0;
    m_KeepAliveTimerEx.StartWork(period);
}

bool CSondrelWatchdog::KeepAliveTimerFun()
{
    const qint32 stamp = m_KeepAliveDataTimeStamp;
    Note(QStringLiteral("m_KeepAliveDataTimeStamp = %1 m_KeepAliveTimeOldStamp = %2")
             .arg(stamp)
             .arg(m_KeepAliveTimeOldStamp));
    // ForgetReceipts sets the stamp to 0, which differs from the last receipt's too, so the next
    // tick after it clears the count once before silence adds up again.
    if (stamp == m_KeepAliveTimeOldStamp)
        ++m_countWarn;
    else
        m_countWarn = 0;
    Note(QStringLiteral("KeepAliveTimerFun **CountWarn %1  !!!!!!!").arg(m_countWarn));
    m_KeepAliveTimeOldStamp = stamp;
    // The limit has to be passed, not just met: with the default of 6, the seventh silent tick in
    // a row gets through, about 7 seconds at a period of 1000 ms.
    if (m_countWarn <= m_timings.Get().watchdogSilentTicks)
        return false;
    Note(QStringLiteral("KeepAliveTimerFun UNIT>>Dissconnected!!!!!!!"));
    m_countWarn = 0;
    // Stopped before the host is told, so that a restart made inside the host's callback isn't
    // undone here.
    m_KeepAliveTimerEx.StopWork();
    m_host.WatchdogDeclaredLost();
    return true;
}
