#pragma once

#include "shell/workspace/FileProgress.h"
#include "shell/workspace/OlderDataFile.h"
#include "shell/workspace/WorkspaceFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class CDataManager;
class CPromptService;
class IWorkspaceArea;
class QFile;
class QDataStream;
class QIODevice;

// Opens files into the workspace: lets the user choose one, makes sure it is a
// workspace file before anything of the open workspace goes, then empties the
// workspace and reads the file back (runs, series, and a window for every
// window block, made by the window manager before its block is read). Files
// of the older product (suffix "vmo") go to the import. The application holds
// one loader and hands it to the File commands.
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
    // Each window takes some 0.4 MB and tens of milliseconds to make: more
    // than a workspace ever shows, few enough to open at once.
    static constexpr int MaxWindowsPerFile = 64;
    // Older data files are read whole: larger ones are refused unread.
    static constexpr qint64 MaxOlderFileBytes = qint64(512) * 1024 * 1024;
    // Runs and series an older file may bring; the rest is reported.
    static constexpr int MaxOlderRuns = 2000;
    static constexpr int MaxOlderSeries = 4000;
    // Graphs an older file's last run is plotted in, one per sample interval;
    // the series of further intervals are left to the history.
    static constexpr int MaxOlderGraphs = 4;
    // The only version of the older format that is imported.
    static constexpr int OlderFileVersion = 4;

    // progressAfterMs: how long an open goes on unseen before its progress
    // dialog appears (CFileProgress).
    explicit CWorkspaceLoader(CPromptService& prompts, int progressAfterMs = CFileProgress::ShowAfterMs);

    // Forgets the remembered name and workspace, as at the program's start.
    void clear();

    // The workspace the next files open into, until another is named.
    void SetWorkspace(IWorkspaceArea& workspace) { m_windowsManager = &workspace; }
    // The name chosen in the open dialog; empty when it was cancelled.
    QString selectFile();
    // Open: a file from the dialog, opened into workspace.
    int loadWorkspaceFromFile(IWorkspaceArea& workspace);
    // Reads a workspace file already opened for reading.
    int loadWorkspaceFromPvwFile(QFile& file);
    // The same from any device, the file being known by name.
    int ReadWorkspace(QIODevice& device, const QString& name);
    // The import of an older data file already opened for reading: Loaded,
    // Damaged (what could be read was imported, and the damage reported) or
    // NoFile (refused, the open workspace left as it was, and the user told why).
    int loadWorkspaceFromVmoFile_new(QFile& file);
    // The same from any device, the file being known by name.
    int ImportOlderFile(QIODevice& device, const QString& name);

    // The readers of the older format, at byte offsets of the whole file, all
    // little-endian; bytes at or past the end read as 0. Each reads into a
    // plain record and touches nothing else: 0 read, -1 refused (the reason in
    // file.error).
    static int ReadOlderFile(const QByteArray& data, COlderFile& file);
    static int loadVmoFileVersion_TLV(const QByteArray& data, unsigned offset, COlderFile& file);
    static int loadVmoFileVersion_2(const QByteArray& data, unsigned offset, COlderFile& file);
    // Its tags and text lengths high byte first.
    static int loadVmoFileVersion_1(const QByteArray& data, unsigned offset, COlderFile& file);
    static int readShort(const QByteArray& data, qint64 offset); // 0 to 65535
    static int readInt(const QByteArray& data, qint64 offset);
    // UTF-8 up to the first zero byte; never beyond the end of the data.
    static QString readStringWByteLength(qint64 length, const QByteArray& data, qint64 offset);
    // A sample array appended to values: the offset after it. A count beyond
    // the values present is cut to them (clamped set when it was).
    static qint64 readArray(const QByteArray& data, qint64 offset, QVector<double>& values, bool* clamped = nullptr);
    // The interval and rate code a series' rate text names.
    static COlderRate FixVelmoRateCode(const QString& rateText);

    // What the last load found damaged, one line each; empty after a clean load.
    const QStringList& Damage() const { return m_Damage; }
    // The file the last load was asked to read, whatever came of it.
    const QString& LastFile() const { return m_LastFile; }

    static QString Caption();
    static QString Filter();

    // The file last opened: set once the workspace has been emptied for it,
    // emptied when it could not be read completely. Imported older files are
    // remembered under their workspace name.
    const QString& FileName() const { return m_fileName; }
    void SetFileName(const QString& name) { m_fileName = name; }

    // --- The design's names: forwards only
    // A named file (command line, desktop), opened into the workspace last
    // named: a workspace file, or an older data file imported.
    int loadWorkspaceFromPvwFileParam(QFile& file) { return Load(file); }
    int loadWorkspaceFromVmoFile(QFile& file) { return loadWorkspaceFromVmoFile_new(file); }

private:
    int Load(QFile& file);
    // Puts an older file that was read into the emptied workspace.
    void PutOlderFile(COlderFile& file);
    // Plots an imported run's series, each on its own time base.
    void PlotByTimeBase(CDataManager& store, const QList<int>& keys);
    // Reads the records after the header; first: a tag the header check read,
    // seen: the header records read so far.
    void ReadBody(QDataStream& in, int first, WorkspaceFile::CHeaderRecordsSeen& seen, CFileProgress& progress);
    void NoteDamage(const QString& what);
    void Tell(const QString& text);

    CPromptService& m_Prompts;
    const int m_ProgressAfterMs;
    // Makes the windows a file names.
    IWorkspaceArea* m_windowsManager = nullptr;
    QString m_fileName;
    QStringList m_Damage;
    QString m_LastFile;
};
