#include "core/VoltageRmsCalc.h"

#include <algorithm>
#include <cmath>

double CVoltageRmsCalc::CalcSondrelVoltageTRMS(
    int channel, float voltage, long sample, double interval, bool loggerRunning)
{
    if (!loggerRunning || !(interval > 0.0) || channel < 0 || channel >= ChannelCount)
        return 0.0;
    Window& w = m_Windows[channel];

    if (sample == 0) {
        // 0.3 in single precision lies slightly above 0.3, so 1000 samples per
        // second gives 300 samples, not 299.
        const double samples = std::min(double(0.3f) / interval, double(MaxWindowLength));
        w.data = std::vector<float>(static_cast<size_t>(samples));
        w.filled = 0;
        w.gotFirstFrame = false;
        w.next = 0;
        w.sumSquares = 0.0;
    }
    const int length = static_cast<int>(w.data.size());
    if (length == 0)
        return 0.0;

    if (w.filled < length) {
        w.data[w.filled++] = voltage;
        return 0.0;
    }
    if (!w.gotFirstFrame) {
        w.sumSquares = 0.0;
        for (float v : w.data)
            w.sumSquares += double(v) * v;
        w.next = 0;
        w.gotFirstFrame = true;
        return 0.0;
    }

    const float old = w.data[w.next];
    w.data[w.next] = voltage;
    w.next = (w.next + 1) % length;
    w.sumSquares += double(voltage) * voltage - double(old) * old;
    if (w.sumSquares < 0.0)
        w.sumSquares = 0.0;
    return static_cast<float>(std::sqrt(w.sumSquares / w.filled));
}

int CVoltageRmsCalc::WindowLength(int channel) const
{
    if (channel < 0 || channel >= ChannelCount)
        return 0;
    return static_cast<int>(m_Windows[channel].data.size());
}

void CVoltageRmsCalc::ResetRun()
{
    for (Window& w : m_Windows)
        w = Window();
}
