#pragma once

#include "loggers/bluetooth/BluezService.h"

#include <QDialog>
#include <QString>

class CBluetoothHelper_linux;
class CWindowsManager;
class QLabel;
class QTableWidget;

namespace Ui {
class CConnectionCenterDialog;
}

// The list of USB loggers the program recognises, each with a "Connect" cell
// ("Connected" for the one connected), through which the user asks for a
// logger: the request goes out as the hub's ConnectLogger. Under the list, a
// line says what Bluetooth offers: the paired loggers, or what keeps them out
// of reach (no service, no adapter, the adapter off, none paired).
class CConnectionCenterDialog : public QDialog
{
    Q_OBJECT

public:
    // The window manager is the parent; it lists the loggers and carries the
    // hub. The Bluetooth layer, which outlives the dialog's use, says what
    // Bluetooth offers.
    CConnectionCenterDialog(CWindowsManager& manager, CBluetoothHelper_linux& bluetooth);
    ~CConnectionCenterDialog() override;

    // Shows the dialog with a fresh list, or hides it.
    void showConnectionCenter(bool show);
    void buildLoggersList();
    void addLogger(const QString& name, bool connected);
    void connectLogger(const QString& name);
    const QString& ConnectedLogger() const { return m_connectedLogger; }
    QTableWidget* Table() const;
    // The Bluetooth line, empty and hidden until the service's state is known;
    // the dialog grows to show all of it.
    QLabel* BluetoothLine() const;
    void ShowBluetoothState(const BluetoothView& view);
    static QString BluetoothStateText(const BluetoothView& view);

public slots:
    void OnCellClicked(int row, int col);
    void OnLoggerConnected(QString loggerPort);

protected:
    // The dialog stays where it was put and keeps its form's size.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent*) override { }

private:
    CWindowsManager& m_WindowsManager;
    QString m_connectedLogger;
    Ui::CConnectionCenterDialog* m_ui;
};
