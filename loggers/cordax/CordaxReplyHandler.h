#pragma once

// What the sensor-link family's receive side hands on, and to whom: each reply
// it has found and parsed goes to the reply handler (the family's run tracker)
// as a plain record, and so does each run, stop, timing-run and sample request
// the transmit thread sends. The handler keeps its own state from them and
// sends its own requests (a stop, the relay output) through ICordaxRunRequests;
// nothing of the receive side's is read or written by it. Every call comes
// under the lock of the receive steps.

#include "loggers/cordax/CordaxFrames.h"
#include "loggers/cordax/CordaxProtocolTables.h"

// A data packet: its payload, and the rate entry current when it came (at the
// logger's maximum rate a packet holds that entry's number of samples). A null
// payload stands for a packet the logger gave up part-way. arrivalMs: when its
// first byte came, on the receive side's clock; -1 when not known.
struct CordaxDataPacket {
    const unsigned char* payload = nullptr;
    RateInfo rate;
    qint64 arrivalMs = -1;
};

// A timing report: the event, when its bytes could be read, and the timing
// kind the logger was set up with.
struct CordaxTimingReport {
    bool read = false;
    CordaxTimingEvent event;
    unsigned char timingKind = 0;
};

class ICordaxReplyHandler
{
public:
    // --- Replies
    // A handshake the receive side took: every run starts afresh from it.
    virtual void HandshakeHandler(const CordaxHandshake& handshake) = 0;
    // A status the receive side parsed (what it is and is not parsed for is its own).
    virtual void StatusHandler(const CordaxStatus& status) = 0;
    virtual void RunAckHandler() = 0;
    virtual void TimingRunAckHandler() = 0;
    virtual void StopAckHandler() = 0;
    virtual void SnapShotAckHandler() = 0;
    virtual void DataPacketHandler(const CordaxDataPacket& packet) = 0;
    // The bytes of a data packet vanished from under the reader (the ring was emptied).
    virtual void DataPacketLost() = 0;
    // A data packet the logger gave up part-way was dropped (packet.payload is
    // null); its rate entry says how many samples it held.
    virtual void DataPacketCut(const CordaxDataPacket& packet) = 0;
    virtual void TimingDataHandler(const CordaxTimingReport& report) = 0;

    // --- Requests the transmit thread sends; firstSending is false for a resend.
    virtual void RunRequested(bool firstSending) = 0;
    virtual void TimingRunRequested(bool firstSending) = 0;
    // A snapshot or manual sample.
    virtual void SampleRequested() = 0;
    virtual void StopRequested() = 0;

protected:
    ~ICordaxReplyHandler() = default;
};

// The requests the run tracker sends itself, written by the family's frame layer.
class ICordaxRunRequests
{
public:
    virtual void StopReq() = 0;
    // The relay output of the trigger channel.
    virtual void TurnOnControlRelayReq(unsigned char channel) = 0;
    virtual void TurnOffControlRelayReq(unsigned char channel) = 0;

protected:
    ~ICordaxRunRequests() = default;
};
