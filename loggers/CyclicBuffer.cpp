/*
 * Passes received bytes from a writing thread to a reading one through a fixed ring. Equal indices
 * mean empty, so one slot always stays free to tell a full ring from an empty one. The two totals
 * advance with the indices but do not wrap at the ring's end, and their difference is the unread
 * count. Operations on the ring run under m_ringMutex, and consuming or clearing wakes a writer
 * that waits for room.
 */
#include "loggers/CyclicBuffer.h"

#include <QMutexLocker>
#include <cstring>

// Left uninitialised: a byte is read only after it was written, and the pages
// are not touched before bytes arrive.
CCyclicBuffer::CCyclicBuffer()
    : m_ring(new uchar[RingSize])
    , m_readOut(new uchar[ReadOutSize])
{
}

int CCyclicBuffer::unreadLocked() const
{
    const int unread = m_writeIndex - m_readIndex;
    // A negative difference means the writer has wrapped: write index 5 and read index 2097150
    // give 7 unread bytes.
    return unread >= 0 ? unread : unread + RingSize;
}

int CCyclicBuffer::WriteCycliceBuffer(int len, const uchar* src)
{
    if (len <= 0 || !src)
        return 0;
    QMutexLocker locker(&m_ringMutex);
    int stored = 0;
    // A write larger than the room is stored in parts. The wait releases the mutex, so the room is
    // worked out afresh on each pass.
    while (stored < len) {
        const int room = RingSize - 1 - unreadLocked();
        if (room == 0) {
            // A received byte is never thrown away: the reader makes room.
            m_roomMade.wait(&m_ringMutex);
            continue;
        }
        const int part = qMin(len - stored, room);
        // Two copies at most: up to the end of the ring, then from its start.
        const int first = qMin(part, RingSize - m_writeIndex);
        memcpy(m_ring.get() + m_writeIndex, src + stored, size_t(first));
        memcpy(m_ring.get(), src + stored + first, size_t(part - first));
        m_writeIndex = (m_writeIndex + part) % RingSize;
        m_writtenTotal += part;
        stored += part;
    }
    return stored;
}

uchar* CCyclicBuffer::ReadCycliceBuffer(int len, long& sum)
{
    QMutexLocker locker(&m_ringMutex);
    sum = 0;
    const int unread = unreadLocked();
    // A len of 0 passes while bytes are unread: it returns the read-out area with sum 0 and
    // consumes nothing.
    if (len < 0 || unread == 0 || unread < len || len >= ReadOutSize)
        return nullptr;
    const int first = qMin(len, RingSize - m_readIndex);
    memcpy(m_readOut.get(), m_ring.get() + m_readIndex, size_t(first));
    memcpy(m_readOut.get() + first, m_ring.get(), size_t(len - first));
    for (int i = 0; i < len; ++i)
        sum += m_readOut[i];
    m_readIndex = (m_readIndex + len) % RingSize;
    m_consumedTotal += len;
    if (len > 0)
        m_roomMade.wakeAll();
    return m_readOut.get();
}

bool CCyclicBuffer::PeekCycliceBuffer(int offset, int len, uchar* out)
{
    QMutexLocker locker(&m_ringMutex);
    // Added in 64 bits, so a large offset and len cannot overflow and pass the test.
    if (offset < 0 || len < 0 || !out || qint64(unreadLocked()) < qint64(offset) + len)
        return false;
    const int at = (m_readIndex + offset) % RingSize;
    const int first = qMin(len, RingSize - at);
    memcpy(out, m_ring.get() + at, size_t(first));
    memcpy(out + first, m_ring.get(), size_t(len - first));
    return true;
}

void CCyclicBuffer::MoveSerialBufferIndex(int n)
{
    if (n < 0)
        return;
    QMutexLocker locker(&m_ringMutex);
    if (unreadLocked() >= n) {
        m_readIndex = (m_readIndex + n) % RingSize;
        m_consumedTotal += n;
        m_roomMade.wakeAll();
    }
}

void CCyclicBuffer::ClearCyclicCBuffer()
{
    QMutexLocker locker(&m_ringMutex);
    m_readIndex = 0;
    m_writeIndex = 0;
    // The discarded bytes count as consumed, which keeps written less consumed equal to the unread
    // count, now 0. Stream positions therefore never run backwards.
    m_consumedTotal = m_writtenTotal;
    m_threshold = 1;
    m_roomMade.wakeAll();
}

bool CCyclicBuffer::SomethingInCycliceBufferFunction()
{
    QMutexLocker locker(&m_ringMutex);
    const int unread = unreadLocked();
    return unread > 0 && unread >= m_threshold;
}

int CCyclicBuffer::numAvailableBytes()
{
    QMutexLocker locker(&m_ringMutex);
    return unreadLocked();
}

bool CCyclicBuffer::SomethingInCycliceBufferFunctionTeskAir()
{
    int unread;
    int threshold;
    {
        QMutexLocker locker(&m_ringMutex);
        unread = unreadLocked();
        threshold = m_threshold;
    }
    return unread >= threshold;
}

int CCyclicBuffer::FreeBytes()
{
    QMutexLocker locker(&m_ringMutex);
    // With a single writer this can only grow after the return, so a write of up to this size does
    // not wait.
    return RingSize - 1 - unreadLocked();
}

qint64 CCyclicBuffer::WrittenTotal()
{
    QMutexLocker locker(&m_ringMutex);
    return m_writtenTotal;
}

qint64 CCyclicBuffer::ConsumedTotal()
{
    QMutexLocker locker(&m_ringMutex);
    return m_consumedTotal;
}
