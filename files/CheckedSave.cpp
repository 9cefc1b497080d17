#include "files/CheckedSave.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <QLatin1String>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The new file's name: the file's own, a mark and letters or digits drawn at
// random. The mark tells the program's own new files from a user's copies
// beside the file ("PV4Settings.ini.backup", "lab.pvw.231217"). It adds no
// more than the 7 characters QSaveFile's names added, which a name may have to
// spare: one of 248 bytes (124 Hebrew or Russian letters) still saves where a
// name may have 255.
struct NameForm {
    QLatin1String mark;
    int letters;
};
const NameForm NewName {QLatin1String(".~v"), 4};
// As the release before named its new files: those its killed saves left are
// still known as the program's own.
const NameForm EarlierNewName {QLatin1String(".velmo-save-"), 6};
// Names taken by other saves are passed over this many times.
constexpr int NameTries = 100;

QByteArray RandomName(const QByteArray& fileName)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = fileName + QByteArray(NewName.mark.data(), NewName.mark.size());
    for (int i = 0; i < NewName.letters; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return name;
}

bool IsLetterOrDigit(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool HasForm(const QString& name, const QString& fileName, const NameForm& form)
{
    const int stem = fileName.size() + form.mark.size();
    if (name.size() != stem + form.letters || !name.startsWith(fileName)
        || name.midRef(fileName.size(), form.mark.size()) != form.mark)
        return false;
    for (int i = stem; i < name.size(); ++i)
        if (!IsLetterOrDigit(name.at(i)))
            return false;
    return true;
}

int MakeUnnamedFile(int folder, int mode)
{
    // The name is given at the commit, through the process's list of open files.
    if (::access("/proc/self/fd", X_OK) != 0)
        return -1;
    return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

int LinkFile(int file, int folder, const char* name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file);
    return ::linkat(AT_FDCWD, self.constData(), folder, name, AT_SYMLINK_FOLLOW);
}

int RenameInFolder(int folder, const char* from, const char* to)
{
    return ::renameat(folder, from, folder, to);
}

} // namespace

CSaveCalls::CSaveCalls()
    : makeUnnamed(MakeUnnamedFile)
    , syncFile(::fsync)
    , link(LinkFile)
    , close(::close)
    , rename(RenameInFolder)
    , syncFolder(::fsync)
{ }

// Collects writes (a stream writes value by value, and samples in batches of
// 64 KiB) and hands them to the file in blocks of 1 MiB, each checked as it
// reaches the file. A write call for every 64 KiB made the writes of a Save As
// of 100 MB take twice as long as a plain write of it in blocks of 1 MiB.
class CCheckedSave::Buffer : public QIODevice
{
public:
    static constexpr qint64 Capacity = 1 << 20;
    // The disk is set writing what the file has been given, this much at a
    // time, while the rest is made: the commit's sync then waits for less.
    static constexpr qint64 StartEvery = 8 << 20;

    explicit Buffer(int file)
        : m_File(file)
        , m_Data(new char[Capacity])
    { }

    bool Open() { return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }

    // Hands what is collected to the file; false when it did not all get there.
    bool Drain()
    {
        if (m_Failed)
            return false;
        const bool passed = m_Used == 0 || Pass(m_Data.get(), m_Used);
        m_Used = 0;
        return passed;
    }
    bool Failed() const { return m_Failed; }
    // The system's error number of the failed write.
    int Error() const { return m_Error; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_Failed)
            return -1;
        if (m_Used + size > Capacity && !Drain())
            return -1;
        if (size >= Capacity)
            return Pass(data, size) ? size : -1;
        std::memcpy(m_Data.get() + m_Used, data, size_t(size));
        m_Used += size;
        return size;
    }

private:
    bool Pass(const char* data, qint64 size)
    {
        while (size > 0) {
            // A write cut short (the disk filled up on the way) is written on
            // from where it stopped, and then fails with the reason.
            const ssize_t written = ::write(m_File, data, size_t(qMin<qint64>(size, 1 << 30)));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                m_Error = written < 0 ? errno : EIO;
                m_Failed = true;
                return false;
            }
            data += written;
            size -= written;
            m_Passed += written;
        }
        // Only a request: a failed write-out is the sync's failure.
        if (m_Passed - m_Started >= StartEvery) {
            ::sync_file_range(m_File, m_Started, m_Passed - m_Started, SYNC_FILE_RANGE_WRITE);
            m_Started = m_Passed;
        }
        return true;
    }

    const int m_File;
    const std::unique_ptr<char[]> m_Data; // Capacity bytes, the first m_Used of them collected
    qint64 m_Used = 0;
    qint64 m_Passed = 0; // bytes written to the file
    qint64 m_Started = 0; // bytes the disk was set writing
    bool m_Failed = false;
    int m_Error = 0;
};

QString CSaveFailure::Text(const QString& shownPath) const
{
    if (keptOldFile)
        return CCheckedSave::tr("%1 could not be written: %2. The file that was there is as it was.")
            .arg(shownPath, reason);
    return CCheckedSave::tr("%1 could not be written: %2.").arg(shownPath, reason);
}

QString CSaveFailure::Reason(int error)
{
    switch (error) {
    case ENOSPC:
        return CCheckedSave::tr("No space left on device");
    case EDQUOT:
        return CCheckedSave::tr("Disk quota exceeded");
    case EACCES:
    case EPERM:
        return CCheckedSave::tr("Permission denied");
    case EROFS:
        return CCheckedSave::tr("Read-only file system");
    case ENOENT:
    case ENOTDIR:
        return CCheckedSave::tr("The folder does not exist");
    case EISDIR:
        return CCheckedSave::tr("A folder has that name");
    case EFBIG:
        return CCheckedSave::tr("File too large");
    case EIO:
        return CCheckedSave::tr("Input/output error");
    default:
        break;
    }
    const QString words = qt_error_string(error);
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return words;
    // Left-to-right isolate ... pop directional isolate.
    return QChar(0x2066) + words + QChar(0x2069);
}

CCheckedSave::CCheckedSave(const QString& path, const CSaveCalls& calls)
    : m_Path(path)
    , m_Calls(calls)
{ }

CCheckedSave::~CCheckedSave()
{
    Cancel();
}

bool CCheckedSave::Open()
{
    if (m_Buffer || m_Done)
        return false;
    // A link stays a link: the file it leads to is the one replaced.
    QFileInfo target(m_Path);
    for (int depth = 0; target.isSymLink() && depth < 128; ++depth)
        target.setFile(target.symLinkTarget());
    m_OldFile = target.exists() && !target.isDir();
    m_FileName = QFile::encodeName(target.fileName());
    if (target.isDir()) {
        Fail(EISDIR);
        return false;
    }
    // The folder is held open: the new file is made, renamed and synced in
    // this one folder, even if it is renamed or removed meanwhile.
    m_Folder = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Folder < 0) {
        Fail(errno);
        return false;
    }
    if (!MakeNewFile(m_FileName, 0666)) {
        Fail(errno);
        CloseFiles();
        return false;
    }
    m_Buffer = std::make_unique<Buffer>(m_File);
    m_Buffer->Open();
    return true;
}

bool CCheckedSave::MakeNewFile(const QByteArray& name, int mode)
{
    struct stat old {
    };
    if (m_OldFile) {
        // A file that may not be written is not replaced either.
        if (::faccessat(m_Folder, name.constData(), W_OK, 0) != 0
            || ::fstatat(m_Folder, name.constData(), &old, 0) != 0)
            return false;
        // Nobody else may read the new file before it takes the old one's permissions.
        mode = 0600;
    }
    // Before the new file takes room: on a full stick it may need theirs.
    RemoveLeftovers(name);
    // Where the file system has unnamed files, a save killed midway leaves
    // nothing; the name is given at the commit. The file is locked before it
    // has a name.
    m_File = m_Calls.makeUnnamed(m_Folder, mode);
    m_Unnamed = m_File >= 0;
    if (m_Unnamed ? !Hold() : !MakeNamedFile(name, mode))
        return false;
    // A file system without permissions (a FAT stick) keeps its own.
    if (m_OldFile)
        ::fchmod(m_File, old.st_mode & 0777);
    return true;
}

bool CCheckedSave::MakeNamedFile(const QByteArray& name, int mode)
{
    for (int tries = 0; tries < NameTries; ++tries) {
        const QByteArray newName = RandomName(name);
        m_File = ::openat(m_Folder, newName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_File < 0) {
            if (errno != EEXIST)
                return false;
            continue;
        }
        if (!Hold()) {
            const int error = errno;
            // Locked by another save's clean-up, which took it for a killed
            // save's file and removes it: another name then.
            if (error != EWOULDBLOCK)
                ::unlinkat(m_Folder, newName.constData(), 0);
            CloseNewFile();
            if (error == EWOULDBLOCK)
                continue;
            errno = error;
            return false;
        }
        // Or such a clean-up has removed it already, before the lock.
        struct stat opened {
        };
        struct stat named {
        };
        if (::fstat(m_File, &opened) == 0 && ::fstatat(m_Folder, newName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            m_NewName = newName;
            return true;
        }
        CloseNewFile();
    }
    return false;
}

bool CCheckedSave::Hold()
{
    if (::flock(m_File, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    // Any other failure: a file system without locks, whose clean-ups cannot
    // take one either and so remove nothing. The lock lasts while the file is
    // open through this second descriptor: the file itself is closed before
    // the rename, to learn whether all of it was written.
    m_Lock = ::fcntl(m_File, F_DUPFD_CLOEXEC, 0);
    return m_Lock >= 0;
}

void CCheckedSave::RemoveLeftovers(const QByteArray& name)
{
    const int listed = ::openat(m_Folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* folder = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!folder) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    const QString fileName = QFile::decodeName(name);
    const QByteArray stem = name + '.';
    std::vector<QByteArray> leftovers;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray found(entry->d_name);
        if (found.startsWith(stem) && IsNewFileOf(QFile::decodeName(found), fileName))
            leftovers.push_back(found);
    }
    ::closedir(folder);
    for (const QByteArray& leftover : leftovers) {
        const int file
            = ::openat(m_Folder, leftover.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0)
            continue;
        // A save under way holds its new file locked; a killed save's lock
        // went with its process.
        struct stat info {
        };
        if (::fstat(file, &info) == 0 && S_ISREG(info.st_mode) && ::flock(file, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(m_Folder, leftover.constData(), 0);
        ::close(file);
    }
}

bool CCheckedSave::NameNewFile()
{
    for (int tries = 0; tries < NameTries; ++tries) {
        const QByteArray newName = RandomName(m_FileName);
        if (m_Calls.link(m_File, m_Folder, newName.constData()) == 0) {
            m_NewName = newName;
            m_Unnamed = false;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

QIODevice& CCheckedSave::Device()
{
    Q_ASSERT(m_Buffer);
    return *m_Buffer;
}

bool CCheckedSave::Commit()
{
    if (!m_Buffer || m_Done)
        return false;
    if (!m_Buffer->Drain()) {
        Fail(m_Buffer->Error());
        Cancel();
        return false;
    }
    // The one sync of the file: its data and size are on the disk before any
    // name leads to them. A file system may take the data and fail only as it
    // writes it out (a network folder, a device that fails), or as the file
    // is closed: either counts.
    if (m_Calls.syncFile(m_File) != 0 || (m_Unnamed && !NameNewFile())
        || (m_Calls.close(std::exchange(m_File, -1)) != 0 && errno != EINTR)) {
        Fail(errno);
        Cancel();
        return false;
    }
    if (m_Calls.rename(m_Folder, m_NewName.constData(), m_FileName.constData()) != 0) {
        Fail(errno);
        Cancel();
        return false;
    }
    m_NewName.clear();
    m_Done = true;
    // The rename on the disk too: after a power cut the folder names the new
    // file, not the old one. A file system that cannot sync a folder says so
    // (EINVAL), and has nothing more to sync; any other failure leaves the
    // new file in place, perhaps not on the disk.
    const bool synced = m_Calls.syncFolder(m_Folder) == 0 || errno == EINVAL;
    if (!synced) {
        m_OldFile = false;
        Fail(errno);
    }
    CloseFiles();
    return synced;
}

void CCheckedSave::Cancel()
{
    // A write that failed is why, whatever else the writer stopped for.
    if (m_Buffer && m_Buffer->Failed())
        Fail(m_Buffer->Error());
    if (m_Done)
        return;
    m_Done = true;
    if (!m_NewName.isEmpty())
        ::unlinkat(m_Folder, m_NewName.constData(), 0);
    m_NewName.clear();
    CloseFiles();
}

void CCheckedSave::CloseFiles()
{
    // Writes after this fail at once, never reaching a file that took the number.
    if (m_Buffer)
        m_Buffer->close();
    CloseNewFile();
    if (m_Folder >= 0)
        ::close(std::exchange(m_Folder, -1));
}

void CCheckedSave::CloseNewFile()
{
    if (m_File >= 0)
        ::close(std::exchange(m_File, -1));
    // The lock goes with the last descriptor: after the new file's rename or removal.
    if (m_Lock >= 0)
        ::close(std::exchange(m_Lock, -1));
}

void CCheckedSave::Fail(int error)
{
    if (m_Failure.Failed())
        return;
    m_Failure.reason = CSaveFailure::Reason(error != 0 ? error : EIO);
    m_Failure.keptOldFile = m_OldFile;
}

CSaveFailure CCheckedSave::Write(const QString& path, const QByteArray& bytes, const CSaveCalls& calls)
{
    CCheckedSave save(path, calls);
    // A write that failed is found by the commit, which then keeps the old file.
    if (save.Open()) {
        save.Device().write(bytes);
        save.Commit();
    }
    return save.Failure();
}

bool CCheckedSave::IsNewFileOf(const QString& name, const QString& fileName)
{
    return HasForm(name, fileName, NewName) || HasForm(name, fileName, EarlierNewName);
}
