// The graph's cursors: where the tool bar and a click put them, the point
// search behind them, the cursors' range as the analysis commands read it, and
// dragging.

#include "GraphFixture.h"
#include "graph/CursorSamples.h"

#include <QTest>

// Places and moves the graph's two cursors and checks the plot, sample, X and Y they report. Each
// test fills its own GraphFixture with series whose values make the expected sample easy to work
// out, and fixes the axis ranges wherever a position depends on them. Pixel positions come from
// ValueMapping with those same ranges and the current plot area, so the two must agree. A cursor
// is then placed by a button's slot, by SelectCursorPlot with or without a point, or by mouse
// events, and GetCursorsInfo reads the result back as a range.
class GraphCursorsTest : public QObject
{
    Q_OBJECT

    static QVector<double> Ramp(int n, double step = 1.0)
    {
        // Sample i holds i * step, so with step 1 a cursor's Y is its sample index, wherever X
        // starts.
        QVector<double> y(n);
        for (int i = 0; i < n; ++i)
            y[i] = i * step;
        return y;
    }

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    // A series whose X runs 50 ... 149: every position the tool bar or a click
    // finds is a sample index counted from the series' first X.
    void cursorsLandOnSamplesOfASeriesNotStartingAtZero()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        const int key = f.AddSeries(Ramp(100), 50.0);
        graph->AddPlot(GraphFixture::Plot(key, 0.0f, 100.0f));
        graph->SetAxisMinMax(-1, 50.0f, 150.0f, false);
        graph->UpdateInternalrect();

        graph->OnCursor();
        // The middle of the visible data: X = 50 + (149 - 50) * 0.5 + 1 = 100.5.
        QCOMPARE(graph->Cursors().CursorPlot(), 0);
        // Counted from the first X: the cursor stands at X 100, and 100 - 50 = 50.
        QCOMPARE(graph->Cursors().CursorSample(), 50);
        QCOMPARE(graph->Cursors().CursorX(), 100.0f);
        QCOMPARE(graph->Cursors().CursorY(), 50.0f);

        graph->OnCursor2();
        // Half-way between the first cursor (X 100) and the data's right edge (X 149).
        QCOMPARE(graph->Cursors().Cursor2Sample(), 74);
        QCOMPARE(graph->Cursors().Cursor2X(), 124.0f);
        int first = -1;
        int second = -1;
        // Set to something other than -1, so that the check below proves the call wrote it. With
        // time on the X axis there is no X series, hence -1.
        int xKey = 99;
        QCOMPARE(graph->GetCursorsInfo(first, second, xKey), key);
        QCOMPARE(first, 50);
        QCOMPARE(second, 74);
        QCOMPARE(xKey, -1);

        // The visible range left of the data: the first sample, not an index below it.
        graph->OnCursor(); // removes both
        QCOMPARE(graph->Cursors().CursorPlot(), -1);
        QCOMPARE(graph->Cursors().Cursor2Plot(), -1);
        graph->SetAxisMinMax(-1, -100.0f, -20.0f, false);
        graph->OnCursor();
        QCOMPARE(graph->Cursors().CursorSample(), 0);

        // A click right of the data: the last sample.
        graph->SetAxisMinMax(-1, 50.0f, 250.0f, false);
        // Plot -1 without a point removes the first cursor, so the click below has to place it
        // anew.
        graph->Cursors().SelectCursorPlot(-1, false, nullptr);
        QRect area = graph->Axes().PlotRect();
        // X 220 is inside the visible range but past the last sample at 149, so the search has to
        // stop at index 99.
        QPoint click(ValueMapping::RealXToPtX(220.0f, 50.0f, 250.0f, area), area.center().y());
        graph->Cursors().SelectCursorPlot(-1, false, &click);
        QCOMPARE(graph->Cursors().CursorSample(), 99);
        QCOMPARE(graph->Cursors().CursorX(), 149.0f);
    }

    // The start position is (n - 1) * 0.5 + 1, kept inside the series: five samples give 3, two
    // give 1.5 and end on 1, and one gives 1 and is held at 0. The -1 stands for no cursor at all.
    void shortSeriesKeepTheCursorInside_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << 0 << -1;
        QTest::newRow("one") << 1 << 0;
        QTest::newRow("two") << 2 << 1;
        QTest::newRow("five") << 5 << 3;
    }
    void shortSeriesKeepTheCursorInside()
    {
        QFETCH(int, samples);
        QFETCH(int, expected);
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        graph->AddPlot(GraphFixture::Plot(f.AddSeries(Ramp(samples)), 0.0f, 10.0f));
        graph->Cursors().SelectCursorPlot(0, false, nullptr);
        // An empty series takes no cursor; the others one on a sample they hold.
        QCOMPARE(graph->Cursors().CursorPlot(), expected < 0 ? -1 : 0);
        if (expected >= 0)
            QCOMPARE(graph->Cursors().CursorSample(), expected);
        // Called for the empty series too, where there is no first cursor to start from and no
        // second one may appear.
        graph->Cursors().SelectCursor2Plot(nullptr, false);
        if (expected >= 0) {
            // Only the bounds are checked, as a series of one sample leaves the second cursor no
            // place but the first one's.
            QVERIFY(graph->Cursors().Cursor2Sample() >= 0);
            QVERIFY(graph->Cursors().Cursor2Sample() < samples);
        } else {
            QCOMPARE(graph->Cursors().Cursor2Plot(), -1);
        }
    }

    // The five samples lie at X 10 to 14. 12.4 is 0.4 from sample 2 and 0.6 from sample 3, so it
    // gives 2; 12.5 is exact in a float, so it is a true tie and gives 3. Positions outside the
    // data give the end samples.
    void timeSearchTakesTheNearerSampleAndTheLaterOneHalfWay_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("index");
        QTest::newRow("on a sample") << 12.0f << 2;
        QTest::newRow("nearer the earlier") << 12.4f << 2;
        QTest::newRow("half-way") << 12.5f << 3;
        QTest::newRow("nearer the later") << 12.6f << 3;
        QTest::newRow("before the first") << 5.0f << 0;
        QTest::newRow("beyond the last") << 99.0f << 4;
    }
    void timeSearchTakesTheNearerSampleAndTheLaterOneHalfWay()
    {
        QFETCH(float, x);
        QFETCH(int, index);
        GraphFixture f;
        const int key = f.AddSeries({0, 10, 20, 30, 40}, 10.0);
        int found = -7;
        const float y = CursorSamples::FindMatchingTimeY(*f.store().GetDataBranch(key), x, found, 0);
        QCOMPARE(found, index);
        // The values are ten times their index, so this shows that the returned Y belongs to the
        // index found.
        QCOMPARE(y, float(index * 10));
    }

    void aClickPicksTheNearerCurveAndTiesGoToTheLowerIndex()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        // Three flat curves: 2, 8 and again 8.
        const int low = f.AddSeries(QVector<double>(50, 2.0));
        const int high = f.AddSeries(QVector<double>(50, 8.0));
        const int twin = f.AddSeries(QVector<double>(50, 8.0));
        // The order of adding sets the plot indexes: low 0, high 1, twin 2. The tie below is
        // decided by them.
        for (int key : {low, high, twin})
            graph->AddPlot(GraphFixture::Plot(key, 0.0f, 10.0f));
        graph->SetAxisMinMax(-1, 0.0f, 49.0f, false);
        graph->UpdateInternalrect();
        QRect area = graph->Axes().PlotRect();
        const int x = ValueMapping::RealXToPtX(20.0f, 0.0f, 49.0f, area);
        // Y 3 is 1 away from the curve at 2 and 5 away from those at 8.
        QPoint nearLow(x, ValueMapping::RealYToPtY(3.0f, 0.0f, 10.0f, area));
        int plotIndex = -1;
        QCOMPARE(graph->Cursors().FindNearestPlot(&nearLow, plotIndex).Key(), low);
        QCOMPARE(plotIndex, 0);
        // Y 7 is 1 away from both curves at 8. Plots 1 and 2 are equally near, and the lower index
        // wins.
        QPoint nearHigh(x, ValueMapping::RealYToPtY(7.0f, 0.0f, 10.0f, area));
        QCOMPARE(graph->Cursors().FindNearestPlot(&nearHigh, plotIndex).Key(), high);
        QCOMPARE(plotIndex, 1);
        graph->Cursors().SelectCursorPlot(-1, false, &nearHigh);
        QCOMPARE(graph->Cursors().CursorPlot(), 1);
        QCOMPARE(graph->Cursors().CursorSample(), 20);
        QCOMPARE(graph->Cursors().CursorY(), 8.0f);
        // A hidden curve is passed over.
        CGraphPlot hidden = graph->GetPlot(1);
        hidden.SetVisible(false);
        // The change was made to a local copy and takes effect once it is put back. With plot 1
        // hidden, the same point must find its twin.
        graph->UpdatePlot(hidden, 1);
        QCOMPARE(graph->Cursors().FindNearestPlot(&nearHigh, plotIndex).Key(), twin);
        QCOMPARE(plotIndex, 2);
        // On a bar graph no cursor is placed.
        graph->Cursors().SelectCursorPlot(-1, false, nullptr);
        // Type 3 is the bar graph. The cursor was removed first, so a -1 afterwards shows that the
        // click placed none.
        graph->SetGraphType(3);
        graph->Cursors().SelectCursorPlot(-1, false, &nearLow);
        QCOMPARE(graph->Cursors().CursorPlot(), -1);
    }

    void anXYClickPicksTheSampleNearestInPixels()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        const int y = f.AddSeries({1, 2, 3, 4, 5});
        // Deliberately out of order: sample 2 has X 20, between those of samples 0 and 1, so a
        // search that takes X as rising with the index would go wrong.
        const int x = f.AddSeries({10, 30, 20, 50, 40});
        graph->AddPlot(GraphFixture::Plot(y, 0.0f, 6.0f));
        graph->AddPlot(GraphFixture::Plot(x, 0.0f, 60.0f));
        graph->BuildScaleCombos();
        // Entry 2 puts the second plot's series on the X axis, as xKey confirms below. The combos
        // are built first so that the entry exists.
        graph->OnXScaleComboChanged(2);
        graph->SetAxisMinMax(-1, 0.0f, 60.0f, true);
        graph->SetAxisMinMax(0, 0.0f, 6.0f, false);
        graph->UpdateInternalrect();
        QRect area = graph->Axes().PlotRect();
        // Near (20, 3): sample 2.
        QPoint click(ValueMapping::RealXToPtX(21.0f, 0.0f, 60.0f, area), ValueMapping::RealYToPtY(3.1f, 0.0f, 6.0f, area));
        // The point is (21, 3.1). Sample 2 at (20, 3) is 1 away in X, while the next nearest in X,
        // sample 1 at (30, 2), is 9 away.
        graph->Cursors().SelectCursorPlot(-1, false, &click);
        QCOMPARE(graph->Cursors().CursorPlot(), 0);
        QCOMPARE(graph->Cursors().CursorSample(), 2);
        QCOMPARE(graph->Cursors().CursorX(), 20.0f);
        QCOMPARE(graph->Cursors().CursorY(), 3.0f);
        int first = -1;
        int second = -1;
        int xKey = -1;
        QCOMPARE(graph->GetCursorsInfo(first, second, xKey), y);
        QCOMPARE(second, -1);
        QCOMPARE(xKey, x);
        graph->OnCursor2();
        // The midpoint is taken over sample indexes, not X values: (2 + 4) / 2 = 3. Its X is then
        // read from the X series, where sample 3 holds 50.
        QCOMPARE(graph->Cursors().Cursor2Sample(), 3);
        QCOMPARE(graph->Cursors().Cursor2X(), 50.0f);
    }

    void theCursorsRangeForTheAnalysisCommands()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        int first = 7;
        int second = 7;
        int xKey = 7;
        // Without a cursor the call returns -1 and leaves its arguments alone, so a caller must
        // test the result before using them.
        QCOMPARE(graph->GetCursorsInfo(first, second, xKey), -1);
        QCOMPARE(first, 7);
        QCOMPARE(second, 7);
        QCOMPARE(xKey, 7);
        const int key = f.AddSeries(Ramp(20));
        graph->AddPlot(GraphFixture::Plot(key, 0.0f, 20.0f));
        graph->SetAxisMinMax(-1, 0.0f, 19.0f, false);
        graph->Cursors().SelectCursorPlot(0, false, nullptr);
        QCOMPARE(graph->GetCursorsInfo(first, second, xKey), key);
        // 19 * 0.5 + 1 = 10.5, which ends on sample 11.
        QCOMPARE(first, 11);
        QCOMPARE(second, -1);
        QCOMPARE(xKey, -1);
        graph->Cursors().SelectCursor2Plot(nullptr, false);
        QCOMPARE(graph->GetCursorsInfo(first, second, xKey), key);
        QCOMPARE(first, 11);
        QCOMPARE(second, 15); // (11 + 19) / 2
        // The first cursor alone removed: no range, the second cursor stays.
        graph->Cursors().SelectCursorPlot(-1, false, nullptr);
        // The range needs the first cursor: a second one standing alone is not reported.
        QCOMPARE(graph->GetCursorsInfo(first, second, xKey), -1);
        QCOMPARE(graph->Cursors().Cursor2Plot(), 0);
    }

    void draggingTheFirstCursorOntoAnotherPlotKeepsTheDistance()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        const int low = f.AddSeries(QVector<double>(100, 2.0));
        const int high = f.AddSeries(QVector<double>(100, 8.0));
        graph->AddPlot(GraphFixture::Plot(low, 0.0f, 10.0f));
        graph->AddPlot(GraphFixture::Plot(high, 0.0f, 10.0f));
        graph->SetAxisMinMax(-1, 0.0f, 99.0f, false);
        graph->UpdateInternalrect();
        QRect area = graph->Axes().PlotRect();
        graph->Cursors().SelectCursorPlot(0, false, nullptr); // sample 51
        graph->Cursors().SelectCursor2Plot(nullptr, false); // (51 + 99) / 2 = 75
        QCOMPARE(graph->Cursors().Cursor2Sample(), 75);
        // Drawn first, so that the cursor's point matches what is on the screen when the press has
        // to grab it.
        graph->RepaintGraph(0);
        const QPoint from = graph->Cursors().CursorPoint();
        QVERIFY(area.contains(from));
        // X 40 at the height of the other curve, so the drag changes both sample and plot.
        const QPoint to(ValueMapping::RealXToPtX(40.0f, 0.0f, 99.0f, area), ValueMapping::RealYToPtY(8.0f, 0.0f, 10.0f, area));
        QMouseEvent press(QEvent::MouseButtonPress, from, graph->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &press);
        QMouseEvent move(
            QEvent::MouseMove, to, graph->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &move);
        QCOMPARE(graph->PaintMode(), 0);
        QMouseEvent release(
            QEvent::MouseButtonRelease, to, graph->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &release);
        QCOMPARE(graph->Cursors().CursorPlot(), 1);
        // The second cursor is never touched, but follows the first onto the new plot, so that
        // both stay on one series.
        QCOMPARE(graph->Cursors().Cursor2Plot(), 1);
        QCOMPARE(graph->Cursors().CursorSample(), 40);
        // The gap before the drag was 75 - 51 = 24, so the second cursor goes to 40 + 24 = 64.
        QCOMPARE(graph->Cursors().Cursor2Sample(), 64); // 24 samples apart, as before
        QCOMPARE(graph->Cursors().CursorY(), 8.0f);

        // Dragging beyond the data changes nothing.
        graph->RepaintGraph(0);
        const QPoint at = graph->Cursors().CursorPoint();
        QMouseEvent grab(QEvent::MouseButtonPress, at, graph->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &grab);
        // Called directly, with a point 200 pixels right of the plot area, after the press above
        // has taken hold of the cursor.
        graph->Cursors().DoDragCursor(QPoint(area.right() + 200, at.y()));
        QCOMPARE(graph->Cursors().CursorSample(), 40);
    }
};

// The generated main() runs a test once for each row of the _data slot that shares its name, and
// does not count the _data slots as tests.
QTEST_MAIN(GraphCursorsTest)
#include "tst_graph_cursors.moc"
