#pragma once

// The full set-up window: the detection mode, the sensor table with one row
// per logger channel, the sampling type, rate, number of samples, experiment
// length and manual X values, the X-axis choice, and the way back to the
// minimal set-up. The set-up controller creates it, decides when it is shown,
// rebuilt or refreshed, and receives every choice made here; the window itself
// writes into the set-up model only the manual X fields, the reset of the X
// axis and the sensor picked by hand for a channel.
//
// Every cell of the table is a widget of its own, built when its row is built
// and configured before its signals are connected, so building a row reports
// nothing to the controller. A row serves one channel for its whole life; the
// channel is kept with the row, and every lookup finds exactly that channel's
// row or none.
//
// Everything here runs on the GUI thread.

#include "windowbase/PradovalWindow.h"
#include "windowbase/WorkspaceBlock.h"

#include <QColor>
#include <QList>

#include <memory>

class CLogicManager;
class CMeasurementSetup;
class CPromptService;
class CSensorInfo;
class CSesnorProperties;
class CSetupInfo;
class CSetupWindow;
class FullSetupMeasurementsColumn;
class QButtonGroup;
class QTableWidget;
class QTableWidgetItem;
namespace Ui {
class CFullSetupWindow;
}

class CFullSetupWindow : public CPradovalWindow, public IWorkspaceBlock
{
    Q_OBJECT

public:
    // A workspace keeps the window's bare tag and nothing of it.
    WorkspaceBlockTag WorkspaceTag() const override { return FullSetupBlockTag; }

    // The columns of the sensor table.
    enum Column {
        PortColumn = 0,
        NameColumn,
        RangeColumn,
        IconColumn,
        MeasurementsColumn,
        ColorColumn,
        PlotColumn,
        ScaleColumn,
        ReadingColumn,
        TriggerColumn,
        CalibrateColumn,
        ColumnCount,
    };
    static constexpr int ManualChannels = 8;

    // The controller builds its windows at its own construction and passes itself.
    CFullSetupWindow(CSetupWindow& controller, IWindowsManager& manager, CPromptService& prompts,
        Qt::WindowFlags flags = Qt::SubWindow);
    ~CFullSetupWindow() override;

    // --- Window
    void initWindow() override;
    // Through the window's own type only: fits the columns, and on the first
    // call the window, to the area.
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
    void insertSourceChannel(int channel);
    void removeAllRows();
    int getRowsCount() const;
    // The row that serves the channel, -1 when none does.
    int findTableRow(int channel) const;
    // The channel a row serves, -1 for no such row.
    int rowChannel(int row) const;
    // The catalogue slot the logger's last status reports on the channel, 0 beyond it.
    int getSensorIdAtSourceChannel(int channel) const;
    void autoDetect();
    void manualDetect();
    // The cell widget of the channel's row in that column, or null.
    QWidget* cellAt(int channel, int column) const;
    QTableWidgetItem* itemAt(int channel, int column) const;
    QColor rowColor(int channel) const;
    QColor highlightColor() const { return m_highlightColor; }

    // Building one cell of the row being built (the channel's row); each call
    // replaces the cell that stood there.
    void setPortColumn(int port);
    void setNameColumn(int channel, bool automatic);
    void setRangeColumn(int channel);
    void setIconColumn(int channel);
    void setMeasurementColumn(int channel);
    void FitMeasurementsColumn();
    void setColorColumn(int channel);
    void setPlotColumn(int channel);
    void setScaleColumn(int channel);
    void setZeroColumn(int channel);
    void setTriggerColumn(int channel);
    void setCalibrateColumn(int channel);

    // Refreshing the cells of the channel's row.
    void updateNameColumn(int channel, int slot, bool automatic);
    void updateRangeColumn(int channel, int slot);
    void updateIconColumn(int channel, int slot);
    void updateMeasurementColumn(int channel, int slot);
    void updateColorColumn(int channel, int slot, int measurement);
    void updatePlotColumn(int channel, int slot, int measurement);
    void updateScaleColumn(int channel, int slot, int measurement);
    void updateZeroColumn(int channel, int slot, int measurement);
    void updateTriggerColumn(int channel, int slot);
    void updateCalibrateColumn(int channel, int slot);
    void setTriggerCellEnabled(int channel, bool enabled);

    // The minimal window switched a whole sensor, or one measurement, on or off.
    void UpdateMeasurements(int channel, int slot, bool active);
    void UpdateMeasurementCheck(int channel, int measurement, bool checked);

    // --- Readers
    int getPlotTypeAtSourceChannel(int channel) const;
    QColor getColorAtSourceChannel(int channel) const;
    int getScaleTypeAtSourceChannel(int channel) const;
    double getMinScaleAtAtSourceChannel(int channel) const;
    double getMaxScaleAtSourceChannel(int channel) const;
    QString getSensorNameAtSourceChannel(int channel) const;
    QList<bool> getMeasurementsAtSourceChannel(int channel) const;
    bool compareSensorAtSourceChannel(int channel, int slot) const;

    CSetupWindow& controller() const { return m_setupWindow; }
    QButtonGroup& triggerGroup() const { return *m_triggerGroup; }
    CPromptService& prompts() const { return m_prompts; }

public slots:
    void snapshotHasArrived();
    void updateXAxisCombo();
    void updateManualX(bool manualSampling);
    void on_MinimalSetupButton_pressed();
    void highlightMeasurementInfo(int channel, int measurement);
    void on_manualValuesCheckbox_clicked();
    void on_manualValuesCheckbox_stateChanged(int) { }
    void on_manualTitleEditted(const QString& text);
    void on_manualUnitEditted(const QString& text);
    void updateFullSetupWindow(int slot, int channel);
    void subSensorChanged(int, int) { }
    void onLoggerSetRangeFinished() { }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CSetupInfo& Setup() const;
    CLogicManager& Logic() const;
    const CSensorInfo& Catalogue() const;
    // The family of the connected logger (12, 70), 0 when none is connected.
    int ConnectedLoggerType() const;
    // The slot the set-up records on the channel: the sensor the logger reports,
    // or the one the user picked for it.
    int SlotOfChannel(int channel) const;
    int IonOfChannel(int channel) const;
    // The channel may be the trigger source: a sensor that can trigger, with
    // something recorded.
    bool TriggerAllowed(int channel, int slot) const;
    // Builds every cell of the row being built, in the order of the columns.
    void BuildRowCells(int channel, bool automatic);
    void PlaceCell(int row, int column, QWidget* cell, int width);
    // A cell leaving the table: silenced until the table deletes it.
    void RetireCell(QWidget* cell);
    template <class Cell> Cell* CellOf(int channel, int column) const;
    void SetItemBackground(int row, int column, const QColor& color);
    // The label of measurement i as the set-up model names it (the ion for an
    // ion amplifier), and as the catalogue does.
    QString SetupLabel(int channel, int slot, int measurement) const;
    QString CatalogueLabel(int slot, int measurement) const;
    void FillMeasurements(FullSetupMeasurementsColumn* cell, int channel, int slot, bool fromSetup);
    void SetRowHeight(int row, int slot);
    // The set-up's record of measurement i of the channel's sensor, or null.
    const CMeasurementSetup* ShownMeasurement(int channel, int measurement) const;
    // The Color and Plot cells serve a measurement: a sensor, and an ion for an ion electrode.
    bool MeasurementCellsUsable(int channel, int slot) const;
    // The port cell of the row and the one above carry the two channels of
    // one connector: both show it.
    void PairPortWithRowAbove(int row);

    std::unique_ptr<Ui::CFullSetupWindow> m_ui;
    QWidget* m_centralWidget = nullptr;
    std::unique_ptr<QButtonGroup> m_triggerGroup;
    QColor m_oddRowColor;
    QColor m_evenRowColor;
    QColor m_highlightColor;
    CSetupWindow& m_setupWindow;
    CPromptService& m_prompts;
    bool m_firstShow = false;
    // Only the first rate and duration choice after start takes what the logger
    // reports; later ones keep the user's set-up.
    bool m_rateTakenFromLogger = false;
    // The row the row operations are building: the one inserted last.
    int m_lastInsertedRow = -1;
};
