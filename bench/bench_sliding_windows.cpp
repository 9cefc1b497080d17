// Cost per sample of the sliding-window calculators (sound level, voltage RMS,
// wind speed) at the shortest and longest windows: it must not grow with the
// window, and memory is only what the run's rate needs.
#include "core/SoundLevelCalc.h"
#include "core/VoltageRmsCalc.h"
#include "core/WindSpeed.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

template <typename F> double NanosecondsPerSample(long samples, F&& step)
{
    const auto start = std::chrono::steady_clock::now();
    volatile double sink = 0.0;
    for (long n = 0; n < samples; ++n)
        sink = sink + step(n);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(elapsed).count() / samples;
}

} // namespace

int main()
{
    const long samples = 2000000;
    for (double interval : {1e-3, 1e-5}) {
        CSoundLevelCalc sound;
        CVoltageRmsCalc rms;
        const double soundNs = NanosecondsPerSample(samples, [&](long n) {
            return sound.CalcSondrelSoundSensor(0, float(2048 + 300 * std::sin(n * 0.3)), n, interval, true);
        });
        const double rmsNs = NanosecondsPerSample(samples,
            [&](long n) { return rms.CalcSondrelVoltageTRMS(0, float(10 * std::sin(n * 0.3)), n, interval, true); });
        std::printf("interval %.0e s: sound window %d samples (%zu bytes) %.1f ns/sample; "
                    "RMS window %d samples (%zu bytes) %.1f ns/sample\n",
            interval, sound.WindowLength(0), sound.WindowLength(0) * sizeof(float), soundNs, rms.WindowLength(0),
            rms.WindowLength(0) * sizeof(float), rmsNs);
    }
    for (float rate : {10.0f, 100000.0f}) {
        CSensor_WindSpeed wind;
        const double ns = NanosecondsPerSample(samples, [&](long n) { return wind.calcWindSpeed(3.0f, n, 1, rate); });
        std::printf("wind at %.0f samples/s: window %d, %.1f ns/sample\n", rate, wind.Window(), ns);
    }
    return 0;
}
