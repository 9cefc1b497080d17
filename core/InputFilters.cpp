#include "core/InputFilters.h"

double CInputFilters::Filtered(int channel, double cutoff, double raw, long sample, bool oneOff, double sampleInterval)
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

void CInputFilters::ResetRun()
{
    for (LastReading& last : m_Last)
        last = LastReading();
}
