#pragma once

// The receive half of the USB sensor-link family: it runs the reply reader
// over the receive ring one step at a time and acts on each reply as far as
// the link goes: it acknowledges the command the transmit thread waits on,
// parses status and handshake replies, connects the logger at its handshake
// and steps through the firmware replies; what a reply means for a run it
// hands to the reply handler (the family's run tracker) as a record. It also
// turns a command record into its requests for the transmit thread.

#include "loggers/cordax/CordaxArrivals.h"
#include "loggers/cordax/CordaxDetectionState.h"
#include "loggers/cordax/CordaxProtocol.h"
#include "loggers/cordax/CordaxReplyHandler.h"
#include "loggers/cordax/CordaxReplyReader.h"

#include <QMutex>
#include <QSemaphore>

class CCordaxProtocolHandler : public CCordaxProtocol
{
public:
    explicit CCordaxProtocolHandler(const CLoggerPorts& ports);
    ~CCordaxProtocolHandler() override;

    // The run tracker the replies go to; it outlives the handler's use of it.
    void SetReplyHandler(ICordaxReplyHandler* handler) { m_pReplyHandler = handler; }
    // This object seen as its ILogger, set by the manager.
    void SetLogger(ILogger* logger) { m_pLogger = logger; }

    // One step of the receive state machine with the command the transmit
    // thread is sending (the firmware steps change it in place). Returns 1 when
    // the step ran, 0 when the bytes it needs cannot be read.
    int DataReceivedHandler(CommandParametersStruct& current);
    // Runs steps while the ring holds what the next one needs; the number run.
    int ProcessReceivedBytes(CommandParametersStruct& current);
    // Back to hunting for a frame's first sync byte, needing one byte.
    void ResetReceiveState();
    // The reader's state (the CORDAX_ values).
    quint16 ReceiveState() const { return m_ReceiveState; }
    // A data packet is judged whole once the next frame's sync bytes follow
    // it, or once the line is quiet (no byte has come for a while): the
    // receive poll says which, under the lock of the receive steps. A quiet
    // line ends with the next byte written into the ring, even before the
    // poll says so. Without a receive poll (a handler fed by hand) the line
    // counts as quiet.
    void SetLineQuiet(bool quiet);
    bool LineQuiet();
    // When the bytes came: the receive poll notes each chunk it moves into the
    // ring, the reader asks for a frame's first byte.
    CCordaxArrivals& Arrivals() { return m_Arrivals; }

    // Sends the requests of one command. attempt is 0 for the first sending and
    // counts the resends; a timing run's data entry is made at the first only.
    void SendCommandHandler(CommandParametersStruct& command, unsigned char& attempt);

    // Acknowledgement event between the process-data and transmit threads; it
    // never holds more than one unit.
    void SignalCmdRecivedEvent();
    void ResetCmdRecivedEvent();
    bool WaitforCmdRecivedEvent(int ms);

    // --- The steps of the handler
    void HandShakeHandler();
    void BootLoaderHandShake();
    void StatusResHandler(int commandCode, const unsigned char* payload);
    void UploadFirmware(CommandParametersStruct& record);

    // --- The link (any thread; the flags are momentary readings)
    CCordaxDetectionState& Detection() { return m_Detection; }
    bool PortOpened() const { return m_PortOpened; }
    bool Connected() const { return m_Connected; }
    bool FirmwareBusy() const { return m_FirmwareBusy; }
    bool BootLoaderMode() const { return m_BootLoaderMode; }
    // 12 from the first handshake on.
    LoggerTypeCode LoggerType() const { return m_LoggerType; }
    // Only the status ticks clear it, to learn that the logger answers. Until
    // they first do, a status reply is taken in full: before its first status
    // the logger's input mode is unknown, not off, and a first reply dropped
    // for it would leave the host's status request unacknowledged (resent).
    bool StatusSeen() const { return m_StatusSeen; }
    void SetStatusSeen(bool seen) { m_StatusSeen = seen; }

    // --- The design's names: forwards only
    // The manual sample's acknowledgement: nothing but the acknowledgement.
    void ManualSampleShotAckHandler() { SignalCmdRecivedEvent(); }

protected:
    void SetPortOpened(bool opened) { m_PortOpened = opened; }
    void SetConnected(bool connected) { m_Connected = connected; }

    // The ports the handler and its manager call besides the services.
    ILoggerRunData& m_runData;
    ILoggerCommands& m_commands;

private:
    void Trace(const char* text) const;
    // The ring's threshold and the state shown follow the reader's.
    void FollowReader();
    void HandleReply(CordaxReply& reply, CommandParametersStruct& current);
    void OnTimingData(const CordaxReply& reply);
    void OnFirmwareStep(unsigned char op, CommandParametersStruct& current);
    void OnFirmwareBlockCheck(const CordaxReply& reply, CommandParametersStruct& current);

    ICordaxReplyHandler* m_pReplyHandler = nullptr;
    ILogger* m_pLogger = nullptr;
    CCordaxReplyReader m_Reader;
    CCordaxArrivals m_Arrivals;
    // The ring's WrittenTotal when the line was found quiet; LineBusy while bytes
    // may be on their way, AlwaysQuiet without a receive poll.
    static constexpr qint64 LineBusy = -1;
    static constexpr qint64 AlwaysQuiet = -2;
    std::atomic<qint64> m_QuietAt {AlwaysQuiet};
    CCordaxDetectionState m_Detection;
    std::atomic<bool> m_PortOpened {false};
    std::atomic<bool> m_Connected {false};
    std::atomic<bool> m_FirmwareBusy {false};
    std::atomic<bool> m_BootLoaderMode {false};
    std::atomic<bool> m_StatusSeen {true};
    std::atomic<quint16> m_ReceiveState {CORDAX_WAIT_SYNC_1};
    std::atomic<double> m_LoggerType {0.0};
    QMutex m_AckMutex;
    QSemaphore m_AckSemaphore;
};
