// The sensor-link manager's threads, the status ticks before a command,
// closing, exit, and its answers to the ILogger operations.

#include "loggers/cordax/CordaxManager.h"

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "loggers/CandidatePorts.h"
#include "loggers/CyclicBuffer.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/KeptSamples.h"
#include "loggers/LoggerPorts.h"
#include "loggers/OverdueRun.h"
#include "loggers/PortOpenFailure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

void Note(const char* text)
{
    MyOutputDebugString(text, TraceCordaxManager);
}

QString LoggerName()
{
    return QCoreApplication::translate("CCordaxManager", "TESKLink");
}

// Moves what the port holds into the ring, noting when each chunk came, and
// wakes the process-data thread; as ReceiveIntoRing. Each chunk is noted as it
// comes, before that thread is told of it: a place told by arrival time is the
// time of receipt, however long the thread then waits for a processor.
qint64 ReceiveStamped(CSerialPort& port, CCyclicBuffer& ring, CCordaxArrivals& arrivals, CWakeFlag& wake)
{
    const qint64 moved = port.ReceiveIntoRing(ring, [&] {
        arrivals.Came(ring.WrittenTotal());
        wake.Wake();
    });
    if (moved > 0)
        wake.Wake();
    return moved;
}

// The receive poll's clock also takes the packets held back for a further
// answer to a resent run request once none can come (none among what came,
// which is handled by then), and ends a run whose last packets never came: no
// packet would run either check. Each step under the lock of the receive steps.
void TickRun(CCordaxRunTracker& run, CCyclicBuffer& ring, QMutex& stepMutex, const CordaxTimings& timings,
    ILoggerServices& services, const CCandidatePorts& ports)
{
    if (run.HoldsPackets()) {
        QMutexLocker step(&stepMutex);
        if (!ring.SomethingInCycliceBufferFunction())
            run.ReleaseHeldPackets(timings.repeatedRunAckWaitMs);
    }
    if (!run.IsRunning())
        return;
    OverdueRunEnd end = OverdueRunEnd::NotOverdue;
    SampleShortfall shortfall;
    {
        QMutexLocker step(&stepMutex);
        end = run.EndOverdueRun(timings.runEndSilentIntervals, timings.runEndMinSilenceMs, shortfall);
    }
    if (end == OverdueRunEnd::EndedShort)
        services.ReportRunEndedShort(ports.OpenedPath(), shortfall);
    else if (end == OverdueRunEnd::Ended && !shortfall.Empty())
        services.ReportRunIncomplete(shortfall);
}

} // namespace

CCordaxManager::CCordaxManager(const CLoggerPorts& ports)
    : CCordaxProtocolHandler(ports)
    , m_run(Catalogue(), *this, this, ports, m_Timings)
    , m_transmitter(m_Timings, m_ExitThreads, m_Link, *this)
    , m_detection(Detection(), m_Timings, m_services, m_Link, *this)
{
    SetRunState(&m_run.RunState());
    SetLogger(this);
    SetReplyHandler(&m_run);

    m_RxThread.InitProc(&CCordaxManager::RxThreadProc, this);
    // The process-data loop, like the transmitter's, runs by itself until exit,
    // waiting on its condition, so a wake given while it is busy is never lost:
    // it is started once, here.
    m_ProcessDataThread.SetSingleCall(true);
    m_ProcessDataThread.InitProc(&CCordaxManager::ProcessDataThreadProc, this);
    m_transmitter.Start();
    m_ProcessDataThread.StartWork(0);

    InitializeRateInfoArray();
}

CCordaxManager::~CCordaxManager()
{
    // The workers use the queue, the ring and the port: they are joined before
    // any of those is destroyed.
    ExitManager();
}

// ---------------------------------------------------------------- threads

void CCordaxManager::RxThreadProc(void* self)
{
    static_cast<CCordaxManager*>(self)->CordaxRx();
}

void CCordaxManager::ProcessDataThreadProc(void* self)
{
    static_cast<CCordaxManager*>(self)->ProcessDataLoop();
}

void CCordaxManager::SendCmdExThreadProc(void* self)
{
    static_cast<CCordaxManager*>(self)->SendCmdExTimer();
}

void CCordaxManager::CordaxRx()
{
    qint64 moved = 0;
    {
        QMutexLocker lock(&m_RxMutex);
        if (!PortOpened())
            return;
        moved = ReceiveStamped(*this, *this, Arrivals(), m_ProcessDataWake);
        if (moved < 0 && PortOpened() && Connected() && !m_PortLossReported.exchange(true)) {
            // The device went away under an open port: the program hears of it like
            // of an unplugged device, whether or not the system reports it too.
            Note("CordaxRx: the port failed, reporting the logger as removed");
            ReportPortGone();
            return;
        }
    }
    // Bytes read in this poll may end a data packet's frame or begin the next:
    // a packet waits for them. Once none have come for a while, the line is
    // quiet and a packet that waits is judged by what came.
    const qint64 silentMs = Arrivals().MsSinceLast();
    const bool quiet = moved <= 0 && (silentMs < 0 || silentMs >= m_Timings.Get().lineQuietMs);
    if (quiet != LineQuiet()) {
        QMutexLocker step(&m_StepMutex);
        SetLineQuiet(quiet);
        if (quiet && SomethingInCycliceBufferFunction())
            m_ProcessDataWake.Wake();
    }
    TickRun(m_run, *this, m_StepMutex, m_Timings.Get(), m_services, m_detection.Ports());
}

void CCordaxManager::ReportPortGone()
{
    QextPortInfo info;
    info.portName = m_detection.Ports().OpenedPath();
    info.physName = info.portName;
    info.vendorID = CDeviceDetectionManager::SensorLinkVendor;
    info.productID = CDeviceDetectionManager::SensorLinkProduct;
    m_services.ReportDeviceRemoved(info);
}

void CCordaxManager::ProcessDataLoop()
{
    for (;;) {
        if (!m_ProcessDataWake.Wait())
            return;
        for (;;) {
            if (m_ExitThreads)
                return;
            QMutexLocker step(&m_StepMutex);
            if (!SomethingInCycliceBufferFunction())
                break;
            if (!DataReceivedHandler(m_CurrentCommand))
                break;
        }
    }
}

// ---------------------------------------------------------------- commands

void CCordaxManager::AddSafeCommand(const CommandParametersStruct& record, bool startNow)
{
    Note("AddSafeCommand ");
    if (!Connected())
        return;
    m_transmitter.Queue(record, false);
    if (startNow)
        StartTxEvent();
}

void CCordaxManager::StartTxEvent()
{
    Note("StartTxEvent ");
    m_transmitter.Wake();
}

void CCordaxManager::AddSetupCmd(CommandParametersStruct record)
{
    Note("Usb >> AddSetupCmd");
    unsigned char positions[32] = {};
    const int count = m_services.SetupInfo().GetSensorListIndex(positions, int(sizeof positions));
    m_run.SetActivePositions(positions, count);
    record.command = CMD_SETUP_PART1;
    AddSafeCommand(record, false);
    record.command = CMD_SETUP_PART2;
    AddSafeCommand(record, true);
}

void CCordaxManager::ExecuteCordaxCmd(short code)
{
    Note("ExecuteCordaxCmd");
    // A logger in its boot loader takes no command but the firmware's.
    if (PortOpened() && Connected() && BootLoaderMode())
        return;
    if (!m_run.IsRunning()) {
        SendCmdEx(static_cast<unsigned char>(code & 0xFF), m_Timings.Get().statusTickMs);
    } else if (m_run.Status().LoggerRateCode() == 0) {
        m_commands.SendManualSampleCmd(this, true);
    }
}

void CCordaxManager::SendCmdEx(unsigned char code, int ms)
{
    Note("SendCmdEx");
    m_SendCmdExCode = code;
    SetStatusSeen(false);
    m_SendCmdExTicks = 0;
    // Ticks already running keep their period; the new code rides on them.
    m_SendCmdExThread.StartIfStopped(ms);
}

void CCordaxManager::SendCmdExTimer()
{
    Note("SendCmdExTimer");
    const int ticks = ++m_SendCmdExTicks;
    if (StatusSeen()) {
        SetStatusSeen(false);
        m_SendCmdExThread.Stop();
        CordaxPreCommandGuiUpdate();
        return;
    }
    if (ticks <= MaxStatusTicks) {
        StatusReq();
        return;
    }
    m_SendCmdExThread.Stop();
    Note("Cordax Stuck Not Responding !!!!!!!!!!!!!!!!!");
}

void CCordaxManager::CordaxPreCommandGuiUpdate()
{
    switch (m_SendCmdExCode) {
    case CMD_SETUP:
        m_commands.SendSetupCmd(this, false);
        StartTxEvent();
        break;
    case CMD_TIMING_RUN:
        m_commands.SendTimingRunCmd(this, false);
        StartTxEvent();
        break;
    case CMD_RUN:
        if (Connected())
            m_commands.SendSetupCmd(this, true);
        if (m_commands.CurrentRunMode() == 1)
            m_commands.SendTimingRunCmd(this, true);
        else
            m_commands.SendRunCmd(this, true);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- the link

bool CCordaxManager::StartRxEvent()
{
    Note("StartRxEvent");
    bool opened = false;
    {
        QMutexLocker lock(&m_RxMutex);
        opened = OpenPort(BaudRate);
    }
    if (!opened) {
        SetPortOpened(false);
        // The detection gives the port up at once; the user hears why when it ends.
        m_services.ReportPortOpenFailure(DescribePortOpenFailure(PortName(), lastOpenError()));
        return false;
    }
    m_detection.Ports().SetOpened(PortName());
    m_PortLossReported = false;
    {
        // The receive poll tells from now on when the line is quiet.
        QMutexLocker step(&m_StepMutex);
        SetLineQuiet(false);
    }
    SetPortOpened(true);
    // The receive poll runs from the first open port to exit; it reads only
    // while a port is open.
    m_RxThread.StartWork(ReceivePollMs);
    return true;
}

void CCordaxManager::AnnounceConnected(quint64 link)
{
    // Announced from the GUI thread, where the logger is closed when it is
    // unplugged: a close that comes first leaves nothing to announce, and one
    // that comes after is announced after this.
    QMetaObject::invokeMethod(
        this,
        [this, link] {
            if (!Connected() || m_Link.Current() != link)
                return;
            m_services.Hub().SignalLoggerConnected(LoggerName());
        },
        Qt::QueuedConnection);
}

void CCordaxManager::BeginCommand(const CommandParametersStruct& record)
{
    QMutexLocker step(&m_StepMutex);
    m_CurrentCommand = record;
}

bool CCordaxManager::AckAmongArrivedReplies()
{
    {
        QMutexLocker lock(&m_RxMutex);
        // A failed port is the receive poll's to report.
        if (PortOpened())
            ReceiveStamped(*this, *this, Arrivals(), m_ProcessDataWake);
    }
    {
        // The bytes in the ring now, and no more: a stream that goes on is the
        // process-data thread's. Each step takes at least one byte.
        QMutexLocker step(&m_StepMutex);
        for (int steps = numAvailableBytes(); steps > 0 && SomethingInCycliceBufferFunction(); --steps)
            if (!DataReceivedHandler(m_CurrentCommand))
                break;
    }
    return WaitforCmdRecivedEvent(0);
}

void CCordaxManager::SendCurrentCommand(unsigned char attempt)
{
    // Under the receive-step lock, so the handler's state is never changed by
    // the two threads at once.
    QMutexLocker step(&m_StepMutex);
    SendCommandHandler(m_CurrentCommand, attempt);
}

bool CCordaxManager::OpenCandidate(const QString& path)
{
    SetPortName(path);
    return StartRxEvent();
}

void CCordaxManager::AnnounceFoundLogger(quint64 link)
{
    m_commands.UpdateSenosrsInfo(this);
    m_services.Settings().SaveSettings();
    AnnounceConnected(link);
}

bool CCordaxManager::ClaimFoundLogger(quint64& link)
{
    // The cable may have been pulled since the handshake: only a logger whose
    // link is still open is marked connected. A close takes the step lock to
    // undo the same, so one of the two comes wholly first.
    QMutexLocker step(&m_StepMutex);
    const bool open = Detection().Found() && PortOpened();
    if (open) {
        SetConnected(true);
        link = m_Link.Current();
    }
    return open;
}

// ---------------------------------------------------------------- closing and exit

void CCordaxManager::ClosePortNow()
{
    SetPortOpened(false);
    QMutexLocker lock(&m_RxMutex);
    ClosePort();
}

void CCordaxManager::CloseLogger(bool noGoodbye)
{
    Note("CloseLogger");
    if (!noGoodbye && Connected() && PortOpened())
        GoodbyeReq();
    // Waits and resends of the transmit thread for this link end now.
    m_Link.Close();
    ClosePortNow();
    {
        QMutexLocker step(&m_StepMutex);
        m_LostRun = m_run.SamplesAtLoss();
        // A closed logger runs no experiment; the windows were told by whoever
        // closed it. Under the lock: a stopped run's word is taken from its places.
        m_run.LinkClosed();
    }
    bool detectionFound = false;
    {
        // Under the step lock: a handshake handled at this moment has set its
        // flags before, and none is handled after, so the logger stays closed.
        QMutexLocker step(&m_StepMutex);
        SetConnected(false);
        // A logger found by the detection but not yet announced is forgotten
        // with its link: the next poll has nothing to announce.
        detectionFound = Detection().Found();
        if (detectionFound)
            Detection().Set(CCordaxDetectionState::DetectionIdle);
        m_CurrentCommand = CommandParametersStruct();
        ResetReceiveState();
        ClearCyclicCBuffer();
        Arrivals().Clear();
    }
    if (detectionFound)
        m_detection.Poll().Stop();
    m_transmitter.Clear();
}

void CCordaxManager::ExitManager()
{
    if (m_Exited.exchange(true))
        return;
    Note("ExitManager Enter");
    m_ExitThreads = true;
    m_SendCmdExThread.Exit();
    m_detection.Poll().Exit();
    m_Link.WakeAll();
    m_transmitter.Exit();
    m_ProcessDataWake.WakeForExit();
    CThreadWorker* workers[] = {&m_ProcessDataThread, &m_RxThread};
    for (CThreadWorker* worker : workers)
        worker->Exit();
    // Every loop ends on m_ExitThreads within one wait slice, so the joins are bounded.
    m_SendCmdExThread.Wait();
    m_detection.Poll().Wait();
    m_transmitter.Wait();
    for (CThreadWorker* worker : workers)
        worker->wait();
    Note("ExitManager Leave");
}

// ---------------------------------------------------------------- ILogger

void CCordaxManager::StartDetection()
{
    Note("StartDetection");
    m_detection.StartDeviceDetection();
}

void CCordaxManager::StopDetection()
{
    m_detection.Stop();
}

void CCordaxManager::ExecuteDextrionCmd(short code)
{
    if (code == CMD_RUN)
        m_run.ForgetRunning();
    ExecuteCordaxCmd(code);
}

void CCordaxManager::SendCmd(CommandParametersStruct record, bool startNow)
{
    const int delayMs = m_Timings.Get().sendCmdDelayMs;
    if (delayMs > 0)
        QThread::msleep(static_cast<unsigned long>(delayMs));
    if (record.command == CMD_SETUP)
        AddSetupCmd(record);
    else
        AddSafeCommand(record, startNow);
}

void CCordaxManager::SendStatusReq()
{
    StatusReq();
}

void CCordaxManager::SendStopReq()
{
    StopReq();
}

bool CCordaxManager::IsComInitilazied()
{
    return PortOpened();
}

bool CCordaxManager::IsConnected()
{
    return Connected();
}

bool CCordaxManager::IsRunning()
{
    return m_run.IsRunning();
}

bool CCordaxManager::IsFirmwareBusy()
{
    return FirmwareBusy();
}

bool CCordaxManager::IsAutoDetectMode()
{
    return AutoDetectMode();
}

int CCordaxManager::GetNumberOfSensors()
{
    return m_run.Status().SensorCount();
}

int CCordaxManager::GetLoggerSensorList(unsigned char* slotList)
{
    if (!slotList)
        return 0;
    std::memset(slotList, 0, 4);
    return m_run.Status().SensorSlots(slotList);
}

int CCordaxManager::GetActiveSensorListIndex(unsigned char* positions)
{
    if (!positions)
        return 0;
    std::memset(positions, 0, 4);
    return m_run.ActivePositions(positions);
}

int CCordaxManager::GetNumberOfSamples()
{
    return m_run.Status().NumberOfSamples();
}

int CCordaxManager::GetSampleRateCode()
{
    return m_run.Status().LoggerRateCode();
}

int CCordaxManager::GetNumberOfSamples(unsigned char code)
{
    return CGlobalTable::GetNumberOfSamples(code);
}

int CCordaxManager::GetNumberOfSamplesCode(int samples)
{
    return CGlobalTable::GetNumberOfSamplesCode(samples) & 0xFF;
}

int CCordaxManager::GetLoggerRateCode(int uiRateCode, int)
{
    return CCordaxProtocolTables::GetLoggerRateCode(uiRateCode);
}

int CCordaxManager::GetUiRateCode(int loggerRateCode)
{
    return CCordaxProtocolTables::GetUiRateCode(loggerRateCode);
}

int CCordaxManager::GetMaxRate(short sensors)
{
    return MaxRate(sensors);
}

ExperimentInterval CCordaxManager::GetExperimentInterval(short uiRateCode, short sensors)
{
    return GetLoggertExperimentInterval(uiRateCode, sensors);
}

double CCordaxManager::GetZeroConst(int channel, int)
{
    return double(m_run.Status().ZeroConst(channel));
}

const char* CCordaxManager::GetName()
{
    return nullptr;
}

LoggerTypeCode CCordaxManager::GetType()
{
    return LoggerType();
}

int CCordaxManager::GetPortNumber()
{
    return PortNumberOfName(m_detection.Ports().Current());
}

void CCordaxManager::GetVersion(int& v1, int& v2, int& v3, int& v4, int& v5, int& v6)
{
    v1 = int(FirmwareVersion());
    v2 = 0;
    v3 = int(HardwareVersion());
    v4 = 0;
    v5 = 1;
    v6 = 0;
}

void CCordaxManager::Exit()
{
    if (m_Exited)
        return;
    // The pause lets a last request reach a connected logger before its goodbye.
    const int exitDelayMs = m_Timings.Get().exitDelayMs;
    if (Connected() && exitDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(exitDelayMs));
    CloseLogger(false);
    ExitManager();
}

int CCordaxManager::GetExpirmentType()
{
    return m_run.ExperimentKind();
}

// ---------------------------------------------------------------- ISensorLinkFamily

bool CCordaxManager::IsOwnPort(const QString& path) const
{
    return m_detection.Ports().NamesOpened(path);
}

void CCordaxManager::RequestSetup()
{
    SendCmdEx(CMD_SETUP, m_Timings.Get().statusTickMs);
}

SampleShortfall CCordaxManager::TakeLostRunShortfall(bool withUnsent)
{
    QMutexLocker step(&m_StepMutex);
    return std::exchange(m_LostRun, RunSamplesSoFar()).Shortfall(withUnsent);
}

qint64 CCordaxManager::MsSinceLastRunEnded() const
{
    const QElapsedTimer& since = m_run.SinceLastRunEnd();
    return since.isValid() ? since.elapsed() : 0;
}
