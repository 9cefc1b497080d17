// The window manager's view of the logger: detected or lost, downloads and
// firmware updates with their progress; the Logger menu's commands, the
// sharing, help and about commands.

#include "shell/WindowsManager.h"

#include "loggers/LogicManager.h"
#include "setup/SetupWindow.h"
#include "shell/CustomRunButton.h"
#include "shell/MainWindow.h"
#include "shell/aboutDialog.h"
#include "shell/base/PromptService.h"

#include <QGuiApplication>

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
    m_pLoggerProtectionTimer->stop();
    run->SetRunState(RunIdle);
    run->Stop();
    if (m_pSetupWindow)
        m_pSetupWindow->loggerConnected(detected);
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
    m_pLoggerProtectionTimer->stop();
    run->SetRunState(RunIdle);
    run->Stop();
    run->setEnabled(false);
    if (m_pSetupWindow)
        m_pSetupWindow->loggerConnected(false);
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

void CWindowsManager::onDownload()
{ }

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

void CWindowsManager::onFirmWareUpdate()
{ }

// ---------------------------------------------------------------- online sharing (the upload client is still to come)

void CWindowsManager::onEnableKelvora()
{ }
void CWindowsManager::onUpload2Kelvora()
{ }
void CWindowsManager::onStopUpload2Kelvora()
{ }
void CWindowsManager::onOnlineUpload2Kelvora()
{ }

// ---------------------------------------------------------------- help

void CWindowsManager::ShowHelp()
{ }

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
