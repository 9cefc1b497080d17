// The window manager following the logger on a pseudo-terminal: found and not
// found, unplugged during a run, a stored run downloaded with its progress, the
// firmware update from the Logger menu to the logger's boot loader and its
// outcome; and the Help command's page.

#include "HubSpy.h"
#include "LoggerSession.h"
#include "RefusedPorts.h"
#include "ShellFixture.h"
#include "SimulatedLogger.h"

#include "windowbase/MultiLanguage.h"

#include "core/DataBranch.h"
#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "core/RateCodes.h"
#include "loggers/sondrel/SondrelFrames.h"
#include "loggers/sondrel/SondrelManager.h"
#include "shell/ConnectionButton.h"
#include "shell/ShellLogicHost.h"
#include "shell/ShellWindows.h"
#include "views/TableColumn.h"
#include "views/TableDelegate.h"
#include "views/TableWindow.h"
#include "ScriptedPrompts.h"
#include "loggers/cordax/CordaxFrames.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Hands out the address of the window manager's own dialog, so the pointer is never null and the
// caller must not delete it. The tests ask again at each check instead of keeping it.
QProgressDialog* Progress(ShellFixture& f)
{
    return &f.wm().Logger().Progress().Dialog();
}

// A hidden box reads as an empty string, so text left in it from an earlier message does not pass
// for one on show.
QString ModelessText(ShellFixture& f)
{
    QMessageBox* box = f.window->ModelessMessage().Box();
    return box->isHidden() ? QString() : box->text();
}

// Firmware 3.07, boot loader 1.00, hardware 3.00 (hello information bytes 1..6).
QByteArray HelloInfo()
{
    // Three pairs of major and minor: 03 07, 01 00, 03 00. The firmware tests depend on the last
    // pair: an image named HW3.00 fits this logger, one named HW2.01 does not.
    return QByteArray::fromHex("030701000300");
}

// The samples of the newest run's first series; 0 before a run has any.
int RunSamples(CDataManager& store)
{
    // Both steps may find nothing: no run yet, or a run without series. Either gives a null series
    // and the answer 0, so a test can poll this from the moment it presses Run.
    const CDataFolder* run = store.GetLastDataFolder();
    const CDataBranch* series
        = run && run->GetNumberBranches() > 0 ? store.GetDataBranch(run->BranchKeys().GetAt(0)) : nullptr;
    return series ? series->GetSampleCount() : 0;
}

// Returns the full path, or an empty string when the file cannot be opened or takes fewer than
// size bytes. The file closes on return and goes away with dir, so dir has to outlive the update
// that reads it.
QString WriteImage(const QTemporaryDir& dir, const QString& name, int size)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(size, '\x5a')) != size)
        return QString();
    return file.fileName();
}

} // namespace

// Each test builds its own fixture, so no run, message or logger carries over to the next. Where a
// logger is to be found at the start, the simulator is declared before the fixture: its port is
// then there when the program looks for it, and is destroyed after the program that uses it. Most
// of the action goes through the hub's signals, so a test sets its HubSpy before the step that
// causes the signal.
class LoggerEventsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, hence before any fixture is built.
    void initTestCase() { UsePrivateConfigFolder(); }

    // Sets the run going by hand, without a logger, and then signals the end of a detection that
    // found none; what is tested is the clearing up that follows.
    void aDetectionWithoutALoggerResetsTheRunAndSaysSo()
    {
        ShellFixture f;
        // The fixture's own detection has to be finished first; its result could otherwise arrive
        // in between and reset the state set by hand below.
        QVERIFY(f.DetectionOver());
        f.run()->SetRunState(CRunController::RunRunning);
        f.run()->Play();
        // The argument false means that no logger was found. The checks follow without waiting, so
        // the whole reset must be done by the time this call returns.
        f.hub().SignalLoggerEndDetection(false);
        QCOMPARE(f.run()->RunState(), int(CRunController::RunIdle));
        QVERIFY(!f.run()->isPlaying());
        QVERIFY(!f.wm().Logger().Detected());
        // Type 0 marks the absence of a logger; the wireless one of the next test reads 70 here.
        QCOMPARE(f.wm().Logger().Seen().type, 0.0);
        QVERIFY(!f.wm().Loggers().SetupController()->IsPolling());
        QCOMPARE(ModelessText(f), QStringLiteral("Logger has not been detected"));
        QVERIFY(f.window->ModelessMessage().Box()->button(QMessageBox::Ok));
    }

    // The loss comes from the simulator itself, after a set number of packets, and is followed
    // through everything that shows or remembers a logger: run, actions, polling, connection
    // button and store.
    void unpluggingTheLoggerMidRunEndsTheRunAndKeepsItsSamples()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        ShellFixture f;
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        QCOMPARE(f.wm().Logger().Seen().type, 70.0);
        // A count other than 0, so that the 0 checked after the loss proves that the functions
        // were cleared.
        f.logic()->DataManager().OnLineFunctions().SetCount(2);
        logger.wireless.SetFastStreaming(true);
        // Set before the run starts, since the simulator counts the packets by itself. Thirty of
        // them go out first, which gives the run samples to keep.
        logger.wireless.DisconnectAfterPackets(30);
        HubSpy ended(&f.hub(), &CPradovalSignals::LoggerExperimentEnd);
        HubSpy connected(&f.hub(), &CPradovalSignals::LoggerConnected);

        CConnectionButton* button = f.window->ConnectionButton();
        // Waits until the button shows a battery, so that the icon 0 and the text checked after
        // the loss are real changes and not the state it began with.
        QTRY_VERIFY(button->BatteryIcon() != 0);
        QVERIFY(button->Text() != QLatin1String("Connection Center"));

        QVERIFY(PressRun(f));
        // The one long wait of this test: the run's state, the logger's type and the polling are
        // checked straight after it, so they must be cleared together with the detection.
        QTRY_VERIFY_WITH_TIMEOUT(!f.wm().Logger().Detected(), 8000);
        QVERIFY(!ended.isEmpty());
        QCOMPARE(f.run()->RunState(), int(CRunController::RunIdle));
        QVERIFY(!f.run()->isPlaying());
        QVERIFY(!f.run()->isEnabled());
        f.window->updateActions();
        // Checked a second time because updateActions works out the enabled states anew; Run has
        // to stay disabled by that reckoning too, while Connect comes free.
        QVERIFY(!f.run()->isEnabled());
        QVERIFY(f.Action(KeyConnect)->isEnabled());
        QVERIFY(!f.wm().Runs().RunRequested());
        QCOMPARE(f.wm().Logger().Seen().type, 0.0);
        QCOMPARE(f.logic()->DataManager().OnLineFunctions().Count(), 0);
        QVERIFY(!f.wm().Loggers().SetupController()->IsPolling());
        // The connection button and the connection centre show no logger.
        QTRY_COMPARE(button->Text(), QStringLiteral("Connection Center"));
        QCOMPARE(button->BatteryIcon(), 0);
        QVERIFY(!connected.isEmpty());
        // The last LoggerConnected signal carries an empty name, which is how listeners learn that
        // the logger is gone.
        QCOMPARE(connected.last().first().toString(), QString());
        // The samples that came stay in the store.
        CDataManager& store = f.logic()->DataManager();
        QCOMPARE(store.GetNumDataFolders(), 1);
        CDataFolder* run = store.GetLastDataFolder();
        QVERIFY(store.GetDataBranch(run->BranchKeys().GetAt(0))->GetSampleCount() > 0);
    }

    // The family travels as an int, a type Qt Test can store without registration, and is cast
    // back to SimulatedLogger::Family in the test.
    void aLoggerLostMidRunIsToldOnceWithTheSamplesKept_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("answersNoStop"); // else it is unplugged
        QTest::addColumn<QString>("says");
        QTest::newRow("wireless, unplugged")
            << int(SimulatedLogger::Wireless) << false << QStringLiteral("was disconnected during the run");
        QTest::newRow("sensor-link, unplugged")
            << int(SimulatedLogger::SensorLink) << false << QStringLiteral("was disconnected during the run");
        QTest::newRow("wireless, answering no stop")
            << int(SimulatedLogger::Wireless) << true << QStringLiteral("did not answer the request to stop");
    }
    // Two ways to lose a logger share one ending: the cable is pulled, or the user asks for a stop
    // that is never answered. In both the message must name the port and give the count of samples
    // kept; the range of missing samples belongs to the first alone.
    void aLoggerLostMidRunIsToldOnceWithTheSamplesKept()
    {
        QFETCH(int, family);
        QFETCH(bool, answersNoStop);
        QFETCH(QString, says);
        SimulatedLogger logger {SimulatedLogger::Family(family)};
        // The two simulators are different types, so both branches are cast to their common base;
        // the conditional expression needs one type for the reference.
        CSimLink& sim = family == SimulatedLogger::Wireless ? static_cast<CSimLink&>(logger.wireless)
                                                            : static_cast<CSimLink&>(logger.sensorLink);
        const QString port = sim.PortPath();
        ShellFixture f;
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f, answersNoStop ? int(UiRate100PerSecond) : 7));
        if (answersNoStop) {
            // At the run's own pace: the user presses stop between the packets
            // and the logger's silence being noticed.
            sim.SilentAfterPackets(5);
        }
        // Set after the detection, so that only messages from the run onwards are counted.
        HubSpy messages(&f.hub(), &CPradovalSignals::GuiModallessMsg);

        QVERIFY(PressRun(f));
        if (answersNoStop) {
            QTRY_COMPARE_WITH_TIMEOUT(f.run()->RunState(), int(CRunController::RunRunning), 8000);
            // Six packets are one more than the five allowed above, so the logger has already
            // fallen silent when the stop is pressed.
            QVERIFY(sim.WaitForSentPackets(6, 8000));
            // The user stops the silent logger: stop requested, and a new
            // connection refused while it is.
            QVERIFY(PressRun(f));
            // The state stays at stop requested because no answer comes; it becomes idle only when
            // the logger is given up, which the wait after this branch covers.
            QCOMPARE(f.run()->RunState(), int(CRunController::RunStopRequested));
            f.window->updateActions();
            QVERIFY(!f.Action(KeyConnect)->isEnabled());
        } else {
            // Unplugged mid-run, once the run shows samples: a logger pulled
            // out at once may have none read yet on a loaded machine.
            QTRY_COMPARE_WITH_TIMEOUT(f.run()->RunState(), int(CRunController::RunRunning), 8000);
            QTRY_VERIFY_WITH_TIMEOUT(RunSamples(f.logic()->DataManager()) > 0, 8000);
            sim.Disconnect();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!f.wm().Logger().Detected(), 10000);
        // Leaves time for a second message to arrive; without the pause the count of one at the
        // end would prove little.
        QTest::qWait(300);

        // The run is over, the logger dropped and Connect free again.
        QCOMPARE(f.run()->RunState(), int(CRunController::RunIdle));
        QVERIFY(!f.run()->isPlaying());
        f.window->updateActions();
        QVERIFY(f.Action(KeyConnect)->isEnabled());
        // Told once: which logger, what happened, what was kept.
        CDataManager& store = f.logic()->DataManager();
        const CDataFolder* run = store.GetLastDataFolder();
        QVERIFY(run);
        // Read from the store once the run is over, when the number no longer grows, and then
        // looked for in the message. The first series speaks for the run.
        const int kept = store.GetDataBranch(run->BranchKeys().GetAt(0))->GetSampleCount();
        QVERIFY(kept > 0);
        const QString text = ModelessText(f);
        QVERIFY2(text.contains(port) && text.contains(says), qPrintable(text));
        // A logger pulled out left the rest of the run's samples missing (of
        // the 100000 asked for, which the sensor-link logger counts in 16
        // bits); one asked to stop did not.
        const int asked = family == SimulatedLogger::Wireless ? 100000 : 100000 % 65536;
        // The marker %3 stands twice and both are filled by the same arg call. With 40 samples
        // kept of 100000, the text ends in "40 of 100000." and "Missing samples: 41–100000.", the
        // first missing sample being the one after the last kept.
        const QString keptText = answersNoStop
            ? QStringLiteral("Samples kept in \"%1\": %2.").arg(run->Name()).arg(kept)
            : QStringLiteral("Samples kept in \"%1\": %2 of %3.\nMissing samples: %4–%3.")
                  .arg(run->Name())
                  .arg(kept)
                  .arg(asked)
                  .arg(kept + 1);
        QVERIFY2(text.contains(keptText), qPrintable(text));
        // Compares the whole text, so other messages sent during the run do not count; the same
        // text sent twice does, and fails the test.
        int told = 0;
        for (const QList<QVariant>& message : messages.Rows())
            told += message.at(1).toString() == text ? 1 : 0;
        QCOMPARE(told, 1);
        QVERIFY(f.window->ModelessMessage().Box()->button(QMessageBox::Ok));
    }

    // Compares the table before the loss is followed by a reconnection with the table after it:
    // same keys, same run name, same first value.
    void aLoggerFoundAgainStillStreamingLeavesTheTableOnTheKeptRun()
    {
        // A sensor-link logger lost mid-run may stream on; found again, its
        // packets must open no run (the set-up was cleared at the loss): the
        // table goes on showing the kept run, headers and values.
        SimulatedLogger logger {SimulatedLogger::SensorLink};
        CSimLink& sim = logger.sensorLink;
        const QString port = sim.PortPath();
        CScriptedPrompts prompts;
        // The fixture is given a pointer to these windows, so they are declared ahead of it and
        // destroyed after it. They supply the table window that the test reads.
        CShellWindows windows(prompts);
        ShellFixture f(&windows);
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        f.Action(KeyTableWindow)->trigger();
        // The cast gives null if the window is missing or of another type, and the check below
        // then ends the test before the pointer is used.
        auto* table = qobject_cast<CTableWindow*>(f.wm().TableWindow());
        QVERIFY(table);
        QVERIFY(PressRun(f));
        QTRY_COMPARE_WITH_TIMEOUT(f.run()->RunState(), int(CRunController::RunRunning), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(RunSamples(f.logic()->DataManager()) > 0, 8000);
        sim.Disconnect();
        QTRY_VERIFY_WITH_TIMEOUT(!f.wm().Logger().Detected(), 10000);
        // The table is waited for separately, as it may stop a moment after the logger is dropped.
        QTRY_VERIFY(!table->isRunning());

        CDataManager& store = f.logic()->DataManager();
        const CDataFolder* run = store.GetLastDataFolder();
        QVERIFY(run);
        // Taken before the logger returns, as the measure for the columns afterwards. The two keys
        // are the run's two series, one column each.
        const QVector<int> keys = run->BranchKeys().GetRange(0);
        QCOMPARE(keys.size(), 2);
        const QString firstValue = table->dataDelegate()->getDataText(0, 0);
        // An empty text here would make the last comparison of the test pass with a table that
        // shows nothing.
        QVERIFY(!firstValue.isEmpty());

        // Plugged in again and connected; a data packet of the old run follows.
        sim.Close();
        // Opened under the path noted at the start, so the logger comes back on the port it had.
        QVERIFY(sim.Open(port));
        f.window->updateActions();
        f.Action(KeyConnect)->trigger();
        QVERIFY(Detected(f));
        // A whole frame, built by hand: two sync bytes, the code of a data packet and a payload of
        // the full length, all zeros. It reaches the program without any run having been started.
        QByteArray packet;
        packet.append(char(Cordax::LoggerSync1));
        packet.append(char(Cordax::LoggerSync2));
        packet.append(char(Cordax::OpDataPacket));
        packet.append(QByteArray(Cordax::DataPacketPayloadLength, '\0'));
        QVERIFY(sim.InjectBytes(packet));
        // The status reply comes after the packet: once it is handled, so is the packet.
        HubSpy status(&f.hub(), &CPradovalSignals::LoggerStatusArrived);
        f.logic()->UserStatusRequest(0);
        // wait() sees only signals that come while it waits. If the reply came earlier, it returns
        // false although the spy holds it, hence the second condition.
        QVERIFY(status.wait(20000) || !status.isEmpty());

        // Still one folder: the packet was handled and opened no run.
        QCOMPARE(store.GetNumDataFolders(), 1);
        QVERIFY(!table->isRunning());
        const QList<CTableColumn*>& columns = table->dataDelegate()->columns();
        QCOMPARE(columns.size(), keys.size());
        // Key and folder name are both compared, so a column that kept its series but moved to
        // another run would be noticed.
        for (int i = 0; i < keys.size(); ++i) {
            QCOMPARE(columns.at(i)->Key(), keys.at(i));
            QCOMPARE(columns.at(i)->FolderName(), run->Name());
        }
        QCOMPARE(table->dataDelegate()->getDataText(0, 0), firstValue);
    }

    // Each family is tried with both causes, as the reason and the advice in the message depend on
    // the cause and not on the logger.
    void aPortThatCannotBeOpenedIsNamedOnceWithTheReasonAndTheFix_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("forbidden"); // else another program holds it
        QTest::newRow("wireless, held by another program") << int(SimulatedLogger::Wireless) << false;
        QTest::newRow("sensor-link, held by another program") << int(SimulatedLogger::SensorLink) << false;
        QTest::newRow("wireless, closed to the user") << int(SimulatedLogger::Wireless) << true;
        QTest::newRow("sensor-link, closed to the user") << int(SimulatedLogger::SensorLink) << true;
    }
    // The port exists but cannot be opened. The user must get one message with the port's name,
    // the cause and what to do about it, and not the general one that no logger was found.
    void aPortThatCannotBeOpenedIsNamedOnceWithTheReasonAndTheFix()
    {
        QFETCH(int, family);
        QFETCH(bool, forbidden);
        ShellFixture f;
        // The fixture comes before the simulator here, unlike in the tests above: the detection at
        // the start ends without any port to try, so the attempt under test is the one made from
        // the menu.
        QVERIFY(f.DetectionOver());
        // A port another program holds is tried a few times, a short while apart
        // here, at the tests' quick pace.
        SondrelTimings timings = QuickTimings();
        // Two retries 50 ms apart add about a tenth of a second, far below the ten seconds allowed
        // for the message.
        timings.portBusyRetries = 2;
        timings.portOpenRetryMs = 50;
        f.logic()->SondrelManager()->SetTimings(timings);
        SimulatedLogger logger {SimulatedLogger::Family(family)};
        QVERIFY(logger.IsOpen());
        const QString port
            = family == SimulatedLogger::Wireless ? logger.wireless.PortPath() : logger.sensorLink.PortPath();
        HubSpy messages(&f.hub(), &CPradovalSignals::GuiModallessMsg);

        QString user;
        QString group;
        {
            // Holds the port until the end of this block, which spans the attempt to connect and
            // the pause after it. In the forbidden rows it is given no port and is not asked
            // whether it holds one.
            HeldPort other(forbidden ? QString() : port);
            std::unique_ptr<ForbiddenPort> closed;
            if (forbidden) {
                closed.reset(new ForbiddenPort(port));
                // Where access cannot be taken away on this machine, the row is skipped with the
                // reason given, since a failure would say nothing about the program.
                if (!closed->IsReady())
                    QSKIP(qPrintable(closed->Problem()));
                // Copied out because the object ends with the block, while the expected command is
                // put together after it.
                user = closed->User();
                group = closed->Group();
            } else {
                QVERIFY(other.IsHeld());
            }
            // The user asks for the logger through the Logger menu.
            f.window->updateActions();
            QVERIFY(f.Action(KeyConnect)->isEnabled());
            f.Action(KeyConnect)->trigger();
            // Both conditions are needed: the end of the detection does not show that the message
            // is up, and the port's name tells this message from any other.
            QVERIFY(QTest::qWaitFor(
                [&] { return !f.wm().Logger().Detecting() && ModelessText(f).contains(port); }, 10000));
            // Time for a repeated message, or the general one, to arrive before the messages are
            // counted.
            QTest::qWait(300);
        }

        const QString text = ModelessText(f);
        if (forbidden) {
            QVERIFY2(text.contains(QStringLiteral("permission denied")), qPrintable(text));
            // The group comes first and the user second, as usermod takes them: for the group
            // dialout and the user pupil, "sudo usermod -a -G dialout pupil".
            QVERIFY2(text.contains(QStringLiteral("sudo usermod -a -G %1 %2").arg(group, user)), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("log out and log in again")), qPrintable(text));
        } else {
            QVERIFY2(text.contains(QStringLiteral("in use by another program")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Close the other program")), qPrintable(text));
        }
        QVERIFY(f.window->ModelessMessage().Box()->button(QMessageBox::Ok));
        // Once, and in place of the message that no logger was found.
        int told = 0;
        for (const QList<QVariant>& message : messages.Rows()) {
            told += message.at(1).toString() == text ? 1 : 0;
            QVERIFY(message.at(1).toString() != QStringLiteral("Logger has not been detected"));
        }
        QCOMPARE(told, 1);
        QVERIFY(!f.wm().Logger().Detected());
    }

    // A short run is made first, so that the download has to be added as a second run. The
    // simulator then offers a stored run, and the test follows the dialog, the polling and the
    // store until every sample has come.
    void theLoggersStoredRunIsDownloadedWithItsProgress()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        ShellFixture f;
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f, 7, 20));
        logger.wireless.SetFastStreaming(true);
        HubSpy ended(&f.hub(), &CPradovalSignals::LoggerExperimentEnd);
        QVERIFY(PressRun(f));
        // The run ends by itself; Run is not pressed again. Its end must not bring up the progress
        // dialog.
        QTRY_COMPARE_WITH_TIMEOUT(f.run()->RunState(), int(CRunController::RunIdle), 8000);
        QVERIFY(!Progress(f)->isVisible());

        // The logger recorded a run by itself and reports its end: after its
        // pause the stored samples are downloaded. They are sent as fast as
        // the program takes them; a loaded machine may leave them unread for
        // seconds, which must cost no sample (a logger drops what stays
        // unread for its second, and the download would be offered again).
        const int samples = 2000000;
        // Set before the transfer begins and as long as the loop below may wait, 120 seconds, so
        // the simulator does not give up earlier than the test.
        logger.wireless.SetWriteStall(120000);
        logger.wireless.AddStoredRun(SimStoredRunOf(logger.wireless.Sensors(), samples));
        HubSpy started(&f.hub(), &CPradovalSignals::LoggerDownloadStarted);
        HubSpy finished(&f.hub(), &CPradovalSignals::LoggerDownloadFinshed);
        QVERIFY(logger.wireless.SendExperimentEnded());
        QVERIFY(started.wait(8000));
        QVERIFY(Progress(f)->isVisible());
        QCOMPARE(Progress(f)->labelText(), QStringLiteral("Downloading..."));
        QCOMPARE(Progress(f)->windowTitle(), QStringLiteral("Velmo"));
        // Polling pauses during the download and is checked to be on again after it.
        QVERIFY(!f.wm().Loggers().SetupController()->IsPolling());
        f.window->updateActions();
        QVERIFY(!f.Action(KeyConnect)->isEnabled());

        // The bar follows the samples that have come.
        QList<int> seen;
        QElapsedTimer watch;
        // The loop ends with the download or after two minutes. The check on finished below tells
        // the two apart. qWait runs the event loop, without which neither samples nor signals
        // would be handled.
        watch.start();
        // Some seconds, many more on a loaded machine.
        while (finished.isEmpty() && watch.elapsed() < 120000) {
            // A value is noted the first time it is seen, so a bar that stands still between two
            // looks adds nothing to the list.
            if (Progress(f)->isVisible() && !seen.contains(Progress(f)->value()))
                seen << Progress(f)->value();
            QTest::qWait(20);
        }
        qInfo() << "download took" << watch.elapsed() << "ms; progress seen" << seen;
        QVERIFY(!finished.isEmpty());
        // The bar counts samples, not percent: its maximum is the size of the stored run.
        QCOMPARE(Progress(f)->maximum(), samples);
        QVERIFY2(seen.size() >= 2, "the bar did not move");
        // Each new value must be higher than the one noted before it, and none may pass the number
        // of samples.
        for (int i = 1; i < seen.size(); ++i)
            QVERIFY(seen[i - 1] < seen[i] && seen[i] <= samples);
        QTRY_VERIFY(!Progress(f)->isVisible());
        QVERIFY(f.wm().Loggers().SetupController()->IsPolling());

        CDataManager& store = f.logic()->DataManager();
        QCOMPARE(store.GetNumDataFolders(), 2);
        CDataFolder* download = store.GetLastDataFolder();
        QCOMPARE(download->Name(), QStringLiteral("Run 2"));
        QCOMPARE(store.GetDataBranch(download->BranchKeys().GetAt(0))->GetSampleCount(), samples);
    }

    // Either all four numbers are read or all four are -1; a name with the hardware alone counts
    // as having none. The minor needs two digits, so "2.01" gives 2 and 1, "1.10" gives 1 and 10,
    // and "2.1" is not accepted. HW and FW in the middle of a word are passed over, and letter
    // case does not matter.
    void aFirmwareImageNamesItsModelAndVersion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("versions"); // hardware major, minor, firmware major, minor
        QTest::newRow("maker's name") << "/images/Sondrel_HW2.01_FW1.10.bin" << QList<int> {2, 1, 1, 10};
        QTest::newRow("lower case, dashes") << "sondrel-hw3.00-fw3.08.img" << QList<int> {3, 0, 3, 8};
        QTest::newRow("no versions") << "firmware.bin" << QList<int> {-1, -1, -1, -1};
        QTest::newRow("model only") << "Sondrel_HW2.01.bin" << QList<int> {-1, -1, -1, -1};
        QTest::newRow("inside a word") << "XHW2.01_XFW1.10.bin" << QList<int> {-1, -1, -1, -1};
        QTest::newRow("minor of one digit") << "Sondrel_HW2.1_FW1.10.bin" << QList<int> {-1, -1, -1, -1};
    }
    void aFirmwareImageNamesItsModelAndVersion()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, versions);
        // Called on the class, so no window or logger is needed. Only the name is examined: none
        // of these files is created.
        const CFirmwareImage image = CShellLogicHost::ImageNamed(name);
        QCOMPARE(image.path, name);
        // The outer parentheses keep the commas of the list from being taken by the macro as
        // separate arguments.
        QCOMPARE((QList<int> {image.hardwareMajor, image.hardwareMinor, image.firmwareMajor, image.firmwareMinor}),
            versions);
    }

    // Goes through the steps before an update in their order: the file is chosen, its name is
    // compared with the logger, and only then would the user be asked to confirm. The test stops
    // at each of the first two.
    void theFirmwareMenuAsksForAnImageAndRefusesOneOfAnotherModel()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless, HelloInfo()};
        ShellFixture f;
        QVERIFY(Detected(f));
        QTemporaryDir dir;
        HubSpy messages(&f.hub(), &CPradovalSignals::GuiModallessMsg);
        f.window->updateActions();
        MultiAction* update = f.Action(KeyFirmwareUpdate);
        QVERIFY(update->isEnabled());

        // Cancelled: nothing asked, nothing said.
        update->trigger();
        // No file name is queued yet, so the prompt answers as if cancelled. Its caption is
        // recorded all the same, which proves that it was asked.
        QCOMPARE(f.prompts.fileCaptions, QStringList {"Firmware update"});
        QVERIFY(f.prompts.messages.isEmpty());
        QVERIFY(messages.isEmpty());

        // An image for another model: refused before anything is asked or written.
        for (const QString& name : {QStringLiteral("Sondrel_HW2.01_FW3.08.bin"), QStringLiteral("update.bin")}) {
            // One name is queued for each trigger, as the prompt uses one up each time.
            f.prompts.fileNames << WriteImage(dir, name, 3000);
            update->trigger();
        }
        QCOMPARE(messages.count(), 2);
        for (const QList<QVariant>& message : messages.Rows()) {
            QCOMPARE(message.at(0).toString(), QStringLiteral("Firmware update"));
            QCOMPARE(
                message.at(1).toString(), QStringLiteral("This firmware file is not meant for this logger model."));
        }
        QVERIFY(f.prompts.messages.isEmpty());
        // No frame to enter the boot loader reached the logger, so the refusals came before
        // anything was sent.
        QCOMPARE(logger.wireless.CountFrames(Sondrel::OpEnterBootloader), 0);
    }

    void aFirmwareUpdateShowsItsProgressAndEndsAsFailedOrDone_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the boot loader refuses the image") << false;
        QTest::newRow("the logger takes it and restarts") << true;
    }
    // The test plays the boot loader: it waits for each frame from the program and then injects
    // the answer. Both rows run alike up to the final answer, whose last byte, 00 or 01, decides
    // between failure and success.
    void aFirmwareUpdateShowsItsProgressAndEndsAsFailedOrDone()
    {
        QFETCH(bool, accepted);
        SimulatedLogger logger {SimulatedLogger::Wireless, HelloInfo()};
        ShellFixture f;
        QVERIFY(Detected(f));
        QTemporaryDir dir;
        // The file name and the Yes are queued before the menu is used, since both prompts are
        // answered while the action runs. The image names hardware 3.00, as the logger does, and
        // so gets past the check of the model.
        f.prompts.fileNames << WriteImage(dir, QStringLiteral("Sondrel_HW3.00_FW3.08.bin"), 3000);
        f.prompts.buttons << QMessageBox::Yes;
        HubSpy messages(&f.hub(), &CPradovalSignals::GuiModallessMsg);
        // Looks through all messages so far for exactly this text. In a row of the spy, 0 is the
        // title, 1 the text and 2 whether the message stays until closed.
        auto said = [&](const QString& text) {
            for (const QList<QVariant>& message : messages.Rows())
                if (message.at(1).toString() == text)
                    return true;
            return false;
        };

        f.window->updateActions();
        f.Action(KeyFirmwareUpdate)->trigger();
        // Confirmed with both versions in view.
        QCOMPARE(f.prompts.titles(), QStringList {"Firmware update"});
        QVERIFY(f.prompts.texts().first().contains(QLatin1String("3.08")));
        QVERIFY(logger.wireless.WaitForFrames(Sondrel::OpEnterBootloader, 1, 3000));

        // The boot loader's answers, as it gives them.
        QVERIFY(logger.wireless.InjectBytes(QByteArray::fromHex("3db701f0")));
        QTRY_VERIFY(Progress(f)->isVisible());
        QVERIFY(!f.wm().Loggers().SetupController()->IsPolling());
        QTRY_COMPARE(logger.wireless.CountFrames(Sondrel::OpBootloaderInfo), 1);
        QVERIFY(logger.wireless.InjectBytes(QByteArray::fromHex("3db701f2")));
        QTRY_COMPARE(Progress(f)->value(), 26);
        // The 3000 bytes go out in three packets. The count includes the earlier ones, so it
        // equals the packet's number, and the next packet is not sent until this one is answered.
        for (int packet = 1; packet <= 3; ++packet) {
            QTRY_COMPARE(logger.wireless.CountFrames(Sondrel::OpBootloaderData), packet);
            QVERIFY(logger.wireless.InjectBytes(QByteArray::fromHex("3db703f30000")));
        }
        QTRY_COMPARE(logger.wireless.CountFrames(Sondrel::OpLeaveBootloader), 1);
        // The progress travels to the window by a queued signal, which a busy
        // machine may deliver after the simulator has the last frame.
        QTRY_COMPARE(Progress(f)->value(), 50);
        QCOMPARE(Progress(f)->labelText(), QStringLiteral("Firmware file transfer..."));
        QVERIFY(Progress(f)->isVisible());

        if (!accepted) {
            QVERIFY(logger.wireless.InjectBytes(QByteArray::fromHex("3db702f400")));
            QTRY_VERIFY(!Progress(f)->isVisible());
            QVERIFY(said(QStringLiteral("The logger did not accept the new firmware. The update failed.")));
            // A success message sent late, after the failure, would show up in this time.
            QTest::qWait(200);
            QVERIFY(!said(QStringLiteral("Update successful.")));
            return;
        }
        QVERIFY(logger.wireless.InjectBytes(QByteArray::fromHex("3db702f401")));
        // The port closes; the update is done when the restarted logger answers.
        QTRY_VERIFY(!f.wm().Logger().Detected());
        // The logger is gone, yet the dialog stays and nothing is announced: acceptance alone does
        // not end the update.
        QVERIFY(Progress(f)->isVisible());
        QVERIFY(!said(QStringLiteral("Update successful.")));
        // The program must have finished with the old connection before it is told to connect
        // again. The simulator then answers as the restarted logger, and that brings the message
        // of success.
        QTRY_VERIFY(!f.wm().Logger().Busy());
        f.wm().onLoggerConnect();
        QTRY_VERIFY_WITH_TIMEOUT(said(QStringLiteral("Update successful.")), 10000);
        QVERIFY(!Progress(f)->isVisible());
        QVERIFY(f.wm().Logger().Detected());
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Firmware update"));
        QVERIFY(messages.last().at(2).toBool()); // stays until closed with OK
    }

    // The order of choice is the language's own page, then the English one, then none: a German
    // page is not opened for French. In the last row "en" counts as opened because the desktop was
    // asked for the page, even though it found no program for it.
    void helpOpensThePageOfTheChosenLanguageOrTheEnglishOne_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("pages"); // the languages that have a page
        QTest::addColumn<bool>("desktopOpens");
        QTest::addColumn<QString>("opened"); // the language whose page opens; empty: none
        QTest::addColumn<QString>("told"); // the start of the warning; empty: none

        QTest::newRow("English") << "en" << QStringList {"en", "de"} << true << "en" << "";
        QTest::newRow("German with its own page") << "de" << QStringList {"en", "de"} << true << "de" << "";
        QTest::newRow("German without one") << "de" << QStringList {"en"} << true << "en" << "";
        QTest::newRow("Japanese, another page only") << "ja" << QStringList {"en", "de"} << true << "en" << "";
        QTest::newRow("no pages at all") << "he" << QStringList {} << true << ""
                                         << "The help pages cannot be found.";
        QTest::newRow("a language page but no English") << "fr" << QStringList {"de"} << true << ""
                                                         << "The help pages cannot be found.";
        QTest::newRow("no program for the page") << "en" << QStringList {"en"} << false << "en"
                                                 << "No program could be started";
    }

    // Writes the pages of the row into the help folder, selects the language, and compares the
    // address handed to the desktop and the warning with what the row expects.
    void helpOpensThePageOfTheChosenLanguageOrTheEnglishOne()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, pages);
        QFETCH(bool, desktopOpens);
        QFETCH(QString, opened);
        QFETCH(QString, told);

        ShellFixture f;
        const QString help = f.desktop.HelpFolder();
        for (const QString& code : pages) {
            QVERIFY(QDir().mkpath(help + QLatin1Char('/') + code));
            QFile page(help + QLatin1Char('/') + code + QStringLiteral("/index.html"));
            QVERIFY(page.open(QIODevice::WriteOnly) && page.write("<html></html>") > 0);
        }
        // SelectLanguage takes an index, so the code is looked up first. An index still at -1
        // means a row with a language the program does not have, and ends the test.
        int index = -1;
        for (int i = 0; i < MultiLanguage::LanguageCount; ++i)
            if (f.language->LanguageCode(i) == language)
                index = i;
        QVERIFY(index >= 0);
        f.language->SelectLanguage(index);
        f.desktop.opens = desktopOpens;
        // Cleared last, so that the messages counted below come from the Help command alone.
        f.prompts.messages.clear();

        f.Action(KeyHelp)->trigger();

        const QList<QUrl> expected = opened.isEmpty()
            ? QList<QUrl> {}
            : QList<QUrl> {QUrl::fromLocalFile(help + QLatin1Char('/') + opened + QStringLiteral("/index.html"))};
        // The whole list is compared, so a second page opened as well would fail too.
        QCOMPARE(f.desktop.opened, expected);
        if (told.isEmpty()) {
            QVERIFY(f.prompts.messages.isEmpty());
        } else {
            QCOMPARE(f.prompts.messages.size(), 1);
            // A row gives only the start of the warning; the rest holds the folder, which differs
            // from one run to the next.
            QVERIFY2(f.prompts.texts().first().startsWith(told), qPrintable(f.prompts.texts().first()));
            // The user learns where the pages belong.
            QVERIFY(f.prompts.texts().first().contains(QDir::toNativeSeparators(help)));
        }
    }

    // Signals a download by hand, with no logger present, and ends it with false. The program must
    // close the dialog and start exactly one new detection.
    void aDownloadThatEndsWithoutALoggerLooksForOneAgain()
    {
        ShellFixture f;
        QVERIFY(f.DetectionOver());
        // Set after the first detection is over, so the count of 1 below can only be the new one.
        HubSpy detections(&f.hub(), &CPradovalSignals::LoggerStartDetection);
        f.hub().SignalLoggerDownloadStarted();
        QVERIFY(Progress(f)->isVisible());
        f.hub().SignalLoggerDownloadFinshed(false);
        QVERIFY(!Progress(f)->isVisible());
        QCOMPARE(detections.count(), 1);
        // Lets the new detection finish before the fixture is destroyed.
        QVERIFY(f.DetectionOver());
    }

    // The box is run through the scripted prompts, which note the dialog's name; the test
    // therefore goes on without anyone closing it.
    void theAboutBoxIsRunModally()
    {
        ShellFixture f;
        f.Action(KeyAbout)->trigger();
        QCOMPARE(f.prompts.dialogs, QStringList {"aboutDialog"});
    }
};

// Supplies main with the application object that the fixtures' windows need, and runs the test
// functions in the order they are declared.
QTEST_MAIN(LoggerEventsTest)
#include "tst_logger_events.moc"
