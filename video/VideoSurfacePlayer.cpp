/*
 * Turns each presented frame into an upright picture and emits it with the index its owner has
 * set. Frames without a picture are skipped.
 */
#include "video/VideoSurfacePlayer.h"

#include "video/VideoFrameImage.h"

#include <QVideoSurfaceFormat>
#include <QWidget>

CVideoSurface_Player::CVideoSurface_Player(QWidget* parent)
    : QAbstractVideoSurface(parent)
{ }

void CVideoSurface_Player::setDuration(qint64 duration)
{
    m_Duration = duration;
    m_ReferenceTime = QTime::currentTime();
}

QList<QVideoFrame::PixelFormat> CVideoSurface_Player::supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const
{
    // Only frames without a special handle are offered, as VideoFrameToImage has to map their
    // memory.
    if (type != QAbstractVideoBuffer::NoHandle)
        return {};
    return {QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32, QVideoFrame::Format_ARGB32_Premultiplied,
        QVideoFrame::Format_RGB565, QVideoFrame::Format_RGB555};
}

bool CVideoSurface_Player::present(const QVideoFrame& frame)
{
    QImage image = VideoFrameToImage(frame);
    // Still true: false would report a failed presentation to the back end.
    if (image.isNull())
        return true;
    // Scan lines stored bottom to top: mirrored top to bottom to stand upright.
    if (surfaceFormat().scanLineDirection() == QVideoSurfaceFormat::BottomToTop)
        image = image.mirrored(false, true);
    emit frameArived(image, frameIndex);
    return true;
}
