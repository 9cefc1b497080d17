// The user's column interactions: fonts, the column menu, dragging a column
// out, dropping series in, and the header's tool tips.

#include "views/TableWindow.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "windowbase/PromptService.h"
#include "ui_CTableWindow.h"
#include "views/TableColumn.h"
#include "views/TableDelegate.h"
#include "views/TableModel.h"

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>

// ---------------------------------------------------------------- fonts

void CTableWindow::on_btn_font_clicked()
{
    QFont font = m_pDataDelegate->getDefaultFont();
    if (!m_Prompts.Font(this, &font, QString()))
        return;
    changeAllColumnsFont(font);
}

// The font becomes the default and is also set on each column the window already has. Widths are
// then measured anew per column, because each depends on that column's own text as well as on the
// font. The workspace is marked as changed at the end.
void CTableWindow::changeAllColumnsFont(const QFont& font)
{
    m_pDataDelegate->setDefaultFont(font);
    const QList<CTableColumn*> all = m_pColumns->Grid();
    for (CTableColumn* column : all)
        column->setColumnFont(font);
    const QFontMetrics metrics(font);
    // Declared outside the loop because its last value is used after it: the width of the last
    // grid column goes on as the default cell width.
    int width = 0;
    for (int c = 0; c < all.size(); ++c) {
        width = calcColumnCellSizeByFontAndTextLength(metrics, c).first + WidthMargin;
        all.at(c)->setColumnWidth(width);
    }
    // The height has room for two lines of text: a font 16 pixels high gives 32 plus WidthMargin.
    changeTableDefaultTextCellSize(width, 2 * metrics.height() + WidthMargin);
    initTableAccordingToSetup();
    updateTable();
    notifyHasNewDataToSave();
}

// The column is counted in the grid: 0 is the index, 1 the time, and data columns start at 2. A
// number with no column behind it changes nothing. The new width concerns this column alone, but a
// taller font raises the row height of the whole table through ApplyColumnHeight.
void CTableWindow::changeColumnFont(int column, const QFont& font)
{
    CTableColumn* c = m_pHeaderDelegate->gridColumn(column);
    if (!c)
        return;
    c->setColumnFont(font);
    const QPair<int, int> size = calcColumnCellSizeByFontAndTextLength(QFontMetrics(font), column);
    c->setColumnWidth(size.first + WidthMargin);
    // A column font only ever makes the rows taller.
    if (c->m_CellHeight < size.second)
        ApplyColumnHeight(column, size.second);
    ui->tableView_data->resizeColumnToContents(column);
    ui->tableView_header->resizeColumnToContents(column);
    updateTable();
    notifyHasNewDataToSave();
}

// The column number is ignored, since the row height is shared by all columns. The header grid is
// fixed at its icon row plus one text row of this height, so both must change together.
void CTableWindow::ApplyColumnHeight(int, int height)
{
    changeAllTableColumnsDefaultSize(-1, height);
    ui->tableView_header->verticalHeader()->setDefaultSectionSize(height);
    ui->tableView_header->setFixedHeight(CTableModel::COLUMN_ICON_HEIGHT + height);
    ui->tableView_header->resizeRowsToContents();
    // Every data row has this one height: the default section size gives it to
    // all of them at once, where sizing each row to its contents would visit
    // every row of a long run.
    ui->tableView_data->verticalHeader()->setDefaultSectionSize(height);
    // The data grid holds only the rows in view, and how many fit depends on the height just set.
    m_rows->Update();
}

// ---------------------------------------------------------------- the column menu

void CTableWindow::onTableHeaderContextMenuRequested(const QPoint& point)
{
    if (m_pColumns->Data().isEmpty())
        return;
    onTableContextMenuRequested(ui->tableView_header->indexAt(point));
}

void CTableWindow::onTableDataContextMenuRequested(const QPoint& point)
{
    if (m_pColumns->Data().isEmpty())
        return;
    onTableContextMenuRequested(ui->tableView_data->indexAt(point));
}

void CTableWindow::onTableContextMenuRequested(QModelIndex clickedIndex)
{
    // A point where no cell lies: no menu.
    if (!clickedIndex.isValid())
        return;
    const int column = clickedIndex.column();
    // With 3 data columns the grid columns run from 0 to 4: column 4 passes (3 > 3 is false),
    // column 5 is turned away.
    if (column - 1 > m_pColumns->Data().size())
        return;
    QMenu menu;
    QAction* fontEntry = menu.addAction(tr("Change Column Font"));
    // The index and time columns cannot be removed, so for them this stays null. The null is never
    // mistaken for a choice, as a menu closed without one has already returned by then.
    QAction* removeEntry = column >= 2 ? menu.addAction(tr("Remove Column")) : nullptr;
    QFont font = m_pHeaderDelegate->getColumnFont(column);
    QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return;
    if (chosen == removeEntry) {
        removeColumnFromTable(column);
        return;
    }
    if (chosen == fontEntry && m_Prompts.Font(this, &font, QString()))
        changeColumnFont(column, font);
}

// ---------------------------------------------------------------- dragging a column out

void CTableWindow::onTableHeaderPressed(QModelIndex index)
{
    const int column = index.column();
    // Only data columns can be dragged. The right button is left out because it opens the column
    // menu.
    if (QGuiApplication::mouseButtons() == Qt::RightButton || column < 2
        || column - 1 > m_pColumns->Data().size())
        return;
    const CTableColumn* c = m_pColumns->Data().at(column - 2);
    // Name and run name, no key: dropped on a table it adds nothing.
    auto* mime = new QMimeData;
    mime->setText(c->m_Name + QLatin1Char(',') + c->m_FolderName);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(c->m_Icon);
    // Blocks until the drag ends, so the target is known right after it. From here on the column
    // is named by its number alone.
    drag->exec(Qt::MoveAction);
    QObject* target = drag->target();
    drag->deleteLater();
    ColumnDraggedOut(column, target);
}

// A null target, as when the drop landed outside the program, skips the loop and leads to the
// removal, which asks the user first.
void CTableWindow::ColumnDraggedOut(int column, QObject* target)
{
    // A target inside this window (its grids) is no drag out.
    for (QObject* o = target; o; o = o->parent())
        if (o == this)
            return;
    removeColumnFromTable(column);
}

// ---------------------------------------------------------------- dropping series in

void CTableWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(QStringLiteral("text/plain")) || isRunning())
        return;
    // An empty table takes any plain text here. Otherwise one key that does not match the first
    // column refuses the whole drag, even if the others match.
    if (!m_pColumns->Data().isEmpty()) {
        for (int key : CTableColumns::DraggedKeys(event->mimeData()->text()))
            if (!m_pColumns->MatchesFirst(key))
                return;
    }
    event->acceptProposedAction();
}

void CTableWindow::dragMoveEvent(QDragMoveEvent* event)
{
    event->accept();
}

void CTableWindow::dropEvent(QDropEvent* event)
{
    bool added = false;
    for (int key : CTableColumns::DraggedKeys(event->mimeData()->text())) {
        // Series already shown are skipped, so a drop of nothing but duplicates leaves the table
        // and its saved state untouched.
        if (isKeyExistOnTable(key))
            continue;
        event->acceptProposedAction();
        added |= addColumnByKey(key);
    }
    if (!added)
        return;
    // Set once after all keys are in, since the longest column decides the row count.
    m_pDataModel->setRowCount(m_pDataDelegate->getMaxSizeDataColumn());
    updateTable();
    notifyHasNewDataToSave();
}

// ---------------------------------------------------------------- tool tips

void CTableWindow::onTableHeaderMouseEntered(const QModelIndex& index)
{
    const int column = index.column();
    const QList<CTableColumn*>& columns = m_pColumns->Data();
    if (column == 0 || column - 1 > columns.size()) {
        // An empty text hides a tip still showing from the column before.
        QToolTip::showText(QCursor::pos(), QString());
        return;
    }
    if (column == 1) {
        QToolTip::showText(QCursor::pos(), tr("Time"));
        return;
    }
    const CTableColumn* c = columns.at(column - 2);
    QString tip = c->m_FolderName + QLatin1Char('\n') + c->m_Name;
    if (!c->m_Unit.isEmpty())
        tip += QLatin1Char('(') + c->m_Unit + QLatin1Char(')');
    // The cell's rectangle makes the tip vanish once the cursor leaves that header cell.
    QToolTip::showText(QCursor::pos(), tip, this, ui->tableView_header->visualRect(index));
}
