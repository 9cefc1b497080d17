#include "setup/MinimalSetupWindow.h"

#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "loggers/LogicManager.h"
#include "sensors/SensorInfo.h"
#include "setup/FullSetupRows.h"
#include "setup/SetupPorts.h"
#include "setup/SetupSummaryRow.h"
#include "setup/SetupWindow.h"
#include "windowbase/WindowsManagerInterface.h"

#include "ui_CMinimalSetupWindow.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QTimer>

namespace {

constexpr int ArrangeDelayMs = 10;
const QString SeparatorStyle = QStringLiteral("background-color: rgb(227,227,227);");

} // namespace

CMinimalSetupWindow::CMinimalSetupWindow(
    CSetupWindow& controller, CFullSetupRows& fullRows, IWindowsManager& manager, Qt::WindowFlags flags)
    : CPradovalWindow(manager, flags)
    , m_ui(new Ui::CMinimalSetupWindow)
    , m_setupWindow(controller)
    , m_logic(controller.LogicManager())
    , m_fullRows(fullRows)
{
    // The form is there from the start, so that the controller may rebuild
    // the summary before the window is first initialised and shown.
    m_innerWidget = new QWidget(this);
    m_ui->setupUi(m_innerWidget);
    // The style's least row height would make the separators as tall as a line of text.
    m_ui->SensorsTable->verticalHeader()->setMinimumSectionSize(SeparatorHeight);
}

CMinimalSetupWindow::~CMinimalSetupWindow() = default;

CSetupInfo& CMinimalSetupWindow::Setup() const
{
    return *m_setupWindow.getSetupInfo();
}

int CMinimalSetupWindow::LoggerType() const
{
    ILogger* logger = m_logic.ActiveLogger();
    return logger ? int(logger->GetType()) : 0;
}

QLabel* CMinimalSetupWindow::rateLabel() const
{
    return m_ui->RateLabel;
}

QLabel* CMinimalSetupWindow::durationLabel() const
{
    return m_ui->DurationLabel;
}

QTableWidget* CMinimalSetupWindow::table() const
{
    return m_ui->SensorsTable;
}

// ---------------------------------------------------------------- window

void CMinimalSetupWindow::initWindow()
{
    CPradovalWindow::initWindow();
    setWidget(m_innerWidget);
    setGeometry(0, 300, 370, 272);
    // The press, not the click: the window changes under the pointer at once.
    connect(m_ui->FullSetupButton, &QPushButton::pressed, this, &CMinimalSetupWindow::on_FullSetupButton_clicked);
    m_ui->SensorsTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    CPradovalSignals& hub = WindowsManager().Hub();
    connect(&hub, &CPradovalSignals::LoggerStartedRun, this, &CMinimalSetupWindow::StartRunning);
    connect(&hub, &CPradovalSignals::LoggerExperimentEnd, this, &CMinimalSetupWindow::EndRunning);
}

int CMinimalSetupWindow::saveToFile(QDataStream*)
{
    return 0;
}

int CMinimalSetupWindow::loadFromFile(QDataStream*)
{
    return 0;
}

void CMinimalSetupWindow::resizeEvent(QResizeEvent* event)
{
    CPradovalWindow::resizeEvent(event);
}

void CMinimalSetupWindow::closeEvent(QCloseEvent* event)
{
    m_setupWindow.setSetupShown(false);
    // The left-hand column closes the gap once the window is gone.
    IWindowsManager* manager = &WindowsManager();
    QTimer::singleShot(ArrangeDelayMs, this, [manager] { manager->UpdateWindowsArrangement(); });
    CPradovalWindow::closeEvent(event);
    event->accept();
}

void CMinimalSetupWindow::on_FullSetupButton_clicked()
{
    m_setupWindow.displaySetupWindow(CSetupWindow::FullWindow);
}

// ---------------------------------------------------------------- the summary table

void CMinimalSetupWindow::removeAllRows()
{
    QTableWidget* table = m_ui->SensorsTable;
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
}

void CMinimalSetupWindow::addSeperator(int row)
{
    QTableWidget* table = m_ui->SensorsTable;
    table->insertRow(row);
    table->setRowHeight(row, SeparatorHeight);
    for (int column = 0; column < table->columnCount(); ++column) {
        auto* separator = new QWidget;
        separator->setStyleSheet(SeparatorStyle);
        table->setCellWidget(row, column, separator);
    }
}

void CMinimalSetupWindow::updateMinimalSetupWindow()
{
    removeAllRows();
    QTableWidget* table = m_ui->SensorsTable;
    CSetupInfo& setup = Setup();
    const CSensorInfo& catalogue = m_logic.SensorInfo();
    const CSensorsCalibration& calibration = m_logic.SensorsCalibration();
    const int type = LoggerType();
    const bool lowRate = setup.LowRateModel();

    // What the rows need of the list, copied under the lock.
    struct Listed {
        int slot;
        int port;
        QList<bool> active;
        QList<bool> zeroSet;
    };
    QList<Listed> sensors;
    int triggerSensor = -1;
    int triggerType = 0;
    {
        CSetupInfo::Locker lock(&setup);
        for (const CSesnorProperties* sensor : setup.SelectedSensorList()) {
            Listed listed {0, -1, {}, {}};
            if (sensor) {
                listed.slot = sensor->SensorSlot() >= 0 && sensor->SensorSlot() < SensorSlotCount ? sensor->SensorSlot()
                                                                                                   : 0;
                listed.port = sensor->Port();
                for (const CMeasurementSetup* m : sensor->Measurements()) {
                    listed.active.append(m && m->active);
                    listed.zeroSet.append(m && m->zeroSet);
                }
            }
            sensors.append(listed);
        }
        triggerSensor = setup.TriggerSensor();
        triggerType = setup.TriggerType();
    }

    int insertAt = 0;
    CSetupSummaryRow* previous = nullptr;
    int previousPort = -1;
    for (int i = 0; i < sensors.size(); ++i) {
        const Listed& sensor = sensors[i];
        const CSensorParametersInfo& info = *catalogue.Slot(sensor.slot);
        if (type == int(LoggerTypeCordax) && sensor.slot == 0)
            continue;
        // Adapters whose sensor the user picks, and the companion channels of
        // combined sensors, are no sensors of their own.
        if (info.m_InputKind == AdapterInput || info.m_Hidden)
            continue;

        table->insertRow(insertAt);
        auto* row = new CSetupSummaryRow;
        row->SetSources(setup, catalogue, calibration);
        row->SetSensorIndexes(i, 0);
        row->SetCheckEnabled(!m_running);
        table->setRowHeight(insertAt, RowHeight);
        connect(row, &CSetupSummaryRow::activeSensorCheckboxClicked, this,
            &CMinimalSetupWindow::SensorActiveCheckBoxClicked);
        connect(row, &CSetupSummaryRow::propertiesButtonClicked, this, &CMinimalSetupWindow::on_FullSetupButton_clicked);

        // The two channels of one connector, both listed: both rows say which
        // of the two they are.
        if (type == int(LoggerTypeSondrel) && previous && SetupPorts::ArePartners(previousPort, sensor.port, lowRate)) {
            row->SetSharedPort(true);
            row->UpdatePortLabel();
            previous->SetSharedPort(true);
            previous->UpdatePortLabel();
        }
        table->setCellWidget(insertAt, 0, row);

        int next = insertAt + 1;
        bool anyLine = false;
        for (int j = 0; j < sensor.active.size(); ++j) {
            if (!sensor.active[j])
                continue;
            addSeperator(next);
            table->insertRow(next + 1);
            auto* line = new CSetupSummaryMeasurement;
            // The mark shows where a run waits for its trigger; without one there is none.
            line->SetTriggerMark(triggerType != 0 && i == triggerSensor && j == 0);
            line->SetZeroMark(sensor.zeroSet[j]);
            line->SetSources(setup, catalogue);
            line->SetSensorIndexes(i, j);
            table->setCellWidget(next + 1, 0, line);
            table->setRowHeight(next + 1, RowHeight);
            connect(line, &CSetupSummaryMeasurement::closeMeasurementClicked, this,
                &CMinimalSetupWindow::SensorMeasurementClosed);
            next += 2;
            anyLine = true;
        }
        if (anyLine)
            row->SetActive(true);
        addSeperator(next);
        previous = row;
        previousPort = sensor.port;
        insertAt = next + 1;
    }
}

// ---------------------------------------------------------------- runs

void CMinimalSetupWindow::SetChecksEnabled(bool enabled)
{
    QTableWidget* table = m_ui->SensorsTable;
    for (int row = 0; row < table->rowCount(); ++row)
        if (auto* sensorRow = qobject_cast<CSetupSummaryRow*>(table->cellWidget(row, 0)))
            sensorRow->SetCheckEnabled(enabled);
}

void CMinimalSetupWindow::StartRunning()
{
    SetChecksEnabled(false);
    m_running = true;
}

void CMinimalSetupWindow::EndRunning()
{
    SetChecksEnabled(true);
    m_running = false;
}

// ---------------------------------------------------------------- edits

void CMinimalSetupWindow::SensorActiveCheckBoxClicked(int sensorListIndex, int, bool on)
{
    if (m_running) {
        // The set-up of a run does not change: the box shows it again.
        updateMinimalSetupWindow();
        return;
    }
    QList<bool> active;
    {
        CSetupInfo::Locker lock(&Setup());
        const CSesnorProperties* sensor = Setup().GetSelectedSensor(sensorListIndex);
        if (!sensor)
            return;
        // On: the first measurement, whatever was on before the sensor was
        // switched off; off: every one.
        for (int k = 0; k < sensor->GetNumMeasurements(); ++k)
            active.append(on && (k == 0 || sensor->GetMeasurement(k)->active));
    }
    ApplyMeasurements(sensorListIndex, active);
}

void CMinimalSetupWindow::SensorMeasurementClosed(int sensorListIndex, int measurementIndex)
{
    if (m_running)
        return;
    QList<bool> active;
    {
        CSetupInfo::Locker lock(&Setup());
        const CSesnorProperties* sensor = Setup().GetSelectedSensor(sensorListIndex);
        if (!sensor || measurementIndex < 0 || measurementIndex >= sensor->GetNumMeasurements())
            return;
        for (int k = 0; k < sensor->GetNumMeasurements(); ++k)
            active.append(k != measurementIndex && sensor->GetMeasurement(k)->active);
    }
    ApplyMeasurements(sensorListIndex, active);
}

void CMinimalSetupWindow::ApplyMeasurements(int sensorListIndex, const QList<bool>& active)
{
    // The controller writes the model and the settings file (once), drops a
    // trigger whose channel records nothing any more, refreshes the rates and
    // rebuilds this summary.
    m_setupWindow.measurementChanged(active, sensorListIndex);
    m_fullRows.ShowMeasurementsActive(sensorListIndex, active);
    // The window manager counts the timing gates again on every status notice;
    // this one carries no new status (source 0), only the changed set-up.
    WindowsManager().Hub().SignalLoggerStatusArrived(0);
}
