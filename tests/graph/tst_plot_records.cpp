// The value records of a graph: a plot's defaults, its annotations.

#include "graph/GraphPlot.h"

#include <QTest>

// Checks the values a graph plot stores, through its own setters and getters: what a fresh plot
// holds, what init() puts back, and how annotation indices behave at both ends. Each slot builds
// its own plot, so no state passes from one slot to the next.
class PlotRecordsTest : public QObject
{
    Q_OBJECT

    static CGraphTextAnnotation Label(const QString& text, int sample)
    {
        return CGraphTextAnnotation(sample, text, 0.0, 0.0);
    }

private slots:
    void aNewPlotHasTheDefaults()
    {
        const CGraphPlot plot;
        QCOMPARE(plot.Key(), -1);
        QVERIFY(plot.Name().isEmpty());
        QVERIFY(plot.Unit().isEmpty());
        QVERIFY(plot.AutoScale());
        QCOMPARE(plot.Min(), 0.0f);
        QCOMPARE(plot.Max(), 10.0f);
        QCOMPARE(plot.UnitPrefix(), 0);
        QCOMPARE(plot.DataUnitPrefix(), 0);
        QCOMPARE(plot.Decimals(), 2);
        QVERIFY(!plot.Scientific());
        QCOMPARE(plot.Color(), QColor(Qt::gray));
        QCOMPARE(plot.LineStyle(), 0);
        QVERIFY(plot.Visible());
        QCOMPARE(plot.RateCode(), 7);
        QCOMPARE(plot.GetNumAnnotations(), 0);
    }

    void initRestoresTheDefaultsAndKeepsTheAnnotations()
    {
        CGraphPlot plot;
        plot.SetKey(12);
        plot.SetName(QStringLiteral("Run 1-Temperature"));
        plot.SetUnit(QStringLiteral("C"));
        plot.SetAutoScale(false);
        // Passing the current maximum back leaves it at 10, so only the minimum moves away from
        // its default here.
        plot.SetRange(-3.0f, plot.Max());
        plot.SetUnitPrefix(2);
        plot.SetColor(Qt::red);
        plot.SetVisible(false);
        plot.SetRateCode(0);
        plot.AddAnnotation(Label(QStringLiteral("boiling"), 40));
        // The fields compared below were all moved off their defaults first, so one that init()
        // left alone would fail its check: the rate code would still read 0, not 7.
        plot.init();
        QCOMPARE(plot.Key(), -1);
        QVERIFY(plot.Name().isEmpty());
        QVERIFY(plot.AutoScale());
        QCOMPARE(plot.Min(), 0.0f);
        QCOMPARE(plot.UnitPrefix(), 0);
        QCOMPARE(plot.Color(), QColor(Qt::gray));
        QVERIFY(plot.Visible());
        QCOMPARE(plot.RateCode(), 7);
        QCOMPARE(plot.GetNumAnnotations(), 1);
        QCOMPARE(plot.GetAnnoation(0).Text(), QStringLiteral("boiling"));
    }

    void annotationsOutOfRangeChangeNothingAndReadEmpty()
    {
        CGraphPlot plot;
        plot.AddAnnotation(Label(QStringLiteral("a"), 1));
        plot.AddAnnotation(Label(QStringLiteral("b"), 2));
        plot.RemoveAnnotation(-1);
        // Two annotations have the indices 0 and 1, so 2 is the first index past the end.
        plot.RemoveAnnotation(2);
        QCOMPARE(plot.GetNumAnnotations(), 2);
        const CGraphTextAnnotation past = plot.GetAnnoation(2);
        QVERIFY(past.Text().isEmpty());
        QVERIFY(plot.GetAnnoation(-1).Text().isEmpty());
        // Removing an entry closes the gap: "b" moves from index 1 to index 0.
        plot.RemoveAnnotation(0);
        QCOMPARE(plot.GetNumAnnotations(), 1);
        QCOMPARE(plot.GetAnnoation(0).Text(), QStringLiteral("b"));
    }
};

QTEST_MAIN(PlotRecordsTest)
#include "tst_plot_records.moc"
