#pragma once

// The largest single allocation the process makes while a probe watches:
// malloc, calloc and realloc (operator new and Qt's containers go through them)
// are seen on their way to the C library, or through the sanitizer's hooks in
// a sanitizer build (AddressSanitizer's or ThreadSanitizer's, whose allocators
// stand in for the C library's). Include in one source file of a test program
// only.

#include "SanitizedBuild.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>

namespace AllocationProbeState {
inline std::atomic<bool> watching {false};
inline std::atomic<std::size_t> largest {0};

inline void Note(std::size_t bytes)
{
    if (!watching.load(std::memory_order_relaxed))
        return;
    std::size_t current = largest.load(std::memory_order_relaxed);
    while (bytes > current && !largest.compare_exchange_weak(current, bytes)) { }
}
} // namespace AllocationProbeState

#ifdef VELMO_SANITIZED
// Declared here: GCC's runtime has the hook, but GCC ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*onMalloc)(const volatile void*, std::size_t), void (*onFree)(const volatile void*));

namespace AllocationProbeState {
inline void OnMalloc(const volatile void*, std::size_t bytes)
{
    Note(bytes);
}
inline void OnFree(const volatile void*) { }
inline const int installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
} // namespace AllocationProbeState
#else
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);

void* malloc(std::size_t bytes) noexcept
{
    AllocationProbeState::Note(bytes);
    return __libc_malloc(bytes);
}
void* calloc(std::size_t count, std::size_t size) noexcept
{
    AllocationProbeState::Note(count * size);
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t bytes) noexcept
{
    AllocationProbeState::Note(bytes);
    return __libc_realloc(block, bytes);
}
}
#endif

// Watches while it lives.
class AllocationProbe
{
public:
    AllocationProbe()
    {
        AllocationProbeState::largest = 0;
        AllocationProbeState::watching = true;
    }
    ~AllocationProbe() { AllocationProbeState::watching = false; }
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;

    std::size_t Largest() const { return AllocationProbeState::largest; }
};
