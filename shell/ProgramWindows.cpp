/*
 * Builds graph windows, the one part kind it claims to make, from what the window manager holds.
 */
#include "shell/ProgramWindows.h"

#include "graph/GraphWindow.h"
#include "loggers/LogicManager.h"
#include "shell/WindowsManager.h"

bool CProgramWindows::Makes(ShellPart part) const
{
    return part == ShellPart::GraphWindow;
}

CPradovalWindow* CProgramWindows::CreateWindow(ShellPart kind, CWindowsManager& manager)
{
    CLogicManager* logic = manager.LogicManager();
    // Null even for a graph window when the manager has no logic manager.
    if (kind != ShellPart::GraphWindow || !logic)
        return nullptr;
    return new CGraphWindow(
        CGraphWindowParts {manager, logic->DataManager(), logic->SensorInfo(), manager.SetupInfo(), m_Prompts});
}
