// The sample conversion: the rule of each kind of catalogue slot, the user
// calibration, the clamp, the set zero, the channel filter and the per-channel
// state of the stateful rules. Expected values are worked from the catalogue's
// published gains, zeros and ranges and from each rule's defining formula; the
// gains are single-precision numbers, so those values are written as floats.
#include "AcquisitionDoubles.h"

#include "core/DataConversion.h"
#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "sensors/SensorInfo.h"
#include "sensors/SensorsCalibration.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

namespace {

double g(float gain)
{
    return static_cast<double>(gain);
}

const double F18 = static_cast<double>(1.8f);

bool Near(double actual, double expected, double tolerance)
{
    if (expected == NoConversionValue || actual == NoConversionValue)
        return actual == expected;
    return std::fabs(actual - expected) <= tolerance * std::max(1.0, std::fabs(expected));
}

// The rules read only the seconds of the run's interval.
void SetSampleSeconds(CDataConversion& conversion, double seconds)
{
    ExperimentInterval interval = conversion.RunInterval();
    interval.seconds = seconds;
    conversion.SetRunInterval(interval);
}

} // namespace

class SampleConversionTest : public QObject
{
    Q_OBJECT

private:
    CSensorInfo m_Catalogue;
    CSensorsCalibration m_Calibration;
    CPradovalSignals m_Hub;
    CNoBloodPressureSeries m_NoCycles;
    CTestLogger m_Logger;
    std::unique_ptr<CSetupInfo> m_Setup;
    std::unique_ptr<CDataConversion> m_Conv;

    // Set-up sensors at list positions 0, 1, ...; each with the catalogue's
    // measurements, those in activeMask active.
    void SetSensors(const QList<QPair<int, int>>& slotsAndActive)
    {
        SetSetupSensors(*m_Setup, m_Catalogue, slotsAndActive);
    }

    double Rule(int slot, short m, double raw, long sample = 0, bool oneOff = false, int channel = 0, int sensor = 0)
    {
        short aux = 7;
        int zero = 0;
        const double r
            = m_Conv->ConvertDefaultSample(&m_Logger, channel, sensor, slot, raw, sample, aux, m, true, oneOff, zero);
        return r;
    }

    double Convert(int slot, short m, double raw, long sample = 0, bool oneOff = false, int channel = 0, int sensor = 0)
    {
        short aux = 0;
        return m_Conv->ConvertDataSample(&m_Logger, channel, sensor, slot, raw, sample, aux, m, true, oneOff);
    }

private slots:
    void initTestCase() { m_Catalogue.LoadSensorInfo(); }

    void init()
    {
        m_Calibration.RestoreDefaults();
        m_Logger.type = LoggerTypeSondrel;
        m_Logger.autoDetect = true;
        m_Logger.running = true;
        std::fill(std::begin(m_Logger.versions), std::end(m_Logger.versions), 0);
        m_Logger.zeroOf = [this](int, int slot) { return double(m_Catalogue.Slot(slot)->m_ZeroOffset); };
        m_Setup.reset(new CSetupInfo);
        m_Conv.reset(
            new CDataConversion(CRunDataParts {m_Catalogue, m_Calibration, *m_Setup, m_Hub}, nullptr, m_NoCycles, {}));
        m_Conv->SetRunInterval(ExperimentInterval {0.1, 100.0, 0});
        m_Conv->InitBeforRun(&m_Logger);
    }

    void eachSlotRuleGivesItsValue_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("measurement");
        QTest::addColumn<double>("raw");
        QTest::addColumn<bool>("oneOff");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");

        // Linear: gain x (raw - zero).
        QTest::newRow("linear voltage, slot 1") << 1 << 0 << 3048.0 << false << g(0.012211f) * 1000 << 1e-12;
        QTest::newRow("linear, negative side") << 1 << 0 << 1048.0 << false << -g(0.012211f) * 1000 << 1e-12;
        QTest::newRow("linear over 1000, slot 4") << 4 << 0 << 3048.0 << false << g(0.024375f) << 1e-12;
        QTest::newRow("dual-axis magnetic uses the logger zero")
            << 64 << 0 << 2707.0 << false << g(0.040686276f) * 1000 << 1e-12;
        // Unit measurements.
        QTest::newRow("Fahrenheit, slot 14") << 14 << 1 << 1624.0 << false << g(0.04f) * 1000 * F18 + 32 << 1e-12;
        QTest::newRow("kelvin, slot 144") << 144 << 2 << 1592.0 << false << g(0.04290039f) * 500 + 273.15 << 1e-12;
        QTest::newRow("pressure plus 106 mbar, slot 23")
            << 23 << 0 << 3000.0 << false << g(0.27174f) * 3000 + 106 << 1e-12;
        QTest::newRow("pressure in atm, slot 23")
            << 23 << 1 << 3000.0 << false << (g(0.27174f) * 3000 + 106) / 1013.25 << 1e-12;
        QTest::newRow("one-off pressure keeps mbar") << 23 << 1 << 3000.0 << true << g(0.27174f) * 3000 + 106 << 1e-12;
        QTest::newRow("light in W/m2, slot 5") << 5 << 1 << 1000.0 << false << g(0.03375f) * 1000 / 0.683 << 1e-12;
        QTest::newRow("one-off light keeps klx") << 5 << 1 << 1000.0 << true << g(0.03375f) * 1000 << 1e-12;
        QTest::newRow("pressure volume, slot 49")
            << 49 << 4 << 1000.0 << false << g(0.0025f) * 876 * 10.19784 * M_PI * 1.0 / 4000 << 1e-12;
        QTest::newRow("force pull positive, slot 38") << 38 << 0 << 2548.0 << false << -g(0.00595f) * 500 << 1e-12;
        QTest::newRow("force in gram keeps sign, slot 38")
            << 38 << 3 << 1548.0 << false << -g(0.00595f) * 500 * 101.97 << 1e-12;
        QTest::newRow("force kg never negative, slot 98")
            << 98 << 2 << 1548.0 << false << std::fabs(-g(0.0049965023f) * 500 * 0.10197) << 1e-12;
        QTest::newRow("force push, slot 98") << 98 << 0 << 1548.0 << false << g(0.0049965023f) * 500 << 1e-12;
        QTest::newRow("force, slot 159 m1") << 159 << 1 << 2548.0 << false << -g(0.00595f) * 500 << 1e-12;
        // Formulas of the raw reading.
        QTest::newRow("empty slot") << 0 << 0 << 1234.0 << false << 0.0 << 0.0;
        QTest::newRow("adapter placeholder passes raw") << 80 << 3 << 1234.0 << false << 1234.0 << 0.0;
        QTest::newRow("acceleration in m/s2, slot 8")
            << 8 << 1 << 2548.0 << false << 500.0 * 108 / 28 / 10 / 100 * 9.81 << 1e-12;
        QTest::newRow("pressure in atm, slot 82") << 82 << 2 << 1000.0 << false << (1034.48 / 9.91) * 0.009869 << 1e-12;
        QTest::newRow("photogate dark") << 111 << 0 << 2047.0 << false << 0.0 << 0.0;
        QTest::newRow("photogate lit") << 111 << 0 << 2048.0 << false << 3.0 << 0.0;
        QTest::newRow("accelerometer axis") << 170 << 0 << 49152.0 << false << 4.0 << 1e-12;
        QTest::newRow("ambient temperature in kelvin, slot 169") << 169 << 2 << 10.0 << false << 293.15 << 1e-12;
        QTest::newRow("+-30 V sensor voltage, single precision")
            << 121 << 0 << 3000.0 << false << double(float((3000 - 2047.5) / 0.04704 * 1.0 * 0.0007326007326007326))
            << 0.0;
        // Spirometer segments.
        QTest::newRow("spirometer raw 0") << 31 << 0 << 0.0 << false << -342.85 << 1e-12;
        QTest::newRow("spirometer raw -1") << 31 << 0 << -1.0 << false << 0.0 << 0.0;
        QTest::newRow("spirometer raw 4096") << 108 << 0 << 4096.0 << false << 0.0 << 0.0;
        QTest::newRow("spirometer raw 1392 is in the middle segment")
            << 31 << 0 << 1392.0 << false << 0.303 * 1392 - 621 << 1e-12;
        QTest::newRow("spirometer middle") << 31 << 0 << 2000.0 << false << -15.0 << 1e-12;
        QTest::newRow("spirometer litres per second")
            << 31 << 1 << 3000.0 << false << (0.102 * 3000 - 75.102) / 60 << 1e-12;
        // Temperature sensors.
        QTest::newRow("thermistor -40..140, raw 2048") << 15 << 0 << 2048.0 << false << 42.876463 << 1e-7;
        QTest::newRow("thermistor in Fahrenheit") << 15 << 1 << 2048.0 << false << 42.8764630 * F18 + 32 << 1e-7;
        QTest::newRow("wireless thermistor at 10 kohm") << 101 << 2 << 2252.25 << false << 298.15 << 1e-9;
        QTest::newRow("Pt100 at 100 ohm") << 18 << 0 << 1185.17646 << false << 0.0 << 1e-6;
        QTest::newRow("thermocouple type K at 500 C") << 97 << 0 << 1790.3358862407367 << false << 500.0 << 1e-4;
        QTest::newRow("thermocouple cubic fit in F") << 20 << 1 << 1000.0 << false << 373.3258 * F18 + 32 << 1e-12;
        QTest::newRow("oxygen companion thermistor at 10 kohm") << 135 << 0 << 2252.25 << false << 25.0 << 1e-9;
        QTest::newRow("conductivity companion at 10 kohm") << 137 << 0 << 2047.5 << false << 25.0 << 1e-9;
        QTest::newRow("heart-rate voltage one-off") << 79 << 0 << 4095.0 << true << 5.0 << 1e-12;
        QTest::newRow("heart-rate voltage measurement") << 93 << 1 << 819.0 << false << 1.0 << 1e-12;
        // Poles give no value.
        QTest::newRow("thermistor open circuit") << 15 << 1 << 4095.0 << false << NoConversionValue << 0.0;
        QTest::newRow("conductivity at raw 0") << 136 << 0 << 0.0 << false << NoConversionValue << 0.0;
        QTest::newRow("flow per second") << 22 << 0 << 1.0 << false << g(0.00725f) / 0.1 << 1e-12;
    }

    void eachSlotRuleGivesItsValue()
    {
        QFETCH(int, slot);
        QFETCH(int, measurement);
        QFETCH(double, raw);
        QFETCH(bool, oneOff);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        const double r = Rule(slot, short(measurement), raw, 0, oneOff, 1, 0);
        QVERIFY2(Near(r, expected, tolerance),
            qPrintable(QString("got %1, want %2").arg(r, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    }

    void singleReadingsGiveTheBaseValueForEveryMeasurement_data()
    {
        QTest::addColumn<int>("slot");
        for (int slot : {5, 6, 44, 39, 43, 50, 42, 49, 23})
            QTest::newRow(qPrintable(QString("slot %1").arg(slot))) << slot;
    }

    void singleReadingsGiveTheBaseValueForEveryMeasurement()
    {
        QFETCH(int, slot);
        const double base = Rule(slot, 0, 3000.0, 0, true);
        for (short m = 1; m < m_Catalogue.Slot(slot)->m_NumMeasurements; ++m)
            QCOMPARE(Rule(slot, m, 3000.0, 0, true), base);
        // In a run the measurements have their own units.
        bool differs = false;
        for (short m = 0; m < m_Catalogue.Slot(slot)->m_NumMeasurements; ++m)
            differs = differs || Rule(slot, m, 3000.0, 0, false) != base;
        QVERIFY(differs);
    }

    void ruleHandsBackTheZeroItUsedAndClearsAux()
    {
        short aux = 5;
        int zero = -1;
        m_Conv->ConvertDefaultSample(&m_Logger, 0, 0, 1, 3000.0, 0, aux, 0, true, false, zero);
        QCOMPARE(aux, short(0));
        QCOMPARE(zero, 2048);
        // Without auto-detect the catalogue's zero is used, except by the dual-axis
        // magnetic slots, which always ask the logger.
        m_Logger.autoDetect = false;
        m_Logger.zeroOf = [](int, int) { return 1000.7; };
        m_Conv->ConvertDefaultSample(&m_Logger, 0, 0, 1, 3000.0, 0, aux, 0, true, false, zero);
        QCOMPARE(zero, 2048);
        m_Conv->ConvertDefaultSample(&m_Logger, 0, 0, 63, 3000.0, 0, aux, 0, true, false, zero);
        QCOMPARE(zero, 1000);
        m_Logger.autoDetect = true;
        m_Conv->ConvertDefaultSample(&m_Logger, 0, 0, 1, 3000.0, 0, aux, 0, true, false, zero);
        QCOMPARE(zero, 1000);
    }

    void loggerVersionsSteerTheirRules()
    {
        // Humidity slot 73 adds 12 % only on firmware variant 1.
        const double humidity = g(0.03488575f) * (1682 - 682);
        QVERIFY(Near(Rule(73, 0, 1682.0), humidity, 1e-12));
        m_Logger.versions[3] = 1;
        QVERIFY(Near(Rule(73, 0, 1682.0), humidity + 12.0, 1e-12));
        // The -30..50 C probe: 1 C off on every logger, 2 C on a wireless logger of variant 1.
        QVERIFY(Near(Rule(72, 0, 2252.25), 23.0, 1e-5));
        m_Logger.versions[3] = 2;
        QVERIFY(Near(Rule(72, 0, 2252.25), 24.0, 1e-5));
        m_Logger.type = LoggerTypeCordax;
        m_Logger.versions[3] = 1;
        QVERIFY(Near(Rule(72, 0, 2252.25), 24.0, 1e-5));
    }

    void ionElectrodeConcentration_data()
    {
        QTest::addColumn<int>("ion");
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("ppm");
        // 10^((a raw + b - E0) / S) with the electrode table's numbers.
        QTest::newRow("chloride at full scale") << 5003 << 4095.0 << 0.49968085294008574;
        QTest::newRow("chloride mid scale") << 5003 << 2048.0 << 127591.06208428515;
        QTest::newRow("ammonium mid scale") << 5000 << 2048.0 << 1.00305005154086;
    }

    void ionElectrodeConcentration()
    {
        QFETCH(int, ion);
        QFETCH(double, raw);
        QFETCH(double, ppm);
        SetSensors({{130, 1}});
        m_Setup->SetIseSubSensor(0, ion);
        QVERIFY(Near(Rule(130, 0, raw), ppm, 1e-9));
        // The amplifiers skip the generic calibration step whatever their record says.
        CalibrationValues offset;
        offset.type = CalibrationOffset;
        offset.real1 = 20.0;
        offset.measured1 = 10.0;
        m_Calibration.setCalibrationValues(offset, 130);
        QVERIFY(Near(Convert(130, 0, raw, 1), std::min(ppm, 1000000.0), 1e-9));
    }

    void ionElectrodeWithTwoPointCalibration()
    {
        SetSensors({{131, 1}});
        m_Setup->SetIseSubSensor(0, 5003);
        CalibrationValues points;
        points.type = CalibrationTwoPoint;
        points.raw1 = 1000;
        points.real1 = 10.0;
        points.raw2 = 2000;
        points.real2 = 100.0;
        points.iseIon = 5003;
        m_Calibration.setCalibrationValues(points, 131);
        // Slope 147.923372 mV/decade through (log 10, E(1000)): raw 1500 is half-way, 10^1.5 ppm.
        QVERIFY(Near(Rule(131, 0, 1500.0), std::pow(10.0, 1.5), 1e-9));
    }

    void ionElectrodeWithoutAChosenIonGivesNoValue()
    {
        SetSensors({{130, 1}});
        QCOMPARE(Rule(130, 0, 2000.0), NoConversionValue);
    }

    void calibrationKindsAreApplied()
    {
        // Kind 1 on the wind direction: shifted by real - measured.
        CalibrationValues offset;
        offset.type = CalibrationOffset;
        offset.real1 = 20.0;
        offset.measured1 = 18.5;
        m_Calibration.setCalibrationValues(offset, 35);
        QVERIFY(Near(Convert(35, 0, 1000.0), g(0.08791f) * 1000 + 1.5, 1e-12));

        // Kind 2 on a voltage: the line from raw 1000 -> 10 and 3000 -> 30 replaces L.
        CalibrationValues line;
        line.type = CalibrationTwoPoint;
        line.raw1 = 1000;
        line.real1 = 10.0;
        line.raw2 = 3000;
        line.real2 = 30.0;
        m_Calibration.setCalibrationValues(line, 1);
        QVERIFY(Near(Convert(1, 0, 2300.0), 23.0, 1e-12));
        // At the zero reading the rule's ratio is undefined; the line still applies.
        QVERIFY(Near(Convert(1, 0, 2048.0), 20.48, 1e-12));
        // The rule's scaling of a measurement stays: Fahrenheit of the calibrated line.
        m_Calibration.setCalibrationValues(line, 14);
        QVERIFY(Near(Convert(14, 1, 624.0), 6.24 * F18 + 32, 1e-12));

        // Kind 3 on the drop counter: measurement 1 is the count total times the factor.
        m_Calibration.SetType(33, CalibrationFactor);
        m_Calibration.SetFactor(33, 0.05);
        Convert(33, 0, 9.0, 0);
        Convert(33, 0, 5.0, 1);
        QVERIFY(Near(Convert(33, 0, 3.0, 2), 8.0, 1e-12));
        QVERIFY(Near(Convert(33, 1, 3.0, 2), 8.0 * 0.05, 1e-12));
    }

    void runKeepsTheCalibrationAndZeroItStartedWith()
    {
        // The calibration and set-up are locked during a run; a run converts with
        // what was in force at its first sample, single readings with what is now.
        SetSensors({{3, 1}});
        CalibrationValues offset;
        offset.type = CalibrationOffset;
        offset.real1 = 1.0;
        offset.measured1 = 0.0;
        m_Calibration.setCalibrationValues(offset, 3);
        QVERIFY(Near(Convert(3, 0, 2048.0, 0), 1.0, 1e-12));
        offset.real1 = 2.0;
        m_Calibration.setCalibrationValues(offset, 3);
        m_Setup->SelectedSensorList()[0]->GetMeasurement(0)->zeroSet = true;
        m_Setup->SelectedSensorList()[0]->GetMeasurement(0)->zeroValue = 0.5;
        QVERIFY(Near(Convert(3, 0, 2048.0, 1), 1.0, 1e-12));
        QVERIFY(Near(Convert(3, 0, 2048.0, 1, true), 1.5, 1e-12));
        QVERIFY(Near(Convert(3, 0, 2048.0, 0), 1.5, 1e-12)); // the next run
    }

    void clampAndSetZero()
    {
        // Slot 3 spans -2.5..2.5 V: both ends clamp.
        QCOMPARE(Convert(3, 0, 4095.0), 2.5);
        QCOMPARE(Convert(3, 0, 0.0), -2.5);
        // The maximum is applied before the minimum.
        const CSensorParametersInfo saved = *m_Catalogue.Slot(2);
        CSensorParametersInfo entry = saved;
        CSensorMeasuremntInfo& range = entry.m_Measurements[0];
        range.m_Min = 4.0;
        range.m_Max = 3.0;
        m_Catalogue.ReplaceSlot(2, entry);
        QCOMPARE(Convert(2, 0, 100.0), 4.0);
        range.m_ClampToMin = false;
        m_Catalogue.ReplaceSlot(2, entry);
        QCOMPARE(Convert(2, 0, 4095.0), 3.0);
        m_Catalogue.ReplaceSlot(2, saved);
        // The zero is subtracted after the clamp, for the sensor at the given index only.
        SetSensors({{3, 1}});
        m_Setup->SelectedSensorList()[0]->GetMeasurement(0)->zeroSet = true;
        m_Setup->SelectedSensorList()[0]->GetMeasurement(0)->zeroValue = 1.0;
        QCOMPARE(Convert(3, 0, 4095.0, 0, false, 0, 0), 1.5);
        QCOMPARE(Convert(3, 0, 4095.0, 0, false, 0, -1), 2.5);
        QCOMPARE(Convert(3, 0, 4095.0, 0, false, 0, 1), 2.5);
        // A measurement the sensor does not have is not zeroed either.
        // (slot 3 has one measurement; the catalogue's unused second one spans 0..0).
        QCOMPARE(Convert(3, 1, 4095.0, 0, false, 0, 0), 0.0);
    }

    void noValuePassesCalibrationClampAndZeroUntouched()
    {
        // Conductivity at raw 0 has no value: a calibration offset, the minimum
        // clamp (0.05) and a set zero must not turn it into a number.
        CalibrationValues offset;
        offset.type = CalibrationOffset;
        offset.real1 = 3.0;
        offset.measured1 = 1.0;
        m_Calibration.setCalibrationValues(offset, 136);
        SetSensors({{136, 1}});
        m_Setup->SelectedSensorList()[0]->GetMeasurement(0)->zeroSet = true;
        m_Setup->SelectedSensorList()[0]->GetMeasurement(0)->zeroValue = 0.5;
        QCOMPARE(Convert(136, 0, 0.0, 3), NoConversionValue);
        QVERIFY(Near(Convert(136, 0, 1774.5, 4), 1.0 + 2.0 - 0.5, 1e-12));
    }

    void filterSmoothsOnlyRunReadingsOfFilteredSlots()
    {
        // Slot 87 has a 100 Hz cut-off: at 1000 samples per second it filters.
        SetSampleSeconds(*m_Conv, 0.001);
        const double unit = g(0.0012211f);
        QVERIFY(Near(Convert(87, 0, 3048.0, 0), unit * 1000, 1e-12)); // the first sample passes unchanged
        const double second = Convert(87, 0, 2048.0, 1);
        QVERIFY(second > 0.5 * unit * 1000 && second < unit * 1000);
        double settled = 0.0;
        for (long n = 2; n < 400; ++n)
            settled = Convert(87, 0, 2048.0, n);
        QVERIFY(std::fabs(settled) < 1e-9);
        // A single reading is never filtered.
        QVERIFY(Near(Convert(87, 0, 3048.0, 1, true), unit * 1000, 1e-12));
        // At 10 samples per second the cut-off is above half the rate: no filter.
        SetSampleSeconds(*m_Conv, 0.1);
        Convert(87, 0, 3048.0, 0);
        QVERIFY(Near(Convert(87, 0, 2048.0, 1), 0.0, 1e-12));
        // A slot without a cut-off is never filtered.
        SetSampleSeconds(*m_Conv, 0.001);
        Convert(1, 0, 3048.0, 0);
        QVERIFY(Near(Convert(1, 0, 2048.0, 1), 0.0, 1e-12));
        // A zero sample interval leaves the channel unfiltered instead of frozen.
        SetSampleSeconds(*m_Conv, 0.0);
        Convert(87, 0, 3048.0, 0);
        QVERIFY(Near(Convert(87, 0, 2048.0, 1), 0.0, 1e-12));
    }

    void oneOffReadingAtSampleZeroRedesignsTheFilter()
    {
        SetSampleSeconds(*m_Conv, 0.001);
        Convert(87, 0, 3048.0, 0);
        Convert(87, 0, 3048.0, 1);
        // The one-off reading is not filtered but restarts the channel's filter, so
        // the next run reading comes out unchanged.
        Convert(87, 0, 2048.0, 0, true);
        QVERIFY(Near(Convert(87, 0, 2548.0, 1), g(0.0012211f) * 500, 1e-12));
    }

    void countingAddsEachSampleOnce()
    {
        QCOMPARE(Rule(33, 0, 9.0, 0), 0.0); // sample 0 is not added
        QCOMPARE(Rule(33, 0, 4.0, 1), 4.0);
        QCOMPARE(Rule(33, 1, 4.0, 1), 0.2 * 4.0); // second measurement of sample 1
        QCOMPARE(Rule(109, 1, 2.0, 2), 0.04 * 6.0);
        QCOMPARE(Rule(47, 0, 1.0, 3), 0.2 * 7.0);
        QCOMPARE(Rule(33, 0, 9.0, 0), 0.0);
        // Channels count apart.
        QCOMPARE(Rule(33, 0, 5.0, 1, false, 2), 5.0);
        QCOMPARE(m_Conv->CountTotal(1), 0.0);
    }

    void co2HoldsUntilWarmAndStaysInRange()
    {
        SetSensors({{104, 1}});
        QCOMPARE(Rule(104, 0, 1999.0, 0), 0.0);
        QCOMPARE(Rule(104, 0, 2500.0, 1), 350.0); // warm: converted, below the range
        QCOMPARE(Rule(104, 0, -1500.0, 2), 10000.0); // above the range reads its top
        QCOMPARE(Rule(104, 0, 1500.0, 3), 350.0); // the hold released once
        QCOMPARE(Rule(104, 0, 1500.0, 0), 0.0); // a new run holds again
        QCOMPARE(Rule(104, 0, 1500.0, 0, true), 350.0); // a single reading is converted
        // The logger's calibration offset: -5 is taken as 133.
        m_Setup->SetSensorCalibration(0, 1.0f, -5.0f);
        Rule(104, 0, 2500.0, 0);
        QVERIFY(Near(Rule(104, 0, 16 * 133 + 8 - 100.0, 1), 390.0 * std::pow(10.0, 0.002067 * 100), 1e-12));
    }

    void dissolvedOxygenTakesItsCompanionTemperature()
    {
        const double base = 2000.0 * 8.26 / 1.932 * 3 / 4095;
        // Sample 0 of a running logger starts at 20 C.
        QVERIFY(Near(Rule(134, 0, 2000.0, 0, false, 3), base * 9.093426264761925 / 8.26, 1e-9));
        // The companion on the next channel reports 25 C for the main channel.
        QVERIFY(Near(Rule(135, 0, 2252.25, 0, false, 4), 25.0, 1e-9));
        QVERIFY(Near(m_Conv->Chemistry().CompanionTemperature(CChemistryCompanions::Oxygen, 3), 25.0, 1e-9));
        QVERIFY(Near(Rule(134, 0, 2000.0, 1, false, 3), base * 8.264365728051704 / 8.26, 1e-9));
        // A companion on channel 0 has no main channel: returned, not stored.
        m_Conv->Chemistry().TakeCompanionTemperature(CChemistryCompanions::Oxygen, 0, 11.0);
        QVERIFY(Near(Rule(135, 0, 2252.25, 0, false, 0), 25.0, 1e-9));
        QCOMPARE(m_Conv->Chemistry().CompanionTemperature(CChemistryCompanions::Oxygen, 0), 11.0);
    }

    void conductivityCompensatesToItsCompanion()
    {
        QVERIFY(Near(Rule(136, 0, 1774.5, 0, false, 2), 1.0, 1e-12)); // sample 0: uncompensated
        m_Conv->Chemistry().TakeCompanionTemperature(CChemistryCompanions::Conductivity, 2, 35.0);
        QVERIFY(Near(Rule(136, 0, 1774.5, 1, false, 2), 1.0 / 1.2, 1e-12));
        Rule(137, 0, 2047.5, 1, false, 3); // companion at 25 C
        QVERIFY(Near(Rule(136, 0, 1774.5, 2, false, 2), 1.0, 1e-12));
    }

    void salinityUsesThePreviousConductivity()
    {
        // First main conversion: the current conductivity 1000 uS/cm, uncompensated.
        const double raw1000 = 3549.0 / 2.0; // (3549 - r) * 1e6 / (r * 1000) = 1000
        QVERIFY(Near(Rule(145, 0, raw1000, 0, false, 5), 492.8261, 1e-9));
        // Companion at 35 C on the next channel; the next main conversion uses the
        // previous sample's 1000 uS/cm compensated with it, whatever it reads now.
        Rule(146, 0, 2047.5, 0, false, 6);
        m_Conv->Chemistry().TakeCompanionTemperature(CChemistryCompanions::Salinity, 5, 35.0);
        const double b = 1000.0 / 1.2;
        const double expected = -6e-19 * std::pow(b, 5) + 4e-14 * std::pow(b, 4) - 8e-10 * std::pow(b, 3) + 1e-5 * b * b
            + 0.4888 * b - 5.2133;
        QVERIFY(Near(Rule(145, 0, 100.0, 1, false, 5), expected, 1e-9));
    }

    void ethanolTakesTheTemperatureOfItsSensorIndex()
    {
        SetSensors({{150, 1}, {151, 1}});
        m_Setup->SetSensorCalibration(0, 1.0f, 0.0f);
        Rule(151, 0, 1706.25, 0, false, 1, 1); // companion at 25 C writes index 0
        QVERIFY(Near(m_Conv->Chemistry().CompanionTemperature(CChemistryCompanions::Ethanol, 0), 25.0, 1e-9));
        QVERIFY(Near(Rule(150, 0, 2000.0, 0, false, 0, 0), 1.1307795190438674, 1e-9));
    }

    void everySlotGivesANumberOrNoValue()
    {
        // Whatever a logger sends, no slot produces an infinity or NaN.
        const double inf = std::numeric_limits<double>::infinity();
        const double raws[]
            = {-1e12, -1.0, 0.0, 1.0, 1392.5, 2048.0, 4095.0, 4504.5, 65535.0, 1e12, inf, -inf, std::nan("")};
        SetSensors({{130, 1}});
        m_Setup->SetIseSubSensor(0, 5003);
        for (int slot = 0; slot < SensorSlotCount; ++slot) {
            for (short m = 0; m < 8; ++m) {
                long n = 0;
                for (double raw : raws) {
                    const double r = Convert(slot, m, raw, n++);
                    QVERIFY2(std::isfinite(r), qPrintable(QString("slot %1 m %2 raw %3").arg(slot).arg(m).arg(raw)));
                }
            }
        }
    }

    void zeroSampleIntervalGivesNoValueInsteadOfInfinity()
    {
        SetSampleSeconds(*m_Conv, 0.0);
        QCOMPARE(Rule(22, 0, 100.0), NoConversionValue);
    }

    void slotOutsideTheCatalogueGivesZero()
    {
        QCOMPARE(Convert(180, 0, 1000.0), 0.0);
        QCOMPARE(Convert(-1, 0, 1000.0), 0.0);
        QCOMPARE(m_Conv->ConvertBySensorType(&m_Logger, 0, 0, 0, 1234.0), 0.0);
        // A channel without per-channel state yields nothing.
        short aux = 0;
        QCOMPARE(m_Conv->ConvertDataSample(&m_Logger, 32, 0, 1, 3000.0, 0, aux, 0, true, false), NoConversionValue);
    }

    void resetClearsTheRunStateOnly()
    {
        Rule(33, 0, 1.0, 0, false, 4);
        Rule(33, 0, 6.0, 1, false, 4);
        m_Conv->Chemistry().TakeCompanionTemperature(CChemistryCompanions::Conductivity, 2, 31.0);
        m_Conv->StartLedMeasuring(true, true, -1);
        QCOMPARE(m_Conv->Led().State(), LedMeasuring);
        m_Conv->ResetVar();
        QCOMPARE(m_Conv->CountTotal(4), 0.0);
        QCOMPARE(m_Conv->Led().State(), LedNoFeedback);
        QCOMPARE(m_Conv->Chemistry().CompanionTemperature(CChemistryCompanions::Conductivity, 2), 31.0);
    }

    void tablesSetTheRawFullScale()
    {
        m_Conv->SetTables(nullptr);
        QCOMPARE(m_Conv->RawFullScale(), 0);
        m_Conv->SetTables(&m_Logger);
        QCOMPARE(m_Conv->RawFullScale(), 4096);
    }

    void functionAverageIsCentred_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("average");
        // Array 1 2 3 4 5.
        QTest::newRow("width 1 is the element") << 2 << 1 << 3.0;
        QTest::newRow("odd width is symmetric") << 2 << 3 << 3.0;
        QTest::newRow("width 4 at index 0 takes 0..2") << 0 << 4 << 2.0;
        QTest::newRow("even width leans right") << 1 << 4 << 2.5;
        QTest::newRow("at the end only the left side") << 5 << 3 << 5.0;
        QTest::newRow("past the end without left elements") << 9 << 3 << 0.0;
    }

    void functionAverageIsCentred()
    {
        QFETCH(int, index);
        QFETCH(int, width);
        QFETCH(double, average);
        CSafeArray<double> values;
        for (double v : {1.0, 2.0, 3.0, 4.0, 5.0})
            values.Add(v);
        QCOMPARE(m_Conv->FunctionAverage(&values, index, width), average);
    }
};

QTEST_MAIN(SampleConversionTest)
#include "tst_sample_conversion.moc"
