#include "video/VideoAnalysisPicture.h"

#include "video/VideoAxisEditor.h"
#include "video/VideoGeometry.h"
#include "video/VideoImageLabel.h"
#include "video/VideoTrackingSession.h"

#include <QPixmap>

CVideoAnalysisPicture::CVideoAnalysisPicture(QWidget& window)
    : m_label(new CVideoImageLabel(&window))
{
    m_label->move(5, 32);
    m_label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_label->setWindowFlags(m_label->windowFlags() | Qt::FramelessWindowHint);
    m_label->setFrameStyle(0);
    m_label->setFixedSize(400, 300);
    m_label->setAttribute(Qt::WA_MouseTracking);
    m_label->setFocusPolicy(Qt::NoFocus);
    m_label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette black = m_label->palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark,
             QPalette::Mid, QPalette::Window, QPalette::Shadow})
        black.setColor(role, QColor(0, 0, 0, 255));
    m_label->setPalette(black);
    m_label->setAutoFillBackground(true);
}

void CVideoAnalysisPicture::Open(const QString& file)
{
    m_frame = QImage();
    m_reader.Open(file);
}

QImage CVideoAnalysisPicture::Read(qint64 index)
{
    cv::Mat frame;
    if (!m_reader.Read(index, &frame))
        return QImage();
    return VideoMatToImage(frame);
}

void CVideoAnalysisPicture::Draw(const CVideoAxisEditor& axis, const CVideoTrackingSession& tracking)
{
    const QSize size = m_label->size();
    if (m_frame.isNull() || size.isEmpty())
        return;
    QImage picture = m_frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QSize frame = m_frame.size();
    axis.DrawAxis(&picture, frame);
    tracking.DrawMarks(&picture, frame);
    tracking.DrawTrail(&picture, frame);
    axis.DrawObject(&picture, m_label->pos());
    m_label->setPixmap(QPixmap::fromImage(picture));
}

QPoint CVideoAnalysisPicture::PointToVideoView(QPoint videoPixel) const
{
    return ::PointToVideoView(videoPixel, m_frame.size(), m_label->size());
}

QPoint CVideoAnalysisPicture::VideoViewPointToView(QPoint picturePoint) const
{
    return ::VideoViewPointToView(picturePoint, m_frame.size(), m_label->size());
}

QPoint CVideoAnalysisPicture::ToVideo(QPoint windowPos) const
{
    return VideoViewPointToView(windowPos - m_label->pos());
}

QPoint CVideoAnalysisPicture::PictureToWindow(QPoint p) const
{
    return p + m_label->pos();
}
