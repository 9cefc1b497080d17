// The waits of a logger family's worker threads: a close of the link or the
// exit ends them at once, each close starts a new link, and a wait with
// nothing to end it lasts its time.

#include "loggers/LinkWaits.h"

#include <QTest>

#include <atomic>
#include <thread>

namespace {
// Long enough that a wait that is not ended early fails the test's bound.
constexpr int LongWaitMs = 60000;
constexpr int EndedWithinMs = 10000;
} // namespace

class TestLinkWaits : public QObject
{
    Q_OBJECT

private slots:
    void aCloseOrTheExitEndsAWait_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("close of the link") << false;
        QTest::newRow("exit") << true;
    }

    void aCloseOrTheExitEndsAWait()
    {
        QFETCH(bool, byExit);
        std::atomic<bool> exit {false};
        CLinkWaits links(exit);
        std::atomic<bool> waiting {false};
        std::atomic<bool> ended {false};
        QElapsedTimer took;
        took.start();
        std::thread worker([&] {
            waiting = true;
            links.Wait(LongWaitMs);
            ended = true;
        });
        QTRY_VERIFY(waiting.load());
        if (byExit) {
            exit = true;
            links.WakeAll();
        }
        // The worker may not have begun its wait yet, and a close before it
        // ends an earlier link: closes go on until the wait has ended.
        while (!ended && took.elapsed() < EndedWithinMs) {
            if (!byExit)
                links.Close();
            QTest::qWait(5);
        }
        QVERIFY(ended.load());
        worker.join();
        QVERIFY(took.elapsed() < EndedWithinMs);
    }

    void eachCloseStartsANewLink()
    {
        std::atomic<bool> exit {false};
        CLinkWaits links(exit);
        const quint64 first = links.Current();
        links.Close();
        QVERIFY(links.Current() != first);
    }

    void aWaitWithNothingToEndItLastsItsTime()
    {
        std::atomic<bool> exit {false};
        CLinkWaits links(exit);
        QElapsedTimer took;
        took.start();
        links.Wait(40);
        QVERIFY(took.elapsed() >= 40);
        // Nothing to wait for: no time at all.
        took.restart();
        links.Wait(0);
        QVERIFY(took.elapsed() < EndedWithinMs);
    }
};

QTEST_GUILESS_MAIN(TestLinkWaits)
#include "tst_link_waits.moc"
