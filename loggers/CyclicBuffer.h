#pragma once

// The receive ring of a logger family: the receive thread appends what the port
// delivers, the process-data thread cuts frames from it. Both arrays (about
// 2.25 MB) are allocated once, on the heap, when the ring is made: no operation
// allocates, and the manager objects that derive from it stay small. No
// received byte is ever dropped: a writer that finds no room waits for the
// reader (the receive thread reads no more from the port than fits, so the
// port's own buffer holds back the rest and it never waits here).

#include <QMutex>
#include <QWaitCondition>
#include <QtGlobal>
#include <atomic>
#include <memory>

class CCyclicBuffer
{
public:
    static constexpr int RingSize = 2097152; // 2^21 bytes; at most RingSize - 1 are held unread
    static constexpr int ReadOutSize = 262144; // 2^18 bytes; reads must be shorter than this

    CCyclicBuffer();

    // Appends len bytes, all of them: unread bytes are never overwritten, and
    // what does not fit waits, without the lock, until reads make room or the
    // ring is emptied. Returns len (0 for none).
    int WriteCycliceBuffer(int len, const uchar* src);
    // Consumes the next len unread bytes into the read-out area and returns its
    // address (valid until the next read), with sum = the bytes' plain sum. Returns
    // null and consumes nothing when fewer than len bytes are unread, when the ring
    // is empty or when len is ReadOutSize or more.
    uchar* ReadCycliceBuffer(int len, long& sum);
    // Copies len unread bytes, from offset bytes past the next unread one, into
    // out without consuming them; false (and nothing copied) when fewer are unread.
    bool PeekCycliceBuffer(int offset, int len, uchar* out);
    // Skips n unread bytes when at least n are unread; otherwise nothing.
    void MoveSerialBufferIndex(int n);
    // Empties the ring and sets the threshold back to 1.
    void ClearCyclicCBuffer();
    // True when the ring is not empty and at least m_threshold bytes are unread.
    bool SomethingInCycliceBufferFunction();
    int numAvailableBytes();
    // True when at least m_threshold bytes are unread (an empty ring counts when the threshold is 0).
    bool SomethingInCycliceBufferFunctionTeskAir();

    // Room left before a write would wait.
    int FreeBytes();
    // Bytes ever written, and ever consumed (read, skipped or emptied away):
    // the stream position of the next byte written and of the next unread one,
    // by which a receive side notes when each byte came.
    qint64 WrittenTotal();
    qint64 ConsumedTotal();

protected:
    int unreadLocked() const;

    const std::unique_ptr<uchar[]> m_ring; // RingSize bytes
    const std::unique_ptr<uchar[]> m_readOut; // ReadOutSize bytes
    int m_readIndex = 0;
    int m_writeIndex = 0;
    qint64 m_writtenTotal = 0;
    qint64 m_consumedTotal = 0;
    // Written by the receive state machine on every state change (the number of
    // bytes its next state needs), read under the lock by the process-data loop.
    std::atomic<int> m_threshold {1};
    QMutex m_ringMutex;

private:
    // Woken whenever unread bytes are consumed or the ring is emptied.
    QWaitCondition m_roomMade;
};
