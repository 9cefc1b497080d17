#pragma once

#include "loggers/LoggerSlotTable.h"

// What the sensor-link protocol reads of one sensor catalogue slot. The owner
// fills the table from the sensor catalogue once it is loaded
// (FillCordaxCatalogue); the protocol only reads it, so it runs the same in
// tests and in the program.
struct CordaxSlotInfo {
    int idLow = 0; // identification window [idLow, idHigh) of 12-bit sensor-link ids
    int idHigh = 0;
    int dataKind = 0; // high four bits: 0x1000 analog, 0x2000 timer, 0x3000 counter, 0x4000 distance
    bool zeroFromLogger = false; // take the sensor's zero from the logger's status
    int defaultZero = 0; // raw reading that converts to zero
};

// Sensor-link data kinds (the catalogue's input-kind word).
enum CordaxDataKind : int {
    CordaxKindAnalog = 0x1000, // 2 bytes, 12-bit reading
    CordaxKindTimer = 0x2000, // 4 bytes, 24 MHz ticks
    CordaxKindCounter = 0x3000, // 4 bytes, signed count
    CordaxKindDistance = 0x4000, // 4 bytes, ultrasonic echo time in 24 MHz ticks
};

class CCordaxCatalogue : public CLoggerSlotTable<CordaxSlotInfo>
{
public:
    // Slot whose window receives the ids 151..179 (folded onto its midpoint).
    static constexpr int FoldedIdSlot = 2;

    // The first slot 1..179 whose window holds id, or 0 when none does.
    int SlotOfId(int id) const;
    // (low + high) / 2 of the slot's window, truncated toward zero.
    int IdMidpoint(int slot) const;
};

// Bytes a sensor of this data kind takes in a data packet (0 for a kind the
// logger does not send).
int CordaxFieldWidth(int dataKind);
// The data kind proper: the high four bits of the catalogue's word.
inline int CordaxKindOf(int dataKindWord)
{
    return dataKindWord & 0xF000;
}
