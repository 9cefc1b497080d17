#pragma once

#include "setup/SetupAreaWindows.h"
#include "shell/WindowFactory.h"
#include "shell/WindowsManager.h"

class CPromptService;

// The windows and dialogs of the other subsystems that the program has so
// far: the set-up controller's windows. The rest it does not make yet.
class CProgramWindows : public CNoWindows
{
public:
    explicit CProgramWindows(CPromptService& prompts)
        : m_Prompts(prompts)
    { }

    bool Makes(ShellPart part) const override { return part == ShellPart::SetupWindows; }
    std::unique_ptr<ISetupWindows> CreateSetupWindows(CSetupWindow& controller, CWindowsManager& manager) override
    {
        return std::make_unique<CSetupAreaWindows>(controller, CSetupWindowsParts {manager, m_Prompts});
    }

private:
    CPromptService& m_Prompts;
};
