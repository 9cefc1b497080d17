#pragma once

#include <vector>

// The anemometer's wind speed, for one channel position: the pulses of the last
// second averaged and scaled to a speed in the unit of the measurement.
class CSensor_WindSpeed
{
public:
    static constexpr float SpeedFactor = 1.0058f;
    // Multipliers of the unit indexes 1 to 3: km/h, mph and knots.
    static constexpr float KmhFactor = 5.0037785f;
    static constexpr float MphFactor = 3.1092024f;
    static constexpr float KnotsFactor = 2.7018178f;
    static constexpr int MaxWindow = 1000000;

    // The run-start state for a rate in samples per second; calcWindSpeed does it
    // at sample 0. The averaging ring (one second of samples) is allocated here.
    void init(float rate);

    // reading: the sample's pulses; unitIndex: 0 the unscaled speed, 1 km/h,
    // 2 mph, 3 knots, other 0; rate: samples per second. Reports 0 until the
    // first second has been collected, then the one-second moving average.
    double calcWindSpeed(float reading, long sample, int unitIndex, float rate);

    // The unit index of a measurement of the wind-speed slots, whose three
    // measurements are labelled km/h, mph and knots.
    static int UnitIndexOfMeasurement(int measurement);

    int Window() const { return m_Window; }

private:
    long m_LastSample = -1;
    int m_Window = 0;
    bool m_Full = false;
    std::vector<float> m_Ring; // empty when the window is 1 or less
    float m_Sum = 0.0f;
};
