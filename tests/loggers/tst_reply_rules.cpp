// Every rule by which a reply of either logger family is read, pinned on both
// sides of its boundary: the wireless family's hello, status, download and
// small replies, and the sensor-link family's handshake, status, data and
// timing payloads. A rule widened or narrowed by one value fails a row here.

#include "loggers/CordaxTestCatalogue.h"
#include "loggers/CordaxTestFrames.h"
#include "loggers/SondrelTestCatalogue.h"
#include "loggers/cordax/CordaxFrames.h"
#include "loggers/cordax/CordaxProtocolTables.h"
#include "loggers/cordax/CordaxReplyReader.h"
#include "loggers/sondrel/SondrelReplies.h"

#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace {

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

const unsigned char* U(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// A hello payload with information bytes 5 and 6 (of 1..6) and the boot-loader byte.
QByteArray Hello(int info5, int info6, int bootLoader = 0)
{
    QByteArray payload = Hex("00 010203040506 0001E240 0000 0000");
    payload[0] = char(bootLoader);
    payload[5] = char(info5);
    payload[6] = char(info6);
    return payload;
}

// A status payload of a logger without a stored rate, with these six-byte records.
QByteArray Status(const QByteArray& records, int count)
{
    return Hex("00 00 000000 00000000 64 00000000") + QByteArray(1, char(count)) + records;
}

QByteArray StatusRecord(int port, int id)
{
    QByteArray record;
    record.append(char(port)).append(char(id >> 8)).append(char(id & 0xFF)).append(Hex("00 64 00"));
    return record;
}

// A download payload announcing count four-byte records.
QByteArray Download(const QByteArray& records, int count)
{
    return Hex("00000000 00000064 00 00000A 00000064") + QByteArray(1, char(count)) + records;
}

QByteArray DownloadRecord(int id)
{
    QByteArray record;
    record.append(char(id >> 8)).append(char(id & 0xFF)).append(Hex("64 00"));
    return record;
}

// The wireless test catalogue, with two more slots that carry the ids 179 and
// 180 of their own, as the adapter's range begins there.
CSondrelCatalogue WirelessCatalogue()
{
    CSondrelCatalogue catalogue = SondrelTestCatalogue();
    catalogue.SetSlot(100, TestSlot(179, 0));
    catalogue.SetSlot(101, TestSlot(180, 0));
    return catalogue;
}

// The sensor-link test catalogue, with a slot whose window holds the last ids a
// status may name.
constexpr int HighIdSlot = 40;
CCordaxCatalogue LinkCatalogue()
{
    CCordaxCatalogue catalogue = CordaxTest::Catalogue();
    catalogue.SetSlot(HighIdSlot, CordaxTest::SlotInfo(4070, 4095, CordaxKindAnalog, false, 0));
    return catalogue;
}

// The bytes of a logger's frames, handed to the reader as it asks for them.
class FrameBytes : public ICordaxByteSource
{
public:
    explicit FrameBytes(const QByteArray& bytes)
        : m_bytes(bytes)
    { }
    const unsigned char* Read(int n) override
    {
        if (n <= 0 || m_bytes.size() - m_at < n)
            return nullptr;
        m_at += n;
        return U(m_bytes) + m_at - n;
    }
    int Peek(int n, unsigned char* out) override
    {
        const int seen = qBound(0, n, int(m_bytes.size()) - m_at);
        std::copy(U(m_bytes) + m_at, U(m_bytes) + m_at + seen, out);
        return seen;
    }
    qint64 ArrivalMs(int) override { return -1; }
    // The bytes are all there are.
    bool LineQuiet() override { return true; }

private:
    const QByteArray m_bytes;
    int m_at = 0;
};

// The first reply the reader completes from the bytes; kind None for none.
CordaxReply FirstReply(const QByteArray& bytes, int gateCount = 1)
{
    FrameBytes source(bytes);
    CCordaxReplyReader reader;
    CordaxReply reply;
    while (reader.Step(source, gateCount, reply))
        if (reply.kind != CordaxReply::None)
            return reply;
    return CordaxReply();
}

// Gain 1 and offset 0: a raw zero reads as itself.
CordaxStatus ParsedStatus(const QByteArray& payload)
{
    CordaxStatus status;
    if (!ParseCordaxStatus(U(payload), payload.size(), LinkCatalogue(), 1.0, 0.0, status))
        status.numberOfSensors = -1;
    return status;
}

// Each reply's parser with the length of its fields.
struct ReplyParser {
    const char* name;
    int length;
    bool (*parse)(const unsigned char* payload, int length);
};
const ReplyParser Parsers[] = {
    {"hello", 15,
        [](const unsigned char* p, int n) {
            SondrelHelloReply reply;
            return ParseHelloReply(p, n, reply);
        }},
    {"status", 15,
        [](const unsigned char* p, int n) {
            SondrelStatusReply reply;
            return ParseStatusReply(p, n, false, 0, SondrelTestCatalogue(), reply);
        }},
    {"download", 17,
        [](const unsigned char* p, int n) {
            SondrelDownloadReply reply;
            return ParseDownloadReply(p, n, SondrelTestCatalogue(), reply);
        }},
    {"data packet header", 6,
        [](const unsigned char* p, int n) {
            SondrelPacketHeader header;
            return ParseDataPacketHeader(p, n, header);
        }},
    {"timing event", 7,
        [](const unsigned char* p, int n) {
            SondrelTimingEvent event;
            return ParseTimingEvent(p, n, event);
        }},
    {"keep-alive", 1,
        [](const unsigned char* p, int n) {
            unsigned char battery = 0;
            return ParseKeepAliveReply(p, n, battery);
        }},
    {"button", 1,
        [](const unsigned char* p, int n) {
            bool pressed = false;
            return ParseButtonReport(p, n, pressed);
        }},
    {"leaving the boot loader", 1,
        [](const unsigned char* p, int n) {
            bool success = false;
            return ParseLeaveBootloaderReply(p, n, success);
        }},
    {"boot-loader information", 2,
        [](const unsigned char* p, int n) {
            quint16 value = 0;
            return ParseBootLoaderInfoPacketReply(p, n, value);
        }},
    {"sensor-link handshake", Cordax::HandshakeRecordLength,
        [](const unsigned char* p, int n) {
            CordaxHandshake handshake;
            return ParseCordaxHandshake(p, n, handshake);
        }},
    {"sensor-link status", Cordax::StatusPayloadLength,
        [](const unsigned char* p, int n) {
            CordaxStatus status;
            return ParseCordaxStatus(p, n, CordaxTest::Catalogue(), 1.0, 0.0, status);
        }},
    {"sensor-link firmware block check", Cordax::FirmwareBlockCheckLength,
        [](const unsigned char* p, int n) {
            int offset = 0;
            int block = 0;
            return ParseCordaxFirmwareBlockCheck(p, n, offset, block);
        }},
};

} // namespace

class TestReplyRules : public QObject
{
    Q_OBJECT

private slots:
    // ---------------------------------------------------------------- wireless

    // Information bytes 5 and 6 of 2 and 0, and nothing else, mark the
    // low-rate model, which is named after its port.
    void helloLowRateModel_data()
    {
        QTest::addColumn<int>("info5");
        QTest::addColumn<int>("info6");
        QTest::addColumn<bool>("lowRate");
        QTest::newRow("2, 0") << 2 << 0 << true;
        QTest::newRow("2, 1") << 2 << 1 << false;
        QTest::newRow("2, 0x80") << 2 << 0x80 << false;
        QTest::newRow("2, 0xFF") << 2 << 0xFF << false;
        QTest::newRow("1, 0") << 1 << 0 << false;
        QTest::newRow("3, 0") << 3 << 0 << false;
        QTest::newRow("0x82, 0") << 0x82 << 0 << false;
        QTest::newRow("0, 2: the bytes swapped") << 0 << 2 << false;
        QTest::newRow("0, 0") << 0 << 0 << false;
    }
    void helloLowRateModel()
    {
        QFETCH(int, info5);
        QFETCH(int, info6);
        QFETCH(bool, lowRate);
        const QByteArray payload = Hello(info5, info6);
        SondrelHelloReply reply;
        QVERIFY(ParseHelloReply(U(payload), payload.size(), reply));
        QCOMPARE(reply.IsLowRateModel(), lowRate);
        QCOMPARE(SondrelLoggerName(reply, QStringLiteral("Logger-7")),
            lowRate ? QStringLiteral("Logger-7") : QStringLiteral("Sondrel 123456"));
    }

    // Any byte but 0 says the boot loader answered.
    void helloFromTheBootLoader_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<bool>("bootLoader");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("0x80") << 0x80 << true;
        QTest::newRow("0xFF") << 0xFF << true;
    }
    void helloFromTheBootLoader()
    {
        QFETCH(int, byte);
        QFETCH(bool, bootLoader);
        const QByteArray payload = Hello(1, 1, byte);
        SondrelHelloReply reply;
        QVERIFY(ParseHelloReply(U(payload), payload.size(), reply));
        QCOMPARE(reply.bootLoader, bootLoader);
    }

    // A low-rate logger holding no rate at all (unit, count and samples all 0)
    // samples 500 at 10 a second; so does any logger reporting a negative
    // number of samples. Anything else is kept.
    void statusRateDefaults_data()
    {
        QTest::addColumn<QByteArray>("rate"); // unit, count, samples
        QTest::addColumn<bool>("lowRate");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("samples");
        QTest::newRow("low-rate, nothing held") << Hex("00 000000 00000000") << true << 0 << 10 << 500;
        QTest::newRow("low-rate, a unit") << Hex("01 000000 00000000") << true << 1 << 0 << 0;
        QTest::newRow("low-rate, a count") << Hex("00 000001 00000000") << true << 0 << 1 << 0;
        QTest::newRow("low-rate, one sample") << Hex("00 000000 00000001") << true << 0 << 0 << 1;
        QTest::newRow("another model, nothing held") << Hex("00 000000 00000000") << false << 0 << 0 << 0;
        QTest::newRow("samples -1") << Hex("02 000003 FFFFFFFF") << false << 0 << 10 << 500;
        QTest::newRow("the most negative samples") << Hex("02 000003 80000000") << false << 0 << 10 << 500;
        QTest::newRow("the most samples") << Hex("02 000003 7FFFFFFF") << false << 2 << 3 << 0x7FFFFFFF;
    }
    void statusRateDefaults()
    {
        QFETCH(QByteArray, rate);
        QFETCH(bool, lowRate);
        QFETCH(int, unit);
        QFETCH(int, count);
        QFETCH(int, samples);
        const QByteArray payload = Hex("00") + rate + Hex("64 00000000 00");
        SondrelStatusReply reply;
        QVERIFY(ParseStatusReply(U(payload), payload.size(), lowRate, 0, SondrelTestCatalogue(), reply));
        QCOMPARE(int(reply.rateUnit), unit);
        QCOMPARE(reply.rateCount, count);
        QCOMPARE(reply.numberOfSamples, samples);
    }

    // A logger whose information byte 6 is 16 keeps its internal sensors on
    // ports 0 to 5 out of the list; every other logger lists every port.
    void statusInternalSensors_data()
    {
        QTest::addColumn<int>("info6");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("listed");
        QTest::newRow("16, port 0") << 16 << 0 << false;
        QTest::newRow("16, port 5") << 16 << 5 << false;
        QTest::newRow("16, port 6") << 16 << 6 << true;
        QTest::newRow("15, port 0") << 15 << 0 << true;
        QTest::newRow("17, port 5") << 17 << 5 << true;
        QTest::newRow("0x90, port 5") << 0x90 << 5 << true;
        QTest::newRow("0, port 0") << 0 << 0 << true;
    }
    void statusInternalSensors()
    {
        QFETCH(int, info6);
        QFETCH(int, port);
        QFETCH(bool, listed);
        const QByteArray payload = Status(StatusRecord(port, 2), 1);
        SondrelStatusReply reply;
        QVERIFY(ParseStatusReply(
            U(payload), payload.size(), false, static_cast<unsigned char>(info6), SondrelTestCatalogue(), reply));
        QCOMPARE(reply.entries.size(), listed ? 1 : 0);
        QCOMPARE(reply.calibrations.size(), listed ? 1 : 0);
    }

    // A status record's id with a high byte is a combined sensor, read
    // measurement by measurement; without one, a single sensor with the
    // record's range.
    void statusSingleOrCombined_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("combined");
        QTest::newRow("0x00FF: single") << 0x00FF << 0 << false;
        QTest::newRow("0x0100: combined") << 0x0100 << 123 << true;
    }
    void statusSingleOrCombined()
    {
        QFETCH(int, id);
        QFETCH(int, slot);
        QFETCH(bool, combined);
        const QByteArray payload = Status(StatusRecord(6, id), 1);
        SondrelStatusReply reply;
        QVERIFY(ParseStatusReply(U(payload), payload.size(), false, 0, SondrelTestCatalogue(), reply));
        QCOMPARE(reply.entries.size(), 1);
        QCOMPARE(reply.entries[0].slot, slot);
        QCOMPARE(reply.entries[0].combined, combined ? 1.0f : 0.0f);
        QCOMPARE(reply.entries[0].range, combined ? 4 : 0);
    }

    // The logger's table holds 32 entries: a status may list 32 records, and
    // 32 entries once its combined sensors are read out, not one more; and
    // every record it announces must be there.
    void statusRecordAndEntryCounts_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("entries"); // -1: refused
        QByteArray single32;
        for (int i = 0; i < 32; ++i)
            single32.append(StatusRecord(6, 2));
        const QByteArray single33 = single32 + StatusRecord(6, 2);
        // The triple-axis magnetic sensor reads out as three entries.
        QByteArray triples10;
        for (int i = 0; i < 10; ++i)
            triples10.append(StatusRecord(6, 0x0C00));
        QTest::newRow("32 records") << Status(single32, 32) << 32;
        QTest::newRow("33 records") << Status(single33, 33) << -1;
        QTest::newRow("32 records announced, 31 sent") << Status(single32.left(6 * 31), 32) << -1;
        QTest::newRow("32 announced, a byte short") << Status(single32.chopped(1), 32) << -1;
        QTest::newRow("32 entries read out") << Status(triples10 + StatusRecord(6, 2) + StatusRecord(6, 2), 12) << 32;
        QTest::newRow("33 entries read out")
            << Status(triples10 + StatusRecord(6, 2) + StatusRecord(6, 2) + StatusRecord(6, 2), 13) << -1;
    }
    void statusRecordAndEntryCounts()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, entries);
        SondrelStatusReply reply;
        const bool parsed = ParseStatusReply(U(payload), payload.size(), false, 0, SondrelTestCatalogue(), reply);
        QCOMPARE(parsed, entries >= 0);
        if (parsed)
            QCOMPARE(reply.entries.size(), entries);
    }

    // A downloaded id below 180 is a sensor of the family itself, 180 to 255
    // one of the other family on an adapter (slot id - 180), and above 255 a
    // combined sensor.
    void downloadIdRanges_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("slot");
        QTest::newRow("179: the family's own") << 179 << 100;
        QTest::newRow("180: the adapter's first") << 180 << 0;
        QTest::newRow("181") << 181 << 1;
        QTest::newRow("255: the adapter's last") << 255 << 75;
        QTest::newRow("256: combined") << 256 << 123;
    }
    void downloadIdRanges()
    {
        QFETCH(int, id);
        QFETCH(int, slot);
        const QByteArray payload = Download(DownloadRecord(id), 1);
        SondrelDownloadReply reply;
        QVERIFY(ParseDownloadReply(U(payload), payload.size(), WirelessCatalogue(), reply));
        QCOMPARE(reply.entries.size(), 1);
        QCOMPARE(reply.entries[0].slot, slot);
    }

    // A download announces up to 32 records, each of which must be there; the
    // bytes it needs are known once the count is.
    void downloadRecordCounts_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<int>("needed");
        QByteArray records32;
        for (int i = 0; i < 32; ++i)
            records32.append(DownloadRecord(2));
        QTest::newRow("32 records") << Download(records32, 32) << true << 17 + 4 * 32;
        QTest::newRow("33 records") << Download(records32 + DownloadRecord(2), 33) << false << 17 + 4 * 33;
        QTest::newRow("32 announced, a byte short") << Download(records32.chopped(1), 32) << false << 17 + 4 * 32;
        QTest::newRow("the header only") << Download(QByteArray(), 0) << true << 17;
        QTest::newRow("the header a byte short") << Download(QByteArray(), 3).chopped(1) << false << 17;
    }
    void downloadRecordCounts()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, parsed);
        QFETCH(int, needed);
        SondrelDownloadReply reply;
        QCOMPARE(ParseDownloadReply(U(payload), payload.size(), WirelessCatalogue(), reply), parsed);
        QCOMPARE(DownloadReplyLength(U(payload), payload.size()), needed);
    }

    // Each reply is read only when it is as long as its fields: one byte
    // short is refused.
    void eachReplyNeedsItsLength_data()
    {
        QTest::addColumn<int>("parser");
        for (int i = 0; i < int(std::size(Parsers)); ++i)
            QTest::newRow(Parsers[i].name) << i;
    }
    void eachReplyNeedsItsLength()
    {
        QFETCH(int, parser);
        const ReplyParser& p = Parsers[parser];
        // Zeros, but the handshake's reference readings, which must differ.
        QByteArray payload(p.length, '\0');
        if (p.length == Cordax::HandshakeRecordLength)
            payload[8] = 1;
        QVERIFY(p.parse(U(payload), p.length));
        QVERIFY(!p.parse(U(payload), p.length - 1));
    }

    // The one-byte replies that say yes or no: a button report of 1 is a
    // press, any other byte a release; leaving the boot loader succeeded on
    // any byte but 0.
    void oneByteAnswers_data()
    {
        QTest::addColumn<bool>("button"); // else leaving the boot loader
        QTest::addColumn<int>("byte");
        QTest::addColumn<bool>("yes");
        for (const auto& row : std::initializer_list<std::pair<int, bool>> {
                 {0, false}, {1, true}, {2, false}, {0x81, false}, {0xFF, false}})
            QTest::addRow("button, %#x", row.first) << true << row.first << row.second;
        for (const auto& row :
            std::initializer_list<std::pair<int, bool>> {{0, false}, {1, true}, {2, true}, {0xFF, true}})
            QTest::addRow("leaving the boot loader, %#x", row.first) << false << row.first << row.second;
    }
    void oneByteAnswers()
    {
        QFETCH(bool, button);
        QFETCH(int, byte);
        QFETCH(bool, yes);
        const QByteArray payload(1, char(byte));
        bool read = !yes;
        QVERIFY(button ? ParseButtonReport(U(payload), 1, read) : ParseLeaveBootloaderReply(U(payload), 1, read));
        QCOMPARE(read, yes);
    }

    // A timing event's code is the low six bits of its first byte.
    void timingEventCode_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("code");
        QTest::newRow("0x3F") << 0x3F << 63;
        QTest::newRow("0x40") << 0x40 << 0;
        QTest::newRow("0x7F") << 0x7F << 63;
        QTest::newRow("0xC1") << 0xC1 << 1;
    }
    void timingEventCode()
    {
        QFETCH(int, byte);
        QFETCH(int, code);
        QByteArray payload = Hex("00 01 0102030405");
        payload[0] = char(byte);
        SondrelTimingEvent event;
        QVERIFY(ParseTimingEvent(U(payload), payload.size(), event));
        QCOMPARE(event.eventCode, code);
    }

    // ---------------------------------------------------------------- sensor-link

    // A handshake whose flag byte is not 0 comes from the boot loader and
    // carries no record.
    void handshakeFromTheBootLoader_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("kind");
        QTest::newRow("0") << 0 << int(CordaxReply::Handshake);
        QTest::newRow("1") << 1 << int(CordaxReply::BootLoaderHandshake);
        QTest::newRow("0x80") << 0x80 << int(CordaxReply::BootLoaderHandshake);
        QTest::newRow("0xFF") << 0xFF << int(CordaxReply::BootLoaderHandshake);
    }
    void handshakeFromTheBootLoader()
    {
        QFETCH(int, flag);
        QFETCH(int, kind);
        QByteArray frame = CordaxTest::HandshakeFrame(3000, 1000);
        frame[3] = char(flag);
        const CordaxReply reply = FirstReply(frame);
        QCOMPARE(int(reply.kind), kind);
        QCOMPARE(reply.length, kind == CordaxReply::Handshake ? Cordax::HandshakeRecordLength : 0);
    }

    // Two reference readings that differ, by however little, give a
    // calibration; equal ones none.
    void handshakeReferenceReadings_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("d");
        QTest::addColumn<bool>("parsed");
        QTest::newRow("equal") << 3000 << 3000 << false;
        QTest::newRow("c one above") << 3001 << 3000 << true;
        QTest::newRow("c one below") << 2999 << 3000 << true;
        QTest::newRow("both 0") << 0 << 0 << false;
    }
    void handshakeReferenceReadings()
    {
        QFETCH(int, c);
        QFETCH(int, d);
        QFETCH(bool, parsed);
        const QByteArray record = CordaxTest::HandshakeFrame(c, d).mid(4);
        CordaxHandshake handshake;
        QCOMPARE(ParseCordaxHandshake(U(record), record.size(), handshake), parsed);
    }

    // Bit 0 of the status's first byte, alone, is the auto-detect flag.
    void statusAutoDetect_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<bool>("autoDetect");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << false;
        QTest::newRow("3") << 3 << true;
        QTest::newRow("0xFE") << 0xFE << false;
    }
    void statusAutoDetect()
    {
        QFETCH(int, byte);
        QFETCH(bool, autoDetect);
        QByteArray payload = CordaxTest::StatusPayload({});
        payload[0] = char(byte);
        QCOMPARE(ParsedStatus(payload).autoDetect, autoDetect);
    }

    // A port's id is the low twelve bits of its word. Ids 151 to 179 are read
    // as slot 2's; an id above 4080 ends the walk before its port.
    void statusPortIds_data()
    {
        using namespace CordaxTest;
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("slot"); // 0: the walk ends at port 0
        QTest::newRow("150") << 150 << 0;
        QTest::newRow("151") << 151 << int(Voltage5);
        QTest::newRow("179") << 179 << int(Voltage5);
        QTest::newRow("180") << 180 << 0;
        QTest::newRow("4080") << 4080 << HighIdSlot;
        QTest::newRow("4081") << 4081 << 0;
        QTest::newRow("4080 with kind bits") << 0xFFF0 << HighIdSlot;
        QTest::newRow("4095, no sensor") << 0x0FFF << 0;
    }
    void statusPortIds()
    {
        QFETCH(int, word);
        QFETCH(int, slot);
        CordaxTest::StatusFields fields;
        fields.portWords = {word, 0x105F};
        const CordaxStatus status = ParsedStatus(CordaxTest::StatusPayload(fields));
        QCOMPARE(int(status.sensorSlot[0]), slot);
        // The walk goes on past a known sensor only.
        QCOMPARE(status.numberOfSensors, slot == 0 ? 0 : 2);
    }

    // A zero the logger reports is believed up to 163 raw counts from the
    // sensor's default, either way.
    void statusZeroTolerance_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("taken");
        QTest::newRow("+163") << 163 << true;
        QTest::newRow("+164") << 164 << false;
        QTest::newRow("-163") << -163 << true;
        QTest::newRow("-164") << -164 << false;
        QTest::newRow("0") << 0 << true;
    }
    void statusZeroTolerance()
    {
        QFETCH(int, distance);
        QFETCH(bool, taken);
        constexpr int DefaultZero = 2048; // of the ±25 V sensor, which takes the logger's
        CordaxTest::StatusFields fields;
        fields.portWords = {0x105F};
        fields.rawZeros = {DefaultZero + distance};
        const CordaxStatus status = ParsedStatus(CordaxTest::StatusPayload(fields));
        QCOMPARE(int(status.sensorSlot[0]), int(CordaxTest::Voltage25));
        QCOMPARE(status.zeroConst[0], taken ? DefaultZero + distance : DefaultZero);
    }

    // The trigger byte: the type in its high four bits, the channel in its low four.
    void statusTriggerByte_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::newRow("2, 1") << 2 << 1;
        QTest::newRow("15, 0") << 15 << 0;
        QTest::newRow("0, 15") << 0 << 15;
    }
    void statusTriggerByte()
    {
        QFETCH(int, type);
        QFETCH(int, channel);
        CordaxTest::StatusFields fields;
        fields.triggerType = type;
        fields.triggerChannel = channel;
        const CordaxStatus status = ParsedStatus(CordaxTest::StatusPayload(fields));
        QCOMPARE(int(status.triggerType), type);
        QCOMPARE(int(status.triggerChannel), channel);
    }

    // Timing data is two times per gate: 8 bytes for one gate, 16 for two.
    void timingDataLength_data()
    {
        QTest::addColumn<int>("gates");
        QTest::addColumn<int>("length");
        QTest::newRow("one gate") << 1 << 8;
        QTest::newRow("two gates") << 2 << 16;
    }
    void timingDataLength()
    {
        QFETCH(int, gates);
        QFETCH(int, length);
        const QByteArray payload(length, '\x01');
        CordaxTimingEvent event;
        QVERIFY(ParseCordaxTimingData(U(payload), length, gates, event));
        QVERIFY(!ParseCordaxTimingData(U(payload), length - 1, gates, event));
        // The reader waits for as many bytes.
        const CordaxReply reply = FirstReply(CordaxTest::LoggerFrame(Cordax::OpTimingData, payload), gates);
        QCOMPARE(int(reply.kind), int(CordaxReply::TimingData));
        QCOMPARE(reply.length, length);
    }

    // Only a packet at the logger's maximum rate holds several samples.
    void samplesPerPacket_data()
    {
        QTest::addColumn<int>("rateCode");
        QTest::addColumn<int>("samples");
        const int top = CCordaxProtocolTables::MaximumLoggerRateCode;
        QTest::newRow("one below the maximum") << top - 1 << 1;
        QTest::newRow("the maximum") << top << 3;
        QTest::newRow("one above") << top + 1 << 1;
    }
    void samplesPerPacket()
    {
        QFETCH(int, rateCode);
        QFETCH(int, samples);
        CCordaxProtocolTables tables;
        tables.InitializeRateInfoArray();
        tables.GetRateInfo(CCordaxProtocolTables::MaximumLoggerRateCode, 3);
        QCOMPARE(CordaxSamplesPerPacket(rateCode, tables.CurrentRateInfo()), samples);
    }
};

QTEST_APPLESS_MAIN(TestReplyRules)
#include "tst_reply_rules.moc"
