// The simulated wireless/USB logger, seen from the host's side of its
// pseudo-terminal: each exchange, the unsolicited reports, the fault switches,
// the frame log and the rules it keeps.

#include "loggers/SondrelTestCatalogue.h"
#include "tools/HostPort.h"
#include "tools/loggersim/SondrelSimulator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// Spaces are passed over by fromHex and serve to mark the fields; the frames below are written
// field by field that way.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// A run request: rate, offline flag, samples, no trigger, instants per packet, pairs.
QByteArray RunRequest(quint32 rate, int offline, int samples, int perPacket, const char* pairs, int op = 0x01)
{
    // The pairs are turned into bytes first because their number goes into the frame ahead of
    // them: "0100 0202 0334" is six bytes, so the count byte is 3.
    const QByteArray pairBytes = Hex(pairs);
    QByteArray frame = Hex("BC9E00");
    frame.append(char(op));
    // Numbers go high byte first: the rate in four bytes, the samples in three, the instants per
    // packet in two.
    for (int shift = 24; shift >= 0; shift -= 8)
        frame.append(char((rate >> shift) & 0xFF));
    frame.append(char(offline));
    frame.append(char((samples >> 16) & 0xFF));
    frame.append(char((samples >> 8) & 0xFF));
    frame.append(char(samples & 0xFF));
    frame.append(Hex("00000000"));
    frame.append(char((perPacket >> 8) & 0xFF));
    frame.append(char(perPacket & 0xFF));
    frame.append(char(pairBytes.size() / 2));
    frame.append(pairBytes);
    // The length was left as 00 and is filled in once the frame is complete. It counts everything
    // after itself, the op included: one pair makes a frame of 21 bytes and a length of 18. Being
    // one byte, it can't describe more than 255.
    frame[2] = char(frame.size() - 3);
    return frame;
}

const QByteArray Hello = Hex("BC9E0808 1D02EC0D050900");
const QByteArray StatusRequest = Hex("BC9E0104");
const QByteArray StopRequest = Hex("BC9E0102");
const QByteArray DownloadRequest = Hex("BC9E0112");
// What a logger with untouched settings answers to Hello: 19 bytes, with the boot loader flag 00
// and the serial number 1001 (0x03E9). Tests compare against it to show that the logger answers
// normally before or after a fault.
const QByteArray HelloReply = Hex("3DB71008 00 010001000100 000003E9 0000 0000");

// The two ends of the line for one test. Making a Logger sets up the sensors but opens nothing, so
// a test can set faults and stored runs before Start(). The host is declared after the simulator
// and is therefore destroyed first, while the simulator still exists.
struct Logger {
    CSondrelSimulator sim;
    std::unique_ptr<HostPort> host;

    Logger()
    {
        // The readings the checks spell out byte by byte: each channel's base plus the sample number.
        sim.SetValueSource(SimCountingWireless);
        const CSondrelCatalogue catalogue = SondrelTestCatalogue();
        // Temperature on port 1, a four-byte counter on port 2, dual-axis magnetic on port 3.
        sim.SetSensors({SimSensorFromCatalogue(catalogue, 1, 72), SimSensorFromCatalogue(catalogue, 2, 22),
            SimSensorFromCatalogue(catalogue, 3, 161)});
    }
    // The simulator must be open before the host is made, as PortPath() is where the host
    // connects. The result has to be checked: on a failed Open() the host stays null and using it
    // would crash.
    bool Start()
    {
        if (!sim.Open())
            return false;
        host.reset(new HostPort(sim.PortPath()));
        return host->IsOpen();
    }
};

} // namespace

class TestLoggerSimulator : public QObject
{
    Q_OBJECT

private slots:
    void sendsNothingBeforeTheHostsFirstRequest();
    void helloReplyCarriesTheLoggersIdentity();
    void statusReplyListsTheSensorsAndTheStoredRate();
    void keepAliveReplyCarriesTheBattery();
    void runStreamsPacketsAtItsRate();
    void fastRunSendsEveryPacketAtOnce();
    void stopEndsStreamingAndIsAcknowledged();
    void aHostThatStopsReadingIsStillHeard();
    void manualSamplingTakesOneSamplePerRequest();
    void snapshotSendsOneInstantOfEveryChannel();
    void downloadSendsTheStoredRunInPacketsOfHundred();
    void downloadWithNothingStored();
    void aRecordedRunEndsWithTheLoggersReport();
    void timingRunReportsGateEdges();
    void setRangeChangesWhatTheStatusReports();
    void sensorIdLedsGoodbyeAndCalibrationAreAcknowledged();
    void unsolicitedReportsAfterTheHostSpoke();
    void faultNoAcknowledgement();
    void faultLostPacket();
    void faultCorruptedPacketHeader();
    void faultPacketGivenUpPartWay();
    void faultPacketsCutShort_data();
    void faultPacketsCutShort();
    void faultLineStallsAfterAPacket();
    void faultLostAndCutPacketsOfADownload_data();
    void faultLostAndCutPacketsOfADownload();
    void aStatusReplyBetweenTheDownloadsPackets();
    void faultSilence();
    void faultGarbageBeforeReplies();
    void faultDisconnectMidRun();
    void faultSilentAfterAPacket();
    void frameLogTimestampsEveryRequest();
    void keepsTheTerminalAcrossTheHostsCloseAndReopen();
    void replacesAStaleLinkButNeverAFile();
};

void TestLoggerSimulator::sendsNothingBeforeTheHostsFirstRequest()
{
    Logger l;
    QVERIFY(l.Start());
    // Before the first request the three calls must report failure by returning false, and none of
    // their bytes may turn up later: the Hello at the end gets its plain reply with nothing in
    // front of it.
    QVERIFY(!l.sim.SendButton());
    QVERIFY(!l.sim.SendExperimentEnded());
    QVERIFY(!l.sim.InjectBytes(Hex("3DB70101")));
    QVERIFY(l.host->ReadFor(200).isEmpty());
    QCOMPARE(l.host->Exchange(Hello, 19).toHex(' '), HelloReply.toHex(' '));
}

void TestLoggerSimulator::helloReplyCarriesTheLoggersIdentity()
{
    Logger l;
    // 123456 is 0x0001E240 in the reply. The six info bytes are passed on as given, and the boot
    // loader flag turns the first byte after the op to 01.
    l.sim.SetSerialNumber(123456);
    l.sim.SetHelloInfo(Hex("010001000200"));
    l.sim.SetBootLoaderMode(true);
    QVERIFY(l.Start());
    QCOMPARE(l.host->Exchange(Hello, 19).toHex(' '), Hex("3DB71008 01 010001000200 0001E240 0000 0000").toHex(' '));
}

void TestLoggerSimulator::statusReplyListsTheSensorsAndTheStoredRate()
{
    Logger l;
    QVERIFY(l.Start());
    // A head of 19 bytes and six for each of the three sensors make 37; the length byte 0x22 (34)
    // leaves out the first three. The head ends with the number of sensors, 03, and 5A is the
    // battery at 90.
    QCOMPARE(l.host->Exchange(StatusRequest, 37).toHex(' '),
        Hex("3DB72204 00 00 000000 00000000 5A 00000000 03"
            "01 0002 00 64 00"
            "02 00CA 00 64 00"
            "03 0C01 00 64 00")
            .toHex(' '));
    // A run request leaves its rate and samples in the logger.
    l.sim.SetFastStreaming(true);
    // The read takes the acknowledgement and all three 12-byte packets, so the status reply that
    // follows starts at byte 0 of the next read. In it the rate keeps its four bytes, while the
    // samples, sent in three, come back in four.
    l.host->Exchange(RunRequest(0x01000006, 0, 3, 1, "0100"), 4 + 3 * 12);
    QCOMPARE(l.host->Exchange(StatusRequest, 37).mid(4, 9).toHex(' '), Hex("00 01 000006 00000003").toHex(' '));
}

void TestLoggerSimulator::keepAliveReplyCarriesTheBattery()
{
    Logger l;
    QVERIFY(l.Start());
    QCOMPARE(l.host->Exchange(Hex("BC9E0115"), 5).toHex(' '), Hex("3DB702155A").toHex(' '));
    l.sim.SetBattery(33);
    QCOMPARE(l.host->Exchange(Hex("BC9E0115"), 5).toHex(' '), Hex("3DB7021521").toHex(' '));
}

void TestLoggerSimulator::runStreamsPacketsAtItsRate()
{
    Logger l;
    QVERIFY(l.Start());
    // 10 per second, 5 samples, one instant a packet, the temperature on port 1.
    QCOMPARE(l.host->Exchange(RunRequest(10, 0, 5, 1, "0100"), 4).toHex(' '), Hex("3DB70101").toHex(' '));
    // The clock starts when the acknowledgement has been read, a little after the run itself
    // began. The limit of 350 ms for a run of 500 leaves room for that, yet fails if the packets
    // come all at once.
    QElapsedTimer timer;
    timer.start();
    const QByteArray packets = l.host->Read(5 * 12, 5000);
    const qint64 took = timer.elapsed();
    QCOMPARE(packets.size(), 60);
    // A packet of one instant and one two-byte channel is 12 bytes: four of header, the number of
    // its first instant in four, the count of instants in two, then the value. The readings run
    // from 0x03E8 to 0x03EC, so adding k to the low byte never carries.
    for (int k = 0; k < 5; ++k) {
        QByteArray expected = Hex("3DB70709 000000");
        expected.append(char(k));
        expected.append(Hex("0001 03"));
        expected.append(char(0xE8 + k));
        QCOMPARE(packets.mid(12 * k, 12).toHex(' '), expected.toHex(' '));
    }
    // The fifth sample is taken half a second after the start.
    QVERIFY2(took >= 350, qPrintable(QString::number(took)));
    // The host can have the last byte before the simulator marks the run as over, so the flag is
    // polled, not read once.
    QTRY_VERIFY(!l.sim.IsStreaming());
}

void TestLoggerSimulator::fastRunSendsEveryPacketAtOnce()
{
    Logger l;
    l.sim.SetFastStreaming(true);
    QVERIFY(l.Start());
    // One per hour would take weeks; 1000 samples, 20 a packet, every channel:
    // 2 + 4 + 2 x 2 bytes an instant.
    QCOMPARE(l.host->Exchange(RunRequest(0x02000001, 0, 1000, 20, "0100 0202 0334"), 4).toHex(' '),
        Hex("3DB70101").toHex(' '));
    // 1000 samples at 20 a packet are 50 packets, each of 10 + 20 x 10 = 210 bytes. The length
    // byte stays 07 in packets of any size here: it covers the op, the first instant and the count
    // but not the readings, so a reader must work out the size from the count and the channels.
    const QByteArray packets = l.host->Read(50 * 210, 10000);
    QCOMPARE(packets.size(), 50 * 210);
    // The first 30 bytes are the 10 of the head and two instants. The sensor on port 3 gives two
    // readings, 3000 and 4000, and each of the four channels goes up by one from one instant to
    // the next.
    QCOMPARE(packets.left(30).toHex(' '),
        Hex("3DB70709 00000000 0014 03E8 000007D0 0BB8 0FA0 03E9 000007D1 0BB9 0FA1").toHex(' '));
    // The last packet starts at instant 49 x 20 = 980, or 0x03D4.
    QCOMPARE(packets.mid(49 * 210, 10).toHex(' '), Hex("3DB70709 000003D4 0014").toHex(' '));
    QCOMPARE(l.sim.SentPacketCount(), 50);
    QTRY_VERIFY(!l.sim.IsStreaming());
}

void TestLoggerSimulator::stopEndsStreamingAndIsAcknowledged()
{
    Logger l;
    QVERIFY(l.Start());
    // No number of samples: the logger streams until it is stopped.
    l.host->Write(RunRequest(100, 0, 0, 4, "0100"));
    // Four instants a packet at 100 per second make a packet every 40 ms, so three are due after
    // about 120 ms. Stopping earlier could test a run that had not yet sent anything.
    QVERIFY(l.sim.WaitForSentPackets(3, 3000));
    QVERIFY(l.sim.IsStreaming());
    l.host->Write(StopRequest);
    QByteArray stream;
    QElapsedTimer timer;
    timer.start();
    // The stop's answer comes behind packets already on the line, so reading goes on until it
    // appears or three seconds are over. That the bytes then end with it shows no packet was sent
    // after it.
    while (!stream.contains(Hex("3DB70102")) && timer.elapsed() < 3000)
        stream.append(l.host->ReadFor(20));
    QVERIFY(stream.endsWith(Hex("3DB70102")));
    QVERIFY(l.host->ReadFor(200).isEmpty());
    QVERIFY(!l.sim.IsStreaming());
}

void TestLoggerSimulator::aHostThatStopsReadingIsStillHeard()
{
    Logger l;
    l.sim.SetFastStreaming(true);
    // Each packet the full terminal takes nothing of is given up after this
    // long; a logger stuck on its send would wait forever.
    l.sim.SetWriteStall(100);
    QVERIFY(l.Start());
    // A long fast run into a terminal nobody reads fills it; a logger stuck on
    // its send would never hear the stop (nor a goodbye before the port closes).
    l.host->Write(RunRequest(0x02000001, 0, 1000000, 20, "0100"));
    // At least one packet has gone out, so the run has started. The pause of 300 ms is three times
    // the write stall. The run would be 50000 packets of 50 bytes, some 2.5 MB, far more than a
    // terminal holds for a host that doesn't read.
    QVERIFY(l.sim.WaitForSentPackets(1, 2000));
    QThread::msleep(300);
    l.host->Write(StopRequest);
    // The log shows that the stop was heard. The acknowledgement is not asked for, because the
    // full terminal may have no room for it.
    QVERIFY(l.sim.WaitForFrames(0x02, 1, 5000));
    QTRY_VERIFY_WITH_TIMEOUT(!l.sim.IsStreaming(), 2000);
}

void TestLoggerSimulator::manualSamplingTakesOneSamplePerRequest()
{
    Logger l;
    QVERIFY(l.Start());
    // Rate 0 means manual sampling: the request asks for 10 samples but brings one packet. Sending
    // the same request again goes on with instant 1 and the next reading, 03E9, so the numbering
    // must not start over.
    QCOMPARE(l.host->Exchange(RunRequest(0, 0, 10, 1, "0100"), 16).toHex(' '),
        Hex("3DB70101 3DB70709 00000000 0001 03E8").toHex(' '));
    QCOMPARE(l.host->Exchange(RunRequest(0, 0, 10, 1, "0100"), 16).toHex(' '),
        Hex("3DB70101 3DB70709 00000001 0001 03E9").toHex(' '));
    QVERIFY(!l.sim.IsStreaming());
}

void TestLoggerSimulator::snapshotSendsOneInstantOfEveryChannel()
{
    Logger l;
    QVERIFY(l.Start());
    // Op 07 in place of 01 makes the request a snapshot. The acknowledgement repeats the op, and
    // one packet of a single instant follows: 4 + 10 + 10 = 24 bytes.
    QCOMPARE(l.host->Exchange(RunRequest(0, 0, 0, 1, "0100 0202 0334", 0x07), 24).toHex(' '),
        Hex("3DB70107 3DB70709 00000000 0001 03E8 000007D0 0BB8 0FA0").toHex(' '));
}

void TestLoggerSimulator::downloadSendsTheStoredRunInPacketsOfHundred()
{
    Logger l;
    l.sim.AddStoredRun(SimStoredRunOf(l.sim.Sensors(), 250));
    QVERIFY(l.Start());
    // 250 instants go as 100, 100 and 50, at 10 bytes each plus 10 of packet head: 1010, 1010 and
    // 510 bytes. The 38 in front are the reply, which describes the run: 0xFA is 250, and 04 is
    // the number of channels.
    const QByteArray reply = l.host->Exchange(DownloadRequest, 38 + 1010 + 1010 + 510, 5000);
    QCOMPARE(reply.size(), 38 + 2530);
    // The measurements of the combined sensor are named 0x0C01 and 0x0C05; the
    // length counts one byte more than the reply's fields.
    QCOMPARE(reply.left(38).toHex(' '),
        Hex("3DB72312 00000000 000000FA 00 00000A 000000FA 04"
            "0002 64 00 00CA 64 00 0C01 64 00 0C05 64 00 00")
            .toHex(' '));
    QCOMPARE(reply.mid(38, 20).toHex(' '), Hex("3DB70709 00000000 0064 03E8 000007D0 0BB8 0FA0").toHex(' '));
    // The second packet starts at instant 0x64 (100) and the third at 0xC8 (200), the last with a
    // count of 0x32 (50).
    QCOMPARE(reply.mid(38 + 1010, 10).toHex(' '), Hex("3DB70709 00000064 0064").toHex(' '));
    QCOMPARE(reply.mid(38 + 2020, 10).toHex(' '), Hex("3DB70709 000000C8 0032").toHex(' '));
}

void TestLoggerSimulator::downloadWithNothingStored()
{
    Logger l;
    QVERIFY(l.Start());
    // The same reply with no channels: 38 less four entries of four bytes is 22. No data packet
    // may follow it.
    QCOMPARE(l.host->Exchange(DownloadRequest, 22).toHex(' '),
        Hex("3DB71312 00000000 00000000 00 00000A 00000000 00 00").toHex(' '));
    QVERIFY(l.host->ReadFor(150).isEmpty());
}

void TestLoggerSimulator::aRecordedRunEndsWithTheLoggersReport()
{
    Logger l;
    l.sim.SetFastStreaming(true);
    QVERIFY(l.Start());
    // The offline flag keeps the run in the logger. With fast streaming it is over at once, so the
    // report 16 comes right behind the acknowledgement and no packet is sent.
    QCOMPARE(l.host->Exchange(RunRequest(10, 1, 30, 1, "0100"), 8).toHex(' '), Hex("3DB70101 3DB70116").toHex(' '));
    QCOMPARE(l.sim.StoredRunCount(), 1);
    QCOMPARE(l.sim.SentPacketCount(), 0);
    // One channel makes the reply 22 + 4 = 26 bytes. The 30 instants fit in one packet of 10 + 30
    // x 2 = 70, although the run was asked for with one instant a packet: a download packs by its
    // own rule.
    const QByteArray reply = l.host->Exchange(DownloadRequest, 26 + 70);
    QCOMPARE(
        reply.left(26).toHex(' '), Hex("3DB71712 00000000 0000001E 00 00000A 0000001E 01 0002 64 00 00").toHex(' '));
    QCOMPARE(reply.mid(26, 14).toHex(' '), Hex("3DB70709 00000000 001E 03E8 03E9").toHex(' '));
    QCOMPARE(reply.size(), 96);
}

void TestLoggerSimulator::timingRunReportsGateEdges()
{
    Logger l;
    // A passage every 100 ms, each gate blocked for 20 ms, the second gate reached after 30 ms.
    // The edges fall at 0, 20, 30 and 50 ms, which at 24000 ticks per ms gives 0, 0x075300,
    // 0x0AFC80 and 0x124F80.
    l.sim.SetTimingPattern(100, 20, 30);
    QVERIFY(l.Start());
    // Between gates: the gates on ports 2 and 3.
    const QByteArray reply = l.host->Exchange(Hex("BC9E0E 0C 00000000 02 02000800 03000800"), 4 + 4 * 11);
    QCOMPARE(reply.toHex(' '),
        Hex("3DB7010C"
            "3DB7080D 02 00 0000000000"
            "3DB7080D 02 01 0000075300"
            "3DB7080D 03 00 00000AFC80"
            "3DB7080D 03 01 0000124F80")
            .toHex(' '));
    QByteArray more;
    // Edges of the next passage may already be on the line, so they are gathered up to the stop's
    // answer. The 250 ms of quiet afterwards cover two more periods of the pattern.
    l.host->Write(StopRequest);
    QElapsedTimer timer;
    timer.start();
    while (!more.endsWith(Hex("3DB70102")) && timer.elapsed() < 3000)
        more.append(l.host->ReadFor(20));
    QVERIFY(more.endsWith(Hex("3DB70102")));
    QVERIFY(l.host->ReadFor(250).isEmpty());
}

void TestLoggerSimulator::setRangeChangesWhatTheStatusReports()
{
    Logger l;
    QVERIFY(l.Start());
    // The request names the port and then the range. On port 3 the range changes the sensor's
    // number from 0C01 to 0C02 and leaves the range byte at 00; on port 1 it is the range byte
    // that changes, to 05.
    QCOMPARE(l.host->Exchange(Hex("BC9E03 06 03 02"), 4).toHex(' '), Hex("3DB70106").toHex(' '));
    QCOMPARE(l.host->Exchange(Hex("BC9E03 06 01 05"), 4).toHex(' '), Hex("3DB70106").toHex(' '));
    const QByteArray status = l.host->Exchange(StatusRequest, 37);
    // Sensor entries start after the 19 bytes of head, six bytes each: port 1 at 19, port 3 at 31.
    QCOMPARE(status.mid(19, 6).toHex(' '), Hex("01 0002 05 64 00").toHex(' '));
    QCOMPARE(status.mid(31, 6).toHex(' '), Hex("03 0C02 00 64 00").toHex(' '));
}

void TestLoggerSimulator::sensorIdLedsGoodbyeAndCalibrationAreAcknowledged()
{
    Logger l;
    QVERIFY(l.Start());
    QCOMPARE(l.host->Exchange(Hex("BC9E05 42 01 02 00CA"), 4).toHex(' '), Hex("3DB70142").toHex(' '));
    // 0x00CA is 202, written to port 2. Port 1 was never written and reads -1, so the request
    // touched the port it named and no other.
    QCOMPARE(l.sim.WrittenSensorId(2), 202);
    QCOMPARE(l.sim.WrittenSensorId(1), -1);
    const QByteArray leds = Hex("03 0102030405060708 090A0B0C0D0E0F10 1112131415161718");
    QCOMPARE(l.host->Exchange(Hex("BC9E1A50") + leds, 4).toHex(' '), Hex("3DB70150").toHex(' '));
    QCOMPARE(l.sim.LastLedRequest().toHex(' '), leds.toHex(' '));
    QCOMPARE(l.host->Exchange(Hex("BC9E0240 00"), 4).toHex(' '), Hex("3DB70140").toHex(' '));
    QCOMPARE(l.host->Exchange(Hex("BC9E010B"), 4).toHex(' '), Hex("3DB7010B").toHex(' '));
    // A request the logger does not know gets no answer.
    QVERIFY(l.host->Exchange(Hex("BC9E0127"), 1, 200).isEmpty());
}

void TestLoggerSimulator::unsolicitedReportsAfterTheHostSpoke()
{
    Logger l;
    QVERIFY(l.Start());
    // The reports below are refused until the host has sent something; this exchange opens the way
    // for them.
    l.host->Exchange(Hello, 19);
    // These are the bytes a recorded run sends by itself when it ends, here sent on demand.
    QVERIFY(l.sim.SendExperimentEnded());
    QCOMPARE(l.host->Read(4).toHex(' '), Hex("3DB70116").toHex(' '));
    QVERIFY(l.sim.SendButton(true));
    QCOMPARE(l.host->Read(5).toHex(' '), Hex("3DB7025201").toHex(' '));
    QVERIFY(l.sim.SendButton(false));
    QCOMPARE(l.host->Read(5).toHex(' '), Hex("3DB7025200").toHex(' '));
    QVERIFY(l.sim.SendShutdown());
    QCOMPARE(l.host->Read(4).toHex(' '), Hex("3DB70114").toHex(' '));
    QVERIFY(l.sim.InjectBytes(Hex("3DB7FF04")));
    QCOMPARE(l.host->Read(4).toHex(' '), Hex("3DB7FF04").toHex(' '));
}

void TestLoggerSimulator::faultNoAcknowledgement()
{
    Logger l;
    l.sim.SetNoAck(0x04);
    QVERIFY(l.Start());
    QVERIFY(l.host->Exchange(StatusRequest, 1, 300).isEmpty());
    // The request is logged although it gets no answer, and the switch holds for its one op: Hello
    // is still answered.
    QCOMPARE(l.sim.CountFrames(0x04), 1);
    QCOMPARE(l.host->Exchange(Hello, 19).toHex(' '), HelloReply.toHex(' '));
    l.sim.SetNoAck(0x04, false);
    QCOMPARE(l.host->Exchange(StatusRequest, 37).size(), 37);
}

void TestLoggerSimulator::faultLostPacket()
{
    Logger l;
    l.sim.SetFastStreaming(true);
    l.sim.DropPacket(2);
    QVERIFY(l.Start());
    // The first instants read 0, 2, 3: the lost packet still uses up its number and its reading,
    // so a host can tell from the gap that something is missing. Three of the four packets arrive.
    const QByteArray reply = l.host->Exchange(RunRequest(10, 0, 4, 1, "0100"), 4 + 3 * 12);
    QCOMPARE(reply.toHex(' '),
        Hex("3DB70101 3DB70709 00000000 0001 03E8 3DB70709 00000002 0001 03EA 3DB70709 00000003 0001 03EB").toHex(' '));
    QVERIFY(l.host->ReadFor(150).isEmpty());
}

void TestLoggerSimulator::faultCorruptedPacketHeader()
{
    Logger l;
    l.sim.SetFastStreaming(true);
    // The count of instants becomes 7FFF while the packet keeps its 12 bytes, so a host that
    // trusts the count would wait for 32767 readings. The packet after it is whole.
    l.sim.CorruptPacket(1);
    QVERIFY(l.Start());
    QCOMPARE(l.host->Exchange(RunRequest(10, 0, 2, 1, "0100"), 28).toHex(' '),
        Hex("3DB70101 3DB70709 00000000 7FFF 03E8 3DB70709 00000001 0001 03E9").toHex(' '));
}

void TestLoggerSimulator::faultPacketGivenUpPartWay()
{
    Logger l;
    l.sim.SetFastStreaming(true);
    // The second argument is the number of bytes that still go out: seven are the four of header
    // and three of the instant number.
    l.sim.CutPacket(2, 7);
    QVERIFY(l.Start());
    // Seven bytes of the second packet, then the third whole.
    QCOMPARE(l.host->Exchange(RunRequest(10, 0, 3, 1, "0100"), 4 + 12 + 7 + 12).toHex(' '),
        Hex("3DB70101 3DB70709 00000000 0001 03E8 3DB70709 000000 3DB70709 00000002 0001 03EA").toHex(' '));
    QVERIFY(l.host->ReadFor(150).isEmpty());
    // Two of the three instants count as sent; the one in the broken packet does not. The cast
    // gives QCOMPARE the same type on both sides.
    QCOMPARE(l.sim.SentInstantCount(), qint64(2));
}

// Each row gives the cut to make and the exact bytes that four packets then become. The kind of
// cut travels as an int, as the enum is local to this function: 0 is one packet, 1 every nth, 2
// down to the sync.
void TestLoggerSimulator::faultPacketsCutShort_data()
{
    // How the line loses bytes of the run's 12-byte packets.
    enum Cut { OnePacket, EveryNth, ToSync };
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("packet"); // from 1; for EveryNth, every how many
    QTest::addColumn<int>("bytes"); // missing from the packet's end
    QTest::addColumn<QByteArray>("wire"); // what four packets become
    const QByteArray p1 = Hex("3DB70709 00000000 0001 03E8");
    const QByteArray p3 = Hex("3DB70709 00000002 0001 03EA");
    // Here the number says how many bytes are missing, not how many are kept as with CutPacket():
    // 3 short of 12 leaves nine, and 8 short leaves the bare four-byte header.
    QTest::newRow("the second packet 3 bytes short")
        << int(OnePacket) << 2 << 3 << p1 + Hex("3DB70709 00000001 00") + p3 + Hex("3DB70709 00000003 0001 03EB");
    QTest::newRow("every second packet 8 bytes short")
        << int(EveryNth) << 2 << 8 << p1 + Hex("3DB70709") + p3 + Hex("3DB70709");
    // Two bytes are left of the packet, the sync 3DB7. The bytes column has no use in this row and
    // is 0.
    QTest::newRow("the third packet cut to its sync")
        << int(ToSync) << 3 << 0
        << p1 + Hex("3DB70709 00000001 0001 03E9") + Hex("3DB7") + Hex("3DB70709 00000003 0001 03EB");
}

void TestLoggerSimulator::faultPacketsCutShort()
{
    QFETCH(int, cut);
    QFETCH(int, packet);
    QFETCH(int, bytes);
    QFETCH(QByteArray, wire);
    Logger l;
    l.sim.SetFastStreaming(true);
    if (cut == 0)
        l.sim.CutPacketShort(packet, bytes);
    else if (cut == 1)
        l.sim.CutEveryPacketShort(packet, bytes);
    else
        l.sim.CutPacketToSync(packet);
    QVERIFY(l.Start());
    // The rows differ in length, so the read asks for the acknowledgement and as many bytes as the
    // row expects. The quiet that follows shows there are no more.
    QCOMPARE(l.host->Exchange(RunRequest(10, 0, 4, 1, "0100"), 4 + wire.size()).toHex(' '),
        (Hex("3DB70101") + wire).toHex(' '));
    QVERIFY(l.host->ReadFor(150).isEmpty());
}

void TestLoggerSimulator::faultLineStallsAfterAPacket()
{
    Logger l;
    l.sim.SetFastStreaming(true);
    // Long beside the moments a loaded machine takes to read the first packet.
    l.sim.StallAfterPackets(1, 3000);
    QVERIFY(l.Start());
    // The first packet at once, the others held while the line stalls, then
    // all at once.
    QCOMPARE(l.host->Exchange(RunRequest(10, 0, 3, 1, "0100"), 4 + 12).toHex(' '),
        Hex("3DB70101 3DB70709 00000000 0001 03E8").toHex(' '));
    // Must be asked before the stall is over, since the two held packets raise the count to 3 once
    // they go out.
    QCOMPARE(l.sim.SentPacketCount(), 1);
    QVERIFY(l.sim.WaitForSentPackets(3, 10000));
    QCOMPARE(l.host->Read(24, 2000).toHex(' '),
        Hex("3DB70709 00000001 0001 03E9 3DB70709 00000002 0001 03EA").toHex(' '));
}

void TestLoggerSimulator::faultLostAndCutPacketsOfADownload_data()
{
    QTest::addColumn<int>("dropped"); // the packet's number in the download, from 1; 0 for none
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("cutBytes");
    QTest::addColumn<int>("secondPacketBytes"); // on the wire
    // The two faults leave different traces: a lost packet leaves nothing, one given up leaves its
    // first bytes.
    QTest::newRow("the second packet lost") << 2 << 0 << 0 << 0;
    QTest::newRow("the second packet given up after 12 bytes") << 0 << 2 << 12 << 12;
}

void TestLoggerSimulator::faultLostAndCutPacketsOfADownload()
{
    QFETCH(int, dropped);
    QFETCH(int, cut);
    QFETCH(int, cutBytes);
    QFETCH(int, secondPacketBytes);
    Logger l;
    // Both switches are set in each row; packets are numbered from 1, so a 0 matches none and
    // leaves that fault off.
    l.sim.DropPacket(dropped);
    l.sim.CutPacket(cut, cutBytes);
    l.sim.AddStoredRun(SimStoredRunOf(l.sim.Sensors(), 250));
    QVERIFY(l.Start());
    // The reply, the first packet (1010 bytes), what went of the second, the third (510).
    const int expected = 38 + 1010 + secondPacketBytes + 510;
    const QByteArray reply = l.host->Exchange(DownloadRequest, expected, 5000);
    QCOMPARE(reply.size(), expected);
    QCOMPARE(reply.mid(38, 10).toHex(' '), Hex("3DB70709 00000000 0064").toHex(' '));
    // Twelve bytes hold the whole head of the packet, so it still announces 100 instants though
    // just two bytes of readings follow.
    if (secondPacketBytes > 0)
        QCOMPARE(reply.mid(38 + 1010, 10).toHex(' '), Hex("3DB70709 00000064 0064").toHex(' '));
    QCOMPARE(reply.mid(38 + 1010 + secondPacketBytes, 10).toHex(' '), Hex("3DB70709 000000C8 0032").toHex(' '));
    QVERIFY(l.host->ReadFor(150).isEmpty());
}

void TestLoggerSimulator::aStatusReplyBetweenTheDownloadsPackets()
{
    Logger l;
    // Slips a status reply nobody asked for in behind the first packet. A host must take it out of
    // the stream without losing its place: the next packet still starts at instant 100.
    l.sim.StatusReplyInDownload(1);
    l.sim.AddStoredRun(SimStoredRunOf(l.sim.Sensors(), 250));
    QVERIFY(l.Start());
    // The reply, the first packet, a status reply of the three sensors, the rest.
    const QByteArray reply = l.host->Exchange(DownloadRequest, 38 + 1010 + 37 + 1010 + 510, 5000);
    QCOMPARE(reply.size(), 38 + 1010 + 37 + 1010 + 510);
    QCOMPARE(reply.mid(38 + 1010, 5).toHex(' '), Hex("3DB7220400").toHex(' '));
    QCOMPARE(reply.mid(38 + 1010 + 37, 10).toHex(' '), Hex("3DB70709 00000064 0064").toHex(' '));
}

void TestLoggerSimulator::faultSilence()
{
    Logger l;
    l.sim.SetSilent(true);
    QVERIFY(l.Start());
    QVERIFY(l.host->Exchange(Hello, 1, 300).isEmpty());
    // The call reports success, as the host has spoken, but the silent line lets nothing through.
    // That differs from the refusal before the first request.
    QVERIFY(l.sim.SendButton());
    QVERIFY(l.host->ReadFor(150).isEmpty());
    QCOMPARE(l.sim.CountFrames(0x08), 1);
    l.sim.SetSilent(false);
    // Just the reply to this Hello comes: what was held back during the silence is gone, not sent
    // late.
    QCOMPARE(l.host->Exchange(Hello, 19).toHex(' '), HelloReply.toHex(' '));
}

void TestLoggerSimulator::faultGarbageBeforeReplies()
{
    Logger l;
    // The 3D in the middle is the first byte of the sync without the second, so a host that takes
    // it for the start of a reply must be able to search on.
    l.sim.SetGarbageBeforeReplies(Hex("AA3D55"));
    QVERIFY(l.Start());
    QCOMPARE(l.host->Exchange(Hello, 22).toHex(' '), (Hex("AA3D55") + HelloReply).toHex(' '));
}

void TestLoggerSimulator::faultDisconnectMidRun()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("sondrel0"));
    Logger l;
    l.sim.SetFastStreaming(true);
    l.sim.DisconnectAfterPackets(2);
    QVERIFY(l.sim.Open(link));
    l.host.reset(new HostPort(link));
    QVERIFY(l.host->IsOpen());
    // Asks for all ten packets, 124 bytes, though 28 can come. Reading past the second packet is
    // what lets the host run into the closed terminal.
    const QByteArray reply = l.host->Exchange(RunRequest(10, 0, 10, 1, "0100"), 4 + 10 * 12, 2000);
    QCOMPARE(reply.size(), 4 + 2 * 12);
    QVERIFY(l.host->Failed());
    QTRY_VERIFY(!l.sim.IsOpen());
    // Both checks are needed: exists() follows a link and is false for one that points nowhere, so
    // isSymLink() has to show that the link itself is gone.
    QVERIFY(!QFileInfo::exists(link));
    QVERIFY(!QFileInfo(link).isSymLink());
}

void TestLoggerSimulator::faultSilentAfterAPacket()
{
    Logger l;
    l.sim.SetFastStreaming(true);
    l.sim.SilentAfterPackets(2);
    QVERIFY(l.Start());
    // The acknowledgement and two packets, then nothing: the stop is heard and
    // not answered, and the terminal stays.
    // The packets stream back to back: a third would come at once after the
    // second, well within the wait for the stop's answer.
    const QByteArray reply = l.host->Exchange(RunRequest(10, 0, 4, 1, "0100"), 4 + 2 * 12);
    QCOMPARE(reply.toHex(' '), Hex("3DB70101 3DB70709 00000000 0001 03E8 3DB70709 00000001 0001 03E9").toHex(' '));
    l.host->Write(StopRequest);
    QVERIFY(l.sim.WaitForFrames(0x02, 1, 1000));
    QVERIFY(l.host->ReadFor(150).isEmpty());
    QVERIFY(l.sim.IsOpen());
    // The difference from a disconnection: the host sees no error on its port, just an answer that
    // doesn't come.
    QVERIFY(!l.host->Failed());
}

void TestLoggerSimulator::frameLogTimestampsEveryRequest()
{
    Logger l;
    QVERIFY(l.Start());
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    l.host->Write(Hello);
    // Each frame carries the time it arrived: one logged before the next is sent
    // must be stamped no later than that moment, and the next no earlier.
    QVERIFY(l.sim.WaitForFrames(0x08, 1, 2000));
    const qint64 secondSent = QDateTime::currentMSecsSinceEpoch();
    // The pause sets the second arrival clearly apart from the first. The checks below ask for 25
    // ms of the 30, to allow for the rounding of the clocks.
    QThread::msleep(30);
    // Two requests in one write must be logged as two frames, in the order they were sent.
    l.host->Write(StatusRequest + Hex("BC9E0115"));
    QVERIFY(l.sim.WaitForFrames(0x15, 1, 2000));
    const QVector<SimFrameRecord> frames = l.sim.ReceivedFrames();
    QCOMPARE(frames.size(), 3);
    QCOMPARE(int(frames[0].op), 0x08);
    QCOMPARE(frames[0].bytes.toHex(' '), Hello.toHex(' '));
    QCOMPARE(int(frames[1].op), 0x04);
    QCOMPARE(int(frames[2].op), 0x15);
    QVERIFY(frames[0].wallClockMs <= secondSent);
    QVERIFY(frames[1].wallClockMs >= secondSent + 25);
    QVERIFY(frames[1].elapsedMs >= frames[0].elapsedMs + 25);
    QVERIFY(frames[2].elapsedMs >= frames[1].elapsedMs);
    QVERIFY(frames[0].wallClockMs >= before - 5);
    QVERIFY(frames[0].wallClockMs <= QDateTime::currentMSecsSinceEpoch());
    l.sim.ClearFrameLog();
    QCOMPARE(l.sim.ReceivedFrames().size(), 0);
}

void TestLoggerSimulator::keepsTheTerminalAcrossTheHostsCloseAndReopen()
{
    Logger l;
    QVERIFY(l.Start());
    QCOMPARE(l.host->Exchange(Hello, 19).toHex(' '), HelloReply.toHex(' '));
    l.host->Close();
    // Leaves the simulator time to notice that the host has gone before it is asked whether it is
    // still open.
    QThread::msleep(50);
    QVERIFY(l.sim.IsOpen());
    // The same path must work again, so a host can reconnect without the simulator being opened
    // anew.
    QVERIFY(l.host->Open(l.sim.PortPath()));
    QCOMPARE(l.host->Exchange(Hello, 19).toHex(' '), HelloReply.toHex(' '));
}

void TestLoggerSimulator::replacesAStaleLinkButNeverAFile()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("sondrel0"));
    // Makes a link that points nowhere, as one left by a simulator that ended without closing
    // would.
    QVERIFY(QFile::link(QStringLiteral("/nonexistent"), link));
    {
        CSondrelSimulator sim;
        QVERIFY(sim.Open(link));
        // The stale link now leads to the new terminal, and Close() takes it away again, which
        // frees the name for the file made next.
        QCOMPARE(QFileInfo(link).symLinkTarget(), sim.SlavePath());
        sim.Close();
        QVERIFY(!QFileInfo(link).isSymLink());
    }
    // A real file now stands where the link was. Open() must refuse, say why through LastError()
    // and leave the contents as they were, because replacing it would destroy a user's data.
    QFile file(link);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    CSondrelSimulator sim;
    QVERIFY(!sim.Open(link));
    QVERIFY(!sim.LastError().isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
}

QTEST_GUILESS_MAIN(TestLoggerSimulator)
#include "tst_logger_simulator.moc"
