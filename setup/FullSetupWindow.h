#pragma once

// The full set-up window: the detection mode, the sensor table with one row
// per logger channel (its rows are CFullSetupRows), the sampling type, rate,
// number of samples, experiment length and manual X values, the X-axis
// choice, and the way back to the minimal set-up. The set-up controller
// creates it, decides when it is shown, rebuilt or refreshed, and receives
// every choice made here; the window itself writes into the set-up model only
// the manual X fields, the reset of the X axis and the sensor picked by hand
// for a channel.
//
// Everything here runs on the GUI thread.

#include "windowbase/PradovalWindow.h"
#include "windowbase/WorkspaceBlock.h"
#include "setup/FullSetupRows.h"

#include <QColor>

#include <memory>

class CLogicManager;
class CPromptService;
class CSetupInfo;
class CSetupWindow;
namespace Ui {
class CFullSetupWindow;
}

class CFullSetupWindow : public CPradovalWindow, public IWorkspaceBlock, public FullSetupColumns
{
    Q_OBJECT

public:
    // A workspace keeps the window's bare tag and nothing of it.
    WorkspaceBlockTag WorkspaceTag() const override { return FullSetupBlockTag; }

    // The controller builds its windows at its own construction and passes itself.
    CFullSetupWindow(CSetupWindow& controller, IWindowsManager& manager, CPromptService& prompts,
        Qt::WindowFlags flags = Qt::SubWindow);
    ~CFullSetupWindow() override;

    // --- Window
    void initWindow() override;
    // Through the window's own type only: fits the columns, and whenever it
    // shows the window anew, the window, to the area.
    void show();
    void hide();
    int saveToFile(QDataStream* stream) override;
    int loadFromFile(QDataStream* stream) override;

    // --- Choosers
    void initSamplingType();
    void initDetectionType();
    void initRateAndDuration();
    // The rate code of the rate chooser's entry; -1 when there is none.
    int getCurrentRate() const;
    void setDurationText(const QString& text);

    // --- Rows
    CFullSetupRows& Rows() const { return *m_rows; }
    // Rebuilds the rows from the logger's report, or for channels named by hand.
    void autoDetect();
    void manualDetect();

    CSetupWindow& controller() const { return m_setupWindow; }
    CPromptService& prompts() const { return m_prompts; }

    // --- The design's names: forwards only, the rows' (and, among the slots,
    // kept in the design's order, the window's own slots between them)
    void removeAllRows() { m_rows->removeAllRows(); }
    void setRangeColumn(int channel) { m_rows->setRangeColumn(channel); }
    void setMeasurementColumn(int channel) { m_rows->setMeasurementColumn(channel); }
    void setColorColumn(int channel) { m_rows->setColorColumn(channel); }
    void setPlotColumn(int channel) { m_rows->setPlotColumn(channel); }
    void setScaleColumn(int channel) { m_rows->setScaleColumn(channel); }
    void setCalibrateColumn(int channel) { m_rows->setCalibrateColumn(channel); }
    int getPlotTypeAtSourceChannel(int channel) const { return m_rows->getPlotTypeAtSourceChannel(channel); }
    QColor getColorAtSourceChannel(int channel) const { return m_rows->getColorAtSourceChannel(channel); }

public slots:
    // The controller has freed its request queue already; here only the readings.
    void snapshotHasArrived() { m_rows->ShowSnapshot(); }
    void updateXAxisCombo();
    void updateManualX(bool manualSampling);
    void on_MinimalSetupButton_pressed();
    void highlightMeasurementInfo(int channel, int measurement)
    {
        m_rows->highlightMeasurementInfo(channel, measurement);
    }
    void on_manualValuesCheckbox_clicked();
    void on_manualValuesCheckbox_stateChanged(int) { }
    void on_manualTitleEditted(const QString& text);
    void on_manualUnitEditted(const QString& text);
    void updateFullSetupWindow(int slot, int channel) { m_rows->updateFullSetupWindow(slot, channel); }
    void subSensorChanged(int, int) { }
    void onLoggerSetRangeFinished() { }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CSetupInfo& Setup() const;

    std::unique_ptr<Ui::CFullSetupWindow> m_ui;
    QWidget* m_centralWidget = nullptr;
    CSetupWindow& m_setupWindow;
    CLogicManager& m_logic;
    CPromptService& m_prompts;
    // The width its contents ask, the form's and a margin: the window's at each show.
    int m_shownWidth = 0;
    // Only the first rate and duration choice after start takes what the logger
    // reports; later ones keep the user's set-up.
    bool m_rateTakenFromLogger = false;
    std::unique_ptr<CFullSetupRows> m_rows;
};
