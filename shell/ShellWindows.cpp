#include "shell/ShellWindows.h"

#include "graph/GraphWindow.h"
#include "loggers/LogicManager.h"
#include "setup/ExperimentModeDialog.h"
#include "setup/ManualXValueDialog.h"
#include "setup/SetupAreaWindows.h"
#include "shell/HistoryWindow.h"
#include "shell/NotesWindow.h"
#include "shell/WindowsManager.h"
#include "views/Calculator.h"
#include "views/MetersWindow.h"

CShellWindows::CShellWindows(CPromptService& prompts)
    : m_Prompts(prompts)
{ }

bool CShellWindows::Makes(ShellPart part) const
{
    switch (part) {
    case ShellPart::HistoryWindow:
    case ShellPart::NotesWindow:
    case ShellPart::SetupWindows:
    case ShellPart::MetersWindow:
    case ShellPart::CalculatorWindow:
    case ShellPart::GraphWindow:
    case ShellPart::ExperimentModeDialog:
    case ShellPart::ManualXDialog:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<ISetupWindows> CShellWindows::CreateSetupWindows(CSetupWindow& controller, CWindowsManager& manager)
{
    return std::make_unique<CSetupAreaWindows>(controller, CSetupWindowsParts {manager, m_Prompts});
}

QDialog* CShellWindows::CreateExperimentModeDialog(CWindowsManager& manager)
{
    return new CExperimentModeDialog(m_Prompts, &manager);
}

bool CShellWindows::AskManualXValue(const QString& title, double* value)
{
    return CManualXValueDialog::Ask(m_Prompts, title, value);
}

CPradovalWindow* CShellWindows::CreateWindow(ShellPart kind, CWindowsManager& manager)
{
    switch (kind) {
    case ShellPart::HistoryWindow:
        return new CHistoryWindow(manager, m_Prompts, Qt::SubWindow);
    case ShellPart::NotesWindow:
        return new cnoteswindow(manager, m_Prompts, Qt::WindowFlags());
    case ShellPart::MetersWindow:
        if (CLogicManager* logic = manager.LogicManager())
            return new CMetersWindow(manager, *logic, Qt::SubWindow);
        return nullptr;
    case ShellPart::CalculatorWindow:
        return new CCalculator(manager);
    case ShellPart::GraphWindow:
        if (CLogicManager* logic = manager.LogicManager())
            return new CGraphWindow(CGraphWindowParts {
                manager, logic->DataManager(), logic->SensorInfo(), manager.SetupInfo(), m_Prompts});
        return nullptr;
    default:
        return nullptr;
    }
}
