#pragma once

#include <QMutex>
#include <QString>

// Whether one measurement of a channel is recorded.
struct MeasurementSettings {
    bool active = false;
};

// What the program remembers between runs in "PV4Settings.ini" in the user's
// configuration folder: per logger channel the catalogue slot last seen on it and
// which of its measurements are recorded, and the last logger connection.
//
// Held by the logic manager and used from the GUI thread, the detection threads
// and the logger's process-data threads at once: every field is read and written
// under the object's lock, and a save writes one consistent copy of the fields
// while holding a lock shared by all saves and loads, so concurrent saves never
// interleave in the file.
class CSettings
{
public:
    static constexpr int ChannelCount = 14;
    static constexpr int MeasurementCount = 20;

    CSettings();
    virtual ~CSettings();

    // Defaults, the file's path, then the file's contents.
    void Initialize();
    // Defaults first, then every key the file holds; a missing file leaves the defaults.
    void LoadSettings();
    // Writes all 296 values.
    void SaveSettings();

    // Every channel: measurement 0 recorded, 1 to 19 not, slot 0; no last port.
    void RestoreDefaults();
    // The same for one channel; the last port stays.
    void RestoreChannelDefaults(int channel);
    // Every flag of every channel off and every slot 0.
    void ClearChannels();

    // Channels 0..13 and measurements 0..19; other indexes read false or 0 and
    // are not stored. None of the setters saves.
    bool IsMeasurementActive(int channel, int measurement) const;
    void SetMeasurementActive(int channel, int measurement, bool active);
    int ChannelSlot(int channel) const;
    void SetChannelSlot(int channel, int slot);

    QString LastPort() const;
    void SetLastPort(const QString& port);
    // Friendly name of the port the wireless logger's search is probing; not saved.
    QString CurrentPortName() const;
    void SetCurrentPortName(const QString& name);

    QString FilePath() const;

private:
    static bool validChannel(int channel);
    void restoreChannelDefaultsLocked(int channel);

    mutable QMutex m_Lock;
    QString m_FilePath;
    QString m_LastPort;
    MeasurementSettings m_MeasurementSettings[ChannelCount][MeasurementCount];
    int m_ChannelSlot[ChannelCount];
    QString m_CurrentPortName;
};
