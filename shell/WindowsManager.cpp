#include "shell/WindowsManager.h"

#include "loggers/LogicManager.h"
#include "loggers/sondrel/SondrelManager.h"
#include "shell/CustomRunButton.h"
#include "shell/MainWindow.h"
#include "shell/aboutDialog.h"
#include "shell/base/PromptService.h"

#include <QGuiApplication>
#include <QTimer>

CWindowsManager::CWindowsManager(MainWindow& mainWindow, CPromptService& prompts)
    : QMdiArea(&mainWindow)
    , m_MainWindow(mainWindow)
    , m_Prompts(prompts)
{
    connect(&m_Signals, &CPradovalSignals::HasNewDataToSave, this, &CWindowsManager::onHasNewDataToSave);
}

CWindowsManager::~CWindowsManager() = default;

CLogicManager* CWindowsManager::LogicManager() const
{
    return m_MainWindow.LogicManager();
}

void CWindowsManager::init()
{
    setBackground(QBrush(QColor(96, 96, 96)));
    m_bLoggerDetected = false;
    m_MainWindow.RunButton()->setEnabled(false);

    CPradovalSignals* hub = &m_Signals;
    connect(hub, &CPradovalSignals::LoggerEndDetection, this, &CWindowsManager::loggerDetected);
    connect(hub, &CPradovalSignals::LoggerDisconnected, this, &CWindowsManager::loggerDisconnected);
    connect(hub, &CPradovalSignals::LoggerExperimentEnd, this, &CWindowsManager::loggerFinishedRunning);
    connect(hub, &CPradovalSignals::LoggerStartedRun, this, &CWindowsManager::loggerStartedRunning);
    connect(hub, &CPradovalSignals::GuiModallessMsg, &m_MainWindow, &MainWindow::showModelessMessage);
    connect(hub, &CPradovalSignals::LoggerDownloadStarted, this, &CWindowsManager::LoggerDownloadStarted);
    connect(hub, &CPradovalSignals::LoggerDownloadFinshed, this, &CWindowsManager::LoggerDownloadFinshed);
    connect(hub, &CPradovalSignals::UserStartedRun, this, &CWindowsManager::userStartedRun);
    connect(hub, &CPradovalSignals::VideoAnalysisStart, this, &CWindowsManager::VideoTrackingOn);
    connect(hub, &CPradovalSignals::VideoAnalysisStop, this, &CWindowsManager::VideoTrackingOff);
    // The shell must know that a detection is under way, so that nothing starts
    // another one meanwhile.
    connect(hub, &CPradovalSignals::LoggerStartDetection, this, &CWindowsManager::loggerDetectionStarted);
    m_bHasDataToSave = false;

    QTimer::singleShot(500, this, &CWindowsManager::InitWindowsArrangement);
}

bool CWindowsManager::RunInProgress() const
{
    if (m_bRunRequested || m_MainWindow.RunButton()->isPlaying())
        return true;
    CLogicManager* logic = LogicManager();
    return logic && logic->IsLoggerRunning();
}

bool CWindowsManager::LoggerBusy() const
{
    if (RunInProgress() || m_bDetecting || m_bDownloading)
        return true;
    CLogicManager* logic = LogicManager();
    if (!logic)
        return false;
    // The wireless family may still be retrying its port after a detection was
    // called off.
    CSondrelManager* wireless = logic->SondrelManager();
    return (wireless && wireless->detectionInProgress()) || logic->IsLoggerOnFirmwareUpdate();
}

// ---------------------------------------------------------------- file

// The workspace files (saver and loader) are still to come: nothing can be
// written or read yet, and the commands say so by their results.

void CWindowsManager::OnNew() { }

void CWindowsManager::OnOpen() { }

int CWindowsManager::OnSave()
{
    return -2;
}

void CWindowsManager::OnSaveAs() { }

int CWindowsManager::openFile(const QString& name)
{
    m_fileName = name;
    return onOpenFile();
}

int CWindowsManager::onOpenFile()
{
    return -2;
}

void CWindowsManager::onHasNewDataToSave()
{
    m_bHasDataToSave = true;
}

// ---------------------------------------------------------------- edit (act on the notes window)

void CWindowsManager::onUndo() { }
void CWindowsManager::onRedo() { }
void CWindowsManager::onCut() { }
void CWindowsManager::onCopy() { }
void CWindowsManager::onPaste() { }

// ---------------------------------------------------------------- windows

void CWindowsManager::onOpenHisoryWindow(bool) { }
void CWindowsManager::onOpenSetupWindow(bool) { }
void CWindowsManager::onOpenGraphWindow() { }
void CWindowsManager::onOpenTableWindow() { }
void CWindowsManager::onOpenMeterWindow() { }
void CWindowsManager::onOpenCalcWindow() { }
void CWindowsManager::onOpenNotesWindow() { }

void CWindowsManager::onAlign2Grid(bool toggled)
{
    m_bAlignToGrid = toggled;
}

QRect CWindowsManager::internalRect() const
{
    return m_MainWindow.internalRect();
}

void CWindowsManager::SetLastGraphActive(CPradovalWindow*) { }
void CWindowsManager::SetLastTableActive(CPradovalWindow*) { }
void CWindowsManager::SetLastVideoWindowActive(CPradovalWindow*) { }

bool CWindowsManager::IsCurrentGraphWindow(const CPradovalWindow*) const
{
    return false;
}

void CWindowsManager::OpenVideoWindow(const QString&, int) { }

void CWindowsManager::InitWindowsArrangement() { }
void CWindowsManager::UpdateWindowsArrangement() { }

// ---------------------------------------------------------------- analysis (act on the current graph)

void CWindowsManager::onCurveFitFunc() { }
void CWindowsManager::onStatisticsFunc() { }
void CWindowsManager::onMathFunc() { }
void CWindowsManager::onSlopeFunc() { }
void CWindowsManager::onAreaFunc() { }
void CWindowsManager::onAveragingFunc() { }
void CWindowsManager::onPhotogateFunc() { }

// ---------------------------------------------------------------- runs

// The run command's state machine, the manual sample and the experiment mode
// come with the run and stop commands.
void CWindowsManager::OnRun() { }
void CWindowsManager::OnManual() { }
void CWindowsManager::OnExperimentModeButton() { }
void CWindowsManager::loggerStartedRunning() { }

void CWindowsManager::userStartedRun()
{
    m_MainWindow.HideModallesMsgBox();
    m_bRunRequested = true;
}

void CWindowsManager::loggerFinishedRunning()
{
    m_bRunRequested = false;
}

// ---------------------------------------------------------------- the logger

void CWindowsManager::loggerDetectionStarted()
{
    m_bDetecting = true;
}

void CWindowsManager::loggerDetected(bool detected)
{
    m_bDetecting = false;
    m_bLoggerDetected = detected;
    CustomRunButton* run = m_MainWindow.RunButton();
    run->SetRunState(0);
    run->Stop();
    CLogicManager* logic = LogicManager();
    if (detected && logic) {
        m_loggerType = logic->GetConnectedLoggerType();
        m_bBluetoothConnection = logic->IsConnectedViaBlueThooth();
        m_MainWindow.HideModallesMsgBox();
    } else {
        m_loggerType = 0.0;
        m_bBluetoothConnection = false;
        m_Signals.SignalGuiModallessMsg(QString(), tr("Logger has not been detected"), true, false);
    }
}

void CWindowsManager::loggerDisconnected()
{
    m_loggerType = 0.0;
    m_bBluetoothConnection = false;
    m_bLoggerDetected = false;
    m_bRunRequested = false;
    CustomRunButton* run = m_MainWindow.RunButton();
    run->SetRunState(0);
    run->Stop();
    run->setEnabled(false);
    if (CLogicManager* logic = LogicManager())
        logic->OnLineFunctions().SetCount(0);
    // The connection centre shows no connected logger.
    m_Signals.SignalLoggerConnected(QString());
}

void CWindowsManager::LoggerDownloadStarted()
{
    m_bDownloading = true;
}

void CWindowsManager::LoggerDownloadFinshed(bool)
{
    m_bDownloading = false;
}

void CWindowsManager::onDownload() { }

void CWindowsManager::onLoggerConnect()
{
    CLogicManager* logic = LogicManager();
    // A new detection would close the port under a run, a download or the
    // detection already looking for the logger, even with Ctrl held.
    if (!logic || LoggerBusy())
        return;
    if (!logic->IsLoggerConnected() || QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier))
        logic->StartLoggersDetection();
}

void CWindowsManager::onFirmWareUpdate() { }

// ---------------------------------------------------------------- online sharing (the upload client is still to come)

void CWindowsManager::onEnableKelvora() { }
void CWindowsManager::onUpload2Kelvora() { }
void CWindowsManager::onStopUpload2Kelvora() { }
void CWindowsManager::onOnlineUpload2Kelvora() { }

// ---------------------------------------------------------------- help

void CWindowsManager::ShowHelp() { }

void CWindowsManager::onAbout()
{
    aboutDialog box(m_SetupInfo, this);
    m_Prompts.Exec(box);
}

// ---------------------------------------------------------------- video analysis

void CWindowsManager::VideoTrackingOn(int)
{
    m_bVideoTracking = true;
}

void CWindowsManager::VideoTrackingOff()
{
    m_bVideoTracking = false;
}
