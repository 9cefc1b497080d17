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
