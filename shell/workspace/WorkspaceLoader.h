#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class CPromptService;
class CWindowsManager;
class QFile;
class QDataStream;
class QIODevice;

// Opens files for the window manager: lets the user choose one, makes sure it
// is a workspace file before anything of the open workspace goes, then empties
// the workspace and reads the file back (runs, series, and a window for every
// window block, made by the window manager before its block is read). Files
// of the older product (suffix "vmo") go to the import. The application holds
// one loader and hands it to the window manager.
//
// A file is untrusted: what a damaged file still holds is opened and the
// damage is reported, a file opens at most MaxWindowsPerFile windows, and no
// count or length in it decides an allocation before its bytes are there.
class CWorkspaceLoader
{
    Q_DECLARE_TR_FUNCTIONS(CWorkspaceLoader)

public:
    enum Result {
        Loaded = 0,
        NoFile = -1, // no file chosen, or an older file not imported
        NotOpened = -2, // the file cannot be read; nothing changed
        NotWorkspace = -3, // not a workspace file; nothing changed
        Damaged = -4, // opened as far as it could be read; the damage was reported
    };
    static constexpr int MaxWindowsPerFile = 256;

    explicit CWorkspaceLoader(CPromptService& prompts);

    // Forgets the remembered name and manager, as at the program's start.
    void clear();

    // The name chosen in the open dialog; empty when it was cancelled.
    QString selectFile();
    // Open: a file from the dialog, opened through manager.
    int loadWorkspaceFromFile(CWindowsManager& manager);
    // A named file (command line, desktop), opened through m_windowsManager.
    int loadWorkspaceFromPvwFileParam(QFile& file);
    // Reads a workspace file already opened for reading.
    int loadWorkspaceFromPvwFile(QFile& file);
    // The same from any device, the file being known by name.
    int ReadWorkspace(QIODevice& device, const QString& name);
    // The import of an older data file already opened for reading: Loaded or NoFile.
    int loadWorkspaceFromVmoFile(QFile& file);

    // What the last load found damaged, one line each; empty after a clean load.
    const QStringList& Damage() const { return m_Damage; }
    // The file the last load was asked to read, whatever came of it.
    const QString& LastFile() const { return m_LastFile; }

    static QString Caption();
    static QString Filter();

    // Makes the windows a file names; set by loadWorkspaceFromFile, and by the
    // window manager before it calls loadWorkspaceFromPvwFileParam.
    CWindowsManager* m_windowsManager = nullptr;
    // The file last opened: set once the workspace has been emptied for it,
    // emptied when it could not be read completely. Imported older files are
    // remembered under their workspace name.
    QString m_fileName;

private:
    int Load(QFile& file);
    // Reads the records after the header; first: a tag the header check read.
    void ReadBody(QDataStream& in, int first);
    void NoteDamage(const QString& what);
    void Tell(const QString& text);

    CPromptService& m_Prompts;
    QStringList m_Damage;
    QString m_LastFile;
};
