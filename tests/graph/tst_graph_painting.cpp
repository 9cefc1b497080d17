// The graph window's own painting: the picture of a long series, bar graphs,
// repaints of the tool bar alone, a minimised window, series that are gone or
// edited, and the remove button of the cursor's plot.
//
// Font-dependent: the plot area is what the axes' labels leave of the window.

#include "GraphFixture.h"

#include "core/GlobalColors.h"
#include "graph/ValueMapping.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

namespace {

// Red and Blue are matched exactly on recorded items, which keep the colour they were drawn with;
// the rendered image is tested with Reddish() instead.
const QColor Red(200, 30, 30);
const QColor Blue(30, 30, 200);

// Red itself passes and so do paler shades up to nearly half white, while white, black and Blue
// fail: white and Blue each have a channel of 140 or more, and black has too little red.
bool Reddish(QRgb pixel)
{
    return qRed(pixel) > 120 && qGreen(pixel) < 140 && qBlue(pixel) < 140;
}

} // namespace

// Each test builds its own GraphFixture, so no graph or series carries over between tests. Results
// are read either from pixels of a rendered image or from the lines and rectangles a
// RecordingDevice collects.
class GraphPaintingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the folder is set before any fixture
    // exists.
    void initTestCase() { UsePrivateConfigFolder(); }

    // 10,000 samples over 100 pixel columns: each column of the picture shows
    // the whole range of its samples (drawn where the next column starts).
    void thePictureShowsEveryColumnsFullRange()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        QVector<double> y(10000);
        // The fixed seed gives the same series on every run. Sine plus noise stays within -2 ...
        // 3, inside the plot's range of -4 ... 4.
        QRandomGenerator random(3);
        for (int i = 0; i < y.size(); ++i)
            y[i] = 2.0 * std::sin(i / 900.0) + random.bounded(1.0);
        graph->AddPlot(GraphFixture::Plot(f.AddSeries(y), -4.0f, 4.0f, Red));
        graph->UpdateInternalrect();
        QRect area = graph->Axes().PlotRect();
        // Samples 0 ... 9999 over the plot's first 100 columns.
        graph->SetAxisMinMax(-1, 0.0f, 9999.0f * (area.width() - 1) / 99.0f, false);
        const QImage image = GraphFixture::Render(graph);
        // The X range was worked out from this width, so the test only holds if the drawing left
        // the plot area unchanged.
        QCOMPARE(graph->Axes().PlotRect(), area);

        // Pixel column to the topmost and bottommost row of its samples. Rows grow downwards, so
        // the first of the pair belongs to the largest value.
        QMap<int, QPair<int, int>> rows;
        for (int i = 0; i < y.size(); ++i) {
            const int c = ValueMapping::RealXToPtX(float(i), graph->Model().XMin(), graph->Model().XMax(), area);
            const int r = ValueMapping::RealYToPtY(float(y[i]), -4.0f, 4.0f, area);
            const QPair<int, int> before = rows.value(c, qMakePair(r, r));
            rows.insert(c, qMakePair(qMin(before.first, r), qMax(before.second, r)));
        }
        // One column spans 9999 / 99 = 101 samples, which puts sample 9999 on column 99, counted
        // from 0. The loop below also relies on the map not being empty.
        QCOMPARE(rows.size(), 100);
        // The last column is left out because it has no next column to look in.
        for (auto it = rows.cbegin(); std::next(it) != rows.cend(); ++it) {
            const int x = std::next(it).key();
            int top = -1;
            int bottom = -1;
            for (int row = area.top(); row <= area.bottom(); ++row) {
                if (Reddish(image.pixel(x, row))) {
                    top = top < 0 ? row : top;
                    bottom = row;
                }
            }
            // The drawn stretch may be one pixel short at either end but may reach further, as
            // lines also join neighbouring columns. For samples on rows 40 to 60, rows 41 to 59
            // pass and 42 to 59 fail.
            QVERIFY2(top >= 0 && top <= it.value().first + 1 && bottom >= it.value().second - 1,
                qPrintable(QStringLiteral("column %1: rows %2 to %3 drawn for %4 to %5")
                               .arg(it.key())
                               .arg(top)
                               .arg(bottom)
                               .arg(it.value().first)
                               .arg(it.value().second)));
        }
        // Nothing beyond the 100 columns, nothing outside the plot area.
        for (int row = area.top(); row <= area.bottom(); ++row)
            QVERIFY(!Reddish(image.pixel(area.left() + 110, row)));
    }

    void aBarGraphShowsItsFirstVisiblePlotAsBars()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({2, -1, 3}), -2, 4, Red));
        // Four samples against the first plot's three, so the number of bars also tells which plot
        // was drawn.
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({1, 1, 1, 1}), -2, 4, Blue));
        graph->SetGraphType(3);
        graph->SetAxisMinMax(-1, 0.0f, 3.0f, true);
        // Only rectangles wholly inside the plot area count, which keeps out anything of the same
        // colour painted elsewhere in the window.
        auto barsOf = [graph](RecordingDevice& device, const QColor& colour) {
            QList<QRectF> bars;
            for (const RecordedItem& item : device.Items())
                if (item.kind == RecordedItem::Rect && QRectF(graph->Axes().PlotRect()).contains(item.rect)
                    && item.brush.color() == colour)
                    bars << item.rect;
            return bars;
        };
        RecordingDevice device(graph->size());
        GraphFixture::Record(graph, device);
        QRect area = graph->Axes().PlotRect();
        const QList<QRectF> bars = barsOf(device, Red);
        QCOMPARE(bars.size(), 3);
        QVERIFY(barsOf(device, Blue).isEmpty());
        QCOMPARE(graph->Painter().Bars().size(), 3);
        // Each in the right half of its slot.
        for (int i = 0; i < 3; ++i) {
            // Sample i owns the slot from its own X to that of i + 1. With a slot from 100 to 200
            // the bar starts at 150 and ends at 200. The X range ends at 3 so that the third
            // sample has a slot too.
            const int x = ValueMapping::RealXToPtX(float(i), 0.0f, 3.0f, area);
            const int next = ValueMapping::RealXToPtX(float(i + 1), 0.0f, 3.0f, area);
            QCOMPARE(int(bars[i].left()), x + (next - x) / 2);
            QCOMPARE(graph->Painter().Bars().at(i).m_rect.right(), next);
        }
        // The zero line in black across the plot area.
        const int zero = ValueMapping::RealYToPtY(0.0f, -2.0f, 4.0f, area);
        QVERIFY(device.Lines(Qt::black).contains(QLineF(area.left(), zero, area.right(), zero)));

        // With the first plot hidden, the next visible one is the bars.
        CGraphPlot first = graph->GetPlot(0);
        // GetPlot's result is held here as a copy, so hiding it changes the graph only once
        // UpdatePlot hands it back.
        first.SetVisible(false);
        graph->UpdatePlot(first, 0);
        graph->SetAxisMinMax(-1, 0.0f, 4.0f, true);
        RecordingDevice next(graph->size());
        GraphFixture::Record(graph, next);
        QVERIFY(barsOf(next, Red).isEmpty());
        QCOMPARE(barsOf(next, Blue).size(), 4);
    }

    void aRepaintOfTheToolBarAloneDrawsNoPlotLine()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({1, 5, 2, 4}), 0, 6, Red));
        graph->SetAxisMinMax(-1, 0.0f, 3.0f, true);
        const QRect toolBar(0, graph->height() - 41, graph->width(), 40);
        RecordingDevice strip(graph->size());
        // The region limits the painting to a strip 30 pixels high within the tool bar.
        graph->render(&strip, QPoint(), QRegion(toolBar.adjusted(60, 5, -10, -5)));
        QVERIFY(strip.Lines(Red).isEmpty());
        RecordingDevice whole(graph->size());
        graph->render(&whole);
        // Four samples make three segments. This shows that the strip stayed empty because of its
        // region, not because the plot has no lines.
        QCOMPARE(whole.Lines(Red).size(), 3);
    }

    void aMinimisedGraphKeepsTheRequestedPaint()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        graph->showMinimized();
        QVERIFY(graph->isMinimized());
        graph->RepaintGraph(5);
        QCOMPARE(graph->PaintMode(), 5);
        graph->showNormal();
        graph->RepaintGraph(1);
        // No event loop runs after the request, so the mode must be back at 0 when RepaintGraph
        // returns.
        QCOMPARE(graph->PaintMode(), 0);
    }

    void aSeriesThatIsGoneDrawsNothingAndTheOthersDraw()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        const int gone = f.AddSeries({1, 5, 2, 4});
        graph->AddPlot(GraphFixture::Plot(gone, 0, 6, Red));
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({4, 2, 5, 1}), 0, 6, Blue));
        graph->SetAxisMinMax(-1, 0.0f, 3.0f, true);
        // Deleted only after its plot was added, so the graph is drawn with a series taken away
        // underneath it.
        f.store().DeleteDataBranch(gone);
        RecordingDevice device(graph->size());
        GraphFixture::Record(graph, device);
        QVERIFY(device.Lines(Red).isEmpty());
        QCOMPARE(device.Lines(Blue).size(), 3);
    }

    void anEditedSampleShowsInTheNextDrawing()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        QVector<double> y(50000, 1.0);
        const int key = f.AddSeries(y);
        CGraphPlot plot = GraphFixture::Plot(key, 0, 10, Red);
        plot.SetAutoScale(true);
        graph->AddPlot(plot);
        graph->SetAxisMinMax(-1, 0.0f, 49999.0f, true);
        RecordingDevice before(graph->size());
        // Recording once before the edit matters: values kept from this drawing would make the
        // second one miss the change.
        GraphFixture::Record(graph, before);
        QRect area = graph->Axes().PlotRect();
        const int topOfOne = ValueMapping::RealYToPtY(1.0f, 0.0f, 10.0f, area);
        for (const QLineF& line : before.Lines(Red))
            QVERIFY(qMin(line.y1(), line.y2()) >= topOfOne);
        // The table window's edit of one value.
        f.store().GetDataBranch(key)->SetYSample(30000, 9.0);
        RecordingDevice after(graph->size());
        GraphFixture::Record(graph, after);
        const int nine = ValueMapping::RealYToPtY(9.0f, 0.0f, 10.0f, area);
        // The edited sample shares its pixel column with many samples of 1.0, so a line end on the
        // row of 9 shows that the column's peak survives.
        bool reached = false;
        for (const QLineF& line : after.Lines(Red))
            reached = reached || qMin(line.y1(), line.y2()) == nine;
        QVERIFY(reached);
        graph->AutoScaleAllAxis(false);
        // The range stays 0 ... 10 through both drawings; the explicit scaling then gives 9 * 1.3
        // = 11.7 from the edited value.
        QCOMPARE(graph->GetPlot(0).Max(), 9.0f * 1.3f);
    }

    void theRemoveButtonSitsAboveTheStartOfTheCursorsLine()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph();
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({3, 4, 5}), 0, 6, Red));
        graph->UpdateInternalrect();
        QRect area = graph->Axes().PlotRect();
        const int y = ValueMapping::RealYToPtY(3.0f, 0.0f, 6.0f, area);
        const QRect button = graph->Readouts().GetPlotRemoveButonRect(0);
        // Both corners belong to a QRect, so 3 to 16 is 14 pixels. With the line starting at row
        // 200 the button covers rows 184 to 197.
        QCOMPARE(button, QRect(QPoint(area.left() + 3, y - 16), QPoint(area.left() + 16, y - 3)));
        QCOMPARE(button.size(), QSize(14, 14));
    }
};

// The tests show real windows, so they need the application object this macro creates.
QTEST_MAIN(GraphPaintingTest)
#include "tst_graph_painting.moc"
