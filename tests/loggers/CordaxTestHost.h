#pragma once

// A stand-in for the logic manager, data store, set-up and settings that the
// sensor-link family talks to: it keeps every run it is asked to create with
// what was stored into it, so tests can check what a run received.

#include "loggers/TestLoggerPorts.h"

#include <QMutex>
#include <QMutexLocker>
#include <QVector>
#include <functional>

class CordaxTestHost : public TestLoggerServices, public TestLoggerCommands, public TestLoggerRunData
{
public:
    CLoggerPorts Ports() { return PortsOf(*this); }

    struct Run {
        int kind = 0; // 1 live run, 3 timing run
        QVector<QVector<double>> samples; // values of the stored sampling instants
        QVector<int> activeCounts; // count passed with each
        QVector<QPair<double, double>> timing; // (x, y) timing values
    };

    // Every notice goes straight to the hub, so tests can count one per sample.
    void NotifyNewData() override { hub.SignalLoggerNewDataArrived(); }
    void StoreSnapshotReading(int position, int slot, double reading) override
    {
        QMutexLocker lock(&mutex);
        snapshotReadings.append({position, slot, reading});
    }
    void SetTables(ILogger*) override { ++setTablesCalls; }
    void UpdateSetupInfoFromCore(ILogger*) override { ++updateSetupCalls; }
    void SendUploadFirmwareCmd(ILogger*, bool) override { ++firmwareCommands; }
    bool IsRelayOn() override { return relayOn; }
    void SetRelayOn(bool on) override { relayOn = on; }
    void CreateDataEntries(ILogger*, unsigned char kind) override
    {
        QMutexLocker lock(&mutex);
        Run run;
        run.kind = kind;
        runs.append(run);
    }
    void ConvertAndStore(ILogger*, const double* values, int samples, int count, const unsigned char*, bool) override
    {
        QMutexLocker lock(&mutex);
        if (runs.isEmpty())
            return; // the data store stores nothing without a run folder
        for (int s = 0; s < samples; ++s) {
            QVector<double> row;
            for (int i = 0; i < count; ++i)
                row.append(values[s * count + i]);
            runs.last().samples.append(row);
            runs.last().activeCounts.append(count);
        }
        ++storeCalls;
    }
    void ConvertAndStoreLastOnlineSamples(ILogger*, int) override { ++flushes; }
    void InitBeforRun(ILogger*) override { ++initBeforeRunCalls; }
    double CalculateTimingValue(unsigned char kind, double a, double b, double c, double d, double e, ILogger*) override
    {
        QMutexLocker lock(&mutex);
        timingCalls.append(kind);
        return timingValue ? timingValue(kind, a, b, c, d, e) : a;
    }
    bool AppendTimingValue(double x, double y) override
    {
        QMutexLocker lock(&mutex);
        if (runs.isEmpty())
            return false;
        runs.last().timing.append({x, y});
        return true;
    }
    short PreviousCrossingValue() override { return previousCrossing; }
    void SetPreviousCrossingValue(short value) override { previousCrossing = value; }

    QVector<Run> Runs() const
    {
        QMutexLocker lock(&mutex);
        return runs;
    }
    int StoredSampleCount() const
    {
        QMutexLocker lock(&mutex);
        return runs.isEmpty() ? 0 : runs.last().samples.size();
    }

    struct SnapshotReading {
        int position;
        int slot;
        double reading;
    };

    mutable QMutex mutex;
    QVector<Run> runs;
    QVector<SnapshotReading> snapshotReadings;
    QVector<int> timingCalls;
    std::function<double(unsigned char, double, double, double, double, double)> timingValue;
    std::atomic<bool> relayOn {false};
    std::atomic<short> previousCrossing {-1};
    std::atomic<int> setTablesCalls {0};
    std::atomic<int> updateSetupCalls {0};
    std::atomic<int> firmwareCommands {0};
    std::atomic<int> flushes {0};
    std::atomic<int> storeCalls {0}; // one per data packet
    std::atomic<int> initBeforeRunCalls {0};
};
