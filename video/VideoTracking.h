#pragma once

#include <QImage>
#include <QMutex>
#include <QPoint>
#include <QString>
#include <QThread>
#include <QVector>

#include <opencv2/core.hpp>

#include <atomic>

// Following an object through the frames of a video by template matching:
// squared differences over the three colour channels between the template (the
// object as cut from one frame) and every place it could stand. The best place
// is the object's, unless even there the template differs by more than a
// typical MaxMatchDifference per channel: then the object is not in the frame.
//
// Searching the whole frame in colour costs its area times the template's,
// three times over. An object moves little from one frame to the next, so the
// tracker first searches a window SearchReach object sizes around its last
// place. Only when it is not found there, or is found on the window's edge (it
// may lie beyond), does it search the whole frame, and then first on one
// channel, each pixel's channels summed: the squared difference of the sums
// is at most three times the colour difference, so a place whose sums differ
// by more than three times the limit cannot match. Only the places left
// (mostly none while the object is out of the picture) are compared in colour.
// Both shortcuts give the place the colour search of the whole frame gives.
constexpr double MaxMatchDifference = 40.0;

class CTemplateTracker
{
public:
    static constexpr int SearchReach = 2; // object sizes on each side of its last place

    // templ: three channels, 8 bits each, in the frames' channel order.
    explicit CTemplateTracker(cv::Mat templ);

    // The object's top-left corner in frame (same channel order as the
    // template); false, *topLeft untouched, when it is not in the frame or
    // the template does not fit in it.
    bool Track(const cv::Mat& frame, cv::Point* topLeft);
    // The same, always by the colour search of the whole frame, and without
    // remembering the place: what Track must agree with.
    bool TrackWholeFrame(const cv::Mat& frame, cv::Point* topLeft);
    // How often Track had to search the whole frame.
    int WholeFrameSearches() const { return m_WholeFrameSearches; }

private:
    bool Fits(const cv::Mat& frame) const;
    // The best top-left corner within area (of the frame) and its difference.
    double Best(const cv::Mat& frame, const cv::Rect& area, cv::Point* topLeft);
    // The best place in the whole frame, compared in colour only where the
    // channel sums allow a match; false when there is none.
    bool SearchWholeFrame(const cv::Mat& frame, cv::Point* topLeft);
    bool Acceptable(double difference) const { return difference <= m_Limit; }

    cv::Mat m_Template;
    cv::Mat m_TemplateSum; // the template's channel sums, one float channel
    cv::Mat m_Map; // reused between frames, as are the matrices below
    cv::Mat m_Float;
    cv::Mat m_FrameSum;
    cv::Mat m_Candidates; // places the channel sums allow
    cv::Mat m_Labels;
    cv::Mat m_Stats;
    cv::Mat m_Centroids;
    double m_Limit = 0.0; // the largest sum of squared differences still a match
    bool m_Known = false;
    cv::Point m_Last;
    int m_WholeFrameSearches = 0;
};

// The place of templ in frame as pictures (see CTemplateTracker): its top-left
// corner in *topLeft, false when it is not there.
bool MatchTemplate(const QImage& frame, const QImage& templ, QPoint* topLeft);

// One frame of a tracking: its index in the video (0 is the first picture),
// and where the object's top-left corner is, when it was found.
struct CTrackedFrame {
    qint64 index = 0;
    bool found = false;
    QPoint topLeft;
};

// What a tracking has produced since it was last asked.
struct CTrackingBatch {
    QVector<CTrackedFrame> frames; // in frame order, one per frame, none skipped
    QImage picture; // the last of these frames to show, or null
    qint64 pictureIndex = -1;
    bool finished = false; // the video has ended (or could not be read): nothing follows
};

// Tracks an object through a video file on a thread of its own: every frame,
// in order, from the first, each once, as fast as the file decodes. The GUI
// is told that results wait (resultsWaiting, once until it takes them) and
// takes them in a batch, with a picture of the latest frame now and then.
class CVideoTrackingWorker : public QThread
{
    Q_OBJECT

public:
    // templ: the object cut from a frame of the video, as a picture.
    CVideoTrackingWorker(const QString& videoFile, const QImage& templ, QObject* parent = nullptr);
    ~CVideoTrackingWorker() override;

    // Stops after the frame under way; results so far can still be taken.
    void Cancel() { m_Cancel = true; }
    CTrackingBatch TakeResults();

signals:
    void resultsWaiting();

protected:
    void run() override;

private:
    // Adds one frame's result; with a picture when one is wanted.
    void Publish(const CTrackedFrame& result, const cv::Mat& frame, bool last);

    const QString m_File;
    const cv::Mat m_Template;
    std::atomic<bool> m_Cancel {false};
    QMutex m_Lock;
    CTrackingBatch m_Waiting; // under m_Lock
    bool m_PictureWanted = true; // under m_Lock: the GUI has taken the last one
};
