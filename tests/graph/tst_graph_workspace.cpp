// The graph's block of the workspace file: its bytes, a save and open through
// the real saver and loader that gives the same graph back (prefixes, decimals
// and cursors included), and damaged or cut blocks.

#include "GraphFixture.h"
#include "shell/WorkspaceFixture.h"

#include "core/DataFolder.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"

#include <QBuffer>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Lets expected bytes be written in readable groups: blanks and commas are dropped before the hex
// digits are decoded, so "05 78, 05 79" gives the four bytes 05 78 05 79.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', "").replace(',', ""));
}

using WorkspaceBytes::FirstDifference;
using WorkspaceBytes::Of;
using WorkspaceBytes::Read;
using WorkspaceBytes::WithoutDateAndTime;
using WorkspaceBytes::Write;

// The graph windows in the order they were created; subwindows of another class fail the cast and
// are skipped. Opening a workspace replaces its windows, so after Open a test takes its graph from
// here and not from a pointer it held before.
QList<CGraphWindow*> Graphs(GraphFixture& f)
{
    QList<CGraphWindow*> graphs;
    for (QMdiSubWindow* sub : f.wm().subWindowList(QMdiArea::CreationOrder))
        if (auto* graph = qobject_cast<CGraphWindow*>(sub))
            graphs << graph;
    return graphs;
}

// Everything of a plot that the file keeps, as text to compare.
QString PlotText(const CGraphPlot& p)
{
    // An auto-scaled plot puts its range down as 0..0, so two such plots compare equal whatever
    // their current limits are. A fixed range is compared as it stands.
    QString text = QStringLiteral("%1|%2|%3|auto %4|%5..%6|%7|style %8|prefix %9/%10|dec %11|sci %12")
                       .arg(p.Name(), p.Unit())
                       .arg(p.Key())
                       .arg(p.AutoScale())
                       .arg(p.AutoScale() ? 0.0 : double(p.Min()))
                       .arg(p.AutoScale() ? 0.0 : double(p.Max()))
                       .arg(p.Color().name())
                       .arg(p.LineStyle())
                       .arg(p.UnitPrefix())
                       .arg(p.DataUnitPrefix())
                       .arg(p.Decimals())
                       .arg(p.Scientific());
    // Labels are added in their stored order, so a lost, added or reordered label changes the
    // text.
    for (int i = 0; i < p.GetNumAnnotations(); ++i) {
        const CGraphTextAnnotation a = p.GetAnnoation(i);
        text += QStringLiteral("|note %1 at %2 %3 %4")
                    .arg(a.Text())
                    .arg(a.SampleIndex())
                    .arg(a.Angle())
                    .arg(a.Distance());
    }
    return text;
}

// The state of a whole graph as text: one line for the graph, then one for each plot in plot
// order. Two graphs count as the same when these texts are equal, so a property added to the file
// format is compared only once it is put in here or in PlotText.
QString GraphText(CGraphWindow* graph)
{
    // The sample of a cursor that is on no plot is written as -1, so a position left over from
    // earlier use does not count as a difference.
    QString text = QStringLiteral("type %1 x %2 scales %3 %4 cursors %5:%6 %7:%8\n")
                       .arg(graph->Model().GraphType())
                       .arg(graph->GetXAxisKey())
                       .arg(graph->Model().LeftScalePlot())
                       .arg(graph->Model().RightScalePlot())
                       .arg(graph->Cursors().CursorPlot())
                       .arg(graph->Cursors().CursorPlot() == -1 ? -1 : graph->Cursors().CursorSample())
                       .arg(graph->Cursors().Cursor2Plot())
                       .arg(graph->Cursors().Cursor2Plot() == -1 ? -1 : graph->Cursors().Cursor2Sample());
    for (int i = 0; i < graph->GetNumPlots(); ++i)
        text += PlotText(graph->GetPlot(i)) + QLatin1Char('\n');
    return text;
}

} // namespace

// Checks the format at two levels: the first two tests compare written bytes with fixed ones, the
// others save and open a file through Save and Open and compare the graphs or their properties.
// Each test has a fixture of its own, so no workspace carries over from one to the next.
class GraphWorkspaceTest : public QObject
{
    Q_OBJECT

    // Two plots of one run, cursors on the first, a label on it; the second
    // shown in mV with four decimals in scientific form over a fixed range.
    static CGraphWindow* TwoPlots(GraphFixture& f)
    {
        QVector<double> a;
        QVector<double> b;
        // The first series climbs from 0 to 19.5, the second repeats 0 to 0.006, small values that
        // suit a plot shown in mV.
        for (int i = 0; i < 40; ++i) {
            a << i * 0.5;
            b << 0.001 * (i % 7);
        }
        CGraphWindow* graph = f.graph();
        CGraphPlot first = GraphFixture::Plot(f.AddSeries(a), 0.0f, 1.0f);
        first.SetName(QStringLiteral("Run 1-Distance"));
        first.SetUnit(QStringLiteral("m"));
        first.SetAutoScale(true);
        first.SetLineStyle(2);
        // The comma and the quotes in the label check that its text comes back unaltered. The
        // angle 0.75 and distance 55.5, like the range -0.5 to 7.25 below, are exact in binary, so
        // they compare equal as text after saving and opening.
        first.AddAnnotation(CGraphTextAnnotation(12, QStringLiteral("peak, \"max\""), 0.75, 55.5));
        CGraphPlot second = GraphFixture::Plot(f.AddSeries(b), -0.5f, 7.25f, QColor(10, 120, 30));
        second.SetName(QStringLiteral("Run 1-Voltage"));
        second.SetUnit(QStringLiteral("V"));
        second.SetUnitPrefix(2);
        second.SetDecimals(4);
        second.SetScientific(true);
        graph->AddPlot(first);
        graph->AddPlot(second);
        graph->postLoadFromFile();
        // The cursors come last because they are chosen by plot index: plot 0 must already be in
        // the graph.
        graph->Cursors().SelectCursorPlot(0, false, nullptr);
        // Given no plot, this puts the second cursor on the first cursor's plot, at a later
        // sample; savedAndOpenedTheGraphIsTheSame checks both before it saves.
        graph->Cursors().SelectCursor2Plot(nullptr, false);
        return graph;
    }

    // Saves the fixture's workspace to path; the tests take 0 as success.
    static int Save(GraphFixture& f, const QString& path) { return f.shell.saver.saveWorkspaceToFile(f.wm(), path); }
    // Opens path into the same workspace that Save writes from. The loader must be given the
    // workspace first, and it receives the file unopened. The result is 0 for a whole file and
    // CWorkspaceLoader::Damaged for one that ends early.
    static int Open(GraphFixture& f, const QString& path)
    {
        f.shell.loader.SetWorkspace(f.wm());
        QFile file(path);
        return f.shell.loader.loadWorkspaceFromPvwFileParam(file);
    }

private slots:
    void plotRecordBytesAreTheFormatOfTheFile()
    {
        CGraphPlot plot;
        plot.SetName(QStringLiteral("A"));
        plot.SetUnit(QStringLiteral("V"));
        plot.SetKey(5);
        plot.SetAutoScale(true);
        plot.SetRange(0.0f, 10.0f);
        plot.SetColor(QColor(255, 0, 0));
        plot.SetLineStyle(0);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        plot.saveToFile(&out);
        // Both sides are compared as spaced hex, so a failure prints legible bytes. QDataStream
        // writes big-endian: the closing 05 A0 is the 16-bit tag 1440 that also ends the record
        // with a label below.
        QCOMPARE(bytes.toHex(' '),
            Hex("05 78, 05 79, 00 00 00 02 00 41, 05 7A, 00 00 00 02 00 56, 05 7B, 00 00 00 05, 05 7D, 01, 05 7E, "
                "00 00 00 00 00 00 00 00, 05 7F, 40 24 00 00 00 00 00 00, 05 7C, 00 00 00 FF, 00 00 00 00, "
                "00 00 00 00, 05 84, 00 00 00 00, 05 A0")
                .toHex(' '));

        // A label: its leading tag and its own tags are 32 bits wide.
        plot.AddAnnotation(CGraphTextAnnotation(3, QStringLiteral("x"), 1.0, 2.0));
        // A new stream goes with the emptied array, since the first one still stands at its old
        // write position.
        bytes.clear();
        QDataStream withNote(&bytes, QIODevice::WriteOnly);
        plot.saveToFile(&withNote);
        // Only the end is compared, as the label comes after the plot's own values. Its tag 1420
        // fills four bytes, 00 00 05 8C, which a reader of 16-bit tags sees as 0 and then 1420.
        // The closing 1440 is 16 bits wide again.
        const QByteArray tail = Of(qint32(1420), qint32(1421), QStringLiteral("x"), qint32(1422), qint32(3),
            qint32(1423), 1.0, qint32(1424), 2.0, qint32(1429), qint16(1440));
        QVERIFY(bytes.endsWith(tail));

        // Read back with 16-bit tags after its start tag.
        QDataStream in(bytes.mid(2));
        CGraphPlot read;
        QCOMPARE(read.loadFromFile(&in), 0);
        // The plot is auto-scaled, so PlotText leaves its range out; this compares the other
        // values and the label.
        QCOMPARE(PlotText(read), PlotText(plot));
    }

    // Fixes the order of the block: title and window geometry, then the plot records, then the
    // graph's own values and the end tag 1106. The plot is the one of the test above, so its
    // record has the same bytes. No series with key 5 is added to the store, as only the key is
    // written.
    void graphBlockBytesOfASmallGraph()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        CGraphPlot plot = GraphFixture::Plot(5, 0.0f, 10.0f, QColor(255, 0, 0));
        plot.SetName(QStringLiteral("A"));
        plot.SetUnit(QStringLiteral("V"));
        plot.SetAutoScale(true);
        graph->AddPlot(plot);
        graph->BuildScaleCombos();
        graph->SelectScaleCombos();
        graph->setWindowTitle(QStringLiteral("G"));
        graph->setGeometry(20, 40, 600, 500);

        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        QCOMPARE(graph->saveToFile(&out), 0);
        // The plots of the two scales are taken from the model and not written as numbers, so the
        // test holds the block to the graph's current choice, whatever it is.
        const QByteArray expected
            = Of(qint16(1113), qint16(1100), QStringLiteral("G"), qint16(1101), qint32(20), qint16(1102), qint32(40),
                  qint16(1103), qint32(600), qint16(1104), qint32(500), qint16(1114))
            + Hex("05 78, 05 79, 00 00 00 02 00 41, 05 7A, 00 00 00 02 00 56, 05 7B, 00 00 00 05, 05 7D, 01, "
                  "05 7E, 00 00 00 00 00 00 00 00, 05 7F, 40 24 00 00 00 00 00 00, 05 7C, 00 00 00 FF, "
                  "00 00 00 00, 00 00 00 00, 05 84, 00 00 00 00, 05 A0")
            + Of(qint16(1450), qint32(-1), qint16(1451), qint32(graph->Model().LeftScalePlot()), qint16(1452),
                qint32(graph->Model().RightScalePlot()), qint16(1106));
        QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    }

    void savedAndOpenedTheGraphIsTheSame()
    {
        GraphFixture f;
        QTemporaryDir folder;
        CGraphWindow* graph = TwoPlots(f);
        // Inside the area and right of the set-up column, where opening keeps
        // a window.
        f.shell.window->resize(1024, 768);
        // The area follows the window's new size only as events are handled, so the test waits for
        // it before placing the graph.
        QTRY_VERIFY(f.wm().width() > 1000);
        graph->setGeometry(CWindowsManager::ColumnWidth, 0, 500, 300);
        const QString before = GraphText(graph);
        QVERIFY(before.contains(QStringLiteral("note peak")));
        // Makes sure the comparison covers real cursors: both on the first plot, at different
        // samples, and not two pairs of -1.
        QVERIFY(graph->Cursors().Cursor2Plot() == 0 && graph->Cursors().Cursor2Sample() > graph->Cursors().CursorSample());
        const QString path = folder.filePath(QStringLiteral("two.pvw"));
        QCOMPARE(Save(f, path), 0);

        QCOMPARE(Open(f, path), 0);
        // Exactly one graph: the opened one has replaced the saved one and not joined it.
        const QList<CGraphWindow*> graphs = Graphs(f);
        QCOMPARE(graphs.size(), 1);
        QCOMPARE(GraphText(graphs.first()), before);
        QCOMPARE(graphs.first()->Model().LeftScalePlot(), 0);
        QCOMPARE(graphs.first()->Model().RightScalePlot(), 1);

        // Saved again, the file is the same (but for the time of saving).
        const QString again = folder.filePath(QStringLiteral("again.pvw"));
        QCOMPARE(Save(f, again), 0);
        // Comparing the files byte by byte also catches what GraphText does not hold, such as the
        // title and the geometry.
        QCOMPARE(FirstDifference(WithoutDateAndTime(Read(again)), WithoutDateAndTime(Read(path))), QString());
    }

    void anXyGraphOpensAsAnXyGraph()
    {
        GraphFixture f;
        QTemporaryDir folder;
        CGraphWindow* graph = TwoPlots(f);
        // A copy, so its key can still be compared after Open has replaced the graph it came from.
        CGraphPlot x = graph->GetPlot(1);
        graph->SetXPlot(&x, false, 1);
        graph->SetGraphType(2);
        const QString path = folder.filePath(QStringLiteral("xy.pvw"));
        QCOMPARE(Save(f, path), 0);
        QCOMPARE(Open(f, path), 0);
        // value(0) gives null when no graph was opened, so the check below fails the test instead
        // of the test crashing.
        CGraphWindow* opened = Graphs(f).value(0);
        QVERIFY(opened);
        QCOMPARE(opened->Model().GraphType(), 2);
        QCOMPARE(opened->GetXAxisKey(), x.Key());
        QCOMPARE(opened->Model().XPlotIndex(), 1);
        // The plot used as X stays in the list at its index but is not visible.
        QVERIFY(!opened->GetPlot(1).Visible());
    }

    void aTimerSeriesOpensAsABarGraph()
    {
        GraphFixture f;
        QTemporaryDir folder;
        const int key = f.AddSeries({1, 2, 3}, 0.0, SpecialSensorTimer);
        f.graph()->AddPlot(GraphFixture::Plot(key, 0.0f, 5.0f));
        const QString path = folder.filePath(QStringLiteral("bars.pvw"));
        QCOMPARE(Save(f, path), 0);
        QCOMPARE(Open(f, path), 0);
        // The test sets no graph type itself; type 3 has to follow from the series being of the
        // SpecialSensorTimer kind.
        QCOMPARE(Graphs(f).value(0)->Model().GraphType(), 3);
    }

    // Files of earlier versions kept a function's or a fit's plot without a
    // unit: opened, it reads in its series' unit, as a new one does; a plot
    // of another kind keeps the unit it was saved with, none included.
    void aResultsPlotSavedWithoutAUnitOpensInItsSeriesUnit()
    {
        GraphFixture f;
        QTemporaryDir folder;
        CGraphWindow* graph = f.graph();
        const int kinds[] = {SpecialSensorFunction, SpecialSensorFittedCurve, SpecialSensorManualX};
        // Plots are added in the order of kinds, so plots 0 and 1 are the function and the fit,
        // and plot 2 is the other kind that must stay without a unit.
        for (int kind : kinds) {
            const int key = f.AddSeries({1, 2, 3}, 0.0, kind);
            // The unit is given to the series only; no unit is set on the plot that is saved.
            f.store().GetDataBranch(key)->SetUnit(QStringLiteral("V/s"));
            graph->AddPlot(GraphFixture::Plot(key, 0.0f, 5.0f));
        }
        const QString path = folder.filePath(QStringLiteral("results.pvw"));
        QCOMPARE(Save(f, path), 0);
        QCOMPARE(Open(f, path), 0);
        CGraphWindow* opened = Graphs(f).value(0);
        QVERIFY(opened);
        QCOMPARE(opened->GetNumPlots(), 3);
        QCOMPARE(opened->GetPlot(0).ShownUnit(), QStringLiteral("V/s"));
        QCOMPARE(opened->GetPlot(1).ShownUnit(), QStringLiteral("V/s"));
        QCOMPARE(opened->GetPlot(2).ShownUnit(), QString());
    }

    // Tags a reader does not know, and the 0 halves of the wide tags, are passed over.
    void unknownTagsBetweenRecordsAreLeftAside()
    {
        GraphFixture f;
        QTemporaryDir folder;
        CGraphWindow* graph = TwoPlots(f);
        // Both cursors are taken off before the text is made, so the block ends with just the
        // records that the byte count below relies on.
        graph->Cursors().SelectCursorPlot(-1, false, nullptr);
        graph->Cursors().SelectCursor2Plot(nullptr, true);
        const QString before = GraphText(graph);
        const QString path = folder.filePath(QStringLiteral("tags.pvw"));
        QCOMPARE(Save(f, path), 0);
        // The insertion point is counted from the end: three 16-bit tags with a 32-bit value each,
        // 3 x 6 = 18 bytes, and the 2 bytes of tag 1106 make 20.
        QByteArray bytes = Read(path);
        // Before 1450, 1451, 1452 and 1106 (20 bytes from the end).
        bytes.insert(bytes.size() - 20, Of(qint16(0), qint16(1499)));
        QVERIFY(Write(path, bytes));
        QCOMPARE(Open(f, path), 0);
        QCOMPARE(GraphText(Graphs(f).value(0)), before);
    }

    // A block that ends early is reported; what was read opens as a working
    // graph, and the runs and series before it are all there.
    void aCutBlockFailsCleanly()
    {
        GraphFixture f;
        QTemporaryDir folder;
        CGraphWindow* graph = TwoPlots(f);
        const QString path = folder.filePath(QStringLiteral("whole.pvw"));
        QCOMPARE(Save(f, path), 0);
        QCOMPARE(Open(f, path), 0);
        CGraphWindow* whole = Graphs(f).value(0);
        whole->RepaintGraph(0);
        // The left edge of the whole graph's plot area, measured after a repaint, is the reference
        // for the graphs opened from cut files.
        const int left = whole->Axes().PlotRect().left();
        Q_UNUSED(graph);

        const QByteArray bytes = Read(path);
        // The last match is wanted, since the same two bytes may also occur earlier in the file,
        // for instance among the samples.
        const int end = bytes.lastIndexOf(Of(qint16(1450)));
        QVERIFY(end > 0);
        struct Cut {
            const char* name;
            int size;
            int plots;
        };
        // The end tag of the second plot. Cutting three bytes before it breaks off the record's
        // last values, yet two plots are still expected: the partly read one is kept.
        const int plotEnd = bytes.lastIndexOf(Of(qint16(1440)));
        for (const Cut& cut : {Cut {"after the plots", end, 2}, Cut {"inside the second plot", plotEnd - 3, 2},
                 Cut {"before the end tag", int(bytes.size()) - 2, 2}}) {
            const QString cutPath = folder.filePath(QStringLiteral("cut.pvw"));
            QVERIFY(Write(cutPath, bytes.left(cut.size)));
            // Emptied in each round, so the one message counted below belongs to this opening.
            f.shell.prompts.messages.clear();
            QCOMPARE(Open(f, cutPath), int(CWorkspaceLoader::Damaged));
            QVERIFY2(f.shell.loader.Damage().size() == 1, cut.name);
            QCOMPARE(f.shell.prompts.messages.size(), 1);
            // Still two series after several openings: those before the cut are all read, and none
            // remain from the round before.
            QCOMPARE(f.store().GetNumDataBranches(), 2);
            const QList<CGraphWindow*> graphs = Graphs(f);
            QCOMPARE(graphs.size(), 1);
            CGraphWindow* opened = graphs.first();
            QVERIFY2(opened->GetNumPlots() == cut.plots, cut.name);
            // Not left changing its plots: its scales are measured and the
            // choosers list the plots.
            opened->RepaintGraph(0);
            // The cut inside the second plot is left out here, because that plot has lost some of
            // its values and its scale need not measure the same.
            if (cut.size != plotEnd - 3)
                QVERIFY2(opened->Axes().PlotRect().left() == left, cut.name);
            QCOMPARE(opened->Choosers().Left()->count(), cut.plots);
        }
    }
};

// The test class is declared in this source file, so the moc output is included after it; without
// that its meta-object and the list of test slots would not be built.
QTEST_MAIN(GraphWorkspaceTest)
#include "tst_graph_workspace.moc"
