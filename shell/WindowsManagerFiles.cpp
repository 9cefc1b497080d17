// The window manager's side of the workspace files: the emptying of the
// workspace a file replaces, the windows a file's blocks are read into, and
// the documents folder where files are offered first.

#include "shell/WindowsManager.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "loggers/LogicManager.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowViews.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Gives the path of the s_pv4Folder folder under the first documents location, making it on
// demand. The result is empty when the system names no documents location or the folder finally
// reached does not exist.
QString CWindowsManager::getPV4FolderPath()
{
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return QString();
    QDir folder(documents.first());
    // A failed cd leaves the QDir where it was, so if the folder can be neither entered nor made,
    // the documents folder itself is returned.
    if (!folder.cd(s_pv4Folder) && folder.mkpath(s_pv4Folder))
        folder.cd(s_pv4Folder);
    return folder.exists() ? folder.path() : QString();
}

// ---------------------------------------------------------------- emptying

void CWindowsManager::clearWorkSpace()
{
    // The history and set-up windows live as long as the area.
    const QWidget* minimal = MinimalSetupWindow();
    // subWindowList returns a list by value, so deleting windows inside the loop does not disturb
    // the iteration.
    for (QMdiSubWindow* sub : subWindowList(QMdiArea::CreationOrder)) {
        if (sub == m_pHistoryWindow || sub == minimal)
            continue;
        // Set-up windows are also recognised by their block tag, which spares one that the pointer
        // comparison above does not match.
        if (auto* block = dynamic_cast<IWorkspaceBlock*>(sub)) {
            const WorkspaceBlockTag tag = block->WorkspaceTag();
            if (tag == FullSetupBlockTag || tag == MinimalSetupBlockTag)
                continue;
        }
        removeSubWindow(sub);
        delete sub;
    }
    // The data goes only after the windows, so no deleted window is still open when its series are
    // cleared.
    if (CLogicManager* logic = LogicManager())
        logic->DataManager().ClearAllData();
    m_pCurrentGraphWindow = nullptr;
    m_pCurrentTableWindow = nullptr;
}

void CWindowsManager::EmptyWorkspace()
{
    clearWorkSpace();
    // clearWorkSpace keeps the history window, so its contents have to be emptied separately.
    if (auto* history = dynamic_cast<IHistoryView*>(m_pHistoryWindow.data()))
        history->Clean();
}

void CWindowsManager::CleanWorkspace()
{
    EmptyWorkspace();
    ShowGraphWindow();
}

QString CWindowsManager::WorkspaceBeingWritten() const
{
    return m_Saver.m_fileName;
}

QString CWindowsManager::WorkspaceBeingRead() const
{
    return m_Loader.m_fileName;
}

CPradovalWindow* CWindowsManager::OpenWindowForBlock(WorkspaceBlockTag tag)
{
    switch (tag) {
    case GraphBlockTag:
        return ShowGraphWindow();
    case TableBlockTag:
        return ShowTableWindow();
    case NotesBlockTag:
        return ShowNotesWindow();
    case VideoAnalysisBlockTag: {
        // Shown directly, not through ShowVideoWindow, whose body is empty; a null from the
        // factory is passed on to the caller.
        CPradovalWindow* window = AddWindow(ShellPart::VideoAnalysisWindow);
        if (window)
            window->show();
        return window;
    }
    default:
        return nullptr;
    }
}

void CWindowsManager::RestoreHistory()
{
    // With no history window the guarded pointer reads null, the cast yields null and nothing is
    // restored.
    if (auto* history = dynamic_cast<IHistoryView*>(m_pHistoryWindow.data()))
        history->Restore(true);
}
