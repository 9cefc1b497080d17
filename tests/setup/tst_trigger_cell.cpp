// The Trigger cells of the full set-up table and their dialog, against the
// simulated wireless logger: a delay or a level trigger accepted in the dialog
// reaches the set-up model as the controller and the logger read it; Cancel
// changes nothing; the radio buttons select with one click, turn off with a
// click on the selected one, and never clear another channel's trigger, also
// when a channel's sensor changes.

#include "SetupWindowsFixture.h"

#include "setup/FullSetupTriggerColumn.h"
#include "setup/TriggerDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Sensor ids, as Connect, GetTriggeringLevels and sensorChanged take them. The level tests pick
// levels by index up to 3, so they depend on Voltage offering at least four on the simulated
// logger.
constexpr int Voltage = 88;
constexpr int Temperature = 72;
constexpr int ExerciseHeartRate = 129; // may trigger, but offers no level on this logger
constexpr int Sound = 83; // cannot trigger

using Report = QList<QVariant>; // on, channel, level index or delay, raw level, type

// What a cell reports when it lets its trigger go: -1 for both level values. A channel that is
// selected with nothing accepted yet also reports false, but with zeros, {false, channel, 0, 0,
// 0}, and the tests tell the two apart.
Report Off(int channel)
{
    return {false, channel, -1, -1, 0};
}

template <typename F> FullSetupTriggerColumn* Trigger(F& f, int channel)
{
    // The channel number serves as the row number. The cast gives null when the cell in that
    // column is of another type, and callers use the result unchecked. Look the cell up again
    // after anything that rebuilds the rows.
    return qobject_cast<FullSetupTriggerColumn*>(
        f.set.full().Rows().Table().CellAt(channel, CFullSetupWindow::TriggerColumn));
}

template <typename F> bool Shown(F& f)
{
    f.controller().stopTimers(true);
    f.controller().displaySetupWindow(CSetupWindow::FullWindow);
    // The wait starts only after a successful poll. False therefore means that either the poll
    // failed or the controller's requests were still busy when the wait gave up; a test must not
    // touch the cells in either case.
    return f.Poll() && WaitUntil([&] { return !f.controller().Requests().Busy(); });
}

// The four trigger values of the set-up model, copied so that QCOMPARE can check them in one go. A
// delay of 5000 ms on channel 1 is {5, 1, 5000, -1}; a level trigger holds the level's index as
// value, as in {2, 0, 2, raw level}. The type comes first here but last in a Report.
struct SetupTrigger {
    int type;
    int sensor;
    int value;
    int rawLevel;
    bool operator==(const SetupTrigger& o) const
    {
        return type == o.type && sensor == o.sensor && value == o.value && rawLevel == o.rawLevel;
    }
};
// QCOMPARE finds this overload through the argument's type and prints both sides with it on a
// mismatch. Qt Test frees the text with delete[], so it has to come from qstrdup and not point
// into the temporary byte array.
char* toString(const SetupTrigger& t)
{
    return qstrdup(QStringLiteral("type %1 sensor %2 value %3 raw %4")
                       .arg(t.type)
                       .arg(t.sensor)
                       .arg(t.value)
                       .arg(t.rawLevel)
                       .toUtf8()
                       .constData());
}

SetupTrigger Held(const CSetupInfo& setup)
{
    // Held while all four values are read, so that they belong to the same state of the set-up.
    // The returned copy is complete before the lock is released.
    CSetupInfo::Locker lock(&setup);
    return {setup.TriggerType(), setup.TriggerSensor(), setup.TriggerValue(), setup.TriggerRawLevel()};
}

// The user in the dialog, as the prompt service shows it.
struct DialogUser {
    explicit DialogUser(QDialog& d)
        : dialog(d)
    { }
    // Finds a child by object name and type; a base class such as QAbstractButton matches radio
    // and push buttons alike. A name that does not exist gives null, which the helpers below
    // dereference, so renaming a widget in the dialog means changing these tests too.
    template <typename T> T* Child(const char* name) { return dialog.findChild<T*>(QLatin1String(name)); }
    void Choose(const char* combo, int index)
    {
        // Setting the index in code does not emit activated, which Qt keeps for a choice by the
        // user, so it is emitted by hand. The index is set first, so that a slot on activated
        // already reads the new choice.
        Child<QComboBox>(combo)->setCurrentIndex(index);
        emit Child<QComboBox>(combo)->activated(index);
    }
    void TypeDelay(const QString& text)
    {
        QLineEdit* edit = Child<QLineEdit>("DelaySamplingEdit");
        // Empties and fills the field with key events instead of setText, so that a validator and
        // the textEdited signal take part as they do for a user.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, text);
    }
    void Click(const char* button) { QTest::mouseClick(Child<QAbstractButton>(button), Qt::LeftButton); }
    QDialog& dialog;
};

// Opens the cell's dialog with "Set"; the user acts in it, and the result comes back.
template <typename F> int OpenAndDo(F& f, int channel, const std::function<void(DialogUser&)>& user)
{
    // The click on "Set" below makes the prompt service call this handler, so the user's steps run
    // inside that click and are over when it returns. The handler refers to locals of this
    // function and is therefore removed again before the return.
    f.set.prompts.dialogHandler = [&](QDialog& shown) {
        shown.show();
        DialogUser u(shown);
        user(u);
        return shown.result();
    };
    QTest::mouseClick(Trigger(f, channel)->setButton(), Qt::LeftButton);
    f.set.prompts.dialogHandler = nullptr;
    // -2 stands for a cell that has no dialog, and so cannot be mistaken for the dialog's own
    // results, 0 after OK and -1 after Cancel.
    return Trigger(f, channel)->dialog() ? Trigger(f, channel)->dialog()->result() : -2;
}

void ClickRadio(FullSetupTriggerColumn* cell)
{
    QTest::mouseClick(cell->getTriggerRadioButton(), Qt::LeftButton);
}

} // namespace

// Each test builds its own WirelessWindows, so no trigger carries over from one to the next. The
// usual path is Connect with the sensors, Shown, ClickRadio to make "Set" visible, then OpenAndDo.
// The outcome is checked twice: in the signals the cell sent, and with Held in the set-up model
// they should have reached.
class TestTriggerCell : public QObject
{
    Q_OBJECT

private slots:
    void aDelayOfFiveSecondsIsStoredInMilliseconds()
    {
        WirelessWindows f;
        // The test works on the second channel, so that a channel number left at 0 by mistake
        // would show in the report and in the set-up.
        QVERIFY(f.Connect({{6, Voltage}, {8, Temperature}}));
        QVERIFY(Shown(f));
        FullSetupTriggerColumn* cell = Trigger(f, 1);
        QVERIFY(cell->getTriggerRadioButton()->isEnabled());
        QVERIFY(cell->setButton()->isHidden());
        QSignalSpy reports(cell, &FullSetupTriggerColumn::sensorTriggerModified);
        QSignalSpy setupChanged(&f.controller(), &CSetupWindow::setupChanged);

        ClickRadio(cell);
        QVERIFY(!cell->setButton()->isHidden());
        QVERIFY(!cell->dialog()); // built when first opened
        // A QVERIFY or QCOMPARE that fails in such a function leaves only the function, not the
        // test: the test is marked as failed, but the clicks that follow in the dialog are skipped
        // and the checks after OpenAndDo still run.
        const int result = OpenAndDo(f, 1, [](DialogUser& u) {
            u.Click("DelayRadioButton");
            QVERIFY(u.Child<QLineEdit>("DelaySamplingEdit")->isEnabled());
            QVERIFY(!u.Child<QComboBox>("TriggerLevelCombo")->isEnabled());
            u.TypeDelay(QStringLiteral("5"));
            u.Choose("DelayUnitCombo", 1);
            QCOMPARE(u.Child<QComboBox>("DelayUnitCombo")->currentText(), QStringLiteral("second"));
            u.Click("OkButton");
        });
        // This dialog ends with 0 on OK, unlike QDialog::Accepted, which is 1.
        QCOMPARE(result, 0);
        QCOMPARE(f.set.prompts.dialogs, QStringList {QStringLiteral("TriggerDialog")});
        // The delay travels in the place of the level index, in milliseconds: 5 typed with unit 1,
        // seconds, gives 5 x 1000 = 5000. There is no raw level, hence -1, and type 5 marks the
        // delay.
        QCOMPARE(reports.last(), (Report {true, 1, 5000, -1, 5}));
        QCOMPARE(Held(f.setup), (SetupTrigger {5, 1, 5000, -1}));
        // The run button's delay reads it; the logger needs nothing.
        QCOMPARE(setupChanged.count(), 0);
    }

    void aBelowLevelTriggerAtTheThirdLevelGoesToTheLoggerFirst()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(Shown(f));
        QList<TriggerLevel> levels;
        f.logic->GetTriggeringLevels(0, Voltage, &levels);
        QVERIFY(levels.size() > 3);

        FullSetupTriggerColumn* cell = Trigger(f, 0);
        // Both signals write into one list, because two separate spies would count them but not
        // show which came first.
        QStringList order;
        QObject::connect(&f.controller(), &CSetupWindow::setupChanged, &f.set.context,
            [&](int source) { order << QStringLiteral("setupChanged(%1)").arg(source); });
        QObject::connect(cell, &FullSetupTriggerColumn::sensorTriggerModified, &f.set.context,
            [&](bool on, int channel, int a, int b, int type) {
                order << QStringLiteral("trigger(%1,%2,%3,%4,%5)").arg(on).arg(channel).arg(a).arg(b).arg(type);
            });

        ClickRadio(cell);
        // Selecting the channel already sends a report, so the list is emptied to hold only what
        // OK causes.
        order.clear();
        OpenAndDo(f, 0, [&](DialogUser& u) {
            QVERIFY(u.Child<QRadioButton>("TriggerLevelRadioButton")->isChecked());
            QComboBox* shown = u.Child<QComboBox>("TriggerLevelCombo");
            QCOMPARE(shown->count(), levels.size());
            QCOMPARE(shown->itemText(2), QString::number(double(levels[2].value), 'f', 3));
            QCOMPARE(u.Child<QComboBox>("TriggerTypeCombo")->itemText(2), QStringLiteral("Below level"));
            u.Choose("TriggerTypeCombo", 2);
            u.Choose("TriggerLevelCombo", 2);
            u.Click("OkButton");
        });
        // The order is part of the check: setupChanged goes out before the trigger report. In the
        // report, the first 1 is the flag "on", the 2 in the middle is the index of the third
        // level and the last 2 is the type "Below level".
        QCOMPARE(order,
            (QStringList {QStringLiteral("setupChanged(-1)"),
                QStringLiteral("trigger(1,0,2,%1,2)").arg(levels[2].rawLevel)}));
        QCOMPARE(Held(f.setup), (SetupTrigger {2, 0, 2, levels[2].rawLevel}));
    }

    void cancelAndClosingChangeNothingAndShowTheAcceptedChoiceAgain()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(Shown(f));
        FullSetupTriggerColumn* cell = Trigger(f, 0);
        ClickRadio(cell);
        OpenAndDo(f, 0, [](DialogUser& u) {
            u.Click("DelayRadioButton");
            u.TypeDelay(QStringLiteral("5"));
            u.Choose("DelayUnitCombo", 1);
            u.Click("OkButton");
        });
        const SetupTrigger accepted = Held(f.setup);
        QCOMPARE(accepted, (SetupTrigger {5, 0, 5000, -1}));
        // Created after the accepted OK, so that the counts of 0 below cover just the dialogs that
        // are left without one.
        QSignalSpy reports(cell, &FullSetupTriggerColumn::sensorTriggerModified);
        QSignalSpy setupChanged(&f.controller(), &CSetupWindow::setupChanged);

        // Changed, then cancelled.
        const int cancelled = OpenAndDo(f, 0, [](DialogUser& u) {
            u.Click("TriggerLevelRadioButton");
            u.Choose("TriggerTypeCombo", 1);
            u.Choose("TriggerLevelCombo", 1);
            u.Click("CancelButton");
        });
        QCOMPARE(cancelled, -1);
        QCOMPARE(Held(f.setup), accepted);
        QCOMPARE(reports.count(), 0);
        QCOMPARE(setupChanged.count(), 0);

        // Changed, then the window closed; the next opening shows the 5 seconds.
        OpenAndDo(f, 0, [](DialogUser& u) {
            QVERIFY(u.Child<QRadioButton>("DelayRadioButton")->isChecked());
            // The accepted 5000 ms come back as 5 with unit 1, the way they were typed, and the
            // level choices made before Cancel are gone.
            QCOMPARE(u.Child<QLineEdit>("DelaySamplingEdit")->text(), QStringLiteral("5"));
            QCOMPARE(u.Child<QComboBox>("DelayUnitCombo")->currentIndex(), 1);
            u.TypeDelay(QStringLiteral("750"));
            u.Choose("DelayUnitCombo", 0);
            u.dialog.close();
        });
        QCOMPARE(Held(f.setup), accepted);
        OpenAndDo(f, 0, [](DialogUser& u) {
            QCOMPARE(u.Child<QLineEdit>("DelaySamplingEdit")->text(), QStringLiteral("5"));
            QCOMPARE(u.Child<QComboBox>("DelayUnitCombo")->currentIndex(), 1);
            // Escape is the third way out after Cancel and closing the window; it too must leave
            // the accepted trigger as it is.
            QTest::keyClick(&u.dialog, Qt::Key_Escape);
        });
        QCOMPARE(Held(f.setup), accepted);
        QCOMPARE(reports.count(), 0);
    }

    void radioClicksBeforeAndAfterAnOk()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}, {8, Voltage}}));
        QVERIFY(Shown(f));
        FullSetupTriggerColumn* first = Trigger(f, 0);
        FullSetupTriggerColumn* second = Trigger(f, 1);
        QSignalSpy firstReports(first, &FullSetupTriggerColumn::sensorTriggerModified);
        QSignalSpy secondReports(second, &FullSetupTriggerColumn::sensorTriggerModified);

        // Before any OK: selected, "Set" offered, no trigger yet.
        ClickRadio(first);
        QCOMPARE(firstReports.count(), 1);
        QCOMPARE(firstReports.last(), (Report {false, 0, 0, 0, 0}));
        QVERIFY(first->getTriggerRadioButton()->isChecked());
        QVERIFY(!first->setButton()->isHidden());
        QCOMPARE(Held(f.setup).type, 0);

        QList<TriggerLevel> levels;
        f.logic->GetTriggeringLevels(0, Voltage, &levels);
        OpenAndDo(f, 0, [](DialogUser& u) {
            u.Choose("TriggerTypeCombo", 1);
            u.Choose("TriggerLevelCombo", 3);
            u.Click("OkButton");
        });
        const Report above {true, 0, 3, levels[3].rawLevel, 1};
        QCOMPARE(firstReports.last(), above);
        QCOMPARE(Held(f.setup), (SetupTrigger {1, 0, 3, levels[3].rawLevel}));

        // A click on the selected channel turns the trigger off, the next one on again.
        ClickRadio(first);
        QCOMPARE(firstReports.last(), Off(0));
        QVERIFY(!first->getTriggerRadioButton()->isChecked());
        QVERIFY(first->setButton()->isHidden());
        // The cleared set-up holds raw level 0, while the report that cleared it carries -1, so
        // the two cannot be compared field by field.
        QCOMPARE(Held(f.setup), (SetupTrigger {0, -1, -1, 0}));
        ClickRadio(first);
        QCOMPARE(firstReports.last(), above);
        QCOMPARE(Held(f.setup), (SetupTrigger {1, 0, 3, levels[3].rawLevel}));

        // Another channel selected with one click: the first lets its trigger go.
        const int before = firstReports.count();
        ClickRadio(second);
        QVERIFY(second->getTriggerRadioButton()->isChecked());
        QVERIFY(!first->getTriggerRadioButton()->isChecked());
        // Exactly one more report: the click on the second channel makes the first send its Off
        // once. A repeated report would fail here even though its content were right.
        QCOMPARE(firstReports.count(), before + 1);
        QCOMPARE(firstReports.last(), Off(0));
        QCOMPARE(secondReports.last(), (Report {false, 1, 0, 0, 0}));
        QCOMPARE(Held(f.setup).type, 0);
        // And back, with one click: its accepted trigger again.
        ClickRadio(first);
        QVERIFY(first->getTriggerRadioButton()->isChecked());
        // The set-up held type 0 just before this click, so the trigger can't have come from
        // there: the cell keeps its accepted choice while it is not selected.
        QCOMPARE(firstReports.last(), above);
        QCOMPARE(Held(f.setup), (SetupTrigger {1, 0, 3, levels[3].rawLevel}));
        QCOMPARE(secondReports.count(), 1); // it had no trigger to let go
    }

    void aSensorChangeClearsOnlyItsOwnChannelsTrigger()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}, {8, Voltage}}));
        QVERIFY(Shown(f));
        ClickRadio(Trigger(f, 0));
        OpenAndDo(f, 0, [](DialogUser& u) {
            u.Choose("TriggerTypeCombo", 2);
            u.Click("OkButton");
        });
        const SetupTrigger accepted = Held(f.setup);
        QCOMPARE(accepted.type, 2);
        // The spy hangs on this cell object. The single report counted further down thus also
        // shows that the sensor changes kept the cell and did not replace it.
        QSignalSpy firstReports(Trigger(f, 0), &FullSetupTriggerColumn::sensorTriggerModified);

        // The other channel's sensor changes: the trigger and the selection stay.
        f.controller().sensorChanged(Temperature, 1);
        // sensorChanged takes the sensor first and the channel second; the list confirms that
        // channel 1 changed and channel 0 still has Voltage.
        QCOMPARE(f.ListedSlots(), (QList<int> {Voltage, Temperature}));
        QCOMPARE(Held(f.setup), accepted);
        QVERIFY(Trigger(f, 0)->getTriggerRadioButton()->isChecked());
        QVERIFY(Trigger(f, 0)->isActive());
        QCOMPARE(firstReports.count(), 0);

        // Its own sensor changes: the old sensor's level means nothing any more.
        f.controller().sensorChanged(Temperature, 0);
        QCOMPARE(Held(f.setup), (SetupTrigger {0, -1, -1, 0}));
        QVERIFY(!Trigger(f, 0)->getTriggerRadioButton()->isChecked());
        QVERIFY(Trigger(f, 0)->setButton()->isHidden());
        QCOMPARE(firstReports.count(), 1);
        QCOMPARE(firstReports.last(), Off(0));
        // Nothing is chosen for the new sensor; one click selects the channel.
        ClickRadio(Trigger(f, 0));
        QVERIFY(Trigger(f, 0)->getTriggerRadioButton()->isChecked());
        QCOMPARE(firstReports.last(), (Report {false, 0, 0, 0, 0}));
    }

    void aRowBuiltAnewShowsTheTriggerTheSetupHolds()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(Shown(f));
        ClickRadio(Trigger(f, 0));
        OpenAndDo(f, 0, [](DialogUser& u) {
            u.Click("DelayRadioButton");
            u.TypeDelay(QStringLiteral("1500"));
            u.Click("OkButton");
        });
        // Another sensor plugged in: the rows are built again from the report.
        f.Plug({{6, Voltage}, {8, Temperature}});
        QVERIFY(f.Poll());
        QCOMPARE(f.set.full().Rows().Table().Count(), 2);
        // Fetched after the poll, since a pointer taken earlier would belong to the cell of the
        // old row.
        FullSetupTriggerColumn* rebuilt = Trigger(f, 0);
        QVERIFY(rebuilt->getTriggerRadioButton()->isChecked());
        QVERIFY(!rebuilt->setButton()->isHidden());
        QCOMPARE(Held(f.setup), (SetupTrigger {5, 0, 1500, -1}));
        // The new cell has not shown a dialog before, so the delay seen here has to come from the
        // set-up. 1500 typed with unit 0 was stored unchanged and is shown that way. Cancel keeps
        // the trigger for the click that follows.
        OpenAndDo(f, 0, [](DialogUser& u) {
            QVERIFY(u.Child<QRadioButton>("DelayRadioButton")->isChecked());
            QCOMPARE(u.Child<QLineEdit>("DelaySamplingEdit")->text(), QStringLiteral("1500"));
            QCOMPARE(u.Child<QComboBox>("DelayUnitCombo")->currentIndex(), 0);
            u.Click("CancelButton");
        });
        // Its one click turns the trigger off.
        QSignalSpy reports(rebuilt, &FullSetupTriggerColumn::sensorTriggerModified);
        ClickRadio(rebuilt);
        QCOMPARE(reports.last(), Off(0));
        QCOMPARE(Held(f.setup).type, 0);
    }

    void aLevelTriggerNeedsALevel()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, ExerciseHeartRate}, {8, Voltage}}));
        QVERIFY(Shown(f));
        QList<TriggerLevel> levels;
        f.logic->GetTriggeringLevels(0, ExerciseHeartRate, &levels);
        // The precondition of this test: with a level to offer, OK would not be held back. The
        // radio button is enabled all the same, as a delay is still possible.
        QVERIFY(levels.isEmpty());
        FullSetupTriggerColumn* cell = Trigger(f, 0);
        QVERIFY(cell->getTriggerRadioButton()->isEnabled());
        QSignalSpy reports(cell, &FullSetupTriggerColumn::sensorTriggerModified);
        ClickRadio(cell);
        OpenAndDo(f, 0, [](DialogUser& u) {
            QVERIFY(u.Child<QRadioButton>("TriggerLevelRadioButton")->isChecked());
            QCOMPARE(u.Child<QComboBox>("TriggerLevelCombo")->count(), 0);
            QVERIFY(!u.Child<QPushButton>("OkButton")->isEnabled());
            // A delay needs no level.
            u.Click("DelayRadioButton");
            QVERIFY(u.Child<QPushButton>("OkButton")->isEnabled());
            u.Click("TriggerLevelRadioButton");
            QVERIFY(!u.Child<QPushButton>("OkButton")->isEnabled());
            u.Click("CancelButton");
        });
        QCOMPARE(reports.count(), 1); // the selection only
        QCOMPARE(Held(f.setup).type, 0);
    }

    void disablingACellDeselectsItWithoutAReport()
    {
        WirelessWindows f;
        QVERIFY(f.Connect({{6, Voltage}, {8, Sound}}));
        QVERIFY(Shown(f));
        // A sensor that cannot trigger: no selection.
        QVERIFY(!Trigger(f, 1)->getTriggerRadioButton()->isEnabled());

        FullSetupTriggerColumn* cell = Trigger(f, 0);
        ClickRadio(cell);
        OpenAndDo(f, 0, [](DialogUser& u) {
            u.Choose("TriggerTypeCombo", 1);
            u.Click("OkButton");
        });
        QSignalSpy reports(cell, &FullSetupTriggerColumn::sensorTriggerModified);
        // Nothing recorded on the channel any more: the controller drops its trigger.
        f.controller().measurementChanged({false}, 0);
        QVERIFY(!cell->getTriggerRadioButton()->isEnabled());
        QVERIFY(!cell->getTriggerRadioButton()->isChecked());
        QVERIFY(cell->setButton()->isHidden());
        // Here the set-up loses its trigger without the cell saying so, whereas a change of the
        // channel's own sensor makes the cell report Off.
        QCOMPARE(reports.count(), 0);
        QCOMPARE(Held(f.setup).type, 0);
        // Recorded again: selectable, but the trigger is not back by itself.
        f.controller().measurementChanged({true}, 0);
        QVERIFY(cell->getTriggerRadioButton()->isEnabled());
        QVERIFY(!cell->getTriggerRadioButton()->isChecked());
        QCOMPARE(Held(f.setup).type, 0);
    }
};

// Runs each private slot as a test of its own. The moc output is included after the class because
// it needs the full definition, which exists only in this source file.
QTEST_MAIN(TestTriggerCell)
#include "tst_trigger_cell.moc"
