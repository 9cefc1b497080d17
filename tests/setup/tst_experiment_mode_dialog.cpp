// The "Sampling Mode" dialog: the timing methods it offers by the number of
// photogates, the width or distance field of each measurement and method, Done
// only for a complete and acceptable choice, a negative length refused, the
// method stored being the one shown, numbers read in the locale the field
// checks them in, and the fall-back to Auto Sampling when the last gate goes.

#include "Pictures.h"
#include "PrivateConfig.h"
#include "ScriptedPrompts.h"

#include "setup/ExperimentModeDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {

// The numbers are what the dialog stores as timing.measurement. They are also positions in the
// measurement list, but not while its "Measurement" placeholder stands in front: Velocity is 1,
// yet sits at index 2 until something is chosen.
enum Measurement { Time = 0, Velocity = 1, Acceleration = 2 };

// Gives null when no descendant has both this object name and this type. The accessors of Opened
// use the result unchecked, so the names they pass must stay in step with those set in the dialog.
template <typename Widget> Widget* Child(QDialog& dialog, const char* name)
{
    return dialog.findChild<Widget*>(QLatin1String(name));
}

// Copies the whole list in order, placeholder included, so one comparison checks the count, the
// order and the presence of the placeholder together.
QStringList Items(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The dialog as the window manager opens it: timing choices and gates, the run
// mode, then the gate count once more; shown.
struct Opened {
    // A measurement or method of -1 means that nothing has been chosen yet. The default lengths
    // differ, 3 and 20, so a test can tell which of the two the field shows.
    Opened(int measurement, int method, int gates, int runMode, float width = 3.0f, float distance = 20.0f)
        : dialog(prompts)
    {
        IExperimentModeView::Timing timing;
        timing.measurement = measurement;
        timing.method = method;
        timing.width = width;
        timing.distance = distance;
        dialog.SetTiming(timing, gates);
        dialog.Init(runMode);
        dialog.UpdateStatus(gates);
        // Several tests use isVisible() to tell a dialog that refused to close from one that did,
        // which works only if it was shown first.
        dialog.show();
    }

    QComboBox* measurements() { return Child<QComboBox>(dialog, "measurementComboBox"); }
    QComboBox* methods() { return Child<QComboBox>(dialog, "methodComboBox"); }
    QLineEdit* field() { return Child<QLineEdit>(dialog, "timingParameterEdit"); }
    QLabel* parameter() { return Child<QLabel>(dialog, "parameterLabel"); }
    QLabel* picture() { return Child<QLabel>(dialog, "timingImage"); }
    QPushButton* button(const char* name) { return Child<QPushButton>(dialog, name); }
    bool doneEnabled() { return button("okButton")->isEnabled(); }
    // Page 0 belongs to Auto Sampling and page 1 to the timing run, the same numbers that
    // RunMode() gives.
    int page() { return Child<QTabWidget>(dialog, "modesTab")->currentIndex(); }
    // The user types a new text into the field.
    void type(const QString& text)
    {
        // Selecting everything and pressing Backspace empties the field. The characters then
        // arrive one by one, so the dialog handles each intermediate text as it would for a user.
        // With an empty text just the deletion takes place.
        field()->selectAll();
        QTest::keyClick(field(), Qt::Key_Backspace);
        QTest::keyClicks(field(), text);
    }

    // Must stay declared before the dialog: members are built in this order and destroyed in
    // reverse, and the dialog is constructed from the prompts and reports its messages to them.
    CScriptedPrompts prompts;
    CExperimentModeDialog dialog;
};

} // namespace

class TestExperimentModeDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void aFreshSetupShowsBothPlaceholdersAndNoDone()
    {
        // Nothing chosen, two gates, timing run. Two gates matter because "Between gates" is
        // expected in the method list even before a measurement is picked.
        Opened o(-1, -1, 2, 1);
        QCOMPARE(o.dialog.windowTitle(), QStringLiteral("Sampling Mode"));
        QCOMPARE(o.page(), 1);
        QVERIFY(o.button("timingRunButton")->isChecked());
        QVERIFY(!o.button("normalRunButton")->isChecked());
        QCOMPARE(Items(o.measurements()), (QStringList {"Measurement", "Time", "Velocity", "Acceleration"}));
        QCOMPARE(Items(o.methods()), (QStringList {"Method", "At one gate", "Between gates"}));
        QVERIFY(!o.methods()->isEnabled());
        // isHidden() asks about the widget itself. isVisible() would also be false for a widget
        // that merely sits on a tab page not in front, and so could not show that the dialog hid
        // it.
        QVERIFY(o.picture()->isHidden());
        QVERIFY(o.field()->isHidden());
        QVERIFY(o.parameter()->isHidden());
        QVERIFY(!o.doneEnabled());
        // Auto Sampling needs no choice.
        QTest::mouseClick(o.button("normalRunButton"), Qt::LeftButton);
        QCOMPARE(o.page(), 0);
        QCOMPARE(o.dialog.RunMode(), 0);
        QVERIFY(o.doneEnabled());
        SavePicture(o.dialog, QStringLiteral("sampling-mode-auto.png"));
    }

    // Qt Test runs this slot first and then the test of the same name once per row; the QFETCH
    // names and types there must match these columns. "Between gates" needs two gates, and the
    // pendulum is offered for Time alone.
    void theMethodsOfferedFollowThePhotogates_data()
    {
        QTest::addColumn<int>("gates");
        QTest::addColumn<int>("measurement");
        QTest::addColumn<QStringList>("methods");
        const QString one = QStringLiteral("At one gate");
        const QString between = QStringLiteral("Between gates");
        const QString pendulum = QStringLiteral("Pendulum (one gate)");
        // With one gate the pendulum is second in the list, with two gates it is third, so a list
        // index does not identify a method across gate counts.
        QTest::newRow("time, one gate") << 1 << int(Time) << QStringList {one, pendulum};
        QTest::newRow("time, two gates") << 2 << int(Time) << QStringList {one, between, pendulum};
        QTest::newRow("velocity, one gate") << 1 << int(Velocity) << QStringList {one};
        QTest::newRow("velocity, three gates") << 3 << int(Velocity) << QStringList {one, between};
        QTest::newRow("acceleration, one gate") << 1 << int(Acceleration) << QStringList {one};
        QTest::newRow("acceleration, two gates") << 2 << int(Acceleration) << QStringList {one, between};
    }
    void theMethodsOfferedFollowThePhotogates()
    {
        QFETCH(int, gates);
        QFETCH(int, measurement);
        QFETCH(QStringList, methods);
        // Method 0, "At one gate", is offered in every row of the data, so a valid choice is
        // stored and neither list carries a placeholder.
        Opened o(measurement, 0, gates, 1);
        QCOMPARE(Items(o.methods()), methods);
        QCOMPARE(Items(o.measurements()), (QStringList {"Time", "Velocity", "Acceleration"}));
        QCOMPARE(o.measurements()->currentIndex(), measurement);
        QVERIFY(o.methods()->isEnabled());
        QVERIFY(o.doneEnabled());
    }

    void choosingAMeasurementAsksForTheMethodAgain()
    {
        Opened o(-1, -1, 2, 1);
        o.measurements()->setCurrentIndex(2); // Velocity, after the placeholder
        QCOMPARE(o.dialog.GetTiming().measurement, int(Velocity));
        QCOMPARE(o.dialog.GetTiming().method, -1);
        // The placeholder goes once a measurement is chosen, which moves Velocity from index 2 to
        // index 1. The method list still has its own, as no method is chosen.
        QCOMPARE(Items(o.measurements()), (QStringList {"Time", "Velocity", "Acceleration"}));
        QCOMPARE(Items(o.methods()), (QStringList {"Method", "At one gate", "Between gates"}));
        QVERIFY(o.methods()->isEnabled());
        QVERIFY(!o.doneEnabled());

        // Index 2 counts the placeholder: "Method" 0, "At one gate" 1, "Between gates" 2. The
        // stored method must therefore be 1, one less than the index.
        o.methods()->setCurrentIndex(2);
        QCOMPARE(o.dialog.GetTiming().method, 1);
        QCOMPARE(Items(o.methods()), (QStringList {"At one gate", "Between gates"}));
        QVERIFY(!o.picture()->isHidden());
        QVERIFY(o.doneEnabled());

        // Another measurement: the method is gone and Done with it.
        o.measurements()->setCurrentIndex(0);
        // Index 0 meant Time here, because the measurement list had already lost its placeholder.
        QCOMPARE(o.dialog.GetTiming().measurement, int(Time));
        QCOMPARE(o.dialog.GetTiming().method, -1);
        QCOMPARE(Items(o.methods()), (QStringList {"Method", "At one gate", "Between gates", "Pendulum (one gate)"}));
        QVERIFY(!o.doneEnabled());
        QVERIFY(o.picture()->isHidden());
    }

    void aStoredBetweenGatesWithOneGateIsStoredAsTheMethodShown()
    {
        // Method 1 needs two gates but one is present, so the stored choice is not in the list and
        // the dialog has to settle on another.
        Opened o(Velocity, 1, 1, 1);
        QCOMPARE(o.methods()->currentText(), QStringLiteral("At one gate"));
        // Velocity between gates would ask for a distance. "Width" shows that the field follows
        // the method on display and not the stored one.
        QCOMPARE(o.parameter()->text(), QStringLiteral("Width"));
        QTest::mouseClick(o.button("okButton"), Qt::LeftButton);
        QCOMPARE(o.dialog.result(), int(QDialog::Accepted));
        // The user changed nothing before Done, yet the result is 0 and not the 1 passed in.
        QCOMPARE(o.dialog.GetTiming().method, 0);
        QCOMPARE(o.dialog.RunMode(), 1);
    }

    void theLengthFieldShowsAndEditsTheValueItNames_data()
    {
        QTest::addColumn<int>("measurement");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("label"); // empty: no field
        QTest::addColumn<QString>("shown");
        // Velocity between gates is the one row that uses the distance. Acceleration between gates
        // still asks for the width, so the label depends on measurement and method together.
        QTest::newRow("velocity between gates") << int(Velocity) << 1 << "Distance" << "20";
        QTest::newRow("velocity at one gate") << int(Velocity) << 0 << "Width" << "2.7";
        QTest::newRow("acceleration at one gate") << int(Acceleration) << 0 << "Width" << "2.7";
        QTest::newRow("acceleration between gates") << int(Acceleration) << 1 << "Width" << "2.7";
        QTest::newRow("time at one gate") << int(Time) << 0 << "" << "";
        QTest::newRow("time, pendulum") << int(Time) << 2 << "" << "";
    }
    void theLengthFieldShowsAndEditsTheValueItNames()
    {
        QFETCH(int, measurement);
        QFETCH(int, method);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        // As a float, 2.7 is really about 2.70000005, so the expected text "2.7" also checks that
        // the dialog rounds it for display.
        Opened o(measurement, method, 2, 1, 2.7f, 20.0f);
        QVERIFY(!o.picture()->isHidden());
        QVERIFY(!o.picture()->pixmap(Qt::ReturnByValue).isNull());
        // Time needs no length, with a gate or as a pendulum: the field and its label are hidden,
        // and Done is offered without any input.
        if (label.isEmpty()) {
            QVERIFY(o.field()->isHidden());
            QVERIFY(o.parameter()->isHidden());
            QVERIFY(o.doneEnabled());
            return;
        }
        QVERIFY(!o.field()->isHidden());
        QCOMPARE(o.parameter()->text(), label);
        QCOMPARE(o.field()->text(), shown);
        QCOMPARE(Child<QLabel>(o.dialog, "unitLabel")->text(), QStringLiteral("cm"));
        o.type(QStringLiteral("12.5"));
        const IExperimentModeView::Timing timing = o.dialog.GetTiming();
        QCOMPARE(label == "Distance" ? timing.distance : timing.width, 12.5f);
        // The length that is not on display must come through the edit unchanged: 2.7 for the
        // width when the distance was typed, 20 for the distance when the width was.
        QCOMPARE(label == "Distance" ? timing.width : timing.distance, label == "Distance" ? 2.7f : 20.0f);
        SavePicture(o.dialog, QStringLiteral("sampling-mode-%1-%2.png").arg(measurement).arg(method));
    }

    void anIncompleteNumberOffersNoDone_data()
    {
        // Each text could still grow into a valid number, so the field cannot refuse it during
        // typing; Done has to be withheld instead.
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("a sign alone") << "-";
        QTest::newRow("an exponent without digits") << "1e";
    }
    void anIncompleteNumberOffersNoDone()
    {
        QFETCH(QString, typed);
        Opened o(Acceleration, 0, 1, 1);
        o.type(typed);
        QVERIFY(!o.doneEnabled());
        // Done must come back as soon as the text is a number again, and the value must be the new
        // one, not the initial width of 3.
        o.type(QStringLiteral("4"));
        QVERIFY(o.doneEnabled());
        QCOMPARE(o.dialog.GetTiming().width, 4.0f);
    }

    void aNegativeLengthIsRefusedInEitherMode()
    {
        Opened o(Velocity, 0, 1, 1);
        o.type(QStringLiteral("-2"));
        QCOMPARE(o.dialog.GetTiming().width, -2.0f);
        // -2 is a complete number, so Done stays enabled and the value is stored. The refusal
        // comes only when Done is clicked, with a message and the dialog left open.
        QVERIFY(o.doneEnabled());
        QTest::mouseClick(o.button("okButton"), Qt::LeftButton);
        QVERIFY(o.dialog.isVisible());
        QCOMPARE(o.prompts.texts(), QStringList {"Paramter cannot be negative."});
        QCOMPARE(o.prompts.messages.first().icon, QMessageBox::Critical);
        QCOMPARE(o.prompts.titles(), QStringList {QString()});

        // Auto Sampling does not show the field, and still refuses it.
        QTest::mouseClick(o.button("normalRunButton"), Qt::LeftButton);
        QTest::mouseClick(o.button("okButton"), Qt::LeftButton);
        QVERIFY(o.dialog.isVisible());
        // One message from the timing page and one from this attempt: the length check does not
        // depend on the run mode.
        QCOMPARE(o.prompts.messages.size(), 2);

        QTest::mouseClick(o.button("timingRunButton"), Qt::LeftButton);
        o.type(QStringLiteral("2"));
        QTest::mouseClick(o.button("okButton"), Qt::LeftButton);
        QVERIFY(!o.dialog.isVisible());
        QCOMPARE(o.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(o.dialog.GetTiming().width, 2.0f);
    }

    // The program's one number rule, whatever the system's locale: shown with
    // a point on a German desktop, and a typed comma taken for the point.
    void theLengthIsShownAndReadByTheProgramsNumberRule()
    {
        ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
        // The dialog is built after the locale is switched, so whatever it takes from the default
        // locale is German, where 2.5 would be written 2,5.
        Opened o(Velocity, 1, 2, 1, 3.0f, 2.5f);
        QCOMPARE(o.field()->text(), QStringLiteral("2.5"));
        o.type(QStringLiteral("7,25"));
        // The field itself changes the comma into a point, so what the user sees is also what is
        // read as 7.25.
        QCOMPARE(o.field()->text(), QStringLiteral("7.25"));
        QVERIFY(o.doneEnabled());
        QCOMPARE(o.dialog.GetTiming().distance, 7.25f);
        o.type(QStringLiteral("4.5"));
        QCOMPARE(o.dialog.GetTiming().distance, 4.5f);
    }

    void theModeFallsBackToAutoSamplingWhenTheLastGateGoes()
    {
        Opened o(Time, 0, 1, 1);
        QVERIFY(o.button("timingRunButton")->isEnabled());
        QCOMPARE(o.page(), 1);
        // Without a gate no timing run is possible, so the dialog must leave run mode 1 by itself
        // and disable its button. Done stays available because Auto Sampling needs no further
        // choice.
        o.dialog.UpdateStatus(0);
        QCOMPARE(o.dialog.RunMode(), 0);
        QCOMPARE(o.page(), 0);
        QVERIFY(o.button("normalRunButton")->isChecked());
        QVERIFY(!o.button("timingRunButton")->isChecked());
        QVERIFY(!o.button("timingRunButton")->isEnabled());
        QVERIFY(o.doneEnabled());

        // A gate again: the timing run may be chosen; two: between gates too.
        o.dialog.UpdateStatus(1);
        QVERIFY(o.button("timingRunButton")->isEnabled());
        // A returning gate only makes the timing run available again; the mode stays at 0 until
        // the user clicks.
        QCOMPARE(o.dialog.RunMode(), 0);
        o.dialog.UpdateStatus(2);
        QTest::mouseClick(o.button("timingRunButton"), Qt::LeftButton);
        QCOMPARE(o.dialog.RunMode(), 1);
        // No "Method" placeholder appears, so the earlier choice of method outlived the time
        // without gates.
        QCOMPARE(Items(o.methods()), (QStringList {"At one gate", "Between gates", "Pendulum (one gate)"}));
        // Down to one while Between gates is chosen: the list and the choice follow.
        o.methods()->setCurrentIndex(1);
        QCOMPARE(o.dialog.GetTiming().method, 1);
        o.dialog.UpdateStatus(1);
        QCOMPARE(Items(o.methods()), (QStringList {"At one gate", "Pendulum (one gate)"}));
        QCOMPARE(o.methods()->currentText(), QStringLiteral("At one gate"));
        // Method 1 is no longer offered with one gate, so the choice drops to 0, the first entry,
        // and not to "nothing chosen".
        QCOMPARE(o.dialog.GetTiming().method, 0);
    }

    void cancelEscapeAndClosingRejectTheDialog_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("closed") << 2;
    }
    void cancelEscapeAndClosingRejectTheDialog()
    {
        QFETCH(int, way);
        Opened o(Velocity, 0, 2, 1);
        QSignalSpy finished(&o.dialog, &QDialog::finished);
        // The edit comes first so that the dialog is rejected with a changed field.
        o.type(QStringLiteral("9"));
        // Escape is sent to the line edit and not to the dialog, so it must pass on from the field
        // to its parent to have any effect.
        if (way == 0)
            QTest::mouseClick(o.button("cancelButton"), Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(o.field(), Qt::Key_Escape);
        else
            o.dialog.close();
        QVERIFY(!o.dialog.isVisible());
        // One signal exactly: closing must not report the end of the dialog a second time.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it; without that the meta-object code would be missing at link time.
QTEST_MAIN(TestExperimentModeDialog)
#include "tst_experiment_mode_dialog.moc"
