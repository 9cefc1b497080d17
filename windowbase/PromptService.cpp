#include "windowbase/PromptService.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

CPromptService::~CPromptService() = default;

QMessageBox::StandardButton CPromptService::Message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    box.exec();
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    return clicked == QMessageBox::NoButton ? QMessageBox::Cancel : clicked;
}

QString CPromptService::OpenFileName(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString CPromptService::SaveFileName(
    QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

QColor CPromptService::Colour(QWidget* parent, const QColor& initial, const QString& title)
{
    return QColorDialog::getColor(initial, parent, title);
}

bool CPromptService::Font(QWidget* parent, QFont* font, const QString& title)
{
    if (!font)
        return false;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, *font, parent, title);
    if (ok)
        *font = chosen;
    return ok;
}

bool CPromptService::Print(QWidget* parent, QPrinter* printer, const QString& title)
{
    if (!printer)
        return false;
    QPrintDialog dialog(printer, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

int CPromptService::Exec(QDialog& dialog)
{
    return dialog.exec();
}

bool CPromptService::OpenWithDesktop(QWidget*, const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
