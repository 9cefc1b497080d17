#pragma once

// The sensor-link logger as the program runs it: the simulated logger on a
// pseudo-terminal, listed through VELMO_SERIAL_PORTS, found by the logic
// manager's enumeration and the family's detection, driven through the logic
// manager's commands, with the family's real threads, ring and handler in
// between and the real run data store behind them (its port can hold the
// receive side back, as a busy machine does).

#include "LogicManagerFixture.h"

#include "loggers/cordax/CordaxCatalogueFill.h"
#include "loggers/cordax/CordaxManager.h"
#include "tools/loggersim/CordaxSimulator.h"

#include <QMutex>
#include <QWaitCondition>

#include <memory>

// The longest a test waits for a run to start and end, which only a failing
// wait takes: before a run the logger answers status ticks and requests, each
// of which a loaded machine may delay.
constexpr int RunWaitMs = 15000;

// Catalogue slots with analog sensor-link sensors, and the GM counter, whose
// readings are four-byte counts.
constexpr int Voltage25Slot = 1;
constexpr int LightSlot = 5;
constexpr int GmCounterSlot = 32;

// The family's run data port, passed through to the program's, with the
// receive side held back on request as on a busy machine whose process-data
// thread gets no processor for a while: once armed, that thread stops where it
// takes a run request's answer (the answer's reset of the conversion), inside
// the receive step it is running, until released.
class HeldBackRunData final : public ILoggerRunData
{
public:
    void Wrap(ILoggerRunData& program) { m_program = &program; }
    // The next answer to a run request is held back where it is taken.
    void HoldNextRunAnswer()
    {
        QMutexLocker lock(&m_mutex);
        m_armed = true;
        m_released = false;
    }
    void Release()
    {
        QMutexLocker lock(&m_mutex);
        m_armed = false;
        m_released = true;
        m_changed.wakeAll();
    }
    // The process-data thread stands still at the answer.
    bool Holding() const
    {
        QMutexLocker lock(&m_mutex);
        return m_holding;
    }

    void InitBeforRun(ILogger* logger) override
    {
        {
            QMutexLocker lock(&m_mutex);
            if (m_armed) {
                m_armed = false;
                m_holding = true;
                while (!m_released)
                    m_changed.wait(&m_mutex);
                m_holding = false;
            }
        }
        m_program->InitBeforRun(logger);
    }
    void CreateDataEntries(ILogger* logger, unsigned char kind) override { m_program->CreateDataEntries(logger, kind); }
    void ConvertAndStore(ILogger* logger, const double* values, int samples, int count, const unsigned char* positions,
        bool download) override
    {
        m_program->ConvertAndStore(logger, values, samples, count, positions, download);
    }
    void ConvertAndStoreLastOnlineSamples(ILogger* logger, int sensors) override
    {
        m_program->ConvertAndStoreLastOnlineSamples(logger, sensors);
    }
    void SetTables(ILogger* logger) override { m_program->SetTables(logger); }
    double CalculateTimingValue(
        unsigned char kind, double a, double b, double c, double d, double e, ILogger* logger) override
    {
        return m_program->CalculateTimingValue(kind, a, b, c, d, e, logger);
    }
    double CalculateSondrelTimingValue(int gate, long time, int edgeFlag, ILogger* logger, bool& valid) override
    {
        return m_program->CalculateSondrelTimingValue(gate, time, edgeFlag, logger, valid);
    }
    bool AppendTimingValue(double x, double y) override { return m_program->AppendTimingValue(x, y); }
    short PreviousCrossingValue() override { return m_program->PreviousCrossingValue(); }
    void SetPreviousCrossingValue(short value) override { m_program->SetPreviousCrossingValue(value); }
    void NotifyNewData() override { m_program->NotifyNewData(); }
    void FlushNewDataNotice() override { m_program->FlushNewDataNotice(); }

private:
    ILoggerRunData* m_program = nullptr;
    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    bool m_armed = false;
    bool m_released = true;
    bool m_holding = false;
};

// Made before the logic manager, which builds the family with them.
struct SensorLinkFamilyParts {
    HeldBackRunData runData;
    CCordaxManager* family = nullptr;
};

class SensorLinkFixture : public SensorLinkFamilyParts, public LogicManagerHarness
{
public:
    SensorLinkFixture()
        : LogicManagerHarness([this](const CLoggerPorts& ports) { return MakeFamily(ports); })
    {
        manager()->SetTimings(QuickCordaxTimings());
        // The wireless family, searched too and closed at exit, at its quick pace as well.
        logic->SondrelManager()->SetTimings(QuickTimings());
        FillCordaxCatalogue(catalogue, logic->SensorInfo());
        portPath = ListPort(QStringLiteral("velmo-sensorlink0"), QStringLiteral("1F0C:1000"));
    }
    ~SensorLinkFixture()
    {
        runData.Release();
        Shutdown();
        sim.Close();
    }

    CCordaxManager* manager() const { return family; }

    // The simulator with the sensors of sensorSlots from port 0 on: a ±25 V
    // sensor on port 0 and a light sensor on port 1 unless a test says otherwise.
    bool OpenLogger()
    {
        QVector<SimCordaxSensor> sensors;
        for (int port = 0; port < sensorSlots.size(); ++port)
            sensors.append(SimCordaxSensorFromCatalogue(catalogue, port, sensorSlots[port]));
        sim.SetSensors(sensors);
        return sim.Open(portPath);
    }

    // From the logic manager's enumeration to the logger reported connected.
    bool Detect(int timeoutMs = 15000)
    {
        logic->StartLoggersDetection();
        return WaitUntil(
            [&] { return manager()->IsConnected() && !manager()->PortDetection().Poll().IsActive(); }, timeoutMs);
    }

    // One status poll of the set-up controller, answered with a full status.
    bool PollStatus(int timeoutMs = 10000)
    {
        HubSignalValues<int> status(&hub, &CPradovalSignals::LoggerStatusArrived);
        logic->UserStatusRequest(0);
        return WaitUntil([&] { return status.values.contains(1); }, timeoutMs);
    }

    // Detection and a status poll, then every reported sensor selected (its
    // first measurement) with this rate, number of samples and trigger.
    bool Prepare(int rateCode, int samples, int triggerType = 0, int triggerSensor = 0, int level = 0)
    {
        if (!OpenLogger() || !Detect() || !PollStatus())
            return false;
        const int selected = SelectReportedSensors(rateCode, samples, triggerType, triggerSensor, level);
        setup.SetTrigger(setup.TriggerType(), setup.TriggerSensor(), level, setup.TriggerRawLevel());
        return selected == 2;
    }

    int StoredSamples(int run, int series) const
    {
        const CDataBranch* branch = Series(Run(run), series);
        return branch ? branch->GetSampleCount() : 0;
    }
    // What the conversion makes of one raw reading of set-up position `position`.
    double Converted(int position, int slot, int raw) const
    {
        return double(logic->ConvertDataSample(position, position, slot, 0, raw));
    }

    CCordaxCatalogue catalogue;
    CCordaxSimulator sim;
    QString portPath;
    QVector<int> sensorSlots {Voltage25Slot, LightSlot};

private:
    // The family as the program builds it, its run data passing through runData.
    std::unique_ptr<ISensorLinkFamily> MakeFamily(const CLoggerPorts& ports)
    {
        runData.Wrap(ports.runData);
        auto made = std::make_unique<CCordaxManager>(CLoggerPorts {runData, ports.commands, ports.services});
        CCordaxCatalogue table;
        FillCordaxCatalogue(table, logic->SensorInfo());
        made->SetCatalogue(table);
        family = made.get();
        return made;
    }
};

// The reference conversion hands its value back in single precision, so the
// stored double agrees with it to float rounding (about 6e-8 relative).
inline bool SameValue(double stored, double reference)
{
    return qAbs(stored - reference) <= 1e-6 * qMax(1.0, qAbs(reference));
}
