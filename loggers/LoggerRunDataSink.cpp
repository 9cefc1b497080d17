/*
 * Hands what the logger families receive to the part that keeps it. Packets, conversions and
 * timing calculations go straight to the store's run recorder, while finished timing points go to
 * the store itself. New-data notices pass through a member that spaces them out. The methods do no
 * checking and keep no run state here, so null loggers and bad counts reach the recorder as given.
 * Order matters only at a run's end, where FlushNewDataNotice must come after the last samples
 * were stored.
 */
#include "loggers/LoggerRunDataSink.h"

#include "core/DataManager.h"
#include "core/OnLineFunctions.h"

// The recorder is asked for once and kept as a reference, so the store must keep the same recorder
// as long as this object lives.
CLoggerRunDataSink::CLoggerRunDataSink(
    CDataManager& store, CCalculateOnLineFunctions& onlineFunctions, CPradovalSignals& hub)
    : m_store(store)
    , m_recorder(store.Recorder())
    , m_onlineFunctions(onlineFunctions)
    , m_newDataNotice(hub)
{ }

void CLoggerRunDataSink::CreateDataEntries(ILogger* logger, unsigned char kind)
{
    m_recorder.CreateDataEntries(logger, kind);
}

void CLoggerRunDataSink::ConvertAndStore(
    ILogger* logger, const double* values, int samples, int count, const unsigned char* positions, bool download)
{
    m_recorder.ConvertAndStorePacket(logger, values, samples, count, positions, download);
}

void CLoggerRunDataSink::ConvertAndStoreLastOnlineSamples(ILogger* logger, int sensors)
{
    m_recorder.ConvertAndStoreLastOnlineSamples(logger, sensors, nullptr);
}

void CLoggerRunDataSink::SetTables(ILogger* logger)
{
    m_recorder.Conversion().SetTables(logger);
}

void CLoggerRunDataSink::InitBeforRun(ILogger* logger)
{
    m_recorder.InitBeforRun(logger);
}

double CLoggerRunDataSink::CalculateTimingValue(
    unsigned char kind, double a, double b, double c, double d, double e, ILogger* logger)
{
    return m_recorder.CalculateTimingValue(kind, a, b, c, d, e, logger);
}

double CLoggerRunDataSink::CalculateSondrelTimingValue(int gate, long time, int edgeFlag, ILogger* logger, bool& valid)
{
    return m_recorder.CalculateSondrelTimingValue(gate, time, edgeFlag, logger, valid);
}

bool CLoggerRunDataSink::AppendTimingValue(double x, double y)
{
    return m_store.AppendToFirstSeriesOfLastRun(x, y);
}

short CLoggerRunDataSink::PreviousCrossingValue()
{
    return m_recorder.PreviousCrossingValue();
}

void CLoggerRunDataSink::SetPreviousCrossingValue(short value)
{
    m_recorder.SetPreviousCrossingValue(value);
}

void CLoggerRunDataSink::NotifyNewData()
{
    m_newDataNotice.Notify();
}

void CLoggerRunDataSink::FlushNewDataNotice()
{
    // The run's samples are all in: the online functions take the points that
    // waited for a next sample, before the windows hear of the end.
    m_onlineFunctions.FinishOnLineFunctions();
    m_newDataNotice.Flush();
}
