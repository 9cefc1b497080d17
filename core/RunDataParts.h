#pragma once

// What the run data store and its sample conversion are built from: the sensor
// catalogue and the user calibrations (owned by the logic manager), the set-up
// model (owned by the set-up controller) and the signal hub (owned by the
// window manager). Handed over once, when the store is built; every part
// outlives the store.

class CPradovalSignals;
class CSensorInfo;
class CSensorsCalibration;
class CSetupInfo;
class ILogger;

struct CRunDataParts {
    const CSensorInfo& catalogue;
    const CSensorsCalibration& calibration;
    CSetupInfo& setup;
    CPradovalSignals& hub;
};

// What the run data store needs of the logic manager above it, which implements
// it and hands itself over when it builds the store.
class IDataStoreHost
{
public:
    // Extends every bound online function by the samples stored since the last
    // call. Acquisition thread, once per stored frame.
    virtual void CalculateOnLineFunctions() = 0;
    // Ends the logger's run (a completed blood-pressure cuff cycle with no other
    // sensor). GUI thread.
    virtual void SendStopCmd(ILogger* logger, bool startNow) = 0;

protected:
    ~IDataStoreHost() = default;
};
