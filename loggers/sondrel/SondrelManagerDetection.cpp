// Detection of a wireless/USB logger: the candidate ports (USB first, then
// Bluetooth), the start, and the poll that sends hello requests until a logger
// answers and reports the outcome.

#include "loggers/sondrel/SondrelManager.h"

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/PortOpenFailure.h"
#include "loggers/serialport/RfcommAccess.h"

#include <QCoreApplication>
#include <QThread>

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

bool CSondrelManager::DeviceDetectionComSearchList()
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
    m_connectedViaBluetooth = !usb && !candidates.isEmpty();
    return usb;
}

bool CSondrelManager::HasCandidatePorts() const
{
    return m_ports.HadAny();
}

void CSondrelManager::StartDeviceDetection()
{
    m_services.Hub().SignalLoggerStartDetection();
    m_services.ReportPortOpenFailure(PortOpenFailure());
    m_stopDetection = false;
    {
        QMutexLocker step(&m_stepMutex);
        ResetLoggerInfo();
    }
    m_reportedType = 0.0;
    m_experimentKind = 0;
    DeviceDetection();
    m_detectionState = m_portOpened ? DetectionHello : DetectionSearch;
    // The poll runs from the first detection to exit; between detections its
    // state does nothing. A worker that stopped and restarted could miss a
    // start that came while it still finished its last period.
    m_dtWorker.StartWork(m_timings.detectionPeriodMs);
    m_dtWorker.setPriority(QThread::LowPriority);
}

void CSondrelManager::DeviceDetection()
{
    const QString lastPort = m_services.Settings().LastPort();
    if (lastPort.isEmpty())
        return;
    DeviceDetectionComSearchList();
    // The port the last logger was found on is tried first. The port is opened
    // by the poll on the detection thread, not here on the caller's.
    m_ports.MoveToFront(lastPort);
}

void CSondrelManager::SearchDeviceComPorts()
{
    Note("SearchDeviceComPorts");
    QextPortInfo candidate;
    if (m_ports.TakeNext(candidate)) {
        m_services.Settings().SetCurrentPortName(candidate.friendName);
        // Whether the keep-alive watchdog guards this link follows the candidate.
        m_connectedViaBluetooth = !IsUsbLogger(candidate);
        if (!candidate.portName.isEmpty()) {
            CheckDeviceOnComPort(candidate.portName);
            return;
        }
    }
    m_detectionState = DetectionNotFound;
    m_services.Settings().SaveSettings();
}

void CSondrelManager::CheckDeviceOnComPort(const QString& portName)
{
    m_services.Hub().SignalGuiModallessMsg(QCoreApplication::translate("CSondrelManager", "Velmo"),
        QStringLiteral("  ") + QCoreApplication::translate("CSondrelManager", "Trying to connect...")
            + QStringLiteral("    "),
        false, true);
    Note("CheckDeviceOnComPort");
    CloseLogger(false);
    m_detectionCounter = 0;
    m_portName = portName;
    WorkerWait(m_timings.portSettleMs);
    StartRxEvent();
    quint16 expected = DetectionSearch;
    m_detectionState.compare_exchange_strong(expected, m_portOpened ? DetectionHello : DetectionSearch);
}

bool CSondrelManager::ClaimFoundLogger(quint16 found, quint64& link)
{
    // The cable may have been pulled since the hello reply. A close forgets a
    // found logger under the same lock, so one of the two comes wholly first,
    // and only a logger whose link is still open is marked connected.
    QMutexLocker step(&m_stepMutex);
    quint16 expected = found;
    if (!m_detectionState.compare_exchange_strong(expected, 0))
        return false;
    if (!m_portOpened) {
        Note("PoolDeviceDetection: the logger was closed after its hello reply");
        return false;
    }
    SetConnected(true);
    link = m_link.Current();
    return true;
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

void CSondrelManager::PoolDeviceDetection()
{
    switch (m_detectionState.load()) {
    case DetectionSearch:
        m_detectionCounter = 0;
        if (m_stopDetection)
            m_detectionState = DetectionNotFound;
        else
            SearchDeviceComPorts();
        break;
    case DetectionHello: {
        Note("PoolDeviceDetection Wait For Detection");
        HelloReq();
        WorkerWait(m_timings.helloIntervalMs);
        const int sent = ++m_detectionCounter;
        // After an update the restarted logger may take long: the port is kept.
        if (!m_firmware.Taken() && sent > m_timings.helloLimit) {
            quint16 expected = DetectionHello;
            // The answer may have come meanwhile; only a port still unanswered is given up.
            if (m_detectionState.compare_exchange_strong(expected, DetectionSearch)) {
                m_portOpened = false;
                ClosePort();
            }
        }
        break;
    }
    case DetectionFound: {
        quint64 link = 0;
        if (!ClaimFoundLogger(DetectionFound, link))
            break;
        Note("PoolDeviceDetection Sondrel Found!!");
        m_firmwareBusy = false;
        m_portOpenIdle = true;
        {
            m_commands.UpdateSenosrsInfo(this);
            // The device path, which the next detection tries first.
            const QString port = OpenedPortPath();
            m_services.Settings().SetLastPort(port);
            m_services.Settings().SaveSettings();
            AnnounceOnLink(link, [this, port] { m_services.Hub().SignalLoggerConnected(port); });
        }
        break;
    }
    case DetectionNotFound: {
        quint16 expected = DetectionNotFound;
        if (!m_detectionState.compare_exchange_strong(expected, 0))
            break;
        Note("PoolDeviceDetection Sondrel Not Found");
        CloseLogger(false);
        m_services.Hub().SignalLoggerEndDetection(false);
        m_services.Settings().SetLastPort(QString());
        m_services.Settings().SaveSettings();
        m_services.Hub().SignalLoggerConnected(QString());
        break;
    }
    case DetectionBootLoaderFound: {
        quint64 link = 0;
        if (!ClaimFoundLogger(DetectionBootLoaderFound, link))
            break;
        Note("PoolDeviceDetection Sondrel LOGGER_BOOTLOADER_WAS_FOUND!!");
        m_firmwareBusy = true;
        AnnounceOnLink(link, [this] { m_services.Hub().SignalLoggerEnteredBootLoaderMode(); });
        break;
    }
    default:
        break;
    }
}
