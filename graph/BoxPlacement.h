#pragma once

// Where the boxed texts on a graph go so that none covers another: the two
// cursors' read-outs, the area box, the text annotations and the plot titles.
// Each box first tries the place its kind is known by; where that spot is
// taken, it tries the other sides of its point, then stacks above or below
// the taken boxes. Plain rectangles in, rectangles out, so the layout is
// tested without painting.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

// A read-out box and where its line from the cursor meets it.
struct ReadoutPlacement {
    QRect box;
    QPoint anchor;
};

// The read-out of a cursor at `at`: a box of `size` (the text with its
// padding) up and right of the cursor, `shift` pixels further out (the second
// cursor's read-out sits 25 pixels beyond the first's); left of it where the
// box would leave the plot area on the right, under it where it would leave
// it at the top. A box that would leave the plot area on the left or right
// on either side is moved in along its row to the edge it crosses, even over
// the cursor's column: a read-out is never cut by the window's edge. When
// that spot covers one of `taken`, the other sides, then stacked rows above
// and below, until a spot inside the plot area covers none. Only when no
// spot is free the first one is kept.
ReadoutPlacement PlaceReadout(const QRect& plotRect, QPoint at, QSize size, int shift, const QVector<QRect>& taken);

// The box moved the least distance up or down (then left or right) so that it
// covers none of `taken`, staying inside `bounds` where it can; the box itself
// when it covers none.
QRect MoveClearOf(const QRect& box, const QRect& bounds, const QVector<QRect>& taken);

// Whether the box covers any of `taken`.
bool Covers(const QRect& box, const QVector<QRect>& taken);
