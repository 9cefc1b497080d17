#pragma once

// A signal spy that the program's threads may call at the same time as the
// test reads it. The loggers emit the hub's signals on their own threads, two
// families at once during a detection, and a QSignalSpy appends to its list
// unguarded on whichever thread emits: two appends at once, or one beside the
// test's read, corrupt it. Here every record is taken under a lock, readers get
// copies, and the records live with the connection, so an emission still in
// progress when the spy goes out of scope writes into live memory.

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QTest>
#include <QVariant>

#include <memory>
#include <type_traits>

class HubSpy
{
public:
    template <typename Sender, typename... Args>
    HubSpy(const Sender* sender, void (Sender::*signal)(Args...))
        : m_records(std::make_shared<Records>())
    {
        std::shared_ptr<Records> records = m_records;
        m_connection = QObject::connect(sender, signal, [records](Args... args) {
            const QList<QVariant> row {QVariant::fromValue(std::decay_t<Args>(args))...};
            QMutexLocker lock(&records->mutex);
            records->rows.append(row);
        });
    }
    ~HubSpy() { QObject::disconnect(m_connection); }
    HubSpy(const HubSpy&) = delete;
    HubSpy& operator=(const HubSpy&) = delete;

    bool isValid() const { return bool(m_connection); }
    int count() const
    {
        QMutexLocker lock(&m_records->mutex);
        return m_records->rows.size();
    }
    int size() const { return count(); }
    bool isEmpty() const { return count() == 0; }
    QList<QVariant> at(int i) const
    {
        QMutexLocker lock(&m_records->mutex);
        return m_records->rows.at(i);
    }
    QList<QVariant> first() const { return at(0); }
    QList<QVariant> last() const
    {
        QMutexLocker lock(&m_records->mutex);
        return m_records->rows.last();
    }
    QList<QVariant> takeFirst()
    {
        QMutexLocker lock(&m_records->mutex);
        return m_records->rows.takeFirst();
    }
    void clear()
    {
        QMutexLocker lock(&m_records->mutex);
        m_records->rows.clear();
        m_waited = 0;
    }
    QList<QList<QVariant>> Rows() const
    {
        QMutexLocker lock(&m_records->mutex);
        return m_records->rows;
    }

    // True once an emission is in that no earlier wait took, within timeoutMs.
    // The program's threads may emit before the test begins to wait, so an
    // emission since the spy was made (or since the last wait) counts, where
    // QSignalSpy::wait would wait for a further one. The receivers connected
    // before the spy have the emission's notices in the event queue by then;
    // one pass delivers them, as QSignalSpy's queued end of its wait does.
    bool wait(int timeoutMs = 5000)
    {
        if (!QTest::qWaitFor([&] { return count() > m_waited; }, timeoutMs))
            return false;
        m_waited = count();
        QCoreApplication::processEvents();
        return true;
    }

private:
    struct Records {
        QMutex mutex;
        QList<QList<QVariant>> rows;
        // Whoever lets the records go last (the spy, or Qt ending the
        // connection) takes the lock once, after the last emission's record.
        ~Records() { QMutexLocker lock(&mutex); }
    };
    std::shared_ptr<Records> m_records;
    QMetaObject::Connection m_connection;
    int m_waited = 0; // the emissions earlier waits took
};
