#pragma once

// The raw values of a wireless data packet's sampling instants, as the run
// tracker stores them: each channel read by its catalogue format (a reading of
// two bytes, a period or an echo time in ticks of the logger's 24 MHz clock, a
// count), one instant after the other.

// How one channel's values are read, fixed for the whole packet.
struct SondrelChannelReading {
    int format = 0; // the catalogue's sample format (SondrelCatalogue.h); 0 for a plain reading
    int width = 2; // bytes of one value
    bool loggerGain = false; // a plain reading scaled by the logger's gain and offset
    float gain = 1.0f;
    float offset = 0.0f;
};

// Reads `samples` instants of `channelCount` channels from bytes, which the
// caller has checked hold them all: each instant's values into `last` (which
// keeps the last instant's), and, when values is not null, into values
// instant after instant (samples * channelCount of them).
void SondrelReadInstants(const SondrelChannelReading* channels, int channelCount, const unsigned char* bytes,
    int samples, double* last, double* values);
