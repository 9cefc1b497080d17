/*
 * Reacts to serial devices coming and going: an arrival can make a logger the active one and start
 * its detection, a removal closes the logger it belongs to. A wireless family's own loss reports
 * come through the same removal slot, marked by their port name. On a loss the order is fixed:
 * read whether a run was under way, close the logger, announce the closing, then take what the run
 * missed and tell the user. m_loggerDetected ties both directions together: a successful detection
 * sets it, a wireless removal clears it, and while set it keeps arrivals from starting another
 * wireless detection.
 */
#include "loggers/DeviceDetectionManager.h"
#include "loggers/LoggersLog.h"

#include "core/DataBranch.h"
#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "core/LeftToRightText.h"
#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "loggers/KeptSamples.h"
#include "loggers/LoggerPorts.h"
#include "loggers/SensorLinkFamily.h"
#include "loggers/sondrel/SondrelManager.h"

#include <QtDebug>

// DeviceUnPluged compares these with the port name as text, so a loss report must carry the very
// same string.
const char* const CDeviceDetectionManager::TimerDisconnection = "Timer Disconnection";
const char* const CDeviceDetectionManager::StopUnanswered = "Stop Unanswered";

namespace {

// The prefix must hold a %1 for the port. The ids are logged in decimal: product 0x5740 appears as
// 22336, vendor 0x1F0C as 7948.
QString Describe(const char* prefix, const QextPortInfo& info, const char* productLabel, const char* vendorLabel)
{
    return QString::fromLatin1(prefix).arg(info.portName) + QLatin1String(productLabel)
        + QString::number(info.productID) + QLatin1String(vendorLabel) + QString::number(info.vendorID);
}

bool IsSensorLinkDevice(const QextPortInfo& info)
{
    return info.vendorID == CDeviceDetectionManager::SensorLinkVendor
        && info.productID == CDeviceDetectionManager::SensorLinkProduct;
}

bool IsSondrelUsbDevice(const QextPortInfo& info)
{
    return info.vendorID == CDeviceDetectionManager::SondrelVendor
        && info.productID == CDeviceDetectionManager::SondrelProduct;
}

} // namespace

CDeviceDetectionManager::CDeviceDetectionManager(IHotPlugHost& host, ILoggerServices& services, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_hub(services.Hub())
    , m_setup(services.SetupInfo())
    , m_enumerator(&services.Rfcomm())
{
    // Devices present now are announced to no one: start-up detection is the
    // logic manager's own.
    m_enumerator.setUpNotifications();
    connect(&m_enumerator, &QextSerialEnumerator::deviceDiscovered, this, &CDeviceDetectionManager::DevicePluged);
    connect(&m_enumerator, &QextSerialEnumerator::deviceRemoved, this, &CDeviceDetectionManager::DeviceUnPluged);
    connect(&m_connectionTimer, &QTimer::timeout, this, &CDeviceDetectionManager::ConnectionTimeOut);
    connect(&m_hub, &CPradovalSignals::LoggerEndDetection, this, &CDeviceDetectionManager::LoggerEndDetection);
    m_connectionTimer.setInterval(FirmwareUpdateTimeoutMs);
    // Single shot, so one start reports at most one failed update; each start uses the interval
    // set here.
    m_connectionTimer.setSingleShot(true);
    m_loggerDetected = false;
}

CDeviceDetectionManager::~CDeviceDetectionManager() = default;

// The same words as for a silent logger in TellLoggerLost, but without the samples kept; it closes
// and announces nothing itself.
void CDeviceDetectionManager::btDisconnectMessage()
{
    m_hub.SignalGuiModallessMsg(QString(), BluetoothDisconnectText(), true, false);
}

QString CDeviceDetectionManager::BluetoothDisconnectText()
{
    return tr("Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is "
              "stored in the Logger memory and you can later use Download to retrieve the data.");
}

// The short form passes no expected number, so it reads without "of ...".
QString CDeviceDetectionManager::KeptText(const SampleShortfall& lostRun) const
{
    // A run without numbered samples, or one that missed none, says what it kept.
    return lostRun.missing.isEmpty() ? KeptSamplesText(m_host.DataManager())
                                     : KeptAndMissingText(m_host.DataManager(), lostRun);
}

// The kept samples are read from the newest run in the store at the moment of the call, so this
// has to come before another run begins.
void CDeviceDetectionManager::TellLoggerLost(
    LossKind kind, const QString& port, bool wasRunning, const SampleShortfall& lostRun)
{
    QString text;
    switch (kind) {
    case LossKind::Silent:
        text = BluetoothDisconnectText();
        // A silent logger is reported even when idle, as nothing was unplugged that the user could
        // have noticed; only the part about samples depends on a run.
        if (wasRunning)
            text += QStringLiteral("\n\n") + KeptText(lostRun);
        break;
    case LossKind::NoAnswerToStop:
        text = tr("The logger on %1 did not answer the request to stop the run, so Velmo has disconnected it.")
                   .arg(PathText(port));
        if (wasRunning)
            text += QStringLiteral("\n\n") + KeptText(lostRun);
        text += QStringLiteral("\n\n")
            + tr("Check that the logger is switched on and its cable is plugged in, then choose Connect in the "
                 "Logger menu.");
        break;
    case LossKind::Removed:
        // A logger unplugged while idle is no news: the windows show it.
        if (!wasRunning)
            return;
        // The port is filled into its own sentence before the other parts are joined on, so a %1
        // in a run's name is not taken for a place marker.
        text = tr("The logger on %1 was disconnected during the run.").arg(PathText(port)) + QStringLiteral("\n\n")
            + KeptText(lostRun) + QStringLiteral("\n\n") + tr("Plug the logger in again to go on.");
        break;
    case LossKind::RemovedInDownload:
        // Told as an incomplete download is: what it kept of the run, what is
        // missing, and that the logger can send the run again.
        text = tr("The logger on %1 was disconnected during the download.").arg(PathText(port)) + QStringLiteral("\n\n")
            + KeptAndMissingText(m_host.DataManager(), lostRun) + QStringLiteral("\n\n")
            + tr("The logger still holds the run: plug it in again and choose Download to download it again.");
        break;
    }
    m_hub.SignalGuiModallessMsg(QString(), text, true, false);
}

void CDeviceDetectionManager::TellRunEndedShort(const QString& port, const SampleShortfall& shortfall)
{
    // The logger is still connected as far as the program knows: the text says
    // what happened to the run, not that the logger went.
    const QString text = tr("The logger on %1 stopped sending data before the end of the run, so Velmo ended the run.")
                             .arg(PathText(port))
        + QStringLiteral("\n\n") + KeptAndMissingText(m_host.DataManager(), shortfall) + QStringLiteral("\n\n")
        + tr("Check that the logger is switched on and its cable is plugged in before the next run.");
    m_hub.SignalGuiModallessMsg(QString(), text, true, false);
}

void CDeviceDetectionManager::TellRunIncomplete(const SampleShortfall& shortfall)
{
    m_hub.SignalGuiModallessMsg(QString(), KeptAndMissingText(m_host.DataManager(), shortfall), true, false);
}

// The end of the run goes out before the disconnection, and the channel list is emptied between
// them, so a directly connected receiver of the disconnection finds no channels left. Callers must
// read wasRunning before they close the logger.
void CDeviceDetectionManager::AnnounceClosed(bool wasRunning)
{
    if (wasRunning)
        m_hub.SignalLoggerExperimentEnd();
    m_setup.ClearLoggerChannels();
    m_hub.SignalLoggerDisconnected();
}

void CDeviceDetectionManager::CloseConnection()
{
    CSondrelManager* wireless = m_host.SondrelManager();
    // Asked before the close, which may itself end the run and so hide that the windows still need
    // its end.
    const bool wasRunning = wireless && wireless->IsRunning();
    if (wireless)
        wireless->CloseLogger(true);
    AnnounceClosed(wasRunning);
}

void CDeviceDetectionManager::FwProgTick(int percent, QString text)
{
    if (CSondrelManager* wireless = m_host.SondrelManager())
        wireless->FwProgTick(percent, text);
}

// Takes the letters "com" out in either case and reads the rest as decimal: "COM12" gives 12. A
// rest that is no number, as in "ttyUSB0", gives 0.
int CDeviceDetectionManager::GetPortNumer(QString name)
{
    name.remove(QStringLiteral("com"), Qt::CaseInsensitive);
    return name.toInt(nullptr, 10);
}

void CDeviceDetectionManager::StartFirmwareTimeout()
{
    // Starting a running timer begins the full 75 seconds again.
    m_connectionTimer.start();
}

void CDeviceDetectionManager::StopFirmwareTimeout()
{
    // Stopping raises no time-out, so neither the failure message nor the clearing of the firmware
    // image follows.
    m_connectionTimer.stop();
}

void CDeviceDetectionManager::DevicePluged(const QextPortInfo& info)
{
    qCDebug(lcLoggers, "%s", qPrintable(Describe("Device Pluged: %1", info, "@pid:", "vid:")));
    // While a logger is connected an arrival changes nothing, so a second device cannot take the
    // active logger's place.
    if (m_host.IsLoggerConnected())
        return;
    // This branch does not return. The ids differ from the Sondrel pair, so such a device goes on
    // to the test of enumerator and friendly name below, and leaves there unless one of those
    // names matches.
    if (IsSensorLinkDevice(info)) {
        if (ISensorLinkFamily* family = m_host.SensorLinkFamily()) {
            m_host.SetActiveLogger(family->Logger());
            family->Logger()->StartDetection();
        }
    }
    qCDebug(lcLoggers, "%s", qPrintable(Describe("Device Pluged2: %1", info, "@pid:", "vid:")));
    if (IsSondrelUsbDevice(info)) {
        m_host.Settings().SetLastPort(info.portName);
    } else if (!(info.enumName == QLatin1String("BTHENUM") || info.enumName.contains(QLatin1String("Sondrel"))
                   || info.friendName.contains(QLatin1String("bt port"), Qt::CaseInsensitive))) {
        // Other serial devices stop here: an adapter with enumerator "USB" and friendly name "USB
        // Serial Port" matches none of the three names.
        return;
    }
    ILogger* wireless = m_host.GetLoggerByType(int(LoggerTypeSondrel));
    if (m_loggerDetected || !wireless)
        return;
    // The active logger and the last port are set before the detection starts, which may need
    // both.
    m_host.SetActiveLogger(wireless);
    m_host.Settings().SetLastPort(info.portName);
    m_host.StartLoggersDetection();
}

void CDeviceDetectionManager::DeviceUnPluged(const QextPortInfo& info)
{
    MyOutputDebugString("<<    DeviceUnPluged    >>", TraceLogic);
    qCDebug(lcLoggers, "%s", qPrintable(Describe("Device UnPluged@: %1", info, "pid:", "vid:")));
    // These go out for each removal, before the tests below decide whose device it was.
    m_hub.SignalUSBDeviceDisconnected(info.vendorID, info.productID);
    m_hub.SignalBatteryLevelUpdate(-1);
    m_hub.SignalLoggerNameUpdate(QString());

    if (IsSensorLinkDevice(info)) {
        ISensorLinkFamily* family = m_host.SensorLinkFamily();
        ILogger* logger = family ? family->Logger() : nullptr;
        // Only the sensor-link logger on that very device is closed; a logger
        // of the other family stays connected.
        if (!logger || !logger->IsConnected() || !family->IsOwnPort(info.portName))
            return;
        const bool wasRunning = logger->IsRunning();
        family->CloseLogger(true);
        AnnounceClosed(wasRunning);
        TellLoggerLost(LossKind::Removed, info.portName, wasRunning, family->TakeLostRunShortfall(true));
        return;
    }

    // The family's own loss reports have to pass this test too, so they need the Sondrel ids or a
    // matching enumerator name besides their port name.
    if (!IsSondrelUsbDevice(info) && info.enumName != QLatin1String("BTHENUM")
        && !info.enumName.contains(QLatin1String("Sondrel")))
        return;
    // Cleared before the connection is looked at, so that a logger which re-enumerates during its
    // update can be detected again when it comes back.
    m_loggerDetected = false;
    CSondrelManager* wireless = m_host.SondrelManager();
    // Nothing is connected to close (a logger re-enumerating during its
    // firmware update included); and a device other than the connected
    // logger's changes nothing. The family's own reports (a silent or shut-down
    // logger) name no device of their own.
    if (!wireless || !wireless->IsConnected())
        return;
    const bool silent = info.portName == QLatin1String(TimerDisconnection);
    const bool noAnswerToStop = info.portName == QLatin1String(StopUnanswered);
    // An empty port name counts as the family's own report as well, but gives no reason, so it
    // ends as a plain removal or one during a download.
    const bool ownReport = info.portName.isEmpty() || silent || noAnswerToStop;
    if (!ownReport && !wireless->PortDetection().Ports().NamesOpened(info.portName))
        return;
    // Read before the close, which may forget it. A family's own report carries a marker or
    // nothing as its port name, so the message could not name the port from info.
    const QString port = wireless->PortDetection().Ports().OpenedPath();
    const bool wasRunning = wireless->IsRunning();
    wireless->CloseLogger(true);
    AnnounceClosed(wasRunning);
    // Told once: the logger is closed now, so a second report of the same
    // loss (the system's and the family's own) stops above. A run the user
    // asked to stop misses nothing it was still to bring.
    const SondrelLostRun lost = wireless->TakeLostRun(!noAnswerToStop);
    // The family's reason comes before the download: a logger that fell silent while sending a
    // stored run is told as Silent.
    TellLoggerLost(silent    ? LossKind::Silent
            : noAnswerToStop ? LossKind::NoAnswerToStop
            : lost.download  ? LossKind::RemovedInDownload
                             : LossKind::Removed,
        port, wasRunning, lost.shortfall);
}

void CDeviceDetectionManager::LoggerEndDetection(bool isDetected)
{
    // A failed detection leaves the flag, the timer and the image alone, so a firmware update
    // still has the rest of its time to succeed.
    if (!isDetected)
        return;
    CSondrelManager* wireless = m_host.SondrelManager();
    // A held image means an update was under way, so the logger being detected again is taken as
    // its success.
    if (wireless && wireless->Firmware().Image().Taken()) {
        FwProgTick(100, tr("Update successful.", "FW update"));
        // Without this stop the time-out would later report the same update as failed.
        m_connectionTimer.stop();
        m_hub.SignalGuiModallessMsg(tr("Firmware update"), tr("Update successful."), true, false);
        // Dropping the image keeps the next ordinary detection from announcing the update once
        // more.
        wireless->Firmware().Clear();
    }
    m_loggerDetected = true;
}

void CDeviceDetectionManager::ConnectionTimeOut()
{
    m_hub.SignalLoggerBootLoaderFinshed(0);
    m_hub.SignalGuiModallessMsg(tr("Firmware update."),
        tr("There was a problem with the upgrade. Reset by pressing the power button until the LED turns red. "
           "Then release and try upgrading again."),
        true, false);
    // With the image gone, a logger detected after the time-out is not announced as a successful
    // update.
    if (CSondrelManager* wireless = m_host.SondrelManager())
        wireless->Firmware().Clear();
}
