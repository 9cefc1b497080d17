// The four meter displays drawn by the meters view, into images and onto a
// recording device: the scale rule and its ticks and labels, the needle, the
// bar's fill and its scale's room for labels, the colour patch's brightness and
// the read-out's text and font fitting, each for a value inside, at and beyond
// the range, and for a range whose minimum equals its maximum.
//
// Font-dependent: scale labels and read-outs are fitted to their room.

#include "RecordingDevice.h"

#include "images/VelmoImages.h"
#include "views/AnalogMeter.h"
#include "views/BarMeter.h"
#include "views/ColorMeter.h"
#include "views/DigitalMeter.h"
#include "views/MeterScale.h"
#include "views/MetersView.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

constexpr int Side = 400; // the view: medium backgrounds, centre (200, 200)
constexpr int Centre = Side / 2;

// A meters view showing one display, its range set on all four.
struct Meters {
    Meters(CMetersView::MeterType type, double lo, double hi, QSize size = QSize(Side, Side))
    {
        view.resize(size);
        view.setMeterType(type);
        view.analogMeter()->setRange(lo, hi);
        view.barMeter()->setRange(lo, hi);
        view.colorMeter()->setRange(lo, hi);
        view.digitalMeter()->setRange(lo, hi);
        // A view not shown takes its size when it is first drawn: now, not in
        // the middle of a test.
        Image();
        view.onWindowResized();
    }
    QImage Image()
    {
        if (view.size().isEmpty())
            return QImage();
        QImage image(view.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        view.render(&image);
        return image;
    }
    // What the view draws: its lines and its texts, each in drawing order.
    struct Drawn {
        QList<RecordedItem> lines;
        QList<RecordedItem> texts;
    };
    Drawn Record()
    {
        device = std::make_unique<RecordingDevice>(view.size());
        view.render(device.get());
        return {device->ItemsOf(RecordedItem::Line), device->ItemsOf(RecordedItem::Text)};
    }

    CMetersView view;
    std::unique_ptr<RecordingDevice> device;
};

QStringList Texts(const Meters::Drawn& drawn)
{
    QStringList texts;
    for (const RecordedItem& t : drawn.texts)
        texts << t.text;
    return texts;
}

// The metrics the meters measure their texts with.
QFontMetrics ScaleMetrics(int points)
{
    return QFontMetrics(QFont(QStringLiteral("Helvetica [Cronyx]"), points));
}

// Lines of the given length (ticks), in drawing order.
QList<QLineF> LinesOfLength(const Meters::Drawn& drawn, double length)
{
    QList<QLineF> lines;
    for (const RecordedItem& l : drawn.lines)
        if (std::fabs(l.line.length() - length) < 1.5 && l.pen.widthF() < 2)
            lines << l.line;
    return lines;
}

// The needle: the one line 3 pixels wide.
QLineF Needle(const Meters::Drawn& drawn)
{
    for (const RecordedItem& l : drawn.lines)
        if (l.pen.widthF() == 3)
            return l.line;
    return QLineF();
}

bool Reddish(QRgb c)
{
    return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60;
}

bool Dark(QRgb c)
{
    return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
}

} // namespace

class MeterDisplaysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InitVelmoImages(); }

    void theScaleStepIsANicePowerOfTenDoubledToFit_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<int>("limit");
        QTest::addColumn<float>("step");
        QTest::newRow("span 10") << 0.0 << 10.0 << 7 << 2.0f;
        QTest::newRow("span 100") << 0.0 << 100.0 << 7 << 20.0f;
        QTest::newRow("span 4") << 0.0 << 4.0 << 7 << 1.0f;
        QTest::newRow("span 3") << 0.0 << 3.0 << 7 << 0.8f;
        QTest::newRow("span 0.5") << 0.0 << 0.5 << 7 << 0.08f;
        QTest::newRow("span 8, 10 intervals") << 0.0 << 8.0 << 10 << 1.0f;
        QTest::newRow("span 8, 7 intervals") << 0.0 << 8.0 << 7 << 2.0f;
        QTest::newRow("span 6, 7 intervals") << 0.0 << 6.0 << 7 << 1.0f;
        QTest::newRow("span 6, 5 intervals") << 0.0 << 6.0 << 5 << 2.0f;
        QTest::newRow("offset range") << -2.0 << 99.0 << 7 << 20.0f;
        QTest::newRow("no width") << 5.0 << 5.0 << 7 << 0.0f;
        QTest::newRow("reversed") << 10.0 << 0.0 << 7 << 0.0f;
        QTest::newRow("too narrow for single precision") << 100000000.0 << 100000001.0 << 7 << 0.0f;
        QTest::newRow("beyond single precision") << 0.0 << 1e300 << 7 << 0.0f;
    }
    void theScaleStepIsANicePowerOfTenDoubledToFit()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(int, limit);
        QFETCH(float, step);
        QCOMPARE(NiceStep(float(lo), float(hi), limit), step);
    }

    void theDialMarksAndLabelsItsSteps_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("minors");
        QTest::newRow("0 to 10: steps of 2, minors between")
            << 0.0 << 10.0 << QStringList {"0.00", "2.00", "4.00", "6.00", "8.00", "10.00"} << 5;
        QTest::newRow("0 to 3: steps of 0.8") << 0.0 << 3.0 << QStringList {"0.00", "0.80", "1.60", "2.40"} << 4;
        // Single-precision additions of 0.2 from -0.6 pass zero at -3e-8:
        // labelled 0.00, not -0.00.
        QTest::newRow("a tick beside zero")
            << -0.6 << 0.5 << QStringList {"-0.60", "-0.40", "-0.20", "0.00", "0.20", "0.40"} << 6;
        QTest::newRow("minimum equals maximum: no scale") << 5.0 << 5.0 << QStringList() << 0;
    }
    void theDialMarksAndLabelsItsSteps()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(QStringList, labels);
        QFETCH(int, minors);
        Meters m(CMetersView::Analog, lo, hi);
        const Meters::Drawn drawn = m.Record();
        QCOMPARE(Texts(drawn), labels);
        // Major ticks 10 pixels long, minor 4, from the radius inward.
        QCOMPARE(LinesOfLength(drawn, 10).size(), labels.size());
        QCOMPARE(LinesOfLength(drawn, 4).size(), minors);
        if (labels.isEmpty())
            return;
        // The lowest label starts 3 pixels right of its tick's inner end; the
        // others move left by their share of the span (the maximum's ends
        // there); the baseline a quarter of the font's height below the point
        // 20 pixels inside the radius.
        const QLineF first = LinesOfLength(drawn, 10).first();
        const QLineF last = LinesOfLength(drawn, 10).last();
        const QFontMetrics metrics = ScaleMetrics(10);
        QCOMPARE(drawn.texts.first().at.x(), first.p2().x() + 3);
        const double highest = (labels.last().toDouble() - lo) / (hi - lo);
        QVERIFY(std::fabs(drawn.texts.last().at.x() + highest * metrics.horizontalAdvance(labels.last())
                    - (last.p2().x() + 3))
            <= 1);
        QCOMPARE(drawn.texts.first().at.y(), double(Centre + metrics.height() / 4));
    }

    void noDialLabelIsWrittenOverAnother_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        // The small dial (radius 60) has too little arc for seven labels.
        QTest::newRow("small, 0 to 160") << 200 << 0.0 << 160.0;
        QTest::newRow("small, -40 to 140") << 200 << -40.0 << 140.0;
        QTest::newRow("small, 0 to 1000") << 200 << 0.0 << 1000.0;
        QTest::newRow("medium, -40 to 140") << 400 << -40.0 << 140.0;
        QTest::newRow("large, 0 to 10000") << 600 << 0.0 << 10000.0;
    }
    void noDialLabelIsWrittenOverAnother()
    {
        QFETCH(int, side);
        QFETCH(double, lo);
        QFETCH(double, hi);
        Meters m(CMetersView::Analog, lo, hi, QSize(side, side));
        if (!qEnvironmentVariableIsEmpty("VELMO_PICTURES"))
            m.Image().save(QDir(qEnvironmentVariable("VELMO_PICTURES"))
                               .filePath(QStringLiteral("dial-%1.png").arg(QTest::currentDataTag())));
        const Meters::Drawn drawn = m.Record();
        float step = 0.0f;
        const QVector<CAnalogMeter::DialLabel> labels = m.view.analogMeter()->ScaleLabels(&step);
        QVERIFY(labels.size() >= 2);
        QCOMPARE(Texts(drawn).size(), labels.size());
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(Texts(drawn).at(i), labels.at(i).text);
            QCOMPARE(drawn.texts.at(i).at.x(), double(labels.at(i).rect.left()));
            for (int j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!labels.at(i).rect.intersects(labels.at(j).rect),
                    qPrintable(labels.at(i).text + QStringLiteral(" over ") + labels.at(j).text));
        }
        // The ends are always labelled from the minimum.
        QCOMPARE(labels.first().text, QString::number(lo, 'f', 2));
    }

    void theNeedlePointsFromTheMinimumOnTheLeftToTheMaximumOnTheRight_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("angle");
        QTest::newRow("at the minimum: left") << 0.0 << 10.0 << 0.0 << 0.0;
        QTest::newRow("inside: the middle points up") << 0.0 << 10.0 << 5.0 << 90.0;
        QTest::newRow("at the maximum: right") << 0.0 << 10.0 << 10.0 << 180.0;
        QTest::newRow("beyond: the range widens to 13") << 0.0 << 10.0 << 12.0 << 12.0 / 13.0 * 180.0;
        QTest::newRow("below: the range widens to -3") << 0.0 << 20.0 << -1.0 << 2.0 / 23.0 * 180.0;
        QTest::newRow("minimum equals maximum: up") << 5.0 << 5.0 << 5.0 << 90.0;
    }
    void theNeedlePointsFromTheMinimumOnTheLeftToTheMaximumOnTheRight()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, value);
        QFETCH(double, angle);
        Meters m(CMetersView::Analog, lo, hi);
        m.view.ShowValue(value);
        QVERIFY(std::fabs(m.view.analogMeter()->needleAngle() - angle) < 1e-9);

        // 120 pixels long (0.6 of half the medium image) from the view's centre.
        const double a = (angle - 180.0) * M_PI / 180.0;
        const QPoint tip(Centre + int(120 * std::cos(a)), Centre + int(120 * std::sin(a)));
        QCOMPARE(Needle(m.Record()), QLineF(QPointF(Centre, Centre), tip));
        // And on the screen: its colour halfway along.
        const QRgb middle = m.Image().pixel((QPoint(Centre, Centre) + tip) / 2);
        QVERIFY2(qRed(middle) > 200 && qGreen(middle) > 120 && qBlue(middle) < 90, qPrintable(QColor(middle).name()));
    }

    void theBarFillsFromTheBottomToTheValue_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("filled"); // of the 300-pixel bar
        QTest::newRow("at the minimum: empty") << 0.0 << 10.0 << 0.0 << 0.0;
        QTest::newRow("inside") << 0.0 << 10.0 << 2.5 << 75.0;
        QTest::newRow("at the maximum: full") << 0.0 << 10.0 << 10.0 << 300.0;
        QTest::newRow("beyond: the range widens to 13") << 0.0 << 10.0 << 12.0 << 12.0 / 13.0 * 300.0;
        QTest::newRow("minimum equals maximum: half") << 5.0 << 5.0 << 5.0 << 150.0;
    }
    void theBarFillsFromTheBottomToTheValue()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, value);
        QFETCH(double, filled);
        Meters m(CMetersView::Bar, lo, hi);
        // Medium: 74 x 300 from 36 left of the centre and 150 above it.
        QCOMPARE(m.view.barMeter()->barRect(), QRect(QPoint(164, 50), QPoint(238, 350)));
        m.view.ShowValue(value);
        QVERIFY(std::fabs(m.view.barMeter()->filledHeight() - filled) < 1e-9);

        const QImage image = m.Image();
        const int x = 166; // left of the labels
        const int fillTop = int(350 - filled);
        if (filled >= 4) {
            QVERIFY(Reddish(image.pixel(x, fillTop + 2)));
            QVERIFY(Reddish(image.pixel(x, 348)));
        }
        if (fillTop > 54) {
            QVERIFY(Dark(image.pixel(x, fillTop - 3)));
            QVERIFY(Dark(image.pixel(x, 52)));
        }
    }

    void theBarScaleLabelsAsManyStepsAsItHasRoomFor_data()
    {
        QTest::addColumn<double>("heights"); // the bar's height in label heights
        QTest::addColumn<double>("hi");
        QTest::addColumn<int>("labels");
        // Span 8: steps of 1 for 10 intervals, of 2 for fewer.
        QTest::newRow("10 label heights: 10 intervals") << 10.0 << 8.0 << 9;
        QTest::newRow("7.5 label heights: 7 intervals") << 7.5 << 8.0 << 5;
        // Span 6: steps of 1 for 7 intervals, of 2 for 5.
        QTest::newRow("7.5 label heights, span 6") << 7.5 << 6.0 << 7;
        QTest::newRow("under 5 label heights: 5 intervals") << 4.0 << 6.0 << 4;
    }
    void theBarScaleLabelsAsManyStepsAsItHasRoomFor()
    {
        QFETCH(double, heights);
        QFETCH(double, hi);
        QFETCH(int, labels);
        Meters m(CMetersView::Bar, 0.0, hi);
        CBarMeter* bar = m.view.barMeter();
        // Wide enough that no label needs a smaller font.
        const int fh = QFontMetrics(bar->scaleFont()).height();
        bar->setBarGeometry(100, 20, 200, heights * fh);
        const Meters::Drawn drawn = m.Record();
        QCOMPARE(drawn.texts.size(), labels);
        QCOMPARE(drawn.texts.first().text, QStringLiteral("0.00"));
        QCOMPARE(LinesOfLength(drawn, 9).size(), labels);
    }

    void theBarShrinksLabelsThatDoNotFitBesideTheTicks()
    {
        // Small: a bar 38 pixels wide, labels 6 points high.
        Meters m(CMetersView::Bar, 0.0, 100000.0, QSize(300, 300));
        QCOMPARE(m.view.barMeter()->scaleFont().pointSize(), 6);
        const Meters::Drawn drawn = m.Record();
        QCOMPARE(drawn.texts.last().text, QStringLiteral("100000.00"));
        // Smaller for the long labels, and it stays smaller for the next paint.
        const int shrunk = drawn.texts.last().font.pointSize();
        QVERIFY(shrunk < 6);
        QCOMPARE(m.view.barMeter()->scaleFont().pointSize(), shrunk);
        QVERIFY(ScaleMetrics(shrunk).horizontalAdvance(drawn.texts.last().text) <= 38 - 9 || shrunk == 1);
        // Chosen again with the background size, the font starts over.
        m.view.onWindowResized();
        QCOMPARE(m.view.barMeter()->scaleFont().pointSize(), 6);
    }

    void aBarWithoutWidthInItsRangeDrawsNoScale()
    {
        Meters m(CMetersView::Bar, 5.0, 5.0);
        m.view.ShowValue(5.0);
        const Meters::Drawn drawn = m.Record();
        QVERIFY(drawn.texts.isEmpty());
        QVERIFY(LinesOfLength(drawn, 9).isEmpty());
        QVERIFY(LinesOfLength(drawn, 6).isEmpty());
    }

    void theColourPatchGoesFromBlackToFullRed_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("brightness");
        QTest::newRow("at the minimum: black") << 0.0 << 10.0 << 0.0 << 0;
        QTest::newRow("inside") << 0.0 << 10.0 << 5.0 << 127;
        QTest::newRow("at the maximum: full red") << 0.0 << 10.0 << 10.0 << 255;
        QTest::newRow("beyond: the range widens to 13") << 0.0 << 10.0 << 12.0 << 235;
        QTest::newRow("minimum equals maximum: half") << 5.0 << 5.0 << 5.0 << 127;
    }
    void theColourPatchGoesFromBlackToFullRed()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, value);
        QFETCH(int, brightness);
        Meters m(CMetersView::Color, lo, hi);
        m.view.ShowValue(value);
        QCOMPARE(m.view.colorMeter()->value(), brightness);
        QCOMPARE(m.Image().pixel(Centre, Centre), qRgb(brightness, 0, 0));
        // The patch: 0.6 of the 400-pixel image from 0.21 of it, with rounded corners.
        QCOMPARE(m.view.colorMeter()->cornerRadius(), 50);
        QCOMPARE(m.Image().pixel(84 + 2, Centre), qRgb(brightness, 0, 0));
        QVERIFY(m.Image().pixel(84 - 3, Centre) != qRgb(brightness, 0, 0));
    }

    void theReadOutShowsUpToThreeDecimals_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("inside") << 0.0 << 20.0 << 12.5 << "12.5";
        QTest::newRow("rounded") << 0.0 << 20.0 << 3.14159 << "3.142";
        QTest::newRow("at the minimum") << -100.0 << 2500.0 << -100.0 << "-100";
        QTest::newRow("beyond: the read-out's range stays") << 0.0 << 20.0 << 2600.25 << "2600.25";
        QTest::newRow("minimum equals maximum") << 5.0 << 5.0 << 5.0 << "5";
    }
    void theReadOutShowsUpToThreeDecimals()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, value);
        QFETCH(QString, text);
        Meters m(CMetersView::Digital, lo, hi);
        m.view.digitalMeter()->setTextColor(QColor(20, 80, 200));
        m.view.ShowValue(value);
        QCOMPARE(m.view.digitalMeter()->minimum(), lo);
        QCOMPARE(m.view.digitalMeter()->maximum(), hi);
        const Meters::Drawn drawn = m.Record();
        QCOMPARE(Texts(drawn), QStringList {text});
        QCOMPARE(drawn.texts.first().pen.color(), QColor(20, 80, 200));
        QCOMPARE(drawn.texts.first().font.pointSize(), m.view.digitalMeter()->fittedPointSize());
        // Centred in the view, as laid out in its font.
        const double advance = QFontMetricsF(drawn.texts.first().font).horizontalAdvance(text);
        QVERIFY(std::fabs(drawn.texts.first().at.x() + advance / 2.0 - Centre) < 1);
    }

    void theReadOutsFontFitsTheWidestValueOfTheRange()
    {
        // -100 to 2500: room for four digits and three decimals.
        Meters m(CMetersView::Digital, -100.0, 2500.0);
        const int size = m.view.digitalMeter()->fittedPointSize();
        QFont font(QStringLiteral("Helvetica [Cronyx]"));
        auto width = [&](const QString& text, int points) {
            font.setPointSize(points);
            return QFontMetrics(font).boundingRect(text).width();
        };
        const QString sample = QStringLiteral("####.###");
        // The largest size in steps of 4 from the view's height that fits.
        QCOMPARE((Side - size) % 4, 0);
        QVERIFY(width(sample, size) < Side);
        QVERIFY(size == Side || width(sample, size + 4) >= Side);
        // Wider ranges take smaller fonts.
        m.view.digitalMeter()->setRange(-100.0, 2500000.0);
        m.view.onWindowResized();
        QVERIFY(m.view.digitalMeter()->fittedPointSize() < size);
    }

    void theReadOutsFontFittingStopsAtOnePoint_data()
    {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<double>("hi");
        QTest::newRow("a view too narrow for any text") << QSize(2, 400) << 10.0;
        QTest::newRow("a range too wide for any font") << QSize(400, 400) << 1e200;
        QTest::newRow("a view without height") << QSize(400, 0) << 10.0;
    }
    void theReadOutsFontFittingStopsAtOnePoint()
    {
        QFETCH(QSize, view);
        QFETCH(double, hi);
        Meters m(CMetersView::Digital, 0.0, hi, view);
        QCOMPARE(m.view.digitalMeter()->fittedPointSize(), 1);
        m.view.ShowValue(hi);
        if (view.height() > 0)
            QCOMPARE(Texts(m.Record()).size(), 1);
    }

    void numbersReadLeftToRightUnderARightToLeftLanguage_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("dial") << int(CMetersView::Analog);
        QTest::newRow("bar") << int(CMetersView::Bar);
        QTest::newRow("read-out") << int(CMetersView::Digital);
    }
    void numbersReadLeftToRightUnderARightToLeftLanguage()
    {
        QFETCH(int, type);
        // Painted on the screen, the application laid out right to left as
        // the program lays it out under Hebrew: the view's painter then
        // writes right to left.
        auto painted = [&](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            Meters m(CMetersView::MeterType(type), -20.0, 10.0);
            m.view.ShowValue(-7.5);
            m.view.show();
            if (!QTest::qWaitForWindowExposed(&m.view))
                return QImage();
            m.view.repaint();
            return m.view.screen()->grabWindow(m.view.winId()).toImage();
        };
        const QImage leftToRight = painted(Qt::LeftToRight);
        const QImage rightToLeft = painted(Qt::RightToLeft);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(!leftToRight.isNull());
        QCOMPARE(rightToLeft, leftToRight);
    }
};

QTEST_MAIN(MeterDisplaysTest)
#include "tst_meter_displays.moc"
