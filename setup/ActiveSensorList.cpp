/*
 * Turns catalogue slots into entries of the set-up's active sensor list. Add and Replace both take
 * new, inactive records from MeasurementsOf, decide which of them are active and hand them to the
 * entry. Add asks the settings for the channel's remembered choice, while Replace goes by the
 * catalogue's default. Both prepare the records first and hold the set-up's lock just for the
 * change to the model.
 */
#include "setup/ActiveSensorList.h"

#include "core/SetupInfo.h"
#include "core/Settings.h"
#include "core/Utilities.h"
#include "sensors/SensorInfo.h"
#include "windowbase/ReadingOrder.h"

#include <QCoreApplication>

namespace {

// Catalogue texts are data rather than literals in a tr call, so they are looked up at run time in
// the "QObject" context. A text without a translation comes back unchanged.
QString TranslatedText(const QString& text)
{
    return QCoreApplication::translate("QObject", text.toUtf8().constData());
}

} // namespace

CActiveSensorList::CActiveSensorList(CSetupInfo& setup, const CSensorInfo& catalogue, CSettings& settings)
    : m_Setup(setup)
    , m_Catalogue(catalogue)
    , m_Settings(settings)
{ }

bool CActiveSensorList::IsSlot(int slot)
{
    return slot >= 0 && slot < SensorSlotCount;
}

void CActiveSensorList::BuildNames()
{
    // Cleared first so that a repeated call does not append the names twice. One name is added per
    // slot in order, so an index in the list is also the slot number.
    m_sensorNames.clear();
    for (int slot = 0; slot < SensorSlotCount; ++slot) {
        const CSensorParametersInfo& sensor = *m_Catalogue.Slot(slot);
        if (slot == 0)
            m_sensorNames.append(TranslatedText(sensor.m_Name));
        else
            m_sensorNames.append(TranslatedText(sensor.m_Name) + QLatin1Char(' ')
                + LeftToRight(TranslatedText(sensor.m_Measurements[0].m_RangeText)));
    }
}

CMeasurementSetup* CActiveSensorList::MeasurementAt(int channel, int measurement) const
{
    const CSesnorProperties* entry = m_Setup.GetSelectedSensor(channel);
    return entry ? entry->GetMeasurement(measurement) : nullptr;
}

QList<CMeasurementSetup*> CActiveSensorList::MeasurementsOf(int slot, QColor shown, int plotStyle) const
{
    QList<CMeasurementSetup*> measurements;
    if (!IsSlot(slot))
        return measurements;
    const CSensorParametersInfo& sensor = *m_Catalogue.Slot(slot);
    // The clamp keeps the loop inside the fixed measurement array; a negative count gives an empty
    // list.
    const int count = qBound(0, int(sensor.m_NumMeasurements), SensorMeasurementCount);
    for (int i = 0; i < count; ++i) {
        const CSensorMeasuremntInfo& info = sensor.m_Measurements[i];
        auto* m = new CMeasurementSetup;
        m->active = false;
        // A valid colour is shared by all the records, while an invalid one draws a fresh colour
        // for each record.
        m->color = shown.isValid() ? shown : GetNextGlobalColor();
        m->plotStyle = plotStyle;
        m->scaleType = 0;
        m->scaleMin = info.m_Min;
        m->scaleMax = info.m_Max;
        m->name = info.m_Name;
        m->unit = GetUnitPrefix(info.m_UnitPrefix) + info.m_Unit;
        m->zeroSet = false;
        m->zeroValue = 0.0;
        measurements.append(m);
    }
    return measurements;
}

void CActiveSensorList::Add(int slot, int channel, int port)
{
    if (!IsSlot(slot))
        slot = 0;
    const CSensorParametersInfo& sensor = *m_Catalogue.Slot(slot);
    const bool writable = sensor.m_InputKind == AdapterInput;
    auto active = [&](int i) {
        if (writable)
            return false;
        // Beyond the channels the settings keep, the catalogue's choice applies.
        if (channel < 0 || channel >= CSettings::ChannelCount)
            return sensor.m_Measurements[i].m_ActiveByDefault;
        return m_Settings.IsMeasurementActive(channel, i);
    };

    auto* entry = new CSesnorProperties;
    entry->Describe(slot, sensor.m_Name);
    entry->SetPort(port);
    entry->SetChannel(channel);
    entry->SetIsAdapter(writable);
    // The records belong to the new entry itself, whatever the list held before.
    QList<CMeasurementSetup*> measurements = MeasurementsOf(slot, QColor(), 0);
    // Index i means the same measurement in both lists, because MeasurementsOf appends the records
    // in catalogue order from 0.
    for (int i = 0; i < measurements.size(); ++i)
        measurements[i]->active = active(i);
    entry->SetMeasurements(measurements);

    CSetupInfo::Locker lock(&m_Setup);
    // Reading the list, extending it and setting it back stay under one lock, so another holder's
    // change cannot be lost in between.
    QList<CSesnorProperties*> list = m_Setup.SelectedSensorList();
    list.append(entry);
    m_Setup.SetSelectedSensors(list);
}

void CActiveSensorList::Replace(int slot, int channel, QColor shown, int plotStyle)
{
    CSesnorProperties* entry = m_Setup.GetSelectedSensor(channel);
    if (!entry || !IsSlot(slot))
        return;
    const CSensorParametersInfo& sensor = *m_Catalogue.Slot(slot);
    const bool writable = sensor.m_InputKind == AdapterInput;
    QList<CMeasurementSetup*> measurements = MeasurementsOf(slot, shown, plotStyle);
    // The channel's remembered choice belonged to the sensor it had before, so the settings are
    // not asked here.
    for (int i = 0; i < measurements.size(); ++i)
        measurements[i]->active = !writable && sensor.m_Measurements[i].m_ActiveByDefault;

    CSetupInfo::Locker lock(&m_Setup);
    entry->Describe(slot, sensor.m_Name);
    entry->SetChannel(channel);
    entry->SetMeasurements(measurements);
}
