// The channel low-pass: when it is switched on, its first and settled outputs,
// and its frequency response against the defining Butterworth magnitude.
#include "core/LowPassFilter.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

// Steady-state amplitude of the filter's answer to a unit sine, found by
// correlating over whole periods after the transient has died away.
double SineGain(double cutoff, double rate, double frequency)
{
    CButterWorthFilter f;
    f.initButterWorthFilter(cutoff, rate);
    const double w = 2.0 * M_PI * frequency / rate;
    const int settle = 4000;
    const int periods = 50;
    const int n = static_cast<int>(std::lround(periods * rate / frequency));
    for (int i = 0; i < settle; ++i)
        f.filter(std::sin(w * i));
    double s = 0.0, c = 0.0;
    for (int i = settle; i < settle + n; ++i) {
        const double y = f.filter(std::sin(w * i));
        s += y * std::sin(w * i);
        c += y * std::cos(w * i);
    }
    return std::hypot(2.0 * s / n, 2.0 * c / n);
}

} // namespace

class LowPassFilterTest : public QObject
{
    Q_OBJECT

private slots:
    void filterIsOnlyEnabledForAUsableDesign_data()
    {
        QTest::addColumn<double>("cutoff");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("well below half the rate") << 5.0 << 100.0 << true;
        QTest::newRow("exactly half the rate") << 50.0 << 100.0 << true;
        QTest::newRow("smallest step above half the rate") << std::nextafter(50.0, 100.0) << 100.0 << false;
        QTest::newRow("catalogue value for no filter") << -1.0 << 100.0 << false;
        QTest::newRow("zero cut-off would freeze the reading") << 0.0 << 100.0 << false;
        QTest::newRow("zero sample interval gives an infinite rate")
            << 5.0 << std::numeric_limits<double>::infinity() << false;
        QTest::newRow("zero rate") << 0.0 << 0.0 << false;
    }

    void filterIsOnlyEnabledForAUsableDesign()
    {
        QFETCH(double, cutoff);
        QFETCH(double, rate);
        QFETCH(bool, enabled);
        CButterWorthFilter f;
        QVERIFY(!f.isEnabled());
        QVERIFY(f.isPriming());
        f.initButterWorthFilter(cutoff, rate);
        QCOMPARE(f.isEnabled(), enabled);
        QVERIFY(f.isPriming());
    }

    void coefficientsFollowTheBilinearDesign()
    {
        // cut-off 5 Hz at 100 Hz: t = tan(3.14159 * 0.05), worked by hand per section.
        CButterWorthFilter f;
        f.initButterWorthFilter(5.0, 100.0);
        const double t = std::tan(3.14159 * 0.05);
        const double b[3] = {1.9318516526, 1.4142135623730951, 0.5176380902};
        for (int k = 0; k < 3; ++k) {
            const double d = 1.0 + b[k] * t + t * t;
            QCOMPARE(f.coefficients()[k][0], t * t / d);
            QCOMPARE(f.coefficients()[k][1], (2.0 * t * t - 2.0) / d);
            QCOMPARE(f.coefficients()[k][2], (1.0 - b[k] * t + t * t) / d);
            // Unit gain at zero frequency: H(1) = 4 g / (1 + a1 + a2).
            const double dc = 4.0 * f.coefficients()[k][0] / (1.0 + f.coefficients()[k][1] + f.coefficients()[k][2]);
            QVERIFY(std::fabs(dc - 1.0) < 1e-12);
        }
        // The pole pairs are 2 cos((2k+1) pi / 12) to ten decimals.
        for (int k = 0; k < 3; ++k)
            QVERIFY(std::fabs(CButterWorthFilter::B[k] - 2.0 * std::cos((2 * k + 1) * M_PI / 12.0)) < 1e-10);
    }

    void firstSampleAfterADesignComesOutUnchanged_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("typical raw reading") << 2047.0;
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -312.5;
    }

    void firstSampleAfterADesignComesOutUnchanged()
    {
        QFETCH(double, value);
        CButterWorthFilter f;
        f.initButterWorthFilter(10.0, 1000.0);
        QCOMPARE(f.filter(value), value);
        QVERIFY(!f.isPriming());
        // A constant stays constant (unit gain at zero frequency).
        for (int i = 0; i < 100; ++i)
            QVERIFY(std::fabs(f.filter(value) - value) <= 1e-9 * std::max(1.0, std::fabs(value)));
    }

    void stepSettlesAtTheNewLevel()
    {
        CButterWorthFilter f;
        f.initButterWorthFilter(5.0, 100.0);
        QCOMPARE(f.filter(0.0), 0.0);
        double y = 0.0;
        const double second = f.filter(1.0);
        QVERIFY(second > 0.0 && second < 0.01); // a low-pass answers a step slowly
        for (int i = 0; i < 500; ++i)
            y = f.filter(1.0);
        QVERIFY(std::fabs(y - 1.0) < 1e-9);
    }

    // |H| = 1 / sqrt(1 + (tan(pi f / fs) / tan(pi fc / fs))^12) is the magnitude of
    // a sixth-order Butterworth after the pre-warped bilinear transform; the pre-warp's
    // 3.14159 for pi moves it by far less than the 0.2 % tolerance.
    void frequencyResponseIsButterworth_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::newRow("a fifth of the cut-off passes") << 10.0;
        QTest::newRow("at the cut-off, -3 dB") << 50.0;
        QTest::newRow("an octave above the cut-off, -36 dB") << 100.0;
        QTest::newRow("far above the cut-off") << 200.0;
    }

    void frequencyResponseIsButterworth()
    {
        QFETCH(double, frequency);
        const double fc = 50.0, fs = 1000.0;
        const double ratio = std::tan(M_PI * frequency / fs) / std::tan(M_PI * fc / fs);
        const double expected = 1.0 / std::sqrt(1.0 + std::pow(ratio, 12.0));
        const double measured = SineGain(fc, fs, frequency);
        QVERIFY2(std::fabs(measured - expected) <= 2e-3 * expected + 1e-9,
            qPrintable(QString("measured %1 expected %2").arg(measured).arg(expected)));
    }

    void redesignRestartsTheHistoryAtTheNextSample()
    {
        CButterWorthFilter f;
        f.initButterWorthFilter(5.0, 100.0);
        for (int i = 0; i < 20; ++i)
            f.filter(500.0);
        f.initButterWorthFilter(5.0, 100.0);
        QCOMPARE(f.filter(3.0), 3.0);
        QVERIFY(std::fabs(f.filter(3.0) - 3.0) < 1e-12);
    }
};

QTEST_APPLESS_MAIN(LowPassFilterTest)
#include "tst_low_pass_filter.moc"
