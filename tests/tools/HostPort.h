#pragma once

// The host's side of a simulated logger's pseudo-terminal, opened raw like the
// program's serial port, for tests that speak the protocol byte by byte.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

class HostPort
{
public:
    explicit HostPort(const QString& path) { Open(path); }
    ~HostPort() { Close(); }
    HostPort(const HostPort&) = delete;
    HostPort& operator=(const HostPort&) = delete;

    bool Open(const QString& path)
    {
        Close();
        m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0)
            return false;
        termios t {};
        tcgetattr(m_fd, &t);
        cfmakeraw(&t);
        tcsetattr(m_fd, TCSANOW, &t);
        m_failed = false;
        return true;
    }
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    bool IsOpen() const { return m_fd >= 0; }
    // The logger vanished: a read failed with a hang-up or an error.
    bool Failed() const { return m_failed; }

    bool Write(const QByteArray& bytes)
    {
        return m_fd >= 0 && ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    // Reads until `count` bytes came or the time ran out.
    QByteArray Read(int count, int timeoutMs = 2000)
    {
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        while (out.size() < count && timer.elapsed() < timeoutMs && m_fd >= 0) {
            pollfd p = {m_fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, 10);
            if (ready <= 0)
                continue;
            if (p.revents & POLLIN) {
                char buffer[8192];
                const ssize_t n = ::read(m_fd, buffer, size_t(qMin<int>(sizeof buffer, count - out.size())));
                if (n > 0) {
                    out.append(buffer, int(n));
                    continue;
                }
                if (n < 0 && (errno == EAGAIN || errno == EINTR))
                    continue;
            }
            m_failed = true;
            break;
        }
        return out;
    }
    // Everything that arrives within the time.
    QByteArray ReadFor(int ms) { return Read(1 << 24, ms); }
    // Reads until what came ends with `end` (a reply that closes a stream) or
    // the time ran out.
    QByteArray ReadUntilItEndsWith(const QByteArray& end, int timeoutMs = 2000)
    {
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        while (!out.endsWith(end) && timer.elapsed() < timeoutMs && m_fd >= 0 && !m_failed)
            out.append(ReadFor(10));
        return out;
    }
    QByteArray Exchange(const QByteArray& request, int replyBytes, int timeoutMs = 2000)
    {
        Write(request);
        return Read(replyBytes, timeoutMs);
    }

private:
    int m_fd = -1;
    bool m_failed = false;
};
