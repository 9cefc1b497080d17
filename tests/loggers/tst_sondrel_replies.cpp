// Every reply of a wireless/USB logger parsed into its fields, and malformed or
// hostile replies refused without touching anything.

#include "loggers/SondrelTestCatalogue.h"
#include "loggers/sondrel/SondrelReplies.h"

#include <QTest>

namespace {

// fromHex skips characters that are not hex digits, so the spaces in the literals only group bytes
// into fields: "00 01 000006" is five bytes.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// The pointer borrows the array's buffer and is good only while that array lives unchanged. A
// temporary, as in Bytes(Hex("01")), lasts to the end of the full expression, which covers the
// parser call around it. An empty array gives a non-null pointer, so it tests the length check
// rather than the null check.
const unsigned char* Bytes(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}

// A status payload: rate unit, count, samples, battery, then the records.
QByteArray Status(const char* header, const QByteArray& records, int count)
{
    // The headers passed in are 14 bytes long, so the count lands at offset 14 and the six-byte
    // records start at 15. The count comes from the caller instead of the size of the records,
    // which lets a row announce more records than it sends.
    QByteArray payload = Hex(header);
    payload.append(char(count));
    payload.append(records);
    return payload;
}

} // namespace

// QTest finds the private slots by name through the meta-object and runs a slot ending in _data
// first, to fill the rows its partner fetches. Renaming one of such a pair without the other
// breaks the link. The tests hand literal payloads straight to the parsers, so no logger or
// connection is needed.
class TestSondrelReplies : public QObject
{
    Q_OBJECT

private slots:
    void gainAndOffsetBytes_data();
    void gainAndOffsetBytes();
    void helloReplyFields();
    void helloReplyNamesTheLogger();
    void statusReplyFieldsAndEntries();
    void statusReplyDefaultsForAnUnsetRate_data();
    void statusReplyDefaultsForAnUnsetRate();
    void combinedSensorsGiveOneEntryPerMeasurement_data();
    void combinedSensorsGiveOneEntryPerMeasurement();
    void internalSensorsAreLeftOutForInformationByte16();
    void onlyFourteenCalibrationRecordsAreKept();
    void hostileStatusRepliesAreRefused_data();
    void hostileStatusRepliesAreRefused();
    void downloadReplyFieldsAndEntries();
    void downloadExpectsAPacketPerHundredSamples_data();
    void downloadExpectsAPacketPerHundredSamples();
    void hostileDownloadRepliesAreRefused();
    void smallReplies();

private:
    // One test object serves the whole run, so the tests share this catalogue. Being const, it
    // cannot carry state from one test to the next. The slot numbers expected below depend on its
    // contents.
    const CSondrelCatalogue m_catalogue = SondrelTestCatalogue();
};

void TestSondrelReplies::gainAndOffsetBytes_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("offset");
    // The rows fit a gain of byte / 100 below 0x80 and 1 + (byte - 128) / 100 from there up: 0x64
    // is 100 / 100 = 1.00 and 0x99 is 1 + 25 / 100 = 1.25. The offset takes the top bit as a minus
    // sign and the other seven bits as the size, so 0x99 is -25 and 0xFF is -127.
    QTest::newRow("0x64") << 0x64 << 1.00f << 100.0f;
    QTest::newRow("0x99") << 0x99 << 1.25f << -25.0f;
    QTest::newRow("0xFF") << 0xFF << 2.27f << -127.0f;
    QTest::newRow("0x85") << 0x85 << 1.05f << -5.0f;
    // The lower edges of the two ranges: 0x00 gives a gain of 0, while 0x80 starts again at 1.0
    // and its sign bit alone leaves the offset at zero.
    QTest::newRow("0x00") << 0x00 << 0.0f << 0.0f;
    QTest::newRow("0x80") << 0x80 << 1.0f << 0.0f;
}

void TestSondrelReplies::gainAndOffsetBytes()
{
    QFETCH(int, byte);
    QFETCH(float, gain);
    QFETCH(float, offset);
    // QCOMPARE allows floats a small relative difference, so the decoder need not match the
    // literals to the last bit. Against an expected 0.0f that margin vanishes.
    QCOMPARE(DecodeLoggerGain(static_cast<unsigned char>(byte)), gain);
    QCOMPARE(DecodeLoggerOffset(static_cast<unsigned char>(byte)), offset);
}

void TestSondrelReplies::helloReplyFields()
{
    // Fifteen bytes, most significant byte first: one flag, six info bytes, a four-byte serial
    // number (0x0001E240 = 123456) and two words.
    const QByteArray payload = Hex("00 010203040506 0001E240 1ABC F123");
    SondrelHelloReply reply;
    QVERIFY(ParseHelloReply(Bytes(payload), payload.size(), reply));
    QCOMPARE(reply.bootLoader, false);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(reply.info), 6), Hex("010203040506"));
    QCOMPARE(reply.serialNumber, 123456);
    // The words travel as 1ABC and F123; their top four bits are not part of the values, which
    // leaves 0xABC and 0x123.
    QCOMPARE(reply.value1, 0xABC);
    QCOMPARE(reply.value2, 0x123);
    QVERIFY(!reply.IsLowRateModel());

    // Info bytes 4 and 5 are 02 00 here, the pair helloReplyNamesTheLogger also sets, against 05
    // 06 in the first payload. Parsing into the same reply shows that the earlier fields are
    // overwritten.
    const QByteArray boot = Hex("01 010001000200 00000001 0000 0000");
    QVERIFY(ParseHelloReply(Bytes(boot), boot.size(), reply));
    QVERIFY(reply.bootLoader);
    QVERIFY(reply.IsLowRateModel());

    // The length argument decides, not the buffer behind it: 14 is one byte short of a full reply.
    // A null pointer is refused even with a sufficient length.
    QVERIFY(!ParseHelloReply(Bytes(payload), 14, reply));
    QVERIFY(!ParseHelloReply(nullptr, 15, reply));
}

void TestSondrelReplies::helloReplyNamesTheLogger()
{
    // The name is built from the serial number until info bytes 4 and 5 become 2 and 0; from then
    // on the name passed in by the caller is returned unchanged.
    SondrelHelloReply reply;
    reply.serialNumber = 123456;
    QCOMPARE(SondrelLoggerName(reply, QStringLiteral("Logger-7")), QStringLiteral("Sondrel 123456"));
    reply.info[4] = 2;
    reply.info[5] = 0;
    QCOMPARE(SondrelLoggerName(reply, QStringLiteral("Logger-7")), QStringLiteral("Logger-7"));
}

void TestSondrelReplies::statusReplyFieldsAndEntries()
{
    // Each record is port, two-byte sensor id, range, gain byte and offset byte. The first is a
    // single sensor and the second a combined one with two measurements, so two records must give
    // three entries.
    const QByteArray payload = Status("00 01 000006 000001F4 5A 00000000",
        Hex("01 0002 05 99 85"
            "02 0C01 00 FF FF"),
        2);
    SondrelStatusReply reply;
    QVERIFY(ParseStatusReply(Bytes(payload), payload.size(), false, 0, m_catalogue, reply));
    QCOMPARE(int(reply.rateUnit), 1);
    QCOMPARE(reply.rateCount, 6);
    QCOMPARE(reply.numberOfSamples, 500);
    QCOMPARE(int(reply.battery), 90);
    QCOMPARE(reply.records.size(), 2);
    QCOMPARE(reply.records[1].sensorId, 0x0C01);
    QCOMPARE(int(reply.records[0].range), 5);

    QCOMPARE(reply.entries.size(), 3);
    const SondrelSensorEntry& single = reply.entries[0];
    QCOMPARE(single.port, 1);
    QCOMPARE(single.slot, 72);
    QCOMPARE(single.range, 5);
    QCOMPARE(single.gain, 1.25f);
    QCOMPARE(single.offset, -5.0f);
    QCOMPARE(single.combined, 0.0f);
    // Both measurements of the combined record share its port, gain and offset. The range byte
    // sent is 00, yet the entries carry 4, and combined is 1 where the single sensor has 0.
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(reply.entries[i].port, 2);
        QCOMPARE(reply.entries[i].range, 4);
        QCOMPARE(reply.entries[i].gain, 2.27f);
        QCOMPARE(reply.entries[i].offset, -127.0f);
        QCOMPARE(reply.entries[i].combined, 1.0f);
    }
    QCOMPARE(reply.entries[1].slot, 161); // 0x0C01
    QCOMPARE(reply.entries[2].slot, 162); // 0x0CA1

    // A record's calibration goes to the number of its first entry.
    QCOMPARE(reply.calibrations.size(), 2);
    QCOMPARE(reply.calibrations[0].record, 0);
    QCOMPARE(reply.calibrations[0].gain, 1.25f);
    QCOMPARE(reply.calibrations[1].record, 1);
    QCOMPARE(reply.calibrations[1].offset, -127.0f);
}

void TestSondrelReplies::statusReplyDefaultsForAnUnsetRate_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("lowRate");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("samples");
    // With no rate set, the low-rate flag alone decides between the 10 per second, 500 sample
    // default and plain zeros.
    QTest::newRow("low-rate model without a rate: 10 per second, 500")
        << Hex("00 00 000000 00000000 50 00000000") << true << 0 << 10 << 500;
    QTest::newRow("other logger without a rate: nothing")
        << Hex("00 00 000000 00000000 50 00000000") << false << 0 << 0 << 0;
    QTest::newRow("low-rate model with a rate keeps it")
        << Hex("00 01 000002 00000064 50 00000000") << true << 1 << 2 << 100;
    // FFFFFFFF reads as -1. The default then replaces the whole rate, unit 2 and count 3 included,
    // even though this is not the low-rate model.
    QTest::newRow("negative samples: 500 at 10 per second")
        << Hex("00 02 000003 FFFFFFFF 50 00000000") << false << 0 << 10 << 500;
}

void TestSondrelReplies::statusReplyDefaultsForAnUnsetRate()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, lowRate);
    QFETCH(int, unit);
    QFETCH(int, count);
    QFETCH(int, samples);
    QByteArray payload = header;
    // The record count, zero here, completes the payload. The cast makes this append a single zero
    // byte.
    payload.append(char(0));
    SondrelStatusReply reply;
    QVERIFY(ParseStatusReply(Bytes(payload), payload.size(), lowRate, 0, m_catalogue, reply));
    QCOMPARE(int(reply.rateUnit), unit);
    QCOMPARE(reply.rateCount, count);
    QCOMPARE(reply.numberOfSamples, samples);
    // The battery byte is kept as sent even where the rate and sample count were replaced.
    QCOMPARE(int(reply.battery), 0x50);
    QVERIFY(reply.entries.isEmpty());
}

void TestSondrelReplies::combinedSensorsGiveOneEntryPerMeasurement_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVector<int>>("expectedSlots");
    QTest::newRow("dual-axis magnetic 0x0C01: X and Y") << 0x0C01 << QVector<int> {161, 162};
    QTest::newRow("triple-axis magnetic 0x0C00: X, Y and Z") << 0x0C00 << QVector<int> {163, 164, 165};
    QTest::newRow("ISE amplifier 0x0701: one entry") << 0x0701 << QVector<int> {131};
    QTest::newRow("conductivity 0x0200 with its temperature") << 0x0200 << QVector<int> {136, 137};
    QTest::newRow("voltage range 0x0101") << 0x0101 << QVector<int> {124};
    // An unknown combined type yields no entry at all, while an unknown single id, 99 in the next
    // row, still takes up an entry with slot 0.
    QTest::newRow("a type the catalogue does not know: none") << 0x3F00 << QVector<int> {};
    QTest::newRow("a single sensor the catalogue does not know: the empty slot") << 99 << QVector<int> {0};
}

void TestSondrelReplies::combinedSensorsGiveOneEntryPerMeasurement()
{
    QFETCH(int, id);
    QFETCH(QVector<int>, expectedSlots);
    QByteArray record;
    // The id goes out high byte first, so 0x0C01 becomes 0C 01 and 99 becomes 00 63. Range 0, gain
    // 1.00 and offset 0 follow, which keeps the id the only thing that varies between rows.
    record.append(char(4));
    record.append(char(id >> 8));
    record.append(char(id & 0xFF));
    record.append(Hex("00 64 00"));
    const QByteArray payload = Status("00 00 00000A 000000C8 64 00000000", record, 1);
    SondrelStatusReply reply;
    QVERIFY(ParseStatusReply(Bytes(payload), payload.size(), false, 0, m_catalogue, reply));
    QVector<int> found;
    for (const SondrelSensorEntry& entry : reply.entries)
        found.append(entry.slot);
    // Comparing whole vectors checks the number of entries and their order as well as the slots.
    QCOMPARE(found, expectedSlots);
}

void TestSondrelReplies::internalSensorsAreLeftOutForInformationByte16()
{
    const QByteArray payload = Status("00 00 00000A 000000C8 64 00000000",
        Hex("05 0002 00 64 00"
            "06 0003 00 99 00"),
        2);
    SondrelStatusReply reply;
    // Information byte 16 drops the record on port 5 and keeps the one on port 6; with 15, further
    // down, both stay.
    QVERIFY(ParseStatusReply(Bytes(payload), payload.size(), false, 16, m_catalogue, reply));
    QCOMPARE(reply.entries.size(), 1);
    QCOMPARE(reply.entries[0].port, 6);
    QCOMPARE(reply.entries[0].slot, 73);
    QCOMPARE(reply.calibrations.size(), 1);
    // Calibrations are numbered by the entries kept, not by the records sent: the second record
    // becomes number 0, and its gain of 1.25 proves it is not the dropped record's.
    QCOMPARE(reply.calibrations[0].record, 0);
    QCOMPARE(reply.calibrations[0].gain, 1.25f);

    QVERIFY(ParseStatusReply(Bytes(payload), payload.size(), false, 15, m_catalogue, reply));
    // The reply still held one entry from the parse before. Two entries, not three, show that a
    // parse starts from an empty list.
    QCOMPARE(reply.entries.size(), 2);
}

void TestSondrelReplies::onlyFourteenCalibrationRecordsAreKept()
{
    QByteArray records;
    for (int i = 0; i < 16; ++i)
        records.append(Hex("01 0002 00 64 00"));
    const QByteArray payload = Status("00 00 00000A 000000C8 64 00000000", records, 16);
    SondrelStatusReply reply;
    QVERIFY(ParseStatusReply(Bytes(payload), payload.size(), false, 0, m_catalogue, reply));
    // The sixteen identical records are neither merged nor refused. The calibration list alone
    // stops at 14, numbered 0 to 13, so entries 14 and 15 have no calibration.
    QCOMPARE(reply.entries.size(), 16);
    QCOMPARE(reply.calibrations.size(), 14);
    QCOMPARE(reply.calibrations.last().record, 13);
}

void TestSondrelReplies::hostileStatusRepliesAreRefused_data()
{
    QTest::addColumn<QByteArray>("payload");
    const char* header = "00 00 00000A 000000C8 64 00000000";
    QByteArray single;
    for (int i = 0; i < 33; ++i)
        single.append(Hex("01 0002 00 64 00"));
    QByteArray triple;
    for (int i = 0; i < 11; ++i)
        triple.append(Hex("01 0C00 00 64 00"));
    QTest::newRow("33 sensor records") << Status(header, single, 33);
    // Three records need 18 bytes and 17 are sent, so the last one lacks its offset byte.
    QTest::newRow("records beyond the payload") << Status(header, single.left(6 * 3 - 1), 3);
    QTest::newRow("255 records announced, none sent") << Status(header, QByteArray(), 255);
    // Eleven records pass as a record count, but the triple-axis id expands to three entries each,
    // 11 * 3 = 33. The limit therefore has to hold for entries as well as records.
    QTest::newRow("combined records giving 33 entries") << Status(header, triple, 11);
    // Thirteen bytes: the header lacks its last byte and there is no record count.
    QTest::newRow("header cut short") << Hex("00 00 00000A 000000C8 64 000000");
    QTest::newRow("empty") << QByteArray();
}

void TestSondrelReplies::hostileStatusRepliesAreRefused()
{
    QFETCH(QByteArray, payload);
    SondrelStatusReply reply;
    QVERIFY(!ParseStatusReply(Bytes(payload), payload.size(), false, 0, m_catalogue, reply));
}

void TestSondrelReplies::downloadReplyFieldsAndEntries()
{
    // The header is 17 bytes ending in the record count. Records here are four bytes, id, gain and
    // offset, with no port or range, which is why the loop at the end expects port 0 and range 4
    // throughout.
    const QByteArray payload = Hex("00000007 000000FA 00 00000A 000000FA 04"
                                   "0002 99 85"
                                   "00CA 64 00"
                                   "0C05 64 85"
                                   "0C00 64 00");
    SondrelDownloadReply reply;
    QVERIFY(ParseDownloadReply(Bytes(payload), payload.size(), m_catalogue, reply));
    QCOMPARE(reply.packetSampleCounter, 7u);
    QCOMPARE(reply.downloadSampleCount, 250);
    QCOMPARE(int(reply.rateUnit), 0);
    QCOMPARE(reply.rateCount, 10);
    QCOMPARE(reply.numberOfSamples, 250);
    // 250 samples at 100 per packet fill two packets and half of a third.
    QCOMPARE(reply.expectedPackets, 3);
    QCOMPARE(reply.entries.size(), 4);
    // A sensor of the family itself, with its gain and offset.
    QCOMPARE(reply.entries[0].slot, 72);
    QCOMPARE(reply.entries[0].gain, 1.25f);
    QCOMPARE(reply.entries[0].offset, -5.0f);
    // A sensor of the other family on an adapter: id 180 + slot.
    QCOMPARE(reply.entries[1].slot, 22);
    // Combined: type 0x0C, measurement 1, range 1 is the dual-axis Y entry (0x0CA1),
    // with gain 1 and no offset whatever the record says.
    QCOMPARE(reply.entries[2].slot, 162);
    QCOMPARE(reply.entries[2].gain, 1.0f);
    QCOMPARE(reply.entries[2].offset, 0.0f);
    QCOMPARE(reply.entries[3].slot, 163);
    for (const SondrelSensorEntry& entry : reply.entries) {
        QCOMPARE(entry.port, 0);
        QCOMPARE(entry.range, 4);
        QCOMPARE(entry.combined, 1.0f);
        QVERIFY(CSondrelCatalogue::IsValidSlot(entry.slot));
    }
}

void TestSondrelReplies::downloadExpectsAPacketPerHundredSamples_data()
{
    QTest::addColumn<QByteArray>("waiting");
    QTest::addColumn<int>("packets");
    QTest::newRow("250 samples: 3 packets") << Hex("000000FA") << 3;
    QTest::newRow("200 samples: 2 packets") << Hex("000000C8") << 2;
    QTest::newRow("1 sample: 1 packet") << Hex("00000001") << 1;
    QTest::newRow("nothing stored") << Hex("00000000") << 0;
    QTest::newRow("a negative count") << Hex("FFFFFF00") << 0;
    // 2147483647 / 100 rounds up to 21474837. Adding 99 before dividing would overflow a 32-bit
    // int, so the rounding has to avoid that.
    QTest::newRow("the largest count") << Hex("7FFFFFFF") << 21474837;
}

void TestSondrelReplies::downloadExpectsAPacketPerHundredSamples()
{
    QFETCH(QByteArray, waiting);
    QFETCH(int, packets);
    // The later sample field stays at 250 (0xFA) in these rows while the expected packets change,
    // so the count must come from the waiting field at offset 4.
    const QByteArray payload = Hex("00000000") + waiting + Hex("00 00000A 000000FA 00");
    SondrelDownloadReply reply;
    QVERIFY(ParseDownloadReply(Bytes(payload), payload.size(), m_catalogue, reply));
    QCOMPARE(reply.expectedPackets, packets);
}

void TestSondrelReplies::hostileDownloadRepliesAreRefused()
{
    SondrelDownloadReply reply;
    // The count byte 0x21 is 33 and all 33 records are present, so the refusal comes from the
    // number and not from missing bytes.
    QByteArray many = Hex("00000000 000000FA 00 00000A 000000FA 21");
    for (int i = 0; i < 33; ++i)
        many.append(Hex("0002 64 00"));
    QVERIFY(!ParseDownloadReply(Bytes(many), many.size(), m_catalogue, reply));
    // Two records announce eight bytes and five follow. The second check below stops at 16 bytes,
    // one short of the header itself.
    const QByteArray cut = Hex("00000000 000000FA 00 00000A 000000FA 02 0002 64 00 00");
    QVERIFY(!ParseDownloadReply(Bytes(cut), cut.size(), m_catalogue, reply));
    QVERIFY(!ParseDownloadReply(Bytes(cut), 16, m_catalogue, reply));
    // Ids whose base type is unknown give the empty slot, never one outside the table.
    const QByteArray unknown = Hex("00000000 000000FA 00 00000A 000000FA 01 FF0F 64 00");
    QVERIFY(ParseDownloadReply(Bytes(unknown), unknown.size(), m_catalogue, reply));
    // Unlike a status reply, which gives no entry for an unknown combined type, a download keeps
    // the entry and marks it with slot 0.
    QCOMPARE(reply.entries[0].slot, 0);
}

void TestSondrelReplies::smallReplies()
{
    SondrelPacketHeader header;
    QByteArray b = Hex("00000100 0014");
    QVERIFY(ParseDataPacketHeader(Bytes(b), 6, header));
    QCOMPARE(header.sampleCounter, 256u);
    QCOMPARE(int(header.samplesPerPacket), 20);
    b = Hex("FFFFFFFF FFFF");
    QVERIFY(ParseDataPacketHeader(Bytes(b), 6, header));
    // The sample count is a signed 16-bit value, so FFFF is -1 and the parser passes it on; the
    // caller has to cope with a negative count. The counter before it is unsigned.
    QCOMPARE(int(header.samplesPerPacket), -1);
    QVERIFY(!ParseDataPacketHeader(Bytes(b), 5, header));

    SondrelTimingEvent event;
    b = Hex("42 01 0102030405");
    QVERIFY(ParseTimingEvent(Bytes(b), 7, event));
    // 0x42 gives event code 2, so the 0x40 bit is not part of the code. The ticks take five bytes,
    // more than a 32-bit integer can hold.
    QCOMPARE(event.eventCode, 2);
    QCOMPARE(event.secondCode, 1);
    QCOMPARE(event.ticks, Q_INT64_C(0x0102030405));
    QVERIFY(!ParseTimingEvent(Bytes(b), 6, event));

    unsigned char battery = 0;
    b = Hex("5A");
    QVERIFY(ParseKeepAliveReply(Bytes(b), 1, battery));
    QCOMPARE(int(battery), 90);
    QVERIFY(!ParseKeepAliveReply(Bytes(b), 0, battery));

    bool flag = false;
    // The && makes sure the parser has written flag before it is read.
    QVERIFY(ParseButtonReport(Bytes(Hex("01")), 1, flag) && flag);
    QVERIFY(ParseButtonReport(Bytes(Hex("00")), 1, flag) && !flag);
    // A button report counts as true for 1 alone, whereas the boot loader reply below takes 2 as
    // true too.
    QVERIFY(ParseButtonReport(Bytes(Hex("02")), 1, flag) && !flag);

    QVERIFY(ParseLeaveBootloaderReply(Bytes(Hex("01")), 1, flag) && flag);
    QVERIFY(ParseLeaveBootloaderReply(Bytes(Hex("00")), 1, flag) && !flag);
    QVERIFY(ParseLeaveBootloaderReply(Bytes(Hex("02")), 1, flag) && flag);
    QVERIFY(!ParseLeaveBootloaderReply(nullptr, 1, flag));

    quint16 value = 0;
    b = Hex("1234");
    QVERIFY(ParseBootLoaderInfoPacketReply(Bytes(b), 2, value));
    QCOMPARE(value, quint16(0x1234));
    QVERIFY(!ParseBootLoaderInfoPacketReply(Bytes(b), 1, value));
}

// The parsers need no application object or event loop, so none is created. The .moc file included
// next holds the meta-object code, required because the Q_OBJECT class is defined in this source
// file.
QTEST_APPLESS_MAIN(TestSondrelReplies)
#include "tst_sondrel_replies.moc"
