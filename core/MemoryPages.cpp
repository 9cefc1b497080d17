#include "core/MemoryPages.h"

#include <QtGlobal>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace MemoryPages {

namespace {

#ifdef Q_OS_LINUX
constexpr quintptr HugePage = quintptr(HugePageBytes);

quintptr PageSize()
{
    static const quintptr size = quintptr(sysconf(_SC_PAGESIZE));
    return size;
}
#endif

#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
// The thread that puts pages in ahead of their writer, with the work still to
// do, in the order it was handed over. Started at its first use and never
// stopped: it sleeps while there is nothing to do.
class PagesAhead
{
public:
    bool Add(std::function<void()> job)
    {
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            if (!m_Started) {
                try {
                    std::thread([this] { Work(); }).detach();
                } catch (const std::system_error&) {
                    return false;
                }
                m_Started = true;
            }
            m_Jobs.push_back(std::move(job));
        }
        m_Waiting.notify_one();
        return true;
    }

private:
    void Work()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(m_Lock);
                m_Waiting.wait(lock, [this] { return !m_Jobs.empty(); });
                job = std::move(m_Jobs.front());
                m_Jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_Lock;
    std::condition_variable m_Waiting;
    std::deque<std::function<void()>> m_Jobs;
    bool m_Started = false;
};

PagesAhead& Ahead()
{
    // Never destroyed: its thread may still wait on it at exit.
    static PagesAhead* ahead = new PagesAhead;
    return *ahead;
}
#endif

// Puts in the pages of a chunk from the allocator, those it only shares with
// its neighbours included, and writes each page once. A page the kernel has
// put in can still cost its first writer: a host that enters a guest's pages
// in tables of its own only at the program's first touch of each (shadow
// paging) takes some 5 microseconds a page then, which the taker would pay
// in the middle of its work. The chunk is nobody else's yet, and its values
// are the taker's to write.
void PutIn(void* chunk, size_t bytes)
{
    Prefault(chunk, bytes);
    // Every 4 KiB: no page is smaller.
    constexpr size_t Stride = 4096;
    volatile char* bytesOf = static_cast<char*>(chunk);
    for (size_t at = 0; at < bytes; at += Stride)
        bytesOf[at] = 0;
    bytesOf[bytes - 1] = 0;
}

} // namespace

void PrefaultAhead(void* start, size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    const quintptr page = PageSize();
    const quintptr first = (quintptr(start) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(start) + bytes) & ~(page - 1);
    if (first >= end)
        return;
    // Without a thread to run on, the pages come in as they are written.
    RunAhead([first, end] {
        // In short slices: each holds the memory-map lock that the writer's
        // next mapping waits for.
        constexpr quintptr Slice = quintptr(256) << 10;
        for (quintptr slice = first; slice < end; slice += Slice)
            madvise(reinterpret_cast<void*>(slice), qMin(Slice, end - slice), MADV_POPULATE_WRITE);
    });
#else
    Q_UNUSED(start);
    Q_UNUSED(bytes);
#endif
}

bool RunAhead(std::function<void()> job)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    return Ahead().Add(std::move(job));
#else
    Q_UNUSED(job);
    return false;
#endif
}

void Prefault(void* start, size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    const quintptr page = PageSize();
    const quintptr first = (quintptr(start) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(start) + bytes) & ~(page - 1);
    // In slices: the call holds the process's memory-map lock, which another
    // thread taking memory (an appender's new chunk) needs meanwhile.
    for (quintptr slice = first; slice < end; slice += HugePage)
        madvise(reinterpret_cast<void*>(slice), qMin<quintptr>(HugePage, end - slice), MADV_POPULATE_WRITE);
#else
    Q_UNUSED(start);
    Q_UNUSED(bytes);
#endif
}

void PreferHugePages(void* start, size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    const quintptr first = (quintptr(start) + HugePage - 1) & ~(HugePage - 1);
    const quintptr end = (quintptr(start) + bytes) & ~(HugePage - 1);
    if (first < end)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    Q_UNUSED(start);
    Q_UNUSED(bytes);
#endif
}

void PrefaultHuge(void* start, size_t bytes)
{
    PreferHugePages(start, bytes);
    Prefault(start, bytes);
}

void* MapPrefaulted(size_t bytes, bool hugePages)
{
#ifdef Q_OS_LINUX
    if (!hugePages || bytes < HugePage) {
        void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            return nullptr;
        Prefault(block, bytes);
        return block;
    }
    // Huge pages only fill 2 MiB-aligned stretches: a mapping a huge page
    // longer is cut down to one that starts on a boundary.
    const size_t span = bytes + HugePage;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const quintptr start = (quintptr(raw) + HugePage - 1) & ~(HugePage - 1);
    const quintptr end = (start + bytes + PageSize() - 1) & ~(PageSize() - 1);
    if (start > quintptr(raw))
        munmap(raw, start - quintptr(raw));
    if (quintptr(raw) + span > end)
        munmap(reinterpret_cast<void*>(end), quintptr(raw) + span - end);
    void* block = reinterpret_cast<void*>(start);
    PrefaultHuge(block, bytes);
    return block;
#else
    Q_UNUSED(hugePages);
    return std::malloc(bytes);
#endif
}

void Unmap(void* start, size_t bytes)
{
    if (!start)
        return;
#ifdef Q_OS_LINUX
    munmap(start, bytes);
#else
    Q_UNUSED(bytes);
    std::free(start);
#endif
}

void LetGo(void* start, size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_FREE)
    madvise(start, bytes, MADV_FREE);
#else
    Q_UNUSED(start);
    Q_UNUSED(bytes);
#endif
}

} // namespace MemoryPages

CChunksAhead::CChunksAhead(std::chrono::milliseconds idle)
    : m_Idle(idle, [this] { Release(); })
{ }

CChunksAhead::~CChunksAhead()
{
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Made.wait(lock, [this] { return m_Coming == 0; });
    }
    Release();
}

void* CChunksAhead::Take(size_t bytes)
{
    void* chunk = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        for (auto it = m_Ready.rbegin(); it != m_Ready.rend(); ++it) {
            if (it->bytes == bytes) {
                chunk = it->start;
                *it = m_Ready.back();
                m_Ready.pop_back();
                break;
            }
        }
    }
    if (chunk)
        m_Idle.Used();
    return chunk;
}

void CChunksAhead::Make(size_t bytes, int count)
{
    if (bytes == 0 || count <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Coming += count;
    }
    const bool queued = MemoryPages::RunAhead([this, bytes, count] {
        for (int i = 0; i < count; ++i) {
            void* chunk = std::malloc(bytes);
            if (chunk) {
                MemoryPages::PutIn(chunk, bytes);
                std::lock_guard<std::mutex> lock(m_Lock);
                m_Ready.push_back({chunk, bytes});
            }
            // Idle from the last chunk made: one made late on a busy machine
            // still goes back.
            m_Idle.Used();
            // Told under the lock: the destructor may end this object as
            // soon as it can take the lock again.
            std::lock_guard<std::mutex> lock(m_Lock);
            --m_Coming;
            m_Made.notify_all();
        }
    });
    if (!queued) {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Coming -= count;
    }
}

int CChunksAhead::Ready() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return int(m_Ready.size());
}

int CChunksAhead::Coming() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Coming;
}

void CChunksAhead::Release()
{
    std::vector<Chunk> ready;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        ready.swap(m_Ready);
    }
    for (const Chunk& chunk : ready)
        std::free(chunk.start);
}

CKeptBlock::CKeptBlock(CKeptBlock&& other) noexcept
    : m_Keeper(other.m_Keeper)
    , m_Start(other.m_Start)
    , m_Bytes(other.m_Bytes)
{
    other.m_Keeper = nullptr;
    other.m_Start = nullptr;
    other.m_Bytes = 0;
}

CKeptBlock& CKeptBlock::operator=(CKeptBlock&& other) noexcept
{
    if (this != &other) {
        if (m_Start)
            m_Keeper->Keep(m_Start, m_Bytes);
        m_Keeper = other.m_Keeper;
        m_Start = other.m_Start;
        m_Bytes = other.m_Bytes;
        other.m_Keeper = nullptr;
        other.m_Start = nullptr;
        other.m_Bytes = 0;
    }
    return *this;
}

CKeptBlock::~CKeptBlock()
{
    if (m_Start)
        m_Keeper->Keep(m_Start, m_Bytes);
}

CKeptMemory::CKeptMemory(std::chrono::milliseconds idle, size_t keptLimit)
    : m_Limit(keptLimit)
    , m_Idle(idle, [this] { Release(); })
{ }

CKeptMemory::~CKeptMemory()
{
    Release();
}

CKeptBlock CKeptMemory::Take(size_t bytes)
{
    // Whole huge pages: a block taken again for a length a little longer
    // still holds it.
    bytes = MemoryPages::WholeHugePages(qMax<size_t>(bytes, 1));
    std::vector<Kept> smaller;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        auto best = m_Kept.end();
        for (auto it = m_Kept.begin(); it != m_Kept.end(); ++it)
            if (it->bytes >= bytes && (best == m_Kept.end() || it->bytes < best->bytes))
                best = it;
        if (best != m_Kept.end()) {
            const Kept kept = *best;
            m_Kept.erase(best);
            m_KeptBytes -= kept.bytes;
            return CKeptBlock(this, kept.start, kept.bytes);
        }
        // A longer series than before: the kept blocks too small for it would
        // only add to the fresh one.
        auto small = std::stable_partition(
            m_Kept.begin(), m_Kept.end(), [bytes](const Kept& kept) { return kept.bytes >= bytes; });
        for (auto it = small; it != m_Kept.end(); ++it) {
            smaller.push_back(*it);
            m_KeptBytes -= it->bytes;
        }
        m_Kept.erase(small, m_Kept.end());
    }
    for (const Kept& kept : smaller)
        MemoryPages::Unmap(kept.start, kept.bytes);
    void* start = MemoryPages::MapPrefaulted(bytes, true);
    return start ? CKeptBlock(this, start, bytes) : CKeptBlock();
}

void CKeptMemory::Keep(void* start, size_t bytes)
{
    bool kept = false;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (m_KeptBytes + bytes <= m_Limit) {
            m_Kept.push_back({start, bytes});
            m_KeptBytes += bytes;
            kept = true;
        }
    }
    if (!kept) {
        MemoryPages::Unmap(start, bytes);
        return;
    }
    MemoryPages::LetGo(start, bytes);
    m_Idle.Used();
}

void CKeptMemory::Release()
{
    std::vector<Kept> kept;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        kept.swap(m_Kept);
        m_KeptBytes = 0;
    }
    for (const Kept& block : kept)
        MemoryPages::Unmap(block.start, block.bytes);
}

size_t CKeptMemory::KeptBytes() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_KeptBytes;
}

CKeptMemory& CKeptMemory::Shared()
{
    static CKeptMemory* shared = [] {
        size_t memory = size_t(1) << 30;
#ifdef Q_OS_LINUX
        memory = size_t(sysconf(_SC_PHYS_PAGES)) * size_t(sysconf(_SC_PAGESIZE));
#endif
        // Never destroyed: its timer lives on the application's thread.
        return new CKeptMemory(std::chrono::minutes(1), memory / 8);
    }();
    return *shared;
}
