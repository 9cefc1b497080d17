#pragma once

// The firmware image of an update the user confirmed: armed from the GUI
// thread, read block by block on the process-data thread as the boot loader
// acknowledges, and forgotten when the update ends either way.

#include <QFile>
#include <QMutex>
#include <QString>

#include <atomic>

class CSondrelFirmwareImage
{
public:
    CSondrelFirmwareImage() = default;
    CSondrelFirmwareImage(const CSondrelFirmwareImage&) = delete;
    CSondrelFirmwareImage& operator=(const CSondrelFirmwareImage&) = delete;

    // The user confirmed an update with the image at path.
    void Arm(const QString& path);
    bool IsArmed() const { return m_armed; }
    // The armed image's path; empty while none is armed.
    QString Path() const;
    // Opens the armed image for reading from its start; false when it cannot be read.
    bool Open();
    // Reads the next block of at most size bytes; -1 when the image is not open.
    qint64 ReadBlock(char* block, int size);
    void Close();
    // The logger took the image: it is no longer armed, and the update
    // completes when the restarted logger answers.
    void MarkTaken();
    bool Taken() const { return m_bootLoaderFinished; }
    // Forgets the update: nothing armed or taken, the file closed.
    void Clear();

private:
    std::atomic<bool> m_armed {false};
    std::atomic<bool> m_bootLoaderFinished {false};
    mutable QMutex m_mutex; // a leaf lock over the path and the file
    QString m_path;
    QFile m_file;
};
