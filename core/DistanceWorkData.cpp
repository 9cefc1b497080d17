/*
 * Clears the distance conversion's work lists, either in bulk for the first inputs or for one
 * input and measurement slot.
 */
#include "core/DistanceWorkData.h"

void CDistanceWorkData::ClearFirstInputs()
{
    // The smoothing windows keep their values here; only Reset sets them.
    for (int input = 0; input < 8; ++input) {
        for (int m = 0; m < DistanceMeasurementSlots; ++m) {
            m_DistancePosition[input][m] = 0;
            m_DistanceValues[input][m].RemoveAll();
        }
    }
}

void CDistanceWorkData::Reset(int input, int measurement)
{
    if (input < 0 || input >= AcquisitionInputs || measurement < 0 || measurement >= DistanceMeasurementSlots)
        return;
    m_DistanceValues[input][measurement].RemoveAll();
    m_DistancePosition[input][measurement] = 0;
    // 2 x the catalogue's smoothing half-width + 1; the half-width is 0 in every slot.
    m_DistanceWindow[input] = 1;
}
