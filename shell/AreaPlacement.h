#pragma once

// Where the windows of the window manager's area go: inside the area, right
// of the set-up and history column while that shows, a new window in front
// of the others with their title bars showing, and the windows of an opened
// file where the file had them, among one another as WindowPlacement lays
// them out.

#include <QList>
#include <QPointer>
#include <QRect>

class CPradovalWindow;
class QMdiArea;
class QMdiSubWindow;

// The set-up and history column, as the area's owner knows it.
class IAreaColumn
{
public:
    // The left-hand column shows the minimal set-up or the history window.
    virtual bool ColumnShown() const = 0;
    // The history window or a set-up window, which live as long as the area.
    virtual bool ColumnWindow(const QMdiSubWindow& window) const = 0;

protected:
    ~IAreaColumn() = default;
};

class CAreaPlacement
{
public:
    static constexpr int ColumnWidth = 380; // the left-hand column of history and set-up
    // Pixels of a window's title bar that show at least where windows
    // overlap: enough to see it is there and take hold of it.
    static constexpr int TitleShown = 60;

    // Both outlive it.
    CAreaPlacement(QMdiArea& area, const IAreaColumn& column);

    // The area places a window as it is added, before the window has set its
    // own size, and a window may take another size later (a video fits itself
    // to its movie) or bring one from a file saved on a larger screen: a large
    // one can then reach past the area's edge, out of the user's reach. Where
    // the area gave it room, it stays; otherwise it moves in, and a window
    // larger than the area is cut to the area's size (a window that cannot be
    // that small starts at the area's origin). A window that stands right of
    // the set-up and history column is kept beside it, as the first
    // arrangement keeps the graph: cut to the room there, and over the column
    // only as far as its least width makes it. The set-up and history windows
    // are the column's own.
    void KeepInside(QMdiSubWindow& window) const;
    // A window just shown, in front of the others: right of the column while
    // that shows, as a file's windows are, and where it hides none of the
    // title bars behind it (WindowPlacement), as near as that allows to
    // where the area put it.
    void PlaceNew(CPradovalWindow& window) const;

    // A window the open file brought back, placed anew with the others when
    // the area first grows: a file named on the command line may open before
    // the window manager has made the main window large.
    void Restored(CPradovalWindow& window);
    // The workspace was emptied.
    void ForgetRestored() { m_Restored.clear(); }
    // The windows of the open file where the file had them, as far as the
    // area has room, beside the column while that shows, and a piece of the
    // title bar of every one showing.
    void PlaceRestoredWindows() const;

private:
    // The area, less the column while it shows, as far as a window of that
    // least width has room beside it.
    QRect Room(int leastWidth) const;
    // A window of a file where the file had it, as far as the area has room.
    void PlaceRestored(CPradovalWindow& window) const;

    QMdiArea& m_Area;
    const IAreaColumn& m_Column;
    QList<QPointer<CPradovalWindow>> m_Restored;
};
