/*
 * Works out where windows go inside the area and beside its left-hand column. KeepInside corrects
 * one window; PlaceNew and PlaceRestored first choose a place and then end in KeepInside, because
 * a window may take another size than it was given. Restored only remembers a window;
 * PlaceRestoredWindows later lays out the remembered ones together. Area and column are read
 * afresh on each call, and no window is moved while the area is hidden or empty.
 */
#include "shell/AreaPlacement.h"

#include "shell/WindowPlacement.h"
#include "windowbase/PradovalWindow.h"

#include <QMdiArea>
#include <QVector>

namespace {

// Takes the larger value in each direction: a minimum of 200 by 100 and a hint of 150 by 120 give
// 200 by 120.
QSize Smallest(const QWidget& window)
{
    return window.minimumSize().expandedTo(window.minimumSizeHint());
}

// Whether the window is one that others keep their title bars clear of.
bool Placed(const QMdiSubWindow& window)
{
    return window.isVisible() && !window.isMinimized() && !window.isMaximized();
}

} // namespace

CAreaPlacement::CAreaPlacement(QMdiArea& area, const IAreaColumn& column)
    : m_Area(area)
    , m_Column(column)
{ }

QRect CAreaPlacement::Room(int leastWidth) const
{
    const QRect area = m_Area.viewport()->rect();
    QRect room = area;
    // With the area starting at 0 and a least width of 300, an area 1000 wide gives a left edge of
    // 380; one 600 wide gives 300, so the room reaches 80 pixels over the column. The outer qMax
    // stops at the area's edge when the window is wider than the area. The 1 is added because
    // QRect::right() is the last pixel inside.
    if (m_Column.ColumnShown())
        room.setLeft(qMax(area.left(), qMin(area.left() + ColumnWidth, area.right() + 1 - leastWidth)));
    return room;
}

void CAreaPlacement::KeepInside(QMdiSubWindow& window) const
{
    const QRect area = m_Area.viewport()->rect();
    if (!m_Area.isVisible() || area.isEmpty() || window.isMaximized() || window.isMinimized())
        return;
    const QSize smallest = Smallest(window);
    QRect room = area;
    // Only a window already standing at or past the column's width is held beside it; one further
    // left may use the whole area.
    if (!m_Column.ColumnWindow(window) && window.x() >= area.left() + ColumnWidth)
        room = Room(smallest.width());
    // The order matters: cutting to the room first and then growing to the least size lets the
    // least size win.
    const QSize size = window.size().boundedTo(room.size()).expandedTo(smallest);
    if (size != window.size())
        window.resize(size);
    // The size the window took (the grid may have cut it further).
    const QSize taken = window.size();
    // The left edge wins over the right: in an area 600 wide starting at 0, a window that took 700
    // gets a right-hand limit of -100 and is put at 0.
    const QPoint inside(qMax(area.left(), qMin(qMax(room.left(), window.x()), area.right() + 1 - taken.width())),
        qBound(area.top(), window.y(), area.bottom() + 1 - taken.height()));
    if (inside != window.pos())
        window.move(inside);
}

void CAreaPlacement::PlaceNew(CPradovalWindow& window) const
{
    const QRect area = m_Area.viewport()->rect();
    if (!m_Area.isVisible() || area.isEmpty() || !Placed(window) || m_Column.ColumnWindow(window)) {
        KeepInside(window);
        return;
    }
    // Moved right of the column, cut to the room there.
    const QSize smallest = Smallest(window);
    const QRect room = Room(smallest.width());
    QRect at(
        QPoint(qMax(room.left(), window.x()), window.y()), window.size().boundedTo(room.size()).expandedTo(smallest));
    // Uses the width after cutting, so a window that now fits is moved no further left than it
    // must be.
    at.moveLeft(qMax(area.left(), qMin(at.left(), area.right() + 1 - at.width())));
    at.moveTop(qMax(area.top(), qMin(at.top(), area.bottom() + 1 - at.height())));
    // In front of every other window the user sees, from the back.
    WindowPlacement::TitleBars bars(room, window.GetTitleBarHeight(), TitleShown);
    for (QMdiSubWindow* other : m_Area.subWindowList(QMdiArea::StackingOrder))
        if (other != &window && Placed(*other) && !m_Column.ColumnWindow(*other))
            bars.Add(other->geometry());
    window.setGeometry(bars.Place(at, smallest.height()));
    KeepInside(window);
}

void CAreaPlacement::Restored(CPradovalWindow& window)
{
    m_Restored << &window;
}

void CAreaPlacement::PlaceRestoredWindows() const
{
    const QRect area = m_Area.viewport()->rect();
    if (!m_Area.isVisible() || area.isEmpty())
        return;
    // From the back to the front.
    QList<CPradovalWindow*> placed;
    // The three lists run in step: entry i of each belongs to the same window, which the last loop
    // relies on.
    QVector<QRect> at;
    QVector<int> leastHeights;
    for (QMdiSubWindow* sub : m_Area.subWindowList(QMdiArea::StackingOrder)) {
        auto* window = qobject_cast<CPradovalWindow*>(sub);
        // m_Restored holds guarded pointers, so a window deleted since is null there and matches
        // nothing.
        if (!window || !m_Restored.contains(window) || !Placed(*window))
            continue;
        PlaceRestored(*window);
        placed << window;
        // Read back after placing, since the window may not have taken exactly the stored
        // geometry.
        at << window->geometry();
        leastHeights << Smallest(*window).height();
    }
    if (placed.isEmpty())
        return;
    QRect room = area;
    // Several windows share this room, so no single least width applies. The limit at area.right()
    // keeps it at least one pixel wide: an area 300 wide starting at 0 gives a left edge of 299.
    if (m_Column.ColumnShown())
        room.setLeft(qMin(area.left() + ColumnWidth, area.right()));
    const QVector<QRect> shown
        = WindowPlacement::ShowTitleBars(at, leastHeights, room, placed.first()->GetTitleBarHeight(), TitleShown);
    for (int i = 0; i < placed.size(); ++i)
        if (shown.at(i) != at.at(i))
            placed.at(i)->setGeometry(shown.at(i));
}

void CAreaPlacement::PlaceRestored(CPradovalWindow& window) const
{
    const QRect area = m_Area.viewport()->rect();
    const QRect stored = window.StoredGeometry();
    // Without a stored geometry the window stays where it is, but the caller still counts it when
    // clearing title bars.
    if (stored.isNull())
        return;
    // Right of the column while it shows, over it only as far as the
    // window's least width makes it where the area is narrow.
    const QSize smallest = Smallest(window);
    const QRect room = Room(smallest.width());
    // The upper limit is raised to the least size so that the bounds stay in order: a room 600
    // wide and a least width of 700 give 700, whatever was stored.
    const QSize size(qBound(smallest.width(), stored.width(), qMax(smallest.width(), room.width())),
        qBound(smallest.height(), stored.height(), qMax(smallest.height(), area.height())));
    const QPoint to(qBound(room.left(), stored.x(), qMax(room.left(), area.right() + 1 - size.width())),
        qBound(area.top(), stored.y(), qMax(area.top(), area.bottom() + 1 - size.height())));
    window.setGeometry(QRect(to, size));
    KeepInside(window);
}
