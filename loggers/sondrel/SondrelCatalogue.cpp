/*
 * Searches the sensor table slot by slot, so the lowest slot wins when an id repeats, and gives
 * the byte width of a value from its sample format.
 */
#include "loggers/sondrel/SondrelCatalogue.h"

int CSondrelCatalogue::GetIndexbyID(int id) const
{
    for (int slot = 0; slot < SlotCount; ++slot)
        if (m_slots[slot].sensorId == id)
            return slot;
    return -1;
}

int CSondrelCatalogue::ConvertFwSensoreIdToSensorInfoPostion(int id) const
{
    for (int slot = FirstSondrelSlot; slot < SlotCount; ++slot)
        if (m_slots[slot].sensorId == id)
            return slot;
    // Slot 0 lies below the searched range, so it cannot be mistaken for a match.
    return 0;
}

bool CSondrelCatalogue::isReverseTrigger(int sensorId) const
{
    const int slot = GetIndexbyID(sensorId);
    return slot >= 0 && m_slots[slot].reverseTrigger;
}

int SondrelValueWidth(int sampleFormat)
{
    switch (sampleFormat) {
    case SondrelFormatTicks:
    case SondrelFormatCount:
    case SondrelFormatEchoTime:
        return 4;
    default:
        return 2;
    }
}
