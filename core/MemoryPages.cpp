#include "core/MemoryPages.h"

#include <QtGlobal>

#include <cstdlib>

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
    PreferHugePages(block, bytes);
    Prefault(block, bytes);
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

} // namespace MemoryPages
