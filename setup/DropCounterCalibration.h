#pragma once

// The drop counter's calibration: the volume of one drop in millilitres, the
// factor the calibration table keeps for the drop counter's slot (33 or 109)
// and the conversion multiplies the counted drops by. Every change goes into
// the table at once (OK, Defaults); Cancel changes nothing. The caller sets the
// slot before each opening and runs the dialog through the prompt service.

#include <QDialog>

class CPromptService;
class CSensorsCalibration;
class QDoubleValidator;
namespace Ui {
class DropCounterCalibration;
}

class DropCounterCalibration : public QDialog
{
    Q_OBJECT

public:
    DropCounterCalibration(CSensorsCalibration& calibration, CPromptService& prompts, QWidget* parent = nullptr);
    ~DropCounterCalibration() override;

    // Remembers the drop counter's slot and shows its current drop volume.
    void setSensorID(int slot);
    int sensorID() const { return m_slot; }

signals:
    // true: a new drop volume was stored; false: the default is back.
    void CalibrationIsOn(bool on);

private slots:
    void onOK();
    void onCancel();
    void onDefaults();

private:
    void showFactor();

    CSensorsCalibration& m_calibration;
    CPromptService& m_prompts;
    int m_slot = -1;
    Ui::DropCounterCalibration* m_ui;
    QDoubleValidator* m_validator;
};
