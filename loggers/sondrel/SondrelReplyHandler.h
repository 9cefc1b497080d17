#pragma once

// What the wireless family's receive state machine hands on, and to whom: each
// reply it has cut and parsed goes to the reply handler (the family's run
// tracker) as a plain record, and the handler says how the data packets it
// expects now are laid out. The handler keeps its own state from the records;
// nothing of the state machine's is read or written by it.

#include "loggers/sondrel/SondrelReplies.h"

#include <QtGlobal>

// What a run or timing request told the logger, as the receive side needs it to
// cut and count the run's data packets. The thread that sends the request
// builds it whole and publishes it before the request goes out; the
// process-data thread takes it whole when the logger acknowledges a request.
// Packets still arriving for the run under way, while a request is resent or
// a new one is built, are therefore cut and counted by their own run's plan,
// never by a half-written or newer one.
struct SondrelRunPlan {
    bool timing = false; // a timing-by-trigger request: only the channel count is its own
    bool newRun = true; // after the run preparation, not a further manual sample
    bool timed = false; // sampled at a rate (0 is manual sampling)
    int samplesPerPacket = 0;
    int expectedPackets = 0;
    int numberOfSamples = 0; // the samples asked for; 0 for none
    double sampleSeconds = 0.0; // between two sampling instants
    int activeChannelCount = 0;
    unsigned char activeListIndex[32] = {};
    bool offlineRun = false;
};

// A run or timing-by-trigger acknowledgement: the plan of the run under way
// after it. tookPlan: the acknowledgement took the plan of a request built since
// the last one was taken (a second acknowledgement of the same request takes
// none, and the plan is the one taken before).
struct SondrelRunAck {
    bool tookPlan = false;
    SondrelRunPlan plan;
};

// How the data packets expected now are laid out.
struct SondrelPacketLayout {
    // Bytes of one sampling instant; -1 when no channel set describes the
    // packets, which are then dropped.
    int instantBytes = -1;
    // The next packet is a snapshot's, not a run's or a download's.
    bool snapshot = false;
    // A timed run's packets, as its request set them, or a download's:
    // samplesPerPacket instants each (the last packet may carry fewer, or be
    // padded to full size), the first of them numbered nextSample or later
    // (-1: any number), and none past totalSamples (0: a run without an end).
    // samplesPerPacket 0: any packet the channels describe.
    int samplesPerPacket = 0;
    qint64 nextSample = -1;
    qint64 totalSamples = 0;
};

// Whether a packet with this header can be the one the layout expects. A
// header the logger gave up part-way holds the next frame's first bytes in
// its place, and announces a count and a number that no packet of the run has.
// Each condition is one such fault's:
//   - the count: more instants than the run's packets carry, or none;
//   - fewer instants only in the packet that ends the run, exactly at its end;
//   - the counter order: no packet begins before the sample the run has come
//     to (a packet the logger sent twice comes again with its old number);
//   - none reaches past the run's end, except the run's last packet sent full
//     size: the very next packet expected, with the run's count, cannot be a
//     cut frame, and its instants past the end are padding (SondrelRunInstants).
inline bool SondrelHeaderFits(const SondrelPacketLayout& layout, const SondrelPacketHeader& header)
{
    if (layout.samplesPerPacket <= 0)
        return true;
    const qint64 first = header.sampleCounter;
    const qint64 samples = header.samplesPerPacket;
    const qint64 total = layout.totalSamples;
    if (samples <= 0 || samples > layout.samplesPerPacket)
        return false;
    if (samples < layout.samplesPerPacket && (total <= 0 || first + samples != total))
        return false;
    if (layout.nextSample >= 0 && first < layout.nextSample)
        return false;
    if (total <= 0 || first + samples <= total)
        return true;
    return first == layout.nextSample && samples == layout.samplesPerPacket && first < total;
}

// The instants of a packet that fits the layout which belong to the run: all
// of them, but for a last packet sent full size, whose instants past the run's
// end are padding.
inline int SondrelRunInstants(const SondrelPacketLayout& layout, const SondrelPacketHeader& header)
{
    const qint64 total = layout.totalSamples;
    if (layout.samplesPerPacket <= 0 || total <= 0 || header.sampleCounter + qint64(header.samplesPerPacket) <= total)
        return header.samplesPerPacket;
    return int(qMax<qint64>(0, total - header.sampleCounter));
}

class ISondrelReplyHandler
{
public:
    virtual void HelloHandler(const SondrelHelloReply& hello) = 0;
    virtual void StatusHandler(const SondrelStatusReply& status) = 0;
    virtual void RunAckHandler(const SondrelRunAck& ack) = 0;
    virtual void StopAckHandler() = 0;
    virtual void SnapShotAckHandler() = 0;
    virtual void SetRangeAckHandler() = 0;
    virtual void DownloadAckHandler(const SondrelDownloadReply& download) = 0;
    // A download reply that cannot be read: its samples cannot be stored, and
    // the packets that follow it are to be dropped. The transmit thread's wait
    // is released all the same.
    virtual void DownloadReplyUnreadable() = 0;
    // How the next data packet is laid out; asked at each packet header.
    virtual SondrelPacketLayout PacketLayout() = 0;
    // A packet header passed its checks.
    virtual void DataPacketHeaderHandler(const SondrelPacketHeader& header) = 0;
    // The packet's sampling instants, channel by channel, as the header and the
    // layout announced them.
    virtual void DataPacketHandler(const unsigned char* bytes, int length) = 0;
    virtual void SnapShotHandler(const unsigned char* bytes, int length) = 0;
    virtual void CreateTimingData(const SondrelRunAck& ack) = 0;
    virtual void HandleTimingData(const SondrelTimingEvent& event) = 0;
    virtual void ShutDownAckHAndler() = 0;
    // The logger ended its experiment by itself; the download request follows
    // when this returns (the handler waits for the logger and prepares the run).
    virtual void LoggerEndedExperiment() = 0;
    virtual void EnterBootLoaderModeAckHandler() = 0;
    virtual void EnterBootLoaderModeInfoAckHandler() = 0;
    virtual void BootLoaderInfoPacketAckHandler() = 0;
    // left: the boot loader reported the new firmware taken.
    virtual void BootLoaderEndtAckHandler(bool left) = 0;

protected:
    ~ISondrelReplyHandler() = default;
};
