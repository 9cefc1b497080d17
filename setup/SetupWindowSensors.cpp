// The active sensor list and the user's edits: each edit is checked against
// the list (a channel or measurement the list does not hold changes nothing),
// written into the model under its lock, into the settings file where it must
// outlast the program, and passed on to the windows and the logger.

#include "setup/SetupWindow.h"

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "loggers/LogicManager.h"
#include "setup/SetupHost.h"

namespace {

// Ion-selective electrode amplifiers: their measurement follows the chosen ion.
bool IsIonAmplifier(int slot)
{
    return slot == 130 || slot == 131;
}

} // namespace

void CSetupWindow::updateSensorInActiveSensorList(int slot, int channel)
{
    // The channel keeps the colour and the pen style its cells show.
    m_sensors.Replace(slot, channel, m_windows->ColorAtChannel(channel), m_windows->PlotStyleAtChannel(channel));
}

void CSetupWindow::sensorChanged(int SensorID, int SourceChannel)
{
    const double type = m_logic.GetConnectedLoggerType();
    m_logic.DataManager().OnLineFunctions().SetCount(0);
    const CSesnorProperties* entry = m_setupInfo->GetSelectedSensor(SourceChannel);
    // Ion ids (5000 and above) and anything else that is no catalogue slot
    // change nothing here.
    if (!entry || !CActiveSensorList::IsSlot(SensorID))
        return;

    updateSensorInActiveSensorList(SensorID, SourceChannel);
    m_windows->UpdateMinimalSetupWindow();
    m_windows->UpdateFullSetupWindow(SensorID, SourceChannel);
    createRateList(type);
    m_windows->InitRateAndDuration();
    emit m_hub.sensorListHasChanged();
    emit updateXAxis();

    if (type != LoggerTypeSondrel || !entry->IsAdapter())
        return;
    // The id goes to the port the logger reported for the channel; a channel
    // it does not report has no port to write to.
    const QList<CLoggerChannel> channels = m_setupInfo->GetLoggerStatus().m_Channels;
    if (SourceChannel >= channels.size())
        return;
    m_setupInfo->SetWriteIdRequest(
        static_cast<unsigned char>(channels[SourceChannel].port & 0xFF), static_cast<short>(SensorID));
    m_hub.SignalUserWriteSensorId();
}

void CSetupWindow::subSensorChanged(int selection, int sourceChannel)
{
    const CSesnorProperties* entry = m_setupInfo->GetSelectedSensor(sourceChannel);
    if (!entry || !IsIonAmplifier(entry->SensorSlot()) || sourceChannel >= CSetupInfo::IsePositions)
        return;
    {
        CSetupInfo::Locker lock(m_setupInfo);
        if (m_setupInfo->IseSubSensor(sourceChannel) == selection)
            return;
        m_setupInfo->SetIseSubSensor(sourceChannel, selection);
        // Two ions need the amplifier's second range.
        m_setupInfo->SetRangeRequest(
            static_cast<unsigned char>(sourceChannel), (selection == 5002 || selection == 5005) ? 1 : 0);
    }
    SendQueuedRequest(SetRangeRequest);
    m_windows->UpdateMinimalSetupWindow();
    m_windows->RebuildChannelCells(sourceChannel);
    emit m_hub.sensorListHasChanged();
}

void CSetupWindow::rangeChanged(int RangeIndex, int SourceChannel)
{
    if (!m_setupInfo->GetSelectedSensor(SourceChannel))
        return;
    m_setupInfo->SetRangeRequest(static_cast<unsigned char>(SourceChannel), static_cast<unsigned char>(RangeIndex));
    SendQueuedRequest(SetRangeRequest);
    emit updateXAxis();
}

void CSetupWindow::StoreMeasurementSettings(int slot, int channel, const QList<bool>& active)
{
    CSettings& settings = m_logic.Settings();
    for (int i = 0; i < active.size(); ++i)
        settings.SetMeasurementActive(channel, i, active[i]);
    settings.SetChannelSlot(channel, slot);
    settings.SaveSettings();
}

void CSetupWindow::UpdateSettingsFile(int sensorIndex, int channel, int measurement, bool active)
{
    CSettings& settings = m_logic.Settings();
    settings.SetMeasurementActive(channel, measurement, active);
    settings.SetChannelSlot(channel, sensorIndex);
    settings.SaveSettings();
}

void CSetupWindow::measurementChanged(QList<bool> measurements, int tableIndex)
{
    CSesnorProperties* entry = m_setupInfo->GetSelectedSensor(tableIndex);
    if (!entry)
        return;
    bool anyActive = false;
    QList<bool> stored;
    int slot = 0;
    int channel = tableIndex;
    {
        CSetupInfo::Locker lock(m_setupInfo);
        for (int i = 0; i < measurements.size() && i < entry->GetNumMeasurements(); ++i) {
            entry->GetMeasurement(i)->active = measurements[i];
            stored.append(measurements[i]);
        }
        anyActive = entry->IsActive();
        slot = entry->SensorSlot();
        channel = entry->Channel();
        // A trigger on a channel that records nothing could never fire in the run.
        if (!anyActive && m_setupInfo->TriggerSensor() == channel) {
            m_setupInfo->SetTriggerSensor(-1);
            m_setupInfo->SetTriggerType(0);
        }
    }
    // One save for the whole choice, however many measurements it switched.
    StoreMeasurementSettings(slot, channel, stored);

    RefreshAfterMeasurementChange();
    m_windows->UpdateMinimalSetupWindow();
    m_windows->SetTriggerCellEnabled(tableIndex, anyActive);
    m_windows->RebuildCalibrateCell(tableIndex);
}

void CSetupWindow::RefreshAfterMeasurementChange()
{
    emit m_hub.sensorListHasChanged();
    createRateList(m_logic.GetConnectedLoggerType());
    m_host.SetRunButtonEnabled(m_setupInfo->GetActiveMeasurementCount() > 0);
    m_windows->InitRateAndDuration();
    m_logic.DataManager().OnLineFunctions().SetCount(0);
    emit updateXAxis();
}

void CSetupWindow::colorChanged(QColor color, int tableIndex, int measurementIndex)
{
    CMeasurementSetup* m = m_sensors.MeasurementAt(tableIndex, measurementIndex);
    if (!m)
        return;
    {
        CSetupInfo::Locker lock(m_setupInfo);
        m->color = color;
    }
    m_windows->UpdateMinimalSetupWindow();
}

void CSetupWindow::plotStyleChanged(int plotStyle, int tableIndex, int measurementIndex)
{
    if (CMeasurementSetup* m = m_sensors.MeasurementAt(tableIndex, measurementIndex)) {
        CSetupInfo::Locker lock(m_setupInfo);
        m->plotStyle = plotStyle;
    }
}

void CSetupWindow::scaleChanged(double min, double max, int tableIndex, int measurementIndex)
{
    if (CMeasurementSetup* m = m_sensors.MeasurementAt(tableIndex, measurementIndex)) {
        CSetupInfo::Locker lock(m_setupInfo);
        m->scaleMin = min;
        m->scaleMax = max;
    }
}

void CSetupWindow::scaleTypeChanged(int type, int tableIndex, int measurementIndex)
{
    if (CMeasurementSetup* m = m_sensors.MeasurementAt(tableIndex, measurementIndex)) {
        CSetupInfo::Locker lock(m_setupInfo);
        m->scaleType = type;
    }
}

void CSetupWindow::zeroChanged(bool zeroEnabled, double zeroLevel, int tableIndex, int measurementIndex)
{
    // The channel's own entry, whichever sensor was chosen for it: the reported
    // slot differs from the chosen one on an adapter.
    CMeasurementSetup* m = m_sensors.MeasurementAt(tableIndex, measurementIndex);
    if (!m)
        return;
    {
        CSetupInfo::Locker lock(m_setupInfo);
        m->zeroSet = zeroEnabled;
        m->zeroValue = zeroLevel;
    }
    m_windows->UpdateMinimalSetupWindow();
}

void CSetupWindow::calibrationChanged(CalibrationValues calibrationValues, int tableIndex)
{
    // The calibration belongs to the sensor chosen for the channel, which on an
    // adapter is not the slot the logger reports.
    const CSesnorProperties* entry = m_setupInfo->GetSelectedSensor(tableIndex);
    if (!entry)
        return;
    m_logic.SensorsCalibration().setCalibrationValues(calibrationValues, entry->SensorSlot());
    m_windows->UpdateMinimalSetupWindow();
}

void CSetupWindow::UseCalibrationChanged(bool use, int tableIndex)
{
    if (const CSesnorProperties* entry = m_setupInfo->GetSelectedSensor(tableIndex))
        m_logic.SensorsCalibration().setUseCalibration(use, entry->SensorSlot());
}

void CSetupWindow::triggerChanged(
    bool triggerActive, int SourceChannel, int triggerLevelIndex, int triggerValue, int triggerType)
{
    if (triggerActive && !m_setupInfo->GetSelectedSensor(SourceChannel))
        return;
    {
        CSetupInfo::Locker lock(m_setupInfo);
        // A channel lets go of its own trigger only: another channel's stays.
        if (!triggerActive && m_setupInfo->TriggerSensor() >= 0 && m_setupInfo->TriggerSensor() != SourceChannel)
            return;
        if (triggerActive) {
            m_setupInfo->SetTrigger(triggerType, SourceChannel, triggerLevelIndex, triggerValue);
        } else {
            m_setupInfo->SwitchTriggerOff();
        }
    }
    m_windows->UpdateMinimalSetupWindow();
}

void CSetupWindow::XAxisChanged(int ComboIndex)
{
    if (ComboIndex < 0 || ComboIndex >= m_xAxisList.size())
        return;
    m_setupInfo->SetXAxis(m_xAxisList[ComboIndex]);
}

void CSetupWindow::detectionTypeChanged(int comboIndex)
{
    if (comboIndex == 1) {
        int listed = 0;
        {
            CSetupInfo::Locker lock(m_setupInfo);
            if (!m_setupInfo->AutoDetect())
                return;
            m_setupInfo->SetAutoDetect(false);
            listed = m_setupInfo->SelectedSensorList().size();
        }
        // The next reply builds the manual list from what it reports.
        m_manualReport.Forget();
        m_awaitingFirstStatus = false;
        for (int channel = listed; channel < ManualChannels; ++channel)
            addSensor2ActiveSensorList(0, channel, -1);
        m_windows->ManualDetect();
        m_windows->UpdateMinimalSetupWindow();
    } else {
        {
            CSetupInfo::Locker lock(m_setupInfo);
            if (m_setupInfo->AutoDetect())
                return;
            m_setupInfo->SetAutoDetect(true);
        }
        updateSetupWindow(1);
    }
    emit m_hub.UserDetectionModeChanged();
}
