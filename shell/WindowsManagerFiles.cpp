// The window manager's file commands: New, Open, Save and Save As, files
// opened from outside the program, the unsaved-data flag, and the emptying of
// the workspace a file replaces.

#include "shell/WindowsManager.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "loggers/LogicManager.h"
#include "shell/MainWindow.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowViews.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Marks a save or an open under way: its progress dialog lets events in, and
// no other file command may start meanwhile.
class FileWork
{
public:
    explicit FileWork(bool& flag)
        : m_Flag(flag)
    {
        m_Flag = true;
    }
    ~FileWork() { m_Flag = false; }
    FileWork(const FileWork&) = delete;
    FileWork& operator=(const FileWork&) = delete;

private:
    bool& m_Flag;
};

bool Opened(int result)
{
    return result == CWorkspaceLoader::Loaded || result == CWorkspaceLoader::Damaged;
}

} // namespace

QString CWindowsManager::getPV4FolderPath()
{
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return QString();
    QDir folder(documents.first());
    if (!folder.cd(s_pv4Folder) && folder.mkpath(s_pv4Folder))
        folder.cd(s_pv4Folder);
    return folder.exists() ? folder.path() : QString();
}

// ---------------------------------------------------------------- emptying

void CWindowsManager::clearWorkSpace()
{
    // The history and set-up windows live as long as the area.
    const QWidget* minimal = MinimalSetupWindow();
    for (QMdiSubWindow* sub : subWindowList(QMdiArea::CreationOrder)) {
        if (sub == m_pHistoryWindow || sub == minimal)
            continue;
        if (auto* block = dynamic_cast<IWorkspaceBlock*>(sub)) {
            const WorkspaceBlockTag tag = block->WorkspaceTag();
            if (tag == FullSetupBlockTag || tag == MinimalSetupBlockTag)
                continue;
        }
        removeSubWindow(sub);
        delete sub;
    }
    if (CLogicManager* logic = LogicManager())
        logic->DataManager().ClearAllData();
    m_pCurrentGraphWindow = nullptr;
    m_pCurrentTableWindow = nullptr;
}

void CWindowsManager::EmptyWorkspace()
{
    clearWorkSpace();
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
        CPradovalWindow* window = AddWindow(ShellPart::VideoAnalysisWindow);
        if (window)
            window->show();
        return window;
    }
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------- unsaved data

void CWindowsManager::onHasNewDataToSave()
{
    const bool was = m_bHasDataToSave;
    m_bHasDataToSave = true;
    // Save is offered at once: Ctrl+S right after an edit must not meet an
    // action that the next periodic update would only then enable.
    if (!was)
        m_MainWindow.UpdateSaveActions();
}

void CWindowsManager::onNoMoredataToSave()
{
    SetTitle(QFileInfo(m_Saver.m_fileName).baseName());
    m_bHasDataToSave = false;
}

void CWindowsManager::SetTitle(const QString& fileName)
{
    const QString& text = m_MainWindow.TitleText();
    m_MainWindow.setWindowTitle(fileName.isEmpty() ? text : text + QLatin1Char('-') + fileName);
}

bool CWindowsManager::AskToSaveChanges()
{
    // Yes saves once, and a save that fails has been reported and stops the command.
    return !hasDataToSave() || m_MainWindow.exit_hasDataToSave() != QMessageBox::Cancel;
}

// ---------------------------------------------------------------- commands

void CWindowsManager::OnNew()
{
    if (m_bFileWork || !AskToSaveChanges())
        return;
    CleanWorkspace();
    SetTitle(QString());
    m_Saver.m_fileName.clear();
    InitWindowsArrangement();
    // Whatever was unsaved was saved or given up just now.
    m_bHasDataToSave = false;
}

void CWindowsManager::OnOpen()
{
    if (m_bFileWork || !AskToSaveChanges())
        return;
    int result = 0;
    {
        FileWork work(m_bFileWork);
        result = m_Loader.loadWorkspaceFromFile(*this);
    }
    if (!Opened(result))
        return;
    // Save writes back to the file, unless it was damaged: then Save asks, and
    // the damaged file stays as it is.
    m_Saver.m_fileName = m_Loader.m_fileName;
    WorkspaceOpened();
    SetTitle(QFileInfo(m_Loader.LastFile()).baseName());
}

int CWindowsManager::OnSave()
{
    if (m_bFileWork)
        return CWorkspaceSaver::NoFileName;
    return Save(m_Saver.m_fileName);
}

void CWindowsManager::OnSaveAs()
{
    if (!m_bFileWork)
        Save(QString());
}

int CWindowsManager::Save(const QString& name)
{
    int result = 0;
    {
        FileWork work(m_bFileWork);
        result = m_Saver.saveWorkspaceToFile(*this, name);
    }
    if (result == CWorkspaceSaver::Saved) {
        m_Loader.m_fileName = m_Saver.m_fileName;
        onNoMoredataToSave();
    } else if (result != CWorkspaceSaver::NoFileName) {
        // The data is still unsaved, and the user must know it.
        m_Prompts.Message(&m_MainWindow, QMessageBox::Warning, m_MainWindow.TitleText(),
            MainWindow::tr("Save failed") + QStringLiteral("\n\n") + m_Saver.LastError());
    }
    return result;
}

int CWindowsManager::openFile(const QString& name)
{
    m_fileName = name;
    return onOpenFile();
}

int CWindowsManager::onOpenFile()
{
    if (m_bFileWork)
        return CWorkspaceLoader::NoFile;
    // Opening replaces the workspace, the run being recorded included.
    if (RunInProgress()) {
        m_Prompts.Message(&m_MainWindow, QMessageBox::Information, m_MainWindow.TitleText(),
            tr("%1 can be opened once the run has ended.").arg(QDir::toNativeSeparators(m_fileName)));
        return CWorkspaceLoader::NoFile;
    }
    if (!AskToSaveChanges())
        return CWorkspaceLoader::NoFile;
    QFile file(m_fileName);
    m_Loader.m_windowsManager = this;
    int result = 0;
    {
        FileWork work(m_bFileWork);
        result = m_Loader.loadWorkspaceFromPvwFileParam(file);
    }
    if (!Opened(result))
        return result;
    // A file named from outside is not written back without asking.
    m_Saver.m_fileName.clear();
    WorkspaceOpened();
    SetTitle(QFileInfo(m_Loader.LastFile()).fileName());
    return result;
}

void CWindowsManager::WorkspaceOpened()
{
    if (auto* history = dynamic_cast<IHistoryView*>(m_pHistoryWindow.data()))
        history->Restore(true);
    m_bHasDataToSave = false;
}
