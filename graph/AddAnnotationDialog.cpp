/*
 * Edits an annotation's text in a dialog and keeps a plain-text copy on acceptance.
 */
#include "graph/AddAnnotationDialog.h"

#include "ui_CAddAnnotationDialog.h"

CAddAnnotationDialog::CAddAnnotationDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_CAddAnnotationDialog)
{
    ui->setupUi(this);
}

CAddAnnotationDialog::~CAddAnnotationDialog()
{
    delete ui;
}

void CAddAnnotationDialog::SetEditText(const QString& text)
{
    ui->annotEdit->setText(text);
}

void CAddAnnotationDialog::accept()
{
    QDialog::accept();
    // Copied only here, so cancelling leaves the stored text unchanged.
    m_annotationText = ui->annotEdit->toPlainText();
}
