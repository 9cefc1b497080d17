// Speed of the Fourier transform, the curve fits and the statistics. Every
// timing is repeated, and the median is printed with the spread (fastest -
// slowest) beside a plain baseline timed in turn with it in the same run.
// - The amplitude spectrum of 2^20 and of 1,000,003 samples (a prime length)
//   beside the plain work it must do: copying the samples into FFTW's input,
//   FFTW's execute of a plan made beforehand and the magnitudes into an
//   output allocated beforehand. Goal: the median within 1.5x. The whole
//   function, from the stored series to its two result series, is printed
//   beside the same baseline.
// - The whole function on 10,000,000 and 20,000,000 samples (5 runs each,
//   the two lengths in turn in each run, 3 of the fresh-buffer baseline, 7
//   of the first transforms), with the page faults of a call. Done again,
//   beside FFTW with kept buffers and plan (the plain work above) and beside
//   FFTW with fresh buffers: its input and output arrays allocated, the plan
//   made (estimated), the samples copied in, the execute and the magnitudes
//   into a fresh output, all freed after. Goals: within 2x of each, and at most
//   2.5x as long at twice the length (the median of the runs' steps). The
//   first transform of a length, in a process of its own (the benchmark
//   started again with --first), beside FFTW with fresh buffers that ask for
//   huge pages, planning included, each in a process of its own in turn,
//   once both lengths' repeated calls are timed. Goal: within 1.5x.
// - Each curve fit of a stored series of 10,000,000 samples, from reading the
//   range to the fitted curve series, beside a plain normal-equations pass of
//   the same model over the same values in plain arrays (the sums, the
//   solve, the curve into an output allocated beforehand and R²). Goal: each
//   under 1 s, the fits over an X-axis series with their pairing included.
//   The statistics of the same series, from copying the range to the
//   figures: under 1 s.
#include "analysis/FourierTransform.h"
#include "analysis/Functions.h"
#include "bench/BenchMemory.h"
#include "bench/BenchSupport.h"
#include "core/MemoryPages.h"
#include "tests/ScriptedPrompts.h"
#include "tests/core/TestStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fftw3.h>
#include <memory>
#include <vector>

namespace {

constexpr int Runs = 7;
constexpr int LongRuns = 5;
// A process's first touch of fresh memory costs from one run to the next
// anything up to twice as much on a virtual machine, so the first transforms
// take more runs for their median.
constexpr int FirstRuns = 7;
constexpr int FitRuns = 5;
constexpr int FitSamples = 10000000;

double Milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

QVector<double> Signal(int n, quint32 seed)
{
    QRandomGenerator random(seed);
    QVector<double> y(n);
    for (int i = 0; i < n; ++i)
        y[i] = std::sin(2.0 * M_PI * 440.0 * i / 44100.0) + 0.1 * (random.generateDouble() - 0.5);
    return y;
}

// The plain work of a spectrum: copy in, execute, magnitudes out.
class PlainSpectrum
{
public:
    explicit PlainSpectrum(int n)
        : m_N(n)
        , m_In(fftw_alloc_real(size_t(n)))
        , m_Out(fftw_alloc_complex(size_t(n / 2 + 1)))
        , m_Amplitudes(size_t((n - 1) / 2 + 1))
    {
        m_Plan = fftw_plan_dft_r2c_1d(n, m_In, m_Out, FFTW_ESTIMATE);
    }
    ~PlainSpectrum()
    {
        fftw_destroy_plan(m_Plan);
        fftw_free(m_Out);
        fftw_free(m_In);
    }
    PlainSpectrum(const PlainSpectrum&) = delete;
    PlainSpectrum& operator=(const PlainSpectrum&) = delete;
    void Run(const double* y)
    {
        std::memcpy(m_In, y, size_t(m_N) * sizeof(double));
        fftw_execute(m_Plan);
        const int m = int(m_Amplitudes.size());
        double* a = m_Amplitudes.data();
        a[0] = std::hypot(m_Out[0][0], m_Out[0][1]) / m_N;
        const double scale = 2.0 / m_N;
        for (int k = 1; k < m; ++k)
            a[k] = scale * std::sqrt(m_Out[k][0] * m_Out[k][0] + m_Out[k][1] * m_Out[k][1]);
    }

private:
    int m_N;
    double* m_In;
    fftw_complex* m_Out;
    std::vector<double> m_Amplitudes;
    fftw_plan m_Plan;
};

// FFTW with fresh buffers: everything the transform needs made for it and
// let go after, as numpy's FFT does; with hugePages its arrays ask for huge
// pages, as numpy asks for arrays of 4 MB and more.
void FreshSpectrum(const double* y, int n, bool hugePages)
{
    const int m = (n - 1) / 2 + 1;
    double* in = fftw_alloc_real(size_t(n));
    fftw_complex* out = fftw_alloc_complex(size_t(n / 2 + 1));
    double* amplitudes = fftw_alloc_real(size_t(m));
    if (hugePages) {
        MemoryPages::PreferHugePages(in, size_t(n) * sizeof(double));
        MemoryPages::PreferHugePages(out, size_t(n / 2 + 1) * sizeof(fftw_complex));
        MemoryPages::PreferHugePages(amplitudes, size_t(m) * sizeof(double));
    }
    const fftw_plan plan = fftw_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
    std::memcpy(in, y, size_t(n) * sizeof(double));
    fftw_execute(plan);
    amplitudes[0] = std::hypot(out[0][0], out[0][1]) / n;
    const double scale = 2.0 / n;
    for (int k = 1; k < m; ++k)
        amplitudes[k] = scale * std::sqrt(out[k][0] * out[k][0] + out[k][1] * out[k][1]);
    // Kept, so that the compiler cannot drop the magnitudes the baseline times.
    volatile double keep = amplitudes[m / 2];
    Q_UNUSED(keep);
    fftw_destroy_plan(plan);
    fftw_free(amplitudes);
    fftw_free(out);
    fftw_free(in);
}

// A stored series of the benchmark's signal at 44.1 kHz.
int StoreSignal(CDataManager& store, const QVector<double>& y)
{
    const int key = store.CreateDataBranch(SpecialSensorNone, 1.0 / 44100.0, 0, 0, -1);
    store.GetDataBranch(key)->AppendSamples(0.0, 1.0, y.constData(), y.size());
    return key;
}

// The whole function, from the stored series to its two result series,
// which are deleted again.
void WholeFourier(CFunctions& functions, CDataManager& store, int key)
{
    CDataBranch* frequency = nullptr;
    CDataBranch* result
        = functions.FunctionFourier(store.GetDataBranch(key), -1, -1, QStringLiteral("FFT"), QString(), &frequency);
    if (result)
        store.DeleteDataBranch(result->Key());
    if (frequency)
        store.DeleteDataBranch(frequency->Key());
}

// The first transform of a length in a process of its own (this program
// started again with --first): "fftw" FFTW with fresh huge-page buffers,
// planning included, or "function" the whole function. Prints its time in
// ms and its page faults.
int FirstTransformChild(const QByteArray& kind, int n)
{
    const QVector<double> y = Signal(n, quint32(n));
    TestStore parts;
    CScriptedPrompts prompts;
    CFunctions functions(CFunctionsParts {parts.store, prompts, parts.hub});
    const int key = StoreSignal(parts.store, y);
    const long faults = MinorFaults();
    QElapsedTimer timer;
    timer.start();
    if (kind == "fftw")
        FreshSpectrum(y.constData(), n, true);
    else
        WholeFourier(functions, parts.store, key);
    std::printf("%.3f %ld\n", Milliseconds(timer), MinorFaults() - faults);
    return 0;
}

struct FirstFigures {
    double ms = -1.0;
    long faults = 0;
};

FirstFigures RunFirstChild(const char* kind, int n)
{
    FirstFigures figures;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--first"), QString::fromLatin1(kind), QString::number(n)});
    if (!child.waitForFinished(600000)) {
        child.kill();
        child.waitForFinished();
        return figures;
    }
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() == 2) {
        figures.ms = fields.at(0).toDouble();
        figures.faults = fields.at(1).toLong();
    }
    return figures;
}

struct LongFigures {
    int n = 0;
    RepeatFigures kept; // FFTW with kept buffers and plan
    RepeatFigures repeated; // the whole function, done again
    std::vector<double> keptTimes; // run by run
    std::vector<double> repeatedTimes;
    RepeatFigures fresh; // FFTW with fresh buffers, planning included
    long keptFaults = 0;
    long repeatedFaults = 0;
    double firstHere = 0.0; // the function's first call of this length in this process
    QByteArray load; // when the repeated calls ended
    // The first transforms in processes of their own.
    RepeatFigures firstFftw;
    RepeatFigures firstFunction;
    long firstFftwFaults = 0;
    long firstFunctionFaults = 0;
    QByteArray firstLoad;
};

// The function done again and its baselines, in this process, at each of
// the lengths: every run times the lengths in turn, so the step from one to
// the next is taken in one state of the machine. Timed one length after the
// other, seconds apart, a change of the machine's memory speed between the
// two showed as a step of the function's own (and of FFTW's beside it).
std::vector<LongFigures> RepeatedFourier(const std::vector<int>& lengths, CFunctions& functions, CDataManager& store)
{
    struct Length {
        QVector<double> y;
        int key = 0;
        std::unique_ptr<PlainSpectrum> kept;
        std::vector<double> freshTimes;
    };
    std::vector<LongFigures> figures(lengths.size());
    std::vector<Length> each(lengths.size());
    QElapsedTimer timer;
    for (size_t l = 0; l < lengths.size(); ++l) {
        const int n = lengths[l];
        Length& length = each[l];
        figures[l].n = n;
        length.y = Signal(n, quint32(n));
        length.key = StoreSignal(store, length.y);
        // Both kept: FFTW's arrays faulted in and its plan made, the
        // function's first call of this length in this process planning it
        // and taking its arrays.
        length.kept = std::make_unique<PlainSpectrum>(n);
        length.kept->Run(length.y.constData());
        timer.start();
        WholeFourier(functions, store, length.key);
        figures[l].firstHere = Milliseconds(timer);
    }
    for (int run = 0; run < LongRuns; ++run) {
        for (size_t l = 0; l < lengths.size(); ++l) {
            Length& length = each[l];
            LongFigures& f = figures[l];
            if (run < 3) {
                timer.start();
                FreshSpectrum(length.y.constData(), f.n, false);
                length.freshTimes.push_back(Milliseconds(timer));
            }
            long faults = MinorFaults();
            timer.start();
            length.kept->Run(length.y.constData());
            f.keptTimes.push_back(Milliseconds(timer));
            f.keptFaults = std::max(f.keptFaults, MinorFaults() - faults);
            faults = MinorFaults();
            timer.start();
            WholeFourier(functions, store, length.key);
            f.repeatedTimes.push_back(Milliseconds(timer));
            f.repeatedFaults = std::max(f.repeatedFaults, MinorFaults() - faults);
        }
    }
    const QByteArray load = LoadAverages();
    for (size_t l = 0; l < lengths.size(); ++l) {
        store.DeleteDataBranch(each[l].key);
        figures[l].kept = FiguresOf(figures[l].keptTimes);
        figures[l].repeated = FiguresOf(figures[l].repeatedTimes);
        figures[l].fresh = FiguresOf(each[l].freshTimes);
        figures[l].load = load;
    }
    return figures;
}

// The first transform in processes of their own, in turn. Run once every
// length's repeated calls are timed: the children's memory coming and going
// while this process waits would leave the memory it keeps idle meanwhile,
// and a virtual machine's host may take such memory back, so the calls after
// it would be timed against FFTW's arrays made afresh.
void FirstFourier(LongFigures& figures)
{
    std::vector<double> fftwTimes;
    std::vector<double> functionTimes;
    for (int run = 0; run < FirstRuns; ++run) {
        const FirstFigures fftw = RunFirstChild("fftw", figures.n);
        const FirstFigures function = RunFirstChild("function", figures.n);
        fftwTimes.push_back(fftw.ms);
        functionTimes.push_back(function.ms);
        figures.firstFftwFaults = std::max(figures.firstFftwFaults, fftw.faults);
        figures.firstFunctionFaults = std::max(figures.firstFunctionFaults, function.faults);
    }
    figures.firstFftw = FiguresOf(fftwTimes);
    figures.firstFunction = FiguresOf(functionTimes);
    figures.firstLoad = LoadAverages();
}

void PrintLongFourier(const LongFigures& figures)
{
    std::printf("  %9d samples (load %s when the repeated calls ended, %s when the first transforms did)\n", figures.n,
        figures.load.constData(), figures.firstLoad.constData());
    std::printf("    FFTW with kept buffers and plan            ");
    PrintFigures(figures.kept);
    std::printf(" %7ld faults\n    the function done again                    ", figures.keptFaults);
    PrintFigures(figures.repeated);
    std::printf(" %7ld faults  %5.2fx %s\n", figures.repeatedFaults, figures.repeated.median / figures.kept.median,
        figures.repeated.median <= 2.0 * figures.kept.median ? "met" : "MISSED");
    std::printf("    FFTW with fresh buffers, planning included ");
    PrintFigures(figures.fresh);
    std::printf("                  %5.2fx %s (the function done again beside it)\n",
        figures.repeated.median / figures.fresh.median,
        figures.repeated.median <= 2.0 * figures.fresh.median ? "met" : "MISSED");
    std::printf("    first transform in a process of its own:\n");
    std::printf("    FFTW with fresh huge-page buffers, planning ");
    PrintFigures(figures.firstFftw);
    std::printf(" %7ld faults\n    the function                               ", figures.firstFftwFaults);
    PrintFigures(figures.firstFunction);
    std::printf(" %7ld faults  %5.2fx %s\n", figures.firstFunctionFaults,
        figures.firstFunction.median / figures.firstFftw.median,
        figures.firstFunction.median <= 1.5 * figures.firstFftw.median ? "met" : "MISSED");
    std::printf("    (the function's first call of this length in this process, planning included: %.1f ms)\n",
        figures.firstHere);
}

void Fourier(int n, CFunctions& functions, CDataManager& store)
{
    const QVector<double> y = Signal(n, quint32(n));
    PlainSpectrum plain(n);
    QElapsedTimer timer;
    timer.start();
    QVector<double> spectrum = AnalysisMath::AmplitudeSpectrum(y.constData(), n);
    const double first = Milliseconds(timer);

    const int key = store.CreateDataBranch(SpecialSensorNone, 1.0 / 44100.0, 0, 0, -1);
    CDataBranch* series = store.GetDataBranch(key);
    series->AppendSamples(0.0, 1.0, y.constData(), n);

    // The library's spectrum into room kept from call to call, as the function uses it.
    std::vector<double> amplitudes(size_t((n - 1) / 2 + 1));
    std::vector<double> plainTimes;
    std::vector<double> spectrumTimes;
    std::vector<double> wholeTimes;
    for (int run = 0; run < Runs; ++run) {
        timer.start();
        plain.Run(y.constData());
        plainTimes.push_back(Milliseconds(timer));
        timer.start();
        AnalysisMath::AmplitudeSpectrum(y.constData(), n, amplitudes.data());
        spectrumTimes.push_back(Milliseconds(timer));
        // The whole function: reading the stored range, the transform, the two series.
        CDataBranch* frequency = nullptr;
        timer.start();
        CDataBranch* result = functions.FunctionFourier(series, -1, -1, QStringLiteral("FFT"), QString(), &frequency);
        wholeTimes.push_back(Milliseconds(timer));
        if (result)
            store.DeleteDataBranch(result->Key());
        if (frequency)
            store.DeleteDataBranch(frequency->Key());
    }
    store.DeleteDataBranch(key);

    const RepeatFigures baseline = FiguresOf(plainTimes);
    const RepeatFigures figures = FiguresOf(spectrumTimes);
    const RepeatFigures whole = FiguresOf(wholeTimes);
    std::printf("  %9d samples (%d bins; first call, planning included, %.1f ms)\n", n, spectrum.size(), first);
    std::printf("    copy + execute + magnitudes  ");
    PrintFigures(baseline);
    std::printf("\n    spectrum                     ");
    PrintFigures(figures);
    std::printf(
        "  %5.2fx %s\n", figures.median / baseline.median, figures.median <= 1.5 * baseline.median ? "met" : "MISSED");
    std::printf("    stored series to two series  ");
    PrintFigures(whole);
    std::printf("  %5.2fx\n", whole.median / baseline.median);
}

// Solves the n x n system a (row-major) * c = b in place of b by Gaussian
// elimination with partial pivoting.
void Solve(std::vector<double>& a, std::vector<double>& b, int n)
{
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::fabs(a[size_t(r * n + col)]) > std::fabs(a[size_t(pivot * n + col)]))
                pivot = r;
        for (int k = 0; k < n; ++k)
            std::swap(a[size_t(col * n + k)], a[size_t(pivot * n + k)]);
        std::swap(b[size_t(col)], b[size_t(pivot)]);
        for (int r = col + 1; r < n; ++r) {
            const double f = a[size_t(r * n + col)] / a[size_t(col * n + col)];
            for (int k = col; k < n; ++k)
                a[size_t(r * n + k)] -= f * a[size_t(col * n + k)];
            b[size_t(r)] -= f * b[size_t(col)];
        }
    }
    for (int r = n - 1; r >= 0; --r) {
        double sum = b[size_t(r)];
        for (int k = r + 1; k < n; ++k)
            sum -= a[size_t(r * n + k)] * b[size_t(k)];
        b[size_t(r)] = sum / a[size_t(r * n + r)];
    }
}

// 1 - SSres / SStot of the curve against y.
double PlainR2(const double* y, const double* curve, int n)
{
    double mean = 0.0;
    for (int i = 0; i < n; ++i)
        mean += y[i];
    mean /= n;
    double ssRes = 0.0;
    double ssTot = 0.0;
    for (int i = 0; i < n; ++i) {
        ssRes += (y[i] - curve[i]) * (y[i] - curve[i]);
        ssTot += (y[i] - mean) * (y[i] - mean);
    }
    return 1.0 - ssRes / ssTot;
}

// The plain normal-equations fit of count coefficients over w, the time
// centred and scaled to -1 ... 1 (logU: ln of the time), to y (logY: ln y),
// with the curve into out (taken back by exp when either is a logarithm).
double PlainFit(const double* x, const double* y, int n, double dt, int count, bool logU, bool logY, double* out)
{
    const double low = x[0] * dt;
    const double high = x[n - 1] * dt;
    const double centre = logU ? 0.0 : (low + high) / 2.0;
    const double half = logU ? 1.0 : (high - low) / 2.0;
    const int powers = 2 * count - 1;
    std::vector<double> s(size_t(powers), 0.0);
    std::vector<double> b(size_t(count), 0.0);
    for (int i = 0; i < n; ++i) {
        const double u = x[i] * dt;
        const double w = logU ? std::log(u) : (u - centre) / half;
        const double v = logY ? std::log(y[i]) : y[i];
        double power = 1.0;
        for (int k = 0; k < powers; ++k) {
            s[size_t(k)] += power;
            if (k < count)
                b[size_t(k)] += v * power;
            power *= w;
        }
    }
    std::vector<double> a(size_t(count * count));
    for (int r = 0; r < count; ++r)
        for (int k = 0; k < count; ++k)
            a[size_t(r * count + k)] = s[size_t(r + k)];
    Solve(a, b, count);
    for (int i = 0; i < n; ++i) {
        const double u = x[i] * dt;
        const double w = logU ? std::log(u) : (u - centre) / half;
        double value = b[size_t(count - 1)];
        for (int k = count - 2; k >= 0; --k)
            value = value * w + b[size_t(k)];
        out[i] = logY || logU ? std::exp(value) : value;
    }
    return PlainR2(y, out, n);
}

struct FitCase {
    const char* name;
    short id;
    int count;
    bool overXAxis;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--first")
        return FirstTransformChild(argv[2], QByteArray(argv[3]).toInt());
    TestStore parts;
    CScriptedPrompts prompts;
    CFunctions functions(CFunctionsParts {parts.store, prompts, parts.hub});
    CDataManager& store = parts.store;

    std::printf("Fourier transform, median (fastest - slowest) of %d (goal: the spectrum within 1.5x copy + "
                "execute + magnitudes):\n",
        Runs);
    PrintLoad();
    Fourier(1 << 20, functions, store);
    Fourier(1000003, functions, store);
    std::printf("Fourier transform of long series, the whole function from the stored series to its two series, median "
                "(fastest - slowest) of 5, the two lengths in turn (3 with fresh buffers, 7 of the first transforms), "
                "page faults the most of a call\n(goals: done again within 2x FFTW with "
                "kept buffers and plan, and within 2x FFTW with fresh buffers and planning; the first transform of a "
                "length within 1.5x FFTW with fresh huge-page buffers, planning included; done again at most 2.5x as "
                "long at twice the length):\n");
    PrintLoad();
    std::vector<LongFigures> lengths = RepeatedFourier({10000000, 20000000}, functions, store);
    LongFigures& single = lengths[0];
    LongFigures& twice = lengths[1];
    FirstFourier(single);
    FirstFourier(twice);
    PrintLongFourier(single);
    PrintLongFourier(twice);
    // Each run's two lengths are a pair: the step is the median of the
    // runs' steps.
    const double growth = MedianRatio(twice.repeatedTimes, single.repeatedTimes);
    std::printf("  at twice the length, the median of the runs' steps: FFTW with kept buffers and plan %.2fx "
                "(baseline), the function done again %.2fx %s (the medians' ratios: %.2fx, %.2fx)\n",
        MedianRatio(twice.keptTimes, single.keptTimes), growth, growth <= 2.5 ? "met" : "MISSED",
        twice.kept.median / single.kept.median, twice.repeated.median / single.repeated.median);
    std::printf("  the runs' steps in turn: FFTW with kept buffers and plan ");
    PrintRatios(PairRatios(twice.keptTimes, single.keptTimes));
    std::printf("; the function done again ");
    PrintRatios(PairRatios(twice.repeatedTimes, single.repeatedTimes));
    std::printf("\n");

    // A stored series of 10,000,000 samples at 1 kHz starting at 10:00 (X from
    // 36,000,000): a slow rise with a ripple, positive throughout, so every
    // family accepts it.
    QVector<double> y(FitSamples);
    QVector<double> axis(FitSamples);
    QRandomGenerator random(7);
    for (int i = 0; i < FitSamples; ++i) {
        const double t = i * 0.001;
        y[i] = 5.0 + 0.002 * t + 0.3 * std::sin(t / 300.0) + 0.01 * (random.generateDouble() - 0.5);
        axis[i] = 20.0 + 1e-5 * i + 0.001 * random.generateDouble();
    }
    const int key = store.CreateDataBranch(SpecialSensorNone, 0.001, 0, 0, -1);
    CDataBranch* series = store.GetDataBranch(key);
    series->Rename(QStringLiteral("Signal"));
    series->AppendSamples(36000000.0, 1.0, y.constData(), FitSamples);
    const int axisKey = store.CreateDataBranch(SpecialSensorNone, 0.001, 0, 0, -1);
    store.GetDataBranch(axisKey)->AppendSamples(36000000.0, 1.0, axis.constData(), FitSamples);

    const FitCase fits[] = {
        {"linear", FunctionIdLinearFit, 2, false},
        {"quadratic", FunctionIdQuadraticFit, 3, false},
        {"polynomial, order 3", FunctionIdPolynomialFit, 4, false},
        {"polynomial, order 6", FunctionIdPolynomialFit, 7, false},
        {"power", FunctionIdPowerFit, 2, false},
        {"exponential", FunctionIdExponentialFit, 2, false},
        {"linear over an X-axis series", FunctionIdLinearFit, 2, true},
        {"polynomial, order 6, over an X-axis series", FunctionIdPolynomialFit, 7, true},
    };
    // The series' values and sample numbers as plain arrays for the baselines.
    std::vector<double> plainX(static_cast<size_t>(FitSamples));
    for (int i = 0; i < FitSamples; ++i)
        plainX[size_t(i)] = 36000000.0 + i;
    std::vector<double> plainY(y.cbegin(), y.cend());
    std::vector<double> plainOut(static_cast<size_t>(FitSamples));

    std::printf("Curve fits of %d samples, stored series to fitted curve, median (fastest - slowest) of %d, beside a "
                "plain normal-equations pass of the same model\n(goal: under 1 s, over an X-axis series with the "
                "pairing included):\n",
        FitSamples, FitRuns);
    for (const FitCase& c : fits) {
        std::vector<double> times;
        std::vector<double> plainTimes;
        QString equation;
        double plainR2 = 0.0;
        for (int run = 0; run < FitRuns; ++run) {
            QElapsedTimer timer;
            if (!c.overXAxis) {
                const bool power = c.id == FunctionIdPowerFit;
                const bool exponential = c.id == FunctionIdExponentialFit;
                timer.start();
                // From 10:00 every time is above zero: the power law takes every sample.
                plainR2 = PlainFit(plainX.data(), plainY.data(), FitSamples, 0.001, c.count, power,
                    power || exponential, plainOut.data());
                plainTimes.push_back(Milliseconds(timer));
            }
            timer.start();
            const int xKey = c.overXAxis ? axisKey : -1;
            CDataBranch* curve = functions.QuickFunctions(
                c.id, key, false, -1, -1, xKey, false, xKey, 1, 1, 0, QString(), QString(), c.count);
            times.push_back(Milliseconds(timer));
            if (curve) {
                equation = curve->Description();
                store.DeleteDataBranch(curve->Key());
            }
        }
        const RepeatFigures figures = FiguresOf(times);
        std::printf("  %-44s ", c.name);
        PrintFigures(figures);
        if (c.overXAxis) {
            std::printf("  %s\n", figures.median < 1000.0 ? "met" : "MISSED");
        } else {
            const RepeatFigures baseline = FiguresOf(plainTimes);
            std::printf("  plain ");
            PrintFigures(baseline);
            std::printf("  %5.2fx %s (plain R2 %.3f)\n", figures.median / baseline.median,
                figures.median < 1000.0 ? "met" : "MISSED", plainR2);
        }
        std::printf("      %s\n", qPrintable(equation));
    }

    // numpy is no dependency of the program: the baseline is plain C++ doing
    // what numpy does for the same figures (np.median copies the range and
    // selects in the copy, into memory it asks huge pages for as numpy asks
    // for arrays of 4 MB and more; mean, std, min, max and trapz are passes
    // over it).
    std::printf(
        "Statistics of %d samples, median (fastest - slowest) of 3 (goals: within 2x plain C++ doing numpy's same "
        "work, a copy of the range, std::nth_element for the median, mean, standard deviation, min, max and "
        "the trapezoid area; the GUI thread's part under 100 ms):\n",
        FitSamples);
    std::vector<double> guiTimes;
    std::vector<double> statisticsTimes;
    std::vector<double> plainStatisticsTimes;
    CStatisticsInfo info;
    double plainMedian = 0.0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        {
            const int n = int(plainY.size());
            const size_t bytes = size_t(n) * sizeof(double);
            double* copy = static_cast<double*>(std::malloc(bytes));
            MemoryPages::PreferHugePages(copy, bytes);
            std::memcpy(copy, plainY.data(), bytes);
            double sum = 0.0;
            double low = copy[0];
            double high = copy[0];
            for (int i = 0; i < n; ++i) {
                sum += copy[i];
                low = std::min(low, copy[i]);
                high = std::max(high, copy[i]);
            }
            const double mean = sum / n;
            double squares = 0.0;
            for (int i = 0; i < n; ++i)
                squares += (copy[i] - mean) * (copy[i] - mean);
            double area = 0.0;
            for (int i = 1; i < n; ++i)
                area += (plainX[size_t(i)] - plainX[size_t(i - 1)]) * (copy[i - 1] + copy[i]) * 0.5;
            std::nth_element(copy, copy + n / 2, copy + n);
            plainMedian = n % 2 ? copy[n / 2] : (copy[n / 2] + *std::max_element(copy, copy + n / 2)) / 2.0;
            volatile double keep = squares + area + low + high;
            Q_UNUSED(keep);
            std::free(copy);
        }
        plainStatisticsTimes.push_back(Milliseconds(timer));
        // What the dialog does on the GUI thread, then on the thread pool.
        timer.start();
        const CStatisticsSource source = functions.StatisticsSource(key, -1, -1);
        guiTimes.push_back(Milliseconds(timer));
        info = CFunctions::FunctionStatistics(source);
        statisticsTimes.push_back(Milliseconds(timer));
    }
    const RepeatFigures statistics = FiguresOf(statisticsTimes);
    const RepeatFigures plainStatistics = FiguresOf(plainStatisticsTimes);
    const RepeatFigures gui = FiguresOf(guiTimes);
    std::printf("  plain C++, numpy's same work   ");
    PrintFigures(plainStatistics);
    std::printf("\n  the statistics, key to figures ");
    PrintFigures(statistics);
    std::printf("  %5.2fx %s\n  of which the GUI thread's part ", statistics.median / plainStatistics.median,
        statistics.median <= 2.0 * plainStatistics.median ? "met" : "MISSED");
    PrintFigures(gui);
    std::printf("  %s\n", gui.slowest < 100.0 ? "met" : "MISSED");
    std::printf("  mean %.9g, median %.9g (plain %.9g), standard deviation %.9g, area %.9g, %d samples\n", info.mean,
        info.median, plainMedian, info.standardDeviation, info.area, info.count);

    if (!prompts.messages.isEmpty())
        std::printf("  unexpected message: %s\n", qPrintable(prompts.messages.first().text));
    return 0;
}
