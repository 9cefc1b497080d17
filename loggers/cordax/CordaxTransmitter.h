#pragma once

// The transmit side of the sensor-link family: the queue of commands, the
// thread that sends them one at a time, and each command's wait for its
// acknowledgement, with up to MaxResends resends. A stop is written once, and
// a command outlives no close of the link: a resend never reaches a logger
// connected after the one it was meant for.

#include "loggerapi/ILogger.h"
#include "loggers/LinkWaits.h"
#include "loggers/SharedTimings.h"
#include "loggers/TransmitQueue.h"

#include <QVector>

#include <atomic>

struct CordaxTimings;

class CCordaxTransmitter : public CTransmitQueue
{
public:
    // Resends of an unacknowledged command after its first sending.
    static constexpr int MaxResends = 3;

    // What the transmit thread asks of the link, which implements it; each is
    // called on that thread.
    class Host
    {
    public:
        // The record becomes the command the receive path answers to.
        virtual void BeginCommand(const CommandParametersStruct& record) = 0;
        // The acknowledgement of the command about to be sent is awaited.
        virtual void ExpectAck() = 0;
        // Writes the current command's request; attempt 0 is its first sending.
        virtual void SendCurrentCommand(unsigned char attempt) = 0;
        // Waits up to ms for the acknowledgement; true when it came.
        virtual bool WaitForAckReply(int ms) = 0;
        // Reads in and handles the replies that have reached the port by now;
        // true when the acknowledgement was among them.
        virtual bool AckAmongArrivedReplies() = 0;

    protected:
        ~Host() = default;
    };

    // timings, exit, link and host belong to the family and outlive this.
    CCordaxTransmitter(
        const CSharedTimings<CordaxTimings>& timings, const std::atomic<bool>& exit, CLinkWaits& link, Host& host);
    CCordaxTransmitter(const CCordaxTransmitter&) = delete;
    CCordaxTransmitter& operator=(const CCordaxTransmitter&) = delete;

    // Ends and joins the transmit thread, which sends through this.
    ~CCordaxTransmitter() override;

    // Queues a copy of the record; startNow wakes the transmit thread.
    void Queue(const CommandParametersStruct& record, bool startNow);

private:
    void Transmit() override { CordaxTx(); }
    // Sends the queued commands, one at a time (transmit thread).
    void CordaxTx();
    // Sends one command and waits for its acknowledgement.
    void SendOne(const CommandParametersStruct& record);

    const CSharedTimings<CordaxTimings>& m_timings;
    Host& m_host;
};
