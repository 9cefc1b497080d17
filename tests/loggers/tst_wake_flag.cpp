// The process-data thread's wake-up: a wake given before the wait is kept for
// it, each wake is taken by one wait, and the exit ends a wait with no wake.

#include "loggers/WakeFlag.h"

#include <QTest>

#include <atomic>
#include <thread>

class TestWakeFlag : public QObject
{
    Q_OBJECT

private slots:
    void aWakeGivenWhileBusyIsKeptForTheNextWait()
    {
        std::atomic<bool> exit {false};
        CWakeFlag wake(exit);
        wake.Wake();
        wake.Wake();
        // Two wakes while busy are one pass over what arrived.
        QVERIFY(wake.Wait());
        std::atomic<bool> returned {false};
        std::thread worker([&] {
            wake.Wait();
            returned = true;
        });
        QTest::qWait(30);
        QVERIFY(!returned.load());
        wake.Wake();
        QTRY_VERIFY(returned.load());
        worker.join();
    }

    void theExitEndsAWaitWithNoWake()
    {
        std::atomic<bool> exit {false};
        CWakeFlag wake(exit);
        std::atomic<int> result {-1};
        std::thread worker([&] { result = wake.Wait() ? 1 : 0; });
        exit = true;
        wake.WakeForExit();
        QTRY_COMPARE(result.load(), 0);
        worker.join();
        // After the exit no wait sleeps.
        QVERIFY(!wake.Wait());
    }
};

QTEST_GUILESS_MAIN(TestWakeFlag)
#include "tst_wake_flag.moc"
