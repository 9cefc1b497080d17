/*
 * Lays out the plot area inside a drawing area and paints the Y scales and the X scale around it.
 * LayOut, or TakePlotRect with a kept area, has to come before DrawScales, because ticks, labels
 * and grid lines take their pixels from m_plotRect. Layout and painting both go through
 * DrawYScale, which either reports the width its labels need or draws them. Y ticks come ready
 * made from the layout object, while X ticks are chosen and stepped through here. Limits, colours
 * and names come from the graph model, and the time labels use the sample interval of plot 0.
 */
#include "graph/GraphAxes.h"

#include "core/DataManager.h"
#include "core/GlobalColors.h"
#include "core/GlobalConstants.h"
#include "core/Utilities.h"
#include "drawing/Drawing.h"
#include "graph/GraphAxesLayout.h"
#include "graph/GraphModel.h"
#include "graph/GraphSeries.h"
#include "graph/PlotLines.h"
#include "graph/ScaleTicks.h"
#include "graph/ValueMapping.h"
#include "sensors/SensorInfo.h"

#include <QPainter>

#include <cmath>

using namespace GraphAxes;

// ---------------------------------------------------------------- the plot area

QRect CGraphAxes::CalcInternalRect(QPainter* painter, QRect& area)
{
    painter->setFont(m_layout.Font());
    // Measuring the scales counts ticks over the provisional area.
    m_plotRect = ProvisionalPlotArea(area, m_layout.Metrics(painter->device()));
    const int left = GetLeftMargin(painter);
    const int right = GetRightMargin(painter);
    // m_plotRect still holds the provisional area at this point; LayOut replaces it with the
    // result.
    return PlotArea(m_plotRect, left, right, m_model.GraphType() == 2);
}

void CGraphAxes::LayOut(QPainter* painter, QRect& area, bool plotsChanging)
{
    // Set before measuring, since GetLeftMargin reads it. It keeps its value until the next
    // layout, so DrawYScales later gets its left margin under the same condition.
    m_plotsChanging = plotsChanging;
    m_plotRect = CalcInternalRect(painter, area);
}

int CGraphAxes::GetLeftMargin(QPainter* painter)
{
    if (m_plotsChanging || m_model.LeftScalePlot() < 0 || !m_model.HasPlots())
        return SmallestMargin;
    QRect none;
    return qMax(SmallestMargin, DrawYScale(painter, none, true, m_model.LeftScalePlot(), true));
}

// Fewer than two visible plots means no right scale, hence no margin at all, whereas the left side
// keeps its smallest margin. The plots-changing flag does not matter here.
int CGraphAxes::GetRightMargin(QPainter* painter)
{
    if (m_model.NumVisiblePlots() < 2)
        return 0;
    QRect none;
    return qMax(SmallestMargin, DrawYScale(painter, none, false, m_model.RightScalePlot(), true));
}

// ---------------------------------------------------------------- the Y scales

void CGraphAxes::DrawScales(QPainter* painter, QRect& area)
{
    // The Y strips are filled down to the bottom of the drawing area, and the X strip then paints
    // over their lower ends; the other order would cover the X scale's corners.
    DrawYScales(painter, area);
    DrawXScale(painter, area);
}

void CGraphAxes::DrawYScales(QPainter* painter, QRect& area)
{
    QRect left(QPoint(area.left(), area.top()), QPoint(area.left() + GetLeftMargin(painter), area.bottom()));
    const int visible = m_model.NumVisiblePlots();
    // Index -1 stands for no plot: DrawYScale then draws the default scale, without a sensor icon.
    if (visible == 0) {
        DrawYScale(painter, left, true, -1, false);
        return;
    }
    DrawYScale(painter, left, true, m_model.LeftScalePlot(), false);
    if (visible >= 2) {
        QRect right(QPoint(area.right() - GetRightMargin(painter), area.top()), QPoint(area.right(), area.bottom()));
        DrawYScale(painter, right, false, m_model.RightScalePlot(), false);
    }
}

GraphAxes::YScaleSettings CGraphAxes::YScaleSettingsOf(int plotIndex) const
{
    YScaleSettings settings;
    const CGraphPlot plot = m_model.Plot(plotIndex);
    settings.min = plot.Min();
    settings.max = plot.Max();
    settings.scientific = plot.Scientific();
    // The default grey scale of no plot shows plain numbers.
    if (plotIndex >= 0) {
        settings.multiplier = plot.Multiplier();
        settings.decimals = plot.Decimals();
    }
    // The tick positions are worked out from these pixel rows, so the layout depends on the plot
    // area as well as on the plot's limits.
    settings.top = m_plotRect.top();
    settings.bottom = m_plotRect.bottom();
    return settings;
}

// The result has a meaning only with measureOnly; a drawn scale returns 0, as does a plot without
// a series.
int CGraphAxes::DrawYScale(QPainter* painter, QRect& scale, bool left, int plotIndex, bool measureOnly)
{
    const CDataBranch* series = nullptr;
    if (plotIndex >= 0) {
        series = m_series.OfPlot(m_model, plotIndex);
        if (!series)
            return 0;
    }
    const YScaleLayout& layout = m_layout.YScale(left, YScaleSettingsOf(plotIndex), painter->device());
    // Returns before the painter or scale is used, which is why the margin methods can pass an
    // empty rectangle.
    if (measureOnly)
        return layout.width;

    painter->setFont(m_layout.Font());
    painter->fillRect(scale, m_model.Plot(plotIndex).Color());
    if (series)
        painter->drawPixmap(
            scale.left() + 2, scale.top() + 4, GetSensorIcon(m_catalogue, series->Kind(), series->SensorId()));
    const QRect& area = m_plotRect;
    // Numbers read left to right in every language.
    const Qt::LayoutDirection direction = painter->layoutDirection();
    painter->setLayoutDirection(Qt::LeftToRight);
    // Only the left scale draws grid lines across the plot area. The right scale marks its own
    // strip, so its ticks need not fall on those lines.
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

void CGraphAxes::DrawYOneTick(QPainter* painter, const GraphAxes::YScaleTick& tick, bool left, const QRect& scale)
{
    // A tick above the strip would put its mark and label outside the scale.
    if (tick.y < scale.top())
        return;
    painter->setPen(Qt::black);
    // Left labels are aligned to the right by their measured width: with scale.right() at 60 and a
    // label 20 wide, the text starts at 34 and ends just short of the mark, which runs from 59 to
    // 55.
    if (left) {
        painter->drawLine(scale.right() - 1, tick.y, scale.right() - 5, tick.y);
        painter->drawText(scale.right() - tick.labelWidth - 6, tick.baseline, tick.label);
    } else {
        painter->drawLine(scale.left() + 2, tick.y, scale.left() + 6, tick.y);
        painter->drawText(scale.left() + 9, tick.baseline, tick.label);
    }
}

// ---------------------------------------------------------------- the X scale

QString CGraphAxes::GetValueString(QTime, ExperimentInterval interval, float value, short, float, float) const
{
    // Manual sampling has no interval: positions are sample numbers.
    if (m_model.CommonRate() == 0)
        return Double2String(value, 5, false, false);
    // Position 20 at an interval of 0.5 s gives 10, times the multiplier for the display unit.
    return Double2String(interval.seconds * value * GetTimeMultiplier(interval.displayUnit, 1), 5, false, false);
}

void CGraphAxes::DrawXScale(QPainter* painter, QRect& area)
{
    // Starts one row below the plot area and spans the whole drawing area, passing under both Y
    // scales.
    const QRect strip(QPoint(area.left(), m_plotRect.bottom() + 1), QPoint(area.right(), area.bottom()));
    painter->fillRect(strip, m_model.XPlot().Key() == -1 ? xScaleColor : m_model.XPlot().Color());
    painter->setFont(m_layout.Font());
    painter->setPen(Qt::black);

    const bool xy = m_model.GraphType() == 2;
    const bool bars = m_model.GraphType() == 3;
    if (m_model.HasPlots()) {
        QPixmap icon;
        if (!xy) {
            icon = m_timeIcon;
        } else if (const CDataBranch* xSeries = m_series.Store().GetDataBranch(m_model.XPlot().Key())) {
            // The special kinds are tested before the plain slot range, and that range check
            // guards the catalogue lookup. A kind that fits none of them leaves the icon null, and
            // nothing is drawn.
            const int kind = xSeries->Kind();
            if (kind >= SpecialSensorFunction && kind <= SpecialSensorVideoTrack)
                icon = m_functionIcon;
            else if (kind == SpecialSensorManualX)
                icon = m_manualIcon;
            else if (kind >= 0 && kind < SensorSlotCount)
                icon = m_catalogue.Slot(kind)->m_Icon;
        }
        if (!icon.isNull())
            painter->drawPixmap(area.left() + 2, m_plotRect.bottom() + 5, icon);
    }

    ScaleTickRange ticks;
    // A graph without plots shows 0 to 10 (the window sets its range so before drawing).
    if (!m_model.HasPlots()) {
        ticks = ScaleTickRange {0.0f, 10.0f, 1.0f, true};
    } else if (bars) {
        // Bars stand at whole numbers, so the ticks go in steps of 1 between the limits rounded
        // down.
        ticks = ScaleTickRange {std::floor(m_model.XMin()), std::floor(m_model.XMax()), 1.0f, true};
    } else {
        const QString widest = xy ? QString::asprintf("%5.2f", double(m_model.XMax()))
                                  : GetValueString(QTime(), CommonInterval(m_series.OfPlot(m_model, 0)),
                                      std::trunc(m_model.XMax()), 0, 1.0f, std::trunc(m_model.XMax()));
        // The label at the X maximum serves as the estimate for the widest one. A text 10 wide on
        // a time axis counts as 50; a plot area 600 across then allows 600 / 60 + 1 = 11 as the
        // limit given to ScaleTicks.
        const int labelWidth = StringWidth(painter, widest) + (xy ? 25 : 40);
        const int limit = (m_plotRect.right() - m_plotRect.left()) / (labelWidth + 10) + 1;
        ticks = ScaleTicks(m_model.XMin(), m_model.XMax(), limit, false);
    }

    if (ticks.valid) {
        float value = ticks.first;
        // MaxTicks also ends the loop when the step is too small to change a float of this size,
        // where value would never reach the last tick.
        for (int n = 0; value <= ticks.last && n < MaxTicks; ++n, value += ticks.step) {
            const int x = ValueMapping::RealXToPtX(value, m_model.XMin(), m_model.XMax(), m_plotRect);
            const int dx = ValueMapping::RealXToPtX(value + ticks.step, m_model.XMin(), m_model.XMax(), m_plotRect) - x;
            if (m_plotRect.left() <= x && x < m_plotRect.right()) {
                // Held to the 16-bit range, as a very wide step would otherwise wrap round; only
                // bar labels use it.
                qint16 stepWidth = qint16(qBound(-32768, dx, 32767));
                DrawXOneTick(painter, qint16(x), value, &stepWidth, m_plotRect);
                DrawCrispLine(*painter, x, m_plotRect.top(), x, m_plotRect.bottom(), gridBlue);
            }
            // The midpoint lies half a step to the left of the tick: x 200 with dx 50 gives 175.
            // It is tested apart from the tick, because a tick just past the right edge can still
            // have its midpoint inside.
            const int mid = int(std::trunc(x - dx / 2.0));
            if (mid > m_plotRect.left() && mid < m_plotRect.right()) {
                if (!bars)
                    DrawCrispLine(
                        *painter, mid, m_plotRect.bottom() + 2, mid, m_plotRect.bottom() + 4, xScaleTextColor);
                DrawCrispLine(*painter, mid, m_plotRect.top(), mid, m_plotRect.bottom(), gridBlue);
            }
        }
    }

    // The default 0 to 10 scale carries neither icon nor title.
    if (!m_model.HasPlots())
        return;
    QString title;
    if (xy) {
        title = m_model.XPlot().Name();
        if (!m_model.XPlot().Unit().isEmpty())
            title += QLatin1Char('(') + m_model.XPlot().Unit() + QLatin1Char(')');
    } else {
        title = m_model.CommonRate() != 0 ? tr("Time") + QStringLiteral(" (") + tr("s") + QLatin1Char(')')
                                          : tr("Samples");
    }
    painter->setFont(m_layout.Font());
    painter->setPen(Qt::black);
    painter->drawText(m_plotRect.left() + 20, area.bottom() - 14, title);
}

void CGraphAxes::DrawXOneTick(QPainter* painter, qint16 x, float value, qint16* stepWidth, QRect& plotRect)
{
    if (x > plotRect.right())
        return;
    const bool bars = m_model.GraphType() == 3;
    painter->setFont(m_layout.Font());
    painter->setPen(xScaleTextColor);
    if (!bars)
        painter->drawLine(x, plotRect.bottom() + 2, x, plotRect.bottom() + 6);
    if (bars)
        value = std::floor(value);
    // In this graph type X holds measured values, so the number is shown as it is; otherwise it is
    // a sample position that must be turned into time.
    const QString text = m_model.GraphType() == 2
        ? Double2String(value, 3, false, false)
        : GetValueString(QTime(), CommonInterval(m_series.OfPlot(m_model, 0)), value, 0, 1.0f, value);
    // The width centres the label. For a bar with x 100, a step of 40 and a text 10 wide, the
    // label starts at 125 and is centred on 130.
    const int width = StringWidth(painter, text);
    // A bar's label sits under the bar, three quarters of a step right of its tick.
    const int left = bars ? int(std::trunc(x + 0.75 * *stepWidth - width / 2.0)) : x - width / 2;
    painter->drawText(
        QRect(left, plotRect.bottom() + 6, width, painter->fontMetrics().height()), Qt::AlignCenter, text);
}

// Only the seconds come from the series; the display value and unit stay at 1, so labels do not
// change unit from one series to another.
ExperimentInterval CGraphAxes::CommonInterval(const CDataBranch* firstSeries)
{
    ExperimentInterval interval;
    interval.seconds = 1.0;
    interval.displayValue = 1.0;
    interval.displayUnit = 1;
    if (firstSeries)
        interval.seconds = firstSeries->SampleInterval();
    return interval;
}
