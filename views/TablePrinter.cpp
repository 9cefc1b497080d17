/*
 * Lays out the chosen lines of a table on printer pages. Print reads the range from the dialog,
 * derives one row height from the largest column font, and walks the rows downwards, starting a
 * page whenever the next row would begin at or below the bottom margin. Each row asks the column
 * layout for its box widths and the delegate for its texts. Fonts pass through getRestrictedFont,
 * so that pixel sizes become points and large sizes are capped.
 */
#include "views/TablePrinter.h"

#include "views/TableColumn.h"
#include "views/TableColumns.h"
#include "views/TableDelegate.h"
#include "views/TablePrintDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

namespace {

// The size in points of a font, also of one sized in pixels (at the screen's
// resolution, where its pixel size was chosen), so that it prints at the size
// it has on screen rather than in printer pixels.
qreal PointsOf(const QFont& font)
{
    // Qt gives -1 as the point size of a font that was sized in pixels.
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // 16 pixels at 96 dpi make 16 * 72 / 96 = 12 points.
    return font.pixelSize() * 72.0 / (dpi > 0 ? dpi : 96.0);
}

constexpr int MaxPrintPoints = 36;

} // namespace

// Keeps references only, so all three objects must outlive the printer. The range is read when
// Print runs, not here.
CTablePrinter::CTablePrinter(const CTableColumns& columns, const CTableDelegate& cells, const Dialog_printTable& choice)
    : m_Columns(columns)
    , m_Cells(cells)
    , m_Choice(choice)
{
}

// Not capped at MaxPrintPoints; Print does that afterwards. Without columns the result is 0, which
// Print raises to 1 because a font needs a positive size.
int CTablePrinter::MaxFontPointSize() const
{
    int largest = 0;
    for (const CTableColumn* column : m_Columns.Grid())
        largest = qMax(largest, qRound(PointsOf(column->getColumnFont())));
    return largest;
}

QFont CTablePrinter::getRestrictedFont(const QFont& font)
{
    QFont restricted = font;
    const qreal points = PointsOf(font);
    // A 48 point font comes back at 36, a 16 pixel one at 96 dpi as 12 points, and a 10 point one
    // unchanged.
    if (points > MaxPrintPoints)
        restricted.setPointSize(MaxPrintPoints);
    else if (font.pointSizeF() <= 0 && points > 0)
        restricted.setPointSizeF(points);
    return restricted;
}

void CTablePrinter::Print(QPrinter* printer) const
{
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const QRect pageRect = printer->pageLayout().paintRectPixels(printer->resolution());
    // The painter's origin is the corner of the printable area, so the page starts at 0, 0 and the
    // offset of pageRect is dropped.
    const QRect page(0, 0, pageRect.width(), pageRect.height());
    const int left = int(page.width() * 0.05);
    const int top = int(page.height() * 0.05);
    const int bottom = int(page.height() * 0.95);

    QFont printFont = painter.font();
    printFont.setPointSize(qMax(1, MaxFontPointSize()));
    printFont.setWeight(QFont::Bold);
    printFont = getRestrictedFont(printFont);
    painter.setFont(printFont);
    // Measured against the printer, since screen metrics would give rows far too low at printer
    // resolution.
    const int rowHeight = QFontMetrics(printFont, printer).height();

    const int from = m_Choice.getFromLineToPrint();
    const int to = m_Choice.getToLineToPrint();
    // A table without data has the range 0 to 0, which ends here.
    if (to < from || to < 1) {
        painter.end();
        return;
    }
    int pageNumber = 1;
    painter.setFont(printFont);
    paintPageTopText(painter, page, pageNumber, 1);
    paintTableHeader(painter, left, top, page.width(), rowHeight);
    // No column titles: the first rows start two lines under the top margin.
    int y = top + 2 * rowHeight;
    for (int row = qMax(0, from - 1); row <= to - 1; ++row) {
        if (y >= bottom) {
            printer->newPage();
            painter.setFont(printFont);
            ++pageNumber;
            paintPageTopText(painter, page, pageNumber, 1);
            y = top;
        }
        paintTableRow(painter, left, y, page.width(), rowHeight, row);
        // paintTableRow leaves the last column's font on the painter.
        painter.setFont(printFont);
        y += rowHeight;
    }
    painter.end();
}

void CTablePrinter::paintPageTopText(QPainter& painter, const QRect& rect, int page, int)
{
    painter.drawText(
        rect, Qt::AlignLeft | Qt::AlignTop, QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    painter.drawText(rect, Qt::AlignRight | Qt::AlignTop,
        QCoreApplication::translate("CTableWindow", "Page ") + QString::number(page));
}

void CTablePrinter::paintTableRow(QPainter& painter, int x, int y, int, int height, int row) const
{
    const QList<CTableColumn*> columns = m_Columns.Grid();
    int left = x;
    int right = x;
    for (int column = 0; column < columns.size(); ++column) {
        // Must come before the width is taken, as CellSize gets the metrics of the painter's
        // current font.
        painter.setFont(getRestrictedFont(columns.at(column)->getColumnFont()));
        const int width = m_Columns.CellSize(painter.fontMetrics(), column).first;
        QString text;
        if (column == 0)
            text = m_Cells.getIndexColumnTextByRow(row);
        else if (column == 1)
            text = m_Cells.getTimeColumnTextByRow(row);
        else
            text = m_Cells.getDataText(row, column - 2);
        // 1.3 in single precision, so that a width of 10 gives 12, not 13.
        right = left + int(width * double(1.3f));
        painter.drawLine(left, y, left, y + height);
        painter.drawText(QRect(left, y, right - left, height), Qt::AlignCenter, text);
        left = right;
    }
    // The loop drew the left edge of each box; these lines close the row. The next row starts at y
    // + height, so its top line falls on this bottom line.
    painter.drawLine(x, y, right, y);
    painter.drawLine(x, y + height, right, y + height);
    painter.drawLine(right, y, right, y + height);
}
