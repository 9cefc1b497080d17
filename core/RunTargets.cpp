#include "core/RunTargets.h"

#include "core/DataBranch.h"

#include <algorithm>
#include <iterator>

CRunTargets::CRunTargets()
{
    Clear();
}

void CRunTargets::Clear()
{
    m_FolderKey = -1;
    m_Download = false;
    for (auto& row : m_SeriesKeys)
        std::fill(std::begin(row), std::end(row), -1);
    m_ManualXKey = -1;
    std::fill(std::begin(m_InputPositions), std::end(m_InputPositions), -1);
    std::fill(std::begin(m_NoValueStreak), std::end(m_NoValueStreak), 0);
    std::fill(std::begin(m_ToldOutOfRange), std::end(m_ToldOutOfRange), false);
}

void CRunTargets::Open(int folderKey, bool download)
{
    m_FolderKey = folderKey;
    m_Download = download;
}

void CRunTargets::SetSeriesKey(int position, int measurement, int key)
{
    if (position >= 0 && position < AcquisitionInputs && measurement >= 0 && measurement < AcquisitionMeasurements)
        m_SeriesKeys[position][measurement] = key;
}

int CRunTargets::CurrentSeriesKey(int input) const
{
    if (input < 0 || input >= AcquisitionInputs)
        return -1;
    const int position = m_InputPositions[input];
    if (position < 0 || position >= AcquisitionInputs)
        return -1;
    return m_SeriesKeys[position][0];
}

void CRunTargets::Resolve(const std::function<CDataBranch*(int)>& lookup)
{
    // Looked up under this lock: a deletion drops the list lock before it takes
    // this one, so a series found here is either kept alive until the lock goes or
    // already out of the list.
    QMutexLocker lock(&m_Mutex);
    for (auto& row : m_Series)
        std::fill(std::begin(row), std::end(row), nullptr);
    m_ManualX = nullptr;
    for (int position = 0; position < AcquisitionInputs; ++position)
        for (int j = 0; j < AcquisitionMeasurements; ++j)
            if (m_SeriesKeys[position][j] >= 0)
                m_Series[position][j] = lookup(m_SeriesKeys[position][j]);
    if (m_ManualXKey >= 0)
        m_ManualX = lookup(m_ManualXKey);
}

void CRunTargets::Forget(const CDataBranch* branch)
{
    QMutexLocker lock(&m_Mutex);
    for (auto& row : m_Series)
        for (CDataBranch*& series : row)
            if (series == branch)
                series = nullptr;
    if (m_ManualX == branch)
        m_ManualX = nullptr;
}

void CRunTargets::BeginPacket()
{
    for (int t = 0; t < m_TouchedCount; ++t) {
        m_X[m_Touched[t]].clear();
        m_Y[m_Touched[t]].clear();
    }
    m_TouchedCount = 0;
}

void CRunTargets::AppendPacket()
{
    if (m_TouchedCount == 0)
        return;
    QMutexLocker lock(&m_Mutex);
    for (int t = 0; t < m_TouchedCount; ++t) {
        const int target = m_Touched[t];
        CDataBranch* series = m_Series[target / AcquisitionMeasurements][target % AcquisitionMeasurements];
        if (!series || series->OwnerKey() != m_FolderKey)
            continue;
        const std::vector<double>& x = m_X[target];
        const std::vector<double>& y = m_Y[target];
        const int n = int(y.size());
        // Frame numbers one apart, as a run without lost or skipped frames gives
        // them, go in as a first value and a step, so the series keeps X implicit.
        bool consecutive = true;
        for (int k = 1; k < n && consecutive; ++k)
            consecutive = x[k] == x[0] + k;
        if (consecutive)
            series->AppendSamples(x[0], 1.0, y.data(), n);
        else
            series->AppendSamples(x.data(), y.data(), n);
    }
}

bool CRunTargets::WithManualX(const std::function<void(CDataBranch&)>& add)
{
    QMutexLocker lock(&m_Mutex);
    if (!m_ManualX)
        return false;
    add(*m_ManualX);
    return true;
}
