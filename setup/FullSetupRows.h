#pragma once

// The sensor table of the full set-up window: one row per logger channel, its
// cells built, refreshed and read, the rows rebuilt from the logger's report
// in automatic and manual detection, and the live readings of a snapshot.
//
// Every cell is a widget of its own, built when its row is built and
// configured before its signals are connected, so building a row reports
// nothing to the controller. A row serves one channel for its whole life; the
// channel is kept with the row, and every lookup finds exactly that channel's
// row or none.
//
// Everything here runs on the GUI thread.

#include "setup/SetupTableRows.h"

#include <QColor>
#include <QList>

#include <memory>

class CLogicManager;
class CMeasurementSetup;
class CPradovalSignals;
class CPromptService;
class CSensorInfo;
class CSetupInfo;
class CSetupWindow;
class FullSetupMeasurementsColumn;
class QButtonGroup;
class QObject;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// The columns of the sensor table, by the names both the window and its rows use.
struct FullSetupColumns {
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
};

class CFullSetupRows : public FullSetupColumns
{
public:
    // table: the window's sensor table. Cells report to the controller; the
    // measurement cells' highlight requests are connected in owner's name, so
    // that a retired cell says nothing more to it either.
    CFullSetupRows(QTableWidget& table, CSetupWindow& controller, CPradovalSignals& hub, CPromptService& prompts,
        QObject& owner);
    ~CFullSetupRows();
    CFullSetupRows(const CFullSetupRows&) = delete;
    CFullSetupRows& operator=(const CFullSetupRows&) = delete;

    // --- The design's names: forwards only, the table rows'
    // A row for the channel, in channel order; the row being built from now on.
    void insertSourceChannel(int channel) { m_rows.Insert(channel); }
    void removeAllRows() { m_rows.RemoveAll(); }
    int getRowsCount() const { return m_rows.Count(); }
    // The row that serves the channel, -1 when none does.
    int findTableRow(int channel) const { return m_rows.RowOf(channel); }

    // --- Rows
    // The rows with their channels and cells.
    const CSetupTableRows& Table() const { return m_rows; }
    // The catalogue slot the logger's last status reports on the channel, 0 beyond it.
    int getSensorIdAtSourceChannel(int channel) const;
    // A row for every channel both the report and the set-up's sensor list
    // know, but the companions of combined sensors (automatic detection).
    void BuildReportedChannels();
    // Every row named by hand, and a row for each of the channels 0 to 7 the
    // table lacks (manual detection).
    void BuildManualChannels();
    QButtonGroup& triggerGroup() const { return *m_triggerGroup; }

    // Building one cell of the row being built (the channel's row); each call
    // replaces the cell that stood there.
    void setPortColumn(int port);
    void setNameColumn(int channel, bool automatic);
    void setRangeColumn(int channel);
    void setIconColumn(int channel);
    void setMeasurementColumn(int channel);
    void FitMeasurementsColumn();
    void FitReadingColumn();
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

    // Every cell of the channel's row for a sensor the user picked.
    void updateFullSetupWindow(int slot, int channel);
    // The Color, Plot, Scale and Reading cells show measurement of the channel.
    void highlightMeasurementInfo(int channel, int measurement);
    // The minimal window switched a whole sensor, or one measurement, on or off.
    void UpdateMeasurements(int channel, int slot, bool active);
    void UpdateMeasurementCheck(int channel, int measurement, bool checked);
    // The channel's measurement checks ticked as active says, measurement by
    // measurement; nothing else (the controller has stored them already).
    void ShowMeasurementsActive(int channel, const QList<bool>& active);
    // The readings of the logger's last snapshot, in the Reading cells.
    void ShowSnapshot();

    // --- Readers
    int getPlotTypeAtSourceChannel(int channel) const;
    QColor getColorAtSourceChannel(int channel) const;
    int getScaleTypeAtSourceChannel(int channel) const;
    double getMinScaleAtAtSourceChannel(int channel) const;
    double getMaxScaleAtSourceChannel(int channel) const;
    QString getSensorNameAtSourceChannel(int channel) const;
    QList<bool> getMeasurementsAtSourceChannel(int channel) const;
    bool compareSensorAtSourceChannel(int channel, int slot) const;

private:
    CSetupInfo& Setup() const;
    // The family of the connected logger (12, 70), 0 when none is connected.
    int ConnectedLoggerType() const;
    // The slot the set-up records on the channel: the sensor the logger reports,
    // or the one the user picked for it.
    int SlotOfChannel(int channel) const;
    // The channel may be the trigger source: a sensor that can trigger, with
    // something recorded.
    bool TriggerAllowed(int channel, int slot) const;
    // Builds every cell of the row being built, in the order of the columns.
    void BuildRowCells(int channel, bool automatic);
    // A cell leaving the table: silenced until the table deletes it.
    void RetireCell(QWidget* cell);
    template <class Cell> Cell* CellOf(int channel, int column) const;
    // The cell of a measurement column, highlighted and enabled when a sensor
    // is present and showing that measurement; null when none is present.
    template <class Cell> Cell* ShowMeasurementCell(int channel, int slot, int column, int measurement);
    // The label of measurement i as the set-up model names it (the ion for an
    // ion amplifier), and as the catalogue does.
    QString SetupLabel(int channel, int slot, int measurement) const;
    QString CatalogueLabel(int slot, int measurement) const;
    void FillMeasurements(FullSetupMeasurementsColumn* cell, int channel, int slot, bool fromSetup);
    // The set-up's record of measurement i of the channel's sensor, or null.
    const CMeasurementSetup* ShownMeasurement(int channel, int measurement) const;
    // The Color and Plot cells serve a measurement: a sensor, and an ion for an ion electrode.
    bool MeasurementCellsUsable(int channel, int slot) const;
    // The port cell of the row and the one above carry the two channels of
    // one connector: both show it.
    void PairPortWithRowAbove(int row);

    QTableWidget& m_table;
    CSetupWindow& m_setupWindow;
    CLogicManager& m_logic;
    const CSensorInfo& m_catalogue;
    CPradovalSignals& m_hub;
    CPromptService& m_prompts;
    QObject& m_owner;
    std::unique_ptr<QButtonGroup> m_triggerGroup;
    CSetupTableRows m_rows; // retires cells through this object
};
