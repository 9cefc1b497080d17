#pragma once

#include "core/ConversionChannels.h"
#include "core/LowPassFilter.h"

// The low-pass filter of each channel position and the reading it took last.
// The conversion runs once per active measurement of a reading; the filter
// must take the reading once: fed again for each measurement it would run at
// a multiple of the rate it was designed for, and each measurement of one
// sensor would get a different value. The further measurements of the same
// reading are answered from the first one's result. Data thread, as the
// conversion.
class CInputFilters
{
public:
    // The reading of a channel (0 ... ConversionChannels - 1) after its
    // filter. A run's sample 0 designs the filter afresh for cutoff (Hz) at
    // the run's rate (sampleInterval in seconds). A single reading (one-off)
    // is never filtered; at sample 0 it still designs the filter afresh, and
    // the next reading of a run restarts its history.
    double Filtered(int channel, double cutoff, double raw, long sample, bool oneOff, double sampleInterval);
    // Every run starts with no reading taken.
    void ResetRun();

private:
    CButterWorthFilter m_LowPassFilters[ConversionChannels];
    // Sample -1: none since the last reset or design.
    struct LastReading {
        long sample = -1;
        double raw = 0.0;
        double value = 0.0;
    };
    LastReading m_Last[ConversionChannels];
};

// Inline: the conversion calls it for every reading.
inline double CInputFilters::Filtered(
    int channel, double cutoff, double raw, long sample, bool oneOff, double sampleInterval)
{
    CButterWorthFilter& filter = m_LowPassFilters[channel];
    if (oneOff) {
        if (sample == 0) {
            filter.initButterWorthFilter(cutoff, 1.0 / sampleInterval);
            m_Last[channel] = LastReading();
        }
        return raw;
    }
    LastReading& last = m_Last[channel];
    if (last.sample == sample && last.raw == raw)
        return last.value;
    if (sample == 0)
        filter.initButterWorthFilter(cutoff, 1.0 / sampleInterval);
    last.sample = sample;
    last.raw = raw;
    last.value = filter.isEnabled() ? filter.filter(raw) : raw;
    return last.value;
}
