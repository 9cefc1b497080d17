#pragma once

// When the sensor-link logger's bytes came, noted by the receive thread as it
// moves them from the port into the receive ring, by their position in the
// stream (CCyclicBuffer's WrittenTotal). The process-data thread asks when
// the byte at a stream position came: a packet's place in a slow run is told
// by that time, so it must be the time of its receipt, not of its parsing,
// which a busy machine may hold back for a while. Both threads reach it under
// its own lock, a leaf: nothing is locked while it is held.

#include <QElapsedTimer>
#include <QMutex>
#include <QVector>
#include <QtGlobal>

class CCordaxArrivals
{
public:
    CCordaxArrivals();

    // Receive thread: the bytes up to stream position `end` (exclusive) came now.
    void Came(qint64 end);
    // When the byte at stream position `position` came (ms on this log's
    // clock); -1 when it is not noted (emptied away, or not yet come).
    qint64 ArrivalMs(qint64 position) const;
    // The bytes before stream position `position` are done with.
    void Forget(qint64 position);
    // Ms since the last byte came; -1 when none came since the log was emptied.
    qint64 MsSinceLast() const;
    // Everything noted goes (the ring was emptied).
    void Clear();

private:
    struct Chunk {
        qint64 end = 0; // stream position past its last byte
        qint64 ms = 0;
    };
    // A run at the fastest rate brings a chunk every few ms; the oldest go first.
    static constexpr int MaxChunks = 8192;

    mutable QMutex m_mutex;
    QElapsedTimer m_clock;
    QVector<Chunk> m_chunks; // in stream order
    qint64 m_lastMs = -1;
};
