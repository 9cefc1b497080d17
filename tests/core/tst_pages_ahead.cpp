// Pages put in ahead of their writer, on a thread of their own: a range handed
// over comes in whole while the caller touches none of it, values already
// written stay as they were, and a range given back before its turn changes
// nothing and stops nothing that comes after it.
#include "core/MemoryPages.h"

#include <QTest>
#include <cstring>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX
constexpr size_t MiB = size_t(1) << 20;

// The pages of a mapping that are in place.
size_t PagesIn(void* start, size_t bytes)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> in((bytes + page - 1) / page);
    if (mincore(start, bytes, in.data()) != 0)
        return 0;
    size_t count = 0;
    for (unsigned char flags : in)
        count += flags & 1;
    return count;
}

// Whether every page of a mapping is in place.
bool AllPagesIn(void* start, size_t bytes)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    return PagesIn(start, bytes) == (bytes + page - 1) / page;
}

// A fresh mapping of 4 KiB pages: none in place before it is touched.
void* FreshMapping(size_t bytes)
{
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
    madvise(block, bytes, MADV_NOHUGEPAGE);
    return block;
}
#endif

} // namespace

class PagesAheadTest : public QObject
{
    Q_OBJECT

private slots:
    void aRangeComesInWithoutItsWriter();
    void writtenValuesStayAsTheyWere();
    void aRangeGivenBackStopsNothingAfterIt();
};

void PagesAheadTest::aRangeComesInWithoutItsWriter()
{
#ifdef Q_OS_LINUX
    const size_t bytes = 3 * MiB;
    void* block = FreshMapping(bytes);
    QVERIFY(block);
    QCOMPARE(PagesIn(block, bytes), size_t(0));
    MemoryPages::PrefaultAhead(block, bytes);
    QTRY_VERIFY_WITH_TIMEOUT(AllPagesIn(block, bytes), 30000);
    munmap(block, bytes);
#else
    QSKIP("pages are put in ahead on Linux only");
#endif
}

void PagesAheadTest::writtenValuesStayAsTheyWere()
{
#ifdef Q_OS_LINUX
    // The writer is halfway through when the pages come in.
    const size_t bytes = MiB;
    auto* values = static_cast<unsigned char*>(FreshMapping(bytes));
    QVERIFY(values);
    std::memset(values, 0xA5, bytes / 2);
    MemoryPages::PrefaultAhead(values, bytes);
    QTRY_VERIFY_WITH_TIMEOUT(AllPagesIn(values, bytes), 30000);
    for (size_t i = 0; i < bytes; ++i)
        QCOMPARE(int(values[i]), i < bytes / 2 ? 0xA5 : 0);
    munmap(values, bytes);
#else
    QSKIP("pages are put in ahead on Linux only");
#endif
}

void PagesAheadTest::aRangeGivenBackStopsNothingAfterIt()
{
#ifdef Q_OS_LINUX
    const size_t bytes = 2 * MiB;
    void* gone = FreshMapping(bytes);
    void* kept = FreshMapping(bytes);
    QVERIFY(gone && kept);
    MemoryPages::PrefaultAhead(gone, bytes);
    munmap(gone, bytes);
    MemoryPages::PrefaultAhead(kept, bytes);
    QTRY_VERIFY_WITH_TIMEOUT(AllPagesIn(kept, bytes), 30000);
    munmap(kept, bytes);
#else
    QSKIP("pages are put in ahead on Linux only");
#endif
}

QTEST_GUILESS_MAIN(PagesAheadTest)
#include "tst_pages_ahead.moc"
