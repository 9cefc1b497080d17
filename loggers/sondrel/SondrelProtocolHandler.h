#pragma once

// The receive half of the wireless/USB logger family: a state machine that cuts
// the logger's frames out of the receive ring one step at a time, parses each
// reply, hands it to the run handlers and releases the transmit thread's wait
// for an acknowledgement.

#include "loggers/sondrel/SondrelProtocol.h"

#include <QMutex>
#include <QSemaphore>

// What happens once a reply has been cut and parsed: the wireless manager's run
// bookkeeping (run start and end, data store, hub notices). The parsed values
// are in the protocol object's members when a call comes.
class ISondrelReplyHandler
{
public:
    virtual void HelloHandler() = 0;
    virtual void StatusHandler() = 0;
    virtual void RunAckHandler() = 0;
    virtual void StopAckHandler() = 0;
    virtual void SnapShotAckHandler() = 0;
    virtual void SetRangeAckHandler() = 0;
    virtual void DownloadAckHandler() = 0;
    // A download reply that cannot be read: its samples cannot be stored. The
    // packets that follow it are dropped and the transmit thread's wait released.
    virtual void DownloadReplyUnreadable() { }
    // A packet header passed its checks; m_packetSampleCounter and
    // m_samplesPerPacket hold its values.
    virtual void DataPacketHeaderHandler(const SondrelPacketHeader& header) = 0;
    // The packet's sampling instants, channel by channel, as the header and the
    // channel set announced them.
    virtual void DataPacketHandler(const unsigned char* bytes, int length) = 0;
    virtual void SnapShotHandler(const unsigned char* bytes, int length) = 0;
    virtual void CreateTimingData() = 0;
    virtual void HandleTimingData(const SondrelTimingEvent& event) = 0;
    virtual void ShutDownAckHAndler() = 0;
    // The logger ended its experiment by itself; the download request follows
    // when this returns (the handler waits for the logger and prepares the run).
    virtual void LoggerEndedExperiment() = 0;
    virtual void EnterBootLoaderModeAckHandler() = 0;
    virtual void EnterBootLoaderModeInfoAckHandler() = 0;
    virtual void BootLoaderInfoPacketAckHandler() = 0;
    virtual void BootLoaderEndtAckHandler() = 0;

protected:
    ~ISondrelReplyHandler() = default;
};

class CSondrelProtocolHandler : public CSondrelProtocol
{
public:
    // The most sampling instants a data packet may announce: the largest packet
    // any request asks for (100000 per second shared by 25 packets a second).
    static constexpr int MaxSamplesPerPacket = 4000;

    CSondrelProtocolHandler(ILoggerServices& services, ILoggerCommands& commands);
    ~CSondrelProtocolHandler() override;

    void SetReplyHandler(ISondrelReplyHandler* handler) { m_pReplyHandler = handler; }

    // One step of the state machine: returns 1 when the step ran, 0 when the
    // bytes it needs cannot be read yet.
    int DataReceivedHandler();
    // Runs steps while the ring holds what the next one needs (and the steps
    // that need nothing); returns the number of steps that ran.
    int ProcessReceivedBytes();
    // Back to hunting for a frame's first sync byte.
    void ResetReceiveState();
    int ReceiveThreshold() const { return m_threshold; }

    // Acknowledgement event. The transmit thread names the reply operation it
    // waits for when it resets the event; only that reply releases the wait.
    void ResetCmdRecivedEvent(int awaitedReplyOp);
    void SignalCmdRecivedEvent(unsigned char replyOp);
    bool WaitforCmdRecivedEvent(int ms);

    // Run state the packet cutting reads; the run handlers set them.
    std::atomic<bool> m_snapshotPending {false};
    std::atomic<bool> m_downloading {false};
    // Process-data thread: the run or timing acknowledgement being handled took
    // the plan of a request built since the last one was taken.
    bool m_ackTookRunPlan = false;
    // The last download reply could not be read: the packets of its download
    // cannot be cut and are dropped until a run is acknowledged or a download
    // reply is read (process-data thread, and a close under the step lock).
    bool m_discardDownloadPackets = false;

private:
    void Goto(quint16 state, int threshold);
    void OnOpcode(int length, unsigned char op);
    void FinishDownloadReply(const QByteArray& payload);
    // Bytes of one sampling instant of the current channel set, or -1 when the
    // channel set is empty or out of range.
    int InstantBytes() const;
    const unsigned char* Read(int count);
    void Trace(const char* text) const;

    ISondrelReplyHandler* m_pReplyHandler = nullptr;
    int m_payloadLength = 0; // bytes the current reading state reads
    int m_packetBytes = 0; // bytes of the data packet being cut
    QByteArray m_downloadHead; // a download reply read but for its last byte
    QSemaphore m_ackSemaphore;
    QMutex m_ackMutex;
    int m_awaitedAckOp = -1;
};
