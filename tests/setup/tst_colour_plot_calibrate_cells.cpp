// The Color, Plot and Calibrate cells of the full set-up table against the
// simulated wireless logger: a colour or a pen style the user picks reaches the
// measurement the row shows, a cancelled colour changes nothing; "Set" opens
// the drop-counter or the calibration dialog; a calibration made through the
// cell is used by the next run, while a dialog left without a change keeps the
// row's zero and calibration as they were; the use switch really takes the
// calibration out of the conversion; a row rebuilt under an open dialog; a
// reading that reaches the dialog after the test's count of snapshots.

#include "HubSpy.h"
#include "SetupWindowsFixture.h"

#include "core/DataBranch.h"
#include "core/DataFolder.h"
#include "setup/CalibrationDialog.h"
#include "setup/DropCounterCalibration.h"
#include "setup/FullSetupCalibrateColumn.h"
#include "setup/FullSetupColorSelection.h"
#include "setup/FullSetupPenStyleColumn.h"
#include "setup/FullSetupSensorNameColumn.h"
#include "setup/FullSetupSetZeroColumn.h"
#include "windowbase/NumberFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <atomic>
#include <cmath>

namespace {

constexpr int Voltage = 88; // two-point calibration, can be zeroed, one measurement
constexpr int Temperature = 72; // no calibration
constexpr int DropCounter = 109;
constexpr int Oxygen = 91; // two measurements
constexpr int IonAmplifier = 130;
constexpr int Calcium = 5002;

// The windows on the simulated wireless logger, whose raw readings the test sets per channel.
class Cells : public WirelessWindows
{
public:
    static constexpr int Channels = 4;

    Cells()
    {
        for (auto& raw : raws)
            raw = 2048;
        sim.SetValueSource(
            [this](int channel, quint32) { return channel >= 0 && channel < Channels ? raws[channel].load() : 2048u; });
        // Every reply seen by the full window's rows.
        QObject::connect(&hub, &CPradovalSignals::LoggerSnapShotArrived, &set.context, [this] { ++snapshots; });
    }

    // The channel's raw reading from now on; the count of snapshots before it.
    void SetRaw(int channel, quint32 raw)
    {
        raws[channel] = raw;
        snapshotsBeforeRaw = snapshots;
    }

    // The full window shown, the poll in the test's hands.
    bool Shown()
    {
        controller().stopTimers(true);
        controller().displaySetupWindow(CSetupWindow::FullWindow);
        return Poll() && WaitUntil([&] { return !controller().Requests().Busy(); });
    }
    // A status poll and the snapshot asked for after it.
    bool NextSnapshot()
    {
        const int before = snapshots;
        return Poll() && WaitUntil([&] { return snapshots > before; }, 3000);
    }

    template <typename Cell> Cell* At(int channel, int column)
    {
        return qobject_cast<Cell*>(set.full().Rows().Table().CellAt(channel, column));
    }
    FullSetupColorSelection* Colour(int channel)
    {
        return At<FullSetupColorSelection>(channel, CFullSetupWindow::ColorColumn);
    }
    FullSetupPenStyleColumn* Plot(int channel)
    {
        return At<FullSetupPenStyleColumn>(channel, CFullSetupWindow::PlotColumn);
    }
    FullSetupCalibrateColumn* Calibrate(int channel)
    {
        return At<FullSetupCalibrateColumn>(channel, CFullSetupWindow::CalibrateColumn);
    }
    FullSetupSetZeroColumn* Zero(int channel)
    {
        return At<FullSetupSetZeroColumn>(channel, CFullSetupWindow::ReadingColumn);
    }
    const CMeasurementSetup* Measurement(int channel, int measurement)
    {
        const CSesnorProperties* entry = setup.GetSelectedSensor(channel);
        return entry ? entry->GetMeasurement(measurement) : nullptr;
    }
    // The conversion of the channel's last snapshot reading now.
    double Converted(int channel)
    {
        const QList<int> raw = setup.GetLoggerStatus().m_SnapshotValues;
        return double(logic->ConvertDataSample(channel, channel, Voltage, 0, raw.value(channel, -1)));
    }

    // "Set" pressed; the user acts in the dialog it opens.
    void PressSet(int channel, const std::function<void(QDialog&)>& user)
    {
        set.prompts.dialogHandler = [&](QDialog& shown) {
            shown.show();
            user(shown);
            return shown.result();
        };
        QTest::mouseClick(Calibrate(channel)->setButton(), Qt::LeftButton);
        set.prompts.dialogHandler = nullptr;
    }

    std::atomic<quint32> raws[Channels];
    int snapshots = 0;
    int snapshotsBeforeRaw = 0;
};

// The button paints its colour, lit by the style's bevel: of the colour's hue.
bool OfHue(const QColor& painted, const QColor& colour)
{
    const int d = qAbs(painted.hsvHue() - colour.hsvHue());
    return painted.hsvSaturation() > 40 && qMin(d, 360 - d) <= 6;
}

template <typename T> T* Child(QDialog& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

// Types a real value as the user does and leaves the field with Return.
void Type(QDialog& dialog, const char* field, const QString& text)
{
    QLineEdit* edit = Child<QLineEdit>(dialog, field);
    edit->clear();
    edit->setFocus();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The raw reading of channel 0's voltage made, and shown in the dialog's
// reading field. The logger's threads hand a snapshot to each of its
// receivers in turn: the test's count may hear of it before the dialog does,
// whose reading is still the one before until its own delivery arrives. The
// dialog is waited for, and asked again should its copy never come.
bool ReadingShown(Cells& f, QDialog& dialog, const char* field, quint32 raw)
{
    f.SetRaw(0, raw);
    const QString expected = NumberText(double(f.logic->ConvertDataSample(0, 0, Voltage, 0, int(raw))), 'f', 3);
    const auto shown = [&] { return Child<QLineEdit>(dialog, field)->text() == expected; };
    for (int asked = 0; asked < 5; ++asked)
        if (f.NextSnapshot() && WaitUntil(shown, 1000))
            return true;
    return false;
}

// A two-point calibration of the voltage on channel 0: -1.5 V at raw 1000, 1.2 V at raw 3000.
void CalibrateVoltage(Cells& f, QDialog& dialog)
{
    QVERIFY(ReadingShown(f, dialog, "currentReadingEdit1", 1000));
    Type(dialog, "firstRealValueEdit", QStringLiteral("-1.5"));
    Child<QPushButton>(dialog, "set1Button")->click();
    QVERIFY(ReadingShown(f, dialog, "currentReadingEdit2", 3000));
    Type(dialog, "secondRealValueEdit", QStringLiteral("1.2"));
    Child<QPushButton>(dialog, "set2Button")->click();
    QVERIFY(Child<QPushButton>(dialog, "calibrateButton")->isEnabled());
    Child<QPushButton>(dialog, "calibrateButton")->click();
}

// The zero of channel 0's voltage, set from the reading of raw 3000.
void SetZero(Cells& f)
{
    f.raws[0] = 3000;
    QVERIFY(f.NextSnapshot());
    QVERIFY(WaitUntil([&] { return f.Zero(0)->hasReading(); }));
    QTest::mouseClick(f.Zero(0)->findChild<QPushButton*>(QStringLiteral("setButton")), Qt::LeftButton);
    QVERIFY(f.Measurement(0, 0)->zeroSet);
}

} // namespace

class TestColourPlotCalibrateCells : public QObject
{
    Q_OBJECT

private slots:
    void aColourPickedReachesTheShownMeasurementAndACancelledOneNothing()
    {
        Cells f;
        QVERIFY(f.Connect({{6, Oxygen}, {8, Voltage}}));
        QVERIFY(f.Shown());
        FullSetupColorSelection* cell = f.Colour(0);
        QVERIFY(cell->button()->isEnabled());
        // Built with the measurement's colour, reported to nobody.
        QCOMPARE(cell->color(), f.Measurement(0, 0)->color);
        QCOMPARE(cell->button()->styleSheet(), QStringLiteral("background-color: %1").arg(cell->color().name()));
        QSignalSpy reports(cell, &FullSetupColorSelection::colorModified);

        const QColor before = f.Measurement(0, 0)->color;
        QTest::mouseClick(cell->button(), Qt::LeftButton); // the colour dialog cancelled
        QCOMPARE(reports.count(), 0);
        QCOMPARE(cell->color(), before);
        QCOMPARE(f.Measurement(0, 0)->color, before);

        f.set.prompts.colours.enqueue(QColor(10, 200, 30));
        QTest::mouseClick(cell->button(), Qt::LeftButton);
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports[0], (QVariantList {QColor(10, 200, 30), 0, 0}));
        QCOMPARE(f.Measurement(0, 0)->color, QColor(10, 200, 30));
        QCOMPARE(f.set.full().getColorAtSourceChannel(0), QColor(10, 200, 30));
        // The button shows it.
        QCoreApplication::processEvents();
        const QImage picture = cell->button()->grab().toImage();
        QVERIFY(OfHue(picture.pixelColor(picture.rect().center()), QColor(10, 200, 30)));

        // The second measurement, picked in the Measurements cell: the colour is its own.
        f.set.full().highlightMeasurementInfo(0, 1);
        QCOMPARE(cell->measurementIndex(), 1);
        QCOMPARE(cell->color(), f.Measurement(0, 1)->color);
        f.set.prompts.colours.enqueue(QColor(Qt::magenta));
        QTest::mouseClick(cell->button(), Qt::LeftButton);
        QCOMPARE(reports.last(), (QVariantList {QColor(Qt::magenta), 0, 1}));
        QCOMPARE(f.Measurement(0, 1)->color, QColor(Qt::magenta));
        QCOMPARE(f.Measurement(0, 0)->color, QColor(10, 200, 30));

        // The program's colour is reported too.
        cell->setColor(Qt::blue);
        QCOMPARE(reports.last(), (QVariantList {QColor(Qt::blue), 0, 1}));
    }

    void aSensorPickedForAnEmptyChannelTakesAPlotColourNotBlack()
    {
        Cells f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(f.Shown());
        f.controller().detectionTypeChanged(1);
        QVERIFY(f.Colour(3));
        QVERIFY(!f.Colour(3)->button()->isEnabled()); // nothing to colour yet
        auto* name = qobject_cast<FullSetupSensorNameColumn*>(
            f.set.full().Rows().Table().CellAt(3, CFullSetupWindow::NameColumn));
        const int picked = name->offeredSlots().value(1);
        QVERIFY(picked > 0);
        name->sensorCombo()->setCurrentIndex(1);
        emit name->sensorCombo()->activated(1);
        const CMeasurementSetup* m = f.Measurement(3, 0);
        QVERIFY(m);
        QVERIFY(m->color.isValid());
        QVERIFY(m->color != QColor(Qt::black));
        QVERIFY(f.Colour(3)->button()->isEnabled());
        QCOMPARE(f.Colour(3)->color(), m->color);
    }

    void penStylesAreTheFourPicturesAndEveryChoiceIsReported()
    {
        Cells f;
        QVERIFY(f.Connect({{6, Oxygen}}));
        QVERIFY(f.Shown());
        FullSetupPenStyleColumn* cell = f.Plot(0);
        QComboBox* combo = cell->combo();
        const QStringList pictures {QStringLiteral(":/images/line_styles_line.png"),
            QStringLiteral(":/images/line_styles_dashed-line.png"),
            QStringLiteral(":/images/line_styles_line-dots.png"), QStringLiteral(":/images/line_styles_dots.png")};
        QCOMPARE(combo->count(), pictures.size());
        for (int i = 0; i < pictures.size(); ++i) {
            QCOMPARE(combo->itemText(i), QString());
            const QImage shown
                = combo->itemIcon(i).pixmap(QSize(100, 20)).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(shown, QImage(pictures[i]).convertToFormat(QImage::Format_ARGB32));
        }
        QSignalSpy reports(cell, &FullSetupPenStyleColumn::PenStyleModified);

        // Shown by the program: nothing reported.
        cell->setPlotStyle(FullSetupPenStyleColumn::LineWithDots);
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(reports.count(), 0);
        QCOMPARE(f.Measurement(0, 0)->plotStyle, 0);

        // The user's choice, also of the style already shown.
        for (int style : {2, 2, 1}) {
            combo->setCurrentIndex(style);
            emit combo->activated(style);
        }
        QCOMPARE(reports.count(), 3);
        QCOMPARE(reports[1], (QVariantList {2, 0, 0}));
        QCOMPARE(reports[2], (QVariantList {1, 0, 0}));
        QCOMPARE(f.Measurement(0, 0)->plotStyle, 1);
        QCOMPARE(f.set.full().getPlotTypeAtSourceChannel(0), 1);

        // The second measurement keeps its own style; a rebuilt row shows what the set-up holds.
        f.set.full().highlightMeasurementInfo(0, 1);
        QCOMPARE(combo->currentIndex(), 0);
        combo->setCurrentIndex(3);
        emit combo->activated(3);
        QCOMPARE(reports.last(), (QVariantList {3, 0, 1}));
        QCOMPARE(f.Measurement(0, 1)->plotStyle, 3);
        f.set.full().setPlotColumn(0);
        QCOMPARE(f.Plot(0)->combo()->currentIndex(), 1);
    }

    void setOpensTheDialogOfTheSensor_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("voltage") << Voltage << true << QStringLiteral("CalibrationDialog");
        QTest::newRow("drop counter") << DropCounter << true << QStringLiteral("DropCounterCalibration");
        QTest::newRow("no calibration") << Temperature << false << QString();
    }
    void setOpensTheDialogOfTheSensor()
    {
        QFETCH(int, slot);
        QFETCH(bool, enabled);
        QFETCH(QString, dialog);
        Cells f;
        QVERIFY(f.Connect({{6, slot}}));
        QVERIFY(f.Shown());
        FullSetupCalibrateColumn* cell = f.Calibrate(0);
        QCOMPARE(cell->slot(), slot);
        QCOMPARE(cell->setButton()->isEnabled(), enabled);
        QVERIFY(!cell->useCheckBox()->isEnabled()); // never the user's
        QVERIFY(!cell->useCheckBox()->isChecked());
        if (!enabled)
            return;
        QSignalSpy use(cell, &FullSetupCalibrateColumn::UseCalibrationChanged);
        f.PressSet(0, [](QDialog& shown) { shown.reject(); });
        QCOMPARE(f.set.prompts.dialogs, QStringList {dialog});
        // Let go while the dialog was open; nothing to switch back on.
        QCOMPARE(use.count(), 1);
        QCOMPARE(use[0], (QVariantList {false, 0}));
        if (slot == DropCounter) {
            QCOMPARE(cell->dropCounterDialog()->sensorID(), DropCounter);
            QVERIFY(!cell->calibrationDialog());
        } else {
            QVERIFY(cell->calibrationDialog());
            QVERIFY(!cell->dropCounterDialog());
        }
    }

    void anIonElectrodeIsCalibratedForItsIonOnceOneIsChosen()
    {
        Cells f;
        QVERIFY(f.Connect({{6, IonAmplifier}}));
        QVERIFY(f.Shown());
        QVERIFY(!f.Calibrate(0)->setButton()->isEnabled());
        QVERIFY(!f.Colour(0)->button()->isEnabled());
        QVERIFY(!f.Plot(0)->combo()->isEnabled());

        auto* name = qobject_cast<FullSetupSensorNameColumn*>(
            f.set.full().Rows().Table().CellAt(0, CFullSetupWindow::NameColumn));
        name->ionCombo()->setCurrentIndex(3);
        emit name->ionCombo()->activated(3);
        QCOMPARE(f.setup.IseSubSensor(0), Calcium);
        // The cells built again for the ion.
        FullSetupCalibrateColumn* cell = f.Calibrate(0);
        QVERIFY(cell->setButton()->isEnabled());
        QCOMPARE(cell->subIndex(), Calcium);
        QVERIFY(f.Colour(0)->button()->isEnabled());
        QVERIFY(f.Plot(0)->combo()->isEnabled());
        f.PressSet(0, [&](QDialog& dialog) {
            QCOMPARE(Child<QLabel>(dialog, "sensorNameLabel")->text(), f.logic->SensorInfo().getISEName(Calcium));
            dialog.reject();
        });
        QCOMPARE(f.set.prompts.dialogs, QStringList {QStringLiteral("CalibrationDialog")});
    }

    void aCalibrationMadeThroughTheCellIsUsedByTheNextRun()
    {
        Cells f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(f.Shown());
        SetZero(f);
        FullSetupCalibrateColumn* cell = f.Calibrate(0);
        QVERIFY(cell->setButton()->isEnabled());
        QSignalSpy use(cell, &FullSetupCalibrateColumn::UseCalibrationChanged);

        f.PressSet(0, [&](QDialog& dialog) {
            // The dialog reads the sensor's own values: the zero is let go.
            QVERIFY(!f.Measurement(0, 0)->zeroSet);
            CalibrateVoltage(f, dialog);
        });
        QVERIFY(cell->useCheckBox()->isChecked());
        QCOMPARE(use.first(), (QVariantList {false, 0}));
        QCOMPARE(use.last(), (QVariantList {true, 0}));
        // A new calibration: the zero taken before it stays released.
        QVERIFY(!f.Measurement(0, 0)->zeroSet);
        QVERIFY(!f.Zero(0)->isPressed());
        const SensorCalibrationInfo stored = f.logic->SensorsCalibration().GetCalibrationInfo(Voltage);
        QCOMPARE(stored.type, int(CalibrationTwoPoint));
        QVERIFY(stored.inUse);

        // The next run's samples of raw 1000 read -1.5 V.
        f.raws[0] = 1000;
        {
            CSetupInfo::Locker lock(&f.setup);
            f.setup.SetRateCode(7);
            f.setup.SetNumberOfSamples(20);
        }
        HubSpy started(&f.hub, &CPradovalSignals::LoggerStartedRun);
        f.hub.SignalUserStartedRun();
        QVERIFY(WaitUntil([&] { return !started.isEmpty(); }, 3000));
        QVERIFY(WaitUntil([&] { return f.Series(f.Run(0), 0) && f.Series(f.Run(0), 0)->GetSampleCount() >= 1; }));
        const double first = f.Series(f.Run(0), 0)->GetYSample(0);
        QVERIFY2(std::fabs(first + 1.5) < 1e-4, qPrintable(QString::number(first)));
        f.logic->SendStopCmd(f.logic->ActiveLogger(), true);
        QVERIFY(WaitUntil([&] { return !f.manager()->IsRunning(); }));
    }

    void aDialogLeftWithoutAChangeKeepsTheZeroAndTheCalibration()
    {
        Cells f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(f.Shown());
        f.PressSet(0, [&](QDialog& dialog) { CalibrateVoltage(f, dialog); });
        SetZero(f);
        const double zero = f.Measurement(0, 0)->zeroValue;
        f.raws[0] = 1000;
        QVERIFY(f.NextSnapshot());
        const double before = f.Converted(0);
        QVERIFY(std::fabs(before - (-1.5 - zero)) < 1e-4);
        QSignalSpy use(f.Calibrate(0), &FullSetupCalibrateColumn::UseCalibrationChanged);

        // Cancelled, closed: the dialog shows the calibration and changes nothing.
        f.PressSet(0, [&](QDialog& dialog) {
            QVERIFY(!f.Measurement(0, 0)->zeroSet);
            dialog.reject();
        });
        f.PressSet(0, [&](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QCOMPARE(use.count(), 4);
        QCOMPARE(use.last(), (QVariantList {true, 0}));
        QVERIFY(f.Calibrate(0)->useCheckBox()->isChecked());
        QVERIFY(f.Measurement(0, 0)->zeroSet);
        QCOMPARE(f.Measurement(0, 0)->zeroValue, zero);
        QVERIFY(f.Zero(0)->isPressed());
        QVERIFY(f.logic->SensorsCalibration().GetCalibrationInfo(Voltage).inUse);
        QVERIFY(std::fabs(f.Converted(0) - before) < 1e-6);
    }

    void theUseSwitchTakesTheCalibrationOutOfTheConversionAndBack()
    {
        Cells f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(f.Shown());
        f.raws[0] = 1000;
        QVERIFY(f.NextSnapshot());
        const double own = f.Converted(0);
        f.PressSet(0, [&](QDialog& dialog) { CalibrateVoltage(f, dialog); });
        f.raws[0] = 1000;
        QVERIFY(f.NextSnapshot());
        QVERIFY(std::fabs(f.Converted(0) + 1.5) < 1e-4);
        QVERIFY(std::fabs(own + 1.5) > 0.1); // so that the checks mean something

        f.controller().UseCalibrationChanged(false, 0);
        QCOMPARE(f.Converted(0), own);
        // Kept while off: a cell built now shows it off.
        QCOMPARE(f.logic->SensorsCalibration().GetCalibrationInfo(Voltage).type, int(CalibrationTwoPoint));
        f.set.full().setCalibrateColumn(0);
        QVERIFY(!f.Calibrate(0)->useCheckBox()->isChecked());
        f.controller().UseCalibrationChanged(true, 0);
        QVERIFY(std::fabs(f.Converted(0) + 1.5) < 1e-4);

        // The dialog's Defaults: the box goes off, and so does the calibration.
        f.PressSet(0, [&](QDialog& dialog) { Child<QPushButton>(dialog, "defaultButton")->click(); });
        QVERIFY(!f.Calibrate(0)->useCheckBox()->isChecked());
        QCOMPARE(f.Converted(0), own);
    }

    void aRowRebuiltUnderAnOpenDialogLeavesItToClose()
    {
        Cells f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(f.Shown());
        QPointer<FullSetupCalibrateColumn> old = f.Calibrate(0);
        QPointer<QDialog> shownDialog;
        f.PressSet(0, [&](QDialog& dialog) {
            shownDialog = &dialog;
            f.set.full().setCalibrateColumn(0);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(old.isNull());
            QVERIFY(!dialog.isVisible()); // closed as the cell went
        });
        QVERIFY(shownDialog.isNull()); // and deleted after it closed
        QVERIFY(f.Calibrate(0) != nullptr);
        f.PressSet(0, [&](QDialog& dialog) { CalibrateVoltage(f, dialog); });
        QVERIFY(f.Calibrate(0)->useCheckBox()->isChecked());
    }

    void aReadingStillOnItsWayToTheDialogIsWaitedFor()
    {
        Cells f;
        QVERIFY(f.Connect({{6, Voltage}}));
        QVERIFY(f.Shown());
        // The dialog's copy of the first snapshot of each new raw reading never
        // arrives, as if it came after the count of snapshots had moved on:
        // what a loaded machine does now and then, here every time. A dialog
        // just opened has no reading before it.
        struct Late : QObject {
            Cells& f;
            explicit Late(Cells& cells)
                : f(cells)
            { }
            bool eventFilter(QObject*, QEvent* event) override
            {
                return event->type() == QEvent::MetaCall && f.snapshots == f.snapshotsBeforeRaw + 1;
            }
        } late(f);
        f.PressSet(0, [&](QDialog& dialog) {
            dialog.installEventFilter(&late);
            CalibrateVoltage(f, dialog);
            dialog.removeEventFilter(&late);
        });
        QVERIFY(f.Calibrate(0)->useCheckBox()->isChecked());
        // Both points at the readings made for them: raw 1000 reads -1.5 V.
        f.SetRaw(0, 1000);
        QVERIFY(f.NextSnapshot());
        QVERIFY2(std::fabs(f.Converted(0) + 1.5) < 1e-4, qPrintable(QString::number(f.Converted(0))));
    }

    void theWindowWithItsCellsLooksRight()
    {
        Cells f;
        QVERIFY(f.Connect({{6, Oxygen}, {8, Voltage}, {9, Temperature}}));
        QVERIFY(f.Shown());
        CFullSetupWindow& window = f.set.full();
        for (int column :
            {CFullSetupWindow::ColorColumn, CFullSetupWindow::PlotColumn, CFullSetupWindow::CalibrateColumn})
            QVERIFY(!window.findChild<QTableWidget*>()->isColumnHidden(column));
        window.resize(1300, 700);
        SavePicture(window, QStringLiteral("full-setup-cells.png"));
        // Each row's Color cell paints its measurement's colour.
        const QImage picture = window.grab().toImage();
        for (int channel = 0; channel < 3; ++channel) {
            QPushButton* button = f.Colour(channel)->button();
            const QPoint centre = button->mapTo(&window, button->rect().center());
            QVERIFY(OfHue(picture.pixelColor(centre), f.Measurement(channel, 0)->color));
        }
    }
};

QTEST_MAIN(TestColourPlotCalibrateCells)
#include "tst_colour_plot_calibrate_cells.moc"
