/*
 * Turns the logger's raw reply bytes into plain records, reading multi-byte numbers with the high
 * byte first. Each parser checks the pointer and length before it reads, and leaves the output
 * untouched when that check fails. The status and download parsers also check the announced record
 * count, then use the catalogue to turn sensor ids into slots. Their entry lists are what
 * SondrelInstantBytes later measures a data packet's instants by, so the order of entries matters.
 */
#include "loggers/sondrel/SondrelReplies.h"

#include "core/Utilities.h"
#include "loggers/sondrel/SondrelCatalogue.h"
#include "sensors/SensorSlots.h"

namespace {

quint32 Read32(const unsigned char* p)
{
    // The bytes are widened before the shift, as a first byte of 0x80 or more would not fit a
    // signed int. The caller must have checked that four bytes are there.
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

qint32 Read24(const unsigned char* p)
{
    // The result is 0 to 0xFFFFFF and so cannot be negative.
    return (qint32(p[0]) << 16) | (qint32(p[1]) << 8) | qint32(p[2]);
}

quint16 Read16(const unsigned char* p)
{
    return quint16((p[0] << 8) | p[1]);
}

} // namespace

float DecodeLoggerGain(unsigned char gainByte)
{
    // Bit 7 adds a whole 1, so the factor runs from 0 to 2.27; 0x64 is exactly 1.
    return float((gainByte & 0x7F) / 100.0 + (gainByte >> 7));
}

float DecodeLoggerOffset(unsigned char offsetByte)
{
    const float magnitude = float(offsetByte & 0x7F);
    return (offsetByte & 0x80) ? -magnitude : magnitude;
}

bool ParseHelloReply(const unsigned char* payload, int length, SondrelHelloReply& reply)
{
    if (!payload || length < 15)
        return false;
    // Cleared only after the length check, so a short frame leaves the last good reply in place.
    reply = SondrelHelloReply();
    reply.bootLoader = payload[0] != 0;
    for (int i = 0; i < 6; ++i)
        reply.info[i] = payload[1 + i];
    reply.serialNumber = qint32(Read32(payload + 7));
    // The upper four bits of the first byte are dropped: 0x12 0x34 gives 0x234, which is 564.
    reply.value1 = ((payload[11] & 0x0F) << 8) | payload[12];
    reply.value2 = ((payload[13] & 0x0F) << 8) | payload[14];
    return true;
}

QString SondrelLoggerName(const SondrelHelloReply& reply, const QString& portFriendlyName)
{
    if (reply.IsLowRateModel())
        return portFriendlyName;
    return QStringLiteral("Sondrel ") + Double2String(reply.serialNumber, 0, false, false);
}

bool ParseStatusReply(const unsigned char* payload, int length, bool lowRateModel, unsigned char helloInfo6,
    const CSondrelCatalogue& catalogue, SondrelStatusReply& reply)
{
    constexpr int HeaderBytes = 15;
    constexpr int RecordBytes = 6;
    if (!payload || length < HeaderBytes)
        return false;
    const int count = payload[14];
    // Two records need 15 + 6 * 2 = 27 bytes. Extra bytes at the end are accepted.
    if (count > Sondrel::MaxSensorEntries || length < HeaderBytes + RecordBytes * count)
        return false;

    reply = SondrelStatusReply();
    reply.rateUnit = payload[1];
    reply.rateCount = Read24(payload + 2);
    reply.numberOfSamples = qint32(Read32(payload + 5));
    reply.battery = payload[9];
    // A low-rate logger that holds no rate yet samples at 10 per second.
    if (lowRateModel && reply.rateUnit == 0 && reply.rateCount == 0 && reply.numberOfSamples == 0) {
        reply.rateCount = 10;
        reply.numberOfSamples = 500;
    }
    // A count with its top bit set reads as negative. Rate and count are replaced together, for
    // either model, so that they still describe one run.
    if (reply.numberOfSamples < 0) {
        reply.numberOfSamples = 500;
        reply.rateUnit = 0;
        reply.rateCount = 10;
    }

    // Counts the entries made so far, so it is also the index of the next one.
    int produced = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned char* r = payload + HeaderBytes + RecordBytes * i;
        SondrelStatusRecord record;
        record.port = r[0];
        record.sensorId = (r[1] << 8) | r[2];
        record.range = r[3];
        record.gainByte = r[4];
        record.offsetByte = r[5];
        // Kept before the skip below: records holds every sensor as sent, while entries and
        // calibrations leave the internal ones out.
        reply.records.append(record);

        if (helloInfo6 == 16 && record.port <= 5)
            continue;
        const float gain = DecodeLoggerGain(record.gainByte);
        const float offset = DecodeLoggerOffset(record.offsetByte);
        // One calibration per record, numbered by the record's first entry. After a single sensor,
        // a combined one with two measurements gets number 1 and the sensor after it number 3.
        // Entries past the limit are still listed, only without a calibration.
        if (produced < Sondrel::MaxCalibrationRecords)
            reply.calibrations.append({produced, gain, offset});

        if ((record.sensorId >> 8) == 0) {
            SondrelSensorEntry entry;
            entry.port = record.port;
            entry.slot = catalogue.ConvertFwSensoreIdToSensorInfoPostion(record.sensorId);
            entry.range = record.range;
            entry.gain = gain;
            entry.offset = offset;
            reply.entries.append(entry);
            ++produced;
            continue;
        }

        // A combined sensor: the high byte names its type and the low byte holds
        // a 2-bit range selector per measurement.
        const int lowByte = record.sensorId & 0xFF;
        const int fullSlot = catalogue.ConvertFwSensoreIdToSensorInfoPostion(record.sensorId);
        // The low byte has room for four 2-bit selectors, so no more than four measurements can be
        // read from it.
        const int measurements = qBound(0, catalogue.Slot(fullSlot).measurementIdCount, 4);
        int lookupId = record.sensorId & 0xFF00;
        for (int j = 0; j < measurements; ++j) {
            const SondrelSlotInfo& lookup = catalogue.Slot(catalogue.ConvertFwSensoreIdToSensorInfoPostion(lookupId));
            // Each id is looked up from the slot of the measurement before it, starting at the
            // type's own id, so the steps cannot be reordered. A low byte of 0x39 gives the
            // selectors 1, 2, 3 and 0.
            const int measurementId = lookup.measurementIds[j] | ((lowByte >> (2 * j)) & 3);
            SondrelSensorEntry entry;
            entry.port = record.port;
            entry.slot = catalogue.ConvertFwSensoreIdToSensorInfoPostion(measurementId);
            entry.range = 4;
            entry.gain = gain;
            entry.offset = offset;
            entry.combined = 1.0f;
            reply.entries.append(entry);
            lookupId = measurementId;
        }
        produced += measurements;
    }
    // More entries than the logger's table holds: the reply cannot be right.
    return reply.entries.size() <= Sondrel::MaxSensorEntries;
}

bool ParseDownloadReply(
    const unsigned char* payload, int length, const CSondrelCatalogue& catalogue, SondrelDownloadReply& reply)
{
    constexpr int HeaderBytes = 17;
    constexpr int RecordBytes = 4;
    if (!payload || length < HeaderBytes)
        return false;
    const int count = payload[16];
    // Three records need 17 + 4 * 3 = 29 bytes. Each record makes exactly one entry, so this check
    // also bounds the entry list.
    if (count > Sondrel::MaxSensorEntries || length < HeaderBytes + RecordBytes * count)
        return false;

    reply = SondrelDownloadReply();
    reply.packetSampleCounter = Read32(payload);
    reply.downloadSampleCount = qint32(Read32(payload + 4));
    reply.rateUnit = payload[8];
    reply.rateCount = Read24(payload + 9);
    reply.numberOfSamples = qint32(Read32(payload + 12));
    // Rounded up in 64 bits: the count is the logger's and may be the largest there is.
    reply.expectedPackets = reply.downloadSampleCount > 0 ? qint32((qint64(reply.downloadSampleCount) + 99) / 100) : 0;

    for (int i = 0; i < count; ++i) {
        const unsigned char* r = payload + HeaderBytes + RecordBytes * i;
        SondrelDownloadRecord record;
        record.sensorId = (r[0] << 8) | r[1];
        record.gainByte = r[2];
        record.offsetByte = r[3];
        reply.records.append(record);

        SondrelSensorEntry entry;
        entry.range = 4;
        entry.combined = 1.0f;
        if (record.sensorId > 255) {
            // A combined sensor's id names its measurement in bits 2..3 and its
            // range in bits 0..1; the measurement and range ids of the type's base
            // slot give the id of the entry's own slot.
            const int typeId = record.sensorId & 0xFF00;
            const SondrelSlotInfo& base = catalogue.Slot(catalogue.ConvertFwSensoreIdToSensorInfoPostion(typeId));
            // With low bits 0110 the entry takes measurement id 1 and range id 2 of the base slot,
            // both counted from 0.
            const int entryId
                = typeId | base.measurementIds[(record.sensorId >> 2) & 3] | base.rangeIds[record.sensorId & 3];
            entry.slot = catalogue.ConvertFwSensoreIdToSensorInfoPostion(entryId);
            // The record's gain and offset bytes are not applied to a combined sensor here; they
            // stay readable in records.
            entry.gain = 1.0f;
            entry.offset = 0.0f;
        } else {
            // Ids 180..255 are sensors of the other family on an adapter.
            entry.slot = record.sensorId >= AdapterSensorIdBase
                ? record.sensorId - AdapterSensorIdBase
                : catalogue.ConvertFwSensoreIdToSensorInfoPostion(record.sensorId);
            entry.gain = DecodeLoggerGain(record.gainByte);
            entry.offset = DecodeLoggerOffset(record.offsetByte);
        }
        reply.entries.append(entry);
    }
    return true;
}

int DownloadReplyLength(const unsigned char* payload, int length)
{
    constexpr int HeaderBytes = 17;
    // A count of 3 gives 29. The count is not limited here, and a byte of 255 asks for 1037;
    // ParseDownloadReply refuses anything above 32.
    return payload && length >= HeaderBytes ? HeaderBytes + 4 * payload[16] : HeaderBytes;
}

int SondrelInstantBytes(
    const CSondrelCatalogue& catalogue, const SondrelSensorEntry* entries, const unsigned char* positions, int channels)
{
    if (!entries || channels <= 0 || channels > Sondrel::MaxSensorEntries)
        return -1;
    int bytes = 0;
    for (int j = 0; j < channels; ++j) {
        const int entry = positions ? positions[j] : j;
        // Positions are unsigned bytes, so only the upper end needs a check.
        if (entry >= Sondrel::MaxSensorEntries)
            return -1;
        bytes += SondrelValueWidth(catalogue.Slot(entries[entry].slot).sampleFormat);
    }
    return bytes;
}

bool ParseDataPacketHeader(const unsigned char* payload, int length, SondrelPacketHeader& header)
{
    if (!payload || length < 6)
        return false;
    header.sampleCounter = Read32(payload);
    // Signed: 0xFFFF reads as -1, which SondrelHeaderFits refuses when the layout sets a packet
    // size.
    header.samplesPerPacket = qint16(Read16(payload + 4));
    return true;
}

bool ParseTimingEvent(const unsigned char* payload, int length, SondrelTimingEvent& event)
{
    if (!payload || length < 7)
        return false;
    // The two upper bits are masked off and not reported.
    event.eventCode = payload[0] & 0x3F;
    event.secondCode = payload[1];
    // Widened before the shift, which would not fit 32 bits. The fifth byte matters after about
    // 179 seconds, when 2^32 ticks at 24 MHz have passed.
    event.ticks = (qint64(payload[2]) << 32) | qint64(Read32(payload + 3));
    return true;
}

bool ParseKeepAliveReply(const unsigned char* payload, int length, unsigned char& battery)
{
    if (!payload || length < 1)
        return false;
    battery = payload[0];
    return true;
}

bool ParseButtonReport(const unsigned char* payload, int length, bool& pressed)
{
    if (!payload || length < 1)
        return false;
    // Only the value 1 means pressed; 2 counts as released, unlike the reply below, where every
    // value but 0 is a success.
    pressed = payload[0] == 1;
    return true;
}

bool ParseLeaveBootloaderReply(const unsigned char* payload, int length, bool& success)
{
    if (!payload || length < 1)
        return false;
    success = payload[0] != 0;
    return true;
}

bool ParseBootLoaderInfoPacketReply(const unsigned char* payload, int length, quint16& value)
{
    if (!payload || length < 2)
        return false;
    // High byte first: 0x01 0x02 gives 258.
    value = Read16(payload);
    return true;
}
