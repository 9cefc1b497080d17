// The graph window in the program: made by the application's window factory,
// the plot list and its queries, the active graph, and closing.

#include "GraphFixture.h"

#include <QPointer>
#include <QTest>

// Checks the graph window from outside, through the application shell and its window area. Each
// test slot builds its own GraphFixture, so plots, series and windows don't carry over from one
// slot to the next. Plots refer to series by key: the series go into the fixture's store first,
// then plots with those keys are added to the window. f.graph() follows the active graph, so what
// it returns changes as windows are made, activated or closed.
class GraphFrameTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the private folder is in place before the
    // first fixture exists.
    void initTestCase() { UsePrivateConfigFolder(); }

    void theProgramMakesGraphWindows()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        QVERIFY(graph);
        QCOMPARE(graph->windowTitle(), QStringLiteral("Graph"));
        QCOMPARE(graph->minimumSize(), QSize(500, 300));
        // The closing tests below rely on this attribute: an accepted close also destroys the
        // window.
        QVERIFY(graph->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(graph->acceptDrops());
        QCOMPARE(graph->Model().GraphType(), 1);
        QCOMPARE(graph->Model().XMin(), 0.0f);
        QCOMPARE(graph->Model().XMax(), 10.0f);
        QCOMPARE(graph->GetNumPlots(), 0);
        QVERIFY(!graph->LoggerIsRunning());
        QCOMPARE(graph->GetDataManager(), &f.store());
        // The main window offers graph windows now, and its command makes one.
        f.shell.window->updateActions();
        MultiAction* open = f.shell.Action(KeyGraphWindow);
        QVERIFY(open && open->isEnabled());
        open->trigger();
        // The new window has taken over the active role, so the same call now returns a different
        // graph.
        CGraphWindow* second = f.graph();
        QVERIFY(second && second != graph);
    }

    void plotListQueries()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        // An empty graph: one sample per second.
        QCOMPARE(graph->GetCommonRate(), 6);
        QCOMPARE(graph->GetCommonExpInterval().seconds, 1.0);
        QCOMPARE(graph->GetCommonExpInterval().displayUnit, short(1));
        QCOMPARE(graph->GetPlotIndexByKey(5), -1);
        QCOMPARE(graph->PlotIndexToVisiblePlotIndex(0), -1);
        QVERIFY(!graph->GetLongestVisibleSensorBranch());

        const int shortKey = f.AddSeries(QVector<double>(5, 1.0), 0.0, SpecialSensorFunction, 0.04, 8);
        const int longKey = f.AddSeries(QVector<double>(9, 1.0));
        // With 20 samples this is the longest series of all, so it would win the longest-branch
        // query if hidden plots counted.
        const int hiddenKey = f.AddSeries(QVector<double>(20, 1.0));
        const int sameLengthKey = f.AddSeries(QVector<double>(9, 2.0));
        CGraphPlot first = GraphFixture::Plot(shortKey, 0, 1);
        first.SetRateCode(8);
        graph->AddPlot(first);
        graph->AddPlot(GraphFixture::Plot(longKey, 0, 1));
        CGraphPlot hidden = GraphFixture::Plot(hiddenKey, 0, 1);
        hidden.SetVisible(false);
        graph->AddPlot(hidden);
        graph->AddPlot(GraphFixture::Plot(sameLengthKey, 0, 1));
        graph->AddPlot(GraphFixture::Plot(longKey, 0, 1)); // shown twice

        QCOMPARE(graph->GetNumPlots(), 5);
        QCOMPARE(graph->GetNumVisiblePlots(), 4);
        // The key is shown at indexes 1 and 4; the lookup gives the lower one.
        QCOMPARE(graph->GetPlotIndexByKey(longKey), 1);
        QCOMPARE(graph->PlotIndexToVisiblePlotIndex(1), 1);
        QCOMPARE(graph->PlotIndexToVisiblePlotIndex(2), 1); // hidden: the visible one before it
        // Plots 0, 1, 3 and 4 are visible and take positions 0 to 3, so index 3 maps to 2. An
        // index past the end, such as 99, gives the last position.
        QCOMPARE(graph->PlotIndexToVisiblePlotIndex(3), 2);
        QCOMPARE(graph->PlotIndexToVisiblePlotIndex(99), 3);
        QCOMPARE(graph->GetCommonRate(), 8);
        QCOMPARE(graph->GetCommonExpInterval().seconds, 0.04);
        // Longest visible: the hidden plot does not count; of equal lengths the
        // higher plot index wins.
        QCOMPARE(graph->GetLongestVisibleSensorBranch(), f.store().GetDataBranch(longKey));
        // This is a local object, so hiding it has no effect on the graph until UpdatePlot writes
        // it back. With plot 4 hidden, plots 1 and 3 tie at nine samples and plot 3 wins.
        CGraphPlot last = graph->GetPlot(4);
        last.SetVisible(false);
        graph->UpdatePlot(last, 4);
        QCOMPARE(graph->GetLongestVisibleSensorBranch(), f.store().GetDataBranch(sameLengthKey));

        // The 42 must be gone afterwards: the list is replaced, not appended to. Hidden plots and
        // repeated keys are kept, in plot order.
        QList<int> keys {42};
        graph->GetPlotKeys(&keys);
        QCOMPARE(keys, (QList<int> {shortKey, longKey, hiddenKey, sameLengthKey, longKey}));
        // A null list must be tolerated.
        graph->GetPlotKeys(nullptr);

        // The two indexes just outside the valid range 0 to 4; both give a default plot with key
        // -1.
        for (int outside : {-1, 5}) {
            const CGraphPlot none = graph->GetPlot(outside);
            QCOMPARE(none.Key(), -1);
            QCOMPARE(none.Max(), 10.0f);
            QCOMPARE(none.Color(), QColor(Qt::gray));
            QVERIFY(!graph->GetDataBranch(outside));
        }
        QCOMPARE(graph->GetDataBranch(0), f.store().GetDataBranch(shortKey));
        // The plot outlives its series: its branch lookup turns null, and the common interval
        // falls back to the one second of an empty graph.
        f.store().DeleteDataBranch(shortKey);
        QVERIFY(!graph->GetDataBranch(0));
        QCOMPARE(graph->GetCommonExpInterval().seconds, 1.0);
    }

    void clearingThePlotsLeavesATimeGraphWithoutCursors()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({1, 2, 3}), 0, 5));
        graph->SetGraphType(2);
        graph->EnableSlopeMode(true);
        graph->EnableAreaMode(true);
        graph->ClearAllPlots();
        QCOMPARE(graph->GetNumPlots(), 0);
        QCOMPARE(graph->Model().GraphType(), 1);
        int first = -1;
        int second = -1;
        int xKey = -1;
        QCOMPARE(graph->GetCursorsInfo(first, second, xKey), -1);
        QVERIFY(!graph->AreaMode());
        // Clearing resets the graph type and area mode, but slope mode stays on.
        QVERIFY(graph->SlopeMode());
    }

    void aGraphFollowingARunRefusesToClose()
    {
        GraphFixture f;
        // A QPointer turns null when the window is destroyed, so the checks below can tell a
        // surviving window from a deleted one.
        QPointer<CGraphWindow> graph = f.graph();
        graph->StartRunning();
        QVERIFY(graph->LoggerIsRunning());
        QVERIFY(!graph->close());
        // A window that closed would be deleted later: deliver that now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(graph);
        // The refusal is silent: neither the graph nor the shell puts up a message.
        QVERIFY(f.graphPrompts.messages.isEmpty());
        QVERIFY(f.shell.prompts.messages.isEmpty());
        graph->EndRunning();
        QVERIFY(graph->close());
        // Deletion on close is deferred to the event loop, hence the retrying check.
        QTRY_VERIFY(graph.isNull());
    }

    void closingTheActiveGraphHandsTheRoleToAnOlderGraph()
    {
        GraphFixture f;
        QPointer<CGraphWindow> first = f.graph();
        // Shown by the first arrangement.
        QTRY_VERIFY(first->isVisible());
        QPointer<CGraphWindow> second = f.NewGraph();
        QPointer<CGraphWindow> third = f.NewGraph();
        QCOMPARE(f.graph(), third.data());

        // The role goes to an older graph: the one the area activates in the
        // closed one's place, which the user then works in.
        third->close();
        QTRY_VERIFY(third.isNull());
        QVERIFY(f.graph() == first || f.graph() == second);
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(f.wm().activeSubWindow(), static_cast<QMdiSubWindow*>(f.graph()));

        // Picked before the close, because f.graph() names a different window afterwards.
        QPointer<CGraphWindow> other = f.graph() == first ? second : first;
        f.graph()->close();
        QTRY_COMPARE(f.graph(), other.data());
        other->close();
        QTRY_VERIFY(other.isNull());
        QVERIFY(!f.wm().CurrentGraphWindow());
    }

    void aMaximisedGraphTheUserActivatesIsTheActiveGraph()
    {
        GraphFixture f;
        CGraphWindow* first = f.graph();
        QTRY_VERIFY(first->isVisible());
        CGraphWindow* second = f.NewGraph();
        QCOMPARE(f.graph(), second);
        // Maximised while the second graph still holds the active role; the explicit activation
        // that follows must move the role and keep the window maximised.
        first->showMaximized();
        f.wm().setActiveSubWindow(first);
        QVERIFY(first->isMaximized());
        QCOMPARE(f.graph(), first);
        f.wm().setActiveSubWindow(second);
        QCOMPARE(f.graph(), second);
    }
};

QTEST_MAIN(GraphFrameTest)
#include "tst_graph_frame.moc"
