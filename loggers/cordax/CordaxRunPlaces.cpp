#include "loggers/cordax/CordaxRunPlaces.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

void CCordaxRunPlaces::Begin(int samplesPerPacket, double packetMs, qint64 limit)
{
    Forget();
    m_perPacket = qMax(1, samplesPerPacket);
    m_packetMs = packetMs;
    m_limit = qMax<qint64>(0, limit);
    m_byArrival = packetMs > 0.0 && packetMs >= m_timings.Get().placeByArrivalFromMs;
}

void CCordaxRunPlaces::Forget()
{
    m_perPacket = 1;
    m_packetMs = 0.0;
    m_limit = 0;
    m_byArrival = false;
    m_scheduled = false;
    m_originMs = 0.0;
    m_cutPending = false;
    m_cutPacket = 0;
    m_next = 0;
    m_missed.Forget();
}

qint64 CCordaxRunPlaces::ScheduledPacket(qint64 arrivalMs)
{
    if (!m_scheduled) {
        m_scheduled = true;
        m_originMs = double(arrivalMs);
        return 0;
    }
    // Packets come late, never early: a read up to three quarters of a period
    // late keeps its place, a packet a whole period later takes the next.
    return qMax<qint64>(0, qint64(std::floor((double(arrivalMs) - m_originMs) / m_packetMs + 0.25)));
}

qint64 CCordaxRunPlaces::PacketCame(qint64 arrivalMs)
{
    if (!m_byArrival || arrivalMs < 0)
        return 0;
    const qint64 scheduled = ScheduledPacket(arrivalMs);
    const qint64 counted = m_next / m_perPacket;
    m_cutPending = false; // the time says whether it had a place of its own
    qint64 missed = 0;
    if (scheduled > counted)
        missed = Miss((scheduled - counted) * m_perPacket);
    // The schedule as this packet shows it.
    const double shown = double(arrivalMs) - double(m_next / m_perPacket) * m_packetMs;
    m_originMs = std::min(shown, m_originMs + m_packetMs / 8.0);
    return missed;
}

qint64 CCordaxRunPlaces::PacketCut(qint64 arrivalMs)
{
    if (!m_byArrival || arrivalMs < 0)
        return Miss(m_perPacket);
    const qint64 scheduled = ScheduledPacket(arrivalMs);
    if (!m_cutPending || scheduled > m_cutPacket) {
        // A second cut packet after the first: the first had a place of its own.
        if (m_cutPending && m_cutPacket >= m_next / m_perPacket)
            Miss(m_perPacket);
        m_cutPending = true;
        m_cutPacket = scheduled;
    }
    return 0;
}

void CCordaxRunPlaces::Settle()
{
    if (m_cutPending && m_cutPacket >= m_next / m_perPacket)
        Miss(m_perPacket);
    m_cutPending = false;
}

qint64 CCordaxRunPlaces::Miss(qint64 count)
{
    if (m_limit > 0)
        count = qMin(count, m_limit - m_next);
    if (count <= 0)
        return 0;
    m_missed.Missed(SampleRange {m_next, count});
    m_next += count;
    return count;
}

SampleShortfall CCordaxRunPlaces::Shortfall(bool withUnsent, bool tailUnplaced)
{
    Settle();
    const qint64 tail = withUnsent && m_limit > 0 ? m_limit - m_next : 0;
    SampleShortfall shortfall = m_missed.Take(m_next, withUnsent && m_limit > 0 ? m_limit : -1);
    if (tailUnplaced && tail > 0 && tail <= m_perPacket && !shortfall.missing.isEmpty()) {
        shortfall.missing.removeLast();
        shortfall.unplaced = tail;
    }
    return shortfall;
}

RunSamplesSoFar CCordaxRunPlaces::SoFar()
{
    Settle();
    RunSamplesSoFar run;
    run.missed = m_missed;
    run.nextSample = m_next;
    run.total = m_limit;
    m_missed.Forget();
    return run;
}
