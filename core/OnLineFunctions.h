#pragma once

#include <QString>

class CDataManager;
struct OnLineFunctionsInfo;

// The online functions: functions of the functions list whose sources are live
// inputs, extended frame by frame while a run is acquired. The functions dialog
// registers them (GUI thread, never during a run); the run data store binds
// them to the series of each new run; the logic manager has them extended on
// the acquisition thread after every stored frame and finished when the run
// ends. Each point is the one the stored function, computed over the whole run
// afterwards, gives for that sample: the same formulas (FunctionValues.h,
// SeriesCalculus.h), from the run's first sample to its last.
//
// Every call costs what the new samples cost: each record keeps how far it got
// in its sources and reads only from there on (a few samples back where a
// point needs its neighbours).
class CCalculateOnLineFunctions
{
public:
    // The store whose table and series it works on; it outlives the calculator.
    explicit CCalculateOnLineFunctions(CDataManager& store);
    CCalculateOnLineFunctions(const CCalculateOnLineFunctions&) = delete;
    CCalculateOnLineFunctions& operator=(const CCalculateOnLineFunctions&) = delete;

    // Registers a function (FunctionId) of G1 and G2: a source that is not a
    // live input passes -1 as its sensor position. 0 when the table is full
    // (nothing changes), else 1.
    int AddOnLineFunction(int g1SensorIndex, int g2SensorIndex, int g1MeasurementIndex, int g2MeasurementIndex,
        const QString& name, const QString& unit, short unitPrefix, short functionId, double A, double B, double C,
        bool g1IsTime, bool g2IsTime);

    // Extends every bound record by the samples stored since the last call. A
    // record without its sources in the run is passed over; the others go on.
    void CalculateOnLineFunctions();
    // The run has ended: also the points that wait for a next sample that will
    // not come (the derivative's last sample, the last extreme's decision).
    void FinishOnLineFunctions();

private:
    void Pass(bool runEnded);
    // One record's new points; false when it has no step here.
    void Extend(OnLineFunctionsInfo& record, bool runEnded);

    CDataManager& m_Store;
};
