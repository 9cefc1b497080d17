/*
 * Lets the user view, replace or reset one factor of the calibration table. The slot given to
 * setSensorID decides which record the field shows and which one OK and Defaults write, so it has
 * to be set before each opening. The result code is 0 on each path; a caller learns of a change
 * through CalibrationIsOn.
 */
#include "setup/DropCounterCalibration.h"

#include "sensors/SensorsCalibration.h"
#include "windowbase/NumberFormat.h"
#include "windowbase/PromptService.h"

#include "ui_DropCounterCalibration.h"

#include <limits>

DropCounterCalibration::DropCounterCalibration(
    CSensorsCalibration& calibration, CPromptService& prompts, QWidget* parent)
    : QDialog(parent)
    , m_calibration(calibration)
    , m_prompts(prompts)
    , m_ui(new Ui::DropCounterCalibration)
{
    m_ui->setupUi(this);
    // A sign may be typed, so that a negative volume reaches OK and is refused
    // there in words rather than by keys that do nothing.
    m_validator = new CNumberValidator(
        -std::numeric_limits<double>::min(), std::numeric_limits<double>::max(), 3, m_ui->VolumeLineEdit);
    m_ui->VolumeLineEdit->setValidator(m_validator);
    connect(m_ui->okButton, &QPushButton::released, this, &DropCounterCalibration::onOK);
    connect(m_ui->CancelButton, &QPushButton::released, this, &DropCounterCalibration::onCancel);
    connect(m_ui->defaultButton, &QPushButton::released, this, &DropCounterCalibration::onDefaults);
}

DropCounterCalibration::~DropCounterCalibration()
{
    delete m_ui;
}

void DropCounterCalibration::setSensorID(int slot)
{
    m_slot = slot;
    showFactor();
}

void DropCounterCalibration::showFactor()
{
    // The program's number format, as the validator accepts and OK reads it.
    const double factor = m_calibration.GetCalibrationInfo(m_slot).factor;
    m_ui->VolumeLineEdit->setText(NumberText(factor));
}

void DropCounterCalibration::onOK()
{
    if (m_slot < 0 || m_slot >= SensorSlotCount) {
        done(0);
        return;
    }
    bool ok = false;
    const double volume = ReadNumber(m_ui->VolumeLineEdit->text(), &ok);
    // Written as !(volume > 0.0) so that NaN is refused along with 0 and negative numbers; the
    // upper test refuses infinity. The dialog stays open for another try.
    if (!ok || !(volume > 0.0) || volume > std::numeric_limits<double>::max()) {
        m_prompts.Warning(this, tr("Velmo"), tr("Invalid input"));
        return;
    }
    // OK on the value already stored writes nothing and sends no signal, so the record keeps its
    // type.
    if (volume != m_calibration.GetCalibrationInfo(m_slot).factor) {
        m_calibration.SetFactor(m_slot, volume);
        m_calibration.SetType(m_slot, CalibrationFactor);
        emit CalibrationIsOn(true);
    }
    done(0);
}

void DropCounterCalibration::onCancel()
{
    done(0);
}

void DropCounterCalibration::onDefaults()
{
    if (m_slot < 0 || m_slot >= SensorSlotCount)
        return;
    m_calibration.RestoreSensorDefault(m_slot);
    m_calibration.SetType(m_slot, CalibrationNone);
    emit CalibrationIsOn(false);
    // The field is filled from the table, so this has to follow the restore. The dialog stays
    // open, and Cancel afterwards does not bring the old factor back.
    showFactor();
}
