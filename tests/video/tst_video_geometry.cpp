// The video analysis's geometry and matching as plain functions: the picture
// maps, the axis system (values worked by hand from the defining formulas, pi
// taken as 3.14159 as the window does), turning the axis, the hit tests, and
// template matching on pictures with a known square.

#include "video/VideoGeometry.h"
#include "video/VideoTracking.h"

#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

QImage Scene(QPoint square, int side = 10, QSize size = QSize(80, 60))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(20, 20, 20));
    if (square.x() >= 0) {
        QPainter p(&image);
        p.fillRect(QRect(square, QSize(side, side)), QColor(240, 240, 240));
    }
    return image;
}

} // namespace

class VideoGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void picturePointsScaleWithThePicture()
    {
        const QSize frame(160, 120);
        const QSize picture(400, 300);
        QCOMPARE(PointToVideoView(QPoint(40, 60), frame, picture), QPoint(100, 150));
        QCOMPARE(VideoViewPointToView(QPoint(100, 150), frame, picture), QPoint(40, 60));
        QCOMPARE(VideoViewPointToView(QPoint(99, 149), frame, picture), QPoint(39, 59)); // cut towards zero
        // Before any frame: unchanged, and no division by a size of 0.
        QCOMPARE(PointToVideoView(QPoint(7, 9), QSize(0, 0), picture), QPoint(7, 9));
        QCOMPARE(VideoViewPointToView(QPoint(7, 9), QSize(0, 0), picture), QPoint(7, 9));
        QCOMPARE(VideoViewPointToView(QPoint(7, 9), frame, QSize(0, 0)), QPoint(7, 9));
    }

    void videoPointsInTheAxisSystem_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPointF>("expected");
        // Origin (30, 400) throughout; Y points up the picture.
        QTest::newRow("up and right") << QPointF(130, 300) << 0.0 << QPointF(100, 100);
        QTest::newRow("the origin") << QPointF(30, 400) << 0.0 << QPointF(0, 0);
        QTest::newRow("straight below") << QPointF(30, 450) << 0.0 << QPointF(0, -50);
        QTest::newRow("straight above") << QPointF(30, 380) << 0.0 << QPointF(0, 20);
        QTest::newRow("left of it") << QPointF(10, 400) << 0.0 << QPointF(-20, 0);
        // 45 degrees with pi as 3.14159: r = 141.42136, off the axis by r x sin(pi/4 - 3.14159/4).
        QTest::newRow("turned 45") << QPointF(130, 300) << 45.0 << QPointF(141.4214, 0.0000938);
    }
    void videoPointsInTheAxisSystem()
    {
        QFETCH(QPointF, point);
        QFETCH(double, angle);
        QFETCH(QPointF, expected);
        const QPointF got = PointToAxisPoint(point, QPoint(30, 400), angle);
        // Within a hundred-thousandth: the hand values carry 4 to 7 decimals.
        QVERIFY2(std::abs(got.x() - expected.x()) < 1e-4 && std::abs(got.y() - expected.y()) < 1e-6 + 1e-4,
            qPrintable(QStringLiteral("%1, %2").arg(got.x(), 0, 'f', 7).arg(got.y(), 0, 'f', 7)));
    }

    void turningTheAxisFollowsThePointerWithinItsRange_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<double>("expected");
        // Origin (100, 100); the angle is the direction's own, in any quadrant.
        QTest::newRow("right") << QPoint(150, 100) << 0.0;
        QTest::newRow("up right") << QPoint(150, 50) << 45.0 * 3.14159265358979 / 3.14159;
        QTest::newRow("down right") << QPoint(150, 130) << std::atan2(-30.0, 50.0) * 180 / 3.14159;
        QTest::newRow("straight up: no division by zero") << QPoint(100, 20) << 80.0;
        QTest::newRow("straight down") << QPoint(100, 180) << -45.0;
        QTest::newRow("steeper than 80") << QPoint(101, 0) << 80.0;
        QTest::newRow("below -45") << QPoint(110, 190) << -45.0;
        QTest::newRow("on the origin keeps it") << QPoint(100, 100) << 12.5;
    }
    void turningTheAxisFollowsThePointerWithinItsRange()
    {
        QFETCH(QPoint, pointer);
        QFETCH(double, expected);
        const double angle = AxisAngleTowards(pointer, QPoint(100, 100), 12.5);
        QVERIFY2(std::abs(angle - expected) < 1e-9, qPrintable(QString::number(angle, 'f', 9)));
    }

    void theOriginAndTheAxisLineAreHitNearby()
    {
        const QPoint origin(30, 400);
        QVERIFY(AtAxisOrigin(QPoint(25, 395), origin));
        QVERIFY(AtAxisOrigin(QPoint(35, 405), origin));
        QVERIFY(!AtAxisOrigin(QPoint(36, 400), origin));
        // Angle 0: y 396 to 404 on both sides of the origin.
        QVERIFY(NearAxisLine(QPoint(200, 396), origin, 0));
        QVERIFY(NearAxisLine(QPoint(0, 404), origin, 0));
        QVERIFY(!NearAxisLine(QPoint(200, 395), origin, 0));
        // 45 degrees: the line rises one pixel per pixel (tangent 0.99999...).
        QCOMPARE(AxisLineY(130, origin, 45), 301);
        QVERIFY(NearAxisLine(QPoint(130, 300), origin, 45));
    }

    void theTemplateIsFoundWhereTheSquareIs_data()
    {
        QTest::addColumn<QPoint>("square");
        QTest::newRow("top left") << QPoint(3, 3);
        QTest::newRow("middle") << QPoint(33, 21);
        QTest::newRow("bottom right") << QPoint(67, 47);
    }
    void theTemplateIsFoundWhereTheSquareIs()
    {
        QFETCH(QPoint, square);
        // The template: the square with a 3-pixel rim of background.
        const QImage templ = Scene(QPoint(20, 20)).copy(QRect(17, 17, 16, 16));
        QPoint found(-1, -1);
        QVERIFY(MatchTemplate(Scene(square), templ, &found));
        QCOMPARE(found, square - QPoint(3, 3));
    }

    void aFrameWithoutTheObjectGivesNoPlace()
    {
        const QImage templ = Scene(QPoint(20, 20)).copy(QRect(17, 17, 16, 16));
        QPoint found(-5, -5);
        QVERIFY(!MatchTemplate(Scene(QPoint(-1, -1)), templ, &found));
        QCOMPARE(found, QPoint(-5, -5));
        QVERIFY(!MatchTemplate(Scene(QPoint(1, 1), 10, QSize(12, 12)), Scene(QPoint(2, 2)), &found));
        QVERIFY(!MatchTemplate(QImage(), templ, &found));
    }
};

QTEST_GUILESS_MAIN(VideoGeometryTest)
#include "tst_video_geometry.moc"
