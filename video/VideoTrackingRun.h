#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>

class CDataManager;

// The run a video tracking fills: "Video Analysis N" with the series
// "X Position" and "Y Position" in axis coordinates, one sample per tracked
// frame at X = the frame's index and at the video's frame time, so their time
// is the video's. A frame without the object is a missing sample. The places
// found (video pixels) make the trail drawn over the picture.
class CVideoTrackingRun
{
public:
    explicit CVideoTrackingRun(CDataManager& data);

    // A new run, numbered after every video-analysis run the store holds (also
    // those read from a workspace); its samples start at X = 0 with an empty trail.
    void InitTrackingData(double framesPerSecond);
    // The sample at NextX(), then the next X one further on: place, or a
    // missing sample when found is false. A place found puts trailPoint on the trail.
    void Add(bool found, QPointF place, QPoint trailPoint);
    double NextX() const { return m_nextSampleX; }
    void SetNextX(double x) { m_nextSampleX = x; }

    int FolderKey() const { return m_trackingFolderKey; }
    int XKey() const { return m_xPositionKey; }
    int YKey() const { return m_yPositionKey; }
    const QList<QPoint>& Trail() const { return m_trackPoints; }
    void SetTrail(const QList<QPoint>& trail) { m_trackPoints = trail; }

private:
    CDataManager& m_Data;
    int m_trackingFolderKey = -1;
    int m_xPositionKey = -1;
    int m_yPositionKey = -1;
    QList<QPoint> m_trackPoints;
    double m_nextSampleX = 0;

    // The number of the last tracking run made in this program: numbers are
    // not taken twice, also after their runs were deleted.
    static int trackingRunCounter;
};
