/*
 * One object plays both the link family and its logger: Logger() returns the object itself, so
 * calls through either interface work on the same public fields. A test sets fields such as
 * connected, running or sinceLastRun, lets the managers act, then reads the recorded closes,
 * commands and counters. Commands and detection requests are only noted and leave connected and
 * running alone; CloseLogger is the one call here that changes them.
 */
#pragma once

// Stands in for the sensor-link family where a test sets a state the real
// manager reaches only through a run and the clock (the time since its last
// run, a run under way): a logger that answers from plain fields and counts
// what the logic manager and the hot-plug manager ask of it.

#include "loggers/LogicManager.h"

#include <QString>
#include <QVector>
#include <atomic>
#include <cstring>

class SensorLinkDouble : public ISensorLinkFamily, public ILogger
{
public:
    // Called in the body because members are built after the base classes: runState exists only by
    // then. The atomic members make the class non-copyable, so no copy can hand on another
    // object's runState.
    SensorLinkDouble() { SetRunState(&runState); }

    // ISensorLinkFamily
    ILogger* Logger() override { return this; }
    bool DeviceDetectionComSearchList() override { return portPresent; }
    void CloseLogger(bool skipGoodbye) override
    {
        // One entry for each close, so the list gives both the number of closes and the argument
        // of each, in order.
        closes.append(skipGoodbye);
        connected = false;
        running = false;
    }
    bool IsOwnPort(const QString& path) const override { return path == port; }
    void RequestSetup() override { ++setupRequests; }
    // Stands still until the test changes it; no clock is read.
    qint64 MsSinceLastRunEnded() const override { return sinceLastRun; }
    SampleShortfall TakeLostRunShortfall(bool) override { return SampleShortfall(); }

    // ILogger
    void StartDetection() override { ++detections; }
    void StopDetection() override { }
    void ExecuteDextrionCmd(short code) override { commands.append(code); }
    // Shares one list with ExecuteDextrionCmd, so the order across both routes is kept, but not
    // which route a code took.
    void SendCmd(CommandParametersStruct record, bool) override { commands.append(record.command); }
    void SendStatusReq() override { }
    void SendStopReq() override { }
    bool IsComInitilazied() override { return connected; }
    bool IsConnected() override { return connected; }
    bool IsRunning() override { return running; }
    bool IsFirmwareBusy() override { return false; }
    bool IsAutoDetectMode() override { return false; }
    int GetNumberOfSensors() override { return 0; }
    int GetLoggerSensorList(unsigned char* slotList) override
    {
        // Writes four bytes, which the caller's buffer must hold.
        std::memset(slotList, 0, 4);
        return 0;
    }
    int GetActiveSensorListIndex(unsigned char* positions) override
    {
        std::memset(positions, 0, 4);
        return 0;
    }
    int GetNumberOfSamples() override { return 0; }
    int GetSampleRateCode() override { return 0; }
    int GetNumberOfSamples(unsigned char) override { return 0; }
    int GetNumberOfSamplesCode(int) override { return 0; }
    int GetLoggerRateCode(int uiRateCode, int) override { return uiRateCode; }
    int GetUiRateCode(int loggerRateCode) override { return loggerRateCode; }
    int GetMaxRate(short) override { return 0; }
    ExperimentInterval GetExperimentInterval(short, short) override { return ExperimentInterval {0.5, 500.0, 0}; }
    double GetZeroConst(int, int) override { return 0.0; }
    const char* GetName() override { return nullptr; }
    // Follows connected, so after CloseLogger the type reads 0.0 again.
    LoggerTypeCode GetType() override { return connected ? LoggerTypeCordax : 0.0; }
    int GetPortNumber() override { return 0; }
    void GetVersion(int& a, int& b, int& c, int& d, int& e, int& f) override { a = b = c = d = e = f = 0; }
    void Exit() override { ++exits; }
    int GetExpirmentType() override { return 0; }

    LoggerRunState runState;
    QString port = QStringLiteral("/dev/ttyACM7");
    bool portPresent = false;
    std::atomic<bool> connected {false};
    std::atomic<bool> running {false};
    qint64 sinceLastRun = 0;
    QVector<bool> closes;
    QVector<int> commands;
    int detections = 0;
    int setupRequests = 0;
    int exits = 0;
};
