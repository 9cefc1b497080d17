#pragma once

#include <QAbstractTableModel>

// The size of a table grid and nothing else: the delegates paint every cell
// from the series, so a run of millions of samples costs the model no memory
// per row. A data grid sees its rows through a window: the view is given only
// the rows that fit on screen (a view keeps a record per row it is given), and
// row r of the view is table row firstRow() + r. The window's own scroll bar
// moves the first row. Without a window the view sees every row.
class CTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int COLUMN_ICON_HEIGHT = 50; // pixels of a header cell's icon strip
    static constexpr int DefaultRows = 100;
    static constexpr int DefaultColumns = 50;

    explicit CTableModel(QObject* parent = nullptr);

    // The rows the view sees: all of them, or at most the window's.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Each resets the model; 0 rows gives DefaultRows.
    void setRowCount(int rows);
    void setColumnCount(int columns);
    void resizeTable(int columns, int rows);
    // More rows at the end, keeping the view's place; nothing for a count not
    // above the current one.
    void growRowCount(int rows);

    // The table's rows, of which the view may see a window.
    int totalRows() const { return m_Rows; }
    // Shows the view at most rows rows (0: all of them); resets the model when
    // the view's row count changes.
    void setWindowRows(int rows);
    int windowRows() const { return m_WindowRows; }
    // The table row of the view's row 0, kept at 0 or more.
    void setFirstRow(int row) { m_FirstRow = qMax(0, row); }
    int firstRow() const { return m_FirstRow; }
    // The table row of a view row of this model's.
    int tableRow(int viewRow) const { return viewRow + m_FirstRow; }

private:
    int ViewRows(int rows) const { return m_WindowRows > 0 ? qMin(rows, m_WindowRows) : rows; }

    int m_Rows = DefaultRows;
    int m_Columns = DefaultColumns;
    int m_WindowRows = 0;
    int m_FirstRow = 0;
};
