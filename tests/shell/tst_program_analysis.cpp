// The analysis dialogs the program opens through its window factory: the Math
// functions command on the current graph runs the functions dialog, whose
// result is made under its source and announced to the windows.

#include "ShellFixture.h"

#include "ScriptedPrompts.h"
#include "graph/GraphPlot.h"
#include "graph/GraphWindow.h"
#include "shell/ShellWindows.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class ProgramAnalysisTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void mathFunctionsOpensTheFunctionsDialogOnTheCurrentGraph()
    {
        CScriptedPrompts prompts;
        CShellWindows windows(prompts);
        ShellFixture f(&windows);
        auto* graph = qobject_cast<CGraphWindow*>(f.wm().m_pCurrentGraphWindow.data());
        QVERIFY(graph);

        // A run with one series, plotted.
        CDataManager& store = f.logic()->DataManager();
        CDataFolder* run = store.CreateDataFolder();
        const int key = store.CreateDataBranch(SpecialSensorNone, 0.1, 0, 0, run->m_Key);
        run->AddBranchKey(key);
        CDataBranch* series = store.GetDataBranch(key);
        series->m_Name = QStringLiteral("Voltage");
        series->m_Unit = QStringLiteral("V");
        const QVector<double> y {1, -2, 3};
        series->AppendSamples(0.0, 1.0, y.constData(), y.size());
        CGraphPlot plot;
        plot.m_key = key;
        graph->AddPlot(plot);

        QStringList rows;
        prompts.dialogHandler = [&](QDialog& dialog) {
            auto* sources = dialog.findChild<QComboBox*>(QStringLiteral("G1_Combo"));
            for (int i = 0; sources && i < sources->count(); ++i)
                rows << sources->itemText(i);
            dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
            return dialog.result();
        };
        QSignalSpy announced(&f.hub(), &CPradovalSignals::newFunctionData);
        f.window->updateActions();
        QVERIFY(f.Action(KeyMathFunctions)->isEnabled());
        f.Action(KeyMathFunctions)->trigger();
        QCOMPARE(prompts.dialogs, QStringList {QStringLiteral("FunctionsDialog")});
        QCOMPARE(rows, QStringList {QStringLiteral("Run 1: Voltage")});

        // abs(Voltage) under Voltage.
        const QVector<int> children = series->m_ChildKeys.GetRange(0);
        QCOMPARE(children.size(), 1);
        const CDataBranch* result = store.GetDataBranch(children.first());
        QCOMPARE(result->m_Name, QStringLiteral("abs(Voltage)"));
        QCOMPARE(result->m_Unit, QStringLiteral("V"));
        QCOMPARE(result->GetYSample(1), 2.0);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.first().at(0).toInt(), result->m_Key);
        QCOMPARE(announced.first().at(1).toInt(), key);
    }
};

QTEST_MAIN(ProgramAnalysisTest)
#include "tst_program_analysis.moc"
