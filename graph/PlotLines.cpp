// The time and bar plots and the scales' crisp lines (the XY plot is in
// PlotXY.cpp, the strokes they are drawn with in PlotStroker).
#include "graph/PlotLines.h"

#include "core/DataBranch.h"
#include "graph/PlotStroker.h"
#include "graph/SeriesSummary.h"

#include <QPainter>
#include <QVector>

#include <algorithm>

using namespace PlotDrawing;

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

// Where the columns of a time plot lie among its samples: X rises, so the
// samples of a column are one stretch, found by searching the X values.
class CColumnWalk
{
public:
    CColumnWalk(const CSamplesReader& samples, const CSeriesSummary& summary, const CFrameMapping& map, int n)
        : m_Samples(samples)
        , m_Summary(summary)
        , m_Map(map)
        , m_N(n)
    { }

    int ColumnOf(int i) const { return m_Map.Column(m_Samples.X(i)); }

    // The first index of from ... to - 1 whose column lies beyond c (to for
    // none), given that from's does not: columns never fall with the index.
    // A column mostly holds as many samples as the one before (width): that
    // guess, when two reads confirm it, spares the search.
    int ColumnEnd(int from, int to, int c, int width) const
    {
        if (width > 0) {
            const qint64 guess = qint64(from) + width;
            if (guess < to && ColumnOf(int(guess) - 1) <= c && ColumnOf(int(guess)) > c)
                return int(guess);
        }
        int low = from;
        int high = to;
        for (qint64 step = 1;; step *= 2) {
            const qint64 probe = from + step;
            if (probe >= to)
                break;
            if (ColumnOf(int(probe)) > c) {
                high = int(probe);
                break;
            }
            low = int(probe);
        }
        while (high - low > 1) {
            const int mid = low + (high - low) / 2;
            if (ColumnOf(mid) > c)
                high = mid;
            else
                low = mid;
        }
        return high;
    }

    // The first index of from ... to - 1 whose column is at least c (to for none).
    int ColumnStart(int from, int to, int c) const
    {
        while (from < to) {
            const int mid = from + (to - from) / 2;
            if (ColumnOf(mid) >= c)
                to = mid;
            else
                from = mid + 1;
        }
        return from;
    }

    // The rescale requests of the points of the columns not visited: their X
    // from the columns at both ends, their Y (for any sample of theirs, which
    // may ask a little sooner than every sample would) from the summary. f and
    // lastValid are the first and last samples there; the walk drew the
    // columns from the one that ends at entryEnd to the one that ends at
    // stoppedAt.
    void WatchUnvisited(CStroker& stroker, const PlotLineFrame& frame, int f, int lastValid, bool finalApart,
        int entryEnd, int stoppedAt) const
    {
        const int c0 = ColumnOf(f);
        const int second = m_Summary.FirstValid(m_Samples, ColumnEnd(f, m_N, c0, 0), m_N);
        if (second >= 0 || finalApart) {
            stroker.WatchX(second >= 0 ? ColumnOf(second) : c0);
            stroker.WatchX(ColumnOf(lastValid));
        }
        if (second >= 0 && second < entryEnd
            && RowsLeaveArea(m_Summary.Y(m_Samples, second, entryEnd), m_Map, frame))
            stroker.requests.y = true;
        if (stoppedAt < m_N && RowsLeaveArea(m_Summary.Y(m_Samples, stoppedAt, m_N), m_Map, frame))
            stroker.requests.y = true;
    }

private:
    const CSamplesReader& m_Samples;
    const CSeriesSummary& m_Summary;
    const CFrameMapping& m_Map;
    const int m_N;
};

// The strokes of a time plot's columns as the walk enters them, one after
// another: entering a column closes the one before (its two strokes, where
// its rows differ) and joins the two with a segment.
class CColumnStrokes
{
public:
    // f: the first sample that is there, the end of the first column until
    // one is entered.
    CColumnStrokes(CStroker& stroker, int f)
        : m_Stroker(stroker)
        , m_EntryEnd(f)
    { }

    // Column c, whose first sample that is there lies in row y; end is one
    // past its last sample. The first column entered draws nothing unless
    // that sample is alone, the last drawn.
    void Enter(int c, int y, int end, bool alone)
    {
        if (!m_Entered) {
            m_Entered = true;
            m_EntryEnd = end;
            if (alone)
                m_Stroker.Segment(c, y, c, y);
        } else {
            Join(c, y);
        }
        m_LastX = c;
        m_LastY = m_Min = m_Max = y;
    }
    // The rows of more samples of the column entered last.
    void Widen(const CSeriesSummary::YFigures& figures, const CFrameMapping& map)
    {
        WidenRows(figures, map, &m_Min, &m_Max);
    }
    // Closes the open column and joins it to (c, y).
    void Join(int c, int y)
    {
        if (m_Min != m_Max) {
            m_Stroker.Strokes(c, m_LastY, m_Min, m_Max);
            m_LastY = m_Max;
        }
        m_Stroker.Segment(m_LastX, m_LastY, c, y);
    }
    // One past the last sample of the first column entered.
    int EntryEnd() const { return m_EntryEnd; }

private:
    CStroker& m_Stroker;
    bool m_Entered = false;
    int m_EntryEnd;
    int m_LastX = 0;
    int m_LastY = 0;
    int m_Min = 0; // the rows of the open column
    int m_Max = 0;
};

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
    const CColumnWalk walk(samples, summary, map, n);
    const int f = summary.FirstValid(samples, 0, n);
    if (f < 0)
        return stroker.requests;
    if (samples.Count() < 4)
        stroker.requests.y = true;

    const int lastValid = summary.LastValid(samples, f, n);
    // The last sample of the range, when it is there, is drawn on its own even
    // in the column it shares.
    const bool finalApart = lastValid == n - 1;
    const int leftLimit = frame.rect.left() - OffAreaMargin;
    const int rightLimit = frame.rect.right() + OffAreaMargin;

    // Start with the last column that has a sample left of everything that can
    // show: what is drawn from there on depends on that column alone.
    const int firstShown = walk.ColumnStart(f, n, leftLimit);
    const int before = firstShown > f ? summary.LastValid(samples, f, firstShown) : -1;
    int i = before >= 0 ? walk.ColumnStart(f, before + 1, walk.ColumnOf(before)) : f;

    CColumnStrokes strokes(stroker, f);
    int width = 0; // samples in the column before
    if (memo) {
        const PlotColumnKey key {frame.rect.left(), frame.rect.right(), frame.xMin, frame.xMax, summary.Version(), i};
        if (memo->key != key) {
            memo->key = key;
            memo->columns.clear();
            // Room for every column the walk can keep, taken at once: grown
            // by doubling, a new run's memos were copied and faulted in anew
            // over its first paints.
            memo->columns.reserve(rightLimit - leftLimit + 2);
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
            strokes.Enter(column.column, map.Row(column.first), column.end, false);
            strokes.Widen(column.rest, map);
        }
        memo->columns.resize(kept);
    }

    int stoppedAt = n;
    while (i < n) {
        const int c = walk.ColumnOf(i);
        const int end = walk.ColumnEnd(i, n, c, width);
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
        strokes.Enter(c, map.Row(firstValue), end, first == n - 1);
        const bool holdsFinal = finalApart && end == n && first < n - 1;
        const int gathered = holdsFinal ? n - 1 : end;
        CSeriesSummary::YFigures rest;
        if (gathered > first + 1) {
            rest = summary.Y(samples, first + 1, gathered);
            strokes.Widen(rest, map);
        }
        // A column beyond the area's right end stops the walk: it is not kept.
        if (memo && end < n && c <= rightLimit)
            memo->columns.append(PlotColumnMemo::Column {c, end, false, firstValue, rest});
        if (holdsFinal) {
            strokes.Join(c, map.Row(samples.Y(n - 1)));
            break;
        }
        i = end;
        if (c > rightLimit) {
            stoppedAt = end;
            break;
        }
    }

    if (frame.watchRescale)
        walk.WatchUnvisited(stroker, frame, f, lastValid, finalApart, strokes.EntryEnd(), stoppedAt);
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
