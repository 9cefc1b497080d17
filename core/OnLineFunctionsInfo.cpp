/*
 * Keeps the online-function records behind two locks. A calculator pass holds the work lock from
 * outside while it copies records out and stores them back, so replacing a record or forgetting a
 * series blocks until that pass ends.
 */
#include "core/OnLineFunctionsInfo.h"

#include <algorithm>

short COnLineFunctionTable::Count() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Count;
}

void COnLineFunctionTable::SetCount(short count)
{
    QMutexLocker lock(&m_Mutex);
    m_Count = std::clamp<short>(count, 0, MaxOnLineFunctions);
}

OnLineFunctionsInfo COnLineFunctionTable::Record(int i) const
{
    QMutexLocker lock(&m_Mutex);
    return i >= 0 && i < MaxOnLineFunctions ? m_Records[i] : OnLineFunctionsInfo();
}

void COnLineFunctionTable::SetRecord(int i, const OnLineFunctionsInfo& record)
{
    QMutexLocker work(&m_WorkMutex);
    StoreProgress(i, record);
}

void COnLineFunctionTable::StoreProgress(int i, const OnLineFunctionsInfo& record)
{
    QMutexLocker lock(&m_Mutex);
    if (i >= 0 && i < MaxOnLineFunctions)
        m_Records[i] = record;
}

void COnLineFunctionTable::ForgetSeries(int key)
{
    // Unbound fields hold -1, so a negative key names no series and must not be matched against
    // them.
    if (key < 0)
        return;
    QMutexLocker work(&m_WorkMutex);
    QMutexLocker lock(&m_Mutex);
    for (OnLineFunctionsInfo& record : m_Records) {
        if (record.G1Key == key)
            record.G1Key = -1;
        if (record.G2Key == key)
            record.G2Key = -1;
        if (record.OutputKey == key)
            record.OutputKey = -1;
    }
}
