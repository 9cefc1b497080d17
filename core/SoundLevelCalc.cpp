#include "core/SoundLevelCalc.h"

#include <algorithm>
#include <cmath>

double CSoundLevelCalc::CalcSondrelSoundSensorRange48_80(
    int channel, float raw, long sample, double interval, bool loggerRunning)
{
    return Level(channel, raw, sample, interval, loggerRunning, 94.0 - 15.0, FloorLevel45_80);
}

double CSoundLevelCalc::CalcSondrelSoundSensor(int channel, float raw, long sample, double interval, bool loggerRunning)
{
    return Level(channel, raw, sample, interval, loggerRunning, 94.0 + 14.0, FloorLevel65_110);
}

int CSoundLevelCalc::WindowLength(int channel) const
{
    if (channel < 0 || channel >= ChannelCount)
        return 0;
    return m_Windows[channel].Length();
}

double CSoundLevelCalc::Level(
    int channel, float raw, long sample, double interval, bool loggerRunning, double offset, double floor)
{
    if (!loggerRunning || !(interval > 0.0) || channel < 0 || channel >= ChannelCount)
        return 0.0;
    CSlidingSquares& w = m_Windows[channel];
    if (sample == 0) {
        // A new run: size the window to this run's rate. Intervals longer than the
        // window give no window and no level.
        w.Allocate(static_cast<int>(std::min(WindowSeconds / interval, double(MaxWindowLength))));
    }
    const float volts = raw / 4095.0f * 3.0f; // the sensor's output voltage, single precision
    // The mean of the first full window is the sensor's DC level for the whole run.
    if (!w.Add(volts, true))
        return 0.0;

    double level = 10.0 * std::log10(w.MeanSquare()) + offset;
    if (!(level >= floor))
        level = floor; // silence (log of 0) and levels below what the sensor resolves
    return static_cast<float>(level);
}

void CSoundLevelCalc::ResetRun()
{
    for (CSlidingSquares& w : m_Windows)
        w.Release();
}
