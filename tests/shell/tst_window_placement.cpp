// Where the windows a workspace file brings back go among one another: a
// piece of every title bar shows, the windows in front moving the least that
// shows the ones behind, inside the room they have.

#include "shell/WindowPlacement.h"

#include <QTest>

using WindowPlacement::ShowTitleBars;

namespace {

constexpr int Bar = 20; // the title bar's height
constexpr int Wide = 60; // of a title bar at least, shown

} // namespace

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTitleBarShows_data()
    {
        QTest::addColumn<QVector<QRect>>("windows"); // back to front
        QTest::addColumn<QVector<int>>("least"); // their least heights
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QVector<QRect>>("placed");
        const QRect room(380, 0, 640, 600);
        const QRect whole(380, 0, 640, 600);
        QTest::newRow("one window stays") << QVector<QRect> {whole} << QVector<int> {200} << room
                                          << QVector<QRect> {whole};
        QTest::newRow("side by side, nothing moves")
            << QVector<QRect> {{380, 0, 300, 400}, {700, 0, 300, 400}} << QVector<int> {200, 200} << room
            << QVector<QRect> {{380, 0, 300, 400}, {700, 0, 300, 400}};
        QTest::newRow("a title bar that shows past the window in front")
            << QVector<QRect> {{380, 0, 400, 300}, {480, 0, 300, 300}} << QVector<int> {200, 200} << room
            << QVector<QRect> {{380, 0, 400, 300}, {480, 0, 300, 300}};
        // The table of a lesson from a larger screen, wholly behind its graph:
        // the graph moves below the table's title bar and loses as much at the
        // bottom.
        QTest::newRow("one wholly behind another")
            << QVector<QRect> {whole, whole} << QVector<int> {200, 200} << room
            << QVector<QRect> {whole, {380, Bar, 640, 600 - Bar}};
        QTest::newRow("three, one behind another")
            << QVector<QRect> {whole, whole, {380, 100, 640, 500}} << QVector<int> {200, 200, 200} << room
            << QVector<QRect> {whole, {380, Bar, 640, 600 - Bar}, {380, 100, 640, 500}};
        QTest::newRow("three at the same place")
            << QVector<QRect> {whole, whole, whole} << QVector<int> {200, 200, 200} << room
            << QVector<QRect> {whole, {380, Bar, 640, 600 - Bar}, {380, 2 * Bar, 640, 600 - 2 * Bar}};
        QTest::newRow("over the title bar, room below")
            << QVector<QRect> {{380, 0, 300, 200}, {380, 10, 300, 200}} << QVector<int> {100, 100} << room
            << QVector<QRect> {{380, 0, 300, 200}, {380, Bar, 300, 200}};
        // Less of the title bar showing is not enough to take hold of: the
        // window in front moves aside, which is nearer than below.
        QTest::newRow("too little of the title bar shows")
            << QVector<QRect> {{380, 0, 400, 300}, {430, 0, 350, 300}} << QVector<int> {200, 200} << room
            << QVector<QRect> {{380, 0, 400, 300}, {380 + Wide, 0, 350, 300}};
        // No room below: aside.
        QTest::newRow("as high as the room")
            << QVector<QRect> {{380, 0, 300, 600}, {400, 0, 300, 600}} << QVector<int> {600, 600} << room
            << QVector<QRect> {{380, 0, 300, 600}, {380 + Wide, 0, 300, 600}};
        QTest::newRow("as high as the room, at the right edge")
            << QVector<QRect> {{720, 0, 300, 600}, {700, 0, 300, 600}} << QVector<int> {600, 600} << room
            << QVector<QRect> {{720, 0, 300, 600}, {720 + 300 - Wide - 300, 0, 300, 600}};
        // No spot shows the title bar inside the room: the window stays.
        QTest::newRow("no room, stays")
            << QVector<QRect> {whole, whole} << QVector<int> {600, 600} << room << QVector<QRect> {whole, whole};
    }
    void everyTitleBarShows()
    {
        QFETCH(QVector<QRect>, windows);
        QFETCH(QVector<int>, least);
        QFETCH(QRect, room);
        QFETCH(QVector<QRect>, placed);
        QCOMPARE(ShowTitleBars(windows, least, room, Bar, Wide), placed);
    }

    void aTitleBarShowsWhereAPieceIsClearOfEveryWindowInFront_data()
    {
        QTest::addColumn<QVector<QRect>>("front");
        QTest::addColumn<bool>("shows");
        QTest::newRow("nothing in front") << QVector<QRect> {} << true;
        QTest::newRow("below the bar") << QVector<QRect> {{0, Bar, 400, 300}} << true;
        QTest::newRow("covering it") << QVector<QRect> {{0, 0, 400, 300}} << false;
        QTest::newRow("a row of it covered") << QVector<QRect> {{0, Bar - 1, 400, 300}} << false;
        QTest::newRow("60 left of the window in front") << QVector<QRect> {{60, 0, 340, 300}} << true;
        QTest::newRow("59 left of the window in front") << QVector<QRect> {{59, 0, 341, 300}} << false;
        QTest::newRow("two windows leave 60 between")
            << QVector<QRect> {{0, 0, 100, 300}, {160, 0, 240, 300}} << true;
        QTest::newRow("two windows leave 59 between")
            << QVector<QRect> {{0, 0, 100, 300}, {159, 0, 241, 300}} << false;
    }
    void aTitleBarShowsWhereAPieceIsClearOfEveryWindowInFront()
    {
        QFETCH(QVector<QRect>, front);
        QFETCH(bool, shows);
        const QRect bar = WindowPlacement::TitleBar(QRect(0, 0, 400, 300), Bar);
        QCOMPARE(bar, QRect(0, 0, 400, Bar));
        QCOMPARE(WindowPlacement::TitleShows(bar, front, Wide), shows);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "tst_window_placement.moc"
