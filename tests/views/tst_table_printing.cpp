// Printing a table window to a PDF file through the print choice dialog and
// the print dialog of the prompt service: all lines, a range, a range whose
// first line passes its last, a table without data, and print fonts (capped at
// 36 points, fonts sized in pixels at their size on screen). The PDF is read
// back with pdftotext.

#include "TableFixture.h"

#include "ui_Dialog_printTable.h"
#include "views/TablePrintDialog.h"
#include "views/TablePrinter.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int VoltageSlot = 88;
constexpr int Rows = 250;

// The print dialog as a user answers it who prints to a PDF file.
class PdfPrompts : public CScriptedPrompts
{
public:
    QString pdfFile;

protected:
    bool ShowPrintDialog(QWidget*, QPrinter* printer, const QString&) override
    {
        ++printDialogs;
        if (pdfFile.isEmpty())
            return false;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile);
        return true;
    }
};

struct PrintFixture : TableFixture {
    PrintFixture()
    {
        CDataFolder* run = Run();
        QVector<double> y;
        for (int i = 0; i < Rows; ++i)
            y << 5000 + i;
        series = Series(run, VoltageSlot, 0.5, y);
        window = Window();
        window->addColumnByKey(series->Key());
        dialog = window->printDialog();
    }
    // The text of the PDF the print dialog's Print writes.
    QString PrintedText()
    {
        PdfPrompts* pdf = static_cast<PdfPrompts*>(&printPrompts);
        pdf->pdfFile = folder.filePath(QStringLiteral("table.pdf"));
        QFile::remove(pdf->pdfFile);
        dialog->Form().btn_print->click();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf->pdfFile, QStringLiteral("-")});
        if (!text.waitForFinished(20000))
            return QString();
        return QString::fromUtf8(text.readAllStandardOutput());
    }
    // The values printed, in order.
    static QStringList Values(const QString& printed)
    {
        QStringList values;
        QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\\b5\\d\\d\\d\\b")).globalMatch(printed);
        while (it.hasNext())
            values << it.next().captured();
        return values;
    }
    static QStringList Expected(int first, int last)
    {
        QStringList values;
        for (int line = first; line <= last; ++line)
            values << QString::number(5000 + line - 1);
        return values;
    }

    PdfPrompts printPrompts;
    QTemporaryDir folder;
    CDataBranch* series = nullptr;
    CTableWindow* window = nullptr;
    Dialog_printTable* dialog = nullptr;
};

} // namespace

class TablePrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UsePrivateConfigFolder();
        InitVelmoImages();
    }

    void allLinesPrintOnPagesWithTheirNumbers()
    {
        PrintFixture f;
        // The window's questions and dialogs go to the PDF printer's prompts.
        auto* w = f.area.Show(new CTableWindow(
            CTableWindowParts {f.area, f.store, f.catalogue, f.setup, f.printPrompts}));
        w->addColumnByKey(f.series->Key());
        f.dialog = w->printDialog();
        w->on_btn_print_clicked();
        QVERIFY(f.dialog->isVisible());
        QCOMPARE(f.dialog->Form().LE_fromLine->text(), QStringLiteral("1"));
        QCOMPARE(f.dialog->Form().LE_toLine->text(), QStringLiteral("250"));
        QVERIFY(f.dialog->Form().RB_printAll->isChecked());
        QVERIFY(f.dialog->Form().btn_print->isEnabled());
        const QString printed = f.PrintedText();
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.printPrompts.printDialogs, 1);
        QCOMPARE(PrintFixture::Values(printed), PrintFixture::Expected(1, Rows));
        // Index and time texts stand beside the value: line 12 is 5.5 s.
        QVERIFY(printed.contains(QRegularExpression(QStringLiteral("\\b12\\s+5\\.5\\s+5011\\b"))));
        QVERIFY(printed.contains(QStringLiteral("Page 1")));
        QVERIFY(printed.contains(QStringLiteral("Page 2")));
        QVERIFY(printed.contains(QLatin1Char('\f')));
    }

    void aRangeOfLinesPrintsThoseLines()
    {
        PrintFixture f;
        auto* w = f.area.Show(new CTableWindow(
            CTableWindowParts {f.area, f.store, f.catalogue, f.setup, f.printPrompts}));
        w->addColumnByKey(f.series->Key());
        f.dialog = w->printDialog();
        w->on_btn_print_clicked();
        Ui::Dialog_printTable& form = f.dialog->Form();
        form.RB_printLines->setChecked(true);
        QVERIFY(form.LE_fromLine->isEnabled());
        form.LE_fromLine->setText(QStringLiteral("10"));
        f.dialog->on_LE_fromLine_editingFinished();
        form.LE_toLine->setText(QStringLiteral("20"));
        f.dialog->on_LE_toLine_editingFinished();
        QCOMPARE(PrintFixture::Values(f.PrintedText()), PrintFixture::Expected(10, 20));

        // A first line past the last one carries the last one with it.
        w->on_btn_print_clicked(); // the limits and texts anew; Lines stays chosen
        QVERIFY(form.RB_printLines->isChecked());
        form.LE_toLine->setText(QStringLiteral("20"));
        f.dialog->on_LE_toLine_editingFinished();
        form.LE_fromLine->setText(QStringLiteral("30"));
        f.dialog->on_LE_fromLine_editingFinished();
        QCOMPARE(form.LE_toLine->text(), QStringLiteral("30"));
        QCOMPARE(PrintFixture::Values(f.PrintedText()), PrintFixture::Expected(30, 30));

        // All again: every line.
        form.RB_printAll->setChecked(true);
        QCOMPARE(f.dialog->getFromLineToPrint(), 1);
        QCOMPARE(f.dialog->getToLineToPrint(), Rows);
        // The print dialog cancelled: nothing is printed.
        f.printPrompts.pdfFile.clear();
        w->onFilePrinterSetupDialog();
        QVERIFY(!QFile::exists(f.folder.filePath(QStringLiteral("none.pdf"))));
    }

    void aTableWithoutDataOffersOnlyCancel()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        w->on_btn_print_clicked();
        Dialog_printTable* dialog = w->printDialog();
        QCOMPARE(dialog->Form().LE_toLine->text(), QStringLiteral("0"));
        QVERIFY(!dialog->Form().btn_print->isEnabled());
        QVERIFY(!dialog->Form().btn_preview->isEnabled());
        dialog->Form().btn_cancel->click();
        QVERIFY(!dialog->isVisible());
    }

    void printFontsKeepTheirSizeUpTo36Points()
    {
        PrintFixture f;
        QFont large(QStringLiteral("DejaVu Sans"), 48);
        QCOMPARE(CTablePrinter::getRestrictedFont(large).pointSize(), 36);
        QFont small(QStringLiteral("DejaVu Sans"), 9);
        QCOMPARE(CTablePrinter::getRestrictedFont(small).pointSize(), 9);
        // Sized in pixels: the points it has on screen, not printer pixels.
        QFont pixels(QStringLiteral("DejaVu Sans"));
        pixels.setPixelSize(24);
        const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        QCOMPARE(CTablePrinter::getRestrictedFont(pixels).pointSizeF(), 24 * 72.0 / dpi);
        QVERIFY(CTablePrinter::getRestrictedFont(pixels).pixelSize() <= 0);

        f.window->changeColumnFont(2, pixels);
        QCOMPARE(f.window->dataDelegate()->columns().first()->getColumnFont().pixelSize(), 24);
        QCOMPARE(f.window->getMaxFontPointSize(), qRound(24 * 72.0 / dpi));
        f.window->changeColumnFont(2, large);
        QCOMPARE(f.window->getMaxFontPointSize(), 48);
    }
};

QTEST_MAIN(TablePrintingTest)
#include "tst_table_printing.moc"
