/*
 * Opens a video file through a capture object to learn its frame rate and frame count. The capture
 * is made at the first open and shared by GetVideoInfo, which closes the file again, and
 * loadVideo, which leaves it open; calling GetVideoInfo after loadVideo therefore leaves no file
 * open.
 */
#include "video/VideoAnalysisPlayer.h"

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
        if (m_Capture)
            m_Capture->Release();
        m_Condition.wakeOne();
    }
    // Waits outside the block, with the mutex released, because a QThread must not be destroyed
    // while it runs.
    wait();
}

bool CVideoAnalysisPlayer::OpenFile(const QString& path)
{
    if (!m_Capture)
        m_Capture = NewVideoCapture();
    return m_Capture && m_Capture->Open(path);
}

bool CVideoAnalysisPlayer::GetVideoInfo(QString path, qint64* frameCount, double* framesPerSecond)
{
    const bool opened = OpenFile(path);
    if (opened) {
        const double rate = m_Capture->FramesPerSecond();
        const double count = m_Capture->FrameCount();
        if (framesPerSecond)
            *framesPerSecond = std::isfinite(rate) && rate > 0 ? rate : 0.0;
        if (frameCount)
            *frameCount = std::isfinite(count) && count > 0 ? qint64(count) : 0;
        m_Capture->Release();
    }
    return opened;
}

bool CVideoAnalysisPlayer::loadVideo(QString path)
{
    if (!OpenFile(path))
        return false;
    const double rate = m_Capture->FramesPerSecond();
    // The bound keeps the conversion to int in range; the fraction is cut, so 29.97 becomes 29.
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
    if (m_Capture && m_Capture->IsOpened())
        m_Capture->Seek(0);
}

void CVideoAnalysisPlayer::run()
{ }
