#pragma once

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "shell/AnalysisCommands.h"
#include "shell/Desktop.h"
#include "shell/EditCommands.h"
#include "shell/ExperimentModeCommand.h"
#include "shell/FileCommands.h"
#include "shell/HelpCommands.h"
#include "shell/LoggerPresence.h"
#include "shell/RunController.h"
#include "shell/SharingCommands.h"
#include "shell/WindowFactory.h"
#include "windowbase/MultiAction.h"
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
class CPradovalWindow;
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
    int firstArrangementMs = 500; // after init, once the main window has its size
};

// The multiple-document area that fills the main window, and the receiver of
// the main window's commands and of the logger layer's notices. It makes every
// window of the area through the application's window factory, keeps the
// current graph window that live runs and the analysis commands use, and lays
// the windows out. The run command is its run controller's, the File commands
// its file commands'; the shell's view of the logger and the Logger menu are
// its logger presence's; the analysis, sharing, experiment-mode, Edit and Help
// commands have owners of their own.
class CWindowsManager : public QMdiArea, public IWindowsManager, public IWorkspaceFiles
{
    Q_OBJECT

public:
    static constexpr int ColumnWidth = 380; // the left-hand column of history and set-up

    // The main window is its parent.
    CWindowsManager(QWidget& mainWindow, const CWindowsManagerParts& parts);
    ~CWindowsManager() override;

    // After the sensor catalogue is loaded: the first graph window,
    // background, the hub connections, the run button disabled until a logger
    // is found, and the first arrangement 500 ms later.
    void init();

    CRunController& Runs() { return m_Runs; }
    const CRunController& Runs() const { return m_Runs; }
    CFileCommands& Files() { return m_Files; }
    CLoggerPresence& Logger() { return m_Logger; }
    const CLoggerPresence& Logger() const { return m_Logger; }
    CAnalysisCommands& Analysis() { return m_Analysis; }
    CSharingCommands& Sharing() { return m_Sharing; }
    CExperimentModeCommand& ExperimentMode() { return m_ExperimentMode; }
    CEditCommands& Edit() { return m_Edit; }
    CHelpCommands& Help() { return m_Help; }
    const QString& TitleText() const { return m_TitleText; }

    // --- What the windows need of the manager
    QWidget* AreaWidget() override { return this; }
    CPradovalSignals& Hub() override { return m_Signals; }
    bool AlignToGrid() const override { return m_bAlignToGrid; }
    QRect internalRect() const override;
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

    // Null before the program has made the logger layer and after the exit
    // has shut it down.
    CLogicManager* LogicManager() const;
    CSetupInfo& SetupInfo() { return m_SetupInfo; }
    const CSetupInfo& SetupInfo() const { return m_SetupInfo; }
    // Null before the program has made it and after the exit.
    CSetupWindow* SetupController() const;

    // --- Windows. Each is made by the window factory; null (nothing) when the
    // program has no window of that kind.
    CPradovalWindow* ShowGraphWindow();
    CPradovalWindow* ShowTableWindow();
    CPradovalWindow* ShowMetersWindow();
    CPradovalWindow* ShowCalcWindow();
    CPradovalWindow* ShowNotesWindow();
    // Nothing when the text is empty.
    CPradovalWindow* ShowNotesWindowWithText(const QString& text);
    // The program opens no video-analysis window.
    void ShowVideoWindow(bool) { }
    // A new synced video window; null when the program makes none.
    CPradovalWindow* ShowVideoPlayer();
    void ShowHistoryWindow(bool show);
    void ShowSetupWindow(bool show);
    // The graph window that comes last in the area's creation order, or null.
    CPradovalWindow* GetLastGraphWindow() const;
    int videoWindowsCount() const { return 0; }
    // The current graph window's view, or null.
    IGraphView* CurrentGraph() const;
    // The history window is shown: the user wants it.
    bool HistoryShown() const;
    // No run is listed in the history.
    bool HistoryEmpty() const;

    bool hasDataToSave() const { return m_Files.hasDataToSave(); }
    // A run is under way: asked for and not ended, or playing on the run
    // button, or reported by the logger layer.
    bool RunInProgress() const { return m_Runs.RunInProgress(); }

    // Opens a workspace file named from outside (command line, desktop),
    // after the question about unsaved data.
    int openFile(const QString& name) { return m_Files.openFile(name); }

    // The USB loggers the logic manager recognises, for the connection centre.
    void getAvailableLoggersList(QList<QextPortInfo>* list) const;
    // Runs the event loop for ms milliseconds; any slot may run meanwhile.
    void WaitHere(int ms);

    // --- The workspace files
    // The "Pradoval" folder in the user's documents folder (made when missing),
    // where files are offered first; empty when there is no documents folder.
    static QString getPV4FolderPath();
    // Removes every window but the history and set-up windows, and every run
    // and series; no window is current afterwards.
    void clearWorkSpace();
    // clearWorkSpace, the history emptied, and a new empty graph window.
    void CleanWorkspace();
    // What a file being opened replaces: clearWorkSpace and the history emptied.
    void EmptyWorkspace();
    // A new window for a window block of a file, shown and ready to read its
    // block; null for a block that no window reads.
    CPradovalWindow* OpenWindowForBlock(WorkspaceBlockTag tag);
    // A file was opened: the history shows its runs.
    void RestoreHistory();

    // Windows (guarded: a window the user closed and deleted reads null).
    QPointer<CPradovalWindow> m_pHistoryWindow;
    QPointer<CPradovalWindow> m_pGraphWindow; // made last by ShowGraphWindow
    QPointer<CPradovalWindow> m_pTableWindow;
    QPointer<CPradovalWindow> m_pMetersWindow;
    QPointer<CPradovalWindow> m_pCalcWindow;
    QPointer<CPradovalWindow> m_pNotesWindow;
    // Read by the main window's enabling rule and exit.
    bool m_bAlignToGrid = true;
    bool m_bVideoTracking = false;
    // It alone follows live runs; the analysis and upload commands work on it.
    QPointer<CPradovalWindow> m_pCurrentGraphWindow;
    QPointer<CPradovalWindow> m_pCurrentTableWindow; // the table that follows new runs

signals:
    // The run button's animation (the run controller's).
    void runBtns_play();
    void runBtns_delayPlay(int);
    void runBtns_stop();

public slots:
    // --- File (the file commands')
    void OnNew() { m_Files.OnNew(); }
    void OnOpen() { m_Files.OnOpen(); }
    // 0 saved, -1 no file name chosen, -2 not written.
    int OnSave() { return m_Files.OnSave(); }
    void OnSaveAs() { m_Files.OnSaveAs(); }
    // Printing is the graph and table windows' own: nothing to do here.
    void OnPrint() { }
    // 0 opened, negative when the file could not be read.
    int onOpenFile() { return m_Files.onOpenFile(); }
    void onHasNewDataToSave() { m_Files.onHasNewDataToSave(); }
    // The workspace holds nothing unsaved (the history's last run was deleted).
    void onNoMoredataToSave() { m_Files.onNoMoredataToSave(); }

    // --- Edit (the edit commands'): act on the active notes window
    void onUndo() { m_Edit.onUndo(); }
    void onRedo() { m_Edit.onRedo(); }
    void onCut() { m_Edit.onCut(); }
    void onCopy() { m_Edit.onCopy(); }
    void onPaste() { m_Edit.onPaste(); }

    // --- Windows
    void onOpenHisoryWindow(bool show);
    void onOpenSetupWindow(bool show);
    void onOpenGraphWindow();
    void onOpenTableWindow();
    void onOpenMeterWindow();
    void onOpenCalcWindow();
    void onOpenNotesWindow();
    void onOpenVideoWindow() { ShowVideoPlayer(); }
    // A new video-analysis window asks for its video; one that gets none closes.
    void onOpenVideoAnalysisWindow();
    void onAlign2Grid(bool toggled);
    void InitWindowsArrangement();
    void UpdateWindowsArrangement() override;

    // --- Runs (the run controller's)
    // A press of the run button (or of the logger's own button, or the exit's
    // stop): start, stop, or cancel a wait, as the run state says.
    void OnRun() { m_Runs.OnRun(); }
    void TriggerDelayTimout() { m_Runs.TriggerDelayTimout(); }
    void userStartedRun() { m_Runs.userStartedRun(); }
    void loggerStartedRunning() { m_Runs.loggerStartedRunning(); }
    void loggerFinishedRunning() { m_Runs.loggerFinishedRunning(); }
    void OnManual() { m_Runs.OnManual(); }
    void DoSondButtonPressed() { m_Runs.DoSondButtonPressed(); }
    void OnUserAskXvalue() { m_Runs.OnUserAskXvalue(); }
    // --- Experiment mode (the experiment-mode command's)
    void OnExperimentModeButton() { m_ExperimentMode.OnExperimentModeButton(); }
    void AcceptExperimentMode(bool acceptted) { m_ExperimentMode.AcceptExperimentMode(acceptted); }
    void OnLoggerStatusArrived(int source) { m_ExperimentMode.OnLoggerStatusArrived(source); }

    // --- Analysis (the analysis commands'); slope and area uncheck the action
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

    // --- The logger (the logger presence's)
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
    void onFirmWareUpdate() { m_Logger.onFirmWareUpdate(); }

    // --- Online sharing (the sharing commands')
    void onEnableKelvora() { m_Sharing.onEnableKelvora(); }
    void onUpload2Kelvora() { m_Sharing.onUpload2Kelvora(); }
    void onStopUpload2Kelvora() { m_Sharing.onStopUpload2Kelvora(); }
    void onOnlineUpload2Kelvora() { m_Sharing.onOnlineUpload2Kelvora(); }

    // --- Help (the help commands')
    void ShowHelp() { m_Help.ShowHelp(); }
    void onAbout() { m_Help.onAbout(); }

    // --- Video analysis
    void VideoTrackingOn(int folderKey);
    void VideoTrackingOff();

private:
    // A window of a window kind from the factory (which gives it its window
    // flags), added to the area and initialised (initialise: false for windows
    // that do it themselves); null when the factory makes none.
    CPradovalWindow* AddWindow(ShellPart kind, bool initialise = true);
    // A window just shown: moved, and shrunk where it must be, to lie wholly
    // inside the area.
    void KeepInside(QMdiSubWindow* window);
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
    const int m_FirstArrangementMs;
    CRunController m_Runs;
    CFileCommands m_Files;
    CLoggerPresence m_Logger;
    CExperimentModeCommand m_ExperimentMode;
    CAnalysisCommands m_Analysis;
    CSharingCommands m_Sharing;
    CEditCommands m_Edit;
    CHelpCommands m_Help;
};
