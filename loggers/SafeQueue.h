#pragma once

// The command queue of a logger family: records are copied in and out under
// the queue's lock, so no caller keeps a reference into it.

#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <algorithm>

template <typename T> class CSafeQueue
{
public:
    void Append(const T& record)
    {
        QMutexLocker lock(&m_mutex);
        m_queue.append(record);
    }
    // Takes the first record; false when the queue is empty.
    bool TakeFirst(T& record)
    {
        QMutexLocker lock(&m_mutex);
        if (m_queue.isEmpty())
            return false;
        record = m_queue.takeFirst();
        return true;
    }
    void Clear()
    {
        QMutexLocker lock(&m_mutex);
        m_queue.clear();
    }
    // Removes every record for which drop is true.
    template <typename Predicate> void RemoveIf(Predicate drop)
    {
        QMutexLocker lock(&m_mutex);
        m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(), drop), m_queue.end());
    }
    // Empties the queue and appends one record, as one step.
    void Replace(const T& record)
    {
        QMutexLocker lock(&m_mutex);
        m_queue.clear();
        m_queue.append(record);
    }
    int Count() const
    {
        QMutexLocker lock(&m_mutex);
        return m_queue.size();
    }
    QVector<T> Snapshot() const
    {
        QMutexLocker lock(&m_mutex);
        return m_queue;
    }

private:
    mutable QMutex m_mutex;
    QVector<T> m_queue;
};
