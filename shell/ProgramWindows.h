#pragma once

#include "shell/WindowFactory.h"

// The windows of the other subsystems that the program has: the meters and
// calculator windows. Every other part is still missing (CNoWindows).
class CProgramWindows : public CNoWindows
{
public:
    bool Makes(ShellPart part) const override;
    CPradovalWindow* CreateWindow(ShellPart kind, CWindowsManager& manager) override;
};
