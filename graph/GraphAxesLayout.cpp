#include "graph/GraphAxesLayout.h"

#include "core/Utilities.h"
#include "graph/ScaleTicks.h"
#include "graph/ValueMapping.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <utility>

namespace GraphAxes {

QFont ScaleFont()
{
    return QFont(QStringLiteral("Helvetica"), 10);
}

QRect ProvisionalPlotArea(const QRect& area, const QFontMetrics& metrics)
{
    // The titles' baseline is 14 pixels above the plot area; below it the X
    // labels start 6 pixels down and the X title's baseline is 14 above the
    // bottom: none may run into the next.
    const int top = qMax(TopSpace, 14 + metrics.ascent() + 4);
    const int bottom = qMax(BottomSpace, 6 + metrics.height() + metrics.ascent() + 14);
    return QRect(QPoint(area.left() + 1, area.top() + top), QPoint(area.right() - 1, area.bottom() - bottom));
}

QRect PlotArea(const QRect& provisional, int leftMargin, int rightMargin, bool xy)
{
    QRect rect = provisional;
    rect.setLeft(rect.left() + leftMargin);
    rect.setRight(rect.right() - rightMargin);
    if (xy) {
        rect.setLeft(rect.left() + XYInset);
        rect.setRight(rect.right() - XYInset);
    }
    return rect;
}

int CalcNumTicks(float from, float to, int fontHeight, float spacing)
{
    const float distance = spacing > 0.0f ? spacing : float(fontHeight + 5);
    return int((to - from) / distance);
}

bool YScaleSettings::operator==(const YScaleSettings& other) const
{
    // Exact comparison on purpose: any change of the range lays the scale out again.
    return min == other.min && max == other.max && multiplier == other.multiplier && decimals == other.decimals
        && scientific == other.scientific && top == other.top && bottom == other.bottom;
}

YScaleLayout LayOutYScale(const YScaleSettings& settings, const QFontMetrics& metrics)
{
    YScaleLayout layout;
    float lo = settings.min;
    float hi = settings.max;
    if (lo > hi)
        std::swap(lo, hi);
    if (lo == 0.0f && hi == 0.0f) {
        lo = -0.1f;
        hi = 0.1f;
    }
    const int limit = CalcNumTicks(settings.top, settings.bottom, metrics.height(), 0);
    const ScaleTickRange ticks = ScaleTicks(lo, hi, limit, true);
    if (!ticks.valid)
        return layout;
    const double end = double(ticks.last) + (double(ticks.last) - ticks.first) / 100.0;

    // Labels in the plot's display prefix, with decimals enough for the step.
    const double multiplier = settings.multiplier;
    int decimals = settings.decimals;
    while (std::pow(10.0, -decimals) > double(ticks.step) * multiplier && decimals <= 5)
        ++decimals;

    // Only the rows count in the mapping.
    const QRect rows(QPoint(0, settings.top), QPoint(0, settings.bottom));
    double value = ticks.first;
    for (int n = 0; value <= end && n < MaxTicks; ++n, value += ticks.step) {
        YScaleTick tick;
        tick.y = ValueMapping::RealYToPtY(float(value), lo, hi, rows);
        const int above = ValueMapping::RealYToPtY(float(value + ticks.step), lo, hi, rows);
        // The bottom row takes a tick, the top row does not.
        tick.labelled = tick.y > settings.top && tick.y <= settings.bottom;
        if (tick.labelled) {
            // The margin is measured with room for a sign; the label drawn has none.
            double measured = value * multiplier;
            if (std::fabs(measured) < LabelZero)
                measured = 0.0;
            layout.width = qMax(layout.width,
                metrics.horizontalAdvance(Double2String(measured, decimals, true, settings.scientific)) + 9);
            const float shown = float(value * multiplier);
            tick.label = Double2String(
                std::fabs(shown) < LabelZero ? 0.0 : double(shown), decimals, false, settings.scientific);
            tick.labelWidth = metrics.horizontalAdvance(tick.label);
            // Centred on its tick, except at the bottom row: the X scale's
            // strip below the plot area would cover its lower half, so it
            // rests on the strip.
            tick.baseline = qMin(tick.y + metrics.ascent() / 2, settings.bottom - metrics.descent());
        }
        tick.mid = tick.y + qMax(tick.y - above, 1) / 2;
        tick.midInside = tick.mid > settings.top && tick.mid < settings.bottom;
        layout.ticks.append(tick);
    }
    return layout;
}

Range FittedYRange(bool found, float min, float max)
{
    if (!found || (min == 0.0f && max == 0.0f))
        return {-1.3f, 1.3f};
    Range range {min < 0.0f ? min * 1.3f : min * 0.7f, max < 0.0f ? max * 0.7f : max * 1.3f};
    if (range.min > range.max)
        std::swap(range.min, range.max);
    return range;
}

Range FittedXRange(float min, float max, float spread)
{
    if (min == max) {
        min *= 1.0f - spread;
        max *= 1.0f + spread;
    }
    // A range of zero width has no scale.
    if (min == max) {
        min -= 1.0f;
        max += 1.0f;
    }
    return {min, max};
}

LiveXRange LiveTimeXRange(const LiveTimeAxis& axis)
{
    LiveXRange live;
    const int newest = axis.newest;
    const int window = axis.window;
    if (newest < window) {
        live.firstWindow = true;
        live.range = {0.0f, float(window)};
    }
    // Panned right past the newest sample: the user's range stays.
    if (newest < (live.firstWindow ? live.range.min : axis.xMin))
        return live;
    live.set = true;
    if (axis.timerGraph) {
        // A window of positions that slides along, ending one past the newest.
        live.range
            = newest > window ? Range {float(newest - 1 - window), float(newest - 1)} : Range {0.0f, float(window)};
        return live;
    }
    // The newest sample at a seventh of the width: at 70 % the drawing asks again.
    float max = 7.0f * float(newest);
    float min = 0.0f;
    if (min == max) {
        min -= 1.0f;
        max += 1.0f;
    }
    live.range = {min, max};
    live.keepsAutoscale = true;
    return live;
}

Range PannedBarRange(Range range, float d, float count)
{
    range.min -= d;
    range.max -= d;
    if (range.min < 0.0f) {
        range.max -= range.min;
        range.min = 0.0f;
    }
    if (range.max > count) {
        range.min = count - (range.max - range.min);
        range.max = count;
    }
    return range;
}

float DraggedMax(float min, float maxAtPress, float ratio)
{
    return std::max(min + (maxAtPress - min) * ratio, min + 0.001f);
}

} // namespace GraphAxes

CGraphAxesLayout::CGraphAxesLayout()
    : m_font(GraphAxes::ScaleFont())
    , m_metrics(m_font)
{ }

const QFontMetrics& CGraphAxesLayout::Metrics(const QPaintDevice* device)
{
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    if (dpiX != m_dpiX || dpiY != m_dpiY) {
        m_dpiX = dpiX;
        m_dpiY = dpiY;
        // A painter resolves its font for its device in the same way.
        m_metrics = device ? QFontMetrics(m_font, const_cast<QPaintDevice*>(device)) : QFontMetrics(m_font);
        m_left.valid = false;
        m_right.valid = false;
    }
    return m_metrics;
}

const GraphAxes::YScaleLayout& CGraphAxesLayout::YScale(
    bool left, const GraphAxes::YScaleSettings& settings, const QPaintDevice* device)
{
    const QFontMetrics& metrics = Metrics(device);
    Kept& kept = left ? m_left : m_right;
    if (!kept.valid || kept.settings != settings) {
        kept.layout = GraphAxes::LayOutYScale(settings, metrics);
        kept.settings = settings;
        kept.valid = true;
    }
    return kept.layout;
}
