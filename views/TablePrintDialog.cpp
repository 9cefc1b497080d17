/*
 * Lets the user choose between all lines and a range, and keeps that choice for whoever prints.
 * The limits are set first and fill both fields; edits then move the stored range, and the getters
 * answer from the limits or the range depending on the radio buttons. The dialog prints nothing
 * itself: it closes and emits a signal for Print or Preview.
 */
#include "views/TablePrintDialog.h"

#include "ui_Dialog_printTable.h"

#include <QIntValidator>

Dialog_printTable::Dialog_printTable(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Dialog_printTable)
{
    // setupUi also connects the on_object_signal slots by name, so renaming a slot or a form
    // object breaks its connection without a compile error.
    ui->setupUi(this);
    setWindowTitle(tr("Print Preview"));
    setupScreen();
}

Dialog_printTable::~Dialog_printTable()
{
    delete ui;
}

void Dialog_printTable::setupScreen()
{
    ui->gb_printType->setTitle(tr("Print Type"));
    ui->label_to_line->setText(tr("To"));
    ui->RB_printAll->setText(tr("All"));
    ui->RB_printLines->setText(tr("Lines"));
    ui->RB_printAll->setAutoExclusive(true);
    ui->RB_printLines->setAutoExclusive(true);
    ui->RB_printAll->setChecked(true);
    // Set by hand because the toggled slot runs only when the Lines button changes state.
    ui->LE_fromLine->setEnabled(false);
    ui->LE_toLine->setEnabled(false);
    ui->btn_print->setText(tr("Print"));
    ui->btn_preview->setText(tr("Preview"));
    ui->btn_cancel->setText(tr("Cancel"));
}

// Replaces an earlier range with the full one, but leaves the choice between All and Lines as it
// was.
void Dialog_printTable::setPrintLineValidatorLimits(int first, int last)
{
    m_FromLine = m_FirstLine = first;
    m_ToLine = m_LastLine = last;
    auto* validator = new QIntValidator(first, last, this);
    ui->LE_fromLine->setValidator(validator);
    ui->LE_toLine->setValidator(validator);
    ui->LE_fromLine->setText(QString::number(first));
    ui->LE_toLine->setText(QString::number(last));
    // A last line of 0 stands for a table without data: only Cancel stays usable, and it takes the
    // focus.
    const bool rows = last != 0;
    ui->btn_print->setEnabled(rows);
    ui->btn_preview->setEnabled(rows);
    (rows ? ui->btn_print : ui->btn_cancel)->setFocus(Qt::OtherFocusReason);
}

void Dialog_printTable::on_RB_printLines_toggled(bool checked)
{
    ui->LE_fromLine->setEnabled(checked);
    ui->LE_toLine->setEnabled(checked);
}

// Qt emits editingFinished only for input the validator accepts, so a half-typed or empty field
// leaves the stored line alone. The range is kept in order by moving the other end: with 10 to 20,
// typing 30 here gives 30 to 30. setText does not emit editingFinished, so the two slots cannot
// trigger each other.
void Dialog_printTable::on_LE_fromLine_editingFinished()
{
    m_FromLine = ui->LE_fromLine->text().toInt();
    if (m_FromLine > m_ToLine) {
        ui->LE_toLine->setText(ui->LE_fromLine->text());
        m_ToLine = m_FromLine;
    }
}

void Dialog_printTable::on_LE_toLine_editingFinished()
{
    m_ToLine = ui->LE_toLine->text().toInt();
    if (m_ToLine < m_FromLine) {
        ui->LE_fromLine->setText(ui->LE_toLine->text());
        m_FromLine = m_ToLine;
    }
}

int Dialog_printTable::getFromLineToPrint() const
{
    return ui->RB_printAll->isChecked() ? m_FirstLine : m_FromLine;
}

int Dialog_printTable::getToLineToPrint() const
{
    return ui->RB_printAll->isChecked() ? m_LastLine : m_ToLine;
}

void Dialog_printTable::on_btn_print_clicked()
{
    // Closed before the signal, so that the dialog is out of the way when a directly connected
    // slot runs.
    close();
    emit btnPrintClicked();
}

void Dialog_printTable::on_btn_preview_clicked()
{
    close();
    emit btnPrintPreviewClicked();
}

void Dialog_printTable::on_btn_cancel_clicked()
{
    close();
}
