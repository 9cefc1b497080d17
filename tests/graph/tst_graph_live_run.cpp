// A run on the simulated logger drawn live by the active graph, through the
// real program: detection, the set-up, the run button, the logger's threads and
// the graph's timer.

#include "GraphFixture.h"
#include "HubSpy.h"
#include "Pictures.h"
#include "ScreenPictures.h"

#include "shell/LoggerSession.h"
#include "shell/SimulatedLogger.h"

#include "sensors/SensorInfo.h"

#include <QPointer>
#include <QTest>

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class GraphLiveRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void aRunAppearsLiveWithTheSetupsLook()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        QVERIFY(logger.IsOpen());
        GraphFixture f;
        QTRY_VERIFY_WITH_TIMEOUT(f.graph() != nullptr, 5000);
        QPointer<CGraphWindow> graph = f.graph();
        graph->showNormal();
        graph->resize(700, 500);
        QVERIFY(Detected(f.shell));
        // 50 samples a second for 1.2 seconds: time for the graph's timer
        // (every 50 ms) to draw the run a few times while it lasts, after
        // the first 0.2 s awaited below.
        const int samples = 60;
        QVERIFY(SelectReportedSensors(f.shell, 9, samples));
        const QColor colour(0, 110, 220);
        {
            CSetupInfo& setup = f.wm().SetupInfo();
            CSetupInfo::Locker lock(&setup);
            for (int i = 0; i < setup.SelectedSensorList().size(); ++i)
                setup.SelectedSensorList()[i]->SetChannel(i);
            CMeasurementSetup* first = setup.SelectedSensorList()[0]->GetMeasurement(0);
            first->color = colour;
            first->plotStyle = 1;
            first->scaleType = 1;
            // The simulated voltage starts near -1.3 V and rises slowly.
            first->scaleMin = -1.5;
            first->scaleMax = 0.5;
        }
        const int slot = f.wm().SetupInfo().SelectedSensorList()[0]->SensorSlot();
        const QString measurement = f.shell.logic()->SensorInfo().Slot(slot)->m_Measurements[0].m_Name;

        PaintCounter counter;
        graph->installEventFilter(&counter);
        HubSpy started(&f.hub(), &CPradovalSignals::LoggerStartedRun);
        HubSpy ended(&f.hub(), &CPradovalSignals::LoggerExperimentEnd);
        QVERIFY(PressRun(f.shell));
        QVERIFY(started.wait(10000));
        QVERIFY(graph->LoggerIsRunning());
        const CDataFolder* run = f.store().GetLastDataFolder();
        QVERIFY(run);
        const QList<int> keys = run->BranchKeys().GetRange(0).toList();
        QCOMPARE(graph->GetPlotKeys(), keys);
        const CGraphPlot first = graph->GetPlot(0);
        QCOMPARE(first.Name(), run->Name() + QStringLiteral("-") + measurement);
        QVERIFY(first.Name().startsWith(QStringLiteral("Run 1-")));
        QCOMPARE(first.Color(), colour);
        QCOMPARE(first.Min(), -1.5f);
        QCOMPARE(first.Max(), 0.5f);
        QVERIFY(!first.AutoScale());
        QCOMPARE(first.LineStyle(), 1);
        QVERIFY(graph->GetPlot(1).AutoScale());

        // Samples arrive while the run lasts, and the graph draws them on its timer.
        CDataBranch* series = f.store().GetDataBranch(keys[0]);
        QTRY_VERIFY_WITH_TIMEOUT(series->GetSampleCount() > 10, 5000);
        const int paintsSoFar = counter.paints;
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints > paintsSoFar + 3, 2000);
        QVERIFY(graph->LoggerIsRunning());
        QVERIFY(ended.isEmpty());
        const QImage live = GraphFixture::Render(graph);
        QVERIFY(PixelsOf(live, graph->Axes().PlotRect(), colour) > 20);
        QVERIFY(!graph->close()); // a graph being filled stays

        QVERIFY(ended.wait(15000) || !ended.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!graph->LoggerIsRunning(), 2000);
        // At the end the graph spans every stored sample.
        const int stored = series->GetSampleCount();
        QCOMPARE(stored, samples);
        QCOMPARE(graph->Model().XMin(), 0.0f);
        QCOMPARE(graph->Model().XMax(), float(series->GetXSample(stored - 1)));
        QCOMPARE(graph->GetDataBranch(0)->GetSampleCount(), stored);
        const QImage after = GraphFixture::Render(graph);
        SavePicture(after, QStringLiteral("graph-live-end.png"));
        QVERIFY(PixelsOf(after, graph->Axes().PlotRect(), colour) > PixelsOf(live, graph->Axes().PlotRect(), colour));
        // After the run the tool bar's commands are back (pan among them).
        graph->UpdateButtons();
        QVERIFY(graph->ToolBar().Actions().at(2)->isEnabled());
    }
};

QTEST_MAIN(GraphLiveRunTest)
#include "tst_graph_live_run.moc"
