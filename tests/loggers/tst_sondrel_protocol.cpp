// The wireless protocol object: requests built from the experiment set-up model
// and written to a real pseudo-terminal, with the run bookkeeping they keep, and
// replies that write back into the set-up model.

#include "core/SetupInfo.h"
#include "loggers/PseudoTerminal.h"
#include "loggers/SelectedSensor.h"
#include "loggers/SondrelRecorder.h"
#include "loggers/SondrelTestCatalogue.h"

#include <QTest>

#include <memory>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the frames below
// only separate fields and add no bytes.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// The pointer borrows the array's storage, so the array must outlive the call it is passed to. The
// tests keep each payload in a named local for that reason.
const unsigned char* Bytes(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}

// The protocol object is built on the recorder and opens the pseudo-terminal, so it is declared
// last: members are destroyed in reverse order, and it goes before both of them.
struct Fixture {
    SondrelRecorder recorder;
    CSetupInfo& setup = recorder.setup;
    PseudoTerminal pty;
    std::unique_ptr<CSondrelProtocolHandler> protocol;

    // The port name is the terminal's slave side, so whatever the protocol writes there can be
    // read back from pty byte for byte. It has to be set before OpenPort.
    Fixture()
        : protocol(new CSondrelProtocolHandler(recorder, recorder))
    {
        protocol->SetCatalogue(SondrelTestCatalogue());
        protocol->SetPortName(pty.slavePath());
        protocol->OpenPort(115200);
    }
    ~Fixture() { protocol->ClosePort(); }

    // Temperature on port 1, an unidentified input on port 2, humidity on port 5.
    void ThreeSensors()
    {
        // List positions and port numbers differ on purpose: positions 0, 1 and 2 stand for ports
        // 1, 2 and 5. A request that sent the position in place of the port would show up in the
        // expected bytes.
        setup.SetSelectedSensors({SelectedSensor(72), SelectedSensor(0, false), SelectedSensor(73)});
        CCurrentLoggerStatus status;
        status.m_Channels = {{1, 72}, {2, 0}, {5, 73}};
        setup.SetLoggerStatusReport(status);
    }
};

} // namespace

// Each test builds its own Fixture, so no set-up, run plan or ring content passes from one to the
// next, and they can run alone or in another order.
class TestSondrelProtocol : public QObject
{
    Q_OBJECT

private slots:
    void runRequestFromTheSetUpGoesOutOnThePort();
    void snapshotRangeAndSensorIdFromTheSetUp();
    void ledRequestFromTheSetUpsFeedback();
    void timingRequestPreparesATimingRun();
    void helloReplySetsTheLowRateFlagOfTheSetUp();
    void statusReplyWritesTheSensorsGainsIntoTheSetUp();
    void downloadReplyWritesTheRecordedSampleCount();
    void stopEmptiesTheRingAndRestartsTheMachine();
    void firmwareTransferCountsBlocksAndCrc();
    void resetKeepsTheModelFlag();
    void requestsOnAClosedPortSendNothing();
};

void TestSondrelProtocol::runRequestFromTheSetUpGoesOutOnThePort()
{
    Fixture f;
    QVERIFY(f.pty.isValid());
    f.ThreeSensors();
    f.setup.SetRateCode(12);
    f.setup.SetNumberOfSamples(1000);
    f.setup.SetTrigger(1, 0, f.setup.TriggerValue(), 0x200);
    // In the expected frame 0x14 counts the 20 bytes after it, 0003E8 is the 1000 samples, and
    // 0014 is the 20 samples per packet. The closing 02 0100 0500 names two sensors, on ports 1
    // and 5; the unidentified one on port 2 is left out.
    f.protocol->RunReq();
    // Temperature has the reverse-trigger flag: above goes out as below (2).
    QCOMPARE(f.pty.read(23).toHex(' '), Hex("BC9E14 01 000003E8 00 0003E8 02 01 0200 0014 02 0100 0500").toHex(' '));
    const SondrelRunPlan plan = f.protocol->RequestedRunPlan();
    QCOMPARE(plan.samplesPerPacket, 20);
    // 1000 samples at 20 to a packet make 50 packets.
    QCOMPARE(plan.expectedPackets, 50);
    QCOMPARE(plan.numberOfSamples, 1000);
    QVERIFY(plan.timed);
    QVERIFY(plan.newRun);
    QCOMPARE(plan.activeChannelCount, 2);
    QCOMPARE(int(plan.activeListIndex[0]), 0);
    // The plan keeps positions in the selected list, not ports: the second active sensor is
    // position 2, although the frame names it as port 5.
    QCOMPARE(int(plan.activeListIndex[1]), 2);
    QVERIFY(!plan.offlineRun);
    // The receive side cuts packets by the run under way until the logger
    // acknowledges the request.
    QCOMPARE(f.protocol->CurrentRunPlan().activeChannelCount, 0);
    QVERIFY(f.protocol->TakeRequestedRunPlan());
    const SondrelRunPlan taken = f.protocol->CurrentRunPlan();
    QCOMPARE(taken.samplesPerPacket, 20);
    QCOMPARE(taken.expectedPackets, 50);
    QCOMPARE(taken.activeChannelCount, 2);
    QCOMPARE(int(taken.activeListIndex[1]), 2);
    // An acknowledgement with no request since the last one takes nothing.
    QVERIFY(!f.protocol->TakeRequestedRunPlan());

    f.protocol->SetConnectedViaBluetooth(true);
    f.setup.SetRateCode(14);
    f.setup.SetTriggerType(0);
    f.protocol->RunReq(false);
    // All 23 bytes are read so that none are left for a later read, then mid(4, 5) skips the three
    // leading bytes and the command. What remains is the value that follows the rate code, now
    // 0xC350 = 50000, and the byte that goes from 00 to 01 for an offline run.
    QCOMPARE(f.pty.read(23).mid(4, 5).toHex(' '), Hex("0000C350 01").toHex(' '));
    QVERIFY(f.protocol->RequestedRunPlan().offlineRun);
    QVERIFY(!f.protocol->RequestedRunPlan().newRun);
    // The new request is offline, but the current plan is still the one taken earlier, and stays
    // so until the next take.
    QVERIFY(!f.protocol->CurrentRunPlan().offlineRun);
    QVERIFY(f.protocol->TakeRequestedRunPlan());
    QVERIFY(f.protocol->CurrentRunPlan().offlineRun);
}

void TestSondrelProtocol::snapshotRangeAndSensorIdFromTheSetUp()
{
    Fixture f;
    f.ThreeSensors();
    // Unlike a run request, the snapshot includes the unidentified sensor: three ports are listed,
    // 2 among them, and the samples per packet drop to 0001.
    f.protocol->SnapShotReq();
    QCOMPARE(
        f.pty.read(25).toHex(' '), Hex("BC9E16 07 00000000 00 000000 00 00 0000 0001 03 0100 0200 0500").toHex(' '));
    // Position 2 goes out as port 5, followed by range 1.
    f.setup.SetRangeRequest(2, 1);
    f.protocol->SetSensorRangeReq();
    QCOMPARE(f.pty.read(6).toHex(' '), Hex("BC9E03 06 05 01").toHex(' '));
    // The 25 is converted on its way out: the frame carries 00CD, which is 205.
    f.setup.SetWriteIdRequest(2, 25);
    f.protocol->WriteSensorIdReq();
    QCOMPARE(f.pty.read(8).toHex(' '), Hex("BC9E05 42 01 02 00CD").toHex(' '));
    f.protocol->SetCalibrationReq();
    QCOMPARE(f.pty.read(5).toHex(' '), Hex("BC9E02 40 00").toHex(' '));
}

void TestSondrelProtocol::ledRequestFromTheSetUpsFeedback()
{
    Fixture f;
    // The mask 4 is followed by three sequences of eight bytes in argument order. A default
    // CLedSequence goes out as eight zeros, so the later sequence keeps its place.
    f.setup.SetLedRequest(
        4, CLedSequence(1, 1, 1, 1, 2, 2, 2, 2), CLedSequence(), CLedSequence(9, 8, 7, 6, 5, 4, 3, 2));
    f.protocol->SetLedsReq();
    QCOMPARE(
        f.pty.read(29).toHex(' '), Hex("BC9E1A 50 04 0101010102020202 0000000000000000 0908070605040302").toHex(' '));
}

void TestSondrelProtocol::timingRequestPreparesATimingRun()
{
    Fixture f;
    CCurrentLoggerStatus status;
    status.m_Channels = {{1, 72}, {3, 111}, {4, 111}};
    f.setup.SetLoggerStatusReport(status);
    // Positions 0 and 1 go out as ports 3 and 4, so they count the two channels with sensor 111
    // and pass over the one on port 1.
    f.setup.SetTiming(0, 1, f.setup.TimingWidth(), f.setup.TimingDistance());
    f.protocol->TimingByTriggerAfterReq();
    QCOMPARE(f.pty.read(17).toHex(' '), Hex("BC9E0E 0C 00000000 02 03000800 04000800").toHex(' '));
    const SondrelRunPlan plan = f.protocol->RequestedRunPlan();
    QVERIFY(plan.timing);
    QCOMPARE(plan.activeChannelCount, 2);
    QVERIFY(f.protocol->TakeRequestedRunPlan());
    QCOMPARE(f.protocol->CurrentRunPlan().activeChannelCount, 2);
}

void TestSondrelProtocol::helloReplySetsTheLowRateFlagOfTheSetUp()
{
    Fixture f;
    // The two full payloads differ in one byte, 02 against 03, and that alone turns the low-rate
    // flag on or off.
    const QByteArray lowRate = Hex("00 010001000200 00000007 0000 0000");
    SondrelHelloReply hello;
    QVERIFY(f.protocol->HelloRes(Bytes(lowRate), lowRate.size(), hello));
    QVERIFY(f.protocol->LowRateModel());
    QVERIFY(f.setup.LowRateModel());
    const QByteArray other = Hex("00 010001000300 00000007 0000 0000");
    QVERIFY(f.protocol->HelloRes(Bytes(other), other.size(), hello));
    QVERIFY(!f.protocol->LowRateModel());
    QVERIFY(!f.setup.LowRateModel());
    // A refused reply changes nothing.
    QVERIFY(!f.protocol->HelloRes(Bytes(lowRate), 10, hello));
    QVERIFY(!f.setup.LowRateModel());
}

void TestSondrelProtocol::statusReplyWritesTheSensorsGainsIntoTheSetUp()
{
    Fixture f;
    // Two six-byte sensor blocks end the payload, each closing with a gain and an offset byte. The
    // offset is sign and magnitude: 85 is -5 and FF is -127, not -1. Both gains fit (byte - 28) /
    // 100: 0x99 = 153 gives 1.25 and 0xFF = 255 gives 2.27.
    const QByteArray payload = Hex("00 00 00000A 000000C8 40 00000000 02 01 0002 00 99 85 02 0C01 00 FF FF");
    SondrelStatusReply status;
    QVERIFY(f.protocol->StatusRes(Bytes(payload), payload.size(), status));
    QCOMPARE(f.setup.GetSensorCalibration(0).factor, 1.25f);
    QCOMPARE(f.setup.GetSensorCalibration(0).offset, -5.0f);
    QCOMPARE(f.setup.GetSensorCalibration(1).factor, 2.27f);
    QCOMPARE(f.setup.GetSensorCalibration(1).offset, -127.0f);
    // Two sensor blocks give three entries, so the entry count must not be taken for the number of
    // sensors.
    QCOMPARE(status.entries.size(), 3);
    QCOMPARE(f.protocol->Battery(), 0x40);
}

void TestSondrelProtocol::downloadReplyWritesTheRecordedSampleCount()
{
    Fixture f;
    // The payload holds two counts that must not be swapped: 0xFA = 250 stays in the reply record,
    // while 0xF0 = 240 is written to the set-up.
    const QByteArray payload = Hex("00000009 000000FA 00 00000A 000000F0 02 0002 64 00 0003 64 00");
    SondrelDownloadReply download;
    QVERIFY(f.protocol->DownloadDataRes(Bytes(payload), payload.size(), download));
    QCOMPARE(int(f.setup.DownloadSampleCount()), 240);
    QCOMPARE(download.downloadSampleCount, 250);
    QCOMPARE(download.expectedPackets, 3);
    QCOMPARE(download.entries.size(), 2);
    QCOMPARE(download.entries[1].slot, 73);
}

void TestSondrelProtocol::stopEmptiesTheRingAndRestartsTheMachine()
{
    Fixture f;
    // The length byte 0x16 announces 22 bytes but only four follow, which leaves the machine
    // waiting inside a status reply.
    const QByteArray pending = Hex("3DB71604 00 01 00");
    f.protocol->WriteCycliceBuffer(pending.size(), Bytes(pending));
    f.protocol->ProcessReceivedBytes();
    QCOMPARE(int(f.protocol->ReceiveState()), int(SONDREL_STATE_RESPOND_TO_STATUS));
    f.protocol->StopReq();
    QCOMPARE(f.pty.read(4).toHex(' '), Hex("BC9E0102").toHex(' '));
    QCOMPARE(f.protocol->numAvailableBytes(), 0);
    QCOMPARE(int(f.protocol->ReceiveState()), int(SONDREL_STATE_SYNC_1));
    // If the stop had left the machine in the status reply, these bytes would be taken as the rest
    // of its payload and no StopAck would be recorded.
    const QByteArray ack = Hex("3DB70102");
    f.protocol->SetReplyHandler(&f.recorder);
    f.protocol->WriteCycliceBuffer(ack.size(), Bytes(ack));
    f.protocol->ProcessReceivedBytes();
    QCOMPARE(f.recorder.Events(), QStringList {"StopAck"});
}

void TestSondrelProtocol::firmwareTransferCountsBlocksAndCrc()
{
    // An image of 2049 bytes goes in three blocks; the check value of the
    // blocks sent starts from 0 with each transfer.
    Fixture f;
    f.protocol->EnterBootloaderInfoModeReq(2049);
    QCOMPARE(f.pty.read(10).toHex(' '), Hex("BC9E07 F2 0000 00000801").toHex(' '));
    QCOMPARE(FirmwareBlockCount(2049), 3);
    char digits[] = "123456789";
    // The length byte of a data packet stays 00; the size travels in the two-byte 0009 after the
    // block number.
    f.protocol->SendBootloaderDataPacketReq(0, digits, 9);
    QCOMPARE(f.pty.read(17).toHex(' '), Hex("BC9E00 F3 0000 0009 313233343536373839").toHex(' '));
    // The digits 1 to 9 are the customary CRC test input, and FEE8 is the known result for
    // polynomial 0x8005 started from 0 without bit reflection. The caller computes the value and
    // passes it in.
    f.protocol->LeaveBootloaderModeReq(CalcBootloaderCRC(0, digits, 9));
    QCOMPARE(f.pty.read(6).toHex(' '), Hex("BC9E03 F4 FEE8").toHex(' '));
}

void TestSondrelProtocol::resetKeepsTheModelFlag()
{
    Fixture f;
    const QByteArray lowRate = Hex("00 010001000200 00000005 0000 0000");
    SondrelHelloReply hello;
    QVERIFY(f.protocol->HelloRes(Bytes(lowRate), lowRate.size(), hello));
    QCOMPARE(f.protocol->LastHello().serialNumber, 5);
    // The reset clears the last hello, so serial number 5 becomes 0, but the low-rate flag that
    // the same hello set must survive.
    f.protocol->ResetLoggerInfo();
    QVERIFY(f.protocol->LowRateModel());
    QCOMPARE(f.protocol->LastHello().serialNumber, 0);
}

void TestSondrelProtocol::requestsOnAClosedPortSendNothing()
{
    Fixture f;
    // The fixture's destructor closes the port again, so ClosePort has to accept a port that is
    // already closed.
    f.protocol->ClosePort();
    f.protocol->HelloReq();
    f.protocol->StatusReq();
    f.protocol->RunReq();
    f.protocol->KeepAliveReq();
    // Asking for a single byte is enough: one byte from any of the four requests fails the test.
    QVERIFY(f.pty.read(1, 100).isEmpty());
}

QTEST_GUILESS_MAIN(TestSondrelProtocol)
#include "tst_sondrel_protocol.moc"
