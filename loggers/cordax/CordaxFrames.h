#pragma once

// Frames of the USB sensor-link logger family (19200 baud, 8N1). Host frames
// start BC 9E, logger frames 3D B7; then an operation code and a payload whose
// length the code fixes. There is no length field and no checksum; numbers are
// big-endian. Everything here is pure: builders take plain records and return
// the bytes, parsers take payload bytes and fill plain records, so each frame
// can be checked by eye against a table of bytes.

#include "loggers/cordax/CordaxProtocolTables.h"
#include "loggerapi/ILogger.h"

#include <QByteArray>
#include <QVector>

class CCordaxCatalogue;

namespace Cordax {

constexpr unsigned char HostSync1 = 0xBC;
constexpr unsigned char HostSync2 = 0x9E;
constexpr unsigned char LoggerSync1 = 0x3D;
constexpr unsigned char LoggerSync2 = 0xB7;

// Operation codes of host frames.
enum HostOp : unsigned char {
    HostRun = 0x01,
    HostStop = 0x02,
    HostSnapshot = 0x03,
    HostStatus = 0x04,
    HostSetup1 = 0x06,
    HostSetup2 = 0x07,
    HostDetect = 0x08,
    HostInputMode = 0x0A,
    HostGoodbye = 0x0B,
    HostTimingRun = 0x0C,
    HostRelayOn = 0x0F,
    HostRelayOff = 0x10,
};

// Operation codes of logger frames.
enum LoggerOp : unsigned char {
    OpRunAck = 0x01,
    OpStopAck = 0x02,
    OpSnapshotAck = 0x03, // snapshot or manual sample acknowledged
    OpStatus = 0x04,
    OpSetup1Ack = 0x06, // with status
    OpSetup2Ack = 0x07, // with status
    OpHandshake = 0x08,
    OpDataPacket = 0x09,
    OpInputModeAck = 0x0A,
    OpTimingRunAck = 0x0C,
    OpTimingData = 0x11,
    OpFirmwareStep1 = 0xF1,
    OpFirmwareStep2 = 0xF2,
    OpFirmwareBlockCheck = 0xF3,
    OpFirmwareStep4 = 0xF4,
};

// Payload lengths of logger frames.
constexpr int StatusPayloadLength = 61;
constexpr int SnapshotAckPayloadLength = 29; // not used by the host
constexpr int HandshakePayloadLength = 29; // boot-loader flag, then the record
constexpr int HandshakeRecordLength = 28;
constexpr int DataPacketPayloadLength = 29;
constexpr int FirmwareBlockCheckLength = 4;
// Timing data: two 32-bit times per gate.
int TimingDataLength(int gateCount);

// Host frame lengths (the simulator cuts frames with them); 0 for an unknown code.
int HostFrameLength(unsigned char op);

// Ports of the logger; a status and the set-up request carry eight port words.
constexpr int PortCount = 8;
// Port word of a port without a sensor, and the relay marker of the set-up request.
constexpr int NoSensorWord = 0x0FFF;
constexpr int RelayMarkerWord = 0x5FFF;
// Port word of every active port in a photogate timing set-up.
constexpr int TimingPortWord = 0x209B;
// Port ids above this end the sensor walk of a status.
constexpr int LastValidSensorId = 4080;
// Ids 151..179 belong to the folded-id slot of the catalogue.
constexpr int FoldedIdFirst = 151;
constexpr int FoldedIdLast = 179;
// A logger-reported zero further than this (raw counts) from the catalogue's
// default is not believed.
constexpr int ZeroTolerance = 163;
// The logger's time base: a 24 MHz clock.
constexpr double TicksPerSecond = 24000000.0;
// Speed of sound the distance conversion uses, m/s.
constexpr double SpeedOfSound = 342.0;

// The number of samples that means "until stopped".
constexpr int ContinuousSamples = 89;

// Trigger types as the logger reports them.
enum TriggerType : int {
    TriggerNone = 0,
    TriggerAbove = 1,
    TriggerBelow = 2,
    TriggerCrossing = 3,
    TriggerRelay = 4,
    TriggerDelay = 5,
};

// The rate byte the set-up requests send for a crossing-event trigger.
constexpr int CrossingTriggerRateByte = 12;

} // namespace Cordax

// The fixed requests.
extern const unsigned char CordaxStopString[4];
extern const unsigned char CordaxRunString[4];
extern const unsigned char CordaxSnapshotString[4];
extern const unsigned char CordaxStatusString[4];
extern const unsigned char CordaxGoodByeString[4];
extern const unsigned char CordaxDetectString[3];

// A signed 16-bit value as its high and low byte (two's complement, big-endian).
void AppendCordaxWord(QByteArray& out, int value);

QByteArray BuildCordaxInputModeRequest(bool on);
// g = 1 for fewer than two gates, else 2.
QByteArray BuildCordaxTimingRunRequest(int gateCount);
// The relay bit of a trigger channel: 0x10, 0x20, 0x40, 0x80 for channels 0..3,
// 0 for any other channel (there is no relay there).
unsigned char CordaxRelayBit(int triggerChannel);
QByteArray BuildCordaxRelayOnRequest(int triggerChannel);
QByteArray BuildCordaxRelayOffRequest(int triggerChannel);

// One sensor of the set-up's selected-sensor list, as the set-up requests read it.
struct CordaxSelectedSensor {
    int slot = 0; // catalogue slot; 0 for none
    int activeMeasurements = 0;
};

// What the set-up requests read of the experiment set-up, copied out of it in one go.
struct CordaxRequestSetup {
    QVector<CordaxSelectedSensor> sensors; // in list order
    int timingMeasurement = 0; // 0 time, 1 velocity, 2 acceleration
    int timingMethod = 0; // 0 at one gate, 1 between gates, 2 pendulum
    double flagWidth = 0.0;
    double gateDistance = 0.0;
};

// Set-up part 1: the rate byte (12 for a crossing trigger, else the record's
// logger rate code), the number of active list positions (0..7 with an active
// measurement, whatever their word), and each position's 16-bit port word.
int CordaxSetup1RateByte(const CommandParametersStruct& record);
int CordaxSetup1ActivePositions(const CordaxRequestSetup& setup);
int CordaxSetup1PortWord(int position, const CommandParametersStruct& record, const CordaxRequestSetup& setup,
    const CCordaxCatalogue& catalogue);
// The 31-byte request; rate is the entry GetRateInfo chose for the rate byte and
// the active positions.
QByteArray BuildCordaxSetup1Request(const CommandParametersStruct& record, const CordaxRequestSetup& setup,
    const CCordaxCatalogue& catalogue, bool autoDetectMode, const RateInfo& rate);

// The photogate part of set-up part 2.
struct CordaxTimingSetup {
    unsigned char timingKind = 0; // 10 x method + measurement
    unsigned char gateCount = 1;
    unsigned char flagWidth = 0;
    unsigned char gateDistance = 0;
};
// Kind 10 x method + measurement for measurements and methods 0..2, except
// acceleration with the pendulum, which has no kind; that pair and values out
// of range give kind 0 (time at one gate). Two gates for kinds 10, 11 and 21.
CordaxTimingSetup CordaxTimingSetupOf(const CordaxRequestSetup& setup);
// The 10-byte request.
QByteArray BuildCordaxSetup2Request(const CommandParametersStruct& record, const CordaxTimingSetup& timing);

// Analog calibration from the two reference readings of the handshake: reading
// c converts to 4095 and d to 2047. False, leaving gain and offset alone, when
// c equals d (no calibration can be had from them).
bool CordaxAdcCalibration(int c, int d, double& gain, double& offset);
// reading x gain + offset, truncated toward zero to an integer (clamped to the
// range of int).
int CordaxAnalogValue(double reading, double gain, double offset);

struct CordaxHandshake {
    double firmwareVersion = 0.0; // major + minor / 100
    double hardwareVersion = 0.0;
    int upperReading = 0; // c
    int lowerReading = 0; // d
    double adcGain = 0.0;
    double adcOffset = 0.0;
};
// The 28-byte handshake record (after the boot-loader flag). False for a short
// record or equal reference readings.
bool ParseCordaxHandshake(const unsigned char* record, int length, CordaxHandshake& out);

struct CordaxStatus {
    bool autoDetect = false;
    int portWords[Cordax::PortCount] = {};
    unsigned char sensorSlot[Cordax::PortCount] = {}; // 0 for none
    int numberOfSensors = 0; // identified from port 0 on
    unsigned char rateByte1 = 0;
    unsigned char rateByte2 = 0;
    int16_t rateCount = 0;
    int numberOfSamples = 0;
    int loggerRateCode = 0;
    int zeroConst[Cordax::PortCount] = {};
    unsigned char timingKind = 0;
    unsigned char gateCount = 0;
    unsigned char flagWidth = 0;
    unsigned char gateDistance = 0;
    int16_t triggerLevel = 0;
    unsigned char triggerType = 0;
    unsigned char triggerChannel = 0;
};
// The 61-byte status payload, with the analog calibration in force for the
// zero readings. False for a short payload.
bool ParseCordaxStatus(const unsigned char* payload, int length, const CCordaxCatalogue& catalogue, double adcGain,
    double adcOffset, CordaxStatus& out);

// One sample of a data packet: a value per identified sensor; a sensor whose
// data kind the logger does not send has no value (its bit in `present` is clear).
struct CordaxSample {
    double values[Cordax::PortCount] = {};
    unsigned present = 0;
};
// Samples in one data packet: 1, or at the maximum rate the current rate
// entry's samples per packet (0: the packet is ignored).
int CordaxSamplesPerPacket(int loggerRateCode, const RateInfo& current);
// Decodes up to `samples` samples from a 29-byte data packet payload; fields
// start at byte 1 and run on across samples. dataKinds holds the kind of each of
// the `sensors` identified sensors. A sample whose fields would run past the
// payload is not decoded. Returns the number of samples written to out (which
// holds `samples` entries).
int DecodeCordaxDataPacket(const unsigned char* payload, int length, const int* dataKinds, int sensors, int samples,
    double adcGain, double adcOffset, CordaxSample* out);

struct CordaxTimingEvent {
    quint32 t1 = 0, t2 = 0, t3 = 0, t4 = 0; // 24 MHz ticks; t3 and t4 0 for one gate
    double a = 0.0; // (t2 - t1) s
    double b = 0.0; // (t3 - t1) s
    double c = 0.0; // (t4 - t3) s; 0 for one gate
    double d = 0.0; // t1 s
    double e = 0.0; // t2 s
};
// A timing data payload of TimingDataLength(gateCount) bytes; differences are
// taken modulo 2^32 (the clock wraps). False for a short payload.
bool ParseCordaxTimingData(const unsigned char* payload, int length, int gateCount, CordaxTimingEvent& out);

// The firmware block check: two 16-bit numbers (offset, block).
bool ParseCordaxFirmwareBlockCheck(const unsigned char* payload, int length, int& offset, int& block);

// The level trigger and crossing-event check on one converted value.
struct CordaxTriggerCheck {
    bool keepWaiting = false;
    bool crossing = false; // a crossing event happened
    short previous = -1; // the previous crossing value to keep (negative: none)
};
CordaxTriggerCheck CheckCordaxTrigger(int triggerType, int level, double value, short previous);

// Relay control by level: on above the level, off below it.
enum class CordaxRelayAction { None, TurnOn, TurnOff };
CordaxRelayAction CordaxRelayControl(bool relayOn, double value, int level);
