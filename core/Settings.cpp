#include "core/Settings.h"

#include "core/SettingsFile.h"
#include "core/Trace.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QVector>
#include <QWaitCondition>

#include <thread>

#ifdef __linux__
#include <pthread.h>
#endif

namespace {

// Serialises every load and write of the settings file, whichever object and
// thread they come from, so that two writes never run at once.
QMutex g_fileMutex;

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

bool defaultActive(int measurement)
{
    return measurement == 0;
}

} // namespace

// The one writer of a settings object's file, on a thread of its own. Saves
// hand it their image and a number; it writes the newest image it holds, so
// saves asked while a write is under way cost one more write in all.
class CSettings::Writer
{
public:
    // Everything a save writes, taken under the object's lock.
    struct Image {
        QString path;
        QString lastPort;
        int channelSlots[CSettings::ChannelCount] = {};
        bool active[CSettings::ChannelCount][CSettings::MeasurementCount] = {};
    };

    // owner hears of the first of a run of failed writes (writeFailed), on
    // its own thread, until the exit begins.
    explicit Writer(CSettings* owner)
        : m_owner(owner)
        , m_thread([this] { Loop(); })
    { }

    CSaveFailure Failure() const
    {
        QMutexLocker lock(&m_mutex);
        return m_failure;
    }

    // The image of save number `asked`, the newest so far.
    void Ask(const Image& image)
    {
        QMutexLocker lock(&m_mutex);
        m_image = image;
        ++m_asked;
        m_changed.wakeAll();
    }

    bool WaitForWritten(int ms) const
    {
        QElapsedTimer waited;
        waited.start();
        QMutexLocker lock(&m_mutex);
        while (m_written < m_asked) {
            // The newest save was tried and failed: no use waiting.
            if (m_finished >= m_asked)
                return false;
            const qint64 left = ms - waited.elapsed();
            if (left <= 0)
                return false;
            m_changed.wait(&m_mutex, static_cast<unsigned long>(left));
        }
        return true;
    }

    // The last image asked for is written (tried once more when its write
    // failed), then the thread ends. Waits up to ms for that; the thread is
    // left to finish by itself when the file takes longer.
    static void Finish(std::shared_ptr<Writer> writer, int ms)
    {
        bool ended = false;
        {
            QMutexLocker lock(&writer->m_mutex);
            writer->m_exit = true;
            writer->m_changed.wakeAll();
            QElapsedTimer waited;
            waited.start();
            while (!writer->m_ended) {
                const qint64 left = ms - waited.elapsed();
                if (left <= 0)
                    break;
                writer->m_changed.wait(&writer->m_mutex, static_cast<unsigned long>(left));
            }
            ended = writer->m_ended;
            if (!ended) {
                MyOutputDebugString("CSettings: the settings file is still being written at the exit", TraceLogic);
                // The thread keeps what it uses alive.
                writer->m_self = writer;
            }
        }
        if (ended)
            writer->m_thread.join();
        else
            writer->m_thread.detach();
    }

private:
    // Writes one image, all 296 values; the failure, empty when written.
    static CSaveFailure Write(const Image& image)
    {
        QMutexLocker fileLock(&g_fileMutex);
        QVector<SettingsFile::Entry> entries;
        entries.reserve(2 + CSettings::ChannelCount * (1 + CSettings::MeasurementCount));
        entries.append({TopGroup, VersionKey, SettingsFile::Number(FileVersion)});
        for (int c = 0; c < CSettings::ChannelCount; ++c) {
            entries.append({channelGroup(c), SlotKey, SettingsFile::Number(image.channelSlots[c])});
            for (int m = 0; m < CSettings::MeasurementCount; ++m)
                entries.append({channelGroup(c), measurementKey(m), SettingsFile::Bool(image.active[c][m])});
        }
        entries.append({TopGroup, LastPortKey, SettingsFile::Text(image.lastPort)});
        return SettingsFile::Write(image.path, entries);
    }

    void Loop()
    {
#ifdef __linux__
        pthread_setname_np(pthread_self(), "settings writer");
#endif
        QMutexLocker lock(&m_mutex);
        for (;;) {
            // A failed write is tried again with the next save, and at the exit.
            const bool due = m_asked > m_tried || (m_exit && m_written < m_asked);
            if (!due) {
                if (m_exit)
                    break;
                m_changed.wait(&m_mutex);
                continue;
            }
            const Image image = m_image;
            const quint64 number = m_asked;
            m_tried = number;
            lock.unlock();
            const CSaveFailure failure = Write(image);
            const bool written = !failure.Failed();
            if (!written)
                MyOutputDebugString(
                    "CSettings: the settings file could not be written; kept for the next save", TraceLogic);
            lock.relock();
            m_finished = number;
            if (written) {
                m_written = number;
                m_failure = CSaveFailure();
            } else {
                // Told once, not at every save that fails after it; the owner
                // goes only after the exit has begun, which the lock orders.
                if (!m_failure.Failed() && !m_exit) {
                    CSettings* owner = m_owner;
                    QMetaObject::invokeMethod(
                        owner, [owner] { emit owner->writeFailed(); }, Qt::QueuedConnection);
                }
                m_failure = failure;
            }
            m_changed.wakeAll();
            if (m_exit && !written)
                break;
        }
        m_ended = true;
        m_changed.wakeAll();
        std::shared_ptr<Writer> self = std::move(m_self);
        lock.unlock();
        // A detached writer lets itself go last of all.
        self.reset();
    }

    CSettings* const m_owner; // not used once the exit has begun
    mutable QMutex m_mutex;
    mutable QWaitCondition m_changed;
    CSaveFailure m_failure; // of the newest write, when it failed
    Image m_image;
    quint64 m_asked = 0; // saves asked for
    quint64 m_tried = 0; // the newest save a write was tried for
    quint64 m_finished = 0; // the newest save whose write was tried to its end
    quint64 m_written = 0; // the newest save whose write succeeded
    bool m_exit = false;
    bool m_ended = false;
    std::shared_ptr<Writer> m_self;
    std::thread m_thread; // last: it starts when everything it uses is there
};

CSettings::CSettings(QObject* parent)
    : QObject(parent)
    , m_Writer(std::make_shared<Writer>(this))
{
    Initialize();
}

CSettings::~CSettings()
{
    Writer::Finish(std::move(m_Writer), ExitWriteWaitMs);
}

void CSettings::Initialize()
{
    RestoreDefaults();
    {
        QMutexLocker lock(&m_Lock);
        m_FilePath = DefaultFilePath();
    }
    LoadSettings();
}

void CSettings::LoadSettings()
{
    Writer::Image image;
    {
        QMutexLocker fileLock(&g_fileMutex);
        QSettings file(FilePath(), QSettings::IniFormat);
        // "Version" is written for older readers; nothing depends on it.
        for (int c = 0; c < ChannelCount; ++c) {
            file.beginGroup(channelGroup(c));
            // Text that is no number reads as slot 0; a wrong slot only ever
            // differs from the reported one and is then replaced.
            image.channelSlots[c] = file.value(SlotKey, 0).toInt();
            for (int m = 0; m < MeasurementCount; ++m)
                image.active[c][m] = file.value(measurementKey(m), defaultActive(m)).toBool();
            file.endGroup();
        }
        image.lastPort = file.value(LastPortKey, QString()).toString();
    }

    QMutexLocker lock(&m_Lock);
    for (int c = 0; c < ChannelCount; ++c) {
        m_ChannelSlot[c] = image.channelSlots[c];
        for (int m = 0; m < MeasurementCount; ++m)
            m_MeasurementSettings[c][m].active = image.active[c][m];
    }
    m_LastPort = image.lastPort;
}

void CSettings::SaveSettings()
{
    Writer::Image image;
    {
        QMutexLocker lock(&m_Lock);
        image.path = m_FilePath;
        image.lastPort = m_LastPort;
        for (int c = 0; c < ChannelCount; ++c) {
            image.channelSlots[c] = m_ChannelSlot[c];
            for (int m = 0; m < MeasurementCount; ++m)
                image.active[c][m] = m_MeasurementSettings[c][m].active;
        }
    }
    m_Writer->Ask(image);
}

bool CSettings::WaitForSaved(int ms) const
{
    return m_Writer->WaitForWritten(ms);
}

CSaveFailure CSettings::WriteFailure() const
{
    return m_Writer->Failure();
}

QString CSettings::DefaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/PV4Settings.ini");
}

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

bool CSettings::validChannel(int channel)
{
    return channel >= 0 && channel < ChannelCount;
}

void CSettings::restoreChannelDefaultsLocked(int channel)
{
    m_ChannelSlot[channel] = 0;
    for (int m = 0; m < MeasurementCount; ++m)
        m_MeasurementSettings[channel][m].active = defaultActive(m);
}
