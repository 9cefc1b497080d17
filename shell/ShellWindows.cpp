#include "shell/ShellWindows.h"

#include "shell/HistoryWindow.h"
#include "shell/NotesWindow.h"
#include "shell/WindowsManager.h"

CShellWindows::CShellWindows(CPromptService& prompts)
    : m_Prompts(prompts)
{ }

bool CShellWindows::Makes(ShellPart part) const
{
    return part == ShellPart::HistoryWindow || part == ShellPart::NotesWindow;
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
