#pragma once

#include "core/SlidingSquares.h"

#include <array>

// Sound level in decibels of the two sound sensors (45–80 dB and 65–110 dB),
// taken over a sliding 0.125 s window. Each channel position has its own window,
// so two sound sensors in one run never mix their samples. A window is sized to
// the run's sampling rate and allocated at the channel's sample 0.
class CSoundLevelCalc
{
public:
    static constexpr int ChannelCount = 32;
    static constexpr double WindowSeconds = 0.125;
    static constexpr int MaxWindowLength = 12500; // 0.125 s at the fastest rate, 100000 samples per second
    // The quietest level each sensor can report; a silent or constant input gives it.
    static constexpr double FloorLevel45_80 = 45.0;
    static constexpr double FloorLevel65_110 = 65.0;

    // Slot 83 (Sound 45-80db). raw is the logger's 12-bit reading, interval the
    // run's sample interval in seconds. Returns 0 while the window fills, when the
    // logger is not running or the interval gives no window; otherwise the level
    // (single precision), never below the sensor's floor.
    double CalcSondrelSoundSensorRange48_80(int channel, float raw, long sample, double interval, bool loggerRunning);
    // Slot 100 (Sound 65-110db); as above.
    double CalcSondrelSoundSensor(int channel, float raw, long sample, double interval, bool loggerRunning);

    // The per-run reset: every window released; each channel allocates its own at
    // its first sample of the next run.
    void ResetRun();

    // Samples the channel's current window holds (0 before its first run).
    int WindowLength(int channel) const;

private:
    double Level(int channel, float raw, long sample, double interval, bool loggerRunning, double offset, double floor);

    std::array<CSlidingSquares, ChannelCount> m_Windows;
};
