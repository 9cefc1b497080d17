#include "shell/FileCommands.h"

#include "core/LeftToRightText.h"
#include "core/PradovalSignals.h"
#include "shell/RunController.h"
#include "shell/workspace/WorkspaceArea.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"
#include "windowbase/PromptService.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// Marks a save or an open under way: its progress dialog lets events in, and
// neither another file command nor a run may start meanwhile.
class FileWork
{
public:
    FileWork(bool& flag, CRunController& runs)
        : m_Flag(flag)
        , m_Runs(runs)
    {
        m_Flag = true;
        m_Runs.HoldStarts(true);
    }
    ~FileWork()
    {
        m_Flag = false;
        m_Runs.HoldStarts(false);
    }
    FileWork(const FileWork&) = delete;
    FileWork& operator=(const FileWork&) = delete;

private:
    bool& m_Flag;
    CRunController& m_Runs;
};

bool Opened(int result)
{
    return result == CWorkspaceLoader::Loaded || result == CWorkspaceLoader::Damaged;
}

} // namespace

CFileCommands::CFileCommands(const CFileCommandsParts& parts, QObject* parent)
    : QObject(parent)
    , m_Workspace(parts.workspace)
    , m_Runs(parts.runs)
    , m_Prompts(parts.prompts)
    , m_Saver(parts.saver)
    , m_Loader(parts.loader)
    , m_TitleText(parts.titleText)
{ }

// ---------------------------------------------------------------- unsaved data

void CFileCommands::onHasNewDataToSave()
{
    const bool was = m_bHasDataToSave;
    m_bHasDataToSave = true;
    // Save is offered at once: Ctrl+S right after an edit must not meet an
    // action that the next periodic update would only then enable.
    if (!was)
        emit unsavedDataChanged();
}

void CFileCommands::onNoMoredataToSave()
{
    SetTitle(QFileInfo(m_Saver.FileName()).baseName());
    m_bHasDataToSave = false;
}

void CFileCommands::SetTitle(const QString& fileName)
{
    emit titleChanged(fileName.isEmpty() ? m_TitleText : m_TitleText + QLatin1Char('-') + fileName);
}

QMessageBox::StandardButton CFileCommands::AskToSave()
{
    // The texts keep the catalogue contexts they have always had.
    const QMessageBox::StandardButton answer = m_Prompts.Question(m_Workspace.DialogParent()->window(), m_TitleText,
        QCoreApplication::translate("MainWindow", "Do you want to save your changes?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::No)
        return QMessageBox::No;
    if (answer != QMessageBox::Yes)
        return QMessageBox::Cancel;
    // A save that fails says so itself ("Save failed" and why).
    if (OnSave() == 0)
        return QMessageBox::Yes;
    // Nothing was saved: whoever asked keeps the data where it is.
    return QMessageBox::Cancel;
}

bool CFileCommands::AskToSaveChanges()
{
    // Yes saves once, and a save that fails has been reported and stops the command.
    return !hasDataToSave() || AskToSave() != QMessageBox::Cancel;
}

// ---------------------------------------------------------------- commands

void CFileCommands::OnNew()
{
    if (m_bFileWork || !AskToSaveChanges())
        return;
    m_Workspace.CleanWorkspace();
    SetTitle(QString());
    m_Saver.SetFileName(QString());
    m_Workspace.InitWindowsArrangement();
    // Whatever was unsaved was saved or given up just now.
    m_bHasDataToSave = false;
}

void CFileCommands::OnOpen()
{
    if (m_bFileWork || !AskToSaveChanges())
        return;
    int result = 0;
    {
        FileWork work(m_bFileWork, m_Runs);
        result = m_Loader.loadWorkspaceFromFile(m_Workspace);
    }
    if (!Opened(result))
        return;
    // Save writes back to the file, unless it was damaged: then Save asks, and
    // the damaged file stays as it is.
    m_Saver.SetFileName(m_Loader.FileName());
    WorkspaceOpened();
    SetTitle(QFileInfo(m_Loader.LastFile()).baseName());
}

int CFileCommands::OnSave()
{
    if (m_bFileWork)
        return CWorkspaceSaver::NoFileName;
    return Save(m_Saver.FileName());
}

void CFileCommands::OnSaveAs()
{
    if (!m_bFileWork)
        Save(QString());
}

int CFileCommands::Save(const QString& name)
{
    int result = 0;
    {
        FileWork work(m_bFileWork, m_Runs);
        result = m_Saver.saveWorkspaceToFile(m_Workspace, name);
    }
    if (result == CWorkspaceSaver::Saved) {
        m_Loader.SetFileName(m_Saver.FileName());
        onNoMoredataToSave();
    } else if (result != CWorkspaceSaver::NoFileName) {
        // The data is still unsaved, and the user must know it.
        m_Prompts.Message(m_Workspace.DialogParent()->window(), QMessageBox::Warning, m_TitleText,
            QCoreApplication::translate("MainWindow", "Save failed") + QStringLiteral("\n\n") + m_Saver.LastError());
    }
    return result;
}

int CFileCommands::openFile(const QString& name)
{
    m_fileName = name;
    return onOpenFile();
}

int CFileCommands::onOpenFile()
{
    if (m_bFileWork)
        return CWorkspaceLoader::NoFile;
    // Opening replaces the workspace, the run being recorded included.
    if (m_Runs.RunInProgress()) {
        m_Prompts.Message(m_Workspace.DialogParent()->window(), QMessageBox::Information, m_TitleText,
            QCoreApplication::translate("CWindowsManager", "%1 can be opened once the run has ended.")
                .arg(PathText(m_fileName)));
        return CWorkspaceLoader::NoFile;
    }
    if (!AskToSaveChanges())
        return CWorkspaceLoader::NoFile;
    QFile file(m_fileName);
    m_Loader.SetWorkspace(m_Workspace);
    int result = 0;
    {
        FileWork work(m_bFileWork, m_Runs);
        result = m_Loader.loadWorkspaceFromPvwFileParam(file);
    }
    if (!Opened(result))
        return result;
    // A file named from outside is not written back without asking.
    m_Saver.SetFileName(QString());
    WorkspaceOpened();
    SetTitle(QFileInfo(m_Loader.LastFile()).fileName());
    return result;
}

void CFileCommands::WorkspaceOpened()
{
    m_Workspace.RestoreHistory();
    m_bHasDataToSave = false;
}
