#pragma once

#include <cstddef>

// Memory for large blocks that are written whole soon after they are taken
// (a copy of a series, a function's result, a picture): its pages put in
// place in one call instead of one fault at each page's first touch. On a
// virtualised host a fault costs tens of microseconds, so a block of
// megabytes faulted in page by page stalls its thread for milliseconds; put
// in at once it takes a fraction of that. Kernels without the calls leave
// the pages to come in as they are touched, as before.
namespace MemoryPages {

// Puts in the pages that lie wholly inside start ... start + bytes, ready to
// be written.
void Prefault(void* start, size_t bytes);

// Asks for transparent huge pages (2 MiB) where they fit inside start ...
// start + bytes: one fault, or one step of a prefault, per 2 MiB instead of
// per 4 KiB. For blocks the GUI thread or a function fills at once, not for
// the acquisition's appends: the first touch of a huge page can wait for the
// kernel to make one free.
void PreferHugePages(void* start, size_t bytes);

// The size of a transparent huge page, and bytes rounded up to a whole
// number of them: a mapping of that size can be all huge pages.
constexpr size_t HugePageBytes = size_t(2) << 20;
constexpr size_t WholeHugePages(size_t bytes)
{
    return (bytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
}

// A mapping of its own of at least bytes, prefaulted (with huge pages where
// they fit, when asked); null when the memory cannot be had. Given back with
// Unmap and the same size.
void* MapPrefaulted(size_t bytes, bool hugePages = false);
void Unmap(void* start, size_t bytes);

} // namespace MemoryPages
