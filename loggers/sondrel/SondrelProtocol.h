#pragma once

// The frame layer of the wireless/USB logger family: every request it sends and
// the parsers of the logger's replies, over the family's serial link and receive
// ring. The bytes themselves are built and parsed by the pure functions of
// SondrelFrames.h and SondrelReplies.h; this class gathers their inputs from the
// set-up model and keeps what the replies report.

#include "loggers/CyclicBuffer.h"
#include "loggers/LoggerPorts.h"
#include "loggers/SerialPort.h"
#include "loggers/sondrel/SondrelCatalogue.h"
#include "loggers/sondrel/SondrelFrames.h"
#include "loggers/sondrel/SondrelProtocolTables.h"
#include "loggers/sondrel/SondrelReplies.h"

#include <QMutex>
#include <QString>
#include <atomic>

class CSetupInfo;

// States of the receive state machine; each names what its step reads next.
enum SondrelReceiveState : quint16 {
    SONDREL_STATE_SYNC_1 = 100,
    SONDREL_STATE_SYNC_2 = 101,
    SONDREL_STATE_OPCODE = 102,
    SONDREL_STATE_RESPOND_TO_STATUS = 103,
    SONDREL_STATE_RESPOND_TO_KEEP_ALIVE = 104,
    SONDREL_STATE_STREAMING_DATA_PACKET_HEADER = 105,
    SONDREL_STATE_STREAMING_DATA_PACKET_DATA = 106,
    SONDREL_STATE_RESPOND_TO_HELLO = 107,
    SONDREL_STATE_ACK_RUN = 108,
    SONDREL_STATE_ACK_STOP = 109,
    SONDREL_STATE_SHUTDOWN = 110,
    SONDREL_STATE_ACK_GOODBYE = 111,
    SONDREL_STATE_DOWNLOAD_DATA = 112,
    SONDREL_STATE_ACK_CALIBRATION = 113,
    SONDREL_STATE_ACK_ENTER_BOOTLOADER = 114,
    SONDREL_STATE_LEAVE_BOOTLOADER = 115,
    SONDREL_STATE_ACK_BOOTLOADER_INFO_MODE = 116,
    SONDREL_STATE_ACK_BOOTLOADER_INFO_PACKET = 117,
    SONDREL_STATE_ACK_SNAPSHOT = 118,
    SONDREL_STATE_ACK_SET_RANGE = 119,
    SONDREL_STATE_ACK_WRITE_SENSOR_ID = 120,
    SONDREL_STATE_ACK_TIMING_BY_TRIGGER = 121,
    SONDREL_STATE_TIMING_DATA = 122,
    SONDREL_STATE_BUTTON = 123,
    // The last byte of a download reply whose length byte counts its bytes exactly.
    SONDREL_STATE_DOWNLOAD_DATA_TAIL = 124,
};

// What a run or timing request told the logger, as the receive side needs it to
// cut and count the run's data packets. The thread that sends the request
// builds it whole and publishes it before the request goes out; the
// process-data thread takes it whole when the logger acknowledges a request
// (TakeRequestedRunPlan). Packets still arriving for the run under way, while a
// request is resent or a new one is built, are therefore cut and counted by
// their own run's plan, never by a half-written or newer one.
struct SondrelRunPlan {
    bool timing = false; // a timing-by-trigger request: only the channel count is its own
    bool newRun = true; // after the run preparation, not a further manual sample
    bool timed = false; // sampled at a rate (0 is manual sampling)
    int samplesPerPacket = 0;
    int expectedPackets = 0;
    int numberOfSamples = 0; // the samples asked for; 0 for none
    double sampleSeconds = 0.0; // between two sampling instants
    int activeChannelCount = 0;
    unsigned char activeListIndex[32] = {};
    bool offlineRun = false;
};

class CSondrelProtocol : public CSondrelProtocolTables, public CCyclicBuffer, public CSerialPort
{
public:
    // The host outlives the protocol.
    CSondrelProtocol(ILoggerServices& services, ILoggerCommands& commands);
    ~CSondrelProtocol() override;

    // The catalogue facts the requests and replies read; the owner sets them
    // once the sensor catalogue is loaded.
    void SetCatalogue(const CSondrelCatalogue& catalogue);
    const CSondrelCatalogue& Catalogue() const { return m_catalogue; }

    // --- Requests
    void HelloReq();
    void StatusReq();
    void StopReq(int unused = 0);
    void GoodbyeReq();
    // newRun: the run preparation went first (a run command); false for a
    // further sample of a manual-sampling run.
    void RunReq(bool newRun = true);
    void SnapShotReq();
    void TimingByTriggerAfterReq();
    void SetSensorRangeReq();
    void SetCalibrationReq();
    void WriteSensorIdReq();
    void SetLedsReq();
    void SetBuzzerReq();
    void KeepAliveReq();
    void DownloadDataReq();
    void EnterBootloaderModeReq();
    void EnterBootloaderInfoModeReq();
    void SendBootloaderDataPacketReq(char* data, int count);
    void LeaveBootloaderModeReq();
    void OpenDigitalOutReq();
    void RenameReq();
    void ShutdownReq();
    void OpenUartBridgeReq();
    void CloseUartBridgeReq();
    void SendUartBridgeDataReq();
    void ReadUartBridgeDataReq();
    void SendLogReq();

    bool isReverseTrigger(int sensorId) const;
    int ConvertFwSensoreIdToSensorInfoPostion(int id) const;
    // Advances m_bootCrc over the bytes.
    void CalcBootloaderCRC(const char* data, int count);
    // Clears what the logger reported; the firmware counters, the low-rate flag
    // and the offline flag stay.
    void ResetLoggerInfo();

    // --- Reply parsers: each takes the payload (after the operation code) and
    // its length, and returns false, changing nothing, for a payload that is too
    // short or announces more than the tables hold.
    bool HelloRes(const unsigned char* payload, int length);
    bool StatusRes(const unsigned char* payload, int length);
    bool DownloadDataRes(const unsigned char* payload, int length);
    bool KeepAliveRes(const unsigned char* payload, int length);
    bool LeaveBootloaderRes(const unsigned char* payload, int length);
    bool BootLoaderInfoPacketRes(const unsigned char* payload, int length);
    bool SendLogRes(const unsigned char* payload, int length);
    bool DataPacketFormat(const unsigned char* payload, int length);

    // What the requests read of the set-up model, copied under its lock.
    SondrelRequestSetup CurrentRequestSetup() const;

    // The plan of the last run or timing request built (any thread).
    SondrelRunPlan RequestedRunPlan() const;
    // The plan of the run under way: the one the last acknowledgement took (any thread).
    SondrelRunPlan CurrentRunPlan() const;
    // Process-data thread, at a run or timing acknowledgement: the plan of the
    // request it answers becomes the run's, and the fields below that cut and
    // count packets take its values. False, changing nothing, when no request
    // was built since the last acknowledgement took one.
    bool TakeRequestedRunPlan();
    // No acknowledgement after this takes a plan built before it (a close).
    void ForgetRequestedRunPlan();

    ILoggerServices& m_services;
    ILoggerCommands& m_commands;
    CSondrelCatalogue m_catalogue;

    bool m_bootLoaderMode = false;
    unsigned char m_helloInfo[6] = {};
    qint32 m_serialNumber = 0;
    qint32 m_helloValue1 = 0;
    qint32 m_helloValue2 = 0;
    unsigned char m_battery = 0;
    unsigned char m_rateUnit = 0;
    qint32 m_rateCount = 0;
    qint32 m_numberOfSamples = 0;
    qint32 m_downloadSampleCount = 0;
    quint32 m_packetSampleCounter = 0;
    // The run or download under way as the receive side cuts and counts it:
    // the process-data thread's own (set by TakeRequestedRunPlan, the download
    // reply and the packet headers). The packet count is read elsewhere too.
    qint16 m_samplesPerPacket = 0;
    std::atomic<qint32> m_packetsReceived {0};
    qint32 m_expectedPackets = 0;
    SondrelSensorEntry m_sensorEntries[Sondrel::MaxSensorEntries];
    qint32 m_sensorEntryCount = 0;
    qint32 m_downloadChannelCount = 0;
    unsigned char m_logLength = 0;
    unsigned char m_logBuffer[39] = {};
    quint16 m_bootCrc = 0;
    bool m_bootLeaveOk = false;
    quint16 m_bootInfoValue = 0;
    quint16 m_bootBlock = 0;
    qint32 m_firmwareSize = 0;
    qint32 m_firmwareBlocks = 0;
    qint32 m_activeChannelCount = 0; // process-data thread, like the run fields above
    unsigned char m_activeListIndex[32] = {};
    bool m_lowRateModel = false;
    bool m_offlineRun = false; // process-data thread
    // The port list came from the Bluetooth pass of the detection; fast runs are
    // then recorded by the logger instead of streamed. Written by the listing
    // (pool thread) and the detection thread, read by the transmit and
    // process-data threads and the GUI.
    std::atomic<bool> m_connectedViaBluetooth {false};
    // 70 once a hello reply arrived, 0 after a reset.
    double m_loggerType = 0.0;
    qint32 m_experimentType = 0;
    qint32 m_snapshotValues[Sondrel::MaxSensorEntries] = {};

    // Receive state machine (driven by CSondrelProtocolHandler); written by the
    // process-data thread, and reset by a stop request and by the keep-alive
    // watchdog from other threads.
    std::atomic<quint16> m_receiveState {SONDREL_STATE_SYNC_1};

protected:
    void Send(QByteArray frame);
    void Send(const unsigned char (&frame)[4]);
    // Makes the plan the one the next acknowledgement takes.
    void PublishRunPlan(const SondrelRunPlan& plan);

private:
    // Guards the two plans and the pending flag; taken alone, held for a copy.
    mutable QMutex m_runPlanMutex;
    SondrelRunPlan m_requestedRunPlan;
    SondrelRunPlan m_currentRunPlan;
    bool m_runPlanPending = false;
};
