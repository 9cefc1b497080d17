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
    void Begin(double framesPerSecond);
    // The sample at NextX(), then the next X one further on: place, or a
    // missing sample when found is false. A place found puts trailPoint on the trail.
    void Add(bool found, QPointF place, QPoint trailPoint);
    double NextX() const { return m_nextX; }
    void SetNextX(double x) { m_nextX = x; }

    int FolderKey() const { return m_folderKey; }
    int XKey() const { return m_xKey; }
    int YKey() const { return m_yKey; }
    const QList<QPoint>& Trail() const { return m_trail; }
    void SetTrail(const QList<QPoint>& trail) { m_trail = trail; }

private:
    CDataManager& m_Data;
    int m_folderKey = -1;
    int m_xKey = -1;
    int m_yKey = -1;
    QList<QPoint> m_trail;
    double m_nextX = 0;
};
