// The analysis commands: each checks what the current graph window offers (a
// selected plot, placed cursors, an X axis that allows functions), tells the
// user what is missing, and otherwise opens its analysis dialog or switches a
// mode of the graph. A finished Fourier transform opens a graph of its own.

#include "shell/WindowsManager.h"

#include "windowbase/PradovalWindow.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowViews.h"

#include <QAction>

namespace {

// The selected plot of the current graph and its two cursors; -1 for each
// that is missing, also when there is no current graph.
struct Selection {
    int key = -1;
    int first = -1;
    int second = -1;
};

Selection SelectionOf(IGraphView* graph)
{
    Selection selection;
    int third = -1;
    if (graph)
        selection.key = graph->GetCursorsInfo(selection.first, selection.second, third);
    if (selection.key == -1)
        selection = Selection();
    return selection;
}

} // namespace

void CWindowsManager::onCurveFitFunc()
{
    m_Windows.RunAnalysis(AnalysisDialog::CurveFit, *this, -1, -1, -1);
}

void CWindowsManager::onStatisticsFunc()
{
    const Selection selection = SelectionOf(CurrentGraph());
    if (selection.key == -1) {
        m_Prompts.Message(this, QMessageBox::NoIcon, tr("Error"), tr("Please select plot."));
        return;
    }
    m_Windows.RunAnalysis(AnalysisDialog::Statistics, *this, selection.key, selection.first, selection.second);
}

void CWindowsManager::onMathFunc()
{
    IGraphView* graph = CurrentGraph();
    if (!graph || !graph->XAxisFuntionsAreLegal()) {
        // Not translated: the program has always shown it in English.
        m_Prompts.Message(this, QMessageBox::Critical, QString(),
            QStringLiteral("Sorry, but Velmo cannot display any functions on the collected data"), QMessageBox::Ok);
        return;
    }
    m_Windows.RunAnalysis(AnalysisDialog::Functions, *this, -1, -1, -1);
}

void CWindowsManager::onSlopeFunc()
{
    IGraphView* graph = CurrentGraph();
    const Selection selection = SelectionOf(graph);
    if (selection.first == -1) {
        m_Prompts.Message(this, QMessageBox::NoIcon, tr("Error"), tr("Please select plot."));
        if (auto* action = qobject_cast<QAction*>(sender()))
            action->setChecked(false);
        return;
    }
    graph->EnableSlopeMode(!graph->SlopeMode());
}

void CWindowsManager::onAreaFunc()
{
    IGraphView* graph = CurrentGraph();
    const Selection selection = SelectionOf(graph);
    if (selection.key == -1 || selection.second == -1) {
        // Without a graph there is no plot to put cursors on.
        const QString text = graph ? tr("Please place two cursors on a plot.") : tr("Please select plot.");
        m_Prompts.Message(this, QMessageBox::NoIcon, tr("Error"), text);
        if (auto* action = qobject_cast<QAction*>(sender()))
            action->setChecked(false);
        return;
    }
    graph->EnableAreaMode(!graph->AreaMode());
}

void CWindowsManager::onAveragingFunc()
{
    const Selection selection = SelectionOf(CurrentGraph());
    if (selection.first == -1) {
        m_Prompts.Message(this, QMessageBox::NoIcon, tr("Error"), tr("Please select plot."));
        return;
    }
    m_Windows.RunAnalysis(AnalysisDialog::Average, *this, selection.key, selection.first, selection.second);
}

void CWindowsManager::onPhotogateFunc()
{
    m_Windows.RunAnalysis(AnalysisDialog::PhotogateWizard, *this, -1, -1, -1);
}

void CWindowsManager::onNewFourierFunctionData(int fourierKey, int frequencyKey)
{
    m_Prompts.Message(window(), QMessageBox::Information, QString(),
        tr("Your data will now create a Fourier Transform graph. The original data can be accessed by dragging the "
           "original Run to a new graph view."),
        QMessageBox::Ok);
    onOpenGraphWindow();
    if (auto* graph = dynamic_cast<IGraphView*>(GetLastGraphWindow()))
        graph->setFourierGraph(fourierKey, frequencyKey);
}
