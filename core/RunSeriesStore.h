#pragma once

class CDataBranch;

// What the run recorder needs of the store it fills: runs and series by key.
// Implemented by the run data store, which owns the recorder.
class IRunSeriesStore
{
public:
    // A new run, listed last; its key.
    virtual int OpenRun() = 0;
    // A new series of a run (catalogue kind, sample interval, set-up list
    // position, measurement), listed in the run; its key.
    virtual int AddRunSeries(int runKey, int kind, double interval, int listIndex, int measurement) = 0;
    // The series of a key, or null when it no longer exists.
    virtual CDataBranch* Series(int key) const = 0;
    virtual bool RunHasSeries(int runKey) const = 0;
    virtual int RunCount() const = 0;

protected:
    ~IRunSeriesStore() = default;
};
