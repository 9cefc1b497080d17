#include "graph/GraphFrameCache.h"

#include "core/MemoryPages.h"

#include <QPainter>
#include <QThreadPool>
#include <QWidget>

#include <mutex>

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

qsizetype BytesPerLine(const QSize& size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    return (qsizetype(size.width()) * depth + 31) / 32 * 4;
}

// Whole huge pages for an image of that size: the first write to a few
// megabytes of 4 KiB pages costs a virtualised host a fault each, even once
// they are in.
size_t ImageBytes(const QSize& size, QImage::Format format)
{
    return MemoryPages::WholeHugePages(size_t(BytesPerLine(size, format)) * size_t(qMax(size.height(), 0)));
}

// Opaque, as the window's backing store: text is drawn the same way on both.
constexpr QImage::Format FrameFormat = QImage::Format_RGB32;

} // namespace

struct CGraphFrameCache::Memory {
    size_t bytes = 0;
    std::mutex lock;
    bool made = false; // pixels holds what the task made (null when it could not)
    bool abandoned = false; // the cache no longer wants it
    void* pixels = nullptr;
};

CGraphFrameCache::CGraphFrameCache() = default;

CGraphFrameCache::~CGraphFrameCache()
{
    Abandon();
}

void CGraphFrameCache::Abandon()
{
    if (!m_Coming)
        return;
    {
        std::lock_guard<std::mutex> hold(m_Coming->lock);
        if (m_Coming->made)
            MemoryPages::Unmap(m_Coming->pixels, m_Coming->bytes);
        else
            m_Coming->abandoned = true;
    }
    m_Coming.reset();
    m_ComingSize = QSize();
}

QImage* CGraphFrameCache::Start(const QByteArray& key, const QWidget& window)
{
    const qreal ratio = window.devicePixelRatioF();
    const QSize pixels = (QSizeF(window.size()) * ratio).toSize();
    if (m_Image.size() != pixels) {
        m_Key.clear();
        if (m_Coming && m_ComingSize != pixels)
            Abandon();
        if (!m_Coming) {
            m_Coming = std::make_shared<Memory>();
            m_Coming->bytes = ImageBytes(pixels, FrameFormat);
            m_ComingSize = pixels;
            std::shared_ptr<Memory> coming = m_Coming;
            QThreadPool::globalInstance()->start([coming] {
                void* made = coming->bytes > 0 ? MemoryPages::MapPrefaulted(coming->bytes, true) : nullptr;
                std::lock_guard<std::mutex> hold(coming->lock);
                if (coming->abandoned) {
                    MemoryPages::Unmap(made, coming->bytes);
                    return;
                }
                coming->pixels = made;
                coming->made = true;
            });
            return nullptr;
        }
        void* made = nullptr;
        {
            std::lock_guard<std::mutex> hold(m_Coming->lock);
            if (!m_Coming->made)
                return nullptr;
            made = m_Coming->pixels;
        }
        const size_t bytes = m_Coming->bytes;
        m_Coming.reset();
        m_ComingSize = QSize();
        // Lacking the memory, a plain image: its pages come in as it is drawn.
        m_Image = made ? QImage(static_cast<uchar*>(made), pixels.width(), pixels.height(),
                      BytesPerLine(pixels, FrameFormat), FrameFormat, ReleaseImageMemory, new ImageMemory {made, bytes})
                       : QImage(pixels, FrameFormat);
    } else {
        Abandon();
    }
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
