// Where a press on a graph lands: on the X scale under the plot area, on the
// left scale, on the right scale when it is shown, or on none (the plot area
// itself, the frame, the strip below the X scale). Scale drags start there.

#include "graph/GraphRangeDrags.h"

#include <QTest>

namespace {

// A 600 x 400 window with a 4-pixel frame and the plot area of a two-plot graph.
const QSize Window(600, 400);
const QMargins Frame(4, 30, 4, 4);
const QRect PlotArea(QPoint(50, 44), QPoint(549, 309));

} // namespace

class ScaleZonesTest : public QObject
{
    Q_OBJECT

private slots:
    void aPressLandsOnTheScaleBesideThePlotArea_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("rightScale");
        QTest::addColumn<int>("zone");
        QTest::newRow("plot area") << QPoint(300, 200) << true << -2;
        QTest::newRow("under the plot area") << QPoint(300, 320) << true << -1;
        QTest::newRow("last row of the X scale") << QPoint(300, 328) << true << -1;
        QTest::newRow("below the X scale") << QPoint(300, 329) << true << -2;
        QTest::newRow("bottom-left corner: X") << QPoint(50, 309) << true << -1;
        QTest::newRow("bottom-right corner: X") << QPoint(549, 309) << true << -1;
        QTest::newRow("left scale") << QPoint(20, 200) << true << 1;
        QTest::newRow("plot area's left column") << QPoint(50, 200) << true << 1;
        QTest::newRow("left scale, inner frame edge") << QPoint(4, 200) << true << 1;
        QTest::newRow("left frame") << QPoint(3, 200) << true << -2;
        QTest::newRow("above the left scale") << QPoint(20, 43) << true << -2;
        QTest::newRow("right scale") << QPoint(570, 200) << true << 2;
        QTest::newRow("right scale, inner frame edge") << QPoint(595, 200) << true << 2;
        QTest::newRow("right frame") << QPoint(596, 200) << true << -2;
        QTest::newRow("right scale not shown") << QPoint(570, 200) << false << -2;
    }
    void aPressLandsOnTheScaleBesideThePlotArea()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, rightScale);
        QFETCH(int, zone);
        QCOMPARE(CGraphRangeDrags::ScaleZone(point, PlotArea, Window, Frame, rightScale), zone);
    }
};

QTEST_GUILESS_MAIN(ScaleZonesTest)
#include "tst_scale_zones.moc"
