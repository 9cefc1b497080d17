/*
 * A mutex-guarded flag and a condition variable carry wakes between threads.
 */
#include "loggers/WakeFlag.h"

#include <QMutexLocker>

void CWakeFlag::Wake()
{
    QMutexLocker lock(&m_pdMutex);
    m_woken = true;
    m_pdCondition.wakeOne();
}

void CWakeFlag::WakeForExit()
{
    QMutexLocker lock(&m_pdMutex);
    m_pdCondition.wakeAll();
}

bool CWakeFlag::Wait()
{
    QMutexLocker lock(&m_pdMutex);
    while (!m_exit && !m_woken)
        m_pdCondition.wait(&m_pdMutex);
    // Several wakes given before this point merge into one.
    m_woken = false;
    return !m_exit;
}
