// A deleted run's samples leave the process: the full chunks of its series
// are kept a while for the next series, then the program's keeper gives
// them back to the system, and the resident memory falls by as much.
#include "core/DataBranch.h"
#include "core/DataFolder.h"
#include "core/MappedMemory.h"
#include "core/MemoryPages.h"
#include "core/ReleaseWhenIdle.h"
#include "core/TestStore.h"

#include <QTest>
#include <QVector>

#include <chrono>
#include <vector>

class DeletedRunMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void aDeletedRunsChunksLeaveTheProcess();
};

void DeletedRunMemoryTest::aDeletedRunsChunksLeaveTheProcess()
{
    TestStore s;
    CKeptBlocks& kept = CKeptBlocks::Shared();
    kept.Release();
    CDataFolder* run = s.store.CreateDataFolder();
    const int key = s.store.CreateDataBranch(SpecialSensorFunction, 0.001, -1, 0, run->Key());
    run->AddBranchKey(key);
    CDataBranch* series = s.store.GetDataBranch(key);
    QVERIFY(series);
    // Four million samples, as a run stores them: packets of a thousand.
    constexpr int Samples = 4000000;
    constexpr int Packet = 1000;
    std::vector<double> y(Packet);
    for (int first = 0; first < Samples; first += Packet) {
        for (int j = 0; j < Packet; ++j)
            y[size_t(j)] = 0.25 * (first + j);
        QCOMPARE(series->AppendSamples(first, 1.0, y.data(), Packet), Packet);
    }

    // Where the full chunks lie (a huge page each), written whole.
    struct Chunk {
        const double* start;
        int length;
    };
    QVector<Chunk> chunks;
    series->Reader().VisitY(0, Samples, [&](const double* values, int length, int) {
        if (size_t(length) * sizeof(double) == MemoryPages::HugePageBytes)
            chunks.append(Chunk {values, length});
    });
    QVERIFY(chunks.size() >= 10);
    const qint64 chunkBytes = qint64(chunks.size()) * qint64(MemoryPages::HugePageBytes);
    const qint64 before = MappedMemory::ResidentBytes();
    QVERIFY(before > chunkBytes);

    s.store.DeleteDataFolder(run->Key());
    QVERIFY(!s.store.GetDataBranch(key));
    // Kept for the next series at first.
    QVERIFY(qint64(kept.KeptBytes()) >= chunkBytes);
    for (const Chunk& chunk : qAsConst(chunks))
        QVERIFY(MappedMemory::Mapped(chunk.start, size_t(chunk.length) * sizeof(double)));

    // Then given back within the program's idle time (and half as much more
    // for the timers of a loaded machine): no page of them stays mapped.
    const auto within = std::chrono::duration_cast<std::chrono::milliseconds>(KeptForNextCall * 3 / 2);
    auto anyMapped = [&] {
        for (const Chunk& chunk : qAsConst(chunks))
            if (MappedMemory::Mapped(chunk.start, size_t(chunk.length) * sizeof(double)))
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!anyMapped(), int(within.count()));
    QCOMPARE(kept.KeptBytes(), size_t(0));
    // And the resident memory fell by the chunks' size. A quarter is left
    // to what else the process may hold meanwhile (under the address
    // sanitizer, the shadow of the chunks' addresses).
    const qint64 after = MappedMemory::ResidentBytes();
    QVERIFY2(before - after >= chunkBytes * 3 / 4,
        qPrintable(QStringLiteral("resident %1 MB before the deletion, %2 MB after; the chunks held %3 MB")
                .arg(before >> 20)
                .arg(after >> 20)
                .arg(chunkBytes >> 20)));
}

QTEST_GUILESS_MAIN(DeletedRunMemoryTest)
#include "tst_deleted_run_memory.moc"
