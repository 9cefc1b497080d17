// The wireless logger's receive state machine: frames cut out of the receive
// ring whole or in pieces, after garbage, around stray sync bytes and unknown
// replies; each reply kind handed on; hostile counts refused; and the
// acknowledgement event released only by the reply that answers the command.

#include "HubSpy.h"
#include "core/PradovalSignals.h"
#include "loggers/PseudoTerminal.h"
#include "loggers/SelectedSensor.h"
#include "loggers/SondrelRecorder.h"
#include "loggers/SondrelTestCatalogue.h"
#include "loggerapi/ILogger.h"

#include <QTest>
#include <QThread>

#include <memory>
#include <thread>

namespace {

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

enum Situation { LiveRun, Snapshot, Download, NoRun };

struct Machine {
    SondrelRecorder recorder;
    std::unique_ptr<CSondrelProtocolHandler> handler;

    explicit Machine(Situation situation = LiveRun)
        : handler(new CSondrelProtocolHandler(recorder, recorder))
    {
        handler->SetCatalogue(SondrelTestCatalogue());
        handler->SetReplyHandler(&recorder);
        // Three sensors: a two-byte temperature on port 1, a four-byte count on
        // port 2 and a two-byte humidity on port 3; the run takes the first two.
        SondrelSensorEntry temperature;
        temperature.port = 1;
        temperature.slot = 72;
        SondrelSensorEntry count;
        count.port = 2;
        count.slot = 22;
        SondrelSensorEntry humidity;
        humidity.port = 3;
        humidity.slot = 73;
        recorder.SetEntries({temperature, count, humidity});
        if (situation != NoRun)
            recorder.SetRunChannels({0, 1});
        recorder.AwaitSnapshot(situation == Snapshot);
        recorder.AwaitDownload(situation == Download, 2);
    }

    // The receive thread's part: bytes into the ring, then the process-data
    // thread's part: steps while the ring holds what the next one needs.
    void Feed(const QByteArray& bytes)
    {
        handler->WriteCycliceBuffer(bytes.size(), reinterpret_cast<const uchar*>(bytes.constData()));
        handler->ProcessReceivedBytes();
    }
    void FeedByteByByte(const QByteArray& bytes)
    {
        for (char c : bytes)
            Feed(QByteArray(1, c));
    }
    // As the receive thread hands bytes on: more may follow each piece, until
    // the line falls quiet at the end.
    void FeedAsReceived(const QByteArray& bytes, int piece)
    {
        handler->LineBusy();
        for (int at = 0; at < bytes.size(); at += piece)
            Feed(bytes.mid(at, piece));
        handler->LineQuiet();
        handler->ProcessReceivedBytes();
    }
};

const char* const HelloPayload = "00 010203040506 0001E240 0000 0000";
const char* const StatusPayload = "00 01 000006 000001F4 5A 00000000 01 01 0002 05 99 85";
const char* const DownloadPayload = "00000000 000000FA 00 00000A 000000FA 00";

} // namespace

class TestSondrelReceiveMachine : public QObject
{
    Q_OBJECT

private slots:
    void eachReplyKindIsHandedOn_data();
    void eachReplyKindIsHandedOn();
    void repliesAreParsedIntoTheProtocol();
    void packetsAreCutByEachChannelsWidth_data();
    void packetsAreCutByEachChannelsWidth();
    void aPacketWithoutAChannelSetIsDropped();
    void aPacketIsHandedOnUnlessTheNextFrameBeganInsideIt_data();
    void aPacketIsHandedOnUnlessTheNextFrameBeganInsideIt();
    void aPacketAtTheEndOfTheStreamWaitsForTheLineToFallQuiet();
    void aRunRequestTakesEffectAtItsAcknowledgement();
    void downloadRepliesWithAndWithoutTheExtraByte_data();
    void downloadRepliesWithAndWithoutTheExtraByte();
    void anUnreadableDownloadReplyReleasesTheWaitAndItsPacketsAreDropped();
    void hubNoticesOfButtonStatusHelloAndExperimentEnd();
    void theLoggersEndOfExperimentAsksForItsData();
    void statusReplyNeverAcknowledgesARun();
    void keepAliveReplyAcknowledgesTheKeepAlive();
    void acknowledgementEventHoldsOnePermit();
    void resetForgetsEarlierAcknowledgements();
    void malformedReplyAcknowledgesNothing();
    void acknowledgementFromTheProcessThreadWakesTheTransmitThread();
    void waitingGivesUpAfterItsTime();
};

void TestSondrelReceiveMachine::eachReplyKindIsHandedOn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("run acknowledgement") << Hex("3DB70101") << QStringList {"RunAck"};
    QTest::newRow("stop acknowledgement ignores its length") << Hex("3DB70502") << QStringList {"StopAck"};
    QTest::newRow("status reply") << Hex("3DB71604") + Hex(StatusPayload) << QStringList {"Status"};
    QTest::newRow("snapshot acknowledgement") << Hex("3DB70107") << QStringList {"SnapShotAck"};
    QTest::newRow("range set") << Hex("3DB70106") << QStringList {"SetRangeAck"};
    QTest::newRow("hello reply") << Hex("3DB71008") + Hex(HelloPayload) << QStringList {"Hello"};
    QTest::newRow("data packet") << Hex("3DB70709 00000005 0002 0102 0A0B0C0D 0304 1A1B1C1D")
                                 << QStringList {"Header:5/2", "Data:01020a0b0c0d03041a1b1c1d"};
    QTest::newRow("goodbye acknowledgement") << Hex("3DB7010B") << QStringList {};
    QTest::newRow("timing run acknowledged") << Hex("3DB7010C") << QStringList {"CreateTimingData"};
    QTest::newRow("timing run acknowledged with a payload")
        << Hex("3DB7030CAABB 3DB70101") << QStringList {"CreateTimingData", "RunAck"};
    QTest::newRow("timing event") << Hex("3DB7080D 4201 0000000010") << QStringList {"Timing:2/1/16"};
    QTest::newRow("download reply") << Hex("3DB71312") + Hex(DownloadPayload) + Hex("00")
                                    << QStringList {"DownloadAck"};
    QTest::newRow("logger shutting down") << Hex("3DB70114") << QStringList {"ShutDown"};
    QTest::newRow("keep-alive reply") << Hex("3DB702155A") << QStringList {"KeepAliveReply"};
    QTest::newRow("calibration acknowledged") << Hex("3DB70140") << QStringList {};
    QTest::newRow("sensor id written") << Hex("3DB70142") << QStringList {};
    QTest::newRow("LED report ignored") << Hex("3DB70150 3DB70101") << QStringList {"RunAck"};
    QTest::newRow("boot loader entered") << Hex("3DB701F0") << QStringList {"EnterBoot"};
    QTest::newRow("boot loader information mode") << Hex("3DB701F2") << QStringList {"EnterBootInfo"};
    QTest::newRow("boot loader packet acknowledged") << Hex("3DB703F31234") << QStringList {"BootPacket"};
    QTest::newRow("boot loader left") << Hex("3DB702F401") << QStringList {"BootEnd"};
    QTest::newRow("experiment ended by the logger") << Hex("3DB70116") << QStringList {"LoggerEndedExperiment"};

    QTest::newRow("garbage before the sync bytes") << Hex("00FF12B7 3DB70101") << QStringList {"RunAck"};
    QTest::newRow("a repeated first sync byte") << Hex("3D3DB70101") << QStringList {"RunAck"};
    QTest::newRow("a stray first sync byte falls back to hunting") << Hex("3D4142B70205") << QStringList {};
    QTest::newRow("a stray sync byte does not make a later B7 start a frame")
        << Hex("3D11B705 3DB70101") << QStringList {"RunAck"};
    QTest::newRow("a stray sync byte right before a frame") << Hex("3D41 3DB70102") << QStringList {"StopAck"};
    QTest::newRow("an unknown reply's payload is scanned for frames")
        << Hex("3DB70533 3DB70101") << QStringList {"RunAck"};
    QTest::newRow("keep-alive of length 5 reads one byte")
        << Hex("3DB705155A 112233 3DB70101") << QStringList {"KeepAliveReply", "RunAck"};
    QTest::newRow("a frame without operation code") << Hex("3DB70001 3DB70102") << QStringList {"StopAck"};
    QTest::newRow("a frame's unread payload is passed over")
        << Hex("3DB70401 AABBCC 3DB70102") << QStringList {"RunAck", "StopAck"};

    QTest::newRow("hostile: a packet of 32767 instants")
        << Hex("3DB70709 00000000 7FFF 3DB70101") << QStringList {"RunAck"};
    QTest::newRow("hostile: a packet of no instant")
        << Hex("3DB70709 00000000 0000 3DB70101") << QStringList {"RunAck"};
    QTest::newRow("hostile: a packet of -1 instants")
        << Hex("3DB70709 00000000 FFFF 3DB70101") << QStringList {"RunAck"};
    QTest::newRow("hostile: 200 sensor records announced")
        << Hex("3DB71004 00 01 000006 000001F4 5A 00000000 C8 3DB70101") << QStringList {"RunAck"};
    QTest::newRow("hostile: a truncated hello") << Hex("3DB70508 00010203 3DB70101") << QStringList {"RunAck"};
    QTest::newRow("hostile: a download reply of no payload") << Hex("3DB70112 3DB70101") << QStringList {"RunAck"};
    QTest::newRow("hostile: a short timing event") << Hex("3DB7030D 0102 3DB70101") << QStringList {"RunAck"};
    QTest::newRow("hostile: a keep-alive without its byte") << Hex("3DB70115 3DB70101") << QStringList {"RunAck"};
    QTest::newRow("hostile: a button report without its byte") << Hex("3DB70152 3DB70101") << QStringList {"RunAck"};
}

void TestSondrelReceiveMachine::eachReplyKindIsHandedOn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, events);

    Machine whole;
    whole.Feed(bytes);
    QCOMPARE(whole.recorder.Events(), events);
    QCOMPARE(int(whole.handler->ReceiveState()), int(SONDREL_STATE_SYNC_1));
    QCOMPARE(whole.handler->ReceiveThreshold(), 1);

    // The same bytes arriving one read at a time.
    Machine pieces;
    pieces.FeedByteByByte(bytes);
    QCOMPARE(pieces.recorder.Events(), events);
    QCOMPARE(int(pieces.handler->ReceiveState()), int(SONDREL_STATE_SYNC_1));
}

void TestSondrelReceiveMachine::repliesAreParsedIntoTheProtocol()
{
    Machine m;
    m.Feed(Hex("3DB71008") + Hex(HelloPayload));
    QCOMPARE(m.recorder.LastHello().serialNumber, 123456);
    QCOMPARE(int(m.recorder.LastHello().info[5]), 6);
    QCOMPARE(m.handler->LastHello().serialNumber, 123456);
    m.Feed(Hex("3DB71604") + Hex(StatusPayload));
    QCOMPARE(m.handler->Battery(), 90);
    QCOMPARE(m.recorder.LastStatus().numberOfSamples, 500);
    QCOMPARE(m.recorder.LastStatus().entries.size(), 1);
    QCOMPARE(m.recorder.LastStatus().entries[0].slot, 72);
    QCOMPARE(m.recorder.LastStatus().entries[0].gain, 1.25f);
    // A refused status leaves the entries of the last good one.
    m.Feed(Hex("3DB71004 00 01 000006 000001F4 11 00000000 C8"));
    QCOMPARE(m.handler->Battery(), 90);
    QCOMPARE(m.recorder.Entries().size(), 1);
    // Three instants of the run's channels, now a temperature and an empty
    // entry: two bytes each.
    m.Feed(Hex("3DB70709 00000100 0003 0102 0A0B 0304 1A1B 0506 2A2B"));
    QCOMPARE(m.recorder.LastHeader().sampleCounter, 256u);
    QCOMPARE(int(m.recorder.LastHeader().samplesPerPacket), 3);
}

void TestSondrelReceiveMachine::packetsAreCutByEachChannelsWidth_data()
{
    QTest::addColumn<int>("situation");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("events");
    // Run channels: a two-byte and a four-byte value per instant.
    QTest::newRow("live run: 2 + 4 bytes an instant")
        << int(LiveRun) << Hex("3DB70709 00000000 0001 0102 0A0B0C0D 3DB70102")
        << QStringList {"Header:0/1", "Data:01020a0b0c0d", "StopAck"};
    // A snapshot has every entry: 2 + 4 + 2 bytes.
    QTest::newRow("snapshot: every sensor entry")
        << int(Snapshot) << Hex("3DB70709 00000000 0001 0102 0A0B0C0D 0304 3DB70102")
        << QStringList {"Header:0/1", "Snapshot:01020a0b0c0d0304", "StopAck"};
    QTest::newRow("download: the download's channels")
        << int(Download) << Hex("3DB70709 00000000 0002 0102 0A0B0C0D 0304 1A1B1C1D 3DB70102")
        << QStringList {"Header:0/2", "Data:01020a0b0c0d03041a1b1c1d", "StopAck"};
}

void TestSondrelReceiveMachine::packetsAreCutByEachChannelsWidth()
{
    QFETCH(int, situation);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, events);
    Machine m(static_cast<Situation>(situation));
    m.Feed(bytes);
    QCOMPARE(m.recorder.Events(), events);
    Machine pieces(static_cast<Situation>(situation));
    pieces.FeedByteByByte(bytes);
    QCOMPARE(pieces.recorder.Events(), events);
}

void TestSondrelReceiveMachine::aPacketWithoutAChannelSetIsDropped()
{
    Machine m(NoRun);
    m.Feed(Hex("3DB70709 00000000 0001 0102 3DB70101"));
    QCOMPARE(m.recorder.Events(), QStringList {"RunAck"});

    // Run positions that point past the entry table are refused too.
    Machine bad;
    bad.recorder.SetRunChannels({0, 40});
    bad.Feed(Hex("3DB70709 00000000 0001 0102 0A0B0C0D 3DB70101"));
    QCOMPARE(bad.recorder.Events(), QStringList {"RunAck"});
}

void TestSondrelReceiveMachine::aPacketIsHandedOnUnlessTheNextFrameBeganInsideIt_data()
{
    // The run's instants: a two-byte temperature and a four-byte count.
    QTest::addColumn<int>("situation");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("followed by the next frame") << int(LiveRun) << Hex("3DB70709 00000000 0001 0102 0A0B0C0D 3DB70102")
                                                << QStringList {"Header:0/1", "Data:01020a0b0c0d", "StopAck"};
    // The logger gave up the first packet after three of its six bytes and
    // sent the next: that one's head stands where the first one's samples end.
    QTest::newRow("given up part-way, the next frame follows")
        << int(LiveRun) << Hex("3DB70709 00000000 0001 01020A 3DB70709 00000001 0001 0304 1A1B1C1D 3DB70102")
        << QStringList {"Header:1/1", "Data:03041a1b1c1d", "StopAck"};
    QTest::newRow("given up part-way, the last packet follows")
        << int(LiveRun) << Hex("3DB70709 00000000 0001 01020A0B 3DB70709 00000001 0001 0304 1A1B1C1D")
        << QStringList {"Header:1/1", "Data:03041a1b1c1d"};
    // Given up within its header: the next frame's sync bytes stand where the
    // count of instants should be.
    QTest::newRow("given up within its header, the next frame follows")
        << int(LiveRun) << Hex("3DB70709 00000000 3DB70709 00000001 0001 0304 1A1B1C1D 3DB70102")
        << QStringList {"Header:1/1", "Data:03041a1b1c1d", "StopAck"};
    // Stray bytes the line added between two frames: the packet before them is whole.
    QTest::newRow("a stray byte after the packet")
        << int(LiveRun) << Hex("3DB70709 00000000 0001 0102 0A0B0C0D 55 3DB70102")
        << QStringList {"Header:0/1", "Data:01020a0b0c0d", "StopAck"};
    QTest::newRow("a first sync byte alone after the packet")
        << int(LiveRun) << Hex("3DB70709 00000000 0001 0102 0A0B0C0D 3D55 3DB70102")
        << QStringList {"Header:0/1", "Data:01020a0b0c0d", "StopAck"};
    QTest::newRow("stray bytes after the last packet")
        << int(LiveRun) << Hex("3DB70709 00000000 0001 0102 0A0B0C0D 3D00FF")
        << QStringList {"Header:0/1", "Data:01020a0b0c0d"};
    // Sync bytes among the samples that begin no reply the logger sends.
    QTest::newRow("sync bytes among the samples, stray bytes after the packet")
        << int(LiveRun) << Hex("3DB70709 00000000 0001 3DB7 01FF0C0D 55 3DB70102")
        << QStringList {"Header:0/1", "Data:3db701ff0c0d", "StopAck"};
    // Given up, with stray bytes before the frame that follows: those bytes
    // and that frame's head stand in the packet's place.
    QTest::newRow("given up part-way, stray bytes before the next frame")
        << int(LiveRun) << Hex("3DB70709 00000000 0001 0102 55 3DB70709 00000001 0001 0304 1A1B1C1D 3DB70102")
        << QStringList {"Header:1/1", "Data:03041a1b1c1d", "StopAck"};
    QTest::newRow("given up part-way, the next reply inside it")
        << int(LiveRun) << Hex("3DB70709 00000000 0001 01 3DB70101 3DB70709 00000001 0001 0304 1A1B1C1D")
        << QStringList {"RunAck", "Header:1/1", "Data:03041a1b1c1d"};
    QTest::newRow("a download's packet given up part-way")
        << int(Download)
        << Hex("3DB70709 00000000 0001 0102 0A0B 3DB70709 00000001 0002 0304 1A1B1C1D 0506 2A2B2C2D 3DB70102")
        << QStringList {"Header:1/2", "Data:03041a1b1c1d05062a2b2c2d", "StopAck"};
    // A snapshot cut short brings no readings, and the snapshot is over.
    QTest::newRow("a snapshot's packet given up part-way")
        << int(Snapshot) << Hex("3DB70709 00000000 0001 01020A 3DB70102 3DB70101")
        << QStringList {"Snapshot:", "StopAck", "RunAck"};
}

void TestSondrelReceiveMachine::aPacketIsHandedOnUnlessTheNextFrameBeganInsideIt()
{
    QFETCH(int, situation);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, events);
    for (int piece : {int(bytes.size()), 7, 1}) {
        Machine m(static_cast<Situation>(situation));
        m.FeedAsReceived(bytes, piece);
        QCOMPARE(m.recorder.Events(), events);
        QCOMPARE(int(m.handler->ReceiveState()), int(SONDREL_STATE_SYNC_1));
    }
}

void TestSondrelReceiveMachine::aPacketAtTheEndOfTheStreamWaitsForTheLineToFallQuiet()
{
    Machine m;
    m.handler->LineBusy();
    m.Feed(Hex("3DB70709 00000000 0001 0102 0A0B0C0D"));
    QVERIFY(m.recorder.Events().isEmpty());
    QVERIFY(m.handler->AwaitingPacketEnd());
    // A first sync byte may begin the next frame: still waiting.
    m.Feed(Hex("3D"));
    QVERIFY(m.recorder.Events().isEmpty());
    m.handler->LineQuiet();
    m.handler->ProcessReceivedBytes();
    QCOMPARE(m.recorder.Events(), (QStringList {"Header:0/1", "Data:01020a0b0c0d"}));
    QVERIFY(!m.handler->AwaitingPacketEnd());
}

void TestSondrelReceiveMachine::aRunRequestTakesEffectAtItsAcknowledgement()
{
    // The run under way reads a temperature and a count: 2 + 4 bytes an instant.
    Machine m;
    m.recorder.setup.SetSelectedSensors({SelectedSensor(72)});
    // A packet of two instants has come in part...
    m.Feed(Hex("3DB70709 00000000 0002 0102 0A0B"));
    // ...when the transmit thread builds the next run request, of the
    // temperature alone (a new run, or a resend after a lost acknowledgement).
    m.handler->RunReq();
    QCOMPARE(m.recorder.RunChannelCount(), 2);
    // The rest of that packet and one more of the old run arrive before the
    // logger acknowledges the request; the packets after it are the new run's.
    m.Feed(Hex("0C0D 0304 1A1B1C1D 3DB70709 00000002 0001 0506 2A2B2C2D"));
    m.Feed(Hex("3DB70101 3DB70709 00000000 0001 0708 3DB70709 00000001 0001 0909"));
    QCOMPARE(m.recorder.Events(),
        (QStringList {"Header:0/2", "Data:01020a0b0c0d03041a1b1c1d", "Header:2/1", "Data:05062a2b2c2d", "RunAck",
            "Header:0/1", "Data:0708", "Header:1/1", "Data:0909"}));
    QCOMPARE(m.recorder.RunChannelCount(), 1);
    QCOMPARE(m.handler->CurrentRunPlan().activeChannelCount, 1);
    // A second acknowledgement of the same request changes nothing.
    m.Feed(Hex("3DB70101"));
    QVERIFY(!m.recorder.LastRunAck().tookPlan);
    QCOMPARE(m.recorder.RunChannelCount(), 1);
}

void TestSondrelReceiveMachine::downloadRepliesWithAndWithoutTheExtraByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("records");
    // The logger's length byte counts one byte more than the reply's fields and
    // a zero byte stands there; a reply without that byte counts its fields only.
    const QByteArray none = Hex(DownloadPayload);
    const QByteArray two = Hex("00000009 000000FA 00 00000A 000000F0 02 0002 64 00 0003 64 85");
    QTest::newRow("no record, with the extra byte") << Hex("3DB71312") + none + Hex("00") << 0;
    QTest::newRow("no record, without it") << Hex("3DB71212") + none << 0;
    QTest::newRow("two records, with the extra byte") << Hex("3DB71B12") + two + Hex("00") << 2;
    QTest::newRow("two records, without it") << Hex("3DB71A12") + two << 2;
}

void TestSondrelReceiveMachine::downloadRepliesWithAndWithoutTheExtraByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, records);
    // A run acknowledgement right after it shows the stream is still in step.
    const QByteArray stream = bytes + Hex("3DB70101");
    for (bool byteByByte : {false, true}) {
        Machine m;
        m.handler->ResetCmdRecivedEvent(Sondrel::OpDownload);
        byteByByte ? m.FeedByteByByte(stream) : m.Feed(stream);
        QCOMPARE(m.recorder.Events(), (QStringList {"DownloadAck", "RunAck"}));
        QVERIFY(m.handler->WaitforCmdRecivedEvent(0));
        QCOMPARE(m.recorder.LastDownload().downloadSampleCount, 250);
        QCOMPARE(m.recorder.LastDownload().entries.size(), records);
        if (records == 2) {
            QCOMPARE(m.recorder.LastDownload().entries[1].slot, 73);
            // The last byte of the reply, its last record's offset, was read.
            QCOMPARE(m.recorder.LastDownload().entries[1].offset, -5.0f);
        }
    }
}

void TestSondrelReceiveMachine::anUnreadableDownloadReplyReleasesTheWaitAndItsPacketsAreDropped()
{
    Machine m;
    m.handler->ResetCmdRecivedEvent(Sondrel::OpDownload);
    // 200 sensor records announced: no logger has so many.
    m.Feed(Hex("3DB71312 00000000 000000FA 00 00000A 000000FA C8 00"));
    QCOMPARE(m.recorder.Events(), QStringList {});
    QVERIFY(m.handler->WaitforCmdRecivedEvent(0));
    // Its packets cannot be cut: none is handed on as the run's.
    m.Feed(Hex("3DB70709 00000000 0001 0102 0A0B0C0D"));
    QCOMPARE(m.recorder.Events(), QStringList {});
    // A readable reply ends the dropping (its two entries, a temperature and a
    // humidity, now stand where the run's channels point: 2 + 2 bytes an instant).
    m.Feed(Hex("3DB71B12 00000009 000000FA 00 00000A 000000F0 02 0002 64 00 0003 64 85 00")
        + Hex("3DB70709 00000000 0001 0102 0304"));
    QCOMPARE(m.recorder.Events(), (QStringList {"DownloadAck", "Header:0/1", "Data:01020304"}));
}

void TestSondrelReceiveMachine::hubNoticesOfButtonStatusHelloAndExperimentEnd()
{
    Machine m;
    CPradovalSignals& hub = m.recorder.hub;
    HubSpy button(&hub, &CPradovalSignals::SondButtonPressed);
    HubSpy battery(&hub, &CPradovalSignals::BatteryLevelUpdate);
    HubSpy name(&hub, &CPradovalSignals::LoggerNameUpdate);
    HubSpy ended(&hub, &CPradovalSignals::LoggerExperimentEnd);
    m.Feed(Hex("3DB7025200"));
    QCOMPARE(button.count(), 0);
    m.Feed(Hex("3DB7025201"));
    QCOMPARE(button.count(), 1);
    m.Feed(Hex("3DB71604") + Hex(StatusPayload));
    QCOMPARE(battery.count(), 1);
    QCOMPARE(battery.at(0).at(0).toInt(), 90);
    m.Feed(Hex("3DB71008") + Hex(HelloPayload));
    QCOMPARE(name.count(), 1);
    QCOMPARE(name.at(0).at(0).toString(), QStringLiteral("Sondrel 123456"));
    m.Feed(Hex("3DB71008 00 010001000200 0001E240 0000 0000"));
    QCOMPARE(name.at(1).at(0).toString(), QStringLiteral("Port friend"));
    m.Feed(Hex("3DB70116"));
    QCOMPARE(ended.count(), 1);
}

void TestSondrelReceiveMachine::theLoggersEndOfExperimentAsksForItsData()
{
    PseudoTerminal pty;
    QVERIFY(pty.isValid());
    Machine m;
    m.handler->SetPortName(pty.slavePath());
    QVERIFY(m.handler->OpenPort(115200));
    m.Feed(Hex("3DB70116"));
    QCOMPARE(m.recorder.Events(), QStringList {"LoggerEndedExperiment"});
    QCOMPARE(pty.read(4).toHex(' '), Hex("BC9E0112").toHex(' '));
    m.handler->ClosePort();
}

void TestSondrelReceiveMachine::statusReplyNeverAcknowledgesARun()
{
    Machine m;
    m.handler->ResetCmdRecivedEvent(Sondrel::OpRun);
    m.Feed(Hex("3DB71604") + Hex(StatusPayload));
    QVERIFY(!m.handler->WaitforCmdRecivedEvent(0));
    m.Feed(Hex("3DB70102"));
    QVERIFY(!m.handler->WaitforCmdRecivedEvent(0));
    m.Feed(Hex("3DB70101"));
    QVERIFY(m.handler->WaitforCmdRecivedEvent(0));
}

void TestSondrelReceiveMachine::keepAliveReplyAcknowledgesTheKeepAlive()
{
    Machine m;
    m.handler->ResetCmdRecivedEvent(Sondrel::AckOpForCommand(CMD_KEEP_ALIVE));
    m.Feed(Hex("3DB702155A"));
    QVERIFY(m.handler->WaitforCmdRecivedEvent(0));
    m.handler->ResetCmdRecivedEvent(Sondrel::AckOpForCommand(CMD_SET_LEDS));
    m.Feed(Hex("3DB70150"));
    QVERIFY(m.handler->WaitforCmdRecivedEvent(0));
    m.handler->ResetCmdRecivedEvent(Sondrel::AckOpForCommand(CMD_WRITE_SENSOR_ID));
    m.Feed(Hex("3DB70142"));
    QVERIFY(m.handler->WaitforCmdRecivedEvent(0));
}

void TestSondrelReceiveMachine::acknowledgementEventHoldsOnePermit()
{
    Machine m;
    m.handler->ResetCmdRecivedEvent(Sondrel::OpRun);
    m.Feed(Hex("3DB70101 3DB70101"));
    QVERIFY(m.handler->WaitforCmdRecivedEvent(0));
    QVERIFY(!m.handler->WaitforCmdRecivedEvent(0));
}

void TestSondrelReceiveMachine::resetForgetsEarlierAcknowledgements()
{
    Machine m;
    m.handler->ResetCmdRecivedEvent(Sondrel::OpRun);
    m.Feed(Hex("3DB70101"));
    m.handler->ResetCmdRecivedEvent(Sondrel::OpRun);
    QVERIFY(!m.handler->WaitforCmdRecivedEvent(0));
    // No command awaited: nothing is released.
    m.handler->ResetCmdRecivedEvent(-1);
    m.Feed(Hex("3DB70101"));
    QVERIFY(!m.handler->WaitforCmdRecivedEvent(0));
}

void TestSondrelReceiveMachine::malformedReplyAcknowledgesNothing()
{
    Machine m;
    m.handler->ResetCmdRecivedEvent(Sondrel::OpStatus);
    m.Feed(Hex("3DB71004 00 01 000006 000001F4 5A 00000000 C8"));
    QVERIFY(!m.handler->WaitforCmdRecivedEvent(0));
}

void TestSondrelReceiveMachine::acknowledgementFromTheProcessThreadWakesTheTransmitThread()
{
    Machine m;
    m.handler->ResetCmdRecivedEvent(Sondrel::OpSnapshot);
    std::thread process([&m] {
        QThread::msleep(50);
        m.Feed(Hex("3DB70107"));
    });
    QElapsedTimer timer;
    timer.start();
    const bool acknowledged = m.handler->WaitforCmdRecivedEvent(5000);
    process.join();
    QVERIFY(acknowledged);
    QVERIFY(timer.elapsed() < 4000);
}

void TestSondrelReceiveMachine::waitingGivesUpAfterItsTime()
{
    Machine m;
    m.handler->ResetCmdRecivedEvent(Sondrel::OpRun);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!m.handler->WaitforCmdRecivedEvent(60));
    QVERIFY(timer.elapsed() >= 50);
}

QTEST_GUILESS_MAIN(TestSondrelReceiveMachine)
#include "tst_sondrel_receive_machine.moc"
