// The receive ring: whole reads or none, looks ahead that consume nothing, the
// wrap point, the threshold test, and a full ring that makes its writer wait
// instead of dropping or overwriting bytes.

#include "loggers/CyclicBuffer.h"
#include "loggers/cordax/CordaxManager.h"
#include "loggers/sondrel/SondrelManager.h"

#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {
// Reaches the indices and the threshold like the receive state machine does.
class Ring : public CCyclicBuffer
{
public:
    // Equal indices mean an empty ring, so this moves the starting point of an empty ring without
    // writing megabytes first. Calling it with unread bytes in the ring would drop them.
    void placeIndices(int index)
    {
        m_readIndex = index;
        m_writeIndex = index;
    }
    int readIndex() const { return m_readIndex; }
    int writeIndex() const { return m_writeIndex; }
    const uchar* storage() const { return m_ring.get(); }
    void setThreshold(int n) { m_threshold = n; }
    int threshold() const { return m_threshold; }
};

// Neighbouring bytes differ by 7 and a value comes back only after 256 bytes, so a lost, doubled
// or swapped byte shows in a comparison. The seed shifts the whole sequence, which tells the
// blocks of one test apart.
QByteArray pattern(int n, int seed = 0)
{
    QByteArray bytes(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

int write(Ring& ring, const QByteArray& bytes)
{
    return ring.WriteCycliceBuffer(bytes.size(), reinterpret_cast<const uchar*>(bytes.constData()));
}

// Copies the bytes out at once, so the result no longer depends on the ring's memory. A refused
// read comes back as an empty array, which fails any comparison with expected bytes; for n = 0 the
// two cases look the same.
QByteArray read(Ring& ring, int n)
{
    long sum = 0;
    const uchar* p = ring.ReadCycliceBuffer(n, sum);
    return p ? QByteArray(reinterpret_cast<const char*>(p), n) : QByteArray();
}

long byteSum(const QByteArray& bytes)
{
    long sum = 0;
    // The cast keeps bytes above 127 positive: where char is signed, 200 would otherwise add -56.
    for (char c : bytes)
        sum += uchar(c);
    return sum;
}
} // namespace

class TestCyclicBuffer : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init() before each test function and each data row, so no test sees indices,
    // bytes or a threshold left by another.
    void init() { m_ring = std::make_unique<Ring>(); }
    void readLongerThanWhatIsUnreadReturnsNothingAndConsumesNothing();
    void bytesAcrossTheWrapPointComeBackInOrderInOneBlock();
    void readsOfTheReadOutSizeOrMoreAreRefused();
    void skippingNeedsThatManyUnreadBytes();
    void dataIsReportedOnlyFromTheThreshold_data();
    void dataIsReportedOnlyFromTheThreshold();
    void aLookAheadAcrossTheWrapPointConsumesNothing();
    void aWriteThatDoesNotFitWaitsForTheReaderAndLosesNothing();
    void emptyingTheRingReleasesAWaitingWriter();
    void clearingEmptiesTheRingAndResetsTheThreshold();
    void theManagersHoldTheirRingsOffTheObject();

private:
    std::unique_ptr<Ring> m_ring;
};

void TestCyclicBuffer::readLongerThanWhatIsUnreadReturnsNothingAndConsumesNothing()
{
    Ring& ring = *m_ring;
    // With seed 200 the bytes run 200, 207 up to 249, then 0 and 7. Most are above 127, so the sum
    // of 1803 checked below also shows that the ring adds them as unsigned values.
    const QByteArray ten = pattern(10, 200);
    QCOMPARE(write(ring, ten), 10);

    // A start value other than 0 shows that the refused read itself sets the sum to 0.
    long sum = 123;
    QVERIFY(!ring.ReadCycliceBuffer(11, sum));
    QCOMPARE(sum, 0L);
    QCOMPARE(ring.numAvailableBytes(), 10);

    QVERIFY(ring.ReadCycliceBuffer(0, sum)); // a read of nothing consumes nothing
    QCOMPARE(ring.numAvailableBytes(), 10);

    const uchar* p = ring.ReadCycliceBuffer(10, sum);
    QVERIFY(p);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(p), 10), ten);
    QCOMPARE(sum, byteSum(ten));
    QCOMPARE(ring.numAvailableBytes(), 0);
    QVERIFY(!ring.ReadCycliceBuffer(1, sum));
}

void TestCyclicBuffer::bytesAcrossTheWrapPointComeBackInOrderInOneBlock()
{
    Ring& ring = *m_ring;
    // Three places before the end: bytes 1 to 3 fill 2097149 to 2097151, bytes 4 and 5 go to 0 and
    // 1, and the write index stops at 2. The literal number pins the ring size, so a change of
    // RingSize fails here.
    ring.placeIndices(2097149);
    const QByteArray five = QByteArray::fromHex("0102030405");
    QCOMPARE(write(ring, five), 5);
    QCOMPARE(ring.storage()[2097149], uchar(1));
    QCOMPARE(ring.storage()[2097151], uchar(3));
    QCOMPARE(ring.storage()[0], uchar(4));
    QCOMPARE(ring.storage()[1], uchar(5));
    QCOMPARE(ring.writeIndex(), 2);
    QCOMPARE(ring.numAvailableBytes(), 5);

    // The five bytes lie in two separate pieces of storage, yet the read has to hand out one
    // pointer to all of them in sequence.
    QCOMPARE(read(ring, 5), five);
    QCOMPARE(ring.readIndex(), 2);
}

void TestCyclicBuffer::readsOfTheReadOutSizeOrMoreAreRefused()
{
    Ring& ring = *m_ring;
    // The unread count has to be at least ReadOutSize, or the read below would be refused for lack
    // of bytes instead of for its size. Raising that constant above 300000 calls for a longer
    // pattern here.
    QCOMPARE(write(ring, pattern(300000)), 300000);
    long sum = 0;
    QVERIFY(!ring.ReadCycliceBuffer(CCyclicBuffer::ReadOutSize, sum));
    QCOMPARE(ring.numAvailableBytes(), 300000);
    QCOMPARE(read(ring, CCyclicBuffer::ReadOutSize - 1), pattern(300000).left(CCyclicBuffer::ReadOutSize - 1));
}

void TestCyclicBuffer::skippingNeedsThatManyUnreadBytes()
{
    Ring& ring = *m_ring;
    // Ten bytes go before the wrap point and thirty after it. Skipping 29 therefore crosses it:
    // the read index lands on 19, the write index stands at 30, and 11 bytes are left.
    ring.placeIndices(CCyclicBuffer::RingSize - 10);
    const QByteArray bytes = pattern(40);
    write(ring, bytes);
    // One more than is unread. A skip is whole or not at all, so the count stays at 40, and a
    // negative count must not move the index back either.
    ring.MoveSerialBufferIndex(41);
    QCOMPARE(ring.numAvailableBytes(), 40);
    ring.MoveSerialBufferIndex(-1);
    QCOMPARE(ring.numAvailableBytes(), 40);
    ring.MoveSerialBufferIndex(29);
    QCOMPARE(ring.numAvailableBytes(), 11);
    QCOMPARE(read(ring, 11), bytes.mid(29));
}

void TestCyclicBuffer::dataIsReportedOnlyFromTheThreshold_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("unread");
    QTest::addColumn<bool>("something");
    QTest::addColumn<bool>("somethingTeskAir");
    QTest::newRow("threshold 1, empty") << 1 << 0 << false << false;
    QTest::newRow("threshold 1, one byte") << 1 << 1 << true << true;
    QTest::newRow("threshold 6, five bytes") << 6 << 5 << false << false;
    QTest::newRow("threshold 6, six bytes") << 6 << 6 << true << true;
    // The one row where the two queries differ: with a threshold of 0 an empty ring counts as data
    // for the TeskAir query but not for the other.
    QTest::newRow("threshold 0, empty") << 0 << 0 << false << true;
}

void TestCyclicBuffer::dataIsReportedOnlyFromTheThreshold()
{
    QFETCH(int, threshold);
    QFETCH(int, unread);
    QFETCH(bool, something);
    QFETCH(bool, somethingTeskAir);
    Ring& ring = *m_ring;
    write(ring, pattern(unread));
    ring.setThreshold(threshold);
    QCOMPARE(ring.SomethingInCycliceBufferFunction(), something);
    QCOMPARE(ring.SomethingInCycliceBufferFunctionTeskAir(), somethingTeskAir);
}

void TestCyclicBuffer::aLookAheadAcrossTheWrapPointConsumesNothing()
{
    Ring& ring = *m_ring;
    // Three bytes lie before the wrap point and five after it. Looking at four bytes from offset 2
    // takes 03 from the last place and 04, 05, 06 from the start of the storage.
    ring.placeIndices(CCyclicBuffer::RingSize - 3);
    const QByteArray bytes = QByteArray::fromHex("0102030405060708");
    write(ring, bytes);
    uchar out[4] = {};
    QVERIFY(ring.PeekCycliceBuffer(2, 4, out));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), 4), bytes.mid(2, 4));
    // Offset plus length may reach the unread count but not pass it: 8 + 0 fits the eight bytes, 6
    // + 3 = 9 does not.
    QVERIFY(ring.PeekCycliceBuffer(8, 0, out));
    QVERIFY(!ring.PeekCycliceBuffer(6, 3, out)); // one byte past what is unread
    QCOMPARE(ring.numAvailableBytes(), 8);
    QCOMPARE(read(ring, 8), bytes);
}

void TestCyclicBuffer::aWriteThatDoesNotFitWaitsForTheReaderAndLosesNothing()
{
    Ring& ring = *m_ring;
    ring.placeIndices(1000); // so the full ring also spans the wrap point
    // One place always stays free, because a completely filled ring would have equal indices and
    // look empty.
    const int capacity = CCyclicBuffer::RingSize - 1;
    const QByteArray first = pattern(capacity - 100, 1);
    QCOMPARE(write(ring, first), first.size());
    QCOMPARE(ring.FreeBytes(), 100);

    // 250 bytes where 100 fit: the writer stores what fits and waits.
    const QByteArray second = pattern(250, 2);
    // A finished write returns its byte count, so -1 means that the writer is still inside the
    // call.
    std::atomic<int> written {-1};
    std::thread writer([&] { written = write(ring, second); });
    // Polls until the writer has stored its first 100 bytes; the other 150 are then still waiting.
    QTRY_COMPARE(ring.FreeBytes(), 0);
    QCOMPARE(written.load(), -1);

    // The reader catches up: the rest goes in, and every byte comes out in order.
    QByteArray all = read(ring, 1000);
    // Reading 1000 bytes made more room than the missing 150 need, so the writer can finish. The
    // join comes before the checks because the thread uses this function's locals and the result
    // is final only after it.
    writer.join();
    QCOMPARE(written.load(), second.size());
    while (ring.numAvailableBytes() > 0) {
        // A read of ReadOutSize or more is refused and consumes nothing, so a larger request would
        // keep this loop from ending.
        const int n = qMin(ring.numAvailableBytes(), CCyclicBuffer::ReadOutSize - 1);
        all += read(ring, n);
    }
    QCOMPARE(all.size(), first.size() + second.size());
    QVERIFY(all.left(first.size()) == first);
    QCOMPARE(all.mid(first.size()), second);
}

void TestCyclicBuffer::emptyingTheRingReleasesAWaitingWriter()
{
    // A close empties the ring: a writer waiting for room goes on into it.
    Ring& ring = *m_ring;
    // Leaves room for exactly five bytes, so the write of ten below stops halfway.
    write(ring, pattern(CCyclicBuffer::RingSize - 1 - 5));
    const QByteArray bytes = pattern(10, 3);
    std::atomic<bool> done {false};
    std::thread writer([&] {
        write(ring, bytes);
        done = true;
    });
    QTRY_COMPARE(ring.FreeBytes(), 0); // five stored, five waiting
    QVERIFY(!done);
    ring.ClearCyclicCBuffer();
    writer.join();
    QCOMPARE(ring.numAvailableBytes(), 5);
    // The clear also discarded the first five bytes of this write, which were already stored. Only
    // the half that was still waiting enters the emptied ring.
    QCOMPARE(read(ring, 5), bytes.mid(5));
}

void TestCyclicBuffer::clearingEmptiesTheRingAndResetsTheThreshold()
{
    Ring& ring = *m_ring;
    write(ring, pattern(64));
    // Any value but 1 would do; it makes the reset to 1 visible.
    ring.setThreshold(6);
    ring.ClearCyclicCBuffer();
    QCOMPARE(ring.numAvailableBytes(), 0);
    QCOMPARE(ring.threshold(), 1);
    QVERIFY(!ring.SomethingInCycliceBufferFunction());
    // Equal indices would already mean empty; zero shows that both went back to the start after 64
    // bytes had moved the write index.
    QCOMPARE(ring.readIndex(), 0);
    QCOMPARE(ring.writeIndex(), 0);
}

void TestCyclicBuffer::theManagersHoldTheirRingsOffTheObject()
{
    // Each logger family's manager is a ring; 2.25 MB inside it would land
    // wherever the manager is made (a stack, a member) instead of on the heap.
    QVERIFY(sizeof(CCyclicBuffer) < 1024);
    // sizeof counts the object without the heap memory it points to, so a read-out block held
    // directly inside a manager would fail this.
    QVERIFY(sizeof(CSondrelManager) < size_t(CCyclicBuffer::ReadOutSize));
    QVERIFY(sizeof(CCordaxManager) < size_t(CCyclicBuffer::ReadOutSize));
    // Two rings never share storage.
    Ring other;
    // Both rings are alive here, so equal addresses could only mean shared storage.
    QVERIFY(other.storage() != m_ring->storage());
}

// The tests need no window system, only an application object. The moc include below is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCyclicBuffer)
#include "tst_cyclic_buffer.moc"
