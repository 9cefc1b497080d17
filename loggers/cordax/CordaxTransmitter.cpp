#include "loggers/cordax/CordaxTransmitter.h"

#include "core/Trace.h"
#include "loggers/cordax/CordaxTimings.h"

#include <QElapsedTimer>

namespace {

void Note(const char* text)
{
    MyOutputDebugString(text, TraceCordaxManager);
}

// Longest single wait for an acknowledgement, so that exit and close are seen soon.
constexpr int WaitSliceMs = 50;

} // namespace

CCordaxTransmitter::CCordaxTransmitter(
    const CordaxTimings& timings, const std::atomic<bool>& exit, CLinkWaits& link, Link calls)
    : m_timings(timings)
    , m_exit(exit)
    , m_link(link)
    , m_calls(std::move(calls))
{
    // The loop runs by itself until exit, so the thread is started once and
    // then waits for commands.
    m_worker.m_SingleCall = true;
    m_worker.InitProc(&CCordaxTransmitter::ThreadProc, this);
}

CCordaxTransmitter::~CCordaxTransmitter()
{
    // The family ends the thread first; this is the guard for an early failure.
    Exit();
    Wait();
}

void CCordaxTransmitter::Start()
{
    m_worker.StartWork(0);
}

void CCordaxTransmitter::Exit()
{
    m_queue.WakeForExit();
    m_worker.Exit();
}

void CCordaxTransmitter::ThreadProc(void* self)
{
    static_cast<CCordaxTransmitter*>(self)->Loop();
}

void CCordaxTransmitter::Queue(const CommandParametersStruct& record, bool startNow)
{
    m_queue.Append(record);
    if (startNow)
        Wake();
}

void CCordaxTransmitter::Wake()
{
    Note("StartTxEvent ");
    m_queue.Wake();
}

void CCordaxTransmitter::Loop()
{
    Note("TxThreadProc");
    while (m_queue.WaitForCommands())
        SendQueued();
}

bool CCordaxTransmitter::WaitForAck(int ms, quint64 generation)
{
    QElapsedTimer waited;
    waited.start();
    while (!m_exit && generation == m_link.Current()) {
        const qint64 left = ms - waited.elapsed();
        if (left <= 0)
            return false;
        if (m_calls.waitAck(int(qMin<qint64>(WaitSliceMs, left))))
            return true;
    }
    return false;
}

void CCordaxTransmitter::SendQueued()
{
    Note("CordaxTx");
    CommandParametersStruct record;
    while (!m_exit && m_queue.TakeFirst(record)) {
        const quint64 generation = m_link.Current();
        m_calls.begin(record);
        m_calls.expectAck();
        m_calls.send(0);
        Note("<< << CMD SENT >>  >>");
        const int waitMs = record.command == CMD_RUN ? m_timings.runAckWaitMs : m_timings.ackWaitMs;
        for (unsigned char resend = 1; resend <= MaxResends; ++resend) {
            if (WaitForAck(waitMs, generation) || m_exit) {
                Note("<< << CMD ACK  >>  >>");
                break;
            }
            if (record.command == CMD_STOP || generation != m_link.Current())
                break;
            Note("<< << ***CMD RESEND*** >>  >>");
            m_calls.send(resend);
            if (resend == MaxResends)
                Note("Logger Stcuk Not Responding !!!!!!!!!!!!");
        }
        m_link.Wait(m_timings.afterCommandMs);
    }
}
