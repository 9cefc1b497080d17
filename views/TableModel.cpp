/*
 * Tells the views how large a table grid is and holds no cell contents. The total row count is
 * kept apart from the count a view gets, which is the total capped by the window when one is set.
 * Changes of size go out as model resets, while growth that the view can see is announced as
 * inserted rows, which leaves its selection and scroll position alone.
 */
#include "views/TableModel.h"

CTableModel::CTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{ }

int CTableModel::rowCount(const QModelIndex&) const
{
    return ViewRows(m_Rows);
}

int CTableModel::columnCount(const QModelIndex&) const
{
    return m_Columns;
}

QVariant CTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    // Never seen: the delegates paint over every cell.
    if (index.column() == 0 && index.row() >= 2)
        return QString::number(index.row() - 1);
    if (index.column() == 1 && index.row() == 1)
        return tr("Time (mm:ss)");
    return QVariant();
}

bool CTableModel::setData(const QModelIndex&, const QVariant&, int)
{
    // Reports success without storing anything, as there is no cell value here to change.
    return true;
}

Qt::ItemFlags CTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void CTableModel::setRowCount(int rows)
{
    beginResetModel();
    m_Rows = rows == 0 ? DefaultRows : rows;
    endResetModel();
}

void CTableModel::setColumnCount(int columns)
{
    beginResetModel();
    m_Columns = columns;
    endResetModel();
}

void CTableModel::resizeTable(int columns, int rows)
{
    beginResetModel();
    m_Columns = columns;
    m_Rows = rows;
    endResetModel();
}

void CTableModel::growRowCount(int rows)
{
    if (rows <= m_Rows)
        return;
    // The inserted range is counted in view rows, as the view knows no others: without a window,
    // growing from 100 to 250 announces rows 100 to 249.
    const int seen = ViewRows(m_Rows);
    const int after = ViewRows(rows);
    if (after == seen) {
        m_Rows = rows;
        return;
    }
    beginInsertRows(QModelIndex(), seen, after - 1);
    m_Rows = rows;
    endInsertRows();
}

void CTableModel::setWindowRows(int rows)
{
    rows = qMax(0, rows);
    if (rows == m_WindowRows)
        return;
    // Compares the count the view has now with the one it would get: 20 table rows stay 20 when
    // the window goes from 31 to 41, so the view is spared a reset.
    if (ViewRows(m_Rows) == (rows > 0 ? qMin(m_Rows, rows) : m_Rows)) {
        m_WindowRows = rows;
        return;
    }
    beginResetModel();
    m_WindowRows = rows;
    endResetModel();
}
