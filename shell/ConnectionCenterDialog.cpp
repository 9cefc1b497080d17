#include "shell/ConnectionCenterDialog.h"

#include "shell/WindowsManager.h"

#include "ui_CConnectionCenterDialog.h"

#include <QMoveEvent>

CConnectionCenterDialog::CConnectionCenterDialog(CWindowsManager& manager)
    : QDialog(&manager)
    , m_WindowsManager(manager)
    , m_ui(new Ui::CConnectionCenterDialog)
{
    m_ui->setupUi(this);
    connect(m_ui->loggersTable, &QTableWidget::cellClicked, this, &CConnectionCenterDialog::OnCellClicked);
    connect(
        &m_WindowsManager.Hub(), &CPradovalSignals::LoggerConnected, this, &CConnectionCenterDialog::OnLoggerConnected);
}

CConnectionCenterDialog::~CConnectionCenterDialog()
{
    delete m_ui;
}

QTableWidget* CConnectionCenterDialog::Table() const
{
    return m_ui->loggersTable;
}

void CConnectionCenterDialog::showConnectionCenter(bool show)
{
    if (!show) {
        hide();
        return;
    }
    QDialog::show();
    buildLoggersList();
}

void CConnectionCenterDialog::buildLoggersList()
{
    const QList<QextPortInfo> loggers = m_WindowsManager.getAvailableLoggersList();
    QTableWidget* table = m_ui->loggersTable;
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
    nameItem->setFlags(Qt::NoItemFlags);
    auto* stateItem = new QTableWidgetItem(connected ? tr("Connected") : tr("Connect"));
    stateItem->setForeground(QColor(0, 100, 0));
    stateItem->setFlags(Qt::NoItemFlags);
    table->setItem(row, 0, nameItem);
    table->setItem(row, 1, stateItem);
}

void CConnectionCenterDialog::connectLogger(const QString& name)
{
    m_WindowsManager.Hub().SignalConnectLogger(name);
    showConnectionCenter(false);
}

void CConnectionCenterDialog::OnCellClicked(int row, int col)
{
    if (col != 1)
        return;
    if (QTableWidgetItem* name = m_ui->loggersTable->item(row, 0))
        connectLogger(name->text());
}

void CConnectionCenterDialog::OnLoggerConnected(QString loggerPort)
{
    m_connectedLogger = loggerPort;
    buildLoggersList();
}

void CConnectionCenterDialog::moveEvent(QMoveEvent* event)
{
    event->ignore();
}
