#pragma once

// Real refusals of a serial port for tests: another program holding the port,
// and a port the user may not open.

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Another program's hold on a port: its own opening of the device with the
// port's lock taken, as a terminal program or a second Velmo takes it.
class HeldPort
{
public:
    explicit HeldPort(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0)
            Release();
    }
    ~HeldPort() { Release(); }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    bool IsHeld() const { return m_fd >= 0; }
    void Release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// A port the user may not open, as a logger's port is to a user outside the
// group that owns it: the device the path leads to is given to a group (the
// "dialout" group, or for a user who is not root the user's own, which they
// may give) and no permission for anyone. Root opens it all the same, so a
// test run as root takes nobody's user id as the effective one while this
// lives (every thread of the process, as setuid programs drop rights) and
// gives root's back at the end; the folders on the way stay searchable, as
// /dev is. IsReady() is false, with the reason in Problem(), when that cannot
// be done here.
class ForbiddenPort
{
public:
    explicit ForbiddenPort(const QString& path)
    {
        const QFileInfo link(path);
        m_device = QFile::encodeName(link.canonicalFilePath());
        struct stat st {
        };
        if (m_device.isEmpty() || ::stat(m_device.constData(), &st) != 0) {
            m_problem = QStringLiteral("no device behind %1").arg(path);
            return;
        }
        m_mode = st.st_mode & 07777;
        m_gid = st.st_gid;
        const group* dialout = ::getgrnam("dialout");
        const gid_t owner = ::geteuid() == 0 ? (dialout ? dialout->gr_gid : 65534) : ::getegid();
        if (::chown(m_device.constData(), uid_t(-1), owner) != 0 || ::chmod(m_device.constData(), 0) != 0) {
            m_problem = QStringLiteral("cannot take the device's permissions away");
            return;
        }
        m_changed = true;
        m_group = GroupName(owner);
        if (::geteuid() == 0) {
            const QByteArray folder = QFile::encodeName(link.absolutePath());
            struct stat dir {
            };
            if (::stat(folder.constData(), &dir) == 0
                && ::chmod(folder.constData(), (dir.st_mode & 07777) | 0111) == 0) {
                m_folder = folder;
                m_folderMode = dir.st_mode & 07777;
            }
            const passwd* nobody = ::getpwnam("nobody");
            const uid_t uid = nobody ? nobody->pw_uid : 65534;
            if (::seteuid(uid) != 0) {
                m_problem = QStringLiteral("root cannot take another user id here (seteuid: %1)").arg(errno);
                return;
            }
            m_dropped = true;
        }
        m_user = UserName(::geteuid());
    }
    ~ForbiddenPort()
    {
        if (m_dropped && ::seteuid(0) != 0)
            qFatal("cannot take root's user id back");
        if (!m_folder.isEmpty())
            ::chmod(m_folder.constData(), m_folderMode);
        if (m_changed
            && (::chown(m_device.constData(), uid_t(-1), m_gid) != 0 || ::chmod(m_device.constData(), m_mode) != 0))
            qWarning("cannot give the device its permissions back");
    }
    ForbiddenPort(const ForbiddenPort&) = delete;
    ForbiddenPort& operator=(const ForbiddenPort&) = delete;

    bool IsReady() const { return m_problem.isEmpty(); }
    QString Problem() const { return m_problem; }
    // The user the program runs as now, and the group that owns the device.
    QString User() const { return m_user; }
    QString Group() const { return m_group; }

private:
    static QString GroupName(gid_t gid)
    {
        const group* entry = ::getgrgid(gid);
        return entry ? QString::fromLocal8Bit(entry->gr_name) : QString();
    }
    static QString UserName(uid_t uid)
    {
        const passwd* entry = ::getpwuid(uid);
        return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
    }

    QByteArray m_device;
    mode_t m_mode = 0;
    gid_t m_gid = 0;
    bool m_changed = false;
    QByteArray m_folder;
    mode_t m_folderMode = 0;
    bool m_dropped = false;
    QString m_user;
    QString m_group;
    QString m_problem;
};
