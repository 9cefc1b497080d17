#include "loggers/TickLoop.h"

#include <QElapsedTimer>
#include <QMutexLocker>

CTickLoop::CTickLoop(std::function<void()> tick)
    : m_tick(std::move(tick))
{
    // The loop runs by itself until exit, waiting on its condition, so a start
    // given while a tick is under way is never lost: the worker is started once.
    m_worker.SetSingleCall(true);
    m_worker.InitProc(&CTickLoop::ThreadProc, this);
    m_worker.StartWork(0);
}

CTickLoop::~CTickLoop()
{
    Exit();
    Wait();
}

void CTickLoop::ThreadProc(void* self)
{
    static_cast<CTickLoop*>(self)->Loop();
}

void CTickLoop::Start(int periodMs)
{
    m_periodMs = periodMs;
    // A start after a stop ends a period wait the loop may still be in, also
    // when the loop has not seen the stop yet.
    if (!m_active.exchange(true))
        ++m_restarts;
    Wake();
}

bool CTickLoop::StartIfStopped(int periodMs)
{
    if (m_active)
        return false;
    Start(periodMs);
    return true;
}

void CTickLoop::Stop()
{
    m_active = false;
    Wake();
}

void CTickLoop::Exit()
{
    m_active = false;
    m_exit = true;
    Wake();
    m_worker.Exit();
}

void CTickLoop::Wake()
{
    QMutexLocker lock(&m_mutex);
    m_condition.wakeAll();
}

void CTickLoop::Loop()
{
    for (;;) {
        {
            QMutexLocker lock(&m_mutex);
            while (!m_exit && !m_active)
                m_condition.wait(&m_mutex);
        }
        if (m_exit)
            return;
        const quint64 restarts = m_restarts;
        m_tick();
        // The period after each tick; it ends early at exit, at a stop and at
        // a start after a stop.
        QElapsedTimer waited;
        waited.start();
        QMutexLocker lock(&m_mutex);
        while (!m_exit && m_active && m_restarts == restarts) {
            const qint64 left = m_periodMs - waited.elapsed();
            if (left <= 0)
                break;
            m_condition.wait(&m_mutex, static_cast<unsigned long>(left));
        }
    }
}
