#pragma once

#include "core/ReleaseWhenIdle.h"

#include <QtGlobal>

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

// Memory for large blocks that are written whole soon after they are taken
// (a copy of a series, a function's result, a sort's room): on huge pages
// where the system has them, one page fault per 2 MiB instead of per 4 KiB.
namespace MemoryPages {

// Puts in the pages that lie wholly inside start ... start + bytes on the
// thread pool while the caller goes on: for memory that a thread which must
// not stall (the window's) fills bit by bit, so that its writes find their
// pages in place; a page it reaches first comes in as usual. The memory may
// be freed meanwhile: putting pages in changes no value.
void PutInAhead(void* start, size_t bytes);

// Asks for transparent huge pages (2 MiB) where they fit inside start ...
// start + bytes: one fault per 2 MiB instead of per 4 KiB. For blocks the
// GUI thread or a function fills at once, not for the acquisition's appends:
// the first touch of a huge page can wait for the kernel to make one free.
void PreferHugePages(void* start, size_t bytes);

// The size of a transparent huge page, and bytes rounded up to a whole
// number of them: a mapping of that size can be all huge pages.
constexpr size_t HugePageBytes = size_t(2) << 20;
constexpr size_t WholeHugePages(size_t bytes)
{
    return (bytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
}

// A mapping of its own of at least bytes (with huge pages where they fit,
// when asked); null when the memory cannot be had. Given back with Unmap and
// the same size.
void* MapHuge(size_t bytes, bool hugePages = false);
void Unmap(void* start, size_t bytes);

// Lets the system take the pages of a mapping of MapHuge back when it
// runs short of memory: until it does, they stay in place; a page it took
// comes back zeroed at its next touch.
void LetGo(void* start, size_t bytes);

} // namespace MemoryPages

class CKeptMemory;

// A block of CKeptMemory, given back to it when the block goes.
class CKeptBlock
{
public:
    CKeptBlock() = default;
    CKeptBlock(CKeptBlock&& other) noexcept;
    CKeptBlock& operator=(CKeptBlock&& other) noexcept;
    ~CKeptBlock();
    CKeptBlock(const CKeptBlock&) = delete;
    CKeptBlock& operator=(const CKeptBlock&) = delete;

    template <typename T> T* As() const { return static_cast<T*>(m_Start); }
    size_t Bytes() const { return m_Bytes; }
    explicit operator bool() const { return m_Start != nullptr; }

private:
    friend class CKeptMemory;
    CKeptBlock(CKeptMemory* keeper, void* start, size_t bytes)
        : m_Keeper(keeper)
        , m_Start(start)
        , m_Bytes(bytes)
    { }
    CKeptMemory* m_Keeper = nullptr;
    void* m_Start = nullptr;
    size_t m_Bytes = 0;
};

// The working arrays of functions that need large ones for a call (a sort's
// entries, a transform's input and output), kept from call to call so a
// function done again takes no fresh page: a page faulted in costs far more
// than one written again, above all on a busy machine. A block given back is
// kept for the idle time after the last use of any block, then all of them go
// back to the system; meanwhile the system may take their pages back when it
// runs short of memory (they are written whole before they are read, so a
// page it took only comes back as a fresh one). Kept blocks add up to at most
// keptLimit bytes. Any thread.
class CKeptMemory
{
public:
    CKeptMemory(std::chrono::milliseconds idle, size_t keptLimit);
    ~CKeptMemory();
    CKeptMemory(const CKeptMemory&) = delete;
    CKeptMemory& operator=(const CKeptMemory&) = delete;

    // Room for at least bytes, to be written whole: the smallest kept block
    // that holds them, else a fresh one on huge pages where the system has
    // them; empty when the memory cannot be had.
    CKeptBlock Take(size_t bytes);
    // Gives every kept block back to the system now.
    void Release();
    // The bytes kept, not in use.
    size_t KeptBytes() const;

    // The program's: blocks kept for a minute after the last use, at most an
    // eighth of the machine's memory.
    static CKeptMemory& Shared();

private:
    friend class CKeptBlock;
    struct Kept {
        void* start;
        size_t bytes;
    };
    void Keep(void* start, size_t bytes);

    const size_t m_Limit;
    mutable std::mutex m_Lock;
    std::vector<Kept> m_Kept;
    size_t m_KeptBytes = 0;
    CReleaseWhenIdle m_Idle;
};
