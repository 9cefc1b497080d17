#pragma once

#include "core/SettingsWriter.h"
#include "files/CheckedSave.h"

#include <QMutex>
#include <QObject>
#include <QString>

// Whether one measurement of a channel is recorded.
struct MeasurementSettings {
    bool active = false;
};

// How long the settings file is waited for on the window's thread.
struct SettingsFileWaits {
    // The start: the longest the file's reading holds it. A folder that does
    // not answer within it (a network home that hangs) leaves the defaults.
    int readMs = 3000;
    // The end: the longest the last save is waited for, before the user hears
    // that it is not in the file, or the program ends without it.
    int exitMs = 3000;
};

// What the program remembers between runs in "PV4Settings.ini" in the user's
// configuration folder: per logger channel the catalogue slot last seen on it and
// which of its measurements are recorded, and the last logger connection.
//
// Held by the logic manager and used from the GUI thread, the detection threads
// and the logger's process-data threads at once: every field is read and written
// in memory under the object's lock. The file is written by the settings' own
// writer (CSettingsWriter), on a thread of its own: a save takes a copy of the
// fields and returns at once, and the writer writes the newest copy, once for
// any number of saves asked while it was busy. A slow or stalled home folder therefore never holds a logger's
// receive path or the window, and concurrent saves never interleave in the file.
// A write that fails keeps the fields in memory and the file as it was; the
// next save, and the exit, write them again. The first of a run of failed
// writes is told (writeFailed), so that the user hears of it once. The file is
// read on a thread of its own as well, waited for a bounded time: a file
// that does not answer leaves the defaults, and does not hold the start.
class CSettings : public QObject
{
    Q_OBJECT

public:
    static constexpr int ChannelCount = 14;
    static constexpr int MeasurementCount = 20;

    // waits.exitMs: the longest the destruction waits for the last save to
    // reach the file; a folder that stalls longer keeps the writer to itself
    // past the exit.
    explicit CSettings(QObject* parent = nullptr, SettingsFileWaits waits = {});
    ~CSettings() override;
    CSettings(const CSettings&) = delete;
    CSettings& operator=(const CSettings&) = delete;

    // Defaults, the file's path, then the file's contents.
    void Initialize();
    // Defaults first, then every key the file holds; a missing file leaves the
    // defaults, and so does one whose reading has not ended within the wait.
    void LoadSettings();
    // The last load's file did not answer within the wait: the defaults are in use.
    bool Unread() const;
    // Asks for all 296 values to be written as they are now; returns at once.
    void SaveSettings();
    // Waits up to ms for every save asked so far to reach the file; true when
    // it has, false while a write stalls or as soon as the newest one failed.
    bool WaitForSaved(int ms) const;
    // Why the newest write failed; empty when it succeeded (or none was made).
    CSaveFailure WriteFailure() const;
    // Why the last save is not in the file after waiting up to ms for it (its
    // write failed, or the folder does not answer); empty when it is.
    CSaveFailure Unsaved(int ms) const;
    // The end waits no longer for the last save: the user chose to end without it.
    void LetUnsavedGo();
    const SettingsFileWaits& Waits() const;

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
    // "PV4Settings.ini" in the user's configuration folder.
    static QString DefaultFilePath();

signals:
    // A write failed after the last one succeeded (or as the first); emitted
    // on this object's thread, never once the destruction has begun.
    void writeFailed();

private:
    struct Image;

    static bool validChannel(int channel);
    void restoreChannelDefaultsLocked(int channel);

    mutable QMutex m_Lock;
    QString m_FilePath;
    QString m_LastPort;
    MeasurementSettings m_MeasurementSettings[ChannelCount][MeasurementCount];
    int m_ChannelSlot[ChannelCount];
    QString m_CurrentPortName;
    bool m_Unread = false;
    const SettingsFileWaits m_Waits;
    CSettingsWriter m_Writer;
};
