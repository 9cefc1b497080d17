#pragma once

// The smart pulley's velocity, distance and acceleration, for one channel
// position. Slot 36 reports an analog velocity, slot 110 the period of one spoke
// gap. Between spoke reports a zero reading is bridged by the last velocity for
// a hold time.
class CSensor_SmartPully
{
public:
    CSensor_SmartPully() { init(); }

    // The run-start state; calcVal_SmartPully does it itself at sample 0.
    void init();

    // reading: analog value or period word; interval: the run's sample interval in
    // seconds; measurement: 0 velocity (m/s), 1 distance (m), 2 acceleration
    // (m/s²), other 0; radius: the pulley's radius in m. Single-precision result.
    // The further measurements of one sample reuse its velocity.
    double calcVal_SmartPully(double reading, long sample, float interval, int measurement, bool analog, double radius);

    // The velocity actually used for a new reading: a zero is replaced by the last
    // non-zero velocity while fewer than the hold's samples have passed.
    double updateResultToLastNonZero(double velocity, long sample, float interval);
    // Acceleration derived from the velocity: its change since the last change,
    // over the time between them; 0 once the velocity has stayed put for the hold
    // time, and 0 for the run's first velocity.
    double getAcceleration(float interval) const;

    // The velocity of a period word (bits 0–13 a count, bits 14–15 its unit of 1 µs,
    // 10 µs, 100 µs or 1 ms): one spoke gap in that time.
    static double PeriodVelocity(double reading, double radius, double spokes);

private:
    void UpdateAcceleration(double velocity, long sample, float interval);

    long m_LastSample = -1;
    double m_Velocity = -1.0;
    double m_Spokes = 10.0;
    float m_HoldTime = 200.0f; // milliseconds
    double m_LastNonZero = 0.0;
    long m_LastNonZeroSample = 0;
    double m_Revolutions = 0.0;
    double m_Acceleration = 0.0;
    // The velocity at its last change and that sample; -1 before the run's first.
    double m_ChangeVelocity = 0.0;
    long m_ChangeSample = -1;
};
