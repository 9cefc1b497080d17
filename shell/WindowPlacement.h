#pragma once

// Where the windows a workspace file brings back go among one another: every
// one shows a piece of its title bar, so that the user sees it is there and
// can take hold of it, however small the screen the file is opened on. Plain
// rectangles in, rectangles out, so the layout is tested without windows.

#include <QRect>
#include <QVector>

namespace WindowPlacement {

// The strip of a window's title bar, as high as the bar, across the window.
QRect TitleBar(const QRect& window, int titleBarHeight);

// Whether a piece of the bar at least `wide` pixels wide (the whole bar where
// it is narrower) and as high as the bar lies clear of every one of `front`.
bool TitleShows(const QRect& bar, const QVector<QRect>& front, int wide);

// The windows, listed from the back to the front, each one placed in turn so
// that a piece of the title bar of every window behind it shows (TitleShows,
// `wide` pixels): where it hides one, it moves the least distance that shows
// it, below that title bar, beside the window or aside by `wide`, inside
// `room`, and loses at
// most its height below the room's bottom, down to its least height
// (`leastHeights`, in the same order). A title bar that the windows between
// hide already is no concern of the window; one that finds no such place
// stays where it is.
QVector<QRect> ShowTitleBars(
    QVector<QRect> windows, const QVector<int>& leastHeights, const QRect& room, int titleBarHeight, int wide);

} // namespace WindowPlacement
