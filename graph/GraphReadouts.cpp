// What the cursors show: the cross-hairs, the boxed read-outs of values, the
// tangent and slope at the first cursor, and the area between the cursors.
// Slopes and areas follow the analysis library's rules, so a read-out agrees
// with the functions computed from the same samples.

#include "graph/GraphWindow.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/SeriesCalculus.h"
#include "core/Utilities.h"
#include "drawing/Drawing.h"
#include "graph/BoxPlacement.h"

#include <QPainter>

#include <cmath>

namespace {

QFont ReadoutFont()
{
    return QFont(QStringLiteral("Helvetica"), 10);
}

// A value as the read-outs write it; a missing sample has none.
QString Value(double v, int decimals)
{
    if (v == NoSampleValue)
        return QStringLiteral("---");
    return Double2String(v, decimals, false, false);
}

// The cross-hair through a cursor and its marker; false when the cursor lies
// outside the plot area (then nothing is drawn).
bool DrawCrossHair(QPainter* painter, const QRect& plotRect, QPoint at)
{
    const QRect reach(plotRect.topLeft(), plotRect.bottomRight() + QPoint(1, 1));
    if (!reach.contains(at))
        return false;
    painter->setPen(QPen(Qt::black, 1));
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawLine(plotRect.left(), at.y(), plotRect.right(), at.y());
    painter->drawLine(at.x(), plotRect.top(), at.x(), plotRect.bottom());
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRect(at.x() - 5, at.y() - 5, 10, 10), 2, 2, Qt::AbsoluteSize);
    return true;
}

// The read-out box of a text: 10 pixels wider than the text, one pixel for
// the outline; 18 pixels high as it always was, or the font's line and its
// outline where that is taller.
QSize BoxSize(QPainter* painter, const QString& text)
{
    return QSize(StringWidth(painter, text) + 11, qMax(18, painter->fontMetrics().height() + 4));
}

// A read-out box with its text, joined by a line to the cursor.
void DrawBox(QPainter* painter, QPoint at, const ReadoutPlacement& place, const QString& text, const QColor& colour)
{
    const QRect& box = place.box;
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->setPen(QPen(colour, 2));
    painter->drawRect(box);
    painter->setPen(QPen(Qt::black, 2));
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->drawText(box, Qt::AlignCenter, text);
    painter->drawLine(at, place.anchor);
}

} // namespace

void CGraphWindow::DrawCursors(QPainter* painter)
{
    m_interaction.readoutBoxes = ReadoutBoxes();
    DrawCursor(painter);
    DrawCursor2(painter);
}

void CGraphWindow::DrawCursor(QPainter* painter)
{
    m_interaction.cursorText.clear();
    if (m_model.cursorPlot == -1)
        return;
    const CGraphPlot plot = GetPlot(m_model.cursorPlot);
    CDataBranch* series = GetDataBranch(m_model.cursorPlot);
    painter->save();
    m_interaction.cursorPoint = QPoint(RealXToPtX(m_model.cursorX, m_model.xMin, m_model.xMax, m_plotRect),
        RealYToPtY(m_model.cursorY, plot.m_min, plot.m_max, m_plotRect));
    if (!series || !DrawCrossHair(painter, m_plotRect, m_interaction.cursorPoint)) {
        painter->restore();
        return;
    }
    const double m = GetMultiplier(short(plot.m_dataUnitPrefix), short(plot.m_unitPrefix));
    const double t = series->m_SampleInterval;
    const QString unit = GetUnitPrefix(short(plot.m_unitPrefix)) + plot.m_unit;

    QString slopeText;
    const int i = m_model.cursorSample;
    if (m_interaction.slopeMode && m_model.graphType != 2 && i > 0 && i < series->GetSampleCount() - 1) {
        const float slope = CalculateSlope(i, m_model.cursorPlot);
        if (slope != float(NoSampleValue)) {
            // The tangent's direction on screen: the central difference in pixels.
            const double h = m_plotRect.bottom() - m_plotRect.top();
            const double w = m_plotRect.right() - m_plotRect.left();
            const double dy
                = (series->GetYSample(i + 1) - series->GetYSample(i - 1)) * m / ((plot.m_max - plot.m_min) / h);
            const double dx
                = (series->GetXSample(i + 1) - series->GetXSample(i - 1)) / ((m_model.xMax - m_model.xMin) / w);
            const double a = std::atan(dy / dx);
            painter->setPen(QPen(plot.m_color, 3));
            painter->drawLine(QPoint(int(m_interaction.cursorPoint.x() - 70 * std::cos(a)),
                                  int(m_interaction.cursorPoint.y() + 70 * std::sin(a))),
                QPoint(int(m_interaction.cursorPoint.x() + 70 * std::cos(a)),
                    int(m_interaction.cursorPoint.y() - 70 * std::sin(a))));
            slopeText = tr(" Slope = ") + Value(slope, 2);
        }
    }

    painter->setFont(ReadoutFont());
    const QString y = QStringLiteral("  y=")
        + Value(m_model.cursorY == float(NoSampleValue) ? NoSampleValue : m_model.cursorY * m, 2) + unit + slopeText
        + QLatin1Char(' ') + series->m_Description;
    if (m_model.graphType == 2)
        m_interaction.cursorText
            = QStringLiteral("x=") + Value(m_model.cursorX, 2) + GetPlot(m_model.xPlotIndex).m_unit + y;
    else if (t > 0.0)
        m_interaction.cursorText = QStringLiteral("x=") + Value(m_model.cursorX * t, 2) + tr("s") + y;
    else // manual sampling: the sample's position
        m_interaction.cursorText = QStringLiteral("x=") + Value(m_model.cursorX, 2) + y;
    // Clear of the titles and the annotations' labels.
    const ReadoutPlacement place = PlaceReadout(
        m_plotRect, m_interaction.cursorPoint, BoxSize(painter, m_interaction.cursorText), 0, TakenBoxes());
    m_interaction.readoutBoxes.first = place.box;
    DrawBox(painter, m_interaction.cursorPoint, place, m_interaction.cursorText, plot.m_color);
    DrawPlotRemoveButon(painter);
    painter->restore();
}

void CGraphWindow::DrawCursor2(QPainter* painter)
{
    m_interaction.cursor2Text.clear();
    m_interaction.areaText.clear();
    if (m_model.cursor2Plot == -1)
        return;
    const CGraphPlot plot = GetPlot(m_model.cursor2Plot);
    CDataBranch* series = GetDataBranch(m_model.cursor2Plot);
    painter->save();
    m_interaction.cursor2Point = QPoint(RealXToPtX(m_model.cursor2X, m_model.xMin, m_model.xMax, m_plotRect),
        RealYToPtY(m_model.cursor2Y, plot.m_min, plot.m_max, m_plotRect));
    if (!series || !DrawCrossHair(painter, m_plotRect, m_interaction.cursor2Point)) {
        painter->restore();
        return;
    }
    const double m = GetMultiplier(short(plot.m_dataUnitPrefix), short(plot.m_unitPrefix));
    const double t = series->m_SampleInterval;
    const QString unit = GetUnitPrefix(short(plot.m_unitPrefix)) + plot.m_unit;

    if (m_model.graphType == 1 && m_interaction.areaMode && t > 0.0) {
        long start = m_model.cursorSample;
        long end = m_model.cursor2Sample;
        ValidateStartEndIndexes(start, end, series->GetSampleCount());
        const int zero
            = qBound(m_plotRect.top(), RealYToPtY(0.0f, plot.m_min, plot.m_max, m_plotRect), m_plotRect.bottom());
        QVector<double> x;
        QVector<double> yv;
        series->CopySamples(int(start), int(end - start + 1), &x, &yv);
        DropMissingSamples(x, yv);
        painter->setPen(QPen(QColor(0, 0, 0, 0)));
        QColor fill = plot.m_color;
        fill.setAlpha(80);
        painter->setBrush(QBrush(fill, Qt::SolidPattern));
        // One trapezoid per pair of samples, as the area is summed.
        for (int i = 0; i + 1 < x.size(); ++i) {
            const int xi = RealXToPtX(float(x[i]), m_model.xMin, m_model.xMax, m_plotRect);
            const int xj = RealXToPtX(float(x[i + 1]), m_model.xMin, m_model.xMax, m_plotRect);
            const int yi = RealYToPtY(float(yv[i]), plot.m_min, plot.m_max, m_plotRect);
            const int yj = RealYToPtY(float(yv[i + 1]), plot.m_min, plot.m_max, m_plotRect);
            const QPoint corners[4] = {{xi, yi}, {xi, zero}, {xj, zero}, {xj, yj}};
            painter->drawPolygon(corners, 4, Qt::OddEvenFill);
        }
        const double area = GetArea(m_model.cursor2Plot, start, end) * m;
        m_interaction.areaText = tr("Area = ") + Value(area, 3) + QStringLiteral(" (") + unit + QLatin1Char('*')
            + tr("s") + QLatin1Char(')');
    }

    painter->setFont(ReadoutFont());
    // Both differences are second minus first, so dy / dx has the slope's sign.
    const QString dx = m_model.graphType != 2 && t <= 0.0
        ? Value(m_interaction.cursorSampleDistance, 2)
        : Value(m_interaction.cursorSampleDistance * (t > 0.0 ? t : 1.0), 2);
    const bool missing = m_model.cursorY == float(NoSampleValue) || m_model.cursor2Y == float(NoSampleValue);
    const QString dy = missing ? Value(NoSampleValue, 2) : Value((double(m_model.cursor2Y) - m_model.cursorY) * m, 2);
    const QString y = QStringLiteral("  y=")
        + Value(m_model.cursor2Y == float(NoSampleValue) ? NoSampleValue : m_model.cursor2Y * m, 2) + unit + tr(" dx=")
        + dx + tr(" dy=") + dy + unit;
    if (m_model.graphType == 2)
        m_interaction.cursor2Text
            = QStringLiteral("x=") + Value(m_model.cursor2X, 2) + GetPlot(m_model.xPlotIndex).m_unit + y;
    else if (t > 0.0)
        m_interaction.cursor2Text = QStringLiteral("x=") + Value(m_model.cursor2X * t, 2) + tr("s") + y;
    else
        m_interaction.cursor2Text = QStringLiteral("x=") + Value(m_model.cursor2X, 2) + y;
    QRect areaBox;
    QFont bold = ReadoutFont();
    bold.setWeight(75);
    if (!m_interaction.areaText.isEmpty()) {
        painter->setFont(bold);
        const int tw = StringWidth(painter, m_interaction.areaText);
        const int top = m_plotRect.top() + GetTitleBarHeight();
        const int width = m_plotRect.right() - m_plotRect.left() + 1;
        // As high as the bold line where that is above 15 pixels.
        const int height = qMax(15, painter->fontMetrics().height() + 2);
        areaBox = QRect(QPoint(int(m_plotRect.left() + (width - (tw + 10)) * 0.5), top),
            QPoint(int(m_plotRect.left() + (width + tw + 10) * 0.5), top + height - 1));
        // Down, below the first read-out, where that covers it.
        areaBox = MoveClearOf(areaBox, m_plotRect, {m_interaction.readoutBoxes.first});
        m_interaction.readoutBoxes.area = areaBox;
        painter->setFont(ReadoutFont());
    }
    // Clear of the first read-out and its slope, the area box, the titles and
    // the annotations' labels.
    const ReadoutPlacement place = PlaceReadout(
        m_plotRect, m_interaction.cursor2Point, BoxSize(painter, m_interaction.cursor2Text), 25, TakenBoxes());
    m_interaction.readoutBoxes.second = place.box;
    DrawBox(painter, m_interaction.cursor2Point, place, m_interaction.cursor2Text, plot.m_color);

    if (!areaBox.isNull()) {
        painter->setFont(bold);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(plot.m_color, 1));
        painter->drawRect(areaBox);
        painter->setPen(Qt::black);
        painter->drawText(areaBox, Qt::AlignCenter, m_interaction.areaText);
    }
    painter->restore();
}

QVector<QRect> CGraphWindow::TakenBoxes() const
{
    QVector<QRect> taken {m_interaction.readoutBoxes.first, m_interaction.readoutBoxes.area,
        m_interaction.legendRects.left, m_interaction.legendRects.right};
    for (const CGraphPlot& plot : m_model.plots)
        if (plot.m_visible)
            for (const CGraphTextAnnotation& a : plot.m_annotations)
                taken << a.m_textRect;
    return taken;
}

float CGraphWindow::CalculateSlope(long i, int plotIndex)
{
    const CDataBranch* series = GetDataBranch(plotIndex);
    return series ? CGraphInteraction::Slope(*series, i) : float(NoSampleValue);
}

double CGraphWindow::GetArea(int plotIndex, long start, long end)
{
    const CDataBranch* series = GetDataBranch(plotIndex);
    return series ? m_interaction.Area(*series, start, end) : 0.0;
}

void CGraphWindow::DrawMidPoints(QPainter* painter, int plotIndex, CDataBranch* series)
{
    if (!series || series->m_PeakIndexes.isEmpty())
        return;
    const CGraphPlot plot = GetPlot(plotIndex);
    const CDataBranch* source = m_dataManager->GetDataBranch(series->m_PeakSourceKey);
    const CDataBranch* xSeries
        = m_model.xPlot.m_key != -1 ? m_dataManager->GetDataBranch(m_model.xPlot.m_key) : nullptr;
    if (!source)
        return;
    int q = -1;
    for (int i = m_model.plots.size() - 1; i >= 0 && q < 0; --i)
        if (m_model.plots.at(i).m_key == source->m_Key)
            q = i;
    if (q < 0)
        return;
    const CGraphPlot sourcePlot = m_model.plots.at(q);
    const double first = series->GetXSample(0);
    const int offset = int(qBound(-2.0e9, std::trunc(first), 2.0e9));
    painter->save();
    painter->setFont(ReadoutFont());
    const int fh = painter->fontMetrics().height();
    for (int k : series->m_PeakIndexes) {
        const int idx = k + offset;
        const double x = xSeries ? xSeries->GetYSample(idx) : source->GetXSample(idx);
        const double y = source->GetYSample(idx);
        const int px = RealXToPtX(float(x), m_model.xMin, m_model.xMax, m_plotRect);
        const int py = RealYToPtY(float(y), sourcePlot.m_min, sourcePlot.m_max, m_plotRect);
        painter->setPen(QPen(plot.m_color, 1));
        painter->setBrush(QBrush(plot.m_color, Qt::SolidPattern));
        painter->drawEllipse(QRect(QPoint(px - 3, py - 3), QPoint(px + 2, py + 2)));
        painter->drawLine(px - 6, py, px - 14, py);
        painter->drawLine(px + 6, py, px + 14, py);
        painter->drawLine(px, py - 6, px, py - 14);
        painter->drawLine(px, py + 6, px, py + 14);
        const QString label = QStringLiteral("X=") + Value(x, 2) + QStringLiteral(",Y=") + Value(y, 2);
        const int w = StringWidth(painter, label);
        const QRect box(QPoint(px + 20, py - 20), QPoint(px + 29 + w, py - 17 + fh));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(box);
        painter->setPen(QPen(Qt::black, 1));
        painter->drawText(box.translated(5, 2), Qt::AlignLeft | Qt::AlignTop, label);
        painter->drawLine(px + 3, py - 3, px + 20, py - 10);
        painter->setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter->drawLine(px, py - 5, px, m_plotRect.top());
        painter->drawLine(px, py + 5, px, m_plotRect.bottom());
    }
    painter->restore();
}
