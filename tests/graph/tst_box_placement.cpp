// Where the boxed texts of a graph go: a read-out takes the spot beside its
// cursor that it always had while that spot is free, and otherwise another
// side of the cursor or a row stacked clear of the boxes already there; a box
// never covers one placed before it and stays inside the plot area while
// there is room.

#include "graph/BoxPlacement.h"

#include <QTest>

namespace {

const QRect Plot(QPoint(50, 44), QPoint(649, 409));
const QSize Box(150, 18);

} // namespace

class BoxPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void aFreeReadoutKeepsItsSpotBesideTheCursor_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QPoint>("anchor");
        // Up and right: from 46 right of the cursor, the bottom row 41 above it.
        QTest::newRow("first cursor, open space") << QPoint(200, 300) << 0
                                                  << QRect(QPoint(246, 242), QPoint(395, 259)) << QPoint(246, 250);
        // The second sits 25 further right and higher.
        QTest::newRow("second cursor, open space") << QPoint(200, 300) << 25
                                                   << QRect(QPoint(271, 217), QPoint(420, 234)) << QPoint(271, 225);
        // Near the right edge: left of the cursor, its right edge 35 away.
        QTest::newRow("near the right edge") << QPoint(600, 300) << 0
                                             << QRect(QPoint(416, 242), QPoint(565, 259)) << QPoint(566, 250);
        // Near the top: under the cursor, 22 below it.
        QTest::newRow("near the top") << QPoint(200, 74) << 0 << QRect(QPoint(246, 96), QPoint(395, 113))
                                      << QPoint(246, 104);
    }
    void aFreeReadoutKeepsItsSpotBesideTheCursor()
    {
        QFETCH(QPoint, at);
        QFETCH(int, shift);
        QFETCH(QRect, box);
        QFETCH(QPoint, anchor);
        const ReadoutPlacement place = PlaceReadout(Plot, at, Box, shift, {});
        QCOMPARE(place.box, box);
        QCOMPARE(place.anchor, anchor);
    }

    // A box too wide for either side of its cursor (a fit's read-out with its
    // slope and equation) goes to the side it reaches less far past, moved in
    // along its row to the plot area's edge, over the cursor's column: the
    // line from the cursor then meets it there.
    void aReadoutTooWideForEitherSideMovesIntoThePlot_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QPoint>("anchor");
        const QSize wide(450, 18);
        // 196 past the right edge, 184 past the left one: to the left edge.
        QTest::newRow("cursor in the middle") << QPoint(350, 300) << QRect(QPoint(50, 242), wide) << QPoint(350, 260);
        // 46 past the right edge: to the right edge.
        QTest::newRow("cursor left of the middle") << QPoint(200, 300) << QRect(QPoint(200, 242), wide)
                                                  << QPoint(200, 260);
        // Under the cursor near the top, met on its top edge.
        QTest::newRow("near the top") << QPoint(350, 60) << QRect(QPoint(50, 82), wide) << QPoint(350, 82);
    }
    void aReadoutTooWideForEitherSideMovesIntoThePlot()
    {
        QFETCH(QPoint, at);
        QFETCH(QRect, box);
        QFETCH(QPoint, anchor);
        const ReadoutPlacement place = PlaceReadout(Plot, at, box.size(), 0, {});
        QCOMPARE(place.box, box);
        QCOMPARE(place.anchor, anchor);
        QVERIFY(Plot.contains(place.box));
    }

    void aReadoutKeepsClearOfTheBoxesBeforeIt_data()
    {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<QSize>("firstSize");
        QTest::addColumn<QRect>("other"); // an annotation's label or the area box; may be empty
        QTest::addColumn<QRect>("plot");
        // A wide first read-out (with its slope) reaches over the second's spot.
        QTest::newRow("the first with its slope, the second a sample on")
            << QPoint(200, 300) << QPoint(210, 300) << QSize(330, 18) << QRect() << Plot;
        QTest::newRow("both on one sample") << QPoint(300, 200) << QPoint(300, 200) << Box << QRect() << Plot;
        QTest::newRow("both in the top right corner") << QPoint(630, 60) << QPoint(640, 55) << Box << QRect() << Plot;
        QTest::newRow("both in the bottom left corner") << QPoint(60, 400) << QPoint(65, 400) << Box << QRect() << Plot;
        QTest::newRow("a label where the first would go")
            << QPoint(200, 300) << QPoint(260, 310) << Box << QRect(QPoint(240, 240), QPoint(330, 262)) << Plot;
        QTest::newRow("the area box over both spots")
            << QPoint(300, 120) << QPoint(320, 130) << Box << QRect(QPoint(60, 44), QPoint(640, 100)) << Plot;
        QTest::newRow("a narrow plot area") << QPoint(120, 200) << QPoint(130, 200) << QSize(200, 18) << QRect()
                                            << QRect(QPoint(50, 44), QPoint(449, 409));
    }
    void aReadoutKeepsClearOfTheBoxesBeforeIt()
    {
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        QFETCH(QSize, firstSize);
        QFETCH(QRect, other);
        QFETCH(QRect, plot);
        const ReadoutPlacement one = PlaceReadout(plot, first, firstSize, 0, {other});
        const ReadoutPlacement two = PlaceReadout(plot, second, Box, 25, {one.box, other});
        for (const ReadoutPlacement& place : {one, two}) {
            QVERIFY(plot.contains(place.box));
            QVERIFY(!place.box.intersects(other));
            // The line from the cursor meets the box at the middle of a side.
            QVERIFY(place.anchor.x() == place.box.left() || place.anchor.x() == place.box.right() + 1);
            QCOMPARE(place.anchor.y(), place.box.center().y());
        }
        QVERIFY2(!one.box.intersects(two.box), qPrintable(QStringLiteral("%1,%2 %3x%4 and %5,%6")
                                                             .arg(one.box.x())
                                                             .arg(one.box.y())
                                                             .arg(one.box.width())
                                                             .arg(one.box.height())
                                                             .arg(two.box.x())
                                                             .arg(two.box.y())));
    }

    void aBoxStacksTheLeastDistanceClearOfOthers()
    {
        // Two labels on one spot: the second goes just under or over the first.
        const QRect first(100, 100, 80, 20);
        const QRect moved = MoveClearOf(first, QRect(), {first});
        QVERIFY(!moved.intersects(first));
        QCOMPARE(moved.left(), first.left());
        QCOMPARE(std::abs(moved.top() - first.top()), 23);
        // A third clears both.
        const QRect third = MoveClearOf(first, QRect(), {first, moved});
        QVERIFY(!third.intersects(first) && !third.intersects(moved));
        // A free box stays; where nothing inside the bounds is free, the box stays too.
        QCOMPARE(MoveClearOf(QRect(0, 0, 10, 10), QRect(), {first}), QRect(0, 0, 10, 10));
        QCOMPARE(MoveClearOf(first, first, {first}), first);
    }
};

QTEST_MAIN(BoxPlacementTest)
#include "tst_box_placement.moc"
