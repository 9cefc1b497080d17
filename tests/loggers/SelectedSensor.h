#pragma once

// A sensor of the set-up as the user selects it: its catalogue slot and one
// measurement, active unless said otherwise. The set-up takes ownership.

#include "core/SetupInfo.h"

inline CSesnorProperties* SelectedSensor(int slot, bool active = true)
{
    auto* sensor = new CSesnorProperties;
    sensor->Describe(slot, QString());
    auto* measurement = new CMeasurementSetup;
    measurement->active = active;
    sensor->SetMeasurements({measurement});
    return sensor;
}
