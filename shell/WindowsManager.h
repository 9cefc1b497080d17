#pragma once

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "shell/base/WindowsManagerInterface.h"

#include <QMdiArea>
#include <QString>

class CLogicManager;
class CPromptService;
class MainWindow;

// The multiple-document area that fills the main window, and the receiver of
// the main window's commands and of the logger layer's notices. It owns the
// signal hub and keeps the shell's view of the logger: detected or not, its
// family and link, and whether a run, a download or a detection is under way.
//
// The windows of the area (history, set-up, graph, table, meters, calculator,
// notes) come with their subsystems; until then the commands that open or act
// on them do nothing, and so do the file, analysis, sharing and help commands
// whose parts are still to come.
class CWindowsManager : public QMdiArea, public IWindowsManager
{
    Q_OBJECT

public:
    // The main window is the area's parent; the prompts ask every question.
    CWindowsManager(MainWindow& mainWindow, CPromptService& prompts);
    ~CWindowsManager() override;

    // After the sensor catalogue is loaded: background, the hub connections, the
    // run button disabled until a logger is found.
    void init();

    // --- What the windows need of the manager
    QWidget* AreaWidget() override { return this; }
    CPradovalSignals& Hub() override { return m_Signals; }
    bool AlignToGrid() const override { return m_bAlignToGrid; }
    QRect internalRect() const override;
    void SetLastGraphActive(CPradovalWindow* closing) override;
    void SetLastTableActive(CPradovalWindow* closing) override;
    void SetLastVideoWindowActive(CPradovalWindow* closing) override;
    bool IsCurrentGraphWindow(const CPradovalWindow* window) const override;
    void OpenVideoWindow(const QString& file, int folderKey) override;

    CSetupInfo& SetupInfo() { return m_SetupInfo; }
    const CSetupInfo& SetupInfo() const { return m_SetupInfo; }

    bool hasDataToSave() const { return m_bHasDataToSave; }
    // A run is under way: asked for and not ended, or playing on the run
    // button, or reported by the logger layer.
    bool RunInProgress() const;
    bool DetectionInProgress() const { return m_bDetecting; }
    bool DownloadInProgress() const { return m_bDownloading; }
    // A run, a download, a detection or a firmware update is under way: the
    // logger must not be looked for anew meanwhile.
    bool LoggerBusy() const;

    // Opens a workspace file named from outside (command line, desktop).
    int openFile(const QString& name);

    // Read by the main window's enabling rule and exit.
    bool m_bAlignToGrid = true;
    bool m_bLoggerDetected = false;
    bool m_bRunRequested = false;
    bool m_bBluetoothConnection = false;
    bool m_bVideoTracking = false;
    double m_loggerType = 0.0; // 12 sensor-link, 70 wireless, 0 none
    bool m_bHasDataToSave = false;
    QString m_fileName; // the file onOpenFile opens

public slots:
    // --- File
    void OnNew();
    void OnOpen();
    // 0 saved, -1 no file name chosen, -2 not written.
    int OnSave();
    void OnSaveAs();
    // 0 opened, negative when the file could not be read.
    int onOpenFile();
    void onHasNewDataToSave();

    // --- Edit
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

    // --- Runs
    void OnRun();
    void OnManual();
    void OnExperimentModeButton();
    void userStartedRun();
    void loggerStartedRunning();
    void loggerFinishedRunning();

    // --- The logger
    void loggerDetected(bool detected);
    void loggerDisconnected();
    void LoggerDownloadStarted();
    void LoggerDownloadFinshed(bool offlineRun);
    void onDownload();
    void onLoggerConnect();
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
    CLogicManager* LogicManager() const;

    MainWindow& m_MainWindow;
    CPromptService& m_Prompts;
    CPradovalSignals m_Signals;
    // The experiment set-up, held here until the set-up controller, which owns
    // it in the finished program, takes it over.
    CSetupInfo m_SetupInfo;
    bool m_bDetecting = false;
    bool m_bDownloading = false;
};
