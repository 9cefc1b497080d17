#pragma once

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>

class QDialog;
class QPrinter;
class QUrl;
class QWidget;

// Every modal question, message box and file, colour, font and print dialog of
// the program goes through one object of this class, handed to the windows by
// the application. This one shows Qt's dialogs; tests hand over a subclass that
// answers from a script, so no dialog ever blocks a test run.
//
// What every prompt needs is done here once, before the dialog is asked for:
// - a progress dialog on show is put out of sight, so that it never covers or
//   blocks the message or dialog that follows it (one whose work goes on after
//   the answer shows again);
// - a dialog without a parent gets the window the user works in;
// - a dialog the caller built opens centred on its window, inside the screen.
class CPromptService
{
public:
    CPromptService() = default;
    virtual ~CPromptService();
    CPromptService(const CPromptService&) = delete;
    CPromptService& operator=(const CPromptService&) = delete;

    // A message box; the button that closed it (the escape button when it was
    // closed otherwise).
    QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // A file to open or to save to; empty when the user cancelled.
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

    // A colour; an invalid colour when the user cancelled.
    QColor Colour(QWidget* parent, const QColor& initial, const QString& title);

    // A font, starting from *font; false (and *font unchanged) when cancelled.
    bool Font(QWidget* parent, QFont* font, const QString& title);

    // The print dialog for the printer; false when cancelled.
    bool Print(QWidget* parent, QPrinter* printer, const QString& title);

    // Hands a file or page to the desktop's default application for it; false
    // when the desktop refused. Tests record it instead of launching anything.
    bool OpenWithDesktop(QWidget* parent, const QUrl& url);

    // A dialog the caller built, run modally; its result (QDialog::Accepted,
    // QDialog::Rejected or the code given to done()).
    int Exec(QDialog& dialog);

    // Shorthands for the common boxes.
    void Information(QWidget* parent, const QString& title, const QString& text)
    {
        Message(parent, QMessageBox::Information, title, text);
    }
    void Warning(QWidget* parent, const QString& title, const QString& text)
    {
        Message(parent, QMessageBox::Warning, title, text);
    }
    QMessageBox::StandardButton Question(QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
    {
        return Message(parent, QMessageBox::Question, title, text, buttons, defaultButton);
    }

    // Moves a dialog, at the size it will open with, so that its centre is the
    // centre of the window it belongs to (its parent's window; the active or
    // main window without a parent), and keeps it on that window's screen.
    static void CentreOnWindow(QWidget& dialog);
    // The window a prompt opened from parent belongs to.
    static QWidget* WindowOf(QWidget* parent);

protected:
    // The dialogs themselves, asked for after the common steps above.
    virtual QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
    virtual QString ShowOpenFileDialog(
        QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    virtual QString ShowSaveFileDialog(
        QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    virtual QColor ShowColourDialog(QWidget* parent, const QColor& initial, const QString& title);
    virtual bool ShowFontDialog(QWidget* parent, QFont* font, const QString& title);
    virtual bool ShowPrintDialog(QWidget* parent, QPrinter* printer, const QString& title);
    virtual bool LaunchWithDesktop(QWidget* parent, const QUrl& url);
    virtual int RunDialog(QDialog& dialog);
};
