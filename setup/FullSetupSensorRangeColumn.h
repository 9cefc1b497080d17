#pragma once

// The Range cell of the full set-up table: the measuring range of the
// channel's sensor. A sensor with one range shows it as text, an ion-selective
// electrode amplifier the concentration span of its ion; a sensor with several
// ranges offers them. A range the user picks goes to the set-up controller,
// which asks the logger to switch; the choice stays locked until the logger
// confirms the switch for this cell's channel, and it is asked again every
// ResendIntervalMs meanwhile. After MaxResends repeats without a confirmation
// the cell gives up: the list shows the range in force again, unlocked, and the
// user is told.

#include "setup/VerticalLayoutWidget.h"

#include <QTimer>

class CPradovalSignals;
class CPromptService;
class CSetupWindow;
class QComboBox;
class QLabel;

class FullSetupSensorRangeColumn : public VerticalLayoutWidget
{
    Q_OBJECT

public:
    static constexpr int ResendIntervalMs = 5000;
    static constexpr int MaxResends = 3;

    FullSetupSensorRangeColumn(int channel, int slot, CSetupWindow& controller, CPradovalSignals& hub,
        CPromptService& prompts, QWidget* parent = nullptr);

    void init();
    // The channel's sensor changed: the cell shows the new one's ranges. The
    // same sensor again changes nothing, a pending choice included.
    void update(int slot);

    int channel() const { return m_channel; }
    int slot() const { return m_slot; }
    bool changePending() const { return m_changePending; }
    QComboBox* rangeCombo() const { return m_rangeCombo; }
    QLabel* rangeLabel() const { return m_rangeLabel; }
    // Tests wait for fewer seconds.
    void setResendInterval(int ms) { m_resendTimer.setInterval(ms); }

public slots:
    void rangeComboModified(int index);
    void onChangeRangeTimer();
    void onLoggerSetRangeFinished();

signals:
    void sensorRangeModified(int rangeIndex, int channel);

private:
    // The label or the list, as the sensor has one range or several.
    void ShowRanges(bool checkSensorKind);

    CSetupWindow& m_controller;
    CPradovalSignals& m_hub;
    CPromptService& m_prompts;
    QLabel* m_rangeLabel;
    QComboBox* m_rangeCombo;
    int m_slot;
    int m_channel;
    int m_pendingRange = 0;
    int m_pendingChannel = 0;
    bool m_changePending = false;
    // The range the logger has, as far as the cell knows: what the list showed
    // before the pending choice.
    int m_confirmedRange = 0;
    int m_resends = 0;
    QTimer m_resendTimer;
};
