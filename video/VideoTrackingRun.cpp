/*
 * Creates the data folder and the two position branches of one video tracking, then appends one
 * value to each branch per frame. InitTrackingData has to come before Add: it stores the keys by
 * which Add finds the branches, and resets the next X and the trail. The branches are looked up by
 * key on each call, and one that is not found is passed over.
 */
#include "video/VideoTrackingRun.h"

#include "core/DataBranch.h"
#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/Utilities.h"

#include <QCoreApplication>

int CVideoTrackingRun::trackingRunCounter = 0;

CVideoTrackingRun::CVideoTrackingRun(CDataManager& data)
    : m_Data(data)
{ }

void CVideoTrackingRun::InitTrackingData(double framesPerSecond)
{
    CDataFolder* run = m_Data.CreateDataFolder();
    m_trackingFolderKey = run->Key();
    int made = 0;
    for (int i = 0; i < m_Data.GetNumDataFolders(); ++i) {
        const CDataFolder* other = m_Data.GetDataFolderByIndex(i);
        made += other && other->IsVideoAnalysis() ? 1 : 0;
    }
    // The larger count wins: with 3 video analyses in the store and a counter of 0 the new run is
    // number 4; with 1 left and a counter of 5 it is number 6.
    trackingRunCounter = qMax(trackingRunCounter, made) + 1;
    // The window's texts keep the window's translation context.
    run->SetName(
        QCoreApplication::translate("CVideoAnlysisWindow", "Video Analysis ") + Double2String(trackingRunCounter, 0));
    // A sample per frame: the series' time, and so their rate, is the
    // video's, whatever the set-up's rate for loggers; a saved and reopened
    // track gets the same rate from its interval.
    const double interval = framesPerSecond > 0 ? 1.0 / framesPerSecond : 1.0;
    // 25 frames per second give an interval of 0.04 s; a rate of zero or less gives 1 s.
    m_xPositionKey = m_Data.CreateDataBranch(SpecialSensorVideoTrack, interval, 0, 0, m_trackingFolderKey);
    m_yPositionKey = m_Data.CreateDataBranch(SpecialSensorVideoTrack, interval, 0, 0, m_trackingFolderKey);
    run->AddBranchKey(m_xPositionKey);
    run->AddBranchKey(m_yPositionKey);
    const int rateCode = CDataBranch::RateCodeOf(SpecialSensorVideoTrack, interval);
    if (CDataBranch* x = m_Data.GetDataBranch(m_xPositionKey)) {
        x->Rename(QCoreApplication::translate("CVideoAnlysisWindow", "X Position"));
        x->SetRateCode(rateCode);
    }
    if (CDataBranch* y = m_Data.GetDataBranch(m_yPositionKey)) {
        y->Rename(QCoreApplication::translate("CVideoAnlysisWindow", "Y Position"));
        y->SetRateCode(rateCode);
    }
    run->SetVideoAnalysis(true);
    m_trackPoints.clear();
    m_nextSampleX = 0;
}

void CVideoTrackingRun::Add(bool found, QPointF place, QPoint trailPoint)
{
    CDataBranch* x = m_Data.GetDataBranch(m_xPositionKey);
    CDataBranch* y = m_Data.GetDataBranch(m_yPositionKey);
    if (x)
        x->AddSample(m_nextSampleX, found ? place.x() : NoSampleValue);
    if (y)
        y->AddSample(m_nextSampleX, found ? place.y() : NoSampleValue);
    // X moves on after a missing sample too, which keeps both series in step with the frames.
    m_nextSampleX += 1;
    if (found)
        m_trackPoints.append(trailPoint);
}
