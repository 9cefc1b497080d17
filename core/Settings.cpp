/*
 * Keeps the fields in memory under the object's lock and moves them to and from the INI file as
 * whole Image copies. A load fills an Image on another thread and then copies it into the fields
 * in one locked step. A save copies the fields into an Image, turns that into entries and hands
 * them to the writer. The object's lock is held neither while the file is read nor while a write
 * is asked for, so a slow file does not block the getters and setters.
 */
#include "core/Settings.h"

#include "core/BoundedRead.h"
#include "core/SettingsFile.h"
#include "core/Trace.h"

#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QVector>

#include <optional>

namespace {

// Serialises every load and write of the settings file, whichever object and
// thread they come from, so that two writes never run at once.
QMutex g_fileMutex;

// QSettings keeps keys that belong to no group in the INI section of this name, which is why the
// load reads LastPort without opening a group.
const QString TopGroup = QStringLiteral("General");
const QString VersionKey = QStringLiteral("Version");
const QString LastPortKey = QStringLiteral("LastPort");
const QString SlotKey = QStringLiteral("SensorInfoIndex");
constexpr double FileVersion = 1.0;

QString channelGroup(int channel)
{
    return QStringLiteral("channel%1").arg(channel);
}

QString measurementKey(int measurement)
{
    return QStringLiteral("Measurement%1Active").arg(measurement);
}

// The load's fallback, the defaults after an unanswered read and the in-memory reset all take
// their value from here, so they cannot drift apart.
bool defaultActive(int measurement)
{
    return measurement == 0;
}

} // namespace

// Everything a save writes, taken under the object's lock.
struct CSettings::Image {
    // Filled by a save only; an Image made by a load leaves it empty, and nothing reads it there.
    QString path;
    QString lastPort;
    int channelSlots[CSettings::ChannelCount] = {};
    bool active[CSettings::ChannelCount][CSettings::MeasurementCount] = {};

    // What a file without any of the keys gives.
    static Image Defaults()
    {
        // Slots and last port already hold their defaults through the member initialisers; only
        // the flags need setting.
        Image image;
        for (int c = 0; c < CSettings::ChannelCount; ++c)
            for (int m = 0; m < CSettings::MeasurementCount; ++m)
                image.active[c][m] = defaultActive(m);
        return image;
    }

    // All 296 values, in the order the file has always had them.
    QVector<SettingsFile::Entry> Entries() const
    {
        QVector<SettingsFile::Entry> entries;
        // Version and last port, plus one slot and 20 flags for each of 14 channels: 2 + 14 * 21 =
        // 296.
        entries.reserve(2 + CSettings::ChannelCount * (1 + CSettings::MeasurementCount));
        entries.append({TopGroup, VersionKey, SettingsFile::Number(FileVersion)});
        for (int c = 0; c < CSettings::ChannelCount; ++c) {
            entries.append({channelGroup(c), SlotKey, SettingsFile::Number(channelSlots[c])});
            for (int m = 0; m < CSettings::MeasurementCount; ++m)
                entries.append({channelGroup(c), measurementKey(m), SettingsFile::Bool(active[c][m])});
        }
        entries.append({TopGroup, LastPortKey, SettingsFile::Text(lastPort)});
        return entries;
    }
};

CSettings::CSettings(QObject* parent, SettingsFileWaits waits)
    : QObject(parent)
    , m_Waits(waits)
    , m_Writer(g_fileMutex, waits.exitMs)
{
    // Told once, not at every save that fails after it.
    connect(&m_Writer, &CSettingsWriter::writeFailed, this, [this](bool firstOfRun) {
        if (firstOfRun)
            emit writeFailed();
    });
    Initialize();
}

// The writer is the last member declared, so it is destroyed first, while the other members still
// exist.
CSettings::~CSettings() = default;

void CSettings::Initialize()
{
    // Comes first because the slot array has no initialiser: this gives it its first values.
    RestoreDefaults();
    {
        // Locked in a block of its own: LoadSettings takes the same non-recursive lock again, and
        // needs the path set here.
        QMutexLocker lock(&m_Lock);
        m_FilePath = DefaultFilePath();
    }
    LoadSettings();
}

void CSettings::LoadSettings()
{
    // The read takes the path by value: it may outlive this object.
    const QString path = FilePath();
    const std::optional<Image> read = ReadWithin<Image>(m_Waits.readMs, [path] {
        Image image;
        QMutexLocker fileLock(&g_fileMutex);
        QSettings file(path, QSettings::IniFormat);
        // "Version" is written for older readers; nothing depends on it.
        for (int c = 0; c < ChannelCount; ++c) {
            file.beginGroup(channelGroup(c));
            // Text that is no number reads as slot 0; a wrong slot only ever
            // differs from the reported one and is then replaced.
            image.channelSlots[c] = file.value(SlotKey, 0).toInt();
            // A missing key falls back to its own default: a channel with nothing but
            // Measurement3Active=true in the file loads with measurements 0 and 3 active.
            for (int m = 0; m < MeasurementCount; ++m)
                image.active[c][m] = file.value(measurementKey(m), defaultActive(m)).toBool();
            file.endGroup();
        }
        image.lastPort = file.value(LastPortKey, QString()).toString();
        return image;
    });
    if (!read)
        MyOutputDebugString("CSettings: the settings file did not answer; the defaults are used", TraceLogic);
    // Not read, the defaults: the ones an empty file gives.
    const Image image = read.value_or(Image::Defaults());

    // The fields and the unread flag change under one lock, so no other thread sees a half-loaded
    // state. A value set while the file was being read is replaced here.
    QMutexLocker lock(&m_Lock);
    m_Unread = !read;
    for (int c = 0; c < ChannelCount; ++c) {
        m_ChannelSlot[c] = image.channelSlots[c];
        for (int m = 0; m < MeasurementCount; ++m)
            m_MeasurementSettings[c][m].active = image.active[c][m];
    }
    m_LastPort = image.lastPort;
}

bool CSettings::Unread() const
{
    QMutexLocker lock(&m_Lock);
    return m_Unread;
}

void CSettings::SaveSettings()
{
    Image image;
    {
        // Held for the copying alone; the entries are built from the copy after the lock is
        // released.
        QMutexLocker lock(&m_Lock);
        image.path = m_FilePath;
        image.lastPort = m_LastPort;
        for (int c = 0; c < ChannelCount; ++c) {
            image.channelSlots[c] = m_ChannelSlot[c];
            for (int m = 0; m < MeasurementCount; ++m)
                image.active[c][m] = m_MeasurementSettings[c][m].active;
        }
    }
    m_Writer.Ask(image.path, image.Entries());
}

bool CSettings::WaitForSaved(int ms) const
{
    return m_Writer.Wait(ms) == CSettingsWriter::State::Written;
}

CSaveFailure CSettings::WriteFailure() const
{
    return m_Writer.Failure();
}

CSaveFailure CSettings::Unsaved(int ms) const
{
    return m_Writer.Unwritten(ms);
}

void CSettings::LetUnsavedGo()
{
    m_Writer.LetGo();
}

const SettingsFileWaits& CSettings::Waits() const
{
    return m_Waits;
}

QString CSettings::DefaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/PV4Settings.ini");
}

// Changes memory only: the file keeps its contents until a save, and the path, the current port
// name and the unread flag stay as they are.
void CSettings::RestoreDefaults()
{
    QMutexLocker lock(&m_Lock);
    for (int c = 0; c < ChannelCount; ++c)
        restoreChannelDefaultsLocked(c);
    m_LastPort.clear();
}

void CSettings::RestoreChannelDefaults(int channel)
{
    if (!validChannel(channel))
        return;
    QMutexLocker lock(&m_Lock);
    restoreChannelDefaultsLocked(channel);
}

// Unlike the defaults, this turns measurement 0 off too, and it leaves the last port alone.
void CSettings::ClearChannels()
{
    QMutexLocker lock(&m_Lock);
    for (int c = 0; c < ChannelCount; ++c) {
        m_ChannelSlot[c] = 0;
        for (int m = 0; m < MeasurementCount; ++m)
            m_MeasurementSettings[c][m].active = false;
    }
}

bool CSettings::IsMeasurementActive(int channel, int measurement) const
{
    if (!validChannel(channel) || measurement < 0 || measurement >= MeasurementCount)
        return false;
    QMutexLocker lock(&m_Lock);
    return m_MeasurementSettings[channel][measurement].active;
}

void CSettings::SetMeasurementActive(int channel, int measurement, bool active)
{
    if (!validChannel(channel) || measurement < 0 || measurement >= MeasurementCount)
        return;
    QMutexLocker lock(&m_Lock);
    m_MeasurementSettings[channel][measurement].active = active;
}

int CSettings::ChannelSlot(int channel) const
{
    // The 0 returned for a bad channel is also the default slot, so a caller cannot tell the two
    // apart.
    if (!validChannel(channel))
        return 0;
    QMutexLocker lock(&m_Lock);
    return m_ChannelSlot[channel];
}

void CSettings::SetChannelSlot(int channel, int slot)
{
    if (!validChannel(channel))
        return;
    QMutexLocker lock(&m_Lock);
    m_ChannelSlot[channel] = slot;
}

QString CSettings::LastPort() const
{
    QMutexLocker lock(&m_Lock);
    return m_LastPort;
}

void CSettings::SetLastPort(const QString& port)
{
    QMutexLocker lock(&m_Lock);
    m_LastPort = port;
}

QString CSettings::CurrentPortName() const
{
    QMutexLocker lock(&m_Lock);
    return m_CurrentPortName;
}

void CSettings::SetCurrentPortName(const QString& name)
{
    QMutexLocker lock(&m_Lock);
    m_CurrentPortName = name;
}

QString CSettings::FilePath() const
{
    QMutexLocker lock(&m_Lock);
    return m_FilePath;
}

// Looks at constants only, so callers can test an index before taking the lock.
bool CSettings::validChannel(int channel)
{
    return channel >= 0 && channel < ChannelCount;
}

// The caller must hold the lock and pass a valid channel: the index is not checked here, and
// locking again would deadlock.
void CSettings::restoreChannelDefaultsLocked(int channel)
{
    m_ChannelSlot[channel] = 0;
    for (int m = 0; m < MeasurementCount; ++m)
        m_MeasurementSettings[channel][m].active = defaultActive(m);
}
