/*
 * Runs a tracking from Begin to Stop and turns places in video pixels into samples in axis
 * coordinates. In automatic mode the worker's notice starts a timer, whose timeout takes the
 * waiting batch and hands it to Apply; in manual mode AddManualPoint takes the place of the batch.
 * Both paths leave the place in m_matchPosition and m_trackedPoint and end in AddTrackingData. The
 * drawing methods read that same state, so it has to belong to the picture on show.
 */
#include "video/VideoTrackingSession.h"

#include "core/Utilities.h"
#include "video/VideoAxisEditor.h"
#include "video/VideoGeometry.h"
#include "video/VideoTracking.h"

#include <QPainter>

CVideoTrackingSession::CVideoTrackingSession(
    CDataManager& data, const CVideoAxisEditor& axis, IVideoTrackingOutlets& outlets)
    : m_Axis(axis)
    , m_Outlets(outlets)
    , m_run(data)
{
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(RefreshMs);
    QObject::connect(&m_refresh, &QTimer::timeout, [this] { TakeResults(); });
}

CVideoTrackingSession::~CVideoTrackingSession()
{
    // Unlike StopWorker this applies no last results, so no outlet is called during destruction.
    delete m_worker;
}

void CVideoTrackingSession::Begin(double framesPerSecond)
{
    m_isTracking = true;
    // Far outside the frame, because in manual mode DrawTracking draws at this place without
    // asking whether anything was found yet.
    m_matchPosition = QPoint(-1000, -1000);
    m_objectFound = false;
    m_run.InitTrackingData(framesPerSecond);
}

void CVideoTrackingSession::StartWorker(const QString& videoFile, const QImage& templ)
{
    m_worker = new CVideoTrackingWorker(videoFile, templ);
    // Results that wait are taken at the next refresh, together with those
    // that arrive meanwhile.
    QObject::connect(
        m_worker, &CVideoTrackingWorker::resultsWaiting, &m_refresh,
        [this] {
            // The queued call runs in the timer's thread, the only one that may start it. A
            // running timer is left alone, as a restart would put the refresh off.
            if (!m_refresh.isActive())
                m_refresh.start();
        },
        Qt::QueuedConnection);
    // Started after the connection is made: the notice comes once until the results are taken, so
    // a missed first one would leave them waiting.
    m_worker->start();
}

void CVideoTrackingSession::Stop()
{
    // The last results are applied while m_isTracking is still true, so a picture shown from them
    // still gets its marks.
    StopWorker();
    m_isTracking = false;
}

void CVideoTrackingSession::StopWorker()
{
    if (!m_worker)
        return;
    CVideoTrackingWorker* worker = m_worker;
    m_refresh.stop();
    worker->Cancel();
    // The thread must have ended before the results are taken, or a frame published afterwards
    // would be lost.
    worker->wait();
    // What it found before it stopped is kept.
    Apply(worker->TakeResults());
    m_worker = nullptr;
    delete worker;
}

void CVideoTrackingSession::TakeResults()
{
    if (!m_worker)
        return;
    const CTrackingBatch batch = m_worker->TakeResults();
    Apply(batch);
    // Asked after Apply: if an outlet called from there stops the tracking, no end is reported.
    if (batch.finished && m_isTracking)
        m_Outlets.TrackedVideoEnded();
}

void CVideoTrackingSession::Apply(const CTrackingBatch& batch)
{
    const QRect object = m_Axis.ObjectRect();
    // From the top-left corner to the centre: a 40 by 20 object found at (100, 50) is recorded at
    // (120, 60), then converted to axis coordinates.
    const QPoint half(object.width() / 2, object.height() / 2);
    auto take = [&](const CTrackedFrame& frame) {
        m_objectFound = frame.found;
        if (frame.found) {
            m_matchPosition = frame.topLeft;
            m_trackedPoint = PointToAxisPoint(frame.topLeft + half, m_Axis.Origin(), m_Axis.Angle());
        }
    };
    for (const CTrackedFrame& frame : batch.frames) {
        take(frame);
        // X comes from the frame's own index, not from the count of samples added so far.
        m_run.SetNextX(double(frame.index));
        AddTrackingData();
    }
    if (!batch.picture.isNull()) {
        // The marks drawn are those of the frame shown.
        for (const CTrackedFrame& frame : batch.frames)
            if (frame.index == batch.pictureIndex)
                take(frame);
        m_Outlets.ShowPicture(batch.picture, batch.pictureIndex);
    }
    // One notice for the batch: the views redraw what is new.
    if (!batch.frames.isEmpty())
        m_Outlets.NewTrackedSamples();
}

void CVideoTrackingSession::AddTrackingData()
{
    // A frame without the object keeps its place in the series as a missing sample.
    const bool found = m_trackMode == Manual || m_objectFound;
    const QRect object = m_Axis.ObjectRect();
    const QPoint trailPoint = m_trackMode == Automatic
        ? m_matchPosition + QPoint(object.width() / 2, object.height() / 2)
        : m_matchPosition;
    // When found is false the run stores the missing value, and the older m_trackedPoint passed
    // here is not used.
    m_run.Add(found, m_trackedPoint, trailPoint);
}

// Expects manual mode: AddTrackingData goes by the mode when it decides that the place counts as
// found and that the click itself, without the half-object shift, goes on the trail.
void CVideoTrackingSession::AddManualPoint(QPoint point, qint64 index)
{
    m_matchPosition = point;
    m_trackedPoint = PointToAxisPoint(point, m_Axis.Origin(), m_Axis.Angle());
    m_run.SetNextX(double(index));
    AddTrackingData();
    m_Outlets.NewTrackedSamples();
}

void CVideoTrackingSession::DrawTracking(QImage* picture, QSize frame) const
{
    if (!m_isTracking)
        return;
    QPainter p(picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 220, 0, 255), 2));
    const QSize size = picture->size();
    const QRect object = m_Axis.ObjectRect();
    const int ow = object.width();
    const int oh = object.height();
    const QPoint tl = PointToVideoView(m_matchPosition, frame, size);
    const QPoint br = PointToVideoView(m_matchPosition + QPoint(ow, oh), frame, size);
    QPoint c = m_matchPosition;
    if (m_trackMode == Automatic) {
        if (!m_objectFound)
            return;
        // A QRect made from two points includes both, hence the 1 taken off: corners at 10 and 50
        // span pixels 10 to 49, a width of 40.
        p.drawRect(QRect(tl, QPoint(br.x() - 1, br.y() - 1)));
        c += QPoint(ow / 2, oh / 2);
    }
    const QPoint cv = PointToVideoView(c, frame, size);
    p.drawLine(cv.x() - 5, cv.y(), cv.x() + 5, cv.y());
    p.drawLine(cv.x(), cv.y() - 5, cv.x(), cv.y() + 5);
    p.setFont(QFont(QStringLiteral("Helvetica"), 9, 75));
    const QString text = QStringLiteral("(") + Double2String(m_trackedPoint.x(), 0) + QStringLiteral(",")
        + Double2String(m_trackedPoint.y(), 0) + QStringLiteral(")");
    p.drawText(m_trackMode == Automatic ? QPoint(br.x(), br.y() + 13) : QPoint(cv.x() + 5, cv.y() + 13), text);
}

void CVideoTrackingSession::DrawTrackingTrail(QImage* picture, QSize frame) const
{
    if (m_run.Trail().isEmpty())
        return;
    QPainter p(picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 220, 0, 255), 2));
    for (const QPoint& point : m_run.Trail()) {
        const QPoint v = PointToVideoView(point, frame, picture->size());
        // Both corners are included, so each trail mark is given a rectangle of 2 by 2 pixels.
        p.drawEllipse(QRect(QPoint(v.x() - 1, v.y() - 1), QPoint(v.x(), v.y())));
    }
}
