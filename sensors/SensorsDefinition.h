#pragma once

#include "files/CheckedSave.h"

#include <QMutex>
#include <QString>

class QDataStream;

// One user-defined sensor: a straight line through two points (input voltage ->
// value) and the integer parameters the Marqen loggers work with.
struct DefinedSensorsInfoStruct {
    QString name;
    QString unit;
    double voltage1 = 0.0;
    double voltage2 = 0.0;
    double value1 = 0.0; // value at voltage1
    double value2 = 0.0; // value at voltage2
    int multiplier = 0; // derived, 1..255
    int divider = 0; // derived, 1..255
    int scale = 0; // derived: the decimal scale divided by 10
    int offset = 0; // derived
};

// Up to ten user-defined sensors, kept in "Defined Sensors.ds" in the user's
// configuration folder.
class CSensorsDefinition
{
public:
    static constexpr short MaxSensors = 10;

    CSensorsDefinition();
    virtual ~CSensorsDefinition();
    CSensorsDefinition(const CSensorsDefinition&) = delete;
    CSensorsDefinition& operator=(const CSensorsDefinition&) = delete;

    void Initialize();
    void Load();
    // Writes the file whole; false, with the file that was there as it was,
    // when it could not be written (SaveFailure says why).
    bool Save();
    // Why the last save failed; empty after one that succeeded.
    const CSaveFailure& SaveFailure() const { return m_SaveFailure; }
    void Serialize(QDataStream& stream);
    void RestoreDefaults();

    QString GetFileName() const;
    bool HaveMoreRoom() const;
    bool AddNewSensor(QString name);
    void SetSensorInfo(
        short index, QString& name, QString& unit, double voltage1, double voltage2, double value1, double value2);
    short GetTotalNewDefinedSensors() const;
    QString GetSensorName(short index) const;
    DefinedSensorsInfoStruct* GetDefinedSensorsInfo(short index);
    DefinedSensorsInfoStruct GetDefinedSensorInfo(short index) const;

    // Derive a record's four integers. A line that gives none (equal voltages, no
    // positive value at 5 V, a decimal scale of 0) is refused: false, and the
    // record keeps the integers it had.
    bool CalculateMarqenSensorsParameters(short index);
    // The fraction multiplier/divider (each 1..255) closest to x; the first pair
    // in scan order wins a tie.
    static void FindClosestMulDiv(double x, int& multiplier, int& divider);

    // --- The design's names: forwards only
    bool CalculateSensorsParameters(short index) { return CalculateMarqenSensorsParameters(index); }
    // --- End of the forwards.

private:
    QString m_FileName;
    short m_Count = 0;
    DefinedSensorsInfoStruct m_Sensors[MaxSensors];
    bool m_Storing = false;
    QMutex m_FileLock;
    CSaveFailure m_SaveFailure;
};
