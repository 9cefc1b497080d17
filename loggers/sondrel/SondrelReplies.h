#pragma once

// Parsers of the wireless/USB logger's replies. Each takes the payload (the
// bytes after the operation code) with its length and fills a plain record;
// it returns false, and the caller drops the frame, when the payload is too
// short for what it announces or a count from the logger is out of range.
// Nothing here touches the set-up model or the hub.

#include <QString>
#include <QVector>
#include <QtGlobal>

class CSondrelCatalogue;

// One sensor, or one measurement of a combined sensor, of the connected logger.
struct SondrelSensorEntry {
    qint32 port = 0; // logger port; 0 in entries of a download
    qint32 slot = 0; // catalogue slot of the sensor or measurement
    qint32 range = 0; // range byte of a single sensor; 4 for combined and download entries
    float gain = 0.0f; // factor applied to each raw sample
    float offset = 0.0f; // added after the factor
    float combined = 0.0f; // 1.0 for combined-sensor and download entries
    qint32 reserved = 0;
};

namespace Sondrel {
// The logger's entry table and the set-up's calibration records are this long.
constexpr int MaxSensorEntries = 32;
constexpr int MaxCalibrationRecords = 14;
} // namespace Sondrel

// Gain byte: hundredths in bits 0..6 plus one when bit 7 is set (0x99 is 1.25).
float DecodeLoggerGain(unsigned char gainByte);
// Offset byte: magnitude in bits 0..6, negative when bit 7 is set (0x85 is -5).
float DecodeLoggerOffset(unsigned char offsetByte);

struct SondrelHelloReply {
    bool bootLoader = false; // the logger's boot loader answered
    unsigned char info[6] = {}; // information bytes 1..6 (version numbers)
    qint32 serialNumber = 0;
    qint32 value1 = 0; // two 12-bit values, kept and not used
    qint32 value2 = 0;

    // Information bytes 5 and 6 of 2 and 0 mark the low-rate model.
    bool IsLowRateModel() const { return info[4] == 2 && info[5] == 0; }
};
bool ParseHelloReply(const unsigned char* payload, int length, SondrelHelloReply& reply);
// The name the logger is shown by: its port's friendly name for the low-rate
// model, else "Sondrel " and the serial number.
QString SondrelLoggerName(const SondrelHelloReply& reply, const QString& portFriendlyName);

// One sensor record of a status reply, as sent.
struct SondrelStatusRecord {
    int port = 0;
    int sensorId = 0;
    unsigned char range = 0;
    unsigned char gainByte = 0;
    unsigned char offsetByte = 0;
};

// A gain and offset for the set-up's sensor calibration record number `record`.
struct SondrelCalibrationRecord {
    int record = 0;
    float gain = 0.0f;
    float offset = 0.0f;
};

struct SondrelStatusReply {
    unsigned char rateUnit = 0; // after the defaults for an unset or invalid rate
    qint32 rateCount = 0;
    qint32 numberOfSamples = 0;
    unsigned char battery = 0;
    QVector<SondrelStatusRecord> records;
    QVector<SondrelSensorEntry> entries;
    QVector<SondrelCalibrationRecord> calibrations;
};
// lowRateModel and helloInfo6 come from the last hello reply: a low-rate logger
// without a stored rate reports 10 per second and 500 samples, and a logger
// whose information byte 6 is 16 keeps its internal sensors on ports 0..5 out
// of the list.
bool ParseStatusReply(const unsigned char* payload, int length, bool lowRateModel, unsigned char helloInfo6,
    const CSondrelCatalogue& catalogue, SondrelStatusReply& reply);

struct SondrelDownloadRecord {
    int sensorId = 0;
    unsigned char gainByte = 0;
    unsigned char offsetByte = 0;
};

struct SondrelDownloadReply {
    quint32 packetSampleCounter = 0;
    qint32 downloadSampleCount = 0; // samples waiting in the logger
    unsigned char rateUnit = 0;
    qint32 rateCount = 0;
    qint32 numberOfSamples = 0;
    qint32 expectedPackets = 0; // the logger sends them 100 to a packet
    QVector<SondrelDownloadRecord> records;
    QVector<SondrelSensorEntry> entries;
};
bool ParseDownloadReply(
    const unsigned char* payload, int length, const CSondrelCatalogue& catalogue, SondrelDownloadReply& reply);
// The bytes a download reply that begins with these needs: its 17 fixed bytes
// and 4 per sensor record it announces (17 while the count is not among them).
int DownloadReplyLength(const unsigned char* payload, int length);

// Bytes of one sampling instant of a data packet whose channels are the
// sensor entries at `positions`, `channels` of them (null positions: entries
// 0, 1, ... in order), each as wide as the catalogue gives its slot's values;
// -1 when the channel count is not 1 to 32 or a position is past the entry
// table (entries holds Sondrel::MaxSensorEntries).
int SondrelInstantBytes(const CSondrelCatalogue& catalogue, const SondrelSensorEntry* entries,
    const unsigned char* positions, int channels);

// The six-byte header of a data packet.
struct SondrelPacketHeader {
    quint32 sampleCounter = 0;
    qint16 samplesPerPacket = 0;
};
bool ParseDataPacketHeader(const unsigned char* payload, int length, SondrelPacketHeader& header);

// One photogate event of a timing run.
struct SondrelTimingEvent {
    int eventCode = 0; // bits 0..5 of byte 0
    int secondCode = 0;
    qint64 ticks = 0; // 40-bit count of the logger's 24 MHz clock
};
bool ParseTimingEvent(const unsigned char* payload, int length, SondrelTimingEvent& event);

bool ParseKeepAliveReply(const unsigned char* payload, int length, unsigned char& battery);
bool ParseButtonReport(const unsigned char* payload, int length, bool& pressed);
bool ParseLeaveBootloaderReply(const unsigned char* payload, int length, bool& success);
bool ParseBootLoaderInfoPacketReply(const unsigned char* payload, int length, quint16& value);
