// Readings a sensor's conversion has no value for, from a simulated wireless
// logger on a pseudo-terminal through the real threads into the run data: the
// simulator's own readings stay in range at a fast rate, and readings that
// leave the range for good are told to the user once, naming the sensor.

#include "HubSpy.h"
#include "LogicManagerFixture.h"

#include <QTest>

#include <algorithm>

namespace {

// Surface temperature: a thermistor on the logger's 12-bit scale, whose
// divider has no resistance past raw 4504 (13513.5 / 3): readings up there
// have no temperature. Voltage ±25 V beside it converts every reading.
constexpr int SurfaceTemperatureSlot = 101;
constexpr int VoltageSlot = 88;
constexpr int Rate1000PerSecond = 12;
constexpr int Samples = 6000;

const QString Title = QStringLiteral("Readings out of range");

} // namespace

class TestReadingsOutOfRange : public QObject
{
    Q_OBJECT

private:
    bool Connect(LogicManagerFixture& f)
    {
        if (!f.OpenLogger({f.Sensor(1, SurfaceTemperatureSlot), f.Sensor(2, VoltageSlot)}))
            return false;
        if (!f.Detect() || !f.PollStatus())
            return false;
        f.SelectReportedSensors(Rate1000PerSecond, Samples);
        f.sim.SetFastStreaming(true);
        return true;
    }

    // The texts of the out-of-range messages of a run of `Samples` samples.
    QStringList RunAndCollectMessages(LogicManagerFixture& f)
    {
        QStringList texts;
        QObject::connect(&f.hub, &CPradovalSignals::GuiModallessMsg, &f.hub,
            [&texts](const QString& title, const QString& text) {
                if (title == Title)
                    texts << text;
            });
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
        f.hub.SignalUserStartedRun();
        if (!WaitUntil([&] { return !ended.isEmpty(); }, 20000))
            return {QStringLiteral("the run did not end")};
        QCoreApplication::sendPostedEvents(); // the messages queued before the end
        return texts;
    }

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void theSimulatorsOwnReadingsAreAllStoredAtAFastRate()
    {
        LogicManagerFixture f;
        QVERIFY(Connect(f));
        const QStringList messages = RunAndCollectMessages(f);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        CDataBranch* temperature = f.Series(f.Run(0), 0);
        CDataBranch* voltage = f.Series(f.Run(0), 1);
        QVERIFY(temperature && voltage);
        QCOMPARE(temperature->GetSampleCount(), Samples);
        QCOMPARE(voltage->GetSampleCount(), Samples);
        // A room's temperatures, and they move.
        double low = 1e9, high = -1e9;
        for (int i = 0; i < Samples; ++i) {
            low = std::min(low, temperature->GetYSample(i));
            high = std::max(high, temperature->GetYSample(i));
        }
        QVERIFY2(low > 0.0 && high < 60.0 && high - low > 0.5, qPrintable(QStringLiteral("%1 .. %2").arg(low).arg(high)));
    }

    void readingsThatLeaveTheRangeAreToldOnceNamingTheSensor()
    {
        LogicManagerFixture f;
        QVERIFY(Connect(f));
        // Counting readings pass raw 4504 after 3504 samples and never come back.
        f.sim.SetValueSource(SimCountingWireless);
        const QStringList messages = RunAndCollectMessages(f);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("Surface Temperature (input 1)")),
            qPrintable(messages.first()));
        QVERIFY(!messages.first().contains(QStringLiteral("Voltage")));
        CDataBranch* temperature = f.Series(f.Run(0), 0);
        CDataBranch* voltage = f.Series(f.Run(0), 1);
        QVERIFY(temperature && voltage);
        // Raw 4504 at sample 3504; the 5 Hz filter lags a ramp by about 0.1 s.
        const int stored = temperature->GetSampleCount();
        QVERIFY2(stored > 3504 && stored < 3700, qPrintable(QString::number(stored)));
        QCOMPARE(voltage->GetSampleCount(), Samples);
    }

    void aLoggerLostAfterASensorLeftItsRangeIsToldWithTheMostSamplesKept()
    {
        LogicManagerFixture f;
        QVERIFY(Connect(f));
        f.sim.SetValueSource(SimCountingWireless);
        // Unplugged after 5000 samples: the temperature's series stopped near 3600.
        const int perPacket = CSondrelProtocolTables::CalcPacketSize(Rate1000PerSecond, 2);
        QCOMPARE(5000 % perPacket, 0);
        f.sim.DisconnectAfterPackets(5000 / perPacket);
        QStringList lost;
        QObject::connect(
            &f.hub, &CPradovalSignals::GuiModallessMsg, &f.hub, [&lost](const QString&, const QString& text) {
                if (text.contains(QStringLiteral("was disconnected during the run")))
                    lost << text;
            });
        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !lost.isEmpty(); }, 20000));
        QCOMPARE(f.Series(f.Run(0), 1)->GetSampleCount(), 5000);
        QVERIFY(f.Series(f.Run(0), 0)->GetSampleCount() < 3700);
        // The rest of the run's samples never came.
        const QString kept = QStringLiteral("Samples kept in \"%1\": up to 5000 of %2.\nMissing samples: 5001–%2.")
                                 .arg(f.Run(0)->Name())
                                 .arg(Samples);
        QVERIFY2(lost.first().contains(kept), qPrintable(lost.first()));
    }
};

QTEST_MAIN(TestReadingsOutOfRange)
#include "tst_readings_out_of_range.moc"
