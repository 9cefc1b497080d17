#pragma once

// The transmit side of the wireless family: the queue of commands, the thread
// that sends them one at a time, and each command's wait for its
// acknowledgement, with its resends. A command outlives no close of the link:
// a resend never reaches a logger connected after the one it was meant for.

#include "loggerapi/ILogger.h"
#include "loggers/LinkWaits.h"
#include "loggers/SharedTimings.h"
#include "loggers/TransmitQueue.h"
#include "loggers/sondrel/SondrelTimings.h"

#include <QVector>

#include <atomic>

class CSondrelTransmitter : public CTransmitQueue
{
public:
    // What the transmit thread asks of the link, which implements it; each is
    // called on that thread.
    class Host
    {
    public:
        // Writes the request of one command.
        virtual void SendCommandHandler(const CommandParametersStruct& record) = 0;
        // Names the reply operation that acknowledges the request about to go.
        virtual void ExpectAck(int replyOp) = 0;
        // Waits up to ms for that reply; true when it came.
        virtual bool WaitForAckReply(int ms) = 0;
        // A stop went unanswered through its resends and its last wait, and
        // no other stop is queued: the logger is to be reported lost.
        virtual void StopUnanswered() = 0;

    protected:
        ~Host() = default;
    };

    // timings, exit, link and host belong to the family and outlive this.
    CSondrelTransmitter(
        const CSharedTimings<SondrelTimings>& timings, const std::atomic<bool>& exit, CLinkWaits& link, Host& host);
    CSondrelTransmitter(const CSondrelTransmitter&) = delete;
    CSondrelTransmitter& operator=(const CSondrelTransmitter&) = delete;

    // Ends and joins the transmit thread, which sends through this.
    ~CSondrelTransmitter() override;

    // Queues a copy of the record (a stop replaces whatever is queued);
    // startNow wakes the transmit thread.
    void Queue(const CommandParametersStruct& record, bool startNow);

private:
    void Transmit() override { SondrelTx(); }
    // Sends the queued commands, one at a time (transmit thread).
    void SondrelTx();
    // Sends one command and waits for its acknowledgement.
    void SendOne(const CommandParametersStruct& record);
    void GiveUpUnansweredStop(int waitMs, quint64 generation);

    const CSharedTimings<SondrelTimings>& m_timings;
    Host& m_host;
};
