#pragma once

// A few sensor-link catalogue slots with their real identification windows,
// data kinds, zero flags and default zeros, for tests that should not need the
// whole sensor catalogue.

#include "loggers/cordax/CordaxCatalogue.h"

namespace CordaxTest {

// Slots used by the tests.
enum Slot : int {
    Voltage25 = 1, // ±25 V: window 86..104, zero 2048 from the logger
    Voltage5 = 2, // 0..5 V: window 151..179, zero 0 from the logger
    Light = 5, // window 336..372, zero 0 of its own
    Voltage10 = 9, // ±10 V: window 559..640, zero 2048 from the logger
    PH = 13, // window 837..878, zero 682 of its own
    Flow = 22, // counter, window 1271..1273
    Distance = 25, // echo time, window 1472..1539
    SmartPulley = 36, // timer, window 185..186
};

inline CordaxSlotInfo SlotInfo(int low, int high, int kind, bool zeroFromLogger, int zero)
{
    CordaxSlotInfo info;
    info.idLow = low;
    info.idHigh = high;
    info.dataKind = kind;
    info.zeroFromLogger = zeroFromLogger;
    info.defaultZero = zero;
    return info;
}

inline CCordaxCatalogue Catalogue()
{
    CCordaxCatalogue c;
    c.SetSlot(Voltage25, SlotInfo(86, 104, CordaxKindAnalog, true, 2048));
    c.SetSlot(Voltage5, SlotInfo(151, 179, CordaxKindAnalog, true, 0));
    c.SetSlot(Light, SlotInfo(336, 372, CordaxKindAnalog, false, 0));
    c.SetSlot(Voltage10, SlotInfo(559, 640, CordaxKindAnalog, true, 2048));
    c.SetSlot(PH, SlotInfo(837, 878, CordaxKindAnalog, false, 682));
    c.SetSlot(Flow, SlotInfo(1271, 1273, CordaxKindCounter, false, 0));
    c.SetSlot(Distance, SlotInfo(1472, 1539, CordaxKindDistance, false, 0));
    c.SetSlot(SmartPulley, SlotInfo(185, 186, CordaxKindTimer, false, 0));
    return c;
}

} // namespace CordaxTest
