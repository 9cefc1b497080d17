#pragma once

// The catalogue's contents as plain tables, one row per slot, read by
// CSensorInfo::LoadSensorInfo and by the calibration table. A row gives only
// what differs from a slot's defaults; texts are the untranslated sources.

#include "sensors/SensorInfo.h"

namespace SensorCatalogue {

// Slot flags. Triggering and calibration are on by default, so those two are
// named by their opposites.
enum SlotFlag : unsigned {
    NoFlags = 0,
    CanSetZero = 1u << 0,
    NoTrigger = 1u << 1,
    LoggerCorrection = 1u << 2,
    ReverseTrigger = 1u << 3,
    Hidden = 1u << 4,
    NoCalibration = 1u << 5,
};

enum Clamp : unsigned char { ClampNone = 0, ClampMax = 1, ClampMin = 2, ClampBoth = 3 };

// Unit prefixes of a measurement; NoText is the heart-rate voltage's -1.
enum Prefix : short { NoPrefix = 0, Kilo = 1, Milli = 2, Micro = 3, NoText = -1 };

// Short names for the calibration kinds, so that a row fits on a line.
enum : int {
    NoCal = CalibrationNone,
    Offset = CalibrationOffset,
    TwoPoint = CalibrationTwoPoint,
    Factor = CalibrationFactor,
    Choice = CalibrationFactorChoice,
    PerMeas = CalibrationPerMeasurement,
    Option = CalibrationOption,
};

constexpr double NoFilter = -1.0;
constexpr int NoAlt = -1;

struct MeasurementRow {
    const char* name = nullptr; // null: no such measurement
    const char* unit = "";
    short prefix = NoPrefix;
    const char* range = "";
    double min = 0.0;
    double max = 0.0;
    unsigned char clamp = ClampBoth;
    short minRate = 999;
    short maxRate = 999;
    bool active = false; // measurement 0 is always active by default
    int calibration = NoCal;

    constexpr MeasurementRow() = default;
    constexpr MeasurementRow(const char* n, const char* u, short p, const char* r, double lo, double hi)
        : name(n)
        , unit(u)
        , prefix(p)
        , range(r)
        , min(lo)
        , max(hi)
    { }
    constexpr MeasurementRow clamped(unsigned char c) const
    {
        MeasurementRow m = *this;
        m.clamp = c;
        return m;
    }
    constexpr MeasurementRow rates(short lo, short hi) const
    {
        MeasurementRow m = *this;
        m.minRate = lo;
        m.maxRate = hi;
        return m;
    }
    constexpr MeasurementRow activeByDefault() const
    {
        MeasurementRow m = *this;
        m.active = true;
        return m;
    }
    constexpr MeasurementRow calibrated(int type) const
    {
        MeasurementRow m = *this;
        m.calibration = type;
        return m;
    }
};
using M = MeasurementRow;

struct SlotRow {
    short slot; // equals the row's index in the catalogue; checked at compile time
    short id;
    int altId;
    const char* name;
    short inputKind;
    int calibration;
    short minRate;
    short maxRate;
    double filterCutoff;
    float gain;
    int zero;
    short windowLow;
    short windowHigh;
    const char* icon; // file under ":/images/Sensors/"
    unsigned flags;
    MeasurementRow m[SensorMeasurementCount - 1];
};

struct RangeChoice {
    int id = 0;
    const char* name = nullptr; // null: no such range
};

// Range choices and sub-sensor ids shared by the slots of one physical sensor.
struct RangeRow {
    short members[4]; // the slots; 0: unused (slot 0 never has ranges)
    RangeChoice ranges[3];
    int subSensorIds[4]; // 0: unused
};

struct IonRow {
    const char* name;
    double minConcentration;
    double maxConcentration;
    double millivoltsPerCount;
    double millivoltOffset;
    double slope;
    double standardPotential;
};

constexpr int LinkBlockSize = 71; // slots 0..70
constexpr int WirelessBlockSize = 109; // slots 71..179
static_assert(LinkBlockSize + WirelessBlockSize == SensorSlotCount,
    "the two blocks fill the catalogue: a row added to a block raises SensorSlotCount");

extern const SlotRow kLinkBlock[LinkBlockSize];
extern const SlotRow kWirelessBlock[WirelessBlockSize];
extern const RangeRow kWirelessRanges[];
extern const int kWirelessRangeCount;
extern const IonRow kIons[ISEIonCount];

// The row of a slot 0..SensorSlotCount - 1, or null.
const SlotRow* slotRow(int slot);

} // namespace SensorCatalogue
