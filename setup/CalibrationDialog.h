#pragma once

// The calibration of one sensor of the set-up against live readings: one point
// (an offset), two points (a line through the raw readings), the wheel radius
// of a rotary sensor, or the option of a sensor with an option calibration.
// The set-up's calibration cell keeps one dialog per channel for the row's
// life, sets the sensor before each opening and runs it with Run(); what the
// user confirms comes back as calibrationModified, which the cell passes to
// the set-up controller and so to the calibration table. The dialog writes the
// factor of the radius and option kinds into the table itself.
//
// While it is open and shows an uncalibrated sensor, the dialog follows its
// channel's snapshot readings (hub LoggerSnapShotArrived), converted for the
// measurement being calibrated. The wireless logger is asked for snapshots by
// the set-up controller after each status reply; the sensor-link logger is
// not, so for it the dialog asks itself, after each status reply of the
// set-up's poll, and stops asking (with a pause for the last answer) before it
// calibrates, resets or closes.
//
// Everything here runs on the GUI thread. Numbers are typed, shown and read in
// the user's number format.

#include "sensors/SensorsCalibration.h"

#include <QDialog>
#include <QList>

#include <functional>

class CLogicManager;
class CPradovalSignals;
class CPromptService;
class CSensorInfo;
class CSetupInfo;
class QDoubleValidator;
class QLineEdit;
namespace Ui {
class CalibrationDialog;
}

// What the dialog works with, handed over at construction; each part outlives it.
struct CCalibrationDialogParts {
    const CSensorInfo& catalogue;
    CSensorsCalibration& calibration;
    CSetupInfo& setup; // the channel's sensor, its measurements and snapshot readings
    CLogicManager& logic; // the logger family, snapshot requests and the readings' conversion
    CPradovalSignals& hub;
    CPromptService& prompts;
};

class CalibrationDialog : public QDialog
{
    Q_OBJECT

public:
    // The pause after the sensor-link logger stops being asked for snapshots,
    // so that an answer still on its way arrives before the dialog acts.
    static constexpr int LiveReadingsSettleMs = 500;

    CalibrationDialog(const CCalibrationDialogParts& parts, int slot, QWidget* parent = nullptr);
    ~CalibrationDialog() override;

    // The set-up channel whose readings the dialog follows.
    void setSourceChannel(int channel);
    // The pause before acting on the sensor-link logger (LiveReadingsSettleMs);
    // tests shorten it instead of waiting it out.
    void setReadingsSettleTime(int ms) { m_settleMs = ms; }
    // The sensor to calibrate: its catalogue slot, and the ion (5000..5008) of an
    // ion-selective electrode amplifier or 0.
    void setSensorID(int slot, int ion);
    // One live reading of the measurement being calibrated: the converted value
    // and the raw logger value it came from. Ignored while the sensor is calibrated.
    void setReading(double value, int raw);
    // Prepares the display and runs the dialog modally through the prompt
    // service: 1 after a calibration, 0 otherwise.
    int Run();

    int currentMeasurement() const { return m_measurement; }
    // The calibration the dialog shows or made last.
    const CalibrationValues& calibrationValues() const { return m_values; }

signals:
    void calibrationModified(CalibrationValues calibrationValues);
    // true after a calibration, false after a reset to the default.
    void CalibrationIsOn(bool on);
    // A reading arrived: the lock buttons become usable.
    void FirstReadingHasArrived(bool arrived);

public slots:
    // Escape and closing the window cancel.
    void reject() override;

private slots:
    void CalibrateReleased();
    void on_cancelButton_released();
    void on_defaultButton_released();
    void Set1Checked(bool checked);
    void Set2Checked(bool checked);
    void on_measurmentsComboBox_activated(int index);
    void resetCalibration();
    void DisableFirstPointRow(bool disable);
    void DisableSecondPointRow(bool disable);
    void HideSecondPointRow(bool hide);
    void ShowRotary(bool show);
    void SnapshotArrived();
    void StatusArrived(int source);

private:
    // The calibration kind of the measurement being calibrated.
    int CurrentKind() const;
    void buildMeasurementsCombo();
    void fillRadiusChoice();
    void selectRadiusFromTable();
    void updateDialogDisplay();
    void writeUnitLabels();
    void writeStoredValues();
    void clearFields();
    void lockChanged(int point, bool checked);
    // The range check of a real-value field as it is left.
    void valueEditFinished(QLineEdit* field);
    // The field's value, when it is a number within the current measurement's range.
    bool realValueInRange(const QLineEdit* field, double* value = nullptr) const;
    void updateCalibrateEnabled();
    bool ConnectedToSensorLink() const;
    // Runs what a button asked for: at once, or after the sensor-link logger's
    // last snapshot had time to arrive. Presses meanwhile are ignored.
    void actWhenReadingsSettled(const std::function<void()>& action);
    QString reading(double value) const;
    QString number(double value) const;

    CCalibrationDialogParts m_parts;
    CalibrationValues m_values;
    int m_slot = -1;
    QDoubleValidator* m_validator = nullptr;
    int m_sourceChannel = -1;
    int m_measurement = 0;
    int m_ion = 0;
    double m_lastReading = 0.0;
    bool m_hasReading = false;
    int m_lastRaw = -1;
    Ui::CalibrationDialog* m_ui;
    QList<int> m_measurementIndices; // the measurement of each row of the measurement choice
    double m_locked[2] = {0.0, 0.0}; // the readings the points hold, as shown
    bool m_running = false; // between the start and the end of Run
    bool m_askingForReadings = false; // the sensor-link logger is asked for snapshots
    bool m_pending = false; // a button's action waits for the readings to settle
    int m_settleMs = LiveReadingsSettleMs;
    bool m_checkingRange = false;
};
