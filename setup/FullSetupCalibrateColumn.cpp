/*
 * Serves the calibration cell of one set-up row: a check box for using the calibration, and a Set
 * button that opens one of two dialogs, chosen by the slot last given to setSensorID. The check
 * box is reported only after init() has connected it. What a dialog changes comes back through its
 * signals, which set m_dialogChanged or move the check box, and on_setButton_clicked reports the
 * outcome once the dialog has closed.
 */
#include "setup/FullSetupCalibrateColumn.h"

#include "loggers/LogicManager.h"
#include "setup/CalibrationDialog.h"
#include "setup/DropCounterCalibration.h"
#include "setup/SetupWindow.h"
#include "windowbase/PromptService.h"

#include "ui_FullSetupCalibrateColumn.h"

#include <QPointer>

FullSetupCalibrateColumn::FullSetupCalibrateColumn(
    int channel, CSetupWindow& controller, CPradovalSignals& hub, CPromptService& prompts, QWidget* parent)
    : QWidget(parent)
    , m_index(channel)
    , m_controller(controller)
    , m_hub(hub)
    , m_prompts(prompts)
    , m_ui(new Ui::FullSetupCalibrateColumn)
{
    m_ui->setupUi(this);
    m_ui->verticalLayout_2->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
}

FullSetupCalibrateColumn::~FullSetupCalibrateColumn()
{
    // Both dialogs are children of the cell. A closed one may go with it, but an open one is still
    // running inside on_setButton_clicked and must not be deleted by its parent.
    if (!m_openDialog)
        return;
    // The row was rebuilt while a dialog was open: the dialog outlives the cell
    // until it has closed, and Set's caller then deletes it.
    m_openDialog->setParent(nullptr, m_openDialog->windowFlags());
    if (m_openDialog->isVisible())
        m_openDialog->reject();
}

QCheckBox* FullSetupCalibrateColumn::useCheckBox() const
{
    return m_ui->useCheckBox;
}

QPushButton* FullSetupCalibrateColumn::setButton() const
{
    return m_ui->setButton;
}

void FullSetupCalibrateColumn::init()
{
    connect(m_ui->useCheckBox, &QCheckBox::toggled, this, &FullSetupCalibrateColumn::UseChecked);
}

CalibrationDialog& FullSetupCalibrateColumn::Calibration()
{
    // Built on first use and then kept, so the signals are connected once; connecting again at
    // each opening would report a change several times.
    if (!m_calibrationDialog) {
        CLogicManager& logic = m_controller.LogicManager();
        m_calibrationDialog
            = new CalibrationDialog(CCalibrationDialogParts {logic.SensorInfo(), logic.SensorsCalibration(),
                                        *m_controller.getSetupInfo(), logic, m_hub, m_prompts},
                m_slot, this);
        connect(m_calibrationDialog, &CalibrationDialog::calibrationModified, this,
            &FullSetupCalibrateColumn::setCalibration);
        connect(m_calibrationDialog, &CalibrationDialog::CalibrationIsOn, this,
            &FullSetupCalibrateColumn::CalibrationSwitched);
        m_calibrationDialog->setSourceChannel(m_index);
    }
    return *m_calibrationDialog;
}

DropCounterCalibration& FullSetupCalibrateColumn::DropCounter()
{
    if (!m_dropCounterDialog) {
        m_dropCounterDialog
            = new DropCounterCalibration(m_controller.LogicManager().SensorsCalibration(), m_prompts, this);
        connect(m_dropCounterDialog, &DropCounterCalibration::CalibrationIsOn, this,
            &FullSetupCalibrateColumn::CalibrationSwitched);
    }
    return *m_dropCounterDialog;
}

void FullSetupCalibrateColumn::setSensorID(int slot, int subIndex)
{
    m_slot = slot;
    m_subIndex = subIndex;
    InitUsingCalibraion();
}

bool FullSetupCalibrateColumn::InitUsingCalibraion()
{
    const SensorCalibrationInfo record = m_controller.LogicManager().SensorsCalibration().GetCalibrationInfo(m_slot);
    // Only an offset or two-point calibration shows as in use. A record of type CalibrationFactor,
    // as the drop counter's dialog writes it, leaves the box unticked even with inUse set.
    const bool inUse = record.inUse && (record.type == CalibrationOffset || record.type == CalibrationTwoPoint);
    // After init(), a change of state here also emits UseCalibrationChanged by way of UseChecked.
    m_ui->useCheckBox->setChecked(inUse);
    return inUse;
}

void FullSetupCalibrateColumn::setDisabled(bool disabled)
{
    m_ui->setButton->setEnabled(!disabled);
}

void FullSetupCalibrateColumn::setCalibration(const CalibrationValues& calibrationValues)
{
    m_dialogChanged = true;
    emit calibrationChanged(calibrationValues, m_index);
}

void FullSetupCalibrateColumn::UseChecked(bool use)
{
    emit UseCalibrationChanged(use, m_index);
}

void FullSetupCalibrateColumn::CalibrationSwitched(bool on)
{
    m_dialogChanged = true;
    // toggled comes only when the state changes, so a new calibration with the box already ticked
    // sends nothing from here; on_setButton_clicked reports it at the end.
    m_ui->useCheckBox->setChecked(on);
}

void FullSetupCalibrateColumn::on_setButton_clicked()
{
    if (m_slot < 0 || m_slot >= SensorSlotCount)
        return;
    m_dialogChanged = false;
    // The dialog's live readings are the sensor's own: no calibration, no zero.
    emit UseCalibrationChanged(false, m_index);
    // The dialog runs its own event loop, in which this cell may be destroyed. Afterwards members
    // may be touched only if self still points to it.
    const QPointer<FullSetupCalibrateColumn> self(this);
    QDialog* shown = nullptr;
    if (IsDropCounter(m_slot)) {
        // m_openDialog is set before the dialog runs so that the destructor can find it; shown is
        // a local copy that outlasts the cell.
        shown = m_openDialog = &DropCounter();
        DropCounter().setSensorID(m_slot);
        m_prompts.Exec(DropCounter());
    } else {
        shown = m_openDialog = &Calibration();
        Calibration().setSensorID(m_slot, m_subIndex);
        Calibration().Run();
    }
    if (!self) {
        delete shown; // handed over by the cell as it went
        return;
    }
    m_openDialog = nullptr;
    // Cancelling with the box ticked sends UseCalibrationChanged(false), calibrationLeftUnchanged
    // and UseCalibrationChanged(true), in that order. After a reset to the default the box is
    // unticked, and neither of the last two is sent.
    if (!m_dialogChanged)
        emit calibrationLeftUnchanged(m_index);
    // What is in force now, reported also when the check box kept its state.
    if (m_ui->useCheckBox->isChecked())
        emit UseCalibrationChanged(true, m_index);
}
