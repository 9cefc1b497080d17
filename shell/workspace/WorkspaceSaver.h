#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class CPromptService;
class IWorkspaceArea;
class QIODevice;

// Writes the workspace file: the header, every run, every series, then the
// block of every window of the area that the file keeps, oldest first. The
// application holds one saver and hands it to the File commands; it remembers
// the file that Save writes to without asking.
//
// The file is written beside its old self and put in its place only once it
// is complete: a full disk, a failing device or a program killed mid-save
// leave the file that was there as it was.
class CWorkspaceSaver
{
    Q_DECLARE_TR_FUNCTIONS(CWorkspaceSaver)

public:
    enum Result {
        Saved = 0,
        NoFileName = -1, // the dialog was cancelled or gave no name
        NotWritten = -2, // the file could not be written (LastError says why)
    };

    explicit CWorkspaceSaver(CPromptService& prompts);

    // Forgets the remembered name, as at the program's start.
    void clear();

    // Writes the workspace to fileName, or, when it is empty, to a name the user
    // chooses (".pvw" added when it lacks that suffix). A Result, or the
    // non-zero result of a writer (the run data store, a window). The name
    // written is remembered; a failure leaves the remembered name as it was.
    int saveWorkspaceToFile(IWorkspaceArea& workspace, const QString& fileName);

    // Why the last save failed, in the user's words; empty after a success.
    const QString& LastError() const { return m_LastError; }

    // What the save dialog proposes in a folder: "pradoval data <date> <time>.pvw".
    static QString ProposedName(const QString& folder, const QDateTime& now);
    // The dialog's caption and filter.
    static QString Caption();
    static QString Filter();

    // The file Save writes to; empty when the next save asks for a name.
    const QString& FileName() const { return m_fileName; }
    // The file a save under way writes (for a window that keeps a file beside
    // it); empty outside a save.
    const QString& FileBeingWritten() const { return m_writing; }
    // Save writes to name from now on (empty: the next save asks for one).
    void SetFileName(const QString& name) { m_fileName = name; }

private:
    int Write(IWorkspaceArea& workspace, QIODevice& device);

    QString m_fileName;
    QString m_writing;

    CPromptService& m_Prompts;
    QString m_LastError;
};
