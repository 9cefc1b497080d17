#include "graph/GraphReadouts.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/SeriesCalculus.h"
#include "core/Utilities.h"
#include "drawing/Drawing.h"
#include "graph/BoxPlacement.h"
#include "graph/CursorSamples.h"
#include "graph/GraphCursors.h"
#include "graph/GraphModel.h"
#include "graph/SeriesTexts.h"
#include "graph/ValueMapping.h"
#include "windowbase/ReadingOrder.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <cmath>

namespace {

QFont ReadoutFont()
{
    return QFont(QStringLiteral("Helvetica"), 10);
}

QFont AreaFont()
{
    QFont bold = ReadoutFont();
    bold.setWeight(75);
    return bold;
}

// A value as the read-outs write it: the decimals given, more where a small
// value needs them for three significant digits; a missing sample has none.
QString Value(double v, int decimals)
{
    if (v == NoSampleValue)
        return QStringLiteral("---");
    return Double2Significant(v, decimals);
}

// The unit of a value per second (seconds: the second's symbol): "°C/s",
// "(m/s)/s" for a unit that holds a slash, "/s" for a value without a unit.
QString PerSecond(const QString& unit, const QString& seconds)
{
    const QString per = QLatin1Char('/') + seconds;
    return unit.contains(QLatin1Char('/')) ? QLatin1Char('(') + unit + QLatin1Char(')') + per : unit + per;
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

// Where a read-out's text may break into lines, as the pieces between: after
// a run of blanks, but not beside "=" ("Slope = 0.0122V/s" and "R² = 1" stay
// whole) nor before a comma; and before the sign of a polynomial's next term
// ("+1.5X^2" "-2X"), but never inside a number ("1.2E-05", "dy=-0.5") nor
// inside a value set apart as left-to-right text. The pieces joined are the
// text.
QStringList Pieces(const QString& text)
{
    const auto blank = [](QChar c) { return c == QLatin1Char(' '); };
    QStringList pieces;
    int start = 0;
    int isolated = 0; // depth of the direction isolates open before i
    int blanksFrom = -1; // where the run of blanks before i began
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (i > start && isolated == 0) {
            const QChar before = text.at(i - 1);
            const bool afterBlanks = blank(before) && !blank(c) && c != QLatin1Char('=') && c != QLatin1Char(',')
                && (blanksFrom == 0 || text.at(blanksFrom - 1) != QLatin1Char('='));
            const bool nextTerm = (c == QLatin1Char('+') || c == QLatin1Char('-'))
                && (before.isDigit() || before == QLatin1Char('X') || before == QLatin1Char(')'));
            if (afterBlanks || nextTerm) {
                pieces << text.mid(start, i - start);
                start = i;
            }
        }
        if (blank(c)) {
            if (i == 0 || !blank(text.at(i - 1)))
                blanksFrom = i;
        }
        if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068)
            ++isolated;
        else if (c.unicode() == 0x2069 && isolated > 0)
            --isolated;
    }
    if (start < text.size())
        pieces << text.mid(start);
    return pieces;
}

// A read-out's text in lines as wide as `width` at most, broken where Pieces
// lets it; a piece wider than that alone (in a very narrow plot) is cut where
// it must be.
QStringList Lines(const QFontMetrics& metrics, const QString& text, int width)
{
    const auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line.trimmed()) <= width; };
    QStringList lines;
    QString line;
    for (QString piece : Pieces(text)) {
        if (fits(line + piece)) {
            line += piece;
            continue;
        }
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
        line.clear();
        while (!fits(piece)) {
            int n = 1;
            while (n < piece.size() && fits(piece.left(n + 1)))
                ++n;
            lines << piece.left(n).trimmed();
            piece = piece.mid(n);
        }
        line = piece;
    }
    if (!line.trimmed().isEmpty())
        lines << line.trimmed();
    return lines;
}

struct ReadoutBox {
    QSize size;
    QString shown; // the text in its lines
};

// The read-out box of a text, and the text as it is drawn there: 10 pixels
// wider than the text, one pixel for the outline; 18 pixels high as it always
// was, or the font's line and its outline where that is taller. A text too
// long for a box as wide as `room` is broken into lines (Pieces), and the box
// is as wide and as high as they.
ReadoutBox BoxOf(QPainter* painter, const QString& text, int room)
{
    const QFontMetrics metrics = painter->fontMetrics();
    const int width = StringWidth(painter, text) + 11;
    if (width <= room)
        return {QSize(width, qMax(18, metrics.height() + 4)), text};
    const QStringList lines = Lines(metrics, text, qMax(1, room - 11));
    int widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    const QString shown = lines.join(QLatin1Char('\n'));
    const QRect needed = metrics.boundingRect(QRect(0, 0, widest, 0), Qt::AlignCenter, shown);
    return {QSize(widest + 11, qMax(18, needed.height() + 4)), shown};
}

// The line from a cursor to where it meets its read-out's box.
void DrawConnector(QPainter* painter, QPoint at, const ReadoutPlacement& place)
{
    painter->setPen(QPen(Qt::black, 2));
    painter->drawLine(at, place.anchor);
}

// A read-out box with its text, broken into lines as BoxOf broke it.
void DrawBox(QPainter* painter, const ReadoutPlacement& place, const QString& shown, const QColor& colour)
{
    const QRect& box = place.box;
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->setPen(QPen(colour, 2));
    painter->drawRect(box);
    painter->setPen(QPen(Qt::black, 2));
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->drawText(box, Qt::AlignCenter, shown);
}

} // namespace

void CGraphReadouts::DrawCursors(QPainter* painter, const QRect& leftTitle, const QRect& rightTitle, int titleBarHeight,
    const QVector<QRect>& labels)
{
    m_titles[0] = leftTitle;
    m_titles[1] = rightTitle;
    m_labels = labels;
    m_titleBarHeight = titleBarHeight;
    m_boxes = Boxes();
    // Every line first, then the boxes: a cross-hair, tangent, shading or
    // joining line of one cursor never runs across the other one's read-out.
    Drawn first = FirstLines(painter);
    Drawn second = SecondLines(painter);
    PlaceFirst(painter, &first);
    PlaceSecond(painter, &second);
    DrawReadouts(painter, first, second);
}

void CGraphReadouts::DrawCursor(QPainter* painter)
{
    Drawn first = FirstLines(painter);
    PlaceFirst(painter, &first);
    DrawReadouts(painter, first, Drawn());
}

void CGraphReadouts::DrawCursor2(QPainter* painter)
{
    Drawn second = SecondLines(painter);
    PlaceSecond(painter, &second);
    DrawReadouts(painter, Drawn(), second);
}

bool CGraphReadouts::CrossHair(QPainter* painter, int cursor, Reading* reading)
{
    const int plotIndex = cursor == 1 ? m_cursors.CursorPlot() : m_cursors.Cursor2Plot();
    if (plotIndex == -1)
        return false;
    reading->plot = m_graph.model.Plot(plotIndex);
    reading->series = m_graph.series.OfPlot(m_graph.model, plotIndex);
    reading->x = cursor == 1 ? m_cursors.CursorX() : m_cursors.Cursor2X();
    reading->y = cursor == 1 ? m_cursors.CursorY() : m_cursors.Cursor2Y();
    reading->at = QPoint(m_graph.XPixel(reading->x), m_graph.YPixel(reading->plot, reading->y));
    m_cursors.SetDrawnAt(cursor, reading->at);
    return reading->series && DrawCrossHair(painter, m_graph.plotArea, reading->at);
}

QString CGraphReadouts::PointText(const Reading& reading) const
{
    const double t = reading.series->SampleInterval();
    QString x;
    if (m_graph.model.GraphType() == 2)
        x = Value(reading.x, 2) + m_graph.model.Plot(m_graph.model.XPlotIndex()).Unit();
    else if (t > 0.0)
        x = Value(reading.x * t, 2) + tr("s");
    else // manual sampling: the sample's position
        x = Value(reading.x, 2);
    const double y = reading.y == float(NoSampleValue) ? NoSampleValue : reading.y * reading.plot.Multiplier();
    return QStringLiteral("x=") + x + QStringLiteral("  y=") + Value(y, 2) + reading.plot.ShownUnit();
}

CGraphReadouts::Drawn CGraphReadouts::FirstLines(QPainter* painter)
{
    m_firstText.clear();
    m_firstShown.clear();
    painter->save();
    Reading cursor;
    if (!CrossHair(painter, 1, &cursor)) {
        painter->restore();
        return {};
    }
    const CGraphPlot& plot = cursor.plot;
    const CDataBranch* series = cursor.series;
    const double m = plot.Multiplier();

    QString slopeText;
    const int i = m_cursors.CursorSample();
    if (m_slopeMode && m_graph.model.GraphType() != 2 && i > 0 && i < series->GetSampleCount() - 1) {
        const float slope = CalculateSlope(i, m_cursors.CursorPlot());
        if (slope != float(NoSampleValue)) {
            // The tangent's direction on screen: the central difference in pixels.
            const double h = m_graph.plotArea.bottom() - m_graph.plotArea.top();
            const double w = m_graph.plotArea.right() - m_graph.plotArea.left();
            const double dy
                = (series->GetYSample(i + 1) - series->GetYSample(i - 1)) * m / ((plot.Max() - plot.Min()) / h);
            const double dx = (series->GetXSample(i + 1) - series->GetXSample(i - 1))
                / ((m_graph.model.XMax() - m_graph.model.XMin()) / w);
            const double a = std::atan(dy / dx);
            painter->setPen(QPen(plot.Color(), 3));
            const QPoint at = cursor.at;
            painter->drawLine(QPoint(int(at.x() - 70 * std::cos(a)), int(at.y() + 70 * std::sin(a))),
                QPoint(int(at.x() + 70 * std::cos(a)), int(at.y() - 70 * std::sin(a))));
            // In the units y is shown in, per second; the value with its unit
            // set apart, which a right-to-left language's words would
            // otherwise take out of their order.
            slopeText = tr(" Slope = ") + LeftToRight(Value(slope * m, 2) + PerSecond(plot.ShownUnit(), tr("s")));
        }
    }
    painter->restore();

    m_firstText = PointText(cursor) + slopeText + QLatin1Char(' ') + SeriesTexts::Description(*series);
    return {true, cursor.at, plot.Color(), {}, {}};
}

void CGraphReadouts::PlaceFirst(QPainter* painter, Drawn* cursor)
{
    if (!cursor->shown)
        return;
    painter->save();
    painter->setFont(ReadoutFont());
    // Clear of the titles and the annotations' labels.
    const ReadoutBox box = BoxOf(painter, m_firstText, m_graph.plotArea.width());
    cursor->lines = box.shown;
    m_firstShown = box.shown;
    cursor->place = PlaceReadout(m_graph.plotArea, cursor->at, box.size, 0, TakenBoxes());
    m_boxes.first = cursor->place.box;
    painter->restore();
}

CGraphReadouts::Drawn CGraphReadouts::SecondLines(QPainter* painter)
{
    m_secondText.clear();
    m_areaText.clear();
    painter->save();
    Reading cursor;
    if (!CrossHair(painter, 2, &cursor)) {
        painter->restore();
        return {};
    }
    const CGraphPlot& plot = cursor.plot;
    const CDataBranch* series = cursor.series;
    const double m = plot.Multiplier();
    const double t = series->SampleInterval();
    const QString unit = plot.ShownUnit();

    if (m_graph.model.GraphType() == 1 && m_areaMode && t > 0.0) {
        long start = m_cursors.CursorSample();
        long end = m_cursors.Cursor2Sample();
        ValidateStartEndIndexes(start, end, series->GetSampleCount());
        const int zero = qBound(m_graph.plotArea.top(), m_graph.YPixel(plot, 0.0f), m_graph.plotArea.bottom());
        QVector<double> x;
        QVector<double> yv;
        series->CopySamples(int(start), int(end - start + 1), &x, &yv);
        DropMissingSamples(x, yv);
        painter->setPen(QPen(QColor(0, 0, 0, 0)));
        QColor fill = plot.Color();
        fill.setAlpha(80);
        painter->setBrush(QBrush(fill, Qt::SolidPattern));
        // One trapezoid per pair of samples, as the area is summed.
        for (int i = 0; i + 1 < x.size(); ++i) {
            const int xi = m_graph.XPixel(float(x[i]));
            const int xj = m_graph.XPixel(float(x[i + 1]));
            const int yi = m_graph.YPixel(plot, float(yv[i]));
            const int yj = m_graph.YPixel(plot, float(yv[i + 1]));
            const QPoint corners[4] = {{xi, yi}, {xi, zero}, {xj, zero}, {xj, yj}};
            painter->drawPolygon(corners, 4, Qt::OddEvenFill);
        }
        const double area = GetArea(m_cursors.Cursor2Plot(), start, end) * m;
        // The value with its unit set apart: among right-to-left words a minus
        // sign would stand right of the digits.
        m_areaText = tr("Area = ")
            + LeftToRight(Value(area, 3) + QStringLiteral(" (") + unit + QLatin1Char('*') + tr("s") + QLatin1Char(')'));
    }
    painter->restore();

    // Both differences are second minus first, so dy / dx has the slope's
    // sign. The distance is a time wherever the series has an interval (on
    // an XY graph too), else a count of samples.
    const QString dx = t > 0.0 ? Value(m_cursors.CursorSampleDistance() * t, 2) + tr("s")
                               : Value(m_cursors.CursorSampleDistance(), 2);
    const bool missing = m_cursors.CursorY() == float(NoSampleValue) || m_cursors.Cursor2Y() == float(NoSampleValue);
    const QString dy
        = missing ? Value(NoSampleValue, 2) : Value((double(m_cursors.Cursor2Y()) - m_cursors.CursorY()) * m, 2);
    m_secondText = PointText(cursor) + tr(" dx=") + dx + tr(" dy=") + dy + unit;
    return {true, cursor.at, plot.Color(), {}, {}};
}

void CGraphReadouts::PlaceSecond(QPainter* painter, Drawn* cursor)
{
    if (!cursor->shown)
        return;
    painter->save();
    if (!m_areaText.isEmpty()) {
        painter->setFont(AreaFont());
        const int tw = StringWidth(painter, m_areaText);
        const int top = m_graph.plotArea.top() + m_titleBarHeight;
        const int width = m_graph.plotArea.right() - m_graph.plotArea.left() + 1;
        // As high as the bold line where that is above 15 pixels.
        const int height = qMax(15, painter->fontMetrics().height() + 2);
        const QRect areaBox(QPoint(int(m_graph.plotArea.left() + (width - (tw + 10)) * 0.5), top),
            QPoint(int(m_graph.plotArea.left() + (width + tw + 10) * 0.5), top + height - 1));
        // Down, below the first read-out, where that covers it.
        m_boxes.area = MoveClearOf(areaBox, m_graph.plotArea, {m_boxes.first});
    }
    painter->setFont(ReadoutFont());
    // Clear of the first read-out and its slope, the area box, the titles and
    // the annotations' labels.
    const ReadoutBox box = BoxOf(painter, m_secondText, m_graph.plotArea.width());
    cursor->lines = box.shown;
    cursor->place = PlaceReadout(m_graph.plotArea, cursor->at, box.size, 25, TakenBoxes());
    m_boxes.second = cursor->place.box;
    painter->restore();
}

void CGraphReadouts::DrawReadouts(QPainter* painter, const Drawn& first, const Drawn& second)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (const Drawn* cursor : {&first, &second})
        if (cursor->shown)
            DrawConnector(painter, cursor->at, cursor->place);
    painter->setFont(ReadoutFont());
    if (first.shown) {
        DrawBox(painter, first.place, first.lines, first.colour);
        DrawPlotRemoveButon(painter);
    }
    if (second.shown) {
        painter->setFont(ReadoutFont());
        DrawBox(painter, second.place, second.lines, second.colour);
        if (!m_areaText.isEmpty()) {
            // Filled as the read-outs are: no line runs through its digits.
            painter->setFont(AreaFont());
            painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
            painter->setPen(QPen(second.colour, 1));
            painter->drawRect(m_boxes.area);
            painter->setPen(Qt::black);
            painter->drawText(m_boxes.area, Qt::AlignCenter, m_areaText);
        }
    }
    painter->restore();
}

QVector<QRect> CGraphReadouts::TakenBoxes() const
{
    return QVector<QRect> {m_boxes.first, m_boxes.area, m_titles[0], m_titles[1]} + m_labels;
}

float CGraphReadouts::CalculateSlope(long i, int plotIndex) const
{
    const CDataBranch* series = m_graph.series.OfPlot(m_graph.model, plotIndex);
    return series ? CursorSamples::Slope(*series, i) : float(NoSampleValue);
}

double CGraphReadouts::GetArea(int plotIndex, long start, long end)
{
    const CDataBranch* series = m_graph.series.OfPlot(m_graph.model, plotIndex);
    if (!series)
        return 0.0;
    ValidateStartEndIndexes(start, end, series->GetSampleCount());
    AreaCache& c = m_areaCache;
    if (c.key != series->Key() || c.start != start || c.end != end || c.count != series->GetSampleCount()
        || c.version != series->GetVersion() || c.interval != series->SampleInterval()) {
        c.key = series->Key();
        c.start = start;
        c.end = end;
        c.count = series->GetSampleCount();
        c.version = series->GetVersion();
        c.interval = series->SampleInterval();
        c.area = CursorSamples::Area(*series, start, end);
    }
    return c.area;
}

void CGraphReadouts::SetSlopeMode(bool on)
{
    m_slopeMode = on;
}

void CGraphReadouts::SetAreaMode(bool on)
{
    m_areaMode = on;
}

QRect CGraphReadouts::GetPlotRemoveButonRect(int plotIndex) const
{
    const CGraphPlot plot = m_graph.model.Plot(plotIndex);
    const CDataBranch* series = m_graph.series.OfPlot(m_graph.model, plotIndex);
    const double first = series ? series->GetYSample(0) : 0.0;
    const int y = m_graph.YPixel(plot, float(first));
    return QRect(QPoint(m_graph.plotArea.left() + 3, y - 16), QPoint(m_graph.plotArea.left() + 16, y - 3));
}

void CGraphReadouts::DrawPlotRemoveButon(QPainter* painter) const
{
    const CGraphPlot plot = m_graph.model.Plot(m_cursors.CursorPlot());
    const QRect button = GetPlotRemoveButonRect(m_cursors.CursorPlot());
    painter->setPen(plot.Color());
    painter->setBrush(plot.Color());
    painter->drawEllipse(button);
    painter->setPen(QPen(Qt::white, 2));
    const int x1 = button.left();
    const int y1 = button.top();
    const int x2 = button.right();
    const int y2 = button.bottom();
    painter->drawLine(x1 + 4, y1 + 4, x2 - 4, y2 - 4);
    painter->drawLine(x2 - 4, y1 + 4, x1 + 4, y2 - 4);
}

void CGraphReadouts::DrawMidPoints(QPainter* painter, int plotIndex, CDataBranch* series)
{
    if (!series || series->PeakIndexes().isEmpty())
        return;
    const CGraphPlot plot = m_graph.model.Plot(plotIndex);
    const CDataBranch* source = m_graph.series.Store().GetDataBranch(series->PeakSourceKey());
    const CDataBranch* xSeries = m_graph.model.XPlot().Key() != -1
        ? m_graph.series.Store().GetDataBranch(m_graph.model.XPlot().Key())
        : nullptr;
    if (!source)
        return;
    int q = -1;
    for (int i = m_graph.model.PlotCount() - 1; i >= 0 && q < 0; --i)
        if (m_graph.model.Plots().at(i).Key() == source->Key())
            q = i;
    if (q < 0)
        return;
    const CGraphPlot sourcePlot = m_graph.model.Plots().at(q);
    const double first = series->GetXSample(0);
    const int offset = int(qBound(-2.0e9, std::trunc(first), 2.0e9));
    painter->save();
    painter->setFont(ReadoutFont());
    const int fh = painter->fontMetrics().height();
    for (int k : series->PeakIndexes()) {
        const int idx = k + offset;
        const double x = xSeries ? xSeries->GetYSample(idx) : source->GetXSample(idx);
        const double y = source->GetYSample(idx);
        const int px = m_graph.XPixel(float(x));
        const int py = m_graph.YPixel(sourcePlot, float(y));
        painter->setPen(QPen(plot.Color(), 1));
        painter->setBrush(QBrush(plot.Color(), Qt::SolidPattern));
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
        painter->drawLine(px, py - 5, px, m_graph.plotArea.top());
        painter->drawLine(px, py + 5, px, m_graph.plotArea.bottom());
    }
    painter->restore();
}
