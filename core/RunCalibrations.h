#pragma once

#include "core/ConversionChannels.h"
#include "core/RunDataParts.h"

struct SensorCalibrationInfo;

// The user calibrations and set zeros the sample conversion applies. A run
// takes a channel's slot calibration, and each measurement's zero, once, at
// the channel's first sample: they cannot change while a run goes on (the
// set-up is locked), and the tables' locks would otherwise be taken for every
// reading. Single readings (one-off) read them afresh and cache nothing.
class CRunCalibrations
{
public:
    explicit CRunCalibrations(const CRunDataParts& parts);

    // A slot's calibration as the conversion applies it: an offset or
    // two-point calibration switched off stays stored, unapplied (type none).
    struct Applied {
        int slot = -1; // -1: not taken yet
        int type = 0;
        double gain = 1.0;
        double offset = 0.0;
        double factor = 0.0;
    };
    // The calibration of slot on a channel for this sample.
    Applied Calibration(int channel, int slot, long sample, bool oneOff);
    // The zero the user set for the measurement of the sensor at set-up
    // position sensorIndex; 0 when none is set.
    double Zero(int channel, int sensorIndex, int slot, short measurement, long sample, bool oneOff);

    // The calibration the logger reported for the sensor at a set-up position.
    float SetupFactor(int sensorIndex) const;
    float SetupOffset(int sensorIndex) const;

    // Every run takes its calibrations and zeros afresh.
    void ResetRun();

private:
    struct RunZero {
        int slot = -1; // -1: not taken yet
        int sensorIndex = -1;
        double value = 0.0; // 0 when no zero is set
    };
    double ReadZero(int sensorIndex, short measurement) const;
    // The first reading of a run on a channel, or a single reading.
    Applied TakeCalibration(int channel, int slot, bool oneOff);

    CRunDataParts m_Parts;
    Applied m_Calibration[ConversionChannels];
    RunZero m_Zero[ConversionChannels][ConversionMeasurements];
};

// Inline: the conversion asks for every reading, and a run's answer is cached.
inline CRunCalibrations::Applied CRunCalibrations::Calibration(int channel, int slot, long sample, bool oneOff)
{
    const Applied& cached = m_Calibration[channel];
    if (!oneOff && sample != 0 && cached.slot == slot)
        return cached;
    return TakeCalibration(channel, slot, oneOff);
}

inline double CRunCalibrations::Zero(
    int channel, int sensorIndex, int slot, short measurement, long sample, bool oneOff)
{
    if (oneOff || measurement < 0 || measurement >= ConversionMeasurements)
        return ReadZero(sensorIndex, measurement);
    RunZero& cached = m_Zero[channel][measurement];
    if (sample == 0 || cached.slot != slot || cached.sensorIndex != sensorIndex)
        cached = RunZero {slot, sensorIndex, ReadZero(sensorIndex, measurement)};
    return cached.value;
}
