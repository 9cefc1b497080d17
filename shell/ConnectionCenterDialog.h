#pragma once

#include <QDialog>
#include <QString>

class CWindowsManager;
class QTableWidget;

namespace Ui {
class CConnectionCenterDialog;
}

// The list of USB loggers the program recognises, each with a "Connect" cell
// ("Connected" for the one connected), through which the user asks for a
// logger: the request goes out as the hub's ConnectLogger.
class CConnectionCenterDialog : public QDialog
{
    Q_OBJECT

public:
    // The window manager is the parent; it lists the loggers and carries the hub.
    explicit CConnectionCenterDialog(CWindowsManager& manager);
    ~CConnectionCenterDialog() override;

    // Shows the dialog with a fresh list, or hides it.
    void showConnectionCenter(bool show);
    void buildLoggersList();
    void addLogger(const QString& name, bool connected);
    void connectLogger(const QString& name);
    const QString& ConnectedLogger() const { return m_connectedLogger; }
    QTableWidget* Table() const;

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
