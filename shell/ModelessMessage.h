#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QAbstractButton;
class QMessageBox;
class QWidget;

// The main window's one modeless message box, centred on the screen: the
// logger layer's notices (looking for a logger, none found) and the end of an
// upload. A Cancel button, where asked for, calls off what the message waits on.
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
    void Hide();

private:
    QMessageBox* m_pBox; // owned by the window
    QAbstractButton* m_pCancelButton = nullptr; // the box's current Cancel
    const QString m_DefaultTitle;
    const std::function<void()> m_Cancel;
};
