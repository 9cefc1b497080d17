// What a graph shows, set without a window: the ranges a zoom, a drag or the
// scaling give each axis, the two plots on the Y scales, and a plot taken as
// the X axis and given back.

#include "graph/GraphModel.h"

#include <QTest>

namespace {

// Plots with keys 10, 11, 12 ..., each on the range 0 ... 1; hidden ones as given.
CGraphModel ModelOf(int count, const QList<int>& hidden = {})
{
    CGraphModel model;
    for (int i = 0; i < count; ++i) {
        CGraphPlot plot;
        plot.SetKey(10 + i);
        plot.SetRange(0.0f, 1.0f);
        plot.SetAutoScale(true);
        plot.SetVisible(!hidden.contains(i));
        model.AddPlot(plot);
    }
    return model;
}

} // namespace

class GraphModelTest : public QObject
{
    Q_OBJECT

private slots:
    // A range is taken only where it is one: the X axis orders its ends, a
    // plot keeps its range for an empty or reversed one.
    void aRangeIsSetOnlyWhereItIsOne_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<bool>("autoscale");
        QTest::newRow("X axis") << -1 << 2.0f << 8.0f << 2.0f << 8.0f << false;
        QTest::newRow("X axis, ends swapped") << -1 << 8.0f << 2.0f << 2.0f << 8.0f << false;
        QTest::newRow("plot") << 1 << -3.0f << 5.0f << -3.0f << 5.0f << false;
        QTest::newRow("plot, reversed: kept") << 1 << 5.0f << -3.0f << 0.0f << 1.0f << true;
        QTest::newRow("plot, empty: kept") << 1 << 4.0f << 4.0f << 0.0f << 1.0f << true;
        QTest::newRow("no such plot") << 7 << -3.0f << 5.0f << 0.0f << 1.0f << true;
    }
    void aRangeIsSetOnlyWhereItIsOne()
    {
        QFETCH(int, axis);
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(bool, autoscale);
        CGraphModel model = ModelOf(2);
        model.SetRange(-1, model.XMin(), model.XMax(), true);
        model.SetRange(axis, a, b, false);
        if (axis == -1) {
            QCOMPARE(model.XMin(), min);
            QCOMPARE(model.XMax(), max);
            QCOMPARE(model.XPlot().AutoScale(), autoscale);
            return;
        }
        const CGraphPlot plot = model.Plot(1);
        QCOMPARE(plot.Min(), min);
        QCOMPARE(plot.Max(), max);
        QCOMPARE(plot.AutoScale(), autoscale);
        QCOMPARE(model.Plot(0).Max(), 1.0f); // another plot keeps its range
    }

    void theFirstTwoVisiblePlotsTakeTheScales_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("none") << 0 << QList<int>() << -1 << -1;
        QTest::newRow("one") << 1 << QList<int>() << 0 << -1;
        QTest::newRow("three") << 3 << QList<int>() << 0 << 1;
        QTest::newRow("first hidden") << 3 << QList<int> {0} << 1 << 2;
        QTest::newRow("middle hidden") << 3 << QList<int> {1} << 0 << 2;
        QTest::newRow("all hidden") << 2 << QList<int> {0, 1} << -1 << -1;
    }
    void theFirstTwoVisiblePlotsTakeTheScales()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, hidden);
        QFETCH(int, left);
        QFETCH(int, right);
        CGraphModel model = ModelOf(count, hidden);
        model.SelectScalePlots();
        QCOMPARE(model.LeftScalePlot(), left);
        QCOMPARE(model.RightScalePlot(), right);
    }

    // The plot drawn along X is hidden from the Y scales while it is the X
    // axis, and shows again when another plot or time takes its place.
    void aPlotTakenAsXAxisIsGivenBack()
    {
        CGraphModel model = ModelOf(3);
        CGraphPlot first = model.Plot(1);
        model.SetXAxis(&first, false, 1);
        QCOMPARE(model.XPlot().Key(), 11);
        QVERIFY(!model.Plot(1).Visible());
        QCOMPARE(model.NumVisiblePlots(), 2);

        CGraphPlot second = model.Plot(2);
        model.SetXAxis(&second, false, 2);
        QCOMPARE(model.XPlot().Key(), 12);
        QVERIFY(model.Plot(1).Visible());
        QVERIFY(!model.Plot(2).Visible());

        model.SetXAxis(nullptr, true, 0);
        QCOMPARE(model.XPlot().Key(), -1);
        QCOMPARE(model.NumVisiblePlots(), 3);

        // An index outside the list takes nothing as the X axis.
        CGraphPlot stray = model.Plot(0);
        model.SetXAxis(&stray, false, 5);
        QCOMPARE(model.XPlot().Key(), -1);
        QCOMPARE(model.NumVisiblePlots(), 3);
    }
};

QTEST_GUILESS_MAIN(GraphModelTest)
#include "tst_graph_model.moc"
