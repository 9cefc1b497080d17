#pragma once

#include "windowbase/PradovalWindow.h"
#include "views/MetersView.h"

#include <QColor>
#include <QVector>

class CDataBranch;
class CDataManager;
class CLogicManager;
class CSensorInfo;
class CSetupInfo;
namespace Ui {
class CMetersWindow;
}

// The meters window: the latest sample of one measurement of the set-up on one
// of four displays, live while a run streams in. The combo box lists the
// active measurements of the set-up (sensors the meters leave out excepted);
// at each new run the window takes that measurement's series of the run, found
// by the sensor's place in the set-up, its catalogue slot and the measurement,
// and shows its newest sample at every new-data notice. Nothing of it is saved.
class CMetersWindow : public CPradovalWindow
{
    Q_OBJECT

public:
    // One measurement of the combo box, in the combo's order.
    struct Measurement {
        int position = -1; // the sensor's place in the set-up's sensor list
        int slot = 0; // its catalogue slot
        int measurement = 0; // index among the sensor's measurements
    };

    // The run data store, the set-up and the catalogue come from the logic manager.
    CMetersWindow(IWindowsManager& manager, CLogicManager& logic, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CMetersWindow() override;

    // Shows another display: 0 analog, 1 bar, 2 colour, 3 digital.
    void setCurrentMeterType(CMetersView::MeterType type);
    // Shows the series of the combo's measurement at index in the last run,
    // when that run has one; otherwise nothing changes. The colour is not used.
    void setBranchOnView(int index, QColor color);

    CMetersView* view() const;
    const QVector<Measurement>& measurements() const { return m_Measurements; }

public slots:
    void StartRunning();
    // --- The design's names: forwards only
    void EndRunning() { view()->EndRunning(); }
    // --- The window's own slots
    void UpdateNewData();
    void onSensorListChanged();
    void onMeasurmentChanged(int measurmentIndex);
    void on_btn_analog_clicked();
    void on_btn_bar_clicked();
    void on_btn_color_clicked();
    void on_btn_digital_clicked();
    void on_btn_analog_pressed();
    void on_btn_analog_released();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* e) override;

private:
    // The series of the measurement at index in the last run, or null.
    CDataBranch* FindSeries(int index) const;

    Ui::CMetersWindow* ui;
    CDataManager& m_Store;
    const CSetupInfo& m_Setup;
    const CSensorInfo& m_Catalogue;
    QVector<Measurement> m_Measurements;
};
