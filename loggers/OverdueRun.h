#pragma once

// When a run with a sample limit is given up as over. A packet lost on the line
// leaves the run short of its last samples for good, and a logger that stops
// sending sends no more: no packet would ever end the run. The run is expected
// to end `expectedMs` after it started (samples x the sample interval); it is
// over once, past that, no packet has come for `graceMs`: a few packet
// intervals, and no less than a floor that covers the delays of the line. Both
// logger families watch their runs by this rule.

#include <QElapsedTimer>
#include <QtGlobal>

struct RunEnd {
    qint64 expectedMs = 0;
    qint64 graceMs = 0;
};
// graceIntervals packet intervals of samplesPerPacket samples, at least minGraceMs.
RunEnd ExpectedRunEnd(int samples, double sampleSeconds, int samplesPerPacket, int graceIntervals, int minGraceMs);
// A transfer of stored samples (a download) comes as fast as the line carries
// it, a packet every packetSeconds: it has no end to wait for, only the grace.
RunEnd ExpectedTransferEnd(double packetSeconds, int graceIntervals, int minGraceMs);
// Whether the run is over by that rule, sinceStartMs after its start and
// sinceLastPacketMs after its latest packet.
bool RunOverdue(const RunEnd& end, qint64 sinceStartMs, qint64 sinceLastPacketMs);

// What the watch's owner did about the run under way.
enum class OverdueRunEnd {
    NotOverdue, // the run goes on (or none is watched)
    Ended, // it was ended, with all its samples but those of its last packet at most
    EndedShort, // it was ended short by more than a packet: the user is to hear of it
};

// The watch over the run under way, kept by the thread (or under the lock)
// that handles the run's packets.
class COverdueRunWatch
{
public:
    // A run of `samples` samples, sampleSeconds apart and samplesPerPacket to
    // a packet, starts now.
    void Start(int samples, double sampleSeconds, int samplesPerPacket);
    // A transfer of `samples` stored samples, samplesPerPacket to a packet that
    // takes packetSeconds on the line, starts now.
    void StartTransfer(int samples, int samplesPerPacket, double packetSeconds);
    // A packet came.
    void PacketCame();
    // No run is watched.
    void Stop();
    bool Watching() const { return m_started.isValid(); }
    // The watched run is over by the rule.
    bool Overdue(int graceIntervals, int minGraceMs) const;
    // A run that kept this many samples ended short by more than a packet: a
    // run that lost only its last packet is no news, one whose logger stopped
    // sending is.
    bool ShortByMoreThanAPacket(int kept) const;

private:
    QElapsedTimer m_started;
    QElapsedTimer m_lastPacket;
    int m_samples = 0;
    double m_sampleSeconds = 0.0;
    int m_samplesPerPacket = 1;
    double m_transferPacketSeconds = 0.0; // above 0 for a transfer
};
