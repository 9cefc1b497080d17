// One data series: a new series has defined values everywhere, samples are
// appended as pairs, out-of-range reads give 0.0, and a series appended from
// one thread while another reads ends with equal X and Y and no lost sample.
#include "core/DataBranch.h"

#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

class DataSeriesTest : public QObject
{
    Q_OBJECT

private slots:
    void newSeriesHasDefinedValues()
    {
        CDataBranch b;
        QCOMPARE(b.m_XArray.GetSize(), 0);
        QCOMPARE(b.m_YArray.GetSize(), 0);
        QCOMPARE(b.m_ElapsedTimes.GetSize(), 0);
        QVERIFY(b.m_Name.isNull());
        QVERIFY(b.m_Unit.isNull());
        QVERIFY(b.m_Description.isNull());
        // Fields that every creator sets still start defined, so a record never
        // carries garbage.
        QCOMPARE(b.m_UnitPrefix, short(0));
        QCOMPARE(b.m_Key, -1);
        QCOMPARE(b.m_Kind, -1);
        QCOMPARE(b.m_SampleInterval, 0.0);
        QCOMPARE(b.m_ParentKey, -1);
        QCOMPARE(b.m_OwnerKey, -1);
        QCOMPARE(b.m_SensorId, -1);
        QCOMPARE(b.m_SensorListIndex, -1);
        QCOMPARE(b.m_MeasurementIndex, -1);
        QCOMPARE(b.m_PeakSourceKey, -1);
        QCOMPARE(b.m_RateCode, 7);
        QVERIFY(!b.m_Color.isValid());
        QVERIFY(b.m_TimeBase.isNull());
        QVERIFY(b.m_PeakIndexes.isEmpty());
    }

    void sampleIsAppendedAsAPair()
    {
        CDataBranch b;
        QCOMPARE(b.AddSample(2.0, 5.5), 1);
        QCOMPARE(b.GetXSample(0), 2.0);
        QCOMPARE(b.GetYSample(0), 5.5);
        QCOMPARE(b.GetXSample(1), 0.0);
        QCOMPARE(b.GetYSample(1), 0.0);
    }

    void lastXIsTruncatedTowardZero_data()
    {
        QTest::addColumn<QVector<double>>("xs");
        QTest::addColumn<int>("last");
        QTest::newRow("empty") << QVector<double> {} << -1;
        QTest::newRow("whole") << QVector<double> {3.0, 12.0} << 12;
        QTest::newRow("fraction") << QVector<double> {12.99} << 12;
        QTest::newRow("below one") << QVector<double> {7.9} << 7;
        QTest::newRow("small negative") << QVector<double> {-0.5} << 0;
        QTest::newRow("beyond int") << QVector<double> {1e300} << INT_MAX;
        QTest::newRow("not a number") << QVector<double> {qQNaN()} << -1;
    }

    void lastXIsTruncatedTowardZero()
    {
        QFETCH(QVector<double>, xs);
        QFETCH(int, last);
        CDataBranch b;
        for (double x : xs)
            b.AddSample(x, 0.0);
        QCOMPARE(b.GetLastXSample(), last);
    }

    void pairCopyIsClippedToTheSeries()
    {
        CDataBranch b;
        for (int i = 0; i < 5; ++i)
            b.AddSample(i, 10 * i);
        QVector<double> x;
        QVector<double> y;
        QCOMPARE(b.CopySamples(3, 10, &x, &y), 2);
        QCOMPARE(x, (QVector<double> {3, 4}));
        QCOMPARE(y, (QVector<double> {30, 40}));
        QCOMPARE(b.CopySamples(5, -1, &x, &y), 0);
        QVERIFY(x.isEmpty() && y.isEmpty());
        QCOMPARE(b.CopySamples(-2, 1, &x, &y), 0);
    }

    // The acquisition appends on its thread while the GUI thread reads pairs,
    // single values and sizes; nothing may tear, go missing or crash.
    void seriesAppendedWhileReadKeepsEverySample()
    {
        const int count = 400000;
        CDataBranch b;
        std::atomic<bool> done {false};
        std::thread writer([&] {
            for (int i = 0; i < count; ++i)
                b.AddSample(i, 2.0 * i);
            done = true;
        });

        int next = 0;
        bool pairsMatch = true;
        bool singlesMatch = true;
        QVector<double> x;
        QVector<double> y;
        while (!done || next < count) {
            const int n = b.CopySamples(next, -1, &x, &y);
            pairsMatch = pairsMatch && x.size() == n && y.size() == n;
            for (int i = 0; i < n; ++i)
                pairsMatch = pairsMatch && x.at(i) == next + i && y.at(i) == 2.0 * (next + i);
            next += n;
            // A single read of the newest value sees a complete pair.
            const int size = b.m_XArray.GetSize();
            if (size > 0)
                singlesMatch = singlesMatch && b.GetYSample(size - 1) == 2.0 * b.GetXSample(size - 1);
        }
        writer.join();
        QVERIFY(pairsMatch);
        QVERIFY(singlesMatch);
        QCOMPARE(next, count);
        QCOMPARE(b.m_XArray.GetSize(), count);
        QCOMPARE(b.m_YArray.GetSize(), count);
        QCOMPARE(b.GetLastXSample(), count - 1);
    }

    // A live window copies whole series on the GUI thread while the acquisition
    // appends on its own. A copy used to be allocated inside the series' locks and
    // kept appends waiting for as long as it took: on a series of this size from
    // about half a second on a fast machine to seconds on a slow one. The bound is
    // generous on purpose: well below that, and far above what a runnable thread
    // waits for a core on a loaded two-core machine, or for the kernel while the
    // reader frees a large buffer, so only a wait on the copy itself exceeds it.
    void appendsNeverWaitForAWholeSeriesCopy()
    {
        const int prefill = 30000000;
        CDataBranch b;
        {
            QVector<double> y(5000); // divides the prefill
            for (int first = 0; first < prefill; first += y.size()) {
                for (int i = 0; i < y.size(); ++i)
                    y[i] = 0.5 * (first + i);
                QCOMPARE(b.AppendSamples(first, 1.0, y.constData(), y.size()), y.size());
            }
        }

        std::atomic<bool> stop {false};
        std::atomic<qint64> longestNs {0};
        std::thread writer([&] {
            qint64 longest = 0;
            int i = prefill;
            // About a million samples a second, in bursts as frames arrive.
            while (!stop) {
                for (int k = 0; k < 1000; ++k, ++i) {
                    const auto start = std::chrono::steady_clock::now();
                    b.AddSample(i, 0.5 * i);
                    const auto took = std::chrono::steady_clock::now() - start;
                    longest = qMax<qint64>(longest, std::chrono::nanoseconds(took).count());
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            longestNs = longest;
        });

        // The window keeps its buffers from one copy to the next.
        QVector<double> x;
        QVector<double> y;
        bool copiesWhole = true;
        for (int copy = 0; copy < 6; ++copy) {
            const int n = b.CopySamples(0, -1, &x, &y);
            copiesWhole = copiesWhole && n >= prefill && x.size() == n && y.size() == n && x.at(n - 1) == n - 1
                && y.at(n - 1) == 0.5 * (n - 1) && x.at(prefill / 2) == prefill / 2;
        }
        stop = true;
        writer.join();
        QVERIFY(copiesWhole);
        QVERIFY2(longestNs.load() < 250000000,
            qPrintable(QStringLiteral("an append waited %1 ms").arg(longestNs.load() / 1e6)));
    }
};

QTEST_APPLESS_MAIN(DataSeriesTest)
#include "tst_data_series.moc"
