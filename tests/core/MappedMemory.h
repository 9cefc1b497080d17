#pragma once

// What the process holds of the system's memory: whether a range of
// addresses is mapped at all, and the resident set.

#include <QtGlobal>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace MappedMemory {

// True when every page of start ... start + bytes is mapped in the process
// (resident or not); false once any of them was given back to the system.
inline bool Mapped(const void* start, size_t bytes)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const quintptr first = quintptr(start) & ~quintptr(page - 1);
    const size_t length = size_t(quintptr(start) + bytes - first);
    std::vector<unsigned char> pages((length + page - 1) / page);
    // mincore fails with ENOMEM for a range that holds an unmapped page.
    return mincore(reinterpret_cast<void*>(first), length, pages.data()) == 0 || errno != ENOMEM;
}

// The process's resident set in bytes, as /proc tells it; -1 unread.
inline qint64 ResidentBytes()
{
    long size = 0;
    long resident = -1;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &size, &resident) != 2)
            resident = -1;
        std::fclose(file);
    }
    return resident < 0 ? -1 : qint64(resident) * qint64(sysconf(_SC_PAGESIZE));
}

} // namespace MappedMemory
