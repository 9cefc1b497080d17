#include "core/SettingsWriter.h"

#include "core/Trace.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <thread>
#include <utility>

#ifdef __linux__
#include <pthread.h>
#endif

// The writing thread and what it shares with the asking side, under one lock.
// Asks are numbered; the thread writes the newest ask it holds.
class CSettingsWriter::Thread
{
public:
    Thread(CSettingsWriter* owner, QMutex& fileLock)
        : m_owner(owner)
        , m_fileLock(fileLock)
        , m_thread([this] { Loop(); })
    { }

    void Ask(const QString& path, const QVector<SettingsFile::Entry>& entries)
    {
        QMutexLocker lock(&m_mutex);
        m_path = path;
        m_entries = entries;
        ++m_asked;
        m_changed.wakeAll();
    }

    State Wait(int ms) const
    {
        QElapsedTimer waited;
        waited.start();
        QMutexLocker lock(&m_mutex);
        while (m_written < m_asked) {
            // The newest ask was tried and failed: no use waiting.
            if (m_finished >= m_asked)
                return State::Failed;
            const qint64 left = ms - waited.elapsed();
            if (left <= 0)
                return State::Pending;
            m_changed.wait(&m_mutex, static_cast<unsigned long>(left));
        }
        return State::Written;
    }

    CSaveFailure Failure() const
    {
        QMutexLocker lock(&m_mutex);
        return m_failure;
    }

    QVector<SettingsFile::Entry> LastWritten() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lastWritten;
    }

    void Drop()
    {
        QMutexLocker lock(&m_mutex);
        if (m_finished >= m_asked)
            m_dropped = m_asked;
    }

    // The newest ask is written (tried once more when its write failed and it
    // was not dropped), then the thread ends. Waits up to ms for that; the
    // thread is left to finish by itself when the file takes longer.
    static void Finish(std::shared_ptr<Thread> thread, int ms)
    {
        bool ended = false;
        {
            QMutexLocker lock(&thread->m_mutex);
            thread->m_exit = true;
            thread->m_changed.wakeAll();
            QElapsedTimer waited;
            waited.start();
            while (!thread->m_ended) {
                const qint64 left = ms - waited.elapsed();
                if (left <= 0)
                    break;
                thread->m_changed.wait(&thread->m_mutex, static_cast<unsigned long>(left));
            }
            ended = thread->m_ended;
            if (!ended) {
                MyOutputDebugString("CSettingsWriter: a settings file is still being written at the end", TraceLogic);
                // The thread keeps what it uses alive.
                thread->m_self = thread;
            }
        }
        if (ended)
            thread->m_thread.join();
        else
            thread->m_thread.detach();
    }

private:
    void Loop()
    {
#ifdef __linux__
        pthread_setname_np(pthread_self(), "settings writer");
#endif
        QMutexLocker lock(&m_mutex);
        for (;;) {
            // A failed write is tried again with the next ask, and at the end.
            const bool due = m_asked > m_tried || (m_exit && m_written < m_asked && m_dropped < m_asked);
            if (!due) {
                if (m_exit)
                    break;
                m_changed.wait(&m_mutex);
                continue;
            }
            const QString path = m_path;
            const QVector<SettingsFile::Entry> entries = m_entries;
            const quint64 number = m_asked;
            m_tried = number;
            lock.unlock();
            CSaveFailure failure;
            {
                QMutexLocker fileLock(&m_fileLock);
                failure = SettingsFile::Write(path, entries);
            }
            const bool written = !failure.Failed();
            if (!written)
                MyOutputDebugString("CSettingsWriter: a settings file could not be written", TraceLogic);
            lock.relock();
            if (written) {
                m_written = number;
                m_lastWritten = entries;
            } else if (!m_exit) {
                // Posted before the waits learn of the failure; the owner
                // goes only after the end has begun, which the lock orders.
                CSettingsWriter* owner = m_owner;
                const bool first = !m_failure.Failed();
                QMetaObject::invokeMethod(
                    owner, [owner, first] { emit owner->writeFailed(first); }, Qt::QueuedConnection);
            }
            m_finished = number;
            m_failure = failure;
            m_changed.wakeAll();
            if (m_exit && !written)
                break;
        }
        m_ended = true;
        m_changed.wakeAll();
        std::shared_ptr<Thread> self = std::move(m_self);
        lock.unlock();
        // A detached thread lets itself go last of all.
        self.reset();
    }

    CSettingsWriter* const m_owner; // not used once the end has begun
    QMutex& m_fileLock;
    mutable QMutex m_mutex;
    mutable QWaitCondition m_changed;
    QString m_path;
    QVector<SettingsFile::Entry> m_entries; // of the newest ask
    QVector<SettingsFile::Entry> m_lastWritten;
    CSaveFailure m_failure; // of the newest write, when it failed
    quint64 m_asked = 0; // asks made
    quint64 m_tried = 0; // the newest ask a write was tried for
    quint64 m_finished = 0; // the newest ask whose write was tried to its end
    quint64 m_written = 0; // the newest ask whose write succeeded
    quint64 m_dropped = 0; // the newest ask given up after its write failed
    bool m_exit = false;
    bool m_ended = false;
    std::shared_ptr<Thread> m_self;
    std::thread m_thread; // last: it starts when everything it uses is there
};

CSettingsWriter::CSettingsWriter(QMutex& fileLock, int endWaitMs, QObject* parent)
    : QObject(parent)
    , m_EndWaitMs(endWaitMs)
    , m_Thread(std::make_shared<Thread>(this, fileLock))
{ }

CSettingsWriter::~CSettingsWriter()
{
    Thread::Finish(std::move(m_Thread), m_EndWaitMs);
}

void CSettingsWriter::Ask(const QString& path, const QVector<SettingsFile::Entry>& entries)
{
    m_Thread->Ask(path, entries);
}

CSettingsWriter::State CSettingsWriter::Wait(int ms) const
{
    return m_Thread->Wait(ms);
}

CSaveFailure CSettingsWriter::Failure() const
{
    return m_Thread->Failure();
}

QVector<SettingsFile::Entry> CSettingsWriter::LastWritten() const
{
    return m_Thread->LastWritten();
}

void CSettingsWriter::Drop()
{
    m_Thread->Drop();
}

CSaveFailure CSettingsWriter::Unwritten(int ms) const
{
    switch (m_Thread->Wait(ms)) {
    case State::Written:
        return CSaveFailure();
    case State::Failed:
        return m_Thread->Failure();
    case State::Pending:
        break;
    }
    return NotAnswering();
}

void CSettingsWriter::LetGo()
{
    m_EndWaitMs = 0;
}

CSaveFailure CSettingsWriter::NotAnswering()
{
    return CSaveFailure {tr("The folder does not answer"), false};
}
