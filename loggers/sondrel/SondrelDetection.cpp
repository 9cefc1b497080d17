/*
 * Finds a logger by stepping an atomic state from a polling thread. A start lists the ports and
 * sets Search, or Hello when a port is already open. Search opens the next candidate, and Hello
 * sends requests until AnswerHello moves the state to Found or BootLoaderFound, or until the limit
 * sends it back to Search. A found logger waits for the host to claim it through TakeOutcome,
 * while running out of candidates leads to NotFound, which is announced once. Moves that may race
 * with a reply or a stop use compare-and-swap, so a late one changes nothing.
 */
#include "loggers/sondrel/SondrelDetection.h"

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/Trace.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/LoggerPorts.h"
#include "loggers/PortOpenFailure.h"
#include "loggers/serialport/RfcommAccess.h"

#include <QCoreApplication>

namespace {

void Note(const char* text)
{
    MyOutputDebugString(text, TraceSondrelManager);
}

bool IsUsbLogger(const QextPortInfo& port)
{
    return port.vendorID == CDeviceDetectionManager::SondrelVendor
        && port.productID == CDeviceDetectionManager::SondrelProduct;
}

// One match is enough. The enumerator name BTHENUM must be equal as a whole and "Sondrel" must
// match in case, while the other texts may stand anywhere in any case, so a port named
// "/dev/rfcomm0" qualifies.
bool IsBluetoothCandidate(const QextPortInfo& port)
{
    return port.enumName == QLatin1String("BTHENUM") || port.portName.contains(QLatin1String("Sondrel"))
        || port.portName.contains(QLatin1String("rfcomm"), Qt::CaseInsensitive)
        || port.enumName.contains(QLatin1String("95C7A0A0-3094-11D7-A202-00508B9D7D5A"), Qt::CaseInsensitive)
        || port.enumName.contains(QLatin1String("BLUETOOTH"), Qt::CaseInsensitive)
        || port.friendName.contains(QLatin1String("bt port"), Qt::CaseInsensitive);
}

} // namespace

CSondrelDetection::CSondrelDetection(
    const CSharedTimings<SondrelTimings>& timings, ILoggerServices& services, CLinkWaits& link, Host& host)
    : m_timings(timings)
    , m_services(services)
    , m_link(link)
    , m_host(host)
{
    m_dtWorker.SetPriority(QThread::LowPriority);
}

CSondrelDetection::~CSondrelDetection()
{
    // The family ends the thread first; this is the guard for an early failure.
    Exit();
    Wait();
}

bool CSondrelDetection::ListCandidates()
{
    Note("DeviceDetectionComSearchList");
    QList<QextPortInfo> candidates;
    bool usb = false;
    for (const QextPortInfo& port : QextSerialEnumerator::getPorts()) {
        if (IsUsbLogger(port)) {
            candidates.append(port);
            usb = true;
            // One USB logger is enough: it becomes the sole candidate and the Bluetooth pass is
            // skipped.
            break;
        }
    }
    if (!usb) {
        // The paired loggers' RFCOMM terminals appear before the Bluetooth pass.
        m_services.Rfcomm().PreparePorts();
        // The ports are enumerated a second time because PreparePorts may have made terminals
        // appear since the first pass.
        for (const QextPortInfo& port : QextSerialEnumerator::getPorts())
            if (IsBluetoothCandidate(port))
                candidates.append(port);
    }
    m_candidatePorts.Replace(candidates);
    m_host.CandidateViaBluetooth(!usb && !candidates.isEmpty());
    return usb;
}

void CSondrelDetection::StartDeviceDetection()
{
    Begin();
    // The poll runs from the first detection to exit; between detections its
    // state does nothing. A start while it polls keeps its period.
    m_dtWorker.StartIfStopped(m_timings.Get().detectionPeriodMs);
}

void CSondrelDetection::Begin()
{
    m_services.Hub().SignalLoggerStartDetection();
    m_services.ReportPortOpenFailure(PortOpenFailure());
    // Cleared before the state can become Search: a poll that found the flag still set there would
    // end the new detection as NotFound.
    m_stopDetection = false;
    m_host.PrepareDetection();
    DeviceDetection();
    m_detectionState = m_host.CandidatePortOpened() ? Hello : Search;
}

void CSondrelDetection::DeviceDetection()
{
    const QString lastPort = m_services.Settings().LastPort();
    if (lastPort.isEmpty())
        return;
    ListCandidates();
    // The port the last logger was found on is tried first. The port is
    // opened by the poll on the detection thread, not here on the caller's.
    m_candidatePorts.MoveToFront(lastPort);
}

void CSondrelDetection::Stop()
{
    m_detectionState = Idle;
    m_services.Hub().SignalLoggerEndDetection(false);
    m_stopDetection = true;
}

void CSondrelDetection::SearchDeviceComPorts()
{
    Note("SearchDeviceComPorts");
    QextPortInfo candidate;
    if (m_candidatePorts.TakeNext(candidate)) {
        m_services.Settings().SetCurrentPortName(candidate.friendName);
        // Whether the keep-alive watchdog guards this link follows the candidate.
        m_host.CandidateViaBluetooth(!IsUsbLogger(candidate));
        if (!candidate.portName.isEmpty()) {
            CheckDeviceOnComPort(candidate.portName);
            return;
        }
    }
    m_detectionState = NotFound;
    m_services.Settings().SaveSettings();
}

void CSondrelDetection::CheckDeviceOnComPort(const QString& path)
{
    m_services.Hub().SignalGuiModallessMsg(QCoreApplication::translate("CSondrelManager", "Velmo"),
        QStringLiteral("  ") + QCoreApplication::translate("CSondrelManager", "Trying to connect...")
            + QStringLiteral("    "),
        false, true);
    Note("CheckDeviceOnComPort");
    m_detectionCounter = 0;
    m_host.OpenCandidate(path);
    quint16 expected = Search;
    // An opened port moves Search to Hello. After a failed open Search stays, so the next poll
    // takes the next candidate. If Stop set Idle during the open, the exchange fails and Idle
    // stands.
    m_detectionState.compare_exchange_strong(expected, m_host.CandidatePortOpened() ? Hello : Search);
}

bool CSondrelDetection::AnswerHello(bool bootLoader)
{
    // Only the answer to the hello loop finds the logger; a late second answer
    // must not announce it again.
    quint16 expected = Hello;
    return m_detectionState.compare_exchange_strong(expected, bootLoader ? BootLoaderFound : Found);
}

// Succeeds for one caller per outcome, since the first exchange leaves Idle behind. It also fails
// when found names the other kind, for example Found while the state is BootLoaderFound.
bool CSondrelDetection::TakeOutcome(State found)
{
    quint16 expected = found;
    return m_detectionState.compare_exchange_strong(expected, Idle);
}

void CSondrelDetection::ForgetFound()
{
    const quint16 state = m_detectionState;
    if (state == Found || state == BootLoaderFound)
        m_detectionState = Idle;
}

void CSondrelDetection::DtThreadProc(void* self)
{
    static_cast<CSondrelDetection*>(self)->PoolDeviceDetection();
}

void CSondrelDetection::PoolDeviceDetection()
{
    // Read once, so the whole step works on one state even if another thread moves it meanwhile;
    // the exchanges below notice such a move.
    const quint16 state = m_detectionState.load();
    switch (state) {
    case Search:
        m_detectionCounter = 0;
        if (m_stopDetection)
            m_detectionState = NotFound;
        else
            SearchDeviceComPorts();
        break;
    case Hello: {
        Note("PoolDeviceDetection Wait For Detection");
        m_host.SendHello();
        m_link.Wait(m_timings.Get().helloIntervalMs);
        const int sent = ++m_detectionCounter;
        // The count includes the hello just sent and must exceed the limit: with a limit of 3, the
        // port is given up after the fourth unanswered hello. A host that keeps silent ports goes
        // on sending without end.
        if (!m_host.KeepSilentPort() && sent > m_timings.Get().helloLimit) {
            quint16 expected = Hello;
            // The answer may have come meanwhile; only a port still unanswered is given up.
            if (m_detectionState.compare_exchange_strong(expected, Search))
                m_host.CloseSilentPort();
        }
        break;
    }
    case Found:
    case BootLoaderFound:
        // The state is not changed here. Until the host takes the outcome or the link forgets it,
        // each further poll calls the host again.
        m_host.ClaimFoundLogger(State(state));
        break;
    case NotFound: {
        quint16 expected = NotFound;
        // Fails when Stop or a new start has moved the state on, so the end of the detection is
        // not announced a second time.
        if (!m_detectionState.compare_exchange_strong(expected, Idle))
            break;
        Note("PoolDeviceDetection Sondrel Not Found");
        m_host.NoLoggerAnswered();
        m_services.Hub().SignalLoggerEndDetection(false);
        // With no last port stored, the next start does not list the ports again but works from
        // the listing that already stands.
        m_services.Settings().SetLastPort(QString());
        m_services.Settings().SaveSettings();
        m_services.Hub().SignalLoggerConnected(QString());
        break;
    }
    default:
        break;
    }
}
