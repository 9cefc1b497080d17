#include "drawing/DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

class CDeferredIconEngine final : public QIconEngine
{
public:
    explicit CDeferredIconEngine(QList<CIconFile> files)
        : m_Files(std::move(files))
        , m_Read(m_Files.size(), false)
    { }

    // As Qt's own file icons paint: the pixmap of the rectangle's size, drawn into it.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return IconFor(size, mode, state).pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return IconFor(size, mode, state).actualSize(size, mode, state);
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
        m_Files.append(CIconFile {path, mode, state, size});
        m_Read.push_back(false);
        if (m_bAllRead)
            m_Icon.addFile(path, size, mode, state);
    }
    QString key() const override { return QStringLiteral("velmo-deferred"); }
    QIconEngine* clone() const override
    {
        auto* copy = new CDeferredIconEngine(m_Files);
        copy->m_Read = m_Read;
        copy->m_Icon = m_Icon;
        copy->m_bAllRead = m_bAllRead;
        return copy;
    }
    void virtual_hook(int id, void* data) override
    {
        // Nothing to read says as much without reading.
        if (id == QIconEngine::IsNullHook && !m_bAllRead) {
            *static_cast<bool*>(data) = m_Files.isEmpty();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    // The icon with every file added.
    QIcon& Icon() const
    {
        if (!m_bAllRead) {
            // Afresh, in the files' order, which decides between equal sizes
            // and orders the sizes listed.
            m_Icon = QIcon();
            for (const CIconFile& file : m_Files)
                m_Icon.addFile(file.path, file.size, file.mode, file.state);
            m_bAllRead = true;
        }
        return m_Icon;
    }

    // An icon that answers for this size as the icon with every file added
    // does. Where every file of the mode and state names its size, that is
    // the one file Qt would choose (the smallest that covers the size, else
    // the largest; of equal ones the last), read alone: the window-icon
    // requests of the start then decode one small picture, not every size.
    QIcon& IconFor(const QSize& size, QIcon::Mode mode, QIcon::State state) const
    {
        if (m_bAllRead)
            return m_Icon;
        const int wanted = size.width() * size.height();
        int chosen = -1;
        int chosenArea = 0;
        for (int i = 0; i < m_Files.size(); ++i) {
            const CIconFile& file = m_Files.at(i);
            if (file.mode != mode || file.state != state)
                continue;
            if (!file.size.isValid())
                return Icon();
            const int area = file.size.width() * file.size.height();
            const bool better = chosen < 0 || (std::min(area, chosenArea) >= wanted ? area <= chosenArea : area >= chosenArea);
            if (better) {
                chosen = i;
                chosenArea = area;
            }
        }
        // No file of its own: Qt falls back on the other modes and states.
        if (chosen < 0)
            return Icon();
        if (!m_Read[chosen]) {
            const int known = m_Icon.availableSizes(mode, state).size();
            Read(chosen);
            // A file that gives no picture leaves Qt to choose among the others.
            if (m_Icon.availableSizes(mode, state).size() == known)
                return Icon();
        }
        return m_Icon;
    }

    void Read(int index) const
    {
        if (m_Read[index])
            return;
        const CIconFile& file = m_Files.at(index);
        m_Icon.addFile(file.path, file.size, file.mode, file.state);
        m_Read[index] = true;
    }

    QList<CIconFile> m_Files;
    // Which files the icon holds before all are read.
    mutable std::vector<bool> m_Read;
    mutable QIcon m_Icon;
    mutable bool m_bAllRead = false;
};

} // namespace

QIcon DeferredIcon(const QList<CIconFile>& files)
{
    return QIcon(new CDeferredIconEngine(files));
}
