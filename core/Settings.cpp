#include "core/Settings.h"

#include "core/Trace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QWaitCondition>

#include <thread>

#ifdef __linux__
#include <pthread.h>
#endif

namespace {

// Serialises every load and write of the settings file, whichever object and
// thread they come from: QSettings objects on one file share pending changes, so
// two writes running at once could otherwise mix their values.
QMutex g_fileMutex;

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

    Writer()
        : m_thread([this] { Loop(); })
    { }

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
    // Writes one image, all 296 values; false when the file could not be written.
    static bool Write(const Image& image)
    {
        QMutexLocker fileLock(&g_fileMutex);
        if (!QDir().mkpath(QFileInfo(image.path).absolutePath()))
            return false;
        QSettings file(image.path, QSettings::IniFormat);
        file.setValue(VersionKey, FileVersion);
        for (int c = 0; c < CSettings::ChannelCount; ++c) {
            file.beginGroup(channelGroup(c));
            file.setValue(SlotKey, image.channelSlots[c]);
            for (int m = 0; m < CSettings::MeasurementCount; ++m)
                file.setValue(measurementKey(m), image.active[c][m]);
            file.endGroup();
        }
        file.setValue(LastPortKey, image.lastPort);
        file.sync();
        return file.status() == QSettings::NoError;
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
            const bool written = Write(image);
            if (!written)
                MyOutputDebugString(
                    "CSettings: the settings file could not be written; kept for the next save", TraceLogic);
            lock.relock();
            if (written)
                m_written = number;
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

    mutable QMutex m_mutex;
    mutable QWaitCondition m_changed;
    Image m_image;
    quint64 m_asked = 0; // saves asked for
    quint64 m_tried = 0; // the newest save a write was tried for
    quint64 m_written = 0; // the newest save whose write succeeded
    bool m_exit = false;
    bool m_ended = false;
    std::shared_ptr<Writer> m_self;
    std::thread m_thread; // last: it starts when everything it uses is there
};

CSettings::CSettings()
    : m_Writer(std::make_shared<Writer>())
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
        m_FilePath
            = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/PV4Settings.ini");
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
