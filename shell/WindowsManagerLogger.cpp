// The window manager's view of the logger: detected or lost, downloads and
// firmware updates with their progress; the Logger menu's commands, the
// sharing, help and about commands.

#include "shell/WindowsManager.h"

#include "loggers/LogicManager.h"
#include "loggers/PortOpenFailure.h"
#include "setup/SetupWindow.h"
#include "sharing/KelvoraDialog.h"
#include "sharing/XMLRPC.h"
#include "shell/CustomRunButton.h"
#include "shell/LoggerLayer.h"
#include "shell/aboutDialog.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowViews.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
    m_Runs.LoggerDetected();
    if (CSetupWindow* setup = SetupController())
        setup->loggerConnected(detected);
    CLogicManager* logic = LogicManager();
    if (detected && logic) {
        m_loggerType = logic->GetConnectedLoggerType();
        m_bBluetoothConnection = logic->IsConnectedViaBlueThooth();
        emit loggerFound();
    } else {
        m_loggerType = 0.0;
        m_bBluetoothConnection = false;
        // Once per detection: a port that would not open is named with the
        // reason and the fix, for retrying would not help.
        const PortOpenFailure failure = logic ? logic->LastPortOpenFailure() : PortOpenFailure();
        m_Signals.SignalGuiModallessMsg(QString(), NoLoggerText(failure), true, false);
    }
}

QString CWindowsManager::NoLoggerText(const PortOpenFailure& failure)
{
    switch (failure.kind) {
    case PortOpenFailure::PermissionDenied:
        return tr("Velmo may not open the logger's port %1 (permission denied).\n\n"
                  "To fix it, add your user account \"%2\" to the group \"%3\", which owns the port, "
                  "for example in a terminal with:\n    sudo usermod -a -G %3 %2\n"
                  "then log out and log in again, and choose Connect in the Logger menu.")
            .arg(failure.port, failure.user, failure.group);
    case PortOpenFailure::InUse:
        return tr("The logger's port %1 is in use by another program, so Velmo cannot open it.\n\n"
                  "Close the other program (a terminal program or another Velmo, for example), "
                  "then choose Connect in the Logger menu.")
            .arg(failure.port);
    case PortOpenFailure::None:
    case PortOpenFailure::Other:
        break;
    }
    return tr("Logger has not been detected");
}

void CWindowsManager::loggerDisconnected()
{
    m_loggerType = 0.0;
    m_bBluetoothConnection = false;
    m_bLoggerDetected = false;
    m_Runs.LoggerLost();
    if (CSetupWindow* setup = SetupController())
        setup->loggerConnected(false);
    if (CLogicManager* logic = LogicManager())
        logic->OnLineFunctions().SetCount(0);
    // A download the lost logger was sending never finishes: its progress,
    // which holds the main window, goes.
    if (m_Progress.Downloading())
        m_Progress.DownloadEnded();
    // The connection centre shows no connected logger.
    m_Signals.SignalLoggerConnected(QString());
}

// ---------------------------------------------------------------- downloads and firmware updates

void CWindowsManager::LoggerDownloadStarted()
{
    StopSetupTimers(true);
    m_Progress.DownloadStarted();
}

void CWindowsManager::LoggerDownloadFinshed(bool)
{
    CLogicManager* logic = LogicManager();
    if (!m_bLoggerDetected && logic)
        logic->StartLoggersDetection();
    m_Progress.DownloadEnded();
    StopSetupTimers(false);
}

void CWindowsManager::LoggerEnteredBootLoaderMode()
{
    // No status requests to a logger in its boot loader.
    StopSetupTimers(true);
}

void CWindowsManager::LoggerBootLoaderProgUpdate(int iPrecent, QString StatString)
{
    if (!m_Progress.FirmwareProgress(iPrecent, StatString))
        m_Signals.SignalGuiModallessMsg(tr("Firmware update"), tr("Update successful."), false, false);
}

void CWindowsManager::LoggerBootLoaderFinshed(int iBtRv)
{
    // A written image waits for the restarted logger, which completes it at
    // 100 percent; a failed update ends here, its reason shown by the logger layer.
    if (iBtRv == 0)
        m_Progress.FirmwareWritten();
}

// ---------------------------------------------------------------- Logger menu

void CWindowsManager::onDownload()
{
    if (CLogicManager* logic = LogicManager())
        logic->SendDownloadCmd(logic->ActiveLogger(), true);
}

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

void CWindowsManager::onConnectLogger(QString)
{
    // The logger is looked for anew, never under a run, a download or another
    // detection; the detection finds the one plugged in.
    CLogicManager* logic = LogicManager();
    if (logic && !LoggerBusy())
        logic->StartLoggersDetection();
}

void CWindowsManager::onFirmWareUpdate()
{
    // The logic manager asks for the image, checks it against the logger and
    // has the user confirm before anything is written (ILogicManagerHost).
    m_Signals.SignalUserFirmwareUpdate();
}

QList<QextPortInfo> CWindowsManager::getAvailableLoggersList() const
{
    CLogicManager* logic = LogicManager();
    return logic ? logic->getUSBPorts() : QList<QextPortInfo>();
}

// ---------------------------------------------------------------- online sharing

void CWindowsManager::onEnableKelvora()
{
    XMLRPC* sharing = m_Loggers.Upload();
    if (!sharing)
        return;
    KelvoraDialog::Open(*sharing, m_Prompts, this);
    // The command's check, toggled by the click, says whether the user is
    // logged in, also after a dialog closed without an answer.
    emit menuItemChecked(sharing->IsLoggedIn(), KeyLogin);
}

void CWindowsManager::onUpload2Kelvora()
{
    XMLRPC* sharing = m_Loggers.Upload();
    if (!sharing || m_Runs.CurrentRunMode() == 1)
        return;
    // The series of the current graph, in its order.
    const IGraphView* graph = CurrentGraph();
    QList<int> keys = graph ? graph->GetPlotKeys() : QList<int>();
    if (keys.isEmpty()) {
        m_Prompts.Message(this, QMessageBox::Information, tr("Error"), tr("No plots"));
        return;
    }
    sharing->StartUploadOffLineExp(&keys);
}

void CWindowsManager::onStopUpload2Kelvora()
{
    if (XMLRPC* sharing = m_Loggers.Upload())
        sharing->StopUploading();
}

void CWindowsManager::onOnlineUpload2Kelvora()
{
    XMLRPC* sharing = m_Loggers.Upload();
    if (!sharing)
        return;
    if (sharing->IsLoggedIn())
        sharing->SetOnlineUpload(!sharing->IsOnlineUpload());
    emit menuItemChecked(sharing->IsOnlineUpload(), KeyOnlineUpload);
}

// ---------------------------------------------------------------- help

QString CWindowsManager::HelpPagePath(const QString& languageCode) const
{
    return m_Desktop.HelpFolder() + QLatin1Char('/') + languageCode + QStringLiteral("/index.html");
}

void CWindowsManager::ShowHelp()
{
    QString path = HelpPagePath(m_Language.SelectedLanguageCode());
    // The English pages stand in for a language that has none.
    if (!QFileInfo::exists(path))
        path = HelpPagePath(QStringLiteral("en"));
    // Asking the desktop for a page that is not there shows nothing at all; the
    // user is told what is missing instead.
    if (!QFileInfo::exists(path)) {
        m_Prompts.Warning(this, tr("Help"),
            tr("The help pages cannot be found. Velmo looks for them in the folder \"%1\"; install Velmo again "
               "to bring them back.")
                .arg(QDir::toNativeSeparators(m_Desktop.HelpFolder())));
        return;
    }
    if (!m_Desktop.OpenUrl(QUrl::fromLocalFile(path)))
        m_Prompts.Warning(this, tr("Help"),
            tr("No program could be started to show the help page. Open \"%1\" in a web browser.")
                .arg(QDir::toNativeSeparators(path)));
}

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
