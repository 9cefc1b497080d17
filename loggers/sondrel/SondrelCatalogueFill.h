#pragma once

#include "loggers/sondrel/SondrelCatalogue.h"

// Copies what the wireless protocol reads of every slot out of the sensor
// catalogue (CSensorInfo). A template over the catalogue's type so that the
// protocol library needs neither its header nor its library; the owner that
// loads the catalogue instantiates it.
template <typename SensorCatalogue>
void FillSondrelCatalogue(CSondrelCatalogue& table, const SensorCatalogue& catalogue)
{
    for (int slot = 0; slot < CSondrelCatalogue::SlotCount; ++slot) {
        const auto& sensor = *catalogue.Slot(slot);
        SondrelSlotInfo info;
        info.sensorId = sensor.m_SensorId;
        info.sampleFormat = sensor.m_InputKind;
        info.measurementIdCount
            = sensor.m_SubSensorCount < 0 ? 0 : (sensor.m_SubSensorCount > 4 ? 4 : sensor.m_SubSensorCount);
        for (int i = 0; i < 4; ++i) {
            info.measurementIds[i] = sensor.m_SubSensorIds[i];
            info.rangeIds[i] = sensor.m_RangeSensorIds[i];
        }
        info.reverseTrigger = sensor.m_ReverseTrigger;
        info.loggerGain = sensor.m_UseLoggerCorrection;
        info.zeroConst = sensor.m_ZeroOffset;
        table.SetSlot(slot, info);
    }
}
