/*
 * Keeps the state of one download: a request starts the wait, a reply describes the run, Start
 * decides where the packets go, and Ended or LinkClosed finishes it. A loss with the link is kept
 * aside until TakeLost collects it.
 */
#include "loggers/sondrel/SondrelDownload.h"

#include "loggers/sondrel/SondrelCatalogue.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

qint64 SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

void CSondrelDownload::Requested()
{
    m_replyTaken = false;
    m_askedAtMs = SteadyMs();
    // Set after the time, so that another thread seeing a fresh wait does not measure it from an
    // older request.
    m_awaited = true;
}

bool CSondrelDownload::UnansweredFor(int waitMs) const
{
    return m_awaited && !m_underWay && SteadyMs() - m_askedAtMs > waitMs;
}

void CSondrelDownload::ReplyUnreadable()
{
    m_replyTaken = false;
    m_dropPackets = true;
}

void CSondrelDownload::Describe(const SondrelDownloadReply& reply)
{
    m_sampleCount = reply.downloadSampleCount;
    // Clears all entries first, so a reply with fewer sensors leaves none of the previous download
    // behind.
    std::fill(std::begin(m_entries), std::end(m_entries), SondrelSensorEntry());
    m_channelCount = std::min<int>(reply.entries.size(), Sondrel::MaxSensorEntries);
    std::copy(reply.entries.cbegin(), reply.entries.cbegin() + m_channelCount, std::begin(m_entries));
    m_missed.Forget();
    m_dropPackets = false;
}

int CSondrelDownload::InstantBytes(const CSondrelCatalogue& catalogue) const
{
    return SondrelInstantBytes(catalogue, m_entries, nullptr, m_channelCount);
}

CSondrelDownload::Target CSondrelDownload::Start(int runChannels)
{
    m_underWay = true;
    m_awaited = true;
    // A recorded run of 3 channels takes only a 3-channel download. With 2 channels the download
    // gets its own run, and the recorded one stops waiting.
    m_intoRecordedRun = m_recordedRunAwaitsDownload && m_channelCount == runChannels;
    if (m_intoRecordedRun)
        return Target::RecordedRun;
    if (!m_recordedRunAwaitsDownload)
        return Target::OwnRun;
    m_recordedRunAwaitsDownload = false;
    return Target::OwnRunInsteadOfRecorded;
}

SampleShortfall CSondrelDownload::Shortfall(qint64 nextSample)
{
    return m_missed.Take(nextSample, m_sampleCount);
}

bool CSondrelDownload::Ended()
{
    m_awaited = false;
    const bool intoRecordedRun = std::exchange(m_intoRecordedRun, false);
    if (intoRecordedRun)
        m_recordedRunAwaitsDownload = false;
    return intoRecordedRun;
}

void CSondrelDownload::LinkClosed(qint64 nextSample)
{
    m_lost = m_underWay;
    // Must come before the missed samples are forgotten below, since the shortfall is worked out
    // from them.
    m_lostShortfall = m_lost ? Shortfall(nextSample) : SampleShortfall();
    m_underWay = false;
    m_dropPackets = false;
    m_awaited = false;
    m_replyTaken = false;
    m_missed.Forget();
}

bool CSondrelDownload::TakeLost(SampleShortfall& shortfall)
{
    if (!std::exchange(m_lost, false))
        return false;
    shortfall = std::exchange(m_lostShortfall, SampleShortfall());
    return true;
}
