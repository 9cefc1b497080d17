// The graph's scales as drawn: tick labels and their display prefix, the
// margins they take, the X scale of time, XY and bar graphs, and the titles.
//
// Font-dependent: tick labels and the margins they take are measured in it.

#include "GraphFixture.h"

#include "core/GlobalColors.h"

#include <QTest>

namespace {

// Texts drawn with their baseline start left of x and at most half a line
// below the plot area (the left scale's labels), in drawing order.
QStringList TextsLeftOf(RecordingDevice& device, int x, int top, int bottom)
{
    QStringList texts;
    for (const RecordedItem& item : device.Items())
        if (item.kind == RecordedItem::Text && item.at.x() < x && item.at.y() > top && item.at.y() < bottom + 10)
            texts << item.text;
    return texts;
}

// Texts drawn a line below the plot area and above the title row (the X labels).
QStringList TextsBelow(RecordingDevice& device, const QRect& plot)
{
    QStringList texts;
    for (const RecordedItem& item : device.Items())
        if (item.kind == RecordedItem::Text && item.at.y() > plot.bottom() + 10 && item.at.y() < plot.bottom() + 30)
            texts << item.text;
    return texts;
}

QStringList Numbers(int from, int to)
{
    QStringList texts;
    for (int i = from; i <= to; ++i)
        texts << QString::number(i);
    return texts;
}

} // namespace

class AxesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void yLabelsFollowTheRangeAndThePrefix_data()
    {
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<int>("storedPrefix");
        QTest::addColumn<int>("shownPrefix");
        QTest::addColumn<QString>("labels");
        // The top row takes no tick, the bottom row does; trailing zeros go.
        QTest::newRow("0 to 10") << 0.0f << 10.0f << 0 << 0 << "0 1 2 3 4 5 6 7 8 9";
        QTest::newRow("-5 to 5") << -5.0f << 5.0f << 0 << 0 << "-5 -4 -3 -2 -1 0 1 2 3 4";
        QTest::newRow("stored in V, shown in mV") << 0.0f << 1.0f << 0 << 2 << "0 100 200 300 400 500 600 700 800 900";
        QTest::newRow("stored in kPa, shown in Pa") << 0.0f << 0.01f << 1 << 0 << "0 1 2 3 4 5 6 7 8 9";
        // Ticks walk from -0.11 by 0.01 in single precision: the one at 0.1
        // lands a fraction below the top row.
        QTest::newRow("both ends 0: -0.1 to 0.1, near 0 reads 0")
            << 0.0f << 0.0f << 0 << 0
            << "-0.1 -0.09 -0.08 -0.07 -0.06 -0.05 -0.04 -0.03 -0.02 -0.01 0 "
               "0.01 0.02 0.03 0.04 0.05 0.06 0.07 0.08 0.09 0.1";
        QTest::newRow("upside-down range still to find")
            << 1.0f << -1.0f << 0 << 0
            << "-1 -0.9 -0.8 -0.7 -0.6 -0.5 -0.4 -0.3 -0.2 -0.1 0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9";
    }
    void yLabelsFollowTheRangeAndThePrefix()
    {
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(int, storedPrefix);
        QFETCH(int, shownPrefix);
        QFETCH(QString, labels);
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph(QSize(800, 900));
        CGraphPlot plot = GraphFixture::Plot(f.AddSeries({1, 2, 3}), min, max);
        plot.SetDataUnitPrefix(storedPrefix);
        plot.SetUnitPrefix(shownPrefix);
        graph->AddPlot(plot);
        RecordingDevice device(graph->size());
        GraphFixture::Record(graph, device);
        const QRect area = graph->Axes().PlotRect();
        QVERIFY(GraphAxes::CalcNumTicks(area.top(), area.bottom(), 16, 0) >= 22);
        QCOMPARE(TextsLeftOf(device, area.left(), area.top(), area.bottom()), labels.split(QLatin1Char(' ')));
    }

    void anEmptyGraphShowsAGreyScaleAndTenSeconds()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph(QSize(800, 500));
        graph->SetAxisMinMax(-1, 3.0f, 70.0f, true);
        RecordingDevice device(graph->size());
        GraphFixture::Record(graph, device);
        const QRect area = graph->Axes().PlotRect();
        QCOMPARE(graph->Model().XMin(), 0.0f);
        QCOMPARE(graph->Model().XMax(), 10.0f);
        QCOMPARE(TextsLeftOf(device, area.left(), area.top(), area.bottom()), Numbers(0, 9));
        QCOMPARE(TextsBelow(device, area), Numbers(0, 9));
        // The grey scale, and no icon or title anywhere.
        bool greyScale = false;
        for (const RecordedItem& item : device.Items()) {
            QVERIFY(item.kind != RecordedItem::Picture);
            // A strip, not one of the grey minor ticks.
            if (item.kind == RecordedItem::Rect && item.brush.color() == QColor(Qt::gray)
                && item.rect.right() <= area.left() && item.rect.width() > 3)
                greyScale = true;
        }
        QVERIFY(greyScale);
        QVERIFY(!device.Texts().contains(QStringLiteral("Time (s)")));
    }

    void theLowestLabelIsNotCoveredByTheXStrip_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800 by 500") << QSize(800, 500);
        QTest::newRow("small") << QSize(400, 260);
    }
    void theLowestLabelIsNotCoveredByTheXStrip()
    {
        QFETCH(QSize, size);
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph(size);
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({1, 2, 3}), 0, 10));
        RecordingDevice device(graph->size());
        GraphFixture::Record(graph, device);
        const QRect area = graph->Axes().PlotRect();
        const QFontMetrics metrics(QFont(QStringLiteral("Helvetica"), 10), &device);
        // The X strip is filled from the row below the plot area: the "0" at
        // the bottom row ends above it, and the labels above keep to their ticks.
        int zeros = 0;
        for (const RecordedItem& item : device.Items()) {
            // (The X scale's "0" stands a line lower, under the corner.)
            if (item.kind != RecordedItem::Text || item.at.x() >= area.left() || item.text != QLatin1String("0")
                || item.at.y() > area.bottom() + metrics.ascent() / 2 + 1)
                continue;
            ++zeros;
            QVERIFY2(item.at.y() + metrics.descent() <= area.bottom(),
                qPrintable(QStringLiteral("%1 + %2 > %3").arg(item.at.y()).arg(metrics.descent()).arg(area.bottom())));
            QVERIFY(item.at.y() - metrics.ascent() > area.top());
        }
        QCOMPARE(zeros, 1);
        // Below the plot area the X labels, then the X title, one under the other.
        QRectF labels;
        QRectF title;
        for (const RecordedItem& item : device.Items()) {
            if (item.kind != RecordedItem::Text || item.at.y() <= area.bottom())
                continue;
            const QRectF text(
                item.at.x(), item.at.y() - metrics.ascent(), metrics.horizontalAdvance(item.text), metrics.height());
            if (item.text == QLatin1String("Time (s)"))
                title = text;
            else
                labels |= text;
        }
        QVERIFY(!labels.isEmpty() && !title.isEmpty());
        QVERIFY(labels.bottom() <= title.top() + 1);
        QVERIFY(title.bottom() <= graph->height());
    }

    void marginsMakeRoomForTheScales()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph(QSize(800, 500));
        const int right = graph->width() - 1 - graph->contentsMargins().right();
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({1, 2, 3}), 0, 10));
        RecordingDevice one(graph->size());
        GraphFixture::Record(graph, one);
        // One visible plot: no right scale.
        QCOMPARE(graph->Axes().PlotRect().right(), right - 1);
        QVERIFY(graph->Axes().PlotRect().left() >= graph->contentsMargins().left() + 1 + 44);
        const int widthOfOne = graph->Axes().PlotRect().width();

        graph->AddPlot(GraphFixture::Plot(f.AddSeries({1, 2, 3}), -100000, 100000, Qt::blue));
        RecordingDevice two(graph->size());
        GraphFixture::Record(graph, two);
        QVERIFY(graph->Axes().PlotRect().right() <= right - 1 - 44);
        QVERIFY(graph->Axes().PlotRect().left() >= graph->contentsMargins().left() + 1 + 44);
        // The wide labels of the right scale take more than the narrowest
        // margin: the widest and 9 pixels, in the font the scale has here.
        const QFontMetrics metrics(QFont(QStringLiteral("Helvetica"), 10), &two);
        int widest = 0;
        for (const RecordedItem& item : two.Items())
            if (item.kind == RecordedItem::Text && item.at.x() > graph->Axes().PlotRect().right()
                && item.at.y() > graph->Axes().PlotRect().top())
                widest = qMax(widest, metrics.horizontalAdvance(item.text));
        QVERIFY(widest + 9 > 44);
        QVERIFY(right - 1 - graph->Axes().PlotRect().right() >= widest + 9);

        graph->SetGraphType(2);
        RecordingDevice xy(graph->size());
        GraphFixture::Record(graph, xy);
        const int widthOfXY = graph->Axes().PlotRect().width();
        graph->SetGraphType(1);
        RecordingDevice time(graph->size());
        GraphFixture::Record(graph, time);
        QCOMPARE(widthOfXY, graph->Axes().PlotRect().width() - 8);
        QVERIFY(widthOfOne > graph->Axes().PlotRect().width());
    }

    // The scales' layout is kept from paint to paint: each setting it is made
    // from must lay it out again, as a graph painted afresh with it would be.
    void aScaleFollowsEachChangeOfItsSettings_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("range") << 0;
        QTest::newRow("shown prefix") << 1;
        QTest::newRow("scientific") << 3;
        QTest::newRow("height of the plot area") << 4;
        QTest::newRow("right scale's range") << 5;
    }
    void aScaleFollowsEachChangeOfItsSettings()
    {
        QFETCH(int, change);
        auto changed = [change](CGraphPlot plot, bool right) {
            if (right != (change == 5))
                return plot;
            switch (change) {
            case 1:
                plot.SetUnitPrefix(2);
                break;
            case 3:
                plot.SetScientific(true);
                break;
            case 4:
                break;
            default:
                plot.SetRange(plot.Min(), plot.Max() * 40.0f);
                break;
            }
            return plot;
        };
        const QSize before = change == 4 ? QSize(800, 300) : QSize(800, 500);
        const QSize after = change == 4 ? QSize(800, 900) : before;
        auto texts = [](CGraphWindow* graph) {
            RecordingDevice device(graph->size());
            GraphFixture::Record(graph, device);
            return device.Texts();
        };

        GraphFixture f;
        CGraphWindow* kept = f.ShownGraph(before);
        CGraphWindow* fresh = f.NewGraph();
        fresh->showNormal();
        const CGraphPlot left = GraphFixture::Plot(f.AddSeries({1, 2, 3}), 0, 10);
        const CGraphPlot right = GraphFixture::Plot(f.AddSeries({1, 2, 3}), -5, 5, Qt::blue);
        kept->AddPlot(left);
        kept->AddPlot(right);
        const QStringList first = texts(kept);
        kept->UpdatePlot(changed(left, false), 0);
        kept->UpdatePlot(changed(right, true), 1);
        kept->resize(after);
        const QStringList second = texts(kept);
        fresh->resize(after);
        fresh->AddPlot(changed(left, false));
        fresh->AddPlot(changed(right, true));
        QVERIFY(second != first);
        QCOMPARE(second, texts(fresh));
        QCOMPARE(kept->Axes().PlotRect(), fresh->Axes().PlotRect());
    }

    void theScaleTitlesCarryTheUnitWithItsPrefix()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph(QSize(800, 500));
        CGraphPlot voltage = GraphFixture::Plot(f.AddSeries({1, 2, 3}), 0, 10);
        voltage.SetName(QStringLiteral("Voltage"));
        voltage.SetUnit(QStringLiteral("V"));
        voltage.SetUnitPrefix(2);
        graph->AddPlot(voltage);
        QCOMPARE(voltage.Title(), QStringLiteral("Voltage(mV)"));
        CGraphPlot count = GraphFixture::Plot(f.AddSeries({1, 2, 3}), 0, 10, Qt::blue);
        count.SetName(QStringLiteral("Drops"));
        QCOMPARE(count.Title(), QStringLiteral("Drops"));

        RecordingDevice one(graph->size());
        GraphFixture::Record(graph, one);
        QVERIFY(one.Texts().contains(QStringLiteral("Voltage(mV)")));
        QVERIFY(!one.Texts().contains(QStringLiteral("Drops")));

        graph->AddPlot(count);
        RecordingDevice two(graph->size());
        GraphFixture::Record(graph, two);
        QVERIFY(two.Texts().contains(QStringLiteral("Voltage(mV)")));
        QVERIFY(two.Texts().contains(QStringLiteral("Drops")));
    }

    void xLabelsShowTimesOrSampleNumbers_data()
    {
        QTest::addColumn<double>("interval");
        QTest::addColumn<int>("rateCode");
        QTest::addColumn<float>("xMax");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("labels");
        // Positions times the interval, in seconds: position 25 at 0.04 s reads 1.
        QTest::newRow("25 per second") << 0.04 << 8 << 100.0f << "Time (s)"
                                       << "0 0.4 0.8 1.2 1.6 2 2.4 2.8 3.2 3.6";
        QTest::newRow("one per second") << 1.0 << 6 << 10.0f << "Time (s)"
                                        << "0 1 2 3 4 5 6 7 8 9";
        // Manual sampling has no interval: the positions are sample numbers.
        QTest::newRow("manual sampling") << 0.0 << 0 << 10.0f << "Samples"
                                         << "0 1 2 3 4 5 6 7 8 9";
    }
    void xLabelsShowTimesOrSampleNumbers()
    {
        QFETCH(double, interval);
        QFETCH(int, rateCode);
        QFETCH(float, xMax);
        QFETCH(QString, title);
        QFETCH(QString, labels);
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph(QSize(800, 500));
        CGraphPlot plot
            = GraphFixture::Plot(f.AddSeries({1, 2, 3}, 0.0, SpecialSensorFunction, interval, rateCode), 0, 5);
        plot.SetRateCode(rateCode);
        graph->AddPlot(plot);
        graph->SetAxisMinMax(-1, 0.0f, xMax, true);
        RecordingDevice device(graph->size());
        GraphFixture::Record(graph, device);
        QCOMPARE(TextsBelow(device, graph->Axes().PlotRect()), labels.split(QLatin1Char(' ')));
        QVERIFY(device.Texts().contains(title));
        QCOMPARE(graph->Axes().GetValueString(QTime(), graph->GetCommonExpInterval(), 25.0f, 0, 1.0f, 25.0f),
            rateCode == 0 ? QStringLiteral("25") : QString::number(25 * interval));
    }

    void aBarGraphLabelsItsSlotsWithoutTickLines()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph(QSize(800, 500));
        CGraphPlot plot = GraphFixture::Plot(f.AddSeries({1, 2, 3}, 0.0, SpecialSensorTimer, 1.0, 6), 0, 5);
        plot.SetRateCode(6);
        graph->AddPlot(plot);
        graph->SetGraphType(3);
        graph->SetAxisMinMax(-1, 0.0f, 5.0f, true);
        RecordingDevice device(graph->size());
        GraphFixture::Record(graph, device);
        const QRect area = graph->Axes().PlotRect();
        QCOMPARE(TextsBelow(device, area), Numbers(0, 4));
        // Tick lines of the X scale go below the plot area; a bar graph has none,
        // while its grid lines cross the area.
        QVERIFY(device.Lines(xScaleTextColor).isEmpty());
        QVERIFY(device.Lines(gridBlue).size() >= 5);
        QCOMPARE(graph->Painter().Bars().size(), 3);
    }

    void anXYGraphShowsItsXSeriesBelow()
    {
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph(QSize(800, 500));
        const int yKey = f.AddSeries({3, 1, 4, 1});
        const int xKey = f.AddSeries({0, 0.5, 1, 1.5}, 0.0, 7); // a sensor's series
        CDataBranch* xSeries = f.store().GetDataBranch(xKey);
        xSeries->Rename(QStringLiteral("Temperature"));
        xSeries->SetUnit(QStringLiteral("C"));
        // The Fourier graph: amplitudes over the frequency series as X axis.
        graph->setFourierGraph(yKey, xKey);
        QCOMPARE(graph->Model().GraphType(), 2);
        QCOMPARE(graph->GetXAxisKey(), xKey);
        QCOMPARE(graph->GetNumVisiblePlots(), 1);
        RecordingDevice device(graph->size());
        GraphFixture::Record(graph, device);
        const QRect area = graph->Axes().PlotRect();
        QVERIFY(device.Texts().contains(QStringLiteral("Temperature(C)")));
        QCOMPARE(TextsBelow(device, area).first(), QStringLiteral("0"));
        QVERIFY(TextsBelow(device, area).contains(QStringLiteral("1.4")));
        // The strip takes the X plot's colour, with the sensor's icon.
        bool icon = false;
        for (const RecordedItem& item : device.Items())
            icon = icon || (item.kind == RecordedItem::Picture && item.rect.top() == area.bottom() + 5);
        QVERIFY(icon);
    }

    // The X strip's icon tells what X is: the time of a time graph, a
    // function's result, or values typed in by hand.
    void theXStripsIconTellsWhatXIs_data()
    {
        QTest::addColumn<int>("xKind"); // -1: a time graph
        QTest::addColumn<QString>("icon");
        QTest::newRow("time") << -1 << ":/images/Setup/watch-Icon.png";
        QTest::newRow("a function's result") << int(SpecialSensorFunction) << ":/images/History/Function_normal.png";
        QTest::newRow("typed in by hand") << int(SpecialSensorManualX) << ":/images/Sensors/general_icon.png";
    }
    void theXStripsIconTellsWhatXIs()
    {
        QFETCH(int, xKind);
        QFETCH(QString, icon);
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph(QSize(800, 500));
        const int yKey = f.AddSeries({3, 1, 4, 1});
        if (xKind < 0)
            graph->AddPlot(GraphFixture::Plot(yKey, 0, 5));
        else
            graph->setFourierGraph(yKey, f.AddSeries({0, 0.5, 1, 1.5}, 0.0, xKind));
        RecordingDevice device(graph->size());
        GraphFixture::Record(graph, device);
        const QRect area = graph->Axes().PlotRect();
        QImage drawn;
        for (const RecordedItem& item : device.Items())
            if (item.kind == RecordedItem::Picture && item.rect.top() == area.bottom() + 5)
                drawn = item.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn, QImage(icon).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

QTEST_MAIN(AxesTest)
#include "tst_axes.moc"
