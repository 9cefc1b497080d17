#pragma once

#include "core/ReleaseWhenIdle.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <vector>

class CKeptBlocks;

// Large blocks of memory that a computation writes whole as soon as it has
// them (the samples of a function's result, a sort's working room, a
// transform's array), and the chunks of a run's series.
//
// A fresh block lies on transparent huge pages where the system has them:
// its first writes take one page fault per 2 MiB instead of one per 4 KiB,
// and every later pass over it needs far fewer address translations.
// The first touch of a huge page may wait for the kernel to make one; a
// run's appender may wait, as the receive ring holds seconds of the fastest
// stream meanwhile.
//
// One rule keeps memory: a block given back is kept for the next one of its
// size, and every kept block goes back to the system once none has been
// taken or given back for KeptForNextCall. A computation redone soon (a fit
// tried with another model, the derivative of the next run) then takes no
// fresh memory, which on a busy or virtual machine costs it more than the
// computation; once the user has moved on, nothing is kept.
namespace MemoryPages {

// The size of a huge page.
constexpr size_t HugePageBytes = size_t(2) << 20;

// Asks for huge pages where they fit inside start ... start + bytes (memory
// from the allocator, not written yet); without them the pages come in as
// they are written, as for any memory.
void PreferHugePages(void* start, size_t bytes);

// Room for a number of bytes, held while the block lives and given back when
// it goes; the one way a block is owned. From a huge page up it is a kept
// block of its size or a fresh mapping on a huge page's boundary, on huge
// pages (see CKeptBlocks); a smaller one comes from the allocator, aligned to
// 64 bytes. Any thread.
class CBlock
{
public:
    // No room.
    CBlock() = default;
    // From the program's keeper (CKeptBlocks::Shared()).
    explicit CBlock(size_t bytes);
    CBlock(size_t bytes, CKeptBlocks& keeper);
    ~CBlock() { GiveBack(); }
    CBlock(CBlock&& other) noexcept;
    CBlock& operator=(CBlock&& other) noexcept;
    CBlock(const CBlock&) = delete;
    CBlock& operator=(const CBlock&) = delete;

    // Null when the memory could not be had.
    template <typename T> T* As() const { return static_cast<T*>(m_Start); }
    explicit operator bool() const { return m_Start != nullptr; }

private:
    void GiveBack();

    void* m_Start = nullptr;
    size_t m_Bytes = 0;
    CKeptBlocks* m_Keeper = nullptr; // null for the allocator's
};

} // namespace MemoryPages

// The blocks given back by MemoryPages::CBlock, kept for the next taker of
// their size: at most limit bytes, all of them given back to the system once
// idle has passed since the last block was taken or given back. Any thread.
class CKeptBlocks
{
public:
    CKeptBlocks(std::chrono::milliseconds idle, size_t limit);
    ~CKeptBlocks();
    CKeptBlocks(const CKeptBlocks&) = delete;
    CKeptBlocks& operator=(const CKeptBlocks&) = delete;

    // Gives every kept block back to the system now.
    void Release();
    // The bytes kept.
    size_t KeptBytes() const;

    // The program's: blocks kept for KeptForNextCall, at most an eighth of
    // the machine's memory.
    static CKeptBlocks& Shared();

private:
    friend class MemoryPages::CBlock;
    // A kept block of the size of bytes' mapping, else a fresh one; null when
    // the memory cannot be had.
    void* Take(size_t bytes);
    void GiveBack(void* start, size_t bytes);

    const size_t m_Limit;
    mutable std::mutex m_Lock;
    std::map<size_t, std::vector<void*>> m_Kept; // by the size of their mappings
    size_t m_KeptBytes = 0;
    CReleaseWhenIdle m_Idle;
};
