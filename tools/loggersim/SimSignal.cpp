#include "tools/loggersim/SimSignal.h"

#include <cmath>

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr double TicksPerSecond = 24000000.0; // both families' 24 MHz clocks
constexpr double SpeedOfSound = 343.0; // m/s

// SplitMix64's finaliser: a well-mixed 64-bit value from any 64-bit input.
quint64 Mix(quint64 z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A number in [0, 1) drawn from the seed, the channel and a sample (or ~0 for
// the channel's own constants).
double Uniform(quint32 seed, int channel, quint64 sample)
{
    const quint64 key = Mix((quint64(seed) << 32) ^ quint64(quint32(channel))) ^ sample;
    return double(Mix(key) >> 11) / 9007199254740992.0; // 2^53
}

SimSignalShape Shape(double centre, double swing, double noise, quint32 maximum, double period = 20.0)
{
    SimSignalShape s;
    s.centre = centre;
    s.swing = swing;
    s.noise = noise;
    s.maximum = maximum;
    s.periodSeconds = period;
    return s;
}

} // namespace

SimSignalShape SimShapeOf(SimReading reading, int slot)
{
    switch (reading) {
    case SimReading::Ticks:
        // A pulse period of 0.5 s, give or take a fifth of a second.
        return Shape(0.5 * TicksPerSecond, 0.1 * TicksPerSecond, 2000.0, 0xFFFFFFF0u);
    case SimReading::Count:
        // Mostly none, now and then one count in a sample.
        return Shape(0.3, 0.2, 0.6, 1000);
    case SimReading::EchoTime:
        // Something 0.8 m away, moving by 0.3 m either way: the echo goes there and back.
        return Shape(2.0 * 0.8 / SpeedOfSound * TicksPerSecond, 2.0 * 0.3 / SpeedOfSound * TicksPerSecond, 50.0,
            0xFFFFFFFFu, 8.0);
    case SimReading::Analog12:
        break;
    }
    // The wireless family's digital sensors send 16-bit or engineering readings.
    switch (slot) {
    case 166: // humidity, v / 65536 x 125 - 6: about 50 %
        return Shape(29360.0, 5000.0, 30.0, 65535);
    case 167: // temperature, v / 65536 x 175.72 - 46.85: about 23 C
        return Shape(26050.0, 1100.0, 10.0, 65535);
    case 168: // pressure in kPa
        return Shape(101.0, 1.0, 0.5, 65535);
    case 169: // temperature, 2 v
        return Shape(11.0, 1.0, 0.4, 65535);
    case 170:
    case 171:
    case 172: // acceleration, v / 65536 x 16 - 8
    case 173:
    case 174:
    case 175: // magnetic field, v / 65536 x 32 - 16
        return Shape(32768.0, 2000.0, 40.0, 65535);
    case 176: // UV index, v x 0.01 + 0.5
        return Shape(300.0, 150.0, 5.0, 65535);
    case 177: // light, 2 v
        return Shape(400.0, 200.0, 5.0, 65535);
    default:
        return SimSignalShape();
    }
}

CSimSignal::CSimSignal(quint32 seed)
    : m_seed(seed)
{ }

quint32 CSimSignal::Value(const SimSignalShape& shape, int channel, quint32 sample, double perSecond) const
{
    // Each channel has its own period and phase, so two sensors never move alike.
    const double period = shape.periodSeconds * (1.0 + 0.29 * (channel % 7));
    const double phase = TwoPi * Uniform(m_seed, channel, ~quint64(0));
    const double t = perSecond > 0.0 ? sample / perSecond : double(sample);
    const double noise = shape.noise * (2.0 * Uniform(m_seed, channel, sample) - 1.0);
    const double v = std::round(shape.centre + shape.swing * std::sin(TwoPi * t / period + phase) + noise);
    if (!(v > 0.0))
        return 0;
    return v >= double(shape.maximum) ? shape.maximum : quint32(v);
}

quint32 SimCountingWireless(int channel, quint32 sample)
{
    return quint32(1000 * (channel + 1)) + sample;
}

quint32 SimCountingSensorLink(int sensor, quint32 sample)
{
    return quint32(1000 + 100 * sensor) + sample;
}
