// The window manager's windows, made by the application's window factory (here
// stand-ins of the windows still to come): the first arrangement and its
// updates, the current graph window, tables following a run, the edit commands
// on the notes window, the main window's commands following what exists, and
// the manager's wait.

#include "ShellFixture.h"
#include "StandInWindows.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

StandInGraph* Graph(CPradovalWindow* window)
{
    return dynamic_cast<StandInGraph*>(window);
}

// The first arrangement sooner than the program's half second, still after
// the start: a test that waits for it waits no longer than it must.
CProgramTimings SoonArranged()
{
    CProgramTimings timings = QuickLoggers();
    timings.firstArrangementMs = 100;
    return timings;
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
        ShellFixture f(&windows, SoonArranged());
        // The first arrangement comes a while after the start; until then nothing shows.
        QVERIFY(f.wm().CurrentGraphWindow());
        QVERIFY(!f.wm().CurrentGraphWindow()->isVisible());
        QVERIFY(!windows.history->isVisible());
        QTRY_VERIFY(f.wm().CurrentGraphWindow()->isVisible());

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

    void theColumnFollowsTheSetupAndHistoryToggles()
    {
        StandInWindows windows;
        ShellFixture f(&windows, SoonArranged());
        QTRY_VERIFY(windows.history->isVisible());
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
        ShellFixture f(&windows, SoonArranged());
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
