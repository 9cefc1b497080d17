// The command side of the logic manager: the senders that hand command records
// to a logger family, the slots of the user's actions, the keep-alive timer of
// timing and manual-sampling runs over Bluetooth, the set-up exchange, the
// trigger levels and the checks of a firmware update.

#include "loggers/LoggersLog.h"
#include "loggers/LogicManager.h"

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "loggers/DeviceDetectionManager.h"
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

void SendCode(ILogger* logger, unsigned char code, bool startNow)
{
    if (!logger)
        return;
    CommandParametersStruct record;
    record.command = code;
    logger->SendCmd(record, startNow);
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

// ---------------------------------------------------------------- senders

void CLogicManager::SendStatusReqCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd StatusCmd");
    SendCode(logger, CMD_STATUS, startNow);
}

void CLogicManager::SendRunCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd RunCmd");
    SendCode(logger, CMD_RUN, startNow);
}

void CLogicManager::SendSetupCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd SetupCmd");
    if (!logger)
        return;
    CommandParametersStruct record;
    record.command = CMD_SETUP;
    if (CSetupInfo* setup = GetSetupInfo()) {
        CSetupInfo::Locker lock(setup);
        const int sensors = setup->GetNumSelectedSensors();
        record.sensorCountByte = static_cast<uint8_t>(sensors & 0xFF);
        record.sensorCount = static_cast<int16_t>(sensors);
        record.loggerRateCode = static_cast<int16_t>(logger->GetLoggerRateCode(setup->m_RateCode, sensors));
        record.samplesCode = static_cast<int16_t>(logger->GetNumberOfSamplesCode(setup->m_NumberOfSamples));
        record.numberOfSamples = static_cast<int16_t>(setup->m_NumberOfSamples & 0xFFFF);
        record.triggerType = static_cast<int16_t>(setup->m_TriggerType);
        record.triggerLevel = static_cast<int16_t>(setup->m_TriggerValue);
        record.triggerSensor = static_cast<int16_t>(setup->m_TriggerSensor);
        record.autoDetect = setup->m_AutoDetect ? 1 : 0;
    }
    record.timingRun = CurrentRunMode() == 1 ? 1 : 0;
    logger->SendCmd(record, startNow);
}

void CLogicManager::SendDownloadCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd SendDownloadCmd");
    SendCode(logger, CMD_DOWNLOAD, startNow);
}

void CLogicManager::SendStopCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd StopCmd");
    SendCode(logger, CMD_STOP, startNow);
    m_keepAlive.Stop();
}

void CLogicManager::SendTimingRunCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd TimingRunCmd");
    if (!logger)
        return;
    if (logger->m_pRunState)
        logger->m_pRunState->runStarted = -1;
    SendCode(logger, CMD_TIMING_RUN, startNow);
}

void CLogicManager::SendManualSampleCmd(ILogger* logger, bool startNow)
{
    SendCode(logger, CMD_MANUAL_SAMPLE, startNow);
}

void CLogicManager::SendSnapshotCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd SnapshotCmd");
    SendCode(logger, CMD_SNAPSHOT, startNow);
}

void CLogicManager::SendSetAutoDetectCmd(ILogger* logger, bool autoDetect, bool startNow)
{
    Trace("Cmd SendSetAutoDetectCmd");
    if (!logger)
        return;
    CommandParametersStruct record;
    record.command = CMD_SET_AUTO_DETECT;
    record.autoDetect = autoDetect ? 1 : 0;
    logger->SendCmd(record, startNow);
}

void CLogicManager::SendUploadFirmwareCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd SendDextrionUploadFirmwareCmd");
    if (!logger || !logger->IsConnected())
        return;
    SendCode(logger, CMD_UPLOAD_FIRMWARE, startNow);
}

void CLogicManager::SendSetSensorRange(ILogger* logger, bool startNow)
{
    SendCode(logger, CMD_SET_SENSOR_RANGE, startNow);
}

void CLogicManager::SendWriteSensorId(ILogger* logger, bool startNow)
{
    Trace("Cmd SendWriteSensorId");
    if (!logger)
        return;
    int v[6] = {0, 0, 0, 0, 0, 0};
    logger->GetVersion(v[0], v[1], v[2], v[3], v[4], v[5]);
    // Firmware before 1.8 has no such request.
    if (v[0] > 0 && v[1] > 7)
        SendCode(logger, CMD_WRITE_SENSOR_ID, startNow);
}

void CLogicManager::SendKeepAliveCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd SendKeepAliveCmd");
    SendCode(logger, CMD_KEEP_ALIVE, startNow);
}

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
    const int runMode = CurrentRunMode();
    if (runMode == 0) {
        ExecuteDextrionCmd(CMD_RUN);
        int rateCode = -1;
        if (CSetupInfo* setup = GetSetupInfo()) {
            CSetupInfo::Locker lock(setup);
            rateCode = setup->m_RateCode;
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
        autoDetect = setup->m_AutoDetect;
    }
    SendSetAutoDetectCmd(m_pActiveLogger, autoDetect, true);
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
    SendSnapshotCmd(m_pActiveLogger, true);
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
    SendSetSensorRange(m_pActiveLogger, true);
}

void CLogicManager::UserWriteSensorId()
{
    ILogger* active = m_pActiveLogger;
    if (active && active->GetType() == LoggerTypeSondrel)
        SendWriteSensorId(active, true);
}

void CLogicManager::UserStopKeepAliveTimer()
{
    ILogger* active = m_pActiveLogger;
    if (active && active->GetType() == LoggerTypeSondrel && m_pSondrelManager)
        m_pSondrelManager->StopKeepAliveTimer();
}

void CLogicManager::UserSetSondLeds()
{
    SendCode(m_pActiveLogger, CMD_SET_LEDS, true);
}

void CLogicManager::UserSetSondBuzzer()
{
    SendCode(m_pActiveLogger, CMD_SET_BUZZER, true);
}

void CLogicManager::timingRunSendKeepAlive()
{
    m_keepAlive.Tick();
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
        rateCode = setup->m_RateCode;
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

void CLogicManager::UpdateSetupInfoFromCore(ILogger* logger)
{
    Trace("UpdateSetupInfoFromCore");
    CSetupInfo* setup = GetSetupInfo();
    if (!logger || !setup)
        return;
    CCurrentLoggerStatus status;
    status.m_RateCode = logger->GetUiRateCode(logger->GetSampleRateCode());
    status.m_NumberOfSamples = logger->GetNumberOfSamples();
    status.m_AutoDetectMode = logger->IsAutoDetectMode();
    // The list queries write one byte per sensor; their count is not trusted
    // beyond the buffer.
    unsigned char loggerSlots[256] = {};
    const int reported = logger->GetNumberOfSensors();
    const int listed = logger->GetLoggerSensorList(loggerSlots);
    const int count = qBound(0, qMin(reported, listed), 32);
    const bool wireless = logger->GetType() == LoggerTypeSondrel && m_pSondrelManager
        && logger == static_cast<ILogger*>(m_pSondrelManager);
    for (int i = 0; i < count; ++i) {
        CLoggerChannel channel;
        channel.sensor = loggerSlots[i];
        // The sensor-link logger reports no ports: its channels are numbered in order.
        channel.port = wireless ? m_pSondrelManager->m_sensorEntries[i].port : i;
        status.m_Channels.append(channel);
    }
    int* v = status.m_Versions;
    logger->GetVersion(v[0], v[1], v[2], v[3], v[4], v[5]);
    // Whole-record hand-over under the set-up's lock; the snapshot readings stay.
    setup->SetLoggerStatusReport(status);
}

void CLogicManager::GetTriggeringLevels(int position, int slot, QList<TriggerLevel>* levels)
{
    if (!levels || slot < 0 || slot >= SensorSlotCount)
        return;
    const CSensorParametersInfo& sensor = m_sensorInfo.m_Sensors[slot];
    const float minimum = float(sensor.m_Measurements[0].m_Min);
    const float maximum = float(sensor.m_Measurements[0].m_Max);
    const int inputKind = sensor.m_InputKind;
    bool kindFlag = false;
    if (CSetupInfo* setup = GetSetupInfo()) {
        CSetupInfo::Locker lock(setup);
        if (const CSesnorProperties* selected = setup->GetSelectedSensor(position))
            kindFlag = selected->m_IsAdapter;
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
                value = float(m_dataManager.ConvertBySensorType(active, position, slot, raw));
                rawLevel = raw;
                gives = true;
            }
            break;
        case 0:
        case 4:
            if (type == LoggerTypeSondrel) {
                value = float(m_dataManager.ConvertBySensorType(active, position, slot, raw));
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

// ---------------------------------------------------------------- firmware update

FirmwareUpdateResult CLogicManager::RequestFirmwareUpdate(const CFirmwareImage& image)
{
    CSondrelManager* logger = m_pSondrelManager;
    if (!logger || !logger->IsConnected() || logger->GetType() != LoggerTypeSondrel)
        return FirmwareUpdateResult::NoLogger;
    // A transfer over a radio link that drops would leave the logger without firmware.
    if (logger->IsConnectedViaBluetooth())
        return FirmwareUpdateResult::NotUsb;
    if (logger->IsRunning() || logger->m_downloading || !logger->FirmwareImagePath().isEmpty()
        || (logger->IsFirmwareBusy() && !logger->m_bootLoaderMode))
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
    logger->ArmFirmwareUpdate(image.path);
    SendUploadFirmwareCmd(logger, true);
    return FirmwareUpdateResult::Started;
}
