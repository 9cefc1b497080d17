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
#include "graph/ScaleTicks.h"
#include "graph/ValueMapping.h"
#include "sensors/SensorInfo.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

QFont ScaleFont()
{
    return QFont(QStringLiteral("Helvetica"), 10);
}

// Space above the plot area (titles and choosers), below it (the X scale), and
// the narrowest Y-scale margin. A taller font takes more room above and below.
constexpr int TopSpace = 44;
constexpr int BottomSpace = 50;
constexpr int SmallestMargin = 44;
// An XY graph keeps its first and last points off the scales.
constexpr int XYInset = 4;
// A label too small to mean anything reads 0.
constexpr double LabelZero = 0.000001;
// Walking ticks stops here whatever the range: far more than a scale can hold.
constexpr int MaxTicks = 1000;

// Draws lines with antialiasing off while it lives: grid lines stay one crisp pixel.
class CrispLines
{
public:
    explicit CrispLines(QPainter* painter)
        : m_Painter(painter)
        , m_Was(painter->testRenderHint(QPainter::Antialiasing))
    {
        m_Painter->setRenderHint(QPainter::Antialiasing, false);
    }
    ~CrispLines() { m_Painter->setRenderHint(QPainter::Antialiasing, m_Was); }

private:
    QPainter* m_Painter;
    bool m_Was;
};

} // namespace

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
    const float distance = spacing > 0.0f ? spacing : float(fontHeight + 5);
    return int((to - from) / distance);
}

// ---------------------------------------------------------------- the plot area

QRect CGraphWindow::CalcInternalRect(QPainter* painter, QRect& area)
{
    painter->setFont(ScaleFont());
    const QFontMetrics metrics = painter->fontMetrics();
    // The titles' baseline is 14 pixels above the plot area; below it the X
    // labels start 6 pixels down and the X title's baseline is 14 above the
    // bottom: none may run into the next.
    const int top = qMax(TopSpace, 14 + metrics.ascent() + 4);
    const int bottom = qMax(BottomSpace, 6 + metrics.height() + metrics.ascent() + 14);
    QRect rect(QPoint(area.left() + 1, area.top() + top), QPoint(area.right() - 1, area.bottom() - bottom));
    // Measuring the scales counts ticks over this provisional area.
    m_plotRect = rect;
    rect.setLeft(rect.left() + GetLeftMargin(painter));
    rect.setRight(rect.right() - GetRightMargin(painter));
    if (m_graphType == 2) {
        rect.setLeft(rect.left() + XYInset);
        rect.setRight(rect.right() - XYInset);
    }
    return rect;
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
    if (m_plotsChanging || m_leftScalePlot < 0 || m_plots.isEmpty())
        return SmallestMargin;
    QRect none;
    return qMax(SmallestMargin, DrawYScale(painter, none, true, m_leftScalePlot, true));
}

int CGraphWindow::GetRightMargin(QPainter* painter)
{
    if (GetNumVisiblePlots() < 2)
        return 0;
    QRect none;
    return qMax(SmallestMargin, DrawYScale(painter, none, false, m_rightScalePlot, true));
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
    DrawYScale(painter, left, true, m_leftScalePlot, false);
    if (visible >= 2) {
        QRect right(QPoint(area.right() - GetRightMargin(painter), area.top()), QPoint(area.right(), area.bottom()));
        DrawYScale(painter, right, false, m_rightScalePlot, false);
    }
}

int CGraphWindow::DrawYScale(QPainter* painter, QRect& scale, bool left, int plotIndex, bool measureOnly)
{
    painter->setFont(ScaleFont());
    CGraphPlot plot;
    const CDataBranch* series = nullptr;
    if (plotIndex >= 0) {
        plot = GetPlot(plotIndex);
        series = GetDataBranch(plotIndex);
        if (!series)
            return 0;
    }
    float lo = plot.m_min;
    float hi = plot.m_max;
    if (lo > hi)
        std::swap(lo, hi);
    const int limit = CalcNumTicks(m_plotRect.top(), m_plotRect.bottom(), painter->fontMetrics().height(), 0);
    if (!measureOnly) {
        painter->fillRect(scale, plot.m_color);
        if (series)
            painter->drawPixmap(scale.left() + 2, scale.top() + 4,
                GetSensorIcon(m_parts.catalogue, series->m_Kind, series->m_SensorId));
    }
    if (lo == 0.0f && hi == 0.0f) {
        lo = -0.1f;
        hi = 0.1f;
    }
    const ScaleTickRange ticks = ScaleTicks(lo, hi, limit, true);
    if (!ticks.valid)
        return 0;
    const double end = double(ticks.last) + (double(ticks.last) - ticks.first) / 100.0;

    // Labels in the plot's display prefix, with decimals enough for the step.
    double multiplier = 1.0;
    int decimals = 0;
    if (series) {
        multiplier = GetMultiplier(short(plot.m_dataUnitPrefix), short(plot.m_unitPrefix));
        decimals = plot.m_decimals;
    }
    while (std::pow(10.0, -decimals) > double(ticks.step) * multiplier && decimals <= 5)
        ++decimals;

    int widest = 0;
    const QRect& area = m_plotRect;
    double value = ticks.first;
    for (int n = 0; value <= end && n < MaxTicks; ++n, value += ticks.step) {
        const qint16 y = qint16(RealYToPtY(float(value), lo, hi, m_plotRect));
        const qint16 above = qint16(RealYToPtY(float(value + ticks.step), lo, hi, m_plotRect));
        // The bottom row takes a tick, the top row does not.
        const bool inside = y > area.top() && y <= area.bottom();
        if (measureOnly) {
            if (inside) {
                double label = value * multiplier;
                if (std::fabs(label) < LabelZero)
                    label = 0.0;
                widest
                    = qMax(widest, StringWidth(painter, Double2String(label, decimals, true, plot.m_scientific)) + 9);
            }
            continue;
        }
        if (inside) {
            DrawYOneTick(painter, y, float(value * multiplier), left, qint16(decimals), plot.m_scientific, scale);
            if (left) {
                CrispLines crisp(painter);
                painter->setPen(gridOrange);
                painter->drawLine(area.left(), y, area.right(), y);
            }
        }
        // The minor tick half a step below.
        const int mid = y + qMax(y - above, 1) / 2;
        if (mid > area.top() && mid < area.bottom()) {
            CrispLines crisp(painter);
            if (left) {
                painter->setPen(Qt::gray);
                painter->drawLine(scale.right() - 1, mid, scale.right() - 3, mid);
                painter->drawLine(area.left(), mid, area.right(), mid);
            } else {
                painter->setPen(Qt::black);
                painter->drawLine(scale.left(), mid, scale.left() + 2, mid);
            }
        }
    }
    return measureOnly ? widest : 0;
}

void CGraphWindow::DrawYOneTick(
    QPainter* painter, qint16 y, float value, bool left, qint16 decimals, bool scientific, QRect& scale)
{
    if (y < scale.top())
        return;
    painter->setFont(ScaleFont());
    painter->setPen(Qt::black);
    const double shown = std::fabs(value) < LabelZero ? 0.0 : double(value);
    const QString text = Double2String(shown, decimals, false, scientific);
    // Numbers read left to right in every language.
    const Qt::LayoutDirection direction = painter->layoutDirection();
    painter->setLayoutDirection(Qt::LeftToRight);
    const QFontMetrics metrics = painter->fontMetrics();
    // Centred on its tick, except at the bottom row: the X scale's strip below
    // the plot area would cover its lower half, so it rests on the strip.
    const int baseline = qMin(y + metrics.ascent() / 2, m_plotRect.bottom() - metrics.descent());
    if (left) {
        painter->drawLine(scale.right() - 1, y, scale.right() - 5, y);
        painter->drawText(scale.right() - StringWidth(painter, text) - 6, baseline, text);
    } else {
        painter->drawLine(scale.left() + 2, y, scale.left() + 6, y);
        painter->drawText(scale.left() + 9, baseline, text);
    }
    painter->setLayoutDirection(direction);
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
    painter->fillRect(strip, m_xPlot.m_key == -1 ? xScaleColor : m_xPlot.m_color);
    painter->setFont(ScaleFont());
    painter->setPen(Qt::black);

    const bool xy = m_graphType == 2;
    const bool bars = m_graphType == 3;
    if (!m_plots.isEmpty()) {
        QPixmap icon;
        if (!xy) {
            icon = QPixmap(QStringLiteral(":/images/Setup/watch-Icon.png"));
        } else if (const CDataBranch* xSeries = m_dataManager->GetDataBranch(m_xPlot.m_key)) {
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
    if (m_plots.isEmpty()) {
        m_xMin = 0.0f;
        m_xMax = 10.0f;
        ticks = ScaleTickRange {0.0f, 10.0f, 1.0f, true};
    } else if (bars) {
        ticks = ScaleTickRange {std::floor(m_xMin), std::floor(m_xMax), 1.0f, true};
    } else {
        const QString widest = xy
            ? QString::asprintf("%5.2f", double(m_xMax))
            : GetValueString(QTime(), GetCommonExpInterval(), std::trunc(m_xMax), 0, 1.0f, std::trunc(m_xMax));
        const int labelWidth = StringWidth(painter, widest) + (xy ? 25 : 40);
        const int limit = (m_plotRect.right() - m_plotRect.left()) / (labelWidth + 10) + 1;
        ticks = ScaleTicks(m_xMin, m_xMax, limit, false);
    }

    if (ticks.valid) {
        float value = ticks.first;
        for (int n = 0; value <= ticks.last && n < MaxTicks; ++n, value += ticks.step) {
            const int x = RealXToPtX(value, m_xMin, m_xMax, m_plotRect);
            const int dx = RealXToPtX(value + ticks.step, m_xMin, m_xMax, m_plotRect) - x;
            if (m_plotRect.left() <= x && x < m_plotRect.right()) {
                qint16 stepWidth = qint16(qBound(-32768, dx, 32767));
                DrawXOneTick(painter, qint16(x), value, &stepWidth, m_plotRect);
                CrispLines crisp(painter);
                painter->setPen(gridBlue);
                painter->drawLine(x, m_plotRect.top(), x, m_plotRect.bottom());
            }
            const int mid = int(std::trunc(x - dx / 2.0));
            if (mid > m_plotRect.left() && mid < m_plotRect.right()) {
                CrispLines crisp(painter);
                if (!bars) {
                    painter->setPen(xScaleTextColor);
                    painter->drawLine(mid, m_plotRect.bottom() + 2, mid, m_plotRect.bottom() + 4);
                }
                painter->setPen(gridBlue);
                painter->drawLine(mid, m_plotRect.top(), mid, m_plotRect.bottom());
            }
        }
    }

    if (m_plots.isEmpty())
        return;
    QString title;
    if (xy) {
        title = m_xPlot.m_name;
        if (!m_xPlot.m_unit.isEmpty())
            title += QLatin1Char('(') + m_xPlot.m_unit + QLatin1Char(')');
    } else {
        title = GetCommonRate() != 0 ? tr("Time") + QStringLiteral(" (") + tr("s") + QLatin1Char(')') : tr("Samples");
    }
    painter->setFont(ScaleFont());
    painter->setPen(Qt::black);
    painter->drawText(m_plotRect.left() + 20, area.bottom() - 14, title);
}

void CGraphWindow::DrawXOneTick(QPainter* painter, qint16 x, float value, qint16* stepWidth, QRect& plotRect)
{
    if (x > plotRect.right())
        return;
    const bool bars = m_graphType == 3;
    painter->setFont(ScaleFont());
    painter->setPen(xScaleTextColor);
    if (!bars)
        painter->drawLine(x, plotRect.bottom() + 2, x, plotRect.bottom() + 6);
    if (bars)
        value = std::floor(value);
    const QString text = m_graphType == 2 ? Double2String(value, 3, false, false)
                                          : GetValueString(QTime(), GetCommonExpInterval(), value, 0, 1.0f, value);
    const int width = StringWidth(painter, text);
    // A bar's label sits under the bar, three quarters of a step right of its tick.
    const int left = bars ? int(std::trunc(x + 0.75 * *stepWidth - width / 2.0)) : x - width / 2;
    painter->drawText(
        QRect(left, plotRect.bottom() + 6, width, painter->fontMetrics().height()), Qt::AlignCenter, text);
}
