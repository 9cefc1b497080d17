// The function library's working arrays are kept for the next function, and
// go once no function has used them for the idle time, never while one
// holds them.
#include "analysis/WorkingBuffers.h"
#include "core/ReleaseWhenIdle.h"

#include <QTest>

#include <chrono>

class WorkingBuffersTest : public QObject
{
    Q_OBJECT

private slots:
    void keptForTheNextFunctionThenGoOnceIdle();
};

void WorkingBuffersTest::keptForTheNextFunctionThenGoOnceIdle()
{
    CWorkingBuffers buffers(std::chrono::milliseconds(50));
    {
        CWorkingBuffers::TrimOnReturn held(buffers);
        buffers.x.resize(1000);
        buffers.outY.resize(1000);
        // Above the largest kept: let go when the function returns.
        buffers.y.resize(CWorkingBuffers::KeptValues + 1);
    }
    QVERIFY(buffers.x.capacity() >= 1000);
    QVERIFY(buffers.outY.capacity() >= 1000);
    QCOMPARE(buffers.y.capacity(), 0);
    QTRY_COMPARE(buffers.x.capacity(), 0);
    QCOMPARE(buffers.outY.capacity(), 0);

    // A function that holds them past the idle time (its message waiting
    // for the user, the event loop running) keeps them until it returns.
    {
        CWorkingBuffers::TrimOnReturn first(buffers);
        buffers.x.resize(1000);
    }
    {
        CWorkingBuffers::TrimOnReturn second(buffers);
        // Twice the idle time: the buffers' timer, started before, runs out.
        bool passed = false;
        CReleaseWhenIdle witness(std::chrono::milliseconds(100), [&] { return passed = true; });
        witness.Used();
        QTRY_VERIFY(passed);
        QVERIFY(buffers.x.capacity() >= 1000);
    }
    QTRY_COMPARE(buffers.x.capacity(), 0);
}

QTEST_GUILESS_MAIN(WorkingBuffersTest)
#include "tst_working_buffers.moc"
