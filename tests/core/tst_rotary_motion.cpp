// Rotary motion: turns counted at the wrap both ways, angle, distance and
// velocities from a steady rotation, and state that advances once per sample
// and per channel.
#include "core/GlobalConstants.h"
#include "core/RotaryCalc.h"

#include <QTest>
#include <QVector>

#include <cmath>

namespace {

constexpr double kGain = 0.06525; // catalogue gain of both rotary slots
constexpr int kZero = 2048;
constexpr double kPi = 3.14159265358979323846;

} // namespace

class RotaryMotionTest : public QObject
{
    Q_OBJECT

private slots:
    void turnsAreCountedAtTheWrapBothWays_data()
    {
        // Each row pairs raw readings with the turn count expected after each of them, so both
        // lists must have the same length.
        QTest::addColumn<QVector<double>>("raws");
        QTest::addColumn<QVector<double>>("turns");
        QTest::newRow("forward over the end") << QVector<double> {4000, 4000, 100} << QVector<double> {0, 0, 1};
        QTest::newRow("backward over the end") << QVector<double> {100, 100, 4000} << QVector<double> {0, 0, -1};
        // The drop from 3900 to 350 is 3550 units, yet it is no crossing: a large step alone does
        // not count, the reading must also land close enough to the end of the scale.
        QTest::newRow("a drop that stays above the margin") << QVector<double> {3900, 350} << QVector<double> {0, 0};
        QTest::newRow("crossing right after rising above the margin")
            << QVector<double> {3700, 3900, 100, 400} << QVector<double> {0, 0, 1, 1};
        // 100, 2000, 4000 climbs in steps of about 2000 without counting; the count changes at
        // 4000 to 100 (twice) and at 150 to 4050, which takes one turn back.
        QTest::newRow("two turns forward, one back")
            << QVector<double> {4000, 100, 2000, 4000, 100, 150, 4050} << QVector<double> {0, 1, 1, 1, 2, 2, 1};
    }

    void turnsAreCountedAtTheWrapBothWays()
    {
        QFETCH(QVector<double>, raws);
        QFETCH(QVector<double>, turns);
        CRotaryCalc calc;
        for (int n = 0; n < raws.size(); ++n) {
            // All seven measurements are asked with the same sample number, so the crossing must
            // be counted on one of these calls and neither repeated nor undone by the other six.
            for (int m = 0; m < 7; ++m)
                calc.CalcRotary2(m, 3, raws[n], kZero, kGain, 0.025, n, 0.1);
            QCOMPARE(calc.Turns(3), turns[n]);
        }
        QCOMPARE(calc.Turns(2), 0.0); // other channels are untouched
    }

    void firstSampleGivesNoMotion()
    {
        CRotaryCalc calc;
        // 3000 lies 952 units above kZero, about 62°, but the result is 0 because motion is
        // measured from the first sample of the run.
        for (int m = 0; m < 4; ++m)
            QCOMPARE(calc.CalcRotary2(m, 0, 3000.0, kZero, kGain, 0.025, 0, 0.1), 0.0);
        for (int m = 4; m < 7; ++m)
            QCOMPARE(calc.CalcRotary2(m, 0, 3000.0, kZero, kGain, 0.025, 0, 0.1), NoConversionValue);
        QCOMPARE(calc.CalcRotary2(9, 0, 3000.0, kZero, kGain, 0.025, 0, 0.1), 0.0);
    }

    void steadyRotationGivesAngleVelocityAndNoAcceleration()
    {
        // 50 raw units every 0.05 s: 3.2625° per sample, 1.1388 rad/s.
        const double interval = 0.05;
        const double radius = 0.025;
        // 3.2625° in 0.05 s is 65.25°/s, and the factor pi / 180 turns that into 1.1388 rad/s.
        const double omega = kGain * 50 / interval * kPi / 180.0;
        CRotaryCalc calc;
        double values[7] = {};
        for (int n = 0; n <= 60; ++n) {
            for (int m = 0; m < 7; ++m)
                values[m] = calc.CalcRotary2(m, 0, 300.0 + 50.0 * n, kZero, kGain, radius, n, interval);
            // Up to sample 39 there is too little history for a velocity: index 3 answers 0 and
            // index 4 answers NoConversionValue, so callers must handle both forms of "not yet".
            if (n <= 39) {
                QCOMPARE(values[3], 0.0);
                QCOMPARE(values[4], NoConversionValue);
            }
        }
        // The smoothed angle trails the newest by nine samples.
        const double angle = kGain * 50 * (60 - 9);
        // A tolerance is used because QCOMPARE on doubles is relative: against 0 it would accept
        // nothing but an exact 0.
        QVERIFY(qAbs(values[0] - angle) < 1e-9);
        QVERIFY(qAbs(values[1] - angle * kPi / 180.0) < 1e-9);
        QVERIFY(qAbs(values[2] - angle / 360.0 * 2.0 * kPi * radius) < 1e-9);
        QVERIFY(qAbs(values[3] - omega) < 1e-9);
        QVERIFY(qAbs(values[4]) < 1e-9);
        QVERIFY(qAbs(values[5] - radius * omega) < 1e-9);
        QVERIFY(qAbs(values[6]) < 1e-9);
    }

    void slowRotationReportsNoAngularVelocity()
    {
        CRotaryCalc calc;
        // Starts at a value the test must not end with, so the final 0 has to come from the
        // calculation.
        double omega = -1.0;
        for (int n = 0; n <= 50; ++n)
            omega = calc.CalcRotary2(3, 0, 1000.0 + 10.0 * n, kZero, kGain, 0.025, n, 0.05); // 0.23 rad/s
        QCOMPARE(omega, 0.0);
    }

    void resultsDoNotDependOnHowManyMeasurementsAreActive()
    {
        CRotaryCalc alone;
        CRotaryCalc withOthers;
        for (int n = 0; n < 120; ++n) {
            // An accelerating turn with a wrap and a jerk in it.
            const double raw = std::fmod(500.0 + 0.9 * n * n + (n == 70 ? 400.0 : 0.0), 4096.0);
            const double angle = alone.CalcRotary2(0, 1, raw, kZero, kGain, 0.03, n, 0.02);
            const double velocity = alone.CalcRotary2(3, 1, raw, kZero, kGain, 0.03, n, 0.02);
            double all[7];
            for (int m = 0; m < 7; ++m)
                all[m] = withOthers.CalcRotary2(m, 1, raw, kZero, kGain, 0.03, n, 0.02);
            QCOMPARE(all[0], angle);
            QCOMPARE(all[3], velocity);
        }
        QCOMPARE(withOthers.Turns(1), alone.Turns(1));
    }

    void distanceOfTwoWholeTurnsOfTheAngle()
    {
        // Three turns forward, then settle where the angle is 720°.
        QVector<double> raws;
        for (double r = 2048; r < 3900; r += 200)
            raws << r;
        // Each pass starts at 50 after a reading of 3848 or 3850, which gives the three crossings.
        for (int turn = 0; turn < 3; ++turn)
            for (double r = 50; r < 4000; r += 200)
                raws << r;
        // This is about 1312.4, so the step down from 3850 must not count as a fourth turn.
        const double settle = kZero - 48.0 / kGain; // 256 × 3 − 48 = 720°
        for (int i = 0; i < 40; ++i)
            raws << settle; // long enough for the smoothing to settle on it
        CRotaryCalc calc;
        double distance = 0.0;
        double degrees = -1.0;
        for (int n = 0; n < raws.size(); ++n) {
            distance = calc.CalcRotary2(2, 0, raws[n], kZero, kGain, 0.025, n, 0.1);
            degrees = calc.CalcRotary2(0, 0, raws[n], kZero, kGain, 0.025, n, 0.1);
        }
        QCOMPARE(calc.Turns(0), 3.0);
        // Two turns at radius 0.025 give 2 × 2 × pi × 0.025 = 0.3141593; distance keeps growing
        // over whole turns, while the angle below returns to 0 at 720°.
        QVERIFY2(qAbs(distance - 0.3141593) < 1e-6, qPrintable(QString::number(distance, 'g', 10)));
        QVERIFY(qAbs(degrees) < 1e-9);
    }

    void singleReadingLeavesTheRunsStateAlone()
    {
        CRotaryCalc calc;
        for (int n = 0; n < 3; ++n)
            calc.CalcRotary2(0, 0, n == 2 ? 100.0 : 4000.0, kZero, kGain, 0.025, n, 0.1);
        // Taken at sample 2 and asked again at sample 2 below, so that the repeated question does
        // not itself advance the run.
        const double angle = calc.CalcRotary2(9, 0, 100.0, kZero, kGain, 0.025, 2, 0.1);
        // A snapshot with sample number 0 and a wrapping reading changes nothing.
        calc.CalcRotary2(0, 0, 3000.0, kZero, kGain, 0.025, 0, 0.1, 4096, true);
        // After the run's last reading of 100, a reading of 4000 would normally count one turn
        // back, and sample number 0 would normally restart the run; the last argument prevents
        // both.
        calc.CalcRotary2(0, 0, 4000.0, kZero, kGain, 0.025, 1, 0.1, 4096, true);
        QCOMPARE(calc.Turns(0), 1.0);
        QCOMPARE(calc.CalcRotary2(9, 0, 100.0, kZero, kGain, 0.025, 2, 0.1), angle);
    }

    void newRunStartsAfreshAndChannelsAreIndependent()
    {
        CRotaryCalc calc;
        for (int n = 0; n < 3; ++n) {
            calc.CalcRotary2(0, 0, n == 2 ? 100.0 : 4000.0, kZero, kGain, 0.025, n, 0.1);
            calc.CalcRotary2(0, 1, 2000.0, kZero, kGain, 0.025, n, 0.1);
        }
        QCOMPARE(calc.Turns(0), 1.0);
        QCOMPARE(calc.Turns(1), 0.0);
        // Sample number 0 is what starts a new run: it clears the turns and makes 1000 the new
        // starting position.
        QCOMPARE(calc.CalcRotary2(0, 0, 1000.0, kZero, kGain, 0.025, 0, 0.1), 0.0);
        QCOMPARE(calc.Turns(0), 0.0);
        QCOMPARE(calc.CalcRotary2(0, 40, 1000.0, kZero, kGain, 0.025, 0, 0.1), 0.0); // outside the frame
    }
};

QTEST_APPLESS_MAIN(RotaryMotionTest)
#include "tst_rotary_motion.moc"
