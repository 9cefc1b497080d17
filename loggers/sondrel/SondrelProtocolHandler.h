#pragma once

// The receive half of the wireless/USB logger family: a state machine that cuts
// the logger's frames out of the receive ring one step at a time, parses each
// reply, hands its record to the reply handler (the family's run tracker) and
// releases the transmit thread's wait for an acknowledgement.

#include "loggers/sondrel/SondrelProtocol.h"

#include <QMutex>
#include <QSemaphore>

#include <atomic>
#include <vector>

class CSondrelProtocolHandler : public CSondrelProtocol
{
public:
    // The most sampling instants a data packet may announce: the largest packet
    // any request asks for (100000 per second shared by 25 packets a second).
    static constexpr int MaxSamplesPerPacket = 4000;
    // A data packet's header: its first sample's number and its number of instants.
    static constexpr int PacketHeaderBytes = 6;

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

    // A data packet has no end mark, and the logger may give one up part-way
    // and go on with its next frame, which then stands where the packet's last
    // bytes should be. A packet is handed on when the next frame's sync bytes
    // follow it; when other bytes follow, it is dropped only if they are the
    // rest of a frame that began inside it, and kept if they are stray bytes
    // the line added between frames. What cannot be told yet waits for more
    // bytes, or for the line to fall quiet (the last packet of a run). The
    // receive thread says when bytes may still be on their way (LineBusy,
    // before it reads) and when a read found the port empty (LineQuiet);
    // without a receive thread, the line counts as quiet.
    void LineBusy() { m_lineQuiet = false; }
    void LineQuiet() { m_lineQuiet = true; }
    // A packet whose end cannot be told yet waits for more bytes: a quiet line decides it.
    bool AwaitingPacketEnd() const { return m_awaitingPacketEnd; }

    // Acknowledgement event. The transmit thread names the reply operation it
    // waits for when it resets the event; only that reply releases the wait.
    void ResetCmdRecivedEvent(int awaitedReplyOp);
    void SignalCmdRecivedEvent(unsigned char replyOp);
    bool WaitforCmdRecivedEvent(int ms);

private:
    void Goto(quint16 state, int threshold);
    void OnOpcode(int length, unsigned char op);
    // One step of each receive state: each returns as DataReceivedHandler does.
    int Sync1Step();
    int Sync2Step();
    int OpcodeStep();
    int StatusStep();
    int KeepAliveStep();
    int HelloStep();
    int TimingEventStep();
    int LeaveBootloaderStep();
    int BootloaderPacketStep();
    int ButtonStep();
    int RunAckStep();
    int TimingAckStep();
    // The acknowledgements that carry nothing the host reads.
    int AcknowledgementStep();
    int DownloadStep();
    int DownloadTailStep(); // the last byte of a reply that counts its bytes exactly
    void FinishDownloadReply(const QByteArray& payload);
    // A data packet's header: checked against the packets expected.
    int PacketHeaderStep();
    // The bytes of a data packet: handed on once the packet is known whole,
    // dropped when it was cut short.
    int PacketDataStep();
    void HandOnPacket();
    // What the bytes after a packet of frameBytes bytes (its header's
    // included) say of it: Whole when the next frame's sync bytes follow it,
    // or stray bytes that begin no frame inside it; CutShort when a frame that
    // began inside it reaches to its end or past it (resumeAt: where the first
    // such frame begins); Wait until the bytes that tell have come, or the
    // line fell quiet.
    enum class PacketEnd { Whole, CutShort, Wait };
    PacketEnd JudgePacketEnd(int frameBytes, int& resumeAt);
    // The acknowledgement of a run or timing request: the plan it leaves under way.
    SondrelRunAck TakeRunAck();
    const unsigned char* Read(int count);
    void Trace(const char* text) const;

    ISondrelReplyHandler* m_pReplyHandler = nullptr;
    int m_payloadLength = 0; // bytes the current reading state reads
    SondrelPacketHeader m_packetHeader; // of the data packet being cut
    int m_packetBytes = 0; // bytes of the data packet being cut
    bool m_packetIsSnapshot = false; // the data packet being cut is a snapshot's
    int m_packetInstantBytes = 0; // bytes of one sampling instant of the packets expected
    std::vector<unsigned char> m_packetView; // the packet and what follows it, when judged
    std::atomic<bool> m_lineQuiet {true};
    std::atomic<bool> m_awaitingPacketEnd {false};
    QByteArray m_downloadHead; // a download reply read but for its last byte
    QSemaphore m_ackSemaphore;
    QMutex m_ackMutex;
    int m_awaitedAckOp = -1;
};
