// The working memory kept between calls: a block given back is handed out
// again for a request it holds, the kept blocks stay within their limit, a
// longer request lets the shorter kept blocks go, and all of them go back to
// the system once nothing has used any for the idle time, also when they were
// used on another thread.
#include "core/MemoryPages.h"

#include <QTest>
#include <cstring>
#include <thread>

namespace {

constexpr size_t MiB = size_t(1) << 20;

} // namespace

class KeptMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void aBlockGivenBackIsTakenAgain();
    void theSmallestBlockThatHoldsARequestIsTaken();
    void aLongerRequestLetsTheShorterBlocksGo();
    void keptBlocksStayWithinTheLimit();
    void keptBlocksGoBackOnceIdle();
    void blocksUsedOnAnotherThreadGoBackOnceIdle();
};

void KeptMemoryTest::aBlockGivenBackIsTakenAgain()
{
    CKeptMemory memory(std::chrono::minutes(1), 64 * MiB);
    void* first = nullptr;
    {
        const CKeptBlock block = memory.Take(3 * MiB);
        QVERIFY(block);
        // Rounded to whole huge pages, and writable to its end.
        QCOMPARE(block.Bytes(), 4 * MiB);
        std::memset(block.As<char>(), 1, block.Bytes());
        first = block.As<void>();
        QCOMPARE(memory.KeptBytes(), size_t(0));
    }
    QCOMPARE(memory.KeptBytes(), 4 * MiB);
    const CKeptBlock again = memory.Take(4 * MiB);
    QCOMPARE(again.As<void>(), first);
    QCOMPARE(memory.KeptBytes(), size_t(0));
}

void KeptMemoryTest::theSmallestBlockThatHoldsARequestIsTaken()
{
    CKeptMemory memory(std::chrono::minutes(1), 64 * MiB);
    void* small = nullptr;
    {
        CKeptBlock large = memory.Take(8 * MiB);
        CKeptBlock smaller = memory.Take(2 * MiB);
        small = smaller.As<void>();
    }
    QCOMPARE(memory.KeptBytes(), 10 * MiB);
    const CKeptBlock taken = memory.Take(MiB);
    QCOMPARE(taken.As<void>(), small);
    QCOMPARE(memory.KeptBytes(), 8 * MiB);
}

void KeptMemoryTest::aLongerRequestLetsTheShorterBlocksGo()
{
    CKeptMemory memory(std::chrono::minutes(1), 64 * MiB);
    {
        CKeptBlock one = memory.Take(2 * MiB);
        CKeptBlock two = memory.Take(4 * MiB);
    }
    QCOMPARE(memory.KeptBytes(), 6 * MiB);
    {
        const CKeptBlock longer = memory.Take(6 * MiB);
        QVERIFY(longer);
        QCOMPARE(memory.KeptBytes(), size_t(0));
    }
    QCOMPARE(memory.KeptBytes(), 6 * MiB);
}

void KeptMemoryTest::keptBlocksStayWithinTheLimit()
{
    CKeptMemory memory(std::chrono::minutes(1), 6 * MiB);
    {
        CKeptBlock one = memory.Take(4 * MiB);
        CKeptBlock two = memory.Take(4 * MiB);
        CKeptBlock beyond = memory.Take(8 * MiB);
    }
    QCOMPARE(memory.KeptBytes(), 4 * MiB);
    memory.Release();
    QCOMPARE(memory.KeptBytes(), size_t(0));
}

void KeptMemoryTest::keptBlocksGoBackOnceIdle()
{
    CKeptMemory memory(std::chrono::milliseconds(50), 64 * MiB);
    {
        const CKeptBlock block = memory.Take(MiB);
        QVERIFY(block);
    }
    QCOMPARE(memory.KeptBytes(), 2 * MiB);
    QTRY_COMPARE(memory.KeptBytes(), size_t(0));
    // Taken and kept again after that.
    {
        const CKeptBlock block = memory.Take(MiB);
    }
    QCOMPARE(memory.KeptBytes(), 2 * MiB);
    QTRY_COMPARE(memory.KeptBytes(), size_t(0));
}

void KeptMemoryTest::blocksUsedOnAnotherThreadGoBackOnceIdle()
{
    CKeptMemory memory(std::chrono::milliseconds(50), 64 * MiB);
    std::thread worker([&memory] {
        const CKeptBlock block = memory.Take(MiB);
        std::memset(block.As<char>(), 1, block.Bytes());
    });
    worker.join();
    QCOMPARE(memory.KeptBytes(), 2 * MiB);
    QTRY_COMPARE(memory.KeptBytes(), size_t(0));
}

QTEST_GUILESS_MAIN(KeptMemoryTest)
#include "tst_kept_memory.moc"
