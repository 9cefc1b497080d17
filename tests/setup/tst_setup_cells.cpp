// The cells of the full set-up table on their own, as the user works them:
// the measurement check boxes and "Set >" buttons, the scale editors, the port
// badges of both logger families and the reading with its zero button. The
// reading cell works on the set-up model of a controller on the real logic
// manager; the others need none.

#include "SetupFixture.h"

#include "setup/FullSetupMeasurementsColumn.h"
#include "setup/FullSetupPortColumn.h"
#include "setup/FullSetupSensorScaleColumn.h"
#include "setup/FullSetupSetZeroColumn.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int Temperature = 72; // °C, °F, °K
constexpr int Voltage = 88;
constexpr int HeartRate = 79; // shows the electrode's voltage
constexpr int OtherHeartRate = 93;
// Differs from the measurement indexes 0 to 2 used below, so a signal that swapped channel and
// index would fail its comparison.
constexpr int Channel = 3;

// Builds a cell with three unchecked measurements. Each row has to be added before its box can be
// set, and the separators come last. Without a parent the caller owns the cell, which is why the
// tests hold it in a unique_ptr.
FullSetupMeasurementsColumn* ThreeMeasurements(QWidget* parent = nullptr)
{
    auto* cell = new FullSetupMeasurementsColumn(Channel, parent);
    for (int i = 0; i < 3; ++i) {
        cell->addMeasurement(i, QStringLiteral("Temperature (%1)").arg(i));
        cell->setMeasurement(i, false);
    }
    cell->addSeperators();
    return cell;
}

// Looks the editor up by its object name, so renaming it in the cell breaks these tests. The
// result is null when no child has that name, and callers use it unchecked.
QLineEdit* Editor(QWidget& cell, const char* name)
{
    return cell.findChild<QLineEdit*>(QLatin1String(name));
}

// Types into an editor as the user does, after clearing it: key by key, so
// every prefix of the text is an edit of its own.
void Type(QLineEdit* editor, const QString& text)
{
    editor->selectAll();
    // With everything selected one Backspace empties the editor. That is an edit too, so the cell
    // sees an empty text before the first key.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
}

// Pastes the text over the editor's: one edit.
void Paste(QLineEdit* editor, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    // The selection makes the paste replace the old text. For an empty clipboard text this leaves
    // the editor empty, which is what the row "nothing" needs.
    editor->selectAll();
    editor->paste();
}

// The cell painted on a transparent ground.
QImage Painted(QWidget& cell)
{
    // The image takes the cell's present size, so a test resizes the cell before painting it.
    QImage image(cell.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Filling it, and rendering without the window
    // background, leaves alpha 0 wherever the cell paints nothing.
    image.fill(Qt::transparent);
    cell.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The alpha test is needed because a transparent pixel is stored as zero, so its grey value is 0
// as well and it would pass for black.
bool Dark(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qGray(pixel) < 60;
}

} // namespace

// Each case builds its own cells and, where it needs one, its own model, so apart from the system
// clipboard nothing carries over from one case to the next.
class TestSetupCells : public QObject
{
    Q_OBJECT

private:
    // A controller whose model holds a sensor on the test's channel.
    struct Model {
        explicit Model(int slot)
            : set(h)
        {
            // Sensors are added in channel order from 0. Slot 0 goes on the channels before the
            // tested one, so that the sensor under test ends up at position 3.
            for (int channel = 0; channel <= Channel; ++channel)
                set.controller.addSensor2ActiveSensorList(channel == Channel ? slot : 0, channel, -1);
        }
        // Points into the model itself: what a test writes here is what a cell on the same
        // controller reads. There is no null check, so the slot must have a measurement at that
        // index.
        CMeasurementSetup* Measurement(int index) const
        {
            return h.setup.GetSelectedSensor(Channel)->GetMeasurement(index);
        }
        // Must stay declared before set, which is built from it. Members are destroyed in reverse
        // order, so the harness also outlives the controller.
        QuickHarness h;
        SetupController set;
    };

    static QPushButton* ZeroButton(FullSetupSetZeroColumn& cell)
    {
        return cell.findChild<QPushButton*>(QStringLiteral("setButton"));
    }
    static QLabel* ReadingLabel(FullSetupSetZeroColumn& cell)
    {
        return cell.findChild<QLabel*>(QStringLiteral("currentReadingLabel"));
    }

private slots:
    // ------------------------------------------------------------ measurements

    void threeMeasurementsGiveTheirRowsWithTheFirstPicked()
    {
        std::unique_ptr<FullSetupMeasurementsColumn> cell(ThreeMeasurements());
        QCOMPARE(cell->measurementCount(), 3);
        // Measurement, separator, measurement, separator, measurement, separator.
        QCOMPARE(cell->tableRowCount(), 6);
        QVERIFY(cell->setButton(0)->isChecked());
        QVERIFY(!cell->setButton(1)->isChecked());
        QCOMPARE(cell->checkBox(2)->text(), QStringLiteral("Temperature (2)"));
        QCOMPARE(cell->setButton(2)->objectName(), QStringLiteral("setButton: 2"));
        QCOMPARE(cell->setButton(2)->text(), QStringLiteral("Set >"));
    }

    void clickingACheckBoxReportsEveryMeasurementsState_data()
    {
        QTest::addColumn<bool>("firstOn");
        QTest::addColumn<QList<bool>>("reported");
        QTest::newRow("nothing else on") << false << QList<bool> {false, true, false};
        QTest::newRow("the first on") << true << QList<bool> {true, true, false};
    }
    void clickingACheckBoxReportsEveryMeasurementsState()
    {
        QFETCH(bool, firstOn);
        QFETCH(QList<bool>, reported);
        std::unique_ptr<FullSetupMeasurementsColumn> cell(ThreeMeasurements());
        QSignalSpy modified(cell.get(), &FullSetupMeasurementsColumn::measurementModified);
        // Sets the first row silently. The later click on row 1 still has to carry this state:
        // with firstOn true it reports {true, true, false}.
        cell->setMeasurement(0, firstOn);
        QVERIFY(modified.isEmpty()); // the window's own checks report nothing
        cell->checkBox(1)->click();
        QCOMPARE(modified.size(), 1);
        // The report carries the whole list, not just the row that was clicked, so a receiver can
        // replace its state without asking the cell.
        QCOMPARE(modified[0][0].value<QList<bool>>(), reported);
        QCOMPARE(modified[0][1].toInt(), Channel);
        QCOMPARE(cell->getSelectedMeasurementsList(), reported);
    }

    void releasingASetButtonPicksItsMeasurementOnceHoweverOftenTheCellWasRefilled()
    {
        std::unique_ptr<FullSetupMeasurementsColumn> cell(ThreeMeasurements());
        // Three refills would expose leftovers: a connection made anew each time without dropping
        // the old one would turn one click into several reports, and rows not removed would raise
        // the count above 6.
        for (int refill = 0; refill < 3; ++refill) {
            cell->clearMeasurements();
            for (int i = 0; i < 3; ++i)
                cell->addMeasurement(i, QStringLiteral("m%1").arg(i));
            cell->addSeperators();
        }
        QCOMPARE(cell->tableRowCount(), 6);
        QSignalSpy picked(cell.get(), &FullSetupMeasurementsColumn::configureMeasurement);
        QTest::mouseClick(cell->setButton(2), Qt::LeftButton);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked[0][0].toInt(), Channel);
        QCOMPARE(picked[0][1].toInt(), 2);
        // The buttons exclude each other. The first was picked when the cell was filled, and
        // picking the third has to release it.
        QVERIFY(cell->setButton(2)->isChecked());
        QVERIFY(!cell->setButton(0)->isChecked());
        QVERIFY(!cell->setButton(1)->isChecked());
    }

    void theFirstMeasurementIsCheckedShortlyAfterwardsWithoutAReport()
    {
        std::unique_ptr<FullSetupMeasurementsColumn> cell(ThreeMeasurements());
        QSignalSpy modified(cell.get(), &FullSetupMeasurementsColumn::measurementModified);
        cell->CheckFirstMeasurement();
        // The check is deferred: right after the call the box is still empty, and it changes only
        // once the event loop has run, which QTRY_VERIFY allows for.
        QVERIFY(!cell->checkBox(0)->isChecked());
        QTRY_VERIFY(cell->checkBox(0)->isChecked());
        QVERIFY(modified.isEmpty());
        // The box is ticked, yet the list of selected measurements still says false. This call
        // changes what is shown and not the state that a click reports.
        QCOMPARE(cell->getSelectedMeasurementsList(), (QList<bool> {false, false, false}));
    }

    // ------------------------------------------------------------ scale

    void theScaleShowsItsLimitsInShortestForm_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("minText");
        QTest::addColumn<QString>("maxText");
        QTest::newRow("whole numbers") << 0.0 << 100000.0 << "0" << "100000";
        // Numbers of up to six digits stay plain, as 100000 does above. With seven digits the
        // exponent form takes over: 1e7 shows as 1e+07 and 1500000 as 1.5e+06.
        QTest::newRow("ten million") << 0.0 << 1e7 << "0" << "1e+07";
        QTest::newRow("a million and a half") << -125.0 << 1500000.0 << "-125" << "1.5e+06";
        QTest::newRow("fractions") << -2.5 << 0.125 << "-2.5" << "0.125";
    }
    void theScaleShowsItsLimitsInShortestForm()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QString, minText);
        QFETCH(QString, maxText);
        FullSetupSensorScaleColumn cell(Channel);
        cell.init();
        QSignalSpy modified(&cell, &FullSetupSensorScaleColumn::sensorScaleModified);
        cell.setScale(minimum, maximum);
        QCOMPARE(Editor(cell, "MinTextEdit")->text(), minText);
        QCOMPARE(Editor(cell, "MaxTextEdit")->text(), maxText);
        // The limits come back as the exact numbers set, whatever the editors' shortened text
        // shows.
        QCOMPARE(cell.getMinScale(), minimum);
        QCOMPARE(cell.getMaxScale(), maximum);
        // A scale set by the program is not an edit by the user, so it must not be reported back.
        QVERIFY(modified.isEmpty());
    }

    void choosingTheScaleTypeShowsTheEditorsAndReportsIt()
    {
        FullSetupSensorScaleColumn cell(Channel);
        QSignalSpy type(&cell, &FullSetupSensorScaleColumn::sensorScaleTypeChanged);
        cell.init();
        cell.setMeasurementIndex(2);
        // isVisible() is true only when the parent is shown too, so the cell has to be on screen
        // for the checks below. isHidden() tells only whether the editor itself is hidden.
        cell.show();
        QVERIFY(Editor(cell, "MinTextEdit")->isHidden());
        auto* combo = cell.findChild<QComboBox*>(QStringLiteral("ScaleTypeCombo"));
        QCOMPARE(combo->itemText(0), QStringLiteral("Auto"));
        QCOMPARE(combo->itemText(1), QStringLiteral("From - to"));
        // Drops whatever init() may have reported, so that only the two choices below are counted.
        type.clear();
        combo->setCurrentIndex(1);
        QVERIFY(Editor(cell, "MinTextEdit")->isVisible());
        QVERIFY(Editor(cell, "MaxTextEdit")->isVisible());
        combo->setCurrentIndex(0);
        QVERIFY(Editor(cell, "MaxTextEdit")->isHidden());
        QCOMPARE(type.size(), 2);
        // The arguments are scale type, channel and measurement index. The index 2 is the one
        // given to setMeasurementIndex() above.
        QCOMPARE(type[0], (QVariantList {1, Channel, 2}));
        QCOMPARE(type[1], (QVariantList {0, Channel, 2}));
        QCOMPARE(cell.getScaleType(), 0);
    }

    // What the user enters into one editor while the range in force is 10 to 100.
    void typedLimitsAreTakenOnlyWhenTheyMakeARange_data()
    {
        QTest::addColumn<bool>("intoMinimum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("minimum"); // the range in force afterwards
        QTest::addColumn<double>("maximum");
        QTest::newRow("a minus sign alone") << true << "-" << false << 10.0 << 100.0;
        QTest::newRow("minus five") << true << "-5" << true << -5.0 << 100.0;
        QTest::newRow("an exponent") << false << "1e7" << true << 10.0 << 1e7;
        QTest::newRow("letters") << false << "abc" << false << 10.0 << 100.0;
        QTest::newRow("half an exponent") << false << "1e" << false << 10.0 << 100.0;
        QTest::newRow("nothing") << true << "" << false << 10.0 << 100.0;
        // Qt's number parser accepts "inf" as a valid double, so a check for a failed conversion
        // alone would let it through. The limit has to be finite as well.
        QTest::newRow("infinity") << false << "inf" << false << 10.0 << 100.0;
        QTest::newRow("minimum above maximum") << true << "150" << false << 10.0 << 100.0;
        // Equal limits make no range: the minimum must lie strictly below the maximum.
        QTest::newRow("minimum at maximum") << true << "100" << false << 10.0 << 100.0;
        QTest::newRow("maximum below minimum") << false << "-1" << false << 10.0 << 100.0;
        QTest::newRow("a comma for the point") << true << "2,5" << true << 2.5 << 100.0;
        QTest::newRow("a point") << true << "2.5" << true << 2.5 << 100.0;
    }
    void typedLimitsAreTakenOnlyWhenTheyMakeARange()
    {
        QFETCH(bool, intoMinimum);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        FullSetupSensorScaleColumn cell(Channel);
        cell.init();
        cell.setMeasurementIndex(1);
        cell.setScale(10, 100);
        QSignalSpy modified(&cell, &FullSetupSensorScaleColumn::sensorScaleModified);
        // Pasting matters here. Typed key by key, "150" would pass through "1" and "15", both
        // valid minimums below 100, and the range in force would end as 15 to 100 instead of
        // staying 10 to 100.
        Paste(Editor(cell, intoMinimum ? "MinTextEdit" : "MaxTextEdit"), typed);
        QCOMPARE(cell.getMinScale(), minimum);
        QCOMPARE(cell.getMaxScale(), maximum);
        QCOMPARE(cell.EntryRefused(), !taken);
        if (taken) {
            // One edit gives one report: both limits, also the one not touched, then channel and
            // measurement index.
            QCOMPARE(modified.size(), 1);
            QCOMPARE(modified[0], (QVariantList {minimum, maximum, Channel, 1}));
        } else {
            QVERIFY(modified.isEmpty());
            // A refused entry leaves its text in the editor and marks it with a style sheet. The
            // next test checks that the mark goes once the range is valid.
            QVERIFY(!Editor(cell, intoMinimum ? "MinTextEdit" : "MaxTextEdit")->styleSheet().isEmpty());
        }
    }

    void aRangeRefusedWhileTypedIsTakenOnceTheOtherLimitMakesItRight()
    {
        FullSetupSensorScaleColumn cell(Channel);
        cell.init();
        cell.setScale(0, 10);
        QSignalSpy modified(&cell, &FullSetupSensorScaleColumn::sensorScaleModified);
        // Key by key against the maximum of 10: "2" makes the range 2 to 10 and is taken, then
        // "20" lies above 10 and is refused, so 2 stays in force.
        Type(Editor(cell, "MinTextEdit"), QStringLiteral("20"));
        QCOMPARE(cell.getMinScale(), 2.0); // "2" was a range, "20" is not
        Type(Editor(cell, "MaxTextEdit"), QStringLiteral("30"));
        // The minimum comes from the refused text still in the other editor, 20, and not from the
        // 2 that was in force. The index is 0 because none was set. Only the last report is
        // compared, since the "2" gave one earlier.
        QCOMPARE(modified.last(), (QVariantList {20.0, 30.0, Channel, 0}));
        QVERIFY(!cell.EntryRefused());
        QVERIFY(Editor(cell, "MinTextEdit")->styleSheet().isEmpty());
    }

    // ------------------------------------------------------------ port badges

    void portBadgesNumberPortsByTheirFamilysRule_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("lowRate");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<bool>("badge");
        QTest::addColumn<QString>("text");
        // Wireless ports start at 6 and two share a badge: (number - 6) / 2 + 1, rounded down, so
        // 6 and 7 give 1, 8 gives 2 and 13 gives 4. Paired, the place within the two is added, so
        // 7 reads 1-2. Numbers below 6 get no badge.
        QTest::newRow("wireless 6") << 70 << 6 << false << false << true << "1";
        QTest::newRow("wireless 7") << 70 << 7 << false << false << true << "1";
        QTest::newRow("wireless 8") << 70 << 8 << false << false << true << "2";
        QTest::newRow("wireless 13") << 70 << 13 << false << false << true << "4";
        QTest::newRow("wireless 6 paired") << 70 << 6 << false << true << true << "1-1";
        QTest::newRow("wireless 7 paired") << 70 << 7 << false << true << true << "1-2";
        QTest::newRow("wireless 0") << 70 << 0 << false << false << false << "";
        QTest::newRow("wireless 5") << 70 << 5 << false << false << false << "";
        // The low-rate model has no badge for 6 and 7, paired or not. The others keep their
        // numbers, so its first badge reads 2 and not 1.
        QTest::newRow("low-rate 6") << 70 << 6 << true << false << false << "";
        QTest::newRow("low-rate 7") << 70 << 7 << true << true << false << "";
        QTest::newRow("low-rate 8") << 70 << 8 << true << false << true << "2";
        QTest::newRow("low-rate 9 paired") << 70 << 9 << true << true << true << "2-2";
        QTest::newRow("sensor-link third row") << 12 << 3 << false << false << true << "3";
        QTest::newRow("sensor-link first row") << 12 << 1 << false << false << true << "1";
        // Without a family the disc is still drawn but holds no text, so ShowsBadge() and an empty
        // BadgeText() can go together.
        QTest::newRow("no family") << 0 << 4 << false << false << true << "";
    }
    void portBadgesNumberPortsByTheirFamilysRule()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(bool, lowRate);
        QFETCH(bool, paired);
        QFETCH(bool, badge);
        QFETCH(QString, text);
        FullSetupPortColumn cell(number);
        cell.setLoggerType(type);
        cell.setLowRateModel(lowRate);
        cell.setPaired(paired);
        cell.resize(45, 70);
        QCOMPARE(cell.ShowsBadge(), badge);
        QCOMPARE(cell.BadgeText(), text);
        // Seen: a black disc, or nothing at all.
        const QImage image = Painted(cell);
        // At width 45 the badge spans x 6 to 38 and y 6 to 38. The point 22, 9 is on its middle
        // line just below the top edge, clear of the number. The corner 2, 2 lies outside the
        // badge.
        QCOMPARE(Dark(image.pixel(22, 9)), badge);
        QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
    }

    void theBadgeSitsCentredAtTheTopOfItsCell_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("left");
        // The badge is 33 pixels wide, so its left edge is (width - 33) / 2 rounded down: 6 for
        // 45, and 13 for 60, where the half pixel is dropped.
        QTest::newRow("45 wide") << 45 << 6;
        QTest::newRow("60 wide") << 60 << 13;
    }
    void theBadgeSitsCentredAtTheTopOfItsCell()
    {
        QFETCH(int, width);
        QFETCH(int, left);
        FullSetupPortColumn cell(12);
        cell.resize(width, 70);
        // A QRect made from two points includes both of them, so left to left + 32 is 33 pixels. A
        // size of 32 would be one short.
        QCOMPARE(cell.BadgeSquare(), QRect(QPoint(left, 6), QPoint(left + 32, 38)));
        const QImage image = Painted(cell);
        // The disc's edges at mid-height, its white number in the middle.
        QVERIFY(Dark(image.pixel(left + 2, 22)));
        QVERIFY(Dark(image.pixel(left + 30, 22)));
        QVERIFY(!Dark(image.pixel(left - 2, 22)));
        QVERIFY(!Dark(image.pixel(left + 35, 22)));
        // The middle column again, but at y 45, below the badge's bottom edge at 38: the disc must
        // not reach down into the rest of the cell.
        QVERIFY(!Dark(image.pixel(left + 16, 45)));
    }

    // ------------------------------------------------------------ reading and zero

    void readingsShowThreeDecimalsAndTheUnit_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("unit"); // the model's, for a slot that keeps it
        QTest::addColumn<QString>("shown");
        QTest::newRow("degrees") << Temperature << "°C" << "12.346 (°C)";
        QTest::newRow("no unit") << Temperature << "" << "12.346";
        QTest::newRow("prefixed unit") << Voltage << "mV" << "12.346 (mV)";
        // Both heart-rate slots show volts whatever unit the model holds, here "bpm" for one and
        // none for the other. The remaining slots show the model's unit, and no brackets when it
        // is empty.
        QTest::newRow("heart rate") << HeartRate << "bpm" << "12.346 (V)";
        QTest::newRow("the other heart rate") << OtherHeartRate << "" << "12.346 (V)";
    }
    void readingsShowThreeDecimalsAndTheUnit()
    {
        QFETCH(int, slot);
        QFETCH(QString, unit);
        QFETCH(QString, shown);
        Model model(slot);
        // Changes the model directly and before the cell is built, so the cell finds this unit
        // when it formats its reading.
        model.Measurement(0)->unit = unit;
        FullSetupSetZeroColumn cell(Channel, model.set.controller);
        cell.init();
        QCOMPARE(cell.readingText(), QStringLiteral("Wait"));
        cell.setReading(12.3456);
        QCOMPARE(cell.readingText(), shown);
    }

    void setTakesTheReadingAsZeroAndResetLetsItGo()
    {
        Model model(Voltage);
        FullSetupSetZeroColumn cell(Channel, model.set.controller);
        cell.init();
        // Wires the cell to the controller, so each report is also stored in the model. Without
        // this connection the zeroSet and zeroValue checks below would fail.
        QObject::connect(&cell, &FullSetupSetZeroColumn::zeroModified, &model.set.controller,
            &CSetupWindow::zeroChanged);
        QSignalSpy zero(&cell, &FullSetupSetZeroColumn::zeroModified);
        QPushButton* button = ZeroButton(cell);
        QCOMPARE(button->text(), QStringLiteral("Set"));
        // Nothing to take before the first reading.
        QVERIFY(!button->isEnabled());
        cell.setReading(0.5);
        QVERIFY(button->isEnabled());

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(zero.size(), 1);
        // The arguments are set or reset, the sensor's value, the channel and the measurement
        // index.
        QCOMPARE(zero[0], (QVariantList {true, 0.5, Channel, 0}));
        QCOMPARE(button->text(), QStringLiteral("Reset"));
        QVERIFY(model.Measurement(0)->zeroSet);
        QCOMPARE(model.Measurement(0)->zeroValue, 0.5);

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(zero.size(), 2);
        // A reset still carries the value. The first argument alone tells that the zero is let go.
        QCOMPARE(zero[1], (QVariantList {false, 0.5, Channel, 0}));
        QCOMPARE(button->text(), QStringLiteral("Set"));
        QVERIFY(!model.Measurement(0)->zeroSet);
    }

    void aZeroTakenFromAZeroedReadingIsTheSensorsOwnValue()
    {
        Model model(Voltage);
        model.Measurement(0)->zeroSet = true;
        model.Measurement(0)->zeroValue = 2.0;
        FullSetupSetZeroColumn cell(Channel, model.set.controller);
        cell.init();
        QSignalSpy zero(&cell, &FullSetupSetZeroColumn::zeroModified);
        // The conversion took the zero of 2.0 off a sensor value of 2.25.
        cell.setReading(0.25);
        QTest::mouseClick(ZeroButton(cell), Qt::LeftButton); // Reset
        // The cell is not connected to the controller in this case, so the test makes the model's
        // change by hand.
        model.Measurement(0)->zeroSet = false; // as the controller stores it
        QTest::mouseClick(ZeroButton(cell), Qt::LeftButton); // Set, before the next reading
        QCOMPARE(zero.size(), 2);
        // The reading of 0.25 was taken while the zero of 2.0 was in force. By now the model has
        // no zero, so adding the model's present zero to it would give 0.25. The cell has to keep
        // the sensor's value from the time of the reading.
        QCOMPARE(zero[1], (QVariantList {true, 2.25, Channel, 0}));
    }

    void aNewCellShowsTheZeroTheModelHolds()
    {
        Model model(Voltage);
        model.Measurement(0)->zeroSet = true;
        model.Measurement(0)->zeroValue = 1.5;
        FullSetupSetZeroColumn cell(Channel, model.set.controller);
        // The spy is in place before init(), so a report sent while the cell fills itself from the
        // model would be caught.
        QSignalSpy zero(&cell, &FullSetupSetZeroColumn::zeroModified);
        cell.init();
        QVERIFY(ZeroButton(cell)->isChecked());
        QCOMPARE(ZeroButton(cell)->text(), QStringLiteral("Reset"));
        // A zero in force can be let go before any reading.
        QVERIFY(ZeroButton(cell)->isEnabled());
        QVERIFY(zero.isEmpty());
        // Another measurement shows its own state, and waits for its own reading.
        cell.setReading(3.0);
        // Passing the same index again still refreshes the cell: the reading of 3.0 is dropped and
        // the zero state is read from the model once more.
        cell.setMeasurementIndex(0);
        QCOMPARE(cell.readingText(), QStringLiteral("Wait"));
        QVERIFY(ZeroButton(cell)->isChecked());
        model.Measurement(0)->zeroSet = false;
        cell.setMeasurementIndex(0);
        QVERIFY(!ZeroButton(cell)->isChecked());
        // With no zero to let go and no reading to take, the button has nothing to do and is
        // greyed.
        QVERIFY(!ZeroButton(cell)->isEnabled());
        QVERIFY(zero.isEmpty());
    }

    void switchingCalibrationOffClearsTheZero_data()
    {
        QTest::addColumn<bool>("zeroSet");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<int>("reports");
        QTest::newRow("off, zero not set") << false << false << 1;
        // A zero that was set gives two reports and one that was not gives a single one. All of
        // them carry false, so a receiver must cope with being told twice.
        QTest::newRow("off, zero set") << true << false << 2;
        QTest::newRow("on") << true << true << 0;
    }
    void switchingCalibrationOffClearsTheZero()
    {
        QFETCH(bool, zeroSet);
        QFETCH(bool, inUse);
        QFETCH(int, reports);
        Model model(Voltage);
        model.Measurement(0)->zeroSet = zeroSet;
        FullSetupSetZeroColumn cell(Channel, model.set.controller);
        cell.init();
        QSignalSpy zero(&cell, &FullSetupSetZeroColumn::zeroModified);
        cell.UsingCalibration(inUse, Channel);
        QCOMPARE(zero.size(), reports);
        for (const QVariantList& report : zero)
            QCOMPARE(report[0].toBool(), false);
        // The model is not connected and keeps its zeroSet, so the button has to be released by
        // the cell itself.
        QCOMPARE(ZeroButton(cell)->isChecked(), zeroSet && inUse);
    }

    void aFamilyWithoutLiveReadingsShowsNotAvailableGreyed()
    {
        Model model(Voltage);
        FullSetupSetZeroColumn cell(Channel, model.set.controller);
        cell.init();
        cell.UnsupportShowReading();
        QCOMPARE(cell.readingText(), QStringLiteral("N/A"));
        QVERIFY(!ReadingLabel(cell)->isEnabled());
        // Choosing a measurement puts the text back to "Wait", but the label must stay greyed: the
        // missing support belongs to the logger's family and outlasts a change of measurement.
        cell.setMeasurementIndex(0);
        QCOMPARE(cell.readingText(), QStringLiteral("Wait"));
        QVERIFY(!ReadingLabel(cell)->isEnabled());
    }

    void aSensorThatCannotBeZeroedShowsItsReadingButNoSet()
    {
        Model model(Temperature);
        FullSetupSetZeroColumn cell(Channel, model.set.controller);
        cell.init();
        cell.setZeroAllowed(false);
        // A reading normally enables the button, as the test of Set and Reset shows. Here it must
        // not override the earlier setZeroAllowed(false).
        cell.setReading(21.0);
        QVERIFY(ReadingLabel(cell)->isEnabled());
        QVERIFY(!ZeroButton(cell)->isEnabled());
        // Disabling the whole cell greys the reading too, which a refused zero alone does not do.
        cell.setDisabled(true);
        QVERIFY(!ReadingLabel(cell)->isEnabled());
    }
};

// The cells are widgets and Paste() uses the clipboard, so these tests need the application object
// that this macro creates.
QTEST_MAIN(TestSetupCells)
#include "tst_setup_cells.moc"
