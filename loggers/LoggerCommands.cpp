/*
 * Turns requests into command records for a logger's SendCmd, and reads a logger's configuration
 * back into the set-up model. Commands that are a bare code go through SendCode, which ignores a
 * null logger; methods that use the logger themselves test it first. Two commands also change
 * state beside the sending: a stop ends the keep-alive clock, and a timing run resets the run's
 * start value.
 */
#include "loggers/LoggerCommands.h"

#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "loggers/LogicManagerHost.h"
#include "loggers/sondrel/SondrelManager.h"

namespace {

void Trace(const char* text)
{
    MyOutputDebugString(text, TraceLogic);
}

} // namespace

CLoggerCommands::CLoggerCommands(CSetupInfo& setup, ILogicManagerHost& host, CKeepAliveClock& keepAlive,
    std::function<const CSondrelManager*()> wireless)
    : m_setup(setup)
    , m_host(host)
    , m_keepAlive(keepAlive)
    , m_wireless(std::move(wireless))
{ }

int CLoggerCommands::CurrentRunMode()
{
    return m_host.CurrentRunMode();
}

void CLoggerCommands::SendCode(ILogger* logger, unsigned char code, bool startNow)
{
    if (!logger)
        return;
    // The fields other than the code keep the record's defaults.
    CommandParametersStruct record;
    record.command = code;
    logger->SendCmd(record, startNow);
}

void CLoggerCommands::SendStatusReqCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd StatusCmd");
    SendCode(logger, CMD_STATUS, startNow);
}

void CLoggerCommands::SendRunCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd RunCmd");
    SendCode(logger, CMD_RUN, startNow);
}

void CLoggerCommands::SendSetupCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd SetupCmd");
    if (!logger)
        return;
    CommandParametersStruct record;
    record.command = CMD_SETUP;
    {
        // One hold of the lock covers all the set-up's fields, so the record cannot mix two states
        // of it. The block ends before SendCmd, so the set-up is not locked while the logger takes
        // the command.
        CSetupInfo::Locker lock(&m_setup);
        const int sensors = m_setup.GetNumSelectedSensors();
        record.sensorCountByte = static_cast<uint8_t>(sensors & 0xFF);
        record.sensorCount = static_cast<int16_t>(sensors);
        // The set-up's rate and sample number are translated by the logger itself, as its codes
        // are its own; the rate code is also given the number of sensors.
        record.loggerRateCode = static_cast<int16_t>(logger->GetLoggerRateCode(m_setup.RateCode(), sensors));
        record.samplesCode = static_cast<int16_t>(logger->GetNumberOfSamplesCode(m_setup.NumberOfSamples()));
        // Only the low 16 bits fit here: 70000 becomes 4464. samplesCode carries the number in the
        // logger's own coding.
        record.numberOfSamples = static_cast<int16_t>(m_setup.NumberOfSamples() & 0xFFFF);
        record.triggerType = static_cast<int16_t>(m_setup.TriggerType());
        record.triggerLevel = static_cast<int16_t>(m_setup.TriggerValue());
        record.triggerSensor = static_cast<int16_t>(m_setup.TriggerSensor());
        record.autoDetect = m_setup.AutoDetect() ? 1 : 0;
    }
    record.timingRun = CurrentRunMode() == 1 ? 1 : 0;
    logger->SendCmd(record, startNow);
}

void CLoggerCommands::SendDownloadCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd SendDownloadCmd");
    SendCode(logger, CMD_DOWNLOAD, startNow);
}

void CLoggerCommands::SendStopCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd StopCmd");
    SendCode(logger, CMD_STOP, startNow);
    // Reached for a null logger too, and allowed on any thread, since the clock queues the stop to
    // its own thread when needed.
    m_keepAlive.Stop();
}

void CLoggerCommands::SendTimingRunCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd TimingRunCmd");
    if (!logger)
        return;
    // Reset before the command goes out, so that a start recorded after the sending is not
    // overwritten. A logger may have no run state.
    if (logger->RunState())
        logger->RunState()->runStarted = -1;
    SendCode(logger, CMD_TIMING_RUN, startNow);
}

void CLoggerCommands::SendManualSampleCmd(ILogger* logger, bool startNow)
{
    SendCode(logger, CMD_MANUAL_SAMPLE, startNow);
}

void CLoggerCommands::SendSnapshotCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd SnapshotCmd");
    SendCode(logger, CMD_SNAPSHOT, startNow);
}

void CLoggerCommands::SendSetAutoDetectCmd(ILogger* logger, bool autoDetect, bool startNow)
{
    Trace("Cmd SendSetAutoDetectCmd");
    if (!logger)
        return;
    CommandParametersStruct record;
    record.command = CMD_SET_AUTO_DETECT;
    record.autoDetect = autoDetect ? 1 : 0;
    logger->SendCmd(record, startNow);
}

void CLoggerCommands::SendUploadFirmwareCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd SendDextrionUploadFirmwareCmd");
    // This command also needs an open connection, where the others leave that question to SendCmd.
    if (!logger || !logger->IsConnected())
        return;
    SendCode(logger, CMD_UPLOAD_FIRMWARE, startNow);
}

void CLoggerCommands::SendSetSensorRange(ILogger* logger, bool startNow)
{
    SendCode(logger, CMD_SET_SENSOR_RANGE, startNow);
}

void CLoggerCommands::SendWriteSensorId(ILogger* logger, bool startNow)
{
    Trace("Cmd SendWriteSensorId");
    if (!logger)
        return;
    // The zeros matter: a version that GetVersion leaves unfilled fails the test below and nothing
    // is sent.
    int v[6] = {0, 0, 0, 0, 0, 0};
    logger->GetVersion(v[0], v[1], v[2], v[3], v[4], v[5]);
    // Firmware before 1.8 has no such request.
    if (v[0] > 0 && v[1] > 7)
        SendCode(logger, CMD_WRITE_SENSOR_ID, startNow);
}

void CLoggerCommands::SendKeepAliveCmd(ILogger* logger, bool startNow)
{
    Trace("Cmd SendKeepAliveCmd");
    SendCode(logger, CMD_KEEP_ALIVE, startNow);
}

void CLoggerCommands::UpdateSetupInfoFromCore(ILogger* logger)
{
    Trace("UpdateSetupInfoFromCore");
    if (!logger)
        return;
    CCurrentLoggerStatus status;
    // The logger's own rate code is turned back into the one the set-up uses, the reverse of the
    // step in SendSetupCmd.
    status.m_RateCode = logger->GetUiRateCode(logger->GetSampleRateCode());
    status.m_NumberOfSamples = logger->GetNumberOfSamples();
    status.m_AutoDetectMode = logger->IsAutoDetectMode();
    // The list queries write one byte per sensor; their count is not trusted
    // beyond the buffer.
    unsigned char loggerSlots[256] = {};
    const int reported = logger->GetNumberOfSensors();
    const int listed = logger->GetLoggerSensorList(loggerSlots);
    // A sensor counts only when both queries cover it: 4 reported and 6 listed gives 4. A negative
    // answer gives 0, and more than 32 are cut.
    const int count = qBound(0, qMin(reported, listed), 32);
    const CSondrelManager* wirelessFamily = m_wireless();
    // The type alone does not show that this is the object m_wireless returns. The addresses are
    // compared as ILogger pointers, so that the ports below come from the tracker of this very
    // logger.
    const bool wireless = logger->GetType() == LoggerTypeSondrel && wirelessFamily
        && logger == static_cast<const ILogger*>(wirelessFamily);
    for (int i = 0; i < count; ++i) {
        CLoggerChannel channel;
        channel.sensor = loggerSlots[i];
        // The sensor-link logger reports no ports: its channels are numbered in order.
        channel.port = wireless ? wirelessFamily->RunTracker().SensorPort(i) : i;
        status.m_Channels.append(channel);
    }
    int* v = status.m_Versions;
    logger->GetVersion(v[0], v[1], v[2], v[3], v[4], v[5]);
    // Whole-record hand-over under the set-up's lock; the snapshot readings stay.
    m_setup.SetLoggerStatusReport(status);
}

void CLoggerCommands::UpdateSenosrsInfo(ILogger* logger)
{
    Q_UNUSED(logger);
    Trace("UpdateSenosrsInfo");
    // The catalogue and the calibration table always hold all 180 slots. The
    // user's calibrations stay as they are: finding a logger again must not
    // undo them; only a new program start gives the defaults.
}

void CLoggerCommands::StoreSnapshotReading(int position, int slot, double reading)
{
    // The settings keep no per-position value arrays, so there is no array long
    // enough to take the reading; the set-up model's snapshot list has it.
    Q_UNUSED(position);
    Q_UNUSED(slot);
    Q_UNUSED(reading);
}
