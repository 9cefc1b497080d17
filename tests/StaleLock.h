#pragma once

// The lock file a write leaves when its process is killed midway: the file as
// QLockFile writes it, naming a process that is gone.

#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QString>

#include <sys/wait.h>
#include <unistd.h>

// Writes it at path; false when it could not be made.
inline bool WriteStaleLock(const QString& path)
{
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    if (gone < 0 || waitpid(gone, nullptr, 0) != gone)
        return false;
    QByteArray content;
    {
        QLockFile made(path);
        if (!made.tryLock(0))
            return false;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        content = file.readAll();
    }
    // The process's number is the first line.
    content = QByteArray::number(qint64(gone)) + content.mid(content.indexOf('\n'));
    QFile stale(path);
    return stale.open(QIODevice::WriteOnly) && stale.write(content) == content.size();
}
