// The sensor-link protocol and receive handler against the simulated logger on
// a pseudo-terminal: handshake, status, set-up, runs that end by themselves or
// by a stop, a level trigger, relay control and a two-gate timing run. The
// family's transmitter sends the commands on its thread, with the family's
// acknowledgement waits and resends; the test plays the manager's receive and
// process-data steps, and its handling of what reached the port when a wait
// runs out. On a busy machine a request is resent now and then: each command
// must still have its one effect (a resent run is the same run).

#include "HubSpy.h"
#include "loggers/CordaxTestHandler.h"
#include "loggers/SelectedSensor.h"
#include "loggers/cordax/CordaxTransmitter.h"
#include "tools/loggersim/CordaxSimulator.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

using namespace CordaxTest;

namespace {

// A set-up command as the logic manager fills it.
CommandParametersStruct SetupRecord(
    int uiRate, int samples, int triggerType = 0, int triggerSensor = 0, int triggerLevel = 0, bool timingRun = false)
{
    CommandParametersStruct r;
    r.command = CMD_SETUP;
    r.sensorCount = 2;
    r.sensorCountByte = 2;
    r.loggerRateCode = int16_t(CCordaxProtocolTables::GetLoggerRateCode(uiRate));
    r.numberOfSamples = int16_t(samples);
    r.triggerType = int16_t(triggerType);
    r.triggerSensor = int16_t(triggerSensor);
    r.triggerLevel = int16_t(triggerLevel);
    r.timingRun = timingRun ? 1 : 0;
    return r;
}

class Host : public CordaxTestHandler, private CCordaxTransmitter::Host
{
public:
    // What a test waits for at most.
    static constexpr int WaitMs = 10000;

    explicit Host(const QString& port)
    {
        {
            const CSetupInfo::Locker lock(&setup);
            setup.SetSelectedSensors({SelectedSensor(Voltage25), SelectedSensor(Light)});
        }
        Open(port);
        timings.Set(QuickCordaxTimings());
        transmitter.Start();
    }
    ~Host()
    {
        exit = true;
        link.WakeAll();
        transmitter.Exit();
        transmitter.Wait();
    }

    // The receive and process-data steps, under the lock of the steps.
    void Pump()
    {
        QMutexLocker lock(&steps);
        handler->ReceiveIntoRing(*handler);
        handler->ProcessReceivedBytes(current);
    }
    // Pumps at least once, and once more after the time is up: a thread that
    // slept through the whole wait still reads what came meanwhile.
    bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            const bool last = timer.elapsed() >= timeoutMs;
            Pump();
            if (done())
                return true;
            if (last)
                return false;
            QThread::msleep(5);
        }
    }
    void PumpFor(int ms)
    {
        PumpUntil([] { return false; }, ms);
    }
    // The command through the family's transmitter; true when it was
    // acknowledged (at its first sending or a resend).
    bool Command(const CommandParametersStruct& record)
    {
        acknowledged = false;
        finished = false;
        transmitter.Queue(record, true);
        PumpUntil([this] { return finished.load(); }, WaitMs);
        return acknowledged;
    }
    bool Command(int code)
    {
        CommandParametersStruct record;
        record.command = static_cast<uint8_t>(code);
        return Command(record);
    }
    // The manager's set-up: part 1 and part 2, the active positions kept.
    bool Setup(CommandParametersStruct record)
    {
        unsigned char positions[32] = {};
        tracker->SetActivePositions(positions, setup.GetSensorListIndex(positions, 32));
        record.command = CMD_SETUP_PART1;
        if (!Command(record))
            return false;
        record.command = CMD_SETUP_PART2;
        return Command(record);
    }
    bool Connect()
    {
        handler->SetStatusSeen(false);
        handler->DetectStringReq();
        if (!PumpUntil([this] { return handler->Connected(); }, WaitMs))
            return false;
        // The manager's status ticks: the first reply only says that the logger answers.
        handler->StatusReq();
        if (!PumpUntil([this] { return handler->StatusSeen(); }, WaitMs))
            return false;
        return Command(CMD_STATUS);
    }

private:
    // --- What the transmit thread asks of the link
    void BeginCommand(const CommandParametersStruct& record) override
    {
        QMutexLocker lock(&steps);
        current = record;
    }
    void ExpectAck() override { handler->ResetCmdRecivedEvent(); }
    void SendCurrentCommand(unsigned char attempt) override
    {
        {
            QMutexLocker lock(&steps);
            handler->SendCommandHandler(current, attempt);
        }
        // The last resend is not waited for.
        if (attempt == CCordaxTransmitter::MaxResends)
            finished = true;
    }
    bool WaitForAckReply(int ms) override
    {
        if (!handler->WaitforCmdRecivedEvent(ms))
            return false;
        acknowledged = true;
        finished = true;
        return true;
    }
    bool AckAmongArrivedReplies() override
    {
        Pump();
        if (WaitForAckReply(0))
            return true;
        // A stop is written once.
        if (current.command == CMD_STOP)
            finished = true;
        return false;
    }

    QMutex steps;
    std::atomic<bool> exit {false};
    std::atomic<bool> acknowledged {false};
    std::atomic<bool> finished {false};
    CSharedTimings<CordaxTimings> timings;
    CLinkWaits link {exit};
    CCordaxTransmitter transmitter {timings, exit, link, *this};
};

QVector<SimCordaxSensor> TwoAnalogSensors()
{
    const CCordaxCatalogue catalogue = Catalogue();
    return {SimCordaxSensorFromCatalogue(catalogue, 0, Voltage25), SimCordaxSensorFromCatalogue(catalogue, 1, Light)};
}

// The bytes of the first frame with this operation code the logger received;
// empty when none came.
QByteArray FirstFrame(const CCordaxSimulator& sim, unsigned char op)
{
    for (const SimFrameRecord& frame : sim.ReceivedFrames())
        if (frame.op == op)
            return frame.bytes;
    return QByteArray();
}

} // namespace

class TestCordaxLink : public QObject
{
    Q_OBJECT

private slots:
    void handshakeOnALaterDetectRequest();
    void silentLoggerNeverConnects();
    void statusFillsTheLoggerState();
    void timedRunOfTwoSensorsEndsByItselfWithEverySampleStored();
    void stopMidRunKeepsEveryReceivedSample();
    void levelTriggerStartsStorageAtTheRightSample();
    void relaySwitchedOnAndOffByLevel();
    void twoGateTimingRunProducesItsValues();
    void garbageAndACutPacketAreSurvived();
};

void TestCordaxLink::handshakeOnALaterDetectRequest()
{
    CCordaxSimulator sim;
    sim.SetNoAck(0x08);
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    QVERIFY(host.opened);
    HubSpy ended(&host.hub, &CPradovalSignals::LoggerEndDetection);
    host.handler->Detection().Set(CCordaxDetectionState::DetectionWaitHandshake);
    host.handler->DetectStringReq();
    host.PumpFor(200);
    QVERIFY(!host.handler->Connected());
    sim.SetNoAck(0x08, false);
    host.handler->DetectStringReq();
    QVERIFY(host.PumpUntil([&] { return host.handler->Connected(); }, Host::WaitMs));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().at(0).toBool(), true);
    QCOMPARE(double(host.handler->LoggerType()), 12.0);
    QCOMPARE(sim.CountFrames(0x08), 2);
}

void TestCordaxLink::silentLoggerNeverConnects()
{
    CCordaxSimulator sim;
    sim.SetSilent(true);
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    // Each request reaches the logger, and the host listens a while after it.
    for (int i = 0; i < 3; ++i) {
        host.handler->DetectStringReq();
        QVERIFY(sim.WaitForFrames(0x08, i + 1, Host::WaitMs));
        host.PumpFor(100);
    }
    QVERIFY(!host.handler->Connected());
    QCOMPARE(sim.CountFrames(0x08), 3);
}

void TestCordaxLink::statusFillsTheLoggerState()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    HubSpy arrived(&host.hub, &CPradovalSignals::LoggerStatusArrived);
    QVERIFY(host.Connect());
    QCOMPARE(host.tracker->Status().NumberOfSensors(), 2);
    unsigned char slotList[Cordax::PortCount] = {};
    host.tracker->Status().SensorSlots(slotList);
    QCOMPARE(int(slotList[0]), int(Voltage25));
    QCOMPARE(int(slotList[1]), int(Light));
    QCOMPARE(host.tracker->Status().NumberOfSamples(), 100);
    QCOMPARE(host.tracker->Status().LoggerRateCode(), 4);
    QCOMPARE(host.tracker->Status().ZeroConst(0), 2048); // the logger's zero, near the default
    QVERIFY(host.handler->AutoDetectMode());
    QCOMPARE(int(host.host.updateSetupCalls), 1);
    QCOMPARE(arrived.size(), 1);
    QCOMPARE(arrived.first().at(0).toInt(), 1);
}

void TestCordaxLink::timedRunOfTwoSensorsEndsByItselfWithEverySampleStored()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    sim.SetValueSource([](int sensor, quint32 sample) { return quint32(100 * (sensor + 1)) + sample; });
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    HubSpy ended(&host.hub, &CPradovalSignals::LoggerExperimentEnd);
    QVERIFY(host.Connect());
    QVERIFY(host.Setup(SetupRecord(10, 20))); // 100 per second
    QCOMPARE(host.tracker->Status().NumberOfSamples(), 20);
    sim.SetFastStreaming(true); // the pace is not what is checked
    QVERIFY(host.Command(CMD_RUN));
    QVERIFY(
        host.PumpUntil([&] { return !host.tracker->IsRunning() && host.host.StoredSampleCount() > 0; }, Host::WaitMs));
    host.PumpFor(100);

    const QVector<CordaxTestHost::Run> runs = host.host.Runs();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].samples.size(), 20);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(runs[0].samples[i][0], 100.0 + i);
        QCOMPARE(runs[0].samples[i][1], 200.0 + i);
    }
    QCOMPARE(ended.size(), 1);
    QVERIFY(sim.WaitForFrames(0x02, 1, Host::WaitMs));
    // The stop is logged on arrival, before the simulator acts on it.
    QTRY_VERIFY_WITH_TIMEOUT(!sim.IsStreaming(), Host::WaitMs);
}

void TestCordaxLink::stopMidRunKeepsEveryReceivedSample()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    HubSpy ended(&host.hub, &CPradovalSignals::LoggerExperimentEnd);
    QVERIFY(host.Connect());
    QVERIFY(host.Setup(SetupRecord(10, 89))); // until stopped
    QVERIFY(host.Command(CMD_RUN));
    QVERIFY(host.PumpUntil([&] { return host.host.StoredSampleCount() >= 10; }, Host::WaitMs));
    // A stop is written once; on a busy machine its answer may come after its wait.
    host.Command(CMD_STOP);
    QVERIFY(host.PumpUntil(
        [&] { return !sim.IsStreaming() && host.host.StoredSampleCount() == sim.SentPacketCount(); }, Host::WaitMs));
    QCOMPARE(sim.CountFrames(0x02), 1);
    QCOMPARE(ended.size(), 1);
    QVERIFY(!host.tracker->IsRunning());
}

void TestCordaxLink::levelTriggerStartsStorageAtTheRightSample()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    sim.SetValueSource([](int sensor, quint32 sample) { return sensor == 0 ? 10 * sample : 7u; });
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    host.setup.SetTrigger(1, 0, host.setup.TriggerValue(), 500);
    QVERIFY(host.Connect());
    QVERIFY(host.Setup(SetupRecord(10, 20, 1, 0, 500)));
    QCOMPARE(host.tracker->Status().TriggerType(), 1);
    // The trigger is found in the readings, not in their pace: the 71 packets
    // come back to back.
    sim.SetFastStreaming(true);
    QVERIFY(host.Command(CMD_RUN));
    QVERIFY(host.PumpUntil(
        [&] { return host.host.StoredSampleCount() >= 20 && !host.tracker->IsRunning(); }, Host::WaitMs));
    host.PumpFor(100);

    const QVector<CordaxTestHost::Run> runs = host.host.Runs();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].samples.size(), 20);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(runs[0].samples[i][0], 510.0 + 10 * i); // the first sample above 500, then on
    QVERIFY(sim.WaitForFrames(0x02, 1, Host::WaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!sim.IsStreaming(), Host::WaitMs);
}

void TestCordaxLink::relaySwitchedOnAndOffByLevel()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    // Sensor 1 reads 90 for four samples, then 130 for four, and so on.
    sim.SetValueSource([](int sensor, quint32 sample) { return sensor == 1 ? (sample % 8 < 4 ? 90u : 130u) : 5u; });
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    QVERIFY(host.Connect());
    QVERIFY(host.Setup(SetupRecord(10, 10, 4, 1, 100)));
    QCOMPARE(host.tracker->Status().TriggerType(), 4);
    QCOMPARE(host.tracker->Status().TriggerChannel(), 1);
    QCOMPARE(host.tracker->Status().TriggerLevel(), 100);
    // Set-up part 1 marked the relay output four ports after sensor 1.
    const QByteArray setup1 = FirstFrame(sim, 0x06);
    QVERIFY(!setup1.isEmpty());
    QCOMPARE(setup1.mid(4 + 2 * 5, 2), QByteArray::fromHex("5FFF"));

    QVERIFY(host.Command(CMD_RUN));
    QVERIFY(host.PumpUntil(
        [&] { return host.host.StoredSampleCount() >= 10 && !host.tracker->IsRunning(); }, Host::WaitMs));
    // The simulator logs a frame before it acts on it: wait for the act.
    QTRY_COMPARE_WITH_TIMEOUT(sim.RelayHistory(), (QVector<int> {0x20, 0x00}), Host::WaitMs);
    QVERIFY(!host.host.relayOn);
}

void TestCordaxLink::twoGateTimingRunProducesItsValues()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    sim.SetTimingPattern(100, 30, 50);
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    // Velocity between gates.
    host.setup.SetTiming(1, 1, host.setup.TimingWidth(), host.setup.TimingDistance());
    QVERIFY(host.Connect());
    QVERIFY(host.Setup(SetupRecord(6, 100, 0, 0, 0, true)));
    QCOMPARE(host.handler->GateCount(), 2);
    QCOMPARE(int(host.handler->TimingKind()), 11);

    QVERIFY(host.Command(CMD_TIMING_RUN));
    QCOMPARE(host.host.Runs().size(), 1);
    QCOMPARE(host.host.Runs()[0].kind, 3);
    QVERIFY(host.PumpUntil([&] { return host.host.Runs()[0].timing.size() >= 3; }, Host::WaitMs));
    host.Command(CMD_STOP);

    const QVector<CordaxTestHost::Run> runs = host.host.Runs();
    QCOMPARE(runs.size(), 1);
    QVERIFY(runs[0].timing.size() >= 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(runs[0].timing[i].first, double(i));
        QCOMPARE(runs[0].timing[i].second, 0.03); // the first gate was blocked 30 ms
    }
    QVERIFY(host.host.timingCalls.contains(11));
    // The set-up went out with every active port as a timing port.
    QCOMPARE(FirstFrame(sim, 0x06).mid(4, 6), QByteArray::fromHex("209B209B0FFF"));
    QCOMPARE(sim.ReceivedFrames().last().bytes, QByteArray::fromHex("BC9E0200"));
}

void TestCordaxLink::garbageAndACutPacketAreSurvived()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    sim.SetGarbageBeforeReplies(QByteArray::fromHex("3D00B7"));
    sim.CorruptPacket(3);
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    QVERIFY(host.Connect());
    QVERIFY(host.Setup(SetupRecord(10, 10)));
    QVERIFY(host.Command(CMD_RUN));
    // A packet is counted before it is written; the run's end follows the
    // write of its last one.
    QVERIFY(sim.WaitForSentPackets(10, Host::WaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!sim.IsStreaming(), Host::WaitMs);
    host.PumpFor(300);
    // The cut packet swallowed the start of the next one; the rest came through.
    const int stored = host.host.StoredSampleCount();
    QVERIFY2(stored >= 7 && stored <= 9, qPrintable(QString::number(stored)));
    QCOMPARE(int(host.handler->ReceiveState()), int(CORDAX_WAIT_SYNC_1));
}

QTEST_GUILESS_MAIN(TestCordaxLink)
#include "tst_cordax_link.moc"
