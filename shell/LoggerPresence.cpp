// Its texts keep the window manager's translation context, where the catalogues
// have them.

#include "shell/LoggerPresence.h"

#include "core/LeftToRightText.h"
#include "core/PradovalSignals.h"
#include "loggers/LogicManager.h"
#include "loggers/PortOpenFailure.h"
#include "loggers/sondrel/SondrelManager.h"
#include "setup/SetupWindow.h"
#include "shell/LoggerLayer.h"
#include "shell/RunController.h"

#include <QCoreApplication>
#include <QGuiApplication>

CLoggerPresence::CLoggerPresence(const CLoggerPresenceParts& parts)
    : m_Loggers(parts.loggers)
    , m_Signals(parts.hub)
    , m_Runs(parts.runs)
    , m_Progress(parts.dialogParent, parts.loggers, parts.setup)
{ }

void CLoggerPresence::SetSeen(const CLoggerSeen& seen)
{
    m_bLoggerDetected = seen.detected;
    m_bBluetoothConnection = seen.bluetooth;
    m_loggerType = seen.type;
}

bool CLoggerPresence::Busy() const
{
    if (m_Runs.RunInProgress() || m_bDetecting || m_Progress.Downloading())
        return true;
    CLogicManager* logic = m_Loggers.Logic();
    if (!logic)
        return false;
    // The wireless family may still be retrying its port after a detection was
    // called off.
    CSondrelManager* wireless = logic->SondrelManager();
    return (wireless && wireless->detectionInProgress()) || logic->IsLoggerOnFirmwareUpdate();
}

void CLoggerPresence::StopSetupTimers(bool stop)
{
    if (CSetupWindow* setup = m_Loggers.SetupController())
        setup->stopTimers(stop);
}

// ---------------------------------------------------------------- found and lost

void CLoggerPresence::loggerDetectionStarted()
{
    m_bDetecting = true;
    NoLoggerTextOver();
}

void CLoggerPresence::NoLoggerTextOver()
{
    if (m_NoLoggerText.isEmpty())
        return;
    const QString text = m_NoLoggerText;
    m_NoLoggerText.clear();
    emit noLoggerTextOver(text);
}

void CLoggerPresence::loggerDetected(bool detected)
{
    m_bDetecting = false;
    m_bLoggerDetected = detected;
    m_Runs.LoggerDetected();
    if (CSetupWindow* setup = m_Loggers.SetupController())
        setup->loggerConnected(detected);
    CLogicManager* logic = m_Loggers.Logic();
    if (detected && logic) {
        m_loggerType = logic->GetConnectedLoggerType();
        m_bBluetoothConnection = logic->IsConnectedViaBlueThooth();
        NoLoggerTextOver();
        emit loggerFound();
    } else {
        m_loggerType = 0.0;
        m_bBluetoothConnection = false;
        // Once per detection: a port that would not open is named with the
        // reason and the fix, for retrying would not help.
        const PortOpenFailure failure = logic ? logic->Services().PortOpenFailures().Last() : PortOpenFailure();
        m_NoLoggerText = NoLoggerText(failure);
        m_Signals.SignalGuiModallessMsg(QString(), m_NoLoggerText, true, false);
    }
}

QString CLoggerPresence::NoLoggerText(const PortOpenFailure& failure)
{
    switch (failure.kind) {
    case PortOpenFailure::PermissionDenied:
        return QCoreApplication::translate("CWindowsManager",
            "Velmo may not open the logger's port %1 (permission denied).\n\n"
            "To fix it, add your user account \"%2\" to the group \"%3\", which owns the port, "
            "for example in a terminal with:\n    %4\n"
            "then log out and log in again, and choose Connect in the Logger menu.")
            .arg(PathText(failure.port), failure.user, failure.group,
                PathText(QStringLiteral("sudo usermod -a -G %1 %2").arg(failure.group, failure.user)));
    case PortOpenFailure::InUse:
        return QCoreApplication::translate("CWindowsManager",
            "The logger's port %1 is in use by another program, so Velmo cannot open it.\n\n"
            "Close the other program (a terminal program or another Velmo, for example), "
            "then choose Connect in the Logger menu.")
            .arg(PathText(failure.port));
    case PortOpenFailure::None:
    case PortOpenFailure::Other:
        break;
    }
    return QCoreApplication::translate("CWindowsManager", "Logger has not been detected");
}

void CLoggerPresence::loggerDisconnected()
{
    SetSeen(CLoggerSeen());
    m_Runs.LoggerLost();
    if (CSetupWindow* setup = m_Loggers.SetupController())
        setup->loggerConnected(false);
    if (CLogicManager* logic = m_Loggers.Logic())
        logic->DataManager().OnLineFunctions().SetCount(0);
    // A download the lost logger was sending never finishes: its progress,
    // which holds the main window, goes.
    if (m_Progress.Downloading())
        m_Progress.DownloadEnded();
    // The connection centre shows no connected logger.
    m_Signals.SignalLoggerConnected(QString());
}

// ---------------------------------------------------------------- downloads and firmware updates

void CLoggerPresence::LoggerDownloadStarted()
{
    StopSetupTimers(true);
    m_Progress.DownloadStarted();
}

void CLoggerPresence::LoggerDownloadFinshed(bool)
{
    CLogicManager* logic = m_Loggers.Logic();
    if (!m_bLoggerDetected && logic)
        logic->StartLoggersDetection();
    m_Progress.DownloadEnded();
    StopSetupTimers(false);
}

void CLoggerPresence::LoggerEnteredBootLoaderMode()
{
    // No status requests to a logger in its boot loader.
    StopSetupTimers(true);
}

void CLoggerPresence::LoggerBootLoaderProgUpdate(int iPrecent, QString StatString)
{
    if (!m_Progress.FirmwareProgress(iPrecent, StatString))
        m_Signals.SignalGuiModallessMsg(QCoreApplication::translate("CWindowsManager", "Firmware update"),
            QCoreApplication::translate("CWindowsManager", "Update successful."), true, false);
}

void CLoggerPresence::LoggerBootLoaderFinshed(int iBtRv)
{
    // A written image waits for the restarted logger, which completes it at
    // 100 percent; a failed update ends here, its reason shown by the logger layer.
    if (iBtRv == 0)
        m_Progress.FirmwareWritten();
}

// ---------------------------------------------------------------- Logger menu

void CLoggerPresence::onDownload()
{
    if (CLogicManager* logic = m_Loggers.Logic())
        logic->SendDownloadCmd(logic->ActiveLogger(), true);
}

void CLoggerPresence::onLoggerConnect()
{
    CLogicManager* logic = m_Loggers.Logic();
    // A new detection would close the port under a run, a download or the
    // detection already looking for the logger, even with Ctrl held.
    if (!logic || Busy())
        return;
    if (!logic->IsLoggerConnected() || QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier))
        logic->StartLoggersDetection();
}

void CLoggerPresence::onConnectLogger(QString)
{
    // The logger is looked for anew, never under a run, a download or another
    // detection; the detection finds the one plugged in.
    CLogicManager* logic = m_Loggers.Logic();
    if (logic && !Busy())
        logic->StartLoggersDetection();
}

QList<QextPortInfo> CLoggerPresence::AvailableLoggers() const
{
    CLogicManager* logic = m_Loggers.Logic();
    return logic ? logic->getUSBPorts() : QList<QextPortInfo>();
}
