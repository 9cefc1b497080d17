/*
 * Looks up sensor slots by identification window and gives the packet width of each data kind.
 */
#include "loggers/cordax/CordaxCatalogue.h"

int CCordaxCatalogue::SlotOfId(int id) const
{
    for (int slot = 1; slot < SlotCount; ++slot) {
        const CordaxSlotInfo& s = m_slots[slot];
        // The upper bound is exclusive, so a default window of 0 to 0 matches no id; where windows
        // overlap, the lowest slot wins.
        if (s.idLow <= id && id < s.idHigh)
            return slot;
    }
    return 0;
}

int CCordaxCatalogue::IdMidpoint(int slot) const
{
    const CordaxSlotInfo& s = Slot(slot);
    return (s.idLow + s.idHigh) / 2;
}

int CordaxFieldWidth(int dataKind)
{
    switch (CordaxKindOf(dataKind)) {
    case CordaxKindAnalog:
        return 2;
    case CordaxKindTimer:
    case CordaxKindCounter:
    case CordaxKindDistance:
        return 4;
    default:
        return 0;
    }
}
