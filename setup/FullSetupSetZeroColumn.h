#pragma once

// The Current Reading cell of the full set-up table: the live reading of the
// measurement the row shows, and the button that takes that reading as the
// measurement's zero ("Set") or lets it go ("Reset"). Every toggle goes to the
// set-up controller, which keeps the zero in the set-up model; the sample
// conversion subtracts it, so once set the live reading shows near 0.
//
// The button always shows the zero state the model holds for the measurement,
// also in a cell built anew, and it cannot set a zero before a reading of that
// measurement has arrived: there is nothing to take yet.

#include <QWidget>

#include <memory>

class CSetupWindow;
class CMeasurementSetup;

namespace Ui {
class FullSetupSetZeroColumn;
}

class FullSetupSetZeroColumn : public QWidget
{
    Q_OBJECT

public:
    // channel: the row's position in the set-up's sensor list.
    FullSetupSetZeroColumn(int channel, CSetupWindow& controller, QWidget* parent = nullptr);
    ~FullSetupSetZeroColumn() override;

    void init();
    // Both the reading and the button: no sensor.
    void setDisabled(bool disabled);
    // The sensor's zero can be set: the button only; its reading stays legible.
    void setZeroAllowed(bool allowed);
    // Shows that measurement from now on: "Wait" until its first reading.
    void setMeasurementIndex(int index);
    int measurementIndex() const { return m_measurementIndex; }
    // The logger family gives no live readings: "N/A", greyed.
    void UnsupportShowReading();

    bool isPressed() const { return m_pressed; }
    bool hasReading() const { return m_hasReading; }
    double reading() const { return m_reading; }
    int channel() const { return m_channel; }
    QString readingText() const;

public slots:
    // One converted reading of the shown measurement, as the model's zero left it.
    void setReading(double value);
    void setPressed(bool pressed);
    // The row's calibration was switched off: the zero goes with it, kept
    // aside until the calibration is on again or the zero is given back.
    void UsingCalibration(bool inUse, int channel);
    // The calibration was left as it was (its dialog cancelled): the zero
    // released for it is in force again.
    void RestoreReleasedZero(int channel);

signals:
    void zeroModified(bool zeroSet, double reading, int channel, int measurementIndex);

private:
    const CMeasurementSetup* Measurement() const;
    // The button takes the model's zero state without reporting it.
    void ShowModelZero();
    void ShowPressed();
    void ShowReadingText(const QString& text);
    void UpdateEnabled();

    int m_channel;
    int m_measurementIndex = 0;
    bool m_pressed = false;
    double m_reading = 0.0;
    // The zero the conversion took off the last reading: a zero set now is
    // the sensor's own value, whatever zero was in force before.
    double m_appliedZero = 0.0;
    bool m_hasReading = false;
    bool m_disabled = false;
    bool m_zeroAllowed = true;
    bool m_unsupported = false;
    // The zero UsingCalibration released: its measurement (-1 none) and value.
    int m_releasedMeasurement = -1;
    double m_releasedZero = 0.0;
    CSetupWindow& m_controller;
    std::unique_ptr<Ui::FullSetupSetZeroColumn> m_ui;
};
