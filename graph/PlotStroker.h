#pragma once

// What the plot drawings of PlotLines share: the mapping of a frame's values
// to pixels, and the stroker that turns the points a drawing finds into
// strokes on the painter. Not for use outside the drawings.

#include "core/GlobalConstants.h"
#include "graph/PlotRecords.h"
#include "graph/SeriesSummary.h"
#include "graph/ValueMapping.h"

#include <QColor>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QVector>

#include <memory>
#include <vector>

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

namespace PlotDrawing {

// Samples read at a time by the drawings that visit every sample.
constexpr int ReadChunk = 1 << 14;
// Columns this far outside the plot area cannot show: the widest thing drawn
// (a dot, a 2-pixel pen) reaches 3 pixels beyond its point.
constexpr int OffAreaMargin = 8;
// Time plots ask for a wider X range once the newest sample passes 70 % of the
// width; bars, whose right edge is tested, at 90 %.
constexpr double TimeXTrigger = 0.7;
constexpr double BarXTrigger = 0.9;

inline bool Missing(double y)
{
    return y == NoSampleValue;
}

// Integer positions fall on pixel corners, whole pixels wide.
bool WholePixels(const QPainter& painter);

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
void WidenRows(const CSeriesSummary::YFigures& figures, const CFrameMapping& map, int* low, int* high);
// Whether some value with these figures lies above or below the plot area.
bool RowsLeaveArea(const CSeriesSummary::YFigures& figures, const CFrameMapping& map, const PlotLineFrame& frame);

// The pixels that filled rectangles cover, column by column: which slanted
// segments they hide wholly. Kept in the buffers' room, one array for all
// columns.
class CCoveredPixels
{
public:
    using Range = PlotLineBuffers::Room::Range;

    CCoveredPixels(int firstColumn, int columns, PlotLineBuffers::Room& room)
        : m_First(firstColumn)
        , m_Columns(std::max(columns, 0))
        , m_Room(room)
    { }

    // Takes the pixels of the rectangles; before any Uncovered.
    void Cover(const QVector<QRect>& rects);
    // The rows of top ... bottom where some pixel of columns left ... right is
    // not covered, as ranges from top to bottom, into rows (cleared first).
    void Uncovered(int left, int right, int top, int bottom, std::vector<Range>* rows) const;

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
// rectangles are gathered and filled together at the end (as the pixels they
// cover, row by row, when they are many), and strokes that continue one
// another on the same row or column as one rectangle. Dashed lines, colours
// that let the background through and painters that scale or shift by part
// of a pixel draw every stroke as a line.
//
// For the same reason a slanted segment shows only on the pixels the
// rectangles do not cover: in a dense plot most segments run inside the
// strokes of the columns around them, and only a few rows at their ends can
// show. So a segment is drawn clipped to those rows, and not at all when it
// lies wholly on covered pixels. Without dots, the slanted segments wait
// until the rectangles are known; with dots, which come between them, they
// are drawn at once and whole.
class CStroker
{
public:
    CStroker(QPainter& painter, const PlotLineFrame& frame, const PlotLineLook& look, bool dashed, double xTrigger,
        GridStrokes grid, PlotLineBuffers::Room& room);
    // Draws what was gathered.
    ~CStroker();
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
    void Gathered(QVector<QRect>* runs, QVector<QLine>* slanted);
    // Strokes gathered by an earlier drawing instead, drawn at the end.
    void Take(const QVector<QRect>& runs, const QVector<QLine>& slanted);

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
    Q_NEVER_INLINE void CloseRun();

    // Draws the slanted segments where they can show, then fills the runs.
    void DrawGathered();
    void DrawSlanted();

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

} // namespace PlotDrawing
