/*
 * Compares a logger's status report with the sensors already listed and carries differences into
 * the stored per-channel settings. A position in these lists is the channel number, so entries are
 * compared by position. Only the report remembered by CManualReport lasts between calls; the two
 * free functions work on what they are given.
 */
#include "setup/StatusReconciliation.h"

#include "core/Settings.h"
#include "sensors/SensorInfo.h"

bool ListMatchesReport(
    const QList<CLoggerChannel>& reported, const QVector<int>& listedSlots, const QVector<bool>& listedWritable)
{
    const int listed = listedSlots.size();
    const int count = reported.size();
    if (listed == 0 || count == 0)
        return false;
    int matches = 0;
    for (int channel = 0; channel < listed && channel < count; ++channel) {
        if (reported[channel].sensor != listedSlots[channel] && !listedWritable[channel])
            return false;
        ++matches;
        // Testing the list's end before the report's makes equal lengths a match. Two listed
        // sensors against three reported give true; three against two give false.
        if (matches == listed)
            return true;
        if (matches == count)
            return false;
    }
    return false;
}

void FollowReportInSettings(
    CSettings& settings, const CSensorInfo& catalogue, const QList<CLoggerChannel>& reported, int listed)
{
    const int count = reported.size();
    bool changed = false;
    for (int channel = 0; channel < count && channel < CSettings::ChannelCount; ++channel) {
        const int slot = CSensorInfo::boundedSlot(reported[channel].sensor); // an unknown id: no sensor
        // The bounded slot is both compared and stored, so an unknown id counts as slot change
        // only once.
        if (slot == settings.ChannelSlot(channel))
            continue;
        const CSensorParametersInfo& sensor = *catalogue.Slot(slot);
        const int measurements = qBound(0, int(sensor.m_NumMeasurements), SensorMeasurementCount);
        for (int m = 0; m < measurements; ++m)
            settings.SetMeasurementActive(channel, m, sensor.m_Measurements[m].m_ActiveByDefault);
        settings.SetChannelSlot(channel, slot);
        changed = true;
    }
    // With two channels reported and four listed, channels 2 and 3 are reset, and the file is
    // saved even if no reported sensor changed.
    if (listed > count) {
        for (int channel = count; channel < listed && channel < CSettings::ChannelCount; ++channel)
            settings.RestoreChannelDefaults(channel);
        settings.SaveSettings();
    } else if (changed) {
        settings.SaveSettings();
    }
}

bool CManualReport::Follows(const QList<CLoggerChannel>& reported, int listed, int manualChannels) const
{
    if (!m_valid || reported.size() != m_report.size() || listed != manualChannels)
        return false;
    for (int i = 0; i < reported.size(); ++i) {
        if (reported[i].sensor != m_report[i].sensor || reported[i].port != m_report[i].port)
            return false;
    }
    return true;
}
