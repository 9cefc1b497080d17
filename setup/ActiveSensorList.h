#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

class CMeasurementSetup;
class CSensorInfo;
class CSesnorProperties;
class CSettings;
class CSetupInfo;

// How the set-up builds the entries of the model's active sensor list: one
// per channel, its measurements made from the catalogue, switched on as the
// settings file remembers for the channel, each in a colour of its own. Also
// the names the sensor choosers offer for every catalogue slot.
class CActiveSensorList
{
public:
    CActiveSensorList(CSetupInfo& setup, const CSensorInfo& catalogue, CSettings& settings);

    // slot names an entry of the catalogue.
    static bool IsSlot(int slot);

    // The choosers' names, translated: slot 0's name, then each sensor's name
    // and its first range.
    void BuildNames();
    const QStringList& Names() const { return m_sensorNames; }

    CMeasurementSetup* MeasurementAt(int channel, int measurement) const;

    // Appends an entry for the sensor in slot (0 when it is no catalogue slot)
    // on channel at the logger's port. A sensor whose id the logger writes
    // starts with nothing recorded.
    void Add(int slot, int channel, int port);
    // The channel's entry turns to the sensor in slot with the catalogue's
    // measurement choice, in the colour shown (a new one when invalid) and
    // pen style; nothing when the channel has no entry or slot is none.
    void Replace(int slot, int channel, QColor shown, int plotStyle);

private:
    // New measurement records of a catalogue slot, none of them active yet, each
    // in the colour shown, or where that is invalid in the next colour of its own.
    QList<CMeasurementSetup*> MeasurementsOf(int slot, QColor shown, int plotStyle) const;

    CSetupInfo& m_Setup;
    const CSensorInfo& m_Catalogue;
    CSettings& m_Settings;
    QStringList m_sensorNames; // one per catalogue slot
};
