#include "core/MemoryPages.h"

#include <QtGlobal>

#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

// A mapping's size: whole huge pages, so that blocks of nearly one size
// share one.
size_t MappingBytes(size_t bytes)
{
    const size_t huge = MemoryPages::HugePageBytes;
    return (bytes + huge - 1) / huge * huge;
}

// A fresh mapping of bytes (whole huge pages) that starts on a huge page's
// boundary, on huge pages; null when the memory cannot be had.
void* Map(size_t bytes)
{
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
    MemoryPages::PreferHugePages(block, bytes);
    return block;
}

// Aligned as a mapping is for any vector instruction (FFTW's plans are made
// for their arrays' alignment).
constexpr size_t SmallAlignment = 64;

} // namespace

namespace MemoryPages {

void PreferHugePages(void* start, size_t bytes)
{
    const quintptr huge = quintptr(HugePageBytes);
    const quintptr first = (quintptr(start) + huge - 1) & ~(huge - 1);
    const quintptr end = (quintptr(start) + bytes) & ~(huge - 1);
    if (first < end)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

CBlock::CBlock(size_t bytes)
    : CBlock(bytes, CKeptBlocks::Shared())
{ }

CBlock::CBlock(size_t bytes, CKeptBlocks& keeper)
    : m_Bytes(bytes)
{
    if (bytes >= HugePageBytes) {
        m_Start = keeper.Take(bytes);
        m_Keeper = &keeper;
    } else if (posix_memalign(&m_Start, SmallAlignment, qMax<size_t>(bytes, 1)) != 0) {
        m_Start = nullptr;
    }
}

CBlock::CBlock(CBlock&& other) noexcept
    : m_Start(std::exchange(other.m_Start, nullptr))
    , m_Bytes(std::exchange(other.m_Bytes, 0))
    , m_Keeper(std::exchange(other.m_Keeper, nullptr))
{ }

CBlock& CBlock::operator=(CBlock&& other) noexcept
{
    if (this != &other) {
        GiveBack();
        m_Start = std::exchange(other.m_Start, nullptr);
        m_Bytes = std::exchange(other.m_Bytes, 0);
        m_Keeper = std::exchange(other.m_Keeper, nullptr);
    }
    return *this;
}

void CBlock::GiveBack()
{
    if (!m_Start)
        return;
    if (m_Keeper)
        m_Keeper->GiveBack(m_Start, m_Bytes);
    else
        std::free(m_Start);
    m_Start = nullptr;
}

} // namespace MemoryPages

CKeptBlocks::CKeptBlocks(std::chrono::milliseconds idle, size_t limit)
    : m_Limit(limit)
    , m_Idle(idle,
          [this] {
              Release();
              // The allocator keeps what was freed in its heaps for its next
              // allocations: once idle, that goes back as well.
              malloc_trim(0);
              return true;
          })
{ }

CKeptBlocks::~CKeptBlocks()
{
    Release();
}

void* CKeptBlocks::Take(size_t bytes)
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
        block = Map(mapping);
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
        munmap(start, mapping);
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
            munmap(block, size.first);
}

size_t CKeptBlocks::KeptBytes() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_KeptBytes;
}

CKeptBlocks& CKeptBlocks::Shared()
{
    static CKeptBlocks* shared = [] {
        const size_t memory = size_t(sysconf(_SC_PHYS_PAGES)) * size_t(sysconf(_SC_PAGESIZE));
        // Never destroyed: its timer lives on the application's thread, and
        // series freed by other statics' destructors still give blocks back.
        return new CKeptBlocks(KeptForNextCall, memory / 8);
    }();
    return *shared;
}
