// The graph's ranges: the one writer of a range, the reset at a run's start,
// the auto-scaling of Y and X after the fact, and the X range growing while a
// run is followed.

#include "GraphFixture.h"

#include <QTest>

#include <limits>

// Drives the graph's range code through a small run data store and checks the numbers it leaves in
// the model and the plots. A test builds its own GraphFixture, fills series and either adds plots
// by hand or follows a run through FollowRun. Ranges after the fact come from direct scaling
// calls. Live ranges take two steps: RepaintGraph notes that the newest sample has come too far
// right, and UpdateNewData then rescales, so the live tests keep that order.
class AutoScalingTest : public QObject
{
    Q_OBJECT

    // A run of one series in the store, followed by the current graph.
    static CGraphWindow* FollowRun(GraphFixture& f, int kind, double interval, int rateCode, int* key)
    {
        // The series starts empty, so the ranges found right after StartRunning come from the kind
        // and the interval, not from data.
        CDataFolder* run = f.store().CreateDataFolder();
        *key = f.AddSeries({}, 0.0, kind, interval, rateCode);
        run->AddBranchKey(*key);
        CGraphWindow* graph = f.graph();
        // Drawn once the first arrangement shows it.
        if (!QTest::qWaitFor([graph] { return graph->isVisible(); }, 5000))
            qWarning("the first arrangement did not show the graph");
        // No test adds a plot after this helper, yet they read GetPlot(0): following the run is
        // what gives the graph its plot. A timeout above only warns, so the run starts even then.
        graph->StartRunning();
        return graph;
    }
    // Adds one sample at each whole X from from to to, both ends included. Values cycle through
    // value, value + 1 and value + 2, so with the default any three samples in a row span 1 to 3.
    // A later call has to start one past the last X to keep X rising without duplicates.
    static void Append(GraphFixture& f, int key, int from, int to, double value = 1.0)
    {
        CDataBranch* series = f.store().GetDataBranch(key);
        for (int x = from; x <= to; ++x)
            series->AddSample(x, value + x % 3);
    }

private slots:
    // Qt Test runs this once before the first test, so the call is made before any GraphFixture
    // builds the program's objects.
    void initTestCase() { UsePrivateConfigFolder(); }

    // A bound moves away from the data by 30 % of its own size, not of the span: a positive
    // minimum is multiplied by 0.7 and a negative one by 1.3, the maximum the other way round. So
    // 2 to 10 gives 1.4 to 13, and -5 to -1 gives -6.5 to -0.7. A bound of zero stays put, except
    // that all-zero data counts as -1 to 1, which keeps the range from having no height.
    void yRangesLeaveRoomAroundTheData_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<float>("lo");
        QTest::addColumn<float>("hi");
        const double missing = NoSampleValue;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("positive") << QVector<double> {2, 5, 10} << 1.4f << 13.0f;
        QTest::newRow("negative") << QVector<double> {-5, -1} << -6.5f << -0.7f;
        QTest::newRow("both signs") << QVector<double> {-2, 3} << -2.6f << 3.9f;
        QTest::newRow("from zero") << QVector<double> {0, 8} << 0.0f << 10.4f;
        QTest::newRow("all zero") << QVector<double> {0, 0} << -1.3f << 1.3f;
        QTest::newRow("empty") << QVector<double> {} << -1.3f << 1.3f;
        QTest::newRow("all missing: as all zero") << QVector<double> {missing, missing} << -1.3f << 1.3f;
        QTest::newRow("missing and not-a-number left out") << QVector<double> {2, missing, nan, 10} << 1.4f << 13.0f;
    }
    // Scales a single auto-scaled plot and leaves its flag on.
    void yRangesLeaveRoomAroundTheData()
    {
        QFETCH(QVector<double>, values);
        QFETCH(float, lo);
        QFETCH(float, hi);
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        // The starting range 1 to -1 matches no row, so the expected bounds can only come from the
        // scaling call.
        CGraphPlot plot = GraphFixture::Plot(f.AddSeries(values), 1, -1);
        plot.SetAutoScale(true);
        graph->AddPlot(plot);
        graph->Ranges().AutoScaleYAxis(0, 0, 0, false, false);
        // QCOMPARE compares floats with a relative tolerance, so rounding in 2 x 0.7 does no harm,
        // but an expected 0 must be met exactly.
        QCOMPARE(graph->GetPlot(0).Min(), lo);
        QCOMPARE(graph->GetPlot(0).Max(), hi);
        QVERIFY(graph->GetPlot(0).AutoScale());
    }

    // The range stays in the stored unit (the line is drawn from it) and the
    // scale shows it in millivolts: 0.002 to 0.004 V over 1.4 to 5.2 mV.
    void aPrefixedPlotIsScaledInItsStoredUnit()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        // 0.002 x 0.7 and 0.004 x 1.3 give the expected 0.0014 and 0.0052, in volts.
        CGraphPlot plot = GraphFixture::Plot(f.AddSeries({0.002, 0.003, 0.004}), 0, 1);
        plot.SetAutoScale(true);
        plot.SetUnit(QStringLiteral("V"));
        plot.SetUnitPrefix(2);
        graph->AddPlot(plot);
        graph->AutoScaleAllAxis(false);
        QCOMPARE(graph->GetPlot(0).Min(), 0.0014f);
        QCOMPARE(graph->GetPlot(0).Max(), 0.0052f);
        // Drawn, the line lies inside the plot area.
        RecordingDevice device(graph->size());
        GraphFixture::Record(graph, device);
        const QList<QLineF> line = device.Lines(plot.Color());
        // Without this check an empty recording would pass the loop below without testing
        // anything.
        QVERIFY(!line.isEmpty());
        for (const QLineF& segment : line)
            QVERIFY(graph->Axes().PlotRect().contains(segment.p2().toPoint()));
    }

    // The last argument of AutoScaleYAxis overrides a plot's switched-off flag for that one call.
    // Without it the range 0 to 100 stays, also through AutoScaleAllAxis, and the forced call
    // changes the range but not the flag.
    void forcingRescalesAPlotWhoseAutoscaleIsOff()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({2, 10}), 0, 100));
        graph->Ranges().AutoScaleYAxis(0, 0, 0, false, false);
        QCOMPARE(graph->GetPlot(0).Max(), 100.0f);
        graph->AutoScaleAllAxis(false);
        QCOMPARE(graph->GetPlot(0).Max(), 100.0f);
        graph->Ranges().AutoScaleYAxis(0, 0, 0, false, true);
        QCOMPARE(graph->GetPlot(0).Min(), 1.4f);
        QCOMPARE(graph->GetPlot(0).Max(), 13.0f);
        QVERIFY(!graph->GetPlot(0).AutoScale());
    }

    // A linked fit takes the range of its source so that both curves stay comparable on the
    // screen. The fit's own samples, 3 to 9, would give 2.1 to 11.7; it gets 1.4 to 13 from the
    // source's 2 to 10, even though its own flag is off.
    void aFittedCurveSharesItsSeriesRange()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        const int source = f.AddSeries({2, 5, 10});
        const int fit = f.AddSeries({3, 6, 9}, 0.0, SpecialSensorFittedCurve);
        f.store().GetDataBranch(source)->LinkFit(fit);
        CGraphPlot plot = GraphFixture::Plot(source, 0, 1);
        plot.SetAutoScale(true);
        graph->AddPlot(plot);
        graph->AddPlot(GraphFixture::Plot(fit, -50, 50));
        graph->AutoScaleAllAxis(false);
        QCOMPARE(graph->GetPlot(1).Min(), 1.4f);
        QCOMPARE(graph->GetPlot(1).Max(), 13.0f);
        QVERIFY(!graph->GetPlot(1).AutoScale());
    }

    // Axis -1 is X and 0 upwards are plots. Reversed bounds are swapped for X but refused for a
    // plot, as are equal bounds and an index with no plot.
    void onlySetAxisMinMaxWritesRanges()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({1, 2}), 0, 10));
        graph->SetAxisMinMax(-1, 5.0f, 2.0f, false);
        QCOMPARE(graph->Model().XMin(), 2.0f);
        QCOMPARE(graph->Model().XMax(), 5.0f);
        graph->SetAxisMinMax(0, 5.0f, 2.0f, true);
        graph->SetAxisMinMax(0, 3.0f, 3.0f, true);
        graph->SetAxisMinMax(7, 1.0f, 2.0f, true);
        // A refused call leaves the flag alone too: true was passed three times and AutoScale is
        // still off. Only the accepted call below stores it.
        QCOMPARE(graph->GetPlot(0).Min(), 0.0f);
        QCOMPARE(graph->GetPlot(0).Max(), 10.0f);
        QVERIFY(!graph->GetPlot(0).AutoScale());
        graph->SetAxisMinMax(0, -1.0f, 1.0f, true);
        QCOMPARE(graph->GetPlot(0).Min(), -1.0f);
        QVERIFY(graph->GetPlot(0).AutoScale());
    }

    // Unlike Y, the X range gets no margin unless the data has no width.
    void afterTheFactXSpansTheLongestVisibleSeriesExactly_data()
    {
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<bool>("xy");
        QTest::addColumn<int>("ys"); // the plotted series' samples; -1 as many as X has
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QVector<double> hundred;
        for (int i = 0; i < 100; ++i)
            hundred << i;
        QTest::newRow("time, X 0 to 99") << hundred << false << -1 << 0.0f << 99.0f;
        QTest::newRow("time, one X value: 0.9 and 1.1 of it") << QVector<double> {5, 5} << false << -1 << 4.5f << 5.5f;
        QTest::newRow("time, X all 0: widened by one") << QVector<double> {0, 0, 0} << false << -1 << -1.0f << 1.0f;
        // A lone sample gives 0 to 10 rather than 3.6 to 4.4, so the 0.9 and 1.1 rule applies to
        // repeated X values, not to a single one.
        QTest::newRow("time, one sample") << QVector<double> {4} << false << -1 << 0.0f << 10.0f;
        QTest::newRow("XY over X 3 to 8") << QVector<double> {3, 8, 5} << true << -1 << 3.0f << 8.0f;
        QTest::newRow("XY over constant 0: widened by one") << QVector<double> {0, 0} << true << -1 << -1.0f << 1.0f;
        QTest::newRow("XY over all missing: as all zero")
            << QVector<double> {NoSampleValue, NoSampleValue} << true << -1 << -1.0f << 1.0f;
        // A spectrum of 8 samples at 1 ms: 4 amplitudes up to 375 Hz, over
        // frequencies that run on to 875 Hz.
        QTest::newRow("XY over the frequencies a spectrum has")
            << QVector<double> {0, 125, 250, 375, 500, 625, 750, 875} << true << 4 << 0.0f << 375.0f;
    }
    // Builds either a Fourier graph or a plot with stored X values, then fits X after the fact.
    void afterTheFactXSpansTheLongestVisibleSeriesExactly()
    {
        QFETCH(QVector<double>, x);
        QFETCH(bool, xy);
        QFETCH(int, ys);
        QFETCH(float, min);
        QFETCH(float, max);
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        const QVector<double> y(ys < 0 ? x.size() : ys, 1.0);
        if (xy) {
            // The X series stands as the Fourier graph's frequencies.
            graph->setFourierGraph(f.AddSeries(y), f.AddSeries(x));
            // Setting up the Fourier graph already fits X; the call further down must arrive at
            // the same range again.
            QCOMPARE(graph->Model().XMin(), min);
            QCOMPARE(graph->Model().XMax(), max);
        } else {
            graph->AddPlot(GraphFixture::Plot(f.AddXYSeries(x, y), 0, 5));
        }
        // False asks for the fit to finished data; the live tests pass true to get the growing or
        // sliding range.
        graph->AutoScaleXAxis(false, 0);
        QCOMPARE(graph->Model().XMin(), min);
        QCOMPARE(graph->Model().XMax(), max);
    }

    // Positions on a timer graph count samples, not seconds, so the interval decides the first
    // width: 10 s / 5 s = 2. Y starts at 0 to 1 with a rescale pending, because there is no data
    // to fit yet.
    void aTimerGraphStartsWithTenSeconds()
    {
        GraphFixture f;
        int key = -1;
        // One sample every 5 seconds (rate code 74): ten seconds are two positions.
        CGraphWindow* graph = FollowRun(f, SpecialSensorTimer, 5.0, 74, &key);
        QCOMPARE(graph->Model().GraphType(), 3);
        QVERIFY(graph->Following().TimerGraph());
        QCOMPARE(graph->GetPlot(0).Min(), 0.0f);
        QCOMPARE(graph->GetPlot(0).Max(), 1.0f);
        QCOMPARE(graph->Model().XMin(), 0.0f);
        QCOMPARE(graph->Model().XMax(), 2.0f);
        QVERIFY(graph->Ranges().YRescalePending());
    }

    // At 10 samples per second the X range starts at 0 to 10; once the newest
    // sample passes 70 % of the width it grows so that the newest sits at a
    // seventh: newest X 8 gives 0 to 56.
    void liveXGrowsAtTenSamplesPerSecond()
    {
        GraphFixture f;
        int key = -1;
        CGraphWindow* graph = FollowRun(f, SpecialSensorFunction, 0.1, 7, &key);
        QCOMPARE(graph->Model().XMax(), 10.0f);
        // The newest X, 6, is below 70 % of 10, so the repaint asks for no wider X.
        Append(f, key, 0, 6);
        graph->RepaintGraph(3);
        graph->UpdateNewData();
        QCOMPARE(graph->Model().XMax(), 10.0f);
        // The Y range was still to find: the first data fitted it.
        QCOMPARE(graph->GetPlot(0).Min(), 0.7f);
        // The samples run from 1 to 3, hence 1 x 0.7 and 3 x 1.3.
        QCOMPARE(graph->GetPlot(0).Max(), 3.9f);
        // X 8 passes the limit of 7, and 8 x 7 = 56 becomes the new end.
        Append(f, key, 7, 8);
        graph->RepaintGraph(3);
        QVERIFY(graph->Ranges().XRescalePending());
        graph->UpdateNewData();
        QVERIFY(!graph->Ranges().XRescalePending());
        QCOMPARE(graph->Model().XMin(), 0.0f);
        QCOMPARE(graph->Model().XMax(), 56.0f);

        // The end fits X to the data exactly.
        graph->EndRunning();
        QVERIFY(!graph->LoggerIsRunning());
        QCOMPARE(graph->Model().XMax(), 8.0f);
    }

    // The window is 11 wide: it ends one past the newest bar and begins ten before it, but never
    // before 0, so newest 5 shows 0 to 11 instead of -5 to 6.
    void liveXOfATimerGraphSlides_data()
    {
        QTest::addColumn<int>("newest");
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::newRow("newest 20: ten positions ending past it") << 20 << 10.0f << 21.0f;
        QTest::newRow("newest 5: the first window") << 5 << 0.0f << 11.0f;
    }
    // Calls the live scaling directly, without the repaint that would normally ask for it.
    void liveXOfATimerGraphSlides()
    {
        QFETCH(int, newest);
        QFETCH(float, min);
        QFETCH(float, max);
        GraphFixture f;
        int key = -1;
        CGraphWindow* graph = FollowRun(f, SpecialSensorTimer, 1.0, 6, &key);
        Append(f, key, 0, newest);
        graph->AutoScaleXAxis(true, 0);
        QCOMPARE(graph->Model().XMin(), min);
        QCOMPARE(graph->Model().XMax(), max);
    }

    // Covers the whole path for a timer graph: the repaint sets the pending flag, and
    // UpdateNewData slides the window to the range the direct call gives for newest 20.
    void aTimerGraphAsksForMoreXWhenABarPassesNinetyPercent()
    {
        GraphFixture f;
        int key = -1;
        CGraphWindow* graph = FollowRun(f, SpecialSensorTimer, 1.0, 6, &key);
        Append(f, key, 0, 20);
        graph->RepaintGraph(3);
        QVERIFY(graph->Ranges().XRescalePending());
        graph->UpdateNewData();
        QCOMPARE(graph->Model().XMin(), 10.0f);
        QCOMPARE(graph->Model().XMax(), 21.0f);
    }

    // With the newest sample at 50, a view of 100 to 200 lies wholly beyond the data. Live scaling
    // leaves it alone, so a user looking ahead is not pulled back.
    void liveXLeavesARangePannedPastTheNewestSample()
    {
        GraphFixture f;
        int key = -1;
        CGraphWindow* graph = FollowRun(f, SpecialSensorFunction, 0.1, 7, &key);
        Append(f, key, 0, 50);
        graph->SetAxisMinMax(-1, 100.0f, 200.0f, true);
        graph->AutoScaleXAxis(true, 0);
        QCOMPARE(graph->Model().XMin(), 100.0f);
        QCOMPARE(graph->Model().XMax(), 200.0f);
    }

    // Manual sampling has no interval: the first window counts ten samples and
    // nothing is divided by the interval.
    void liveXUnderManualSamplingCountsSamples()
    {
        GraphFixture f;
        int key = -1;
        CGraphWindow* graph = FollowRun(f, SpecialSensorFunction, 0.0, 0, &key);
        QCOMPARE(graph->Model().XMax(), 10.0f);
        Append(f, key, 0, 3);
        // Called directly, the live scaling widens at once to 3 x 7 = 21, although 3 is below 70 %
        // of 10: that threshold belongs to the repaint, not to this call.
        graph->AutoScaleXAxis(true, 0);
        QCOMPARE(graph->Model().XMin(), 0.0f);
        QCOMPARE(graph->Model().XMax(), 21.0f);
        // Past 70 % of 21.
        Append(f, key, 4, 15);
        graph->RepaintGraph(3);
        graph->UpdateNewData();
        // 70 % of 21 is 14.7, which the newest X of 15 passes, so the end becomes 15 x 7 = 105.
        QCOMPARE(graph->Model().XMax(), 105.0f);
    }

    // The command refits only plots that are visible and have auto-scaling on. The fixed plot
    // keeps -7 to 7, and the hidden one keeps its maximum of 1 despite its flag and data up to 12.
    void theAutoscaleCommandReturnsZoomedPlotsToTheirData()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        CGraphPlot plot = GraphFixture::Plot(f.AddSeries({2, 5, 10, 4}), 0, 1);
        plot.SetAutoScale(true);
        graph->AddPlot(plot);
        CGraphPlot fixed = GraphFixture::Plot(f.AddSeries({1, 2, 3}), -7, 7);
        graph->AddPlot(fixed);
        CGraphPlot hidden = GraphFixture::Plot(f.AddSeries({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 0, 1);
        hidden.SetAutoScale(true);
        hidden.SetVisible(false);
        graph->AddPlot(hidden);
        // Zoomed: the ranges change, the flags stay.
        graph->SetAxisMinMax(0, 4.0f, 6.0f, true);
        graph->SetAxisMinMax(-1, 1.0f, 2.0f, true);
        graph->OnAutoscale();
        QCOMPARE(graph->GetPlot(0).Min(), 1.4f);
        QCOMPARE(graph->GetPlot(0).Max(), 13.0f);
        QCOMPARE(graph->GetPlot(1).Min(), -7.0f);
        QCOMPARE(graph->GetPlot(2).Max(), 1.0f);
        // X fits the longest visible series, not the hidden one.
        QCOMPARE(graph->Model().XMin(), 0.0f);
        // The visible plots have four and three samples, so X ends at 3; the hidden twelve would
        // have made it 11.
        QCOMPARE(graph->Model().XMax(), 3.0f);
    }
};

// Creates the application object before the tests run, which the fixtures' widgets need. The moc
// include below is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(AutoScalingTest)
#include "tst_auto_scaling.moc"
