// The analysis commands on the current graph window: what each needs (a
// selected plot, cursors, an X axis that allows functions), the message when
// it is missing, also with no graph window at all, and the dialog or graph
// mode otherwise; a Fourier transform's result in a graph of its own.

#include "ShellFixture.h"
#include "StandInWindows.h"

#include <QTest>

namespace {

const QString SelectPlot = QStringLiteral("Please select plot.");
const QString TwoCursors = QStringLiteral("Please place two cursors on a plot.");
const QString NoFunctions = QStringLiteral("Sorry, but Velmo cannot display any functions on the collected data");

StandInGraph* CurrentGraph(ShellFixture& f)
{
    return dynamic_cast<StandInGraph*>(f.wm().CurrentGraphWindow());
}

// The analysis tool bar's action, enabled as the main window has it.
MultiAction* Analysis(ShellFixture& f, MultiActionKeyType key)
{
    f.window->updateActions();
    return f.Action(key);
}

} // namespace

class AnalysisCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    // The commands are disabled then, but they must hold when reached anyway.
    void withoutAGraphWindowEveryCommandSaysWhatIsMissing()
    {
        ShellFixture f;
        QVERIFY(!f.wm().CurrentGraphWindow());
        f.wm().onStatisticsFunc();
        f.wm().onSlopeFunc();
        f.wm().onAreaFunc();
        f.wm().onAveragingFunc();
        f.wm().onMathFunc();
        QCOMPARE(f.prompts.texts(), (QStringList {SelectPlot, SelectPlot, SelectPlot, SelectPlot, NoFunctions}));
        QCOMPARE(f.prompts.titles(), (QStringList {"Error", "Error", "Error", "Error", ""}));
        QCOMPARE(f.prompts.messages.last().icon, QMessageBox::Critical);
        // Nothing to open without the analysis dialogs.
        f.wm().onCurveFitFunc();
        f.wm().onPhotogateFunc();
        QCOMPARE(f.prompts.messages.size(), 5);
    }

    void statisticsAndAveragingNeedASelectedPlot()
    {
        StandInWindows windows;
        ShellFixture f(&windows);
        StandInGraph* graph = CurrentGraph(f);
        Analysis(f, KeyStatistics)->trigger();
        QCOMPARE(f.prompts.texts(), QStringList {SelectPlot});
        QVERIFY(windows.analyses.isEmpty());

        // A plot without cursors: the statistics of the whole plot.
        graph->selectedKey = 17;
        Analysis(f, KeyStatistics)->trigger();
        QCOMPARE(windows.analyses.size(), 1);
        QCOMPARE(int(windows.analyses[0].dialog), int(AnalysisDialog::Statistics));
        QCOMPARE(windows.analyses[0].key, 17);
        QCOMPARE(windows.analyses[0].first, -1);
        QCOMPARE(windows.analyses[0].second, -1);

        // Averaging needs the first cursor as well.
        Analysis(f, KeyAverage)->trigger();
        QCOMPARE(f.prompts.texts(), (QStringList {SelectPlot, SelectPlot}));
        graph->firstCursor = 40;
        graph->secondCursor = 90;
        Analysis(f, KeyAverage)->trigger();
        QCOMPARE(windows.analyses.size(), 2);
        QCOMPARE(int(windows.analyses[1].dialog), int(AnalysisDialog::Average));
        QCOMPARE(windows.analyses[1].first, 40);
        QCOMPARE(windows.analyses[1].second, 90);
    }

    void slopeAndAreaSwitchTheGraphsModesOnlyWithTheirCursors()
    {
        StandInWindows windows;
        ShellFixture f(&windows);
        StandInGraph* graph = CurrentGraph(f);
        graph->selectedKey = 3;

        MultiAction* slope = Analysis(f, KeySlope);
        slope->trigger();
        QCOMPARE(f.prompts.texts(), QStringList {SelectPlot});
        QVERIFY(!slope->isChecked());
        QVERIFY(!graph->slope);

        graph->firstCursor = 12;
        Analysis(f, KeySlope)->trigger();
        QVERIFY(graph->slope);
        Analysis(f, KeySlope)->trigger();
        QVERIFY(!graph->slope);

        // Area: one cursor is not enough.
        MultiAction* area = Analysis(f, KeyArea);
        area->trigger();
        QCOMPARE(f.prompts.texts().last(), TwoCursors);
        QVERIFY(!area->isChecked());
        QVERIFY(!graph->area);
        graph->secondCursor = 30;
        Analysis(f, KeyArea)->trigger();
        QVERIFY(graph->area);
        QVERIFY(Analysis(f, KeyArea)->isChecked());
        QCOMPARE(f.prompts.messages.size(), 2);
    }

    void mathFunctionsNeedAnXAxisThatAllowsThem()
    {
        StandInWindows windows;
        ShellFixture f(&windows);
        CurrentGraph(f)->xAxisLegal = false;
        Analysis(f, KeyMathFunctions)->trigger();
        QCOMPARE(f.prompts.texts(), QStringList {NoFunctions});
        QVERIFY(windows.analyses.isEmpty());

        CurrentGraph(f)->xAxisLegal = true;
        for (MultiActionKeyType key : {KeyMathFunctions, KeyCurveFit, KeyPhotogate})
            Analysis(f, key)->trigger();
        QCOMPARE(windows.analyses.size(), 3);
        QCOMPARE(int(windows.analyses[0].dialog), int(AnalysisDialog::Functions));
        QCOMPARE(int(windows.analyses[1].dialog), int(AnalysisDialog::CurveFit));
        QCOMPARE(int(windows.analyses[2].dialog), int(AnalysisDialog::PhotogateWizard));
        QCOMPARE(f.prompts.messages.size(), 1);
    }

    void aFourierTransformOpensAGraphOfItsOwn()
    {
        StandInWindows windows;
        ShellFixture f(&windows);
        CPradovalWindow* before = f.wm().CurrentGraphWindow();
        emit f.hub().newFourierFunctionData(21, 22);
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages[0].icon, QMessageBox::Information);
        QCOMPARE(f.prompts.titles(), QStringList {QStringLiteral("Velmo")});
        QVERIFY(f.prompts.texts()[0].startsWith(QLatin1String("Your data will now create a Fourier Transform graph.")));
        StandInGraph* fourier = CurrentGraph(f);
        QVERIFY(fourier && fourier != before);
        QCOMPARE(fourier->fourier, (QList<int> {21, 22}));
        QVERIFY(static_cast<StandInGraph*>(before)->fourier.isEmpty());
    }
};

QTEST_MAIN(AnalysisCommandsTest)
#include "tst_analysis_commands.moc"
