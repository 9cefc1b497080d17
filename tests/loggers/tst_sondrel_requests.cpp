// Every request the program sends to a wireless/USB logger, byte for byte, for
// a few set-ups: sensor pairs, combined measurements, triggers and rates.

#include "TestMetaType.h"
#include "loggers/SondrelTestCatalogue.h"
#include "loggerapi/ILogger.h"
#include "loggers/sondrel/SondrelFrames.h"

#include <QTest>

// The rows of runRequestForEachSetUp carry a whole SondrelRequestSetup, and addColumn accepts only
// types known to Qt's meta-type system.
VELMO_TEST_METATYPE(SondrelRequestSetup)

namespace {

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// A set-up whose selected sensors are the logger's channels, each active and
// identified, in list order.
SondrelRequestSetup Setup(int rateCode, int samples, QVector<SondrelLoggerChannel> channels)
{
    // A channel is written as {port, slot}. sensorListIndex holds positions in the selected list,
    // so here it simply counts 0, 1, 2; a test that wants gaps replaces it afterwards. An empty
    // channel list gives a set-up with no active sensor.
    SondrelRequestSetup s;
    s.rateCode = rateCode;
    s.numberOfSamples = samples;
    s.channels = channels;
    for (int i = 0; i < channels.size(); ++i) {
        s.selectedSlots.append(channels[i].slot);
        s.sensorListIndex.append(static_cast<unsigned char>(i));
    }
    s.activeSensorsCount = channels.size();
    return s;
}

// The set-up is taken by value, so the caller's copy stays as it was. The sensor is a position in
// the selected list, not a port, and the level is already in raw units.
SondrelRequestSetup WithTrigger(SondrelRequestSetup s, int type, int sensor, int rawLevel)
{
    s.triggerType = type;
    s.triggerSensor = sensor;
    s.rawTriggerLevel = rawLevel;
    return s;
}

} // namespace

// The builders return complete frames, which are compared with literals: BC 9E, a length byte that
// in most frames counts the bytes after it, the command byte, then the fields with the high byte
// first. Both sides go through toHex(' ') so that a failure prints readable bytes.
class TestSondrelRequests : public QObject
{
    Q_OBJECT

private slots:
    void helloCarriesTheLocalDateAndTime();
    void runRequestForEachSetUp_data();
    void runRequestForEachSetUp();
    void runRequestKeepsTheRunsBookkeeping();
    void snapshotAsksForEveryChannelOfTheLogger();
    void timingRunListsThePhotogatesItNeeds_data();
    void timingRunListsThePhotogatesItNeeds();
    void setRangeWritesTheChannelsPortAndRange_data();
    void setRangeWritesTheChannelsPortAndRange();
    void writeSensorIdSendsTheSlotAsItsSensorId();
    void ledRequestCopiesTheThreeSequences();
    void calibrationRequestCarriesEachEntryInFourBytes();
    void firmwareRequestsCarryBlockCountAndCrc();
    void bootloaderCrcIsCrc16Umts();
    void firmwareBlocksRoundUp_data();
    void firmwareBlocksRoundUp();
    void fixedRequests_data();
    void fixedRequests();
    void eachCommandIsAcknowledgedByItsOwnReply_data();
    void eachCommandIsAcknowledgedByItsOwnReply();

private:
    const CSondrelCatalogue m_catalogue = SondrelTestCatalogue();
};

void TestSondrelRequests::helloCarriesTheLocalDateAndTime()
{
    // Day 29 = 1D and month 02 come first, then the low byte of the year (2028 = 0x07EC, so EC),
    // then hour 0D, minute 05 and second 09. A QDateTime built this way is in local time.
    const QDateTime when(QDate(2028, 2, 29), QTime(13, 5, 9));
    QCOMPARE(BuildHelloRequest(when).toHex(' '), Hex("BC 9E 08 08 1D 02 EC 0D 05 09 00").toHex(' '));
}

void TestSondrelRequests::runRequestForEachSetUp_data()
{
    QTest::addColumn<SondrelRequestSetup>("setup");
    QTest::addColumn<bool>("bluetooth");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("samplesPerPacket");
    QTest::addColumn<int>("expectedPackets");

    // After the command 01 come the rate (4 bytes), the offline flag (1), the samples (3), trigger
    // direction and channel (1 each), the level (2), samples per packet (2) and the pair count
    // (1). With the command that makes 16 bytes, hence length 0x10; each pair adds two.
    QTest::newRow("no identified sensor: 19 bytes, no pair")
        << Setup(6, 100, {}) << false << Hex("BC9E10 01 00000001 00 000064 00 00 0000 0001 00") << 1 << 100;
    QTest::newRow("1000 per second, two sensors: 20 instants a packet")
        << Setup(12, 1000, {{1, 72}, {2, 73}}) << false
        << Hex("BC9E14 01 000003E8 00 0003E8 00 00 0000 0014 02 0100 0200") << 20 << 50;
    // 1010 / 20 = 50.5, so a partly filled packet counts as a whole one. The sample count itself
    // goes out exact, as 0003F2.
    QTest::newRow("1010 samples need one more packet")
        << Setup(12, 1010, {{1, 72}, {2, 73}}) << false
        << Hex("BC9E14 01 000003E8 00 0003F2 00 00 0000 0014 02 0100 0200") << 20 << 51;

    // The sample field has three bytes and reads FFFFFF, but the expected packets still come from
    // the full number.
    QTest::newRow("the largest number of samples")
        << Setup(6, 2147483647, {{1, 73}}) << false << Hex("BC9E12 01 00000001 00 FFFFFF 00 00 0000 0001 01 0100") << 1
        << 2147483647;

    SondrelRequestSetup lowRate = Setup(0, 10, {{1, 73}});
    lowRate.lowRateModel = true;
    // Rate code 0 normally goes out as zero; with lowRateModel set it becomes 0x0A, 10 per second.
    QTest::newRow("manual sampling on the low-rate model runs at 10 per second")
        << lowRate << false << Hex("BC9E12 01 0000000A 00 00000A 00 00 0000 0001 01 0100") << 1 << 10;
    QTest::newRow("manual sampling on another logger sends rate 0")
        << Setup(0, 10, {{1, 73}}) << false << Hex("BC9E12 01 00000000 00 00000A 00 00 0000 0001 01 0100") << 1 << 10;

    // Slot 72 is a reverse-trigger sensor, so type 2 is sent as direction 01 and, in the next row,
    // type 1 as 02. The level 0123 is not altered.
    QTest::newRow("below a level on a reverse-trigger sensor goes out as above")
        << WithTrigger(Setup(7, 50, {{3, 72}}), 2, 0, 0x0123) << false
        << Hex("BC9E12 01 0000000A 00 000032 01 03 0123 0001 01 0300") << 1 << 50;
    QTest::newRow("above a level on a reverse-trigger sensor goes out as below")
        << WithTrigger(Setup(7, 50, {{3, 72}}), 1, 0, 0x0123) << false
        << Hex("BC9E12 01 0000000A 00 000032 02 03 0123 0001 01 0300") << 1 << 50;
    // Slot 73 is not reversed, so type 1 stays 01. Sensor position 1 is translated to its port,
    // 02, and 700 is 0x02BC.
    QTest::newRow("above a level on the second sensor")
        << WithTrigger(Setup(7, 50, {{1, 72}, {2, 73}}), 1, 1, 700) << false
        << Hex("BC9E14 01 0000000A 00 000032 01 02 02BC 0001 02 0100 0200") << 1 << 50;
    // The 2000 is left out of the frame: for type 5 the direction and level fields stay zero and
    // port 3 alone is filled in.
    QTest::newRow("a start delay names the channel but no direction or level")
        << WithTrigger(Setup(7, 50, {{3, 73}}), 5, 0, 2000) << false
        << Hex("BC9E12 01 0000000A 00 000032 00 03 0000 0001 01 0300") << 1 << 50;

    // Channels on one port merge into one pair. In its mode byte measurement m sets bit 4 + m over
    // a low nibble of 4: measurements 0 and 2 give 0x10 + 0x40 + 4 = 0x54, and 0 and 1 give 0x34.
    QTest::newRow("measurements 0 and 2 of one combined sensor on port 3 travel as 03 54")
        << Setup(10, 100, {{3, 163}, {3, 165}}) << false << Hex("BC9E12 01 00000064 00 000064 00 00 0000 0002 01 0354")
        << 2 << 50;
    // 0x63 is port 3 in the low five bits with 3 in bits 5 to 7.
    QTest::newRow("trigger on a combined measurement names it in bits 5 to 7")
        << WithTrigger(Setup(7, 20, {{3, 163}, {3, 164}}), 1, 1, 500) << false
        << Hex("BC9E12 01 0000000A 00 000014 01 63 01F4 0001 01 0334") << 1 << 20;
    // The channel byte falls back to 00, yet the direction and the level 01F4 are still sent.
    QTest::newRow("trigger on a combined sensor whose id is not among its measurements")
        << WithTrigger(Setup(7, 20, {{2, 161}}), 1, 0, 500) << false
        << Hex("BC9E12 01 0000000A 00 000014 01 00 01F4 0001 01 0214") << 1 << 20;
    // Three channels make two pairs, so the pair count can be lower than the number of active
    // channels.
    QTest::newRow("a combined sensor then a single one")
        << Setup(7, 10, {{3, 161}, {3, 162}, {4, 73}}) << false
        << Hex("BC9E14 01 0000000A 00 00000A 00 00 0000 0001 02 0334 0400") << 1 << 10;

    // Slot 22 takes mode byte 02; the other three take 00.
    QTest::newRow("count, adapter, period and analogue channels take their mode bytes")
        << Setup(6, 10, {{1, 22}, {2, 80}, {3, 36}, {4, 5}}) << false
        << Hex("BC9E18 01 00000001 00 00000A 00 00 0000 0001 04 0102 0200 0300 0400") << 1 << 10;

    // The offline flag is 01 here and 00 for the same set-up over USB. 10000 samples at 4000 a
    // packet need three packets either way.
    QTest::newRow("the full rate over Bluetooth is recorded by the logger")
        << Setup(14, 10000, {{1, 73}}) << true << Hex("BC9E12 01 000186A0 01 002710 00 00 0000 0FA0 01 0100") << 4000
        << 3;
    QTest::newRow("the full rate over USB streams")
        << Setup(14, 10000, {{1, 73}}) << false << Hex("BC9E12 01 000186A0 00 002710 00 00 0000 0FA0 01 0100") << 4000
        << 3;
    QTest::newRow("10000 samples a second over Bluetooth still stream")
        << Setup(13, 100, {{1, 73}}) << true << Hex("BC9E12 01 00002710 00 000064 00 00 0000 0190 01 0100") << 400 << 1;
    // The load is rate times channels: 2 * 10000 = 20000 a second is recorded, while one channel
    // at the same rate in the row above still streams. The second channel also halves the samples
    // per packet from 400 to 200.
    QTest::newRow("20000 samples a second over Bluetooth are recorded")
        << Setup(13, 100, {{1, 73}, {2, 72}}) << true
        << Hex("BC9E14 01 00002710 01 000064 00 00 0000 00C8 02 0100 0200") << 200 << 1;
}

void TestSondrelRequests::runRequestForEachSetUp()
{
    QFETCH(SondrelRequestSetup, setup);
    QFETCH(bool, bluetooth);
    QFETCH(QByteArray, frame);
    QFETCH(int, samplesPerPacket);
    QFETCH(int, expectedPackets);
    const SondrelRunRequest run = BuildRunRequest(setup, m_catalogue, bluetooth);
    QCOMPARE(run.frame.toHex(' '), frame.toHex(' '));
    QCOMPARE(run.samplesPerPacket, samplesPerPacket);
    QCOMPARE(run.expectedPackets, expectedPackets);
    // Offset 8 is the offline flag: two marker bytes, length, command and four rate bytes precede
    // it. The returned flag has to agree with what the logger is told.
    QCOMPARE(run.offlineRun, frame.at(8) == 1);
}

void TestSondrelRequests::runRequestKeepsTheRunsBookkeeping()
{
    // Positions 0 and 2 are identified and active; 1 is not.
    SondrelRequestSetup setup = Setup(7, 25, {{1, 72}, {2, 0}, {5, 73}});
    // Setup marked the three positions as active, so both fields are replaced together to leave
    // out position 1.
    setup.sensorListIndex = {0, 2};
    setup.activeSensorsCount = 2;
    const SondrelRunRequest run = BuildRunRequest(setup, m_catalogue, false);
    QCOMPARE(run.activeChannelCount, 2);
    QCOMPARE(int(run.activeListIndex[0]), 0);
    // The list keeps the original position 2, not the running number 1, so a sample column can be
    // traced back to its sensor. The frame for it names port 5.
    QCOMPARE(int(run.activeListIndex[1]), 2);
    QCOMPARE(run.frame.right(5).toHex(' '), Hex("02 0100 0500").toHex(' '));

    // Positions beyond the lists read as the empty slot on port 0.
    setup.sensorListIndex = {7};
    QCOMPARE(BuildRunRequest(setup, m_catalogue, false).frame.right(3).toHex(' '), Hex("01 0000").toHex(' '));
}

void TestSondrelRequests::snapshotAsksForEveryChannelOfTheLogger()
{
    SondrelRequestSetup setup;
    // Only the channels are filled in, not the selected sensors, so the pairs must come from the
    // logger's own list. The three measurements on port 3 merge into 0x10 + 0x20 + 0x40 + 4 =
    // 0x74.
    setup.channels = {{1, 72}, {3, 163}, {3, 164}, {3, 165}, {4, 80}};
    QCOMPARE(BuildSnapshotRequest(setup, m_catalogue).toHex(' '),
        Hex("BC9E16 07 00000000 00 000000 00 00 0000 0001 03 0100 0374 0400").toHex(' '));
    // With no channels the frame is still complete: length 0x10 and a pair count of zero.
    QCOMPARE(BuildSnapshotRequest(SondrelRequestSetup(), m_catalogue).toHex(' '),
        Hex("BC9E10 07 00000000 00 000000 00 00 0000 0001 00").toHex(' '));
}

void TestSondrelRequests::timingRunListsThePhotogatesItNeeds_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("measurement");
    QTest::addColumn<bool>("withGates");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("gates");
    // Each gate takes four bytes led by its port, so one gate gives a length of 1 + 4 + 1 + 4 =
    // 0x0A and two give 0x0E.
    QTest::newRow("at one gate: only the first of three")
        << 0 << 0 << true << Hex("BC9E0A 0C 00000000 01 02000800") << 1;
    QTest::newRow("between gates: the first two")
        << 1 << 0 << true << Hex("BC9E0E 0C 00000000 02 02000800 03000800") << 2;
    // For method 2 the measurement decides: 1 asks for two gates, 0 for one.
    QTest::newRow("pendulum velocity needs two")
        << 2 << 1 << true << Hex("BC9E0E 0C 00000000 02 02000800 03000800") << 2;
    QTest::newRow("pendulum period needs one") << 2 << 0 << true << Hex("BC9E0A 0C 00000000 01 02000800") << 1;
    // The count byte in the frame is the number the method needs, 2, while gateCount is the number
    // actually listed, 0. The two differ when the logger has too few gates.
    QTest::newRow("no photogate on the logger") << 1 << 0 << false << Hex("BC9E06 0C 00000000 02") << 0;
}

void TestSondrelRequests::timingRunListsThePhotogatesItNeeds()
{
    QFETCH(int, method);
    QFETCH(int, measurement);
    QFETCH(bool, withGates);
    QFETCH(QByteArray, frame);
    QFETCH(int, gates);
    SondrelRequestSetup setup;
    setup.timingMethod = method;
    setup.timingMeasurement = measurement;
    // Photogates are the sensors with id 76 (slot 111) or 74 (slot 80).
    setup.channels = withGates ? QVector<SondrelLoggerChannel> {{1, 72}, {2, 111}, {3, 80}, {5, 111}}
                               : QVector<SondrelLoggerChannel> {{1, 72}};
    const SondrelTimingRequest timing = BuildTimingByTriggerRequest(setup, m_catalogue);
    QCOMPARE(timing.frame.toHex(' '), frame.toHex(' '));
    QCOMPARE(timing.gateCount, gates);
}

void TestSondrelRequests::setRangeWritesTheChannelsPortAndRange_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("range");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("single sensor: the range unchanged") << 0 << 6 << Hex("BC9E03 06 01 06");
    // 6 is binary 110 and its low two bits are 10, so 02 is sent.
    QTest::newRow("combined sensor: two bits of it") << 1 << 6 << Hex("BC9E03 06 03 02");
    // Channel 5 is past the two in the list, so the port reads as 0 and the range is sent as it
    // is.
    QTest::newRow("a channel the status does not have") << 5 << 6 << Hex("BC9E03 06 00 06");
}

void TestSondrelRequests::setRangeWritesTheChannelsPortAndRange()
{
    QFETCH(int, channel);
    QFETCH(int, range);
    QFETCH(QByteArray, frame);
    SondrelRequestSetup setup;
    setup.channels = {{1, 72}, {3, 161}};
    setup.rangeChannel = static_cast<unsigned char>(channel);
    setup.rangeValue = static_cast<unsigned char>(range);
    QCOMPARE(BuildSetSensorRangeRequest(setup, m_catalogue).toHex(' '), frame.toHex(' '));
}

void TestSondrelRequests::writeSensorIdSendsTheSlotAsItsSensorId()
{
    SondrelRequestSetup setup;
    setup.writeIdPort = 2;
    // The sensor id is 180 + slot in two bytes: 180 + 22 = 202 = 0x00CA, and for slot 69 below 249
    // = 0x00F9.
    setup.writeIdSensor = 22;
    QCOMPARE(BuildWriteSensorIdRequest(setup).toHex(' '), Hex("BC9E05 42 01 02 00CA").toHex(' '));
    setup.writeIdSensor = 69;
    QCOMPARE(BuildWriteSensorIdRequest(setup).toHex(' '), Hex("BC9E05 42 01 02 00F9").toHex(' '));
}

void TestSondrelRequests::ledRequestCopiesTheThreeSequences()
{
    SondrelRequestSetup setup;
    setup.ledSensor = 3;
    // The values are distinct across the three sequences, so a swapped sequence or field shows up
    // in the frame. The length is command, sensor and 3 * 8 bytes: 26 = 0x1A.
    setup.leds[0] = CLedSequence(1, 2, 3, 4, 5, 6, 7, 8);
    setup.leds[1] = CLedSequence(9, 10, 11, 12, 13, 14, 15, 16);
    setup.leds[2] = CLedSequence(0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18);
    QCOMPARE(BuildSetLedsRequest(setup).toHex(' '),
        Hex("BC9E1A 50 03 0102030405060708 090A0B0C0D0E0F10 1112131415161718").toHex(' '));
}

void TestSondrelRequests::calibrationRequestCarriesEachEntryInFourBytes()
{
    SondrelRequestSetup setup;
    QCOMPARE(BuildSetCalibrationRequest(setup).toHex(' '), Hex("BC9E02 40 00").toHex(' '));
    // The values show how each field shrinks to one byte: 0x105 keeps its low byte 05, 300.7 is
    // cut to 300 = 0x12C and keeps 2C, and -2.5 is cut towards zero to -2, which is FE.
    setup.calibrations = {{0x105, 2, 300.7f, -2.5f}};
    QCOMPARE(BuildSetCalibrationRequest(setup).toHex(' '), Hex("BC9E06 40 01 05 02 2C FE").toHex(' '));
}

void TestSondrelRequests::firmwareRequestsCarryBlockCountAndCrc()
{
    // 2049 is 0x0801, sent in four bytes after a two-byte zero.
    QCOMPARE(BuildEnterBootloaderInfoModeRequest(2049).toHex(' '), Hex("BC9E07 F2 0000 00000801").toHex(' '));
    // The casts are needed where char is signed: 0xAA does not fit such a char, and a braced list
    // rejects the narrowing.
    const char data[] = {char(0xAA), char(0xBB), char(0xCC)};
    // The frame's length byte stays 00 for data packets; the block number and a two-byte size,
    // 0003, come before the data instead.
    QCOMPARE(BuildBootloaderDataPacketRequest(1, data, 3).toHex(' '), Hex("BC9E00 F3 0001 0003 AABBCC").toHex(' '));
    // Null data turns the size into 0000 whatever length was passed, and no data bytes follow.
    QCOMPARE(BuildBootloaderDataPacketRequest(2, nullptr, 3).toHex(' '), Hex("BC9E00 F3 0002 0000").toHex(' '));
    QCOMPARE(BuildLeaveBootloaderModeRequest(0xFEE8).toHex(' '), Hex("BC9E03 F4 FEE8").toHex(' '));
}

void TestSondrelRequests::bootloaderCrcIsCrc16Umts()
{
    // 0xFEE8 is the published check value of CRC-16/UMTS for the digits 1 to 9, with a starting
    // value of 0.
    QCOMPARE(CalcBootloaderCRC(0, "123456789", 9), quint16(0xFEE8));
    // Advancing piece by piece gives the same value as over the whole image.
    QCOMPARE(CalcBootloaderCRC(CalcBootloaderCRC(0, "1234", 4), "56789", 5), quint16(0xFEE8));
    // Null data leaves the running value untouched, even with a length of 5.
    QCOMPARE(CalcBootloaderCRC(0x1234, nullptr, 5), quint16(0x1234));
}

void TestSondrelRequests::firmwareBlocksRoundUp_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("blocks");
    // The casts matter because QTest requires the type of a value to match its column exactly.
    // Blocks are 1024 bytes: 2049 = 2 * 1024 + 1, so the one byte left over needs a third block.
    QTest::newRow("empty") << qint64(0) << 0;
    QTest::newRow("one byte") << qint64(1) << 1;
    QTest::newRow("exactly one block") << qint64(1024) << 1;
    QTest::newRow("2049 bytes") << qint64(2049) << 3;
    QTest::newRow("3000 bytes") << qint64(3000) << 3;
}

void TestSondrelRequests::firmwareBlocksRoundUp()
{
    QFETCH(qint64, size);
    QFETCH(int, blocks);
    QCOMPARE(FirmwareBlockCount(size), blocks);
}

void TestSondrelRequests::fixedRequests_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("goodbye") << FixedRequest(SondrelGoodByeString) << Hex("BC9E010B");
    QTest::newRow("stop") << FixedRequest(SondrelStopString) << Hex("BC9E0102");
    QTest::newRow("status") << FixedRequest(SondrelStatusString) << Hex("BC9E0104");
    QTest::newRow("download") << FixedRequest(SondrelDownloadDataString) << Hex("BC9E0112");
    QTest::newRow("keep-alive") << FixedRequest(SondrelKeepAliveString) << Hex("BC9E0115");
    QTest::newRow("shutdown") << FixedRequest(SondrelShutdownString) << Hex("BC9E0114");
    QTest::newRow("enter boot loader") << FixedRequest(SondrelEnterBootloaderModeString) << Hex("BC9E01F0");
    QTest::newRow("open bridge") << FixedRequest(SondrelOpenUartBridgeString) << Hex("BC9E0122");
    QTest::newRow("close bridge") << FixedRequest(SondrelCloseUartBridgeString) << Hex("BC9E0123");
    QTest::newRow("send to bridge") << FixedRequest(SondrelSendUartBridgeDataString) << Hex("BC9E0124");
    QTest::newRow("read bridge") << FixedRequest(SondrelReadUartBridgeDataString) << Hex("BC9E0125");
    QTest::newRow("log") << FixedRequest(SondrelSendLogString) << Hex("BC9E0127");
    QTest::newRow("digital output") << BuildOpenDigitalOutRequest() << Hex("BC9E03050000");
    QTest::newRow("rename") << BuildRenameRequest() << Hex("BC9E0211");
}

void TestSondrelRequests::fixedRequests()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

void TestSondrelRequests::eachCommandIsAcknowledgedByItsOwnReply_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("reply");
    QTest::newRow("status") << int(CMD_STATUS) << 0x04;
    // A run and a manual sample share the reply 01. The replies listed here repeat the command
    // byte of the frame that was sent, such as 04 for status in BC9E0104.
    QTest::newRow("run") << int(CMD_RUN) << 0x01;
    QTest::newRow("manual sample") << int(CMD_MANUAL_SAMPLE) << 0x01;
    QTest::newRow("timing run") << int(CMD_TIMING_RUN) << 0x0C;
    QTest::newRow("download") << int(CMD_DOWNLOAD) << 0x12;
    QTest::newRow("stop") << int(CMD_STOP) << 0x02;
    QTest::newRow("snapshot") << int(CMD_SNAPSHOT) << 0x07;
    QTest::newRow("range") << int(CMD_SET_SENSOR_RANGE) << 0x06;
    QTest::newRow("calibration") << int(CMD_SET_CALIBRATION) << 0x40;
    QTest::newRow("sensor id") << int(CMD_WRITE_SENSOR_ID) << 0x42;
    QTest::newRow("keep-alive") << int(CMD_KEEP_ALIVE) << 0x15;
    QTest::newRow("LEDs") << int(CMD_SET_LEDS) << 0x50;
    // -1 stands for no acknowledgement to wait for, and a code that is no command, such as 200
    // below, gets the same answer.
    QTest::newRow("buzzer sends nothing") << int(CMD_SET_BUZZER) << -1;
    QTest::newRow("firmware update waits for nothing") << int(CMD_UPLOAD_FIRMWARE) << -1;
    QTest::newRow("set-up is ignored") << int(CMD_SETUP) << -1;
    QTest::newRow("unassigned code") << 200 << -1;
}

void TestSondrelRequests::eachCommandIsAcknowledgedByItsOwnReply()
{
    QFETCH(int, command);
    QFETCH(int, reply);
    QCOMPARE(Sondrel::AckOpForCommand(command), reply);
}

// The builders work on plain values, so no application object is created. The .moc include that
// follows supplies the meta-object code for the class above.
QTEST_APPLESS_MAIN(TestSondrelRequests)
#include "tst_sondrel_requests.moc"
