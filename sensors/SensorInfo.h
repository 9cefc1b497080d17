#pragma once

#include "sensors/CalibrationType.h"
#include "sensors/SensorSlots.h"

#include <QPixmap>
#include <QString>

constexpr int SensorMeasurementCount = 8;
// Ion ids of the ion-selective electrode table: 5000..5008.
constexpr int ISEFirstIonId = 5000;
constexpr int ISEIonCount = 9;

// How a logger samples a sensor's input and frames its readings (m_InputKind).
enum SensorInputKind : short {
    TwoByteInput = 0,
    PulseTimedInput = 1, // two-byte reading of a pulse-timed sensor
    CountingInput = 2, // two-byte reading of a counting sensor
    DistanceInput = 3, // two-byte reading of the distance sensor
    TypedSensorInput = 4, // Sondrel-family sensor identified by a 16-bit type and range id
    AdapterInput = 153, // placeholder: framed like the sensor the user picks for the adapter
    AnalogInput = 4096, // two-byte analogue reading of a Cordax sensor
    TimerInput = 8192, // four-byte period in units of 1/24,000,000 s
    CountInput = 12288, // four-byte count
    EchoInput = 16384, // four-byte ultrasonic echo time (metres = time / 24e6 * 0.5 * 342)
};

// One measurement (quantity) of a catalogue slot.
class CSensorMeasuremntInfo
{
public:
    QString m_Name;
    QString m_Unit; // without its prefix
    short m_UnitPrefix = 0; // UnitPrefixCode; -1 shows no prefix text (heart-rate voltage)
    QString m_RangeText;
    double m_Min = 0.0; // in the unit with its prefix; default scale and clamp bounds
    double m_Max = 0.0;
    bool m_ClampToMax = true;
    bool m_ClampToMin = true;
    short m_MaxRateCode = 999; // 999: the slot's rate code applies
    short m_MinRateCode = 999;
    bool m_ActiveByDefault = false;
    int m_CalibrationType = CalibrationNone; // used when the slot's type is CalibrationPerMeasurement
};

// One catalogue slot; a plain copyable record (the set-up copies whole slots).
class CSensorParametersInfo
{
public:
    CSensorParametersInfo() { m_Measurements[0].m_ActiveByDefault = true; }

    QString m_Name;
    short m_MaxRateCode = 0;
    short m_MinRateCode = 0;
    short m_NumMeasurements = 0; // only the first m_NumMeasurements entries exist for the rest of the system
    CSensorMeasuremntInfo m_Measurements[SensorMeasurementCount];
    short m_AverageHalfWidth = 0;
    short m_DistanceHalfWidth = 0;
    // Cordax identification window [low, high); 0 and 0 for none.
    short m_IdWindowLow = 0;
    short m_IdWindowHigh = 0;
    short m_InputKind = TwoByteInput; // SensorInputKind
    bool m_UseLoggerCorrection = false;
    short m_SensorId = 0;
    float m_Gain = 0.0f; // single precision on purpose: conversions widen it to double
    int m_ZeroOffset = 0;
    QPixmap m_Icon;
    int m_CalibrationType = CalibrationNone;
    bool m_CanSetZero = false;
    int m_RangeCount = 0;
    int m_SubSensorCount = 0;
    int m_SubSensorIds[4] = {0, 0, 0, 0};
    int m_RangeSensorIds[4] = {0, 0, 0, 0};
    QString m_RangeNames[4];
    bool m_TriggerSupported = true;
    bool m_ReverseTrigger = false;
    bool m_Hidden = false; // companion channel: feeds another sensor's compensation only
    double m_FilterCutoff = -1.0; // Hz; -1.0 means no filter
    int m_AlternativeId = -1; // id of imported older data files; -1 none
    bool m_UseCalibration = true;
};

// One ion of the ion-selective electrode table.
struct ISEIonInfo {
    QString m_Name;
    double m_MinConcentration = 0.0; // ppm
    double m_MaxConcentration = 5.0; // ppm
    double m_MillivoltsPerCount = 0.0;
    double m_MillivoltOffset = 0.0; // mV at raw count 0
    double m_Slope = 0.0; // mV per decade; positive for cations, negative for anions
    double m_StandardPotential = 0.0; // mV at 1 ppm
};

// The electrode potential in mV of a raw ISE amplifier count.
double ISEMillivolts(const ISEIonInfo& ion, double raw);
// The concentration in ppm of a raw count, with the electrode's slope and standard
// potential taken from the ion, or from a two-point calibration in force.
double ISEConcentration(const ISEIonInfo& ion, double raw);
double ISEConcentration(const ISEIonInfo& ion, double raw, double slope, double standardPotential);

// The built-in sensor catalogue: 180 slots and the ion table. Filled once by
// LoadSensorInfo on the GUI thread, read without locks afterwards.
class CSensorInfo
{
public:
    CSensorInfo();
    virtual ~CSensorInfo();
    CSensorInfo(const CSensorInfo&) = delete;
    CSensorInfo& operator=(const CSensorInfo&) = delete;

    // Fills every slot, its icon and the ion table. Needs a GUI application (the
    // icons are pixmaps).
    void LoadSensorInfo();

    // The first slot 0..179 whose sensor id equals id, or -1.
    int GetIndexbyID(int id) const;
    // The slot a Cordax logger identifies from an identification reading: the first
    // slot 1..179 whose window holds it (low inclusive, high exclusive), or -1.
    int GetIndexbyIdReading(int reading) const;
    // The icon for a sensor id as stored with a series (imported series carry negative ids).
    QPixmap GetIconByID(int id) const;

    // The calibration the calibration dialog offers for a measurement of a slot:
    // the slot's kind, or the measurement's own when the slot's is per
    // measurement. CalibrationNone outside the catalogue or its measurements.
    int getCalibrationType(int slot, int measurement) const;
    // The force adapters (slots 159, 160) and the magnetic-field adapters (119, 120).
    static bool isForceAdapter(int slot);
    static bool isMagneticAdapter(int slot);
    // The ion-selective amplifiers (slots 130, 131), whose measurement is the
    // ion chosen for the channel.
    static bool isIonAmplifier(int slot) { return slot == 130 || slot == 131; }
    // slot inside the catalogue, 0 (no sensor) otherwise.
    static int boundedSlot(int slot) { return slot >= 0 && slot < SensorSlotCount ? slot : 0; }
    // The slot's entry, or null outside the catalogue.
    const CSensorParametersInfo* Slot(int slot) const
    {
        return slot >= 0 && slot < SensorSlotCount ? &m_Sensors[slot] : nullptr;
    }
    // Puts entry in place of a slot's; nothing outside the catalogue. Like
    // LoadSensorInfo, only while nothing converts with the catalogue.
    void ReplaceSlot(int slot, const CSensorParametersInfo& entry)
    {
        if (slot >= 0 && slot < SensorSlotCount)
            m_Sensors[slot] = entry;
    }

    ISEIonInfo getISEInfo(int ionId) const;
    QString getISEName(int ionId) const;
    void initISE();

    // Translates the "W/m²" unit and range texts again from their source texts.
    void FixStringTranslation();

private:
    CSensorParametersInfo m_Sensors[SensorSlotCount];
    ISEIonInfo m_IonTable[ISEIonCount];
};
