// Pages put in ahead of their writer, on a thread of their own: a range handed
// over comes in whole while the caller touches none of it, values already
// written stay as they were, and a range given back before its turn changes
// nothing and stops nothing that comes after it. Chunks made ahead on that
// thread are taken and written whole without a page fault, go back when
// unused, and keep their size and their owner with many threads at once.

#include "ThreadFaults.h"
#include "core/MemoryPages.h"

#include <QTest>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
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

// A chunk taken, given back with std::free.
struct Free {
    void operator()(void* chunk) const { std::free(chunk); }
};
#endif

} // namespace

class PagesAheadTest : public QObject
{
    Q_OBJECT

private slots:
    void aRangeComesInWithoutItsWriter();
    void writtenValuesStayAsTheyWere();
    void aRangeGivenBackStopsNothingAfterIt();
    void chunksMadeAheadAreWrittenWithoutAFault_data();
    void chunksMadeAheadAreWrittenWithoutAFault();
    void chunksNotTakenGoBackWhenUnused();
    void takersOnManyThreadsGetWholeChunksOfTheirOwn();
    void aStockEndedWhileChunksAreMadeWaitsForThem();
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

void PagesAheadTest::chunksMadeAheadAreWrittenWithoutAFault_data()
{
    QTest::addColumn<int>("bytes");
    // Inside one page, across pages without a whole one, and a summary's
    // chunk sizes, small and large; one that ends mid-page.
    QTest::newRow("2 KiB") << 2048;
    QTest::newRow("5 KiB") << 5120;
    QTest::newRow("80 KiB") << 80 * 1024;
    QTest::newRow("1.25 MiB") << 1280 * 1024;
    QTest::newRow("100,003 bytes") << 100003;
}

void PagesAheadTest::chunksMadeAheadAreWrittenWithoutAFault()
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    QFETCH(int, bytes);
    CChunksAhead ahead(std::chrono::minutes(1));
    ahead.Make(size_t(bytes), 3);
    ahead.Make(size_t(bytes) + 8); // another size is not handed out for this one
    QTRY_COMPARE_WITH_TIMEOUT(ahead.Coming(), 0, 30000);
    QCOMPARE(ahead.Ready(), 4);
    std::vector<std::unique_ptr<unsigned char, Free>> taken;
    for (int i = 0; i < 3; ++i) {
        taken.emplace_back(static_cast<unsigned char*>(ahead.Take(size_t(bytes))));
        QVERIFY(taken.back());
    }
    QVERIFY(!ahead.Take(size_t(bytes)));
    QCOMPARE(ahead.Ready(), 1);
    const long before = ThreadFaults();
    for (size_t i = 0; i < taken.size(); ++i)
        std::memset(taken[i].get(), int(i + 1), size_t(bytes));
    const long faults = ThreadFaults() - before;
#ifndef VELMO_SANITIZED
    QCOMPARE(faults, 0L);
#else
    Q_UNUSED(faults); // the sanitizer's own records of the memory fault in at the first write
#endif
    for (size_t i = 0; i < taken.size(); ++i) {
        QCOMPARE(int(taken[i].get()[0]), int(i + 1));
        QCOMPARE(int(taken[i].get()[bytes - 1]), int(i + 1));
    }
#else
    QSKIP("chunks are made ahead on Linux only");
#endif
}

void PagesAheadTest::chunksNotTakenGoBackWhenUnused()
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    // Counted from the last chunk made, not from the asking: chunks made late
    // on a busy machine still go back.
    CChunksAhead ahead(std::chrono::seconds(2));
    ahead.Make(64 * 1024, 2);
    QTRY_COMPARE_WITH_TIMEOUT(ahead.Ready(), 2, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(ahead.Ready(), 0, 30000);
    QVERIFY(!ahead.Take(64 * 1024));
    // Taken again afterwards as before.
    ahead.Make(64 * 1024);
    QTRY_COMPARE_WITH_TIMEOUT(ahead.Ready(), 1, 30000);
    void* chunk = ahead.Take(64 * 1024);
    QVERIFY(chunk);
    std::free(chunk);
#else
    QSKIP("chunks are made ahead on Linux only");
#endif
}

void PagesAheadTest::takersOnManyThreadsGetWholeChunksOfTheirOwn()
{
    // Each thread fills what it takes with its own mark and checks it before
    // giving it back: a chunk handed out twice, or one shorter than asked
    // (which the address sanitizer reports), shows.
    CChunksAhead ahead(std::chrono::minutes(1));
    constexpr int Threads = 6;
    constexpr int Rounds = 60;
    std::vector<int> wrong(Threads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&ahead, &wrong, t] {
            const size_t sizes[] = {4096, size_t(20480) << (t % 3), 300000};
            for (int r = 0; r < Rounds; ++r) {
                const size_t bytes = sizes[r % 3];
                ahead.Make(bytes, 1 + r % 2);
                void* chunk = ahead.Take(bytes);
                if (!chunk)
                    chunk = std::malloc(bytes);
                auto* marks = static_cast<std::uint32_t*>(chunk);
                const size_t n = bytes / sizeof(std::uint32_t);
                const std::uint32_t mark = std::uint32_t(t * Rounds + r);
                for (size_t i = 0; i < n; ++i)
                    marks[i] = mark;
                std::this_thread::yield();
                for (size_t i = 0; i < n; ++i)
                    if (marks[i] != mark) {
                        ++wrong[size_t(t)];
                        break;
                    }
                std::free(chunk);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < Threads; ++t)
        QCOMPARE(wrong[size_t(t)], 0);
    QTRY_COMPARE_WITH_TIMEOUT(ahead.Coming(), 0, 30000);
}

void PagesAheadTest::aStockEndedWhileChunksAreMadeWaitsForThem()
{
    // The chunks still being made are the stock's until they are ready: ended
    // early, it waits for them and gives them back. A stock that did not wait
    // would have them made into memory already given back, which leaves the
    // thread that makes them astray (the wait for a later stock below then
    // fails) or is reported by the address sanitizer.
    for (int round = 0; round < 5; ++round) {
        auto ahead = std::make_unique<CChunksAhead>(std::chrono::minutes(1));
        ahead->Make(size_t(1) << 20, 16);
        ahead->Make(5120, 16);
        ahead.reset();
    }
    // The thread makes chunks in the order asked: once a later stock has its
    // chunk, the work asked of the ended ones is over.
    CChunksAhead later(std::chrono::minutes(1));
    later.Make(4096);
    QTRY_COMPARE_WITH_TIMEOUT(later.Coming(), 0, 30000);
}

QTEST_GUILESS_MAIN(PagesAheadTest)
#include "tst_pages_ahead.moc"
