// The windows' drawing helpers: a series' icon by its kind and sensor id, from
// the catalogue it is given, and the width of a text.
//
// Font-dependent: the width of a text is measured in it.
#include "drawing/Drawing.h"

#include "sensors/SensorInfo.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class DrawingTest : public QObject
{
    Q_OBJECT

    CSensorInfo m_Catalogue;

    // Compares pixels, not paths. Both pixmaps must be non-null, because two null ones give equal
    // images and a wrong path would then pass.
    static bool Shows(const QPixmap& icon, const QString& path)
    {
        const QPixmap expected(path);
        return !icon.isNull() && !expected.isNull() && icon.toImage() == expected.toImage();
    }

private slots:
    // Qt Test runs this once before the other tests, so every row of seriesIcon reads the same
    // loaded catalogue.
    void initTestCase() { m_Catalogue.LoadSensorInfo(); }

    void seriesIcon_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("sensorId");
        QTest::addColumn<QString>("picture");
        QTest::newRow("fitted curve, whatever its id") << 20481 << 77 << ":/images/History/Function_normal.png";
        QTest::newRow("function result") << 20480 << -1 << ":/images/History/Function_normal.png";
        QTest::newRow("video track") << 20482 << -1 << ":/images/Video/VideoTrack_Normal.png";
        QTest::newRow("timing series") << 20483 << -1 << ":/images/Setup/watch-Icon.png";
        QTest::newRow("manual series") << 20484 << -1 << ":/images/Sensors/general_icon.png";
        // Kind 5 gives way to sensor id 1792 here, whereas kind 20481 above keeps its own picture
        // although it comes with id 77.
        QTest::newRow("the sensor id decides before the kind") << 5 << 1792 << ":/images/Sensors/Chloride.png";
        QTest::newRow("without an id the kind is the slot") << 48 << -1 << ":/images/Sensors/Rotary-Motion.png";
        QTest::newRow("neither") << -1 << -1 << ":/images/Sensors/Sensor-Icon.png";
        // A kind of 500 must end at the same general picture as -1.
        QTest::newRow("a kind past the catalogue") << 500 << -1 << ":/images/Sensors/Sensor-Icon.png";
    }

    void seriesIcon()
    {
        QFETCH(int, kind);
        QFETCH(int, sensorId);
        QFETCH(QString, picture);
        QVERIFY(Shows(GetSensorIcon(m_Catalogue, kind, sensorId), picture));
    }

    void textWidthIsThePaintersFontMeasure()
    {
        // Nothing is drawn, so the pixels stay unfilled; the image only gives the painter a device
        // and a font.
        QImage image(200, 40, QImage::Format_ARGB32);
        QPainter painter(&image);
        const QString text = QStringLiteral("Velocity (m/s)");
        QCOMPARE(StringWidth(&painter, text), painter.fontMetrics().horizontalAdvance(text));
        // Holds in any usual font, since the longer text ends with the shorter one.
        QVERIFY(StringWidth(&painter, text) > StringWidth(&painter, QStringLiteral("m/s")));
        // Without a painter there is no font to measure in, and the width is 0.
        QCOMPARE(StringWidth(nullptr, text), 0);
    }
};

QTEST_MAIN(DrawingTest)
#include "tst_drawing.moc"
