#pragma once

// The firmware update of a wireless logger: the image the user confirmed, sent
// to the logger's boot loader block by block as each block is acknowledged,
// the progress told to the windows, and the end of the update either way.
// Armed on the GUI thread; the transfer runs on the process-data thread.

#include "loggers/sondrel/SondrelBootLoaderRequests.h"
#include "loggers/sondrel/SondrelFirmwareImage.h"

#include <QString>

#include <atomic>

class ILoggerServices;

class CSondrelFirmwareTransfer
{
public:
    // What the transfer asks of the family's link, which implements it.
    class Host
    {
    public:
        // The keep-alive watchdog stops: a boot loader sends no status.
        virtual void StopWatchdogForUpdate() = 0;
        // The port closes for the logger's restart.
        virtual void ClosePortForRestart() = 0;
        // The logic layer hears of the closed port as of a removed device, so
        // that the restarted logger is detected afresh.
        virtual void ReportPortClosedForRestart() = 0;

    protected:
        ~Host() = default;
    };

    // requests (written on the family's link), services and host outlive this.
    CSondrelFirmwareTransfer(ISondrelBootLoaderRequests& requests, ILoggerServices& services, Host& host);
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
    // left: the boot loader reported the new firmware taken.
    void BootLoaderEndAck(bool left);

private:
    void SendBootloaderDataPacket();
    void Fail(const QString& reason);

    ISondrelBootLoaderRequests& m_requests;
    ILoggerServices& m_services;
    Host& m_host;
    CSondrelFirmwareImage m_image;
    std::atomic<bool> m_firmwareBusy {false};
    // The transfer under way (process-data thread): the image's size and
    // number of blocks, the block sent last and the check value so far.
    qint32 m_firmwareSize = 0;
    qint32 m_firmwareBlocks = 0;
    quint16 m_bootBlock = 0;
    quint16 m_bootCrc = 0;
};
