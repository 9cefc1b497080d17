#pragma once

#include "core/RunTargets.h"
#include "core/SafeArray.h"

// Measurement slots of the distance work data per input.
constexpr int DistanceMeasurementSlots = 6;

// The distance work data of the acquisition, per input and measurement slot:
// a list of values, its conversion position, and per input the smoothing
// window. The distance conversion empties an input's lists at its first
// sample; nothing in the system appends to them.
class CDistanceWorkData
{
public:
    // Empties the lists of the first 8 inputs and zeroes their positions.
    void ClearFirstInputs();
    // At an input's first sample: empties (input, measurement slot) and sets
    // the input's smoothing window. Out-of-range indexes are ignored.
    void Reset(int input, int measurement);

    // The list and conversion position of (input, measurement slot), and the
    // input's smoothing window; the indexes are the caller's to check.
    CSafeArray<double>& Values(int input, int measurement) { return m_DistanceValues[input][measurement]; }
    int Position(int input, int measurement) const { return m_DistancePosition[input][measurement]; }
    void SetPosition(int input, int measurement, int position) { m_DistancePosition[input][measurement] = position; }
    short Window(int input) const { return m_DistanceWindow[input]; }

private:
    CSafeArray<double> m_DistanceValues[AcquisitionInputs][DistanceMeasurementSlots];
    int m_DistancePosition[AcquisitionInputs][DistanceMeasurementSlots] = {};
    short m_DistanceWindow[AcquisitionInputs] = {};
};
