#pragma once

#include "shell/WindowFactory.h"

class CPromptService;

// The windows and dialogs of the other subsystems that the program has: graph
// windows. Every other part is still made by nobody.
class CProgramWindows : public CNoWindows
{
public:
    explicit CProgramWindows(CPromptService& prompts)
        : m_Prompts(prompts)
    { }

    bool Makes(ShellPart part) const override;
    CPradovalWindow* CreateWindow(ShellPart kind, CWindowsManager& manager) override;

private:
    CPromptService& m_Prompts;
};
