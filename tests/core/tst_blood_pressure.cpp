// Blood-pressure cuff cycles: a complete inflate–deflate cycle stops a
// one-sensor run once and starts one analysis of the current run's series, both
// handed to the GUI thread once the data thread says its values are stored.
#include "AcquisitionDoubles.h"
#include "core/BloodPressureCalc.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QVector>

#include <memory>

// Feeds short pressure sequences to CBloodPressureCalc and compares the calls that come out with
// an expected list. Readings go in through CalculateBloodPressureInfo, HandOverEndedCycles
// releases the cycles they completed, and draining this thread's event queue delivers them to a
// RecordingStore, which writes into the case's Record. A case declares its Record and lookup
// counter before the calculator, because the store holds references to both. Checks come after the
// queue is drained, since the calls arrive as posted events.
class BloodPressureTest : public QObject
{
    Q_OBJECT

    struct Record {
        QVector<QString> calls; // in order: "stop" or "analyse <key>"
        // Only ever ANDed, so one call on a wrong thread keeps it false. With no calls it stays
        // true and proves nothing.
        bool allOnGuiThread = true;
        ILogger* stoppedLogger = nullptr;
    };

    // A store that records what reaches the GUI thread. The series key is the
    // number of the lookup, so a test can tell when the lookup happened.
    class RecordingStore final : public CBloodPressureCalc::Host
    {
    public:
        RecordingStore(Record& record, int& lookups, bool seriesExists, QThread* gui)
            : m_record(record)
            , m_lookups(lookups)
            , m_seriesExists(seriesExists)
            , m_gui(gui)
        { }
        int CurrentPressureSeriesKey(int channel) override
        {
            ++m_lookups;
            // Channel 2 gives 2001 on the first lookup and 2002 on the second; channel 0 gives
            // plain 1. The counter also rises when the answer is -1, the key for no series.
            return m_seriesExists ? channel * 1000 + m_lookups : -1;
        }
        void StopRunAfterCycle(ILogger* logger) override
        {
            m_record.allOnGuiThread = m_record.allOnGuiThread && QThread::currentThread() == m_gui;
            m_record.stoppedLogger = logger;
            m_record.calls << QStringLiteral("stop");
        }
        void AnalyseCycleSeries(int key) override
        {
            m_record.allOnGuiThread = m_record.allOnGuiThread && QThread::currentThread() == m_gui;
            m_record.calls << QStringLiteral("analyse %1").arg(key);
        }

    private:
        Record& m_record;
        int& m_lookups;
        const bool m_seriesExists;
        QThread* const m_gui;
    };
    std::unique_ptr<RecordingStore> m_store; // outlives the case's calculator

    std::unique_ptr<CBloodPressureCalc> MakeCalc(Record& record, int& lookups, bool seriesExists = true)
    {
        // Replacing the store destroys the previous one, so only one calculator made here may be
        // alive at a time. The test object is the calculator's context, and its thread is the one
        // the store accepts as GUI thread.
        m_store = std::make_unique<RecordingStore>(record, lookups, seriesExists, thread());
        return std::make_unique<CBloodPressureCalc>(this, *m_store);
    }

    // Feeds the pressures on a worker thread as one stored packet, as the
    // acquisition does, then lets the GUI thread deliver what was handed over.
    static void FeedOnDataThread(
        CBloodPressureCalc& calc, const QVector<double>& pressures, int channel, ILogger* logger, int activeSensors)
    {
        std::unique_ptr<QThread> worker(QThread::create([&]() {
            for (double p : pressures)
                calc.CalculateBloodPressureInfo(p, channel, logger, activeSensors);
            // Called once after the whole packet, so a packet with two completed cycles hands both
            // over together.
            calc.HandOverEndedCycles();
        }));
        worker->start();
        // The worker must have finished before the queue is drained, or its calls might not be
        // posted yet. The wait also keeps the arguments captured by reference valid.
        QVERIFY(worker->wait(5000));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

private slots:
    void cuffCycles_data()
    {
        QTest::addColumn<QVector<double>>("pressures");
        QTest::addColumn<int>("activeSensors");
        QTest::addColumn<QVector<QString>>("calls");
        // 180 inflates the cuff and 40 completes the cycle. The later 45 and 30 find it already
        // let down and add nothing.
        QTest::newRow("one sensor: stop, then analysis")
            << QVector<double> {0, 90, 180, 175, 120, 40, 45, 30} << 1 << QVector<QString> {"stop", "analyse 2001"};
        QTest::newRow("two sensors: analysis only")
            << QVector<double> {180, 120, 40} << 2 << QVector<QString> {"analyse 2001"};
        // 170 itself does not count as inflated; the reading must exceed it.
        QTest::newRow("never above 170") << QVector<double> {160, 170, 100, 40, 10} << 1 << QVector<QString> {};
        // 50 itself does not complete the cycle; the reading must fall below it.
        QTest::newRow("not let down below 50") << QVector<double> {200, 120, 50, 60} << 1 << QVector<QString> {};
        // 171 inflates the cuff again after the first cycle, so 20 completes a second one with its
        // own lookup, hence key 2002.
        QTest::newRow("two cycles, two analyses")
            << QVector<double> {180, 40, 45, 171, 20} << 2 << QVector<QString> {"analyse 2001", "analyse 2002"};
    }

    void cuffCycles()
    {
        QFETCH(QVector<double>, pressures);
        QFETCH(int, activeSensors);
        QFETCH(QVector<QString>, calls);
        Record record;
        int lookups = 0;
        auto calc = MakeCalc(record, lookups);
        CTestLogger logger;
        FeedOnDataThread(*calc, pressures, 2, &logger, activeSensors);
        QCOMPARE(record.calls, calls);
        QVERIFY(record.allOnGuiThread);
        if (calls.contains("stop"))
            QCOMPARE(record.stoppedLogger, static_cast<ILogger*>(&logger));
    }

    void seriesIsLookedUpWhenTheCycleCompletes()
    {
        Record record;
        int lookups = 0;
        auto calc = MakeCalc(record, lookups);
        CTestLogger logger;
        FeedOnDataThread(*calc, {100, 180, 120}, 0, &logger, 1);
        QCOMPARE(lookups, 0); // nothing looked up while the cuff is inflated
        // The inflated state has to survive the previous packet's hand-over for this lone 40 to
        // complete the cycle.
        FeedOnDataThread(*calc, {40}, 0, &logger, 1);
        QCOMPARE(lookups, 1);
        QCOMPARE(record.calls, (QVector<QString> {"stop", "analyse 1"}));
    }

    void nothingReachesTheGuiThreadBeforeTheHandOver()
    {
        Record record;
        int lookups = 0;
        auto calc = MakeCalc(record, lookups);
        CTestLogger logger;
        // These readings are given on the GUI thread itself, yet their results must still wait for
        // the hand-over.
        calc->CalculateBloodPressureInfo(180, 0, &logger, 1);
        calc->CalculateBloodPressureInfo(40, 0, &logger, 1);
        QCoreApplication::sendPostedEvents();
        QVERIFY(record.calls.isEmpty());
        calc->HandOverEndedCycles();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(record.calls, (QVector<QString> {"stop", "analyse 1"}));
        // Handed over once.
        calc->HandOverEndedCycles();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(record.calls.size(), 2);
    }

    void deletedSeriesIsNotAnalysed()
    {
        Record record;
        int lookups = 0;
        auto calc = MakeCalc(record, lookups, false);
        CTestLogger logger;
        FeedOnDataThread(*calc, {180, 40}, 1, &logger, 1);
        // The lookup returned -1, which drops the analysis but not the stop.
        QCOMPARE(record.calls, QVector<QString> {"stop"});
    }

    void eachChannelHasItsOwnCuff()
    {
        Record record;
        int lookups = 0;
        auto calc = MakeCalc(record, lookups);
        CTestLogger logger;
        FeedOnDataThread(*calc, {180}, 0, &logger, 2);
        // Channel 1 was never inflated, so its 40 completes nothing; state shared between channels
        // would produce an analysis here.
        FeedOnDataThread(*calc, {40}, 1, &logger, 2);
        QVERIFY(record.calls.isEmpty());
        QVERIFY(calc->IsCuffInflated(0));
        QVERIFY(!calc->IsCuffInflated(1));
        calc->ResetRun();
        QVERIFY(!calc->IsCuffInflated(0));
    }

    void singleReadingsAndMissingLoggerChangeNothing()
    {
        Record record;
        int lookups = 0;
        auto calc = MakeCalc(record, lookups);
        CTestLogger logger;
        calc->CalculateBloodPressureInfo(180, 0, &logger, 1, true);
        calc->CalculateBloodPressureInfo(180, 0, nullptr, 1);
        // Channel 32 must not mark channel 0, as an index wrapping at 32 would.
        calc->CalculateBloodPressureInfo(180, 32, &logger, 1);
        QVERIFY(!calc->IsCuffInflated(0));
        calc->CalculateBloodPressureInfo(180, 0, &logger, 1);
        // With the cuff now really inflated, neither a single reading nor one without a logger may
        // let it down.
        calc->CalculateBloodPressureInfo(40, 0, &logger, 1, true);
        calc->CalculateBloodPressureInfo(40, 0, nullptr, 1);
        calc->HandOverEndedCycles();
        QCoreApplication::sendPostedEvents();
        QVERIFY(record.calls.isEmpty());
        QVERIFY(calc->IsCuffInflated(0));
    }

    void nothingIsHandedOverWhenTheGuiSideIsGone()
    {
        Record record;
        int lookups = 0;
        // A separate context is used because this case destroys it while the calculator lives on.
        auto context = std::make_unique<QObject>();
        RecordingStore store(record, lookups, true, thread());
        CBloodPressureCalc calc(context.get(), store);
        CTestLogger logger;
        calc.CalculateBloodPressureInfo(180, 0, &logger, 1);
        calc.CalculateBloodPressureInfo(40, 0, &logger, 1);
        calc.HandOverEndedCycles();
        context.reset(); // the receiver goes before the queued work runs
        QCoreApplication::sendPostedEvents();
        QVERIFY(record.calls.isEmpty());
        // and before the hand-over.
        calc.CalculateBloodPressureInfo(180, 0, &logger, 1);
        calc.CalculateBloodPressureInfo(40, 0, &logger, 1);
        // Here the calculator has to notice that its context is gone and drop the cycle.
        calc.HandOverEndedCycles();
        QCoreApplication::sendPostedEvents();
        QVERIFY(record.calls.isEmpty());
    }
};

// Creates a QCoreApplication without a GUI, which supplies the event queue; the main thread plays
// the GUI thread.
QTEST_GUILESS_MAIN(BloodPressureTest)
#include "tst_blood_pressure.moc"
