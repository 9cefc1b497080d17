#pragma once

// The run data store as the logic manager builds it, with parts of its own: the
// sensor catalogue (loaded by the tests that need it), the calibration table,
// a set-up model, a hub, and a host that counts what the store asks of it.

#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "core/RunDataParts.h"
#include "core/SetupInfo.h"
#include "sensors/SensorInfo.h"
#include "sensors/SensorsCalibration.h"

#include <QThread>
#include <atomic>

class CTestStoreHost final : public IDataStoreHost
{
public:
    void CalculateOnLineFunctions() override { ++onlineCalls; }
    void SendStopCmd(ILogger* logger, bool) override
    {
        if (logger) {
            ++stopCalls;
            stopThread = QThread::currentThread();
        }
    }

    std::atomic<int> onlineCalls {0};
    std::atomic<int> stopCalls {0};
    std::atomic<QThread*> stopThread {nullptr};
};

// The parts the store and the conversion are built from.
struct TestRunDataParts {
    CSensorInfo catalogue;
    CSensorsCalibration calibration;
    CSetupInfo setup;
    CPradovalSignals hub;
    CTestStoreHost host;

    CRunDataParts Parts() { return CRunDataParts {catalogue, calibration, setup, hub}; }
};

class TestStore : public TestRunDataParts
{
public:
    TestStore()
        : store(Parts(), host)
    { }
    CDataManager store;
};
