#include "shell/WindowPlacement.h"

#include <QPair>

#include <cstdlib>
#include <limits>

namespace WindowPlacement {

namespace {

// The windows behind window k whose title bars show past the windows between
// them and k, but not past k placed at `at`.
QVector<int> Hidden(const QVector<QRect>& windows, int k, const QRect& at, int titleBarHeight, int wide)
{
    QVector<int> hidden;
    for (int j = 0; j < k; ++j) {
        const QRect bar = TitleBar(windows.at(j), titleBarHeight);
        QVector<QRect> front = windows.mid(j + 1, k - j - 1);
        if (!TitleShows(bar, front, wide))
            continue; // hidden already, not by this window
        front << at;
        if (!TitleShows(bar, front, wide))
            hidden << j;
    }
    return hidden;
}

} // namespace

QRect TitleBar(const QRect& window, int titleBarHeight)
{
    return QRect(window.topLeft(), QSize(window.width(), qMin(titleBarHeight, window.height())));
}

bool TitleShows(const QRect& bar, const QVector<QRect>& front, int wide)
{
    if (bar.isEmpty())
        return false;
    // The bar's columns that no window in front reaches into.
    QVector<QPair<int, int>> free {{bar.left(), bar.right()}};
    for (const QRect& other : front) {
        if (!other.intersects(bar))
            continue;
        QVector<QPair<int, int>> rest;
        for (const QPair<int, int>& piece : free) {
            if (other.right() < piece.first || other.left() > piece.second) {
                rest << piece;
                continue;
            }
            if (other.left() > piece.first)
                rest << qMakePair(piece.first, other.left() - 1);
            if (other.right() < piece.second)
                rest << qMakePair(other.right() + 1, piece.second);
        }
        free = rest;
    }
    const int needed = qMin(wide, bar.width());
    for (const QPair<int, int>& piece : free)
        if (piece.second - piece.first + 1 >= needed)
            return true;
    return false;
}

QVector<QRect> ShowTitleBars(
    QVector<QRect> windows, const QVector<int>& leastHeights, const QRect& room, int titleBarHeight, int wide)
{
    for (int k = 1; k < windows.size(); ++k) {
        const QRect was = windows.at(k);
        const QVector<int> hidden = Hidden(windows, k, was, titleBarHeight, wide);
        if (hidden.isEmpty())
            continue;
        const int least = k < leastHeights.size() ? leastHeights.at(k) : 0;
        // The spots below the title bars it hides, below or beside their
        // windows, or aside by as much of a bar as must show; where none of
        // them will do, those of every window behind.
        QVector<int> all(k);
        for (int j = 0; j < k; ++j)
            all[j] = j;
        for (const QVector<int>& besides : {hidden, all}) {
            QVector<int> tops {was.top()};
            QVector<int> lefts {was.left()};
            for (int j : besides) {
                const QRect& behind = windows.at(j);
                tops << behind.top() + titleBarHeight << behind.bottom() + 1;
                // Beside it, or just far enough aside to show `wide` of its bar.
                lefts << behind.right() + 1 << behind.left() - was.width() << behind.left() + wide
                      << behind.right() + 1 - wide - was.width();
            }
            QRect best;
            long long bestCost = std::numeric_limits<long long>::max();
            for (int top : tops) {
                for (int left : lefts) {
                    // Inside the room; a window wider than it keeps its right edge in.
                    const int x = qMin(qMax(room.left(), left), room.right() + 1 - was.width());
                    const int height = qMin(was.height(), room.bottom() + 1 - top);
                    if (top < room.top() || height < qMax(1, least))
                        continue;
                    const QRect at(x, top, was.width(), height);
                    const long long cost
                        = std::abs(x - was.left()) + std::abs(top - was.top()) + (was.height() - height);
                    if (cost < bestCost && Hidden(windows, k, at, titleBarHeight, wide).isEmpty()) {
                        best = at;
                        bestCost = cost;
                    }
                }
            }
            if (!best.isNull()) {
                windows[k] = best;
                break;
            }
        }
    }
    return windows;
}

} // namespace WindowPlacement
