// The graph's own painting: the frame of strips and areas, the plot lines and
// bars, the scale titles and the remove button of the cursor's plot.

#include "graph/GraphWindow.h"

#include "core/DataManager.h"
#include "core/GlobalColors.h"
#include "core/Utilities.h"
#include "drawing/Drawing.h"
#include "graph/PlotLines.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>

namespace {

QFont ScaleFont()
{
    return QFont(QStringLiteral("Helvetica"), 10);
}

} // namespace

QString CGraphWindow::PlotTitle(const CGraphPlot& plot)
{
    if (plot.m_unit.isEmpty())
        return plot.m_name;
    return plot.m_name + QLatin1Char('(') + GetUnitPrefix(short(plot.m_unitPrefix)) + plot.m_unit + QLatin1Char(')');
}

void CGraphWindow::paintEvent(QPaintEvent* event)
{
    // A repaint of the tool bar's buttons alone needs no plot line.
    const QRect toolBar = m_toolBar ? QRect(m_toolBar->pos(), m_toolBar->size()) : QRect();
    m_paintPlotLines = !toolBar.contains(event->rect());
    QMdiSubWindow::paintEvent(event);
    // The requested mode waits for the next paint.
    if (isMinimized())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (m_paintMode) {
    case 1:
        m_drawCursors = false;
        DrawGraphWindow(&painter, nullptr);
        m_drawCursors = true;
        break;
    case 4:
        painter.drawPixmap(0, 0, m_graphPixmap);
        DrawCursors(&painter);
        break;
    case 5:
        painter.drawPixmap(0, 0, m_graphPixmap);
        painter.fillRect(m_rubberBand, QColor(128, 128, 164, 128));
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
    painter->fillRect(QRect(QPoint(left, bottom - 39), QPoint(right, bottom)), toolbarBackColor);
    QRect area(QPoint(left, top), QPoint(right, bottom - 40));
    m_plotRect = CalcInternalRect(painter, area);
    painter->fillRect(QRect(QPoint(m_plotRect.left(), top), QPoint(m_plotRect.right(), m_plotRect.top())), topBarColor);
    DrawGraph(painter, area);
    ForgetUnusedSummaries();
}

void CGraphWindow::DrawGraph(QPainter* painter, QRect& area)
{
    painter->fillRect(m_plotRect, Qt::white);
    DrawScales(painter, area);
    DrawLegend(painter);
    if (m_graphType == 1 || m_graphType == 2) {
        DrawLineGraph(painter, area);
        // The labels first: the read-outs find room clear of them.
        DrawAnnotations(painter);
        if (m_drawCursors)
            DrawCursors(painter);
    } else if (m_graphType == 3)
        DrawBarGraph(painter, area);
}

void CGraphWindow::DrawLineGraph(QPainter* painter, QRect&)
{
    DrawLines(painter, 0, m_lastSampleToDraw);
    DrawPredictPlots(painter);
    if (m_graphType == 3 && !m_plots.isEmpty() && m_plots.first().m_key != -1) {
        const CGraphPlot& plot = m_plots.first();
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
    for (int i = 0; i < m_plots.size(); ++i) {
        if (!m_plots.at(i).m_visible)
            continue;
        if (m_graphType == 2)
            DrawPlotLine(painter, i, first, last);
        else
            DrawPlotLine_optimized2(painter, i, first, last);
        // A bar graph shows one series.
        if (m_graphType == 3)
            break;
    }
    painter->setClipping(false);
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
    frame.xMin = m_xMin;
    frame.xMax = m_xMax;
    frame.yMin = plot.m_min;
    frame.yMax = plot.m_max;
    frame.watchRescale = LoggerIsRunning() || m_videoPlayback;
    const PlotLineLook look {plot.m_color, plot.m_lineStyle};
    const PlotLineRequests requests = m_graphType == 3
        ? DrawBarPlot(*painter, *series, *summary, count, frame, look, &m_bars)
        : DrawTimePlotByColumn(*painter, *series, *summary, count, frame, look);
    m_xRescalePending = m_xRescalePending || requests.x;
    m_yRescalePending = m_yRescalePending || requests.y;
    DrawMidPoints(painter, plotIndex, const_cast<CDataBranch*>(series));
}

void CGraphWindow::DrawPlotLine(QPainter* painter, int plotIndex, long, long last)
{
    const CGraphPlot plot = GetPlot(plotIndex);
    const CDataBranch* series = GetDataBranch(plotIndex);
    const CDataBranch* xSeries = m_dataManager->GetDataBranch(m_xPlot.m_key);
    if (!series || !xSeries)
        return;
    PlotLineFrame frame;
    frame.rect = m_plotRect;
    frame.xMin = m_xMin;
    frame.xMax = m_xMax;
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
    m_legendRects = LegendRects();
    const int visible = GetNumVisiblePlots();
    if (visible == 0)
        return;
    painter->setFont(ScaleFont());
    painter->setPen(Qt::black);
    const QFontMetrics metrics = painter->fontMetrics();
    const int baseline = m_plotRect.top() - 14;
    QString left = PlotTitle(GetPlot(m_leftScalePlot));
    QString right = visible > 1 ? PlotTitle(GetPlot(m_rightScalePlot)) : QString();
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
    m_legendRects.left = QRect(m_plotRect.left() + 20, top, leftWidth, metrics.height());
    if (!right.isEmpty()) {
        const int x = m_plotRect.right() - rightWidth - 20;
        painter->drawText(x, baseline, right);
        m_legendRects.right = QRect(x, top, rightWidth, metrics.height());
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
    const CGraphPlot plot = GetPlot(m_cursorPlot);
    const QRect button = GetPlotRemoveButonRect(m_cursorPlot);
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
