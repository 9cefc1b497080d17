#pragma once

// What the sensor-link family does with the records its receive side hands on,
// for the runs the logger makes: a run starts at its first data packet (after
// the trigger condition, where the logger reports one), its samples are
// converted and stored, the relay output is switched by level, photogate timing
// values are computed, snapshots fill the readings, and a run ends when it has
// all its samples, when it is stopped, or when its last packets never come;
// one press makes one run however often the run request went (its part
// CCordaxRunAnswers).
// It keeps the logger's last status as its runs read it (CCordaxLoggerStatus), and the run state
// that ILogger::m_pRunState points to. Everything runs under the lock of the
// receive steps (process-data thread, the transmit thread's requests and its
// reading of late answers, and the receive poll's checks of held packets and
// overdue runs); the questions about the run and the status may come from any
// thread and read momentary values.

#include "loggerapi/ILogger.h"
#include "loggers/KeptSamples.h"
#include "loggers/LoggerPorts.h"
#include "loggers/OverdueRun.h"
#include "loggers/SharedTimings.h"
#include "loggers/cordax/CordaxCatalogue.h"
#include "loggers/cordax/CordaxLoggerStatus.h"
#include "loggers/cordax/CordaxReplyHandler.h"
#include "loggers/cordax/CordaxRunAnswers.h"
#include "loggers/cordax/CordaxRunPlaces.h"
#include "loggers/cordax/CordaxTimings.h"

#include <QElapsedTimer>

#include <atomic>

class CCordaxRunTracker final : public ICordaxReplyHandler
{
public:
    // Experiment types (the data store's kinds of run entry).
    enum ExperimentType : int { SamplingExperiment = 1, TimingExperiment = 3 };
    // Stop requests the completion check sends at most, per run.
    static constexpr int MaxStopRequests = 9;

    // catalogue and requests are the family's frame layer's; logger is the
    // family's face the run data store is told about (null where no store
    // looks at it); timings the family's (which packets are placed by their
    // arrival). Each outlives the tracker.
    CCordaxRunTracker(const CCordaxCatalogue& catalogue, ICordaxRunRequests& requests, ILogger* logger,
        const CLoggerPorts& ports, const CSharedTimings<CordaxTimings>& timings);
    CCordaxRunTracker(const CCordaxRunTracker&) = delete;
    CCordaxRunTracker& operator=(const CCordaxRunTracker&) = delete;

    // --- The run
    bool IsRunning() const { return m_Running; }
    int ExperimentKind() const { return m_ExperimentType; }
    LoggerRunState& RunState() { return m_RunState; }
    // -1 while a run's first data packet is awaited, 0 from it on.
    int RunStartMarker() const { return m_RunStartMarker; }
    bool SnapshotPending() const { return m_SnapshotPending; }
    int SnapshotReading(int position) const;
    // Time since the last run ended; invalid until a run has ended.
    const QElapsedTimer& SinceLastRunEnd() const { return m_SinceLastRunEnd; }

    // The logger's last status, as the runs read it.
    const CCordaxLoggerStatus& Status() const { return m_status; }

    // The set-up list positions taking part in the runs, kept when the set-up
    // is queued (any thread).
    void SetActivePositions(const unsigned char* positions, int count);
    // Writes them; their count.
    int ActivePositions(unsigned char* positions) const;

    // The run flag goes down: the link closed, or a run is asked for anew.
    void ForgetRunning() { m_Running = false; }
    // The sampling run under way as far as it came, the link closing under
    // it; empty when no such run goes on.
    RunSamplesSoFar SamplesAtLoss();
    // The link closed: no run goes on and none is asked for; a stopped run
    // whose stop was never answered is told of. Under the lock of the receive steps.
    void LinkClosed()
    {
        m_Running = false;
        m_RunCommandSent = false;
        if (m_TellAtStopAck.exchange(false))
            TellShortfall();
    }
    // One press makes one run (CCordaxRunAnswers): while a further answer to
    // a resent run request may come, the run's packets are held back, and once
    // waitMs have passed since the last sending without it they are taken as
    // the run's (ReleaseHeldPackets).
    bool HoldsPackets() const { return m_answers.HoldsPackets(); }
    // The receive side has handled what reached the port: the packets held
    // back are taken when the wait for a further answer is over.
    void ReleaseHeldPackets(int waitMs);
    // A run with a sample limit whose last packets never came (a packet lost on
    // the line leaves its count short for good, a frozen logger sends no
    // more): once no packet has come for the grace past the run's expected end
    // (COverdueRunWatch), the run ends as if complete and the logger is told to
    // stop; later packets are not stored. What the run kept and missed
    // (shortfall, with the samples that never came after the last) is for the
    // user to hear of, and that the logger stopped sending too when the run
    // ended short by more than a packet. Short by a packet at most, where the
    // packets' times cannot tell where it was lost (CCordaxRunPlaces), the
    // loss is told without a place.
    OverdueRunEnd EndOverdueRun(int graceIntervals, int minGraceMs, SampleShortfall& shortfall);

    // --- ICordaxReplyHandler
    void HandshakeHandler(const CordaxHandshake& handshake) override;
    void StatusHandler(const CordaxStatus& status) override;
    void RunAckHandler() override;
    void TimingRunAckHandler() override;
    void StopAckHandler() override;
    void SnapShotAckHandler() override;
    void DataPacketHandler(const CordaxDataPacket& packet) override;
    void DataPacketLost() override;
    // The packet's place is left empty; a cut packet before the run's first
    // whole one starts the run, with its hole.
    void DataPacketCut(const CordaxDataPacket& packet) override;
    void TimingDataHandler(const CordaxTimingReport& report) override;
    void RunRequested(bool firstSending) override;
    void TimingRunRequested(bool firstSending) override;
    void SampleRequested() override;
    void StopRequested() override;

    // --- The steps of a run
    void CreateTimingData();
    void ExperimentEndHandler();
    // Ends the run once: clears the run flag and, unless this run's end was
    // announced already, stores what the conversion holds and emits hub
    // LoggerExperimentEnd; what the run kept and missed is told then, or, for
    // a stop, once the logger answers it.
    void EndExperiment();
    void PreRunResetVaribles();
    void ConvertLoggerDataSample(const CordaxDataPacket& packet, bool preview, bool store);
    void DataPacketHandle(bool& waitForTrigger, const CordaxDataPacket& packet);
    void TriggerHandler(bool& waitForTrigger);
    void SnapShotDataPackHandler(const CordaxDataPacket& packet);
    void CreateDataEntry(int unused, int experimentType);

private:
    void Trace(const char* text) const;
    // The run's sample limit has been reached (0 and the continuous count have none).
    bool SampleLimitReached() const;
    // Once the limit is reached: ends the run and asks the logger to stop.
    void StopWhenComplete();
    // The packets held back are handled as the run's, in order.
    void TakeHeldPackets();
    // The sampling run the program asked for starts with the packet of this rate entry.
    void StartRun(const RateInfo& rate);
    // Its watch and its places, from here.
    void StartRunWatch(const RateInfo& rate);
    // What the run kept and missed, when it missed any, is for the user to hear of.
    void TellShortfall();

    const CCordaxCatalogue& m_Catalogue;
    ICordaxRunRequests& m_Requests;
    ILogger* const m_pLogger;
    ILoggerRunData& m_runData;
    ILoggerCommands& m_commands;
    ILoggerServices& m_services;

    CCordaxLoggerStatus m_status;
    // Set-up list positions taking part in the run.
    std::atomic<int> m_ActiveCount {0};
    unsigned char m_ActiveIndex[32] = {};

    // The run.
    std::atomic<bool> m_Running {false};
    std::atomic<bool> m_SnapshotPending {false};
    // A run, timing-run, snapshot or manual-sample request went out and its run
    // has not been ended by the completion check.
    std::atomic<bool> m_RunCommandSent {false};
    // This run's end has been announced; cleared when a run is asked for or starts.
    std::atomic<bool> m_EndAnnounced {false};
    // The run was stopped: the packets on their way are stored before what it
    // kept and missed is told, at the logger's answer to the stop.
    std::atomic<bool> m_TellAtStopAck {false};
    std::atomic<int> m_RunStartMarker {0};
    std::atomic<int> m_ExperimentType {0};
    LoggerRunState m_RunState; // ILogger::m_pRunState points here
    int m_StopRequestCount = 0;
    // Where the run's samples go, and which it missed: packets carry no number
    // of their own, so this keeps every later sample at its own instant.
    CCordaxRunPlaces m_Places;
    int m_SnapshotReading[Cordax::PortCount] = {};
    // This press's run request, its answers and the packets held back meanwhile.
    CCordaxRunAnswers m_answers;
    // The rate entry of the run's first packet.
    RateInfo m_RunRate;
    // The run under way from its first packet, for EndOverdueRun.
    COverdueRunWatch m_RunWatch;
    // Storage of the run is over before its count is full (EndOverdueRun).
    bool m_StorageClosed = false;
    QElapsedTimer m_SinceLastRunEnd;
};
