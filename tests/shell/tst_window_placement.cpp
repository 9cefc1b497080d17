// Where the windows a workspace file brings back go among one another: a
// piece of every title bar shows, the windows in front moving the least that
// shows the ones behind, inside the room they have; the many windows of a
// damaged file that find no such spot cascade.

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
        QTest::newRow("one window stays")
            << QVector<QRect> {whole} << QVector<int> {200} << room << QVector<QRect> {whole};
        QTest::newRow("side by side, nothing moves")
            << QVector<QRect> {{380, 0, 300, 400}, {700, 0, 300, 400}} << QVector<int> {200, 200} << room
            << QVector<QRect> {{380, 0, 300, 400}, {700, 0, 300, 400}};
        QTest::newRow("a title bar that shows past the window in front")
            << QVector<QRect> {{380, 0, 400, 300}, {480, 0, 300, 300}} << QVector<int> {200, 200} << room
            << QVector<QRect> {{380, 0, 400, 300}, {480, 0, 300, 300}};
        // The table of a lesson from a larger screen, wholly behind its graph:
        // the graph moves below the table's title bar and loses as much at the
        // bottom.
        QTest::newRow("one wholly behind another") << QVector<QRect> {whole, whole} << QVector<int> {200, 200} << room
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
        QTest::newRow("no room, stays") << QVector<QRect> {whole, whole} << QVector<int> {600, 600} << room
                                        << QVector<QRect> {whole, whole};
    }
    void everyTitleBarShows()
    {
        QFETCH(QVector<QRect>, windows);
        QFETCH(QVector<int>, least);
        QFETCH(QRect, room);
        QFETCH(QVector<QRect>, placed);
        QCOMPARE(ShowTitleBars(windows, least, room, Bar, Wide), placed);
    }

    // A file of many windows, all at one place (a damaged or hostile file
    // holds as many as the program opens): each window is placed inside the
    // room, those that find no spot showing every title bar join a cascade,
    // and no window hides the title bar of the one just behind it.
    void manyWindowsAtOnePlaceEachShowTheBarBehind_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("least");
        QTest::newRow("graphs of a lesson") << QSize(400, 300) << 150;
        QTest::newRow("notes") << QSize(250, 160) << 100;
        QTest::newRow("as wide as the room") << QSize(644, 500) << 300;
    }
    void manyWindowsAtOnePlaceEachShowTheBarBehind()
    {
        QFETCH(QSize, size);
        QFETCH(int, least);
        const QRect room(380, 0, 644, 700);
        const QVector<QRect> windows(64, QRect(QPoint(380, 0), size));
        const QVector<QRect> placed = ShowTitleBars(windows, QVector<int>(64, least), room, Bar, Wide);
        QCOMPARE(placed.size(), windows.size());
        for (int k = 0; k < placed.size(); ++k) {
            const QRect& at = placed.at(k);
            QVERIFY2(room.contains(at),
                qPrintable(QStringLiteral("window %1 at %2,%3 %4x%5 is not inside the room")
                               .arg(k)
                               .arg(at.x())
                               .arg(at.y())
                               .arg(at.width())
                               .arg(at.height())));
            QVERIFY2(at.width() == size.width() && at.height() >= least,
                qPrintable(QStringLiteral("window %1 is %2x%3").arg(k).arg(at.width()).arg(at.height())));
            if (k > 0)
                QVERIFY2(WindowPlacement::TitleShows(WindowPlacement::TitleBar(placed.at(k - 1), Bar), {at}, Wide),
                    qPrintable(QStringLiteral("window %1 at %2,%3 hides the title bar of window %4 at %5,%6")
                                   .arg(k)
                                   .arg(at.x())
                                   .arg(at.y())
                                   .arg(k - 1)
                                   .arg(placed.at(k - 1).x())
                                   .arg(placed.at(k - 1).y())));
        }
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
        QTest::newRow("two windows leave 60 between") << QVector<QRect> {{0, 0, 100, 300}, {160, 0, 240, 300}} << true;
        QTest::newRow("two windows leave 59 between") << QVector<QRect> {{0, 0, 100, 300}, {159, 0, 241, 300}} << false;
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
