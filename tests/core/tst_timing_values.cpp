// Photogate timing values for both logger families: time, velocity and
// acceleration at one gate and between gates, the pendulum period, and reports
// that must give no value (bad gates, no kind, zero durations).
#include "AcquisitionDoubles.h"
#include "core/TimingValueCalc.h"

#include <QTest>
#include <QVector>

#include <cmath>

namespace {

TimingSetup Setup(int measurement, int method)
{
    TimingSetup s;
    s.measurement = measurement;
    s.method = method;
    return s; // width 3 cm, distance 20 cm
}

struct Edge {
    int gate;
    qint64 time; // µs
    int flag;
};

} // namespace

class TimingValuesTest : public QObject
{
    Q_OBJECT

    CTestLogger m_Logger;

    // Feeds edges after a reset; returns the values of the reports that gave one.
    QVector<double> Feed(CTimingValueCalc& calc, const QVector<Edge>& edges, const TimingSetup& setup)
    {
        bool valid = false;
        calc.CalculateSondrelTimingValue(-1, 0, 0, &m_Logger, valid, setup);
        QVector<double> values;
        for (const Edge& e : edges) {
            valid = false;
            const double v = calc.CalculateSondrelTimingValue(e.gate, e.time, e.flag, &m_Logger, valid, setup);
            if (valid)
                values << v;
        }
        return values;
    }

    static bool Near(const QVector<double>& a, const QVector<double>& b)
    {
        if (a.size() != b.size())
            return false;
        for (int i = 0; i < a.size(); ++i)
            if (std::fabs(a[i] - b[i]) > 1e-9 * std::max(1.0, std::fabs(b[i])))
                return false;
        return true;
    }

private slots:
    void sensorLinkValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("time at one gate") << 0 << 0.03 << 0.0 << 0.0 << 0.03 << true;
        QTest::newRow("3 cm in 0.03 s is 1 m/s") << 1 << 0.03 << 0.0 << 0.0 << 1.0 << true;
        QTest::newRow("time between gates keeps its fraction") << 10 << 0.0 << 0.35 << 0.0 << 0.35 << true;
        QTest::newRow("velocity between gates") << 11 << 0.0 << 0.2 << 0.0 << 1.0 << true;
        QTest::newRow("pendulum velocity, between gates") << 21 << 0.0 << 0.4 << 0.0 << 0.5 << true;
        // (W/c − W/a) over the time between the passages' mid-points: 0.5 / 0.195.
        QTest::newRow("acceleration between gates") << 12 << 0.03 << 0.2 << 0.02 << 0.5 / 0.195 << true;
        QTest::newRow("zero passage, time") << 0 << 0.0 << 0.0 << 0.0 << -1.0 << false;
        QTest::newRow("zero passage, velocity") << 1 << 0.0 << 0.0 << 0.0 << -1.0 << false;
        QTest::newRow("zero time between gates") << 11 << 0.0 << 0.0 << 0.0 << -1.0 << false;
        QTest::newRow("zero passage at the second gate") << 12 << 0.03 << 0.2 << 0.0 << -1.0 << false;
        QTest::newRow("kind not in the table") << 7 << 0.03 << 0.2 << 0.02 << 0.0 << false;
    }

    void sensorLinkValues()
    {
        QFETCH(int, kind);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(double, value);
        QFETCH(bool, valid);
        CTimingValueCalc calc;
        bool produced = !valid;
        const double result = calc.CalculateTimingValue(
            static_cast<unsigned char>(kind), a, b, c, 0.0, 0.0, &m_Logger, TimingSetup(), &produced);
        QVERIFY2(std::fabs(result - value) < 1e-12, qPrintable(QString::number(result, 'g', 12)));
        QCOMPARE(produced, valid);
        QCOMPARE(calc.CalculateTimingValue(static_cast<unsigned char>(kind), a, b, c, 0.0, 0.0, nullptr, TimingSetup()),
            0.0);
    }

    void sensorLinkAccelerationAtOneGate()
    {
        CTimingValueCalc calc;
        const TimingSetup setup;
        auto passage = [&](double d, double e, bool* valid) {
            return calc.CalculateTimingValue(2, 0, 0, 0, d, e, &m_Logger, setup, valid);
        };
        bool valid = true;
        calc.CalculateTimingValue(CTimingValueCalc::ResetKind, 0, 0, 0, 0, 0, &m_Logger, setup);
        QCOMPARE(passage(1.0, 1.03, &valid), CTimingValueCalc::NotYetValue); // 1 m/s at 1.015 s
        QVERIFY(!valid);
        QVERIFY(std::fabs(passage(2.0, 2.02, &valid) - 0.5 / 0.995) < 1e-9); // 1.5 m/s at 2.01 s
        QVERIFY(valid);
        QCOMPARE(passage(3.0, 3.0, &valid), CTimingValueCalc::NotYetValue); // zero duration: ignored
        QVERIFY(!valid);
        QCOMPARE(passage(2.0, 2.02, &valid), CTimingValueCalc::NotYetValue); // same mid-time
        QVERIFY(std::fabs(passage(4.0, 4.015, &valid) - 0.5 / 1.9975) < 1e-9); // 2 m/s at 4.0075 s
        calc.CalculateTimingValue(CTimingValueCalc::ResetKind, 0, 0, 0, 0, 0, &m_Logger, setup);
        QCOMPARE(passage(5.0, 5.03, &valid), CTimingValueCalc::NotYetValue);
    }

    void sensorLinkPendulumTimesEveryOtherPassage()
    {
        CTimingValueCalc calc;
        calc.CalculateTimingValue(CTimingValueCalc::ResetKind, 0, 0, 0, 0, 0, &m_Logger, TimingSetup());
        QVector<double> results;
        for (double e : {1.0, 1.9, 3.0, 4.1, 5.25})
            results << calc.CalculateTimingValue(20, 0, 0, 0, e - 0.01, e, &m_Logger, TimingSetup());
        QVERIFY(Near(results, {-1.0, -1.0, 2.0, -1.0, 2.25}));
    }

    void wirelessValues_data()
    {
        QTest::addColumn<int>("measurement");
        QTest::addColumn<int>("method");
        QTest::addColumn<QVector<double>>("values");
        // Gate 3 passages of 0.03 s at 1 s and 0.02 s at 2 s; gate 5 passages of
        // 0.02 s at 1.35 s and 0.015 s at 2.2 s (gate 5 is the second gate).
        QTest::newRow("time at one gate") << 0 << 0 << QVector<double> {0.03, 0.02};
        QTest::newRow("velocity at one gate") << 1 << 0 << QVector<double> {1.0, 1.5};
        // First passage: no value; then 0.5 m/s over the 0.995 s between mid-times.
        QTest::newRow("acceleration at one gate") << 2 << 0 << QVector<double> {0.5 / 0.995};
        QTest::newRow("time between gates") << 0 << 1 << QVector<double> {0.35, 0.2};
        QTest::newRow("velocity between gates") << 1 << 1 << QVector<double> {0.2 / 0.35, 1.0};
        QTest::newRow("acceleration between gates")
            << 2 << 1
            << QVector<double> {(1.5 - 1.0) / ((0.02 + 0.7 - 0.03) * 0.5), (2.0 - 1.5) / ((0.015 + 0.4 - 0.02) * 0.5)};
        QTest::newRow("velocity, pendulum") << 1 << 2 << QVector<double> {0.2 / 0.35, 1.0};
        // Acceleration has no pendulum form: the passages are timed as at one gate.
        QTest::newRow("acceleration with the pendulum method") << 2 << 2 << QVector<double> {0.03, 0.02};
        QTest::newRow("no measurement chosen") << -1 << 0 << QVector<double> {};
        QTest::newRow("no method chosen") << 0 << -1 << QVector<double> {};
        QTest::newRow("method out of range") << 0 << 3 << QVector<double> {};
    }

    void wirelessValues()
    {
        QFETCH(int, measurement);
        QFETCH(int, method);
        QFETCH(QVector<double>, values);
        const bool betweenGates = method >= 1;
        QVector<Edge> edges = {{3, 1000000, 0}, {3, 1030000, 1}};
        if (betweenGates)
            edges << Edge {5, 1350000, 0} << Edge {5, 1370000, 1};
        edges << Edge {3, 2000000, 0} << Edge {3, 2020000, 1};
        if (betweenGates)
            edges << Edge {5, 2200000, 0} << Edge {5, 2215000, 1};
        CTimingValueCalc calc;
        const QVector<double> results = Feed(calc, edges, Setup(measurement, method));
        QVERIFY2(Near(results, values), qPrintable(QString::number(results.value(0), 'g', 12)));
    }

    void wirelessAccelerationReportsDurationWithoutValue()
    {
        CTimingValueCalc calc;
        bool valid = true;
        const TimingSetup setup = Setup(2, 0);
        calc.CalculateSondrelTimingValue(-1, 0, 0, &m_Logger, valid, setup);
        calc.CalculateSondrelTimingValue(0, 1000000, 0, &m_Logger, valid, setup);
        const double first = calc.CalculateSondrelTimingValue(0, 1030000, 1, &m_Logger, valid, setup);
        QVERIFY(!valid); // the first passage sets it to false
        QVERIFY(std::fabs(first - 0.03) < 1e-12);
    }

    void wirelessPendulumTimesEveryOtherPassageByItsFlagZeroEdge()
    {
        QVector<Edge> edges;
        for (qint64 t : {1000000, 1900000, 3000000, 4100000, 5250000})
            edges << Edge {2, t, 0} << Edge {2, t + 40000, 1};
        CTimingValueCalc calc;
        QVERIFY(Near(Feed(calc, edges, Setup(0, 2)), {2.0, 2.25}));
    }

    void wirelessRejectsBadReports()
    {
        CTimingValueCalc calc;
        const TimingSetup setup = Setup(1, 0);
        bool valid = false;
        calc.CalculateSondrelTimingValue(-1, 0, 0, &m_Logger, valid, setup);
        for (int gate : {14, 200}) {
            QCOMPARE(calc.CalculateSondrelTimingValue(gate, 1000000, 0, &m_Logger, valid, setup), -1.0);
            QCOMPARE(calc.CalculateSondrelTimingValue(gate, 1030000, 1, &m_Logger, valid, setup), -1.0);
        }
        QCOMPARE(calc.CalculateSondrelTimingValue(4, -20, 0, &m_Logger, valid, setup), -1.0);
        QVERIFY(!valid);
        QCOMPARE(calc.FirstGate(), -1); // nothing was stored
        QCOMPARE(calc.Gate(4).edge0Time, qint64(-1));
        // A zero-duration passage gives no value and leaves the gate ready for the next.
        QCOMPARE(calc.CalculateSondrelTimingValue(4, 1000000, 0, &m_Logger, valid, setup), -1.0);
        QCOMPARE(calc.CalculateSondrelTimingValue(4, 1000000, 1, &m_Logger, valid, setup), -1.0);
        QVERIFY(!valid);
        QCOMPARE(calc.Gate(4).edge0Time, qint64(-1));
        QVERIFY(Near(Feed(calc, {{4, 1000000, 0}, {4, 1000000, 1}, {4, 2000000, 0}, {4, 2030000, 1}}, setup), {1.0}));
        // Zero time between the gates.
        QVERIFY(
            Feed(calc, {{0, 1000000, 0}, {0, 1030000, 1}, {1, 1000000, 0}, {1, 1020000, 1}}, Setup(1, 1)).isEmpty());
    }

    void wirelessUsesTheLatestEdgesAndTheFirstTwoGates()
    {
        CTimingValueCalc calc;
        // Gate 7's blocking is reported twice before it unblocks: the latest counts.
        QVERIFY(Near(Feed(calc, {{7, 1000000, 0}, {7, 1010000, 0}, {7, 1040000, 1}}, Setup(0, 0)), {0.03}));
        // After a reset the first gate and the first other gate are used; a third
        // gate's reports are kept but never used.
        const QVector<double> values = Feed(calc,
            {{2, 1000000, 0}, {6, 1100000, 0}, {9, 1200000, 0}, {2, 1030000, 1}, {9, 1230000, 1}, {6, 1120000, 1}},
            Setup(0, 1));
        QVERIFY(Near(values, {0.1}));
        QCOMPARE(calc.FirstGate(), 2);
        QCOMPARE(calc.SecondGate(), 6);
        QCOMPARE(calc.Gate(9).edge1Time, qint64(1230000));
    }

    void timingKindFromTheSetUp()
    {
        const int expected[3][3] = {{0, 10, 20}, {1, 11, 21}, {2, 12, 0}};
        for (int m = 0; m < 3; ++m)
            for (int method = 0; method < 3; ++method)
                QCOMPARE(CTimingValueCalc::TimingKind(m, method), expected[m][method]);
        QCOMPARE(CTimingValueCalc::TimingKind(-1, 0), -1);
        QCOMPARE(CTimingValueCalc::TimingKind(0, -1), -1);
        QCOMPARE(CTimingValueCalc::TimingKind(3, 0), -1);
    }
};

QTEST_APPLESS_MAIN(TimingValuesTest)
#include "tst_timing_values.moc"
