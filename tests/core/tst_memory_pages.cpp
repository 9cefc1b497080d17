// The blocks of memory kept for the next computation: a block given back is
// taken again for a block of its size and no other, the kept blocks stay
// within their limit, and all of them go back to the system once nothing has
// taken or given back one for the idle time, also when another thread did;
// the program's own keeper does so within its idle time.
// A series' full chunks are such blocks: they are kept when it goes, and the
// next series takes them again.
#include "core/MemoryPages.h"
#include "core/ReleaseWhenIdle.h"
#include "core/SeriesSamples.h"
#include "core/MappedMemory.h"

#include <QTest>
#include <QtGlobal>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr size_t MiB = size_t(1) << 20;

using MemoryPages::CBlock;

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
    void theProgramsKeeperGivesBackOnceIdle();
};

void MemoryPagesTest::aBlockGivenBackIsTakenAgainForItsSize()
{
    CKeptBlocks blocks(std::chrono::minutes(1), 64 * MiB);
    CBlock first(3 * MiB, blocks);
    void* at = first.As<void>();
    QVERIFY(at);
    // On a huge page's boundary, and writable to the end of its size.
    QCOMPARE(quintptr(at) % MemoryPages::HugePageBytes, quintptr(0));
    std::memset(at, 1, 3 * MiB);
    QCOMPARE(blocks.KeptBytes(), size_t(0));
    first = CBlock();
    // Kept as the whole huge pages it was mapped as.
    QCOMPARE(blocks.KeptBytes(), 4 * MiB);
    // A size that takes as many huge pages takes it again.
    CBlock again(4 * MiB, blocks);
    QCOMPARE(again.As<void>(), at);
    QCOMPARE(blocks.KeptBytes(), size_t(0));
    std::memset(again.As<void>(), 2, 4 * MiB);
    // A block moved on is given back once, by its last owner.
    CBlock moved(std::move(again));
    QVERIFY(!again);
    QCOMPARE(moved.As<void>(), at);
    QCOMPARE(blocks.KeptBytes(), size_t(0));
    moved = CBlock();
    QCOMPARE(blocks.KeptBytes(), 4 * MiB);
}

void MemoryPagesTest::aBlockOfAnotherSizeIsTakenAfresh()
{
    // Neither a longer block for a shorter one (given back, it would be
    // taken for the shorter size) nor a shorter one for a longer.
    CKeptBlocks blocks(std::chrono::minutes(1), 64 * MiB);
    void* larger = CBlock(6 * MiB, blocks).As<void>();
    CBlock small(2 * MiB, blocks);
    QVERIFY(small);
    QVERIFY(small.As<void>() != larger);
    std::memset(small.As<void>(), 1, 2 * MiB);
    QCOMPARE(blocks.KeptBytes(), 6 * MiB);
    void* smallAt = small.As<void>();
    small = CBlock();
    QCOMPARE(blocks.KeptBytes(), 8 * MiB);
    {
        CBlock longest(8 * MiB, blocks);
        QVERIFY(longest.As<void>() != smallAt && longest.As<void>() != larger);
        std::memset(longest.As<void>(), 1, 8 * MiB);
        QCOMPARE(blocks.KeptBytes(), 8 * MiB);
    }
    CBlock smallAgain(2 * MiB, blocks);
    CBlock largerAgain(6 * MiB, blocks);
    QCOMPARE(smallAgain.As<void>(), smallAt);
    QCOMPARE(largerAgain.As<void>(), larger);
}

void MemoryPagesTest::keptBlocksStayWithinTheLimit()
{
    CKeptBlocks blocks(std::chrono::minutes(1), 6 * MiB);
    {
        CBlock one(4 * MiB, blocks);
        CBlock two(4 * MiB, blocks);
    }
    QCOMPARE(blocks.KeptBytes(), 4 * MiB);
    blocks.Release();
    QCOMPARE(blocks.KeptBytes(), size_t(0));
    // A block under a huge page comes from the allocator, kept by no one.
    {
        CBlock small(MemoryPages::HugePageBytes - 1, blocks);
        QVERIFY(small);
        QCOMPARE(quintptr(small.As<void>()) % 64, quintptr(0));
    }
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
        CBlock block(2 * MiB, blocks);
        std::memset(block.As<void>(), 1, 2 * MiB);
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

void MemoryPagesTest::theProgramsKeeperGivesBackOnceIdle()
{
    // The keeper every block of the program goes to, with the idle time it
    // is made with: waited out, as nothing shorter can be handed to it.
    CKeptBlocks& kept = CKeptBlocks::Shared();
    kept.Release();
    void* at = nullptr;
    {
        CBlock block(4 * MiB);
        at = block.As<void>();
        QVERIFY(at);
        std::memset(at, 1, 4 * MiB);
    }
    QCOMPARE(kept.KeptBytes(), 4 * MiB);
    QVERIFY(MappedMemory::Mapped(at, 4 * MiB));
    // Half the idle time more for the timers of a loaded machine.
    const auto within = std::chrono::duration_cast<std::chrono::milliseconds>(KeptForNextCall * 3 / 2);
    QTRY_VERIFY_WITH_TIMEOUT(kept.KeptBytes() == 0, int(within.count()));
    // Given back to the system, not only forgotten.
    QVERIFY(!MappedMemory::Mapped(at, 4 * MiB));
}

QTEST_GUILESS_MAIN(MemoryPagesTest)
#include "tst_memory_pages.moc"
