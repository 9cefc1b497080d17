#include "shell/ProgramWindows.h"

#include "shell/WindowsManager.h"
#include "views/Calculator.h"
#include "views/MetersWindow.h"

bool CProgramWindows::Makes(ShellPart part) const
{
    switch (part) {
    case ShellPart::MetersWindow:
    case ShellPart::CalculatorWindow:
        return true;
    default:
        return CNoWindows::Makes(part);
    }
}

CPradovalWindow* CProgramWindows::CreateWindow(ShellPart kind, CWindowsManager& manager)
{
    switch (kind) {
    case ShellPart::MetersWindow:
        if (CLogicManager* logic = manager.LogicManager())
            return new CMetersWindow(manager, *logic, Qt::SubWindow);
        return nullptr;
    case ShellPart::CalculatorWindow:
        return new CCalculator(manager);
    default:
        return CNoWindows::CreateWindow(kind, manager);
    }
}
