// Speed of the Fourier transform, the curve fits and the statistics.
// - The amplitude spectrum of 2^20 and of 1,000,003 samples (a prime length),
//   copies and magnitudes included, beside FFTW's own execute time for the
//   same length in the same run (a plan of the same kind, made beforehand).
//   Goal: within 2x of FFTW's execute.
// - Each curve fit of a stored series of 10,000,000 samples, from reading the
//   range to the fitted curve series; the statistics of the same series, from
//   copying the range to the figures. Goal: each under 1 s.
#include "analysis/FourierTransform.h"
#include "analysis/Functions.h"
#include "tests/ScriptedPrompts.h"
#include "tests/core/TestStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fftw3.h>

namespace {

constexpr int Runs = 5;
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

// FFTW alone: the execute of an estimated real-to-complex plan on arrays it owns.
double FftwExecute(int n, const QVector<double>& y)
{
    double* in = fftw_alloc_real(size_t(n));
    fftw_complex* out = fftw_alloc_complex(size_t(n / 2 + 1));
    fftw_plan plan = fftw_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
    std::memcpy(in, y.constData(), size_t(n) * sizeof(double));
    double best = 1e300;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        fftw_execute(plan);
        best = std::min(best, Milliseconds(timer));
    }
    fftw_destroy_plan(plan);
    fftw_free(out);
    fftw_free(in);
    return best;
}

void Fourier(int n, CFunctions& functions, CDataManager& store)
{
    const QVector<double> y = Signal(n, quint32(n));
    QElapsedTimer timer;
    timer.start();
    QVector<double> spectrum = AnalysisMath::AmplitudeSpectrum(y.constData(), n);
    const double first = Milliseconds(timer);
    double best = 1e300;
    for (int run = 0; run < Runs; ++run) {
        timer.start();
        spectrum = AnalysisMath::AmplitudeSpectrum(y.constData(), n);
        best = std::min(best, Milliseconds(timer));
    }
    const double fftw = FftwExecute(n, y);

    // The whole function: reading the stored range, the transform, the two series.
    const int key = store.CreateDataBranch(SpecialSensorNone, 1.0 / 44100.0, 0, 0, -1);
    CDataBranch* series = store.GetDataBranch(key);
    series->AppendSamples(0.0, 1.0, y.constData(), n);
    double whole = 1e300;
    for (int run = 0; run < Runs; ++run) {
        CDataBranch* frequency = nullptr;
        timer.start();
        CDataBranch* result = functions.FunctionFourier(series, -1, -1, QStringLiteral("FFT"), QString(), &frequency);
        whole = std::min(whole, Milliseconds(timer));
        if (result)
            store.DeleteDataBranch(result->m_Key);
        if (frequency)
            store.DeleteDataBranch(frequency->m_Key);
    }
    store.DeleteDataBranch(key);

    std::printf("  %9d samples: spectrum %7.2f ms (first call, planning included: %7.2f ms), FFTW execute %7.2f ms, "
                "ratio %.2f; stored series to two series %7.2f ms  (%d bins)\n",
        n, best, first, fftw, best / fftw, whole, spectrum.size());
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
    TestStore parts;
    CScriptedPrompts prompts;
    CFunctions functions(CFunctionsParts {parts.store, prompts, parts.hub});
    CDataManager& store = parts.store;

    std::printf("Fourier transform, best of %d (goal: within 2x of FFTW's execute):\n", Runs);
    Fourier(1 << 20, functions, store);
    Fourier(1000003, functions, store);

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
    series->m_Name = QStringLiteral("Signal");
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
    std::printf("Curve fits of %d samples, stored series to fitted curve, best of 3 (goal: under 1 s):\n", FitSamples);
    for (const FitCase& c : fits) {
        double best = 1e300;
        QString equation;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            const int xKey = c.overXAxis ? axisKey : -1;
            CDataBranch* curve = functions.QuickFunctions(
                c.id, key, false, -1, -1, xKey, false, xKey, 1, 1, 0, QString(), QString(), c.count);
            best = std::min(best, Milliseconds(timer));
            if (curve) {
                equation = curve->m_Description;
                store.DeleteDataBranch(curve->m_Key);
            }
        }
        std::printf("  %-44s %8.1f ms  %s%s\n", c.name, best, qPrintable(equation),
            c.overXAxis ? "  (X-axis pairing included; no goal)" : "");
    }

    std::printf("Statistics of %d samples, best of 3 (goal: under 1 s):\n", FitSamples);
    double copy = 1e300;
    double compute = 1e300;
    CStatisticsInfo info;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const CStatisticsSamples samples = functions.StatisticsSamples(key, -1, -1);
        copy = std::min(copy, Milliseconds(timer));
        timer.start();
        info = CFunctions::FunctionStatistics(samples);
        compute = std::min(compute, Milliseconds(timer));
    }
    std::printf("  copy of the range (GUI thread) %7.1f ms, computation (thread pool) %7.1f ms, together %7.1f ms\n",
        copy, compute, copy + compute);
    std::printf("  mean %.9g, median %.9g, standard deviation %.9g, area %.9g, %d samples\n", info.mean, info.median,
        info.standardDeviation, info.area, info.count);

    if (!prompts.messages.isEmpty())
        std::printf("  unexpected message: %s\n", qPrintable(prompts.messages.first().text));
    return 0;
}
