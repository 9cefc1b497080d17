// Opening workspace files: a workspace read back and written again byte for
// byte; files that are no workspace or cannot be read leave the open
// workspace as it was and say why; damaged files open as far as they can be
// read and say so; hostile counts and lengths fail fast without large
// allocations; a header record met twice (a file of zeros) ends the reading
// at once; a file opens at most the window cap; video-analysis blocks are
// passed over; older files are recognised by their suffix alone; the key
// counter after a load; the save question before Open, New and files opened
// from outside; and the progress of long saves and opens.

#include "AllocationProbe.h"
#include "ScriptedPrompts.h"
#include "StandInWindows.h"
#include "WorkspaceFixture.h"

#include "core/RateCodes.h"
#include "shell/MainWindow.h"
#include "shell/workspace/FileProgress.h"

#include "ui_cnoteswindow.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTest>
#include <QThread>

using namespace WorkspaceBytes;

namespace {

// A window of the area that the file keeps, counting how often it is saved.
class CountingWindow : public CPradovalWindow, public IWorkspaceBlock
{
public:
    CountingWindow(CWindowsManager& wm, int& saves)
        : CPradovalWindow(wm)
        , m_Saves(saves)
    { }
    WorkspaceBlockTag WorkspaceTag() const override { return NotesBlockTag; }
    int saveToFile(QDataStream* stream) override
    {
        ++m_Saves;
        CPradovalWindow::saveToFile(stream);
        *stream << qint16(NotesBlockTag + 1);
        return 0;
    }

private:
    int& m_Saves;
};

// A notes block with the given items after its geometry record.
QByteArray NotesBlock(const QByteArray& items = QByteArray())
{
    return Of(qint16(NotesBlockTag), qint16(1113), qint16(1100), QStringLiteral("Notes"), qint16(1101), qint32(400),
               qint16(1102), qint32(20), qint16(1103), qint32(300), qint16(1104), qint32(200), qint16(1114))
        + items + Of(qint16(NotesBlockTag + 1));
}

// A text value whose count claims far more than the file holds.
QByteArray ClaimedText(quint32 bytes)
{
    return Of(bytes) + QByteArray(64, 'a');
}

// A file in memory that counts the bytes read from it.
class CountingBuffer : public QBuffer
{
public:
    explicit CountingBuffer(const QByteArray& content)
        : m_Content(content)
    {
        setBuffer(&m_Content);
    }
    qint64 taken = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 read = QBuffer::readData(data, maxSize);
        taken += qMax<qint64>(read, 0);
        return read;
    }

private:
    QByteArray m_Content;
};

QString Captions(const QList<cnoteswindow*>& notes)
{
    QStringList texts;
    for (cnoteswindow* window : notes)
        texts << window->Form().textEdit->toPlainText();
    return texts.join('|');
}

} // namespace

class WorkspaceOpeningTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void aWorkspaceReadBackIsWrittenAgainByteForByte()
    {
        WorkspaceFixture f;
        const int first = f.AddFilledRun(2, 5000, 1.0);
        f.AddFilledRun(3, 2000, 2.0);
        const int firstSeries = f.store().GetDataFolder(first)->BranchKeys().GetAt(0);
        f.AddSeries(firstSeries, "Derivative of Series 0", "mV/s", SpecialSensorFunction);
        f.history().Restore(true);
        // Inside the main window and right of the set-up column, where a
        // window read back is put, at a size the window can have.
        f.shell.window->resize(1024, 768);
        QTRY_VERIFY(f.wm().width() > 1000);
        CPradovalWindow* notes = f.wm().ShowNotesWindow();
        notes->move(400, 320);
        notes->resize(notes->minimumSizeHint().expandedTo(QSize(320, 200)) / 20 * 20);
        static_cast<cnoteswindow*>(notes)->SetText("Pendulum, 40 cm string.");
        for (QMdiSubWindow* sub : f.wm().subWindowList())
            if (auto* block = dynamic_cast<IWorkspaceBlock*>(sub))
                if (block->WorkspaceTag() == GraphBlockTag)
                    sub->setGeometry(CWindowsManager::ColumnWidth, 0, 500, 300);
        const QString path = f.Path("lab.pvw");
        f.ask().fileNames << path;
        f.wm().OnSaveAs();
        const QByteArray saved = Read(path);
        const QString held = f.StoreText();
        const int nextKey = f.store().NextKey();

        // Another workspace, then the file again through Open.
        f.wm().OnNew();
        QVERIFY(f.store().GetNumDataFolders() == 0);
        f.ask().fileNames << path;
        f.wm().OnOpen();
        QVERIFY2(f.ask().messages.isEmpty(), qPrintable(f.ask().texts().join('\n')));
        QCOMPARE(f.StoreText(), held);
        QCOMPARE(Captions(f.NotesWindows()), QStringLiteral("Pendulum, 40 cm string."));
        QCOMPARE(f.ChildKeys(-1).size(), 2); // the history lists both runs
        QCOMPARE(f.shell.window->windowTitle(), QStringLiteral("Velmo-lab"));
        QCOMPARE(f.saver().FileName(), path);
        QVERIFY(!f.wm().hasDataToSave());
        QCOMPARE(f.store().NextKey(), nextKey);

        // Save writes back to it, without a dialog, the same bytes.
        QCOMPARE(f.wm().OnSave(), 0);
        QCOMPARE(f.ask().fileCaptions, (QStringList {"Save File", "Load File"}));
        const QString difference = FirstDifference(WithoutDateAndTime(Read(path)), WithoutDateAndTime(saved));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void aFileThatIsNoWorkspaceLeavesTheOpenOneAsItWas_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file at all
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("said");
        const QByteArray header = Header();
        QByteArray otherCase = header;
        otherCase.replace(Of(QStringLiteral("PRADOVAL4 FILE")), Of(QStringLiteral("Pradoval4 File")));
        QTest::newRow("a text file") << QByteArray("Readings of Tuesday\n1.2 3.4\n") << "notes.pvw" << -3
                                     << "is not a Velmo workspace file";
        QTest::newRow("an empty file") << QByteArray("") << "empty.pvw" << -3 << "is not a Velmo workspace file";
        QTest::newRow("a picture") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << "photo.pvw" << -3
                                   << "is not a Velmo workspace file";
        QTest::newRow("the format name in other letters")
            << otherCase + Run(0, "Run 1") << "case.pvw" << -3 << "is not a Velmo workspace file";
        QTest::newRow("cut inside the format name")
            << header.left(60) << "cut.pvw" << -3 << "is not a Velmo workspace file";
        // A valid header over bytes of anything else: refused before the open
        // workspace goes, so that no later Save writes an empty one over it.
        QByteArray noise;
        quint32 state = 12345;
        for (int i = 0; i < 4096; ++i) {
            state = state * 1103515245u + 12345u;
            noise.append(char(state >> 24));
        }
        QTest::newRow("the header, then noise")
            << header + noise << "noise.pvw" << -3 << "is not a Velmo workspace file";
        QTest::newRow("the header, then text") << header + QByteArray("Readings of Tuesday\n1.2 3.4\n") << "text.pvw"
                                               << -3 << "is not a Velmo workspace file";
        QTest::newRow("the header, then noise after a run's tag")
            << header + Of(qint16(10)) + noise << "tagged.pvw" << -3 << "is not a Velmo workspace file";
        QTest::newRow("the header, then noise after the set-up's tags")
            << header + Of(qint16(1117), qint16(1119)) + noise << "setup.pvw" << -3 << "is not a Velmo workspace file";
        // Zeros read as empty test texts; a header record comes once.
        QTest::newRow("the header, then zeros")
            << header + QByteArray(60000, '\0') << "zeros.pvw" << -3 << "is not a Velmo workspace file";
        QTest::newRow("the header, then zeros cut inside a record")
            << header + QByteArray(60001, '\0') << "zeros.pvw" << -3 << "is not a Velmo workspace file";
        QTest::newRow("a header record twice") << header + Of(qint16(3), qint32(0), qint32(0)) + Run(0, "Run 1")
                                               << "twice.pvw" << -3 << "is not a Velmo workspace file";
        QTest::newRow("cut inside the date") << header.left(100) << "cut.pvw" << -3 << "is not a Velmo workspace file";
        QTest::newRow("a file that is not there") << QByteArray() << "missing.pvw" << -2 << "could not be opened";
        QTest::newRow("a folder") << QByteArray() << "folder.pvw" << -2 << "could not be opened";
    }
    void aFileThatIsNoWorkspaceLeavesTheOpenOneAsItWas()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(int, result);
        QFETCH(QString, said);
        WorkspaceFixture f;
        // The open workspace: saved to a file, with unsaved notes since.
        f.AddFilledRun(2, 100);
        f.ask().fileNames << f.Path("kept.pvw");
        QCOMPARE(f.wm().OnSave(), 0);
        static_cast<cnoteswindow*>(f.wm().ShowNotesWindow())->SetText("unsaved");
        QVERIFY(f.wm().hasDataToSave());
        const QString held = f.StoreText();
        const int windows = f.wm().subWindowList().size();

        const QString path = f.Path(name);
        if (!content.isNull())
            QVERIFY(Write(path, content));
        if (name == "folder.pvw")
            QVERIFY(QDir(f.folder.path()).mkdir(name));
        f.ask().buttons << QMessageBox::No;
        f.ask().fileNames << path;
        f.wm().OnOpen();

        QCOMPARE(f.ask().texts().size(), 2);
        const QString text = f.ask().texts().last();
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)) && text.contains(said), qPrintable(text));
        QCOMPARE(f.StoreText(), held);
        QCOMPARE(f.wm().subWindowList().size(), windows);
        QCOMPARE(Captions(f.NotesWindows()), QStringLiteral("unsaved"));
        QVERIFY(f.wm().hasDataToSave());
        QCOMPARE(f.shell.window->windowTitle(), QStringLiteral("Velmo-kept"));
        QCOMPARE(f.saver().FileName(), f.Path("kept.pvw"));

        // The same through a file named from outside.
        f.ask().buttons << QMessageBox::No;
        QCOMPARE(f.wm().openFile(path), result);
        QCOMPARE(f.StoreText(), held);
        QCOMPARE(Captions(f.NotesWindows()), QStringLiteral("unsaved"));
    }

    void noToTheQuestionThenACancelledDialogLosesNothing()
    {
        WorkspaceFixture f;
        f.AddFilledRun(1, 100);
        f.history().Restore(true);
        f.hub().SignalHasNewDataToSave();
        const QString held = f.StoreText();
        f.ask().buttons << QMessageBox::No;
        f.ask().fileNames << QString();
        f.wm().OnOpen();
        QCOMPARE(f.ask().texts(), QStringList {"Do you want to save your changes?"});
        QCOMPARE(f.ask().fileCaptions, QStringList {"Load File"});
        QCOMPARE(f.ask().fileFilters, QStringList {"Velmo files  (*.pvw);;Velmo files  (*.vmo)"});
        QCOMPARE(f.ask().fileStarts.first(), WorkspaceFile::DocumentsFolder());
        QCOMPARE(f.StoreText(), held);
        QCOMPARE(f.ChildKeys(-1).size(), 1);
        QVERIFY(f.wm().hasDataToSave());
    }

    // Damage after the first complete records: what came before opens, the
    // user is told, and Save asks for a name instead of writing over the file.
    void aDamagedFileOpensAsFarAsItCanBeRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("notes");
        QTest::addColumn<QString>("said");
        const QByteArray start = Header() + Run(0, "Run 1", {1}) + Run(2, "Run 2", {3});
        const QByteArray third = Run(4, "Run 3");
        const QByteArray series = Series(1, 0, 50);
        QByteArray noBlockStart = Series(3, 2, 2);
        noBlockStart.replace(Of(qint16(806), qint16(1000)), Of(qint16(806), qint16(999)));
        // The cut run keeps what was read of it.
        QTest::newRow("cut inside a run record")
            << start + third.left(third.size() / 2) << 3 << 0 << 0 << "A run could not be read completely.";
        QTest::newRow("cut inside a series' samples")
            << start + series + Series(3, 2, 50).left(200) << 2 << 1 << 0 << "A series could not be read completely.";
        QTest::newRow("a sample block without its start")
            << start + series + noBlockStart + NotesBlock() << 2 << 1 << 0 << "A series could not be read completely.";
        QTest::newRow("a series whose key is taken")
            << start + series + Series(1, 2) + NotesBlock() << 2 << 1 << 1 << "A series whose keys clash";
        QTest::newRow("cut inside a window block") << start + series + NotesBlock() + NotesBlock().left(30) << 2 << 1
                                                   << 2 << "A window could not be read completely.";
        QTest::newRow("cut inside a tag")
            << start + series + QByteArray(1, '\x04') << 2 << 1 << 0 << "The file ends inside a record.";
    }
    void aDamagedFileOpensAsFarAsItCanBeRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, runs);
        QFETCH(int, series);
        QFETCH(int, notes);
        QFETCH(QString, said);
        WorkspaceFixture f;
        const QString path = f.Path("damaged.pvw");
        QVERIFY(Write(path, content));
        f.ask().fileNames << path;
        f.wm().OnOpen();

        QCOMPARE(f.store().GetNumDataFolders(), runs);
        QVERIFY(f.store().GetDataFolder(0) && f.store().GetDataFolder(2));
        QCOMPARE(f.store().GetNumDataBranches(), series);
        QCOMPARE(f.NotesWindows().size(), notes);
        QCOMPARE(f.ChildKeys(-1).size(), runs);
        QCOMPARE(f.ask().texts().size(), 1);
        const QString text = f.ask().texts().first();
        QVERIFY2(
            text.contains("is damaged. What could be read has been opened") && text.contains(said), qPrintable(text));
        QCOMPARE(f.loader().Damage().size(), 1);
        QCOMPARE(f.shell.window->windowTitle(), QStringLiteral("Velmo-damaged"));
        QVERIFY(f.saver().FileName().isEmpty());
        QVERIFY(!f.wm().hasDataToSave());
    }

    // Each window costs memory and time to make: a file asking for thousands
    // opens no more than a workspace ever shows, its runs and series all the same.
    void aFileOpensAtMostTheWindowCap_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<bool>("written"); // a block as the program writes it, else a bare one
        QTest::newRow("bare notes blocks") << int(NotesBlockTag) << 3000 << false;
        QTest::newRow("graph blocks as saved") << int(GraphBlockTag) << 20002 << true;
        QTest::newRow("bare video-analysis blocks") << int(VideoAnalysisBlockTag) << 3000 << false;
    }
    void aFileOpensAtMostTheWindowCap()
    {
        QFETCH(int, tag);
        QFETCH(int, blocks);
        QFETCH(bool, written);
        WorkspaceFixture f;
        QByteArray block = Of(qint16(tag), qint16(tag + 1));
        if (written) {
            // The graph window the shell opens at start, as Save writes it.
            f.ask().fileNames << f.Path("one.pvw");
            f.wm().OnSaveAs();
            const QByteArray one = Read(f.Path("one.pvw"));
            block = one.mid(one.indexOf(Of(qint16(tag), qint16(CPradovalWindow::TagGeometryStart))));
            QVERIFY(block.endsWith(Of(qint16(tag + 1))));
        }
        QByteArray content = Header() + Run(0, "Run 1");
        for (int i = 0; i < blocks; ++i)
            content += block;
        const QString path = f.Path("windows.pvw");
        QVERIFY(Write(path, content));
        QCOMPARE(f.wm().openFile(path), int(CWorkspaceLoader::Damaged));
        int windows = 0;
        for (QMdiSubWindow* sub : f.wm().subWindowList())
            if (auto* window = dynamic_cast<IWorkspaceBlock*>(sub))
                windows += window->WorkspaceTag() == tag ? 1 : 0;
        QCOMPARE(windows, CWorkspaceLoader::MaxWindowsPerFile);
        QCOMPARE(f.store().GetNumDataFolders(), 1);
        QVERIFY2(f.ask().texts().join('\n').contains("more than 64 windows; only the first 64 were opened"),
            qPrintable(f.ask().texts().join('\n')));
    }

    // A geometry record holding a record of another kind leaves the reader out
    // of step: the window is told as damaged and nothing after it is read,
    // whichever window's block it opens. Read on, the rest (here geometry
    // records that would each retitle and move the window) would cost what
    // each tag it hit costs, to wherever an end tag happened to stand.
    void aBrokenGeometryRecordEndsTheReadingAndIsTold_data()
    {
        QTest::addColumn<int>("tag");
        QTest::newRow("graph") << int(GraphBlockTag);
        QTest::newRow("table") << int(TableBlockTag);
        QTest::newRow("notes") << int(NotesBlockTag);
        QTest::newRow("video analysis") << int(VideoAnalysisBlockTag);
    }
    void aBrokenGeometryRecordEndsTheReadingAndIsTold()
    {
        QFETCH(int, tag);
        WorkspaceFixture f;
        const QByteArray before = Header() + Run(0, "Run 1")
            + Of(qint16(tag), qint16(1113), qint16(1101), qint32(20), qint16(1777), qint32(1113), qint16(1114));
        QByteArray rest;
        for (int i = 0; i < 20000; ++i)
            rest += Of(qint16(1113), qint16(1100), QStringLiteral("T%1").arg(i), qint16(1102), qint32(i), qint16(1114));
        rest += Of(qint16(tag + 1)) + NotesBlock();
        CountingBuffer device(before + rest);
        QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        f.loader().SetWorkspace(f.wm());
        QCOMPARE(f.loader().ReadWorkspace(device, f.Path("video-analysis-block.pvw")), int(CWorkspaceLoader::Damaged));
        QCOMPARE(f.loader().Damage(), QStringList {"A window could not be read completely."});
        QCOMPARE(f.ask().texts().size(), 1);
        QVERIFY2(device.taken <= before.size(), qPrintable(QString::number(device.taken - before.size())));
        QCOMPARE(f.store().GetNumDataFolders(), 1);
        QCOMPARE(f.NotesWindows().size(), tag == NotesBlockTag ? 1 : 0);
    }

    // Bytes that read as the same header record over and over (zeros read as
    // empty test texts) end the reading at the second, however long the file:
    // the work is in proportion to what the file holds before them.
    void repeatedHeaderRecordsEndTheReadingAtOnce_data()
    {
        QTest::addColumn<QByteArray>("before"); // what comes before the zeros
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("runs");
        QTest::newRow("the header") << Header() << -3 << 2;
        QTest::newRow("nothing") << QByteArray() << -3 << 2;
        QTest::newRow("the header and a run") << Header() + Run(0, "Run 1") << -4 << 1;
        QTest::newRow("a run without a header") << Run(0, "Run 1") + Of(qint16(0), QString("a text")) << -4 << 1;
    }
    void repeatedHeaderRecordsEndTheReadingAtOnce()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, result);
        QFETCH(int, runs);
        WorkspaceFixture f;
        f.AddFilledRun(1, 10);
        f.AddFilledRun(1, 10);
        const QString held = f.StoreText();
        const QByteArray content = before + QByteArray(10 << 20, '\0');
        CountingBuffer device(content);
        QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        f.loader().SetWorkspace(f.wm());
        QCOMPARE(f.loader().ReadWorkspace(device, f.Path("zeros.pvw")), result);
        QVERIFY2(device.taken < before.size() + 1024, qPrintable(QString::number(device.taken)));
        QCOMPARE(f.store().GetNumDataFolders(), runs);
        if (result == CWorkspaceLoader::NotWorkspace)
            QCOMPARE(f.StoreText(), held);
        else
            QCOMPARE(f.loader().Damage(), QStringList {"The file holds records of another format."});
    }

    // A count or length far beyond the file: the load stops at the end of the
    // file without taking room for what was claimed.
    void hostileCountsFailFastWithoutLargeAllocations_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        const QByteArray header = Header();
        QTest::newRow("a sample block claiming 2^31 values")
            << header + Of(qint16(12), qint16(800), QStringLiteral("V"), qint16(806), qint16(1000))
                + Of(qint32(0x7FFFFFFF), qint16(1001), 1.0, 2.0)
            << -4;
        QTest::newRow("a run's name claiming 2 GB")
            << header + Of(qint16(10), qint16(700)) + ClaimedText(0x80000000u) << -4;
        QTest::newRow("a series' unit claiming 4 GB")
            << header + Of(qint16(12), qint16(804)) + ClaimedText(0xFFFFFFFEu) << -4;
        QTest::newRow("a window title claiming 2 GB")
            << header + Of(qint16(NotesBlockTag), qint16(1113), qint16(1100)) + ClaimedText(0x80000000u) << -4;
        QTest::newRow("a notes text claiming 2 GB")
            << header + Of(qint16(NotesBlockTag), qint16(1300)) + ClaimedText(0x80000000u) << -4;
        QTest::newRow("the test text claiming 2 GB") << Of(qint16(0)) + ClaimedText(0x80000000u) << -3;
        QTest::newRow("a peak list claiming 2^31 values")
            << header + Of(qint16(12), qint16(823), qint16(1000), qint32(0x7FFFFFFF), qint16(1001), qint32(1)) << -4;
    }
    void hostileCountsFailFastWithoutLargeAllocations()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        WorkspaceFixture f;
        const QString path = f.Path("hostile.pvw");
        QVERIFY(Write(path, content));
        // Windows made for the blocks are made once beforehand, so the probe
        // sees what reading the file takes, not a first window's set-up.
        f.wm().ShowNotesWindow();
        QElapsedTimer clock;
        clock.start();
        std::size_t largest = 0;
        int loaded = 0;
        {
            AllocationProbe probe;
            loaded = f.wm().openFile(path);
            largest = probe.Largest();
        }
        QCOMPARE(loaded, result);
        // The claims run to gigabytes; the file is a few hundred bytes.
        QVERIFY2(largest < 1024 * 1024, qPrintable(QString::number(largest)));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    void theProbeSeesLargeAllocations()
    {
        AllocationProbe probe;
        QByteArray large(8 * 1024 * 1024, 'x');
        QVERIFY(probe.Largest() >= std::size_t(large.size()));
    }

    void theKeyCounterContinuesAfterTheHighestKeyRead()
    {
        WorkspaceFixture f;
        const QString path = f.Path("keys.pvw");
        QVERIFY(Write(path, Header() + Run(5, "Run 1", {41}) + Run(2, "Run 2", {3}) + Series(41, 5) + Series(3, 2)));
        QCOMPARE(f.wm().openFile(path), 0);
        QCOMPARE(f.store().CreateDataFolder()->Key(), 42);
    }

    void aVideoAnalysisBlockIsPassedOver_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("notes");
        const QByteArray block = Of(qint16(VideoAnalysisBlockTag), qint16(1113), qint16(1100), QStringLiteral("Video"),
                                     qint16(1101), qint32(0), qint16(1102), qint32(0), qint16(1103), qint32(640))
            + Of(qint16(1104), qint32(480), qint16(1114), qint16(1701), QStringLiteral("lab.avi"))
            + Of(qint16(1706), qint16(-12), qint16(40), qint16(1707), 12.5, qint16(1702), qint16(1703), qint16(2))
            + Of(qint16(1704), qint16(1112), qint16(1112), qint16(1704), qint16(3), qint16(4), qint16(1705))
            + Of(qint16(1708), qint32(0), qint16(1112));
        QTest::newRow("a whole block") << block << 0 << 1;
        QTest::newRow("a block cut short") << block.left(block.size() - 20) << -4 << 0;
    }
    void aVideoAnalysisBlockIsPassedOver()
    {
        QFETCH(QByteArray, block);
        QFETCH(int, result);
        QFETCH(int, notes);
        WorkspaceFixture f;
        const QString path = f.Path("video.pvw");
        QVERIFY(Write(path, Header() + Run(0, "Run 1") + block + NotesBlock()));
        QCOMPARE(f.wm().openFile(path), result);
        QCOMPARE(f.store().GetNumDataFolders(), 1);
        QCOMPARE(f.NotesWindows().size(), notes);
        QCOMPARE(f.ask().texts().size(), result == 0 ? 0 : 1);
    }

    // A file that starts with its records, without a header, a header record
    // of an unknown kind with one byte, the set-up windows' and the history's
    // tags.
    void whatTheFileMayHoldBesidesItsRecords()
    {
        WorkspaceFixture f;
        const QString path = f.Path("loose.pvw");
        QVERIFY(Write(path,
            Run(0, "Run 1", {1}) + Series(1, 0) + Of(qint16(4), quint8(7))
                + Of(qint16(1117), qint16(1119), qint16(1115)) + NotesBlock()));
        QCOMPARE(f.wm().openFile(path), 0);
        QCOMPARE(f.store().GetNumDataBranches(), 1);
        QCOMPARE(f.NotesWindows().size(), 1);
        QVERIFY(f.ask().messages.isEmpty());

        // The same records right after a header, the set-up tags, or a record
        // of an unknown kind; and a header that ends the file.
        const QByteArray records = Run(0, "Run 1", {1}) + Series(1, 0) + NotesBlock();
        const QList<QByteArray> files {Header() + Of(qint16(4), quint8(7)) + records,
            Header() + Of(qint16(1117), qint16(1119)) + records, Header() + Of(qint16(1117), qint16(1119)), Header()};
        for (const QByteArray& file : files) {
            QVERIFY(Write(path, file));
            QCOMPARE(f.wm().openFile(path), 0);
            QCOMPARE(f.store().GetNumDataBranches(), file.size() > Header().size() + 4 ? 1 : 0);
            QVERIFY2(f.ask().messages.isEmpty(), qPrintable(f.ask().texts().join('\n')));
        }
    }

    // The file keeps no rate code: each series takes its interval's, and the
    // series of a run sampled by hand (one with manual X values) count samples.
    void seriesTakeTheRateOfTheirInterval()
    {
        WorkspaceFixture f;
        const QString path = f.Path("rates.pvw");
        QVERIFY(Write(path,
            Header() + Run(0, "Run 1", {1, 2}) + Run(3, "Run 2", {4, 5}) + Series(1, 0, 3, 88, 0.01)
                + Series(2, 0, 3, 88, 0.001) + Series(4, 3, 3, 88, 1.0) + Series(5, 3, 3, SpecialSensorManualX, 1.0)));
        QCOMPARE(f.wm().openFile(path), 0);
        const QList<int> expected {
            int(UiRate100PerSecond), int(UiRate1000PerSecond), int(UiRateManual), int(UiRateManual)};
        QList<int> codes;
        for (int key : {1, 2, 4, 5})
            codes << f.store().GetDataBranch(key)->RateCode();
        QCOMPARE(codes, expected);
    }

    void olderFilesGoToTheImportByTheirSuffixAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("imported");
        QTest::newRow("the older suffix") << "experiment.vmo" << true;
        QTest::newRow("the older suffix in capitals") << "EXPERIMENT.VMO" << true;
        QTest::newRow(".vmo in a folder's name") << "old.vmo.d/lab.pvw" << false;
        QTest::newRow(".vmo inside the name") << "lab.vmo.pvw" << false;
    }
    void olderFilesGoToTheImportByTheirSuffixAlone()
    {
        QFETCH(QString, name);
        QFETCH(bool, imported);
        WorkspaceFixture f;
        f.AddFilledRun(1, 10);
        const QString held = f.StoreText();
        QVERIFY(QDir(f.folder.path()).mkpath("old.vmo.d"));
        const QString path = f.Path(name);
        QVERIFY(Write(path, Header() + Run(0, "Run 1") + Run(1, "Run 2")));
        f.ask().fileNames << path;
        f.wm().OnOpen();
        if (imported) {
            QCOMPARE(f.StoreText(), held);
            QCOMPARE(f.ask().texts().size(), 1);
            // A workspace file is no older data file: the import refuses it.
            QVERIFY2(f.ask().texts().first().contains("was not imported"), qPrintable(f.ask().texts().first()));
        } else {
            QVERIFY(f.ask().messages.isEmpty());
            QCOMPARE(f.store().GetNumDataFolders(), 2);
        }
    }

    void theImportedFileIsRememberedUnderItsWorkspaceName_data()
    {
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("workspace");
        QTest::newRow("plain") << "experiment.vmo"
                               << "experiment.pvw";
        QTest::newRow("capitals") << "/labs/EXP.VMO"
                                  << "/labs/EXP.pvw";
        QTest::newRow("vmo earlier in the path") << "/vmo.d/vmo.vmo"
                                                 << "/vmo.d/vmo.pvw";
    }
    void theImportedFileIsRememberedUnderItsWorkspaceName()
    {
        QFETCH(QString, older);
        QFETCH(QString, workspace);
        QVERIFY(WorkspaceFile::IsOlderDataFile(older));
        QCOMPARE(WorkspaceFile::WorkspaceNameOf(older), workspace);
    }

    void aFileFromOutsideAsksAboutUnsavedDataFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("no") << int(QMessageBox::No) << true;
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    }
    void aFileFromOutsideAsksAboutUnsavedDataFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        WorkspaceFixture f;
        const QString path = f.Path("lab.pvw");
        QVERIFY(Write(path, Header() + Run(0, "Run 1") + Run(1, "Run 2")));
        f.AddFilledRun(1, 10);
        f.hub().SignalHasNewDataToSave();
        f.ask().buttons << QMessageBox::StandardButton(answer);
        f.ask().fileNames << f.Path("before.pvw");
        f.wm().openFile(path);
        QCOMPARE(f.ask().texts(), QStringList {"Do you want to save your changes?"});
        QCOMPARE(QFileInfo::exists(f.Path("before.pvw")), answer == QMessageBox::Yes);
        QCOMPARE(f.store().GetNumDataFolders(), opened ? 2 : 1);
        if (!opened)
            return;
        QCOMPARE(f.shell.window->windowTitle(), QStringLiteral("Velmo-lab.pvw"));
        QVERIFY(!f.wm().hasDataToSave());
        // A file named from outside is not written back without asking.
        f.ask().fileNames.clear();
        f.ask().fileNames << QString();
        QCOMPARE(f.wm().OnSave(), -1);
        QCOMPARE(f.ask().fileCaptions.size(), answer == QMessageBox::Yes ? 2 : 1);
    }

    void aFileFromOutsideWaitsForTheRunToEnd()
    {
        WorkspaceFixture f;
        const QString path = f.Path("lab.pvw");
        QVERIFY(Write(path, Header() + Run(0, "Run 1")));
        f.AddFilledRun(1, 10);
        f.wm().userStartedRun();
        QCOMPARE(f.wm().openFile(path), -1);
        f.wm().loggerFinishedRunning();
        QCOMPARE(f.store().GetNumDataFolders(), 1);
        QCOMPARE(f.store().GetDataFolderByIndex(0)->GetNumberBranches(), 1);
        QVERIFY2(f.ask().texts().join(' ').contains("once the run has ended"), qPrintable(f.ask().texts().join(' ')));
    }

    void newEmptiesTheWorkspaceAndYesSavesOnce_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("new") << false;
        QTest::newRow("open") << true;
    }
    void newEmptiesTheWorkspaceAndYesSavesOnce()
    {
        QFETCH(bool, open);
        WorkspaceFixture f;
        const QString other = f.Path("other.pvw");
        QVERIFY(Write(other, Header() + Run(0, "Run 1")));
        f.AddFilledRun(1, 10);
        int saves = 0;
        auto* counting = new CountingWindow(f.wm(), saves);
        f.wm().addSubWindow(counting);
        f.wm().ShowNotesWindow();
        f.hub().SignalHasNewDataToSave();
        f.ask().buttons << QMessageBox::Yes;
        f.ask().fileNames << f.Path("before.pvw") << other;
        QPointer<CountingWindow> watched(counting);
        if (open)
            f.wm().OnOpen();
        else
            f.wm().OnNew();
        QCOMPARE(saves, 1);
        QVERIFY(QFileInfo::exists(f.Path("before.pvw")));
        // Saved once; then the window went with the workspace.
        QVERIFY(!watched);
        QVERIFY(Read(f.Path("before.pvw")).contains(Of(qint16(NotesBlockTag), qint16(1113))));
        const QStringList dialogs = open ? QStringList {"Save File", "Load File"} : QStringList {"Save File"};
        QCOMPARE(f.ask().fileCaptions, dialogs);
        QVERIFY(!f.wm().hasDataToSave());
        QVERIFY(f.NotesWindows().isEmpty());
        QCOMPARE(f.store().GetNumDataFolders(), open ? 1 : 0);
        QCOMPARE(f.shell.window->windowTitle(), open ? QStringLiteral("Velmo-other") : QStringLiteral("Velmo"));
        QCOMPARE(f.saver().FileName(), open ? other : QString());
    }

    void newWithoutSavingStillEmptiesAndClearsTheFlag()
    {
        WorkspaceFixture f;
        f.AddFilledRun(1, 10);
        f.hub().SignalHasNewDataToSave();
        f.ask().buttons << QMessageBox::No;
        f.wm().OnNew();
        QCOMPARE(f.store().GetNumDataFolders(), 0);
        QVERIFY(f.ChildKeys(-1).isEmpty());
        // Nothing left to ask about at the exit.
        QVERIFY(!f.wm().hasDataToSave());
        QCOMPARE(f.shell.window->windowTitle(), QStringLiteral("Velmo"));
    }

    // What a file replaces: every window but the history and set-up windows,
    // every run and series; CleanWorkspace then opens an empty graph.
    void clearingKeepsOnlyTheHistoryAndSetupWindows()
    {
        StandInWindows standIns;
        ShellFixture f(&standIns);
        QVERIFY(standIns.setup);
        f.wm().ShowGraphWindow();
        f.wm().ShowTableWindow();
        f.wm().ShowNotesWindow();
        f.wm().ShowMetersWindow();
        f.logic()->DataManager().CreateDataFolder();
        f.wm().clearWorkSpace();
        QWidget* history = f.wm().HistoryWindow();
        QWidget* minimal = standIns.setup->minimal;
        QCOMPARE(f.wm().subWindowList(QMdiArea::CreationOrder),
            (QList<QMdiSubWindow*> {static_cast<QMdiSubWindow*>(history), static_cast<QMdiSubWindow*>(minimal)}));
        QCOMPARE(f.logic()->DataManager().GetNumDataFolders(), 0);
        QCOMPARE(f.logic()->DataManager().NextKey(), 0);
        QVERIFY(!f.wm().CurrentGraphWindow());
        QVERIFY(!f.wm().NotesWindow());

        f.wm().CleanWorkspace();
        QCOMPARE(f.wm().subWindowList().size(), 3);
        QVERIFY(dynamic_cast<StandInGraph*>(f.wm().CurrentGraphWindow()));
        QVERIFY(standIns.history->isEmpty());
    }

    void aLongSaveOrOpenShowsItsProgressAndHandlesEvents()
    {
        QWidget parent;
        parent.show();
        // Unseen for a shorter while than the program's own (which the
        // program's delays pin), so that the test waits less.
        const int showAfterMs = 150;
        CFileProgress progress(&parent, "Opening lab.pvw ...", 100, showAfterMs);
        progress.Update(10);
        QVERIFY(!progress.Dialog()); // quick work shows nothing
        QThread::msleep(showAfterMs + 50);
        bool handled = false;
        QTimer::singleShot(0, [&handled] { handled = true; });
        progress.Update(50);
        QVERIFY(progress.Dialog());
        QVERIFY(progress.Dialog()->isVisible());
        QCOMPARE(progress.Dialog()->labelText(), QStringLiteral("Opening lab.pvw ..."));
        progress.Update(60);
        QVERIFY(handled);
        QCOMPARE(progress.Dialog()->value(), 600);
        // An estimate that falls short leaves the bar short of its end.
        progress.Update(1000);
        QCOMPARE(progress.Dialog()->value(), 999);
    }

    // A message that a save, an open or an import asks while its progress
    // shows (a damaged file, a full disk) finds the progress out of sight;
    // work that goes on after the answer shows its progress again.
    void aMessageDuringASaveOrOpenIsNotCoveredByItsProgress()
    {
        CScriptedPrompts prompts;
        QWidget parent;
        parent.show();
        CFileProgress progress(&parent, "Opening lab.pvw ...", 100, 0);
        progress.Update(99);
        QVERIFY(progress.Dialog());
        QVERIFY(progress.Dialog()->isVisible());
        prompts.Message(&parent, QMessageBox::Warning, "Velmo", "lab.pvw is damaged.");
        prompts.Question(&parent, "Velmo", "Go on?");
        QCOMPARE(prompts.texts(), QStringList({"lab.pvw is damaged.", "Go on?"}));
        QCOMPARE(prompts.overProgress, QStringList());
        QVERIFY(progress.Dialog()->isVisible());
    }

    void theProgressDeviceReportsEveryStep()
    {
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::ReadWrite));
        QList<qint64> reports;
        CProgressDevice device(buffer, [&reports](qint64 done) { reports << done; });
        QVERIFY(device.Open());
        const qint64 step = CProgressDevice::Step;
        const QByteArray chunk(int(step / 4), 'v');
        for (int i = 0; i < 9; ++i)
            QCOMPARE(device.write(chunk), qint64(chunk.size()));
        const QList<qint64> expected {step, 2 * step};
        QCOMPARE(reports, expected);
        QVERIFY(device.seek(0));
        QCOMPARE(device.size(), 9 * step / 4);
        QCOMPARE(device.read(5 * step / 4).size(), 5 * step / 4);
        QCOMPARE(reports.size(), 3);
        QCOMPARE(device.bytesAvailable(), step);
    }
};

QTEST_MAIN(WorkspaceOpeningTest)
#include "tst_workspace_opening.moc"
