// Speed of the analysis functions on stored series: each function of the
// functions list on 1,000,000 samples, from reading its sources to creating
// its result series, beside a plain loop that does the same arithmetic over
// the same values held in plain arrays into an output allocated beforehand,
// timed in turn with it in the same run. The X-Y pairing and sorting of
// 10,000,000 and of 20,000,000 pairs beside std::stable_sort of their indexes
// by X value, into output arrays the caller keeps and into fresh ones, the
// two lengths timed in turn in each run.
// Averaging of 1,000,000 samples with windows from 3 to 100,001 samples beside
// a plain running-sum average of the same window. Then the growth of four
// functions (add, averaging, derivative, linear fit) from 10,000,000 to
// 20,000,000 samples, beside the growth of a plain loop adding two arrays
// into a fresh output, the two lengths timed in turn in each run: linear
// work takes twice as long at twice the length.
// Then the online functions during a live run of the simulated wireless
// logger: 4 series streamed back to back at 100,000 samples per second, once
// without online functions (the baseline) and once with 4 of them (linear,
// integral, derivative, and the sum of two series), with the GUI thread's
// worst event-loop latency measured by a 1 ms timer.
// Every timing is repeated; the median is printed with the spread (fastest -
// slowest), with the page faults of the calls (the fresh memory they
// touched) and the machine's load, which a fault's cost follows.
// Goals: each function under 100 ms and within 3x its plain loop; SortXY
// within 2x the stable sort of indexes at either length and at most 2.5x as
// long at twice the length (the median of the runs' steps); averaging within
// 3x the running sum whatever the width; no function more than 2.5x as long
// at twice the length (the median of the runs' steps), and none slower when
// repeated than its first call (the median of the calls after it, at each
// length); with online functions the run
// keeps its pace (every series at 100,000 samples per second or more) and
// the worst GUI latency stays under 50 ms.
//
// Usage: bench_analysis [instants per channel of the live run, default 2000000]
#include "analysis/Functions.h"
#include "bench/BenchMemory.h"
#include "bench/BenchSupport.h"
#include "bench/SimulatedLogger.h"
#include "core/OnLineFunctions.h"
#include "loggers/LogicManager.h"
#include "loggers/sondrel/SondrelCatalogueFill.h"
#include "loggers/sondrel/SondrelManager.h"
#include "tests/ScriptedPrompts.h"
#include "tests/core/TestStore.h"
#include "tools/loggersim/SondrelSimulator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

namespace {

constexpr int Samples = 1000000;
constexpr int Pairs = 10000000;
constexpr int Runs = 7;
constexpr int SortRuns = 5;
// The first run takes the functions' working memory and is the slowest, so
// its step is left out; the median of the five steps after it is one run's.
constexpr int GrowthRuns = 6;

struct Plain;

struct Case {
    const char* name;
    short id;
    bool ofTime;
    bool twoSeries;
    bool againstXAxis;
    double A;
    double B;
    double C;
    void (*plain)(Plain& p, const Case& c);
};

// The sources as plain arrays (the second series and the X-axis series share
// the first one's sample numbers) and an output allocated beforehand.
struct Plain {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> y2;
    std::vector<double> axis;
    double dt = 0.001;
    std::vector<double> out;
    int produced = 0;
};

// out[i] = f(g[i]) with g the values, or the times with the time option.
template <typename F> void Each(Plain& p, bool ofTime, F f)
{
    const int n = int(p.y.size());
    const double* x = p.x.data();
    const double* y = p.y.data();
    double* out = p.out.data();
    if (ofTime)
        for (int i = 0; i < n; ++i)
            out[i] = f(x[i] * p.dt);
    else
        for (int i = 0; i < n; ++i)
            out[i] = f(y[i]);
    p.produced = n;
}

template <typename F> void Pairwise(Plain& p, const Case& c, F f)
{
    const int n = int(p.y.size());
    const double* y = p.y.data();
    const double* y2 = p.y2.data();
    double* out = p.out.data();
    for (int i = 0; i < n; ++i)
        out[i] = f(c.A * y[i], c.B * y2[i]);
    p.produced = n;
}

// ds/da: central differences inside, one-sided at the ends.
void PlainSlope(Plain& p, const double* a, const double* s, bool aIsX)
{
    const int n = int(p.y.size());
    double* out = p.out.data();
    const double scale = aIsX ? p.dt : 1.0;
    out[0] = (s[1] - s[0]) / ((a[1] - a[0]) * scale);
    for (int i = 1; i + 1 < n; ++i)
        out[i] = (s[i + 1] - s[i - 1]) / ((a[i + 1] - a[i - 1]) * scale);
    out[n - 1] = (s[n - 1] - s[n - 2]) / ((a[n - 1] - a[n - 2]) * scale);
    p.produced = n;
}

void PlainArea(Plain& p, const Case& c, const double* a, double scale)
{
    const int n = int(p.y.size());
    const double* s = p.y.data();
    double* out = p.out.data();
    double area = 0.0;
    out[0] = c.A;
    for (int i = 1; i < n; ++i) {
        area += (a[i] - a[i - 1]) * scale * (s[i - 1] + s[i]) * 0.5;
        out[i] = c.A + c.B * area;
    }
    p.produced = n;
}

// Peaks (or valleys) at least A samples apart; envelope: straight lines
// between them, one value per sample; else the frequency of each period.
void PlainPeaks(Plain& p, const Case& c, bool upper, bool envelope)
{
    const int n = int(p.y.size());
    const double* x = p.x.data();
    const double* y = p.y.data();
    double* out = p.out.data();
    int last = -1;
    int k = 0;
    for (int i = 1; i + 1 < n; ++i) {
        const bool extreme = upper ? y[i] >= y[i - 1] && y[i] > y[i + 1] : y[i] <= y[i - 1] && y[i] < y[i + 1];
        if (!extreme || (last >= 0 && i - last <= c.A))
            continue;
        if (last >= 0) {
            if (envelope) {
                const double rise = (y[i] - y[last]) / (x[i] - x[last]);
                for (int j = last + 1; j <= i; ++j)
                    out[k++] = y[last] + rise * (x[j] - x[last]);
            } else {
                out[k++] = 1.0 / ((x[i] - x[last]) * p.dt);
            }
        }
        last = i;
    }
    p.produced = k;
}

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
    series->Rename(QStringLiteral("Signal"));
    series->SetUnit(QStringLiteral("V"));
    series->AppendSamples(0.0, 1.0, y.constData(), n);
    return key;
}

double Milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// " 1234/0/0 faults": the page faults of calls in turn.
// The steps at twice the length of the runs after the first, each run
// timing both lengths: the first run's calls take their memory afresh.
std::vector<double> StepsAfterFirst(const std::vector<double>& longer, const std::vector<double>& shorter)
{
    const auto afterFirst = [](const std::vector<double>& times) {
        return std::vector<double>(times.begin() + std::min<size_t>(1, times.size()), times.end());
    };
    return PairRatios(afterFirst(longer), afterFirst(shorter));
}

void PrintFaults(const std::vector<long>& faults)
{
    QByteArray text;
    for (long f : faults)
        text += (text.isEmpty() ? "" : "/") + QByteArray::number(qlonglong(f));
    std::printf(" %14s faults", text.constData());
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
    BenchLogic program;
    CPradovalSignals& hub = program.hub;
    CSetupInfo& setup = program.setup;
    CLogicManager* logic = program.logic;
    CDataManager& store = logic->DataManager();

    CSondrelSimulator sim;
    SimulateSensors(sim, *logic, Slots);
    sim.SetValueSource([instants](int channel, quint32 sample) { return WaveValue(instants, channel, sample); });
    QTemporaryDir dir;
    if (!ConnectSimulator(sim, *logic, hub, dir.path())) {
        program.End();
        return result;
    }
    SelectSensors(setup, Slots, FullRateCode, instants);
    if (withFunctions) {
        CCalculateOnLineFunctions& online = logic->OnLineCalculator();
        online.AddOnLineFunction(
            0, -1, 0, -1, QStringLiteral("linear"), QString(), 0, FunctionIdLinear, 2, 1, 0, false, false);
        online.AddOnLineFunction(
            1, -1, 0, -1, QStringLiteral("integral"), QString(), 0, FunctionIdIntegral, 0, 1, 0, false, false);
        online.AddOnLineFunction(
            2, -1, 0, -1, QStringLiteral("derivative"), QString(), 0, FunctionIdDerivative, 0, 0, 0, false, false);
        online.AddOnLineFunction(0, 3, 0, 0, QStringLiteral("add"), QString(), 0, FunctionIdAdd, 1, 1, 0, false, false);
        result.functions = 4;
    }

    LatencyProbe probe;
    const LiveRunEnd end = RunUntilEnd(hub, probe);
    result.ended = end.ended;
    result.seconds = end.seconds;
    result.worstLatencyMs = probe.WorstMs();

    if (CDataFolder* run = store.GetLastDataFolder()) {
        for (int key : run->BranchKeys().GetRange(0)) {
            const CDataBranch* series = store.GetDataBranch(key);
            if (!series)
                continue;
            (series->Kind() == SpecialSensorFunction ? result.computed : result.measured) += series->GetSampleCount();
        }
    }
    program.End();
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

    // Each plain loop computes what its function computes, on the same values.
    using std::fabs;
    const Case cases[] = {
        {"Absolute", FunctionIdAbsolute, false, false, false, 1, 1, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A * fabs(c.B * g); }); }},
        {"Add", FunctionIdAdd, false, true, false, 1, 1, 0,
            [](Plain& p, const Case& c) { Pairwise(p, c, [](double a, double b) { return a + b; }); }},
        {"Arccosine", FunctionIdArcCos, false, false, false, 1, 0.3, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A * std::acos(c.B * g); }); }},
        {"Arcsine", FunctionIdArcSin, false, false, false, 1, 0.3, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A * std::asin(c.B * g); }); }},
        {"Cosine", FunctionIdCos, false, false, false, 1, 1, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A * std::cos(c.B * g + c.C); }); }},
        {"Cosine of time", FunctionIdCos, true, false, false, 1, 1, 0,
            [](Plain& p, const Case& c) { Each(p, true, [&](double g) { return c.A * std::cos(c.B * g + c.C); }); }},
        {"Delta Y", FunctionIdDeltaY, false, false, false, 0, 0, 0,
            [](Plain& p, const Case&) {
                const double first = p.y[0];
                Each(p, false, [&](double g) { return g - first; });
            }},
        {"Derivative", FunctionIdDerivative, false, false, false, 0, 0, 0,
            [](Plain& p, const Case&) { PlainSlope(p, p.x.data(), p.y.data(), true); }},
        {"Derivative against an X series", FunctionIdDerivative, false, false, true, 0, 0, 0,
            [](Plain& p, const Case&) { PlainSlope(p, p.axis.data(), p.y.data(), false); }},
        {"Divide", FunctionIdDivide, false, true, false, 1, 1, 0,
            [](Plain& p, const Case& c) { Pairwise(p, c, [](double a, double b) { return a / b; }); }},
        {"Envelope (lower)", FunctionIdLowerEnvelope, false, false, false, 10, 0, 0,
            [](Plain& p, const Case& c) { PlainPeaks(p, c, false, true); }},
        {"Envelope (upper)", FunctionIdUpperEnvelope, false, false, false, 10, 0, 0,
            [](Plain& p, const Case& c) { PlainPeaks(p, c, true, true); }},
        {"Exp.", FunctionIdExp, false, false, false, 1, 1, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A * std::exp(c.B * g) + c.C; }); }},
        {"Frequency", FunctionIdFrequency, false, false, false, 10, 0, 0,
            [](Plain& p, const Case& c) { PlainPeaks(p, c, true, false); }},
        {"Integral", FunctionIdIntegral, false, false, false, 0, 1, 0,
            [](Plain& p, const Case& c) { PlainArea(p, c, p.x.data(), p.dt); }},
        {"Integral over an X series", FunctionIdIntegral, false, false, true, 0, 1, 0,
            [](Plain& p, const Case& c) { PlainArea(p, c, p.axis.data(), 1.0); }},
        {"Kinetic Energy", FunctionIdKineticEnergy, false, false, false, 1, 0, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return 0.5 * c.A * g * g; }); }},
        {"Linear", FunctionIdLinear, false, false, false, 2, 1, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A * g + c.B; }); }},
        {"Ln", FunctionIdLn, false, false, false, 1, 1, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A * std::log(c.B * g); }); }},
        {"Log10", FunctionIdLog10, false, false, false, 1, 1, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A * std::log10(c.B * g); }); }},
        {"Multiply", FunctionIdMultiply, false, true, false, 1, 1, 0,
            [](Plain& p, const Case& c) { Pairwise(p, c, [](double a, double b) { return a * b; }); }},
        {"Quadratic", FunctionIdQuadratic, false, false, false, 1, 1, 1,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A * g * g + c.B * g + c.C; }); }},
        {"Reciprocal (1/X)", FunctionIdReciprocal, false, false, false, 1, 0, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A / (g + c.B) + c.C; }); }},
        {"Sine", FunctionIdSin, false, false, false, 1, 1, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A * std::sin(c.B * g + c.C); }); }},
        {"Square (X^2)", FunctionIdSquare, false, false, false, 1, 1, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A * (c.B * g) * (c.B * g); }); }},
        {"Square root", FunctionIdSquareRoot, false, false, false, 1, 1, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A * std::sqrt(c.B * g + c.C); }); }},
        {"Subtract", FunctionIdSubtract, false, true, false, 1, 1, 0,
            [](Plain& p, const Case& c) { Pairwise(p, c, [](double a, double b) { return a - b; }); }},
        {"Tan", FunctionIdTan, false, false, false, 1, 0.5, 0,
            [](Plain& p, const Case& c) { Each(p, false, [&](double g) { return c.A * std::tan(c.B * g + c.C); }); }},
    };

    Plain plain;
    {
        QVector<double> x;
        QVector<double> y;
        store.GetDataBranch(g1)->CopySamples(0, -1, &x, &y);
        plain.x.assign(x.cbegin(), x.cend());
        plain.y.assign(y.cbegin(), y.cend());
        store.GetDataBranch(g2)->CopySamples(0, -1, nullptr, &y);
        plain.y2.assign(y.cbegin(), y.cend());
        store.GetDataBranch(axis)->CopySamples(0, -1, nullptr, &y);
        plain.axis.assign(y.cbegin(), y.cend());
        plain.out.assign(size_t(Samples), 0.0);
    }

    std::printf("Analysis functions on %d samples, read to result series, median (fastest - slowest) of %d, "
                "each beside a plain loop of the same arithmetic into an output allocated beforehand\n"
                "(goals: under 100 ms, within 3x the plain loop):\n",
        Samples, Runs);
    PrintLoad();
    std::printf("  %-34s %-31s %-31s %6s\n", "function", "function", "plain loop", "ratio");
    int functionGoals = 0;
    for (const Case& c : cases) {
        std::vector<double> times;
        std::vector<double> plainTimes;
        int produced = 0;
        long repeatedFaults = 0; // the most page faults of a call after the first
        for (int run = 0; run < Runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            c.plain(plain, c);
            plainTimes.push_back(Milliseconds(timer));
            const long faults = MinorFaults();
            timer.start();
            CDataBranch* result = functions.QuickFunctions(c.id, g1, c.ofTime, -1, -1, c.twoSeries ? g2 : -1, false,
                c.againstXAxis ? axis : -1, c.A, c.B, c.C, QStringLiteral("R"), QString(), 2);
            times.push_back(Milliseconds(timer));
            if (run > 0)
                repeatedFaults = std::max(repeatedFaults, MinorFaults() - faults);
            if (result) {
                produced = result->GetSampleCount();
                store.DeleteDataBranch(result->Key());
            }
        }
        const RepeatFigures figures = FiguresOf(times);
        const RepeatFigures baseline = FiguresOf(plainTimes);
        const double ratio = figures.median / baseline.median;
        const bool met = figures.median < 100.0 && ratio <= 3.0;
        functionGoals += met ? 1 : 0;
        std::printf("  %-34s ", c.name);
        PrintFigures(figures);
        std::printf(" ");
        PrintFigures(baseline);
        std::printf(" %5.2fx %s (%d samples, plain %d; page faults of a repeated call: %ld)\n", ratio,
            met ? "met" : "MISSED", produced, plain.produced, repeatedFaults);
    }
    std::printf("  goals met by %d of %d functions\n", functionGoals, int(sizeof cases / sizeof cases[0]));
    if (!prompts.messages.isEmpty())
        std::printf("  unexpected message: %s\n", qPrintable(prompts.messages.first().text));

    // Pairing: a main series and an X-axis series of one run, the X axis
    // lacking every 100th sample, X-axis values in random order; at 10 and
    // at 20 million pairs, beside std::stable_sort of the same pairs' indexes
    // into a vector kept from run to run. SortXY writes into output arrays
    // its caller keeps from call to call, as the indexes are kept, and into
    // fresh ones. Each run times both lengths in turn, so the step between
    // them is taken in one state of the machine: timed one length after the
    // other, seconds apart, a change of the machine's memory speed between
    // the two showed as a step of the function's own.
    std::printf("\nX-Y pairing and sorting, median (fastest - slowest) of %d, the two lengths in turn, page faults per "
                "call the most of the repeated calls\n(goals: SortXY within 2x std::stable_sort of the pairs' indexes "
                "by X value, at most 2.5x as long at twice the length):\n",
        SortRuns);
    PrintLoad();
    struct Pairing {
        QVector<double> mainX;
        QVector<double> mainY;
        QVector<double> axisX;
        QVector<double> axisY;
        std::vector<int> indexes;
        QVector<double> numbers; // the caller's kept arrays
        QVector<double> xValues;
        QVector<double> yValues;
        int pairs = 0;
        std::vector<double> keptTimes;
        std::vector<double> freshTimes;
        std::vector<double> stableTimes;
        RepeatFigures kept;
        RepeatFigures fresh;
        RepeatFigures stable;
        long keptFaults = 0;
        long freshFaults = 0;
        long stableFaults = 0;
    };
    Pairing sorted[2];
    const int pairLengths[] = {Pairs, 2 * Pairs};
    for (int l = 0; l < 2; ++l) {
        const int length = pairLengths[l];
        Pairing& s = sorted[l];
        QRandomGenerator random(4);
        s.mainX.resize(length);
        s.mainY.resize(length);
        s.axisX.reserve(length);
        s.axisY.reserve(length);
        for (int i = 0; i < length; ++i) {
            s.mainX[i] = i;
            s.mainY[i] = random.generateDouble();
            if (i % 100 != 99) {
                s.axisX.append(i);
                s.axisY.append(std::floor(random.generateDouble() * 1e6)); // equal values occur
            }
        }
        s.indexes.resize(size_t(s.axisY.size()));
    }
    for (int run = 0; run < SortRuns; ++run) {
        for (Pairing& s : sorted) {
            QElapsedTimer timer;
            long faults = MinorFaults();
            timer.start();
            std::iota(s.indexes.begin(), s.indexes.end(), 0);
            const double* keys = s.axisY.constData();
            std::stable_sort(s.indexes.begin(), s.indexes.end(), [keys](int a, int b) { return keys[a] < keys[b]; });
            s.stableTimes.push_back(Milliseconds(timer));
            if (run > 0)
                s.stableFaults = std::max(s.stableFaults, MinorFaults() - faults);
            faults = MinorFaults();
            timer.start();
            s.pairs = CFunctions::SortXY(s.mainY, s.mainX, s.axisY, s.axisX, s.numbers, s.xValues, s.yValues);
            s.keptTimes.push_back(Milliseconds(timer));
            if (run > 0)
                s.keptFaults = std::max(s.keptFaults, MinorFaults() - faults);
            QVector<double> freshNumbers;
            QVector<double> freshX;
            QVector<double> freshY;
            faults = MinorFaults();
            timer.start();
            CFunctions::SortXY(s.mainY, s.mainX, s.axisY, s.axisX, freshNumbers, freshX, freshY);
            s.freshTimes.push_back(Milliseconds(timer));
            if (run > 0)
                s.freshFaults = std::max(s.freshFaults, MinorFaults() - faults);
        }
    }
    for (Pairing& s : sorted) {
        s.kept = FiguresOf(s.keptTimes);
        s.fresh = FiguresOf(s.freshTimes);
        s.stable = FiguresOf(s.stableTimes);
        std::printf(
            "  %d pairs (%d paired)\n    std::stable_sort of the indexes by X value        ", s.mainX.size(), s.pairs);
        PrintFigures(s.stable);
        std::printf("  %7ld faults\n    SortXY, into the caller's kept arrays            ", s.stableFaults);
        PrintFigures(s.kept);
        std::printf("  %7ld faults  %5.2fx %s\n    SortXY, into fresh arrays                        ", s.keptFaults,
            s.kept.median / s.stable.median, s.kept.median <= 2.0 * s.stable.median ? "met" : "MISSED");
        PrintFigures(s.fresh);
        std::printf("  %7ld faults  %5.2fx %s\n", s.freshFaults, s.fresh.median / s.stable.median,
            s.fresh.median <= 2.0 * s.stable.median ? "met" : "MISSED");
    }
    // Each run's two lengths are a pair: the step is the median of the
    // runs' steps. The first run's calls take their memory afresh (which
    // the slowest figures above show): its step is left out.
    const std::vector<double> steps[3] = {
        StepsAfterFirst(sorted[1].stableTimes, sorted[0].stableTimes),
        StepsAfterFirst(sorted[1].keptTimes, sorted[0].keptTimes),
        StepsAfterFirst(sorted[1].freshTimes, sorted[0].freshTimes),
    };
    const double stableStep = FiguresOf(steps[0]).median;
    const double keptStep = FiguresOf(steps[1]).median;
    const double freshStep = FiguresOf(steps[2]).median;
    std::printf("  at twice the length, the median of the runs' steps: std::stable_sort %.2fx (baseline), SortXY into "
                "kept arrays %.2fx %s, into fresh arrays %.2fx %s (the medians' ratios: %.2fx, %.2fx, %.2fx)\n",
        stableStep, keptStep, keptStep <= 2.5 ? "met" : "MISSED", freshStep, freshStep <= 2.5 ? "met" : "MISSED",
        sorted[1].stable.median / sorted[0].stable.median, sorted[1].kept.median / sorted[0].kept.median,
        sorted[1].fresh.median / sorted[0].fresh.median);
    std::printf("  the steps of the runs after the first, in turn: std::stable_sort ");
    PrintRatios(steps[0]);
    std::printf("; SortXY into kept arrays ");
    PrintRatios(steps[1]);
    std::printf("; into fresh arrays ");
    PrintRatios(steps[2]);
    std::printf("\n");
    PrintLoad();
    // The sorts below on the 10,000,000 pairs; the longer ones go.
    const QVector<double> mainX = sorted[0].mainX;
    const QVector<double> mainY = sorted[0].mainY;
    const QVector<double> axisX = sorted[0].axisX;
    const QVector<double> axisY = sorted[0].axisY;
    sorted[1] = Pairing();

    std::vector<double> sortTimes;
    for (int run = 0; run < SortRuns; ++run) {
        QVector<double> keys = axisY;
        QVector<double> values = axisX;
        keys.detach();
        values.detach();
        QElapsedTimer timer;
        timer.start();
        CFunctions::SortXY(keys, values);
        sortTimes.push_back(Milliseconds(timer));
    }
    std::printf("  SortXY, keys with their values                    ");
    PrintFigures(FiguresOf(sortTimes));
    std::printf("  (%d keys)\n", axisY.size());

    std::vector<double> inOrderTimes;
    for (int run = 0; run < SortRuns; ++run) {
        QVector<double> keys = mainX;
        QVector<double> values = mainY;
        keys.detach();
        values.detach();
        QElapsedTimer timer;
        timer.start();
        CFunctions::SortXY(keys, values);
        inOrderTimes.push_back(Milliseconds(timer));
    }
    std::printf("  SortXY, keys already in order                     ");
    PrintFigures(FiguresOf(inOrderTimes));
    std::printf("  (%d keys)\n", Pairs);

    std::vector<double> plainSortTimes;
    for (int run = 0; run < SortRuns; ++run) {
        QVector<double> values = mainY;
        values.detach();
        QElapsedTimer timer;
        timer.start();
        CFunctions::SortQSort(values.data(), values.size());
        plainSortTimes.push_back(Milliseconds(timer));
    }
    std::printf("  SortQSort, plain values                           ");
    PrintFigures(FiguresOf(plainSortTimes));
    std::printf("  (%d values)\n", Pairs);

    // Averaging beside a plain running sum over the same window, cut at the
    // ends as the function cuts it.
    std::printf("\nAveraging of %d samples, median (fastest - slowest) of %d, beside a plain running-sum average "
                "(goal: within 3x whatever the width):\n",
        Samples, Runs);
    for (long width : {3L, 41L, 1001L, 100001L}) {
        std::vector<double> times;
        std::vector<double> plainTimes;
        int produced = 0;
        for (int run = 0; run < Runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            {
                const int n = int(plain.y.size());
                const long back = (width - 1) / 2;
                const long ahead = width / 2;
                const double* y = plain.y.data();
                double* out = plain.out.data();
                double sum = 0.0;
                long lo = 0;
                long hi = 0;
                for (long i = 0; i < n; ++i) {
                    const long from = std::max(0L, i - back);
                    const long to = std::min(long(n) - 1, i + ahead) + 1;
                    for (; hi < to; ++hi)
                        sum += y[hi];
                    for (; lo < from; ++lo)
                        sum -= y[lo];
                    out[i] = sum / double(hi - lo);
                }
            }
            plainTimes.push_back(Milliseconds(timer));
            CDataBranch* source = store.GetDataBranch(g1);
            timer.start();
            CDataBranch* result = functions.CalculateArraysAverage(source, width, -1, -1, QStringLiteral("A"));
            times.push_back(Milliseconds(timer));
            if (result) {
                produced = result->GetSampleCount();
                store.DeleteDataBranch(result->Key());
            }
        }
        const RepeatFigures figures = FiguresOf(times);
        const RepeatFigures baseline = FiguresOf(plainTimes);
        std::printf("  width %6ld ", width);
        PrintFigures(figures);
        std::printf("  running sum ");
        PrintFigures(baseline);
        std::printf("  %5.2fx %s (%d samples)\n", figures.median / baseline.median,
            figures.median <= 3.0 * baseline.median ? "met" : "MISSED", produced);
    }

    // Growth from 10,000,000 to 20,000,000 samples: each function from the
    // stored series to its result series. Each run times the two lengths in
    // turn and the step is the median of the runs' steps, as for the
    // pairing: timed one length after the other, a slow stretch of the
    // machine's memory during the longer length alone showed as a step of
    // the function's own. The first run's calls take their working memory:
    // its step is left out.
    std::printf("\nGrowth from 10,000,000 to 20,000,000 samples, the two lengths in turn, median (fastest - slowest) "
                "of %d, and the page faults of the calls in turn (goals: each at most 2.5x as long at twice the "
                "length, the median of the runs' steps; repeated calls no slower than the first, their median at "
                "each length):\n",
        GrowthRuns);
    PrintLoad();
    struct Grown {
        const char* name;
        std::function<CDataBranch*(int first, int second)> run;
    };
    const QVector<Grown> grown {
        {"Add",
            [&](int a, int b) {
                return functions.QuickFunctions(
                    FunctionIdAdd, a, false, -1, -1, b, false, -1, 1, 1, 0, QStringLiteral("R"), QString(), 2);
            }},
        {"Averaging, width 41",
            [&](int a, int) {
                return functions.CalculateArraysAverage(store.GetDataBranch(a), 41, -1, -1, QStringLiteral("A"));
            }},
        {"Derivative",
            [&](int a, int) {
                return functions.QuickFunctions(
                    FunctionIdDerivative, a, false, -1, -1, -1, false, -1, 0, 0, 0, QStringLiteral("R"), QString(), 2);
            }},
        {"Linear fit",
            [&](int a, int) {
                return functions.QuickFunctions(
                    FunctionIdLinearFit, a, false, -1, -1, -1, false, -1, 1, 1, 0, QString(), QString(), 2);
            }},
    };
    // One length's sources and timings; row 0 is the plain loop.
    struct GrowthLength {
        int length = 0;
        int a = -1;
        int b = -1;
        QVector<double> plainA;
        QVector<double> plainB;
        std::vector<std::vector<double>> times;
        // The page faults of each call in turn: the first takes its working
        // memory, the ones after it should find it kept.
        std::vector<std::vector<long>> faults;
    };
    GrowthLength growth[2];
    const int lengths[] = {10000000, 20000000};
    for (int l = 0; l < 2; ++l) {
        GrowthLength& at = growth[l];
        at.length = lengths[l];
        at.a = AddSignal(store, at.length, 2.0, 11);
        at.b = AddSignal(store, at.length, 3.0, 12);
        store.GetDataBranch(at.a)->CopySamples(0, -1, nullptr, &at.plainA);
        store.GetDataBranch(at.b)->CopySamples(0, -1, nullptr, &at.plainB);
        at.times.resize(size_t(grown.size() + 1));
        at.faults.resize(size_t(grown.size() + 1));
    }
    for (int run = 0; run < GrowthRuns; ++run) {
        for (GrowthLength& at : growth) {
            const size_t n = size_t(at.length);
            QElapsedTimer timer;
            const long plainFaults = MinorFaults();
            timer.start();
            {
                // The plain loop: two arrays added into a fresh output.
                std::vector<double> sum(n);
                const double* x = at.plainA.constData();
                const double* y = at.plainB.constData();
                for (size_t i = 0; i < n; ++i)
                    sum[i] = x[i] + y[i];
                volatile double keep = sum[n / 2];
                Q_UNUSED(keep);
            }
            at.times[0].push_back(Milliseconds(timer));
            at.faults[0].push_back(MinorFaults() - plainFaults);
            for (int g = 0; g < grown.size(); ++g) {
                const long faults = MinorFaults();
                timer.start();
                CDataBranch* result = grown.at(g).run(at.a, at.b);
                at.times[size_t(g) + 1].push_back(Milliseconds(timer));
                at.faults[size_t(g) + 1].push_back(MinorFaults() - faults);
                if (result)
                    store.DeleteDataBranch(result->Key());
            }
        }
    }
    for (const GrowthLength& at : growth) {
        store.DeleteDataBranch(at.a);
        store.DeleteDataBranch(at.b);
    }
    int growthGoals = 0;
    for (int g = 0; g <= grown.size(); ++g) {
        const size_t row = size_t(g);
        const char* name = g == 0 ? "plain loop: two arrays added" : grown.at(g - 1).name;
        const RepeatFigures shorter = FiguresOf(growth[0].times[row]);
        const RepeatFigures longer = FiguresOf(growth[1].times[row]);
        const std::vector<double> steps = StepsAfterFirst(growth[1].times[row], growth[0].times[row]);
        const double step = FiguresOf(steps).median;
        std::printf("  %-30s 1e7 ", name);
        PrintFigures(shorter);
        PrintFaults(growth[0].faults[row]);
        std::printf("  2e7 ");
        PrintFigures(longer);
        PrintFaults(growth[1].faults[row]);
        bool met = step <= 2.5;
        if (g == 0)
            std::printf("  %5.2fx (baseline)", step);
        else
            std::printf("  %5.2fx %s", step, met ? "met" : "MISSED");
        if (g > 0) {
            // Each call takes its memory afresh, as the first does: one of
            // them may meet a slower stretch of a busy machine, their median not.
            bool noSlower = true;
            for (const GrowthLength& at : growth) {
                const std::vector<double>& calls = at.times[row];
                noSlower = noSlower
                    && FiguresOf(std::vector<double>(calls.begin() + 1, calls.end())).median <= calls.front();
            }
            met = met && noSlower;
            std::printf(", repeated no slower than the first %s", noSlower ? "met" : "MISSED");
        }
        std::printf("\n%36s(the runs' steps after the first: ", "");
        PrintRatios(steps);
        std::printf("; the medians' ratio %.2fx)\n", longer.median / shorter.median);
        if (g > 0)
            growthGoals += met ? 1 : 0;
    }
    std::printf("  goals met by %d of %d functions\n", growthGoals, grown.size());

    // Online functions during a live run.
    std::printf("\nLive run: %d series at 100,000 samples per second, %d instants each, simulator streaming back to "
                "back\n",
        Channels, instants);
    const LiveRun without = RunLive(instants, false);
    const LiveRun online = RunLive(instants, true);
    for (const LiveRun* r : {&without, &online}) {
        std::printf("  %d online functions: ended %s after %.2f s, %.0f samples per second per series, %lld points "
                    "computed (%.0f per function); GUI worst latency %lld ms\n",
            r->functions, r->ended ? "yes" : "NO", r->seconds, r->measured / r->seconds / Channels,
            static_cast<long long>(r->computed), r->functions ? double(r->computed) / r->functions : 0.0,
            static_cast<long long>(r->worstLatencyMs));
    }
    std::printf("  with / without online functions: %.2f x the run's time   (goals: >= 100000 samples/s per series, "
                "latency < 50 ms)\n",
        online.seconds / without.seconds);
    return without.ended && online.ended ? 0 : 1;
}
