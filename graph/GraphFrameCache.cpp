#include "graph/GraphFrameCache.h"

#include <QPainter>
#include <QThreadPool>
#include <QWidget>

#include <mutex>

namespace {

// Opaque, as the window's backing store: text is drawn the same way on both.
constexpr QImage::Format FrameFormat = QImage::Format_RGB32;

} // namespace

struct CGraphFrameCache::Memory {
    std::mutex lock;
    bool made = false; // image is what the task made (null when it could not)
    bool abandoned = false; // the cache no longer wants it
    QImage image;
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
            m_ComingSize = pixels;
            std::shared_ptr<Memory> coming = m_Coming;
            QThreadPool::globalInstance()->start([coming, pixels] {
                QImage image(pixels, FrameFormat);
                // Every page written once here: the first write to a fresh
                // page costs a fault, on a virtualised host tens of
                // microseconds, also when the kernel was asked to put the
                // pages in beforehand.
                image.fill(Qt::white);
                std::lock_guard<std::mutex> hold(coming->lock);
                if (coming->abandoned)
                    return; // given back here, as the task ends
                coming->image = image;
                coming->made = true;
            });
            return nullptr;
        }
        QImage made;
        {
            std::lock_guard<std::mutex> hold(m_Coming->lock);
            if (!m_Coming->made)
                return nullptr;
            made = std::move(m_Coming->image);
        }
        m_Coming.reset();
        m_ComingSize = QSize();
        // Lacking the memory there, a fresh image: its pages come in as it is drawn.
        m_Image = made.isNull() ? QImage(pixels, FrameFormat) : made;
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
