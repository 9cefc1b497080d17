// Two duties beside the receive path: the keep-alive watchdog that notices a
// logger on a Bluetooth link going silent, and the firmware transfer to the
// logger's boot loader.

#include "loggers/sondrel/SondrelManager.h"

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/SetupInfo.h"
#include "core/Trace.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/serialport/RfcommAccess.h"

#include <QCoreApplication>
#include <QtDebug>

namespace {

void Note(const QString& text)
{
    MyOutputDebugString(text.toLatin1().constData(), TraceSondrelHandler);
}

QString FirmwareText(const char* text)
{
    return QCoreApplication::translate("QextSerialPort", text, "FW update");
}

// Bytes of one firmware packet.
constexpr int FirmwareBlockBytes = 1024;

} // namespace

// ---------------------------------------------------------------- keep-alive watchdog

int CSondrelManager::KeepAlivePeriodMs() const
{
    if (!m_running)
        return m_timings.watchdogIdlePeriodMs;
    int rateCode = 0;
    {
        CSetupInfo::Locker lock(&m_services.SetupInfo());
        rateCode = m_services.SetupInfo().m_RateCode;
    }
    const double seconds = GetLoggertExperimentInterval(static_cast<short>(rateCode), 1).seconds;
    if (seconds < 1.0)
        return m_timings.watchdogFastRunPeriodMs;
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

// ---------------------------------------------------------------- firmware transfer

void CSondrelManager::FwProgTick(int iPercentage, QString StatString)
{
    m_services.Hub().SignalLoggerBootLoaderProgUpdate(iPercentage, StatString);
}

void CSondrelManager::ArmFirmwareUpdate(const QString& imagePath)
{
    m_firmware.Arm(imagePath);
}

QString CSondrelManager::FirmwareImagePath() const
{
    return m_firmware.Path();
}

void CSondrelManager::ClearFirmwareUpdateFlags()
{
    m_firmwareBusy = false;
    m_firmware.Clear();
}

void CSondrelManager::FailFirmwareUpdate(const QString& reason)
{
    Note(QStringLiteral("firmware update failed: %1").arg(reason));
    ClearFirmwareUpdateFlags();
    m_services.StopFirmwareTimeout();
    // Every way an update fails ends it for the windows, which close its progress.
    m_services.Hub().SignalLoggerBootLoaderFinshed(0);
    m_services.Hub().SignalGuiModallessMsg(FirmwareText("Firmware update"), reason, true, false);
}

void CSondrelManager::EnterBootLoaderModeAckHandler()
{
    Note(QStringLiteral("EnterBootLoaderModeAckHandler"));
    StopKeepAliveTimer();
    m_firmwareBusy = true;
    FwProgTick(4, FirmwareText("Starting firmware update    "));
    m_services.Hub().SignalLoggerEnteredBootLoaderMode();
    // A boot loader that the user did not ask for gets no image.
    if (!m_firmware.IsArmed())
        return;
    m_services.StartFirmwareTimeout();
    EnterBootloaderInfoModeReq();
}

void CSondrelManager::EnterBootLoaderModeInfoAckHandler()
{
    Note(QStringLiteral("EnterBootLoaderModeInfoAckHandler"));
    if (!m_firmware.IsArmed())
        return;
    if (m_firmwareBlocks <= 0 || !m_firmware.Open()) {
        FailFirmwareUpdate(FirmwareText("The firmware file cannot be read. The update did not start."));
        return;
    }
    SendBootloaderDataPacket();
    FwProgTick(26, FirmwareText("Updating                    "));
}

void CSondrelManager::BootLoaderInfoPacketAckHandler()
{
    if (!m_firmware.IsArmed() || m_firmwareBlocks <= 0)
        return;
    if (int(m_bootBlock) >= m_firmwareBlocks - 1) {
        // Every packet has gone: the image's check value ends the transfer.
        LeaveBootloaderModeReq();
        m_firmware.Close();
        return;
    }
    FwProgTick(30 + int(60.0 * m_bootBlock / m_firmwareBlocks), FirmwareText("Firmware file transfer..."));
    ++m_bootBlock;
    SendBootloaderDataPacket();
}

void CSondrelManager::SendBootloaderDataPacket()
{
    char block[FirmwareBlockBytes];
    const qint64 read = m_firmware.ReadBlock(block, FirmwareBlockBytes);
    if (read <= 0) {
        // The image changed or vanished under the transfer.
        FailFirmwareUpdate(FirmwareText("The firmware file could not be read to the end. The update failed."));
        return;
    }
    SendBootloaderDataPacketReq(block, int(read));
}

void CSondrelManager::BootLoaderEndtAckHandler()
{
    Note(QStringLiteral("BootLoaderEndtAckHandler"));
    const bool armed = m_firmware.IsArmed();
    m_portOpened = false;
    ClosePort();
    m_firmwareBusy = false;
    const bool succeeded = m_bootLeaveOk;
    if (succeeded && armed) {
        m_services.Hub().SignalLoggerBootLoaderFinshed(1);
        // The restarted logger is detected again; its answer completes the update.
        m_firmware.MarkTaken();
    } else {
        FailFirmwareUpdate(FirmwareText("The logger did not accept the new firmware. The update failed."));
    }
    // The port is closed: the logic layer closes the logger too, so that the
    // restarted logger is detected afresh.
    ReportDeviceRemoved(OpenedPortPath());
}
