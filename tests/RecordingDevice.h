#pragma once

// A paint device that keeps what a painter does to it instead of making pixels:
// every line, ellipse, rectangle, text and picture with the pen, brush and clip
// it was drawn with (a text also with its font), so a test can check the
// strokes a drawing makes. A widget rendered onto it shows what its painting
// draws, item by item; texts measure on it as on the screen.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTextItem>

#include <climits>

struct RecordedItem {
    enum Kind { Line, Ellipse, Rect, Text, Picture, Path };
    Kind kind = Line;
    QLineF line;
    QRectF rect; // Ellipse, Rect, Picture
    QImage image; // Picture
    QString text;
    QPointF at; // Text: the baseline start
    QFont font; // Text
    QPen pen;
    QBrush brush;
    bool clipped = false;
    QRegion clip;
};

class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_Pen = state.pen();
        if (dirty & DirtyBrush)
            m_Brush = state.brush();
        if (dirty & DirtyClipEnabled)
            m_Clipped = state.isClipEnabled();
        if (dirty & DirtyClipRegion) {
            m_Clip = state.clipRegion();
            m_Clipped = true;
        }
        if (dirty & DirtyClipPath) {
            m_Clip = QRegion(state.clipPath().boundingRect().toAlignedRect());
            m_Clipped = true;
        }
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            RecordedItem item = Item(RecordedItem::Line);
            item.line = lines[i];
            items.append(item);
        }
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            RecordedItem item = Item(RecordedItem::Line);
            item.line = QLineF(lines[i]);
            items.append(item);
        }
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            RecordedItem item = Item(RecordedItem::Rect);
            item.rect = rects[i];
            items.append(item);
        }
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            RecordedItem item = Item(RecordedItem::Rect);
            item.rect = QRectF(rects[i]);
            items.append(item);
        }
    }
    void drawEllipse(const QRectF& rect) override
    {
        RecordedItem item = Item(RecordedItem::Ellipse);
        item.rect = rect;
        items.append(item);
    }
    void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
    void drawPath(const QPainterPath& path) override
    {
        RecordedItem item = Item(RecordedItem::Path);
        item.rect = path.boundingRect();
        items.append(item);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        RecordedItem item = Item(RecordedItem::Path);
        item.rect = QPolygonF(QVector<QPointF>(points, points + count)).boundingRect();
        items.append(item);
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF&) override
    {
        RecordedItem item = Item(RecordedItem::Picture);
        item.rect = rect;
        item.image = pixmap.toImage();
        items.append(item);
    }
    void drawTextItem(const QPointF& at, const QTextItem& text) override
    {
        RecordedItem item = Item(RecordedItem::Text);
        item.text = text.text();
        item.at = at;
        item.font = text.font();
        items.append(item);
    }

    QList<RecordedItem> items;

private:
    RecordedItem Item(RecordedItem::Kind kind) const
    {
        RecordedItem item;
        item.kind = kind;
        item.pen = m_Pen;
        item.brush = m_Brush;
        item.clipped = m_Clipped;
        item.clip = m_Clip;
        return item;
    }

    QPen m_Pen;
    QBrush m_Brush;
    bool m_Clipped = false;
    QRegion m_Clip;
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(QSize size)
        : m_Size(size)
    { }
    QPaintEngine* paintEngine() const override { return &m_Engine; }
    QList<RecordedItem>& Items() { return m_Engine.items; }
    // The items of one kind, in drawing order.
    QList<RecordedItem> ItemsOf(RecordedItem::Kind kind) const
    {
        QList<RecordedItem> found;
        for (const RecordedItem& item : m_Engine.items)
            if (item.kind == kind)
                found.append(item);
        return found;
    }

    // The lines drawn with a pen of this colour, and the crisp grid lines
    // filled in it as the pixels they cover (one pixel across): those as the
    // line from their first pixel to their last.
    QList<QLineF> Lines(const QColor& colour) const
    {
        QList<QLineF> lines;
        for (const RecordedItem& item : m_Engine.items) {
            if (item.kind == RecordedItem::Line && item.pen.color() == colour)
                lines.append(item.line);
            const QRect pixels = item.rect.toRect();
            if (item.kind == RecordedItem::Rect && item.pen.style() == Qt::NoPen && item.brush.color() == colour
                && QRectF(pixels) == item.rect && (pixels.width() == 1 || pixels.height() == 1))
                lines.append(QLineF(pixels.topLeft(), pixels.bottomRight()));
        }
        return lines;
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const RecordedItem& item : m_Engine.items)
            if (item.kind == RecordedItem::Text)
                texts.append(item.text);
        return texts;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_Size.width();
        case PdmHeight:
            return m_Size.height();
        case PdmWidthMM:
            return m_Size.width() * 254 / 960;
        case PdmHeightMM:
            return m_Size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        // The screen's: texts measure as the widgets measure them.
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_Size;
    mutable RecordingEngine m_Engine;
};
