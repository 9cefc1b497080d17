#pragma once

// The Calibrate cell of the full set-up table: a check box that shows whether
// the channel's sensor has an offset or two-point calibration in force (the
// user cannot toggle it), and "Set", which opens the sensor's calibration
// dialog, or the drop-counter dialog for a drop counter. Both dialogs belong to
// the cell and are built when first opened.
//
// While a dialog is open the row's calibration and zero are let go, so that the
// dialog's live readings are the sensor's own (UseCalibrationChanged false). A
// dialog that changes nothing gives both back: the zero through
// calibrationLeftUnchanged, the calibration by reporting the check box again.
// A dialog that calibrates reports what is in force afterwards, also when the
// check box kept its state, so a new calibration is always switched on.

#include "sensors/SensorsCalibration.h"

#include <QWidget>

#include <memory>

class CalibrationDialog;
class CPradovalSignals;
class CPromptService;
class CSetupWindow;
class DropCounterCalibration;
class QCheckBox;
class QDialog;
class QPushButton;
namespace Ui {
class FullSetupCalibrateColumn;
}

class FullSetupCalibrateColumn : public QWidget
{
    Q_OBJECT

public:
    FullSetupCalibrateColumn(int channel, CSetupWindow& controller, CPradovalSignals& hub, CPromptService& prompts,
        QWidget* parent = nullptr);
    ~FullSetupCalibrateColumn() override;

    void init();
    // The channel's sensor (catalogue slot) and what the calibration dialog
    // calibrates of it: the ion of an ion-selective electrode, else 0.
    void setSensorID(int slot, int subIndex);
    // Checks the box exactly when the slot has an offset or two-point
    // calibration switched on; gives that truth.
    bool InitUsingCalibraion();
    // "Set" only; the check box is never the user's.
    void setDisabled(bool disabled);

    int channel() const { return m_index; }
    int slot() const { return m_slot; }
    int subIndex() const { return m_subIndex; }
    QCheckBox* useCheckBox() const;
    QPushButton* setButton() const;
    // Null until first opened.
    CalibrationDialog* calibrationDialog() const { return m_calibrationDialog; }
    DropCounterCalibration* dropCounterDialog() const { return m_dropCounterDialog; }

signals:
    void calibrationChanged(const CalibrationValues& calibrationValues, int index);
    void UseCalibrationChanged(bool use, int index);
    // The dialog was left without a change: the zero let go for it comes back.
    void calibrationLeftUnchanged(int index);

private slots:
    void setCalibration(const CalibrationValues& calibrationValues);
    void UseChecked(bool use);
    void CalibrationSwitched(bool on);
    void on_setButton_clicked();

private:
    static bool IsDropCounter(int slot) { return slot == 33 || slot == 109; }
    CalibrationDialog& Calibration();
    DropCounterCalibration& DropCounter();

    int m_index;
    CSetupWindow& m_controller;
    CPradovalSignals& m_hub;
    CPromptService& m_prompts;
    std::unique_ptr<Ui::FullSetupCalibrateColumn> m_ui;
    CalibrationDialog* m_calibrationDialog = nullptr;
    DropCounterCalibration* m_dropCounterDialog = nullptr;
    int m_slot = -1;
    int m_subIndex = 0;
    // Set by anything the open dialog changed.
    bool m_dialogChanged = false;
    // The dialog being run by Set, null otherwise.
    QDialog* m_openDialog = nullptr;
};
