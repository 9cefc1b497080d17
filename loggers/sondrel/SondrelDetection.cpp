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
    const SondrelTimings& timings, ILoggerServices& services, CLinkWaits& link, Steps steps)
    : m_timings(timings)
    , m_services(services)
    , m_link(link)
    , m_steps(std::move(steps))
{
    m_ticks.SetPriority(QThread::LowPriority);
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
            break;
        }
    }
    if (!usb) {
        // The paired loggers' RFCOMM terminals appear before the Bluetooth pass.
        m_services.Rfcomm().PreparePorts();
        for (const QextPortInfo& port : QextSerialEnumerator::getPorts())
            if (IsBluetoothCandidate(port))
                candidates.append(port);
    }
    m_ports.Replace(candidates);
    m_steps.viaBluetooth(!usb && !candidates.isEmpty());
    return usb;
}

void CSondrelDetection::Start()
{
    Begin();
    // The poll runs from the first detection to exit; between detections its
    // state does nothing. A start while it polls keeps its period.
    m_ticks.StartIfStopped(m_timings.detectionPeriodMs);
}

void CSondrelDetection::Begin()
{
    m_services.Hub().SignalLoggerStartDetection();
    m_services.ReportPortOpenFailure(PortOpenFailure());
    m_stopped = false;
    m_steps.prepare();
    const QString lastPort = m_services.Settings().LastPort();
    if (!lastPort.isEmpty()) {
        ListCandidates();
        // The port the last logger was found on is tried first. The port is
        // opened by the poll on the detection thread, not here on the caller's.
        m_ports.MoveToFront(lastPort);
    }
    m_state = m_steps.portOpened() ? Hello : Search;
}

void CSondrelDetection::Stop()
{
    m_state = Idle;
    m_services.Hub().SignalLoggerEndDetection(false);
    m_stopped = true;
}

void CSondrelDetection::SearchNextPort()
{
    Note("SearchDeviceComPorts");
    QextPortInfo candidate;
    if (m_ports.TakeNext(candidate)) {
        m_services.Settings().SetCurrentPortName(candidate.friendName);
        // Whether the keep-alive watchdog guards this link follows the candidate.
        m_steps.viaBluetooth(!IsUsbLogger(candidate));
        if (!candidate.portName.isEmpty()) {
            TryPort(candidate.portName);
            return;
        }
    }
    m_state = NotFound;
    m_services.Settings().SaveSettings();
}

void CSondrelDetection::TryPort(const QString& path)
{
    m_services.Hub().SignalGuiModallessMsg(QCoreApplication::translate("CSondrelManager", "Velmo"),
        QStringLiteral("  ") + QCoreApplication::translate("CSondrelManager", "Trying to connect...")
            + QStringLiteral("    "),
        false, true);
    Note("CheckDeviceOnComPort");
    m_hellosSent = 0;
    m_steps.openPort(path);
    quint16 expected = Search;
    m_state.compare_exchange_strong(expected, m_steps.portOpened() ? Hello : Search);
}

bool CSondrelDetection::AnswerHello(bool bootLoader)
{
    // Only the answer to the hello loop finds the logger; a late second answer
    // must not announce it again.
    quint16 expected = Hello;
    return m_state.compare_exchange_strong(expected, bootLoader ? BootLoaderFound : Found);
}

bool CSondrelDetection::TakeOutcome(State found)
{
    quint16 expected = found;
    return m_state.compare_exchange_strong(expected, Idle);
}

void CSondrelDetection::ForgetFound()
{
    const quint16 state = m_state;
    if (state == Found || state == BootLoaderFound)
        m_state = Idle;
}

void CSondrelDetection::Poll()
{
    const quint16 state = m_state.load();
    switch (state) {
    case Search:
        m_hellosSent = 0;
        if (m_stopped)
            m_state = NotFound;
        else
            SearchNextPort();
        break;
    case Hello: {
        Note("PoolDeviceDetection Wait For Detection");
        m_steps.sendHello();
        m_link.Wait(m_timings.helloIntervalMs);
        const int sent = ++m_hellosSent;
        if (!m_steps.keepSilentPort() && sent > m_timings.helloLimit) {
            quint16 expected = Hello;
            // The answer may have come meanwhile; only a port still unanswered is given up.
            if (m_state.compare_exchange_strong(expected, Search))
                m_steps.closePort();
        }
        break;
    }
    case Found:
    case BootLoaderFound:
        m_steps.found(State(state));
        break;
    case NotFound: {
        quint16 expected = NotFound;
        if (!m_state.compare_exchange_strong(expected, Idle))
            break;
        Note("PoolDeviceDetection Sondrel Not Found");
        m_steps.closeLogger();
        m_services.Hub().SignalLoggerEndDetection(false);
        m_services.Settings().SetLastPort(QString());
        m_services.Settings().SaveSettings();
        m_services.Hub().SignalLoggerConnected(QString());
        break;
    }
    default:
        break;
    }
}
