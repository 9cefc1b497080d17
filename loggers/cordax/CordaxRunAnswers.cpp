/*
 * Matches the logger's answers against the sendings of a run request and queues data packets while
 * answers are outstanding. The queue ends either in Drop, which discards it, or in TakeHeld, whose
 * packets the run tracker replays in order.
 */
#include "loggers/cordax/CordaxRunAnswers.h"

#include <cstring>
#include <utility>

namespace {

// Packets held back at most while a further answer to a resent run request
// may come (a few seconds of the fastest stream); more start the run.
constexpr int MaxHeldPackets = 4096;

} // namespace

void CCordaxRunAnswers::NewLink()
{
    m_sendings = 0;
    m_acks = 0;
    Drop();
}

void CCordaxRunAnswers::RunSent(bool firstSending)
{
    if (firstSending) {
        m_sendings = 0;
        m_acks = 0;
        Drop();
        m_released = false;
    }
    ++m_sendings;
    // Every resend restarts the wait that ReleaseDue measures.
    m_sinceSending.restart();
}

void CCordaxRunAnswers::TimingRunSent(bool firstSending)
{
    if (firstSending) {
        m_sendings = 0;
        m_acks = 0;
        Drop();
    }
}

void CCordaxRunAnswers::Stopped()
{
    Drop();
    m_released = true;
}

bool CCordaxRunAnswers::AnswerIsRepeat()
{
    // After two sendings the second answer passes 2 <= 2 and is a repeat; after one sending it
    // fails 2 <= 1 and begins a run afresh.
    return ++m_acks > 1 && m_acks <= m_sendings;
}

bool CCordaxRunAnswers::Hold(const CordaxDataPacket& packet)
{
    if (m_held.size() >= MaxHeldPackets)
        return false;
    if (m_held.isEmpty())
        m_held.reserve(64);
    HeldPacket held;
    held.cut = !packet.payload;
    if (packet.payload)
        std::memcpy(held.payload, packet.payload, sizeof held.payload);
    held.rate = packet.rate;
    held.arrivalMs = packet.arrivalMs;
    m_held.append(held);
    m_holding = true;
    return true;
}

bool CCordaxRunAnswers::ReleaseDue(int waitMs) const
{
    return m_holding && !(m_sinceSending.isValid() && m_sinceSending.elapsed() < waitMs);
}

QVector<CCordaxRunAnswers::HeldPacket> CCordaxRunAnswers::TakeHeld()
{
    // Must be set before the caller replays the packets, or AwaitsRepeat could have them held
    // again.
    m_released = true;
    m_holding = false;
    QVector<HeldPacket> held = std::move(m_held);
    m_held.clear();
    return held;
}

void CCordaxRunAnswers::Drop()
{
    m_held.clear();
    m_holding = false;
}
