/*
 * Keeps a radio button, the m_active flag and a remembered TriggerChoice in step, and turns their
 * changes into sensorTriggerModified reports. A click first changes the check and so runs
 * TriggerToggled, then runs TriggerClicked; a deselection through the button group or by code runs
 * TriggerToggled alone. That is why m_active is cleared before the cell unchecks itself:
 * TriggerToggled then stays silent and the caller decides what to report. The dialog is made on
 * demand, and what it accepts becomes the remembered choice.
 */
#include "setup/FullSetupTriggerColumn.h"

#include "core/SetupInfo.h"
#include "loggers/LogicManager.h"
#include "sensors/SensorInfo.h"
#include "setup/SetupWindow.h"
#include "windowbase/PromptService.h"

#include "ui_FullSetupTriggerColumn.h"

#include <QButtonGroup>

FullSetupTriggerColumn::FullSetupTriggerColumn(
    int channel, int slot, CSetupWindow& controller, CPromptService& prompts, QWidget* parent)
    : QWidget(parent)
    , m_index(channel)
    , m_controller(controller)
    , m_prompts(prompts)
    , m_slot(slot)
    , m_ui(new Ui::FullSetupTriggerColumn)
{
    m_ui->setupUi(this);
    m_ui->verticalLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // m_active is still false here, so this call hides "Set" and reports nothing.
    TriggerToggled(false);
    connect(m_ui->TriggerRadioButton, &QRadioButton::toggled, this, &FullSetupTriggerColumn::TriggerToggled);
    connect(m_ui->TriggerRadioButton, &QRadioButton::clicked, this, &FullSetupTriggerColumn::TriggerClicked);
}

// Defaulted where the form class is complete, because unique_ptr cannot delete an incomplete type.
FullSetupTriggerColumn::~FullSetupTriggerColumn() = default;

QRadioButton* FullSetupTriggerColumn::getTriggerRadioButton() const
{
    return m_ui->TriggerRadioButton;
}

QPushButton* FullSetupTriggerColumn::setButton() const
{
    return m_ui->SetButton;
}

bool FullSetupTriggerColumn::CanTrigger() const
{
    // The range test comes first because the slot is then used to look up the catalogue; a slot of
    // -1 gives false without a lookup.
    return m_slot >= 0 && m_slot < SensorSlotCount
        && m_controller.LogicManager().SensorInfo().Slot(m_slot)->m_TriggerSupported;
}

bool FullSetupTriggerColumn::OwnsSetupTrigger() const
{
    return m_controller.getSetupInfo()->TriggerSensor() == m_index;
}

void FullSetupTriggerColumn::Uncheck()
{
    QRadioButton* radio = m_ui->TriggerRadioButton;
    // Exclusivity is lifted just for the uncheck and then put back as it was found, so a group
    // that was not exclusive does not become so.
    if (QButtonGroup* group = radio->group()) {
        const bool exclusive = group->exclusive();
        group->setExclusive(false);
        radio->setChecked(false);
        group->setExclusive(exclusive);
    } else {
        const bool exclusive = radio->autoExclusive();
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(exclusive);
    }
}

void FullSetupTriggerColumn::setDisabled(bool disabled)
{
    if (disabled) {
        m_active = false;
        Uncheck();
    }
    m_ui->TriggerRadioButton->setEnabled(!disabled);
}

void FullSetupTriggerColumn::TriggerToggled(bool checked)
{
    m_ui->SetButton->setVisible(checked);
    // Checking only shows "Set"; m_active is set by TriggerClicked or showTrigger.
    if (checked || !m_active)
        return;
    // Another row was selected: this channel's trigger goes with its selection.
    m_active = false;
    if (OwnsSetupTrigger())
        emit sensorTriggerModified(false, m_index, -1, -1, TriggerChoice::None);
}

void FullSetupTriggerColumn::TriggerClicked(bool)
{
    // Still false on a selecting click, although the button is already checked by then; true means
    // the selected button was clicked again.
    if (m_active) {
        m_active = false;
        Uncheck();
        emit sensorTriggerModified(false, m_index, -1, -1, TriggerChoice::None);
        return;
    }
    m_active = true;
    // The row stays selected without a usable trigger, and the report switches the trigger off.
    if (!CanTrigger()) {
        emit sensorTriggerModified(false, m_index, -1, -1, TriggerChoice::None);
        return;
    }
    // Selecting the row again restores its earlier choice: a delay of 500 ms is reported as (true,
    // channel, 500, -1, Delay), a level as its index and raw value.
    switch (m_choice.type) {
    case TriggerChoice::Delay:
        emit sensorTriggerModified(true, m_index, m_choice.delayMs, -1, TriggerChoice::Delay);
        break;
    case TriggerChoice::Above:
    case TriggerChoice::Below:
        emit sensorTriggerModified(true, m_index, m_choice.levelIndex, m_choice.rawLevel, m_choice.type);
        break;
    default:
        // Selected, but no trigger chosen yet: "Set" offers the choice.
        emit sensorTriggerModified(false, m_index, 0, 0, TriggerChoice::None);
        break;
    }
}

void FullSetupTriggerColumn::updateTriggerList(int slot)
{
    m_slot = slot;
    m_choice = TriggerChoice();
    if (m_dialog)
        m_dialog->updateTriggerValues(m_index, slot);
    // Asked before the cell is reset; the single report follows at the end, since with m_active
    // false the uncheck sends none.
    const bool owned = OwnsSetupTrigger();
    m_active = false;
    // Unchecking an unchecked button emits no toggled, so "Set" is then hidden by a direct call.
    if (m_ui->TriggerRadioButton->isChecked())
        Uncheck();
    else
        TriggerToggled(false);
    // A level of the old sensor means nothing to the new one.
    if (owned)
        emit sensorTriggerModified(false, m_index, -1, -1, TriggerChoice::None);
}

void FullSetupTriggerColumn::showTrigger(const TriggerChoice& choice)
{
    m_choice = choice;
    if (m_dialog)
        m_dialog->setChoice(choice);
    m_active = true;
    // setChecked emits toggled but not clicked, so showing a trigger the set-up already holds
    // reports nothing.
    m_ui->TriggerRadioButton->setChecked(true);
}

void FullSetupTriggerColumn::on_SetButton_released()
{
    if (!m_dialog) {
        // Built when first wanted: most rows never open theirs.
        m_dialog = new TriggerDialog(this, m_index, m_slot, m_controller);
        m_dialog->init();
        if (m_choice.type != TriggerChoice::None)
            m_dialog->setChoice(m_choice);
        // Connected once, when the dialog is made, so opening it again does not double the
        // reports. The choice is stored before the report goes out.
        connect(m_dialog, &TriggerDialog::choiceAccepted, this, [this](int a, int b, int type) {
            m_choice = m_dialog->choice();
            emit sensorTriggerModified(true, m_index, a, b, type);
        });
    }
    m_prompts.Exec(*m_dialog);
}
