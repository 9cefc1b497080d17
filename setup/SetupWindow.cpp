// The controller's own work: windows, timers, the request queue, the logger's
// connection, enabling the set-up around runs, the reconciliation of every
// status reply with the active sensor list and the settings file, and the
// user's choices of rate, duration and sampling with the experiment length
// shown under them.

#include "setup/SetupWindow.h"

#include "core/PradovalSignals.h"
#include "core/RateCodes.h"
#include "core/Settings.h"
#include "core/Trace.h"
#include "loggers/LogicManager.h"
#include "setup/ExperimentLength.h"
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
    , m_setupInfo(&parts.setup)
    , m_logic(parts.logic)
    , m_hub(parts.hub)
    , m_host(parts.host)
    , m_sensors(parts.setup, parts.logic.SensorInfo(), parts.logic.Settings())
    , m_requests([this](RequestType kind) {
        switch (kind) {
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
    })
{
    m_triggerDelayTimer.setSingleShot(true);
    m_pollTimer.setInterval(parts.pollIntervalMs);
    if (windows)
        m_windows = windows(*this);
    // Every step of the controller shows its work in its windows.
    if (!m_windows)
        qFatal("The set-up controller was given no windows");
}

CSetupWindow::~CSetupWindow() = default;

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

void CSetupWindow::setRangeFinished()
{
    m_requests.Approve();
}

void CSetupWindow::snapshotArrived()
{
    // The controller frees its own queue; the windows only show the readings.
    ApproveSendingRequest();
    m_windows->SnapshotHasArrived();
}

void CSetupWindow::setupTimout()
{
    bool autoDetect = true;
    {
        CSetupInfo::Locker lock(m_setupInfo);
        autoDetect = m_setupInfo->AutoDetect();
    }
    if (autoDetect && !m_setupDisabled && m_loggerDetected)
        SendQueuedRequest(StatusRequest);
}

// ---------------------------------------------------------------- connection and runs

void CSetupWindow::loggerConnected(bool connected)
{
    m_loggerDetected = connected;
    m_manualReport.Forget();
    m_awaitingFirstStatus = connected;
    m_requests.Clear();
    if (connected) {
        const double type = m_logic.GetConnectedLoggerType();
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
    m_manualReport.Forget();
    m_setupInfo->Reset();
    m_requests.Clear();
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
            m_setupInfo->SetAutoDetect(true);
        } else {
            m_windows->SetControlEnabled(SetupControl::DetectionMode, true);
        }
        m_setupDisabled = false;
    } else {
        m_setupInfo->SetTriggerType(0);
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
    CCurrentLoggerStatus status = m_setupInfo->GetLoggerStatus();
    if (status.m_Channels.size() > MaxChannels)
        status.m_Channels = status.m_Channels.mid(0, MaxChannels);
    for (CLoggerChannel& channel : status.m_Channels) {
        if (channel.sensor < 0 || channel.sensor >= SensorSlotCount)
            channel.sensor = 0; // not a catalogue slot: no identified sensor
    }

    ApproveSendingRequest();
    if (!IsSensorLink(logger->GetType()) && m_windowType == FullWindow && m_setupShown && m_loggerDetected)
        SendQueuedRequest(SnapshotRequest);

    bool autoDetect = true;
    {
        CSetupInfo::Locker lock(m_setupInfo);
        if (m_awaitingFirstStatus)
            m_setupInfo->SetAutoDetect(status.m_AutoDetectMode);
        autoDetect = m_setupInfo->AutoDetect();
    }
    m_awaitingFirstStatus = false;

    if (!autoDetect) {
        // A reply that reports what the list was built from changes nothing: the
        // rows stay as they are, and so do the user's choices in them.
        if (m_manualReport.Follows(status.m_Channels, m_setupInfo->SelectedSensorList().size(), ManualChannels))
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
        CSetupInfo::Locker lock(m_setupInfo);
        m_setupInfo->ClearSelectedSensors();
    }
    for (int channel = 0; channel < ManualChannels; ++channel)
        addSensor2ActiveSensorList(channel < channels.size() ? channels[channel].sensor : 0, channel, -1);
    m_manualReport.Remember(channels);
}

void CSetupWindow::ReconcileAutomatic(const CCurrentLoggerStatus& status)
{
    const QList<CLoggerChannel>& channels = status.m_Channels;
    const int reported = channels.size();
    int listed = 0;
    QVector<int> listedSlots;
    QVector<bool> listedWritable;
    {
        CSetupInfo::Locker lock(m_setupInfo);
        listed = m_setupInfo->SelectedSensorList().size();
        for (const CSesnorProperties* entry : m_setupInfo->SelectedSensorList()) {
            listedSlots.append(entry ? entry->SensorSlot() : 0);
            listedWritable.append(entry && entry->IsAdapter());
        }
    }

    const bool allMatched = ListMatchesReport(channels, listedSlots, listedWritable);
    FollowReportInSettings(m_logic.Settings(), m_logic.SensorInfo(), channels, listed);

    if (listed == 0 && reported == 0)
        return;
    if (allMatched && listed == reported)
        return;

    // Rebuild from the report.
    QVector<int> handMade(listed, 0);
    {
        CSetupInfo::Locker lock(m_setupInfo);
        for (int channel = 0; channel < listed && channel < CSetupInfo::AdapterPositions; ++channel)
            handMade[channel] = m_setupInfo->AdaptersSelectionList(channel);
        if (listed != reported)
            m_setupInfo->ClearIseSubSensors();
        m_setupInfo->ClearSelectedSensors();
    }
    MyOutputDebugString("m_SelectedSensorList cleared", TraceGui);
    for (int channel = 0; channel < reported; ++channel)
        addSensor2ActiveSensorList(channels[channel].sensor, channel, channels[channel].port);
    m_logic.DataManager().OnLineFunctions().SetCount(0);
    m_windows->AutoDetect();
    m_windows->UpdateMinimalSetupWindow();

    if (allMatched) {
        // The list only grew: the channels that were there report what they had.
        m_setupInfo->clearAdaptersSelectionList();
        return;
    }
    for (int channel = 0; channel < listed && channel < reported; ++channel) {
        if (handMade[channel] > 0)
            sensorChanged(handMade[channel], channel);
    }
}

// ---------------------------------------------------------------- rates and durations

void CSetupWindow::createRateList(double loggerType)
{
    m_rates.BuildRates(*m_setupInfo, m_logic.SensorInfo(), loggerType);
}

void CSetupWindow::rateChanged(int comboIndex)
{
    // An index the list does not hold leaves the rate as it is.
    if (comboIndex >= 0 && comboIndex < m_rates.RateCodes().size())
        m_setupInfo->SetRateCode(m_rates.RateCodes()[comboIndex]);
    updateDurationLabel();
}

void CSetupWindow::durationChanged(int comboIndex)
{
    m_setupInfo->SetNumberOfSamples(
        comboIndex >= 0 && comboIndex < m_rates.Durations().size() ? m_rates.Durations()[comboIndex] : 0);
    updateDurationLabel();
}

void CSetupWindow::samplingTypeChanged(int comboIndex)
{
    const bool manual = comboIndex != 1;
    if (!manual) {
        m_host.ShowManualSampleButton(false);
        const int rate = m_windows->CurrentRate();
        if (rate < 0)
            return; // no rate on offer: the stored one stays
        m_setupInfo->SetRateCode(rate);
        m_windows->SetControlEnabled(SetupControl::Rate, true);
    } else {
        // A timing run samples on the gates' events, never by hand.
        if (m_logic.Ports().commands.CurrentRunMode() != 1)
            m_host.ShowManualSampleButton(true);
        m_setupInfo->SetRateCode(UiRateManual);
        m_windows->SetControlEnabled(SetupControl::Rate, false);
    }
    m_windows->SetControlEnabled(SetupControl::ManualValues, manual);
    m_windows->UpdateXAxisCombo();
    m_windows->UpdateManualX(comboIndex == 0);
    updateDurationLabel();
}

void CSetupWindow::updateDurationLabel()
{
    int samples = 0;
    int rate = 0;
    {
        CSetupInfo::Locker lock(m_setupInfo);
        samples = m_setupInfo->NumberOfSamples();
        rate = m_setupInfo->RateCode();
    }
    if (samples < 0)
        return;
    ILogger* logger = m_logic.GetActiveLogger();
    if (!logger || rate == UiRateManual) {
        m_windows->SetDurationText(QString());
        return;
    }
    const ExperimentInterval interval = m_logic.GetExperimentInterval(static_cast<short>(rate),
        static_cast<short>(m_setupInfo->GetActiveSensorsCount()), static_cast<short>(int(logger->GetType())));
    const float seconds = float(samples * interval.seconds);
    m_windows->SetDurationText(ExperimentLengthText(seconds));
}

bool CSetupWindow::GetSettingsMeasurmentActive(int channel, int measurement) const
{
    return m_logic.Settings().IsMeasurementActive(channel, measurement);
}
