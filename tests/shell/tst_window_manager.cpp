// The window manager's windows, made by the application's window factory (here
// stand-ins of the windows still to come): the first arrangement on the area's
// real size however late the main window gets it, and its updates, the
// current graph window, tables following a run, the edit commands
// on the notes window, the main window's commands following what exists, and
// the manager's wait.

#include "ShellFixture.h"
#include "StandInWindows.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// The set-up summary over the history in the left-hand column, from the
// area's top to its bottom, and the graph beside them to the area's right
// edge, every one inside the area; the 20-pixel grid moves an edge by less
// than 20 pixels. The faults, one line each.
QStringList SideBySide(CWindowsManager& wm, const QWidget* setup, const QWidget* history, const QWidget* graph)
{
    const QRect area = wm.viewport()->rect();
    const int column = CWindowsManager::ColumnWidth;
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList faults;
    for (const QWidget* window : {setup, history, graph}) {
        if (!window->isVisible())
            faults << QStringLiteral("%1 is not shown").arg(window->metaObject()->className());
        if (!area.contains(window->geometry()))
            faults << QStringLiteral("%1 at %2 reaches past the area of %3")
                          .arg(window->metaObject()->className(), text(window->geometry()), text(area));
    }
    const QRect s = setup->geometry();
    const QRect h = history->geometry();
    const QRect g = graph->geometry();
    if (s.topLeft() != QPoint(0, 0) || s.width() != column || h.x() != 0 || h.width() != column)
        faults << QStringLiteral("the column holds the set-up at %1 and the history at %2").arg(text(s), text(h));
    if (qAbs(h.top() - (s.bottom() + 1)) >= 20 || h.bottom() <= area.bottom() - 20)
        faults << QStringLiteral("the history at %1 is not under the set-up at %2 down to the area's bottom in %3")
                      .arg(text(h), text(s), text(area));
    if (g.left() < column || g.top() != 0 || g.right() <= area.right() - 20 || g.bottom() <= area.bottom() - 20)
        faults << QStringLiteral("the graph at %1 does not fill the area of %2 beside the column")
                      .arg(text(g), text(area));
    return faults;
}

StandInGraph* Graph(CPradovalWindow* window)
{
    return dynamic_cast<StandInGraph*>(window);
}

} // namespace

class WindowManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void theFirstArrangementPutsSetupAndHistoryLeftOfTheGraph_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("least"); // the graph's least size
        QTest::addColumn<QRect>("setup");
        QTest::addColumn<QRect>("history");
        QTest::addColumn<QRect>("graph");
        QTest::newRow("1000 x 600") << QSize(1000, 600) << QSize() << QRect(0, 0, 380, 400) << QRect(0, 400, 380, 200)
                                    << QRect(380, 0, 620, 600);
        QTest::newRow("1000 x 601: thirds cut down") << QSize(1000, 601) << QSize() << QRect(0, 0, 380, 400)
                                                     << QRect(0, 400, 380, 200) << QRect(380, 0, 620, 601);
        // Less room beside the column than the graph's least size: the graph
        // lies over the column, inside the area.
        QTest::newRow("800 x 600, a graph of at least 500 x 300")
            << QSize(800, 600) << QSize(500, 300) << QRect(0, 0, 380, 400) << QRect(0, 400, 380, 200)
            << QRect(300, 0, 500, 600);
    }
    void theFirstArrangementPutsSetupAndHistoryLeftOfTheGraph()
    {
        QFETCH(QSize, area);
        QFETCH(QSize, least);
        QFETCH(QRect, setup);
        QFETCH(QRect, history);
        QFETCH(QRect, graph);
        StandInWindows windows;
        ShellFixture f(&windows, QuickLoggers(), ShellFixture::Unshown);
        // Nothing shows before the main window does; shown, its windows are arranged.
        QVERIFY(f.wm().CurrentGraphWindow());
        QVERIFY(f.wm().CurrentGraphWindow()->isHidden());
        QVERIFY(windows.history->isHidden());
        f.window->show();
        QVERIFY(f.wm().CurrentGraphWindow()->isVisible());
        QVERIFY(windows.history->isVisible());

        if (least.isValid())
            f.wm().CurrentGraphWindow()->setMinimumSize(least);
        f.wm().resize(area);
        QCOMPARE(f.wm().viewport()->size(), area);
        f.wm().InitWindowsArrangement();
        QCOMPARE(windows.setup->minimal->geometry(), setup);
        QVERIFY(windows.setup->minimal->isVisible());
        QCOMPARE(windows.history->geometry(), history);
        QVERIFY(windows.history->isVisible());
        QCOMPARE(f.wm().CurrentGraphWindow()->geometry(), graph);
    }

    // The first arrangement is made on the area's real size. A window manager
    // that maximises the main window late (a busy school computer) gives the
    // area its size after the window first showed, which the windows are laid
    // out on again; with none at all, the program takes the screen's work area
    // itself. The window made smaller and as large again later leaves the
    // windows where the user put them.
    void theWindowsAreLaidOutOnTheAreasRealSize_data()
    {
        QTest::addColumn<bool>("lateMaximise");
        QTest::newRow("maximised late by the window manager") << true;
        QTest::newRow("no window manager") << false;
    }
    void theWindowsAreLaidOutOnTheAreasRealSize()
    {
        QFETCH(bool, lateMaximise);
        // Off screen there is no window manager: the program sees to the size.
        QVERIFY(!WindowManagerMaximises());
        StandInWindows windows;
        ShellFixture f(&windows, QuickLoggers(), ShellFixture::Unshown);
        QWidget* setup = windows.setup->minimal;
        QWidget* history = windows.history;
        QWidget* graph = f.wm().CurrentGraphWindow();
        QVERIFY(setup && history && graph);
        const QRect screen = f.window->screen()->availableGeometry();
        if (lateMaximise) {
            // Shown at the size it was made with, to be maximised once the
            // window manager gets round to it: after the windows were laid out.
            f.window->setWindowState(Qt::WindowNoState);
            f.window->resize(f.window->minimumSize());
            f.window->show();
            QTRY_VERIFY(setup->isVisible());
            QCOMPARE(f.window->size(), f.window->minimumSize());
            f.window->resize(1024, 768);
        } else {
            f.window->show();
            // The screen's work area, with the frame the offscreen platform
            // draws all the same, from the first show on.
            QCOMPARE(f.window->frameGeometry(), screen);
        }
        QTRY_VERIFY2(SideBySide(f.wm(), setup, history, graph).isEmpty(),
            qPrintable(SideBySide(f.wm(), setup, history, graph).join(QLatin1Char('\n'))));

        // The user's own place for the graph; the window made smaller and as
        // large again.
        graph->setGeometry(400, 60, 300, 200);
        const QRect placed = graph->geometry();
        const QSize arranged = f.wm().size();
        const QSize full = f.window->size();
        f.window->resize(full - QSize(100, 50));
        QTRY_COMPARE(f.wm().size(), arranged - QSize(100, 50));
        f.window->resize(full);
        QTRY_COMPARE(f.wm().size(), arranged);
        QCOMPARE(graph->geometry(), placed);
    }

    void theColumnFollowsTheSetupAndHistoryToggles()
    {
        StandInWindows windows;
        ShellFixture f(&windows);
        QVERIFY(windows.history->isVisible());
        // The area as the main window lays it out; no grid, so that the thirds
        // are exact.
        f.wm().onAlign2Grid(false);
        QTest::qWait(50);
        const int w = f.wm().width();
        const int h = f.wm().height();
        const int third = h / 3;
        f.wm().InitWindowsArrangement();
        CPradovalWindow* graph = f.wm().CurrentGraphWindow();
        const QRect besideColumn(380, 0, w - 380, h);
        QCOMPARE(graph->geometry(), besideColumn);
        // The toggles start from what the main window shows.
        auto toggle = [&](MultiActionKeyType key) {
            f.window->updateActions();
            f.Action(key)->trigger();
        };

        // History off: the set-up window takes the whole column.
        toggle(KeyHistoryWindow);
        QVERIFY(!windows.history->isVisible());
        QVERIFY(!windows.history->Shown());
        QCOMPARE(windows.setup->minimal->geometry(), QRect(0, 0, 380, h));
        QCOMPARE(graph->geometry(), besideColumn);

        // History on again: a graph right of the column is left alone.
        toggle(KeyHistoryWindow);
        QCOMPARE(windows.setup->minimal->geometry(), QRect(0, 0, 380, 2 * third));
        QCOMPARE(windows.history->geometry(), QRect(0, 2 * third, 380, third));
        QCOMPARE(graph->geometry(), besideColumn);

        // Both off: the graph fills the area.
        toggle(KeyHistoryWindow);
        toggle(KeySetupWindow);
        QVERIFY(!windows.setup->minimal->isVisible());
        QVERIFY(!f.wm().Loggers().SetupController()->setupShown());
        QCOMPARE(graph->geometry(), QRect(0, 0, w, h));

        // The set-up window back: the graph makes room for the column.
        toggle(KeySetupWindow);
        QCOMPARE(windows.setup->minimal->geometry(), QRect(0, 0, 380, h));
        QCOMPARE(graph->geometry(), besideColumn);

        // Closing the history window lays the column out again by itself.
        toggle(KeyHistoryWindow);
        QCOMPARE(windows.setup->minimal->height(), 2 * third);
        windows.history->close();
        QTRY_COMPARE(windows.setup->minimal->height(), h);
        f.window->updateActions();
        QVERIFY(!f.Action(KeyHistoryWindow)->isChecked());
        QVERIFY(f.Action(KeySetupWindow)->isChecked());
    }

    void theNewestRemainingGraphBecomesCurrentWhenTheCurrentOneCloses()
    {
        StandInWindows windows;
        ShellFixture f(&windows);
        CPradovalWindow* first = f.wm().CurrentGraphWindow();
        f.Action(KeyGraphWindow)->trigger();
        CPradovalWindow* second = f.wm().CurrentGraphWindow();
        f.Action(KeyGraphWindow)->trigger();
        CPradovalWindow* third = f.wm().CurrentGraphWindow();
        QVERIFY(first && second && third && first != second && second != third);
        QCOMPARE(f.wm().GetLastGraphWindow(), third);

        third->close();
        QCOMPARE(f.wm().CurrentGraphWindow(), second);
        // Closing a graph that is not the current one changes nothing.
        first->close();
        QCOMPARE(f.wm().CurrentGraphWindow(), second);
        second->close();
        QVERIFY(!f.wm().CurrentGraphWindow());
        QVERIFY(!f.wm().CurrentGraph());
        f.window->updateActions();
        QVERIFY(!f.Action(KeyStatistics)->isEnabled());
    }

    void aTableOpenedDuringARunFollowsItOnlyWhenItIsTheOnlyTable()
    {
        StandInWindows windows;
        ShellFixture f(&windows);
        auto* before = static_cast<StandInTable*>(f.wm().ShowTableWindow());
        QCOMPARE(before->started, 0);
        f.run()->Play();
        auto* second = static_cast<StandInTable*>(f.wm().ShowTableWindow());
        QCOMPARE(second->started, 0);
        before->close();
        second->close();
        auto tables = [&] {
            int n = 0;
            for (QMdiSubWindow* window : f.wm().subWindowList())
                n += dynamic_cast<ITableView*>(window) ? 1 : 0;
            return n;
        };
        QTRY_COMPARE(tables(), 0);
        auto* only = static_cast<StandInTable*>(f.wm().ShowTableWindow());
        QCOMPARE(only->started, 1);
        f.run()->Stop();
    }

    void theEditCommandsActOnTheActiveNotesWindowOnly()
    {
        StandInWindows windows;
        ShellFixture f(&windows);
        QVERIFY(!f.wm().ShowNotesWindowWithText(QString()));
        auto* notes = static_cast<StandInNotes*>(f.wm().ShowNotesWindowWithText(QStringLiteral("pH of tap water")));
        QVERIFY(notes);
        QCOMPARE(notes->text, QStringLiteral("pH of tap water"));

        f.wm().setActiveSubWindow(notes);
        for (MultiActionKeyType key : {KeyUndo, KeyRedo, KeyCut, KeyCopy, KeyPaste})
            f.Action(key)->trigger();
        QCOMPARE(notes->edits, (QStringList {"undo", "redo", "cut", "copy", "paste"}));

        QTRY_VERIFY(f.wm().CurrentGraphWindow()->isVisible());
        f.wm().setActiveSubWindow(f.wm().CurrentGraphWindow());
        QCOMPARE(f.wm().activeSubWindow(), f.wm().CurrentGraphWindow());
        f.Action(KeyUndo)->trigger();
        QCOMPARE(notes->edits.size(), 5);
    }

    void eachWindowCommandOpensItsWindow()
    {
        StandInWindows windows;
        ShellFixture f(&windows);
        const int before = f.wm().subWindowList().size();
        for (MultiActionKeyType key :
            {KeyGraphWindow, KeyTableWindow, KeyMeterWindow, KeyCalculatorWindow, KeyNotesWindow}) {
            f.window->updateActions();
            QVERIFY(f.Action(key)->isEnabled());
            f.Action(key)->trigger();
        }
        QCOMPARE(f.wm().subWindowList().size(), before + 5);
        QVERIFY(f.wm().TableWindow() && f.wm().MetersWindow() && f.wm().CalcWindow() && f.wm().NotesWindow());
        QVERIFY(f.wm().CalcWindow()->isVisible());
        QVERIFY(!f.wm().CalcWindow()->windowIcon().isNull());
        QCOMPARE(f.wm().videoWindowsCount(), 0);
    }

    void theAnalysisCommandsFollowTheCurrentGraph()
    {
        StandInWindows windows;
        ShellFixture f(&windows);
        StandInGraph* graph = Graph(f.wm().CurrentGraphWindow());
        f.window->updateActions();
        QVERIFY(f.Action(KeyStatistics)->isEnabled());
        QVERIFY(!f.Action(KeyArea)->isChecked());
        graph->area = true;
        f.window->updateActions();
        QVERIFY(f.Action(KeyArea)->isChecked());
        // No analysis on a bar graph.
        graph->barGraph = true;
        f.window->updateActions();
        for (MultiActionKeyType key :
            {KeyCurveFit, KeyStatistics, KeyMathFunctions, KeySlope, KeyArea, KeyAverage, KeyPhotogate})
            QVERIFY(!f.Action(key)->isEnabled());
    }

    // The program goes on during a wait (a blocking sleep would freeze it),
    // and the wait lasts as long as it was asked to.
    void aWaitLetsEventsRunAndLastsItsTime()
    {
        StandInWindows windows;
        ShellFixture f(&windows);
        bool ran = false;
        QTimer::singleShot(0, &f.wm(), [&ran] { ran = true; });
        QElapsedTimer clock;
        clock.start();
        f.wm().WaitHere(50);
        QVERIFY(ran);
        QVERIFY(clock.elapsed() >= 50);
    }
};

QTEST_MAIN(WindowManagerTest)
#include "tst_window_manager.moc"
