/*
 * Holds the current video frame, composes the picture shown in the window's label and converts
 * points between window, picture and video. Open drops the old frame, Read decodes one without
 * showing it, and the caller hands it over with SetFrame before calling Draw. The conversions use
 * the current frame's size and the label's size and place, so they follow a label that is moved or
 * resized.
 */
#include "video/VideoAnalysisPicture.h"

#include "video/VideoAxisEditor.h"
#include "video/VideoGeometry.h"
#include "video/VideoImageLabel.h"
#include "video/VideoTrackingSession.h"

#include <QPixmap>

CVideoAnalysisPicture::CVideoAnalysisPicture(QWidget& window)
    : m_pVideoLabel(new CVideoImageLabel(&window))
{
    m_pVideoLabel->move(5, 32);
    m_pVideoLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pVideoLabel->setWindowFlags(m_pVideoLabel->windowFlags() | Qt::FramelessWindowHint);
    m_pVideoLabel->setFrameStyle(0);
    m_pVideoLabel->setFixedSize(400, 300);
    // Mouse moves reach the label even with no button pressed.
    m_pVideoLabel->setAttribute(Qt::WA_MouseTracking);
    m_pVideoLabel->setFocusPolicy(Qt::NoFocus);
    m_pVideoLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette black = m_pVideoLabel->palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark,
             QPalette::Mid, QPalette::Window, QPalette::Shadow})
        black.setColor(role, QColor(0, 0, 0, 255));
    m_pVideoLabel->setPalette(black);
    // Without this the label would not paint its black background.
    m_pVideoLabel->setAutoFillBackground(true);
}

void CVideoAnalysisPicture::Open(const QString& file)
{
    m_currentFrame = QImage();
    m_reader.Open(file);
}

// The current frame stays as it is; an index that cannot be read gives a null image.
QImage CVideoAnalysisPicture::Read(qint64 index)
{
    cv::Mat frame;
    if (!m_reader.Read(index, &frame))
        return QImage();
    return VideoMatToImage(frame);
}

void CVideoAnalysisPicture::Draw(const CVideoAxisEditor& axis, const CVideoTrackingSession& tracking)
{
    const QSize size = m_pVideoLabel->size();
    // With no frame or an empty label the pixmap already shown stays.
    if (m_currentFrame.isNull() || size.isEmpty())
        return;
    // The frame fills the label whatever its proportions, so x and y scale separately: 800x300 in
    // a 400x300 label halves only x. Marks are painted on this scaled copy, which keeps the stored
    // frame clean for the next Draw.
    QImage picture = m_currentFrame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QSize frame = m_currentFrame.size();
    axis.DrawAxis(&picture, frame);
    tracking.DrawTracking(&picture, frame);
    tracking.DrawTrackingTrail(&picture, frame);
    axis.DrawObjectSelection(&picture, m_pVideoLabel->pos());
    axis.DrawObjectTemplate(&picture);
    m_pVideoLabel->setPixmap(QPixmap::fromImage(picture));
}

QPoint CVideoAnalysisPicture::PointToVideoView(QPoint videoPixel) const
{
    return ::PointToVideoView(videoPixel, m_currentFrame.size(), m_pVideoLabel->size());
}

QPoint CVideoAnalysisPicture::VideoViewPointToView(QPoint picturePoint) const
{
    return ::VideoViewPointToView(picturePoint, m_currentFrame.size(), m_pVideoLabel->size());
}

// With the label at (5, 32), window point (105, 132) is picture point (100, 100), which is then
// scaled to the frame.
QPoint CVideoAnalysisPicture::ToVideo(QPoint windowPos) const
{
    return VideoViewPointToView(windowPos - m_pVideoLabel->pos());
}

QPoint CVideoAnalysisPicture::PictureToWindow(QPoint p) const
{
    return p + m_pVideoLabel->pos();
}
