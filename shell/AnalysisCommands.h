#pragma once

#include "shell/GraphWindows.h"

#include <QAction>
#include <QObject>

class CLoggerLayer;
class CPradovalSignals;
class CPromptService;
class QWidget;

// What the analysis commands work with; each part outlives them.
struct CAnalysisCommandsParts {
    CPromptService& prompts; // tells the user what is missing
    CPradovalSignals& hub;
    CLoggerLayer& loggers; // the run data store
    QWidget& dialogParent; // the area
    IGraphWindows& graphs; // the current graph, new graphs and the analysis dialogs
};

// The analysis commands: each checks what the current graph window offers (a
// selected plot, placed cursors, an X axis that allows functions), tells the
// user what is missing, and otherwise opens its analysis dialog or switches a
// mode of the graph. A finished Fourier transform opens a graph of its own, and
// a blood-pressure cuff cycle is analysed when it ends.
class CAnalysisCommands : public QObject
{
    Q_OBJECT

public:
    explicit CAnalysisCommands(const CAnalysisCommandsParts& parts);

public slots:
    void onCurveFitFunc();
    void onStatisticsFunc();
    void onMathFunc();
    // The slope and area modes uncheck the action that asked, when refused.
    void onSlopeFunc(QAction* asking = nullptr);
    void onAreaFunc(QAction* asking = nullptr);
    void onAveragingFunc();
    void onPhotogateFunc();
    // The functions dialog computed a Fourier transform: a new graph shows it.
    void onNewFourierFunctionData(int fourierKey, int frequencyKey);
    // A blood-pressure cuff has been pumped up and let down during a run: the
    // analysis of its series is shown.
    void onBloodPressureCycleEnded(int seriesKey);

private:
    // Runs an analysis dialog on the current graph's selected plot (and, where
    // cursorNeeded, its first cursor); without it the user is asked to select one.
    void RunOnSelection(AnalysisDialog dialog, bool cursorNeeded);
    // The user is asked to select a plot; the action that asked is unchecked.
    void RefusePlot(const QString& text, QAction* asking);

    CPromptService& m_Prompts;
    CPradovalSignals& m_Signals;
    CLoggerLayer& m_Loggers;
    QWidget& m_DialogParent;
    IGraphWindows& m_Graphs;
};
