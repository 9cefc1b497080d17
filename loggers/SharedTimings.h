#pragma once

// A logger family's timings record, set on the GUI thread (also while a logger
// is connected) and read by the family's worker threads. Each read is a copy
// taken under the lock, so no worker ever sees a record half written.

#include <QMutex>
#include <QMutexLocker>

template <typename Timings> class CSharedTimings
{
public:
    CSharedTimings() = default;
    explicit CSharedTimings(const Timings& timings)
        : m_timings(timings)
    { }
    CSharedTimings(const CSharedTimings&) = delete;
    CSharedTimings& operator=(const CSharedTimings&) = delete;

    Timings Get() const
    {
        QMutexLocker lock(&m_mutex);
        return m_timings;
    }
    void Set(const Timings& timings)
    {
        QMutexLocker lock(&m_mutex);
        m_timings = timings;
    }

private:
    mutable QMutex m_mutex; // a leaf lock
    Timings m_timings;
};
