// The logic manager's side of the logger families: what their receive handlers
// ask of the run data store.

#include "loggers/LogicManager.h"

#include "core/DataBranch.h"
#include "core/DataFolder.h"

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
    m_dataManager.m_DataConversion.InitBeforRun(logger);
    // Every run's crossing-event trigger starts without a previous value, so a
    // level left from the last run never counts as a crossing.
    m_dataManager.m_TriggerPrevious = -1;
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
    int key = -1;
    {
        QMutexLocker lock(&m_dataManager.m_Folders.m_Mutex);
        if (!m_dataManager.m_Folders.m_List.isEmpty()) {
            const CDataFolder* folder = m_dataManager.m_Folders.m_List.at(m_dataManager.m_Folders.m_List.size() - 1);
            if (folder && folder->m_BranchKeys.GetSize() > 0)
                key = folder->m_BranchKeys.GetAt(0);
        }
    }
    if (key < 0)
        return false;
    QMutexLocker lock(&m_dataManager.m_Branches.m_Mutex);
    for (CDataBranch* branch : m_dataManager.m_Branches.m_List) {
        if (branch && branch->m_Key == key) {
            branch->AddSample(x, y);
            return true;
        }
    }
    return false;
}

short CLogicManager::PreviousCrossingValue()
{
    return m_dataManager.m_TriggerPrevious;
}

void CLogicManager::SetPreviousCrossingValue(short value)
{
    m_dataManager.m_TriggerPrevious = value;
}
