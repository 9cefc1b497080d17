// A teacher's session as one process lives it, timed as they wait for it and
// with the memory it holds: the program set up with a graph that follows
// runs, then a run of 10,000,000 samples (the simulated wireless logger
// streaming one series back to back into the real logic manager), its
// derivative and its Fourier transform, and the X-axis pairing of a fit
// (SortXY) of 10,000,000 pairs; each of the three done first and then again
// right after (each result deleted before the next call); last, the results
// and the run deleted, and the process's resident memory read at once and in
// the seconds after, while the program waits for the user.
//
// Every time is wall time, waits for a processor included: what the user
// waits. Beside each function, in the same run, a baseline doing the same
// work in plain C++ into fresh memory: central differences over plain arrays,
// FFTW with fresh buffers and its planning, std::stable_sort of the pairs'
// indexes by X-axis value. The page faults of each call (the fresh memory it
// touched) are printed beside it. The first followed run's worst stall of the
// GUI thread (a 1 ms timer's lateness) is printed with the run.
//
// Goals: repeated calls no slower than the first (their median); the
// resident memory within 50 MB of what it was before the run within 15 s of
// the deletion (what a computation keeps for its next call goes 10 s after
// its last use).
//
// Usage: bench_memory [samples of the run, default 10000000] [calls of each
//                     function, default 5]

#include "analysis/Functions.h"
#include "bench/BenchArea.h"
#include "bench/BenchMemory.h"
#include "bench/BenchSupport.h"
#include "bench/SimulatedLogger.h"
#include "core/DataManager.h"
#include "graph/GraphWindow.h"
#include "loggers/LogicManager.h"
#include "tests/ScriptedPrompts.h"
#include "tools/loggersim/SondrelSimulator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fftw3.h>
#include <functional>
#include <numeric>
#include <vector>

namespace {

// A microphone: a two-byte sensor without a filter; rate code 14 is 100,000
// samples per second.
constexpr int Slots[] = {89};
constexpr int FullRateCode = 14;

double Milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// The program waiting for the user for ms: its timers run.
void Idle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// One call timed, with the page faults it took.
struct Call {
    double ms = 0.0;
    long faults = 0;
};

Call Timed(const std::function<void()>& work)
{
    const long faults = MinorFaults();
    QElapsedTimer timer;
    timer.start();
    work();
    return Call {Milliseconds(timer), MinorFaults() - faults};
}

// A function's calls in turn, and its baseline's.
struct Row {
    const char* name;
    const char* baselineName;
    std::function<void()> call;
    std::function<void()> baseline;
    std::vector<Call> calls;
    std::vector<Call> baselines;
};

// The derivative's arithmetic over plain arrays, into a fresh output:
// central differences inside, one-sided at the ends.
void PlainDerivative(const std::vector<double>& x, const std::vector<double>& y, double dt)
{
    const size_t n = y.size();
    std::vector<double> out(n);
    out[0] = (y[1] - y[0]) / ((x[1] - x[0]) * dt);
    for (size_t i = 1; i + 1 < n; ++i)
        out[i] = (y[i + 1] - y[i - 1]) / ((x[i + 1] - x[i - 1]) * dt);
    out[n - 1] = (y[n - 1] - y[n - 2]) / ((x[n - 1] - x[n - 2]) * dt);
    volatile double keep = out[n / 2];
    Q_UNUSED(keep);
}

// FFTW with fresh buffers: its arrays allocated, the plan made (estimated),
// the samples copied in, the execute and the magnitudes into a fresh output,
// all freed after.
void FreshSpectrum(const std::vector<double>& y)
{
    const int n = int(y.size());
    const int m = (n - 1) / 2 + 1;
    double* in = fftw_alloc_real(size_t(n));
    fftw_complex* out = fftw_alloc_complex(size_t(n / 2 + 1));
    std::vector<double> amplitudes(static_cast<size_t>(m));
    const fftw_plan plan = fftw_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
    std::memcpy(in, y.data(), size_t(n) * sizeof(double));
    fftw_execute(plan);
    amplitudes[0] = std::hypot(out[0][0], out[0][1]) / n;
    const double scale = 2.0 / n;
    for (int k = 1; k < m; ++k)
        amplitudes[size_t(k)] = scale * std::sqrt(out[k][0] * out[k][0] + out[k][1] * out[k][1]);
    volatile double keep = amplitudes[size_t(m / 2)];
    Q_UNUSED(keep);
    fftw_destroy_plan(plan);
    fftw_free(out);
    fftw_free(in);
}

void PrintCall(const Call& call)
{
    std::printf("%8.1f ms %7ld faults", call.ms, call.faults);
}

} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment;
    QApplication app(argc, argv);
    const int samples = argc > 1 ? QByteArray(argv[1]).toInt() : 10000000;
    const int calls = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    if (samples < 3 || samples > 0xFFFFFF || calls < 2) {
        std::fprintf(
            stderr, "usage: bench_memory [samples of the run, 3 to 16777215] [calls of each function, 2 or more]\n");
        return 2;
    }

    BenchLogic program;
    CPradovalSignals& hub = program.hub;
    CSetupInfo& setup = program.setup;
    CLogicManager* logic = program.logic;
    CDataManager& store = logic->DataManager();
    CScriptedPrompts prompts;
    CFunctions functions(CFunctionsParts {store, prompts, hub});

    BenchArea area(hub);
    area.resize(1400, 800);
    area.show();
    auto* graph = new CGraphWindow(CGraphWindowParts {area, store, logic->SensorInfo(), setup, prompts});
    area.addSubWindow(graph);
    graph->show();
    graph->resize(1100, 700);
    area.SetCurrentGraphWindow(graph);

    CSondrelSimulator sim;
    SimulateSensors(sim, *logic, Slots);
    sim.SetValueSource([samples](int channel, quint32 sample) { return WaveValue(samples, channel, sample); });
    QTemporaryDir dir;
    if (!ConnectSimulator(sim, *logic, hub, dir.path()))
        return 1;
    SelectSensors(setup, Slots, FullRateCode, samples);
    Idle(1000);
    const double before = ResidentMB();

    std::printf("A session: a run of %d samples followed by a graph, its derivative, its Fourier transform and the "
                "X-axis pairing of %d pairs, each called %d times, then all deleted\n",
        samples, samples, calls);
    PrintLoad();
    std::printf("  resident memory before the run                %8.1f MB\n", before);

    LatencyProbe probe;
    const LiveRunEnd end = RunUntilEnd(hub, probe);
    Idle(200);
    CDataFolder* run = store.GetLastDataFolder();
    const CDataBranch* series = nullptr;
    if (run)
        for (int key : run->BranchKeys().GetRange(0))
            if (const CDataBranch* s = store.GetDataBranch(key))
                series = s->GetSampleCount() == samples ? s : series;
    if (!end.ended || !series) {
        std::printf("  the run did not end with %d samples\n", samples);
        return 1;
    }
    const int key = series->Key();
    std::printf("  the run: %.2f s; the GUI thread's worst stall %lld ms\n", end.seconds,
        static_cast<long long>(probe.WorstMs()));
    std::printf("  resident memory after the run                 %8.1f MB\n", ResidentMB());

    // The baselines' plain arrays: the run's samples, and an X-axis series of
    // the same sample numbers lacking every 100th, its values in random
    // order with equal values among them.
    std::vector<double> plainX;
    std::vector<double> plainY;
    {
        QVector<double> x;
        QVector<double> y;
        series->CopySamples(0, -1, &x, &y);
        plainX.assign(x.cbegin(), x.cend());
        plainY.assign(y.cbegin(), y.cend());
    }
    const double dt = series->SampleInterval();
    QVector<double> mainX(plainX.begin(), plainX.end());
    QVector<double> mainY(plainY.begin(), plainY.end());
    QVector<double> axisX;
    QVector<double> axisY;
    {
        QRandomGenerator random(4);
        axisX.reserve(samples);
        axisY.reserve(samples);
        for (int i = 0; i < samples; ++i) {
            if (i % 100 != 99) {
                axisX.append(plainX[size_t(i)]);
                axisY.append(std::floor(random.generateDouble() * 1e6));
            }
        }
    }

    Row rows[] = {
        {"derivative", "plain central differences into fresh memory",
            [&] {
                CDataBranch* result = functions.QuickFunctions(FunctionIdDerivative, key, false, -1, -1, -1, false, -1,
                    0, 0, 0, QStringLiteral("R"), QString(), 2);
                if (result)
                    store.DeleteDataBranch(result->Key());
            },
            [&] { PlainDerivative(plainX, plainY, dt); }, {}, {}},
        {"Fourier transform", "FFTW with fresh buffers and planning",
            [&] {
                CDataBranch* frequency = nullptr;
                CDataBranch* result = functions.FunctionFourier(
                    store.GetDataBranch(key), -1, -1, QStringLiteral("FFT"), QString(), &frequency);
                if (result)
                    store.DeleteDataBranch(result->Key());
                if (frequency)
                    store.DeleteDataBranch(frequency->Key());
            },
            [&] { FreshSpectrum(plainY); }, {}, {}},
        {"X-axis pairing (SortXY)", "std::stable_sort of the indexes",
            [&] {
                QVector<double> numbers;
                QVector<double> xValues;
                QVector<double> yValues;
                CFunctions::SortXY(mainY, mainX, axisY, axisX, numbers, xValues, yValues);
            },
            [&] {
                std::vector<int> indexes(size_t(axisY.size()));
                std::iota(indexes.begin(), indexes.end(), 0);
                const double* keys = axisY.constData();
                std::stable_sort(indexes.begin(), indexes.end(), [keys](int a, int b) { return keys[a] < keys[b]; });
            },
            {}, {}},
    };
    // Each function done again right after its first call, as a user redoes
    // an analysis; its baseline after it, the same number of times.
    for (Row& row : rows) {
        for (int call = 0; call < calls; ++call)
            row.calls.push_back(Timed(row.call));
        for (int call = 0; call < calls; ++call)
            row.baselines.push_back(Timed(row.baseline));
    }
    const double withResults = ResidentMB();

    std::printf("  %-26s %-28s %-28s %-44s %s\n", "", "first call", "repeated: median (slowest)",
        "baseline: first, repeated median", "");
    bool repeatsMet = true;
    for (const Row& row : rows) {
        std::vector<double> repeated;
        long repeatedFaults = 0;
        for (size_t c = 1; c < row.calls.size(); ++c) {
            repeated.push_back(row.calls[c].ms);
            repeatedFaults = std::max(repeatedFaults, row.calls[c].faults);
        }
        std::vector<double> baselineRepeated;
        for (size_t c = 1; c < row.baselines.size(); ++c)
            baselineRepeated.push_back(row.baselines[c].ms);
        const RepeatFigures figures = FiguresOf(repeated);
        // Each call takes its memory afresh, as the first does: one of them
        // may meet a slower stretch of a busy machine, their median not.
        const bool met = figures.median <= row.calls.front().ms;
        repeatsMet = repeatsMet && met;
        std::printf("  %-26s ", row.name);
        PrintCall(row.calls.front());
        std::printf("   %8.1f ms (%8.1f) %7ld faults", figures.median, figures.slowest, repeatedFaults);
        std::printf("   %8.1f ms, %8.1f ms (%s)", row.baselines.front().ms, FiguresOf(baselineRepeated).median,
            row.baselineName);
        std::printf("   repeated no slower than the first: %s\n", met ? "met" : "MISSED");
        std::printf("  %26s calls in turn:", "");
        for (const Call& call : row.calls)
            std::printf(" %.1f", call.ms);
        std::printf(" ms\n");
    }
    std::printf("  resident memory with the results made and deleted %8.1f MB\n", withResults);

    // Everything the session made goes: the arrays of the pairing, the run.
    std::vector<double>().swap(plainX);
    std::vector<double>().swap(plainY);
    mainX = QVector<double>();
    mainY = QVector<double>();
    axisX = QVector<double>();
    axisY = QVector<double>();
    graph->ClearAllPlots();
    store.DeleteDataFolder(run->Key());
    QCoreApplication::processEvents();
    std::printf("  resident memory after the run and its results are deleted, before the run %.1f MB:\n", before);
    // What a computation keeps for its next call goes back within seconds.
    double last = 0.0;
    int waited = 0;
    for (int seconds : {0, 1, 5, 15}) {
        Idle((seconds - waited) * 1000);
        waited = seconds;
        last = ResidentMB();
        std::printf("    after %2d s %8.1f MB (%+.1f MB)\n", seconds, last, last - before);
    }
    std::printf("  goal: within 50 MB of before the run within 15 s: %s\n", last - before <= 50.0 ? "met" : "MISSED");
    PrintLoad();
    if (!prompts.messages.isEmpty())
        std::printf("  unexpected message: %s\n", qPrintable(prompts.messages.first().text));

    program.End();
    sim.Close();
    return repeatsMet ? 0 : 1;
}
