/*
 * A ring of scaled readings with a running sum gives the moving average without adding up the
 * whole second at each sample. Sample 0 restarts it, and samples must then arrive in rising order,
 * because a number not above the last counts as a repeat.
 */
#include "core/WindSpeed.h"

#include <cmath>

void CSensor_WindSpeed::init(float rate)
{
    m_LastSample = -1;
    m_Full = false;
    m_Sum = 0.0f;
    // A rate from a bad interval (not a number, huge) must not size the ring.
    m_Window = rate >= 1.0f ? static_cast<int>(std::fmin(rate, float(MaxWindow))) : 0;
    if (m_Window > 1) {
        m_Ring.assign(static_cast<size_t>(m_Window), 0.0f);
    } else {
        m_Ring.clear();
        m_Ring.shrink_to_fit();
    }
}

int CSensor_WindSpeed::UnitIndexOfMeasurement(int measurement)
{
    return measurement >= 0 && measurement <= 2 ? measurement + 1 : -1;
}

double CSensor_WindSpeed::calcWindSpeed(float reading, long sample, int unitIndex, float rate)
{
    if (sample == 0)
        init(rate); // gives the same state for every measurement of sample 0
    // Scaling by the window turns the mean per sample into a rate per second: readings 1, 0, 2, 1
    // in a window of 4 average to 4 × SpeedFactor.
    const float e = reading * SpeedFactor * float(m_Window);
    float r = 0.0f;
    if (m_Ring.empty()) {
        r = e;
    } else if (sample <= m_LastSample) {
        // A further measurement of the same sample.
        if (!m_Full)
            return 0.0;
        r = m_Sum / float(m_Window);
    } else {
        m_LastSample = sample;
        const int p = static_cast<int>(sample % m_Window);
        // In a window of 4, samples 0 to 3 fill the ring and sample 4 gives the first value,
        // replacing sample 0.
        if (m_Full || (sample > 0 && p == 0)) {
            m_Full = true;
            m_Sum = m_Sum - m_Ring[p] + e;
            m_Ring[p] = e;
            r = m_Sum / float(m_Window);
        } else {
            m_Ring[p] = e;
            m_Sum += e;
            return 0.0;
        }
    }
    // Also hides the small rounding remainder, possibly negative, that the running float sum can
    // leave.
    if (r < 0.01f)
        r = 0.0f;
    switch (unitIndex) {
    case 0:
        return r;
    case 1:
        return r * KmhFactor;
    case 2:
        return r * MphFactor;
    case 3:
        return r * KnotsFactor;
    default:
        return 0.0;
    }
}
