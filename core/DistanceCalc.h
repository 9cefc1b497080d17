#pragma once

#include <array>
#include <functional>

struct LoggerRunState;

// Position, velocity and acceleration of the motion (distance) sensors, kept per
// channel position. The motion advances once per sample number, however many of
// the sensor's measurements are active; further measurements of the same sample
// answer from it. The first sample of a run has no velocity and the first two no
// acceleration (reported as 0), so a run never starts with a spike.
class CDistanceCalc
{
public:
    static constexpr int ChannelCount = 32;

    struct Motion {
        double position = 0.0; // metres
        double velocity = 0.0; // m/s
        double acceleration = 0.0; // m/s²
        double prevPosition = 0.0;
        double prevVelocity = 0.0;
        long lastSample = -1; // sample number the motion was last derived for
        int derivedSamples = 0; // samples derived since the run started (counted up to 2)
    };

    // Called at a channel's sample 0 for each measurement, to clear the data
    // store's distance work data of (channel, measurement); may be empty where
    // no store holds such data.
    using WorkDataReset = std::function<void(int channel, int measurement)>;

    explicit CDistanceCalc(WorkDataReset reset)
        : m_WorkDataReset(std::move(reset))
    {
        ResetRun();
    }

    // The per-run reset: every channel's motion and last distance back to 0.
    void ResetRun();

    // Slot 142 (wireless distance sensor). raw in 1/400 m; interval in seconds.
    // Measurement 0 distance in m, 1 in cm, 2 velocity, 3 acceleration, other 0.
    // A single reading (oneOff) answers from the run's motion without changing it.
    double calcNewDistance(int raw, int measurement, int channel, long sample, double interval, bool oneOff = false);

    // The distance of slots 25 and 103 from the reading and the logger type
    // (12 or 14: the raw reading; 60: raw / 10; other: distance as given). Written
    // back to distance. With oneOff the distance is returned and nothing changes.
    // Otherwise it becomes the channel's last distance, is pushed once per sample
    // into the channel's history, and the sample number is recorded in the run
    // state's positionTable (-1 at sample 0); returns 0, or NoConversionValue when
    // the distance is that marker.
    double CalcOnlyDistance(int loggerType, bool oneOff, double& distance, int measurement, double raw, long sample,
        int channel, LoggerRunState* runState);

    // The whole rule of slots 25 and 103: distance, outgoing velocity and
    // acceleration, incoming velocity and acceleration (measurements 0 to 4).
    // secondVersion is the logger's second version number (slot 103 divides by 100
    // up to 13, by 1000 above).
    double ConvertDistanceRule(int slot, double raw, int secondVersion, int loggerType, bool oneOff, int measurement,
        long sample, int channel, double interval, LoggerRunState* runState);

    const Motion& MotionOf(int channel) const;
    double LastDistance(int channel) const;
    // The channel's last four distances, newest first.
    const std::array<double, 4>& History(int channel) const;

private:
    static bool ValidChannel(int channel) { return channel >= 0 && channel < ChannelCount; }
    static void Advance(Motion& motion, double distance, long sample, double interval);

    std::array<Motion, ChannelCount> m_Motion;
    std::array<double, ChannelCount> m_LastDistance {};
    std::array<std::array<double, 4>, ChannelCount> m_History {};
    std::array<long, ChannelCount> m_HistorySample;
    WorkDataReset m_WorkDataReset;
};
