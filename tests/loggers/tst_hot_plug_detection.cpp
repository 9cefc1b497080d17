// The hot-plug manager on the enumerator's notices: which plugged devices make
// a logger active and start detection, and which removals close which logger.

#include "HubSpy.h"
#include "LogicManagerFixture.h"
#include "SensorLinkDouble.h"

#include <QTest>

namespace {

// The vendor and product pair given to Plug() and Unplug() tells the manager which logger family a
// notice is about.
constexpr int SondrelVendor = CDeviceDetectionManager::SondrelVendor;
constexpr int SondrelProduct = CDeviceDetectionManager::SondrelProduct;
constexpr int LinkVendor = CDeviceDetectionManager::SensorLinkVendor;
constexpr int LinkProduct = CDeviceDetectionManager::SensorLinkProduct;

} // namespace

class TestHotPlugDetection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void portNumberIsWhatRemainsWithoutCom_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("windows name") << "COM7" << 7;
        QTest::newRow("small letters") << "com12" << 12;
        QTest::newRow("mixed letters") << "CoM3" << 3;
        // Taking COM out of this path leaves no number, so 0 is expected as for the empty name and
        // COMx. The digit at its end plays no part.
        QTest::newRow("linux device") << "/dev/ttyACM0" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("no number") << "COMx" << 0;
    }
    void portNumberIsWhatRemainsWithoutCom()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(CDeviceDetectionManager::GetPortNumer(name), number);
    }

    void aWirelessLoggerPluggedOnUsbIsDetectedOnItsPort()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        // Made before the plug so that a quick connection cannot slip past it.
        HubSpy connected(&f.hub, &CPradovalSignals::LoggerConnected);

        f.Plug(f.portPath, SondrelVendor, SondrelProduct);
        // Port and active logger are checked right after the plug without waiting, so the notice
        // has to set both before it returns. The connection itself comes later and is waited for.
        QCOMPARE(f.logic->Settings().LastPort(), f.portPath);
        QCOMPARE(f.logic->ActiveLogger(), static_cast<ILogger*>(f.manager()));
        QVERIFY(WaitUntil([&] { return !connected.isEmpty(); }));
        QVERIFY(f.manager()->IsConnected());
        QVERIFY(f.logic->DeviceDetectionManager()->IsLoggerDetected());
    }

    void aPlugAfterASuccessfulDetectionStartsNoNewOne()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        // Created after Detect(), so that detection is not counted. The same spy runs through all
        // steps below, and the final count of 1 belongs to the last plug alone.
        HubSpy starts(&f.hub, &CPradovalSignals::LoggerStartDetection);

        // While connected nothing happens at all.
        f.Plug(QStringLiteral("/dev/ttyACM5"), SondrelVendor, SondrelProduct);
        QVERIFY(starts.isEmpty());
        // Closed without a removal of its device, the logger still counts as found.
        f.manager()->CloseLogger(true);
        // CloseLogger() ends the connection but not the detected state, and that state is what
        // holds back a new detection here.
        f.Plug(QStringLiteral("/dev/ttyACM5"), SondrelVendor, SondrelProduct);
        QVERIFY(starts.isEmpty());
        // Once a wireless device went away, the next one is detected.
        f.Unplug(QStringLiteral("/dev/ttyACM6"), SondrelVendor, SondrelProduct);
        // The removed device was on ttyACM6, not on the logger's port: any removal with the
        // wireless ids is enough to allow a new detection.
        f.Plug(f.portPath, SondrelVendor, SondrelProduct);
        QCOMPARE(starts.count(), 1);
    }

    void bluetoothPortsAreRecognisedByTheirNames_data()
    {
        QTest::addColumn<QString>("enumName");
        QTest::addColumn<QString>("friendName");
        QTest::addColumn<bool>("detected");
        QTest::newRow("BTHENUM") << "BTHENUM"
                                 << "" << true;
        QTest::newRow("Sondrel in enumName") << "MySondrel"
                                             << "" << true;
        QTest::newRow("bt port in capitals") << ""
                                             << "Standard BT PORT (COM4)" << true;
        // This row and the next repeat accepted names in small letters: the match on enumName
        // tells upper from lower case.
        QTest::newRow("bthenum in small letters") << "bthenum"
                                                  << "" << false;
        QTest::newRow("sondrel in small letters") << "sondrel"
                                                  << "" << false;
        QTest::newRow("anything else") << "USB"
                                       << "Modem" << false;
    }
    void bluetoothPortsAreRecognisedByTheirNames()
    {
        QFETCH(QString, enumName);
        QFETCH(QString, friendName);
        QFETCH(bool, detected);
        LogicManagerFixture f;
        HubSpy starts(&f.hub, &CPradovalSignals::LoggerStartDetection);
        // These ids alone start nothing, as the last row shows, so the two names decide the
        // result.
        f.Plug(QStringLiteral("/dev/rfcomm3"), 0x1234, 0x5678, enumName, friendName);
        QCOMPARE(!starts.isEmpty(), detected);
        QCOMPARE(f.logic->ActiveLogger() == f.manager(), detected);
        // An unrecognised port must not be remembered either, so the stored port stays empty.
        QCOMPARE(f.logic->Settings().LastPort(), detected ? QStringLiteral("/dev/rfcomm3") : QString());
    }

    void aSensorLinkLoggerPluggedInStartsItsOwnDetection()
    {
        // Handed to the fixture below. The test keeps the plain pointer to read what the double
        // records, which is valid only as long as the double lives.
        auto* link = new SensorLinkDouble;
        LogicManagerFixture f(QStringLiteral("velmo-logger0"), QStringLiteral("0483:5740"), link);
        HubSpy starts(&f.hub, &CPradovalSignals::LoggerStartDetection);
        f.Plug(link->port, LinkVendor, LinkProduct);
        // One call for the plug. The count has to stay at 1 when the same device is plugged again
        // with a wireless logger connected.
        QCOMPARE(link->detections, 1);
        QCOMPARE(f.logic->ActiveLogger(), static_cast<ILogger*>(link));
        QVERIFY(starts.isEmpty()); // no port enumeration

        // With a wireless logger connected, the same plug does nothing.
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        f.Plug(link->port, LinkVendor, LinkProduct);
        QCOMPARE(link->detections, 1);
    }

    void removingAnotherDeviceLeavesTheLoggerConnected()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        // Fills the channel list, so that the checks below can tell whether a removal cleared it.
        QVERIFY(f.PollStatus());
        HubSpy lost(&f.hub, &CPradovalSignals::LoggerDisconnected);
        HubSpy usb(&f.hub, &CPradovalSignals::usbDeviceDisconnected);
        HubSpy battery(&f.hub, &CPradovalSignals::BatteryLevelUpdate);
        HubSpy name(&f.hub, &CPradovalSignals::LoggerNameUpdate);

        // Same ids but another port. The battery and name displays are reset all the same, while
        // the connection and the one reported channel stay: only the port tells whether the
        // connected logger has gone.
        f.Unplug(QStringLiteral("/dev/ttyACM9"), SondrelVendor, SondrelProduct);
        QCOMPARE(usb.count(), 1);
        QCOMPARE(battery.first().first().toInt(), -1);
        QCOMPARE(name.first().first().toString(), QString());
        QVERIFY(lost.isEmpty());
        QVERIFY(f.manager()->IsConnected());
        QCOMPARE(f.setup.GetLoggerStatus().m_Channels.size(), 1);

        // Now the port is the logger's own, so the connection is closed, reported once as lost,
        // and the channels are cleared.
        f.Unplug(f.portPath, SondrelVendor, SondrelProduct);
        QCOMPARE(lost.count(), 1);
        QVERIFY(!f.manager()->IsConnected());
        QVERIFY(f.setup.GetLoggerStatus().m_Channels.isEmpty());
    }

    void unpluggingTheSensorLinkLoggerEndsItsRunBeforeTheDisconnection_data()
    {
        QTest::addColumn<bool>("running");
        // The expected signals in order: the end of a run has to be announced before the loss of
        // its logger.
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("running") << true << QStringList {"end", "lost"};
        QTest::newRow("idle") << false << QStringList {"lost"};
    }
    void unpluggingTheSensorLinkLoggerEndsItsRunBeforeTheDisconnection()
    {
        QFETCH(bool, running);
        QFETCH(QStringList, notices);
        auto* link = new SensorLinkDouble;
        LogicManagerFixture f(QStringLiteral("velmo-logger0"), QStringLiteral("0483:5740"), link);
        // The state is set directly on the double, so no detection or start has to run first.
        link->connected = true;
        link->running = running;
        QStringList seen;
        // Both handlers append to one list, because separate spies would give the counts but not
        // the order between the two signals.
        QObject::connect(&f.hub, &CPradovalSignals::LoggerExperimentEnd, &f.hub, [&] { seen.append("end"); });
        QObject::connect(&f.hub, &CPradovalSignals::LoggerDisconnected, &f.hub, [&] { seen.append("lost"); });
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);

        f.Unplug(link->port, LinkVendor, LinkProduct);
        QCOMPARE(seen, notices);
        QCOMPARE(link->closes, QVector<bool> {true}); // without a goodbye
        // Only a run lost with the logger is news to the user; this one had no sample yet.
        QCOMPARE(messages.count(), running ? 1 : 0);
        if (running) {
            const QString text = messages.first().at(1).toString();
            // The text has to name the port of the removed logger. The double delivered nothing,
            // so the variant without samples is expected.
            QVERIFY2(text.contains(QStringLiteral("The logger on %1 was disconnected during the run.").arg(link->port))
                    && text.contains(QStringLiteral("No samples had arrived.")),
                qPrintable(text));
        }
    }

    void aSensorLinkRemovalLeavesAConnectedWirelessLoggerAlone()
    {
        auto* link = new SensorLinkDouble;
        LogicManagerFixture f(QStringLiteral("velmo-logger0"), QStringLiteral("0483:5740"), link);
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        HubSpy lost(&f.hub, &CPradovalSignals::LoggerDisconnected);
        f.Unplug(link->port, LinkVendor, LinkProduct);
        // Both families announce a loss through this same signal, so sending it here would report
        // the wireless logger as gone while it is still connected.
        QVERIFY(lost.isEmpty());
        QVERIFY(link->closes.isEmpty());
        QVERIFY(f.manager()->IsConnected());
    }

    void theWatchdogsRemovalClosesTheLoggerAndShowsTheMessage_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("idle") << false;
        QTest::newRow("running") << true;
    }
    void theWatchdogsRemovalClosesTheLoggerAndShowsTheMessage()
    {
        QFETCH(bool, running);
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, 88)}));
        QVERIFY(f.Detect());
        if (running) {
            QVERIFY(f.PollStatus());
            // At 10 per second, 100000 samples take 10000 seconds, so the run cannot finish during
            // the test.
            f.SelectReportedSensors(7, 100000); // 10 per second
            f.hub.SignalUserStartedRun();
            QVERIFY(WaitUntil([&] {
                // The series may not exist yet at the first polls, hence the null test. Waiting
                // for three samples makes sure that the message has both kept and missing samples
                // to report.
                const CDataBranch* series = f.Series(f.Run(0), 0);
                return series && series->GetSampleCount() >= 3;
            }));
        }
        HubSpy lost(&f.hub, &CPradovalSignals::LoggerDisconnected);
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
        // The watchdog passes a fixed marker instead of a port name. It closes the connected
        // logger although it does not match its port, unlike the removal of some other device.
        f.Unplug(QString::fromLatin1(CDeviceDetectionManager::TimerDisconnection), SondrelVendor, SondrelProduct);
        QCOMPARE(lost.count(), 1);
        QVERIFY(!f.manager()->IsConnected());
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(0).toString(), QString());
        const QString text = messages.first().at(1).toString();
        QVERIFY(text.startsWith(QStringLiteral("Logger is disconnected.")));
        QVERIFY(text.contains(QStringLiteral("use Download to retrieve the data")));
        // During a run the message also says what the run kept and what it
        // was still to bring.
        const int stored = running ? f.Series(f.Run(0), 0)->GetSampleCount() : 0;
        // The missing range starts right after the last stored sample: with 5 stored the text says
        // 5 of 100000 and 6–100000. The count is read after the logger was closed. For the idle
        // row the short beginning is enough, since no such part may appear at all.
        const QString kept = running
            ? QStringLiteral("Samples kept in \"%1\": %2 of 100000.\nMissing samples: %3–100000.")
                  .arg(f.Run(0)->Name())
                  .arg(stored)
                  .arg(stored + 1)
            : QStringLiteral("Samples kept");
        // One comparison serves both rows: the text about samples must be there after a run and
        // absent without one.
        QCOMPARE(text.contains(kept), running);
        QCOMPARE(messages.first().at(2).toBool(), true);
        QCOMPARE(messages.first().at(3).toBool(), false);
    }

    void theFirmwareTimeOutReportsAProblem()
    {
        LogicManagerFixture f;
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
        // Called directly instead of waiting for the timer. No update is under way here, so the
        // handler has to cope with that as well.
        f.logic->DeviceDetectionManager()->ConnectionTimeOut();
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(0).toString(), QStringLiteral("Firmware update."));
        QVERIFY(messages.first().at(1).toString().startsWith(QStringLiteral("There was a problem with the upgrade.")));
        QVERIFY(messages.first().at(2).toBool()); // stays until closed with OK
        // After a time-out no image may stay taken and the busy state has to be off, the one that
        // IsFirmwareBusy() reports during a transfer.
        QVERIFY(!f.manager()->Firmware().Image().Taken());
        QVERIFY(!f.manager()->IsFirmwareBusy());
    }
};

// QTEST_MAIN supplies the application object, and with it the event processing that queued signals
// need while a test waits.
QTEST_MAIN(TestHotPlugDetection)
#include "tst_hot_plug_detection.moc"
