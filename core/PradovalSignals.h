#pragma once

#include <QObject>
#include <QString>

// The application-wide notification hub. Emitters call a Signal... wrapper (or
// emit directly); every listener connects once, with the automatic connection
// type, so an emission on a worker thread reaches GUI-thread receivers through
// the event queue, and one on the GUI thread runs them before the wrapper
// returns. All arguments are bool, int or QString, so queued delivery needs no
// type registration.
class CPradovalSignals : public QObject
{
    Q_OBJECT

public:
    explicit CPradovalSignals(QObject* parent = nullptr);

    void SignalLoggerStartDetection();
    void SignalLoggerEndDetection(bool bLoggerDetected);
    void SignalLoggerStatusArrived(int RequestSource);
    void SignalLoggerStartedRun();
    void SignalLoggerNewDataArrived();
    void SignalLoggerExperimentEnd();
    void SingnalLoggerSnapShotArrived();
    void SignalLoggerDisconnected();
    void SignalLoggerDownloadFinshed(bool offlineRun);
    void SignalLoggerDownloadStarted();
    void SignalLoggerShutDown();
    void SignalLoggerSetRangeFinished();
    void SignalLoggerEnteredBootLoaderMode();
    void SignalLoggerBootLoaderProgUpdate(int iPercentage, QString StatString);
    void SignalLoggerBootLoaderFinshed(int iBtRv);
    void SignalLoggerBootDetected();
    void SignalUserStartedRun();
    void SignalUserStartedTimingRun();
    void SignalUserFirmwareUpdate();
    void SignalUserSetSensorRange();
    void SignalUserStopKeepAliveTimer();
    void SignalUserWriteSensorId();
    void SignalVideoPlaybackStart(int folderKey);
    void SignalVideoPlaybackSample(int sample);
    void SignalVideoPlaybackStop();
    void SignalVideoRecordStart();
    void SignalVideoRecordStop();
    void SignalVideoRecordPause();
    void SignalSondButtonPressed();
    void SignalVideoAnalysisStart(int folderKey);
    void SignalVideoAnalysisStop();
    void SignalVideoStopAllStreams();
    void SignalHasNewDataToSave();
    void SignalGuiModallessMsg(QString Title, QString Message, bool WithOK, bool withConnectCancel);
    void SingalUserAskXValue();
    void SignalUSBDeviceDisconnected(int vid, int pid);
    void SignalSetSondLeds();
    void SingalSetSondBuzzer();
    void SignalBatteryLevelUpdate(int level);
    void SignalLoggerNameUpdate(QString name);
    void SignalLoggerConnected(QString loggerPort);
    void SignalConnectLogger(QString loggerPort);

signals:
    void LoggerStartDetection();
    void LoggerEndDetection(bool bLoggerDetected);
    void LoggerStatusArrived(int RequestSource);
    void LoggerStartedRun();
    void LoggerStartedTimingRun();
    void LoggerNewDataArrived();
    void LoggerExperimentEnd();
    void LoggerSnapShotArrived();
    void LoggerDisconnected();
    void LoggerDownloadFinshed(bool offlineRun);
    void LoggerDownloadStarted();
    void LoggerShutDown();
    void LoggerSetRangeFinished();
    void LoggerEnteredBootLoaderMode();
    void LoggerBootLoaderProgUpdate(int iPercentage, QString StatString);
    void LoggerBootLoaderFinshed(int iBtRv);
    void LoggerBootDetected();
    void UserStartedRun();
    void UserStartedTimingRun();
    void UserDetectionModeChanged();
    void UserFirmwareUpdate();
    void UserSetSensorRange();
    void UserStopKeepAliveTimer();
    void UserWriteSensorId();
    void dataKeyIsDeleted(int key);
    void newFunctionData(int functionKey, int parentKey1, int parentKey2);
    void newFourierFunctionData(int functionKey, int freqencyKey);
    void VideoPlaybackStart(int folderKey);
    void VideoPlaybackSample(int sample);
    void VideoPlaybackStop();
    void VideoRecordStart();
    void VideoRecordStop();
    void VideoRecordPaused();
    void SondButtonPressed();
    void VideoAnalysisStart(int folderKey);
    void VideoAnalysisStop();
    void VideoStopAllStreams();
    void HasNewDataToSave();
    void sensorListHasChanged();
    void GuiModallessMsg(QString Title, QString Message, bool WithOK, bool withConnectCancel);
    void UserAskXvalue();
    void usbDeviceDisconnected(int vid, int pid);
    void SetSondLeds();
    void SetSondBuzzer();
    void BatteryLevelUpdate(int level);
    void LoggerNameUpdate(QString name);
    void LoggerConnected(QString loggerPort);
    void ConnectLogger(QString loggerPort);

    // Notices of the run data store to the windows above it, emitted directly.
    // A series joined a run outside acquisition (a crop): the history tree is rebuilt.
    void runSeriesChanged(int folderKey);
    // A run made by the video analysis was read from a workspace file: its run
    // numbering continues after it.
    void videoAnalysisRunLoaded();
    // A blood-pressure cuff cycle ended; the series holds the cycle's pressures
    // and is analysed on the GUI thread.
    void bloodPressureCycleEnded(int seriesKey);
};
