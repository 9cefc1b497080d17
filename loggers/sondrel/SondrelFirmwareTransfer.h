#pragma once

// The firmware update of a wireless logger: the image the user confirmed, sent
// to the logger's boot loader block by block as each block is acknowledged,
// the progress told to the windows, and the end of the update either way.
// Armed on the GUI thread; the transfer runs on the process-data thread.

#include "loggers/sondrel/SondrelFirmwareImage.h"

#include <QString>

#include <atomic>
#include <functional>

class CSondrelProtocol;
class ILoggerServices;

class CSondrelFirmwareTransfer
{
public:
    // What the transfer asks of the family's link.
    struct Link {
        // The keep-alive watchdog stops: a boot loader sends no status.
        std::function<void()> stopWatchdog;
        // The port closes for the logger's restart.
        std::function<void()> closePort;
        // The logic layer hears of the closed port as of a removed device, so
        // that the restarted logger is detected afresh.
        std::function<void()> reportPortClosed;
    };

    // protocol (the boot loader's requests and replies) and services outlive this.
    CSondrelFirmwareTransfer(CSondrelProtocol& protocol, ILoggerServices& services, Link link);
    CSondrelFirmwareTransfer(const CSondrelFirmwareTransfer&) = delete;
    CSondrelFirmwareTransfer& operator=(const CSondrelFirmwareTransfer&) = delete;

    // The user confirmed an update with the image at path.
    void Arm(const QString& path) { m_image.Arm(path); }
    bool IsArmed() const { return m_image.IsArmed(); }
    QString ImagePath() const { return m_image.Path(); }
    // The update ended well and the logger is to report again.
    bool Taken() const { return m_image.Taken(); }
    // Whether the logger is in its boot loader, or an update is under way.
    bool Busy() const { return m_firmwareBusy; }
    // The detection found the logger, in its boot loader or not.
    void LoggerFound(bool inBootLoader) { m_firmwareBusy = inBootLoader; }
    // Forgets the update.
    void Clear();
    // At exit: the image is closed.
    void Close() { m_image.Close(); }
    void Progress(int percent, const QString& text);

    // --- The boot loader's replies
    void EnterBootLoaderModeAck();
    void EnterBootLoaderModeInfoAck();
    void BootLoaderInfoPacketAck();
    void BootLoaderEndAck();

private:
    void SendBootloaderDataPacket();
    void Fail(const QString& reason);

    CSondrelProtocol& m_protocol;
    ILoggerServices& m_services;
    const Link m_link;
    CSondrelFirmwareImage m_image;
    std::atomic<bool> m_firmwareBusy {false};
};
