#pragma once

#include <array>

// The rotary motion sensors (slots 48 and 127): a potentiometer that turns without
// end stops. Unwraps the reading across whole turns and derives angle, distance,
// angular and linear velocity and acceleration with spike removal over short
// histories. State is per channel position and advances once per sample number,
// so smoothing and lag do not depend on how many measurements are active.
class CRotaryCalc
{
public:
    static constexpr int ChannelCount = 32;
    static constexpr int AngleHistoryLength = 10;
    static constexpr int VelocityHistoryLength = 40;

    CRotaryCalc() { ResetRun(); }

    // The per-run reset (before every run).
    void ResetRun();

    // measurement: 0 angle in degrees, 1 in radians, 2 distance in m, 3 angular
    // velocity, 4 angular acceleration, 5 linear velocity, 6 linear acceleration,
    // other the unsmoothed angle. zero and gain are the slot's linear conversion,
    // radius the slot's calibration factor (pulley radius in m), interval the
    // run's sample interval in seconds, fullScale the raw full scale (4096).
    // Measurements 4 to 6 give NoConversionValue until the velocity history has
    // filled (sample 40); measurement 3 gives 0 until then. A single reading
    // (oneOff) answers from the run's state without changing it.
    double CalcRotary2(int measurement, int channel, double raw, int zero, double gain, double radius, long sample,
        double interval, int fullScale = 4096, bool oneOff = false);

    // Whole turns counted on the channel since its run started (signed).
    double Turns(int channel) const;

private:
    struct State {
        bool started = false;
        long lastSample = -1;
        double lastRaw = 0.0; // previous sample's reading, for the wrap test
        double turns = 0.0;
        double startAngle = 0.0;
        double prevAngle = 0.0; // smoothed angle of the previous sample
        double angle = 0.0; // unsmoothed angle of the current sample
        double smoothed = 0.0; // smoothed angle of the current sample
        std::array<double, AngleHistoryLength> angles {};
        std::array<double, VelocityHistoryLength> velocities {};
    };

    static void Start(State& s, double raw, int zero, double gain);
    static void Step(State& s, double raw, int zero, double gain, double interval, int fullScale);
    static void PushVelocity(State& s, double omega, double interval);

    std::array<State, ChannelCount> m_State;
};
