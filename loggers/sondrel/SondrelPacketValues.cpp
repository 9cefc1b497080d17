#include "loggers/sondrel/SondrelPacketValues.h"

#include "loggers/sondrel/SondrelCatalogue.h"

#include <QtGlobal>

#include <algorithm>

namespace {

quint32 BigEndian32(const unsigned char* p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// Ticks of the logger's 24 MHz clock per second, and the speed of sound (m/s)
// of the echo-time sensors.
constexpr double TicksPerSecond = 24000000.0;
constexpr double SpeedOfSound = 342.0;

} // namespace

void SondrelReadInstants(const SondrelChannelReading* channels, int channelCount, const unsigned char* bytes,
    int samples, double* last, double* values)
{
    const unsigned char* p = bytes;
    for (int k = 0; k < samples; ++k) {
        for (int j = 0; j < channelCount; ++j) {
            const SondrelChannelReading& c = channels[j];
            switch (c.format) {
            case SondrelFormatTicks:
                // The last byte carries only four bits of the period.
                last[j] = double(quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | (p[3] & 0xF0))
                    / TicksPerSecond;
                break;
            case SondrelFormatCount:
                last[j] = double(BigEndian32(p));
                break;
            case SondrelFormatEchoTime:
                last[j] = double(BigEndian32(p)) / TicksPerSecond * 0.5 * SpeedOfSound;
                break;
            default: {
                const int raw = p[0] * 256 + p[1];
                // Single precision: the logger's gain is a float, and so is its product.
                last[j] = c.loggerGain ? double(int(float(raw) * c.gain + c.offset)) : double(raw);
                break;
            }
            }
            p += c.width;
        }
        if (values)
            std::copy(last, last + channelCount, values + qint64(k) * channelCount);
    }
}
