/*
 * Derives a heart rate in beats per minute from a pulse signal fed one sample at a time. Each
 * sample is smoothed, then a two-phase search alternates between peaks and troughs. Accepted peaks
 * enter a ring of beat times whose span gives the rate, and troughs set the rise that the next
 * peak must exceed. State carries over between calls, so samples must arrive in order and evenly
 * spaced.
 */
#include "core/HeartRateCalc.h"

#include <cmath>

CSondrelHeartRateCalc::CSondrelHeartRateCalc()
{
    InitHeartRateMembers_newVersion();
}

void CSondrelHeartRateCalc::InitHeartRateMembers_newVersion()
{
    m_Phase = 0;
    m_MinimumBeats = 3;
    m_AmplitudeThreshold = 5.0;
    m_TimeConstant = 0.05;
    m_TimeOut = 3;
    m_ResetRate = 0.0;
    m_RingPosition = 0;
    m_Rate = 0.0;
    m_Filtered = 0.0;
    m_SampleInterval = 0.0;
    for (double& t : m_BeatTimes)
        t = 0.0;
    m_Coefficients[0] = 0.0;
    m_Coefficients[1] = 0.0;
    m_MinimumInterval = 0.3;
    m_CurrentTime = 0.0;
    m_TroughValue = 0.0;
    m_BeatCount = 0;
    m_PreviousBeatPosition = 0;
    m_SampleCounter = 0;
    m_PeakValue = 0;
}

double CSondrelHeartRateCalc::CalcSondrelHeartRateAnalog_newVersion(double raw, double interval)
{
    // The first sample's interval fixes the time step and filter weights; later intervals are
    // ignored until the members are initialised again. The weights sum to 1, so a steady level
    // passes unscaled.
    if (m_SampleCounter == 0) {
        m_SampleInterval = interval;
        const double a = m_TimeConstant > 0.0 ? std::exp(-interval / m_TimeConstant) : 0.0;
        m_Coefficients[0] = 1.0 - a;
        m_Coefficients[1] = a;
    }

    const double peakTime = m_CurrentTime; // the previous sample, a possible peak
    m_CurrentTime = m_SampleCounter * m_SampleInterval;
    ++m_SampleCounter;

    // Time-out, measured from the latest beat whatever its place in the ring.
    const int latest = (m_RingPosition + RingSize - 1) % RingSize;
    if (m_CurrentTime - m_BeatTimes[latest] > m_TimeOut) {
        m_BeatCount = 0;
        m_RingPosition = 0;
        for (double& t : m_BeatTimes)
            t = m_CurrentTime;
        m_MinimumInterval = 0.3;
        m_TroughValue = 0.0;
        m_Rate = m_ResetRate;
    }

    const double previous = m_Filtered;
    m_Filtered = m_Coefficients[1] * previous + m_Coefficients[0] * raw;

    if (m_Phase == 0 && previous >= m_Filtered) {
        // The previous sample was a peak.
        m_PreviousBeatPosition = m_RingPosition - 1 < 0 ? RingSize - 1 : m_RingPosition - 1;
        const double beatInterval = peakTime - m_BeatTimes[m_PreviousBeatPosition];
        if (beatInterval > m_MinimumInterval && previous - m_TroughValue > m_AmplitudeThreshold) {
            m_PeakValue = static_cast<int>(previous);
            ++m_BeatCount;
            // From the fourth beat on, a peak must come later than half the latest beat interval:
            // beats 0.8 s apart set the limit to 0.4 s.
            if (m_BeatCount > m_MinimumBeats)
                m_MinimumInterval = beatInterval / 2.0;
            m_BeatTimes[m_RingPosition] = peakTime;
            m_RingPosition = (m_RingPosition + 1) % RingSize;
            const int k = m_BeatCount - m_MinimumBeats;
            if (k > RingSize - 1) {
                // Mean over the last nine intervals.
                const double span = peakTime - m_BeatTimes[m_RingPosition];
                if (span > 0.0)
                    m_Rate = 540.0 / span;
            } else if (k > 0) {
                // Start-up beats are left out: at the fourth beat k is 1 and the span starts at
                // the third, so 0.8 s gives 75.
                const double span = peakTime - m_BeatTimes[m_MinimumBeats - 1];
                if (span > 0.0)
                    m_Rate = 60.0 * k / span;
            }
        }
        m_Phase = 1;
    } else if (m_Phase == 1 && m_Filtered > previous) {
        // The previous sample was a trough.
        m_TroughValue = previous;
        m_Phase = 0;
        // A fifth of the drop from peak to trough: 100 gives 20, while 40 gives 8, which falls
        // back to 5.
        if (m_PeakValue > previous)
            m_AmplitudeThreshold = (m_PeakValue - previous) / 5.0;
        if (m_AmplitudeThreshold < 10.0)
            m_AmplitudeThreshold = 5.0;
    }

    m_Rate = std::trunc(m_Rate);
    return m_Rate;
}
