// Construction, the logger table, detection, the services the logger families
// call back into, and exit.

#include "loggers/LogicManager.h"

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/cordax/CordaxCatalogueFill.h"
#include "loggers/cordax/CordaxManager.h"
#include "loggers/serialport/RfcommAccess.h"
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "loggers/sondrel/SondrelManager.h"

#include <QEventLoop>
#include <QThread>
#include <QtConcurrent>

namespace {

void Trace(const char* text)
{
    MyOutputDebugString(text, TraceLogic);
}

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

CLogicManager::CLogicManager(const CLogicManagerParts& parts, QObject* parent)
    : CLogicManager(parts, SensorLinkFactory(), parent)
{ }

CLogicManager::CLogicManager(const CLogicManagerParts& parts, SensorLinkFactory sensorLink, QObject* parent)
    : QObject(parent)
    , m_parts(parts)
    , m_sensorLinkFactory(std::move(sensorLink))
    , m_dataManager(CRunDataParts {m_sensorInfo, m_sensorsCalibration, parts.setup, parts.hub}, *this)
{
    ConnectHub();
    connect(&m_enumerationWatcher, &QFutureWatcher<int>::finished, this, &CLogicManager::LoggerEnumerationFinished);
    connect(&m_exitTimer, &QTimer::timeout, this, &CLogicManager::DoExitLogicManager);
    m_exitTimer.setInterval(1000);
    m_dataManager.InitAverageRelatedArrays();
}

CLogicManager::~CLogicManager()
{
    // Every worker thread is joined before the objects it uses go.
    ExitLogicManager();
    delete m_pDeviceDetectionManager;
    m_pDeviceDetectionManager = nullptr;
    delete m_pSondrelManager;
    m_pSondrelManager = nullptr;
    m_pCordaxManager = nullptr;
    m_pSensorLinkFamily.reset();
    for (ILogger*& logger : m_loggers)
        logger = nullptr;
    m_pActiveLogger = nullptr;
}

void CLogicManager::ConnectHub()
{
    CPradovalSignals* hub = &m_parts.hub;
    connect(hub, &CPradovalSignals::UserStartedRun, this, &CLogicManager::UserStartedRun);
    connect(hub, &CPradovalSignals::UserDetectionModeChanged, this, &CLogicManager::UserDetectionModeChanged);
    connect(hub, &CPradovalSignals::UserFirmwareUpdate, this, &CLogicManager::UserFirmwareUpdate);
    connect(hub, &CPradovalSignals::UserSetSensorRange, this, &CLogicManager::UserSetSensorRange);
    connect(hub, &CPradovalSignals::UserStopKeepAliveTimer, this, &CLogicManager::UserStopKeepAliveTimer);
    connect(hub, &CPradovalSignals::UserWriteSensorId, this, &CLogicManager::UserWriteSensorId);
    connect(hub, &CPradovalSignals::SetSondLeds, this, &CLogicManager::UserSetSondLeds);
    connect(hub, &CPradovalSignals::SetSondBuzzer, this, &CLogicManager::UserSetSondBuzzer);
    connect(hub, &CPradovalSignals::LoggerDisconnected, this, &CLogicManager::OnLoggerLost);
}

// ---------------------------------------------------------------- the application's services

void CLogicManager::StopSetupTimers(bool stop)
{
    if (OnGuiThread()) {
        m_parts.host.StopSetupTimers(stop);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, stop] { m_parts.host.StopSetupTimers(stop); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- lifetime

void CLogicManager::InitLogicManager()
{
    m_sensorsCalibration.init();
    if (!m_pSondrelManager) {
        m_pSondrelManager = new CSondrelManager(Ports());
        // The catalogue is loaded by now (the main window loads it first).
        CSondrelCatalogue catalogue;
        FillSondrelCatalogue(catalogue, m_sensorInfo);
        m_pSondrelManager->SetCatalogue(catalogue);
        if (m_sensorLinkFactory)
            m_pSensorLinkFamily = m_sensorLinkFactory(Ports());
        if (!m_pSensorLinkFamily) {
            m_pCordaxManager = new CCordaxManager(Ports());
            CCordaxCatalogue table;
            FillCordaxCatalogue(table, m_sensorInfo);
            m_pCordaxManager->SetCatalogue(table);
            m_pSensorLinkFamily.reset(m_pCordaxManager);
        }
        m_loggers[0] = m_pSondrelManager;
        m_loggers[1] = m_pSensorLinkFamily->Logger();
        m_loggers[2] = nullptr;
        m_loggers[3] = nullptr;
        m_pDeviceDetectionManager = new CDeviceDetectionManager(*this, nullptr);
    }
}

void CLogicManager::ExitLogicManager()
{
    if (m_exited)
        return;
    m_exited = true;
    {
        QMutexLocker lock(&m_waitMutex);
        m_exiting = true;
        m_waitCondition.wakeAll();
    }
    m_enumerationCancelled = true;
    // The port listing may be connecting to a paired logger: it ends now.
    m_parts.rfcomm.Shutdown();
    m_enumerationWatcher.cancel();
    m_enumerationWatcher.waitForFinished();
    m_keepAlive.Stop();
    m_exitTimer.stop();
    if (m_pDeviceDetectionManager)
        m_pDeviceDetectionManager->StopFirmwareTimeout();
    for (ILogger* logger : m_loggers)
        if (logger)
            logger->Exit();
    m_parts.host.ExitUploadClient();
}

void CLogicManager::DetectExitLogicManager()
{
    m_exitTimer.start(1000);
}

void CLogicManager::DoExitLogicManager()
{
    if (m_pSondrelManager)
        m_pSondrelManager->RequestExit();
    if (m_pSondrelManager && m_pSondrelManager->detectionInProgress())
        return;
    m_exitTimer.stop();
    // The worker threads end here too, not only the event loop.
    ExitLogicManager();
    QCoreApplication::quit();
}

// ---------------------------------------------------------------- the logger table

ILogger* CLogicManager::FirstConnectedLogger() const
{
    for (ILogger* logger : m_loggers)
        if (logger && logger->IsConnected())
            return logger;
    return nullptr;
}

ILogger* CLogicManager::GetActiveLogger()
{
    Trace("GetActiveLogger");
    return m_loggers[0] ? FirstConnectedLogger() : nullptr;
}

bool CLogicManager::IsLoggerConnected()
{
    Trace("IsLoggerConnected");
    return FirstConnectedLogger() != nullptr;
}

LoggerTypeCode CLogicManager::GetConnectedLoggerType()
{
    Trace("GetConnectedLoggerType");
    ILogger* logger = FirstConnectedLogger();
    return logger ? logger->GetType() : 0.0;
}

int CLogicManager::GetConnectedPort()
{
    ILogger* logger = FirstConnectedLogger();
    return logger ? logger->GetPortNumber() : 0;
}

bool CLogicManager::IsLoggerRunning()
{
    Trace("IsLoggerRunning");
    for (ILogger* logger : m_loggers)
        if (logger && logger->IsRunning())
            return true;
    return false;
}

bool CLogicManager::IsLoggerOnFirmwareUpdate()
{
    Trace("IsLoggerOnFirmwareUpdate");
    for (ILogger* logger : m_loggers)
        if (logger && logger->IsFirmwareBusy())
            return true;
    return false;
}

bool CLogicManager::IsConnectedViaBlueThooth()
{
    ILogger* active = m_pActiveLogger;
    return active && m_pSondrelManager && active == static_cast<ILogger*>(m_pSondrelManager)
        && active->GetType() == LoggerTypeSondrel && m_pSondrelManager->IsConnectedViaBluetooth();
}

ILogger* CLogicManager::GetLoggerByType(int type)
{
    Trace("GetLogger");
    if (type == int(LoggerTypeCordax))
        return m_loggers[1];
    if (type == int(LoggerTypeSondrel))
        return m_loggers[0];
    return nullptr;
}

ExperimentInterval CLogicManager::GetExperimentInterval(short uiRateCode, short activeSensors, short type)
{
    if (type == short(LoggerTypeSondrel))
        return CSondrelProtocolTables().GetLoggertExperimentInterval(uiRateCode, activeSensors);
    if (type == short(LoggerTypeCordax) && m_loggers[1])
        return m_loggers[1]->GetExperimentInterval(uiRateCode, activeSensors);
    return ExperimentInterval {0.0, 0.0, 0};
}

// ---------------------------------------------------------------- detection

void CLogicManager::StartLoggersDetection()
{
    CPradovalSignals& hub = m_parts.hub;
    hub.SignalLoggerStartDetection();
    if (m_exiting || m_enumerationWatcher.isRunning())
        return;
    hub.SignalGuiModallessMsg(tr("Velmo"), tr("Trying to connect..."), false, true);
    ReportPortOpenFailure(PortOpenFailure());
    m_enumerationCancelled = false;
    m_enumerationWatcher.setFuture(QtConcurrent::run([this] { return StartLoggerEnumeration(); }));
}

int CLogicManager::StartLoggerEnumeration()
{
    if (m_pSensorLinkFamily && m_pSensorLinkFamily->DeviceDetectionComSearchList())
        return int(LoggerTypeCordax);
    if (!m_pSondrelManager)
        return 0;
    if (m_pSondrelManager->DeviceDetectionComSearchList())
        return int(LoggerTypeSondrel);
    // Paired Bluetooth loggers are tried when no USB logger of either family is
    // plugged in, also on a first detection.
    return m_pSondrelManager->HasCandidatePorts() ? int(LoggerTypeSondrel) : 0;
}

void CLogicManager::LoggerEnumerationFinished()
{
    if (m_exiting)
        return;
    const QFuture<int> future = m_enumerationWatcher.future();
    const int found = (!m_enumerationCancelled && future.resultCount() > 0) ? future.result() : 0;
    // The active logger is set here on the GUI thread, never by the pool thread.
    if (found == int(LoggerTypeSondrel) && m_loggers[0])
        m_pActiveLogger = m_loggers[0];
    else if (found == int(LoggerTypeCordax) && m_loggers[1])
        m_pActiveLogger = m_loggers[1];
    if (!m_pActiveLogger || m_enumerationCancelled) {
        m_parts.hub.SignalLoggerEndDetection(false);
        return;
    }
    m_pActiveLogger->StartDetection();
}

void CLogicManager::StopLoggerDetection()
{
    if (m_pActiveLogger)
        m_pActiveLogger->StopDetection();
}

void CLogicManager::OnConnectLogger(QString loggerPort)
{
    if (m_pSondrelManager)
        m_pSondrelManager->CloseLogger(false);
    if (m_pSensorLinkFamily)
        m_pSensorLinkFamily->CloseLogger(false);
    if (m_pDeviceDetectionManager)
        m_pDeviceDetectionManager->CloseConnection();
    m_settings.SetLastPort(loggerPort);
    StartLoggersDetection();
}

QList<QextPortInfo> CLogicManager::getUSBPorts()
{
    QList<QextPortInfo> loggers;
    for (QextPortInfo port : QextSerialEnumerator::getPorts()) {
        if (port.vendorID == CDeviceDetectionManager::SensorLinkVendor
            && port.productID == CDeviceDetectionManager::SensorLinkProduct) {
            port.friendName = tr("TESKLink");
            loggers.append(port);
        } else if (port.vendorID == CDeviceDetectionManager::SondrelVendor
            && port.productID == CDeviceDetectionManager::SondrelProduct) {
            port.friendName = tr("Sondrel (USB)");
            loggers.append(port);
        }
    }
    return loggers;
}

void CLogicManager::ReportDeviceRemoved(const QextPortInfo& info)
{
    CDeviceDetectionManager* detection = m_pDeviceDetectionManager;
    if (!detection)
        return;
    // Always through the GUI thread's event queue, also when called there, so
    // the reporting thread never runs the close itself.
    QMetaObject::invokeMethod(
        detection, [detection, info] { emit detection->Enumerator()->deviceRemoved(info); }, Qt::QueuedConnection);
}

void CLogicManager::ReportPortOpenFailure(const PortOpenFailure& failure)
{
    m_portFailures.Report(failure);
}

void CLogicManager::StartFirmwareTimeout()
{
    if (CDeviceDetectionManager* detection = m_pDeviceDetectionManager)
        QMetaObject::invokeMethod(
            detection, [detection] { detection->StartFirmwareTimeout(); }, Qt::QueuedConnection);
}

void CLogicManager::StopFirmwareTimeout()
{
    CDeviceDetectionManager* detection = m_pDeviceDetectionManager;
    if (!detection)
        return;
    if (OnGuiThread())
        detection->StopFirmwareTimeout();
    else
        QMetaObject::invokeMethod(
            detection, [detection] { detection->StopFirmwareTimeout(); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- services

void CLogicManager::WaitHere(int ms)
{
    if (ms <= 0)
        return;
    if (OnGuiThread()) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        return;
    }
    // A worker thread has no use for a nested event loop (it could re-run the
    // worker's own queued start); it sleeps, and wakes at exit.
    QElapsedTimer waited;
    waited.start();
    QMutexLocker lock(&m_waitMutex);
    while (!m_exiting) {
        const qint64 left = ms - waited.elapsed();
        if (left <= 0)
            break;
        m_waitCondition.wait(&m_waitMutex, static_cast<unsigned long>(left));
    }
}

void CLogicManager::UpdateSenosrsInfo(ILogger* logger)
{
    Q_UNUSED(logger);
    Trace("UpdateSenosrsInfo");
    // The catalogue and the calibration table always hold all 180 slots. The
    // user's calibrations stay as they are: finding a logger again must not
    // undo them; only a new program start gives the defaults.
}

void CLogicManager::CalculateOnLineFunctions()
{
    m_calculateOnLineFunctions.CalculateOnLineFunctions();
}

float CLogicManager::ConvertDataSample(int channel, int position, int sensorId, int measurement, int raw)
{
    short scratch = 0;
    return float(m_dataManager.ConvertDataSample(m_pActiveLogger, static_cast<short>(channel), position, sensorId,
        double(raw), 0, scratch, static_cast<short>(measurement), false, true));
}

void CLogicManager::StoreSnapshotReading(int position, int slot, double reading)
{
    // The settings keep no per-position value arrays, so there is no array long
    // enough to take the reading; the set-up model's snapshot list has it.
    Q_UNUSED(position);
    Q_UNUSED(slot);
    Q_UNUSED(reading);
}

void CLogicManager::KeepAliveReplyArrived()
{
    m_keepAlive.ReplyArrived();
}

QString CLogicManager::FirmwareFileName()
{
    return m_pSondrelManager ? m_pSondrelManager->FirmwareImagePath() : QString();
}

bool CLogicManager::CloseLostLoggers()
{
    bool closed = false;
    auto close = [&](ILogger* logger, const std::function<void()>& doClose) {
        if (!logger || !logger->IsConnected())
            return;
        const bool wasRunning = logger->IsRunning();
        doClose();
        closed = true;
        if (wasRunning)
            m_parts.hub.SignalLoggerExperimentEnd();
    };
    if (m_pSondrelManager)
        close(m_pSondrelManager, [this] { m_pSondrelManager->CloseLogger(true); });
    if (m_pSensorLinkFamily)
        close(m_pSensorLinkFamily->Logger(), [this] { m_pSensorLinkFamily->CloseLogger(true); });
    if (closed)
        m_parts.setup.ClearLoggerChannels();
    return closed;
}

void CLogicManager::OnLoggerLost()
{
    m_keepAlive.Stop();
    CloseLostLoggers();
    if (m_pDeviceDetectionManager)
        m_pDeviceDetectionManager->SetLoggerDetected(false);
}
