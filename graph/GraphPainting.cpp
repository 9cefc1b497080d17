// The graph's own painting: the frame of strips and areas, the plot lines and
// bars, the scale titles and the remove button of the cursor's plot.

#include "graph/GraphWindow.h"

#include "core/DataManager.h"
#include "core/GlobalColors.h"
#include "core/Utilities.h"
#include "drawing/Drawing.h"
#include "graph/PlotLines.h"

#include <QDataStream>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>

#include <algorithm>

QString CGraphWindow::PlotTitle(const CGraphPlot& plot)
{
    if (plot.m_unit.isEmpty())
        return plot.m_name;
    return plot.m_name + QLatin1Char('(') + GetUnitPrefix(short(plot.m_unitPrefix)) + plot.m_unit + QLatin1Char(')');
}

void CGraphWindow::paintEvent(QPaintEvent* event)
{
    // A repaint of the tool bar's buttons alone needs no plot line.
    const QRect toolBar = m_toolBar.Strip();
    m_paintPlotLines = !toolBar.contains(event->rect());
    QMdiSubWindow::paintEvent(event);
    // The requested mode waits for the next paint.
    if (isMinimized())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (m_paintMode) {
    case 1:
        m_interaction.drawCursors = false;
        DrawGraphWindow(&painter, nullptr);
        m_interaction.drawCursors = true;
        break;
    case 4:
        painter.drawPixmap(0, 0, m_interaction.graphPixmap);
        DrawCursors(&painter);
        break;
    case 5:
        painter.drawPixmap(0, 0, m_interaction.graphPixmap);
        painter.fillRect(m_interaction.rubberBand, QColor(128, 128, 164, 128));
        break;
    default:
        DrawGraphWindow(&painter, nullptr);
        break;
    }
    painter.end();
    m_paintMode = 0;
}

void CGraphWindow::DrawGraphWindow(QPainter* painter, QPrinter* printer)
{
    int top = GetTitleBarHeight();
    int left = contentsMargins().left();
    int right = width() - 1 - contentsMargins().right();
    int bottom = height() - contentsMargins().bottom();
    if (printer) {
        const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
        right = page.width() - 1;
        bottom = page.height() - 1;
        top = 0;
        left = 0;
    }
    QRect area(QPoint(left, top), QPoint(right, bottom - 40));
    // The frame: everything under the plot lines.
    auto drawFrame = [&](QPainter* on) {
        on->fillRect(QRect(QPoint(left, bottom - 39), QPoint(right, bottom)), toolbarBackColor);
        m_plotRect = CalcInternalRect(on, area);
        on->fillRect(QRect(QPoint(m_plotRect.left(), top), QPoint(m_plotRect.right(), m_plotRect.top())), topBarColor);
        on->fillRect(m_plotRect, Qt::white);
        DrawScales(on, area);
        DrawLegend(on);
    };
    // While a run is followed, the timer's repaints take the frame the last
    // paint drew when nothing it shows has changed since. Any other paint (a
    // rescale, the user's changes, a resize) draws it afresh. A video
    // playback repaints in full at every sample: nothing to take there.
    if (!printer && m_running && painter->device() == this) {
        const QRect whole(QPoint(left, top), QPoint(right, bottom));
        const QByteArray key = FrameKey(whole);
        if (m_paintMode != 3 || !m_frame.Holds(key)) {
            QImage& image = m_frame.Start(key, *this);
            QPainter framePainter(&image);
            framePainter.setRenderHints(painter->renderHints());
            framePainter.setLayoutDirection(painter->layoutDirection());
            drawFrame(&framePainter);
            m_framePlotRect = m_plotRect;
        }
        m_frame.DrawOn(*painter, whole);
        m_plotRect = m_framePlotRect;
        // The painter as drawing the frame leaves it, for what comes on top.
        painter->setFont(m_axes.Font());
        painter->setPen(Qt::black);
    } else {
        if (!m_running)
            m_frame.Clear();
        drawFrame(painter);
    }
    DrawGraph(painter, area);
    ForgetUnusedSummaries();
}

QByteArray CGraphWindow::FrameKey(const QRect& whole) const
{
    // Everything the frame is drawn from: the window (its size, resolution,
    // palette and language), the ranges and the plots' records (names, units,
    // colours, ranges, label formats and the sensors their icons show).
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << whole << size() << devicePixelRatioF() << qint32(logicalDpiX()) << qint32(logicalDpiY())
        << palette().cacheKey() << qint32(layoutDirection()) << tr("Time") << tr("Samples") << qint32(m_model.graphType)
        << m_model.xMin << m_model.xMax << qint32(m_model.leftScalePlot) << qint32(m_model.rightScalePlot) << m_plotsChanging
        << qint32(m_model.plots.size());
    auto plotKey = [&](const CGraphPlot& plot) {
        out << qint32(plot.m_key) << plot.m_name << plot.m_unit << plot.m_color << plot.m_min << plot.m_max
            << qint32(plot.m_unitPrefix) << qint32(plot.m_dataUnitPrefix) << qint32(plot.m_decimals)
            << plot.m_scientific << plot.m_visible << qint32(plot.m_rateCode);
        const CDataBranch* series = m_dataManager->GetDataBranch(plot.m_key);
        out << (series != nullptr);
        if (series)
            out << qint32(series->m_Kind) << qint32(series->m_SensorId) << series->m_SampleInterval;
    };
    plotKey(m_model.xPlot);
    for (const CGraphPlot& plot : m_model.plots)
        plotKey(plot);
    return key;
}

void CGraphWindow::DrawGraph(QPainter* painter, QRect& area)
{
    if (m_model.graphType == 1 || m_model.graphType == 2) {
        DrawLineGraph(painter, area);
        // The labels first: the read-outs find room clear of them.
        DrawAnnotations(painter);
        if (m_interaction.drawCursors)
            DrawCursors(painter);
    } else if (m_model.graphType == 3)
        DrawBarGraph(painter, area);
}

void CGraphWindow::DrawLineGraph(QPainter* painter, QRect&)
{
    DrawLines(painter, 0, m_lastSampleToDraw);
    DrawPredictPlots(painter);
    if (m_model.graphType == 3 && !m_model.plots.isEmpty() && m_model.plots.first().m_key != -1) {
        const CGraphPlot& plot = m_model.plots.first();
        const int y = RealYToPtY(0.0f, plot.m_min, plot.m_max, m_plotRect);
        if (y > m_plotRect.top() && y < m_plotRect.bottom()) {
            painter->setPen(QPen(Qt::black, 1));
            painter->drawLine(m_plotRect.left(), y, m_plotRect.right(), y);
        }
    }
}

void CGraphWindow::DrawLines(QPainter* painter, long first, long last)
{
    if (!m_paintPlotLines)
        return;
    painter->setClipRect(m_plotRect);
    for (int i = 0; i < m_model.plots.size(); ++i) {
        if (!m_model.plots.at(i).m_visible)
            continue;
        if (m_model.graphType == 2)
            DrawPlotLine(painter, i, first, last);
        else
            DrawPlotLine_optimized2(painter, i, first, last);
        // A bar graph shows one series.
        if (m_model.graphType == 3)
            break;
    }
    painter->setClipping(false);
    // The columns of plots no longer drawn as time plots are let go.
    for (auto it = m_plotColumns.begin(); it != m_plotColumns.end();) {
        const int key = it.key();
        const bool drawn = m_model.graphType != 2 && m_model.graphType != 3
            && std::any_of(m_model.plots.cbegin(), m_model.plots.cend(),
                [key](const CGraphPlot& p) { return p.m_key == key && p.m_visible; });
        it = drawn ? std::next(it) : m_plotColumns.erase(it);
    }
}

namespace {

// The number of samples drawn: all of them unless a smaller count is asked.
int DrawnCount(long last, int count)
{
    return last >= 0 && last <= count ? int(last) : count;
}

} // namespace

void CGraphWindow::DrawPlotLine_optimized2(QPainter* painter, int plotIndex, long, long last)
{
    const CGraphPlot plot = GetPlot(plotIndex);
    const CDataBranch* series = GetDataBranch(plotIndex);
    if (!series)
        return;
    m_bars.clear();
    // While a run is followed the new-data notices (UpdateNewData) keep the
    // summary nearly up to date: what is left to read here is what arrived since.
    const CSeriesSummary* summary = Summary(series);
    const int count = DrawnCount(last, summary->Count());
    PlotLineFrame frame;
    frame.rect = m_plotRect;
    frame.xMin = m_model.xMin;
    frame.xMax = m_model.xMax;
    frame.yMin = plot.m_min;
    frame.yMax = plot.m_max;
    frame.watchRescale = LoggerIsRunning() || m_videoPlayback;
    const PlotLineLook look {plot.m_color, plot.m_lineStyle};
    const PlotLineRequests requests = m_model.graphType == 3
        ? DrawBarPlot(*painter, *series, *summary, count, frame, look, &m_bars)
        : DrawTimePlotByColumn(*painter, *series, *summary, count, frame, look, &m_plotColumns[plot.m_key]);
    m_xRescalePending = m_xRescalePending || requests.x;
    m_yRescalePending = m_yRescalePending || requests.y;
    DrawMidPoints(painter, plotIndex, const_cast<CDataBranch*>(series));
}

void CGraphWindow::DrawPlotLine(QPainter* painter, int plotIndex, long, long last)
{
    const CGraphPlot plot = GetPlot(plotIndex);
    const CDataBranch* series = GetDataBranch(plotIndex);
    const CDataBranch* xSeries = m_dataManager->GetDataBranch(m_model.xPlot.m_key);
    if (!series || !xSeries)
        return;
    PlotLineFrame frame;
    frame.rect = m_plotRect;
    frame.xMin = m_model.xMin;
    frame.xMax = m_model.xMax;
    frame.yMin = plot.m_min;
    frame.yMax = plot.m_max;
    frame.watchRescale = LoggerIsRunning() || m_videoPlayback;
    const PlotLineLook look {plot.m_color, plot.m_lineStyle};
    const PlotLineRequests requests
        = DrawXYPlot(*painter, *series, *xSeries, DrawnCount(last, series->GetSampleCount()), frame, look);
    m_xRescalePending = m_xRescalePending || requests.x;
    m_yRescalePending = m_yRescalePending || requests.y;
    DrawMidPoints(painter, plotIndex, const_cast<CDataBranch*>(series));
}

void CGraphWindow::DrawLegend(QPainter* painter)
{
    m_interaction.legendRects = LegendRects();
    const int visible = GetNumVisiblePlots();
    if (visible == 0)
        return;
    painter->setFont(m_axes.Font());
    painter->setPen(Qt::black);
    const QFontMetrics metrics = painter->fontMetrics();
    const int baseline = m_plotRect.top() - 14;
    QString left = PlotTitle(GetPlot(m_model.leftScalePlot));
    QString right = visible > 1 ? PlotTitle(GetPlot(m_model.rightScalePlot)) : QString();
    // The titles share the row above the plot area, 20 pixels in from its
    // ends and at least 20 apart; where both do not fit, the longer gives way
    // first and ends in an ellipsis.
    const int room = m_plotRect.width() - 40 - (right.isEmpty() ? 0 : 20);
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
    painter->drawText(m_plotRect.left() + 20, baseline, left);
    m_interaction.legendRects.left = QRect(m_plotRect.left() + 20, top, leftWidth, metrics.height());
    if (!right.isEmpty()) {
        const int x = m_plotRect.right() - rightWidth - 20;
        painter->drawText(x, baseline, right);
        m_interaction.legendRects.right = QRect(x, top, rightWidth, metrics.height());
    }
}

QRect CGraphWindow::GetPlotRemoveButonRect(int plotIndex)
{
    const CGraphPlot plot = GetPlot(plotIndex);
    const CDataBranch* series = GetDataBranch(plotIndex);
    const double first = series ? series->GetYSample(0) : 0.0;
    const int y = RealYToPtY(float(first), plot.m_min, plot.m_max, m_plotRect);
    return QRect(QPoint(m_plotRect.left() + 3, y - 16), QPoint(m_plotRect.left() + 16, y - 3));
}

void CGraphWindow::DrawPlotRemoveButon(QPainter* painter)
{
    const CGraphPlot plot = GetPlot(m_model.cursorPlot);
    const QRect button = GetPlotRemoveButonRect(m_model.cursorPlot);
    painter->setPen(plot.m_color);
    painter->setBrush(plot.m_color);
    painter->drawEllipse(button);
    painter->setPen(QPen(Qt::white, 2));
    const int x1 = button.left();
    const int y1 = button.top();
    const int x2 = button.right();
    const int y2 = button.bottom();
    painter->drawLine(x1 + 4, y1 + 4, x2 - 4, y2 - 4);
    painter->drawLine(x2 - 4, y1 + 4, x1 + 4, y2 - 4);
}
