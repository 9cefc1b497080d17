#include "graph/BoxPlacement.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Pixels between the cursor and its box, as the first read-out has them: the
// box starts 46 right of the cursor and its bottom row is 41 above it, or 22
// below it when it hangs under the cursor; on the left its right edge is 35
// from the cursor.
constexpr int Right = 46;
constexpr int Left = 35;
constexpr int Above = 41;
constexpr int Below = 22;
// Between two stacked boxes.
constexpr int Gap = 3;

// The box on one side of the cursor, as far from it as the first read-out has
// it; where that reaches past the plot area's left or right edge, moved in
// along the row until it starts at the edge it crossed.
QRect BoxAt(const QRect& plotRect, QPoint at, QSize size, int shift, bool right, bool above)
{
    int x1 = right ? at.x() + Right + shift : at.x() - Left - shift - size.width() + 1;
    const int y1 = above ? at.y() - Above - shift - size.height() + 1 : at.y() + Below + shift;
    x1 = std::max(plotRect.left(), std::min(x1, plotRect.right() - size.width() + 1));
    return QRect(QPoint(x1, y1), size);
}

// How far the box on that side would reach past the plot area's left or
// right edge, before it is moved in.
int Overhang(const QRect& plotRect, QPoint at, QSize size, int shift, bool right)
{
    if (right)
        return std::max(0, at.x() + Right + shift + size.width() - 1 - plotRect.right());
    return std::max(0, plotRect.left() - (at.x() - Left - shift - size.width() + 1));
}

bool Inside(const QRect& box, const QRect& bounds)
{
    return bounds.contains(box);
}

} // namespace

bool Covers(const QRect& box, const QVector<QRect>& taken)
{
    for (const QRect& other : taken)
        if (!other.isEmpty() && box.intersects(other))
            return true;
    return false;
}

ReadoutPlacement PlaceReadout(const QRect& plotRect, QPoint at, QSize size, int shift, const QVector<QRect>& taken)
{
    // The spot of old: right unless the box would stick out on the right
    // (then left, or, where it sticks out on both sides, the side it sticks
    // out less on), above unless it would stick out at the top.
    const int rightOverhang = Overhang(plotRect, at, size, shift, true);
    const bool right = rightOverhang == 0 || rightOverhang < Overhang(plotRect, at, size, shift, false);
    const bool above = BoxAt(plotRect, at, size, shift, true, true).top() >= plotRect.top();
    QRect chosen = BoxAt(plotRect, at, size, shift, right, above);
    const QRect first = chosen;
    bool free = !Covers(chosen, taken);
    if (!free) {
        // The other sides of the cursor, nearest first.
        const bool sides[3][2] = {{!right, above}, {right, !above}, {!right, !above}};
        for (const auto& side : sides) {
            const QRect box = BoxAt(plotRect, at, size, shift, side[0], side[1]);
            if (Inside(box, plotRect) && !Covers(box, taken)) {
                chosen = box;
                free = true;
                break;
            }
        }
    }
    if (!free) {
        const QRect moved = MoveClearOf(first, plotRect, taken);
        chosen = Covers(moved, taken) ? first : moved;
    }
    // The line from the cursor meets the box at the middle of the side that
    // faces it; a box moved in over the cursor's column, at the cursor's
    // column on its top or bottom edge.
    if (chosen.left() > at.x())
        return ReadoutPlacement {chosen, QPoint(chosen.left(), chosen.center().y())};
    if (chosen.right() < at.x())
        return ReadoutPlacement {chosen, QPoint(chosen.right() + 1, chosen.center().y())};
    const bool over = chosen.bottom() < at.y();
    return ReadoutPlacement {chosen, QPoint(at.x(), over ? chosen.bottom() + 1 : chosen.top())};
}

QRect MoveClearOf(const QRect& box, const QRect& bounds, const QVector<QRect>& taken)
{
    if (!Covers(box, taken))
        return box;
    // Candidate spots: just above or below each taken box, or beside it, in
    // the order of the distance moved.
    QRect best;
    int bestDistance = 0;
    const auto consider = [&](const QRect& candidate) {
        if (Covers(candidate, taken) || (!bounds.isEmpty() && !Inside(candidate, bounds)))
            return;
        const int distance = std::abs(candidate.top() - box.top()) + std::abs(candidate.left() - box.left());
        if (best.isNull() || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    };
    for (const QRect& other : taken) {
        if (other.isEmpty())
            continue;
        consider(box.translated(0, other.top() - Gap - box.bottom() - 1));
        consider(box.translated(0, other.bottom() + 1 + Gap - box.top()));
    }
    if (best.isNull()) {
        for (const QRect& other : taken) {
            if (other.isEmpty())
                continue;
            consider(box.translated(other.left() - Gap - box.right() - 1, 0));
            consider(box.translated(other.right() + 1 + Gap - box.left(), 0));
        }
    }
    return best.isNull() ? box : best;
}
