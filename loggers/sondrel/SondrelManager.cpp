// The wireless manager's threads, command queue, transmit loop, the link's
// opening and closing, exit, and its answers to the ILogger operations.

#include "loggers/sondrel/SondrelManager.h"

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/KeptSamples.h"
#include "loggers/PortOpenFailure.h"
#include "loggers/serialport/RfcommAccess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstring>

namespace {

void Note(const char* text)
{
    MyOutputDebugString(text, TraceSondrelManager);
}

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

CSondrelManager::CSondrelManager(const CLoggerPorts& ports)
    : CSondrelProtocolHandler(ports.services, ports.commands)
    , m_watchdog(m_timings, *this)
    , m_transmitter(m_timings, m_exit, m_link, *this)
    , m_detection(m_timings, m_services, m_link, *this)
    , m_firmware(*this, m_services, *this)
    , m_run(Catalogue(), *this, ports, m_timings, m_link, m_watchdog, m_firmware, *this)
{
    SetRunState(&m_run.RunState());
    SetReplyHandler(&m_run);

    m_rxWorker.InitProc(&CSondrelManager::RxThreadProc, this);
    // The process-data callback loops by itself until exit, so it is started
    // once, here, and then waits for work; so does the transmitter's.
    m_pdWorker.SetSingleCall(true);
    m_pdWorker.InitProc(&CSondrelManager::ProcessDataThreadProc, this);
    m_transmitter.Start();
    m_pdWorker.StartWork(0);
}

CSondrelManager::~CSondrelManager()
{
    // The workers use the queue, the ring and the port: they are joined before
    // any of those is destroyed.
    ExitManager();
}

// ---------------------------------------------------------------- threads

void CSondrelManager::RxThreadProc(void* self)
{
    static_cast<CSondrelManager*>(self)->SondrelRx();
}

void CSondrelManager::ProcessDataThreadProc(void* self)
{
    static_cast<CSondrelManager*>(self)->ProcessDataLoop();
}

void CSondrelManager::SondrelRx()
{
    if (!m_portOpened)
        return;
    // Bytes read in this poll may end a data packet's frame or begin the next:
    // a packet waits for them. A poll that finds the port empty lets it go.
    LineBusy();
    const qint64 moved = ReceiveIntoRing(static_cast<CCyclicBuffer&>(*this), [this] { m_pdWake.Wake(); });
    if (moved <= 0) {
        LineQuiet();
        if (AwaitingPacketEnd())
            m_pdWake.Wake();
    }
    if (moved < 0 && m_portOpened && m_connected && !m_portLossReported.exchange(true)) {
        // The device went away under an open port (unplugged, link lost): the
        // program hears of it like of an unplugged device, whether or not the
        // system reports the removal too.
        Note("SondrelRx: the port failed, reporting the logger as removed");
        ReportDeviceRemoved(m_detection.Ports().OpenedPath());
        return;
    }
    // The poll's clock also ends a run whose last packets never came: no packet
    // would ever end it.
    if (m_run.IsRunning())
        EndOverdueRun();
    // And the wait for a download that never came: a request written after the
    // logger ended its experiment, or sent with its resends.
    if (m_run.DownloadAwaited()) {
        const SondrelTimings timings = m_timings.Get();
        m_run.EndUnansweredDownloadRequest(timings.experimentEndedWaitMs + (timings.resends + 1) * timings.ackWaitMs);
    }
}

void CSondrelManager::EndOverdueRun()
{
    OverdueRunEnd end = OverdueRunEnd::NotOverdue;
    SampleShortfall shortfall;
    {
        QMutexLocker step(&m_stepMutex);
        // Bytes still to be handled may hold the run's late packets.
        if (SomethingInCycliceBufferFunction())
            return;
        const SondrelTimings timings = m_timings.Get();
        // A download ends by itself: the logger has nothing more to stop.
        if (m_run.IsDownloading()) {
            if (m_run.EndOverdueDownload(timings.runEndSilentIntervals, timings.runEndMinSilenceMs))
                ForgetPartialPacket();
            return;
        }
        end = m_run.EndOverdueRun(timings.runEndSilentIntervals, timings.runEndMinSilenceMs, shortfall);
        if (end != OverdueRunEnd::NotOverdue)
            ForgetPartialPacket();
    }
    if (end == OverdueRunEnd::NotOverdue)
        return;
    WriteStop();
    if (end == OverdueRunEnd::EndedShort)
        m_services.ReportRunEndedShort(m_detection.Ports().OpenedPath(), shortfall);
    else if (!shortfall.missing.isEmpty())
        m_services.ReportRunIncomplete(shortfall);
}

SondrelLostRun CSondrelManager::TakeLostRun(bool withUnsent)
{
    QMutexLocker step(&m_stepMutex);
    return m_run.TakeLostRun(withUnsent);
}

void CSondrelManager::ForgetPartialPacket()
{
    // The rest of a packet the logger gave up will not come: the bytes that
    // follow (the stop's acknowledgement, the next replies) are hunted for
    // instead of being taken as its samples.
    if (ReceiveState() == SONDREL_STATE_STREAMING_DATA_PACKET_DATA)
        ResetReceiveState();
}

void CSondrelManager::WriteStop()
{
    MyOutputDebugString("StopReq", TraceSondrelProtocol);
    Send(SondrelStopString);
}

void CSondrelManager::ProcessDataLoop()
{
    for (;;) {
        if (!m_pdWake.Wait())
            return;
        // Every step that the ring holds the bytes for, and those that need none.
        for (;;) {
            if (m_exit)
                return;
            QMutexLocker step(&m_stepMutex);
            if (!SomethingInCycliceBufferFunction() && ReceiveThreshold() != 0)
                break;
            Note("SomethingInCycliceBufferFunction ");
            if (!DataReceivedHandler())
                break;
        }
    }
}

void CSondrelManager::SendCommandHandler(const CommandParametersStruct& record)
{
    MyOutputDebugString("SendCommandHandler", TraceSondrelHandler);
    switch (record.command) {
    case CMD_STATUS:
        StatusReq();
        return;
    case CMD_RUN:
        m_run.PreRunReqHandler();
        RunReq();
        return;
    case CMD_DOWNLOAD:
        m_run.PreRunReqHandler();
        DropQueuedStatusRequests();
        DownloadDataReq();
        return;
    case CMD_STOP:
        // Bytes already received belong to the run being stopped: they are
        // handled before the stop acknowledgement that follows them, never
        // thrown away.
        WriteStop();
        return;
    case CMD_TIMING_RUN:
        m_run.PreRunReqHandler();
        TimingByTriggerAfterReq();
        return;
    case CMD_MANUAL_SAMPLE:
        RunReq(false);
        return;
    case CMD_SNAPSHOT:
        SnapShotReq();
        return;
    case CMD_UPLOAD_FIRMWARE:
        // Only an update the user confirmed enters the boot loader.
        if (!m_firmware.Image().IsArmed()) {
            Note("CMD_UPLOAD_FIRMWARE without a confirmed update - not sent");
            return;
        }
        EnterBootloaderModeReq();
        return;
    case CMD_SET_SENSOR_RANGE:
        SetSensorRangeReq();
        return;
    case CMD_SET_CALIBRATION:
        SetCalibrationReq();
        return;
    case CMD_WRITE_SENSOR_ID:
        WriteSensorIdReq();
        return;
    case CMD_HELLO:
        HelloReq();
        return;
    case CMD_KEEP_ALIVE:
        KeepAliveReq();
        return;
    case CMD_GOODBYE:
        GoodbyeReq();
        return;
    case CMD_SET_LEDS:
        SetLedsReq();
        return;
    case CMD_SET_BUZZER:
        SetBuzzerReq();
        return;
    default:
        return;
    }
}

void CSondrelManager::AddSafeCommand(const CommandParametersStruct& record, bool startNow)
{
    Note("AddSafeCommand");
    // Nothing is queued while no logger is connected.
    if (!m_connected)
        return;
    // The logger is sending a stored run: a status reply would come between
    // its packets. The set-up's poll stops for the download; one asked for all
    // the same is not sent.
    if (record.command == CMD_STATUS && m_run.DownloadAwaited()) {
        Note("status request during a download - not sent");
        return;
    }
    if (record.command == CMD_DOWNLOAD)
        m_run.DownloadRequested();
    m_transmitter.Queue(record, false);
    if (startNow)
        StartTxEvent();
}

void CSondrelManager::StartTxEvent()
{
    Note("StartTxEvent");
    m_transmitter.Wake();
}

// ---------------------------------------------------------------- commands

void CSondrelManager::ExecuteSondrelCmd(short code)
{
    Note("ExecuteSondrelCmd");
    CommandParametersStruct record;
    record.command = static_cast<uint8_t>(code & 0xFF);
    SendCmd(record, true);
}

// ---------------------------------------------------------------- the link

bool CSondrelManager::StartRxEvent()
{
    Note("StartRxEvent");
    bool opened = OpenPort(115200);
    if (!opened) {
        m_portOpenIdle = false;
        for (int attempt = 0; attempt < m_timings.Get().portOpenRetries; ++attempt) {
            if (m_exitRequested || m_detection.Stopped() || m_exit)
                break;
            // A port the user may not open stays closed to every retry until the
            // user has been given the right: it is given up at once. Another
            // program may let go of a port soon (a modem manager probing a new
            // device does), but the user is told after a few seconds.
            const PortOpenFailure::Kind refusal = KindOfOpenError(lastOpenError());
            if (refusal == PortOpenFailure::PermissionDenied
                || (refusal == PortOpenFailure::InUse && attempt >= m_timings.Get().portBusyRetries))
                break;
            if (OnGuiThread())
                m_services.WaitHere(m_timings.Get().portOpenRetryMs);
            else
                m_link.Wait(m_timings.Get().portOpenRetryMs);
            if (m_exitRequested || m_detection.Stopped() || m_exit)
                break;
            opened = OpenPort(115200);
            if (opened)
                break;
        }
        m_portOpenIdle = true;
    }
    if (!opened) {
        Note("StartRxEvent ----FAILED");
        m_services.ReportPortOpenFailure(DescribePortOpenFailure(PortName(), lastOpenError()));
        return false;
    }
    m_detection.Ports().SetOpened(PortName());
    m_portLossReported = false;
    m_portOpened = true;
    m_rxWorker.StartWork(ReceivePollMs);
    Note("StartRxEvent ----SUCCESS");
    return true;
}

void CSondrelManager::DrainReceivedFrames()
{
    if (QThread::currentThread() == &m_pdWorker)
        return;
    QElapsedTimer waited;
    waited.start();
    while (!m_exit && waited.elapsed() < m_timings.Get().drainMs) {
        m_pdWake.Wake();
        {
            QMutexLocker step(&m_stepMutex);
            if (!SomethingInCycliceBufferFunction())
                return;
        }
        QThread::msleep(2);
    }
}

void CSondrelManager::CloseLogger(bool skipGoodbye)
{
    Note("CloseLogger");
    if (ConnectedViaBluetooth())
        m_watchdog.Stop();
    if (!skipGoodbye && m_connected && !m_firmware.Busy())
        GoodbyeReq();
    QThread::msleep(static_cast<unsigned long>(qMax(0, m_timings.Get().goodbyeSettleMs)));

    // Waits of the worker threads for this link end now.
    m_link.Close();
    // The receive thread reads no more; what it already put into the ring is
    // handled (the samples of a run kept) before the ring is emptied.
    const bool wasOpen = m_portOpened.exchange(false);
    if (wasOpen)
        DrainReceivedFrames();
    ClosePort();
    {
        // Under the step lock: a hello reply handled at this moment has set
        // its flags before, and none is handled after, so the logger stays
        // closed; and a logger the detection found but has not announced yet
        // is forgotten with its link.
        QMutexLocker step(&m_stepMutex);
        SetConnected(false);
        m_detection.ForgetFound();
        m_run.LinkClosed();
        ResetReceiveState();
        ClearCyclicCBuffer();
    }
    // A request of this link is never taken by an acknowledgement of the next.
    ForgetRequestedRunPlan();
    m_transmitter.Clear();
}

void CSondrelManager::ExitManager()
{
    if (m_exited.exchange(true))
        return;
    Note("ExitManager Enter");
    m_exit = true;
    m_watchdog.Exit();
    m_detection.Poll().Exit();
    m_transmitter.Exit();
    m_pdWorker.Exit();
    m_rxWorker.Exit();
    m_pdWake.WakeForExit();
    m_link.WakeAll();
    // Every loop ends on m_exit within one wait slice, so the joins are bounded.
    m_watchdog.Wait();
    m_detection.Poll().Wait();
    m_pdWorker.wait();
    m_transmitter.Wait();
    m_rxWorker.wait();
    m_firmware.Image().Close();
    Note("ExitManager Leave");
}

void CSondrelManager::SetConnected(bool connected)
{
    m_connected = connected;
}

void CSondrelManager::ReportDeviceRemoved(const QString& portName)
{
    QextPortInfo info;
    info.portName = portName;
    info.physName = portName;
    info.vendorID = CDeviceDetectionManager::SondrelVendor;
    info.productID = CDeviceDetectionManager::SondrelProduct;
    m_services.ReportDeviceRemoved(info);
}

void CSondrelManager::StopUnanswered()
{
    ReportDeviceRemoved(QLatin1String(CDeviceDetectionManager::StopUnanswered));
}

void CSondrelManager::PrepareDetection()
{
    // Under the step lock: the process-data thread's run fields go too.
    QMutexLocker step(&m_stepMutex);
    ResetLoggerInfo();
    m_run.ForgetLogger();
}

void CSondrelManager::CloseSilentPort()
{
    m_portOpened = false;
    ClosePort();
}

bool CSondrelManager::HelloAnswered(bool inBootLoader)
{
    if (!m_detection.AnswerHello(inBootLoader))
        return false;
    SetConnected(true);
    return true;
}

void CSondrelManager::OpenCandidate(const QString& path)
{
    CloseLogger(false);
    SetPortName(path);
    m_link.Wait(m_timings.Get().portSettleMs);
    StartRxEvent();
}

void CSondrelManager::ClaimFoundLogger(CSondrelDetection::State found)
{
    quint64 link = 0;
    {
        // The cable may have been pulled since the hello reply. A close forgets a
        // found logger under the same lock, so one of the two comes wholly first,
        // and only a logger whose link is still open is marked connected.
        QMutexLocker step(&m_stepMutex);
        if (!m_detection.TakeOutcome(found))
            return;
        if (!m_portOpened) {
            Note("PoolDeviceDetection: the logger was closed after its hello reply");
            return;
        }
        SetConnected(true);
        link = m_link.Current();
    }
    if (found == CSondrelDetection::BootLoaderFound) {
        Note("PoolDeviceDetection Sondrel LOGGER_BOOTLOADER_WAS_FOUND!!");
        m_firmware.LoggerFound(true);
        AnnounceOnLink(link, [this] { m_services.Hub().SignalLoggerEnteredBootLoaderMode(); });
        return;
    }
    Note("PoolDeviceDetection Sondrel Found!!");
    m_firmware.LoggerFound(false);
    m_portOpenIdle = true;
    m_commands.UpdateSenosrsInfo(this);
    // The device path, which the next detection tries first.
    const QString port = m_detection.Ports().OpenedPath();
    m_services.Settings().SetLastPort(port);
    m_services.Settings().SaveSettings();
    AnnounceOnLink(link, [this, port] { m_services.Hub().SignalLoggerConnected(port); });
}

void CSondrelManager::AnnounceOnLink(quint64 link, std::function<void()> announce)
{
    // Announced from the GUI thread, where the logger is closed when it is
    // unplugged: a close that comes first leaves nothing to announce, and one
    // that comes after is announced after this.
    QMetaObject::invokeMethod(
        this,
        [this, link, announce] {
            if (m_connected && m_link.Current() == link)
                announce();
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------- keep-alive watchdog

int CSondrelManager::KeepAlivePeriodMs() const
{
    if (!m_run.IsRunning())
        return m_timings.Get().watchdogIdlePeriodMs;
    int rateCode = 0;
    {
        CSetupInfo::Locker lock(&m_services.SetupInfo());
        rateCode = m_services.SetupInfo().RateCode();
    }
    const double seconds = GetLoggertExperimentInterval(static_cast<short>(rateCode), 1).seconds;
    if (seconds < 1.0)
        return m_timings.Get().watchdogFastRunPeriodMs;
    return int((seconds * 1000.0 + 1000.0) / 4.0);
}

void CSondrelManager::WatchdogDeclaredLost()
{
    {
        QMutexLocker step(&m_stepMutex);
        ResetReceiveState();
    }
    // Handled on the GUI thread like an unplugged device, which closes the
    // logger and, for this name, shows the Bluetooth disconnect message.
    ReportDeviceRemoved(QString::fromLatin1(CDeviceDetectionManager::TimerDisconnection));
}

// ---------------------------------------------------------------- ILogger

void CSondrelManager::StartDetection()
{
    m_detection.StartDeviceDetection();
}

void CSondrelManager::StopDetection()
{
    m_detection.Stop();
}

void CSondrelManager::ExecuteDextrionCmd(short code)
{
    Note("ExecuteDextrionCmd");
    ExecuteSondrelCmd(code);
}

void CSondrelManager::SendCmd(CommandParametersStruct record, bool startNow)
{
    AddSafeCommand(record, startNow);
}

void CSondrelManager::SendStatusReq()
{
    if (!m_run.DownloadAwaited())
        StatusReq();
}

void CSondrelManager::SendStopReq()
{
    // Written at once; what was received before it is still handled (see CMD_STOP).
    WriteStop();
}

bool CSondrelManager::IsComInitilazied()
{
    return m_portOpened;
}

bool CSondrelManager::IsConnected()
{
    return m_connected;
}

bool CSondrelManager::IsRunning()
{
    return m_run.IsRunning();
}

bool CSondrelManager::IsFirmwareBusy()
{
    return m_firmware.Busy();
}

bool CSondrelManager::IsAutoDetectMode()
{
    return true;
}

int CSondrelManager::GetNumberOfSensors()
{
    return std::clamp<int>(m_run.NumberOfSensors(), 0, Sondrel::MaxSensorEntries);
}

int CSondrelManager::GetLoggerSensorList(unsigned char* slotList)
{
    if (!slotList)
        return 0;
    std::memset(slotList, 0, 4);
    return m_run.SensorSlots(slotList);
}

int CSondrelManager::GetActiveSensorListIndex(unsigned char* positions)
{
    if (!positions)
        return 0;
    std::memset(positions, 0, 4);
    // The run under way, as its acknowledged request listed it.
    const SondrelRunPlan run = CurrentRunPlan();
    const int count = std::clamp<int>(run.activeChannelCount, 0, 32);
    std::memcpy(positions, run.activeListIndex, size_t(count));
    return count;
}

int CSondrelManager::GetNumberOfSamples()
{
    return m_run.NumberOfSamples();
}

int CSondrelManager::GetSampleRateCode()
{
    return m_run.SampleRateCode();
}

int CSondrelManager::GetNumberOfSamples(unsigned char code)
{
    return CGlobalTable::GetNumberOfSamples(code);
}

int CSondrelManager::GetNumberOfSamplesCode(int samples)
{
    return CGlobalTable::GetNumberOfSamplesCode(samples) & 0xFF;
}

int CSondrelManager::GetLoggerRateCode(int uiRateCode, int activeSensors)
{
    return CSondrelProtocolTables::GetLoggerRateCode(uiRateCode, activeSensors);
}

int CSondrelManager::GetUiRateCode(int loggerRateCode)
{
    return CSondrelProtocolTables::GetUiRateCode(loggerRateCode);
}

int CSondrelManager::GetMaxRate(short activeSensors)
{
    return MaxRate(activeSensors);
}

ExperimentInterval CSondrelManager::GetExperimentInterval(short uiRateCode, short activeSensors)
{
    return GetLoggertExperimentInterval(uiRateCode, activeSensors);
}

double CSondrelManager::GetZeroConst(int channel, int slot)
{
    Q_UNUSED(channel);
    return double(Catalogue().Slot(slot).zeroConst);
}

const char* CSondrelManager::GetName()
{
    return nullptr;
}

LoggerTypeCode CSondrelManager::GetType()
{
    return m_run.ReportedType();
}

int CSondrelManager::GetPortNumber()
{
    return PortNumberOfName(m_detection.Ports().Current());
}

void CSondrelManager::GetVersion(int& v1, int& v2, int& v3, int& v4, int& v5, int& v6)
{
    // Information bytes 1, 2 (firmware), 5, 6 (hardware), 3, 4 (boot loader).
    const SondrelHelloReply hello = LastHello();
    v1 = hello.info[0];
    v2 = hello.info[1];
    v3 = hello.info[4];
    v4 = hello.info[5];
    v5 = hello.info[2];
    v6 = hello.info[3];
}

void CSondrelManager::Exit()
{
    CloseLogger(false);
    ExitManager();
}

int CSondrelManager::GetExpirmentType()
{
    return m_run.ExperimentKind();
}

// ---------------------------------------------------------------- the design's names: forwards only

void CSondrelManager::FwProgTick(int iPercentage, QString StatString)
{
    m_services.Hub().SignalLoggerBootLoaderProgUpdate(iPercentage, StatString);
}
