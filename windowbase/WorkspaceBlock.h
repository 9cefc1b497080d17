#pragma once

#include <QString>
#include <QtGlobal>

// Start tags of the window blocks of a workspace file (16-bit, big-endian).
// Every block but the set-up windows' ends with its start tag plus one.
enum WorkspaceBlockTag : qint16 {
    GraphBlockTag = 1105,
    TableBlockTag = 1107,
    NotesBlockTag = 1109,
    VideoAnalysisBlockTag = 1111,
    HistoryBlockTag = 1115, // read as empty, never written
    FullSetupBlockTag = 1117, // the tag alone: the set-up windows keep nothing
    MinimalSetupBlockTag = 1119,
};

// A window whose state the workspace file keeps: a CPradovalWindow that also
// implements this. Saving writes the window's tag and then, except for the
// set-up windows' bare tags, calls its saveToFile, which writes the geometry
// record and the window's own records up to its end tag. Opening makes a
// window of the kind the tag names and hands the rest of the block to its
// loadFromFile. Windows that do not implement this are not kept.
class IWorkspaceBlock
{
public:
    virtual WorkspaceBlockTag WorkspaceTag() const = 0;

protected:
    ~IWorkspaceBlock() = default;
};

// The workspace file being written or read, for a window whose block keeps a
// file beside it (the video analysis copies its video there). Empty when none.
class IWorkspaceFiles
{
public:
    virtual QString WorkspaceBeingWritten() const = 0;
    virtual QString WorkspaceBeingRead() const = 0;

protected:
    ~IWorkspaceFiles() = default;
};
