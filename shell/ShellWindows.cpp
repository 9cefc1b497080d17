/*
 * Builds the concrete windows and dialogs behind the factory interface, so that the window manager
 * needs none of their classes. Each call makes a new object from the manager passed in, the
 * prompts held here and, for windows that work on run data, the logic manager's parts. Those
 * windows cannot exist without a logic manager, so a caller of CreateWindow must be ready for
 * null.
 */
#include "shell/ShellWindows.h"

#include "graph/GraphWindow.h"
#include "loggers/LogicManager.h"
#include "setup/ExperimentModeDialog.h"
#include "setup/ManualXValueDialog.h"
#include "setup/SetupAreaWindows.h"
#include "shell/HistoryWindow.h"
#include "shell/LoggerLayer.h"
#include "shell/NotesWindow.h"
#include "shell/WindowsManager.h"
#include "shell/workspace/WorkspaceFile.h"
#include "video/VideoAnalysisWindow.h"
#include "video/VideoWindow.h"
#include "views/Calculator.h"
#include "views/MetersWindow.h"
#include "views/TableWindow.h"

CShellWindows::CShellWindows(CPromptService& prompts)
    : m_Prompts(prompts)
{ }

std::unique_ptr<ISetupWindows> CShellWindows::CreateSetupWindows(CSetupWindow& controller, CWindowsManager& manager)
{
    return std::make_unique<CSetupAreaWindows>(controller, CSetupWindowsParts {manager, m_Prompts});
}

QDialog* CShellWindows::CreateExperimentModeDialog(CWindowsManager& manager)
{
    // The manager becomes the Qt parent and deletes the dialog with itself, unless the caller
    // deletes it sooner.
    return new CExperimentModeDialog(m_Prompts, &manager);
}

bool CShellWindows::AskManualXValue(const QString& title, double* value)
{
    return CManualXValueDialog::Ask(m_Prompts, title, value);
}

CPradovalWindow* CShellWindows::CreateWindow(ShellPart kind, CWindowsManager& manager)
{
    switch (kind) {
    case ShellPart::HistoryWindow: {
        auto* history = new CHistoryWindow(manager, manager.Loggers(), m_Prompts, Qt::SubWindow);
        // Connected here, before the window is handed over, so the manager misses no signal sent
        // after construction; Qt drops the connection when either object goes.
        QObject::connect(history, &CHistoryWindow::nothingLeftToSave, &manager, &CWindowsManager::onNoMoredataToSave);
        return history;
    }
    case ShellPart::NotesWindow:
        return new cnoteswindow(manager, m_Prompts, Qt::WindowFlags());
    case ShellPart::MetersWindow:
        // The window takes the logic manager by reference, so null has to be caught before
        // construction.
        if (CLogicManager* logic = manager.Loggers().Logic())
            return new CMetersWindow(manager, *logic, Qt::SubWindow);
        return nullptr;
    case ShellPart::CalculatorWindow:
        return new CCalculator(manager);
    case ShellPart::GraphWindow:
        if (CLogicManager* logic = manager.Loggers().Logic())
            return new CGraphWindow(CGraphWindowParts {
                manager, logic->DataManager(), logic->SensorInfo(), manager.SetupInfo(), m_Prompts});
        return nullptr;
    case ShellPart::TableWindow:
        if (CLogicManager* logic = manager.Loggers().Logic())
            return new CTableWindow(CTableWindowParts {
                manager, logic->DataManager(), logic->SensorInfo(), manager.SetupInfo(), m_Prompts});
        return nullptr;
    case ShellPart::VideoWindow:
        // The documents folder is looked up once, as the window is made.
        if (CLogicManager* logic = manager.Loggers().Logic())
            return new CVideoWindow(
                CVideoWindowParts {manager, logic->DataManager(), m_Prompts, WorkspaceFile::DocumentsFolder()});
        return nullptr;
    case ShellPart::VideoAnalysisWindow:
        if (CLogicManager* logic = manager.Loggers().Logic())
            return new CVideoAnlysisWindow(
                CVideoAnalysisWindowParts {manager, logic->DataManager(), m_Prompts, manager});
        return nullptr;
    // SetupWindows, ExperimentModeDialog and ManualXDialog end here: they are no windows of the
    // area, and the methods above serve them instead.
    default:
        return nullptr;
    }
}
