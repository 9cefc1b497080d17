#pragma once

// The prompt service of the tests: every question is answered from a script
// and remembered, so a test checks what the program asked and no dialog ever
// opens. Unscripted message boxes answer with their default button (Ok when
// none), unscripted file, colour, font, print and other dialogs as cancelled.

#include "windowbase/PromptService.h"

#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QUrl>

#include <functional>

class CScriptedPrompts : public CPromptService
{
public:
    struct Asked {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    QQueue<QMessageBox::StandardButton> buttons; // answers of message boxes, in order
    QQueue<QString> fileNames; // answers of open and save dialogs ("" cancels)
    // Runs as a save or print dialog is answered, before the program goes on
    // with the answer: a test changes the disk there, as the user's world may
    // while a dialog is open.
    std::function<void()> whileAnswering;
    QQueue<QColor> colours;
    QQueue<QFont> fonts;
    QQueue<bool> prints;
    // Modal dialogs: the handler, when set, looks at the dialog and gives its
    // result; otherwise the next scripted result.
    std::function<int(QDialog&)> dialogHandler;
    QQueue<int> dialogResults;

    QList<Asked> messages; // every message box shown
    QStringList fileCaptions; // every file dialog's caption
    QStringList fileStarts; // ... the folder or name it started with
    QStringList fileFilters; // ... and its filter
    int printDialogs = 0;
    QList<QUrl> desktopOpened; // every file handed to the desktop (nothing is launched)
    QQueue<bool> desktopAnswers; // whether the desktop opened it (yes when unscripted)
    QStringList dialogs; // object name of every modal dialog run
    // Each prompt (message, dialog or launch) that found a progress dialog still
    // on show, by what it asked: a progress dialog is gone before what follows it.
    QStringList overProgress;

    QStringList texts() const
    {
        QStringList all;
        for (const Asked& m : messages)
            all << m.text;
        return all;
    }
    QStringList titles() const
    {
        QStringList all;
        for (const Asked& m : messages)
            all << m.title;
        return all;
    }

protected:
    QMessageBox::StandardButton ShowMessage(QWidget*, QMessageBox::Icon icon, const QString& title,
        const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton defaultButton) override
    {
        NoteProgress(text);
        messages.append(Asked {icon, title, text});
        if (!buttons.isEmpty())
            return buttons.dequeue();
        return defaultButton == QMessageBox::NoButton ? QMessageBox::Ok : defaultButton;
    }
    QString ShowOpenFileDialog(QWidget*, const QString& caption, const QString& start, const QString& filter) override
    {
        NoteProgress(caption);
        fileCaptions << caption;
        fileStarts << start;
        fileFilters << filter;
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString ShowSaveFileDialog(QWidget*, const QString& caption, const QString& start, const QString& filter) override
    {
        NoteProgress(caption);
        fileCaptions << caption;
        fileStarts << start;
        fileFilters << filter;
        const QString answer = fileNames.isEmpty() ? QString() : fileNames.dequeue();
        Answering();
        return answer;
    }
    QColor ShowColourDialog(QWidget*, const QColor&, const QString&) override
    {
        return colours.isEmpty() ? QColor() : colours.dequeue();
    }
    bool ShowFontDialog(QWidget*, QFont* font, const QString&) override
    {
        if (fonts.isEmpty() || !font)
            return false;
        *font = fonts.dequeue();
        return true;
    }
    bool ShowPrintDialog(QWidget*, QPrinter*, const QString& title) override
    {
        NoteProgress(title);
        ++printDialogs;
        const bool answer = !prints.isEmpty() && prints.dequeue();
        Answering();
        return answer;
    }
    bool LaunchWithDesktop(QWidget*, const QUrl& url) override
    {
        NoteProgress(url.toString());
        desktopOpened << url;
        return desktopAnswers.isEmpty() || desktopAnswers.dequeue();
    }
    int RunDialog(QDialog& dialog) override
    {
        NoteProgress(dialog.objectName());
        dialogs << dialog.objectName();
        if (dialogHandler)
            return dialogHandler(dialog);
        return dialogResults.isEmpty() ? int(QDialog::Rejected) : dialogResults.dequeue();
    }

    void Answering()
    {
        if (whileAnswering)
            whileAnswering();
    }

private:
    void NoteProgress(const QString& what)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(widget) && widget->isVisible()) {
                overProgress << what;
                return;
            }
    }
};
