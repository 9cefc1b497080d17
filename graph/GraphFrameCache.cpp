#include "graph/GraphFrameCache.h"

#include "core/MemoryPages.h"

#include <QPainter>
#include <QWidget>

namespace {

// The pixels of an image on memory of its own.
struct ImageMemory {
    void* pixels;
    size_t bytes;
};

void ReleaseImageMemory(void* info)
{
    auto* memory = static_cast<ImageMemory*>(info);
    MemoryPages::Unmap(memory->pixels, memory->bytes);
    delete memory;
}

// An image of that size and format on whole huge pages, put in at once: the
// first write to a few megabytes of 4 KiB pages costs a virtualised host a
// fault each, even once they are in, and stalls the run's first repaint. A
// plain image when the memory cannot be had that way.
QImage PrefaultedImage(const QSize& size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = (qsizetype(size.width()) * depth + 31) / 32 * 4;
    const size_t bytes = MemoryPages::WholeHugePages(size_t(bytesPerLine) * size_t(qMax(size.height(), 0)));
    void* pixels = bytes > 0 ? MemoryPages::MapPrefaulted(bytes, true) : nullptr;
    if (!pixels)
        return QImage(size, format);
    return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine, format, ReleaseImageMemory,
        new ImageMemory {pixels, bytes});
}

} // namespace

QImage& CGraphFrameCache::Start(const QByteArray& key, const QWidget& window)
{
    const qreal ratio = window.devicePixelRatioF();
    const QSize pixels = (QSizeF(window.size()) * ratio).toSize();
    // Opaque, as the window's backing store: text is drawn the same way on both.
    if (m_Image.size() != pixels || m_Image.devicePixelRatioF() != ratio) {
        m_Image = PrefaultedImage(pixels, QImage::Format_RGB32);
        m_Image.setDevicePixelRatio(ratio);
    }
    TakeResolution(m_Image, window);
    {
        QPainter painter(&m_Image);
        painter.fillRect(window.rect(), window.palette().brush(window.backgroundRole()));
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
}

void CGraphFrameCache::TakeResolution(QImage& image, const QWidget& window)
{
    image.setDotsPerMeterX(qRound(window.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(window.logicalDpiY() / 0.0254));
}
