#include "loggers/PortOpenFailure.h"

#include <QByteArray>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Group and user names through the reentrant calls: the detection threads of
// both families may ask at once.
QString GroupName(gid_t gid)
{
    long size = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    group entry {};
    group* found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->gr_name)
        return QString();
    return QString::fromLocal8Bit(found->gr_name);
}

QString UserName(uid_t uid)
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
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
