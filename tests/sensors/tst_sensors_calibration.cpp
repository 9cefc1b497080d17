// The calibration table: what a confirmed calibration derives, what either
// reset restores, how ion-electrode calibrations are taken only whole, and that
// readers never see a record half written.
#include "sensors/SensorInfo.h"
#include "sensors/SensorsCalibration.h"

#include <QMetaType>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cmath>

namespace {

// Builds a confirmed two-point calibration. Each measured value sits 0.5 above its real one, so a
// line fitted to measured instead of real values would shift the offset by 0.5. The ion only
// matters to the electrode tests; the others leave it at 0.
CalibrationValues twoPoint(int raw1, double real1, int raw2, double real2, int ion = 0)
{
    CalibrationValues v;
    v.type = CalibrationTwoPoint;
    v.raw1 = raw1;
    v.real1 = real1;
    v.measured1 = real1 + 0.5;
    v.raw2 = raw2;
    v.real2 = real2;
    v.measured2 = real2 + 0.5;
    v.date = QDateTime(QDate(2024, 3, 1), QTime(10, 0));
    v.iseIon = ion;
    return v;
}

// Compares floating-point fields exactly, on purpose: callers use it to show that a record was
// left alone or reset to identical values, not recomputed to something close. A field added to the
// record has to be added here too, or changes to it go unnoticed.
bool sameRecord(const SensorCalibrationInfo& a, const SensorCalibrationInfo& b)
{
    return a.type == b.type && a.real1 == b.real1 && a.measured1 == b.measured1 && a.raw1 == b.raw1
        && a.real2 == b.real2 && a.measured2 == b.measured2 && a.raw2 == b.raw2 && a.date == b.date
        && a.factor == b.factor && a.gain == b.gain && a.offset == b.offset;
}

const int kChloride = 5003;

} // namespace

// Each test builds its own table, so no calibration carries over from one to the next. A slot
// whose name ends in _data supplies rows to the test of the same name, and QFETCH must name its
// columns and types exactly as they were added.
class SensorsCalibrationTest : public QObject
{
    Q_OBJECT

private slots:
    // The lookup by name works at run time and succeeds only for a registered type, which a queued
    // signal between threads needs. The table is constructed first, so a registration made during
    // its construction counts. The -1 defaults mark points that were not taken.
    void calibrationValuesTravelThroughSignals()
    {
        const CSensorsCalibration table;
        QVERIFY(QMetaType::type("CalibrationValues") != QMetaType::UnknownType);
        const CalibrationValues v;
        QCOMPARE(v.real1, -1.0);
        QCOMPARE(v.measured2, -1.0);
        QCOMPARE(v.raw1, -1);
        QCOMPARE(v.raw2, -1);
        QVERIFY(v.date.isNull());
    }

    void resetGivesEverySlotItsDefaultFactor_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("factor");
        QTest::newRow("drop counter, drop volume") << 33 << 0.04;
        QTest::newRow("wireless drop counter") << 109 << 0.04;
        // This is 0.025 rounded to a float and widened back to double. It differs from the plain
        // 0.025 of slot 127 by about 1.5 parts in 10^8, while QCOMPARE tolerates about 1 in 10^12
        // for doubles, so the two defaults can't be swapped.
        QTest::newRow("rotary motion radius, single precision") << 48 << 0.02500000037252903;
        QTest::newRow("pressure diameter") << 49 << 1.0;
        QTest::newRow("rotary radius") << 127 << 0.025;
        QTest::newRow("smart pulley, smaller pulley") << 36 << 0.0;
        QTest::newRow("wireless smart pulley, smaller pulley") << 110 << 0.0;
        QTest::newRow("a voltage sensor") << 1 << 0.0;
    }

    void resetGivesEverySlotItsDefaultFactor()
    {
        QFETCH(int, slot);
        QFETCH(double, factor);
        CSensorsCalibration table;
        QCOMPARE(table.GetCalibrationInfo(slot).factor, factor); // before the first reset too
        // Factor, type, points and date are all moved off their defaults first, so the checks
        // below can pass only if the reset writes them back.
        table.SetFactor(slot, 7.0);
        table.setCalibrationValues(twoPoint(100, 1.0, 200, 3.0), slot);
        table.RestoreDefaults();
        const SensorCalibrationInfo r = table.GetCalibrationInfo(slot);
        QCOMPARE(r.type, int(CalibrationNone));
        QCOMPARE(r.factor, factor);
        QCOMPARE(r.gain, 1.0);
        QCOMPARE(r.offset, 0.0);
        QCOMPARE(r.real1, -1.0);
        QCOMPARE(r.measured1, -1.0);
        QCOMPARE(r.raw1, -1);
        QCOMPARE(r.real2, -1.0);
        QCOMPARE(r.measured2, -1.0);
        QCOMPARE(r.raw2, -1);
        QVERIFY(r.date.isNull());
    }

    // The single-slot reset must give the same record as the full reset, except on slots whose
    // catalogue entry has no calibration kind: there it must change nothing, even though the full
    // reset does restore such a slot's record.
    void resettingOneSlotMatchesResettingAll()
    {
        CSensorInfo catalogue;
        catalogue.LoadSensorInfo();
        CSensorsCalibration reference;
        reference.RestoreDefaults();
        CSensorsCalibration table;
        for (int slot = 0; slot < SensorSlotCount; ++slot) {
            table.SetFactor(slot, 3.5);
            table.setCalibrationValues(twoPoint(10, 1.0, 20, 2.0), slot);
        }
        for (int slot = 0; slot < SensorSlotCount; ++slot) {
            // Taken after the slot was altered and just before its own reset, so a skipped slot is
            // compared with its altered record, not with the defaults.
            const SensorCalibrationInfo before = table.GetCalibrationInfo(slot);
            table.RestoreSensorDefault(slot);
            const SensorCalibrationInfo after = table.GetCalibrationInfo(slot);
            if (catalogue.Slot(slot)->m_CalibrationType == CalibrationNone)
                QVERIFY2(sameRecord(after, before), qPrintable(QStringLiteral("slot %1 changed").arg(slot)));
            else
                QVERIFY2(sameRecord(after, reference.GetCalibrationInfo(slot)),
                    qPrintable(QStringLiteral("slot %1 differs from the full reset").arg(slot)));
        }
    }

    // An offset calibration gives real1 - measured1, so 20.0 - 18.5 = 1.5 with the gain at 1. A
    // two-point one gives gain = (real2 - real1) / (raw2 - raw1) and offset = real1 - gain * raw1:
    // for slot 13, 6 / 1200 = 0.005 and 4 - 0.005 * 1500 = -3.5.
    void confirmedCalibrationDerivesGainAndOffset_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("real1");
        QTest::addColumn<double>("measured1");
        QTest::addColumn<int>("raw1");
        QTest::addColumn<double>("real2");
        QTest::addColumn<int>("raw2");
        QTest::addColumn<int>("keptType");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("offset");
        QTest::newRow("one-point offset") << 35 << 1 << 20.0 << 18.5 << -1 << -1.0 << -1 << 1 << 1.0 << 1.5;
        QTest::newRow("two-point line") << 1 << 2 << 10.0 << 9.0 << 1000 << 30.0 << 3000 << 2 << 0.01 << 0.0;
        QTest::newRow("falling line") << 1 << 2 << 10.0 << 9.0 << 3000 << 30.0 << 1000 << 2 << -0.01 << 40.0;
        QTest::newRow("line with an intercept") << 13 << 2 << 4.0 << 4.2 << 1500 << 10.0 << 2700 << 2 << 0.005 << -3.5;
        // Equal raw readings would make the divisor raw2 - raw1 zero. The kept type falls back to
        // 0 with gain 1 and offset 0, so readings pass through unscaled.
        QTest::newRow("equal raw readings are discarded")
            << 1 << 2 << 10.0 << 9.0 << 2000 << 30.0 << 2000 << 0 << 1.0 << 0.0;
        // Kinds 5 and 6 are recorded as the slot's type but leave gain and offset at 1 and 0, even
        // when the points given would define a line.
        QTest::newRow("per measurement derives nothing")
            << 71 << 5 << 10.0 << 9.0 << 1000 << 30.0 << 3000 << 5 << 1.0 << 0.0;
        QTest::newRow("option derives nothing") << 110 << 6 << 1.0 << -1.0 << -1 << -1.0 << -1 << 6 << 1.0 << 0.0;
        QTest::newRow("no calibration") << 1 << 0 << 10.0 << 9.0 << 1000 << 30.0 << 3000 << 0 << 1.0 << 0.0;
    }

    void confirmedCalibrationDerivesGainAndOffset()
    {
        QFETCH(int, slot);
        QFETCH(int, type);
        QFETCH(double, real1);
        QFETCH(double, measured1);
        QFETCH(int, raw1);
        QFETCH(double, real2);
        QFETCH(int, raw2);
        QFETCH(int, keptType);
        QFETCH(double, gain);
        QFETCH(double, offset);
        CSensorsCalibration table;
        table.RestoreDefaults();
        CalibrationValues v;
        v.type = type;
        v.real1 = real1;
        v.measured1 = measured1;
        v.raw1 = raw1;
        v.real2 = real2;
        // Kept apart from real2 so that the source of the line shows. In the first two-point row,
        // measured values 9 and 29 would give the same gain of 0.01 but an offset of 9 - 10 = -1
        // instead of 0.
        v.measured2 = real2 - 1.0;
        v.raw2 = raw2;
        v.date = QDateTime(QDate(2024, 5, 6), QTime(7, 8));
        // None of these rows uses an electrode slot, so a valid ion passed along must not alter
        // the result.
        v.iseIon = kChloride;
        table.setCalibrationValues(v, slot);
        const SensorCalibrationInfo r = table.GetCalibrationInfo(slot);
        QCOMPARE(r.type, keptType);
        // Absolute tolerances are needed because several expected offsets are 0, and QCOMPARE's
        // relative comparison accepts nothing but an exact zero there.
        QVERIFY2(std::fabs(r.gain - gain) < 1e-12, qPrintable(QString::number(r.gain, 'g', 17)));
        QVERIFY2(std::fabs(r.offset - offset) < 1e-9, qPrintable(QString::number(r.offset, 'g', 17)));
        // The points and the date are kept as confirmed, even when the line is discarded.
        QCOMPARE(r.real1, real1);
        QCOMPARE(r.measured1, measured1);
        QCOMPARE(r.raw1, raw1);
        QCOMPARE(r.real2, real2);
        QCOMPARE(r.raw2, raw2);
        QCOMPARE(r.date, v.date);
    }

    // A one-point offset replaces only the offset. The line from 1000 to 3000 counts gives gain 20
    // / 2000 = 0.01, which stays, while the offset becomes 20.0 - 18.5 = 1.5.
    void anOffsetKeepsTheGainOfAnEarlierLine()
    {
        CSensorsCalibration table;
        table.RestoreDefaults();
        table.setCalibrationValues(twoPoint(1000, 10.0, 3000, 30.0), 1);
        CalibrationValues offset;
        offset.type = CalibrationOffset;
        offset.real1 = 20.0;
        offset.measured1 = 18.5;
        table.setCalibrationValues(offset, 1);
        QCOMPARE(table.GetCalibrationInfo(1).gain, 0.01);
        QCOMPARE(table.GetCalibrationInfo(1).offset, 1.5);
    }

    void factorKindsKeepTheFactorTheDialogStored_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("factor");
        QTest::newRow("pulley radius chosen") << 127 << 4 << 0.015;
        QTest::newRow("drop volume typed") << 33 << 3 << 0.05;
    }

    // For kinds 3 and 4 the factor is stored through SetFactor before the values are confirmed.
    // Confirming must record the kind without putting the default factor back.
    void factorKindsKeepTheFactorTheDialogStored()
    {
        QFETCH(int, slot);
        QFETCH(int, type);
        QFETCH(double, factor);
        CSensorsCalibration table;
        table.RestoreDefaults();
        table.SetFactor(slot, factor);
        CalibrationValues v;
        v.type = type;
        table.setCalibrationValues(v, slot);
        QCOMPARE(table.GetCalibrationInfo(slot).factor, factor);
        QCOMPARE(table.GetCalibrationInfo(slot).type, type);
    }

    // Writes to a slot below or above the table are dropped, and reads return a default record
    // instead of failing, so callers may pass an unchecked slot number.
    void slotsOutsideTheTableAreIgnored()
    {
        CSensorsCalibration table;
        table.RestoreDefaults();
        for (int slot : {-1, 180, 100000}) {
            table.setCalibrationValues(twoPoint(1, 1.0, 2, 2.0), slot);
            table.setISECalibration(slot, kChloride);
            table.SetFactor(slot, 2.0);
            table.SetType(slot, 2);
            table.RestoreSensorDefault(slot);
            double slope = 0, potential = 0;
            QVERIFY(!table.GetISECalibration(slot, slope, potential));
            QCOMPARE(table.GetCalibrationInfo(slot).type, int(CalibrationNone));
            QCOMPARE(table.GetCalibrationInfo(slot).gain, 1.0);
        }
    }

    void ionCalibrationGivesTheElectrodeLine()
    {
        CSensorsCalibration table;
        table.RestoreDefaults();
        // Chloride: E = 0.147923372 * raw - 302.873. E1 = -154.949628 mV at 10 ppm,
        // E2 = 140.897116 mV at 1000 ppm: 147.923372 mV per decade, -302.873 mV at 1 ppm.
        table.setCalibrationValues(twoPoint(1000, 10.0, 3000, 1000.0, kChloride), 130);
        // On an electrode slot the record's gain and offset change meaning: gain is millivolts per
        // decade of concentration and offset the potential at 1 ppm, not units per raw count.
        const SensorCalibrationInfo r = table.GetCalibrationInfo(130);
        QCOMPARE(r.type, int(CalibrationTwoPoint));
        QVERIFY(std::fabs(r.gain - 147.923372) < 1e-9);
        QVERIFY(std::fabs(r.offset + 302.873) < 1e-9);

        double slope = 0, potential = 0;
        QVERIFY(table.GetISECalibration(130, slope, potential));
        QCOMPARE(slope, r.gain);
        QCOMPARE(potential, r.offset);
        // The calibrated electrode reads the calibration solutions back.
        CSensorInfo catalogue;
        catalogue.LoadSensorInfo();
        const ISEIonInfo chloride = catalogue.getISEInfo(kChloride);
        // Reading back inverts the line: (-154.949628 + 302.873) / 147.923372 = 1 decade, hence 10
        // ppm. The 1000 ppm check is scaled, and 1e-12 of 1000 is the same 1e-9 ppm allowed here.
        QVERIFY(std::fabs(ISEConcentration(chloride, 1000, slope, potential) - 10.0) < 1e-9);
        QVERIFY(std::fabs(ISEConcentration(chloride, 3000, slope, potential) / 1000.0 - 1.0) < 1e-12);

        // The other amplifier keeps no calibration.
        QVERIFY(!table.GetISECalibration(131, slope, potential));
    }

    // Each row breaks one thing the electrode line needs. Equal concentrations leave no decades to
    // divide by, equal raw readings give a slope of zero, zero or negative concentrations have no
    // logarithm, and an unknown ion has no conversion from counts to millivolts.
    void aRejectedIonCalibrationLeavesReadingsAsBefore_data()
    {
        QTest::addColumn<int>("raw1");
        QTest::addColumn<double>("real1");
        QTest::addColumn<int>("raw2");
        QTest::addColumn<double>("real2");
        QTest::addColumn<int>("ion");
        QTest::newRow("equal concentrations") << 1000 << 50.0 << 3000 << 50.0 << kChloride;
        QTest::newRow("equal raw readings") << 2000 << 10.0 << 2000 << 1000.0 << kChloride;
        QTest::newRow("concentration of zero") << 1000 << 0.0 << 3000 << 1000.0 << kChloride;
        QTest::newRow("negative concentration") << 1000 << -5.0 << 3000 << 1000.0 << kChloride;
        QTest::newRow("no such ion") << 1000 << 10.0 << 3000 << 1000.0 << 4999;
    }

    void aRejectedIonCalibrationLeavesReadingsAsBefore()
    {
        QFETCH(int, raw1);
        QFETCH(double, real1);
        QFETCH(int, raw2);
        QFETCH(double, real2);
        QFETCH(int, ion);
        CSensorsCalibration table;
        table.RestoreDefaults();
        double slope = 0, potential = 0;

        // Without an earlier calibration the ion's own electrode values stay in use.
        table.setCalibrationValues(twoPoint(raw1, real1, raw2, real2, ion), 131);
        QVERIFY(!table.GetISECalibration(131, slope, potential));
        // A rejected electrode calibration stores nothing, not even points or date. This differs
        // from an ordinary slot, where equal raw readings discard the line but keep the points.
        QVERIFY(sameRecord(table.GetCalibrationInfo(131), CSensorsCalibration().GetCalibrationInfo(131)));

        // After a completed one, that one stays in force.
        table.setCalibrationValues(twoPoint(1000, 10.0, 3000, 1000.0, kChloride), 131);
        const SensorCalibrationInfo good = table.GetCalibrationInfo(131);
        table.setCalibrationValues(twoPoint(raw1, real1, raw2, real2, ion), 131);
        // In the row with the unknown ion the points and date equal those of the good calibration,
        // so there only the derived values can show a change.
        QVERIFY(sameRecord(table.GetCalibrationInfo(131), good));
        QVERIFY(table.GetISECalibration(131, slope, potential));
        QCOMPARE(slope, good.gain);
        QCOMPARE(potential, good.offset);
    }

    void ionCalibrationEndsWithAResetOrAnotherKind()
    {
        CSensorsCalibration table;
        table.RestoreDefaults();
        double slope = 0, potential = 0;
        table.setCalibrationValues(twoPoint(1000, 10.0, 3000, 1000.0, kChloride), 130);
        table.RestoreSensorDefault(130);
        QVERIFY(!table.GetISECalibration(130, slope, potential));

        // The calibration is made again before each case because the previous case ended it.
        table.setCalibrationValues(twoPoint(1000, 10.0, 3000, 1000.0, kChloride), 130);
        table.RestoreDefaults();
        QVERIFY(!table.GetISECalibration(130, slope, potential));

        table.setCalibrationValues(twoPoint(1000, 10.0, 3000, 1000.0, kChloride), 130);
        // Confirming values of another kind ends the electrode calibration, whereas a rejected
        // two-point attempt leaves the earlier one in force.
        table.setCalibrationValues(CalibrationValues(), 130);
        QVERIFY(!table.GetISECalibration(130, slope, potential));
    }

    // setISECalibration takes no points; it reuses the raw readings and concentrations already in
    // the slot with the constants of the ion it is given. For calcium the slope is 0.09165521 *
    // 2000 / 2 = 91.65521, and the potential at 1 ppm is the first point's potential less one
    // decade, -187.664 mV.
    void ionLineIsDerivedAgainFromTheStoredPoints()
    {
        CSensorsCalibration table;
        table.RestoreDefaults();
        table.setCalibrationValues(twoPoint(1000, 10.0, 3000, 1000.0, kChloride), 130);
        // Calcium: 0.09165521 mV per count; 2000 counts over two decades.
        table.setISECalibration(130, 5002);
        double slope = 0, potential = 0;
        QVERIFY(table.GetISECalibration(130, slope, potential));
        QVERIFY(std::fabs(slope - 91.65521) < 1e-9);
        QVERIFY(std::fabs(potential - (0.09165521 * 1000 - 187.664 - 91.65521)) < 1e-9);
    }

    void readersNeverSeeAHalfWrittenRecord()
    {
        CSensorsCalibration table;
        table.RestoreDefaults();
        std::atomic<bool> stop {false};
        // The writer switches slot 1 between two complete states without pausing. The lambda
        // captures the table and the flag by reference, so the thread must end before this
        // function returns.
        QThread* writer = QThread::create([&] {
            while (!stop) {
                table.setCalibrationValues(twoPoint(1000, 10.0, 3000, 30.0), 1);
                table.RestoreDefaults();
            }
        });
        writer->start();
        // Mixed records are counted rather than checked inside the loop, because a failing
        // QCOMPARE returns at once and would leave the writer running on destroyed locals.
        int torn = 0;
        for (int i = 0; i < 20000; ++i) {
            const SensorCalibrationInfo r = table.GetCalibrationInfo(1);
            // Gain can be compared exactly, as 20 / 2000 rounds to the same double as 0.01. A
            // record with the two-point type but a gain still at 1.0 matches neither state and
            // counts as torn.
            const bool calibrated = r.type == CalibrationTwoPoint && r.gain == 0.01 && r.raw2 == 3000;
            const bool reset = r.type == CalibrationNone && r.gain == 1.0 && r.raw2 == -1;
            if (!calibrated && !reset)
                ++torn;
        }
        // The order matters: raise the flag, wait for the loop to finish, then delete.
        // QThread::create hands ownership to the caller, and destroying a thread object that is
        // still running aborts the program.
        stop = true;
        writer->wait();
        delete writer;
        QCOMPARE(torn, 0);
    }
};

// Supplies main and runs the private slots. The moc output is included below because the Q_OBJECT
// class is defined in this source file rather than in a header.
QTEST_MAIN(SensorsCalibrationTest)
#include "tst_sensors_calibration.moc"
