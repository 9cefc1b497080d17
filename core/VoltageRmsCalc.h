#pragma once

#include "core/SlidingSquares.h"

#include <array>

// True RMS of the ±30 V voltage sensor's second measurement, over a sliding
// 0.3 s window per channel position. A window is sized to the run's sampling rate
// and allocated at the channel's sample 0, so memory follows the sensors in use.
class CVoltageRmsCalc
{
public:
    static constexpr int ChannelCount = 32;
    static constexpr int MaxWindowLength = 300000;

    // voltage is the instantaneous value the slot's rule computed for the sample;
    // interval is the run's sample interval in seconds. Returns 0 while the window
    // fills, when the logger is not running or the interval gives no window;
    // otherwise the RMS in volts (single precision, no offset removed).
    double CalcSondrelVoltageTRMS(int channel, float voltage, long sample, double interval, bool loggerRunning);

    // The per-run reset: every window released; each channel allocates its own at
    // its first sample of the next run.
    void ResetRun();

    // Samples the channel's current window holds (0 before its first run).
    int WindowLength(int channel) const;

private:
    std::array<CSlidingSquares, ChannelCount> m_Windows;
};
