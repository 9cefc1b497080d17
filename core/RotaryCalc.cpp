/*
 * Turns raw potentiometer readings into rotary motion values, with one State per channel. For a
 * new sample number CalcRotary2() runs Start() or Step() for the angle, derives a velocity from
 * the smoothed angle, passes it to PushVelocity() and then picks the requested measurement from
 * the state. Further calls with the same sample number only read that state. Samples must come in
 * order, since unwrapping and both histories build on the previous one.
 */
#include "core/RotaryCalc.h"

#include "core/GlobalConstants.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWrapMargin = 300.0; // raw units on either side of the wrap point
constexpr double kDegreesPerTurn = 256.0;

// True when rate differs by more than limit from both means (differences
// truncated to whole numbers first): a spike rather than a change of motion.
bool IsSpike(double rate, double early, double late, double limit)
{
    // Truncation shifts the effective limit: with limit 50, a difference of 50.9 counts as 50 and
    // passes, while 51 exceeds it.
    return std::fabs(std::trunc(rate - early)) > limit && std::fabs(std::trunc(rate - late)) > limit;
}

} // namespace

void CRotaryCalc::ResetRun()
{
    for (State& s : m_State)
        s = State();
}

double CRotaryCalc::Turns(int channel) const
{
    return channel >= 0 && channel < ChannelCount ? m_State[channel].turns : 0.0;
}

void CRotaryCalc::Start(State& s, double raw, int zero, double gain)
{
    s.started = true;
    s.lastRaw = raw;
    s.turns = 0.0;
    // Step() subtracts this, so angles count from the run's first reading and zero cancels out as
    // long as it stays the same.
    s.startAngle = gain * (raw - zero);
    s.prevAngle = 0.0;
    s.angle = 0.0;
    s.smoothed = 0.0;
    s.angles.fill(0.0);
    // Velocities of an earlier run must not enter this run's spike test.
    s.velocities.fill(0.0);
}

void CRotaryCalc::Step(State& s, double raw, int zero, double gain, double interval, int fullScale)
{
    // Unwrapping: a jump from near the top of the range to near the bottom is a
    // forward turn, the reverse a backward one. Compared with the previous reading,
    // so no crossing is missed.
    const double top = fullScale - kWrapMargin;
    // With fullScale 4096 the upper zone lies above 3796: going from 4000 to 100 adds a turn, from
    // 100 to 4000 removes one.
    if (s.lastRaw > top && raw < kWrapMargin)
        s.turns += 1.0;
    else if (s.lastRaw < kWrapMargin && raw > top)
        s.turns -= 1.0;
    s.lastRaw = raw;

    const double a = kDegreesPerTurn * s.turns + gain * (raw - zero) - s.startAngle;
    s.angle = a;

    // Angle smoothing over ten samples.
    std::array<double, AngleHistoryLength>& h = s.angles;
    for (int i = 0; i + 1 < AngleHistoryLength; ++i)
        h[i] = h[i + 1];
    h[AngleHistoryLength - 1] = a;
    if (interval > 0.0) {
        double r[AngleHistoryLength];
        for (int i = 1; i < AngleHistoryLength; ++i)
            r[i] = (h[i] - h[i - 1]) / interval;
        const double early = (r[1] + r[2] + r[3]) / 3.0;
        const double late = (r[7] + r[8] + r[9]) / 3.0;
        if (IsSpike(r[4], early, late, 50.0) || IsSpike(r[5], early, late, 50.0) || IsSpike(r[6], early, late, 50.0)) {
            // A spike in the middle rates replaces the whole window by a straight line from its
            // oldest angle to the newest. Both ends keep their values, so only later samples see
            // the change.
            for (int i = 1; i < AngleHistoryLength; ++i)
                h[i] = h[0] + (a - h[0]) * i / 9.0;
        }
    }
    // The oldest entry is the result, so the smoothed angle lags nine samples: sample 12 reports
    // the angle of sample 3, corrected if a spike was found in between.
    s.smoothed = std::fabs(h[0]) < 0.1 ? 0.0 : h[0];
}

void CRotaryCalc::PushVelocity(State& s, double omega, double interval)
{
    std::array<double, VelocityHistoryLength>& w = s.velocities;
    for (int i = 0; i + 1 < VelocityHistoryLength; ++i)
        w[i] = w[i + 1];
    w[VelocityHistoryLength - 1] = omega;
    if (!(interval > 0.0))
        return;
    double alpha[VelocityHistoryLength];
    for (int i = 1; i < VelocityHistoryLength; ++i)
        alpha[i] = (w[i] - w[i - 1]) / interval;
    const double early = (alpha[1] + alpha[2] + alpha[3]) / 3.0;
    const double late = (alpha[37] + alpha[38] + alpha[39]) / 3.0;
    for (int i = 4; i <= 37; ++i) {
        if (IsSpike(alpha[i], early, late, 100.0)) {
            // As with the angles, the ends stay put and the values between become a straight line;
            // the acceleration, taken from the two ends, is unaffected at this sample.
            for (int j = 1; j < VelocityHistoryLength; ++j)
                w[j] = w[0] + (omega - w[0]) * j / 39.0;
            break;
        }
    }
}

double CRotaryCalc::CalcRotary2(int measurement, int channel, double raw, int zero, double gain, double radius,
    long sample, double interval, int fullScale, bool oneOff)
{
    if (channel < 0 || channel >= ChannelCount)
        return 0.0;
    State& s = m_State[channel];

    if (!oneOff && (!s.started || sample != s.lastSample)) {
        if (sample == 0 || !s.started)
            Start(s, raw, zero, gain);
        else
            Step(s, raw, zero, gain, interval, fullScale);
        double omega = interval > 0.0 ? (s.smoothed - s.prevAngle) / interval * kPi / 180.0 : 0.0;
        // Speeds below 1 rad/s count as standstill, and the zero enters the history too.
        if (std::fabs(omega) < 1.0)
            omega = 0.0;
        PushVelocity(s, omega, interval);
        s.prevAngle = s.smoothed;
        s.lastSample = sample;
    }

    const double t = s.smoothed;
    const bool historyFull = s.started && s.lastSample > VelocityHistoryLength - 1;
    const double w0 = s.velocities[0];
    const double w39 = s.velocities[VelocityHistoryLength - 1];
    const bool canDivide = interval > 0.0;
    switch (measurement) {
    case 0:
        // Drops whole turns and the sign: -450 degrees leaves -90 and is reported as 90.
        return std::fabs(t - 360.0 * std::trunc(t / 360.0));
    case 1:
        return std::fabs(t - 360.0 * std::trunc(t / 360.0)) * kPi / 180.0;
    case 2: {
        const double distance = t / 360.0 * 2.0 * kPi * radius;
        return std::fabs(distance) < 0.0001 ? 0.0 : distance;
    }
    case 3:
        return historyFull ? w0 : 0.0;
    case 4:
        return historyFull && canDivide ? (w39 - w0) / (39.0 * interval) : NoConversionValue;
    case 5:
        return historyFull ? radius * w0 : NoConversionValue;
    case 6:
        return historyFull && canDivide ? radius * (w39 - w0) / (39.0 * interval) : NoConversionValue;
    default:
        return s.angle;
    }
}
