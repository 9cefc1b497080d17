// The sensor table of the full set-up window: one row per logger channel, its
// cells built, refreshed and read, the rebuild from the logger's report in
// automatic and manual detection, and the live readings of a snapshot.

#include "setup/FullSetupWindow.h"

#include "core/GlobalConstants.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "core/Utilities.h"
#include "loggers/LogicManager.h"
#include "sensors/SensorInfo.h"
#include "setup/FullSetupIconColumn.h"
#include "setup/FullSetupMeasurementsColumn.h"
#include "setup/FullSetupPortColumn.h"
#include "setup/FullSetupSensorScaleColumn.h"
#include "setup/FullSetupSetZeroColumn.h"
#include "setup/SetupPorts.h"
#include "setup/SetupWindow.h"
#include "shell/base/WindowsManagerInterface.h"

#include "ui_CFullSetupWindow.h"

#include <QButtonGroup>
#include <QLabel>

namespace {

// Width of each column as its cell is placed.
constexpr int ColumnWidths[CFullSetupWindow::ColumnCount] = {45, 140, 80, 80, 240, 50, 90, 120, 120, 70, 65};

// Kept with a row's Port item: the channel the row serves. With its Name item:
// the slot the Name cell shows.
constexpr int ChannelRole = Qt::UserRole + 1;
// Roles from Qt::UserRole upwards are left to the application, so these values do not disturb the
// item's text or colours. compareSensorAtSourceChannel reads this one back.
constexpr int ShownSlotRole = Qt::UserRole + 2;

// The least height of a row; SetRowHeight goes beyond it when the measurements need more.
constexpr int RowHeight = 70;
constexpr int MeasurementHeight = 37;

bool IsIonAmplifier(int slot)
{
    // For these two slots the measurement's name and range come from the ion chosen for the
    // channel, not from the slot's own catalogue entry.
    return slot == 130 || slot == 131;
}

int BoundedSlot(int slot)
{
    // The result is used directly as an index into the catalogue. Slots such as -3 or
    // SensorSlotCount become 0, which this code treats as no sensor.
    return slot >= 0 && slot < SensorSlotCount ? slot : 0;
}

QString Label(const QString& name, const QString& unit)
{
    // "Force" with "N" gives "Force (N)"; with an empty unit it stays "Force", without empty
    // brackets.
    return unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')');
}

} // namespace

// ---------------------------------------------------------------- rows

template <class Cell> Cell* CFullSetupWindow::CellOf(int channel, int column) const
{
    // Null stands for a missing row, a column without a cell and a cell of another class alike, so
    // callers need one test. Channel and row number may differ, hence the lookup.
    const int row = findTableRow(channel);
    return row < 0 ? nullptr : qobject_cast<Cell*>(m_ui->SensorsTable->cellWidget(row, column));
}

QColor CFullSetupWindow::rowColor(int channel) const
{
    // Chosen by channel and not by row, so a row keeps its colour when others are inserted above
    // it. Where a channel is left out, two neighbours can share a colour: channels 0 and 2 are
    // both even.
    return channel % 2 ? m_oddRowColor : m_evenRowColor;
}

void CFullSetupWindow::insertSourceChannel(int channel)
{
    QTableWidget* table = m_ui->SensorsTable;
    // Rows stand in channel order.
    int row = table->rowCount();
    // Looks for the first row of a higher channel. With rows for channels 0, 1 and 3, channel 2
    // goes in at row 2; channel 4 finds none and is appended. A channel already present would get
    // a second row, so callers make sure it has none.
    for (int r = 0; r < table->rowCount(); ++r) {
        if (rowChannel(r) > channel) {
            row = r;
            break;
        }
    }
    table->insertRow(row);
    for (int column = 0; column < ColumnCount; ++column) {
        // Each column gets an item besides its later cell widget, because the background and the
        // stored data live in the item. The table takes ownership of it.
        auto* item = new QTableWidgetItem;
        item->setBackground(rowColor(channel));
        // This must be stored before the cells are built, since the column setters find their row
        // by the channel kept here.
        if (column == PortColumn)
            item->setData(ChannelRole, channel);
        table->setItem(row, column, item);
    }
    // Remembered for setPortColumn, which is given a port number and so cannot look the row up by
    // channel.
    m_lastInsertedRow = row;
}

void CFullSetupWindow::removeAllRows()
{
    QTableWidget* table = m_ui->SensorsTable;
    // Removed from the bottom up, so the numbers of the rows still to go do not shift. The table
    // deletes the items and cell widgets with them.
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    // With -1, setPortColumn does nothing until another row has been inserted.
    m_lastInsertedRow = -1;
}

int CFullSetupWindow::getRowsCount() const
{
    return m_ui->SensorsTable->rowCount();
}

int CFullSetupWindow::rowChannel(int row) const
{
    const QTableWidgetItem* item = m_ui->SensorsTable->item(row, PortColumn);
    // Missing is -1 and not 0, because 0 is a real channel.
    return item ? item->data(ChannelRole).toInt() : -1;
}

int CFullSetupWindow::findTableRow(int channel) const
{
    // Exactly the channel's row: a lookup that fell back on another row would
    // show or change another channel's sensor.
    for (int row = 0; row < m_ui->SensorsTable->rowCount(); ++row) {
        if (rowChannel(row) == channel)
            return row;
    }
    return -1;
}

QWidget* CFullSetupWindow::cellAt(int channel, int column) const
{
    const int row = findTableRow(channel);
    // Also null where the row exists but no widget has been placed in that column.
    return row < 0 ? nullptr : m_ui->SensorsTable->cellWidget(row, column);
}

QTableWidgetItem* CFullSetupWindow::itemAt(int channel, int column) const
{
    const int row = findTableRow(channel);
    return row < 0 ? nullptr : m_ui->SensorsTable->item(row, column);
}

int CFullSetupWindow::getSensorIdAtSourceChannel(int channel) const
{
    const QList<CLoggerChannel> channels = Setup().GetLoggerStatus().m_Channels;
    // Reads the logger's report alone. A channel beyond the reported ones, or a sensor number
    // outside the catalogue, gives 0.
    return channel >= 0 && channel < channels.size() ? BoundedSlot(channels[channel].sensor) : 0;
}

int CFullSetupWindow::SlotOfChannel(int channel) const
{
    // The set-up's entry wins over the logger's report even when its slot is 0, so the cells show
    // what the set-up holds for the channel.
    if (const CSesnorProperties* entry = Setup().GetSelectedSensor(channel))
        return BoundedSlot(entry->m_SensorSlot);
    return getSensorIdAtSourceChannel(channel);
}

int CFullSetupWindow::IonOfChannel(int channel) const
{
    // The ion list covers only the first IsePositions channels. Others get 0, which setScaleColumn
    // takes as no ion chosen.
    return channel >= 0 && channel < CSetupInfo::IsePositions ? Setup().m_IseSubSensor[channel] : 0;
}

void CFullSetupWindow::PlaceCell(int row, int column, QWidget* cell, int width)
{
    // The table owns the widget and deletes the one it replaces, so a pointer to the former cell
    // must not be used after this.
    m_ui->SensorsTable->setCellWidget(row, column, cell);
    m_ui->SensorsTable->setColumnWidth(column, width);
}

void CFullSetupWindow::SetItemBackground(int row, int column, const QColor& color)
{
    if (QTableWidgetItem* item = m_ui->SensorsTable->item(row, column))
        item->setBackground(color);
}

void CFullSetupWindow::SetRowHeight(int row, int slot)
{
    // One measurement needs 37 pixels and gets the minimum of 70; two get 74 and three 111.
    const int height = MeasurementHeight * Catalogue().m_Sensors[slot].m_NumMeasurements;
    m_ui->SensorsTable->setRowHeight(row, height > RowHeight - 1 ? height : RowHeight);
}

void CFullSetupWindow::BuildRowCells(int channel, bool automatic)
{
    // The row must have been inserted already. The automatic flag reaches the Name column alone,
    // where it decides the row height.
    setNameColumn(channel, automatic);
    setRangeColumn(channel);
    setIconColumn(channel);
    setMeasurementColumn(channel);
    setColorColumn(channel);
    setPlotColumn(channel);
    setScaleColumn(channel);
    setZeroColumn(channel);
    setTriggerColumn(channel);
    setCalibrateColumn(channel);
}

void CFullSetupWindow::autoDetect()
{
    QTableWidget* table = m_ui->SensorsTable;
    // One repaint for the whole rebuild.
    table->setUpdatesEnabled(false);
    removeAllRows();
    m_ui->DetectionModeCombo->setCurrentIndex(0);
    initDetectionType();

    // The controller built the sensor list from the report it read; the logger
    // may have replaced the report since, so only channels both know are built.
    const int reported = Setup().GetLoggerStatus().m_Channels.size();
    // With four channels in the report and three in the sensor list, three are looked at.
    const int channels = qMin(reported, Setup().m_SelectedSensorList.size());
    const CSensorInfo& catalogue = Catalogue();
    for (int channel = 0; channel < channels; ++channel) {
        const int slot = SlotOfChannel(channel);
        if (catalogue.m_Sensors[slot].m_Hidden)
            continue; // a combined sensor's companion: its sensor's row shows it
        insertSourceChannel(channel);
        const CSesnorProperties* entry = Setup().GetSelectedSensor(channel);
        setPortColumn(entry ? entry->m_Port : -1);
        // Called once the port cell is in place. Channels arrive in rising order, so the row above
        // is already built and looking upwards is enough.
        PairPortWithRowAbove(m_lastInsertedRow);
        // The user names a sensor whose identity the logger can write.
        BuildRowCells(channel, catalogue.m_Sensors[slot].m_InputKind != AdapterInput);
    }
    table->setUpdatesEnabled(true);

    emit WindowsManager().Hub().sensorListHasChanged();
    const double type = Logic().GetConnectedLoggerType();
    m_setupWindow.createRateList(type);
    m_setupWindow.createDurationList(type);
    // The entries are chosen after both lists exist, and the X axis comes last because the wording
    // of its first entry follows the rate stored here.
    initRateAndDuration();
    updateXAxisCombo();
}

void CFullSetupWindow::manualDetect()
{
    QTableWidget* table = m_ui->SensorsTable;
    table->setUpdatesEnabled(false);
    m_ui->DetectionModeCombo->setCurrentIndex(1);
    for (int row = 0; row < table->rowCount(); ++row) {
        const int channel = rowChannel(row);
        // Rows already there keep their cells and have just the name refreshed. Passing false also
        // records each slot in the adapter selection, where the channel has a place there.
        updateNameColumn(channel, SlotOfChannel(channel), false);
    }
    // Every channel of manual detection gets its row, whichever the table lacks.
    for (int channel = 0; channel < ManualChannels; ++channel) {
        if (findTableRow(channel) >= 0)
            continue;
        // The new row is sorted in by channel: if automatic detection left rows 0 and 2, channel 1
        // lands between them.
        insertSourceChannel(channel);
        setPortColumn(channel);
        BuildRowCells(channel, false);
    }
    table->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------- building cells

void CFullSetupWindow::setPortColumn(int port)
{
    // Works on the row inserted last, so it must follow insertSourceChannel directly; another
    // insertion in between would send the cell to the wrong row.
    const int row = m_lastInsertedRow;
    if (row < 0 || row >= getRowsCount())
        return;
    const int type = ConnectedLoggerType();
    // For LoggerTypeSondrel the cell carries the port it was given; for other types it counts rows
    // from 1, so row 0 shows 1 whatever the port argument is.
    auto* cell = new FullSetupPortColumn(type == int(LoggerTypeSondrel) ? port : row + 1);
    cell->setLoggerType(type);
    // PairPortWithRowAbove reads this back from the cell to decide which ports belong together.
    cell->setLowRateModel(Setup().m_LowRateModel);
    PlaceCell(row, PortColumn, cell, ColumnWidths[PortColumn]);
}

void CFullSetupWindow::PairPortWithRowAbove(int row)
{
    // The first row has none above it to pair with.
    if (row <= 0)
        return;
    QTableWidget* table = m_ui->SensorsTable;
    auto* below = qobject_cast<FullSetupPortColumn*>(table->cellWidget(row, PortColumn));
    auto* above = qobject_cast<FullSetupPortColumn*>(table->cellWidget(row - 1, PortColumn));
    if (!below || !above || below->loggerType() != int(LoggerTypeSondrel))
        return;
    // Only the two channels of one connector: a row above on another connector
    // (its partner port has no sensor) is no pair.
    if (!SetupPorts::ArePartners(above->number(), below->number(), below->lowRateModel()))
        return;
    // Both cells are marked, because the upper one was placed before its partner existed.
    above->setPaired(true);
    below->setPaired(true);
    above->update();
    below->update();
}

void CFullSetupWindow::setNameColumn(int channel, bool automatic)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    // The sensor's name, until the name cell with its choices takes this place.
    const int slot = SlotOfChannel(channel);
    // value() returns an empty name for a slot the list lacks, so a short list leaves the label
    // blank.
    auto* cell = new QLabel(m_setupWindow.sensorNames().value(slot));
    cell->setWordWrap(true);
    cell->setAlignment(Qt::AlignCenter);
    cell->setMargin(4);
    // The slot is kept beside the text, so later comparisons need not rely on a displayed name.
    if (QTableWidgetItem* item = m_ui->SensorsTable->item(row, NameColumn))
        item->setData(ShownSlotRole, slot);
    // In automatic mode the height follows the number of measurements; otherwise the row starts at
    // the minimum, and updateNameColumn adapts it later.
    if (automatic)
        SetRowHeight(row, slot);
    else
        m_ui->SensorsTable->setRowHeight(row, RowHeight);
    PlaceCell(row, NameColumn, cell, ColumnWidths[NameColumn]);
}

void CFullSetupWindow::setRangeColumn(int)
{
    // The range cell comes with its cell class; the column is hidden until then.
}

void CFullSetupWindow::setIconColumn(int channel)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    auto* cell = new FullSetupIconColumn(channel);
    // SlotOfChannel returns a bounded slot, so it can index the catalogue directly; an empty
    // channel shows the icon of slot 0.
    cell->setPixmap(Catalogue().m_Sensors[SlotOfChannel(channel)].m_Icon);
    PlaceCell(row, IconColumn, cell, ColumnWidths[IconColumn]);
}

QString CFullSetupWindow::SetupLabel(int channel, int slot, int measurement) const
{
    const CSesnorProperties* entry = Setup().GetSelectedSensor(channel);
    // The set-up's measurement counts only if its entry is for the slot asked about. Otherwise the
    // same index would name a measurement of a different sensor, and the catalogue's label is
    // used.
    const CMeasurementSetup* m
        = entry && entry->m_SensorSlot == slot ? entry->GetMeasurement(measurement) : nullptr;
    if (!m)
        return CatalogueLabel(slot, measurement);
    // For an ion amplifier the chosen ion supplies the name, while the unit still comes from the
    // set-up.
    const QString name = IsIonAmplifier(slot) ? Catalogue().getISEName(IonOfChannel(channel)) : m->name;
    return Label(name, m->unit);
}

QString CFullSetupWindow::CatalogueLabel(int slot, int measurement) const
{
    const CSensorMeasuremntInfo& info = Catalogue().m_Sensors[slot].m_Measurements[measurement];
    // Prefix and unit are joined before Label tests for an empty unit: "k" and "Pa" give "Pressure
    // (kPa)", and if both are empty the brackets are dropped.
    return Label(info.m_Name, GetUnitPrefix(info.m_UnitPrefix) + info.m_Unit);
}

void CFullSetupWindow::FillMeasurements(FullSetupMeasurementsColumn* cell, int channel, int slot, bool fromSetup)
{
    const CSensorParametersInfo& sensor = Catalogue().m_Sensors[slot];
    // Without a sensor, or with an adapter in its place, there is nothing to list and the cell
    // stays as it was handed in.
    if (slot == 0 || sensor.m_InputKind == AdapterInput)
        return;
    const CSesnorProperties* entry = Setup().GetSelectedSensor(channel);
    // The catalogue's count is held to the size of the measurement array, and a negative count
    // gives no entries.
    const int count = qBound(0, int(sensor.m_NumMeasurements), SensorMeasurementCount);
    for (int i = 0; i < count; ++i) {
        cell->addMeasurement(i, fromSetup ? SetupLabel(channel, slot, i) : CatalogueLabel(slot, i));
        // The check shows what the run records: the set-up's own flag where it
        // has this sensor, what the settings file keeps otherwise.
        const CMeasurementSetup* m = entry && entry->m_SensorSlot == slot ? entry->GetMeasurement(i) : nullptr;
        cell->setMeasurement(i, m ? m->active : m_setupWindow.GetSettingsMeasurmentActive(channel, i));
    }
    cell->addSeperators();
}

void CFullSetupWindow::setMeasurementColumn(int channel)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    auto* cell = new FullSetupMeasurementsColumn(channel);
    // Filled before the signals are connected, so nothing the filling may emit reaches the
    // controller as a change by the user.
    FillMeasurements(cell, channel, SlotOfChannel(channel), true);
    cell->setStyleSheet(QStringLiteral("background-color: %1").arg(rowColor(channel).name()));
    connect(cell, &FullSetupMeasurementsColumn::measurementModified, &m_setupWindow,
        &CSetupWindow::measurementChanged);
    // Choosing a measurement here comes back to this window, which turns the row's other cells to
    // that measurement.
    connect(cell, &FullSetupMeasurementsColumn::configureMeasurement, this,
        &CFullSetupWindow::highlightMeasurementInfo);
    PlaceCell(row, MeasurementsColumn, cell, ColumnWidths[MeasurementsColumn]);
}

void CFullSetupWindow::setColorColumn(int)
{
    // The colour cell comes with its cell class; the column is hidden until then.
}

void CFullSetupWindow::setPlotColumn(int)
{
    // The pen-style cell comes with its cell class; the column is hidden until then.
}

void CFullSetupWindow::setScaleColumn(int channel)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    auto* cell = new FullSetupSensorScaleColumn(channel);
    cell->init();
    const int slot = SlotOfChannel(channel);
    const int ion = IonOfChannel(channel);
    const CSensorInfo& catalogue = Catalogue();
    // Two cases have no range to offer: a channel without a sensor and an ion amplifier whose ion
    // is not chosen. They keep the plain row colour, while a usable cell is highlighted.
    if (slot == 0 || (IsIonAmplifier(slot) && ion == 0)) {
        SetItemBackground(row, ScaleColumn, rowColor(channel));
        cell->setDisabled(true);
    } else {
        SetItemBackground(row, ScaleColumn, m_highlightColor);
        cell->setDisabled(false);
        // A new cell starts on the first measurement; highlightMeasurementInfo moves it to
        // another.
        cell->setMeasurementIndex(0);
        const CSensorMeasuremntInfo& first = catalogue.m_Sensors[slot].m_Measurements[0];
        if (IsIonAmplifier(slot)) {
            // The range of an ion amplifier depends on the ion, so the ion's concentration limits
            // replace the catalogue's minimum and maximum.
            const ISEIonInfo info = catalogue.getISEInfo(ion);
            cell->setScale(info.m_MinConcentration, info.m_MaxConcentration);
        } else {
            cell->setScale(first.m_Min, first.m_Max);
        }
        cell->setUnit(first.m_Unit);
        // A fixed range the user set for the measurement stays what the cell shows.
        const CSesnorProperties* entry = Setup().GetSelectedSensor(channel);
        const CMeasurementSetup* m = entry && entry->m_SensorSlot == slot ? entry->GetMeasurement(0) : nullptr;
        // Comes after the catalogue range, in order to override it: with a catalogue range of 0 to
        // 100 and a fixed 20 to 40 in the set-up, the cell shows 20 to 40; with AutoScale it stays
        // at 0 to 100.
        if (m && m->scaleType != FullSetupSensorScaleColumn::AutoScale) {
            cell->setScaleType(m->scaleType);
            cell->setScale(m->scaleMin, m->scaleMax);
        }
    }
    // Connected after the values are in, so restoring them is not reported as a change.
    connect(cell, &FullSetupSensorScaleColumn::sensorScaleModified, &m_setupWindow, &CSetupWindow::scaleChanged);
    connect(cell, &FullSetupSensorScaleColumn::sensorScaleTypeChanged, &m_setupWindow,
        &CSetupWindow::scaleTypeChanged);
    PlaceCell(row, ScaleColumn, cell, ColumnWidths[ScaleColumn]);
}

void CFullSetupWindow::setZeroColumn(int channel)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    auto* cell = new FullSetupSetZeroColumn(channel, m_setupWindow);
    cell->init();
    const int slot = SlotOfChannel(channel);
    if (slot != 0) {
        SetItemBackground(row, ReadingColumn, m_highlightColor);
        cell->setDisabled(false);
        // A sensor can have live readings and still not allow zeroing, so this is set apart from
        // the enabled state.
        cell->setZeroAllowed(Catalogue().m_Sensors[slot].m_CanSetZero);
    } else {
        SetItemBackground(row, ReadingColumn, rowColor(channel));
        cell->setDisabled(true);
    }
    // The sensor-link family gives no live readings.
    if (ConnectedLoggerType() == int(LoggerTypeCordax))
        cell->UnsupportShowReading();
    connect(cell, &FullSetupSetZeroColumn::zeroModified, &m_setupWindow, &CSetupWindow::zeroChanged);
    PlaceCell(row, ReadingColumn, cell, ColumnWidths[ReadingColumn]);
}

void CFullSetupWindow::setTriggerColumn(int)
{
    // The trigger cell comes with its cell class; the column is hidden until then.
}

void CFullSetupWindow::setCalibrateColumn(int)
{
    // The calibrate cell comes with its cell class; the column is hidden until then.
}

// ---------------------------------------------------------------- refreshing cells

void CFullSetupWindow::updateNameColumn(int channel, int slot, bool automatic)
{
    const int row = findTableRow(channel);
    // Without a name cell the method stops before it stores anything, so the adapter selection is
    // unchanged as well.
    auto* cell = row < 0 ? nullptr : qobject_cast<QLabel*>(m_ui->SensorsTable->cellWidget(row, NameColumn));
    if (!cell)
        return;
    slot = BoundedSlot(slot);
    cell->setText(m_setupWindow.sensorNames().value(slot));
    if (QTableWidgetItem* item = m_ui->SensorsTable->item(row, NameColumn))
        item->setData(ShownSlotRole, slot);
    // In manual mode the slot is also the user's selection for that adapter position. Channels
    // outside the list are shown but not stored.
    if (!automatic && channel >= 0 && channel < CSetupInfo::AdapterPositions) {
        // The lock ends with this block: it covers the write to the shared set-up and not the work
        // on the widgets.
        CSetupInfo::Locker lock(&Setup());
        Setup().m_AdaptersSelectionList[channel] = slot;
    }
    SetRowHeight(row, slot);
}

void CFullSetupWindow::updateRangeColumn(int, int)
{ }

void CFullSetupWindow::updateIconColumn(int channel, int slot)
{
    // The slot comes from the caller here and not from SlotOfChannel, so it has to be bounded
    // before it is used as an index.
    if (auto* cell = CellOf<FullSetupIconColumn>(channel, IconColumn))
        cell->setPixmap(Catalogue().m_Sensors[BoundedSlot(slot)].m_Icon);
}

void CFullSetupWindow::updateMeasurementColumn(int channel, int slot)
{
    auto* cell = CellOf<FullSetupMeasurementsColumn>(channel, MeasurementsColumn);
    if (!cell)
        return;
    // Cleared first, or the former sensor's measurements would stay above the new ones. Labels
    // come from the catalogue, since the set-up's entry may still describe the former sensor.
    cell->clearMeasurements();
    FillMeasurements(cell, channel, BoundedSlot(slot), false);
}

void CFullSetupWindow::updateColorColumn(int, int, int)
{ }

void CFullSetupWindow::updatePlotColumn(int, int, int)
{ }

void CFullSetupWindow::updateScaleColumn(int channel, int slot, int measurement)
{
    // The row is needed for the item's background. If a cell is found, the row is valid too, so it
    // is not tested separately.
    const int row = findTableRow(channel);
    auto* cell = CellOf<FullSetupSensorScaleColumn>(channel, ScaleColumn);
    if (!cell)
        return;
    slot = BoundedSlot(slot);
    // Without a sensor the cell is only disabled; the scale and unit set before stay in it until a
    // sensor returns.
    if (slot == 0) {
        SetItemBackground(row, ScaleColumn, rowColor(channel));
        cell->setDisabled(true);
        return;
    }
    SetItemBackground(row, ScaleColumn, m_highlightColor);
    cell->setDisabled(false);
    cell->setMeasurementIndex(measurement);
    const CSesnorProperties* entry = Setup().GetSelectedSensor(channel);
    // Scale type and limits come from the set-up's measurement. Where the set-up has none, the
    // cell keeps its former scale and just the unit below may change.
    if (const CMeasurementSetup* m = entry ? entry->GetMeasurement(measurement) : nullptr) {
        cell->setScaleType(m->scaleType);
        cell->setScale(m->scaleMin, m->scaleMax);
    }
    // The index comes from outside and is checked before it reaches the catalogue's array.
    if (measurement >= 0 && measurement < SensorMeasurementCount)
        cell->setUnit(Catalogue().m_Sensors[slot].m_Measurements[measurement].m_Unit);
}

void CFullSetupWindow::updateZeroColumn(int channel, int slot, int measurement)
{
    const int row = findTableRow(channel);
    auto* cell = CellOf<FullSetupSetZeroColumn>(channel, ReadingColumn);
    if (!cell)
        return;
    slot = BoundedSlot(slot);
    cell->setDisabled(slot == 0);
    cell->setZeroAllowed(Catalogue().m_Sensors[slot].m_CanSetZero);
    SetItemBackground(row, ReadingColumn, slot != 0 ? m_highlightColor : rowColor(channel));
    // snapshotHasArrived reads this index back to convert the raw value: after measurement 1 is
    // chosen, the next snapshot appears in the terms of measurement 1.
    cell->setMeasurementIndex(measurement);
    if (ConnectedLoggerType() == int(LoggerTypeCordax))
        cell->UnsupportShowReading();
}

void CFullSetupWindow::updateTriggerColumn(int, int)
{ }

void CFullSetupWindow::updateCalibrateColumn(int, int)
{ }

void CFullSetupWindow::setTriggerCellEnabled(int, bool)
{
    // The trigger cell comes with its cell class.
}

// ---------------------------------------------------------------- composite operations

void CFullSetupWindow::updateFullSetupWindow(int slot, int channel)
{
    // The name goes first and with automatic false, so the new slot is recorded as a manual
    // selection before the other cells are refreshed.
    updateNameColumn(channel, slot, false);
    updateRangeColumn(channel, slot);
    updateIconColumn(channel, slot);
    updateMeasurementColumn(channel, slot);
    updateColorColumn(channel, slot, 0);
    updatePlotColumn(channel, slot, 0);
    updateScaleColumn(channel, slot, 0);
    updateZeroColumn(channel, slot, 0);
    updateTriggerColumn(channel, slot);
    updateCalibrateColumn(channel, slot);
    // Comes last, when the new contents are in; it replaces the fixed widths that were set as the
    // cells were placed.
    m_ui->SensorsTable->resizeColumnsToContents();
}

void CFullSetupWindow::highlightMeasurementInfo(int channel, int measurement)
{
    // The sensor stays the same; only the measurement that the row's cells describe changes.
    const int slot = SlotOfChannel(channel);
    updateColorColumn(channel, slot, measurement);
    updatePlotColumn(channel, slot, measurement);
    updateScaleColumn(channel, slot, measurement);
    updateZeroColumn(channel, slot, measurement);
}

void CFullSetupWindow::UpdateMeasurements(int channel, int slot, bool active)
{
    auto* cell = CellOf<FullSetupMeasurementsColumn>(channel, MeasurementsColumn);
    if (!cell)
        return;
    // Cleared before the slot is examined, so a channel that lost its sensor ends with an empty
    // list.
    cell->clearMeasurements();
    slot = BoundedSlot(slot);
    const CSensorParametersInfo& sensor = Catalogue().m_Sensors[slot];
    if (slot != 0 && sensor.m_InputKind != AdapterInput) {
        const int count = qBound(0, int(sensor.m_NumMeasurements), SensorMeasurementCount);
        for (int i = 0; i < count; ++i) {
            cell->addMeasurement(i, CatalogueLabel(slot, i));
            // An active sensor starts with its first measurement alone: three measurements give
            // true, false, false. An inactive one gets no checks.
            cell->setMeasurement(i, active && i == 0);
        }
        if (active)
            cell->CheckFirstMeasurement();
        cell->addSeperators();
    }
    setTriggerCellEnabled(channel, active);
    // Told after the checks have changed, so a summary drawn up from the cells sees the new state.
    m_setupWindow.OnSetupSummaryChanged();
    setCalibrateColumn(channel);
}

void CFullSetupWindow::UpdateMeasurementCheck(int channel, int measurement, bool checked)
{
    if (auto* cell = CellOf<FullSetupMeasurementsColumn>(channel, MeasurementsColumn)) {
        // The summary is renewed only if the row has a measurements cell; without one nothing has
        // changed.
        cell->setMeasurement(measurement, checked);
        m_setupWindow.OnSetupSummaryChanged();
    }
}

void CFullSetupWindow::snapshotHasArrived()
{
    // The controller has freed its request queue already; here only the readings.
    const QList<int> raws = Setup().GetLoggerStatus().m_SnapshotValues;
    // The raw values were copied before the loop, so the rows all show values of one snapshot.
    // They are indexed by channel and not by row: if channel 1 has no row, row 1 may show channel
    // 2 and takes raws[2].
    for (int row = 0; row < getRowsCount(); ++row) {
        const int channel = rowChannel(row);
        auto* reading = qobject_cast<FullSetupSetZeroColumn*>(m_ui->SensorsTable->cellWidget(row, ReadingColumn));
        // A row without a reading cell or without a raw value is passed over; the
        // rows after it still get theirs.
        if (!reading || channel < 0 || channel >= raws.size())
            continue;
        const int slot = SlotOfChannel(channel);
        if (slot == 0)
            continue; // no sensor, nothing to read
        const float value
            = Logic().ConvertDataSample(channel, channel, slot, reading->measurementIndex(), raws[channel]);
        // The constant is narrowed to float before comparing, because the value itself is a float
        // and a wider constant might not match it exactly. The reading shown before then stays.
        if (value == float(NoConversionValue))
            continue;
        reading->setReading(value);
    }
}

// ---------------------------------------------------------------- readers

int CFullSetupWindow::getPlotTypeAtSourceChannel(int) const
{
    return 0;
}

QColor CFullSetupWindow::getColorAtSourceChannel(int) const
{
    return QColor(Qt::black);
}

int CFullSetupWindow::getScaleTypeAtSourceChannel(int channel) const
{
    const auto* cell = CellOf<FullSetupSensorScaleColumn>(channel, ScaleColumn);
    // Without a cell the answer is 0, which the caller cannot tell from a cell whose scale type is
    // 0.
    return cell ? cell->getScaleType() : 0;
}

double CFullSetupWindow::getMinScaleAtAtSourceChannel(int channel) const
{
    const auto* cell = CellOf<FullSetupSensorScaleColumn>(channel, ScaleColumn);
    // Read from the cell and not from the set-up. Without a cell both this and the maximum are
    // 0.0, which makes an empty range.
    return cell ? cell->getMinScale() : 0.0;
}

double CFullSetupWindow::getMaxScaleAtSourceChannel(int channel) const
{
    const auto* cell = CellOf<FullSetupSensorScaleColumn>(channel, ScaleColumn);
    return cell ? cell->getMaxScale() : 0.0;
}

QString CFullSetupWindow::getSensorNameAtSourceChannel(int channel) const
{
    const auto* cell = CellOf<QLabel>(channel, NameColumn);
    // Gives the name as displayed; an empty string may mean a missing row or a slot without a
    // name.
    return cell ? cell->text() : QString();
}

QList<bool> CFullSetupWindow::getMeasurementsAtSourceChannel(int channel) const
{
    const auto* cell = CellOf<FullSetupMeasurementsColumn>(channel, MeasurementsColumn);
    // An empty list means there is no cell, which differs from a list of false values for a sensor
    // with nothing checked.
    return cell ? cell->getSelectedMeasurementsList() : QList<bool>();
}

bool CFullSetupWindow::compareSensorAtSourceChannel(int channel, int slot) const
{
    const QTableWidgetItem* item = itemAt(channel, NameColumn);
    // The validity test matters for slot 0: a role that was never set converts to 0 and would
    // otherwise count as a match.
    return item && item->data(ShownSlotRole).isValid() && item->data(ShownSlotRole).toInt() == slot;
}
