// Smart pulley (velocity from period words or analog readings, its hold,
// distance and acceleration) and wind speed (one-second averaging, unit
// factors by measurement).
#include "core/SmartPulley.h"
#include "core/WindSpeed.h"

#include <QTest>

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadius = 0.0318;
} // namespace

class SmartPulleyAndWindTest : public QObject
{
    Q_OBJECT

private slots:
    void pulleyVelocityFromAPeriodWord_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<double>("period"); // seconds
        QTest::newRow("100 µs units") << (0x8000 | 500) << 0.05;
        QTest::newRow("1 µs units") << 1000 << 0.001;
        QTest::newRow("10 µs units") << (0x4000 | 1000) << 0.01;
        QTest::newRow("1 ms units") << (0xC000 | 100) << 0.1;
    }

    void pulleyVelocityFromAPeriodWord()
    {
        QFETCH(int, word);
        QFETCH(double, period);
        CSensor_SmartPully pulley;
        const double v = pulley.calcVal_SmartPully(word, 0, 0.01f, 0, false, kRadius);
        const double expected = 2.0 * kPi * kRadius / 10.0 / period; // one spoke gap of ten per period
        QVERIFY2(std::fabs(v - expected) < expected * 1e-6, qPrintable(QString::number(v, 'g', 10)));
    }

    void pulleyIgnoresCorruptPeriodWords()
    {
        CSensor_SmartPully pulley;
        QCOMPARE(pulley.calcVal_SmartPully(-5.0, 0, 0.01f, 0, false, kRadius), 0.0);
        QCOMPARE(pulley.calcVal_SmartPully(70000.0, 1, 0.01f, 0, false, kRadius), 0.0);
        QCOMPARE(pulley.calcVal_SmartPully(0x8000, 2, 0.01f, 0, false, kRadius), 0.0); // period 0
    }

    void pulleyHoldsTheLastVelocityForTheHoldTime()
    {
        // At T = 0.01 s the 200 ms hold is 20 samples.
        CSensor_SmartPully pulley;
        const double v = pulley.calcVal_SmartPully(0x8000 | 500, 0, 0.01f, 0, false, kRadius);
        for (long n = 1; n <= 19; ++n)
            QCOMPARE(pulley.calcVal_SmartPully(0, n, 0.01f, 0, false, kRadius), v);
        QCOMPARE(pulley.calcVal_SmartPully(0, 20, 0.01f, 0, false, kRadius), 0.0);
    }

    void pulleyHoldAtASlowRateKeepsItsWholeSamples()
    {
        // 0.2 s at 0.1 s is two samples, though 0.1 in single precision is above 0.1.
        CSensor_SmartPully pulley;
        const double v = pulley.calcVal_SmartPully(0x8000 | 500, 0, 0.1f, 0, false, kRadius);
        QCOMPARE(pulley.calcVal_SmartPully(0, 1, 0.1f, 0, false, kRadius), v);
        QCOMPARE(pulley.calcVal_SmartPully(0, 2, 0.1f, 0, false, kRadius), 0.0);
    }

    void pulleyDistanceCountsEachSampleOnce()
    {
        CSensor_SmartPully alone;
        CSensor_SmartPully withOthers;
        double distance = 0.0;
        for (long n = 0; n < 100; ++n) {
            distance = alone.calcVal_SmartPully(25.0, n, 0.01f, 1, true, kRadius);
            for (int m = 0; m < 3; ++m)
                withOthers.calcVal_SmartPully(25.0, n, 0.01f, m, true, kRadius);
        }
        // 0.99 m/s for 100 samples of 0.01 s.
        const double v = 25.0f * 0.0396f;
        QVERIFY(std::fabs(distance - v * 100 * double(0.01f)) < 1e-5);
        QCOMPARE(withOthers.calcVal_SmartPully(25.0, 99, 0.01f, 1, true, kRadius), distance);
    }

    void pulleyAccelerationFollowsTheVelocity()
    {
        // Analog velocity rising 0.0396 m/s every 0.1 s: 0.396 m/s².
        CSensor_SmartPully pulley;
        QCOMPARE(pulley.calcVal_SmartPully(10.0, 0, 0.1f, 2, true, kRadius), 0.0); // nothing to differ from yet
        for (long n = 1; n < 10; ++n) {
            const double a = pulley.calcVal_SmartPully(10.0 + n, n, 0.1f, 2, true, kRadius);
            QVERIFY2(std::fabs(a - 0.396) < 1e-4, qPrintable(QString::number(a)));
        }
        // Steady velocity: no acceleration once it has held for the hold time.
        double a = -1.0;
        for (long n = 10; n < 14; ++n)
            a = pulley.calcVal_SmartPully(19.0, n, 0.1f, 2, true, kRadius);
        QCOMPARE(a, 0.0);
    }

    void pulleyAccelerationBetweenSpokeReports()
    {
        // Spoke reports 0.1 s apart (held in between): 0.05 s, then 0.04 s periods.
        CSensor_SmartPully pulley;
        const float t = 0.01f;
        const double v1 = pulley.calcVal_SmartPully(0x8000 | 500, 0, t, 0, false, kRadius);
        for (long n = 1; n < 10; ++n)
            QCOMPARE(pulley.calcVal_SmartPully(0, n, t, 2, false, kRadius), 0.0);
        const double v2 = pulley.calcVal_SmartPully(0x8000 | 400, 10, t, 0, false, kRadius);
        const double a = pulley.calcVal_SmartPully(0x8000 | 400, 10, t, 2, false, kRadius);
        QVERIFY(std::fabs(a - (v2 - v1) / (10 * double(t))) < 1e-3);
    }

    void windSpeedAveragesOneSecond()
    {
        // 10 samples per second, readings equal to the sample number.
        CSensor_WindSpeed wind;
        for (long n = 0; n <= 9; ++n)
            QCOMPARE(wind.calcWindSpeed(float(n), n, 0, 10.0f), 0.0);
        QCOMPARE(wind.Window(), 10);
        // The mean of the scaled readings 1 to 10: 1.0058 × (1 + … + 10).
        const double first = wind.calcWindSpeed(10.0f, 10, 0, 10.0f);
        QVERIFY(std::fabs(first - 1.0058 * 55) < 1e-3);
        QCOMPARE(wind.calcWindSpeed(10.0f, 10, 0, 10.0f), first); // a further measurement of the sample
        const double next = wind.calcWindSpeed(11.0f, 11, 0, 10.0f);
        QVERIFY(std::fabs(next - 1.0058 * 65) < 1e-3);
    }

    void windSpeedWithoutAWindow_data()
    {
        QTest::addColumn<float>("rate");
        QTest::addColumn<float>("reading");
        QTest::addColumn<double>("speed");
        QTest::newRow("one sample per second") << 1.0f << 3.0f << double(3.0f * 1.0058f);
        QTest::newRow("slower than one per second") << 0.5f << 3.0f << 0.0;
        QTest::newRow("below 0.01 reads 0") << 1.0f << 0.005f << 0.0;
        QTest::newRow("rate not a number") << std::nanf("") << 3.0f << 0.0;
    }

    void windSpeedWithoutAWindow()
    {
        QFETCH(float, rate);
        QFETCH(float, reading);
        QFETCH(double, speed);
        CSensor_WindSpeed wind;
        QCOMPARE(wind.calcWindSpeed(reading, 0, 0, rate), speed);
        QCOMPARE(wind.calcWindSpeed(reading, 1, 0, rate), speed);
    }

    void windMeasurementsGetTheFactorOfTheirUnit_data()
    {
        QTest::addColumn<int>("measurement");
        QTest::addColumn<double>("perUnit"); // the unit's share of the km/h : mph : knots ratio
        QTest::newRow("km/h") << 0 << 3.6;
        QTest::newRow("mph") << 1 << 2.23694;
        QTest::newRow("knots") << 2 << 1.94384;
    }

    void windMeasurementsGetTheFactorOfTheirUnit()
    {
        QFETCH(int, measurement);
        QFETCH(double, perUnit);
        CSensor_WindSpeed wind;
        const int unit = CSensor_WindSpeed::UnitIndexOfMeasurement(measurement);
        const double base = wind.calcWindSpeed(2.0f, 0, 0, 1.0f);
        const double speed = wind.calcWindSpeed(2.0f, 0, unit, 1.0f);
        // All three unit factors are the same multiple (1.38994) of their unit's ratio.
        QVERIFY2(std::fabs(speed / base / perUnit - 1.38994) < 1e-4, qPrintable(QString::number(speed / base)));
        QCOMPARE(CSensor_WindSpeed::UnitIndexOfMeasurement(3), -1);
        QCOMPARE(wind.calcWindSpeed(2.0f, 0, -1, 1.0f), 0.0);
    }
};

QTEST_APPLESS_MAIN(SmartPulleyAndWindTest)
#include "tst_smart_pulley_and_wind.moc"
