#include "graph/PlotStroker.h"

#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

using ValueMapping::PixelLimit;

PlotLineBuffers::PlotLineBuffers()
    : m_Room(new Room)
{ }

PlotLineBuffers::~PlotLineBuffers() = default;

namespace PlotDrawing {

namespace {

using Range = PlotLineBuffers::Room::Range;

// From this many rectangles on, those near the plot area are filled as the
// row spans they cover together: a dense plot's rectangles overlap many times
// over, and the rasteriser's cost goes with the rows of each one it fills.
constexpr int ManyRuns = 2048;
// Uncovered rows of a segment this few apart are drawn in one clip.
constexpr int JoinedRows = 8;
// A clip reaches this many rows beyond the uncovered ones: the rasteriser
// finds the shares of the pixels next to a clip's edge a little apart from the
// whole line's, and those rows are then covered ones.
constexpr int ClipMargin = 3;

// Sorts ranges by their top row and joins those that overlap or touch; the
// number left.
int JoinRanges(Range* ranges, int n)
{
    if (n < 2)
        return n;
    std::sort(ranges, ranges + n, [](const Range& a, const Range& b) { return a.top < b.top; });
    int kept = 0;
    for (int i = 1; i < n; ++i) {
        if (ranges[i].top <= ranges[kept].bottom + 1)
            ranges[kept].bottom = std::max(ranges[kept].bottom, ranges[i].bottom);
        else
            ranges[++kept] = ranges[i];
    }
    return kept + 1;
}

// The pixels a 2-pixel line with square caps could touch: its extent and,
// around it, half the width across the line plus the cap along it, in
// either direction, and a margin for the rasteriser's rounding.
QRect Reach(const QLine& line)
{
    const double dx = std::abs(line.dx());
    const double dy = std::abs(line.dy());
    const double reach = (dx + dy) / std::sqrt(dx * dx + dy * dy) + 0.05;
    const int left = int(std::floor(std::min(line.x1(), line.x2()) - reach));
    const int right = int(std::ceil(std::max(line.x1(), line.x2()) + reach)) - 1;
    const int top = int(std::floor(std::min(line.y1(), line.y2()) - reach));
    const int bottom = int(std::ceil(std::max(line.y1(), line.y2()) + reach)) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The pixels the rectangles runs fill, as few rectangles: within near (the
// plot area and its margin), one for each stretch of a row they cover; those
// reaching beyond it, whole as well. Opaque and of one colour, a pixel filled
// twice is the same as once. Kept in the room's spans.
const QVector<QRect>& RowSpans(const QRect& near, PlotLineBuffers::Room& room)
{
    QVector<QRect>& spans = room.spans;
    spans.clear();
    if (near.isEmpty())
        return room.runs;
    // A bit a pixel, each row in whole words: a dense plot's runs cover
    // most of the area, and a row is read a word at a time.
    constexpr quint64 All = ~quint64(0);
    const int words = (near.width() + 63) / 64;
    std::vector<quint64>& filled = room.filled;
    filled.assign(size_t(words) * size_t(near.height()), 0);
    int low = near.bottom() + 1; // the rows marked
    int high = near.top() - 1;
    for (const QRect& run : qAsConst(room.runs)) {
        const QRect part = run & near;
        if (part != run)
            spans.append(run);
        if (part.isEmpty())
            continue;
        low = std::min(low, part.top());
        high = std::max(high, part.bottom());
        const int left = part.left() - near.left();
        const int right = part.right() - near.left();
        const int first = left >> 6;
        const int last = right >> 6;
        const quint64 leftMask = All << (left & 63);
        const quint64 rightMask = All >> (63 - (right & 63));
        quint64* row = filled.data() + size_t(part.top() - near.top()) * size_t(words);
        for (int y = part.top(); y <= part.bottom(); ++y, row += words) {
            if (first == last) {
                row[first] |= leftMask & rightMask;
                continue;
            }
            row[first] |= leftMask;
            for (int w = first + 1; w < last; ++w)
                row[w] = All;
            row[last] |= rightMask;
        }
    }
    // Each row's stretches of set bits, which may go on across words.
    for (int y = low; y <= high; ++y) {
        const quint64* row = filled.data() + size_t(y - near.top()) * size_t(words);
        auto span = [&](int from, int to) { spans.append(QRect(near.left() + from, y, to - from, 1)); };
        int open = -1; // where the stretch the words before end in starts
        for (int w = 0; w < words; ++w) {
            quint64 word = row[w];
            const int base = w * 64;
            if (open >= 0) {
                if (word == All)
                    continue;
                const int end = __builtin_ctzll(~word);
                span(open, base + end);
                open = -1;
                word &= All << end;
            }
            while (word != 0) {
                const int start = __builtin_ctzll(word);
                const quint64 rest = ~word & (All << start);
                if (rest == 0) {
                    open = base + start;
                    break;
                }
                const int end = __builtin_ctzll(rest);
                span(base + start, base + end);
                word &= All << end;
            }
        }
        // Bits beyond the row's width are never set: a stretch open here ends with it.
        if (open >= 0)
            span(open, words * 64);
    }
    return spans;
}

} // namespace

bool WholePixels(const QPainter& painter)
{
    const QTransform& t = painter.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

void WidenRows(const CSeriesSummary::YFigures& figures, const CFrameMapping& map, int* low, int* high)
{
    if (figures.finite > 0) {
        const int a = map.Row(figures.min);
        const int b = map.Row(figures.max);
        *low = std::min({*low, a, b});
        *high = std::max({*high, a, b});
    }
    // A value that is not finite has no place: it maps to the limit.
    if (figures.AnyNonFinite()) {
        *low = std::min(*low, -PixelLimit);
        *high = std::max(*high, -PixelLimit);
    }
}

bool RowsLeaveArea(const CSeriesSummary::YFigures& figures, const CFrameMapping& map, const PlotLineFrame& frame)
{
    if (figures.valid == 0)
        return false;
    int low = INT_MAX;
    int high = INT_MIN;
    WidenRows(figures, map, &low, &high);
    return low < frame.rect.top() || high > frame.rect.bottom();
}

void CCoveredPixels::Cover(const QVector<QRect>& rects)
{
    std::vector<int>& first = m_Room.first;
    std::vector<int>& count = m_Room.count;
    count.assign(size_t(m_Columns), 0);
    auto columnsOf = [this](const QRect& rect, int* left, int* right) {
        *left = std::max(rect.left(), m_First) - m_First;
        *right = std::min(rect.right(), m_First + m_Columns - 1) - m_First;
    };
    int left = 0;
    int right = 0;
    for (const QRect& rect : rects) {
        columnsOf(rect, &left, &right);
        for (int x = left; x <= right; ++x)
            ++count[size_t(x)];
    }
    first.resize(size_t(m_Columns) + 1);
    first[0] = 0;
    for (int x = 0; x < m_Columns; ++x)
        first[size_t(x) + 1] = first[size_t(x)] + count[size_t(x)];
    m_Room.ranges.resize(size_t(first[size_t(m_Columns)]));
    std::fill(count.begin(), count.end(), 0);
    // In the rectangles' order, as each column's ranges were gathered.
    for (const QRect& rect : rects) {
        columnsOf(rect, &left, &right);
        for (int x = left; x <= right; ++x)
            m_Room.ranges[size_t(first[size_t(x)] + count[size_t(x)]++)] = {rect.top(), rect.bottom()};
    }
    for (int x = 0; x < m_Columns; ++x)
        count[size_t(x)] = JoinRanges(m_Room.ranges.data() + first[size_t(x)], count[size_t(x)]);
}

void CCoveredPixels::Uncovered(int left, int right, int top, int bottom, std::vector<Range>* rows) const
{
    rows->clear();
    if (left < m_First || right >= m_First + m_Columns) {
        rows->push_back({top, bottom});
        return;
    }
    for (int x = left; x <= right; ++x) {
        const Range* begin = m_Room.ranges.data() + m_Room.first[size_t(x - m_First)];
        const Range* end = begin + m_Room.count[size_t(x - m_First)];
        const Range* range = std::upper_bound(begin, end, top, [](int row, const Range& r) { return row < r.top; });
        if (range != begin && std::prev(range)->bottom >= top)
            --range;
        int row = top; // the first row not yet known to be covered
        for (; row <= bottom && range != end; ++range) {
            if (range->top > row)
                rows->push_back({row, std::min(range->top - 1, bottom)});
            row = std::max(row, range->bottom + 1);
        }
        if (row <= bottom)
            rows->push_back({row, bottom});
    }
    rows->resize(size_t(JoinRanges(rows->data(), int(rows->size()))));
}

CStroker::CStroker(QPainter& painter, const PlotLineFrame& frame, const PlotLineLook& look, bool dashed,
    double xTrigger, GridStrokes grid, PlotLineBuffers::Room& room)
    : m_Painter(painter)
    , m_Frame(frame)
    , m_Color(look.color)
    , m_SegmentPen(look.color, 2, dashed ? Qt::DashLine : Qt::SolidLine)
    , m_DotPen(look.color, 1, Qt::SolidLine)
    , m_Lines(look.lineStyle != 3)
    , m_Dots(look.lineStyle == 2 || look.lineStyle == 3)
    , m_Filled(grid == GridStrokes::Filled && !dashed && look.color.alpha() == 255 && WholePixels(painter))
    , m_XTrigger(frame.rect.left() + xTrigger * (frame.rect.right() - frame.rect.left()))
    , m_Room(room)
    , m_Covered(
          frame.rect.left() - OffAreaMargin, m_Filled && !m_Dots ? frame.rect.width() + 2 * OffAreaMargin : 0, room)
{
    m_Room.runs.clear();
    m_Room.slanted.clear();
    m_Painter.setBrush(look.color);
    UsePen(m_SegmentPen, SegmentPen);
}

CStroker::~CStroker()
{
    DrawGathered();
}

void CStroker::Gathered(QVector<QRect>* runs, QVector<QLine>* slanted)
{
    if (m_RunOpen)
        CloseRun();
    m_RunOpen = false;
    *runs = m_Room.runs;
    *slanted = m_Room.slanted;
}

void CStroker::Take(const QVector<QRect>& runs, const QVector<QLine>& slanted)
{
    m_RunOpen = false;
    m_Room.runs = runs;
    m_Room.slanted = slanted;
}

void CStroker::CloseRun()
{
    m_Room.runs.append(QRect(QPoint(m_RunLeft, m_RunTop), QPoint(m_RunRight, m_RunBottom)));
}

// Each slanted segment is drawn only where it can show: clipped to the rows
// of its reach that are not all covered (and a few more). Antialiasing finds
// a pixel's share of the line nearly the same whatever the clip (within
// 3/255), so the pixels outside the rectangles come out as if the whole line
// had been drawn; what the clip leaves out lies under the opaque rectangles.
// The rasteriser then walks a few rows at the ends of a long segment instead
// of all of them, which is most of the cost of a dense plot. The pixels a
// segment may touch are taken generously (its width and square caps, and a
// little more), so any part that could show is drawn, in its place among the
// others.
void CStroker::DrawSlanted()
{
    m_Covered.Cover(m_Room.runs);
    // The clip the plot is drawn in, which each segment's clip stays inside;
    // any other shape than a rectangle draws whole segments.
    const bool hadClip = m_Painter.hasClipping();
    const QRegion clip = hadClip ? m_Painter.clipRegion() : QRegion();
    const bool clipsToRect = !hadClip || clip.rectCount() == 1;
    const QRect bounds
        = hadClip ? clip.boundingRect() : QRect(QPoint(-PixelLimit, -PixelLimit), QPoint(PixelLimit, PixelLimit));
    UsePen(m_SegmentPen, SegmentPen);
    m_Painter.save();
    std::vector<Range>& rows = m_Room.rows;
    bool clipped = false;
    for (const QLine& line : qAsConst(m_Room.slanted)) {
        const QRect reach = Reach(line);
        m_Covered.Uncovered(reach.left(), reach.right(), reach.top(), reach.bottom(), &rows);
        if (rows.empty())
            continue;
        const bool whole = rows.size() == 1 && rows.front().top == reach.top() && rows.front().bottom == reach.bottom();
        if (!clipsToRect || whole) {
            if (clipped) {
                if (hadClip)
                    m_Painter.setClipRect(bounds);
                else
                    m_Painter.setClipping(false);
                clipped = false;
            }
            m_Painter.drawLine(line);
            continue;
        }
        // Rows a little apart are walked together: a draw costs more than a few rows.
        for (size_t i = 0; i < rows.size();) {
            const int top = rows[i].top;
            int bottom = rows[i].bottom;
            for (++i; i < rows.size() && rows[i].top - bottom <= JoinedRows; ++i)
                bottom = rows[i].bottom;
            const QRect part
                = QRect(QPoint(bounds.left(), top - ClipMargin), QPoint(bounds.right(), bottom + ClipMargin)) & bounds;
            if (part.isEmpty())
                continue;
            m_Painter.setClipRect(part);
            clipped = true;
            m_Painter.drawLine(line);
        }
    }
    // The pen set before save() is the segment pen still.
    m_Painter.restore();
    m_Room.slanted.clear();
}

void CStroker::DrawGathered()
{
    if (m_RunOpen)
        CloseRun();
    m_RunOpen = false;
    if (!m_Room.slanted.isEmpty())
        DrawSlanted();
    if (m_Room.runs.isEmpty())
        return;
    m_Painter.save();
    m_Painter.setRenderHint(QPainter::Antialiasing, false);
    m_Painter.setPen(Qt::NoPen);
    m_Painter.setBrush(m_Color);
    const QRect near = m_Frame.rect.adjusted(-OffAreaMargin, -OffAreaMargin, OffAreaMargin, OffAreaMargin);
    const QVector<QRect>& rects = m_Room.runs.size() >= ManyRuns ? RowSpans(near, m_Room) : m_Room.runs;
    m_Painter.drawRects(rects.constData(), rects.size());
    m_Painter.restore();
    m_Room.runs.clear();
}

} // namespace PlotDrawing
