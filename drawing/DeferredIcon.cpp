#include "drawing/DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>

#include <optional>

namespace {

class CDeferredIconEngine final : public QIconEngine
{
public:
    explicit CDeferredIconEngine(QList<CIconFile> files)
        : m_Files(std::move(files))
    { }

    // As Qt's own file icons paint: the pixmap of the rectangle's size, drawn into it.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return Icon().availableSizes(mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& path, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (m_Icon)
            m_Icon->addFile(path, size, mode, state);
        else
            m_Files.append(CIconFile {path, mode, state, size});
    }
    QString key() const override { return QStringLiteral("velmo-deferred"); }
    QIconEngine* clone() const override
    {
        auto* copy = new CDeferredIconEngine(m_Files);
        copy->m_Icon = m_Icon;
        return copy;
    }
    void virtual_hook(int id, void* data) override
    {
        // Nothing to read says as much without reading.
        if (id == QIconEngine::IsNullHook && !m_Icon) {
            *static_cast<bool*>(data) = m_Files.isEmpty();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    // The icon with every file added, read at the first call.
    QIcon& Icon() const
    {
        if (!m_Icon) {
            m_Icon.emplace();
            for (const CIconFile& file : m_Files)
                m_Icon->addFile(file.path, file.size, file.mode, file.state);
        }
        return *m_Icon;
    }

    QList<CIconFile> m_Files;
    mutable std::optional<QIcon> m_Icon;
};

} // namespace

QIcon DeferredIcon(const QList<CIconFile>& files)
{
    return QIcon(new CDeferredIconEngine(files));
}
