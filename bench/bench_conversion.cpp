// Speed of the sample conversion and of storing frames into a run.
// Goal: at least 10 million conversions per second on one core.
#include "core/DataManager.h"
#include "core/SetupInfo.h"
#include "sensors/SensorInfo.h"
#include "sensors/SensorsCalibration.h"
#include "tests/core/AcquisitionDoubles.h"
#include "tests/core/TestStore.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Returns conversions per second of wall-clock time for one slot, always on channel 0. The results
// are summed so that the loop has an outcome to keep.
double ConversionsPerSecond(
    CDataConversion& conversion, CTestLogger& logger, int slot, double low, double high, long count)
{
    short aux = 0;
    double sink = 0.0;
    // Sample 0 designs the channel's filter; the timed loop runs the later samples.
    sink += conversion.ConvertDataSample(&logger, 0, 0, slot, low, 0, aux, 0, true, false);
    QElapsedTimer timer;
    timer.start();
    // Starts at 1 because sample 0 is already converted. Bit 64 of n makes a square wave: samples
    // 1 to 63 are low, 64 to 127 high, 128 low again, so the input keeps stepping instead of
    // staying constant.
    for (long n = 1; n <= count; ++n)
        sink += conversion.ConvertDataSample(&logger, 0, 0, slot, (n & 64) ? high : low, n, aux, 0, true, false);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (sink == 42.0)
        std::puts(""); // keeps the loop from being optimised away
    return count / seconds;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so this must come first.
    // A value already set in the environment wins; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the catalogue's icons are pixmaps

    CSensorInfo catalogue;
    catalogue.LoadSensorInfo();
    CSensorsCalibration calibration;
    calibration.RestoreDefaults();
    CTestLogger logger;
    // Looks the offset up in the catalogue on each call and ignores the channel. It captures by
    // reference, so the catalogue must outlive the logger's use of it.
    logger.zeroOf = [&](int, int slot) { return double(catalogue.Slot(slot)->m_ZeroOffset); };
    CSetupInfo setup;
    CPradovalSignals hub;
    CTestStoreHost host;
    const CRunDataParts parts {catalogue, calibration, setup, hub};

    CNoBloodPressureSeries noCycles;
    CDataConversion conversion(parts, nullptr, noCycles, {});
    conversion.SetRunInterval(ExperimentInterval {0.001, 1.0, 0});
    conversion.InitBeforRun(&logger);

    // At the goal of 10 million per second, each of the three timings takes about two seconds.
    const long conversions = 20000000;
    std::printf("ConvertDataSample, filtered linear slot 87 (100 Hz cut-off at 1000/s): %.1f million/s\n",
        ConversionsPerSecond(conversion, logger, 87, 2048.0, 3048.0, conversions) / 1e6);
    // Reuses the same conversion object and channel; this works for a new slot because each timing
    // begins again at sample 0.
    std::printf("ConvertDataSample, thermistor slot 101 (5 Hz cut-off at 1000/s):      %.1f million/s\n",
        ConversionsPerSecond(conversion, logger, 101, 2000.0, 2300.0, conversions) / 1e6);
    std::printf("ConvertDataSample, thermistor slot 15 (no filter):                     %.1f million/s\n",
        ConversionsPerSecond(conversion, logger, 15, 2000.0, 2300.0, conversions) / 1e6);

    // A live run of four sensors, frames stored as the logger's data thread does.
    CDataManager store(parts, host);
    QList<CSesnorProperties*> sensors;
    const int slots4[4] = {87, 101, 1, 14};
    for (int i = 0; i < 4; ++i) {
        auto* sensor = new CSesnorProperties;
        sensor->SetChannel(i);
        sensor->Describe(slots4[i], QString());
        auto* measurement = new CMeasurementSetup;
        measurement->active = true;
        QList<CMeasurementSetup*> measurements {measurement};
        // Fills the list up to the slot's number of measurements: with three, one active entry
        // plus two default ones.
        for (int m = 1; m < catalogue.Slot(slots4[i])->m_NumMeasurements; ++m)
            measurements.append(new CMeasurementSetup);
        sensor->SetMeasurements(measurements);
        sensors.append(sensor);
        logger.activeList.append(static_cast<unsigned char>(i));
    }
    setup.SetSelectedSensors(sensors);
    setup.SetRateCode(12);
    logger.interval = ExperimentInterval {0.001, 1.0, 0};
    // Runs after the setup, active list and interval are filled, and before the timer starts, so
    // creating the entries is not timed.
    store.CreateDataEntries(&logger, DataEntryLive);

    const int frames = 1000000;
    double values[4] = {2048.0, 2000.0, 3048.0, 1624.0};
    unsigned char positions[4] = {0, 1, 2, 3};
    QElapsedTimer timer;
    timer.start();
    for (int f = 0; f < frames; ++f) {
        values[0] = (f & 64) ? 3048.0 : 2048.0;
        store.ConvertAndStore(&logger, values, 4, positions, true, false);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    // The sample rate is derived, not counted: 1000000 frames in 0.5 s give 2.00 million frames
    // and 8.0 million samples per second.
    std::printf("ConvertAndStore, 4-sensor frames: %.2f million frames/s, %.1f million stored samples/s\n",
        frames / seconds / 1e6, 4.0 * frames / seconds / 1e6);
    return 0;
}
