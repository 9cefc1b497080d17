// What the cursors read out: values in seconds and display units, the slope at
// the first cursor, the distance and difference to the second, and the area
// between them, each with its unit, for small tables of values worked out by
// hand; the read-outs and the area's box clear of each other and over every
// line.
//
// Font-dependent: the read-out boxes are sized by their text.

#include "GraphFixture.h"
#include "Pictures.h"
#include "ReadoutsOnTop.h"

#include <QDir>
#include <QMouseEvent>
#include <QTest>

namespace {

void Mouse(CGraphWindow* graph, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, graph->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(graph, &event);
}

} // namespace

class GraphReadoutsTest : public QObject
{
    Q_OBJECT

    // A graph of one series (X from firstX, interval in seconds, unit V) over
    // its X range, with the first cursor on sample `first` and, unless -1, the
    // second on sample `second`, both placed with the mouse.
    static CGraphWindow* WithCursors(GraphFixture& f, const QVector<double>& y, double interval, int first,
        int second, double firstX = 0.0)
    {
        CGraphWindow* graph = f.graph();
        if (!QTest::qWaitFor([graph] { return graph->isVisible(); }, 5000))
            qWarning("the first arrangement did not show the graph");
        graph->showNormal();
        graph->resize(700, 500);
        const int key = f.AddSeries(y, firstX, SpecialSensorFunction, interval, interval > 0.0 ? 7 : 0);
        CGraphPlot plot = GraphFixture::Plot(key, -10.0f, 10.0f);
        plot.SetUnit(QStringLiteral("V"));
        graph->AddPlot(plot);
        graph->SetAxisMinMax(-1, float(firstX), float(firstX + y.size() - 1), false);
        graph->UpdateInternalrect();
        QRect area = graph->Axes().PlotRect();
        auto pixel = [&](int sample) {
            const double v = y[sample] == NoSampleValue ? 0.0 : y[sample];
            return QPoint(
                ValueMapping::RealXToPtX(float(firstX + sample), graph->Model().XMin(), graph->Model().XMax(), area),
                ValueMapping::RealYToPtY(float(v), -10.0f, 10.0f, area));
        };
        QPoint at = pixel(first);
        graph->Cursors().SelectCursorPlot(-1, false, &at);
        if (second >= 0) {
            graph->Cursors().SelectCursor2Plot(nullptr, false);
            graph->RepaintGraph(0);
            const QPoint from = graph->Cursors().Cursor2Point();
            Mouse(graph, QEvent::MouseButtonPress, from);
            Mouse(graph, QEvent::MouseMove, pixel(second));
            Mouse(graph, QEvent::MouseButtonRelease, pixel(second));
        }
        graph->RepaintGraph(0);
        return graph;
    }

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void readoutsTitlesAndLabelsNeverCoverEachOther_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("slope");
        QTest::addColumn<bool>("area");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<QString>("title"); // of the second plot, on the right
        const QString title = QStringLiteral("Temperature of the water bath");
        // Cursors a sample apart: the second's spot lies on the first's box.
        QTest::newRow("neighbours") << 5 << 6 << false << false << false << title;
        QTest::newRow("neighbours, the slope widens the first") << 5 << 6 << true << false << false << title;
        QTest::newRow("on one sample") << 8 << 8 << true << false << false << title;
        // The second cursor's cross-hair runs where the first's box goes.
        QTest::newRow("the second's lines through the first's box") << 5 << 9 << true << false << false << title;
        QTest::newRow("the first's lines through the second's box") << 9 << 5 << false << false << false << title;
        QTest::newRow("at the top right corner") << 19 << 20 << true << false << false << title;
        QTest::newRow("the area box at the top") << 2 << 3 << true << true << false << title;
        // The first cursor's line runs up through the middle of the area box.
        QTest::newRow("a cursor's line through the area box") << 10 << 14 << false << true << false << title;
        QTest::newRow("labels on the cursor's sample") << 5 << 6 << true << true << true << title;
        // Too long for the row beside the left title: it ends in an ellipsis.
        QTest::newRow("a title longer than its row")
            << 5 << 6 << false << false << false << title.repeated(4);
    }
    void readoutsTitlesAndLabelsNeverCoverEachOther()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, slope);
        QFETCH(bool, area);
        QFETCH(bool, labels);
        QFETCH(QString, title);
        GraphFixture f;
        // Rising to the top right corner.
        QVector<double> y;
        for (int i = 0; i <= 20; ++i)
            y << -9.0 + 0.9 * i;
        CGraphWindow* graph = WithCursors(f, y, 0.1, first, second);
        graph->EnableSlopeMode(slope);
        graph->EnableAreaMode(area);
        // A second plot: titles on both sides of the row above.
        CGraphPlot other = GraphFixture::Plot(f.AddSeries(y), -10.0f, 10.0f, Qt::blue);
        other.SetName(title);
        other.SetUnit(QStringLiteral("°C"));
        graph->AddPlot(other);
        if (labels) {
            CGraphPlot plot = graph->GetPlot(0);
            for (const char* text : {"heating starts", "boiling", "lid on"})
                plot.AddAnnotation(CGraphTextAnnotation(first, QLatin1String(text), 45.0, 60.0));
            graph->UpdatePlot(plot, 0);
        }
        graph->RepaintGraph(0);
        const QImage picture = GraphFixture::Render(graph);
        if (!qEnvironmentVariableIsEmpty("VELMO_PICTURES"))
            picture.save(QDir(qEnvironmentVariable("VELMO_PICTURES"))
                             .filePath(QStringLiteral("readouts-%1.png").arg(QTest::currentDataTag())));

        const CGraphReadouts::Boxes boxes = graph->Readouts().DrawnBoxes();
        // Both titles in the row above the plot area, 20 pixels in from its ends.
        const CGraphPainter::LegendRects titles = graph->Painter().DrawnLegendRects();
        QVERIFY(!titles.left.isNull() && !titles.right.isNull());
        QCOMPARE(titles.left.left(), graph->Axes().PlotRect().left() + 20);
        QCOMPARE(titles.right.right() + 1, graph->Axes().PlotRect().right() - 20);
        QVERIFY(titles.left.bottom() < graph->Axes().PlotRect().top());
        QVERIFY(!boxes.first.isNull());
        QVERIFY(!boxes.second.isNull());
        QCOMPARE(boxes.area.isNull(), !area);
        QVector<QPair<QString, QRect>> drawn {{"first read-out", boxes.first}, {"second read-out", boxes.second},
            {"area", boxes.area}, {"left title", graph->Painter().DrawnLegendRects().left},
            {"right title", graph->Painter().DrawnLegendRects().right}};
        for (int j = 0; j < graph->GetPlot(0).GetNumAnnotations(); ++j)
            drawn.append({graph->GetPlot(0).GetAnnoation(j).Text(), graph->Annotations().TextRect(0, j)});
        for (int i = 0; i < drawn.size(); ++i)
            for (int j = i + 1; j < drawn.size(); ++j)
                QVERIFY2(drawn[i].second.isNull() || !drawn[i].second.intersects(drawn[j].second),
                    qPrintable(drawn[i].first + QStringLiteral(" covers ") + drawn[j].first));
        // No line of either cursor runs across a read-out.
        const QStringList crossed = ReadoutsCrossed(picture, *graph);
        QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(QLatin1Char('\n'))));
        // The texts have room in their boxes, whatever the font.
        const QFontMetrics metrics(QFont(QStringLiteral("Helvetica"), 10));
        QVERIFY(boxes.first.width() > metrics.horizontalAdvance(graph->Readouts().FirstText()));
        QVERIFY(boxes.first.height() > metrics.height());
        QVERIFY(boxes.second.width() > metrics.horizontalAdvance(graph->Readouts().SecondText()));
    }

    void theFirstCursorReadsSecondsAndDisplayUnits()
    {
        GraphFixture f;
        QVector<double> y(50, 0.0);
        y[25] = 1.5;
        CGraphWindow* graph = WithCursors(f, y, 0.1, 25, -1);
        QCOMPARE(graph->Cursors().CursorSample(), 25);
        QCOMPARE(graph->Readouts().FirstText(), QStringLiteral("x=2.5s  y=1.5V "));
        QVERIFY(graph->Readouts().SecondText().isEmpty());
        // Shown in milli: the value times 1000 and the prefix.
        CGraphPlot plot = graph->GetPlot(0);
        plot.SetUnitPrefix(2);
        graph->UpdatePlot(plot, 0);
        graph->RepaintGraph(0);
        QCOMPARE(graph->Readouts().FirstText(), QStringLiteral("x=2.5s  y=1500mV "));
    }

    // X 9, 10, 11 and Y 2, 5, 6 at 0.5 s: (6 - 2) / ((11 - 9) * 0.5) = 4,
    // in the unit y is shown in, per second.
    void theSlopeIsTheCentralDifferenceOverTime_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("prefix"); // the plot's shown unit prefix
        QTest::addColumn<QString>("slope");
        QTest::newRow("volts") << "V" << 0 << " Slope = 4V/s ";
        QTest::newRow("shown in millivolts") << "V" << 2 << " Slope = 4000mV/s ";
        QTest::newRow("a unit with a slash") << "m/s" << 0 << " Slope = 4(m/s)/s ";
        QTest::newRow("no unit") << "" << 0 << " Slope = 4/s ";
    }
    void theSlopeIsTheCentralDifferenceOverTime()
    {
        QFETCH(QString, unit);
        QFETCH(int, prefix);
        QFETCH(QString, slope);
        GraphFixture f;
        CGraphWindow* graph = WithCursors(f, {2, 5, 6}, 0.5, 1, -1, 9.0);
        QCOMPARE(graph->Cursors().CursorSample(), 1);
        QCOMPARE(graph->Readouts().CalculateSlope(1, 0), 4.0f);
        CGraphPlot plot = graph->GetPlot(0);
        plot.SetUnit(unit);
        plot.SetUnitPrefix(prefix);
        graph->UpdatePlot(plot, 0);
        graph->EnableSlopeMode(true);
        QVERIFY2(graph->Readouts().FirstText().contains(slope), qPrintable(graph->Readouts().FirstText()));
        // At an end sample there is no slope.
        QCOMPARE(graph->Readouts().CalculateSlope(0, 0), float(NoSampleValue));
        QCOMPARE(graph->Readouts().CalculateSlope(2, 0), float(NoSampleValue));
        if (QTest::currentDataTag() == QLatin1String("volts"))
            SavePicture(GraphFixture::Render(graph), QStringLiteral("graph-slope.png"));
    }

    // Manual sampling: no interval, so the read-out counts samples and shows no
    // slope; a missing sample reads as none rather than as its marker value.
    void manualSamplingAndMissingSamplesReadSafely()
    {
        GraphFixture f;
        CGraphWindow* graph = WithCursors(f, {1, 2, NoSampleValue, 4, 5}, 0.0, 1, -1);
        graph->EnableSlopeMode(true);
        QCOMPARE(graph->Readouts().CalculateSlope(1, 0), float(NoSampleValue));
        QCOMPARE(graph->Readouts().CalculateSlope(3, 0), float(NoSampleValue)); // a missing neighbour
        QCOMPARE(graph->Readouts().FirstText(), QStringLiteral("x=1  y=2V "));
        QVERIFY(!graph->Readouts().FirstText().contains(QStringLiteral("9999999")));
        graph->Cursors().SelectCursor2Plot(nullptr, false);
        graph->RepaintGraph(0);
        QVERIFY(!graph->Readouts().SecondText().contains(QStringLiteral("9999999")));
        QVERIFY(!graph->Readouts().SecondText().contains(QStringLiteral("s ")));
    }

    void theSecondCursorReadsSecondMinusFirst_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("text");
        QTest::newRow("after the first") << 2 << 6 << QStringLiteral("x=3s  y=4V dx=2s dy=3V");
        QTest::newRow("before the first") << 6 << 2 << QStringLiteral("x=1s  y=1V dx=-2s dy=-3V");
    }
    void theSecondCursorReadsSecondMinusFirst()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, text);
        GraphFixture f;
        // Y: 0 1 1 2 3 3 4 4 ... at 0.5 s.
        CGraphWindow* graph = WithCursors(f, {0, 0.5, 1, 2, 3, 3.5, 4, 4.5, 5, 5.5, 6}, 0.5, first, second);
        QCOMPARE(graph->Cursors().CursorSample(), first);
        QCOMPARE(graph->Cursors().Cursor2Sample(), second);
        QCOMPARE(graph->Readouts().SecondText(), text);
        int a = -1;
        int b = -1;
        int x = -1;
        graph->GetCursorsInfo(a, b, x);
        QCOMPARE(a, first);
        QCOMPARE(b, second);
    }

    // Y 1, 1, 1, 2, 2, 2 at 0.5 s between samples 2 and 5: trapezoids
    // (1 + 2) / 2 * 0.5 + (2 + 2) / 2 * 0.5 + (2 + 2) / 2 * 0.5 = 2.75.
    void theAreaIsTheAnalysisLibrarysTrapezoids_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("in order") << 2 << 5;
        QTest::newRow("swapped") << 5 << 2;
    }
    void theAreaIsTheAnalysisLibrarysTrapezoids()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        GraphFixture f;
        CGraphWindow* graph = WithCursors(f, {1, 1, 1, 2, 2, 2}, 0.5, first, second);
        QCOMPARE(graph->Cursors().Cursor2Sample(), second);
        QVERIFY(graph->Readouts().AreaText().isEmpty());
        graph->EnableAreaMode(true);
        QCOMPARE(graph->Readouts().GetArea(0, first, second), 2.75);
        QCOMPARE(graph->Readouts().AreaText(), QStringLiteral("Area = 2.75 (V*s)"));
        const QImage image = GraphFixture::Render(graph);
        if (first == 2)
            SavePicture(image, QStringLiteral("graph-area.png"));
        // The band between the cursors is shaded in the plot's colour.
        QRect area = graph->Axes().PlotRect();
        const int x = (graph->Cursors().CursorPoint().x() + graph->Cursors().Cursor2Point().x()) / 2;
        const int y = ValueMapping::RealYToPtY(0.5f, -10.0f, 10.0f, area);
        int shaded = 0;
        for (int dx = -3; dx <= 3; ++dx) {
            const QColor shade = image.pixelColor(x + dx, y);
            shaded += shade.red() > shade.blue() + 40 ? 1 : 0;
        }
        QVERIFY(shaded >= 4);
        // Not on an XY graph.
        graph->SetGraphType(2);
        graph->RepaintGraph(0);
        QVERIFY(graph->Readouts().AreaText().isEmpty());
    }

    void theAreaLeavesOutMissingSamplesAndFollowsEdits()
    {
        GraphFixture f;
        CGraphWindow* graph = WithCursors(f, {2, 2, NoSampleValue, 2, 2}, 1.0, 0, 4);
        // Trapezoids over the samples present: X 0, 1, 3, 4, all at 2.
        QCOMPARE(graph->Readouts().GetArea(0, 0, 4), 8.0);
        f.store().GetDataBranch(graph->GetPlot(0).Key())->SetYSample(0, 4.0);
        QCOMPARE(graph->Readouts().GetArea(0, 0, 4), 9.0);
    }

    // A derivative marks its mid-points on the source curve, in its own colour;
    // without the source's plot there is nothing to mark.
    void aDerivativeMarksItsMidPointsOnTheSource()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        graph->showNormal();
        graph->resize(700, 500);
        QVector<double> ramp(21);
        for (int i = 0; i < ramp.size(); ++i)
            ramp[i] = i / 4.0;
        const int source = f.AddSeries(ramp);
        const int derivative = f.AddSeries(QVector<double>(20, 0.25));
        CDataBranch* marks = f.store().GetDataBranch(derivative);
        marks->MarkPeaks({8}, source);
        graph->AddPlot(GraphFixture::Plot(source, 0.0f, 5.0f));
        graph->AddPlot(GraphFixture::Plot(derivative, -1.0f, 1.0f, QColor(30, 30, 200)));
        graph->SetAxisMinMax(-1, 0.0f, 20.0f, false);
        graph->UpdateInternalrect();
        QRect area = graph->Axes().PlotRect();
        const QPoint mark(ValueMapping::RealXToPtX(8.0f, 0.0f, 20.0f, area), ValueMapping::RealYToPtY(2.0f, 0.0f, 5.0f, area));
        const QImage marked = GraphFixture::Render(graph);
        SavePicture(marked, QStringLiteral("graph-midpoints.png"));
        auto blueTick = [&](const QImage& image) {
            int blue = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = image.pixelColor(mark + QPoint(10, dy));
                blue += c.blue() > c.red() + 60 ? 1 : 0;
            }
            return blue > 0;
        };
        QVERIFY(blueTick(marked));
        graph->UpdatePlot(GraphFixture::Plot(-1, 0.0f, 5.0f), 0);
        QVERIFY(!blueTick(GraphFixture::Render(graph)));
    }
};

QTEST_MAIN(GraphReadoutsTest)
#include "tst_graph_readouts.moc"
