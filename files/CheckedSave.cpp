#include "files/CheckedSave.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <cerrno>

#include <unistd.h>

// Collects small writes (a stream writes value by value) and hands them to the
// file in large blocks, each checked as it reaches the file: the file's own
// buffer is not used, so no failure is left for the commit to overlook.
class CCheckedSave::Buffer : public QIODevice
{
public:
    static constexpr int Capacity = 64 * 1024;

    explicit Buffer(QSaveFile& file)
        : m_File(file)
    {
        m_Data.reserve(Capacity);
    }

    bool Open() { return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }

    // Hands what is collected to the file; false when it did not all get there.
    bool Drain()
    {
        if (m_Failed)
            return false;
        const bool passed = m_Data.isEmpty() || Pass(m_Data.constData(), m_Data.size());
        m_Data.clear();
        return passed;
    }
    bool Failed() const { return m_Failed; }
    // The system's error number of the failed write; 0 when it gave none.
    int Error() const { return m_Error; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_Failed)
            return -1;
        if (m_Data.size() + size > Capacity && !Drain())
            return -1;
        if (size >= Capacity)
            return Pass(data, size) ? size : -1;
        m_Data.append(data, int(size));
        return size;
    }

private:
    bool Pass(const char* data, qint64 size)
    {
        errno = 0;
        // A write cut short (the disk filled up on the way) is a failure too,
        // though the file reports none: errno says why.
        if (m_File.write(data, size) == size)
            return true;
        m_Error = errno;
        m_Failed = true;
        return false;
    }

    QSaveFile& m_File;
    QByteArray m_Data;
    bool m_Failed = false;
    int m_Error = 0;
};

QString CSaveFailure::Text(const QString& shownPath) const
{
    if (keptOldFile)
        return CCheckedSave::tr("%1 could not be written: %2. The file that was there is as it was.")
            .arg(shownPath, reason);
    return CCheckedSave::tr("%1 could not be written: %2.").arg(shownPath, reason);
}

CCheckedSave::CCheckedSave(const QString& path)
    : m_Path(path)
    , m_File(path)
{ }

CCheckedSave::~CCheckedSave()
{
    Cancel();
}

bool CCheckedSave::Open()
{
    const QFileInfo target(m_Path);
    m_OldFile = target.exists();
    m_Failure.keptOldFile = m_OldFile;
    if (!target.absoluteDir().exists()) {
        Fail(tr("The folder does not exist"));
        return false;
    }
    // Unbuffered: the buffer in front checks each block as it reaches the file.
    if (!m_File.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Qt's text for a file or folder that cannot be written gives no
        // reason ("Existing file ... is not writable"): the system's words.
        const QByteArray file = QFile::encodeName(m_Path);
        const QByteArray folder = QFile::encodeName(target.absolutePath());
        if ((m_OldFile && ::access(file.constData(), W_OK) != 0) || ::access(folder.constData(), W_OK | X_OK) != 0)
            Fail(errno);
        else
            Fail(m_File.errorString());
        return false;
    }
    m_Buffer = std::make_unique<Buffer>(m_File);
    m_Buffer->Open();
    return true;
}

QIODevice& CCheckedSave::Device()
{
    Q_ASSERT(m_Buffer);
    return *m_Buffer;
}

bool CCheckedSave::Commit()
{
    if (!m_Buffer || m_Done)
        return false;
    if (!m_Buffer->Drain()) {
        Fail(m_Buffer->Error());
        Cancel();
        return false;
    }
    // A file system may take the data and fail only as it writes it out (a
    // network folder, a device that fails): what the sync reports counts too.
    if (::fsync(m_File.handle()) != 0) {
        Fail(errno);
        Cancel();
        return false;
    }
    errno = 0;
    if (!m_File.commit()) {
        Fail(errno);
        m_Done = true;
        return false;
    }
    m_Done = true;
    return true;
}

void CCheckedSave::Cancel()
{
    // A write that failed is why, whatever else the writer stopped for.
    if (m_Buffer && m_Buffer->Failed())
        Fail(m_Buffer->Error());
    if (m_Done || !m_File.isOpen())
        return;
    m_Done = true;
    // Cancelled, the commit removes the new file at once and leaves the old one.
    m_File.cancelWriting();
    m_File.commit();
}

void CCheckedSave::Fail(int error)
{
    Fail(error != 0 ? qt_error_string(error) : m_File.errorString());
}

void CCheckedSave::Fail(const QString& reason)
{
    if (m_Failure.Failed())
        return;
    m_Failure.reason = reason;
    m_Failure.keptOldFile = m_OldFile;
}

CSaveFailure CCheckedSave::Write(const QString& path, const QByteArray& bytes)
{
    CCheckedSave save(path);
    // A write that failed is found by the commit, which then keeps the old file.
    if (save.Open()) {
        save.Device().write(bytes);
        save.Commit();
    }
    return save.Failure();
}
