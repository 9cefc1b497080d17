#include "video/VideoTracking.h"

#include "video/VideoFrameReader.h"

#include <opencv2/imgproc.hpp>

#include <utility>

namespace {

// A place's channel sums may differ by up to this share more than the bound
// allows before it is passed over: room for the rounding of the float sums,
// far below what tells an object from its background.
constexpr double BoundRoom = 1.01;

// Each pixel's channels summed, as float: exact, at most 255 per channel.
void SumChannels(const cv::Mat& image, cv::Mat* asFloat, cv::Mat* sum)
{
    image.convertTo(*asFloat, CV_MAKETYPE(CV_32F, image.channels()));
    if (image.channels() == 1)
        asFloat->copyTo(*sum);
    else
        cv::transform(*asFloat, *sum, cv::Mat::ones(1, image.channels(), CV_32F));
}

} // namespace

CTemplateTracker::CTemplateTracker(cv::Mat templ)
    : m_Template(std::move(templ))
{
    const double samples = double(m_Template.total()) * m_Template.channels();
    m_Limit = samples * MaxMatchDifference * MaxMatchDifference;
    if (!m_Template.empty())
        SumChannels(m_Template, &m_Float, &m_TemplateSum);
}

bool CTemplateTracker::Fits(const cv::Mat& frame) const
{
    return !m_Template.empty() && !frame.empty() && frame.type() == m_Template.type() && m_Template.cols <= frame.cols
        && m_Template.rows <= frame.rows;
}

double CTemplateTracker::Best(const cv::Mat& frame, const cv::Rect& area, cv::Point* topLeft)
{
    cv::matchTemplate(frame(area), m_Template, m_Map, cv::TM_SQDIFF);
    double best = 0;
    cv::Point where;
    cv::minMaxLoc(m_Map, &best, nullptr, &where, nullptr);
    *topLeft = where + area.tl();
    return best;
}

bool CTemplateTracker::SearchWholeFrame(const cv::Mat& frame, cv::Point* topLeft)
{
    // For c channels, (d1 + ... + dc)^2 <= c (d1^2 + ... + dc^2) at every
    // pixel: the sums' squared difference over a place, divided by c, is at
    // most the place's colour difference.
    SumChannels(frame, &m_Float, &m_FrameSum);
    cv::matchTemplate(m_FrameSum, m_TemplateSum, m_Map, cv::TM_SQDIFF);
    cv::compare(m_Map, BoundRoom * m_Template.channels() * m_Limit, m_Candidates, cv::CMP_LE);
    if (cv::countNonZero(m_Candidates) == 0)
        return false;
    // Places that touch are compared in colour together, over the frame
    // their templates cover.
    const int groups = cv::connectedComponentsWithStats(m_Candidates, m_Labels, m_Stats, m_Centroids, 8, CV_32S);
    double best = 0;
    cv::Point bestPlace;
    bool any = false;
    for (int g = 1; g < groups; ++g) {
        const cv::Rect area(m_Stats.at<int>(g, cv::CC_STAT_LEFT), m_Stats.at<int>(g, cv::CC_STAT_TOP),
            m_Stats.at<int>(g, cv::CC_STAT_WIDTH) + m_Template.cols - 1,
            m_Stats.at<int>(g, cv::CC_STAT_HEIGHT) + m_Template.rows - 1);
        cv::Point where;
        const double difference = Best(frame, area, &where);
        // Of equal ones the first in row order, as a search of the whole frame takes.
        const bool better = !any || difference < best
            || (difference == best && std::make_pair(where.y, where.x) < std::make_pair(bestPlace.y, bestPlace.x));
        if (better) {
            best = difference;
            bestPlace = where;
            any = true;
        }
    }
    if (!any || !Acceptable(best))
        return false;
    *topLeft = bestPlace;
    return true;
}

bool CTemplateTracker::TrackWholeFrame(const cv::Mat& frame, cv::Point* topLeft)
{
    if (!Fits(frame))
        return false;
    cv::Point where;
    if (!Acceptable(Best(frame, cv::Rect(0, 0, frame.cols, frame.rows), &where)))
        return false;
    *topLeft = where;
    return true;
}

bool CTemplateTracker::Track(const cv::Mat& frame, cv::Point* topLeft)
{
    if (!Fits(frame))
        return false;
    const cv::Rect whole(0, 0, frame.cols, frame.rows);
    if (m_Known) {
        const int dx = SearchReach * m_Template.cols;
        const int dy = SearchReach * m_Template.rows;
        const cv::Rect area
            = cv::Rect(m_Last.x - dx, m_Last.y - dy, m_Template.cols + 2 * dx, m_Template.rows + 2 * dy) & whole;
        cv::Point where;
        if (area.width >= m_Template.cols && area.height >= m_Template.rows && Acceptable(Best(frame, area, &where))) {
            // On an edge of the window that is not the frame's, a better place
            // may lie just beyond it.
            const bool onEdge = (where.x == area.x && area.x > 0) || (where.y == area.y && area.y > 0)
                || (where.x + m_Template.cols == area.br().x && area.br().x < frame.cols)
                || (where.y + m_Template.rows == area.br().y && area.br().y < frame.rows);
            if (!onEdge) {
                m_Last = where;
                *topLeft = where;
                return true;
            }
        }
    }
    ++m_WholeFrameSearches;
    cv::Point where;
    m_Known = SearchWholeFrame(frame, &where);
    if (!m_Known)
        return false;
    m_Last = where;
    *topLeft = where;
    return true;
}

bool MatchTemplate(const QImage& frame, const QImage& templ, QPoint* topLeft)
{
    if (frame.isNull() || templ.isNull())
        return false;
    CTemplateTracker tracker(VideoImageToMat(templ));
    cv::Point where;
    if (!tracker.TrackWholeFrame(VideoImageToMat(frame), &where))
        return false;
    *topLeft = QPoint(where.x, where.y);
    return true;
}

// ---------------------------------------------------------------- worker

CVideoTrackingWorker::CVideoTrackingWorker(const QString& videoFile, const QImage& templ, QObject* parent)
    : QThread(parent)
    , m_File(videoFile)
    , m_Template(VideoImageToMat(templ))
{
    setObjectName(QStringLiteral("video tracking"));
}

CVideoTrackingWorker::~CVideoTrackingWorker()
{
    Cancel();
    wait();
}

CTrackingBatch CVideoTrackingWorker::TakeResults()
{
    QMutexLocker lock(&m_Lock);
    CTrackingBatch batch;
    std::swap(batch, m_Waiting);
    if (!batch.picture.isNull())
        m_PictureWanted = true;
    return batch;
}

void CVideoTrackingWorker::Publish(const CTrackedFrame& result, const cv::Mat& frame, bool last)
{
    bool wanted = false;
    {
        QMutexLocker lock(&m_Lock);
        wanted = m_PictureWanted || last;
    }
    // The picture is made outside the lock: the GUI never waits for it.
    const QImage picture = wanted && !frame.empty() ? VideoMatToImage(frame) : QImage();
    bool notify = false;
    {
        QMutexLocker lock(&m_Lock);
        notify = m_Waiting.frames.isEmpty() && m_Waiting.picture.isNull() && !m_Waiting.finished;
        if (result.index >= 0)
            m_Waiting.frames.append(result);
        if (!picture.isNull()) {
            m_Waiting.picture = picture;
            m_Waiting.pictureIndex = result.index;
            m_PictureWanted = false;
        }
        if (last)
            m_Waiting.finished = true;
    }
    if (notify)
        emit resultsWaiting();
}

void CVideoTrackingWorker::run()
{
    CVideoFrameReader reader;
    CTemplateTracker tracker(m_Template);
    cv::Mat frame;
    cv::Mat previous;
    CTrackedFrame result;
    result.index = -1; // none yet
    bool more = reader.Open(m_File);
    // Each frame's result goes out once the next frame has been read, so the
    // last one goes out together with the end (and with its picture).
    for (qint64 index = 0; more && !m_Cancel; ++index) {
        more = reader.Read(index, &frame);
        if (!more)
            break;
        if (result.index >= 0)
            Publish(result, previous, false);
        cv::Point where;
        result.index = index;
        result.found = tracker.Track(frame, &where);
        result.topLeft = result.found ? QPoint(where.x, where.y) : QPoint();
        std::swap(previous, frame);
    }
    Publish(result, previous, true);
}
