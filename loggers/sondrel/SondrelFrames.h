#pragma once

// Frames of the wireless/USB logger family. Host frames start BC 9E, logger
// frames 3D B7; then a length byte that counts the operation code and the
// payload, the operation code and the payload. Numbers are big-endian and no
// frame carries a checksum. The builders here are pure: they take the set-up as
// a plain record and return the bytes, so every frame can be checked by eye.

#include "loggerapi/LoggerRecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QVector>

class CSondrelCatalogue;

namespace Sondrel {

constexpr unsigned char HostSync1 = 0xBC;
constexpr unsigned char HostSync2 = 0x9E;
constexpr unsigned char LoggerSync1 = 0x3D;
constexpr unsigned char LoggerSync2 = 0xB7;

// Operation codes; a logger answers a request with the request's code.
enum Op : unsigned char {
    OpRun = 0x01,
    OpStop = 0x02,
    OpStatus = 0x04,
    OpOpenDigitalOut = 0x05,
    OpSetSensorRange = 0x06,
    OpSnapshot = 0x07,
    OpHello = 0x08,
    OpDataPacket = 0x09,
    OpGoodbye = 0x0B,
    OpTimingByTrigger = 0x0C,
    OpTimingEvent = 0x0D,
    OpRename = 0x11,
    OpDownload = 0x12,
    OpShutdown = 0x14,
    OpKeepAlive = 0x15,
    OpExperimentEnded = 0x16,
    OpOpenUartBridge = 0x22,
    OpCloseUartBridge = 0x23,
    OpSendUartBridgeData = 0x24,
    OpReadUartBridgeData = 0x25,
    OpSendLog = 0x27,
    OpSetCalibration = 0x40,
    OpWriteSensorId = 0x42,
    OpSetLeds = 0x50,
    OpLedsReport = 0x51,
    OpButton = 0x52,
    OpEnterBootloader = 0xF0,
    OpBootloaderInfo = 0xF2,
    OpBootloaderData = 0xF3,
    OpLeaveBootloader = 0xF4,
};

// The reply operation that acknowledges a queued command, or -1 when no reply
// answers it (buzzer, firmware update, codes the family ignores).
int AckOpForCommand(int command);

} // namespace Sondrel

// The fixed four-byte requests.
extern const unsigned char SondrelGoodByeString[4];
extern const unsigned char SondrelStopString[4];
extern const unsigned char SondrelStatusString[4];
extern const unsigned char SondrelOpenUartBridgeString[4];
extern const unsigned char SondrelCloseUartBridgeString[4];
extern const unsigned char SondrelSendUartBridgeDataString[4];
extern const unsigned char SondrelReadUartBridgeDataString[4];
extern const unsigned char SondrelSendLogString[4];
extern const unsigned char SondrelDownloadDataString[4];
extern const unsigned char SondrelShutdownString[4];
extern const unsigned char SondrelKeepAliveString[4];
extern const unsigned char SondrelEnterBootloaderModeString[4];

// One channel of the logger status the set-up keeps: the logger's port and the
// catalogue slot of the sensor on it.
struct SondrelLoggerChannel {
    int port = 0;
    int slot = 0;
};

// One entry of the set-up's calibration request list.
struct SondrelCalibrationRequest {
    int value = 0;
    unsigned char flag = 0;
    float first = 0.0f;
    float second = 0.0f;
};

// What the requests read of the experiment set-up, copied out of it in one go.
struct SondrelRequestSetup {
    int rateCode = 0; // UiRateCode; 0 manual sampling
    int numberOfSamples = 0;
    int triggerType = 0; // 0 none, 1 above a level, 2 below a level, 5 start delay
    int triggerSensor = 0; // position in the list of selected sensors
    int rawTriggerLevel = 0;
    bool lowRateModel = false;
    int activeSensorsCount = 0; // selected sensors with an active measurement
    QVector<unsigned char> sensorListIndex; // positions of the identified ones among them, in list order
    QVector<int> selectedSlots; // catalogue slot of every selected sensor, in list order
    QVector<SondrelLoggerChannel> channels; // channels of the logger status, in logger order
    int timingMethod = 0; // 0 at one gate, 1 between gates, 2 pendulum
    int timingMeasurement = 0;
    unsigned char rangeChannel = 0;
    unsigned char rangeValue = 0;
    unsigned char writeIdPort = 0;
    short writeIdSensor = 0; // catalogue slot 0..69 of the sensor placed on the adapter
    unsigned char ledSensor = 0;
    CLedSequence leds[3];
    QVector<SondrelCalibrationRequest> calibrations;
};

// A run request with the bookkeeping the receive side needs to cut and count
// the run's data packets.
struct SondrelRunRequest {
    QByteArray frame;
    int samplesPerPacket = 1;
    int expectedPackets = 0;
    int numberOfSamples = 0; // as the frame carries it (24 bits)
    double sampleSeconds = 0.0; // between two sampling instants
    bool timed = false; // sampled at a rate, not by hand
    int activeChannelCount = 0;
    unsigned char activeListIndex[32] = {};
    bool offlineRun = false;
};

struct SondrelTimingRequest {
    QByteArray frame;
    int gateCount = 0; // channels listed, the run's channel count
};

QByteArray BuildHelloRequest(const QDateTime& localTime);
// connectedViaBluetooth: fast runs over Bluetooth are recorded by the logger and
// downloaded afterwards, since the radio link cannot carry them live.
SondrelRunRequest BuildRunRequest(
    const SondrelRequestSetup& setup, const CSondrelCatalogue& catalogue, bool connectedViaBluetooth);
QByteArray BuildSnapshotRequest(const SondrelRequestSetup& setup, const CSondrelCatalogue& catalogue);
SondrelTimingRequest BuildTimingByTriggerRequest(const SondrelRequestSetup& setup, const CSondrelCatalogue& catalogue);
QByteArray BuildSetSensorRangeRequest(const SondrelRequestSetup& setup, const CSondrelCatalogue& catalogue);
QByteArray BuildWriteSensorIdRequest(const SondrelRequestSetup& setup);
QByteArray BuildSetLedsRequest(const SondrelRequestSetup& setup);
QByteArray BuildSetCalibrationRequest(const SondrelRequestSetup& setup);
QByteArray BuildOpenDigitalOutRequest();
QByteArray BuildRenameRequest();
QByteArray BuildEnterBootloaderInfoModeRequest(qint32 firmwareSize);
QByteArray BuildBootloaderDataPacketRequest(quint16 block, const char* data, int count);
QByteArray BuildLeaveBootloaderModeRequest(quint16 crc);
QByteArray FixedRequest(const unsigned char (&frame)[4]);

// Advances a CRC-16/UMTS (polynomial 0x8005, no reflection, no final XOR) over
// the bytes; from 0 over "123456789" it gives 0xFEE8.
quint16 CalcBootloaderCRC(quint16 crc, const char* data, int count);
// Number of 1024-byte firmware blocks of an image of this size.
int FirmwareBlockCount(qint64 firmwareSize);
