#pragma once

#include <QString>

class CDataBranch;

// One registered online function: a function of the functions dialog whose
// sources are live inputs of the set-up. The logic manager holds a table of ten;
// the functions dialog fills a record, the data store binds it to the new run's
// series when a run starts, and the online-function calculator then extends its
// output series frame by frame. Default-constructed in its empty state.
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
    // Bound at run start; point at series of the run that bound them.
    int G1Key = -1; // key of G1's series in the bound run; -1 when the run has none
    int G2Key = -1;
    CDataBranch* G1Branch = nullptr;
    CDataBranch* G2Branch = nullptr;
    CDataBranch* OutputBranch = nullptr;
    // Progress through the sources.
    int G1Index = -1;
    int G2Index = -1;
    int LastExtremeIndex = -1000; // -1000: no extreme accepted yet
    bool SamplesMatched = false;
};

// Size of the logic manager's online-function table.
constexpr int MaxOnLineFunctions = 10;
