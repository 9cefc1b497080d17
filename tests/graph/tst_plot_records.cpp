// The value records of a graph: a plot's defaults, its annotations.

#include "graph/GraphPlot.h"

#include <QTest>

class PlotRecordsTest : public QObject
{
    Q_OBJECT

    static CGraphTextAnnotation Label(const QString& text, int sample)
    {
        CGraphTextAnnotation label;
        label.m_text = text;
        label.m_sampleIndex = sample;
        return label;
    }

private slots:
    void aNewPlotHasTheDefaults()
    {
        const CGraphPlot plot;
        QCOMPARE(plot.m_key, -1);
        QVERIFY(plot.m_name.isEmpty());
        QVERIFY(plot.m_unit.isEmpty());
        QVERIFY(plot.m_autoScale);
        QCOMPARE(plot.m_min, 0.0f);
        QCOMPARE(plot.m_max, 10.0f);
        QCOMPARE(plot.m_unitPrefix, 0);
        QCOMPARE(plot.m_dataUnitPrefix, 0);
        QCOMPARE(plot.m_decimals, 2);
        QVERIFY(!plot.m_scientific);
        QCOMPARE(plot.m_color, QColor(Qt::gray));
        QCOMPARE(plot.m_lineStyle, 0);
        QVERIFY(plot.m_visible);
        QCOMPARE(plot.m_rateCode, 7);
        QCOMPARE(plot.GetNumAnnotations(), 0);
    }

    void initRestoresTheDefaultsAndKeepsTheAnnotations()
    {
        CGraphPlot plot;
        plot.m_key = 12;
        plot.m_name = QStringLiteral("Run 1-Temperature");
        plot.m_unit = QStringLiteral("C");
        plot.m_autoScale = false;
        plot.m_min = -3.0f;
        plot.m_unitPrefix = 2;
        plot.m_color = Qt::red;
        plot.m_visible = false;
        plot.m_rateCode = 0;
        plot.AddAnnotation(Label(QStringLiteral("boiling"), 40));
        plot.init();
        QCOMPARE(plot.m_key, -1);
        QVERIFY(plot.m_name.isEmpty());
        QVERIFY(plot.m_autoScale);
        QCOMPARE(plot.m_min, 0.0f);
        QCOMPARE(plot.m_unitPrefix, 0);
        QCOMPARE(plot.m_color, QColor(Qt::gray));
        QVERIFY(plot.m_visible);
        QCOMPARE(plot.m_rateCode, 7);
        QCOMPARE(plot.GetNumAnnotations(), 1);
        QCOMPARE(plot.GetAnnoation(0).m_text, QStringLiteral("boiling"));
    }

    void annotationsOutOfRangeChangeNothingAndReadEmpty()
    {
        CGraphPlot plot;
        plot.AddAnnotation(Label(QStringLiteral("a"), 1));
        plot.AddAnnotation(Label(QStringLiteral("b"), 2));
        plot.RemoveAnnotation(-1);
        plot.RemoveAnnotation(2);
        QCOMPARE(plot.GetNumAnnotations(), 2);
        const CGraphTextAnnotation past = plot.GetAnnoation(2);
        QVERIFY(past.m_text.isEmpty());
        QVERIFY(plot.GetAnnoation(-1).m_text.isEmpty());
        plot.RemoveAnnotation(0);
        QCOMPARE(plot.GetNumAnnotations(), 1);
        QCOMPARE(plot.GetAnnoation(0).m_text, QStringLiteral("b"));
    }
};

QTEST_MAIN(PlotRecordsTest)
#include "tst_plot_records.moc"
