// Draws the program's pictures into images/ (sensor and history icons from a table
// of glyphs; the shell's tool-bar icons, buttons and application icon), so that the
// pictures can be regenerated and reviewed as code. Run by hand after editing the
// table:  velmo-icongen <path to images/>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QtMath>
#include <cmath>
#include <cstdio>

namespace {

// The order of the values carries meaning: isSensorGlyph compares against Bolt, so the five values
// before it are drawn straight by drawIcon and those from Bolt on get a tile from drawSensorTile
// and a picture from drawGlyph. A new plain picture must go before Bolt and a new sensor kind
// after it. A value without a case in the switch that serves it falls into the default branch and
// yields a picture with no glyph.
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

// One row of kIcons: main joins the path to the images folder, drawIcon picks the drawing by
// shape, and the colour is the base from which the tints, outlines and text colours are derived
// with lighter and darker.
struct IconSpec {
    const char* path; // relative to images/
    Shape shape;
    // UTF-8 text, decoded with fromUtf8 before its length is taken, so "°C" counts as two
    // characters although it is three bytes. More than three characters select a smaller font. An
    // empty label is allowed for the plain pictures, where drawIcon then writes no text.
    const char* label; // short text drawn on the glyph (sensor kinds: below it)
    // Laid out as alpha, red, green, blue. QColor::fromRgba keeps the alpha, so the top byte has
    // to be ff for an opaque picture: 0xff2f59be is red 2f, green 59, blue be, while 0x002f59be
    // would draw nothing visible with that colour.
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

// Decides between the two drawing routes of drawIcon purely by the declaration order of Shape, so
// moving values around the Bolt boundary changes how they are drawn without any compiler message.
bool isSensorGlyph(Shape shape)
{
    return shape >= Shape::Bolt;
}

// Two mirrored cubic curves, from the bottom point up to the notch and back. The notch lies a
// quarter of h below top, and the lobes swell to about 0.52 w on either side, so the heart comes
// out roughly 1.04 w wide. For heartPath(50, 14, 56, 80) the point is at (50, 94), the notch at
// (50, 34), and the width is about 58.
QPainterPath heartPath(qreal cx, qreal top, qreal w, qreal h)
{
    QPainterPath p;
    p.moveTo(cx, top + h);
    p.cubicTo(cx - w * 0.9, top + h * 0.45, cx - w * 0.45, top - h * 0.2, cx, top + h * 0.25);
    p.cubicTo(cx + w * 0.45, top - h * 0.2, cx + w * 0.9, top + h * 0.45, cx, top + h);
    return p;
}

// A pointed tip at (cx, top) that widens into a circle of radius r centred 1.8 r below the tip, so
// the drop is 2.8 r high. dropPath(50, 2, 34) has its circle's centre at y = 63.2 and ends at y =
// 97.2, just inside the 100-unit box.
QPainterPath dropPath(qreal cx, qreal top, qreal r)
{
    QPainterPath p;
    p.moveTo(cx, top);
    p.cubicTo(cx + r * 0.4, top + r * 0.9, cx + r, top + r * 1.2, cx + r, top + r * 1.8);
    // Qt's arc angles run anticlockwise from three o'clock, so a start of 0 and a sweep of -180
    // goes from the right side through the bottom to the left. The arc begins exactly where the
    // curve before it ended; otherwise arcTo would add a connecting line.
    p.arcTo(QRectF(cx - r, top + r * 0.8, 2 * r, 2 * r), 0, -180);
    p.cubicTo(cx - r, top + r * 1.2, cx - r * 0.4, top + r * 0.9, cx, top);
    return p;
}

// Draws a filled triangle with the painter's current pen and brush, so the caller sets both first.
// The angle is in screen terms with y pointing down: 0 is right, 90 down, -90 up, the opposite
// turning sense to drawArc. With tip (16, 3), angle -90 and size 6 the base lies at y = 9 between
// x = 12.7 and 19.3. A wide pen makes the head larger than size.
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
    // darker(160) divides the colour's brightness by 1.6, and lighter(150) elsewhere multiplies it
    // by 1.5, so the outlines follow from the one colour in the table.
    const QColor dark = c.darker(160);
    const QPen line(dark, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen thin(dark, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Each case starts with this pen and brush and may change them freely, because drawSensorTile
    // wraps the call in save and restore. Within a case the settings carry on from step to step,
    // so the order of the set calls and the draw calls matters.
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
        // The head continues the needle drawn just before: from (20, 64) to (70, 32) the direction
        // is atan2(-32, 50), about -32.6 degrees. Moving either end of the line means working out
        // this angle again.
        arrowHead(p, QPointF(78, 27), -32.6, 20);
        break;
    case Shape::Sun:
    case Shape::UvSun: {
        // Eight rays, 45 degrees apart, from radius 30 to 46. The disc drawn after them has radius
        // 22; with the 7-unit pen its edge reaches 25.5 while the round ray ends begin at 26.5,
        // which leaves a narrow gap between disc and rays.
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
        // drawArc takes sixteenths of a degree, hence the factor 16. Starting at 180 degrees and
        // sweeping 180 anticlockwise gives the lower half of the ellipse, a cradle whose lowest
        // point is y = 76, where the stand's line begins.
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
        // Four touching bands of 23 units, the first at y = 4 and the last ending at 4 + 4 * 23 =
        // 96, so the strip stays inside the 100-unit box.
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
        // The column is drawn without a pen after the bulb, so that it covers the piece of the
        // bulb's outline at the neck and the liquid looks continuous. It reaches down to y = 74,
        // below the bulb's upper edge at y = 62. Drawn before the bulb, it would be cut by that
        // outline.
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
    // The two pictures share the dial, its ticks and its needle; they differ in centre and radius,
    // and the smaller, shifted dial of Cuff leaves room at the lower right for the extra parts
    // drawn at the end.
    case Shape::Cuff: {
        const QPointF centre = shape == Shape::Gauge ? QPointF(50, 56) : QPointF(44, 48);
        const qreal r = shape == Shape::Gauge ? 42 : 38;
        p.setBrush(Qt::white);
        p.drawEllipse(centre, r, r);
        p.setPen(thin);
        // Five ticks from 150 to 390 degrees in steps of 60. With y pointing down, 150 is the
        // lower left, 270 the top and 390 the lower right, so the scale is open at the bottom.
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
        // The tips of these heads lie at x = 16 and 84, ten units inside the end bars at 6 and 94,
        // so that the thick outline of the heads does not run into the bars.
        arrowHead(p, QPointF(16, 50), 180, 22);
        arrowHead(p, QPointF(84, 50), 0, 22);
        break;
    case Shape::Droplet:
        p.drawPath(dropPath(50, 2, 34));
        p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
        // A highlight inside the drop: the arc starts at the left side and sweeps 80 degrees
        // anticlockwise, which on the screen leads down towards the bottom.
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
        // Three blades of 60 degrees, starting at 60, 180 and 300 degrees, so one stands upright
        // around 90 degrees and the gaps are as wide as the blades. The pale and dark discs drawn
        // afterwards cover the point where the blades meet, and must therefore come last.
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
        // The winding rule makes overlapping ellipses count as filled; under the default odd-even
        // rule the overlaps would become holes. simplified then merges the pieces into one
        // outline, since otherwise the pen would also trace the edges inside the cloud.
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
        // Each line is a full diameter of 2 * 26 units through the hub, so three of them, 60
        // degrees apart, look like six spokes.
        for (int i = 0; i < 3; ++i) {
            const qreal a = qDegreesToRadians(i * 60.0);
            p.drawLine(QPointF(44 - 26 * qCos(a), 36 - 26 * qSin(a)), QPointF(44 + 26 * qCos(a), 36 + 26 * qSin(a)));
        }
        p.setPen(line);
        // The cord leaves the wheel at its right edge, x = 44 + 32 = 76, and the weight below is
        // 24 wide from x = 64, so it hangs centred under the cord.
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
        // The liquid is drawn without a pen and slightly over the inner edge of the glass outline,
        // so no pale seam remains between them. The beam comes last because it has to pass in
        // front of both.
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
        // The width of one arm, 30 percent of the box. The path below goes down the outer left
        // side, round the outer bend, up the right side, and back along the inside, which makes
        // the U one closed outline that can be filled and stroked in a single call.
        const qreal w = box.width() * 0.3;
        QPainterPath u;
        u.moveTo(box.left(), box.top());
        u.lineTo(box.left(), box.bottom() - box.width() / 2);
        u.arcTo(QRectF(box.left(), box.bottom() - box.width(), box.width(), box.width()), 180, 180);
        u.lineTo(box.right(), box.top());
        u.lineTo(box.right() - w, box.top());
        u.lineTo(box.right() - w, box.bottom() - box.width() / 2);
        // The inner bend is swept the other way round, from right to left, to continue the path.
        // Both bends share a centre: for the box (14, 4, 72, 92), w is 21.6, the outer circle
        // covers y from 24 to 96 and the inner one from 45.6 to 74.4, both centred at (50, 60).
        // That keeps the arm width even round the curve.
        u.arcTo(
            QRectF(box.left() + w, box.bottom() - box.width() + w, box.width() - 2 * w, box.width() - 2 * w), 0, -180);
        u.lineTo(box.left() + w, box.top());
        u.closeSubpath();
        p.drawPath(u);
        // The white pole ends cover the top fifth of each arm. They are drawn over the finished U
        // with the same outline pen, so their edges coincide with the arms.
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
        // Each arc starts 50 degrees below the horizontal and sweeps 100 degrees, so it is
        // symmetrical about the speaker's axis at y = 50. The three ellipses grow in width and
        // height while their left edges stay close together, which fans the waves out.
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
        // The outline is left open at the top. drawPath fills an open path as if it were closed
        // but strokes only the lines given, so the glass gets a white inside and no lid.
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
        // The two kinds share the vessel. Beaker has a darker liquid with round specks floating
        // through it, Crystals a paler one with squares lying mostly near the bottom.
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
        // The drop is drawn with the thin pen because its radius is only 9 units; the 7-unit pen
        // set at the start would hide most of its fill.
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

// Builds a tile in three layers: the tinted plate, the glyph scaled from its 100-unit box, and the
// label. At size 32 the glyph is 17.92 pixels wide, starting at x = 7.04 and y = 1.6, and the
// label's band runs from y = 19.52 to 31.68. A 7-unit glyph pen becomes about 1.25 pixels at that
// scale.
void drawSensorTile(QPainter& p, const IconSpec& icon, int size)
{
    const QColor c = QColor::fromRgba(icon.colour);
    const qreal s = size;
    p.setPen(QPen(c.darker(120), s / 32));
    // A pale tint of the kind's colour, so that the glyph stands out.
    const QColor tint = QColor::fromRgbF(0.78 + 0.22 * c.redF(), 0.78 + 0.22 * c.greenF(), 0.78 + 0.22 * c.blueF());
    // The channels of the tint lie between 0.78 and 1, whatever the base colour. For 0xffd08000
    // they are about 0.96, 0.89 and 0.78, a pale orange against which the darker outlines and text
    // show up.
    p.setBrush(tint);
    // Inset by half a pixel so that, at size 32, the outline of 32 / 32 = 1 pixel falls on whole
    // pixels along the straight sides and is not cut off at the picture's edge.
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.16, s * 0.16);

    // The glyph fills the upper part of the tile, the label the band below it.
    const qreal glyph = s * 0.56;
    // The glyph changes the pen, brush and coordinate system. Restoring them afterwards lets the
    // label be placed in tile pixels again; without it the text would be scaled down with the
    // glyph.
    p.save();
    p.translate((s - glyph) / 2, s * 0.05);
    p.scale(glyph / 100, glyph / 100);
    drawGlyph(p, icon.shape, c);
    p.restore();

    const QString label = QString::fromUtf8(icon.label);
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setBold(true);
    // The font size is cut to whole pixels: at size 32 labels of up to three characters get
    // int(9.92) = 9 pixels and longer ones, such as "flow", int(8.96) = 8 with a narrower stretch
    // so that they fit the tile's width.
    f.setPixelSize(int(s * (label.size() > 3 ? 0.28 : 0.31)));
    f.setStretch(label.size() > 3 ? QFont::SemiCondensed : QFont::Unstretched);
    p.setFont(f);
    p.setPen(c.darker(220));
    p.drawText(QRectF(0, s * 0.61, s, s * 0.38), Qt::AlignCenter, label);
}

// The single entry point for a row of kIcons. Sensor kinds go to drawSensorTile and return early;
// the plain shapes are drawn here as fractions of the size, with the label laid over the centre of
// the whole picture instead of in a band below.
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
        // With u = 0.19 i the height is 0.75 - 0.9 u + 0.95 u * u, a parabola that on the screen
        // rises and then falls. The dots start at 0.75 of the size, are highest near the middle
        // (about 0.545 for i = 2) and end at about 0.615 for i = 4.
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
    // Labels of the plain pictures may be empty, and then the font is left alone too. At size 32
    // "f(x)" has four characters and gets int(8.32) = 8 pixels, while "X" gets int(11.52) = 11.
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

// ---------------------------------------------------------------- the application shell's pictures
//
// Tool-bar icons in their four states, the run button's idle, trigger-wait and
// running frames, the manual-sample, experiment-mode and record buttons, and the
// application icon. Each is drawn at the size it is shown at (pixel units), so
// that straight edges fall on whole pixels.

namespace shellpics {

// The palette of the shell pictures. The meter and graph pictures further down use Ink as well,
// and the graph ones also the other four, so a change of shade here reaches those windows'
// buttons.
const QColor Ink(0x34, 0x41, 0x4c);
const QColor Blue(0x2f, 0x7f, 0xd0);
const QColor Green(0x3a, 0x9a, 0x48);
const QColor Orange(0xe8, 0x8a, 0x1e);
const QColor Red(0xd0, 0x44, 0x3a);

// The ends are given in the painter's coordinates, not relative to the shape that is filled, so
// callers pass the shape's own top and bottom. Outside that range a Qt gradient continues with its
// end colours, which is why slightly rounded limits do no harm.
QLinearGradient vertical(qreal top, qreal bottom, const QColor& from, const QColor& to)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

// Round caps lengthen a line by half the pen width at either end. Places where a line must stop
// exactly at its end points, such as plus signs, beams and dashed cursors, build a QPen with a
// flat cap instead of calling this.
QPen pen(const QColor& c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A grey, faded copy: the form every picture takes when its control is disabled.
QImage greyed(const QImage& source)
{
    // The conversion leaves the colours independent of alpha, so that they can be read and
    // replaced as they are; the pictures from blank are premultiplied, where the colour bytes are
    // already scaled by alpha. It also gives a separate copy, so the source stays unchanged.
    QImage img = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            // The grey value is squeezed into 120 to 220: black becomes 120, white 120 + 255 * 100
            // / 255 = 220. Alpha drops to 55 percent, so an opaque 255 becomes 140 and a
            // transparent pixel stays transparent. Light and dark parts therefore move closer
            // together but remain distinguishable.
            const int grey = qGray(c);
            const int shade = 120 + grey * 100 / 255;
            line[x] = qRgba(shade, shade, shade, qAlpha(c) * 55 / 100);
        }
    }
    return img;
}

QImage blank(int w, int h)
{
    // A new QImage has uninitialised pixels, so the fill is what makes the untouched parts
    // transparent. The premultiplied format is the one QPainter composes into most directly.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Painter settings belong to one painter, so each new QPainter needs this call before its first
// drawing. Without antialiasing the sloping and curved edges would come out in steps.
void begin(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// ---------------------------------------------------------------- tool-bar glyphs (32 x 32)

enum class Tool {
    New,
    Open,
    Save,
    History,
    Setup,
    Graph,
    Table,
    Meters,
    Calculator,
    Notes,
    Align,
    VideoAnalysis,
    CurveFit,
    Statistics,
    MathFunction,
    Slope,
    Area,
    Averaging,
    Photogate,
    // The video-analysis window.
    VideoOpen,
    VideoPlay,
    BackVideo,
    NextVideo,
    AxisSource,
    AxisAngle,
    Targeting,
    Tracking,
    TrackPause,
    AutoMode,
    ManualMode,
};

// Thin axes shared by the plot-like glyphs.
void axes(QPainter& p)
{
    // Leaves its own pen and an empty brush on the painter, so a caller that goes on to draw a
    // curve or dots sets its pen and brush after this call, not before.
    p.setPen(pen(Ink, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{5, 4}, {5, 27}, {28, 27}}));
}

// Draws on a 32 x 32 grid with the origin at the top left. Coordinates ending in .5 put a 1-pixel
// line in the middle of a pixel row or column, where it stays sharp. Cases set their pen and brush
// before drawing, since the painter may still hold those of the plate drawn under a hovered or
// pressed picture. The switch has no default, so a new Tool value needs a case of its own.
void drawTool(QPainter& p, Tool tool)
{
    switch (tool) {
    case Tool::New: {
        QPainterPath page;
        page.moveTo(7.5, 3.5);
        page.lineTo(18.5, 3.5);
        page.lineTo(24.5, 9.5);
        page.lineTo(24.5, 28.5);
        page.lineTo(7.5, 28.5);
        page.closeSubpath();
        p.setPen(pen(QColor(0x5b, 0x6b, 0x78), 1));
        p.setBrush(vertical(3, 28, Qt::white, QColor(0xe6, 0xec, 0xf1)));
        p.drawPath(page);
        // The page's outline cuts off the upper right corner from (18.5, 3.5) to (24.5, 9.5); this
        // triangle fills the inner side of that cut and reads as the folded corner.
        p.setBrush(QColor(0xd3, 0xdb, 0xe2));
        p.drawPolygon(QPolygonF({{18.5, 3.5}, {18.5, 9.5}, {24.5, 9.5}}));
        p.setPen(pen(QColor(0xb4, 0xc0, 0xca), 1));
        for (qreal y : {13.5, 16.5, 19.5})
            p.drawLine(QPointF(10.5, y), QPointF(18.5, y));
        p.setPen(pen(QColor(0x23, 0x70, 0x30), 1));
        p.setBrush(vertical(16, 30, QColor(0x66, 0xc8, 0x68), QColor(0x2e, 0x8b, 0x3a)));
        p.drawEllipse(QPointF(23, 23), 7, 7);
        // Flat caps and whole coordinates keep the arms exact: a 2-pixel line at y = 23 fills
        // pixel rows 22 and 23 and runs from x = 19 to 27. Round caps would take the cross closer
        // to the rim of the disc.
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(19, 23), QPointF(27, 23));
        p.drawLine(QPointF(23, 19), QPointF(23, 27));
        break;
    }
    case Tool::Open: {
        const QColor edge(0x9a, 0x6f, 0x14);
        p.setPen(pen(edge, 1));
        // The folder is layered from back to front: back panel, sheet of paper, then the slanted
        // front, which covers the lower part of the sheet. Changing the order would put the paper
        // outside the folder.
        p.setBrush(vertical(7, 27, QColor(0xe9, 0xb9, 0x49), QColor(0xd2, 0x98, 0x28)));
        p.drawPolygon(QPolygonF({{2.5, 7.5}, {11.5, 7.5}, {13.5, 9.5}, {27.5, 9.5}, {27.5, 26.5}, {2.5, 26.5}}));
        p.setPen(pen(QColor(0x9a, 0xa5, 0xae), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 11.5, 19, 10));
        p.setPen(pen(edge, 1));
        p.setBrush(vertical(15, 27, QColor(0xfb, 0xdc, 0x78), QColor(0xec, 0xb9, 0x3a)));
        p.drawPolygon(QPolygonF({{2.5, 26.5}, {7.5, 15.5}, {30.5, 15.5}, {26.5, 26.5}}));
        break;
    }
    case Tool::Save: {
        const QColor edge(0x1d, 0x4f, 0x8c);
        p.setPen(pen(edge, 1));
        p.setBrush(vertical(4, 28, QColor(0x4d, 0x94, 0xdf), QColor(0x26, 0x60, 0xa8)));
        p.drawRoundedRect(QRectF(4.5, 4.5, 23, 23), 2.5, 2.5);
        p.setBrush(vertical(4, 12, QColor(0xf0, 0xf3, 0xf6), QColor(0xc8, 0xd2, 0xdb)));
        p.drawRect(QRectF(10.5, 4.5, 12, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(edge);
        p.drawRect(QRectF(18, 6, 2, 5));
        p.setPen(pen(edge, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8.5, 16.5, 15, 11));
        p.setPen(pen(QColor(0x9c, 0xc0, 0xe8), 1));
        p.drawLine(QPointF(10.5, 20.5), QPointF(21.5, 20.5));
        p.drawLine(QPointF(10.5, 23.5), QPointF(21.5, 23.5));
        break;
    }
    case Tool::History: {
        // A clock with an arrow turning back round it.
        const QPointF c(17, 17);
        p.setPen(pen(Ink, 1.5));
        p.setBrush(vertical(7, 27, Qt::white, QColor(0xe3, 0xea, 0xf1)));
        p.drawEllipse(c, 9.5, 9.5);
        p.setPen(pen(QColor(0x8a, 0x97, 0xa3), 1.5));
        for (int i = 0; i < 4; ++i) {
            const qreal a = qDegreesToRadians(i * 90.0);
            p.drawLine(c + QPointF(7.5 * qCos(a), 7.5 * qSin(a)), c + QPointF(6 * qCos(a), 6 * qSin(a)));
        }
        p.setPen(pen(Ink, 2));
        p.drawLine(c, QPointF(17, 11));
        p.drawLine(c, QPointF(21, 20));
        p.setPen(pen(Blue, 2.5));
        p.setBrush(Qt::NoBrush);
        // From 100 degrees, just left of the top, the arc sweeps 130 degrees anticlockwise and
        // ends at 230 degrees on the lower left, which is where the arrow head is placed.
        p.drawArc(QRectF(c.x() - 13, c.y() - 13, 26, 26), 100 * 16, 130 * 16);
        p.setPen(pen(Blue, 1));
        p.setBrush(Blue);
        const qreal a = qDegreesToRadians(230.0);
        // Arc angles count anticlockwise while y grows downwards, hence the minus for y. For 230
        // degrees the arc's end is about (8.6, 27.0); the head's tip is then moved on by (2.5, 3)
        // so that its base, not its tip, meets the end of the arc.
        const QPointF tip(c.x() + 13 * qCos(a), c.y() - 13 * qSin(a));
        arrowHead(p, tip + QPointF(2.5, 3), 50, 6.5);
        break;
    }
    case Tool::Setup: {
        const qreal xs[] = {9, 16, 23};
        const qreal knobs[] = {19, 10, 22};
        const QColor colours[] = {Blue, Orange, Green};
        // The slot is drawn before its knob, so that the knob covers it. The entries of the three
        // arrays belong together by index: the first slider has x = 9, its knob at y = 19 and the
        // colour Blue.
        for (int i = 0; i < 3; ++i) {
            p.setPen(pen(QColor(0x7d, 0x8b, 0x96), 2));
            p.drawLine(QPointF(xs[i], 4), QPointF(xs[i], 28));
            p.setPen(pen(colours[i].darker(150), 1));
            p.setBrush(vertical(knobs[i] - 3, knobs[i] + 3, colours[i].lighter(125), colours[i]));
            p.drawRoundedRect(QRectF(xs[i] - 4.5, knobs[i] - 3.5, 9, 7), 2, 2);
        }
        break;
    }
    case Tool::Graph: {
        p.setPen(pen(QColor(0xd0, 0xd8, 0xdf), 1));
        for (qreal y : {11.5, 19.5})
            p.drawLine(QPointF(6, y), QPointF(28, y));
        for (qreal x : {13.5, 21.5})
            p.drawLine(QPointF(x, 4), QPointF(x, 26));
        // The axes follow the pale grid lines and the curve follows the axes, so that the stronger
        // lines lie on top. The call also changes the pen, which is why the curve's pen is set
        // afterwards.
        axes(p);
        QPainterPath curve;
        curve.moveTo(7, 24);
        curve.cubicTo(12, 24, 12, 13, 17, 15);
        curve.cubicTo(22, 17, 22, 7, 28, 7);
        p.setPen(pen(Blue, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        p.setPen(pen(Red.darker(130), 1));
        p.setBrush(Red);
        p.drawEllipse(QPointF(27.5, 7), 2.5, 2.5);
        break;
    }
    case Tool::Table: {
        const QColor edge(0x4b, 0x5a, 0x66);
        p.setPen(pen(edge, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 5.5, 23, 21));
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(5, 11, QColor(0x56, 0x9b, 0xe4), QColor(0x2c, 0x6c, 0xbc)));
        p.drawRect(QRectF(5, 6, 22, 5));
        p.setPen(pen(QColor(0xa3, 0xb0, 0xbb), 1));
        for (qreal y : {15.5, 20.5})
            p.drawLine(QPointF(5, y), QPointF(27, y));
        for (qreal x : {12.5, 19.5})
            p.drawLine(QPointF(x, 11), QPointF(x, 26));
        // The frame is drawn a second time because the header band and the grid lines, whose round
        // ends reach x = 5 and 27, are painted over its inner edge. The empty brush matters here:
        // a filled rectangle would wipe out the table.
        p.setPen(pen(edge, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4.5, 5.5, 23, 21));
        break;
    }
    case Tool::Meters: {
        // A panel meter: a scale with its coloured bands and a needle.
        p.setPen(pen(Ink, 1));
        p.setBrush(vertical(5, 28, Qt::white, QColor(0xdf, 0xe6, 0xed)));
        p.drawRoundedRect(QRectF(3.5, 5.5, 25, 22), 3, 3);
        const QPointF c(16, 24);
        const QColor bands[] = {QColor(0x3a, 0xa8, 0x4a), QColor(0xf0, 0xc0, 0x30), QColor(0xe0, 0x4a, 0x3a)};
        // Three bands of 50 degrees each, drawn clockwise because the sweep is negative: 165 to
        // 115, 115 to 65 and 65 to 15 degrees. The needle below stands at 55 degrees and so points
        // into the third band.
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(bands[i], 3, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(c.x() - 10, c.y() - 10, 20, 20), (165 - i * 50) * 16, -50 * 16);
        }
        const qreal a = qDegreesToRadians(55.0);
        p.setPen(pen(Ink, 2));
        p.drawLine(c, c + QPointF(12 * qCos(a), -12 * qSin(a)));
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(c, 2.5, 2.5);
        break;
    }
    case Tool::Calculator: {
        p.setPen(pen(QColor(0x2b, 0x34, 0x3c), 1));
        p.setBrush(vertical(3, 29, QColor(0x64, 0x72, 0x7e), QColor(0x3a, 0x44, 0x4d)));
        p.drawRoundedRect(QRectF(6.5, 2.5, 19, 27), 2.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xcf, 0xea, 0xc6));
        p.drawRect(QRectF(9, 5, 14, 6));
        // The keys have a pitch of 5 and a width of 4, so the columns start at x = 9, 14 and 19
        // and end at x = 23, flush with the display above, which runs from 9 to 23.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                p.setBrush(col == 2 ? QColor(0xf0, 0xa0, 0x40) : QColor(0xe8, 0xed, 0xf1));
                p.drawRect(QRectF(9 + col * 5, 14 + row * 5, 4, 3.5));
            }
        break;
    }
    case Tool::Notes: {
        const QColor edge(0xb0, 0x8e, 0x20);
        p.setPen(pen(edge, 1));
        p.setBrush(vertical(4, 28, QColor(0xff, 0xf6, 0xbe), QColor(0xf6, 0xe0, 0x74)));
        p.drawRect(QRectF(5.5, 4.5, 18, 24));
        p.setBrush(QColor(0xe0, 0xb0, 0x34));
        p.drawRect(QRectF(5.5, 4.5, 18, 4));
        p.setPen(pen(QColor(0xcc, 0xb0, 0x50), 1));
        for (qreal y : {13.5, 17.5, 21.5, 25.5})
            p.drawLine(QPointF(8, y), QPointF(20, y));
        // The pencil, slanting over the page.
        p.save();
        // The pencil is drawn upright round its own origin, point downwards, and turned 35 degrees
        // clockwise as a whole. Its tip at (0, 10) lands near (17.3, 24.2) on the page. The
        // transform is undone by the restore at the end.
        p.translate(23, 16);
        p.rotate(35);
        p.setPen(pen(QColor(0x5a, 0x3a, 0x10), 1));
        p.setBrush(QColor(0xf2, 0x9a, 0x2a));
        p.drawRect(QRectF(-2.5, -9, 5, 14));
        p.setBrush(QColor(0xf0, 0x9c, 0xb0));
        p.drawRect(QRectF(-2.5, -12, 5, 3));
        p.setBrush(QColor(0xf3, 0xd9, 0xb1));
        p.drawPolygon(QPolygonF({{-2.5, 5}, {2.5, 5}, {0, 10}}));
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawPolygon(QPolygonF({{-0.9, 8.2}, {0.9, 8.2}, {0, 10}}));
        p.restore();
        break;
    }
    case Tool::Align: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7d, 0x8b, 0x96));
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                p.drawEllipse(QPointF(5 + i * 7.5, 5 + j * 7.5), 1.3, 1.3);
        p.setPen(pen(Blue.darker(120), 2));
        p.setBrush(QColor(0x2f, 0x7f, 0xd0, 70));
        // The grid dots lie at 5, 12.5, 20 and 27.5 in both directions, so the corners of this
        // 15-unit square fall exactly on dots: the window appears snapped to the grid. Changing
        // the pitch of the dots means moving the square too.
        p.drawRect(QRectF(12.5, 12.5, 15, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawRect(QRectF(12.5, 12.5, 15, 4));
        break;
    }
    case Tool::CurveFit: {
        axes(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        const QPointF dots[] = {{8, 23}, {11, 19}, {14, 18}, {17, 13}, {20, 13}, {23, 9}, {26, 8}};
        for (const QPointF& d : dots)
            p.drawEllipse(d, 1.6, 1.6);
        QPainterPath fit;
        fit.moveTo(7, 25);
        fit.cubicTo(14, 16, 18, 12, 29, 6);
        p.setPen(pen(Blue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(fit);
        break;
    }
    case Tool::Statistics: {
        QPainterPath bell;
        bell.moveTo(3, 26);
        // A normal curve sampled at half-unit steps from x = 3 to 29, with its centre at 16, a
        // spread of 5.2 and a height of 19. The peak is at y = 26 - 19 = 7, where the dashed
        // centre line starts; at the ends z is 2.5 in size and the curve is less than one unit
        // above the base.
        for (int i = 0; i <= 52; ++i) {
            const qreal x = 3 + i * 0.5;
            const qreal z = (x - 16) / 5.2;
            bell.lineTo(x, 26 - 19 * qExp(-z * z / 2));
        }
        // The fill needs a closed shape, but closing the curve itself would make the blue pen draw
        // along the base too. So a copy is closed and filled, and the open original is stroked
        // over it.
        QPainterPath filled = bell;
        filled.lineTo(29, 26);
        filled.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xbc, 0xd7, 0xf2));
        p.drawPath(filled);
        p.setPen(pen(Blue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bell);
        p.setPen(QPen(Red, 1.5, Qt::DashLine, Qt::FlatCap));
        p.drawLine(QPointF(16, 7), QPointF(16, 26));
        p.setPen(pen(Ink, 2));
        p.drawLine(QPointF(2, 27), QPointF(30, 27));
        break;
    }
    case Tool::MathFunction: {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setItalic(true);
        f.setBold(true);
        f.setPixelSize(16);
        p.setFont(f);
        const QString fx = QStringLiteral("f");
        const QString arg = QStringLiteral("(x)");
        // The two parts are in different colours and so are drawn separately; measuring them with
        // the font in use keeps the pair centred even when another font is substituted.
        const QFontMetricsF m(f);
        const qreal width = m.horizontalAdvance(fx) + m.horizontalAdvance(arg) + 1;
        const qreal x = (32 - width) / 2;
        // Text is placed by its baseline, so this puts the middle of the line's ascent and descent
        // at y = 16. With an ascent of 15 and a descent of 4, for instance, the baseline is at
        // 21.5 and the text's box runs from 6.5 to 25.5.
        const qreal base = 16 + (m.ascent() - m.descent()) / 2;
        p.setPen(Blue.darker(115));
        p.drawText(QPointF(x, base), fx);
        p.setPen(Ink);
        p.drawText(QPointF(x + m.horizontalAdvance(fx) + 1, base), arg);
        break;
    }
    case Tool::Slope: {
        axes(p);
        // A quadratic curve and its tangent at t = 0.3.
        const QPointF a(7, 25), k(14, 8), b(28, 8);
        QPainterPath curve;
        curve.moveTo(a);
        curve.quadTo(k, b);
        p.setPen(pen(QColor(0x6a, 0x77, 0x82), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        const qreal t = 0.3;
        // The point and the derivative of the quadratic Bezier curve with the control points a, k
        // and b. At t = 0.3 the point is (11.83, 16.33) and the derivative (18.2, -23.8), a slope
        // of about -1.31. The tangent thus runs from about (7, 22.6) to (20, 5.7). The x values of
        // the control points increase, so the division never meets a zero.
        const QPointF at = (1 - t) * (1 - t) * a + 2 * t * (1 - t) * k + t * t * b;
        const QPointF d = 2 * (1 - t) * (k - a) + 2 * t * (b - k);
        const qreal slope = d.y() / d.x();
        p.setPen(pen(Red, 2));
        p.drawLine(QPointF(7, at.y() + slope * (7 - at.x())), QPointF(20, at.y() + slope * (20 - at.x())));
        p.setPen(pen(Ink, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(at, 2.5, 2.5);
        break;
    }
    case Tool::Area: {
        QPainterPath curve;
        curve.moveTo(6, 20);
        curve.cubicTo(12, 6, 20, 20, 28, 8);
        // The area between two cursors under the curve.
        QPainterPath under;
        under.addRect(QRectF(10, 4, 13, 23));
        // The curve is closed along the bottom to give the whole region beneath it, which is then
        // cut to the strip from x = 10 to 23. The fill goes down before the axes, the curve and
        // the cursors so that none of them is covered.
        QPainterPath below = curve;
        below.lineTo(28, 27);
        below.lineTo(6, 27);
        below.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8e, 0xbb, 0xe8));
        p.drawPath(below.intersected(under));
        axes(p);
        p.setPen(pen(Blue.darker(110), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        p.setPen(QPen(Ink, 1, Qt::DashLine, Qt::FlatCap));
        p.drawLine(QPointF(10.5, 5), QPointF(10.5, 26));
        p.drawLine(QPointF(22.5, 5), QPointF(22.5, 26));
        break;
    }
    case Tool::Averaging: {
        axes(p);
        p.setPen(pen(QColor(0x92, 0x9e, 0xa8), 1.5));
        p.drawPolyline(QPolygonF({{7, 17}, {9, 11}, {11, 19}, {13, 12}, {15, 20}, {17, 10}, {19, 18}, {21, 13},
            {23, 21}, {25, 12}, {27, 16}}));
        p.setPen(QPen(Ink, 1, Qt::DashLine, Qt::FlatCap));
        p.drawLine(QPointF(9.5, 5), QPointF(9.5, 26));
        p.drawLine(QPointF(24.5, 5), QPointF(24.5, 26));
        // The bar shows the real mean of the zigzag: the eight points from x = 9 to 23 have
        // heights that add up to 124, and 124 / 8 = 15.5. Flat caps let it end exactly on the two
        // cursor lines. A change to the zigzag needs a new height here.
        p.setPen(QPen(Orange.darker(110), 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(9.5, 15.5), QPointF(24.5, 15.5));
        break;
    }
    case Tool::Photogate: {
        const QColor body(0xc0, 0x50, 0x4a);
        p.setPen(pen(body.darker(150), 1));
        p.setBrush(vertical(4, 28, body.lighter(120), body));
        // An upside-down U in one closed outline, with legs 5 units wide and an opening from x =
        // 9.5 to 22.5. The dashed beam from 10 to 22 fills that opening without touching the
        // outline's centre line.
        QPainterPath gate;
        gate.moveTo(4.5, 28.5);
        gate.lineTo(4.5, 4.5);
        gate.lineTo(27.5, 4.5);
        gate.lineTo(27.5, 28.5);
        gate.lineTo(22.5, 28.5);
        gate.lineTo(22.5, 9.5);
        gate.lineTo(9.5, 9.5);
        gate.lineTo(9.5, 28.5);
        gate.closeSubpath();
        p.drawPath(gate);
        p.setPen(QPen(QColor(0xff, 0x30, 0x30), 1.5, Qt::DashLine, Qt::FlatCap));
        p.drawLine(QPointF(10, 22), QPointF(22, 22));
        p.setPen(pen(Blue.darker(140), 1));
        p.setBrush(vertical(11, 19, Blue.lighter(130), Blue));
        p.drawEllipse(QPointF(16, 15), 3.5, 3.5);
        break;
    }
    case Tool::VideoAnalysis: {
        // A film frame with sprocket holes, an object's dotted path across its picture.
        p.setPen(pen(Ink, 1));
        p.setBrush(QColor(0x3c, 0x46, 0x50));
        p.drawRoundedRect(QRectF(2.5, 5.5, 27, 21), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (qreal x : {5.0, 10.0, 15.0, 20.0, 25.0}) {
            p.drawRect(QRectF(x, 7, 2, 2));
            p.drawRect(QRectF(x, 23, 2, 2));
        }
        p.setBrush(vertical(10.5, 21.5, QColor(0xd6, 0xe8, 0xfa), QColor(0x8d, 0xb4, 0xdc)));
        p.drawRect(QRectF(4, 10.5, 24, 11));
        p.setBrush(Green.darker(120));
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(7 + 4.5 * i, 19 - 2.2 * i), 1.3, 1.3);
        p.setPen(pen(Red.darker(140), 1));
        p.setBrush(Red);
        p.drawEllipse(QPointF(24.5, 13.5), 2.5, 2.5);
        break;
    }
    case Tool::VideoOpen: {
        // A film strip coming out of an open folder.
        drawTool(p, Tool::Open);
        // The folder comes from the call just above, which leaves its own pen and brush behind, so
        // both are set again here. The strip covers y from 2.5 to 11.5 and leaves the folder's
        // front, which begins at 15.5, uncovered.
        p.setPen(pen(Ink, 1));
        p.setBrush(QColor(0x3c, 0x46, 0x50));
        p.drawRect(QRectF(9.5, 2.5, 14, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (qreal x : {11.0, 14.5, 18.0, 21.0})
            p.drawRect(QRectF(x, 3.5, 1.5, 1.5));
        break;
    }
    case Tool::VideoPlay: {
        p.setPen(pen(Green.darker(150), 1));
        p.setBrush(vertical(6, 26, Green.lighter(140), Green));
        p.drawPolygon(QPolygonF({{9.5, 6.5}, {25.5, 16}, {9.5, 25.5}}));
        break;
    }
    case Tool::BackVideo:
    case Tool::NextVideo: {
        // A bar and a triangle: one frame back or on.
        const bool back = tool == Tool::BackVideo;
        p.setPen(pen(Blue.darker(150), 1));
        p.setBrush(vertical(8, 24, Blue.lighter(140), Blue));
        // The two pictures are mirror images about x = 16: the tip at 9.5 corresponds to 32 - 9.5
        // = 22.5, the base at 21.5 to 10.5, and the bar from 6.5 to 8.5 to the one from 23.5 to
        // 25.5.
        const qreal tip = back ? 9.5 : 22.5;
        const qreal base = back ? 21.5 : 10.5;
        p.drawPolygon(QPolygonF({{base, 8.5}, {tip, 16}, {base, 23.5}}));
        p.drawRect(QRectF(back ? 6.5 : 23.5, 8.5, 2, 15));
        break;
    }
    case Tool::AxisSource:
    case Tool::AxisAngle: {
        // Two axes from an origin dot; the angle tool turns the X axis and marks the arc.
        const QPointF o(7, 25);
        p.setPen(pen(QColor(0xc8, 0x9b, 0x00), 2));
        p.drawLine(o, QPointF(7, 4));
        // The turned axis rises 12 units over 20, which is about 31 degrees, and the arc below
        // spans 30 degrees, so it ends practically on the axis. The two values have to be changed
        // together.
        const QPointF end = tool == Tool::AxisAngle ? QPointF(27, 13) : QPointF(28, 25);
        p.drawLine(o, end);
        if (tool == Tool::AxisAngle) {
            p.setPen(pen(Red, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(o.x() - 11, o.y() - 11, 22, 22), 0, 30 * 16);
        }
        // The origin dot is drawn last, over the ends of both axes and, for the angle picture,
        // clear of the arc, whose radius is 11.
        p.setPen(pen(Red.darker(140), 1));
        p.setBrush(Red);
        p.drawEllipse(o, 3, 3);
        break;
    }
    case Tool::Targeting: {
        p.setPen(pen(Red, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 9, 9);
        p.drawLine(QPointF(16, 3), QPointF(16, 11));
        p.drawLine(QPointF(16, 21), QPointF(16, 29));
        p.drawLine(QPointF(3, 16), QPointF(11, 16));
        p.drawLine(QPointF(21, 16), QPointF(29, 16));
        break;
    }
    case Tool::Tracking:
    case Tool::TrackPause: {
        // A dotted path ending in the object; pausing shows two bars over it.
        p.setPen(Qt::NoPen);
        p.setBrush(Green);
        // The dots climb in steps of (5, -4) from (5, 26) to (20, 14) and lead up to the square
        // drawn next, which stands for the object.
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(5 + 5 * i, 26 - 4 * i), 1.6, 1.6);
        p.setPen(pen(Green.darker(150), 1));
        p.setBrush(vertical(4, 16, Green.lighter(140), Green));
        p.drawRect(QRectF(20.5, 4.5, 8, 8));
        if (tool == Tool::TrackPause) {
            p.setPen(Qt::NoPen);
            p.setBrush(Ink);
            p.drawRect(QRectF(10, 8, 3, 12));
            p.drawRect(QRectF(15, 8, 3, 12));
        }
        break;
    }
    case Tool::AutoMode:
    case Tool::ManualMode: {
        p.setPen(pen(Ink, 1));
        p.setBrush(vertical(6, 26, Qt::white, QColor(0xdd, 0xe4, 0xea)));
        p.drawRoundedRect(QRectF(3.5, 7.5, 25, 17), 4, 4);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(9);
        p.setFont(f);
        p.setPen(tool == Tool::AutoMode ? Blue : Orange.darker(130));
        p.drawText(QRectF(3, 7, 26, 18), Qt::AlignCenter,
            tool == Tool::AutoMode ? QStringLiteral("AUTO") : QStringLiteral("HAND"));
        break;
    }
    }
}

// The arrays of states in the write functions list these as normal, pressed, hover, disabled, and
// the file suffixes are picked by the same index. A suffix list in another order would save a
// picture under the wrong name.
enum class State { Normal, Pressed, Hover, Disabled };

// The plate under a hovered or pressed tool-bar picture.
void drawPlate(QPainter& p, int size, State state)
{
    // Meant for hover and pressed: any state other than Hover gets the pressed look. The gradient
    // is light at the top for hover and darker at the top for pressed, so the plate seems raised
    // in one case and sunk in the other.
    const QRectF r(1.5, 1.5, size - 3, size - 3);
    if (state == State::Hover) {
        p.setPen(pen(QColor(0x8d, 0xb4, 0xdc), 1));
        p.setBrush(vertical(1, size - 1, QColor(0xff, 0xff, 0xff), QColor(0xd6, 0xe8, 0xfa)));
    } else {
        p.setPen(pen(QColor(0x5f, 0x8f, 0xc0), 1));
        p.setBrush(vertical(1, size - 1, QColor(0xb0, 0xcc, 0xea), QColor(0xd8, 0xe6, 0xf5)));
    }
    p.drawRoundedRect(r, 5, 5);
}

// The common frame of the four-state pictures: a clear square, the plate for hover and pressed,
// the glyph by draw(painter), and greying for disabled. The one-pixel shift is applied after the
// plate, so that only the glyph moves down when pressed. draw works in pixels of the picture and
// may change the painter's state as it likes, since nothing is drawn after it.
template <typename Draw> QImage stateImage(int size, State state, Draw draw)
{
    QImage img = blank(size, size);
    QPainter p(&img);
    begin(p);
    if (state == State::Hover || state == State::Pressed)
        drawPlate(p, size, state);
    if (state == State::Pressed)
        p.translate(0, 1);
    draw(p);
    // Painting has to be finished before greyed reads the pixels. The disabled picture is made
    // from the same drawing as the normal one, so glyphs need no disabled form of their own.
    p.end();
    return state == State::Disabled ? greyed(img) : img;
}

// A file's name is folder, word and suffix put together, for example "Video/" + "Play" +
// "_normal.png". Since the folder is part of the key, "Open" can appear twice in the table with
// different glyphs.
struct ToolBarIcon {
    const char* folder;
    const char* word;
    Tool tool;
    // File suffixes of the normal, pressed, hover and disabled pictures.
    const char* suffixes[4];
};

// These lists differ in spelling and in upper and lower case, and the files are saved exactly so.
// On a case-sensitive file system "_press.png" and "_Press.png" are different files, so the lists
// cannot be merged without renaming pictures. The order in each is normal, pressed, hover,
// disabled.
const char* const kBarSuffixes[4] = {"_Normal.png", "_Press.png", "_Rollover.png", "_Disabled.png"};
const char* const kBarSuffixesDisable[4] = {"_Normal.png", "_Press.png", "_Rollover.png", "_Disable.png"};
const char* const kAnalysisSuffixes[4] = {"_Normal.png", "_press.png", "_hover.png", "_Disabled.png"};
const char* const kVideoSuffixes[4] = {"_normal.png", "_press.png", "_Rollover.png", "_disable.png"};

// An array member cannot be initialised from another array, so the macro writes out the four
// elements. It relies on the lists having exactly four entries.
#define VELMO_SUFFIXES(list) {list[0], list[1], list[2], list[3]}

// Only tools that have a picture for each of the four states belong here, because writeAll saves
// four files for every row. Those with fewer, such as Tracking or AutoMode, are saved one by one
// in writeAll.
const ToolBarIcon kToolBarIcons[] = {
    {"BasicFunctionsBar/", "New", Tool::New, VELMO_SUFFIXES(kBarSuffixes)},
    {"BasicFunctionsBar/", "Open", Tool::Open, VELMO_SUFFIXES(kBarSuffixes)},
    {"BasicFunctionsBar/", "Save", Tool::Save, VELMO_SUFFIXES(kBarSuffixes)},
    {"WorkingSpaceBar/", "History", Tool::History, VELMO_SUFFIXES(kBarSuffixes)},
    {"WorkingSpaceBar/", "Setup", Tool::Setup, VELMO_SUFFIXES(kBarSuffixes)},
    {"WorkingSpaceBar/", "Graph", Tool::Graph, VELMO_SUFFIXES(kBarSuffixes)},
    {"WorkingSpaceBar/", "Table", Tool::Table, VELMO_SUFFIXES(kBarSuffixes)},
    {"WorkingSpaceBar/", "Meters", Tool::Meters, VELMO_SUFFIXES(kBarSuffixes)},
    {"WorkingSpaceBar/", "Calculator", Tool::Calculator, VELMO_SUFFIXES(kBarSuffixes)},
    {"WorkingSpaceBar/", "Notes", Tool::Notes, VELMO_SUFFIXES(kBarSuffixesDisable)},
    {"WorkingSpaceBar/", "Align", Tool::Align, VELMO_SUFFIXES(kBarSuffixesDisable)},
    {"WorkingSpaceBar/", "VideoAnalysis", Tool::VideoAnalysis, VELMO_SUFFIXES(kBarSuffixes)},
    {"AnalysisBar/", "Curve-fit", Tool::CurveFit, VELMO_SUFFIXES(kAnalysisSuffixes)},
    {"AnalysisBar/", "Statistics", Tool::Statistics, VELMO_SUFFIXES(kAnalysisSuffixes)},
    {"AnalysisBar/", "Math-Function", Tool::MathFunction, VELMO_SUFFIXES(kAnalysisSuffixes)},
    {"AnalysisBar/", "Slope", Tool::Slope, VELMO_SUFFIXES(kAnalysisSuffixes)},
    {"AnalysisBar/", "Area", Tool::Area, VELMO_SUFFIXES(kAnalysisSuffixes)},
    {"AnalysisBar/", "Averaging", Tool::Averaging, VELMO_SUFFIXES(kAnalysisSuffixes)},
    {"AnalysisBar/", "Photogate", Tool::Photogate, VELMO_SUFFIXES(kAnalysisSuffixes)},
    {"Video/", "Open", Tool::VideoOpen, VELMO_SUFFIXES(kVideoSuffixes)},
    {"Video/", "Play", Tool::VideoPlay, VELMO_SUFFIXES(kVideoSuffixes)},
    {"Video/", "Axis-source", Tool::AxisSource, VELMO_SUFFIXES(kVideoSuffixes)},
    {"Video/", "Axis-angle", Tool::AxisAngle, VELMO_SUFFIXES(kVideoSuffixes)},
    {"Video/", "Targeting", Tool::Targeting, VELMO_SUFFIXES(kBarSuffixesDisable)},
    {"Video/", "BackVideo", Tool::BackVideo, VELMO_SUFFIXES(kBarSuffixesDisable)},
    {"Video/", "NextVideo", Tool::NextVideo, VELMO_SUFFIXES(kBarSuffixesDisable)},
};

#undef VELMO_SUFFIXES

// ---------------------------------------------------------------- round buttons

// A glossy disc filling a square of `size`, lighter at the top.
void drawDisc(QPainter& p, qreal size, const QColor& light, const QColor& dark)
{
    // The radius leaves 1.5 pixels round the disc for the outline: for size 60 it is 28.5, and the
    // 1.2-pixel pen reaches 29.1. The disc is centred on size / 2 from the painter's origin, so a
    // caller that wants it elsewhere has to move the origin first.
    const qreal r = size / 2 - 1.5;
    const QPointF c(size / 2, size / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(c + QPointF(0, 0.8), r + 0.8, r + 0.8);
    // The bright spot sits up and to the left of the centre, and the gradient's radius of 1.6 r is
    // large enough to reach the far edge, so the shading runs across the whole disc as on a ball
    // lit from the upper left.
    QRadialGradient body(c.x() - r * 0.3, c.y() - r * 0.45, r * 1.6);
    body.setColorAt(0, light);
    body.setColorAt(1, dark);
    p.setPen(pen(dark.darker(135), 1.2));
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    // The gloss on the upper half.
    QLinearGradient gloss(0, c.y() - r, 0, c.y());
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(c.x() - r * 0.78, c.y() - r * 0.94, r * 1.56, r * 1.0));
}

void drawPlay(QPainter& p, QPointF centre, qreal h)
{
    // Centred on its area rather than its box, so it looks centred in the disc.
    const qreal w = h * 0.87;
    // With the base a third of w left of the centre and the tip two thirds right of it, the mean
    // of the three corners is the centre itself. For h = 24 and a centre at x = 30, w is 20.88,
    // the base lies at 23.04 and the tip at 43.92.
    const QPointF a(centre.x() - w / 3, centre.y() - h / 2);
    const QPointF b(centre.x() - w / 3, centre.y() + h / 2);
    const QPointF t(centre.x() + 2 * w / 3, centre.y());
    // The pen has the fill's colour and round joins, so it rounds the corners; it also makes the
    // triangle larger than h by about 12 percent.
    p.setPen(pen(Qt::white, h * 0.12));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({a, b, t}));
}

void drawStopSquare(QPainter& p, QPointF centre, qreal side)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), side * 0.16, side * 0.16);
}

// Light and dark ends of the disc's shading, one pair per condition of the run button. The run and
// timing pairs also colour the tiles of the sampling-mode dialog, so the button and the dialog
// show the same colour for the same mode.
const QColor RunLight(0x6a, 0xdc, 0x72), RunDark(0x1f, 0x8c, 0x36);
const QColor TimingLight(0x4c, 0xd0, 0xcc), TimingDark(0x12, 0x80, 0x86);
const QColor WaitLight(0xff, 0xd0, 0x5a), WaitDark(0xd8, 0x82, 0x00);
const QColor StopLight(0xff, 0x78, 0x6a), StopDark(0xc0, 0x22, 0x1a);

// The disc follows this size, but the symbols on it are given in fixed pixels. The hourglass, for
// example, runs from y = 16 to 44 about the middle at 30, so a different size means redrawing
// those symbols.
const int RunSize = 60;
// The number of files written for each of the two running animations as well as the divisor of the
// light's angle in runFrame, so the light still makes exactly one turn if this is changed.
const int RunFrames = 61;

QImage runIdle(bool timing)
{
    QImage img = blank(RunSize, RunSize);
    QPainter p(&img);
    begin(p);
    const QPointF c(RunSize / 2.0, RunSize / 2.0);
    if (!timing) {
        drawDisc(p, RunSize, RunLight, RunDark);
        drawPlay(p, c, 24);
    } else {
        // A stopwatch round the run triangle: the run measures gate times.
        drawDisc(p, RunSize, TimingLight, TimingDark);
        p.setPen(pen(Qt::white, 3));
        p.setBrush(Qt::NoBrush);
        // The watch is moved down by 2 to make room for its crown. The circle's top is then at y =
        // 18.5, the neck covers 15 to 18 and the crown 12 to 16. The triangle inside is moved by
        // the same amount to stay in the middle of the dial.
        p.drawEllipse(c + QPointF(0, 2), 13.5, 13.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(c.x() - 3.5, c.y() - 18, 7, 4), 1, 1);
        p.drawRect(QRectF(c.x() - 1.5, c.y() - 15, 3, 3));
        drawPlay(p, c + QPointF(0, 2), 13);
    }
    return img;
}

QImage runTriggerWait()
{
    QImage img = blank(RunSize, RunSize);
    QPainter p(&img);
    begin(p);
    drawDisc(p, RunSize, WaitLight, WaitDark);
    // An hourglass: the run starts when the trigger or the delay says so.
    const qreal cx = RunSize / 2.0;
    p.setPen(pen(Qt::white, 3));
    p.drawLine(QPointF(cx - 11, 16), QPointF(cx + 11, 16));
    p.drawLine(QPointF(cx - 11, 44), QPointF(cx + 11, 44));
    // The outline is symmetrical about x = 30 and about y = 30, with a neck 4 units wide. The path
    // returns to its starting point, so the stroke closes without closeSubpath.
    QPainterPath glass;
    glass.moveTo(cx - 8, 17);
    glass.lineTo(cx + 8, 17);
    glass.cubicTo(cx + 8, 25, cx + 2, 27, cx + 2, 30);
    glass.cubicTo(cx + 2, 33, cx + 8, 35, cx + 8, 43);
    glass.lineTo(cx - 8, 43);
    glass.cubicTo(cx - 8, 35, cx - 2, 33, cx - 2, 30);
    glass.cubicTo(cx - 2, 27, cx - 8, 25, cx - 8, 17);
    p.setPen(pen(Qt::white, 2));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The sand: a small triangle pointing down in the upper half and a larger heap pointing up in
    // the lower half, so part of the time appears to have run.
    p.drawPolygon(QPolygonF({{cx - 5, 21}, {cx + 5, 21}, {cx, 27}}));
    p.drawPolygon(QPolygonF({{cx - 6.5, 42}, {cx + 6.5, 42}, {cx, 36}}));
    return img;
}

// The running button: a stop button (a press stops the run) with a light that
// goes once round its rim every 61 frames.
QImage runFrame(bool timing, int frame)
{
    QImage img = blank(RunSize, RunSize);
    QPainter p(&img);
    begin(p);
    const QPointF c(RunSize / 2.0, RunSize / 2.0);
    drawDisc(p, RunSize, StopLight, StopDark);
    drawStopSquare(p, c, 18);
    // Frames count from 1. Frame 1 gives 0 degrees and frame 61 about 354.1, one step short of a
    // full turn, so that going back to frame 1 continues the movement without showing the same
    // position twice.
    const qreal turn = 360.0 * (frame - 1) / RunFrames;
    const qreal r = 23;
    if (!timing) {
        // A comet: bright head, fading tail behind it (clockwise).
        QConicalGradient tail(c, 90 - turn);
        // A conical gradient runs anticlockwise from its starting angle, while the head moves
        // clockwise, so the fade lies behind the head. It reaches zero at 0.35 of the circle,
        // which makes the tail 126 degrees long; the stop at 1 keeps the rest clear.
        tail.setColorAt(0, QColor(255, 255, 255, 235));
        tail.setColorAt(0.35, QColor(255, 255, 255, 0));
        tail.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(tail), 3.5, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
        const qreal a = qDegreesToRadians(90 - turn);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(r * qCos(a), -r * qSin(a)), 2.6, 2.6);
    } else {
        // Twelve marks of a stopwatch, the lit one moving on with a short trail.
        for (int i = 0; i < 12; ++i) {
            const qreal markAngle = 90 - i * 30.0;
            // How many degrees the light has passed this mark. The added 720 keeps the value
            // positive before fmod, which would otherwise return negative results. In frame 16 the
            // turn is about 88.5: the mark at 60 is 28.5 behind and brightest, those at 30 and 0
            // follow with 170 and 110, and the one at 90 is 358.5 behind and stays dim.
            qreal behind = std::fmod(turn - i * 30.0 + 720.0, 360.0);
            int alpha = 70;
            if (behind < 30)
                alpha = 250;
            else if (behind < 60)
                alpha = 170;
            else if (behind < 90)
                alpha = 110;
            const qreal a = qDegreesToRadians(markAngle);
            p.setPen(QPen(QColor(255, 255, 255, alpha), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF((r - 3) * qCos(a), -(r - 3) * qSin(a)), c + QPointF((r + 1.5) * qCos(a), -(r + 1.5) * qSin(a)));
        }
    }
    return img;
}

// The same disc and square as runFrame, without the moving light.
QImage runStop()
{
    QImage img = blank(RunSize, RunSize);
    QPainter p(&img);
    begin(p);
    drawDisc(p, RunSize, StopLight, StopDark);
    drawStopSquare(p, QPointF(RunSize / 2.0, RunSize / 2.0), 18);
    return img;
}

// The run button's small companion: take one sample now.
QImage manualSample(State state)
{
    // The states are shown on the disc itself, by lighter or darker shades, so this does not go
    // through stateImage, which would put a square plate behind it. Disabled keeps the normal
    // shades here and is greyed at the end.
    const int size = 42;
    QImage img = blank(size, size);
    QPainter p(&img);
    begin(p);
    QColor light(0x66, 0xae, 0xf0), dark(0x1f, 0x5f, 0xb2);
    if (state == State::Hover) {
        light = light.lighter(112);
        dark = dark.lighter(118);
    } else if (state == State::Pressed) {
        light = light.darker(118);
        dark = dark.darker(115);
    }
    if (state == State::Pressed)
        p.translate(0, 1);
    drawDisc(p, size, light, dark);
    const QPointF c(size / 2.0, size / 2.0);
    p.setPen(pen(Qt::white, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 9, 9);
    p.setPen(pen(Qt::white, 2));
    // The four ticks run outwards from the ring, radius 9 to 13, and together with the dot in the
    // middle form a sight.
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(i * 90.0);
        p.drawLine(c + QPointF(9 * qCos(a), 9 * qSin(a)), c + QPointF(13 * qCos(a), 13 * qSin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 3.5, 3.5);
    if (state == State::Hover) {
        p.setPen(pen(QColor(255, 255, 255, 150), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, size / 2.0 - 3.5, size / 2.0 - 3.5);
    }
    p.end();
    return state == State::Disabled ? greyed(img) : img;
}

// The experiment-mode button: a gear.
void drawGear(QPainter& p)
{
    const QPointF c(16, 16);
    QPainterPath gear;
    const int teeth = 8;
    // Four points for each tooth, 11.25 degrees apart: two on the outer radius 13 and two on the
    // inner radius 9.8. That gives 32 points, and the straight lines between them form the tooth
    // tops, flanks and gaps. The 8 teeth repeat every 45 degrees.
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal a = qDegreesToRadians(i * 360.0 / (teeth * 4) - 90 + 360.0 / (teeth * 8));
        const qreal r = (i % 4 == 0 || i % 4 == 1) ? 13 : 9.8;
        const QPointF pt = c + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 4.2, 4.2);
    p.setPen(pen(QColor(0x3c, 0x46, 0x50), 1));
    p.setBrush(vertical(3, 29, QColor(0x93, 0xa2, 0xae), QColor(0x55, 0x63, 0x6f)));
    // The hole is cut out of the shape, not painted over it, so the plate of a hovered or pressed
    // button shows through it.
    p.drawPath(gear.subtracted(hole));
}

// ---------------------------------------------------------------- record button (52 x 52)

const int RecordSize = 52;

QImage recordFrame(int frame)
{
    QImage img = blank(RecordSize, RecordSize);
    QPainter p(&img);
    begin(p);
    drawDisc(p, RecordSize, QColor(0x5c, 0x64, 0x6c), QColor(0x26, 0x2b, 0x30));
    const QPointF c(RecordSize / 2.0, RecordSize / 2.0);
    // Idle (frame 0): a steady red light; capturing: the light pulses once a cycle.
    const qreal pulse = frame == 0 ? 0.0 : 0.5 - 0.5 * qCos(2 * M_PI * (frame - 1) / 30.0);
    if (pulse > 0) {
        QRadialGradient glow(c, 17);
        glow.setColorAt(0.45, QColor(255, 70, 50, int(200 * pulse)));
        glow.setColorAt(1, QColor(255, 70, 50, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 17, 17);
    }
    p.setPen(pen(QColor(255, 255, 255, 220), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 13.5, 13.5);
    QRadialGradient light(c.x() - 3, c.y() - 3, 12);
    light.setColorAt(0, QColor(0xff, 0x8a, 0x7a).lighter(100 + int(20 * pulse)));
    light.setColorAt(1, QColor(0xc4, 0x1d, 0x12));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    // The light grows from a radius of 9 to 10 at the height of the pulse, inside the fixed white
    // ring of radius 13.5.
    p.drawEllipse(c, 9 + pulse, 9 + pulse);
    return img;
}

// The file names of the capture frames 1 to 30: odd numbers from 1 to 33 and
// from 37 to 57, then 58 and 61.
QStringList recordFrameNames()
{
    // The list holds 17 + 11 + 2 = 30 names. A picture's place in the list, not the number in its
    // name, decides which moment of the pulse it shows: writeAll passes the index plus 1, so
    // Sampling_Capture0003.png is frame 2.
    QStringList names;
    for (int n = 1; n <= 33; n += 2)
        names << QString::asprintf("Sampling_Capture%04d.png", n);
    for (int n = 37; n <= 57; n += 2)
        names << QString::asprintf("Sampling_Capture%04d.png", n);
    names << QStringLiteral("Sampling_Capture0058.png") << QStringLiteral("Sampling_Capture0061.png");
    return names;
}

// ---------------------------------------------------------------- application icon

QImage appIcon(int size)
{
    QImage img = blank(size, size);
    QPainter p(&img);
    begin(p);
    // The measures are fractions of the side, so one drawing serves the sizes from 16 to 256. Thin
    // lines have a lower limit of 1 pixel, because at 16 pixels 0.02 of the side would be 0.32 and
    // would almost vanish.
    const qreal s = size;
    const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    QLinearGradient back(tile.topLeft(), tile.bottomRight());
    back.setColorAt(0, QColor(0x2c, 0xb0, 0xe0));
    back.setColorAt(1, QColor(0x17, 0x4f, 0xa6));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(tile, s * 0.2, s * 0.2);
    // The three faint grid lines are left out at 16 and 24 pixels, where they would lie only about
    // 4 to 6 pixels apart behind a trace that is itself 1.4 to 2.2 pixels thick.
    if (size >= 32) {
        p.setPen(QPen(QColor(255, 255, 255, 50), qMax(1.0, s / 64)));
        for (int i = 1; i <= 3; ++i)
            p.drawLine(QPointF(tile.left() + s * 0.1, tile.top() + i * s * 0.235),
                QPointF(tile.right() - s * 0.1, tile.top() + i * s * 0.235));
    }
    // A trace that dips into a V and rises to its newest sample.
    const QPolygonF trace({{s * 0.14, s * 0.34}, {s * 0.30, s * 0.38}, {s * 0.50, s * 0.74}, {s * 0.70, s * 0.38},
        {s * 0.84, s * 0.30}});
    // The translucent dark copy goes first, slightly wider and 2 percent lower, and acts as the
    // shadow of the white trace drawn over it.
    p.setPen(QPen(QColor(0, 0, 0, 45), s * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(trace.translated(0, s * 0.02));
    p.setPen(QPen(Qt::white, s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(trace);
    p.setPen(QPen(QColor(0xb0, 0x70, 0x00), qMax(1.0, s * 0.02)));
    p.setBrush(QColor(0xff, 0xd2, 0x3c));
    p.drawEllipse(trace.last(), s * 0.085, s * 0.085);
    return img;
}

// ---------------------------------------------------------------- calibration lock buttons (32 x 32)

// A padlock: open (shackle swung up and aside) while a calibration point follows
// the live reading, closed once the point holds its reading.
// The handle of the video-analysis position slider (12 x 12).
QImage sliderDot(const QColor& colour)
{
    QImage img = blank(12, 12);
    QPainter p(&img);
    begin(p);
    p.setPen(pen(colour.darker(150), 1));
    p.setBrush(vertical(1, 11, colour.lighter(150), colour));
    p.drawEllipse(QPointF(6, 6), 5, 5);
    p.end();
    return img;
}

// The shackle is drawn before the body, and the legs that enter the body end at y = 15, one unit
// below its upper edge at 14, so the body hides their ends. Closed, both legs go in; open, only
// the right one does and the bow swings out to x = 30.5 and ends in the air at y = 9. The body is
// orange when closed and green when open.
QImage padlock(bool closed)
{
    QImage img = blank(32, 32);
    QPainter p(&img);
    begin(p);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::FlatCap));
    QPainterPath shackle;
    if (closed) {
        shackle.moveTo(9.5, 15);
        shackle.lineTo(9.5, 10);
        // A start at 180 degrees with a negative sweep runs clockwise from the left over the top
        // to the right, which gives the upper half of the ellipse. A positive sweep would bend the
        // shackle downwards.
        shackle.arcTo(QRectF(9.5, 3.5, 13, 13), 180, -180);
        shackle.lineTo(22.5, 15);
    } else {
        shackle.moveTo(22.5, 15);
        shackle.lineTo(22.5, 7);
        shackle.arcTo(QRectF(22.5, 0.5, 8, 13), 180, -180);
        shackle.lineTo(30.5, 9);
    }
    p.drawPath(shackle);
    const QRectF body(5, 14, 22, 16);
    p.setPen(QPen(Ink.darker(120), 1.5));
    p.setBrush(vertical(body.top(), body.bottom(), closed ? Orange.lighter(115) : Green.lighter(125),
        closed ? Orange.darker(115) : Green));
    p.drawRoundedRect(body, 3, 3);
    // The keyhole.
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(16, 20.5), 2.4, 2.4);
    p.drawRect(QRectF(15, 21, 2, 5));
    return img;
}

// ---------------------------------------------------------------- set-up zero button (32 x 32)

// The set-zero button's mark: an empty ring while the zero is off, a green
// disc with a white tick once the reading is taken as zero.
QImage zeroMark(bool set)
{
    QImage img = blank(32, 32);
    QPainter p(&img);
    begin(p);
    const QRectF disc(3, 3, 26, 26);
    if (!set) {
        p.setBrush(QColor(0xfa, 0xfa, 0xfa));
        p.setPen(pen(QColor(0x8c, 0x94, 0x9c), 2.4));
        p.drawEllipse(disc);
        return img;
    }
    p.setPen(pen(Green.darker(125), 1.6));
    // The set state covers the same circle as the empty ring, so the mark does not change its
    // place or size when it is switched.
    p.setBrush(vertical(disc.top(), disc.bottom(), Green.lighter(120), Green.darker(110)));
    p.drawEllipse(disc);
    QPainterPath tick;
    tick.moveTo(9.5, 16.5);
    tick.lineTo(14, 21);
    tick.lineTo(22.5, 11.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(Qt::white, 3.4));
    p.drawPath(tick);
    return img;
}

// ---------------------------------------------------------------- plot line styles (100 x 20)

// The four ways a series may be drawn, as the set-up's pen-style choice shows
// them: black on a transparent ground, the line along the middle.
enum class LineStyle { Solid, Dashed, LineAndDots, Dots };

QImage lineStyle(LineStyle style)
{
    QImage img = blank(100, 20);
    QPainter p(&img);
    begin(p);
    const qreal y = 10.0;
    const QColor ink(0, 0, 0);
    switch (style) {
    case LineStyle::Solid:
        p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::FlatCap));
        // With the centre at y = 10 a 2-pixel line fills pixel rows 9 and 10 exactly and stays
        // fully black, and the flat caps end it at x = 4 and 96.
        p.drawLine(QPointF(4, y), QPointF(96, y));
        break;
    case LineStyle::Dashed:
        // 16-pixel dashes with 12-pixel gaps: four whole dashes fill the width.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (qreal x = 0; x + 16 <= 100; x += 28)
            p.drawRect(QRectF(x, y - 1.0, 16, 2.0));
        break;
    case LineStyle::LineAndDots:
        p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(4, y), QPointF(96, y));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (qreal x = 10; x < 100; x += 20)
            p.drawEllipse(QPointF(x, y), 3.5, 3.5);
        break;
    case LineStyle::Dots:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // Five dots, at x = 10, 30, 50, 70 and 90, spaced evenly so that the pattern has equal
        // margins of 10 on both sides. The line with dots uses the same places.
        for (qreal x = 10; x < 100; x += 20)
            p.drawEllipse(QPointF(x, y), 3.5, 3.5);
        break;
    }
    return img;
}

// ---------------------------------------------------------------- battery (connection button)

// A battery lying on its side, drawn at 58 x 24 and shown at 29 x 12: its
// charge as a filled part of the body, red when nearly empty, amber in the
// middle band, green when full.
QImage battery(qreal charge, const QColor& colour)
{
    // The charge is a fraction from 0 to 1; it is not limited here, so a value above 1 would run
    // out of the casing. The colour is the caller's choice and is not derived from the charge.
    QImage img = blank(58, 24);
    QPainter p(&img);
    begin(p);
    const QRectF body(2, 2, 48, 20);
    // The terminal cap.
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRoundedRect(QRectF(50, 7.5, 5, 9), 1.5, 1.5);
    // The casing and its dark outline.
    p.setBrush(vertical(body.top(), body.bottom(), QColor(0xfa, 0xfa, 0xfa), QColor(0xd8, 0xdc, 0xe0)));
    p.setPen(pen(Ink, 2.4));
    p.drawRoundedRect(body, 4, 4);
    // The charge, inside a margin.
    const QRectF inside = body.adjusted(4, 4, -4, -4);
    QRectF fill = inside;
    // The inside is 40 units wide: the body's 48 less a margin of 4 on either side. A charge of
    // 0.15 thus gives a bar of 6 units, 0.55 one of 22, and 1.0 the full 40.
    fill.setWidth(inside.width() * charge);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(fill.top(), fill.bottom(), colour.lighter(125), colour.darker(110)));
    p.drawRoundedRect(fill, 2, 2);
    return img;
}

// ---------------------------------------------------------------- writing

bool save(const QDir& root, const QString& path, const QImage& img)
{
    // The image format follows from the file's extension. QImage::save does not create folders, so
    // the path is made first; when that fails, the save fails as well and is reported. The callers
    // collect the result with ok &= save(...), which still runs the call after an earlier failure,
    // so one unwritable file does not keep the others from being written.
    const QString file = root.filePath(path);
    QDir().mkpath(QFileInfo(file).path());
    if (!img.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- history rows and notes window

// A run's folder (32 x 32): the plain one, and the two that mark a run tied to a
// video (a film strip) or made by the video analysis (a tracked path).
enum class FolderMark { None, Film, Track };

// Paints the folder in three layers: back panel with its tab, front panel, and the mark on the
// front. Hover and pressed change only the shades; the shift of a pressed picture is applied by
// folderImage before this is called. Disabled looks like normal here.
void drawFolder(QPainter& p, FolderMark mark, State state)
{
    QColor back(0xe9, 0xb9, 0x49), front(0xfb, 0xd8, 0x6c), edge(0x9a, 0x6f, 0x14);
    if (state == State::Hover) {
        back = back.lighter(108);
        front = front.lighter(108);
    } else if (state == State::Pressed) {
        back = back.darker(112);
        front = front.darker(112);
    }
    p.setPen(pen(edge, 1));
    p.setBrush(vertical(5, 27, back, back.darker(110)));
    p.drawPolygon(QPolygonF({{2.5, 6.5}, {12.5, 6.5}, {14.5, 9.5}, {29.5, 9.5}, {29.5, 27.5}, {2.5, 27.5}}));
    p.setBrush(vertical(12, 28, front, front.darker(108)));
    p.drawRect(QRectF(2.5, 12.5, 27, 15));
    switch (mark) {
    case FolderMark::None:
        break;
    case FolderMark::Film: {
        p.setPen(pen(QColor(0x20, 0x24, 0x28), 1));
        p.setBrush(QColor(0x38, 0x3e, 0x44));
        p.drawRect(QRectF(8.5, 14.5, 15, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Four pairs of sprocket holes at a pitch of 3.5, from x = 10 to 22.3, above and below the
        // blue picture area, which spans nearly the same width.
        for (int i = 0; i < 4; ++i) {
            p.drawRect(QRectF(10 + i * 3.5, 15.5, 1.8, 1.5));
            p.drawRect(QRectF(10 + i * 3.5, 23.2, 1.8, 1.5));
        }
        p.setBrush(QColor(0x7c, 0xc0, 0xf0));
        p.drawRect(QRectF(10, 18, 12, 4.5));
        break;
    }
    case FolderMark::Track: {
        QPainterPath path;
        path.moveTo(6, 25);
        path.cubicTo(11, 14, 17, 26, 26, 15);
        p.setPen(QPen(QColor(0xca, 0x37, 0x00), 1.5, Qt::DashLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(pen(QColor(0x80, 0x20, 0x00), 1));
        p.setBrush(QColor(0xff, 0x6a, 0x2a));
        // pointAtPercent measures along the length of the path, so these are its start, its middle
        // and its end.
        for (qreal t : {0.0, 0.5, 1.0})
            p.drawEllipse(path.pointAtPercent(t), 2.2, 2.2);
        break;
    }
    }
}

// The states of a folder show in its colours and shift alone, without the plate that binImage puts
// under the bin.
QImage folderImage(FolderMark mark, State state)
{
    QImage img = blank(32, 32);
    QPainter p(&img);
    begin(p);
    if (state == State::Pressed)
        p.translate(0, 1);
    drawFolder(p, mark, state);
    return img;
}

// The delete button of a history row (24 x 24): a waste bin.
void drawBin(QPainter& p, const QColor& body)
{
    const QColor edge = body.darker(160);
    p.setPen(pen(edge, 1));
    p.setBrush(vertical(7, 22, body.lighter(125), body));
    p.drawPolygon(QPolygonF({{5.5, 7.5}, {18.5, 7.5}, {17.5, 21.5}, {6.5, 21.5}}));
    p.setPen(pen(body.lighter(160), 1.2));
    for (qreal x : {9.5, 12.0, 14.5})
        p.drawLine(QPointF(x, 10), QPointF(x, 19));
    p.setPen(pen(edge, 1));
    p.setBrush(vertical(3, 7, body.lighter(140), body.lighter(105)));
    p.drawRoundedRect(QRectF(3.5, 4.5, 17, 3), 1, 1);
    p.drawRect(QRectF(9.5, 2.5, 5, 2));
}

QImage binImage(State state)
{
    QImage img = blank(24, 24);
    QPainter p(&img);
    begin(p);
    if (state == State::Hover || state == State::Pressed)
        drawPlate(p, 24, state);
    if (state == State::Pressed)
        p.translate(0, 1);
    // The bin turns red only under the mouse or when pressed. Disabled is drawn in the normal grey
    // and then faded.
    drawBin(p, state == State::Normal || state == State::Disabled ? QColor(0x6a, 0x77, 0x82) : Red);
    p.end();
    return state == State::Disabled ? greyed(img) : img;
}

// Paragraph alignment choices of the notes window (25 x 25): text lines set
// left, centred or right.
QImage alignImage(Qt::Alignment align)
{
    QImage img = blank(25, 25);
    QPainter p(&img);
    // The lengths of the five lines in pixels. The longest, 19, fills the text area from x = 3 to
    // 22, so it lies at the same place in all three alignments; a line of 13 starts at 3, 6 or 9
    // for left, centred and right. Any alignment other than centred or right is drawn as left.
    const qreal widths[] = {19, 13, 19, 10, 16};
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (int i = 0; i < 5; ++i) {
        const qreal w = widths[i];
        qreal x = 3;
        if (align == Qt::AlignHCenter)
            x = (25 - w) / 2;
        else if (align == Qt::AlignRight)
            x = 22 - w;
        p.drawRect(QRectF(x, 4 + i * 4, w, 2));
    }
    return img;
}

// The notes window's colour buttons (30 x 30). The window paints the chosen
// colour into the square left clear in each: (7, 7) to (17, 17) for the text
// colour, (12, 12) to (22, 22) for the background, so both pictures must stay
// transparent there.
QImage textColourImage()
{
    QImage img = blank(30, 30);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::NoBrush);
    // The 1-pixel frame is centred on 6.5 and 17.5, so it fills pixel rows and columns 6 and 17
    // and leaves exactly 7 to 17 clear. The empty brush keeps that square transparent.
    p.drawRect(QRectF(6.5, 6.5, 11, 11));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(15);
    p.setFont(f);
    p.setPen(Ink);
    p.drawText(QRectF(16, 13, 14, 17), Qt::AlignCenter, QStringLiteral("A"));
    return img;
}

QImage backgroundColourImage()
{
    QImage img = blank(30, 30);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::NoBrush);
    // The frame occupies pixel rows and columns 11 and 22, and with the empty brush it leaves the
    // square between them unfilled for the chosen colour.
    p.drawRect(QRectF(11.5, 11.5, 11, 11));
    // A paint bucket tipping its paint towards the square.
    p.save();
    p.translate(7.5, 10);
    p.rotate(-30);
    p.setPen(pen(Ink, 1));
    p.setBrush(vertical(-5, 5, QColor(0xe8, 0xed, 0xf1), QColor(0xb0, 0xbc, 0xc6)));
    p.drawPolygon(QPolygonF({{-4.5, -4.5}, {4.5, -4.5}, {3.5, 4.5}, {-3.5, 4.5}}));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-4.5, -8.5, 9, 8), 0, 180 * 16);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawEllipse(QPointF(10, 16.5), 1.5, 2);
    return img;
}

// The print button (25 x 25).
void drawPrinter(QPainter& p)
{
    const QColor edge(0x4b, 0x5a, 0x66);
    p.setPen(pen(edge, 1));
    // Drawn from back to front: the paper standing behind, the printer's body over its lower edge,
    // then the printed sheet over the body's lower part.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 2.5, 12, 7));
    p.setBrush(vertical(8, 18, QColor(0x9c, 0xa9, 0xb4), QColor(0x5f, 0x6d, 0x79)));
    p.drawRoundedRect(QRectF(2.5, 8.5, 20, 10), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 14.5, 12, 8));
    p.setPen(pen(QColor(0xa3, 0xb0, 0xbb), 1));
    p.drawLine(QPointF(8.5, 17.5), QPointF(16.5, 17.5));
    p.drawLine(QPointF(8.5, 20), QPointF(14.5, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(Green.lighter(120));
    p.drawEllipse(QPointF(19, 11.5), 1.2, 1.2);
}

// A letter A of strokes with a short underline: the table's font settings.
void drawFontGlyph(QPainter& p)
{
    p.setPen(pen(QColor(0x3d, 0x4a, 0x57), 2.4));
    p.drawLine(QPointF(5.5, 19.5), QPointF(12.5, 3.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(19.5, 19.5));
    p.drawLine(QPointF(8.5, 13.5), QPointF(16.5, 13.5));
    p.setPen(pen(Green.darker(120), 2));
    p.drawLine(QPointF(4.5, 22.5), QPointF(20.5, 22.5));
}

// The tool-bar toggle of the table: an arrow into the bar (closing) or out of it.
QImage toolBarToggle(bool closing)
{
    QImage img = blank(24, 24);
    QPainter p(&img);
    begin(p);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(4, 20, QColor(0x9c, 0xa9, 0xb4), QColor(0x5f, 0x6d, 0x79)));
    // The tip is the last point: closing points left to x = 6, opening right to x = 18.
    QPolygonF arrow;
    if (closing)
        arrow << QPointF(16, 4) << QPointF(16, 20) << QPointF(6, 12);
    else
        arrow << QPointF(8, 4) << QPointF(8, 20) << QPointF(18, 12);
    p.drawPolygon(arrow);
    p.end();
    return img;
}

bool writeHistoryAndNotes(const QDir& root)
{
    // The names are saved exactly as written, including the spelling delet_ and the mixed case, so
    // code that loads these pictures has to use the same spelling.
    bool ok = true;
    ok &= save(root, QStringLiteral("History/folder_normal.png"), folderImage(FolderMark::None, State::Normal));
    ok &= save(root, QStringLiteral("History/folder_press.png"), folderImage(FolderMark::None, State::Pressed));
    ok &= save(root, QStringLiteral("History/folder_rollover.png"), folderImage(FolderMark::None, State::Hover));
    ok &= save(root, QStringLiteral("History/Video-Sync-folder.png"), folderImage(FolderMark::Film, State::Normal));
    ok &= save(
        root, QStringLiteral("History/Video-Analysis-folder.png"), folderImage(FolderMark::Track, State::Normal));
    ok &= save(root, QStringLiteral("History/delet_normal.png"), binImage(State::Normal));
    ok &= save(root, QStringLiteral("History/delet_press.png"), binImage(State::Pressed));
    ok &= save(root, QStringLiteral("History/delet_rollover.png"), binImage(State::Hover));
    ok &= save(root, QStringLiteral("History/delet_disable.png"), binImage(State::Disabled));

    ok &= save(root, QStringLiteral("notes/Align-left_normal.png"), alignImage(Qt::AlignLeft));
    ok &= save(root, QStringLiteral("notes/Align-center_normal.png"), alignImage(Qt::AlignHCenter));
    ok &= save(root, QStringLiteral("notes/Align-right_normal.png"), alignImage(Qt::AlignRight));
    ok &= save(root, QStringLiteral("notes/foreground-color_normal.png"), textColourImage());
    ok &= save(root, QStringLiteral("notes/background-color_normal.png"), backgroundColourImage());

    // Runs parallel to printSuffixes below: entry i of one names the state that entry i of the
    // other stands for. Both sets of table buttons use the same pair of arrays.
    const State states[4] = {State::Normal, State::Pressed, State::Hover, State::Disabled};
    const char* const printSuffixes[4] = {"normal", "press", "Rollover", "disable"};
    for (int i = 0; i < 4; ++i)
        ok &= save(root, QStringLiteral("table/Print_%1.png").arg(QLatin1String(printSuffixes[i])),
            stateImage(25, states[i], [](QPainter& p) { drawPrinter(p); }));
    for (int i = 0; i < 4; ++i)
        ok &= save(root, QStringLiteral("table/Properties_%1.png").arg(QLatin1String(printSuffixes[i])),
            stateImage(25, states[i], [](QPainter& p) { drawFontGlyph(p); }));
    ok &= save(root, QStringLiteral("table/Closing-toolbar.png"), toolBarToggle(true));
    ok &= save(root, QStringLiteral("table/Opening-toolbar.png"), toolBarToggle(false));
    return ok;
}

// ---------------------------------------------------------------- set-up summary marks (30 x 30)

// A seal with a tick: the sensor's user calibration is in force.
QImage calibratedMark()
{
    QImage img = blank(30, 30);
    QPainter p(&img);
    begin(p);
    const QPointF c(15, 15);
    QPolygonF seal;
    // The radius alternates between 13.5 and 11 every 15 degrees, which gives a seal with twelve
    // points.
    for (int i = 0; i < 24; ++i) {
        const qreal a = qDegreesToRadians(i * 15.0);
        const qreal r = i % 2 ? 11.0 : 13.5;
        seal << c + QPointF(r * qCos(a), r * qSin(a));
    }
    p.setPen(pen(Blue.darker(140), 1.2));
    p.setBrush(vertical(2, 28, Blue.lighter(130), Blue.darker(110)));
    p.drawPolygon(seal);
    QPainterPath tick;
    tick.moveTo(9.5, 15.5);
    tick.lineTo(13.5, 19.5);
    tick.lineTo(20.5, 11);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(Qt::white, 3));
    p.drawPath(tick);
    return img;
}

// A zero on a base line with an arrow onto it: the reading is taken as zero.
QImage setZeroMark()
{
    QImage img = blank(30, 30);
    QPainter p(&img);
    begin(p);
    p.setPen(pen(Green.darker(130), 1.2));
    p.setBrush(vertical(3, 27, Green.lighter(125), Green.darker(105)));
    p.drawRoundedRect(QRectF(3.5, 3.5, 23, 23), 5, 5);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(15);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(3.5, 2.5, 23, 19), Qt::AlignCenter, QStringLiteral("0"));
    p.setPen(pen(Qt::white, 2));
    p.drawLine(QPointF(8, 22.5), QPointF(22, 22.5));
    return img;
}

// A signal rising through a dashed level, the crossing marked: the run waits
// for this measurement to cross its trigger level.
QImage triggerMark()
{
    QImage img = blank(30, 30);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(Orange.darker(120), 1.6, Qt::DashLine, Qt::FlatCap));
    p.drawLine(QPointF(3, 15), QPointF(27, 15));
    QPainterPath signal;
    signal.moveTo(3, 24);
    // The two curves join at (15, 15), exactly on the dashed level at y = 15, and the dot below is
    // placed there as well. Moving the level means moving the joint and the dot with it.
    signal.cubicTo(9, 24, 11, 22, 15, 15);
    signal.cubicTo(18, 9, 21, 6, 27, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(Ink, 2.4));
    p.drawPath(signal);
    p.setPen(pen(Red.darker(130), 1));
    p.setBrush(Red);
    p.drawEllipse(QPointF(15, 15), 3.6, 3.6);
    return img;
}

// The face of a logger's sensor socket: a dark ring with its pins and key.
void drawSocket(QPainter& p, QPointF c, qreal r)
{
    // Lengths are given as parts of r, pen width included, so the socket can be drawn at any size
    // and place.
    p.setPen(pen(Ink.darker(130), r * 0.09));
    p.setBrush(vertical(c.y() - r, c.y() + r, QColor(0x6a, 0x76, 0x80), Ink.darker(120)));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xec, 0xf0));
    // Five pins from 200 to 340 degrees in steps of 35. With y pointing down these lie on the
    // upper half, symmetrical about 270 degrees, the top; the key below the centre takes the
    // opposite side.
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(200.0 + i * 35.0);
        p.drawEllipse(c + QPointF(r * 0.55 * qCos(a), r * 0.55 * qSin(a)), r * 0.11, r * 0.11);
    }
    p.drawRoundedRect(QRectF(c.x() - r * 0.12, c.y() + r * 0.35, r * 0.24, r * 0.4), r * 0.05, r * 0.05);
}

// The sensor row's port picture (30 x 30): a sensor socket; it opens the full set-up.
QImage portSocket()
{
    QImage img = blank(30, 30);
    QPainter p(&img);
    begin(p);
    drawSocket(p, QPointF(15, 15), 12);
    return img;
}

// The port badge's background (33 x 33): a dark disc, so that a white number reads on it.
QImage portBadge()
{
    QImage img = blank(33, 33);
    QPainter p(&img);
    begin(p);
    p.setPen(pen(Ink.darker(140), 1.2));
    p.setBrush(vertical(1, 32, QColor(0x5a, 0x66, 0x70), Ink.darker(125)));
    p.drawEllipse(QPointF(16.5, 16.5), 15, 15);
    return img;
}

// ---------------------------------------------------------------- sampling modes (100 x 100)

// The two run modes of the sampling-mode dialog on a round tile: samples taken
// at a steady rate along a curve (auto sampling), and a stopwatch over a
// photogate's beam (event-based time measuring). The chosen mode in colour,
// the other one greyed.
QImage runModeImage(bool timing, bool chosen)
{
    QImage img = blank(100, 100);
    QPainter p(&img);
    begin(p);
    const QColor light = timing ? TimingLight : RunLight;
    const QColor dark = timing ? TimingDark : RunDark;
    // drawDisc centres its disc on half its size from the origin, so moving the origin by 5 puts
    // the 90-pixel disc in the middle of the 100-pixel picture. The transform is reset at once
    // because the symbols are given in coordinates of the whole picture.
    p.translate(5, 5);
    drawDisc(p, 90, light, dark);
    p.resetTransform();
    if (!timing) {
        QPainterPath wave;
        wave.moveTo(22, 58);
        for (int x = 22; x <= 78; ++x)
            wave.lineTo(x, 52 - 16 * qSin((x - 22) / 56.0 * 2 * M_PI));
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(Qt::white, 3.5));
        p.drawPath(wave);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The samples use the same formula as the curve, so they lie on it: one full sine wave
        // over 56 pixels, 16 high, about y = 52. A step of 8 gives eight dots, from x = 22 to 78.
        for (int x = 22; x <= 78; x += 8)
            p.drawEllipse(QPointF(x, 52 - 16 * qSin((x - 22) / 56.0 * 2 * M_PI)), 4, 4);
        p.setPen(pen(QColor(255, 255, 255, 170), 2));
        p.drawLine(QPointF(20, 76), QPointF(80, 76));
    } else {
        const QPointF c(50, 54);
        p.setPen(pen(Qt::white, 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 24, 24);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(43, 20, 14, 7), 2, 2);
        p.drawRect(QRectF(47.5, 25, 5, 6));
        p.setPen(pen(Qt::white, 4));
        p.drawLine(c, c + QPointF(0, -16));
        p.drawLine(c, c + QPointF(11, 6));
        // The gate's beam across the dial.
        p.setPen(QPen(QColor(0xff, 0x5a, 0x4a), 3, Qt::DashLine, Qt::FlatCap));
        p.drawLine(QPointF(18, 84), QPointF(82, 84));
    }
    p.end();
    return chosen ? img : greyed(img);
}

// ---------------------------------------------------------------- timing scenes (160 x 120)

const QColor TrackColour(0x8a, 0x94, 0x9c);
// These colours belong to the small scenes drawn by timingScene. The wizard's larger scenes
// further down have constants with the same names but other values in their own namespace, so a
// change here does not reach them.
const QColor CartColour(0x2f, 0x6f, 0xb8);
const QColor GateColour(0xd0, 0x60, 0x20);
const QColor BeamColour(0xe0, 0x20, 0x20);

// y is the upper edge of the rail, the height on which carts and gates stand.
void drawTrack(QPainter& p, qreal y)
{
    p.setPen(pen(TrackColour.darker(130), 1.2));
    p.setBrush(vertical(y, y + 6, TrackColour.lighter(120), TrackColour));
    p.drawRoundedRect(QRectF(6, y, 148, 6), 2, 2);
}

// A photogate standing on the track at x: two legs joined at the top, and the
// red beam between them at beamY.
void drawGate(QPainter& p, qreal x, qreal bottom, qreal top, qreal beamY)
{
    p.setPen(pen(GateColour.darker(140), 1.2));
    p.setBrush(vertical(top, bottom, GateColour.lighter(125), GateColour));
    QPainterPath gate;
    // The legs begin 5 below the top and the bridge is 7 high, so they overlap by 2 and simplified
    // joins them into one outline without lines across the corners. The opening between the legs
    // is 14 wide, from x - 7 to x + 7, and the beam spans just that.
    gate.addRoundedRect(QRectF(x - 13, top, 26, 7), 2, 2);
    gate.addRect(QRectF(x - 13, top + 5, 6, bottom - top - 5));
    gate.addRect(QRectF(x + 7, top + 5, 6, bottom - top - 5));
    p.drawPath(gate.simplified());
    p.setPen(QPen(BeamColour, 1.6, Qt::DashLine, Qt::FlatCap));
    p.drawLine(QPointF(x - 7, beamY), QPointF(x + 7, beamY));
}

// A cart on the track whose bottom edge is at bottom, its left end at x; with
// a flag on top when flag is set, a small gate of its own when gate is set.
void drawCart(QPainter& p, qreal x, qreal bottom, bool flag, bool gate, const QColor& colour = CartColour)
{
    const qreal w = 44;
    // The flag and the cart's own gate are drawn before the body, which begins at bottom - 20 and
    // so covers their lower ends at bottom - 18 and bottom - 17. The flag reaches from bottom - 42
    // to bottom - 18; with the rail at 96 that is 54 to 78, and the beams at 66 in the scenes
    // cross it in the middle.
    if (flag) {
        p.setPen(pen(Ink, 1));
        p.setBrush(QColor(0x30, 0x30, 0x30));
        p.drawRect(QRectF(x + w / 2 - 7, bottom - 42, 14, 24));
    }
    if (gate)
        drawGate(p, x + w / 2, bottom - 17, bottom - 42, bottom - 30);
    p.setPen(pen(colour.darker(140), 1.2));
    p.setBrush(vertical(bottom - 20, bottom - 6, colour.lighter(130), colour));
    p.drawRoundedRect(QRectF(x, bottom - 20, w, 14), 3, 3);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QPointF(x + 9, bottom - 4), 4.5, 4.5);
    p.drawEllipse(QPointF(x + w - 9, bottom - 4), 4.5, 4.5);
}

void motionArrow(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(pen(Ink, 2));
    p.drawLine(from, to);
    // atan2 in screen coordinates gives just the angle that arrowHead expects, with y pointing
    // down. An arrow from (134, 30) to (106, 30) has an angle of 180 degrees and points left, its
    // tip at the end of the line.
    const qreal angle = qRadiansToDegrees(qAtan2(to.y() - from.y(), to.x() - from.x()));
    p.setBrush(Ink);
    arrowHead(p, to, angle, 7);
}

// The scene number selects one of four drawings on a common pale card; any other number gives the
// empty card.
QImage timingScene(int scene)
{
    QImage img = blank(160, 120);
    QPainter p(&img);
    begin(p);
    p.setPen(pen(QColor(0xc8, 0xd0, 0xd8), 1));
    p.setBrush(QColor(0xf6, 0xf8, 0xfa));
    p.drawRoundedRect(QRectF(0.5, 0.5, 159, 119), 8, 8);
    const qreal rail = 96;
    switch (scene) {
    case 0: // a cart whose flag passes one gate
        drawTrack(p, rail);
        drawGate(p, 100, rail, 40, 66);
        drawCart(p, 54, rail, true, false);
        motionArrow(p, QPointF(24, 30), QPointF(60, 30));
        break;
    case 1: // a cart with a flag and two gates
        drawTrack(p, rail);
        drawGate(p, 60, rail, 40, 66);
        drawGate(p, 124, rail, 40, 66);
        drawCart(p, 14, rail, true, false);
        motionArrow(p, QPointF(20, 26), QPointF(52, 26));
        p.setPen(pen(Ink, 1.2));
        p.drawLine(QPointF(60, 32), QPointF(124, 32));
        p.drawLine(QPointF(60, 28), QPointF(60, 36));
        p.drawLine(QPointF(124, 28), QPointF(124, 36));
        break;
    case 2: { // a pendulum swinging through a gate
        const QPointF pivot(80, 14);
        p.setPen(pen(Ink, 3));
        p.drawLine(QPointF(50, 12), QPointF(110, 12));
        p.setPen(QPen(QColor(0xa0, 0xa8, 0xb0), 1.2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // The path of the swing, centred on the lowest point: from -55 degrees the arc runs 70
        // degrees clockwise to -125, 35 on either side of straight down. The cord is 70 long, so
        // the lowest point is at y = 14 + 70 = 84, the height of the beam passed to drawGate next.
        p.drawArc(QRectF(pivot.x() - 70, pivot.y() - 70, 140, 140), -55 * 16, -70 * 16);
        drawGate(p, 80, 112, 66, 84);
        // The bob hangs 22 degrees to the left of the vertical, at about (53.8, 78.9), on the
        // dashed path because it uses the same length of 70.
        const QPointF bob(pivot.x() + 70 * qSin(qDegreesToRadians(-22.0)), pivot.y() + 70 * qCos(qDegreesToRadians(-22.0)));
        p.setPen(pen(Ink, 1.6));
        p.drawLine(pivot, bob);
        p.setPen(pen(CartColour.darker(140), 1.2));
        p.setBrush(vertical(bob.y() - 8, bob.y() + 8, CartColour.lighter(140), CartColour));
        p.drawEllipse(bob, 8, 8);
        break;
    }
    case 3: // two carts, each with a gate of its own, about to collide
        drawTrack(p, rail);
        drawCart(p, 16, rail, false, true);
        drawCart(p, 100, rail, false, true, Green);
        motionArrow(p, QPointF(26, 30), QPointF(56, 30));
        motionArrow(p, QPointF(134, 30), QPointF(106, 30));
        break;
    default:
        break;
    }
    return img;
}

bool writeSetupSummaryAndModes(const QDir& root)
{
    bool ok = true;
    ok &= save(root, QStringLiteral("Setup/calibrated.png"), calibratedMark());
    ok &= save(root, QStringLiteral("Setup/set-zero.png"), setZeroMark());
    ok &= save(root, QStringLiteral("Setup/trigger.png"), triggerMark());
    ok &= save(root, QStringLiteral("Setup/setup.png"), portSocket());
    ok &= save(root, QStringLiteral("Setup/portIcon.png"), portBadge());

    // The first argument selects the mode and the second whether it is the chosen one, so each
    // mode is saved once in colour and once greyed.
    ok &= save(root, QStringLiteral("RunModes/Auto_play.png"), runModeImage(false, true));
    ok &= save(root, QStringLiteral("RunModes/Auto_disable.png"), runModeImage(false, false));
    ok &= save(root, QStringLiteral("RunModes/Event_play.png"), runModeImage(true, true));
    ok &= save(root, QStringLiteral("RunModes/Event_disable.png"), runModeImage(true, false));

    ok &= save(root, QStringLiteral("TimingWizard/online/cart1.png"), timingScene(0));
    ok &= save(root, QStringLiteral("TimingWizard/online/cart2.png"), timingScene(1));
    ok &= save(root, QStringLiteral("TimingWizard/online/pendulum.png"), timingScene(2));
    ok &= save(root, QStringLiteral("TimingWizard/online/2carts.png"), timingScene(3));
    return ok;
}

bool writeAll(const QDir& root)
{
    // Gathers the results without stopping: each save runs whatever happened before, prints its
    // own message on failure, and the sum of them is returned.
    bool ok = true;
    const State states[4] = {State::Normal, State::Pressed, State::Hover, State::Disabled};
    for (const ToolBarIcon& icon : kToolBarIcons)
        for (int i = 0; i < 4; ++i)
            ok &= save(root,
                QString::fromLatin1(icon.folder) + QString::fromLatin1(icon.word) + QString::fromLatin1(icon.suffixes[i]),
                stateImage(32, states[i], [&](QPainter& p) { drawTool(p, icon.tool); }));

    const char* const gearSuffixes[4] = {"normal", "press", "rollover", "disable"};
    for (int i = 0; i < 4; ++i)
        ok &= save(root, QStringLiteral("RunModes/settings_%1.png").arg(QLatin1String(gearSuffixes[i])),
            stateImage(32, states[i], [](QPainter& p) { drawGear(p); }));

    ok &= save(root, QStringLiteral("RunButton/normal-sampling/sampling_auto.png"), runIdle(false));
    ok &= save(root, QStringLiteral("RunButton/timing/sampling_event.png"), runIdle(true));
    ok &= save(root, QStringLiteral("RunButton/triggerWait.png"), runTriggerWait());
    ok &= save(root, QStringLiteral("RunButton/stop.png"), runStop());
    // Both animations count from 1 to RunFrames, and the number in the file name, padded to four
    // digits, is the frame number that runFrame expects.
    for (int i = 1; i <= RunFrames; ++i) {
        ok &= save(root, QString::asprintf("RunButton/normal-sampling/64_sampling%04d.png", i), runFrame(false, i));
        ok &= save(root, QString::asprintf("RunButton/timing/64_measuring%04d.png", i), runFrame(true, i));
    }
    const char* const manualSuffixes[4] = {"normal", "press", "rollover", "disabled"};
    for (int i = 0; i < 4; ++i)
        ok &= save(root, QStringLiteral("RunButton/ManualSampling_%1.png").arg(QLatin1String(manualSuffixes[i])),
            manualSample(states[i]));

    ok &= save(root, QStringLiteral("VideoCaptureButton/CaptureVideo_normal3.png"), recordFrame(0));
    const QStringList frames = recordFrameNames();
    for (int i = 0; i < frames.size(); ++i)
        ok &= save(root, QStringLiteral("VideoCaptureButton/") + frames[i], recordFrame(i + 1));

    // For the pictures that exist in one or two states only and therefore are not in
    // kToolBarIcons, whose rows are written in four states.
    auto tool = [&](Tool t, State state) {
        return stateImage(32, state, [&](QPainter& p) { drawTool(p, t); });
    };
    ok &= save(root, QStringLiteral("Video/Tracking_Normal.png"), tool(Tool::Tracking, State::Normal));
    ok &= save(root, QStringLiteral("Video/Tracking_Disable.png"), tool(Tool::Tracking, State::Disabled));
    ok &= save(root, QStringLiteral("Video/TrackPause_Normal.png"), tool(Tool::TrackPause, State::Normal));
    ok &= save(root, QStringLiteral("Video/Auto_Normal.png"), tool(Tool::AutoMode, State::Normal));
    ok &= save(root, QStringLiteral("Video/Manual_Normal.png"), tool(Tool::ManualMode, State::Normal));
    ok &= save(root, QStringLiteral("Video/Slider-dot_normal.png"), sliderDot(Blue));
    ok &= save(root, QStringLiteral("Video/Slider-dot_disable.png"), sliderDot(QColor(0xaa, 0xaa, 0xaa)));
    ok &= save(root, QStringLiteral("Video/Lock_Open.png"), padlock(false));
    ok &= save(root, QStringLiteral("Video/Lock_Close.png"), padlock(true));
    ok &= save(root, QStringLiteral("Setup/unchecked-icon.png"), zeroMark(false));
    ok &= save(root, QStringLiteral("Setup/checked_icon.png"), zeroMark(true));
    ok &= save(root, QStringLiteral("line_styles_line.png"), lineStyle(LineStyle::Solid));
    ok &= save(root, QStringLiteral("line_styles_dashed-line.png"), lineStyle(LineStyle::Dashed));
    ok &= save(root, QStringLiteral("line_styles_line-dots.png"), lineStyle(LineStyle::LineAndDots));
    ok &= save(root, QStringLiteral("line_styles_dots.png"), lineStyle(LineStyle::Dots));

    for (int size : {16, 24, 32, 48, 64, 128, 256})
        ok &= save(root, QStringLiteral("AppIcon/velmo_%1.png").arg(size), appIcon(size));
    // Three fixed levels, each with its own colour; 0.15 still leaves a visible red rest in the
    // battery that is called empty.
    ok &= save(root, QStringLiteral("Battery/battery_empty.png"), battery(0.15, Red));
    ok &= save(root, QStringLiteral("Battery/battery_middle.png"), battery(0.55, Orange));
    ok &= save(root, QStringLiteral("Battery/battery_full.png"), battery(1.0, Green));
    // The sub-window icon: nothing, so that the title bars show only their titles.
    ok &= save(root, QStringLiteral("transperentIcon.png"), blank(16, 16));
    ok &= writeHistoryAndNotes(root);
    ok &= writeSetupSummaryAndModes(root);
    return ok;
}

} // namespace shellpics

// ---------------------------------------------------------------- meters window
//
// The meters' backgrounds in three sizes (squares of 200, 400 and 600 pixels,
// which the meters centre in their view), the texture of the bar's filled part,
// and the meters tool bar's four buttons. The meters draw their own scales in
// white, so the dial and the bar lie on dark faces; each geometry follows the
// meter that draws over it (dial radius 0.3 of the side, bar and colour patch
// where the meters place them).

namespace meterpics {

using shellpics::begin;
using shellpics::blank;
using shellpics::pen;
using shellpics::vertical;

const QColor PanelLight(0x4a, 0x56, 0x62), PanelDark(0x24, 0x2c, 0x34);
const QColor Face(0x14, 0x1a, 0x20);
const QColor Rim(0x9a, 0xa8, 0xb4);

// The dark panel that every background sits on, inside a margin.
void drawPanel(QPainter& p, qreal s)
{
    // Sizes and pen widths are fractions of the side, so the three picture sizes show the same
    // panel. The functions for the backgrounds call this first and draw their own part over it.
    const QRectF panel(s * 0.02, s * 0.02, s * 0.96, s * 0.96);
    p.setPen(QPen(QColor(0x10, 0x14, 0x18), s / 200));
    p.setBrush(vertical(panel.top(), panel.bottom(), PanelLight, PanelDark));
    p.drawRoundedRect(panel, s * 0.06, s * 0.06);
    // A light edge along the top, as of a bevel.
    p.setPen(QPen(QColor(255, 255, 255, 40), s / 100));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panel.adjusted(s * 0.01, s * 0.01, -s * 0.01, -s * 0.01), s * 0.05, s * 0.05);
}

// The dial: a half-disc face over the centre, a rim just outside the ticks
// (radius 0.3 of the side), and the pivot of the needle.
QImage dial(int size)
{
    const qreal s = size;
    QImage img = blank(size, size);
    QPainter p(&img);
    begin(p);
    drawPanel(p, s);
    const QPointF c(s / 2, s / 2);
    const qreal r = s * 0.3;
    // The face extends 0.07 of the side beyond the dial radius. At size 200 the radius is 60, the
    // face 74 and the scale's arc 63, so the arc lies between the end of the ticks and the rim.
    const qreal face = r + s * 0.07;
    QPainterPath half;
    // The path starts 0.06 of the side below the centre, and arcTo adds the short line up to the
    // arc's beginning at the left. The face is therefore a little deeper than a half disc and
    // leaves room for the pivot, whose radius is 0.03.
    half.moveTo(c + QPointF(-face, s * 0.06));
    half.arcTo(QRectF(c.x() - face, c.y() - face, 2 * face, 2 * face), 180, -180);
    half.lineTo(c + QPointF(face, s * 0.06));
    half.closeSubpath();
    QRadialGradient shade(c, face);
    shade.setColorAt(0, Face.lighter(150));
    shade.setColorAt(1, Face);
    p.setPen(QPen(Rim, s / 100));
    p.setBrush(shade);
    p.drawPath(half);
    // The scale's arc, just outside the major ticks.
    p.setPen(QPen(QColor(0xd8, 0xe0, 0xe6), s / 150, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const qreal arc = r + s * 0.015;
    p.drawArc(QRectF(c.x() - arc, c.y() - arc, 2 * arc, 2 * arc), 0, 180 * 16);
    // The pivot.
    p.setPen(QPen(QColor(0x10, 0x14, 0x18), s / 200));
    p.setBrush(vertical(c.y() - s * 0.03, c.y() + s * 0.03, QColor(0xc8, 0xd0, 0xd8), QColor(0x5a, 0x66, 0x72)));
    p.drawEllipse(c, s * 0.03, s * 0.03);
    return img;
}

// The bar: a dark groove around the place of the bar, as the meter places it
// about the centre: 38 x 150 at the small size, 74 x 300 and 114 x 450 at the
// others (left edges 19, 36 and 54 pixels left of the centre).
QImage bar(int size)
{
    const qreal s = size;
    QImage img = blank(size, size);
    QPainter p(&img);
    begin(p);
    drawPanel(p, s);
    // The scale against the small size: 1, 2 and 3 for 200, 400 and 600 pixels.
    const qreal k = s / 200;
    // Listed by size because the offsets are not multiples of the small one: 19 * 2 would be 38,
    // not 36. Any size other than 200 and 400 gets 54. At 400 the bar's place runs from x = 164 to
    // 240 and y = 50 to 350, and the groove lies 6 pixels outside it.
    const qreal left = size == 200 ? 19 : (size == 400 ? 36 : 54);
    const QRectF place(s / 2 - left, s / 2 - 75 * k, 38 * k, 150 * k);
    const QRectF groove = place.adjusted(-3 * k, -3 * k, 3 * k, 3 * k);
    p.setPen(QPen(Rim, k));
    p.setBrush(Face);
    p.drawRoundedRect(groove, 3 * k, 3 * k);
    // Shadow under the groove's upper edge.
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(groove.top(), groove.top() + 8 * k, QColor(0, 0, 0, 120), QColor(0, 0, 0, 0)));
    p.drawRect(QRectF(groove.left() + k, groove.top() + k, groove.width() - 2 * k, 8 * k));
    return img;
}

// The colour patch's frame: a recess around the patch (0.21 to 0.81 of the
// side), which the meter fills with its rounded rectangle.
QImage colourFrame(int size)
{
    const qreal s = size;
    QImage img = blank(size, size);
    QPainter p(&img);
    begin(p);
    drawPanel(p, s);
    const QRectF patch(s * 0.21, s * 0.21, s * 0.6, s * 0.6);
    // The recess is 0.04 of the side wider than the patch on each side. At size 200 the patch
    // covers 42 to 162 and the recess 34 to 170, so a dark border remains round the colour.
    const QRectF recess = patch.adjusted(-s * 0.04, -s * 0.04, s * 0.04, s * 0.04);
    p.setPen(QPen(Rim, s / 200));
    p.setBrush(vertical(recess.top(), recess.bottom(), QColor(0x10, 0x14, 0x18), QColor(0x30, 0x3a, 0x44)));
    p.drawRoundedRect(recess, s * 0.16, s * 0.16);
    return img;
}

// The read-out's panel: a pale display window, as of a liquid-crystal display.
QImage display(int size)
{
    const qreal s = size;
    QImage img = blank(size, size);
    QPainter p(&img);
    begin(p);
    drawPanel(p, s);
    const QRectF window(s * 0.1, s * 0.3, s * 0.8, s * 0.4);
    p.setPen(QPen(QColor(0x10, 0x14, 0x18), s / 100));
    p.setBrush(vertical(window.top(), window.bottom(), QColor(0xd6, 0xe6, 0xd0), QColor(0xb4, 0xc8, 0xac)));
    p.drawRoundedRect(window, s * 0.03, s * 0.03);
    return img;
}

// The texture of the bar's filled part, 100 x 1: the shading across a cylinder,
// bright a third of the way in and dark at both edges. The meter tints it.
QImage barStrip()
{
    QImage img(100, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 100; ++x) {
        const qreal t = (x + 0.5) / 100.0;
        // The brightness follows a cosine with its peak at t = 0.35. Towards the right the cosine
        // turns negative and is cut off at 0, so the grey never drops below 60. The values run
        // from 137 at x = 0 over 209 at x = 34 to 60 at x = 99.
        const qreal light = std::max(0.0, std::cos((t - 0.35) * M_PI * 0.95));
        const int v = int(60 + 150 * light);
        img.setPixel(x, 0, qRgb(v, v, v));
    }
    return img;
}

// The four meter types of the tool bar; each has a normal and a pressed button and, in the table
// of writeAll, a background.
enum class Kind { Analog, Bar, Colour, Digital };

// The tool bar's button glyphs (30 x 30).
void drawKind(QPainter& p, Kind kind)
{
    using shellpics::Ink;
    switch (kind) {
    case Kind::Analog: {
        p.setPen(pen(Ink, 1));
        p.setBrush(vertical(5, 25, QColor(0x3a, 0x44, 0x4e), QColor(0x1c, 0x22, 0x28)));
        p.drawRoundedRect(QRectF(3.5, 5.5, 23, 19), 3, 3);
        const QPointF c(15, 21);
        p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - 9, c.y() - 9, 18, 18), 0, 180 * 16);
        p.setPen(pen(QColor(255, 164, 8), 2));
        // The needle stands at 0.8 radians, about 46 degrees, and y is subtracted because the
        // screen's y axis points down. Its length of 7 keeps it inside the scale's radius of 9.
        p.drawLine(c, c + QPointF(7 * std::cos(0.8), -7 * std::sin(0.8)));
        break;
    }
    case Kind::Bar: {
        p.setPen(pen(Ink, 1));
        p.setBrush(QColor(0x1c, 0x22, 0x28));
        p.drawRoundedRect(QRectF(10.5, 3.5, 9, 23), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(12, 25, QColor(0xf0, 0x60, 0x50), QColor(0xb0, 0x20, 0x18)));
        p.drawRect(QRectF(12, 12, 6, 13));
        p.setPen(pen(Ink, 1));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(21, 6.5 + i * 6), QPointF(24, 6.5 + i * 6));
        break;
    }
    case Kind::Colour: {
        p.setPen(pen(Ink, 1));
        QLinearGradient g(4, 0, 26, 0);
        g.setColorAt(0, Qt::black);
        g.setColorAt(1, Qt::red);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(4.5, 7.5, 21, 15), 4, 4);
        break;
    }
    case Kind::Digital: {
        p.setPen(pen(Ink, 1));
        p.setBrush(vertical(7, 23, QColor(0xd6, 0xe6, 0xd0), QColor(0xb4, 0xc8, 0xac)));
        p.drawRoundedRect(QRectF(2.5, 7.5, 25, 15), 2, 2);
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Ink);
        p.drawText(QRectF(2.5, 7.5, 25, 15), Qt::AlignCenter, QStringLiteral("12.3"));
        break;
    }
    }
}

QImage button(Kind kind, bool pressed)
{
    using shellpics::State;
    // The meter buttons come in two states, so a flag is enough; the plate and the shift of the
    // pressed one come from the shell's stateImage.
    return shellpics::stateImage(30, pressed ? State::Pressed : State::Normal, [&](QPainter& p) { drawKind(p, kind); });
}

bool writeAll(const QDir& root)
{
    bool ok = true;
    // Pairs the word in the file name with the function that paints the background for a given
    // side length. The functions share one signature, so another background needs only a row here.
    const struct {
        const char* name;
        QImage (*draw)(int);
    } backgrounds[] = {{"analog", dial}, {"digital", display}, {"color", colourFrame}, {"bar", bar}};
    const struct {
        const char* name;
        int side;
    } sizes[] = {{"small", 200}, {"medium", 400}, {"large", 600}};
    // Four backgrounds in three sizes give twelve files. The size word appears twice in the path,
    // as the folder and at the end of the name: meters/small/meter_analog_bg_small.png.
    for (const auto& b : backgrounds)
        for (const auto& z : sizes)
            ok &= shellpics::save(root,
                QStringLiteral("meters/%1/meter_%2_bg_%1.png").arg(QLatin1String(z.name), QLatin1String(b.name)),
                b.draw(z.side));
    ok &= shellpics::save(root, QStringLiteral("meters/bar_strip.png"), barStrip());
    const struct {
        const char* name;
        Kind kind;
    } buttons[] = {{"analog", Kind::Analog}, {"bar", Kind::Bar}, {"color", Kind::Colour}, {"digital", Kind::Digital}};
    for (const auto& b : buttons) {
        ok &= shellpics::save(
            root, QStringLiteral("meters/%1_normal.png").arg(QLatin1String(b.name)), button(b.kind, false));
        ok &= shellpics::save(
            root, QStringLiteral("meters/%1_press.png").arg(QLatin1String(b.name)), button(b.kind, true));
    }
    return ok;
}

} // namespace meterpics

// ---------------------------------------------------------------- graph window
//
// The graph tool bar's fourteen buttons (24 x 24, drawn on a 32-unit grid and
// scaled), the chooser arrow and the tool-bar toggle.

namespace graphpics {

using shellpics::Blue;
using shellpics::Green;
using shellpics::Ink;
using shellpics::Orange;
using shellpics::Red;
using shellpics::State;
using shellpics::begin;
using shellpics::blank;
using shellpics::pen;
using shellpics::vertical;

// A separate enumeration from the shell's Tool, which is deliberately absent from the using
// declarations above; inside this namespace Tool and drawTool mean the graph window's own.
enum class Tool {
    Zoom,
    Crop,
    Pan,
    Autoscale,
    Cursor,
    Cursor2,
    AddAnnotation,
    MoveAnnotation,
    Properties,
    Copy,
    Export,
    Predict,
    AddPredict,
    ErasePredict,
};

// A small curve inside the plot-like glyphs.
void curve(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(7, 22);
    path.cubicTo(12, 8, 17, 26, 26, 10);
    p.setPen(pen(c, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void frame(QPainter& p)
{
    p.setPen(pen(Ink, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{4, 4}, {4, 28}, {28, 28}}));
}

void cross(QPainter& p, qreal x, const QColor& c)
{
    // The vertical line stands at x while the horizontal one is fixed at y = 16, and the small
    // square is centred on their crossing at (x, 16). Two calls with different x therefore share
    // the same horizontal line.
    p.setPen(QPen(c, 1.5, Qt::DashLine, Qt::FlatCap));
    p.drawLine(QPointF(x, 4), QPointF(x, 27));
    p.drawLine(QPointF(5, 16), QPointF(28, 16));
    p.setPen(pen(c, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(x - 3.5, 12.5, 7, 7), 1.5, 1.5);
}

void plus(QPainter& p, QPointF centre, const QColor& c)
{
    // A disc of radius 6 with a white plus, used as a badge on the pictures for adding something.
    // It is drawn last there, so that it covers what lies beneath.
    p.setPen(pen(c.darker(130), 1));
    p.setBrush(vertical(centre.y() - 6, centre.y() + 6, c.lighter(130), c));
    p.drawEllipse(centre, 6, 6);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(centre + QPointF(-3.5, 0), centre + QPointF(3.5, 0));
    p.drawLine(centre + QPointF(0, -3.5), centre + QPointF(0, 3.5));
}

void label(QPainter& p, QRectF box)
{
    p.setPen(pen(Ink, 1));
    p.setBrush(QColor(0xff, 0xf6, 0xc8));
    p.drawRoundedRect(box, 2, 2);
    p.setPen(pen(QColor(0x8a, 0x7a, 0x40), 1));
    // Rules at steps of 3, starting 3.5 below the top and stopping before the last 2 units. In the
    // box of height 13 at y = 4.5 they fall at 8, 11 and 14, so three lines of text appear.
    for (qreal y = box.top() + 3.5; y < box.bottom() - 2; y += 3)
        p.drawLine(QPointF(box.left() + 3, y), QPointF(box.right() - 3, y));
}

// Works on a 32-unit grid that button scales down to 24 pixels, so pen widths shrink too: a width
// of 2 becomes 1.5 pixels. There is no default branch, so a new value needs its own case.
void drawTool(QPainter& p, Tool tool)
{
    switch (tool) {
    case Tool::Zoom:
        frame(p);
        p.setPen(QPen(Blue, 1.5, Qt::DashLine, Qt::FlatCap));
        p.setBrush(QColor(0x2f, 0x7f, 0xd0, 50));
        p.drawRect(QRectF(8.5, 6.5, 13, 11));
        p.setPen(pen(Ink, 2));
        p.setBrush(QColor(255, 255, 255, 160));
        p.drawEllipse(QPointF(17, 15), 6, 6);
        p.setPen(pen(Ink, 3.5));
        p.drawLine(QPointF(21.5, 19.5), QPointF(27, 25));
        break;
    case Tool::Crop:
        p.setPen(pen(Ink, 3));
        p.drawPolyline(QPolygonF({{9, 3}, {9, 23}, {29, 23}}));
        p.drawPolyline(QPolygonF({{3, 9}, {23, 9}, {23, 29}}));
        p.setPen(pen(Red, 1.5));
        p.drawLine(QPointF(12, 20), QPointF(20, 12));
        break;
    case Tool::Pan: {
        p.setPen(pen(Ink, 2));
        const QPointF c(16, 16);
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        p.setBrush(Ink);
        arrowHead(p, QPointF(16, 3), -90, 6);
        arrowHead(p, QPointF(16, 29), 90, 6);
        arrowHead(p, QPointF(3, 16), 180, 6);
        arrowHead(p, QPointF(29, 16), 0, 6);
        // The blue knob is painted last, over the crossing of the two lines, to hide it.
        p.setBrush(vertical(12, 20, Blue.lighter(140), Blue));
        p.setPen(pen(Blue.darker(140), 1));
        p.drawEllipse(c, 4, 4);
        break;
    }
    case Tool::Autoscale:
        frame(p);
        curve(p, Green);
        p.setPen(pen(Orange, 2));
        p.setBrush(Orange);
        p.drawLine(QPointF(22, 5), QPointF(28, 5));
        p.drawLine(QPointF(25, 5), QPointF(25, 24));
        arrowHead(p, QPointF(25, 4), -90, 5);
        arrowHead(p, QPointF(25, 25), 90, 5);
        break;
    case Tool::Cursor:
        curve(p, Green);
        cross(p, 13, Ink);
        break;
    case Tool::Cursor2:
        curve(p, Green);
        // The second call draws over the first, so the darker cursor at x = 22 also lies on top
        // along the shared horizontal line.
        cross(p, 9, QColor(0x80, 0x8a, 0x94));
        cross(p, 22, Ink);
        break;
    case Tool::AddAnnotation:
        label(p, QRectF(3.5, 4.5, 18, 13));
        p.setPen(pen(Ink, 1));
        p.drawLine(QPointF(10, 17.5), QPointF(6, 27));
        plus(p, QPointF(23, 23), Green);
        break;
    case Tool::MoveAnnotation:
        label(p, QRectF(3.5, 4.5, 18, 13));
        p.setPen(pen(Blue, 2));
        p.setBrush(Blue);
        p.drawLine(QPointF(16, 24), QPointF(28, 24));
        p.drawLine(QPointF(22, 18), QPointF(22, 30));
        arrowHead(p, QPointF(29, 24), 0, 4);
        arrowHead(p, QPointF(15, 24), 180, 4);
        break;
    case Tool::Properties: {
        p.setPen(pen(Ink, 1));
        p.setBrush(vertical(4, 28, Qt::white, QColor(0xe0, 0xe6, 0xec)));
        p.drawRoundedRect(QRectF(4.5, 4.5, 23, 23), 2, 2);
        const QColor colours[3] = {Red, Green, Blue};
        for (int i = 0; i < 3; ++i) {
            const qreal y = 10 + i * 6;
            p.setPen(pen(QColor(0xa0, 0xaa, 0xb4), 1.5));
            p.drawLine(QPointF(8, y), QPointF(24, y));
            p.setPen(pen(colours[i].darker(130), 1));
            p.setBrush(colours[i]);
            p.drawEllipse(QPointF(10 + i * 6, y), 2.5, 2.5);
        }
        break;
    }
    case Tool::Copy:
        // Counts down so that the copy shifted by 7 is painted first and lies behind; the
        // unshifted sheet then covers part of it. The rear curve is grey and the front one green.
        for (int i = 1; i >= 0; --i) {
            const qreal d = i * 7;
            p.setPen(pen(Ink, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3.5 + d, 3.5 + d, 18, 17));
            p.setPen(pen(i ? QColor(0x90, 0x9a, 0xa4) : Green, 1.5));
            p.drawPolyline(QPolygonF({{6 + d, 17 + d}, {10 + d, 11 + d}, {14 + d, 14 + d}, {19 + d, 7 + d}}));
        }
        break;
    case Tool::Export: {
        p.setPen(pen(Ink, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 3.5, 20, 24));
        p.setPen(pen(QColor(0x3a, 0x8a, 0x48), 1));
        for (qreal y : {9.5, 14.5, 19.5})
            p.drawLine(QPointF(4, y), QPointF(23, y));
        for (qreal x : {10.5, 17.5})
            p.drawLine(QPointF(x, 4), QPointF(x, 27));
        p.setPen(pen(Green.darker(130), 2));
        p.setBrush(Green.darker(130));
        p.drawLine(QPointF(18, 22), QPointF(28, 22));
        arrowHead(p, QPointF(30, 22), 0, 5);
        break;
    }
    case Tool::Predict:
        frame(p);
        p.setPen(QPen(Orange, 2, Qt::DashLine, Qt::RoundCap));
        p.drawPolyline(QPolygonF({{7, 24}, {13, 18}, {19, 15}, {26, 7}}));
        p.setPen(pen(Orange.darker(140), 1));
        p.setBrush(Orange);
        for (QPointF pt : {QPointF(7, 24), QPointF(13, 18), QPointF(19, 15), QPointF(26, 7)})
            p.drawEllipse(pt, 2, 2);
        break;
    case Tool::AddPredict:
        frame(p);
        p.setPen(QPen(Orange, 2, Qt::DashLine, Qt::RoundCap));
        p.drawPolyline(QPolygonF({{7, 24}, {13, 18}, {19, 15}}));
        plus(p, QPointF(23, 10), Green);
        break;
    case Tool::ErasePredict:
        frame(p);
        p.setPen(QPen(Orange, 2, Qt::DashLine, Qt::RoundCap));
        p.drawPolyline(QPolygonF({{7, 24}, {13, 18}, {19, 15}, {26, 7}}));
        p.save();
        // The eraser is drawn round its own origin and tilted 35 degrees anticlockwise as a whole;
        // restore puts the grid back afterwards.
        p.translate(21, 20);
        p.rotate(-35);
        p.setPen(pen(Ink, 1));
        p.setBrush(vertical(-5, 5, QColor(0xff, 0xa0, 0xb0), Red));
        p.drawRoundedRect(QRectF(-7, -4.5, 14, 9), 2, 2);
        p.restore();
        break;
    }
}

struct Button {
    const char* name;
    Tool tool;
};

// The name is the stem of the four file names that writeAll builds, and the glyph is chosen by the
// second field, so the two need not agree in wording: Split-graph uses the Copy drawing.
const Button kButtons[] = {
    {"Zoom-to-selection", Tool::Zoom},
    {"crop", Tool::Crop},
    {"Pan", Tool::Pan},
    {"Autoscale", Tool::Autoscale},
    {"First-cursor", Tool::Cursor},
    {"Second-cursor", Tool::Cursor2},
    {"Add-annotation", Tool::AddAnnotation},
    {"Move-annotation", Tool::MoveAnnotation},
    {"Properties", Tool::Properties},
    {"Split-graph", Tool::Copy},
    {"Export-to-Excel", Tool::Export},
    {"Predict", Tool::Predict},
    {"Add-Prediction", Tool::AddPredict},
    {"Erase-prediction", Tool::ErasePredict},
};

QImage button(Tool tool, State state)
{
    // The scaling happens inside the drawing function, after stateImage has painted the plate and
    // applied the shift of a pressed button. The plate is therefore sized for 24 pixels and the
    // shift stays one full pixel, while the glyph goes from 32 units to 32 * 0.75 = 24.
    return shellpics::stateImage(24, state, [tool](QPainter& p) {
        p.scale(0.75, 0.75);
        drawTool(p, tool);
    });
}

// The chooser's arrow (12 x 12).
QImage downArrow()
{
    QImage img = blank(12, 12);
    QPainter p(&img);
    begin(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPolygon(QPolygonF({{2, 4}, {10, 4}, {6, 9}}));
    return img;
}

// The toggle of the tool bar (36 x 36): a chevron that points where the bar goes.
QImage toggle(bool closing)
{
    QImage img = blank(36, 36);
    QPainter p(&img);
    begin(p);
    p.setPen(pen(Ink, 1));
    p.setBrush(vertical(4, 32, QColor(0xf0, 0xf3, 0xf6), QColor(0xb8, 0xc2, 0xcc)));
    p.drawRoundedRect(QRectF(4.5, 6.5, 27, 23), 4, 4);
    p.setPen(pen(Ink, 3));
    p.setBrush(Qt::NoBrush);
    // Three points make the chevron: closing bends to the left at x = 14, opening to the right at
    // x = 22.
    if (closing)
        p.drawPolyline(QPolygonF({{21, 11}, {14, 18}, {21, 25}}));
    else
        p.drawPolyline(QPolygonF({{15, 11}, {22, 18}, {15, 25}}));
    return img;
}

bool writeAll(const QDir& root)
{
    bool ok = true;
    for (const Button& b : kButtons) {
        const QString name = QLatin1String(b.name);
        // The usual name of the hover picture, replaced below for two buttons. The other three
        // states always follow the stem. The spelling in these names, and the blank in the folder
        // name "Graph_ Rollover", are part of the saved paths.
        QString hover = name + QStringLiteral("_Rollover.png");
        // Two hover pictures carry names of their own.
        if (name == QLatin1String("crop"))
            hover = QStringLiteral("crop_rollover.png");
        if (name == QLatin1String("Move-annotation"))
            hover = QStringLiteral("Move-annotatio_Rollover.png");
        ok &= shellpics::save(root, QStringLiteral("GraphToolbar/Graph_Normal/") + name + QStringLiteral("_normal.png"),
            button(b.tool, State::Normal));
        ok &= shellpics::save(root, QStringLiteral("GraphToolbar/Graph_Press/") + name + QStringLiteral("_press.png"),
            button(b.tool, State::Pressed));
        ok &= shellpics::save(root, QStringLiteral("GraphToolbar/Graph_ Rollover/") + hover, button(b.tool, State::Hover));
        ok &= shellpics::save(root,
            QStringLiteral("GraphToolbar/Graph_Disable/") + name + QStringLiteral("_disable.png"),
            button(b.tool, State::Disabled));
    }
    ok &= shellpics::save(root, QStringLiteral("GraphToolbar/down_arrow.png"), downArrow());
    ok &= shellpics::save(root, QStringLiteral("GraphToolbar/Closing-toolbar.png"), toggle(true));
    ok &= shellpics::save(root, QStringLiteral("GraphToolbar/Opening-toolbar.png"), toggle(false));
    return ok;
}

} // namespace graphpics

// ---------------------------------------------------------------- timing wizard
//
// The timing wizard's scenes: a stopwatch (page 1) and, for each method of page
// 2, carts with flags passing photogates on a track, or a pendulum swinging
// through one. Pages 1 and 2 show them at 231 x 211 and 191 x 211.

namespace wizardpics {

using shellpics::begin;
using shellpics::blank;
using shellpics::pen;
using shellpics::vertical;

const QColor TrackColour(0x6b, 0x74, 0x7c);
const QColor CartColour(0x2f, 0x7f, 0xd0);
const QColor FlagColour(0xe8, 0x8a, 0x1e);
const QColor GateColour(0x34, 0x41, 0x4c);
const QColor BeamColour(0xd0, 0x44, 0x3a);

// A photogate standing on the track at x: two posts, a bridge, and its beam
// between the posts at the height of the flags.
void drawGate(QPainter& p, qreal x, qreal trackY)
{
    // trackY is the upper edge of the track. The beam lies 58 above it; the flags of drawCart
    // reach from 66 to 26 above the track, so a passing flag crosses the beam. The beam is drawn
    // first, and the posts then cover its ends.
    p.setPen(pen(BeamColour, 2));
    p.drawLine(QPointF(x - 12, trackY - 58), QPointF(x + 12, trackY - 58));
    p.setPen(Qt::NoPen);
    p.setBrush(GateColour);
    p.drawRoundedRect(QRectF(x - 18, trackY - 86, 6, 86), 2, 2);
    p.drawRoundedRect(QRectF(x + 12, trackY - 86, 6, 86), 2, 2);
    p.drawRoundedRect(QRectF(x - 18, trackY - 92, 36, 8), 2, 2);
}

void drawTrack(QPainter& p, qreal left, qreal right, qreal y)
{
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(y, y + 8, TrackColour.lighter(130), TrackColour));
    p.drawRoundedRect(QRectF(left, y, right - left, 8), 3, 3);
}

// A cart on the track, its body from x to x + 48, with a flag (notched: two
// teeth, for the two blocked periods of one pass) and an arrow of its motion.
void drawCart(QPainter& p, qreal x, qreal trackY, bool notched, int direction)
{
    p.setPen(Qt::NoPen);
    p.setBrush(FlagColour);
    // The flag is 20 wide and starts 14 in, which centres it on the 48-unit body.
    const qreal flagX = x + 14;
    // The two teeth are 6 wide with a gap of 8 and are joined only by a strip from 32 to 26 above
    // the track. The beam at 58 meets the teeth and the gap but not the strip, which is what makes
    // two blocked periods in one pass.
    if (notched) {
        p.drawRect(QRectF(flagX, trackY - 66, 6, 40));
        p.drawRect(QRectF(flagX + 14, trackY - 66, 6, 40));
        p.drawRect(QRectF(flagX, trackY - 32, 20, 6));
    } else {
        p.drawRect(QRectF(flagX, trackY - 66, 20, 40));
    }
    p.setBrush(vertical(trackY - 28, trackY - 8, CartColour.lighter(130), CartColour));
    p.drawRoundedRect(QRectF(x, trackY - 28, 48, 18), 4, 4);
    p.setBrush(GateColour);
    p.drawEllipse(QPointF(x + 10, trackY - 6), 6, 6);
    p.drawEllipse(QPointF(x + 38, trackY - 6), 6, 6);
    // The motion: an arrow above the cart.
    p.setPen(pen(shellpics::Ink, 2));
    const qreal y = trackY - 76;
    // The direction has to be 1 or -1: its sign picks the arrow's ends, and its value is
    // multiplied into the head below, so 2 would draw a head of double length. For x = 4 and
    // direction 1 the arrow runs from 8 to 48.
    const qreal from = direction > 0 ? x + 4 : x + 44;
    const qreal to = direction > 0 ? x + 44 : x + 4;
    p.drawLine(QPointF(from, y), QPointF(to, y));
    p.setBrush(shellpics::Ink);
    p.setPen(Qt::NoPen);
    QPolygonF head;
    head << QPointF(to, y) << QPointF(to - 8 * direction, y - 5) << QPointF(to - 8 * direction, y + 5);
    p.drawPolygon(head);
}

QImage stopwatch()
{
    QImage img = blank(231, 211);
    QPainter p(&img);
    begin(p);
    const QPointF c(115.5, 115);
    const qreal r = 72;
    p.setPen(Qt::NoPen);
    p.setBrush(GateColour);
    p.drawRoundedRect(QRectF(c.x() - 10, c.y() - r - 22, 20, 16), 3, 3);
    p.drawRoundedRect(QRectF(c.x() - 20, c.y() - r - 30, 40, 10), 3, 3);
    p.setBrush(vertical(c.y() - r, c.y() + r, QColor(0xf4, 0xf6, 0xf8), QColor(0xd4, 0xda, 0xe0)));
    p.setPen(pen(GateColour, 8));
    p.drawEllipse(c, r, r);
    p.setPen(pen(shellpics::Ink, 2));
    // i counts seconds on the dial in fives, at 6 degrees each. Using sine for x and minus cosine
    // for y makes the angle start at the top and run clockwise. At multiples of 15 the mark starts
    // at r - 20 = 52, at the others at 59, and both end at 65.
    for (int i = 0; i < 60; i += 5) {
        const qreal a = i * M_PI / 30.0;
        const qreal inner = i % 15 == 0 ? r - 20 : r - 13;
        p.drawLine(QPointF(c.x() + inner * std::sin(a), c.y() - inner * std::cos(a)),
            QPointF(c.x() + (r - 7) * std::sin(a), c.y() - (r - 7) * std::cos(a)));
    }
    p.setPen(pen(BeamColour, 3));
    const qreal a = 50.0 * M_PI / 180.0;
    p.drawLine(c, QPointF(c.x() + (r - 16) * std::sin(a), c.y() - (r - 16) * std::cos(a)));
    p.setPen(Qt::NoPen);
    p.setBrush(BeamColour);
    p.drawEllipse(c, 5, 5);
    return img;
}

// A scene of page 2 (191 x 211) drawn by draw(painter, track height).
template <typename Draw> QImage scene(const Draw& draw)
{
    // Sets up the picture and the painter for each scene, and hands over 170 as the track's upper
    // edge, the value on which the scenes base their heights. The drawing function can be any
    // callable with these two parameters.
    QImage img = blank(191, 211);
    QPainter p(&img);
    begin(p);
    draw(p, 170.0);
    return img;
}

QImage oneGate(bool notched)
{
    return scene([notched](QPainter& p, qreal y) {
        drawTrack(p, 6, 185, y);
        drawCart(p, 18, y, notched, 1);
        drawGate(p, 130, y);
    });
}

QImage twoGates(bool incline)
{
    return scene([incline](QPainter& p, qreal y) {
        if (incline) {
            // Down a slope: the cart gains speed between the gates.
            p.translate(95.5, y);
            p.rotate(8);
            p.translate(-95.5, -y);
        }
        drawTrack(p, 4, 187, y);
        drawCart(p, 8, y, false, 1);
        drawGate(p, 90, y);
        drawGate(p, 160, y);
    });
}

QImage pendulum()
{
    return scene([](QPainter& p, qreal y) {
        const QPointF pivot(95.5, 22);
        p.setPen(Qt::NoPen);
        p.setBrush(GateColour);
        p.drawRoundedRect(QRectF(40, 12, 111, 8), 3, 3);
        // The swing: the bob at the bottom, a faint one at the turning point.
        const QPointF bob(95.5, y - 58);
        const QPointF turned(pivot.x() + (bob.y() - pivot.y()) * std::sin(0.5), pivot.y()
                + (bob.y() - pivot.y()) * std::cos(0.5));
        p.setPen(pen(QColor(0xb8, 0xc0, 0xc8), 1.5));
        p.drawLine(pivot, turned);
        p.setBrush(QColor(0xd8, 0xde, 0xe4));
        p.drawEllipse(turned, 11, 11);
        p.setPen(pen(shellpics::Ink, 1.5));
        p.drawLine(pivot, bob);
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(bob.y() - 11, bob.y() + 11, FlagColour.lighter(120), FlagColour));
        p.drawEllipse(bob, 11, 11);
        // The gate is drawn after the bob, so its posts and bridge appear in front of the cord.
        drawTrack(p, 40, 151, y);
        drawGate(p, 95.5, y);
    });
}

QImage collision()
{
    return scene([](QPainter& p, qreal y) {
        // The scene is symmetrical about 95.5: the gates at 74 and 117 add up to 191, and the
        // carts cover 4 to 52 and 139 to 187. The last argument turns the right cart's arrow to
        // the left.
        drawTrack(p, 2, 189, y);
        drawGate(p, 74, y);
        drawGate(p, 117, y);
        // Two carts heading for each other, each through a gate of its own.
        drawCart(p, 4, y, false, 1);
        drawCart(p, 139, y, false, -1);
    });
}

bool writeAll(const QDir& root)
{
    // The numbers in the names are fixed labels of the methods and not consecutive: 5 and 6 are
    // not written. The flags choose a variant, so the notched flag belongs to picture 8 and the
    // slope to picture 9.
    bool ok = shellpics::save(root, QStringLiteral("TimingWizard/timming-wizard1.png"), stopwatch());
    ok &= shellpics::save(root, QStringLiteral("TimingWizard/timming-wizard2.png"), oneGate(false));
    ok &= shellpics::save(root, QStringLiteral("TimingWizard/timming-wizard3.png"), twoGates(false));
    ok &= shellpics::save(root, QStringLiteral("TimingWizard/timming-wizard4.png"), pendulum());
    ok &= shellpics::save(root, QStringLiteral("TimingWizard/timming-wizard7.png"), collision());
    ok &= shellpics::save(root, QStringLiteral("TimingWizard/timming-wizard8.png"), oneGate(true));
    ok &= shellpics::save(root, QStringLiteral("TimingWizard/timming-wizard9.png"), twoGates(true));
    return ok;
}

} // namespace wizardpics

// Writes the sensor and history icons itself and then calls the writeAll of each namespace. The
// exit code is 0 when everything was written, 1 when a file could not be written and 2 when the
// folder argument is missing.
int main(int argc, char** argv)
{
    // Has to come before the application object, whose constructor loads the platform plugin. The
    // offscreen one needs no display, and it replaces whatever the environment asked for. The
    // application object itself is needed because drawing text uses the font system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object is made, because QGuiApplication takes argc by
    // reference and removes the options it recognises itself.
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
        // The painter is closed before the image is saved, so that the drawing is complete when
        // the file is written.
        p.end();
        const QString path = root.filePath(QString::fromUtf8(icon.path));
        QDir().mkpath(QFileInfo(path).path());
        // A failure here ends the program at once, before any of the later sets is written, unlike
        // the writeAll functions, which go on after a failed file.
        if (!img.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // Each result is stored first and combined at the end. Calling the functions directly within
    // the && expression would skip the remaining sets after the first failure.
    const bool shell = shellpics::writeAll(root);
    const bool meters = meterpics::writeAll(root);
    const bool graph = graphpics::writeAll(root);
    const bool wizard = wizardpics::writeAll(root);
    return shell && meters && graph && wizard ? 0 : 1;
}
