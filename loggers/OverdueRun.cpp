/*
 * Decides when a run with a sample limit counts as over although its last packets never came. Free
 * functions turn sample counts and intervals into milliseconds, and the watch feeds them from two
 * timers, one for the start and one for the latest packet. Start or StartTransfer must come first;
 * without a valid start timer nothing is overdue.
 */
#include "loggers/OverdueRun.h"

#include <cmath>

RunEnd ExpectedRunEnd(int samples, double sampleSeconds, int samplesPerPacket, int graceIntervals, int minGraceMs)
{
    RunEnd end;
    const double seconds = sampleSeconds > 0.0 ? sampleSeconds : 1.0;
    end.expectedMs = qint64(std::llround(qMax(0, samples) * seconds * 1000.0));
    const double packetMs = qMax(1, samplesPerPacket) * seconds * 1000.0;
    // With 10 samples a packet, 0.1 s apart, packetMs is 1000; 3 grace intervals give 3000 ms,
    // which a minGraceMs of 5000 raises to 5000.
    end.graceMs = qMax(qint64(std::llround(qMax(0, graceIntervals) * packetMs)), qint64(qMax(0, minGraceMs)));
    return end;
}

RunEnd ExpectedTransferEnd(double packetSeconds, int graceIntervals, int minGraceMs)
{
    RunEnd end;
    // expectedMs stays 0, so RunOverdue tests both times against the grace alone.
    end.graceMs = qMax(
        qint64(std::llround(qMax(0, graceIntervals) * qMax(0.0, packetSeconds) * 1000.0)), qint64(qMax(0, minGraceMs)));
    return end;
}

bool RunOverdue(const RunEnd& end, qint64 sinceStartMs, qint64 sinceLastPacketMs)
{
    // Past the expected end by the grace, and silent for the grace: a logger
    // still sending late packets is waited for.
    return sinceStartMs >= end.expectedMs + end.graceMs && sinceLastPacketMs >= end.graceMs;
}

void COverdueRunWatch::Start(int samples, double sampleSeconds, int samplesPerPacket)
{
    m_samples = samples;
    m_sampleSeconds = sampleSeconds;
    m_samplesPerPacket = qMax(1, samplesPerPacket);
    m_transferPacketSeconds = 0.0;
    m_started.start();
    m_lastPacket.start();
}

void COverdueRunWatch::StartTransfer(int samples, int samplesPerPacket, double packetSeconds)
{
    // Start zeroes m_transferPacketSeconds, so the packet time must be set after it.
    Start(samples, 0.0, samplesPerPacket);
    // A packet that takes no time on the line still takes its turn.
    m_transferPacketSeconds = packetSeconds > 0.0 ? packetSeconds : 1e-3;
}

void COverdueRunWatch::PacketCame()
{
    if (Watching())
        m_lastPacket.restart();
}

void COverdueRunWatch::Stop()
{
    m_started.invalidate();
    m_lastPacket.invalidate();
}

bool COverdueRunWatch::Overdue(int graceIntervals, int minGraceMs) const
{
    // A run without a positive sample count has no expected end and is never overdue.
    if (!Watching() || m_samples <= 0)
        return false;
    const RunEnd end = m_transferPacketSeconds > 0.0
        ? ExpectedTransferEnd(m_transferPacketSeconds, graceIntervals, minGraceMs)
        : ExpectedRunEnd(m_samples, m_sampleSeconds, m_samplesPerPacket, graceIntervals, minGraceMs);
    return RunOverdue(end, m_started.elapsed(), m_lastPacket.elapsed());
}

bool COverdueRunWatch::ShortByMoreThanAPacket(int kept) const
{
    // With 100 samples at 10 a packet, 90 kept is not short, 89 is.
    return qint64(m_samples) - qint64(kept) > qint64(m_samplesPerPacket);
}
