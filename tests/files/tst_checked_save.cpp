// The checked save every file is written with: a write the disk does not take
// (a file-size limit fails it as a full disk does) leaves the old file as it
// was, or no file, and nothing beside it, and says why in the system's words;
// small writes, which the file's own buffer would hold until the commit, as
// well as large ones, which the file writes at once and may cut short.

#include "files/CheckedSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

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
        for (const QString& name : Files())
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

        struct rlimit before = {};
        getrlimit(RLIMIT_FSIZE, &before);
        struct rlimit limit = before;
        limit.rlim_cur = 4096;
        void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        bool committed = true;
        CSaveFailure failure;
        {
            CCheckedSave save(Path());
            if (save.Open()) {
                const int piece = size / pieces;
                for (int at = 0; at < size; at += piece)
                    save.Device().write(data.constData() + at, piece);
                committed = save.Commit();
            }
            failure = save.Failure();
        }
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);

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

    void aFileThatCannotBeMadeSaysWhy()
    {
        const QString missing = m_Folder.filePath(QStringLiteral("gone/run.dat"));
        const CSaveFailure failure = CCheckedSave::Write(missing, "x");
        QCOMPARE(failure.reason, QStringLiteral("The folder does not exist"));
        QVERIFY(!failure.keptOldFile);
        QVERIFY(!QFile::exists(missing));
    }
};

QTEST_MAIN(CheckedSaveTest)
#include "tst_checked_save.moc"
