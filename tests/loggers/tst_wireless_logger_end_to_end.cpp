// A simulated wireless logger on a pseudo-terminal, found through
// VELMO_SERIAL_PORTS by the real detection, polled, run, stopped, unplugged and
// downloaded through the real threads, ring buffer and parsers.

#include "HubSpy.h"
#include "LogicManagerFixture.h"
#include "RefusedPorts.h"
#include "loggers/PortOpenFailure.h"

#include <QLoggingCategory>
#include <QTest>

#include <atomic>
#include <cmath>
#include <functional>

namespace {

// Voltage ±25 V (catalogue slot 88) on port 1, microphone (slot 89) on port 2:
// two-byte sensors whose values are plain formulas of the raw reading.
constexpr int VoltageSlot = 88;
constexpr int MicrophoneSlot = 89;
// Temperature (slot 72) and humidity (slot 73): other two-byte sensors.
constexpr int TemperatureSlot = 72;
constexpr int HumiditySlot = 73;
// A Geiger-Müller counter (slot 32): four bytes a reading, a count.
constexpr int CounterSlot = 32;

quint32 RawValue(int channel, quint32 sample)
{
    return 2048 + 10 * (sample % 100) + 100 * quint32(channel);
}

// The converted values, from the sensors' data sheets: the voltage sensor's
// 1.2211 mV per count about 2048, the microphone's 1.5 V * (raw / 2048 - 1).
double Voltage(quint32 raw)
{
    return double(0.0012211f) * (double(raw) - 2048.0);
}

double Microphone(quint32 raw)
{
    return 1.5 * (double(raw) / 2048.0) - 1.5;
}

QVector<qint64> FrameTimes(const CSondrelSimulator& sim, unsigned char op)
{
    QVector<qint64> times;
    for (const SimFrameRecord& frame : sim.ReceivedFrames())
        if (frame.op == op)
            times.append(frame.elapsedMs);
    return times;
}

// Counts the serial port's attempts to open one path, by the diagnostic line
// each attempt writes (from whichever thread opens; the lines are switched on
// while it lives), and passes every message on.
class OpenAttempts
{
public:
    explicit OpenAttempts(const QString& path)
    {
        s_line = QStringLiteral("Openning port: %1").arg(path);
        s_count = 0;
        s_previous = qInstallMessageHandler(&Handle);
        QLoggingCategory::setFilterRules(QStringLiteral("velmo.loggers.debug=true"));
    }
    ~OpenAttempts()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(s_previous);
    }
    OpenAttempts(const OpenAttempts&) = delete;
    OpenAttempts& operator=(const OpenAttempts&) = delete;
    int Count() const { return s_count; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message == s_line)
            ++s_count;
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QString s_line;
    static inline std::atomic<int> s_count {0};
    static inline QtMessageHandler s_previous = nullptr;
};

// Data packet `number` of each run or download is left out (cutBytes 0) or
// given up by the logger after its first cutBytes bytes.
void LosePacket(CSondrelSimulator& sim, int number, int cutBytes)
{
    if (cutBytes > 0)
        sim.CutPacket(number, cutBytes);
    else
        sim.DropPacket(number);
}

// How late the simulator may stamp a frame on a busy machine. The frames are
// stamped on arrival, so one that is read late shortens the gap after it and
// lengthens the one before: the time from the first to the last of several
// frames is checked, in which only the first frame's lateness shortens it.
constexpr qint64 ArrivalSlackMs = 250;

} // namespace

class TestWirelessLoggerEndToEnd : public QObject
{
    Q_OBJECT

private:
    // A connected logger with both sensors, its status polled and both selected.
    bool ConnectAndSelect(LogicManagerFixture& f, int rateCode, int samples, int triggerType = 0)
    {
        if (!f.OpenLogger({f.Sensor(1, VoltageSlot), f.Sensor(2, MicrophoneSlot)}))
            return false;
        f.sim.SetValueSource(&RawValue);
        if (!f.Detect() || !f.PollStatus())
            return false;
        f.SelectReportedSensors(rateCode, samples, triggerType);
        return true;
    }

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void detectionSendsAHelloEveryPeriodAndIntervalUntilTheLoggerAnswers()
    {
        // The logger's own pace: a hello every 1750 ms.
        QCOMPARE(SondrelTimings().detectionPeriodMs + SondrelTimings().helloIntervalMs, 1750);
        // Shortened here, the period as long as the interval, so that a gap
        // without the period is half a gap with it.
        LogicManagerFixture f;
        SondrelTimings t = QuickTimings();
        t.detectionPeriodMs = 200;
        t.helloIntervalMs = 200;
        f.manager()->SetTimings(t);
        QVERIFY(f.OpenLogger({f.Sensor(1, VoltageSlot)}));
        f.sim.SetSilent(true);
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerEndDetection);
        HubSpy connected(&f.hub, &CPradovalSignals::LoggerConnected);

        f.logic->StartLoggersDetection();
        // The enumeration reports back through the event loop: keep it running.
        QVERIFY(WaitUntil([&] { return f.sim.CountFrames(Sondrel::OpHello) >= 3; }, 6000));
        // Two gaps of the 200 ms interval plus the 200 ms period; 400 ms would mean the period is missing.
        const QVector<qint64> hellos = FrameTimes(f.sim, Sondrel::OpHello);
        const qint64 span = hellos[2] - hellos[0];
        QVERIFY2(span >= 2 * 400 - ArrivalSlackMs && span <= 2 * (400 + 450),
            qPrintable(QStringLiteral("two hello gaps %1 ms").arg(span)));
        QVERIFY(ended.isEmpty());

        // The rest at the quick pace, set while the detection runs.
        f.manager()->SetTimings(QuickTimings());
        f.sim.SetSilent(false);
        QVERIFY(WaitUntil([&] { return !connected.isEmpty(); }, 4000));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().toBool(), true);
        QCOMPARE(connected.first().first().toString(), f.portPath);
        QCOMPARE(f.logic->Settings().LastPort(), f.portPath); // the device path, saved
        QCOMPARE(f.manager()->GetType(), LoggerTypeSondrel);
        QCOMPARE(f.logic->GetActiveLogger(), static_cast<ILogger*>(f.manager()));
        QCOMPARE(f.logic->GetConnectedLoggerType(), LoggerTypeSondrel);
        QVERIFY(!f.logic->IsConnectedViaBlueThooth());
    }

    void aSilentPortIsGivenUpAfter51Hellos()
    {
        LogicManagerFixture f;
        // Only the count matters: the hellos as close together as the threads allow.
        SondrelTimings t = QuickTimings();
        t.detectionPeriodMs = 2;
        t.helloIntervalMs = 2;
        t.helloLimit = SondrelTimings().helloLimit; // the logger's own count
        f.manager()->SetTimings(t);
        QVERIFY(f.OpenLogger({f.Sensor(1, VoltageSlot)}));
        f.sim.SetSilent(true);
        f.logic->Settings().SetLastPort(QStringLiteral("/dev/previous-logger"));
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerEndDetection);
        HubSpy connected(&f.hub, &CPradovalSignals::LoggerConnected);

        f.logic->StartLoggersDetection();
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 15000));
        QCOMPARE(ended.first().first().toBool(), false);
        // The simulator reads the last hellos from the line after the program
        // has given up: on a busy machine some are still on their way.
        QVERIFY(WaitUntil([&] { return f.sim.CountFrames(Sondrel::OpHello) >= 51; }));
        QCOMPARE(f.sim.CountFrames(Sondrel::OpHello), 51);
        QVERIFY(WaitUntil([&] { return !connected.isEmpty(); }));
        QCOMPARE(connected.first().first().toString(), QString());
        QCOMPARE(f.logic->Settings().LastPort(), QString());
        QVERIFY(!f.manager()->IsComInitilazied());
        QVERIFY(!f.manager()->IsConnected());
    }

    void statusPollingFillsTheSetupModel()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, VoltageSlot), f.Sensor(2, MicrophoneSlot)}));
        f.sim.SetBattery(77);
        f.sim.SetStoredRate(0, 10, 500); // 10 per second, 500 samples
        QVERIFY(f.Detect());
        HubSpy battery(&f.hub, &CPradovalSignals::BatteryLevelUpdate);
        HubSpy status(&f.hub, &CPradovalSignals::LoggerStatusArrived);

        QVERIFY(f.PollStatus());
        QCOMPARE(status.first().first().toInt(), 1);
        const CCurrentLoggerStatus reported = f.setup.GetLoggerStatus();
        QCOMPARE(reported.m_Channels.size(), 2);
        QCOMPARE(reported.m_Channels[0].port, 1);
        QCOMPARE(reported.m_Channels[0].sensor, VoltageSlot);
        QCOMPARE(reported.m_Channels[1].port, 2);
        QCOMPARE(reported.m_Channels[1].sensor, MicrophoneSlot);
        QCOMPARE(reported.m_RateCode, 7);
        QCOMPARE(reported.m_NumberOfSamples, 500);
        QVERIFY(reported.m_AutoDetectMode);
        QVERIFY(WaitUntil([&] { return !battery.isEmpty(); }));
        QCOMPARE(battery.first().first().toInt(), 77);
    }

    void aTimedRunOfTwoSensorsFillsRun1()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 7, 100)); // 10 per second
        f.sim.SetFastStreaming(true);
        HubSpy started(&f.hub, &CPradovalSignals::LoggerStartedRun);
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);

        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }));
        QCOMPARE(started.count(), 1);
        QVERIFY(!f.manager()->IsRunning());

        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 1);
        CDataFolder* run = f.Run(0);
        QCOMPARE(run->Name(), QStringLiteral("Run 1"));
        QCOMPARE(run->GetNumberBranches(), 2);
        CDataBranch* voltage = f.Series(run, 0);
        CDataBranch* microphone = f.Series(run, 1);
        QVERIFY(voltage && microphone);
        QCOMPARE(voltage->Name(), QStringLiteral("Voltage"));
        QCOMPARE(voltage->Unit(), QStringLiteral("V"));
        QCOMPARE(microphone->Name(), QStringLiteral("Microphone"));
        QCOMPARE(voltage->GetSampleCount(), 100);
        QCOMPARE(microphone->GetSampleCount(), 100);
        for (int k = 0; k < 100; ++k) {
            QCOMPARE(voltage->GetXSample(k), double(k));
            // Double arithmetic on the same inputs: equal to rounding.
            QVERIFY(std::fabs(voltage->GetYSample(k) - Voltage(RawValue(0, quint32(k)))) < 1e-9);
            QVERIFY(std::fabs(microphone->GetYSample(k) - Microphone(RawValue(1, quint32(k)))) < 1e-9);
        }
    }

    void aRunMissingAPacketEndsByItselfWithAGapInX_data()
    {
        QTest::addColumn<int>("dropped"); // the packet's number in the run, from 1
        // 0: left out; else the logger gives it up after this many of its 18
        // bytes (sync, length and code 4, header 6, two instants of two sensors 8).
        QTest::addColumn<int>("cutBytes");
        QTest::newRow("the first packet") << 1 << 0;
        QTest::newRow("a packet mid-run") << 7 << 0;
        QTest::newRow("the packet before the last") << 19 << 0;
        QTest::newRow("a packet given up within its samples") << 7 << 13;
        QTest::newRow("a packet given up within its header") << 7 << 8;
        QTest::newRow("the first packet given up within its samples") << 1 << 15;
    }

    void aRunMissingAPacketEndsByItselfWithAGapInX()
    {
        QFETCH(int, dropped);
        QFETCH(int, cutBytes);
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 10, 40)); // 100 per second: 2 instants a packet, 20 packets
        f.sim.SetFastStreaming(true);
        LosePacket(f.sim, dropped, cutBytes);
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);

        f.hub.SignalUserStartedRun();
        // No stop: the last sample ends the run.
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 5000));
        QVERIFY(!f.manager()->IsRunning());
        QCOMPARE(f.sim.CountFrames(Sondrel::OpStop), 0);
        QCOMPARE(f.sim.SentPacketCount(), cutBytes > 0 ? 20 : 19);

        // The samples of the lost packet are missing; every other sample is at
        // the number it was taken at, with the value the logger measured then.
        const int gapStart = 2 * (dropped - 1);
        CDataBranch* voltage = f.Series(f.Run(0), 0);
        CDataBranch* microphone = f.Series(f.Run(0), 1);
        QCOMPARE(voltage->GetSampleCount(), 38);
        QCOMPARE(microphone->GetSampleCount(), 38);
        for (int i = 0; i < 38; ++i) {
            const int sample = i < gapStart ? i : i + 2;
            QCOMPARE(voltage->GetXSample(i), double(sample));
            QCOMPARE(microphone->GetXSample(i), double(sample));
            QVERIFY(std::fabs(voltage->GetYSample(i) - Voltage(RawValue(0, quint32(sample)))) < 1e-9);
            QVERIFY(std::fabs(microphone->GetYSample(i) - Microphone(RawValue(1, quint32(sample)))) < 1e-9);
        }
        QCOMPARE(ended.count(), 1);
    }

    void aRunOnANoisyLineKeepsEveryWholePacket_data()
    {
        // Stray bytes the line adds before every frame the logger sends.
        QTest::addColumn<QByteArray>("noise");
        // 0: every packet whole; else this packet is given up after cutBytes of
        // its 14 bytes (sync, length and code 4, header 6, one instant of two sensors 4).
        QTest::addColumn<int>("cutPacket");
        QTest::addColumn<int>("cutBytes");
        QTest::newRow("a stray byte") << QByteArray::fromHex("55") << 0 << 0;
        QTest::newRow("a first sync byte that begins no frame") << QByteArray::fromHex("3D55") << 0 << 0;
        QTest::newRow("a first sync byte right before the frame") << QByteArray::fromHex("00FF3D") << 0 << 0;
        QTest::newRow("a packet given up within its samples") << QByteArray::fromHex("55") << 40 << 12;
        QTest::newRow("a packet given up within its header") << QByteArray::fromHex("3D55") << 40 << 7;
    }

    void aRunOnANoisyLineKeepsEveryWholePacket()
    {
        QFETCH(QByteArray, noise);
        QFETCH(int, cutPacket);
        QFETCH(int, cutBytes);
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 7, 100)); // 10 per second: one instant a packet, 100 packets
        QCOMPARE(CSondrelProtocolTables::CalcPacketSize(7, 2), 1);
        f.sim.SetFastStreaming(true);
        f.sim.SetGarbageBeforeReplies(noise);
        if (cutPacket > 0)
            f.sim.CutPacket(cutPacket, cutBytes);
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);

        f.hub.SignalUserStartedRun();
        // No stop: the last sample ends the run.
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 5000));
        QVERIFY(!f.manager()->IsRunning());
        QCOMPARE(f.sim.CountFrames(Sondrel::OpStop), 0);
        QCOMPARE(f.sim.SentPacketCount(), 100);

        // Every sample of a whole packet is kept at its own number with the
        // value the logger measured; none of the packet given up is.
        const int kept = cutPacket > 0 ? 99 : 100;
        CDataBranch* voltage = f.Series(f.Run(0), 0);
        CDataBranch* microphone = f.Series(f.Run(0), 1);
        QCOMPARE(voltage->GetSampleCount(), kept);
        QCOMPARE(microphone->GetSampleCount(), kept);
        for (int i = 0; i < kept; ++i) {
            const int sample = cutPacket > 0 && i >= cutPacket - 1 ? i + 1 : i;
            QCOMPARE(voltage->GetXSample(i), double(sample));
            QVERIFY(std::fabs(voltage->GetYSample(i) - Voltage(RawValue(0, quint32(sample)))) < 1e-9);
            QVERIFY(std::fabs(microphone->GetYSample(i) - Microphone(RawValue(1, quint32(sample)))) < 1e-9);
        }
        QCOMPARE(ended.count(), 1);
    }

    void aRunWhoseLastPacketsNeverComeEndsWhenSilentPastItsExpectedEnd_data()
    {
        QTest::addColumn<int>("dropped"); // the packet's number in the run, from 1; 0 for none
        QTest::addColumn<int>("cutBytes"); // 0: left out; else given up after this many bytes
        QTest::addColumn<int>("silentAfter"); // packets before the logger answers nothing; 0 for never
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("stopped"); // the user hears that the logger stopped sending
        QTest::addColumn<QString>("missing"); // the samples the user hears are missing
        // Short by its last packet only: the logger is no news, the missing samples are.
        QTest::newRow("the last packet lost") << 20 << 0 << 0 << 38 << false << QStringLiteral("39–40");
        // What came of it is no sample, and the replies after it are still heard.
        QTest::newRow("the last packet given up within its samples")
            << 20 << 13 << 0 << 38 << false << QStringLiteral("39–40");
        QTest::newRow("the logger goes silent mid-run") << 0 << 0 << 5 << 10 << true << QStringLiteral("11–40");
    }

    void aRunWhoseLastPacketsNeverComeEndsWhenSilentPastItsExpectedEnd()
    {
        QFETCH(int, dropped);
        QFETCH(int, cutBytes);
        QFETCH(int, silentAfter);
        QFETCH(int, kept);
        QFETCH(bool, stopped);
        QFETCH(QString, missing);
        LogicManagerFixture f;
        // 100 per second, 2 instants a packet, 20 packets: the run is expected
        // to end 400 ms after its start; the silence it is given past that is
        // 150 ms. The packets come back to back, so that none is due near that end.
        QVERIFY(ConnectAndSelect(f, 10, 40));
        SondrelTimings t = QuickTimings();
        t.runEndMinSilenceMs = 150;
        f.manager()->SetTimings(t);
        f.sim.SetFastStreaming(true);
        LosePacket(f.sim, dropped, cutBytes);
        f.sim.SilentAfterPackets(silentAfter);
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);

        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 5000));
        QVERIFY(!f.manager()->IsRunning());
        // The logger is told to stop, as after a run that got all its samples.
        QVERIFY(f.sim.WaitForFrames(Sondrel::OpStop, 1, 2000));
        QCOMPARE(f.Series(f.Run(0), 0)->GetSampleCount(), kept);
        QCOMPARE(f.Series(f.Run(0), 1)->GetSampleCount(), kept);

        // The user is told what the run kept and missed, and when it ended
        // short by more than its last packet, that the logger stopped sending;
        // the logger stays connected, since that is all the program knows.
        QVERIFY(WaitUntil([&] { return !messages.isEmpty(); }));
        QVERIFY(f.manager()->IsConnected());
        QVERIFY(f.logic->IsLoggerConnected());
        // The logger answers again: a status poll goes and comes back, and
        // neither the run's end nor the message came twice meanwhile.
        f.sim.SetSilent(false);
        QVERIFY(f.PollStatus());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(f.sim.CountFrames(Sondrel::OpStop), 1);
        QCOMPARE(messages.count(), 1);
        const QString text = messages.first().at(1).toString();
        QCOMPARE(text.contains(QStringLiteral("The logger on %1 stopped sending data").arg(f.portPath)), stopped);
        QVERIFY2(text.contains(QStringLiteral("Samples kept in \"%1\": %2 of 40.\nMissing samples: %3.")
                                   .arg(f.Run(0)->Name())
                                   .arg(kept)
                                   .arg(missing)),
            qPrintable(text));
        QCOMPARE(messages.first().at(2).toBool(), true); // with OK
    }

    void newDataNoticesAreCoalescedAndTheLastComesAfterTheLastSample()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 12, 20000)); // 1000 per second: 20 instants a packet
        f.sim.SetFastStreaming(true);
        QVector<int> seen; // stored samples each notice could see
        int seenAtEnd = -1;
        QObject::connect(&f.hub, &CPradovalSignals::LoggerNewDataArrived, &f.hub, [&] {
            CDataBranch* series = f.Series(f.Run(0), 0);
            seen.append(series ? series->GetSampleCount() : 0);
        });
        QObject::connect(&f.hub, &CPradovalSignals::LoggerExperimentEnd, &f.hub, [&] { seenAtEnd = seen.size(); });

        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return seenAtEnd >= 0; }, 10000));
        QTest::qWait(3 * CLogicManager::NewDataNoticeIntervalMs);
        // The windows heard of every sample before the end of the run, and nothing after it.
        QCOMPARE(seen.size(), seenAtEnd);
        QCOMPARE(seen.last(), 20000);
        QVERIFY2(seen.size() < 20000, qPrintable(QStringLiteral("%1 notices").arg(seen.size())));
        QCOMPARE(f.Series(f.Run(0), 0)->GetSampleCount(), 20000);
    }

    void aStopMidRunEndsTheRunAndKeepsEverySampleReceived()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 10, 100000)); // 100 per second, streamed as it is taken
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);

        f.hub.SignalUserStartedRun();
        QVERIFY(f.sim.WaitForSentPackets(10, 5000));
        f.logic->SendStopCmd(f.logic->ActiveLogger(), true);
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }));
        QVERIFY(!f.manager()->IsRunning());
        QCOMPARE(f.sim.CountFrames(Sondrel::OpStop), 1);

        const int perPacket = CSondrelProtocolTables::CalcPacketSize(10, 2);
        const int sent = f.sim.SentPacketCount();
        CDataBranch* voltage = f.Series(f.Run(0), 0);
        CDataBranch* microphone = f.Series(f.Run(0), 1);
        QCOMPARE(voltage->GetSampleCount(), sent * perPacket);
        QCOMPARE(microphone->GetSampleCount(), sent * perPacket);
        QCOMPARE(ended.count(), 1);
    }

    void aRequestResentDuringARunLeavesTheRunsCountAndChannels()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 9, 40)); // 50 per second, an instant a packet: 0.8 s
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
        f.hub.SignalUserStartedRun();
        QVERIFY(f.sim.WaitForSentPackets(5, 3000));

        // From now on the logger ignores run requests, and the set-up asks for a
        // longer run. The transmit thread prepares and sends a run request four
        // times while the packets of the run under way arrive: its waits,
        // set on the connected logger, let all four fall within the run.
        SondrelTimings t = QuickTimings();
        t.runAckWaitMs = 150;
        f.manager()->SetTimings(t);
        f.sim.SetNoAck(Sondrel::OpRun);
        f.sim.ClearFrameLog();
        {
            CSetupInfo::Locker lock(&f.setup);
            f.setup.SetNumberOfSamples(100000);
        }
        f.manager()->ExecuteDextrionCmd(CMD_RUN);
        QVERIFY(f.sim.WaitForFrames(Sondrel::OpRun, 1, 3000));

        // The run still ends by itself with its 40 samples of both sensors.
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 5000));
        QVERIFY(!f.manager()->IsRunning());
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 1);
        CDataBranch* voltage = f.Series(f.Run(0), 0);
        CDataBranch* microphone = f.Series(f.Run(0), 1);
        QCOMPARE(voltage->GetSampleCount(), 40);
        QCOMPARE(microphone->GetSampleCount(), 40);
        for (int k = 0; k < 40; ++k) {
            QCOMPARE(voltage->GetXSample(k), double(k));
            QVERIFY(std::fabs(voltage->GetYSample(k) - Voltage(RawValue(0, quint32(k)))) < 1e-9);
            QVERIFY(std::fabs(microphone->GetYSample(k) - Microphone(RawValue(1, quint32(k)))) < 1e-9);
        }
    }

    void aLevelTriggeredRunCreatesItsFolderAtTheFirstPacket()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 6, 5, 1)); // 1 per second, trigger above a level
        HubSpy started(&f.hub, &CPradovalSignals::LoggerStartedRun);

        f.hub.SignalUserStartedRun();
        QVERIFY(f.sim.WaitForFrames(Sondrel::OpRun, 1, 3000));
        // Acknowledged at once, first packet a second later: no run yet.
        QTest::qWait(400);
        QVERIFY(f.manager()->RunTracker().PacketsReceived() == 0);
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 0);
        QVERIFY(!f.manager()->IsRunning());

        QVERIFY(WaitUntil([&] { return !started.isEmpty(); }, 3000));
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 1);
        QVERIFY(WaitUntil([&] { return f.Series(f.Run(0), 0)->GetSampleCount() >= 1; }));
        QCOMPARE(f.Series(f.Run(0), 0)->GetYSample(0), Voltage(RawValue(0, 0)));
        QVERIFY(f.manager()->IsRunning());
        f.logic->SendStopCmd(f.logic->ActiveLogger(), true);
        QVERIFY(WaitUntil([&] { return !f.manager()->IsRunning(); }));
    }

    void theLoggersEndOfExperimentReportIsFollowedByADownloadOfItsSamples()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 7, 20));
        f.sim.SetFastStreaming(true);
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
        HubSpy downloadStarted(&f.hub, &CPradovalSignals::LoggerDownloadStarted);
        HubSpy downloadFinished(&f.hub, &CPradovalSignals::LoggerDownloadFinshed);
        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return ended.count() == 1; }));

        f.sim.AddStoredRun(SimStoredRunOf(f.sim.Sensors(), 250));
        f.sim.ClearFrameLog();
        const int stops = f.host.timerStops;
        QVERIFY(f.sim.SendExperimentEnded());
        QVERIFY(WaitUntil([&] { return !downloadFinished.isEmpty(); }));
        // The set-up's poll was stopped for the download.
        QCOMPARE(f.host.timerStops.load(), stops + 1);
        QCOMPARE(downloadFinished.first().first().toBool(), false);
        QCOMPARE(downloadStarted.count(), 1);
        // The report, then the end of the download.
        QCOMPARE(ended.count(), 3);
        // The download was asked for after the logger's pause.
        const QVector<SimFrameRecord> frames = f.sim.ReceivedFrames();
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.first().op, quint8(Sondrel::OpDownload));

        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 2);
        CDataFolder* download = f.Run(1);
        QCOMPARE(download->Name(), QStringLiteral("Run 2"));
        QCOMPARE(download->GetNumberBranches(), 2);
        CDataBranch* voltage = f.Series(download, 0);
        CDataBranch* microphone = f.Series(download, 1);
        QCOMPARE(voltage->GetSampleCount(), 250);
        QCOMPARE(microphone->GetSampleCount(), 250);
        QVERIFY(std::fabs(voltage->GetYSample(249) - Voltage(RawValue(0, 249))) < 1e-9);
        QVERIFY(std::fabs(microphone->GetYSample(123) - Microphone(RawValue(1, 123))) < 1e-9);
        QVERIFY(!f.manager()->IsRunning());
    }

    void aDownloadReplyWithoutTheExtraByteBringsTheStoredRun()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 7, 20));
        f.sim.SetDownloadReply(CSondrelSimulator::DownloadReply::Unpadded);
        f.sim.AddStoredRun(SimStoredRunOf(f.sim.Sensors(), 250));
        HubSpy finished(&f.hub, &CPradovalSignals::LoggerDownloadFinshed);
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);

        f.manager()->ExecuteDextrionCmd(CMD_DOWNLOAD);
        QVERIFY(WaitUntil([&] { return !finished.isEmpty(); }));
        QCOMPARE(f.sim.CountFrames(Sondrel::OpDownload), 1);
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 1);
        CDataBranch* voltage = f.Series(f.Run(0), 0);
        CDataBranch* microphone = f.Series(f.Run(0), 1);
        QCOMPARE(voltage->GetSampleCount(), 250);
        QCOMPARE(microphone->GetSampleCount(), 250);
        QVERIFY(std::fabs(voltage->GetYSample(249) - Voltage(RawValue(0, 249))) < 1e-9);
        QVERIFY(std::fabs(microphone->GetYSample(123) - Microphone(RawValue(1, 123))) < 1e-9);
        QVERIFY(messages.isEmpty());
    }

    void aStatusReplyForcedIntoADownloadChangesNothingInIt_data()
    {
        // The sensors on the logger's ports 1, 2, ... when the run is downloaded.
        QTest::addColumn<QVector<int>>("nowPlugged");
        QTest::newRow("one of its sensors now plugged in") << QVector<int> {VoltageSlot};
        QTest::newRow("other sensors now plugged in") << QVector<int> {TemperatureSlot, HumiditySlot};
    }

    void aStatusReplyForcedIntoADownloadChangesNothingInIt()
    {
        QFETCH(QVector<int>, nowPlugged);
        LogicManagerFixture f;
        // The run was recorded with a voltage sensor on port 1, a counter on
        // port 2 and a microphone on port 3: read with the sensors plugged in
        // now, its readings would be cut at other places.
        const QVector<SimSensor> recorded
            = {f.Sensor(1, VoltageSlot), f.Sensor(2, CounterSlot), f.Sensor(3, MicrophoneSlot)};
        QVERIFY(f.OpenLogger(recorded));
        f.sim.SetValueSource(&RawValue);
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus());
        f.sim.AddStoredRun(SimStoredRunOf(recorded, 3000));
        QVector<SimSensor> now;
        for (int i = 0; i < nowPlugged.size(); ++i)
            now.append(f.Sensor(i + 1, nowPlugged[i]));
        f.sim.SetSensors(now);
        // The logger answers a status request after the tenth of 30 packets.
        f.sim.StatusReplyInDownload(10);
        HubSpy status(&f.hub, &CPradovalSignals::LoggerStatusArrived);
        HubSpy finished(&f.hub, &CPradovalSignals::LoggerDownloadFinshed);

        f.manager()->ExecuteDextrionCmd(CMD_DOWNLOAD);
        QVERIFY(WaitUntil([&] { return !finished.isEmpty(); }));
        // The status reply told the set-up of the sensors plugged in now...
        QCOMPARE(status.count(), 1);
        const CCurrentLoggerStatus reported = f.setup.GetLoggerStatus();
        QCOMPARE(reported.m_Channels.size(), nowPlugged.size());
        QCOMPARE(reported.m_Channels[0].sensor, nowPlugged[0]);
        // ...and the download kept the sensors it was recorded with, every
        // sample of each at its own number with the value the logger stored.
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 1);
        CDataFolder* run = f.Run(0);
        QCOMPARE(run->GetNumberBranches(), 3);
        // The counter's readings are checked by those after them, which are
        // read right only when the counter's are cut at their four bytes.
        const QVector<std::function<double(quint32)>> conversions = {&Voltage, nullptr, &Microphone};
        for (int j = 0; j < 3; ++j) {
            CDataBranch* series = f.Series(run, j);
            QCOMPARE(series->GetSampleCount(), 3000);
            if (!conversions[j])
                continue;
            for (int k = 0; k < 3000; k += 7) {
                QCOMPARE(series->GetXSample(k), double(k));
                QVERIFY2(std::fabs(series->GetYSample(k) - conversions[j](RawValue(j, quint32(k)))) < 1e-9,
                    qPrintable(QStringLiteral("series %1, sample %2: %3").arg(j).arg(k).arg(series->GetYSample(k))));
            }
        }
        QVERIFY(f.host.downloadOffers.isEmpty());
    }

    void aDownloadShortOfSamplesEndsAndTellsWhatWasKeptAndMissed_data()
    {
        // 2000 samples of two sensors: 20 packets of 100 instants, 410 bytes each.
        QTest::addColumn<int>("lost"); // the packet's number in the download, from 1
        QTest::addColumn<int>("cutBytes"); // 0: left out; else given up after this many bytes
        QTest::addColumn<QString>("missing");
        QTest::newRow("a packet lost mid-way") << 7 << 0 << QStringLiteral("601–700");
        QTest::newRow("a packet given up mid-way") << 7 << 210 << QStringLiteral("601–700");
        QTest::newRow("the last packet lost") << 20 << 0 << QStringLiteral("1901–2000");
        QTest::newRow("the last packet given up") << 20 << 210 << QStringLiteral("1901–2000");
    }

    void aDownloadShortOfSamplesEndsAndTellsWhatWasKeptAndMissed()
    {
        QFETCH(int, lost);
        QFETCH(int, cutBytes);
        QFETCH(QString, missing);
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 7, 20));
        // A download silent for 150 ms has ended.
        SondrelTimings t = QuickTimings();
        t.runEndMinSilenceMs = 150;
        f.manager()->SetTimings(t);
        f.sim.AddStoredRun(SimStoredRunOf(f.sim.Sensors(), 2000));
        LosePacket(f.sim, lost, cutBytes);
        HubSpy finished(&f.hub, &CPradovalSignals::LoggerDownloadFinshed);
        QVector<QString> order;
        QObject::connect(&f.hub, &CPradovalSignals::LoggerDownloadFinshed, &f.hub, [&] { order.append("end"); });
        f.host.downloadAgain = [&] {
            order.append("offer");
            return false;
        };

        f.manager()->ExecuteDextrionCmd(CMD_DOWNLOAD);
        QVERIFY(WaitUntil([&] { return order.size() == 2; }, 5000));
        // The download ended first, then the user was told once, naming the
        // run, what it kept of what the logger announced and what is missing.
        QCOMPARE(order, (QVector<QString> {QStringLiteral("end"), QStringLiteral("offer")}));
        QVERIFY(!f.manager()->IsRunning());
        const QString text = f.host.downloadOffers.first();
        QVERIFY2(text.contains(QStringLiteral("Samples kept in \"Run 1\": 1900 of 2000.")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Missing samples: %1.").arg(missing)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Download it again?")), qPrintable(text));

        // Every sample kept is at its own number with its own value.
        const int gapStart = 100 * (lost - 1);
        for (int j = 0; j < 2; ++j) {
            CDataBranch* series = f.Series(f.Run(0), j);
            QCOMPARE(series->GetSampleCount(), 1900);
            for (int i = 0; i < 1900; i += 3) {
                const int sample = i < gapStart ? i : i + 100;
                QCOMPARE(series->GetXSample(i), double(sample));
                const double expected
                    = j == 0 ? Voltage(RawValue(0, quint32(sample))) : Microphone(RawValue(1, quint32(sample)));
                QVERIFY(std::fabs(series->GetYSample(i) - expected) < 1e-9);
            }
        }
        // The user said no: nothing more is asked for.
        QTest::qWait(300);
        QCOMPARE(f.host.downloadOffers.size(), 1);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(f.sim.CountFrames(Sondrel::OpDownload), 1);
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 1);
    }

    void aRunTheLoggerRecordsByItselfIsDownloadedIntoItsSeries_data()
    {
        // Which of the three microphones (on ports 1, 2 and 3) the run measures.
        QTest::addColumn<QVector<bool>>("measured");
        QTest::newRow("every sensor") << QVector<bool> {true, true, true};
        QTest::newRow("the second and third") << QVector<bool> {false, true, true};
        QTest::newRow("the first and third") << QVector<bool> {true, false, true};
    }

    void aRunTheLoggerRecordsByItselfIsDownloadedIntoItsSeries()
    {
        QFETCH(QVector<bool>, measured);
        // A paired logger's link: a run faster than it carries is recorded by
        // the logger and downloaded when it ends. Microphones: their readings
        // are taken unfiltered at any rate.
        LogicManagerFixture f(QStringLiteral("Sondrel-link0"), QStringLiteral("0000:0000"));
        QVERIFY(f.OpenLogger({f.Sensor(1, MicrophoneSlot), f.Sensor(2, MicrophoneSlot), f.Sensor(3, MicrophoneSlot)}));
        f.sim.SetValueSource(&RawValue);
        QVERIFY(f.Detect());
        QVERIFY(f.manager()->IsConnectedViaBluetooth());
        QVERIFY(f.PollStatus());
        constexpr int Samples = 3000;
        f.SelectReportedSensors(13, Samples); // 10,000 per second of each
        {
            CSetupInfo::Locker lock(&f.setup);
            for (int i = 0; i < measured.size(); ++i)
                f.setup.SelectedSensorList().at(i)->GetMeasurement(0)->active = measured[i];
        }
        HubSpy started(&f.hub, &CPradovalSignals::LoggerStartedRun);
        HubSignalValues<bool> finished(&f.hub, &CPradovalSignals::LoggerDownloadFinshed);

        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !finished.values.isEmpty(); }, 10000));
        QCOMPARE(finished.values, QVector<bool> {true});
        QCOMPARE(f.sim.CountFrames(Sondrel::OpDownload), 1);
        QCOMPARE(started.count(), 1);
        QVERIFY(!f.manager()->IsRunning());

        // The run opened as the logger started it holds the samples of each
        // measured sensor in that sensor's series, each at its own number with
        // the value the logger measured (the simulator numbers the run's
        // channels in the order they are measured).
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 1);
        CDataFolder* run = f.Run(0);
        const int channels = int(std::count(measured.cbegin(), measured.cend(), true));
        QCOMPARE(run->GetNumberBranches(), channels);
        for (int channel = 0; channel < channels; ++channel) {
            CDataBranch* series = f.Series(run, channel);
            QCOMPARE(series->GetSampleCount(), Samples);
            for (int k = 0; k < Samples; k += 7) {
                QCOMPARE(series->GetXSample(k), double(k));
                QVERIFY2(std::fabs(series->GetYSample(k) - Microphone(RawValue(channel, quint32(k)))) < 1e-9,
                    qPrintable(
                        QStringLiteral("series %1, sample %2: %3").arg(channel).arg(k).arg(series->GetYSample(k))));
            }
        }
        QVERIFY(f.host.downloadOffers.isEmpty());

        // Downloaded again, the stored run is a run of its own, and the
        // recorded run keeps what it had.
        f.manager()->ExecuteDextrionCmd(CMD_DOWNLOAD);
        QVERIFY(WaitUntil([&] { return finished.values.size() == 2; }, 10000));
        QCOMPARE(finished.values.last(), false);
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 2);
        for (int channel = 0; channel < channels; ++channel) {
            QCOMPARE(f.Series(f.Run(0), channel)->GetSampleCount(), Samples);
            CDataBranch* series = f.Series(f.Run(1), channel);
            QCOMPARE(series->GetSampleCount(), Samples);
            for (int k = 0; k < Samples; k += 7)
                QVERIFY(std::fabs(series->GetYSample(k) - Microphone(RawValue(channel, quint32(k)))) < 1e-9);
        }
    }

    void aDownloadAnsweredLateIsStoredOnce()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 7, 20));
        f.sim.AddStoredRun(SimStoredRunOf(f.sim.Sensors(), 2000));
        // The logger takes longer than the request's wait to answer: the
        // request goes again, and the logger sends the whole run for each.
        const SondrelTimings timings = QuickTimings();
        f.sim.SetDownloadDelay(timings.ackWaitMs + timings.ackWaitMs / 2);
        HubSpy finished(&f.hub, &CPradovalSignals::LoggerDownloadFinshed);
        HubSpy started(&f.hub, &CPradovalSignals::LoggerDownloadStarted);
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);

        f.manager()->ExecuteDextrionCmd(CMD_DOWNLOAD);
        QVERIFY(WaitUntil([&] { return !finished.isEmpty(); }, 5000));
        const int requests = f.sim.CountFrames(Sondrel::OpDownload);
        QVERIFY2(requests >= 2, qPrintable(QString::number(requests)));
        // Every answer has been sent, and the host has had them all.
        QVERIFY(f.sim.WaitForSentPackets(20 * requests, 5000));
        QVERIFY(WaitUntil([&] { return !f.manager()->SomethingInCycliceBufferFunction(); }));
        QTest::qWait(200); // settle: a second download would show now

        QCOMPARE(started.count(), 1);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 1);
        for (int j = 0; j < 2; ++j) {
            CDataBranch* series = f.Series(f.Run(0), j);
            QCOMPARE(series->GetSampleCount(), 2000);
            for (int i = 0; i < 2000; i += 7) {
                QCOMPARE(series->GetXSample(i), double(i));
                const double expected = j == 0 ? Voltage(RawValue(0, quint32(i))) : Microphone(RawValue(1, quint32(i)));
                QVERIFY(std::fabs(series->GetYSample(i) - expected) < 1e-9);
            }
        }
        QVERIFY(f.host.downloadOffers.isEmpty());
        QVERIFY(messages.isEmpty());
    }

    void yesToTheOfferDownloadsTheRunAgain()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 7, 20));
        f.sim.AddStoredRun(SimStoredRunOf(f.sim.Sensors(), 2000));
        f.sim.DropPacket(7);
        // This time the line keeps every packet.
        f.host.downloadAgain = [&] {
            f.sim.DropPacket(0);
            return true;
        };
        HubSpy finished(&f.hub, &CPradovalSignals::LoggerDownloadFinshed);

        f.manager()->ExecuteDextrionCmd(CMD_DOWNLOAD);
        QVERIFY(WaitUntil([&] { return finished.count() == 2; }, 5000));
        QCOMPARE(f.sim.CountFrames(Sondrel::OpDownload), 2);
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 2);
        QCOMPARE(f.Series(f.Run(0), 0)->GetSampleCount(), 1900);
        QCOMPARE(f.Series(f.Run(1), 0)->GetSampleCount(), 2000);
        QCOMPARE(f.Series(f.Run(1), 1)->GetSampleCount(), 2000);
        QTest::qWait(200);
        QCOMPARE(f.host.downloadOffers.size(), 1);
    }

    void theStatusPollWaitsFromADownloadRequestUntilItIsAnswered_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("the logger holds no run") << true;
        QTest::newRow("the logger answers nothing") << false;
    }

    void theStatusPollWaitsFromADownloadRequestUntilItIsAnswered()
    {
        QFETCH(bool, answered);
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 7, 20));
        SondrelTimings t = QuickTimings();
        t.ackWaitMs = 100;
        f.manager()->SetTimings(t);
        f.sim.SetNoAck(Sondrel::OpDownload, !answered);
        const int stops = f.host.timerStops;
        const int restarts = f.host.timerRestarts;
        const int polls = f.sim.CountFrames(Sondrel::OpStatus);

        // The set-up's poll stops before the request goes out, and a status
        // asked for all the same is not sent while the download is awaited.
        f.manager()->ExecuteDextrionCmd(CMD_DOWNLOAD);
        QCOMPARE(f.host.timerStops.load(), stops + 1);
        f.logic->UserStatusRequest(0);
        QVERIFY(f.sim.WaitForFrames(Sondrel::OpDownload, answered ? 1 : 4, 3000));
        // No download comes: the poll goes on.
        QVERIFY(WaitUntil([&] { return f.host.timerRestarts == restarts + 1; }, 3000));
        QCOMPARE(f.sim.CountFrames(Sondrel::OpStatus), polls);
        QVERIFY(f.PollStatus());
        QVERIFY(f.host.downloadOffers.isEmpty());
    }

    void anUnreadableDownloadIsReportedAndStoresNothing()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 7, 20));
        f.sim.SetFastStreaming(true);
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }));

        f.sim.SetDownloadReply(CSondrelSimulator::DownloadReply::Unreadable);
        f.sim.AddStoredRun(SimStoredRunOf(f.sim.Sensors(), 250));
        HubSpy started(&f.hub, &CPradovalSignals::LoggerDownloadStarted);
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
        f.manager()->ExecuteDextrionCmd(CMD_DOWNLOAD);
        QVERIFY(WaitUntil([&] { return !messages.isEmpty(); }));
        QCOMPARE(messages.first().at(1).toString(),
            QStringLiteral("The data stored in the logger could not be read, and nothing was downloaded. "
                           "Try the download again."));
        QCOMPARE(messages.first().at(2).toBool(), true); // with an OK button
        QVERIFY(f.sim.WaitForSentPackets(20 + 3, 2000)); // the reply's three packets went out
        QTest::qWait(200);
        // Asked once: the reply answered the request. Nothing was stored, and
        // the packets that followed it did not reach the last run.
        QCOMPARE(f.sim.CountFrames(Sondrel::OpDownload), 1);
        QVERIFY(started.isEmpty());
        QVERIFY(!f.manager()->IsRunning());
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 1);
        QCOMPARE(f.Series(f.Run(0), 0)->GetSampleCount(), 20);
        QCOMPARE(f.Series(f.Run(0), 1)->GetSampleCount(), 20);

        // The logger still holds the run: a download that can be read brings it.
        f.sim.SetDownloadReply(CSondrelSimulator::DownloadReply::Padded);
        HubSpy finished(&f.hub, &CPradovalSignals::LoggerDownloadFinshed);
        f.manager()->ExecuteDextrionCmd(CMD_DOWNLOAD);
        QVERIFY(WaitUntil([&] { return !finished.isEmpty(); }));
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 2);
        QCOMPARE(f.Series(f.Run(1), 0)->GetSampleCount(), 250);
        QCOMPARE(messages.size(), 1);
    }

    void aRunTheLoggerRecordedWhoseDownloadIsUnreadableEndsAndIsReported()
    {
        // A fast run over a Bluetooth link is recorded by the logger and
        // downloaded when the logger reports its end.
        LogicManagerFixture f(QStringLiteral("Sondrel-link0"), QStringLiteral("0000:0000"));
        QVERIFY(ConnectAndSelect(f, 14, 300));
        f.sim.SetFastStreaming(true);
        f.sim.SetDownloadReply(CSondrelSimulator::DownloadReply::Unreadable);
        HubSpy started(&f.hub, &CPradovalSignals::LoggerStartedRun);
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
        HubSpy finished(&f.hub, &CPradovalSignals::LoggerDownloadFinshed);

        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !started.isEmpty(); }));
        QVERIFY(f.manager()->IsRunning());
        QVERIFY(WaitUntil([&] { return f.sim.CountFrames(Sondrel::OpDownload) == 1; }));
        bool told = false;
        QVERIFY(WaitUntil([&] {
            for (const QList<QVariant>& message : messages.Rows())
                told = told || message.at(1).toString().startsWith(QStringLiteral("The data stored in the logger"));
            return told;
        }));
        // The run ends instead of waiting for samples that cannot come.
        QVERIFY(WaitUntil([&] { return !f.manager()->IsRunning(); }));
        QVERIFY(finished.isEmpty());
        QCOMPARE(f.Series(f.Run(0), 0)->GetSampleCount(), 0);
    }

    void anUnacknowledgedRunIsSentFourTimesAnAcknowledgementWaitApart()
    {
        // The logger's own wait for a run's acknowledgement.
        QCOMPARE(SondrelTimings().runAckWaitMs, 1800);
        // Shortened here: any wait well longer than the other requests' shows
        // which one is used (the other requests' three waits would span 240 ms).
        constexpr int RunAckWaitMs = 250;
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 7, 100));
        SondrelTimings t = QuickTimings();
        t.runAckWaitMs = RunAckWaitMs;
        t.ackWaitMs = 80;
        f.manager()->SetTimings(t);
        f.sim.SetNoAck(Sondrel::OpRun);

        f.hub.SignalUserStartedRun();
        QVERIFY(f.sim.WaitForFrames(Sondrel::OpRun, 4, 8000));
        // Three acknowledgement waits.
        const QVector<qint64> runs = FrameTimes(f.sim, Sondrel::OpRun);
        QCOMPARE(runs.size(), 4);
        const qint64 span = runs[3] - runs[0];
        QVERIFY2(span >= 3 * RunAckWaitMs - ArrivalSlackMs && span <= 3 * (RunAckWaitMs + 500),
            qPrintable(QStringLiteral("three resend gaps %1 ms").arg(span)));
        // No wait after the last resend: the transmit thread goes on.
        QVERIFY(WaitUntil([&] { return f.PollStatus(500); }, 2000));
        QCOMPARE(f.sim.CountFrames(Sondrel::OpRun), 4);
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 0);
    }

    void unpluggingTheLoggerMidRunEndsTheRunKeepsItsDataAndTellsTheUserOnce()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 10, 100000));
        f.sim.SetFastStreaming(true);
        f.sim.DisconnectAfterPackets(40);
        QVector<QString> order;
        QObject::connect(&f.hub, &CPradovalSignals::LoggerExperimentEnd, &f.hub, [&] { order.append("end"); });
        QObject::connect(&f.hub, &CPradovalSignals::LoggerDisconnected, &f.hub, [&] { order.append("lost"); });
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);

        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return order.contains(QStringLiteral("lost")); }, 8000));
        QCOMPARE(order, (QVector<QString> {QStringLiteral("end"), QStringLiteral("lost")}));
        QVERIFY(!f.manager()->IsConnected());
        QVERIFY(!f.manager()->IsRunning());
        QVERIFY(!f.logic->IsLoggerConnected());
        QVERIFY(f.setup.GetLoggerStatus().m_Channels.isEmpty());

        const int perPacket = CSondrelProtocolTables::CalcPacketSize(10, 2);
        QCOMPARE(f.Series(f.Run(0), 0)->GetSampleCount(), 40 * perPacket);
        QCOMPARE(f.Series(f.Run(0), 1)->GetSampleCount(), 40 * perPacket);

        // The user hears once which logger went, what was kept and what the
        // run was still to bring.
        QTest::qWait(200);
        QCOMPARE(messages.count(), 1);
        const QString text = messages.first().at(1).toString();
        QVERIFY2(text.contains(QStringLiteral("The logger on %1 was disconnected during the run.").arg(f.portPath)),
            qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Samples kept in \"%1\": %2 of 100000.\nMissing samples: %3–100000.")
                                   .arg(f.Run(0)->Name())
                                   .arg(40 * perPacket)
                                   .arg(40 * perPacket + 1)),
            qPrintable(text));
        QCOMPARE(messages.first().at(2).toBool(), true); // with OK
    }

    void aLoggerAnsweringNoStopIsTreatedAsLostWithItsSamplesKept()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 10, 100000)); // 100 per second, streamed as it is taken
        // Only the count of stops matters: their waits short, once the logger
        // has answered what set it up.
        SondrelTimings t = QuickTimings();
        t.ackWaitMs = 40;
        f.manager()->SetTimings(t);
        f.sim.SilentAfterPackets(10);
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
        HubSpy lost(&f.hub, &CPradovalSignals::LoggerDisconnected);
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);

        f.hub.SignalUserStartedRun();
        const int perPacket = CSondrelProtocolTables::CalcPacketSize(10, 2);
        QVERIFY(WaitUntil([&] {
            const CDataBranch* series = f.Series(f.Run(0), 0);
            return series && series->GetSampleCount() == 10 * perPacket;
        }));
        f.logic->SendStopCmd(f.logic->ActiveLogger(), true);

        // The stop and its three resends go unanswered; after the last one's
        // wait the logger is lost: the run ends, the logger is closed.
        QVERIFY(WaitUntil([&] { return !lost.isEmpty(); }, 5000));
        // The simulator logs a frame when its thread reads it, which a loaded
        // machine may do after the loss is announced.
        QVERIFY(f.sim.WaitForFrames(Sondrel::OpStop, 4, 2000));
        QCOMPARE(f.sim.CountFrames(Sondrel::OpStop), 4);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!f.manager()->IsConnected());
        QVERIFY(!f.manager()->IsRunning());
        QVERIFY(!f.logic->IsLoggerConnected());
        QCOMPARE(f.Series(f.Run(0), 0)->GetSampleCount(), 10 * perPacket);
        QCOMPARE(f.Series(f.Run(0), 1)->GetSampleCount(), 10 * perPacket);

        QTest::qWait(300);
        QCOMPARE(lost.count(), 1);
        QCOMPARE(messages.count(), 1);
        const QString text = messages.first().at(1).toString();
        QVERIFY2(text.contains(f.portPath) && text.contains(QStringLiteral("did not answer the request to stop")),
            qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Samples kept in \"%1\": %2.").arg(f.Run(0)->Name()).arg(10 * perPacket)),
            qPrintable(text));
    }

    void aStopQueuedAgainIsSentBeforeTheLoggerIsGivenUp()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 10, 100000));
        // Only the count of stops matters: their waits short, once the logger
        // has answered what set it up, yet long enough for the second stop to
        // be queued while the first is still resent.
        SondrelTimings t = QuickTimings();
        t.ackWaitMs = 60;
        f.manager()->SetTimings(t);
        f.sim.SilentAfterPackets(5);
        HubSpy lost(&f.hub, &CPradovalSignals::LoggerDisconnected);
        f.hub.SignalUserStartedRun();
        QVERIFY(f.sim.WaitForSentPackets(6, 5000));
        f.logic->SendStopCmd(f.logic->ActiveLogger(), true);
        // The user presses stop again while the first goes unanswered.
        QVERIFY(f.sim.WaitForFrames(Sondrel::OpStop, 2, 3000));
        f.logic->SendStopCmd(f.logic->ActiveLogger(), true);
        QVERIFY(WaitUntil([&] { return !lost.isEmpty(); }, 8000));
        QVERIFY(f.sim.WaitForFrames(Sondrel::OpStop, 8, 2000));
        QCOMPARE(f.sim.CountFrames(Sondrel::OpStop), 8);
        QCOMPARE(lost.count(), 1);
    }

    void aPortTheUserMayNotOpenIsGivenUpAtOnceAndWhyIsKept()
    {
        LogicManagerFixture f;
        // The program's own retries: forty, a second apart.
        SondrelTimings t = QuickTimings();
        t.portOpenRetries = 40;
        t.portOpenRetryMs = 1000;
        f.manager()->SetTimings(t);
        QVERIFY(f.OpenLogger({f.Sensor(1, VoltageSlot)}));
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerEndDetection);
        PortOpenFailure failure;
        QString user;
        QString group;
        {
            ForbiddenPort forbidden(f.portPath);
            if (!forbidden.IsReady())
                QSKIP(qPrintable(forbidden.Problem()));
            user = forbidden.User();
            group = forbidden.Group();
            OpenAttempts attempts(f.portPath);
            f.logic->StartLoggersDetection();
            QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 8000));
            failure = f.logic->Services().PortOpenFailures().Last();
            QCOMPARE(attempts.Count(), 1);
        }
        QCOMPARE(ended.first().first().toBool(), false);
        QCOMPARE(f.sim.CountFrames(Sondrel::OpHello), 0);
        QCOMPARE(failure.kind, PortOpenFailure::PermissionDenied);
        QCOMPARE(failure.port, f.portPath);
        QCOMPARE(failure.user, user);
        QCOMPARE(failure.group, group);
        QVERIFY(!f.manager()->detectionInProgress());

        // Given the right, the next detection finds the logger and forgets the refusal.
        QVERIFY(f.Detect());
        QVERIFY(!f.logic->Services().PortOpenFailures().Last().IsSet());
    }

    void aPortAnotherProgramHoldsIsTriedAFewTimesThenGivenUpWithWhy()
    {
        LogicManagerFixture f;
        SondrelTimings t = QuickTimings();
        t.portOpenRetries = 40;
        t.portBusyRetries = 3;
        t.portOpenRetryMs = 50;
        f.manager()->SetTimings(t);
        QVERIFY(f.OpenLogger({f.Sensor(1, VoltageSlot)}));
        HeldPort other(f.portPath);
        QVERIFY(other.IsHeld());
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerEndDetection);
        {
            OpenAttempts attempts(f.portPath);
            f.logic->StartLoggersDetection();
            QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 8000));
            // The first attempt and three retries, not forty.
            QCOMPARE(attempts.Count(), 4);
        }
        QCOMPARE(ended.first().first().toBool(), false);
        const PortOpenFailure failure = f.logic->Services().PortOpenFailures().Last();
        QCOMPARE(failure.kind, PortOpenFailure::InUse);
        QCOMPARE(failure.port, f.portPath);

        other.Release();
        QVERIFY(f.Detect());
    }

    void aLoggerUnpluggedRightAfterItsHelloReplyIsNotAnnouncedConnected()
    {
        LogicManagerFixture f;
        // The poll that reports the found logger comes long after the reply:
        // the cable is pulled before it.
        SondrelTimings t = QuickTimings();
        t.detectionPeriodMs = 400;
        f.manager()->SetTimings(t);
        QVERIFY(f.OpenLogger({f.Sensor(1, VoltageSlot)}));
        QVector<QString> order;
        QObject::connect(&f.hub, &CPradovalSignals::LoggerConnected, &f.hub, [&](const QString& port) {
            order.append(port.isEmpty() ? QStringLiteral("none") : QStringLiteral("connected"));
        });
        QObject::connect(&f.hub, &CPradovalSignals::LoggerDisconnected, &f.hub, [&] { order.append("lost"); });
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerEndDetection);

        f.logic->StartLoggersDetection();
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }));
        QElapsedTimer sinceReply;
        sinceReply.start();
        QCOMPARE(ended.first().first().toBool(), true);
        f.sim.Disconnect();
        QVERIFY(WaitUntil([&] { return order.contains(QStringLiteral("lost")); }, 3000));

        // Past the poll's time: the closed logger was neither marked nor announced connected.
        QTest::qWait(int(qMax<qint64>(0, t.detectionPeriodMs + 500 - sinceReply.elapsed())));
        QVERIFY(!f.manager()->IsConnected());
        QVERIFY(!f.manager()->IsComInitilazied());
        QVERIFY(!f.logic->IsLoggerConnected());
        QCOMPARE(order, QVector<QString> {QStringLiteral("lost")});
    }

    void aSilentBluetoothLinkIsDeclaredLostByTheWatchdog()
    {
        // When the simulator last saw a frame of the host's while answering,
        // on the test's clock; before the fixture, whose simulator calls in.
        QElapsedTimer clock;
        clock.start();
        std::atomic<bool> answering {true};
        std::atomic<qint64> lastAnsweredFrameMs {0};
        // A paired logger's link: not a USB device, its name says "Sondrel".
        LogicManagerFixture f(QStringLiteral("Sondrel-link0"), QStringLiteral("0000:0000"));
        f.sim.SetFrameObserver([&](const SimFrameRecord&) {
            if (answering)
                lastAnsweredFrameMs = clock.elapsed();
        });
        QVERIFY(f.OpenLogger({f.Sensor(1, VoltageSlot)}));
        QVERIFY(f.Detect());
        QVERIFY(f.manager()->IsConnectedViaBluetooth());
        QVERIFY(f.logic->IsConnectedViaBlueThooth());
        HubSpy lost(&f.hub, &CPradovalSignals::LoggerDisconnected);
        HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);

        // The set-up's status poll keeps the watchdog fed.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, f.logic.get(), [&] { f.logic->UserStatusRequest(0); });
        poll.start(20);
        QTest::qWait(600);
        QVERIFY(lost.isEmpty());
        QVERIFY(f.manager()->IsConnected());

        // Frames seen from here on may go unanswered: none of them counts as
        // the last answered, so that moment is never later than the last reply.
        answering = false;
        f.sim.SetSilent(true);
        QVERIFY(WaitUntil([&] { return !lost.isEmpty(); }, 4000));
        // Seven ticks of 50 ms without a new receipt. The host's last answered
        // frame, not the test's call, starts the silence: on a busy machine it
        // may have come well before the call.
        const qint64 silentMs = clock.elapsed() - lastAnsweredFrameMs;
        QVERIFY2(silentMs >= 6 * 50 - 20, qPrintable(QString::number(silentMs)));
        poll.stop();
        QTest::qWait(300);
        QCOMPARE(lost.count(), 1);
        QVERIFY(!f.manager()->IsConnected());
        bool told = false;
        for (const QList<QVariant>& message : messages.Rows())
            told = told || message.at(1).toString().startsWith(QStringLiteral("Logger is disconnected."));
        QVERIFY(told);
    }

    void theWatchdogDeclaresLossAtTheSeventhTickWithoutReceipt()
    {
        LogicManagerFixture f;
        // No receipt comes on a link that is not Bluetooth: the ticks run dry.
        for (int tick = 1; tick <= 6; ++tick)
            QVERIFY(!f.manager()->KeepAliveTimerFun());
        QVERIFY(f.manager()->KeepAliveTimerFun());
        // Counting starts again after a loss.
        QVERIFY(!f.manager()->KeepAliveTimerFun());
    }

    void aTimingRunStoresTheBlockingTimeOfEachPassage()
    {
        LogicManagerFixture f;
        constexpr int PhotogateSlot = 111;
        QVERIFY(f.OpenLogger({f.Sensor(1, PhotogateSlot)}));
        f.sim.SetTimingPattern(100, 30, 0); // a passage every 100 ms, the gate blocked 30 ms
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus());
        f.SelectReportedSensors(7, 100);
        // Time at one gate.
        f.setup.SetTiming(0, 0, f.setup.TimingWidth(), f.setup.TimingDistance());
        f.host.runMode = 1;
        HubSpy started(&f.hub, &CPradovalSignals::LoggerStartedRun);

        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !started.isEmpty(); }));
        CDataBranch* timing = f.Series(f.Run(0), 0);
        QVERIFY(timing);
        QCOMPARE(timing->Kind(), int(SpecialSensorTimer));
        QVERIFY(WaitUntil([&] { return timing->GetSampleCount() >= 3; }));
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(timing->GetXSample(k), double(k));
            // The logger counts 24 MHz ticks; 30 ms is 720000 of them.
            QCOMPARE(timing->GetYSample(k), 0.030);
        }
        f.logic->SendStopCmd(f.logic->ActiveLogger(), true);
        QVERIFY(WaitUntil([&] { return !f.manager()->IsRunning(); }));
    }

    void aSnapshotFillsTheSetupReadings()
    {
        LogicManagerFixture f;
        QVERIFY(ConnectAndSelect(f, 7, 100));
        HubSpy snapshot(&f.hub, &CPradovalSignals::LoggerSnapShotArrived);
        f.logic->UserSnapshotRequest();
        QVERIFY(WaitUntil([&] { return !snapshot.isEmpty(); }));
        const QList<int> readings = f.setup.GetLoggerStatus().m_SnapshotValues;
        QCOMPARE(readings.size(), 2);
        QCOMPARE(readings[0], int(RawValue(0, 0)));
        QCOMPARE(readings[1], int(RawValue(1, 0)));
        QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 0);
    }
};

QTEST_MAIN(TestWirelessLoggerEndToEnd)
#include "tst_wireless_logger_end_to_end.moc"
