#include "video/VideoAnalysisPlayer.h"

#include <QFileInfo>

#include <cmath>

CVideoAnalysisPlayer::CVideoAnalysisPlayer()
    : QThread(nullptr)
{ }

CVideoAnalysisPlayer::CVideoAnalysisPlayer(QObject* parent)
    : QThread(parent)
{ }

CVideoAnalysisPlayer::~CVideoAnalysisPlayer()
{
    {
        QMutexLocker lock(&m_Mutex);
        m_bStop = true;
        m_Capture.release();
        m_Condition.wakeOne();
    }
    wait();
}

bool CVideoAnalysisPlayer::OpenFile(cv::VideoCapture& capture, const QString& path)
{
    capture.release();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isFile())
        return false;
    const std::string name = path.toUtf8().toStdString();
    for (int api : {int(cv::CAP_FFMPEG), int(cv::CAP_OPENCV_MJPEG)}) {
        try {
            if (capture.open(name, api) && capture.isOpened())
                return true;
        } catch (const cv::Exception&) {
            // A back end that refuses the file by throwing is the same as one that does not open it.
        }
        capture.release();
    }
    return false;
}

bool CVideoAnalysisPlayer::GetVideoInfo(QString path, qint64* frameCount, double* framesPerSecond)
{
    const bool opened = OpenFile(m_Capture, path);
    if (opened) {
        const double rate = m_Capture.get(cv::CAP_PROP_FPS);
        const double count = m_Capture.get(cv::CAP_PROP_FRAME_COUNT);
        if (framesPerSecond)
            *framesPerSecond = std::isfinite(rate) && rate > 0 ? rate : 0.0;
        if (frameCount)
            *frameCount = std::isfinite(count) && count > 0 ? qint64(count) : 0;
        m_Capture.release();
    }
    return opened;
}

bool CVideoAnalysisPlayer::loadVideo(QString path)
{
    if (!OpenFile(m_Capture, path))
        return false;
    const double rate = m_Capture.get(cv::CAP_PROP_FPS);
    m_FrameRate = std::isfinite(rate) && rate > 0 && rate < 1e6 ? int(rate) : 0;
    return true;
}

void CVideoAnalysisPlayer::Play()
{
    if (isRunning())
        return;
    m_bStop = false;
    start(QThread::LowPriority);
}

void CVideoAnalysisPlayer::Stop()
{
    m_bStop = true;
    if (m_Capture.isOpened())
        m_Capture.set(cv::CAP_PROP_POS_FRAMES, 0);
}

void CVideoAnalysisPlayer::run()
{ }
