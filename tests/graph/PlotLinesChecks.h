#pragma once

// What the plot-line tests compare: the strokes a drawing makes on a recording
// device, and its picture, against those of drawing every sample.

#include "RecordingDevice.h"
#include "core/TestStore.h"
#include "graph/PlotLines.h"
#include "graph/SeriesSummary.h"
#include "graph/ValueMapping.h"

#include <QDebug>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

struct Drawing {
    QList<RecordedItem> items;
    PlotLineRequests requests;
};

enum class Method { BySample, ByColumn };

// The items drawn, a segment drawn in parts (each in a clip of its own) told
// once: the parts make the one line.
inline QList<RecordedItem> Joined(const QList<RecordedItem>& items)
{
    QList<RecordedItem> joined;
    for (const RecordedItem& item : items) {
        const bool part = !joined.isEmpty() && item.kind == RecordedItem::Line && joined.last().kind == item.kind
            && joined.last().line == item.line && joined.last().pen == item.pen;
        if (!part)
            joined.append(item);
    }
    return joined;
}

inline Drawing DrawTime(
    Method method, const CDataBranch& series, int count, const PlotLineFrame& frame, const PlotLineLook& look)
{
    RecordingDevice device(QSize(1200, 800));
    CSeriesSummary summary;
    summary.Update(series);
    Drawing drawing;
    {
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.requests = method == Method::ByColumn
            ? DrawTimePlotByColumn(painter, series, summary, count, frame, look)
            : DrawTimePlotBySample(painter, series, count, frame, look);
    }
    drawing.items = Joined(device.Items());
    return drawing;
}

inline QString Describe(const RecordedItem& item)
{
    QString text;
    QDebug(&text) << item.kind << item.line << item.rect << item.pen.color() << item.pen.widthF() << item.pen.style();
    return text;
}

// A drawing told by what it leaves on the screen: the pixels inside window
// that its strokes along the pixel grid cover (a solid 2-pixel line along a row
// or column, or a filled rectangle), and everything else it draws, in order.
struct Strokes {
    QRect window;
    QVector<bool> grid; // row by row
    QStringList others;

    void Cover(const QRect& rect)
    {
        const QRect part = rect & window;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                grid[(y - window.top()) * window.width() + x - window.left()] = true;
    }
    // Empty when both cover the same pixels, else the first that differs.
    QString GridDifference(const Strokes& expected) const
    {
        for (int i = 0; i < grid.size(); ++i)
            if (grid[i] != expected.grid[i])
                return QStringLiteral("(%1, %2) %3")
                    .arg(window.left() + i % window.width())
                    .arg(window.top() + i / window.width())
                    .arg(grid[i] ? QStringLiteral("covered") : QStringLiteral("not covered"));
        return QString();
    }
};

inline Strokes StrokesOf(const QList<RecordedItem>& items, const QRectF& shown, const QRect& window)
{
    Strokes strokes;
    strokes.window = window;
    strokes.grid.fill(false, window.width() * window.height());
    for (const RecordedItem& item : items) {
        const QRectF extent
            = item.kind == RecordedItem::Line ? QRectF(item.line.p1(), item.line.p2()).normalized() : item.rect;
        if (extent.right() < shown.left() || extent.left() > shown.right())
            continue;
        const bool alongGrid = item.kind == RecordedItem::Line && item.pen.style() == Qt::SolidLine
            && item.pen.widthF() == 2.0 && (item.line.x1() == item.line.x2() || item.line.y1() == item.line.y2());
        if (alongGrid) {
            // The square cap reaches one pixel past each end.
            const QPoint a = item.line.p1().toPoint();
            const QPoint b = item.line.p2().toPoint();
            strokes.Cover(QRect(QPoint(qMin(a.x(), b.x()) - 1, qMin(a.y(), b.y()) - 1),
                QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y()))));
        } else if (item.kind == RecordedItem::Rect && item.pen.style() == Qt::NoPen) {
            strokes.Cover(item.rect.toRect());
        } else {
            strokes.others << Describe(item);
        }
    }
    return strokes;
}

// Whether the items of drawn are those of expected in order, some left out
// (segments the filled strokes hide wholly); empty when so, else the first
// item that is not.
inline QString SubsequenceDifference(const QStringList& drawn, const QStringList& expected)
{
    int e = 0;
    for (const QString& item : drawn) {
        while (e < expected.size() && expected[e] != item)
            ++e;
        if (e == expected.size())
            return item;
        ++e;
    }
    return QString();
}

// The picture a drawing makes on a white image, clipped to the plot area.
inline QImage Picture(const QSize& size, const QRect& area, const std::function<void(QPainter&)>& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    draw(painter);
    return image;
}

// A segment drawn in a clip has each pixel's share of it found apart from the
// whole line's by up to 3/255: the rasteriser cuts the outline at the clip.
// Pixels within this much of each other, in every channel, are the same.
constexpr int ClipShade = 4;

// Empty when both pictures are the same (every pixel within ClipShade of the
// other's), else where they first differ. A pixel the plot shades visibly in
// one is shaded in the other, so every column's envelope stays.
inline QString PictureDifference(const QImage& drawn, const QImage& expected)
{
    auto apart = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
            std::abs(qAlpha(a) - qAlpha(b))});
    };
    int differing = 0;
    QPoint first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (apart(drawn.pixel(x, y), expected.pixel(x, y)) > ClipShade && differing++ == 0)
                first = QPoint(x, y);
    if (differing > 0)
        return QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 instead of %5")
            .arg(differing)
            .arg(first.x())
            .arg(first.y())
            .arg(drawn.pixel(first), 8, 16)
            .arg(expected.pixel(first), 8, 16);
    return QString();
}

inline int Row(double y, const PlotLineFrame& frame)
{
    return ValueMapping::RealYToPtY(float(y), frame.yMin, frame.yMax, frame.rect);
}
inline int Column(double x, const PlotLineFrame& frame)
{
    return ValueMapping::RealXToPtX(float(x), frame.xMin, frame.xMax, frame.rect);
}

inline PlotLineFrame Frame(QRect rect, float xMin, float xMax, float yMin, float yMax, bool watch = false)
{
    PlotLineFrame frame;
    frame.rect = rect;
    frame.xMin = xMin;
    frame.xMax = xMax;
    frame.yMin = yMin;
    frame.yMax = yMax;
    frame.watchRescale = watch;
    return frame;
}

inline const QColor Red(200, 30, 30);

// The XY plot for the screen, with both series summarised as the graph keeps them.
inline PlotLineRequests DrawSummarisedXY(QPainter& painter, const CDataBranch& series, const CDataBranch& xSeries,
    int count, const PlotLineFrame& frame, const PlotLineLook& look, PlotLineBuffers* buffers = nullptr,
    PlotPathMemo* memo = nullptr)
{
    CSeriesSummary summary;
    summary.Update(series);
    CSeriesSummary xSummary;
    xSummary.Update(xSeries);
    return DrawXYPlot(painter, series, summary, xSeries, xSummary, count, frame, look, buffers, memo);
}

// Series in a store of the test's own: Y at a progression of X, or X and Y stored.
class PlotSeriesMaker
{
protected:
    TestStore m_Store;

    CDataBranch& Series(const QVector<double>& y, double firstX = 0.0)
    {
        const int key = m_Store.store.CreateDataBranch(SpecialSensorFunction, 0.1, -1, -1, -1);
        CDataBranch& series = *m_Store.store.GetDataBranch(key);
        series.AppendSamples(firstX, 1.0, y.constData(), y.size());
        return series;
    }
    CDataBranch& Series(const QVector<double>& x, const QVector<double>& y)
    {
        const int key = m_Store.store.CreateDataBranch(SpecialSensorFunction, 0.1, -1, -1, -1);
        CDataBranch& series = *m_Store.store.GetDataBranch(key);
        series.AppendSamples(x.constData(), y.constData(), y.size());
        return series;
    }
};
