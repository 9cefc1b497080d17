// Random bytes from a USB sensor-link "logger" (a broken or hostile device):
// through the receive ring and the reply reader into the handler, in pieces,
// with the handler in any of the states the program puts it in; and what the
// handler stores, on into the program's run data store and sample conversion
// with a set-up of sensor-link sensors, as the logic manager passes it on.
//
// Input: byte 0 chooses the situation (bits 0..1: idle, sampling run, run
// waiting for its first packet, timing run; bit 2: a snapshot is pending;
// bit 3: the logger is in auto-detect mode; bits 4..7: the command the
// transmit thread is sending); byte 1 the run's active inputs (bits 0..3,
// at most 8) and the firmware step (bits 6..7); byte 2 the size of the reads;
// byte 3 the set-up's rate code; bytes 4..11 the catalogue slots of the
// set-up's eight sensors; byte 12 their active measurements; the rest is what
// the logger sends.

#include "core/DataManager.h"
#include "core/RateCodes.h"
#include "core/SetupInfo.h"
#include "loggers/CordaxTestCatalogue.h"
#include "loggers/TestLoggerPorts.h"
#include "loggers/cordax/CordaxProtocolHandler.h"
#include "loggers/cordax/CordaxRunTracker.h"
#include "sensors/SensorInfo.h"
#include "sensors/SensorsCalibration.h"
#include "tests/core/AcquisitionDoubles.h"
#include "tests/core/TestStore.h"

#include <QGuiApplication>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

constexpr int HeaderBytes = 13;
constexpr int SetupSensors = 8;

// The logic manager's part: checks what the handler hands on (every count and
// index the store relies on) and passes it to the real store, with a logger
// that answers the conversion's questions from the handler's state.
class StoringHost : public TestLoggerServices, public TestLoggerCommands, public TestLoggerRunData
{
public:
    explicit StoringHost(const CSensorInfo& catalogue)
        : store(CRunDataParts {catalogue, calibration, setup, hub}, storeHost)
    {
        logger.type = LoggerTypeCordax;
    }

    void CreateDataEntries(ILogger*, unsigned char kind) override
    {
        store.Recorder().CreateDataEntries(&logger, kind);
        // What the logger layer clears before a run's first frame.
        logger.runState = LoggerRunState();
    }
    void ConvertAndStore(ILogger*, const double* values, int samples, int count, const unsigned char* positions,
        bool download) override
    {
        if (!values || samples <= 0 || samples > 64 || count < 0 || count > 32)
            __builtin_trap();
        for (int i = 0; i < samples * count; ++i)
            if (!std::isfinite(values[i]))
                __builtin_trap();
        for (int i = 0; positions && i < count; ++i)
            if (positions[i] >= 32)
                __builtin_trap();
        store.Recorder().ConvertAndStorePacket(&logger, values, samples, count, positions, download);
    }
    void ConvertAndStoreLastOnlineSamples(ILogger*, int sensors) override
    {
        store.Recorder().ConvertAndStoreLastOnlineSamples(&logger, sensors, nullptr);
    }
    void InitBeforRun(ILogger*) override { store.Recorder().InitBeforRun(&logger); }
    void StoreSnapshotReading(int position, int slot, double reading) override
    {
        if (position < 0 || position >= 32 || !CCordaxCatalogue::IsValidSlot(slot) || !std::isfinite(reading))
            __builtin_trap();
    }
    double CalculateTimingValue(
        unsigned char kind, double a, double b, double c, double d, double e, ILogger*) override
    {
        for (double v : {a, b, c, d, e})
            if (!std::isfinite(v))
                __builtin_trap();
        return store.Recorder().CalculateTimingValue(kind, a, b, c, d, e, &logger);
    }
    bool AppendTimingValue(double, double) override { return true; }

    CSensorsCalibration calibration;
    CTestStoreHost storeHost;
    CDataManager store;
    CTestLogger logger;
};

struct Fixture {
    CSensorInfo catalogue;
    StoringHost* host;
    CCordaxProtocolHandler* handler;
    // The family's timings, as the manager hands them to its tracker.
    CSharedTimings<CordaxTimings> timings;
    // A fresh one for each input, in the state the input asks for.
    std::optional<CCordaxRunTracker> tracker;

    Fixture()
    {
        // The protocol's diagnostics would only slow the search down.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        catalogue.LoadSensorInfo();
        host = new StoringHost(catalogue);
        host->calibration.RestoreDefaults();
        handler = new CCordaxProtocolHandler(PortsOf(*host));
        handler->InitializeRateInfoArray();
        handler->SetCatalogue(CordaxTest::Catalogue());
        // Each stop request would pause before it is written to the (closed)
        // port, and only slow the search down.
        handler->SetStopDelay(0);
        // The conversion asks the logger for the zero the status reported.
        host->logger.zeroOf = [this](int channel, int) { return double(tracker->Status().ZeroConst(channel)); };
        host->logger.intervalOf
            = [](short rate, short n) { return GetFamilyExperimentInterval(rate, n, LoggerTypeCordax); };
    }

    // The set-up's sensors (header bytes 4..12) the last input asked for: the
    // receive path only reads them, so they are set again only when an input
    // asks for others.
    QByteArray sensorBytes;
};

// The set-up of eight sensors of the sensor-link block (slots below 71), with
// these measurements active (measurement 0 always). A sensor whose slot stays
// keeps its records, only its measurements' flags set again.
void SetUpSensors(CSetupInfo& setup, const CSensorInfo& catalogue, const uint8_t* slotBytes, uint8_t active)
{
    QList<CSesnorProperties*> sensors = setup.SelectedSensorList();
    for (int i = 0; i < SetupSensors; ++i) {
        const int slot = slotBytes[i] % 71;
        if (i == sensors.size() || sensors[i]->SensorSlot() != slot) {
            auto* sensor = new CSesnorProperties;
            sensor->SetChannel(i);
            sensor->Describe(slot, QString());
            QList<CMeasurementSetup*> measurements;
            for (int m = 0; m < catalogue.Slot(slot)->m_NumMeasurements; ++m)
                measurements.append(new CMeasurementSetup);
            sensor->SetMeasurements(measurements);
            if (i == sensors.size())
                sensors.append(sensor);
            else
                sensors[i] = sensor;
        }
        for (int m = 0; m < sensors[i]->GetNumMeasurements(); ++m)
            sensors[i]->GetMeasurement(m)->active = m == 0 || ((active >> m) & 1);
    }
    setup.SetSelectedSensors(sensors);
}

// The commands the transmit thread may be sending while replies come in.
const uint8_t Commands[16] = {CMD_STATUS, CMD_RUN, CMD_STOP, CMD_SNAPSHOT, CMD_MANUAL_SAMPLE, CMD_SETUP_PART1,
    CMD_SETUP_PART2, CMD_SET_AUTO_DETECT, CMD_TIMING_RUN, CMD_UPLOAD_FIRMWARE, CMD_GOODBYE, CMD_HELLO, CMD_SETUP,
    CMD_STATUS, CMD_RUN, CMD_SNAPSHOT};

} // namespace

// Every snapshot saves the settings file, which took most of the search's
// time and is no part of the receive path (the settings' own tests write it):
// the logger layer's calls come here instead (a link-time wrap, see
// CMakeLists.txt).
extern "C" void __wrap__ZN9CSettings12SaveSettingsEv(CSettings*)
{ }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The catalogue's icons are pixmaps.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture* f = new Fixture; // one handler and store for the whole run, as the program keeps them
    if (size < HeaderBytes)
        return 0;
    const unsigned char* bytes = data + HeaderBytes;
    const int length = int(size - HeaderBytes);

    StoringHost& host = *f->host;
    // The runs an input made go; an input that made none leaves nothing to clear.
    if (host.store.GetNumDataFolders() > 0 || host.store.GetNumDataBranches() > 0)
        host.store.ClearAllData();
    const QByteArray sensorBytes(reinterpret_cast<const char*>(data + 4), SetupSensors + 1);
    if (sensorBytes != f->sensorBytes) {
        SetUpSensors(host.setup, f->catalogue, data + 4, data[12]);
        f->sensorBytes = sensorBytes;
    }
    host.setup.SetRateCode(data[3] % 18);
    const int active = (data[1] & 0x0F) % (SetupSensors + 1);
    host.logger.activeList.clear();
    for (int j = 0; j < active; ++j)
        host.logger.activeList.append(static_cast<unsigned char>(j));

    CCordaxProtocolHandler& h = *f->handler;
    h.ClearCyclicCBuffer();
    h.ResetReceiveState();
    h.ResetCmdRecivedEvent();
    f->tracker.emplace(h.Catalogue(), h, &host.logger, PortsOf(host), f->timings);
    CCordaxRunTracker& run = *f->tracker;
    h.SetReplyHandler(&run);
    const int situation = data[0] & 3;
    h.SetAutoDetectMode((data[0] & 8) != 0);
    host.logger.autoDetect = h.AutoDetectMode();
    h.SetStatusSeen(true);
    unsigned char positions[32] = {};
    for (int j = 0; j < 32; ++j)
        positions[j] = static_cast<unsigned char>(j < active ? j : 0);
    run.SetActivePositions(positions, active);
    if (situation == 1 || situation == 2) {
        // A run already going (situation 2: asked for again, its first
        // packet awaited): asked for, and started by a first, empty packet.
        run.RunRequested(true);
        run.RunAckHandler();
        const unsigned char empty[Cordax::DataPacketPayloadLength] = {};
        CordaxDataPacket first;
        first.payload = empty;
        first.rate = h.CurrentRateInfo();
        run.DataPacketHandler(first);
        if (situation == 2)
            run.RunAckHandler();
    } else if (situation == 3) {
        run.TimingRunRequested(true);
    }
    if (data[0] & 4)
        run.SnapShotAckHandler();

    CommandParametersStruct current;
    current.command = Commands[data[0] >> 4];
    current.firmwareStep = static_cast<uint8_t>(data[1] >> 6);

    const int chunk = 1 + data[2];
    for (int at = 0; at < length; at += chunk) {
        const int n = length - at < chunk ? length - at : chunk;
        h.WriteCycliceBuffer(n, bytes + at);
        h.ProcessReceivedBytes(current);
    }
    h.WaitforCmdRecivedEvent(0);
    // What a status reports is bounded by the logger's ports whatever it says.
    if (run.Status().NumberOfSensors() < 0 || run.Status().NumberOfSensors() > Cordax::PortCount)
        __builtin_trap();
    return 0;
}
