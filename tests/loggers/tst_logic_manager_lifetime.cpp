// The logic manager's logger table, port enumeration and exit: which logger
// becomes active, what survives a new detection, and that exit joins every
// worker thread whatever the loggers are doing.

#include "HubSpy.h"
#include "LogicManagerFixture.h"
#include "SensorLinkDouble.h"

#include <QTest>

// Detection works from the ports listed in VELMO_SERIAL_PORTS, as path=vendor:product entries, so
// a test that needs other ports sets the variable after building its fixture and before detection
// starts. Detect is used where the result matters, StartLoggersDetection where the test has to act
// while detection is still under way. The exit tests hold detection or a run at a chosen point,
// then time ExitLogicManager against a bound to tell a thread that was woken from one that was
// waited out.
class TestLogicManagerLifetime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void theActiveLoggerIsTheConnectedFamily()
    {
        LogicManagerFixture f;
        QCOMPARE(f.logic->GetActiveLogger(), nullptr);
        QVERIFY(!f.logic->IsLoggerConnected());
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        QCOMPARE(f.logic->GetActiveLogger(), static_cast<ILogger*>(f.manager()));
        QCOMPARE(f.logic->GetConnectedLoggerType(), LoggerTypeSondrel);
        // Type 70 is the wireless family and 12 the sensor-link one, which is found by type
        // although it is not connected. An unknown type such as 0 gives a null pointer.
        QCOMPARE(f.logic->GetLoggerByType(70), static_cast<ILogger*>(f.manager()));
        QCOMPARE(f.logic->GetLoggerByType(12), f.logic->SensorLinkFamily()->Logger());
        QCOMPARE(f.logic->GetLoggerByType(0), nullptr);
    }

    // At the shared full rate the sensors divide 100000 samples a second: four of them leave 4 /
    // 100000 s, or 40 microseconds, between samples of one sensor.
    void experimentIntervalsComeFromTheFamilysTables_data()
    {
        QTest::addColumn<int>("rateCode");
        QTest::addColumn<int>("sensors");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("seconds");
        QTest::newRow("no family") << 6 << 1 << 0 << 0.0;
        QTest::newRow("wireless, 1 per second") << 6 << 1 << 70 << 1.0;
        QTest::newRow("wireless, shared full rate") << 14 << 4 << 70 << 4.0 / 100000.0;
        QTest::newRow("sensor-link, 1 per second") << 6 << 1 << 12 << 1.0;
    }
    void experimentIntervalsComeFromTheFamilysTables()
    {
        QFETCH(int, rateCode);
        QFETCH(int, sensors);
        QFETCH(int, type);
        QFETCH(double, seconds);
        LogicManagerFixture f;
        // No logger is opened here: the type argument alone picks the table, so intervals can be
        // asked for before anything is connected.
        const ExperimentInterval interval
            = f.logic->GetExperimentInterval(short(rateCode), short(sensors), short(type));
        QCOMPARE(interval.seconds, seconds);
        if (type == 0)
            QCOMPARE(interval.displayUnit, short(0));
    }

    void twoDetectionStartsInARowRunOneEnumeration()
    {
        LogicManagerFixture f;
        // With no ports listed the enumeration finds nothing and ends with false.
        qputenv("VELMO_SERIAL_PORTS", QByteArray());
        HubSpy starts(&f.hub, &CPradovalSignals::LoggerStartDetection);
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerEndDetection);
        f.logic->StartLoggersDetection();
        f.logic->StartLoggersDetection();
        // Both calls announce a start, but only the first shows the message. The counts are read
        // without a wait, so both signals must be emitted inside the calls.
        QCOMPARE(starts.count(), 2);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(1).toString(), QStringLiteral("Trying to connect..."));
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }));
        // Gives a second enumeration time to report its end, which would raise the count to 2.
        QTest::qWait(50);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().toBool(), false);
    }

    void aUsbLoggerIsPreferredToAPairedOne()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        const QString paired = f.dir.path() + QStringLiteral("/Sondrel-paired");
        // The paired port is listed first on purpose: taking the first logger port found would
        // choose it, so the USB port can win only by preference.
        qputenv("VELMO_SERIAL_PORTS",
            (paired + QStringLiteral("=0000:0000,") + f.portPath + QStringLiteral("=0483:5740")).toLocal8Bit());
        QVERIFY(f.Detect());
        QCOMPARE(f.manager()->OpenedPortPath(), f.portPath);
        QVERIFY(!f.manager()->IsConnectedViaBluetooth());
    }

    void onlyLoggerPortsAreListedWithTheirFamilysName()
    {
        LogicManagerFixture f;
        // The last entry shares its vendor id 1f0c with an accepted one and differs only in the
        // product id, so both halves of the pair have to match. The two ports kept stay in the
        // order of the list.
        qputenv("VELMO_SERIAL_PORTS",
            "/tmp/velmo-a=0483:5740,/tmp/velmo-b=1f0c:1000,/tmp/velmo-c=0403:6001,/tmp/velmo-d=1f0c:1001");
        const QList<QextPortInfo> ports = f.logic->getUSBPorts();
        QCOMPARE(ports.size(), 2);
        QCOMPARE(ports[0].portName, QStringLiteral("/tmp/velmo-a"));
        QCOMPARE(ports[0].friendName, QStringLiteral("Sondrel (USB)"));
        QCOMPARE(ports[1].portName, QStringLiteral("/tmp/velmo-b"));
        QCOMPARE(ports[1].friendName, QStringLiteral("TESKLink"));
    }

    void theSensorLinkFamilyIsSearchedFirst()
    {
        auto* link = new SensorLinkDouble;
        // Both families could connect: the double reports a port and the simulated wireless logger
        // is open as well. That no hello frame was sent shows that the search ended with the first
        // family.
        link->portPresent = true;
        LogicManagerFixture f(QStringLiteral("velmo-logger0"), QStringLiteral("0483:5740"), link);
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        f.logic->StartLoggersDetection();
        QVERIFY(WaitUntil([&] { return link->detections == 1; }));
        QCOMPARE(f.logic->ActiveLogger(), static_cast<ILogger*>(link));
        QCOMPARE(f.sim.CountFrames(Sondrel::OpHello), 0);
    }

    void userCalibrationsSurviveANewDetection()
    {
        LogicManagerFixture f;
        CalibrationValues offset;
        offset.type = CalibrationOffset;
        offset.real1 = 1.5;
        offset.measured1 = 1.0;
        // Stored before any logger is opened, so the values have to outlive two detections and the
        // close between them.
        f.logic->SensorsCalibration().setCalibrationValues(offset, 88);
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        f.manager()->CloseLogger(false);
        QVERIFY(f.Detect());
        const SensorCalibrationInfo kept = f.logic->SensorsCalibration().GetCalibrationInfo(88);
        QCOMPARE(kept.type, int(CalibrationOffset));
        // The offset is the real value less the measured one: 1.5 - 1.0 = 0.5.
        QCOMPARE(kept.offset, 0.5);
    }

    void aClosedLoggerStartsANewRunAfterReconnecting()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus());
        // The large second argument keeps the run going until the logger is closed under it.
        f.SelectReportedSensors(10, 100000);
        HubSpy started(&f.hub, &CPradovalSignals::LoggerStartedRun);
        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !started.isEmpty(); }));
        QVERIFY(f.manager()->IsRunning());

        f.manager()->CloseLogger(true);
        // Read straight after the close: the running and downloading states must be reset by
        // CloseLogger itself. If they stayed set, the new run below could be taken for one already
        // under way.
        QVERIFY(!f.manager()->IsRunning());
        QVERIFY(!f.manager()->IsDownloading());

        QVERIFY(f.Detect());
        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return started.count() == 2; }));
        // The interrupted run keeps its folder and the new one is added behind it, at index 1.
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 2);
        QCOMPARE(f.Run(1)->Name(), QStringLiteral("Run 2"));
        f.logic->SendStopCmd(f.logic->ActiveLogger(), true);
        QVERIFY(WaitUntil([&] { return !f.manager()->IsRunning(); }));
    }

    void stoppingDetectionInTheHelloLoopEndsItOnceAndLeavesThePortOpen()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        // The port is already open when the simulator falls silent, so detection gets past opening
        // and keeps sending hellos that nobody answers.
        f.sim.SetSilent(true);
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerEndDetection);
        HubSpy connected(&f.hub, &CPradovalSignals::LoggerConnected);
        f.logic->StartLoggersDetection();
        QVERIFY(WaitUntil([&] { return f.sim.CountFrames(Sondrel::OpHello) >= 2; }));

        f.logic->StopLoggerDetection();
        // Counted after the stop, as a hello may already be on its way; one more is allowed for.
        const int hellos = f.sim.CountFrames(Sondrel::OpHello);
        QTest::qWait(300);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().toBool(), false);
        QVERIFY(connected.isEmpty());
        // Stopping detection ends the search but does not close the port.
        QVERIFY(f.manager()->IsComInitilazied());
        QVERIFY(f.sim.CountFrames(Sondrel::OpHello) <= hellos + 1); // at most the one under way
    }

    void exitDuringTheHelloLoopJoinsEveryThreadAtOnce()
    {
        LogicManagerFixture f;
        SondrelTimings t = QuickTimings();
        // Longer than the 1000 ms allowed for the exit, so an exit that sat out the pause between
        // two hellos would fail. The pause has to be interrupted.
        t.helloIntervalMs = 1500;
        f.manager()->SetTimings(t);
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        f.sim.SetSilent(true);
        f.logic->StartLoggersDetection();
        QVERIFY(WaitUntil([&] { return f.sim.CountFrames(Sondrel::OpHello) >= 1; }));
        QElapsedTimer exit;
        exit.start();
        f.logic->ExitLogicManager();
        QVERIFY2(exit.elapsed() < 1000, qPrintable(QString::number(exit.elapsed())));
        const int hellos = f.sim.CountFrames(Sondrel::OpHello);
        QTest::qWait(200);
        QCOMPARE(f.sim.CountFrames(Sondrel::OpHello), hellos);
    }

    void exitWhileAPortWillNotOpenEndsTheRetries()
    {
        LogicManagerFixture f;
        SondrelTimings t = QuickTimings();
        // The bound of 1500 ms leaves room for one retry wait of 1000 ms but not for two: the exit
        // may finish the wait under way, and no further attempt may follow.
        t.portOpenRetryMs = 1000;
        f.manager()->SetTimings(t);
        // Listed, but no device answers to the name.
        f.logic->StartLoggersDetection();
        QVERIFY(WaitUntil([&] { return f.manager()->detectionInProgress(); }));
        QElapsedTimer exit;
        exit.start();
        f.logic->ExitLogicManager();
        QVERIFY2(exit.elapsed() < 1500, qPrintable(QString::number(exit.elapsed())));
        // No wait here: ExitLogicManager may return only after the open loop has ended.
        QVERIFY(!f.manager()->detectionInProgress());
    }

    // The exit takes two calls. The first only leaves a request, which the open loop sees within
    // its 200 ms retry wait; the second finds the loop ended, joins the threads and clears the
    // pending state. A caller that does not call again would leave the exit pending.
    void theDeferredExitWaitsForThePortOpenLoop()
    {
        LogicManagerFixture f;
        SondrelTimings t = QuickTimings();
        t.portOpenRetryMs = 200;
        f.manager()->SetTimings(t);
        f.logic->StartLoggersDetection();
        QVERIFY(WaitUntil([&] { return f.manager()->detectionInProgress(); }));
        f.logic->DoExitLogicManager(); // the loop still runs: only the request is made
        QVERIFY(f.manager()->detectionInProgress());
        QVERIFY(WaitUntil([&] { return !f.manager()->detectionInProgress(); }, 1000));
        f.logic->DoExitLogicManager(); // now it ends the threads too
        QVERIFY(!f.logic->ExitPending());
    }

    void exitDuringARunJoinsEveryThread()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88), f.Sensor(2, 89)}));
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus());
        f.SelectReportedSensors(12, 1000000);
        f.sim.SetFastStreaming(true);
        HubSpy started(&f.hub, &CPradovalSignals::LoggerStartedRun);
        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !started.isEmpty(); }));
        // Waits for 50 packets so that the exit meets threads busy with incoming data, not a run
        // that has only just been announced.
        QVERIFY(f.sim.WaitForSentPackets(50, 5000));
        QElapsedTimer exit;
        exit.start();
        f.logic->ExitLogicManager();
        QVERIFY2(exit.elapsed() < 2000, qPrintable(QString::number(exit.elapsed())));
        // The goodbye went out before the port closed.
        QVERIFY(WaitUntil([&] { return f.sim.CountFrames(Sondrel::OpGoodbye) == 1; }, 2000));
    }
};

QTEST_MAIN(TestLogicManagerLifetime)
#include "tst_logic_manager_lifetime.moc"
