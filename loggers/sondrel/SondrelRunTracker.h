#pragma once

// What the wireless family does with each reply its receive state machine has
// cut and parsed: the run the logger makes (its start and end, its data
// packets turned into stored samples, downloads, snapshots, timing runs), the
// logger's status, hello and shutdown, and the boot loader's replies handed to
// the firmware transfer. Each reply comes as its record; the tracker keeps
// what the replies told of the run and of the logger's sensors as its own
// state, and tells the state machine how the packets it expects are laid out;
// a download's own state is its part (CSondrelDownload).
// All of it runs on the process-data thread, except the run preparation,
// which the transmit thread calls before a request, and the questions about
// the logger's report, which any thread may ask.

#include "loggerapi/ILogger.h"
#include "loggers/KeptSamples.h"
#include "loggers/LinkWaits.h"
#include "loggers/LoggerPorts.h"
#include "loggers/OverdueRun.h"
#include "loggers/SharedTimings.h"
#include "loggers/sondrel/SondrelCatalogue.h"
#include "loggers/sondrel/SondrelDownload.h"
#include "loggers/sondrel/SondrelReplyHandler.h"
#include "loggers/sondrel/SondrelSampleSequence.h"
#include "loggers/sondrel/SondrelTimings.h"

#include <QMutex>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

class CSondrelFirmwareTransfer;
class CSondrelWatchdog;

// What the run under way as the link closed kept and missed.
struct SondrelLostRun {
    SampleShortfall shortfall;
    bool download = false; // it was a download: the logger still holds the run
};

class CSondrelRunTracker : public ISondrelReplyHandler
{
public:
    // What the tracker asks of the family's link, which implements it.
    class Host
    {
    public:
        // A hello reply came: whether it found the logger the detection
        // waited for (which is then connected).
        virtual bool HelloAnswered(bool inBootLoader) = 0;
        // The logger shut down: reported like a removed device.
        virtual void ReportShutDown() = 0;
        // The logger is reached over Bluetooth, where the keep-alive watchdog watches it.
        virtual bool LinkViaBluetooth() const = 0;
        // A download request is about to go out: status requests still queued
        // are not sent after it.
        virtual void DropQueuedStatusRequests() = 0;

    protected:
        ~Host() = default;
    };

    // Each part belongs to the family and outlives this; catalogue is the one
    // the family's requests read, logger the family's face the run data store
    // is told about.
    CSondrelRunTracker(const CSondrelCatalogue& catalogue, ILogger& logger, const CLoggerPorts& ports,
        const CSharedTimings<SondrelTimings>& timings, CLinkWaits& link, CSondrelWatchdog& watchdog,
        CSondrelFirmwareTransfer& firmware, Host& host);
    CSondrelRunTracker(const CSondrelRunTracker&) = delete;
    CSondrelRunTracker& operator=(const CSondrelRunTracker&) = delete;

    bool IsRunning() const { return m_running; }
    // Data packets of the run or download under way counted so far.
    int PacketsReceived() const { return m_packetsReceived; }
    LoggerTypeCode ReportedType() const { return m_reportedType; }
    int ExperimentKind() const { return m_experimentKind; }
    LoggerRunState& RunState() { return m_runState; }

    // --- The download asked for or under way (any thread)
    bool IsDownloading() const { return m_download.UnderWay(); }
    // From the download request until the download ended, or its reply said
    // there was nothing to send: the logger is asked for no status meanwhile,
    // so that its replies never come between the download's.
    bool DownloadAwaited() const { return m_download.Awaited(); }

    // What the logger's last status or download reply reported (any thread).
    int NumberOfSensors() const;
    // Writes the catalogue slot of each sensor entry, one byte each; their count.
    int SensorSlots(unsigned char* slotList) const;
    // The logger port of a sensor entry (0 for a download's).
    int SensorPort(int entry) const;
    int NumberOfSamples() const;
    // The stored rate in the logger's form: its unit in the top byte, its count below.
    int SampleRateCode() const;

    // A detection starts: what the last logger reported is forgotten.
    void ForgetLogger();
    // The link closed: no run, download or snapshot goes on. What the timed
    // live run or the download under way kept and missed, its samples never
    // sent included, is kept for the word on the loss (TakeLostRun).
    void LinkClosed();
    // withUnsent: the samples a live run was still to bring count as missed
    // (a download's always do: the logger still holds them).
    SondrelLostRun TakeLostRun(bool withUnsent);
    // A streamed run with a sample limit whose last packets never came (a
    // packet lost on the line, a logger that stopped sending): once no packet
    // has come for the grace past the run's expected end, the run ends as if
    // complete; its owner then tells the logger to stop, and the user what the
    // run kept and missed (shortfall, with the samples that never came after
    // the last): that the logger stopped sending too when the run ended short
    // by more than a packet. Called often, under the lock of the receive steps.
    OverdueRunEnd EndOverdueRun(int graceIntervals, int minGraceMs, SampleShortfall& shortfall);
    // The same for a download, which comes as fast as the line carries it: once
    // no packet has come for graceIntervals packet times (at least minGraceMs),
    // it ends with what it kept, and the user hears what is missing. True when
    // it ended.
    bool EndOverdueDownload(int graceIntervals, int minGraceMs);

    // A download was asked for (the thread that asks): the set-up's status poll
    // stops until the download has ended, and the next reply read is its
    // download, whichever sending of the request it answers.
    void DownloadRequested();
    // A download asked for that brought no reply within waitMs after it was
    // asked for (its resends included) will not come: the poll goes on. Any
    // thread, often.
    void EndUnansweredDownloadRequest(int waitMs);

    // Before a run, download or timing request (transmit thread).
    void PreRunReqHandler();
    void PreRunResetVaribles();
    void ExperimentEndedHandler();

    // --- ISondrelReplyHandler
    void HelloHandler(const SondrelHelloReply& hello) override;
    void StatusHandler(const SondrelStatusReply& status) override;
    void RunAckHandler(const SondrelRunAck& ack) override;
    void StopAckHandler() override;
    void SnapShotAckHandler() override;
    void SetRangeAckHandler() override;
    void DownloadAckHandler(const SondrelDownloadReply& download) override;
    void DownloadReplyUnreadable() override;
    SondrelPacketLayout PacketLayout() override;
    void DataPacketHeaderHandler(const SondrelPacketHeader& header) override;
    void DataPacketHandler(const unsigned char* bytes, int length) override;
    void SnapShotHandler(const unsigned char* bytes, int length) override;
    void CreateTimingData(const SondrelRunAck& ack) override;
    void HandleTimingData(const SondrelTimingEvent& event) override;
    void ShutDownAckHAndler() override;
    void LoggerEndedExperiment() override;
    void EnterBootLoaderModeAckHandler() override;
    void EnterBootLoaderModeInfoAckHandler() override;
    void BootLoaderInfoPacketAckHandler() override;
    void BootLoaderEndtAckHandler(bool left) override;

private:
    void ExperimentStartedHandler(int kind);
    // The timed live run under way as far as it came; its missed samples are
    // forgotten here.
    RunSamplesSoFar TakeRunSamples();
    // What it missed: withTail, the samples after the last that came too (the
    // run was to bring them).
    SampleShortfall TakeRunShortfall(bool withTail) { return TakeRunSamples().Shortfall(withTail); }
    // The live run under way ends by its last packet or by a stop; the user
    // hears what it missed, when it missed any.
    void EndLiveRun();
    void CreateDataEntry(int unused, int kind);
    void DownloadFinshed();
    // The download request was answered without a download, or not at all:
    // the set-up's status poll goes on.
    void NoDownload();
    // The plan of the run under way after an acknowledgement; the packets of a
    // plan the acknowledgement took are cut and counted by it from now on.
    void TakeRunPlan(const SondrelRunAck& ack);
    // The sensor entries of a status or download reply, with its stored rate
    // and number of samples, become the logger's report.
    void Report(
        unsigned char rateUnit, qint32 rateCount, qint32 numberOfSamples, const QVector<SondrelSensorEntry>& entries);
    // Converts the packet's sampling instants; false when the packet is shorter
    // than its channels need.
    bool ConvertLoggerDataSample(const unsigned char* bytes, int length, bool snapshot);

    const CSondrelCatalogue& m_catalogue;
    ILogger& m_logger;
    ILoggerRunData& m_runData;
    ILoggerCommands& m_commands;
    ILoggerServices& m_services;
    const CSharedTimings<SondrelTimings>& m_timings;
    CLinkWaits& m_link;
    CSondrelWatchdog& m_watchdog;
    CSondrelFirmwareTransfer& m_firmware;
    Host& m_host;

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
    // sampling instants it missed (process-data thread and the caller of
    // EndOverdueRun, both under the lock of the receive steps).
    COverdueRunWatch m_runWatch;
    CMissedSamples m_runMissed;
    // Data packets of a live run are taken from a run's acknowledgement until
    // the run ends: one that comes after its run, or before any, is dropped,
    // never stored into the run that ended (process-data thread).
    bool m_livePacketsTaken = false;
    // The run under way at the last close of the link, as far as it came.
    RunSamplesSoFar m_lostRun;
    // EndOverdueRun ended the run and its stop was sent: the stop's
    // acknowledgement announces no second end.
    bool m_overdueStopSent = false;

    // The run or download under way as its packets are cut and counted
    // (process-data thread, under the lock of the receive steps): the plan the
    // last acknowledgement left, the run's channels, the sampling instants of
    // the packet in hand, the packets expected and the download's counts.
    SondrelRunPlan m_plan;
    int m_activeChannelCount = 0;
    unsigned char m_activeListIndex[32] = {};
    int m_packetSamples = 0;
    qint32 m_expectedPackets = 0;
    // The download asked for or under way, with its own description: a status
    // reply meanwhile tells of the sensors plugged in now, not of those the
    // run was recorded with.
    CSondrelDownload m_download;
    qint32 m_snapshotValues[Sondrel::MaxSensorEntries] = {};
    // Read by other threads too; the transmit thread's run preparation ends a
    // pending snapshot.
    std::atomic<qint32> m_packetsReceived {0};
    std::atomic<bool> m_snapshotPending {false};

    // What the logger's last status or download reply reported: written on the
    // process-data thread, read by any (a leaf lock).
    mutable QMutex m_reportMutex;
    SondrelSensorEntry m_sensorEntries[Sondrel::MaxSensorEntries];
    int m_sensorEntryCount = 0;
    unsigned char m_rateUnit = 0;
    qint32 m_rateCount = 0;
    qint32 m_numberOfSamples = 0;

    // Run flags, written by the worker threads, read anywhere.
    std::atomic<bool> m_running {false};
    std::atomic<double> m_reportedType {0.0};
    std::atomic<int> m_runRateCode {0};
    std::atomic<int> m_experimentKind {0};
};
