// The catalogue's answers to the calibration dialog and the set-up: which
// calibration a measurement of a slot offers (the slot's own kind, or the
// measurement's where the slot defers to its measurements), and which slots are
// the force and magnetic-field adapters.
#include "sensors/SensorInfo.h"

#include <QTest>

class CalibrationKindsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Catalogue.LoadSensorInfo(); }

    void eachMeasurementOffersItsCalibration_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("measurement");
        QTest::addColumn<int>("kind");

        QTest::newRow("wind direction, one point") << 35 << 0 << int(CalibrationOffset);
        QTest::newRow("CO2, one point") << 104 << 0 << int(CalibrationOffset);
        QTest::newRow("voltage, two points") << 88 << 0 << int(CalibrationTwoPoint);
        QTest::newRow("drop counter of the sensor link, factor") << 33 << 1 << int(CalibrationFactor);
        QTest::newRow("rotary motion, wheel radius") << 48 << 0 << int(CalibrationFactorChoice);
        QTest::newRow("rotary, wheel radius on any measurement") << 127 << 6 << int(CalibrationFactorChoice);
        QTest::newRow("smart pulley, option") << 110 << 2 << int(CalibrationOption);
        QTest::newRow("temperature, none") << 72 << 0 << int(CalibrationNone);
        // Slots that defer to their measurements.
        QTest::newRow("oxygen DO2, two points") << 91 << 0 << int(CalibrationTwoPoint);
        QTest::newRow("oxygen O2, one point") << 91 << 1 << int(CalibrationOffset);
        QTest::newRow("drop count, none") << 109 << 0 << int(CalibrationNone);
        QTest::newRow("drop volume, factor") << 109 << 1 << int(CalibrationFactor);
        QTest::newRow("pressure in atm, two points") << 71 << 2 << int(CalibrationTwoPoint);
        QTest::newRow("pressure of the combined sensor, two points") << 168 << 1 << int(CalibrationTwoPoint);
        // Outside what exists: nothing to calibrate, and no read outside the tables.
        QTest::newRow("oxygen has no third measurement") << 91 << 2 << int(CalibrationNone);
        QTest::newRow("negative measurement") << 71 << -1 << int(CalibrationNone);
        QTest::newRow("measurement beyond the table") << 71 << SensorMeasurementCount << int(CalibrationNone);
        QTest::newRow("slot below the catalogue") << -1 << 0 << int(CalibrationNone);
        QTest::newRow("slot beyond the catalogue") << SensorSlotCount << 0 << int(CalibrationNone);
    }
    void eachMeasurementOffersItsCalibration()
    {
        QFETCH(int, slot);
        QFETCH(int, measurement);
        QFETCH(int, kind);
        QCOMPARE(m_Catalogue.getCalibrationType(slot, measurement), kind);
    }

    void theAdaptersAreKnownBySlot()
    {
        QList<int> force, magnetic;
        for (int slot = -1; slot <= SensorSlotCount; ++slot) {
            if (CSensorInfo::isForceAdapter(slot))
                force << slot;
            if (CSensorInfo::isMagneticAdapter(slot))
                magnetic << slot;
        }
        QCOMPARE(force, QList<int>({159, 160}));
        QCOMPARE(magnetic, QList<int>({119, 120}));
    }

private:
    CSensorInfo m_Catalogue;
};

QTEST_MAIN(CalibrationKindsTest)
#include "tst_calibration_kinds.moc"
