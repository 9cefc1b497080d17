// Chemistry sensor formulas against values worked from their defining equations,
// the CO2 probe's range ends and the readings at a formula's pole.
#include "core/ChemistryConversion.h"
#include "core/GlobalConstants.h"

#include <QTest>
#include <cmath>

using namespace ChemistryConversion;

class ChemistryConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void co2ReadsInsideTheProbesRange_data()
    {
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("ppm");
        // c = 390 x 10^(0.002067 (16 v + 8 - raw)): raw 8 with offset 0 is 390.
        QTest::newRow("exponent zero") << 8.0 << 0.0 << 390.0;
        // A negative offset is taken as 128 - offset: -5 gives 133, raw 2136 is 390.
        QTest::newRow("negative offset uses 128 - offset") << 2136.0 << -5.0 << 390.0;
        QTest::newRow("positive offset") << 16.0 * 3 + 8.0 << 3.0 << 390.0;
        // raw for 1000 ppm: 8 - log10(1000/390) / 0.002067.
        QTest::newRow("1000 ppm") << -189.84005465578176 << 0.0 << 1000.0;
        QTest::newRow("below the range reads its bottom") << 63.12498902120792 << 0.0 << 350.0;
        QTest::newRow("above the range reads its top, not its bottom") << -711.9403188297657 << 0.0 << 10000.0;
        QTest::newRow("far above the range") << -1e6 << 0.0 << 10000.0;
    }

    void co2ReadsInsideTheProbesRange()
    {
        QFETCH(double, raw);
        QFETCH(double, offset);
        QFETCH(double, ppm);
        QVERIFY(std::fabs(Co2Ppm(raw, offset) - ppm) < 1e-9 * ppm);
    }

    void oxygenSolubilityFollowsBensonKrause_data()
    {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<double>("mgPerLitre");
        // Worked from ln C = -139.344 + 157570.1 k - 66423080 k^2 + 1.2438e10 k^3
        // - 8.621949e11 k^4, k = 1 / (t + 273.15); published tables agree to 0.002.
        QTest::newRow("0 C") << 0.0 << 14.622442080383609;
        QTest::newRow("20 C") << 20.0 << 9.093426264761925;
        QTest::newRow("25 C") << 25.0 << 8.264365728051704;
    }

    void oxygenSolubilityFollowsBensonKrause()
    {
        QFETCH(double, celsius);
        QFETCH(double, mgPerLitre);
        QVERIFY(std::fabs(OxygenSolubility(celsius) - mgPerLitre) < 1e-9);
        // The corrected value scales the uncorrected one by C / 8.26.
        const double base = DissolvedOxygenBase(1000.0);
        QVERIFY(std::fabs(base - 1000.0 * 8.26 / 1.932 * 3.0 / 4095.0) < 1e-12);
        QVERIFY(std::fabs(DissolvedOxygen(base, celsius) - base * mgPerLitre / 8.26) < 1e-9);
    }

    void conductivityAndItsCompensation()
    {
        QCOMPARE(ConductivityUncompensated(3549.0), 0.0);
        QCOMPARE(ConductivityUncompensated(1774.5), 1.0);
        QCOMPARE(CompensateTo25C(2.0, 25.0), 2.0);
        QVERIFY(std::fabs(CompensateTo25C(2.0, 35.0) - 2.0 / 1.2) < 1e-12);
    }

    void salinityFitByRange_data()
    {
        QTest::addColumn<double>("microSiemens");
        QTest::addColumn<double>("salinity");
        // Each range's polynomial evaluated by hand.
        QTest::newRow("negative") << -5.0 << 0.0;
        QTest::newRow("not a number") << std::nan("") << 0.0;
        QTest::newRow("low range") << 100.0 << 47.2081;
        QTest::newRow("low range top") << 350.0 << 169.0081;
        QTest::newRow("second range") << 1000.0 << 492.8261;
        QTest::newRow("second range top") << 15000.0 << 8446.1617;
        QTest::newRow("third range") << 16000.0 << 8968.301945599998;
        QTest::newRow("third range top") << 17360.0 << 9835.720979509702;
        QTest::newRow("top range") << 20000.0 << 11475.8;
    }

    void salinityFitByRange()
    {
        QFETCH(double, microSiemens);
        QFETCH(double, salinity);
        QVERIFY(std::fabs(SalinityFromConductivity(microSiemens) - salinity) < 1e-6);
    }

    void ethanolConcentration()
    {
        // Worked from R0 = 10^((v + 127) / 181.6806 + 3.958277), n = u / 7.01508 + 0.38685,
        // Rs = 274 (4504.5 - raw) / raw, E = 10^(log10(R0 / Rs) / n), F(t).
        QVERIFY(std::fabs(EthanolPercent(2000.0, 25.0, 1.0, 0.0) - 1.1307795190438674) < 1e-9);
        QVERIFY(std::fabs(EthanolPercent(1000.0, 20.0, 1.5, -10.0) - 0.0616879734090993) < 1e-9);
        // n = 0 (a factor of -2.7138) gives 0 instead of dividing by zero.
        QCOMPARE(EthanolPercent(2000.0, 25.0, -0.38685 * 7.01508, 0.0), 0.0);
    }

    void companionThermistorResistances()
    {
        // Both dividers give 10 kohm at their middle readings.
        QVERIFY(std::fabs(SalinityThermistorOhms(2047.5) - 10000.0) < 1e-9);
        QVERIFY(std::fabs(EthanolThermistorOhms(1706.25) - 10000.0) < 1e-9);
    }

    void readingAtAFormulasPoleGivesNoValue()
    {
        QCOMPARE(ConductivityUncompensated(0.0), NoConversionValue);
        QCOMPARE(SalinityConductivity(0.0), NoConversionValue);
        QCOMPARE(CompensateTo25C(1.0, -25.0), NoConversionValue);
        QCOMPARE(EthanolPercent(0.0, 25.0, 1.0, 0.0), NoConversionValue);
        QCOMPARE(EthanolPercent(4600.0, 25.0, 1.0, 0.0), NoConversionValue);
    }

    void tableLookups_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("forward");
        QTest::addColumn<int>("backward");
        // Forward over 10 20 30 40; backward from the last element of 40 30 20 10.
        QTest::newRow("below the smallest") << 5.0 << 0 << 3;
        QTest::newRow("equal to the smallest") << 10.0 << 0 << 2;
        QTest::newRow("between") << 25.0 << 1 << 1;
        QTest::newRow("past the largest") << 45.0 << 3 << 0;
        QTest::newRow("below the largest only") << 35.0 << 2 << 0;
    }

    void tableLookups()
    {
        static const int ascending[4] = {10, 20, 30, 40};
        static const int descending[4] = {40, 30, 20, 10};
        QFETCH(double, value);
        QFETCH(int, forward);
        QFETCH(int, backward);
        QCOMPARE(FindArrayPosition(ascending, 4, value), forward);
        QCOMPARE(ReverseFindArrayPosition(descending, 3, value), backward);
        QCOMPARE(FindArrayPosition(ascending, 0, value), 0);
    }
};

QTEST_APPLESS_MAIN(ChemistryConversionTest)
#include "tst_chemistry_conversion.moc"
