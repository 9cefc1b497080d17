#pragma once

// Writing a file whole or not at all: every file the program writes goes
// through here.

#include <QCoreApplication>
#include <QSaveFile>
#include <QString>

#include <memory>

class QIODevice;

// Why a file could not be written.
struct CSaveFailure {
    QString reason; // the system's words ("No space left on device"); empty when nothing failed
    bool keptOldFile = false; // a file was there before the write, and is as it was

    bool Failed() const { return !reason.isEmpty(); }
    // "<shownPath> could not be written: <reason>.", and where a file was
    // there, that it is as it was. shownPath: the path as a message shows it.
    QString Text(const QString& shownPath) const;
};

// The new file is written beside the old one and put in its place only once
// every byte has reached the disk; on any failure the new file goes and the
// old one stays. QSaveFile alone does not ensure it: a write that QFile keeps
// in its buffer fails only as the file is committed, and commit() then still
// puts the cut file in place; a large write may be cut short without an error.
// Here every write is checked as it reaches the file, and the data is flushed,
// checked and synced to the disk before the commit, whose result is checked too.
class CCheckedSave
{
    Q_DECLARE_TR_FUNCTIONS(CCheckedSave)

public:
    explicit CCheckedSave(const QString& path);
    // Drops the new file unless it was committed.
    ~CCheckedSave();
    CCheckedSave(const CCheckedSave&) = delete;
    CCheckedSave& operator=(const CCheckedSave&) = delete;

    // Makes the new file; false (and the failure) when it cannot be made.
    bool Open();
    // Where the data goes once open. A write that fails returns -1, and so does
    // every write after it.
    QIODevice& Device();
    // Puts the new file in the old one's place; false, with the old file as it
    // was and no new file left, when any part of the data did not reach the
    // disk (a write that failed on the way included: writers need not check
    // each write themselves).
    bool Commit();
    // Drops the new file at once; the old one stays. A write that failed on
    // the way is the failure then.
    void Cancel();

    const QString& Path() const { return m_Path; }
    // Empty until something failed.
    const CSaveFailure& Failure() const { return m_Failure; }

    // Writes bytes as the file at path; the failure, empty when written.
    static CSaveFailure Write(const QString& path, const QByteArray& bytes);

private:
    class Buffer;

    void Fail(int error);
    void Fail(const QString& reason);

    const QString m_Path;
    QSaveFile m_File;
    std::unique_ptr<Buffer> m_Buffer;
    CSaveFailure m_Failure;
    bool m_OldFile = false;
    bool m_Done = false; // committed or dropped
};
