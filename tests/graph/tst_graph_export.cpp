// Taking a graph out of the window: the CSV export (its text in both kinds of
// locale, every value against its own time and read back exactly, quoted
// names, the file handed to the desktop), the picture on the clipboard and on
// paper, and cropping a series to the cursors.

#include "GraphFixture.h"
#include "PrivateConfig.h"

#include "core/DataFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QStringLiteral("<no file>");
}

// What an export tells when no program opens its file.
QString SavedWithoutProgram(const QString& path)
{
    return QStringLiteral("The graph was saved as %1.\n\nNo spreadsheet program was found to open it.").arg(path);
}

} // namespace

class GraphExportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    // Runs Export into a file and gives its text.
    QString Export(GraphFixture& f, CGraphWindow* graph, const QString& name = QStringLiteral("out.csv"))
    {
        const QString path = folder.filePath(name);
        QFile::remove(path);
        f.graphPrompts.fileNames.enqueue(path);
        graph->OnExportGraph();
        return ReadText(path);
    }

    static CGraphPlot Plot(
        GraphFixture& f, const QVector<double>& y, const QString& name, double firstX = 0.0, double interval = 0.1)
    {
        const int key = f.AddSeries(y, firstX, SpecialSensorFunction, interval);
        CGraphPlot plot = GraphFixture::Plot(key, 0.0f, 10.0f);
        plot.SetName(name);
        return plot;
    }

private slots:
    void csvInBothKindsOfLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << QStringLiteral("Time,Force(kN),Speed\r\n"
                                                 "0,1.25,4\r\n"
                                                 "0.1,,-0.5\r\n"
                                                 "0.2,3,\r\n");
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                               << QStringLiteral("Time;Force(kN);Speed\r\n"
                                                 "0;1,25;4\r\n"
                                                 "0,1;;-0,5\r\n"
                                                 "0,2;3;\r\n");
    }
    void csvInBothKindsOfLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        ScopedLocale scope(locale);
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        // A missing sample is an empty cell, as is a sample past a series' end.
        CGraphPlot force = Plot(f, {1.25, NoSampleValue, 3}, QStringLiteral("Force"));
        force.SetUnit(QStringLiteral("N"));
        force.SetUnitPrefix(1);
        force.SetDataUnitPrefix(1);
        graph->AddPlot(force);
        graph->AddPlot(Plot(f, {4, -0.5}, QStringLiteral("Speed")));
        QCOMPARE(Export(f, graph), expected);
        // Handed to the desktop, which launches nothing in a test.
        QCOMPARE(f.graphPrompts.desktopOpened.size(), 1);
        QCOMPARE(f.graphPrompts.desktopOpened.first(), QUrl::fromLocalFile(folder.filePath(QStringLiteral("out.csv"))));
        QVERIFY(f.graphPrompts.messages.isEmpty());
    }

    // Series that do not all start at sample 0 with one interval each get a
    // time column of their own, so that no value is lost; a missing sample
    // keeps its time beside an empty cell.
    void everyValueAgainstItsOwnTime_data()
    {
        QTest::addColumn<double>("firstX");
        QTest::addColumn<double>("interval");
        QTest::addColumn<QString>("expected");
        QTest::newRow("X from 10") << 10.0 << 0.1
                                   << QStringLiteral("Time,A,Time,B\r\n"
                                                     "0,1,1,7\r\n"
                                                     "0.1,2,1.1,\r\n"
                                                     "0.2,3,1.2,9\r\n");
        QTest::newRow("another interval") << 0.0 << 0.5
                                          << QStringLiteral("Time,A,Time,B\r\n"
                                                            "0,1,0,7\r\n"
                                                            "0.1,2,0.5,\r\n"
                                                            "0.2,3,1,9\r\n");
        QTest::newRow("manual sampling") << 0.0 << 0.0
                                         << QStringLiteral("Time,A,Samples,B\r\n"
                                                           "0,1,0,7\r\n"
                                                           "0.1,2,1,\r\n"
                                                           "0.2,3,2,9\r\n");
    }
    void everyValueAgainstItsOwnTime()
    {
        QFETCH(double, firstX);
        QFETCH(double, interval);
        QFETCH(QString, expected);
        ScopedLocale scope(QLocale::c());
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        graph->AddPlot(Plot(f, {1, 2, 3}, QStringLiteral("A")));
        graph->AddPlot(Plot(f, {7, NoSampleValue, 9}, QStringLiteral("B"), firstX, interval));
        QCOMPARE(Export(f, graph), expected);
    }

    void aLoneSeriesFromXTenExportsItsValues()
    {
        ScopedLocale scope(QLocale::c());
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        graph->AddPlot(Plot(f, {7, 8, 9}, QStringLiteral("B"), 10.0, 0.1));
        QCOMPARE(Export(f, graph), QStringLiteral("Time,B\r\n1,7\r\n1.1,8\r\n1.2,9\r\n"));
    }

    // Values are written so that they read back as the same numbers, in
    // either locale.
    void valuesReadBackEqual()
    {
        const QVector<double> values {1.234e-4, double(0.1f), 1.0 / 3.0, -9876543.21, 6.02214076e23, 0.0};
        for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
            ScopedLocale scope(locale);
            GraphFixture f;
            CGraphWindow* graph = f.graph();
            graph->AddPlot(Plot(f, values, QStringLiteral("V")));
            CGraphPlot scientific = Plot(f, values, QStringLiteral("W"));
            scientific.SetScientific(true);
            graph->AddPlot(scientific);
            const QStringList lines = Export(f, graph).split(QStringLiteral("\r\n"));
            QCOMPARE(lines.size(), values.size() + 2);
            const QString separator
                = locale.decimalPoint() == QLatin1Char('.') ? QStringLiteral(",") : QStringLiteral(";");
            for (int i = 0; i < values.size(); ++i) {
                const QStringList cells = lines.at(i + 1).split(separator);
                QCOMPARE(cells.size(), 3);
                for (int c = 1; c < 3; ++c) {
                    bool ok = false;
                    const double read = locale.toDouble(cells.at(c), &ok);
                    QVERIFY2(ok && read == values.at(i), qPrintable(cells.at(c)));
                }
            }
            QVERIFY(lines.at(1).contains(QStringLiteral("E")));
        }
    }

    void headerCells_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("shownPrefix");
        QTest::addColumn<int>("storedPrefix");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("header");
        QTest::newRow("plain") << "Voltage"
                               << "V" << 2 << 2 << ""
                               << "Voltage(mV)";
        // The values are stored in V: the header says so whatever the scale shows.
        QTest::newRow("stored unit") << "Voltage"
                                     << "V" << 2 << 0 << ""
                                     << "Voltage(V)";
        QTest::newRow("separator") << "a,b"
                                   << "V" << 0 << 0 << ""
                                   << "\"a,b(V)\"";
        QTest::newRow("quote") << "the \"best\""
                               << "" << 0 << 0 << ""
                               << "\"the \"\"best\"\"\"";
        QTest::newRow("fit text") << "Fit"
                                  << "" << 0 << 0 << "y = 2x, R^2 = 0.9"
                                  << "\"Fit y = 2x, R\u00B2 = 0.9\"";
        QTest::newRow("an earlier version's fit text") << "Fit"
                                                       << "V" << 0 << 0 << "f(x) = 2X+1 ,  RI = 1"
                                                       << "\"Fit(V) f(x) = 2X+1 ,  R\u00B2 = 1\"";
        // A function result's description is its name: said once.
        QTest::newRow("a description that repeats the name") << "d(Voltage) / dt"
                                                             << "V/s" << 0 << 0 << "d(Voltage) / dt"
                                                             << "d(Voltage) / dt(V/s)";
    }
    void headerCells()
    {
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(int, shownPrefix);
        QFETCH(int, storedPrefix);
        QFETCH(QString, description);
        QFETCH(QString, header);
        ScopedLocale scope(QLocale::c());
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        CGraphPlot plot = Plot(f, {1}, name);
        plot.SetUnit(unit);
        plot.SetUnitPrefix(shownPrefix);
        plot.SetDataUnitPrefix(storedPrefix);
        f.store().GetDataBranch(plot.Key())->SetDescription(description);
        graph->AddPlot(plot);
        QCOMPARE(Export(f, graph).section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("Time,") + header);
    }

    void emptyCancelledAndRefused()
    {
        ScopedLocale scope(QLocale::c());
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        // No plot: an empty file, nothing launched.
        QCOMPARE(Export(f, graph, QStringLiteral("empty.csv")), QString());
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("empty.csv"))));
        QVERIFY(f.graphPrompts.desktopOpened.isEmpty());
        // Cancelled: nothing at all.
        graph->AddPlot(Plot(f, {1, 2}, QStringLiteral("A")));
        graph->OnExportGraph();
        QVERIFY(f.graphPrompts.desktopOpened.isEmpty());
        QVERIFY(f.graphPrompts.messages.isEmpty());
        // No program for CSV files: the file is written all the same, and the
        // message says so, and where, before it tells that nothing opened it.
        f.graphPrompts.desktopAnswers.enqueue(false);
        QCOMPARE(Export(f, graph), QStringLiteral("Time,A\r\n0,1\r\n0.1,2\r\n"));
        QCOMPARE(f.graphPrompts.texts(), QStringList {SavedWithoutProgram(folder.filePath(QStringLiteral("out.csv")))});
        QCOMPARE(f.graphPrompts.messages.last().icon, QMessageBox::Information);
        // A file that cannot be written: which, and why.
        f.graphPrompts.fileNames.enqueue(folder.filePath(QStringLiteral("no/such/folder/x.csv")));
        graph->OnExportGraph();
        QCOMPARE(f.graphPrompts.texts().last(),
            "Saving file failed.\n\n" + folder.filePath(QStringLiteral("no/such/folder/x.csv"))
                + " could not be written: The folder does not exist.");
        QCOMPARE(f.graphPrompts.messages.last().icon, QMessageBox::Warning);
    }

    // A name that does not end in ".csv" (any letter case) is written with it,
    // so that a double click opens it in a spreadsheet: any other dot in a
    // name is part of the name.
    void aNameWithoutSuffixGetsCsv_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "c" << "c.csv";
        QTest::newRow("a dot at the end") << "trialB." << "trialB.csv";
        QTest::newRow("a dot among blanks") << "run 2.5 s" << "run 2.5 s.csv";
        QTest::newRow("a trial number") << "trial 1.2" << "trial 1.2.csv";
        QTest::newRow("a version") << "pendulum v2.1" << "pendulum v2.1.csv";
        QTest::newRow("another suffix") << "trialB.txt" << "trialB.txt.csv";
        QTest::newRow("the suggested suffix") << "pradoval data.CSV" << "pradoval data.CSV";
        QTest::newRow("upper case") << "a.CSV" << "a.CSV";
        QTest::newRow("lower case") << "b.csv" << "b.csv";
        QTest::newRow("mixed case") << "b.Csv" << "b.Csv";
        QTest::newRow("the suffix alone") << ".csv" << ".csv";
        QTest::newRow("csv without its dot") << "trialcsv" << "trialcsv.csv";
        QTest::newRow("a dotted folder") << "lab.2024/trialB" << "lab.2024/trialB.csv";
    }
    void aNameWithoutSuffixGetsCsv()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        ScopedLocale scope(QLocale::c());
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        graph->AddPlot(Plot(f, {1, 2}, QStringLiteral("A")));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("lab.2024")));
        const QString path = folder.filePath(written);
        QFile::remove(path);
        f.graphPrompts.fileNames.enqueue(folder.filePath(typed));
        graph->OnExportGraph();
        QCOMPARE(ReadText(path), QStringLiteral("Time,A\r\n0,1\r\n0.1,2\r\n"));
        QCOMPARE(f.graphPrompts.desktopOpened.size(), 1);
        QCOMPARE(f.graphPrompts.desktopOpened.first().toLocalFile(), path);
        if (typed != written)
            QVERIFY(!QFile::exists(folder.filePath(typed)));
    }

    // A long export shows its progress at once, keeps the events flowing, and
    // when cancelled leaves no file and opens nothing.
    void aLongExportCanBeCancelled()
    {
        ScopedLocale scope(QLocale::c());
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        QVector<double> y(1000000);
        for (int i = 0; i < y.size(); ++i)
            y[i] = 1.0 / (i + 3);
        graph->AddPlot(Plot(f, y, QStringLiteral("A")));
        graph->AddPlot(Plot(f, y, QStringLiteral("B")));
        bool cancelled = false;
        QTimer::singleShot(0, graph, [graph, &cancelled] {
            if (auto* progress = graph->findChild<QProgressDialog*>()) {
                cancelled = progress->isVisible();
                progress->cancel();
            }
        });
        const QString path = folder.filePath(QStringLiteral("long.csv"));
        QFile::remove(path);
        f.graphPrompts.fileNames.enqueue(path);
        graph->OnExportGraph();
        QVERIFY(cancelled);
        QVERIFY(!QFile::exists(path));
        QVERIFY(f.graphPrompts.desktopOpened.isEmpty());
        QVERIFY(f.graphPrompts.messages.isEmpty());
    }

    // A long export with no program for CSV files: the file is written, and
    // its progress is gone before the launch is tried and before the message
    // that follows, so nothing covers the message or reads as a failed export.
    void aLongExportsProgressIsGoneBeforeTheLaunchAndItsMessage()
    {
        ScopedLocale scope(QLocale::c());
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        QVector<double> y(700000);
        for (int i = 0; i < y.size(); ++i)
            y[i] = i % 7;
        graph->AddPlot(Plot(f, y, QStringLiteral("A")));
        graph->AddPlot(Plot(f, y, QStringLiteral("B")));
        bool shown = false;
        QTimer::singleShot(0, graph, [graph, &shown] {
            if (auto* progress = graph->findChild<QProgressDialog*>())
                shown = progress->isVisible();
        });
        const QString path = folder.filePath(QStringLiteral("long.csv"));
        QFile::remove(path);
        f.graphPrompts.fileNames.enqueue(path);
        f.graphPrompts.desktopAnswers.enqueue(false);
        graph->OnExportGraph();
        QVERIFY(shown); // the export was long enough to show its progress
        QCOMPARE(f.graphPrompts.desktopOpened.size(), 1);
        QCOMPARE(f.graphPrompts.texts(), QStringList {SavedWithoutProgram(path)});
        QCOMPARE(f.graphPrompts.overProgress, QStringList());
        QVERIFY(!graph->findChild<QProgressDialog*>());
        QCOMPARE(QFileInfo(path).size() > 0, true);
    }

    void theSaveDialogStartsInThePradovalFolder()
    {
        GraphFixture f;
        f.graph()->OnExportGraph();
        QCOMPARE(f.graphPrompts.fileStarts.size(), 1);
        const QString start = f.graphPrompts.fileStarts.first();
        QVERIFY2(start.endsWith(QStringLiteral("/Pradoval/pradoval data %1.CSV")
                                    .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))),
            qPrintable(start));
        QCOMPARE(f.graphPrompts.fileFilters.first(), QStringLiteral("Velmo Files (*.CSV)"));
    }

    // The picture leaves out the title bar and the tool-bar strip.
    void copyPutsThePictureOnTheClipboard()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        graph->resize(600, 400);
        graph->AddPlot(Plot(f, {1, 5, 2, 8}, QStringLiteral("A")));
        graph->postLoadFromFile();
        QApplication::clipboard()->clear();
        graph->OnCopyGraph();
        const QImage image = QApplication::clipboard()->image();
        QVERIFY(!image.isNull());
        const QMargins margins = graph->contentsMargins();
        QCOMPARE(image.width(), graph->width() - margins.left() - margins.right());
        QCOMPARE(image.height(), graph->height() - 42 - graph->GetTitleBarHeight() + 1);
        // The plot's line is in it.
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y)
            for (int x = 0; x < image.width() && !red; ++x)
                red = image.pixelColor(x, y) == QColor(200, 30, 30);
        QVERIFY(red);
    }

    void printWritesThePictureToAPdf()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        graph->AddPlot(Plot(f, {1, 5, 2, 8}, QStringLiteral("A")));
        graph->postLoadFromFile();
        // Cancelled: nothing printed.
        graph->OnPrint();
        QCOMPARE(f.graphPrompts.printDialogs, 1);

        const QString pdf = folder.filePath(QStringLiteral("graph.pdf"));
        f.graphPrompts.pdfFile = pdf;
        graph->OnPrint();
        QCOMPARE(f.graphPrompts.printDialogs, 2);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        // One page holding the picture.
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY(images.waitForFinished(20000));
        const QStringList lines
            = QString::fromUtf8(images.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(lines.at(2).trimmed().startsWith(QStringLiteral("1 ")));
    }

    // Crop with the cursors on samples 10 and 20 of 100: an 11-sample series in
    // the run, shown in place of the plot it was cut from.
    void cropMakesASeriesOfTheCursorRange()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        CDataFolder* run = f.store().CreateDataFolder();
        run->SetName(QStringLiteral("Run 2"));
        QVector<double> y;
        for (int i = 0; i < 100; ++i)
            y << i * 0.5;
        CGraphPlot plot = Plot(f, y, QStringLiteral("Run 2-Temperature"));
        CDataBranch* source = f.store().GetDataBranch(plot.Key());
        source->Rename(QStringLiteral("Temperature"));
        source->SetOwnerKey(run->Key());
        run->AddBranchKey(plot.Key());
        plot.SetUnit(QStringLiteral("C"));
        graph->AddPlot(plot);
        graph->postLoadFromFile();

        // No cursors: nothing.
        graph->OnCrop();
        QCOMPARE(graph->GetNumPlots(), 1);
        QCOMPARE(graph->GetPlot(0).Key(), plot.Key());

        graph->PlaceCursors(0, 10, 0, 20);
        QCOMPARE(graph->Cursors().CursorSample(), 10);
        QCOMPARE(graph->Cursors().Cursor2Sample(), 20);
        graph->OnCrop();
        QCOMPARE(graph->GetNumPlots(), 1);
        const CGraphPlot cropped = graph->GetPlot(0);
        QVERIFY(cropped.Key() != plot.Key());
        QCOMPARE(cropped.Name(), QStringLiteral("Run 2-crop of Temperature"));
        QCOMPARE(cropped.Unit(), QStringLiteral("C"));
        QCOMPARE(graph->Cursors().CursorPlot(), -1);
        const CDataBranch* crop = f.store().GetDataBranch(cropped.Key());
        QVERIFY(crop);
        QCOMPARE(crop->GetSampleCount(), 11);
        QCOMPARE(crop->GetYSample(0), 5.0);
        QCOMPARE(crop->GetYSample(10), 10.0);
        // The source stays in the store.
        QVERIFY(f.store().GetDataBranch(plot.Key()));
    }
};

QTEST_MAIN(GraphExportTest)
#include "tst_graph_export.moc"
