#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class CDataFolder;
class CDataManager;
class QDataStream;

// The files of a video analysis: the workspace block's record, the copy of
// the video beside the workspace file, the names the opening refuses, and the
// runs whose recorded video a series drag names.

// What a video-analysis window keeps in a workspace after its geometry: the
// name of the video's copy beside the workspace file, the axis, the trail of
// the last tracking and the run the video is linked to.
struct CVideoAnalysisRecord {
    bool hasVideo = false; // written only with a video; read: the block named one
    QString videoName; // a bare file name beside the workspace file; empty when not copied
    QPoint axisOrigin;
    double axisAngle = 0; // degrees
    QList<QPoint> trail;
    int runKey = -1;
};

// Tags of the block after its start tag. Values that do not fit 16 bits are
// written under the wide tags, which older readers pass over.
enum VideoAnalysisTag : qint16 {
    TagVideoName = 1701, // QString: a bare file name beside the workspace file
    TagTrailStart = 1702,
    TagTrailCount = 1703, // qint16
    TagTrailPoint = 1704, // qint16 x, y
    TagTrailEnd = 1705,
    TagAxisOrigin = 1706, // qint16 x, y
    TagAxisAngle = 1707, // double, degrees
    TagRunKey = 1708, // qint32
    TagAxisOriginWide = 1709, // qint32 x, y
    TagTrailCountWide = 1710, // qint32
    TagTrailPointWide = 1711, // qint32 x, y
    TagAnalysisEnd = 1112,
};

// Writes the record (its video part only when it has a video) and the end tag.
void WriteVideoAnalysisRecord(QDataStream& out, const CVideoAnalysisRecord& record);
// Reads up to the end tag into record, whose values stay where the block has
// no tag of theirs (the trail is always replaced); readGeometry reads the
// geometry record at its start tag, false when it could not (a record of
// another kind in it leaves the stream out of step). False when the stream
// ends first or a geometry record could not be read.
bool ReadVideoAnalysisRecord(QDataStream& in, CVideoAnalysisRecord* record, const std::function<bool()>& readGeometry);

// Where the opening dialog starts: the program's video folder in the user's
// documents (made when missing), else the home folder.
QString VideoOpeningFolder();
// The player cannot open a file whose path holds # % ^ or `.
bool VideoPathOpens(const QString& path);

// A bare file name a block may name: no folder, no "..", none of the
// characters the opening refuses; empty when refused.
QString AcceptedVideoName(const QString& stored);

// Where the copy of video goes beside the workspace file: the workspace's name
// (with _N for the window numbered N > 0) and the video's suffix. The same
// video found there is used, another file there is never overwritten.
QString VideoCopyTarget(const QString& workspace, int windowNumber, const QString& video);

// The run of a series a drag text ("name,key,key...") names that has a
// recorded video with its frames, or null.
CDataFolder* RunWithVideo(const CDataManager& store, const QString& dragText);
