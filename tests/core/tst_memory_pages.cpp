// The blocks of memory kept for the next computation: a block given back is
// taken again for a block of its size and no other, the kept blocks stay
// within their limit, and all of them go back to the system once nothing has
// taken or given back one for the idle time, also when another thread did.
// A series' full chunks are such blocks: they are kept when it goes, and the
// next series takes them again.
#include "core/MemoryPages.h"
#include "core/SeriesSamples.h"

#include <QTest>
#include <QtGlobal>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr size_t MiB = size_t(1) << 20;

} // namespace

class MemoryPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void aBlockGivenBackIsTakenAgainForItsSize();
    void aBlockOfAnotherSizeIsTakenAfresh();
    void keptBlocksStayWithinTheLimit();
    void keptBlocksGoBackOnceIdle_data();
    void keptBlocksGoBackOnceIdle();
    void aSeriesGivesItsFullChunksToTheNextOne();
};

void MemoryPagesTest::aBlockGivenBackIsTakenAgainForItsSize()
{
    CKeptBlocks blocks(std::chrono::minutes(1), 64 * MiB);
    void* first = blocks.Take(3 * MiB, true);
    QVERIFY(first);
    // On a huge page's boundary, and writable to the end of its size.
    QCOMPARE(quintptr(first) % MemoryPages::HugePageBytes, quintptr(0));
    std::memset(first, 1, 3 * MiB);
    QCOMPARE(blocks.KeptBytes(), size_t(0));
    blocks.GiveBack(first, 3 * MiB);
    // Kept as the whole huge pages it was mapped as.
    QCOMPARE(blocks.KeptBytes(), 4 * MiB);
    // A size that takes as many huge pages takes it again.
    void* again = blocks.Take(4 * MiB, false);
    QCOMPARE(again, first);
    QCOMPARE(blocks.KeptBytes(), size_t(0));
    std::memset(again, 2, 4 * MiB);
    blocks.GiveBack(again, 4 * MiB);
}

void MemoryPagesTest::aBlockOfAnotherSizeIsTakenAfresh()
{
    // Neither a longer block for a shorter one (given back, it would be
    // taken for the shorter size) nor a shorter one for a longer.
    CKeptBlocks blocks(std::chrono::minutes(1), 64 * MiB);
    void* larger = blocks.Take(6 * MiB, true);
    blocks.GiveBack(larger, 6 * MiB);
    void* small = blocks.Take(2 * MiB, true);
    QVERIFY(small);
    QVERIFY(small != larger);
    std::memset(small, 1, 2 * MiB);
    QCOMPARE(blocks.KeptBytes(), 6 * MiB);
    blocks.GiveBack(small, 2 * MiB);
    QCOMPARE(blocks.KeptBytes(), 8 * MiB);
    void* longest = blocks.Take(8 * MiB, true);
    QVERIFY(longest != small && longest != larger);
    std::memset(longest, 1, 8 * MiB);
    QCOMPARE(blocks.KeptBytes(), 8 * MiB);
    blocks.GiveBack(longest, 8 * MiB);
    QCOMPARE(blocks.Take(2 * MiB, true), small);
    QCOMPARE(blocks.Take(6 * MiB, true), larger);
    blocks.GiveBack(small, 2 * MiB);
    blocks.GiveBack(larger, 6 * MiB);
}

void MemoryPagesTest::keptBlocksStayWithinTheLimit()
{
    CKeptBlocks blocks(std::chrono::minutes(1), 6 * MiB);
    void* one = blocks.Take(4 * MiB, true);
    void* two = blocks.Take(4 * MiB, true);
    blocks.GiveBack(one, 4 * MiB);
    blocks.GiveBack(two, 4 * MiB);
    QCOMPARE(blocks.KeptBytes(), 4 * MiB);
    blocks.Release();
    QCOMPARE(blocks.KeptBytes(), size_t(0));
}

void MemoryPagesTest::keptBlocksGoBackOnceIdle_data()
{
    QTest::addColumn<bool>("otherThread");
    QTest::newRow("used on the application's thread") << false;
    QTest::newRow("used on another thread") << true;
}

void MemoryPagesTest::keptBlocksGoBackOnceIdle()
{
    QFETCH(bool, otherThread);
    CKeptBlocks blocks(std::chrono::milliseconds(50), 64 * MiB);
    auto use = [&blocks] {
        void* block = blocks.Take(2 * MiB, true);
        std::memset(block, 1, 2 * MiB);
        blocks.GiveBack(block, 2 * MiB);
    };
    if (otherThread) {
        std::thread worker(use);
        worker.join();
    } else {
        use();
    }
    QCOMPARE(blocks.KeptBytes(), 2 * MiB);
    QTRY_COMPARE(blocks.KeptBytes(), size_t(0));
    // Taken and kept again after that.
    use();
    QCOMPARE(blocks.KeptBytes(), 2 * MiB);
    QTRY_COMPARE(blocks.KeptBytes(), size_t(0));
}

void MemoryPagesTest::aSeriesGivesItsFullChunksToTheNextOne()
{
    CKeptBlocks& kept = CKeptBlocks::Shared();
    kept.Release();
    // A million values: the growing chunks up to 1 MiB, then three full ones.
    const std::vector<double> y(1000000, 1.5);
    auto series = std::make_unique<CSeriesSamples>();
    QVERIFY(series->Append(0.0, 1.0, y.data(), int(y.size())));
    QCOMPARE(kept.KeptBytes(), size_t(0));
    series.reset();
    QCOMPARE(kept.KeptBytes(), 3 * MemoryPages::HugePageBytes);
    series = std::make_unique<CSeriesSamples>();
    QVERIFY(series->Append(0.0, 1.0, y.data(), int(y.size())));
    QCOMPARE(kept.KeptBytes(), size_t(0));
    QCOMPARE(series->Y(999999), 1.5);
}

QTEST_GUILESS_MAIN(MemoryPagesTest)
#include "tst_memory_pages.moc"
