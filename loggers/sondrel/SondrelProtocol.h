#pragma once

// The frame layer of the wireless/USB logger family: every request it sends and
// the parsers of the logger's replies, over the family's serial link and receive
// ring. The bytes themselves are built and parsed by the pure functions of
// SondrelFrames.h and SondrelReplies.h; this class gathers their inputs from the
// set-up model and keeps what the replies report.

#include "loggers/CyclicBuffer.h"
#include "loggers/LoggerPorts.h"
#include "loggers/SerialPort.h"
#include "loggers/sondrel/SondrelBootLoaderRequests.h"
#include "loggers/sondrel/SondrelCatalogue.h"
#include "loggers/sondrel/SondrelFrames.h"
#include "loggers/sondrel/SondrelProtocolTables.h"
#include "loggers/sondrel/SondrelReplies.h"
#include "loggers/sondrel/SondrelReplyHandler.h"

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

class CSondrelProtocol : public CSondrelProtocolTables,
                         public CCyclicBuffer,
                         public CSerialPort,
                         public ISondrelBootLoaderRequests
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
    // The boot loader's requests carry what the firmware transfer keeps: the
    // image's size, a block with its number, and the check value of the blocks sent.
    void EnterBootloaderInfoModeReq(qint32 firmwareSize) override;
    void SendBootloaderDataPacketReq(quint16 block, const char* data, int count) override;
    void LeaveBootloaderModeReq(quint16 crc) override;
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
    // Forgets what the logger said of itself; the low-rate flag stays until
    // the next hello reply.
    void ResetLoggerInfo();

    // --- Reply parsers: each takes the payload (after the operation code) and
    // its length and fills the reply's record; it returns false, changing
    // nothing, for a payload that is too short or announces more than the
    // tables hold. The hello, status and download parsers also write what the
    // set-up model keeps of the reply and tell the hub.
    bool HelloRes(const unsigned char* payload, int length, SondrelHelloReply& hello);
    bool StatusRes(const unsigned char* payload, int length, SondrelStatusReply& status);
    bool DownloadDataRes(const unsigned char* payload, int length, SondrelDownloadReply& download);
    bool KeepAliveRes(const unsigned char* payload, int length);
    bool LeaveBootloaderRes(const unsigned char* payload, int length, bool& left);
    bool BootLoaderInfoPacketRes(const unsigned char* payload, int length);
    bool SendLogRes(const unsigned char* payload, int length);
    bool DataPacketFormat(const unsigned char* payload, int length, SondrelPacketHeader& header);

    // What the logger said of itself (any thread): its last hello reply, with
    // its version numbers and whether its boot loader answered, whether it is
    // of the low-rate model, and the battery level of its last status or
    // keep-alive reply.
    SondrelHelloReply LastHello() const;
    bool LowRateModel() const { return m_lowRateModel; }
    int Battery() const { return m_battery; }

    // The port list came from the Bluetooth pass of the detection; fast runs are
    // then recorded by the logger instead of streamed. Set by the listing (pool
    // thread) and the detection thread, read by every thread.
    void SetConnectedViaBluetooth(bool viaBluetooth) { m_connectedViaBluetooth = viaBluetooth; }
    bool ConnectedViaBluetooth() const { return m_connectedViaBluetooth; }

    // What the requests read of the set-up model, copied under its lock.
    SondrelRequestSetup CurrentRequestSetup() const;

    // The plan of the last run or timing request built (any thread).
    SondrelRunPlan RequestedRunPlan() const;
    // The plan of the run under way: the one the last acknowledgement took (any thread).
    SondrelRunPlan CurrentRunPlan() const;
    // Process-data thread, at a run or timing acknowledgement: the plan of the
    // request it answers becomes the run's. False, changing nothing, when no
    // request was built since the last acknowledgement took one.
    bool TakeRequestedRunPlan();
    // No acknowledgement after this takes a plan built before it (a close).
    void ForgetRequestedRunPlan();

    // The receive state machine's state (the SONDREL_STATE_ values).
    quint16 ReceiveState() const { return m_receiveState; }

protected:
    void Send(QByteArray frame);
    void Send(const unsigned char (&frame)[4]);
    // Makes the plan the one the next acknowledgement takes.
    void PublishRunPlan(const SondrelRunPlan& plan);

    ILoggerServices& m_services;
    ILoggerCommands& m_commands;
    // Receive state machine (driven by CSondrelProtocolHandler); written by the
    // process-data thread, and reset by a stop request and by the keep-alive
    // watchdog from other threads.
    std::atomic<quint16> m_receiveState {SONDREL_STATE_SYNC_1};

private:
    CSondrelCatalogue m_catalogue;
    // The last hello reply; the parsers of the process-data thread write it,
    // the version questions of any thread read it (a leaf lock).
    mutable QMutex m_helloMutex;
    SondrelHelloReply m_hello;
    std::atomic<bool> m_lowRateModel {false};
    std::atomic<int> m_battery {0};
    std::atomic<bool> m_connectedViaBluetooth {false};
    // The logger's log, which nothing asks for.
    unsigned char m_logLength = 0;
    unsigned char m_logBuffer[39] = {};
    quint16 m_bootInfoValue = 0;

    // Guards the two plans and the pending flag; taken alone, held for a copy.
    mutable QMutex m_runPlanMutex;
    SondrelRunPlan m_requestedRunPlan;
    SondrelRunPlan m_currentRunPlan;
    bool m_runPlanPending = false;
};
