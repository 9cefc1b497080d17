/*
 * Turns plain set-up records into the byte frames sent to a logger and keeps no state between
 * calls. A typical builder starts a frame with a zero length byte, appends big-endian fields and
 * calls FinishFrame last, because the length comes from the finished size. Builders that depend on
 * the kind of sensor look up its slot in the catalogue, and the run builder also returns the
 * packet figures for the receive side. The check value and the block count serve the firmware
 * transfer, which carries the check value from one block to the next.
 */
#include "loggers/sondrel/SondrelFrames.h"

#include "loggerapi/ILogger.h"
#include "loggers/sondrel/SondrelCatalogue.h"
#include "loggers/sondrel/SondrelProtocolTables.h"
#include "sensors/SensorSlots.h"

#include <QtGlobal>

#include <cmath>

// These requests have no payload, so the length byte is 1 and counts just the operation code in
// the last byte.
const unsigned char SondrelGoodByeString[4] = {0xBC, 0x9E, 0x01, 0x0B};
const unsigned char SondrelStopString[4] = {0xBC, 0x9E, 0x01, 0x02};
const unsigned char SondrelStatusString[4] = {0xBC, 0x9E, 0x01, 0x04};
const unsigned char SondrelOpenUartBridgeString[4] = {0xBC, 0x9E, 0x01, 0x22};
const unsigned char SondrelCloseUartBridgeString[4] = {0xBC, 0x9E, 0x01, 0x23};
const unsigned char SondrelSendUartBridgeDataString[4] = {0xBC, 0x9E, 0x01, 0x24};
const unsigned char SondrelReadUartBridgeDataString[4] = {0xBC, 0x9E, 0x01, 0x25};
const unsigned char SondrelSendLogString[4] = {0xBC, 0x9E, 0x01, 0x27};
const unsigned char SondrelDownloadDataString[4] = {0xBC, 0x9E, 0x01, 0x12};
const unsigned char SondrelShutdownString[4] = {0xBC, 0x9E, 0x01, 0x14};
const unsigned char SondrelKeepAliveString[4] = {0xBC, 0x9E, 0x01, 0x15};
const unsigned char SondrelEnterBootloaderModeString[4] = {0xBC, 0x9E, 0x01, 0xF0};

namespace {

// A request frame: sync bytes, a length byte to be filled, the operation code.
QByteArray StartFrame(unsigned char op)
{
    QByteArray frame;
    frame.reserve(32);
    frame.append(char(Sondrel::HostSync1));
    frame.append(char(Sondrel::HostSync2));
    frame.append(char(0));
    frame.append(char(op));
    return frame;
}

// The length byte counts the operation code and the payload.
void FinishFrame(QByteArray& frame)
{
    // The two sync bytes and the length byte itself are left out: a hello frame of 11 bytes gets
    // length 8. Call this after the last append. The cast keeps eight bits, so the operation code
    // and payload together must not exceed 255 bytes.
    frame[2] = char(frame.size() - 3);
}

void AppendByte(QByteArray& frame, int value)
{
    // Dropping the higher bits here lets the wider helpers pass a shifted value unmasked: 0x1234
    // through Append16 goes out as 12 34.
    frame.append(char(value & 0xFF));
}

void Append16(QByteArray& frame, int value)
{
    AppendByte(frame, value >> 8);
    AppendByte(frame, value);
}

void Append24(QByteArray& frame, int value)
{
    AppendByte(frame, value >> 16);
    Append16(frame, value);
}

void Append32(QByteArray& frame, qint64 value)
{
    AppendByte(frame, int(value >> 24));
    Append24(frame, int(value));
}

// The set-up's lists may be shorter than a position it names (a set-up changed
// under the request); a missing entry reads as the empty slot on port 0.
int SlotAt(const SondrelRequestSetup& setup, int position)
{
    return position >= 0 && position < setup.selectedSlots.size() ? setup.selectedSlots[position] : 0;
}

const SondrelLoggerChannel& ChannelAt(const SondrelRequestSetup& setup, int position)
{
    // Static, because the function returns a reference that must stay valid after the call.
    static const SondrelLoggerChannel none;
    return position >= 0 && position < setup.channels.size() ? setup.channels[position] : none;
}

unsigned char PortAt(const SondrelRequestSetup& setup, int position)
{
    return static_cast<unsigned char>(ChannelAt(setup, position).port & 0xFF);
}

// Index of the measurement id equal to id among the slot's, or -1.
int MeasurementIndex(const SondrelSlotInfo& info, int id)
{
    // At most four ids are searched, so an index found is 0..3 and fits both the two-bit field of
    // the trigger channel and the four measurement bits of the mode byte.
    const int count = qBound(0, info.measurementIdCount, 4);
    for (int i = 0; i < count; ++i)
        if (info.measurementIds[i] == id)
            return i;
    return -1;
}

// Payload of the run and snapshot requests from byte 4 to the pair count.
struct RunHeader {
    qint32 rateCode = 0;
    unsigned char offline = 0;
    int samples = 0;
    unsigned char direction = 0;
    unsigned char channel = 0;
    int level = 0;
    int samplesPerPacket = 1;
};

QByteArray RunFrame(unsigned char op, const RunHeader& header, const QByteArray& pairs)
{
    // The header takes 15 bytes after the operation code, so the pairs start at byte 19 and the
    // length is 16 plus two per pair, 18 for a single pair. The order and widths of these appends
    // are the wire format.
    QByteArray frame = StartFrame(op);
    Append32(frame, header.rateCode);
    AppendByte(frame, header.offline);
    Append24(frame, header.samples);
    AppendByte(frame, header.direction);
    AppendByte(frame, header.channel);
    Append16(frame, header.level);
    Append16(frame, header.samplesPerPacket);
    AppendByte(frame, pairs.size() / 2);
    frame.append(pairs);
    FinishFrame(frame);
    return frame;
}

} // namespace

namespace Sondrel {

// Manual sampling is started with a run request, so it shares the run's reply code.
int AckOpForCommand(int command)
{
    switch (command) {
    case CMD_STATUS:
        return OpStatus;
    case CMD_RUN:
    case CMD_MANUAL_SAMPLE:
        return OpRun;
    case CMD_DOWNLOAD:
        return OpDownload;
    case CMD_STOP:
        return OpStop;
    case CMD_TIMING_RUN:
        return OpTimingByTrigger;
    case CMD_SNAPSHOT:
        return OpSnapshot;
    case CMD_SET_SENSOR_RANGE:
        return OpSetSensorRange;
    case CMD_SET_CALIBRATION:
        return OpSetCalibration;
    case CMD_WRITE_SENSOR_ID:
        return OpWriteSensorId;
    case CMD_HELLO:
        return OpHello;
    case CMD_KEEP_ALIVE:
        return OpKeepAlive;
    case CMD_GOODBYE:
        return OpGoodbye;
    case CMD_SET_LEDS:
        return OpSetLeds;
    default:
        return -1;
    }
}

} // namespace Sondrel

QByteArray BuildHelloRequest(const QDateTime& localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    QByteArray frame = StartFrame(Sondrel::OpHello);
    AppendByte(frame, date.day());
    AppendByte(frame, date.month());
    AppendByte(frame, date.year());
    AppendByte(frame, time.hour());
    AppendByte(frame, time.minute());
    AppendByte(frame, time.second());
    AppendByte(frame, 0);
    FinishFrame(frame);
    return frame;
}

// Fills the header from the set-up, adds the trigger if there is one, then walks the selected
// sensors to build one port and mode pair for each sensor. The figures the receive side needs are
// gathered in the result on the way.
SondrelRunRequest BuildRunRequest(
    const SondrelRequestSetup& setup, const CSondrelCatalogue& catalogue, bool connectedViaBluetooth)
{
    SondrelRunRequest run;
    const int sensorCount = setup.activeSensorsCount;

    RunHeader header;
    header.rateCode = CSondrelProtocolTables::GetLoggerRateCode(setup.rateCode, sensorCount);
    // The low-rate model has no manual sampling of its own: it samples at 10 per
    // second and the host takes the samples it wants.
    if (setup.lowRateModel && setup.rateCode == 0)
        header.rateCode = CSondrelProtocolTables::GetLoggerRateCode(7, sensorCount);

    // Packet size, interval and the timed flag follow the set-up's own rate code, not the one
    // substituted above, so a manual run on the low-rate model still counts as untimed.
    run.samplesPerPacket = CSondrelProtocolTables::CalcPacketSize(setup.rateCode, sensorCount);
    // Rounds up, so a last, partly filled packet is counted: 1001 samples at 10 per packet give
    // 101. The 64-bit sum cannot overflow near the top of the int range. A sample count of zero or
    // less gives 0 packets.
    run.expectedPackets = setup.numberOfSamples > 0
        ? int((qint64(setup.numberOfSamples) + run.samplesPerPacket - 1) / run.samplesPerPacket)
        : 0;

    const double interval = CSondrelProtocolTables().GetLoggertExperimentInterval(setup.rateCode, sensorCount).seconds;
    run.sampleSeconds = interval;
    // The limit applies to all sensors together: 4 sensors at 0.001 s make 4000 samples per second
    // and stay live, while at 0.0001 s they make 40000 and the run goes offline. The interval
    // check also keeps the division from dividing by zero.
    if (connectedViaBluetooth && interval > 0.0) {
        const double perSecond = sensorCount * (1.0 / interval);
        run.offlineRun = std::trunc(perSecond) > 10000.0;
    }
    header.offline = run.offlineRun ? 1 : 0;
    header.samples = setup.numberOfSamples;
    // Masked to match the three bytes Append24 writes.
    run.numberOfSamples = setup.numberOfSamples & 0xFFFFFF;
    run.timed = setup.rateCode != 0;
    header.samplesPerPacket = run.samplesPerPacket;

    if (setup.triggerType != 0) {
        const int t = setup.triggerSensor;
        const int slot = SlotAt(setup, t);
        const SondrelSlotInfo& info = catalogue.Slot(slot);
        const int sensorId = info.sensorId;
        const bool reverse = catalogue.isReverseTrigger(sensorId);
        if (info.sampleFormat == SondrelFormatCombined) {
            // A combined sensor's trigger names its measurement in bits 5..7.
            const int index = MeasurementIndex(info, sensorId & 0xFF0);
            // Bit 5 marks a measurement and the index sits above it: port 2 with index 1 gives
            // 0x02 | 0x40 | 0x20 = 0x62. Without a matching measurement the channel stays 0.
            header.channel = index >= 0 ? static_cast<unsigned char>(PortAt(setup, t) | (index * 64) | 0x20) : 0;
        } else {
            header.channel = PortAt(setup, t);
        }
        // A sensor with a reverse trigger swaps the two directions, so "above" goes out as 2
        // instead of 1. Other trigger types, such as the start delay, leave direction and level at
        // 0.
        if (setup.triggerType == 1)
            header.direction = reverse ? 2 : 1;
        else if (setup.triggerType == 2)
            header.direction = reverse ? 1 : 2;
        if (header.direction != 0)
            header.level = setup.rawTriggerLevel & 0xFFFF;
    }

    // The result's index array has 32 entries; further selected sensors are left out of the run.
    run.activeChannelCount = qMin(setup.sensorListIndex.size(), 32);
    for (int i = 0; i < run.activeChannelCount; ++i)
        run.activeListIndex[i] = setup.sensorListIndex[i];

    QByteArray pairs;
    int i = 0;
    // Each case must advance i by at least one, or the loop would not end. The pair's port comes
    // from position, the entry the group began with, even when several entries are consumed.
    while (i < run.activeChannelCount) {
        const int position = run.activeListIndex[i];
        const SondrelSlotInfo& info = catalogue.Slot(SlotAt(setup, position));
        int mode = 0;
        switch (info.sampleFormat) {
        case SondrelFormatAdapter:
            mode = 0;
            ++i;
            break;
        case SondrelFormatCount:
            mode = 2;
            ++i;
            break;
        case SondrelFormatCombined: {
            // The selected measurements of one combined sensor stand next to each
            // other in the list and travel as one pair, one bit per measurement.
            const int count = qBound(0, info.measurementIdCount, 4);
            int consumed = 0;
            // The group ends at the list's end, after as many entries as the slot has
            // measurements, or at an entry whose sensor id is not among them. Two neighbouring
            // entries with indexes 0 and 2 give mode 4 | 0x10 | 0x40 = 0x54 in one pair.
            while (consumed < count && i < run.activeChannelCount) {
                const int entrySlot = SlotAt(setup, run.activeListIndex[i]);
                const int l = MeasurementIndex(info, catalogue.Slot(entrySlot).sensorId);
                if (l < 0)
                    break;
                mode |= 4 | (0x10 << l);
                ++consumed;
                ++i;
            }
            // An entry that matches none of its own slot's measurements still
            // takes its place, so the walk always moves on.
            if (consumed == 0)
                ++i;
            break;
        }
        default:
            mode = info.sampleFormat & 0xFF;
            ++i;
            break;
        }
        AppendByte(pairs, PortAt(setup, position));
        AppendByte(pairs, mode);
    }

    run.frame = RunFrame(Sondrel::OpRun, header, pairs);
    return run;
}

// Covers the channels the logger reported rather than the user's selection, up to 32 pairs.
QByteArray BuildSnapshotRequest(const SondrelRequestSetup& setup, const CSondrelCatalogue& catalogue)
{
    QByteArray pairs;
    int j = 0;
    while (j < setup.channels.size() && pairs.size() < 64) {
        const SondrelSlotInfo& info = catalogue.Slot(setup.channels[j].slot);
        int mode = 0;
        int step = 1;
        if (info.sampleFormat == SondrelFormatCombined) {
            // A combined sensor fills one channel entry per measurement, so all its bits go into
            // one pair and the walk skips the rest: three measurements give mode 0x74 and a step
            // of 3. The step is at least 1, so a sensor without measurements cannot stall the
            // loop.
            const int count = qBound(0, info.measurementIdCount, 4);
            mode = 4;
            for (int k = 0; k < count; ++k)
                mode |= 0x10 << k;
            step = qMax(count, 1);
        } else if (info.sampleFormat == SondrelFormatAdapter || info.sampleFormat == 1) {
            mode = 0;
        } else {
            mode = info.sampleFormat & 0xFF;
        }
        AppendByte(pairs, PortAt(setup, j));
        AppendByte(pairs, mode);
        j += step;
    }
    // The remaining header fields keep their zero defaults: no rate, no sample count and no
    // trigger.
    RunHeader header;
    header.samplesPerPacket = 1;
    return RunFrame(Sondrel::OpSnapshot, header, pairs);
}

// Takes the first channels, in logger order, whose sensor id is 74 or 76, until one or two gates
// are found as the timing method needs. Each gate adds four bytes: its port, 0, 8 and 0. gateCount
// holds the gates found and is 0 when there are none.
SondrelTimingRequest BuildTimingByTriggerRequest(const SondrelRequestSetup& setup, const CSondrelCatalogue& catalogue)
{
    const bool twoGates = setup.timingMethod == 1 || (setup.timingMethod == 2 && setup.timingMeasurement == 1);
    const int needed = twoGates ? 2 : 1;

    SondrelTimingRequest timing;
    QByteArray gates;
    for (int j = 0; j < setup.channels.size() && timing.gateCount < needed; ++j) {
        const int id = catalogue.Slot(setup.channels[j].slot).sensorId;
        if (id != 74 && id != 76)
            continue;
        AppendByte(gates, setup.channels[j].port);
        AppendByte(gates, 0);
        AppendByte(gates, 8);
        AppendByte(gates, 0);
        ++timing.gateCount;
    }
    timing.frame = StartFrame(Sondrel::OpTimingByTrigger);
    Append32(timing.frame, 0);
    AppendByte(timing.frame, needed);
    timing.frame.append(gates);
    FinishFrame(timing.frame);
    return timing;
}

QByteArray BuildSetSensorRangeRequest(const SondrelRequestSetup& setup, const CSondrelCatalogue& catalogue)
{
    // A channel number outside the list yields port 0 and slot 0 instead of reading past its end.
    const SondrelLoggerChannel& channel = ChannelAt(setup, setup.rangeChannel);
    const SondrelSlotInfo& info = catalogue.Slot(channel.slot);
    int range = setup.rangeValue;
    // A combined sensor uses just the low two bits, so a value of 6 goes out as 2; without
    // measurements the range is 0.
    if (info.sampleFormat == SondrelFormatCombined)
        range = info.measurementIdCount > 0 ? (setup.rangeValue & 3) : 0;
    QByteArray frame = StartFrame(Sondrel::OpSetSensorRange);
    AppendByte(frame, channel.port);
    AppendByte(frame, range);
    FinishFrame(frame);
    return frame;
}

QByteArray BuildWriteSensorIdRequest(const SondrelRequestSetup& setup)
{
    QByteArray frame = StartFrame(Sondrel::OpWriteSensorId);
    AppendByte(frame, 1);
    AppendByte(frame, setup.writeIdPort);
    // Catalogue slots 0..69 go out as their sensor ids 180..249.
    Append16(frame, setup.writeIdSensor + AdapterSensorIdBase);
    FinishFrame(frame);
    return frame;
}

QByteArray BuildSetLedsRequest(const SondrelRequestSetup& setup)
{
    QByteArray frame = StartFrame(Sondrel::OpSetLeds);
    AppendByte(frame, setup.ledSensor);
    // Three sequences of eight bytes follow the sensor byte, so the length is 26. The pointer must
    // give at least eight readable bytes.
    for (const CLedSequence& sequence : setup.leds)
        frame.append(reinterpret_cast<const char*>(sequence.getLedColorSequenceBytes()), 8);
    FinishFrame(frame);
    return frame;
}

// With 63 entries the length is 1 + 1 + 252 = 254; a 64th would make 258 and wrap to 2 in the
// length byte. Entries beyond the limit are not sent.
QByteArray BuildSetCalibrationRequest(const SondrelRequestSetup& setup)
{
    // The length byte holds at most 63 entries of four bytes.
    const int count = qMin(setup.calibrations.size(), 63);
    QByteArray frame = StartFrame(Sondrel::OpSetCalibration);
    AppendByte(frame, count);
    for (int i = 0; i < count; ++i) {
        const SondrelCalibrationRequest& entry = setup.calibrations[i];
        AppendByte(frame, entry.value);
        AppendByte(frame, entry.flag);
        // The cast cuts off the fraction, then the low byte is sent: 2.7 goes out as 2 and -1.5 as
        // 0xFF. The float must fit in 16 bits, as the conversion is undefined otherwise.
        AppendByte(frame, static_cast<qint16>(entry.first));
        AppendByte(frame, static_cast<qint16>(entry.second));
    }
    FinishFrame(frame);
    return frame;
}

QByteArray BuildOpenDigitalOutRequest()
{
    QByteArray frame = StartFrame(Sondrel::OpOpenDigitalOut);
    Append16(frame, 0);
    FinishFrame(frame);
    return frame;
}

QByteArray BuildRenameRequest()
{
    // Its length byte announces a name byte that no caller has ever supplied.
    QByteArray frame = StartFrame(Sondrel::OpRename);
    frame[2] = char(2);
    return frame;
}

QByteArray BuildEnterBootloaderInfoModeRequest(qint32 firmwareSize)
{
    QByteArray frame = StartFrame(Sondrel::OpBootloaderInfo);
    Append16(frame, 0);
    Append32(frame, firmwareSize);
    FinishFrame(frame);
    return frame;
}

QByteArray BuildBootloaderDataPacketRequest(quint16 block, const char* data, int count)
{
    // Null data or a negative count gives a packet with no data bytes.
    count = data ? qBound(0, count, 0xFFFF) : 0;
    QByteArray frame = StartFrame(Sondrel::OpBootloaderData);
    // Length 0: the payload may exceed 255 bytes and carries its own count.
    Append16(frame, block);
    // A full block of 1024 bytes sends 04 00 here. FinishFrame must not be called on this frame,
    // since it would replace the zero length byte with a wrapped value.
    Append16(frame, count);
    frame.append(data, count);
    return frame;
}

QByteArray BuildLeaveBootloaderModeRequest(quint16 crc)
{
    QByteArray frame = StartFrame(Sondrel::OpLeaveBootloader);
    Append16(frame, crc);
    FinishFrame(frame);
    return frame;
}

// Taking the array by reference to its exact size makes the compiler reject a frame of another
// length. The bytes are copied into the result.
QByteArray FixedRequest(const unsigned char (&frame)[4])
{
    return QByteArray(reinterpret_cast<const char*>(frame), 4);
}

// Passing the previous result back in as crc gives the same value as one pass over all the bytes
// joined, which the block-by-block transfer relies on. Null data or a count of zero returns crc
// unchanged.
quint16 CalcBootloaderCRC(quint16 crc, const char* data, int count)
{
    for (int i = 0; data && i < count; ++i) {
        const unsigned char byte = static_cast<unsigned char>(data[i]);
        for (int bit = 7; bit >= 0; --bit) {
            const bool dataBit = (byte >> bit) & 1;
            // The top bit must be read before the shift discards it. From 0, the byte 0x01 leaves
            // seven zero bits without effect, and its last bit then gives 0x8005.
            const bool topBit = crc & 0x8000;
            crc = static_cast<quint16>(crc << 1);
            if (topBit != dataBit)
                crc ^= 0x8005;
        }
    }
    return crc;
}

int FirmwareBlockCount(qint64 firmwareSize)
{
    if (firmwareSize <= 0)
        return 0;
    // A partly filled last block counts as a whole one: 2048 bytes make 2 blocks and 2500 make 3.
    // The 0 returned above for an empty image makes the transfer fail before it sends data.
    return int(firmwareSize / 1024 + (firmwareSize % 1024 ? 1 : 0));
}
