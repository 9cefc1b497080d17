#pragma once

#include "shell/WindowFactory.h"

class CPromptService;

// The program's windows and dialogs: history, notes, graph, table, meters,
// calculator and video windows, the set-up windows and the set-up's dialogs,
// and the analysis dialogs.
class CShellWindows : public IWindowFactory
{
public:
    // The windows' questions and dialogs go through prompts, which outlives them.
    explicit CShellWindows(CPromptService& prompts);

    CPradovalWindow* CreateWindow(ShellPart kind, CWindowsManager& manager) override;
    std::unique_ptr<ISetupWindows> CreateSetupWindows(CSetupWindow& controller, CWindowsManager& manager) override;
    QDialog* CreateExperimentModeDialog(CWindowsManager& manager) override;
    bool AskManualXValue(const QString& title, double* value) override;
    // The analysis dialogs (ShellAnalysis.cpp); false without a logic manager.
    bool RunAnalysis(AnalysisDialog dialog, CWindowsManager& manager, int key, int first, int second) override;

private:
    CPromptService& m_Prompts;
};
