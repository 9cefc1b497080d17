#pragma once

// The prompt service of the tests: every question is answered from a script
// and remembered, so a test checks what the program asked and no dialog ever
// opens. Unscripted message boxes answer with their default button (Ok when
// none), unscripted file, colour, font, print and other dialogs as cancelled.

#include "windowbase/PromptService.h"

#include <QDialog>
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

    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text,
        QMessageBox::StandardButtons, QMessageBox::StandardButton defaultButton) override
    {
        messages.append(Asked {icon, title, text});
        if (!buttons.isEmpty())
            return buttons.dequeue();
        return defaultButton == QMessageBox::NoButton ? QMessageBox::Ok : defaultButton;
    }
    QString OpenFileName(QWidget*, const QString& caption, const QString& start, const QString& filter) override
    {
        fileCaptions << caption;
        fileStarts << start;
        fileFilters << filter;
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString SaveFileName(QWidget*, const QString& caption, const QString& start, const QString& filter) override
    {
        fileCaptions << caption;
        fileStarts << start;
        fileFilters << filter;
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QColor Colour(QWidget*, const QColor&, const QString&) override
    {
        return colours.isEmpty() ? QColor() : colours.dequeue();
    }
    bool Font(QWidget*, QFont* font, const QString&) override
    {
        if (fonts.isEmpty() || !font)
            return false;
        *font = fonts.dequeue();
        return true;
    }
    bool Print(QWidget*, QPrinter*, const QString&) override
    {
        ++printDialogs;
        return !prints.isEmpty() && prints.dequeue();
    }
    bool OpenWithDesktop(QWidget*, const QUrl& url) override
    {
        desktopOpened << url;
        return desktopAnswers.isEmpty() || desktopAnswers.dequeue();
    }
    int Exec(QDialog& dialog) override
    {
        dialogs << dialog.objectName();
        if (dialogHandler)
            return dialogHandler(dialog);
        return dialogResults.isEmpty() ? int(QDialog::Rejected) : dialogResults.dequeue();
    }
};
