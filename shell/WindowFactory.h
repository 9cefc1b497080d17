#pragma once

// The windows and dialogs of other subsystems that the window manager opens:
// history and notes windows, graph, table, meters and calculator windows, the
// set-up windows and dialogs, and the analysis dialogs. The application hands
// the window manager one factory; the manager asks it what exists and gets
// each window or dialog from it, so that it only ever deals with the window
// base and the narrow views of the window base.

#include "setup/SetupWindows.h"

#include <QString>

#include <memory>

class CPradovalWindow;
class CSetupWindow;
class CWindowsManager;
class QDialog;

enum class ShellPart {
    HistoryWindow,
    GraphWindow, // a CPradovalWindow implementing IGraphView
    TableWindow, // ... implementing ITableView
    MetersWindow,
    CalculatorWindow,
    NotesWindow, // ... implementing INotesView
    VideoWindow, // the synced video window, implementing IVideoView
    VideoAnalysisWindow,
    SetupWindows, // the set-up controller's full and minimal windows
    ExperimentModeDialog, // a QDialog implementing IExperimentModeView
    ManualXDialog,
    AnalysisDialogs,
};

enum class AnalysisDialog {
    CurveFit,
    Statistics,
    Functions,
    Average,
    PhotogateWizard,
};

class IWindowFactory
{
public:
    virtual ~IWindowFactory() = default;

    // The program has this part yet.
    virtual bool Makes(ShellPart part) const = 0;

    // A new window of a window kind, with the manager's area as parent and not
    // yet added to it; null when the program has no such window.
    virtual CPradovalWindow* CreateWindow(ShellPart kind, CWindowsManager& manager) = 0;
    // The set-up controller's windows, built once by the controller; null when
    // there are none (the controller then works without windows).
    virtual std::unique_ptr<ISetupWindows> CreateSetupWindows(CSetupWindow& controller, CWindowsManager& manager) = 0;
    // The experiment-mode dialog with the manager as parent; null when none.
    virtual QDialog* CreateExperimentModeDialog(CWindowsManager& manager) = 0;
    // Asks, modally, the X value of the next manual sample, naming its quantity;
    // false when no value was given.
    virtual bool AskManualXValue(const QString& title, double* value) = 0;
    // Runs an analysis dialog modally with the manager as parent; the statistics
    // and average dialogs get the plot's series key and the two cursor
    // positions. False when the program has no analysis dialogs.
    virtual bool RunAnalysis(AnalysisDialog dialog, CWindowsManager& manager, int key, int first, int second) = 0;
};

// The program while the windows and dialogs of the other subsystems do not exist
// yet: it makes nothing, and the main window disables the commands that would
// open them.
class CNoWindows : public IWindowFactory
{
public:
    bool Makes(ShellPart) const override { return false; }
    CPradovalWindow* CreateWindow(ShellPart, CWindowsManager&) override { return nullptr; }
    std::unique_ptr<ISetupWindows> CreateSetupWindows(CSetupWindow&, CWindowsManager&) override { return nullptr; }
    QDialog* CreateExperimentModeDialog(CWindowsManager&) override { return nullptr; }
    bool AskManualXValue(const QString&, double*) override { return false; }
    bool RunAnalysis(AnalysisDialog, CWindowsManager&, int, int, int) override { return false; }
};
