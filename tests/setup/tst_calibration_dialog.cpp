// The calibration dialog against a simulated wireless logger: live readings of
// the channel's measurement, one- and two-point calibrations locked on them,
// the wheel radius and the option choices, the range of the measurement being
// calibrated, the choice of measurement, and the calibration reaching the
// conversion of the next sample, in the user's number format.

#include "CalibrationFixture.h"

#include "HubSpy.h"
#include "core/DataBranch.h"
#include "core/DataFolder.h"
#include "loggers/cordax/CordaxFrames.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

constexpr int WindDirection = 148; // one point, 0..360 deg
constexpr int Humidity = 73; // two points, 0..100 %
constexpr int Voltage = 88; // two points, -25..25 V
constexpr int Oxygen = 91; // per measurement: DO2 two points 0..12.5, O2 one point 0..25
constexpr int Rotary = 127; // wheel radius
constexpr int SmartPulley = 110; // option
constexpr int LinkWindDirection = 35; // one point, on the sensor-link logger

using Wireless = CalibrationFixture<WirelessSetup>;
using SensorLink = CalibrationFixture<SensorLinkSetup>;

// The comparisons are on the whole text, line breaks included, so a change to the dialog's wording
// has to be made here too. The limits come in as text, because the message shows them in their
// shortest form, such as 12.5 and not 12.500.
QString RangeMessage(const QString& min, const QString& max)
{
    return QStringLiteral("The value is out of range\r\nSensor Range is:\r\n%1 to %2").arg(min, max);
}

// What the dialog holds as a point's measured value: the reading as shown.
double AsShown(double value)
{
    return QString::number(value, 'f', 3).toDouble();
}

// The dialog without a logger: the test hands it its readings, as the cell may.
struct HandedReadings {
    // An ion of 0 stands for a sensor that has none. The constructor of the dialog takes only the
    // slot, so the ion is passed on by the setSensorID call in the body.
    explicit HandedReadings(int slot, int ion = 0)
        : dialog(CCalibrationDialogParts {h.logic->SensorInfo(), h.logic->SensorsCalibration(), h.setup, *h.logic,
                     h.hub, prompts},
            slot)
    {
        dialog.setSensorID(slot, ion);
    }
    // The lookup is by object name and type, and findChild gives null when either does not match.
    // Callers use the pointer unchecked, so a widget renamed in the dialog must be renamed in the
    // tests as well.
    QLineEdit* Field(const char* name) { return dialog.findChild<QLineEdit*>(QLatin1String(name)); }
    QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(QLatin1String(name)); }

    // The order of these three members matters. Members are built as declared and destroyed in
    // reverse, and the dialog is given references into the harness and the prompts, so it has to
    // come after both.
    QuickHarness h;
    CScriptedPrompts prompts;
    CalibrationDialog dialog;
};

} // namespace

// Every test function builds its own fixture, so no calibration table, prompt list or dialog is
// carried from one test to the next. A function whose name ends in _data fills the rows for the
// test of the same name, which then runs once per row.
class TestCalibrationDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void readingsShowThreeDecimalsAndALockedPointKeepsItsOwn()
    {
        HandedReadings f(Voltage);
        // The checks have a lambda of their own because QVERIFY and QCOMPARE leave the enclosing
        // function with a plain return, which would not compile in a handler that returns int. A
        // failed check therefore ends only this lambda; the handler still returns the dialog's
        // result.
        const auto user = [&] {
            QVERIFY(!f.Button("set1Button")->isEnabled());
            // With neither point locked, one reading fills both fields, and its arrival is what
            // enables the two Set buttons. 1.23456 is rounded to 1.235, not cut to 1.234.
            f.dialog.setReading(1.23456, 1011);
            QCOMPARE(f.Field("currentReadingEdit1")->text(), QStringLiteral("1.235"));
            QCOMPARE(f.Field("currentReadingEdit2")->text(), QStringLiteral("1.235"));
            QVERIFY(f.Button("set1Button")->isEnabled());
            QVERIFY(f.Button("set2Button")->isEnabled());

            f.Field("firstRealValueEdit")->setText(QStringLiteral("1"));
            f.Button("set1Button")->click();
            // The second reading differs in sign and size from the first, so a lock that failed to
            // hold would show in field 1. Field 2 is still free and follows, padded to three
            // decimals as -2.500.
            f.dialog.setReading(-2.5, 987);
            QCOMPARE(f.Field("currentReadingEdit1")->text(), QStringLiteral("1.235"));
            QCOMPARE(f.Field("currentReadingEdit2")->text(), QStringLiteral("-2.500"));
            f.dialog.reject();
        };
        // The handler has to be in place before Run, which calls it with the dialog. Its return
        // value becomes what Run gives back: 0 after reject, 1 after a calibration.
        f.prompts.dialogHandler = [&](QDialog& shown) {
            user();
            return shown.result();
        };
        QCOMPARE(f.dialog.Run(), 0);
        QVERIFY(f.prompts.messages.isEmpty());
    }

    void anIonElectrodeIsNamedAndCalibratedForItsIon()
    {
        constexpr int IonAmplifier = 130;
        constexpr int Chloride = 5003;
        HandedReadings f(IonAmplifier, Chloride);
        QCOMPARE(f.dialog.findChild<QLabel*>(QStringLiteral("sensorNameLabel"))->text(), QStringLiteral("Chloride"));
        QSignalSpy modified(&f.dialog, &CalibrationDialog::calibrationModified);
        const auto user = [&] {
            f.dialog.setReading(12.0, 1500);
            f.Field("firstRealValueEdit")->setText(QStringLiteral("10"));
            f.Button("set1Button")->click();
            // The first point is locked by now, so this reading can go only to the second. That is
            // how 12.0 stays paired with raw 1500 while 95.0 is paired with raw 1900 in the values
            // checked below.
            f.dialog.setReading(95.0, 1900);
            f.Field("secondRealValueEdit")->setText(QStringLiteral("100"));
            f.Button("set2Button")->click();
            f.Button("calibrateButton")->click();
        };
        f.prompts.dialogHandler = [&](QDialog& shown) {
            user();
            return shown.result();
        };
        QCOMPARE(f.dialog.Run(), 1);
        QCOMPARE(modified.count(), 1);
        // The count check above leaves the test unless there is exactly one signal, so both calls
        // of first() have an element to return. The signal's first argument arrives as a QVariant
        // and is unpacked here.
        const CalibrationValues v = modified.first().first().value<CalibrationValues>();
        QCOMPARE(v.type, int(CalibrationTwoPoint));
        QCOMPARE(v.iseIon, Chloride);
        QCOMPARE(v.raw1, 1500);
        QCOMPARE(v.raw2, 1900);
        QCOMPARE(v.real1, 10.0);
        QCOMPARE(v.measured2, 95.0);
    }

    void aOnePointCalibrationHoldsTheLockedReading()
    {
        Wireless f;
        QVERIFY(f.Connect({{1, WindDirection}}));
        QVERIFY(f.Ready());
        f.raws[0] = 2000;
        CalibrationDialog& dialog = f.Open(0);
        // Filled inside the dialog run but needed after it, as the expected measured value, so it
        // has to live outside the lambda.
        double locked = 0.0;
        const int result = f.RunDialog([&] {
            QVERIFY(f.Field("secondRealValueEdit").isHidden());
            QVERIFY(f.Button("set2Button").isHidden());
            QVERIFY(f.Child<QComboBox>("radiusComboBox")->isHidden());
            QVERIFY(!f.Button("calibrateButton").isEnabled());
            QVERIFY(!f.Button("set1Button").isEnabled()); // no reading yet
            QCOMPARE(f.Child<QLabel>("unitLabel1")->text(), QStringLiteral("deg"));

            // Readings reach the dialog only with a snapshot. Until this one arrives the field has
            // nothing to lock, which is why the Set button was still disabled above.
            QVERIFY(f.NextSnapshot());
            QCOMPARE(f.Field("currentReadingEdit1").text(), f.Shown(0));
            QVERIFY(f.Button("set1Button").isEnabled());

            // No real value yet: the point is not locked.
            f.Button("set1Button").click();
            QCOMPARE(f.prompts.texts(), QStringList {QStringLiteral("Please enter a real value")});
            // The button stays down only for a locked point. A refused press has to spring back,
            // or the user would see a lock that holds no value.
            QVERIFY(!f.Button("set1Button").isChecked());
            QVERIFY(!f.Button("calibrateButton").isEnabled());

            f.Type("firstRealValueEdit", QStringLiteral("200"));
            f.Button("set1Button").click();
            QVERIFY(f.Button("set1Button").isChecked());
            QVERIFY(f.Button("calibrateButton").isEnabled());
            QVERIFY(f.Field("firstRealValueEdit").isReadOnly());
            const QString held = f.Field("currentReadingEdit1").text();

            // The locked point keeps its reading while the sensor reads on.
            f.raws[0] = 2500;
            QVERIFY(f.NextSnapshot());
            QCOMPARE(f.Field("currentReadingEdit1").text(), held);

            // Released, it follows again and Calibrate waits for the next lock.
            f.Button("set1Button").click();
            QVERIFY(!f.Button("calibrateButton").isEnabled());
            QVERIFY(!f.Field("firstRealValueEdit").isReadOnly());
            // No new snapshot is made here. The reading of raw 2500 arrived while the point was
            // locked, and it shows as soon as the point is released.
            QCOMPARE(f.Field("currentReadingEdit1").text(), f.Shown(0));
            f.Button("set1Button").click();
            QVERIFY(f.Button("calibrateButton").isEnabled());
            // This must be read before Calibrate is pressed. Afterwards the conversion applies the
            // new offset, and the same raw value would give about 200 instead of the sensor's own
            // reading.
            locked = f.Converted(0);
            f.Button("calibrateButton").click();
        });
        QCOMPARE(result, 1);
        // The one message is the request for a real value from the first press of Set; the list
        // was not cleared since. The calibration itself adds none.
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.dialogs, QStringList {QStringLiteral("CalibrationDialog")});

        QCOMPARE(f.emitted.size(), 1);
        const CalibrationValues& v = f.emitted.first();
        QCOMPARE(v.type, int(CalibrationOffset));
        QCOMPARE(v.real1, 200.0);
        QCOMPARE(v.measured1, AsShown(locked));
        // The point was locked twice, at raw 2000 and at raw 2500. The values carry the lock that
        // was in force when Calibrate was pressed.
        QCOMPARE(v.raw1, 2500);
        QCOMPARE(v.real2, 0.0);
        QCOMPARE(v.measured2, 0.0);
        QCOMPARE(v.iseIon, 0);
        QVERIFY(v.date.isValid());
        QCOMPARE(f.checks, QList<bool> {true});
        QCOMPARE(dialog.calibrationValues().type, int(CalibrationOffset));

        // The table has it through the set-up, and the conversion applies it to
        // the next reading of the same raw value.
        const SensorCalibrationInfo stored = f.logic->SensorsCalibration().GetCalibrationInfo(WindDirection);
        QCOMPARE(stored.type, int(CalibrationOffset));
        // The offset is the real value minus the measured one as shown. With a shown reading of
        // 175.25 and a real value of 200 it would be 24.75.
        QCOMPARE(stored.offset, 200.0 - AsShown(locked));
        QVERIFY(std::fabs(locked - 200.0) > 1.0); // so that the check below means something
        // The offset was made from a reading rounded to three decimals, so the result may miss 200
        // by up to 0.0005. The limit leaves a little more for floating-point error; a tighter one
        // would fail for some raw values.
        QVERIFY(std::fabs(f.Converted(0) - 200.0) < 0.0006);

        // And to the next run's samples.
        {
            // The block ends the lock before the run is started, so the set-up is not held while
            // the logger is being served.
            CSetupInfo::Locker lock(&f.setup);
            f.setup.SetRateCode(7);
            f.setup.SetNumberOfSamples(20);
        }
        // The spy has to exist before the run is asked for, or the start could be signalled with
        // nobody counting it.
        HubSpy started(&f.hub, &CPradovalSignals::LoggerStartedRun);
        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !started.isEmpty(); }, 3000));
        // The series may not exist yet when the run has just begun, so the pointer is tested
        // before its sample count. Waiting for one sample is what makes GetYSample(0) valid below.
        QVERIFY(WaitUntil([&] { return f.Series(f.Run(0), 0) && f.Series(f.Run(0), 0)->GetSampleCount() >= 1; }));
        const double first = f.Series(f.Run(0), 0)->GetYSample(0);
        // The expected value is the unrounded reading plus the stored offset, not 200. That leaves
        // the rounding of the measured value out of the comparison and allows a limit of 1e-4,
        // tighter than the 0.0006 above.
        QVERIFY2(std::fabs(first - (locked + stored.offset)) < 1e-4, qPrintable(QString::number(first)));
        f.logic->SendStopCmd(f.logic->ActiveLogger(), true);
        // The run is waited out so that the fixture is not taken down while the logger is still
        // sending samples.
        QVERIFY(WaitUntil([&] { return !f.manager()->IsRunning(); }));
    }

    void aCalibratedSensorShowsItsCalibrationUntilReset()
    {
        Wireless f;
        QVERIFY(f.Connect({{1, WindDirection}}));
        QVERIFY(f.Ready());
        CalibrationValues values;
        values.type = CalibrationOffset;
        values.real1 = 180.5;
        values.measured1 = 175.25;
        values.raw1 = 1994;
        values.real2 = values.measured2 = 0.0;
        values.date = QDateTime(QDate(2024, 3, 1), QTime(10, 30));
        // The calibration is handed straight to the controller for channel 0, without a dialog. It
        // has to be there before Open, since the dialog is expected to show it from the start.
        f.controller().calibrationChanged(values, 0);

        f.Open(0);
        const int result = f.RunDialog([&] {
            QVERIFY(!f.Child<QLabel>("timeStempLabel")->isHidden());
            QCOMPARE(f.Child<QLabel>("timeStempLabel")->text(), QLocale().toString(values.date, QLocale::ShortFormat));
            QVERIFY(f.Button("calibrateButton").isHidden());
            QVERIFY(!f.Button("defaultButton").isHidden());
            QVERIFY(f.Button("defaultButton").isEnabled());
            // Stored values are shown in their shortest form, 180.5 and 175.25, unlike live
            // readings, which are padded to three decimals. A field reading 175.250 would mean
            // that a live reading had got in.
            QCOMPARE(f.Field("firstRealValueEdit").text(), QStringLiteral("180.5"));
            QCOMPARE(f.Field("currentReadingEdit1").text(), QStringLiteral("175.25"));

            // Later readings leave the stored values alone.
            f.raws[0] = 3000;
            QVERIFY(f.NextSnapshot());
            QCOMPARE(f.Field("currentReadingEdit1").text(), QStringLiteral("175.25"));
            QVERIFY(!f.Button("set1Button").isEnabled());

            f.Button("defaultButton").click();
        });
        QCOMPARE(result, 0);
        // A reset gives the same result as a cancel, 0, and emits no calibration. What tells them
        // apart is this false entry and the type None in the table; a cancel leaves both alone.
        QCOMPARE(f.checks, QList<bool> {false});
        QVERIFY(f.emitted.isEmpty());
        const SensorCalibrationInfo stored = f.logic->SensorsCalibration().GetCalibrationInfo(WindDirection);
        QCOMPARE(stored.type, int(CalibrationNone));
        QVERIFY(f.Field("firstRealValueEdit").text().isEmpty());
        QVERIFY(f.Field("currentReadingEdit1").text().isEmpty());

        // The next opening calibrates afresh.
        f.RunDialog([&] {
            QVERIFY(!f.Button("calibrateButton").isHidden());
            QVERIFY(f.Child<QLabel>("timeStempLabel")->isHidden());
            QVERIFY(f.Button("defaultButton").isHidden());
            QVERIFY(f.NextSnapshot());
            QCOMPARE(f.Field("currentReadingEdit1").text(), f.Shown(0));
            f.dialog->reject();
        });
        QVERIFY(f.Field("currentReadingEdit1").text().isEmpty()); // cancelled: nothing kept
    }

    void aTwoPointCalibrationTakesNegativeRealValuesTheRangeAllows()
    {
        Wireless f;
        QVERIFY(f.Connect({{1, Voltage}}));
        QVERIFY(f.Ready());
        f.raws[0] = 1000;
        f.Open(0);
        double low = 0.0, high = 0.0;
        const int result = f.RunDialog([&] {
            QVERIFY(!f.Field("secondRealValueEdit").isHidden());
            QVERIFY(f.NextSnapshot());
            low = f.Converted(0);
            QVERIFY(low < 0.0);
            f.Type("firstRealValueEdit", QStringLiteral("-1.5"));
            QVERIFY(f.prompts.messages.isEmpty()); // in range: no message on leaving the field
            f.Button("set1Button").click();
            QVERIFY(f.Button("set1Button").isChecked());
            QVERIFY(!f.Button("calibrateButton").isEnabled()); // one of two points

            f.raws[0] = 3000;
            QVERIFY(f.NextSnapshot());
            high = f.Converted(0);
            // Field 1 keeps the text of the reading at raw 1000 while field 2 has moved on to raw
            // 3000. Had both followed, the two points would be the same reading and could not be
            // calibrated.
            QCOMPARE(f.Field("currentReadingEdit1").text(), QString::number(low, 'f', 3));
            QCOMPARE(f.Field("currentReadingEdit2").text(), QString::number(high, 'f', 3));
            f.Type("secondRealValueEdit", QStringLiteral("1.2"));
            f.Button("set2Button").click();
            QVERIFY(f.Button("calibrateButton").isEnabled());
            f.Button("calibrateButton").click();
        });
        QCOMPARE(result, 1);
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(f.emitted.size(), 1);
        const CalibrationValues& v = f.emitted.first();
        QCOMPARE(v.type, int(CalibrationTwoPoint));
        QCOMPARE(v.real1, -1.5);
        QCOMPARE(v.measured1, AsShown(low));
        QCOMPARE(v.raw1, 1000);
        QCOMPARE(v.real2, 1.2);
        QCOMPARE(v.measured2, AsShown(high));
        QCOMPARE(v.raw2, 3000);

        // The line through the two raw readings gives the next readings.
        const SensorCalibrationInfo stored = f.logic->SensorsCalibration().GetCalibrationInfo(Voltage);
        QCOMPARE(stored.type, int(CalibrationTwoPoint));
        // The limit can be much tighter than for one point, because the line runs through the raw
        // readings and not through the rounded ones. From -1.5 at 1000 to 1.2 at 3000 it rises 2.7
        // over 2000 counts, or 0.00135 V a count, so raw 2000 would read -0.15 V.
        QVERIFY(std::fabs(f.Converted(0) - 1.2) < 1e-5);
        f.raws[0] = 1000;
        QVERIFY(f.NextSnapshot());
        QVERIFY(std::fabs(f.Converted(0) + 1.5) < 1e-5);
    }

    void twoPointsOnTheSameReadingAreRefused()
    {
        Wireless f;
        QVERIFY(f.Connect({{1, Voltage}}));
        QVERIFY(f.Ready());
        f.raws[0] = 2600;
        f.Open(0);
        QSignalSpy closed(f.dialog.get(), &QDialog::finished);
        f.RunDialog([&] {
            QVERIFY(f.NextSnapshot());
            f.Type("firstRealValueEdit", QStringLiteral("0.5"));
            f.Button("set1Button").click();
            // The raw value is left at 2600, so the second point gets a fresh snapshot of the same
            // reading. A line through two points needs two different readings: with no distance
            // between them its slope would be a division by zero.
            QVERIFY(f.NextSnapshot());
            f.Type("secondRealValueEdit", QStringLiteral("1.5"));
            f.Button("set2Button").click();
            f.Button("calibrateButton").click();
        });
        QCOMPARE(f.prompts.texts(), QStringList {QStringLiteral("The measured values cannot be the same.")});
        QCOMPARE(f.prompts.messages.first().icon, QMessageBox::Critical);
        QCOMPARE(f.prompts.titles(), QStringList {QStringLiteral("Velmo")});
        QVERIFY(f.emitted.isEmpty());
        QCOMPARE(closed.count(), 0); // the dialog stays open
        QCOMPARE(f.logic->SensorsCalibration().GetCalibrationInfo(Voltage).type, int(CalibrationNone));
    }

    void realValuesAreCheckedAgainstTheMeasurementsRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("inRange");
        // The rows cover both sides of 0..100 and both ends, which count as inside. The minus sign
        // can be typed here too: it is the range that refuses -5, not the field.
        QTest::newRow("negative, range from 0") << QStringLiteral("-5") << false;
        QTest::newRow("above the range") << QStringLiteral("150") << false;
        QTest::newRow("lower end") << QStringLiteral("0") << true;
        QTest::newRow("inside") << QStringLiteral("55.5") << true;
        QTest::newRow("upper end") << QStringLiteral("100") << true;
    }
    void realValuesAreCheckedAgainstTheMeasurementsRange()
    {
        QFETCH(QString, typed);
        QFETCH(bool, inRange);
        Wireless f;
        QVERIFY(f.Connect({{1, Humidity}}));
        QVERIFY(f.Ready());
        f.Open(0);
        f.RunDialog([&] {
            QVERIFY(f.NextSnapshot());
            f.Type("firstRealValueEdit", typed);
            if (inRange) {
                QVERIFY(f.prompts.messages.isEmpty());
            } else {
                QCOMPARE(f.prompts.texts(), QStringList {RangeMessage(QStringLiteral("0"), QStringLiteral("100"))});
                QCOMPARE(f.prompts.messages.first().icon, QMessageBox::Critical);
                // All but the last character is selected, ready to be typed over.
                QCOMPARE(f.Field("firstRealValueEdit").selectedText(), typed.left(typed.size() - 1));
            }
            // The range message is dropped so that the check after the press sees only what the
            // press itself brings up.
            f.prompts.messages.clear();
            f.Button("set1Button").click();
            // A value out of range does not count as entered. The point is refused with the same
            // message as an empty field, so no calibration can be made from it even though the
            // text is still there.
            QCOMPARE(f.Button("set1Button").isChecked(), inRange);
            if (!inRange)
                QCOMPARE(f.prompts.texts(), QStringList {QStringLiteral("Please enter a real value")});
            f.dialog->reject();
        });
        QVERIFY(f.emitted.isEmpty());
    }

    void eachMeasurementIsCalibratedWithItsOwnKindAndRange()
    {
        Wireless f;
        QVERIFY(f.Connect({{1, Oxygen}}));
        QVERIFY(f.Ready());
        // Both measurements of the channel are switched on before the dialog is opened, so that
        // its list has two entries to choose from.
        f.controller().measurementChanged({true, true}, 0);
        f.raws[0] = 2000;
        CalibrationDialog& dialog = f.Open(0);
        QComboBox& measurements = *f.Child<QComboBox>("measurmentsComboBox");
        QCOMPARE(measurements.count(), 2);
        QCOMPARE(measurements.itemText(0), QStringLiteral("Oxygen DO2 (mg/L)"));
        QCOMPARE(measurements.itemText(1), QStringLiteral("Oxygen O2 (%)"));

        f.RunDialog([&] {
            QCOMPARE(measurements.currentIndex(), 0);
            QVERIFY(!f.Field("secondRealValueEdit").isHidden()); // DO2: two points
            measurements.setFocus();
            // The key press goes the way a user's choice does: QComboBox emits activated for it,
            // which it does not do for setCurrentIndex.
            QTest::keyClick(&measurements, Qt::Key_Down);
            QCOMPARE(dialog.currentMeasurement(), 1);
            QVERIFY(f.prompts.messages.isEmpty()); // nothing calibrated: nothing to ask
            QVERIFY(f.Field("secondRealValueEdit").isHidden()); // O2: one point
            QCOMPARE(f.Child<QLabel>("unitLabel1")->text(), QStringLiteral("%"));

            QVERIFY(f.NextSnapshot());
            QCOMPARE(f.Field("currentReadingEdit1").text(), f.Shown(0, 1));
            // 20 % lies in the O2 range (0..25), not in the DO2 one (0..12.5).
            f.Type("firstRealValueEdit", QStringLiteral("20"));
            QVERIFY(f.prompts.messages.isEmpty());
            f.Button("set1Button").click();
            QVERIFY(f.Button("calibrateButton").isEnabled());
            f.Button("calibrateButton").click();
        });
        QCOMPARE(f.emitted.size(), 1);
        QCOMPARE(f.emitted.first().type, int(CalibrationOffset));
        QCOMPARE(f.emitted.first().real1, 20.0);
        // The table is asked by slot alone, so the two measurements of this sensor share one
        // calibration. That is why a change of measurement puts the existing one at stake.
        QCOMPARE(f.logic->SensorsCalibration().GetCalibrationInfo(Oxygen).type, int(CalibrationOffset));

        // Another measurement would replace that calibration: the user is asked first.
        f.checks.clear();
        f.RunDialog([&] {
            QCOMPARE(measurements.currentIndex(), 1);
            measurements.setFocus();
            // The answer is queued before the key is pressed, because the question comes up while
            // the key is being handled.
            f.prompts.buttons.enqueue(QMessageBox::No);
            QTest::keyClick(&measurements, Qt::Key_Up);
            QCOMPARE(f.prompts.texts().size(), 1);
            QCOMPARE(f.prompts.messages.last().icon, QMessageBox::Question);
            QCOMPARE(f.prompts.titles().last(), QStringLiteral("Velmo"));
            // After No the list has to go back to the entry it came from. Left on 0, it would name
            // DO2 while the dialog still held the calibration of O2.
            QCOMPARE(measurements.currentIndex(), 1);
            QCOMPARE(dialog.currentMeasurement(), 1);
            QCOMPARE(f.logic->SensorsCalibration().GetCalibrationInfo(Oxygen).type, int(CalibrationOffset));
            QVERIFY(f.checks.isEmpty());

            f.prompts.buttons.enqueue(QMessageBox::Yes);
            QTest::keyClick(&measurements, Qt::Key_Up);
            QCOMPARE(f.prompts.texts().size(), 2);
            QCOMPARE(dialog.currentMeasurement(), 0);
            QCOMPARE(f.logic->SensorsCalibration().GetCalibrationInfo(Oxygen).type, int(CalibrationNone));
            QCOMPARE(f.checks, QList<bool> {false});
            // Now uncalibrated, for a two-point measurement.
            QVERIFY(!f.Button("calibrateButton").isHidden());
            QVERIFY(!f.Field("secondRealValueEdit").isHidden());
            QCOMPARE(f.Child<QLabel>("unitLabel1")->text(), QStringLiteral("mg/L"));
            // The same 20 that was taken for O2 is now above the DO2 limit of 12.5, which shows
            // that the range changed along with the measurement and the unit.
            f.Type("firstRealValueEdit", QStringLiteral("20"));
            QCOMPARE(f.prompts.texts().last(), RangeMessage(QStringLiteral("0"), QStringLiteral("12.5")));
            f.dialog->reject();
        });
    }

    void theWheelRadiusAndTheOptionAreStoredAsTheSlotsFactor_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("shownFirst"); // the item of the factor after detection
        QTest::addColumn<int>("chosen");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("kind");
        // The rotary sensor's factor is its wheel radius in metres: item 1, 15 mm, is stored as
        // 0.015. Detection leaves it on item 2, so choosing 1 is a real change.
        QTest::newRow("rotary, 15 mm") << 0 << Rotary
                                       << QStringList {QStringLiteral("5 mm"), QStringLiteral("15 mm"),
                                              QStringLiteral("25 mm")}
                                       << 2 << 1 << 0.015 << int(CalibrationFactorChoice);
        // An option stores a plain number in the same field: the second item gives 1.0, whatever
        // diameter its text names.
        QTest::newRow("smart pulley, black")
            << 1 << SmartPulley << QStringList {QStringLiteral("23.8mm (Green)"), QStringLiteral("31.8mm (Black)")} << 0
            << 1 << 1.0 << int(CalibrationOption);
    }
    void theWheelRadiusAndTheOptionAreStoredAsTheSlotsFactor()
    {
        QFETCH(int, channel);
        QFETCH(int, slot);
        QFETCH(QStringList, items);
        QFETCH(int, shownFirst);
        QFETCH(int, chosen);
        QFETCH(double, factor);
        QFETCH(int, kind);
        Wireless f;
        QVERIFY(f.Connect({{1, Rotary}, {2, SmartPulley}}));
        QVERIFY(f.Ready());
        // Channels count from 0 in the order of the list given to Connect. This check ties the
        // row's channel to its slot before the table is asked by that slot.
        QCOMPARE(f.Slot(channel), slot);
        f.Open(channel);
        QComboBox& radius = *f.Child<QComboBox>("radiusComboBox");
        const int result = f.RunDialog([&] {
            QStringList shown;
            for (int i = 0; i < radius.count(); ++i)
                shown << radius.itemText(i);
            QCOMPARE(shown, items);
            QCOMPARE(radius.currentIndex(), shownFirst);
            QVERIFY(!radius.isHidden());
            // The name is passed to QVERIFY2 as the message, so a failure tells which of the
            // widgets was still visible.
            for (const char* name : {"firstRealValueEdit", "secondRealValueEdit", "set1Button", "set2Button",
                     "currentReadingEdit1", "label_3"})
                QVERIFY2(f.Child<QWidget>(name)->isHidden(), name);
            QVERIFY(f.Button("calibrateButton").isEnabled()); // no reading needed
            radius.setCurrentIndex(chosen);
            f.Button("calibrateButton").click();
        });
        QCOMPARE(result, 1);
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(f.emitted.size(), 1);
        QCOMPARE(f.emitted.first().type, kind);
        const SensorCalibrationInfo stored = f.logic->SensorsCalibration().GetCalibrationInfo(slot);
        QCOMPARE(stored.factor, factor);
        QCOMPARE(stored.type, kind);
        QCOMPARE(f.checks, QList<bool> {true});

        // A choice left unconfirmed is not what the next opening shows.
        f.RunDialog([&] {
            // With item 1 chosen before, this picks item 0. Choosing alone stores nothing; only
            // Calibrate does, so the next opening must be back on the chosen item.
            radius.setCurrentIndex(chosen == 0 ? 1 : 0);
            f.dialog->reject();
        });
        f.RunDialog([&] {
            QCOMPARE(radius.currentIndex(), chosen);
            // Reset brings the slot's default factor back, and shows it.
            f.Button("defaultButton").click();
        });
        const double restored = f.logic->SensorsCalibration().GetCalibrationInfo(slot).factor;
        QCOMPARE(restored, CSensorsCalibration::DefaultFactor(slot));
        QCOMPARE(radius.currentData().toDouble(), restored);
        // One entry comes from the calibration and one from the reset. The opening that was
        // cancelled in between added none.
        QCOMPARE(f.checks, QList<bool>({true, false}));
    }

    void aRadiusNoneOfTheChoicesNamesIsShownAsItIs()
    {
        Wireless f;
        QVERIFY(f.Connect({{1, Rotary}}));
        QVERIFY(f.Ready());
        // The factor is set before the dialog is opened, since 0.02 lies between the offered 15 mm
        // and 25 mm and the list needs an entry of its own for it. Its text is the factor times
        // 1000.
        f.logic->SensorsCalibration().SetFactor(Rotary, 0.02);
        f.Open(0);
        QComboBox& radius = *f.Child<QComboBox>("radiusComboBox");
        QCOMPARE(radius.currentText(), QStringLiteral("20 mm"));
        QCOMPARE(radius.currentData().toDouble(), 0.02);
        // Calibrating without another choice keeps the radius the conversion uses.
        f.RunDialog([&] { f.Button("calibrateButton").click(); });
        // Had the dialog fallen back on one of its own choices, this press would have changed the
        // radius without the user asking for it.
        QCOMPARE(f.logic->SensorsCalibration().GetCalibrationInfo(Rotary).factor, 0.02);
    }

    // The program's one number rule, whatever the system's locale: on a German
    // desktop the readings and values show with a point, and a typed comma
    // becomes one.
    void aCommaLocaleShowsAndReadsThePointAndTakesATypedComma()
    {
        // Declared first, so that the fixture and the dialog are built after it and, as locals go
        // in reverse order, are gone before it ends.
        const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
        Wireless f;
        QVERIFY(f.Connect({{1, WindDirection}}));
        QVERIFY(f.Ready());
        f.raws[0] = 2222;
        f.Open(0);
        double locked = 0.0;
        f.RunDialog([&] {
            QVERIFY(f.NextSnapshot());
            locked = f.Converted(0);
            QCOMPARE(f.Field("currentReadingEdit1").text(), QString::number(locked, 'f', 3));
            QVERIFY(!f.Field("currentReadingEdit1").text().contains(QLatin1Char(',')));

            // Out of range typed with a comma is out of range.
            f.Type("firstRealValueEdit", QStringLiteral("400,5"));
            QCOMPARE(f.prompts.texts(), QStringList {RangeMessage(QStringLiteral("0"), QStringLiteral("360"))});
            f.prompts.messages.clear();

            f.Type("firstRealValueEdit", QStringLiteral("200,5"));
            QCOMPARE(f.Field("firstRealValueEdit").text(), QStringLiteral("200.5"));
            QVERIFY(f.prompts.messages.isEmpty());
            f.Button("set1Button").click();
            QVERIFY(f.Button("set1Button").isChecked());
            f.Button("calibrateButton").click();
        });
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(f.emitted.size(), 1);
        QCOMPARE(f.emitted.first().real1, 200.5);
        QCOMPARE(f.emitted.first().measured1, AsShown(locked));
        QCOMPARE(f.emitted.first().raw1, 2222);

        // Opened again it shows the stored values in the same format.
        f.RunDialog([&] {
            QCOMPARE(f.Field("firstRealValueEdit").text(), QStringLiteral("200.5"));
            // The shortest form drops the zeros a live reading is padded with: a held 195.120
            // would come back as 195.12.
            QCOMPARE(f.Field("currentReadingEdit1").text(),
                QLocale::c().toString(AsShown(locked), 'g', QLocale::FloatingPointShortest));
            f.dialog->reject();
        });
    }

    void theSensorLinkLoggerIsAskedForReadingsOnlyWhileTheDialogShowsThem()
    {
        SensorLink f;
        QVERIFY(f.Connect({LinkWindDirection}));
        QVERIFY(f.Ready());
        // The set-up alone does not ask this family for snapshots. A request made
        // after one status reply goes out before the next status request.
        const int before = f.sim.CountFrames(Cordax::HostSnapshot);
        QVERIFY(f.Poll());
        QVERIFY(f.Poll());
        QCOMPARE(f.sim.CountFrames(Cordax::HostSnapshot), before);

        f.raws[0] = 2600;
        f.Open(0);
        const int result = f.RunDialog([&] {
            QVERIFY(f.NextSnapshot());
            QCOMPARE(f.Field("currentReadingEdit1").text(), f.Shown(0));
            f.Type("firstRealValueEdit", QStringLiteral("100"));
            f.Button("set1Button").click();
            QVERIFY(f.Button("calibrateButton").isEnabled());
            f.Button("calibrateButton").click();
            // It acts once an answer still on its way has had time to arrive:
            // not at the press, and once however often it is asked meanwhile.
            QVERIFY(f.emitted.isEmpty());
            QVERIFY(!f.Button("calibrateButton").isEnabled());
            // The handler is called by name, as a second press would call it, although the button
            // is disabled by now. Together with the reject after it this makes two more requests
            // while the first is pending, and neither may add a calibration or turn the result
            // into a cancel.
            QMetaObject::invokeMethod(f.dialog.get(), "CalibrateReleased");
            f.dialog->reject();
            QTRY_COMPARE(f.emitted.size(), 1);
        });
        QCOMPARE(result, 1);
        // A second action would have been asked for with the first, and come
        // within one settling time of it.
        QTest::qWait(2 * f.SettleMs);
        QCOMPARE(f.emitted.size(), 1);
        QCOMPARE(f.emitted.first().type, int(CalibrationOffset));
        QCOMPARE(f.emitted.first().real1, 100.0);
        QCOMPARE(f.checks, QList<bool> {true});
        QCOMPARE(f.logic->SensorsCalibration().GetCalibrationInfo(LinkWindDirection).type, int(CalibrationOffset));

        // Closed, it asks no more.
        const int asked = f.sim.CountFrames(Cordax::HostSnapshot);
        // Without this the next comparison would prove little: the count must have grown while the
        // dialog was open for its standing still afterwards to mean anything.
        QVERIFY(asked > before);
        QVERIFY(f.Poll());
        QVERIFY(f.Poll());
        QCOMPARE(f.sim.CountFrames(Cordax::HostSnapshot), asked);
    }

    void cancellingOnTheSensorLinkLoggerClosesOnceTheReadingsSettled()
    {
        SensorLink f;
        QVERIFY(f.Connect({LinkWindDirection}));
        QVERIFY(f.Ready());
        f.Open(0);
        QSignalSpy closed(f.dialog.get(), &QDialog::finished);
        const int result = f.RunDialog([&] {
            QVERIFY(f.NextSnapshot());
            QVERIFY(!f.Field("currentReadingEdit1").text().isEmpty());
            f.dialog->reject();
            // The first reject only starts the wait, so nothing has been finished yet. The second
            // falls within that wait and must not lead to a second closing, which the count after
            // two settling times confirms.
            QCOMPARE(closed.count(), 0);
            f.dialog->reject();
            QTRY_COMPARE(closed.count(), 1);
        });
        QCOMPARE(result, 0);
        QTest::qWait(2 * f.SettleMs);
        QCOMPARE(closed.count(), 1);
        // The field is emptied on cancel, so a later opening does not begin with a reading that is
        // out of date.
        QVERIFY(f.Field("currentReadingEdit1").text().isEmpty());
        QVERIFY(f.emitted.isEmpty());
        QVERIFY(f.checks.isEmpty());
    }
};

// The class is declared in this source file and has Q_OBJECT, so the code moc makes for it has to
// be included here, after the declaration; without it the program would not link.
QTEST_MAIN(TestCalibrationDialog)
#include "tst_calibration_dialog.moc"
