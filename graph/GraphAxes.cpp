// The graph's coordinate system: where the plot area lies in the window, the
// mapping between values and pixels, and the two Y scales and the X scale with
// their ticks, labels, grid lines, icons and titles. Measuring a Y scale is
// drawing it without ink: its widest label sets the margin beside the plot area.

#include "graph/GraphWindow.h"

#include "core/DataManager.h"
#include "core/GlobalColors.h"
#include "core/GlobalConstants.h"
#include "core/Utilities.h"
#include "drawing/Drawing.h"
#include "graph/GraphAxesLayout.h"
#include "graph/PlotLines.h"
#include "graph/ScaleTicks.h"
#include "graph/ValueMapping.h"
#include "sensors/SensorInfo.h"

#include <QImage>
#include <QPainter>

#include <cmath>

using namespace GraphAxes;

// ---------------------------------------------------------------- mapping

float CGraphWindow::XPtToRealX(int px, float min, float max, QRect& rect)
{
    return ValueMapping::XPtToRealX(px, min, max, rect);
}

float CGraphWindow::YPtToRealY(int py, float min, float max, QRect& rect)
{
    return ValueMapping::YPtToRealY(py, min, max, rect);
}

int CGraphWindow::RealXToPtX(float x, float min, float max, QRect& rect)
{
    return ValueMapping::RealXToPtX(x, min, max, rect);
}

int CGraphWindow::RealYToPtY(float y, float min, float max, QRect& rect)
{
    return ValueMapping::RealYToPtY(y, min, max, rect);
}

int CGraphWindow::CalcNumTicks(float from, float to, int fontHeight, float spacing)
{
    return NumTicks(from, to, fontHeight, spacing);
}

// ---------------------------------------------------------------- the plot area

QRect CGraphWindow::CalcInternalRect(QPainter* painter, QRect& area)
{
    painter->setFont(m_axes.Font());
    // Measuring the scales counts ticks over the provisional area.
    m_plotRect = ProvisionalPlotArea(area, m_axes.Metrics(painter->device()));
    const int left = GetLeftMargin(painter);
    const int right = GetRightMargin(painter);
    return PlotArea(m_plotRect, left, right, m_model.graphType == 2);
}

QRect CGraphWindow::DrawingArea()
{
    const QMargins margins = contentsMargins();
    return QRect(QPoint(margins.left(), GetTitleBarHeight()),
        QPoint(width() - 1 - margins.right(), height() - margins.bottom() - 40));
}

void CGraphWindow::UpdateInternalrect()
{
    // A widget is painted on only inside its paint event: the scales are
    // measured on an image with the window's resolution, which gives the same
    // text widths.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    scratch.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    scratch.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    QPainter painter(&scratch);
    QRect area = DrawingArea();
    m_plotRect = CalcInternalRect(&painter, area);
}

int CGraphWindow::GetLeftMargin(QPainter* painter)
{
    if (m_plotsChanging || m_model.leftScalePlot < 0 || m_model.plots.isEmpty())
        return SmallestMargin;
    QRect none;
    return qMax(SmallestMargin, DrawYScale(painter, none, true, m_model.leftScalePlot, true));
}

int CGraphWindow::GetRightMargin(QPainter* painter)
{
    if (GetNumVisiblePlots() < 2)
        return 0;
    QRect none;
    return qMax(SmallestMargin, DrawYScale(painter, none, false, m_model.rightScalePlot, true));
}

// ---------------------------------------------------------------- the Y scales

void CGraphWindow::DrawScales(QPainter* painter, QRect& area)
{
    DrawYScales(painter, area);
    DrawXScale(painter, area);
}

void CGraphWindow::DrawYScales(QPainter* painter, QRect& area)
{
    QRect left(QPoint(area.left(), area.top()), QPoint(area.left() + GetLeftMargin(painter), area.bottom()));
    const int visible = GetNumVisiblePlots();
    if (visible == 0) {
        DrawYScale(painter, left, true, -1, false);
        return;
    }
    DrawYScale(painter, left, true, m_model.leftScalePlot, false);
    if (visible >= 2) {
        QRect right(QPoint(area.right() - GetRightMargin(painter), area.top()), QPoint(area.right(), area.bottom()));
        DrawYScale(painter, right, false, m_model.rightScalePlot, false);
    }
}

GraphAxes::YScaleSettings CGraphWindow::YScaleSettingsOf(int plotIndex) const
{
    YScaleSettings settings;
    const CGraphPlot plot = GetPlot(plotIndex);
    settings.min = plot.m_min;
    settings.max = plot.m_max;
    settings.scientific = plot.m_scientific;
    // The default grey scale of no plot shows plain numbers.
    if (plotIndex >= 0) {
        settings.multiplier = GetMultiplier(short(plot.m_dataUnitPrefix), short(plot.m_unitPrefix));
        settings.decimals = plot.m_decimals;
    }
    settings.top = m_plotRect.top();
    settings.bottom = m_plotRect.bottom();
    return settings;
}

int CGraphWindow::DrawYScale(QPainter* painter, QRect& scale, bool left, int plotIndex, bool measureOnly)
{
    const CDataBranch* series = nullptr;
    if (plotIndex >= 0) {
        series = GetDataBranch(plotIndex);
        if (!series)
            return 0;
    }
    const YScaleLayout& layout = m_axes.YScale(left, YScaleSettingsOf(plotIndex), painter->device());
    if (measureOnly)
        return layout.width;

    painter->setFont(m_axes.Font());
    painter->fillRect(scale, GetPlot(plotIndex).m_color);
    if (series)
        painter->drawPixmap(
            scale.left() + 2, scale.top() + 4, GetSensorIcon(m_parts.catalogue, series->m_Kind, series->m_SensorId));
    const QRect& area = m_plotRect;
    // Numbers read left to right in every language.
    const Qt::LayoutDirection direction = painter->layoutDirection();
    painter->setLayoutDirection(Qt::LeftToRight);
    for (const YScaleTick& tick : layout.ticks) {
        if (tick.labelled) {
            DrawYOneTick(painter, tick, left, scale);
            if (left)
                DrawCrispLine(*painter, area.left(), tick.y, area.right(), tick.y, gridOrange);
        }
        if (tick.midInside) {
            if (left) {
                DrawCrispLine(*painter, scale.right() - 1, tick.mid, scale.right() - 3, tick.mid, Qt::gray);
                DrawCrispLine(*painter, area.left(), tick.mid, area.right(), tick.mid, Qt::gray);
            } else {
                DrawCrispLine(*painter, scale.left(), tick.mid, scale.left() + 2, tick.mid, Qt::black);
            }
        }
    }
    painter->setLayoutDirection(direction);
    return 0;
}

void CGraphWindow::DrawYOneTick(QPainter* painter, const GraphAxes::YScaleTick& tick, bool left, const QRect& scale)
{
    if (tick.y < scale.top())
        return;
    painter->setPen(Qt::black);
    if (left) {
        painter->drawLine(scale.right() - 1, tick.y, scale.right() - 5, tick.y);
        painter->drawText(scale.right() - tick.labelWidth - 6, tick.baseline, tick.label);
    } else {
        painter->drawLine(scale.left() + 2, tick.y, scale.left() + 6, tick.y);
        painter->drawText(scale.left() + 9, tick.baseline, tick.label);
    }
}

// ---------------------------------------------------------------- the X scale

QString CGraphWindow::GetValueString(QTime, ExperimentInterval interval, float value, short, float, float) const
{
    // Manual sampling has no interval: positions are sample numbers.
    if (GetCommonRate() == 0)
        return Double2String(value, 5, false, false);
    return Double2String(interval.seconds * value * GetTimeMultiplier(interval.displayUnit, 1), 5, false, false);
}

void CGraphWindow::DrawXScale(QPainter* painter, QRect& area)
{
    const QRect strip(QPoint(area.left(), m_plotRect.bottom() + 1), QPoint(area.right(), area.bottom()));
    painter->fillRect(strip, m_model.xPlot.m_key == -1 ? xScaleColor : m_model.xPlot.m_color);
    painter->setFont(m_axes.Font());
    painter->setPen(Qt::black);

    const bool xy = m_model.graphType == 2;
    const bool bars = m_model.graphType == 3;
    if (!m_model.plots.isEmpty()) {
        QPixmap icon;
        if (!xy) {
            icon = QPixmap(QStringLiteral(":/images/Setup/watch-Icon.png"));
        } else if (const CDataBranch* xSeries = m_dataManager->GetDataBranch(m_model.xPlot.m_key)) {
            const int kind = xSeries->m_Kind;
            if (kind >= SpecialSensorFunction && kind <= SpecialSensorVideoTrack)
                icon = QPixmap(QStringLiteral(":/images/History/Function_normal.png"));
            else if (kind == SpecialSensorManualX)
                icon = QPixmap(QStringLiteral(":/images/Sensors/general_icon.png"));
            else if (kind >= 0 && kind < SensorSlotCount)
                icon = m_parts.catalogue.m_Sensors[kind].m_Icon;
        }
        if (!icon.isNull())
            painter->drawPixmap(area.left() + 2, m_plotRect.bottom() + 5, icon);
    }

    ScaleTickRange ticks;
    if (m_model.plots.isEmpty()) {
        m_model.xMin = 0.0f;
        m_model.xMax = 10.0f;
        ticks = ScaleTickRange {0.0f, 10.0f, 1.0f, true};
    } else if (bars) {
        ticks = ScaleTickRange {std::floor(m_model.xMin), std::floor(m_model.xMax), 1.0f, true};
    } else {
        const QString widest = xy ? QString::asprintf("%5.2f", double(m_model.xMax))
                                  : GetValueString(QTime(), GetCommonExpInterval(), std::trunc(m_model.xMax), 0, 1.0f,
                                      std::trunc(m_model.xMax));
        const int labelWidth = StringWidth(painter, widest) + (xy ? 25 : 40);
        const int limit = (m_plotRect.right() - m_plotRect.left()) / (labelWidth + 10) + 1;
        ticks = ScaleTicks(m_model.xMin, m_model.xMax, limit, false);
    }

    if (ticks.valid) {
        float value = ticks.first;
        for (int n = 0; value <= ticks.last && n < MaxTicks; ++n, value += ticks.step) {
            const int x = RealXToPtX(value, m_model.xMin, m_model.xMax, m_plotRect);
            const int dx = RealXToPtX(value + ticks.step, m_model.xMin, m_model.xMax, m_plotRect) - x;
            if (m_plotRect.left() <= x && x < m_plotRect.right()) {
                qint16 stepWidth = qint16(qBound(-32768, dx, 32767));
                DrawXOneTick(painter, qint16(x), value, &stepWidth, m_plotRect);
                DrawCrispLine(*painter, x, m_plotRect.top(), x, m_plotRect.bottom(), gridBlue);
            }
            const int mid = int(std::trunc(x - dx / 2.0));
            if (mid > m_plotRect.left() && mid < m_plotRect.right()) {
                if (!bars)
                    DrawCrispLine(
                        *painter, mid, m_plotRect.bottom() + 2, mid, m_plotRect.bottom() + 4, xScaleTextColor);
                DrawCrispLine(*painter, mid, m_plotRect.top(), mid, m_plotRect.bottom(), gridBlue);
            }
        }
    }

    if (m_model.plots.isEmpty())
        return;
    QString title;
    if (xy) {
        title = m_model.xPlot.m_name;
        if (!m_model.xPlot.m_unit.isEmpty())
            title += QLatin1Char('(') + m_model.xPlot.m_unit + QLatin1Char(')');
    } else {
        title = GetCommonRate() != 0 ? tr("Time") + QStringLiteral(" (") + tr("s") + QLatin1Char(')') : tr("Samples");
    }
    painter->setFont(m_axes.Font());
    painter->setPen(Qt::black);
    painter->drawText(m_plotRect.left() + 20, area.bottom() - 14, title);
}

void CGraphWindow::DrawXOneTick(QPainter* painter, qint16 x, float value, qint16* stepWidth, QRect& plotRect)
{
    if (x > plotRect.right())
        return;
    const bool bars = m_model.graphType == 3;
    painter->setFont(m_axes.Font());
    painter->setPen(xScaleTextColor);
    if (!bars)
        painter->drawLine(x, plotRect.bottom() + 2, x, plotRect.bottom() + 6);
    if (bars)
        value = std::floor(value);
    const QString text = m_model.graphType == 2
        ? Double2String(value, 3, false, false)
        : GetValueString(QTime(), GetCommonExpInterval(), value, 0, 1.0f, value);
    const int width = StringWidth(painter, text);
    // A bar's label sits under the bar, three quarters of a step right of its tick.
    const int left = bars ? int(std::trunc(x + 0.75 * *stepWidth - width / 2.0)) : x - width / 2;
    painter->drawText(
        QRect(left, plotRect.bottom() + 6, width, painter->fontMetrics().height()), Qt::AlignCenter, text);
}
