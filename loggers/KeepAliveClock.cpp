/*
 * Measures a logger's silence on a monotonic clock: Start and each reply store the time, and Tick
 * turns the time passed since then into a request or a loss.
 */
#include "loggers/KeepAliveClock.h"

#include "loggers/LoggersLog.h"

#include <QThread>

CKeepAliveClock::CKeepAliveClock(Host& host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
    m_clock.start();
}

void CKeepAliveClock::Start()
{
    m_lastKeepAliveReply = m_clock.elapsed();
    m_keepAliveTimer.start(intervalMs);
}

void CKeepAliveClock::Stop()
{
    // The blood-pressure conversion stops a run from the data thread; the
    // timer belongs to the GUI thread.
    if (QThread::currentThread() == thread())
        m_keepAliveTimer.stop();
    else
        QMetaObject::invokeMethod(&m_keepAliveTimer, "stop", Qt::QueuedConnection);
}

void CKeepAliveClock::Tick()
{
    const qint64 silence = m_clock.elapsed() - m_lastKeepAliveReply.load();
    qCDebug(lcLoggers) << "keep-alive tick, silent for" << silence << "ms";
    if (silence <= silenceMs) {
        m_host.SendKeepAlive();
        return;
    }
    // Stopped before the owner is told, so one silence gives one loss, and a Start made from that
    // call stays in force.
    m_keepAliveTimer.stop();
    m_host.KeepAliveSilenceLost();
}
