// The ion-selective electrode table and the concentration of an electrode
// reading, checked against the electrode equation worked by hand.
#include "sensors/SensorInfo.h"

#include <QTest>

#include <cmath>

// Loads one catalogue before the tests and then just reads it, comparing its ion entries and the
// results of ISEMillivolts and ISEConcentration with literal numbers. A reading takes two steps: a
// straight line from counts to millivolts, then the slope and standard potential that turn
// millivolts into ppm. Qt Test runs a _data slot first and calls the slot of the same name once
// per row, so QFETCH names and types must match the columns.
class IonElectrodeTableTest : public QObject
{
    Q_OBJECT

private:
    CSensorInfo m_Catalogue;

private slots:
    // Qt Test calls initTestCase before the first test slot, so the table is filled by the time an
    // ion is looked up.
    void initTestCase() { m_Catalogue.LoadSensorInfo(); }

    void everyIonHasItsElectrodeData_data()
    {
        QTest::addColumn<int>("ion");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("mvPerCount");
        QTest::addColumn<double>("mvOffset");
        // The slope is in mV per tenfold change of concentration, and its sign follows the ion's
        // charge: 56 for ammonium, -56 for chloride, 28 for doubly charged calcium.
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("standardPotential");
        // clang-format off
        QTest::newRow("ammonium")  << 5000 << "Ammonium"  << 0.1  << 14000.0   << 0.147923372 << -302.873 << 56.0  << 0.0;
        QTest::newRow("bromide")   << 5001 << "Bromide"   << 0.4  << 79000.0   << 0.147923372 << -302.873 << -56.0 << 169.715;
        QTest::newRow("calcium")   << 5002 << "Calcium"   << 0.02 << 40000.0   << 0.09165521  << -187.664 << 28.0  << 2.0;
        QTest::newRow("chloride")  << 5003 << "Chloride"  << 1.8  << 35000.0   << 0.147923372 << -302.873 << -56.0 << 286.0;
        QTest::newRow("fluoride")  << 5004 << "Fluoride"  << 0.02 << 1000000.0 << 0.147923372 << -302.873 << -56.0 << 120.0;
        QTest::newRow("lead")      << 5005 << "Lead"      << 0.2  << 20700.0   << 0.09165521  << -187.664 << 28.0  << -136.428;
        QTest::newRow("nitrate")   << 5006 << "Nitrate"   << 0.1  << 14000.0   << 0.147923372 << -302.873 << -56.0 << 168.0;
        QTest::newRow("potassium") << 5007 << "Potassium" << 0.04 << 36000.0   << 0.147923372 << -302.873 << 56.0  << -6.0;
        QTest::newRow("sodium")    << 5008 << "Sodium"    << 0.1  << 23000.0   << 0.147923372 << -302.873 << 56.0  << -12.0;
        // clang-format on
    }

    void everyIonHasItsElectrodeData()
    {
        QFETCH(int, ion);
        QFETCH(QString, name);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, mvPerCount);
        QFETCH(double, mvOffset);
        QFETCH(double, slope);
        QFETCH(double, standardPotential);
        const ISEIonInfo info = m_Catalogue.getISEInfo(ion);
        QCOMPARE(info.m_Name, name);
        QCOMPARE(m_Catalogue.getISEName(ion), name);
        QCOMPARE(info.m_MinConcentration, min);
        QCOMPARE(info.m_MaxConcentration, max);
        QCOMPARE(info.m_MillivoltsPerCount, mvPerCount);
        QCOMPARE(info.m_MillivoltOffset, mvOffset);
        QCOMPARE(info.m_Slope, slope);
        QCOMPARE(info.m_StandardPotential, standardPotential);
        // A second lookup must still find the entry, so reading the table may not alter it.
        QCOMPARE(m_Catalogue.getISEInfo(ion).m_Name, name);
    }

    void anIdOutsideTheTableGivesTheDefaultEntry_data()
    {
        QTest::addColumn<int>("ion");
        QTest::newRow("zero") << 0;
        // The table runs from 5000 to 5008, so 4999 and 5009 are the nearest ids outside it.
        QTest::newRow("just below") << 4999;
        QTest::newRow("just above") << 5009;
        QTest::newRow("far above") << 9000;
        QTest::newRow("negative") << -5000;
    }

    void anIdOutsideTheTableGivesTheDefaultEntry()
    {
        QFETCH(int, ion);
        const ISEIonInfo info = m_Catalogue.getISEInfo(ion);
        QVERIFY(info.m_Name.isEmpty());
        QCOMPARE(info.m_MinConcentration, 0.0);
        // The default entry is not all zeros: its upper limit is 5.
        QCOMPARE(info.m_MaxConcentration, 5.0);
        QCOMPARE(info.m_MillivoltsPerCount, 0.0);
        QCOMPARE(info.m_MillivoltOffset, 0.0);
        QCOMPARE(info.m_Slope, 0.0);
        QCOMPARE(info.m_StandardPotential, 0.0);
        // getISEName falls back to this text although the entry's own name is empty.
        QCOMPARE(m_Catalogue.getISEName(ion), QStringLiteral("ISE Amplifier"));
    }

    void amplifierSpansAreSymmetricAboutMidScale_data()
    {
        QTest::addColumn<int>("ion");
        QTest::addColumn<double>("fullScale"); // mV at raw 4095, minus that at raw 0
        QTest::newRow("singly charged") << 5003 << 302.873;
        QTest::newRow("doubly charged") << 5002 << 187.664;
    }

    void amplifierSpansAreSymmetricAboutMidScale()
    {
        QFETCH(int, ion);
        QFETCH(double, fullScale);
        const ISEIonInfo info = m_Catalogue.getISEInfo(ion);
        // The table's numbers are rounded to six significant digits.
        QVERIFY(std::fabs(ISEMillivolts(info, 0) + fullScale) < 1e-9);
        // 0.147923372 * 4095 - 302.873 = 302.873208, which is 0.000208 off the rounded full scale
        // and needs the wider tolerance. At raw 0 the offset stands alone.
        QVERIFY(std::fabs(ISEMillivolts(info, 4095) - fullScale) < 1e-3);
        // The fraction in raw must count: cut to 2047, the result would be about -0.074 mV and
        // fail.
        QVERIFY(std::fabs(ISEMillivolts(info, 2047.5)) < 1e-3);
    }

    void readingBecomesAConcentration_data()
    {
        QTest::addColumn<int>("ion");
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("millivolts");
        QTest::addColumn<double>("ppm");
        // mV = 0.147923372 * raw - 302.873; ppm = 10 ^ ((mV - E0) / S).
        QTest::newRow("chloride at full scale") << 5003 << 4095.0 << 302.873208 << 0.499681;
        // 127591 ppm lies above chloride's maximum of 35000, and the 0.499681 of the full-scale
        // row lies below its minimum of 1.8, so ISEConcentration is expected not to clamp to the
        // table's limits.
        QTest::newRow("chloride at mid scale") << 5003 << 2048.0 << 0.074066 << 127591.0;
        QTest::newRow("ammonium at mid scale") << 5000 << 2048.0 << 0.074066 << 1.00305;
        // Calcium: 0.09165521 * 1000 - 187.664 = -96.00879; (-96.00879 - 2) / 28 = -3.5003139.
        QTest::newRow("calcium below mid scale") << 5002 << 1000.0 << -96.00879 << 3.15999e-4;
    }

    void readingBecomesAConcentration()
    {
        QFETCH(int, ion);
        QFETCH(double, raw);
        QFETCH(double, millivolts);
        QFETCH(double, ppm);
        const ISEIonInfo info = m_Catalogue.getISEInfo(ion);
        QVERIFY(std::fabs(ISEMillivolts(info, raw) - millivolts) < 1e-5);
        // Five significant digits, as worked by hand.
        QVERIFY2(std::fabs(ISEConcentration(info, raw) / ppm - 1.0) < 5e-5,
            qPrintable(QString::number(ISEConcentration(info, raw), 'g', 10)));
    }

    void aCalibratedSlopeAndPotentialReplaceTheIons()
    {
        // The two extra arguments below replace the entry's slope of -56 and potential of 286,
        // while counts still become millivolts with the entry's own factor and offset. With the
        // ion's own values the same reading gives 127591 ppm.
        const ISEIonInfo chloride = m_Catalogue.getISEInfo(5003);
        // At raw 2048 the electrode reads 0.074066 mV: (0.074066 - 280) / -58 = 4.8263092.
        QVERIFY(std::fabs(ISEConcentration(chloride, 2048, -58.0, 280.0) / 67036.2 - 1.0) < 5e-5);
    }
};

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp and not
// in a header.
QTEST_MAIN(IonElectrodeTableTest)
#include "tst_ion_electrode_table.moc"
