#pragma once

// The one coordinator between the windows and the loggers: it owns the
// settings, the run data store, the sensor catalogue, the calibration table and
// the logger families for the life of the program, runs logger detection,
// carries the user's commands to the active logger and copies what a logger
// reports into the set-up model.

#include "core/DataManager.h"
#include "core/OnLineFunctions.h"
#include "core/RunDataParts.h"
#include "core/Settings.h"
#include "loggerapi/ILogger.h"
#include "loggerapi/LoggerRecords.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/KeepAliveClock.h"
#include "loggers/LoggerCommands.h"
#include "loggers/LoggerPorts.h"
#include "loggers/LoggerRunDataSink.h"
#include "loggers/LoggerServices.h"
#include "loggers/LogicManagerHost.h"
#include "loggers/PortOpenFailure.h"
#include "loggers/SensorLinkFamily.h"
#include "loggers/serialport/QextSerialEnumerator.h"
#include "sensors/SensorInfo.h"
#include "sensors/SensorsCalibration.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

class CCordaxManager;
class CSetupInfo;
class CSondrelManager;

// A firmware image the user picked, with the versions its maker states for it.
class CFirmwareImage
{
public:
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

// The parts the application hands the logic manager once, at construction:
// the signal hub, the set-up model of the set-up controller, the application's
// services and the Bluetooth layer. Each outlives the logic manager.
struct CLogicManagerParts {
    CPradovalSignals& hub;
    CSetupInfo& setup;
    ILogicManagerHost& host;
    IRfcommAccess& rfcomm;
    // How long the settings file is waited for at the start and the end.
    SettingsFileWaits settingsFile = {};
};

class CLogicManager : public QObject,
                      private IDataStoreHost,
                      private IHotPlugHost,
                      private CLoggerServices::Owner,
                      private CKeepAliveClock::Host
{
    Q_OBJECT

public:
    // Builds the settings, the run data store, the catalogue (still empty: the
    // main window loads it) and the calibration table, and publishes nothing:
    // whoever needs the logic manager is handed it.
    explicit CLogicManager(const CLogicManagerParts& parts, QObject* parent = nullptr);
    // Tests: a sensor-link family in place of the one InitLogicManager would
    // create, built on the logic manager's ports and owned from then on.
    using SensorLinkFactory = std::function<std::unique_ptr<ISensorLinkFamily>(const CLoggerPorts& ports)>;
    CLogicManager(const CLogicManagerParts& parts, SensorLinkFactory sensorLink, QObject* parent = nullptr);
    ~CLogicManager() override;

    // --- Owned parts
    CDataManager& DataManager() override { return m_dataManager; }
    CSensorInfo& SensorInfo() { return m_sensorInfo; }
    CSensorsCalibration& SensorsCalibration() { return m_sensorsCalibration; }
    // Registers them (the functions dialog) and extends them during a run.
    CCalculateOnLineFunctions& OnLineCalculator() { return m_onLineFunctions; }
    CSetupInfo* GetSetupInfo() const { return &m_parts.setup; }

    // --- Lifetime
    void InitLogicManager();
    void ExitLogicManager();
    void DetectExitLogicManager();

    // --- The logger table
    ILogger* GetActiveLogger();
    // The logger the last detection selected, or null; set on the GUI thread.
    ILogger* ActiveLogger() const { return m_pActiveLogger; }
    void SetActiveLogger(ILogger* logger) override { m_pActiveLogger = logger; }
    bool IsLoggerConnected() override;
    LoggerTypeCode GetConnectedLoggerType();
    int GetConnectedPort();
    bool IsLoggerRunning();
    bool IsLoggerOnFirmwareUpdate();
    bool IsConnectedViaBlueThooth();
    ILogger* GetLoggerByType(int type) override;
    ExperimentInterval GetExperimentInterval(short uiRateCode, short activeSensors, short type);
    CSondrelManager* SondrelManager() const override { return m_pSondrelManager; }
    ISensorLinkFamily* SensorLinkFamily() const override { return m_pSensorLinkFamily.get(); }
    // The sensor-link manager InitLogicManager created; null when a factory built the family.
    CCordaxManager* CordaxManager() const { return m_pCordaxManager; }
    CDeviceDetectionManager* DeviceDetectionManager() const { return m_pDeviceDetectionManager; }
    // The keep-alive of timing and manual-sampling runs over Bluetooth.
    CKeepAliveClock& KeepAliveClock() { return m_keepAlive; }
    // DetectExitLogicManager asked for an exit that waits for detection to end.
    bool ExitPending() const { return m_exitTimer.isActive(); }

    // --- Detection
    void StartLoggersDetection() override;
    void StopLoggerDetection();
    QList<QextPortInfo> getUSBPorts();

    // --- Services for the windows
    float ConvertDataSample(int channel, int position, int sensorId, int measurement, int raw);
    // The shortest time between two new-data notices, in ms.
    static constexpr int NewDataNoticeIntervalMs = CNewDataNotice::IntervalMs;

    // --- Commands
    void SendStopCmd(ILogger* logger, bool startNow) override { m_commands.SendStopCmd(logger, startNow); }
    void ExecuteDextrionCmd(short code);
    void UpdateSetupInfoToCore();
    bool IsLoggerAllowToRun();
    void GetTriggeringLevels(int position, int slot, QList<TriggerLevel>* levels);
    // The checks and the confirmation of a firmware update, then the enter-boot-loader command.
    FirmwareUpdateResult RequestFirmwareUpdate(const CFirmwareImage& image);

    // --- The logger families' ports
    CLoggerPorts Ports() { return CLoggerPorts {m_runDataSink, m_commands, m_services}; }
    CLoggerServices& Services() { return m_services; }
    CSettings& Settings() override { return m_settings; }

    // --- The design's names: forwards only, the commands' and the keep-alive clock's
    void SendStatusReqCmd(ILogger* logger, bool startNow) { m_commands.SendStatusReqCmd(logger, startNow); }
    void SendDownloadCmd(ILogger* logger, bool startNow) { m_commands.SendDownloadCmd(logger, startNow); }
    void SendKeepAliveCmd(ILogger* logger, bool startNow) { m_commands.SendKeepAliveCmd(logger, startNow); }
    void SendManualSampleCmd(ILogger* logger, bool startNow) { m_commands.SendManualSampleCmd(logger, startNow); }
    void SendUploadFirmwareCmd(ILogger* logger, bool startNow) { m_commands.SendUploadFirmwareCmd(logger, startNow); }
    // The keep-alive timer's tick.
    void timingRunSendKeepAlive() { m_keepAlive.Tick(); }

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
    void LoggerEnumerationFinished();
    void OnConnectLogger(QString loggerPort);
    void DoExitLogicManager();
    // Hub LoggerDisconnected: whoever declared the logger lost, the logic layer
    // closes it too.
    void OnLoggerLost();

private:
    // --- IDataStoreHost (the run data store's calls)
    void CalculateOnLineFunctions() override;

    // Pool thread: the family whose port search found a logger (12, 70), or 0.
    int StartLoggerEnumeration();
    // The first entry of the logger table that is connected, or null.
    ILogger* FirstConnectedLogger() const;
    // --- CLoggerServices::Owner
    CDeviceDetectionManager* HotPlug() override { return m_pDeviceDetectionManager; }
    QString ConfirmedFirmwareImage() override;
    // Tells the user and offers the download again, as the Logger menu's Download sends it.
    void DownloadIncomplete(const SampleShortfall& shortfall) override;
    // --- CKeepAliveClock::Host
    void SendKeepAlive() override;
    // The keep-alive clock found the logger silent too long.
    void KeepAliveSilenceLost() override;
    // Closes every connected logger without a goodbye, ends its run for the
    // windows and empties the set-up's channel list; true when one was connected.
    bool CloseLostLoggers();
    void ConnectHub();

    // The parts handed over, then the owned parts in construction order.
    CLogicManagerParts m_parts;
    SensorLinkFactory m_sensorLinkFactory;
    CSettings m_settings {nullptr, m_parts.settingsFile};
    CSensorInfo m_sensorInfo;
    CSensorsCalibration m_sensorsCalibration;
    CDataManager m_dataManager;
    CCalculateOnLineFunctions m_onLineFunctions {m_dataManager};
    CLoggerRunDataSink m_runDataSink {m_dataManager, m_onLineFunctions, m_parts.hub};
    CLoggerServices m_services;
    CLoggerCommands m_commands;
    CDeviceDetectionManager* m_pDeviceDetectionManager = nullptr;
    CSondrelManager* m_pSondrelManager = nullptr;
    std::unique_ptr<ISensorLinkFamily> m_pSensorLinkFamily;
    CCordaxManager* m_pCordaxManager = nullptr; // owned through m_pSensorLinkFamily
    // Entry 0 the wireless family, 1 the sensor-link family, 2 and 3 unused.
    ILogger* m_loggers[4] = {nullptr, nullptr, nullptr, nullptr};
    ILogger* m_pActiveLogger = nullptr; // GUI thread
    CKeepAliveClock m_keepAlive {*this};
    QTimer m_exitTimer;

    QFutureWatcher<int> m_enumerationWatcher;
    std::atomic<bool> m_enumerationCancelled {false};
    bool m_enumerationPending = false; // from a start until its enumeration's end is handled
    bool m_exited = false;
};
