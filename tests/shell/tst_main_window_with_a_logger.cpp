// The main window with a simulated logger of each family on a pseudo-terminal:
// the window's own detection finds it, and the commands follow the logger's
// state, during a run too; Connect never starts a detection while a run, a
// download or a detection is under way.

#include "HubSpy.h"
#include "LoggerSession.h"
#include "Pictures.h"
#include "ShellFixture.h"
#include "SimulatedLogger.h"
#include "StandInWindows.h"

#include "loggers/sondrel/SondrelManager.h"
#include "shell/ConnectionButton.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

class MainWindowWithALoggerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void eachLoggerFamilyIsFoundAndTheCommandsFollowIt_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<double>("type");
        QTest::addColumn<bool>("download");
        QTest::newRow("wireless") << int(SimulatedLogger::Wireless) << 70.0 << true;
        QTest::newRow("sensor-link: nothing to download") << int(SimulatedLogger::SensorLink) << 12.0 << false;
    }
    void eachLoggerFamilyIsFoundAndTheCommandsFollowIt()
    {
        QFETCH(int, family);
        QFETCH(double, type);
        QFETCH(bool, download);
        SimulatedLogger logger {SimulatedLogger::Family(family)};
        QVERIFY(logger.IsOpen());
        StandInWindows windows;
        ShellFixture f(&windows);
        QVERIFY(Detected(f));
        QCOMPARE(f.wm().Logger().Seen().type, type);
        QVERIFY(!f.wm().Logger().Seen().bluetooth);
        // "Trying to connect..." went away when the logger was found.
        QVERIFY(f.window->ModelessMessage().Box()->isHidden());

        f.window->updateActions();
        QVERIFY(!f.Action(KeyConnect)->isEnabled());
        QCOMPARE(f.Action(KeyDownload)->isEnabled(), download);
        QVERIFY(f.Action(KeyFirmwareUpdate)->isEnabled());
        // Nothing is selected yet: nothing to run.
        QVERIFY(!f.run()->isEnabled());

        // Ctrl offers Connect again, to look for the logger anew.
        HoldCtrl(f.window, true);
        f.window->updateActions();
        QVERIFY(f.Action(KeyConnect)->isEnabled());
        HoldCtrl(f.window, false);

        QVERIFY(SelectReportedSensors(f));
        f.window->updateActions();
        QVERIFY(f.run()->isEnabled());
        QVERIFY(f.window->ExperimentModeButton()->isEnabled());
    }

    void theSetupControllerPollsTheLoggerAndTheLoggerLayerCanPauseThePoll()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        ShellFixture f(nullptr, QuickSetupPoll());
        QVERIFY(Detected(f));
        CSetupWindow* setup = f.wm().Loggers().SetupController();
        QVERIFY(setup->IsPolling());
        QVERIFY(!setup->RatesListEmpty());
        HubSpy status(&f.hub(), &CPradovalSignals::LoggerStatusArrived);
        QVERIFY(status.wait(3000));

        f.logic()->StopSetupTimers(true);
        QVERIFY(!setup->IsPolling());
        f.logic()->StopSetupTimers(false);
        QVERIFY(setup->IsPolling());
    }

    void duringARunOnlyTheWindowCommandsStayEnabled()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        StandInWindows windows;
        ShellFixture f(&windows, ShortEndPause());
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        HubSpy started(&f.hub(), &CPradovalSignals::LoggerStartedRun);
        HubSpy detections(&f.hub(), &CPradovalSignals::LoggerStartDetection);
        f.hub().SignalUserStartedRun();
        QVERIFY(started.wait(10000));
        QVERIFY(f.wm().Runs().RunInProgress());

        HoldCtrl(f.window, true);
        f.window->updateActions();
        for (MultiActionKeyType key : {KeyOpen, KeySamples, KeyNew, KeySave, KeySaveAs, KeyUndo, KeyPaste, KeyDownload,
                 KeyFirmwareUpdate, KeyConnect, KeyCurveFit, KeyArea, KeyLogin})
            for (MultiAction* action : f.Actions(key))
                QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        for (MultiActionKeyType key : {KeyHistoryWindow, KeySetupWindow, KeyGraphWindow, KeyTableWindow})
            QVERIFY(f.Action(key)->isEnabled());
        // Connect with Ctrl held would close the port under the run.
        f.wm().onLoggerConnect();
        HoldCtrl(f.window, false);
        QCOMPARE(detections.count(), 0);

        HubSpy ended(&f.hub(), &CPradovalSignals::LoggerExperimentEnd);
        f.logic()->SendStopCmd(f.logic()->ActiveLogger(), true);
        QVERIFY(ended.wait(10000));
        QTRY_VERIFY(!f.wm().Runs().RunInProgress());
        f.window->updateActions();
        QVERIFY(f.Action(KeyDownload)->isEnabled());
        QVERIFY(f.Action(KeyOpen)->isEnabled());
        // The run is in the store: a new workspace and Save As have something to act on.
        for (MultiAction* action : f.Actions(KeyNew) + f.Actions(KeySaveAs))
            QVERIFY(action->isEnabled());
    }

    // The run button still plays in the pause after a run; the run is over by then.
    void closingInThePauseAfterARunClosesWithoutAskingAboutTheRun()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        // A pause long enough that the close surely falls into it.
        CProgramTimings timings = QuickLoggers();
        timings.run.endPauseMs = 60000;
        ShellFixture f(nullptr, timings);
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f, 10, 20)); // 100 a second for 0.2 s: the run ends by itself
        QVERIFY(PressRun(f));
        QTRY_COMPARE_WITH_TIMEOUT(f.run()->RunState(), int(CRunController::RunEndPause), 10000);
        QVERIFY(f.run()->isPlaying());

        QCOMPARE(ShellFixture::RunUntilExit([&] { f.window->close(); }), 0);
        QVERIFY(f.prompts.messages.isEmpty());
        QVERIFY(!f.logic());
    }

    void connectLooksForTheLoggerAgainOnlyWhenIdle()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        ShellFixture f;
        QVERIFY(Detected(f));
        HubSpy detections(&f.hub(), &CPradovalSignals::LoggerStartDetection);

        // A logger is connected: Connect alone does nothing.
        f.wm().onLoggerConnect();
        QCOMPARE(detections.count(), 0);

        // During a download, not even with Ctrl held.
        f.hub().SignalLoggerDownloadStarted();
        HoldCtrl(f.window, true);
        f.window->updateActions();
        QVERIFY(!f.Action(KeyConnect)->isEnabled());
        f.wm().onLoggerConnect();
        QCOMPARE(detections.count(), 0);
        f.hub().SignalLoggerDownloadFinshed(false);

        // Idle, with Ctrl held: a new detection, which finds the logger again.
        f.window->updateActions();
        QVERIFY(f.Action(KeyConnect)->isEnabled());
        f.wm().onLoggerConnect();
        HoldCtrl(f.window, false);
        QVERIFY(detections.count() >= 1);
        QVERIFY(Detected(f));
        QTRY_VERIFY_WITH_TIMEOUT(!f.wm().Logger().Detecting(), 15000);
    }

    void connectNeverStartsASecondDetection()
    {
        QTemporaryDir dir;
        qputenv("VELMO_SERIAL_PORTS", (dir.path() + QStringLiteral("/no-such-port=0483:5740")).toLocal8Bit());
        ShellFixture f;
        QTRY_VERIFY_WITH_TIMEOUT(f.logic()->SondrelManager()->detectionInProgress(), 10000);
        QVERIFY(f.wm().Logger().Busy());
        HubSpy detections(&f.hub(), &CPradovalSignals::LoggerStartDetection);
        for (bool ctrl : {false, true}) {
            HoldCtrl(f.window, ctrl);
            f.window->updateActions();
            QVERIFY(!f.Action(KeyConnect)->isEnabled());
            f.wm().onLoggerConnect();
        }
        HoldCtrl(f.window, false);
        QCOMPARE(detections.count(), 0);

        // Cancel in the "Trying to connect..." message calls the detection off.
        QMessageBox* box = f.window->ModelessMessage().Box();
        QCOMPARE(box->text().trimmed(), QStringLiteral("Trying to connect..."));
        HubSpy ended(&f.hub(), &CPradovalSignals::LoggerEndDetection);
        box->buttons().value(0)->click();
        QVERIFY(!ended.isEmpty() || ended.wait(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!f.logic()->SondrelManager()->detectionInProgress(), 5000);
        qunsetenv("VELMO_SERIAL_PORTS");
    }

    void theFirmwareUpdateIsConfirmedThroughThePrompts()
    {
        // Firmware 3.07, boot loader 1.00, hardware 3.00.
        SimulatedLogger logger {SimulatedLogger::Wireless, QByteArray("\x03\x07\x01\x00\x03\x00", 6)};
        ShellFixture f;
        QVERIFY(Detected(f));
        QTemporaryDir dir;
        QFile imageFile(dir.filePath(QStringLiteral("firmware.bin")));
        QVERIFY(imageFile.open(QIODevice::WriteOnly));
        imageFile.write(QByteArray(4096, '\x5a'));
        imageFile.close();
        CFirmwareImage image;
        image.path = imageFile.fileName();
        image.hardwareMajor = 3;
        image.hardwareMinor = 0;
        image.firmwareMajor = 3;
        image.firmwareMinor = 8;

        f.prompts.buttons << QMessageBox::No;
        QCOMPARE(f.logic()->RequestFirmwareUpdate(image), FirmwareUpdateResult::Declined);
        QCOMPARE(f.prompts.titles(), QStringList {"Firmware update"});
        const QString asked = f.prompts.texts().value(0);
        QVERIFY2(asked.contains(QLatin1String("3.07")) && asked.contains(QLatin1String("3.08")), qPrintable(asked));
        QVERIFY(f.logic()->SondrelManager()->FirmwareImagePath().isEmpty());

        // The About box shows what the logger reported.
        QVERIFY(SelectReportedSensors(f));
        QString firmware, bootLoader;
        f.prompts.dialogHandler = [&](QDialog& box) {
            firmware = box.findChild<QLabel*>(QStringLiteral("FWVersionLabel"))->text();
            bootLoader = box.findChild<QLabel*>(QStringLiteral("bootloaderVersionLabel"))->text();
            return int(QDialog::Accepted);
        };
        f.wm().onAbout();
        QCOMPARE(firmware, QStringLiteral("Firmware Version: 3.07"));
        QCOMPARE(bootLoader, QStringLiteral("Boot-Loader Version: 1.00"));
    }

    void theWindowRendersLikeAFinishedProgram()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        ShellFixture f(nullptr, ShortEndPause());
        QVERIFY(Detected(f));
        QVERIFY(SelectReportedSensors(f));
        f.window->updateActions();
        QTest::qWait(100);
        const QImage shot = f.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        SavePicture(shot, QStringLiteral("main-window.png"));

        QVERIFY(shot.width() >= 500 && shot.height() >= 500);
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2)
                colours.insert(shot.pixel(x, y));
        QVERIFY2(colours.size() > 200, qPrintable(QString::number(colours.size())));
        // The dark menu bar, the green run button, the grey work area.
        const QPoint menu = f.window->MenuBar().mapTo(f.window, QPoint(f.window->MenuBar().width() - 5, 5));
        QCOMPARE(QColor(shot.pixel(menu)), QColor(95, 95, 95));
        const QPoint button = f.run()->mapTo(f.window, QPoint(30, 45));
        const QColor green(shot.pixel(button));
        QVERIFY2(green.green() > green.red() + 60 && green.green() > green.blue() + 60, qPrintable(green.name()));
        const QPoint area = f.wm().mapTo(f.window, QPoint(f.wm().width() / 2, f.wm().height() / 2));
        QCOMPARE(QColor(shot.pixel(area)), QColor(96, 96, 96));
        // The connection button names the logger, with its battery.
        QTRY_VERIFY(f.window->ConnectionButton()->BatteryIcon() != 0);
        QVERIFY(f.window->ConnectionButton()->isVisible());
        // Right of the tabs, all of it inside the window.
        const QRect corner(f.window->ConnectionButton()->mapTo(f.window, QPoint()), QSize(130, 20));
        QVERIFY(f.window->rect().contains(corner));

        // After a run: idle again, the run in the store.
        HubSpy started(&f.hub(), &CPradovalSignals::LoggerStartedRun);
        QVERIFY(PressRun(f));
        QVERIFY(started.wait(5000));
        // Stopped once the run has stored samples.
        const auto stored = [&] {
            const CDataFolder* run = f.logic()->DataManager().GetLastDataFolder();
            if (!run || run->GetNumberBranches() == 0)
                return 0;
            const CDataBranch* series = f.logic()->DataManager().GetDataBranch(run->BranchKeys().GetAt(0));
            return series ? series->GetSampleCount() : 0;
        };
        QTRY_VERIFY(stored() > 0);
        QVERIFY(PressRun(f));
        QTRY_COMPARE_WITH_TIMEOUT(f.run()->RunState(), int(CRunController::RunIdle), 5000);
        f.window->updateActions();
        QTest::qWait(100);
        const QImage after = f.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        SavePicture(after, QStringLiteral("main-window-after-run.png"));
        QCOMPARE(f.logic()->DataManager().GetNumDataFolders(), 1);
        QCOMPARE(QColor(after.pixel(button)), green);
    }
};

QTEST_MAIN(MainWindowWithALoggerTest)
#include "tst_main_window_with_a_logger.moc"
