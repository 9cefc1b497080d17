#pragma once

// The windows and dialogs of other subsystems that the window manager opens:
// history and notes windows, graph, table, meters and calculator windows, the
// set-up windows and dialogs, and the analysis dialogs. The application hands
// the window manager one factory and gets each window or dialog from it, so
// that the manager only ever deals with the window base and the narrow views
// of the window base.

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

    // A new window of a window kind, with the manager's area as parent and not
    // yet added to it; null for a kind that is no window of the area.
    virtual CPradovalWindow* CreateWindow(ShellPart kind, CWindowsManager& manager) = 0;
    // The set-up controller's windows, built once by the controller.
    virtual std::unique_ptr<ISetupWindows> CreateSetupWindows(CSetupWindow& controller, CWindowsManager& manager) = 0;
    // The experiment-mode dialog with the manager as parent.
    virtual QDialog* CreateExperimentModeDialog(CWindowsManager& manager) = 0;
    // Asks, modally, the X value of the next manual sample, naming its quantity;
    // false when no value was given.
    virtual bool AskManualXValue(const QString& title, double* value) = 0;
    // Runs an analysis dialog modally with the manager as parent; the statistics
    // and average dialogs get the plot's series key and the two cursor
    // positions. False when there is no run data to analyse.
    virtual bool RunAnalysis(AnalysisDialog dialog, CWindowsManager& manager, int key, int first, int second) = 0;
};
