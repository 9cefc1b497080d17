// The simulated USB sensor-link logger, seen from the host's side of its
// pseudo-terminal: what it answers to each request, how it streams runs,
// timing events and snapshots, and how its fault switches make it misbehave.

#include "loggers/CordaxTestCatalogue.h"
#include "tools/HostPort.h"
#include "tools/loggersim/CordaxSimulator.h"

#include <QTest>

namespace {

// fromHex passes over characters that are not hex digits, so the spaces in the texts below just
// group the bytes by field: "3DB708 00 02" gives five bytes.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// Builds a set-up request of 31 bytes: three of header, the detection flag, eight sensor words,
// then b1, b2, count, spp, samples, rateCode and three zeros, two-byte values high byte first.
// After the header the fields stand at the same offsets as in the status payload, which is why the
// defaults read FF F5 0004 at payload offset 17 in both.
QByteArray Setup1(int rateCode, int samples, int spp, QVector<int> words = {}, int b1 = 255, int b2 = 245,
    int count = 4, bool autoDetect = true)
{
    QByteArray f = Hex("BC9E06");
    f.append(char(autoDetect ? 1 : 0));
    for (int i = 0; i < 8; ++i) {
        // A port the caller gives no word for gets 0x0FFF, the word the status reply shows for an
        // empty port.
        const int w = i < words.size() ? words[i] : 0x0FFF;
        f.append(char(w >> 8));
        f.append(char(w & 0xFF));
    }
    f.append(char(b1));
    f.append(char(b2));
    f.append(char(count >> 8));
    f.append(char(count & 0xFF));
    f.append(char(spp));
    f.append(char(samples >> 8));
    f.append(char(samples & 0xFF));
    f.append(char(rateCode));
    f.append(QByteArray(3, '\0'));
    return f;
}

// Fills ports 0 and 1, which the status reply reports as 105F and 1162. Each of the two takes a
// two-byte field in a data packet.
QVector<SimCordaxSensor> TwoAnalogSensors()
{
    const CCordaxCatalogue catalogue = CordaxTest::Catalogue();
    return {SimCordaxSensorFromCatalogue(catalogue, 0, CordaxTest::Voltage25),
        SimCordaxSensorFromCatalogue(catalogue, 1, CordaxTest::Light)};
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each one makes its own simulator, so fault
// switches, packet counts and the frame log never carry over from one test to the next.
class TestCordaxSimulator : public QObject
{
    Q_OBJECT

private slots:
    void handshakeAnswersTheDetectRequest();
    void statusReportsPluggedSensorsUpToTheFirstEmptyPort();
    void setUpRepliesEchoWhatTheHostSet();
    void inputModeIsAcknowledgedAndReported();
    void runSendsOnePacketPerSampleAndEndsAtTheCount();
    void maximumRatePacketsCarrySeveralSamples();
    void fourByteSensorsFillTheirFields();
    void stopEndsAStreamAndIsAcknowledged();
    void snapshotAndManualSampleSendAcknowledgementAndOnePacket();
    void timingRunSendsEventsWithTheGatesAsked();
    void relayOutputsFollowTheRequests();
    void strayBytesBeforeARequestAreSkipped();
    void faultSwitches();
    void disconnectAfterPacketsClosesTheTerminal();
};

void TestCordaxSimulator::handshakeAnswersTheDetectRequest()
{
    CCordaxSimulator sim;
    QVERIFY(sim.Open());
    HostPort host(sim.PortPath());
    QVERIFY(host.IsOpen());
    QVERIFY(host.ReadFor(100).isEmpty()); // nothing before the host speaks
    host.Write(Hex("BC9E08"));
    // The byte after the header is the boot loader flag. The two words behind the four zeros are
    // the reference readings, 4095 and 2047 until the test sets them.
    QCOMPARE(host.Read(32).toHex(' '),
        Hex("3DB708 00 02 0F 01 05 00000000 0FFF 07FF 00000000000000000000000000000000").toHex(' '));

    // Both settings are changed while the terminal is open and show in the very next reply: 3000
    // is 0x0BB8, and the flag turns to 01.
    sim.SetReferenceReadings(3000, 3000);
    sim.SetBootLoaderMode(true);
    host.Write(Hex("BC9E08"));
    QCOMPARE(host.Read(32).toHex(' '),
        Hex("3DB708 01 02 0F 01 05 00000000 0BB8 0BB8 00000000000000000000000000000000").toHex(' '));
    QCOMPARE(sim.CountFrames(0x08), 2);
}

void TestCordaxSimulator::statusReportsPluggedSensorsUpToTheFirstEmptyPort()
{
    CCordaxSimulator sim;
    QVector<SimCordaxSensor> sensors = TwoAnalogSensors();
    SimCordaxSensor far = sensors[0];
    far.port = 3; // after an empty port: not reported
    sensors.append(far);
    sim.SetSensors(sensors);
    sim.SetRawZero(0x0812);
    QVERIFY(sim.Open());
    HostPort host(sim.PortPath());
    host.Write(Hex("BC9E0400"));
    const QByteArray reply = host.Read(64);
    QCOMPARE(reply.left(3), Hex("3DB704"));
    const QByteArray p = reply.mid(3);
    // 64 bytes are three of header and 61 of payload. The offsets below count from the payload's
    // start: the flag at 0, the sensor words from 1, the set-up values from 17, the raw zero at
    // 29.
    QCOMPARE(p.size(), 61);
    QCOMPARE(p.mid(0, 17).toHex(' '), Hex("01 105F 1162 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF").toHex(' '));
    QCOMPARE(p.mid(17, 8).toHex(' '), Hex("FF F5 0004 00 0064 04").toHex(' ')); // one per second, 100 samples
    QCOMPARE(p.mid(29, 2), Hex("0812"));
    // StatusPayload() gives the same bytes as the wire, without the header, so a test can look at
    // the logger's state without sending a request.
    QCOMPARE(p, sim.StatusPayload());
}

void TestCordaxSimulator::setUpRepliesEchoWhatTheHostSet()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    QVERIFY(sim.Open());
    HostPort host(sim.PortPath());

    host.Write(Setup1(10, 1000, 7, {0x105F, 0x1162}, 1, 23, 1));
    QByteArray reply = host.Read(64);
    QCOMPARE(reply.left(3), Hex("3DB706"));
    // Back come b1 as 1, b2 as 23 (0x17), count 1, 1000 samples (0x03E8) and rate code 10 (0x0A).
    // The 7 samples per packet are not echoed: their byte reads 00.
    QCOMPARE(reply.mid(3 + 17, 8).toHex(' '), Hex("01 17 0001 00 03E8 0A").toHex(' '));

    host.Write(Hex("BC9E07 0B 02 03 14 012C 12"));
    reply = host.Read(64);
    QCOMPARE(reply.left(3), Hex("3DB707"));
    // The second request's seven bytes come back unchanged at payload offset 45, well clear of the
    // first request's fields.
    QCOMPARE(reply.mid(3 + 45, 7).toHex(' '), Hex("0B 02 03 14 012C 12").toHex(' '));
}

void TestCordaxSimulator::inputModeIsAcknowledgedAndReported()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    QVERIFY(sim.Open());
    HostPort host(sim.PortPath());
    host.Write(Hex("BC9E0A00"));
    QCOMPARE(host.Read(3), Hex("3DB70A"));
    QVERIFY(!sim.AutoDetectMode());
    QCOMPARE(int(quint8(sim.StatusPayload()[0])), 0);
    // With detection off the logger reports the sensors the host placed.
    host.Write(Setup1(4, 100, 0, {0x1359}, 255, 245, 4, false));
    // Index 3 is the flag, so the words start at 4. The plugged pair would read 105F 1162; instead
    // port 0 holds the host's 1359 and port 1 the 0FFF that Setup1 filled in.
    const QByteArray reply = host.Read(64);
    QCOMPARE(reply.mid(4, 4), Hex("1359 0FFF"));
    host.Write(Hex("BC9E0A01"));
    QCOMPARE(host.Read(3), Hex("3DB70A"));
    QVERIFY(sim.AutoDetectMode());
}

void TestCordaxSimulator::runSendsOnePacketPerSampleAndEndsAtTheCount()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    sim.SetFastStreaming(true);
    // The top four bits are set on purpose: the packets must carry the low 12 bits alone. Sensor 0
    // at sample 0 gives 0xF064 and must arrive as 0064.
    sim.SetValueSource([](int sensor, quint32 sample) { return quint32(0xF000 | (100 * (sensor + 1) + sample)); });
    QVERIFY(sim.Open());
    HostPort host(sim.PortPath());
    host.Write(Setup1(5, 4, 0, {0x105F, 0x1162}, 99, 249, 1));
    // Takes the set-up reply off the line, so that the next read starts at the run's
    // acknowledgement.
    host.Read(64);
    host.Write(Hex("BC9E0100"));
    const QByteArray bytes = host.Read(3 + 4 * 32);
    QCOMPARE(bytes.left(3), Hex("3DB701"));
    // Packets have a fixed 32 bytes: four of header, the fields, then zeros. Packet 0 carries 0064
    // 00C8 (100 and 200), packet 3 carries 0067 00CB.
    for (int i = 0; i < 4; ++i) {
        const QByteArray packet = bytes.mid(3 + 32 * i, 32);
        QCOMPARE(packet.left(4), Hex("3DB70900"));
        // Two analog fields of 12 bits, then zeros.
        QCOMPARE(packet.mid(4, 4).toHex(' '),
            QByteArray::fromHex(QByteArray::number(100 + i, 16).rightJustified(4, '0')
                + QByteArray::number(200 + i, 16).rightJustified(4, '0'))
                .toHex(' '));
        QCOMPARE(packet.mid(8), QByteArray(24, '\0'));
    }
    QVERIFY(sim.WaitForSentPackets(4, 1000));
    QVERIFY(host.ReadFor(200).isEmpty()); // it ends by itself at the count
    QVERIFY(!sim.IsStreaming());
}

void TestCordaxSimulator::maximumRatePacketsCarrySeveralSamples()
{
    CCordaxSimulator sim;
    sim.SetSensors({TwoAnalogSensors()[0]});
    sim.SetValueSource([](int, quint32 sample) { return sample; });
    QVERIFY(sim.Open());
    HostPort host(sim.PortPath());
    // Thirteen two-byte samples and the four-byte header take 30 of a packet's 32 bytes. The 20
    // samples therefore go as 13 and 7, in two packets.
    host.Write(Setup1(10, 20, 13, {0x105F}, 1, 11, 1)); // 10000 per second, 13 per packet
    host.Read(64);
    host.Write(Hex("BC9E0100"));
    const QByteArray bytes = host.Read(3 + 2 * 32);
    QCOMPARE(bytes.size(), 3 + 64);
    const QByteArray first = bytes.mid(3, 32);
    const QByteArray second = bytes.mid(35, 32);
    for (int i = 0; i < 13; ++i)
        QCOMPARE(first.mid(4 + 2 * i, 2), QByteArray::fromHex(QByteArray::number(i, 16).rightJustified(4, '0')));
    // The second packet carries the 7 samples left of 20.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(second.mid(4 + 2 * i, 2), QByteArray::fromHex(QByteArray::number(13 + i, 16).rightJustified(4, '0')));
    // Seven samples end at byte 18, and the remaining 14 bytes must be zeros, not samples left
    // over from the first packet.
    QCOMPARE(second.mid(4 + 14), QByteArray(14, '\0'));
    QVERIFY(host.ReadFor(100).isEmpty());
}

void TestCordaxSimulator::fourByteSensorsFillTheirFields()
{
    const CCordaxCatalogue catalogue = CordaxTest::Catalogue();
    CCordaxSimulator sim;
    sim.SetSensors({SimCordaxSensorFromCatalogue(catalogue, 0, CordaxTest::Distance),
        SimCordaxSensorFromCatalogue(catalogue, 1, CordaxTest::Voltage25)});
    sim.SetFastStreaming(true);
    // 24000000 is 0x016E3600, a value that needs all four bytes; a field cut to two would show as
    // 3600. The second sensor's 0ABC then proves that the next field starts after four bytes, not
    // two.
    sim.SetValueSource([](int sensor, quint32) { return sensor == 0 ? 24000000u : 0xABCu; });
    QVERIFY(sim.Open());
    HostPort host(sim.PortPath());
    host.Write(Hex("BC9E0400"));
    QCOMPARE(host.Read(64).mid(4, 4), Hex("45E1 105F"));
    host.Write(Setup1(9, 1, 0, {}, 1, 124, 1));
    host.Read(64);
    host.Write(Hex("BC9E0100"));
    const QByteArray bytes = host.Read(35);
    QCOMPARE(bytes.mid(3, 10).toHex(' '), Hex("3DB709 00 016E3600 0ABC").toHex(' '));
}

void TestCordaxSimulator::stopEndsAStreamAndIsAcknowledged()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    QVERIFY(sim.Open());
    HostPort host(sim.PortPath());
    host.Write(Setup1(7, 89, 0, {}, 9, 249, 1)); // 100 per second until stopped
    host.Read(64);
    host.Write(Hex("BC9E0100"));
    // Five packets prove that the run is under way, so the stop below really interrupts a stream.
    QVERIFY(sim.WaitForSentPackets(5, 2000));
    QVERIFY(sim.IsStreaming());
    host.Write(Hex("BC9E0200"));
    QVERIFY(sim.WaitForFrames(0x02, 1, 1000));
    // Packets sent before the stop was handled are still on the line ahead of the acknowledgement,
    // so everything up to it is read. The silence checked afterwards shows that no packet follows
    // it.
    const QByteArray rest = host.ReadUntilItEndsWith(Hex("3DB702"));
    QVERIFY(rest.endsWith(Hex("3DB702")));
    QVERIFY(!sim.IsStreaming());
    QVERIFY(host.ReadFor(100).isEmpty());
}

void TestCordaxSimulator::snapshotAndManualSampleSendAcknowledgementAndOnePacket()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    sim.SetValueSource(SimCountingSensorLink);
    QVERIFY(sim.Open());
    HostPort host(sim.PortPath());
    // Manual sampling: the run itself streams nothing; each snapshot request is one sample.
    host.Write(Setup1(0, 10, 0));
    host.Read(64);
    host.Write(Hex("BC9E0100"));
    QCOMPARE(host.Read(3), Hex("3DB701"));
    QVERIFY(host.ReadFor(150).isEmpty());
    for (int i = 0; i < 2; ++i) {
        host.Write(Hex("BC9E0300"));
        // The acknowledgement of a snapshot is padded with zeros to 32 bytes, unlike the three
        // bare bytes that answer a run request, and the data packet comes behind it.
        const QByteArray bytes = host.Read(32 + 32);
        QCOMPARE(bytes.left(32), Hex("3DB703") + QByteArray(29, '\0'));
        QCOMPARE(bytes.mid(32, 4), Hex("3DB70900"));
        // The first sensor counts from 1000, so the two requests give 03E8 and 03E9: the sample
        // number goes on from one request to the next.
        QCOMPARE(bytes.mid(36, 2), QByteArray::fromHex(QByteArray::number(1000 + i, 16).rightJustified(4, '0')));
    }
    // The count covers data packets; the acknowledgements are not in it.
    QCOMPARE(sim.SentPacketCount(), 2);
}

void TestCordaxSimulator::timingRunSendsEventsWithTheGatesAsked()
{
    CCordaxSimulator sim;
    // A passage every 100 ms, each gate blocked for 30 ms, the second gate reached 50 ms after the
    // first.
    sim.SetTimingPattern(100, 30, 50);
    QVERIFY(sim.Open());
    HostPort host(sim.PortPath());
    host.Write(Hex("BC9E0C02"));
    QCOMPARE(host.Read(3), Hex("3DB70C"));
    QVERIFY(sim.WaitForTimingEvents(2, 2000));
    // With two gates an event is three bytes of header and four times of four bytes, 19 in all. 30
    // ms is 720000 ticks, or 0x000AFC80.
    const QByteArray events = host.Read(2 * 19);
    // Passage 0: 0, 30, 50, 80 ms; passage 1 100 ms later; 24000 ticks per ms.
    QCOMPARE(events.left(19).toHex(' '), Hex("3DB711 00000000 000AFC80 00124F80 001D4C00").toHex(' '));
    QCOMPARE(events.mid(19, 7).toHex(' '), Hex("3DB711 00249F00").toHex(' '));
    host.Write(Hex("BC9E0200"));
    QVERIFY(host.ReadUntilItEndsWith(Hex("3DB702")).endsWith(Hex("3DB702")));

    host.Write(Hex("BC9E0C01"));
    QCOMPARE(host.Read(3), Hex("3DB70C"));
    // One gate gives two times an event, so 3 + 8 = 11 bytes. The clock starts again from zero
    // with the new run.
    const QByteArray one = host.Read(11);
    QCOMPARE(one.toHex(' '), Hex("3DB711 00000000 000AFC80").toHex(' '));
    host.Write(Hex("BC9E0B00")); // goodbye ends the timing run
    QVERIFY(sim.WaitForFrames(0x0B, 1, 1000));
    // Drops what was sent before the goodbye took effect. The 250 ms of silence after it span two
    // whole periods of 100 ms, in which a run still going would have sent events.
    host.ReadFor(50);
    QVERIFY(host.ReadFor(250).isEmpty());
}

void TestCordaxSimulator::relayOutputsFollowTheRequests()
{
    CCordaxSimulator sim;
    QVERIFY(sim.Open());
    HostPort host(sim.PortPath());
    // The first two requests set a bit each and the third clears one: 0x20, then 0xA0, then 0x80.
    // All three go in one write, so the simulator must also split them.
    host.Write(Hex("BC9E0F20 BC9E0F80 BC9E1020"));
    // A frame is logged on arrival, before the logger acts on it: wait for the act.
    QTRY_COMPARE_WITH_TIMEOUT(sim.RelayHistory(), (QVector<int> {0x20, 0xA0, 0x80}), 1000);
    QCOMPARE(sim.RelayBits(), 0x80);
    QVERIFY(host.ReadFor(100).isEmpty()); // relays are not acknowledged
}

void TestCordaxSimulator::strayBytesBeforeARequestAreSkipped()
{
    CCordaxSimulator sim;
    QVERIFY(sim.Open());
    HostPort host(sim.PortPath());
    // Three false starts come before the request: a lone 00, a BC not followed by 9E, and a full
    // BC9E with 55, which is no request. None of them may be logged as a frame or swallow the real
    // one.
    host.Write(Hex("00 BC 11 BC 9E 55 BC9E0A01"));
    QCOMPARE(host.Read(3), Hex("3DB70A"));
    QCOMPARE(sim.ReceivedFrames().size(), 1);
    // A request split across writes is waited for.
    host.Write(Hex("BC9E"));
    QVERIFY(host.ReadFor(100).isEmpty());
    host.Write(Hex("0400"));
    QCOMPARE(host.Read(3), Hex("3DB704"));
}

void TestCordaxSimulator::faultSwitches()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    sim.SetFastStreaming(true);
    QVERIFY(sim.Open());
    HostPort host(sim.PortPath());

    // Waiting for the frame in the log separates a request that was heard and left unanswered from
    // one that never arrived.
    sim.SetNoAck(0x04);
    host.Write(Hex("BC9E0400"));
    QVERIFY(sim.WaitForFrames(0x04, 1, 1000));
    QVERIFY(host.ReadFor(150).isEmpty());
    sim.SetNoAck(0x04, false);

    // 3D is also the first byte of a reply's header, so the garbage looks like a reply that breaks
    // off.
    sim.SetGarbageBeforeReplies(Hex("3D00"));
    host.Write(Hex("BC9E0A01"));
    QCOMPARE(host.Read(5), Hex("3D00 3DB70A"));
    sim.SetGarbageBeforeReplies(QByteArray());

    sim.SetSilent(true);
    host.Write(Hex("BC9E08"));
    QVERIFY(sim.WaitForFrames(0x08, 1, 1000));
    QVERIFY(host.ReadFor(150).isEmpty());
    sim.SetSilent(false);

    // Packet 2 left out and packet 3 cut short, of a four-sample run.
    sim.DropPacket(2);
    sim.CorruptPacket(3);
    host.Write(Setup1(5, 4, 0, {}, 99, 249, 1));
    host.Read(64);
    host.Write(Hex("BC9E0100"));
    QVERIFY(sim.WaitForSentPackets(3, 2000));
    // The acknowledgement, packet 1 whole, packet 3 cut to 17 bytes and packet 4 whole: 84 bytes.
    // The sent count of 3 includes the cut packet but not the dropped one.
    const int runBytes = 3 + 32 + (3 + 14) + 32;
    QCOMPARE(host.Read(runBytes).size(), runBytes);
    QCOMPARE(sim.SentPacketCount(), 3);
    // Written after the run's bytes: a byte more of the run would come before it.
    QVERIFY(sim.InjectBytes(Hex("3DB7FF")));
    QCOMPARE(host.Read(3), Hex("3DB7FF"));
}

void TestCordaxSimulator::disconnectAfterPacketsClosesTheTerminal()
{
    CCordaxSimulator sim;
    sim.SetSensors(TwoAnalogSensors());
    sim.SetFastStreaming(true);
    sim.DisconnectAfterPackets(2);
    QVERIFY(sim.Open());
    {
        HostPort host(sim.PortPath());
        QVERIFY(!sim.InjectBytes(Hex("00"))); // the host has not spoken yet
        // No set-up request comes first: the run uses the logger's own settings, whose 100 samples
        // are far more than the two packets allowed.
        host.Write(Hex("BC9E0100"));
        // The packets sent before it vanished reach the host.
        const QByteArray bytes = host.Read(3 + 2 * 32);
        QCOMPARE(bytes.size(), 3 + 2 * 32);
        QCOMPARE(bytes.mid(35, 3), Hex("3DB709"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!sim.IsOpen(), 2000);
    // The count outlives the disconnection, so it can still be read with the terminal gone.
    QCOMPARE(sim.SentPacketCount(), 2);
    // It can be plugged in again.
    QVERIFY(sim.Open());
    QVERIFY(sim.IsOpen());
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestCordaxSimulator)
#include "tst_cordax_simulator.moc"
