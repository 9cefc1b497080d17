/*
 * Gives the calculators a connected logger in the middle of a run, without hardware or a test's
 * set-up. It has no fields, so no call affects a later one and a single object can serve several
 * tests. Commands are accepted and dropped.
 */
#pragma once

// A logger that answers every query with a fixed, harmless value: the special
// sensor calculators only need to know that a logger is there.
#include "loggers/ILogger.h"

class CCalculatorFakeLogger final : public ILogger
{
public:
    void StartDetection() override { }
    void StopDetection() override { }
    void ExecuteDextrionCmd(short) override { }
    void SendCmd(CommandParametersStruct, bool) override { }
    void SendStatusReq() override { }
    void SendStopReq() override { }
    bool IsComInitilazied() override { return true; }
    bool IsConnected() override { return true; }
    bool IsRunning() override { return true; }
    bool IsFirmwareBusy() override { return false; }
    bool IsAutoDetectMode() override { return true; }
    int GetNumberOfSensors() override { return 1; }
    // Returns a count of 0 and leaves the caller's array untouched, so its contents must not be
    // read, even though GetNumberOfSensors reports one sensor.
    int GetLoggerSensorList(unsigned char*) override { return 0; }
    int GetActiveSensorListIndex(unsigned char*) override { return 0; }
    int GetNumberOfSamples() override { return 0; }
    int GetSampleRateCode() override { return 0; }
    int GetNumberOfSamples(unsigned char) override { return 0; }
    int GetNumberOfSamplesCode(int) override { return 0; }
    int GetLoggerRateCode(int, int) override { return 0; }
    int GetUiRateCode(int) override { return 0; }
    int GetMaxRate(short) override { return 0; }
    // The empty braces value-initialise the result, so an interval taken from here is no usable
    // divisor.
    ExperimentInterval GetExperimentInterval(short, short) override { return {}; }
    double GetZeroConst(int, int) override { return 0.0; }
    const char* GetName() override { return "fake"; }
    double GetType() override { return LoggerTypeSondrel; }
    int GetPortNumber() override { return 0; }
    // The chain assigns from right to left, so all six references end up 0.
    void GetVersion(int& a, int& b, int& c, int& d, int& e, int& f) override { a = b = c = d = e = f = 0; }
    void Exit() override { }
    int GetExpirmentType() override { return 0; }
};
