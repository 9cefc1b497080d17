#include "graph/GraphFrameCache.h"

#include <QBrush>
#include <QPainter>

QImage& CGraphFrameCache::Start(const QByteArray& key, const QSize& size, qreal ratio, const QBrush& background)
{
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    // Opaque, as the window's backing store: text is drawn the same way on both.
    if (m_Image.size() != pixels || m_Image.devicePixelRatioF() != ratio) {
        m_Image = QImage(pixels, QImage::Format_RGB32);
        m_Image.setDevicePixelRatio(ratio);
    }
    {
        QPainter painter(&m_Image);
        painter.fillRect(QRect(QPoint(0, 0), size), background);
    }
    m_Key = key;
    return m_Image;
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
    m_Image = QImage();
}
