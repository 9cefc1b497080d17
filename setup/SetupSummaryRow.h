#pragma once

// The cells of the minimal set-up window's summary table. A sensor row shows
// one listed sensor: the box that switches the whole sensor on or off, its
// icon and name, a mark when the sensor is calibrated, and the port icon with
// the connector's number where the logger numbers its ports; a press on the
// port icon opens the full set-up window. A measurement line shows one active
// measurement: its name and unit, the trigger and zero marks, and a round close
// button in the measurement's plot colour.
//
// Both read the set-up model and the catalogue once, when they are filled;
// they change nothing themselves but report the user's clicks. Their children
// are placed by hand on every resize, mirrored when the language is written
// right to left; painting and the press areas are mirrored with them.

#include <QColor>
#include <QRect>
#include <QWidget>

#include <memory>

class CSensorInfo;
class CSensorsCalibration;
class CSetupInfo;
namespace Ui {
class CSetupSummaryRow;
class CSetupSummaryMeasurement;
}

class CSetupSummaryRow : public QWidget
{
    Q_OBJECT

public:
    explicit CSetupSummaryRow(QWidget* parent = nullptr);
    ~CSetupSummaryRow() override;

    // What the row reads when it is filled; each outlives the row.
    void SetSources(const CSetupInfo& setup, const CSensorInfo& catalogue, const CSensorsCalibration& calibration);
    // Fills the row for the sensor at that position of the set-up's sensor list.
    void SetSensorIndexes(int sensorListIndex, int measurementIndex);
    // Shows the box's state without reporting it.
    void SetActive(bool active);
    bool IsActive() const;
    // The run lock: the box cannot be clicked while a run is under way.
    void SetCheckEnabled(bool enabled);
    bool IsCheckEnabled() const;
    // Both channels of the sensor's connector carry listed sensors.
    void SetSharedPort(bool shared) { m_sharedPort = shared; }
    bool SharedPort() const { return m_sharedPort; }
    // Writes the connector's number again, with "-1" or "-2" while shared.
    void UpdatePortLabel();

    int SensorListIndex() const { return m_sensorListIndex; }
    int Port() const { return m_port; }
    QString FullText() const { return m_fullText; }
    // The press area of the port icon, both corners included.
    QRect PortHitArea() const;

signals:
    void propertiesButtonClicked();
    void activeSensorCheckboxClicked(int sensorListIndex, int measurementIndex, bool on);

public slots:
    void on_sesnorCheckBox_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void resizeEventLTR(const QSize& size);
    void resizeEventRTL(const QSize& size);
    // The connector's number is shown for a port from the first numbered one on.
    bool ShowsPortNumber() const;
    void ElideName();

    std::unique_ptr<Ui::CSetupSummaryRow> m_ui;
    QString m_fullText;
    int m_sensorListIndex = -1;
    int m_measurementIndex = 0;
    const CSetupInfo* m_setupInfo = nullptr;
    const CSensorInfo* m_sensorInfo = nullptr;
    const CSensorsCalibration* m_calibration = nullptr;
    bool m_sharedPort = false;
    // Taken from the model when the row is filled.
    int m_port = -1;
    bool m_lowRateModel = false;
};

class CSetupSummaryMeasurement : public QWidget
{
    Q_OBJECT

public:
    explicit CSetupSummaryMeasurement(QWidget* parent = nullptr);
    ~CSetupSummaryMeasurement() override;

    void SetSources(const CSetupInfo& setup, const CSensorInfo& catalogue);
    // Set before the line is filled.
    void SetTriggerMark(bool mark) { m_triggerMark = mark; }
    void SetZeroMark(bool mark) { m_zeroMark = mark; }
    bool TriggerMark() const { return m_triggerMark; }
    bool ZeroMark() const { return m_zeroMark; }
    // Fills the line for measurement measurementIndex of the sensor at that
    // position of the set-up's sensor list.
    void SetSensorIndexes(int sensorListIndex, int measurementIndex);

    int SensorListIndex() const { return m_sensorListIndex; }
    int MeasurementIndex() const { return m_measurementIndex; }
    QString FullText() const { return m_fullText; }
    QColor CircleColor() const { return m_circleColor; }
    // The close circle's square and its press area, both corners included.
    QRect CircleSquare() const;
    QRect CloseHitArea() const;

signals:
    void closeMeasurementClicked(int sensorListIndex, int measurementIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void resizeEventLTR(const QSize& size);
    void resizeEventRTL(const QSize& size);
    // Left edge of the close circle.
    int CircleLeft() const;
    // The room the marks shown take beside the close circle.
    int MarksWidth() const;

    std::unique_ptr<Ui::CSetupSummaryMeasurement> m_ui;
    const CSetupInfo* m_setupInfo = nullptr;
    const CSensorInfo* m_sensorInfo = nullptr;
    int m_sensorListIndex = -1;
    int m_measurementIndex = -1;
    QString m_fullText;
    QColor m_circleColor;
    bool m_triggerMark = false;
    bool m_zeroMark = false;
};
