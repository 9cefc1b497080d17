/*
 * Finds a logger by opening a sensor-link port, sending it detect requests and waiting for the
 * shared state word to reach a found state. StartDeviceDetection lists and opens the port on the
 * caller's thread, then starts the tick loop, and each tick runs PoolDeviceDetection for one step
 * of whatever state it reads. Opening a port leads to the handshake wait, a failed or silent port
 * leads back to the search, and an exhausted list ends the detection. The start and each poll step
 * hold m_mutex throughout.
 */
#include "loggers/cordax/CordaxDetection.h"

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/Trace.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/LoggerPorts.h"
#include "loggers/PortOpenFailure.h"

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
    // The count starts at 0 for each port, so a silent port gets three requests, on its first,
    // fourth and eighth poll.
    return attempt == 0 || attempt == 3 || attempt == 7;
}

} // namespace

CCordaxDetection::CCordaxDetection(CCordaxDetectionState& state, const CSharedTimings<CordaxTimings>& timings,
    ILoggerServices& services, CLinkWaits& link, Host& host)
    : m_state(state)
    , m_timings(timings)
    , m_services(services)
    , m_link(link)
    , m_host(host)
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
        // Overrides the state the search left. With no candidate the search sets
        // DetectionNotFound, and if no port is open this turns it into DetectionNextCandidate; the
        // first poll then searches again, and the poll after it closes and signals the end.
        m_state.Set(m_host.CandidatePortOpened() ? CCordaxDetectionState::DetectionWaitHandshake
                                                 : CCordaxDetectionState::DetectionNextCandidate);
    }
    // Started only after the lock is released, so the first poll does not have to wait for the
    // start to finish.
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
    // Only the state changes here; the next poll that reads it closes the logger, stops the loop
    // and signals the end.
    m_state.Set(CCordaxDetectionState::DetectionNotFound);
    m_services.Settings().SaveSettings();
}

void CCordaxDetection::CheckDeviceOnComPort(const QString& path)
{
    Note("CheckDeviceOnComPort");
    // The logger is closed before the new port is opened, and the count returns to 0 so that this
    // port gets its full number of polls and a request on the first.
    m_host.CloseLoggerForDetection();
    m_DetectionAttempts = 0;
    m_services.Settings().SetLastPort(path);
    m_PortList.SetCurrent(path);
    m_state.Set(m_host.OpenCandidate(path) ? CCordaxDetectionState::DetectionWaitHandshake
                                           : CCordaxDetectionState::DetectionNextCandidate);
}

void CCordaxDetection::DtThreadProc(void* self)
{
    static_cast<CCordaxDetection*>(self)->PoolDeviceDetection();
}

void CCordaxDetection::PoolDeviceDetection()
{
    QMutexLocker lock(&m_mutex);
    Note("PoolDeviceDetection");
    switch (m_state.Get()) {
    case CCordaxDetectionState::DetectionNextCandidate:
        Note("CordaxPortResearch");
        m_DetectionAttempts = 0;
        SearchDeviceComPorts();
        break;
    case CCordaxDetectionState::DetectionWaitHandshake: {
        Note("PoolDeviceDetection Wait For Detection");
        if (SendsDetectRequest(m_DetectionAttempts))
            m_host.SendDetectRequest();
        const int attempts = ++m_DetectionAttempts;
        // The wait runs with m_mutex held, so a detection start on another thread blocks until
        // this step is over.
        m_link.Wait(m_timings.Get().detectionPollSleepMs);
        // True from the eleventh poll on a port, when attempts is 11.
        if (attempts > PollLimit) {
            // The handshake may have come meanwhile: only a port still
            // unanswered is given up.
            if (m_state.Replace(
                    CCordaxDetectionState::DetectionWaitHandshake, CCordaxDetectionState::DetectionNextCandidate))
                m_host.CloseSilentPort();
        }
        break;
    }
    case CCordaxDetectionState::DetectionFound:
    case CCordaxDetectionState::DetectionBootLoader: {
        Note("PoolDeviceDetection Cordax Found!!");
        quint64 link = 0;
        const bool open = m_host.ClaimFoundLogger(link);
        // This runs inside the loop's own tick, so Stop must not wait for that tick to end. The
        // poll ends whether or not the claim succeeded, and before the logger is announced.
        m_DetectionThread.Stop();
        if (!open) {
            Note("PoolDeviceDetection: the logger was closed after its handshake");
            break;
        }
        m_host.AnnounceFoundLogger(link);
        break;
    }
    case CCordaxDetectionState::DetectionNotFound:
        Note("PoolDeviceDetection Cordax Not Found");
        m_host.CloseLoggerForDetection();
        m_DetectionThread.Stop();
        m_services.Hub().SignalLoggerEndDetection(false);
        break;
    default:
        break;
    }
}
