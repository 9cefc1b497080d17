// A paired wireless logger reached over Bluetooth by the real detection: the
// logic manager's port listing sets up the RFCOMM terminal through the
// Bluetooth access (the stand-in service on a private bus, the kernel's
// requests recorded), and the terminal is the simulator's pseudo-terminal.

#include "HubSpy.h"
#include "LogicManagerFixture.h"
#include "loggers/BluetoothFixture.h"

#include <QTest>

#include <cmath>

namespace {

constexpr int VoltageSlot = 88; // voltage ±25 V, two bytes a value

quint32 RawValue(int channel, quint32 sample)
{
    return 2048 + 10 * (sample % 100) + 100 * quint32(channel);
}

// The voltage sensor's data sheet: 1.2211 mV per count about 2048.
double Voltage(quint32 raw)
{
    return double(0.0012211f) * (double(raw) - 2048.0);
}

const char* const RfcommTerminal = "/dev/rfcomm0";

// The logic manager as the program builds it, with the Bluetooth access as
// its serial ports' Bluetooth layer. The enumeration lists the terminal the
// set-up creates (udev would, once it exists); the kernel's stand-in makes it
// the simulator's pseudo-terminal.
class BluetoothLoggerFixture
{
public:
    BluetoothLoggerFixture()
    {
        UsePrivateConfigFolder();
        QFile::remove(
            QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/PV4Settings.ini"));
        helper.SetTimings(QuickBluetoothTimings());
        logic.reset(new CLogicManager(CLogicManagerParts {hub, setup, host, helper}));
        logic->SensorInfo().LoadSensorInfo();
        logic->InitLogicManager();
        manager()->SetTimings(QuickTimings());
        FillSondrelCatalogue(catalogue, logic->SensorInfo());
        ListPorts({QString::fromLatin1(RfcommTerminal) + QStringLiteral("=0000:0000")});
    }
    ~BluetoothLoggerFixture()
    {
        Shutdown();
        sim.Close();
    }

    void Shutdown()
    {
        if (!logic)
            return;
        logic->ExitLogicManager();
        logic.reset();
        qunsetenv("VELMO_SERIAL_PORTS");
    }

    void ListPorts(const QStringList& entries)
    {
        qputenv("VELMO_SERIAL_PORTS", entries.join(QLatin1Char(',')).toLocal8Bit());
    }

    CSondrelManager* manager() const { return logic->SondrelManager(); }

    bool OpenLogger(const QString& linkPath = QString())
    {
        sim.SetSensors({SimSensorFromCatalogue(catalogue, 1, VoltageSlot)});
        sim.SetValueSource(&RawValue);
        if (!sim.Open(linkPath))
            return false;
        kernel.terminal = sim.SlavePath();
        return true;
    }

    bool Detect(int timeoutMs = 8000)
    {
        HubSignalValues<QString> connected(&hub, &CPradovalSignals::LoggerConnected);
        logic->StartLoggersDetection();
        return WaitUntil([&] { return manager()->IsConnected() && !connected.values.isEmpty(); }, timeoutMs);
    }

    bool PollStatus(int timeoutMs = 3000)
    {
        HubSignalValues<int> status(&hub, &CPradovalSignals::LoggerStatusArrived);
        logic->UserStatusRequest(0);
        return WaitUntil([&] { return !status.values.isEmpty(); }, timeoutMs);
    }

    void SelectVoltage(int rateCode, int samples)
    {
        CSetupInfo::Locker lock(&setup);
        setup.SetSelectedSensors({SelectedSensor(logic->SensorInfo(), VoltageSlot)});
        setup.SetRateCode(rateCode);
        setup.SetNumberOfSamples(samples);
    }

    RfcommKernelDouble kernel;
    CBluetoothHelper_linux helper {kernel};
    QTemporaryDir dir;
    CPradovalSignals hub;
    CSetupInfo setup;
    TestLogicManagerHost host;
    std::unique_ptr<CLogicManager> logic;
    CSondrelCatalogue catalogue;
    CSondrelSimulator sim;
};

} // namespace

class TestBluetoothLoggerEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UsePrivateConfigFolder();
        const QString failure = m_rig.Start();
        if (!failure.isEmpty())
            QSKIP(qPrintable(failure));
    }

    void init()
    {
        m_rig.Service().SetServicePresent(true);
        m_rig.Service().SetPairedDevices({PairedLogger(QStringLiteral("Headset"), QStringLiteral("00:11:22:33:44:00")),
            PairedLogger(QStringLiteral("Sondrel 42"), QStringLiteral("00:11:22:33:44:55"))});
        m_rig.Service().ClearCalls();
    }

    void withoutAUsbLoggerThePairedLoggerIsConnectedAndRunsAnExperiment()
    {
        BluetoothLoggerFixture f;
        QVERIFY(f.OpenLogger());
        QVERIFY(f.Detect());

        // Connected through the terminal the set-up made for the paired logger.
        const RfcommKernelDouble::Request create = f.kernel.Requests(QStringLiteral("create")).value(0);
        QCOMPARE(f.kernel.CountOf(QStringLiteral("create")), 1);
        QCOMPARE(RfcommKernelDouble::Address(create.request.dst), QStringLiteral("00:11:22:33:44:55"));
        QCOMPARE(f.kernel.Requests(QStringLiteral("open")).value(0).path, QByteArray(RfcommTerminal));
        QVERIFY(f.helper.IsConnected2Serial());
        QVERIFY(f.manager()->IsConnectedViaBluetooth());
        QVERIFY(f.logic->IsConnectedViaBlueThooth());
        QCOMPARE(f.logic->Settings().LastPort(), QString::fromLatin1(RfcommTerminal));

        QVERIFY(f.PollStatus());
        f.SelectVoltage(7, 100); // 10 per second
        f.sim.SetFastStreaming(true);
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 8000));

        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 1);
        CDataFolder* run = f.logic->DataManager().GetDataFolderByIndex(0);
        QCOMPARE(run->GetNumberBranches(), 1);
        CDataBranch* voltage = f.logic->DataManager().GetDataBranch(run->BranchKeys().GetAt(0));
        QVERIFY(voltage);
        QCOMPARE(voltage->Name(), QStringLiteral("Voltage"));
        QCOMPARE(voltage->GetSampleCount(), 100);
        for (int k = 0; k < 100; ++k) {
            QCOMPARE(voltage->GetXSample(k), double(k));
            // Double arithmetic on the same inputs: equal to rounding.
            QVERIFY(std::fabs(voltage->GetYSample(k) - Voltage(RawValue(0, quint32(k)))) < 1e-9);
        }

        // Closing the logger at exit hangs the terminal up and releases it.
        f.Shutdown();
        QCOMPARE(f.kernel.CountOf(QStringLiteral("release")), 1);
        QCOMPARE(int(f.kernel.Requests(QStringLiteral("release")).first().request.flags), 4);
        QVERIFY(!f.helper.IsConnected2Serial());
        QCOMPARE(f.kernel.OpenSockets(), 0);
    }

    void aUsbLoggerIsPreferredAndBluetoothLeftAlone()
    {
        BluetoothLoggerFixture f;
        const QString usbPort = f.dir.filePath(QStringLiteral("velmo-logger0"));
        f.ListPorts({QString::fromLatin1(RfcommTerminal) + QStringLiteral("=0000:0000"),
            usbPort + QStringLiteral("=0483:5740")});
        QVERIFY(f.OpenLogger(usbPort));
        QVERIFY(f.Detect());
        QVERIFY(!f.manager()->IsConnectedViaBluetooth());
        // The service was read once, by the watch that follows it; no
        // connection was set up.
        QTRY_COMPARE(f.helper.Watch().View().state, BluetoothState::LoggersPaired);
        QCOMPARE(m_rig.Service().Calls(),
            QStringList {QStringLiteral("org.freedesktop.DBus.ObjectManager.GetManagedObjects /")});
        QVERIFY(f.kernel.Calls().isEmpty());
    }

    // No logger to reach: the detection ends without one, quietly, having
    // asked the kernel for nothing.
    void withoutAReachableLoggerTheDetectionEndsQuietly_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("said");
        QTest::newRow("no Bluetooth service") << "no service"
                                              << "Bluetooth service is not running";
        QTest::newRow("no adapter") << "no adapter"
                                    << "Insert Bluetooth adapter";
        QTest::newRow("the adapter off") << "adapter off"
                                         << "Bluetooth adapter is powered off";
        QTest::newRow("no logger paired") << "none paired"
                                          << "No paired logger";
    }

    void withoutAReachableLoggerTheDetectionEndsQuietly()
    {
        QFETCH(QString, state);
        QFETCH(QString, said);
        StandInAdapter adapter;
        adapter.devices = {PairedLogger(QStringLiteral("Sondrel 42"), QStringLiteral("00:11:22:33:44:55"))};
        if (state == QLatin1String("adapter off"))
            adapter.powered = false;
        else if (state == QLatin1String("none paired"))
            adapter.devices.clear();
        m_rig.Service().SetAdapters(
            state == QLatin1String("no adapter") ? QList<StandInAdapter>() : QList<StandInAdapter> {adapter});
        m_rig.Service().SetServicePresent(state != QLatin1String("no service"));
        BluetoothLoggerFixture f;
        // No RFCOMM terminal is made, so none is listed.
        f.ListPorts({});
        LoggedMessages messages;
        HubSignalValues<bool> ended(&f.hub, &CPradovalSignals::LoggerEndDetection);

        for (int round = 0; round < 2; ++round) {
            ended.values.clear();
            f.logic->StartLoggersDetection();
            QVERIFY(WaitUntil([&] { return !ended.values.isEmpty(); }, 8000));
            QCOMPARE(ended.values, QVector<bool> {false});
        }
        QVERIFY(!f.manager()->IsConnected());
        QVERIFY(f.kernel.Calls().isEmpty());
        // Said once over both detections, and no line of Bluetooth.
        QCOMPARE(messages.Info(), QStringList {said});
        for (const QString& line : messages.All())
            QVERIFY2(!line.contains(QLatin1String("Bluetooth")) && !line.contains(QLatin1String("RFCOMM")),
                qPrintable(line));
    }

    void aLoggerPairedWhileTheProgramRunsIsDetected()
    {
        m_rig.Service().SetPairedDevices(
            {PairedLogger(QStringLiteral("Headset"), QStringLiteral("00:11:22:33:44:00"))});
        BluetoothLoggerFixture f;
        QVERIFY(f.OpenLogger());
        QTRY_COMPARE(f.helper.Watch().View().state, BluetoothState::NoPairedLogger);
        HubSignalValues<QString> connected(&f.hub, &CPradovalSignals::LoggerConnected);

        // Found by a scan, then paired: announced like a plugged port, and
        // the detection it starts sets the connection up and finds the logger.
        m_rig.Service().PairDevice(0, PairedLogger());
        QVERIFY(WaitUntil([&] { return f.manager()->IsConnected() && !connected.values.isEmpty(); }, 8000));
        QCOMPARE(f.logic->ActiveLogger(), static_cast<ILogger*>(f.manager()));
        QVERIFY(f.manager()->IsConnectedViaBluetooth());
        QCOMPARE(f.kernel.CountOf(QStringLiteral("create")), 1);
        QCOMPARE(RfcommKernelDouble::Address(f.kernel.Requests(QStringLiteral("create")).value(0).request.dst),
            QStringLiteral("00:11:22:33:44:55"));
        QVERIFY(f.PollStatus());
    }

    // While a paired logger is connected, the service changes: the logger is
    // closed when it is the one that went, and left alone otherwise.
    void theConnectedLoggerGoneFromTheServiceIsClosed_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("closed");
        QTest::newRow("the logger removed") << "remove logger" << true;
        QTest::newRow("its adapter switched off") << "power off" << true;
        QTest::newRow("another paired logger removed") << "remove other" << false;
        QTest::newRow("another logger paired") << "pair other" << false;
    }

    void theConnectedLoggerGoneFromTheServiceIsClosed()
    {
        QFETCH(QString, change);
        QFETCH(bool, closed);
        const StandInDevice other = PairedLogger(QStringLiteral("Sondrel 43"), QStringLiteral("00:11:22:33:44:56"));
        if (change != QLatin1String("pair other"))
            m_rig.Service().SetPairedDevices({PairedLogger(), other});
        BluetoothLoggerFixture f;
        QVERIFY(f.OpenLogger());
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus());
        QTRY_COMPARE(f.helper.Watch().View().state, BluetoothState::LoggersPaired);
        HubSpy lost(&f.hub, &CPradovalSignals::LoggerDisconnected);
        HubSpy starts(&f.hub, &CPradovalSignals::LoggerStartDetection);

        if (change == QLatin1String("remove logger"))
            m_rig.Service().RemoveDevice(QStringLiteral("00:11:22:33:44:55"));
        else if (change == QLatin1String("power off"))
            m_rig.Service().SetPowered(0, false);
        else if (change == QLatin1String("remove other"))
            m_rig.Service().RemoveDevice(other.address);
        else
            m_rig.Service().PairDevice(0, other);

        if (closed) {
            QVERIFY(WaitUntil([&] { return !lost.isEmpty(); }, 4000));
            QVERIFY(!f.manager()->IsConnected());
            // Closing the port ended the connection: the terminal was released.
            QVERIFY(WaitUntil([&] { return f.kernel.CountOf(QStringLiteral("release")) == 1; }));
            QVERIFY(!f.helper.IsConnected2Serial());
            QCOMPARE(f.kernel.OpenSockets(), 0);
        } else {
            QTRY_COMPARE(f.helper.Watch().View().loggers.size(), change == QLatin1String("pair other") ? 2 : 1);
            QTest::qWait(100);
            QVERIFY(lost.isEmpty());
            QVERIFY(starts.isEmpty());
            QVERIFY(f.manager()->IsConnected());
            QVERIFY(f.PollStatus());
        }
    }

    void aSilentLoggerIsLostByTheWatchdogAndConnectedAgainLater()
    {
        BluetoothLoggerFixture f;
        QVERIFY(f.OpenLogger());
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus()); // the first receipt starts the watchdog
        HubSpy lost(&f.hub, &CPradovalSignals::LoggerDisconnected);

        f.sim.SetSilent(true);
        QVERIFY(WaitUntil([&] { return !lost.isEmpty(); }, 4000));
        QVERIFY(!f.manager()->IsConnected());
        // The closed port ended the connection: the terminal was released.
        QVERIFY(WaitUntil([&] { return f.kernel.CountOf(QStringLiteral("release")) == 1; }));
        QVERIFY(!f.helper.IsConnected2Serial());
        QCOMPARE(f.kernel.OpenSockets(), 0);

        // The logger is back: the next detection sets the connection up again.
        f.sim.SetSilent(false);
        m_rig.Service().ClearCalls();
        QVERIFY(f.Detect());
        QVERIFY(!m_rig.Service().Calls().isEmpty());
        QCOMPARE(f.kernel.CountOf(QStringLiteral("create")), 2);
        QVERIFY(f.helper.IsConnected2Serial());
        QVERIFY(f.PollStatus());
    }

    void exitDuringTheConnectAttemptsIsPrompt()
    {
        BluetoothLoggerFixture f;
        QVERIFY(f.OpenLogger());
        // The program's pace, and a logger that never answers the connect.
        f.helper.SetTimings(CBluetoothTimings());
        f.kernel.connectHangs = true;
        f.logic->StartLoggersDetection();
        QVERIFY(f.kernel.WaitForConnects(1, 5000));

        QElapsedTimer exit;
        exit.start();
        f.Shutdown();
        QVERIFY2(exit.elapsed() < 3000, qPrintable(QString::number(exit.elapsed())));
        QCOMPARE(f.kernel.CountOf(QStringLiteral("create")), 0);
        QCOMPARE(f.kernel.OpenSockets(), 0);
    }

private:
    BluetoothServiceRig m_rig;
};

QTEST_MAIN(TestBluetoothLoggerEndToEnd)
#include "tst_bluetooth_logger_end_to_end.moc"
