#include "loggers/cordax/CordaxSetupBridge.h"

#include "core/SetupInfo.h"

CordaxRequestSetup ReadCordaxRequestSetup(const CSetupInfo& setup)
{
    CordaxRequestSetup out;
    const CSetupInfo::Locker lock(&setup);
    for (const CSesnorProperties* sensor : setup.m_SelectedSensorList) {
        CordaxSelectedSensor selected;
        if (sensor) {
            selected.slot = sensor->m_SensorSlot;
            selected.activeMeasurements = sensor->ActiveMeasurementCount();
        }
        out.sensors.append(selected);
    }
    out.timingMeasurement = setup.m_TimingMeasurement;
    out.timingMethod = setup.m_TimingMethod;
    out.flagWidth = setup.m_TimingWidth;
    out.gateDistance = setup.m_TimingDistance;
    return out;
}

CordaxSetupTrigger ReadCordaxSetupTrigger(const CSetupInfo& setup)
{
    CordaxSetupTrigger out;
    const CSetupInfo::Locker lock(&setup);
    out.sensor = setup.m_TriggerSensor;
    out.rawLevel = setup.m_TriggerRawLevel;
    return out;
}
