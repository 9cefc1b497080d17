#pragma once

// A settings file on a home folder whose writes stall, as a slow or hung
// network home does: every write of the file waits stallMs before it goes
// through. QSettings takes the lock file "<file>.lock" before it writes and,
// finding one there, reads who holds it; here that name is a FIFO, whose
// opening for reading waits until this stand-in opens its other end. It does,
// and keeps the writer waiting for the stall; then it takes the FIFO away, so
// the writer's next try takes the lock, and once the file has been replaced it
// puts the FIFO back for the next write. Reads of the file do not lock it and
// never wait.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class StallingSettingsFile
{
public:
    StallingSettingsFile(const QString& settingsPath, int stallMs)
        : m_file(QFile::encodeName(settingsPath))
        , m_lock(m_file + ".lock")
        , m_stallMs(stallMs)
    {
        m_ready = MakeFifo();
        if (m_ready)
            m_thread = std::thread([this] { Loop(); });
    }
    ~StallingSettingsFile() { Stop(); }
    StallingSettingsFile(const StallingSettingsFile&) = delete;
    StallingSettingsFile& operator=(const StallingSettingsFile&) = delete;

    bool IsReady() const { return m_ready; }
    // Writes held so far.
    int Stalls() const { return m_stalls; }
    // Writes go through at once from now on; a write held now is let go.
    void Stop()
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        // A reader of our own ends the wait for a writer's reading.
        const int fd = ::open(m_lock.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_thread.join();
        if (fd >= 0)
            ::close(fd);
        struct stat st {
        };
        if (::lstat(m_lock.constData(), &st) == 0 && S_ISFIFO(st.st_mode))
            ::unlink(m_lock.constData());
    }

private:
    bool Stopping()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stop;
    }
    // Sleeps ms, or less when stopped; whether stopped.
    bool Sleep(int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stop; });
    }
    bool MakeFifo() { return ::mkfifo(m_lock.constData(), 0600) == 0 || errno == EEXIST; }
    ino_t FileInode() const
    {
        struct stat st {
        };
        return ::stat(m_file.constData(), &st) == 0 ? st.st_ino : 0;
    }

    void Loop()
    {
        while (!Stopping()) {
            // Waits for a writer that looks at the lock.
            const int fd = ::open(m_lock.constData(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                return;
            const ino_t before = FileInode();
            if (!Stopping())
                ++m_stalls;
            const bool stopped = Sleep(m_stallMs);
            ::unlink(m_lock.constData());
            ::close(fd);
            if (stopped)
                return;
            // The held write goes through (its file replaced), and only then is
            // the next one held: a writer whose next try comes late is held again.
            for (int waited = 0; FileInode() == before && waited < 5000; waited += 5)
                if (Sleep(5))
                    return;
            while (!MakeFifo() || !IsFifo())
                if (Sleep(5))
                    return;
        }
    }
    bool IsFifo() const
    {
        struct stat st {
        };
        return ::lstat(m_lock.constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

    const QByteArray m_file;
    const QByteArray m_lock;
    const int m_stallMs;
    bool m_ready = false;
    std::atomic<int> m_stalls {0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};
