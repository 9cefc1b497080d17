/*
 * Turns each new sample's reading into a velocity, bridges short runs of zeros, then derives
 * acceleration and accumulated revolutions from that bridged value. Results are kept between
 * calls, so several measurements of one sample share a single update. Sample 0 clears the state,
 * and later samples are expected in rising order because hold and elapsed times are differences of
 * sample numbers.
 */
#include "core/SmartPulley.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void CSensor_SmartPully::init()
{
    m_LastSample = -1;
    m_Velocity = -1.0;
    m_Spokes = 10.0;
    m_HoldTime = 200.0f;
    m_LastNonZero = 0.0;
    m_LastNonZeroSample = 0;
    m_Revolutions = 0.0;
    m_Acceleration = 0.0;
    m_ChangeVelocity = 0.0;
    m_ChangeSample = -1;
}

double CSensor_SmartPully::PeriodVelocity(double reading, double radius, double spokes)
{
    // The period word is 16 bits from the device; anything else is no reading.
    if (!(reading >= 0.0) || reading > 65535.0)
        return 0.0;
    const int word = static_cast<int>(reading);
    static const double units[4] = {1e-6, 1e-5, 1e-4, 1e-3};
    // Word 16484 is 0x4064: unit index 1 and count 100, so the period is 100 * 10 µs = 1 ms.
    const double period = (word & 0x3FFF) * units[(word >> 14) & 0x3];
    if (period == 0.0 || spokes == 0.0)
        return 0.0;
    return 2.0 * kPi * radius / spokes / period;
}

double CSensor_SmartPully::updateResultToLastNonZero(double velocity, long sample, float interval)
{
    if (velocity != 0.0) {
        m_LastNonZero = velocity;
        m_LastNonZeroSample = sample;
        return velocity;
    }
    if (interval > 0.0f && m_LastNonZero != 0.0) {
        // The interval is a single-precision copy of the run's interval, so 0.2 s at
        // 0.1 s would truncate to 1 sample; a tolerance keeps it 2.
        const long holdSamples = static_cast<long>(std::floor(m_HoldTime / 1000.0 / interval + 1e-6));
        // Bridged zeros don't renew the hold. At 0.05 s it lasts 4 samples: after a velocity at
        // sample 10, zeros at 11 to 13 return it and 14 gives 0.
        if (sample - m_LastNonZeroSample < holdSamples)
            return m_LastNonZero;
    }
    return 0.0;
}

void CSensor_SmartPully::UpdateAcceleration(double velocity, long sample, float interval)
{
    if (m_ChangeSample < 0 || !(interval > 0.0f)) {
        m_Acceleration = 0.0;
    } else if (velocity != m_ChangeVelocity) {
        const double elapsed = (sample - m_ChangeSample) * double(interval);
        // From 1.0 at sample 5 to 1.5 at sample 7, with 0.1 s between samples, gives 0.5 / 0.2 =
        // 2.5.
        m_Acceleration = elapsed > 0.0 ? (velocity - m_ChangeVelocity) / elapsed : 0.0;
    } else {
        if ((sample - m_ChangeSample) * double(interval) * 1000.0 >= m_HoldTime)
            m_Acceleration = 0.0; // steady for the hold time
        // Leaves the change sample untouched, so the steady time keeps growing from the last real
        // change.
        return;
    }
    m_ChangeVelocity = velocity;
    m_ChangeSample = sample;
}

double CSensor_SmartPully::getAcceleration(float) const
{
    return m_Acceleration;
}

double CSensor_SmartPully::calcVal_SmartPully(
    double reading, long sample, float interval, int measurement, bool analog, double radius)
{
    if (sample == 0)
        init(); // idempotent for the further measurements of sample 0
    double v = m_Velocity;
    // Without this check, asking for a second measurement would add the same sample's travel to
    // the revolutions again.
    if (sample != m_LastSample) {
        if (analog)
            v = static_cast<float>(reading) * 0.0396f;
        else
            v = PeriodVelocity(reading, radius, m_Spokes);
        v = updateResultToLastNonZero(v, sample, interval);
        UpdateAcceleration(v, sample, interval);
        m_LastSample = sample;
        if (radius != 0.0)
            m_Revolutions += v * interval / (2.0 * kPi * radius);
        m_Velocity = v;
    }
    switch (measurement) {
    case 0:
        return static_cast<float>(v);
    case 1:
        return static_cast<float>(2.0 * kPi * radius * m_Revolutions);
    case 2:
        return static_cast<float>(getAcceleration(interval));
    default:
        return 0.0;
    }
}
