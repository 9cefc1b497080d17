// The controller's own work: windows, timers, the request queue, the logger's
// connection, enabling the set-up around runs, and the reconciliation of every
// status reply with the active sensor list and the settings file.

#include "setup/SetupWindow.h"

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/Trace.h"
#include "loggers/LogicManager.h"
#include "setup/SetupHost.h"

#include <algorithm>

namespace {

// The logger family that reports no ports and is asked for live readings only
// while the calibration dialog shows them.
bool IsSensorLink(double type)
{
    return type == LoggerTypeCordax;
}

} // namespace

CSetupWindow::CSetupWindow(const CSetupWindowParts& parts, const WindowsFactory& windows, QObject* parent)
    : QObject(parent)
    , m_setup(parts.setup)
    , m_logic(parts.logic)
    , m_hub(parts.hub)
    , m_host(parts.host)
{
    m_triggerDelayTimer.setSingleShot(true);
    m_pollTimer.setInterval(PollIntervalMs);
    if (windows)
        m_windows = windows(*this);
    // Every step of the controller shows its work in its windows.
    if (!m_windows)
        qFatal("The set-up controller was given no windows");
}

CSetupWindow::~CSetupWindow() = default;

CSensorInfo& CSetupWindow::Catalogue() const
{
    return m_logic.SensorInfo();
}

CSettings& CSetupWindow::Settings() const
{
    return m_logic.Settings();
}

double CSetupWindow::ConnectedLoggerType() const
{
    return m_logic.GetConnectedLoggerType();
}

void CSetupWindow::ClearOnlineFunctions()
{
    m_logic.OnLineFunctions().SetCount(0);
}

void CSetupWindow::initWindow()
{
    if (m_initialised)
        return;
    m_initialised = true;
    createSensorList();
    m_windows->InitWindows();

    connect(this, &CSetupWindow::setupChanged, &m_logic, &CLogicManager::UserSetupModified);
    connect(this, &CSetupWindow::statusRequest, &m_logic, &CLogicManager::UserStatusRequest);
    connect(this, &CSetupWindow::requestSnapshot, &m_logic, &CLogicManager::UserSnapshotRequest);
    connect(this, &CSetupWindow::requestSetRange, &m_logic, &CLogicManager::UserSetSensorRange);
    connect(this, &CSetupWindow::updateXAxis, this, [this] { m_windows->UpdateXAxisCombo(); });
    connect(&m_hub, &CPradovalSignals::LoggerStatusArrived, this, &CSetupWindow::updateSetupWindow);
    connect(&m_hub, &CPradovalSignals::LoggerSnapShotArrived, this, &CSetupWindow::snapshotArrived);
    connect(&m_hub, &CPradovalSignals::LoggerSetRangeFinished, this, &CSetupWindow::setRangeFinished);
    connect(&m_pollTimer, &QTimer::timeout, this, &CSetupWindow::setupTimout);
    connect(&m_triggerDelayTimer, &QTimer::timeout, this, [this] { m_host.TriggerDelayTimout(); });
}

// ---------------------------------------------------------------- windows

void CSetupWindow::displaySetupWindow(SetupWindowType type)
{
    m_windowType = type;
    m_windows->Display(type);
}

void CSetupWindow::show()
{
    displaySetupWindow(m_windowType);
}

void CSetupWindow::hide()
{
    m_windows->HideAll();
}

void CSetupWindow::Restore()
{
    const bool fullHidden = m_windows->FullHidden();
    const bool minimalHidden = m_windows->MinimalHidden();
    if (fullHidden != minimalHidden)
        m_setupShown = true;
    displaySetupWindow(fullHidden && !minimalHidden ? FullWindow : MinimalWindow);
}

// ---------------------------------------------------------------- timers and requests

void CSetupWindow::stopTimers(bool stop)
{
    if (stop)
        m_pollTimer.stop();
    else if (m_logic.GetActiveLogger() && !m_pollTimer.isActive())
        m_pollTimer.start();
}

void CSetupWindow::StartTriggerDelay(int ms)
{
    m_triggerDelayTimer.start(ms);
}

void CSetupWindow::ApproveSendingRequest()
{
    m_requestBusy = 0;
}

void CSetupWindow::setRangeFinished()
{
    m_requestBusy = 0;
}

void CSetupWindow::snapshotArrived()
{
    // The controller frees its own queue; the windows only show the readings.
    ApproveSendingRequest();
    m_windows->SnapshotHasArrived();
}

void CSetupWindow::SendQueuedRequest(RequestType request)
{
    m_requestQueue.append(request);
    if (m_requestBusy == 0) {
        switch (m_requestQueue.takeFirst()) {
        case StatusRequest:
            emit statusRequest(1);
            break;
        case SnapshotRequest:
            emit requestSnapshot();
            break;
        case SetRangeRequest:
            emit requestSetRange();
            break;
        }
        m_requestBusy = 1;
    } else if (m_requestBusy == 1 && m_requestQueue.size() > 2) {
        // A reply that never comes would block the queue for good: with the
        // poll adding a status request a second, the fourth tick sends again.
        m_requestQueue.clear();
        m_requestBusy = 0;
    }
}

void CSetupWindow::setupTimout()
{
    bool autoDetect = true;
    {
        CSetupInfo::Locker lock(&m_setup);
        autoDetect = m_setup.m_AutoDetect;
    }
    if (autoDetect && !m_setupDisabled && m_loggerDetected)
        SendQueuedRequest(StatusRequest);
}

// ---------------------------------------------------------------- connection and runs

void CSetupWindow::loggerConnected(bool connected)
{
    m_loggerDetected = connected;
    m_manualReportValid = false;
    m_awaitingFirstStatus = connected;
    m_requestQueue.clear();
    if (connected) {
        const double type = ConnectedLoggerType();
        createRateList(type);
        createDurationList(type);
        stopTimers(false);
        enableSetup();
        m_windows->InitDetectionType();
    } else {
        ResetSetup();
        disableSetup(false);
        stopTimers(true);
    }
}

void CSetupWindow::ResetSetup()
{
    m_awaitingFirstStatus = false;
    m_manualReportValid = false;
    m_setup.Reset();
    m_requestQueue.clear();
    m_windows->RemoveAllRows();
}

void CSetupWindow::disableSetup(bool loggerRunning)
{
    stopTimers(loggerRunning);
    m_setupDisabled = loggerRunning;
    for (SetupControl control : {SetupControl::XAxisType, SetupControl::DetectionMode, SetupControl::SamplingType,
             SetupControl::SensorsTable, SetupControl::Rate, SetupControl::Duration})
        m_windows->SetControlEnabled(control, false);
}

void CSetupWindow::enableSetup()
{
    if (m_setupDisabled) {
        m_windows->SetControlEnabled(SetupControl::Rate, true);
        ILogger* logger = m_logic.GetActiveLogger();
        if (!logger) {
            disableSetup(false);
            return;
        }
        if (logger->GetType() == LoggerTypeSondrel) {
            // The wireless logger always identifies its sensors after a run.
            m_windows->SetControlEnabled(SetupControl::DetectionMode, false);
            CSetupInfo::Locker lock(&m_setup);
            m_setup.m_AutoDetect = true;
        } else {
            m_windows->SetControlEnabled(SetupControl::DetectionMode, true);
        }
        m_setupDisabled = false;
    } else {
        CSetupInfo::Locker lock(&m_setup);
        m_setup.m_TriggerType = 0;
    }
    for (SetupControl control :
        {SetupControl::XAxisType, SetupControl::SensorsTable, SetupControl::SamplingType, SetupControl::Duration})
        m_windows->SetControlEnabled(control, true);
}

// ---------------------------------------------------------------- status reconciliation

void CSetupWindow::updateSetupWindow(int command)
{
    ILogger* logger = m_logic.GetActiveLogger();
    if (!logger || command != 1)
        return;
    // One copy of the whole report: the logger's threads may replace it while
    // this runs, and every step must see the same channels.
    CCurrentLoggerStatus status = m_setup.GetLoggerStatus();
    if (status.m_Channels.size() > MaxChannels)
        status.m_Channels = status.m_Channels.mid(0, MaxChannels);
    for (CLoggerChannel& channel : status.m_Channels) {
        if (channel.sensor < 0 || channel.sensor >= SensorSlotCount)
            channel.sensor = 0; // not a catalogue slot: no identified sensor
    }

    ApproveSendingRequest();
    if (!IsSensorLink(logger->GetType()) && m_windowType == FullWindow && m_setupShown
        && m_loggerDetected)
        SendQueuedRequest(SnapshotRequest);

    bool autoDetect = true;
    {
        CSetupInfo::Locker lock(&m_setup);
        if (m_awaitingFirstStatus)
            m_setup.m_AutoDetect = status.m_AutoDetectMode;
        autoDetect = m_setup.m_AutoDetect;
    }
    m_awaitingFirstStatus = false;

    if (!autoDetect) {
        // A reply that reports what the list was built from changes nothing: the
        // rows stay as they are, and so do the user's choices in them.
        if (ManualListFollows(status.m_Channels))
            return;
        RebuildManualList(status.m_Channels);
        m_windows->AutoDetect();
        m_windows->ManualDetect();
        m_windows->UpdateMinimalSetupWindow();
        return;
    }
    if (m_windows->FullHidden() && m_windows->MinimalHidden())
        return;
    ReconcileAutomatic(status);
}

void CSetupWindow::RebuildManualList(const QList<CLoggerChannel>& channels)
{
    // A reply can arrive in manual detection while the list already holds
    // entries (the first reply reports manual detection after an automatic
    // list, or the user switched while a request was in flight): the list is
    // built anew, so each entry stays at its channel's position.
    {
        CSetupInfo::Locker lock(&m_setup);
        m_setup.ClearSelectedSensors();
    }
    for (int channel = 0; channel < ManualChannels; ++channel)
        addSensor2ActiveSensorList(channel < channels.size() ? channels[channel].sensor : 0, channel, -1);
    m_manualReport = channels;
    m_manualReportValid = true;
}

bool CSetupWindow::ManualListFollows(const QList<CLoggerChannel>& channels) const
{
    if (!m_manualReportValid || channels.size() != m_manualReport.size()
        || m_setup.m_SelectedSensorList.size() != ManualChannels)
        return false;
    for (int i = 0; i < channels.size(); ++i) {
        if (channels[i].sensor != m_manualReport[i].sensor || channels[i].port != m_manualReport[i].port)
            return false;
    }
    return true;
}

void CSetupWindow::ReconcileAutomatic(const CCurrentLoggerStatus& status)
{
    const QList<CLoggerChannel>& channels = status.m_Channels;
    const int reported = channels.size();
    int listed = 0;
    QVector<int> listedSlots;
    QVector<bool> listedWritable;
    {
        CSetupInfo::Locker lock(&m_setup);
        listed = m_setup.m_SelectedSensorList.size();
        for (const CSesnorProperties* entry : m_setup.m_SelectedSensorList) {
            listedSlots.append(entry ? entry->m_SensorSlot : 0);
            listedWritable.append(entry && entry->m_IsAdapter);
        }
    }

    // Comparison: the channels match from the first on, up to the list's or
    // the report's end. A sensor whose id the logger is about to rewrite
    // matches whatever the logger reports.
    bool allMatched = false;
    if (listed > 0 && reported > 0) {
        int matches = 0;
        for (int channel = 0; channel < listed && channel < reported; ++channel) {
            if (channels[channel].sensor != listedSlots[channel] && !listedWritable[channel])
                break;
            ++matches;
            if (matches == listed) {
                allMatched = true;
                break;
            }
            if (matches == reported)
                break;
        }
    }

    // Settings: a channel whose sensor changed starts with the catalogue's
    // measurements; one whose sensor stayed keeps the user's last choice.
    CSettings& settings = Settings();
    const CSensorInfo& catalogue = Catalogue();
    bool settingsChanged = false;
    for (int channel = 0; channel < reported && channel < CSettings::ChannelCount; ++channel) {
        const int slot = channels[channel].sensor;
        if (slot == settings.ChannelSlot(channel))
            continue;
        const CSensorParametersInfo& sensor = catalogue.m_Sensors[slot];
        const int count = qBound(0, int(sensor.m_NumMeasurements), SensorMeasurementCount);
        for (int m = 0; m < count; ++m)
            settings.SetMeasurementActive(channel, m, sensor.m_Measurements[m].m_ActiveByDefault);
        settings.SetChannelSlot(channel, slot);
        settingsChanged = true;
    }
    if (listed > reported) {
        for (int channel = reported; channel < listed && channel < CSettings::ChannelCount; ++channel)
            settings.RestoreChannelDefaults(channel);
        settings.SaveSettings();
    } else if (settingsChanged) {
        settings.SaveSettings();
    }

    if (listed == 0 && reported == 0)
        return;
    if (allMatched && listed == reported)
        return;

    // Rebuild from the report.
    QVector<int> handMade(listed, 0);
    {
        CSetupInfo::Locker lock(&m_setup);
        for (int channel = 0; channel < listed && channel < CSetupInfo::AdapterPositions; ++channel)
            handMade[channel] = m_setup.m_AdaptersSelectionList[channel];
        if (listed != reported)
            std::fill(std::begin(m_setup.m_IseSubSensor), std::end(m_setup.m_IseSubSensor), 0);
        m_setup.ClearSelectedSensors();
    }
    MyOutputDebugString("m_SelectedSensorList cleared", TraceGui);
    for (int channel = 0; channel < reported; ++channel)
        addSensor2ActiveSensorList(channels[channel].sensor, channel, channels[channel].port);
    ClearOnlineFunctions();
    m_windows->AutoDetect();
    m_windows->UpdateMinimalSetupWindow();

    if (allMatched) {
        // The list only grew: the channels that were there report what they had.
        m_setup.clearAdaptersSelectionList();
        return;
    }
    for (int channel = 0; channel < listed && channel < reported; ++channel) {
        if (handMade[channel] > 0)
            sensorChanged(handMade[channel], channel);
    }
}
