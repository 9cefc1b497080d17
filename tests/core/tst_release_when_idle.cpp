// What an owner keeps for its next use goes back once it has gone unused for
// the idle time, on the application's thread, whichever thread used it; a
// use meanwhile puts the release off, and a release happens once however
// many uses came before it. A release that finds what it keeps busy is tried
// again once the idle time has passed anew.
#include "core/ReleaseWhenIdle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

class ReleaseWhenIdleTest : public QObject
{
    Q_OBJECT

private slots:
    void releasedOnceIdleOnTheApplicationsThread_data();
    void releasedOnceIdleOnTheApplicationsThread();
    void aUseMeanwhilePutsTheReleaseOff();
    void aBusyReleaseIsTriedAgain();
};

void ReleaseWhenIdleTest::releasedOnceIdleOnTheApplicationsThread_data()
{
    QTest::addColumn<bool>("otherThread");
    QTest::addColumn<int>("uses");
    QTest::newRow("one use") << false << 1;
    QTest::newRow("many uses") << false << 50;
    QTest::newRow("uses on another thread") << true << 50;
}

void ReleaseWhenIdleTest::releasedOnceIdleOnTheApplicationsThread()
{
    QFETCH(bool, otherThread);
    QFETCH(int, uses);
    std::atomic<int> releases {0};
    std::atomic<QThread*> releasedOn {nullptr};
    CReleaseWhenIdle idle(std::chrono::milliseconds(50), [&] {
        releasedOn = QThread::currentThread();
        ++releases;
        return true;
    });
    auto use = [&] {
        for (int i = 0; i < uses; ++i)
            idle.Used();
    };
    if (otherThread) {
        std::thread worker(use);
        worker.join();
    } else {
        use();
    }
    QCOMPARE(releases.load(), 0);
    QTRY_COMPARE(releases.load(), 1);
    QCOMPARE(releasedOn.load(), QCoreApplication::instance()->thread());
    // Used again after that, released again.
    idle.Used();
    QTRY_COMPARE(releases.load(), 2);
}

void ReleaseWhenIdleTest::aUseMeanwhilePutsTheReleaseOff()
{
    // The idle time is long beside the loaded machine's delays, and the
    // uses come well inside it: each one puts the release off.
    constexpr int IdleMs = 400;
    std::atomic<int> releases {0};
    CReleaseWhenIdle idle(std::chrono::milliseconds(IdleMs), [&] {
        ++releases;
        return true;
    });
    QElapsedTimer sinceLastUse;
    for (int use = 0; use < 5; ++use) {
        idle.Used();
        sinceLastUse.start();
        // Events handled meanwhile, as the program does between uses.
        while (sinceLastUse.elapsed() < IdleMs / 4)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (releases.load() != 0)
            QVERIFY2(sinceLastUse.elapsed() >= IdleMs, "released before the idle time had passed");
    }
    QTRY_COMPARE(releases.load(), 1);
}

void ReleaseWhenIdleTest::aBusyReleaseIsTriedAgain()
{
    // Busy at the first two tries (another thread holds what it keeps), with
    // no use after them.
    std::atomic<int> tries {0};
    CReleaseWhenIdle idle(std::chrono::milliseconds(50), [&] { return ++tries >= 3; });
    idle.Used();
    QTRY_COMPARE(tries.load(), 3);
    // Done then, until the next use.
    idle.Used();
    QTRY_COMPARE(tries.load(), 4);
}

QTEST_GUILESS_MAIN(ReleaseWhenIdleTest)
#include "tst_release_when_idle.moc"
