#pragma once

// The workspace as its files see it: the runs and series of the run data
// store and the windows of the window manager's area. The window manager
// implements it; the workspace saver and loader and the File commands work on
// it and never on the manager itself.

#include "windowbase/WorkspaceBlock.h"

#include <QList>
#include <QString>

class CDataManager;
class CPradovalWindow;
class QWidget;

class IWorkspaceArea
{
public:
    // The parent of the file dialogs, the progress and the messages.
    virtual QWidget* DialogParent() = 0;
    // Null before the program has made the logger layer and after the exit.
    virtual CDataManager* Store() const = 0;
    // The windows of the area, oldest first.
    virtual QList<CPradovalWindow*> WindowsInCreationOrder() const = 0;

    // What a file being opened replaces: every window but the history and
    // set-up windows, every run and series, the history's list.
    virtual void EmptyWorkspace() = 0;
    // The same, and a new empty graph window (New).
    virtual void CleanWorkspace() = 0;
    // A new window for a window block of a file, shown and ready to read its
    // block; null for a block that no window reads.
    virtual CPradovalWindow* OpenWindowForBlock(WorkspaceBlockTag tag) = 0;
    // A new graph window, the current one; null when none opens.
    virtual CPradovalWindow* ShowGraphWindow() = 0;
    // A new notes window holding text; nothing when the text is empty.
    virtual CPradovalWindow* ShowNotesWindowWithText(const QString& text) = 0;
    // The first arrangement: set-up and history on the left, the graph beside.
    virtual void InitWindowsArrangement() = 0;
    // The windows of a file are all read: each one goes where the file had
    // it, as far as the area has room, beside the set-up and history column,
    // and showing a piece of its title bar in front of the others.
    virtual void PlaceRestoredWindows() = 0;
    // Brings the window forward and makes it the active one.
    virtual void Activate(CPradovalWindow* window) = 0;
    // A file was opened: the history lists its runs.
    virtual void RestoreHistory() = 0;

protected:
    ~IWorkspaceArea() = default;
};
