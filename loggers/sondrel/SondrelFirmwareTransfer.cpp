#include "loggers/sondrel/SondrelFirmwareTransfer.h"

#include "core/PradovalSignals.h"
#include "core/Trace.h"
#include "loggers/LoggerPorts.h"
#include "loggers/sondrel/SondrelFrames.h"

#include <QCoreApplication>
#include <QFileInfo>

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

CSondrelFirmwareTransfer::CSondrelFirmwareTransfer(
    ISondrelBootLoaderRequests& requests, ILoggerServices& services, Host& host)
    : m_requests(requests)
    , m_services(services)
    , m_host(host)
{ }

void CSondrelFirmwareTransfer::Progress(int percent, const QString& text)
{
    m_services.Hub().SignalLoggerBootLoaderProgUpdate(percent, text);
}

void CSondrelFirmwareTransfer::Clear()
{
    m_firmwareBusy = false;
    m_image.Clear();
}

void CSondrelFirmwareTransfer::Fail(const QString& reason)
{
    Note(QStringLiteral("firmware update failed: %1").arg(reason));
    Clear();
    m_services.StopFirmwareTimeout();
    // Every way an update fails ends it for the windows, which close its progress.
    m_services.Hub().SignalLoggerBootLoaderFinshed(0);
    m_services.Hub().SignalGuiModallessMsg(FirmwareText("Firmware update"), reason, true, false);
}

void CSondrelFirmwareTransfer::EnterBootLoaderModeAck()
{
    Note(QStringLiteral("EnterBootLoaderModeAckHandler"));
    m_host.StopWatchdogForUpdate();
    m_firmwareBusy = true;
    Progress(4, FirmwareText("Starting firmware update    "));
    m_services.Hub().SignalLoggerEnteredBootLoaderMode();
    // A boot loader that the user did not ask for gets no image.
    if (!m_image.IsArmed())
        return;
    m_services.StartFirmwareTimeout();
    const QString file = m_services.FirmwareFileName();
    const qint64 size = file.isEmpty() ? 0 : QFileInfo(file).size();
    m_firmwareSize = size > 0x7FFFFFFF ? 0x7FFFFFFF : qint32(size);
    m_firmwareBlocks = FirmwareBlockCount(m_firmwareSize);
    m_bootBlock = 0;
    m_bootCrc = 0;
    m_requests.EnterBootloaderInfoModeReq(m_firmwareSize);
}

void CSondrelFirmwareTransfer::EnterBootLoaderModeInfoAck()
{
    Note(QStringLiteral("EnterBootLoaderModeInfoAckHandler"));
    if (!m_image.IsArmed())
        return;
    if (m_firmwareBlocks <= 0 || !m_image.Open()) {
        Fail(FirmwareText("The firmware file cannot be read. The update did not start."));
        return;
    }
    SendBootloaderDataPacket();
    Progress(26, FirmwareText("Updating                    "));
}

void CSondrelFirmwareTransfer::BootLoaderInfoPacketAck()
{
    const int blocks = m_firmwareBlocks;
    if (!m_image.IsArmed() || blocks <= 0)
        return;
    if (int(m_bootBlock) >= blocks - 1) {
        // Every packet has gone: the image's check value ends the transfer.
        m_requests.LeaveBootloaderModeReq(m_bootCrc);
        m_image.Close();
        return;
    }
    Progress(30 + int(60.0 * m_bootBlock / blocks), FirmwareText("Firmware file transfer..."));
    ++m_bootBlock;
    SendBootloaderDataPacket();
}

void CSondrelFirmwareTransfer::SendBootloaderDataPacket()
{
    char block[FirmwareBlockBytes];
    const qint64 read = m_image.ReadBlock(block, FirmwareBlockBytes);
    if (read <= 0) {
        // The image changed or vanished under the transfer.
        Fail(FirmwareText("The firmware file could not be read to the end. The update failed."));
        return;
    }
    m_bootCrc = CalcBootloaderCRC(m_bootCrc, block, int(read));
    m_requests.SendBootloaderDataPacketReq(m_bootBlock, block, int(read));
}

void CSondrelFirmwareTransfer::BootLoaderEndAck(bool left)
{
    Note(QStringLiteral("BootLoaderEndtAckHandler"));
    const bool armed = m_image.IsArmed();
    m_host.ClosePortForRestart();
    m_firmwareBusy = false;
    const bool succeeded = left;
    if (succeeded && armed) {
        m_services.Hub().SignalLoggerBootLoaderFinshed(1);
        // The restarted logger is detected again; its answer completes the update.
        m_image.MarkTaken();
    } else {
        Fail(FirmwareText("The logger did not accept the new firmware. The update failed."));
    }
    // The port is closed: the logic layer closes the logger too, so that the
    // restarted logger is detected afresh.
    m_host.ReportPortClosedForRestart();
}
