/*
 * Copies values out of the experiment set-up into plain structs. Each reader holds the set-up's
 * lock until its copy is finished, so the values in one struct belong to the same moment.
 */
#include "loggers/cordax/CordaxSetupBridge.h"

#include "core/SetupInfo.h"

CordaxRequestSetup ReadCordaxRequestSetup(const CSetupInfo& setup)
{
    CordaxRequestSetup out;
    const CSetupInfo::Locker lock(&setup);
    for (const CSesnorProperties* sensor : setup.SelectedSensorList()) {
        CordaxSelectedSensor selected;
        if (sensor) {
            selected.slot = sensor->SensorSlot();
            selected.activeMeasurements = sensor->ActiveMeasurementCount();
        }
        // A null list entry is appended with default values, so out.sensors keeps the positions of
        // the set-up's list.
        out.sensors.append(selected);
    }
    out.timingMeasurement = setup.TimingMeasurement();
    out.timingMethod = setup.TimingMethod();
    out.flagWidth = setup.TimingWidth();
    out.gateDistance = setup.TimingDistance();
    return out;
}

CordaxSetupTrigger ReadCordaxSetupTrigger(const CSetupInfo& setup)
{
    CordaxSetupTrigger out;
    const CSetupInfo::Locker lock(&setup);
    out.sensor = setup.TriggerSensor();
    out.rawLevel = setup.TriggerRawLevel();
    return out;
}
