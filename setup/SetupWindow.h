#pragma once

// The experiment set-up's controller. It is the one gateway through which the
// set-up asks the connected logger for its status, live readings and range
// changes (one request in flight at a time), it reconciles the channels the
// logger reports with the active sensor list of the set-up model and with the
// per-channel choices of the settings file, it stores every edit the user makes
// in the set-up windows, and it offers the rate and duration choices.
//
// Everything here runs on the GUI thread. The logger layer's replies arrive as
// hub signals emitted on its worker threads and reach the slots queued; the
// logger status they announce is read from the model as one copy.

#include "core/SetupInfo.h"
#include "sensors/SensorsCalibration.h"
#include "setup/ActiveSensorList.h"
#include "setup/SetupRateChoices.h"
#include "setup/SetupRequestQueue.h"
#include "setup/SetupWindows.h"
#include "setup/StatusReconciliation.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class CLogicManager;
class CPradovalSignals;
class CSensorInfo;
class CSettings;
class ISetupHost;

// What the application hands the controller once, at construction. Each part
// outlives the controller. The model is the composition root's: the logic
// manager needs it at its own construction, before the controller exists.
struct CSetupWindowParts {
    CSetupInfo& setup;
    CLogicManager& logic;
    CPradovalSignals& hub;
    ISetupHost& host;
    // The status poll's period while a logger is connected; tests shorten it.
    static constexpr int DefaultPollIntervalMs = 1000;
    int pollIntervalMs = DefaultPollIntervalMs;
};

class CSetupWindow : public QObject
{
    Q_OBJECT

public:
    enum RequestType {
        StatusRequest = 0,
        SnapshotRequest = 1, // one live reading of every channel
        SetRangeRequest = 2,
    };
    enum SetupWindowType {
        MinimalWindow = 0,
        FullWindow = 1,
    };

    // Builds the controller's windows; called once, by the constructor.
    using WindowsFactory = std::function<std::unique_ptr<ISetupWindows>(CSetupWindow& controller)>;

    // Channels the set-up follows: the model keeps a hand-made choice for this many.
    static constexpr int MaxChannels = CSetupInfo::AdapterPositions;
    // Channels of manual detection, the rows of the set-up table.
    static constexpr int ManualChannels = 8;

    CSetupWindow(const CSetupWindowParts& parts, const WindowsFactory& windows, QObject* parent = nullptr);
    ~CSetupWindow() override;

    // --- Set-up controller
    // Wiring and the sensor names; the first call only (the catalogue is loaded by then).
    void initWindow();
    CSetupInfo* getSetupInfo() const { return m_setupInfo; }
    // The logger layer: the windows read the catalogue and convert live readings with it.
    CLogicManager& LogicManager() const { return m_logic; }
    ISetupWindows& Windows() const { return *m_windows; }
    void displaySetupWindow(SetupWindowType type);
    virtual void show();
    void Restore();
    // true stops the status poll; false starts it when a logger is connected.
    void stopTimers(bool stop);
    bool IsPolling() const { return m_pollTimer.isActive(); }
    // The window manager starts a time-delay trigger's wait with the delay in ms.
    void StartTriggerDelay(int ms);
    // A press of the run button calls the wait off.
    void StopTriggerDelay() { m_triggerDelayTimer.stop(); }
    void loggerConnected(bool connected);
    void ResetSetup();
    // The requests to the logger, one in flight at a time.
    void SendQueuedRequest(RequestType request) { m_requests.Send(request); }
    // The reply to the request in flight has come: the next request may go.
    void ApproveSendingRequest() { m_requests.Approve(); }
    CSetupRequestQueue<RequestType>& Requests() { return m_requests; }
    bool setupShown() const { return m_setupShown; }
    void setSetupShown(bool shown) { m_setupShown = shown; }
    SetupWindowType windowType() const { return m_windowType; }

    // --- Active sensor list
    CActiveSensorList& Sensors() { return m_sensors; }
    const CActiveSensorList& Sensors() const { return m_sensors; }
    void updateSensorInActiveSensorList(int slot, int channel);
    // The X-axis choices in the order of the full window's X-axis chooser; the
    // full window fills it.
    QList<XAxisInfo>& xAxisList() { return m_xAxisList; }

    // --- Rates and durations
    void createRateList(double loggerType);
    CSetupRateChoices& Rates() { return m_rates; }
    const CSetupRateChoices& Rates() const { return m_rates; }
    // Writes the experiment length into both windows.
    void updateDurationLabel();

signals:
    void setupChanged(int SourceChannel);
    void statusRequest(int Id);
    void requestSnapshot();
    void requestSetRange();
    void updateXAxis();

public slots:
    void setupTimout();
    void disableSetup(bool loggerRunning);
    void enableSetup();
    void updateSetupWindow(int command);
    void setRangeFinished();
    void snapshotArrived();

    void sensorChanged(int SensorID, int SourceChannel);
    void subSensorChanged(int selection, int sourceChannel);
    void rangeChanged(int RangeIndex, int SourceChannel);
    void measurementChanged(QList<bool> measurements, int tableIndex);
    void colorChanged(QColor color, int tableIndex, int measurementIndex);
    void plotStyleChanged(int plotStyle, int tableIndex, int measurementIndex);
    void scaleChanged(double min, double max, int tableIndex, int measurementIndex);
    void scaleTypeChanged(int type, int tableIndex, int measurementIndex);
    void calibrationChanged(CalibrationValues calibrationValues, int tableIndex);
    void UseCalibrationChanged(bool use, int tableIndex);
    void zeroChanged(bool zeroEnabled, double zeroLevel, int tableIndex, int measurementIndex);
    void triggerChanged(
        bool triggerActive, int SourceChannel, int triggerLevelIndex, int triggerValue, int triggerType);
    void XAxisChanged(int ComboIndex);
    void detectionTypeChanged(int comboIndex);
    void UpdateSettingsFile(int sensorIndex, int channel, int measurement, bool active);

    void rateChanged(int comboIndex);
    void durationChanged(int comboIndex);
    void samplingTypeChanged(int comboIndex);

public:
    // --- The design's names: forwards only
    virtual void hide() { m_windows->HideAll(); }
    // The names the sensor choosers offer, one per catalogue slot.
    void createSensorList() { m_sensors.BuildNames(); }
    void addSensor2ActiveSensorList(int slot, int channel, int port) { m_sensors.Add(slot, channel, port); }
    void createDurationList(double loggerType) { m_rates.BuildDurations(loggerType); }
    bool RatesListEmpty() const { return m_rates.RateCodes().isEmpty(); }
    // The settings file's choice for a channel's measurement.
    bool GetSettingsMeasurmentActive(int channel, int measurement) const;

public slots:
    // The minimal window's summary changed the active measurements.
    void OnSetupSummaryChanged() { RefreshAfterMeasurementChange(); }

private:
    // Runs the reconciliation steps of a status reply in automatic detection.
    void ReconcileAutomatic(const CCurrentLoggerStatus& status);
    void RebuildManualList(const QList<CLoggerChannel>& channels);
    // Settings flags of a channel's measurements, saved once.
    void StoreMeasurementSettings(int slot, int channel, const QList<bool>& active);
    void RefreshAfterMeasurementChange();

    CSetupInfo* const m_setupInfo; // the composition root's
    CLogicManager& m_logic;
    CPradovalSignals& m_hub;
    ISetupHost& m_host;

    bool m_setupShown = true;
    CActiveSensorList m_sensors;
    std::unique_ptr<ISetupWindows> m_windows;
    CSetupRateChoices m_rates;
    QList<XAxisInfo> m_xAxisList;
    bool m_setupDisabled = false;
    bool m_awaitingFirstStatus = false;
    // The window manager's logger-detected flag: it tells the controller of
    // every change through loggerConnected.
    bool m_loggerDetected = false;
    QTimer m_triggerDelayTimer;
    CSetupRequestQueue<RequestType> m_requests;
    QTimer m_pollTimer;
    SetupWindowType m_windowType = MinimalWindow;
    bool m_initialised = false;
    CManualReport m_manualReport;
};
