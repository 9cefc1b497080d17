#pragma once

#include "sensors/SensorSlots.h"

#include <array>

// One record per sensor catalogue slot, as a logger family's protocol reads it.
// Each family keeps its own record type; the bounds checks live here once, so
// a slot number from a device never indexes past the table.
template <typename SlotInfo> class CLoggerSlotTable
{
public:
    static constexpr int SlotCount = SensorSlotCount;

    static bool IsValidSlot(int slot) { return slot >= 0 && slot < SlotCount; }

    void SetSlot(int slot, const SlotInfo& info)
    {
        if (IsValidSlot(slot))
            m_slots[slot] = info;
    }
    // The slot's record; an empty record for a slot outside the table.
    const SlotInfo& Slot(int slot) const
    {
        static const SlotInfo empty {};
        return IsValidSlot(slot) ? m_slots[slot] : empty;
    }

protected:
    std::array<SlotInfo, SlotCount> m_slots {};
};
