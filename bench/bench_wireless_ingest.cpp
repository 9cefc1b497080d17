// Sustained ingest through the real path: the simulated wireless logger streams
// a long run as fast as the pseudo-terminal carries it, and the program's
// receive, process-data and conversion threads store it. Prints the stored
// samples per second, the samples lost, and the GUI thread's worst event-loop
// latency while the run lasts (a 1 ms timer whose lateness is measured, and a
// receiver of every new-data notice that looks at the newest series).
//
// Goal: at least 1,000,000 stored samples per second (ten times the fastest
// logger rate), none lost, latency under 50 ms.
//
// Usage: bench_wireless_ingest [instants per channel, default 2000000]

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "loggers/LogicManager.h"
#include "loggers/serialport/RfcommAccess.h"
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "loggers/sondrel/SondrelManager.h"
#include "tests/loggers/TestLogicManagerHost.h"
#include "tools/loggersim/SondrelSimulator.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Voltage (slot 88) and microphone (slot 89): two-byte sensors.
constexpr int Slots[] = {88, 89};
constexpr int Channels = 2;
constexpr int FullRateCode = 14; // 100000 samples per second shared by the sensors

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    const int instants = argc > 1 ? QByteArray(argv[1]).toInt() : 2000000;
    if (instants <= 0 || instants > 0xFFFFFF) {
        std::fprintf(stderr, "instants per channel: 1 to 16777215\n");
        return 2;
    }

    CPradovalSignals hub;
    CSetupInfo setup;
    TestLogicManagerHost host;
    CNoRfcommAccess noBluetooth;
    auto* logic = new CLogicManager(CLogicManagerParts {hub, setup, host, noBluetooth});
    logic->SensorInfo().LoadSensorInfo();
    logic->InitLogicManager();

    CSondrelCatalogue catalogue;
    FillSondrelCatalogue(catalogue, logic->SensorInfo());
    CSondrelSimulator sim;
    sim.SetSensors({SimSensorFromCatalogue(catalogue, 1, Slots[0]), SimSensorFromCatalogue(catalogue, 2, Slots[1])});
    sim.SetFastStreaming(true);
    sim.SetValueSource([](int channel, quint32 sample) { return 1024 + (sample + 300 * quint32(channel)) % 2048; });
    QTemporaryDir dir;
    const QString port = dir.path() + QStringLiteral("/velmo-bench0");
    if (!sim.Open(port)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.LastError()));
        return 1;
    }
    qputenv("VELMO_SERIAL_PORTS", (port + QStringLiteral("=0483:5740")).toLocal8Bit());

    bool statusArrived = false;
    QObject::connect(&hub, &CPradovalSignals::LoggerStatusArrived, &hub, [&] { statusArrived = true; });
    logic->StartLoggersDetection();
    if (!WaitUntil([&] { return logic->SondrelManager()->IsConnected(); }, 10000)) {
        std::fprintf(stderr, "the logger was not detected\n");
        return 1;
    }
    logic->UserStatusRequest(0);
    if (!WaitUntil([&] { return statusArrived; }, 5000)) {
        std::fprintf(stderr, "no status reply\n");
        return 1;
    }
    {
        QList<CSesnorProperties*> sensors;
        for (int slot : Slots) {
            auto* sensor = new CSesnorProperties;
            sensor->m_SensorSlot = slot;
            auto* measurement = new CMeasurementSetup;
            measurement->active = true;
            sensor->SetMeasurements({measurement});
            sensors.append(sensor);
        }
        CSetupInfo::Locker lock(&setup);
        setup.SetSelectedSensors(sensors);
        setup.m_RateCode = FullRateCode;
        setup.m_NumberOfSamples = instants;
        setup.m_TriggerType = 0;
    }

    // What the GUI thread sees while the run lasts.
    qint64 notices = 0;
    int newest = 0;
    qint64 worstReaderUs = 0; // longest time the receiver spent reaching the newest series
    QObject::connect(&hub, &CPradovalSignals::LoggerNewDataArrived, &hub, [&] {
        ++notices;
        QElapsedTimer reader;
        reader.start();
        if (CDataFolder* run = logic->DataManager().GetLastDataFolder())
            if (CDataBranch* series = logic->DataManager().GetDataBranch(run->m_BranchKeys.GetAt(0)))
                newest = series->m_YArray.GetSize();
        worstReaderUs = qMax(worstReaderUs, reader.nsecsElapsed() / 1000);
    });
    bool started = false;
    bool ended = false;
    QElapsedTimer runClock;
    QObject::connect(&hub, &CPradovalSignals::LoggerStartedRun, &hub, [&] { started = true; });
    QObject::connect(&hub, &CPradovalSignals::LoggerExperimentEnd, &hub, [&] { ended = true; });
    QElapsedTimer tickClock;
    qint64 lastTick = -1;
    qint64 worstLateness = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, &hub, [&] {
        const qint64 now = tickClock.elapsed();
        if (lastTick >= 0)
            worstLateness = qMax(worstLateness, now - lastTick - 1);
        lastTick = now;
    });

    runClock.start();
    tickClock.start();
    probe.start(1);
    // The GUI thread runs its own event loop for the whole run, as in the program.
    QEventLoop loop;
    QObject::connect(&hub, &CPradovalSignals::LoggerExperimentEnd, &loop, &QEventLoop::quit);
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    hub.SignalUserStartedRun();
    loop.exec();
    const bool finished = ended;
    const double seconds = runClock.elapsed() / 1000.0;
    probe.stop();
    QCoreApplication::processEvents();

    qint64 stored = 0;
    CDataFolder* run = logic->DataManager().GetLastDataFolder();
    for (int i = 0; run && i < run->GetNumberBranches(); ++i)
        if (CDataBranch* series = logic->DataManager().GetDataBranch(run->m_BranchKeys.GetAt(i)))
            stored += series->m_YArray.GetSize();
    const qint64 expected = qint64(instants) * Channels;

    std::printf("wireless ingest: %d instants x %d channels at rate code %d, simulator streaming back to back\n",
        instants, Channels, FullRateCode);
    std::printf("  run %s, started %s\n", finished ? "ended" : "DID NOT END", started ? "yes" : "no");
    std::printf(
        "  stored samples          %lld of %lld\n", static_cast<long long>(stored), static_cast<long long>(expected));
    std::printf("  samples lost            %lld\n", static_cast<long long>(expected - stored));
    std::printf("  time from run request   %.3f s\n", seconds);
    std::printf("  stored samples/s        %.0f   (goal >= 1000000)\n", stored / seconds);
    std::printf("  new-data notices        %lld  (last saw %d of %d instants)\n", static_cast<long long>(notices),
        newest, instants);
    std::printf("  GUI worst latency       %lld ms   (goal < 50)\n", static_cast<long long>(worstLateness));
    std::printf("  GUI reader worst wait   %lld us\n", static_cast<long long>(worstReaderUs));
    std::printf("  ring bytes dropped      %lld\n", static_cast<long long>(logic->SondrelManager()->DroppedBytes()));

    logic->ExitLogicManager();
    delete logic;
    sim.Close();
    return finished && stored == expected ? 0 : 1;
}
