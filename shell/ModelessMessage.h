#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QMessageBox;
class QWidget;

// The main window's one modeless message box: the logger layer's notices
// (looking for a logger, none found, a logger lost, readings out of range),
// the sharing's and the analysis' reports. It opens centred on the program's
// window, at the size its text gives it. A Cancel button, where asked for,
// calls off what the message waits on.
//
// A message with OK is one to be read: it stays until the user closes it (OK,
// the title bar's close button, Escape, Alt+F4), and what arrives meanwhile
// waits behind it; the messages to be read show one after the other, in the
// order they came. A notice without OK ("Trying to connect...") tells a state
// that the next message supersedes: it waits behind a message to be read, and
// any later message drops it. Its sender may withdraw a message whose word no
// longer holds ("Logger has not been detected" once a logger is found).
class CModelessMessage
{
    // The texts keep the main window's translation context, where the catalogues have them.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // The box's parent; the title of a message without one; what Cancel does.
    CModelessMessage(QWidget& window, const QString& defaultTitle, std::function<void()> cancel);

    QMessageBox* Box() const { return m_pBox; }
    // The same message again while it is shown changes nothing.
    void Show(const QString& title, const QString& message, bool withOk, bool withCancel);
    // A run was asked for or a logger found: the notice goes, shown or
    // waiting; messages to be read stay.
    void Hide();
    // A message whose word holds no more goes, shown or waiting, read or not.
    void Withdraw(const QString& message);

private:
    struct Message {
        QString title;
        QString text;
        bool withOk = false;
        bool withCancel = false;
    };

    // The box shows a message that is still to be read.
    bool ShowsOneToRead() const;
    void Present(const Message& message);
    // The box was closed: the next message, if any.
    void Next();

    QMessageBox* m_pBox; // owned by the window
    QAbstractButton* m_pCancelButton = nullptr; // the box's current Cancel
    const QString m_DefaultTitle;
    const std::function<void()> m_Cancel;
    Message m_Shown; // what the box shows while it is visible
    QList<Message> m_ToRead; // waiting to be read, oldest first
    std::optional<Message> m_Notice; // the notice waiting behind them
};
