#include "graph/GraphFrameCache.h"

#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <QWidget>

namespace {

// Opaque, as the window's backing store: text is drawn the same way on both.
constexpr QImage::Format FrameFormat = QImage::Format_RGB32;

} // namespace

QImage* CGraphFrameCache::Start(const QByteArray& key, const QWidget& window)
{
    const qreal ratio = window.devicePixelRatioF();
    const QSize pixels = (QSizeF(window.size()) * ratio).toSize();
    m_Key.clear();
    if (m_Image.size() != pixels)
        m_Image = QImage(pixels, FrameFormat);
    if (m_Image.isNull())
        return nullptr;
    m_Image.setDevicePixelRatio(ratio);
    TakeResolution(m_Image, window);
    {
        QPainter painter(&m_Image);
        painter.fillRect(window.rect(), window.palette().brush(window.backgroundRole()));
    }
    m_Key = key;
    return &m_Image;
}

void CGraphFrameCache::DrawOn(QPainter& painter, const QRect& rect) const
{
    const qreal ratio = m_Image.devicePixelRatioF();
    const QRectF source(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio);
    painter.drawImage(QRectF(rect), m_Image, source);
}

void CGraphFrameCache::Clear()
{
    m_Key.clear();
}

void CGraphFrameCache::TakeResolution(QImage& image, const QWidget& window)
{
    image.setDotsPerMeterX(qRound(window.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(window.logicalDpiY() / 0.0254));
}
