#pragma once

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "shell/AnalysisCommands.h"
#include "shell/AreaPlacement.h"
#include "shell/Desktop.h"
#include "shell/EditCommands.h"
#include "shell/ExperimentModeCommand.h"
#include "shell/FileCommands.h"
#include "shell/GraphWindows.h"
#include "shell/HelpCommands.h"
#include "shell/LoggerPresence.h"
#include "shell/RunController.h"
#include "shell/SharingCommands.h"
#include "shell/WindowFactory.h"
#include "shell/workspace/WorkspaceArea.h"
#include "shell/workspace/WorkspaceFile.h"
#include "windowbase/MultiAction.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/WindowsManagerInterface.h"
#include "windowbase/WorkspaceBlock.h"

#include <QAction>
#include <QList>
#include <QMdiArea>
#include <QPointer>
#include <QString>

#include <memory>

class CLoggerLayer;
class CLogicManager;
class CPromptService;
class CSetupWindow;
class CWorkspaceLoader;
class CWorkspaceSaver;
class CustomRunButton;
class IGraphView;
class MultiLanguage;

// What the application hands the window manager; each part outlives it.
struct CWindowsManagerParts {
    CPromptService& prompts; // every question and message box
    IWindowFactory& windows; // the windows and dialogs of the other subsystems
    IDesktop& desktop; // opens the help pages
    MultiLanguage& language; // names the help pages' language
    CWorkspaceSaver& saver; // writes workspace files, remembering the one Save writes
    CWorkspaceLoader& loader; // opens them
    CPradovalSignals& hub;
    CSetupInfo& setup; // the experiment set-up
    CLoggerLayer& loggers; // the logic manager, the upload client, the set-up controller
    CustomRunButton& runButton; // keeps the run state
    QWidget& topBar; // the main window's top bar, which child windows keep clear of
    QString titleText; // the program's title
    CRunTimings runTimings = {};
};

// The multiple-document area that fills the main window, and the receiver of
// the main window's commands and of the logger layer's notices. It makes every
// window of the area through the application's window factory, keeps the
// current graph window that live runs and the analysis commands use, and lays
// the windows out. The run command is its run controller's, the File commands
// its file commands'; the shell's view of the logger and the Logger menu are
// its logger presence's; the analysis, sharing, experiment-mode, Edit and Help
// commands have owners of their own. The main window's actions and the hub's
// notices reach each command through the manager's slot of the command's name.
class CWindowsManager : public QMdiArea,
                        public IWindowsManager,
                        public IWorkspaceFiles,
                        public IWorkspaceArea,
                        public IGraphWindows,
                        private IAreaColumn
{
    Q_OBJECT

public:
    static constexpr int ColumnWidth = CAreaPlacement::ColumnWidth;
    static constexpr int TitleShown = CAreaPlacement::TitleShown;

    // The main window is its parent.
    CWindowsManager(QWidget& mainWindow, const CWindowsManagerParts& parts);
    ~CWindowsManager() override;

    // After the sensor catalogue is loaded: the first graph window,
    // background, the hub connections and the run button disabled until a
    // logger is found. The first arrangement follows when the area is shown.
    void init();

    CRunController& Runs() { return m_Runs; }
    const CRunController& Runs() const { return m_Runs; }
    CFileCommands& Files() { return m_Files; }
    const CFileCommands& Files() const { return m_Files; }
    CLoggerPresence& Logger() { return m_Logger; }
    const CLoggerPresence& Logger() const { return m_Logger; }
    const CExperimentModeCommand& ExperimentMode() const { return m_ExperimentMode; }
    // Its signals; its commands are the manager's slots.
    CSharingCommands& Sharing() { return m_Sharing; }
    // The logic manager, the upload client and the set-up controller.
    CLoggerLayer& Loggers() const { return m_Loggers; }
    const QString& TitleText() const { return m_TitleText; }

    // --- What the windows need of the manager
    QWidget* AreaWidget() override { return this; }
    CPradovalSignals& Hub() override { return m_Signals; }
    bool AlignToGrid() const override { return m_bAlignToGrid; }
    QRect internalRect() const override;
    void KeepInside(QMdiSubWindow& window) override;
    void SetLastGraphActive(CPradovalWindow* closing) override;
    void SetLastTableActive(CPradovalWindow* closing) override;
    void SetLastVideoWindowActive(CPradovalWindow* closing) override;
    bool IsCurrentGraphWindow(const CPradovalWindow* window) const override;
    void SetCurrentGraphWindow(CPradovalWindow* window) override;
    bool IsCurrentTableWindow(const CPradovalWindow* window) const override;
    void SetCurrentTableWindow(CPradovalWindow* window) override;
    // The graph windows draw their series afresh.
    void SeriesValuesEdited(int seriesKey) override;
    void OpenVideoWindow(const QString& file, int folderKey) override;
    // The workspace file a save or an open is working on.
    QString WorkspaceBeingWritten() const override;
    QString WorkspaceBeingRead() const override;

    CSetupInfo& SetupInfo() { return m_SetupInfo; }
    const CSetupInfo& SetupInfo() const { return m_SetupInfo; }

    // --- Windows. Each is made by the window factory; null (nothing) when the
    // program has no window of that kind.
    CPradovalWindow* ShowGraphWindow() override;
    CPradovalWindow* ShowTableWindow();
    CPradovalWindow* ShowMetersWindow();
    CPradovalWindow* ShowCalcWindow();
    CPradovalWindow* ShowNotesWindow();
    // Nothing when the text is empty.
    CPradovalWindow* ShowNotesWindowWithText(const QString& text) override;
    // The program opens no video-analysis window.
    void ShowVideoWindow(bool) { }
    // A new synced video window; null when the program makes none.
    CPradovalWindow* ShowVideoPlayer();
    void ShowHistoryWindow(bool show);
    void ShowSetupWindow(bool show);
    // The graph window that comes last in the area's creation order, or null.
    CPradovalWindow* GetLastGraphWindow() const;
    int videoWindowsCount() const { return 0; }
    // --- IGraphWindows
    IGraphView* CurrentGraph() const override;
    // A new graph window, the current one; where none opens, the last one there
    // was.
    IGraphView* OpenGraph() override;
    void RunAnalysisDialog(AnalysisDialog dialog, int key, int first, int second) override;
    // The history window is shown: the user wants it.
    bool HistoryShown() const;
    // No run is listed in the history.
    bool HistoryEmpty() const;
    // Video tracking is under way: the program must not close meanwhile.
    bool VideoTracking() const { return m_bVideoTracking; }

    // The windows the manager keeps (guarded: a window the user closed and
    // deleted reads null).
    CPradovalWindow* HistoryWindow() const { return m_pHistoryWindow; }
    CPradovalWindow* TableWindow() const { return m_pTableWindow; } // made last by ShowTableWindow
    CPradovalWindow* MetersWindow() const { return m_pMetersWindow; }
    CPradovalWindow* CalcWindow() const { return m_pCalcWindow; }
    CPradovalWindow* NotesWindow() const { return m_pNotesWindow; }
    // It alone follows live runs; the analysis and upload commands work on it.
    CPradovalWindow* CurrentGraphWindow() const { return m_pCurrentGraphWindow; }

    // The USB loggers the logic manager recognises, for the connection centre.
    void getAvailableLoggersList(QList<QextPortInfo>* list) const;

    // --- The workspace files
    // Removes every window but the history and set-up windows, and every run
    // and series; no window is current afterwards.
    void clearWorkSpace();
    // --- IWorkspaceArea
    QWidget* DialogParent() override { return this; }
    CDataManager* Store() const override;
    QList<CPradovalWindow*> WindowsInCreationOrder() const override;
    void EmptyWorkspace() override;
    // EmptyWorkspace and a new empty graph window.
    void CleanWorkspace() override;
    CPradovalWindow* OpenWindowForBlock(WorkspaceBlockTag tag) override;
    void PlaceRestoredWindows() override;
    void Activate(CPradovalWindow* window) override;
    void RestoreHistory() override;

signals:
    // The run button's animation (the run controller's).
    void runBtns_play();
    void runBtns_delayPlay(int);
    void runBtns_stop();

public slots:
    // --- Windows
    void onOpenHisoryWindow(bool show);
    void onOpenSetupWindow(bool show);
    // A new video-analysis window asks for its video; one that gets none closes.
    void onOpenVideoAnalysisWindow();
    void onAlign2Grid(bool toggled);
    void InitWindowsArrangement() override;
    void UpdateWindowsArrangement() override;
    // Printing is the graph and table windows' own: nothing to do here.
    void OnPrint() { }

    // --- Video analysis
    void VideoTrackingOn(int folderKey);
    void VideoTrackingOff();

    // --- The design's names: forwards only. Each hands the command to its
    // owner; the main window's actions, the hub and the tests all call these.
    // Windows
    void onOpenGraphWindow() { ShowGraphWindow(); }
    void onOpenTableWindow() { ShowTableWindow(); }
    void onOpenMeterWindow() { ShowMetersWindow(); }
    void onOpenCalcWindow() { ShowCalcWindow(); }
    void onOpenNotesWindow() { ShowNotesWindow(); }
    void onOpenVideoWindow() { ShowVideoPlayer(); }
    // The "Pradoval" folder in the user's documents folder (see WorkspaceFile).
    static QString getPV4FolderPath() { return WorkspaceFile::DocumentsFolder(); }
    // Runs the event loop for ms milliseconds; any slot may run meanwhile.
    void WaitHere(int ms);
    // File (the file commands')
    void OnNew() { m_Files.OnNew(); }
    void OnOpen() { m_Files.OnOpen(); }
    // 0 saved, -1 no file name chosen, -2 not written.
    int OnSave() { return m_Files.OnSave(); }
    void OnSaveAs() { m_Files.OnSaveAs(); }
    // 0 opened, negative when the file could not be read.
    int onOpenFile() { return m_Files.onOpenFile(); }
    // Opens a workspace file named from outside (command line, desktop),
    // after the question about unsaved data.
    int openFile(const QString& name) { return m_Files.openFile(name); }
    bool hasDataToSave() const { return m_Files.hasDataToSave(); }
    void onHasNewDataToSave() { m_Files.onHasNewDataToSave(); }
    // The workspace holds nothing unsaved (the history's last run was deleted).
    void onNoMoredataToSave() { m_Files.onNoMoredataToSave(); }
    // Edit (the edit commands'): act on the active notes window
    void onUndo() { m_Edit.onUndo(); }
    void onRedo() { m_Edit.onRedo(); }
    void onCut() { m_Edit.onCut(); }
    void onCopy() { m_Edit.onCopy(); }
    void onPaste() { m_Edit.onPaste(); }
    // Runs (the run controller's). A press of the run button (or of the
    // logger's own button, or the exit's stop): start, stop, or cancel a
    // wait, as the run state says.
    void OnRun() { m_Runs.OnRun(); }
    void TriggerDelayTimout() { m_Runs.TriggerDelayTimout(); }
    void userStartedRun() { m_Runs.userStartedRun(); }
    void loggerStartedRunning() { m_Runs.loggerStartedRunning(); }
    void loggerFinishedRunning() { m_Runs.loggerFinishedRunning(); }
    void OnManual() { m_Runs.OnManual(); }
    void DoSondButtonPressed() { m_Runs.DoSondButtonPressed(); }
    void OnUserAskXvalue() { m_Runs.OnUserAskXvalue(); }
    // Experiment mode (the experiment-mode command's)
    void OnExperimentModeButton() { m_ExperimentMode.OnExperimentModeButton(); }
    void AcceptExperimentMode(bool acceptted) { m_ExperimentMode.AcceptExperimentMode(acceptted); }
    void OnLoggerStatusArrived(int source) { m_ExperimentMode.OnLoggerStatusArrived(source); }
    // Analysis (the analysis commands'); slope and area uncheck the action
    // that asked when they refuse
    void onCurveFitFunc() { m_Analysis.onCurveFitFunc(); }
    void onStatisticsFunc() { m_Analysis.onStatisticsFunc(); }
    void onMathFunc() { m_Analysis.onMathFunc(); }
    void onSlopeFunc() { m_Analysis.onSlopeFunc(qobject_cast<QAction*>(sender())); }
    void onAreaFunc() { m_Analysis.onAreaFunc(qobject_cast<QAction*>(sender())); }
    void onAveragingFunc() { m_Analysis.onAveragingFunc(); }
    void onPhotogateFunc() { m_Analysis.onPhotogateFunc(); }
    void onNewFourierFunctionData(int fourierKey, int frequencyKey)
    {
        m_Analysis.onNewFourierFunctionData(fourierKey, frequencyKey);
    }
    // The logger (the logger presence's)
    void loggerDetected(bool detected) { m_Logger.loggerDetected(detected); }
    void loggerDisconnected() { m_Logger.loggerDisconnected(); }
    void LoggerEnteredBootLoaderMode() { m_Logger.LoggerEnteredBootLoaderMode(); }
    void LoggerBootLoaderProgUpdate(int iPrecent, QString StatString)
    {
        m_Logger.LoggerBootLoaderProgUpdate(iPrecent, StatString);
    }
    void LoggerBootLoaderFinshed(int iBtRv) { m_Logger.LoggerBootLoaderFinshed(iBtRv); }
    void LoggerDownloadStarted() { m_Logger.LoggerDownloadStarted(); }
    void LoggerDownloadFinshed(bool offlineRun) { m_Logger.LoggerDownloadFinshed(offlineRun); }
    void onDownload() { m_Logger.onDownload(); }
    void onLoggerConnect() { m_Logger.onLoggerConnect(); }
    // The logic manager asks for the image, checks it against the logger and
    // has the user confirm before anything is written (ILogicManagerHost).
    void onFirmWareUpdate() { m_Signals.SignalUserFirmwareUpdate(); }
    // Online sharing (the sharing commands')
    void onEnableKelvora() { m_Sharing.onEnableKelvora(); }
    void onUpload2Kelvora() { m_Sharing.onUpload2Kelvora(); }
    void onStopUpload2Kelvora() { m_Sharing.onStopUpload2Kelvora(); }
    void onOnlineUpload2Kelvora() { m_Sharing.onOnlineUpload2Kelvora(); }
    // Help (the help commands')
    void ShowHelp() { m_Help.ShowHelp(); }
    void onAbout() { m_Help.onAbout(); }

protected:
    // The first arrangement is made on the area's real size: when the area is
    // first shown, and once more when it first grows after that (a window
    // manager that maximises the main window late, on a busy machine), with
    // the windows of a file opened meanwhile. No timer can tell when the
    // window manager is done.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The first arrangement, and the area's size it was made on.
    void ArrangeFirst();
    // --- IAreaColumn
    bool ColumnShown() const override;
    bool ColumnWindow(const QMdiSubWindow& window) const override;
    // A window of a window kind from the factory (which gives it its window
    // flags), added to the area and initialised (initialise: false for windows
    // that do it themselves); null when the factory makes none.
    CPradovalWindow* AddWindow(ShellPart kind, bool initialise = true);
    // Shows a new window where the placement puts it; null stays null.
    CPradovalWindow* ShowInside(CPradovalWindow* window);
    // The minimal set-up window, or null.
    QWidget* MinimalSetupWindow() const;
    // The last graph (table) window in creation order other than `except`.
    CPradovalWindow* LastWindowOf(ShellPart kind, const CPradovalWindow* except) const;

    IWindowFactory& m_Windows;
    CWorkspaceSaver& m_Saver;
    CWorkspaceLoader& m_Loader;
    CPradovalSignals& m_Signals;
    CSetupInfo& m_SetupInfo;
    CLoggerLayer& m_Loggers;
    QWidget& m_TopBar;
    const QString m_TitleText;
    // Where the first arrangement stands: before init there is nothing to
    // arrange; then it waits for the area to be shown, then for it to grow.
    enum class FirstArrangement { BeforeInit, WaitingForShow, WaitingForGrowth, Done };
    FirstArrangement m_FirstArrangement = FirstArrangement::BeforeInit;
    QSize m_FirstArrangedSize;
    // Windows (guarded: a window the user closed and deleted reads null).
    QPointer<CPradovalWindow> m_pHistoryWindow;
    QPointer<CPradovalWindow> m_pGraphWindow; // made last by ShowGraphWindow
    QPointer<CPradovalWindow> m_pTableWindow;
    QPointer<CPradovalWindow> m_pMetersWindow;
    QPointer<CPradovalWindow> m_pCalcWindow;
    QPointer<CPradovalWindow> m_pNotesWindow;
    CAreaPlacement m_Placement {*this, *this};
    bool m_bAlignToGrid = true;
    bool m_bVideoTracking = false;
    QPointer<CPradovalWindow> m_pCurrentGraphWindow;
    QPointer<CPradovalWindow> m_pCurrentTableWindow; // the table that follows new runs
    CRunController m_Runs;
    CFileCommands m_Files;
    CLoggerPresence m_Logger;
    CExperimentModeCommand m_ExperimentMode;
    CAnalysisCommands m_Analysis;
    CSharingCommands m_Sharing;
    CEditCommands m_Edit;
    CHelpCommands m_Help;
};
