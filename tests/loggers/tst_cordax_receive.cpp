// The sensor-link receive path: finding the logger's replies in the byte stream
// and what the handler does with each: acknowledgements, status, handshake,
// runs that end by themselves or by a stop, triggers, relay control, timing
// runs, snapshots and firmware steps. The handler writes its requests to a real
// pseudo-terminal; the logger's bytes go into its receive ring.

#include "HubSpy.h"
#include "loggers/CordaxTestFrames.h"
#include "loggers/CordaxTestHandler.h"
#include "loggers/PseudoTerminal.h"
#include "loggers/SelectedSensor.h"
#include "loggers/cordax/CordaxReplyReader.h"

#include <QRandomGenerator>
#include <QTest>

#include <cstring>
#include <memory>

using namespace CordaxTest;

namespace {

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// Bytes that arrive bit by bit, read the way the receive ring is read, each
// with the time it came; the line is quiet unless a test says bytes may still
// be on their way.
class BufferSource : public ICordaxByteSource
{
public:
    void Append(const QByteArray& bytes, qint64 arrivalMs = -1)
    {
        m_bytes.append(bytes);
        m_arrivals.insert(m_arrivals.size(), bytes.size(), arrivalMs);
    }
    int Available() const { return m_bytes.size() - m_at; }
    const unsigned char* Read(int n) override
    {
        if (n <= 0 || Available() < n)
            return nullptr;
        m_out = m_bytes.mid(m_at, n);
        m_at += n;
        return reinterpret_cast<const unsigned char*>(m_out.constData());
    }
    int Peek(int n, unsigned char* out) override
    {
        const int seen = qBound(0, n, Available());
        std::memcpy(out, m_bytes.constData() + m_at, size_t(seen));
        return seen;
    }
    qint64 ArrivalMs(int offset) override
    {
        return m_at + offset < m_arrivals.size() ? m_arrivals[m_at + offset] : -1;
    }
    bool LineQuiet() override { return m_quiet; }
    void SetLineQuiet(bool quiet) { m_quiet = quiet; }

private:
    QByteArray m_bytes;
    QVector<qint64> m_arrivals;
    QByteArray m_out;
    int m_at = 0;
    bool m_quiet = true;
};

struct Found {
    CordaxReply::Kind kind;
    int op;
    QByteArray payload;
    qint64 arrivalMs;
};

// Runs the reader while the bytes its next state needs are there, as the
// process-data thread does with the ring's threshold.
QVector<Found> Drain(CCordaxReplyReader& reader, BufferSource& source, int gateCount = 1)
{
    QVector<Found> found;
    while (source.Available() >= (source.LineQuiet() ? reader.NeededWhenQuiet() : reader.Needed())) {
        CordaxReply reply;
        if (!reader.Step(source, gateCount, reply))
            break;
        if (reply.kind != CordaxReply::None)
            found.append({reply.kind, reply.op, QByteArray(reinterpret_cast<const char*>(reply.payload), reply.length),
                reply.arrivalMs});
    }
    return found;
}

// What the reader found, in words: "packet 7" for a data packet whose first
// reading word is 7, "cut", "cut at sync", "run ack".
QString Told(const QVector<Found>& found)
{
    QStringList words;
    for (const Found& f : found) {
        switch (f.kind) {
        case CordaxReply::DataPacket:
            words << QStringLiteral("packet %1").arg((quint8(f.payload[1]) << 8) | quint8(f.payload[2]));
            break;
        case CordaxReply::DataPacketCut:
            words << QStringLiteral("cut");
            break;
        case CordaxReply::FrameCutAtSync:
            words << QStringLiteral("cut at sync");
            break;
        case CordaxReply::RunAck:
            words << QStringLiteral("run ack");
            break;
        default:
            words << QStringLiteral("reply %1").arg(int(f.kind));
            break;
        }
    }
    return words.join(QStringLiteral(", "));
}

// A handler on a pseudo-terminal with a host double and a signal hub.
class Link : public CordaxTestHandler
{
public:
    Link() { Open(pty.slavePath()); }
    ~Link() { Close(); }

    void Feed(const QByteArray& bytes)
    {
        QByteArray copy = bytes;
        handler->WriteCycliceBuffer(copy.size(), reinterpret_cast<const uchar*>(copy.constData()));
        handler->ProcessReceivedBytes(current);
    }
    bool Acknowledged() { return handler->WaitforCmdRecivedEvent(0); }
    void Send(int command, unsigned char attempt = 0)
    {
        current = CommandParametersStruct();
        current.command = static_cast<uint8_t>(command);
        handler->ResetCmdRecivedEvent();
        handler->SendCommandHandler(current, attempt);
    }
    // The current command sent again, as the transmit thread resends it.
    void Resend()
    {
        unsigned char attempt = 1;
        handler->SendCommandHandler(current, attempt);
    }
    // What the handler wrote to the logger, waiting for `expected` bytes.
    QByteArray Written(int expected, int timeoutMs = 1000) { return pty.read(expected, timeoutMs); }

    // Handshake (gain 1, offset 0: raw analog readings pass unchanged), then a
    // status that the handler parses.
    void Connect(StatusFields status)
    {
        Feed(HandshakeFrame(4095, 2047));
        handler->SetStatusSeen(true);
        current = CommandParametersStruct();
        Feed(StatusFrame(status));
    }
    // A run of the positions 0..active-1: run request and its acknowledgement.
    void StartRun(int active)
    {
        AskForRun(active);
        Feed(LoggerFrame(0x01));
    }
    // ... its request only.
    void AskForRun(int active)
    {
        unsigned char positions[32] = {};
        for (int i = 0; i < active && i < 32; ++i)
            positions[i] = static_cast<unsigned char>(i);
        tracker->SetActivePositions(positions, active);
        Send(CMD_RUN);
    }

    PseudoTerminal pty;
};

StatusFields TwoSensors(int samples)
{
    StatusFields status;
    status.portWords = {0x105F, 0x1162}; // slot 1 and slot 5
    status.samples = samples;
    status.autoDetect = true;
    return status;
}

} // namespace

class TestCordaxReceive : public QObject
{
    Q_OBJECT

private slots:
    void readerFindsEachReplyWithItsPayload_data();
    void readerFindsEachReplyWithItsPayload();
    void readerHuntsPastStrayBytes();
    void aPacketIsWholeUnlessOtherBytesFollowItAndAFrameBeginsInside_data();
    void aPacketIsWholeUnlessOtherBytesFollowItAndAFrameBeginsInside();
    void eachFrameCarriesWhenItsFirstByteCame();
    void snapshotAcknowledgementWaitsForItsTrailingBytes();
    void bootLoaderHandshakeReadsNoRecord();
    void timingDataLengthFollowsTheGateCount();

    void runAcknowledgementReleasesOnlyARunCommand();
    void statusRepliesByCurrentCommand();
    void firstStatusAfterClearingOnlyTellsTheLoggerAnswers();
    void handshakeConnectsTheLogger();
    void handshakeWithEqualReferenceReadingsIsRefused();
    void bootLoaderHandshakeAsksForTheFirmwareCommand();
    void handshakeOfAPortTheDetectionGaveUpConnectsNothing_data();
    void handshakeOfAPortTheDetectionGaveUpConnectsNothing();
    void inputModeAcknowledgement();
    void timedRunEndsByItselfWithEverySampleStored();
    void stopMidRunKeepsEverySampleAndAnnouncesTheEndOnce();
    void aResentRunRequestsSecondAnswerIsTheSameRun_data();
    void aResentRunRequestsSecondAnswerIsTheSameRun();
    void packetsHeldForASecondAnswerAreTheRunsWhenNoneComes_data();
    void packetsHeldForASecondAnswerAreTheRunsWhenNoneComes();
    void levelTriggerStartsStorageAtTheRightSample();
    void relaySwitchedOnAndOffByLevel();
    void timingRunAlwaysGetsItsOwnEntry();
    void snapshotFillsReadingsAndStoresNoSample();
    void manySamplesPerPacketAtTheMaximumRate();
    void hostileStatusValuesNeverIndexPastTheTables();
    void firmwareStepsChangeTheCurrentCommand();
    void setUpRequestsReadTheSetUpModel();
    void randomReplyStreamsKeepTheHandlerInBounds();
};

void TestCordaxReceive::readerFindsEachReplyWithItsPayload_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("payloadLength");

    const QByteArray status61(61, '\x11');
    QTest::newRow("run acknowledged") << Hex("3DB701") << int(CordaxReply::RunAck) << 0;
    QTest::newRow("stop acknowledged") << Hex("3DB702") << int(CordaxReply::StopAck) << 0;
    QTest::newRow("snapshot acknowledged")
        << LoggerFrame(0x03, QByteArray(29, '\0')) << int(CordaxReply::SnapshotAck) << 0;
    QTest::newRow("status") << LoggerFrame(0x04, status61) << int(CordaxReply::Status) << 61;
    QTest::newRow("set-up 1 with status") << LoggerFrame(0x06, status61) << int(CordaxReply::Status) << 61;
    QTest::newRow("set-up 2 with status") << LoggerFrame(0x07, status61) << int(CordaxReply::Status) << 61;
    QTest::newRow("handshake") << HandshakeFrame(3000, 1000) << int(CordaxReply::Handshake) << 28;
    QTest::newRow("data packet") << DataPacketFrame({1}) << int(CordaxReply::DataPacket) << 29;
    QTest::newRow("input mode acknowledged") << Hex("3DB70A") << int(CordaxReply::InputModeAck) << 0;
    QTest::newRow("timing run acknowledged") << Hex("3DB70C") << int(CordaxReply::TimingRunAck) << 0;
    QTest::newRow("timing data") << TimingFrame({1, 2}) << int(CordaxReply::TimingData) << 8;
    QTest::newRow("firmware step 1") << Hex("3DB7F1") << int(CordaxReply::FirmwareStep) << 0;
    QTest::newRow("firmware step 4") << Hex("3DB7F4") << int(CordaxReply::FirmwareStep) << 0;
    QTest::newRow("firmware block check") << Hex("3DB7F3 0040 0080") << int(CordaxReply::FirmwareBlockCheck) << 4;
    QTest::newRow("repeated first sync byte") << Hex("3D3DB701") << int(CordaxReply::RunAck) << 0;
}

void TestCordaxReceive::readerFindsEachReplyWithItsPayload()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(int, payloadLength);
    CCordaxReplyReader reader;
    BufferSource source;
    // The frame arrives in two halves, the line busy between them: nothing
    // is found before it is whole; then the line falls quiet.
    source.SetLineQuiet(false);
    source.Append(bytes.left(bytes.size() / 2));
    QVector<Found> found = Drain(reader, source);
    if (bytes.size() > 4)
        QVERIFY(found.isEmpty());
    source.Append(bytes.mid(bytes.size() / 2));
    source.SetLineQuiet(true);
    found += Drain(reader, source);
    QCOMPARE(found.size(), 1);
    QCOMPARE(int(found[0].kind), kind);
    QCOMPARE(found[0].payload.size(), payloadLength);
    QCOMPARE(found[0].payload, bytes.right(payloadLength).left(payloadLength));
    QCOMPARE(int(reader.State()), int(CORDAX_WAIT_SYNC_1));
    QCOMPARE(reader.Needed(), 1);
}

void TestCordaxReceive::readerHuntsPastStrayBytes()
{
    CCordaxReplyReader reader;
    BufferSource source;
    // Noise, a lone first sync byte, an unknown reply, then two real ones.
    source.Append(Hex("00 FF B7 3D 00 3D B7 55 3D B7 01 12 3D B7 02"));
    const QVector<Found> found = Drain(reader, source);
    QCOMPARE(found.size(), 2);
    QCOMPARE(int(found[0].kind), int(CordaxReply::RunAck));
    QCOMPARE(int(found[1].kind), int(CordaxReply::StopAck));
}

void TestCordaxReceive::aPacketIsWholeUnlessOtherBytesFollowItAndAFrameBeginsInside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("quietAfter"); // the line falls quiet after the bytes
    QTest::addColumn<QString>("told");

    // Packets "3DB709" + 29 payload bytes; the first reading word names them.
    const QByteArray p1 = DataPacketFrame({1, 0x111});
    const QByteArray p2 = DataPacketFrame({2, 0x222});
    const QByteArray runAck = Hex("3DB701");
    QTest::newRow("the next frame's sync follows") << p1 + p2 + runAck << false << "packet 1, packet 2, run ack";
    QTest::newRow("the line falls quiet after it") << p1 << true << "packet 1";
    QTest::newRow("nothing after it yet, the line busy") << p1 << false << "";
    QTest::newRow("one byte after it, the line busy") << p1 + Hex("3D") << false << "";
    QTest::newRow("the next frame's first sync byte, then quiet") << p1 + Hex("3D") << true << "packet 1";
    // Cut short: the next frame begins inside the packet.
    QTest::newRow("cut 1 byte short") << p1.left(31) + p2 + runAck << false << "cut, packet 2, run ack";
    QTest::newRow("cut 2 bytes short") << p1.left(30) + p2 + runAck << false << "cut, packet 2, run ack";
    QTest::newRow("cut 3 bytes short") << p1.left(29) + p2 + runAck << false << "cut, packet 2, run ack";
    QTest::newRow("cut 28 bytes short") << p1.left(4) + p2 + runAck << false << "cut, packet 2, run ack";
    QTest::newRow("cut after its code") << p1.left(3) + p2 + runAck << false << "cut, packet 2, run ack";
    QTest::newRow("cut to its sync") << p1.left(2) + p2 + runAck << false << "cut at sync, packet 2, run ack";
    QTest::newRow("cut 1 byte short, the line falls quiet") << p1.left(31) << true << "cut";
    QTest::newRow("cut 1 byte short, its rest still coming") << p1.left(31) << false << "";
    QTest::newRow("cut short by a short reply, then quiet") << p1.left(10) + runAck << true << "cut, run ack";
    // Readings that hold a frame start: a counter at 15,799 (00 00 3D B7)
    // beside an analog reading of raw 0x9A0 (09 A0), and the same bytes at the
    // packet's end, where a frame would run past it.
    QByteArray counter = DataPacketFrame({0x0000, 0x3DB7, 0x09A0, 0x0000});
    QTest::newRow("readings 3D B7 09 among them") << counter + p2 + runAck << false << "packet 0, packet 2, run ack";
    QByteArray atEnd = p1;
    atEnd.replace(3 + 26, 3, Hex("3DB709"));
    QTest::newRow("readings 3D B7 09 at the packet's end") << atEnd + p2 + runAck << false << "packet 1, packet 2, run ack";
    QByteArray lastTwo = p1;
    lastTwo.replace(3 + 27, 2, Hex("3DB7"));
    QTest::newRow("readings 3D B7 as the packet's last bytes")
        << lastTwo + p2 + runAck << false << "packet 1, packet 2, run ack";
    QTest::newRow("readings 3D B7 09 at the end, the line falls quiet") << atEnd << true << "packet 1";
    // Stray bytes the line added between two frames.
    QTest::newRow("stray bytes after a whole packet") << p1 + Hex("00 55") + p2 + runAck << false
                                                      << "packet 1, packet 2, run ack";
    QTest::newRow("a stray byte after a whole packet, then quiet") << p1 + Hex("55") << true << "packet 1";
    // Stray bytes that begin like a packet look like a packet given up: the
    // reader cannot tell them apart (the run's places tell by time).
    QTest::newRow("stray 3D B7 09 before a whole packet") << Hex("3DB709 00") + p2 + runAck << false
                                                          << "cut, packet 2, run ack";
}

void TestCordaxReceive::aPacketIsWholeUnlessOtherBytesFollowItAndAFrameBeginsInside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, quietAfter);
    QFETCH(QString, told);

    // All at once, and one byte at a time with the line busy between them, as
    // a 19200-baud line through a USB serial adapter delivers them: the same.
    for (bool byteByByte : {false, true}) {
        CCordaxReplyReader reader;
        BufferSource source;
        source.SetLineQuiet(false);
        QVector<Found> found;
        if (byteByByte) {
            for (char byte : bytes) {
                source.Append(QByteArray(1, byte));
                found += Drain(reader, source);
            }
        } else {
            source.Append(bytes);
            found += Drain(reader, source);
        }
        source.SetLineQuiet(quietAfter);
        found += Drain(reader, source);
        QVERIFY2(Told(found) == told,
            qPrintable(QStringLiteral("%1: %2").arg(byteByByte ? "byte by byte" : "at once", Told(found))));
    }
}

void TestCordaxReceive::eachFrameCarriesWhenItsFirstByteCame()
{
    // A packet, a packet cut short by the next, a stray byte and a repeated
    // first sync byte: each reply carries the time its own first byte came.
    CCordaxReplyReader reader;
    BufferSource source;
    source.Append(DataPacketFrame({1}), 100);
    source.Append(DataPacketFrame({2}).left(20), 200);
    source.Append(DataPacketFrame({3}), 300);
    source.Append(Hex("55 3D"), 390);
    source.Append(Hex("3DB701"), 400);
    const QVector<Found> found = Drain(reader, source);
    QCOMPARE(Told(found), QStringLiteral("packet 1, cut, packet 3, run ack"));
    QCOMPARE(found[0].arrivalMs, qint64(100));
    QCOMPARE(found[1].arrivalMs, qint64(200));
    QCOMPARE(found[2].arrivalMs, qint64(300));
    QCOMPARE(found[3].arrivalMs, qint64(400));
}

void TestCordaxReceive::snapshotAcknowledgementWaitsForItsTrailingBytes()
{
    // The 29 bytes after a snapshot acknowledgement hold what looks like a run
    // acknowledgement; they must be skipped, not scanned, however they arrive.
    QByteArray trailing(29, '\0');
    trailing.replace(3, 3, Hex("3DB701"));
    CCordaxReplyReader reader;
    BufferSource source;
    source.Append(Hex("3DB703") + trailing.left(10));
    QVERIFY(Drain(reader, source).isEmpty());
    QCOMPARE(int(reader.State()), int(CORDAX_SNAPSHOT_ACK_PAYLOAD));
    QCOMPARE(reader.Needed(), 29);
    source.Append(trailing.mid(10) + Hex("3DB702"));
    const QVector<Found> found = Drain(reader, source);
    QCOMPARE(found.size(), 2);
    QCOMPARE(int(found[0].kind), int(CordaxReply::SnapshotAck));
    QCOMPARE(int(found[1].kind), int(CordaxReply::StopAck));
}

void TestCordaxReceive::bootLoaderHandshakeReadsNoRecord()
{
    CCordaxReplyReader reader;
    BufferSource source;
    source.Append(HandshakeFrame(3000, 1000, true));
    const QVector<Found> found = Drain(reader, source);
    QCOMPARE(found.size(), 1);
    QCOMPARE(int(found[0].kind), int(CordaxReply::BootLoaderHandshake));
    QCOMPARE(source.Available(), 0); // the record bytes were hunted through, not read as one
}

void TestCordaxReceive::timingDataLengthFollowsTheGateCount()
{
    for (int gates : {1, 2}) {
        CCordaxReplyReader reader;
        BufferSource source;
        source.Append(TimingFrame({1, 2, 3, 4}));
        const QVector<Found> found = Drain(reader, source, gates);
        QVERIFY(!found.isEmpty());
        QCOMPARE(int(found[0].kind), int(CordaxReply::TimingData));
        QCOMPARE(found[0].payload.size(), gates == 2 ? 16 : 8);
    }
}

void TestCordaxReceive::runAcknowledgementReleasesOnlyARunCommand()
{
    Link link;
    link.current.command = CMD_RUN;
    link.Feed(Hex("3D3DB701"));
    QVERIFY(link.Acknowledged());
    QCOMPARE(int(link.tracker->RunStartMarker()), -1);

    link.current.command = CMD_STATUS;
    link.Feed(Hex("3DB701"));
    QVERIFY(!link.Acknowledged());
    // A stop acknowledgement while another command is current changes nothing.
    link.Connect(TwoSensors(100));
    link.StartRun(2);
    link.Feed(DataPacketFrame({1, 2}));
    QVERIFY(link.tracker->IsRunning());
    link.handler->ResetCmdRecivedEvent();
    link.current.command = CMD_STATUS;
    link.Feed(Hex("3DB702"));
    QVERIFY(!link.Acknowledged());
    QVERIFY(link.tracker->IsRunning());
}

void TestCordaxReceive::statusRepliesByCurrentCommand()
{
    Link link;
    HubSpy arrived(&link.hub, &CPradovalSignals::LoggerStatusArrived);
    link.handler->SetStatusSeen(true);

    // While a run is asked for, the status is only passed on.
    link.current.command = CMD_RUN;
    link.Feed(StatusFrame(TwoSensors(100)));
    QCOMPARE(arrived.size(), 1);
    QCOMPARE(arrived.last().at(0).toInt(), 0);
    QCOMPARE(link.tracker->Status().NumberOfSensors(), 0);
    QVERIFY(!link.Acknowledged());

    // A status request takes the logger's state over and is acknowledged.
    link.current.command = CMD_STATUS;
    link.Feed(StatusFrame(TwoSensors(100)));
    QCOMPARE(arrived.size(), 2);
    QCOMPARE(arrived.last().at(0).toInt(), 1);
    QCOMPARE(link.tracker->Status().NumberOfSensors(), 2);
    unsigned char slotList[Cordax::PortCount] = {};
    QCOMPARE(link.tracker->Status().SensorSlots(slotList), 2);
    QCOMPARE(int(slotList[1]), int(Light));
    QCOMPARE(link.tracker->Status().NumberOfSamples(), 100);
    QCOMPARE(int(link.host.updateSetupCalls), 1);
    QVERIFY(link.Acknowledged());

    // Set-up part 2's reply is parsed, acknowledged, and passed on as 0.
    StatusFields status = TwoSensors(250);
    status.gateCount = 2;
    link.current.command = CMD_SETUP_PART2;
    link.Feed(StatusFrame(status, 0x07));
    QVERIFY(link.Acknowledged());
    QCOMPARE(arrived.last().at(0).toInt(), 0);
    QCOMPARE(link.tracker->Status().NumberOfSamples(), 250);
    QCOMPARE(link.handler->GateCount(), 2);
    QCOMPARE(int(link.host.updateSetupCalls), 1);

    // Set-up part 1's reply acknowledges part 1 only.
    link.current.command = CMD_SETUP_PART1;
    link.Feed(StatusFrame(TwoSensors(99), 0x06));
    QVERIFY(link.Acknowledged());
    QCOMPARE(link.tracker->Status().NumberOfSamples(), 250);
    link.Feed(StatusFrame(TwoSensors(99), 0x07));
    QVERIFY(!link.Acknowledged());
}

void TestCordaxReceive::firstStatusAfterClearingOnlyTellsTheLoggerAnswers()
{
    Link link;
    HubSpy arrived(&link.hub, &CPradovalSignals::LoggerStatusArrived);
    link.handler->SetStatusSeen(false);
    link.handler->SetAutoDetectMode(false);
    link.Feed(StatusFrame(TwoSensors(100)));
    QVERIFY(link.handler->StatusSeen());
    QCOMPARE(arrived.size(), 0);
    QCOMPARE(link.tracker->Status().NumberOfSensors(), 0);
    QVERIFY(!link.Acknowledged());
}

void TestCordaxReceive::handshakeConnectsTheLogger()
{
    Link link;
    HubSpy ended(&link.hub, &CPradovalSignals::LoggerEndDetection);
    HubSpy named(&link.hub, &CPradovalSignals::LoggerNameUpdate);
    HubSpy connected(&link.hub, &CPradovalSignals::LoggerConnected);
    link.handler->Detection().Set(CCordaxDetectionState::DetectionWaitHandshake);
    link.Feed(HandshakeFrame(3000, 1000));

    QVERIFY(link.handler->Connected());
    QCOMPARE(int(link.handler->Detection().Get()), int(CCordaxDetectionState::DetectionFound));
    QCOMPARE(double(link.handler->LoggerType()), 12.0);
    QCOMPARE(link.handler->AdcGain(), 1.024);
    QCOMPARE(link.handler->AdcOffset(), 1023.0);
    QCOMPARE(link.handler->FirmwareVersion(), 2.15);
    QCOMPARE(link.tracker->Status().LoggerRateCode(), 6);
    QCOMPARE(int(link.tracker->RunStartMarker()), -1);
    QCOMPARE(int(link.host.setTablesCalls), 1);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().at(0).toBool(), true);
    QCOMPARE(named.size(), 1);
    QCOMPARE(named.first().at(0).toString(), QStringLiteral("TESKLink"));
    QCOMPARE(connected.first().at(0).toString(), QStringLiteral("TESKLink"));
    QCOMPARE(int(link.handler->ReceiveState()), int(CORDAX_WAIT_SYNC_1));
    QCOMPARE(link.handler->SomethingInCycliceBufferFunction(), false);

    // A second handshake while found does not end detection again.
    link.Feed(HandshakeFrame(3000, 1000));
    QCOMPARE(ended.size(), 1);
}

void TestCordaxReceive::handshakeWithEqualReferenceReadingsIsRefused()
{
    Link link;
    HubSpy ended(&link.hub, &CPradovalSignals::LoggerEndDetection);
    HubSpy connected(&link.hub, &CPradovalSignals::LoggerConnected);
    link.handler->Detection().Set(CCordaxDetectionState::DetectionWaitHandshake);
    link.Feed(HandshakeFrame(2000, 2000));
    QVERIFY(!link.handler->Connected());
    QCOMPARE(int(link.handler->Detection().Get()), int(CCordaxDetectionState::DetectionWaitHandshake));
    QCOMPARE(double(link.handler->LoggerType()), 0.0);
    QCOMPARE(link.handler->AdcGain(), 0.0);
    QCOMPARE(ended.size(), 0);
    QCOMPARE(connected.size(), 0);
    // The stream goes on: the next reply is found.
    link.current.command = CMD_RUN;
    link.Feed(Hex("3DB701"));
    QVERIFY(link.Acknowledged());
}

void TestCordaxReceive::bootLoaderHandshakeAsksForTheFirmwareCommand()
{
    Link link;
    link.Feed(HandshakeFrame(3000, 1000, true));
    QVERIFY(link.handler->BootLoaderMode());
    QVERIFY(link.handler->Connected());
    QCOMPARE(int(link.handler->Detection().Get()), int(CCordaxDetectionState::DetectionBootLoader));
    QCOMPARE(int(link.host.firmwareCommands), 1);
    QCOMPARE(link.handler->AdcGain(), 0.0); // no record was read
}

void TestCordaxReceive::handshakeOfAPortTheDetectionGaveUpConnectsNothing_data()
{
    QTest::addColumn<bool>("bootLoader");
    QTest::addColumn<int>("state"); // where the detection stands when the reply is read
    QTest::addColumn<bool>("givenUpWhileHandled");
    const int waiting = CCordaxDetectionState::DetectionWaitHandshake;
    const int next = CCordaxDetectionState::DetectionNextCandidate;
    const int none = CCordaxDetectionState::DetectionNotFound;
    QTest::newRow("handshake, port given up") << false << next << false;
    QTest::newRow("handshake, no port left") << false << none << false;
    QTest::newRow("boot loader, port given up") << true << next << false;
    QTest::newRow("boot loader, no port left") << true << none << false;
    // The detection's last poll gives the port up while the handshake's
    // record is being read (its announcements are under way).
    QTest::newRow("handshake, given up while handled") << false << waiting << true;
}

void TestCordaxReceive::handshakeOfAPortTheDetectionGaveUpConnectsNothing()
{
    QFETCH(bool, bootLoader);
    QFETCH(int, state);
    QFETCH(bool, givenUpWhileHandled);
    Link link;
    CCordaxDetectionState& detection = link.handler->Detection();
    detection.Set(quint16(state));
    if (givenUpWhileHandled)
        QObject::connect(&link.hub, &CPradovalSignals::LoggerNameUpdate, [&detection] {
            detection.Replace(
                CCordaxDetectionState::DetectionWaitHandshake, CCordaxDetectionState::DetectionNextCandidate);
        });
    HubSpy ended(&link.hub, &CPradovalSignals::LoggerEndDetection);
    link.Feed(HandshakeFrame(3000, 1000, bootLoader));

    QVERIFY(!link.handler->Connected());
    QCOMPARE(int(detection.Get()), givenUpWhileHandled ? int(CCordaxDetectionState::DetectionNextCandidate) : state);
    QCOMPARE(ended.size(), 0);
    QCOMPARE(int(link.host.firmwareCommands), 0);
    QVERIFY(!link.handler->BootLoaderMode());
    // The stream goes on: the next reply is found.
    link.current.command = CMD_RUN;
    link.Feed(Hex("3DB701"));
    QVERIFY(link.Acknowledged());
}

void TestCordaxReceive::inputModeAcknowledgement()
{
    Link link;
    link.current.command = CMD_SET_AUTO_DETECT;
    link.current.autoDetect = 1;
    unsigned char attempt = 0;
    link.handler->SendCommandHandler(link.current, attempt);
    QCOMPARE(link.Written(4).toHex(' '), Hex("BC9E0A01").toHex(' '));
    link.Feed(Hex("3DB70A"));
    QVERIFY(link.Acknowledged());
    QVERIFY(link.handler->AutoDetectMode());
}

void TestCordaxReceive::timedRunEndsByItselfWithEverySampleStored()
{
    Link link;
    QVERIFY(link.opened);
    HubSpy ended(&link.hub, &CPradovalSignals::LoggerExperimentEnd);
    HubSpy newData(&link.hub, &CPradovalSignals::LoggerNewDataArrived);
    link.Connect(TwoSensors(5));
    link.StartRun(2);
    QCOMPARE(link.Written(4).toHex(' '), Hex("BC9E0100").toHex(' '));
    QVERIFY(link.Acknowledged());

    for (int i = 0; i < 5; ++i)
        link.Feed(DataPacketFrame({1000 + i, 2000 + i}));

    const QVector<CordaxTestHost::Run> runs = link.host.Runs();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].kind, 1);
    QCOMPARE(runs[0].samples.size(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(runs[0].samples[i][0], 1000.0 + i);
        QCOMPARE(runs[0].samples[i][1], 2000.0 + i);
        QCOMPARE(runs[0].activeCounts[i], 2);
    }
    QCOMPARE(newData.size(), 5);
    QVERIFY(!link.tracker->IsRunning());
    QCOMPARE(ended.size(), 1);
    QCOMPARE(int(link.host.flushes), 1);
    QCOMPARE(link.Written(4).toHex(' '), Hex("BC9E0200").toHex(' '));

    // Packets still on their way store nothing; the stop is asked for again.
    link.Feed(DataPacketFrame({3000, 4000}));
    QCOMPARE(link.host.StoredSampleCount(), 5);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(link.Written(4).toHex(' '), Hex("BC9E0200").toHex(' '));
}

void TestCordaxReceive::stopMidRunKeepsEverySampleAndAnnouncesTheEndOnce()
{
    Link link;
    HubSpy ended(&link.hub, &CPradovalSignals::LoggerExperimentEnd);
    link.Connect(TwoSensors(100));
    link.StartRun(2);
    for (int i = 0; i < 3; ++i)
        link.Feed(DataPacketFrame({10 + i, 20 + i}));
    QVERIFY(link.tracker->IsRunning());

    link.Send(CMD_STOP);
    QCOMPARE(ended.size(), 1);
    QVERIFY(!link.tracker->IsRunning());
    link.Feed(Hex("3DB702"));
    QVERIFY(link.Acknowledged());
    QCOMPARE(ended.size(), 1);
    QCOMPARE(int(link.host.flushes), 1);
    QCOMPARE(link.host.StoredSampleCount(), 3);

    // The next run announces its own end again.
    link.StartRun(2);
    link.Feed(DataPacketFrame({1, 2}));
    link.Send(CMD_STOP);
    QCOMPARE(ended.size(), 2);
    QCOMPARE(link.host.Runs().size(), 2);
}

// The run request went out twice (its answer came after the wait) and the
// logger answers both, starting its run again at the second: one run.
void TestCordaxReceive::aResentRunRequestsSecondAnswerIsTheSameRun_data()
{
    QTest::addColumn<bool>("resentBeforeFirstAnswer");
    QTest::addColumn<int>("kept"); // of the three packets between the answers
    // The usual order: the packets of the start the logger abandoned are dropped.
    QTest::newRow("resent before the first answer") << true << 0;
    // The first answer and packets handled before the request went out again:
    // they stay the run's, and the new start's samples follow.
    QTest::newRow("resent after the run began") << false << 3;
}

void TestCordaxReceive::aResentRunRequestsSecondAnswerIsTheSameRun()
{
    QFETCH(bool, resentBeforeFirstAnswer);
    QFETCH(int, kept);
    Link link;
    HubSpy ended(&link.hub, &CPradovalSignals::LoggerExperimentEnd);
    link.Connect(TwoSensors(5));
    link.AskForRun(2);
    if (resentBeforeFirstAnswer)
        link.Resend();
    link.Feed(LoggerFrame(0x01));
    for (int i = 0; i < 3; ++i)
        link.Feed(DataPacketFrame({500 + i, 600 + i}));
    if (!resentBeforeFirstAnswer)
        link.Resend();
    link.Feed(LoggerFrame(0x01));
    for (int i = 0; i < 5; ++i)
        link.Feed(DataPacketFrame({1000 + i, 2000 + i}));

    const QVector<CordaxTestHost::Run> runs = link.host.Runs();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].samples.size(), kept + 5);
    for (int i = 0; i < kept; ++i)
        QCOMPARE(runs[0].samples[i][0], 500.0 + i);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(runs[0].samples[kept + i][0], 1000.0 + i);
    QCOMPARE(ended.size(), 1);
    QVERIFY(!link.tracker->HoldsPackets());
}

// The second answer never comes (the first request was lost on the line, or
// the logger let it be): once the wait for it is over, the packets held back
// are the run's; a stop meanwhile keeps none of them.
void TestCordaxReceive::packetsHeldForASecondAnswerAreTheRunsWhenNoneComes_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::newRow("no second answer") << false;
    QTest::newRow("stopped before it") << true;
}

void TestCordaxReceive::packetsHeldForASecondAnswerAreTheRunsWhenNoneComes()
{
    QFETCH(bool, stopped);
    Link link;
    link.Connect(TwoSensors(100));
    link.AskForRun(2);
    link.Resend();
    link.Feed(LoggerFrame(0x01));
    for (int i = 0; i < 3; ++i)
        link.Feed(DataPacketFrame({10 + i, 20 + i}));
    QVERIFY(link.host.Runs().isEmpty());
    QVERIFY(link.tracker->HoldsPackets());
    // Not before the wait for the second answer is over.
    link.tracker->ReleaseHeldPackets(60 * 60 * 1000);
    QVERIFY(link.host.Runs().isEmpty());
    if (stopped)
        link.Send(CMD_STOP);

    link.tracker->ReleaseHeldPackets(0);
    QVERIFY(!link.tracker->HoldsPackets());
    if (stopped) {
        QVERIFY(link.host.Runs().isEmpty());
        return;
    }
    link.Feed(DataPacketFrame({13, 23}));
    const QVector<CordaxTestHost::Run> runs = link.host.Runs();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].samples.size(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(runs[0].samples[i][0], 10.0 + i);
}

void TestCordaxReceive::levelTriggerStartsStorageAtTheRightSample()
{
    Link link;
    link.setup.SetTrigger(link.setup.TriggerType(), 0, link.setup.TriggerValue(), 500);
    StatusFields status = TwoSensors(3);
    status.triggerType = 1;
    status.triggerLevel = 500;
    link.Connect(status);
    link.StartRun(2);

    link.Feed(DataPacketFrame({400, 1}));
    link.Feed(DataPacketFrame({500, 2}));
    QCOMPARE(link.host.Runs().size(), 0);
    QVERIFY(!link.tracker->IsRunning());
    link.Feed(DataPacketFrame({501, 3}));
    link.Feed(DataPacketFrame({450, 4}));
    link.Feed(DataPacketFrame({600, 5}));

    const QVector<CordaxTestHost::Run> runs = link.host.Runs();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].samples.size(), 3);
    QCOMPARE(runs[0].samples[0][0], 501.0);
    QCOMPARE(runs[0].samples[1][0], 450.0);
    QCOMPARE(runs[0].samples[2][0], 600.0);
    QVERIFY(!link.tracker->IsRunning()); // three samples: done
}

void TestCordaxReceive::relaySwitchedOnAndOffByLevel()
{
    Link link;
    StatusFields status = TwoSensors(100);
    status.triggerType = 4;
    status.triggerChannel = 1;
    status.triggerLevel = 100;
    link.Connect(status);
    link.StartRun(2);
    QCOMPARE(link.Written(4).toHex(' '), Hex("BC9E0100").toHex(' '));

    for (int value : {90, 120, 130, 80, 100})
        link.Feed(DataPacketFrame({7, value}));
    QCOMPARE(link.Written(8, 300).toHex(' '), Hex("BC9E0F20 BC9E1020").toHex(' '));
    QVERIFY(!link.host.relayOn);
    QCOMPARE(link.host.StoredSampleCount(), 5);
}

void TestCordaxReceive::timingRunAlwaysGetsItsOwnEntry()
{
    Link link;
    HubSpy newData(&link.hub, &CPradovalSignals::LoggerNewDataArrived);
    // A sampling run first: it leaves its first data packet's start behind.
    link.Connect(TwoSensors(100));
    link.StartRun(2);
    link.Feed(DataPacketFrame({1, 2}));
    link.Send(CMD_STOP);
    QCOMPARE(link.host.Runs().size(), 1);

    StatusFields status = TwoSensors(100);
    status.gateCount = 2;
    status.timingKind = 11;
    link.current.command = CMD_STATUS;
    link.Feed(StatusFrame(status));
    link.Written(100, 200); // drop what went out so far
    // A timing packet outside a timing run goes into no series.
    link.Feed(TimingFrame({24000000, 36000000, 48000000, 54000000}));
    QCOMPARE(link.host.Runs()[0].timing.size(), 0);

    link.Send(CMD_TIMING_RUN, 0);
    link.Send(CMD_TIMING_RUN, 1); // a resend makes no second entry
    QCOMPARE(link.Written(8).toHex(' '), Hex("BC9E0C02 BC9E0C02").toHex(' '));
    QVector<CordaxTestHost::Run> runs = link.host.Runs();
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs[1].kind, 3);
    QCOMPARE(link.host.timingCalls.first(), 255);
    link.Feed(Hex("3DB70C"));
    QVERIFY(link.Acknowledged());

    // Event differences a: 0.5 s, then one the calculation rejects, then 0.25 s.
    link.host.timingValue
        = [](unsigned char, double a, double, double, double, double) { return a > 0.9 ? -2000.0 : a; };
    const int before = newData.size();
    link.Feed(TimingFrame({24000000, 36000000, 48000000, 54000000}));
    link.Feed(TimingFrame({0, 24000000, 30000000, 31000000}));
    link.Feed(TimingFrame({48000000, 54000000, 60000000, 66000000}));
    QCOMPARE(newData.size(), before + 3);
    runs = link.host.Runs();
    QCOMPARE(runs[0].timing.size(), 0);
    QCOMPARE(runs[1].timing.size(), 2);
    QCOMPARE(runs[1].timing[0], qMakePair(0.0, 0.5));
    QCOMPARE(runs[1].timing[1], qMakePair(1.0, 0.25));
    QCOMPARE(link.tracker->ExperimentKind(), 3);
}

void TestCordaxReceive::snapshotFillsReadingsAndStoresNoSample()
{
    Link link;
    HubSpy snapshot(&link.hub, &CPradovalSignals::LoggerSnapShotArrived);
    link.Connect(TwoSensors(100));
    link.Send(CMD_SNAPSHOT);
    QCOMPARE(link.Written(4).toHex(' '), Hex("BC9E0300").toHex(' '));
    link.Feed(LoggerFrame(0x03, QByteArray(29, '\0')));
    QVERIFY(link.Acknowledged());
    QVERIFY(link.tracker->SnapshotPending());
    link.Feed(DataPacketFrame({1234, 2345}));

    QVERIFY(!link.tracker->SnapshotPending());
    QCOMPARE(snapshot.size(), 1);
    QCOMPARE(link.host.Runs().size(), 0);
    QCOMPARE(link.tracker->SnapshotReading(0), 1234);
    QCOMPARE(link.tracker->SnapshotReading(1), 2345);
    QCOMPARE(link.setup.GetLoggerStatus().m_SnapshotValues, (QList<int> {1234, 2345}));
    QCOMPARE(link.host.snapshotReadings.size(), 2);
    QCOMPARE(link.host.snapshotReadings[1].slot, int(Light));
    QCOMPARE(int(link.handler->ReceiveState()), int(CORDAX_WAIT_SYNC_1));
}

void TestCordaxReceive::manySamplesPerPacketAtTheMaximumRate()
{
    Link link;
    StatusFields status;
    status.portWords = {0x105F};
    status.samples = 20;
    status.rateCode = 10;
    status.rateByte1 = 1; // entry 0: 13 samples per packet
    status.rateByte2 = 11;
    status.rateCount = 1;
    link.Connect(status);
    link.StartRun(1);
    QVector<int> first, second;
    for (int i = 0; i < 13; ++i) {
        first.append(100 + i);
        second.append(200 + i);
    }
    link.Feed(DataPacketFrame(first));
    link.Feed(DataPacketFrame(second));
    const QVector<CordaxTestHost::Run> runs = link.host.Runs();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].samples.size(), 20); // 13, then the 7 still wanted
    QCOMPARE(runs[0].samples[12][0], 112.0);
    QCOMPARE(runs[0].samples[19][0], 206.0);
    QVERIFY(!link.tracker->IsRunning());
}

void TestCordaxReceive::hostileStatusValuesNeverIndexPastTheTables()
{
    Link link;
    {
        const CSetupInfo::Locker lock(&link.setup);
        link.setup.SetTriggerSensor(-1); // no trigger sensor chosen
    }
    // A trigger on channel 15 of a logger with eight four-byte counters at the
    // maximum rate of 13 samples per packet.
    StatusFields status;
    status.portWords = {0x34F8, 0x34F8, 0x34F8, 0x34F8, 0x34F8, 0x34F8, 0x34F8, 0x34F8};
    status.rateCode = 10;
    status.rateByte1 = 1;
    status.rateByte2 = 11;
    status.rateCount = 1;
    status.triggerType = 1;
    status.triggerChannel = 15;
    status.samples = 0xFFFF;
    link.Connect(status);
    QCOMPARE(link.tracker->Status().NumberOfSensors(), 8);
    link.StartRun(8);
    link.Feed(DataPacketFrame({0x7FFF, 0x7FFF}));
    QCOMPARE(link.host.Runs().size(), 1);
    QCOMPARE(link.host.StoredSampleCount(), 0); // 32 bytes of fields never fit in 28

    // A trigger sensor past the values: no trigger to wait for.
    StatusFields one = TwoSensors(10);
    one.triggerType = 2;
    link.current.command = CMD_STATUS;
    link.Feed(StatusFrame(one));
    {
        const CSetupInfo::Locker lock(&link.setup);
        link.setup.SetTriggerSensor(200);
    }
    link.StartRun(40); // more positions than the table holds
    link.Feed(DataPacketFrame({5, 6}));
    QCOMPARE(link.host.Runs().size(), 2);
    QCOMPARE(link.host.Runs().last().activeCounts.first(), 32);
}

void TestCordaxReceive::firmwareStepsChangeTheCurrentCommand()
{
    Link link;
    link.current.command = CMD_UPLOAD_FIRMWARE;
    link.current.firmwareStep = 1;
    link.current.firmwareChunkSize = 64;
    link.Feed(Hex("3DB7F1"));
    QCOMPARE(int(link.current.firmwareStep), 2);
    QCOMPARE(int(link.current.firmwareOffset), 64);
    QCOMPARE(int(link.current.firmwareChunkSize), 0); // no image is ever sent
    QVERIFY(link.handler->FirmwareBusy());

    link.current.firmwareChunkSize = 64;
    link.Feed(Hex("3DB7F2"));
    QCOMPARE(int(link.current.firmwareStep), 3);
    QCOMPARE(int(link.current.firmwareOffset), 128);

    link.current.firmwareChunkSize = 0;
    link.current.firmwareBlock = 0;
    link.Feed(Hex("3DB7F3 0080 0000"));
    QCOMPARE(int(link.current.firmwareStep), 1);
    QCOMPARE(int(link.current.firmwareBlock), 64);

    link.current.firmwareStep = 0;
    link.Feed(Hex("3DB7F4"));
    QVERIFY(link.Acknowledged());
}

void TestCordaxReceive::setUpRequestsReadTheSetUpModel()
{
    Link link;
    QVERIFY(link.opened);
    {
        const CSetupInfo::Locker lock(&link.setup);
        link.setup.SetSelectedSensors({SelectedSensor(Voltage25), SelectedSensor(Light)});
        link.setup.SetTiming(1, 1, 2.0, 15.0);
    }
    link.handler->SetAutoDetectMode(true);
    CommandParametersStruct record;
    record.loggerRateCode = 10;
    record.numberOfSamples = 500;
    record.triggerType = 1;
    record.triggerSensor = 1;
    record.triggerLevel = 300;
    record.command = CMD_SETUP_PART1;
    unsigned char attempt = 0;
    link.handler->SendCommandHandler(record, attempt);
    record.command = CMD_SETUP_PART2;
    link.handler->SendCommandHandler(record, attempt);

    QCOMPARE(link.Written(41).toHex(' '),
        Hex("BC9E06 01 105F 1162 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF 01 17 0001 07 01F4 0A 000000"
            "BC9E07 0B 02 02 0F 012C 11")
            .toHex(' '));
    // The entry sent is the current one: two sensors at the maximum rate.
    QCOMPARE(int(link.handler->CurrentRateInfo().samplesPerPacket), 7);
    QCOMPARE(int(link.handler->TimingKind()), 11);
    QCOMPARE(link.handler->GateCount(), 2);
    QCOMPARE(int(link.handler->FlagWidth()), 2);
    QCOMPARE(int(link.handler->GateDistance()), 15);
}

void TestCordaxReceive::randomReplyStreamsKeepTheHandlerInBounds()
{
    // Replies with random payloads, in random order, under every command: the
    // handler's counts and indexes stay inside their tables (run this under the
    // address sanitizer to see any stray read).
    Link link;
    link.Feed(HandshakeFrame(4095, 2047));
    link.handler->SetStatusSeen(true);
    QRandomGenerator random(20240611);
    const unsigned char ops[]
        = {0x01, 0x02, 0x03, 0x04, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0C, 0x11, 0xF1, 0xF2, 0xF3, 0xF4};
    const uint8_t commands[] = {0, 1, 5, 15, 17, 18, 19, 21, 22, 23};
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = LoggerFrame(ops[random.bounded(int(sizeof ops))]);
        const int length = random.bounded(70);
        for (int i = 0; i < length; ++i)
            bytes.append(char(random.bounded(256)));
        link.current.command = commands[random.bounded(int(sizeof commands))];
        link.current.firmwareStep = static_cast<uint8_t>(random.bounded(4));
        link.Feed(bytes);
        QVERIFY(link.tracker->Status().NumberOfSensors() <= 8);
        QVERIFY(link.host.StoredSampleCount() >= 0);
    }
    link.Feed(QByteArray(100, '\0'));
}

QTEST_GUILESS_MAIN(TestCordaxReceive)
#include "tst_cordax_receive.moc"
