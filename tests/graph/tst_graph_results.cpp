// A fit and a derivative of a voltage series, made by the function library as
// the Curve Fit and Math Function commands make them and shown on the graph:
// their plots read in the series' units, their numbers with enough digits,
// their CSV columns headed by name and unit, the fit's read-out inside the
// plot on the screen and on paper, a long one broken between its terms, and
// the slope and area in Hebrew each with its unit in its order.
//
// Font-dependent: the read-out box is as wide as its text.

#include "GraphFixture.h"
#include "Pictures.h"

#include "analysis/Functions.h"
#include "core/FunctionIds.h"
#include "shell/QmFile.h"
#include "windowbase/MultiLanguage.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <cmath>

namespace {

constexpr int VoltageSlot = 88;

// y = 0.0122 t - 1.28 V over 20 s at 10 samples a second: a slope the
// read-outs once showed as 0.01, 18 % off.
constexpr double Slope = 0.0122;
constexpr double Offset = -1.28;
constexpr int Samples = 201;

// A voltage series of a run, as acquisition makes it, plotted as a drop or a
// workspace brings it (the catalogue's unit, "V"): a straight line, or with
// curved a swing that a polynomial fits with every one of its terms.
int PlotVoltage(GraphFixture& f, CGraphWindow* graph, bool curved = false)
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
        y << (curved ? std::sin(i * 0.1 / 3.0) + 0.3 : Slope * i * 0.1 + Offset);
    series->AppendSamples(0.0, 1.0, y.constData(), y.size());
    QList<int> keys {key};
    graph->AddPlotsFromKeyArray(keys);
    return key;
}

// The function of id over the whole series, announced as the commands announce
// it; a polynomial fit with `coefficients` of them.
int Compute(GraphFixture& f, short id, int sourceKey, short coefficients = 2)
{
    CFunctions functions(CFunctionsParts {f.store(), f.graphPrompts, f.hub()});
    const CDataBranch* result = functions.QuickFunctions(
        id, sourceKey, false, -1, -1, -1, false, -1, 1.0, 1.0, 0.0, QString(), QString(), coefficients);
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

// Where each character of text shows, as the read-outs lay a line out (left
// to right): the x of the cursor before it.
QVector<qreal> Shown(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QVector<qreal> x;
    for (int i = 0; i < text.size(); ++i)
        x << line.cursorToX(i);
    return x;
}

// The faults of the left-to-right isolate in text that holds `inside`: it
// must read as written, left to right, with nothing of the text around it
// shown among its characters.
QString IsolateFault(const QString& text, const QString& inside, const QFont& font)
{
    const QString isolate = QChar(0x2066) + inside + QChar(0x2069);
    const int from = text.indexOf(isolate) + 1;
    if (from == 0)
        return QStringLiteral("no isolate of \"%1\" in \"%2\"").arg(inside, text);
    const int to = from + inside.size();
    const QVector<qreal> x = Shown(text, font);
    for (int i = from + 1; i < to; ++i)
        if (x[i] <= x[i - 1])
            return QStringLiteral("\"%1\" shows before \"%2\"").arg(text.at(i)).arg(text.at(i - 1));
    for (int i = 0; i < text.size(); ++i)
        if ((i < from - 1 || i > to) && x[i] > x[from] && x[i] < x[to - 1])
            return QStringLiteral("\"%1\" shows inside \"%2\"").arg(text.at(i)).arg(inside);
    return QString();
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

    // The fit's read-out, with its slope and equation, stays inside the plot
    // wherever the cursor is and however narrow the graph, and so on the
    // printed page: a long one (a polynomial of order 6) broken into lines
    // between its terms, clear of the right scale's labels.
    void theFitsReadoutStaysInsideThePlot_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("sample"); // the cursor's
        QTest::addColumn<int>("order"); // of the polynomial; 0 a linear fit
        // A graph beside the set-up column on a 1024 pixels wide screen.
        QTest::newRow("beside the column, cursor in the middle") << 640 << Samples / 2 << 0;
        QTest::newRow("beside the column, cursor near the end") << 640 << Samples - 10 << 0;
        QTest::newRow("beside the column, cursor near the start") << 640 << 10 << 0;
        QTest::newRow("the narrowest graph") << 500 << Samples / 2 << 0;
        QTest::newRow("order 6, beside the column") << 640 << Samples / 2 << 6;
        QTest::newRow("order 6, cursor near the end") << 640 << Samples - 10 << 6;
        QTest::newRow("order 6, the narrowest graph") << 500 << 10 << 6;
        QTest::newRow("order 6, a wide graph") << 1200 << Samples / 2 << 6;
    }
    void theFitsReadoutStaysInsideThePlot()
    {
        QFETCH(int, width);
        QFETCH(int, sample);
        QFETCH(int, order);
        ScopedLocale scope(QLocale::c());
        GraphFixture f;
        CGraphWindow* graph = f.ShownGraph(QSize(width, 500));
        const int voltage = PlotVoltage(f, graph, order > 0);
        if (order > 0)
            QVERIFY(Compute(f, FunctionIdPolynomialFit, voltage, short(order + 1)) != -1);
        else
            QVERIFY(Compute(f, FunctionIdLinearFit, voltage) != -1);
        graph->EnableSlopeMode(true);
        graph->PlaceCursors(1, sample, -1, -1);
        graph->RepaintGraph(0);
        const QString text = graph->Readouts().FirstText();
        QVERIFY2(text.contains(QStringLiteral("f(x) = ")), qPrintable(text));
        if (order > 0)
            QVERIFY2(text.contains(QStringLiteral("X^6")), qPrintable(text));
        const QRect area = graph->Axes().PlotRect();
        const QRect box = graph->Readouts().DrawnBoxes().first;
        const QImage shown = GraphFixture::Render(graph);
        SavePicture(shown, QStringLiteral("fit-readout-%1-%2-%3.png").arg(width).arg(sample).arg(order));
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
        // Right of the plot, along the box and its outline, the right scale
        // shows its labels on its plot's colour: nothing of the box's white.
        const QRect scale(QPoint(area.right() + 2, box.top() - 1),
            QPoint(graph->width() - graph->contentsMargins().right() - 1, box.bottom() + 1));
        int white = 0;
        for (int y = scale.top(); y <= scale.bottom(); ++y)
            for (int x = scale.left(); x <= scale.right(); ++x)
                white += shown.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        QCOMPARE(white, 0);

        // Every line of the text has room in the box; the lines are the text,
        // broken only after a blank or before a term's sign.
        const QFontMetrics metrics(GraphFixture::TextFont());
        const QStringList lines = graph->Readouts().FirstShown().split(QLatin1Char('\n'));
        if (metrics.horizontalAdvance(text) + 11 > area.width())
            QVERIFY2(lines.size() > 1, qPrintable(text));
        int at = 0;
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) + 11 <= box.width(), qPrintable(line));
            while (at < text.size() && text.at(at) == QLatin1Char(' '))
                ++at;
            QVERIFY2(text.mid(at, line.size()) == line, qPrintable(line + QStringLiteral(" | ") + text));
            if (at > 0 && text.at(at - 1) != QLatin1Char(' ')) {
                // A polynomial's next term, after its previous one.
                const QString between = text.mid(at - 1, 3);
                QVERIFY2(between.at(1) == QLatin1Char('+') || between.at(1) == QLatin1Char('-'), qPrintable(between));
                QVERIFY2(between.at(0).isDigit() || between.at(0) == QLatin1Char('X'), qPrintable(between));
                QVERIFY2(between.at(2).isDigit(), qPrintable(between));
            }
            at += line.size();
        }
        QCOMPARE(text.mid(at).trimmed(), QString());
        const QColor colour = graph->GetPlot(1).Color();
        QVERIFY(Outlined(shown, box, colour));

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
        SavePicture(printed, QStringLiteral("fit-readout-printed-%1-%2-%3.png").arg(width).arg(sample).arg(order));
    }

    // In Hebrew the words of the slope and the area read right to left, and
    // each value stays with its unit and in its order as left-to-right text:
    // "0.0122V/s", not the value on one side of the word and its unit on the
    // other; "-1.5 (V*s)", not the minus right of the digits.
    void theHebrewSlopeAndAreaKeepTheirValuesWithTheirUnits()
    {
        ScopedLocale scope(QLocale::c());
        QTemporaryDir qm;
        const QString catalogue = qm.filePath(QStringLiteral("he.qm"));
        // As the Hebrew catalogue has them.
        QVERIFY(WriteQmFile(catalogue,
            {{"CGraphWindow", " Slope = ", QStringLiteral(" \u05E9\u05D9\u05E4\u05D5\u05E2 = ")},
                {"CGraphWindow", "Area = ", QStringLiteral("\u05E9\u05D8\u05D7 = ")}}));
        QTranslator hebrew;
        QVERIFY(hebrew.load(catalogue));
        QCoreApplication::installTranslator(&hebrew);
        GraphFixture f;
        f.shell.language->SelectLanguage(MultiLanguage::HebrewIndex);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        CGraphWindow* graph = f.ShownGraph(QSize(900, 500));
        // Below zero all along: a negative area.
        const int voltage = PlotVoltage(f, graph);
        Q_UNUSED(voltage);
        graph->PlaceCursors(0, 20, 0, 120);
        graph->EnableSlopeMode(true);
        graph->EnableAreaMode(true);
        graph->RepaintGraph(0);
        SavePicture(GraphFixture::Render(graph), QStringLiteral("slope-and-area-in-hebrew.png"));
        const QString slope = graph->Readouts().FirstText();
        const QString areaText = graph->Readouts().AreaText();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        f.shell.language->SelectLanguage(0);
        QCoreApplication::removeTranslator(&hebrew);

        const QFont font = GraphFixture::TextFont();
        const QString slopeFault = IsolateFault(slope, QStringLiteral("0.0122V/s"), font);
        QVERIFY2(slopeFault.isEmpty(), qPrintable(slopeFault));
        QVERIFY2(slope.contains(QStringLiteral("\u05E9\u05D9\u05E4\u05D5\u05E2 = \u2066")), qPrintable(slope));
        QFont bold = font;
        bold.setWeight(75);
        const int start = areaText.indexOf(QChar(0x2066)) + 1;
        const QString area = areaText.mid(start, areaText.indexOf(QChar(0x2069)) - start);
        QVERIFY2(area.startsWith(QLatin1Char('-')) && area.endsWith(QStringLiteral(" (V*s)")), qPrintable(areaText));
        const QString areaFault = IsolateFault(areaText, area, bold);
        QVERIFY2(areaFault.isEmpty(), qPrintable(areaFault));
    }
};

QTEST_MAIN(GraphResultsTest)
#include "tst_graph_results.moc"
