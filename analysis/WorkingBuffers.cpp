/*
 * Fills the working arrays with samples, pairs them and sizes results. A function holds them
 * through TrimOnReturn, whose destructor calls Returned: the hold count drops, then oversized
 * arrays go. The idle keeper calls back Release, which frees everything only at a zero count.
 */
#include "analysis/WorkingBuffers.h"

#include "core/DataBranch.h"
#include "core/SeriesCalculus.h"

#include <algorithm>

CWorkingBuffers::CWorkingBuffers(std::chrono::milliseconds idle)
    : m_Idle(idle, [this] { return Release(); })
{ }

int CWorkingBuffers::ReadRange(const CDataBranch& source, long start, long end, QVector<double>* x, QVector<double>* y)
{
    ValidateStartEndIndexes(start, end, source.GetSampleCount());
    if (end >= start) {
        // Both ends count: 5 to 9 copies 9 - 5 + 1 = 5 samples.
        source.CopySamples(int(start), int(end - start + 1), x, y);
    } else {
        // The arrays may still hold an earlier call's samples.
        x->resize(0);
        y->resize(0);
    }
    return DropMissingSamples(*x, *y);
}

int CWorkingBuffers::ReadAll(const CDataBranch& source, QVector<double>* x, QVector<double>* y)
{
    source.CopySamples(0, -1, x, y);
    return DropMissingSamples(*x, *y);
}

void CWorkingBuffers::SizeResult(int n)
{
    // Shrinking keeps the room, so an array is sized afresh only to grow.
    outX.resize(n);
    outY.resize(n);
}

// The returned pointers lead into these arrays, so resizing or trimming them leaves the pointers
// dangling.
CWorkingBuffers::Paired CWorkingBuffers::PairRangeWithAxis()
{
    // Series of one run share their sample numbers: every sample pairs with
    // its own, and nothing needs to be copied.
    if (x.size() == x2.size() && y.size() == a.size() && std::equal(x.constBegin(), x.constEnd(), x2.constBegin()))
        return {x.constData(), a.constData(), y.data(), x.size()};
    const int n = AnalysisMath::PairWithAxis(x, y, x2, a, &pairX, &pairA, &pairY);
    return {pairX.constData(), pairA.constData(), pairY.data(), n};
}

void CWorkingBuffers::Trim()
{
    for (QVector<double>* buffer : Arrays()) {
        // Tests capacity, since an array shrunk to 10 values can still own room for millions.
        if (buffer->capacity() > KeptValues)
            *buffer = QVector<double>();
    }
    if (midPoints.Capacity() > KeptValues)
        midPoints = AnalysisMath::MidPointScan();
}

void CWorkingBuffers::Returned()
{
    --m_InUse;
    Trim();
    m_Idle.Used();
}

bool CWorkingBuffers::Release()
{
    if (m_InUse > 0)
        return false;
    for (QVector<double>* buffer : Arrays())
        *buffer = QVector<double>();
    midPoints = AnalysisMath::MidPointScan();
    return true;
}
