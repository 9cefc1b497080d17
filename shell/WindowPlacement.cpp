#include "shell/WindowPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace WindowPlacement {

namespace {

// The windows behind a window whose spots it tries, nearest first: enough for
// a lesson's windows all to count, few enough that a file of many windows is
// placed at once.
constexpr int Searched = 8;

using Pieces = QVector<QPair<int, int>>;

// Whether one of the pieces keeps `needed` columns clear of `other`.
bool ShowsPast(const Pieces& pieces, const QRect& other, int needed)
{
    for (const QPair<int, int>& piece : pieces) {
        if (other.right() < piece.first || other.left() > piece.second)
            return true; // pieces are never narrower than needed
        if (other.left() - piece.first >= needed || piece.second - other.right() >= needed)
            return true;
    }
    return false;
}

// The pieces less the columns of `other`, those narrower than `needed` gone.
Pieces Cut(const Pieces& pieces, const QRect& other, int needed)
{
    Pieces rest;
    for (const QPair<int, int>& piece : pieces) {
        if (other.right() < piece.first || other.left() > piece.second) {
            rest << piece;
            continue;
        }
        if (other.left() - piece.first >= needed)
            rest << qMakePair(piece.first, other.left() - 1);
        if (piece.second - other.right() >= needed)
            rest << qMakePair(other.right() + 1, piece.second);
    }
    return rest;
}

// The last `most` of the indexes.
QVector<int> Nearest(const QVector<int>& indexes, int most)
{
    return indexes.mid(qMax(0, indexes.size() - most));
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

TitleBars::TitleBars(const QRect& room, int titleBarHeight, int wide)
    : m_Room(room)
    , m_TitleBarHeight(titleBarHeight)
    , m_Wide(wide)
{ }

void TitleBars::Add(const QRect& window)
{
    QVector<int> showing;
    for (int j : m_Showing) {
        Bar& bar = m_Bars[j];
        if (window.intersects(bar.strip))
            bar.pieces = Cut(bar.pieces, window, bar.needed);
        if (!bar.pieces.isEmpty())
            showing << j;
    }
    m_Showing = showing;
    Bar bar {TitleBar(window, m_TitleBarHeight), 0, {}};
    bar.needed = qMin(m_Wide, bar.strip.width());
    if (!bar.strip.isEmpty()) {
        bar.pieces << qMakePair(bar.strip.left(), bar.strip.right());
        m_Showing << m_Bars.size();
    }
    m_Windows << window;
    m_Bars << bar;
}

QVector<int> TitleBars::HiddenBy(const QRect& at) const
{
    QVector<int> hidden;
    for (int j : m_Showing) {
        const Bar& bar = m_Bars.at(j);
        if (at.intersects(bar.strip) && !ShowsPast(bar.pieces, at, bar.needed))
            hidden << j;
    }
    return hidden;
}

bool TitleBars::Hides(const QRect& at) const
{
    for (int j : m_Showing) {
        const Bar& bar = m_Bars.at(j);
        if (at.intersects(bar.strip) && !ShowsPast(bar.pieces, at, bar.needed))
            return true;
    }
    return false;
}

QRect TitleBars::BestSpot(const QRect& was, int least, const QVector<int>& besides) const
{
    // Below the title bar or the window, beside it, or just far enough aside
    // to show `wide` of its bar.
    QVector<int> tops {was.top()};
    QVector<int> lefts {was.left()};
    for (int j : besides) {
        const QRect& behind = m_Windows.at(j);
        tops << behind.top() + m_TitleBarHeight << behind.bottom() + 1;
        lefts << behind.right() + 1 << behind.left() - was.width() << behind.left() + m_Wide
              << behind.right() + 1 - m_Wide - was.width();
    }
    struct Spot {
        QRect at;
        long long cost;
    };
    QVector<Spot> spots;
    spots.reserve(tops.size() * lefts.size());
    for (int top : tops) {
        for (int left : lefts) {
            // Inside the room; a window wider than it keeps its right edge in.
            const int x = qMin(qMax(m_Room.left(), left), m_Room.right() + 1 - was.width());
            const int height = qMin(was.height(), m_Room.bottom() + 1 - top);
            if (top < m_Room.top() || height < qMax(1, least))
                continue;
            const long long cost = std::abs(x - was.left()) + std::abs(top - was.top()) + (was.height() - height);
            spots << Spot {QRect(x, top, was.width(), height), cost};
        }
    }
    // The nearest first; of spots as near, the first found.
    std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.cost < b.cost; });
    for (const Spot& spot : spots)
        if (!Hides(spot.at))
            return spot.at;
    return QRect();
}

QRect TitleBars::Cascaded(const QRect& was, int least) const
{
    const QRect& behind = m_Windows.last();
    const int fits = qMax(1, least);
    QPoint to = behind.topLeft() + QPoint(m_TitleBarHeight, m_TitleBarHeight);
    if (to.y() + fits > m_Room.bottom() + 1)
        to = QPoint(behind.left() + m_Wide, m_Room.top());
    if (to.x() + was.width() > m_Room.right() + 1)
        to.setX(m_Room.left());
    const int x = qMin(qMax(m_Room.left(), to.x()), m_Room.right() + 1 - was.width());
    const int top = qMax(m_Room.top(), to.y());
    int height = qMin(was.height(), m_Room.bottom() + 1 - top);
    if (height < fits)
        return was;
    // Round again from the top, a window with no room aside ends above the
    // title bar of the one behind, where that leaves it its least height.
    const QRect bar = TitleBar(behind, m_TitleBarHeight);
    const QRect at(x, top, was.width(), height);
    if (!TitleShows(bar, {at}, m_Wide) && behind.top() - top >= fits)
        height = qMin(height, behind.top() - top);
    return QRect(x, top, was.width(), height);
}

QRect TitleBars::Place(const QRect& window, int leastHeight)
{
    QRect at = window;
    const QVector<int> hidden = HiddenBy(window);
    if (!hidden.isEmpty()) {
        // The spots beside the windows whose title bars it hides; where none
        // of them will do, those beside the windows just behind it.
        QVector<int> behind(qMin(Searched, m_Windows.size()));
        std::iota(behind.begin(), behind.end(), m_Windows.size() - behind.size());
        at = BestSpot(window, leastHeight, Nearest(hidden, Searched));
        if (at.isNull())
            at = BestSpot(window, leastHeight, behind);
        if (at.isNull())
            at = Cascaded(window, leastHeight);
    }
    Add(at);
    return at;
}

QVector<QRect> ShowTitleBars(
    QVector<QRect> windows, const QVector<int>& leastHeights, const QRect& room, int titleBarHeight, int wide)
{
    TitleBars bars(room, titleBarHeight, wide);
    for (int k = 0; k < windows.size(); ++k)
        windows[k] = bars.Place(windows.at(k), k < leastHeights.size() ? leastHeights.at(k) : 0);
    return windows;
}

} // namespace WindowPlacement
