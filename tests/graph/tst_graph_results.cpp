// A fit and a derivative of a voltage series, made by the function library as
// the Curve Fit and Math Function commands make them and shown on the graph:
// their plots read in the series' units, their numbers with enough digits,
// and their CSV columns headed by name and unit.

#include "GraphFixture.h"

#include "analysis/Functions.h"
#include "core/FunctionIds.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int VoltageSlot = 88;

// y = 0.0122 t - 1.28 V over 20 s at 10 samples a second: a slope the
// read-outs once showed as 0.01, 18 % off.
constexpr double Slope = 0.0122;
constexpr double Offset = -1.28;
constexpr int Samples = 201;

// A voltage series of a run, as acquisition makes it, plotted as a drop or a
// workspace brings it (the catalogue's unit, "V").
int PlotVoltage(GraphFixture& f, CGraphWindow* graph)
{
    CDataFolder* run = f.store().CreateDataFolder();
    run->SetName(QStringLiteral("Run 1"));
    const int key = f.store().CreateDataBranch(VoltageSlot, 0.1, 0, 0, run->Key());
    run->AddBranchKey(key);
    CDataBranch* series = f.store().GetDataBranch(key);
    series->Rename(QStringLiteral("Voltage"));
    series->SetUnit(QStringLiteral("V"));
    series->SetRateCode(7);
    series->SetColor(QColor(200, 30, 30));
    QVector<double> y;
    for (int i = 0; i < Samples; ++i)
        y << Slope * i * 0.1 + Offset;
    series->AppendSamples(0.0, 1.0, y.constData(), y.size());
    QList<int> keys {key};
    graph->AddPlotsFromKeyArray(keys);
    return key;
}

// The function of id over the whole series, announced as the commands announce it.
int Compute(GraphFixture& f, short id, int sourceKey)
{
    CFunctions functions(CFunctionsParts {f.store(), f.graphPrompts, f.hub()});
    const CDataBranch* result
        = functions.QuickFunctions(id, sourceKey, false, -1, -1, -1, false, -1, 1.0, 1.0, 0.0, QString(), QString(), 2);
    if (!result)
        return -1;
    emit f.hub().newFunctionData(result->Key(), sourceKey, -1);
    return result->Key();
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<no file>");
}

} // namespace

class GraphResultsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void aFitAndADerivativeReadInTheSeriesUnits()
    {
        ScopedLocale scope(QLocale::c());
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph(QSize(900, 500));
        const int voltage = PlotVoltage(f, graph);

        const int fit = Compute(f, FunctionIdLinearFit, voltage);
        QVERIFY(fit != -1);
        QCOMPARE(graph->GetPlot(1).Key(), fit);
        QCOMPARE(graph->GetPlot(1).ShownUnit(), QStringLiteral("V"));
        graph->EnableSlopeMode(true);
        QCOMPARE(graph->Cursors().CursorPlot(), 1);
        const QString fitText = graph->Readouts().FirstText();
        for (const QString& part : {QStringLiteral(" Slope = 0.0122V/s "), QStringLiteral("f(x) = 0.0122X-1.28"),
                 QStringLiteral("R\u00B2 = 1")})
            QVERIFY2(fitText.contains(part), qPrintable(fitText));

        const int derivative = Compute(f, FunctionIdDerivative, voltage);
        QVERIFY(derivative != -1);
        QCOMPARE(graph->GetPlot(2).ShownUnit(), QStringLiteral("V/s"));
        graph->RepaintGraph(0);
        QCOMPARE(graph->Cursors().CursorPlot(), 2);
        QVERIFY2(graph->Readouts().FirstText().contains(QStringLiteral("y=0.0122V/s ")),
            qPrintable(graph->Readouts().FirstText()));

        // Each column headed by its name and unit; the equation follows the
        // fit's, and a description that only repeats the name is left out.
        const QString path = folder.filePath(QStringLiteral("results.csv"));
        f.graphPrompts.fileNames.enqueue(path);
        graph->OnExportGraph();
        const QString header = ReadText(path).section(QStringLiteral("\r\n"), 0, 0);
        QCOMPARE(header,
            QStringLiteral(
                "Time,Voltage(V),\"Linear(Voltage)(V) f(x) = 0.0122X-1.28 ,  R\u00B2 = 1\",d(Voltage) / dt(V/s)"));
    }
};

QTEST_MAIN(GraphResultsTest)
#include "tst_graph_results.moc"
