/*
 * Turns plain method calls into Qt signals, so a caller needs this object but none of its
 * listeners. Each wrapper passes its arguments on unchanged and emits one signal; many write a
 * trace line first. The wrappers keep no state and check no order: a stop can be sent without a
 * start, and a repeated call emits again. With no receiver connected, an emission does nothing.
 */
#include "core/PradovalSignals.h"

#include "core/Trace.h"

CPradovalSignals::CPradovalSignals(QObject* parent)
    : QObject(parent)
{ }

void CPradovalSignals::SignalLoggerStartDetection()
{
    // Traced before the emit, because directly connected receivers run inside it: their own trace
    // lines then follow this one, in the order of cause and effect.
    MyOutputDebugString("SignalLoggerStartDetection", TraceGui);
    emit LoggerStartDetection();
}

// One signal reports both outcomes, so a receiver has to test the flag; the arrival of the signal
// alone does not mean that a logger was found. The trace line does not show the flag.
void CPradovalSignals::SignalLoggerEndDetection(bool bLoggerDetected)
{
    MyOutputDebugString("SignalLoggerEndDetection", TraceGui);
    emit LoggerEndDetection(bLoggerDetected);
}

void CPradovalSignals::SignalLoggerStatusArrived(int RequestSource)
{
    emit LoggerStatusArrived(RequestSource);
}

void CPradovalSignals::SignalLoggerStartedRun()
{
    MyOutputDebugString("SignalLoggerStartedRun", TraceGui);
    emit LoggerStartedRun();
}

// Leaves no trace line, so a trace cannot show whether or how often new data was announced.
void CPradovalSignals::SignalLoggerNewDataArrived()
{
    emit LoggerNewDataArrived();
}

void CPradovalSignals::SignalLoggerExperimentEnd()
{
    MyOutputDebugString("SignalLoggerExperimentEnd", TraceGui);
    emit LoggerExperimentEnd();
}

void CPradovalSignals::SingnalLoggerSnapShotArrived()
{
    MyOutputDebugString("SingnalLoggerSnapShotArrived", TraceGui);
    emit LoggerSnapShotArrived();
}

void CPradovalSignals::SignalLoggerDisconnected()
{
    MyOutputDebugString("SignalLoggerDisconnected", TraceGui);
    emit LoggerDisconnected();
}

void CPradovalSignals::SignalLoggerDownloadFinshed(bool offlineRun)
{
    MyOutputDebugString("SignalLoggerDownloadFinshed", TraceGui);
    emit LoggerDownloadFinshed(offlineRun);
}

void CPradovalSignals::SignalLoggerDownloadStarted()
{
    MyOutputDebugString("SignalLoggerDownloadStarted", TraceGui);
    emit LoggerDownloadStarted();
}

void CPradovalSignals::SignalLoggerShutDown()
{
    MyOutputDebugString("SignalLoggerShutDown", TraceGui);
    emit LoggerShutDown();
}

void CPradovalSignals::SignalLoggerSetRangeFinished()
{
    MyOutputDebugString("SignalLoggerSetRangeFinished", TraceGui);
    emit LoggerSetRangeFinished();
}

void CPradovalSignals::SignalLoggerEnteredBootLoaderMode()
{
    MyOutputDebugString("SignalLoggerEnteredBootLoaderMode", TraceGui);
    emit LoggerEnteredBootLoaderMode();
}

// The percentage is not clamped here; a receiver gets the number just as the caller gave it. For a
// queued receiver Qt copies the text, so the caller's string may change or go away after the call.
void CPradovalSignals::SignalLoggerBootLoaderProgUpdate(int iPercentage, QString StatString)
{
    MyOutputDebugString("SignalLoggerBootLoaderProgUpdate", TraceGui);
    emit LoggerBootLoaderProgUpdate(iPercentage, StatString);
}

void CPradovalSignals::SignalLoggerBootLoaderFinshed(int iBtRv)
{
    MyOutputDebugString("SignalLoggerBootLoaderFinshed", TraceGui);
    emit LoggerBootLoaderFinshed(iBtRv);
}

void CPradovalSignals::SignalLoggerBootDetected()
{
    emit LoggerBootDetected();
}

// Separate from LoggerStartedRun: neither wrapper emits the other's signal, so a listener
// interested in both has to connect to both.
void CPradovalSignals::SignalUserStartedRun()
{
    MyOutputDebugString("SignalUserStartedRun", TraceGui);
    emit UserStartedRun();
}

void CPradovalSignals::SignalUserStartedTimingRun()
{
    MyOutputDebugString("SignalUserStarteTimingRun", TraceGui);
    emit UserStartedTimingRun();
}

void CPradovalSignals::SignalUserFirmwareUpdate()
{
    MyOutputDebugString("SignalUserFirmwareUpdate", TraceGui);
    emit UserFirmwareUpdate();
}

void CPradovalSignals::SignalUserSetSensorRange()
{
    MyOutputDebugString("SignalUserSetSensorRange", TraceGui);
    emit UserSetSensorRange();
}

void CPradovalSignals::SignalUserStopKeepAliveTimer()
{
    MyOutputDebugString("SignalUserStopKeepAliveTimer", TraceGui);
    emit UserStopKeepAliveTimer();
}

void CPradovalSignals::SignalUserWriteSensorId()
{
    MyOutputDebugString("SignalUserWriteSensorId", TraceGui);
    emit UserWriteSensorId();
}

void CPradovalSignals::SignalVideoPlaybackStart(int folderKey)
{
    MyOutputDebugString("SignalVideoPlaybackStart", TraceGui);
    emit VideoPlaybackStart(folderKey);
}

// Writes a trace line for each call, so the trace grows with the number of samples announced.
void CPradovalSignals::SignalVideoPlaybackSample(int sample)
{
    MyOutputDebugString("SignalVideoPlaybackSample", TraceGui);
    emit VideoPlaybackSample(sample);
}

void CPradovalSignals::SignalVideoPlaybackStop()
{
    MyOutputDebugString("SignalVideoPlaybackStop", TraceGui);
    emit VideoPlaybackStop();
}

void CPradovalSignals::SignalVideoRecordStart()
{
    MyOutputDebugString("SignalVideoRecordStart", TraceGui);
    emit VideoRecordStart();
}

void CPradovalSignals::SignalVideoRecordStop()
{
    MyOutputDebugString("SignalVideoRecordStop", TraceGui);
    emit VideoRecordStop();
}

// The signal is VideoRecordPaused, not the wrapper's name without its prefix as for start and
// stop; connections must use that name.
void CPradovalSignals::SignalVideoRecordPause()
{
    MyOutputDebugString("SignalVideoRecordPause", TraceGui);
    emit VideoRecordPaused();
}

// From here to the end the wrappers emit without a trace line, so these events have to be followed
// in their receivers.
void CPradovalSignals::SignalSondButtonPressed()
{
    emit SondButtonPressed();
}

void CPradovalSignals::SignalVideoAnalysisStart(int folderKey)
{
    emit VideoAnalysisStart(folderKey);
}

void CPradovalSignals::SignalVideoAnalysisStop()
{
    emit VideoAnalysisStop();
}

void CPradovalSignals::SignalVideoStopAllStreams()
{
    emit VideoStopAllStreams();
}

void CPradovalSignals::SignalHasNewDataToSave()
{
    emit HasNewDataToSave();
}

// Nothing comes back through this call: the signal returns void, so a choice made in response to
// the message has to reach the caller by another way.
void CPradovalSignals::SignalGuiModallessMsg(QString Title, QString Message, bool WithOK, bool withConnectCancel)
{
    emit GuiModallessMsg(Title, Message, WithOK, withConnectCancel);
}

void CPradovalSignals::SingalUserAskXValue()
{
    emit UserAskXvalue();
}

void CPradovalSignals::SignalUSBDeviceDisconnected(int vid, int pid)
{
    emit usbDeviceDisconnected(vid, pid);
}

void CPradovalSignals::SignalSetSondLeds()
{
    emit SetSondLeds();
}

void CPradovalSignals::SingalSetSondBuzzer()
{
    emit SetSondBuzzer();
}

void CPradovalSignals::SignalBatteryLevelUpdate(int level)
{
    emit BatteryLevelUpdate(level);
}

void CPradovalSignals::SignalLoggerNameUpdate(QString name)
{
    emit LoggerNameUpdate(name);
}

void CPradovalSignals::SignalLoggerConnected(QString loggerPort)
{
    emit LoggerConnected(loggerPort);
}

// Differs from LoggerConnected only in name, as both carry one QString; connecting a slot to the
// wrong one of the two still compiles.
void CPradovalSignals::SignalConnectLogger(QString loggerPort)
{
    emit ConnectLogger(loggerPort);
}
