/*
 * Computes amplitude spectra of real values through one shared plan cache; the array forms copy in
 * and out around it, while the callback form lets the caller write the input directly.
 */
#include "analysis/FourierTransform.h"

#include "analysis/FourierPlans.h"
#include "core/ReleaseWhenIdle.h"

#include <cstring>

namespace AnalysisMath {

namespace {

CFourierPlans& Plans()
{
    // Never destroyed: its timer lives on the application's thread.
    static CFourierPlans* plans = new CFourierPlans(KeptForNextCall);
    return *plans;
}

} // namespace

QVector<double> AmplitudeSpectrum(const double* y, int n)
{
    QVector<double> amplitudes;
    if (n < 1 || !y)
        return amplitudes;
    // Bins 0 up to but excluding n/2: both n = 7 and n = 8 give 4.
    amplitudes.resize((n - 1) / 2 + 1);
    if (!AmplitudeSpectrum(y, n, amplitudes.data()))
        amplitudes.clear();
    return amplitudes;
}

bool AmplitudeSpectrum(const double* y, int n, double* amplitudes)
{
    if (n < 1 || !y || !amplitudes)
        return false;
    return Plans().Spectrum(
        n, [&](double* input) { std::memcpy(input, y, size_t(n) * sizeof(double)); },
        [&](const double* values, int count) {
            std::memcpy(amplitudes, values, size_t(count) * sizeof(double));
            // The spectrum arrives in blocks, so the next must land behind this one.
            amplitudes += count;
        });
}

void PlanSpectrum(int n)
{
    // Lengths below 1 are ignored, as the transforms refuse them.
    if (n >= 1)
        Plans().PlanAhead(n);
}

bool AmplitudeSpectrum(int n, const std::function<void(double* input)>& fill,
    const std::function<void(const double* amplitudes, int count)>& put)
{
    return n >= 1 && Plans().Spectrum(n, fill, put);
}

} // namespace AnalysisMath
