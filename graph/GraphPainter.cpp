// The graph's own painting: the frame of strips and areas, the plot lines and
// bars, the scale titles and the remove button of the cursor's plot.

#include "graph/GraphPainter.h"

#include "core/DataManager.h"
#include "core/GlobalColors.h"
#include "core/Utilities.h"
#include "drawing/Drawing.h"
#include "graph/GraphAnnotations.h"
#include "graph/GraphAxesLayout.h"
#include "graph/GraphModel.h"
#include "graph/GraphPrediction.h"
#include "graph/GraphReadouts.h"
#include "graph/GraphSeries.h"
#include "graph/ValueMapping.h"
#include "windowbase/PradovalWindow.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// Lets go of what was kept for each plot key unless a visible plot shows the
// key and the graph draws plots of that kind.
template <typename Memo> void ForgetUndrawn(QHash<int, Memo>& memos, const CGraphModel& model, bool kindDrawn)
{
    const QList<CGraphPlot>& plots = model.Plots();
    for (auto it = memos.begin(); it != memos.end();) {
        const int key = it.key();
        const bool drawn = kindDrawn && std::any_of(plots.cbegin(), plots.cend(), [key](const CGraphPlot& p) {
            return p.Key() == key && p.Visible();
        });
        it = drawn ? std::next(it) : memos.erase(it);
    }
}

} // namespace

CGraphPainter::CGraphPainter(Parts parts)
    : m_window(parts.window)
    , m_model(parts.model)
    , m_axes(parts.axes)
    , m_series(parts.series)
    , m_readouts(parts.readouts)
    , m_annotations(parts.annotations)
    , m_prediction(parts.prediction)
{ }

PlotLineRequests CGraphPainter::Paint(QPainter& painter, const CGraphPaintState& state)
{
    painter.setRenderHint(QPainter::Antialiasing);
    switch (state.mode) {
    case 4:
        painter.drawPixmap(0, 0, m_graphPixmap);
        DrawCursors(&painter);
        return {};
    case 5:
        painter.drawPixmap(0, 0, m_graphPixmap);
        painter.fillRect(state.rubberBand, QColor(128, 128, 164, 128));
        return {};
    default:
        return DrawGraphWindow(&painter, nullptr, state);
    }
}

void CGraphPainter::UpdateInternalrect(const CGraphPaintState& state)
{
    m_state = state;
    // A widget is painted on only inside its paint event: the scales are
    // measured on an image with the window's resolution, which gives the same
    // text widths.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    CGraphFrameCache::TakeResolution(scratch, m_window);
    QPainter painter(&scratch);
    QRect area = DrawingArea();
    m_axes.LayOut(&painter, area, m_state.plotsChanging);
}

QRect CGraphPainter::WholeArea() const
{
    const QMargins margins = m_window.contentsMargins();
    return QRect(QPoint(margins.left(), m_window.GetTitleBarHeight()),
        QPoint(m_window.width() - 1 - margins.right(), m_window.height() - margins.bottom()));
}

QRect CGraphPainter::DrawingArea() const
{
    // The tool-bar strip takes the bottom 40 rows.
    return WholeArea().adjusted(0, 0, 0, -40);
}

void CGraphPainter::DrawFrame(QPainter* painter, QRect& area, int bottom)
{
    painter->fillRect(QRect(QPoint(area.left(), bottom - 39), QPoint(area.right(), bottom)), toolbarBackColor);
    m_axes.LayOut(painter, area, m_state.plotsChanging);
    const QRect& plotRect = m_axes.PlotRect();
    painter->fillRect(
        QRect(QPoint(plotRect.left(), area.top()), QPoint(plotRect.right(), plotRect.top())), topBarColor);
    painter->fillRect(plotRect, Qt::white);
    m_axes.DrawScales(painter, area);
    DrawLegend(painter);
}

PlotLineRequests CGraphPainter::DrawGraphWindow(QPainter* painter, QPrinter* printer, const CGraphPaintState& state)
{
    m_state = state;
    m_requests = {};
    QRect whole = WholeArea();
    if (printer) {
        const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
        whole = QRect(QPoint(0, 0), QPoint(page.width() - 1, page.height() - 1));
    }
    QRect area = whole.adjusted(0, 0, 0, -40);
    // While a run is followed, the timer's repaints take the frame the last
    // paint drew when nothing it shows has changed since. Any other paint (a
    // rescale, the user's changes, a resize) draws it afresh, into the kept
    // image once its memory is there. A video playback repaints in full at
    // every sample: nothing to take there.
    bool fromImage = false; // the frame is copied from the kept image
    if (!printer && m_state.running && painter->device() == &m_window) {
        const QByteArray key = FrameKey(whole);
        fromImage = m_state.mode == 3 && m_frame.Holds(key);
        if (!fromImage) {
            if (QImage* image = m_frame.Start(key, m_window)) {
                QPainter framePainter(image);
                framePainter.setRenderHints(painter->renderHints());
                framePainter.setLayoutDirection(painter->layoutDirection());
                DrawFrame(&framePainter, area, whole.bottom());
                m_framePlotRect = m_axes.PlotRect();
                fromImage = true;
            }
        }
        if (fromImage) {
            m_frame.DrawOn(*painter, whole);
            m_axes.TakePlotRect(m_framePlotRect);
            // The painter as drawing the frame leaves it, for what comes on top.
            painter->setFont(m_axes.Font());
            painter->setPen(Qt::black);
        }
    } else if (!m_state.running) {
        m_frame.Clear();
    }
    if (!fromImage)
        DrawFrame(painter, area, whole.bottom());
    DrawGraph(painter, area);
    m_series.ForgetUnusedSummaries(m_model);
    return m_requests;
}

QByteArray CGraphPainter::FrameKey(const QRect& whole) const
{
    // Everything the frame is drawn from: the window (its size, resolution,
    // palette and language), the ranges and the plots' records (names, units,
    // colours, ranges, label formats and the sensors their icons show).
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << whole << m_window.size() << m_window.devicePixelRatioF() << qint32(m_window.logicalDpiX())
        << qint32(m_window.logicalDpiY()) << m_window.palette().cacheKey() << qint32(m_window.layoutDirection())
        << tr("Time") << tr("Samples") << qint32(m_model.GraphType()) << m_model.XMin() << m_model.XMax()
        << qint32(m_model.LeftScalePlot()) << qint32(m_model.RightScalePlot()) << m_state.plotsChanging
        << qint32(m_model.PlotCount());
    auto plotKey = [&](const CGraphPlot& plot) {
        out << qint32(plot.Key()) << plot.Name() << plot.Unit() << plot.Color() << plot.Min() << plot.Max()
            << qint32(plot.UnitPrefix()) << qint32(plot.DataUnitPrefix()) << qint32(plot.Decimals())
            << plot.Scientific() << plot.Visible() << qint32(plot.RateCode());
        const CDataBranch* series = m_series.Store().GetDataBranch(plot.Key());
        out << (series != nullptr);
        if (series)
            out << qint32(series->Kind()) << qint32(series->SensorId()) << series->SampleInterval();
    };
    plotKey(m_model.XPlot());
    for (const CGraphPlot& plot : m_model.Plots())
        plotKey(plot);
    return key;
}

void CGraphPainter::DrawGraph(QPainter* painter, QRect& area)
{
    if (m_model.GraphType() == 1 || m_model.GraphType() == 2) {
        DrawLineGraph(painter, area);
        // The labels first: the read-outs find room clear of them. The
        // captured picture has no cursors.
        m_annotations.DrawAnnotations(painter, m_state.annotationHandles);
        if (m_state.mode != 1 && m_state.drawCursors)
            DrawCursors(painter);
    } else if (m_model.GraphType() == 3)
        DrawBarGraph(painter, area);
}

void CGraphPainter::DrawLineGraph(QPainter* painter, QRect&)
{
    DrawLines(painter, 0, m_state.lastSampleToDraw);
    m_prediction.DrawPredictPlots(painter);
    if (m_model.GraphType() == 3 && m_model.HasPlots() && m_model.Plots().first().Key() != -1) {
        const CGraphPlot& plot = m_model.Plots().first();
        const int y = ValueMapping::RealYToPtY(0.0f, plot.Min(), plot.Max(), m_axes.PlotRect());
        if (y > m_axes.PlotRect().top() && y < m_axes.PlotRect().bottom()) {
            painter->setPen(QPen(Qt::black, 1));
            painter->drawLine(m_axes.PlotRect().left(), y, m_axes.PlotRect().right(), y);
        }
    }
}

void CGraphPainter::DrawLines(QPainter* painter, long first, long last)
{
    if (!m_state.m_paintPlotLines)
        return;
    painter->setClipRect(m_axes.PlotRect());
    for (int i = 0; i < m_model.PlotCount(); ++i) {
        if (!m_model.Plots().at(i).Visible())
            continue;
        if (m_model.GraphType() == 2)
            DrawPlotLine(painter, i, first, last);
        else
            DrawPlotLine_optimized2(painter, i, first, last);
        // A bar graph shows one series.
        if (m_model.GraphType() == 3)
            break;
    }
    painter->setClipping(false);
    // The columns of plots no longer drawn as time plots are let go, and the
    // paths of those no longer drawn as XY plots.
    const int type = m_model.GraphType();
    ForgetUndrawn(m_plotColumns, m_model, type != 2 && type != 3);
    ForgetUndrawn(m_plotPaths, m_model, type == 2);
}

namespace {

// The number of samples drawn: all of them unless a smaller count is asked.
int DrawnCount(long last, int count)
{
    return last >= 0 && last <= count ? int(last) : count;
}

// Where a plot's line is drawn: the plot area with the X range and the plot's Y range.
PlotLineFrame LineFrameOf(const CGraphPlot& plot, const QRect& area, const CGraphModel& model, bool watchRescale)
{
    PlotLineFrame frame;
    frame.rect = area;
    frame.xMin = model.XMin();
    frame.xMax = model.XMax();
    frame.yMin = plot.Min();
    frame.yMax = plot.Max();
    frame.watchRescale = watchRescale;
    return frame;
}

void AddRequests(PlotLineRequests& into, const PlotLineRequests& more)
{
    into.x = into.x || more.x;
    into.y = into.y || more.y;
}

} // namespace

void CGraphPainter::DrawPlotLine_optimized2(QPainter* painter, int plotIndex, long, long last)
{
    const CGraphPlot plot = m_model.Plot(plotIndex);
    const CDataBranch* series = m_series.OfPlot(m_model, plotIndex);
    if (!series)
        return;
    m_bars.clear();
    // While a run is followed the new-data notices (UpdateNewData) keep the
    // summary nearly up to date: what is left to read here is what arrived since.
    const CSeriesSummary* summary = m_series.Summary(series);
    const int count = DrawnCount(last, summary->Count());
    const PlotLineFrame frame = LineFrameOf(plot, m_axes.PlotRect(), m_model, m_state.running || m_state.videoPlayback);
    const PlotLineLook look {plot.Color(), plot.LineStyle()};
    const PlotLineRequests requests = m_model.GraphType() == 3
        ? DrawBarPlot(*painter, *series, *summary, count, frame, look, &m_bars)
        : DrawTimePlotByColumn(
            *painter, *series, *summary, count, frame, look, &m_plotColumns[plot.Key()], &m_lineBuffers);
    AddRequests(m_requests, requests);
    m_readouts.DrawMidPoints(painter, plotIndex, const_cast<CDataBranch*>(series));
}

void CGraphPainter::DrawPlotLine(QPainter* painter, int plotIndex, long, long last)
{
    const CGraphPlot plot = m_model.Plot(plotIndex);
    const CDataBranch* series = m_series.OfPlot(m_model, plotIndex);
    const CDataBranch* xSeries = m_series.Store().GetDataBranch(m_model.XPlot().Key());
    if (!series || !xSeries)
        return;
    const PlotLineFrame frame = LineFrameOf(plot, m_axes.PlotRect(), m_model, m_state.running || m_state.videoPlayback);
    const PlotLineLook look {plot.Color(), plot.LineStyle()};
    // Both summaries are kept up to date, read as far as the samples arrived.
    const CSeriesSummary& summary = *m_series.Summary(series);
    const CSeriesSummary& xSummary = *m_series.Summary(xSeries);
    const PlotLineRequests requests = DrawXYPlot(*painter, *series, summary, *xSeries, xSummary,
        DrawnCount(last, series->GetSampleCount()), frame, look, &m_lineBuffers, &m_plotPaths[plot.Key()]);
    AddRequests(m_requests, requests);
    m_readouts.DrawMidPoints(painter, plotIndex, const_cast<CDataBranch*>(series));
}

void CGraphPainter::DrawLegend(QPainter* painter)
{
    m_legendRects = LegendRects();
    const int visible = m_model.NumVisiblePlots();
    if (visible == 0)
        return;
    painter->setFont(m_axes.Font());
    painter->setPen(Qt::black);
    const QFontMetrics metrics = painter->fontMetrics();
    const int baseline = m_axes.PlotRect().top() - 14;
    QString left = m_model.Plot(m_model.LeftScalePlot()).Title();
    QString right = visible > 1 ? m_model.Plot(m_model.RightScalePlot()).Title() : QString();
    // The titles share the row above the plot area, 20 pixels in from its
    // ends and at least 20 apart; where both do not fit, the longer gives way
    // first and ends in an ellipsis.
    const int room = m_axes.PlotRect().width() - 40 - (right.isEmpty() ? 0 : 20);
    int leftWidth = StringWidth(painter, left);
    int rightWidth = right.isEmpty() ? 0 : StringWidth(painter, right);
    if (leftWidth + rightWidth > room) {
        const int half = qMax(room / 2, 0);
        if (right.isEmpty())
            leftWidth = qMax(room, 0);
        else if (leftWidth <= half)
            rightWidth = room - leftWidth;
        else if (rightWidth <= half)
            leftWidth = room - rightWidth;
        else
            leftWidth = rightWidth = half;
        left = metrics.elidedText(left, Qt::ElideRight, leftWidth);
        right = metrics.elidedText(right, Qt::ElideRight, rightWidth);
        leftWidth = StringWidth(painter, left);
        rightWidth = StringWidth(painter, right);
    }
    const int top = baseline - metrics.ascent();
    painter->drawText(m_axes.PlotRect().left() + 20, baseline, left);
    m_legendRects.left = QRect(m_axes.PlotRect().left() + 20, top, leftWidth, metrics.height());
    if (!right.isEmpty()) {
        const int x = m_axes.PlotRect().right() - rightWidth - 20;
        painter->drawText(x, baseline, right);
        m_legendRects.right = QRect(x, top, rightWidth, metrics.height());
    }
}

void CGraphPainter::DrawCursors(QPainter* painter)
{
    m_readouts.DrawCursors(
        painter, m_legendRects.left, m_legendRects.right, m_window.GetTitleBarHeight(), m_annotations.DrawnTextRects());
}

void CGraphPainter::KeepPicture(const QPixmap& picture)
{
    m_graphPixmap = picture;
}
