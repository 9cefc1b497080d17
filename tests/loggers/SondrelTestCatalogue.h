#pragma once

// The catalogue slots the wireless tests use, with the sensor catalogue's own
// values for them (ids, input kinds, sub-sensor and range ids, trigger flags).

#include "loggers/sondrel/SondrelCatalogue.h"

#include <initializer_list>

inline SondrelSlotInfo TestSlot(int id, int format, std::initializer_list<int> measurements = {},
    std::initializer_list<int> ranges = {}, bool reverse = false, bool gain = false, int zero = 0)
{
    SondrelSlotInfo info;
    info.sensorId = id;
    info.sampleFormat = format;
    int i = 0;
    for (int m : measurements)
        info.measurementIds[i++] = m;
    info.measurementIdCount = i;
    i = 0;
    for (int r : ranges)
        info.rangeIds[i++] = r;
    info.reverseTrigger = reverse;
    info.loggerGain = gain;
    info.zeroConst = zero;
    return info;
}

inline CSondrelCatalogue SondrelTestCatalogue()
{
    CSondrelCatalogue c;
    // The other family's block: slot s carries id 180 + s.
    for (int slot = 0; slot < 70; ++slot)
        c.SetSlot(slot, TestSlot(180 + slot, slot == 0 ? 0 : 4096));
    c.SetSlot(22, TestSlot(202, 12288)); // a four-byte count
    c.SetSlot(25, TestSlot(205, 16384)); // a four-byte echo time
    c.SetSlot(36, TestSlot(216, 8192)); // a four-byte period
    c.SetSlot(70, TestSlot(0, 0));
    c.SetSlot(72, TestSlot(2, 0, {}, {}, true, false, 624)); // "Temperature", reverse trigger
    c.SetSlot(73, TestSlot(3, 0, {}, {}, false, false, 682)); // "Humidity 5%"
    c.SetSlot(77, TestSlot(7, 0, {}, {7, 8}, false, true)); // "UV", logger gain
    c.SetSlot(80, TestSlot(74, 153)); // "Empty" adapter
    c.SetSlot(111, TestSlot(76, 0)); // "PhotoGate"
    c.SetSlot(123, TestSlot(256, 0, {256}, {256, 257, 258})); // "Voltage" ±25
    c.SetSlot(124, TestSlot(257, 0, {256}, {256, 257, 258}));
    c.SetSlot(125, TestSlot(258, 0, {256}, {256, 257, 258}));
    c.SetSlot(130, TestSlot(1792, 4, {1792}, {1792, 1793})); // "ISE Amplifier"
    c.SetSlot(131, TestSlot(1793, 4, {1792}, {1792, 1793}));
    c.SetSlot(136, TestSlot(512, 4, {512, 672})); // "Conductivity "
    c.SetSlot(137, TestSlot(672, 4, {512, 672})); // its temperature companion
    c.SetSlot(161, TestSlot(3073, 4, {3073, 3233}, {3072, 3073})); // "Dual Axis Magnetic" X
    c.SetSlot(162, TestSlot(3233, 4, {3073, 3233}, {3072, 3073})); // Y
    c.SetSlot(163, TestSlot(3072, 4, {3072, 3232, 3248}, {3072, 3073})); // "Triple Axis Magnetic" X
    c.SetSlot(164, TestSlot(3232, 4, {3072, 3232, 3248}, {3072, 3073})); // Y
    c.SetSlot(165, TestSlot(3248, 4, {3072, 3232, 3248}, {3072, 3073})); // Z
    return c;
}
