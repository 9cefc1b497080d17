#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QVector>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

// Growable storage of plain values held in one contiguous block.
//
// QList<double> would cost a heap node per value where a pointer is narrower
// than a double (the 32-bit build), and doubling growth can leave half a long
// series' block unused. This list keeps values contiguous and, once large, grows
// in small steps (1/64, at least one 2 MiB page), so memory stays within a few
// per cent of the data. Large blocks live in mappings of their own that grow by
// remapping (no copy) and ask for huge pages: a run of millions of samples then
// takes a page fault per 2 MiB instead of per 4 KiB, which is most of the cost
// of appending on a virtualised host.
// No operation throws; one that cannot get memory leaves the list unchanged.
template <typename T> class CArrayList
{
    static_assert(std::is_trivially_copyable<T>::value, "CArrayList holds plain values copied by memcpy");

public:
    CArrayList() = default;
    CArrayList(const CArrayList& other) { assign(other); }
    CArrayList(CArrayList&& other) noexcept
        : m_Data(other.m_Data)
        , m_Size(other.m_Size)
        , m_Capacity(other.m_Capacity)
    {
        other.m_Data = nullptr;
        other.m_Size = other.m_Capacity = 0;
    }
    CArrayList& operator=(const CArrayList& other)
    {
        if (this != &other)
            assign(other);
        return *this;
    }
    CArrayList& operator=(CArrayList&& other) noexcept
    {
        if (this != &other) {
            release(m_Data, m_Capacity);
            m_Data = other.m_Data;
            m_Size = other.m_Size;
            m_Capacity = other.m_Capacity;
            other.m_Data = nullptr;
            other.m_Size = other.m_Capacity = 0;
        }
        return *this;
    }
    ~CArrayList() { release(m_Data, m_Capacity); }

    int size() const { return m_Size; }
    int count() const { return m_Size; }
    bool isEmpty() const { return m_Size == 0; }
    int capacity() const { return m_Capacity; }

    const T& at(int i) const { return m_Data[i]; }
    const T& operator[](int i) const { return m_Data[i]; }
    T& operator[](int i) { return m_Data[i]; }
    const T* constData() const { return m_Data; }
    const T* begin() const { return m_Data; }
    const T* end() const { return m_Data + m_Size; }

    // Makes room for `extra` more values without appending; false when memory
    // cannot be had. Lets an owner fill two lists as one step or not at all.
    bool ensureRoom(int extra)
    {
        if (extra <= m_Capacity - m_Size)
            return true;
        if (extra > INT_MAX - m_Size)
            return false;
        return grow(m_Size + extra);
    }

    bool append(const T& value)
    {
        if (m_Size == m_Capacity && !grow(m_Size + 1))
            return false;
        m_Data[m_Size++] = value;
        return true;
    }

    bool append(const T* values, int n)
    {
        if (n <= 0)
            return true;
        if (!ensureRoom(n))
            return false;
        std::memcpy(m_Data + m_Size, values, size_t(n) * sizeof(T));
        m_Size += n;
        return true;
    }

    // Removes `n` values from position `first`; the caller keeps the range inside.
    void remove(int first, int n)
    {
        std::memmove(m_Data + first, m_Data + first + n, size_t(m_Size - first - n) * sizeof(T));
        m_Size -= n;
    }

    int indexOf(const T& value) const
    {
        for (int i = 0; i < m_Size; ++i)
            if (m_Data[i] == value)
                return i;
        return -1;
    }

    // Empties the list and gives its memory back.
    void clear()
    {
        release(m_Data, m_Capacity);
        m_Data = nullptr;
        m_Size = m_Capacity = 0;
    }

private:
    static constexpr int MaxCount = int(qMin<std::uintmax_t>(INT_MAX, SIZE_MAX / sizeof(T)));
    // Lists below this size double when full (few reallocations); larger ones grow
    // by 1/64, which keeps the unused tail of a long series small.
    static constexpr size_t SlowGrowthBytes = size_t(2) << 20;
#ifdef Q_OS_LINUX
    // From this size a list gets a mapping of its own, sized in whole 2 MiB huge
    // pages so that every page it touches can be a huge one.
    static constexpr size_t MappedBytes = SlowGrowthBytes;
    static constexpr size_t MappedUnit = size_t(2) << 20;
#else
    static constexpr size_t MappedBytes = SIZE_MAX;
    static constexpr size_t MappedUnit = 1;
#endif

    static size_t bytes(int count)
    {
        return size_t(count) * sizeof(T);
    }
    static bool isMapped(int capacity)
    {
        return bytes(capacity) >= MappedBytes;
    }

    // A mapped block's capacity fills its last huge page.
    static int roundCapacity(int count)
    {
        if (!isMapped(count))
            return count;
        const size_t rounded = (bytes(count) + MappedUnit - 1) / MappedUnit * MappedUnit / sizeof(T);
        return rounded > size_t(MaxCount) ? count : int(rounded);
    }

    static T* allocate(int capacity)
    {
#ifdef Q_OS_LINUX
        if (isMapped(capacity)) {
            void* block = mmap(nullptr, bytes(capacity), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (block == MAP_FAILED)
                return nullptr;
            madvise(block, bytes(capacity), MADV_HUGEPAGE);
            return static_cast<T*>(block);
        }
#endif
        return static_cast<T*>(std::malloc(bytes(capacity)));
    }

    static void release(T* data, int capacity)
    {
        if (!data)
            return;
#ifdef Q_OS_LINUX
        if (isMapped(capacity)) {
            munmap(data, bytes(capacity));
            return;
        }
#endif
        std::free(data);
    }

    bool grow(int needed)
    {
        if (needed > MaxCount)
            return false;
        int wanted;
        if (bytes(m_Capacity) < SlowGrowthBytes)
            wanted = m_Capacity < 8 ? 8 : m_Capacity * 2;
        else
            wanted = m_Capacity > MaxCount - m_Capacity / 64 ? MaxCount : m_Capacity + m_Capacity / 64;
        wanted = roundCapacity(qMax(wanted, needed));

        T* data = nullptr;
#ifdef Q_OS_LINUX
        if (isMapped(m_Capacity)) {
            // Remapping moves the pages (and their huge-page advice) instead of copying.
            void* block = mremap(m_Data, bytes(m_Capacity), bytes(wanted), MREMAP_MAYMOVE);
            data = block == MAP_FAILED ? nullptr : static_cast<T*>(block);
        } else if (isMapped(wanted)) {
            data = allocate(wanted);
            if (data) {
                if (m_Size > 0)
                    std::memcpy(data, m_Data, bytes(m_Size));
                std::free(m_Data);
            }
        } else
#endif
        {
            data = static_cast<T*>(std::realloc(m_Data, bytes(wanted)));
        }
        if (!data)
            return false;
        m_Data = data;
        m_Capacity = wanted;
        return true;
    }

    void assign(const CArrayList& other)
    {
        if (other.m_Size > m_Capacity) {
            const int capacity = roundCapacity(other.m_Size);
            T* data = allocate(capacity);
            if (!data)
                return;
            release(m_Data, m_Capacity);
            m_Data = data;
            m_Capacity = capacity;
        }
        if (other.m_Size > 0)
            std::memcpy(m_Data, other.m_Data, bytes(other.m_Size));
        m_Size = other.m_Size;
    }

    T* m_Data = nullptr;
    int m_Size = 0;
    int m_Capacity = 0;
};

// Locks a mutex that others hold only for a few memory operations. A short spin
// before sleeping keeps the appending thread out of the kernel when a reader
// holds the list for a moment, and spares the holder the wake-up call that a
// sleeping waiter would cost it.
class CBriefLock
{
public:
    // The arrays' mutexes are never recursive, so the base's inline fast paths apply.
    explicit CBriefLock(QMutex& mutex)
        : m_Mutex(mutex)
    {
        for (int i = 0; i < 100; ++i) {
            if (m_Mutex.tryLock())
                return;
#if defined(__i386__) || defined(__x86_64__)
            __builtin_ia32_pause();
#endif
        }
        m_Mutex.lock();
    }
    ~CBriefLock()
    {
        m_Mutex.unlock();
    }
    CBriefLock(const CBriefLock&) = delete;
    CBriefLock& operator=(const CBriefLock&) = delete;

private:
    QBasicMutex& m_Mutex;
};

// A list guarded by its own mutex: the container of all run data, shared by the
// logger's process-data thread (which appends) and the GUI thread (which reads,
// edits and removes). Every operation holds the mutex for its own duration only;
// an owner that needs several reads or edits as one step does them in WithList.
// Pointer arrays do not own their pointees.
template <typename T> class CSafeArray
{
public:
    CSafeArray() = default;
    CSafeArray(const CSafeArray&) = delete;
    CSafeArray& operator=(const CSafeArray&) = delete;

    // Appends at the end. Always 1, as callers expect; a value that cannot be
    // stored for lack of memory is dropped.
    int Add(T value)
    {
        CBriefLock lock(m_Mutex);
        m_List.append(value);
        return 1;
    }

    // The element at index, or the zero value of T outside the list.
    T GetAt(int index) const
    {
        CBriefLock lock(m_Mutex);
        if (index >= 0 && index < m_List.size())
            return m_List.at(index);
        return T();
    }

    int GetSize() const
    {
        CBriefLock lock(m_Mutex);
        return m_List.size();
    }

    // Removes first ... last inclusive. The range is not clipped: a last at or
    // past the end, a negative first or last < first remove nothing at all.
    void RemoveAt(int first, int last)
    {
        CBriefLock lock(m_Mutex);
        if (first < 0 || last < first || last >= m_List.size())
            return;
        m_List.remove(first, last - first + 1);
    }

    void RemoveAll()
    {
        CBriefLock lock(m_Mutex);
        m_List.clear();
    }

    // Appends count values as one step; lacking memory, none.
    void Append(const T* values, int count)
    {
        CBriefLock lock(m_Mutex);
        m_List.append(values, count);
    }

    // Takes the first occurrence of value out of the list, if it holds one.
    void RemoveFirst(const T& value)
    {
        CBriefLock lock(m_Mutex);
        const int position = m_List.indexOf(value);
        if (position >= 0)
            m_List.remove(position, 1);
    }

    // Runs work on the list under the mutex, as one step, and gives what it
    // returns; the work calls no operation of this array (the mutex is not
    // recursive) and nothing that waits.
    template <typename Work> auto WithList(Work&& work) -> decltype(work(std::declval<CArrayList<T>&>()))
    {
        CBriefLock lock(m_Mutex);
        return work(m_List);
    }
    template <typename Work> auto WithList(Work&& work) const -> decltype(work(std::declval<const CArrayList<T>&>()))
    {
        CBriefLock lock(m_Mutex);
        return work(m_List);
    }
    // Copies up to `count` values from `first` (all to the end when count is
    // negative) under one lock, so a reader that walks a whole list holds the
    // mutex once and works on the copy. Clipped to the list; empty when first
    // lies outside it. The copy is sized before the lock is taken, so appends
    // wait only for the copying itself.
    QVector<T> GetRange(int first, int count = -1) const
    {
        QVector<T> copy;
        int n = 0;
        {
            CBriefLock lock(m_Mutex);
            n = available(first, count);
        }
        // A list that grew in between is sized again; after a second time, under the lock.
        for (int attempt = 0;; ++attempt) {
            copy.resize(n);
            CBriefLock lock(m_Mutex);
            const int now = available(first, count);
            if (now > n && attempt < 2) {
                n = now;
                continue;
            }
            if (now > n)
                copy.resize(now);
            n = now;
            if (n > 0)
                std::memcpy(copy.data(), m_List.constData() + first, size_t(n) * sizeof(T));
            break;
        }
        copy.resize(n);
        return copy;
    }

private:
    int available(int first, int count) const
    {
        if (first < 0 || first >= m_List.size())
            return 0;
        const int rest = m_List.size() - first;
        return count < 0 || count > rest ? rest : count;
    }

    CArrayList<T> m_List;
    mutable QMutex m_Mutex;
};
