/*
 * Builds the rows of the full set-up table and keeps their cells in step with the set-up, the
 * sensor catalogue and the logger's report. One builder makes rows for the channels the logger
 * reports, another for manual detection; both place the port cell and leave the rest to
 * BuildRowCells. The cells send the user's edits to the set-up controller by signal, while the
 * update methods refill cells already placed, for a new sensor or for another measurement picked
 * in the row. Cells are found by channel and column, and a cell that is not there is passed over
 * or read as a default.
 */
#include "setup/FullSetupRows.h"

#include "core/GlobalConstants.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "core/Utilities.h"
#include "loggers/LogicManager.h"
#include "sensors/SensorInfo.h"
#include "setup/FullSetupCalibrateColumn.h"
#include "setup/FullSetupColorSelection.h"
#include "setup/FullSetupIconColumn.h"
#include "setup/FullSetupMeasurementsColumn.h"
#include "setup/FullSetupPenStyleColumn.h"
#include "setup/FullSetupPortColumn.h"
#include "setup/FullSetupSensorNameColumn.h"
#include "setup/FullSetupSensorRangeColumn.h"
#include "setup/FullSetupSensorScaleColumn.h"
#include "setup/FullSetupSetZeroColumn.h"
#include "setup/FullSetupTriggerColumn.h"
#include "setup/SetupPorts.h"
#include "setup/SetupWindow.h"
#include "windowbase/ReadingOrder.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Width of each column as its cell is placed.
constexpr int ColumnWidths[CFullSetupRows::ColumnCount] = {45, 140, 80, 80, 240, 50, 90, 120, 120, 70, 65};

} // namespace

// Members are initialised in the order the class declares them, and m_catalogue is taken from
// m_logic, so m_logic has to be declared before it.
CFullSetupRows::CFullSetupRows(
    QTableWidget& table, CSetupWindow& controller, CPradovalSignals& hub, CPromptService& prompts, QObject& owner)
    : m_table(table)
    , m_setupWindow(controller)
    , m_logic(controller.LogicManager())
    , m_catalogue(m_logic.SensorInfo())
    , m_hub(hub)
    , m_prompts(prompts)
    , m_owner(owner)
    , m_triggerGroup(new QButtonGroup)
    , m_rows(table, ColumnCount, [this](QWidget* cell) { RetireCell(cell); })
{
    m_triggerGroup->setExclusive(true);
}

CFullSetupRows::~CFullSetupRows() = default;

CSetupInfo& CFullSetupRows::Setup() const
{
    // Asked of the controller at each call instead of being kept, so a set-up the controller has
    // exchanged is used at once. The controller must hold one before a method here reads it.
    return *m_setupWindow.getSetupInfo();
}

int CFullSetupRows::ConnectedLoggerType() const
{
    ILogger* logger = m_logic.GetActiveLogger();
    // Without a logger the type is 0. A port cell made then is numbered by its row but shows its
    // badge without a number, since 0 is neither of the families the cell knows.
    return logger ? int(logger->GetType()) : 0;
}

// ---------------------------------------------------------------- rows

template <class Cell> Cell* CFullSetupRows::CellOf(int channel, int column) const
{
    // The cast gives null for a cell of another type as well as for none, so callers need only one
    // test.
    return qobject_cast<Cell*>(m_rows.CellAt(channel, column));
}

// The part that the colour and plot updates share: find the cell, set its highlight and enabled
// state, and point it at the measurement. Null also comes back for a channel without a sensor,
// after the cell has been disabled, so the caller leaves the old content alone.
template <class Cell> Cell* CFullSetupRows::ShowMeasurementCell(int channel, int slot, int column, int measurement)
{
    auto* cell = CellOf<Cell>(channel, column);
    if (!cell)
        return nullptr;
    const bool present = CSensorInfo::boundedSlot(slot) != 0;
    m_rows.Highlight(findTableRow(channel), column, present);
    cell->setDisabled(!present);
    if (!present)
        return nullptr;
    // The index goes in before the caller sets the colour. setColor reports with the index the
    // cell holds, so the colour of measurement 2 would otherwise be reported for the measurement
    // shown before.
    cell->setMeasurementIndex(measurement);
    return cell;
}

void CFullSetupRows::RetireCell(QWidget* cell)
{
    if (!cell)
        return;
    // The table deletes a cell it lets go only later: until then it must say
    // nothing more, and a trigger cell's radio button must leave the group,
    // where it would take part in the next cell's selection.
    if (auto* trigger = qobject_cast<FullSetupTriggerColumn*>(cell))
        m_triggerGroup->removeButton(trigger->getTriggerRadioButton());
    // Connections are cut by receiver. The controller receives the edits of the cells; the owner
    // is the context of the lambda that the Measurements cell is connected to, so both have to be
    // named.
    QObject::disconnect(cell, nullptr, &m_setupWindow, nullptr);
    QObject::disconnect(cell, nullptr, &m_owner, nullptr);
}

// What the logger reports for the channel, whatever the set-up has selected; 0 when the channel
// lies outside the report.
int CFullSetupRows::getSensorIdAtSourceChannel(int channel) const
{
    const QList<CLoggerChannel> channels = Setup().GetLoggerStatus().m_Channels;
    return channel >= 0 && channel < channels.size() ? CSensorInfo::boundedSlot(channels[channel].sensor) : 0;
}

// The set-up's selection wins over the logger's report. A selected entry whose slot is 0 also
// counts as a selection: the result is then 0, and the report is not asked.
int CFullSetupRows::SlotOfChannel(int channel) const
{
    if (const CSesnorProperties* entry = Setup().GetSelectedSensor(channel))
        return CSensorInfo::boundedSlot(entry->SensorSlot());
    return getSensorIdAtSourceChannel(channel);
}

// Expects the channel's row to be in the table. The zero cell must be placed before the calibrate
// cell, because setCalibrateColumn looks it up to connect the two; in the other order the zero
// would not follow the calibration.
void CFullSetupRows::BuildRowCells(int channel, bool automatic)
{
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

void CFullSetupRows::BuildReportedChannels()
{
    // The controller built the sensor list from the report it read; the logger
    // may have replaced the report since, so only channels both know are built.
    const int reported = Setup().GetLoggerStatus().m_Channels.size();
    // With six channels reported and four in the sensor list, channels 0 to 3 are considered.
    const int channels = qMin(reported, Setup().SelectedSensorList().size());
    for (int channel = 0; channel < channels; ++channel) {
        const int slot = SlotOfChannel(channel);
        if (m_catalogue.Slot(slot)->m_Hidden)
            continue; // a combined sensor's companion: its sensor's row shows it
        // Skipped channels take no row, so row and channel numbers can drift apart. That is why
        // the cells are looked up by channel from here on.
        insertSourceChannel(channel);
        const CSesnorProperties* entry = Setup().GetSelectedSensor(channel);
        setPortColumn(entry ? entry->Port() : -1);
        // Done once this row's port cell is placed, as the pairing reads the port numbers out of
        // the two cells.
        PairPortWithRowAbove(m_rows.LastInserted());
        // The user names a sensor whose identity the logger can write.
        BuildRowCells(channel, m_catalogue.Slot(slot)->m_InputKind != AdapterInput);
    }
}

void CFullSetupRows::BuildManualChannels()
{
    // Rows already there are switched to manual naming first, before the missing ones are added;
    // the new rows are built manual and need no second pass. updateNameColumn also records each
    // slot in the set-up.
    for (int row = 0; row < m_table.rowCount(); ++row) {
        const int channel = m_rows.ChannelOf(row);
        updateNameColumn(channel, SlotOfChannel(channel), false);
    }
    // Every channel of manual detection gets its row, whichever the table lacks.
    for (int channel = 0; channel < ManualChannels; ++channel) {
        // Channels that have a row are left out, so a second call adds nothing.
        if (findTableRow(channel) >= 0)
            continue;
        insertSourceChannel(channel);
        // Manual detection has no reported port, so the channel number stands in for it.
        setPortColumn(channel);
        BuildRowCells(channel, false);
    }
}

// ---------------------------------------------------------------- building cells

void CFullSetupRows::setPortColumn(int port)
{
    // Works on the row inserted last, not on a channel, so it has to be called straight after
    // insertSourceChannel.
    const int row = m_rows.LastInserted();
    if (row < 0 || row >= getRowsCount())
        return;
    const int type = ConnectedLoggerType();
    // With a logger of the Sondrel type a port of 4 gives a cell numbered 4; with another type, or
    // none, the cell in row 2 is numbered 3.
    auto* cell = new FullSetupPortColumn(type == int(LoggerTypeSondrel) ? port : row + 1);
    cell->setLoggerType(type);
    cell->setLowRateModel(Setup().LowRateModel());
    m_rows.Place(row, PortColumn, cell, ColumnWidths[PortColumn]);
}

// Marks two neighbouring rows as the two channels of one connector. Row 0 has nothing above it,
// and loggers of another type are left alone because their numbers are table places and not ports.
void CFullSetupRows::PairPortWithRowAbove(int row)
{
    if (row <= 0)
        return;
    QTableWidget* table = &m_table;
    auto* below = qobject_cast<FullSetupPortColumn*>(table->cellWidget(row, PortColumn));
    auto* above = qobject_cast<FullSetupPortColumn*>(table->cellWidget(row - 1, PortColumn));
    if (!below || !above || below->loggerType() != int(LoggerTypeSondrel))
        return;
    // Only the two channels of one connector: a row above on another connector
    // (its partner port has no sensor) is no pair.
    if (!SetupPorts::ArePartners(above->number(), below->number(), below->lowRateModel()))
        return;
    above->setPaired(true);
    below->setPaired(true);
    // setPaired only stores the flag; the badge above may have been painted without its suffix and
    // needs a repaint.
    above->update();
    below->update();
}

// Needs the channel's row and builds its sensor list in one of two ways: automatic shows the
// sensor as detected, manual lets the user name it. An automatic row gets the height for its
// number of measurements.
void CFullSetupRows::setNameColumn(int channel, bool automatic)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    // The list is the one of the sensor the logger reports (an adapter offers
    // what it adapts); the selection is the sensor the set-up records.
    const int reported = getSensorIdAtSourceChannel(channel);
    const int slot = SlotOfChannel(channel);
    auto* cell = new FullSetupSensorNameColumn(channel, m_catalogue);
    cell->init();
    cell->setLoggerType(ConnectedLoggerType());
    cell->setNames(m_setupWindow.Sensors().Names(), reported, Setup().IseSubSensor(channel));
    if (automatic) {
        cell->setAuto(slot);
        m_rows.FitHeight(row, m_catalogue.Slot(slot)->m_NumMeasurements);
    } else {
        const bool named = slot != reported; // the user has named this sensor already
        // For an adapter, a slot equal to the reported one means that no sensor has been named
        // yet, and a fixed entry is shown: 42 for a force adapter, 39 for a magnetic one, 0 for
        // the others. If the set-up holds slot 20 on a force adapter, 20 is shown. A sensor that
        // is no adapter shows its own slot.
        if (CSensorInfo::isForceAdapter(reported))
            cell->setManual(named ? slot : 42);
        else if (CSensorInfo::isMagneticAdapter(reported))
            cell->setManual(named ? slot : 39);
        else if (m_catalogue.Slot(reported)->m_InputKind == AdapterInput)
            cell->setManual(named ? slot : 0);
        else
            cell->setManual(slot);
        m_rows.FitHeight(row, 0);
    }
    // Connected after the cell has been filled, so whatever it emits while being set up does not
    // reach the controller as a choice of the user.
    QObject::connect(cell, &FullSetupSensorNameColumn::sensorModified, &m_setupWindow, &CSetupWindow::sensorChanged);
    QObject::connect(cell, &FullSetupSensorNameColumn::subSensorModified, &m_setupWindow, &CSetupWindow::subSensorChanged);
    m_rows.Place(row, NameColumn, cell, ColumnWidths[NameColumn]);
}

void CFullSetupRows::setRangeColumn(int channel)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    const int slot = SlotOfChannel(channel);
    auto* cell = new FullSetupSensorRangeColumn(channel, slot, m_setupWindow, m_hub, m_prompts);
    cell->init();
    // Slot 0 means that the channel has no sensor, and then there is no range to choose.
    cell->setEnabled(slot != 0);
    QObject::connect(cell, &FullSetupSensorRangeColumn::sensorRangeModified, &m_setupWindow, &CSetupWindow::rangeChanged);
    m_rows.Place(row, RangeColumn, cell, ColumnWidths[RangeColumn]);
}

void CFullSetupRows::setIconColumn(int channel)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    auto* cell = new FullSetupIconColumn(channel);
    // A channel without a sensor gets the picture of catalogue slot 0, so the cell is not left
    // empty.
    cell->setPixmap(m_catalogue.Slot(SlotOfChannel(channel))->m_Icon);
    m_rows.Place(row, IconColumn, cell, ColumnWidths[IconColumn]);
}

// The label as the set-up has it, if its entry is for this very slot and knows the measurement;
// otherwise the catalogue's. An ion amplifier shows the name of the chosen ion instead of the
// measurement's name, with the unit from the set-up.
QString CFullSetupRows::SetupLabel(int channel, int slot, int measurement) const
{
    const CSesnorProperties* entry = Setup().GetSelectedSensor(channel);
    const CMeasurementSetup* m = entry && entry->SensorSlot() == slot ? entry->GetMeasurement(measurement) : nullptr;
    if (!m)
        return CatalogueLabel(slot, measurement);
    const QString name
        = CSensorInfo::isIonAmplifier(slot) ? m_catalogue.getISEName(Setup().IseSubSensor(channel)) : m->name;
    return NameWithUnit(name, m->unit);
}

QString CFullSetupRows::CatalogueLabel(int slot, int measurement) const
{
    const CSensorMeasuremntInfo& info = m_catalogue.Slot(slot)->m_Measurements[measurement];
    // The catalogue keeps prefix and unit apart, so they are joined here; the set-up's unit is
    // used as it stands.
    return NameWithUnit(info.m_Name, GetUnitPrefix(info.m_UnitPrefix) + info.m_Unit);
}

// Expects an empty cell, either new or just cleared, because measurements are inserted by index. A
// missing sensor and an adapter get no rows and no separators. fromSetup chooses where the labels
// come from and has no effect on the check marks.
void CFullSetupRows::FillMeasurements(FullSetupMeasurementsColumn* cell, int channel, int slot, bool fromSetup)
{
    const CSensorParametersInfo& sensor = *m_catalogue.Slot(slot);
    if (slot == 0 || sensor.m_InputKind == AdapterInput)
        return;
    const CSesnorProperties* entry = Setup().GetSelectedSensor(channel);
    // The catalogue's count is held between 0 and SensorMeasurementCount before it is used to
    // index the measurements.
    const int count = qBound(0, int(sensor.m_NumMeasurements), SensorMeasurementCount);
    for (int i = 0; i < count; ++i) {
        cell->addMeasurement(i, fromSetup ? SetupLabel(channel, slot, i) : CatalogueLabel(slot, i));
        // The check shows what the run records: the set-up's own flag where it
        // has this sensor, what the settings file keeps otherwise.
        const CMeasurementSetup* m = entry && entry->SensorSlot() == slot ? entry->GetMeasurement(i) : nullptr;
        cell->setMeasurement(i, m ? m->active : m_setupWindow.GetSettingsMeasurmentActive(channel, i));
    }
    // Only after the loop: a separator put in earlier would shift the rows that later measurements
    // are inserted at.
    cell->addSeperators();
}

void CFullSetupRows::setMeasurementColumn(int channel)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    auto* cell = new FullSetupMeasurementsColumn(channel);
    FillMeasurements(cell, channel, SlotOfChannel(channel), true);
    cell->setStyleSheet(QStringLiteral("background-color: %1").arg(m_rows.Background(channel).name()));
    QObject::connect(cell, &FullSetupMeasurementsColumn::measurementModified, &m_setupWindow, &CSetupWindow::measurementChanged);
    // The first argument the cell sends is its channel, although the lambda calls it row, and
    // highlightMeasurementInfo expects a channel.
    QObject::connect(cell, &FullSetupMeasurementsColumn::configureMeasurement, &m_owner,
        [this](int row, int measurement) { highlightMeasurementInfo(row, measurement); });
    m_rows.Place(row, MeasurementsColumn, cell, ColumnWidths[MeasurementsColumn]);
    // The fit walks the cells in the table, so the new one has to be placed first to be counted.
    FitMeasurementsColumn();
}

// Starts again from the standard width and the header at each call, so the column also gets
// narrower when long labels have gone. Cells needing 267 and 310 pixels give at least 310.
void CFullSetupRows::FitMeasurementsColumn()
{
    // As wide as the widest row's labels and buttons need.
    int width = qMax(ColumnWidths[MeasurementsColumn],
        m_table.horizontalHeader()->sectionSizeHint(MeasurementsColumn));
    for (int row = 0; row < m_table.rowCount(); ++row)
        if (auto* cell
            = qobject_cast<FullSetupMeasurementsColumn*>(m_table.cellWidget(row, MeasurementsColumn))) {
            cell->FitColumns();
            width = qMax(width, cell->NeededWidth());
        }
    m_table.setColumnWidth(MeasurementsColumn, width);
}

// Null when the channel has no selected sensor or the entry gives no such measurement; the callers
// then leave the cell's colour or style as it is.
const CMeasurementSetup* CFullSetupRows::ShownMeasurement(int channel, int measurement) const
{
    const CSesnorProperties* entry = Setup().GetSelectedSensor(channel);
    return entry ? entry->GetMeasurement(measurement) : nullptr;
}

bool CFullSetupRows::MeasurementCellsUsable(int channel, int slot) const
{
    // An ion electrode measures nothing until its ion is chosen.
    return slot != 0 && !(CSensorInfo::isIonAmplifier(slot) && Setup().IseSubSensor(channel) == 0);
}

void CFullSetupRows::setColorColumn(int channel)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    auto* cell = new FullSetupColorSelection(channel, m_prompts);
    cell->init();
    // setColor reports each colour it is given. At this point the cell is not yet connected, so
    // the controller does not get back the colour it already holds.
    if (const CMeasurementSetup* m = ShownMeasurement(channel, 0))
        cell->setColor(m->color);
    const bool usable = MeasurementCellsUsable(channel, SlotOfChannel(channel));
    cell->setDisabled(!usable);
    // A new row shows measurement 0, the one whose "Set >" button starts out checked.
    cell->setMeasurementIndex(0);
    m_rows.Highlight(row, ColorColumn, usable);
    QObject::connect(cell, &FullSetupColorSelection::colorModified, &m_setupWindow, &CSetupWindow::colorChanged);
    m_rows.Place(row, ColorColumn, cell, ColumnWidths[ColorColumn]);
}

void CFullSetupRows::setPlotColumn(int channel)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    auto* cell = new FullSetupPenStyleColumn(channel);
    // init puts the pictures in the list; setPlotStyle below can select one only after that.
    cell->init();
    const bool usable = MeasurementCellsUsable(channel, SlotOfChannel(channel));
    cell->setDisabled(!usable);
    cell->setMeasurementIndex(0);
    if (const CMeasurementSetup* m = ShownMeasurement(channel, 0))
        cell->setPlotStyle(m->plotStyle);
    m_rows.Highlight(row, PlotColumn, usable);
    QObject::connect(cell, &FullSetupPenStyleColumn::PenStyleModified, &m_setupWindow, &CSetupWindow::plotStyleChanged);
    m_rows.Place(row, PlotColumn, cell, ColumnWidths[PlotColumn]);
}

void CFullSetupRows::setScaleColumn(int channel)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    auto* cell = new FullSetupSensorScaleColumn(channel);
    cell->init();
    const int slot = SlotOfChannel(channel);
    const int ion = Setup().IseSubSensor(channel);
    // Without a sensor, or without a chosen ion, there is no range to show, so the cell stays at
    // what init gave it and is disabled.
    if (slot == 0 || (CSensorInfo::isIonAmplifier(slot) && ion == 0)) {
        m_rows.Highlight(row, ScaleColumn, false);
        cell->setDisabled(true);
    } else {
        m_rows.Highlight(row, ScaleColumn, true);
        cell->setDisabled(false);
        cell->setMeasurementIndex(0);
        const CSensorMeasuremntInfo& first = m_catalogue.Slot(slot)->m_Measurements[0];
        // For an ion electrode the scale is the concentration range of the chosen ion; other
        // sensors use the range of their first measurement in the catalogue.
        if (CSensorInfo::isIonAmplifier(slot)) {
            const ISEIonInfo info = m_catalogue.getISEInfo(ion);
            cell->setScale(info.m_MinConcentration, info.m_MaxConcentration);
        } else {
            cell->setScale(first.m_Min, first.m_Max);
        }
        cell->setUnit(first.m_Unit);
        // A fixed range the user set for the measurement stays what the cell shows.
        const CSesnorProperties* entry = Setup().GetSelectedSensor(channel);
        const CMeasurementSetup* m = entry && entry->SensorSlot() == slot ? entry->GetMeasurement(0) : nullptr;
        // This comes after the catalogue's range and replaces it: a catalogue range of 0 to 100
        // with a fixed scale of 20 to 50 ends as 20 to 50. With automatic scaling the catalogue's
        // range stays. An entry for another slot is ignored, as its limits belong to another
        // sensor.
        if (m && m->scaleType != FullSetupSensorScaleColumn::AutoScale) {
            cell->setScaleType(m->scaleType);
            cell->setScale(m->scaleMin, m->scaleMax);
        }
    }
    QObject::connect(cell, &FullSetupSensorScaleColumn::sensorScaleModified, &m_setupWindow, &CSetupWindow::scaleChanged);
    QObject::connect(cell, &FullSetupSensorScaleColumn::sensorScaleTypeChanged, &m_setupWindow, &CSetupWindow::scaleTypeChanged);
    m_rows.Place(row, ScaleColumn, cell, ColumnWidths[ScaleColumn]);
}

void CFullSetupRows::setZeroColumn(int channel)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    auto* cell = new FullSetupSetZeroColumn(channel, m_setupWindow);
    cell->init();
    const int slot = SlotOfChannel(channel);
    m_rows.Highlight(row, ReadingColumn, slot != 0);
    // The cell is disabled without a sensor. Whether zeroing is offered is a matter of the sensor,
    // so it is set only when there is one.
    cell->setDisabled(slot == 0);
    if (slot != 0)
        cell->setZeroAllowed(m_catalogue.Slot(slot)->m_CanSetZero);
    // The sensor-link family gives no live readings.
    if (ConnectedLoggerType() == int(LoggerTypeCordax))
        cell->UnsupportShowReading();
    QObject::connect(cell, &FullSetupSetZeroColumn::zeroModified, &m_setupWindow, &CSetupWindow::zeroChanged);
    m_rows.Place(row, ReadingColumn, cell, ColumnWidths[ReadingColumn]);
}

// A trigger needs a sensor, the catalogue's consent and at least one active measurement: a sensor
// that supports triggering is still refused when its measurements are all switched off.
bool CFullSetupRows::TriggerAllowed(int channel, int slot) const
{
    return slot != 0 && m_catalogue.Slot(slot)->m_TriggerSupported
        && Setup().GetNumActiveChannelMeasurements(channel, slot) > 0;
}

void CFullSetupRows::setTriggerColumn(int channel)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    // The cell it replaces leaves the group before the new one joins it.
    RetireCell(m_table.cellWidget(row, TriggerColumn));
    const int slot = SlotOfChannel(channel);
    auto* cell = new FullSetupTriggerColumn(channel, slot, m_setupWindow, m_prompts);
    const bool allowed = TriggerAllowed(channel, slot);
    cell->setDisabled(!allowed);
    // A row built anew shows the trigger the set-up still holds for its channel.
    const CSetupInfo& setup = Setup();
    // The set-up holds one trigger for one channel, so at most that channel's row has it restored,
    // and only if its sensor may still trigger.
    if (allowed && setup.TriggerSensor() == channel && setup.TriggerType() != TriggerChoice::None) {
        TriggerChoice held;
        held.type = setup.TriggerType();
        // TriggerValue has two meanings. With Delay, a value of 500 is a delay of 500 ms; with the
        // other types, a value of 2 is the level with index 2, and the raw level goes with it.
        if (held.type == TriggerChoice::Delay) {
            held.delayMs = setup.TriggerValue();
        } else {
            held.levelIndex = setup.TriggerValue();
            held.rawLevel = setup.TriggerRawLevel();
        }
        // Shown before the cell is connected, so restoring a held trigger is not reported to the
        // controller as a new one.
        cell->showTrigger(held);
    }
    m_triggerGroup->addButton(cell->getTriggerRadioButton());
    QObject::connect(cell, &FullSetupTriggerColumn::sensorTriggerModified, &m_setupWindow, &CSetupWindow::triggerChanged);
    m_rows.Place(row, TriggerColumn, cell, ColumnWidths[TriggerColumn]);
}

// Runs while a row is built and again from UpdateMeasurements, where it puts a fresh cell in the
// place of the old one. Whether the cell is enabled depends on the measurements active at that
// moment.
void CFullSetupRows::setCalibrateColumn(int channel)
{
    const int row = findTableRow(channel);
    if (row < 0)
        return;
    auto* cell = new FullSetupCalibrateColumn(channel, m_setupWindow, m_hub, m_prompts);
    cell->init();
    const int slot = SlotOfChannel(channel);
    const int ion = Setup().IseSubSensor(channel);
    // Calibrating needs a sensor, an active measurement and a calibration type in the catalogue;
    // an ion electrode also needs its ion, which is added below.
    bool enabled = slot != 0 && Setup().GetNumActiveChannelMeasurements(channel, slot) > 0
        && m_catalogue.Slot(slot)->m_CalibrationType != CalibrationNone;
    if (CSensorInfo::isIonAmplifier(slot)) {
        enabled = enabled && ion != 0;
        cell->setSensorID(slot, ion);
    } else {
        cell->setSensorID(slot, 0);
    }
    cell->setDisabled(!enabled);
    QObject::connect(cell, &FullSetupCalibrateColumn::calibrationChanged, &m_setupWindow, &CSetupWindow::calibrationChanged);
    QObject::connect(
        cell, &FullSetupCalibrateColumn::UseCalibrationChanged, &m_setupWindow, &CSetupWindow::UseCalibrationChanged);
    // The zero goes with the calibration, and comes back when it stays.
    if (auto* zero = CellOf<FullSetupSetZeroColumn>(channel, ReadingColumn)) {
        QObject::connect(
            cell, &FullSetupCalibrateColumn::UseCalibrationChanged, zero, &FullSetupSetZeroColumn::UsingCalibration);
        QObject::connect(cell, &FullSetupCalibrateColumn::calibrationLeftUnchanged, zero,
            &FullSetupSetZeroColumn::RestoreReleasedZero);
    }
    m_rows.Place(row, CalibrateColumn, cell, ColumnWidths[CalibrateColumn]);
}

// ---------------------------------------------------------------- refreshing cells

void CFullSetupRows::updateNameColumn(int channel, int slot, bool automatic)
{
    // Refreshes the name in a row that exists; a channel without a name cell is left alone. Only
    // the manual case writes the slot to the set-up, since an automatic name is what was detected
    // and not a choice. The row is then made as high as the sensor's measurements need.
    const int row = findTableRow(channel);
    auto* cell = CellOf<FullSetupSensorNameColumn>(channel, NameColumn);
    if (!cell)
        return;
    slot = CSensorInfo::boundedSlot(slot);
    if (automatic) {
        cell->setAuto(slot);
    } else {
        cell->setManual(slot);
        Setup().SetAdaptersSelection(channel, slot);
    }
    m_rows.FitHeight(row, m_catalogue.Slot(slot)->m_NumMeasurements);
}

void CFullSetupRows::updateRangeColumn(int channel, int slot)
{
    auto* cell = CellOf<FullSetupSensorRangeColumn>(channel, RangeColumn);
    if (!cell)
        return;
    slot = CSensorInfo::boundedSlot(slot);
    // The cell is enabled or disabled before it takes up the new slot; slot 0 is passed on too, so
    // that the old sensor does not stay in it.
    cell->setEnabled(slot != 0);
    cell->update(slot);
}

void CFullSetupRows::updateIconColumn(int channel, int slot)
{
    if (auto* cell = CellOf<FullSetupIconColumn>(channel, IconColumn))
        cell->setPixmap(m_catalogue.Slot(CSensorInfo::boundedSlot(slot))->m_Icon);
}

void CFullSetupRows::updateMeasurementColumn(int channel, int slot)
{
    auto* cell = CellOf<FullSetupMeasurementsColumn>(channel, MeasurementsColumn);
    if (!cell)
        return;
    // Old rows must go first, as new ones are inserted by index and would otherwise mix with them.
    cell->clearMeasurements();
    // The labels come from the catalogue here, since the row is being given a sensor; the check
    // marks still follow the set-up where it already has that sensor.
    FillMeasurements(cell, channel, CSensorInfo::boundedSlot(slot), false);
    FitMeasurementsColumn();
}

void CFullSetupRows::updateColorColumn(int channel, int slot, int measurement)
{
    auto* cell = ShowMeasurementCell<FullSetupColorSelection>(channel, slot, ColorColumn, measurement);
    if (!cell)
        return;
    // The cell is connected by now, so showing the colour also sends it to the controller, under
    // the index that ShowMeasurementCell has just set.
    if (const CMeasurementSetup* m = ShownMeasurement(channel, measurement))
        cell->setColor(m->color);
}

void CFullSetupRows::updatePlotColumn(int channel, int slot, int measurement)
{
    auto* cell = ShowMeasurementCell<FullSetupPenStyleColumn>(channel, slot, PlotColumn, measurement);
    if (!cell)
        return;
    // Unlike the colour, a style selected by the program is not reported, so this only changes
    // what the cell shows.
    if (const CMeasurementSetup* m = ShownMeasurement(channel, measurement))
        cell->setPlotStyle(m->plotStyle);
}

void CFullSetupRows::updateScaleColumn(int channel, int slot, int measurement)
{
    const int row = findTableRow(channel);
    auto* cell = CellOf<FullSetupSensorScaleColumn>(channel, ScaleColumn);
    if (!cell)
        return;
    slot = CSensorInfo::boundedSlot(slot);
    // Without a sensor the cell is only disabled; its last scale, unit and measurement index stay
    // in it.
    if (slot == 0) {
        m_rows.Highlight(row, ScaleColumn, false);
        cell->setDisabled(true);
        return;
    }
    m_rows.Highlight(row, ScaleColumn, true);
    cell->setDisabled(false);
    // Set ahead of the scale, so that the cell already stands for the new measurement when its
    // type and limits arrive.
    cell->setMeasurementIndex(measurement);
    const CSesnorProperties* entry = Setup().GetSelectedSensor(channel);
    // Here the set-up's type and limits are taken over together, also for automatic scaling,
    // whereas a newly built cell keeps the catalogue's range in that case.
    if (const CMeasurementSetup* m = entry ? entry->GetMeasurement(measurement) : nullptr) {
        cell->setScaleType(m->scaleType);
        cell->setScale(m->scaleMin, m->scaleMax);
    }
    // The index comes from the caller and is checked before it reaches the catalogue's
    // measurements; outside the range the unit stays as it was.
    if (measurement >= 0 && measurement < SensorMeasurementCount)
        cell->setUnit(m_catalogue.Slot(slot)->m_Measurements[measurement].m_Unit);
}

void CFullSetupRows::updateZeroColumn(int channel, int slot, int measurement)
{
    const int row = findTableRow(channel);
    auto* cell = CellOf<FullSetupSetZeroColumn>(channel, ReadingColumn);
    if (!cell)
        return;
    slot = CSensorInfo::boundedSlot(slot);
    cell->setDisabled(slot == 0);
    cell->setZeroAllowed(m_catalogue.Slot(slot)->m_CanSetZero);
    m_rows.Highlight(row, ReadingColumn, slot != 0);
    // ShowSnapshot reads this index back to decide which measurement a raw value is converted for,
    // so it also steers the readings to come.
    cell->setMeasurementIndex(measurement);
    if (ConnectedLoggerType() == int(LoggerTypeCordax))
        cell->UnsupportShowReading();
}

void CFullSetupRows::updateTriggerColumn(int channel, int slot)
{
    auto* cell = CellOf<FullSetupTriggerColumn>(channel, TriggerColumn);
    if (!cell)
        return;
    slot = CSensorInfo::boundedSlot(slot);
    // The list is changed to the new sensor's triggers before the cell is enabled or disabled for
    // it.
    cell->updateTriggerList(slot);
    cell->setDisabled(!TriggerAllowed(channel, slot));
}

void CFullSetupRows::updateCalibrateColumn(int channel, int slot)
{
    auto* cell = CellOf<FullSetupCalibrateColumn>(channel, CalibrateColumn);
    if (!cell)
        return;
    slot = CSensorInfo::boundedSlot(slot);
    // An ion electrode is calibrated for its ion, once one is chosen.
    const int ion = CSensorInfo::isIonAmplifier(slot) ? Setup().IseSubSensor(channel) : 0;
    // Needs a sensor with a calibration type and, for an ion electrode, a chosen ion. An electrode
    // whose ion is still 0 therefore stays disabled.
    const bool calibrates = slot != 0 && m_catalogue.Slot(slot)->m_CalibrationType != CalibrationNone
        && (!CSensorInfo::isIonAmplifier(slot) || ion != 0);
    // When there is nothing to calibrate, the cell keeps the sensor it had and is only disabled.
    if (calibrates)
        cell->setSensorID(slot, ion);
    cell->setDisabled(!calibrates);
}

void CFullSetupRows::setTriggerCellEnabled(int channel, bool enabled)
{
    if (auto* cell = CellOf<FullSetupTriggerColumn>(channel, TriggerColumn))
        cell->setDisabled(!enabled);
}

// ---------------------------------------------------------------- composite operations

void CFullSetupRows::updateFullSetupWindow(int slot, int channel)
{
    // Takes the slot first and the channel second, the reverse of the update methods called here;
    // both are plain numbers, so the compiler does not notice a mix-up. Measurement 0 is shown in
    // the cells that follow a measurement, to match the "Set >" button checked in the refilled
    // row.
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
    // Comes last because it measures the cells as they are now, including the refilled measurement
    // labels.
    m_table.resizeColumnsToContents();
}

// Runs when a "Set >" button is released. It moves the colour, plot, scale and reading cells to
// that measurement; the row's other cells are not touched.
void CFullSetupRows::highlightMeasurementInfo(int channel, int measurement)
{
    const int slot = SlotOfChannel(channel);
    updateColorColumn(channel, slot, measurement);
    updatePlotColumn(channel, slot, measurement);
    updateScaleColumn(channel, slot, measurement);
    updateZeroColumn(channel, slot, measurement);
}

void CFullSetupRows::UpdateMeasurements(int channel, int slot, bool active)
{
    auto* cell = CellOf<FullSetupMeasurementsColumn>(channel, MeasurementsColumn);
    if (!cell)
        return;
    // The refill is done here and not by FillMeasurements, because the check marks are to follow
    // the argument and not the set-up.
    cell->clearMeasurements();
    slot = CSensorInfo::boundedSlot(slot);
    const CSensorParametersInfo& sensor = *m_catalogue.Slot(slot);
    if (slot != 0 && sensor.m_InputKind != AdapterInput) {
        const int count = qBound(0, int(sensor.m_NumMeasurements), SensorMeasurementCount);
        for (int i = 0; i < count; ++i) {
            cell->addMeasurement(i, CatalogueLabel(slot, i));
            // At most the first measurement is checked: three measurements with active true give
            // true, false, false, and with active false none is checked. The cell does not report
            // this.
            cell->setMeasurement(i, active && i == 0);
        }
        // Checks the first box once more after a short delay, by which time it may have been
        // changed.
        if (active)
            cell->CheckFirstMeasurement();
        cell->addSeperators();
    }
    setTriggerCellEnabled(channel, active);
    m_setupWindow.OnSetupSummaryChanged();
    // The calibrate cell is built anew because its enabled state counts the channel's active
    // measurements; its dialogs go with the old cell.
    setCalibrateColumn(channel);
}

void CFullSetupRows::UpdateMeasurementCheck(int channel, int measurement, bool checked)
{
    if (auto* cell = CellOf<FullSetupMeasurementsColumn>(channel, MeasurementsColumn)) {
        // Changes the row only. The measurement is not reported back, so the summary has to be
        // told separately, and that happens only if the row exists.
        cell->setMeasurement(measurement, checked);
        m_setupWindow.OnSetupSummaryChanged();
    }
}

void CFullSetupRows::ShowMeasurementsActive(int channel, const QList<bool>& active)
{
    if (auto* cell = CellOf<FullSetupMeasurementsColumn>(channel, MeasurementsColumn)) {
        // Stops at the shorter of the two: five flags for a cell with three measurements set the
        // first three, and with two flags the third check stays as it is.
        for (int k = 0; k < active.size() && k < cell->measurementCount(); ++k)
            cell->setMeasurement(k, active[k]);
    }
}

void CFullSetupRows::ShowSnapshot()
{
    // The raw values are indexed by channel, not by table row; the two differ once a hidden
    // channel has been left out.
    const QList<int> raws = Setup().GetLoggerStatus().m_SnapshotValues;
    for (int row = 0; row < getRowsCount(); ++row) {
        const int channel = m_rows.ChannelOf(row);
        auto* reading = qobject_cast<FullSetupSetZeroColumn*>(m_table.cellWidget(row, ReadingColumn));
        // A row without a reading cell or without a raw value is passed over; the
        // rows after it still get theirs.
        if (!reading || channel < 0 || channel >= raws.size())
            continue;
        const int slot = SlotOfChannel(channel);
        if (slot == 0)
            continue; // no sensor, nothing to read
        // The raw value is converted for the measurement the row shows at the moment, so a row
        // switched to measurement 1 gets that reading.
        const float value
            = m_logic.ConvertDataSample(channel, channel, slot, reading->measurementIndex(), raws[channel]);
        // The constant is narrowed to float because the value is one; compared in a wider type the
        // two could differ by rounding and the mark be missed. The cell then keeps its last
        // reading.
        if (value == float(NoConversionValue))
            continue;
        reading->setReading(value);
    }
    // Once after the loop, when the readings that decide the width are in their cells.
    FitReadingColumn();
}

void CFullSetupRows::FitReadingColumn()
{
    // As wide as the widest reading with its unit needs: a reading that
    // came in may be longer than the column was made for.
    int width = qMax(ColumnWidths[ReadingColumn], m_table.horizontalHeader()->sectionSizeHint(ReadingColumn));
    for (int row = 0; row < m_table.rowCount(); ++row)
        if (auto* reading = qobject_cast<FullSetupSetZeroColumn*>(m_table.cellWidget(row, ReadingColumn)))
            width = qMax(width, reading->sizeHint().width());
    // Snapshots keep coming, and mostly the width needed is the same; leaving it alone then spares
    // the table a new layout.
    if (m_table.columnWidth(ReadingColumn) != width)
        m_table.setColumnWidth(ReadingColumn, width);
}

// ---------------------------------------------------------------- readers

int CFullSetupRows::getPlotTypeAtSourceChannel(int channel) const
{
    // The reading methods from here on ask the cells and not the set-up, so they give what the
    // table shows. Without a cell the style is 0.
    const auto* cell = CellOf<FullSetupPenStyleColumn>(channel, PlotColumn);
    return cell ? cell->plotStyle() : 0;
}

// Black stands for a missing cell, and it is also the colour a new cell starts with, so the result
// does not tell the two apart.
QColor CFullSetupRows::getColorAtSourceChannel(int channel) const
{
    const auto* cell = CellOf<FullSetupColorSelection>(channel, ColorColumn);
    return cell ? cell->color() : QColor(Qt::black);
}

int CFullSetupRows::getScaleTypeAtSourceChannel(int channel) const
{
    const auto* cell = CellOf<FullSetupSensorScaleColumn>(channel, ScaleColumn);
    return cell ? cell->getScaleType() : 0;
}

// Both limits read 0 without a scale cell, so a caller can end up with an empty range.
double CFullSetupRows::getMinScaleAtAtSourceChannel(int channel) const
{
    const auto* cell = CellOf<FullSetupSensorScaleColumn>(channel, ScaleColumn);
    return cell ? cell->getMinScale() : 0.0;
}

double CFullSetupRows::getMaxScaleAtSourceChannel(int channel) const
{
    const auto* cell = CellOf<FullSetupSensorScaleColumn>(channel, ScaleColumn);
    return cell ? cell->getMaxScale() : 0.0;
}

QString CFullSetupRows::getSensorNameAtSourceChannel(int channel) const
{
    const auto* cell = CellOf<FullSetupSensorNameColumn>(channel, NameColumn);
    return cell ? cell->currentSensorName() : QString();
}

// One flag per measurement in index order. The list is empty without a cell and also for an
// adapter or a channel without a sensor, whose cells have no rows.
QList<bool> CFullSetupRows::getMeasurementsAtSourceChannel(int channel) const
{
    const auto* cell = CellOf<FullSetupMeasurementsColumn>(channel, MeasurementsColumn);
    return cell ? cell->getSelectedMeasurementsList() : QList<bool>();
}

// A channel without a name cell matches no slot, not even 0.
bool CFullSetupRows::compareSensorAtSourceChannel(int channel, int slot) const
{
    const auto* cell = CellOf<FullSetupSensorNameColumn>(channel, NameColumn);
    return cell && cell->currentSensor() == slot;
}
