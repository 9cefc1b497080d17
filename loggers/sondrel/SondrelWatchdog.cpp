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

CSondrelWatchdog::CSondrelWatchdog(
    const SondrelTimings& timings, std::function<int()> period, std::function<void()> lost)
    : m_timings(timings)
    , m_period(std::move(period))
    , m_lost(std::move(lost))
{
    m_worker.InitProc([](void* self) { static_cast<CSondrelWatchdog*>(self)->Tick(); }, this);
}

void CSondrelWatchdog::Stamp()
{
    // Each counting receipt takes a stamp of its own, never 0 (a forgotten
    // receipt): only a change matters.
    qint32 stamp = ++m_receiptCounter;
    if (stamp == 0)
        stamp = ++m_receiptCounter;
    m_stamp = stamp;
    Note(QStringLiteral("m_KeepAliveDataTimeStamp = %1").arg(stamp));
    if (!m_worker.IsWorking())
        Start();
}

void CSondrelWatchdog::Start()
{
    m_worker.StopWork();
    const int period = m_period();
    Note(QStringLiteral("StartKeepAliveTimer with TimeSlice: %1").arg(period));
    m_silentTicks = 0;
    m_worker.StartWork(period);
}

bool CSondrelWatchdog::Tick()
{
    const qint32 stamp = m_stamp;
    Note(QStringLiteral("m_KeepAliveDataTimeStamp = %1 m_KeepAliveTimeOldStamp = %2").arg(stamp).arg(m_lastTickStamp));
    if (stamp == m_lastTickStamp)
        ++m_silentTicks;
    else
        m_silentTicks = 0;
    Note(QStringLiteral("KeepAliveTimerFun **CountWarn %1  !!!!!!!").arg(m_silentTicks));
    m_lastTickStamp = stamp;
    if (m_silentTicks <= m_timings.watchdogSilentTicks)
        return false;
    Note(QStringLiteral("KeepAliveTimerFun UNIT>>Dissconnected!!!!!!!"));
    m_silentTicks = 0;
    m_worker.StopWork();
    m_lost();
    return true;
}
