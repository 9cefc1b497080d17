/*
 * Lists the available loggers in a table and tells the Bluetooth state in a line below it. A click
 * in the second column sends the row's name to the hub and hides the dialog; the hub's
 * LoggerConnected signal later brings back the name by which a row is marked as connected. The
 * table is rebuilt from the window manager on each showing and each such signal. The Bluetooth
 * line follows the helper's signal and also sets the dialog's height.
 */
#include "shell/ConnectionCenterDialog.h"

#include "loggers/bluetooth/BluetoothHelper_linux.h"
#include "shell/WindowsManager.h"

#include "ui_CConnectionCenterDialog.h"

#include <QMoveEvent>

namespace {

// Space kept under the list, or under the Bluetooth line when it shows.
constexpr int BottomMargin = 14;

} // namespace

CConnectionCenterDialog::CConnectionCenterDialog(CWindowsManager& manager, CBluetoothHelper_linux& bluetooth)
    : QDialog(&manager)
    , m_WindowsManager(manager)
    , m_ui(new Ui::CConnectionCenterDialog)
{
    // Creates the table and the label, so it must come before the connections and the first
    // ShowBluetoothState, which use them.
    m_ui->setupUi(this);
    connect(m_ui->loggersTable, &QTableWidget::cellClicked, this, &CConnectionCenterDialog::OnCellClicked);
    connect(
        &m_WindowsManager.Hub(), &CPradovalSignals::LoggerConnected, this, &CConnectionCenterDialog::OnLoggerConnected);
    // The layer's signal comes on this thread; it goes with the layer.
    connect(&bluetooth, &CBluetoothHelper_linux::ServiceViewChanged, this,
        [this, &bluetooth] { ShowBluetoothState(bluetooth.Watch().View()); });
    // The signal reports changes only, so the state that already holds is shown once here.
    ShowBluetoothState(bluetooth.Watch().View());
}

CConnectionCenterDialog::~CConnectionCenterDialog()
{
    // Frees only the structure of pointers; the widgets are children of the dialog and go with it.
    delete m_ui;
}

QTableWidget* CConnectionCenterDialog::Table() const
{
    return m_ui->loggersTable;
}

QLabel* CConnectionCenterDialog::BluetoothLine() const
{
    return m_ui->bluetoothState;
}

QString CConnectionCenterDialog::BluetoothStateText(const BluetoothView& view)
{
    switch (view.state) {
    // Leaves the switch for the empty string, which makes ShowBluetoothState hide the line.
    case BluetoothState::Unknown:
        break;
    case BluetoothState::ServiceMissing:
        return tr("Bluetooth loggers cannot be reached: the Bluetooth service is not running.");
    case BluetoothState::NoAdapter:
        return tr("No Bluetooth adapter: insert one to reach Bluetooth loggers.");
    case BluetoothState::AdapterOff:
        return tr("The Bluetooth adapter is off: switch Bluetooth on to reach paired loggers.");
    case BluetoothState::NoPairedLogger:
        return tr("No logger is paired over Bluetooth: pair one in the system's Bluetooth settings.");
    case BluetoothState::LoggersPaired: {
        QStringList names;
        for (const RemoteDeviceProperties& logger : view.loggers)
            names.append(logger.name);
        return tr("Paired over Bluetooth: %1").arg(names.join(QStringLiteral(", ")));
    }
    }
    return QString();
}

void CConnectionCenterDialog::ShowBluetoothState(const BluetoothView& view)
{
    QLabel* line = m_ui->bluetoothState;
    const QString text = BluetoothStateText(view);
    line->setText(text);
    line->setVisible(!text.isEmpty());
    if (text.isEmpty()) {
        // The dialog ends 14 pixels under the table: a table whose last pixel row is 199 gives a
        // height of 199 + 1 + 14 = 214.
        resize(width(), m_ui->loggersTable->geometry().bottom() + 1 + BottomMargin);
        return;
    }
    // As many lines as the text takes in this font, none cut.
    line->resize(line->width(), line->heightForWidth(line->width()));
    // Must follow the line's own resize, since it reads the bottom edge that resize has just set.
    resize(width(), line->geometry().bottom() + 1 + BottomMargin);
}

void CConnectionCenterDialog::showConnectionCenter(bool show)
{
    if (!show) {
        hide();
        return;
    }
    QDialog::show();
    // Filled on each showing, so loggers that came or went while the dialog was hidden are up to
    // date.
    buildLoggersList();
}

// A row counts as connected when either its friendly name or its port equals m_connectedLogger.
// While that is empty no row may match, or a logger without a name or port would be shown as
// connected.
void CConnectionCenterDialog::buildLoggersList()
{
    QList<QextPortInfo> loggers;
    m_WindowsManager.getAvailableLoggersList(&loggers);
    QTableWidget* table = m_ui->loggersTable;
    // Removes the old rows and deletes their items, which the table owns; without it each rebuild
    // would append the list again.
    table->setRowCount(0);
    table->setColumnWidth(0, 120);
    table->setColumnWidth(1, 100);
    table->setWordWrap(false);
    // The sensor-link stack names its logger by the row's friendly name, the
    // wireless stack by the port it opened.
    for (const QextPortInfo& logger : loggers)
        addLogger(logger.friendName,
            !m_connectedLogger.isEmpty()
                && (logger.friendName == m_connectedLogger || logger.portName == m_connectedLogger));
}

void CConnectionCenterDialog::addLogger(const QString& name, bool connected)
{
    QTableWidget* table = m_ui->loggersTable;
    const int row = table->rowCount();
    table->insertRow(row);
    auto* nameItem = new QTableWidgetItem(name);
    nameItem->setForeground(QColor(Qt::black));
    // Without flags an item can be neither edited nor selected. It also counts as disabled, which
    // is why its colour is set explicitly rather than left to the style.
    nameItem->setFlags(Qt::NoItemFlags);
    auto* stateItem = new QTableWidgetItem(connected ? tr("Connected") : tr("Connect"));
    stateItem->setForeground(QColor(0, 100, 0));
    stateItem->setFlags(Qt::NoItemFlags);
    // The table takes ownership of both items here. Column 0 must hold the plain name, because
    // OnCellClicked reads it back to know which logger to connect.
    table->setItem(row, 0, nameItem);
    table->setItem(row, 1, stateItem);
}

void CConnectionCenterDialog::connectLogger(const QString& name)
{
    // Only asks for the connection: m_connectedLogger stays as it is until the hub reports the
    // result to OnLoggerConnected.
    m_WindowsManager.Hub().SignalConnectLogger(name);
    showConnectionCenter(false);
}

void CConnectionCenterDialog::OnCellClicked(int row, int col)
{
    // Only the state column acts as a button; a click on the name does nothing.
    if (col != 1)
        return;
    // item() returns null for a cell that has no item.
    if (QTableWidgetItem* name = m_ui->loggersTable->item(row, 0))
        connectLogger(name->text());
}

void CConnectionCenterDialog::OnLoggerConnected(QString loggerPort)
{
    // Stored before the rebuild, which compares each row with it. An empty value leaves every row
    // marked as not connected.
    m_connectedLogger = loggerPort;
    buildLoggersList();
}

void CConnectionCenterDialog::moveEvent(QMoveEvent* event)
{
    // Qt sends this event after the window has moved, so ignoring it does not hold the dialog in
    // place.
    event->ignore();
}
