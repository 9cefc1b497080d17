#pragma once

#include <QVector>

#include <functional>

// The amplitude spectrum of evenly spaced samples, by FFTW (any length: a
// prime length costs about as much as a power of two nearby).
namespace AnalysisMath {

// The one-sided amplitude spectrum of y[0 ... n-1] at the frequency indexes
// k = 0 ... floor((n - 1) / 2): |X_0| / n at k = 0 (the absolute mean) and
// 2 |X_k| / n above it, so a sine of amplitude a at a bin frequency shows a.
// X_k is the discrete Fourier transform, the sum over j of
// y_j e^(-2 pi i j k / n). The Nyquist index of an even n is not part of it.
// Empty for n < 1; empty also when the memory for the transform cannot be
// had. Any thread; transforms run one at a time.
QVector<double> AmplitudeSpectrum(const double* y, int n);
// The same into amplitudes[0 ... (n - 1) / 2], the caller's room; false (and
// nothing written) when the memory for the transform cannot be had.
bool AmplitudeSpectrum(const double* y, int n, double* amplitudes);
// The same for n values that fill writes into the transform's own input
// (room for n values), the amplitudes handed to put(amplitudes, count) a
// piece at a time, in order: a caller that reads its values from a series
// and writes the amplitudes into another needs no full-length array of its
// own. False (fill and put not called) when the memory cannot be had.
bool AmplitudeSpectrum(int n, const std::function<void(double* input)>& fill,
    const std::function<void(const double* amplitudes, int count)>& put);
// Starts making FFTW's plan for transforms of n values on the thread pool,
// and returns: a first transform of a length spends most of its time on the
// plan (its tables, in fresh memory), which the caller's own work meanwhile
// (taking the memory for the results) no longer adds to. A transform of n
// that comes while the plan is being made waits for it; one of another
// length, for the lock.
void PlanSpectrum(int n);

} // namespace AnalysisMath
