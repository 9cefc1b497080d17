// A worker runs its callback on its own thread, once per request or repeatedly
// until stopped, and never loses a request made right after construction.
#include "core/ThreadWorker.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <atomic>

namespace {

struct Counter {
    std::atomic<int> calls {0};
    std::atomic<Qt::HANDLE> thread {nullptr};
    std::atomic<int> sleepMs {0};
    // While set, a call does not end: "while a call runs" holds however late
    // the test's thread gets to its next step.
    std::atomic<bool> hold {false};
    static void tick(void* p)
    {
        auto* c = static_cast<Counter*>(p);
        c->thread = QThread::currentThreadId();
        ++c->calls;
        if (c->sleepMs > 0)
            QThread::msleep(c->sleepMs);
        while (c->hold)
            QThread::msleep(1);
    }
};

// Waits for the worker's thread without the event loop, which it does not use,
// and without the 50 ms steps of QTRY_*: the race below is run many times.
bool CallsReach(const Counter& c, int calls, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (c.calls.load() < calls) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(100);
    }
    return true;
}

bool WaitFor(const std::atomic<bool>& flag, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!flag.load()) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(100);
    }
    return true;
}

void shutDown(CThreadWorker& w)
{
    w.Exit();
    QVERIFY(w.wait(5000));
}

} // namespace

class ThreadWorkerTest : public QObject
{
    Q_OBJECT

private slots:
    void startRightAfterConstructionIsNotLost()
    {
        // Repeated many times: the request races the new thread's set-up.
        for (int i = 0; i < 50; ++i) {
            Counter c;
            CThreadWorker w;
            w.SetSingleCall(true);
            w.InitProc(&Counter::tick, &c);
            w.StartWork(0);
            QVERIFY(CallsReach(c, 1, 2000));
            QCOMPARE(c.calls.load(), 1);
            shutDown(w);
        }
    }

    void callbackRunsOnTheWorkerThread()
    {
        Counter c;
        CThreadWorker w;
        w.SetSingleCall(true);
        w.InitProc(&Counter::tick, &c);
        w.StartWork(0);
        QTRY_COMPARE(c.calls.load(), 1);
        QVERIFY(c.thread.load() != QThread::currentThreadId());
        shutDown(w);
    }

    void repeatModeRepeatsUntilStopped()
    {
        Counter c;
        CThreadWorker w;
        w.InitProc(&Counter::tick, &c);
        w.StartWork(10);
        QTRY_VERIFY(c.calls.load() >= 5);
        QVERIFY(w.IsWorking());
        w.StopWork();
        // IsWorking stays true until the current call and its sleep are over.
        QTRY_VERIFY(!w.IsWorking());
        const int after = c.calls.load();
        QTest::qWait(60);
        QCOMPARE(c.calls.load(), after);
        shutDown(w);
    }

    void secondStartWhileRepeatingIsIgnored()
    {
        Counter c;
        CThreadWorker w;
        w.InitProc(&Counter::tick, &c);
        QElapsedTimer since;
        since.start();
        w.StartWork(100);
        w.StartWork(1); // would flood the counter if it took effect
        QTest::qWait(160);
        // One call at 0 and one every 100 ms after, for as long as the wait
        // really lasted (a loaded machine stretches it); a 1 ms repetition
        // would have made a hundred or more.
        const int calls = c.calls.load();
        const qint64 most = since.elapsed() / 100 + 2;
        QVERIFY2(calls <= most, qPrintable(QStringLiteral("%1 calls, at most %2").arg(calls).arg(most)));
        w.StopWork();
        QTRY_VERIFY_WITH_TIMEOUT(!w.IsWorking(), 2000);
        shutDown(w);
    }

    void startWhileStillFinishingLastSleepIsIgnoredThenAcceptedAfter()
    {
        Counter c;
        CThreadWorker w;
        w.InitProc(&Counter::tick, &c);
        w.StartWork(200);
        QTRY_COMPARE(c.calls.load(), 1);
        w.StopWork();
        w.StartWork(200); // still busy in its sleep: ignored
        QTRY_VERIFY_WITH_TIMEOUT(!w.IsWorking(), 2000);
        QTest::qWait(50);
        QCOMPARE(c.calls.load(), 1);
        w.StartWork(10);
        QTRY_VERIFY(c.calls.load() >= 3);
        w.StopWork();
        QTRY_VERIFY(!w.IsWorking());
        shutDown(w);
    }

    void singleCallQueuesOneCallPerIdleRequest()
    {
        Counter c;
        c.sleepMs = 100;
        CThreadWorker w;
        w.SetSingleCall(true);
        w.InitProc(&Counter::tick, &c);
        // Three requests before the first call begins: three calls, one after
        // another. The worker's thread is kept on an event of its own until
        // all three are queued behind it: on its own it may begin the first
        // call before the second request, which then comes during a call.
        std::atomic<bool> keep {true};
        std::atomic<bool> kept {false};
        QObject onWorker;
        onWorker.moveToThread(&w);
        QMetaObject::invokeMethod(&onWorker, [&] {
            kept = true;
            while (keep)
                QThread::usleep(100);
        });
        const auto letGo = qScopeGuard([&keep] { keep = false; });
        QVERIFY(WaitFor(kept, 3000));
        w.StartWork(0);
        w.StartWork(0);
        w.StartWork(0);
        keep = false;
        QTRY_COMPARE_WITH_TIMEOUT(c.calls.load(), 3, 3000);
        QTRY_VERIFY(!w.IsWorking());
        // A request while a call runs is ignored. The hold ends on every way
        // out, so a failed check does not leave the worker's call running.
        c.hold = true;
        const auto release = qScopeGuard([&c] { c.hold = false; });
        w.StartWork(0);
        QVERIFY(CallsReach(c, 4, 3000));
        QVERIFY(w.IsWorking());
        w.StartWork(0);
        c.hold = false;
        QTRY_VERIFY_WITH_TIMEOUT(!w.IsWorking(), 2000);
        QTest::qWait(150);
        QCOMPARE(c.calls.load(), 4);
        shutDown(w);
    }

    void exitEndsTheThreadEvenWhileRepeating()
    {
        Counter c;
        CThreadWorker w;
        w.InitProc(&Counter::tick, &c);
        w.StartWork(20);
        QTRY_VERIFY(c.calls.load() >= 1);
        QElapsedTimer t;
        t.start();
        w.Exit();
        QVERIFY(w.wait(2000));
        QVERIFY(t.elapsed() < 1000);
    }
};

QTEST_GUILESS_MAIN(ThreadWorkerTest)
#include "tst_thread_worker.moc"
