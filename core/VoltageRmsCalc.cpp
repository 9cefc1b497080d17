/*
 * Each channel feeds its own window of squares and reports the root of their mean. A channel has
 * to start at sample 0, the only point where its window is sized.
 */
#include "core/VoltageRmsCalc.h"

#include <algorithm>
#include <cmath>

double CVoltageRmsCalc::CalcSondrelVoltageTRMS(
    int channel, float voltage, long sample, double interval, bool loggerRunning)
{
    // Written as a negated comparison so that a NaN interval is refused too.
    if (!loggerRunning || !(interval > 0.0) || channel < 0 || channel >= ChannelCount)
        return 0.0;
    CSlidingSquares& w = m_Windows[channel];
    // The limit is applied before the cast, as a tiny interval would give a quotient too large for
    // an int.
    if (sample == 0) {
        // 0.3 in single precision lies slightly above 0.3, so 1000 samples per
        // second gives 300 samples, not 299.
        w.Allocate(static_cast<int>(std::min(double(0.3f) / interval, double(MaxWindowLength))));
    }
    if (!w.Add(voltage, false))
        return 0.0;
    return static_cast<float>(std::sqrt(w.MeanSquare()));
}

int CVoltageRmsCalc::WindowLength(int channel) const
{
    if (channel < 0 || channel >= ChannelCount)
        return 0;
    return m_Windows[channel].Length();
}

void CVoltageRmsCalc::ResetRun()
{
    for (CSlidingSquares& w : m_Windows)
        w.Release();
}
