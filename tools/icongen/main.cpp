// Draws the program's icon images into images/ from a table of glyphs, so that the
// pictures can be regenerated and reviewed as code. Run by hand after editing the
// table:  velmo-icongen <path to images/>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>

namespace {

enum class Shape {
    // Plain pictures.
    Probe,
    Function,
    Track,
    Watch,
    Box,
    // Sensor kinds: a tile with the kind's glyph above its short label.
    Bolt,
    Ammeter,
    Sun,
    UvSun,
    Microphone,
    Arrow,
    PhStrip,
    Thermometer,
    Heart,
    Pipe,
    Gauge,
    EcgTrace,
    Span,
    Droplet,
    Bubbles,
    Plates,
    Lungs,
    Trefoil,
    Cloud,
    Cups,
    Pulley,
    TurnArrow,
    Cuvette,
    Spring,
    Magnet,
    MagnetAxes,
    Speaker,
    Molecule,
    Charges,
    Beaker,
    Crystals,
    Electrode,
    Sprout,
    Gate,
    Cuff,
};

struct IconSpec {
    const char* path; // relative to images/
    Shape shape;
    const char* label; // short text drawn on the glyph (sensor kinds: below it)
    QRgb colour;
};

// The icons. The sensor pictures are those the sensor catalogue names; each shows
// its kind's glyph and a short label so that similar sensors tell apart.
const IconSpec kIcons[] = {
    {"History/Function_normal.png", Shape::Function, "f(x)", 0xff2f59be},
    {"Video/VideoTrack_Normal.png", Shape::Track, "", 0xffca3700},
    {"Setup/watch-Icon.png", Shape::Watch, "", 0xff303030},
    {"Sensors/general_icon.png", Shape::Box, "X", 0xff009e98},
    {"Sensors/Sensor-Icon.png", Shape::Probe, "", 0xff0a71c5},
    {"Sensors/Voltage.png", Shape::Bolt, "V", 0xffd08000},
    {"Sensors/Current.png", Shape::Ammeter, "A", 0xffc05000},
    {"Sensors/Light.png", Shape::Sun, "lx", 0xffd0a000},
    {"Sensors/UVA.png", Shape::UvSun, "UV", 0xff7a3cc0},
    {"Sensors/Microphone.png", Shape::Microphone, "mic", 0xff505a64},
    {"Sensors/Acceleration.png", Shape::Arrow, "acc", 0xff1e8c3c},
    {"Sensors/pH.png", Shape::PhStrip, "pH", 0xffb02868},
    {"Sensors/Temperature.png", Shape::Thermometer, "°C", 0xffd02020},
    {"Sensors/Heart-Rate.png", Shape::Heart, "bpm", 0xffd0203c},
    {"Sensors/Flow-Rate.png", Shape::Pipe, "flow", 0xff1870b0},
    {"Sensors/Pressure.png", Shape::Gauge, "kPa", 0xff3c5a78},
    {"Sensors/EKG.png", Shape::EcgTrace, "ECG", 0xffc0283c},
    {"Sensors/Distance.png", Shape::Span, "m", 0xff00808c},
    {"Sensors/Humidity.png", Shape::Droplet, "%RH", 0xff2090d0},
    {"Sensors/Oxygen.png", Shape::Bubbles, "O2", 0xff1c9ab4},
    {"Sensors/Conductivity.png", Shape::Plates, "mS", 0xff6c7c18},
    {"Sensors/Spirometer.png", Shape::Lungs, "L/s", 0xffc85a78},
    {"Sensors/Geiger-Muller-Counter.png", Shape::Trefoil, "GM", 0xffb09000},
    {"Sensors/Rain-Collector.png", Shape::Cloud, "mm", 0xff3c78b4},
    {"Sensors/Anemometer.png", Shape::Cups, "wind", 0xff4c7890},
    {"Sensors/Smart-Pulley.png", Shape::Pulley, "m/s", 0xff785028},
    {"Sensors/Rotary-Motion.png", Shape::TurnArrow, "rad", 0xff5a3ca0},
    {"Sensors/Colorimeter.png", Shape::Cuvette, "%T", 0xffc03c90},
    {"Sensors/Force.png", Shape::Spring, "N", 0xff5a6470},
    {"Sensors/Magnetic-Field.png", Shape::Magnet, "mT", 0xffc82828},
    {"Sensors/Magnetic-Field-Dual-Axis.png", Shape::MagnetAxes, "XY", 0xffa02850},
    {"Sensors/Sound-Level.png", Shape::Speaker, "dB", 0xff285aa0},
    {"Sensors/CO2.png", Shape::Molecule, "CO2", 0xff506450},
    {"Sensors/Electrostatic-Charge.png", Shape::Charges, "nC", 0xffc86400},
    {"Sensors/Turbidity.png", Shape::Beaker, "NTU", 0xff8c6e3c},
    {"Sensors/salinity.png", Shape::Crystals, "salt", 0xff2878a0},
    {"Sensors/Chloride.png", Shape::Electrode, "ISE", 0xff288c64},
    {"Sensors/Soil-Moisture.png", Shape::Sprout, "soil", 0xff507828},
    {"Sensors/Photo-Gate.png", Shape::Gate, "gate", 0xffb43c28},
    {"Sensors/Blood-Pressure.png", Shape::Cuff, "BP", 0xffb4283c},
};

bool isSensorGlyph(Shape shape)
{
    return shape >= Shape::Bolt;
}

QPainterPath heartPath(qreal cx, qreal top, qreal w, qreal h)
{
    QPainterPath p;
    p.moveTo(cx, top + h);
    p.cubicTo(cx - w * 0.9, top + h * 0.45, cx - w * 0.45, top - h * 0.2, cx, top + h * 0.25);
    p.cubicTo(cx + w * 0.45, top - h * 0.2, cx + w * 0.9, top + h * 0.45, cx, top + h);
    return p;
}

QPainterPath dropPath(qreal cx, qreal top, qreal r)
{
    QPainterPath p;
    p.moveTo(cx, top);
    p.cubicTo(cx + r * 0.4, top + r * 0.9, cx + r, top + r * 1.2, cx + r, top + r * 1.8);
    p.arcTo(QRectF(cx - r, top + r * 0.8, 2 * r, 2 * r), 0, -180);
    p.cubicTo(cx - r, top + r * 1.2, cx - r * 0.4, top + r * 0.9, cx, top);
    return p;
}

void arrowHead(QPainter& p, QPointF tip, qreal angleDeg, qreal size)
{
    const qreal a = qDegreesToRadians(angleDeg);
    const QPointF back(tip.x() - size * qCos(a), tip.y() - size * qSin(a));
    const QPointF side(-size * 0.55 * qSin(a), size * 0.55 * qCos(a));
    p.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

// Draws a sensor kind's glyph in a 100 x 100 box; c is the kind's colour.
void drawGlyph(QPainter& p, Shape shape, const QColor& c)
{
    const QColor dark = c.darker(160);
    const QPen line(dark, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen thin(dark, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(c);
    switch (shape) {
    case Shape::Bolt:
        p.drawPolygon(QPolygonF({{58, 2}, {22, 56}, {48, 56}, {38, 98}, {80, 38}, {54, 38}, {66, 2}}));
        break;
    case Shape::Ammeter:
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50, 50), 42, 42);
        p.setBrush(dark);
        p.drawLine(QPointF(20, 64), QPointF(70, 32));
        arrowHead(p, QPointF(78, 27), -32.6, 20);
        break;
    case Shape::Sun:
    case Shape::UvSun: {
        for (int i = 0; i < 8; ++i) {
            const qreal a = qDegreesToRadians(i * 45.0);
            const QPointF from(50 + 30 * qCos(a), 50 + 30 * qSin(a));
            const QPointF to(50 + 46 * qCos(a), 50 + 46 * qSin(a));
            if (shape == Shape::Sun) {
                p.drawLine(from, to);
            } else {
                // Short zigzag rays for ultraviolet.
                const QPointF mid = (from + to) / 2 + QPointF(-6 * qSin(a), 6 * qCos(a));
                p.drawPolyline(QPolygonF({from, mid, to}));
            }
        }
        p.drawEllipse(QPointF(50, 50), 22, 22);
        break;
    }
    case Shape::Microphone:
        p.drawRoundedRect(QRectF(34, 2, 32, 54), 16, 16);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(20, 24, 60, 52), 180 * 16, 180 * 16);
        p.drawLine(QPointF(50, 76), QPointF(50, 94));
        p.drawLine(QPointF(32, 96), QPointF(68, 96));
        break;
    case Shape::Arrow:
        p.drawLine(QPointF(6, 30), QPointF(30, 30));
        p.drawLine(QPointF(2, 50), QPointF(30, 50));
        p.drawLine(QPointF(6, 70), QPointF(30, 70));
        p.drawPolygon(QPolygonF({{38, 36}, {66, 36}, {66, 16}, {98, 50}, {66, 84}, {66, 64}, {38, 64}}));
        break;
    case Shape::PhStrip: {
        const QColor bands[] = {QColor(220, 40, 40), QColor(240, 200, 40), QColor(60, 170, 60), QColor(50, 80, 200)};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(bands[i]);
            p.drawRect(QRectF(30, 4 + i * 23, 40, 23));
        }
        break;
    }
    case Shape::Thermometer:
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(38, 2, 24, 72), 12, 12);
        p.setBrush(c);
        p.drawEllipse(QPointF(50, 80), 18, 18);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(44, 30, 12, 44));
        p.setPen(thin);
        p.drawLine(QPointF(66, 20), QPointF(76, 20));
        p.drawLine(QPointF(66, 36), QPointF(76, 36));
        p.drawLine(QPointF(66, 52), QPointF(76, 52));
        break;
    case Shape::Heart:
        p.drawPath(heartPath(50, 14, 56, 80));
        break;
    case Shape::EcgTrace:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{0, 60}, {24, 60}, {32, 48}, {40, 60}, {46, 60}, {54, 6}, {62, 94}, {70, 60},
            {80, 50}, {88, 60}, {100, 60}}));
        break;
    case Shape::Pipe:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 24, 96, 52));
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(14, 44, 50, 12));
        p.setPen(thin);
        arrowHead(p, QPointF(88, 50), 0, 26);
        break;
    case Shape::Gauge:
    case Shape::Cuff: {
        const QPointF centre = shape == Shape::Gauge ? QPointF(50, 56) : QPointF(44, 48);
        const qreal r = shape == Shape::Gauge ? 42 : 38;
        p.setBrush(Qt::white);
        p.drawEllipse(centre, r, r);
        p.setPen(thin);
        for (int i = 0; i <= 4; ++i) {
            const qreal a = qDegreesToRadians(150.0 + i * 60.0);
            p.drawLine(centre + QPointF((r - 12) * qCos(a), (r - 12) * qSin(a)),
                centre + QPointF((r - 4) * qCos(a), (r - 4) * qSin(a)));
        }
        p.setPen(QPen(c, 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre,
            centre + QPointF(r * 0.7 * qCos(qDegreesToRadians(-40.0)), r * 0.7 * qSin(qDegreesToRadians(-40.0))));
        if (shape == Shape::Cuff) {
            // The hand pump on its tube.
            p.setPen(line);
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(68, 78), QPointF(78, 86));
            p.setBrush(c);
            p.drawEllipse(QPointF(86, 88), 12, 10);
        }
        break;
    }
    case Shape::Span:
        p.drawLine(QPointF(6, 20), QPointF(6, 80));
        p.drawLine(QPointF(94, 20), QPointF(94, 80));
        p.drawLine(QPointF(20, 50), QPointF(80, 50));
        p.setBrush(dark);
        arrowHead(p, QPointF(16, 50), 180, 22);
        arrowHead(p, QPointF(84, 50), 0, 22);
        break;
    case Shape::Droplet:
        p.drawPath(dropPath(50, 2, 34));
        p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(28, 50, 32, 32), 180 * 16, 80 * 16);
        break;
    case Shape::Bubbles:
        p.setBrush(c.lighter(140));
        p.drawEllipse(QPointF(36, 62), 26, 26);
        p.drawEllipse(QPointF(74, 30), 18, 18);
        p.drawEllipse(QPointF(76, 80), 11, 11);
        p.drawEllipse(QPointF(36, 14), 9, 9);
        break;
    case Shape::Plates:
        p.drawRect(QRectF(14, 6, 16, 88));
        p.drawRect(QRectF(70, 6, 16, 88));
        p.setPen(QPen(dark, 5, Qt::DashLine, Qt::RoundCap));
        p.drawLine(QPointF(36, 34), QPointF(64, 34));
        p.drawLine(QPointF(36, 50), QPointF(64, 50));
        p.drawLine(QPointF(36, 66), QPointF(64, 66));
        break;
    case Shape::Lungs:
        p.drawLine(QPointF(50, 2), QPointF(50, 40));
        p.drawLine(QPointF(50, 40), QPointF(38, 50));
        p.drawLine(QPointF(50, 40), QPointF(62, 50));
        p.drawRoundedRect(QRectF(8, 24, 34, 72), 17, 20);
        p.drawRoundedRect(QRectF(58, 24, 34, 72), 17, 20);
        break;
    case Shape::Trefoil:
        p.setPen(Qt::NoPen);
        p.setBrush(dark);
        for (int i = 0; i < 3; ++i)
            p.drawPie(QRectF(4, 4, 92, 92), (90 - 30 + i * 120) * 16, 60 * 16);
        p.setBrush(c.lighter(170));
        p.drawEllipse(QPointF(50, 50), 18, 18);
        p.setBrush(dark);
        p.drawEllipse(QPointF(50, 50), 11, 11);
        break;
    case Shape::Cloud: {
        QPainterPath cloud;
        cloud.addEllipse(QRectF(8, 22, 40, 36));
        cloud.addEllipse(QRectF(30, 6, 44, 44));
        cloud.addEllipse(QRectF(56, 22, 38, 36));
        cloud.addRect(QRectF(26, 36, 50, 22));
        cloud.setFillRule(Qt::WindingFill);
        p.setBrush(Qt::white);
        p.drawPath(cloud.simplified());
        p.setBrush(c);
        p.setPen(thin);
        p.drawPath(dropPath(30, 62, 9));
        p.drawPath(dropPath(54, 68, 9));
        p.drawPath(dropPath(76, 62, 9));
        break;
    }
    case Shape::Cups:
        p.drawLine(QPointF(50, 48), QPointF(50, 98));
        for (int i = 0; i < 3; ++i) {
            const qreal a = qDegreesToRadians(-90.0 + i * 120.0);
            const QPointF end(50 + 34 * qCos(a), 42 + 34 * qSin(a));
            p.drawLine(QPointF(50, 42), end);
            p.drawPie(QRectF(end.x() - 14, end.y() - 14, 28, 28), int((i * 120 + 90) * 16), 180 * 16);
        }
        p.drawEllipse(QPointF(50, 42), 7, 7);
        break;
    case Shape::Pulley:
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(44, 36), 32, 32);
        p.setPen(thin);
        for (int i = 0; i < 3; ++i) {
            const qreal a = qDegreesToRadians(i * 60.0);
            p.drawLine(QPointF(44 - 26 * qCos(a), 36 - 26 * qSin(a)), QPointF(44 + 26 * qCos(a), 36 + 26 * qSin(a)));
        }
        p.setPen(line);
        p.drawLine(QPointF(76, 36), QPointF(76, 70));
        p.setBrush(c);
        p.drawRect(QRectF(64, 70, 24, 26));
        break;
    case Shape::TurnArrow:
        // Three quarters of a turn, anticlockwise, ending in a large head.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, 13, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(14, 18, 68, 68), 90 * 16, 270 * 16);
        p.setPen(thin);
        p.setBrush(c);
        p.drawPolygon(QPolygonF({{48, 0}, {48, 38}, {80, 19}}));
        p.setBrush(dark);
        p.drawEllipse(QPointF(48, 52), 9, 9);
        break;
    case Shape::Cuvette:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(32, 4, 36, 92));
        p.setBrush(c.lighter(130));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(35, 40, 30, 53));
        p.setPen(QPen(QColor(240, 200, 0), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 60), QPointF(98, 60));
        break;
    case Shape::Spring:
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(38, 0, 24, 20), 0, 180 * 16);
        p.drawLine(QPointF(50, 10), QPointF(50, 18));
        p.drawPolyline(QPolygonF({{50, 18}, {26, 30}, {74, 44}, {26, 58}, {50, 68}}));
        p.drawLine(QPointF(50, 68), QPointF(50, 74));
        p.setBrush(c);
        p.drawRect(QRectF(28, 74, 44, 24));
        break;
    case Shape::Magnet:
    case Shape::MagnetAxes: {
        const bool axes = shape == Shape::MagnetAxes;
        const QRectF box = axes ? QRectF(36, 2, 60, 64) : QRectF(14, 4, 72, 92);
        const qreal w = box.width() * 0.3;
        QPainterPath u;
        u.moveTo(box.left(), box.top());
        u.lineTo(box.left(), box.bottom() - box.width() / 2);
        u.arcTo(QRectF(box.left(), box.bottom() - box.width(), box.width(), box.width()), 180, 180);
        u.lineTo(box.right(), box.top());
        u.lineTo(box.right() - w, box.top());
        u.lineTo(box.right() - w, box.bottom() - box.width() / 2);
        u.arcTo(
            QRectF(box.left() + w, box.bottom() - box.width() + w, box.width() - 2 * w, box.width() - 2 * w), 0, -180);
        u.lineTo(box.left() + w, box.top());
        u.closeSubpath();
        p.drawPath(u);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(box.left(), box.top(), w, box.height() * 0.2));
        p.drawRect(QRectF(box.right() - w, box.top(), w, box.height() * 0.2));
        if (axes) {
            p.setPen(line);
            p.setBrush(dark);
            p.drawLine(QPointF(8, 94), QPointF(8, 30));
            p.drawLine(QPointF(8, 94), QPointF(70, 94));
            arrowHead(p, QPointF(8, 20), -90, 18);
            arrowHead(p, QPointF(82, 94), 0, 18);
        }
        break;
    }
    case Shape::Speaker:
        p.drawPolygon(QPolygonF({{6, 36}, {26, 36}, {50, 12}, {50, 88}, {26, 64}, {6, 64}}));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(40, 30, 30, 40), -50 * 16, 100 * 16);
        p.drawArc(QRectF(38, 14, 50, 72), -50 * 16, 100 * 16);
        p.drawArc(QRectF(36, 0, 64, 100), -50 * 16, 100 * 16);
        break;
    case Shape::Molecule:
        p.drawLine(QPointF(18, 54), QPointF(82, 54));
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(QPointF(50, 54), 18, 18);
        p.setBrush(QColor(220, 50, 50));
        p.drawEllipse(QPointF(16, 54), 14, 14);
        p.drawEllipse(QPointF(84, 54), 14, 14);
        break;
    case Shape::Charges:
        p.setBrush(QColor(230, 70, 50));
        p.drawEllipse(QPointF(28, 36), 24, 24);
        p.setBrush(QColor(60, 110, 220));
        p.drawEllipse(QPointF(72, 66), 24, 24);
        p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 36), QPointF(40, 36));
        p.drawLine(QPointF(28, 24), QPointF(28, 48));
        p.drawLine(QPointF(60, 66), QPointF(84, 66));
        break;
    case Shape::Beaker:
    case Shape::Crystals: {
        QPainterPath glass;
        glass.moveTo(16, 4);
        glass.lineTo(22, 12);
        glass.lineTo(22, 90);
        glass.quadTo(22, 96, 28, 96);
        glass.lineTo(72, 96);
        glass.quadTo(78, 96, 78, 90);
        glass.lineTo(78, 4);
        p.setBrush(Qt::white);
        p.drawPath(glass);
        p.setPen(Qt::NoPen);
        p.setBrush(c.lighter(shape == Shape::Beaker ? 120 : 160));
        p.drawRect(QRectF(26, 40, 48, 52));
        p.setBrush(dark);
        if (shape == Shape::Beaker) {
            const QPointF dots[] = {{34, 52}, {54, 48}, {66, 60}, {40, 70}, {60, 78}, {34, 84}, {50, 64}, {68, 86}};
            for (const QPointF& d : dots)
                p.drawEllipse(d, 4.5, 4.5);
        } else {
            p.drawRect(QRectF(30, 78, 12, 12));
            p.drawRect(QRectF(46, 82, 10, 10));
            p.drawRect(QRectF(58, 76, 12, 12));
            p.drawRect(QRectF(40, 64, 9, 9));
        }
        break;
    }
    case Shape::Electrode:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(36, 2, 28, 60));
        p.drawLine(QPointF(44, 62), QPointF(44, 76));
        p.drawLine(QPointF(56, 62), QPointF(56, 76));
        p.setBrush(c);
        p.drawEllipse(QPointF(50, 84), 14, 14);
        p.setPen(thin);
        p.drawLine(QPointF(50, 10), QPointF(50, 52));
        break;
    case Shape::Sprout:
        p.setBrush(QColor(130, 90, 50));
        p.drawRect(QRectF(2, 70, 96, 26));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(50, 70), QPointF(50, 30));
        p.setBrush(c.lighter(130));
        p.drawEllipse(QRectF(14, 22, 36, 20));
        p.drawEllipse(QRectF(50, 8, 36, 20));
        p.setBrush(QColor(40, 130, 220));
        p.setPen(thin);
        p.drawPath(dropPath(80, 40, 9));
        break;
    case Shape::Gate:
        p.setBrush(c);
        p.drawRect(QRectF(8, 8, 84, 20));
        p.drawRect(QRectF(8, 8, 20, 88));
        p.drawRect(QRectF(72, 8, 20, 88));
        p.setPen(QPen(QColor(230, 40, 40), 6, Qt::DashLine, Qt::FlatCap));
        p.drawLine(QPointF(30, 70), QPointF(70, 70));
        break;
    default:
        break;
    }
}

void drawSensorTile(QPainter& p, const IconSpec& icon, int size)
{
    const QColor c = QColor::fromRgba(icon.colour);
    const qreal s = size;
    p.setPen(QPen(c.darker(120), s / 32));
    // A pale tint of the kind's colour, so that the glyph stands out.
    const QColor tint = QColor::fromRgbF(0.78 + 0.22 * c.redF(), 0.78 + 0.22 * c.greenF(), 0.78 + 0.22 * c.blueF());
    p.setBrush(tint);
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.16, s * 0.16);

    // The glyph fills the upper part of the tile, the label the band below it.
    const qreal glyph = s * 0.56;
    p.save();
    p.translate((s - glyph) / 2, s * 0.05);
    p.scale(glyph / 100, glyph / 100);
    drawGlyph(p, icon.shape, c);
    p.restore();

    const QString label = QString::fromUtf8(icon.label);
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setBold(true);
    f.setPixelSize(int(s * (label.size() > 3 ? 0.28 : 0.31)));
    f.setStretch(label.size() > 3 ? QFont::SemiCondensed : QFont::Unstretched);
    p.setFont(f);
    p.setPen(c.darker(220));
    p.drawText(QRectF(0, s * 0.61, s, s * 0.38), Qt::AlignCenter, label);
}

void drawIcon(QPainter& p, const IconSpec& icon, int size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (isSensorGlyph(icon.shape)) {
        drawSensorTile(p, icon, size);
        return;
    }
    const QColor c = QColor::fromRgba(icon.colour);
    const qreal s = size;
    p.setPen(QPen(c.darker(140), s / 24));
    switch (icon.shape) {
    case Shape::Probe: {
        // A handle with a long probe tip: the generic sensor.
        p.setBrush(c);
        p.drawRoundedRect(QRectF(s * 0.30, s * 0.06, s * 0.40, s * 0.50), s * 0.08, s * 0.08);
        p.setBrush(c.lighter(150));
        p.drawRect(QRectF(s * 0.45, s * 0.56, s * 0.10, s * 0.36));
        break;
    }
    case Shape::Function:
        p.setBrush(c.lighter(170));
        p.drawRoundedRect(QRectF(s * 0.06, s * 0.16, s * 0.88, s * 0.68), s * 0.12, s * 0.12);
        break;
    case Shape::Track: {
        // Dots along a throw path.
        p.setBrush(c);
        for (int i = 0; i < 5; ++i) {
            const qreal x = s * (0.12 + i * 0.19);
            const qreal y = s * (0.75 - 0.9 * (x / s - 0.12) + 0.95 * (x / s - 0.12) * (x / s - 0.12));
            p.drawEllipse(QPointF(x, y), s * 0.07, s * 0.07);
        }
        break;
    }
    case Shape::Watch:
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(s / 2, s * 0.55), s * 0.38, s * 0.38);
        p.setBrush(c);
        p.drawRect(QRectF(s * 0.42, s * 0.04, s * 0.16, s * 0.10));
        p.drawLine(QPointF(s / 2, s * 0.55), QPointF(s / 2, s * 0.30));
        p.drawLine(QPointF(s / 2, s * 0.55), QPointF(s * 0.68, s * 0.55));
        break;
    case Shape::Box:
        p.setBrush(c.lighter(160));
        p.drawRoundedRect(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84), s * 0.14, s * 0.14);
        break;
    default:
        break;
    }
    const QString label = QString::fromUtf8(icon.label);
    if (!label.isEmpty()) {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(int(s * (label.size() > 3 ? 0.26 : 0.36)));
        p.setFont(f);
        p.setPen(c.darker(200));
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, label);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmo-icongen <images folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const int size = 32;
    for (const IconSpec& icon : kIcons) {
        QImage img(size, size, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        drawIcon(p, icon, size);
        p.end();
        const QString path = root.filePath(QString::fromUtf8(icon.path));
        QDir().mkpath(QFileInfo(path).path());
        if (!img.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
