#pragma once

#include <QMutex>
#include <QString>

// One registered online function: a function of the functions dialog whose
// sources are live inputs of the set-up. The functions dialog fills a record,
// the data store binds it to the new run's series when a run starts, and the
// online-function calculator then extends its output series frame by frame.
// Records name series by key only: a series can be deleted on the GUI thread
// while the calculator works on the acquisition thread, so each use looks the
// key up. Default-constructed in its empty state.
struct OnLineFunctionsInfo {
    short FunctionId = -1;
    int G1SensorIndex = -1; // set-up list position of G1's sensor; -1: G1 is not a live input
    int G2SensorIndex = -1;
    int G1MeasurementIndex = -1;
    int G2MeasurementIndex = -1;
    bool G1IsTime = false; // the source stands for the time of its series, not its values
    bool G2IsTime = false;
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
    QString Name;
    QString Unit;
    short UnitPrefix = 0;
    // Bound at run start to series of the run that bound them; -1 when unbound
    // (no such source in the run, or the series was deleted since).
    int G1Key = -1;
    int G2Key = -1;
    int OutputKey = -1;
    // Progress through the sources, kept by the calculator
    // (CCalculateOnLineFunctions): G1Index and G2Index count the samples of G1
    // and G2 taken so far (0 when bound), so the first point is sample 0's.
    int G1Index = -1;
    int G2Index = -1;
    int LastExtremeIndex = -1000; // -1000: no extreme accepted yet
    bool SamplesMatched = false;
    int PreviousIndex = -1; // the last G1 sample taken that had a value; -1: none yet
    double Sum = 0.0; // the integral's area so far
    double Reference = 0.0; // Delta Y's first value
    int ScanPhase = 0; // envelope and frequency: where the scan at G1Index stands (see the calculator)

    // Bound to a new run: nothing of it taken yet.
    void ResetProgress()
    {
        G1Index = 0;
        G2Index = 0;
        LastExtremeIndex = -1000;
        SamplesMatched = false;
        PreviousIndex = -1;
        Sum = 0.0;
        Reference = 0.0;
        ScanPhase = 0;
    }
};

// Size of the online-function table.
constexpr int MaxOnLineFunctions = 10;

// The table of online functions, held by the run data store: filled by the
// functions dialog and cleared by the set-up (GUI thread), bound when a run
// starts and advanced by the calculator (acquisition thread). One lock guards
// the records, held only inside these calls. A second one, the work lock, is
// held by the calculator for a whole pass over the table (it reads and appends
// to the series the records name): replacing a record and forgetting a series
// take it too, so a series is never freed, nor a record replaced, under a pass.
class COnLineFunctionTable
{
public:
    // The number of records in use, 0 to MaxOnLineFunctions.
    short Count() const;
    // Sets the number in use (clamped); the set-up sets 0 to clear every function.
    void SetCount(short count);
    // A copy of record i; an empty record outside the table.
    OnLineFunctionsInfo Record(int i) const;
    // Replaces record i; ignored outside the table. Waits for a pass of the calculator.
    void SetRecord(int i, const OnLineFunctionsInfo& record);
    // A series is deleted: every record that names it is unbound from it. Waits
    // for a pass of the calculator, which may be working on the series.
    void ForgetSeries(int key);

    // The calculator: its pass holds the work lock, and it stores a record's
    // progress with StoreProgress while it does (SetRecord would wait for it).
    QMutex& WorkLock() { return m_WorkMutex; }
    void StoreProgress(int i, const OnLineFunctionsInfo& record);

private:
    QMutex m_WorkMutex; // taken before m_Mutex, never after it
    mutable QMutex m_Mutex;
    OnLineFunctionsInfo m_Records[MaxOnLineFunctions];
    short m_Count = 0;
};
