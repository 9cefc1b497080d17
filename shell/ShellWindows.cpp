#include "shell/ShellWindows.h"

#include "setup/SetupAreaWindows.h"
#include "shell/HistoryWindow.h"
#include "shell/NotesWindow.h"
#include "shell/WindowsManager.h"

CShellWindows::CShellWindows(CPromptService& prompts)
    : m_Prompts(prompts)
{ }

bool CShellWindows::Makes(ShellPart part) const
{
    return part == ShellPart::HistoryWindow || part == ShellPart::NotesWindow || part == ShellPart::SetupWindows;
}

std::unique_ptr<ISetupWindows> CShellWindows::CreateSetupWindows(CSetupWindow& controller, CWindowsManager& manager)
{
    return std::make_unique<CSetupAreaWindows>(controller, CSetupWindowsParts {manager, m_Prompts});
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
