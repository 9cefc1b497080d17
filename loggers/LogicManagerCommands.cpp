// The command side of the logic manager: the slots of the user's actions, the
// keep-alive timer of timing and manual-sampling runs over Bluetooth, the
// set-up sent to the logger, the trigger levels and the checks of a firmware
// update. The command records themselves are built by CLoggerCommands.

#include "loggers/LoggersLog.h"
#include "loggers/LogicManager.h"

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/KeptSamples.h"
#include "loggers/sondrel/SondrelManager.h"

#include <QFileInfo>
#include <QTime>
#include <QtDebug>

#include <cstring>

namespace {

void Trace(const char* text)
{
    MyOutputDebugString(text, TraceLogic);
}

// Level i of 64 steps from the maximum down to the minimum. Worked out in
// double and then rounded once, so that the last step lands on the minimum
// itself rather than a hair below it (and out of the range).
float LinearLevel(float maximum, float minimum, int i)
{
    return float(double(maximum) - i * (double(maximum) - double(minimum)) / 64.0);
}

// The largest image the transfer can number: its block counter has 16 bits.
constexpr qint64 MaxFirmwareImageBytes = qint64(0xFFFF) * 1024;

} // namespace

void CLogicManager::ExecuteDextrionCmd(short code)
{
    Trace("ExecuteDextrionCmd");
    if (m_pActiveLogger)
        m_pActiveLogger->ExecuteDextrionCmd(code);
}

// ---------------------------------------------------------------- slots

void CLogicManager::UserStartedRun()
{
    Trace("UserStartedRun");
    ILogger* active = m_pActiveLogger;
    if (!active)
        return;
    const int runMode = m_commands.CurrentRunMode();
    if (runMode == 0) {
        ExecuteDextrionCmd(CMD_RUN);
        int rateCode = -1;
        if (CSetupInfo* setup = GetSetupInfo()) {
            CSetupInfo::Locker lock(setup);
            rateCode = setup->RateCode();
        }
        if (rateCode == 0 && IsConnectedViaBlueThooth())
            m_keepAlive.Start();
    } else if (runMode == 1) {
        if (active->GetType() == LoggerTypeCordax) {
            ExecuteDextrionCmd(CMD_RUN);
        } else {
            ExecuteDextrionCmd(CMD_TIMING_RUN);
            m_keepAlive.Start();
        }
    }
}

void CLogicManager::UserDetectionModeChanged()
{
    bool autoDetect = true;
    if (CSetupInfo* setup = GetSetupInfo()) {
        CSetupInfo::Locker lock(setup);
        autoDetect = setup->AutoDetect();
    }
    m_commands.SendSetAutoDetectCmd(m_pActiveLogger, autoDetect, true);
}

void CLogicManager::UserSetupModified(int SourceChannel)
{
    Q_UNUSED(SourceChannel);
    UpdateSetupInfoToCore();
}

void CLogicManager::UserStatusRequest(int senderID)
{
    Q_UNUSED(senderID);
    ILogger* active = m_pActiveLogger;
    if (!active)
        return;
    const LoggerTypeCode type = active->GetType();
    if (type == LoggerTypeSondrel)
        SendStatusReqCmd(active, true);
    else if (type == LoggerTypeCordax && !active->IsRunning() && IsLoggerAllowToRun())
        SendStatusReqCmd(active, true);
}

void CLogicManager::UserSnapshotRequest()
{
    m_commands.SendSnapshotCmd(m_pActiveLogger, true);
}

void CLogicManager::UserFirmwareUpdate()
{
    const CFirmwareImage image = m_parts.host.FirmwareImage();
    // The user chose no image: nothing to tell.
    if (image.path.isEmpty())
        return;
    QString reason;
    switch (RequestFirmwareUpdate(image)) {
    case FirmwareUpdateResult::Started:
    case FirmwareUpdateResult::Declined:
        return;
    case FirmwareUpdateResult::NoLogger:
        reason = tr("Connect the logger by USB before updating its firmware.");
        break;
    case FirmwareUpdateResult::NotUsb:
        reason = tr("The firmware can only be updated over USB. Connect the logger by USB and try again.");
        break;
    case FirmwareUpdateResult::LoggerBusy:
        reason = tr("The logger is busy. Stop the experiment and try again.");
        break;
    case FirmwareUpdateResult::NoImage:
        reason = tr("The firmware file cannot be read.");
        break;
    case FirmwareUpdateResult::ModelMismatch:
        reason = tr("This firmware file is not meant for this logger model.");
        break;
    }
    m_parts.hub.SignalGuiModallessMsg(tr("Firmware update"), reason, true, false);
}

void CLogicManager::UserSetSensorRange()
{
    m_commands.SendSetSensorRange(m_pActiveLogger, true);
}

void CLogicManager::UserWriteSensorId()
{
    ILogger* active = m_pActiveLogger;
    if (active && active->GetType() == LoggerTypeSondrel)
        m_commands.SendWriteSensorId(active, true);
}

void CLogicManager::UserStopKeepAliveTimer()
{
    ILogger* active = m_pActiveLogger;
    if (active && active->GetType() == LoggerTypeSondrel && m_pSondrelManager)
        m_pSondrelManager->Watchdog().Stop();
}

void CLogicManager::UserSetSondLeds()
{
    m_commands.SendCode(m_pActiveLogger, CMD_SET_LEDS, true);
}

void CLogicManager::UserSetSondBuzzer()
{
    m_commands.SendCode(m_pActiveLogger, CMD_SET_BUZZER, true);
}

void CLogicManager::SendKeepAlive()
{
    SendKeepAliveCmd(m_pActiveLogger, true);
}

void CLogicManager::KeepAliveSilenceLost()
{
    // The logic layer closes the silent logger before the windows hear of the
    // loss, so the two never disagree.
    CloseLostLoggers();
    emit m_parts.hub.LoggerDisconnected();
    if (m_pDeviceDetectionManager)
        m_pDeviceDetectionManager->btDisconnectMessage();
}

// ---------------------------------------------------------------- set-up exchange

void CLogicManager::UpdateSetupInfoToCore()
{
    Trace("UpdateSetupInfoToCore");
    ILogger* active = m_pActiveLogger;
    // The wireless logger takes its set-up with each run request.
    if (active && active->GetType() == LoggerTypeCordax && m_pSensorLinkFamily)
        m_pSensorLinkFamily->RequestSetup();
}

bool CLogicManager::IsLoggerAllowToRun()
{
    Trace("IsLoggerAllowToRun");
    ILogger* active = m_pActiveLogger;
    if (!active || active->GetType() != LoggerTypeCordax || !m_pSensorLinkFamily)
        return true;
    int rateCode = 0;
    if (CSetupInfo* setup = GetSetupInfo()) {
        CSetupInfo::Locker lock(setup);
        rateCode = setup->RateCode();
    }
    if (rateCode != 13 && rateCode != 15)
        return true;
    const qint64 sinceEnd = m_pSensorLinkFamily->MsSinceLastRunEnded();
    if (sinceEnd > 0 && sinceEnd < 1000) {
        Trace("ExecuteDextrionCmd LAST RUN LESS THEN  SEC");
        return false;
    }
    return true;
}

void CLogicManager::GetTriggeringLevels(int position, int slot, QList<TriggerLevel>* levels)
{
    const CSensorParametersInfo* entry = m_sensorInfo.Slot(slot);
    if (!levels || !entry)
        return;
    const CSensorParametersInfo& sensor = *entry;
    const float minimum = float(sensor.m_Measurements[0].m_Min);
    const float maximum = float(sensor.m_Measurements[0].m_Max);
    const int inputKind = sensor.m_InputKind;
    bool kindFlag = false;
    if (CSetupInfo* setup = GetSetupInfo()) {
        CSetupInfo::Locker lock(setup);
        if (const CSesnorProperties* selected = setup->GetSelectedSensor(position))
            kindFlag = selected->IsAdapter();
    }
    ILogger* active = m_pActiveLogger;
    const LoggerTypeCode type = active ? active->GetType() : 0.0;

    bool havePrevious = false;
    float previous = 0.0f;
    for (int i = 0; i <= 64; ++i) {
        const int raw = i == 64 ? 0 : 4095 - 64 * i;
        float value = 0.0f;
        int rawLevel = 0;
        bool gives = false;
        switch (inputKind) {
        case 4096:
            if (type == LoggerTypeCordax || (type == LoggerTypeSondrel && kindFlag)) {
                value = float(
                    m_dataManager.Recorder().Conversion().ConvertBySensorType(active, position, position, slot, raw));
                rawLevel = raw;
                gives = true;
            }
            break;
        case 0:
        case 4:
            if (type == LoggerTypeSondrel) {
                value = float(
                    m_dataManager.Recorder().Conversion().ConvertBySensorType(active, position, position, slot, raw));
                rawLevel = raw;
                gives = true;
            }
            break;
        case 16384:
            value = LinearLevel(maximum, minimum, i);
            rawLevel = int(value);
            gives = true;
            break;
        case 3:
            value = LinearLevel(maximum, minimum, i);
            rawLevel = int(1000.0 * double(value));
            gives = true;
            break;
        default:
            break;
        }
        if (!gives)
            continue;
        if (minimum <= value && value <= maximum && (!havePrevious || value != previous))
            levels->append(TriggerLevel {rawLevel, value});
        havePrevious = true;
        previous = value;
    }
}

// ---------------------------------------------------------------- downloads

void CLogicManager::DownloadIncomplete(const SampleShortfall& shortfall)
{
    // The logger still holds the run, so it can be sent again.
    if (m_parts.host.OfferDownloadAgain(IncompleteDownloadText(m_dataManager, shortfall)))
        SendDownloadCmd(m_pActiveLogger, true);
}

// ---------------------------------------------------------------- firmware update

FirmwareUpdateResult CLogicManager::RequestFirmwareUpdate(const CFirmwareImage& image)
{
    CSondrelManager* logger = m_pSondrelManager;
    if (!logger || !logger->IsConnected() || logger->GetType() != LoggerTypeSondrel)
        return FirmwareUpdateResult::NoLogger;
    // A transfer over a radio link that drops would leave the logger without firmware.
    if (logger->IsConnectedViaBluetooth())
        return FirmwareUpdateResult::NotUsb;
    if (logger->IsRunning() || logger->RunTracker().IsDownloading() || !logger->Firmware().Image().Path().isEmpty()
        || (logger->IsFirmwareBusy() && !logger->InBootLoader()))
        return FirmwareUpdateResult::LoggerBusy;
    const QFileInfo file(image.path);
    if (image.path.isEmpty() || !file.isFile() || !file.isReadable() || file.size() <= 0
        || file.size() > MaxFirmwareImageBytes)
        return FirmwareUpdateResult::NoImage;
    CLoggerVersions versions;
    logger->GetVersion(versions.firmwareMajor, versions.firmwareMinor, versions.hardwareMajor, versions.hardwareMinor,
        versions.bootLoaderMajor, versions.bootLoaderMinor);
    // The logger model is its hardware version, as its hello reply states it.
    if (image.hardwareMajor != versions.hardwareMajor || image.hardwareMinor != versions.hardwareMinor)
        return FirmwareUpdateResult::ModelMismatch;
    // Nothing is written without the user's yes, having seen both versions.
    if (!m_parts.host.ConfirmFirmwareUpdate(image, versions))
        return FirmwareUpdateResult::Declined;
    logger->Firmware().Image().Arm(image.path);
    SendUploadFirmwareCmd(logger, true);
    return FirmwareUpdateResult::Started;
}
