#pragma once

// The numbering of the sensor catalogue, the key by which every table of the
// program names a sensor. Apart from the catalogue's own header so that the
// logger layer sizes its slot tables by the same number without the
// catalogue's types.

// Catalogue slots 0..179: the sensor-link block (0..70) and the wireless block
// (71..179). A row added to either block must raise this number, or the
// catalogue does not compile; every slot table follows it.
constexpr int SensorSlotCount = 180;

// Slots 0..69 carry the sensor ids 180 + slot. A wireless logger names such a
// sensor, placed on an adapter, by that id, and is told it in the same way.
constexpr int AdapterSensorIdBase = 180;
