#include "core/MemoryPages.h"

#include <QThreadPool>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <mutex>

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

} // namespace

void PutInAhead(void* start, size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    const quintptr page = PageSize();
    const quintptr first = (quintptr(start) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(start) + bytes) & ~(page - 1);
    if (first >= end)
        return;
    QThreadPool::globalInstance()->start([first, end] {
        // In short slices: each holds the memory-map lock that the writer's
        // next allocation may wait for.
        constexpr quintptr Slice = quintptr(256) << 10;
        for (quintptr slice = first; slice < end; slice += Slice)
            madvise(reinterpret_cast<void*>(slice), qMin(Slice, end - slice), MADV_POPULATE_WRITE);
    });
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

void* MapHuge(size_t bytes, bool hugePages)
{
#ifdef Q_OS_LINUX
    if (!hugePages || bytes < HugePage) {
        void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return block == MAP_FAILED ? nullptr : block;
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
    PreferHugePages(block, bytes);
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
    void* start = MemoryPages::MapHuge(bytes, true);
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
