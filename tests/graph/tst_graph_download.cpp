// A run stored in the simulated logger, brought in with Logger > Download
// through the real program (detection, the logger's threads, the hub): the
// active graph shows it fitted to its samples on the screen, as it shows a
// live run at its end, without a press of Autoscale.

#include "GraphFixture.h"
#include "HubSpy.h"
#include "Pictures.h"
#include "ScreenPictures.h"

#include "shell/LoggerSession.h"
#include "shell/SimulatedLogger.h"

#include "windowbase/MultiAction.h"

#include <QTest>

class GraphDownloadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void aDownloadedRunIsShownFittedWithoutAutoscale_data()
    {
        QTest::addColumn<int>("samples");
        QTest::newRow("2,000 samples") << 2000;
        QTest::newRow("200,000 samples") << 200000;
    }
    void aDownloadedRunIsShownFittedWithoutAutoscale()
    {
        QFETCH(int, samples);
        SimulatedLogger logger {SimulatedLogger::Wireless};
        QVERIFY(logger.IsOpen());
        GraphFixture f;
        QTRY_VERIFY_WITH_TIMEOUT(f.graph() != nullptr, 5000);
        CGraphWindow* graph = f.ShownGraph(QSize(700, 500));
        QVERIFY(Detected(f.shell));
        QVERIFY(SelectReportedSensors(f.shell));
        // The graph shows its empty default before the download.
        QTRY_VERIFY(graph->isVisible());

        logger.wireless.AddStoredRun(SimStoredRunOf(logger.wireless.Sensors(), samples));
        HubSpy finished(&f.hub(), &CPradovalSignals::LoggerDownloadFinshed);
        f.shell.window->updateActions();
        MultiAction* download = f.shell.Action(KeyDownload);
        QVERIFY(download && download->isEnabled());
        download->trigger();
        QVERIFY(finished.wait(60000) || !finished.isEmpty());

        const CDataFolder* run = f.store().GetLastDataFolder();
        QVERIFY(run);
        const QList<int> keys = run->BranchKeys().GetRange(0).toList();
        QVERIFY(!keys.isEmpty());
        QTRY_COMPARE(graph->GetPlotKeys(), keys);
        const CDataBranch* series = f.store().GetDataBranch(keys.first());
        QCOMPARE(series->GetSampleCount(), samples);

        // The ranges span the run: X from its first to its last sample, each Y
        // range over its series' values.
        const float last = float(series->GetXSample(samples - 1));
        QVERIFY2(graph->Model().XMin() <= 0.0f && graph->Model().XMax() >= last
                && graph->Model().XMax() < last * 1.25f,
            qPrintable(QStringLiteral("X %1 to %2 for samples up to %3")
                           .arg(graph->Model().XMin())
                           .arg(graph->Model().XMax())
                           .arg(last)));
        QVector<double> values;
        series->CopySamples(0, -1, nullptr, &values);
        const auto [low, high] = std::minmax_element(values.cbegin(), values.cend());
        const CGraphPlot plot = graph->GetPlot(0);
        QVERIFY2(plot.Min() <= *low && plot.Max() >= *high,
            qPrintable(QStringLiteral("Y %1 to %2 for values %3 to %4")
                           .arg(plot.Min())
                           .arg(plot.Max())
                           .arg(*low)
                           .arg(*high)));

        // The screen shows the run's lines (a dense one may cover another),
        // and is the picture a paint of the fitted graph makes: its scale
        // labels are the run's range.
        const QRect area = graph->Axes().PlotRect();
        const auto linePixels = [&] {
            const QImage image = OnScreen(graph);
            int n = 0;
            for (const CGraphPlot& shown : graph->Model().Plots())
                n += PixelsOf(image, area, shown.Color());
            return n;
        };
        QTRY_VERIFY_WITH_TIMEOUT(linePixels() > area.width() / 2, 5000);
        const QImage shown = OnScreen(graph);
        SavePicture(shown, QStringLiteral("graph-download-%1.png").arg(samples));
        graph->RepaintGraph(0);
        // Above the tool-bar strip, whose buttons follow a timer of their own.
        const QString difference = FirstDifferentPixel(shown, OnScreen(graph), shown.height() - 42);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(!graph->LoggerIsRunning());
    }
};

QTEST_MAIN(GraphDownloadTest)
#include "tst_graph_download.moc"
