// The analysis dialogs the program opens through its window factory: the Math
// functions command on the current graph runs the functions dialog, whose
// result is made under its source and announced to the windows; Curve fit fits
// the plot carrying the cursor, and Statistics shows the figures of its range.

#include "HubSpy.h"
#include "ShellFixture.h"

#include "ScriptedPrompts.h"
#include "graph/GraphPlot.h"
#include "graph/GraphWindow.h"
#include "shell/ShellWindows.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// Runs analysis commands on a main window built by the shell fixture and checks the dialog each
// one opens and what it leaves behind. A test first puts a series in the data store and on the
// current graph with PlotSeries, then switches the cursor on where the command takes its series
// from it. The dialogs are answered by a handler held in the scripted prompts, so the handler has
// to be in place before the action is triggered. Results are read back from the store, from
// signals caught on the hub, or from values the handler copied out of the dialog.
class ProgramAnalysisTest : public QObject
{
    Q_OBJECT

    // A run with one series of the given values, 0.1 s apart, plotted in the
    // shell's current graph.
    static int PlotSeries(ShellFixture& f, CGraphWindow& graph, const QVector<double>& y)
    {
        CDataManager& store = f.logic()->DataManager();
        CDataFolder* run = store.CreateDataFolder();
        // The new branch is given the run's key here, and the run is told of the branch on the
        // next line: the link is recorded from both sides.
        const int key = store.CreateDataBranch(SpecialSensorNone, 0.1, 0, 0, run->Key());
        run->AddBranchKey(key);
        CDataBranch* series = store.GetDataBranch(key);
        series->Rename(QStringLiteral("Voltage"));
        series->SetUnit(QStringLiteral("V"));
        series->AppendSamples(0.0, 1.0, y.constData(), y.size());
        CGraphPlot plot;
        plot.SetKey(key);
        graph.AddPlot(plot);
        return key;
    }

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void curveFitFitsThePlotCarryingTheCursor()
    {
        CScriptedPrompts prompts;
        // The order of these three matters: the factory uses the prompts and the fixture uses the
        // factory, so destruction in reverse order ends the fixture first.
        CShellWindows windows(prompts);
        ShellFixture f(&windows);
        auto* graph = qobject_cast<CGraphWindow*>(f.wm().CurrentGraphWindow());
        QVERIFY(graph);
        // Each value is 2 above the last at 0.1 s steps, a straight line rising 20 V per second.
        const int key = PlotSeries(f, *graph, {1, 3, 5, 7, 9, 11});
        graph->OnCursor();
        int first = -1, second = -1, third = -1;
        // Confirms the cursor sits on this series before the command relies on it. The three
        // positions are not examined.
        QCOMPARE(graph->GetCursorsInfo(first, second, third), key);

        // The linear fit, as the dialog offers it first.
        prompts.dialogHandler = [&](QDialog& dialog) {
            // click() runs the button's slots before it returns, so the dialog's result is already
            // set when it is read.
            dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
            return dialog.result();
        };
        // The spy counts only what is emitted after it is connected, so it is made before the
        // trigger.
        HubSpy announced(&f.hub(), &CPradovalSignals::newFunctionData);
        f.window->updateActions();
        QVERIFY(f.Action(KeyCurveFit)->isEnabled());
        f.Action(KeyCurveFit)->trigger();
        QCOMPARE(prompts.dialogs, QStringList {QStringLiteral("CurveFitDialog")});
        QCOMPARE(prompts.messages.size(), 0);
        const CDataBranch* series = f.logic()->DataManager().GetDataBranch(key);
        const QVector<int> children = series->ChildKeys().GetRange(0);
        // Also protects the first() calls below, which must not be made on an empty list.
        QCOMPARE(children.size(), 1);
        QCOMPARE(announced.count(), 1);
        // The signal carries the new series' key first and its source's key second.
        QCOMPARE(announced.first().at(0).toInt(), children.first());
        QCOMPARE(announced.first().at(1).toInt(), key);
    }

    void statisticsShowsTheFiguresOfTheSelectedPlot()
    {
        CScriptedPrompts prompts;
        CShellWindows windows(prompts);
        ShellFixture f(&windows);
        auto* graph = qobject_cast<CGraphWindow*>(f.wm().CurrentGraphWindow());
        QVERIFY(graph);
        // Four samples with the maximum, 8, in second place, so showing the first or last sample
        // as the maximum would fail.
        PlotSeries(f, *graph, {4, 8, 6, 2});
        graph->OnCursor();

        QString samples;
        QString maximum;
        prompts.dialogHandler = [&](QDialog& dialog) {
            auto* count = dialog.findChild<QLabel*>(QStringLiteral("samplesLabel"));
            // The figures come from the thread pool; the test compares them below.
            (void)QTest::qWaitFor([&] { return count->text() == QLatin1String("4"); }, 5000);
            // Copied even when the wait above times out, so the comparison after the trigger fails
            // showing the text that was there.
            samples = count->text();
            maximum = dialog.findChild<QLabel*>(QStringLiteral("maxLabel"))->text();
            dialog.findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
            return dialog.result();
        };
        f.Action(KeyStatistics)->trigger();
        QCOMPARE(prompts.dialogs, QStringList {QStringLiteral("StatisticsDialog")});
        QCOMPARE(samples, QStringLiteral("4"));
        // Only the start and the unit are fixed, leaving the number of decimals open: "8 V" and
        // "8.000 V" both pass, "18 V" does not.
        QVERIFY2(maximum.startsWith(QLatin1Char('8')), qPrintable(maximum));
        QVERIFY(maximum.endsWith(QLatin1String(" V")));
    }

    // Each dialog on a series opens centred on the main window, kept inside
    // the screen, and its title names the series.
    void theDialogsOnASeriesOpenCentredAndNameIt_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QRect>("mainWindow");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect inside = screen.adjusted(20, 30, -20, -30);
        // Mostly off the screen's right and bottom edges.
        const QRect hanging(screen.right() - 200, screen.bottom() - 150, 760, 540);
        QTest::newRow("statistics") << int(KeyStatistics) << "Statistics - Voltage (Run 1)" << inside;
        QTest::newRow("averaging") << int(KeyAverage) << "Averaging - Voltage (Run 1)" << inside;
        QTest::newRow("curve fit") << int(KeyCurveFit) << "Curve Fit - Voltage (Run 1)" << inside;
        // Here the window's left edge is at right() - 200 and its top at bottom() - 150. As
        // right() and bottom() are the last pixels inside, 201 of its 760 columns and 151 of its
        // 540 rows are on the screen.
        QTest::newRow("statistics, window off the screen")
            << int(KeyStatistics) << "Statistics - Voltage (Run 1)" << hanging;
    }
    void theDialogsOnASeriesOpenCentredAndNameIt()
    {
        QFETCH(int, command);
        QFETCH(QString, title);
        QFETCH(QRect, mainWindow);
        CScriptedPrompts prompts;
        CShellWindows windows(prompts);
        ShellFixture f(&windows);
        f.window->showNormal(); // the program opens maximised
        f.window->setGeometry(mainWindow);
        QCoreApplication::processEvents();
        // The placement checks below mean something only if the window really took the requested
        // geometry.
        QCOMPARE(f.window->geometry(), mainWindow);
        auto* graph = qobject_cast<CGraphWindow*>(f.wm().CurrentGraphWindow());
        QVERIFY(graph);
        const int key = PlotSeries(f, *graph, {4, 8, 6, 2, 5, 7, 1, 3, 9, 4});
        // Gives the run the name that the expected titles carry in brackets.
        f.logic()->DataManager().GetDataFolderByBranch(key)->SetName(QStringLiteral("Run 1"));
        graph->OnCursor();

        QString shownTitle;
        QRect frame;
        prompts.dialogHandler = [&](QDialog& dialog) {
            shownTitle = dialog.windowTitle();
            // Where it opens, its frame included.
            dialog.show();
            QCoreApplication::processEvents();
            frame = dialog.frameGeometry();
            // With VELMO_PICTURES naming a folder, each row also saves a picture there; without it
            // the block is skipped and the checks are the same.
            const QString folder = qEnvironmentVariable("VELMO_PICTURES");
            if (!folder.isEmpty()) {
                QTest::qWait(200); // the statistics come from the thread pool
                QPixmap picture = f.window->grab();
                QPainter painter(&picture);
                // Both origins exclude the window frames, so the dialog lands where it stands over
                // the window: at (300, 200) over a window at (20, 30) it is drawn at (280, 170).
                // Parts beyond the window are cut off.
                painter.drawPixmap(dialog.geometry().topLeft() - f.window->geometry().topLeft(), dialog.grab());
                painter.end();
                picture.save(QDir(folder).filePath(QStringLiteral("%1.png").arg(QTest::currentDataTag())));
            }
            dialog.hide();
            return int(QDialog::Rejected);
        };
        f.window->updateActions();
        f.Action(MultiActionKeyType(command))->trigger();
        QCOMPARE(prompts.dialogs.size(), 1);
        QCOMPARE(shownTitle, title);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A frame the handler never filled in is a null rectangle, which contains() refuses, so
        // this fails too if no dialog was shown.
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())));
        // A window hanging off the screen cannot have a dialog both centred on it and wholly
        // visible, so the centre is compared only when the window fits.
        if (screen.contains(f.window->frameGeometry()))
            QCOMPARE(frame.center(), f.window->frameGeometry().center());
    }

    void mathFunctionsOpensTheFunctionsDialogOnTheCurrentGraph()
    {
        CScriptedPrompts prompts;
        CShellWindows windows(prompts);
        ShellFixture f(&windows);
        auto* graph = qobject_cast<CGraphWindow*>(f.wm().CurrentGraphWindow());
        QVERIFY(graph);

        const int key = PlotSeries(f, *graph, {1, -2, 3});
        CDataManager& store = f.logic()->DataManager();
        // Read again after the dialog has added a branch, so this relies on the store leaving
        // existing branches where they are.
        const CDataBranch* series = store.GetDataBranch(key);

        QStringList rows;
        prompts.dialogHandler = [&](QDialog& dialog) {
            auto* sources = dialog.findChild<QComboBox*>(QStringLiteral("G1_Combo"));
            // Without the combo box the list stays empty, and the comparison of rows fails instead
            // of the loop crashing.
            for (int i = 0; sources && i < sources->count(); ++i)
                rows << sources->itemText(i);
            dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
            return dialog.result();
        };
        HubSpy announced(&f.hub(), &CPradovalSignals::newFunctionData);
        f.window->updateActions();
        QVERIFY(f.Action(KeyMathFunctions)->isEnabled());
        f.Action(KeyMathFunctions)->trigger();
        QCOMPARE(prompts.dialogs, QStringList {QStringLiteral("FunctionsDialog")});
        // The test never names the run, so "Run 1" is the name the program itself gives it.
        QCOMPARE(rows, QStringList {QStringLiteral("Run 1: Voltage")});

        // abs(Voltage) under Voltage.
        const QVector<int> children = series->ChildKeys().GetRange(0);
        QCOMPARE(children.size(), 1);
        const CDataBranch* result = store.GetDataBranch(children.first());
        QCOMPARE(result->Name(), QStringLiteral("abs(Voltage)"));
        QCOMPARE(result->Unit(), QStringLiteral("V"));
        // Sample 1 of the source is -2, so 2.0 shows the function was applied; a plain copy would
        // still be negative.
        QCOMPARE(result->GetYSample(1), 2.0);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.first().at(0).toInt(), result->Key());
        QCOMPARE(announced.first().at(1).toInt(), key);
    }
};

QTEST_MAIN(ProgramAnalysisTest)
#include "tst_program_analysis.moc"
