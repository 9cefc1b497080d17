// The slots whose value depends on earlier samples, reached through the sample
// conversion of the run data store: sound level, voltage RMS, distance, Geiger
// counter, rotary motion, heart rate, wind speed and smart pulley. Also the
// photogate timing values the store computes for both logger families. Expected
// values come from each calculation's defining formula; where a step is single
// precision the expectation repeats it in single precision.
#include "AcquisitionDoubles.h"
#include "TestStore.h"

#include "core/DataManager.h"
#include "core/SetupInfo.h"
#include "sensors/SensorInfo.h"
#include "sensors/SensorsCalibration.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

namespace {

const double NotChecked = std::numeric_limits<double>::quiet_NaN();

// A square wave of +-amplitude raw units about mid-scale, changing every sample.
QVector<double> SquareWave(int samples, double amplitude)
{
    QVector<double> raws;
    for (int n = 0; n < samples; ++n)
        raws << (n % 2 ? 2047.5 - amplitude : 2047.5 + amplitude);
    return raws;
}

QVector<double> Constant(int samples, double raw)
{
    return QVector<double>(samples, raw);
}

// Sound level of the square wave above as the sensor computes it: voltages in
// single precision, their mean taken over an even window, level of the
// deviation's square.
double SquareWaveLevel(double amplitude, double offset)
{
    const float high = static_cast<float>(2047.5 + amplitude) / 4095.0f * 3.0f;
    const float low = static_cast<float>(2047.5 - amplitude) / 4095.0f * 3.0f;
    const double mean = (double(high) + double(low)) / 2.0;
    const float deviation = static_cast<float>(high - mean);
    return static_cast<float>(10.0 * std::log10(double(deviation) * deviation) + offset);
}

// The +-30 V sensor's reading for a voltage (set-up factor 1, offset 0).
double VoltsToRaw(double volts)
{
    return 2047.5 + volts * 0.04704 / 0.0007326007326007326;
}

// Pulses of 400 raw units lasting 6 samples every `period` samples from sample
// 32; at 1/64 s per sample the beat times carry no rounding.
QVector<double> Pulses(int samples, int period)
{
    QVector<double> raws;
    for (int n = 0; n < samples; ++n)
        raws << ((n >= 32 && (n - 32) % period < 6) ? 400.0 : 0.0);
    return raws;
}

// The rules read only the seconds of the run's interval.
void SetSampleSeconds(CDataConversion& conversion, double seconds)
{
    ExperimentInterval interval = conversion.RunInterval();
    interval.seconds = seconds;
    conversion.SetRunInterval(interval);
}

} // namespace

class SpecialSensorSlotsTest : public QObject
{
    Q_OBJECT

private:
    CSensorInfo m_Catalogue;
    CSensorsCalibration m_Calibration;
    CPradovalSignals m_Hub;
    CTestStoreHost m_Host;
    CTestLogger m_Logger;
    std::unique_ptr<CSetupInfo> m_Setup;
    std::unique_ptr<CDataManager> m_Store;

    double Convert(int slot, short m, double raw, long sample, bool oneOff = false, int channel = 0)
    {
        short aux = 0;
        return m_Store->ConvertDataSample(
            &m_Logger, static_cast<short>(channel), 0, slot, raw, sample, aux, m, true, oneOff);
    }

    CDataConversion& Conversion() { return m_Store->Recorder().Conversion(); }

private slots:
    void initTestCase() { m_Catalogue.LoadSensorInfo(); }

    void init()
    {
        m_Calibration.RestoreDefaults();
        m_Logger.type = LoggerTypeSondrel;
        m_Logger.autoDetect = true;
        m_Logger.running = true;
        m_Logger.runState = LoggerRunState();
        std::fill(std::begin(m_Logger.versions), std::end(m_Logger.versions), 0);
        m_Logger.zeroOf = [this](int, int slot) { return double(m_Catalogue.Slot(slot)->m_ZeroOffset); };
        m_Setup.reset(new CSetupInfo);
        m_Store.reset(new CDataManager(CRunDataParts {m_Catalogue, m_Calibration, *m_Setup, m_Hub}, m_Host));
        Conversion().SetRunInterval(ExperimentInterval {0.1, 100.0, 0});
        Conversion().SetTables(&m_Logger);
        Conversion().InitBeforRun(&m_Logger);
    }

    void eachCalculatorSlotGivesItsValue_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("measurement");
        QTest::addColumn<double>("interval");
        QTest::addColumn<double>("loggerType");
        QTest::addColumn<int>("secondVersion");
        QTest::addColumn<double>("calibrationFactor"); // NaN: the default
        QTest::addColumn<QVector<double>>("raws");
        // The values of the last samples of the run, one per entry; NaN: not checked.
        QTest::addColumn<QVector<double>>("expected");
        QTest::addColumn<double>("tolerance");

        const double link = LoggerTypeCordax;
        const double wireless = LoggerTypeSondrel;
        const double none = NotChecked;
        // 0.125 s at 100 samples per second: a window of 12 filled by samples 0 to 11;
        // sample 12 completes it (no level, clamped to the floor), 13 has the first level.
        QTest::newRow("sound 45-80 dB of a steady tone")
            << 83 << 0 << 0.01 << wireless << 0 << none << SquareWave(15, 300.0)
            << QVector<double> {45.0, SquareWaveLevel(300.0, 79.0), SquareWaveLevel(300.0, 79.0)} << 1e-6;
        QTest::newRow("sound 45-80 dB of a constant is the floor")
            << 83 << 0 << 0.01 << wireless << 0 << none << Constant(20, 2000.0) << QVector<double> {45.0} << 0.0;
        QTest::newRow("sound 65-110 dB of a steady tone")
            << 100 << 0 << 0.01 << wireless << 0 << none << SquareWave(20, 1000.0)
            << QVector<double> {SquareWaveLevel(1000.0, 108.0)} << 1e-6;
        QTest::newRow("sound 65-110 dB of a constant is the floor")
            << 100 << 0 << 0.01 << wireless << 0 << none << Constant(20, 2000.0) << QVector<double> {65.0} << 0.0;

        // 0.3 s at 1000 samples per second: 300 samples; the slot's 150 Hz filter
        // passes a constant unchanged and a 50 Hz sine almost so.
        QTest::newRow("voltage RMS of a constant 2 V")
            << 121 << 1 << 0.001 << wireless << 0 << none << Constant(302, VoltsToRaw(2.0))
            << QVector<double> {0.0, 2.0} << 1e-6;
        QVector<double> sine;
        for (int n = 0; n < 800; ++n)
            sine << VoltsToRaw(10.0 * std::sin(2.0 * M_PI * 50.0 * n / 1000.0));
        QTest::newRow("voltage RMS of a 10 V sine")
            << 121 << 1 << 0.001 << wireless << 0 << none << sine << QVector<double> {10.0 / std::sqrt(2.0)} << 1e-3;
        QTest::newRow("voltage itself in the first measurement")
            << 121 << 0 << 0.001 << wireless << 0 << none << Constant(3, VoltsToRaw(-5.0))
            << QVector<double> {-5.0, -5.0, -5.0} << 1e-6;

        QTest::newRow("Geiger total counts") << 149 << 0 << 0.5 << wireless << 0 << none << QVector<double> {3, 5, 0}
                                             << QVector<double> {3, 8, 8} << 0.0;
        QTest::newRow("Geiger counts per minute") << 149 << 1 << 0.5 << wireless << 0 << none
                                                  << QVector<double> {3, 5, 0} << QVector<double> {360, 600, 0} << 0.0;
        QTest::newRow("Geiger counts per second") << 149 << 2 << 0.5 << wireless << 0 << none
                                                  << QVector<double> {3, 5, 0} << QVector<double> {6, 10, 0} << 0.0;

        const QVector<double> quarterMillimetres {800, 840, 920, 1040};
        QTest::newRow("wireless distance in m") << 142 << 0 << 0.1 << wireless << 0 << none << quarterMillimetres
                                                << QVector<double> {2.0, 2.1, 2.3, 2.6} << 1e-9;
        QTest::newRow("wireless distance in cm") << 142 << 1 << 0.1 << wireless << 0 << none << quarterMillimetres
                                                 << QVector<double> {200, 210, 230, 260} << 1e-9;
        QTest::newRow("wireless velocity, none at the first sample")
            << 142 << 2 << 0.1 << wireless << 0 << none << quarterMillimetres << QVector<double> {0, 1, 2, 3} << 1e-9;
        QTest::newRow("wireless acceleration, none before two velocities")
            << 142 << 3 << 0.1 << wireless << 0 << none << quarterMillimetres << QVector<double> {0, 0, 10, 10} << 1e-9;
        const QVector<double> metres {1.0, 1.2, 1.6};
        QTest::newRow("sensor-link distance") << 25 << 0 << 0.1 << link << 0 << none << metres << metres << 1e-9;
        QTest::newRow("sensor-link outgoing velocity")
            << 25 << 1 << 0.1 << link << 0 << none << metres << QVector<double> {0, 2, 4} << 1e-9;
        QTest::newRow("sensor-link incoming velocity")
            << 25 << 3 << 0.1 << link << 0 << none << metres << QVector<double> {0, -2, -4} << 1e-9;
        QTest::newRow("distance sensor of firmware 13 reports cm")
            << 103 << 0 << 0.1 << wireless << 13 << none << QVector<double> {250} << QVector<double> {2.5} << 1e-12;
        QTest::newRow("distance sensor of firmware 14 reports mm")
            << 103 << 0 << 0.1 << wireless << 14 << none << QVector<double> {2500} << QVector<double> {2.5} << 1e-12;

        QTest::newRow("heart rate from clean peaks every 0.75 s")
            << 128 << 0 << 1.0 / 64 << wireless << 0 << none << Pulses(32 + 12 * 48, 48) << QVector<double> {80.0}
            << 0.0;
        QTest::newRow("heart rate of a flat line")
            << 21 << 0 << 1.0 / 64 << wireless << 0 << none << Constant(640, 2048.0) << QVector<double> {0.0} << 0.0;

        // 10 samples per second: a one-second window of 10, first speed at sample 10.
        const float e = 2.0f * CSensor_WindSpeed::SpeedFactor * 10.0f;
        const QVector<double> pulses = Constant(11, 2.0);
        QTest::newRow("wind speed in km/h") << 34 << 0 << 0.1 << wireless << 0 << none << pulses
                                            << QVector<double> {0.0, double(e * CSensor_WindSpeed::KmhFactor)} << 1e-5;
        QTest::newRow("wind speed in mph") << 147 << 1 << 0.1 << wireless << 0 << none << pulses
                                           << QVector<double> {double(e * CSensor_WindSpeed::MphFactor)} << 1e-5;
        QTest::newRow("wind speed in knots") << 147 << 2 << 0.1 << wireless << 0 << none << pulses
                                             << QVector<double> {double(e * CSensor_WindSpeed::KnotsFactor)} << 1e-5;

        // A period word of 500 x 100 us: one spoke gap of ten in 0.05 s.
        const double periodWord = 0x8000 | 500;
        QTest::newRow("smart pulley, large wheel")
            << 110 << 0 << 0.01 << wireless << 0 << 1.0 << QVector<double> {periodWord}
            << QVector<double> {double(static_cast<float>(2 * M_PI * 0.0318 / 10 / 0.05))} << 1e-7;
        QTest::newRow("smart pulley, small wheel when the factor is 0")
            << 110 << 0 << 0.01 << wireless << 0 << 0.0 << QVector<double> {periodWord}
            << QVector<double> {double(static_cast<float>(2 * M_PI * 0.0238 / 10 / 0.05))} << 1e-7;
        QTest::newRow("smart pulley, analog velocity")
            << 36 << 0 << 0.01 << wireless << 0 << none << QVector<double> {10.0, 20.0}
            << QVector<double> {double(10.0f * 0.0396f), double(20.0f * 0.0396f)} << 1e-7;
    }

    void eachCalculatorSlotGivesItsValue()
    {
        QFETCH(int, slot);
        QFETCH(int, measurement);
        QFETCH(double, interval);
        QFETCH(double, loggerType);
        QFETCH(int, secondVersion);
        QFETCH(double, calibrationFactor);
        QFETCH(QVector<double>, raws);
        QFETCH(QVector<double>, expected);
        QFETCH(double, tolerance);
        SetSampleSeconds(Conversion(), interval);
        m_Logger.type = loggerType;
        m_Logger.versions[1] = secondVersion;
        if (!std::isnan(calibrationFactor))
            m_Calibration.SetFactor(slot, calibrationFactor);

        QVector<double> values;
        for (int n = 0; n < raws.size(); ++n)
            values << Convert(slot, short(measurement), raws[n], n);
        const QVector<double> last = values.mid(values.size() - expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            if (std::isnan(expected[i]))
                continue;
            QVERIFY2(std::fabs(last[i] - expected[i]) <= tolerance * std::max(1.0, std::fabs(expected[i])),
                qPrintable(
                    QStringLiteral("value %1: %2, expected %3").arg(i).arg(last[i], 0, 'g', 12).arg(expected[i])));
        }
    }

    void rotaryTurnsAreCountedAtTheWrap_data()
    {
        QTest::addColumn<QVector<double>>("raws");
        QTest::addColumn<double>("turns");
        QTest::newRow("forward over the end") << QVector<double> {4000, 4000, 100} << 1.0;
        QTest::newRow("backward over the end") << QVector<double> {100, 100, 4000} << -1.0;
        QTest::newRow("a drop that stays above the margin") << QVector<double> {3900, 350} << 0.0;
    }

    void rotaryTurnsAreCountedAtTheWrap()
    {
        QFETCH(QVector<double>, raws);
        QFETCH(double, turns);
        // Every measurement of the sensor active: the turns still count once per sample.
        for (int n = 0; n < raws.size(); ++n)
            for (short m = 0; m < 7; ++m)
                Convert(48, m, raws[n], n, false, 5);
        QCOMPARE(Conversion().Rotary().Turns(5), turns);
        QCOMPARE(Conversion().Rotary().Turns(4), 0.0);
    }

    void rotaryAngleAndDistanceFollowTheSensor()
    {
        // Pulley radius 0.025 m; a steady turn of 2 raw units per sample at 0.1 s.
        m_Calibration.SetFactor(127, 0.025);
        double degrees = 0.0;
        double distance = 0.0;
        for (int n = 0; n < 60; ++n) {
            degrees = Convert(127, 0, 2048.0 + 2 * n, n);
            distance = Convert(127, 2, 2048.0 + 2 * n, n);
        }
        // The smoothed angle trails the newest by nine samples: (59 - 9) x 2 x gain.
        const double angle = 50 * 2 * double(0.06525f);
        QVERIFY(std::fabs(degrees - angle) < 1e-9);
        QVERIFY(std::fabs(distance - angle / 360.0 * 2.0 * M_PI * 0.025) < 1e-9);
    }

    void heartRateCountsEachSampleOnce()
    {
        // Slot 178 with both measurements active: the second measurement of a
        // sample must not advance the detector's clock (which would halve the rate).
        SetSampleSeconds(Conversion(), 1.0 / 64);
        const QVector<double> raws = Pulses(32 + 12 * 48, 48);
        double rate = 0.0;
        double second = 0.0;
        for (int n = 0; n < raws.size(); ++n) {
            rate = Convert(178, 0, raws[n], n);
            second = Convert(178, 1, raws[n], n);
        }
        QCOMPARE(rate, 80.0);
        QCOMPARE(second, 80.0);
    }

    void singleReadingsLeaveTheRunAlone_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("measurement");
        QTest::addColumn<double>("interval");
        QTest::addColumn<QVector<double>>("raws");
        QTest::newRow("sound level") << 83 << 0 << 0.01 << SquareWave(20, 300.0);
        QTest::newRow("voltage RMS") << 121 << 1 << 0.01 << SquareWave(40, 300.0);
        QTest::newRow("Geiger total") << 149 << 0 << 0.1 << QVector<double> {3, 4, 5, 6};
        QTest::newRow("wireless velocity") << 142 << 2 << 0.1 << QVector<double> {800, 840, 920, 1040};
        QTest::newRow("distance velocity") << 103 << 1 << 0.1 << QVector<double> {100, 120, 160, 220};
        QTest::newRow("rotary angle") << 48 << 0 << 0.1 << QVector<double>(30, 2100.0);
        QTest::newRow("heart rate") << 129 << 0 << 1.0 / 64 << Pulses(32 + 6 * 48, 48);
        QTest::newRow("wind speed") << 34 << 0 << 0.1 << Constant(15, 3.0);
        QTest::newRow("smart pulley distance") << 36 << 1 << 0.1 << QVector<double> {10, 20, 30, 40};
    }

    void singleReadingsLeaveTheRunAlone()
    {
        // A snapshot (sample 0, one-off) between the samples of a run, as the GUI
        // thread may take one: the run's values are those of an undisturbed run.
        QFETCH(int, slot);
        QFETCH(int, measurement);
        QFETCH(double, interval);
        QFETCH(QVector<double>, raws);
        SetSampleSeconds(Conversion(), interval);
        QVector<double> undisturbed;
        for (int n = 0; n < raws.size(); ++n)
            undisturbed << Convert(slot, short(measurement), raws[n], n);
        Conversion().ResetVar();
        QVector<double> disturbed;
        for (int n = 0; n < raws.size(); ++n) {
            Convert(slot, short(measurement), 4000.0, 0, true);
            disturbed << Convert(slot, short(measurement), raws[n], n);
        }
        QCOMPARE(disturbed, undisturbed);
    }

    void distanceRunStartClearsTheStoresWorkData()
    {
        m_Logger.type = LoggerTypeCordax;
        m_Store->Recorder().Distance().Values(2, 0).Add(1.5);
        m_Store->Recorder().Distance().SetPosition(2, 0, 4);
        m_Store->Recorder().Distance().Values(3, 0).Add(1.5);
        Convert(25, 0, 1.0, 0, false, 2);
        QCOMPARE(m_Store->Recorder().Distance().Values(2, 0).GetSize(), 0);
        QCOMPARE(m_Store->Recorder().Distance().Position(2, 0), 0);
        QCOMPARE(m_Store->Recorder().Distance().Window(2), short(1));
        QCOMPARE(m_Store->Recorder().Distance().Values(3, 0).GetSize(), 1);
        QCOMPARE(m_Logger.runState.positionTable[2][0], 0);
        Convert(25, 0, 1.1, 1, false, 2);
        QCOMPARE(m_Logger.runState.positionTable[2][0], 1);
    }

    void twoDistanceSensorsKeepTheirOwnMotion()
    {
        m_Logger.type = LoggerTypeCordax;
        for (int n = 0; n < 4; ++n) {
            Convert(25, 0, 1.0 + 0.1 * n, n, false, 0); // 1 m/s away
            Convert(25, 0, 3.0 - 0.2 * n, n, false, 1); // 2 m/s towards
        }
        QVERIFY(std::fabs(Convert(25, 1, 1.3, 3, false, 0) - 1.0) < 1e-9);
        QVERIFY(std::fabs(Convert(25, 1, 2.4, 3, false, 1) + 2.0) < 1e-9);
        QCOMPARE(Conversion().Distance().LastDistance(0), 1.3);
        QCOMPARE(Conversion().Distance().LastDistance(1), 2.4);
    }

    void resetBeforeARunRestartsTheCalculators()
    {
        SetSampleSeconds(Conversion(), 1.0 / 64);
        const QVector<double> raws = Pulses(32 + 6 * 48, 48);
        for (int n = 0; n < raws.size(); ++n)
            Convert(128, 0, raws[n], n, false, 1);
        SetSampleSeconds(Conversion(), 0.01);
        for (int n = 0; n < 3; ++n) {
            Convert(48, 0, n ? 100.0 : 4000.0, n, false, 2);
            Convert(121, 1, 2100.0, n, false, 3);
            Convert(94, 0, 3000.0, n, false, 4); // about 280 mmHg: the cuff is inflated
        }
        QCOMPARE(Conversion().HeartRate(1).Rate(), 80.0);
        QCOMPARE(Conversion().Rotary().Turns(2), 1.0);
        QVERIFY(Conversion().Rms().WindowLength(3) > 0);
        QVERIFY(Conversion().BloodPressure().IsCuffInflated(4));

        m_Logger.activeList.clear();
        Conversion().InitBeforRun(&m_Logger);
        QCOMPARE(Conversion().HeartRate(1).Rate(), 0.0);
        QCOMPARE(Conversion().HeartRate(1).BeatCount(), 0);
        QCOMPARE(Conversion().Rotary().Turns(2), 0.0);
        QCOMPARE(Conversion().Rms().WindowLength(3), 0); // released until the next run needs it
        QVERIFY(!Conversion().BloodPressure().IsCuffInflated(4));
        QCOMPARE(Conversion().Led().State(), LedNoFeedback);
    }

    void photogateValuesOfBothFamilies_data()
    {
        QTest::addColumn<int>("measurement");
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("expected"); // NaN: no value
        // Both families see one passage of a 3 cm card through gate 0 from 1 s to
        // 1.03 s, and one through gate 1, 20 cm on, from 1.35 s to 1.38 s.
        QTest::newRow("time at one gate") << 0 << 0 << 0.03;
        QTest::newRow("velocity at one gate") << 1 << 0 << 1.0;
        QTest::newRow("time between gates") << 0 << 1 << 0.35;
        QTest::newRow("velocity between gates") << 1 << 1 << 0.2 / 0.35;
        QTest::newRow("acceleration between gates") << 2 << 1 << 0.0;
        QTest::newRow("acceleration at one gate needs a second passage") << 2 << 0 << NotChecked;
        QTest::newRow("a pendulum period needs three passages") << 0 << 2 << NotChecked;
        // No pendulum form of acceleration: both families time the passage.
        QTest::newRow("acceleration with the pendulum method") << 2 << 2 << 0.03;
    }

    void photogateValuesOfBothFamilies()
    {
        QFETCH(int, measurement);
        QFETCH(int, method);
        QFETCH(double, expected);
        m_Setup->SetTiming(measurement, method, m_Setup->TimingWidth(), m_Setup->TimingDistance());

        // Sensor-link family: one report with the times already paired; the
        // logger layer passes the kind of the set-up (an unknown one for none).
        const int kind = CTimingValueCalc::TimingKind(measurement, method);
        QVERIFY(m_Store->CalculateTimingValue(CTimingValueCalc::ResetKind, 0, 0, 0, 0, 0, &m_Logger) < -1000.0);
        const double link = m_Store->CalculateTimingValue(
            static_cast<unsigned char>(kind < 0 ? 99 : kind), 0.03, 0.35, 0.03, 1.0, 1.03, &m_Logger);

        // Wireless family: single edges in microseconds.
        struct Edge {
            int gate;
            long time;
            int flag;
        };
        const Edge edges[] = {{0, 1000000, 0}, {0, 1030000, 1}, {1, 1350000, 0}, {1, 1380000, 1}};
        bool valid = false;
        m_Store->CalculateSondrelTimingValue(-1, 0, 0, &m_Logger, valid);
        QVector<double> wireless;
        for (const Edge& e : edges) {
            valid = false;
            const double v = m_Store->CalculateSondrelTimingValue(e.gate, e.time, e.flag, &m_Logger, valid);
            if (valid)
                wireless << v;
        }

        if (std::isnan(expected)) {
            QVERIFY2(link < -1000.0, qPrintable(QString::number(link)));
            QVERIFY(wireless.isEmpty());
        } else {
            QVERIFY2(std::fabs(link - expected) < 1e-9, qPrintable(QString::number(link)));
            QCOMPARE(wireless.size(), 1);
            QVERIFY2(std::fabs(wireless[0] - expected) < 1e-9, qPrintable(QString::number(wireless[0])));
        }
    }

    void photogateReportsThatGiveNoValueStayBelowTheLimit()
    {
        // The sensor-link layer stores every result from -1000 up.
        m_Setup->SetTiming(0, 2, m_Setup->TimingWidth(), m_Setup->TimingDistance());
        QVector<double> results;
        for (double e : {1.0, 2.0, 3.0, 4.0, 5.0})
            results << m_Store->CalculateTimingValue(20, 0, 0, 0, e - 0.01, e, &m_Logger);
        QVERIFY(results[0] < -1000.0 && results[1] < -1000.0 && results[3] < -1000.0);
        QCOMPARE(results[2], 2.0);
        QCOMPARE(results[4], 2.0);
        QVERIFY(m_Store->CalculateTimingValue(1, 0.0, 0, 0, 0, 0, &m_Logger) < -1000.0); // zero duration
        QVERIFY(m_Store->CalculateTimingValue(7, 0.03, 0, 0, 0, 0, &m_Logger) < -1000.0); // no such kind

        // Wireless: a gate outside 0..13 is never stored.
        m_Setup->SetTiming(m_Setup->TimingMeasurement(), 0, m_Setup->TimingWidth(), m_Setup->TimingDistance());
        bool valid = false;
        m_Store->CalculateSondrelTimingValue(-1, 0, 0, &m_Logger, valid);
        m_Store->CalculateSondrelTimingValue(14, 1000000, 0, &m_Logger, valid);
        m_Store->CalculateSondrelTimingValue(14, 1030000, 1, &m_Logger, valid);
        QVERIFY(!valid);
        QCOMPARE(m_Store->Recorder().Timing().FirstGate(), -1);
    }
};

QTEST_MAIN(SpecialSensorSlotsTest)
#include "tst_special_sensor_slots.moc"
