#include "video/VideoTrackingRun.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/Utilities.h"

#include <QCoreApplication>

namespace {

// The number of the last tracking run made in this program: numbers are not
// taken twice, also after their runs were deleted.
int lastRunNumber = 0;

} // namespace

CVideoTrackingRun::CVideoTrackingRun(CDataManager& data)
    : m_Data(data)
{ }

void CVideoTrackingRun::Begin(double framesPerSecond)
{
    CDataFolder* run = m_Data.CreateDataFolder();
    m_folderKey = run->m_Key;
    int made = 0;
    for (int i = 0; i < m_Data.GetNumDataFolders(); ++i) {
        const CDataFolder* other = m_Data.GetDataFolderByIndex(i);
        made += other && other->m_IsVideoAnalysis ? 1 : 0;
    }
    lastRunNumber = qMax(lastRunNumber, made) + 1;
    // The window's texts keep the window's translation context.
    run->m_Name
        = QCoreApplication::translate("CVideoAnlysisWindow", "Video Analysis ") + Double2String(lastRunNumber, 0);
    // A sample per frame: the series' time is the video's.
    const double interval = framesPerSecond > 0 ? 1.0 / framesPerSecond : 1.0;
    m_xKey = m_Data.CreateDataBranch(SpecialSensorVideoTrack, interval, 0, 0, m_folderKey);
    m_yKey = m_Data.CreateDataBranch(SpecialSensorVideoTrack, interval, 0, 0, m_folderKey);
    run->AddBranchKey(m_xKey);
    run->AddBranchKey(m_yKey);
    if (CDataBranch* x = m_Data.GetDataBranch(m_xKey))
        x->m_Name = QCoreApplication::translate("CVideoAnlysisWindow", "X Position");
    if (CDataBranch* y = m_Data.GetDataBranch(m_yKey))
        y->m_Name = QCoreApplication::translate("CVideoAnlysisWindow", "Y Position");
    run->m_IsVideoAnalysis = true;
    m_trail.clear();
    m_nextX = 0;
}

void CVideoTrackingRun::Add(bool found, QPointF place, QPoint trailPoint)
{
    CDataBranch* x = m_Data.GetDataBranch(m_xKey);
    CDataBranch* y = m_Data.GetDataBranch(m_yKey);
    if (x)
        x->AddSample(m_nextX, found ? place.x() : NoSampleValue);
    if (y)
        y->AddSample(m_nextX, found ? place.y() : NoSampleValue);
    m_nextX += 1;
    if (found)
        m_trail.append(trailPoint);
}
