// Online functions through a real run: the simulated wireless logger streams
// two inputs through the real threads, ring buffer and parsers, the logic
// manager extends the registered functions as the frames are stored, and each
// result, from the run's first sample to its last, equals the stored function
// computed over the same series after the run.
#include "AnalysisFixture.h"
#include "HubSpy.h"
#include "loggers/LogicManagerFixture.h"

#include <QTest>
#include <cmath>

namespace {

constexpr int VoltageSlot = 88;
constexpr int MicrophoneSlot = 89;

// Raw readings with peaks and valleys: the derivative changes sign.
quint32 RawValue(int channel, quint32 sample)
{
    return quint32(2048 + std::lround(400.0 * std::sin(0.2 * sample + channel)) + 100 * channel);
}

struct Registered {
    short id;
    bool twoSeries;
    double A;
    double B;
};

} // namespace

class OnlineFunctionsRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }
    void liveResultsEqualTheStoredFunctionsOfTheRun();
    void aRecordOfAStoredSourceLeavesTheOthersComputed();
};

void OnlineFunctionsRunTest::liveResultsEqualTheStoredFunctionsOfTheRun()
{
    LogicManagerFixture f;
    QVERIFY(f.OpenLogger({f.Sensor(1, VoltageSlot), f.Sensor(2, MicrophoneSlot)}));
    f.sim.SetValueSource(&RawValue);
    QVERIFY(f.Detect());
    QVERIFY(f.PollStatus());
    const int samples = 600;
    f.SelectReportedSensors(10, samples); // 100 per second
    f.sim.SetFastStreaming(true);

    const Registered functions[] = {
        {FunctionIdLinear, false, 2.0, 1.0},
        {FunctionIdIntegral, false, 1.0, 1.0},
        {FunctionIdDerivative, false, 0.0, 0.0},
        {FunctionIdAdd, true, 1.0, 2.0},
        {FunctionIdUpperEnvelope, false, 5.0, 0.0},
    };
    CCalculateOnLineFunctions& online = f.logic->OnLineCalculator();
    for (const Registered& r : functions)
        QCOMPARE(online.AddOnLineFunction(0, r.twoSeries ? 1 : -1, 0, r.twoSeries ? 0 : -1,
                     QStringLiteral("f%1").arg(r.id), QStringLiteral("u"), 0, r.id, r.A, r.B, 0.0, false, false),
            1);

    HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
    f.hub.SignalUserStartedRun();
    QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 15000));

    CDataFolder* run = f.Run(0);
    QVERIFY(run);
    const int count = int(std::size(functions));
    QCOMPARE(run->GetNumberBranches(), 2 + count);
    CDataBranch* voltage = f.Series(run, 0);
    CDataBranch* microphone = f.Series(run, 1);
    QCOMPARE(voltage->GetSampleCount(), samples);
    QCOMPARE(microphone->GetSampleCount(), samples);

    CScriptedPrompts prompts;
    CFunctions library(CFunctionsParts {f.logic->DataManager(), prompts, f.hub});
    for (int i = 0; i < count; ++i) {
        const Registered& r = functions[i];
        const CDataBranch* output = f.Series(run, 2 + i);
        QVERIFY(output);
        QCOMPARE(output->Name(), QStringLiteral("f%1").arg(r.id));
        QCOMPARE(output->Unit(), QStringLiteral("u"));
        QCOMPARE(output->Kind(), int(SpecialSensorFunction));
        const CDataBranch* stored = library.QuickFunctions(r.id, voltage->Key(), false, -1, -1,
            r.twoSeries ? microphone->Key() : -1, false, -1, r.A, r.B, 0.0, QString(), QString(), 2);
        QVERIFY(stored);
        COMPARE_SAMPLES(output, AnalysisFixture::Xs(stored), AnalysisFixture::Ys(stored), 0.0);
        if (r.id != FunctionIdUpperEnvelope) {
            // Every sample, from the first to the last.
            QCOMPARE(output->GetSampleCount(), samples);
            QCOMPARE(output->GetXSample(0), 0.0);
            QCOMPARE(output->GetXSample(samples - 1), double(samples - 1));
        }
    }
}

void OnlineFunctionsRunTest::aRecordOfAStoredSourceLeavesTheOthersComputed()
{
    LogicManagerFixture f;
    QVERIFY(f.OpenLogger({f.Sensor(1, VoltageSlot)}));
    f.sim.SetValueSource(&RawValue);
    QVERIFY(f.Detect());
    QVERIFY(f.PollStatus());
    f.SelectReportedSensors(10, 50);
    f.sim.SetFastStreaming(true);
    CCalculateOnLineFunctions& online = f.logic->OnLineCalculator();
    // A source with no series in the run (a stored one, or a sensor not in the run) first.
    QCOMPARE(online.AddOnLineFunction(
                 -1, -1, -1, -1, QStringLiteral("stored"), QString(), 0, FunctionIdLinear, 1, 0, 0, false, false),
        1);
    QCOMPARE(online.AddOnLineFunction(
                 5, -1, 0, -1, QStringLiteral("absent"), QString(), 0, FunctionIdLinear, 1, 0, 0, false, false),
        1);
    QCOMPARE(online.AddOnLineFunction(
                 0, -1, 0, -1, QStringLiteral("live"), QString(), 0, FunctionIdLinear, 1, 0, 0, false, false),
        1);
    HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
    f.hub.SignalUserStartedRun();
    QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 15000));
    CDataFolder* run = f.Run(0);
    QCOMPARE(run->GetNumberBranches(), 4);
    QCOMPARE(f.Series(run, 1)->GetSampleCount(), 0);
    QCOMPARE(f.Series(run, 2)->GetSampleCount(), 0);
    QCOMPARE(f.Series(run, 3)->GetSampleCount(), 50);
}

QTEST_MAIN(OnlineFunctionsRunTest)
#include "tst_online_functions_run.moc"
