#include "loggers/WakeFlag.h"

#include <QMutexLocker>

void CWakeFlag::Wake()
{
    QMutexLocker lock(&m_mutex);
    m_woken = true;
    m_condition.wakeOne();
}

void CWakeFlag::WakeForExit()
{
    QMutexLocker lock(&m_mutex);
    m_condition.wakeAll();
}

bool CWakeFlag::Wait()
{
    QMutexLocker lock(&m_mutex);
    while (!m_exit && !m_woken)
        m_condition.wait(&m_mutex);
    m_woken = false;
    return !m_exit;
}
