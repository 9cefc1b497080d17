// The analysis dialogs the window factory runs: the curve-fit, statistics,
// functions and averaging dialogs and the timing wizard, each handed the function library, the run data store, the
// set-up and the current graph, and the window manager's history tree and run
// state as its host.

#include "analysis/AnalysisHost.h"
#include "analysis/AverageDialog.h"
#include "analysis/CurveFitDialog.h"
#include "analysis/Functions.h"
#include "analysis/FunctionsDialog.h"
#include "analysis/StatisticsDialog.h"
#include "analysis/TimingWizard.h"
#include "loggers/LogicManager.h"
#include "shell/HistoryWindow.h"
#include "shell/LoggerLayer.h"
#include "shell/ShellWindows.h"
#include "shell/WindowsManager.h"
#include "windowbase/PromptService.h"

namespace {

// The window manager as the analysis dialogs see it.
class CShellAnalysisHost final : public IAnalysisHost
{
public:
    explicit CShellAnalysisHost(CWindowsManager& manager)
        : m_Manager(manager)
    { }
    void insertChild(int parentKey, int key) override
    {
        if (auto* history = qobject_cast<CHistoryWindow*>(m_Manager.HistoryWindow()))
            history->insertChild(parentKey, key);
    }
    void ExpandLastBranch() override
    {
        if (auto* history = qobject_cast<CHistoryWindow*>(m_Manager.HistoryWindow()))
            history->ExpandLastBranch();
    }
    bool RunInProgress() const override { return m_Manager.Runs().RunInProgress(); }

private:
    CWindowsManager& m_Manager;
};

} // namespace

bool CShellWindows::RunAnalysis(AnalysisDialog dialog, CWindowsManager& manager, int key, int first, int second)
{
    CLogicManager* logic = manager.Loggers().Logic();
    if (!logic)
        return false;
    CShellAnalysisHost host(manager);
    CFunctions functions(CFunctionsParts {logic->DataManager(), m_Prompts, manager.Hub()});
    switch (dialog) {
    case AnalysisDialog::CurveFit: {
        // The dialog checks the cursors itself: the plot carrying them, their
        // range and the graph's X axis.
        int plotKey = -1;
        int start = -1;
        int end = -1;
        int xAxisKey = -1;
        if (IGraphView* graph = manager.CurrentGraph()) {
            int third = -1;
            plotKey = graph->GetCursorsInfo(start, end, third);
            xAxisKey = graph->GetXAxisKey();
        }
        CurveFitDialog fitDialog(CCurveFitDialogParts {functions, m_Prompts, manager.Hub(), host}, &manager);
        fitDialog.init(plotKey, plotKey == -1 ? -1 : start, plotKey == -1 ? -1 : end, xAxisKey);
        m_Prompts.Exec(fitDialog);
        return true;
    }
    case AnalysisDialog::Statistics: {
        StatisticsDialog statisticsDialog(functions, &manager);
        statisticsDialog.init(key, first, second);
        m_Prompts.Exec(statisticsDialog);
        return true;
    }
    case AnalysisDialog::Functions: {
        FunctionsDialog functionsDialog(
            CFunctionsDialogParts {functions, logic->DataManager(), manager.SetupInfo(), logic->SensorInfo(),
                logic->OnLineCalculator(), m_Prompts, manager.Hub(), host, manager.CurrentGraph()},
            &manager);
        functionsDialog.init();
        m_Prompts.Exec(functionsDialog);
        return true;
    }
    case AnalysisDialog::Average: {
        AverageDialog averageDialog(
            CAverageDialogParts {functions, logic->DataManager(), manager.Hub(), host}, &manager);
        averageDialog.init(key, first, second);
        m_Prompts.Exec(averageDialog);
        return true;
    }
    case AnalysisDialog::PhotogateWizard: {
        TimingWizard wizard(CTimingWizardParts {functions, logic->DataManager(), m_Prompts, manager.CurrentGraph(),
                                manager.TitleText()},
            &manager);
        wizard.init();
        m_Prompts.Exec(wizard);
        return true;
    }
    default:
        return false;
    }
}
