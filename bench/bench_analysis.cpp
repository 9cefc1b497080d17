// Speed of the analysis functions on stored series: each function of the
// functions list on 1,000,000 samples, from reading its sources to creating
// its result series, and the X-Y pairing and sorting on 10,000,000 pairs.
// Then averaging of 1,000,000 samples with windows from 3 to 100,001 samples,
// and the online functions during a live run of the simulated wireless logger:
// 4 series streamed back to back at 100,000 samples per second, once without
// online functions (the baseline) and once with 4 of them (linear, integral,
// derivative, and the sum of two series), with the GUI thread's worst
// event-loop latency measured by a 1 ms timer.
// Goals: each function under 100 ms on one core; SortXY of 10,000,000 pairs
// under 3 s; averaging under 100 ms whatever the width; with online functions
// the run keeps its pace (every series at 100,000 samples per second or more)
// and the worst GUI latency stays under 50 ms.
//
// Usage: bench_analysis [instants per channel of the live run, default 2000000]
#include "analysis/Functions.h"
#include "bench/SimulatedLogger.h"
#include "core/OnLineFunctions.h"
#include "loggers/LogicManager.h"
#include "loggers/serialport/RfcommAccess.h"
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "loggers/sondrel/SondrelManager.h"
#include "tests/ScriptedPrompts.h"
#include "tests/core/TestStore.h"
#include "tests/loggers/TestLogicManagerHost.h"
#include "tools/loggersim/SondrelSimulator.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <functional>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Samples = 1000000;
constexpr int Pairs = 10000000;
constexpr int Runs = 3;

struct Case {
    const char* name;
    short id;
    bool ofTime;
    bool twoSeries;
    bool againstXAxis;
    double A;
    double B;
    double C;
};

// A stored series of n samples at 1 ms: a slow sine on an offset, with noise,
// so that every function finds values in its domain and peaks to scan.
int AddSignal(CDataManager& store, int n, double offset, quint32 seed)
{
    QRandomGenerator random(seed);
    QVector<double> y(n);
    for (int i = 0; i < n; ++i)
        y[i] = offset + std::sin(2.0 * M_PI * i / 1000.0) + 0.01 * (random.generateDouble() - 0.5);
    const int key = store.CreateDataBranch(SpecialSensorNone, 0.001, 0, 0, -1);
    CDataBranch* series = store.GetDataBranch(key);
    series->m_Name = QStringLiteral("Signal");
    series->m_Unit = QStringLiteral("V");
    series->AppendSamples(0.0, 1.0, y.constData(), n);
    return key;
}

double Milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Two microphones on each side: two-byte sensors without a filter; rate code
// 14 is 100,000 samples per second.
constexpr int Slots[] = {89, 118, 89, 118};
constexpr int Channels = 4;
constexpr int FullRateCode = 14;

struct LiveRun {
    bool ended = false;
    double seconds = 0.0;
    qint64 measured = 0; // samples of the measured series
    qint64 computed = 0; // points of the online functions
    int functions = 0;
    qint64 worstLatencyMs = 0;
};

// One run of the simulated logger through the real logic manager, with the
// online functions registered (or none).
LiveRun RunLive(int instants, bool withFunctions)
{
    LiveRun result;
    CPradovalSignals hub;
    CSetupInfo setup;
    TestLogicManagerHost host;
    CNoRfcommAccess noBluetooth;
    auto* logic = new CLogicManager(CLogicManagerParts {hub, setup, host, noBluetooth});
    logic->SensorInfo().LoadSensorInfo();
    logic->InitLogicManager();
    CDataManager& store = logic->DataManager();

    CSondrelSimulator sim;
    SimulateSensors(sim, *logic, Slots);
    sim.SetValueSource([instants](int channel, quint32 sample) { return WaveValue(instants, channel, sample); });
    QTemporaryDir dir;
    if (!ConnectSimulator(sim, *logic, hub, dir.path())) {
        logic->ExitLogicManager();
        delete logic;
        return result;
    }
    SelectSensors(setup, Slots, FullRateCode, instants);
    if (withFunctions) {
        CCalculateOnLineFunctions& online = logic->OnLineCalculator();
        online.AddOnLineFunction(0, -1, 0, -1, QStringLiteral("linear"), QString(), 0, FunctionIdLinear, 2, 1, 0,
            false, false);
        online.AddOnLineFunction(1, -1, 0, -1, QStringLiteral("integral"), QString(), 0, FunctionIdIntegral, 0, 1, 0,
            false, false);
        online.AddOnLineFunction(2, -1, 0, -1, QStringLiteral("derivative"), QString(), 0, FunctionIdDerivative, 0, 0,
            0, false, false);
        online.AddOnLineFunction(
            0, 3, 0, 0, QStringLiteral("add"), QString(), 0, FunctionIdAdd, 1, 1, 0, false, false);
        result.functions = 4;
    }

    LatencyProbe probe;
    const LiveRunEnd end = RunUntilEnd(hub, probe);
    result.ended = end.ended;
    result.seconds = end.seconds;
    result.worstLatencyMs = probe.WorstMs();

    if (CDataFolder* run = store.GetLastDataFolder()) {
        for (int key : run->m_BranchKeys.GetRange(0)) {
            const CDataBranch* series = store.GetDataBranch(key);
            if (!series)
                continue;
            (series->m_Kind == SpecialSensorFunction ? result.computed : result.measured) += series->GetSampleCount();
        }
    }
    logic->ExitLogicManager();
    delete logic;
    sim.Close();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment;
    QApplication app(argc, argv);
    const int instants = argc > 1 ? QByteArray(argv[1]).toInt() : 2000000;
    if (instants <= 0 || instants > 0xFFFFFF) {
        std::fprintf(stderr, "usage: bench_analysis [instants per channel, 1 to 16777215]\n");
        return 2;
    }
    TestStore parts;
    CScriptedPrompts prompts;
    CFunctions functions(CFunctionsParts {parts.store, prompts, parts.hub});
    CDataManager& store = parts.store;

    const int g1 = AddSignal(store, Samples, 2.0, 1);
    const int g2 = AddSignal(store, Samples, 3.0, 2);
    const int axis = AddSignal(store, Samples, 0.0, 3);

    const Case cases[] = {
        {"Absolute", FunctionIdAbsolute, false, false, false, 1, 1, 0},
        {"Add", FunctionIdAdd, false, true, false, 1, 1, 0},
        {"Arccosine", FunctionIdArcCos, false, false, false, 1, 0.3, 0},
        {"Arcsine", FunctionIdArcSin, false, false, false, 1, 0.3, 0},
        {"Cosine", FunctionIdCos, false, false, false, 1, 1, 0},
        {"Cosine of time", FunctionIdCos, true, false, false, 1, 1, 0},
        {"Delta Y", FunctionIdDeltaY, false, false, false, 0, 0, 0},
        {"Derivative", FunctionIdDerivative, false, false, false, 0, 0, 0},
        {"Derivative against an X series", FunctionIdDerivative, false, false, true, 0, 0, 0},
        {"Divide", FunctionIdDivide, false, true, false, 1, 1, 0},
        {"Envelope (lower)", FunctionIdLowerEnvelope, false, false, false, 10, 0, 0},
        {"Envelope (upper)", FunctionIdUpperEnvelope, false, false, false, 10, 0, 0},
        {"Exp.", FunctionIdExp, false, false, false, 1, 1, 0},
        {"Frequency", FunctionIdFrequency, false, false, false, 10, 0, 0},
        {"Integral", FunctionIdIntegral, false, false, false, 0, 1, 0},
        {"Integral over an X series", FunctionIdIntegral, false, false, true, 0, 1, 0},
        {"Kinetic Energy", FunctionIdKineticEnergy, false, false, false, 1, 0, 0},
        {"Linear", FunctionIdLinear, false, false, false, 2, 1, 0},
        {"Ln", FunctionIdLn, false, false, false, 1, 1, 0},
        {"Log10", FunctionIdLog10, false, false, false, 1, 1, 0},
        {"Multiply", FunctionIdMultiply, false, true, false, 1, 1, 0},
        {"Quadratic", FunctionIdQuadratic, false, false, false, 1, 1, 1},
        {"Reciprocal (1/X)", FunctionIdReciprocal, false, false, false, 1, 0, 0},
        {"Sine", FunctionIdSin, false, false, false, 1, 1, 0},
        {"Square (X^2)", FunctionIdSquare, false, false, false, 1, 1, 0},
        {"Square root", FunctionIdSquareRoot, false, false, false, 1, 1, 0},
        {"Subtract", FunctionIdSubtract, false, true, false, 1, 1, 0},
        {"Tan", FunctionIdTan, false, false, false, 1, 0.5, 0},
    };

    std::printf(
        "Analysis functions on %d samples, read to result series, best of %d (goal: under 100 ms):\n", Samples, Runs);
    for (const Case& c : cases) {
        double best = 1e300;
        int produced = 0;
        for (int run = 0; run < Runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            CDataBranch* result = functions.QuickFunctions(c.id, g1, c.ofTime, -1, -1, c.twoSeries ? g2 : -1, false,
                c.againstXAxis ? axis : -1, c.A, c.B, c.C, QStringLiteral("R"), QString(), 2);
            best = std::min(best, Milliseconds(timer));
            if (result) {
                produced = result->GetSampleCount();
                store.DeleteDataBranch(result->m_Key);
            }
        }
        std::printf("  %-34s %8.1f ms  (%d samples)\n", c.name, best, produced);
    }
    if (!prompts.messages.isEmpty())
        std::printf("  unexpected message: %s\n", qPrintable(prompts.messages.first().text));

    // Pairing: a main series and an X-axis series of one run, the X axis
    // lacking every 100th sample, X-axis values in random order.
    std::printf("\nX-Y pairing and sorting of %d pairs, best of %d (goal: under 3 s):\n", Pairs, Runs);
    QRandomGenerator random(4);
    QVector<double> mainX(Pairs);
    QVector<double> mainY(Pairs);
    QVector<double> axisX;
    QVector<double> axisY;
    axisX.reserve(Pairs);
    axisY.reserve(Pairs);
    for (int i = 0; i < Pairs; ++i) {
        mainX[i] = i;
        mainY[i] = random.generateDouble();
        if (i % 100 != 99) {
            axisX.append(i);
            axisY.append(std::floor(random.generateDouble() * 1e6)); // equal values occur
        }
    }
    double bestPairing = 1e300;
    int pairs = 0;
    for (int run = 0; run < Runs; ++run) {
        QVector<double> numbers;
        QVector<double> xValues;
        QVector<double> yValues;
        QElapsedTimer timer;
        timer.start();
        pairs = CFunctions::SortXY(mainY, mainX, axisY, axisX, numbers, xValues, yValues);
        bestPairing = std::min(bestPairing, Milliseconds(timer));
    }
    std::printf("  SortXY, pair by sample number and sort by X value  %8.1f ms  (%d pairs)\n", bestPairing, pairs);

    double bestSort = 1e300;
    for (int run = 0; run < Runs; ++run) {
        QVector<double> keys = axisY;
        QVector<double> values = axisX;
        QElapsedTimer timer;
        timer.start();
        CFunctions::SortXY(keys, values);
        bestSort = std::min(bestSort, Milliseconds(timer));
    }
    std::printf("  SortXY, keys with their values                     %8.1f ms  (%d keys)\n", bestSort, axisY.size());

    double bestInOrder = 1e300;
    for (int run = 0; run < Runs; ++run) {
        QVector<double> keys = mainX;
        QVector<double> values = mainY;
        QElapsedTimer timer;
        timer.start();
        CFunctions::SortXY(keys, values);
        bestInOrder = std::min(bestInOrder, Milliseconds(timer));
    }
    std::printf("  SortXY, keys already in order                      %8.1f ms  (%d keys)\n", bestInOrder, Pairs);

    double bestPlain = 1e300;
    for (int run = 0; run < Runs; ++run) {
        QVector<double> values = mainY;
        QElapsedTimer timer;
        timer.start();
        CFunctions::SortQSort(values.data(), values.size());
        bestPlain = std::min(bestPlain, Milliseconds(timer));
    }
    std::printf("  SortQSort, plain values                            %8.1f ms  (%d values)\n", bestPlain, Pairs);

    // Averaging: running sums, so the width costs nothing.
    std::printf("\nAveraging of %d samples, best of %d (goal: under 100 ms whatever the width):\n", Samples, Runs);
    double narrow = 0.0;
    for (long width : {3L, 41L, 1001L, 100001L}) {
        double best = 1e300;
        int produced = 0;
        for (int run = 0; run < Runs; ++run) {
            CDataBranch* source = store.GetDataBranch(g1);
            QElapsedTimer timer;
            timer.start();
            CDataBranch* result = functions.CalculateArraysAverage(source, width, -1, -1, QStringLiteral("A"));
            best = std::min(best, Milliseconds(timer));
            if (result) {
                produced = result->GetSampleCount();
                store.DeleteDataBranch(result->m_Key);
            }
        }
        if (width == 3)
            narrow = best;
        std::printf("  width %6ld   %8.1f ms  (%d samples; %.2f x the width of 3)\n", width, best, produced,
            best / narrow);
    }

    // Online functions during a live run.
    std::printf("\nLive run: %d series at 100,000 samples per second, %d instants each, simulator streaming back to "
                "back\n",
        Channels, instants);
    const LiveRun plain = RunLive(instants, false);
    const LiveRun online = RunLive(instants, true);
    for (const LiveRun* r : {&plain, &online}) {
        std::printf("  %d online functions: ended %s after %.2f s, %.0f samples per second per series, %lld points "
                    "computed (%.0f per function); GUI worst latency %lld ms\n",
            r->functions, r->ended ? "yes" : "NO", r->seconds, r->measured / r->seconds / Channels,
            static_cast<long long>(r->computed), r->functions ? double(r->computed) / r->functions : 0.0,
            static_cast<long long>(r->worstLatencyMs));
    }
    std::printf("  with / without online functions: %.2f x the run's time   (goals: >= 100000 samples/s per series, "
                "latency < 50 ms)\n",
        online.seconds / plain.seconds);
    return plain.ended && online.ended ? 0 : 1;
}
