#pragma once

#include "loggerapi/LoggerRecords.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>
#include <atomic>

// One measurement of a selected sensor.
class CMeasurementSetup
{
public:
    bool active = false;
    QColor color;
    int plotStyle = 0;
    int scaleType = 0;
    double scaleMin = 0.0;
    double scaleMax = 0.0;
    QString name;
    QString unit;
    bool zeroSet = false;
    double zeroValue = 0.0; // subtracted from every converted value while zeroSet is on
};

// One sensor of the set-up table. The record owns its measurement records: they
// are deleted with it and by SetMeasurements/ClearMeasurements. A copy is deep.
class CSesnorProperties
{
public:
    CSesnorProperties() = default;
    CSesnorProperties(const CSesnorProperties& other);
    CSesnorProperties& operator=(const CSesnorProperties& other);
    ~CSesnorProperties();

    int GetNumMeasurements() const;
    CMeasurementSetup* GetMeasurement(int index) const; // null outside the list
    int ActiveMeasurementCount() const;
    bool IsActive() const;

    // Replaces the measurement records, taking ownership of the new ones and
    // deleting the old ones that are not among them.
    void SetMeasurements(const QList<CMeasurementSetup*>& measurements);
    void ClearMeasurements();
    const QList<CMeasurementSetup*>& Measurements() const { return m_Measurements; }

    const QString& Name() const { return m_Name; }
    int Channel() const { return m_Channel; }
    int Port() const { return m_Port; }
    int SensorSlot() const { return m_SensorSlot; }
    bool IsAdapter() const { return m_IsAdapter; }

    // Which catalogue sensor the record stands for.
    void Describe(int slot, const QString& name);
    void SetChannel(int channel) { m_Channel = channel; }
    void SetPort(int port) { m_Port = port; }
    void SetIsAdapter(bool isAdapter) { m_IsAdapter = isAdapter; }

private:
    QString m_Name;
    int m_Channel = -1; // position in the set-up's sensor list
    int m_Port = -1; // logger port reported for the channel; -1 when chosen by hand
    int m_SensorSlot = 0; // catalogue slot; 0 is "Empty"
    bool m_IsAdapter = false;
    QList<CMeasurementSetup*> m_Measurements; // in catalogue order; owned
};

// X axis of the graph for the next run.
struct XAxisInfo {
    int sensorListIndex = -1; // -1 for time
    int measurementIndex = -1; // -1 for time
    bool isTime = true; // time, or the sample number under manual sampling
};

// One channel the logger reports a sensor on.
struct CLoggerChannel {
    int port = 0; // logger input port (the frames send its low byte)
    int sensor = 0; // catalogue slot
};

// The state the connected logger reported last.
class CCurrentLoggerStatus
{
public:
    QList<CLoggerChannel> m_Channels; // in channel order
    QList<int> m_SnapshotValues; // raw reading per channel, truncated to an integer
    bool m_AutoDetectMode = false;
    int m_RateCode = 0; // UiRateCode
    int m_NumberOfSamples = 0;
    // Firmware major, minor, hardware major, minor, boot-loader major, minor.
    int m_Versions[6] = {0, 0, 0, 0, 0, 0};
};

// Calibration factor and offset that the wireless logger reports for a sensor.
struct LoggerSensorCalibration {
    float factor = 1.0f;
    float offset = 0.0f;
};

// Everything that defines the next experiment, and the state last reported by the
// connected logger. One instance, owned by the set-up controller.
//
// Threads. The GUI thread owns the set-up; logger worker threads (transmit,
// process-data, detection) read some of it and write the logger's reports. The
// rules:
//  - Every write operation below takes the set-up's lock itself. The logger's
//    reports (status, sensor calibration, LED request) are handed over as whole
//    copies; the low-rate model flag and the download sample count are atomics.
//  - The GUI thread is the only writer of the rest and reads it without the
//    lock; it holds a Locker where several reads and writes make one step, and
//    while it changes a sensor or measurement record in the list.
//  - A worker thread reads the set-up, and dereferences sensor or measurement
//    records, only inside a Locker, copying what it needs (or takes
//    GetSelectedSensorsCopy()), and never waits for another thread while it
//    holds the lock.
// The lock is recursive, so every call below may also be made under a Locker.
class CSetupInfo : public QObject
{
    Q_OBJECT

public:
    static constexpr int AdapterPositions = 32;
    static constexpr int IsePositions = 8;
    static constexpr int CalibratedSensors = 14;
    static constexpr int LedSequenceCount = 3;

    explicit CSetupInfo(QObject* parent = nullptr);
    ~CSetupInfo() override;

    // Holds the set-up's lock for its scope.
    class Locker
    {
    public:
        explicit Locker(const CSetupInfo* setup);

    private:
        QMutexLocker m_Locker;
    };

    // Back to no sensors, manual sampling, no trigger, time axis and auto-detect;
    // timing, manual-X, ion and adapter choices survive. Deletes the sensor records.
    void Reset();
    void clearAdaptersSelectionList();

    // Selected-sensor list. The set-up owns the records in it: these calls take
    // ownership of new records and delete the ones that leave the list.
    void SetSelectedSensors(const QList<CSesnorProperties*>& sensors);
    void ClearSelectedSensors();
    // A deep copy of the list, for threads that must work without the lock.
    QVector<CSesnorProperties> GetSelectedSensorsCopy() const;

    bool xManualRunEnabled() const;
    // Writes the list position of every identified sensor with an active
    // measurement, one byte each, after zeroing the first four bytes; writes at
    // most bufferSize bytes and returns the number written.
    int GetSensorListIndex(unsigned char* buffer, int bufferSize = 32) const;
    int GetNumSelectedSensors() const;
    int GetActiveSensorsCount() const;
    int GetActiveMeasurementCount() const;
    int GetNumActiveChannelMeasurements(int channel, int slot) const;
    CMeasurementSetup* Measurement(int channel, int slot, int index) const;
    bool ISEHasSelections() const;
    CSesnorProperties* GetSelectedSensor(int position) const;
    CSesnorProperties* GetSensorProperties(int slot) const;

    // Logger status: the first (and only) record, handed over as a copy.
    CCurrentLoggerStatus GetLoggerStatus() const;
    // A status reply: replaces everything but the snapshot readings.
    void SetLoggerStatusReport(const CCurrentLoggerStatus& report);
    // A snapshot reply: replaces the readings as a whole.
    void SetSnapshotValues(const QList<int>& values);
    // The connection closed.
    void ClearLoggerChannels();

    // Per set-up sensor index 0..13; other indexes read factor 1, offset 0 and are
    // not stored.
    LoggerSensorCalibration GetSensorCalibration(int index) const;
    void SetSensorCalibration(int index, float factor, float offset);

    // The pending LED request: kind byte and three light sequences, written and
    // read together.
    void SetLedRequest(
        unsigned char kind, const CLedSequence& first, const CLedSequence& second, const CLedSequence& third);
    unsigned char GetLedRequest(CLedSequence (&sequences)[LedSequenceCount]) const;

    // Readers of the set-up. The GUI thread reads them freely; a worker thread
    // only inside a Locker (the atomics excepted).
    const QList<CSesnorProperties*>& SelectedSensorList() const { return m_SelectedSensorList; }
    int AdaptersSelectionList(int channel) const; // 0 outside the 32 positions
    int RateCode() const { return m_RateCode; }
    int NumberOfSamples() const { return m_NumberOfSamples; }
    int TriggerType() const { return m_TriggerType; }
    int TriggerSensor() const { return m_TriggerSensor; }
    int TriggerValue() const { return m_TriggerValue; }
    int TriggerRawLevel() const { return m_TriggerRawLevel; }
    bool AutoDetect() const { return m_AutoDetect; }
    unsigned char RangeSensorIndex() const { return m_RangeSensorIndex; }
    unsigned char RangeValue() const { return m_RangeValue; }
    unsigned char WriteIdPort() const { return m_WriteIdPort; }
    short WriteIdSlot() const { return m_WriteIdSlot; }
    const XAxisInfo& XAxis() const { return m_XAxis; }
    int TimingMeasurement() const { return m_TimingMeasurement; }
    int TimingMethod() const { return m_TimingMethod; }
    double TimingWidth() const { return m_TimingWidth; }
    double TimingDistance() const { return m_TimingDistance; }
    int IseSubSensor(int position) const; // 0 outside the 8 positions
    bool ManualX() const { return m_ManualX; }
    const QString& ManualXTitle() const { return m_ManualXTitle; }
    const QString& ManualXUnit() const { return m_ManualXUnit; }
    double ManualXValue() const { return m_ManualXValue; }
    int DownloadSampleCount() const { return m_DownloadSampleCount.load(); }
    bool LowRateModel() const { return m_LowRateModel.load(); }

    // Writers of the set-up; each takes the lock itself.
    void SetAdaptersSelection(int channel, int slot); // ignored outside the 32 positions
    void SetRateCode(int rateCode);
    void SetNumberOfSamples(int samples);
    void SetTrigger(int type, int sensor, int value, int rawLevel);
    void SwitchTriggerOff(); // type 0, no sensor, no value, raw level 0
    void SetTriggerType(int type);
    void SetTriggerSensor(int sensor);
    void SetAutoDetect(bool on);
    // The pending range request: which list position, which range.
    void SetRangeRequest(unsigned char sensorIndex, unsigned char value);
    // The pending write-identity request: the channel's port, the slot to write.
    void SetWriteIdRequest(unsigned char port, short slot);
    void SetXAxis(const XAxisInfo& axis);
    void SetTiming(int measurement, int method, double widthCm, double distanceCm);
    void SetIseSubSensor(int position, int ion); // ignored outside the 8 positions
    void ClearIseSubSensors();
    void SetManualX(bool on);
    void SetManualXTitle(const QString& title);
    void SetManualXUnit(const QString& unit);
    void SetManualXValue(double value);
    void SetDownloadSampleCount(int samples) { m_DownloadSampleCount.store(samples); }
    void SetLowRateModel(bool lowRate) { m_LowRateModel.store(lowRate); }

private:
    QList<CSesnorProperties*> m_SelectedSensorList; // position i is the logger's channel i; owned
    int m_AdaptersSelectionList[AdapterPositions]; // per channel, the slot chosen by hand; 0 none
    int m_RateCode = 0; // UiRateCode; 0 manual sampling
    int m_NumberOfSamples = -1; // -1 not chosen yet
    int m_TriggerType = 0; // 0 none, 1 above, 2 below, 5 start delay
    int m_TriggerSensor = -1; // position in m_SelectedSensorList
    int m_TriggerValue = -1; // level index (types 1, 2) or delay in ms (type 5)
    int m_TriggerRawLevel = 0;
    bool m_AutoDetect = true;
    unsigned char m_RangeSensorIndex = 0;
    unsigned char m_RangeValue = 0;
    unsigned char m_WriteIdPort = 0;
    short m_WriteIdSlot = 0;
    XAxisInfo m_XAxis;
    int m_TimingMeasurement = -1; // 0 time, 1 velocity, 2 acceleration
    int m_TimingMethod = -1; // 0 at one gate, 1 between gates, 2 pendulum
    double m_TimingWidth = 3.0; // cm
    double m_TimingDistance = 20.0; // cm
    int m_IseSubSensor[IsePositions]; // ion id per list position; 0 none
    bool m_ManualX = false;
    QString m_ManualXTitle;
    QString m_ManualXUnit;
    double m_ManualXValue = 0.0;
    std::atomic<int> m_DownloadSampleCount {0};
    std::atomic<bool> m_LowRateModel {false}; // hardware 2.00: 1000 samples per second in total

    mutable QRecursiveMutex m_Lock;
    QList<CCurrentLoggerStatus> m_LoggerStatusList; // always exactly one record
    LoggerSensorCalibration m_SensorCalibration[CalibratedSensors];
    unsigned char m_LedRequestKind = 0;
    CLedSequence m_LedSequences[LedSequenceCount];
};
