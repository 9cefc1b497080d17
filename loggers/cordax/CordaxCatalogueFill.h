#pragma once

#include "loggers/cordax/CordaxCatalogue.h"

// Copies what the sensor-link protocol reads of every slot out of the sensor
// catalogue (CSensorInfo). A template over the catalogue's type so that the
// protocol library needs neither its header nor its library; the owner that
// loads the catalogue instantiates it.
template <typename SensorCatalogue> void FillCordaxCatalogue(CCordaxCatalogue& table, const SensorCatalogue& catalogue)
{
    for (int slot = 0; slot < CCordaxCatalogue::SlotCount; ++slot) {
        const auto& sensor = *catalogue.Slot(slot);
        CordaxSlotInfo info;
        info.idLow = sensor.m_IdWindowLow;
        info.idHigh = sensor.m_IdWindowHigh;
        info.dataKind = sensor.m_InputKind;
        info.zeroFromLogger = sensor.m_UseLoggerCorrection;
        info.defaultZero = sensor.m_ZeroOffset;
        table.SetSlot(slot, info);
    }
}
