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
#include <cstdio>

namespace {

enum class Shape { Probe, Function, Track, Watch, Box };

struct IconSpec {
    const char* path; // relative to images/
    Shape shape;
    const char* label; // short text drawn on the glyph
    QRgb colour;
};

// The icons; sensor pictures are added beside the catalogue that names them.
const IconSpec kIcons[] = {
    {"History/Function_normal.png", Shape::Function, "f(x)", 0xff2f59be},
    {"Video/VideoTrack_Normal.png", Shape::Track, "", 0xffca3700},
    {"Setup/watch-Icon.png", Shape::Watch, "", 0xff303030},
    {"Sensors/general_icon.png", Shape::Box, "X", 0xff009e98},
    {"Sensors/Sensor-Icon.png", Shape::Probe, "", 0xff0a71c5},
};

void drawIcon(QPainter& p, const IconSpec& spec, int size)
{
    const QColor c = QColor::fromRgba(spec.colour);
    const qreal s = size;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c.darker(140), s / 24));
    switch (spec.shape) {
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
    }
    const QString label = QString::fromUtf8(spec.label);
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
    for (const IconSpec& spec : kIcons) {
        QImage img(size, size, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        drawIcon(p, spec, size);
        p.end();
        const QString path = root.filePath(QString::fromUtf8(spec.path));
        QDir().mkpath(QFileInfo(path).path());
        if (!img.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
