// Saving the workspace: the header byte by byte, runs before series before
// windows in creation order, the set-up windows' bare tags, the save dialog
// (caption, filter, proposed folder and name) and the names it gives, Save and
// Save As, and saves that fail: a missing folder, a read-only folder, a full
// file system and a file-size limit leave the old file as it was, say so, keep
// the data unsaved and leave the name the workspace had, which the title shows
// and the next Save writes, once there is room, without asking.

#include "FileSizeLimit.h"
#include "ScratchFileSystem.h"
#include "StandInWindows.h"
#include "WorkspaceFixture.h"

#include "shell/MainWindow.h"

#include "ui_cnoteswindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

using namespace WorkspaceBytes;

namespace {

// The set-up windows as the set-up subsystem makes them: windows of the area
// that keep nothing but their tags in the file.
class SetupWindowWithTag : public CPradovalWindow, public IWorkspaceBlock
{
public:
    // The two set-up windows share this class and differ only in the tag given here, which
    // WorkspaceTag() hands back unchanged.
    SetupWindowWithTag(CWindowsManager& wm, WorkspaceBlockTag tag)
        : CPradovalWindow(wm, Qt::SubWindow)
        , m_Tag(tag)
    { }
    WorkspaceBlockTag WorkspaceTag() const override { return m_Tag; }
    // Writes nothing and only counts the call, so a test can tell whether the saver asked this
    // window for more than its tag. The 0 returned is the value the tests take as success.
    int saveToFile(QDataStream*) override
    {
        ++saved;
        return 0;
    }
    // Calls of saveToFile so far. It only grows, so 0 after a save means that the window was never
    // asked to write.
    int saved = 0;

private:
    WorkspaceBlockTag m_Tag;
};

// Makes both windows in its constructor and keeps plain pointers to them, public so that a test
// can show or hide each one and read its count.
class SetupWindowsWithTags : public QuietSetupWindows
{
public:
    explicit SetupWindowsWithTags(CWindowsManager& wm)
        : full(new SetupWindowWithTag(wm, FullSetupBlockTag))
        , minimal(new SetupWindowWithTag(wm, MinimalSetupBlockTag))
    {
        // The full window is added before the minimal one, and the tests expect the tags in the
        // file in that same order: 04 5d, then 04 5f. Swapping these two lines would change the
        // expected bytes.
        wm.addSubWindow(full, Qt::WindowFlags());
        wm.addSubWindow(minimal, Qt::WindowFlags());
    }
    QWidget* MinimalWindow() const override { return minimal; }
    SetupWindowWithTag* full;
    SetupWindowWithTag* minimal;
};

// The program's windows with set-up windows that have their tags.
class WindowsWithSetup : public CShellWindows
{
public:
    using CShellWindows::CShellWindows;
    // Keeps a plain pointer to the set-up windows while handing their ownership to the caller. The
    // pointer has to be taken before the return, which moves the unique_ptr out.
    std::unique_ptr<ISetupWindows> CreateSetupWindows(CSetupWindow&, CWindowsManager& wm) override
    {
        auto windows = std::make_unique<SetupWindowsWithTags>(wm);
        setup = windows.get();
        return windows;
    }
    // Null until CreateSetupWindows has run, and not an owner: it is of use only as long as the
    // object returned from there lives.
    SetupWindowsWithTags* setup = nullptr;
};

// The current local date as yyyy-MM-dd, the form in which the proposed file name begins its time
// stamp.
QString Today()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

} // namespace

// Each test slot builds its own fixture, so no workspace, remembered name or scripted answer
// passes from one test to the next. Qt Test runs a slot once for each row that the slot of the
// same name ending in _data adds.
class WorkspaceSavingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the private configuration folder is in
    // place before any fixture starts the program.
    void initTestCase() { UsePrivateConfigFolder(); }

    // Checks the header twice: as raw bytes, which pin the encoding, and read back field by field,
    // which pins the meaning. Its 162 bytes are 40 for the first tag and text, 34 for the second,
    // 10 for each of the two reserved entries, 14 each for date and time, and 40 for the comment.
    void anEmptyWorkspaceIsTheHeaderAlone()
    {
        WorkspaceFixture f;
        f.CloseGraphs();
        const QString path = f.Path("empty.pvw");
        // The clock is read on both sides of the save, so that the date and time in the header can
        // be checked against an interval instead of one exact moment.
        const QDateTime before = QDateTime::currentDateTime();
        QCOMPARE(f.saver().saveWorkspaceToFile(f.wm(), path), 0);
        const QDateTime after = QDateTime::currentDateTime();
        const QByteArray file = Read(path);
        // The header, then only the set-up windows' bare tags: the full window's,
        // then the minimal one's, made right after it.
        QCOMPARE(file.mid(162), f.SetupTags());
        // 162 bytes of header and two tags of two bytes each.
        QCOMPARE(file.size(), 166);
        QCOMPARE(file.mid(162).toHex(' '), QByteArray("04 5d 04 5f"));
        // Big-endian: the tag 0 in two bytes, then the text's length in bytes, 0x22 = 34 for 17
        // UTF-16 units, then its first two letters, 0442 and 0435.
        QCOMPARE(file.left(10).toHex(' '), QByteArray("00 00 00 00 00 22 04 42 04 35"));

        QDataStream in(file);
        qint16 tag = -1;
        QString text;
        qint32 a = -1, b = -1, c = -1;
        in >> tag >> text;
        QCOMPARE(tag, qint16(0));
        QCOMPARE(text, QString::fromUtf8("тестирование גדשג"));
        QCOMPARE(text.size(), 17);
        in >> tag >> text;
        QCOMPARE(tag, qint16(1));
        QCOMPARE(text, QStringLiteral("PRADOVAL4 FILE"));
        for (qint16 reserved : {2, 3}) {
            in >> tag >> a >> b;
            QCOMPARE(tag, reserved);
            QCOMPARE(a, 0);
            QCOMPARE(b, 0);
        }
        // Day, month, year; then hour, minute, second: the moment of saving.
        in >> tag >> a >> b >> c;
        QCOMPARE(tag, qint16(5));
        // The file holds day, month, year and QDate takes year, month, day, hence the reversed
        // arguments. Either date is accepted because midnight may fall between the two clock
        // readings.
        const QDate date(c, b, a);
        QVERIFY(date == before.date() || date == after.date());
        in >> tag >> a >> b >> c;
        QCOMPARE(tag, qint16(6));
        const QDateTime saved(date, QTime(a, b, c));
        // The header keeps whole seconds only, so the time read back can lie just before the first
        // reading: a save at 10:00:05.7 is stored as 10:00:05, earlier than a reading taken at
        // 10:00:05.6. One second of slack covers that.
        QVERIFY2(saved >= before.addSecs(-1) && saved <= after, qPrintable(saved.toString()));
        in >> tag >> text;
        QCOMPARE(tag, qint16(7));
        QCOMPARE(text, QStringLiteral("this is a comment"));
        // The stream has used up exactly the header, so no field is longer or shorter than read
        // here, and the next byte belongs to the first block.
        QCOMPARE(int(in.device()->pos()), 162);
    }

    void theSetupWindowsLeaveTheirTagsAloneWhetherShownOrNot()
    {
        CScriptedPrompts windowPrompts;
        WindowsWithSetup windows(windowPrompts);
        ShellFixture shell(&windows);
        QTemporaryDir folder;
        // Stops the test here if the shell never asked for its set-up windows; the lines below
        // would otherwise follow a null pointer.
        QVERIFY(windows.setup);
        windows.setup->full->hide();
        windows.setup->minimal->show();
        // Leaves no graph window to add a block of its own after the header. subWindowList()
        // returns a separate list, so closing windows inside the loop does not disturb the
        // iteration.
        for (QMdiSubWindow* sub : shell.wm().subWindowList())
            if (auto* block = dynamic_cast<IWorkspaceBlock*>(sub))
                if (block->WorkspaceTag() == GraphBlockTag)
                    sub->close();
        // No event loop runs here, so a window closed with a deferred delete would still exist,
        // and could still be saved, unless those events are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString path = folder.filePath("setup.pvw");
        QCOMPARE(shell.saver.saveWorkspaceToFile(shell.wm(), path), 0);
        const QByteArray file = Read(path);
        QCOMPARE(file.size(), 166);
        QCOMPARE(file.mid(162).toHex(' '), QByteArray("04 5d 04 5f"));
        // Neither count can go below zero, so a sum of 0 means that neither window was asked to
        // write a body.
        QCOMPARE(windows.setup->full->saved + windows.setup->minimal->saved, 0);
    }

    // One run with one series and one with two make the expected tags 10 10 12 12 12: both runs
    // come first, then all three series, not each run followed by its own.
    void runsComeBeforeSeriesAndWindowsFollowInCreationOrder()
    {
        WorkspaceFixture f;
        f.CloseGraphs();
        const int first = f.AddRun({{"Voltage", "V"}});
        const int second = f.AddRun({{"Current", "A"}, {"Force", "N"}});
        QVERIFY(first != second);
        // Notes windows made one after another; the older one is not active.
        CPradovalWindow* older = f.wm().ShowNotesWindow();
        older->setWindowTitle("older");
        CPradovalWindow* newer = f.wm().ShowNotesWindow();
        newer->setWindowTitle("newer");
        // Makes the older window the active one, so that an order by activation would differ from
        // the order of creation and show up in the comparison below.
        f.wm().setActiveSubWindow(older);

        const QString path = f.Path("order.pvw");
        QCOMPARE(f.saver().saveWorkspaceToFile(f.wm(), path), 0);
        const QByteArray file = Read(path);

        QDataStream in(file);
        in.skipRawData(162);
        QStringList tags;
        qint16 tag = 0;
        // Each block is read by its own loader, which has to stop exactly at the block's end: a
        // byte too many or too few would garble the next tag.
        for (int i = 0; i < 2; ++i) {
            in >> tag;
            tags << QString::number(tag);
            CDataFolder run;
            QCOMPARE(run.LoadFromFile(&in, 0, QString()), 0);
        }
        for (int i = 0; i < 3; ++i) {
            in >> tag;
            tags << QString::number(tag);
            CDataBranch series;
            QCOMPARE(series.LoadFromFile(&in, 0), 0);
        }
        QCOMPARE(tags.join(' '), QStringLiteral("10 10 12 12 12"));
        // The history window leaves no trace: the notes blocks follow, oldest first.
        QByteArray blocks = f.SetupTags();
        // Append makes the stream write after the set-up tags already in the array. The expected
        // bytes then grow by a tag and a body for each notes window, as saveToFile writes the body
        // without the tag.
        QDataStream out(&blocks, QIODevice::Append);
        for (CPradovalWindow* window : {older, newer}) {
            out << qint16(NotesBlockTag);
            window->saveToFile(&out);
        }
        QCOMPARE(file.mid(int(in.device()->pos())), blocks);
    }

    // An empty file name in the scripted answers stands for a cancelled dialog, for which OnSave
    // returns -1. The proposed name is taken from the dialog's recorded start path.
    void theSaveDialogProposesADatedNameInTheWorkspaceFolder()
    {
        WorkspaceFixture f;
        f.ask().fileNames << QString();
        const QDateTime before = QDateTime::currentDateTime();
        QCOMPARE(f.wm().OnSave(), -1);
        QCOMPARE(f.ask().fileCaptions, QStringList {"Save File"});
        QCOMPARE(f.ask().fileFilters, QStringList {"pvw Files (*.pvw)"});
        const QString folder = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).first()
            + "/Pradoval";
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(WorkspaceFile::DocumentsFolder(), folder);
        const QString proposed = f.ask().fileStarts.first();
        QCOMPARE(QFileInfo(proposed).path(), folder);
        QVERIFY2(QFileInfo(proposed).fileName().startsWith("pradoval data " + Today() + " "), qPrintable(proposed));
        QVERIFY(proposed.endsWith(".pvw"));
        // The 19 characters after "data " are the time stamp, 10 for the date, a space and 8 for
        // the time. Parsing them and passing the result to ProposedName must give the same path
        // again, so the stamp loses nothing on the way.
        QCOMPARE(proposed, CWorkspaceSaver::ProposedName(folder, QDateTime::fromString(
                                                                     proposed.mid(proposed.lastIndexOf("data ") + 5, 19),
                                                                     "yyyy-MM-dd hh.mm.ss")));
        QVERIFY(QDateTime::fromString(proposed.mid(proposed.lastIndexOf("data ") + 5, 19), "yyyy-MM-dd hh.mm.ss")
            >= before.addSecs(-1));
        // Cancelled: nothing written, nothing said, nothing remembered.
        QVERIFY(f.ask().messages.isEmpty());
        QVERIFY(f.saver().FileName().isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    }

    // The rows fix the rule for the suffix: ".pvw" is added unless the answer itself ends in it,
    // in small letters or capitals. "pvw" elsewhere in the name or in the folder's name does not
    // count, and another suffix stays, so "lab.bak" becomes "lab.bak.pvw".
    void saveAsNamesTheFileAfterTheAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no suffix") << "run1" << "run1.pvw";
        QTest::newRow("the suffix in capitals") << "data.PVW" << "data.PVW";
        QTest::newRow("the suffix already") << "lab.pvw" << "lab.pvw";
        QTest::newRow("pvw inside the name") << "mypvwdata" << "mypvwdata.pvw";
        QTest::newRow("pvw in the folder's name") << "work.pvw.d/run2" << "work.pvw.d/run2.pvw";
        QTest::newRow("another suffix") << "lab.bak" << "lab.bak.pvw";
    }
    void saveAsNamesTheFileAfterTheAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(QString, saved);
        WorkspaceFixture f;
        // The row with a folder in its answer needs that folder to exist, since a save into a
        // missing one fails.
        QVERIFY(QDir(f.folder.path()).mkpath("work.pvw.d"));
        f.AddRun({{"Voltage", "V"}});
        // Marks the data as unsaved first, so that hasDataToSave() being false at the end is the
        // work of the save.
        f.hub().SignalHasNewDataToSave();
        f.ask().fileNames << f.Path(answer);
        f.wm().OnSaveAs();

        QVERIFY2(QFileInfo(f.Path(saved)).isFile(), qPrintable(QDir(f.folder.path()).entryList().join(',')));
        QCOMPARE(f.saver().FileName(), f.Path(saved));
        QCOMPARE(f.loader().FileName(), f.Path(saved));
        // baseName() stops at the first dot, so for "lab.bak.pvw" the title is "Velmo-lab".
        QCOMPARE(f.shell.window->windowTitle(), "Velmo-" + QFileInfo(saved).baseName());
        QVERIFY(!f.wm().hasDataToSave());
        QVERIFY(f.ask().messages.isEmpty());
    }

    void saveWritesBackWithoutAskingAndSaveAsAlwaysAsks()
    {
        WorkspaceFixture f;
        f.AddRun({{"Voltage", "V"}});
        // Two answers are queued for three saves: the first Save takes one, the second must take
        // none, and Save As takes the other.
        f.ask().fileNames << f.Path("first.pvw") << f.Path("second");
        QCOMPARE(f.wm().OnSave(), 0);
        QCOMPARE(f.ask().fileCaptions.size(), 1);
        f.AddRun({{"Force", "N"}});
        QCOMPARE(f.wm().OnSave(), 0);
        QCOMPARE(f.ask().fileCaptions.size(), 1);
        QVERIFY(Read(f.Path("first.pvw")).contains(Of(QStringLiteral("Force"))));

        f.wm().OnSaveAs();
        QCOMPARE(f.ask().fileCaptions.size(), 2);
        QCOMPARE(f.saver().FileName(), f.Path("second.pvw"));
        QCOMPARE(f.shell.window->windowTitle(), QStringLiteral("Velmo-second"));
        // A name handed in is written as it is, suffix or not.
        QCOMPARE(f.saver().saveWorkspaceToFile(f.wm(), f.Path("plain")), 0);
        QVERIFY(QFileInfo(f.Path("plain")).isFile());
        // A cancelled Save As keeps the remembered name.
        f.ask().fileNames << QString();
        f.wm().OnSaveAs();
        // The name handed straight to the saver just above became the remembered one, and the
        // cancelled dialog did not replace it.
        QCOMPARE(f.saver().FileName(), f.Path("plain"));
    }

    // Save pressed right after an edit saves it: the command does not wait
    // for the periodic update of the actions to offer it.
    void saveRightAfterAnEditSavesIt()
    {
        WorkspaceFixture f;
        f.AddRun({{"Voltage", "V"}});
        auto* notes = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        f.ask().fileNames << f.Path("lab.pvw");
        QCOMPARE(f.wm().OnSave(), 0);
        // Brings the actions up to date by hand, so that both start out disabled and the typing
        // below has something to change.
        f.shell.window->updateActions();
        const QList<MultiAction*> saves = f.shell.Actions(KeySave);
        QCOMPARE(saves.size(), 2); // the File menu's and the tool bar's
        for (MultiAction* save : saves)
            QVERIFY(!save->isEnabled());

        // Typed, then saved before any event could run.
        QTest::keyClicks(notes->Form().textEdit, QStringLiteral("g = 9.81"));
        // No event loop has run since the keys were sent, so the actions must have been enabled
        // while the typing itself was handled.
        for (MultiAction* save : saves)
            QVERIFY(save->isEnabled());
        saves.first()->trigger();
        QVERIFY(!f.wm().hasDataToSave());
        // mid(4) leaves out the length that a QDataStream writes before a string, so the typed
        // text is also found inside a longer stored one.
        QVERIFY(Read(f.Path("lab.pvw")).contains(Of(QStringLiteral("g = 9.81")).mid(4)));
        QCOMPARE(f.ask().fileCaptions.size(), 1);
    }

    // Each way a save can fail, onto a file saved before.
    void aFailedSaveKeepsTheOldFileAndSaysSo_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the folder does not exist") << "missing folder";
        QTest::newRow("a read-only folder") << "read-only";
        QTest::newRow("a full file system") << "full";
        QTest::newRow("a file-size limit") << "size limit";
    }
    void aFailedSaveKeepsTheOldFileAndSaysSo()
    {
        QFETCH(QString, how);
        WorkspaceFixture f;
        ScratchFileSystem scratch(256 * 1024);
        QTemporaryDir plain;
        const bool onScratch = how == "read-only" || how == "full";
        // A full disk can only be had on the scratch file system. A read-only folder can also be
        // made with permissions, but root is not held back by those, so that row is skipped only
        // when root has no scratch system.
        if (onScratch && !scratch.Mounted() && (how == "full" || geteuid() == 0))
            QSKIP("This test needs a small file system of its own (tmpfs), and the right to mount one.");
        const QString folder = onScratch && scratch.Mounted() ? scratch.Path() : plain.path();
        const QString path = how == "missing folder" ? folder + "/gone/lab.pvw" : folder + "/lab.pvw";
        if (how == "missing folder")
            QVERIFY(QDir(folder).mkdir("gone"));

        // The old file: one small run.
        f.AddRun({{"Voltage", "V"}});
        f.ask().fileNames << path;
        QCOMPARE(f.wm().OnSave(), 0);
        const QByteArray old = Read(path);
        QVERIFY(!old.isEmpty());

        // Much more data since, and then the save cannot be made.
        f.AddFilledRun(3, 100000);
        f.hub().SignalHasNewDataToSave();
        if (how == "missing folder")
            QVERIFY(QDir(folder + "/gone").removeRecursively());
        // Without a scratch file system to make read-only, taking the write permission from the
        // folder does the same for an ordinary user.
        if (how == "read-only" && !scratch.MakeReadOnly())
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        int result = 0;
        if (how == "size limit") {
            // The limit lives only in this block, because the later Save in the same process must
            // be able to write a file many times its size.
            FileSizeLimit limit(64 * 1024);
            QVERIFY(limit.IsSet());
            result = f.wm().OnSave();
        } else {
            result = f.wm().OnSave();
        }
        // Gives the folder its write permission back before any check can end the test, so that
        // the next Save can write there and the temporary folder can be removed.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // -2 is a save that failed, unlike the -1 of a cancelled dialog.
        QCOMPARE(result, -2);
        if (how == "missing folder") {
            QVERIFY(!QFileInfo::exists(path));
        } else {
            // The listing includes hidden files, so a temporary file left behind under a dotted
            // name would be noticed too.
            QCOMPARE(Read(path), old);
            // Nothing half-written is left beside it.
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {"lab.pvw"});
        }
        QCOMPARE(f.ask().messages.size(), 1);
        const QString text = f.ask().messages.first().text;
        QVERIFY2(text.startsWith("Save failed\n\n"), qPrintable(text));
        // The file, and why in the system's words.
        const QString why = how == "missing folder" ? "The folder does not exist."
            : how == "read-only"                    ? (scratch.Mounted() ? "Read-only file system" : "Permission denied")
            : how == "full"                         ? "No space left on device"
                                                    : "File too large";
        QVERIFY2(text.startsWith("Save failed\n\n" + path + " could not be written: " + why), qPrintable(text));
        // The closing sentence is expected only where an old file survived; in the missing-folder
        // row it went with its folder.
        QCOMPARE(text.endsWith("The file that was there is as it was."), how != "missing folder");
        QCOMPARE(f.ask().messages.first().icon, QMessageBox::Warning);
        QVERIFY(f.wm().hasDataToSave());
        QCOMPARE(f.shell.window->windowTitle(), QStringLiteral("Velmo-lab"));
        QCOMPARE(f.saver().FileName(), path);

        // With room again, the next Save writes the same file, without asking.
        if (how == "missing folder")
            QVERIFY(QDir(folder).mkdir("gone"));
        // This has to serve both scratch rows: the full system needs space, and the read-only one
        // must take writes again, or the Save below would fail.
        if (onScratch && scratch.Mounted())
            QVERIFY(scratch.MakeRoom(64 * 1024 * 1024));
        QCOMPARE(f.wm().OnSave(), 0);
        // Both counts cover the whole test: one dialog from the very first Save and one message
        // from the failed one, so this Save added neither.
        QCOMPARE(f.ask().fileCaptions.size(), 1);
        QCOMPARE(f.ask().messages.size(), 1);
        const QByteArray written = Read(path);
        // 100,000 samples as doubles of 8 bytes are 800,000 bytes, so a larger file must hold the
        // filled run and cannot be the small old one.
        QVERIFY2(written.size() > 100000 * 8, qPrintable(QString::number(written.size())));
        QVERIFY(!f.wm().hasDataToSave());
        QCOMPARE(f.shell.window->windowTitle(), QStringLiteral("Velmo-lab"));
        QCOMPARE(f.saver().FileName(), path);
    }

    // A Save As that fails leaves the name the workspace had: the title and
    // the next Save go on naming the file saved before, or, for a workspace
    // never saved, the next Save asks again.
    void aFailedSaveAsKeepsTheNameTheWorkspaceHad_data()
    {
        QTest::addColumn<bool>("savedBefore");
        QTest::newRow("saved before") << true;
        QTest::newRow("never saved") << false;
    }
    // Fails a Save As into a folder that was never made, then presses Save to see which name the
    // workspace still goes by.
    void aFailedSaveAsKeepsTheNameTheWorkspaceHad()
    {
        QFETCH(bool, savedBefore);
        WorkspaceFixture f;
        f.AddRun({{"Voltage", "V"}});
        if (savedBefore) {
            f.ask().fileNames << f.Path("lab.pvw");
            QCOMPARE(f.wm().OnSave(), 0);
        }
        const QString title = savedBefore ? QStringLiteral("Velmo-lab") : QStringLiteral("Velmo");
        const QString name = savedBefore ? f.Path("lab.pvw") : QString();
        QCOMPARE(f.shell.window->windowTitle(), title);
        f.AddRun({{"Force", "N"}});
        f.hub().SignalHasNewDataToSave();

        f.ask().fileNames << f.Path("gone/other.pvw");
        f.wm().OnSaveAs();
        QCOMPARE(f.ask().texts().size(), 1);
        QVERIFY2(f.ask().texts().first().contains(f.Path("gone/other.pvw") + " could not be written"),
            qPrintable(f.ask().texts().first()));
        QCOMPARE(f.saver().FileName(), name);
        QCOMPARE(f.shell.window->windowTitle(), title);
        QVERIFY(f.wm().hasDataToSave());

        const int dialogs = f.ask().fileCaptions.size();
        // The answer is queued in both rows but is to be used only in the one never saved. There
        // the dialogs go from 1 to 2; in the other they stay at 2, one from Save and one from Save
        // As.
        f.ask().fileNames << f.Path("asked.pvw");
        QCOMPARE(f.wm().OnSave(), 0);
        QCOMPARE(f.ask().fileCaptions.size(), savedBefore ? dialogs : dialogs + 1);
        const QString written = savedBefore ? f.Path("lab.pvw") : f.Path("asked.pvw");
        QVERIFY(Read(written).contains(Of(QStringLiteral("Force"))));
        QCOMPARE(f.saver().FileName(), written);
        QCOMPARE(f.shell.window->windowTitle(), "Velmo-" + QFileInfo(written).baseName());
        // The failed Save As must not have created the missing folder on its way.
        QVERIFY(!QFileInfo::exists(f.Path("gone")));
    }

    void aFailedSaveInTheQuestionStopsNewAndOpen_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("new") << false;
        QTest::newRow("open") << true;
    }
    // Answers Yes to the question about unsaved changes and lets the save that follows fail. The
    // second file name is there to be left over: a repeated save or an open dialog would take it
    // and show in the captions.
    void aFailedSaveInTheQuestionStopsNewAndOpen()
    {
        QFETCH(bool, open);
        WorkspaceFixture f;
        const int run = f.AddRun({{"Voltage", "V"}});
        f.hub().SignalHasNewDataToSave();
        f.ask().buttons << QMessageBox::Yes;
        f.ask().fileNames << f.Path("gone/lab.pvw") << f.Path("other.pvw");
        if (open)
            f.wm().OnOpen();
        else
            f.wm().OnNew();
        // One question, one report, and neither a second save nor the open dialog.
        QCOMPARE(f.ask().texts().size(), 2);
        QCOMPARE(f.ask().texts().first(), QStringLiteral("Do you want to save your changes?"));
        QVERIFY(f.ask().texts().last().startsWith("Save failed"));
        QCOMPARE(f.ask().fileCaptions, QStringList {"Save File"});
        // The run is still in the store, so neither New nor Open cleared the workspace after the
        // failed save.
        QVERIFY(f.store().GetDataFolder(run));
        QVERIFY(f.wm().hasDataToSave());
    }
};

// Supplies main() with an application object and runs the slots. The class with Q_OBJECT is
// defined in this source file and not in a header, so the moc output has to be included after it.
QTEST_MAIN(WorkspaceSavingTest)
#include "tst_workspace_saving.moc"
