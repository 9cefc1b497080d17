#pragma once

#include <QDialog>

namespace Ui {
class Dialog_printTable;
}

// The table window's print choice: all lines or a range of lines (numbered
// from 1 as the index column shows them), then Print, Preview or Cancel.
class Dialog_printTable : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_printTable(QWidget* parent);
    ~Dialog_printTable() override;

    void setupScreen();
    // The table's first and last line; 0 and 0 for a table without data.
    void setPrintLineValidatorLimits(int first, int last);
    int getFromLineToPrint() const;
    int getToLineToPrint() const;
    Ui::Dialog_printTable& Form() const { return *ui; }

signals:
    void btnPrintClicked();
    void btnPrintPreviewClicked();

public slots:
    void on_RB_printLines_toggled(bool checked);
    void on_btn_cancel_clicked();
    void on_btn_preview_clicked();
    void on_btn_print_clicked();
    void on_LE_fromLine_editingFinished();
    void on_LE_toLine_editingFinished();

private:
    int m_FromLine = 0;
    int m_FirstLine = 0;
    int m_ToLine = 0;
    int m_LastLine = 0;
    Ui::Dialog_printTable* ui;
};
