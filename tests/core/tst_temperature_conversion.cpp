// Temperature sensors: each formula against values worked out from its defining
// equation (tolerances state the rounding of the worked value), published type K
// thermocouple table points, and the readings at a formula's pole.
#include "TestMetaType.h"
#include "core/GlobalConstants.h"
#include "core/TemperatureConversion.h"

#include <QTest>
#include <cmath>

using namespace TemperatureConversion;

VELMO_TEST_METATYPE(std::function<double(double)>)

class TemperatureConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void convertsReadingsToCelsius_data()
    {
        QTest::addColumn<std::function<double(double)>>("convert");
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<double>("tolerance");

        auto m40 = std::function<double(double)>(ThermistorM40P140);
        auto sondrel = std::function<double(double)>(SondrelThermistorM40P140);
        auto m30 = std::function<double(double)>(ThermistorM30P50Uncorrected);
        auto pt = std::function<double(double)>(PlatinumM200P400);
        auto ptEn = std::function<double(double)>(PlatinumM200P400En);
        auto p750 = std::function<double(double)>(Polynomial750);
        auto p1200 = std::function<double(double)>([](double raw) { return Polynomial1200(raw, 20); });
        auto typeK = std::function<double(double)>([](double raw) { return Polynomial1200(raw, 97); });

        // 10 kohm at 25 C: R = 10000 makes the log term vanish, T = B / (B / 298.15).
        QTest::newRow("NTC 4.7k divider at 10 kohm") << m40 << 40950000.0 / 14700.0 << 25.0 << 1e-9;
        QTest::newRow("NTC 4.7k divider, raw 2048") << m40 << 2048.0 << 42.876463 << 1e-6;
        QTest::newRow("NTC 3.3 V divider at 10 kohm") << sondrel << 2252.25 << 25.0 << 1e-9;
        // Single precision: 3380 / 11.3365755f - 273.15f lands within 1e-4 of 25.
        QTest::newRow("NTC B3380 at 10 kohm, single precision") << m30 << 2252.25 << 25.0 << 1e-4;
        // Platinum: R from the resistance formula of each probe, T from the
        // element's forward curve (r = 1 + 0.003908 T - 5.8019e-7 T^2 above 0 C).
        QTest::newRow("Pt100 at exactly 100 ohm is 0 C") << pt << 100.0 * 13.6619646 - 181.02 << 0.0 << 1e-9;
        QTest::newRow("Pt100 at 138.49981 ohm is 100 C") << pt << 138.49981 * 13.6619646 - 181.02 << 100.0 << 1e-6;
        QTest::newRow("Pt100 at 194.0738125 ohm is 250 C") << pt << 194.0738125 * 13.6619646 - 181.02 << 250.0 << 1e-6;
        // Below 0 C: forward curve gives 80.31639 ohm at -50 C; the iteration stops
        // within its 0.1 tolerance, which the contraction shrinks to under 0.01.
        QTest::newRow("Pt100 at 80.31639 ohm is -50 C") << pt << 80.31639 * 13.6619646 - 181.02 << -50.0 << 0.01;
        QTest::newRow("Pt100 at 40.08125 ohm is -150 C") << pt << 40.08125 * 13.6619646 - 181.02 << -150.0 << 0.02;
        QTest::newRow("Pt100 EN at 100 ohm is 0 C") << ptEn << 100.0 * 15.3125 / 1300.0 * 4096.0 / 3.0 << 0.0 << 1e-9;
        QTest::newRow("Pt100 EN at 99.60958 ohm is -1 C")
            << ptEn << 99.60958 * 15.3125 / 1300.0 * 4096.0 / 3.0 << -1.0 << 0.002;
        // Polynomials evaluated by hand at round arguments.
        QTest::newRow("0..750 C probe at v = 1") << p750 << 74.76 << 19.61014853711 << 1e-9;
        QTest::newRow("0..750 C probe at v = 5") << p750 << 5 * 74.76 << 95.15104921875 << 1e-9;
        QTest::newRow("0..1200 C cubic fit at raw 1000") << p1200 << 1000.0 << 373.3258 << 1e-9;
        // Type K: NIST ITS-90 reference table (4.096 mV = 100 C, 20.644 mV = 500 C,
        // 41.276 mV = 1000 C); the inverse polynomials are within 0.06 C of it.
        QTest::newRow("type K 4.096 mV") << typeK << 464.63991187662725 << 100.0 << 0.06;
        QTest::newRow("type K 20.644 mV") << typeK << 1790.3358862407367 << 500.0 << 0.06;
        QTest::newRow("type K 41.276 mV") << typeK << 3443.209909873824 << 1000.0 << 0.06;
        // -0.1 mV: the low range gives about -2.51 C, outside 0..500, so the high
        // range's value is taken.
        QTest::newRow("type K -0.1 mV takes the high range") << typeK << 128.48930102143 << -136.6525 << 0.001;
    }

    void convertsReadingsToCelsius()
    {
        QFETCH(std::function<double(double)>, convert);
        QFETCH(double, raw);
        QFETCH(double, celsius);
        QFETCH(double, tolerance);
        const double t = convert(raw);
        QVERIFY2(std::fabs(t - celsius) <= tolerance,
            qPrintable(QString("got %1, want %2").arg(t, 0, 'g', 12).arg(celsius)));
    }

    void typeKInverseMatchesPublishedCoefficients()
    {
        // At 0 mV the low range is exactly d0 = 0; the high range's d0 is -131.8058.
        QCOMPARE(TypeKLowRange(0.0), 0.0);
        QCOMPARE(TypeKHighRange(0.0), -131.8058);
        QVERIFY(std::fabs(TypeKLowRange(-0.1) - (-2.50729)) < 1e-4);
    }

    void singlePrecisionThermistorHasTheLoggerCorrections_data()
    {
        QTest::addColumn<double>("loggerType");
        QTest::addColumn<int>("fourthVersion");
        QTest::addColumn<double>("correction");
        QTest::newRow("sensor-link family") << 12.0 << 0 << 1.0;
        QTest::newRow("wireless logger, fourth version 1") << 70.0 << 1 << 2.0;
        QTest::newRow("wireless logger, other version") << 70.0 << 2 << 1.0;
        QTest::newRow("sensor-link with fourth version 1") << 12.0 << 1 << 1.0;
    }

    void singlePrecisionThermistorHasTheLoggerCorrections()
    {
        QFETCH(double, loggerType);
        QFETCH(int, fourthVersion);
        QFETCH(double, correction);
        QCOMPARE(ThermistorM30P50Correction(loggerType, fourthVersion), correction);
    }

    void singlePrecisionThermistorKeepsFloatRounding()
    {
        // The same formula in double precision differs from the single-precision
        // result by float rounding, and the result is exactly a float value.
        const double raw = 1500.0;
        const double t = ThermistorM30P50Uncorrected(raw);
        QCOMPARE(static_cast<double>(static_cast<float>(t)), t);
        const double ohms = raw * 30000.0 / (13513.5 - raw * 3.0);
        const double exact = 3380.0 / (std::log(ohms / 10000.0) + 3380.0 / 298.15) - 273.15;
        QVERIFY(std::fabs(t - exact) < 1e-3);
    }

    void readingAtAFormulasPoleGivesNoValue_data()
    {
        QTest::addColumn<std::function<double(double)>>("convert");
        QTest::addColumn<double>("raw");
        QTest::newRow("NTC 4.7k divider open (raw 4095)") << std::function<double(double)>(ThermistorM40P140) << 4095.0;
        QTest::newRow("NTC 4.7k divider shorted (raw 0)") << std::function<double(double)>(ThermistorM40P140) << 0.0;
        QTest::newRow("NTC 4.7k divider past the scale") << std::function<double(double)>(ThermistorM40P140) << 5000.0;
        QTest::newRow("NTC 3.3 V divider at its pole")
            << std::function<double(double)>(SondrelThermistorM40P140) << 4504.5;
        QTest::newRow("NTC B3380 at its pole") << std::function<double(double)>(ThermistorM30P50Uncorrected) << 4504.5;
        QTest::newRow("Pt100 above the curve's top") << std::function<double(double)>(PlatinumM200P400) << 20000.0;
        QTest::newRow("Pt100 far below the curve") << std::function<double(double)>(PlatinumM200P400) << -1e9;
        QTest::newRow("companion thermistor at zero ohm") << std::function<double(double)>(CompanionThermistor) << 0.0;
    }

    void readingAtAFormulasPoleGivesNoValue()
    {
        QFETCH(std::function<double(double)>, convert);
        QFETCH(double, raw);
        QCOMPARE(convert(raw), NoConversionValue);
    }

    void companionThermistorIsTheStandard10kCurve()
    {
        // The Steinhart-Hart set is the standard one of a 10 kohm NTC: 25 C at 10 kohm.
        QVERIFY(std::fabs(CompanionThermistor(10000.0) - 25.0) < 1e-9);
        // Warmer water, lower resistance.
        QVERIFY(CompanionThermistor(5000.0) > 25.0);
    }
};

QTEST_APPLESS_MAIN(TemperatureConversionTest)
#include "tst_temperature_conversion.moc"
