#pragma once

// A small file system of its own for a test (tmpfs mounted on a temporary
// folder), so that a disk can be filled or made read-only without touching the
// machine's. Mounting needs the right to mount (root); without it Mounted() is
// false and the test takes another way or skips.

#include <QTemporaryDir>

#include <sys/mount.h>

class ScratchFileSystem
{
public:
    explicit ScratchFileSystem(qint64 bytes)
        : m_Options(QByteArrayLiteral("size=") + QByteArray::number(bytes) + QByteArrayLiteral(",mode=0777"))
    {
        m_Mounted = m_Dir.isValid()
            && mount("velmo-test", m_Dir.path().toLocal8Bit().constData(), "tmpfs", 0, m_Options.constData()) == 0;
    }
    ~ScratchFileSystem()
    {
        if (m_Mounted)
            umount2(m_Dir.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    ScratchFileSystem(const ScratchFileSystem&) = delete;
    ScratchFileSystem& operator=(const ScratchFileSystem&) = delete;

    bool Mounted() const { return m_Mounted; }
    QString Path() const { return m_Dir.path(); }
    QString FilePath(const QString& name) const { return m_Dir.filePath(name); }
    // Nobody, root included, may write to it afterwards.
    bool MakeReadOnly()
    {
        return m_Mounted
            && mount("velmo-test", m_Dir.path().toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                   m_Options.constData())
            == 0;
    }
    // Writable again (after MakeReadOnly), with room for bytes in all.
    bool MakeRoom(qint64 bytes)
    {
        m_Options = QByteArrayLiteral("size=") + QByteArray::number(bytes) + QByteArrayLiteral(",mode=0777");
        return m_Mounted
            && mount("velmo-test", m_Dir.path().toLocal8Bit().constData(), "tmpfs", MS_REMOUNT, m_Options.constData())
            == 0;
    }

private:
    QTemporaryDir m_Dir;
    QByteArray m_Options;
    bool m_Mounted = false;
};
