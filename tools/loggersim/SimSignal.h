#pragma once

// The readings a simulated logger sends when a test gives it no values of its
// own: per sensor a slow, smooth wave with a little noise, inside the range of
// readings a real sensor of that kind delivers (a 12-bit converter's 0..4095
// for analog sensors). The value at a sample is a pure function of the seed,
// the channel, the sample number and the run's rate, so a run is the same
// whatever the packets, the timing or the order of the requests.
//
// The counting readings (a channel's base plus the sample number) are kept for
// tests that check exact values; they leave a 12-bit range after a few seconds
// at a fast rate.

#include <QtGlobal>

// What a channel's readings look like: a wave around centre with the given
// swing and period, plus noise of at most `noise`, held inside 0..maximum.
struct SimSignalShape {
    double centre = 2048.0;
    double swing = 600.0;
    double periodSeconds = 20.0;
    double noise = 3.0;
    quint32 maximum = 4095;
};

// Shapes by what the logger sends for a channel. Two-byte analog channels get
// the 12-bit scale unless the wireless catalogue slot says its sensor sends
// 16-bit or engineering values.
enum class SimReading { Analog12, Ticks, Count, EchoTime };
SimSignalShape SimShapeOf(SimReading reading, int slot = 0);

class CSimSignal
{
public:
    explicit CSimSignal(quint32 seed = 1);
    quint32 Seed() const { return m_seed; }

    // The reading of a channel at a sample; perSecond is the run's rate (0 or
    // less: one sample a second, as for manual samples and snapshots).
    quint32 Value(const SimSignalShape& shape, int channel, quint32 sample, double perSecond) const;

private:
    quint32 m_seed;
};

// The counting readings of the wireless family (1000 per channel, plus the
// sample number) and of the sensor-link family (1000 + 100 per sensor, plus it).
quint32 SimCountingWireless(int channel, quint32 sample);
quint32 SimCountingSensorLink(int sensor, quint32 sample);
