#include "core/GeigerCalc.h"

#include <cmath>
#include <limits>

CGeigerCalc::CGeigerCalc()
{
    m_LastSample.fill(-1);
}

double CGeigerCalc::CalcGMCounter(int channel, long sample, double raw, int measurement, double interval)
{
    if (channel < 0 || channel >= ChannelCount)
        return 0.0;
    // A count from the device is never negative nor beyond an int; anything else
    // is a corrupt reading and counts as nothing.
    double counts = std::trunc(raw);
    if (!(counts >= 0.0) || counts > std::numeric_limits<int>::max())
        counts = 0.0;

    if (sample == 0 || sample != m_LastSample[channel]) {
        if (sample == 0)
            m_GeigerTotal[channel] = 0;
        m_GeigerTotal[channel] += static_cast<qint64>(counts);
        m_LastSample[channel] = sample;
    }
    switch (measurement) {
    case 0:
        return static_cast<double>(m_GeigerTotal[channel]);
    case 1:
        return interval != 0.0 ? counts / interval * 60.0 : counts;
    case 2:
        return interval != 0.0 ? counts / interval : counts;
    default:
        return 0.0;
    }
}
