// The checked save every file is written with: a write the disk does not take
// (a file-size limit fails it as a full disk does) leaves the old file as it
// was, or no file, and nothing beside it, and says why; small writes, which a
// buffer holds until the commit, as well as large ones, which go to the file
// at once and may be cut short. So does any of the calls after the write that
// fails (handed in to fail, the only calls not the system's own), and a file
// that may not be written is not replaced, even by root. The new file keeps
// the old one's permissions and a link to the file stays a link; the only name
// the save gives a file beside the old one bears its mark, which no other name
// does, and a name as long as a plain write takes saves. Where the file system
// has no unnamed files (a FAT stick, where making one fails as handed in
// here), a save killed midway leaves its new file, and the next save of the
// file removes it, but not the new file of a save still under way.

#include "FileSizeLimit.h"
#include "files/CheckedSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes that tell where they came from: a cut copy never equals them.
QByteArray Pattern(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 61);
    return bytes;
}

// The calls after the write failing as a file system may fail them: each
// with the error number given, the close after it has closed the file (as an
// NFS close reporting a write-back error does).
template <int Error> int SyncFails(int)
{
    errno = Error;
    return -1;
}
template <int Error> int LinkFails(int, int, const char*)
{
    errno = Error;
    return -1;
}
template <int Error> int CloseFails(int file)
{
    ::close(file);
    errno = Error;
    return -1;
}
template <int Error> int RenameFails(int, const char*, const char*)
{
    errno = Error;
    return -1;
}

// Making an unnamed file fails as on a FAT or exFAT stick: this kernel has no
// FAT file system to mount, and the save's way without unnamed files is
// otherwise the real one.
int NoUnnamedFiles(int, int)
{
    errno = EOPNOTSUPP;
    return -1;
}

CSaveCalls WithoutUnnamedFiles()
{
    CSaveCalls calls;
    calls.makeUnnamed = NoUnnamedFiles;
    return calls;
}

bool HasUnnamedFiles(const QString& folder)
{
    const int file = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    ::close(file);
    return true;
}

// What a save in a child process came to, or why the child could not be set
// up for it.
struct Apart {
    QString skipped;
    CSaveFailure failure;
};

// Runs work (returning an Apart) in a child process, which may change what
// would outlast the test in this one (its user, its mounts).
template <typename Work> Apart RunApart(Work work)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return {QStringLiteral("no pipe to a child process"), {}};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const Apart result = work();
        const QByteArray text = result.skipped.isEmpty()
            ? QByteArray(result.failure.keptOldFile ? "K" : "N") + result.failure.reason.toUtf8()
            : "S" + result.skipped.toUtf8();
        const ssize_t written = ::write(ends[1], text.constData(), size_t(text.size()));
        ::_exit(written == text.size() ? 0 : 1);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return {QStringLiteral("no child process: %1").arg(QString::fromLocal8Bit(std::strerror(errno))), {}};
    }
    QByteArray got;
    char piece[4096];
    for (ssize_t n = 0; (n = ::read(ends[0], piece, sizeof piece)) != 0;) {
        if (n > 0)
            got.append(piece, int(n));
        else if (errno != EINTR)
            break;
    }
    ::close(ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    Apart apart;
    if (got.startsWith('S'))
        apart.skipped = QString::fromUtf8(got.mid(1));
    else if (got.isEmpty())
        apart.failure.reason = QStringLiteral("the child process said nothing");
    else
        apart.failure = {QString::fromUtf8(got.mid(1)), got.startsWith('K')};
    return apart;
}

QString SystemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// A child process that saves and then waits, its save under way, until it is
// killed; killed when it goes, whatever the test came to.
class SaveUnderWay
{
public:
    SaveUnderWay(const QString& path, const QByteArray& bytes)
    {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(m_Hold, O_CLOEXEC) != 0)
            return;
        m_Child = ::fork();
        if (m_Child == 0) {
            ::close(ready[0]);
            ::close(m_Hold[1]);
            CCheckedSave save(path, WithoutUnnamedFiles());
            const bool written = save.Open() && save.Device().write(bytes) == bytes.size();
            const char said = written ? 'W' : 'F';
            char nothing = 0;
            // Waits until this process is killed (or the test's has gone).
            if (::write(ready[1], &said, 1) == 1)
                while (::read(m_Hold[0], &nothing, 1) < 0 && errno == EINTR) { }
            ::_exit(1);
        }
        ::close(ready[1]);
        char said = 0;
        while (m_Child > 0 && ::read(ready[0], &said, 1) < 0 && errno == EINTR) { }
        ::close(ready[0]);
        m_Written = said == 'W';
    }
    ~SaveUnderWay() { Kill(); }
    SaveUnderWay(const SaveUnderWay&) = delete;
    SaveUnderWay& operator=(const SaveUnderWay&) = delete;

    // The data went into the new file, which is not yet put in place.
    bool Written() const { return m_Written; }
    void Kill()
    {
        if (m_Child > 0) {
            ::kill(m_Child, SIGKILL);
            while (::waitpid(m_Child, nullptr, 0) < 0 && errno == EINTR) { }
            m_Child = -1;
        }
        for (int& end : m_Hold)
            if (end >= 0)
                ::close(std::exchange(end, -1));
    }

private:
    pid_t m_Child = -1;
    int m_Hold[2] = {-1, -1};
    bool m_Written = false;
};

} // namespace

class CheckedSaveTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Folder;

    QString Path() const { return m_Folder.filePath(QStringLiteral("run.dat")); }
    QStringList Files() const { return QDir(m_Folder.path()).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void init()
    {
        // Links whose target has gone included.
        for (const QString& name : QDir(m_Folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(m_Folder.filePath(name));
    }

    void aWriteTheDiskDoesNotTakeKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("pieces"); // written in this many writes
        QTest::addColumn<bool>("existing");
        // 10 KB in small writes stays in a buffer until the commit; 2 MB in
        // one write goes to the file at once and is cut at the limit.
        QTest::newRow("small, over a file") << 10000 << 100 << true;
        QTest::newRow("small, a new file") << 10000 << 100 << false;
        QTest::newRow("large in one write, over a file") << 2000000 << 1 << true;
        QTest::newRow("large in one write, a new file") << 2000000 << 1 << false;
        QTest::newRow("large in small writes, over a file") << 2000000 << 2000 << true;
    }
    void aWriteTheDiskDoesNotTakeKeepsTheOldFile()
    {
        QFETCH(int, size);
        QFETCH(int, pieces);
        QFETCH(bool, existing);
        const QByteArray old = Pattern(3000, 'a');
        if (existing) {
            QVERIFY(CCheckedSave::Write(Path(), old).reason.isEmpty());
            QCOMPARE(Read(Path()), old);
        }
        const QByteArray data = Pattern(size, 'A');

        bool committed = true;
        CSaveFailure failure;
        {
            FileSizeLimit limit(4096);
            QVERIFY(limit.IsSet());
            CCheckedSave save(Path());
            if (save.Open()) {
                const int piece = size / pieces;
                for (int at = 0; at < size; at += piece)
                    save.Device().write(data.constData() + at, piece);
                committed = save.Commit();
            }
            failure = save.Failure();
        }

        QVERIFY(!committed);
        QCOMPARE(Read(Path()), existing ? old : QByteArray());
        QCOMPARE(Files(), existing ? QStringList {QStringLiteral("run.dat")} : QStringList());
        QCOMPARE(failure.reason, QStringLiteral("File too large"));
        QCOMPARE(failure.keptOldFile, existing);
        QCOMPARE(failure.Text(QStringLiteral("/lab/run.dat")),
            existing ? QStringLiteral("/lab/run.dat could not be written: File too large. The file that was there "
                                      "is as it was.")
                     : QStringLiteral("/lab/run.dat could not be written: File too large."));

        // With room again, the same data is written whole.
        QVERIFY(CCheckedSave::Write(Path(), data).reason.isEmpty());
        QCOMPARE(Read(Path()), data);
    }

    void aCancelledSaveLeavesTheOldFileAndNothingBesideIt()
    {
        const QByteArray old = Pattern(100, 'a');
        QVERIFY(!CCheckedSave::Write(Path(), old).Failed());
        {
            CCheckedSave save(Path());
            QVERIFY(save.Open());
            save.Device().write(Pattern(100000, 'A'));
            save.Cancel();
            QVERIFY(!save.Commit());
            QVERIFY(!save.Failure().Failed());
        }
        QCOMPARE(Read(Path()), old);
        QCOMPARE(Files(), QStringList {QStringLiteral("run.dat")});
    }

    // Each call that gives the written file its place, failing: the old file
    // stays whole and nothing is left beside it, but for the folder's sync,
    // which comes after the rename.
    void aCallAfterTheWriteThatFailsKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("unnamed"); // the file system has unnamed files
        QTest::addColumn<QString>("reason"); // empty: the save is committed
        QTest::addColumn<bool>("oldKept");
        const QString io = QStringLiteral("Input/output error");
        QTest::newRow("the file's sync") << "sync" << true << io << true;
        QTest::newRow("the link") << "link" << true << "No space left on device" << true;
        QTest::newRow("the close") << "close" << true << "Disk quota exceeded" << true;
        QTest::newRow("the rename") << "rename" << true << qt_error_string(EBUSY) << true;
        QTest::newRow("the folder's sync") << "folder sync" << true << io << false;
        QTest::newRow("the file's sync, without unnamed files") << "sync" << false << io << true;
        QTest::newRow("the close, without unnamed files") << "close" << false << "Disk quota exceeded" << true;
        QTest::newRow("the rename, without unnamed files") << "rename" << false << qt_error_string(EBUSY) << true;
        QTest::newRow("the folder's sync, without unnamed files") << "folder sync" << false << io << false;
        // A file system that cannot sync a folder has nothing more to sync.
        QTest::newRow("no sync of a folder") << "no folder sync" << true << QString() << false;
    }
    void aCallAfterTheWriteThatFailsKeepsTheOldFile()
    {
        QFETCH(QString, call);
        QFETCH(bool, unnamed);
        QFETCH(QString, reason);
        QFETCH(bool, oldKept);
        if (unnamed && !HasUnnamedFiles(m_Folder.path()))
            QSKIP("The temporary folder's file system has no unnamed files.");
        CSaveCalls calls = unnamed ? CSaveCalls() : WithoutUnnamedFiles();
        if (call == QLatin1String("sync"))
            calls.syncFile = SyncFails<EIO>;
        else if (call == QLatin1String("link"))
            calls.link = LinkFails<ENOSPC>;
        else if (call == QLatin1String("close"))
            calls.close = CloseFails<EDQUOT>;
        else if (call == QLatin1String("rename"))
            calls.rename = RenameFails<EBUSY>;
        else if (call == QLatin1String("folder sync"))
            calls.syncFolder = SyncFails<EIO>;
        else
            calls.syncFolder = SyncFails<EINVAL>;
        const QByteArray old = Pattern(3000, 'a');
        QVERIFY(!CCheckedSave::Write(Path(), old).Failed());
        // Large enough to reach the file before the commit, as a workspace does.
        const QByteArray data = Pattern(2000000, 'A');

        bool committed = false;
        CSaveFailure failure;
        {
            CCheckedSave save(Path(), calls);
            QVERIFY(save.Open());
            QCOMPARE(save.Device().write(data), qint64(data.size()));
            committed = save.Commit();
            failure = save.Failure();
        }

        QCOMPARE(committed, reason.isEmpty());
        QCOMPARE(Read(Path()), oldKept ? old : data);
        QCOMPARE(Files(), QStringList {QStringLiteral("run.dat")});
        QCOMPARE(failure.reason, reason);
        QCOMPARE(failure.keptOldFile, oldKept);
        if (!reason.isEmpty())
            QCOMPARE(failure.Text(QStringLiteral("/lab/run.dat")),
                QStringLiteral("/lab/run.dat could not be written: %1.%2")
                    .arg(reason, oldKept ? QStringLiteral(" The file that was there is as it was.") : QString()));
    }

    // Root may write any file, but not one on a read-only mount; a user may
    // not write a file made read-only, though the folder lets them replace
    // it. The save runs in a child process, with the mount, or as the user.
    void aFileThatMayNotBeWrittenIsNotReplaced_data()
    {
        QTest::addColumn<bool>("mount");
        QTest::addColumn<QString>("reason");
        QTest::newRow("on a read-only mount") << true << "Read-only file system";
        QTest::newRow("read-only to its user") << false << "Permission denied";
    }
    void aFileThatMayNotBeWrittenIsNotReplaced()
    {
        QFETCH(bool, mount);
        QFETCH(QString, reason);
        // The user's own folder, which they may write.
        const QString folder = m_Folder.filePath(QStringLiteral("own"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/run.dat");
        const QByteArray file = QFile::encodeName(path);
        const QByteArray old = Pattern(3000, 'a');
        QVERIFY(!CCheckedSave::Write(path, old).Failed());
        const bool root = ::geteuid() == 0;
        constexpr uid_t User = 65534;
        if (!mount) {
            QCOMPARE(::chmod(file.constData(), 0444), 0);
            if (root) {
                QCOMPARE(::chown(QFile::encodeName(folder).constData(), User, User), 0);
                QCOMPARE(::chown(file.constData(), User, User), 0);
                // The temporary folder is the test's alone; the user passes through it.
                QCOMPARE(::chmod(QFile::encodeName(m_Folder.path()).constData(), 0711), 0);
            }
        }

        const Apart apart = RunApart([&]() -> Apart {
            if (mount) {
                // Mounts of this process's own, which go with it.
                if (::unshare(CLONE_NEWNS) != 0)
                    return {SystemError("no mounts of its own (root is needed)"), {}};
                if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                    return {SystemError("mounts not made private"), {}};
                if (::mount(file.constData(), file.constData(), nullptr, MS_BIND, nullptr) != 0
                    || ::mount(nullptr, file.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                    return {SystemError("no read-only bind mount of the file"), {}};
            } else if (root) {
                if (::setgroups(0, nullptr) != 0 || ::setgid(User) != 0 || ::setuid(User) != 0)
                    return {SystemError("the user not taken"), {}};
                if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
                    return {SystemError("the temporary folder is out of another user's reach"), {}};
            }
            return {QString(), CCheckedSave::Write(path, Pattern(200000, 'A'))};
        });
        ::chmod(QFile::encodeName(m_Folder.path()).constData(), 0700);
        if (!apart.skipped.isEmpty())
            QSKIP(qPrintable(apart.skipped));

        QCOMPARE(apart.failure.reason, reason);
        QVERIFY(apart.failure.keptOldFile);
        QCOMPARE(Read(path), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("run.dat")});
        QVERIFY(QDir(folder).removeRecursively());
    }

    void aFileThatCannotBeMadeSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the folder does not exist") << "gone/run.dat"
                                                   << "The folder does not exist";
        QTest::newRow("a file where the folder should be") << "plain/run.dat"
                                                           << "The folder does not exist";
        QTest::newRow("a folder by the file's name") << "folder"
                                                     << "A folder has that name";
    }
    void aFileThatCannotBeMadeSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QVERIFY(!CCheckedSave::Write(m_Folder.filePath(QStringLiteral("plain")), "plain").Failed());
        QVERIFY(QDir(m_Folder.path()).mkpath(QStringLiteral("folder")));
        const QStringList before = QDir(m_Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const CSaveFailure failure = CCheckedSave::Write(m_Folder.filePath(name), "x");
        QCOMPARE(failure.reason, reason);
        QVERIFY(!failure.keptOldFile);
        QCOMPARE(QDir(m_Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QFileInfo(m_Folder.filePath(QStringLiteral("folder"))).isDir());
        QDir(m_Folder.filePath(QStringLiteral("folder"))).removeRecursively();
    }

    // Only the reasons a user meets saving are translated; the others stay in
    // the system's words, which read left to right among right-to-left ones.
    void anUntranslatedReasonStandsApartFromRightToLeftWords()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QString busy = CSaveFailure::Reason(EBUSY);
        const QString full = CSaveFailure::Reason(ENOSPC);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(busy, QChar(0x2066) + qt_error_string(EBUSY) + QChar(0x2069));
        QCOMPARE(full, QStringLiteral("No space left on device"));
        QCOMPARE(CSaveFailure::Reason(EBUSY), qt_error_string(EBUSY));
    }

    // The new file takes the place of the old one with its permissions; a new
    // file has those any new file of the user has.
    void theNewFileKeepsTheOldOnesPermissions_data()
    {
        QTest::addColumn<int>("old"); // -1: no file before
        QTest::newRow("readable by the group") << 0640;
        QTest::newRow("readable by all") << 0644;
        QTest::newRow("writable by the group") << 0660;
        QTest::newRow("the owner's alone") << 0600;
        QTest::newRow("a new file") << -1;
    }
    void theNewFileKeepsTheOldOnesPermissions()
    {
        QFETCH(int, old);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (old >= 0) {
            QVERIFY(!CCheckedSave::Write(Path(), "old").Failed());
            QCOMPARE(::chmod(QFile::encodeName(Path()).constData(), mode_t(old)), 0);
        }
        QVERIFY(!CCheckedSave::Write(Path(), "new").Failed());
        struct stat info {
        };
        QCOMPARE(::stat(QFile::encodeName(Path()).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 07777), old >= 0 ? old : int(0666 & ~mask));
        QCOMPARE(Read(Path()), QByteArray("new"));
    }

    void aLinkToTheFileStaysALink()
    {
        QVERIFY(QDir(m_Folder.path()).mkpath(QStringLiteral("real")));
        const QString real = m_Folder.filePath(QStringLiteral("real/run.dat"));
        QVERIFY(!CCheckedSave::Write(real, "old").Failed());
        QVERIFY(QFile::link(QStringLiteral("real/run.dat"), Path()));

        QVERIFY(!CCheckedSave::Write(Path(), "new").Failed());
        QVERIFY(QFileInfo(Path()).isSymLink());
        QCOMPARE(Read(real), QByteArray("new"));
        QCOMPARE(QDir(m_Folder.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
            QStringList {QStringLiteral("run.dat")});
        QVERIFY(QDir(m_Folder.filePath(QStringLiteral("real"))).removeRecursively());
    }

    // A save killed midway leaves a new file beside the old one only where the
    // file system has no unnamed files; whatever name the save gives it is
    // one the start's clean-up knows as the save's own.
    void theNewFileIsNamedWithTheSavesMark()
    {
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(
            inotify_add_watch(watch, QFile::encodeName(m_Folder.path()).constData(), IN_CREATE | IN_MOVED_FROM) >= 0);
        QVERIFY(!CCheckedSave::Write(Path(), "old").Failed());
        QVERIFY(!CCheckedSave::Write(Path(), "new").Failed());
        QStringList named;
        alignas(inotify_event) char events[4096];
        ssize_t got = 0;
        while ((got = ::read(watch, events, sizeof events)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0)
                    named << QFile::decodeName(event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        ::close(watch);
        named.removeDuplicates();
        QVERIFY2(named.size() == 2, qPrintable(named.join(", "))); // one new file's name, besides the file itself
        named.removeOne(QStringLiteral("run.dat"));
        QVERIFY2(CCheckedSave::IsNewFileOf(named.first(), QStringLiteral("run.dat")), qPrintable(named.first()));
        QCOMPARE(Files(), QStringList {QStringLiteral("run.dat")});
    }

    // Where the file system has no unnamed files, a save killed midway
    // leaves its new file beside the file, as the release before did with
    // every killed save; the next save of the file removes them, but not the
    // new file of a save still under way, nor the user's copies.
    void aKilledSavesNewFileGoesWithTheNextSave()
    {
        const CSaveCalls named = WithoutUnnamedFiles();
        QVERIFY(!CCheckedSave::Write(Path(), "first", named).Failed());
        const QString copy = QStringLiteral("run.dat.231217");
        const QString earlier = QStringLiteral("run.dat.velmo-save-Qw12Er");
        QVERIFY(!CCheckedSave::Write(m_Folder.filePath(copy), "a copy").Failed());
        QVERIFY(!CCheckedSave::Write(m_Folder.filePath(earlier), Pattern(100000, 'e')).Failed());

        SaveUnderWay underWay(Path(), Pattern(2000000, 'u'));
        QVERIFY(underWay.Written());
        QStringList beside = Files();
        beside.removeOne(QStringLiteral("run.dat"));
        beside.removeOne(copy);
        beside.removeOne(earlier);
        QCOMPARE(beside.size(), 1);
        const QString itsNewFile = beside.first();
        QVERIFY2(CCheckedSave::IsNewFileOf(itsNewFile, QStringLiteral("run.dat")), qPrintable(itsNewFile));

        QVERIFY(!CCheckedSave::Write(Path(), "second", named).Failed());
        QCOMPARE(Read(Path()), QByteArray("second"));
        QCOMPARE(Files(), (QStringList {QStringLiteral("run.dat"), copy, itsNewFile}));

        underWay.Kill();
        QVERIFY(!CCheckedSave::Write(Path(), "third", named).Failed());
        QCOMPARE(Read(Path()), QByteArray("third"));
        QCOMPARE(Files(), (QStringList {QStringLiteral("run.dat"), copy}));
        QCOMPARE(Read(m_Folder.filePath(copy)), QByteArray("a copy"));
    }

    // A name as long as a plain write takes: 248 bytes, 7 short of the 255
    // a name may have, 122 Russian letters and ".pvw".
    void aNameOf248BytesSaves_data()
    {
        QTest::addColumn<bool>("unnamed");
        QTest::newRow("with unnamed files") << true;
        QTest::newRow("without unnamed files") << false;
    }
    void aNameOf248BytesSaves()
    {
        QFETCH(bool, unnamed);
        const QString name = QString(122, QChar(0x0436)) + QStringLiteral(".pvw");
        if (QFile::encodeName(name).size() != 248)
            QSKIP("File names are not written in UTF-8 here.");
        if (::pathconf(QFile::encodeName(m_Folder.path()).constData(), _PC_NAME_MAX) < 255)
            QSKIP("The temporary folder's file system takes shorter names.");
        if (unnamed && !HasUnnamedFiles(m_Folder.path()))
            QSKIP("The temporary folder's file system has no unnamed files.");
        const CSaveCalls calls = unnamed ? CSaveCalls() : WithoutUnnamedFiles();
        const QString path = m_Folder.filePath(name);
        // As a new file, and over the old one.
        for (const QByteArray& data : {QByteArray("old"), Pattern(200000, 'A')}) {
            const CSaveFailure failure = CCheckedSave::Write(path, data, calls);
            QVERIFY2(!failure.Failed(), qPrintable(failure.reason));
            QCOMPARE(Read(path), data);
            QCOMPARE(Files(), QStringList {name});
        }
    }

    void onlyTheSavesOwnNewFilesBearItsMark_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("own");
        QTest::newRow("the save's") << "PV4Settings.ini.~va1B2" << true;
        QTest::newRow("the save's, digits only") << "PV4Settings.ini.~v2312" << true;
        // As the release before named them: what its killed saves left is still found.
        QTest::newRow("the earlier save's") << "PV4Settings.ini.velmo-save-a1B2c3" << true;
        QTest::newRow("the earlier save's, digits only") << "PV4Settings.ini.velmo-save-231217" << true;
        // Of the right length, but with another mark.
        QTest::newRow("another mark") << "PV4Settings.ini.~wa1B2" << false;
        QTest::newRow("a mark without its dot") << "PV4Settings.inix~va1B2" << false;
        QTest::newRow("another earlier mark") << "PV4Settings.ini.velmo-sane-a1B2c3" << false;
        QTest::newRow("a backup") << "PV4Settings.ini.backup" << false;
        QTest::newRow("a dated copy") << "PV4Settings.ini.231217" << false;
        QTest::newRow("six letters after a dot") << "PV4Settings.ini.copy01" << false;
        QTest::newRow("the file itself") << "PV4Settings.ini" << false;
        QTest::newRow("three letters") << "PV4Settings.ini.~va1B" << false;
        QTest::newRow("five letters") << "PV4Settings.ini.~va1B2c" << false;
        QTest::newRow("not a letter") << "PV4Settings.ini.~va1_2" << false;
        QTest::newRow("another file's") << "Other.ini.~va1B2" << false;
        QTest::newRow("five earlier letters") << "PV4Settings.ini.velmo-save-a1B2c" << false;
        QTest::newRow("seven earlier letters") << "PV4Settings.ini.velmo-save-a1B2c3d" << false;
        QTest::newRow("not an earlier letter") << "PV4Settings.ini.velmo-save-a1B2_3" << false;
        QTest::newRow("another file's earlier") << "Other.ini.velmo-save-a1B2c3" << false;
    }
    void onlyTheSavesOwnNewFilesBearItsMark()
    {
        QFETCH(QString, name);
        QFETCH(bool, own);
        QCOMPARE(CCheckedSave::IsNewFileOf(name, QStringLiteral("PV4Settings.ini")), own);
    }
};

QTEST_MAIN(CheckedSaveTest)
#include "tst_checked_save.moc"
