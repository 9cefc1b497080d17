#pragma once

// The simulated wireless logger the live-run benchmarks stream from: its
// sensors taken from the catalogue, found by the logic manager's detection on
// a pseudo-terminal, and the set-up that samples them.

#include "bench/BenchSupport.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "loggers/LogicManager.h"
#include "loggers/serialport/RfcommAccess.h"
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "loggers/sondrel/SondrelManager.h"
#include "tests/loggers/TestLogicManagerHost.h"
#include "tools/loggersim/SondrelSimulator.h"

#include <QList>
#include <QVector>

#include <cmath>
#include <cstddef>
#include <cstdio>

// The program's logic as a benchmark runs it: the hub, the set-up, a host in
// the main window's place, no Bluetooth, and the logic manager with its
// sensor catalogue read, ended (its threads stopped) by End or when this goes.
struct BenchLogic {
    CPradovalSignals hub;
    CSetupInfo setup;
    TestLogicManagerHost host;
    CNoRfcommAccess noBluetooth;
    CLogicManager* logic; // null once ended

    BenchLogic()
        : logic(new CLogicManager(CLogicManagerParts {hub, setup, host, noBluetooth}))
    {
        logic->SensorInfo().LoadSensorInfo();
        logic->InitLogicManager();
    }
    ~BenchLogic() { End(); }
    BenchLogic(const BenchLogic&) = delete;
    BenchLogic& operator=(const BenchLogic&) = delete;

    void End()
    {
        if (!logic)
            return;
        logic->ExitLogicManager();
        delete logic;
        logic = nullptr;
    }
};

// The sensors in sensorSlots on ports 1, 2, ..., streaming back to back.
template <std::size_t N> void SimulateSensors(CSondrelSimulator& sim, CLogicManager& logic, const int (&sensorSlots)[N])
{
    CSondrelCatalogue catalogue;
    FillSondrelCatalogue(catalogue, logic.SensorInfo());
    QVector<SimSensor> sensors;
    for (std::size_t c = 0; c < N; ++c)
        sensors << SimSensorFromCatalogue(catalogue, int(c) + 1, sensorSlots[c]);
    sim.SetSensors(sensors);
    sim.SetFastStreaming(true);
}

// Each channel a wave of its own period and phase, 1.5 to 4.5 periods a run
// of the given instants.
inline quint32 WaveValue(int instants, int channel, quint32 sample)
{
    const double period = instants / (1.5 + channel);
    return quint32(2048 + (600 + 150 * channel) * std::sin(2.0 * M_PI * sample / period + channel));
}

// The simulator opened in folder and the logic manager's detection started on
// it; false, said on stderr, when the logger is not found or sends no status.
inline bool ConnectSimulator(CSondrelSimulator& sim, CLogicManager& logic, CPradovalSignals& hub, const QString& folder)
{
    const QString port = folder + QStringLiteral("/velmo-bench0");
    if (!sim.Open(port)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.LastError()));
        return false;
    }
    qputenv("VELMO_SERIAL_PORTS", (port + QStringLiteral("=0483:5740")).toLocal8Bit());
    bool statusArrived = false;
    const QMetaObject::Connection status
        = QObject::connect(&hub, &CPradovalSignals::LoggerStatusArrived, &hub, [&] { statusArrived = true; });
    logic.StartLoggersDetection();
    bool connected = WaitUntil([&] { return logic.SondrelManager()->IsConnected(); }, 10000);
    if (!connected) {
        std::fprintf(stderr, "the logger was not detected\n");
    } else {
        logic.UserStatusRequest(0);
        connected = WaitUntil([&] { return statusArrived; }, 5000);
        if (!connected)
            std::fprintf(stderr, "no status reply\n");
    }
    QObject::disconnect(status);
    return connected;
}

// The set-up: the sensors in sensorSlots, one active measurement each, sampled at
// rateCode for instants with no trigger.
template <std::size_t N> void SelectSensors(CSetupInfo& setup, const int (&sensorSlots)[N], int rateCode, int instants)
{
    QList<CSesnorProperties*> selected;
    for (int slot : sensorSlots) {
        auto* sensor = new CSesnorProperties;
        sensor->Describe(slot, QString());
        auto* measurement = new CMeasurementSetup;
        measurement->active = true;
        sensor->SetMeasurements({measurement});
        selected.append(sensor);
    }
    CSetupInfo::Locker lock(&setup);
    setup.SetSelectedSensors(selected);
    setup.SetRateCode(rateCode);
    setup.SetNumberOfSamples(instants);
    setup.SetTriggerType(0);
}
