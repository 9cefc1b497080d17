// Every frame the program sends to a USB sensor-link logger, byte for byte, and
// the parsing of the logger's handshake, status, data and timing payloads.

#include "TestMetaType.h"
#include "loggers/CordaxTestCatalogue.h"
#include "loggers/OverdueRun.h"
#include "loggers/cordax/CordaxFrames.h"
#include "loggers/cordax/CordaxProtocolTables.h"

#include <QTest>

// Checks the bytes of each request frame and the decoding of the logger's replies against literal
// hex and worked numbers, with no device attached. Most tests are pairs: a data slot fills a table
// of named rows, and the slot of the same name runs once per row and compares. The helpers in the
// unnamed namespace build the input records, port lists and a status payload whose fields sit at
// fixed offsets. A set-up test follows the order the code needs: choose the rate byte, count the
// active positions, look up the rate entry, then build the frame from all of them. Catalogue,
// tables and results are created inside each test, so no row depends on an earlier one.
VELMO_TEST_METATYPE(CommandParametersStruct)
VELMO_TEST_METATYPE(CordaxRequestSetup)

namespace {

// fromHex skips characters that are not hex digits, so the expected frames can be spaced into
// fields and split over several literals without changing the bytes.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// The length is passed explicitly because the frames contain zero bytes: BC 9E 04 00 ends in one,
// so it cannot be measured as a C string. The bytes are copied into the array.
QByteArray Bytes(const unsigned char* bytes, int n)
{
    return QByteArray(reinterpret_cast<const char*>(bytes), n);
}

// Slot 0 is a position with no identified sensor. With active 0 it stands for an empty port, while
// with active above 0 it is an active position whose sensor is unknown, a case that the rate entry
// and the timing run treat differently.
CordaxSelectedSensor Sensor(int slot, int active = 1)
{
    CordaxSelectedSensor s;
    s.slot = slot;
    s.activeMeasurements = active;
    return s;
}

// The index in the list is the port: entry 0 becomes the first port word of the frame. To leave a
// gap, a row has to pass Sensor(0, 0).
CordaxRequestSetup Sensors(QVector<CordaxSelectedSensor> sensors)
{
    CordaxRequestSetup setup;
    setup.sensors = sensors;
    return setup;
}

// The 16-bit casts limit what a row can ask for: a sample count above 32767 would turn negative
// here. The command is CMD_SETUP_PART1 even for records given to the part 2 builder, whose frames
// still start BC 9E 07, so that third byte does not follow this field.
CommandParametersStruct Record(int loggerRateCode, int samples, int triggerType = 0, int triggerSensor = 0,
    int triggerLevel = 0, bool timingRun = false)
{
    CommandParametersStruct r;
    r.command = CMD_SETUP_PART1;
    r.loggerRateCode = int16_t(loggerRateCode);
    r.numberOfSamples = int16_t(samples);
    r.triggerType = int16_t(triggerType);
    r.triggerSensor = int16_t(triggerSensor);
    r.triggerLevel = int16_t(triggerLevel);
    r.timingRun = timingRun ? 1 : 0;
    return r;
}

// The pair picks the timing kind: measurement 0, 1, 2 is time, velocity, acceleration, and method
// 0, 1, 2 is one gate, between gates, pendulum. -1 in both means nothing is chosen yet. The
// default width and distance appear in the frames as 03 14.
CordaxRequestSetup Timing(int measurement, int method, double flagWidth = 3.0, double gateDistance = 20.0)
{
    CordaxRequestSetup setup;
    setup.timingMeasurement = measurement;
    setup.timingMethod = method;
    setup.flagWidth = flagWidth;
    setup.gateDistance = gateDistance;
    return setup;
}

// A 61-byte status payload: port words, rate setting, samples, rate code, raw
// zeros, timing and trigger bytes.
QByteArray StatusPayload(QVector<int> portWords, QVector<int> rawZeros = {}, int samples = 100, int rateCode = 4,
    int triggerLevel = 0, int triggerByte = 0, bool autoDetect = true)
{
    // Bytes that are not assigned below stay zero. Bytes 0 to 24 repeat the order of the part 1
    // request after its three leading bytes, and bytes 45 to 51 that of part 2.
    QByteArray p(61, '\0');
    p[0] = char(autoDetect ? 1 : 0);
    for (int port = 0; port < 8; ++port) {
        // A port left out of the list gets the empty-port word, which ends the sensor walk there.
        // A row therefore lists just the ports up to the point it is about.
        const int word = port < portWords.size() ? portWords[port] : 0x0FFF;
        // Words are big-endian. Port 0 fills bytes 1 and 2 and port 7 bytes 15 and 16, directly
        // before the rate setting at 17.
        p[1 + 2 * port] = char(word >> 8);
        p[2 + 2 * port] = char(word & 0xFF);
    }
    // FF F5 with a count of 4 is the quarter-second setting taken four times, one sample per
    // second, which agrees with the default rate code 4.
    p[17] = char(255);
    p[18] = char(245);
    p[19] = 0;
    p[20] = 4;
    // Splitting into two masked bytes lets a row pass counts above 32767: 50000 is C350 and is
    // stored as C3 50.
    p[22] = char((samples >> 8) & 0xFF);
    p[23] = char(samples & 0xFF);
    p[24] = char(rateCode);
    // Raw zeros take two bytes a port, 29 to 44, so the bound of eight ports keeps a long list
    // from running into the timing kind at 45.
    for (int port = 0; port < rawZeros.size() && port < 8; ++port) {
        p[29 + 2 * port] = char(rawZeros[port] >> 8);
        p[30 + 2 * port] = char(rawZeros[port] & 0xFF);
    }
    p[45] = 11;
    p[46] = 2;
    p[47] = 3;
    p[48] = 20;
    // The masks also handle negative levels: -100 becomes FF 9C, its 16-bit two's complement form.
    p[49] = char((triggerLevel >> 8) & 0xFF);
    p[50] = char(triggerLevel & 0xFF);
    // The trigger type is in the high four bits and the sensor in the low four: 0x21 is type 2 on
    // sensor 1.
    p[51] = char(triggerByte);
    return p;
}

// The pointer refers to the array's own storage, so the array has to stay alive and unmodified
// while a parser reads through it. The length is not carried along and must be passed separately.
const unsigned char* U(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// The calibration of the handshake readings c = 3000, d = 1000.
constexpr double Gain = 1.024;
// Both constants come from the straight line through (3000, 4095) and (1000, 2047): the gain is
// (4095 - 2047) / (3000 - 1000) = 1.024 and the offset 4095 - 1.024 * 3000 = 1023. Changing one of
// them alone breaks the expected values in the status and data tests.
constexpr double Offset = 1023.0;

} // namespace

// Qt Test finds the private slots through the meta-object and pairs a slot with its table by the
// _data suffix. Renaming one of a pair without the other separates them, and the test's QFETCH
// calls then have no data.
class TestCordaxFrames : public QObject
{
    Q_OBJECT

private slots:
    void fixedRequestsAreTheirFourBytes_data();
    void fixedRequestsAreTheirFourBytes();
    void inputModeTimingRunAndRelayFrames_data();
    void inputModeTimingRunAndRelayFrames();
    void setupPart1ForEachSetUp_data();
    void setupPart1ForEachSetUp();
    void everyActivePositionCountsForTheRateEntry();
    void setupPart2CarriesTimingKindAndTrigger_data();
    void setupPart2CarriesTimingKindAndTrigger();
    void handshakeGainAndOffset_data();
    void handshakeGainAndOffset();
    void handshakeWithEqualReferenceReadingsIsRefused();
    void handshakeRecordGivesVersions();
    void statusIdentifiesSensorsUntilTheWalkStops_data();
    void statusIdentifiesSensorsUntilTheWalkStops();
    void statusTakesALoggerZeroOnlyNearTheDefault_data();
    void statusTakesALoggerZeroOnlyNearTheDefault();
    void statusReadsRateTimingAndTriggerFields();
    void shortPayloadsAreRefused();
    void dataPacketFieldsByDataKind_data();
    void dataPacketFieldsByDataKind();
    void dataPacketAtTheMaximumRateHoldsSeveralSamples();
    void dataPacketNeverReadsPastItsPayload();
    void samplesPerPacketFollowTheCurrentRateEntry();
    void timingDataDifferencesWrapWithTheClock_data();
    void timingDataDifferencesWrapWithTheClock();
    void levelTriggers_data();
    void levelTriggers();
    void crossingEventTrigger();
    void relaySwitchesOnAboveAndOffBelowTheLevel();
    void aRunShortOfPacketsIsOverAfterSilencePastItsExpectedEnd_data();
    void aRunShortOfPacketsIsOverAfterSilencePastItsExpectedEnd();
};

void TestCordaxFrames::fixedRequestsAreTheirFourBytes_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("status") << Bytes(CordaxStatusString, 4) << Hex("BC9E0400");
    QTest::newRow("run") << Bytes(CordaxRunString, 4) << Hex("BC9E0100");
    QTest::newRow("stop") << Bytes(CordaxStopString, 4) << Hex("BC9E0200");
    QTest::newRow("snapshot") << Bytes(CordaxSnapshotString, 4) << Hex("BC9E0300");
    QTest::newRow("goodbye") << Bytes(CordaxGoodByeString, 4) << Hex("BC9E0B00");
    // Taking the size from the array makes this row fail if a fourth byte is ever added. The rows
    // above compare the first four bytes and would not notice a longer array.
    QTest::newRow("detect is three bytes")
        << Bytes(CordaxDetectString, int(sizeof CordaxDetectString)) << Hex("BC9E08");
}

void TestCordaxFrames::fixedRequestsAreTheirFourBytes()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    // Comparing spaced hex text instead of raw arrays makes a failure print both frames byte by
    // byte. The other frame tests do the same.
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

// The builders run while the table is being filled, so the test body has nothing to do but
// compare.
void TestCordaxFrames::inputModeTimingRunAndRelayFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("input mode on") << BuildCordaxInputModeRequest(true) << Hex("BC9E0A01");
    QTest::newRow("input mode off") << BuildCordaxInputModeRequest(false) << Hex("BC9E0A00");
    QTest::newRow("timing run, two gates") << BuildCordaxTimingRunRequest(2) << Hex("BC9E0C02");
    QTest::newRow("timing run, one gate") << BuildCordaxTimingRunRequest(1) << Hex("BC9E0C01");
    // The gate count is brought into the range the frame allows: 0 goes out as one gate, and 7 in
    // the next row as two.
    QTest::newRow("timing run, no gate count yet") << BuildCordaxTimingRunRequest(0) << Hex("BC9E0C01");
    QTest::newRow("timing run, odd gate count") << BuildCordaxTimingRunRequest(7) << Hex("BC9E0C02");
    // The last byte is a mask with one bit per channel in its upper half, 0x10 shifted left by the
    // channel: channel 2 gives 0x40. The byte before it is 0F for on and 10 for off, so in
    // BC9E1010 the first 10 is the request and the second the mask for channel 0.
    QTest::newRow("relay on, channel 0") << BuildCordaxRelayOnRequest(0) << Hex("BC9E0F10");
    QTest::newRow("relay on, channel 1") << BuildCordaxRelayOnRequest(1) << Hex("BC9E0F20");
    QTest::newRow("relay on, channel 2") << BuildCordaxRelayOnRequest(2) << Hex("BC9E0F40");
    QTest::newRow("relay on, channel 3") << BuildCordaxRelayOnRequest(3) << Hex("BC9E0F80");
    QTest::newRow("relay off, channel 0") << BuildCordaxRelayOffRequest(0) << Hex("BC9E1010");
    QTest::newRow("relay off, channel 3") << BuildCordaxRelayOffRequest(3) << Hex("BC9E1080");
    // A channel past 3 has no bit in the upper half, so the mask is empty while the frame keeps
    // its four bytes. The row with 255 matters because shifting an int by that much is undefined
    // in C++.
    QTest::newRow("no relay past channel 3") << BuildCordaxRelayOnRequest(4) << Hex("BC9E0F00");
    QTest::newRow("no relay for a wild channel") << BuildCordaxRelayOffRequest(255) << Hex("BC9E1000");
}

void TestCordaxFrames::inputModeTimingRunAndRelayFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

// The 31 bytes are BC 9E 06, auto-detect, eight port words, two rate bytes, a two-byte rate count,
// samples per packet, a two-byte number of samples, the rate code and three zeros: 3 + 1 + 16 + 2
// + 2 + 1 + 2 + 1 + 3. A port word has the kind in its top four bits and the midpoint of the
// sensor's id window in the other twelve.
void TestCordaxFrames::setupPart1ForEachSetUp_data()
{
    using namespace CordaxTest;
    QTest::addColumn<CommandParametersStruct>("record");
    QTest::addColumn<CordaxRequestSetup>("setup");
    QTest::addColumn<bool>("autoDetect");
    QTest::addColumn<QByteArray>("expected");

    // Slot 1: window 86..104, midpoint 95 = 0x05F; slot 5: 336..372, 354 = 0x162;
    // slot 9: 559..640, 599 = 0x257; slot 13: 837..878, 857 = 0x359; all analog 0x1000.
    QTest::newRow("two sensors, one per second, 100 samples")
        << Record(4, 100) << Sensors({Sensor(Voltage25), Sensor(Light)}) << true
        << Hex("BC9E06 01"
               "105F 1162 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF"
               "FF F5 0004 00" // entry 14: quarter seconds, 4 of them
               "0064 04 000000");
    // At rate code 10 the table entry depends on how many positions are active, so this row would
    // change its rate bytes with a sensor more or less. It also covers auto-detect off, the 00
    // after BC9E06.
    QTest::newRow("three sensors at the maximum rate, 1000 samples")
        << Record(10, 1000) << Sensors({Sensor(Voltage25), Sensor(Voltage10), Sensor(PH)}) << false
        << Hex("BC9E06 00"
               "105F 1257 1359 0FFF 0FFF 0FFF 0FFF 0FFF"
               "01 24 0001 03" // entry 2: three samples per packet
               "03E8 0A 000000");
    QTest::newRow("counter and distance sensors, 1000 per second")
        << Record(9, 2000) << Sensors({Sensor(Flow), Sensor(Distance)}) << true
        << Hex("BC9E06 01"
               "34F8 45E1 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF" // 1272 | 0x3000, 1505 | 0x4000
               "01 7C 0001 00" // entry 8
               "07D0 09 000000");
    // Trigger type 4 on sensor 1 puts 5FFF at port 1 + 4 = 5. Light is selected at that same port,
    // and the marker wins over its word 1162. The level 120 is absent here because part 2 carries
    // it.
    QTest::newRow("relay marker four ports after trigger sensor 1")
        << Record(7, 200, 4, 1, 120)
        << Sensors({Sensor(Voltage25), Sensor(Voltage25), Sensor(0, 0), Sensor(0, 0), Sensor(0, 0), Sensor(Light)})
        << true
        << Hex("BC9E06 01"
               "105F 105F 0FFF 0FFF 0FFF 5FFF 0FFF 0FFF"
               "09 F9 0001 00" // entry 10: 100 per second
               "00C8 07 000000");
    // Sensor 5 would put the marker at port 9, past the eight port words and inside the rate
    // fields that follow, so no marker is written.
    QTest::newRow("no relay marker for a trigger sensor past 3")
        << Record(7, 200, 4, 5, 120) << Sensors({Sensor(Voltage25)}) << true
        << Hex("BC9E06 01"
               "105F 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF"
               "09 F9 0001 00"
               "00C8 07 000000");
    // The four positions cover the cases in order: active and identified, inactive, active but
    // unidentified, and active with an analog sensor. The first and last send 209B, even though
    // the last is a voltage sensor whose usual word is 105F. The middle two stay empty.
    QTest::newRow("timing run: every active identified position 20 9B")
        << Record(4, 100, 0, 0, 0, true)
        << Sensors({Sensor(SmartPulley), Sensor(SmartPulley, 0), Sensor(0, 1), Sensor(Voltage25)}) << true
        << Hex("BC9E06 01"
               "209B 0FFF 0FFF 209B 0FFF 0FFF 0FFF 0FFF"
               "FF F5 0004 00"
               "0064 04 000000");
    // The record asks for rate code 4, but trigger type 3 overrides it: the frame carries 0C, and
    // the rate entry must be looked up with 12 as well. Looking it up with the record's own code
    // would send the one-second count 0004 instead of 0960.
    QTest::newRow("crossing trigger sends rate byte 12 and its entry")
        << Record(4, 50, 3, 0, 500) << Sensors({Sensor(Voltage5)}) << true
        << Hex("BC9E06 01"
               "10A5 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF" // slot 2: 151..179, 165
               "FF F5 0960 00" // entry 17: every 10 minutes
               "0032 0C 000000");
    // The rate code goes out unchanged as 00. Just the table entry is borrowed from the one-second
    // rate.
    QTest::newRow("manual sampling takes the one-second entry") << Record(0, 10) << Sensors({Sensor(Voltage25)}) << true
                                                                << Hex("BC9E06 01"
                                                                       "105F 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF"
                                                                       "FF F5 0004 00"
                                                                       "000A 00 000000");
    // Light is the ninth in the list and has no port word left, so it is dropped and the frame
    // keeps its length.
    QTest::newRow("more than eight selected sensors: the first eight")
        << Record(4, 100)
        << Sensors({Sensor(Voltage25), Sensor(Voltage25), Sensor(Voltage25), Sensor(Voltage25), Sensor(Voltage25),
               Sensor(Voltage25), Sensor(Voltage25), Sensor(Voltage25), Sensor(Light)})
        << true
        << Hex("BC9E06 01"
               "105F 105F 105F 105F 105F 105F 105F 105F"
               "FF F5 0004 00"
               "0064 04 000000");
}

void TestCordaxFrames::setupPart1ForEachSetUp()
{
    QFETCH(CommandParametersStruct, record);
    QFETCH(CordaxRequestSetup, setup);
    QFETCH(bool, autoDetect);
    QFETCH(QByteArray, expected);

    const CCordaxCatalogue catalogue = CordaxTest::Catalogue();
    CCordaxProtocolTables tables;
    // The table has to be filled before the first lookup.
    tables.InitializeRateInfoArray();
    // The lookup uses the rate byte worked out for the frame, not the record's loggerRateCode,
    // because the two differ for a crossing trigger. Frame and entry have to agree on the rate.
    const RateInfo rate = tables.GetRateInfo(static_cast<unsigned char>(CordaxSetup1RateByte(record)),
        static_cast<unsigned char>(CordaxSetup1ActivePositions(setup)));
    const QByteArray frame = BuildCordaxSetup1Request(record, setup, catalogue, autoDetect, rate);
    // The length is checked on its own first, so a missing or extra field shows up as a wrong size
    // before the bytes are compared.
    QCOMPARE(frame.size(), 31);
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

void TestCordaxFrames::everyActivePositionCountsForTheRateEntry()
{
    // An active position whose sensor is unidentified (slot 0) still counts: at
    // the maximum rate two active positions pick the entry for two sensors.
    const CordaxRequestSetup setup
        = Sensors({Sensor(CordaxTest::Voltage25), Sensor(0, 2), Sensor(CordaxTest::Light, 0)});
    // The count is of positions, not measurements: the unidentified one has two active
    // measurements and adds one, and Light with none adds nothing, so 1 + 1 + 0 = 2.
    QCOMPARE(CordaxSetup1ActivePositions(setup), 2);
    CCordaxProtocolTables tables;
    tables.InitializeRateInfoArray();
    const RateInfo rate = tables.GetRateInfo(10, static_cast<unsigned char>(CordaxSetup1ActivePositions(setup)));
    // These two values tell the entry apart from the one for three sensors, which has 0x24 = 36 as
    // its second rate byte and three samples per packet.
    QCOMPARE(int(rate.rateByte2), 23);
    QCOMPARE(int(rate.samplesPerPacket), 7);
}

// The ten bytes are BC 9E 07, timing kind, gate count, flag width, gate distance, a two-byte level
// and the trigger byte, type times 16 plus sensor. In these rows the kind is 10 * method +
// measurement: velocity between gates is 10 + 1 = 0B. Type 1 on sensor 2 gives 12.
void TestCordaxFrames::setupPart2CarriesTimingKindAndTrigger_data()
{
    QTest::addColumn<CordaxRequestSetup>("setup");
    QTest::addColumn<CommandParametersStruct>("record");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("velocity between gates, level 300 above on sensor 2")
        << Timing(1, 1) << Record(0, 0, 1, 2, 300) << Hex("BC9E07 0B 02 03 14 012C 12");
    QTest::newRow("time between gates") << Timing(0, 1) << Record(0, 0) << Hex("BC9E07 0A 02 03 14 0000 00");
    // The gate count does not follow from the method alone: between gates, time and velocity use
    // two gates and acceleration one.
    QTest::newRow("acceleration between gates: one gate")
        << Timing(2, 1) << Record(0, 0) << Hex("BC9E07 0C 01 03 14 0000 00");
    QTest::newRow("time at one gate") << Timing(0, 0) << Record(0, 0) << Hex("BC9E07 00 01 03 14 0000 00");
    QTest::newRow("velocity at one gate") << Timing(1, 0) << Record(0, 0) << Hex("BC9E07 01 01 03 14 0000 00");
    QTest::newRow("pendulum time") << Timing(0, 2) << Record(0, 0) << Hex("BC9E07 14 01 03 14 0000 00");
    QTest::newRow("pendulum velocity: two gates") << Timing(1, 2) << Record(0, 0) << Hex("BC9E07 15 02 03 14 0000 00");
    // The pattern would give 22 here, but that combination falls back to kind 0 with one gate, the
    // same result as when nothing is chosen.
    QTest::newRow("pendulum acceleration has no kind: time at one gate")
        << Timing(2, 2) << Record(0, 0) << Hex("BC9E07 00 01 03 14 0000 00");
    QTest::newRow("no timing chosen yet") << Timing(-1, -1) << Record(0, 0) << Hex("BC9E07 00 01 03 14 0000 00");
    // 2.9 becomes 02 without rounding. 300.7 becomes 300 = 0x012C, and the single byte keeps 2C,
    // which is 44.
    QTest::newRow("widths are truncated, distance keeps its low byte")
        << Timing(0, 0, 2.9, 300.7) << Record(0, 0, 2, 1, 4095) << Hex("BC9E07 00 01 02 2C 0FFF 21");
    QTest::newRow("a negative level as a signed 16-bit number")
        << Timing(0, 0) << Record(0, 0, 2, 0, -100) << Hex("BC9E07 00 01 03 14 FF9C 20");
    // Type 5 reuses the level field for the delay in milliseconds: 2000 is 07D0. The type still
    // goes in the upper half of the last byte.
    QTest::newRow("start delay of 2000 ms")
        << Timing(0, 0) << Record(0, 0, 5, 0, 2000) << Hex("BC9E07 00 01 03 14 07D0 50");
    QTest::newRow("relay control on sensor 3")
        << Timing(0, 0) << Record(0, 0, 4, 3, 100) << Hex("BC9E07 00 01 03 14 0064 43");
}

void TestCordaxFrames::setupPart2CarriesTimingKindAndTrigger()
{
    QFETCH(CordaxRequestSetup, setup);
    QFETCH(CommandParametersStruct, record);
    QFETCH(QByteArray, expected);
    const QByteArray frame = BuildCordaxSetup2Request(record, CordaxTimingSetupOf(setup));
    QCOMPARE(frame.size(), 10);
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

// The expected figures follow from gain = 2048 / (c - d) and offset = 4095 - gain * c. For
// adjacent readings the gain is 2048 and the offset 4095 - 2048 * 2001 = -4093953.
void TestCordaxFrames::handshakeGainAndOffset_data()
{
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("d");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("reading");
    QTest::addColumn<int>("value");

    // Reading c converts to 4095 and d to 2047, whatever the two readings are.
    QTest::newRow("upper reference") << 3000 << 1000 << 1.024 << 1023.0 << 3000 << 4095;
    QTest::newRow("lower reference") << 3000 << 1000 << 1.024 << 1023.0 << 1000 << 2047;
    QTest::newRow("half way") << 3000 << 1000 << 1.024 << 1023.0 << 2000 << 3071;
    QTest::newRow("zero reading") << 3000 << 1000 << 1.024 << 1023.0 << 0 << 1023;
    QTest::newRow("ideal converter") << 4095 << 2047 << 1.0 << 0.0 << 1234 << 1234;
    // With c below d the gain is negative, 2048 / -2000 = -1.024, and the offset is 4095 + 1024 =
    // 5119. Such a pair is accepted, and reading c still gives 4095.
    QTest::newRow("references the other way round") << 1000 << 3000 << -1.024 << 5119.0 << 1000 << 4095;
    QTest::newRow("adjacent readings") << 2001 << 2000 << 2048.0 << -4093953.0 << 2001 << 4095;
    // 1999 * 1.024 + 1023 = 3069.976, which rounding would turn into 3070.
    QTest::newRow("a fraction is truncated") << 3000 << 1000 << 1.024 << 1023.0 << 1999 << 3069;
}

void TestCordaxFrames::handshakeGainAndOffset()
{
    QFETCH(int, c);
    QFETCH(int, d);
    QFETCH(double, gain);
    QFETCH(double, offset);
    QFETCH(int, reading);
    QFETCH(int, value);
    double g = 0.0, o = 0.0;
    QVERIFY(CordaxAdcCalibration(c, d, g, o));
    // Tolerance: the two quotients are single divisions, exact to a few ulps.
    QVERIFY2(qAbs(g - gain) < 1e-12, qPrintable(QString::number(g, 'g', 17)));
    QVERIFY2(qAbs(o - offset) < 1e-9, qPrintable(QString::number(o, 'g', 17)));
    // The conversion uses the computed g and o, not the table's figures, and the comparison is
    // exact. Since the value is truncated, a calibration slightly too low would show up as 4094 in
    // place of 4095.
    QCOMPARE(CordaxAnalogValue(reading, g, o), value);
}

void TestCordaxFrames::handshakeWithEqualReferenceReadingsIsRefused()
{
    // Equal readings would divide by zero. The odd starting values 7 and 8 prove that a refusal
    // leaves the caller's variables as they were.
    double gain = 7.0, offset = 8.0;
    QVERIFY(!CordaxAdcCalibration(2000, 2000, gain, offset));
    QCOMPARE(gain, 7.0);
    QCOMPARE(offset, 8.0);

    // The same case through the parser: bytes 8 to 11 hold 07D0 twice, 2000 for both references.
    // The record has its full length, so the refusal can come only from the readings, and the
    // earlier gain of 5 must survive it.
    QByteArray record(28, '\0');
    record[8] = char(0x07);
    record[9] = char(0xD0);
    record[10] = char(0x07);
    record[11] = char(0xD0);
    CordaxHandshake handshake;
    handshake.adcGain = 5.0;
    QVERIFY(!ParseCordaxHandshake(U(record), record.size(), handshake));
    QCOMPARE(handshake.adcGain, 5.0);
}

void TestCordaxFrames::handshakeRecordGivesVersions()
{
    // firmware 2.15, hardware 1.05, c = 3000 (0BB8), d = 1000 (03E8)
    const QByteArray record = Hex("020F 0105 00000000 0BB8 03E8 00000000000000000000000000000000");
    QCOMPARE(record.size(), 28);
    CordaxHandshake handshake;
    QVERIFY(ParseCordaxHandshake(U(record), record.size(), handshake));
    // A version is two bytes, the whole number and the hundredths: 02 0F is 2 + 15 / 100. QCOMPARE
    // allows doubles a small relative difference, so the sum need not be bit-exact.
    QCOMPARE(handshake.firmwareVersion, 2.15);
    QCOMPARE(handshake.hardwareVersion, 1.05);
    QCOMPARE(handshake.upperReading, 3000);
    QCOMPARE(handshake.lowerReading, 1000);
    QCOMPARE(handshake.adcGain, Gain);
    QCOMPARE(handshake.adcOffset, Offset);

    // References read as signed numbers.
    const QByteArray negative = Hex("0100 0100 00000000 0800 FF00 00000000000000000000000000000000");
    // The same handshake object is parsed into again, so the new readings must replace the old
    // ones. FF00 is -256 as a signed number and would be 65280 as an unsigned one.
    QVERIFY(ParseCordaxHandshake(U(negative), negative.size(), handshake));
    QCOMPARE(handshake.upperReading, 2048);
    QCOMPARE(handshake.lowerReading, -256);
}

// The low twelve bits of each port word are looked up in the catalogue's id windows. The first
// port without a match ends the walk, and the ports after it report slot 0 even if their words
// would match.
void TestCordaxFrames::statusIdentifiesSensorsUntilTheWalkStops_data()
{
    using namespace CordaxTest;
    QTest::addColumn<QVector<int>>("words");
    QTest::addColumn<QVector<int>>("expectedSlots");
    QTest::addColumn<int>("count");

    QTest::newRow("port 0 empty: no sensors, whatever follows")
        << QVector<int> {0x0FFF, 0x105F, 0x105F} << QVector<int> {0, 0, 0, 0, 0, 0, 0, 0} << 0;
    // 0x1010 has the id 16, which lies in no window. Port 2 holds a good word but is not reached.
    QTest::newRow("port 1 unknown: only port 0")
        << QVector<int> {0x105F, 0x1010, 0x105F} << QVector<int> {Voltage25, 0, 0, 0, 0, 0, 0, 0} << 1;
    QTest::newRow("two sensors, then no sensor")
        << QVector<int> {0x105F, 0x1162} << QVector<int> {Voltage25, Light, 0, 0, 0, 0, 0, 0} << 2;
    QTest::newRow("kind bits of the word are ignored")
        << QVector<int> {0xF05F, 0x2162} << QVector<int> {Voltage25, Light, 0, 0, 0, 0, 0, 0} << 2;
    QTest::newRow("ids 151 to 179 fold onto slot 2")
        << QVector<int> {0x0097, 0x00B3} << QVector<int> {Voltage5, Voltage5, 0, 0, 0, 0, 0, 0} << 2;
    // Slot 1 covers 86 to 103: both ends of that range are accepted, and 104 stops the walk at
    // port 2.
    QTest::newRow("window ends are half open")
        << QVector<int> {86, 103, 104} << QVector<int> {Voltage25, Voltage25, 0, 0, 0, 0, 0, 0} << 2;
    // No empty word ends this list, so the walk has to stop by itself after port 7.
    QTest::newRow("eight sensors") << QVector<int> {0x105F, 0x105F, 0x105F, 0x105F, 0x105F, 0x105F, 0x105F,
        0x45E1} << QVector<int> {Voltage25, Voltage25, Voltage25, Voltage25, Voltage25, Voltage25, Voltage25, Distance}
                                   << 8;
    // 0x0FF1 is 4081, a value that differs from the usual empty word 0FFF but stops the walk in
    // the same way.
    QTest::newRow("an id above 4080 stops before its port")
        << QVector<int> {0x105F, 0x0FF1, 0x105F} << QVector<int> {Voltage25, 0, 0, 0, 0, 0, 0, 0} << 1;
}

void TestCordaxFrames::statusIdentifiesSensorsUntilTheWalkStops()
{
    QFETCH(QVector<int>, words);
    QFETCH(QVector<int>, expectedSlots);
    QFETCH(int, count);
    const QByteArray payload = StatusPayload(words);
    CordaxStatus status;
    QVERIFY(ParseCordaxStatus(U(payload), payload.size(), CordaxTest::Catalogue(), Gain, Offset, status));
    QCOMPARE(status.numberOfSensors, count);
    // The ports behind the stopping point are compared too, which is what shows that they are
    // cleared to slot 0.
    for (int port = 0; port < 8; ++port)
        QCOMPARE(int(status.sensorSlot[port]), expectedSlots[port]);
}

// The logger's raw zero goes through the handshake calibration first and is then compared with the
// sensor's default zero. A difference of 160 is accepted and one of 200 is not, so the limit lies
// between them.
void TestCordaxFrames::statusTakesALoggerZeroOnlyNearTheDefault_data()
{
    using namespace CordaxTest;
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("rawZero");
    QTest::addColumn<int>("zero");

    // Gain 1.024, offset 1023: raw 1099 converts to 2148 (100 from 2048), raw
    // 1197 to 2248 (200 from it), raw 845 to 1888 (160 below).
    QTest::newRow("100 away: taken") << 0x105F << 1099 << 2148;
    QTest::newRow("200 away: the default") << 0x105F << 1197 << 2048;
    QTest::newRow("160 below: taken") << 0x105F << 845 << 1888;
    // The same raw value that was taken as 2148 above is 1466 away from this sensor's default of
    // 682, so the default stays.
    QTest::newRow("a sensor with its own zero") << 0x1359 << 1099 << 682;
    QTest::newRow("no sensor: slot 0's zero") << 0x0FFF << 1099 << 0;
}

void TestCordaxFrames::statusTakesALoggerZeroOnlyNearTheDefault()
{
    QFETCH(int, word);
    QFETCH(int, rawZero);
    QFETCH(int, zero);
    const QByteArray payload = StatusPayload({word}, {rawZero});
    CordaxStatus status;
    QVERIFY(ParseCordaxStatus(U(payload), payload.size(), CordaxTest::Catalogue(), Gain, Offset, status));
    QCOMPARE(status.zeroConst[0], zero);
}

void TestCordaxFrames::statusReadsRateTimingAndTriggerFields()
{
    // The arguments are chosen so that a wrong type shows: 50000 read as signed would be -15536,
    // and -100 read as unsigned would be 65436. Auto-detect is off because the helper's default is
    // on.
    const QByteArray payload = StatusPayload({0x105F}, {}, 50000, 10, -100, 0x21, false);
    CordaxStatus status;
    QVERIFY(ParseCordaxStatus(U(payload), payload.size(), CordaxTest::Catalogue(), Gain, Offset, status));
    QCOMPARE(status.autoDetect, false);
    // 255 and 245 come back as positive numbers, so the rate bytes must not be read as signed
    // characters.
    QCOMPARE(int(status.rateByte1), 255);
    QCOMPARE(int(status.rateByte2), 245);
    QCOMPARE(int(status.rateCount), 4);
    QCOMPARE(status.numberOfSamples, 50000); // unsigned
    QCOMPARE(status.loggerRateCode, 10);
    QCOMPARE(int(status.timingKind), 11);
    QCOMPARE(int(status.gateCount), 2);
    QCOMPARE(int(status.flagWidth), 3);
    QCOMPARE(int(status.gateDistance), 20);
    QCOMPARE(int(status.triggerLevel), -100); // signed
    QCOMPARE(int(status.triggerType), 2);
    QCOMPARE(int(status.triggerChannel), 1);
}

void TestCordaxFrames::shortPayloadsAreRefused()
{
    const QByteArray status = StatusPayload({0x105F});
    CordaxStatus parsed;
    // The buffer holds all 61 bytes. The parser has to go by the length it is given, not by what
    // happens to lie behind the pointer.
    QVERIFY(!ParseCordaxStatus(U(status), 60, CordaxTest::Catalogue(), Gain, Offset, parsed));
    QVERIFY(!ParseCordaxStatus(nullptr, 61, CordaxTest::Catalogue(), Gain, Offset, parsed));
    CordaxHandshake handshake;
    QVERIFY(!ParseCordaxHandshake(U(status), 27, handshake));
    CordaxTimingEvent event;
    // The length needed depends on the gate count: two gates need 16 bytes, so 15 are refused,
    // while one gate needs 8, which the next check accepts from the same buffer.
    QVERIFY(!ParseCordaxTimingData(U(status), 15, 2, event));
    QVERIFY(ParseCordaxTimingData(U(status), 8, 1, event));
    int offset = 0, block = 0;
    QVERIFY(!ParseCordaxFirmwareBlockCheck(U(status), 3, offset, block));
}

// Fields follow each other without padding, two bytes for an analog sensor and four for a timer,
// counter or distance sensor. Bit j of present says that sensor j delivered a value, so two
// sensors give 3.
void TestCordaxFrames::dataPacketFieldsByDataKind_data()
{
    QTest::addColumn<QVector<int>>("kinds");
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<unsigned>("present");

    // Ticks of the 24 MHz clock: 0x016E3600 is 24,000,000, one second.
    QTest::newRow("analog: low 12 bits, calibrated, truncated")
        << QVector<int> {CordaxKindAnalog, CordaxKindAnalog} << Hex("FBB8 07D0") << QVector<double> {4095, 3071} << 3u;
    // Masking the low four bits turns 016E360F into 016E3600, exactly one second. Without the mask
    // the value would be 15 ticks too long.
    QTest::newRow("timer: low four bits of the last byte dropped")
        << QVector<int> {CordaxKindTimer} << Hex("016E360F") << QVector<double> {1.0} << 1u;
    QTest::newRow("counter: signed") << QVector<int> {CordaxKindCounter} << Hex("FFFFFFFE") << QVector<double> {-2}
                                     << 1u;
    // The echo covers the way there and back: 1 s * 342 m/s / 2 = 171 m.
    QTest::newRow("distance: half the echo time at 342 m/s")
        << QVector<int> {CordaxKindDistance} << Hex("016E3600") << QVector<double> {171.0} << 1u;
    // The sensor of kind 0 leaves the read position where it was, so the analog sensor takes the
    // first two bytes: 1000 becomes 2047. Bit 0 stays clear, and its 0 in the values column is a
    // filler that is not compared.
    QTest::newRow("a kind the logger does not send takes no bytes")
        << QVector<int> {0, CordaxKindAnalog} << Hex("03E8") << QVector<double> {0, 2047} << 2u;
    QTest::newRow("mixed widths run on") << QVector<int> {CordaxKindAnalog, CordaxKindCounter, CordaxKindAnalog}
                                         << Hex("0BB8 00000005 03E8") << QVector<double> {4095, 5, 2047} << 7u;
}

void TestCordaxFrames::dataPacketFieldsByDataKind()
{
    QFETCH(QVector<int>, kinds);
    QFETCH(QByteArray, fields);
    QFETCH(QVector<double>, values);
    QFETCH(unsigned, present);
    // A packet is 29 bytes with one byte ahead of the fields, so the fields are laid in from
    // offset 1. Replacing as many bytes as are inserted keeps the length at 29.
    QByteArray payload(29, '\0');
    payload.replace(1, fields.size(), fields);
    payload.truncate(29);
    CordaxSample sample;
    QCOMPARE(
        DecodeCordaxDataPacket(U(payload), payload.size(), kinds.constData(), kinds.size(), 1, Gain, Offset, &sample),
        1);
    // The mask is compared exactly before the values, because the loop below skips sensors whose
    // bit is clear and would otherwise pass over a missing one.
    QCOMPARE(sample.present, present);
    for (int j = 0; j < values.size(); ++j)
        if (present & (1u << j))
            QCOMPARE(sample.values[j], values[j]);
}

void TestCordaxFrames::dataPacketAtTheMaximumRateHoldsSeveralSamples()
{
    // One analog sensor at the maximum rate: 13 samples of two bytes each.
    QByteArray payload(1, '\0');
    // The samples are 1000 to 1012. The low byte runs from E8 to F4 and does not carry, so the
    // high byte can stay 03.
    for (int i = 0; i < 13; ++i) {
        payload.append(char(0x03));
        payload.append(char(0xE8 + i));
    }
    // One leading byte and 26 bytes of samples make 27, so two bytes of padding remain. They could
    // hold a fourteenth sample, which shows that the count passed in, 13, ends the decoding.
    payload.append(QByteArray(29 - payload.size(), '\0'));
    const int kinds[1] = {CordaxKindAnalog};
    CordaxSample samples[13];
    // Gain 1 and offset 0 leave the raw readings unchanged, so the values show the order of the
    // samples directly.
    QCOMPARE(DecodeCordaxDataPacket(U(payload), 29, kinds, 1, 13, 1.0, 0.0, samples), 13);
    for (int i = 0; i < 13; ++i)
        QCOMPARE(samples[i].values[0], 1000.0 + i);
}

void TestCordaxFrames::dataPacketNeverReadsPastItsPayload()
{
    // Eight four-byte sensors need 32 bytes; a packet holds 28 after its first.
    QByteArray payload(29, char(0x11));
    // The array has exactly eight kinds. That is why the last check below, which passes a count of
    // 200, depends on the decoder limiting the count before it reads the kinds.
    const int kinds[8] = {CordaxKindCounter, CordaxKindCounter, CordaxKindCounter, CordaxKindCounter, CordaxKindCounter,
        CordaxKindCounter, CordaxKindCounter, CordaxKindCounter};
    CordaxSample samples[4];
    // A sample that does not fit whole is not counted, so the result is 0 even though seven of the
    // eight counters would fit.
    QCOMPARE(DecodeCordaxDataPacket(U(payload), 29, kinds, 8, 1, 1.0, 0.0, samples), 0);
    // Two samples of seven analog sensors (28 bytes) fit; a third does not.
    const int analog[7] = {CordaxKindAnalog, CordaxKindAnalog, CordaxKindAnalog, CordaxKindAnalog, CordaxKindAnalog,
        CordaxKindAnalog, CordaxKindAnalog};
    QCOMPARE(DecodeCordaxDataPacket(U(payload), 29, analog, 7, 3, 1.0, 0.0, samples), 2);
    // A count of sensors past the ports is taken as eight.
    QCOMPARE(DecodeCordaxDataPacket(U(payload), 29, kinds, 200, 1, 1.0, 0.0, samples), 0);
}

void TestCordaxFrames::samplesPerPacketFollowTheCurrentRateEntry()
{
    CCordaxProtocolTables tables;
    tables.InitializeRateInfoArray();
    // The return value is ignored on purpose: the lookup also makes its entry the current one,
    // which the next two checks read. The order of lookups and checks therefore matters.
    tables.GetRateInfo(10, 3);
    QCOMPARE(CordaxSamplesPerPacket(10, tables.CurrentRateInfo()), 3);
    // Below the maximum rate a packet holds one sample whatever the current entry says, here an
    // entry with three.
    QCOMPARE(CordaxSamplesPerPacket(9, tables.CurrentRateInfo()), 1);
    tables.GetRateInfo(9, 1);
    // Rate code 10 paired with an entry for another rate has no samples per packet to offer, so
    // the answer is 0.
    QCOMPARE(CordaxSamplesPerPacket(10, tables.CurrentRateInfo()), 0); // such a packet is ignored
}

// The payload is a row of 32-bit big-endian edge times t1 to t4. From the first row: a = t2 - t1 =
// 12,000,000 ticks = 0.5 s, b = t3 - t1 = 1.0, c = t4 - t3 = 0.25, and d and e are t1 and t2
// themselves.
void TestCordaxFrames::timingDataDifferencesWrapWithTheClock_data()
{
    QTest::addColumn<int>("gates");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("e");

    const double D = 24000000.0;
    // 24,000,000 = 016E3600, 36,000,000 = 02255100, 48,000,000 = 02DC6C00, 54,000,000 = 0337F980
    QTest::newRow("two gates") << 2 << Hex("016E3600 02255100 02DC6C00 0337F980") << 0.5 << 1.0 << 0.25 << 1.0 << 1.5;
    // With one gate t3 and t4 count as 0. So b is 0 - 24,000,000 taken modulo 2^32, a large
    // positive number rather than a negative one, and c is 0.
    QTest::newRow("one gate: no third time")
        << 1 << Hex("016E3600 02255100") << 0.5 << (4294967296.0 - 24000000.0) / D << 0.0 << 1.0 << 1.5;
    // From FFFFFFF0 to 00000010 is 0x20 = 32 ticks in unsigned 32-bit arithmetic. Subtracting
    // after conversion to double would give a large negative time.
    QTest::newRow("the clock wrapped between the edges")
        << 2 << Hex("FFFFFFF0 00000010 00000020 00000040") << 32 / D << 48 / D << 32 / D << 4294967280.0 / D << 16 / D;
}

void TestCordaxFrames::timingDataDifferencesWrapWithTheClock()
{
    QFETCH(int, gates);
    QFETCH(QByteArray, payload);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, d);
    QFETCH(double, e);
    // This checks the row itself against the protocol's length for its gate count, so a mistyped
    // payload is not blamed on the parser.
    QCOMPARE(payload.size(), Cordax::TimingDataLength(gates));
    CordaxTimingEvent event;
    QVERIFY(ParseCordaxTimingData(U(payload), payload.size(), gates, event));
    QCOMPARE(event.a, a);
    QCOMPARE(event.b, b);
    QCOMPARE(event.c, c);
    QCOMPARE(event.d, d);
    QCOMPARE(event.e, e);
}

// Type 1 starts above the level and type 2 below it. Both are strict, so a value equal to the
// level keeps waiting. Types 0, 4 and 5 do not hold the run back here.
void TestCordaxFrames::levelTriggers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("wait");

    QTest::newRow("above 500: 400 waits") << 1 << 400.0 << true;
    QTest::newRow("above 500: 500 waits") << 1 << 500.0 << true;
    QTest::newRow("above 500: 501 starts") << 1 << 501.0 << false;
    QTest::newRow("below 500: 600 waits") << 2 << 600.0 << true;
    QTest::newRow("below 500: 500 waits") << 2 << 500.0 << true;
    QTest::newRow("below 500: 499 starts") << 2 << 499.0 << false;
    QTest::newRow("no trigger starts") << 0 << 0.0 << false;
    QTest::newRow("relay control never waits") << 4 << 0.0 << false;
    QTest::newRow("start delay is the logger's") << 5 << 0.0 << false;
}

void TestCordaxFrames::levelTriggers()
{
    QFETCH(int, type);
    QFETCH(double, value);
    QFETCH(bool, wait);
    // The level is fixed at 500 for all rows, and -1 stands for no previous value. Level triggers
    // have to hand that -1 back unchanged, since the previous value belongs to the crossing
    // trigger.
    const CordaxTriggerCheck check = CheckCordaxTrigger(type, 500, value, -1);
    QCOMPARE(check.keepWaiting, wait);
    QCOMPARE(check.crossing, false);
    QCOMPARE(int(check.previous), -1);
}

// The steps form one sequence: each call gets the previous value returned by the one before, so
// they cannot be reordered or removed singly.
void TestCordaxFrames::crossingEventTrigger()
{
    // Level 100: no previous value, so 90 only becomes the previous one.
    CordaxTriggerCheck check = CheckCordaxTrigger(3, 100, 90.0, -1);
    QVERIFY(check.keepWaiting);
    QVERIFY(!check.crossing);
    QCOMPARE(int(check.previous), 90);
    // 90 -> 120 crosses upward.
    check = CheckCordaxTrigger(3, 100, 120.7, check.previous);
    QVERIFY(check.keepWaiting);
    // A crossing is reported while keepWaiting stays true, so the two flags must be read
    // separately. The stored value is truncated, 120.7 to 120.
    QVERIFY(check.crossing);
    QCOMPARE(int(check.previous), 120);
    // Equal to the level: no crossing, the previous value stays.
    check = CheckCordaxTrigger(3, 100, 100.0, check.previous);
    QVERIFY(!check.crossing);
    // If 100 were stored here, the next value would be compared with the level itself and the side
    // the signal came from would be lost.
    QCOMPARE(int(check.previous), 120);
    // 120 -> 80 crosses downward.
    check = CheckCordaxTrigger(3, 100, 80.0, check.previous);
    QVERIFY(check.crossing);
    QCOMPARE(int(check.previous), 80);
    // Still below: no crossing.
    check = CheckCordaxTrigger(3, 100, 70.0, check.previous);
    QVERIFY(!check.crossing);
    // A value beyond 16 bits is kept as the largest one.
    check = CheckCordaxTrigger(3, 100, 1e9, check.previous);
    // The limit is needed because converting 1e9 directly to a 16-bit integer is undefined in C++.
    QCOMPARE(int(check.previous), 32767);
}

void TestCordaxFrames::relaySwitchesOnAboveAndOffBelowTheLevel()
{
    // Level 100: 90, 120, 130, 80, then 100 exactly.
    bool on = false;
    QVector<CordaxRelayAction> actions;
    // The function keeps no state: it gets the relay's present state and returns an action, and
    // the loop updates the state as a caller must. Without that update 130 would ask for TurnOn a
    // second time.
    for (double value : {90.0, 120.0, 130.0, 80.0, 100.0}) {
        const CordaxRelayAction action = CordaxRelayControl(on, value, 100);
        if (action == CordaxRelayAction::TurnOn)
            on = true;
        else if (action == CordaxRelayAction::TurnOff)
            on = false;
        actions.append(action);
    }
    const QVector<CordaxRelayAction> expected {CordaxRelayAction::None, CordaxRelayAction::TurnOn,
        CordaxRelayAction::None, CordaxRelayAction::TurnOff, CordaxRelayAction::None};
    QVERIFY(actions == expected);
    // The loop reaches the exact level with the relay off. This covers the same value with it on:
    // in both cases the relay stays as it is.
    QVERIFY(CordaxRelayControl(true, 100.0, 100) == CordaxRelayAction::None);
}

// The expected time is samples * sampleSeconds, and the grace is the larger of three packet
// intervals and the floor. A run is over when the time since the start has reached the expected
// time plus the grace and the silence has reached the grace. In the first row 1200 ms is past 1000
// but short of 1500, so the run goes on despite the long silence.
void TestCordaxFrames::aRunShortOfPacketsIsOverAfterSilencePastItsExpectedEnd_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<double>("sampleSeconds");
    QTest::addColumn<int>("perPacket");
    QTest::addColumn<qint64>("sinceStartMs");
    QTest::addColumn<qint64>("sinceLastPacketMs");
    QTest::addColumn<qint64>("expectedMs");
    QTest::addColumn<qint64>("graceMs");
    QTest::addColumn<bool>("over");
    // 100 samples at 100 per second: 1000 ms; 3 intervals of 10 ms are less
    // than the floor of 500 ms.
    QTest::newRow("before the expected end")
        << 100 << 0.01 << 1 << qint64(1200) << qint64(1200) << qint64(1000) << qint64(500) << false;
    // 1500 ms is exactly 1000 + 500, so the limit itself already counts as over.
    QTest::newRow("silent past the end by the grace")
        << 100 << 0.01 << 1 << qint64(1500) << qint64(510) << qint64(1000) << qint64(500) << true;
    QTest::newRow("a late packet is waited for")
        << 100 << 0.01 << 1 << qint64(1700) << qint64(200) << qint64(1000) << qint64(500) << false;
    // One sample every 10 s: three intervals are 30 s, beyond the floor.
    QTest::newRow("slow rate, silent 20 s")
        << 5 << 10.0 << 1 << qint64(80000) << qint64(20000) << qint64(50000) << qint64(30000) << false;
    // Both limits are met exactly: 80000 = 50000 + 30000 since the start, and 30000 ms of silence.
    QTest::newRow("slow rate, silent 30 s")
        << 5 << 10.0 << 1 << qint64(80000) << qint64(30000) << qint64(50000) << qint64(30000) << true;
    // 13 samples a packet at 10000 per second: 3 packet intervals are 3.9 ms.
    QTest::newRow("fast rate, the floor")
        << 1300 << 0.0001 << 13 << qint64(640) << qint64(500) << qint64(130) << qint64(500) << true;
}

void TestCordaxFrames::aRunShortOfPacketsIsOverAfterSilencePastItsExpectedEnd()
{
    QFETCH(int, samples);
    QFETCH(double, sampleSeconds);
    QFETCH(int, perPacket);
    QFETCH(qint64, sinceStartMs);
    QFETCH(qint64, sinceLastPacketMs);
    QFETCH(qint64, expectedMs);
    QFETCH(qint64, graceMs);
    QFETCH(bool, over);
    // The 3 is the number of packet intervals and the 500 the floor in milliseconds, and the
    // expectations in the table are worked out for these two.
    const RunEnd end = ExpectedRunEnd(samples, sampleSeconds, perPacket, 3, 500);
    QCOMPARE(end.expectedMs, expectedMs);
    QCOMPARE(end.graceMs, graceMs);
    QCOMPARE(RunOverdue(end, sinceStartMs, sinceLastPacketMs), over);
}

// The appless main creates no application object, which is enough because the tests just call
// functions and need no event loop. The moc file is included after it because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestCordaxFrames)
#include "tst_cordax_frames.moc"
