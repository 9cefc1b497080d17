// The XY plot for the screen, drawn along the pixel grid, makes the strokes
// and the picture that drawing every segment makes: dense, sparse, gapped,
// zoomed, panned and running plots of 60,000 samples.

#include "PlotLinesChecks.h"
#include "RecordingDevice.h"
#include "graph/PlotLines.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRandomGenerator>
#include <QTest>
#include <QVector>

#include <algorithm>
#include <cmath>

class XYPlotSegmentsTest : public QObject, protected PlotSeriesMaker
{
    Q_OBJECT

private slots:
    // The XY plot for the screen fills the segments along the pixel grid, and
    // runs of them, as rectangles: the picture stays the one that drawing
    // every segment as a line makes.
    void xyPlotsDrawWhatSegmentsDraw_data()
    {
        QTest::addColumn<QVector<double>>("xs");
        QTest::addColumn<QVector<double>>("ys");
        QTest::addColumn<double>("firstX");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("watch");
        QTest::addColumn<QPointF>("xRange");
        QTest::addColumn<QPointF>("yRange");

        const int n = 60000;
        QVector<double> circleX(n), circleY(n), bandX(n), bandY(n), steps(n);
        QRandomGenerator random(11);
        for (int i = 0; i < n; ++i) {
            circleX[i] = std::cos(i * 2 * M_PI / n);
            circleY[i] = std::sin(i * 2 * M_PI / n);
            // X creeps along while Y jumps about: every sample a pixel of its own.
            bandX[i] = 3.0 * std::cos(2.0 * M_PI * 3.0 * i / n);
            bandY[i] = 3.0 * std::sin(2.0 * M_PI * 2.0 * i / n) + 0.5 * std::sin(i * 0.37);
            // Level stretches and upright steps one after another.
            steps[i] = std::floor(i / 1500.0) * 0.1 - 2.0 + (i % 7 == 0 ? 0.3 : 0.0);
        }
        QVector<double> holes = bandY;
        QVector<double> holesX = bandX;
        for (int i = 0; i < n; i += 101)
            holes[i] = NoSampleValue;
        for (int i = 50; i < n; i += 997)
            holesX[i] = NoSampleValue;
        QVector<double> stairsX(n);
        for (int i = 0; i < n; ++i)
            stairsX[i] = (i % 1500) / 300.0 - 2.5;

        // Now and then the line leaves the area far upward, sweeps right
        // there and comes back: the only points beyond 70 % of the width lie
        // far outside.
        QVector<double> outingX(n), outingY(n);
        for (int i = 0; i < n; ++i) {
            const bool out = (i / 32) % 7 == 3;
            outingX[i] = out ? -1.0 + 4.0 * std::sin(M_PI * (i % 32) / 31.0) : -1.0 + 0.5 * std::sin(i * 0.001);
            outingY[i] = out ? 9.0 + 0.3 * std::sin(i * 0.37) : 2.0 * std::sin(i * 0.01) + 0.5 * std::sin(i * 0.37);
        }
        QVector<double> fallingX(n);
        std::reverse_copy(bandX.cbegin(), bandX.cend(), fallingX.begin());
        // The summaries' smallest blocks each span several columns and rows,
        // and their pieces lie in one row each, or far above the area.
        QVector<double> sweepX(n), levelsY(n), briefX(n), briefY(n);
        for (int i = 0; i < n; ++i) {
            sweepX[i] = 3.0 * std::sin(i * 0.002);
            levelsY[i] = (i / 8) % 40 * 0.15 - 3.0;
            const bool out = (i / 8) % 11 == 5;
            briefX[i] = out ? -1.0 + 2.0 * std::sin(M_PI * (i % 8) / 7.0) : -1.0 + 0.5 * std::sin(i * 0.001);
            briefY[i] = out ? 9.0 + 0.3 * std::sin(i * 0.37) : 2.0 * std::sin(i * 0.01) + 0.5 * std::sin(i * 0.37);
        }

        const QPointF all(-3.3, 3.3);
        const QPointF allY(-4.0, 4.0);
        QTest::newRow("slow circle") << circleX << circleY << 0.0 << 0 << false << all << allY;
        QTest::newRow("noisy band") << bandX << bandY << 0.0 << 0 << false << all << allY;
        QTest::newRow("noisy band while running") << bandX << bandY << 0.0 << 0 << true << all << allY;
        QTest::newRow("level stretches and steps") << stairsX << steps << 0.0 << 0 << false << all << allY;
        QTest::newRow("gaps in Y and in X") << holesX << holes << 0.0 << 0 << false << all << allY;
        QTest::newRow("X offset by part of a sample") << bandX << bandY << 0.5 << 0 << false << all << allY;
        QTest::newRow("X offset by whole samples") << bandX << bandY << 40.0 << 0 << false << all << allY;
        QTest::newRow("dashed style draws solid") << bandX << bandY << 0.0 << 1 << false << all << allY;
        QTest::newRow("dots on the line") << circleX << circleY << 0.0 << 2 << false << all << allY;
        QTest::newRow("dots only") << bandX << bandY << 0.0 << 3 << false << all << allY;
        // Zoomed and panned: most samples lie outside the plot area, beyond
        // every edge, and some just outside it.
        const QPointF zoomX(-0.6, 0.4);
        const QPointF zoomY(-1.2, 0.9);
        QTest::newRow("zoomed in") << bandX << bandY << 0.0 << 0 << false << zoomX << zoomY;
        QTest::newRow("zoomed in while running") << bandX << bandY << 0.0 << 0 << true << zoomX << zoomY;
        QTest::newRow("zoomed in on gaps") << holesX << holes << 0.0 << 0 << false << zoomX << zoomY;
        QTest::newRow("zoomed in on a slow circle")
            << circleX << circleY << 0.0 << 0 << false << QPointF(0.55, 0.8) << QPointF(0.5, 0.9);
        QTest::newRow("panned to the left end")
            << bandX << bandY << 0.0 << 0 << false << QPointF(-3.7, -2.1) << QPointF(-1.5, 2.5);
        QTest::newRow("panned below") << bandX << bandY << 0.0 << 0 << false << all << QPointF(-6.0, -2.8);
        QTest::newRow("outings far from the area") << outingX << outingY << 0.0 << 0 << false << all << allY;
        QTest::newRow("outings while running") << outingX << outingY << 0.0 << 0 << true << all << allY;
        QTest::newRow("level pieces across columns") << sweepX << levelsY << 0.0 << 0 << false << all << allY;
        QTest::newRow("brief outings far from the area") << briefX << briefY << 0.0 << 0 << false << all << allY;
        QTest::newRow("brief outings while running") << briefX << briefY << 0.0 << 0 << true << all << allY;
        QTest::newRow("X series shorter") << bandX.mid(0, n / 2 + 17) << bandY << 0.0 << 0 << false << zoomX << zoomY;
        QTest::newRow("X falling") << fallingX << bandY << 0.0 << 0 << false << zoomX << zoomY;
        QTest::newRow("ranges from their larger ends")
            << bandX << bandY << 0.0 << 0 << false << QPointF(0.4, -0.6) << QPointF(0.9, -1.2);
    }
    void xyPlotsDrawWhatSegmentsDraw()
    {
        QFETCH(QVector<double>, xs);
        QFETCH(QVector<double>, ys);
        QFETCH(double, firstX);
        QFETCH(int, style);
        QFETCH(bool, watch);
        QFETCH(QPointF, xRange);
        QFETCH(QPointF, yRange);
        const CDataBranch& series = Series(ys, firstX);
        const CDataBranch& xSeries = Series(xs);
        const PlotLineFrame frame = Frame(
            QRect(40, 30, 600, 330), float(xRange.x()), float(xRange.y()), float(yRange.x()), float(yRange.y()), watch);
        const PlotLineLook look {Red, style};
        const int n = ys.size();

        RecordingDevice bySample(QSize(700, 400));
        RecordingDevice filled(QSize(700, 400));
        PlotLineRequests expectedRequests;
        PlotLineRequests requests;
        {
            QPainter painter(&bySample);
            painter.setRenderHint(QPainter::Antialiasing);
            expectedRequests = DrawXYPlotBySample(painter, series, xSeries, n, frame, look);
        }
        {
            QPainter painter(&filled);
            painter.setRenderHint(QPainter::Antialiasing);
            requests = DrawSummarisedXY(painter, series, xSeries, n, frame, look);
        }
        const QRectF everywhere(-1e6, -1e6, 2e6, 2e6);
        const QRect window = frame.rect.adjusted(-4, -4, 4, 4);
        const Strokes expected = StrokesOf(bySample.Items(), everywhere, window);
        const Strokes drawn = StrokesOf(Joined(filled.Items()), everywhere, window);
        const QString gridDifference = drawn.GridDifference(expected);
        QVERIFY2(gridDifference.isEmpty(), qPrintable(gridDifference));
        const QString unexpected = SubsequenceDifference(drawn.others, expected.others);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
        QCOMPARE(requests.x, expectedRequests.x);
        QCOMPARE(requests.y, expectedRequests.y);
        // Far fewer things to draw where samples pile up along a column.
        if (style == 0)
            QVERIFY(filled.Items().size() < bySample.Items().size());

        const QSize size(700, 400);
        const QImage reference = Picture(
            size, frame.rect, [&](QPainter& painter) { DrawXYPlotBySample(painter, series, xSeries, n, frame, look); });
        const QImage picture = Picture(
            size, frame.rect, [&](QPainter& painter) { DrawSummarisedXY(painter, series, xSeries, n, frame, look); });
        const QString difference = PictureDifference(picture, reference);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(XYPlotSegmentsTest)
#include "tst_xy_plot_segments.moc"
