// One data series: a new series has defined values everywhere, samples are
// appended as pairs, out-of-range reads give 0.0, X kept as a first value and a
// step gives back every X exactly as given, before and after it is written out,
// range copies are right across the storage's block boundaries, samples
// computed into new storage are taken whole, a series that runs out of memory
// keeps X and Y the same length, and appends never wait for readers.
#include "SeriesValues.h"
#include "core/DataBranch.h"

#include <QFile>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// Bit for bit: -0.0 and 0.0 differ, and so do their bytes in a workspace file.
bool sameBits(const QVector<double>& a, const QVector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(double)) == 0;
}

QVector<double> yValues(int count)
{
    QVector<double> y(count);
    for (int i = 0; i < count; ++i)
        y[i] = 1000.0 - i;
    return y;
}

// Appends xs with yValues in packets of `packet` (one by one through AddSample for 1).
void appendAll(CDataBranch& b, const QVector<double>& xs, int packet)
{
    const QVector<double> ys = yValues(xs.size());
    for (int first = 0; first < xs.size(); first += packet) {
        const int n = qMin(packet, xs.size() - first);
        if (packet == 1)
            b.AddSample(xs.at(first), ys.at(first));
        else
            b.AppendSamples(xs.constData() + first, ys.constData() + first, n);
    }
}

// Every way of reading X gives xs, and Y stays paired with it.
bool readsBack(const CDataBranch& b, const QVector<double>& xs)
{
    QVector<double> x;
    QVector<double> y;
    b.CopySamples(0, -1, &x, &y);
    QVector<double> singles;
    for (int i = 0; i < b.GetSampleCount(); ++i)
        singles.append(b.GetXSample(i));
    return sameBits(x, xs) && sameBits(singles, xs) && sameBits(XValues(b), xs) && y == yValues(xs.size())
        && b.GetSampleCount() == xs.size();
}

} // namespace

class DataSeriesTest : public QObject
{
    Q_OBJECT

private slots:
    void newSeriesHasDefinedValues()
    {
        CDataBranch b;
        QCOMPARE(b.GetSampleCount(), 0);
        QCOMPARE(b.GetSampleCount(), 0);
        QCOMPARE(b.ElapsedTimes().GetSize(), 0);
        QVERIFY(b.Name().isNull());
        QVERIFY(b.Unit().isNull());
        QVERIFY(b.Description().isNull());
        // Fields that every creator sets still start defined, so a record never
        // carries garbage.
        QCOMPARE(b.UnitPrefix(), short(0));
        QCOMPARE(b.Key(), -1);
        QCOMPARE(b.Kind(), -1);
        QCOMPARE(b.SampleInterval(), 0.0);
        QCOMPARE(b.ParentKey(), -1);
        QCOMPARE(b.OwnerKey(), -1);
        QCOMPARE(b.SensorId(), -1);
        QCOMPARE(b.SensorListIndex(), -1);
        QCOMPARE(b.MeasurementIndex(), -1);
        QCOMPARE(b.PeakSourceKey(), -1);
        QCOMPARE(b.RateCode(), 7);
        QVERIFY(!b.Color().isValid());
        QVERIFY(b.TimeBase().isNull());
        QVERIFY(b.PeakIndexes().isEmpty());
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
            const int size = b.GetSampleCount();
            if (size > 0)
                singlesMatch = singlesMatch && b.GetYSample(size - 1) == 2.0 * b.GetXSample(size - 1);
        }
        writer.join();
        QVERIFY(pairsMatch);
        QVERIFY(singlesMatch);
        QCOMPARE(next, count);
        QCOMPARE(b.GetSampleCount(), count);
        QCOMPARE(b.GetSampleCount(), count);
        QCOMPARE(b.GetLastXSample(), count - 1);
    }

    // Which X values stay a first value and a step, and that every X reads back
    // bit for bit either way.
    void xIsStoredOnlyWhenItLeavesTheProgression_data()
    {
        QTest::addColumn<QVector<double>>("xs");
        QTest::addColumn<int>("packet");
        QTest::addColumn<bool>("implicit");
        QVector<double> frames;
        QVector<double> quarters;
        QVector<double> gap;
        QVector<double> offByHalf;
        QVector<double> accumulated;
        double t = 0.0;
        for (int i = 0; i < 1000; ++i) {
            frames << i;
            quarters << 3.0 + i * 0.25;
            gap << (i < 100 ? i : i + 20);
            offByHalf << (i == 500 ? 500.5 : i);
            accumulated << t;
            t += 0.1;
        }
        QTest::newRow("frame numbers one by one") << frames << 1 << true;
        QTest::newRow("frame numbers in packets") << frames << 100 << true;
        QTest::newRow("fractional step from a first value") << quarters << 7 << true;
        QTest::newRow("one value") << QVector<double> {7.5} << 1 << true;
        QTest::newRow("equal values") << QVector<double> {5, 5, 5} << 1 << true;
        QTest::newRow("negative zero first") << QVector<double> {-0.0, 1, 2} << 1 << true;
        QTest::newRow("gap after a lost packet") << gap << 10 << false;
        QTest::newRow("one value off the progression") << offByHalf << 1 << false;
        QTest::newRow("steps summed up drift from the progression") << accumulated << 50 << false;
        QTest::newRow("second value breaks it") << QVector<double> {0, 1, 3} << 1 << false;
        QTest::newRow("not a number") << QVector<double> {0, qQNaN(), 2} << 3 << false;
    }

    void xIsStoredOnlyWhenItLeavesTheProgression()
    {
        QFETCH(QVector<double>, xs);
        QFETCH(int, packet);
        QFETCH(bool, implicit);
        CDataBranch b;
        appendAll(b, xs, packet);
        QCOMPARE(b.GetSampleCount(), xs.size());
        QCOMPARE(b.HasImplicitX(), implicit);
        QVERIFY(readsBack(b, xs));
    }

    // The bulk append of samples taken at a constant interval, and what follows it.
    void packetsAtAConstantIntervalContinueTheProgression()
    {
        CDataBranch b;
        const QVector<double> y = yValues(10);
        QCOMPARE(b.AppendSamples(0.0, 1.0, y.constData(), 4), 4);
        QCOMPARE(b.AppendSamples(4.0, 1.0, y.constData() + 4, 3), 3);
        b.AddSample(7.0, y.at(7));
        QVERIFY(b.HasImplicitX());
        // A lost packet: the next samples keep their true X, so X is written out.
        QCOMPARE(b.AppendSamples(20.0, 1.0, y.constData() + 8, 2), 2);
        QVERIFY(!b.HasImplicitX());
        QVector<double> x;
        QVector<double> yCopy;
        QCOMPARE(b.CopySamples(0, -1, &x, &yCopy), 10);
        QCOMPARE(x, (QVector<double> {0, 1, 2, 3, 4, 5, 6, 7, 20, 21}));
        QCOMPARE(yCopy, y);
        QCOMPARE(b.GetLastXSample(), 21);
        QCOMPARE(b.AppendSamples(30.0, 1.0, y.constData(), 0), 0);
        QCOMPARE(b.AppendSamples(nullptr, y.constData(), 0), 0);
        QCOMPARE(b.GetSampleCount(), 10);
    }

    // Packets of times 0.01 s apart: each starts at the series' next X, so the
    // series stays one progression, X[i] = 2.5 + i * 0.01 throughout, whatever
    // the last bit of each packet's own sums.
    void packetsWithAFractionalStepStayOneProgression()
    {
        const double first = 2.5;
        const double step = 0.01;
        const QVector<double> y = yValues(7);
        CDataBranch b;
        QCOMPARE(b.AppendSamples(first, step, y.constData(), 1), 1);
        int n = 1;
        for (; n < 2000; n += 7)
            QCOMPARE(b.AppendSamples(first + double(n) * step, step, y.constData(), 7), 7);
        QVERIFY(b.HasImplicitX());
        QVector<double> x;
        QCOMPARE(b.CopySamples(0, -1, &x, nullptr), n);
        QCOMPARE(x.at(0), first);
        for (int i = 1; i < n; ++i)
            QCOMPARE(x.at(i), first + double(i) * step);
        QCOMPARE(b.GetXSample(n - 1), first + double(n - 1) * step);
    }

    void editsChangeOneValue_data()
    {
        QTest::addColumn<bool>("irregular");
        QTest::newRow("implicit X") << false;
        QTest::newRow("explicit X") << true;
    }

    void editsChangeOneValue()
    {
        QFETCH(bool, irregular);
        QVector<double> xs;
        for (int i = 0; i < 100; ++i)
            xs << (irregular && i == 99 ? 1e6 : i);
        CDataBranch b;
        appendAll(b, xs, 1);
        QCOMPARE(b.HasImplicitX(), !irregular);

        // Writing the value X already has changes nothing.
        QVERIFY(b.SetXSample(40, 40.0));
        QCOMPARE(b.HasImplicitX(), !irregular);
        QVERIFY(readsBack(b, xs));

        QVERIFY(b.SetXSample(40, 40.5));
        xs[40] = 40.5;
        QVERIFY(!b.HasImplicitX());
        QVERIFY(readsBack(b, xs));

        QVERIFY(b.SetYSample(3, -1.5));
        QCOMPARE(b.GetYSample(3), -1.5);
        QCOMPARE(b.GetYSample(4), 1000.0 - 4);
        QVERIFY(b.SetYSample(3, 1000.0 - 3));

        QVERIFY(!b.SetXSample(100, 1.0));
        QVERIFY(!b.SetYSample(-1, 1.0));
        QCOMPARE(b.GetSampleCount(), 100);

        // Appends go on after the edit.
        b.AddSample(100, 900);
        xs << 100;
        QVERIFY(readsBack(b, xs));
    }

    void editOfTheOnlySampleMovesTheFirstValue()
    {
        CDataBranch b;
        b.AddSample(2.0, 1.0);
        QVERIFY(b.SetXSample(0, 5.0));
        b.AddSample(6.0, 1.0);
        QVERIFY(b.HasImplicitX());
        QCOMPARE(XValues(b), (QVector<double> {5.0, 6.0}));
    }

    // The storage grows in blocks of 16, 32, 64 ... values up to position
    // 262128, then in blocks of 262144; copies must cross those borders intact.
    void rangeCopiesAcrossBlockBoundaries_data()
    {
        QTest::addColumn<bool>("irregular");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        const int size = 600000;
        const QList<QPair<int, int>> ranges {{0, 16}, {15, 2}, {16, 32}, {47, 3}, {100, 1000}, {262127, 2}, {262128, 1},
            {262000, 262500}, {524271, 2}, {524272, 5}, {size - 1, 5}, {size, 1}, {0, -1}, {300000, -1}, {-1, 3}};
        for (bool irregular : {false, true}) {
            for (const auto& r : ranges) {
                const QByteArray name = QByteArray(irregular ? "explicit X, " : "implicit X, ")
                    + QByteArray::number(r.first) + ", " + QByteArray::number(r.second);
                QTest::newRow(name.constData()) << irregular << r.first << r.second;
            }
        }
    }

    void rangeCopiesAcrossBlockBoundaries()
    {
        QFETCH(bool, irregular);
        QFETCH(int, first);
        QFETCH(int, count);
        const int size = 600000;
        auto xOf = [irregular](int i) { return irregular ? i * 0.001 + (i % 3) * 1e-7 : 2.0 + i * 0.5; };
        std::unique_ptr<CDataBranch>& made = m_rangeSeries[irregular ? 1 : 0];
        if (!made) {
            auto fresh = std::make_unique<CDataBranch>();
            QVector<double> x(size);
            QVector<double> y(size);
            for (int i = 0; i < size; ++i) {
                x[i] = xOf(i);
                y[i] = -i;
            }
            QCOMPARE(fresh->AppendSamples(x.constData(), y.constData(), size), size);
            made = std::move(fresh);
        }
        const CDataBranch& b = *made;
        QCOMPARE(b.HasImplicitX(), !irregular);

        const int expected = first < 0 || first >= size ? 0 : (count < 0 ? size - first : qMin(count, size - first));
        QVector<double> cx;
        QVector<double> cy;
        QCOMPARE(b.CopySamples(first, count, &cx, &cy), expected);
        QCOMPARE(cx.size(), expected);
        QCOMPARE(cy.size(), expected);
        for (int j = 0; j < expected; ++j) {
            if (cx.at(j) != xOf(first + j) || cy.at(j) != -(first + j))
                QFAIL(qPrintable(QStringLiteral("sample %1 differs").arg(first + j)));
        }
        if (expected > 0) {
            QCOMPARE(b.GetXSample(first + expected - 1), xOf(first + expected - 1));
            QCOMPARE(b.GetYSample(first), double(-first));
        }
        // Only one column asked for.
        QCOMPARE(b.CopySamples(first, count, nullptr, &cy), expected);
        QCOMPARE(YValues(b, first, count), cy);
    }

    // Appends that cannot get memory store nothing: X and Y keep one length and
    // every value, and X stays implicit when writing it out cannot be afforded.
    void outOfMemoryKeepsXAndYTheSameLength()
    {
#if !defined(Q_OS_LINUX) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("needs an address-space limit the process can live with");
#else
        const int start = 1000000;
        CDataBranch b;
        const QVector<double> packet = yValues(65536);
        QVector<double> ys(start);
        for (int i = 0; i < start; ++i)
            ys[i] = 0.5 * i;
        QCOMPARE(b.AppendSamples(0.0, 1.0, ys.constData(), start), start);

        // Room for a few more megabytes of address space, then no more.
        QFile statm(QStringLiteral("/proc/self/statm"));
        QVERIFY(statm.open(QIODevice::ReadOnly));
        const rlim_t used = rlim_t(statm.readAll().split(' ').value(0).toLongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
        rlimit previous {};
        QCOMPARE(getrlimit(RLIMIT_AS, &previous), 0);
        rlimit limited = previous;
        limited.rlim_cur = used + (rlim_t(32) << 20);
        QCOMPARE(setrlimit(RLIMIT_AS, &limited), 0);

        int size = start;
        bool refused = false;
        for (int round = 0; round < 1000 && !refused; ++round) {
            const int n = b.AppendSamples(double(size), 1.0, packet.constData(), packet.size());
            refused = n == 0;
            size += n;
        }
        const double off = size + 0.5;
        const int irregular = b.AppendSamples(&off, packet.constData(), 1);
        const bool edited = b.SetXSample(10, 10.5);
        setrlimit(RLIMIT_AS, &previous);

        QVERIFY(refused);
        QCOMPARE(irregular, 0);
        QVERIFY(!edited);
        QVERIFY(b.HasImplicitX());
        QCOMPARE(b.GetSampleCount(), size);
        QCOMPARE(XValues(b).size(), YValues(b).size());
        QVector<double> x;
        QVector<double> y;
        QCOMPARE(b.CopySamples(0, -1, &x, &y), size);
        QCOMPARE(x.size(), y.size());
        bool kept = true;
        for (int i = 0; i < size; i += 997)
            kept = kept && x.at(i) == i && y.at(i) == (i < start ? 0.5 * i : packet.at((i - start) % packet.size()));
        QVERIFY(kept);

        // With memory back, the same sample is taken and X is written out whole.
        QCOMPARE(b.AppendSamples(&off, packet.constData(), 1), 1);
        QVERIFY(!b.HasImplicitX());
        QCOMPARE(b.GetXSample(size - 1), double(size - 1));
        QCOMPARE(b.GetXSample(size), off);
#endif
    }

    // A result computed straight into new storage: values written one by one
    // and a block at a time across the storage's chunk boundaries, X as a
    // known progression (nothing stored) or as values of its own, taken by an
    // empty series whole; read back in place a storage piece at a time.
    void computedSamplesAreTakenWhole_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("regular");
        for (int count : {1, 2, 16, 17, 1000, 262129, 600000}) {
            for (bool regular : {true, false}) {
                const QByteArray name
                    = QByteArray::number(count) + (regular ? " samples, X a progression" : " samples, X stored");
                QTest::newRow(name.constData()) << count << regular;
            }
        }
    }

    void computedSamplesAreTakenWhole()
    {
        QFETCH(int, count);
        QFETCH(bool, regular);
        auto xOf = [regular](int i) { return regular ? (i == 0 ? 3.0 : 3.0 + i * 0.25) : i * 0.001 + (i % 3) * 1e-7; };
        CNewSamples samples;
        QVERIFY(samples.Reserve(count, !regular));
        {
            // Alternately single values and blocks of 37, which straddle chunk ends.
            CColumnWriter y(samples.Y());
            double block[37];
            for (int i = 0; i < count;) {
                if ((i / 37) % 2 == 0 || count - i < 37) {
                    y.Put(-double(i));
                    ++i;
                } else {
                    for (int j = 0; j < 37; ++j)
                        block[j] = -double(i + j);
                    y.Put(block, 37);
                    i += 37;
                }
            }
            QCOMPARE(y.Position(), count);
        }
        if (regular) {
            samples.SetRegularX(3.0, 0.25);
        } else {
            CColumnWriter x(samples.X());
            for (int i = 0; i < count; ++i)
                x.Put(xOf(i));
        }
        CDataBranch b;
        QVERIFY(b.TakeSamples(&samples, count));
        QCOMPARE(b.GetSampleCount(), count);
        QCOMPARE(b.HasImplicitX(), regular || count <= 2); // two values are always a progression

        QVector<double> x;
        QVector<double> y;
        QCOMPARE(b.CopySamples(0, -1, &x, &y), count);
        for (int i = 0; i < count; ++i) {
            if (x.at(i) != xOf(i) || y.at(i) != -double(i))
                QFAIL(qPrintable(QStringLiteral("sample %1 differs").arg(i)));
        }
        // In place: the pieces follow one another and hold the values.
        int next = 0;
        bool inPlace = true;
        while (next < count) {
            int length = 0;
            const double* values = b.YSpan(next, &length);
            inPlace = inPlace && length > 0 && next + length <= count;
            for (int j = 0; inPlace && j < length; ++j)
                inPlace = values[j] == -double(next + j);
            int xLength = 0;
            const double* xs = b.XSpan(next, &xLength);
            inPlace = inPlace && (b.HasImplicitX() ? xs == nullptr : xLength == length && xs[0] == xOf(next));
            next += qMax(length, 1);
        }
        QVERIFY(inPlace);
        double first = 0.0;
        double step = 0.0;
        QCOMPARE(b.GetXProgression(&first, &step), b.HasImplicitX());
        if (regular)
            QVERIFY(first == 3.0 && step == (count > 1 ? 0.25 : 0.0));
    }

    // Computed samples never mix with samples a series already holds.
    void aSeriesWithSamplesTakesNoComputedOnes()
    {
        CDataBranch b;
        b.AddSample(1.0, 2.0);
        CNewSamples samples;
        QVERIFY(samples.Reserve(3, false));
        CColumnWriter y(samples.Y());
        for (double v : {7.0, 8.0, 9.0})
            y.Put(v);
        samples.SetRegularX(0.0, 1.0);
        QVERIFY(!b.TakeSamples(&samples, 3));
        QCOMPARE(b.GetSampleCount(), 1);
        QCOMPARE(b.GetXSample(0), 1.0);
        QCOMPARE(b.GetYSample(0), 2.0);
    }

    // A series that takes computed samples is seen by a reader on another
    // thread either empty or complete, never part-filled.
    void takenSamplesAppearAllAtOnce()
    {
        const int count = 300000;
        for (int round = 0; round < 20; ++round) {
            CDataBranch b;
            CNewSamples samples;
            QVERIFY(samples.Reserve(count, false));
            CColumnWriter y(samples.Y());
            for (int i = 0; i < count; ++i)
                y.Put(0.5 * i);
            samples.SetRegularX(0.0, 1.0);
            std::atomic<bool> started {false};
            std::atomic<bool> taken {false};
            bool whole = false;
            std::thread reader([&] {
                QVector<double> x;
                QVector<double> v;
                started = true;
                for (;;) {
                    const bool after = taken;
                    const int n = b.CopySamples(0, -1, &x, &v);
                    if (n > 0 || after) {
                        whole = n == count && x.at(n - 1) == n - 1 && v.at(n - 1) == 0.5 * (n - 1) && v.at(0) == 0.0;
                        return;
                    }
                }
            });
            while (!started)
                std::this_thread::yield();
            const bool took = b.TakeSamples(&samples, count);
            taken = true;
            reader.join();
            QVERIFY(took);
            QVERIFY(whole);
        }
    }

    // A live window copies whole series on the GUI thread while the acquisition
    // appends on its own. A copy used to be allocated inside the series' locks and
    // kept appends waiting for as long as it took: on a series of this size from
    // about half a second on a fast machine to seconds on a slow one. So appends
    // must go on while a copy runs: appends that start and end while one copy is
    // under way are counted. The appends come in bursts with a pause between;
    // a copy that held them back would see at most the burst it held end inside
    // it before the copy is over, so more than two bursts inside one copy show
    // that appends went on. A copy takes tens of milliseconds even on a fast
    // machine: dozens of bursts.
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
        // The copy under way (counted from 1), 0 between copies.
        std::atomic<int> copying {0};
        std::atomic<int> mostInOneCopy {0};
        constexpr int Burst = 1000;
        std::thread writer([&] {
            int i = prefill;
            int copy = 0;
            int within = 0;
            // About a million samples a second, in bursts as frames arrive.
            while (!stop) {
                for (int k = 0; k < Burst; ++k, ++i) {
                    const int before = copying.load();
                    b.AddSample(i, 0.5 * i);
                    if (before == 0 || copying.load() != before)
                        continue;
                    within = before == copy ? within + 1 : 1;
                    copy = before;
                    if (within > mostInOneCopy.load())
                        mostInOneCopy = within;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });

        // The window keeps its buffers from one copy to the next.
        QVector<double> x;
        QVector<double> y;
        bool copiesWhole = true;
        for (int copy = 1; copy <= 6; ++copy) {
            copying = copy;
            const int n = b.CopySamples(0, -1, &x, &y);
            copying = 0;
            copiesWhole = copiesWhole && n >= prefill && x.size() == n && y.size() == n && x.at(n - 1) == n - 1
                && y.at(n - 1) == 0.5 * (n - 1) && x.at(prefill / 2) == prefill / 2;
            // Between copies, the appending thread gets to run.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        stop = true;
        writer.join();
        QVERIFY(copiesWhole);
        QVERIFY2(mostInOneCopy.load() > 2 * Burst,
            qPrintable(QStringLiteral("at most %1 appends ended inside one copy").arg(mostInOneCopy.load())));
    }

private:
    // The series the range copies read, one with X implicit and one with X
    // stored, made once for all rows: copies only read it.
    std::unique_ptr<CDataBranch> m_rangeSeries[2];
};

QTEST_APPLESS_MAIN(DataSeriesTest)
#include "tst_data_series.moc"
