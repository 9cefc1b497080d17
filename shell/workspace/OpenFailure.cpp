#include "shell/workspace/OpenFailure.h"

#include "files/CheckedSave.h"

#include <QFile>
#include <QIODevice>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why path cannot be opened for reading: Qt keeps only the system's words, so
// the open is tried once more here for its error number. Not blocking, so a
// pipe waits for no writer; a folder opens, and is refused as Qt refuses it.
int OpenError(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info {
    };
    const bool folder = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    ::close(fd);
    // Opened now, it failed a moment ago for a reason gone since.
    return folder ? EISDIR : EIO;
}

} // namespace

QString COpenFailure::Open(QFile& file)
{
    if (file.isOpen() || file.open(QIODevice::ReadOnly))
        return QString();
    return Reason(OpenError(file.fileName()));
}

qint64 COpenFailure::Read(QIODevice& device, char* data, qint64 size, QString& why)
{
    errno = 0;
    const qint64 got = device.read(data, size);
    // Taken at once: Qt keeps only the system's words of a failed read.
    const int error = errno;
    if (got < 0)
        why = Reason(error != 0 ? error : EIO);
    else if (got == 0)
        why = tr("The file ended before all of it was read");
    return got;
}

QString COpenFailure::Reason(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return tr("The file does not exist");
    case EISDIR:
        // The save's words for this ("a folder of that name already exists")
        // answer a save, not an open.
        return tr("This is a folder, not a file");
    default:
        return CSaveFailure::Reason(error);
    }
}
