#pragma once

// The wireless/USB logger family as the rest of the program sees it: its
// ILogger, its port and receive ring (through the protocol bases), the receive
// and process-data threads, the opening and closing of the link, and the
// owners it hands them to: the command sending, the detection poll, the
// keep-alive watchdog, the run the replies tell of and the firmware update.

#include "core/ThreadWorker.h"
#include "loggerapi/ILogger.h"
#include "loggers/KeptSamples.h"
#include "loggers/LinkWaits.h"
#include "loggers/SharedTimings.h"
#include "loggers/WakeFlag.h"
#include "loggers/serialport/QextSerialEnumerator.h"
#include "loggers/sondrel/SondrelDetection.h"
#include "loggers/sondrel/SondrelFirmwareTransfer.h"
#include "loggers/sondrel/SondrelProtocolHandler.h"
#include "loggers/sondrel/SondrelRunTracker.h"
#include "loggers/sondrel/SondrelTimings.h"
#include "loggers/sondrel/SondrelTransmitter.h"
#include "loggers/sondrel/SondrelWatchdog.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <vector>

class CSondrelManager : public CSondrelProtocolHandler,
                        public ILogger,
                        private CSondrelWatchdog::Host,
                        private CSondrelTransmitter::Host,
                        private CSondrelDetection::Host,
                        private CSondrelFirmwareTransfer::Host,
                        private CSondrelRunTracker::Host
{
public:
    // The host (the logic manager) outlives the manager.
    explicit CSondrelManager(const CLoggerPorts& ports);
    ~CSondrelManager() override;
    CSondrelManager(const CSondrelManager&) = delete;
    CSondrelManager& operator=(const CSondrelManager&) = delete;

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
    int GetLoggerRateCode(int uiRateCode, int activeSensors) override;
    int GetUiRateCode(int loggerRateCode) override;
    int GetMaxRate(short activeSensors) override;
    ExperimentInterval GetExperimentInterval(short uiRateCode, short activeSensors) override;
    double GetZeroConst(int channel, int slot) override;
    const char* GetName() override;
    LoggerTypeCode GetType() override;
    int GetPortNumber() override;
    void GetVersion(int& v1, int& v2, int& v3, int& v4, int& v5, int& v6) override;
    void Exit() override;
    int GetExpirmentType() override;

    // --- Commands and the link
    void ExecuteSondrelCmd(short code);
    // Queues a copy of the record (a stop replaces whatever is queued); nothing
    // while no logger is connected. startNow wakes the transmit thread.
    void AddSafeCommand(const CommandParametersStruct& record, bool startNow);
    void StartTxEvent();
    // Opens the port (with retries) and starts the receive thread; the result.
    bool StartRxEvent();
    // Closes the logger: goodbye unless skipGoodbye (and only to a connected
    // logger outside a firmware update), the frames already received handled,
    // the port closed, the run, download and snapshot state cleared, the ring
    // and the queue emptied.
    void CloseLogger(bool skipGoodbye);
    // What the run or download under way at the last close kept and missed (the
    // run tracker's), taken once; withUnsent: the samples a run was still to bring too.
    SondrelLostRun TakeLostRun(bool withUnsent);
    // Ends and joins every worker thread; called once at exit (also by the destructor).
    void ExitManager();
    bool detectionInProgress() const { return !m_portOpenIdle; }
    int GetBTNumRetries() const { return m_timings.Get().portOpenRetries; }
    int GetBTRetryInterval() const { return m_timings.Get().portOpenRetryMs; }
    // Ends the port-open retry loop at its next attempt (the deferred exit).
    void RequestExit() { m_exitRequested = true; }

    // --- Detection
    // The candidate ports and the poll. Ports().OpenedPath(): the port the
    // family opened last, as opened (empty before any); Ports().NamesOpened():
    // whether a removed device's path names the port of this family's logger.
    const CSondrelDetection& PortDetection() const { return m_detection; }
    bool IsConnectedViaBluetooth() const { return ConnectedViaBluetooth(); }
    // The logger's boot loader answered its last hello.
    bool InBootLoader() const { return LastHello().bootLoader; }
    // The runs and downloads the logger makes, as its replies tell them.
    const CSondrelRunTracker& RunTracker() const { return m_run; }

    // --- Keep-alive watchdog (Bluetooth connections only)
    CSondrelWatchdog& Watchdog() { return m_watchdog; }
    // The watchdog's period: slower runs leave longer between receipts.
    int KeepAlivePeriodMs() const override;

    // --- Firmware transfer. Image().Arm(): the user confirmed an update of
    // this logger with the image at path, the enter-boot-loader command follows
    // (queued by the logic manager); Image().Taken(): the update ended well and
    // the logger is to report again.
    CSondrelFirmwareTransfer& Firmware() { return m_firmware; }
    const CSondrelFirmwareTransfer& Firmware() const { return m_firmware; }

    // Also while a logger is connected: the worker threads read a copy.
    void SetTimings(const SondrelTimings& timings) { m_timings.Set(timings); }
    // The command queue and its sending (Snapshot(): the commands still queued).
    const CSondrelTransmitter& Transmitter() const { return m_transmitter; }

    // --- The design's names: forwards only, the detection's, the watchdog's
    // and the firmware transfer's
    // Builds the candidate ports on the calling thread (the enumeration's pool
    // thread); true when a USB logger port exists.
    bool DeviceDetectionComSearchList() { return m_detection.ListCandidates(); }
    // Starts the detection: the last logger's port first, then the candidates.
    void StartDeviceDetection() { m_detection.StartDeviceDetection(); }
    // One tick: true when it declared the logger lost.
    bool KeepAliveTimerFun() { return m_watchdog.KeepAliveTimerFun(); }
    void FwProgTick(int iPercentage, QString StatString);

private:
    // --- What the transmit thread asks of the link
    void ExpectAck(int replyOp) override { ResetCmdRecivedEvent(replyOp); }
    bool WaitForAckReply(int ms) override { return WaitforCmdRecivedEvent(ms); }
    void StopUnanswered() override;
    // --- What the detection poll asks of the link
    void PrepareDetection() override;
    bool CandidatePortOpened() override { return m_portOpened; }
    // Detection thread: closes the logger, then opens the candidate at path.
    void OpenCandidate(const QString& path) override;
    void SendHello() override { HelloReq(); }
    bool KeepSilentPort() override { return m_firmware.Image().Taken(); }
    void CloseSilentPort() override;
    // Detection thread: marks the logger the receive path found connected,
    // unless its link was closed since, and announces it.
    void ClaimFoundLogger(CSondrelDetection::State found) override;
    void NoLoggerAnswered() override { CloseLogger(false); }
    void CandidateViaBluetooth(bool viaBluetooth) override { SetConnectedViaBluetooth(viaBluetooth); }
    // --- What the firmware update asks of the link
    void StopWatchdogForUpdate() override { m_watchdog.Stop(); }
    void ClosePortForRestart() override { CloseSilentPort(); }
    void ReportPortClosedForRestart() override { ReportDeviceRemoved(m_detection.Ports().OpenedPath()); }
    // --- What the run tracker asks of the link
    bool HelloAnswered(bool inBootLoader) override;
    void ReportShutDown() override { ReportDeviceRemoved(QString()); }
    bool LinkViaBluetooth() const override { return ConnectedViaBluetooth(); }
    void DropQueuedStatusRequests() override { m_transmitter.Remove(CMD_STATUS); }

    static void RxThreadProc(void* self);
    static void ProcessDataThreadProc(void* self);

    void SondrelRx();
    void ProcessDataLoop();
    // The request of one command (transmit thread).
    void SendCommandHandler(const CommandParametersStruct& record) override;
    // Lets the process-data thread handle what is already in the ring.
    void DrainReceivedFrames();
    void ReportDeviceRemoved(const QString& portName);
    void SetConnected(bool connected);
    // Runs announce on the GUI thread if the link of that generation is still
    // connected then.
    void AnnounceOnLink(quint64 link, std::function<void()> announce);
    // Watchdog thread: the logger on the Bluetooth link went silent.
    void WatchdogDeclaredLost() override;
    // Receive thread: ends a run whose last packets never came, then tells
    // the logger to stop.
    void EndOverdueRun();
    // Writes the stop request at once; what was received before it is still handled.
    void WriteStop();
    // Under the step lock, after a run or download ended overdue.
    void ForgetPartialPacket();

    CSharedTimings<SondrelTimings> m_timings;
    CSondrelWatchdog m_watchdog;
    // Lock order of this family: m_stepMutex is the only lock held while others
    // are taken. Under it a receive step (or a close, the detection's claim of
    // a found logger, the watchdog's reset) takes the ring's, the run plans',
    // the acknowledgement's, the port's write, the candidate ports', the link waits',
    // the firmware image's, the run tracker's report and the set-up's and the
    // data store's locks. The transmitter's wake lock is held only to look at
    // the command queue (its lock next). Every other lock here, and those of
    // the ring, the port, the run plans, the report and the queue, is a
    // leaf: nothing is locked while one of them is held, and none is held
    // across a call into the logic manager or the hub.
    CWakeFlag m_pdWake {m_exit};
    // Held for each receive step, and by whoever resets the receive state from
    // another thread, so a step never sees the ring emptied under it.
    QMutex m_stepMutex;

    CThreadWorker m_rxWorker;
    CThreadWorker m_pdWorker;

    std::atomic<bool> m_exit {false};
    std::atomic<bool> m_exited {false};
    std::atomic<bool> m_exitRequested {false};
    std::atomic<bool> m_portOpenIdle {true};
    std::atomic<bool> m_portOpened {false};
    std::atomic<bool> m_portLossReported {false};
    // Every close of the port ends a link; waits and resends of an earlier link end.
    CLinkWaits m_link {m_exit};
    // The commands and their sending, on the transmit thread.
    CSondrelTransmitter m_transmitter;
    // The candidate ports and the detection poll, on the detection thread.
    CSondrelDetection m_detection;

    // Written by the worker threads, read anywhere.
    std::atomic<bool> m_connected {false};

    // The firmware update, from the user's confirmation to the logger's restart.
    CSondrelFirmwareTransfer m_firmware;
    // The run the logger makes, as its replies tell it.
    CSondrelRunTracker m_run;
};
