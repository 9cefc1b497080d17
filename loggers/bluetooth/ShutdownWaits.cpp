#include "loggers/bluetooth/ShutdownWaits.h"

#include <QEventLoop>
#include <QTimer>

void CShutdownWaits::Shutdown()
{
    {
        QMutexLocker lock(&m_mutex);
        m_shutdown = true;
        m_condition.wakeAll();
    }
    emit shutdownStarted();
}

bool CShutdownWaits::Pause(int ms)
{
    QMutexLocker lock(&m_mutex);
    if (!ShuttingDown())
        m_condition.wait(&m_mutex, ulong(qMax(ms, 0)));
    return !ShuttingDown();
}

void CShutdownWaits::WaitHere(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    connect(this, &CShutdownWaits::shutdownStarted, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // Checked after the connection, so a shutdown in between still ends the wait.
    if (!ShuttingDown())
        loop.exec();
}
