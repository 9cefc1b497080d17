// What the wireless family does with each parsed reply; see the header.

#include "loggers/sondrel/SondrelRunTracker.h"

#include "loggers/LoggersLog.h"
#include "loggers/sondrel/SondrelFirmwareTransfer.h"
#include "loggers/sondrel/SondrelPacketValues.h"
#include "loggers/sondrel/SondrelWatchdog.h"

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "loggers/serialport/RfcommAccess.h"

#include <QCoreApplication>
#include <QtDebug>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

void Note(const char* text)
{
    MyOutputDebugString(text, TraceSondrelHandler);
}

// The set-up fields the run handlers read, copied under the set-up's lock.
struct RunSetup {
    int rateCode = 0;
    int triggerType = 0;
};

RunSetup ReadRunSetup(CSetupInfo* setup)
{
    RunSetup out;
    if (!setup)
        return out;
    CSetupInfo::Locker lock(setup);
    out.rateCode = setup->RateCode();
    out.triggerType = setup->TriggerType();
    return out;
}

bool IsLevelTrigger(int triggerType)
{
    return triggerType == 1 || triggerType == 2;
}

// A download comes 100 samples to a packet, each packet a frame of 10 bytes
// around its samples, over the logger's line of 115200 baud (8N1: 11520 bytes
// a second).
constexpr int DownloadPacketSamples = 100;
constexpr double LineBytesPerSecond = 11520.0;
constexpr int PacketFrameBytes = 10;

} // namespace

CSondrelRunTracker::CSondrelRunTracker(const CSondrelCatalogue& catalogue, ILogger& logger, const CLoggerPorts& ports,
    const CSharedTimings<SondrelTimings>& timings, CLinkWaits& link, CSondrelWatchdog& watchdog,
    CSondrelFirmwareTransfer& firmware, Host& host)
    : m_catalogue(catalogue)
    , m_logger(logger)
    , m_runData(ports.runData)
    , m_commands(ports.commands)
    , m_services(ports.services)
    , m_timings(timings)
    , m_link(link)
    , m_watchdog(watchdog)
    , m_firmware(firmware)
    , m_host(host)
{ }

void CSondrelRunTracker::ForgetLogger()
{
    m_reportedType = 0.0;
    m_experimentKind = 0;
    m_packetSamples = 0;
    m_packetsReceived = 0;
    m_expectedPackets = 0;
    std::fill(std::begin(m_snapshotValues), std::end(m_snapshotValues), 0);
    Report(0, 0, 0, {});
}

// ---------------------------------------------------------------- the logger's report

void CSondrelRunTracker::Report(
    unsigned char rateUnit, qint32 rateCount, qint32 numberOfSamples, const QVector<SondrelSensorEntry>& entries)
{
    QMutexLocker lock(&m_reportMutex);
    m_rateUnit = rateUnit;
    m_rateCount = rateCount;
    m_numberOfSamples = numberOfSamples;
    std::fill(std::begin(m_sensorEntries), std::end(m_sensorEntries), SondrelSensorEntry());
    // The parsers give no more entries than the table holds.
    const int count = std::min<int>(entries.size(), Sondrel::MaxSensorEntries);
    std::copy(entries.cbegin(), entries.cbegin() + count, std::begin(m_sensorEntries));
    m_sensorEntryCount = count;
}

int CSondrelRunTracker::NumberOfSensors() const
{
    QMutexLocker lock(&m_reportMutex);
    return m_sensorEntryCount;
}

int CSondrelRunTracker::SensorSlots(unsigned char* slotList) const
{
    QMutexLocker lock(&m_reportMutex);
    for (int i = 0; i < m_sensorEntryCount; ++i)
        slotList[i] = static_cast<unsigned char>(m_sensorEntries[i].slot & 0xFF);
    return m_sensorEntryCount;
}

int CSondrelRunTracker::SensorPort(int entry) const
{
    QMutexLocker lock(&m_reportMutex);
    return entry >= 0 && entry < Sondrel::MaxSensorEntries ? m_sensorEntries[entry].port : 0;
}

int CSondrelRunTracker::NumberOfSamples() const
{
    QMutexLocker lock(&m_reportMutex);
    return m_numberOfSamples;
}

int CSondrelRunTracker::SampleRateCode() const
{
    QMutexLocker lock(&m_reportMutex);
    return int(quint32(m_rateUnit) << 24 | (quint32(m_rateCount) & 0xFFFFFF));
}

// ---------------------------------------------------------------- run start and end

void CSondrelRunTracker::PreRunReqHandler()
{
    qCDebug(lcLoggers, "PreRunReqHandler");
    m_snapshotPending = false;
    // The packet count of the new run starts when the logger acknowledges it
    // (RunAckHandler): this runs on the transmit thread, and a resent request
    // must not reset the count of a run whose packets are still arriving.
    if (m_host.LinkViaBluetooth()) {
        qCDebug(lcLoggers, "keep-alive watchdog stopped");
        m_watchdog.Stop();
    }
}

void CSondrelRunTracker::PreRunResetVaribles()
{
    Note("PreRunResetVaribles");
    for (auto& row : m_runState.positionTable)
        std::fill(std::begin(row), std::end(row), 0);
    m_runState.runStarted = 0;
    std::fill(std::begin(m_runState.inputPosition), std::end(m_runState.inputPosition), 0);
    m_runState.framesLost = 0;
    m_runData.InitBeforRun(&m_logger);
}

void CSondrelRunTracker::ExperimentStartedHandler(int kind)
{
    if (m_host.LinkViaBluetooth())
        m_watchdog.Stop();
    // A download of a run the logger recorded by itself goes into that run.
    if (kind != 4 && !m_running)
        CreateDataEntry(0, kind);
    m_running = true;
    m_commands.SetRelayOn(false);
    PreRunResetVaribles();
    // A run streamed at a rate up to a number of samples is watched from its
    // start; manual sampling, a run without a limit and one the logger keeps
    // to itself end when the user or the logger says.
    const SondrelRunPlan& run = m_plan;
    if (kind == 1 && run.timed && !run.timing && !run.offlineRun && run.numberOfSamples > 0)
        m_runWatch.Start(run.numberOfSamples, run.sampleSeconds, run.samplesPerPacket);
    else
        m_runWatch.Stop();
}

void CSondrelRunTracker::CreateDataEntry(int unused, int kind)
{
    Q_UNUSED(unused);
    qCDebug(lcLoggers, "CreateDataEntry");
    m_experimentKind = kind;
    // The run a logger records by itself is opened as it starts, and filled by
    // its download; any other run opened goes before it.
    m_download.RunOpened(kind == 1 && m_plan.offlineRun && !m_plan.timing);
    m_runData.CreateDataEntries(&m_logger, static_cast<unsigned char>(kind));
    Note("CreateDataEntry LEFT");
}

void CSondrelRunTracker::ExperimentEndedHandler()
{
    Note("ExperimentEndedHandler");
    if (m_host.LinkViaBluetooth())
        m_watchdog.Stop();
    m_packetsReceived = 0;
    m_sequenceActive = false;
    m_livePacketsTaken = false;
    m_running = false;
    m_runWatch.Stop();
    m_runData.FlushNewDataNotice();
    m_services.Hub().SignalLoggerExperimentEnd();
}

RunSamplesSoFar CSondrelRunTracker::TakeRunSamples()
{
    RunSamplesSoFar run;
    // Only a timed run's packets are numbered: a manual run misses nothing
    // that the program could name.
    if (m_sequenceActive && !m_download.UnderWay()) {
        run.missed = m_runMissed;
        run.nextSample = m_sequence.NextSample();
        run.total = m_sequence.Total();
    }
    m_runMissed.Forget();
    return run;
}

void CSondrelRunTracker::EndLiveRun()
{
    const SampleShortfall shortfall = TakeRunShortfall(false);
    ExperimentEndedHandler();
    // After the end notice, which the windows take first.
    if (!shortfall.missing.isEmpty())
        m_services.ReportRunIncomplete(shortfall);
}

void CSondrelRunTracker::LinkClosed()
{
    m_lostRun = m_running ? TakeRunSamples() : RunSamplesSoFar();
    m_running = false;
    m_download.LinkClosed(m_sequence.NextSample());
    m_snapshotPending = false;
    m_packetsReceived = 0;
    m_runWatch.Stop();
    m_runMissed.Forget();
    m_livePacketsTaken = false;
    m_overdueStopSent = false;
}

SondrelLostRun CSondrelRunTracker::TakeLostRun(bool withUnsent)
{
    SondrelLostRun lost;
    lost.shortfall = std::exchange(m_lostRun, RunSamplesSoFar()).Shortfall(withUnsent);
    lost.download = m_download.TakeLost(lost.shortfall);
    return lost;
}

OverdueRunEnd CSondrelRunTracker::EndOverdueRun(int graceIntervals, int minGraceMs, SampleShortfall& shortfall)
{
    if (!m_running || m_download.UnderWay() || !m_runWatch.Overdue(graceIntervals, minGraceMs))
        return OverdueRunEnd::NotOverdue;
    Note("the run's last packets never came - the run ends");
    // Short by what never came after the last packet that did: holes the run
    // kept going past say nothing of the logger.
    const qint64 reached = m_sequenceActive ? m_sequence.NextSample() : 0;
    const bool endedShort = m_runWatch.ShortByMoreThanAPacket(int(qMin<qint64>(reached, 0x7FFFFFFF)));
    shortfall = TakeRunShortfall(true);
    ExperimentEndedHandler();
    m_overdueStopSent = true;
    return endedShort ? OverdueRunEnd::EndedShort : OverdueRunEnd::Ended;
}

bool CSondrelRunTracker::EndOverdueDownload(int graceIntervals, int minGraceMs)
{
    if (!m_download.UnderWay() || !m_runWatch.Overdue(graceIntervals, minGraceMs))
        return false;
    Note("the download's last packets never came - the download ends");
    DownloadFinshed();
    m_download.Stop();
    return true;
}

void CSondrelRunTracker::TakeRunPlan(const SondrelRunAck& ack)
{
    m_plan = ack.plan;
    if (!ack.tookPlan)
        return;
    m_download.KeepPackets();
    m_activeChannelCount = ack.plan.activeChannelCount;
    std::copy(std::begin(ack.plan.activeListIndex), std::end(ack.plan.activeListIndex), std::begin(m_activeListIndex));
    // A timing request's plan brings only its channels.
    if (!ack.plan.timing) {
        m_packetSamples = ack.plan.samplesPerPacket;
        m_expectedPackets = ack.plan.expectedPackets;
    }
}

void CSondrelRunTracker::RunAckHandler(const SondrelRunAck& ack)
{
    TakeRunPlan(ack);
    m_livePacketsTaken = true;
    m_watchdog.ForgetReceipts();
    m_overdueStopSent = false;
    const RunSetup setup = ReadRunSetup(&m_services.SetupInfo());
    m_runRateCode = setup.rateCode;
    const SondrelRunPlan& run = ack.plan;
    // A timed run's packets are counted from its acknowledgement; a manual
    // run's from the acknowledgement of its first sample, later samples go on.
    if (setup.rateCode != 0 || (ack.tookPlan && run.newRun))
        m_packetsReceived = 0;
    // A timed run's packets carry the number of their first sample; a run's
    // numbers start again with each acknowledgement, as the logger's do.
    m_sequenceActive = run.timed;
    if (m_sequenceActive)
        m_sequence.Start(run.numberOfSamples);
    m_runMissed.Forget();
    if (m_snapshotPending)
        return;
    if (setup.rateCode != 0) {
        // A level-triggered run starts with its first data packet.
        if (IsLevelTrigger(setup.triggerType))
            return;
        ExperimentStartedHandler(1);
    } else if (m_packetsReceived == 0) {
        // Manual sampling: only the run's first sample opens the run.
        ExperimentStartedHandler(1);
    }
}

void CSondrelRunTracker::StopAckHandler()
{
    Note("StopAckHandler");
    // The stop sent after a run that ended overdue: its end was announced then.
    if (std::exchange(m_overdueStopSent, false) && !m_running)
        return;
    // Stopped: the samples the run was still to bring are not missed.
    EndLiveRun();
}

// ---------------------------------------------------------------- data packets

SondrelPacketLayout CSondrelRunTracker::PacketLayout()
{
    SondrelPacketLayout layout;
    // A download's channels: the entries of its reply; its packets of 100
    // instants each, numbered from where it has come to.
    if (m_download.UnderWay()) {
        layout.instantBytes = m_download.InstantBytes(m_catalogue);
        layout.samplesPerPacket = DownloadPacketSamples;
        layout.nextSample = m_sequence.ExpectedCounter();
        layout.totalSamples = m_sequence.Total();
        return layout;
    }
    const bool snapshot = m_snapshotPending;
    QMutexLocker lock(&m_reportMutex);
    if (snapshot) {
        // A snapshot's: every sensor entry.
        layout.snapshot = true;
        layout.instantBytes = SondrelInstantBytes(m_catalogue, m_sensorEntries, nullptr, m_sensorEntryCount);
        return layout;
    }
    if (m_download.DropsPackets() || !m_livePacketsTaken)
        return layout;
    layout.instantBytes = SondrelInstantBytes(m_catalogue, m_sensorEntries, m_activeListIndex, m_activeChannelCount);
    // A timed run's packets as its request set them, numbered from where the
    // run has come to.
    if (m_sequenceActive && !m_plan.timing) {
        layout.samplesPerPacket = m_plan.samplesPerPacket;
        layout.nextSample = m_sequence.ExpectedCounter();
        layout.totalSamples = m_sequence.Total();
    }
    return layout;
}

void CSondrelRunTracker::DataPacketHeaderHandler(const SondrelPacketHeader& header)
{
    m_packetSamples = header.samplesPerPacket;
    m_packetStep = CSondrelSampleSequence::Step();
    if (m_snapshotPending)
        return;
    if (m_packetsReceived != 0) {
        ++m_packetsReceived;
    } else {
        if (!m_download.UnderWay()) {
            const RunSetup setup = ReadRunSetup(&m_services.SetupInfo());
            // The first packet of a level-triggered run is the trigger.
            if (IsLevelTrigger(setup.triggerType))
                ExperimentStartedHandler(1);
        }
        m_packetsReceived = 1;
    }
    if (m_sequenceActive) {
        const qint64 expected = m_sequence.NextSample();
        m_packetStep = m_sequence.Accept(header.sampleCounter, header.samplesPerPacket);
        if (m_packetStep.lost > 0) {
            Note(QStringLiteral("data packet lost: %1 samples before sample %2")
                     .arg(m_packetStep.lost)
                     .arg(header.sampleCounter)
                     .toLatin1()
                     .constData());
            if (m_download.UnderWay())
                m_download.Missed(SampleRange {expected, m_packetStep.lost});
            else
                m_runMissed.Missed(SampleRange {expected, m_packetStep.lost});
        }
    }
}

void CSondrelRunTracker::DataPacketHandler(const unsigned char* bytes, int length)
{
    // The samples after a lost packet are stored at their own numbers.
    if (m_packetStep.lost > 0)
        m_runState.framesLost += int(qMin<qint64>(m_packetStep.lost, 0x7FFFFFFF));
    if (ConvertLoggerDataSample(bytes, length, false))
        m_runWatch.PacketCame();
    if (!m_download.UnderWay() && m_host.LinkViaBluetooth() && m_runRateCode != 0)
        m_watchdog.KeepAliveDataRecStamp();
    // The last packet ends the run, also when one before it was lost.
    if (m_packetsReceived == m_expectedPackets || m_packetStep.complete) {
        if (m_download.UnderWay())
            DownloadFinshed();
        else
            EndLiveRun();
        m_download.Stop();
    }
}

bool CSondrelRunTracker::ConvertLoggerDataSample(const unsigned char* bytes, int length, bool snapshot)
{
    const bool download = m_download.UnderWay();
    // The channels' entries: the download's own, or the report's copied under its lock.
    SondrelSensorEntry entries[Sondrel::MaxSensorEntries];
    int channels;
    if (download) {
        channels = m_download.ChannelCount();
        if (!bytes || channels <= 0 || channels > Sondrel::MaxSensorEntries)
            return false;
        std::copy(m_download.Entries(), m_download.Entries() + channels, entries);
    } else {
        QMutexLocker lock(&m_reportMutex);
        channels = snapshot ? m_sensorEntryCount : m_activeChannelCount;
        if (!bytes || channels <= 0 || channels > Sondrel::MaxSensorEntries)
            return false;
        for (int j = 0; j < channels; ++j) {
            const int entry = snapshot ? j : m_activeListIndex[j];
            if (entry < 0 || entry >= Sondrel::MaxSensorEntries)
                return false;
            entries[j] = m_sensorEntries[entry];
        }
    }

    SondrelChannelReading layout[Sondrel::MaxSensorEntries];
    QVector<int> selectedSlots;
    bool selectedRead = false;
    int instantBytes = 0;
    for (int j = 0; j < channels; ++j) {
        const SondrelSensorEntry& sensor = entries[j];
        const SondrelSlotInfo& slot = m_catalogue.Slot(sensor.slot);
        SondrelChannelReading& c = layout[j];
        c.format = slot.sampleFormat;
        c.loggerGain = slot.loggerGain;
        c.gain = sensor.gain;
        c.offset = sensor.offset;
        if (!download && c.format == SondrelFormatAdapter) {
            // An adapter channel: the sensor the user placed on it gives the
            // gain flag; its values are two bytes.
            if (!selectedRead) {
                {
                    CSetupInfo* setup = &m_services.SetupInfo();
                    CSetupInfo::Locker lock(setup);
                    for (const CSesnorProperties* selected : setup->SelectedSensorList())
                        selectedSlots.append(selected ? selected->SensorSlot() : 0);
                }
                selectedRead = true;
            }
            const int position = snapshot ? j : m_activeListIndex[j];
            const int placed = position < selectedSlots.size() ? selectedSlots.at(position) : 0;
            c.loggerGain = m_catalogue.Slot(placed).loggerGain;
            c.format = 0;
        }
        c.width = SondrelValueWidth(c.format);
        instantBytes += c.width;
    }

    const int samples = m_packetSamples;
    if (samples <= 0)
        return true;
    if (qint64(samples) * instantBytes > length)
        return false;

    // Every instant of the packet, one after the other, for one store call;
    // the run state keeps the last instant's values (the snapshot reads them).
    if (!snapshot)
        m_packetValues.resize(size_t(samples) * size_t(channels));
    SondrelReadInstants(
        layout, channels, bytes, samples, m_runState.values, snapshot ? nullptr : m_packetValues.data());
    if (snapshot)
        return true;
    if (download && m_download.IntoRecordedRun()) {
        // A recorded run's channels are those of the run request, in its
        // order: stored as that run's, at the set-up positions it measured.
        m_runData.ConvertAndStore(&m_logger, m_packetValues.data(), samples, channels, m_activeListIndex, false);
    } else if (download) {
        m_runData.ConvertAndStore(&m_logger, m_packetValues.data(), samples, channels, nullptr, true);
    } else {
        m_runData.ConvertAndStore(&m_logger, m_packetValues.data(), samples, channels, m_activeListIndex, false);
        m_runData.NotifyNewData();
    }
    return true;
}

// ---------------------------------------------------------------- snapshot

void CSondrelRunTracker::SnapShotAckHandler()
{
    Note("SnapShotAckHandler");
    m_snapshotPending = true;
}

void CSondrelRunTracker::SnapShotHandler(const unsigned char* bytes, int length)
{
    Note("SnapShotHandler");
    QList<int> readings;
    if (ConvertLoggerDataSample(bytes, length, true)) {
        const int count = std::clamp<int>(NumberOfSensors(), 0, Sondrel::MaxSensorEntries);
        for (int j = 0; j < count; ++j) {
            m_snapshotValues[j] = int(m_runState.values[j]);
            readings.append(m_snapshotValues[j]);
        }
    }
    m_services.SetupInfo().SetSnapshotValues(readings);
    m_services.Hub().SingnalLoggerSnapShotArrived();
    m_snapshotPending = false;
}

// ---------------------------------------------------------------- download

void CSondrelRunTracker::DownloadAckHandler(const SondrelDownloadReply& download)
{
    if (!m_download.TakeReply()) {
        // The request was sent again while the logger gathered its run, and
        // the logger sends the whole run for each sending: the download taken
        // stands, and this one's packets are passed over. A download still
        // under way was started over by the logger: it ends with what came.
        Note("DownloadAckHandler: the same download again - its packets are dropped");
        if (m_download.UnderWay()) {
            DownloadFinshed();
            m_download.Stop();
        }
        m_download.DropPackets();
        return;
    }
    // The download's packets are counted from its reply, against its own
    // channels: the sensors the logger recorded with, kept apart from the
    // report that the next status reply replaces.
    m_packetsReceived = 0;
    m_download.Describe(download);
    m_expectedPackets = download.expectedPackets;
    // The run the download opens is described by it (the run data store reads
    // the report as the download starts).
    Report(download.rateUnit, download.rateCount, download.numberOfSamples, download.entries);
    m_overdueStopSent = false;
    if (m_download.SampleCount() <= 0) {
        NoDownload();
        return;
    }
    // The download of a run the logger recorded by itself goes into the run
    // opened as it started, whose series are its channels; any other download
    // is a run of its own, its series the logger's list.
    const CSondrelDownload::Target target = m_download.Start(m_activeChannelCount);
    if (target == CSondrelDownload::Target::OwnRunInsteadOfRecorded)
        m_running = false; // the recorded run is over without its download
    ExperimentStartedHandler(target == CSondrelDownload::Target::RecordedRun ? 4 : 2);
    m_sequenceActive = true;
    m_sequence.Start(m_download.SampleCount());
    // The packets come as fast as the line carries them.
    const int instantBytes = qMax(1, m_download.InstantBytes(m_catalogue));
    m_runWatch.StartTransfer(m_download.SampleCount(), DownloadPacketSamples,
        (PacketFrameBytes + DownloadPacketSamples * instantBytes) / LineBytesPerSecond);
    m_services.Hub().SignalLoggerDownloadStarted();
}

void CSondrelRunTracker::DownloadRequested()
{
    m_download.Requested();
    m_services.StopSetupTimers(true);
}

void CSondrelRunTracker::EndUnansweredDownloadRequest(int waitMs)
{
    if (m_download.UnansweredFor(waitMs)) {
        Note("the download request brought no reply - the status poll goes on");
        NoDownload();
    }
}

void CSondrelRunTracker::NoDownload()
{
    if (m_download.EndAwait())
        m_services.StopSetupTimers(false);
}

void CSondrelRunTracker::DownloadReplyUnreadable()
{
    Note("DownloadReplyUnreadable");
    // Another sending of the request may still bring a reply that can be read.
    m_download.ReplyUnreadable();
    NoDownload();
    // A run the logger recorded by itself waited for this download to end.
    if (m_running)
        ExperimentEndedHandler();
    m_services.Hub().SignalGuiModallessMsg(QCoreApplication::translate("CSondrelManager", "Velmo"),
        QCoreApplication::translate("CSondrelManager",
            "The data stored in the logger could not be read, and nothing was downloaded. "
            "Try the download again."),
        true, false);
}

void CSondrelRunTracker::DownloadFinshed()
{
    Note("DownloadFinshed");
    // What the reply announced and never came whole: the gaps the packets'
    // sample numbers showed, and what the last packet left out.
    const SampleShortfall shortfall = m_download.Shortfall(m_sequence.NextSample());
    m_runWatch.Stop();
    ExperimentEndedHandler();
    // The end first: the progress goes before the user is told. The recorded
    // run has had its download: a later one is a run of its own.
    const bool intoRecordedRun = m_download.Ended();
    m_services.Hub().SignalLoggerDownloadFinshed(intoRecordedRun);
    if (!shortfall.missing.isEmpty())
        m_services.ReportDownloadIncomplete(shortfall);
}

void CSondrelRunTracker::LoggerEndedExperiment()
{
    // The logger needs a moment before it serves its stored samples; the
    // download request follows when this returns. A close of the logger ends
    // the wait. No status request goes between the download's replies.
    DownloadRequested();
    m_link.Wait(m_timings.Get().experimentEndedWaitMs);
    PreRunReqHandler();
    m_host.DropQueuedStatusRequests();
}

// ---------------------------------------------------------------- status and hello

void CSondrelRunTracker::StatusHandler(const SondrelStatusReply& status)
{
    // A status reply during a run replaces the entries too.
    Report(status.rateUnit, status.rateCount, status.numberOfSamples, status.entries);
    m_commands.UpdateSetupInfoFromCore(&m_logger);
    m_services.Hub().SignalLoggerStatusArrived(1);
    if (m_host.LinkViaBluetooth() && !m_download.UnderWay())
        m_watchdog.KeepAliveStatusRecStamp();
}

void CSondrelRunTracker::HelloHandler(const SondrelHelloReply& hello)
{
    m_reportedType = LoggerTypeSondrel;
    // Only the answer to the detection's hello loop finds the logger; a late
    // second answer must not announce it again.
    if (!m_host.HelloAnswered(hello.bootLoader)) {
        Note("HelloHandler: hello reply outside detection");
        return;
    }
    if (hello.bootLoader)
        return;
    m_runData.SetTables(&m_logger);
    m_services.Hub().SignalLoggerEndDetection(true);
}

// ---------------------------------------------------------------- timing runs

void CSondrelRunTracker::CreateTimingData(const SondrelRunAck& ack)
{
    TakeRunPlan(ack);
    // Only the first acknowledgement of a timing request opens the timing run.
    m_overdueStopSent = false;
    if (!ack.tookPlan || !ack.plan.timing)
        return;
    m_packetsReceived = 0;
    m_running = true;
    CreateDataEntry(1, 3);
    PreRunResetVaribles();
    bool valid = false;
    m_runData.CalculateSondrelTimingValue(-1, 0, 0, &m_logger, valid);
}

void CSondrelRunTracker::HandleTimingData(const SondrelTimingEvent& event)
{
    bool valid = false;
    // The logger counts 24 MHz ticks; the timing values take microseconds.
    const long microseconds = long(event.ticks / 24);
    const double value
        = m_runData.CalculateSondrelTimingValue(event.eventCode, microseconds, event.secondCode, &m_logger, valid);
    if (valid && m_runData.AppendTimingValue(m_runState.runStarted, value))
        ++m_runState.runStarted;
    m_runData.NotifyNewData();
}

// ---------------------------------------------------------------- other replies

void CSondrelRunTracker::ShutDownAckHAndler()
{
    Note("ShutDownAckHAndler");
    if (m_host.LinkViaBluetooth()) {
        m_watchdog.Stop();
        m_host.ReportShutDown();
    }
    m_services.StopSetupTimers(true);
    m_services.Hub().SignalLoggerShutDown();
}

void CSondrelRunTracker::SetRangeAckHandler()
{
    Note("SetRangeAckHandler");
    m_services.Hub().SignalLoggerSetRangeFinished();
}

// ---------------------------------------------------------------- the boot loader

void CSondrelRunTracker::EnterBootLoaderModeAckHandler()
{
    m_firmware.EnterBootLoaderModeAck();
}

void CSondrelRunTracker::EnterBootLoaderModeInfoAckHandler()
{
    m_firmware.EnterBootLoaderModeInfoAck();
}

void CSondrelRunTracker::BootLoaderInfoPacketAckHandler()
{
    m_firmware.BootLoaderInfoPacketAck();
}

void CSondrelRunTracker::BootLoaderEndtAckHandler(bool left)
{
    m_firmware.BootLoaderEndAck(left);
}
