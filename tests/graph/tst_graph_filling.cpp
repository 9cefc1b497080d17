// Filling a graph: the run's series at its start with the set-up's look, bar
// and XY graphs from the set-up, a download, a function result and a fitted
// curve, drops of dragged series, and series deleted from the store.

#include "GraphFixture.h"

#include "core/SetupInfo.h"
#include "core/Utilities.h"
#include "sensors/SensorInfo.h"

#include <QComboBox>
#include <QMimeData>
#include <QTest>

namespace {

// Both numbers index the sensor catalogue. Tests read m_Measurements[0] of VoltageSlot straight
// from it, so that slot must keep at least one measurement record.
constexpr int VoltageSlot = 88;
constexpr int MicrophoneSlot = 89;

// A run "Run 1" as acquisition makes it: each series a catalogue slot on its
// own channel, first measurement, listed in the run.
struct RunSeries {
    // SetUpSensors describes the sensor with this even when kind overrides it in MakeRun, so a
    // set-up sensor and its series can differ in kind.
    int slot;
    int channel;
    int kind = -2; // -2: the slot itself
};

// The keys come back in the order of the list, so keys[i] belongs to list[i] and the result can be
// compared directly with GetPlotKeys(). Each call opens another folder with the same name, and an
// empty list leaves a run with no series.
QList<int> MakeRun(GraphFixture& f, const QList<RunSeries>& list, double interval = 0.1)
{
    CDataFolder* run = f.store().CreateDataFolder();
    run->SetName(QStringLiteral("Run 1"));
    QList<int> keys;
    for (const RunSeries& s : list) {
        // {VoltageSlot, 0} gives a branch of kind 88, while {0, 2, SpecialSensorManualX} gives a
        // manual X series on channel 2 and its slot 0 goes unused.
        const int kind = s.kind == -2 ? s.slot : s.kind;
        const int key = f.store().CreateDataBranch(kind, interval, s.channel, 0, run->Key());
        CDataBranch* series = f.store().GetDataBranch(key);
        // A name the store gave the branch is kept. Tests read the expected name back from the
        // branch, so they hold in either case.
        if (series->Name().isEmpty())
            series->Rename(QStringLiteral("Series %1").arg(key));
        // Differs from the (0, 150, 0) of SetUpSensors, so a plot's colour shows whether it came
        // from the series or from the set-up.
        series->SetColor(QColor(10, 20, 30));
        series->SetRateCode(7);
        const double y[3] = {1.0, 2.0, 3.0};
        series->AppendSamples(0.0, 1.0, y, 3);
        run->AddBranchKey(key);
        keys << key;
    }
    return keys;
}

// The set-up's sensors: one per channel, with one measurement record each
// unless a channel is left without.
void SetUpSensors(GraphFixture& f, const QList<RunSeries>& list, const QList<int>& withoutRecord = {})
{
    CSetupInfo& setup = f.wm().SetupInfo();
    QList<CSesnorProperties*> sensors;
    for (const RunSeries& s : list) {
        auto* sensor = new CSesnorProperties;
        sensor->SetChannel(s.channel);
        sensor->Describe(s.slot, QString());
        // A channel listed here still gets its sensor, only without a measurement. That is the
        // case where the graph must fall back on the series itself.
        if (!withoutRecord.contains(s.channel)) {
            auto* measurement = new CMeasurementSetup;
            measurement->active = true;
            measurement->color = QColor(0, 150, 0);
            measurement->plotStyle = 2;
            // Together with the limits below this makes a fixed range: the plot reports -5 to 5
            // with auto-scaling off, which samples of 1 to 3 would not produce by themselves.
            measurement->scaleType = 1;
            measurement->scaleMin = -5.0;
            measurement->scaleMax = 5.0;
            sensor->SetMeasurements({measurement});
        }
        sensors << sensor;
    }
    // Held to the end of the function, so the sensors and the run settings change under one lock.
    // Tests that alter the set-up later take the lock again in a block of their own, which
    // releases it before StartRunning().
    CSetupInfo::Locker lock(&setup);
    setup.SetSelectedSensors(sensors);
    setup.SetRateCode(7);
    // This and the default X axis clear any earlier X choice. A test that wants one must therefore
    // set it after calling SetUpSensors.
    setup.SetManualX(false);
    setup.SetXAxis(XAxisInfo());
}

// A drag enter of text onto the graph: whether the graph took it.
bool DragAccepted(CGraphWindow* graph, const QString& text)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent event(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() returns only after delivery, so the data on the stack outlives its use and the
    // accepted flag already holds the graph's answer.
    QCoreApplication::sendEvent(graph, &event);
    return event.isAccepted();
}

// The position decides what a drop means, since one on the X scale can change the X axis. The cast
// is needed because event() is public in QObject but protected in QWidget; the call is virtual and
// still reaches the graph's own handler.
bool Drop(CGraphWindow* graph, const QString& text, QPoint at)
{
    QMimeData data;
    data.setText(text);
    QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window: the application passes on drops only while a
    // drag of its own is under way.
    static_cast<QObject*>(graph)->event(&event);
    return event.isAccepted();
}

// Builds the text a dragged series carries: the run's name, then a comma before each key. {4, 7}
// gives "Run 1,4,7".
QString Keys(const QList<int>& keys)
{
    QString text = QStringLiteral("Run 1");
    for (int key : keys)
        text += QLatin1Char(',') + QString::number(key);
    return text;
}

} // namespace

// Each test builds its own GraphFixture, so store, set-up and graphs are not shared between tests.
// For a run the order matters: set-up first, then the series, then StartRunning(), which takes its
// plots from both; EndRunning() closes the run before the next one starts.
class GraphFillingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so it takes effect before any
    // GraphFixture is built.
    void initTestCase() { UsePrivateConfigFolder(); }

    void aRunsSeriesTakeTheSetupsNamesColoursAndRanges()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        const QList<RunSeries> list {{VoltageSlot, 0}, {MicrophoneSlot, 1}};
        // Channel 1 gets a sensor without a record, so one run covers both the set-up's look and
        // the fallback.
        SetUpSensors(f, list, {1});
        const QList<int> keys = MakeRun(f, list);
        const CSensorInfo& catalogue = f.shell.logic()->SensorInfo();

        graph->StartRunning();
        QVERIFY(graph->LoggerIsRunning());
        QCOMPARE(graph->GetPlotKeys(), keys);
        const CGraphPlot measured = graph->GetPlot(0);
        // With a record, the plot is named after the run, a hyphen and the catalogue's measurement
        // name, not after the series.
        QCOMPARE(measured.Name(), QStringLiteral("Run 1-") + catalogue.Slot(VoltageSlot)->m_Measurements[0].m_Name);
        QCOMPARE(measured.Color(), QColor(0, 150, 0));
        // The set-up's colour is also written back to the stored series, which MakeRun had created
        // with (10, 20, 30).
        QCOMPARE(f.store().GetDataBranch(keys[0])->Color(), QColor(0, 150, 0));
        QCOMPARE(measured.Min(), -5.0f);
        QCOMPARE(measured.Max(), 5.0f);
        QVERIFY(!measured.AutoScale());
        QCOMPARE(measured.LineStyle(), 2);
        QCOMPARE(measured.Unit(), catalogue.Slot(VoltageSlot)->m_Measurements[0].m_Unit);

        // No record in the set-up for the second channel: the series' own
        // name and colour, and a range auto-scaling finds.
        const CGraphPlot unrecorded = graph->GetPlot(1);
        QCOMPARE(unrecorded.Name(), f.store().GetDataBranch(keys[1])->Name());
        QCOMPARE(unrecorded.Color(), QColor(10, 20, 30));
        QVERIFY(unrecorded.AutoScale());

        // The graph types checked in these tests are 1 for plots against time, 2 for plots against
        // an X series and 3 for the timer's bar graph.
        QCOMPARE(graph->Model().GraphType(), 1);
        // The scales hold plot indices, not series keys: plot 0 goes on the left and plot 1 on the
        // right.
        QCOMPARE(graph->Model().LeftScalePlot(), 0);
        QCOMPARE(graph->Model().RightScalePlot(), 1);
        QCOMPARE(graph->Choosers().Left()->count(), 2);
        graph->EndRunning();
        QVERIFY(!graph->LoggerIsRunning());

        // Another run while a second graph is the active one: this graph keeps its plots.
        CGraphWindow* other = f.NewGraph();
        QVERIFY(other && other != graph);
        MakeRun(f, {{VoltageSlot, 0}});
        graph->StartRunning();
        QVERIFY(!graph->LoggerIsRunning());
        QCOMPARE(graph->GetPlotKeys(), keys);
        other->StartRunning();
        // Only the newest run is taken. The two series of the earlier run are still in the store
        // but do not appear here.
        QCOMPARE(other->GetNumPlots(), 1);
        other->EndRunning();
    }

    // A run opened with no series (a logger found again while it still sent
    // its lost run, say) has nothing to show: the graph goes on showing the
    // run it showed, and takes the next run that has series.
    void aRunWithNoSeriesLeavesTheGraphOnTheRunItShows()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        const QList<RunSeries> list {{VoltageSlot, 0}};
        SetUpSensors(f, list);
        const QList<int> keys = MakeRun(f, list);
        graph->StartRunning();
        graph->EndRunning();
        QCOMPARE(graph->GetPlotKeys(), keys);

        // The folder exists but lists no keys, which is what makes StartRunning() decline below.
        MakeRun(f, {});
        graph->StartRunning();
        QVERIFY(!graph->LoggerIsRunning());
        QCOMPARE(graph->GetPlotKeys(), keys);
        // Ending a run that never started must not clear the plots either.
        graph->EndRunning();
        QCOMPARE(graph->GetPlotKeys(), keys);

        // These are new branches with new keys, so equal plot keys below prove that the graph
        // moved on to this run.
        const QList<int> next = MakeRun(f, list);
        graph->StartRunning();
        QVERIFY(graph->LoggerIsRunning());
        QCOMPARE(graph->GetPlotKeys(), next);
        graph->EndRunning();
    }

    void aTimerSeriesMakesABarGraph()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        // The kind makes this a timer series, although its sensor is still described by
        // VoltageSlot.
        const QList<RunSeries> list {{VoltageSlot, 0, SpecialSensorTimer}};
        SetUpSensors(f, list);
        MakeRun(f, list);
        graph->StartRunning();
        QCOMPARE(graph->Model().GraphType(), 3);
        QVERIFY(graph->Following().TimerGraph());
        // The bar graph's range is 0 to 1. Neither the set-up's -5 to 5 nor the samples' 1 to 3
        // has a say.
        QCOMPARE(graph->GetPlot(0).Min(), 0.0f);
        QCOMPARE(graph->GetPlot(0).Max(), 1.0f);
        QVERIFY(!graph->Choosers().X()->isEnabled());
        QVERIFY(!graph->EnableFunctions());
        graph->EndRunning();
    }

    void theSetupsXChoiceMakesAnXYGraph()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        const QList<RunSeries> list {{VoltageSlot, 0}, {MicrophoneSlot, 1}};
        SetUpSensors(f, list);
        {
            CSetupInfo& setup = f.wm().SetupInfo();
            CSetupInfo::Locker lock(&setup);
            // Selects the run's second series, which has channel 1 and becomes plot 1.
            setup.SetXAxis(XAxisInfo {1, 0, false});
        }
        const QList<int> keys = MakeRun(f, list);
        graph->StartRunning();
        QCOMPARE(graph->Model().GraphType(), 2);
        QCOMPARE(graph->Model().XPlotIndex(), 1);
        QCOMPARE(graph->GetXAxisKey(), keys[1]);
        QCOMPARE(graph->Model().XPlot().Color(), QColor(0, 150, 0));
        QCOMPARE(graph->Model().XPlot().Min(), -5.0f);
        // The X series stays in the plot list, so indices do not shift, but it is not drawn as a
        // line.
        QVERIFY(!graph->GetPlot(1).Visible());
        QCOMPARE(graph->Model().LeftScalePlot(), 0);
        // Only plot 0 is still drawn against a Y scale, so the right scale has no plot and reads
        // -1.
        QCOMPARE(graph->Model().RightScalePlot(), -1);
        // One entry comes before the plots in the X chooser, so plot n sits at n + 1: plot 1 is
        // entry 2.
        QCOMPARE(graph->Choosers().X()->currentIndex(), 2);
        graph->EndRunning();

        // Manual sampling with manual X values: the entered X series is the
        // X axis whatever else the set-up names.
        const QList<RunSeries> manual {{VoltageSlot, 0}, {MicrophoneSlot, 1}, {0, 2, SpecialSensorManualX}};
        // Only the first two series get sensors. The entered X values belong to no sensor in the
        // set-up.
        SetUpSensors(f, manual.mid(0, 2));
        {
            CSetupInfo& setup = f.wm().SetupInfo();
            CSetupInfo::Locker lock(&setup);
            // Names the first series on purpose. If this choice won over the manual X series, the
            // key and index checks below would fail.
            setup.SetXAxis(XAxisInfo {0, 0, false});
            setup.SetManualX(true);
            setup.SetRateCode(0);
        }
        const QList<int> manualKeys = MakeRun(f, manual);
        graph->StartRunning();
        QCOMPARE(graph->GetXAxisKey(), manualKeys[2]);
        QCOMPARE(graph->Model().XPlotIndex(), 2);
        QCOMPARE(graph->Model().GraphType(), 2);
        // The series the set-up named as X is still drawn as an ordinary line.
        QVERIFY(graph->GetPlot(0).Visible());
        graph->EndRunning();
        // Declared after the fixture, so the lock is released before the fixture is destroyed.
        CSetupInfo::Locker lock(&f.wm().SetupInfo());
        f.wm().SetupInfo().SetManualX(false);
    }

    void aDownloadShowsTheSeriesOwnNamesWithRangesFromTheData()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        const QList<RunSeries> list {{VoltageSlot, 0}, {MicrophoneSlot, 1}};
        SetUpSensors(f, list);
        {
            CSetupInfo& setup = f.wm().SetupInfo();
            CSetupInfo::Locker lock(&setup);
            // An X choice is made here so that the graph type below shows it is ignored after a
            // download.
            setup.SetXAxis(XAxisInfo {1, 0, false});
        }
        const QList<int> keys = MakeRun(f, list);
        // The plots arrive through this signal alone; StartRunning() is not called, so the graph
        // must not count as running.
        f.hub().SignalLoggerDownloadFinshed(true);
        QCOMPARE(graph->GetPlotKeys(), keys);
        QVERIFY(!graph->LoggerIsRunning());
        QCOMPARE(graph->Model().GraphType(), 1); // no X choice after a download
        const CGraphPlot plot = graph->GetPlot(0);
        QCOMPARE(plot.Name(), f.store().GetDataBranch(keys[0])->Name());
        QCOMPARE(plot.Color(), QColor(10, 20, 30));
        // Values 1 ... 3, auto-scaled with 30 % room.
        QCOMPARE(plot.Min(), 0.7f);
        // The room is 30 % of each end's own value, not of the span: 1 - 0.3 = 0.7 and 3 + 0.9 =
        // 3.9.
        QCOMPARE(plot.Max(), 3.9f);
        QCOMPARE(graph->Choosers().Left()->count(), 2);
    }

    void aFunctionResultGoesOnTheRightScaleAndAFittedCurveOnItsSourcesRange()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        const int source = f.AddSeries({1, 2, 3, 4, 5});
        const int other = f.AddSeries({10, 20, 30, 40, 50});
        // The fixed range 0 to 20 is far wider than the samples need, so a curve that shows it can
        // only have taken it over from its source.
        graph->AddPlot(GraphFixture::Plot(source, 0.0f, 20.0f));
        graph->AddPlot(GraphFixture::Plot(other, 0.0f, 60.0f));
        graph->BuildScaleCombos();
        graph->SelectScaleCombos();

        const int fit = f.AddSeries({1.1, 2.1, 3.1, 4.1, 5.1}, 0.0, SpecialSensorFittedCurve);
        // Both links are made before the signal goes out: the curve names its source, and the
        // source names its fit.
        f.store().GetDataBranch(fit)->SetParentKey(source);
        f.store().GetDataBranch(source)->LinkFit(fit);
        // The checks follow at once, so they rely on the graph handling the signal before emit
        // returns.
        emit f.hub().newFunctionData(fit, source, -1);
        QCOMPARE(graph->GetNumPlots(), 3);
        const CGraphPlot curve = graph->GetPlot(2);
        QVERIFY(!curve.AutoScale());
        QCOMPARE(curve.Min(), 0.0f);
        QCOMPARE(curve.Max(), 20.0f);
        QCOMPARE(graph->Model().LeftScalePlot(), 0);
        // The new plot takes the right scale while the source keeps the left one.
        QCOMPARE(graph->Model().RightScalePlot(), 2);
        QCOMPARE(graph->Cursors().CursorPlot(), 2);
        QCOMPARE(graph->Cursors().CursorSample(), 3); // 5 / 2 + 1

        // A plain result is auto-scaled; a second cursor is taken away.
        graph->Cursors().SelectCursor2Plot(nullptr, false);
        // Confirms that a second cursor exists; otherwise the later check for -1 would prove
        // nothing.
        QVERIFY(graph->Cursors().Cursor2Plot() != -1);
        const int derivative = f.AddSeries({-2, 4});
        emit f.hub().newFunctionData(derivative, source, -1);
        const CGraphPlot result = graph->GetPlot(3);
        QVERIFY(result.AutoScale());
        QCOMPARE(result.Min(), -2.6f);
        // Again 30 % of each end: -2 - 0.6 = -2.6 and 4 + 1.2 = 5.2. A negative minimum therefore
        // moves outwards too.
        QCOMPARE(result.Max(), 5.2f);
        QCOMPARE(graph->Cursors().CursorPlot(), 3);
        // Two samples have the indices 0 and 1, and 2 / 2 + 1 = 2 would lie past the end.
        QCOMPARE(graph->Cursors().CursorSample(), 1); // clamped to the two samples
        QCOMPARE(graph->Cursors().Cursor2Plot(), -1);

        // Only the active graph takes results.
        CGraphWindow* second = f.NewGraph();
        QVERIFY(second != graph);
        emit f.hub().newFunctionData(f.AddSeries({1, 2}), source, -1);
        // Still the two series, the curve and the derivative. The new result went to the second
        // graph as its only plot.
        QCOMPARE(graph->GetNumPlots(), 4);
        QCOMPARE(second->GetNumPlots(), 1);
    }

    void dragsAreRefusedOrAccepted_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("interval");
        QTest::addColumn<bool>("accepted");
        // The shown series is of MicrophoneSlot, so this row also says that the sensors need not
        // match, only the interval.
        QTest::newRow("a sensor series of the same interval") << VoltageSlot << 0.1 << true;
        QTest::newRow("a function result of the same interval") << int(SpecialSensorFunction) << 0.1 << true;
        QTest::newRow("a fitted curve of the same interval") << int(SpecialSensorFittedCurve) << 0.1 << true;
        QTest::newRow("another sample interval") << VoltageSlot << 0.2 << false;
        QTest::newRow("a video track") << int(SpecialSensorVideoTrack) << 0.1 << false;
        QTest::newRow("a timer series") << int(SpecialSensorTimer) << 0.1 << false;
    }
    void dragsAreRefusedOrAccepted()
    {
        QFETCH(int, kind);
        QFETCH(double, interval);
        QFETCH(bool, accepted);
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        // The first plot sets the interval a dragged series must match. The parent key -1 leaves
        // the series outside any run.
        const int shown = f.store().CreateDataBranch(MicrophoneSlot, 0.1, 0, 0, -1);
        graph->AddPlot(GraphFixture::Plot(shown, 0, 1));
        // Created without samples, so the answer can depend only on the kind and the interval.
        const int dragged = f.store().CreateDataBranch(kind, interval, 0, 0, -1);
        QCOMPARE(DragAccepted(graph, Keys({dragged})), accepted);
        // With a key the store does not hold besides, never.
        QVERIFY(!DragAccepted(graph, Keys({dragged, 9999})));
    }

    void dragsAreRefusedWhileRunningLockedOrWithoutText()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        const int key = f.AddSeries({1, 2, 3});
        // An empty graph takes any series.
        QVERIFY(DragAccepted(graph, Keys({key})));
        QVERIFY(!DragAccepted(graph, QStringLiteral("Run 1,abc")));
        {
            QMimeData image;
            image.setImageData(QImage(2, 2, QImage::Format_RGB32));
            QDragEnterEvent event(QPoint(100, 100), Qt::CopyAction, &image, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(graph, &event);
            QVERIFY(!event.isAccepted());
        }
        graph->lockGraph(true);
        QVERIFY(!DragAccepted(graph, Keys({key})));
        // Drop is tested apart from the drag enter because this helper sends it without one; the
        // graph has to refuse it on its own.
        QVERIFY(!Drop(graph, Keys({key}), QPoint(200, 200)));
        // Unlocked before the run starts, so that the refusals below come from running and not
        // from the lock.
        graph->lockGraph(false);
        graph->StartRunning();
        QVERIFY(!DragAccepted(graph, Keys({key})));
        QVERIFY(!Drop(graph, Keys({key}), QPoint(200, 200)));
        graph->EndRunning();
        // A graph whose first plot lost its series takes nothing.
        const int gone = f.AddSeries({1});
        graph->AddPlot(GraphFixture::Plot(gone, 0, 1));
        // dataKeyIsDeleted is not emitted here, so the plot stays in the graph with a key the
        // store no longer holds.
        f.store().DeleteDataBranch(gone);
        QVERIFY(!DragAccepted(graph, Keys({key})));
    }

    void oneSeriesDroppedOnTheXScaleBecomesTheXAxis()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        graph->showNormal();
        // A definite size keeps (300, 200) inside the plot area and leaves room for the X scale
        // below it.
        graph->resize(700, 500);
        const int a = f.AddSeries({1, 2, 3, 4});
        const int b = f.AddSeries({5, 6, 7, 8});
        const int c = f.AddSeries({10, 20, 30, 40});
        QVERIFY(Drop(graph, Keys({a, b}), QPoint(300, 200)));
        QCOMPARE(graph->GetPlotKeys(), (QList<int> {a, b}));
        QCOMPARE(graph->Model().GraphType(), 1);
        // Brings the layout up to date with the new size before PlotRect() is read; the X scale
        // position is computed from it.
        graph->UpdateInternalrect();
        const QRect area = graph->Axes().PlotRect();
        const QPoint onXScale(area.center().x(), area.bottom() + 10);
        // CheckMouseInScale() answers -1 for the X scale, which confirms that the point lies where
        // the drops below need it.
        QCOMPARE(graph->CheckMouseInScale(onXScale), -1);

        // Two series on the X scale: both are added, the X axis stays time.
        const int d = f.AddSeries({0, 1, 2, 3});
        QVERIFY(Drop(graph, Keys({c, d}), onXScale));
        QCOMPARE(graph->Model().GraphType(), 1);
        QCOMPARE(graph->GetXAxisKey(), -1);

        // One: it becomes the X axis and is no longer drawn as a line.
        const int e = f.AddSeries({2, 4, 6, 8});
        QVERIFY(Drop(graph, Keys({e}), onXScale));
        QCOMPARE(graph->Model().GraphType(), 2);
        QCOMPARE(graph->GetXAxisKey(), e);
        // The fifth plot after a, b, c and d, hence index 4 here and entry 5 in the X chooser.
        QCOMPARE(graph->Model().XPlotIndex(), 4);
        QVERIFY(!graph->GetPlot(4).Visible());
        QCOMPARE(graph->Choosers().X()->currentIndex(), 5);

        // Nothing to take: not accepted, nothing changes.
        QVERIFY(!Drop(graph, QStringLiteral("Run 1,-1,9999"), QPoint(300, 200)));
        // Both -1 and 9999 parse as numbers but name no series, so the five plots a to e remain.
        QCOMPARE(graph->GetNumPlots(), 5);
    }

    // A catalogue series whose unit has a prefix ("kPa") is titled with the
    // prefix once.
    void aDroppedCatalogueSeriesShowsItsPrefixOnce()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        const CSensorInfo& catalogue = f.shell.logic()->SensorInfo();
        int slot = -1;
        // Searches the catalogue for the first slot whose first measurement has both a prefix and
        // a unit, so the test does not depend on a fixed slot number. It starts at 1, leaving -1
        // to mean none found.
        for (int s = 1; s < SensorSlotCount && slot < 0; ++s)
            if (catalogue.Slot(s)->m_NumMeasurements > 0 && catalogue.Slot(s)->m_Measurements[0].m_UnitPrefix > 0
                && !catalogue.Slot(s)->m_Measurements[0].m_Unit.isEmpty())
                slot = s;
        // Must hold before the slot is used as an index below.
        QVERIFY(slot > 0);
        const CSensorMeasuremntInfo& measurement = catalogue.Slot(slot)->m_Measurements[0];
        const int key = f.store().CreateDataBranch(slot, 0.1, 0, 0, -1);
        // The stored unit already contains the prefix. Adding the catalogue's prefix to it once
        // more would turn "kPa" into "kkPa" in the title.
        QCOMPARE(f.store().GetDataBranch(key)->Unit(), GetUnitPrefix(measurement.m_UnitPrefix) + measurement.m_Unit);
        QVERIFY(Drop(graph, Keys({key}), QPoint(200, 200)));
        QCOMPARE(graph->GetPlot(0).Title(),
            f.store().GetDataBranch(key)->Name() + QLatin1Char('(') + GetUnitPrefix(measurement.m_UnitPrefix)
                + measurement.m_Unit + QLatin1Char(')'));
    }

    void deletingASeriesRemovesEveryPlotOfIt()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        const int a = f.AddSeries({1, 2, 3, 4});
        const int b = f.AddSeries({5, 6, 7, 8});
        graph->AddPlot(GraphFixture::Plot(a, 0, 10));
        graph->AddPlot(GraphFixture::Plot(b, 0, 10));
        // The same series a second time, so plots 0 and 2 must both go. Removing only the first
        // match would leave one behind.
        graph->AddPlot(GraphFixture::Plot(a, 0, 10));
        // Puts the cursor on the second plot of the series about to be deleted.
        graph->Cursors().SelectCursorPlot(2, false, nullptr);
        graph->Cursors().SelectCursor2Plot(nullptr, false);
        QVERIFY(graph->Cursors().Cursor2Plot() != -1);
        f.store().DeleteDataBranch(a);
        // The store's deletion and this signal are separate steps; the graph drops its plots on
        // the signal.
        emit f.hub().dataKeyIsDeleted(a);
        QCOMPARE(graph->GetPlotKeys(), QList<int> {b});
        // Both cursors are cleared rather than moved to the plot that remains.
        QCOMPARE(graph->Cursors().CursorPlot(), -1);
        QCOMPARE(graph->Cursors().Cursor2Plot(), -1);
        QCOMPARE(graph->Cursors().Cursor2Sample(), -1);
        QCOMPARE(graph->Choosers().Left()->count(), 1);
        // A key the graph does not show changes nothing.
        emit f.hub().dataKeyIsDeleted(9999);
        QCOMPARE(graph->GetNumPlots(), 1);
    }

    // Plots A, X, B with X as the X axis: deleting A moves X to index 0, and
    // deleting X returns the graph to the time axis.
    void deletingTheXSeriesReturnsTheGraphToTheTimeAxis()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        const int a = f.AddSeries({1, 2, 3, 4});
        const int x = f.AddSeries({0, 10, 20, 30});
        const int b = f.AddSeries({5, 6, 7, 8});
        graph->AddPlot(GraphFixture::Plot(a, 0, 10));
        graph->AddPlot(GraphFixture::Plot(x, 0, 40));
        graph->AddPlot(GraphFixture::Plot(b, 0, 10));
        graph->BuildScaleCombos();
        // Entry 2 stands for plot 1, the X series. The choosers are built first so that this entry
        // exists.
        graph->OnXScaleComboChanged(2);
        QCOMPARE(graph->Model().GraphType(), 2);
        QCOMPARE(graph->Model().XPlotIndex(), 1);

        f.store().DeleteDataBranch(a);
        emit f.hub().dataKeyIsDeleted(a);
        // The index follows the series: with A gone from in front of it, X moves from 1 to 0 and
        // its chooser entry from 2 to 1.
        QCOMPARE(graph->Model().XPlotIndex(), 0);
        QCOMPARE(graph->Model().GraphType(), 2);
        QCOMPARE(graph->Choosers().X()->currentIndex(), 1);

        f.store().DeleteDataBranch(x);
        emit f.hub().dataKeyIsDeleted(x);
        QCOMPARE(graph->GetPlotKeys(), QList<int> {b});
        QCOMPARE(graph->Model().GraphType(), 1);
        QCOMPARE(graph->Model().XPlotIndex(), -1);
        QCOMPARE(graph->GetXAxisKey(), -1);
        // A plot left after the X series goes must still be drawn as a line.
        QVERIFY(graph->GetPlot(0).Visible());
        // Back on sample positions: 0 ... 3.
        QCOMPARE(graph->Model().XMin(), 0.0f);
        QCOMPARE(graph->Model().XMax(), 3.0f);
        // Drawing once more checks that painting works with no X plot left.
        QImage image = GraphFixture::Render(graph);
        QVERIFY(!image.isNull());
    }

    void functionsOnTheXAxisAreLegalUnlessManualXValuesFall()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        const int y = f.AddSeries({1, 2, 3});
        const int falling = f.AddSeries({3, 2, 1}, 0.0, SpecialSensorManualX);
        const int rising = f.AddSeries({1, 2, 5}, 0.0, SpecialSensorManualX);
        // Falls just like the manual series but is an ordinary sensor series, so only the kind
        // separates the two cases.
        const int sensor = f.AddSeries({3, 2, 1}, 0.0, VoltageSlot);
        graph->AddPlot(GraphFixture::Plot(y, 0, 10));
        // Without an X series, on the time axis, functions are legal.
        QVERIFY(graph->XAxisFuntionsAreLegal());
        // The order fixes the chooser entries used below: falling is plot 1 and entry 2, rising is
        // entry 3, and the sensor series is entry 4.
        for (int key : {falling, rising, sensor})
            graph->AddPlot(GraphFixture::Plot(key, 0, 10));
        graph->BuildScaleCombos();
        graph->OnXScaleComboChanged(2);
        QVERIFY(!graph->XAxisFuntionsAreLegal());
        graph->OnXScaleComboChanged(3);
        QVERIFY(graph->XAxisFuntionsAreLegal());
        graph->OnXScaleComboChanged(4);
        // Falling values are no obstacle here, because they were measured and not entered by hand.
        QVERIFY(graph->XAxisFuntionsAreLegal());
    }
};

// Supplies main() with an application object, which the graph's widgets need. The moc output is
// included afterwards because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(GraphFillingTest)
#include "tst_graph_filling.moc"
