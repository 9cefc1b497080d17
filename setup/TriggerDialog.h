#pragma once

// How the next run starts, chosen for one channel's sensor: when its value
// goes above or below one of the levels offered for it, or after a delay. OK
// writes the choice into the set-up model (a level trigger also goes to the
// logger with the set-up) and reports it; Cancel and closing change nothing
// and show the last accepted choice again. A level trigger cannot be accepted
// while no level is offered.
//
// The dialog belongs to the channel's trigger cell, which builds it when the
// user first opens it and runs it through the prompt service.

#include "loggerapi/LoggerRecords.h"

#include <QDialog>
#include <QList>

#include <memory>

class CSetupWindow;
namespace Ui {
class TriggerDialog;
}

// A trigger the user accepted.
struct TriggerChoice {
    enum Type { None = 0, Above = 1, Below = 2, Delay = 5 };
    int type = None;
    int levelIndex = 0; // in the offered levels (Above, Below)
    int rawLevel = 0; // that level as the logger takes it
    int delayMs = 0; // Delay
};

class TriggerDialog : public QDialog
{
    Q_OBJECT

public:
    TriggerDialog(QWidget* column, int channel, int slot, CSetupWindow& controller);
    ~TriggerDialog() override;

    // Fills the choices once; then, every call, the levels of the sensor.
    void init();
    // The channel's sensor: its levels, and no choice accepted yet.
    void updateTriggerValues(int channel, int slot);
    // The delay typed, in milliseconds, for the unit chosen (0 millisecond, 1 second).
    int ConvertToMillisecond(int unitIndex) const;

    const TriggerChoice& choice() const { return m_choice; }
    // A choice the set-up holds already (a row built anew): remembered and shown.
    void setChoice(const TriggerChoice& choice);
    const QList<TriggerLevel>& levels() const { return m_levels; }

signals:
    // OK: what the trigger cell reports, A the delay in ms or the level index, B
    // -1 or the raw level.
    void choiceAccepted(int a, int b, int type);

public slots:
    void onOk();
    void onCancel();
    // Escape and the window's close button cancel.
    void reject() override;

private slots:
    void onTimeDelayRadioButton(bool checked);
    void onTriggerRadioButton(bool checked);

private:
    // The controls as the remembered choice has them.
    void ShowChoice();
    void UpdateOkEnabled();
    bool CanTrigger() const;

    TriggerChoice m_choice;
    int m_channel;
    int m_slot;
    bool m_initialised = false;
    std::unique_ptr<Ui::TriggerDialog> m_ui;
    CSetupWindow& m_controller;
    QList<TriggerLevel> m_levels;
};
