/*
 * Captures the drawing calls of a painter opened on the device as lists that can be read
 * afterwards. The painter gets its engine from the device, reports state changes to it, then sends
 * the drawing calls, and each recorded line or text takes a copy of the pen current at that
 * moment. The device itself only answers size and resolution queries.
 */
#pragma once

// A paint device that keeps what is drawn on it instead of pixels: the lines
// with their pen, and the texts with their baseline position and font. A
// widget rendered onto it shows what its painting draws, item by item.

#include <QFont>
#include <QGuiApplication>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QScreen>
#include <QTextItem>

#include <climits>

class RecordingEngine : public QPaintEngine
{
public:
    struct Line {
        QLineF line;
        QPen pen;
    };
    struct Text {
        QPointF position; // the baseline's start
        QString text;
        QFont font;
        QPen pen;
    };

    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }

    // The painter draws only if this returns true. The lists are not cleared here, so several
    // painters on one device add to the same record.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // Only values flagged as changed are copied, so the last pen and font stay in force
        // between calls. Transforms are not read: positions are kept as they arrive.
        if (state.state() & QPaintEngine::DirtyPen)
            m_Pen = state.pen();
        if (state.state() & QPaintEngine::DirtyFont)
            m_Font = state.font();
    }
    void drawLines(const QLineF* lines, int count) override
    {
        // The parameter hides the list of the same name, hence this->.
        for (int i = 0; i < count; ++i)
            this->lines.append(Line {lines[i], m_Pen});
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            this->lines.append(Line {QLineF(lines[i]), m_Pen});
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        texts.append(Text {p, item.text(), item.font(), m_Pen});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++pictures; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { ++pictures; }
    // Shapes arriving as polygons or paths leave no record.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawPath(const QPainterPath&) override { }
    Type type() const override { return QPaintEngine::User; }

    QList<Line> lines;
    QList<Text> texts;
    int pictures = 0;

private:
    QPen m_Pen;
    QFont m_Font;
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(QSize size)
        : m_Size(size)
    { }
    QPaintEngine* paintEngine() const override { return &engine; }

    // Mutable because paintEngine() is const but must hand out a modifiable engine.
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_Size.width();
        case PdmHeight:
            return m_Size.height();
        // The screen's: texts measure as the widgets measure them.
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
        case PdmWidthMM:
            // Millimetres at 96 dots per inch, whatever the screen's resolution: 480 pixels give
            // 480 * 254 / 960 = 127. Multiplying first keeps the integer division from giving 0.
            return m_Size.width() * 254 / 960;
        case PdmHeightMM:
            return m_Size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The ratio of 1 in Qt's fixed-point scale.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_Size;
};
