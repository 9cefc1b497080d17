#include "loggers/cordax/CordaxDetection.h"

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/Trace.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/LoggerPorts.h"
#include "loggers/PortOpenFailure.h"
#include "loggers/cordax/CordaxProtocolHandler.h"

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

// Detection polls in the handshake wait that send a detect request.
bool SendsDetectRequest(int attempt)
{
    return attempt == 0 || attempt == 3 || attempt == 7;
}

} // namespace

CCordaxDetection::CCordaxDetection(CCordaxProtocolHandler& protocol, const CSharedTimings<CordaxTimings>& timings,
    ILoggerServices& services, CLinkWaits& link, Steps steps)
    : m_protocol(protocol)
    , m_timings(timings)
    , m_services(services)
    , m_link(link)
    , m_steps(std::move(steps))
{ }

bool CCordaxDetection::ListCandidates()
{
    Note("DeviceDetectionComSearchList");
    for (const QextPortInfo& port : QextSerialEnumerator::getPorts()) {
        if (!IsSensorLinkPort(port))
            continue;
        // The listing replaces the candidates rather than adding to them: the
        // enumeration and the detection start both list, and a port standing
        // twice would be probed twice (twice the wait for a silent device).
        m_PortList.Replace({port});
        return true;
    }
    return false;
}

void CCordaxDetection::StartDeviceDetection()
{
    m_services.Hub().SignalLoggerStartDetection();
    m_services.ReportPortOpenFailure(PortOpenFailure());
    {
        QMutexLocker lock(&m_mutex);
        DeviceDetection();
        m_protocol.m_DetectionState = m_steps.portOpened() ? CCordaxProtocolHandler::DetectionWaitHandshake
                                                           : CCordaxProtocolHandler::DetectionNextCandidate;
    }
    m_DetectionThread.Start(m_timings.Get().detectionPeriodMs);
}

void CCordaxDetection::DeviceDetection()
{
    Note("DeviceDetection");
    ListCandidates();
    SearchDeviceComPorts();
}

void CCordaxDetection::Stop()
{
    m_DetectionThread.Stop();
    m_services.Hub().SignalLoggerEndDetection(false);
}

void CCordaxDetection::SearchDeviceComPorts()
{
    Note("SearchDeviceComPorts");
    QextPortInfo candidate;
    if (m_PortList.TakeNext(candidate)) {
        CheckDeviceOnComPort(candidate.portName);
        return;
    }
    m_protocol.m_DetectionState = CCordaxProtocolHandler::DetectionNotFound;
    m_services.Settings().SaveSettings();
}

void CCordaxDetection::CheckDeviceOnComPort(const QString& path)
{
    Note("CheckDeviceOnComPort");
    m_steps.closeLogger();
    m_DetectionAttempts = 0;
    m_services.Settings().SetLastPort(path);
    m_PortList.SetCurrent(path);
    m_protocol.m_DetectionState = m_steps.openPort(path) ? CCordaxProtocolHandler::DetectionWaitHandshake
                                                         : CCordaxProtocolHandler::DetectionNextCandidate;
}

void CCordaxDetection::DtThreadProc(void* self)
{
    static_cast<CCordaxDetection*>(self)->PoolDeviceDetection();
}

void CCordaxDetection::PoolDeviceDetection()
{
    QMutexLocker lock(&m_mutex);
    Note("PoolDeviceDetection");
    switch (m_protocol.m_DetectionState.load()) {
    case CCordaxProtocolHandler::DetectionNextCandidate:
        Note("CordaxPortResearch");
        m_DetectionAttempts = 0;
        SearchDeviceComPorts();
        break;
    case CCordaxProtocolHandler::DetectionWaitHandshake: {
        Note("PoolDeviceDetection Wait For Detection");
        if (SendsDetectRequest(m_DetectionAttempts))
            m_protocol.DetectStringReq();
        const int attempts = ++m_DetectionAttempts;
        m_link.Wait(m_timings.Get().detectionPollSleepMs);
        if (attempts > PollLimit) {
            quint16 expected = CCordaxProtocolHandler::DetectionWaitHandshake;
            // The handshake may have come meanwhile: only a port still
            // unanswered is given up.
            if (m_protocol.m_DetectionState.compare_exchange_strong(
                    expected, CCordaxProtocolHandler::DetectionNextCandidate))
                m_steps.closePort();
        }
        break;
    }
    case CCordaxProtocolHandler::DetectionFound:
    case CCordaxProtocolHandler::DetectionBootLoader: {
        Note("PoolDeviceDetection Cordax Found!!");
        quint64 link = 0;
        const bool open = m_steps.claim(link);
        m_DetectionThread.Stop();
        if (!open) {
            Note("PoolDeviceDetection: the logger was closed after its handshake");
            break;
        }
        m_steps.announce(link);
        break;
    }
    case CCordaxProtocolHandler::DetectionNotFound:
        Note("PoolDeviceDetection Cordax Not Found");
        m_steps.closeLogger();
        m_DetectionThread.Stop();
        m_services.Hub().SignalLoggerEndDetection(false);
        break;
    default:
        break;
    }
}
