#pragma once

// What the wireless family does with each reply its receive state machine has
// cut and parsed: the run the logger makes (its start and end, its data
// packets turned into stored samples, downloads, snapshots, timing runs), the
// logger's status, hello and shutdown, and the boot loader's replies handed to
// the firmware transfer. All of it runs on the process-data thread, except
// the run preparation, which the transmit thread calls before a request. The
// parsed values are in the protocol object's members when a reply comes.

#include "loggerapi/ILogger.h"
#include "loggers/LinkWaits.h"
#include "loggers/LoggerPorts.h"
#include "loggers/OverdueRun.h"
#include "loggers/SharedTimings.h"
#include "loggers/sondrel/SondrelProtocolHandler.h"
#include "loggers/sondrel/SondrelSampleSequence.h"
#include "loggers/sondrel/SondrelTimings.h"

#include <QString>

#include <atomic>
#include <functional>
#include <vector>

class CSondrelFirmwareTransfer;
class CSondrelWatchdog;

class CSondrelRunTracker : public ISondrelReplyHandler
{
public:
    // What the tracker asks of the family's link.
    struct Link {
        // A hello reply came: whether it found the logger the detection
        // waited for (which is then connected).
        std::function<bool(bool inBootLoader)> helloAnswered;
        // The logger shut down: reported like a removed device.
        std::function<void()> reportShutDown;
    };

    // Each part belongs to the family and outlives this; logger is the
    // family's face the run data store is told about.
    CSondrelRunTracker(CSondrelProtocolHandler& protocol, ILogger& logger, const CLoggerPorts& ports,
        const CSharedTimings<SondrelTimings>& timings, CLinkWaits& link, CSondrelWatchdog& watchdog,
        CSondrelFirmwareTransfer& firmware, Link calls);
    CSondrelRunTracker(const CSondrelRunTracker&) = delete;
    CSondrelRunTracker& operator=(const CSondrelRunTracker&) = delete;

    bool IsRunning() const { return m_running; }
    LoggerTypeCode ReportedType() const { return m_reportedType; }
    int ExperimentKind() const { return m_experimentKind; }
    LoggerRunState& RunState() { return m_runState; }
    // A detection starts: what the last logger reported is forgotten.
    void ForgetLogger();
    // The link closed: no run goes on.
    void LinkClosed();
    // A streamed run with a sample limit whose last packets never came (a
    // packet lost on the line, a logger that stopped sending): once no packet
    // has come for the grace past the run's expected end, the run ends as if
    // complete; its owner then tells the logger to stop, and the user when the
    // run ended short by more than a packet. Called often, under the lock of
    // the receive steps.
    OverdueRunEnd EndOverdueRun(int graceIntervals, int minGraceMs);

    // Before a run, download or timing request (transmit thread).
    void PreRunReqHandler();
    void PreRunResetVaribles();
    void ExperimentEndedHandler();

    // --- ISondrelReplyHandler
    void HelloHandler() override;
    void StatusHandler() override;
    void RunAckHandler() override;
    void StopAckHandler() override;
    void SnapShotAckHandler() override;
    void SetRangeAckHandler() override;
    void DownloadAckHandler() override;
    void DownloadReplyUnreadable() override;
    void DataPacketHeaderHandler(const SondrelPacketHeader& header) override;
    void DataPacketHandler(const unsigned char* bytes, int length) override;
    void SnapShotHandler(const unsigned char* bytes, int length) override;
    void CreateTimingData() override;
    void HandleTimingData(const SondrelTimingEvent& event) override;
    void ShutDownAckHAndler() override;
    void LoggerEndedExperiment() override;
    void EnterBootLoaderModeAckHandler() override;
    void EnterBootLoaderModeInfoAckHandler() override;
    void BootLoaderInfoPacketAckHandler() override;
    void BootLoaderEndtAckHandler() override;

private:
    void ExperimentStartedHandler(int kind);
    void CreateDataEntry(int unused, int kind);
    void DownloadFinshed();
    // Converts the packet's sampling instants; false when the packet is shorter
    // than its channels need.
    bool ConvertLoggerDataSample(const unsigned char* bytes, int length, bool snapshot);

    CSondrelProtocolHandler& m_protocol;
    ILogger& m_logger;
    ILoggerRunData& m_runData;
    ILoggerCommands& m_commands;
    ILoggerServices& m_services;
    const CSharedTimings<SondrelTimings>& m_timings;
    CLinkWaits& m_link;
    CSondrelWatchdog& m_watchdog;
    CSondrelFirmwareTransfer& m_firmware;
    const Link m_calls;

    LoggerRunState m_runState;
    // The raw values of the data packet being stored, instant after instant
    // (process-data thread; kept so its room is reused).
    std::vector<double> m_packetValues;
    // The sample counters of a timed run's or a download's packets (process-data
    // thread): what the header of the packet in hand said.
    CSondrelSampleSequence m_sequence;
    bool m_sequenceActive = false;
    CSondrelSampleSequence::Step m_packetStep;
    // The live run under way, from its start, for EndOverdueRun, and the
    // sampling instants it kept (process-data thread and the caller of
    // EndOverdueRun, both under the lock of the receive steps).
    COverdueRunWatch m_runWatch;
    int m_keptSamples = 0;
    // EndOverdueRun ended the run and its stop was sent: the stop's
    // acknowledgement announces no second end.
    bool m_overdueStopSent = false;

    // Run flags, written by the worker threads, read anywhere.
    std::atomic<bool> m_running {false};
    std::atomic<double> m_reportedType {0.0};
    std::atomic<int> m_runRateCode {0};
    std::atomic<int> m_experimentKind {0};
};
