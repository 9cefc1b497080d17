#pragma once

// Writing a file whole or not at all: every file the program writes goes
// through here.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

class QIODevice;

// Why a file could not be written.
struct CSaveFailure {
    QString reason; // in the user's language ("No space left on device"); empty when nothing failed
    bool keptOldFile = false; // a file was there before the write, and is as it was

    bool Failed() const { return !reason.isEmpty(); }
    // "<shownPath> could not be written: <reason>.", and where a file was
    // there, that it is as it was. shownPath: the path as a message shows it.
    QString Text(const QString& shownPath) const;

    // The reason a system error number gives, in the user's language: those a
    // user meets saving a file (a full disk, a folder that cannot be written,
    // a folder gone) translated, any other in the system's words, set apart
    // as left-to-right text while the program is laid out right to left.
    static QString Reason(int error);
};

// The system calls a save makes to give its new file a place: the real ones,
// unless a test hands in others to see each one's failure handled. Each
// returns -1 and sets errno as the system's call does.
struct CSaveCalls {
    // Makes a file without a name in the folder (O_TMPFILE); fails where the
    // file system has no unnamed files (EOPNOTSUPP on a FAT stick).
    int (*makeUnnamed)(int folder, int mode);
    int (*syncFile)(int file);
    // Gives the unnamed file a name in the folder.
    int (*link)(int file, int folder, const char* name);
    // Closes the file, whatever it returns (as close() does).
    int (*close)(int file);
    int (*rename)(int folder, const char* from, const char* to);
    int (*syncFolder)(int folder);

    // The system's own.
    CSaveCalls();
};

// The new file is written beside the old one, under a name of its own (or
// none, where the file system has unnamed files), and put in its place only
// once every byte has reached the disk; on any failure the new file goes and
// the old one stays. Every write is checked as it reaches the file, the file
// is synced once, then renamed over the old one, then its folder is synced,
// so that the rename, too, outlasts a power cut. The old file's permissions
// carry over; a symbolic link stays and its target is replaced.
//
// A save killed midway where the file system has no unnamed files leaves its
// new file beside the old one; the next save of that file removes it. A save
// holds its new file locked while it lives, so that one still under way (in
// another window or program) keeps its own.
class CCheckedSave
{
    Q_DECLARE_TR_FUNCTIONS(CCheckedSave)

public:
    explicit CCheckedSave(const QString& path, const CSaveCalls& calls = CSaveCalls());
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
    // each write themselves). Only a folder that fails its sync after the
    // rename leaves the new file in place, and then says that the old one is
    // not kept.
    bool Commit();
    // Drops the new file at once; the old one stays. A write that failed on
    // the way is the failure then.
    void Cancel();

    const QString& Path() const { return m_Path; }
    // Empty until something failed.
    const CSaveFailure& Failure() const { return m_Failure; }

    // Writes bytes as the file at path; the failure, empty when written.
    static CSaveFailure Write(const QString& path, const QByteArray& bytes, const CSaveCalls& calls = CSaveCalls());

    // Whether name, in the folder of a file named fileName, is a new file a
    // save of that file made: one that a save killed midway left there, named
    // as this program names them or as its release before did. Any other name
    // beside the file (a copy the user keeps) is not.
    static bool IsNewFileOf(const QString& name, const QString& fileName);

private:
    class Buffer;

    bool MakeNewFile(const QByteArray& name, int mode);
    bool MakeNamedFile(const QByteArray& name, int mode);
    void RemoveLeftovers(const QByteArray& name);
    bool Hold();
    bool NameNewFile();
    void CloseNewFile();
    void CloseFiles();
    void Fail(int error);

    const QString m_Path;
    const CSaveCalls m_Calls;
    std::unique_ptr<Buffer> m_Buffer;
    CSaveFailure m_Failure;
    int m_Folder = -1; // the folder the file is written in, open
    int m_File = -1; // the new file, open
    int m_Lock = -1; // the new file, open to hold its lock until it is renamed or removed
    QByteArray m_FileName; // the file's own name in its folder, links followed
    QByteArray m_NewName; // the new file's name in the folder; empty while it has none
    bool m_Unnamed = false; // the new file has no name yet
    bool m_OldFile = false;
    bool m_Done = false; // committed or dropped
};
