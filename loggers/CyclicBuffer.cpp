#include "loggers/CyclicBuffer.h"

#include "core/Trace.h"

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
    return unread >= 0 ? unread : unread + RingSize;
}

int CCyclicBuffer::WriteCycliceBuffer(int len, const uchar* src)
{
    if (len <= 0 || !src)
        return 0;
    QMutexLocker locker(&m_ringMutex);
    const int room = RingSize - 1 - unreadLocked();
    const int stored = qMin(len, room);
    // Two copies at most: up to the end of the ring, then from its start.
    const int first = qMin(stored, RingSize - m_writeIndex);
    memcpy(m_ring.get() + m_writeIndex, src, size_t(first));
    memcpy(m_ring.get(), src + first, size_t(stored - first));
    m_writeIndex = (m_writeIndex + stored) % RingSize;

    if (stored < len) {
        m_droppedBytes += len - stored;
        if (!m_overflowing) {
            m_overflowing = true;
            ++m_overflowEpisodes;
            MyOutputDebugString("CyclicBuffer full: dropping received bytes", TraceRingBuffer);
        }
    } else {
        m_overflowing = false;
    }
    return stored;
}

uchar* CCyclicBuffer::ReadCycliceBuffer(int len, long& sum)
{
    QMutexLocker locker(&m_ringMutex);
    sum = 0;
    const int unread = unreadLocked();
    if (len < 0 || unread == 0 || unread < len || len >= ReadOutSize)
        return nullptr;
    const int first = qMin(len, RingSize - m_readIndex);
    memcpy(m_readOut.get(), m_ring.get() + m_readIndex, size_t(first));
    memcpy(m_readOut.get() + first, m_ring.get(), size_t(len - first));
    for (int i = 0; i < len; ++i)
        sum += m_readOut[i];
    m_readIndex = (m_readIndex + len) % RingSize;
    return m_readOut.get();
}

void CCyclicBuffer::MoveSerialBufferIndex(int n)
{
    if (n < 0)
        return;
    QMutexLocker locker(&m_ringMutex);
    if (unreadLocked() >= n)
        m_readIndex = (m_readIndex + n) % RingSize;
}

void CCyclicBuffer::ClearCyclicCBuffer()
{
    QMutexLocker locker(&m_ringMutex);
    m_readIndex = 0;
    m_writeIndex = 0;
    m_threshold = 1;
    m_overflowing = false;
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
    return RingSize - 1 - unreadLocked();
}

qint64 CCyclicBuffer::DroppedBytes()
{
    QMutexLocker locker(&m_ringMutex);
    return m_droppedBytes;
}

int CCyclicBuffer::OverflowEpisodes()
{
    QMutexLocker locker(&m_ringMutex);
    return m_overflowEpisodes;
}
