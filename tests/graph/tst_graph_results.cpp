// A fit and a derivative of a voltage series, made by the function library as
// the Curve Fit and Math Function commands make them and shown on the graph:
// their plots read in the series' units, their numbers with enough digits,
// their CSV columns headed by name and unit, and the fit's read-out inside
// the plot on the screen and on paper.
//
// Font-dependent: the read-out box is as wide as its text.

#include "GraphFixture.h"
#include "Pictures.h"

#include "analysis/Functions.h"
#include "core/FunctionIds.h"

#include <QFile>
#include <QProcess>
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

// Whether the box's outline runs along its left and right edges in the
// colour; of a printed picture, which may be compressed, whether each pixel
// there is nearer the colour than the white of the box and the plot.
bool Outlined(const QImage& image, const QRect& box, const QColor& colour, bool printed = false)
{
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    for (int y = box.top() + 3; y <= box.bottom() - 3; ++y)
        for (int x : {box.left(), box.right()}) {
            if (!image.rect().contains(x, y))
                return false;
            const QColor pixel = image.pixelColor(x, y);
            if (printed ? distance(pixel, colour) >= distance(pixel, Qt::white) : pixel != colour)
                return false;
        }
    return true;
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

    // The fit's read-out, with its slope and equation, starts inside the plot
    // area wherever the cursor is and however narrow the graph, and so on
    // the printed page.
    void theFitsReadoutStaysInsideThePlot_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("sample"); // the cursor's
        // A graph beside the set-up column on a 1024 pixels wide screen.
        QTest::newRow("beside the column, cursor in the middle") << 640 << Samples / 2;
        QTest::newRow("beside the column, cursor near the end") << 640 << Samples - 10;
        QTest::newRow("beside the column, cursor near the start") << 640 << 10;
        QTest::newRow("the narrowest graph") << 500 << Samples / 2;
    }
    void theFitsReadoutStaysInsideThePlot()
    {
        QFETCH(int, width);
        QFETCH(int, sample);
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph(QSize(width, 500));
        const int voltage = PlotVoltage(f, graph);
        QVERIFY(Compute(f, FunctionIdLinearFit, voltage) != -1);
        graph->EnableSlopeMode(true);
        graph->PlaceCursors(1, sample, -1, -1);
        graph->RepaintGraph(0);
        const QString text = graph->Readouts().FirstText();
        QVERIFY2(text.contains(QStringLiteral("f(x) = ")), qPrintable(text));
        const QRect area = graph->Axes().PlotRect();
        const QRect box = graph->Readouts().DrawnBoxes().first;
        SavePicture(GraphFixture::Render(graph), QStringLiteral("fit-readout-%1-%2.png").arg(width).arg(sample));
        QVERIFY2(area.contains(box),
            qPrintable(QStringLiteral("the box %1,%2 %3x%4 in the plot %5,%6 %7x%8")
                           .arg(box.x())
                           .arg(box.y())
                           .arg(box.width())
                           .arg(box.height())
                           .arg(area.x())
                           .arg(area.y())
                           .arg(area.width())
                           .arg(area.height())));
        // Every line of the text has room in the box.
        const QFontMetrics metrics(GraphFixture::TextFont());
        const QRect needed = metrics.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
        QVERIFY2(box.contains(needed), qPrintable(text));
        const QColor colour = graph->GetPlot(1).Color();
        QVERIFY(Outlined(GraphFixture::Render(graph), box, colour));

        // On paper: the picture of the graph, the box whole in it.
        const QImage picture = graph->GraphPicture().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect inPicture = box.translated(-graph->contentsMargins().left(), -graph->GetTitleBarHeight());
        QVERIFY(Outlined(picture, inPicture, colour));
        const QString pdf = folder.filePath(QStringLiteral("fit.pdf"));
        QFile::remove(pdf);
        f.graphPrompts.pdfFile = pdf;
        graph->OnPrint();
        QVERIFY(QFile::exists(pdf));
        QTemporaryDir images;
        QProcess extract;
        extract.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, images.filePath(QStringLiteral("p"))});
        QVERIFY(extract.waitForFinished(30000));
        QCOMPARE(extract.exitCode(), 0);
        const QImage printed
            = QImage(images.filePath(QStringLiteral("p-000.png"))).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(printed.size(), picture.size());
        QVERIFY(Outlined(printed, inPicture, colour, true));
    }
};

QTEST_MAIN(GraphResultsTest)
#include "tst_graph_results.moc"
