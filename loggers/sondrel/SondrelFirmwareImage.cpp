/*
 * Keeps the path and file of one image under a mutex, with two atomic flags readable without it;
 * the order is Arm, Open, ReadBlock until done, Close, then MarkTaken, or Clear.
 */
#include "loggers/sondrel/SondrelFirmwareImage.h"

#include <QMutexLocker>

void CSondrelFirmwareImage::Arm(const QString& path)
{
    {
        QMutexLocker lock(&m_mutex);
        m_path = path;
    }
    m_bootLoaderFinished = false;
    // Raised after the path is stored, so a thread that sees it set finds the path.
    m_armed = true;
}

QString CSondrelFirmwareImage::Path() const
{
    QMutexLocker lock(&m_mutex);
    return m_armed ? m_path : QString();
}

bool CSondrelFirmwareImage::Open()
{
    QMutexLocker lock(&m_mutex);
    // QFile needs to be closed before its name changes.
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(m_path);
    return m_file.open(QIODevice::ReadOnly);
}

qint64 CSondrelFirmwareImage::ReadBlock(char* block, int size)
{
    QMutexLocker lock(&m_mutex);
    return m_file.isOpen() ? m_file.read(block, size) : -1;
}

void CSondrelFirmwareImage::Close()
{
    QMutexLocker lock(&m_mutex);
    if (m_file.isOpen())
        m_file.close();
}

void CSondrelFirmwareImage::MarkTaken()
{
    m_bootLoaderFinished = true;
    m_armed = false;
}

void CSondrelFirmwareImage::Clear()
{
    m_bootLoaderFinished = false;
    m_armed = false;
    QMutexLocker lock(&m_mutex);
    m_path.clear();
    if (m_file.isOpen())
        m_file.close();
}
