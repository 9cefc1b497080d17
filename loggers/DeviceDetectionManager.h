#pragma once

// Turns the serial-port enumerator's hot-plug notices into logger connections:
// a logger plugged in while none is connected becomes the active logger and is
// detected; the removal of a connected logger's device closes it, ends its run
// and tells the windows. It also carries the firmware update's time-out and
// announces a successful update when the logger answers again.

#include "loggers/serialport/QextSerialEnumerator.h"

#include <QObject>
#include <QString>
#include <QTimer>

class CDataManager;
class CPradovalSignals;
class CSettings;
class CSetupInfo;
class CSondrelManager;
class ILogger;
class ILoggerServices;
class ISensorLinkFamily;
struct SampleShortfall;

// What the hot-plug manager asks of the logic manager, which builds it and
// outlives it.
class IHotPlugHost
{
public:
    virtual CSettings& Settings() = 0;
    // The run data store, for the samples a lost logger's run kept.
    virtual CDataManager& DataManager() = 0;
    virtual CSondrelManager* SondrelManager() const = 0;
    virtual ISensorLinkFamily* SensorLinkFamily() const = 0;
    virtual bool IsLoggerConnected() = 0;
    virtual ILogger* GetLoggerByType(int type) = 0;
    virtual void SetActiveLogger(ILogger* logger) = 0;
    virtual void StartLoggersDetection() = 0;

protected:
    ~IHotPlugHost() = default;
};

class CDeviceDetectionManager : public QObject
{
    Q_OBJECT

public:
    // Vendor and product ids of the two logger families on USB.
    static constexpr int SensorLinkVendor = 0x1F0C;
    static constexpr int SensorLinkProduct = 0x1000;
    static constexpr int SondrelVendor = 0x0483;
    static constexpr int SondrelProduct = 0x5740;
    // Port name of the removal the wireless keep-alive watchdog reports for a silent logger.
    static const char* const TimerDisconnection;
    // Port name of the removal the wireless family reports for a logger that
    // answered none of the sendings of a stop.
    static const char* const StopUnanswered;
    // Milliseconds a firmware update may take until the logger answers again.
    static constexpr int FirmwareUpdateTimeoutMs = 75000;

    // The services (the hub, the set-up model, the Bluetooth layer) outlive it too.
    CDeviceDetectionManager(IHotPlugHost& host, ILoggerServices& services, QObject* parent = nullptr);
    ~CDeviceDetectionManager() override;

    void btDisconnectMessage();
    // Closes the wireless logger without a goodbye, ends its run for the windows,
    // empties the set-up's channel list and announces the disconnection.
    void CloseConnection();
    // A run was ended short of its samples because the logger on port stopped
    // sending (it stays connected): the user is told which run, how many of
    // its samples were kept and which are missing.
    void TellRunEndedShort(const QString& port, const SampleShortfall& shortfall);
    // A live run ended without some of its samples: the user is told the same,
    // in the words of an incomplete download.
    void TellRunIncomplete(const SampleShortfall& shortfall);
    void FwProgTick(int percent, QString text);
    static int GetPortNumer(QString name);

    QextSerialEnumerator* Enumerator() { return &m_enumerator; }
    // The firmware update's time-out; start and stop on the GUI thread.
    void StartFirmwareTimeout();
    void StopFirmwareTimeout();
    bool FirmwareTimeoutActive() const { return m_connectionTimer.isActive(); }
    bool IsLoggerDetected() const { return m_loggerDetected; }
    void SetLoggerDetected(bool detected) { m_loggerDetected = detected; }

public slots:
    void DevicePluged(const QextPortInfo& info);
    void DeviceUnPluged(const QextPortInfo& info);
    void ConnectionTimeOut();
    void LoggerEndDetection(bool isDetected);

private:
    // How a connected logger was lost.
    enum class LossKind {
        Removed, // unplugged, or its port failed
        Silent, // the wireless keep-alive watchdog heard nothing
        NoAnswerToStop, // the wireless logger answered no sending of a stop
        RemovedInDownload, // unplugged while it sent a stored run, which it still holds
    };

    // Ends the run for the windows when one was under way, empties the set-up's
    // channel list and announces the disconnection.
    void AnnounceClosed(bool wasRunning);
    // Tells the user, once, in the modeless message: which logger went, how,
    // how many samples of the run under way were kept, and what to do.
    // lostRun: what the run under way kept and missed, as its family saw it.
    void TellLoggerLost(LossKind kind, const QString& port, bool wasRunning, const SampleShortfall& lostRun);
    // What the run kept: with its missing samples when any are known.
    QString KeptText(const SampleShortfall& lostRun) const;
    static QString BluetoothDisconnectText();

    IHotPlugHost& m_host;
    CPradovalSignals& m_hub;
    CSetupInfo& m_setup;
    QTimer m_connectionTimer;
    QextSerialEnumerator m_enumerator;
    bool m_loggerDetected = false;
};
