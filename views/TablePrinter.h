#pragma once

#include <QFont>

class CTableColumns;
class CTableDelegate;
class Dialog_printTable;
class QPainter;
class QPrinter;
class QRect;

// Paints a table window's rows onto a printer: a top line with the date and
// the page number on every page, then one printed row per table row, the
// index, time and data texts in boxes sized from each column's font and texts
// (not from the widths on screen). The print dialog says which lines.
class CTablePrinter
{
public:
    CTablePrinter(const CTableColumns& columns, const CTableDelegate& cells, const Dialog_printTable& choice);

    // The pages of the lines the print dialog names.
    void Print(QPrinter* printer) const;
    // The largest point size among the fonts of every column.
    int MaxFontPointSize() const;
    // A copy of font of at most 36 points, sized in points also when font is
    // sized in pixels.
    static QFont getRestrictedFont(const QFont& font);

private:
    // The date and the page number along the top of rect; the last argument is unused.
    static void paintPageTopText(QPainter& painter, const QRect& rect, int page, int);
    // No column titles are printed.
    static void paintTableHeader(QPainter&, int, int, int, int) { }
    // One table row at (x, y), height high; the boxes' widths come from the
    // columns' fonts and texts, not from width, which is unused.
    void paintTableRow(QPainter& painter, int x, int y, int width, int height, int row) const;

    const CTableColumns& m_Columns;
    const CTableDelegate& m_Cells;
    const Dialog_printTable& m_Choice;
};
