#include "loggers/bluetooth/ShutdownWaits.h"

#include <QElapsedTimer>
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
    // Against the deadline, so a spurious wake-up does not cut the pause short.
    QElapsedTimer waited;
    waited.start();
    QMutexLocker lock(&m_mutex);
    while (!ShuttingDown()) {
        const qint64 left = ms - waited.elapsed();
        if (left <= 0)
            break;
        m_condition.wait(&m_mutex, static_cast<unsigned long>(left));
    }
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
