// The program's start as main makes it: the application object, the
// single-instance check, the translations (installed before the main window
// is built), the command-line file opened a second after the window shows, the
// desktop's file-open requests, and the run until the window is closed.

#include "PrivateConfig.h"
#include "QmFile.h"
#include "ScriptedPrompts.h"
#include "StaleLock.h"
#include "StallingSettingsFile.h"
#include "loggers/LogicManager.h"
#include "loggers/QuickTimings.h"
#include "shell/CustomRunButton.h"
#include "shell/MainWindow.h"
#include "shell/PradovalApp.h"
#include "shell/ProgramStart.h"
#include "shell/VelmoVersion.h"
#include "shell/WindowsManager.h"
#include "windowbase/MultiLanguage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <initializer_list>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a copy of the program started in another process, whose user's runtime
// folder is runtimeFolder, finds when it claims its default lock; -1 when the
// process could not be run.
int ClaimInAnotherProcess(const QString& runtimeFolder)
{
    const pid_t child = fork();
    if (child == 0) {
        qputenv("XDG_RUNTIME_DIR", runtimeFolder.toLocal8Bit());
        QLockFile lock(CProgramStartOptions::DefaultInstanceLock());
        // Ends without letting a lock go, as a copy that crashed would.
        _exit(int(CProgramStart::ClaimInstance(lock)));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Environment variables set (or, with a null value, unset) for as long as it
// lives, then put back.
class Environment
{
public:
    Environment(std::initializer_list<std::pair<const char*, QByteArray>> values)
    {
        for (const auto& [name, value] : values) {
            m_before.append({name, qgetenv(name)});
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : m_before) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private:
    QList<std::pair<const char*, QByteArray>> m_before;
};

// Every message printed while the default lock is chosen.
QStringList g_printed;
void KeepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_printed << text;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The language choice as the language menu stores it.
void ChooseLanguage(int index)
{
    CScriptedPrompts quiet;
    MultiLanguage language(quiet);
    language.LoadSelectedLanguage();
    language.SelectLanguage(index);
}

// The program's delays with the loggers' pace shortened: a start here finds
// no logger, and its end need not wait out the logger layer's goodbye pause.
CProgramTimings QuickLoggers()
{
    CProgramTimings timings;
    timings.sondrel = QuickTimings();
    timings.cordax = QuickCordaxTimings();
    return timings;
}

// ... with the command line's file opened sooner than the program's second,
// so that a test waits it out no longer than it must.
CProgramTimings QuickOpen()
{
    CProgramTimings timings = QuickLoggers();
    timings.openArgumentMs = 200;
    return timings;
}

} // namespace

class ProgramStartTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UsePrivateConfigFolder();
        qunsetenv("VELMO_SERIAL_PORTS");
    }
    void cleanup()
    {
        ChooseLanguage(MultiLanguage::EnglishIndex);
        QCoreApplication::setOrganizationName(QString());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void theWindowIsShownTitledAndTheProgramNamesItsVersion()
    {
        CScriptedPrompts prompts;
        CProgramStart start(
            *qobject_cast<CPradovalApp*>(qApp), prompts, {TestLock("title"), {}, {"velmo"}, QuickLoggers()});
        QVERIFY(start.Start());
        QCOMPARE(start.InstanceState(), CProgramStart::Instance::Alone);
        MainWindow* window = start.Window();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Velmo"));
        // The About box and the application report one version.
        QCOMPARE(QCoreApplication::applicationVersion(), VelmoVersionText());
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Quorvane"));
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    // What the first picture does not need waits for its first use: OpenCV's
    // video input (some 240 libraries behind it) loads with the first video.
    void theProgramStartsWithoutTheVideoInput()
    {
        CScriptedPrompts prompts;
        CProgramStart start(
            *qobject_cast<CPradovalApp*>(qApp), prompts, {TestLock("lean"), {}, {"velmo"}, QuickLoggers()});
        QVERIFY(start.Start());
        QVERIFY(QTest::qWaitForWindowExposed(start.Window()));
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.contains("libopencv_videoio"));
        QVERIFY(!mapped.contains("velmo_videoio"));
    }

    // The window's title, its message boxes' title and its tool bars' titles are
    // made when it is built: the translations must be in place by then.
    void theTranslationsAreInstalledBeforeTheWindowIsBuilt()
    {
        QTemporaryDir folder;
        QVERIFY(WriteQmFile(folder.filePath("pradoval_de.qm"),
            {{"MainWindow", "Velmo", "Velmo (de)"}, {"MainWindow", "Basic Tools", "Grundwerkzeuge"}}));
        // The program's English fills in what the chosen language lacks.
        QVERIFY(WriteQmFile(folder.filePath("pradoval_en.qm"),
            {{"MainWindow", "Velmo", "Velmo (en)"}, {"MainWindow", "Analysis", "Analysis (en)"}}));
        ChooseLanguage(2); // Deutsch

        CScriptedPrompts prompts;
        CProgramStart start(*qobject_cast<CPradovalApp*>(qApp), prompts,
            {TestLock("translations"), folder.path(), {"velmo"}, QuickLoggers()});
        QVERIFY(start.Start());
        MainWindow* window = start.Window();
        QCOMPARE(window->TitleText(), QStringLiteral("Velmo (de)"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Velmo (de)"));
        QTabWidget* tabs = window->Tabs();
        QCOMPARE(qobject_cast<QToolBar*>(tabs->widget(0))->windowTitle(), QStringLiteral("Grundwerkzeuge"));
        QCOMPARE(qobject_cast<QToolBar*>(tabs->widget(2))->windowTitle(), QStringLiteral("Analysis (en)"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Grundwerkzeuge"));

        // And the questions carry the translated title.
        window->WindowsManager().Hub().SignalHasNewDataToSave();
        prompts.buttons << QMessageBox::Cancel;
        QVERIFY(!window->close());
        QCOMPARE(prompts.titles(), QStringList {"Velmo (de)"});
    }

    void aSavedRightToLeftLanguageLaysTheWindowOutRightToLeft()
    {
        ChooseLanguage(MultiLanguage::HebrewIndex);
        CScriptedPrompts prompts;
        CProgramStart start(
            *qobject_cast<CPradovalApp*>(qApp), prompts, {TestLock("rtl"), {}, {"velmo"}, QuickLoggers()});
        QVERIFY(start.Start());
        MainWindow* window = start.Window();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QVERIFY(window->isRightToLeft());
        // The run button stands at the right end of the top bar.
        QTRY_VERIFY(window->RunButton()->x() > window->Tabs()->x());
    }

    void onlyTheLastArgumentIsOpenedASecondAfterTheWindowShows()
    {
        // Names in a folder of the test's own; the files need not exist.
        QTemporaryDir folder;
        const QString last = folder.filePath(QStringLiteral("last run.pvw"));
        CScriptedPrompts prompts;
        const CProgramTimings timings = QuickOpen();
        CProgramStart start(*qobject_cast<CPradovalApp*>(qApp), prompts,
            {TestLock("arguments"), {}, {"velmo", folder.filePath(QStringLiteral("first.pvw")), "-x", last}, timings});
        QVERIFY(start.Start());
        QElapsedTimer shown;
        shown.start();
        CWindowsManager& wm = start.Window()->WindowsManager();
        QVERIFY(wm.Files().FileToOpen().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(wm.Files().FileToOpen(), last, 5000);
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(shown.elapsed() >= timings.openArgumentMs * 95 / 100, qPrintable(QString::number(shown.elapsed())));
    }

    void withoutArgumentsNothingIsOpened()
    {
        CScriptedPrompts prompts;
        const CProgramTimings timings = QuickOpen();
        CProgramStart start(
            *qobject_cast<CPradovalApp*>(qApp), prompts, {TestLock("noarguments"), {}, {"velmo"}, timings});
        QVERIFY(start.Start());
        // Past the time the file would have been opened (nothing to wait for:
        // nothing may happen).
        QTest::qWait(timings.openArgumentMs + 500);
        QVERIFY(start.Window()->WindowsManager().Files().FileToOpen().isEmpty());
    }

    void aFileOpenRequestReachesTheWindowManager()
    {
        QTemporaryDir folder;
        // Before the window manager exists the request is dropped, but handled.
        QFileOpenEvent early(folder.filePath(QStringLiteral("early.pvw")));
        QVERIFY(QCoreApplication::sendEvent(qApp, &early));

        CScriptedPrompts prompts;
        CProgramStart start(
            *qobject_cast<CPradovalApp*>(qApp), prompts, {TestLock("fileopen"), {}, {"velmo"}, QuickLoggers()});
        QVERIFY(start.Start());
        const QString requested = folder.filePath(QStringLiteral("requested.pvw"));
        QFileOpenEvent request(requested);
        QVERIFY(QCoreApplication::sendEvent(qApp, &request));
        QCOMPARE(start.Window()->WindowsManager().Files().FileToOpen(), requested);
    }

    void aSecondCopyIsToldAndDoesNotStart()
    {
        CScriptedPrompts prompts;
        auto* app = qobject_cast<CPradovalApp*>(qApp);
        CProgramStart first(*app, prompts, {TestLock("second"), {}, {"velmo"}, QuickLoggers()});
        QVERIFY(first.Start());
        CScriptedPrompts secondPrompts;
        CProgramStart second(*app, secondPrompts, {TestLock("second"), {}, {"velmo"}, QuickLoggers()});
        QVERIFY(!second.Start());
        QCOMPARE(second.InstanceState(), CProgramStart::Instance::AnotherRunning);
        QVERIFY(!second.Window());
        QCOMPARE(secondPrompts.texts(), QStringList {"Velmo is already running."});
    }

    // One copy per user: the lock lives in the user's runtime folder, which no
    // other user shares. Two users of one computer (two runtime folders) each
    // start one; a second copy of one user's is told.
    void oneCopyPerUserWhateverOtherUsersRun()
    {
        const QTemporaryDir first;
        const QTemporaryDir second;
        const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", first.path().toLocal8Bit());
        const QString path = CProgramStartOptions::DefaultInstanceLock();
        QLockFile mine(path);
        const CProgramStart::Instance claimed = CProgramStart::ClaimInstance(mine);
        if (before.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", before);
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(first.path()).absoluteFilePath());
        QCOMPARE(claimed, CProgramStart::Instance::Alone);

        QCOMPARE(ClaimInAnotherProcess(second.path()), int(CProgramStart::Instance::Alone));
        QCOMPARE(ClaimInAnotherProcess(first.path()), int(CProgramStart::Instance::AnotherRunning));
        // Each user's lock goes with the user's copy.
        mine.unlock();
        QCOMPARE(ClaimInAnotherProcess(first.path()), int(CProgramStart::Instance::Alone));
    }

    // Without a runtime folder named (after su, in some kiosk sessions) the
    // lock is in the folder of the user's session the system keeps, else in
    // the user's cache folder, made when missing; never in a folder another
    // user may write in, and nothing is printed.
    void withoutARuntimeFolderTheLockIsInAFolderOfTheUsersOwn_data()
    {
        QTest::addColumn<QString>("cache"); // the cache folder, in a temporary folder
        QTest::addColumn<bool>("lock");
        QTest::newRow("the user's own") << "own" << true;
        QTest::newRow("missing, in a folder of the user's own") << "missing" << true;
        QTest::newRow("others may write in it") << "shared" << false;
        QTest::newRow("missing, in a folder others may write in") << "missing in shared" << false;
    }
    void withoutARuntimeFolderTheLockIsInAFolderOfTheUsersOwn()
    {
        QFETCH(QString, cache);
        QFETCH(bool, lock);
        const QTemporaryDir top;
        QString folder = top.path();
        if (cache == "missing in shared")
            QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777)));
        if (cache.startsWith("missing"))
            folder += QStringLiteral("/cache");
        if (cache == "shared")
            QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777)));

        QString path;
        {
            const Environment environment {{"XDG_RUNTIME_DIR", QByteArray()}, {"XDG_CACHE_HOME", folder.toLocal8Bit()}};
            g_printed.clear();
            const QtMessageHandler before = qInstallMessageHandler(KeepMessage);
            path = CProgramStartOptions::DefaultInstanceLock();
            qInstallMessageHandler(before);
        }
        QCOMPARE(g_printed, QStringList());
        const QFileInfo session(QStringLiteral("/run/user/%1").arg(geteuid()));
        if (session.isDir() && session.ownerId() == geteuid()
            && !(session.permissions() & (QFile::WriteGroup | QFile::WriteOther))) {
            QCOMPARE(path, session.filePath() + QStringLiteral("/velmo.lock"));
            return;
        }
        if (!lock) {
            QCOMPARE(path, QString());
            QCOMPARE(QFileInfo::exists(folder), cache == "shared");
            return;
        }
        // A home folder may serve several computers: the lock names this one.
        QCOMPARE(path, folder + QStringLiteral("/velmo-%1.lock").arg(QSysInfo::machineHostName()));
        const QFileInfo made(folder);
        QVERIFY(made.isDir());
        QVERIFY(!(made.permissions() & (QFile::WriteGroup | QFile::WriteOther)));
        QLockFile mine(path);
        QCOMPARE(CProgramStart::ClaimInstance(mine), CProgramStart::Instance::Alone);
    }

    void aCopyThatCrashedDoesNotKeepTheNextFromStarting()
    {
        const QTemporaryDir runtime;
        // A copy of the program that holds the lock and ends without letting it go.
        QCOMPARE(ClaimInAnotherProcess(runtime.path()), int(CProgramStart::Instance::Alone));
        const QString path = runtime.filePath(QStringLiteral("velmo.lock"));
        QVERIFY(QFile::exists(path));
        QLockFile lock(path);
        QCOMPARE(CProgramStart::ClaimInstance(lock), CProgramStart::Instance::Alone);
    }

    void aLockThatCannotBeUsedIsReportedAndTheProgramStarts()
    {
        CScriptedPrompts prompts;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("single-instance check could not be made")));
        const QTemporaryDir folder;
        CProgramStart start(*qobject_cast<CPradovalApp*>(qApp), prompts,
            {folder.filePath(QStringLiteral("no such folder/velmo.lock")), {}, {"velmo"}, QuickLoggers()});
        QVERIFY(start.Start());
        QCOMPARE(start.InstanceState(), CProgramStart::Instance::Unchecked);
        QVERIFY(start.Window()->isVisible());
    }

    // Writes of the settings files killed midway left their locks and new
    // files beside them: the next start clears them, and the files stay whole.
    // Copies the user keeps beside them stay, whatever they are named.
    void theStartClearsWhatKilledWritesLeftAndKeepsTheUsersCopies()
    {
        ChooseLanguage(3);
        const QString language = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
            + QStringLiteral("/PradovalLangSettings.ini");
        const QString settings = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)
            + QStringLiteral("/PV4Settings.ini");
        {
            QFile file(settings);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\nLastPort=/dev/ttyACM2\n");
        }
        const QByteArray languageText = Read(language);
        QVERIFY(languageText.contains("Selected=3"));
        const QStringList copies {
            settings + ".backup", settings + ".231217", language + ".copy01", language + ".a1B2c3"};
        for (const QString& file : {language, settings}) {
            QVERIFY(WriteStaleLock(file + QStringLiteral(".lock")));
            QFile half(file + QStringLiteral(".velmo-save-Qw12Er"));
            QVERIFY(half.open(QIODevice::WriteOnly));
            half.write("[Gen");
        }
        for (const QString& name : copies) {
            QFile copy(name);
            QVERIFY(copy.open(QIODevice::WriteOnly));
            copy.write("[General]\nLastPort=kept\n");
        }

        CScriptedPrompts prompts;
        CProgramStart start(
            *qobject_cast<CPradovalApp*>(qApp), prompts, {TestLock("leftovers"), {}, {"velmo"}, QuickLoggers()});
        QVERIFY(start.Start());
        for (const QString& file : {language, settings}) {
            const QFileInfo info(file);
            QStringList left
                = info.dir().entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
            for (const QString& name : copies)
                if (QFileInfo(name).path() == info.path() && QFileInfo(name).fileName().startsWith(info.fileName()))
                    QVERIFY2(left.removeOne(QFileInfo(name).fileName()), qPrintable(name));
            QCOMPARE(left, QStringList());
        }
        for (const QString& name : copies) {
            QCOMPARE(Read(name), QByteArray("[General]\nLastPort=kept\n"));
            QFile::remove(name);
        }
        QCOMPARE(Read(language), languageText);
        QCOMPARE(start.Window()->Loggers().Logic()->Settings().LastPort(), QStringLiteral("/dev/ttyACM2"));
    }

    // A configuration folder that stalls (the language file's lock a FIFO
    // nobody reads, as a hung network home holds a writer) with no language
    // file yet: the window shows, and the program ends without waiting for
    // the folder past its limit.
    void aStalledLanguageFolderDoesNotHoldTheStart()
    {
        const QString language = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
            + QStringLiteral("/PradovalLangSettings.ini");
        QVERIFY(QDir().mkpath(QFileInfo(language).path()));
        QFile::remove(language);
        StallingSettingsFile stalling(language, 60 * 60 * 1000);
        QVERIFY(stalling.IsReady());
        CProgramTimings timings = QuickLoggers();
        timings.languageFile = {100, 200};
        QElapsedTimer held;
        held.start();
        {
            CScriptedPrompts prompts;
            CProgramStart start(
                *qobject_cast<CPradovalApp*>(qApp), prompts, {TestLock("stalled"), {}, {"velmo"}, timings});
            QVERIFY(start.Start());
            QVERIFY(start.Window()->isVisible());
            QTRY_COMPARE_WITH_TIMEOUT(stalling.Stalls(), 1, 10000);
        }
        // The write itself is held for an hour.
        const qint64 heldMs = held.elapsed();
        QVERIFY2(heldMs < 20000, qPrintable(QStringLiteral("held %1 ms").arg(heldMs)));
        QVERIFY(!QFileInfo::exists(language));
        // Let go, the file is written after all.
        stalling.Stop();
        QTRY_VERIFY_WITH_TIMEOUT(Read(language).contains("Selected=0"), 10000);
    }

    void theProgramRunsUntilItsWindowIsClosedThenEndsWithCodeZero()
    {
        CScriptedPrompts prompts;
        // The start-up's delays short: the window is closed once they have
        // all passed and the logger detection is over, as a user would.
        const CProgramTimings timings = QuickOpen();
        CProgramStart start(*qobject_cast<CPradovalApp*>(qApp), prompts, {TestLock("run"), {}, {"velmo"}, timings});
        QVERIFY(start.Start());
        MainWindow* window = start.Window();
        bool upPastTheStart = false;
        bool logicGoneBeforeTheEnd = false;
        QElapsedTimer sinceStart;
        sinceStart.start();
        const int pastTheDelaysMs = timings.openArgumentMs + 300;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, window, [&] {
            if (sinceStart.elapsed() < pastTheDelaysMs || window->WindowsManager().Logger().Detecting())
                return;
            closer.stop();
            upPastTheStart = window->isVisible() && window->Loggers().Logic();
            window->close();
        });
        closer.start(50);
        QObject::connect(
            qApp, &QCoreApplication::aboutToQuit, [&] { logicGoneBeforeTheEnd = !window->Loggers().Logic(); });
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
        guard.start(20000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(upPastTheStart);
        QVERIFY(logicGoneBeforeTheEnd);
        QVERIFY(prompts.messages.isEmpty());
    }
};

int main(int argc, char** argv)
{
    CPradovalApp app(argc, argv);
    ProgramStartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program_start.moc"
