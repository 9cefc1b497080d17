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
    return static_cast<int>(m_Windows[channel].data.size());
}

double CSoundLevelCalc::Level(
    int channel, float raw, long sample, double interval, bool loggerRunning, double offset, double floor)
{
    if (!loggerRunning || !(interval > 0.0) || channel < 0 || channel >= ChannelCount)
        return 0.0;
    Window& w = m_Windows[channel];

    if (sample == 0) {
        // A new run: size the window to this run's rate. Intervals longer than the
        // window give no window and no level.
        const double samples = std::min(WindowSeconds / interval, double(MaxWindowLength));
        w.data = std::vector<float>(static_cast<size_t>(samples));
        w.filled = 0;
        w.gotFirstFrame = false;
        w.next = 0;
        w.sumSquares = 0.0;
    }
    const int length = static_cast<int>(w.data.size());
    if (length == 0)
        return 0.0;

    const float volts = raw / 4095.0f * 3.0f; // the sensor's output voltage, single precision
    if (w.filled < length) {
        w.data[w.filled++] = volts;
        return 0.0;
    }
    if (!w.gotFirstFrame) {
        // The mean of the first full window is the sensor's DC level for the whole run.
        double sum = 0.0;
        for (float v : w.data)
            sum += v;
        w.dcOffset = sum / length;
        w.sumSquares = 0.0;
        for (float v : w.data) {
            const float dev = static_cast<float>(v - w.dcOffset);
            w.sumSquares += double(dev) * dev;
        }
        w.next = 0;
        w.gotFirstFrame = true;
        return 0.0;
    }

    const float old = w.data[w.next];
    w.data[w.next] = volts;
    w.next = (w.next + 1) % length;
    const float devNew = static_cast<float>(volts - w.dcOffset);
    const float devOld = static_cast<float>(old - w.dcOffset);
    w.sumSquares += double(devNew) * devNew - double(devOld) * devOld;
    if (w.sumSquares < 0.0)
        w.sumSquares = 0.0; // rounding of the running sum

    double level = 10.0 * std::log10(w.sumSquares / w.filled) + offset;
    if (!(level >= floor))
        level = floor; // silence (log of 0) and levels below what the sensor resolves
    return static_cast<float>(level);
}

void CSoundLevelCalc::ResetRun()
{
    for (Window& w : m_Windows)
        w = Window();
}
