// Sound level and voltage RMS over sliding windows: known signals give their
// defining values, each channel keeps its own window, and windows follow the
// run's rate.
#include "core/SoundLevelCalc.h"
#include "core/VoltageRmsCalc.h"

#include <QTest>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Raw 12-bit reading of a sound sensor whose output is 1.5 V plus a sine of
// amplitude √2 V (mean square deviation 1 V²), 25 samples per period.
float SineRaw(long sample)
{
    // The signal swings between about 0.09 V and 2.91 V, inside the 0 to 3 V range, so nothing
    // would clip. Taking the remainder by 25 makes every period repeat exactly.
    const double volts = 1.5 + std::sqrt(2.0) * std::sin(2.0 * kPi * (sample % 25) / 25.0);
    // Full scale is 4095 counts for 3 V, so the 1.5 V midpoint becomes 2047.5.
    return static_cast<float>(volts * 4095.0 / 3.0);
}

} // namespace

class SoundLevelAndRmsTest : public QObject
{
    Q_OBJECT

private slots:
    void soundLevelOfKnownSineInBothRanges_data()
    {
        QTest::addColumn<bool>("highRange");
        QTest::addColumn<double>("level");
        QTest::newRow("45-80 dB") << false << 79.0;
        QTest::newRow("65-110 dB") << true << 108.0;
    }

    void soundLevelOfKnownSineInBothRanges()
    {
        QFETCH(bool, highRange);
        QFETCH(double, level);
        CSoundLevelCalc calc;
        // 0.125 s at this interval is 125 samples, exactly five periods of SineRaw. Whole periods
        // keep the mean and the mean square the same wherever the window starts.
        const double interval = 0.001; // a 125-sample window
        double result = 0.0;
        for (long n = 0; n <= 400; ++n) {
            result = highRange ? calc.CalcSondrelSoundSensor(3, SineRaw(n), n, interval, true)
                               : calc.CalcSondrelSoundSensorRange48_80(3, SineRaw(n), n, interval, true);
            // Samples 0..124 fill the window, 125 completes it and is dropped.
            if (n <= 125)
                QCOMPARE(result, 0.0);
            else
                QVERIFY(result > 0.0);
        }
        QCOMPARE(calc.WindowLength(3), 125);
        // By now the window holds five whole periods; single-precision readings
        // leave well under 0.01 dB.
        QVERIFY2(std::fabs(result - level) < 0.01, qPrintable(QString::number(result)));
    }

    void constantSignalGivesTheSensorsFloorLevel_data()
    {
        QTest::addColumn<bool>("highRange");
        QTest::addColumn<double>("floor");
        QTest::newRow("45-80 dB") << false << 45.0;
        QTest::newRow("65-110 dB") << true << 65.0;
    }

    void constantSignalGivesTheSensorsFloorLevel()
    {
        QFETCH(bool, highRange);
        QFETCH(double, floor);
        CSoundLevelCalc calc;
        double result = 0.0;
        // 201 samples run well past the 126 that return 0.0 while the window fills, so the last
        // result is a real level.
        for (long n = 0; n <= 200; ++n)
            result = highRange ? calc.CalcSondrelSoundSensor(0, 2047.0f, n, 0.001, true)
                               : calc.CalcSondrelSoundSensorRange48_80(0, 2047.0f, n, 0.001, true);
        // A steady reading has no alternating part, and the logarithm of zero would be minus
        // infinity. The result must be finite before it is compared with the floor.
        QVERIFY(std::isfinite(result));
        QCOMPARE(result, floor);
    }

    void twoSoundSensorsKeepTheirOwnWindows()
    {
        CSoundLevelCalc calc;
        double loud = 0.0;
        double quiet = 0.0;
        // Both channels are fed alternately with the same sample numbers. A shared window would
        // mix the sine with the constant and move both levels.
        for (long n = 0; n <= 400; ++n) {
            loud = calc.CalcSondrelSoundSensorRange48_80(0, SineRaw(n), n, 0.001, true);
            quiet = calc.CalcSondrelSoundSensorRange48_80(1, 2047.0f, n, 0.001, true);
        }
        QVERIFY(std::fabs(loud - 79.0) < 0.01);
        QCOMPARE(quiet, 45.0);
    }

    void windowIsSizedToEachRunsRate()
    {
        CSoundLevelCalc sound;
        CVoltageRmsCalc rms;
        QCOMPARE(sound.WindowLength(0), 0); // nothing held before a run
        QCOMPARE(rms.WindowLength(0), 0);
        // One call with sample 0 is enough to size the channel's window: 0.125 s / 0.001 s = 125
        // for sound and 0.3 s / 0.001 s = 300 for RMS.
        sound.CalcSondrelSoundSensor(0, 0.0f, 0, 0.001, true);
        rms.CalcSondrelVoltageTRMS(0, 0.0f, 0, 0.001, true);
        QCOMPARE(sound.WindowLength(0), 125);
        QCOMPARE(rms.WindowLength(0), 300); // 0.3 in single precision is above 0.3: not 299
        QCOMPARE(rms.WindowLength(1), 0); // unused channels hold nothing
        // Sample 0 again stands for a new run. A tenth of the interval must give ten times the
        // length on a channel already in use.
        sound.CalcSondrelSoundSensor(0, 0.0f, 0, 0.0001, true);
        rms.CalcSondrelVoltageTRMS(0, 0.0f, 0, 0.0001, true);
        QCOMPARE(sound.WindowLength(0), 1250);
        QCOMPARE(rms.WindowLength(0), 3000);
    }

    void noValueWithoutARunningLoggerOrAUsableInterval_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<double>("interval");
        QTest::addColumn<int>("channel");
        QTest::newRow("logger not running") << false << 0.001 << 0;
        QTest::newRow("interval 0") << true << 0.0 << 0;
        // 0.5 s exceeds both the 0.125 s and the 0.3 s window, so not even one sample interval
        // fits.
        QTest::newRow("interval longer than both windows") << true << 0.5 << 0;
        QTest::newRow("channel outside the frame") << true << 0.001 << 32;
    }

    void noValueWithoutARunningLoggerOrAUsableInterval()
    {
        QFETCH(bool, running);
        QFETCH(double, interval);
        QFETCH(int, channel);
        CSoundLevelCalc sound;
        CVoltageRmsCalc rms;
        // 1000 samples would overfill either window at 0.001 s, so the zeros in those rows can't
        // come from a window still filling.
        for (long n = 0; n < 1000; ++n) {
            QCOMPARE(sound.CalcSondrelSoundSensor(channel, SineRaw(n), n, interval, running), 0.0);
            QCOMPARE(rms.CalcSondrelVoltageTRMS(channel, 2.0f, n, interval, running), 0.0);
        }
    }

    void rmsOfAConstantKeepsItsOffset()
    {
        CVoltageRmsCalc rms;
        // Samples 0 to 300 return 0.0, and the first value comes with sample 301, one sample after
        // the 300-sample window is complete.
        for (long n = 0; n <= 300; ++n)
            QCOMPARE(rms.CalcSondrelVoltageTRMS(5, 2.0f, n, 0.001, true), 0.0);
        // The mean is not subtracted: a steady 2 V gives √(2²) = 2, where the sound level
        // calculation falls to its floor.
        QCOMPARE(rms.CalcSondrelVoltageTRMS(5, 2.0f, 301, 0.001, true), 2.0);
    }

    void rmsOfASineIsItsAmplitudeOverRootTwo()
    {
        CVoltageRmsCalc rms;
        double result = 0.0;
        // At 20 samples per period the 300-sample window spans 15 whole periods, so the result,
        // about 3.5355 V, doesn't depend on where the run stops.
        for (long n = 0; n <= 900; ++n) {
            const float volts = static_cast<float>(5.0 * std::sin(2.0 * kPi * (n % 20) / 20.0));
            result = rms.CalcSondrelVoltageTRMS(13, volts, n, 0.001, true);
        }
        // Single-precision samples: within 1e-5 V of 5/√2.
        QVERIFY2(std::fabs(result - 5.0 / std::sqrt(2.0)) < 1e-5, qPrintable(QString::number(result, 'g', 10)));
    }

    void newRunRestartsFilling()
    {
        CVoltageRmsCalc rms;
        for (long n = 0; n <= 301; ++n)
            rms.CalcSondrelVoltageTRMS(0, 2.0f, n, 0.001, true);
        // The channel has a full window of 2 V readings here. Sample number 0 alone must discard
        // it, with rate and channel unchanged.
        QCOMPARE(rms.CalcSondrelVoltageTRMS(0, 3.0f, 0, 0.001, true), 0.0);
        for (long n = 1; n <= 300; ++n)
            QCOMPARE(rms.CalcSondrelVoltageTRMS(0, 3.0f, n, 0.001, true), 0.0);
        // A single 2 V sample left among the 300 would give √((299·9 + 4) / 300) ≈ 2.997, so an
        // exact 3.0 shows that nothing of the earlier run remains.
        QCOMPARE(rms.CalcSondrelVoltageTRMS(0, 3.0f, 301, 0.001, true), 3.0);
    }
};

// The calculators are called directly and need no event loop, so no application object is created.
QTEST_APPLESS_MAIN(SoundLevelAndRmsTest)
#include "tst_sound_level_and_rms.moc"
