// The checked save every file is written with: a write the disk does not take
// (a file-size limit fails it as a full disk does) leaves the old file as it
// was, or no file, and nothing beside it, and says why; small writes, which a
// buffer holds until the commit, as well as large ones, which go to the file
// at once and may be cut short. The new file keeps the old one's permissions
// and a link to the file stays a link; the only name the save gives a file
// beside the old one bears its mark, which no other name does.

#include "FileSizeLimit.h"
#include "files/CheckedSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/inotify.h>
#include <sys/stat.h>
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
        // 10 KB in small writes stays in a buffer until the commit; 200 KB in
        // one write goes to the file at once and is cut at the limit.
        QTest::newRow("small, over a file") << 10000 << 100 << true;
        QTest::newRow("small, a new file") << 10000 << 100 << false;
        QTest::newRow("large in one write, over a file") << 200000 << 1 << true;
        QTest::newRow("large in one write, a new file") << 200000 << 1 << false;
        QTest::newRow("large in small writes, over a file") << 200000 << 2000 << true;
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

    void onlyTheSavesOwnNewFilesBearItsMark_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("own");
        QTest::newRow("the save's") << "PV4Settings.ini.velmo-save-a1B2c3" << true;
        QTest::newRow("the save's, digits only") << "PV4Settings.ini.velmo-save-231217" << true;
        QTest::newRow("a backup") << "PV4Settings.ini.backup" << false;
        QTest::newRow("a dated copy") << "PV4Settings.ini.231217" << false;
        QTest::newRow("six letters after a dot") << "PV4Settings.ini.copy01" << false;
        QTest::newRow("the file itself") << "PV4Settings.ini" << false;
        QTest::newRow("five letters") << "PV4Settings.ini.velmo-save-a1B2c" << false;
        QTest::newRow("seven letters") << "PV4Settings.ini.velmo-save-a1B2c3d" << false;
        QTest::newRow("not a letter") << "PV4Settings.ini.velmo-save-a1B2_3" << false;
        QTest::newRow("another file's") << "Other.ini.velmo-save-a1B2c3" << false;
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
