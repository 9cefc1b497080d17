#include "video/VideoSurface.h"

#include "core/DataManager.h"
#include "video/VideoFrameImage.h"

#include <QWidget>

CVideoSurface::CVideoSurface(QWidget* parent)
    : QAbstractVideoSurface(parent)
{ }

void CVideoSurface::isExperimentRunning(bool running)
{
    // A new run is a new place for the couples.
    if (running && !m_bExperimentRunning)
        m_RunKey = -1;
    m_bExperimentRunning = running;
}

void CVideoSurface::isRecording(bool recording)
{
    m_bRecording = recording;
    if (recording) {
        m_LastFrameTime = 0;
        m_RecordingStart.start();
        m_RunKey = -1;
    }
}

void CVideoSurface::saveFrameSampleCouple(long milliseconds, int sampleIndex)
{
    if (!m_pDataManager)
        return;
    if (CDataFolder* run = m_pDataManager->GetDataFolder(m_RunKey))
        run->AddVideoFrameAndSampleIndex(int(milliseconds), sampleIndex);
}

QList<QVideoFrame::PixelFormat> CVideoSurface::supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const
{
    // Only frames in memory: the pictures are read on the GUI thread.
    if (type != QAbstractVideoBuffer::NoHandle)
        return {};
    return {QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32, QVideoFrame::Format_ARGB32_Premultiplied,
        QVideoFrame::Format_RGB565, QVideoFrame::Format_RGB555};
}

bool CVideoSurface::present(const QVideoFrame& frame)
{
    const QImage image = VideoFrameToImage(frame);
    // A frame that gives no picture is no frame of the video: it stores no couple.
    if (image.isNull())
        return true;
    if (m_bRecording && m_bExperimentRunning && m_pDataManager) {
        if (m_RunKey < 0) {
            if (CDataFolder* run = m_pDataManager->GetLastDataFolder()) {
                m_RunKey = run->Key();
                run->ClearVideoFrameAndSampleList();
            }
        }
        const int index = m_pDataManager->GetLargestXIndexOnFolder(m_pDataManager->GetDataFolder(m_RunKey));
        // Frames before the run's first sample are tied to nothing.
        if (index >= 0) {
            m_LastFrameTime = int(m_RecordingStart.elapsed());
            saveFrameSampleCouple(m_LastFrameTime, index);
        }
    }
    emit frameArived(image);
    return true;
}
