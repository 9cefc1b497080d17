#pragma once

#include <QtGlobal>

#include <array>

// The Geiger–Müller counter (slot 149): total counts since the run started,
// counts per minute and counts per second, per channel position.
class CGeigerCalc
{
public:
    static constexpr int ChannelCount = 32;

    CGeigerCalc();

    // raw is the number of counts in this sample; interval the run's sample
    // interval in seconds. Measurement 0 total, 1 counts per minute, 2 counts per
    // second (both the raw count when the interval is 0), other 0. The total takes
    // each sample once, whichever measurements are active; sample 0 restarts it.
    double CalcGMCounter(int channel, long sample, double raw, int measurement, double interval);

private:
    std::array<qint64, ChannelCount> m_GeigerTotal {};
    std::array<long, ChannelCount> m_LastSample;
};
