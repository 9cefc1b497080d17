#pragma once

#include "video/VideoTrackingRun.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QTimer>

class CDataManager;
class CVideoAxisEditor;
class CVideoTrackingWorker;
struct CTrackingBatch;

// What a tracking tells the window it runs in, which implements it.
class IVideoTrackingOutlets
{
public:
    // A frame the tracking has reached, to show at rest with its index.
    virtual void ShowPicture(const QImage& picture, qint64 index) = 0;
    // New samples are in the run (one notice per batch).
    virtual void NewTrackedSamples() = 0;
    // The automatic tracking has reached the end of the video.
    virtual void TrackedVideoEnded() = 0;

protected:
    ~IVideoTrackingOutlets() = default;
};

// A video tracking and its results: the mode (automatic, a template looked for
// in every frame on a worker thread; manual, each click is the object's place),
// the place found last and the run the samples go to. The axis and the object
// rectangle are read from the axis editor.
class CVideoTrackingSession
{
public:
    enum Mode { Automatic = 0, Manual = 1 };
    // A tracking's results are taken and shown at most this often: the views
    // are told of a batch of samples, never of each.
    static constexpr int RefreshMs = 40;

    // outlets outlive this.
    CVideoTrackingSession(CDataManager& data, const CVideoAxisEditor& axis, IVideoTrackingOutlets& outlets);
    // Stops the worker first: it reports to what owns this.
    ~CVideoTrackingSession();

    bool Running() const { return m_isTracking; }
    // An automatic tracking's worker is reading the video.
    bool WorkerBusy() const { return m_worker != nullptr; }
    int Mode() const { return m_trackMode; }
    void SetMode(int mode) { m_trackMode = mode; }
    const CVideoTrackingRun& Run() const { return m_run; }
    CVideoTrackingRun& Run() { return m_run; }
    QPointF TrackedPoint() const { return m_trackedPoint; }

    // A new run at the video's frame rate; nothing found yet.
    void Begin(double framesPerSecond);
    // The automatic tracking of templ through videoFile, from its first frame.
    void StartWorker(const QString& videoFile, const QImage& templ);
    // Stops the worker, keeping what it found before it stopped; not running.
    void Stop();
    // point: the click in video pixels, the object's place in frame index.
    void AddManualPoint(QPoint point, qint64 index);

    // Over a picture of the frame (of size frame): the place found, while
    // running, and the trail of the places found.
    void DrawTracking(QImage* picture, QSize frame) const;
    void DrawTrackingTrail(QImage* picture, QSize frame) const;

private:
    void TakeResults();
    void Apply(const CTrackingBatch& batch);
    // The sample at the run's next X: the place found, or a missing sample.
    void AddTrackingData();
    void StopWorker();

    const CVideoAxisEditor& m_Axis;
    IVideoTrackingOutlets& m_Outlets;
    CVideoTrackingRun m_run;
    CVideoTrackingWorker* m_worker = nullptr; // while an automatic tracking runs
    QTimer m_refresh; // takes the worker's results
    bool m_isTracking = false;
    int m_trackMode = Automatic;
    QPoint m_matchPosition; // video pixels: top left (automatic) or the click (manual)
    QPointF m_trackedPoint; // axis coordinates
    bool m_objectFound = false; // the last automatic match found the object
};
