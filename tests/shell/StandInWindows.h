#pragma once

// Light stand-ins for the windows and dialogs of the other subsystems
// (history, graph, table, meters, calculator, notes, the set-up windows and
// dialogs, the analysis dialogs), made by a window factory as the application's
// makes the real ones: each is a real window of the area with the narrow view
// the window manager asks of its kind, and records what it was asked.

#include "setup/SetupWindows.h"
#include "shell/WindowFactory.h"
#include "shell/WindowsManager.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/WindowViews.h"

#include <QCloseEvent>
#include <QDialog>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include <functional>

class StandInHistory : public CPradovalWindow, public IHistoryView
{
public:
    explicit StandInHistory(CWindowsManager& wm)
        : CPradovalWindow(wm, Qt::SubWindow)
    {
        // As the history window does, it lists a run once the run has started.
        connect(&wm.Hub(), &CPradovalSignals::LoggerStartedRun, this, [this] { empty = false; });
    }
    bool Shown() const override { return m_shown; }
    void SetShown(bool shown) override { m_shown = shown; }
    bool isEmpty() const override { return empty; }
    void Clean() override { empty = true; }
    int Restore(bool) override { return 0; }

    bool empty = true;

protected:
    // As the history window does: the user no longer wants it, and the column
    // is laid out again once it is gone.
    void closeEvent(QCloseEvent* event) override
    {
        m_shown = false;
        CWindowsManager* wm = static_cast<CWindowsManager*>(&WindowsManager());
        QTimer::singleShot(10, wm, &CWindowsManager::UpdateWindowsArrangement);
        CPradovalWindow::closeEvent(event);
    }

private:
    bool m_shown = true;
};

class StandInGraph : public CPradovalWindow, public IGraphView
{
public:
    explicit StandInGraph(CWindowsManager& wm)
        : CPradovalWindow(wm, Qt::SubWindow)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        initWindow();
    }
    int GetCursorsInfo(int& first, int& second, int& third) override
    {
        if (selectedKey < 0)
            return -1;
        first = firstCursor;
        second = secondCursor;
        third = xAxisKey;
        return selectedKey;
    }
    int GetXAxisKey() const override { return xAxisKey; }
    bool XAxisFuntionsAreLegal() override { return xAxisLegal; }
    bool EnableFunctions() override { return !barGraph; }
    bool SlopeMode() const override { return slope; }
    void EnableSlopeMode(bool on) override { slope = on; }
    bool AreaMode() const override { return area; }
    void EnableAreaMode(bool on) override { area = on; }
    void setFourierGraph(int fourierKey, int frequencyKey) override { fourier = {fourierKey, frequencyKey}; }
    QList<int> GetPlotKeys() const override { return plotKeys; }

    QList<int> plotKeys;
    int xAxisKey = -1;
    int selectedKey = -1;
    int firstCursor = -1;
    int secondCursor = -1;
    bool xAxisLegal = true;
    bool barGraph = false;
    bool slope = false;
    bool area = false;
    QList<int> fourier;

protected:
    // The graph window sizes itself freely: no grid.
    void resizeEvent(QResizeEvent* event) override { QMdiSubWindow::resizeEvent(event); }
    // As the graph window does when it closes while it is the current one.
    void closeEvent(QCloseEvent* event) override
    {
        if (WindowsManager().IsCurrentGraphWindow(this))
            WindowsManager().SetLastGraphActive(this);
        CPradovalWindow::closeEvent(event);
    }
};

class StandInTable : public CPradovalWindow, public ITableView
{
public:
    explicit StandInTable(CWindowsManager& wm)
        : CPradovalWindow(wm, Qt::SubWindow)
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }
    void StartRunning() override { ++started; }

    int started = 0;
};

class StandInNotes : public CPradovalWindow, public INotesView
{
public:
    explicit StandInNotes(CWindowsManager& wm)
        : CPradovalWindow(wm)
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }
    void SetText(const QString& t) override { text = t; }
    void undo() override { edits << QStringLiteral("undo"); }
    void redo() override { edits << QStringLiteral("redo"); }
    void cut() override { edits << QStringLiteral("cut"); }
    void copy() override { edits << QStringLiteral("copy"); }
    void paste() override { edits << QStringLiteral("paste"); }

    QString text;
    QStringList edits;
};

// The minimal set-up window sizes itself freely: no grid.
class StandInMinimalSetup : public CPradovalWindow
{
public:
    explicit StandInMinimalSetup(CWindowsManager& wm)
        : CPradovalWindow(wm, Qt::SubWindow)
    { }

protected:
    void resizeEvent(QResizeEvent* event) override { QMdiSubWindow::resizeEvent(event); }
};

// The set-up controller's windows as a quiet stand-in: it remembers which
// window is meant to be showing, so the controller behaves as with windows,
// and does nothing else.
class QuietSetupWindows : public ISetupWindows
{
public:
    void InitWindows() override { }
    void Display(int type) override
    {
        m_fullShown = type == 1;
        m_minimalShown = !m_fullShown;
    }
    void HideAll() override { m_fullShown = m_minimalShown = false; }
    bool FullHidden() const override { return !m_fullShown; }
    bool MinimalHidden() const override { return !m_minimalShown; }
    void SetControlEnabled(SetupControl, bool) override { }
    void RemoveAllRows() override { }
    void AutoDetect() override { }
    void ManualDetect() override { }
    void InitDetectionType() override { }
    void UpdateMinimalSetupWindow() override { }
    void UpdateFullSetupWindow(int, int) override { }
    void RebuildChannelCells(int) override { }
    void RebuildCalibrateCell(int) override { }
    void SetTriggerCellEnabled(int, bool) override { }
    QColor ColorAtChannel(int) const override { return QColor(); }
    int PlotStyleAtChannel(int) const override { return 0; }
    void SnapshotHasArrived() override { }
    void InitRateAndDuration() override { }
    int CurrentRate() const override { return -1; }
    void UpdateXAxisCombo() override { }
    void UpdateManualX(bool) override { }
    void SetDurationText(const QString&) override { }

private:
    // Both windows start hidden, as the real ones are created.
    bool m_fullShown = false;
    bool m_minimalShown = false;
};

// The set-up controller's windows: only the minimal one, a real window of the area.
class StandInSetupWindows : public QuietSetupWindows
{
public:
    explicit StandInSetupWindows(CWindowsManager& wm)
        : minimal(new StandInMinimalSetup(wm))
    {
        wm.addSubWindow(minimal, Qt::WindowFlags());
    }
    void Display(int type) override
    {
        QuietSetupWindows::Display(type);
        minimal->setVisible(type == 0);
    }
    void HideAll() override
    {
        QuietSetupWindows::HideAll();
        minimal->hide();
    }
    bool MinimalHidden() const override { return minimal->isHidden(); }
    QWidget* MinimalWindow() const override { return minimal; }

    CPradovalWindow* minimal;
};

class StandInExperimentMode : public QDialog, public IExperimentModeView
{
public:
    explicit StandInExperimentMode(QWidget* parent)
        : QDialog(parent)
    { }
    void SetTiming(const Timing& t, int gates) override
    {
        timing = t;
        gateCount = gates;
    }
    Timing GetTiming() const override { return timing; }
    void Init(int mode) override { runMode = mode; }
    int RunMode() const override { return runMode; }
    void UpdateStatus(int gates) override { statusCounts << gates; }

    Timing timing;
    int gateCount = -1;
    int runMode = -1;
    QList<int> statusCounts;
};

class StandInWindows : public IWindowFactory
{
public:
    struct AnalysisCall {
        AnalysisDialog dialog;
        int key;
        int first;
        int second;
    };

    CPradovalWindow* CreateWindow(ShellPart kind, CWindowsManager& wm) override
    {
        switch (kind) {
        case ShellPart::HistoryWindow:
            return history = new StandInHistory(wm);
        case ShellPart::GraphWindow:
            return new StandInGraph(wm);
        case ShellPart::TableWindow:
            return new StandInTable(wm);
        case ShellPart::NotesWindow:
            return new StandInNotes(wm);
        case ShellPart::MetersWindow:
            return new CPradovalWindow(wm, Qt::SubWindow);
        case ShellPart::CalculatorWindow:
            return new CPradovalWindow(wm);
        default:
            return nullptr;
        }
    }
    std::unique_ptr<ISetupWindows> CreateSetupWindows(CSetupWindow&, CWindowsManager& wm) override
    {
        auto windows = std::make_unique<StandInSetupWindows>(wm);
        setup = windows.get();
        return windows;
    }
    QDialog* CreateExperimentModeDialog(CWindowsManager& wm) override
    {
        experimentMode = new StandInExperimentMode(&wm);
        return experimentMode;
    }
    bool AskManualXValue(const QString& title, double* value) override
    {
        manualXTitles << title;
        if (manualXAnswers.isEmpty())
            return false;
        const double answer = manualXAnswers.dequeue();
        if (answer != answer) // NaN: the user cancelled
            return false;
        *value = answer;
        return true;
    }
    bool RunAnalysis(AnalysisDialog dialog, CWindowsManager&, int key, int first, int second) override
    {
        analyses.append(AnalysisCall {dialog, key, first, second});
        return true;
    }

    StandInHistory* history = nullptr;
    StandInSetupWindows* setup = nullptr;
    StandInExperimentMode* experimentMode = nullptr;
    QQueue<double> manualXAnswers; // NaN cancels
    QStringList manualXTitles;
    QList<AnalysisCall> analyses;
};

// The program with none of the other subsystems' windows and dialogs: nothing
// opens in the area, the set-up controller works on quiet windows, and the
// dialogs answer as cancelled. For the tests of the shell's own behaviour.
class NoAreaWindows : public IWindowFactory
{
public:
    CPradovalWindow* CreateWindow(ShellPart, CWindowsManager&) override { return nullptr; }
    std::unique_ptr<ISetupWindows> CreateSetupWindows(CSetupWindow&, CWindowsManager&) override
    {
        return std::make_unique<QuietSetupWindows>();
    }
    QDialog* CreateExperimentModeDialog(CWindowsManager&) override { return nullptr; }
    bool AskManualXValue(const QString&, double*) override { return false; }
    bool RunAnalysis(AnalysisDialog, CWindowsManager&, int, int, int) override { return false; }
};
