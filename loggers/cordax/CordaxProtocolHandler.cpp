#include "loggers/cordax/CordaxProtocolHandler.h"

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "loggers/cordax/CordaxSetupBridge.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace {

// The receive ring as the reply reader's byte source.
class RingSource : public ICordaxByteSource
{
public:
    explicit RingSource(CCyclicBuffer& ring)
        : m_ring(ring)
    { }
    const unsigned char* Read(int n) override
    {
        long sum = 0;
        return m_ring.ReadCycliceBuffer(n, sum);
    }

private:
    CCyclicBuffer& m_ring;
};

// A data packet holds at most this many samples (its count is a byte).
constexpr int MaxSamplesPerPacket = 255;
// Timing values below this mean "the event gives no value".
constexpr double NoTimingValue = -1000.0;
// Resets the data store's timing calculation.
constexpr unsigned char ResetTimingKind = 255;

} // namespace

CCordaxProtocolHandler::CCordaxProtocolHandler(const CLoggerPorts& ports)
    : CCordaxProtocol(ports.services)
    , m_runData(ports.runData)
    , m_commands(ports.commands)
{
    ResetReceiveState();
}

CCordaxProtocolHandler::~CCordaxProtocolHandler() = default;

void CCordaxProtocolHandler::Trace(const char* text) const
{
    MyOutputDebugString(text, TraceCordaxHandler);
}

void CCordaxProtocolHandler::ResetReceiveState()
{
    m_Reader.Reset();
    m_ReceiveState = m_Reader.State();
    m_threshold = m_Reader.Needed();
}

int CCordaxProtocolHandler::DataReceivedHandler(CommandParametersStruct& current)
{
    RingSource source(*this);
    CordaxReply reply;
    const bool ran = m_Reader.Step(source, m_GateCount, reply);
    m_ReceiveState = m_Reader.State();
    m_threshold = m_Reader.Needed();
    if (reply.kind != CordaxReply::None)
        HandleReply(reply, current);
    return ran ? 1 : 0;
}

int CCordaxProtocolHandler::ProcessReceivedBytes(CommandParametersStruct& current)
{
    int steps = 0;
    while (SomethingInCycliceBufferFunction()) {
        if (!DataReceivedHandler(current))
            break;
        ++steps;
    }
    return steps;
}

void CCordaxProtocolHandler::HandleReply(CordaxReply& reply, CommandParametersStruct& current)
{
    switch (reply.kind) {
    case CordaxReply::RunAck:
        RunAckHandler();
        if (current.command == CMD_RUN)
            SignalCmdRecivedEvent();
        break;
    case CordaxReply::StopAck:
        if (current.command == CMD_STOP) {
            StopAckHandler();
            SignalCmdRecivedEvent();
        }
        break;
    case CordaxReply::SnapshotAck:
        if (current.command == CMD_SNAPSHOT)
            SnapShotAckHandler();
        else if (current.command == CMD_MANUAL_SAMPLE)
            ManualSampleShotAckHandler();
        SignalCmdRecivedEvent();
        break;
    case CordaxReply::Status:
        if ((reply.op == Cordax::OpSetup1Ack && current.command == CMD_SETUP_PART1)
            || (reply.op == Cordax::OpSetup2Ack && current.command == CMD_SETUP_PART2))
            SignalCmdRecivedEvent();
        Trace("CORDAX_STATUS_RECIVED");
        StatusResHandler(current.command, reply.payload);
        break;
    case CordaxReply::BootLoaderHandshake:
        Trace("Wait_bootloader_handshake 3");
        m_BootLoaderMode = true;
        BootLoaderHandShake();
        break;
    case CordaxReply::Handshake:
        m_BootLoaderMode = false;
        if (HandShakeRes(reply.payload, reply.length))
            HandShakeHandler();
        break;
    case CordaxReply::DataPacket:
    case CordaxReply::DataPacketLost:
        OnDataPacket(reply);
        break;
    case CordaxReply::InputModeAck:
        if (current.command == CMD_SET_AUTO_DETECT) {
            m_AutoDetectMode = current.autoDetect != 0;
            SignalCmdRecivedEvent();
        }
        break;
    case CordaxReply::TimingRunAck:
        m_RunStartMarker = -1;
        if (current.command == CMD_TIMING_RUN)
            SignalCmdRecivedEvent();
        break;
    case CordaxReply::TimingData:
    case CordaxReply::TimingDataLost:
        OnTimingData(reply);
        break;
    case CordaxReply::FirmwareStep:
        OnFirmwareStep(reply.op, current);
        break;
    case CordaxReply::FirmwareBlockCheck:
        OnFirmwareBlockCheck(reply, current);
        break;
    case CordaxReply::None:
        break;
    }
}

bool CCordaxProtocolHandler::SampleLimitReached() const
{
    // 0 samples and the continuous count set no limit.
    const int limit = m_NumberOfSamples;
    const int received = m_ReceivedCount;
    return m_StorageClosed || (limit > 0 && limit != Cordax::ContinuousSamples && received >= limit);
}

void CCordaxProtocolHandler::OnDataPacket(const CordaxReply& reply)
{
    bool waitForTrigger = false;
    if (reply.kind == CordaxReply::DataPacket) {
        m_RunWatch.PacketCame();
        if (m_SnapshotPending) {
            SnapShotDataPackHandler(reply.payload);
            return;
        }
        DataPacketHandle(waitForTrigger, reply.payload);
    } else {
        // The ring was emptied under the packet (a stop or a close): the run is over.
        Trace("data packet lost - the run ends");
        EndExperiment();
        m_SnapshotPending = false;
    }

    // Completion: the run has all its samples.
    if (!waitForTrigger && SampleLimitReached()) {
        m_Running = false;
        if (m_RunCommandSent) {
            m_StopRequestCount = 0;
            EndExperiment();
            m_RunCommandSent = false;
        }
        if (++m_StopRequestCount <= MaxStopRequests)
            StopReq();
    }
}

void CCordaxProtocolHandler::OnTimingData(const CordaxReply& reply)
{
    CordaxTimingEvent event;
    // Timing values belong to a timing run's own series, never to a sampling run's.
    if (reply.kind == CordaxReply::TimingData && m_ExperimentType == TimingExperiment
        && ParseCordaxTimingData(reply.payload, reply.length, m_GateCount, event)) {
        const double value
            = m_runData.CalculateTimingValue(m_TimingKind, event.a, event.b, event.c, event.d, event.e, m_pLogger);
        if (value >= NoTimingValue && m_runData.AppendTimingValue(TimingCount(), value))
            ++TimingCount();
    }
    m_runData.NotifyNewData();
}

void CCordaxProtocolHandler::OnFirmwareStep(unsigned char op, CommandParametersStruct& current)
{
    switch (op) {
    case Cordax::OpFirmwareStep1:
        if (current.firmwareStep == 1) {
            current.firmwareOffset = current.firmwareChunkSize;
            current.firmwareStep = 2;
            m_FirmwareBusy = true;
            UploadFirmware(current);
        }
        break;
    case Cordax::OpFirmwareStep2:
        if (current.firmwareStep == 2) {
            current.firmwareOffset = int16_t(current.firmwareOffset + current.firmwareChunkSize);
            current.firmwareStep = 3;
            m_FirmwareBusy = true;
            UploadFirmware(current);
        }
        break;
    case Cordax::OpFirmwareStep4:
        if (current.firmwareStep == 0)
            SignalCmdRecivedEvent();
        break;
    default:
        break;
    }
}

void CCordaxProtocolHandler::OnFirmwareBlockCheck(const CordaxReply& reply, CommandParametersStruct& current)
{
    int offset = 0;
    int block = 0;
    if (current.firmwareStep != 3 || !ParseCordaxFirmwareBlockCheck(reply.payload, reply.length, offset, block))
        return;
    current.firmwareOffset = int16_t(current.firmwareOffset + current.firmwareChunkSize);
    if (quint16(current.firmwareOffset) == offset && quint16(current.firmwareBlock) == block)
        current.firmwareBlock = int16_t(current.firmwareBlock + 64);
    current.firmwareStep = 1;
    m_FirmwareBusy = true;
    UploadFirmware(current);
}

void CCordaxProtocolHandler::SendCommandHandler(CommandParametersStruct& command, unsigned char& attempt)
{
    switch (command.command) {
    case CMD_STATUS:
        StatusReq();
        break;
    case CMD_RUN:
        m_RunCommandSent = true;
        if (attempt == 0)
            m_EndAnnounced = false;
        RunReq();
        break;
    case CMD_STOP:
        StopReq();
        EndExperiment();
        break;
    case CMD_TIMING_RUN:
        m_RunCommandSent = true;
        // Every timing run gets its own data entry, made once, whatever the
        // previous run left behind; a resend makes none.
        if (attempt == 0)
            CreateTimingData();
        TimingRunReq();
        break;
    case CMD_MANUAL_SAMPLE:
    case CMD_SNAPSHOT:
        m_RunCommandSent = true;
        SnapshotReq();
        break;
    case CMD_SET_AUTO_DETECT:
        AutoDetectReq(command.autoDetect != 0);
        break;
    case CMD_UPLOAD_FIRMWARE:
        m_FirmwareBusy = true;
        UploadFirmware(command);
        m_FirmwareBusy = false;
        break;
    case CMD_SETUP_PART1:
        Setup1Req(command);
        break;
    case CMD_SETUP_PART2:
        Setup2Req(command);
        break;
    default:
        break;
    }
}

void CCordaxProtocolHandler::SignalCmdRecivedEvent()
{
    QMutexLocker lock(&m_AckMutex);
    if (m_AckSemaphore.available() == 0)
        m_AckSemaphore.release();
}

void CCordaxProtocolHandler::ResetCmdRecivedEvent()
{
    QMutexLocker lock(&m_AckMutex);
    const int available = m_AckSemaphore.available();
    if (available > 0)
        m_AckSemaphore.tryAcquire(available);
}

bool CCordaxProtocolHandler::WaitforCmdRecivedEvent(int ms)
{
    return m_AckSemaphore.tryAcquire(1, ms);
}

void CCordaxProtocolHandler::CreateTimingData()
{
    Trace("CreateTimingData");
    m_StorageClosed = false;
    m_RunWatch.Stop();
    m_RunStartMarker = 0;
    m_Running = true;
    m_EndAnnounced = false;
    CreateDataEntry(1, TimingExperiment);
    PreRunResetVaribles();
    m_runData.CalculateTimingValue(ResetTimingKind, 0, 0, 0, 0, 0, m_pLogger);
}

void CCordaxProtocolHandler::ExperimentEndHandler()
{
    Trace("ExperimentEndHandler");
    m_SinceLastRunEnd.restart();
    m_runData.ConvertAndStoreLastOnlineSamples(m_pLogger, m_NumberOfSensors);
}

void CCordaxProtocolHandler::EndExperiment()
{
    m_Running = false;
    if (m_EndAnnounced.exchange(true))
        return;
    ExperimentEndHandler();
    m_runData.FlushNewDataNotice();
    m_services.Hub().SignalLoggerExperimentEnd();
}

OverdueRunEnd CCordaxProtocolHandler::EndOverdueRun(int graceIntervals, int minGraceMs)
{
    // Only a sampling run that has started and has a sample limit: manual
    // sampling, the continuous count and timing runs end when the user says.
    const int limit = m_NumberOfSamples;
    if (!m_Running || m_StorageClosed || m_RunStartMarker < 0 || m_ExperimentType != SamplingExperiment
        || m_LoggerRateCode == 0 || limit <= 0 || limit == Cordax::ContinuousSamples
        || !m_RunWatch.Overdue(graceIntervals, minGraceMs))
        return OverdueRunEnd::NotOverdue;
    Trace("the run's last packets never came - the run ends");
    m_StorageClosed = true;
    m_RunCommandSent = false;
    EndExperiment();
    m_RunWatch.Stop();
    // Packets that still come are answered with further stops (the completion check).
    m_StopRequestCount = 1;
    StopReq();
    return m_RunWatch.ShortByMoreThanAPacket(m_ReceivedCount) ? OverdueRunEnd::EndedShort : OverdueRunEnd::Ended;
}

void CCordaxProtocolHandler::PreRunResetVaribles()
{
    std::memset(m_RunState.positionTable, 0, sizeof m_RunState.positionTable);
    TimingCount() = 0;
    std::fill(std::begin(m_RunState.inputPosition), std::end(m_RunState.inputPosition), 0);
    m_ReceivedCount = 0;
    m_runData.InitBeforRun(m_pLogger);
}

void CCordaxProtocolHandler::HandShakeHandler()
{
    Trace("HandShakeHandler");
    const quint16 previous = m_DetectionState;
    m_Connected = true;
    m_DetectionState = DetectionFound;
    m_LoggerType = LoggerTypeCordax;
    m_runData.SetTables(m_pLogger);
    if (previous != DetectionFound) {
        m_services.Hub().SignalLoggerEndDetection(true);
    }
}

void CCordaxProtocolHandler::BootLoaderHandShake()
{
    Trace(" BootLoaderHandShake");
    m_DetectionState = DetectionBootLoader;
    m_LoggerType = LoggerTypeCordax;
    m_Connected = true;
    m_commands.SendUploadFirmwareCmd(m_pLogger, true);
}

void CCordaxProtocolHandler::StatusResHandler(int commandCode, const unsigned char* payload)
{
    if (!m_StatusSeen.exchange(true) && !m_AutoDetectMode)
        return; // it only tells the status ticks that the logger answers
    CPradovalSignals& hub = m_services.Hub();
    switch (commandCode) {
    case CMD_SETUP_PART1:
    case CMD_RUN:
        hub.SignalLoggerStatusArrived(0);
        return;
    case CMD_SETUP_PART2:
        StatusRes(payload);
        hub.SignalLoggerStatusArrived(0);
        return;
    default:
        StatusRes(payload);
        m_commands.UpdateSetupInfoFromCore(m_pLogger);
        hub.SignalLoggerStatusArrived(1);
        SignalCmdRecivedEvent();
        return;
    }
}

void CCordaxProtocolHandler::ConvertLoggerDataSample(const unsigned char* payload, bool preview, bool store)
{
    const int samples = CordaxSamplesPerPacket(m_LoggerRateCode, CurrentRateInfo());
    if (samples <= 0 || samples > MaxSamplesPerPacket)
        return;
    const int sensors = qBound(0, int(m_NumberOfSensors), int(Cordax::PortCount));
    int kinds[Cordax::PortCount] = {};
    for (int j = 0; j < sensors; ++j)
        kinds[j] = m_Catalogue.Slot(m_SensorSlot[j]).dataKind;
    CordaxSample decoded[MaxSamplesPerPacket];
    const int count = DecodeCordaxDataPacket(
        payload, Cordax::DataPacketPayloadLength, kinds, sensors, samples, m_AdcGain, m_AdcOffset, decoded);

    const int activeCount = qBound(0, int(m_ActiveCount), 32);
    double rows[MaxSamplesPerPacket * 32];
    int stored = 0;
    const int limit = m_NumberOfSamples;
    for (int i = 0; i < count; ++i) {
        if (limit != 0 && i + m_RunStartMarker >= limit)
            break;
        // The completion check after the packet sends the stop requests.
        if (!preview && SampleLimitReached())
            break;
        for (int j = 0; j < sensors; ++j)
            if (decoded[i].present & (1u << j))
                Values()[j] = decoded[i].values[j];

        if (m_TriggerType == Cordax::TriggerRelay && m_TriggerChannel <= 3) {
            switch (CordaxRelayControl(m_commands.IsRelayOn(), Values()[m_TriggerChannel], m_TriggerLevel)) {
            case CordaxRelayAction::TurnOff:
                TurnOffControlRelayReq();
                m_commands.SetRelayOn(false);
                break;
            case CordaxRelayAction::TurnOn:
                TurnOnControlRelayReq();
                m_commands.SetRelayOn(true);
                break;
            case CordaxRelayAction::None:
                break;
            }
        }

        if (store) {
            std::copy(Values(), Values() + activeCount, rows + qint64(stored) * activeCount);
            ++stored;
            ++ReceivedCount();
        }
    }
    // The packet's samples go to the store in one step.
    if (stored > 0) {
        m_runData.ConvertAndStore(m_pLogger, rows, stored, activeCount, m_ActiveIndex, false);
        m_runData.NotifyNewData();
    }
}

void CCordaxProtocolHandler::DataPacketHandle(bool& waitForTrigger, const unsigned char* payload)
{
    if (m_RunStartMarker < 0) {
        const int type = m_TriggerType;
        if ((type == Cordax::TriggerAbove || type == Cordax::TriggerBelow || type == Cordax::TriggerCrossing)
            && m_TriggerChannel <= 7) {
            ConvertLoggerDataSample(payload, true, false);
            TriggerHandler(waitForTrigger, payload);
            if (waitForTrigger)
                return;
        }
        // The run starts with this packet.
        m_commands.SetRelayOn(false);
        m_Running = true;
        m_EndAnnounced = false;
        m_StorageClosed = false;
        CreateDataEntry(0, SamplingExperiment);
        PreRunResetVaribles();
        m_RunStartMarker = 0;
        // Its length from here, for a run whose last packets never come.
        m_RunWatch.Start(m_NumberOfSamples,
            GetLoggertExperimentInterval(short(GetUiRateCode(m_LoggerRateCode)), short(qMax(1, int(m_ActiveCount))))
                .seconds,
            CordaxSamplesPerPacket(m_LoggerRateCode, CurrentRateInfo()));
    }
    ConvertLoggerDataSample(payload, false, true);
}

void CCordaxProtocolHandler::TriggerHandler(bool& waitForTrigger, const unsigned char*)
{
    {
        const CordaxSetupTrigger trigger = ReadCordaxSetupTrigger(m_services.SetupInfo());
        // A set-up without a trigger sensor on an input has no trigger to wait
        // for; its position must never index the values.
        if (trigger.sensor < 0 || trigger.sensor >= Cordax::PortCount) {
            waitForTrigger = false;
            return;
        }
        m_TriggerChannel = static_cast<unsigned char>(trigger.sensor);
        m_TriggerLevel = static_cast<int16_t>(trigger.rawLevel);
    }
    if (m_TriggerChannel >= Cordax::PortCount) {
        waitForTrigger = false;
        return;
    }
    const double value = Values()[m_TriggerChannel];
    const short previous = m_runData.PreviousCrossingValue();
    const CordaxTriggerCheck check = CheckCordaxTrigger(m_TriggerType, m_TriggerLevel, value, previous);
    waitForTrigger = check.keepWaiting;
    if (m_TriggerType == Cordax::TriggerCrossing) {
        if (check.crossing && m_NumberOfSamples <= 0)
            StopReq();
        m_runData.SetPreviousCrossingValue(check.previous);
    }
}

void CCordaxProtocolHandler::SnapShotDataPackHandler(const unsigned char* payload)
{
    Trace("SnapShotDataPackHandler");
    m_SnapshotPending = false;
    ConvertLoggerDataSample(payload, true, false);
    QList<int> readings;
    const int sensors = qBound(0, int(m_NumberOfSensors), int(Cordax::PortCount));
    for (int i = 0; i < sensors; ++i) {
        const int reading = CordaxAnalogValue(Values()[i], 1.0, 0.0);
        m_SnapshotReading[i] = reading;
        m_commands.StoreSnapshotReading(i, m_SensorSlot[i], reading);
        readings.append(reading);
    }
    m_services.SetupInfo().SetSnapshotValues(readings);
    m_services.Settings().SaveSettings();
    m_services.Hub().SingnalLoggerSnapShotArrived();
}

void CCordaxProtocolHandler::CreateDataEntry(int, int experimentType)
{
    m_ExperimentType = experimentType;
    m_runData.CreateDataEntries(m_pLogger, static_cast<unsigned char>(experimentType));
}

void CCordaxProtocolHandler::UploadFirmware(CommandParametersStruct& record)
{
    // The firmware steps run on the logger's replies, but no image is sent.
    record.firmwareChunkSize = 0;
}

void CCordaxProtocolHandler::RunAckHandler()
{
    Trace("RunAckHandler");
    m_RunStartMarker = -1;
    m_StopRequestCount = 0;
    m_EndAnnounced = false;
    m_StorageClosed = false;
    m_RunWatch.Stop();
    PreRunResetVaribles();
}

void CCordaxProtocolHandler::StopAckHandler()
{
    Trace("StopAckHandler");
    // The end was announced when the stop went out; this only confirms it.
    EndExperiment();
}

void CCordaxProtocolHandler::SnapShotAckHandler()
{
    m_SnapshotPending = true;
}

void CCordaxProtocolHandler::ManualSampleShotAckHandler()
{
    SignalCmdRecivedEvent();
}
