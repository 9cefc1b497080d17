#include "loggers/sondrel/SondrelTransmitter.h"

#include "core/Trace.h"
#include "loggers/sondrel/SondrelFrames.h"

namespace {

void Note(const char* text)
{
    MyOutputDebugString(text, TraceSondrelManager);
}

} // namespace

CSondrelTransmitter::CSondrelTransmitter(
    const CSharedTimings<SondrelTimings>& timings, const std::atomic<bool>& exit, CLinkWaits& link, Host& host)
    : CTransmitQueue(exit, link)
    , m_timings(timings)
    , m_host(host)
{ }

CSondrelTransmitter::~CSondrelTransmitter()
{
    Exit();
    Wait();
}

void CSondrelTransmitter::Queue(const CommandParametersStruct& record, bool startNow)
{
    if (record.command == CMD_STOP)
        Replace(record);
    else
        Append(record);
    if (startNow)
        Wake();
}

void CSondrelTransmitter::SondrelTx()
{
    Note("SondrelTx");
    CommandParametersStruct record;
    while (TakeNext(record))
        SendOne(record);
}

void CSondrelTransmitter::SendOne(const CommandParametersStruct& record)
{
    const quint64 generation = m_link.Current();
    // One copy for the whole command: a change of the timings meanwhile
    // counts from the next command on.
    const SondrelTimings timings = m_timings.Get();
    m_host.ExpectAck(Sondrel::AckOpForCommand(record.command));
    m_host.SendCommandHandler(record);
    Note("<< << CMD SENT >>  >>");
    if (record.command == CMD_UPLOAD_FIRMWARE) {
        m_link.Wait(timings.afterFirmwareCommandMs);
        return;
    }
    const int waitMs = record.command == CMD_RUN ? timings.runAckWaitMs : timings.ackWaitMs;
    bool acknowledged = false;
    for (int attempt = 0; attempt < timings.resends && !m_exit; ++attempt) {
        acknowledged = WaitForAck(waitMs, generation, [this](int ms) { return m_host.WaitForAckReply(ms); });
        if (acknowledged) {
            Note("<< << CMD ACK  >>  >>");
            break;
        }
        if (m_exit || generation != m_link.Current())
            break;
        m_host.SendCommandHandler(record);
        Note("<< << ***CMD RESEND*** >>  >>");
    }
    if (record.command == CMD_STOP && !acknowledged && !m_exit && generation == m_link.Current())
        GiveUpUnansweredStop(waitMs, generation);
    m_link.Wait(timings.afterCommandMs);
}

void CSondrelTransmitter::GiveUpUnansweredStop(int waitMs, quint64 generation)
{
    // A logger that answers no stop, however often asked, has gone silent: the
    // run would otherwise wait for its end for ever, and no new connection
    // could be made. Its last stop gets its wait too; a stop queued meanwhile
    // (the user pressed again) is sent and waited for first.
    if (WaitForAck(waitMs, generation, [this](int ms) { return m_host.WaitForAckReply(ms); })) {
        Note("<< << CMD ACK  >>  >>");
        return;
    }
    if (m_exit || generation != m_link.Current() || Contains(CMD_STOP))
        return;
    Note("the logger answers no stop - reporting it as lost");
    m_host.StopUnanswered();
}
