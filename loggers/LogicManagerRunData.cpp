// The logic manager's side of the logger families' run data: what the receive
// handlers of both families ask of the run data store.

#include "loggers/LogicManager.h"

void CLogicManager::StoreSnapshotReading(int position, int slot, double reading)
{
    // The settings keep no per-position value arrays, so there is no array long
    // enough to take the reading; the set-up model's snapshot list has it.
    Q_UNUSED(position);
    Q_UNUSED(slot);
    Q_UNUSED(reading);
}

void CLogicManager::CreateDataEntries(ILogger* logger, unsigned char kind)
{
    m_dataManager.CreateDataEntries(logger, kind);
}

void CLogicManager::ConvertAndStore(
    ILogger* logger, const double* values, int samples, int count, const unsigned char* positions, bool download)
{
    m_dataManager.ConvertAndStorePacket(logger, values, samples, count, positions, download);
}

void CLogicManager::ConvertAndStoreLastOnlineSamples(ILogger* logger, int sensors)
{
    m_dataManager.ConvertAndStoreLastOnlineSamples(logger, sensors, nullptr);
}

void CLogicManager::InitBeforRun(ILogger* logger)
{
    m_dataManager.InitBeforRun(logger);
}

double CLogicManager::CalculateTimingValue(
    unsigned char kind, double a, double b, double c, double d, double e, ILogger* logger)
{
    return m_dataManager.CalculateTimingValue(kind, a, b, c, d, e, logger);
}

double CLogicManager::CalculateSondrelTimingValue(int gate, long time, int edgeFlag, ILogger* logger, bool& valid)
{
    return m_dataManager.CalculateSondrelTimingValue(gate, time, edgeFlag, logger, valid);
}

bool CLogicManager::AppendTimingValue(double x, double y)
{
    return m_dataManager.AppendToFirstSeriesOfLastRun(x, y);
}

short CLogicManager::PreviousCrossingValue()
{
    return m_dataManager.PreviousCrossingValue();
}

void CLogicManager::SetPreviousCrossingValue(short value)
{
    m_dataManager.SetPreviousCrossingValue(value);
}
