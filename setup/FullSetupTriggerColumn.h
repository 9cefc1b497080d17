#pragma once

// The Trigger cell of the full set-up table: a radio button that makes the
// channel the run's trigger source, and under it, while it is selected, "Set"
// to choose the trigger in the channel's trigger dialog. The radio buttons of
// all rows share one exclusive group of the window, so one click selects a
// channel and the channel selected before lets its trigger go. A click on the
// selected button turns the trigger off.
//
// Every change is reported to the set-up controller as sensorTriggerModified
// (on, channel, level index or delay in ms, raw level or -1, type); a row
// that lets its trigger go reports it only while the set-up's trigger is this
// channel's, so no other channel's trigger is ever cleared from here.

#include "setup/TriggerDialog.h"

#include <QWidget>

#include <memory>

class CPromptService;
class CSetupWindow;
class QPushButton;
class QRadioButton;
namespace Ui {
class FullSetupTriggerColumn;
}

class FullSetupTriggerColumn : public QWidget
{
    Q_OBJECT

public:
    FullSetupTriggerColumn(int channel, int slot, CSetupWindow& controller, CPromptService& prompts,
        QWidget* parent = nullptr);
    ~FullSetupTriggerColumn() override;

    void setSensorID(int slot) { m_slot = slot; }
    // Disabling deselects the channel without a report: whoever disables the
    // cell has dealt with the set-up's trigger.
    void setDisabled(bool disabled);
    QRadioButton* getTriggerRadioButton() const;
    QPushButton* setButton() const;
    // The channel's sensor changed: its levels are new and nothing is chosen;
    // a trigger the set-up holds for this channel goes.
    void updateTriggerList(int slot);
    // The trigger the set-up holds for this channel, shown in a cell built anew.
    void showTrigger(const TriggerChoice& choice);

    int channel() const { return m_index; }
    bool isActive() const { return m_active; }
    const TriggerChoice& choice() const { return m_choice; }
    // Null until the user first opens it.
    TriggerDialog* dialog() const { return m_dialog; }

signals:
    void sensorTriggerModified(
        bool triggerActive, int index, int triggerLevelIndex, int triggerLevelValue, int triggerType);

private slots:
    void TriggerToggled(bool checked);
    void TriggerClicked(bool checked);
    void on_SetButton_released();

private:
    bool CanTrigger() const;
    bool OwnsSetupTrigger() const;
    // Unchecks the radio button, which an exclusive group would not allow.
    void Uncheck();

    int m_index;
    CSetupWindow& m_controller;
    CPromptService& m_prompts;
    int m_slot;
    TriggerDialog* m_dialog = nullptr;
    // The channel is the selected trigger source: set by a click that selects
    // it, cleared when it is deselected in any way.
    bool m_active = false;
    TriggerChoice m_choice;
    std::unique_ptr<Ui::FullSetupTriggerColumn> m_ui;
};
