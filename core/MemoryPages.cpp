#include "core/MemoryPages.h"

#include <QtGlobal>

#include <cstdlib>
#include <utility>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// A mapping's size: whole huge pages, so that blocks of nearly one size
// share one.
size_t MappingBytes(size_t bytes)
{
    const size_t huge = MemoryPages::HugePageBytes;
    return (bytes + huge - 1) / huge * huge;
}

// A fresh mapping of bytes (whole huge pages) that starts on a huge page's
// boundary; null when the memory cannot be had.
void* Map(size_t bytes, bool huge)
{
#ifdef Q_OS_LINUX
    // Huge pages only fill stretches that start on a boundary: a mapping a
    // huge page longer is cut down to one that does.
    const quintptr boundary = quintptr(MemoryPages::HugePageBytes);
    const size_t span = bytes + MemoryPages::HugePageBytes;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const quintptr start = (quintptr(raw) + boundary - 1) & ~(boundary - 1);
    const quintptr end = start + bytes;
    if (start > quintptr(raw))
        munmap(raw, start - quintptr(raw));
    if (quintptr(raw) + span > end)
        munmap(reinterpret_cast<void*>(end), quintptr(raw) + span - end);
    void* block = reinterpret_cast<void*>(start);
    if (huge)
        MemoryPages::PreferHugePages(block, bytes);
    return block;
#else
    Q_UNUSED(huge);
    return std::malloc(bytes);
#endif
}

void Unmap(void* start, size_t bytes)
{
#ifdef Q_OS_LINUX
    munmap(start, bytes);
#else
    Q_UNUSED(bytes);
    std::free(start);
#endif
}

} // namespace

namespace MemoryPages {

namespace {

constexpr size_t SmallAlignment = 64;

} // namespace

void PreferHugePages(void* start, size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    const quintptr huge = quintptr(HugePageBytes);
    const quintptr first = (quintptr(start) + huge - 1) & ~(huge - 1);
    const quintptr end = (quintptr(start) + bytes) & ~(huge - 1);
    if (first < end)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    Q_UNUSED(start);
    Q_UNUSED(bytes);
#endif
}

void* Take(size_t bytes, bool huge)
{
    if (bytes >= HugePageBytes)
        return CKeptBlocks::Shared().Take(bytes, huge);
    // Aligned as a mapping is for any vector instruction (FFTW's plans are
    // made for their arrays' alignment).
    void* block = nullptr;
    return posix_memalign(&block, SmallAlignment, qMax<size_t>(bytes, 1)) == 0 ? block : nullptr;
}

void GiveBack(void* start, size_t bytes)
{
    if (!start)
        return;
    if (bytes < HugePageBytes)
        std::free(start);
    else
        CKeptBlocks::Shared().GiveBack(start, bytes);
}

} // namespace MemoryPages

CKeptBlocks::CKeptBlocks(std::chrono::milliseconds idle, size_t limit)
    : m_Limit(limit)
    , m_Idle(idle,
          [this] {
              Release();
              // The allocator keeps what was freed in its heaps for its next
              // allocations: once idle, that goes back as well.
#ifdef __GLIBC__
              malloc_trim(0);
#endif
          })
{ }

CKeptBlocks::~CKeptBlocks()
{
    Release();
}

void* CKeptBlocks::Take(size_t bytes, bool huge)
{
    const size_t mapping = MappingBytes(bytes);
    void* block = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        auto kept = m_Kept.find(mapping);
        if (kept != m_Kept.end()) {
            block = kept->second.back();
            kept->second.pop_back();
            if (kept->second.empty())
                m_Kept.erase(kept);
            m_KeptBytes -= mapping;
        }
    }
    if (!block)
        block = Map(mapping, huge);
    m_Idle.Used();
    return block;
}

void CKeptBlocks::GiveBack(void* start, size_t bytes)
{
    const size_t mapping = MappingBytes(bytes);
    bool kept = false;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (m_KeptBytes + mapping <= m_Limit) {
            m_Kept[mapping].push_back(start);
            m_KeptBytes += mapping;
            kept = true;
        }
    }
    if (!kept)
        Unmap(start, mapping);
    m_Idle.Used();
}

void CKeptBlocks::Release()
{
    std::map<size_t, std::vector<void*>> kept;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        kept.swap(m_Kept);
        m_KeptBytes = 0;
    }
    for (const auto& size : kept)
        for (void* block : size.second)
            Unmap(block, size.first);
}

size_t CKeptBlocks::KeptBytes() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_KeptBytes;
}

CKeptBlocks& CKeptBlocks::Shared()
{
    static CKeptBlocks* shared = [] {
        size_t memory = size_t(1) << 30;
#ifdef Q_OS_LINUX
        memory = size_t(sysconf(_SC_PHYS_PAGES)) * size_t(sysconf(_SC_PAGESIZE));
#endif
        // Never destroyed: its timer lives on the application's thread, and
        // series freed by other statics' destructors still give blocks back.
        return new CKeptBlocks(KeptForNextCall, memory / 8);
    }();
    return *shared;
}
