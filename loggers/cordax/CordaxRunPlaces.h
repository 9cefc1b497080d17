#pragma once

// Where the samples of a sensor-link run go. The logger's packets carry no
// number: a packet's place in its run is the count of the places before it,
// stored or missed. A packet the logger gave up part-way is seen (the reader
// drops it as cut), and its place is left empty. A packet the reader never saw
// (never sent, or sent as its first sync byte only) can be placed only by its
// time: where packets leave the logger far enough apart (placeByArrivalFromMs
// or more), each packet that came is placed by when it came, on the run's
// schedule, and the places it skipped are missed; there too a frame given up
// part-way is left to the time of the next packet that came whole, since noise
// the line added just before a packet looks the same as a packet cut short.
// Closer together, the line's delays hide a lost packet's gap: the run's count
// then comes up short at its end, and what it misses cannot be named (Unplaced).
//
// The schedule is the arrival of the run's first frame, moved by each packet
// that came whole: earlier at once when one comes early, later by at most an
// eighth of a period a packet, so that the logger's clock drifting from the
// host's is followed while a packet a loaded machine read late moves nothing.
// A packet read up to three quarters of a period after its time by the
// schedule keeps its place: the line and the host only ever delay.
// Kept by the run tracker, under its lock.

#include "loggers/KeptSamples.h"
#include "loggers/SharedTimings.h"
#include "loggers/cordax/CordaxTimings.h"

#include <QtGlobal>

class CCordaxRunPlaces
{
public:
    // timings: the family's (placeByArrivalFromMs), which outlive the places.
    explicit CCordaxRunPlaces(const CSharedTimings<CordaxTimings>& timings)
        : m_timings(timings)
    { }

    // A run starts (or starts again): its packets hold samplesPerPacket samples
    // each and leave the logger packetMs apart; `limit` samples in all (0: no
    // end). Placed by arrival when packetMs is at least placeByArrivalFromMs.
    void Begin(int samplesPerPacket, double packetMs, qint64 limit);
    // No run: nothing placed, nothing missed.
    void Forget();

    bool ByArrival() const { return m_byArrival; }
    // The number of the next sample; the run's limit is reached.
    qint64 Next() const { return m_next; }
    bool Full() const { return m_limit > 0 && m_next >= m_limit; }

    // A packet came whole, its first byte at arrivalMs (-1: not known): the
    // samples missed before it, now noted, by which its samples move on.
    qint64 PacketCame(qint64 arrivalMs);
    // One sample was stored at the next place.
    void Stored() { ++m_next; }
    // A packet the logger gave up part-way came at arrivalMs: the samples now
    // missed for it (by which the later samples move on), 0 when the time of
    // the next whole packet is to tell.
    qint64 PacketCut(qint64 arrivalMs);

    // What the run kept and missed, as far as it came; the missed are
    // forgotten here. withUnsent: the samples after the last that came, up to
    // the limit, are missed too. tailUnplaced: those, when no more than a
    // packet's, are told as lost at a place not known (the run's count came
    // up short where the packets' times cannot tell where).
    SampleShortfall Shortfall(bool withUnsent, bool tailUnplaced);
    // The same as the record a lost link keeps.
    RunSamplesSoFar SoFar();

private:
    // A packet cut short that the next whole one's time has not placed yet
    // is missed: at the run's end nothing is to come after it.
    void Settle();
    // count samples at the next places are missed (no further than the limit).
    qint64 Miss(qint64 count);
    // The place (in packets) the schedule gives a frame that came at arrivalMs.
    qint64 ScheduledPacket(qint64 arrivalMs);

    const CSharedTimings<CordaxTimings>& m_timings;
    int m_perPacket = 1;
    double m_packetMs = 0.0;
    qint64 m_limit = 0;
    bool m_byArrival = false;
    // When packet 0 left by the schedule; valid once a frame of the run came.
    bool m_scheduled = false;
    double m_originMs = 0.0;
    // A packet cut short whose place the next whole one's time tells (by arrival only).
    bool m_cutPending = false;
    qint64 m_cutPacket = 0; // its place by the schedule
    qint64 m_next = 0;
    CMissedSamples m_missed;
};
