#pragma once

#include "loggers/LoggerSlotTable.h"

// What the wireless protocol reads of one sensor catalogue slot. The logic
// manager fills the table from the sensor catalogue once it is loaded; the
// protocol code only ever reads it, so it works the same in tests and in the
// program.
struct SondrelSlotInfo {
    int sensorId = 0; // 16-bit id the loggers report
    int sampleFormat = 0; // input kind: 0..4, 153, 4096, 8192, 12288, 16384
    int measurementIdCount = 0; // entries one physical sensor reports as (0..4)
    int measurementIds[4] = {}; // base id of each of those entries
    int rangeIds[4] = {}; // id of each choosable range
    bool reverseTrigger = false; // the logger's trigger sense is swapped for this sensor
    bool loggerGain = false; // apply the gain and offset the logger reports
    int zeroConst = 0; // raw reading that converts to zero
};

// Sample format codes the frames treat specially.
enum SondrelSampleFormat : int {
    SondrelFormatCombined = 4, // a sensor identified by type and range, one slot per measurement
    SondrelFormatAdapter = 153, // adapter: the sensor the user placed on it gives the meaning
    SondrelFormatTicks = 8192, // 4 bytes: period in 1/24,000,000 s
    SondrelFormatCount = 12288, // 4 bytes: count
    SondrelFormatEchoTime = 16384, // 4 bytes: ultrasonic echo time in 1/24,000,000 s
};

class CSondrelCatalogue : public CLoggerSlotTable<SondrelSlotInfo>
{
public:
    // First slot of the wireless family's own sensors.
    static constexpr int FirstSondrelSlot = 71;

    // The first slot from 0 whose id equals id, or -1.
    int GetIndexbyID(int id) const;
    // The first wireless slot (71..179) whose id equals id, or 0, the empty slot.
    int ConvertFwSensoreIdToSensorInfoPostion(int id) const;
    // The reverse-trigger flag of the slot that carries this id; false for none.
    bool isReverseTrigger(int sensorId) const;
};

// Bytes one value of a channel of this format takes in a data packet: four for
// the timer, count and echo-time formats, two for every other (an adapter's
// values are always two bytes).
int SondrelValueWidth(int sampleFormat);
