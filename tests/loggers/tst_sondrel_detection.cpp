// The wireless family's detection poll, stepped by hand: which outcome each
// state leads to, that one hello answer finds the logger once, that a silent
// port is given up after its hellos, and that a close forgets a logger found
// but not yet claimed.

#include "HubSpy.h"
#include "TestLoggerPorts.h"
#include "loggers/sondrel/SondrelDetection.h"

#include <QTest>

namespace {

struct DetectionFixture {
    TestLoggerServices services;
    CSharedTimings<SondrelTimings> timings {[] {
        SondrelTimings t;
        t.helloIntervalMs = 0;
        t.helloLimit = 2;
        return t;
    }()};
    std::atomic<bool> exit {false};
    CLinkWaits link {exit};

    bool portOpen = true; // whether the next open succeeds
    bool portOpened = false;
    bool keepSilentPort = false;
    int hellos = 0;
    std::atomic<int> opens {0}; // also read while the poll runs on its own thread
    int portCloses = 0;
    int loggerCloses = 0;
    QStringList opened;
    QList<int> found; // the outcomes the family claimed

    // The family's link as the poll sees it.
    struct PollHost : CSondrelDetection::Host {
        DetectionFixture& f;
        explicit PollHost(DetectionFixture& fixture)
            : f(fixture)
        { }
        void PrepareDetection() override { }
        bool CandidatePortOpened() override { return f.portOpened; }
        void OpenCandidate(const QString& path) override
        {
            f.opened << path;
            ++f.opens;
            f.portOpened = f.portOpen;
        }
        void SendHello() override { ++f.hellos; }
        bool KeepSilentPort() override { return f.keepSilentPort; }
        void CloseSilentPort() override
        {
            f.portOpened = false;
            ++f.portCloses;
        }
        void ClaimFoundLogger(CSondrelDetection::State state) override
        {
            // As the family does: only an outcome still standing is claimed.
            if (f.detection.TakeOutcome(state))
                f.found << int(state);
        }
        void NoLoggerAnswered() override { ++f.loggerCloses; }
        void CandidateViaBluetooth(bool) override { }
    } host {*this};
    CSondrelDetection detection {timings, services, link, host};

    // A detection with one candidate port, stepped to its first hello.
    void BeginOn(const QString& path)
    {
        QextPortInfo candidate;
        candidate.portName = path;
        detection.Ports().Replace({candidate});
        detection.Begin();
        detection.PoolDeviceDetection();
    }
};

} // namespace

class TestSondrelDetection : public QObject
{
    Q_OBJECT

private slots:
    void oneHelloAnswerFindsTheLoggerOnce_data()
    {
        QTest::addColumn<bool>("bootLoader");
        QTest::addColumn<int>("outcome");
        QTest::newRow("logger") << false << int(CSondrelDetection::Found);
        QTest::newRow("logger in its boot loader") << true << int(CSondrelDetection::BootLoaderFound);
    }

    void oneHelloAnswerFindsTheLoggerOnce()
    {
        QFETCH(bool, bootLoader);
        QFETCH(int, outcome);
        DetectionFixture f;
        // An answer outside the hello loop finds nothing.
        QVERIFY(!f.detection.AnswerHello(bootLoader));
        f.BeginOn(QStringLiteral("/dev/logger0"));
        QCOMPARE(f.opened, QStringList {QStringLiteral("/dev/logger0")});
        f.detection.PoolDeviceDetection();
        QCOMPARE(f.hellos, 1);
        QVERIFY(f.detection.AnswerHello(bootLoader));
        // A late second answer to an earlier hello must not announce it again.
        QVERIFY(!f.detection.AnswerHello(bootLoader));
        f.detection.PoolDeviceDetection();
        f.detection.PoolDeviceDetection();
        QCOMPARE(f.found, QList<int> {outcome});
        QCOMPARE(f.hellos, 1);
        QCOMPARE(f.portCloses, 0);
    }

    void aSilentPortIsGivenUpAfterItsHellosUnlessKept_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("silent port") << false;
        QTest::newRow("logger restarting after an update") << true;
    }

    void aSilentPortIsGivenUpAfterItsHellosUnlessKept()
    {
        QFETCH(bool, keep);
        DetectionFixture f;
        f.keepSilentPort = keep;
        HubSpy ended(&f.services.hub, &CPradovalSignals::LoggerEndDetection);
        f.BeginOn(QStringLiteral("/dev/logger0"));
        // The limit's hellos keep the port; the one past it gives it up.
        for (int i = 0; i < f.timings.Get().helloLimit; ++i)
            f.detection.PoolDeviceDetection();
        QCOMPARE(f.portCloses, 0);
        f.detection.PoolDeviceDetection();
        QCOMPARE(f.hellos, f.timings.Get().helloLimit + 1);
        QCOMPARE(f.portCloses, keep ? 0 : 1);
        // Without another candidate the detection ends with nothing found.
        f.detection.PoolDeviceDetection();
        f.detection.PoolDeviceDetection();
        QCOMPARE(f.loggerCloses, keep ? 0 : 1);
        QCOMPARE(ended.count(), keep ? 0 : 1);
        if (!keep)
            QCOMPARE(ended.at(0).at(0).toBool(), false);
        QVERIFY(f.found.isEmpty());
    }

    void aCloseForgetsALoggerFoundButNotClaimed()
    {
        DetectionFixture f;
        f.BeginOn(QStringLiteral("/dev/logger0"));
        f.detection.PoolDeviceDetection();
        QVERIFY(f.detection.AnswerHello(false));
        f.detection.ForgetFound();
        f.detection.PoolDeviceDetection();
        QVERIFY(f.found.isEmpty());
        // Nor does a hello answer after the close find it.
        QVERIFY(!f.detection.AnswerHello(false));
    }

    void aPortThatDoesNotOpenIsSentNoHello()
    {
        DetectionFixture f;
        f.portOpen = false;
        HubSpy ended(&f.services.hub, &CPradovalSignals::LoggerEndDetection);
        f.BeginOn(QStringLiteral("/dev/logger0"));
        f.detection.PoolDeviceDetection(); // the next candidate: none
        f.detection.PoolDeviceDetection(); // nothing found
        QCOMPARE(f.hellos, 0);
        QCOMPARE(f.loggerCloses, 1);
        QCOMPARE(ended.count(), 1);
    }

    void aStoppedDetectionAnnouncesOnlyItsStop()
    {
        DetectionFixture f;
        HubSpy ended(&f.services.hub, &CPradovalSignals::LoggerEndDetection);
        f.BeginOn(QStringLiteral("/dev/logger0"));
        f.detection.Stop();
        QVERIFY(f.detection.Stopped());
        // A hello answer after the stop finds nothing, and the poll stays still.
        QVERIFY(!f.detection.AnswerHello(false));
        f.detection.PoolDeviceDetection();
        QCOMPARE(f.hellos, 0);
        QVERIFY(f.found.isEmpty());
        QCOMPARE(ended.count(), 1);
    }

    void anExitEndsThePauseBetweenPollsAtOnce()
    {
        DetectionFixture f;
        // A pause between polls far longer than any exit may take.
        SondrelTimings slow = f.timings.Get();
        slow.detectionPeriodMs = 60000;
        f.timings.Set(slow);
        QextPortInfo candidate;
        candidate.portName = QStringLiteral("/dev/logger0");
        f.detection.Ports().Replace({candidate});
        f.detection.StartDeviceDetection();
        // The first poll opens the port; the second, a minute later, would say hello.
        QTRY_COMPARE(f.opens.load(), 1);
        QElapsedTimer exiting;
        exiting.start();
        f.detection.Exit();
        f.detection.Wait();
        QVERIFY2(exiting.elapsed() < 20000, qPrintable(QString::number(exiting.elapsed())));
        QCOMPARE(f.hellos, 0);
    }
};

QTEST_GUILESS_MAIN(TestSondrelDetection)
#include "tst_sondrel_detection.moc"
