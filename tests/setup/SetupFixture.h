#pragma once

// The set-up controller as the program builds it, on the real logger stack:
// the logic manager harness of the logger tests, a simulated logger of either
// family on a pseudo-terminal, and the controller wired as the window manager
// wires it (detection ends: loggerConnected; logger lost: loggerConnected(false)).
// Most tests put a recorder in the place of the set-up windows, which tells
// what the controller asked of them; SetupWindowsFixture.h gives the real ones.

#include "FileWrites.h"
#include "loggers/LogicManagerFixture.h"

#include "core/Settings.h"
#include "loggers/cordax/CordaxCatalogueFill.h"
#include "loggers/cordax/CordaxManager.h"
#include "setup/SetupHost.h"
#include "setup/SetupWindow.h"
#include "setup/SetupWindows.h"
#include "tools/loggersim/CordaxSimulator.h"

#include <QHash>
#include <QSettings>
#include <QStandardPaths>

// The window manager's side of the controller.
class TestSetupHost : public ISetupHost
{
public:
    void SetRunButtonEnabled(bool enabled) override { runButtonEnabled = enabled ? 1 : 0; }
    void ShowManualSampleButton(bool show) override { manualButtonShown = show ? 1 : 0; }
    void TriggerDelayTimout() override { ++triggerDelayEnded; }

    int runButtonEnabled = -1; // -1 never told
    int manualButtonShown = -1;
    int triggerDelayEnded = 0;
};

// The two set-up windows as the controller sees them: what it asked, and the
// answers a test sets (what the cells show, the rate chooser).
class RecordingSetupWindows : public ISetupWindows
{
public:
    void InitWindows() override { ++inits; }
    void Display(int type) override
    {
        fullShown = type == 1;
        minimalShown = !fullShown;
    }
    void HideAll() override { fullShown = minimalShown = false; }
    bool FullHidden() const override { return !fullShown; }
    bool MinimalHidden() const override { return !minimalShown; }
    void SetControlEnabled(SetupControl control, bool enabled) override { controls[int(control)] = enabled; }
    void RemoveAllRows() override { ++rowRemovals; }
    void AutoDetect() override { ++autoDetects; }
    void ManualDetect() override { ++manualDetects; }
    void InitDetectionType() override { ++detectionTypeInits; }
    void UpdateMinimalSetupWindow() override { ++minimalUpdates; }
    void UpdateFullSetupWindow(int slot, int channel) override { rowUpdates.append({slot, channel}); }
    void RebuildChannelCells(int channel) override { rebuiltRows.append(channel); }
    void RebuildCalibrateCell(int channel) override { rebuiltCalibrateCells.append(channel); }
    void SetTriggerCellEnabled(int channel, bool enabled) override { triggerCells[channel] = enabled; }
    QColor ColorAtChannel(int channel) const override { return shownColors.value(channel); }
    int PlotStyleAtChannel(int channel) const override { return shownPlotStyles.value(channel, 0); }
    void SnapshotHasArrived() override { ++snapshots; }
    void InitRateAndDuration() override { ++rateAndDurationInits; }
    int CurrentRate() const override { return currentRate; }
    void UpdateXAxisCombo() override { ++xAxisUpdates; }
    void UpdateManualX(bool manualSampling) override { manualX = manualSampling ? 1 : 0; }
    void SetDurationText(const QString& text) override
    {
        durationText = text;
        ++durationTextWrites;
    }

    bool Enabled(SetupControl control) const { return controls.value(int(control), true); }

    bool fullShown = false;
    bool minimalShown = false;
    QHash<int, bool> controls;
    int inits = 0;
    int rowRemovals = 0;
    int autoDetects = 0;
    int manualDetects = 0;
    int detectionTypeInits = 0;
    int minimalUpdates = 0;
    QList<QPair<int, int>> rowUpdates;
    QList<int> rebuiltRows;
    QList<int> rebuiltCalibrateCells;
    QHash<int, bool> triggerCells;
    QHash<int, QColor> shownColors;
    QHash<int, int> shownPlotStyles;
    int snapshots = 0;
    int rateAndDurationInits = 0;
    int currentRate = -1;
    int xAxisUpdates = 0;
    int manualX = -1;
    QString durationText;
    int durationTextWrites = 0;
};

// Wires a controller as the window manager wires it (detection ends:
// loggerConnected; logger lost: loggerConnected(false)) and starts it as the
// window manager does; counts the status replies it has handled.
inline void WireAsTheWindowManagerDoes(
    LogicManagerHarness& h, CSetupWindow& controller, QObject& context, int& statusesHandled)
{
    QObject::connect(&h.hub, &CPradovalSignals::LoggerEndDetection, &context,
        [&controller](bool found) { controller.loggerConnected(found); });
    QObject::connect(
        &h.hub, &CPradovalSignals::LoggerDisconnected, &context, [&controller] { controller.loggerConnected(false); });
    // The window manager's start: the set-up is shown and disabled until a logger comes.
    controller.initWindow();
    controller.displaySetupWindow(CSetupWindow::MinimalWindow);
    controller.disableSetup(false);
    // Connected after the controller's own slot, so it runs after it.
    QObject::connect(&h.hub, &CPradovalSignals::LoggerStatusArrived, &context, [&statusesHandled](int source) {
        if (source == 1)
            ++statusesHandled;
    });
}

// The logic manager without a logger, the wireless family at its quick pace:
// its exit otherwise waits out the goodbye's settling time, though no goodbye
// was sent, once for every fixture.
class QuickHarness : public LogicManagerHarness
{
public:
    QuickHarness() { logic->SondrelManager()->SetTimings(QuickTimings()); }
};

// The controller on a harness, its windows a recorder.
class SetupController
{
public:
    explicit SetupController(LogicManagerHarness& h)
        : controller(CSetupWindowParts {h.setup, *h.logic, h.hub, host}, [this](CSetupWindow&) {
            auto recorder = std::make_unique<RecordingSetupWindows>();
            windows = recorder.get();
            return recorder;
        })
    {
        WireAsTheWindowManagerDoes(h, controller, context, statusesHandled);
    }

    TestSetupHost host;
    RecordingSetupWindows* windows = nullptr;
    CSetupWindow controller;
    QObject context;
    int statusesHandled = 0;
};

// The longest a test waits for the settings' writes; only a failing wait takes it.
constexpr int SettingsSavedMs = 10000;

// Counts the writes of the settings file. The settings' writer writes after a
// save has returned: the count waits for the saves asked so far to reach the file.
class SettingsWrites
{
public:
    explicit SettingsWrites(const CSettings& settings)
        : m_settings(settings)
        , m_writes(SettledFile(settings))
    { }
    bool IsValid() const { return m_writes.IsValid(); }
    // Writes since the last call; -1 when the saves asked have not reached the file.
    int Take() { return m_settings.WaitForSaved(SettingsSavedMs) ? m_writes.Take() : -1; }

private:
    // The file, once the writes of earlier saves, which are not this count's, are in.
    static QString SettledFile(const CSettings& settings)
    {
        settings.WaitForSaved(SettingsSavedMs);
        return settings.FilePath();
    }

    const CSettings& m_settings;
    FileWrites m_writes;
};

// The settings file as another program start would read it, once the saves
// asked so far have reached it; -2 and false when they have not.
inline int StoredSlot(const CSettings& settings, int channel)
{
    if (!settings.WaitForSaved(SettingsSavedMs))
        return -2;
    QSettings file(
        QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/PV4Settings.ini"),
        QSettings::IniFormat);
    return file.value(QStringLiteral("channel%1/SensorInfoIndex").arg(channel), -1).toInt();
}
inline bool StoredActive(const CSettings& settings, int channel, int measurement)
{
    if (!settings.WaitForSaved(SettingsSavedMs))
        return false;
    QSettings file(
        QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/PV4Settings.ini"),
        QSettings::IniFormat);
    return file.value(QStringLiteral("channel%1/Measurement%2Active").arg(channel).arg(measurement), false).toBool();
}

// What both families' fixtures offer the set-up tests; Controller is the
// controller with its windows (SetupController: a recorder in their place).
template <typename Base, typename Controller = SetupController> class SetupFixture : public Base
{
public:
    template <typename... Args>
    explicit SetupFixture(Args&&... args)
        : Base(std::forward<Args>(args)...)
        , set(*this)
    { }

    CSetupWindow& controller() { return set.controller; }
    auto& windows() { return *set.windows; }
    TestSetupHost& setupHost() { return set.host; }

    // One status request of the controller, answered and reconciled. The limit
    // only ends a failing wait: a loaded machine may take seconds for a
    // sensor-link logger's status, its resends included.
    bool Poll(int timeoutMs = 15000)
    {
        if (!WaitUntil([&] { return !set.controller.Requests().Busy(); }, timeoutMs))
            return false;
        const int before = set.statusesHandled;
        set.controller.setupTimout();
        return WaitUntil([&] { return set.statusesHandled > before; }, timeoutMs);
    }

    // The catalogue slots of the active sensor list, in channel order.
    QList<int> ListedSlots() const
    {
        QList<int> listed;
        CSetupInfo::Locker lock(&this->setup);
        for (const CSesnorProperties* entry : this->setup.SelectedSensorList())
            listed.append(entry ? entry->SensorSlot() : -1);
        return listed;
    }
    QList<bool> ActiveFlags(int channel) const
    {
        QList<bool> flags;
        CSetupInfo::Locker lock(&this->setup);
        if (const CSesnorProperties* entry = this->setup.GetSelectedSensor(channel))
            for (const CMeasurementSetup* m : entry->Measurements())
                flags.append(m->active);
        return flags;
    }
    QList<bool> CatalogueDefaults(int slot) const
    {
        QList<bool> flags;
        const CSensorParametersInfo& sensor = *this->logic->SensorInfo().Slot(slot);
        for (int i = 0; i < sensor.m_NumMeasurements; ++i)
            flags.append(sensor.m_Measurements[i].m_ActiveByDefault);
        return flags;
    }

    Controller set;
};

// The wireless family: the simulated logger of the logger tests.
template <typename Controller> class WirelessSetupOf : public SetupFixture<LogicManagerFixture, Controller>
{
public:
    // Firmware 1.8 and later can take a written sensor id.
    static QByteArray Firmware18() { return QByteArray("\x01\x08\x01\x00\x01\x00", 6); }
    static QByteArray LowRateModel() { return QByteArray("\x01\x08\x01\x00\x02\x00", 6); }

    // The logger with these sensors (port, catalogue slot), found and connected.
    bool Connect(const QVector<QPair<int, int>>& sensors, const QByteArray& hello = Firmware18())
    {
        this->sim.SetHelloInfo(hello);
        // Generous limits: they only end a failing wait, and a loaded machine is slow.
        return this->OpenLogger(Sensors(sensors)) && this->Detect(15000)
            && WaitUntil([&] { return this->set.controller.IsPolling(); }, 15000);
    }
    void Plug(const QVector<QPair<int, int>>& sensors) { this->sim.SetSensors(Sensors(sensors)); }
    QVector<SimSensor> Sensors(const QVector<QPair<int, int>>& sensors) const
    {
        QVector<SimSensor> out;
        for (const auto& s : sensors)
            out.append(this->Sensor(s.first, s.second));
        return out;
    }
};
using WirelessSetup = WirelessSetupOf<SetupController>;

// The sensor-link family: its simulator, found through the logic manager's
// enumeration, at the family's pace shortened.
class SensorLinkHarness : public LogicManagerHarness
{
public:
    SensorLinkHarness()
    {
        manager()->SetTimings(QuickCordaxTimings());
        // The wireless family, searched too and closed at exit, at its quick pace as well.
        logic->SondrelManager()->SetTimings(QuickTimings());
        FillCordaxCatalogue(catalogue, logic->SensorInfo());
        portPath = ListPort(QStringLiteral("velmo-sensorlink0"), QStringLiteral("1F0C:1000"));
    }
    ~SensorLinkHarness()
    {
        Shutdown();
        sim.Close();
    }
    CCordaxManager* manager() const { return logic->CordaxManager(); }

    CCordaxCatalogue catalogue;
    CCordaxSimulator sim;
    QString portPath;
};

template <typename Controller> class SensorLinkSetupOf : public SetupFixture<SensorLinkHarness, Controller>
{
public:
    // Sensors on ports 0, 1, ... by catalogue slot, found and connected.
    bool Connect(const QVector<int>& chosen)
    {
        Plug(chosen);
        if (!this->sim.Open(this->portPath))
            return false;
        this->logic->StartLoggersDetection();
        // Generous limits: they only end a failing wait, and a loaded machine is slow.
        CCordaxManager* family = this->manager();
        return WaitUntil([&] { return family->IsConnected() && !family->PortDetection().Poll().IsActive(); }, 15000)
            && WaitUntil([&] { return this->set.controller.IsPolling(); }, 15000);
    }
    void Plug(const QVector<int>& chosen)
    {
        QVector<SimCordaxSensor> sensors;
        for (int port = 0; port < chosen.size(); ++port)
            sensors.append(SimCordaxSensorFromCatalogue(this->catalogue, port, chosen[port]));
        this->sim.SetSensors(sensors);
    }
};
using SensorLinkSetup = SensorLinkSetupOf<SetupController>;
