/*
 * Keeps the ports still to be tried, the name of the one being tried and the names of the one
 * opened, all behind one mutex. Replace fills the list and TakeNext uses it up from the front.
 * Queries return copies, so a caller holds no reference into guarded data.
 */
#include "loggers/CandidatePorts.h"

#include <QMutexLocker>

void CCandidatePorts::Replace(const QList<QextPortInfo>& ports)
{
    QMutexLocker lock(&m_mutex);
    m_list = ports;
    m_hadAny = !ports.isEmpty();
}

bool CCandidatePorts::HadAny() const
{
    QMutexLocker lock(&m_mutex);
    return m_hadAny;
}

QList<QextPortInfo> CCandidatePorts::List() const
{
    QMutexLocker lock(&m_mutex);
    return m_list;
}

void CCandidatePorts::MoveToFront(const QString& portName)
{
    QMutexLocker lock(&m_mutex);
    // Moving entry i to the front shifts only the entries before it, so the loop can go on without
    // skipping one.
    for (int i = 0; i < m_list.size(); ++i)
        if (m_list.at(i).portName == portName)
            m_list.move(i, 0);
}

bool CCandidatePorts::TakeNext(QextPortInfo& port)
{
    QMutexLocker lock(&m_mutex);
    // With nothing left, port and the current name keep their earlier values.
    if (m_list.isEmpty())
        return false;
    port = m_list.takeFirst();
    m_currentPortName = port.portName;
    return true;
}

void CCandidatePorts::SetCurrent(const QString& portName)
{
    QMutexLocker lock(&m_mutex);
    m_currentPortName = portName;
}

QString CCandidatePorts::Current() const
{
    QMutexLocker lock(&m_mutex);
    return m_currentPortName;
}

void CCandidatePorts::SetOpened(const QString& path)
{
    OpenedPortNames opened;
    opened.Set(path); // asks the file system: outside the lock
    QMutexLocker lock(&m_mutex);
    m_opened = opened;
}

QString CCandidatePorts::OpenedPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_opened.path;
}

bool CCandidatePorts::NamesOpened(const QString& path) const
{
    QMutexLocker lock(&m_mutex);
    return m_opened.Names(path);
}
