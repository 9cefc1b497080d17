// Construction, the logger table, detection, and exit.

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

#include <QtConcurrent>

namespace {

void Trace(const char* text)
{
    MyOutputDebugString(text, TraceLogic);
}

} // namespace

// Passes on an empty factory, which makes InitLogicManager build the CCordaxManager as the
// sensor-link family.
CLogicManager::CLogicManager(const CLogicManagerParts& parts, QObject* parent)
    : CLogicManager(parts, SensorLinkFactory(), parent)
{ }

// The commands get the wireless family through a lambda, not as a pointer: InitLogicManager builds
// it only later, and a pointer copied here would stay null.
CLogicManager::CLogicManager(const CLogicManagerParts& parts, SensorLinkFactory sensorLink, QObject* parent)
    : QObject(parent)
    , m_parts(parts)
    , m_sensorLinkFactory(std::move(sensorLink))
    , m_dataManager(CRunDataParts {m_sensorInfo, m_sensorsCalibration, parts.setup, parts.hub}, *this)
    , m_services(CLoggerServices::Parts {parts.hub, parts.setup, m_settings, parts.rfcomm, parts.host, *this})
    , m_commands(parts.setup, parts.host, m_keepAlive, [this] { return m_pSondrelManager; })
{
    ConnectHub();
    // The enumeration itself runs on a pool thread, but the watcher delivers its finished signal
    // on the thread it lives on, so the handler may touch this object's members without a lock.
    connect(&m_enumerationWatcher, &QFutureWatcher<int>::finished, this, &CLogicManager::LoggerEnumerationFinished);
    connect(&m_keepAlive.Timer(), &QTimer::timeout, this, &CLogicManager::timingRunSendKeepAlive);
    connect(&m_exitTimer, &QTimer::timeout, this, &CLogicManager::DoExitLogicManager);
    m_exitTimer.setInterval(1000);
    m_dataManager.Recorder().Distance().ClearFirstInputs();
}

CLogicManager::~CLogicManager()
{
    // Every worker thread is joined before the objects it uses go.
    ExitLogicManager();
    // The detection manager was built last, with references to this object and its services, so it
    // goes first, while the families are still there.
    delete m_pDeviceDetectionManager;
    m_pDeviceDetectionManager = nullptr;
    delete m_pSondrelManager;
    m_pSondrelManager = nullptr;
    // Only an alias: m_pSensorLinkFamily owns the object, and the reset below destroys it. A
    // delete here would free it twice.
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

// ---------------------------------------------------------------- lifetime

void CLogicManager::InitLogicManager()
{
    m_sensorsCalibration.init();
    // The families are built once, however often this is called; only the calibration is
    // initialised again each time.
    if (!m_pSondrelManager) {
        m_pSondrelManager = new CSondrelManager(Ports());
        // The catalogue is loaded by now (the main window loads it first).
        CSondrelCatalogue catalogue;
        FillSondrelCatalogue(catalogue, m_sensorInfo);
        m_pSondrelManager->SetCatalogue(catalogue);
        if (m_sensorLinkFactory)
            m_pSensorLinkFamily = m_sensorLinkFactory(Ports());
        // Reached without a factory and also when the factory returned null, so a sensor-link
        // family exists in every case. With a family from the factory, m_pCordaxManager stays
        // null.
        if (!m_pSensorLinkFamily) {
            m_pCordaxManager = new CCordaxManager(Ports());
            CCordaxCatalogue table;
            FillCordaxCatalogue(table, m_sensorInfo);
            m_pCordaxManager->SetCatalogue(table);
            m_pSensorLinkFamily.reset(m_pCordaxManager);
        }
        // The positions are fixed: GetLoggerByType and LoggerEnumerationFinished rely on wireless
        // at 0 and sensor-link at 1. The table only borrows its pointers, and the null entries are
        // why each loop over it tests for null.
        m_loggers[0] = m_pSondrelManager;
        m_loggers[1] = m_pSensorLinkFamily->Logger();
        m_loggers[2] = nullptr;
        m_loggers[3] = nullptr;
        m_pDeviceDetectionManager = new CDeviceDetectionManager(*this, m_services, nullptr);
    }
}

// Runs its steps once; DoExitLogicManager and the destructor both call it. The flag is set before
// anything is stopped, so a detection asked for meanwhile, or an enumeration notice still to come,
// returns without starting work.
void CLogicManager::ExitLogicManager()
{
    if (m_exited)
        return;
    m_exited = true;
    // Ends the worker threads' waits before the enumeration is joined below; otherwise exit would
    // sit out whatever pause a worker is in.
    m_services.Waits().Shutdown();
    m_enumerationCancelled = true;
    // The port listing may be connecting to a paired logger: it ends now.
    m_parts.rfcomm.Shutdown();
    m_enumerationWatcher.cancel();
    // cancel() cannot interrupt a function already running under QtConcurrent::run, so this blocks
    // until StartLoggerEnumeration returns. It must come before the loggers' Exit(), because that
    // function works on the same families.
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

// Polled by the exit timer once a second. While a wireless detection is still running it returns
// with the timer left on, so the next tick tries again: a detection that ends 2.5 seconds after
// the timer started is noticed at the third tick, and the program quits then.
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
    // Table order decides when both families are connected: the wireless logger at position 0 is
    // the one reported, also by the type and port queries.
    for (ILogger* logger : m_loggers)
        if (logger && logger->IsConnected())
            return logger;
    return nullptr;
}

// Gives the first connected logger, not m_pActiveLogger, which is the family the last detection
// chose and may not be connected. Null before InitLogicManager has filled the table.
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

// Goes by the family the detection chose, so it is false until an enumeration has picked the
// wireless one.
bool CLogicManager::IsConnectedViaBlueThooth()
{
    ILogger* active = m_pActiveLogger;
    return active && m_pSondrelManager && active == static_cast<ILogger*>(m_pSondrelManager)
        && active->GetType() == LoggerTypeSondrel && m_pSondrelManager->IsConnectedViaBluetooth();
}

// Returns the family's logger whether or not it is connected; null for an unknown type or before
// InitLogicManager.
ILogger* CLogicManager::GetLoggerByType(int type)
{
    Trace("GetLogger");
    if (type == int(LoggerTypeCordax))
        return m_loggers[1];
    if (type == int(LoggerTypeSondrel))
        return m_loggers[0];
    return nullptr;
}

// The wireless answer comes from a fresh table object and needs no built family. The sensor-link
// answer needs the logger at position 1; without it, or for another type, the interval is all
// zeros.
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
    // A start before the last enumeration's end is handled joins it: the
    // watcher's future may already be done while its notice still waits.
    if (m_exited || m_enumerationPending)
        return;
    m_enumerationPending = true;
    hub.SignalGuiModallessMsg(tr("Velmo"), tr("Trying to connect..."), false, true);
    m_services.ReportPortOpenFailure(PortOpenFailure());
    m_enumerationCancelled = false;
    // The task uses this object from the pool thread, which is why exit waits for it before the
    // families are destroyed.
    m_enumerationWatcher.setFuture(QtConcurrent::run([this] { return StartLoggerEnumeration(); }));
}

// Runs on a pool thread and reports the family only through its return value, 0 meaning none.
// Sensor-link is asked first, so it wins when loggers of both families are plugged in.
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
    return m_pSondrelManager->PortDetection().Ports().HadAny() ? int(LoggerTypeSondrel) : 0;
}

void CLogicManager::LoggerEnumerationFinished()
{
    m_enumerationPending = false;
    if (m_exited)
        return;
    const QFuture<int> future = m_enumerationWatcher.future();
    // A cancelled future may hold no result, and result() must not be called then; the count is
    // tested first.
    const int found = (!m_enumerationCancelled && future.resultCount() > 0) ? future.result() : 0;
    // The active logger is set here on the GUI thread, never by the pool thread.
    if (found == int(LoggerTypeSondrel) && m_loggers[0])
        m_pActiveLogger = m_loggers[0];
    else if (found == int(LoggerTypeCordax) && m_loggers[1])
        m_pActiveLogger = m_loggers[1];
    // A result of 0 leaves m_pActiveLogger as it was, so a family chosen earlier starts its
    // detection again. Only with no family chosen, or after a cancel, is the detection ended here,
    // to match the start signal already sent.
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
    // Stored before the start, since the enumeration may begin on its pool thread at once.
    m_settings.SetLastPort(loggerPort);
    StartLoggersDetection();
}

QList<QextPortInfo> CLogicManager::getUSBPorts()
{
    QList<QextPortInfo> loggers;
    // Each port is a copy, so its name can be replaced by the one shown to the user. Both vendor
    // and product must match; other serial ports are left out.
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

void CLogicManager::CalculateOnLineFunctions()
{
    m_onLineFunctions.CalculateOnLineFunctions();
}

// Converts one raw value for the active logger, outside any packet. The scratch value starts at 0
// on each call and is dropped afterwards, so nothing carries over. Channel and measurement are
// narrowed to short and must not exceed 32767.
float CLogicManager::ConvertDataSample(int channel, int position, int sensorId, int measurement, int raw)
{
    short scratch = 0;
    return float(m_dataManager.Recorder().Conversion().ConvertDataSample(m_pActiveLogger, static_cast<short>(channel),
        position, sensorId, double(raw), 0, scratch, static_cast<short>(measurement), false, true));
}

bool CLogicManager::CloseLostLoggers()
{
    bool closed = false;
    auto close = [&](ILogger* logger, const std::function<void()>& doClose) {
        if (!logger || !logger->IsConnected())
            return;
        // Read before the close, which may end the run and clear the state. The end signal follows
        // the close, so its listeners find the logger already closed.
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
    // Done once after both families, and only if one was really closed; a call that finds nothing
    // connected leaves the set-up untouched.
    if (closed)
        m_parts.setup.ClearLoggerChannels();
    return closed;
}

QString CLogicManager::ConfirmedFirmwareImage()
{
    return m_pSondrelManager ? m_pSondrelManager->Firmware().Image().Path() : QString();
}

// The keep-alive clock stops first, so no further request is queued for a logger that is gone. The
// detected mark is cleared even when CloseLostLoggers found nothing to close.
void CLogicManager::OnLoggerLost()
{
    m_keepAlive.Stop();
    CloseLostLoggers();
    if (m_pDeviceDetectionManager)
        m_pDeviceDetectionManager->SetLoggerDetected(false);
}
