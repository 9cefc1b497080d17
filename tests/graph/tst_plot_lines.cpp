// How samples become strokes: time plots reduced to pixel columns (drawn from
// the series' summary exactly as sample by sample), gaps, bars, XY plots, line
// styles and the rescale requests a drawing raises. The table of XY plots
// drawn along the pixel grid is a program of its own (tst_xy_plot_segments),
// so that neither comes near its time limit under the sanitizers.

#include "PlotLinesChecks.h"
#include "RecordingDevice.h"
#include "core/TestStore.h"
#include "graph/PlotLines.h"
#include "graph/SeriesSummary.h"
#include "graph/ValueMapping.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

class PlotLinesTest : public QObject, protected PlotSeriesMaker
{
    Q_OBJECT

    static QVector<double> Wave(int n, quint32 seed)
    {
        QRandomGenerator random(seed);
        QVector<double> y(n);
        for (int i = 0; i < n; ++i)
            y[i] = 3.0 * std::sin(i / 700.0) + random.bounded(2.0) - 1.0;
        return y;
    }

private slots:
    // The column reduction finds, from the summary, the very strokes that
    // visiting every sample finds, whatever the data and ranges.
    void columnsDrawWhatSamplesDraw_data()
    {
        QTest::addColumn<QVector<double>>("y");
        QTest::addColumn<double>("firstX");
        QTest::addColumn<QRectF>("ranges"); // x: xMin, y: xMax, width: yMin, height: yMax
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("watch");
        QTest::addColumn<int>("count");

        const QVector<double> wave = Wave(10000, 1);
        QVector<double> gaps = Wave(20000, 2);
        for (int i = 0; i < gaps.size(); i += 37)
            gaps[i] = NoSampleValue;
        for (int i = 5000; i < 5600; ++i)
            gaps[i] = NoSampleValue;
        QVector<double> odd = Wave(5000, 3);
        odd[100] = std::numeric_limits<double>::quiet_NaN();
        odd[2000] = std::numeric_limits<double>::infinity();
        odd[2001] = -std::numeric_limits<double>::infinity();
        odd[3000] = 1e39; // beyond single precision
        QVector<double> edges = Wave(3000, 4);
        for (int i = 0; i < 40; ++i)
            edges[i] = NoSampleValue;
        edges.last() = NoSampleValue;
        QVector<double> flat(4000, 2.5);
        QVector<double> big = Wave(1000000, 5);
        // 50 cycles a column, with noise: every column full from the bottom to the top.
        QVector<double> dense(200000);
        QRandomGenerator denseNoise(12);
        for (int i = 0; i < dense.size(); ++i)
            dense[i] = std::sin(2.0 * M_PI * i / 8.0) + denseNoise.bounded(0.2) - 0.1;
        QVector<double> lastApart = Wave(10000, 6);
        lastApart.last() = 100.0;

        QTest::newRow("10,000 samples over the width") << wave << 0.0 << QRectF(0, 9999, -5, 5) << 0 << false << -1;
        QTest::newRow("while running") << wave << 0.0 << QRectF(0, 12000, -5, 5) << 0 << true << -1;
        QTest::newRow("a range that cuts the peaks") << wave << 0.0 << QRectF(0, 9999, -2, 2) << 0 << true << -1;
        QTest::newRow("gaps") << gaps << 0.0 << QRectF(0, 19999, -5, 5) << 0 << false << -1;
        QTest::newRow("not numbers and infinities") << odd << 0.0 << QRectF(0, 4999, -5, 5) << 0 << false << -1;
        QTest::newRow("missing first and last") << edges << 0.0 << QRectF(0, 2999, -5, 5) << 0 << false << -1;
        QTest::newRow("zoomed in") << wave << 0.0 << QRectF(2000, 2100, -5, 5) << 0 << false << -1;
        QTest::newRow("zoomed in while running") << wave << 0.0 << QRectF(2000, 2100, -5, 5) << 0 << true << -1;
        QTest::newRow("zoomed in deep") << wave << 0.0 << QRectF(5000, 5000.5, -5, 5) << 0 << false << -1;
        QTest::newRow("panned left of the data") << wave << 0.0 << QRectF(-5000, 5000, -5, 5) << 0 << false << -1;
        QTest::newRow("data left of the range") << wave << 0.0 << QRectF(20000, 30000, -5, 5) << 0 << false << -1;
        QTest::newRow("data right of the range") << wave << 0.0 << QRectF(-30000, -20000, -5, 5) << 0 << false << -1;
        QTest::newRow("X starting at 10") << wave << 10.0 << QRectF(0, 10009, -5, 5) << 0 << false << -1;
        QTest::newRow("a million samples") << big << 0.0 << QRectF(0, 999999, -5, 5) << 0 << false << -1;
        QTest::newRow("a dense wave") << dense << 0.0 << QRectF(0, 199999, -1.5, 1.5) << 0 << false << -1;
        QTest::newRow("a million samples zoomed") << big << 0.0 << QRectF(400000, 400500, -5, 5) << 0 << false << -1;
        QTest::newRow("dashed") << wave << 0.0 << QRectF(0, 9999, -5, 5) << 1 << false << -1;
        QTest::newRow("dots on the line") << wave << 0.0 << QRectF(0, 9999, -5, 5) << 2 << false << -1;
        QTest::newRow("dots only") << wave << 0.0 << QRectF(0, 9999, -5, 5) << 3 << false << -1;
        QTest::newRow("constant") << flat << 0.0 << QRectF(0, 3999, 0, 5) << 0 << false << -1;
        QTest::newRow("range still to find") << wave << 0.0 << QRectF(0, 9999, 1, -1) << 0 << false << -1;
        QTest::newRow("X range of zero width") << wave << 0.0 << QRectF(3, 3, -5, 5) << 0 << false << -1;
        QTest::newRow("last sample in a full column") << lastApart << 0.0 << QRectF(0, 9999, -5, 5) << 0 << false << -1;
        QTest::newRow("drawn up to a sample") << wave << 0.0 << QRectF(0, 9999, -5, 5) << 0 << false << 4321;
        QTest::newRow("one sample") << QVector<double> {1.0} << 0.0 << QRectF(0, 10, -5, 5) << 2 << true << -1;
        QTest::newRow("three samples") << QVector<double> {1.0, 2.0, 0.5} << 0.0 << QRectF(0, 10, -5, 5) << 0 << true
                                       << -1;
    }
    void columnsDrawWhatSamplesDraw()
    {
        QFETCH(QVector<double>, y);
        QFETCH(double, firstX);
        QFETCH(QRectF, ranges);
        QFETCH(int, style);
        QFETCH(bool, watch);
        QFETCH(int, count);
        const CDataBranch& series = Series(y, firstX);
        CSeriesSummary summary;
        summary.Update(series);
        QVERIFY(summary.XAscending());
        const PlotLineFrame frame = Frame(QRect(60, 40, 500, 300), float(ranges.x()), float(ranges.y()),
            float(ranges.width()), float(ranges.height()), watch);
        const PlotLineLook look {Red, style};
        const int n = count < 0 ? y.size() : count;
        const Drawing bySample = DrawTime(Method::BySample, series, n, frame, look);
        const Drawing byColumn = DrawTime(Method::ByColumn, series, n, frame, look);

        // Only what can show is compared: what the column drawing leaves out
        // lies wholly outside the plot area.
        const QRectF shown = QRectF(frame.rect).adjusted(-4, -100000, 4, 100000);
        const QRect window = frame.rect.adjusted(-4, -4, 4, 4);
        const Strokes expected = StrokesOf(bySample.items, shown, window);
        const Strokes drawn = StrokesOf(byColumn.items, shown, window);
        const QString gridDifference = drawn.GridDifference(expected);
        QVERIFY2(gridDifference.isEmpty(), qPrintable(gridDifference));
        const QString unexpected = SubsequenceDifference(drawn.others, expected.others);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
        QCOMPARE(byColumn.requests.x, bySample.requests.x);
        QCOMPARE(byColumn.requests.y, bySample.requests.y);

        // And the very pixels: the filled strokes cover what the lines did.
        const QSize size(700, 400);
        const QImage reference = Picture(
            size, frame.rect, [&](QPainter& painter) { DrawTimePlotBySample(painter, series, n, frame, look); });
        const QImage picture = Picture(size, frame.rect,
            [&](QPainter& painter) { DrawTimePlotByColumn(painter, series, summary, n, frame, look); });
        const QString difference = PictureDifference(picture, reference);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // In a dense plot the segments between columns run inside the columns'
    // strokes: each is drawn only on the few rows at its ends that can show,
    // not along its whole length, which is what a dense plot's repaint costs.
    void aDenseWaveDrawsItsSegmentsOnlyWhereTheyShow()
    {
        QVector<double> dense(200000);
        QRandomGenerator noise(12);
        for (int i = 0; i < dense.size(); ++i)
            dense[i] = std::sin(2.0 * M_PI * i / 8.0) + noise.bounded(0.2) - 0.1;
        const CDataBranch& series = Series(dense);
        CSeriesSummary summary;
        summary.Update(series);
        const PlotLineFrame frame = Frame(QRect(60, 40, 500, 300), 0.0f, 199999.0f, -1.5f, 1.5f);
        RecordingDevice device(QSize(700, 400));
        {
            QPainter painter(&device);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipRect(frame.rect);
            DrawTimePlotByColumn(painter, series, summary, dense.size(), frame, PlotLineLook {Red, 0});
        }
        // The rows of each slanted segment, and those its drawing walks: the rows inside its clip.
        qint64 rows = 0;
        qint64 walked = 0;
        for (const RecordedItem& item : device.Items()) {
            if (item.kind != RecordedItem::Line || item.line.x1() == item.line.x2() || item.line.y1() == item.line.y2())
                continue;
            const QRect extent
                = QRectF(item.line.p1(), item.line.p2()).normalized().toAlignedRect().adjusted(-2, -2, 2, 2);
            rows += extent.height();
            walked += item.clipped ? (item.clip.boundingRect() & extent).height() : extent.height();
        }
        // Every column spans the wave, some 250 rows: a hundred segments and
        // more can show at their ends.
        const QString figures = QStringLiteral("%1 of %2 rows").arg(walked).arg(rows);
        QVERIFY2(rows > 100 * 200, qPrintable(figures));
        QVERIFY2(walked * 10 < rows, qPrintable(figures));
    }

    void aColumnOfManySamplesIsTwoStrokesAndOneSegment()
    {
        const QVector<double> y = Wave(10000, 7);
        const CDataBranch& series = Series(y);
        // 100 pixel columns (0 ... 99) for samples 0 ... 9999.
        const PlotLineFrame frame = Frame(QRect(0, 0, 100, 400), 0.0f, 9999.0f, -5.0f, 5.0f);
        const Drawing drawing = DrawTime(Method::ByColumn, series, y.size(), frame, PlotLineLook {Red, 0});

        // Every column's rows, worked out from the samples themselves.
        QMap<int, QPair<int, int>> rows;
        for (int i = 0; i < y.size(); ++i) {
            const int c = Column(i, frame);
            const int r = Row(y[i], frame);
            const QPair<int, int> before = rows.value(c, qMakePair(r, r));
            rows.insert(c, qMakePair(qMin(before.first, r), qMax(before.second, r)));
        }
        QCOMPARE(rows.size(), 100);

        // A column's two strokes are one filled rectangle two pixels wide,
        // ending at the column's pixel; a segment is a line, or a rectangle two
        // pixels high when it keeps its row.
        QMap<int, int> strokes;
        QMap<int, int> segments;
        QMap<int, QPair<int, int>> covered;
        for (const RecordedItem& item : drawing.items) {
            const QRect rect = item.rect.toRect();
            if (item.kind == RecordedItem::Rect && rect.width() == 2) {
                ++strokes[rect.right()];
                covered.insert(rect.right(), qMakePair(rect.top() + 1, rect.bottom()));
            } else if (item.kind == RecordedItem::Rect) {
                QCOMPARE(rect.height(), 2);
                ++segments[rect.right()];
            } else {
                QCOMPARE(item.kind, RecordedItem::Line);
                QVERIFY(item.line.x1() != item.line.x2());
                ++segments[int(item.line.x2())];
            }
        }
        for (auto it = strokes.cbegin(); it != strokes.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("column %1").arg(it.key())));
        for (auto it = segments.cbegin(); it != segments.cend(); ++it)
            QVERIFY2(it.value() <= 1, qPrintable(QStringLiteral("column %1").arg(it.key())));
        // A column's strokes are drawn where the next column starts and cover
        // its samples from the lowest to the highest row.
        for (int c = 0; c < 99; ++c)
            QCOMPARE(covered.value(c + 1), rows.value(c));
    }

    void aLineJoinsTheSamplesAroundAGap_data()
    {
        QTest::addColumn<QVector<int>>("missing");
        QTest::addColumn<int>("firstDrawn");
        QTest::newRow("gap at sample 5") << QVector<int> {5} << 0;
        QTest::newRow("first sample missing: starts at the second") << QVector<int> {0} << 1;
        QTest::newRow("first two missing: starts at the third, never at the gap's value") << QVector<int> {0, 1} << 2;
    }
    void aLineJoinsTheSamplesAroundAGap()
    {
        QFETCH(QVector<int>, missing);
        QFETCH(int, firstDrawn);
        QVector<double> y {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int i : missing)
            y[i] = NoSampleValue;
        const CDataBranch& series = Series(y);
        // Ten pixels a sample: every sample has a column of its own.
        const PlotLineFrame frame = Frame(QRect(0, 0, 91, 101), 0.0f, 9.0f, 0.0f, 10.0f);
        for (Method method : {Method::BySample, Method::ByColumn}) {
            const Drawing drawing = DrawTime(method, series, y.size(), frame, PlotLineLook {Red, 0});
            QList<QLineF> expected;
            int last = firstDrawn;
            for (int i = firstDrawn + 1; i < y.size(); ++i) {
                if (missing.contains(i))
                    continue;
                expected << QLineF(Column(last, frame), Row(y[last], frame), Column(i, frame), Row(y[i], frame));
                last = i;
            }
            QList<QLineF> lines;
            for (const RecordedItem& item : drawing.items)
                lines << item.line;
            QCOMPARE(lines, expected);
        }
    }

    void barsFillTheRightHalfOfTheirSlotDownToZero()
    {
        const CDataBranch& series = Series(QVector<double> {2.0, -1.0, 3.0});
        CSeriesSummary summary;
        summary.Update(series);
        const PlotLineFrame frame = Frame(QRect(0, 0, 301, 101), 0.0f, 3.0f, -2.0f, 4.0f);
        RecordingDevice device(QSize(400, 200));
        QList<CBarData> bars;
        {
            QPainter painter(&device);
            DrawBarPlot(painter, series, summary, 3, frame, PlotLineLook {Red, 0}, &bars);
        }
        const int zero = Row(0.0, frame);
        const QList<QRect> expected {
            QRect(QPoint(50, Row(2.0, frame)), QPoint(100, zero)),
            QRect(QPoint(150, zero), QPoint(200, Row(-1.0, frame))),
            QRect(QPoint(250, Row(3.0, frame)), QPoint(300, zero)),
        };
        QCOMPARE(bars.size(), 3);
        QList<QRect> drawn;
        for (const RecordedItem& item : device.Items()) {
            QCOMPARE(item.kind, RecordedItem::Rect);
            QCOMPARE(item.brush.color(), Red);
            drawn << item.rect.toRect();
        }
        QCOMPARE(drawn, expected);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(bars[i].m_rect, expected[i]);
            QCOMPARE(bars[i].m_value, series.GetYSample(i));
        }
    }

    void rescaleRequests_data()
    {
        QTest::addColumn<bool>("bars");
        QTest::addColumn<int>("samples");
        QTest::addColumn<float>("xMax");
        QTest::addColumn<bool>("watch");
        QTest::addColumn<bool>("xRequest");
        QTest::addColumn<bool>("yRequest");
        // Values 1 ... samples, Y range 0 to 100; X positions 0 ... samples - 1.
        QTest::newRow("running, newest at 60 %") << false << 7 << 10.0f << true << false << false;
        QTest::newRow("running, newest beyond 70 %") << false << 9 << 10.0f << true << true << false;
        QTest::newRow("not running, beyond 70 %") << false << 9 << 10.0f << false << false << false;
        QTest::newRow("running, three samples: Y asked") << false << 3 << 10.0f << true << false << true;
        QTest::newRow("not running, three samples: Y asked") << false << 3 << 10.0f << false << false << true;
        QTest::newRow("bars running, right edge at 80 %") << true << 8 << 10.0f << true << false << false;
        QTest::newRow("bars running, right edge beyond 90 %") << true << 10 << 10.0f << true << true << false;
        QTest::newRow("bars not running, beyond 90 %") << true << 10 << 10.0f << false << false << false;
    }
    void rescaleRequests()
    {
        QFETCH(bool, bars);
        QFETCH(int, samples);
        QFETCH(float, xMax);
        QFETCH(bool, watch);
        QFETCH(bool, xRequest);
        QFETCH(bool, yRequest);
        QVector<double> y;
        for (int i = 1; i <= samples; ++i)
            y << i;
        const CDataBranch& series = Series(y);
        CSeriesSummary summary;
        summary.Update(series);
        const PlotLineFrame frame = Frame(QRect(0, 0, 1001, 101), 0.0f, xMax, 0.0f, 100.0f, watch);
        RecordingDevice device(QSize(1100, 200));
        QPainter painter(&device);
        const PlotLineRequests requests = bars
            ? DrawBarPlot(painter, series, summary, samples, frame, PlotLineLook {Red, 0}, nullptr)
            : DrawTimePlotByColumn(painter, series, summary, samples, frame, PlotLineLook {Red, 0});
        QCOMPARE(requests.x, xRequest);
        QCOMPARE(requests.y, yRequest);
    }

    void aBarAboveTheRangeAsksForYAtAnyTime()
    {
        const CDataBranch& series = Series(QVector<double> {1, 2, 3, 4, 500});
        CSeriesSummary summary;
        summary.Update(series);
        RecordingDevice device(QSize(400, 200));
        QPainter painter(&device);
        const PlotLineRequests requests = DrawBarPlot(painter, series, summary, 5,
            Frame(QRect(0, 0, 301, 101), 0.0f, 10.0f, 0.0f, 10.0f, false), PlotLineLook {Red, 0}, nullptr);
        QVERIFY(requests.y);
    }

    void lineStyleOneIsDashedOnTimeAndSolidOnXY()
    {
        const QVector<double> y {1, 3, 2, 4};
        const CDataBranch& series = Series(y);
        const PlotLineFrame frame = Frame(QRect(0, 0, 301, 101), 0.0f, 3.0f, 0.0f, 5.0f);
        const Drawing time = DrawTime(Method::ByColumn, series, 4, frame, PlotLineLook {Red, 1});
        QVERIFY(!time.items.isEmpty());
        for (const RecordedItem& item : time.items)
            QCOMPARE(item.pen.style(), Qt::DashLine);

        const CDataBranch& xSeries = Series(QVector<double> {0, 1, 2, 3});
        RecordingDevice device(QSize(400, 200));
        {
            QPainter painter(&device);
            DrawSummarisedXY(painter, series, xSeries, 4, frame, PlotLineLook {Red, 1});
        }
        // The first point (a line of no length) and three segments; one along
        // the grid may be a filled rectangle, never a dashed line.
        QCOMPARE(device.Items().size(), 4);
        for (const RecordedItem& item : device.Items())
            QCOMPARE(item.pen.style(), item.kind == RecordedItem::Line ? Qt::SolidLine : Qt::NoPen);
    }

    void anXYPlotSkipsSamplesOnThePixelJustDrawn()
    {
        // A slow circle: many neighbouring samples share a pixel.
        const int n = 100000;
        QVector<double> xs(n);
        QVector<double> ys(n);
        for (int i = 0; i < n; ++i) {
            xs[i] = std::cos(i * 2 * M_PI / n);
            ys[i] = std::sin(i * 2 * M_PI / n);
        }
        const CDataBranch& series = Series(ys);
        const CDataBranch& xSeries = Series(xs);
        const PlotLineFrame frame = Frame(QRect(0, 0, 201, 201), -1.2f, 1.2f, -1.2f, 1.2f);
        RecordingDevice device(QSize(300, 300));
        {
            QPainter painter(&device);
            DrawXYPlotBySample(painter, series, xSeries, n, frame, PlotLineLook {Red, 0});
        }
        // One segment per change of pixel, each from the pixel before.
        QList<QLineF> expected;
        QPoint last(Column(xs[0], frame), Row(ys[0], frame));
        expected << QLineF(last, last);
        for (int i = 1; i < n; ++i) {
            const QPoint p(Column(xs[i], frame), Row(ys[i], frame));
            if (p != last)
                expected << QLineF(last, p);
            last = p;
        }
        QVERIFY(expected.size() < 2000);
        QCOMPARE(device.Lines(Red), expected);
    }

    // Drawings that share their room (as the graph window's do) draw what
    // drawings with rooms of their own draw, whatever was drawn in it before:
    // plots of every kind one after another, each against its own picture.
    void drawingsThatShareTheirRoomDrawWhatTheirOwnWouldDraw()
    {
        const int n = 40000;
        QVector<double> bandX(n), bandY(n), dense(n);
        QRandomGenerator random(17);
        for (int i = 0; i < n; ++i) {
            bandX[i] = 3.0 * std::cos(2.0 * M_PI * 3.0 * i / n);
            bandY[i] = 3.0 * std::sin(2.0 * M_PI * 2.0 * i / n) + 0.5 * std::sin(i * 0.37);
            dense[i] = 3.0 * std::sin(2.0 * M_PI * i / 8.0) + random.bounded(0.4) - 0.2;
        }
        QVector<double> gaps = Wave(n, 8);
        for (int i = 1000; i < 9000; ++i)
            gaps[i] = NoSampleValue;
        const CDataBranch& band = Series(bandY);
        const CDataBranch& bandAxis = Series(bandX);
        const CDataBranch& denseSeries = Series(dense);
        const CDataBranch& gapSeries = Series(gaps);
        const PlotLineFrame wide = Frame(QRect(40, 30, 600, 330), 0.0f, float(n - 1), -4.0f, 4.0f, true);
        const PlotLineFrame xy = Frame(QRect(40, 30, 600, 330), -3.3f, 3.3f, -4.0f, 4.0f);
        const PlotLineFrame narrow = Frame(QRect(100, 60, 300, 200), 2000.0f, 12000.0f, -2.0f, 2.0f);
        struct Plot {
            const char* name;
            std::function<void(QPainter&, PlotLineBuffers*)> draw;
        };
        const QVector<Plot> plots {
            {"a dense time plot",
                [&](QPainter& p, PlotLineBuffers* b) {
                    CSeriesSummary summary;
                    summary.Update(denseSeries);
                    DrawTimePlotByColumn(p, denseSeries, summary, n, wide, PlotLineLook {Red, 0}, nullptr, b);
                }},
            {"a noisy XY plot",
                [&](QPainter& p, PlotLineBuffers* b) {
                    DrawSummarisedXY(p, band, bandAxis, n, xy, PlotLineLook {Red, 0}, b);
                }},
            {"a time plot with a gap in a smaller area",
                [&](QPainter& p, PlotLineBuffers* b) {
                    CSeriesSummary summary;
                    summary.Update(gapSeries);
                    DrawTimePlotByColumn(p, gapSeries, summary, n, narrow, PlotLineLook {Red, 0}, nullptr, b);
                }},
            {"an XY plot with dots",
                [&](QPainter& p, PlotLineBuffers* b) {
                    DrawSummarisedXY(p, band, bandAxis, n / 4, xy, PlotLineLook {Red, 2}, b);
                }},
            {"the dense time plot again",
                [&](QPainter& p, PlotLineBuffers* b) {
                    CSeriesSummary summary;
                    summary.Update(denseSeries);
                    DrawTimePlotByColumn(p, denseSeries, summary, n / 2, wide, PlotLineLook {Red, 0}, nullptr, b);
                }},
        };
        PlotLineBuffers shared;
        for (const Plot& plot : plots) {
            const QImage sharing = Picture(QSize(700, 400), wide.rect, [&](QPainter& p) { plot.draw(p, &shared); });
            const QImage own = Picture(QSize(700, 400), wide.rect, [&](QPainter& p) { plot.draw(p, nullptr); });
            QVERIFY2(
                sharing == own, qPrintable(QString::fromLatin1(plot.name) + ": " + PictureDifference(sharing, own)));
        }
    }

    // An XY plot drawn again from the strokes it kept is the picture a fresh
    // drawing gives. It is drawn afresh whenever its samples, its X series or
    // its frame change, or a run is followed; a new colour fills the kept
    // strokes in it.
    void anXYPlotDrawnFromWhatItKeptIsAFreshDrawing_data()
    {
        QTest::addColumn<QString>("change"); // between the second and the third drawing
        QTest::addColumn<bool>("keeps"); // the third drawing takes the kept strokes
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("a sample is edited") << "edit" << false;
        QTest::newRow("an X value is edited") << "edit x" << false;
        QTest::newRow("samples arrive") << "grow" << false;
        QTest::newRow("fewer samples are drawn") << "fewer" << false;
        QTest::newRow("the Y range") << "y range" << false;
        QTest::newRow("the area") << "area" << false;
        QTest::newRow("the colour") << "colour" << true;
        QTest::newRow("another X series") << "x series" << false;
        QTest::newRow("a run is followed") << "watch" << false;
    }
    void anXYPlotDrawnFromWhatItKeptIsAFreshDrawing()
    {
        QFETCH(QString, change);
        QFETCH(bool, keeps);
        const int n = 30000;
        QVector<double> xs(n), ys(n), others(n);
        for (int i = 0; i < n; ++i) {
            xs[i] = 3.0 * std::cos(2.0 * M_PI * 3.0 * i / n);
            ys[i] = 3.0 * std::sin(2.0 * M_PI * 2.0 * i / n) + 0.5 * std::sin(i * 0.37);
            others[i] = 3.0 * std::sin(2.0 * M_PI * i / n);
        }
        CDataBranch& series = Series(ys);
        CDataBranch* xSeries = &Series(xs);
        CDataBranch& otherX = Series(others);
        PlotLineFrame frame = Frame(QRect(40, 30, 600, 330), -3.3f, 3.3f, -4.0f, 4.0f);
        PlotLineLook look {Red, 0};
        // Drawn short of the series at first: the samples that arrive then show.
        int count = 2 * n / 3;
        PlotPathMemo memo;
        PlotLineBuffers buffers;
        for (int step = 0; step < 3; ++step) {
            if (step == 2) {
                if (change == "edit")
                    QVERIFY(series.SetYSample(500, 3.9));
                else if (change == "edit x")
                    QVERIFY(xSeries->SetYSample(500, -3.2));
                else if (change == "grow")
                    count = n;
                else if (change == "fewer")
                    count = n / 2;
                else if (change == "y range")
                    frame.yMax = 5.0f;
                else if (change == "area")
                    frame.rect.setRight(frame.rect.right() - 7);
                else if (change == "colour")
                    look.color = QColor(30, 30, 200);
                else if (change == "x series")
                    xSeries = &otherX;
                else if (change == "watch")
                    frame.watchRescale = true;
            }
            PlotLineRequests kept;
            PlotLineRequests fresh;
            const QVector<QRect> runsBefore = memo.runs;
            const QImage withMemo = Picture(QSize(700, 400), frame.rect, [&](QPainter& painter) {
                kept = DrawSummarisedXY(painter, series, *xSeries, count, frame, look, &buffers, &memo);
            });
            // A fresh drawing keeps the strokes it finds in new storage; a
            // drawing from the kept strokes leaves the memo's own.
            const bool tookKept
                = memo.valid && !runsBefore.isEmpty() && memo.runs.constData() == runsBefore.constData();
            QCOMPARE(tookKept, step == 1 || (step == 2 && keeps));
            const QImage drawn = Picture(QSize(700, 400), frame.rect,
                [&](QPainter& painter) { fresh = DrawSummarisedXY(painter, series, *xSeries, count, frame, look); });
            QVERIFY2(withMemo == drawn,
                qPrintable(QStringLiteral("step %1: ").arg(step) + PictureDifference(withMemo, drawn)));
            QCOMPARE(kept.x, fresh.x);
            QCOMPARE(kept.y, fresh.y);
            // Kept for the next drawing, unless a run is followed.
            QCOMPARE(memo.valid, !frame.watchRescale);
        }
    }

    void anXYPlotPastItsXSeriesUsesTheLastX()
    {
        const CDataBranch& series = Series(QVector<double> {1, 2, 3, 4});
        const CDataBranch& xSeries = Series(QVector<double> {0, 5, NoSampleValue});
        const PlotLineFrame frame = Frame(QRect(0, 0, 101, 101), 0.0f, 10.0f, 0.0f, 10.0f);
        RecordingDevice device(QSize(200, 200));
        {
            QPainter painter(&device);
            DrawXYPlotBySample(painter, series, xSeries, 4, frame, PlotLineLook {Red, 0});
        }
        // Sample 2's X is missing: left out; sample 3 lies past the X series
        // and takes its last value (missing too).
        const QPoint a(Column(0, frame), Row(1, frame));
        const QPoint b(Column(5, frame), Row(2, frame));
        QCOMPARE(device.Lines(Red), (QList<QLineF> {QLineF(a, a), QLineF(a, b)}));
    }

    // A long XY plot, across many of the storage's pieces: each sample joins
    // the one before at the X value of its own number, a missing value or X
    // value leaves its sample out, and past the X series' end the last X
    // value is taken.
    void aLongXYPlotJoinsEverySampleAtItsOwnXValue()
    {
        const int n = 3000;
        const int xCount = 2500;
        QVector<double> ys(n);
        QVector<double> xs(xCount);
        for (int i = 0; i < n; ++i)
            ys[i] = i % 97 == 13 ? NoSampleValue : double(i % 7);
        for (int i = 0; i < xCount; ++i)
            xs[i] = i % 89 == 5 ? NoSampleValue : double(i);
        const CDataBranch& series = Series(ys);
        const CDataBranch& xSeries = Series(xs);
        // A column and a row of their own for every X value and value.
        const PlotLineFrame frame = Frame(QRect(0, 0, 3001, 71), 0.0f, 3000.0f, 0.0f, 7.0f);
        RecordingDevice device(QSize(3100, 100));
        {
            QPainter painter(&device);
            DrawXYPlotBySample(painter, series, xSeries, n, frame, PlotLineLook {Red, 0});
        }
        QList<QLineF> expected;
        bool started = false;
        QPoint last;
        for (int i = 0; i < n; ++i) {
            const double x = i < xCount ? xs.at(i) : xs.last();
            if (ys.at(i) == NoSampleValue || x == NoSampleValue)
                continue;
            const QPoint p(Column(x, frame), Row(ys.at(i), frame));
            if (started && p == last)
                continue;
            expected.append(QLineF(started ? last : p, p));
            started = true;
            last = p;
        }
        QCOMPARE(device.Lines(Red), expected);
    }

    // The figures of any range, its first and last sample that is there, and
    // X's range and order, are those of the samples themselves, while the
    // series grows by appends of every size (across the storage's pieces and
    // the summary's blocks and chunks) with missing, odd and huge values.
    void aSummaryAgreesWithItsSamplesAsTheSeriesGrows_data()
    {
        QTest::addColumn<bool>("explicitX");
        QTest::newRow("X a progression") << false;
        QTest::newRow("X stored") << true;
    }
    void aSummaryAgreesWithItsSamplesAsTheSeriesGrows()
    {
        QFETCH(bool, explicitX);
        const int key = m_Store.store.CreateDataBranch(SpecialSensorFunction, 0.1, -1, -1, -1);
        CDataBranch& series = *m_Store.store.GetDataBranch(key);
        QRandomGenerator random(21);
        QVector<double> all;
        auto value = [&](int i) {
            switch (random.bounded(400)) {
            case 0:
                return NoSampleValue;
            case 1:
                return std::numeric_limits<double>::quiet_NaN();
            case 2:
                return i % 2 ? std::numeric_limits<double>::infinity() : -1e39;
            case 3:
                return -0.0;
            default:
                return std::sin(i * 0.01) * 100.0 + random.bounded(1.0);
            }
        };
        // Whole stretches missing now and then.
        auto stretch = [&](QVector<double>& y) {
            if (y.size() > 2000 && random.bounded(3) == 0)
                std::fill(y.begin() + 100, y.begin() + 1900, NoSampleValue);
        };
        CSeriesSummary summary;
        const int sizes[] = {1, 7, 8, 31, 33, 64, 1000, 8191, 8193, 70000, 262144, 3, 300000};
        for (int size : sizes) {
            QVector<double> y(size);
            for (int j = 0; j < size; ++j)
                y[j] = value(all.size() + j);
            stretch(y);
            if (explicitX) {
                QVector<double> x(size);
                for (int j = 0; j < size; ++j)
                    x[j] = (all.size() + j) * 0.5 + (j == 0 && all.size() == 8 ? -10.0 : 0.0);
                series.AppendSamples(x.constData(), y.constData(), size);
            } else {
                series.AppendSamples(all.size(), 1.0, y.constData(), size);
            }
            all += y;
            summary.Update(series);
            QCOMPARE(summary.Count(), all.size());
        }
        QCOMPARE(series.HasImplicitX(), !explicitX);
        // One X below the one before it (sample 8) when X is stored.
        QCOMPARE(summary.XAscending(), !explicitX);

        // The figures of a range of the samples, and its first and last
        // valid sample, in one pass over them.
        struct Expected {
            CSeriesSummary::YFigures figures;
            int first = -1;
            int last = -1;
        };
        auto expectedOf = [&](int first, int end) {
            Expected e;
            const double* samples = all.constData();
            for (int i = first; i < end; ++i)
                if (samples[i] != NoSampleValue) {
                    e.figures.Add(samples[i]);
                    if (e.first < 0)
                        e.first = i;
                    e.last = i;
                }
            return e;
        };
        auto describe = [](const CSeriesSummary::YFigures& f) {
            return QStringLiteral("%1 %2 %3 %4 %5%6%7")
                .arg(f.valid)
                .arg(f.finite)
                .arg(double(f.min))
                .arg(double(f.max))
                .arg(f.nan)
                .arg(f.plusInfinity)
                .arg(f.minusInfinity);
        };
        QCOMPARE(describe(summary.AllY()), describe(expectedOf(0, all.size()).figures));
        const int n = all.size();
        QVector<QPair<int, int>> ranges {{0, n}, {0, 1}, {5, 6}, {31, 33}, {100, 1900}, {1000, 9000}, {8192, 8192 * 3},
            {n - 40, n}, {n - 1, n}, {12345, n - 4321}};
        for (int r = 0; r < 200; ++r) {
            const int a = random.bounded(n);
            ranges.append({a, a + random.bounded(n - a) + 1});
        }
        for (const QPair<int, int>& range : qAsConst(ranges)) {
            const Expected e = expectedOf(range.first, range.second);
            const QString drawn = describe(summary.Y(series, range.first, range.second));
            const QString expected = describe(e.figures);
            QVERIFY2(drawn == expected,
                qPrintable(
                    QStringLiteral("%1 ... %2: %3, not %4").arg(range.first).arg(range.second).arg(drawn, expected)));
            QCOMPARE(summary.FirstValid(series, range.first, range.second), e.first);
            QCOMPARE(summary.LastValid(series, range.first, range.second), e.last);
        }
        // Every piece's smallest and largest finite value, the last one's
        // of the samples it holds so far.
        constexpr int Piece = CSeriesSummary::PieceSize;
        for (int p = 0; p * Piece < n; ++p) {
            CSeriesSummary::Range expected;
            for (int i = p * Piece; i < std::min(n, (p + 1) * Piece); ++i) {
                const float f = float(all[i]);
                if (all[i] != NoSampleValue && std::isfinite(f)) {
                    expected.min = std::min(expected.min, f);
                    expected.max = std::max(expected.max, f);
                }
            }
            const CSeriesSummary::Range& piece = summary.Piece(p);
            QVERIFY2(piece.min == expected.min && piece.max == expected.max,
                qPrintable(QStringLiteral("piece %1: %2 ... %3, not %4 ... %5")
                               .arg(p)
                               .arg(double(piece.min))
                               .arg(double(piece.max))
                               .arg(double(expected.min))
                               .arg(double(expected.max))));
        }
    }

    // A long series' blocks and pieces lie in chunks that grow up to a size
    // and then keep it: figures, first and last valid samples, pieces and a
    // copy of the summary stay right across chunks' ends, the last growing
    // one's (block 130,816, sample 4,186,112; piece 130,816, sample
    // 1,046,528) and the first full one's included.
    void aLongSummaryAgreesAcrossItsChunks()
    {
        const int n = 6400000;
        const int boundary = 4186112;
        const int pieceBoundary = 1046528;
        QVector<double> y(n, 1.0);
        // Spikes either side of chunk ends, and a missing stretch across the last growing one.
        const QVector<QPair<int, double>> spikes {{8191, 7.0}, {8192, -7.0}, {24575, 9.0}, {pieceBoundary - 1, 11.0},
            {pieceBoundary, -11.0}, {pieceBoundary + 8 * 65536 - 1, 12.0}, {pieceBoundary + 8 * 65536, -12.0},
            {boundary - 1, 20.0}, {boundary, -20.0}, {boundary + 32 * 65536 - 1, 30.0}, {boundary + 32 * 65536, -30.0},
            {n - 1, 40.0}};
        QVERIFY(boundary + 32 * 65536 < n);
        for (const auto& spike : spikes)
            y[spike.first] = spike.second;
        for (int i = boundary - 5000; i < boundary + 5000; ++i)
            if (i != boundary - 1 && i != boundary)
                y[i] = NoSampleValue;
        const CDataBranch& series = Series(y);
        CSeriesSummary summary;
        summary.Update(series);
        CSeriesSummary copy;
        copy = summary;
        for (const CSeriesSummary* s : {&summary, &copy}) {
            QCOMPARE(s->AllY().min, -30.0f);
            QCOMPARE(s->AllY().max, 40.0f);
            QCOMPARE(s->AllY().valid, n - 9998);
            for (const auto& spike : spikes) {
                const CSeriesSummary::YFigures around = s->Y(series, spike.first - 3, spike.first + 1);
                QCOMPARE(spike.second < 0 ? around.min : around.max, float(spike.second));
                const CSeriesSummary::Range& piece = s->Piece(spike.first / CSeriesSummary::PieceSize);
                QCOMPARE(spike.second < 0 ? piece.min : piece.max, float(spike.second));
            }
            // A piece of missing samples holds no value.
            const CSeriesSummary::Range& none = s->Piece((boundary - 4000) / CSeriesSummary::PieceSize);
            QVERIFY(none.min > none.max);
            const CSeriesSummary::YFigures across = s->Y(series, boundary - 5000, boundary + 5000);
            QCOMPARE(across.valid, 2);
            QCOMPARE(across.min, -20.0f);
            QCOMPARE(across.max, 20.0f);
            QCOMPARE(s->FirstValid(series, boundary - 4000, n), boundary - 1);
            QCOMPARE(s->LastValid(series, 0, boundary + 4000), boundary);
            QCOMPARE(s->FirstValid(series, boundary + 1, n), boundary + 5000);
            QCOMPARE(s->LastValid(series, 0, boundary - 1), boundary - 5001);
        }
    }

    void aSummaryFollowsNewSamplesEditsAndAnotherSeries()
    {
        CDataBranch& series = Series(Wave(5000, 9));
        CSeriesSummary summary;
        summary.Update(series);
        QVERIFY(summary.AllY().max < 10.0f);
        series.SetYSample(1234, 50.0);
        summary.Update(series);
        QCOMPARE(summary.AllY().max, 50.0f);
        QCOMPARE(summary.Y(series, 1200, 1300).max, 50.0f);
        const double more[] = {-70.0, NoSampleValue};
        series.AppendSamples(series.GetSampleCount(), 1.0, more, 2);
        summary.Update(series);
        QCOMPARE(summary.Count(), 5002);
        QCOMPARE(summary.AllY().min, -70.0f);
        QCOMPARE(summary.LastValid(series, 0, 5002), 5000);
        QCOMPARE(summary.AllY().valid, 5001);

        // Another series under the same key (keys start again once the store
        // is emptied): read from the start, never mixed with the first.
        QVector<double> other(6000, 3.0);
        CDataBranch& next = Series(other);
        summary.Update(next);
        QCOMPARE(summary.Count(), 6000);
        QCOMPARE(summary.AllY().min, 3.0f);
        QCOMPARE(summary.AllY().max, 3.0f);
    }

    // Grid lines and ticks filled as the pixels they cover are the aliased
    // lines they stand for, pixel for pixel, and leave the painter as those do.
    void crispLinesCoverWhatAliasedLinesCover_data()
    {
        QTest::addColumn<QLine>("line");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QPoint>("shift"); // the painter's translation
        QTest::addColumn<qreal>("scale");
        const QColor grid(168, 211, 231);
        QTest::newRow("along a row") << QLine(3, 5, 60, 5) << grid << QPoint() << 1.0;
        QTest::newRow("along a row, right to left") << QLine(60, 7, 3, 7) << grid << QPoint() << 1.0;
        QTest::newRow("down a column") << QLine(4, 1, 4, 30) << grid << QPoint() << 1.0;
        QTest::newRow("up a column") << QLine(9, 30, 9, 2) << grid << QPoint() << 1.0;
        QTest::newRow("a tick of three pixels") << QLine(12, 8, 10, 8) << QColor(Qt::gray) << QPoint() << 1.0;
        QTest::newRow("one pixel") << QLine(7, 7, 7, 7) << QColor(Qt::black) << QPoint() << 1.0;
        QTest::newRow("beyond the picture") << QLine(-5, 3, 90, 3) << grid << QPoint() << 1.0;
        QTest::newRow("shifted by whole pixels") << QLine(2, 3, 2, 20) << grid << QPoint(5, 4) << 1.0;
        QTest::newRow("slanted") << QLine(2, 3, 40, 20) << grid << QPoint() << 1.0;
        QTest::newRow("see-through") << QLine(3, 5, 60, 5) << QColor(0, 0, 255, 100) << QPoint() << 1.0;
        QTest::newRow("scaled") << QLine(3, 5, 30, 5) << grid << QPoint() << 1.5;
    }
    void crispLinesCoverWhatAliasedLinesCover()
    {
        QFETCH(QLine, line);
        QFETCH(QColor, colour);
        QFETCH(QPoint, shift);
        QFETCH(qreal, scale);
        auto draw = [&](bool crisp) {
            QImage image(80, 40, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(shift);
            painter.scale(scale, scale);
            // Something under the line, which a see-through one lets show.
            painter.fillRect(QRect(0, 0, 20, 40), Red);
            if (crisp) {
                DrawCrispLine(painter, line.x1(), line.y1(), line.x2(), line.y2(), colour);
            } else {
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(colour);
                painter.drawLine(line);
                painter.setRenderHint(QPainter::Antialiasing, true);
            }
            // What comes after takes the painter as the line left it.
            painter.drawLine(0, 39, 79, 35);
            return image;
        };
        const QImage crisp = draw(true);
        const QImage lines = draw(false);
        QVERIFY2(crisp == lines, qPrintable(PictureDifference(crisp, lines)));
    }

    // The columns a drawing keeps for the next one give the very picture a
    // walk over the summary gives, as the series grows, its ranges and the
    // samples drawn change, and a value is edited.
    void keptColumnsDrawWhatAFreshWalkDraws_data()
    {
        QTest::addColumn<QString>("change"); // between two drawings
        QTest::newRow("the series grows") << "grow";
        QTest::newRow("the Y range changes") << "y range";
        QTest::newRow("the X range changes") << "x range";
        QTest::newRow("the area's left end moves") << "area";
        QTest::newRow("fewer samples are drawn") << "fewer";
        QTest::newRow("a kept value is edited") << "edit";
        QTest::newRow("the first columns lie left of the area") << "scrolled";
    }
    void keptColumnsDrawWhatAFreshWalkDraws()
    {
        QFETCH(QString, change);
        // A noisy wave with gaps: columns of many samples, some all missing.
        QVector<double> y = Wave(30000, 5);
        for (int i = 3000; i < 3400; ++i)
            y[i] = NoSampleValue;
        for (int i = 9000; i < 30000; i += 997)
            y[i] = NoSampleValue;
        CDataBranch& series = Series(y.mid(0, 4000));
        CSeriesSummary summary;
        PlotColumnMemo memo;
        PlotLineFrame frame
            = Frame(QRect(50, 20, 400, 200), change == "scrolled" ? 2000.0f : 0.0f, 35000.0f, -5.0f, 5.0f, true);
        int count = 4000;
        const PlotColumnMemo::Column* room = nullptr;
        for (int step = 0; step < 8; ++step) {
            summary.Update(series);
            const int drawn = std::min(count, summary.Count());
            PlotLineRequests kept;
            PlotLineRequests fresh;
            const QImage withMemo = Picture(QSize(500, 240), frame.rect, [&](QPainter& painter) {
                kept = DrawTimePlotByColumn(painter, series, summary, drawn, frame, PlotLineLook {Red, 0}, &memo);
            });
            const QImage walked = Picture(QSize(500, 240), frame.rect, [&](QPainter& painter) {
                fresh = DrawTimePlotByColumn(painter, series, summary, drawn, frame, PlotLineLook {Red, 0});
            });
            QVERIFY2(withMemo == walked,
                qPrintable(QStringLiteral("step %1: ").arg(step) + PictureDifference(withMemo, walked)));
            QCOMPARE(kept.x, fresh.x);
            QCOMPARE(kept.y, fresh.y);
            // Drawn from what was kept: the columns before the newest ones.
            if (step > 0 && (change == "grow" || change == "y range" || change == "scrolled"))
                QVERIFY(memo.columns.size() > 50);
            // Its room holds every column of the area from the first
            // drawing on: a growing series adds columns without moving it.
            if (change == "grow") {
                if (step == 0)
                    room = memo.columns.constData();
                QCOMPARE(memo.columns.constData(), room);
            }

            const int have = series.GetSampleCount();
            if (have < y.size()) {
                const QVector<double> more = y.mid(have, 3000);
                series.AppendSamples(double(have), 1.0, more.constData(), more.size());
            }
            count += 3000;
            if (change == "y range")
                frame.yMax += 0.7f;
            else if (change == "x range" && step == 3)
                frame.xMax = 60000.0f;
            else if (change == "area" && step == 4)
                frame.rect.setLeft(frame.rect.left() + 3);
            else if (change == "fewer" && step >= 4)
                count = 2000 + 3000 * (7 - step);
            else if (change == "edit" && step == 5)
                QVERIFY(series.SetYSample(1234, 4.5));
        }
    }
};

QTEST_MAIN(PlotLinesTest)
#include "tst_plot_lines.moc"
