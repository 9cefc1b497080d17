#pragma once

#include <QAbstractTableModel>

// The size of a table grid and nothing else: the delegates paint every cell
// from the series, so a run of millions of samples costs the model no memory
// per row.
class CTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int COLUMN_ICON_HEIGHT = 50; // pixels of a header cell's icon strip
    static constexpr int DefaultRows = 100;
    static constexpr int DefaultColumns = 50;

    explicit CTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Each resets the model; 0 rows gives DefaultRows.
    void setRowCount(int rows);
    void setColumnCount(int columns);
    void resizeTable(int columns, int rows);
    // More rows at the end without a reset, so a live run keeps the view's
    // scroll position; nothing for a count not above the current one.
    void growRowCount(int rows);

private:
    int m_Rows = DefaultRows;
    int m_Columns = DefaultColumns;
};
