// The graph properties dialog, run from the tool bar's Properties command:
// edits are applied on OK only and only where the user changed something,
// ranges are read in the user's locale and checked, and the dialog copes with
// no plots and with plots that go while it is open.

#include "GraphFixture.h"

#include "graph/GraphProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Looks the widget up by type and object name anywhere below the dialog. A miss gives null, and
// the callers dereference the result directly, so a widget renamed in the dialog has to be renamed
// here as well.
template <typename T> T* Field(QDialog& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

// Clicks the real button, so the dialog's own checks run first. A refused range leaves the result
// other than Accepted, which the number rule test relies on.
void PressOk(QDialog& dialog)
{
    Field<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

void PressCancel(QDialog& dialog)
{
    Field<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
}

} // namespace

// Each test builds a graph, then mostly hands RunProperties a lambda that plays the user while the
// dialog is open. The widgets are checked inside the lambda, the plots and the prompts after it
// has returned.
class GraphPropertiesTest : public QObject
{
    Q_OBJECT

    // Two plots: Force in kN (range 0 to 10) and Speed without unit (0.00042 to 5).
    static CGraphWindow* TwoPlots(GraphFixture& f)
    {
        CGraphWindow* graph = f.graph();
        CGraphPlot force = GraphFixture::Plot(f.AddSeries({1, 2, 3}), 0.0f, 10.0f);
        force.SetName(QStringLiteral("Force"));
        force.SetUnit(QStringLiteral("N"));
        // Prefix 1 turns the unit N into the "Force (kN)" entry of the plot list; Speed has no
        // unit and is listed by its bare name.
        force.SetUnitPrefix(1);
        CGraphPlot speed = GraphFixture::Plot(f.AddSeries({4, 5, 6}), 0.00042f, 5.0f, QColor(0, 0, 200));
        speed.SetName(QStringLiteral("Speed"));
        graph->AddPlot(force);
        graph->AddPlot(speed);
        return graph;
    }

    // Runs the Properties command with `act` working the dialog; the dialog's result.
    static int RunProperties(GraphFixture& f, CGraphWindow* graph, const std::function<void(QDialog&)>& act)
    {
        // Neither Rejected (0) nor Accepted (1), so a command that opens no dialog fails the
        // caller's comparison.
        int result = -1;
        // The handler holds references to this call's locals, so it must be cleared again before
        // the function returns.
        f.graphPrompts.dialogHandler = [&](QDialog& dialog) {
            // A failed QCOMPARE in here leaves only the lambda: the test is marked as failed, no
            // button is pressed, and control still comes back to this helper.
            act(dialog);
            result = dialog.result();
            return result;
        };
        graph->UpdateButtons();
        // The command is picked by its position on the tool bar, so one inserted before it shifts
        // this index.
        graph->ToolBar().Actions().at(8)->trigger();
        f.graphPrompts.dialogHandler = nullptr;
        return result;
    }

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    // Three runs on the same graph, each starting from what the one before left: the green
    // accepted in the second is what the third expects to keep.
    void editsOfTwoPlotsAreAppliedOnOkOnly()
    {
        GraphFixture f;
        CGraphWindow* graph = TwoPlots(f);
        // Cancel: nothing changes.
        f.graphPrompts.colours.enqueue(QColor(0, 160, 0));
        // The queued green answers the colour button, so Cancel has a real edit to discard;
        // without it an unchanged colour would prove nothing.
        QCOMPARE(RunProperties(f, graph,
                     [](QDialog& dialog) {
                         QCOMPARE(Field<QComboBox>(dialog, "plotsComboBox")->itemText(0), QStringLiteral("Force (kN)"));
                         QCOMPARE(Field<QComboBox>(dialog, "plotsComboBox")->itemText(1), QStringLiteral("Speed"));
                         Field<QPushButton>(dialog, "colorButton")->click();
                         PressCancel(dialog);
                     }),
            int(QDialog::Rejected));
        QCOMPARE(graph->GetPlot(0).Color(), QColor(200, 30, 30));
        QCOMPARE(f.graphPrompts.dialogs.last(), QStringLiteral("CGraphProperties"));

        // The colour of the first plot, then the second plot's style and unit prefix.
        f.graphPrompts.colours.enqueue(QColor(0, 160, 0));
        QCOMPARE(RunProperties(f, graph,
                     [](QDialog& dialog) {
                         Field<QPushButton>(dialog, "colorButton")->click();
                         // QColor(0, 160, 0) in hexadecimal: 160 is a0, hence #00a000.
                         QVERIFY(Field<QPushButton>(dialog, "colorButton")->styleSheet().contains(
                             QStringLiteral("#00a000")));
                         // Switching plots before OK shows that the colour chosen for the first
                         // plot is kept while the second is edited.
                         Field<QComboBox>(dialog, "plotsComboBox")->setCurrentIndex(1);
                         Field<QComboBox>(dialog, "plotStyleComboBox")->setCurrentIndex(3);
                         Field<QComboBox>(dialog, "unitComboBox")->setCurrentIndex(2);
                         PressOk(dialog);
                     }),
            int(QDialog::Accepted));
        QCOMPARE(graph->GetPlot(0).Color(), QColor(0, 160, 0));
        // The style and prefix chosen for Speed must not reach Force, nor Force's new colour reach
        // Speed.
        QCOMPARE(graph->GetPlot(0).LineStyle(), 0);
        QCOMPARE(graph->GetPlot(1).LineStyle(), 3);
        QCOMPARE(graph->GetPlot(1).UnitPrefix(), 2);
        QCOMPARE(graph->GetPlot(1).Color(), QColor(0, 0, 200));

        // A cancelled colour dialog leaves the colour.
        QCOMPARE(RunProperties(f, graph,
                     [](QDialog& dialog) {
                         // No colour is queued this time, which stands for the user cancelling the
                         // colour dialog.
                         Field<QPushButton>(dialog, "colorButton")->click();
                         PressOk(dialog);
                     }),
            int(QDialog::Accepted));
        QCOMPARE(graph->GetPlot(0).Color(), QColor(0, 160, 0));
    }

    void anUneditedRangeSurvivesOkExactly()
    {
        GraphFixture f;
        CGraphWindow* graph = TwoPlots(f);
        QCOMPARE(RunProperties(f, graph,
                     [](QDialog& dialog) {
                         Field<QComboBox>(dialog, "plotsComboBox")->setCurrentIndex(1);
                         QCOMPARE(Field<QLineEdit>(dialog, "minEdit")->text(), QStringLiteral("0.00042"));
                         // Auto scale disables the range fields and keeps what they hold.
                         QCheckBox* autoScale = Field<QCheckBox>(dialog, "autoScaleCheckBox");
                         QVERIFY(Field<QLineEdit>(dialog, "minEdit")->isEnabled());
                         autoScale->click();
                         QVERIFY(!Field<QLineEdit>(dialog, "minEdit")->isEnabled());
                         autoScale->click();
                         QVERIFY(Field<QLineEdit>(dialog, "maxEdit")->isEnabled());
                         QCOMPARE(Field<QLineEdit>(dialog, "minEdit")->text(), QStringLiteral("0.00042"));
                         // Leaving the plot and coming back makes the dialog put away and reload
                         // its fields without any edit, a round trip that must not alter the range
                         // either.
                         Field<QComboBox>(dialog, "plotsComboBox")->setCurrentIndex(0);
                         Field<QComboBox>(dialog, "plotsComboBox")->setCurrentIndex(1);
                         PressOk(dialog);
                     }),
            int(QDialog::Accepted));
        QCOMPARE(graph->GetPlot(1).Min(), 0.00042f);
        QCOMPARE(graph->GetPlot(1).Max(), 5.0f);
        QCOMPARE(graph->GetPlot(0).Max(), 10.0f);
    }

    void aRangeIsShownAsAPersonWritesIt_data()
    {
        QTest::addColumn<float>("min");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole tens") << 20.0f << QStringLiteral("20");
        QTest::newRow("thousands, no group separator") << -1500.0f << QStringLiteral("-1500");
        QTest::newRow("a small fraction") << 0.00042f << QStringLiteral("0.00042");
        QTest::newRow("zero") << 0.0f << QStringLiteral("0");
        QTest::newRow("beyond nine whole digits") << 1e12f << QStringLiteral("1e+12");
    }
    void aRangeIsShownAsAPersonWritesIt()
    {
        QFETCH(float, min);
        QFETCH(QString, shown);
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        // The maximum lies above every minimum in the table, even 1e12, because OK refuses a
        // minimum that is not below the maximum.
        graph->AddPlot(GraphFixture::Plot(f.AddSeries({1, 2, 3}), min, 2e12f));
        RunProperties(f, graph, [&](QDialog& dialog) {
            QCOMPARE(Field<QLineEdit>(dialog, "minEdit")->text(), shown);
            // QCOMPARE allows floats a relative difference of about one part in 100,000; for the
            // zero row the match has to be exact.
            PressOk(dialog);
        });
        // Shown so, it reads back as the same range.
        QCOMPARE(graph->GetPlot(0).Min(), min);
    }

    // The program's one number rule, whatever the system's locale (here a
    // German one, whose decimal point is a comma): the point as shown, and a
    // comma typed for it.
    void rangesAreReadByTheProgramsNumberRuleAndChecked_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<float>("stored");
        QTest::newRow("a decimal point") << QStringLiteral("2.5") << QStringLiteral("10") << true << 2.5f;
        QTest::newRow("a decimal comma") << QStringLiteral("1,5") << QStringLiteral("10") << true << 1.5f;
        // The refused rows expect 0, the minimum Force starts with, since a refused range must not
        // be written.
        QTest::newRow("not a number") << QStringLiteral("abc") << QStringLiteral("10") << false << 0.0f;
        QTest::newRow("minimum above maximum") << QStringLiteral("20") << QStringLiteral("10") << false << 0.0f;
        QTest::newRow("minimum at maximum") << QStringLiteral("10") << QStringLiteral("10") << false << 0.0f;
    }
    void rangesAreReadByTheProgramsNumberRuleAndChecked()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(bool, accepted);
        QFETCH(float, stored);
        // Set before the dialog exists, because widgets take the default locale when they are
        // created. In German the point separates groups, so "2.5" gives 2.5 only if the dialog
        // does not read by the locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        GraphFixture f;
        CGraphWindow* graph = TwoPlots(f);
        const int result = RunProperties(f, graph, [&](QDialog& dialog) {
            Field<QLineEdit>(dialog, "minEdit")->setText(min);
            Field<QLineEdit>(dialog, "maxEdit")->setText(max);
            PressOk(dialog);
            // After a refusal the dialog is still waiting for the user, so Cancel ends it and the
            // run reports Rejected.
            if (dialog.result() != QDialog::Accepted)
                PressCancel(dialog);
        });
        // The default locale is shared by the whole process. It is put back before the checks,
        // because a failing QCOMPARE returns at once and would leave later tests in German.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(result == QDialog::Accepted, accepted);
        QCOMPARE(graph->GetPlot(0).Min(), stored);
        // A message must appear exactly when the range is refused: an empty list goes with
        // accepted, a filled one with refused.
        QCOMPARE(f.graphPrompts.messages.isEmpty(), accepted);
    }

    // Only what the user changed is written back: the rest keeps what the
    // graph holds when OK is pressed, and a plot that went meanwhile is left alone.
    void onlyChangedFieldsAreWrittenToThePlotsStillThere()
    {
        GraphFixture f;
        CGraphWindow* graph = TwoPlots(f);
        // Taken now, as the plot can no longer be asked for its key once it has gone.
        const int gone = graph->GetPlot(0).Key();
        QCOMPARE(RunProperties(f, graph,
                     [&](QDialog& dialog) {
                         Field<QComboBox>(dialog, "plotsComboBox")->setCurrentIndex(1);
                         Field<QComboBox>(dialog, "plotStyleComboBox")->setCurrentIndex(2);
                         Field<QComboBox>(dialog, "plotsComboBox")->setCurrentIndex(0);
                         // Leaves the first plot selected and with an edit pending, so OK meets a
                         // change whose plot no longer exists.
                         Field<QComboBox>(dialog, "plotStyleComboBox")->setCurrentIndex(1);
                         // Meanwhile the graph scales its second plot and loses its first.
                         CGraphPlot speed = graph->GetPlot(1);
                         // The dialog opened with a maximum of 5; if OK wrote back the whole plot
                         // instead of the changed style, this 7 would be lost.
                         speed.SetRange(speed.Min(), 7.0f);
                         graph->UpdatePlot(speed, 1);
                         f.store().DeleteDataBranch(gone);
                         // The graph drops the plot on this signal, and Speed moves from index 1
                         // to 0. Edits matched by position would then land on the wrong plot.
                         emit f.hub().dataKeyIsDeleted(gone);
                         PressOk(dialog);
                     }),
            int(QDialog::Accepted));
        QCOMPARE(graph->GetNumPlots(), 1);
        QCOMPARE(graph->GetPlot(0).Name(), QStringLiteral("Speed"));
        // 2 is the style chosen for Speed; a 1 here would be the edit meant for the deleted Force.
        QCOMPARE(graph->GetPlot(0).LineStyle(), 2);
        QCOMPARE(graph->GetPlot(0).Max(), 7.0f);
    }

    void withoutPlotsTheDialogEditsNothing()
    {
        GraphFixture f;
        CGraphWindow* graph = f.graph();
        // Built directly rather than through the tool bar, and never shown; clicking OK still sets
        // its result.
        CGraphProperties dialog(f.graphPrompts);
        dialog.Init(graph->Model());
        QVERIFY(!Field<QLineEdit>(dialog, "minEdit")->isEnabled());
        // With no plot selected, this change has nothing to apply to and must not reach into the
        // empty plot list.
        Field<QComboBox>(dialog, "plotStyleComboBox")->setCurrentIndex(2);
        PressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(graph->GetNumPlots(), 0);
    }
};

// Supplies a main() with the QApplication that widgets need, and runs the private slots, once per
// row where a matching _data slot exists.
QTEST_MAIN(GraphPropertiesTest)
#include "tst_graph_properties.moc"
