// The sensor-link logger as the program runs it: the simulated logger on a
// pseudo-terminal, listed through VELMO_SERIAL_PORTS, found by the logic
// manager's enumeration and the family's detection, driven through the logic
// manager's commands, with the family's real threads, ring and handler in
// between and the real run data store behind them (its port can hold the
// receive side back, as a busy machine does).

#include "HubSpy.h"
#include "RefusedPorts.h"
#include "SensorLinkFixture.h"
#include "loggers/PortOpenFailure.h"

#include <QLockFile>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <atomic>

namespace {

// Frames of the simulator's log with this operation code, from first up to end.
template <typename Iterator> int CountFramesWithOp(Iterator first, Iterator end, unsigned char op)
{
    return int(std::count_if(first, end, [op](const auto& frame) { return frame.op == op; }));
}

} // namespace

class TestSensorLinkEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void aLoggerAnsweringALaterDetectRequestIsConnected();
    void aSilentDeviceIsProbedOnceAndGivenUp();
    void aLoggerIsFoundWhileItsSettingsFileCannotBeWritten();
    void statusPollsFillTheSetupModel();
    void theFirstStatusPollOfAConnectionIsAnsweredWithoutAResend();
    void aChangedSetupGoesOutAfterTheStatusTicks();
    void aLoggerSilentToTheStatusTicksGetsNoCommand();
    void aTimedRunOfTwoSensorsEndsByItselfWithEverySampleStored();
    void aStopMidRunKeepsEveryReceivedSample();
    void aRunMissingAPacketEndsWhenSilentPastItsExpectedEnd_data();
    void aRunMissingAPacketEndsWhenSilentPastItsExpectedEnd();
    void aFrozenLoggersRunEndsPastItsExpectedEndAndTheUserIsToldOnce();
    void aLevelTriggerStartsStorageAtTheFirstSampleAboveIt();
    void theRelayIsSwitchedOnAndOffByLevel();
    void aTwoGateTimingRunProducesItsValuesInARunOfItsOwn();
    void anUnpluggedLoggerIsClosedWithoutAGoodbye();
    void aLoggerUnpluggedRightAfterItsHandshakeIsNotAnnouncedAgain();
    void exitSaysGoodbyeToAConnectedLogger();
    void anUnansweredRunIsSentFourTimesAndAStopOnce();
    void onePressMakesOneRunHoweverLateTheLoggerAnswers_data();
    void onePressMakesOneRunHoweverLateTheLoggerAnswers();
    void aRefusedPortEndsTheDetectionWithWhy_data();
    void aRefusedPortEndsTheDetectionWithWhy();
    void portNumbersComeFromComNamesOnly_data();
    void portNumbersComeFromComNamesOnly();
};

void TestSensorLinkEndToEnd::aLoggerAnsweringALaterDetectRequestIsConnected()
{
    SensorLinkFixture f;
    // Polls far enough apart for the test to answer before the next request.
    CordaxTimings timings = QuickCordaxTimings();
    timings.detectionPeriodMs = 100;
    f.manager()->SetTimings(timings);
    f.sim.SetNoAck(0x08);
    QVERIFY(f.OpenLogger());
    HubSpy connected(&f.hub, &CPradovalSignals::LoggerConnected);
    HubSpy ended(&f.hub, &CPradovalSignals::LoggerEndDetection);
    HubSpy named(&f.hub, &CPradovalSignals::LoggerNameUpdate);
    f.logic->StartLoggersDetection();
    QVERIFY(WaitUntil([&] { return f.sim.CountFrames(0x08) >= 1; }));
    f.sim.SetNoAck(0x08, false);
    QVERIFY(WaitUntil([&] { return f.manager()->IsConnected() && !f.manager()->PortDetection().Poll().IsActive(); }));
    QVERIFY(WaitUntil([&] { return connected.size() >= 2; }));

    // The first request went unanswered; the second (the fourth poll) found it.
    QCOMPARE(f.sim.CountFrames(0x08), 2);
    QCOMPARE(f.logic->GetActiveLogger(), f.logic->SensorLinkFamily()->Logger());
    QCOMPARE(f.logic->GetConnectedLoggerType(), LoggerTypeCordax);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().at(0).toBool(), true);
    // The handshake and the poll after it each announce the logger.
    QCOMPARE(connected.size(), 2);
    for (const QList<QVariant>& args : connected.Rows())
        QCOMPARE(args.at(0).toString(), QStringLiteral("TESKLink"));
    QCOMPARE(named.last().at(0).toString(), QStringLiteral("TESKLink"));
    QCOMPARE(f.logic->Settings().LastPort(), QStringLiteral("TESKLink"));
    QVERIFY(f.manager()->IsComInitilazied());
    QCOMPARE(f.manager()->GetPortNumber(), 0); // a device path names no COM number
}

void TestSensorLinkEndToEnd::aSilentDeviceIsProbedOnceAndGivenUp()
{
    SensorLinkFixture f;
    // Only the count of polls and requests matters: the polls close together.
    CordaxTimings timings = QuickCordaxTimings();
    timings.detectionPeriodMs = 5;
    timings.detectionPollSleepMs = 5;
    f.manager()->SetTimings(timings);
    f.sim.SetSilent(true);
    QVERIFY(f.OpenLogger());
    HubSpy ended(&f.hub, &CPradovalSignals::LoggerEndDetection);
    f.logic->StartLoggersDetection();
    QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 8000));
    // The logger reads its requests when a loaded machine lets it: the three
    // sent come in, then (a settle) nothing more may follow the outcome.
    QVERIFY(f.sim.WaitForFrames(0x08, 3, 5000));
    QTest::qWait(150);

    // Eleven polls on the one candidate with detect requests in the first,
    // fourth and eighth; the port is listed by the enumeration and by the
    // detection start but probed once.
    const auto frames = f.sim.ReceivedFrames();
    QCOMPARE(CountFramesWithOp(frames.begin(), frames.end(), 0x08), 3);
    QCOMPARE(frames.size(), 3);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().at(0).toBool(), false);
    QVERIFY(!f.manager()->IsConnected());
    QVERIFY(!f.manager()->IsComInitilazied());
    QVERIFY(!f.manager()->PortDetection().Poll().IsActive());
    QVERIFY(f.manager()->PortDetection().Ports().List().isEmpty());
}

void TestSensorLinkEndToEnd::aLoggerIsFoundWhileItsSettingsFileCannotBeWritten()
{
    SensorLinkFixture f;
    QVERIFY(f.OpenLogger());
    {
        // Another writer of the settings file (a second copy of the program, a
        // slow home folder) holds it through the whole handshake wait: a save
        // waits until it lets go.
        QLockFile otherWriter(f.logic->Settings().FilePath() + QStringLiteral(".lock"));
        QVERIFY(otherWriter.tryLock(0));
        QVERIFY(f.Detect());
        QCOMPARE(f.logic->Settings().LastPort(), QStringLiteral("TESKLink"));
    }
    // Once the file is free the logger is remembered there. The writer asks
    // for the lock again after sleeps that double up to 5 s (QLockFile), and
    // a loaded machine holds the handshake long enough to reach them.
    QVERIFY(WaitUntil(
        [&] {
            return QSettings(f.logic->Settings().FilePath(), QSettings::IniFormat).value("LastPort").toString()
                == QLatin1String("TESKLink");
        },
        20000));
}

void TestSensorLinkEndToEnd::statusPollsFillTheSetupModel()
{
    SensorLinkFixture f;
    QVERIFY(f.OpenLogger());
    QVERIFY(f.Detect());
    QVERIFY(f.PollStatus());
    CCurrentLoggerStatus status = f.setup.GetLoggerStatus();
    QCOMPARE(status.m_Channels.size(), 2);
    QCOMPARE(status.m_Channels[0].sensor, Voltage25Slot);
    QCOMPARE(status.m_Channels[1].sensor, LightSlot);
    QCOMPARE(status.m_NumberOfSamples, 100);
    QCOMPARE(status.m_RateCode, f.manager()->GetUiRateCode(4));
    QVERIFY(status.m_AutoDetectMode);

    // A sensor plugged in meanwhile shows at the next poll.
    f.sim.SetSensors({SimCordaxSensorFromCatalogue(f.catalogue, 0, Voltage25Slot),
        SimCordaxSensorFromCatalogue(f.catalogue, 1, LightSlot),
        SimCordaxSensorFromCatalogue(f.catalogue, 2, Voltage25Slot)});
    QVERIFY(f.PollStatus());
    status = f.setup.GetLoggerStatus();
    QCOMPARE(status.m_Channels.size(), 3);
    QCOMPARE(status.m_Channels[2].sensor, Voltage25Slot);
}

void TestSensorLinkEndToEnd::theFirstStatusPollOfAConnectionIsAnsweredWithoutAResend()
{
    // Before the fixture: the simulator's thread counts until the fixture ends.
    std::atomic<int> statusRequests {0};
    SensorLinkFixture f;
    // A resend would come only after this wait, well past the poll's answer.
    CordaxTimings timings = QuickCordaxTimings();
    timings.ackWaitMs = 5000;
    f.manager()->SetTimings(timings);
    f.sim.SetFrameObserver([&](const SimFrameRecord& frame) { statusRequests += frame.op == 0x04 ? 1 : 0; });
    QVERIFY(f.OpenLogger());
    QVERIFY(f.Detect());
    QVERIFY(f.PollStatus(timings.ackWaitMs + 2000));
    QCOMPARE(statusRequests.load(), 1);
    QCOMPARE(f.setup.GetLoggerStatus().m_Channels.size(), 2);
}

void TestSensorLinkEndToEnd::aChangedSetupGoesOutAfterTheStatusTicks()
{
    SensorLinkFixture f;
    QVERIFY(f.Prepare(10, 20));
    f.sim.ClearFrameLog();
    f.logic->UserSetupModified(0);
    QVERIFY(f.sim.WaitForFrames(0x07, 1, 3000));
    const auto frames = f.sim.ReceivedFrames();
    // A status request first, then the two set-up parts in order.
    QVERIFY(!frames.isEmpty());
    QCOMPARE(frames.first().op, (unsigned char)0x04);
    const auto setup1 = std::find_if(frames.begin(), frames.end(), [](const auto& x) { return x.op == 0x06; });
    const auto setup2 = std::find_if(frames.begin(), frames.end(), [](const auto& x) { return x.op == 0x07; });
    QVERIFY(setup1 != frames.end() && setup1 < setup2);
    QCOMPARE(setup1->bytes.size(), 31);
    QCOMPARE(setup2->bytes.size(), 10);
    // Samples: 20, high byte then low byte.
    QCOMPARE(setup1->bytes.mid(25, 2), QByteArray::fromHex("0014"));
    QVERIFY(WaitUntil([&] { return f.manager()->GetNumberOfSamples() == 20; }));
    unsigned char positions[32] = {};
    QCOMPARE(f.manager()->GetActiveSensorListIndex(positions), 2);
    QCOMPARE(int(positions[0]), 0);
    QCOMPARE(int(positions[1]), 1);
}

void TestSensorLinkEndToEnd::aLoggerSilentToTheStatusTicksGetsNoCommand()
{
    SensorLinkFixture f;
    QVERIFY(f.Prepare(10, 20));
    // Set on the connected logger: ticks closer together than the ones that
    // set it up, so that the pause past the last one spans many periods.
    CordaxTimings timings = QuickCordaxTimings();
    timings.statusTickMs = 10;
    f.manager()->SetTimings(timings);
    f.sim.SetNoAck(0x04);
    f.sim.ClearFrameLog();
    f.logic->UserSetupModified(0);
    QVERIFY(f.sim.WaitForFrames(0x04, 9, 3000));
    QTest::qWait(150); // many tick periods
    QCOMPARE(f.sim.CountFrames(0x04), 9);
    QCOMPARE(f.sim.CountFrames(0x06), 0);
    QCOMPARE(f.sim.CountFrames(0x07), 0);
}

void TestSensorLinkEndToEnd::aTimedRunOfTwoSensorsEndsByItselfWithEverySampleStored()
{
    SensorLinkFixture f;
    // What one sending of each request makes is checked, to the frames the
    // logger got: no request is resent however late a loaded machine has the
    // logger answer (resends are other tests' matter).
    CordaxTimings timings = QuickCordaxTimings();
    timings.ackWaitMs = 5000;
    timings.runAckWaitMs = 5000;
    f.manager()->SetTimings(timings);
    f.sim.SetValueSource([](int sensor, quint32 sample) { return quint32(1000 + 500 * sensor) + 10 * sample; });
    QVERIFY(f.Prepare(10, 20)); // 100 per second
    f.sim.SetFastStreaming(true); // the pace is not what is checked
    HubSpy started(&f.hub, &CPradovalSignals::LoggerStartedRun);
    HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
    f.logic->UserStartedRun();
    QVERIFY(WaitUntil([&] { return !ended.isEmpty() && !f.manager()->IsRunning(); }, RunWaitMs));
    QVERIFY(f.sim.WaitForFrames(0x02, 1, 2000));
    QTRY_VERIFY_WITH_TIMEOUT(!f.sim.IsStreaming(), 2000);
    QTest::qWait(100);

    QCOMPARE(started.size(), 1);
    QCOMPARE(ended.size(), 1); // announced once
    QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 1);
    QCOMPARE(f.StoredSamples(0, 0), 20);
    QCOMPARE(f.StoredSamples(0, 1), 20);
    const CDataBranch* voltage = f.Series(f.Run(0), 0);
    const CDataBranch* light = f.Series(f.Run(0), 1);
    for (int i = 0; i < 20; ++i) {
        QVERIFY(SameValue(voltage->GetYSample(i), f.Converted(0, Voltage25Slot, 1000 + 10 * i)));
        QVERIFY(SameValue(light->GetYSample(i), f.Converted(1, LightSlot, 1500 + 10 * i)));
    }
    // The run had the logger's samples and no more.
    QCOMPARE(f.sim.SentPacketCount(), 20);
    // The run went out as status, set-up 1 and 2, run.
    const auto frames = f.sim.ReceivedFrames();
    const auto run = std::find_if(frames.begin(), frames.end(), [](const auto& x) { return x.op == 0x01; });
    QVERIFY(run != frames.end());
    QCOMPARE(CountFramesWithOp(frames.begin(), run, 0x07), 1);
}

void TestSensorLinkEndToEnd::aStopMidRunKeepsEveryReceivedSample()
{
    SensorLinkFixture f;
    QVERIFY(f.Prepare(10, 89)); // until stopped
    HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
    f.logic->UserStartedRun();
    QVERIFY(WaitUntil([&] { return f.StoredSamples(0, 0) >= 10; }, RunWaitMs));
    QVERIFY(f.manager()->IsRunning());
    f.logic->SendStopCmd(f.logic->GetActiveLogger(), true);
    QVERIFY(WaitUntil([&] { return !f.manager()->IsRunning() && !ended.isEmpty(); }, 3000));
    QTRY_VERIFY_WITH_TIMEOUT(!f.sim.IsStreaming(), 2000);
    // The packets sent before the stop are read when a loaded machine lets them.
    QVERIFY(WaitUntil([&] { return f.StoredSamples(0, 0) == f.sim.SentPacketCount(); }));
    QTest::qWait(150); // settle: nothing more may come

    QCOMPARE(f.sim.CountFrames(0x02), 1); // the stop goes out once
    QCOMPARE(ended.size(), 1);
    QCOMPARE(f.StoredSamples(0, 0), f.sim.SentPacketCount());
    QCOMPARE(f.StoredSamples(0, 1), f.sim.SentPacketCount());
}

void TestSensorLinkEndToEnd::aRunMissingAPacketEndsWhenSilentPastItsExpectedEnd_data()
{
    QTest::addColumn<int>("dropped"); // the packet's number in the run, from 1
    QTest::newRow("a packet mid-run") << 7;
    QTest::newRow("the last packet") << 20;
}

void TestSensorLinkEndToEnd::aRunMissingAPacketEndsWhenSilentPastItsExpectedEnd()
{
    QFETCH(int, dropped);
    SensorLinkFixture f;
    // 100 per second, one sample a packet: the run is expected to end 200 ms
    // after its first packet; the silence it is given past that is 150 ms.
    // The packets come back to back, so that none is due near that end.
    CordaxTimings timings = QuickCordaxTimings();
    timings.runEndMinSilenceMs = 150;
    f.manager()->SetTimings(timings);
    f.sim.DropPacket(dropped);
    QVERIFY(f.Prepare(10, 20));
    f.sim.SetFastStreaming(true);
    HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
    f.logic->UserStartedRun();
    QVERIFY(WaitUntil([&] { return !ended.isEmpty() && !f.manager()->IsRunning(); }, RunWaitMs));
    // The logger is told to stop, as after a run that got all its samples.
    QVERIFY(f.sim.WaitForFrames(0x02, 1, 2000));
    QTRY_VERIFY_WITH_TIMEOUT(!f.sim.IsStreaming(), 2000);
    QTest::qWait(100);

    QCOMPARE(ended.size(), 1);
    QCOMPARE(f.sim.SentPacketCount(), 19);
    QCOMPARE(f.StoredSamples(0, 0), 19);
    QCOMPARE(f.StoredSamples(0, 1), 19);
    QVERIFY(f.manager()->IsConnected());
    // The logger takes the next run as ever.
    f.sim.DropPacket(0);
    f.logic->UserStartedRun();
    QVERIFY(WaitUntil([&] { return ended.size() == 2 && f.StoredSamples(1, 0) == 20; }, RunWaitMs));
}

void TestSensorLinkEndToEnd::aFrozenLoggersRunEndsPastItsExpectedEndAndTheUserIsToldOnce()
{
    SensorLinkFixture f;
    // As above: the run is expected to end 200 ms after its first packet and
    // is given 150 ms of silence past that. The logger freezes after its
    // fifth packet: still plugged in, it sends and answers nothing.
    CordaxTimings timings = QuickCordaxTimings();
    timings.runEndMinSilenceMs = 150;
    f.manager()->SetTimings(timings);
    QVERIFY(f.Prepare(10, 20));
    f.sim.SetFastStreaming(true);
    f.sim.SilentAfterPackets(5);
    HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
    HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
    f.logic->UserStartedRun();
    QVERIFY(WaitUntil([&] { return !ended.isEmpty() && !f.manager()->IsRunning(); }, RunWaitMs));
    QVERIFY(f.sim.WaitForFrames(0x02, 1, 2000));
    QCOMPARE(f.StoredSamples(0, 0), 5);
    QCOMPARE(f.StoredSamples(0, 1), 5);

    // The user hears which run ended short and what it kept; the logger is
    // still shown connected, since all the program knows is that it stopped.
    QVERIFY(WaitUntil([&] { return !messages.isEmpty(); }));
    const QString text = messages.first().at(1).toString();
    QVERIFY2(text.contains(QStringLiteral("The logger on %1 stopped sending data").arg(f.portPath)), qPrintable(text));
    QVERIFY2(
        text.contains(QStringLiteral("Samples kept in \"%1\": 5 of 20.\nMissing samples: 6–20.").arg(f.Run(0)->Name())),
        qPrintable(text));
    QVERIFY(f.manager()->IsConnected());
    QVERIFY(f.logic->IsLoggerConnected());
    // Once: the logger answers again and a status poll goes and comes back
    // without a second end or message.
    f.sim.SetSilent(false);
    QVERIFY(f.PollStatus());
    QCOMPARE(ended.size(), 1);
    QCOMPARE(messages.size(), 1);
}

void TestSensorLinkEndToEnd::aLevelTriggerStartsStorageAtTheFirstSampleAboveIt()
{
    SensorLinkFixture f;
    f.sim.SetValueSource([](int sensor, quint32 sample) { return sensor == 0 ? 10 * sample : 7u; });
    QVERIFY(f.Prepare(10, 20, 1, 0, 500)); // above raw 500 on position 0
    f.sim.SetFastStreaming(true); // the pace is not what is checked
    f.logic->UserStartedRun();
    QVERIFY(WaitUntil([&] { return f.StoredSamples(0, 0) >= 20 && !f.manager()->IsRunning(); }, RunWaitMs));
    QTest::qWait(100);

    QCOMPARE(f.logic->DataManager().GetNumDataFolders(), 1);
    QCOMPARE(f.StoredSamples(0, 0), 20);
    const CDataBranch* voltage = f.Series(f.Run(0), 0);
    // Readings 0..500 waited; 510 started the run and was stored first.
    for (int i = 0; i < 20; ++i)
        QVERIFY(SameValue(voltage->GetYSample(i), f.Converted(0, Voltage25Slot, 510 + 10 * i)));
    QVERIFY(f.sim.WaitForFrames(0x02, 1, 1000));
}

void TestSensorLinkEndToEnd::theRelayIsSwitchedOnAndOffByLevel()
{
    SensorLinkFixture f;
    // Position 1 reads 90 for four samples, then 130 for four, and so on.
    f.sim.SetValueSource([](int sensor, quint32 sample) { return sensor == 1 ? (sample % 8 < 4 ? 90u : 130u) : 5u; });
    QVERIFY(f.Prepare(10, 10, 4, 1, 100));
    f.sim.SetFastStreaming(true); // the pace is not what is checked
    f.logic->UserStartedRun();
    QVERIFY(WaitUntil([&] { return f.StoredSamples(0, 0) >= 10 && !f.manager()->IsRunning(); }, RunWaitMs));
    // On at the first 130 (sample 4), off at the next 90 (sample 8). The
    // simulator logs a frame before it acts on it: wait for the act.
    QTRY_COMPARE_WITH_TIMEOUT(f.sim.RelayHistory(), (QVector<int> {0x20, 0x00}), 1000);
    QVERIFY(!f.logic->Ports().commands.IsRelayOn());
}

void TestSensorLinkEndToEnd::aTwoGateTimingRunProducesItsValuesInARunOfItsOwn()
{
    SensorLinkFixture f;
    f.sim.SetTimingPattern(100, 30, 50);
    QVERIFY(f.Prepare(10, 10));
    // Velocity between gates 20 cm apart.
    f.setup.SetTiming(1, 1, f.setup.TimingWidth(), 20.0);
    // A sampling run first: the timing run must not add to its series.
    f.logic->UserStartedRun();
    QVERIFY(WaitUntil([&] { return f.StoredSamples(0, 0) >= 10 && !f.manager()->IsRunning(); }, RunWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!f.sim.IsStreaming(), 2000);

    f.host.runMode = 1; // event-based time measuring
    HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
    f.logic->UserStartedRun();
    QVERIFY(WaitUntil([&] { return f.logic->DataManager().GetNumDataFolders() == 2; }, RunWaitMs));
    QVERIFY(WaitUntil([&] { return f.StoredSamples(1, 0) >= 3; }, RunWaitMs));
    QCOMPARE(f.manager()->GetExpirmentType(), 3);
    f.logic->SendStopCmd(f.logic->GetActiveLogger(), true);
    QVERIFY(WaitUntil([&] { return !f.manager()->IsRunning() && !ended.isEmpty(); }, 3000));

    QCOMPARE(f.StoredSamples(0, 0), 10);
    const CDataBranch* timing = f.Series(f.Run(1), 0);
    QVERIFY(timing);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(timing->GetXSample(i), double(i));
        // 20 cm between the gates, reached 50 ms apart.
        QVERIFY2(qAbs(timing->GetYSample(i) - 4.0) < 1e-6, qPrintable(QString::number(timing->GetYSample(i))));
    }
    // The set-up went out with every active port as a timing port, two gates.
    const auto frames = f.sim.ReceivedFrames();
    const auto timingRun = std::find_if(frames.begin(), frames.end(), [](const auto& x) { return x.op == 0x0C; });
    QVERIFY(timingRun != frames.end());
    QCOMPARE(timingRun->bytes, QByteArray::fromHex("BC9E0C02"));
    auto setup1 = std::find_if(
        std::make_reverse_iterator(timingRun), frames.rend(), [](const auto& x) { return x.op == 0x06; });
    QVERIFY(setup1 != frames.rend());
    QCOMPARE(setup1->bytes.mid(4, 4), QByteArray::fromHex("209B209B"));
}

void TestSensorLinkEndToEnd::anUnpluggedLoggerIsClosedWithoutAGoodbye()
{
    SensorLinkFixture f;
    QVERIFY(f.Prepare(10, 89));
    HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
    HubSpy messages(&f.hub, &CPradovalSignals::GuiModallessMsg);
    f.logic->UserStartedRun();
    QVERIFY(WaitUntil([&] { return f.StoredSamples(0, 0) >= 5; }, RunWaitMs));
    f.sim.Disconnect();
    QVERIFY(WaitUntil([&] { return !f.manager()->IsConnected(); }, 3000));
    QVERIFY(!f.manager()->IsRunning());
    QVERIFY(!f.logic->IsLoggerRunning());
    QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 1000));
    QCOMPARE(f.sim.CountFrames(0x0B), 0);
    // The user is told once, with the samples the run kept.
    QVERIFY(WaitUntil([&] { return !messages.isEmpty(); }, 1000));
    QTest::qWait(100);
    QCOMPARE(messages.size(), 1);
    const QString text = messages.first().at(1).toString();
    QVERIFY2(text.contains(QStringLiteral("The logger on %1 was disconnected during the run.").arg(f.portPath)),
        qPrintable(text));
    QVERIFY2(
        text.contains(QStringLiteral("Samples kept in \"%1\": %2.").arg(f.Run(0)->Name()).arg(f.StoredSamples(0, 0))),
        qPrintable(text));
}

void TestSensorLinkEndToEnd::aLoggerUnpluggedRightAfterItsHandshakeIsNotAnnouncedAgain()
{
    SensorLinkFixture f;
    // The poll that follows the handshake comes long after it: the cable is
    // pulled before it.
    CordaxTimings timings = QuickCordaxTimings();
    timings.detectionPeriodMs = 400;
    f.manager()->SetTimings(timings);
    QVERIFY(f.OpenLogger());
    QVector<QString> order;
    QObject::connect(&f.hub, &CPradovalSignals::LoggerConnected, &f.hub, [&] { order.append("connected"); });
    QObject::connect(&f.hub, &CPradovalSignals::LoggerDisconnected, &f.hub, [&] { order.append("lost"); });
    HubSpy ended(&f.hub, &CPradovalSignals::LoggerEndDetection);

    f.logic->StartLoggersDetection();
    QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }));
    QElapsedTimer sinceHandshake;
    sinceHandshake.start();
    QCOMPARE(ended.first().at(0).toBool(), true);
    f.sim.Disconnect();
    QVERIFY(WaitUntil([&] { return order.contains(QStringLiteral("lost")); }, 3000));

    // Past the poll's time: detection has ended without marking or announcing
    // the closed logger connected.
    QTest::qWait(int(qMax<qint64>(0, timings.detectionPeriodMs + 500 - sinceHandshake.elapsed())));
    QVERIFY(!f.manager()->PortDetection().Poll().IsActive());
    QVERIFY(!f.manager()->IsConnected());
    QVERIFY(!f.manager()->IsComInitilazied());
    QVERIFY(!f.logic->IsLoggerConnected());
    QCOMPARE(order.last(), QStringLiteral("lost"));
    QCOMPARE(order.count(QStringLiteral("lost")), 1);
}

void TestSensorLinkEndToEnd::exitSaysGoodbyeToAConnectedLogger()
{
    SensorLinkFixture f;
    QVERIFY(f.OpenLogger());
    QVERIFY(f.Detect());
    f.logic->ExitLogicManager();
    QVERIFY(f.sim.WaitForFrames(0x0B, 1, 1000));
    QCOMPARE(f.sim.ReceivedFrames().last().bytes, QByteArray::fromHex("BC9E0B00"));
    QVERIFY(!f.manager()->IsConnected());
}

void TestSensorLinkEndToEnd::anUnansweredRunIsSentFourTimesAndAStopOnce()
{
    // Before the fixture: the simulator's thread stamps run requests on this
    // clock until the fixture ends.
    QElapsedTimer clock;
    clock.start();
    std::atomic<int> runsSeen {0};
    std::atomic<qint64> fourthRunMs {-1};
    SensorLinkFixture f;
    f.sim.SetFrameObserver([&](const SimFrameRecord& frame) {
        if (frame.op == 0x01 && ++runsSeen == 4)
            fourthRunMs = clock.elapsed();
    });
    QVERIFY(f.Prepare(10, 89));
    // Set on the connected logger: a run's acknowledgement wait well apart
    // from every other request's, both shorter than the ones that set it up.
    CordaxTimings timings = QuickCordaxTimings();
    timings.runAckWaitMs = 250;
    timings.ackWaitMs = 80;
    f.manager()->SetTimings(timings);
    f.sim.SetNoAck(0x01);
    f.sim.SetNoAck(0x02);
    const qint64 runAskedMs = clock.elapsed();
    f.logic->UserStartedRun();
    QVERIFY(f.sim.WaitForFrames(0x01, 4, 4000));
    QVERIFY(WaitUntil([&] { return fourthRunMs >= 0; }));
    // The queue goes on after the last resend: a stop follows.
    f.logic->SendStopCmd(f.logic->GetActiveLogger(), true);
    QVERIFY(f.sim.WaitForFrames(0x02, 1, 3000));
    QTest::qWait(timings.runAckWaitMs + 100); // longer than a run's wait: no fifth run
    QCOMPARE(f.sim.CountFrames(0x01), 4);
    QCOMPARE(f.sim.CountFrames(0x02), 1);
    // Each resend follows an acknowledgement wait of a run. The frames are
    // stamped on arrival, which a busy machine makes late, never early, and
    // may bunch together: the fourth run is checked to come no sooner than
    // three such waits after the run was asked for (waits of 80 ms would give
    // 240 ms and the set-up's exchanges before the first).
    const qint64 sinceAsked = fourthRunMs - runAskedMs;
    QVERIFY2(sinceAsked >= 3 * timings.runAckWaitMs, qPrintable(QString::number(sinceAsked)));
}

void TestSensorLinkEndToEnd::onePressMakesOneRunHoweverLateTheLoggerAnswers_data()
{
    QTest::addColumn<int>("answerMs"); // the logger takes each run request this long after it
    // The process-data thread is held back as the answer comes, until the
    // run's wait is long over.
    QTest::addColumn<bool>("heldBack");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("samples"); // of each run, at 100 per second
    // The run requests the logger gets for each press; 0 where a busy machine
    // may make them more (the answer comes past the wait).
    QTest::addColumn<int>("requestsPerPress");
    QTest::newRow("at once") << 0 << false << 5 << 20 << 1;
    // Inside the logger's 300 ms, which the quick pace keeps, counted from when
    // the logger read the request: the answer's way back and its reading, which
    // a busy machine makes longer than the 20 ms left, are allowed for.
    QTest::newRow("late in the wait") << 280 << false << 5 << 20 << 1;
    // The answer reaches the port in time, but the receive side handles it
    // only long after the wait: what reached the port is read before the
    // request would go again, and the logger runs once.
    QTest::newRow("as the receive side is held back") << 0 << true << 3 << 20 << 1;
    // Past the wait and the answer's way back: the request is resent, and the
    // logger, having started on the first, starts again on the second while
    // its first start still streams. The run is the second start's.
    QTest::newRow("after the wait") << 450 << false << 5 << 100 << 0;
}

void TestSensorLinkEndToEnd::onePressMakesOneRunHoweverLateTheLoggerAnswers()
{
    QFETCH(int, answerMs);
    QFETCH(bool, heldBack);
    QFETCH(int, presses);
    QFETCH(int, samples);
    QFETCH(int, requestsPerPress);
    SensorLinkFixture f;
    f.sim.SetValueSource([](int sensor, quint32 sample) { return quint32(1000 + 500 * sensor) + 10 * sample; });
    QVERIFY(f.Prepare(10, samples)); // 100 per second
    f.sim.SetRunAckDelay(answerMs);
    const CordaxTimings timings = QuickCordaxTimings();
    const int runWaitMs = timings.runAckWaitMs + timings.answerTravelMs;
    HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
    for (int press = 1; press <= presses; ++press) {
        const int requestsBefore = f.sim.CountFrames(0x01);
        if (heldBack)
            f.runData.HoldNextRunAnswer();
        f.logic->UserStartedRun();
        if (heldBack) {
            QVERIFY(WaitUntil([&] { return f.runData.Holding(); }, RunWaitMs));
            // Held until the request went again, or until twice its wait has
            // passed without that.
            WaitUntil([&] { return f.sim.CountFrames(0x01) > requestsBefore + 1; }, 2 * runWaitMs);
            f.runData.Release();
        }
        QVERIFY(WaitUntil([&] { return ended.size() >= press && !f.manager()->IsRunning(); }, RunWaitMs));
        // Every run request sent has been taken and its samples sent.
        QVERIFY(WaitUntil([&] { return f.sim.TakenRunRequests() == f.sim.CountFrames(0x01) && !f.sim.IsStreaming(); }));
    }
    QTest::qWait(100); // settle: a run started by a late answer would show now

    if (requestsPerPress > 0)
        QCOMPARE(f.sim.CountFrames(0x01), presses * requestsPerPress);
    QCOMPARE(f.logic->DataManager().GetNumDataFolders(), presses);
    for (int run = 0; run < presses; ++run) {
        QCOMPARE(f.Run(run)->Name(), QStringLiteral("Run %1").arg(run + 1));
        // The logger's run from its first sample, whichever start it was.
        QCOMPARE(f.StoredSamples(run, 0), samples);
        QCOMPARE(f.StoredSamples(run, 1), samples);
        for (int i = 0; i < samples; ++i)
            QVERIFY(SameValue(f.Series(f.Run(run), 0)->GetYSample(i), f.Converted(0, Voltage25Slot, 1000 + 10 * i)));
    }
}

void TestSensorLinkEndToEnd::aRefusedPortEndsTheDetectionWithWhy_data()
{
    QTest::addColumn<bool>("forbidden"); // else held by another program
    QTest::newRow("held by another program") << false;
    QTest::newRow("closed to the user") << true;
}

void TestSensorLinkEndToEnd::aRefusedPortEndsTheDetectionWithWhy()
{
    QFETCH(bool, forbidden);
    SensorLinkFixture f;
    QVERIFY(f.OpenLogger());
    HubSpy ended(&f.hub, &CPradovalSignals::LoggerEndDetection);
    PortOpenFailure failure;
    {
        HeldPort other(forbidden ? QString() : f.portPath);
        std::unique_ptr<ForbiddenPort> closed;
        if (forbidden) {
            closed.reset(new ForbiddenPort(f.portPath));
            if (!closed->IsReady())
                QSKIP(qPrintable(closed->Problem()));
        } else {
            QVERIFY(other.IsHeld());
        }
        f.logic->StartLoggersDetection();
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 5000));
        failure = f.logic->Services().PortOpenFailures().Last();
    }
    QCOMPARE(ended.first().at(0).toBool(), false);
    QCOMPARE(failure.kind, forbidden ? PortOpenFailure::PermissionDenied : PortOpenFailure::InUse);
    QCOMPARE(failure.port, f.portPath);
    QCOMPARE(f.sim.CountFrames(0x08), 0);
    // Let in, the logger is found, and the refusal forgotten.
    QVERIFY(f.Detect());
    QVERIFY(!f.logic->Services().PortOpenFailures().Last().IsSet());
}

void TestSensorLinkEndToEnd::portNumbersComeFromComNamesOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("device path") << QStringLiteral("/nonexistent/ttyACM0") << 0;
    QTest::newRow("COM7") << QStringLiteral("COM7") << 7;
    QTest::newRow("com7") << QStringLiteral("com7") << 7;
    QTest::newRow("empty") << QString() << 0;
}

void TestSensorLinkEndToEnd::portNumbersComeFromComNamesOnly()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    SensorLinkFixture f;
    // No such port opens: the probe only names it.
    f.manager()->CheckDeviceOnComPort(name);
    QVERIFY(!f.manager()->IsComInitilazied());
    QCOMPARE(f.manager()->GetPortNumber(), number);
}

QTEST_MAIN(TestSensorLinkEndToEnd)
#include "tst_sensor_link_end_to_end.moc"
