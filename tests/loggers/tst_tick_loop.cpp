// The tick thread of both logger families' detection polls and the sensor-link status ticks:
// it ticks only while started, a running start keeps its period, a stop from
// within a tick holds, and the thread ends at exit even while it ticks.

#include "loggers/TickLoop.h"

#include <QTest>

#include <atomic>

class TestTickLoop : public QObject
{
    Q_OBJECT

private slots:
    void ticksOnlyWhileStarted()
    {
        std::atomic<int> ticks {0};
        CTickLoop loop([&] { ++ticks; });
        QTest::qWait(30);
        QCOMPARE(ticks.load(), 0);
        loop.Start(1);
        QTRY_VERIFY(ticks.load() >= 3);
        loop.Stop();
        QVERIFY(!loop.IsActive());
        // A tick under way when the stop came may still end; none starts after.
        QTest::qWait(20);
        const int stopped = ticks.load();
        QTest::qWait(30);
        QCOMPARE(ticks.load(), stopped);
    }

    void aRunningStartKeepsItsPeriod()
    {
        std::atomic<int> ticks {0};
        CTickLoop loop([&] { ++ticks; });
        // A period far longer than the test: only the first tick comes.
        QVERIFY(loop.StartIfStopped(60000));
        QTRY_COMPARE(ticks.load(), 1);
        QVERIFY(!loop.StartIfStopped(1));
        QTest::qWait(30);
        QCOMPARE(ticks.load(), 1);
        // A stop ends the long period, and the next start ticks at once.
        loop.Stop();
        QVERIFY(loop.StartIfStopped(60000));
        QTRY_COMPARE(ticks.load(), 2);
    }

    void aTickMayStopItsOwnLoop()
    {
        std::atomic<int> ticks {0};
        CTickLoop* self = nullptr;
        CTickLoop loop([&] {
            if (++ticks == 2)
                self->Stop();
        });
        self = &loop;
        loop.Start(1);
        QTRY_VERIFY(!loop.IsActive());
        QTest::qWait(30);
        QCOMPARE(ticks.load(), 2);
    }

    void exitEndsTheThreadWhileItTicks()
    {
        std::atomic<int> ticks {0};
        CTickLoop loop([&] { ++ticks; });
        loop.Start(60000);
        QTRY_COMPARE(ticks.load(), 1);
        QElapsedTimer took;
        took.start();
        loop.Exit();
        loop.Wait();
        QVERIFY(took.elapsed() < 10000);
        QVERIFY(!loop.IsActive());
    }
};

QTEST_GUILESS_MAIN(TestTickLoop)
#include "tst_tick_loop.moc"
