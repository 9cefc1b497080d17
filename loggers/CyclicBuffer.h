#pragma once

// The receive ring of a logger family: the receive thread appends what the port
// delivers, the process-data thread cuts frames from it. Both arrays (about
// 2.25 MB) are allocated once, with the object, so no operation allocates.

#include <QMutex>
#include <QtGlobal>
#include <atomic>
#include <memory>

class CCyclicBuffer
{
public:
    static constexpr int RingSize = 2097152; // 2^21 bytes; at most RingSize - 1 are held unread
    static constexpr int ReadOutSize = 262144; // 2^18 bytes; reads must be shorter than this

    CCyclicBuffer();

    // Appends len bytes. Unread bytes are never overwritten: what does not fit is
    // dropped and counted, and the first drop of an overflow episode is traced.
    // Returns the number of bytes stored.
    int WriteCycliceBuffer(int len, const uchar* src);
    // Consumes the next len unread bytes into the read-out area and returns its
    // address (valid until the next read), with sum = the bytes' plain sum. Returns
    // null and consumes nothing when fewer than len bytes are unread, when the ring
    // is empty or when len is ReadOutSize or more.
    uchar* ReadCycliceBuffer(int len, long& sum);
    // Skips n unread bytes when at least n are unread; otherwise nothing.
    void MoveSerialBufferIndex(int n);
    // Empties the ring and sets the threshold back to 1.
    void ClearCyclicCBuffer();
    // True when the ring is not empty and at least m_threshold bytes are unread.
    bool SomethingInCycliceBufferFunction();
    int numAvailableBytes();
    // True when at least m_threshold bytes are unread (an empty ring counts when the threshold is 0).
    bool SomethingInCycliceBufferFunctionTeskAir();

    // Room left before the ring would drop bytes.
    int FreeBytes();
    // Bytes dropped because the ring was full, and the number of overflow episodes
    // (runs of writes that dropped bytes), since construction.
    qint64 DroppedBytes();
    int OverflowEpisodes();

protected:
    int unreadLocked() const;

    // On the heap, not inline: inline, they would put the bases that follow this
    // one in a manager object megabytes past the object's start.
    const std::unique_ptr<uchar[]> m_storage {new uchar[RingSize + ReadOutSize]};
    uchar* const m_ring = m_storage.get();
    uchar* const m_readOut = m_ring + RingSize;
    int m_readIndex = 0;
    int m_writeIndex = 0;
    // Written by the receive state machine on every state change (the number of
    // bytes its next state needs), read under the lock by the process-data loop.
    std::atomic<int> m_threshold {1};
    QMutex m_ringMutex;

private:
    qint64 m_droppedBytes = 0;
    int m_overflowEpisodes = 0;
    bool m_overflowing = false;
};
