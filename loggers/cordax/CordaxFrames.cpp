/*
 * Turns set-up records into the request bytes sent to the logger, and logger payloads back into
 * plain records. The handshake comes first on the receiving side: its two reference readings give
 * the gain and offset that the status parser and the data decoder need for analog values. The
 * status parser also needs the catalogue, to turn port ids into slots and to supply default zeros.
 * The payload parsers fill a local record or check the length first, so a refused payload leaves
 * the caller's output untouched. Nothing here keeps state between calls; the trigger check hands
 * its previous value back to the caller.
 */
#include "loggers/cordax/CordaxFrames.h"

#include "loggers/cordax/CordaxCatalogue.h"

#include <cmath>
#include <limits>

// The four-byte requests end in a zero parameter byte, while the detect request has none. The
// sizes must agree with HostFrameLength.
const unsigned char CordaxStopString[4] = {Cordax::HostSync1, Cordax::HostSync2, Cordax::HostStop, 0x00};
const unsigned char CordaxRunString[4] = {Cordax::HostSync1, Cordax::HostSync2, Cordax::HostRun, 0x00};
const unsigned char CordaxSnapshotString[4] = {Cordax::HostSync1, Cordax::HostSync2, Cordax::HostSnapshot, 0x00};
const unsigned char CordaxStatusString[4] = {Cordax::HostSync1, Cordax::HostSync2, Cordax::HostStatus, 0x00};
const unsigned char CordaxGoodByeString[4] = {Cordax::HostSync1, Cordax::HostSync2, Cordax::HostGoodbye, 0x00};
const unsigned char CordaxDetectString[3] = {Cordax::HostSync1, Cordax::HostSync2, Cordax::HostDetect};

namespace {

QByteArray HostFrame(unsigned char op)
{
    QByteArray frame;
    frame.append(char(Cordax::HostSync1));
    frame.append(char(Cordax::HostSync2));
    frame.append(char(op));
    return frame;
}

quint32 Get32(const unsigned char* p)
{
    // Each byte is widened to quint32 before the shift, because a plain byte promotes to int and
    // 0x80 or more shifted by 24 would not fit in it.
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

int Get16(const unsigned char* p)
{
    // Gives 0 to 65535; callers cast to int16_t where the field is signed.
    return (int(p[0]) << 8) | int(p[1]);
}

// A double truncated toward zero into [lo, hi]; NaN gives 0.
long long TruncateInto(double value, long long lo, long long hi)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // The bounds are checked before the cast, since converting a double that the integer type
    // cannot hold is undefined.
    if (value <= double(lo))
        return lo;
    if (value >= double(hi))
        return hi;
    return static_cast<long long>(value);
}

// Timing kind by measurement x 3 + method.
constexpr unsigned char TimingKinds[8] = {0, 10, 20, 1, 11, 21, 2, 12};

} // namespace

int Cordax::TimingDataLength(int gateCount)
{
    // Each count other than 2 is taken as one gate.
    return gateCount == 2 ? 16 : 8;
}

int Cordax::HostFrameLength(unsigned char op)
{
    // Lengths include the two sync bytes and the operation code, so a builder that gains or loses
    // a field needs its entry changed too.
    switch (op) {
    case HostRun:
    case HostStop:
    case HostSnapshot:
    case HostStatus:
    case HostGoodbye:
    case HostInputMode:
    case HostTimingRun:
    case HostRelayOn:
    case HostRelayOff:
        return 4;
    case HostDetect:
        return 3;
    case HostSetup1:
        return 31;
    case HostSetup2:
        return 10;
    default:
        return 0;
    }
}

void AppendCordaxWord(QByteArray& out, int value)
{
    // Two's complement, so that a negative trigger level reaches the logger as
    // the same signed 16-bit number that its status reports back.
    const quint16 word = quint16(value);
    // For example, -2 becomes 0xFFFE and is sent as FF, then FE.
    out.append(char(word >> 8));
    out.append(char(word & 0xFF));
}

QByteArray BuildCordaxInputModeRequest(bool on)
{
    QByteArray frame = HostFrame(Cordax::HostInputMode);
    frame.append(char(on ? 1 : 0));
    return frame;
}

QByteArray BuildCordaxTimingRunRequest(int gateCount)
{
    QByteArray frame = HostFrame(Cordax::HostTimingRun);
    frame.append(char(gateCount < 2 ? 1 : 2));
    return frame;
}

unsigned char CordaxRelayBit(int triggerChannel)
{
    // The range check also keeps the shift count valid. For a channel without a relay the on and
    // off requests are still built, with a zero parameter.
    return triggerChannel >= 0 && triggerChannel <= 3 ? static_cast<unsigned char>(1u << (triggerChannel + 4)) : 0;
}

QByteArray BuildCordaxRelayOnRequest(int triggerChannel)
{
    QByteArray frame = HostFrame(Cordax::HostRelayOn);
    frame.append(char(CordaxRelayBit(triggerChannel)));
    return frame;
}

QByteArray BuildCordaxRelayOffRequest(int triggerChannel)
{
    QByteArray frame = HostFrame(Cordax::HostRelayOff);
    frame.append(char(CordaxRelayBit(triggerChannel)));
    return frame;
}

int CordaxSetup1RateByte(const CommandParametersStruct& record)
{
    if (record.triggerType == Cordax::TriggerCrossing)
        return Cordax::CrossingTriggerRateByte;
    return record.loggerRateCode & 0xFF;
}

int CordaxSetup1ActivePositions(const CordaxRequestSetup& setup)
{
    int active = 0;
    for (int i = 0; i < setup.sensors.size() && i < Cordax::PortCount; ++i)
        active += setup.sensors[i].activeMeasurements > 0 ? 1 : 0;
    return active;
}

int CordaxSetup1PortWord(int position, const CommandParametersStruct& record, const CordaxRequestSetup& setup,
    const CCordaxCatalogue& catalogue)
{
    // The relay output of a relay-control trigger on input 0..3 sits four ports on.
    if (record.triggerType == Cordax::TriggerRelay && record.triggerSensor >= 0 && record.triggerSensor <= 3
        && position == record.triggerSensor + 4)
        return Cordax::RelayMarkerWord;
    // Tested after the relay marker, so with a relay trigger on input 1 position 5 carries the
    // marker even when the list has a sensor there or ends before it.
    if (position < 0 || position >= setup.sensors.size())
        return Cordax::NoSensorWord;
    const CordaxSelectedSensor& sensor = setup.sensors[position];
    if (sensor.activeMeasurements <= 0 || sensor.slot == 0)
        return Cordax::NoSensorWord;
    if (record.timingRun)
        return Cordax::TimingPortWord;
    // ParseCordaxStatus reads an id from the low 12 bits of a port word, so kind bits placed there
    // would change the id.
    return (catalogue.IdMidpoint(sensor.slot) | catalogue.Slot(sensor.slot).dataKind) & 0xFFFF;
}

QByteArray BuildCordaxSetup1Request(const CommandParametersStruct& record, const CordaxRequestSetup& setup,
    const CCordaxCatalogue& catalogue, bool autoDetectMode, const RateInfo& rate)
{
    QByteArray frame = HostFrame(Cordax::HostSetup1);
    frame.append(char(autoDetectMode ? 1 : 0));
    // All eight words are written, with NoSensorWord for unused positions, so the fields behind
    // them keep fixed places: the words fill bytes 4 to 19 and the rate bytes follow at 20 and 21.
    for (int i = 0; i < Cordax::PortCount; ++i)
        AppendCordaxWord(frame, CordaxSetup1PortWord(i, record, setup, catalogue));
    frame.append(char(rate.rateByte1));
    frame.append(char(rate.rateByte2));
    AppendCordaxWord(frame, rate.rateCount);
    frame.append(char(rate.samplesPerPacket));
    AppendCordaxWord(frame, record.numberOfSamples);
    frame.append(char(CordaxSetup1RateByte(record)));
    // Fills the frame to the 31 bytes that HostFrameLength gives: 28 bytes are written before
    // this.
    frame.append(QByteArray(3, '\0'));
    return frame;
}

CordaxTimingSetup CordaxTimingSetupOf(const CordaxRequestSetup& setup)
{
    CordaxTimingSetup timing;
    const int measurement = setup.timingMeasurement;
    const int method = setup.timingMethod;
    // Velocity (1) between gates (1) gives entry 4, which the table maps to kind 11, and that kind
    // uses two gates.
    const int entry = measurement * 3 + method;
    // Acceleration with the pendulum (entry 8) has no kind; neither have values
    // outside 0..2 (the set-up starts with none chosen).
    if (measurement >= 0 && measurement <= 2 && method >= 0 && method <= 2 && entry < 8)
        timing.timingKind = TimingKinds[entry];
    const int kind = timing.timingKind;
    timing.gateCount = (kind == 10 || kind == 11 || kind == 21) ? 2 : 1;
    // The fraction is dropped and only the low byte is kept: 5.7 is sent as 5, and 300 as 44.
    timing.flagWidth = static_cast<unsigned char>(TruncateInto(setup.flagWidth, -32768, 32767) & 0xFF);
    timing.gateDistance = static_cast<unsigned char>(TruncateInto(setup.gateDistance, -32768, 32767) & 0xFF);
    return timing;
}

QByteArray BuildCordaxSetup2Request(const CommandParametersStruct& record, const CordaxTimingSetup& timing)
{
    QByteArray frame = HostFrame(Cordax::HostSetup2);
    frame.append(char(timing.timingKind));
    frame.append(char(timing.gateCount));
    frame.append(char(timing.flagWidth));
    frame.append(char(timing.gateDistance));
    AppendCordaxWord(frame, record.triggerLevel);
    // The trigger type takes the high four bits and the sensor the low four: sensor 2 with type 3
    // gives 0x32. A sensor number outside 0 to 15 would spill into the type.
    frame.append(char((record.triggerSensor + 16 * record.triggerType) & 0xFF));
    return frame;
}

bool CordaxAdcCalibration(int c, int d, double& gain, double& offset)
{
    if (c == d)
        return false;
    // Solves gain x c + offset = 4095 and gain x d + offset = 2047. With c = 3000 and d = 1000 the
    // gain is 1.024 and the offset 1023, so 3000 gives 3072 + 1023 = 4095 and 1000 gives 2047.
    gain = 2048.0 / double(c - d);
    offset = (2047.0 * c - 4095.0 * d) / double(c - d);
    return true;
}

int CordaxAnalogValue(double reading, double gain, double offset)
{
    return int(TruncateInto(reading * gain + offset, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool ParseCordaxHandshake(const unsigned char* record, int length, CordaxHandshake& out)
{
    if (!record || length < Cordax::HandshakeRecordLength)
        return false;
    CordaxHandshake parsed;
    // The second byte counts hundredths, so bytes 2 and 5 mean version 2.05.
    parsed.firmwareVersion = record[0] + record[1] / 100.0;
    parsed.hardwareVersion = record[2] + record[3] / 100.0;
    parsed.upperReading = int16_t(Get16(record + 8));
    parsed.lowerReading = int16_t(Get16(record + 10));
    // Equal reference readings refuse the whole handshake, versions included, because no analog
    // value could be converted afterwards.
    if (!CordaxAdcCalibration(parsed.upperReading, parsed.lowerReading, parsed.adcGain, parsed.adcOffset))
        return false;
    out = parsed;
    return true;
}

bool ParseCordaxStatus(const unsigned char* p, int length, const CCordaxCatalogue& catalogue, double adcGain,
    double adcOffset, CordaxStatus& out)
{
    if (!p || length < Cordax::StatusPayloadLength)
        return false;
    CordaxStatus status;
    status.autoDetect = (p[0] & 1) != 0;

    // Port n has its word at bytes 1 + 2n and 2 + 2n. The raw words of all eight ports are kept,
    // including those the walk below does not reach.
    for (int port = 0; port < Cordax::PortCount; ++port)
        status.portWords[port] = Get16(p + 1 + 2 * port);
    // The walk stops before an id above 4080 and after an id that no slot knows;
    // the ports after it keep no sensor.
    for (int port = 0; port < Cordax::PortCount; ++port) {
        int id = status.portWords[port] & 0x0FFF;
        if (id > Cordax::LastValidSensorId)
            break;
        // Any id in the folded range is replaced by the midpoint of the folded slot before the
        // lookup, so that the whole range leads to that one slot.
        if (id >= Cordax::FoldedIdFirst && id <= Cordax::FoldedIdLast)
            id = catalogue.IdMidpoint(CCordaxCatalogue::FoldedIdSlot);
        const int slot = catalogue.SlotOfId(id);
        status.sensorSlot[port] = static_cast<unsigned char>(slot);
        if (slot == 0)
            break;
        // Counted only after the slot proved known, so the identified sensors are ports 0 to
        // numberOfSensors - 1 without gaps.
        ++status.numberOfSensors;
    }

    status.rateByte1 = p[17];
    status.rateByte2 = p[18];
    status.rateCount = int16_t(Get16(p + 19));
    status.numberOfSamples = Get16(p + 22);
    status.loggerRateCode = p[24];

    for (int port = 0; port < Cordax::PortCount; ++port) {
        const int slot = status.sensorSlot[port];
        // Ports without a sensor read slot 0 as well, so the catalogue must have an entry for it.
        const CordaxSlotInfo& info = catalogue.Slot(slot);
        // The catalogue's default stands unless the logger's own zero is accepted below.
        status.zeroConst[port] = info.defaultZero;
        if (slot == 0 || !info.zeroFromLogger)
            continue;
        const int zero = CordaxAnalogValue(Get16(p + 29 + 2 * port), adcGain, adcOffset);
        // Computed in long long because the converted zero can lie anywhere in the range of int,
        // and an int subtraction could overflow.
        const long long distance = (long long)zero - info.defaultZero;
        // With a default of 2000, a reported zero from 1837 to 2163 replaces it.
        if (distance >= -Cordax::ZeroTolerance && distance <= Cordax::ZeroTolerance)
            status.zeroConst[port] = zero;
    }

    status.timingKind = p[45];
    status.gateCount = p[46];
    status.flagWidth = p[47];
    status.gateDistance = p[48];
    status.triggerLevel = int16_t(Get16(p + 49));
    // The reverse of the packing in BuildCordaxSetup2Request: 0x32 gives type 3 and channel 2.
    status.triggerType = p[51] >> 4;
    status.triggerChannel = p[51] & 0x0F;
    out = status;
    return true;
}

int CordaxSamplesPerPacket(int loggerRateCode, const RateInfo& current)
{
    return loggerRateCode == CCordaxProtocolTables::MaximumLoggerRateCode ? current.samplesPerPacket : 1;
}

int DecodeCordaxDataPacket(const unsigned char* payload, int length, const int* dataKinds, int sensors, int samples,
    double adcGain, double adcOffset, CordaxSample* out)
{
    if (!payload || !dataKinds || !out || sensors < 0 || samples <= 0)
        return 0;
    if (sensors > Cordax::PortCount)
        sensors = Cordax::PortCount;
    // The size of one whole sample, which must match what the cursor advances by in the loop
    // below.
    int sampleBytes = 0;
    for (int j = 0; j < sensors; ++j)
        sampleBytes += CordaxFieldWidth(dataKinds[j]);

    int cursor = 1; // byte 0 is not used
    int decoded = 0;
    for (int i = 0; i < samples; ++i) {
        // Tested once for the whole sample, so a sample is either decoded completely or not at
        // all. With payload length 29, the fields have bytes 1 to 28 to share.
        if (cursor + sampleBytes > length)
            break;
        CordaxSample sample;
        for (int j = 0; j < sensors; ++j) {
            const unsigned char* field = payload + cursor;
            double value = 0.0;
            switch (CordaxKindOf(dataKinds[j])) {
            case CordaxKindAnalog:
                // Only the low 12 bits are the reading; the upper four are masked off before the
                // calibration.
                value = CordaxAnalogValue(Get16(field) & 0x0FFF, adcGain, adcOffset);
                break;
            case CordaxKindTimer:
                // The low four bits of the last byte carry no time.
                value = (Get32(field) & ~quint32(0x0F)) / Cordax::TicksPerSecond;
                break;
            case CordaxKindCounter:
                // The cast makes the count signed, so FF FF FF FF reads as -1.
                value = qint32(Get32(field));
                break;
            // For example, 240000 ticks are 0.01 s, which gives 0.01 x 0.5 x 342 = 1.71 m.
            case CordaxKindDistance:
                // The echo travels there and back.
                value = Get32(field) / Cordax::TicksPerSecond * 0.5 * Cordax::SpeedOfSound;
                break;
            default:
                continue; // the logger sends nothing for it; its value stays
            }
            sample.values[j] = value;
            // Bit j stands for sensor j, so values in sensors 0 and 2 give 5. This tells a
            // measured 0.0 from a missing value.
            sample.present |= 1u << j;
            cursor += CordaxFieldWidth(dataKinds[j]);
        }
        out[decoded++] = sample;
    }
    return decoded;
}

bool ParseCordaxTimingData(const unsigned char* payload, int length, int gateCount, CordaxTimingEvent& out)
{
    const int needed = Cordax::TimingDataLength(gateCount);
    if (!payload || length < needed)
        return false;
    CordaxTimingEvent event;
    event.t1 = Get32(payload);
    event.t2 = Get32(payload + 4);
    // With one gate the payload may end after eight bytes, so t3 and t4 are read only for two.
    if (needed == 16) {
        event.t3 = Get32(payload + 8);
        event.t4 = Get32(payload + 12);
    }
    // quint32 differences wrap modulo 2^32 like the logger's clock.
    event.a = quint32(event.t2 - event.t1) / Cordax::TicksPerSecond;
    event.b = quint32(event.t3 - event.t1) / Cordax::TicksPerSecond;
    // The wrap matters when the clock passes zero between two times: t3 = 0xFFFFFFF0 and t4 = 0x10
    // still differ by 32 ticks.
    event.c = needed == 16 ? quint32(event.t4 - event.t3) / Cordax::TicksPerSecond : 0.0;
    event.d = event.t1 / Cordax::TicksPerSecond;
    event.e = event.t2 / Cordax::TicksPerSecond;
    out = event;
    return true;
}

bool ParseCordaxFirmwareBlockCheck(const unsigned char* payload, int length, int& offset, int& block)
{
    if (!payload || length < Cordax::FirmwareBlockCheckLength)
        return false;
    offset = Get16(payload);
    block = Get16(payload + 2);
    return true;
}

CordaxTriggerCheck CheckCordaxTrigger(int triggerType, int level, double value, short previous)
{
    CordaxTriggerCheck check;
    check.previous = previous;
    // Types without a case here leave keepWaiting false, so this check does not hold the run back
    // for them.
    switch (triggerType) {
    case Cordax::TriggerAbove:
        // A value equal to the level keeps waiting; only one strictly above it ends the wait.
        check.keepWaiting = value <= level;
        break;
    case Cordax::TriggerBelow:
        check.keepWaiting = value >= level;
        break;
    case Cordax::TriggerCrossing:
        // The run never starts on a crossing event: it stops the logger instead.
        check.keepWaiting = true;
        // A negative previous means there is nothing to compare with yet, so the first value
        // reports no crossing.
        if (previous >= 0)
            check.crossing = (value > level && previous <= level) || (value < level && previous >= level);
        // A value exactly on the level is not stored, so previous keeps the side the signal came
        // from. At level 100, the values 90, 100, 90 report no crossing; had 100 been stored, the
        // return to 90 would count as one.
        if (value != level)
            check.previous = short(TruncateInto(value, -32768, 32767));
        break;
    default:
        break;
    }
    return check;
}

CordaxRelayAction CordaxRelayControl(bool relayOn, double value, int level)
{
    // Both comparisons are strict, so a value equal to the level leaves the relay as it is, on or
    // off.
    if (relayOn && value < level)
        return CordaxRelayAction::TurnOff;
    if (!relayOn && value > level)
        return CordaxRelayAction::TurnOn;
    return CordaxRelayAction::None;
}
