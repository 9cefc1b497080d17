// The wireless protocol stack of the program against the simulated logger on a
// real pseudo-terminal, with a receive thread moving bytes through the ring and
// the state machine: identification, status, runs, snapshots, downloads and
// acknowledgements, and what the logger's faults do to the host.

#include "core/SetupInfo.h"
#include "loggers/SelectedSensor.h"
#include "loggers/SondrelRecorder.h"
#include "loggers/SondrelTestCatalogue.h"
#include "loggerapi/ILogger.h"
#include "tools/loggersim/SondrelSimulator.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

namespace {

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// The program's side: the protocol on the simulator's port, and the receive
// and process-data work of the manager on a thread of its own.
struct Host {
    SondrelRecorder recorder;
    CSetupInfo& setup = recorder.setup;
    std::unique_ptr<CSondrelProtocolHandler> protocol;
    std::thread receiver;
    std::atomic<bool> stop {false};
    std::atomic<bool> portFailed {false};

    explicit Host(const QString& port)
        : protocol(new CSondrelProtocolHandler(recorder, recorder))
    {
        protocol->SetCatalogue(SondrelTestCatalogue());
        protocol->SetReplyHandler(&recorder);
        protocol->SetPortName(port);
        if (!protocol->OpenPort(115200))
            return;
        receiver = std::thread([this] {
            while (!stop) {
                const qint64 moved = protocol->ReceiveIntoRing(*protocol);
                if (moved < 0)
                    portFailed = true;
                protocol->ProcessReceivedBytes();
                if (moved <= 0)
                    QThread::msleep(5);
            }
        });
    }
    ~Host()
    {
        stop = true;
        if (receiver.joinable())
            receiver.join();
        protocol->ClosePort();
    }
    bool IsOpen() const { return receiver.joinable(); }

    int Count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& event : recorder.Events())
            n += event.startsWith(prefix) ? 1 : 0;
        return n;
    }
    bool WaitFor(const QString& prefix, int count, int timeoutMs = 3000) const
    {
        QElapsedTimer timer;
        timer.start();
        while (Count(prefix) < count && timer.elapsed() < timeoutMs)
            QThread::msleep(5);
        return Count(prefix) >= count;
    }
    // Sends a request and waits, like the transmit thread, for its acknowledgement.
    template <typename Request> bool Command(int replyOp, Request request, int waitMs = 1800)
    {
        protocol->ResetCmdRecivedEvent(replyOp);
        request();
        return protocol->WaitforCmdRecivedEvent(waitMs);
    }
    // The set-up of a run of every channel the status reported.
    void SelectEverySensor(int rateCode, int samples)
    {
        QList<CSesnorProperties*> sensors;
        CCurrentLoggerStatus status;
        for (const SondrelSensorEntry& entry : recorder.Entries()) {
            sensors.append(SelectedSensor(entry.slot));
            status.m_Channels.append({entry.port, entry.slot});
        }
        setup.SetSelectedSensors(sensors);
        setup.SetLoggerStatusReport(status);
        setup.SetRateCode(rateCode);
        setup.SetNumberOfSamples(samples);
    }
};

// Temperature on port 1, the adapter on port 2, dual-axis magnetic on port 3.
QVector<SimSensor> LoggerSensors()
{
    const CSondrelCatalogue catalogue = SondrelTestCatalogue();
    return {SimSensorFromCatalogue(catalogue, 1, 72), SimSensorFromCatalogue(catalogue, 2, 80),
        SimSensorFromCatalogue(catalogue, 3, 161)};
}

// A logger of LoggerSensors() that sends its packets back to back, and the host
// on its port. Start, after whatever fault the test set, opens both and runs
// ten instants of every channel at 100 per second.
struct FastRun {
    CSondrelSimulator sim;
    std::unique_ptr<Host> host;

    FastRun()
    {
        sim.SetSensors(LoggerSensors());
        sim.SetValueSource(SimCountingWireless); // the bytes below spell these out
        sim.SetFastStreaming(true);
    }
    bool Start()
    {
        if (!sim.Open())
            return false;
        host = std::make_unique<Host>(sim.PortPath());
        if (!host->Command(Sondrel::OpStatus, [this] { host->protocol->StatusReq(); }))
            return false;
        host->SelectEverySensor(10, 10);
        return host->Command(Sondrel::OpRun, [this] { host->protocol->RunReq(); });
    }
};

// Two-byte values of the simulator's default source: channel c at instant k.
QByteArray Instant(int channels, int k)
{
    QByteArray out;
    for (int c = 0; c < channels; ++c) {
        const int value = 1000 * (c + 1) + k;
        out.append(char(value >> 8));
        out.append(char(value & 0xFF));
    }
    return out;
}

} // namespace

class TestSondrelHostAgainstSimulator : public QObject
{
    Q_OBJECT

private slots:
    void identificationStatusAndARun();
    void snapshotOfEveryChannel();
    void downloadCutsFourByteChannels();
    void onlyTheAnsweringReplyReleasesTheTransmitWait();
    void garbageBeforeRepliesIsHuntedOver();
    void aLostPacketLeavesTheRunShort();
    void aCorruptedPacketIsDroppedAndTheStreamGoesOn();
    void aSilentLoggerAcknowledgesNothing();
    void anUnpluggedLoggerFailsThePort();
};

void TestSondrelHostAgainstSimulator::identificationStatusAndARun()
{
    CSondrelSimulator sim;
    sim.SetValueSource(SimCountingWireless); // the bytes below spell these out
    sim.SetSensors(LoggerSensors());
    sim.SetSerialNumber(4242);
    sim.SetFastStreaming(true);
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    QVERIFY(host.IsOpen());

    QVERIFY(host.Command(Sondrel::OpHello, [&] { host.protocol->HelloReq(); }));
    QVERIFY(host.WaitFor(QStringLiteral("Hello"), 1));
    QCOMPARE(host.recorder.LastHello().serialNumber, 4242);

    QVERIFY(host.Command(Sondrel::OpStatus, [&] { host.protocol->StatusReq(); }));
    QVERIFY(host.WaitFor(QStringLiteral("Status"), 1));
    const QVector<SondrelSensorEntry> entries = host.recorder.LastStatus().entries;
    QCOMPARE(entries.size(), 4);
    const int expectedSlots[] = {72, 80, 161, 162};
    const int ports[] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(entries[i].slot, expectedSlots[i]);
        QCOMPARE(entries[i].port, ports[i]);
    }

    // 100 per second with four channels: one instant a packet, 20 packets.
    host.SelectEverySensor(10, 20);
    QVERIFY(host.Command(Sondrel::OpRun, [&] { host.protocol->RunReq(); }));
    QCOMPARE(host.recorder.LastRunAck().plan.expectedPackets, 20);
    QVERIFY(host.WaitFor(QStringLiteral("Data:"), 20));
    const QList<QByteArray> packets = host.recorder.Packets();
    QCOMPARE(packets.size(), 20);
    for (int k = 0; k < 20; ++k)
        QCOMPARE(packets[k].toHex(' '), Instant(4, k).toHex(' '));
    QCOMPARE(host.Count(QStringLiteral("Header:")), 20);
    QVERIFY(host.recorder.Events().contains(QStringLiteral("Header:19/1")));
}

void TestSondrelHostAgainstSimulator::snapshotOfEveryChannel()
{
    CSondrelSimulator sim;
    sim.SetValueSource(SimCountingWireless); // the bytes below spell these out
    sim.SetSensors(LoggerSensors());
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    QVERIFY(host.Command(Sondrel::OpStatus, [&] { host.protocol->StatusReq(); }));
    QVERIFY(host.WaitFor(QStringLiteral("Status"), 1));
    host.SelectEverySensor(0, 10);
    // The run handlers mark the snapshot pending when its acknowledgement comes.
    host.recorder.AwaitSnapshot(true);
    QVERIFY(host.Command(Sondrel::OpSnapshot, [&] { host.protocol->SnapShotReq(); }));
    QVERIFY(host.WaitFor(QStringLiteral("Snapshot:"), 1));
    QCOMPARE(host.recorder.Packets().first().toHex(' '), Instant(4, 0).toHex(' '));
}

void TestSondrelHostAgainstSimulator::downloadCutsFourByteChannels()
{
    CSondrelSimulator sim;
    sim.SetValueSource(SimCountingWireless); // the bytes below spell these out
    SimStoredRun run;
    run.samples = 250;
    run.channels = {{2, 2, 0x64, 0, {}}, {202, 4, 0x64, 0, {}}}; // a temperature and a counter on an adapter
    sim.AddStoredRun(run);
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    host.recorder.AwaitDownload(true, 2);
    QVERIFY(host.Command(Sondrel::OpDownload, [&] { host.protocol->DownloadDataReq(); }));
    QVERIFY(host.WaitFor(QStringLiteral("Data:"), 3));
    const SondrelDownloadReply download = host.recorder.LastDownload();
    QCOMPARE(download.expectedPackets, 3);
    QCOMPARE(download.entries.size(), 2);
    QCOMPARE(download.entries[0].slot, 72);
    QCOMPARE(download.entries[1].slot, 22);
    const QList<QByteArray> packets = host.recorder.Packets();
    QCOMPARE(packets.size(), 3);
    QCOMPARE(packets[0].size(), 600);
    QCOMPARE(packets[1].size(), 600);
    QCOMPARE(packets[2].size(), 300);
    QCOMPARE(packets[0].left(12).toHex(' '), Hex("03E8 000007D0 03E9 000007D1").toHex(' '));
    QCOMPARE(packets[2].right(6).toHex(' '), Hex("04E1 000008C9").toHex(' '));
}

void TestSondrelHostAgainstSimulator::onlyTheAnsweringReplyReleasesTheTransmitWait()
{
    CSondrelSimulator sim;
    sim.SetSensors(LoggerSensors());
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    // A status reply arrives while a run's acknowledgement is awaited.
    QVERIFY(!host.Command(
        Sondrel::OpRun, [&] { host.protocol->StatusReq(); }, 500));
    QVERIFY(host.WaitFor(QStringLiteral("Status"), 1));
    QVERIFY(host.Command(Sondrel::AckOpForCommand(CMD_KEEP_ALIVE), [&] { host.protocol->KeepAliveReq(); }));
    QVERIFY(host.WaitFor(QStringLiteral("KeepAliveReply"), 1));
    QCOMPARE(host.protocol->Battery(), 90);
    QVERIFY(host.Command(Sondrel::AckOpForCommand(CMD_SET_LEDS), [&] { host.protocol->SetLedsReq(); }));
}

void TestSondrelHostAgainstSimulator::garbageBeforeRepliesIsHuntedOver()
{
    CSondrelSimulator sim;
    sim.SetSensors(LoggerSensors());
    sim.SetGarbageBeforeReplies(Hex("00 3D 11 FF 3D"));
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    QVERIFY(host.Command(Sondrel::OpHello, [&] { host.protocol->HelloReq(); }));
    QVERIFY(host.Command(Sondrel::OpStatus, [&] { host.protocol->StatusReq(); }));
    QCOMPARE(host.recorder.LastStatus().entries.size(), 4);
}

void TestSondrelHostAgainstSimulator::aLostPacketLeavesTheRunShort()
{
    FastRun run;
    run.sim.DropPacket(3);
    QVERIFY(run.Start());
    Host& host = *run.host;
    QVERIFY(host.WaitFor(QStringLiteral("Data:"), 9));
    QVERIFY(!host.WaitFor(QStringLiteral("Data:"), 10, 200));
    QVERIFY(!host.recorder.Events().contains(QStringLiteral("Header:2/1")));
    QCOMPARE(host.recorder.Packets().last().toHex(' '), Instant(4, 9).toHex(' '));
}

void TestSondrelHostAgainstSimulator::aCorruptedPacketIsDroppedAndTheStreamGoesOn()
{
    FastRun run;
    run.sim.CorruptPacket(2);
    QVERIFY(run.Start());
    Host& host = *run.host;
    QVERIFY(host.WaitFor(QStringLiteral("Data:"), 9));
    QVERIFY(!host.WaitFor(QStringLiteral("Data:"), 10, 200));
    const QList<QByteArray> packets = host.recorder.Packets();
    QCOMPARE(packets[0].toHex(' '), Instant(4, 0).toHex(' '));
    QCOMPARE(packets[1].toHex(' '), Instant(4, 2).toHex(' '));
    QCOMPARE(packets[8].toHex(' '), Instant(4, 9).toHex(' '));
}

void TestSondrelHostAgainstSimulator::aSilentLoggerAcknowledgesNothing()
{
    CSondrelSimulator sim;
    sim.SetSilent(true);
    QVERIFY(sim.Open());
    Host host(sim.PortPath());
    QVERIFY(!host.Command(
        Sondrel::OpHello, [&] { host.protocol->HelloReq(); }, 300));
    QCOMPARE(sim.CountFrames(0x08), 1);
    QVERIFY(host.recorder.Events().isEmpty());
}

void TestSondrelHostAgainstSimulator::anUnpluggedLoggerFailsThePort()
{
    FastRun run;
    run.sim.DisconnectAfterPackets(2);
    QVERIFY(run.Start());
    Host& host = *run.host;
    QTRY_VERIFY(host.portFailed);
    QCOMPARE(host.Count(QStringLiteral("Data:")), 2);
}

QTEST_GUILESS_MAIN(TestSondrelHostAgainstSimulator)
#include "tst_sondrel_host_against_simulator.moc"
