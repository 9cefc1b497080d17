#pragma once

// Where both logger families put what they receive: the run data store's run
// recorder takes the entries, packets, conversions and timing values, the
// store itself the timing series' points, and the windows hear of new samples
// through one coalesced notice.

#include "loggers/LoggerPorts.h"
#include "loggers/NewDataNotice.h"

class CCalculateOnLineFunctions;
class CDataManager;
class CPradovalSignals;
class CRunRecorder;

class CLoggerRunDataSink : public ILoggerRunData
{
public:
    // Lives on the GUI thread; store (with its recorder), online functions and
    // hub outlive it.
    CLoggerRunDataSink(CDataManager& store, CCalculateOnLineFunctions& onlineFunctions, CPradovalSignals& hub);
    CLoggerRunDataSink(const CLoggerRunDataSink&) = delete;
    CLoggerRunDataSink& operator=(const CLoggerRunDataSink&) = delete;

    void CreateDataEntries(ILogger* logger, unsigned char kind) override;
    void ConvertAndStore(ILogger* logger, const double* values, int samples, int count, const unsigned char* positions,
        bool download) override;
    void ConvertAndStoreLastOnlineSamples(ILogger* logger, int sensors) override;
    void SetTables(ILogger* logger) override;
    void InitBeforRun(ILogger* logger) override;
    double CalculateTimingValue(
        unsigned char kind, double a, double b, double c, double d, double e, ILogger* logger) override;
    double CalculateSondrelTimingValue(int gate, long time, int edgeFlag, ILogger* logger, bool& valid) override;
    bool AppendTimingValue(double x, double y) override;
    short PreviousCrossingValue() override;
    void SetPreviousCrossingValue(short value) override;
    // A sample of a live run was stored. The hub hears of new data at most once
    // per CNewDataNotice::IntervalMs, however fast samples come, and always
    // after the last one.
    void NotifyNewData() override;
    void FlushNewDataNotice() override;

private:
    CDataManager& m_store;
    CRunRecorder& m_recorder;
    CCalculateOnLineFunctions& m_onlineFunctions;
    CNewDataNotice m_newDataNotice;
};
