#include "shell/ShellWindows.h"

#include "setup/ExperimentModeDialog.h"
#include "setup/ManualXValueDialog.h"
#include "setup/SetupAreaWindows.h"
#include "shell/HistoryWindow.h"
#include "shell/NotesWindow.h"
#include "shell/WindowsManager.h"

CShellWindows::CShellWindows(CPromptService& prompts)
    : m_Prompts(prompts)
{ }

bool CShellWindows::Makes(ShellPart part) const
{
    return part == ShellPart::HistoryWindow || part == ShellPart::NotesWindow || part == ShellPart::SetupWindows
        || part == ShellPart::ExperimentModeDialog || part == ShellPart::ManualXDialog;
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
    default:
        return nullptr;
    }
}
