#pragma once

// The Measurements cell of the full set-up table: a check box per measurement
// of the channel's sensor, which records it in the run or not, and beside each
// a "Set >" button that picks the measurement whose colour, plot style, scale
// and zero the row's other cells show. Check boxes and buttons are addressed
// by measurement index; in the cell's own table each measurement row is
// followed by a thin separator row.

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QPushButton;

namespace Ui {
class FullSetupMeasurementsColumn;
}

class FullSetupMeasurementsColumn : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FirstCheckDelayMs = 500;

    explicit FullSetupMeasurementsColumn(int channel, QWidget* parent = nullptr);
    ~FullSetupMeasurementsColumn() override;

    // Appends the measurement's row; the first measurement's "Set >" is the picked one.
    void addMeasurement(int index, const QString& label);
    // Shows the check without reporting it.
    void setMeasurement(int index, bool on);
    // A separator row after each measurement row; once, after the last addMeasurement.
    void addSeperators();
    void removeAllRows();
    QList<bool> getSelectedMeasurementsList() const { return m_selected; }
    // Shortly after, measurement 0's check box shows checked (reported to nobody).
    void CheckFirstMeasurement();

    int channel() const { return m_channel; }
    int measurementCount() const { return m_checks.size(); }
    QCheckBox* checkBox(int index) const;
    QPushButton* setButton(int index) const;
    int tableRowCount() const;
    // The width the cell needs: its check boxes' labels in full and the
    // "Set >" buttons beside them.
    int NeededWidth() const;
    // The check boxes' column as wide as their labels need in the cell's font.
    void FitColumns();
    // As wide as NeededWidth, so that a table sizing its columns to their
    // contents gives the cell its room.
    QSize sizeHint() const override;

    // --- The design's names: forwards only
    void clearMeasurements() { removeAllRows(); }

protected:
    void changeEvent(QEvent* event) override;

public slots:
    void measurmentSelected(int index);
    void setMeasurementClicked(int index);
    void CheckFirstMeasurementSlot();

signals:
    void measurementModified(const QList<bool>& measurements, int channel);
    void configureMeasurement(int channel, int measurementIndex);

private:
    int CheckColumnNeeded() const;

    std::unique_ptr<Ui::FullSetupMeasurementsColumn> m_ui;
    QList<bool> m_selected;
    int m_channel;
    QList<QPointer<QCheckBox>> m_checks; // by measurement index
    QButtonGroup* m_setGroup;
};
