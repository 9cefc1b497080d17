// Detection of a sensor-link logger: the port listing, the start that opens
// the candidate, and the poll that sends detect requests until the logger
// answers with its handshake and reports the outcome.

#include "loggers/cordax/CordaxManager.h"

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/Trace.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/PortOpenFailure.h"

#include <QCoreApplication>

namespace {

void Note(const char* text)
{
    MyOutputDebugString(text, TraceCordaxManager);
}

bool IsSensorLinkPort(const QextPortInfo& port)
{
    return port.vendorID == CDeviceDetectionManager::SensorLinkVendor
        && port.productID == CDeviceDetectionManager::SensorLinkProduct;
}

QString LoggerName()
{
    return QCoreApplication::translate("CCordaxManager", "TESKLink");
}

// Detection polls in the handshake wait that send a detect request.
bool SendsDetectRequest(int attempt)
{
    return attempt == 0 || attempt == 3 || attempt == 7;
}

} // namespace

bool CCordaxManager::DeviceDetectionComSearchList()
{
    Note("DeviceDetectionComSearchList");
    for (const QextPortInfo& port : QextSerialEnumerator::getPorts()) {
        if (!IsSensorLinkPort(port))
            continue;
        // The listing replaces the candidates rather than adding to them: the
        // enumeration and the detection start both list, and a port standing
        // twice would be probed twice (twice the wait for a silent device).
        m_Ports.Replace({port});
        return true;
    }
    return false;
}

QList<QextPortInfo> CCordaxManager::CandidatePorts() const
{
    return m_Ports.List();
}

void CCordaxManager::StartDeviceDetection()
{
    m_services.Hub().SignalLoggerStartDetection();
    m_services.ReportPortOpenFailure(PortOpenFailure());
    {
        QMutexLocker lock(&m_DetectionMutex);
        DeviceDetection();
        m_DetectionState = m_PortOpened ? DetectionWaitHandshake : DetectionNextCandidate;
    }
    m_DetectionTicks.Start(m_Timings.detectionPeriodMs);
}

void CCordaxManager::DeviceDetection()
{
    Note("DeviceDetection");
    DeviceDetectionComSearchList();
    SearchDeviceComPorts();
}

void CCordaxManager::SearchDeviceComPorts()
{
    Note("SearchDeviceComPorts");
    QextPortInfo candidate;
    if (m_Ports.TakeNext(candidate)) {
        CheckDeviceOnComPort(candidate.portName);
        return;
    }
    m_DetectionState = DetectionNotFound;
    m_services.Settings().SaveSettings();
}

void CCordaxManager::CheckDeviceOnComPort(const QString& name)
{
    Note("CheckDeviceOnComPort");
    CloseLogger(false);
    m_DetectionAttempts = 0;
    m_services.Settings().SetLastPort(name);
    m_Ports.SetCurrent(name);
    m_portName = name;
    m_DetectionState = StartRxEvent() ? DetectionWaitHandshake : DetectionNextCandidate;
}

bool CCordaxManager::StartRxEvent()
{
    Note("StartRxEvent");
    bool opened = false;
    {
        QMutexLocker lock(&m_RxMutex);
        opened = OpenPort(BaudRate);
    }
    if (!opened) {
        m_PortOpened = false;
        // The detection gives the port up at once; the user hears why when it ends.
        m_services.ReportPortOpenFailure(DescribePortOpenFailure(m_portName, lastOpenError()));
        return false;
    }
    m_Ports.SetOpened(m_portName);
    m_PortLossReported = false;
    m_PortOpened = true;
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
            if (!m_Connected || m_Link.Current() != link)
                return;
            m_services.Hub().SignalLoggerConnected(LoggerName());
        },
        Qt::QueuedConnection);
}

void CCordaxManager::PoolDeviceDetection()
{
    QMutexLocker lock(&m_DetectionMutex);
    Note("PoolDeviceDetection");
    switch (m_DetectionState.load()) {
    case DetectionNextCandidate:
        Note("CordaxPortResearch");
        m_DetectionAttempts = 0;
        SearchDeviceComPorts();
        break;
    case DetectionWaitHandshake: {
        Note("PoolDeviceDetection Wait For Detection");
        if (SendsDetectRequest(m_DetectionAttempts))
            DetectStringReq();
        const int attempts = ++m_DetectionAttempts;
        WorkerWait(m_Timings.detectionPollSleepMs);
        if (attempts > DetectionPollLimit) {
            quint16 expected = DetectionWaitHandshake;
            // The handshake may have come meanwhile: only a port still
            // unanswered is given up.
            if (m_DetectionState.compare_exchange_strong(expected, DetectionNextCandidate))
                ClosePortNow();
        }
        break;
    }
    case DetectionFound:
    case DetectionBootLoader: {
        Note("PoolDeviceDetection Cordax Found!!");
        // The cable may have been pulled since the handshake: only a logger
        // whose link is still open is marked connected. A close takes the step
        // lock to undo the same, so one of the two comes wholly first.
        quint64 link = 0;
        bool open = false;
        {
            QMutexLocker step(&m_StepMutex);
            const quint16 state = m_DetectionState;
            open = (state == DetectionFound || state == DetectionBootLoader) && m_PortOpened;
            if (open) {
                m_Connected = true;
                link = m_Link.Current();
            }
        }
        m_DetectionTicks.Stop();
        if (!open) {
            Note("PoolDeviceDetection: the logger was closed after its handshake");
            break;
        }
        m_commands.UpdateSenosrsInfo(this);
        m_services.Settings().SaveSettings();
        AnnounceConnected(link);
        break;
    }
    case DetectionNotFound:
        Note("PoolDeviceDetection Cordax Not Found");
        CloseLogger(false);
        m_DetectionTicks.Stop();
        m_services.Hub().SignalLoggerEndDetection(false);
        break;
    default:
        break;
    }
}
