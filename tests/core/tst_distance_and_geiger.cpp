// Motion from distance sensors (position, velocity, acceleration once per
// sample, per channel, without a start-of-run spike) and the Geiger counter's
// totals and rates.
#include "core/DistanceCalc.h"
#include "core/GeigerCalc.h"
#include "core/GlobalConstants.h"
#include "loggerapi/ILogger.h"

#include <QTest>
#include <QVector>

// Checks the motion worked out from distance readings and the totals and rates worked out from
// Geiger counts, using short runs with hand-made answers. Samples go in by rising number, because
// velocity, acceleration and totals build on the samples before. One sample is converted several
// times under the same number, once per measurement, and the channel's stored state may advance
// only once for it. Single readings and missing values must leave that state as it was.
class DistanceAndGeigerTest : public QObject
{
    Q_OBJECT

private slots:
    // The second argument picks the result: 0 metres, 1 centimetres, 2 velocity, 3 acceleration.
    // An unknown number, here 7, gives 0.
    void wirelessDistanceGivesPositionVelocityAndAcceleration()
    {
        // raw in 1/400 m at T = 0.1 s: 2.0 m, 2.1 m, 2.3 m, 2.6 m.
        const int raws[] = {800, 840, 920, 1040};
        const double positions[] = {2.0, 2.1, 2.3, 2.6};
        // From 800 to 840 raw units is 0.1 m, which over 0.1 s makes 1.0 m/s.
        const double velocities[] = {0.0, 1.0, 2.0, 3.0}; // no velocity before a second position
        // At sample 1 the first velocity appears; its difference to the placeholder 0.0 would be a
        // false 10 m/s². At sample 2, (2.0 - 1.0) / 0.1 gives a real 10.
        const double accelerations[] = {0.0, 0.0, 10.0, 10.0}; // none before a second velocity
        CDistanceCalc calc {nullptr};
        for (int n = 0; n < 4; ++n) {
            // All four measurements active, each converted in turn.
            QCOMPARE(calc.calcNewDistance(raws[n], 0, 2, n, 0.1), positions[n]);
            QCOMPARE(calc.calcNewDistance(raws[n], 1, 2, n, 0.1), positions[n] * 100.0);
            // QCOMPARE takes doubles by relative difference, which leaves no room for rounding
            // around an expected 0.0, hence the absolute tolerance.
            QVERIFY(qAbs(calc.calcNewDistance(raws[n], 2, 2, n, 0.1) - velocities[n]) < 1e-9);
            QVERIFY(qAbs(calc.calcNewDistance(raws[n], 3, 2, n, 0.1) - accelerations[n]) < 1e-9);
            QCOMPARE(calc.MotionOf(2).lastSample, long(n));
        }
        QCOMPARE(calc.calcNewDistance(800, 7, 2, 4, 0.1), 0.0);
    }

    void motionDoesNotDependOnHowManyMeasurementsAreActive()
    {
        CDistanceCalc oneActive {nullptr};
        CDistanceCalc allActive {nullptr};
        for (int n = 0; n < 20; ++n) {
            // The steps grow (3, 9, 15 raw units), so the velocity differs at each sample and a
            // value left from the previous one would show.
            const int raw = 800 + n * n * 3;
            const double single = oneActive.calcNewDistance(raw, 2, 0, n, 0.05);
            for (int m = 0; m < 4; ++m)
                allActive.calcNewDistance(raw, m, 0, n, 0.05);
            // This is the fifth call for sample n. Had the earlier four each moved the position
            // on, the difference, and with it the velocity, would be 0 here.
            QCOMPARE(allActive.calcNewDistance(raw, 2, 0, n, 0.05), single);
        }
    }

    // The calls alternate between channels 0 and 1. With shared state, each position would be
    // compared with the other sensor's.
    void twoDistanceSensorsKeepTheirOwnMotion()
    {
        CDistanceCalc calc {nullptr};
        for (int n = 0; n < 5; ++n) {
            calc.calcNewDistance(800 + 40 * n, 0, 0, n, 0.1); // 1 m/s away
            calc.calcNewDistance(2000 - 80 * n, 0, 1, n, 0.1); // 2 m/s towards
        }
        QVERIFY(qAbs(calc.MotionOf(0).velocity - 1.0) < 1e-9);
        QVERIFY(qAbs(calc.MotionOf(1).velocity + 2.0) < 1e-9);
    }

    void sensorLinkDistanceRuleGivesOutgoingAndIncomingMotion()
    {
        LoggerRunState runState;
        QVector<int> resets;
        // Each reset is noted as channel * 100 + measurement, so channel 4 with measurement 0
        // becomes 400.
        CDistanceCalc calc([&](int channel, int measurement) { resets << channel * 100 + measurement; });
        const double metres[] = {1.0, 1.2, 1.6};
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(calc.ConvertDistanceRule(25, metres[n], 0, 12, false, 0, n, 4, 0.1, &runState), metres[n]);
            QCOMPARE(runState.positionTable[4][0], n);
            QCOMPARE(calc.LastDistance(4), metres[n]);
        }
        // The last two steps are 0.2 m and 0.4 m in 0.1 s: 2 m/s, then 4 m/s, and so 20 m/s².
        // Measurements 3 and 4 return the same two values with the sign turned. All four calls
        // repeat sample 2, so they must not add to the history.
        QVERIFY(qAbs(calc.ConvertDistanceRule(25, 1.6, 0, 12, false, 1, 2, 4, 0.1, &runState) - 4.0) < 1e-9);
        QVERIFY(qAbs(calc.ConvertDistanceRule(25, 1.6, 0, 12, false, 2, 2, 4, 0.1, &runState) - 20.0) < 1e-9);
        QVERIFY(qAbs(calc.ConvertDistanceRule(25, 1.6, 0, 12, false, 3, 2, 4, 0.1, &runState) + 4.0) < 1e-9);
        QVERIFY(qAbs(calc.ConvertDistanceRule(25, 1.6, 0, 12, false, 4, 2, 4, 0.1, &runState) + 20.0) < 1e-9);
        QCOMPARE(resets, QVector<int>({400})); // the work data of the run's first sample only
        // Newest first; the fourth place is still 0.0 after three samples.
        const std::array<double, 4> history = {1.6, 1.2, 1.0, 0.0};
        QCOMPARE(calc.History(4), history);
    }

    void wirelessDistanceRuleScaleFollowsTheFirmware_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<double>("metres");
        QTest::newRow("version 13: centimetres") << 13 << 2.5;
        QTest::newRow("version 14: millimetres") << 14 << 0.25;
    }

    void wirelessDistanceRuleScaleFollowsTheFirmware()
    {
        QFETCH(int, version);
        QFETCH(double, metres);
        CDistanceCalc calc {nullptr};
        // The same 250 is 2.5 m when divided by 100 and 0.25 m when divided by 1000.
        QCOMPARE(calc.ConvertDistanceRule(103, 250.0, version, 70, false, 0, 0, 0, 0.1, nullptr), metres);
        QCOMPARE(calc.ConvertDistanceRule(103, 250.0, version, 70, false, 1, 0, 0, 0.1, nullptr), 0.0);
    }

    // The run holds 1.0, 1.1 and 1.2 m when the single readings arrive. These carry sample number
    // 0, which must not be taken for the start of a new run.
    void singleReadingLeavesTheRunsStateAlone()
    {
        LoggerRunState runState;
        CDistanceCalc calc {nullptr};
        for (int n = 0; n < 3; ++n)
            calc.ConvertDistanceRule(103, 100.0 + 10 * n, 13, 70, false, 0, n, 1, 0.1, &runState);
        const CDistanceCalc::Motion before = calc.MotionOf(1);
        const std::array<double, 4> history = calc.History(1);
        QCOMPARE(calc.ConvertDistanceRule(103, 500.0, 13, 70, true, 0, 0, 1, 0.1, &runState), 5.0);
        double distance = 0.0;
        QCOMPARE(calc.CalcOnlyDistance(12, true, distance, 0, 7.0, 0, 1, &runState), 7.0);
        QCOMPARE(distance, 7.0);
        QCOMPARE(calc.LastDistance(1), 1.2);
        QCOMPARE(calc.History(1), history);
        QCOMPARE(runState.positionTable[1][0], 2);
        QCOMPARE(calc.MotionOf(1).position, before.position);
        QCOMPARE(calc.MotionOf(1).velocity, before.velocity);
        QCOMPARE(calc.MotionOf(1).lastSample, before.lastSample);
        QCOMPARE(calc.calcNewDistance(4000, 0, 1, 0, 0.1, true), 10.0);
        // A single reading has no earlier position of its own, so the velocity returned is the one
        // the run stored.
        QCOMPARE(calc.calcNewDistance(4000, 2, 1, 0, 0.1, true), before.velocity);
        QCOMPARE(calc.MotionOf(1).position, before.position);
    }

    // NoConversionValue is passed through as the result, and both the position and the table entry
    // stay at sample 0.
    void noDistanceStoresNothingAndKeepsTheMotion()
    {
        LoggerRunState runState;
        CDistanceCalc calc {nullptr};
        calc.ConvertDistanceRule(25, 1.0, 0, 12, false, 0, 0, 0, 0.1, &runState);
        QCOMPARE(
            calc.ConvertDistanceRule(25, NoConversionValue, 0, 12, false, 0, 1, 0, 0.1, &runState), NoConversionValue);
        QCOMPARE(calc.MotionOf(0).position, 1.0);
        QCOMPARE(runState.positionTable[0][0], 0);
    }

    void geigerCounterTotalsAndRates()
    {
        struct Row {
            double raw, total, perMinute, perSecond;
        };
        // One run at T = 0.5 s, in sample order.
        const Row rows[] = {
            {3.0, 3.0, 360.0, 6.0}, {5.0, 8.0, 600.0, 10.0}, {0.0, 8.0, 0.0, 0.0},
            {2.7, 10.0, 240.0, 4.0}, // the fraction is no count
            {-4.0, 10.0, 0.0, 0.0}, // a corrupt negative count counts nothing
        };
        CGeigerCalc calc;
        long n = 0;
        for (const Row& r : rows) {
            // Each measurement converted in turn; the total takes the sample once.
            QCOMPARE(calc.CalcGMCounter(6, n, r.raw, 0, 0.5), r.total);
            // Three counts in 0.5 s are 6 per second and 360 per minute.
            QCOMPARE(calc.CalcGMCounter(6, n, r.raw, 1, 0.5), r.perMinute);
            QCOMPARE(calc.CalcGMCounter(6, n, r.raw, 2, 0.5), r.perSecond);
            // Asking for the total again must not add the sample's counts a second time.
            QCOMPARE(calc.CalcGMCounter(6, n, r.raw, 0, 0.5), r.total);
            ++n;
        }
    }

    void geigerCounterRestartsAtSampleZeroAndHandlesNoInterval()
    {
        CGeigerCalc calc;
        calc.CalcGMCounter(0, 0, 10.0, 0, 1.0);
        calc.CalcGMCounter(0, 1, 10.0, 0, 1.0);
        // The total was 20 by now; sample 0 drops it, so only the new 4 counts remain.
        QCOMPARE(calc.CalcGMCounter(0, 0, 4.0, 0, 1.0), 4.0);
        // With an interval of 0 there is nothing to divide by, and both rates give the plain
        // count.
        QCOMPARE(calc.CalcGMCounter(0, 1, 6.0, 1, 0.0), 6.0);
        QCOMPARE(calc.CalcGMCounter(0, 1, 6.0, 2, 0.0), 6.0);
        QCOMPARE(calc.CalcGMCounter(0, 1, 6.0, 3, 1.0), 0.0);
        QCOMPARE(calc.CalcGMCounter(1, 0, 9.0, 0, 1.0), 9.0); // another channel, its own total
    }
};

QTEST_APPLESS_MAIN(DistanceAndGeigerTest)
#include "tst_distance_and_geiger.moc"
