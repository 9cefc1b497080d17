/*
 * Stands in for the logger and the blood-pressure host, so that a test decides what the code under
 * test is told. A test sets the fields of the logger, which the queries read at each call; where a
 * function field such as intervalOf or zeroOf is set, it takes precedence over the plain value.
 * Commands do nothing, so starting or stopping detection leaves the running flag as the test set
 * it. SetSetupSensors fills only the set-up: the logger's activeList has to be filled to match, or
 * frames and set-up disagree about the inputs.
 */
#pragma once

// Test doubles for the conversion and acquisition tests: a logger that answers
// from plain fields, and a store that takes no blood-pressure cycle.

#include "core/BloodPressureCalc.h"
#include "core/SetupInfo.h"
#include "loggerapi/ILogger.h"
#include "sensors/SensorInfo.h"

#include <QList>
#include <QPair>
#include <QThread>
#include <QVector>
#include <atomic>
#include <cstring>
#include <functional>

class CTestLogger : public ILogger
{
public:
    // Hands the base the address of the member, so a test may assign a fresh LoggerRunState to
    // runState and the base still sees it.
    CTestLogger() { SetRunState(&runState); }
    ~CTestLogger() = default;

    void StartDetection() override { }
    void StopDetection() override { }
    void ExecuteDextrionCmd(short) override { }
    void SendCmd(CommandParametersStruct, bool) override { }
    void SendStatusReq() override { }
    void SendStopReq() override { }
    bool IsComInitilazied() override { return true; }
    bool IsConnected() override { return true; }
    bool IsRunning() override { return running; }
    bool IsFirmwareBusy() override { return false; }
    bool IsAutoDetectMode() override { return autoDetect; }
    int GetNumberOfSensors() override { return loggerSensors.size(); }
    int GetLoggerSensorList(unsigned char* list) override
    {
        // Clears four bytes, then writes one per entry: {1, 14} gives 1, 14, 0, 0 and returns 2.
        // The caller's array must hold at least four bytes, and more if loggerSensors is longer.
        std::memset(list, 0, 4);
        for (int i = 0; i < loggerSensors.size(); ++i)
            list[i] = loggerSensors[i];
        return loggerSensors.size();
    }
    int GetActiveSensorListIndex(unsigned char* positions) override
    {
        // Same layout as the sensor list, but with set-up positions: if only the second sensor is
        // active, the bytes are 1, 0, 0, 0 and the result is 1.
        std::memset(positions, 0, 4);
        for (int i = 0; i < activeList.size(); ++i)
            positions[i] = activeList[i];
        return activeList.size();
    }
    int GetNumberOfSamples() override { return 0; }
    int GetSampleRateCode() override { return sampleRateCode; }
    int GetNumberOfSamples(unsigned char) override { return 0; }
    int GetNumberOfSamplesCode(int) override { return 0; }
    int GetLoggerRateCode(int uiRateCode, int) override { return uiRateCode; }
    int GetUiRateCode(int loggerRateCode) override
    {
        // With no function set, the logger's code passes through unchanged, mirroring
        // GetLoggerRateCode.
        return uiRateCodeOf ? uiRateCodeOf(loggerRateCode) : loggerRateCode;
    }
    int GetMaxRate(short) override { return 15; }
    ExperimentInterval GetExperimentInterval(short uiRateCode, short activeSensors) override
    {
        // Kept before answering, so a test can check which rate code and sensor count were asked
        // for, whichever way the answer is made.
        lastIntervalRequest = {uiRateCode, activeSensors};
        return intervalOf ? intervalOf(uiRateCode, activeSensors) : interval;
    }
    double GetZeroConst(int channel, int slot) override { return zeroOf ? zeroOf(channel, slot) : 0.0; }
    const char* GetName() override { return "test logger"; }
    double GetType() override { return type; }
    int GetPortNumber() override { return 0; }
    void GetVersion(int& v1, int& v2, int& v3, int& v4, int& v5, int& v6) override
    {
        v1 = versions[0];
        v2 = versions[1];
        v3 = versions[2];
        v4 = versions[3];
        v5 = versions[4];
        v6 = versions[5];
    }
    void Exit() override { }
    int GetExpirmentType() override { return experimentType; }

    LoggerRunState runState;
    double type = LoggerTypeSondrel;
    int versions[6] = {0, 0, 0, 0, 0, 0};
    bool autoDetect = true;
    // Atomic, so one thread can change it while another asks IsRunning.
    std::atomic<bool> running {false};
    QVector<unsigned char> activeList; // set-up list positions, in frame order
    QVector<unsigned char> loggerSensors; // catalogue slots of the logger's own list
    int sampleRateCode = 0;
    std::function<int(int)> uiRateCodeOf;
    ExperimentInterval interval {0.1, 100.0, 0};
    std::function<ExperimentInterval(short, short)> intervalOf;
    // The pair -1, -1 means that no interval has been asked for yet.
    QPair<short, short> lastIntervalRequest {-1, -1};
    std::function<double(int, int)> zeroOf;
    int experimentType = 1;
};

// A run data store without pressure series: a finished cuff cycle names none.
class CNoBloodPressureSeries : public CBloodPressureCalc::Host
{
public:
    // A negative key stands for no series.
    int CurrentPressureSeriesKey(int) override { return -1; }
    void StopRunAfterCycle(ILogger*) override { }
    void AnalyseCycleSeries(int) override { }
};

// Fills the set-up with sensors at list positions 0, 1, ...: each on its own
// channel with the catalogue's measurements, those whose bit is set in the
// pair's mask active.
inline void SetSetupSensors(
    CSetupInfo& setup, const CSensorInfo& catalogue, const QList<QPair<int, int>>& slotsAndActive)
{
    QList<CSesnorProperties*> sensors;
    for (int i = 0; i < slotsAndActive.size(); ++i) {
        auto* sensor = new CSesnorProperties;
        sensor->SetChannel(i);
        // Must come before the measurement loop, which reads the slot back to find the catalogue
        // entry.
        sensor->Describe(slotsAndActive[i].first, QString());
        QList<CMeasurementSetup*> measurements;
        // The catalogue must be loaded first, as the slot's entry is used without a null check.
        for (int m = 0; m < catalogue.Slot(sensor->SensorSlot())->m_NumMeasurements; ++m) {
            auto* ms = new CMeasurementSetup;
            // Bit m switches measurement m: 0b101 on a sensor with three gives on, off, on. Bits
            // past the last measurement are ignored, and a mask of 0 keeps the sensor listed with
            // nothing active.
            ms->active = (slotsAndActive[i].second >> m) & 1;
            measurements.append(ms);
        }
        sensor->SetMeasurements(measurements);
        sensors.append(sensor);
    }
    setup.SetSelectedSensors(sensors);
}
