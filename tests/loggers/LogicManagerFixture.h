#pragma once

// The logger layer as the program runs it, against the simulated wireless
// logger on a real pseudo-terminal: the signal hub, a set-up model standing in
// for the set-up controller's, the logic manager with its real catalogue,
// detection, threads, ring and parsers, and the simulator found through
// VELMO_SERIAL_PORTS.

#include "PrivateConfig.h"
#include "bench/EventLoopWait.h"
#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/LogicManager.h"
#include "loggers/QuickTimings.h"
#include "loggers/TestLogicManagerHost.h"
#include "loggers/cordax/CordaxManager.h"
#include "loggers/serialport/RfcommAccess.h"
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "loggers/sondrel/SondrelManager.h"
#include "tools/loggersim/SondrelSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>

#include <functional>
#include <memory>


// Collects what a hub signal carries, on the test's thread. The logger threads
// emit the hub's signals, and a QSignalSpy is called on the emitting thread: one
// that a helper drops while a thread may still emit (another status reply, the
// detection's announcement after the handshake's) is used after its end. A
// queued connection is cut safely when the collector goes.
template <typename T>
class HubSignalValues : public QObject
{
public:
    template <typename Signal>
    HubSignalValues(CPradovalSignals* hub, Signal signal)
    {
        connect(hub, signal, this, [this](T value) { values.append(value); }, Qt::QueuedConnection);
    }
    QVector<T> values;
};

// A selected sensor of the set-up with its first measurement recorded.
inline CSesnorProperties* SelectedSensor(const CSensorInfo& catalogue, int slot)
{
    auto* sensor = new CSesnorProperties;
    sensor->Describe(slot, catalogue.Slot(slot)->m_Name);
    QList<CMeasurementSetup*> measurements;
    for (int m = 0; m < catalogue.Slot(slot)->m_NumMeasurements; ++m) {
        auto* measurement = new CMeasurementSetup;
        measurement->active = m == 0;
        measurements.append(measurement);
    }
    sensor->SetMeasurements(measurements);
    return sensor;
}

// The logic manager as the program starts it, with its own hub, a set-up model,
// the application's side and a settings file of its own; a family's fixture
// adds its simulator.
class LogicManagerHarness
{
public:
    // sensorLink: a sensor-link family to build in place of the real one, or none.
    explicit LogicManagerHarness(CLogicManager::SensorLinkFactory sensorLink = {})
    {
        UsePrivateConfigFolder();
        QFile::remove(
            QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/PV4Settings.ini"));
        logic.reset(new CLogicManager(CLogicManagerParts {hub, setup, host, noBluetooth}, std::move(sensorLink)));
        logic->SensorInfo().LoadSensorInfo();
        logic->InitLogicManager();
    }
    ~LogicManagerHarness() { Shutdown(); }

    // The program's exit; a fixture calls it before closing its simulator, so
    // the logger is still there to hear the goodbye.
    void Shutdown()
    {
        if (!logic)
            return;
        logic->ExitLogicManager();
        logic.reset();
        qunsetenv("VELMO_SERIAL_PORTS");
    }

    // Lists a port named linkName in the test's folder with these USB ids
    // (VELMO_SERIAL_PORTS), and gives its path.
    QString ListPort(const QString& linkName, const QString& ids)
    {
        const QString path = dir.path() + QLatin1Char('/') + linkName;
        qputenv("VELMO_SERIAL_PORTS", (path + QLatin1Char('=') + ids).toLocal8Bit());
        return path;
    }

    // Selects every sensor the logger reported, first measurement each; gives
    // how many were selected.
    int SelectReportedSensors(int rateCode, int samples, int triggerType = 0, int triggerSensor = 0, int rawLevel = 100)
    {
        QList<CSesnorProperties*> sensors;
        for (const CLoggerChannel& channel : setup.GetLoggerStatus().m_Channels)
            sensors.append(SelectedSensor(logic->SensorInfo(), channel.sensor));
        CSetupInfo::Locker lock(&setup);
        setup.SetSelectedSensors(sensors);
        setup.SetRateCode(rateCode);
        setup.SetNumberOfSamples(samples);
        setup.SetTrigger(triggerType, triggerSensor, setup.TriggerValue(), rawLevel);
        return sensors.size();
    }

    CDataFolder* Run(int index) const { return logic->DataManager().GetDataFolderByIndex(index); }
    CDataBranch* Series(CDataFolder* folder, int index) const
    {
        return folder ? logic->DataManager().GetDataBranch(folder->BranchKeys().GetAt(index)) : nullptr;
    }

    QTemporaryDir dir;
    CPradovalSignals hub;
    CSetupInfo setup;
    TestLogicManagerHost host;
    CNoRfcommAccess noBluetooth;
    std::unique_ptr<CLogicManager> logic;
};

class LogicManagerFixture : public LogicManagerHarness
{
public:
    // ids: what VELMO_SERIAL_PORTS reports for the simulator's port ("0483:5740"
    // for a wireless logger on USB; other ids and a name with "Sondrel" make it
    // a Bluetooth link).
    // sensorLink: a sensor-link family to install (owned from then on), or null.
    explicit LogicManagerFixture(const QString& linkName = QStringLiteral("velmo-logger0"),
        const QString& ids = QStringLiteral("0483:5740"), ISensorLinkFamily* sensorLink = nullptr)
        : LogicManagerHarness(sensorLink ? CLogicManager::SensorLinkFactory([sensorLink](const CLoggerPorts&) {
            return std::unique_ptr<ISensorLinkFamily>(sensorLink);
        })
                                         : CLogicManager::SensorLinkFactory())
    {
        manager()->SetTimings(QuickTimings());
        FillSondrelCatalogue(catalogue, logic->SensorInfo());
        portPath = ListPort(linkName, ids);
    }
    ~LogicManagerFixture()
    {
        Shutdown();
        sim.Close();
    }

    CSondrelManager* manager() const { return logic->SondrelManager(); }

    // The simulator with these sensors, on the port the enumerator lists.
    bool OpenLogger(const QVector<SimSensor>& sensors)
    {
        sim.SetSensors(sensors);
        return sim.Open(portPath);
    }
    SimSensor Sensor(int port, int slot) const { return SimSensorFromCatalogue(catalogue, port, slot); }

    // Detection from the start (the logic manager's enumeration) to the logger
    // announced connected.
    bool Detect(int timeoutMs = 5000)
    {
        HubSignalValues<QString> connected(&hub, &CPradovalSignals::LoggerConnected);
        logic->StartLoggersDetection();
        return WaitUntil([&] { return manager()->IsConnected() && !connected.values.isEmpty(); }, timeoutMs);
    }

    // One status poll of the set-up controller, answered.
    bool PollStatus(int timeoutMs = 3000)
    {
        HubSignalValues<int> status(&hub, &CPradovalSignals::LoggerStatusArrived);
        logic->UserStatusRequest(0);
        return WaitUntil([&] { return !status.values.isEmpty(); }, timeoutMs);
    }

    // Announces a device to the hot-plug manager as the enumerator does.
    void Plug(const QString& path, int vendor, int product, const QString& enumName = QString(),
        const QString& friendName = QString())
    {
        emit logic->DeviceDetectionManager()->Enumerator()->deviceDiscovered(
            Port(path, vendor, product, enumName, friendName));
    }
    void Unplug(const QString& path, int vendor, int product, const QString& enumName = QString())
    {
        emit logic->DeviceDetectionManager()->Enumerator()->deviceRemoved(Port(path, vendor, product, enumName));
    }
    static QextPortInfo Port(const QString& path, int vendor, int product, const QString& enumName = QString(),
        const QString& friendName = QString())
    {
        QextPortInfo info;
        info.portName = path;
        info.physName = path;
        info.vendorID = vendor;
        info.productID = product;
        info.enumName = enumName;
        info.friendName = friendName;
        return info;
    }

    CSondrelCatalogue catalogue;
    CSondrelSimulator sim;
    QString portPath;
};
