#pragma once

// The one coordinator between the windows and the loggers: it owns the
// settings, the run data store, the sensor catalogue, the calibration table and
// the logger families for the life of the program, runs logger detection,
// carries the user's commands to the active logger and copies what a logger
// reports into the set-up model.

#include "core/DataManager.h"
#include "core/LoggerRecords.h"
#include "core/LogicManagerBase.h"
#include "core/Settings.h"
#include "loggers/ILogger.h"
#include "loggers/cordax/CordaxHost.h"
#include "loggers/serialport/QextSerialEnumerator.h"
#include "loggers/sondrel/SondrelProtocol.h"
#include "sensors/SensorInfo.h"
#include "sensors/SensorsCalibration.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class CCordaxManager;
class CDeviceDetectionManager;
class CSetupInfo;
class CSondrelManager;

// The sensor-link family as the logic manager drives it beyond ILogger. The
// sensor-link manager (CCordaxManager) implements it; InitLogicManager creates
// one unless another was installed before. Tests install a double where the
// state they need would otherwise take a real run and a wait on the clock (the
// time since the last run ended, a run under way when the device goes).
class ISensorLinkFamily
{
public:
    virtual ~ISensorLinkFamily() = default;
    virtual ILogger* Logger() = 0;
    // The family's port search on the enumeration's pool thread; true when a
    // logger port of the family exists.
    virtual bool DeviceDetectionComSearchList() = 0;
    virtual void CloseLogger(bool skipGoodbye) = 0;
    // Whether a removed device's path names the family's open port.
    virtual bool IsOwnPort(const QString& path) const = 0;
    // Queues the set-up for the next run (the family's status handshake first).
    virtual void RequestSetup() = 0;
    // Milliseconds since the family's last run ended; 0 when none has ended.
    virtual qint64 MsSinceLastRunEnded() const = 0;
};

// A firmware image the user picked, with the versions its maker states for it.
struct CFirmwareImage {
    QString path;
    int hardwareMajor = -1; // the logger model the image is built for
    int hardwareMinor = -1;
    int firmwareMajor = -1; // the version the image installs
    int firmwareMinor = -1;
};

// Why a firmware update request was refused, or that it went ahead.
enum class FirmwareUpdateResult {
    Started,
    NoLogger, // no wireless logger has identified itself
    NotUsb, // the logger is connected over Bluetooth
    LoggerBusy, // a run, a download or another update is under way
    NoImage, // no image was chosen, or it cannot be read
    ModelMismatch, // the image is built for another logger model
    Declined, // the user did not confirm
};

// The logger versions shown to the user before an update: the six numbers of
// ILogger::GetVersion (firmware, hardware and boot-loader major and minor).
struct CLoggerVersions {
    int firmwareMajor = 0;
    int firmwareMinor = 0;
    int hardwareMajor = 0;
    int hardwareMinor = 0;
    int bootLoaderMajor = 0;
    int bootLoaderMinor = 0;
};

class CLogicManager : public QObject, public CLogicManagerBase, public ISondrelHost, public ICordaxHost
{
    Q_OBJECT

public:
    explicit CLogicManager(QObject* parent = nullptr);
    ~CLogicManager() override;

    // --- Seams to the windows (set by the shell at start-up)
    // The set-up model of the set-up controller; null while there is none. It
    // must outlive ExitLogicManager.
    void SetSetupInfo(CSetupInfo* setup);
    CSetupInfo* GetSetupInfo() const { return m_pSetupInfo.load(); }
    // The main window's run mode (0 auto sampling, 1 event-based time measuring).
    void SetRunModeSource(std::function<int()> source) { m_runModeSource = std::move(source); }
    int CurrentRunMode() const { return m_runModeSource ? m_runModeSource() : 0; }
    // The set-up controller's stopTimers(bool); any thread may ask, it runs on the GUI thread.
    void SetSetupTimersControl(std::function<void(bool stop)> control) { m_setupTimersControl = std::move(control); }
    void StopSetupTimers(bool stop);
    // The online-function calculator (CCalculateOnLineFunctions::CalculateOnLineFunctions).
    void SetOnLineFunctionsCalculator(std::function<void()> calculate) { m_onLineCalculator = std::move(calculate); }
    // The upload client's exit (XMLRPC::Exit), run by ExitLogicManager.
    void SetUploadClientExit(std::function<void()> exitClient) { m_uploadClientExit = std::move(exitClient); }
    // The sensor-link family in place of the one InitLogicManager would create;
    // installed before InitLogicManager, owned from then on.
    void InstallSensorLinkFamily(std::unique_ptr<ISensorLinkFamily> family);
    // Firmware update: the image the user picked, and the confirmation that shows
    // the image's and the logger's versions and answers whether to go on.
    void SetFirmwareImage(const CFirmwareImage& image);
    void SetFirmwareConfirmation(std::function<bool(const CFirmwareImage&, const CLoggerVersions&)> confirm)
    {
        m_firmwareConfirmation = std::move(confirm);
    }

    // --- Lifetime
    void InitLogicManager();
    void ExitLogicManager();
    void DetectExitLogicManager();

    // --- The logger table
    ILogger* GetActiveLogger();
    bool IsLoggerConnected();
    LoggerTypeCode GetConnectedLoggerType();
    int GetConnectedPort();
    bool IsLoggerRunning();
    bool IsLoggerOnFirmwareUpdate();
    bool IsConnectedViaBlueThooth();
    ILogger* GetLoggerByType(int type);
    ExperimentInterval GetExperimentInterval(short uiRateCode, short activeSensors, short type);
    CSondrelManager* SondrelManager() const { return m_pSondrelManager; }
    ISensorLinkFamily* SensorLinkFamily() const { return m_pSensorLinkFamily.get(); }
    // The sensor-link manager InitLogicManager created; null when a family was installed.
    CCordaxManager* CordaxManager() const { return m_pCordaxManager; }
    CDeviceDetectionManager* DeviceDetectionManager() const { return m_pDeviceDetectionManager; }

    // --- Detection
    void StartLoggersDetection();
    void StopLoggerDetection();
    QList<QextPortInfo> getUSBPorts();
    // The firmware update's time-out of the hot-plug manager; any thread may ask.
    void StartFirmwareTimeout();
    void StopFirmwareTimeout();
    // A logger family's report that its device went away (lost link, silent
    // logger, shutdown); handled on the GUI thread like an unplugged device.
    void ReportDeviceRemoved(const QextPortInfo& info);

    // --- Services for the logger families and the windows
    // Waits ms on the calling thread: on the GUI thread in a nested event loop,
    // on a worker thread asleep, in both cases ending early at exit.
    void WaitHere(int ms);
    void SetTables(ILogger* logger) override;
    void UpdateSenosrsInfo(ILogger* logger);
    void CalculateOnLineFunctions() override;
    float ConvertDataSample(int channel, int position, int sensorId, int measurement, int raw);
    // A sample of a live run was stored. The hub hears of new data at most once
    // per NewDataNoticeIntervalMs, however fast samples come, and always after
    // the last one.
    void NotifyNewData() override;
    static constexpr int NewDataNoticeIntervalMs = 20;
    // A run ends: a notice still held back goes out now, ahead of the end notice
    // that the caller emits next.
    void FlushNewDataNotice() override;

    // --- Commands
    void SendStatusReqCmd(ILogger* logger, bool startNow);
    void SendRunCmd(ILogger* logger, bool startNow);
    void SendSetupCmd(ILogger* logger, bool startNow);
    void SendDownloadCmd(ILogger* logger, bool startNow);
    void SendStopCmd(ILogger* logger, bool startNow) override;
    void SendTimingRunCmd(ILogger* logger, bool startNow);
    void SendManualSampleCmd(ILogger* logger, bool startNow);
    void SendSnapshotCmd(ILogger* logger, bool startNow);
    void SendSetAutoDetectCmd(ILogger* logger, bool autoDetect, bool startNow);
    void SendUploadFirmwareCmd(ILogger* logger, bool startNow) override;
    void SendSetSensorRange(ILogger* logger, bool startNow);
    void SendWriteSensorId(ILogger* logger, bool startNow);
    void SendKeepAliveCmd(ILogger* logger, bool startNow);
    void ExecuteDextrionCmd(short code);
    void UpdateSetupInfoToCore();
    bool IsLoggerAllowToRun();
    void UpdateSetupInfoFromCore(ILogger* logger) override;
    void GetTriggeringLevels(int position, int slot, QList<TriggerLevel>* levels);
    // The checks and the confirmation of a firmware update, then the enter-boot-loader command.
    FirmwareUpdateResult RequestFirmwareUpdate(const CFirmwareImage& image);

    // --- ISondrelHost
    CSetupInfo* SetupInfo() override { return GetSetupInfo(); }
    QString PortFriendlyName() override { return m_settings.CurrentPortName(); }
    void KeepAliveReplyArrived() override;
    QString FirmwareFileName() override;

    // --- ICordaxHost (the sensor-link family's calls into the store and the settings)
    CSettings* Settings() override { return &m_settings; }
    void StoreSnapshotReading(int position, int slot, double reading) override;
    bool IsRelayOn() override { return m_relayOn; }
    void SetRelayOn(bool on) override { m_relayOn = on; }
    void CreateDataEntries(ILogger* logger, unsigned char kind) override;
    void ConvertAndStore(ILogger* logger, double* values, int count, unsigned char* positions) override;
    void ConvertAndStoreLastOnlineSamples(ILogger* logger, int sensors) override;
    void InitBeforRun(ILogger* logger) override;
    double CalculateTimingValue(
        unsigned char kind, double a, double b, double c, double d, double e, ILogger* logger) override;
    bool AppendTimingValue(double x, double y) override;
    short PreviousCrossingValue() override;
    void SetPreviousCrossingValue(short value) override;

    // Owned parts, in construction order.
    CDeviceDetectionManager* m_pDeviceDetectionManager = nullptr;
    CSettings m_settings;
    CDataManager m_dataManager;
    CSensorInfo m_sensorInfo;
    CSensorsCalibration m_sensorsCalibration;
    CSondrelManager* m_pSondrelManager = nullptr;
    // Entry 0 the wireless family, 1 the sensor-link family, 2 and 3 unused.
    ILogger* m_loggers[4] = {nullptr, nullptr, nullptr, nullptr};
    std::atomic<bool> m_relayOn {false};
    QTimer m_keepAliveTimer; // keep-alive of timing and manual-sampling runs over Bluetooth
    QTimer m_exitTimer;
    // Milliseconds the keep-alive timer waits between keep-alive commands, and
    // the longest silence it allows.
    int m_keepAliveIntervalMs = 1000;
    int m_keepAliveSilenceMs = 3000;

public slots:
    void UserStartedRun();
    void UserDetectionModeChanged();
    void UserSetupModified(int SourceChannel);
    void UserStatusRequest(int senderID);
    void UserSnapshotRequest();
    void UserFirmwareUpdate();
    void UserSetSensorRange();
    void UserWriteSensorId();
    void UserStopKeepAliveTimer();
    void UserSetSondLeds();
    void UserSetSondBuzzer();
    void timingRunSendKeepAlive();
    void LoggerEnumerationFinished();
    void OnConnectLogger(QString loggerPort);
    void DoExitLogicManager();
    // Hub LoggerDisconnected: whoever declared the logger lost, the logic layer
    // closes it too.
    void OnLoggerLost();

private:
    // Pool thread: the family whose port search found a logger (12, 70), or 0.
    int StartLoggerEnumeration();
    // The first entry of the logger table that is connected, or null.
    ILogger* FirstConnectedLogger() const;
    void DeliverNewData();
    void RestartKeepAliveClock();
    // Closes every connected logger without a goodbye, ends its run for the
    // windows and empties the set-up's channel list; true when one was connected.
    bool CloseLostLoggers();
    void ConnectHub();

    std::atomic<CSetupInfo*> m_pSetupInfo {nullptr};
    std::unique_ptr<ISensorLinkFamily> m_pSensorLinkFamily;
    CCordaxManager* m_pCordaxManager = nullptr; // owned through m_pSensorLinkFamily
    QFutureWatcher<int> m_enumerationWatcher;
    std::atomic<bool> m_enumerationCancelled {false};
    QElapsedTimer m_clock; // monotonic time base of the keep-alive clock
    std::atomic<qint64> m_lastKeepAliveReply {0};
    std::atomic<bool> m_newDataPending {false};
    QElapsedTimer m_lastNewDataNotice; // GUI thread
    QTimer m_newDataTimer; // holds back a notice that would come too soon
    std::atomic<bool> m_exiting {false};
    bool m_exited = false;
    QMutex m_waitMutex;
    QWaitCondition m_waitCondition;

    std::function<int()> m_runModeSource;
    std::function<void(bool)> m_setupTimersControl;
    std::function<void()> m_onLineCalculator;
    std::function<void()> m_uploadClientExit;
    std::function<bool(const CFirmwareImage&, const CLoggerVersions&)> m_firmwareConfirmation;
    mutable QMutex m_firmwareMutex;
    CFirmwareImage m_firmwareImage;
};
