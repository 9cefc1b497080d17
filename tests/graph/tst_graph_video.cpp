// Following a video: while a run's video plays back, the graphs showing that
// run draw their plots only up to the sample the video has reached; a
// video-analysis run is shown live on the active graph.

#include "GraphFixture.h"

#include "core/DataFolder.h"

#include <QTest>

namespace {

// The rightmost column of the plot area holding the plot's colour in a
// fresh rendering of the graph; -1 when none does.
int RightmostLine(CGraphWindow* graph)
{
    const QImage image = GraphFixture::Render(graph);
    const QRect plotRect = graph->Axes().PlotRect();
    int rightmost = -1;
    for (int x = plotRect.left(); x <= plotRect.right(); ++x)
        for (int y = plotRect.top(); y <= plotRect.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                rightmost = x;
        }
    return rightmost;
}

} // namespace

class GraphVideoTest : public QObject
{
    Q_OBJECT

    // A run of one series of 100 samples, at 5 all along.
    static int AddRun(GraphFixture& f, int* seriesKey)
    {
        CDataFolder* run = f.store().CreateDataFolder();
        const int key = f.AddSeries(QVector<double>(100, 5.0));
        f.store().GetDataBranch(key)->SetOwnerKey(run->Key());
        run->AddBranchKey(key);
        *seriesKey = key;
        return run->Key();
    }
    static void Show(CGraphWindow* graph, int key)
    {
        graph->resize(600, 400);
        graph->AddPlot(GraphFixture::Plot(key, 0.0f, 10.0f));
        graph->postLoadFromFile();
    }

private slots:
    void playbackLimitsTheDrawingToThePlayedPart()
    {
        GraphFixture f;
        int key = -1;
        const int run = AddRun(f, &key);
        int otherKey = -1;
        AddRun(f, &otherKey);
        CGraphWindow* graph = f.graph();
        Show(graph, key);
        CGraphWindow* other = f.NewGraph();
        Show(other, otherKey);
        const int whole = RightmostLine(graph);
        QVERIFY(whole > graph->Axes().PlotRect().center().x());
        const QImage otherBefore = GraphFixture::Render(other);

        // A sample before any start changes nothing.
        emit f.hub().VideoPlaybackSample(10);
        QCOMPARE(graph->Following().LastSampleToDraw(), -1);

        emit f.hub().VideoPlaybackStart(run);
        QVERIFY(graph->Following().VideoPlayback());
        QVERIFY(!other->Following().VideoPlayback());

        emit f.hub().VideoPlaybackSample(0);
        QCOMPARE(RightmostLine(graph), -1);
        // The drawing asks for a wider X axis as during a run; the next sample
        // serves the request.
        emit f.hub().VideoPlaybackSample(50);
        RightmostLine(graph);
        emit f.hub().VideoPlaybackSample(50);
        QCOMPARE(graph->Following().LastSampleToDraw(), 50);
        const int half = RightmostLine(graph);
        QRect plotRect = graph->Axes().PlotRect();
        const int end = ValueMapping::RealXToPtX(49.0f, graph->Model().XMin(), graph->Model().XMax(), plotRect);
        QVERIFY2(qAbs(half - end) <= 2 && end < plotRect.right() - 20,
            qPrintable(QStringLiteral("%1 at %2, X %3 to %4")
                           .arg(half)
                           .arg(end)
                           .arg(graph->Model().XMin())
                           .arg(graph->Model().XMax())));
        // Beyond the series: all of it.
        emit f.hub().VideoPlaybackSample(1000);
        plotRect = graph->Axes().PlotRect();
        QVERIFY(RightmostLine(graph)
            >= ValueMapping::RealXToPtX(99.0f, graph->Model().XMin(), graph->Model().XMax(), plotRect) - 2);
        // The graph of another run is left as it was.
        QCOMPARE(other->Following().LastSampleToDraw(), -1);
        QCOMPARE(GraphFixture::Render(other), otherBefore);

        emit f.hub().VideoPlaybackSample(20);
        emit f.hub().VideoPlaybackStop();
        QVERIFY(!graph->Following().VideoPlayback());
        QCOMPARE(graph->Following().LastSampleToDraw(), -1);
        QCOMPARE(RightmostLine(graph), whole);
    }

    void aVideoAnalysisRunIsShownLiveOnTheActiveGraph()
    {
        GraphFixture f;
        int key = -1;
        const int run = AddRun(f, &key);
        CGraphWindow* active = f.graph();
        CGraphWindow* other = f.NewGraph();
        f.wm().SetCurrentGraphWindow(active);
        Show(other, key);

        emit f.hub().VideoAnalysisStart(run);
        QVERIFY(active->LoggerIsRunning());
        QCOMPARE(active->GetPlotKeys(), QList<int> {key});
        QCOMPARE(active->Model().GraphType(), 1);
        QVERIFY(!other->LoggerIsRunning());
        QCOMPARE(other->GetNumPlots(), 1);

        emit f.hub().VideoAnalysisStop();
        QVERIFY(!active->LoggerIsRunning());
        // Ranges found from the data.
        QVERIFY(active->GetPlot(0).Min() <= 5.0f && active->GetPlot(0).Max() >= 5.0f);
    }

    // A folder the store does not hold: a cleared graph, running until the stop.
    void anUnknownFolderLeavesTheGraphCleared()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({1, 2}), 0.0f, 5.0f));
        emit f.hub().VideoAnalysisStart(12345);
        QCOMPARE(graph->GetNumPlots(), 0);
        QVERIFY(graph->LoggerIsRunning());
        emit f.hub().VideoAnalysisStop();
        QVERIFY(!graph->LoggerIsRunning());
    }
};

QTEST_MAIN(GraphVideoTest)
#include "tst_graph_video.moc"
