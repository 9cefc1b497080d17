#include "windowbase/PradovalWindow.h"

#include "core/PradovalSignals.h"
#include "core/RecordStream.h"
#include "windowbase/WindowsManagerInterface.h"

#include <QDataStream>
#include <QIcon>
#include <QMenu>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QStyle>

CPradovalWindow::CPradovalWindow(IWindowsManager& manager, Qt::WindowFlags flags)
    : QMdiSubWindow(manager.AreaWidget(), flags)
    , m_WindowsManager(manager)
{ }

void CPradovalWindow::initWindow()
{
    if (QMenu* menu = systemMenu())
        menu->clear();
    setWindowIcon(QIcon(QStringLiteral(":/images/transperentIcon.png")));
}

int CPradovalWindow::GetTitleBarHeight()
{
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

int CPradovalWindow::saveToFile(QDataStream* stream)
{
    QDataStream& out = *stream;
    // A minimised window's own place is the area's row of minimised title
    // bars, which the file cannot tell from a window of that size there.
    const QRect at = isMinimized() && m_NormalGeometry.isValid() ? m_NormalGeometry : geometry();
    out << qint16(TagGeometryStart);
    out << qint16(TagTitle) << windowTitle();
    out << qint16(TagX) << qint32(at.x());
    out << qint16(TagY) << qint32(at.y());
    out << qint16(TagWidth) << qint32(at.width());
    out << qint16(TagHeight) << qint32(at.height());
    out << qint16(TagGeometryEnd);
    return 0;
}

int CPradovalWindow::loadFromFile(QDataStream* stream)
{
    QDataStream& in = *stream;
    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint16 tag = 0;
    while (tag != TagGeometryEnd) {
        if (in.atEnd() || in.status() != QDataStream::Ok)
            return LoadCutShort;
        in >> tag;
        // One byte left: the record is cut short, not of an unknown kind.
        if (in.status() != QDataStream::Ok)
            return LoadCutShort;
        switch (tag) {
        case TagTitle: {
            QString title;
            ReadRecordText(stream, &title);
            if (in.status() != QDataStream::Ok)
                return LoadCutShort;
            setWindowTitle(title);
            break;
        }
        case TagX:
            in >> x;
            break;
        case TagY:
            in >> y;
            break;
        case TagWidth:
            in >> width;
            break;
        case TagHeight:
            in >> height;
            break;
        case TagGeometryEnd:
            break;
        default:
            // A value of unknown size follows: reading on would take its bytes
            // for the next tags.
            return LoadUnknownTag;
        }
        if (in.status() != QDataStream::Ok)
            return LoadCutShort;
    }

    // Kept for the window manager, which places the windows of a file among
    // one another once all are read, and again when the area first grows.
    // The stored values are anybody's: bounded far past any screen, so that
    // no edge overflows.
    constexpr qint32 Far = 1 << 16;
    m_StoredGeometry = QRect(qBound(0, x, Far), qBound(0, y, Far), qBound(0, width, Far), qBound(0, height, Far));

    // Placed as a new window is: where it was and at the size it had, as far
    // as the area has room, else moved in and cut to the area (a file saved
    // on a larger screen). Bounded first by the main window's rectangle; a
    // size the window cannot have is its smallest.
    const QRect bounds = m_WindowsManager.internalRect();
    const QSize smallest = minimumSize().expandedTo(minimumSizeHint());
    const int w = qBound(smallest.width(), int(width), qMax(smallest.width(), bounds.width()));
    const int h = qBound(smallest.height(), int(height), qMax(smallest.height(), bounds.height()));
    setGeometry(qBound(0, int(x), qMax(0, bounds.width())), qBound(0, int(y), qMax(0, bounds.height())), w, h);
    m_WindowsManager.KeepInside(*this);
    return LoadOk;
}

void CPradovalWindow::notifyHasNewDataToSave()
{
    m_WindowsManager.Hub().SignalHasNewDataToSave();
}

namespace {

// A minimised or maximised window has the size and place the area gives it.
bool Snaps(const QMdiSubWindow& window)
{
    return !window.isMinimized() && !window.isMaximized();
}

} // namespace

void CPradovalWindow::moveEvent(QMoveEvent* event)
{
    if (Snaps(*this))
        m_NormalGeometry = geometry();
    if (!m_WindowsManager.AlignToGrid() || !Snaps(*this))
        return;
    const QPoint to = event->pos();
    if (to.x() < 0 || to.y() < 0)
        return;
    // The move made here comes back as a move event that finds the window aligned.
    const QPoint aligned(to.x() - to.x() % Grid, to.y() - to.y() % Grid);
    if (aligned != to)
        move(aligned);
}

void CPradovalWindow::resizeEvent(QResizeEvent* event)
{
    if (Snaps(*this))
        m_NormalGeometry = geometry();
    if (m_WindowsManager.AlignToGrid() && Snaps(*this)) {
        // The largest multiple of the grid not above each dimension; but a
        // window that had room for its contents keeps it, by taking the
        // multiple above where the one below would cut into its texts.
        const QSize least = minimumSizeHint().expandedTo(minimumSize());
        const auto align = [](int size, int leastSize) {
            const int below = size / Grid * Grid;
            return below < leastSize && size >= leastSize ? (leastSize + Grid - 1) / Grid * Grid : below;
        };
        const QSize aligned(align(width(), least.width()), align(height(), least.height()));
        if (aligned != size())
            resize(aligned);
    }
    QMdiSubWindow::resizeEvent(event);
}
