#include "loggers/KeepAliveClock.h"

#include "loggers/LoggersLog.h"

#include <QThread>

CKeepAliveClock::CKeepAliveClock(std::function<void()> send, std::function<void()> lost, QObject* parent)
    : QObject(parent)
    , m_send(std::move(send))
    , m_lost(std::move(lost))
{
    m_clock.start();
    connect(&m_timer, &QTimer::timeout, this, [this] { Tick(); });
}

void CKeepAliveClock::Start()
{
    m_lastReply = m_clock.elapsed();
    m_timer.start(intervalMs);
}

void CKeepAliveClock::Stop()
{
    // The blood-pressure conversion stops a run from the data thread; the
    // timer belongs to the GUI thread.
    if (QThread::currentThread() == thread())
        m_timer.stop();
    else
        QMetaObject::invokeMethod(&m_timer, "stop", Qt::QueuedConnection);
}

void CKeepAliveClock::Tick()
{
    const qint64 silence = m_clock.elapsed() - m_lastReply.load();
    qCDebug(lcLoggers) << "keep-alive tick, silent for" << silence << "ms";
    if (silence <= silenceMs) {
        m_send();
        return;
    }
    m_timer.stop();
    m_lost();
}
