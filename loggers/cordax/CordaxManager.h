#pragma once

// The USB sensor-link logger family as the rest of the program sees it: its
// ILogger, its port and receive ring (through the protocol bases), the command
// queue and five worker threads (receive, process-data, transmit, the
// detection poll and the status ticks that precede a command), and the
// detection of a logger on the USB ports.

#include "core/ThreadWorker.h"
#include "loggerapi/ILogger.h"
#include "loggers/KeptSamples.h"
#include "loggers/LinkWaits.h"
#include "loggers/SensorLinkFamily.h"
#include "loggers/SharedTimings.h"
#include "loggers/TickLoop.h"
#include "loggers/WakeFlag.h"
#include "loggers/cordax/CordaxDetection.h"
#include "loggers/cordax/CordaxProtocolHandler.h"
#include "loggers/cordax/CordaxRunTracker.h"
#include "loggers/cordax/CordaxTimings.h"
#include "loggers/cordax/CordaxTransmitter.h"
#include "loggers/serialport/QextSerialEnumerator.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>

class CCordaxManager : public CCordaxProtocolHandler,
                       public ILogger,
                       public ISensorLinkFamily,
                       private CCordaxTransmitter::Host,
                       private CCordaxDetection::Host
{
public:
    // Status requests the status ticks send before they give a command up.
    static constexpr int MaxStatusTicks = 9;

    // The host (the logic manager) outlives the manager.
    explicit CCordaxManager(const CLoggerPorts& ports);
    ~CCordaxManager() override;
    CCordaxManager(const CCordaxManager&) = delete;
    CCordaxManager& operator=(const CCordaxManager&) = delete;

    // --- ILogger
    void StartDetection() override;
    void StopDetection() override;
    void ExecuteDextrionCmd(short code) override;
    void SendCmd(CommandParametersStruct record, bool startNow) override;
    void SendStatusReq() override;
    void SendStopReq() override;
    bool IsComInitilazied() override;
    bool IsConnected() override;
    bool IsRunning() override;
    bool IsFirmwareBusy() override;
    bool IsAutoDetectMode() override;
    int GetNumberOfSensors() override;
    int GetLoggerSensorList(unsigned char* slotList) override;
    int GetActiveSensorListIndex(unsigned char* positions) override;
    int GetNumberOfSamples() override;
    int GetSampleRateCode() override;
    int GetNumberOfSamples(unsigned char code) override;
    int GetNumberOfSamplesCode(int samples) override;
    int GetLoggerRateCode(int uiRateCode, int unused) override;
    int GetUiRateCode(int loggerRateCode) override;
    int GetMaxRate(short sensors) override;
    ExperimentInterval GetExperimentInterval(short uiRateCode, short sensors) override;
    double GetZeroConst(int channel, int unused) override;
    const char* GetName() override;
    LoggerTypeCode GetType() override;
    int GetPortNumber() override;
    void GetVersion(int& v1, int& v2, int& v3, int& v4, int& v5, int& v6) override;
    void Exit() override;
    int GetExpirmentType() override;

    // --- ISensorLinkFamily (what the logic manager and the hot-plug manager call)
    ILogger* Logger() override { return this; }
    // The port listing (the enumeration's pool thread, and the detection start):
    // the first sensor-link port becomes the one candidate; true when there is
    // one. Without one the candidates stay as they were.
    bool DeviceDetectionComSearchList() override { return m_detection.ListCandidates(); }
    // Closes the logger: a goodbye to a connected logger unless noGoodbye, the
    // port closed, the current command forgotten, the receive state, the ring
    // and the queue emptied.
    void CloseLogger(bool noGoodbye) override;
    bool IsOwnPort(const QString& path) const override;
    // The set-up changed: status ticks, then the set-up is queued.
    void RequestSetup() override;
    qint64 MsSinceLastRunEnded() const override;
    SampleShortfall TakeLostRunShortfall(bool withUnsent) override;

    // --- Commands
    void ExecuteCordaxCmd(short code);
    // Queues a copy of the record; nothing while no logger is connected.
    // startNow wakes the transmit thread.
    void AddSafeCommand(const CommandParametersStruct& record, bool startNow);
    // A set-up record becomes its two requests (22, then 23), with the set-up's
    // active positions kept for the run.
    void AddSetupCmd(CommandParametersStruct record);
    void StartTxEvent();
    // Status requests every ms until the logger answers, then the command `code`.
    void SendCmdEx(unsigned char code, int ms);
    // One status tick.
    void SendCmdExTimer();
    // The logger answered the status ticks: the pending command goes out.
    void CordaxPreCommandGuiUpdate();
    // Ends and joins every worker thread; once (also by the destructor).
    void ExitManager();

    // --- Detection
    // Opens the port and starts the receive thread; whether the port opened.
    bool StartRxEvent();
    // The port and its poll.
    const CCordaxDetection& PortDetection() const { return m_detection; }

    // Also while a logger is connected: the worker threads read a copy.
    void SetTimings(const CordaxTimings& timings)
    {
        m_Timings.Set(timings);
        SetStopDelay(timings.stopDelayMs);
    }

    // --- The design's names: forwards only, the detection's and the status ticks'
    void StartDeviceDetection() { m_detection.StartDeviceDetection(); }
    void CheckDeviceOnComPort(const QString& name) { m_detection.CheckDeviceOnComPort(name); }
    void StartSendCmdEx(int ms) { m_SendCmdExThread.StartIfStopped(ms); }

private:
    static void RxThreadProc(void* self);
    static void ProcessDataThreadProc(void* self);
    static void SendCmdExThreadProc(void* self);

    void CordaxRx();
    void ProcessDataLoop();
    // The detection's LoggerConnected for the link of this generation, emitted
    // on the GUI thread unless the link was closed by then.
    void AnnounceConnected(quint64 link);
    void ClosePortNow();

    // --- What the transmit thread asks of the link
    void BeginCommand(const CommandParametersStruct& record) override;
    void ExpectAck() override { ResetCmdRecivedEvent(); }
    void SendCurrentCommand(unsigned char attempt) override;
    bool WaitForAckReply(int ms) override { return WaitforCmdRecivedEvent(ms); }
    bool AckAmongArrivedReplies() override;
    // --- What the detection poll asks of the link
    void CloseLoggerForDetection() override { CloseLogger(false); }
    bool OpenCandidate(const QString& path) override;
    bool CandidatePortOpened() override { return PortOpened(); }
    void SendDetectRequest() override { DetectStringReq(); }
    void CloseSilentPort() override { ClosePortNow(); }
    // Detection thread: marks the logger the handshake found connected, unless
    // its link was closed since; link is then the generation of that link.
    bool ClaimFoundLogger(quint64& link) override;
    void AnnounceFoundLogger(quint64 link) override;
    void ReportPortGone();

    CSharedTimings<CordaxTimings> m_Timings;
    // The runs the logger makes, as its replies tell them; built before any
    // thread that hands it a reply.
    CCordaxRunTracker m_run;

    CThreadWorker m_RxThread;
    CThreadWorker m_ProcessDataThread;
    // Lock order of this family: the detection's lock, then the link waits',
    // m_RxMutex or m_StepMutex (the poll waits, opens and closes ports and
    // claims a found logger). m_RxMutex, held by the receive poll, comes before
    // the ring's lock, the process-data wake's and the candidate ports'. m_StepMutex, held
    // for each receive step and each sending of a command, comes before the
    // ring's, the port's write, the acknowledgement's and the set-up's and the
    // data store's locks. The transmitter's wake lock comes before the
    // command queue's lock. The others are leaves: nothing is locked while one of them is held.
    CWakeFlag m_ProcessDataWake {m_ExitThreads};
    // Held for each receive step, each sending of a command and each reset of
    // the receive state from another thread.
    QMutex m_StepMutex;
    // Held by the receive poll and by whoever closes the port.
    QMutex m_RxMutex;

    CommandParametersStruct m_CurrentCommand; // guarded by m_StepMutex
    // The run under way at the last close, as far as it came; guarded by m_StepMutex.
    RunSamplesSoFar m_LostRun;
    // The status ticks before a command: ticks sent, and the command waiting for them.
    std::atomic<quint16> m_SendCmdExTicks {0};
    std::atomic<quint16> m_SendCmdExCode {0};

    std::atomic<bool> m_ExitThreads {false};
    std::atomic<bool> m_Exited {false};
    std::atomic<bool> m_PortLossReported {false};
    // Every close of the port ends a link: waits and resends of an earlier link end.
    CLinkWaits m_Link {m_ExitThreads};
    // The commands and their sending, on the transmit thread.
    CCordaxTransmitter m_transmitter;

    // The port and the detection poll, on the detection thread.
    CCordaxDetection m_detection;
    // The status ticks before a command, on their own thread; last, so that
    // they start when everything they use is built.
    CTickLoop m_SendCmdExThread {[this] { SendCmdExThreadProc(this); }};
};
