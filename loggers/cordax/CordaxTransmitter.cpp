#include "loggers/cordax/CordaxTransmitter.h"

#include "core/Trace.h"
#include "loggers/cordax/CordaxTimings.h"

namespace {

void Note(const char* text)
{
    MyOutputDebugString(text, TraceCordaxManager);
}

} // namespace

CCordaxTransmitter::CCordaxTransmitter(
    const CSharedTimings<CordaxTimings>& timings, const std::atomic<bool>& exit, CLinkWaits& link, Host& host)
    : CTransmitQueue(exit, link)
    , m_timings(timings)
    , m_host(host)
{ }

CCordaxTransmitter::~CCordaxTransmitter()
{
    Exit();
    Wait();
}

void CCordaxTransmitter::Queue(const CommandParametersStruct& record, bool startNow)
{
    Append(record);
    if (startNow)
        Wake();
}

void CCordaxTransmitter::CordaxTx()
{
    CommandParametersStruct record;
    while (TakeNext(record))
        SendOne(record);
}

void CCordaxTransmitter::SendOne(const CommandParametersStruct& record)
{
    const quint64 generation = m_link.Current();
    m_host.BeginCommand(record);
    m_host.ExpectAck();
    m_host.SendCurrentCommand(0);
    Note("<< << CMD SENT >>  >>");
    const CordaxTimings timings = m_timings.Get();
    // A logger answering a run late in its own time would otherwise be asked
    // again as its answer is on the way, and start its run again.
    const int waitMs
        = (record.command == CMD_RUN ? timings.runAckWaitMs : timings.ackWaitMs) + qMax(0, timings.answerTravelMs);
    for (unsigned char resend = 1; resend <= MaxResends; ++resend) {
        bool acked = m_link.WaitOnLink(waitMs, generation, [this](int ms) { return m_host.WaitForAckReply(ms); });
        // The wait ends when the answer reaches the port, not when the receive
        // side gets to it: an answer that came in time may still wait in the
        // port or the ring behind a busy machine. A request resent for it would
        // be a second one to the logger (a run started again).
        if (!acked && !m_exit && generation == m_link.Current())
            acked = m_host.AckAmongArrivedReplies();
        if (acked || m_exit) {
            Note("<< << CMD ACK  >>  >>");
            break;
        }
        // A stop is written once; nor is anything resent to a closed link.
        if (record.command == CMD_STOP || generation != m_link.Current())
            break;
        Note("<< << ***CMD RESEND*** >>  >>");
        m_host.SendCurrentCommand(resend);
        if (resend == MaxResends)
            Note("Logger Stcuk Not Responding !!!!!!!!!!!!");
    }
    m_link.Wait(timings.afterCommandMs);
}
