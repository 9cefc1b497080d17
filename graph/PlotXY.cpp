// The XY plot: every sample joined to the one before, stretches of samples
// drawn from the figures of the series' summaries where those tell what
// their strokes leave (see DrawXYPlot in PlotLines.h).
#include "graph/PlotLines.h"

#include "core/DataBranch.h"
#include "graph/PlotStroker.h"
#include "graph/SeriesSummary.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

using namespace PlotDrawing;

namespace {

// Samples drawn in blocks of the summaries' sizes need this many pixels
// between them and the plot area to be passed over: what a 2-pixel pen draws
// there, and the rectangles it fills, lie beyond the columns that can show.
constexpr int FarFromArea = OffAreaMargin + 2;

// The walk along an XY plot's samples: their points in turn, joined by the
// stroker, and blocks of them drawn from the summaries' figures.
class CXYWalk
{
public:
    CXYWalk(CStroker& stroker, const CFrameMapping& map, const PlotLineFrame& frame, const CSamplesReader& samples,
        const CSamplesReader& xSamples, int n)
        : m_Stroker(stroker)
        , m_Map(map)
        , m_Frame(frame)
        , m_Samples(samples)
        , m_XSamples(xSamples)
        , m_N(n)
        , m_XCount(xSamples.Count())
        // Sample i takes the X series' value at i + X[0] of its own series;
        // past the X series' end, its last value.
        , m_Offset(samples.X(0))
        , m_LastXValue(xSamples.Y(m_XCount - 1))
        // Mostly the series starts at X 0, and sample i takes X value i.
        , m_Whole(m_Offset == std::trunc(m_Offset) && std::fabs(m_Offset) < 1e9)
        , m_Stretches(stroker.GathersAll())
    { }

    // Sample i takes X value i: blocks of samples line up in both series.
    bool SampleNumbersAreXIndexes() const { return m_Whole && m_Offset == 0; }

    // Draws the blocks of samples the summaries' figures tell the strokes
    // of; those they do not are left to Finish. Both summaries must hold the
    // samples as they are now.
    void DrawByBlocks(const CSeriesSummary& summary, const CSeriesSummary& xSummary);
    // Draws the samples not drawn yet, one by one, and ends the line.
    void Finish()
    {
        if (m_Drawn < m_N)
            DrawSamples(m_Drawn, m_N);
        CloseStretch();
    }

private:
    // The point at column x and row, joined to the one before.
    void StrokeTo(int x, int row)
    {
        if (!m_Started) {
            m_Started = true;
            m_LastX = x;
            m_LastY = row;
            if (m_Samples.Count() < 4)
                m_Stroker.requests.y = true;
        } else if (x == m_LastX && row == m_LastY) {
            // On the pixel just drawn: nothing would change.
            return;
        }
        m_Stroker.Segment(m_LastX, m_LastY, x, row);
        m_LastX = x;
        m_LastY = row;
    }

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
    };
    void OpenStretch(int x, int row)
    {
        m_Stretch.open = true;
        m_Stretch.column = x;
        m_Stretch.top = m_Stretch.bottom = m_Stretch.lastRow = row;
        m_Stretch.lastSample = -1;
        m_Stretch.low = std::numeric_limits<float>::infinity();
        m_Stretch.high = -m_Stretch.low;
    }
    void CloseStretch();
    Q_ALWAYS_INLINE void PointAt(int x, int row)
    {
        if (!m_Stretches) {
            StrokeTo(x, row);
        } else if (m_Stretch.open && x == m_Stretch.column) {
            m_Stretch.top = std::min(m_Stretch.top, row);
            m_Stretch.bottom = std::max(m_Stretch.bottom, row);
            m_Stretch.lastRow = row;
            m_Stretch.lastSample = -1;
        } else {
            CloseStretch();
            StrokeTo(x, row);
            OpenStretch(x, row);
        }
    }
    // Samples from ... to - 1, every one there with a finite value and X
    // value, all in column x with values low ... high: their stretch goes on.
    void BlockInColumn(int x, int from, int to, float low, float high)
    {
        if (!m_Stretch.open || m_Stretch.column != x)
            PointAt(x, m_Map.Row(m_Samples.Y(from)));
        m_Stretch.low = std::min(m_Stretch.low, low);
        m_Stretch.high = std::max(m_Stretch.high, high);
        m_Stretch.lastSample = to - 1;
    }
    // The X value of sample i as an index of the X series.
    qint64 XIndex(int i) const
    {
        if (m_Whole)
            return qint64(i) + qint64(m_Offset);
        const double at = std::trunc(i + m_Offset);
        return at < 0 ? qint64(-1) : (at > double(INT_MAX) ? qint64(INT_MAX) : qint64(at));
    }
    // Samples from ... to - 1, one after another.
    void DrawSamples(int from, int to);
    // Samples from ... to - 1, every one there with a finite value and X
    // value between these: false when they are not drawn this way.
    bool DrawWithin(int from, int to, float xLow, float xHigh, float yLow, float yHigh);
    // Block b of a level of the summaries.
    bool DrawBlock(const CSeriesSummary& summary, const CSeriesSummary& xSummary, int level, int b);

    CStroker& m_Stroker;
    const CFrameMapping& m_Map;
    const PlotLineFrame& m_Frame;
    const CSamplesReader& m_Samples;
    const CSamplesReader& m_XSamples;
    const int m_N;
    const int m_XCount;
    const double m_Offset;
    const double m_LastXValue;
    const bool m_Whole;
    const bool m_Stretches;
    bool m_Started = false;
    int m_LastX = 0;
    int m_LastY = 0;
    ColumnStretch m_Stretch;
    int m_Drawn = 0; // the samples below are drawn
};

void CXYWalk::CloseStretch()
{
    if (!m_Stretch.open)
        return;
    m_Stretch.open = false;
    int top = m_Stretch.top;
    int bottom = m_Stretch.bottom;
    if (m_Stretch.low <= m_Stretch.high) {
        // The mapping keeps the order of values (or reverses it, for a
        // range given from its larger end).
        const int a = m_Map.Row(m_Stretch.low);
        const int b = m_Map.Row(m_Stretch.high);
        top = std::min({top, a, b});
        bottom = std::max({bottom, a, b});
    }
    StrokeTo(m_Stretch.column, top);
    StrokeTo(m_Stretch.column, bottom);
    StrokeTo(
        m_Stretch.column, m_Stretch.lastSample >= 0 ? m_Map.Row(m_Samples.Y(m_Stretch.lastSample)) : m_Stretch.lastRow);
}

void CXYWalk::DrawSamples(int from, int to)
{
    // Pixels of a block of samples, mapped together.
    constexpr int Block = 256;
    int columns[Block];
    int rows[Block];
    m_Samples.VisitY(from, to - from, [&](const double* ys, int length, int first) {
        // Mostly sample i takes X value i: then both are read a piece at a
        // time, where they are stored, instead of an X value at a time.
        int j = 0;
        if (SampleNumbersAreXIndexes() && first < m_XCount) {
            m_XSamples.VisitY(first, std::min(length, m_XCount - first), [&](const double* xs, int m, int at) {
                const double* y = ys + (at - first);
                for (int done = 0; done < m; done += Block) {
                    const int block = std::min(Block, m - done);
                    m_Map.Columns(xs + done, block, columns);
                    m_Map.Rows(y + done, block, rows);
                    for (int k = 0; k < block; ++k)
                        if (!Missing(y[done + k]) && !Missing(xs[done + k]))
                            PointAt(columns[k], rows[k]);
                }
                j = at - first + m;
            });
        }
        for (; j < length; ++j) {
            if (Missing(ys[j]))
                continue;
            const int i = first + j;
            double xValue = m_LastXValue;
            if (i < m_XCount) {
                const qint64 at = XIndex(i);
                // Outside the X series a value reads as 0, as a single read does.
                xValue = at >= 0 && at < m_XCount ? m_XSamples.Y(int(at)) : 0.0;
            }
            if (!Missing(xValue))
                PointAt(m_Map.Column(xValue), m_Map.Row(ys[j]));
        }
    });
}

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
// cannot show.
bool CXYWalk::DrawWithin(int from, int to, float xLow, float xHigh, float yLow, float yHigh)
{
    const QRect& area = m_Frame.rect;
    const int left = std::min(m_Map.Column(xLow), m_Map.Column(xHigh));
    const int right = std::max(m_Map.Column(xLow), m_Map.Column(xHigh));
    const bool farAside = right <= area.left() - FarFromArea || left >= area.right() + FarFromArea;
    if (!farAside && left == right) {
        // Its rows are found with the stretch's: a stretch far above or
        // below the area is as invisible as the line passing it by.
        DrawSamples(m_Drawn, from);
        m_Drawn = to;
        BlockInColumn(left, from, to, yLow, yHigh);
        return true;
    }
    const int top = std::min(m_Map.Row(yLow), m_Map.Row(yHigh));
    const int bottom = std::max(m_Map.Row(yLow), m_Map.Row(yHigh));
    const bool far = farAside || bottom <= area.top() - FarFromArea || top >= area.bottom() + FarFromArea;
    if (!far && top != bottom)
        return false;
    DrawSamples(m_Drawn, from);
    m_Drawn = to;
    PointAt(m_Map.Column(m_XSamples.Y(from)), m_Map.Row(m_Samples.Y(from)));
    const int lastColumn = m_Map.Column(m_XSamples.Y(to - 1));
    const int lastRow = m_Map.Row(m_Samples.Y(to - 1));
    if (far) {
        CloseStretch();
        m_Stroker.Watch(left, top);
        m_Stroker.Watch(right, bottom);
        m_LastX = lastColumn;
        m_LastY = lastRow;
        OpenStretch(m_LastX, m_LastY);
        return true;
    }
    PointAt(left, top);
    PointAt(right, bottom);
    PointAt(lastColumn, lastRow);
    return true;
}

// A block of the smallest size whose points lie in more than one column and
// row (where the line crosses into the next column) is taken piece by piece,
// and the samples of a piece that does too are visited.
bool CXYWalk::DrawBlock(const CSeriesSummary& summary, const CSeriesSummary& xSummary, int level, int b)
{
    const int shift = CSeriesSummary::Shift * (level + 1);
    const int from = b << shift;
    const int to = from + (1 << shift);
    const CSeriesSummary::YFigures& y = summary.BlockFigures(level, b);
    const CSeriesSummary::YFigures& x = xSummary.BlockFigures(level, b);
    if (y.finite != to - from || x.finite != to - from)
        return false; // a sample missing or not finite
    if (DrawWithin(from, to, x.min, x.max, y.min, y.max))
        return true;
    if (level > 0)
        return false;
    // Its pieces; the samples of those that cannot be drawn so are
    // visited with the next ones drawn.
    constexpr int Pieces = CSeriesSummary::Fan / CSeriesSummary::PieceSize;
    for (int p = b * Pieces; p < (b + 1) * Pieces; ++p) {
        const CSeriesSummary::Range& xPiece = xSummary.Piece(p);
        const CSeriesSummary::Range& yPiece = summary.Piece(p);
        const int first = p << CSeriesSummary::PieceShift;
        DrawWithin(first, first + CSeriesSummary::PieceSize, xPiece.min, xPiece.max, yPiece.min, yPiece.max);
    }
    return true;
}

void CXYWalk::DrawByBlocks(const CSeriesSummary& summary, const CSeriesSummary& xSummary)
{
    constexpr int Shift = CSeriesSummary::Shift;
    constexpr int Fan = CSeriesSummary::Fan;
    const int end = std::min({m_N, m_XCount, summary.Count(), xSummary.Count()});
    for (int i = 0; i + Fan <= end;) {
        // The largest block at i first, then the smaller ones it starts with.
        int level = 0;
        while (level + 1 < CSeriesSummary::Levels && i % (1 << (Shift * (level + 2))) == 0
            && qint64(i) + (qint64(1) << (Shift * (level + 2))) <= end)
            ++level;
        for (; level >= 0 && !DrawBlock(summary, xSummary, level, i >> (Shift * (level + 1))); --level) { }
        // Samples of a block none of whose sizes could be drawn are drawn one by one.
        i += 1 << (Shift * (std::max(level, 0) + 1));
    }
}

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
    PlotPathMemo drawn;
    if (memorable) {
        drawn.valid = true;
        drawn.key = PlotPathKey {frame.rect, frame.xMin, frame.xMax, frame.yMin, frame.yMax, look.lineStyle,
            series.GetVersion(), xSeries.GetVersion(), n, xCount};
        if (memo->valid && memo->key == drawn.key) {
            stroker.Take(memo->runs, memo->slanted);
            return memo->requests;
        }
    }
    if (memo)
        memo->valid = false;

    CXYWalk walk(stroker, map, frame, samples, xSamples, n);
    // Blocks are taken where sample i takes X value i and both summaries
    // hold the samples as they are now.
    if (summary && xSummary && stroker.GathersAll() && walk.SampleNumbersAreXIndexes()
        && summary->Version() == series.GetVersion() && xSummary->Version() == xSeries.GetVersion())
        walk.DrawByBlocks(*summary, *xSummary);
    walk.Finish();
    if (memorable) {
        drawn.requests = stroker.requests;
        stroker.Gathered(&drawn.runs, &drawn.slanted);
        *memo = std::move(drawn);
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
