// The repaints that follow a run: the picture of the timer's repaint, which
// takes the frame under the plot lines from the paint before it, is the one a
// full paint makes, whatever changed in between.

#include "GraphFixture.h"
#include "ScreenPictures.h"
#include "graph/GraphFrameCache.h"

#include <QTest>
#include <QThreadPool>

#include <cmath>

namespace {

// Paints the graph with the timer's repaint and with a full one, and returns
// an empty string when both show the same.
QString TimerPaintDiffers(CGraphWindow* graph, QImage* shown = nullptr)
{
    graph->RepaintGraph(3);
    const QImage timer = OnScreen(graph);
    graph->RepaintGraph(0);
    const QImage full = OnScreen(graph);
    if (shown)
        *shown = full;
    return FirstDifferentPixel(timer, full, full.height());
}

} // namespace

class LiveRepaintsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void theTimersRepaintShowsWhatAFullPaintShows()
    {
        GraphFixture f;
        CDataFolder* run = f.store().CreateDataFolder();
        const int first = f.AddSeries({}, 0.0, SpecialSensorFunction, 0.1, 7);
        const int second = f.AddSeries({}, 0.0, SpecialSensorFunction, 0.1, 7);
        run->AddBranchKey(first);
        run->AddBranchKey(second);
        CGraphWindow* graph = f.ShownGraph(QSize(640, 420));
        graph->StartRunning();
        QCOMPARE(graph->GetNumPlots(), 2);
        auto append = [&](int from, int to) {
            for (int key : {first, second}) {
                CDataBranch* series = f.store().GetDataBranch(key);
                for (int i = from; i < to; ++i)
                    series->AddSample(i, std::sin(i * 0.05 + key) * (key == first ? 3.0 : 0.2));
            }
        };
        append(0, 40);
        graph->UpdateNewData();
        graph->RepaintGraph(0);
        QImage before;
        QString difference = TimerPaintDiffers(graph, &before);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        // New samples: the same frame, longer lines.
        append(40, 60);
        graph->UpdateNewData();
        QImage after;
        difference = TimerPaintDiffers(graph, &after);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(after != before);

        // What the frame shows changed with no paint in between: the timer's
        // repaint draws it afresh.
        CGraphPlot plot = graph->GetPlot(0);
        plot.SetRange(-10.0f, 25.0f);
        plot.SetAutoScale(false);
        graph->UpdatePlot(plot, 0);
        difference = TimerPaintDiffers(graph);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        CGraphPlot other = graph->GetPlot(1);
        other.SetName(QStringLiteral("Renamed"));
        other.SetColor(QColor(20, 150, 40));
        graph->UpdatePlot(other, 1);
        difference = TimerPaintDiffers(graph);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        graph->resize(700, 460);
        difference = TimerPaintDiffers(graph);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        graph->EndRunning();
        QVERIFY(TimerPaintDiffers(graph).isEmpty());
    }

    // The kept frame's memory is made on the thread pool, never on the GUI
    // thread while it paints: until it is there no image is handed out (the
    // frame is drawn on the window), and then one of the window's size is,
    // whose frame is copied as it was drawn.
    void theKeptFrameIsHandedOutOnceItsMemoryIsMade()
    {
        QWidget window;
        window.resize(320, 200);
        CGraphFrameCache cache;
        QVERIFY(!cache.Start("first", window));
        QVERIFY(!cache.Holds("first"));
        QImage* image = nullptr;
        QTRY_VERIFY((image = cache.Start("first", window)) != nullptr);
        QCOMPARE(image->size(), QSize(320, 200) * window.devicePixelRatioF());
        QVERIFY(cache.Holds("first"));
        QVERIFY(!cache.Holds("other"));
        {
            QPainter painter(image);
            painter.fillRect(QRect(10, 20, 30, 40), Qt::blue);
        }
        QImage copy(window.size(), QImage::Format_RGB32);
        copy.fill(Qt::white);
        {
            QPainter painter(&copy);
            cache.DrawOn(painter, QRect(0, 0, 320, 200));
        }
        QCOMPARE(copy.pixel(10, 20), QColor(Qt::blue).rgb());
        QCOMPARE(copy.pixel(40, 20), window.palette().color(window.backgroundRole()).rgb());

        // Another size waits for memory of its own; the frame at hand is gone.
        window.resize(400, 260);
        QVERIFY(!cache.Start("second", window));
        QVERIFY(!cache.Holds("first"));
        QTRY_VERIFY((image = cache.Start("second", window)) != nullptr);
        QCOMPARE(image->size(), QSize(400, 260) * window.devicePixelRatioF());

        // A cache gone while its memory is being made: the task gives it back.
        window.resize(500, 300);
        {
            CGraphFrameCache gone;
            QVERIFY(!gone.Start("third", window));
        }
        QThreadPool::globalInstance()->waitForDone();
    }
};

QTEST_MAIN(LiveRepaintsTest)
#include "tst_live_repaints.moc"
