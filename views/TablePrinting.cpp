// Printing a table window's rows: all lines or a range, one printed row per
// table row in boxes sized from each column's font and texts.

#include "views/TableWindow.h"

#include "windowbase/PromptService.h"
#include "views/TableColumn.h"
#include "views/TableDelegate.h"
#include "views/TablePrintDialog.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace {

// The size in points of a font, also of one sized in pixels (at the screen's
// resolution, where its pixel size was chosen), so that it prints at the size
// it has on screen rather than in printer pixels.
qreal PointsOf(const QFont& font)
{
    // A size that is not positive means the font was set in pixels, and only then is the screen's
    // resolution needed.
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // 20 pixels at 96 dpi make 15 points; a missing or zero resolution counts as 96.
    return font.pixelSize() * 72.0 / (dpi > 0 ? dpi : 96.0);
}

constexpr int MaxPrintPoints = 36;

} // namespace

void CTableWindow::on_btn_print_clicked()
{
    const int rows = m_pDataDelegate->getMaxSizeDataColumn();
    if (rows > 0)
        m_pPrintDialog->setPrintLineValidatorLimits(1, rows);
    else
        m_pPrintDialog->setPrintLineValidatorLimits(0, 0);
    m_pPrintDialog->show();
}

void CTableWindow::onFilePrintPreview()
{
    // Declared before the preview, which keeps a pointer to it, so that it is destroyed after the
    // preview.
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    // The preview asks for its pages again whenever it has to rebuild them, for example after a
    // change of paper orientation. on_print must therefore be repeatable and begin from the
    // dialog's range each time.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &CTableWindow::on_print);
    m_Prompts.Exec(preview);
}

void CTableWindow::onFilePrinterSetupDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    // Pages are painted only when the prompt returns true; otherwise the printer is dropped
    // unused.
    if (m_Prompts.Print(this, &printer, tr("Print")))
        on_print(&printer);
}

// Finds the size that sets the common row height. Each size is rounded before it is compared, so
// fonts of 9 and 10.5 points give 11.
int CTableWindow::getMaxFontPointSize() const
{
    // A copy, so that adding the two fixed columns leaves the delegate's own list of data columns
    // as it is.
    QList<CTableColumn*> all = m_pHeaderDelegate->columns();
    all.prepend(m_pHeaderDelegate->timeColumn());
    all.prepend(m_pHeaderDelegate->indexColumn());
    int largest = 0;
    for (const CTableColumn* column : all)
        largest = qMax(largest, qRound(PointsOf(column->getColumnFont())));
    return largest;
}

// Changes the size only, on a copy, so the column keeps its screen font. Fonts already in points
// and not above the cap pass through as they are.
QFont CTableWindow::getRestrictedFont(const QFont& font)
{
    QFont restricted = font;
    const qreal points = PointsOf(font);
    if (points > MaxPrintPoints)
        restricted.setPointSize(MaxPrintPoints);
    else if (font.pointSizeF() <= 0 && points > 0)
        restricted.setPointSizeF(points);
    return restricted;
}

// Serves both the preview and the real print, so the two share one layout. The range comes from
// the print dialog, which must have had its limits set before: its initial range of 0 to 0 prints
// nothing.
void CTableWindow::on_print(QPrinter* printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const QRect pageRect = printer->pageLayout().paintRectPixels(printer->resolution());
    const QRect page(0, 0, pageRect.width(), pageRect.height());
    const int left = int(page.width() * 0.05);
    // Margins are a twentieth of the printable area: a height of 7000 pixels puts the top at 350
    // and the bottom at 6650.
    const int top = int(page.height() * 0.05);
    const int bottom = int(page.height() * 0.95);

    QFont printFont = painter.font();
    // The cap is applied after the largest size is known, so a 60 point column still gives a row
    // height for 36 points.
    printFont.setPointSize(qMax(1, getMaxFontPointSize()));
    printFont.setWeight(QFont::Bold);
    printFont = getRestrictedFont(printFont);
    painter.setFont(printFont);
    const int rowHeight = QFontMetrics(printFont, printer).height();

    const int from = m_pPrintDialog->getFromLineToPrint();
    const int to = m_pPrintDialog->getToLineToPrint();
    if (to < from || to < 1) {
        painter.end();
        return;
    }
    int pageNumber = 1;
    painter.setFont(printFont);
    paintPageTopText(painter, page, pageNumber, 1);
    paintTableHeader(painter, left, top, page.width(), rowHeight);
    // Only the first page leaves two row heights free here; later pages start their rows at top.
    int y = top + 2 * rowHeight;
    for (int row = qMax(0, from - 1); row <= to - 1; ++row) {
        // Tests the upper edge of the row, so the last row of a page may reach into the bottom
        // margin by less than its own height.
        if (y >= bottom) {
            printer->newPage();
            painter.setFont(printFont);
            ++pageNumber;
            paintPageTopText(painter, page, pageNumber, 1);
            y = top;
        }
        paintTableRow(painter, left, y, page.width(), rowHeight, row);
        // Brings back the bold print font after the columns' fonts, ready for the next page's top
        // line.
        painter.setFont(printFont);
        y += rowHeight;
    }
    painter.end();
}

// Both texts share the full page rectangle and are kept apart by alignment alone. The clock is
// read for each page, so the time may differ within one print.
void CTableWindow::paintPageTopText(QPainter& painter, const QRect& rect, int page, int)
{
    painter.drawText(
        rect, Qt::AlignLeft | Qt::AlignTop, QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    painter.drawText(rect, Qt::AlignRight | Qt::AlignTop, tr("Page ") + QString::number(page));
}

void CTableWindow::paintTableRow(QPainter& painter, int x, int y, int, int height, int row)
{
    // The two extra columns are index and time; staying below this count keeps gridColumn from
    // returning null.
    const int columns = m_pHeaderDelegate->columns().size() + 2;
    int left = x;
    int right = x;
    for (int column = 0; column < columns; ++column) {
        const CTableColumn* c = m_pHeaderDelegate->gridColumn(column);
        painter.setFont(getRestrictedFont(c->getColumnFont()));
        const int width = calcColumnCellSizeByFontAndTextLength(painter.fontMetrics(), column).first;
        QString text;
        // Fonts come from the header's delegate and texts from the data delegate, so a column
        // number must mean the same column in both. The data list starts after the two fixed
        // columns: grid column 5 is data column 3.
        if (column == 0)
            text = m_pDataDelegate->getIndexColumnTextByRow(row);
        else if (column == 1)
            text = m_pDataDelegate->getTimeColumnTextByRow(row);
        else
            text = m_pDataDelegate->getDataText(row, column - 2);
        // 1.3 in single precision, so that a width of 10 gives 12, not 13.
        right = left + int(width * double(1.3f));
        painter.drawLine(left, y, left, y + height);
        painter.drawText(QRect(left, y, right - left, height), Qt::AlignCenter, text);
        left = right;
    }
    painter.drawLine(x, y, right, y);
    painter.drawLine(x, y + height, right, y + height);
    // Closes the last box on the right, as the loop draws left edges only.
    painter.drawLine(right, y, right, y + height);
}
