// The sharing commands of the main window, against the sharing-service
// stand-in whose address is set as the program reads it: log-in and log-out
// from the menu with the dialog answered by the test, the upload of a stored
// run from the current graph, live sharing of a run of the simulated logger
// (ended by itself or stopped by the user), and the exit while an upload is
// under way.

#include "HubSpy.h"
#include "LoggerSession.h"
#include "ShellFixture.h"
#include "SimulatedLogger.h"
#include "StandInWindows.h"
#include "sharing/UploadFixture.h"

#include "core/RateCodes.h"
#include "graph/GraphWindow.h"
#include "sharing/XMLRPC.h"
#include "shell/ShellWindows.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Upload;

namespace {

// The sharing service's address in the program's settings file.
void SetServiceAddress(const QString& address)
{
    QSettings file(
        QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/PV4Settings.ini"),
        QSettings::IniFormat);
    file.setValue(QStringLiteral("Kelvora/ServiceAddress"), address);
}

template <typename T> T* Child(QDialog& dialog, const char* name)
{
    T* child = dialog.findChild<T*>(QLatin1String(name));
    if (!child)
        qWarning("no %s in the dialog", name);
    return child;
}

// What the log-in dialog showed when the test was done with it.
struct DialogSeen {
    bool opened = false;
    bool closedByItself = false; // a log-in accepted, or a log-out
    QString status; // the status line, when shown
    QString password; // what the password field held on opening
    QString button; // the text of the left-hand button on opening
};

// Opens the log-in dialog from the menu. With a login it types the
// credentials and presses "Login"; without, it presses the left-hand button
// (Logout) when logout is set, else nothing. A dialog still open then is
// cancelled, as the user would.
DialogSeen UseLoginCommand(ShellFixture& f, const QString& login, const QString& password, bool logout = false)
{
    DialogSeen seen;
    f.prompts.dialogHandler = [&](QDialog& dialog) {
        seen.opened = true;
        dialog.show();
        seen.password = Child<QLineEdit>(dialog, "PasswordEdit")->text();
        seen.button = Child<QPushButton>(dialog, "okButton")->text();
        QSignalSpy finished(&dialog, &QDialog::finished);
        auto* status = Child<QLabel>(dialog, "StatusLabel");
        if (!login.isEmpty()) {
            QTest::keyClicks(Child<QLineEdit>(dialog, "UserNameEdit"), login);
            QTest::keyClicks(Child<QLineEdit>(dialog, "PasswordEdit"), password);
            QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
            const bool answered = QTest::qWaitFor(
                [&] { return !finished.isEmpty() || status->text() != QLatin1String("Please Wait..."); }, 15000);
            if (!answered)
                qWarning("the log-in got no answer");
        } else if (logout) {
            QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        }
        seen.closedByItself = !finished.isEmpty();
        if (status->isVisibleTo(&dialog))
            seen.status = status->text();
        if (!seen.closedByItself)
            QTest::mouseClick(Child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        return dialog.result();
    };
    f.window->updateActions();
    MultiAction* command = f.Action(KeyLogin);
    if (command->isEnabled())
        command->trigger();
    f.prompts.dialogHandler = nullptr;
    return seen;
}

bool LogIn(ShellFixture& f)
{
    UseLoginCommand(f, Login, Password);
    return f.window->Loggers().Upload()->IsLoggedIn();
}

bool Enabled(ShellFixture& f, MultiActionKeyType key)
{
    f.window->updateActions();
    return f.Action(key)->isEnabled();
}

QList<int> Keys(const CDataFolder* run)
{
    QList<int> keys;
    for (int i = 0; run && i < run->GetNumberBranches(); ++i)
        keys << run->BranchKeys().GetAt(i);
    return keys;
}

// A stored series of 60000 samples, the only plot of the stand-in current graph.
bool PlotLongSeries(ShellFixture& f)
{
    CDataManager& store = f.logic()->DataManager();
    const int key = store.CreateDataBranch(88, 0.01, 0, 0, store.CreateDataFolder()->Key());
    QVector<double> values(60000);
    for (int i = 0; i < values.size(); ++i)
        values[i] = 0.5 * i;
    store.GetDataBranch(key)->AppendSamples(0.0, 0.01, values.constData(), values.size());
    auto* graph = dynamic_cast<StandInGraph*>(f.wm().CurrentGraphWindow());
    if (!graph)
        return false;
    graph->plotKeys = {key};
    return true;
}

QString Completed()
{
    return XMLRPC::StatusText(XMLRPC::StatusCompleted, 101);
}

} // namespace

class SharingCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { SetServiceAddress(QString()); }

    void logInAndOutFromTheMenu();
    void withoutAnAddressTheLogInSaysSharingIsOff();
    void uploadNeedsAGraphWithPlotsAndNormalSampling();
    void uploadOfAStoredRunFromTheCurrentGraph();
    void liveSharingOfARunOfTheSimulatedLogger_data();
    void liveSharingOfARunOfTheSimulatedLogger();
    void stopFromTheMenuEndsTheExperiment();
    void exitWhileUploadingEndsTheUpload();

private:
    QList<QJsonObject> LogSince(int mark) const { return m_sim.Log().mid(mark); }

    mutable SharingSim m_sim;
};

void SharingCommandsTest::initTestCase()
{
    UsePrivateConfigFolder();
    const QString why = SharingSim::Unavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY2(m_sim.Start({Account}), m_sim.Errors().constData());
}

void SharingCommandsTest::init()
{
    QVERIFY(m_sim.SetMode("normal"));
    SetServiceAddress(QStringLiteral("127.0.0.1:%1").arg(m_sim.Port()));
}

void SharingCommandsTest::logInAndOutFromTheMenu()
{
    ShellFixture f;
    XMLRPC* sharing = f.window->Loggers().Upload();
    QVERIFY(sharing);
    const int mark = m_sim.Log().size();
    // Logged out: only the log-in is offered.
    QVERIFY(Enabled(f, KeyLogin));
    for (MultiActionKeyType key : {KeyUpload, KeyStopUpload, KeyOnlineUpload})
        QVERIFY(!Enabled(f, key));

    // A wrong password: the dialog says so and stays open until cancelled.
    DialogSeen seen = UseLoginCommand(f, Login, QStringLiteral("not-the-password"));
    QVERIFY(seen.opened);
    QCOMPARE(seen.button, QStringLiteral("Login"));
    QVERIFY(!seen.closedByItself);
    QCOMPARE(seen.status, QStringLiteral("Authentification failed."));
    QVERIFY(!sharing->IsLoggedIn());
    QVERIFY(!sharing->HoldsPassword());
    QVERIFY(!f.Action(KeyLogin)->isChecked());
    QVERIFY(!Enabled(f, KeyUpload));

    // The right one: the dialog closes, the command is checked, uploads are offered.
    seen = UseLoginCommand(f, Login, Password);
    QVERIFY(seen.closedByItself);
    QVERIFY(sharing->IsLoggedIn());
    QCOMPARE(sharing->DisplayName(), QStringLiteral("Mira Tolsen"));
    QVERIFY(f.Action(KeyLogin)->isChecked());
    QVERIFY(Enabled(f, KeyUpload));
    QVERIFY(Enabled(f, KeyOnlineUpload));
    QVERIFY(!Enabled(f, KeyStopUpload));
    QCOMPARE(Methods(LogSince(mark)), (QStringList {"ValidateUser", "ValidateUser"}));

    // Live upload is switched from the menu, and shown checked.
    f.Action(KeyOnlineUpload)->trigger();
    QVERIFY(sharing->IsOnlineUpload());
    QVERIFY(f.Action(KeyOnlineUpload)->isChecked());
    f.Action(KeyOnlineUpload)->trigger();
    QVERIFY(!sharing->IsOnlineUpload());
    f.window->updateActions();
    QVERIFY(!f.Action(KeyOnlineUpload)->isChecked());

    // Opened again: who is logged in, and the password is not put back.
    // Closed with OK, the command stays checked although the click toggled it.
    seen = UseLoginCommand(f, QString(), QString());
    QCOMPARE(seen.button, QStringLiteral("Logout"));
    QVERIFY(seen.password.isEmpty());
    QVERIFY(f.Action(KeyLogin)->isChecked());
    QVERIFY(sharing->IsLoggedIn());

    // Logout: unchecked, the password forgotten, nothing to upload.
    seen = UseLoginCommand(f, QString(), QString(), true);
    QVERIFY(seen.closedByItself);
    QVERIFY(!sharing->IsLoggedIn());
    QVERIFY(!sharing->HoldsPassword());
    QVERIFY(!f.Action(KeyLogin)->isChecked());
    QVERIFY(!Enabled(f, KeyUpload));
    QVERIFY(!Enabled(f, KeyOnlineUpload));

    // The next opening asks again, with empty fields; cancelled, unchecked.
    seen = UseLoginCommand(f, QString(), QString());
    QCOMPARE(seen.button, QStringLiteral("Login"));
    QVERIFY(seen.password.isEmpty());
    QVERIFY(!f.Action(KeyLogin)->isChecked());
}

void SharingCommandsTest::withoutAnAddressTheLogInSaysSharingIsOff()
{
    SetServiceAddress(QString());
    ShellFixture f;
    const int mark = m_sim.Log().size();
    const DialogSeen seen = UseLoginCommand(f, Login, Password);
    QVERIFY(!seen.closedByItself);
    QCOMPARE(seen.status, QStringLiteral("No address of the Kelvora service is set, so sharing is off."));
    QVERIFY(!f.window->Loggers().Upload()->IsLoggedIn());
    QVERIFY(!f.Action(KeyLogin)->isChecked());
    QCOMPARE(LogSince(mark).size(), 0);
}

void SharingCommandsTest::uploadNeedsAGraphWithPlotsAndNormalSampling()
{
    StandInWindows windows;
    ShellFixture f(&windows);
    QVERIFY(LogIn(f));
    const int mark = m_sim.Log().size();
    auto* graph = dynamic_cast<StandInGraph*>(f.wm().CurrentGraphWindow());
    QVERIFY(graph);

    // A graph without plots.
    f.Action(KeyUpload)->trigger();
    QCOMPARE(f.prompts.titles(), QStringList {"Error"});
    QCOMPARE(f.prompts.texts(), QStringList {"No plots"});

    // No current graph at all.
    graph->close();
    QVERIFY(!f.wm().CurrentGraph());
    f.Action(KeyUpload)->trigger();
    QCOMPARE(f.prompts.texts(), (QStringList {"No plots", "No plots"}));

    // A timing run's mode: nothing at all.
    f.window->SetCurrentRunMode(1);
    f.Action(KeyUpload)->trigger();
    QCOMPARE(f.prompts.messages.size(), 2);
    // Nothing was queued, so nothing can go out later.
    QVERIFY(!f.window->Loggers().Upload()->IsUploading());
    QCOMPARE(LogSince(mark).size(), 0);
}

void SharingCommandsTest::uploadOfAStoredRunFromTheCurrentGraph()
{
    SimulatedLogger logger {SimulatedLogger::Wireless};
    CScriptedPrompts windowPrompts;
    CShellWindows windows(windowPrompts);
    ShellFixture f(&windows, ShortEndPause());
    XMLRPC* sharing = f.window->Loggers().Upload();
    QVERIFY(LogIn(f));
    QVERIFY(Detected(f));
    // A run of 300 samples at 100 a second (sent as fast as the line goes),
    // not shared live; the current graph follows it.
    QVERIFY(SelectReportedSensors(f, 10, 300));
    logger.wireless.SetFastStreaming(true);
    HubSpy ended(&f.hub(), &CPradovalSignals::LoggerExperimentEnd);
    QVERIFY(PressRun(f));
    QVERIFY(QTest::qWaitFor([&] { return !ended.isEmpty(); }, 20000));
    QTRY_COMPARE_WITH_TIMEOUT(f.run()->RunState(), int(CRunController::RunIdle), 5000);
    QVERIFY(!sharing->IsUploading());
    const QList<int> keys = Keys(f.logic()->DataManager().GetLastDataFolder());
    QCOMPARE(keys.size(), 2);
    QCOMPARE(f.wm().CurrentGraph()->GetPlotKeys(), keys);

    // Uploaded from the menu, its answers slowed so the upload is seen going on.
    const int mark = m_sim.Log().size();
    QVERIFY(m_sim.SetMode("delay 0.3 SendReading"));
    QVERIFY(Enabled(f, KeyUpload));
    f.Action(KeyUpload)->trigger();
    QVERIFY(sharing->IsUploading());
    QVERIFY(!Enabled(f, KeyUpload));
    QVERIFY(Enabled(f, KeyStopUpload));
    QVERIFY(QTest::qWaitFor([&] { return sharing->Status() == Completed(); }, 30000));
    QVERIFY(Enabled(f, KeyUpload));
    QVERIFY(!Enabled(f, KeyStopUpload));
    // The end is told in the main window's message box.
    QTRY_COMPARE(f.window->ModelessMessage().Box()->text(), Completed());

    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(log.first().value("method").toString(), QStringLiteral("StartExperiment"));
    const QJsonArray start = log.first().value("params").toArray();
    QCOMPARE(start.at(0).toString(), Login);
    QCOMPARE(start.at(2).toString(), QStringLiteral("7")); // 100 a second
    QCOMPARE(start.at(3).toArray(), QJsonArray({388, 389}));
    QCOMPARE(log.last().value("method").toString(), QStringLiteral("StopExperiment"));
    QCOMPARE(log.last().value("answer").toInt(-1), 0);
    const QVector<QStringList> uploaded = Uploaded(log, 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(uploaded.at(i).size(), 300);
        QCOMPARE(uploaded.at(i), Expected(f.logic()->DataManager(), keys.at(i)));
    }

    // Saved and opened again, the run keeps its rate: the series, the graph
    // and the upload all say 100 a second, whatever the set-up says now.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.pvw"));
    f.prompts.fileNames << path;
    f.wm().OnSaveAs();
    QVERIFY(!f.wm().hasDataToSave());
    {
        CSetupInfo::Locker lock(&f.wm().SetupInfo());
        f.wm().SetupInfo().SetRateCode(UiRateEverySecond);
    }
    QCOMPARE(f.wm().openFile(path), 0);
    const QList<int> reopened = Keys(f.logic()->DataManager().GetLastDataFolder());
    QCOMPARE(reopened, keys);
    for (int key : reopened)
        QCOMPARE(f.logic()->DataManager().GetDataBranch(key)->RateCode(), int(UiRate100PerSecond));
    QCOMPARE(f.wm().CurrentGraph()->GetPlotKeys(), keys);
    auto* graph = dynamic_cast<CGraphWindow*>(f.wm().CurrentGraph());
    QVERIFY(graph);
    QCOMPARE(graph->GetCommonRate(), int(UiRate100PerSecond));
    const int again = m_sim.Log().size();
    QVERIFY(m_sim.SetMode("normal"));
    f.Action(KeyUpload)->trigger();
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QList<QJsonObject> since = LogSince(again);
            return !since.isEmpty() && since.last().value("method").toString() == QLatin1String("StopExperiment");
        },
        30000));
    const QList<QJsonObject> reopenedLog = LogSince(again);
    QCOMPARE(reopenedLog.first().value("params").toArray().at(2).toString(), QStringLiteral("7"));
    const QVector<QStringList> reuploaded = Uploaded(reopenedLog, 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(reuploaded.at(i), uploaded.at(i));
}

void SharingCommandsTest::liveSharingOfARunOfTheSimulatedLogger_data()
{
    QTest::addColumn<bool>("userStops");
    QTest::newRow("the run ends by itself") << false;
    QTest::newRow("the user stops the run") << true;
}

void SharingCommandsTest::liveSharingOfARunOfTheSimulatedLogger()
{
    QFETCH(bool, userStops);
    SimulatedLogger logger {SimulatedLogger::Wireless};
    // A live chunk waits a tenth of its second for further samples.
    CProgramTimings timings = QuickLoggers();
    timings.upload.chunkWaitMs = 100;
    ShellFixture f(nullptr, timings);
    XMLRPC* sharing = f.window->Loggers().Upload();
    QVERIFY(LogIn(f));
    QVERIFY(Enabled(f, KeyOnlineUpload));
    f.Action(KeyOnlineUpload)->trigger();
    QVERIFY(sharing->IsOnlineUpload());
    QVERIFY(Detected(f));
    // Half a second of samples by itself: several live chunks and the run's end.
    const int samples = 50;
    QVERIFY(SelectReportedSensors(f, 10, userStops ? 100000 : samples));
    const int mark = m_sim.Log().size();
    HubSpy started(&f.hub(), &CPradovalSignals::LoggerStartedRun);
    HubSpy ended(&f.hub(), &CPradovalSignals::LoggerExperimentEnd);

    QVERIFY(PressRun(f));
    QVERIFY(started.wait(5000));
    const QList<int> keys = Keys(f.logic()->DataManager().GetLastDataFolder());
    QCOMPARE(keys.size(), 2);
    QVERIFY(sharing->IsUploading());
    // During the run only the stop is offered.
    QVERIFY(Enabled(f, KeyStopUpload));
    for (MultiActionKeyType key : {KeyLogin, KeyUpload, KeyOnlineUpload})
        QVERIFY(!Enabled(f, key));

    int storedAtStop = -1;
    if (userStops) {
        QVERIFY(QTest::qWaitFor([&] { return !Calls(LogSince(mark), "SendReading").isEmpty(); }, 10000));
        storedAtStop = f.logic()->DataManager().GetDataBranch(keys.at(0))->GetSampleCount();
        QVERIFY(PressRun(f));
    }
    QVERIFY(ended.wait(20000));
    QVERIFY(QTest::qWaitFor([&] { return sharing->Status() == Completed(); }, 30000));
    QVERIFY(!sharing->IsUploading());

    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(log.first().value("method").toString(), QStringLiteral("StartExperiment"));
    QCOMPARE(log.first().value("params").toArray().at(3).toArray(), QJsonArray({388, 389}));
    QCOMPARE(Calls(log, "StopExperiment").size(), 1);
    QCOMPARE(log.last().value("method").toString(), QStringLiteral("StopExperiment"));
    for (const QJsonObject& call : Calls(log, "SendReading"))
        QCOMPARE(call.value("answer").toInt(-1), 0);
    const QVector<QStringList> uploaded = Uploaded(log, 2);
    for (int i = 0; i < 2; ++i) {
        const QStringList stored = Expected(f.logic()->DataManager(), keys.at(i));
        if (userStops) {
            // Everything stored before the stop, in order, nothing made up.
            QVERIFY2(uploaded.at(i).size() >= storedAtStop,
                qPrintable(QStringLiteral("%1 of %2").arg(uploaded.at(i).size()).arg(storedAtStop)));
            QCOMPARE(uploaded.at(i), stored.mid(0, uploaded.at(i).size()));
        } else {
            QCOMPARE(stored.size(), samples);
            QCOMPARE(uploaded.at(i), stored);
        }
    }
}

void SharingCommandsTest::stopFromTheMenuEndsTheExperiment()
{
    StandInWindows windows;
    ShellFixture f(&windows);
    // The word that no logger was found is read: a later message waits
    // behind one not yet read.
    QVERIFY(f.DetectionOver());
    f.window->ModelessMessage().Box()->button(QMessageBox::Ok)->click();
    QVERIFY(LogIn(f));
    QVERIFY(PlotLongSeries(f));
    const int mark = m_sim.Log().size();
    QVERIFY(m_sim.SetMode("delay 0.3 SendReading"));
    f.Action(KeyUpload)->trigger();
    QVERIFY(QTest::qWaitFor([&] { return !Calls(LogSince(mark), "SendReading").isEmpty(); }, 15000));

    // Stopped while the chunk's answer is awaited: the service is told, the
    // user too, and the next upload may go.
    QVERIFY(Enabled(f, KeyStopUpload));
    f.Action(KeyStopUpload)->trigger();
    const QString stopped = XMLRPC::StatusText(XMLRPC::StatusStopped, 101);
    QTRY_COMPARE(f.window->ModelessMessage().Box()->text(), stopped);
    QVERIFY(QTest::qWaitFor([&] { return !Calls(LogSince(mark), "StopExperiment").isEmpty(); }, 15000));
    QTRY_VERIFY(!f.window->Loggers().Upload()->IsUploading());
    QVERIFY(Enabled(f, KeyUpload));
    QVERIFY(!Enabled(f, KeyStopUpload));

    // Nothing of the stopped upload follows its end: the next upload's calls
    // come right after it.
    QVERIFY(m_sim.SetMode("normal"));
    auto* graph = dynamic_cast<StandInGraph*>(f.wm().CurrentGraphWindow());
    CDataManager& store = f.logic()->DataManager();
    const int shortKey = store.CreateDataBranch(89, 0.01, 0, 0, store.GetLastDataFolder()->Key());
    const double values[] = {1.0, 2.0, 3.0};
    store.GetDataBranch(shortKey)->AppendSamples(0.0, 0.01, values, 3);
    graph->plotKeys = {shortKey};
    f.Action(KeyUpload)->trigger();
    QVERIFY(QTest::qWaitFor([&] { return f.window->Loggers().Upload()->Status() == Completed(); }, 15000));
    const QList<QJsonObject> log = LogSince(mark);
    QCOMPARE(Methods(log),
        (QStringList {
            "StartExperiment", "SendReading", "StopExperiment", "StartExperiment", "SendReading", "StopExperiment"}));
    QCOMPARE(log.at(2).value("params").toArray().at(0).toString(), log.first().value("answer").toString());
    QCOMPARE(log.at(2).value("answer").toInt(-1), 0);
}

void SharingCommandsTest::exitWhileUploadingEndsTheUpload()
{
    StandInWindows windows;
    ShellFixture f(&windows);
    QVERIFY(LogIn(f));
    QVERIFY(PlotLongSeries(f));

    const int mark = m_sim.Log().size();
    QVERIFY(m_sim.SetMode("delay 0.3 SendReading"));
    f.Action(KeyUpload)->trigger();
    QVERIFY(QTest::qWaitFor([&] { return !Calls(LogSince(mark), "SendReading").isEmpty(); }, 15000));
    QVERIFY(f.window->Loggers().Upload()->IsUploading());

    // Nothing unsaved is asked about; the exit joins the upload's worker and
    // takes the client down with the logger layer.
    f.prompts.buttons << QMessageBox::No;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(ShellFixture::RunUntilExit([&] { f.window->onExit(); }), 0);
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!f.window->Loggers().Upload());
    QVERIFY(!f.window->Loggers().Logic());

    // Nothing more reaches the service: the engine has gone. There is no
    // event to wait for; the time of the answer held back, and some.
    const int calls = LogSince(mark).size();
    QTest::qWait(500);
    QCOMPARE(LogSince(mark).size(), calls);
    QCOMPARE(Calls(LogSince(mark), "SendReading").size(), 1);
}

QTEST_MAIN(SharingCommandsTest)
#include "tst_sharing_commands.moc"
