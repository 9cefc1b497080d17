#pragma once

// Per-channel state of the sample conversion exists for these channel
// positions: one per input of a logger's sample frame.
constexpr int ConversionChannels = 32;
inline bool ValidConversionChannel(int channel) { return channel >= 0 && channel < ConversionChannels; }
// Measurements of a catalogue slot.
constexpr int ConversionMeasurements = 8;
