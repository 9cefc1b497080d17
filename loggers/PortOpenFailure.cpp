#include "loggers/PortOpenFailure.h"

#include <QByteArray>
#include <QMutexLocker>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Largest buffer the name look-ups grow to (a group with very many members
// needs a large one).
constexpr size_t MaxLookupBuffer = 1 << 20;

// Group and user names through the reentrant calls, which the detection
// threads of both families may make at once; the buffer grows while it is too
// small.
QString GroupName(gid_t gid)
{
    const long hint = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    for (size_t size = hint > 0 ? size_t(hint) : 16384; size <= MaxLookupBuffer; size *= 2) {
        std::vector<char> buffer(size);
        group entry {};
        group* found = nullptr;
        const int error = ::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE)
            continue;
        return error == 0 && found && found->gr_name ? QString::fromLocal8Bit(found->gr_name) : QString();
    }
    return QString();
}

QString UserName(uid_t uid)
{
    const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    for (size_t size = hint > 0 ? size_t(hint) : 16384; size <= MaxLookupBuffer; size *= 2) {
        std::vector<char> buffer(size);
        passwd entry {};
        passwd* found = nullptr;
        const int error = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE)
            continue;
        if (error == 0 && found && found->pw_name)
            return QString::fromLocal8Bit(found->pw_name);
        break;
    }
    return QString::fromLocal8Bit(qgetenv("USER"));
}

} // namespace

PortOpenFailure::Kind KindOfOpenError(int error)
{
    switch (error) {
    case 0:
        return PortOpenFailure::None;
    case EACCES:
    case EPERM:
        return PortOpenFailure::PermissionDenied;
    // EBUSY: another program made the terminal exclusive; EWOULDBLOCK: it
    // holds the port's lock.
    case EBUSY:
    case EWOULDBLOCK:
        return PortOpenFailure::InUse;
    default:
        return PortOpenFailure::Other;
    }
}

PortOpenFailure DescribePortOpenFailure(const QString& port, int error)
{
    PortOpenFailure failure;
    failure.kind = KindOfOpenError(error);
    if (failure.kind == PortOpenFailure::None)
        return failure;
    failure.port = port;
    failure.error = error;
    if (failure.kind == PortOpenFailure::PermissionDenied) {
        // The device the name leads to, whose group may open it.
        struct stat st {
        };
        const QByteArray path = port.startsWith(QLatin1Char('/')) ? port.toLocal8Bit() : "/dev/" + port.toLocal8Bit();
        if (::stat(path.constData(), &st) == 0)
            failure.group = GroupName(st.st_gid);
        if (failure.group.isEmpty() || failure.group == QLatin1String("root"))
            failure.group = QStringLiteral("dialout");
        failure.user = UserName(::geteuid());
    }
    return failure;
}

void CPortOpenFailureRecord::Report(const PortOpenFailure& failure)
{
    QMutexLocker lock(&m_mutex);
    const bool actionable = m_last.kind == PortOpenFailure::PermissionDenied || m_last.kind == PortOpenFailure::InUse;
    if (failure.kind == PortOpenFailure::Other && actionable)
        return;
    m_last = failure;
}

PortOpenFailure CPortOpenFailureRecord::Last() const
{
    QMutexLocker lock(&m_mutex);
    return m_last;
}
