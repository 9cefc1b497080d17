/*
 * Turns commands into frames for the logger and its replies into stored values. A request that
 * depends on settings takes a fresh copy of the set-up, lets a builder function make the frame and
 * passes it to Send. Run and timing requests also publish a plan, which stays pending until an
 * acknowledgement makes it the current one or a close drops it. Hello, status and download replies
 * are parsed into a local record first, so a malformed one reaches neither the members, the set-up
 * model nor the caller. A hello has to be handled before a status reply, because it determines how
 * the status is read.
 */
#include "loggers/sondrel/SondrelProtocol.h"
#include "loggers/LoggersLog.h"

#include "core/PradovalSignals.h"
#include "core/Trace.h"
#include "loggers/sondrel/SondrelSetupBridge.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>
#include <cstring>

namespace {

// The Latin-1 bytes are a temporary that lives until the call returns, so the pointer must not be
// kept beyond it.
void Trace(const QString& text)
{
    MyOutputDebugString(text.toLatin1().constData(), TraceSondrelProtocol);
}

} // namespace

// The serial port base is built before m_services is set, so it takes its argument from the
// services parameter and not from the member.
CSondrelProtocol::CSondrelProtocol(ILoggerServices& services, ILoggerCommands& commands)
    : CSerialPort(services.Rfcomm())
    , m_services(services)
    , m_commands(commands)
{
    ResetLoggerInfo();
}

CSondrelProtocol::~CSondrelProtocol() = default;

// The catalogue is copied without a lock, while the request builders and reply parsers read it
// directly. Set it before requests and replies are under way on other threads.
void CSondrelProtocol::SetCatalogue(const CSondrelCatalogue& catalogue)
{
    m_catalogue = catalogue;
}

void CSondrelProtocol::Send(QByteArray frame)
{
    SendToMulti(frame);
}

// Only an array of exactly four bytes binds here, so the length is fixed by the type; frames of
// other lengths go through the QByteArray overload.
void CSondrelProtocol::Send(const unsigned char (&frame)[4])
{
    SendToMulti(frame);
}

SondrelRequestSetup CSondrelProtocol::CurrentRequestSetup() const
{
    return ReadSondrelRequestSetup(m_services.SetupInfo());
}

// The plan and its flag change under one lock, so an acknowledgement sees both or neither. A
// second request built before the first is acknowledged replaces its plan.
void CSondrelProtocol::PublishRunPlan(const SondrelRunPlan& plan)
{
    QMutexLocker lock(&m_runPlanMutex);
    m_requestedRunPlan = plan;
    m_runPlanPending = true;
}

SondrelRunPlan CSondrelProtocol::RequestedRunPlan() const
{
    QMutexLocker lock(&m_runPlanMutex);
    return m_requestedRunPlan;
}

SondrelRunPlan CSondrelProtocol::CurrentRunPlan() const
{
    QMutexLocker lock(&m_runPlanMutex);
    return m_currentRunPlan;
}

// Clearing the flag lets each published plan be taken once: a repeated acknowledgement gets false
// and the current plan stays. The requested plan is copied, not emptied, because the next timing
// request starts from it.
bool CSondrelProtocol::TakeRequestedRunPlan()
{
    QMutexLocker lock(&m_runPlanMutex);
    if (!m_runPlanPending)
        return false;
    m_runPlanPending = false;
    m_currentRunPlan = m_requestedRunPlan;
    return true;
}

// Only the flag is cleared. RequestedRunPlan still returns the last plan built, and the plan of
// the current run is untouched.
void CSondrelProtocol::ForgetRequestedRunPlan()
{
    QMutexLocker lock(&m_runPlanMutex);
    m_runPlanPending = false;
}

void CSondrelProtocol::HelloReq()
{
    Trace(QStringLiteral("HelloReq to port:%1").arg(PortName()));
    Send(BuildHelloRequest(QDateTime::currentDateTime()));
}

void CSondrelProtocol::StatusReq()
{
    Send(SondrelStatusString);
}

void CSondrelProtocol::StopReq(int)
{
    Trace(QStringLiteral("StopReq"));
    // Whatever is still queued belongs to the run being stopped; the machine
    // starts over with the stop acknowledgement.
    ClearCyclicCBuffer();
    m_receiveState = SONDREL_STATE_SYNC_1;
    // Sent last, because clearing the ring or resetting the state after sending could discard the
    // first bytes of the acknowledgement.
    Send(SondrelStopString);
}

void CSondrelProtocol::GoodbyeReq()
{
    Trace(QStringLiteral("GoodByeReq"));
    Send(SondrelGoodByeString);
}

void CSondrelProtocol::RunReq(bool newRun)
{
    Trace(QStringLiteral("RunReq"));
    const SondrelRunRequest run = BuildRunRequest(CurrentRequestSetup(), m_catalogue, m_connectedViaBluetooth);
    // Starting from an empty plan keeps the fields of an earlier timing request out of this run.
    SondrelRunPlan plan;
    plan.newRun = newRun;
    plan.timed = run.timed;
    plan.samplesPerPacket = run.samplesPerPacket;
    plan.expectedPackets = run.expectedPackets;
    plan.numberOfSamples = run.numberOfSamples;
    plan.sampleSeconds = run.sampleSeconds;
    plan.activeChannelCount = run.activeChannelCount;
    // The whole source array is copied, so the plan's array must be at least as long.
    std::copy(std::begin(run.activeListIndex), std::end(run.activeListIndex), std::begin(plan.activeListIndex));
    plan.offlineRun = run.offlineRun;
    // Published before the request leaves: its acknowledgement cannot come first.
    PublishRunPlan(plan);
    // The numbers are read back from the finished frame, high byte first, so the trace shows what
    // is really sent. Bytes 00 03 E8 at 9 to 11 give 3 * 256 + 232 = 1000. Without the quint8
    // casts, a signed char E8 would count as -24 and spoil the sum.
    Trace(QStringLiteral("PacketSize %1 NumberOfSample %2 RateCode  %3")
              .arg(run.samplesPerPacket)
              .arg(quint8(run.frame[9]) << 16 | quint8(run.frame[10]) << 8 | quint8(run.frame[11]))
              .arg(quint32(quint8(run.frame[4]) << 24 | quint8(run.frame[5]) << 16 | quint8(run.frame[6]) << 8
                  | quint8(run.frame[7]))));
    Send(run.frame);
}

// No plan is published here, so a pending plan stays pending and the current run keeps its own.
void CSondrelProtocol::SnapShotReq()
{
    Trace(QStringLiteral("SnapShotReq"));
    Send(BuildSnapshotRequest(CurrentRequestSetup(), m_catalogue));
}

void CSondrelProtocol::TimingByTriggerAfterReq()
{
    Trace(QStringLiteral("TimingByTriggerAfterReq"));
    const SondrelTimingRequest timing = BuildTimingByTriggerRequest(CurrentRequestSetup(), m_catalogue);
    // The gates are the run's channels; the positions stay those of the last run.
    SondrelRunPlan plan = RequestedRunPlan();
    plan.timing = true;
    plan.newRun = true;
    plan.timed = false; // events, no sampled packets
    plan.activeChannelCount = timing.gateCount;
    // Published before sending for the same reason as in RunReq.
    PublishRunPlan(plan);
    qCDebug(lcLoggers, "TimingByTriggerAfterReq");
    Send(timing.frame);
    qCDebug(lcLoggers, "TimingByTriggerAfterReq 2");
}

void CSondrelProtocol::SetSensorRangeReq()
{
    Trace(QStringLiteral("SetSensorRangeReq"));
    Send(BuildSetSensorRangeRequest(CurrentRequestSetup(), m_catalogue));
}

void CSondrelProtocol::SetCalibrationReq()
{
    Trace(QStringLiteral("SetCalibrationReq"));
    Send(BuildSetCalibrationRequest(CurrentRequestSetup()));
}

void CSondrelProtocol::WriteSensorIdReq()
{
    Trace(QStringLiteral("WriteSensorIdReq"));
    Send(BuildWriteSensorIdRequest(CurrentRequestSetup()));
}

void CSondrelProtocol::SetLedsReq()
{
    Send(BuildSetLedsRequest(CurrentRequestSetup()));
}

void CSondrelProtocol::SetBuzzerReq()
{
    // The loggers have no buzzer request: the command sends nothing.
    Trace(QStringLiteral("SetBuzzerReq"));
}

void CSondrelProtocol::KeepAliveReq()
{
    qCDebug(lcLoggers, "KeepAliveReq");
    Send(SondrelKeepAliveString);
}

void CSondrelProtocol::DownloadDataReq()
{
    Trace(QStringLiteral("DownloadDataReq"));
    Send(SondrelDownloadDataString);
}

void CSondrelProtocol::EnterBootloaderModeReq()
{
    Send(SondrelEnterBootloaderModeString);
}

void CSondrelProtocol::EnterBootloaderInfoModeReq(qint32 firmwareSize)
{
    Trace(QStringLiteral("EnterBootloaderInfoModeReq"));
    Send(BuildEnterBootloaderInfoModeRequest(firmwareSize));
}

void CSondrelProtocol::SendBootloaderDataPacketReq(quint16 block, const char* data, int count)
{
    Trace(QStringLiteral("BootloaderDataPacketReq"));
    // A null pointer or a negative count becomes a count of zero, so the builder is not asked to
    // copy from nowhere. The request still goes out under its block number.
    if (!data || count < 0)
        count = 0;
    Send(BuildBootloaderDataPacketRequest(block, data, count));
}

void CSondrelProtocol::LeaveBootloaderModeReq(quint16 crc)
{
    Trace(QStringLiteral("LeaveBootloaderModeReq"));
    Send(BuildLeaveBootloaderModeRequest(crc));
}

void CSondrelProtocol::OpenDigitalOutReq()
{
    Trace(QStringLiteral("OpenDigitalOutReq"));
    Send(BuildOpenDigitalOutRequest());
}

void CSondrelProtocol::RenameReq()
{
    Trace(QStringLiteral("RenameReq"));
    Send(BuildRenameRequest());
}

void CSondrelProtocol::ShutdownReq()
{
    Trace(QStringLiteral("ShutdownReq"));
    Send(SondrelShutdownString);
}

void CSondrelProtocol::OpenUartBridgeReq()
{
    Trace(QStringLiteral("OpenUartBridgeReq"));
    Send(SondrelOpenUartBridgeString);
}

void CSondrelProtocol::CloseUartBridgeReq()
{
    Trace(QStringLiteral("CloseUartBridgeReq"));
    Send(SondrelCloseUartBridgeString);
}

void CSondrelProtocol::SendUartBridgeDataReq()
{
    Trace(QStringLiteral("SendUartBridgeDataReq"));
    Send(SondrelSendUartBridgeDataString);
}

void CSondrelProtocol::ReadUartBridgeDataReq()
{
    Trace(QStringLiteral("ReadUartBridgeDataReq"));
    Send(SondrelReadUartBridgeDataString);
}

void CSondrelProtocol::SendLogReq()
{
    Trace(QStringLiteral("SendLogReq"));
    Send(SondrelSendLogString);
}

bool CSondrelProtocol::isReverseTrigger(int sensorId) const
{
    return m_catalogue.isReverseTrigger(sensorId);
}

int CSondrelProtocol::ConvertFwSensoreIdToSensorInfoPostion(int id) const
{
    return m_catalogue.ConvertFwSensoreIdToSensorInfoPostion(id);
}

// With m_logLength at zero, SendLogRes copies nothing.
void CSondrelProtocol::ResetLoggerInfo()
{
    {
        QMutexLocker lock(&m_helloMutex);
        m_hello = SondrelHelloReply();
    }
    m_battery = 0;
    m_logLength = 0;
    std::fill(std::begin(m_logBuffer), std::end(m_logBuffer), 0);
}

SondrelHelloReply CSondrelProtocol::LastHello() const
{
    QMutexLocker lock(&m_helloMutex);
    return m_hello;
}

bool CSondrelProtocol::HelloRes(const unsigned char* payload, int length, SondrelHelloReply& hello)
{
    SondrelHelloReply reply;
    if (!ParseHelloReply(payload, length, reply)) {
        Trace(QStringLiteral("HelloRes: reply too short (%1 bytes), dropped").arg(length));
        return false;
    }
    {
        // The lock covers just the assignment. QMutex is not recursive by default, so a directly
        // connected slot calling LastHello during the name signal below would deadlock if the lock
        // were still held.
        QMutexLocker lock(&m_helloMutex);
        m_hello = reply;
    }
    // Set before the set-up model is updated, and used by StatusRes for later status replies.
    m_lowRateModel = reply.IsLowRateModel();
    ApplySondrelHello(m_services.SetupInfo(), m_lowRateModel);
    const QString name = SondrelLoggerName(reply, m_services.PortFriendlyName());
    m_services.Hub().SignalLoggerNameUpdate(name);
    hello = reply;
    return true;
}

bool CSondrelProtocol::StatusRes(const unsigned char* payload, int length, SondrelStatusReply& status)
{
    SondrelStatusReply reply;
    // The layout depends on the last hello: its model flag and info[5]. After ResetLoggerInfo,
    // info[5] is that of an empty record until the next hello arrives.
    if (!ParseStatusReply(payload, length, m_lowRateModel, LastHello().info[5], m_catalogue, reply)) {
        Trace(QStringLiteral("StatusRes: malformed reply of %1 bytes, dropped").arg(length));
        return false;
    }
    m_battery = reply.battery;
    m_services.Hub().SignalBatteryLevelUpdate(reply.battery);
    ApplySondrelStatus(m_services.SetupInfo(), reply.calibrations);
    status = reply;
    return true;
}

bool CSondrelProtocol::DownloadDataRes(const unsigned char* payload, int length, SondrelDownloadReply& download)
{
    Trace(QStringLiteral("DownloadDataRes"));
    SondrelDownloadReply reply;
    if (!ParseDownloadReply(payload, length, m_catalogue, reply)) {
        Trace(QStringLiteral("DownloadDataRes: malformed reply of %1 bytes, dropped").arg(length));
        return false;
    }
    // Only the number of samples goes to the set-up model; the caller gets the full record.
    ApplySondrelDownload(m_services.SetupInfo(), reply.numberOfSamples);
    download = reply;
    return true;
}

bool CSondrelProtocol::KeepAliveRes(const unsigned char* payload, int length)
{
    MyOutputDebugString("KeepAliveRes", TraceCordaxProtocol);
    unsigned char battery = 0;
    if (!ParseKeepAliveReply(payload, length, battery))
        return false;
    // The battery level is stored without a hub signal, unlike in StatusRes. A reply that fails to
    // parse returns earlier and so does not count as a sign of life.
    m_battery = battery;
    m_commands.KeepAliveReplyArrived();
    return true;
}

// There are two results: the return value says whether the reply could be read, and left says
// whether the logger reported success. A readable refusal therefore returns true with left set to
// false.
bool CSondrelProtocol::LeaveBootloaderRes(const unsigned char* payload, int length, bool& left)
{
    bool success = false;
    if (!ParseLeaveBootloaderReply(payload, length, success))
        return false;
    left = success;
    Trace(
        payload[0] == 1 ? QStringLiteral("LeaveBootloaderRes  SUCCESS") : QStringLiteral("LeaveBootloaderRes  FAILED"));
    return true;
}

bool CSondrelProtocol::BootLoaderInfoPacketRes(const unsigned char* payload, int length)
{
    MyOutputDebugString("BootLoaderInfoPacketRes", TraceCordaxProtocol);
    return ParseBootLoaderInfoPacketReply(payload, length, m_bootInfoValue);
}

bool CSondrelProtocol::SendLogRes(const unsigned char* payload, int length)
{
    Trace(QStringLiteral("SendLogRes"));
    if (!payload || length < 0)
        return false;
    // The smallest of the three limits keeps the copy inside both the payload and the 39-byte
    // buffer. A count of zero still returns true.
    const int count = std::min({int(m_logLength), length, int(sizeof m_logBuffer)});
    std::memcpy(m_logBuffer, payload, size_t(count));
    return true;
}

// Reads the five header bytes only; whether the samples announced really follow is for the caller
// to check.
bool CSondrelProtocol::DataPacketFormat(const unsigned char* payload, int length, SondrelPacketHeader& header)
{
    Trace(QStringLiteral("DataPacketFormat"));
    if (!payload || length < 5)
        return false;
    // The counter is sent high byte first: 00 00 01 2C gives 256 + 44 = 300. The casts keep a
    // first byte of 80 or more from being shifted into the sign bit of an int.
    header.sampleCounter
        = quint32(payload[0]) << 24 | quint32(payload[1]) << 16 | quint32(payload[2]) << 8 | payload[3];
    // One byte holds this value, so a packet announces at most 255 samples, and zero is passed on
    // as it is.
    header.samplesPerPacket = payload[4];
    return true;
}
