#pragma once

// The Scale cell of the full set-up table: the graph scale of the measurement
// the row shows, automatic ("Auto") or a fixed range ("From - to") with
// editors for its lower and upper limit. Each accepted edit goes to the set-up
// controller. An entry is taken only when both editors hold numbers and the
// lower limit is below the upper one; until then the editors show the entry
// marked, and the last range taken stays in force.

#include <QWidget>

#include <memory>

class QLineEdit;

namespace Ui {
class SensorScaleSetupColumn;
}

class FullSetupSensorScaleColumn : public QWidget
{
    Q_OBJECT

public:
    enum ScaleType { AutoScale = 0, FixedScale = 1 };

    explicit FullSetupSensorScaleColumn(int channel, QWidget* parent = nullptr);
    ~FullSetupSensorScaleColumn() override;

    // Connects the controls; the automatic scale is reported once, to nobody yet.
    void init();
    // Shows the range without reporting it.
    void setScale(double minimum, double maximum);
    // Selects the type; a change reports it.
    void setScaleType(int type);
    void setMeasurementIndex(int index) { m_measurementIndex = index; }
    int measurementIndex() const { return m_measurementIndex; }
    // The type chooser only.
    void setDisabled(bool disabled);
    void setUnit(const QString&) { }
    void setBackgroundColor(const QColor& color);

    double getMinScale() const { return m_minimum; }
    double getMaxScale() const { return m_maximum; }
    int getScaleType() const { return m_scaleType; }
    int channel() const { return m_channel; }
    // The editors' entry is not taken (not numbers, or not in order).
    bool EntryRefused() const { return m_refused; }

public slots:
    void typeChanged(int type);
    void minChanged(const QString& text);
    void maxChanged(const QString& text);

signals:
    void sensorScaleTypeChanged(int type, int channel, int measurementIndex);
    void sensorScaleModified(double minimum, double maximum, int channel, int measurementIndex);

private:
    void TakeEntry(QLineEdit* edited);
    void MarkRefused(QLineEdit* editor, bool refused);

    int m_channel;
    int m_measurementIndex = 0;
    int m_scaleType = AutoScale;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    bool m_refused = false;
    std::unique_ptr<Ui::SensorScaleSetupColumn> m_ui;
};
