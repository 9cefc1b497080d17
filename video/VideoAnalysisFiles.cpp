/*
 * Writes and reads the tagged record that keeps a video analysis inside a workspace stream, and
 * settles the file names around it. The writer picks a 16-bit or 32-bit tag by the size of each
 * value, and the reader accepts both until it meets the end tag. The remaining functions choose
 * the folder to open from, refuse unsuitable names, pick the place for the video's copy and find
 * the run behind a drag text. They share no state, so a caller must itself check a name read from
 * a record with AcceptedVideoName.
 */
#include "video/VideoAnalysisFiles.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/RecordStream.h"
#include "video/VideoGeometry.h"
#include "windowbase/PradovalWindow.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <climits>
#include <cmath>

// Without a video only the end tag goes out, so the axis, trail and run key are then not kept.
void WriteVideoAnalysisRecord(QDataStream& out, const CVideoAnalysisRecord& record)
{
    if (record.hasVideo) {
        out << qint16(TagVideoName) << record.videoName;
        // Both coordinates of a point share one width: x = 40000 is above 32767, so (40000, 10)
        // goes out whole under the wide tag.
        auto fits = [](int v) { return v >= SHRT_MIN && v <= SHRT_MAX; };
        const QPoint origin = record.axisOrigin;
        if (fits(origin.x()) && fits(origin.y()))
            out << qint16(TagAxisOrigin) << qint16(origin.x()) << qint16(origin.y());
        else
            out << qint16(TagAxisOriginWide) << qint32(origin.x()) << qint32(origin.y());
        out << qint16(TagAxisAngle) << record.axisAngle;
        out << qint16(TagTrailStart);
        if (record.trail.size() <= SHRT_MAX)
            out << qint16(TagTrailCount) << qint16(record.trail.size());
        else
            out << qint16(TagTrailCountWide) << qint32(record.trail.size());
        // Each point chooses its width alone, so one trail may mix both tags; the reader appends
        // them in stream order.
        for (const QPoint& point : record.trail) {
            if (fits(point.x()) && fits(point.y()))
                out << qint16(TagTrailPoint) << qint16(point.x()) << qint16(point.y());
            else
                out << qint16(TagTrailPointWide) << qint32(point.x()) << qint32(point.y());
        }
        out << qint16(TagTrailEnd);
        out << qint16(TagRunKey) << qint32(record.runKey);
    }
    out << qint16(TagAnalysisEnd);
}

// Takes one tag at a time and then exactly the value that belongs to it, since a value left unread
// would be taken for the next tag. On false the record may already hold some new values, but its
// trail is still the old one.
bool ReadVideoAnalysisRecord(QDataStream& in, CVideoAnalysisRecord* record, const std::function<bool()>& readGeometry)
{
    QList<QPoint> trail;
    qint16 tag = 0;
    while (tag != TagAnalysisEnd) {
        if (!ReadRecordTag(&in, &tag))
            return false;
        switch (tag) {
        case CPradovalWindow::TagGeometryStart:
            // Read on past a geometry record that went wrong, the block's
            // values would be taken for tags, each costing what its tag does,
            // to wherever an end tag happened to stand.
            if (!readGeometry())
                return false;
            break;
        case TagVideoName:
            ReadRecordText(&in, &record->videoName);
            record->hasVideo = true;
            break;
        case TagAxisOrigin: {
            qint16 x = 0, y = 0;
            in >> x >> y;
            record->axisOrigin = QPoint(x, y);
            break;
        }
        case TagAxisOriginWide: {
            qint32 x = 0, y = 0;
            in >> x >> y;
            record->axisOrigin = QPoint(x, y);
            break;
        }
        case TagAxisAngle: {
            double angle = 0;
            in >> angle;
            // A NaN or infinite angle leaves the record's angle as it was; a finite one is clamped
            // to the allowed range.
            if (std::isfinite(angle))
                record->axisAngle = qBound(MinAxisAngle, angle, MaxAxisAngle);
            break;
        }
        case TagTrailStart:
            trail.clear();
            break;
        case TagTrailCount: {
            qint16 count = 0;
            in >> count; // the points themselves say how many there are
            break;
        }
        case TagTrailCountWide: {
            // Read only to move the stream past its four bytes.
            qint32 count = 0;
            in >> count;
            break;
        }
        case TagTrailPoint: {
            qint16 x = 0, y = 0;
            in >> x >> y;
            trail.append(QPoint(x, y));
            break;
        }
        case TagTrailPointWide: {
            qint32 x = 0, y = 0;
            in >> x >> y;
            trail.append(QPoint(x, y));
            break;
        }
        case TagRunKey: {
            qint32 key = -1;
            in >> key;
            record->runKey = key;
            break;
        }
        // TagTrailEnd and TagAnalysisEnd come here: they carry no value, and the latter then ends
        // the loop.
        default:
            break;
        }
        // A value cut short by the end of the stream shows up here, after its case has stored it.
        if (in.status() != QDataStream::Ok)
            return false;
    }
    // A block without trail points empties the record's trail.
    record->trail = trail;
    return true;
}

QString VideoOpeningFolder()
{
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return QDir::homePath();
    QDir dir(documents.first());
    const QString videos = s_pv4Folder + QLatin1Char('/') + s_pv4VideoFolder;
    // A failed cd leaves dir where it was, so if the folder can be neither entered nor made, the
    // documents folder is returned.
    if (!dir.cd(videos) && dir.mkpath(videos))
        dir.cd(videos);
    return dir.path();
}

// The whole path is tested, so a folder name counts too: "/clips/50%/a.avi" is refused.
bool VideoPathOpens(const QString& path)
{
    for (QChar c : {QLatin1Char('#'), QLatin1Char('%'), QLatin1Char('^'), QLatin1Char('`')})
        if (path.contains(c))
            return false;
    return true;
}

// A name comes back unchanged or not at all; nothing is repaired. "run.avi" passes, "../run.avi"
// gives an empty string, and so does any name that begins with a dot or holds a control character.
QString AcceptedVideoName(const QString& stored)
{
    static const QString refused = QStringLiteral("/\\#%^`:");
    if (stored.isEmpty() || stored == QLatin1String(".") || stored == QLatin1String("..")
        || stored.startsWith(QLatin1Char('.')))
        return QString();
    for (QChar c : stored)
        if (refused.contains(c) || c.unicode() < 0x20)
            return QString();
    return stored;
}

namespace {

bool SameFile(const QString& a, const QString& b)
{
    const QFileInfo ia(a);
    const QFileInfo ib(b);
    // Sizes are compared first, so files of different length are never read through.
    if (!ia.isFile() || !ib.isFile() || ia.size() != ib.size())
        return false;
    auto hash = [](const QString& path) {
        QFile file(path);
        QCryptographicHash h(QCryptographicHash::Sha256);
        if (!file.open(QIODevice::ReadOnly) || !h.addData(&file))
            return QByteArray();
        return h.result();
    };
    const QByteArray ha = hash(a);
    // An empty hash means the file could not be read; without this test two unreadable files would
    // count as equal.
    return !ha.isEmpty() && ha == hash(b);
}

} // namespace

// For workspace "lab.dat", window 2 and video "a.avi" the first candidate is "lab_2.avi", then
// "lab_2-2.avi", "lab_2-3.avi" and so on. The result may name an existing file, so the caller must
// look before copying.
QString VideoCopyTarget(const QString& workspace, int windowNumber, const QString& video)
{
    const QFileInfo info(workspace);
    QString base = info.completeBaseName();
    // completeBaseName drops only the last suffix, so "lab.dat.dat" gives "lab.dat" and the
    // repeated suffix is cut here to leave "lab".
    const QString dotSuffix = QLatin1Char('.') + info.suffix();
    // Only a suffix at the end of the name is dropped.
    if (!info.suffix().isEmpty() && base.endsWith(dotSuffix))
        base.chop(dotSuffix.size());
    if (windowNumber > 0)
        base += QLatin1Char('_') + QString::number(windowNumber);
    const QString suffix = QFileInfo(video).suffix();
    const QDir folder = info.absoluteDir();
    for (int n = 1;; ++n) {
        const QString name = (n == 1 ? base : base + QLatin1Char('-') + QString::number(n))
            + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        const QString target = folder.filePath(name);
        // Stops at a name that is free, is the video itself or holds the same content. The content
        // test comes last because it may hash both files.
        if (!QFileInfo::exists(target) || QFileInfo(target) == QFileInfo(video) || SameFile(target, video))
            return target;
    }
}

// Keys are tried in the order of the text and the first run with both a video file and frames
// wins. In "speed,12,15" the name is skipped, then 12 and 15 are looked up; pieces that are not
// numbers and unknown keys are passed over.
CDataFolder* RunWithVideo(const CDataManager& store, const QString& dragText)
{
    const QStringList parts = dragText.split(QLatin1Char(','));
    for (int i = 1; i < parts.size(); ++i) {
        bool isKey = false;
        const int key = parts.at(i).toInt(&isKey);
        if (!isKey)
            continue;
        const CDataBranch* series = store.GetDataBranch(key);
        if (!series)
            continue;
        CDataFolder* run = store.GetDataFolder(series->OwnerKey());
        if (run && !run->VideoFile().isEmpty() && !run->VideoFrames().isEmpty())
            return run;
    }
    return nullptr;
}
