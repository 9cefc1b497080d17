#include "shell/workspace/FileProgress.h"

#include <QProgressDialog>

CProgressDevice::CProgressDevice(QIODevice& inner, std::function<void(qint64)> progress)
    : m_Inner(inner)
    , m_Progress(std::move(progress))
{ }

bool CProgressDevice::Open()
{
    // Unbuffered: the inner device buffers, and a buffer here would read ahead
    // of what the stream has taken.
    return QIODevice::open(m_Inner.openMode() | QIODevice::Unbuffered);
}

bool CProgressDevice::seek(qint64 pos)
{
    return QIODevice::seek(pos) && m_Inner.seek(pos);
}

qint64 CProgressDevice::readData(char* data, qint64 maxSize)
{
    const qint64 read = m_Inner.read(data, maxSize);
    if (read > 0)
        Passed(read);
    return read;
}

qint64 CProgressDevice::writeData(const char* data, qint64 size)
{
    const qint64 written = m_Inner.write(data, size);
    if (written > 0)
        Passed(written);
    return written;
}

void CProgressDevice::Passed(qint64 bytes)
{
    m_Passed += bytes;
    if (m_Passed < m_NextReport)
        return;
    m_NextReport = m_Passed + Step;
    if (m_Progress)
        m_Progress(m_Passed);
}

CFileProgress::CFileProgress(QWidget* parent, const QString& label, qint64 total, int showAfterMs)
    : m_Parent(parent)
    , m_Label(label)
    , m_Total(qMax<qint64>(total, 1))
    , m_ShowAfterMs(showAfterMs)
{
    m_Clock.start();
}

QProgressDialog* CFileProgress::Dialog() const
{
    return m_Dialog;
}

CFileProgress::~CFileProgress()
{
    delete m_Dialog.data();
}

void CFileProgress::Update(qint64 done)
{
    static constexpr int Range = 1000;
    if (!m_Dialog) {
        if (m_Clock.elapsed() < m_ShowAfterMs)
            return;
        m_Dialog = new QProgressDialog(m_Label, QString(), 0, Range, m_Parent);
        m_Dialog->setObjectName(QStringLiteral("workspaceProgress"));
        // No cancel: a save or an open stops only when it is complete.
        m_Dialog->setCancelButton(nullptr);
        m_Dialog->setWindowModality(Qt::WindowModal);
        m_Dialog->setMinimumDuration(0);
        m_Dialog->setAutoReset(false);
        m_Dialog->setAutoClose(false);
    }
    // An estimate can fall short: the bar waits at its end.
    const int value = int(qMin<qint64>(done * Range / m_Total, Range - 1));
    // A modal dialog handles the pending events in setValue.
    m_Dialog->setValue(qMax(value, 1));
}
