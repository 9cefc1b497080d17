// Heart rate from a pulse waveform: clean peaks give their rate from the fourth
// beat on, a flat line gives 0, and a lost pulse resets the rate whatever the
// ring position of the last beat.
#include "core/HeartRateCalc.h"

#include <QTest>

namespace {

// 1/64 s is exact in binary, so beat times and their differences carry no
// rounding and the whole-number rate is exact.
constexpr double kInterval = 1.0 / 64.0;

// The first pulse starts 0.5 s into the run, beyond the 0.3 s minimum interval.
constexpr long kStart = 32;

// A pulse of 400 raw units lasting 6 samples, every `period` samples from
// kStart; optionally a second, equal pulse `echo` samples after each.
double Pulse(long n, int period, int echo = 0)
{
    if (n < kStart)
        return 0.0;
    const long phase = (n - kStart) % period;
    if (phase < 6)
        return 400.0;
    if (echo > 0 && phase >= echo && phase < echo + 6)
        return 400.0;
    return 0.0;
}

} // namespace

class HeartRateTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanPeaksGiveTheirRateFromTheFourthBeat_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<double>("bpm");
        QTest::newRow("0.75 s") << 48 << 80.0;
        QTest::newRow("1 s") << 64 << 60.0;
        QTest::newRow("0.5 s") << 32 << 120.0;
        QTest::newRow("0.375 s") << 24 << 160.0;
    }

    void cleanPeaksGiveTheirRateFromTheFourthBeat()
    {
        QFETCH(int, period);
        QFETCH(double, bpm);
        CSondrelHeartRateCalc calc;
        long firstRate = -1;
        double rate = 0.0;
        for (long n = 0; n < kStart + 20 * period; ++n) {
            rate = calc.CalcSondrelHeartRateAnalog_newVersion(Pulse(n, period), kInterval);
            if (rate != 0.0 && firstRate < 0) {
                firstRate = n;
                QCOMPARE(rate, bpm);
            }
            if (firstRate >= 0)
                QCOMPARE(rate, bpm); // the mean over more intervals, then over the last nine
        }
        // The first rate comes within the fourth pulse.
        QVERIFY(firstRate >= kStart + 3 * period && firstRate < kStart + 4 * period);
        QCOMPARE(calc.BeatCount(), 20);
        QCOMPARE(calc.MinimumInterval(), period * kInterval / 2.0);
    }

    void flatLineGivesNoRate_data()
    {
        QTest::addColumn<double>("level");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("mid-scale") << 2048.0;
    }

    void flatLineGivesNoRate()
    {
        QFETCH(double, level);
        CSondrelHeartRateCalc calc;
        for (long n = 0; n < 64 * 20; ++n)
            QCOMPARE(calc.CalcSondrelHeartRateAnalog_newVersion(level, kInterval), 0.0);
    }

    void lostPulseResetsTheRateAtEveryRingPosition_data()
    {
        QTest::addColumn<int>("beats");
        // The ring holds ten beat times; the last beat before the loss sits at
        // every kind of position, the first two included.
        for (int beats : {5, 10, 11, 12, 13, 14, 20})
            QTest::newRow(qPrintable(QStringLiteral("%1 beats").arg(beats))) << beats;
    }

    void lostPulseResetsTheRateAtEveryRingPosition()
    {
        QFETCH(int, beats);
        const int period = 48;
        CSondrelHeartRateCalc calc;
        long n = 0;
        const long lastPulseEnd = kStart + (beats - 1) * period + 6;
        for (; n < lastPulseEnd + 8; ++n)
            calc.CalcSondrelHeartRateAnalog_newVersion(Pulse(n, period), kInterval);
        QCOMPARE(calc.Rate(), beats >= 4 ? 80.0 : 0.0);
        // Flat for five seconds: more than the three-second time-out.
        long resetAt = -1;
        for (long i = 0; i < 5 * 64; ++i, ++n) {
            if (calc.CalcSondrelHeartRateAnalog_newVersion(0.0, kInterval) == 0.0 && resetAt < 0)
                resetAt = i;
        }
        QCOMPARE(calc.Rate(), 0.0);
        QVERIFY2(resetAt > 0 && resetAt < 4 * 64, qPrintable(QString::number(resetAt)));
        // The pulse comes back: a rate again from its fourth beat.
        double rate = 0.0;
        for (long i = 0; i < kStart + 5 * period; ++i, ++n)
            rate = calc.CalcSondrelHeartRateAnalog_newVersion(Pulse(i, period), kInterval);
        QCOMPARE(rate, 80.0);
    }

    void peakSoonerThanTheMinimumIntervalIsNoBeat()
    {
        // Each beat is followed 0.25 s later by an equal echo: below the 0.3 s
        // minimum interval, so only the real beats count.
        CSondrelHeartRateCalc calc;
        double rate = 0.0;
        for (long n = 0; n < kStart + 12 * 48; ++n)
            rate = calc.CalcSondrelHeartRateAnalog_newVersion(Pulse(n, 48, 16), kInterval);
        QCOMPARE(rate, 80.0);
        QCOMPARE(calc.BeatCount(), 12);
    }

    void initialisationStartsANewRun()
    {
        CSondrelHeartRateCalc calc;
        for (long n = 0; n < kStart + 6 * 48; ++n)
            calc.CalcSondrelHeartRateAnalog_newVersion(Pulse(n, 48), kInterval);
        QCOMPARE(calc.Rate(), 80.0);
        calc.InitHeartRateMembers_newVersion();
        QCOMPARE(calc.Rate(), 0.0);
        QCOMPARE(calc.BeatCount(), 0);
        QCOMPARE(calc.AmplitudeThreshold(), 5.0);
        QCOMPARE(calc.CalcSondrelHeartRateAnalog_newVersion(0.0, kInterval), 0.0);
    }
};

QTEST_APPLESS_MAIN(HeartRateTest)
#include "tst_heart_rate.moc"
