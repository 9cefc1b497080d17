// The axes' plain rules, by hand-worked cases: the ranges fitted to data after
// the fact and while a run streams in, the ranges moved by hand, and a Y
// scale's ticks and margin.

#include "graph/GraphAxesLayout.h"

#include <QFontMetrics>
#include <QTest>

using namespace GraphAxes;

class AxesLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // Y ranges leave room away from zero; an X range spreads a single value.
    void rangesFittedToData_data()
    {
        QTest::addColumn<bool>("y");
        QTest::addColumn<bool>("found");
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<float>("spread");
        QTest::addColumn<float>("lo");
        QTest::addColumn<float>("hi");
        QTest::newRow("Y positive") << true << true << 10.0f << 20.0f << 0.0f << 7.0f << 26.0f;
        QTest::newRow("Y negative") << true << true << -20.0f << -10.0f << 0.0f << -26.0f << -7.0f;
        QTest::newRow("Y across zero") << true << true << -10.0f << 20.0f << 0.0f << -13.0f << 26.0f;
        QTest::newRow("Y all zero") << true << true << 0.0f << 0.0f << 0.0f << -1.3f << 1.3f;
        QTest::newRow("Y nothing found") << true << false << 5.0f << 6.0f << 0.0f << -1.3f << 1.3f;
        QTest::newRow("X range stays") << false << true << 2.0f << 8.0f << 0.2f << 2.0f << 8.0f;
        QTest::newRow("X one value, a fifth") << false << true << 10.0f << 10.0f << 0.2f << 8.0f << 12.0f;
        QTest::newRow("X one value, a tenth") << false << true << 10.0f << 10.0f << 0.1f << 9.0f << 11.0f;
        QTest::newRow("X zero: one on each side") << false << true << 0.0f << 0.0f << 0.2f << -1.0f << 1.0f;
    }
    void rangesFittedToData()
    {
        QFETCH(bool, y);
        QFETCH(bool, found);
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(float, spread);
        QFETCH(float, lo);
        QFETCH(float, hi);
        const Range range = y ? FittedYRange(found, min, max) : FittedXRange(min, max, spread);
        QCOMPARE(range.min, lo);
        QCOMPARE(range.max, hi);
    }

    void aLiveTimeAxisFollowsTheNewestSample_data()
    {
        QTest::addColumn<int>("newest");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<float>("xMin");
        QTest::addColumn<bool>("firstWindow");
        QTest::addColumn<bool>("set");
        QTest::addColumn<float>("lo");
        QTest::addColumn<float>("hi");
        QTest::addColumn<bool>("keepsAutoscale");
        // The newest sample at a seventh of the width.
        QTest::newRow("early: the first window, then seven times")
            << 4 << false << 0.0f << true << true << 0.0f << 28.0f << true;
        QTest::newRow("later") << 30 << false << 0.0f << false << true << 0.0f << 210.0f << true;
        QTest::newRow("at the start: no width yet") << 0 << false << 0.0f << true << true << -1.0f << 1.0f << true;
        QTest::newRow("panned past the newest") << 30 << false << 40.0f << false << false << 0.0f << 0.0f << false;
        // A timer graph's window slides along, ending one before the newest.
        QTest::newRow("timer, early") << 5 << true << 0.0f << true << true << 0.0f << 11.0f << false;
        QTest::newRow("timer, later") << 30 << true << 0.0f << false << true << 18.0f << 29.0f << false;
    }
    void aLiveTimeAxisFollowsTheNewestSample()
    {
        QFETCH(int, newest);
        QFETCH(bool, timer);
        QFETCH(float, xMin);
        QFETCH(bool, firstWindow);
        QFETCH(bool, set);
        QFETCH(float, lo);
        QFETCH(float, hi);
        QFETCH(bool, keepsAutoscale);
        const LiveXRange live = LiveTimeXRange({newest, timer ? 11 : 10, timer, xMin});
        QCOMPARE(live.firstWindow, firstWindow);
        QCOMPARE(live.set, set);
        if (set) {
            QCOMPARE(live.range.min, lo);
            QCOMPARE(live.range.max, hi);
            QCOMPARE(live.keepsAutoscale, keepsAutoscale);
        }
    }

    void panningBarsKeepsThemWithinTheSeries_data()
    {
        QTest::addColumn<float>("d");
        QTest::addColumn<float>("lo");
        QTest::addColumn<float>("hi");
        // Bars 2 to 7 shown of 10.
        QTest::newRow("left by one") << 1.0f << 1.0f << 6.0f;
        QTest::newRow("past the first bar") << 5.0f << 0.0f << 5.0f;
        QTest::newRow("past the last bar") << -6.0f << 5.0f << 10.0f;
    }
    void panningBarsKeepsThemWithinTheSeries()
    {
        QFETCH(float, d);
        QFETCH(float, lo);
        QFETCH(float, hi);
        const Range range = PannedBarRange({2.0f, 7.0f}, d, 10.0f);
        QCOMPARE(range.min, lo);
        QCOMPARE(range.max, hi);
    }

    void draggingAScaleStretchesItsTop()
    {
        QCOMPARE(DraggedMax(0.0f, 10.0f, 2.0f), 20.0f);
        QCOMPARE(DraggedMax(-10.0f, 10.0f, 0.5f), 0.0f);
        // Dragged onto the plot area's top: a range of 0.001 remains.
        QCOMPARE(DraggedMax(5.0f, 10.0f, 0.0f), 5.001f);
    }

    // Ticks every unit from 0 to 10 over 400 rows (ten fit with any usual
    // font): the top row takes no label, the bottom row does, and the margin
    // is the widest label measured with room for a sign and 9 pixels.
    void aYScaleLabelsItsTicksInsideThePlotArea()
    {
        YScaleSettings settings;
        settings.min = 0.0f;
        settings.max = 10.0f;
        settings.top = 100;
        settings.bottom = 500;
        const QFontMetrics metrics(ScaleFont());
        const YScaleLayout layout = LayOutYScale(settings, metrics);
        QStringList labels;
        for (const YScaleTick& tick : layout.ticks)
            if (tick.labelled)
                labels << tick.label;
        const int perLabel = (settings.bottom - settings.top) / (metrics.height() + 5);
        QVERIFY2(perLabel >= 10, "the font is too tall for ten labels");
        QCOMPARE(labels.join(QLatin1Char(' ')), QStringLiteral("0 1 2 3 4 5 6 7 8 9"));
        QCOMPARE(layout.ticks.first().y, settings.bottom);
        QCOMPARE(layout.width, metrics.horizontalAdvance(QStringLiteral("+9")) + 9);
    }
};

QTEST_MAIN(AxesLayoutTest)
#include "tst_axes_layout.moc"
