#pragma once

// Where the windows a workspace file brings back go among one another: every
// one shows a piece of its title bar, so that the user sees it is there and
// can take hold of it, however small the screen the file is opened on. Plain
// rectangles in, rectangles out, so the layout is tested without windows.
//
// The work is bounded however many windows a file holds: each title bar keeps
// the pieces of it that still show (only pieces at least `wide` long, so a bar
// keeps few), cut as each window is placed in front, and a window tries the
// spots beside a bounded number of the windows behind it, nearest first.

#include <QPair>
#include <QRect>
#include <QVector>

namespace WindowPlacement {

// The strip of a window's title bar, as high as the bar, across the window.
QRect TitleBar(const QRect& window, int titleBarHeight);

// Whether a piece of the bar at least `wide` pixels wide (the whole bar where
// it is narrower) and as high as the bar lies clear of every one of `front`.
bool TitleShows(const QRect& bar, const QVector<QRect>& front, int wide);

// The windows placed so far, from the back to the front, and the pieces of
// their title bars that show past the windows in front of them.
class TitleBars
{
public:
    // Windows go inside `room`; a title bar shows where `wide` pixels of it do.
    TitleBars(const QRect& room, int titleBarHeight, int wide);

    // A window in front of those so far, left where it is.
    void Add(const QRect& window);
    // A window in front of those so far, placed so that a piece of the title
    // bar of every window behind it shows (TitleShows, `wide` pixels): where
    // it hides one, it moves the least distance that shows it, below that
    // title bar, beside the window or aside by `wide`, inside the room, and
    // loses at most its height below the room's bottom, down to its least
    // height. A title bar that the windows in front hide already is no concern
    // of the window. One that finds no such spot joins the cascade: a title
    // bar's height below and right of the window just behind it, from the
    // room's top again, `wide` further right, where the bottom leaves it too
    // little height (ending above the title bar behind where it has no room
    // aside); one that has not room even for that stays where it is. Returns
    // where it went.
    QRect Place(const QRect& window, int leastHeight);

private:
    struct Bar {
        QRect strip;
        int needed; // pixels of it that show it
        QVector<QPair<int, int>> pieces; // columns clear of the windows in front, each at least `needed`
    };
    // The bars that show now and would not past a window at `at`.
    QVector<int> HiddenBy(const QRect& at) const;
    bool Hides(const QRect& at) const;
    // The least costly spot beside the windows `besides` that hides no bar,
    // or a null rectangle.
    QRect BestSpot(const QRect& was, int least, const QVector<int>& besides) const;
    QRect Cascaded(const QRect& was, int least) const;

    QRect m_Room;
    int m_TitleBarHeight;
    int m_Wide;
    QVector<QRect> m_Windows;
    QVector<Bar> m_Bars; // in step with m_Windows
    QVector<int> m_Showing; // the bars with a piece that shows, back to front
};

// The windows, listed from the back to the front, each one placed in turn in
// front of those behind it (TitleBars::Place), inside `room`, each down to its
// least height (`leastHeights`, in the same order).
QVector<QRect> ShowTitleBars(
    QVector<QRect> windows, const QVector<int>& leastHeights, const QRect& room, int titleBarHeight, int wide);

} // namespace WindowPlacement
