#pragma once

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "loggers/serialport/QextSerialEnumerator.h"
#include "shell/Desktop.h"
#include "shell/FileCommands.h"
#include "shell/LoggerProgress.h"
#include "shell/RunController.h"
#include "shell/WindowFactory.h"
#include "windowbase/MultiAction.h"
#include "windowbase/WindowsManagerInterface.h"
#include "windowbase/WorkspaceBlock.h"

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
class QDialog;
struct PortOpenFailure;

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
// current graph window that live runs and the analysis commands use, lays the
// windows out, and keeps the shell's view of the logger: detected or not, its
// family and link, and whether a download or a detection is under way. The
// run command is its run controller's, the File commands its file commands'.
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
    // Stops (true) or restarts the set-up controller's status poll.
    void StopSetupTimers(bool stop);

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
    bool DetectionInProgress() const { return m_bDetecting; }
    bool DownloadInProgress() const { return m_Progress.Downloading(); }
    CLoggerProgress& Progress() { return m_Progress; }
    // A run, a download, a detection or a firmware update is under way: the
    // logger must not be looked for anew meanwhile.
    bool LoggerBusy() const;

    // Opens a workspace file named from outside (command line, desktop),
    // after the question about unsaved data.
    int openFile(const QString& name) { return m_Files.openFile(name); }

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

    // The USB loggers the logic manager recognises, for the connection centre.
    QList<QextPortInfo> getAvailableLoggersList() const;
    // <help folder>/<language code>/index.html
    QString HelpPagePath(const QString& languageCode) const;
    // What the user is told when a detection ends without a logger: why its
    // port could not be opened and the fix, or that no logger was found.
    static QString NoLoggerText(const PortOpenFailure& failure);

    // Runs the event loop for ms milliseconds; any slot may run meanwhile.
    void WaitHere(int ms);
    // Timing gates among the logger's channels: for the experiment-mode button
    // (forStatus false) and for a status reply, which counts only gates of
    // active sensors (true).
    int CountTimingGates(bool forStatus) const;

    // Windows (guarded: a window the user closed and deleted reads null).
    QPointer<CPradovalWindow> m_pHistoryWindow;
    QPointer<CPradovalWindow> m_pGraphWindow; // made last by ShowGraphWindow
    QPointer<CPradovalWindow> m_pTableWindow;
    QPointer<CPradovalWindow> m_pMetersWindow;
    QPointer<CPradovalWindow> m_pCalcWindow;
    QPointer<CPradovalWindow> m_pNotesWindow;
    // Read by the main window's enabling rule and exit.
    bool m_bAlignToGrid = true;
    bool m_bLoggerDetected = false;
    bool m_bBluetoothConnection = false;
    bool m_bVideoTracking = false;
    double m_loggerType = 0.0; // 12 sensor-link, 70 wireless, 0 none
    // It alone follows live runs; the analysis and upload commands work on it.
    QPointer<CPradovalWindow> m_pCurrentGraphWindow;
    QPointer<CPradovalWindow> m_pCurrentTableWindow; // the table that follows new runs
    QPointer<QDialog> m_pExperimentModeDialog; // while it is open

signals:
    // A logger was found: the message that none was goes.
    void loggerFound();
    // The check of a sharing command (log-in, online upload) follows the upload client.
    void menuItemChecked(bool checked, MultiActionKeyType key);

public slots:
    // --- File (the file commands')
    void OnNew() { m_Files.OnNew(); }
    void OnOpen() { m_Files.OnOpen(); }
    // 0 saved, -1 no file name chosen, -2 not written.
    int OnSave() { return m_Files.OnSave(); }
    void OnSaveAs() { m_Files.OnSaveAs(); }
    // The workspace holds nothing unsaved (the history's last run was deleted).
    void onNoMoredataToSave() { m_Files.onNoMoredataToSave(); }

    // --- Edit: act on the active notes window
    void onUndo();
    void onRedo();
    void onCut();
    void onCopy();
    void onPaste();

    // --- Windows
    void onOpenHisoryWindow(bool show);
    void onOpenSetupWindow(bool show);
    void onOpenGraphWindow();
    void onOpenTableWindow();
    void onOpenMeterWindow();
    void onOpenCalcWindow();
    void onOpenNotesWindow();
    void onOpenVideoWindow() { ShowVideoPlayer(); }
    void onAlign2Grid(bool toggled);
    void InitWindowsArrangement();
    void UpdateWindowsArrangement() override;

    // --- Analysis
    void onCurveFitFunc();
    void onStatisticsFunc();
    void onMathFunc();
    void onSlopeFunc();
    void onAreaFunc();
    void onAveragingFunc();
    void onPhotogateFunc();
    // The functions dialog computed a Fourier transform: a new graph shows it.
    void onNewFourierFunctionData(int fourierKey, int frequencyKey);
    // A blood-pressure cuff has been pumped up and let down during a run: the
    // analysis of its series is shown (ShellAnalysis.cpp).
    void onBloodPressureCycleEnded(int seriesKey);

    // --- Runs (the run controller's)
    // A press of the run button (or of the logger's own button, or the exit's
    // stop): start, stop, or cancel a wait, as the run state says.
    void OnRun() { m_Runs.OnRun(); }
    void OnManual() { m_Runs.OnManual(); }
    void OnExperimentModeButton();
    void AcceptExperimentMode(bool acceptted);
    void OnLoggerStatusArrived(int source);

    // --- The logger
    void loggerDetected(bool detected);
    void loggerDisconnected();
    void LoggerEnteredBootLoaderMode();
    void LoggerBootLoaderProgUpdate(int iPrecent, QString StatString);
    void LoggerBootLoaderFinshed(int iBtRv);
    void LoggerDownloadStarted();
    void LoggerDownloadFinshed(bool offlineRun);
    void onDownload();
    void onLoggerConnect();
    // The connection centre asks for a logger (hub ConnectLogger).
    void onConnectLogger(QString loggerName);
    void onFirmWareUpdate();

    // --- Online sharing
    void onEnableKelvora();
    void onUpload2Kelvora();
    void onStopUpload2Kelvora();
    void onOnlineUpload2Kelvora();

    // --- Help
    void ShowHelp();
    void onAbout();

    // --- Video analysis
    void VideoTrackingOn(int folderKey);
    void VideoTrackingOff();

private slots:
    void loggerDetectionStarted();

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
    template <class View> View* ActiveView() const;

    CPromptService& m_Prompts;
    IWindowFactory& m_Windows;
    IDesktop& m_Desktop;
    MultiLanguage& m_Language;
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
    CLoggerProgress m_Progress;
    bool m_bDetecting = false;
};
