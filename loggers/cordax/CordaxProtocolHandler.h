#pragma once

// The receive half of the USB sensor-link family: it runs the reply reader over
// the receive ring one step at a time and acts on each reply: acknowledges the
// command the transmit thread waits on, parses status and handshake replies,
// starts a run at its first data packet (after the trigger condition), converts
// and stores samples, switches the relay output by level, computes photogate
// timing values, fills snapshot readings and steps through firmware replies.
// It also turns a command record into its requests for the transmit thread.
// Storing data and talking to the logic manager go through the logger host.

#include "loggers/OverdueRun.h"
#include "loggers/cordax/CordaxProtocol.h"
#include "loggers/cordax/CordaxReplyReader.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>

class CCordaxProtocolHandler : public CCordaxProtocol
{
public:
    // Detection states (the detection poll drives them).
    enum DetectionState : quint16 {
        DetectionIdle = 0,
        DetectionNextCandidate = 1,
        DetectionWaitHandshake = 3,
        DetectionFound = 4,
        DetectionNotFound = 5,
        DetectionBootLoader = 6,
    };
    // Experiment types (the data store's kinds of run entry).
    enum ExperimentType : int { SamplingExperiment = 1, TimingExperiment = 3 };
    // Stop requests the completion check sends at most, per run.
    static constexpr int MaxStopRequests = 9;

    explicit CCordaxProtocolHandler(const CLoggerPorts& ports);
    ~CCordaxProtocolHandler() override;

    // One step of the receive state machine with the command the transmit
    // thread is sending (the firmware steps change it in place). Returns 1 when
    // the step ran, 0 when the bytes it needs cannot be read.
    int DataReceivedHandler(CommandParametersStruct& current);
    // Runs steps while the ring holds what the next one needs; the number run.
    int ProcessReceivedBytes(CommandParametersStruct& current);
    // Back to hunting for a frame's first sync byte, needing one byte.
    void ResetReceiveState();

    // Sends the requests of one command. attempt is 0 for the first sending and
    // counts the resends; a timing run's data entry is made at the first only.
    void SendCommandHandler(CommandParametersStruct& command, unsigned char& attempt);

    // Acknowledgement event between the process-data and transmit threads; it
    // never holds more than one unit.
    void SignalCmdRecivedEvent();
    void ResetCmdRecivedEvent();
    bool WaitforCmdRecivedEvent(int ms);

    // --- The steps of the handler
    void CreateTimingData() override;
    void ExperimentEndHandler();
    void PreRunResetVaribles();
    void HandShakeHandler();
    void BootLoaderHandShake();
    void StatusResHandler(int commandCode, const unsigned char* payload);
    void ConvertLoggerDataSample(const unsigned char* payload, bool preview, bool store);
    void DataPacketHandle(bool& waitForTrigger, const unsigned char* payload);
    void TriggerHandler(bool& waitForTrigger, const unsigned char* payload);
    void SnapShotDataPackHandler(const unsigned char* payload);
    void CreateDataEntry(int unused, int experimentType);
    void UploadFirmware(CommandParametersStruct& record);
    void RunAckHandler();
    void StopAckHandler();
    void SnapShotAckHandler();
    void ManualSampleShotAckHandler();

    // Ends the run once: clears the run flag and, unless this run's end was
    // announced already, stores what the conversion holds and emits hub
    // LoggerExperimentEnd.
    void EndExperiment();
    // A run with a sample limit whose last packets never came (a packet lost on
    // the line leaves its count short for good, a frozen logger sends no
    // more): once no packet has come for the grace past the run's expected end
    // (COverdueRunWatch), the run ends as if complete and the logger is told to
    // stop; later packets are not stored. A run that ends short by more than a
    // packet is for the user to hear of. Called often, under the lock of the
    // receive steps.
    OverdueRunEnd EndOverdueRun(int graceIntervals, int minGraceMs);

    // Time since the last run ended; invalid until a run has ended.
    const QElapsedTimer& SinceLastRunEnd() const { return m_SinceLastRunEnd; }

    std::atomic<bool> m_SnapshotPending {false};
    std::atomic<bool> m_PortOpened {false};
    std::atomic<bool> m_Connected {false};
    std::atomic<bool> m_Running {false};
    std::atomic<bool> m_FirmwareBusy {false};
    std::atomic<bool> m_BootLoaderMode {false};
    // Only the status ticks clear it, to learn that the logger answers. Until
    // they first do, a status reply is taken in full: before its first status
    // the logger's input mode is unknown, not off, and a first reply dropped
    // for it would leave the host's status request unacknowledged (resent).
    std::atomic<bool> m_StatusSeen {true};
    std::atomic<quint16> m_ReceiveState {CORDAX_WAIT_SYNC_1};
    std::atomic<quint16> m_DetectionState {DetectionIdle};
    std::atomic<bool> m_RunCommandSent {false};
    // The status ticks before a command (the manager's): ticks sent, and the
    // command waiting for them.
    std::atomic<quint16> m_SendCmdExTicks {0};
    std::atomic<quint16> m_SendCmdExCode {0};
    ILogger* m_pLogger = nullptr; // this object seen as its ILogger; set by the manager
    LoggerRunState m_RunState; // ILogger::m_pRunState points here
    int m_StopRequestCount = 0;
    int m_ReceivedCount = 0; // process-data thread

protected:
    // The ports the handler and its manager call besides the services.
    ILoggerRunData& m_runData;
    ILoggerCommands& m_commands;

    // Parts of the run state the handler names.
    double* Values() { return m_RunState.values; } // converted value per identified sensor
    RunCounter& TimingCount() { return m_RunState.runStarted; } // X of the next timing value
    // Samples stored in this run. A count of its own: the data store advances the
    // per-input positions itself, so counting in one of them would count twice.
    int& ReceivedCount() { return m_ReceivedCount; }

private:
    void Trace(const char* text) const;
    void HandleReply(CordaxReply& reply, CommandParametersStruct& current);
    void OnDataPacket(const CordaxReply& reply);
    void OnTimingData(const CordaxReply& reply);
    void OnFirmwareStep(unsigned char op, CommandParametersStruct& current);
    void OnFirmwareBlockCheck(const CordaxReply& reply, CommandParametersStruct& current);
    // The run's sample limit has been reached (0 and the continuous count have none).
    bool SampleLimitReached() const;

    CCordaxReplyReader m_Reader;
    // The run under way from its first packet, for EndOverdueRun
    // (process-data thread and the caller of EndOverdueRun, both under the
    // lock of the receive steps).
    COverdueRunWatch m_RunWatch;
    // Storage of the run is over before its count is full (EndOverdueRun).
    bool m_StorageClosed = false;
    QMutex m_AckMutex;
    QSemaphore m_AckSemaphore;
    QElapsedTimer m_SinceLastRunEnd;
    // This run's end has been announced; cleared when a run is asked for or starts.
    std::atomic<bool> m_EndAnnounced {false};
};
