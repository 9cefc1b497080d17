/*
 * Paints the cells of a table grid and edits its data values, with a header version that draws
 * icons and titles from the same columns. A cell's grid column leads to its column object, the
 * column's key to a series in the store, and m_Rows turns the table row into a sample index,
 * negative when the row has none. An edit runs through createEditor, setEditorData and
 * setModelData in that order, and changeModelCellData writes the value into the store and
 * announces it. Some methods count data columns from 0, others take grid columns, which are 2
 * higher.
 */
#include "views/TableDelegate.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/SetupInfo.h"
#include "core/Utilities.h"
#include "views/TableColumn.h"
#include "views/TableModel.h"
#include "windowbase/NumberFormat.h"
#include "windowbase/PromptService.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace {

// The table row of a cell: its view row moved by the grid's window.
int TableRow(const QModelIndex& index)
{
    if (const auto* model = qobject_cast<const CTableModel*>(index.model()))
        return model->tableRow(index.row());
    return index.row();
}

// 'g' form with 6 significant digits, as every value cell shows it.
QString ValueText(double value)
{
    // 0.5 gives "0.5" and 1234567 gives "1.23457e+06". The editor starts with the same text, so
    // setModelData has to accept exponents.
    return QString::number(value, 'g', 6);
}

} // namespace

CTableDelegate::CTableDelegate(
    CPromptService& prompts, CDataManager* store, const CSetupInfo* setup, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_Prompts(prompts)
    , m_DefaultFont(CTableColumn::DefaultFont())
    , m_pDataManager(store)
    , m_pSetup(setup)
{
    // createEditor is const and cannot set m_SavedCellValue itself, so it emits this signal.
    // Within the object's own thread the slot runs before the emit returns, and the value is in
    // place when setEditorData needs it.
    connect(this, &CTableDelegate::saveCellVal, this, &CTableDelegate::onSaveCellVal);
}

CTableDelegate::~CTableDelegate()
{
    // A delegate that got the two columns through shareColumns alone does not delete them. The
    // data columns are not deleted here either.
    if (m_OwnsFixedColumns) {
        delete m_pIndexColumn;
        delete m_pTimeColumn;
    }
}

void CTableDelegate::initIndexColumn()
{
    if (m_OwnsFixedColumns)
        delete m_pIndexColumn;
    m_pIndexColumn = new CTableColumn;
    m_OwnsFixedColumns = true;
}

void CTableDelegate::initTimeColumn()
{
    if (m_OwnsFixedColumns)
        delete m_pTimeColumn;
    m_pTimeColumn = new CTableColumn;
    m_pTimeColumn->SetTitles(tr("Time"), QLatin1String(""));
    m_OwnsFixedColumns = true;
}

// Copies pointers, not columns, and takes no ownership, so other's columns must live as long as
// this delegate uses them. Call it after other has created its index and time columns: creating
// them again replaces the objects these pointers name.
void CTableDelegate::shareColumns(CTableDelegate& other)
{
    m_pColumns = other.m_pColumns;
    m_pIndexColumn = other.m_pIndexColumn;
    m_pTimeColumn = other.m_pTimeColumn;
}

// With 3 data columns, 2 to 4 are data columns and 5 gives null, which callers answer with a
// default font, a default size or a plain fill.
CTableColumn* CTableDelegate::gridColumn(int column) const
{
    if (column == 0)
        return m_pIndexColumn;
    if (column == 1)
        return m_pTimeColumn;
    if (column >= 2 && column - 2 < m_pColumns->size())
        return m_pColumns->at(column - 2);
    return nullptr;
}

QFont CTableDelegate::getColumnFont(int column) const
{
    if (CTableColumn* c = gridColumn(column))
        return c->getColumnFont();
    return m_DefaultFont;
}

// The result counts data columns from 0; the grid column is 2 higher. With duplicate keys the
// first one wins.
int CTableDelegate::getColumnIndexByKey(int key) const
{
    for (int i = 0; i < m_pColumns->size(); ++i)
        if (m_pColumns->at(i)->Key() == key)
            return i;
    return -1;
}

// Takes a data column counted from 0, not a grid column. The header delegate is built without a
// store and gets null here.
CDataBranch* CTableDelegate::SeriesOf(int column) const
{
    if (!m_pDataManager || column < 0 || column >= m_pColumns->size())
        return nullptr;
    return m_pDataManager->GetDataBranch(m_pColumns->at(column)->Key());
}

QString CTableDelegate::getIndexColumnTextByRow(int row) const
{
    return QString::number(row + 1);
}

QString CTableDelegate::getTimeColumnTextByRow(int row) const
{
    if (m_pDataManager) {
        if (CDataBranch* manual = m_pDataManager->GetXManualBranch()) {
            // Past the last entered value the cell stays empty.
            if (row < 0 || row >= manual->GetSampleCount())
                return QString();
            return Double2String(manual->GetYSample(row), 1, false, false);
        }
    }
    if (m_pColumns->isEmpty())
        return QStringLiteral("-1");
    CDataBranch* first = SeriesOf(0);
    // With an interval of 0.5, row 3 shows 1.5. When the first series is gone the interval is 0
    // and all rows show 0.
    const double interval = first ? first->SampleInterval() : 0.0;
    return ValueText(row * interval);
}

QString CTableDelegate::getDataText(int row, int column) const
{
    CDataBranch* series = SeriesOf(column);
    if (!series)
        return QString();
    const int sample = m_Rows.SampleAt(*series, row);
    if (sample < 0)
        return QString();
    const double value = series->GetYSample(sample);
    if (value == NoSampleValue)
        return QString();
    return ValueText(value);
}

// The longest series sets the row count: 100 and 250 rows give 250. With no series to count the
// result is 0.
int CTableDelegate::getMaxSizeDataColumn() const
{
    int rows = 0;
    for (int i = 0; i < m_pColumns->size(); ++i) {
        if (m_pColumns->at(i)->Key() == -1)
            continue;
        CDataBranch* series = SeriesOf(i);
        if (!series)
            continue;
        rows = qMax(rows, m_Rows.RowCount(*series));
    }
    return rows;
}

int CTableDelegate::getIndexColumnMaxWidthInPxls() const
{
    if (m_pColumns->isEmpty() || !m_pSetup)
        return m_pIndexColumn ? m_pIndexColumn->getColumnWidth() : CTableColumn::COLUMN_CELL_BASE_WIDTH;
    int samples = -1;
    {
        // The lock covers just the read of the count and is released before the font is measured.
        CSetupInfo::Locker lock(m_pSetup);
        samples = m_pSetup->NumberOfSamples();
    }
    const QFontMetrics metrics(m_pIndexColumn->getColumnFont());
    return metrics.horizontalAdvance(QString::number(samples)) + 10;
}

// Takes the column first, unlike setCurrentPressedIndex; both are ints, so swapped arguments would
// still compile.
bool CTableDelegate::isCellEditable(int column, int row) const
{
    if (column < 2 || column - 2 >= m_pColumns->size())
        return false;
    // Only a cell that shows a sample of its own series: rows before the
    // series' first sample, in its gaps and past its end show nothing and
    // have nothing to edit.
    CDataBranch* series = SeriesOf(column - 2);
    return series && m_Rows.SampleAt(*series, row) >= 0;
}

// The row is a table row, since Background compares it with TableRow: the mark stays with its
// value when the grid's window moves.
void CTableDelegate::setCurrentPressedIndex(int row, int column)
{
    m_PressedRow = row;
    m_PressedColumn = column;
}

// index is a sample index, not a table row. cellValChanged goes out after the store has accepted
// the value, so a listener finds it there.
bool CTableDelegate::changeModelCellData(int key, int index, double value)
{
    CDataBranch* series = m_pDataManager ? m_pDataManager->GetDataBranch(key) : nullptr;
    if (!series || !series->SetYSample(index, value))
        return false;
    emit cellValChanged(key, index);
    return true;
}

void CTableDelegate::paintCellBorders(
    QPainter* painter, const QStyleOptionViewItem& option, bool top, bool right, bool bottom, bool left) const
{
    const QRect r = option.rect;
    const QPen saved = painter->pen();
    painter->setPen(QPen(m_BorderColor, 1));
    // The callers here ask for right and bottom lines alone, so neighbouring cells have one line
    // between them, not two.
    if (top)
        painter->drawLine(r.topLeft(), r.topRight());
    if (right)
        painter->drawLine(r.topRight(), r.bottomRight());
    if (bottom)
        painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (left)
        painter->drawLine(r.topLeft(), r.bottomLeft());
    painter->setPen(saved);
}

QColor CTableDelegate::Background(const QModelIndex& index) const
{
    return TableRow(index) == m_PressedRow && index.column() == m_PressedColumn ? m_PressedCellColor : m_CellColor;
}

void CTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setFont(getColumnFont(index.column()));
    // The fill goes over what the base class has painted, so borders and text must come after it.
    painter->fillRect(option.rect, Background(index));
    paintCellBorders(painter, option, false, true, true, false);
    const int row = TableRow(index);
    const int column = index.column();
    // A negative limit switches this off. With a limit of 9, rows 0 to 9 show text and row 10 gets
    // background and borders only. The painter must be restored on this way out too.
    if (m_PlaybackRowLimit >= 0 && row > m_PlaybackRowLimit) {
        painter->restore();
        return;
    }
    QString text;
    if (column == 0 || column == 1) {
        const int rows = getMaxSizeDataColumn();
        if (column == 0 && row < rows)
            text = getIndexColumnTextByRow(row);
        else if (column == 1 && row < rows && !m_pColumns->isEmpty())
            text = getTimeColumnTextByRow(row);
    } else {
        text = getDataText(row, column - 2);
    }
    // Numbers read left to right under a right-to-left interface too.
    const Qt::LayoutDirection direction = painter->layoutDirection();
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->drawText(option.rect, Qt::AlignCenter, text);
    painter->setLayoutDirection(direction);
    painter->restore();
}

QSize CTableDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int column = index.column();
    if (column <= 1 || column - 1 <= m_pColumns->size()) {
        if (CTableColumn* c = gridColumn(column))
            return QSize(c->getColumnWidth(), c->CellHeight());
    }
    return QSize(CTableColumn::COLUMN_CELL_BASE_WIDTH, CTableColumn::COLUMN_CELL_BASE_HEIGHT);
}

QWidget* CTableDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!isCellEditable(index.column(), TableRow(index)))
        return nullptr;
    CDataBranch* series = SeriesOf(index.column() - 2);
    const double value = series ? series->GetYSample(m_Rows.SampleAt(*series, TableRow(index))) : 0.0;
    emit const_cast<CTableDelegate*>(this)->saveCellVal(value);
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void CTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    // Takes the value saved by createEditor, not the model's data.
    line->setText(ValueText(m_SavedCellValue));
    line->setFont(getColumnFont(index.column()));
    line->setAlignment(Qt::AlignCenter);
}

void CTableDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    bool ok = false;
    // The program's number rule, whatever the locale; exponents allowed.
    const double value = ReadNumber(line->text(), &ok);
    if (!ok || !std::isfinite(value)) {
        m_Prompts.Message(nullptr, QMessageBox::NoIcon, QString(), tr("Only real numbers can be inserted to table"));
        return;
    }
    // Series and sample are looked up again, because either may have gone since the editor opened;
    // then nothing is written. The model argument stays unused, as the value goes to the store.
    CDataBranch* series = SeriesOf(index.column() - 2);
    if (!series)
        return;
    const int sample = m_Rows.SampleAt(*series, TableRow(index));
    if (sample < 0)
        return;
    const_cast<CTableDelegate*>(this)->changeModelCellData(series->Key(), sample, value);
}

void CTableDelegate::onSaveCellVal(double aCellVal)
{
    m_SavedCellValue = aCellVal;
}

// ---------------------------------------------------------------- header

CTableDelegate_Header::CTableDelegate_Header(CPromptService& prompts, QObject* parent)
    : CTableDelegate(prompts, nullptr, nullptr, parent)
{ }

// Works from the texts and icons kept in the columns and needs no store. The top
// COLUMN_ICON_HEIGHT pixels are the icon strip, the rest is the title; the index column and
// columns past the last are just filled.
void CTableDelegate_Header::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    const int column = index.column();
    painter->setFont(getColumnFont(column));
    const QColor background = Background(index);
    const QRect cell = option.rect;
    const QRect strip(cell.left(), cell.top(), cell.width(), CTableModel::COLUMN_ICON_HEIGHT);
    const QRect title(QPoint(cell.left(), cell.top() + CTableModel::COLUMN_ICON_HEIGHT), cell.bottomRight());
    auto drawIcon = [&](const QPixmap& icon) {
        if (icon.isNull())
            return;
        // Centres the icon: a cell from 100 to 179 and an icon 24 wide give 139 - 12 = 127.
        const int x = (cell.left() + cell.right()) / 2 - icon.width() / 2;
        const int y = (strip.top() + strip.bottom()) / 2 - icon.height() / 2;
        painter->drawPixmap(x, y, icon);
    };
    CTableColumn* c = column >= 1 ? gridColumn(column) : nullptr;
    if (m_pColumns->isEmpty() || !c) {
        painter->fillRect(cell, background);
    } else if (column == 1) {
        painter->fillRect(strip, background);
        drawIcon(c->Icon());
        painter->fillRect(title, QColor(168, 168, 168));
        painter->drawText(title, Qt::AlignCenter, c->Name());
    } else {
        painter->fillRect(strip, background);
        drawIcon(c->Icon());
        painter->fillRect(title, c->Colour());
        // The window makes the column as wide as its title needs; shortened
        // only where it is narrower all the same.
        // In the window's direction, as its other titles: a right-to-left
        // language reads a name with digits ("Light-600") in its own order.
        const QString elided = painter->fontMetrics().elidedText(c->SeriesTitle(), Qt::ElideMiddle, cell.width() - 2);
        painter->drawText(title, Qt::AlignCenter, c->FolderName() + QLatin1Char('\n') + elided);
    }
    paintCellBorders(painter, option, false, true, true, false);
    painter->restore();
}

QSize CTableDelegate_Header::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = CTableDelegate::sizeHint(option, index);
    const int column = index.column();
    // Columns past the last data column keep the base size; with 3 data columns these start at 5.
    // For the others the icon strip's height is added in view row 0 alone.
    const bool base = column >= 2 && column - 1 > m_pColumns->size();
    if (index.row() == 0 && !base)
        size.rheight() += CTableModel::COLUMN_ICON_HEIGHT;
    return size;
}

QWidget* CTableDelegate_Header::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Without an editor the view cannot start an edit in a header cell.
    return nullptr;
}
