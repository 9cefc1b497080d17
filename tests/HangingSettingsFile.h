#pragma once

// A settings file whose reads hang, as a file on a network home that does not
// answer does: the file is a FIFO that no one writes, so that opening it for
// reading waits. Let go, every reader waiting reads it empty and the FIFO is
// gone, so that the next write makes a file. A watchdog lets go after
// releaseAfterMs in any case: a program that waits for the file then fails its
// test, rather than hanging it.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class HangingSettingsFile
{
public:
    HangingSettingsFile(const QString& settingsPath, int releaseAfterMs)
        : m_file(QFile::encodeName(settingsPath))
    {
        ::unlink(m_file.constData());
        m_ready = ::mkfifo(m_file.constData(), 0600) == 0;
        if (m_ready)
            m_watchdog = std::thread([this, releaseAfterMs] {
                std::unique_lock<std::mutex> lock(m_mutex);
                if (!m_wake.wait_for(lock, std::chrono::milliseconds(releaseAfterMs), [this] { return m_released; }))
                    ReleaseLocked();
            });
    }
    ~HangingSettingsFile()
    {
        Release();
        if (m_watchdog.joinable())
            m_watchdog.join();
    }
    HangingSettingsFile(const HangingSettingsFile&) = delete;
    HangingSettingsFile& operator=(const HangingSettingsFile&) = delete;

    bool IsReady() const { return m_ready; }

    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ReleaseLocked();
        m_wake.notify_all();
    }

private:
    void ReleaseLocked()
    {
        if (m_released || !m_ready)
            return;
        m_released = true;
        // Open for reading and writing, the FIFO lets every reader's opening
        // through; gone from the folder, it takes no new one; closed, it
        // ends their reads with nothing read.
        const int fd = ::open(m_file.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        ::unlink(m_file.constData());
        if (fd >= 0)
            ::close(fd);
    }

    const QByteArray m_file;
    bool m_ready = false;
    bool m_released = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_watchdog;
};
