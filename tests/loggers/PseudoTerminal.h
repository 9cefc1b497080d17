#pragma once

// A real pseudo-terminal for serial tests: the code under test opens the slave
// side like a logger's port, the test plays the logger on the master side.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return;
        m_slavePath = QString::fromLatin1(ptsname(m_master));
        // The master stays raw so the test sees exactly the bytes the port wrote.
        termios t {};
        tcgetattr(m_master, &t);
        cfmakeraw(&t);
        tcsetattr(m_master, TCSANOW, &t);
        // Non-blocking, so a test whose port side stops reading fails instead of hanging.
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal() { closeMaster(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool isValid() const { return m_master >= 0 && !m_slavePath.isEmpty(); }
    QString slavePath() const { return m_slavePath; }
    int master() const { return m_master; }

    // The logger unplugged: the port's side sees a hang-up.
    void closeMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

    // Writes all bytes, waiting while the port side reads; false after timeoutMs
    // without progress.
    bool write(const QByteArray& bytes, int timeoutMs = 5000) const
    {
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0) {
                done += n;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno != EAGAIN)
                return false;
            pollfd p = {m_master, POLLOUT, 0};
            if (poll(&p, 1, timeoutMs) <= 0)
                return false;
        }
        return true;
    }

    // What the port has written, waiting until `expected` bytes came or the time ran out.
    QByteArray read(int expected, int timeoutMs = 2000) const
    {
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        char buffer[4096];
        while (out.size() < expected && timer.elapsed() < timeoutMs) {
            pollfd p = {m_master, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0)
                continue;
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n > 0)
                out.append(buffer, int(n));
            else if (n < 0 && errno != EINTR && errno != EAGAIN)
                break;
        }
        return out;
    }

    // The slave's terminal attributes as the kernel holds them now.
    bool slaveAttributes(termios& t) const
    {
        const int fd = ::open(m_slavePath.toLatin1().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd < 0)
            return false;
        const bool ok = tcgetattr(fd, &t) == 0;
        ::close(fd);
        return ok;
    }

private:
    int m_master = -1;
    QString m_slavePath;
};

// Number of descriptors this process holds open.
inline int OpenDescriptorCount()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size());
}
