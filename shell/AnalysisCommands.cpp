// Its texts keep the window manager's translation context, where the catalogues
// have them.

#include "shell/AnalysisCommands.h"

#include "analysis/Functions.h"
#include "loggers/LogicManager.h"
#include "shell/LoggerLayer.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowViews.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace {

// The selected plot of the current graph and its two cursors; -1 for each
// that is missing, also when there is no current graph.
struct Selection {
    int key = -1;
    int first = -1;
    int second = -1;
};

// GetCursorsInfo returns the plot's key and writes the cursors through its reference arguments;
// the third value is dropped because no command here uses it.
Selection SelectionOf(IGraphView* graph)
{
    Selection selection;
    int third = -1;
    if (graph)
        selection.key = graph->GetCursorsInfo(selection.first, selection.second, third);
    // A cursor means nothing without its plot, so both are cleared with the key. Callers may
    // therefore take a cursor other than -1 as proof that there is also a plot and a graph.
    if (selection.key == -1)
        selection = Selection();
    return selection;
}

} // namespace

CAnalysisCommands::CAnalysisCommands(const CAnalysisCommandsParts& parts)
    : m_Prompts(parts.prompts)
    , m_Signals(parts.hub)
    , m_Loggers(parts.loggers)
    , m_DialogParent(parts.dialogParent)
    , m_Graphs(parts.graphs)
{ }

void CAnalysisCommands::RefusePlot(const QString& text, QAction* asking)
{
    m_Prompts.Message(
        &m_DialogParent, QMessageBox::NoIcon, QCoreApplication::translate("CWindowsManager", "Error"), text);
    // The mode was not switched, so the action must not go on showing a check mark. The pointer is
    // null when the call came without an action.
    if (asking)
        asking->setChecked(false);
}

void CAnalysisCommands::onCurveFitFunc()
{
    // Needs no selection: the three -1 values pass no plot and no cursors to the dialog.
    m_Graphs.RunAnalysisDialog(AnalysisDialog::CurveFit, -1, -1, -1);
}

void CAnalysisCommands::RunOnSelection(AnalysisDialog dialog, bool cursorNeeded)
{
    const Selection selection = SelectionOf(m_Graphs.CurrentGraph());
    // With plot 4 selected and no cursor placed, key is 4 and first is -1: statistics opens its
    // dialog, while averaging asks for a plot. No graph at all gives -1 for both and ends here
    // too.
    if ((cursorNeeded ? selection.first : selection.key) == -1) {
        m_Prompts.Message(&m_DialogParent, QMessageBox::NoIcon, QCoreApplication::translate("CWindowsManager", "Error"),
            QCoreApplication::translate("CWindowsManager", "Please select plot."));
        return;
    }
    // Cursors may still be -1 here: statistics passes them on as they are, and averaging
    // guarantees only the first.
    m_Graphs.RunAnalysisDialog(dialog, selection.key, selection.first, selection.second);
}

void CAnalysisCommands::onStatisticsFunc()
{
    RunOnSelection(AnalysisDialog::Statistics, false);
}

void CAnalysisCommands::onMathFunc()
{
    IGraphView* graph = m_Graphs.CurrentGraph();
    // The graph is asked before the dialog opens, since its X axis decides whether functions can
    // be shown. A missing graph gets the same message as an unsuitable axis.
    if (!graph || !graph->XAxisFuntionsAreLegal()) {
        // Not translated: the program has always shown it in English.
        m_Prompts.Message(&m_DialogParent, QMessageBox::Critical, QString(),
            QStringLiteral("Sorry, but Velmo cannot display any functions on the collected data"), QMessageBox::Ok);
        return;
    }
    m_Graphs.RunAnalysisDialog(AnalysisDialog::Functions, -1, -1, -1);
}

void CAnalysisCommands::onSlopeFunc(QAction* asking)
{
    IGraphView* graph = m_Graphs.CurrentGraph();
    const Selection selection = SelectionOf(graph);
    // This test also covers a missing graph, for which SelectionOf leaves every field at -1, so
    // graph is not null at the toggle below.
    if (selection.first == -1) {
        RefusePlot(QCoreApplication::translate("CWindowsManager", "Please select plot."), asking);
        return;
    }
    // One command switches the mode both on and off, by inverting what the graph reports now.
    graph->EnableSlopeMode(!graph->SlopeMode());
}

void CAnalysisCommands::onAreaFunc(QAction* asking)
{
    IGraphView* graph = m_Graphs.CurrentGraph();
    const Selection selection = SelectionOf(graph);
    // An area lies between two cursors, so the second must be placed as well. With a graph but no
    // selected plot, the user gets the message about cursors, not the one about selecting a plot.
    if (selection.key == -1 || selection.second == -1) {
        // Without a graph there is no plot to put cursors on.
        RefusePlot(graph ? QCoreApplication::translate("CWindowsManager", "Please place two cursors on a plot.")
                         : QCoreApplication::translate("CWindowsManager", "Please select plot."),
            asking);
        return;
    }
    graph->EnableAreaMode(!graph->AreaMode());
}

void CAnalysisCommands::onAveragingFunc()
{
    RunOnSelection(AnalysisDialog::Average, true);
}

void CAnalysisCommands::onPhotogateFunc()
{
    m_Graphs.RunAnalysisDialog(AnalysisDialog::PhotogateWizard, -1, -1, -1);
}

void CAnalysisCommands::onNewFourierFunctionData(int fourierKey, int frequencyKey)
{
    // Titled with the program's title, as the main window translates it.
    m_Prompts.Message(m_DialogParent.window(), QMessageBox::Information,
        QCoreApplication::translate("MainWindow", "Velmo"),
        QCoreApplication::translate("CWindowsManager",
            "Your data will now create a Fourier Transform graph. The original data can be accessed by dragging the "
            "original Run to a new graph view."),
        QMessageBox::Ok);
    // The transform goes to a graph window of its own, so the current graph keeps its data. If no
    // window comes back, nothing is drawn.
    if (IGraphView* graph = m_Graphs.OpenGraph())
        graph->setFourierGraph(fourierKey, frequencyKey);
}

void CAnalysisCommands::onBloodPressureCycleEnded(int seriesKey)
{
    // The run data store is reached through the logic manager; while there is none, the series
    // cannot be looked up and the cycle is dropped.
    CLogicManager* logic = m_Loggers.Logic();
    if (!logic)
        return;
    // Built for this one analysis and destroyed when the slot returns.
    CFunctions functions(CFunctionsParts {logic->DataManager(), m_Prompts, m_Signals});
    // A series deleted since the cycle ended is not analysed.
    functions.FunctionBloodPressure(logic->DataManager().GetDataBranch(seriesKey));
}
