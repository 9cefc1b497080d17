/*
 * Edits one channel's trigger, either a level picked from a list or a delay, and writes it to the
 * set-up model on OK. init prepares the controls and calls updateTriggerValues, which loads the
 * levels and resets the choice; setChoice can then show an existing one. The radio buttons decide
 * which fields are enabled and which branch onOk takes. m_choice keeps the last choice given or
 * accepted, so that cancelling can bring the fields back to it.
 */
#include "setup/TriggerDialog.h"

#include "core/SetupInfo.h"
#include "loggers/LogicManager.h"
#include "sensors/SensorInfo.h"
#include "setup/SetupWindow.h"
#include "windowbase/ReadingOrder.h"

#include "ui_TriggerDialog.h"

#include <QLayout>

namespace {

// The values are the rows of DelayUnitCombo, in the order init adds them; ConvertToMillisecond and
// ShowChoice depend on that order.
enum DelayUnit { Milliseconds = 0, Seconds = 1 };

} // namespace

TriggerDialog::TriggerDialog(QWidget* column, int channel, int slot, CSetupWindow& controller)
    : QDialog(column)
    , m_channel(channel)
    , m_slot(slot)
    , m_ui(new Ui::TriggerDialog)
    , m_controller(controller)
{
    m_ui->setupUi(this);
}

TriggerDialog::~TriggerDialog() = default;

bool TriggerDialog::CanTrigger() const
{
    // The range test must come before the lookup, whose result is dereferenced; a slot of -1
    // simply gives false.
    return m_slot >= 0 && m_slot < SensorSlotCount
        && m_controller.LogicManager().SensorInfo().Slot(m_slot)->m_TriggerSupported;
}

void TriggerDialog::init()
{
    // init may be called again. Without this guard the choosers would list their items twice and
    // one click on OK would run onOk twice.
    if (!m_initialised) {
        m_initialised = true;
        m_choice.type = TriggerChoice::None;
        m_ui->TriggerTypeCombo->addItems({tr("None"), tr("Above level"), tr("Below level")});
        m_ui->DelayUnitCombo->addItems({tr("millisecond"), tr("second")});
        // At least 135 pixels, and never narrower than their longest choice.
        for (QComboBox* combo : {m_ui->TriggerTypeCombo, m_ui->DelayUnitCombo})
            combo->setMinimumWidth(qMax(combo->minimumWidth(), combo->minimumSizeHint().width()));
        connect(m_ui->OkButton, &QPushButton::clicked, this, &TriggerDialog::onOk);
        connect(m_ui->CancelButton, &QPushButton::clicked, this, &TriggerDialog::onCancel);
        connect(m_ui->DelayRadioButton, &QRadioButton::toggled, this, &TriggerDialog::onTimeDelayRadioButton);
        connect(m_ui->TriggerLevelRadioButton, &QRadioButton::toggled, this, &TriggerDialog::onTriggerRadioButton);
    }
    m_ui->DelaySamplingEdit->setText(QStringLiteral("%1").arg(m_choice.delayMs));
    updateTriggerValues(m_channel, m_slot);
    // 600 pixels wide, or wider where the texts of the language need it.
    setFixedWidth(qMax(minimumWidth(), layout()->totalMinimumSize().width()));
}

void TriggerDialog::updateTriggerValues(int channel, int slot)
{
    m_channel = channel;
    // CanTrigger reads m_slot, so the new slot is stored before it is asked.
    m_slot = slot;
    m_ui->TriggerLevelCombo->clear();
    m_levels.clear();
    m_choice = TriggerChoice();
    if (CanTrigger()) {
        // Levels and combo rows are filled in the same order, so onOk can use the combo's index
        // directly in m_levels.
        m_controller.LogicManager().GetTriggeringLevels(m_channel, m_slot, &m_levels);
        m_ui->TriggerLevelRadioButton->setChecked(true);
        for (const TriggerLevel& level : m_levels)
            m_ui->TriggerLevelCombo->addItem(LeftToRight(QStringLiteral("%1").arg(double(level.value), 0, 'f', 3)));
    }
    // Needed even after setChecked above: a button that was already checked emits no toggled
    // signal, and the levels may have changed.
    UpdateOkEnabled();
}

// Call this after init or updateTriggerValues: both reset m_choice, and the level's row must exist
// before ShowChoice can select it.
void TriggerDialog::setChoice(const TriggerChoice& choice)
{
    m_choice = choice;
    ShowChoice();
}

int TriggerDialog::ConvertToMillisecond(int unitIndex) const
{
    // Text that is no whole number gives 0. A typed 3 becomes 3 in milliseconds and 3000 in
    // seconds.
    const int typed = m_ui->DelaySamplingEdit->text().toInt();
    switch (unitIndex) {
    case Milliseconds:
        return typed;
    case Seconds:
        return typed * 1000;
    default:
        return 0;
    }
}

void TriggerDialog::onTimeDelayRadioButton(bool checked)
{
    if (!checked)
        return;
    m_ui->DelaySamplingEdit->setEnabled(true);
    m_ui->DelayUnitCombo->setEnabled(true);
    m_ui->TriggerTypeCombo->setEnabled(false);
    m_ui->TriggerLevelCombo->setEnabled(false);
    UpdateOkEnabled();
}

// The flag is ignored, so this also runs when the level button is unchecked. The delay handler has
// to run after it for the delay fields to end up enabled.
void TriggerDialog::onTriggerRadioButton(bool)
{
    m_ui->DelaySamplingEdit->setEnabled(false);
    m_ui->DelayUnitCombo->setEnabled(false);
    m_ui->TriggerTypeCombo->setEnabled(true);
    m_ui->TriggerLevelCombo->setEnabled(true);
    UpdateOkEnabled();
}

void TriggerDialog::UpdateOkEnabled()
{
    // A level trigger needs a level to start at.
    m_ui->OkButton->setEnabled(!m_ui->TriggerLevelRadioButton->isChecked() || !m_levels.isEmpty());
}

void TriggerDialog::onOk()
{
    CSetupInfo& setup = *m_controller.getSetupInfo();
    if (m_ui->TriggerLevelRadioButton->isChecked()) {
        const int levelIndex = m_ui->TriggerLevelCombo->currentIndex();
        // An empty chooser has index -1; the dialog then stays open and nothing is written.
        if (levelIndex < 0 || levelIndex >= m_levels.size())
            return;
        m_choice.levelIndex = levelIndex;
        // The row is the stored type, and ShowChoice turns the type back into a row, so the order
        // of the items added in init must fit the TriggerChoice values.
        m_choice.type = m_ui->TriggerTypeCombo->currentIndex();
        m_choice.rawLevel = m_levels[levelIndex].rawLevel;
        setup.SetTrigger(m_choice.type, m_channel, m_choice.levelIndex, m_choice.rawLevel);
        // The logger compares the levels itself: it takes the set-up now.
        emit m_controller.setupChanged(-1);
        emit choiceAccepted(m_choice.levelIndex, m_choice.rawLevel, m_choice.type);
    } else {
        m_choice.levelIndex = m_ui->TriggerLevelCombo->currentIndex();
        m_choice.delayMs = ConvertToMillisecond(m_ui->DelayUnitCombo->currentIndex());
        m_choice.type = TriggerChoice::Delay;
        {
            // A delay keeps the raw level of the last level trigger.
            CSetupInfo::Locker lock(&setup);
            // The third argument carries the delay in milliseconds here, where a level trigger
            // passes its level index.
            setup.SetTrigger(m_choice.type, m_channel, m_choice.delayMs, setup.TriggerRawLevel());
        }
        emit choiceAccepted(m_choice.delayMs, -1, m_choice.type);
    }
    // Acceptance is told by choiceAccepted, not by the result: this 0 and the -1 of onCancel both
    // differ from QDialog::Accepted.
    done(0);
}

void TriggerDialog::ShowChoice()
{
    // A whole number of seconds is shown as the seconds it was typed in; the
    // number alone would be taken in the unit last shown.
    const bool seconds = m_choice.delayMs > 0 && m_choice.delayMs % 1000 == 0;
    // 3000 shows as 3 seconds, 1500 stays 1500 milliseconds, and 0 shows as 0 milliseconds.
    m_ui->DelaySamplingEdit->setText(QStringLiteral("%1").arg(seconds ? m_choice.delayMs / 1000 : m_choice.delayMs));
    m_ui->DelayUnitCombo->setCurrentIndex(seconds ? Seconds : Milliseconds);
    if (m_choice.type == TriggerChoice::Delay) {
        m_ui->DelayRadioButton->setChecked(true);
        // The type chooser has no row for a delay, so the level fields are left as they are.
        return;
    }
    m_ui->TriggerTypeCombo->setCurrentIndex(m_choice.type);
    m_ui->TriggerLevelCombo->setCurrentIndex(m_choice.levelIndex);
    m_ui->TriggerLevelRadioButton->setChecked(true);
}

void TriggerDialog::onCancel()
{
    // Nothing of the set-up changes; the next opening shows what was accepted.
    ShowChoice();
    done(-1);
}

// Qt calls this for Escape and for closing the window, so those restore the fields just as the
// Cancel button does. onCancel ends in done, which does not come back here.
void TriggerDialog::reject()
{
    onCancel();
}
