#include "graph/PlotLines.h"

#include "core/DataBranch.h"
#include "core/GlobalConstants.h"
#include "graph/SeriesSummary.h"
#include "graph/ValueMapping.h"

#include <QPainter>
#include <QVector>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using ValueMapping::PixelLimit;

namespace {

// Integer positions fall on pixel corners, whole pixels wide.
bool WholePixels(const QPainter& painter)
{
    const QTransform& t = painter.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

// Samples read at a time by the drawings that visit every sample.
constexpr int ReadChunk = 1 << 14;
// Columns this far outside the plot area cannot show: the widest thing drawn
// (a dot, a 2-pixel pen) reaches 3 pixels beyond its point.
constexpr int OffAreaMargin = 8;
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

bool Missing(double y)
{
    return y == NoSampleValue;
}

} // namespace

struct PlotLineBuffers::Room {
    struct Range {
        int top;
        int bottom;
    };
    QVector<QRect> runs; // rectangles to fill
    QVector<QLine> slanted; // segments to draw where they show
    // The row ranges the rectangles cover, column after column: column c's
    // are ranges[first[c]] ... ranges[first[c] + count[c] - 1].
    std::vector<Range> ranges;
    std::vector<int> first;
    std::vector<int> count;
    std::vector<Range> rows; // the rows of one segment that can show
    // The pixels of many rectangles near the plot area, a bit each, and
    // what they are filled as: row spans, and the rectangles reaching beyond.
    std::vector<quint64> filled;
    QVector<QRect> spans;
};

PlotLineBuffers::PlotLineBuffers()
    : m_Room(new Room)
{ }

PlotLineBuffers::~PlotLineBuffers() = default;

namespace {

using Range = PlotLineBuffers::Room::Range;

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

// The pixels that filled rectangles cover, column by column: which slanted
// segments they hide wholly. Kept in the buffers' room, one array for all
// columns.
class CCoveredPixels
{
public:
    CCoveredPixels(int firstColumn, int columns, PlotLineBuffers::Room& room)
        : m_First(firstColumn)
        , m_Columns(std::max(columns, 0))
        , m_Room(room)
    { }

    // Takes the pixels of the rectangles; before any Uncovered.
    void Cover(const QVector<QRect>& rects)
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

    // The rows of top ... bottom where some pixel of columns left ... right is
    // not covered, as ranges from top to bottom, into rows (cleared first).
    void Uncovered(int left, int right, int top, int bottom, std::vector<Range>* rows) const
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

private:
    int m_First;
    int m_Columns;
    PlotLineBuffers::Room& m_Room;
};

// How strokes along the pixel grid are drawn.
enum class GridStrokes {
    Lines, // as the lines they are: the drawing rule as it reads
    Filled, // as the rectangles those lines cover, in one batch at the end
};

// Draws the segments, dots and column strokes of one plot and watches the
// points it draws for the rescale requests.
//
// A solid line of width 2 from one whole pixel position to another along a row
// or a column covers whole pixels only: the rectangle from one pixel before
// its start to one after its end (the square cap), two pixels across. So such
// a stroke is filled as that rectangle, without antialiasing, which costs a
// fraction of a long antialiased line. An opaque pixel that a rectangle covers
// takes the plot's colour whatever was drawn on it before or after, so the
// rectangles are gathered and filled together at the end, and strokes that
// continue one another on the same row or column as one rectangle. Dashed
// lines, colours that let the background through and painters that scale or
// shift by part of a pixel draw every stroke as a line.
//
// For the same reason a slanted segment shows only on the pixels the
// rectangles do not cover: in a dense plot most segments run inside the
// strokes of the columns around them, and only a few rows at their ends can
// show. So a segment is drawn clipped to those rows, and not at all when it
// lies wholly on covered pixels. The pixels a segment may touch are taken
// generously (its width and square caps, and a little more), so any part
// that could show is drawn, in its place among the others. Without dots, the
// slanted segments wait until the rectangles are known; with dots, which
// come between them, they are drawn at once and whole.
class CStroker
{
public:
    CStroker(QPainter& painter, const PlotLineFrame& frame, const PlotLineLook& look, bool dashed, double xTrigger,
        GridStrokes grid, PlotLineBuffers::Room& room)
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
    ~CStroker() { FillRuns(); }
    CStroker(const CStroker&) = delete;
    CStroker& operator=(const CStroker&) = delete;

    // The two vertical strokes of a closed column, at x.
    void Strokes(int x, int from, int columnMin, int columnMax)
    {
        if (m_Filled) {
            Run(x, from, x, columnMin);
            Run(x, columnMin, x, columnMax);
            return;
        }
        UsePen(m_SegmentPen, SegmentPen);
        m_Painter.drawLine(x, from, x, columnMin);
        m_Painter.drawLine(x, columnMin, x, columnMax);
    }

    // A segment to (x, y) and, by the line style, its dot. Inline: a dense
    // plot draws one per sample, most of them joined to the run before.
    Q_ALWAYS_INLINE void Segment(int fromX, int fromY, int x, int y)
    {
        if (m_Lines) {
            if (m_Filled && (fromX == x || fromY == y)) {
                Run(fromX, fromY, x, y);
            } else if (m_Filled && !m_Dots) {
                m_Room.slanted.append(QLine(fromX, fromY, x, y));
            } else {
                UsePen(m_SegmentPen, SegmentPen);
                m_Painter.drawLine(fromX, fromY, x, y);
            }
        }
        if (m_Dots) {
            UsePen(m_DotPen, DotPen);
            m_Painter.drawEllipse(QRect(QPoint(x - 3, y - 3), QPoint(x + 2, y + 2)));
        }
        Watch(x, y);
    }

    void Watch(int x, int y)
    {
        if (!m_Frame.watchRescale)
            return;
        if (y < m_Frame.rect.top() || y > m_Frame.rect.bottom())
            requests.y = true;
        WatchX(x);
    }
    void WatchX(int x)
    {
        if (m_Frame.watchRescale && (x < m_Frame.rect.left() || x > m_XTrigger))
            requests.x = true;
    }

    PlotLineRequests requests;

    // True when every stroke is gathered to be drawn at the end (filled
    // along the grid, slanted ones where they show), none drawn at once.
    bool GathersAll() const { return m_Filled && m_Lines && !m_Dots; }
    // The strokes gathered so far, the open run closed.
    void Gathered(QVector<QRect>* runs, QVector<QLine>* slanted)
    {
        if (m_RunOpen)
            CloseRun();
        m_RunOpen = false;
        *runs = m_Room.runs;
        *slanted = m_Room.slanted;
    }
    // Strokes gathered by an earlier drawing instead, drawn at the end.
    void Take(const QVector<QRect>& runs, const QVector<QLine>& slanted)
    {
        m_RunOpen = false;
        m_Room.runs = runs;
        m_Room.slanted = slanted;
    }

private:
    enum PenInUse { NoPen, SegmentPen, DotPen };
    void UsePen(const QPen& pen, PenInUse which)
    {
        if (m_InUse != which) {
            m_Painter.setPen(pen);
            m_InUse = which;
        }
    }

    // A stroke along a row or a column, from (x0, y0) to (x1, y1): joined to
    // the run before when it goes on from its end along the same line. The
    // run is kept as its edges (a dense plot adds a stroke per sample), and
    // becomes a rectangle when the next one starts.
    Q_ALWAYS_INLINE void Run(int x0, int y0, int x1, int y1)
    {
        const bool vertical = x0 == x1;
        const bool continues = m_RunOpen && x0 == m_RunEndX && y0 == m_RunEndY
            && ((vertical && m_RunLeft == x0 - 1 && m_RunRight == x0)
                || (y0 == y1 && m_RunTop == y0 - 1 && m_RunBottom == y0));
        const int left = std::min(x0, x1) - 1;
        const int top = std::min(y0, y1) - 1;
        const int right = std::max(x0, x1);
        const int bottom = std::max(y0, y1);
        if (continues) {
            m_RunLeft = std::min(m_RunLeft, left);
            m_RunTop = std::min(m_RunTop, top);
            m_RunRight = std::max(m_RunRight, right);
            m_RunBottom = std::max(m_RunBottom, bottom);
        } else {
            if (m_RunOpen)
                CloseRun();
            m_RunLeft = left;
            m_RunTop = top;
            m_RunRight = right;
            m_RunBottom = bottom;
            m_RunOpen = true;
        }
        m_RunEndX = x1;
        m_RunEndY = y1;
    }
    Q_NEVER_INLINE void CloseRun()
    {
        m_Room.runs.append(QRect(QPoint(m_RunLeft, m_RunTop), QPoint(m_RunRight, m_RunBottom)));
    }

    // The pixels a 2-pixel line with square caps could touch: its extent and,
    // around it, half the width across the line plus the cap along it, in
    // either direction, and a margin for the rasteriser's rounding.
    static QRect Reach(const QLine& line)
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

    // Draws the slanted segments that can show, before the rectangles.
    //
    // Each is drawn only where it can show: clipped to the rows of its reach
    // that are not all covered (and a few more). Antialiasing finds a pixel's
    // share of the line nearly the same whatever the clip (within 3/255), so
    // the pixels outside the rectangles come out as if the whole line had
    // been drawn; what the clip leaves out lies under the opaque rectangles.
    // The rasteriser then walks a few rows at the ends of a long segment
    // instead of all of them, which is most of the cost of a dense plot.
    void DrawSlanted()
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
            const bool whole
                = rows.size() == 1 && rows.front().top == reach.top() && rows.front().bottom == reach.bottom();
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
                    = QRect(QPoint(bounds.left(), top - ClipMargin), QPoint(bounds.right(), bottom + ClipMargin))
                    & bounds;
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

    void FillRuns()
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
        const QVector<QRect>& rects = m_Room.runs.size() >= ManyRuns ? Joined() : m_Room.runs;
        m_Painter.drawRects(rects.constData(), rects.size());
        m_Painter.restore();
        m_Room.runs.clear();
    }

    // The pixels the runs fill, as few rectangles: within the plot area and
    // its margin, one for each stretch of a row they cover; those reaching
    // beyond it, whole as well. Opaque and of one colour, a pixel filled twice
    // is the same as once.
    const QVector<QRect>& Joined()
    {
        const QRect near = m_Frame.rect.adjusted(-OffAreaMargin, -OffAreaMargin, OffAreaMargin, OffAreaMargin);
        QVector<QRect>& spans = m_Room.spans;
        spans.clear();
        if (near.isEmpty())
            return m_Room.runs;
        // A bit a pixel, each row in whole words: a dense plot's runs cover
        // most of the area, and a row is read a word at a time.
        constexpr quint64 All = ~quint64(0);
        const int words = (near.width() + 63) / 64;
        std::vector<quint64>& filled = m_Room.filled;
        filled.assign(size_t(words) * size_t(near.height()), 0);
        int low = near.bottom() + 1; // the rows marked
        int high = near.top() - 1;
        for (const QRect& run : qAsConst(m_Room.runs)) {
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

    QPainter& m_Painter;
    const PlotLineFrame& m_Frame;
    const QColor m_Color;
    const QPen m_SegmentPen;
    const QPen m_DotPen;
    const bool m_Lines;
    const bool m_Dots;
    const bool m_Filled;
    const double m_XTrigger;
    PenInUse m_InUse = NoPen;
    PlotLineBuffers::Room& m_Room;
    CCoveredPixels m_Covered;
    // The open run's edges, and where its last stroke ended.
    bool m_RunOpen = false;
    int m_RunLeft = 0;
    int m_RunTop = 0;
    int m_RunRight = 0;
    int m_RunBottom = 0;
    int m_RunEndX = 0;
    int m_RunEndY = 0;
};

// The buffers a drawing works in: the caller's, or its own.
class CRoom
{
public:
    explicit CRoom(PlotLineBuffers* buffers)
        : m_Own(buffers ? nullptr : new PlotLineBuffers)
        , m_Buffers(buffers ? buffers : m_Own.get())
    { }
    PlotLineBuffers::Room& operator*() { return m_Buffers->room(); }

private:
    std::unique_ptr<PlotLineBuffers> m_Own;
    PlotLineBuffers* m_Buffers;
};

// Time plots ask for a wider X range once the newest sample passes 70 % of the
// width; bars, whose right edge is tested, at 90 %.
constexpr double TimeXTrigger = 0.7;
constexpr double BarXTrigger = 0.9;

// The frame's two axes, set up once for the many values of a drawing.
class CFrameMapping
{
public:
    explicit CFrameMapping(const PlotLineFrame& frame)
        : m_X(ValueMapping::XAxis(frame.xMin, frame.xMax, frame.rect))
        , m_Y(ValueMapping::YAxis(frame.yMin, frame.yMax, frame.rect))
    { }
    int Column(double x) const { return m_X.Map(float(x)); }
    int Row(double y) const { return m_Y.Map(float(y)); }
    void Columns(const double* x, int n, int* columns) const { m_X.MapMany(x, n, columns); }
    void Rows(const double* y, int n, int* rows) const { m_Y.MapMany(y, n, rows); }

private:
    ValueMapping::CAxis m_X;
    ValueMapping::CAxis m_Y;
};

// The smallest and largest row of values with these figures.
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

} // namespace

namespace {

PlotLineRequests DrawTimeBySample(QPainter& painter, const CDataBranch& series, int count, const PlotLineFrame& frame,
    const PlotLineLook& look, GridStrokes grid, PlotLineBuffers* buffers)
{
    CRoom room(buffers);
    CStroker stroker(painter, frame, look, look.lineStyle == 1, TimeXTrigger, grid, *room);
    const CFrameMapping map(frame);
    const int n = std::min(count, series.GetSampleCount());
    QVector<double> xs;
    QVector<double> ys;
    bool started = false;
    int lastX = 0;
    int lastY = 0;
    int columnMin = 0;
    int columnMax = 0;
    for (int first = 0; first < n; first += ReadChunk) {
        const int length = series.CopySamples(first, std::min(ReadChunk, n - first), &xs, &ys);
        for (int j = 0; j < length; ++j) {
            if (Missing(ys[j]))
                continue;
            const int i = first + j;
            const int x = map.Column(xs[j]);
            const int y = map.Row(ys[j]);
            if (!started) {
                // The line starts at the first sample that is there, never at a gap's value.
                started = true;
                lastX = x;
                lastY = columnMin = columnMax = y;
                if (series.GetSampleCount() < 4)
                    stroker.requests.y = true;
            }
            if (x == lastX && i != n - 1) {
                columnMin = std::min(columnMin, y);
                columnMax = std::max(columnMax, y);
                continue;
            }
            if (columnMin != columnMax) {
                stroker.Strokes(x, lastY, columnMin, columnMax);
                lastY = columnMax;
            }
            stroker.Segment(lastX, lastY, x, y);
            lastX = x;
            lastY = columnMin = columnMax = y;
        }
    }
    return stroker.requests;
}

} // namespace

PlotLineRequests DrawTimePlotBySample(
    QPainter& painter, const CDataBranch& series, int count, const PlotLineFrame& frame, const PlotLineLook& look)
{
    return DrawTimeBySample(painter, series, count, frame, look, GridStrokes::Lines, nullptr);
}

PlotLineRequests DrawTimePlotByColumn(QPainter& painter, const CDataBranch& series, const CSeriesSummary& summary,
    int count, const PlotLineFrame& frame, const PlotLineLook& look, PlotColumnMemo* memo, PlotLineBuffers* buffers)
{
    const int n = std::min(count, summary.Count());
    if (!summary.XAscending())
        return DrawTimeBySample(painter, series, n, frame, look, GridStrokes::Filled, buffers);
    CRoom room(buffers);
    CStroker stroker(painter, frame, look, look.lineStyle == 1, TimeXTrigger, GridStrokes::Filled, *room);
    const CFrameMapping map(frame);
    // The many single samples the column search looks at are read without a
    // lock each; the reader holds at least the n samples summarised.
    const CSamplesReader samples = series.Reader();
    const int f = summary.FirstValid(samples, 0, n);
    if (f < 0)
        return stroker.requests;
    if (samples.Count() < 4)
        stroker.requests.y = true;

    auto columnOf = [&](int i) { return map.Column(samples.X(i)); };
    // The first index of from ... to - 1 whose column lies beyond c (to for
    // none), given that from's does not: columns never fall with the index.
    // A column mostly holds as many samples as the one before (width): that
    // guess, when two reads confirm it, spares the search.
    auto columnEnd = [&](int from, int to, int c, int width) {
        if (width > 0) {
            const qint64 guess = qint64(from) + width;
            if (guess < to && columnOf(int(guess) - 1) <= c && columnOf(int(guess)) > c)
                return int(guess);
        }
        int low = from;
        int high = to;
        for (qint64 step = 1;; step *= 2) {
            const qint64 probe = from + step;
            if (probe >= to)
                break;
            if (columnOf(int(probe)) > c) {
                high = int(probe);
                break;
            }
            low = int(probe);
        }
        while (high - low > 1) {
            const int mid = low + (high - low) / 2;
            if (columnOf(mid) > c)
                high = mid;
            else
                low = mid;
        }
        return high;
    };
    // The first index of from ... to - 1 whose column is at least c (to for none).
    auto columnStart = [&](int from, int to, int c) {
        while (from < to) {
            const int mid = from + (to - from) / 2;
            if (columnOf(mid) >= c)
                to = mid;
            else
                from = mid + 1;
        }
        return from;
    };

    const int lastValid = summary.LastValid(samples, f, n);
    // The last sample of the range, when it is there, is drawn on its own even
    // in the column it shares.
    const bool finalApart = lastValid == n - 1;
    const int leftLimit = frame.rect.left() - OffAreaMargin;
    const int rightLimit = frame.rect.right() + OffAreaMargin;

    // Start with the last column that has a sample left of everything that can
    // show: what is drawn from there on depends on that column alone.
    const int firstShown = columnStart(f, n, leftLimit);
    const int before = firstShown > f ? summary.LastValid(samples, f, firstShown) : -1;
    int i = before >= 0 ? columnStart(f, before + 1, columnOf(before)) : f;

    bool entered = false;
    int entryEnd = f; // end of the first column drawn
    int lastX = 0;
    int lastY = 0;
    int columnMin = 0;
    int columnMax = 0;
    int stoppedAt = n;
    int width = 0; // samples in the column before
    // A column whose first sample that is there lies in row y: the strokes of
    // the column before, and the segment that joins them.
    auto enter = [&](int c, int y, int end, bool alone) {
        if (!entered) {
            entered = true;
            entryEnd = end;
            lastX = c;
            lastY = columnMin = columnMax = y;
            if (alone)
                stroker.Segment(c, y, c, y);
        } else {
            if (columnMin != columnMax) {
                stroker.Strokes(c, lastY, columnMin, columnMax);
                lastY = columnMax;
            }
            stroker.Segment(lastX, lastY, c, y);
            lastX = c;
            lastY = columnMin = columnMax = y;
        }
    };

    if (memo) {
        const bool fits = memo->version == summary.Version() && memo->start == i && memo->left == frame.rect.left()
            && memo->right == frame.rect.right() && memo->xMin == frame.xMin && memo->xMax == frame.xMax;
        if (!fits) {
            memo->columns.clear();
            // Room for every column the walk can keep, taken at once: grown
            // by doubling, a new run's memos were copied and faulted in anew
            // over its first paints.
            memo->columns.reserve(rightLimit - leftLimit + 2);
            memo->version = summary.Version();
            memo->start = i;
            memo->left = frame.rect.left();
            memo->right = frame.rect.right();
            memo->xMin = frame.xMin;
            memo->xMax = frame.xMax;
        }
        // Kept columns are finished ones: none holds the last sample drawn
        // now unless fewer samples are drawn than before.
        int kept = 0;
        for (const PlotColumnMemo::Column& column : qAsConst(memo->columns)) {
            if (column.end >= n)
                break;
            width = column.end - i;
            i = column.end;
            ++kept;
            if (column.empty)
                continue;
            enter(column.column, map.Row(column.first), column.end, false);
            WidenRows(column.rest, map, &columnMin, &columnMax);
        }
        memo->columns.resize(kept);
    }

    while (i < n) {
        const int c = columnOf(i);
        const int end = columnEnd(i, n, c, width);
        width = end - i;
        const int first = summary.FirstValid(samples, i, end);
        if (first < 0) {
            if (memo && end < n)
                memo->columns.append(PlotColumnMemo::Column {c, end, true, 0.0f, {}});
            i = end;
            continue;
        }
        // Rows are found from values in single precision (Row).
        const float firstValue = float(samples.Y(first));
        enter(c, map.Row(firstValue), end, first == n - 1);
        const bool holdsFinal = finalApart && end == n && first < n - 1;
        const int gathered = holdsFinal ? n - 1 : end;
        CSeriesSummary::YFigures rest;
        if (gathered > first + 1) {
            rest = summary.Y(samples, first + 1, gathered);
            WidenRows(rest, map, &columnMin, &columnMax);
        }
        // A column beyond the area's right end stops the walk: it is not kept.
        if (memo && end < n && c <= rightLimit)
            memo->columns.append(PlotColumnMemo::Column {c, end, false, firstValue, rest});
        if (holdsFinal) {
            const int yLast = map.Row(samples.Y(n - 1));
            if (columnMin != columnMax) {
                stroker.Strokes(c, lastY, columnMin, columnMax);
                lastY = columnMax;
            }
            stroker.Segment(lastX, lastY, c, yLast);
            break;
        }
        i = end;
        if (c > rightLimit) {
            stoppedAt = end;
            break;
        }
    }

    if (frame.watchRescale) {
        // The points of the columns not visited: their X from the columns at
        // both ends, their Y (for any sample of theirs, which may ask a little
        // sooner than every sample would) from the summary.
        const int c0 = columnOf(f);
        const int second = summary.FirstValid(samples, columnEnd(f, n, c0, 0), n);
        if (second >= 0 || finalApart) {
            stroker.WatchX(second >= 0 ? columnOf(second) : c0);
            stroker.WatchX(columnOf(lastValid));
        }
        if (second >= 0 && second < entryEnd && RowsLeaveArea(summary.Y(samples, second, entryEnd), map, frame))
            stroker.requests.y = true;
        if (stoppedAt < n && RowsLeaveArea(summary.Y(samples, stoppedAt, n), map, frame))
            stroker.requests.y = true;
    }
    return stroker.requests;
}

PlotLineRequests DrawBarPlot(QPainter& painter, const CDataBranch& series, const CSeriesSummary& summary, int count,
    const PlotLineFrame& frame, const PlotLineLook& look, QList<CBarData>* bars)
{
    PlotLineRequests requests;
    const CFrameMapping map(frame);
    const int n = std::min(count, summary.Count());
    const int f = summary.FirstValid(series, 0, n);
    if (f < 0)
        return requests;
    if (series.GetSampleCount() < 4)
        requests.y = true;
    const QRect& rect = frame.rect;
    // Every bar's top is watched, whether the graph follows a run or not.
    if (RowsLeaveArea(summary.Y(series, 0, n), map, frame))
        requests.y = true;
    // X counts sample numbers here: bar i stands between i and i + 1.
    auto edge = [&](qint64 i) { return map.Column(double(i)); };
    if (frame.watchRescale) {
        const int lastValid = summary.LastValid(series, 0, n);
        if (edge(f) < rect.left()
            || edge(qint64(lastValid) + 1) > rect.left() + BarXTrigger * (rect.right() - rect.left()))
            requests.x = true;
    }

    // The bars that can show.
    int from = f;
    int to = n;
    {
        int low = f;
        int high = n;
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (edge(qint64(mid) + 1) >= rect.left() - OffAreaMargin)
                high = mid;
            else
                low = mid + 1;
        }
        from = low;
        high = n;
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (edge(mid) > rect.right() + OffAreaMargin)
                high = mid;
            else
                low = mid + 1;
        }
        to = low;
    }

    painter.setPen(QPen(look.color));
    painter.setBrush(look.color);
    const int zero = map.Row(0.0);
    QVector<double> ys;
    for (int first = from; first < to; first += ReadChunk) {
        const int length = series.CopySamples(first, std::min(ReadChunk, to - first), nullptr, &ys);
        for (int j = 0; j < length; ++j) {
            if (Missing(ys[j]))
                continue;
            const int i = first + j;
            const int x = edge(i);
            const int next = edge(qint64(i) + 1);
            const int y = map.Row(ys[j]);
            const QRect bar(QPoint(x + (next - x) / 2, std::min(y, zero)), QPoint(next, std::max(y, zero)));
            if (bars)
                bars->append(CBarData {bar, ys[j]});
            painter.drawRect(bar);
        }
    }
    return requests;
}

namespace {

// Samples drawn in blocks of the summaries' sizes need this many pixels
// between them and the plot area to be passed over: what a 2-pixel pen draws
// there, and the rectangles it fills, lie beyond the columns that can show.
constexpr int FarFromArea = OffAreaMargin + 2;

PlotLineRequests DrawXY(QPainter& painter, const CDataBranch& series, const CSeriesSummary* summary,
    const CDataBranch& xSeries, const CSeriesSummary* xSummary, int count, const PlotLineFrame& frame,
    const PlotLineLook& look, GridStrokes grid, PlotLineBuffers* buffers, PlotPathMemo* memo)
{
    CRoom room(buffers);
    // An XY plot is never dashed.
    CStroker stroker(painter, frame, look, false, TimeXTrigger, grid, *room);
    const CFrameMapping map(frame);
    // Every sample is looked at: read in place, without a lock or a copy each.
    const CSamplesReader samples = series.Reader();
    const CSamplesReader xSamples = xSeries.Reader();
    const int n = std::min(count, samples.Count());
    const int xCount = xSamples.Count();
    if (n <= 0 || xCount <= 0)
        return stroker.requests;

    // The drawing a memo holds: kept strokes of the same samples in the same frame and line style.
    const bool memorable = memo && stroker.GathersAll() && !frame.watchRescale;
    PlotPathMemo key;
    if (memorable) {
        key.valid = true;
        key.rect = frame.rect;
        key.xMin = frame.xMin;
        key.xMax = frame.xMax;
        key.yMin = frame.yMin;
        key.yMax = frame.yMax;
        key.lineStyle = look.lineStyle;
        key.version = series.GetVersion();
        key.xVersion = xSeries.GetVersion();
        key.count = n;
        key.xCount = xCount;
        const bool held = memo->valid && memo->rect == key.rect && memo->xMin == key.xMin && memo->xMax == key.xMax
            && memo->yMin == key.yMin && memo->yMax == key.yMax && memo->lineStyle == key.lineStyle
            && memo->version == key.version && memo->xVersion == key.xVersion && memo->count == key.count
            && memo->xCount == key.xCount;
        if (held) {
            stroker.Take(memo->runs, memo->slanted);
            return memo->requests;
        }
    }
    if (memo)
        memo->valid = false;
    // Sample i takes the X series' value at i + X[0] of its own series; past the
    // X series' end, its last value.
    const double offset = samples.X(0);
    const double lastXValue = xSamples.Y(xCount - 1);
    // Mostly the series starts at X 0, and sample i takes X value i.
    const bool whole = offset == std::trunc(offset) && std::fabs(offset) < 1e9;
    auto xIndex = [&](int i) {
        if (whole)
            return qint64(i) + qint64(offset);
        const double at = std::trunc(i + offset);
        return at < 0 ? qint64(-1) : (at > double(INT_MAX) ? qint64(INT_MAX) : qint64(at));
    };

    bool started = false;
    int lastX = 0;
    int lastY = 0;
    // The point at column x and row, joined to the one before.
    auto strokeTo = [&](int x, int row) {
        if (!started) {
            started = true;
            lastX = x;
            lastY = row;
            if (samples.Count() < 4)
                stroker.requests.y = true;
        } else if (x == lastX && row == lastY) {
            // On the pixel just drawn: nothing would change.
            return;
        }
        stroker.Segment(lastX, lastY, x, row);
        lastX = x;
        lastY = row;
    };

    // Points that follow one another in one pixel column are joined by
    // strokes along the column, which together cover it from their highest
    // row to their lowest: the strokes from the first point to the highest
    // row, to the lowest and to the last point cover the same pixels, and
    // what comes into the column and leaves it is the same. So while every
    // stroke is gathered to be filled, such a stretch of points is kept as
    // its column and rows and stroked as those four when the line leaves the
    // column: a column of a hundred samples costs a few strokes. Blocks of
    // samples in the column add the range of their values, and their last
    // sample; the rows of those are found once, when the stretch ends.
    struct ColumnStretch {
        bool open = false;
        int column = 0;
        int top = 0; // the rows of its points
        int bottom = 0;
        int lastRow = 0;
        int lastSample = -1; // its last point: this sample's, when it is a block's last
        float low = 0.0f; // the values of its blocks; none while low > high
        float high = 0.0f;
    } stretch;
    const bool stretches = stroker.GathersAll();
    auto openStretch = [&](int x, int row) {
        stretch.open = true;
        stretch.column = x;
        stretch.top = stretch.bottom = stretch.lastRow = row;
        stretch.lastSample = -1;
        stretch.low = std::numeric_limits<float>::infinity();
        stretch.high = -stretch.low;
    };
    auto closeStretch = [&] {
        if (!stretch.open)
            return;
        stretch.open = false;
        int top = stretch.top;
        int bottom = stretch.bottom;
        if (stretch.low <= stretch.high) {
            // The mapping keeps the order of values (or reverses it, for a
            // range given from its larger end).
            const int a = map.Row(stretch.low);
            const int b = map.Row(stretch.high);
            top = std::min({top, a, b});
            bottom = std::max({bottom, a, b});
        }
        strokeTo(stretch.column, top);
        strokeTo(stretch.column, bottom);
        strokeTo(stretch.column, stretch.lastSample >= 0 ? map.Row(samples.Y(stretch.lastSample)) : stretch.lastRow);
    };
    auto pointAt = [&](int x, int row) {
        if (!stretches) {
            strokeTo(x, row);
        } else if (stretch.open && x == stretch.column) {
            stretch.top = std::min(stretch.top, row);
            stretch.bottom = std::max(stretch.bottom, row);
            stretch.lastRow = row;
            stretch.lastSample = -1;
        } else {
            closeStretch();
            strokeTo(x, row);
            openStretch(x, row);
        }
    };
    // Samples from ... to - 1, every one there with a finite value and X
    // value, all in column x with values low ... high: their stretch goes on.
    auto blockInColumn = [&](int x, int from, int to, float low, float high) {
        if (!stretch.open || stretch.column != x)
            pointAt(x, map.Row(samples.Y(from)));
        stretch.low = std::min(stretch.low, low);
        stretch.high = std::max(stretch.high, high);
        stretch.lastSample = to - 1;
    };
    // The point of a value and its X value.
    auto point = [&](double xValue, double y) {
        if (!Missing(xValue))
            pointAt(map.Column(xValue), map.Row(y));
    };
    // Pixels of a block of samples, mapped together.
    constexpr int Block = 256;
    int columns[Block];
    int rows[Block];
    // Samples from ... to - 1, one after another.
    auto drawSamples = [&](int from, int to) {
        samples.VisitY(from, to - from, [&](const double* ys, int length, int first) {
            // Mostly sample i takes X value i: then both are read a piece at a
            // time, where they are stored, instead of an X value at a time.
            int j = 0;
            if (whole && offset == 0 && first < xCount) {
                xSamples.VisitY(first, std::min(length, xCount - first), [&](const double* xs, int m, int at) {
                    const double* y = ys + (at - first);
                    for (int done = 0; done < m; done += Block) {
                        const int block = std::min(Block, m - done);
                        map.Columns(xs + done, block, columns);
                        map.Rows(y + done, block, rows);
                        for (int k = 0; k < block; ++k)
                            if (!Missing(y[done + k]) && !Missing(xs[done + k]))
                                pointAt(columns[k], rows[k]);
                    }
                    j = at - first + m;
                });
            }
            for (; j < length; ++j) {
                if (Missing(ys[j]))
                    continue;
                const int i = first + j;
                double xValue = lastXValue;
                if (i < xCount) {
                    const qint64 at = xIndex(i);
                    // Outside the X series a value reads as 0, as a single read does.
                    xValue = at >= 0 && at < xCount ? xSamples.Y(int(at)) : 0.0;
                }
                point(xValue, ys[j]);
            }
        });
    };

    // A block of samples, every one there with a finite value and X value, is
    // drawn from the summaries' figures when they tell what its strokes leave:
    // - all its points beyond one edge of the plot area, far enough that
    //   nothing drawn between them shows: the line comes to its first point
    //   and goes on from its last, the others only watched for the rescale
    //   requests;
    // - all of them in one pixel column: their stretch of the column goes on
    //   (see ColumnStretch);
    // - all of them in one pixel row: their strokes along the row join into
    //   one run from the leftmost column to the rightmost, which the strokes
    //   from the first point to the leftmost, to the rightmost and to the last
    //   make as well.
    // What comes into the block and leaves it is the same either way, so the
    // strokes are those of the samples drawn one by one, but for the ones that
    // cannot show. Blocks are taken where sample i takes X value i and both
    // summaries hold the samples as they are now. A block of the smallest
    // size whose points lie in more than one column and row (where the line
    // crosses into the next column) is taken piece by piece, and the samples
    // of a piece that does too are visited.
    const bool byBlocks = summary && xSummary && stroker.GathersAll() && whole && offset == 0
        && summary->Version() == series.GetVersion() && xSummary->Version() == xSeries.GetVersion();
    int drawn = 0; // the samples below are drawn
    // Samples from ... to - 1, every one there with a finite value and X
    // value between these: false when they are not drawn this way.
    auto drawWithin = [&](int from, int to, float xLow, float xHigh, float yLow, float yHigh) {
        const QRect& area = frame.rect;
        const int left = std::min(map.Column(xLow), map.Column(xHigh));
        const int right = std::max(map.Column(xLow), map.Column(xHigh));
        const bool farAside = right <= area.left() - FarFromArea || left >= area.right() + FarFromArea;
        if (!farAside && left == right) {
            // Its rows are found with the stretch's: a stretch far above or
            // below the area is as invisible as the line passing it by.
            drawSamples(drawn, from);
            drawn = to;
            blockInColumn(left, from, to, yLow, yHigh);
            return true;
        }
        const int top = std::min(map.Row(yLow), map.Row(yHigh));
        const int bottom = std::max(map.Row(yLow), map.Row(yHigh));
        const bool far = farAside || bottom <= area.top() - FarFromArea || top >= area.bottom() + FarFromArea;
        if (!far && top != bottom)
            return false;
        drawSamples(drawn, from);
        drawn = to;
        pointAt(map.Column(xSamples.Y(from)), map.Row(samples.Y(from)));
        const int lastColumn = map.Column(xSamples.Y(to - 1));
        const int lastRow = map.Row(samples.Y(to - 1));
        if (far) {
            closeStretch();
            stroker.Watch(left, top);
            stroker.Watch(right, bottom);
            lastX = lastColumn;
            lastY = lastRow;
            openStretch(lastX, lastY);
            return true;
        }
        pointAt(left, top);
        pointAt(right, bottom);
        pointAt(lastColumn, lastRow);
        return true;
    };
    // Block b of a level of the summaries.
    auto drawBlock = [&](int level, int b) {
        const int shift = CSeriesSummary::Shift * (level + 1);
        const int from = b << shift;
        const int to = from + (1 << shift);
        const CSeriesSummary::YFigures& y = summary->BlockFigures(level, b);
        const CSeriesSummary::YFigures& x = xSummary->BlockFigures(level, b);
        if (y.finite != to - from || x.finite != to - from)
            return false; // a sample missing or not finite
        if (drawWithin(from, to, x.min, x.max, y.min, y.max))
            return true;
        if (level > 0)
            return false;
        // Its pieces; the samples of those that cannot be drawn so are
        // visited with the next ones drawn.
        constexpr int Pieces = CSeriesSummary::Fan / CSeriesSummary::PieceSize;
        for (int p = b * Pieces; p < (b + 1) * Pieces; ++p) {
            const CSeriesSummary::Range& xPiece = xSummary->Piece(p);
            const CSeriesSummary::Range& yPiece = summary->Piece(p);
            const int first = p << CSeriesSummary::PieceShift;
            drawWithin(first, first + CSeriesSummary::PieceSize, xPiece.min, xPiece.max, yPiece.min, yPiece.max);
        }
        return true;
    };
    if (byBlocks) {
        constexpr int Shift = CSeriesSummary::Shift;
        constexpr int Fan = CSeriesSummary::Fan;
        const int end = std::min({n, xCount, summary->Count(), xSummary->Count()});
        for (int i = 0; i + Fan <= end;) {
            // The largest block at i first, then the smaller ones it starts with.
            int level = 0;
            while (level + 1 < CSeriesSummary::Levels && i % (1 << (Shift * (level + 2))) == 0
                && qint64(i) + (qint64(1) << (Shift * (level + 2))) <= end)
                ++level;
            for (; level >= 0 && !drawBlock(level, i >> (Shift * (level + 1))); --level) { }
            // Samples of a block none of whose sizes could be drawn are drawn one by one.
            i += 1 << (Shift * (std::max(level, 0) + 1));
        }
    }
    if (drawn < n)
        drawSamples(drawn, n);
    closeStretch();
    if (memorable) {
        key.requests = stroker.requests;
        stroker.Gathered(&key.runs, &key.slanted);
        *memo = std::move(key);
    }
    return stroker.requests;
}

} // namespace

PlotLineRequests DrawXYPlot(QPainter& painter, const CDataBranch& series, const CSeriesSummary& summary,
    const CDataBranch& xSeries, const CSeriesSummary& xSummary, int count, const PlotLineFrame& frame,
    const PlotLineLook& look, PlotLineBuffers* buffers, PlotPathMemo* memo)
{
    return DrawXY(
        painter, series, &summary, xSeries, &xSummary, count, frame, look, GridStrokes::Filled, buffers, memo);
}

PlotLineRequests DrawXYPlotBySample(QPainter& painter, const CDataBranch& series, const CDataBranch& xSeries, int count,
    const PlotLineFrame& frame, const PlotLineLook& look)
{
    return DrawXY(painter, series, nullptr, xSeries, nullptr, count, frame, look, GridStrokes::Lines, nullptr, nullptr);
}

void DrawCrispLine(QPainter& painter, int x0, int y0, int x1, int y1, const QColor& color)
{
    // The pen stays as the line leaves it, for what is drawn after.
    painter.setPen(color);
    if ((x0 == x1 || y0 == y1) && color.alpha() == 255 && WholePixels(painter)) {
        // An aliased one-pixel line covers its end pixels and every pixel
        // between them; the raster engine blends it pixel by pixel, a fill
        // covers the same pixels in one span a row.
        painter.fillRect(
            QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))), color);
        return;
    }
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawLine(x0, y0, x1, y1);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}
