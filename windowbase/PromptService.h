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
class CPromptService
{
public:
    CPromptService() = default;
    virtual ~CPromptService();
    CPromptService(const CPromptService&) = delete;
    CPromptService& operator=(const CPromptService&) = delete;

    // A message box; the button that closed it (the escape button when it was
    // closed otherwise).
    virtual QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // A file to open or to save to; empty when the user cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

    // A colour; an invalid colour when the user cancelled.
    virtual QColor Colour(QWidget* parent, const QColor& initial, const QString& title);

    // A font, starting from *font; false (and *font unchanged) when cancelled.
    virtual bool Font(QWidget* parent, QFont* font, const QString& title);

    // The print dialog for the printer; false when cancelled.
    virtual bool Print(QWidget* parent, QPrinter* printer, const QString& title);

    // Hands a file or page to the desktop's default application for it; false
    // when the desktop refused. Tests record it instead of launching anything.
    virtual bool OpenWithDesktop(QWidget* parent, const QUrl& url);

    // A dialog the caller built, run modally; its result (QDialog::Accepted,
    // QDialog::Rejected or the code given to done()).
    virtual int Exec(QDialog& dialog);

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
};
