#pragma once

#include "core/SettingsFile.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

class QMutex;

// The one writer of a settings file, on a thread of its own: an ask hands it
// the file's entries and returns at once, and it writes the newest entries it
// holds, so asks made while a write is under way cost one more write in all. A
// slow or stalled configuration folder (a network home that hangs) therefore
// never holds the thread that asks, the window's included. A write that fails
// is tried again with the next ask, and at the end, unless it was dropped.
//
// Lives on the thread that makes it, where its signal comes; the writing
// thread may outlive it when the folder stalls at the end.
class CSettingsWriter : public QObject
{
    Q_OBJECT

public:
    // How the newest ask stands.
    enum class State {
        Written,
        Failed, // its write failed (Failure says why)
        Pending, // its write is under way, or waits for one that is
    };

    // fileLock: held around every write, and by whatever else in the process
    // reads or writes the same file. endWaitMs: the longest the destruction
    // waits for the last ask to be written; a folder that stalls longer keeps
    // the writing thread to itself past it.
    CSettingsWriter(QMutex& fileLock, int endWaitMs, QObject* parent = nullptr);
    ~CSettingsWriter() override;
    CSettingsWriter(const CSettingsWriter&) = delete;
    CSettingsWriter& operator=(const CSettingsWriter&) = delete;

    // Asks for entries to be written into the file at path, in place of any
    // ask not yet written.
    void Ask(const QString& path, const QVector<SettingsFile::Entry>& entries);
    // Waits up to ms for the newest ask's write: Failed as soon as it failed,
    // Pending while it has not ended. Written when nothing was asked.
    State Wait(int ms) const;
    // Why the newest write failed; empty when it succeeded (or none was made).
    CSaveFailure Failure() const;
    // The entries of the newest write that succeeded; empty before one did.
    QVector<SettingsFile::Entry> LastWritten() const;
    // Gives up the newest ask after its write failed: it is not tried again at
    // the end. The next ask is written as any.
    void Drop();
    // Why the newest ask is not in the file after waiting up to ms for it:
    // its write's failure, or NotAnswering while the write has not ended.
    // Empty when it is written (or nothing was asked).
    CSaveFailure Unwritten(int ms) const;
    // The end waits no longer for the last ask: the user was told that it
    // is not written, and chose to end without it. It is still written, by
    // the writing thread alone, should the folder answer in time.
    void LetGo();

    // The reason of a write that has not ended: a folder that does not answer.
    static CSaveFailure NotAnswering();

signals:
    // A write failed; firstOfRun when the write before it succeeded, or it was
    // the first. Emitted on this object's thread, never once the destruction
    // has begun.
    void writeFailed(bool firstOfRun);

private:
    class Thread;

    int m_EndWaitMs;
    // Shared with the writing thread, which may outlive this object.
    std::shared_ptr<Thread> m_Thread;
};
