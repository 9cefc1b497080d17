/*
 * Lets the user calibrate one measurement of a sensor, either from one or two points that pair a
 * typed real value with a live reading, or by picking a factor from a list. setSourceChannel comes
 * before setSensorID, which fills the choices; Run then shows the dialog. With a sensor-link
 * logger, status answers trigger snapshot requests, and the converted snapshots are shown until a
 * point is locked. Calibrate, cancel and reset go through actWhenReadingsSettled, which stops the
 * asking before it acts. New points leave through calibrationModified, while a factor is written
 * to the calibration table directly.
 */
#include "setup/CalibrationDialog.h"

#include "core/GlobalConstants.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "core/Utilities.h"
#include "loggers/LogicManager.h"
#include "sensors/SensorInfo.h"
#include "windowbase/NumberFormat.h"
#include "windowbase/PromptService.h"
#include "windowbase/ReadingOrder.h"

#include "ui_CalibrationDialog.h"

#include <QDateTime>
#include <QLocale>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

// The ion-selective electrode amplifiers are named by the chosen ion.

bool IsRadiusKind(int kind)
{
    // These kinds take a factor from the combo box instead of measured points, so the point rows
    // are hidden and no lock is needed.
    return kind == CalibrationFactorChoice || kind == CalibrationOption;
}

// The two points and the date of a stored calibration into the dialog's values.
void TakeStoredPoints(const SensorCalibrationInfo& entry, CalibrationValues& values)
{
    // The type is not copied here; the callers set it from the same entry themselves.
    values.real1 = entry.real1;
    values.measured1 = entry.measured1;
    values.raw1 = entry.raw1;
    values.real2 = entry.real2;
    values.measured2 = entry.measured2;
    values.raw2 = entry.raw2;
    values.date = entry.date;
}

} // namespace

CalibrationDialog::CalibrationDialog(const CCalibrationDialogParts& parts, int slot, QWidget* parent)
    : QDialog(parent)
    , m_parts(parts)
    , m_slot(slot)
    , m_ui(new Ui::CalibrationDialog)
{
    // The widgets exist only after setupUi, so everything below depends on it having run.
    m_ui->setupUi(this);
    // Any number may be typed, negative ones included: whether it fits is the
    // measurement's range to say, checked as the field is left.
    m_validator
        = new CNumberValidator(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 3, this);
    m_ui->firstRealValueEdit->setValidator(m_validator);
    m_ui->secondRealValueEdit->setValidator(m_validator);
    m_ui->currentReadingEdit1->setReadOnly(true);
    m_ui->currentReadingEdit2->setReadOnly(true);
    m_ui->cancelButton->hide();

    connect(m_ui->calibrateButton, &QPushButton::released, this, &CalibrationDialog::CalibrateReleased);
    // One signal enables both Set buttons, so neither point can be locked before a reading has
    // come in.
    connect(this, &CalibrationDialog::FirstReadingHasArrived, m_ui->set1Button, &QWidget::setEnabled);
    connect(this, &CalibrationDialog::FirstReadingHasArrived, m_ui->set2Button, &QWidget::setEnabled);
    connect(m_ui->set1Button, &QPushButton::toggled, this, &CalibrationDialog::Set1Checked);
    connect(m_ui->set2Button, &QPushButton::toggled, this, &CalibrationDialog::Set2Checked);
    connect(m_ui->firstRealValueEdit, &QLineEdit::editingFinished, this,
        [this] { valueEditFinished(m_ui->firstRealValueEdit); });
    connect(m_ui->secondRealValueEdit, &QLineEdit::editingFinished, this,
        [this] { valueEditFinished(m_ui->secondRealValueEdit); });
    // The hub's signals stay connected for the dialog's whole life, also while it is closed, which
    // is why both handlers check m_running first.
    connect(&m_parts.hub, &CPradovalSignals::LoggerSnapShotArrived, this, &CalibrationDialog::SnapshotArrived);
    connect(&m_parts.hub, &CPradovalSignals::LoggerStatusArrived, this, &CalibrationDialog::StatusArrived);

    fillRadiusChoice();
}

CalibrationDialog::~CalibrationDialog()
{
    // The base's destructor hides the dialog, which takes the focus from an
    // editor: its editing-finished must not reach a dialog half gone.
    disconnect(m_ui->firstRealValueEdit, nullptr, this, nullptr);
    disconnect(m_ui->secondRealValueEdit, nullptr, this, nullptr);
    delete m_ui;
}

// ---------------------------------------------------------------- numbers

QString CalibrationDialog::reading(double value) const
{
    // Live readings have a fixed three decimals, the same precision at which lockChanged holds a
    // point.
    return NumberText(value, 'f', 3);
}

QString CalibrationDialog::number(double value) const
{
    return NumberText(value);
}

int CalibrationDialog::CurrentKind() const
{
    // The kind depends on both the slot and the measurement, so whatever was built for it must be
    // refreshed when either changes.
    return m_parts.catalogue.getCalibrationType(m_slot, m_measurement);
}

bool CalibrationDialog::realValueInRange(const QLineEdit* field, double* value) const
{
    bool ok = false;
    const double v = ReadNumber(field->text(), &ok);
    // Text that parses to an infinity or NaN is refused too, since NaN would pass both range
    // comparisons below.
    if (!ok || !std::isfinite(v))
        return false;
    // The limits themselves are allowed. Without a valid slot and measurement there is no range to
    // check, and any finite number is accepted.
    if (m_slot >= 0 && m_slot < SensorSlotCount && m_measurement >= 0 && m_measurement < SensorMeasurementCount) {
        const CSensorMeasuremntInfo& m = m_parts.catalogue.Slot(m_slot)->m_Measurements[m_measurement];
        if (v < m.m_Min || v > m.m_Max)
            return false;
    }
    // The caller may pass null when it needs just the verdict; on a refusal the target is left
    // untouched.
    if (value)
        *value = v;
    return true;
}

// ---------------------------------------------------------------- the sensor

void CalibrationDialog::setSourceChannel(int channel)
{
    m_sourceChannel = channel;
}

void CalibrationDialog::setSensorID(int slot, int ion)
{
    if (slot != m_slot)
        m_measurement = 0; // another sensor: its first measurement, nothing to carry over
    m_slot = slot;
    m_ion = ion;
    // A reading of the previous sensor must not be locked for the new one. Until the next reading
    // arrives, lockChanged refuses to lock a point.
    m_hasReading = false;
    m_lastRaw = -1;
    // This may move m_measurement to another index, so it has to run before fillRadiusChoice and
    // writeUnitLabels, which both depend on the measurement.
    buildMeasurementsCombo();
    fillRadiusChoice();

    if (slot >= 0 && slot < SensorSlotCount) {
        const CSensorParametersInfo& sensor = *m_parts.catalogue.Slot(slot);
        m_ui->sensorNameLabel->setText(
            CSensorInfo::isIonAmplifier(slot) ? m_parts.catalogue.getISEName(ion) : sensor.m_Measurements[0].m_Name);
        m_ui->sensorIconLabel->setPixmap(sensor.m_Icon);
    } else {
        m_ui->sensorNameLabel->clear();
        m_ui->sensorIconLabel->clear();
    }
    writeUnitLabels();
}

void CalibrationDialog::buildMeasurementsCombo()
{
    m_ui->measurmentsComboBox->clear();
    // Maps combo box rows to catalogue measurements, as skipped measurements make the two differ.
    // If measurements 0 and 2 are listed, row 1 stands for measurement 2.
    m_measurementIndices.clear();
    if (m_slot < 0 || m_slot >= SensorSlotCount)
        return;
    QList<bool> active;
    {
        // The active flags are copied under the lock and the lock is released before the combo box
        // is filled, so no widget work happens while the model is held.
        CSetupInfo::Locker lock(&m_parts.setup);
        const CSesnorProperties* entry = m_parts.setup.GetSelectedSensor(m_sourceChannel);
        // The channel may meanwhile hold another sensor, whose active flags would say nothing
        // about this slot; the combo box then stays empty.
        if (!entry || entry->SensorSlot() != m_slot)
            return;
        for (const CMeasurementSetup* m : entry->Measurements())
            active.append(m && m->active);
    }
    const CSensorParametersInfo& sensor = *m_parts.catalogue.Slot(m_slot);
    const int count = qMin(int(sensor.m_NumMeasurements), SensorMeasurementCount);
    for (int i = 0; i < count && i < active.size(); ++i) {
        // A row needs a measurement that is both recorded and open to calibration.
        if (!active[i] || m_parts.catalogue.getCalibrationType(m_slot, i) == CalibrationNone)
            continue;
        const CSensorMeasuremntInfo& m = sensor.m_Measurements[i];
        m_ui->measurmentsComboBox->addItem(NameWithUnit(m.m_Name, GetUnitPrefix(m.m_UnitPrefix) + m.m_Unit));
        m_measurementIndices.append(i);
    }
    if (m_measurementIndices.isEmpty())
        return;
    // A measurement no longer recorded gives way to the first one that is. The
    // calibration in force stays: the dialog shows it, and only the user's Reset
    // or choice of another measurement removes it.
    if (!m_measurementIndices.contains(m_measurement))
        m_measurement = m_measurementIndices.first();
    // Setting the index from code does not emit activated, so this does not run the handler for a
    // user's choice.
    m_ui->measurmentsComboBox->setCurrentIndex(m_measurementIndices.indexOf(m_measurement));
}

void CalibrationDialog::fillRadiusChoice()
{
    QComboBox* radius = m_ui->radiusComboBox;
    // For the point kinds the list stays empty, and selectRadiusFromTable then returns at once.
    radius->clear();
    // Each item carries the factor it stands for: the radius in metres, or the option.
    switch (CurrentKind()) {
    case CalibrationFactorChoice:
        radius->addItem(tr("5 mm"), 0.005);
        radius->addItem(tr("15 mm"), 0.015);
        radius->addItem(tr("25 mm"), 0.025);
        break;
    case CalibrationOption:
        radius->addItem(tr("23.8mm (Green)"), 0.0);
        radius->addItem(tr("31.8mm (Black)"), 1.0);
        break;
    default:
        return;
    }
    selectRadiusFromTable();
}

void CalibrationDialog::selectRadiusFromTable()
{
    QComboBox* radius = m_ui->radiusComboBox;
    if (radius->count() == 0)
        return;
    const double factor = m_parts.calibration.GetCalibrationInfo(m_slot).factor;
    if (CurrentKind() == CalibrationOption) {
        // The conversion takes the smaller pulley for a factor of exactly 0 only.
        radius->setCurrentIndex(factor == 0.0 ? 0 : 1);
        return;
    }
    for (int i = 0; i < radius->count(); ++i) {
        // Both radii are compared in millimetres with a tolerance of 0.1, so a stored factor need
        // not match exactly. A factor of 0.01505 is 15.05 mm, 0.05 away from the 15 mm item, and
        // selects it; 0.02 is 5 mm away from its nearest items and gets an item of its own.
        if (std::fabs(radius->itemData(i).toDouble() * 1000.0 - factor * 1000.0) <= 0.1) {
            radius->setCurrentIndex(i);
            return;
        }
    }
    // A radius none of the items names is still the one the conversion uses: it
    // is offered as it is, so that what is shown is what applies.
    radius->addItem(tr("%1 mm").arg(number(factor * 1000.0)), factor);
    // The added item carries the exact factor, so a later call finds it in the loop instead of
    // adding it again.
    radius->setCurrentIndex(radius->count() - 1);
}

void CalibrationDialog::writeUnitLabels()
{
    QString unit;
    if (m_slot >= 0 && m_slot < SensorSlotCount && m_measurement >= 0 && m_measurement < SensorMeasurementCount) {
        const CSensorMeasuremntInfo& m = m_parts.catalogue.Slot(m_slot)->m_Measurements[m_measurement];
        unit = GetUnitPrefix(m.m_UnitPrefix) + m.m_Unit;
    }
    for (QLabel* label : {m_ui->unitLabel1, m_ui->unitLabel2, m_ui->unitLabel3, m_ui->unitLabel4})
        label->setText(LeftToRight(unit));
}

// ---------------------------------------------------------------- opening

int CalibrationDialog::Run()
{
    // The Set buttons wait for a first reading. The buttons are disabled before
    // updateDialogDisplay, because that call enables Calibrate again for the factor kinds, which
    // need no reading.
    m_ui->set1Button->setEnabled(false);
    m_ui->set2Button->setEnabled(false);
    m_ui->calibrateButton->setEnabled(false);
    m_pending = false;
    updateDialogDisplay();
    // Exec returns when the dialog closes. Status and snapshot signals act on the dialog just
    // between these two assignments, so a late answer cannot change a closed dialog.
    m_running = true;
    const int result = m_parts.prompts.Exec(*this);
    m_running = false;
    m_askingForReadings = false;
    return result;
}

bool CalibrationDialog::ConnectedToSensorLink() const
{
    // Decides whether the dialog asks for snapshots itself; with another logger type it shows the
    // snapshots that arrive without requesting them.
    return m_parts.logic.GetConnectedLoggerType() == LoggerTypeCordax;
}

void CalibrationDialog::writeStoredValues()
{
    m_ui->firstRealValueEdit->setText(number(m_values.real1));
    m_ui->currentReadingEdit1->setText(number(m_values.measured1));
    m_ui->secondRealValueEdit->setText(number(m_values.real2));
    m_ui->currentReadingEdit2->setText(number(m_values.measured2));
}

void CalibrationDialog::clearFields()
{
    for (QLineEdit* field :
        {m_ui->firstRealValueEdit, m_ui->currentReadingEdit1, m_ui->secondRealValueEdit, m_ui->currentReadingEdit2})
        field->clear();
}

void CalibrationDialog::updateDialogDisplay()
{
    const SensorCalibrationInfo entry = m_parts.calibration.GetCalibrationInfo(m_slot);
    m_values.type = entry.type;
    const int kind = CurrentKind();

    // With a calibration in force the stored points are shown and no readings are asked for;
    // setReading also ignores arriving ones, so the stored values stay on show until a reset.
    if (m_values.type != CalibrationNone) {
        TakeStoredPoints(entry, m_values);
        m_ui->timeStempLabel->setText(QLocale().toString(entry.date, QLocale::ShortFormat));
        m_ui->timeStempLabel->show();
        m_ui->calibrateButton->setText(tr("Calibrated"));
        m_ui->calibrateButton->hide();
        writeStoredValues();
        m_ui->defaultButton->show();
        m_ui->defaultButton->setEnabled(true);
        m_askingForReadings = false;
    } else {
        m_ui->firstRealValueEdit->setFocus();
        m_ui->calibrateButton->setText(tr("Calibrate"));
        m_ui->calibrateButton->show();
        m_ui->timeStempLabel->hide();
        // Locks may be left from an earlier run. Releasing one emits toggled, and lockChanged then
        // makes its real value editable again.
        m_ui->set1Button->setChecked(false);
        m_ui->set2Button->setChecked(false);
        DisableFirstPointRow(false);
        DisableSecondPointRow(false);
        m_ui->defaultButton->setEnabled(false);
        m_ui->defaultButton->hide();
        m_askingForReadings = ConnectedToSensorLink();
    }

    // A choice left unconfirmed last time gives way to the factor in force.
    selectRadiusFromTable();
    switch (kind) {
    case CalibrationTwoPoint:
        ShowRotary(false);
        HideSecondPointRow(false);
        break;
    case CalibrationOffset:
        // ShowRotary(false) shows both point rows, so the second row must be hidden after it, not
        // before.
        ShowRotary(false);
        HideSecondPointRow(true);
        break;
    case CalibrationFactorChoice:
    case CalibrationOption:
        ShowRotary(true);
        // There is no point to lock for these kinds, and updateCalibrateEnabled leaves the button
        // alone for them, so it is enabled here.
        m_ui->calibrateButton->setEnabled(true);
        break;
    default:
        break;
    }
    writeUnitLabels();
}

// ---------------------------------------------------------------- rows

void CalibrationDialog::DisableFirstPointRow(bool disable)
{
    // The list type is spelled out because labels and line edits have different pointer types,
    // from which no common one would be deduced. The Set button is left out, as its state follows
    // the readings.
    for (QWidget* w : std::initializer_list<QWidget*> {m_ui->point1Label, m_ui->firstRealValueEdit, m_ui->unitLabel1,
             m_ui->currentReadingEdit1, m_ui->unitLabel3})
        w->setDisabled(disable);
}

void CalibrationDialog::DisableSecondPointRow(bool disable)
{
    for (QWidget* w : std::initializer_list<QWidget*> {m_ui->point2Label, m_ui->secondRealValueEdit, m_ui->unitLabel2,
             m_ui->currentReadingEdit2, m_ui->unitLabel4})
        w->setDisabled(disable);
}

void CalibrationDialog::HideSecondPointRow(bool hide)
{
    for (QWidget* w : std::initializer_list<QWidget*> {m_ui->point2Label, m_ui->secondRealValueEdit, m_ui->unitLabel2,
             m_ui->set2Button, m_ui->currentReadingEdit2, m_ui->unitLabel4})
        w->setHidden(hide);
}

void CalibrationDialog::ShowRotary(bool show)
{
    // The factor choice and the point rows exclude each other: one argument shows the first and
    // hides the second, or the reverse.
    m_ui->rotaryLabel->setVisible(show);
    m_ui->radiusComboBox->setVisible(show);
    for (QWidget* w :
        std::initializer_list<QWidget*> {m_ui->label_3, m_ui->label_4, m_ui->point1Label, m_ui->firstRealValueEdit,
            m_ui->unitLabel1, m_ui->set1Button, m_ui->currentReadingEdit1, m_ui->unitLabel3, m_ui->point2Label,
            m_ui->secondRealValueEdit, m_ui->unitLabel2, m_ui->set2Button, m_ui->currentReadingEdit2, m_ui->unitLabel4})
        w->setHidden(show);
}

// ---------------------------------------------------------------- live readings

void CalibrationDialog::StatusArrived(int source)
{
    // The set-up's poll got its answer: the sensor-link logger is free for a snapshot.
    if (m_running && m_askingForReadings && !m_pending && source == 1 && ConnectedToSensorLink())
        m_parts.logic.UserSnapshotRequest();
}

void CalibrationDialog::SnapshotArrived()
{
    // While an action is pending the values are already settled, and a late snapshot must not
    // change them. A negative channel means there is no source to read from.
    if (!m_running || m_pending || m_sourceChannel < 0)
        return;
    const QList<int> raws = m_parts.setup.GetLoggerStatus().m_SnapshotValues;
    // The snapshot is indexed by channel and may hold fewer values than that; it is then ignored.
    if (m_sourceChannel >= raws.size())
        return;
    {
        // The reading belongs to this dialog's sensor only while the channel has it.
        CSetupInfo::Locker lock(&m_parts.setup);
        const CSesnorProperties* entry = m_parts.setup.GetSelectedSensor(m_sourceChannel);
        if (!entry || entry->SensorSlot() != m_slot)
            return;
    }
    const int raw = raws.at(m_sourceChannel);
    const float value = m_parts.logic.ConvertDataSample(m_sourceChannel, m_sourceChannel, m_slot, m_measurement, raw);
    // The constant is converted to float because the result is one; comparing at different
    // precisions could miss the match.
    if (value == float(NoConversionValue))
        return;
    setReading(value, raw);
}

void CalibrationDialog::setReading(double value, int raw)
{
    if (m_values.type != CalibrationNone || m_pending)
        return;
    // Both reading fields are made read-only in the constructor, so the signal goes out with each
    // accepted reading. Enabling a button that is already enabled changes nothing.
    if (m_ui->currentReadingEdit1->isReadOnly() && m_ui->currentReadingEdit2->isReadOnly())
        emit FirstReadingHasArrived(true);
    m_lastReading = value;
    m_lastRaw = raw;
    m_hasReading = true;
    const QString text = reading(value);
    // An unlocked point follows the live reading, while a locked one keeps showing the value it
    // was locked with.
    if (!m_ui->set1Button->isChecked())
        m_ui->currentReadingEdit1->setText(text);
    if (!m_ui->set2Button->isChecked())
        m_ui->currentReadingEdit2->setText(text);
}

// ---------------------------------------------------------------- points

void CalibrationDialog::Set1Checked(bool checked)
{
    lockChanged(0, checked);
}

void CalibrationDialog::Set2Checked(bool checked)
{
    lockChanged(1, checked);
}

void CalibrationDialog::lockChanged(int point, bool checked)
{
    QPushButton* lock = point == 0 ? m_ui->set1Button : m_ui->set2Button;
    QLineEdit* real = point == 0 ? m_ui->firstRealValueEdit : m_ui->secondRealValueEdit;
    QLineEdit* shown = point == 0 ? m_ui->currentReadingEdit1 : m_ui->currentReadingEdit2;

    // A point is locked only with a real value that fits the measurement's range,
    // however the field was left.
    if (checked && (!m_hasReading || !realValueInRange(real))) {
        {
            // Without the blocker, unchecking the button would emit toggled and enter this method
            // again for a point that was never locked.
            const QSignalBlocker quiet(lock);
            lock->setChecked(false);
            lock->setDown(false);
        }
        // The warning concerns the typed value, so a lock refused for lack of a reading stays
        // silent.
        if (m_hasReading)
            m_parts.prompts.Warning(this, tr("Velmo"), tr("Please enter a real value"));
        return;
    }
    if (checked) {
        // The point holds the reading as it is shown.
        m_locked[point] = QString::number(m_lastReading, 'f', 3).toDouble();
        shown->setText(reading(m_locked[point]));
        if (point == 0)
            m_values.raw1 = m_lastRaw;
        else
            m_values.raw2 = m_lastRaw;
    } else if (m_hasReading) {
        shown->setText(reading(m_lastReading));
    }
    // While the point is locked its real value cannot be edited, so the number checked above is
    // the one CalibrateReleased reads later.
    real->setReadOnly(checked);
    updateCalibrateEnabled();
}

void CalibrationDialog::updateCalibrateEnabled()
{
    const bool first = m_ui->set1Button->isChecked();
    const bool second = m_ui->set2Button->isChecked();
    // An offset needs the first point and a two-point calibration needs both. The factor kinds are
    // not touched, as updateDialogDisplay has already enabled the button for them.
    switch (CurrentKind()) {
    case CalibrationOffset:
        m_ui->calibrateButton->setEnabled(first);
        break;
    case CalibrationTwoPoint:
        m_ui->calibrateButton->setEnabled(first && second);
        break;
    default:
        break;
    }
}

void CalibrationDialog::valueEditFinished(QLineEdit* field)
{
    // The message box takes the focus from the field, which finishes its
    // editing a second time.
    if (m_checkingRange || field->isReadOnly())
        return;
    bool ok = false;
    ReadNumber(field->text(), &ok);
    // An empty or unreadable field is left without a message, since the user may just be passing
    // through; lockChanged refuses such a value later.
    if (!ok)
        return;
    if (realValueInRange(field))
        return;
    if (m_slot < 0 || m_slot >= SensorSlotCount || m_measurement < 0 || m_measurement >= SensorMeasurementCount)
        return;
    const CSensorMeasuremntInfo& m = m_parts.catalogue.Slot(m_slot)->m_Measurements[m_measurement];
    // Set around the message box, so that the editing-finished signal it causes does not open a
    // second one.
    m_checkingRange = true;
    m_parts.prompts.Message(this, QMessageBox::Critical, tr("Velmo"),
        tr("The value is out of range") + QStringLiteral("\r\n") + tr("Sensor Range is:") + QStringLiteral("\r\n")
            + LeftToRight(number(m.m_Min)) + QLatin1Char(' ') + tr("to") + QLatin1Char(' ')
            + LeftToRight(number(m.m_Max)));
    m_checkingRange = false;
    field->setSelection(0, qMax(0, field->text().size() - 1));
    field->setFocus();
}

// ---------------------------------------------------------------- buttons

void CalibrationDialog::actWhenReadingsSettled(const std::function<void()>& action)
{
    // When no readings are being requested there is nothing to wait for, and the action runs
    // before this method returns.
    if (!m_askingForReadings) {
        action();
        return;
    }
    // With the flag cleared StatusArrived sends no further request, and m_pending makes the
    // handlers drop late snapshots and further clicks until the timer fires.
    m_askingForReadings = false;
    m_pending = true;
    for (QWidget* w : std::initializer_list<QWidget*> {m_ui->calibrateButton, m_ui->defaultButton, m_ui->set1Button,
             m_ui->set2Button, m_ui->measurmentsComboBox, m_ui->radiusComboBox})
        w->setEnabled(false);
    // The action is captured by value because the caller's object is gone by then. With the dialog
    // as the timer's context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(m_settleMs, this, [this, action] {
        m_pending = false;
        m_ui->measurmentsComboBox->setEnabled(true);
        m_ui->radiusComboBox->setEnabled(true);
        action();
    });
}

void CalibrationDialog::CalibrateReleased()
{
    if (m_pending || m_slot < 0 || m_slot >= SensorSlotCount || m_measurement < 0
        || m_measurement >= SensorMeasurementCount)
        return;
    const int kind = CurrentKind();
    // Working on a copy means that a refused attempt leaves m_values as it was. The copy also
    // brings along the raw readings stored when the points were locked.
    CalibrationValues values = m_values;
    values.date = QDateTime::currentDateTime();
    values.type = kind;
    values.iseIon = m_ion;

    double factor = 0.0;
    if (IsRadiusKind(kind)) {
        values.real1 = values.measured1 = values.real2 = values.measured2 = 0.0;
        factor = m_ui->radiusComboBox->currentData().toDouble();
    } else {
        const bool twoPoints = kind == CalibrationTwoPoint;
        // The second lock counts just for a two-point calibration; for an offset the second point
        // is set to zero below.
        bool ok = m_ui->set1Button->isChecked() && (!twoPoints || m_ui->set2Button->isChecked());
        bool read = false;
        values.real1 = ReadNumber(m_ui->firstRealValueEdit->text(), &read);
        ok = ok && read;
        values.measured1 = m_locked[0];
        if (twoPoints) {
            values.real2 = ReadNumber(m_ui->secondRealValueEdit->text(), &read);
            ok = ok && read;
            values.measured2 = m_locked[1];
        } else {
            values.real2 = values.measured2 = 0.0;
        }
        if (!ok) {
            m_parts.prompts.Message(this, QMessageBox::Critical, tr("Velmo"), tr("Illegal values."));
            return;
        }
        // Equal measured values leave no slope to compute. The held values are already rounded, so
        // readings of 1.2341 and 1.2344 are both 1.234 and are refused.
        if (twoPoints && values.measured1 == values.measured2) {
            m_parts.prompts.Message(
                this, QMessageBox::Critical, tr("Velmo"), tr("The measured values cannot be the same."));
            return;
        }
        const double minimum = m_parts.catalogue.Slot(m_slot)->m_Measurements[m_measurement].m_Min;
        // A sensor whose range starts at 0 or above has no negative values. With a minimum of 0 a
        // real value of -2 is refused, while with a minimum of -20 this check does not apply.
        if (minimum >= 0.0 && (values.real1 < 0.0 || values.real2 < 0.0)) {
            m_parts.prompts.Message(
                this, QMessageBox::Critical, tr("Velmo"), tr("The real values cannot be negative for this sensor."));
            return;
        }
    }

    // The checked values are captured by value, so the delayed action uses what was accepted at
    // the click.
    actWhenReadingsSettled([this, values, kind, factor] {
        // The factor is stored before the signals go out, so a receiver that converts with it
        // already finds the new one.
        if (IsRadiusKind(kind))
            m_parts.calibration.SetFactor(m_slot, factor);
        m_values = values;
        emit calibrationModified(values);
        emit CalibrationIsOn(true);
        done(1);
    });
}

void CalibrationDialog::reject()
{
    // Escape and closing the window arrive here as well, so they also wait for the readings to
    // settle instead of closing at once.
    on_cancelButton_released();
}

void CalibrationDialog::on_cancelButton_released()
{
    if (m_pending)
        return;
    actWhenReadingsSettled([this] {
        // Edits that were not confirmed are dropped: the fields go back to the stored points, or
        // are emptied when there is no calibration.
        if (m_values.type != CalibrationNone)
            writeStoredValues();
        else
            clearFields();
        // Calling reject here would lead back into this method, so the dialog is closed through
        // done.
        QDialog::done(0);
    });
}

void CalibrationDialog::on_defaultButton_released()
{
    if (m_pending)
        return;
    actWhenReadingsSettled([this] {
        resetCalibration();
        done(0);
    });
}

void CalibrationDialog::resetCalibration()
{
    clearFields();
    m_parts.calibration.RestoreSensorDefault(m_slot);
    // The entry is read back after the reset, so m_values and the selected radius match what the
    // table now holds rather than an assumed default.
    const SensorCalibrationInfo entry = m_parts.calibration.GetCalibrationInfo(m_slot);
    m_values.type = entry.type;
    TakeStoredPoints(entry, m_values);
    selectRadiusFromTable();
    emit CalibrationIsOn(false);
}

void CalibrationDialog::on_measurmentsComboBox_activated(int index)
{
    if (index < 0 || index >= m_measurementIndices.size() || m_pending)
        return;
    const int chosen = m_measurementIndices.at(index);
    if (chosen == m_measurement)
        return;
    // The calibration table holds one calibration per sensor: another
    // measurement's calibration replaces the one in force.
    if (m_parts.calibration.GetCalibrationInfo(m_slot).type != CalibrationNone
        && m_parts.prompts.Question(this, tr("Velmo"),
               tr("The sensor's calibration will be removed to calibrate another measurement. Continue?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes) {
        // The combo box already shows the row the user picked, so declining has to put the row of
        // the current measurement back.
        m_ui->measurmentsComboBox->setCurrentIndex(m_measurementIndices.indexOf(m_measurement));
        return;
    }
    m_measurement = chosen;
    // The readings so far were of the other measurement.
    m_hasReading = false;
    // The buttons stay disabled until setReading accepts a reading converted for the new
    // measurement.
    m_ui->set1Button->setEnabled(false);
    m_ui->set2Button->setEnabled(false);
    resetCalibration();
    // The new measurement may be of another kind, so the choices are rebuilt after m_measurement
    // has changed. updateDialogDisplay comes last: it reads the entry after the reset, arranges
    // the rows and resumes asking for readings.
    fillRadiusChoice();
    updateDialogDisplay();
}
