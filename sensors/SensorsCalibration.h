#pragma once

#include "sensors/CalibrationType.h"
#include "sensors/SensorInfo.h"

#include <QDateTime>
#include <QMetaType>
#include <QMutex>

// The user calibration of one catalogue slot.
struct SensorCalibrationInfo {
    int type = CalibrationNone; // the kind in force
    double real1 = -1.0; // -1.0: no such point
    double measured1 = -1.0;
    int raw1 = -1;
    double real2 = -1.0;
    double measured2 = -1.0;
    int raw2 = -1;
    QDateTime date;
    double factor = 0.0; // drop volume, pulley radius, pulley option or diameter, by slot
    double gain = 1.0;
    double offset = 0.0;
    // An offset or two-point calibration is applied only while switched on; a
    // new calibration is on.
    bool inUse = true;
};

// What the calibration dialog sends when the user confirms it.
struct CalibrationValues {
    int type = CalibrationNone;
    double real1 = -1.0;
    double measured1 = -1.0;
    int raw1 = -1;
    double real2 = -1.0;
    double measured2 = -1.0;
    int raw2 = -1;
    QDateTime date;
    int iseIon = 0; // ion id 5000..5008, for the two ion-selective slots only
};
Q_DECLARE_METATYPE(CalibrationValues)

// One calibration record per catalogue slot, held in memory only and reset each
// time detection finds a logger. The dialogs and the set-up write on the GUI
// thread, the reset runs on the detection thread and the conversion reads on the
// process-data thread, so every record access goes through the one table lock.
class CSensorsCalibration
{
public:
    CSensorsCalibration();
    virtual ~CSensorsCalibration();
    CSensorsCalibration(const CSensorsCalibration&) = delete;
    CSensorsCalibration& operator=(const CSensorsCalibration&) = delete;

    void init();

    // Stores a confirmed calibration of a slot and derives its gain and offset.
    void setCalibrationValues(const CalibrationValues& values, int slot);
    // Derives the ion-selective line of a slot from its two stored points.
    void setISECalibration(int slot, int ion);
    // Switches the slot's offset or two-point calibration on or off, keeping it.
    void setUseCalibration(bool use, int slot);

    void RestoreSensorDefault(int slot);
    void RestoreDefaults();
    void SaveSensorsCalibrationInfo();

    // A copy of a slot's record, taken under the lock; a default record for a
    // slot outside 0..179.
    SensorCalibrationInfo GetCalibrationInfo(int slot) const;
    // The dialogs' own writes: the factor of the factor and option kinds, and the
    // drop-counter dialog's kind.
    void SetFactor(int slot, double factor);
    void SetType(int slot, int type);

    // The electrode slope (mV per decade) and standard potential (mV at 1 ppm) of a
    // completed two-point ion calibration of slot 130 or 131. False, leaving both
    // untouched, when none is in force, so the ion's own values apply.
    bool GetISECalibration(int slot, double& slope, double& standardPotential) const;

    // The factor a slot returns to on either reset.
    static double DefaultFactor(int slot);

    // --- The design's names: forwards only
    // No file is read: the defaults.
    void LoadSensorsCalibrationInfo() { RestoreDefaults(); }
    // --- End of the forwards.

private:
    bool deriveISE(SensorCalibrationInfo& record, int ion) const;
    void resetRecord(int slot);

    mutable QMutex m_Lock;
    SensorCalibrationInfo m_Calibration[SensorSlotCount];
    // Set only by a successful ion derivation; what GetISECalibration reports.
    bool m_ISECalibrated[SensorSlotCount] = {};
};
