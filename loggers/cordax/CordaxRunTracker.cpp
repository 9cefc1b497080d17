// What the sensor-link family does with each reply's record for its runs; see the header.

#include "loggers/cordax/CordaxRunTracker.h"

#include "core/PradovalSignals.h"
#include "core/RateCodes.h"
#include "core/Settings.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "loggers/cordax/CordaxSetupBridge.h"

#include <QVector>

#include <algorithm>
#include <cstring>

namespace {

// A data packet holds at most this many samples (its count is a byte).
constexpr int MaxSamplesPerPacket = 255;
// Timing values below this mean "the event gives no value".
constexpr double NoTimingValue = -1000.0;
// Resets the data store's timing calculation.
constexpr unsigned char ResetTimingKind = 255;

} // namespace

CCordaxRunTracker::CCordaxRunTracker(const CCordaxCatalogue& catalogue, ICordaxRunRequests& requests,
    ILogger* logger, const CLoggerPorts& ports, const CSharedTimings<CordaxTimings>& timings)
    : m_Catalogue(catalogue)
    , m_Requests(requests)
    , m_pLogger(logger)
    , m_runData(ports.runData)
    , m_commands(ports.commands)
    , m_services(ports.services)
    , m_Places(timings)
{ }

void CCordaxRunTracker::Trace(const char* text) const
{
    MyOutputDebugString(text, TraceCordaxHandler);
}

// ---------------------------------------------------------------- the logger's status

int CCordaxRunTracker::SnapshotReading(int position) const
{
    return position >= 0 && position < Cordax::PortCount ? m_SnapshotReading[position] : 0;
}

void CCordaxRunTracker::SetActivePositions(const unsigned char* positions, int count)
{
    count = std::clamp(count, 0, int(sizeof m_ActiveIndex));
    std::memcpy(m_ActiveIndex, positions, size_t(count));
    m_ActiveCount = count;
}

int CCordaxRunTracker::ActivePositions(unsigned char* positions) const
{
    const int count = std::clamp<int>(m_ActiveCount, 0, int(sizeof m_ActiveIndex));
    std::memcpy(positions, m_ActiveIndex, size_t(count));
    return count;
}

void CCordaxRunTracker::HandshakeHandler(const CordaxHandshake& handshake)
{
    m_status.TakeHandshake(handshake);
    m_RunStartMarker = -1;
    m_answers.NewLink();
}

void CCordaxRunTracker::StatusHandler(const CordaxStatus& status)
{
    m_status.TakeStatus(status);
}

// ---------------------------------------------------------------- requests and acknowledgements

void CCordaxRunTracker::RunRequested(bool firstSending)
{
    // A stop the logger never answered: its run is told of before the next.
    if (firstSending && m_TellAtStopAck.exchange(false))
        TellShortfall();
    m_RunCommandSent = true;
    if (firstSending)
        m_EndAnnounced = false;
    m_answers.RunSent(firstSending);
}

void CCordaxRunTracker::TimingRunRequested(bool firstSending)
{
    m_RunCommandSent = true;
    m_answers.TimingRunSent(firstSending);
    // Every timing run gets its own data entry, made once, whatever the
    // previous run left behind; a resend makes none.
    if (firstSending)
        CreateTimingData();
}

void CCordaxRunTracker::SampleRequested()
{
    m_RunCommandSent = true;
}

void CCordaxRunTracker::StopRequested()
{
    // A run stopped before it began keeps nothing of what was held back.
    m_answers.Stopped();
    // The packets on their way are the run's still: what it kept and missed
    // is told once the logger says it stopped.
    if (m_Running && !m_EndAnnounced)
        m_TellAtStopAck = true;
    EndExperiment();
}

void CCordaxRunTracker::RunAckHandler()
{
    Trace("RunAckHandler");
    if (m_answers.AnswerIsRepeat()) {
        // A resent request answered: the logger started this press's run again.
        Trace("RunAckHandler: the same run, started again");
        if (m_RunStartMarker < 0) {
            // What it sent since the first answer was the start it abandoned.
            m_answers.Drop();
        } else {
            // The run began before this answer (it came as the request went
            // out again): what it stored stays, and the logger's samples from
            // its new start follow, counted afresh (StartRunWatch).
            m_StopRequestCount = 0;
            m_StorageClosed = false;
            StartRunWatch(m_RunRate);
        }
        return;
    }
    // Packets before the first answer are no part of the run.
    m_answers.Drop();
    m_RunStartMarker = -1;
    m_StopRequestCount = 0;
    m_EndAnnounced = false;
    m_StorageClosed = false;
    m_RunWatch.Stop();
    PreRunResetVaribles();
}

void CCordaxRunTracker::TimingRunAckHandler()
{
    m_RunStartMarker = -1;
}

void CCordaxRunTracker::StopAckHandler()
{
    Trace("StopAckHandler");
    // The end was announced when the stop went out; this only confirms it,
    // after the last packet the logger sent.
    EndExperiment();
    if (m_TellAtStopAck.exchange(false))
        TellShortfall();
}

void CCordaxRunTracker::SnapShotAckHandler()
{
    m_SnapshotPending = true;
}

// ---------------------------------------------------------------- data packets

bool CCordaxRunTracker::SampleLimitReached() const
{
    // 0 samples and the continuous count set no limit; samples lost in a cut
    // packet count towards it, as the logger sent them.
    const int limit = m_status.NumberOfSamples();
    return m_StorageClosed || (limit > 0 && limit != Cordax::ContinuousSamples && m_Places.Full());
}

void CCordaxRunTracker::StopWhenComplete()
{
    // Completion: the run has all its samples. Its end is announced once; the
    // stop is asked for a few times, the logger may miss one.
    if (!SampleLimitReached())
        return;
    m_Running = false;
    if (m_RunCommandSent) {
        m_StopRequestCount = 0;
        EndExperiment();
        m_RunCommandSent = false;
    }
    if (++m_StopRequestCount <= MaxStopRequests)
        m_Requests.StopReq();
}

void CCordaxRunTracker::DataPacketHandler(const CordaxDataPacket& packet)
{
    m_RunWatch.PacketCame();
    if (m_SnapshotPending) {
        SnapShotDataPackHandler(packet);
        return;
    }
    if (m_RunStartMarker < 0 && m_answers.AwaitsRepeat()) {
        if (!m_answers.Hold(packet)) {
            // No answer is that late: the run is the one under way.
            TakeHeldPackets();
            DataPacketHandler(packet);
        }
        return;
    }
    bool waitForTrigger = false;
    DataPacketHandle(waitForTrigger, packet);
    if (waitForTrigger)
        return;
    StopWhenComplete();
}

void CCordaxRunTracker::DataPacketLost()
{
    // The ring was emptied under the packet (a stop or a close): the run is over.
    Trace("data packet lost - the run ends");
    EndExperiment();
    m_SnapshotPending = false;
    StopWhenComplete();
}

void CCordaxRunTracker::DataPacketCut(const CordaxDataPacket& packet)
{
    Trace("data packet cut short - dropped");
    if (m_SnapshotPending) {
        // The snapshot's readings never came: the readings stay as they were.
        m_SnapshotPending = false;
        return;
    }
    if (m_RunStartMarker < 0) {
        if (m_answers.AwaitsRepeat()) {
            if (!m_answers.Hold(packet)) {
                TakeHeldPackets();
                DataPacketCut(packet);
            }
            return;
        }
        // The run's first packet, cut: the run starts with its hole. Only a
        // run the program asked for starts so, and not one that waits for its
        // trigger, which a packet no value can be read of never meets.
        const int type = m_status.TriggerType();
        if (!m_RunCommandSent || type == Cordax::TriggerAbove || type == Cordax::TriggerBelow
            || type == Cordax::TriggerCrossing)
            return;
        StartRun(packet.rate);
    }
    if (!m_Running || SampleLimitReached() || m_ExperimentType != SamplingExperiment)
        return;
    m_RunWatch.PacketCame();
    // The samples after it are stored at their own instants.
    const qint64 lost = m_Places.PacketCut(packet.arrivalMs);
    m_RunState.framesLost += int(lost);
    StopWhenComplete();
}

void CCordaxRunTracker::TimingDataHandler(const CordaxTimingReport& report)
{
    // Timing values belong to a timing run's own series, never to a sampling run's.
    if (report.read && m_ExperimentType == TimingExperiment) {
        const CordaxTimingEvent& event = report.event;
        const double value
            = m_runData.CalculateTimingValue(report.timingKind, event.a, event.b, event.c, event.d, event.e, m_pLogger);
        if (value >= NoTimingValue && m_runData.AppendTimingValue(m_RunState.runStarted, value))
            ++m_RunState.runStarted;
    }
    m_runData.NotifyNewData();
}

void CCordaxRunTracker::ConvertLoggerDataSample(const CordaxDataPacket& packet, bool preview, bool store)
{
    const int samples = CordaxSamplesPerPacket(m_status.LoggerRateCode(), packet.rate);
    if (samples <= 0 || samples > MaxSamplesPerPacket)
        return;
    const int sensors = m_status.SensorCount();
    int kinds[Cordax::PortCount] = {};
    for (int j = 0; j < sensors; ++j)
        kinds[j] = m_Catalogue.Slot(m_status.SensorSlot(j)).dataKind;
    CordaxSample decoded[MaxSamplesPerPacket];
    const int count = DecodeCordaxDataPacket(packet.payload, Cordax::DataPacketPayloadLength, kinds, sensors, samples,
        m_status.AdcGain(), m_status.AdcOffset(), decoded);

    double* values = m_RunState.values;
    const int activeCount = qBound(0, int(m_ActiveCount), 32);
    double rows[MaxSamplesPerPacket * 32];
    int stored = 0;
    const int limit = m_status.NumberOfSamples();
    for (int i = 0; i < count; ++i) {
        if (limit != 0 && i + m_RunStartMarker >= limit)
            break;
        // The completion check after the packet sends the stop requests.
        if (!preview && SampleLimitReached())
            break;
        for (int j = 0; j < sensors; ++j)
            if (decoded[i].present & (1u << j))
                values[j] = decoded[i].values[j];

        if (m_status.TriggerType() == Cordax::TriggerRelay && m_status.TriggerChannel() <= 3) {
            switch (CordaxRelayControl(
                m_commands.IsRelayOn(), values[m_status.TriggerChannel()], m_status.TriggerLevel())) {
            case CordaxRelayAction::TurnOff:
                m_Requests.TurnOffControlRelayReq(static_cast<unsigned char>(m_status.TriggerChannel()));
                m_commands.SetRelayOn(false);
                break;
            case CordaxRelayAction::TurnOn:
                m_Requests.TurnOnControlRelayReq(static_cast<unsigned char>(m_status.TriggerChannel()));
                m_commands.SetRelayOn(true);
                break;
            case CordaxRelayAction::None:
                break;
            }
        }

        if (store) {
            std::copy(values, values + activeCount, rows + qint64(stored) * activeCount);
            ++stored;
            m_Places.Stored();
        }
    }
    // The packet's samples go to the store in one step.
    if (stored > 0) {
        m_runData.ConvertAndStore(m_pLogger, rows, stored, activeCount, m_ActiveIndex, false);
        m_runData.NotifyNewData();
    }
}

void CCordaxRunTracker::DataPacketHandle(bool& waitForTrigger, const CordaxDataPacket& packet)
{
    if (m_RunStartMarker < 0) {
        // Only a run the program asked for starts with a packet. A logger found
        // again while it still streams the run of a lost link would otherwise
        // open a run of the set-up cleared at the loss, without series, and the
        // table following runs would leave the kept run for it.
        if (!m_RunCommandSent)
            return;
        const int type = m_status.TriggerType();
        if ((type == Cordax::TriggerAbove || type == Cordax::TriggerBelow || type == Cordax::TriggerCrossing)
            && m_status.TriggerChannel() <= 7) {
            ConvertLoggerDataSample(packet, true, false);
            TriggerHandler(waitForTrigger);
            if (waitForTrigger)
                return;
        }
        StartRun(packet.rate);
    }
    const qint64 skipped = m_Places.PacketCame(packet.arrivalMs);
    m_RunState.framesLost += int(skipped);
    ConvertLoggerDataSample(packet, false, true);
}

void CCordaxRunTracker::StartRun(const RateInfo& rate)
{
    m_commands.SetRelayOn(false);
    m_Running = true;
    m_EndAnnounced = false;
    m_StorageClosed = false;
    CreateDataEntry(0, SamplingExperiment);
    PreRunResetVaribles();
    m_RunStartMarker = 0;
    m_RunRate = rate;
    StartRunWatch(rate);
}

void CCordaxRunTracker::StartRunWatch(const RateInfo& rate)
{
    // The run's length from here, for a run whose last packets never come,
    // and where its packets go.
    const int rateCode = m_status.LoggerRateCode();
    const double sampleSeconds = GetFamilyExperimentInterval(short(CCordaxProtocolTables::GetUiRateCode(rateCode)),
        short(qMax(1, int(m_ActiveCount))), short(LoggerTypeCordax))
                                     .seconds;
    const int perPacket = CordaxSamplesPerPacket(rateCode, rate);
    m_RunWatch.Start(m_status.NumberOfSamples(), sampleSeconds, perPacket);
    const int limit = m_status.NumberOfSamples();
    m_Places.Begin(perPacket, sampleSeconds * 1000.0 * qMax(1, perPacket),
        limit > 0 && limit != Cordax::ContinuousSamples ? limit : 0);
}

void CCordaxRunTracker::ReleaseHeldPackets(int waitMs)
{
    if (!m_answers.ReleaseDue(waitMs))
        return;
    Trace("no further answer to the resent run request - the packets held are the run's");
    TakeHeldPackets();
}

void CCordaxRunTracker::TakeHeldPackets()
{
    const QVector<CCordaxRunAnswers::HeldPacket> held = m_answers.TakeHeld();
    for (const CCordaxRunAnswers::HeldPacket& p : held) {
        CordaxDataPacket packet;
        packet.payload = p.cut ? nullptr : p.payload;
        packet.rate = p.rate;
        packet.arrivalMs = p.arrivalMs;
        if (p.cut)
            DataPacketCut(packet);
        else
            DataPacketHandler(packet);
    }
}

void CCordaxRunTracker::TriggerHandler(bool& waitForTrigger)
{
    {
        const CordaxSetupTrigger trigger = ReadCordaxSetupTrigger(m_services.SetupInfo());
        // A set-up without a trigger sensor on an input has no trigger to wait
        // for; its position must never index the values.
        if (trigger.sensor < 0 || trigger.sensor >= Cordax::PortCount) {
            waitForTrigger = false;
            return;
        }
        m_status.SetTriggerInput(trigger.sensor, trigger.rawLevel);
    }
    if (m_status.TriggerChannel() >= Cordax::PortCount) {
        waitForTrigger = false;
        return;
    }
    const double value = m_RunState.values[m_status.TriggerChannel()];
    const short previous = m_runData.PreviousCrossingValue();
    const CordaxTriggerCheck check
        = CheckCordaxTrigger(m_status.TriggerType(), m_status.TriggerLevel(), value, previous);
    waitForTrigger = check.keepWaiting;
    if (m_status.TriggerType() == Cordax::TriggerCrossing) {
        if (check.crossing && m_status.NumberOfSamples() <= 0)
            m_Requests.StopReq();
        m_runData.SetPreviousCrossingValue(check.previous);
    }
}

void CCordaxRunTracker::SnapShotDataPackHandler(const CordaxDataPacket& packet)
{
    Trace("SnapShotDataPackHandler");
    m_SnapshotPending = false;
    ConvertLoggerDataSample(packet, true, false);
    QList<int> readings;
    const int sensors = m_status.SensorCount();
    for (int i = 0; i < sensors; ++i) {
        const int reading = CordaxAnalogValue(m_RunState.values[i], 1.0, 0.0);
        m_SnapshotReading[i] = reading;
        m_commands.StoreSnapshotReading(i, m_status.SensorSlot(i), reading);
        readings.append(reading);
    }
    m_services.SetupInfo().SetSnapshotValues(readings);
    m_services.Settings().SaveSettings();
    m_services.Hub().SingnalLoggerSnapShotArrived();
}

// ---------------------------------------------------------------- run start and end

void CCordaxRunTracker::CreateDataEntry(int, int experimentType)
{
    m_ExperimentType = experimentType;
    m_runData.CreateDataEntries(m_pLogger, static_cast<unsigned char>(experimentType));
}

void CCordaxRunTracker::CreateTimingData()
{
    Trace("CreateTimingData");
    m_StorageClosed = false;
    m_RunWatch.Stop();
    m_RunStartMarker = 0;
    m_Running = true;
    m_EndAnnounced = false;
    CreateDataEntry(1, TimingExperiment);
    PreRunResetVaribles();
    m_runData.CalculateTimingValue(ResetTimingKind, 0, 0, 0, 0, 0, m_pLogger);
}

void CCordaxRunTracker::ExperimentEndHandler()
{
    Trace("ExperimentEndHandler");
    m_SinceLastRunEnd.restart();
    m_runData.ConvertAndStoreLastOnlineSamples(m_pLogger, m_status.NumberOfSensors());
}

void CCordaxRunTracker::EndExperiment()
{
    m_Running = false;
    if (m_EndAnnounced.exchange(true))
        return;
    ExperimentEndHandler();
    m_runData.FlushNewDataNotice();
    m_services.Hub().SignalLoggerExperimentEnd();
    // After the end notice, which the windows take first.
    if (!m_TellAtStopAck)
        TellShortfall();
}

void CCordaxRunTracker::TellShortfall()
{
    // Stopped or complete: the samples the run was still to bring are not missed.
    const SampleShortfall shortfall = m_Places.Shortfall(false, false);
    if (!shortfall.Empty())
        m_services.ReportRunIncomplete(shortfall);
}

RunSamplesSoFar CCordaxRunTracker::SamplesAtLoss()
{
    if (!m_Running || m_RunStartMarker < 0 || m_StorageClosed || m_ExperimentType != SamplingExperiment
        || m_status.LoggerRateCode() == 0)
        return RunSamplesSoFar();
    return m_Places.SoFar();
}

OverdueRunEnd CCordaxRunTracker::EndOverdueRun(int graceIntervals, int minGraceMs, SampleShortfall& shortfall)
{
    // Only a sampling run that has started and has a sample limit: manual
    // sampling, the continuous count and timing runs end when the user says.
    const int limit = m_status.NumberOfSamples();
    if (!m_Running || m_StorageClosed || m_RunStartMarker < 0 || m_ExperimentType != SamplingExperiment
        || m_status.LoggerRateCode() == 0 || limit <= 0 || limit == Cordax::ContinuousSamples
        || !m_RunWatch.Overdue(graceIntervals, minGraceMs))
        return OverdueRunEnd::NotOverdue;
    Trace("the run's last packets never came - the run ends");
    // Short by what never came after the last packet that did: holes the run
    // kept going past say nothing of the logger.
    const bool endedShort = m_RunWatch.ShortByMoreThanAPacket(int(qMin<qint64>(m_Places.Next(), 0x7FFFFFFF)));
    // A packet's samples short, where the times cannot tell which packet was lost.
    shortfall = m_Places.Shortfall(true, !endedShort && !m_Places.ByArrival());
    m_StorageClosed = true;
    m_RunCommandSent = false;
    EndExperiment();
    m_RunWatch.Stop();
    // Packets that still come are answered with further stops (the completion check).
    m_StopRequestCount = 1;
    m_Requests.StopReq();
    return endedShort ? OverdueRunEnd::EndedShort : OverdueRunEnd::Ended;
}

void CCordaxRunTracker::PreRunResetVaribles()
{
    std::memset(m_RunState.positionTable, 0, sizeof m_RunState.positionTable);
    m_RunState.runStarted = 0; // the X of the next timing value
    std::fill(std::begin(m_RunState.inputPosition), std::end(m_RunState.inputPosition), 0);
    m_RunState.framesLost = 0;
    m_Places.Forget();
    m_runData.InitBeforRun(m_pLogger);
}
