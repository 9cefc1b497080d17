#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QVariant>

// One row of the history tree: the key of the run or series it shows (an int;
// a new row holds true until its key is set), its child rows, which it owns,
// and its parent row (null for the root).
class HistoryTreeItem
{
public:
    explicit HistoryTreeItem(const QVariant& data, HistoryTreeItem* parent = nullptr);
    ~HistoryTreeItem();
    HistoryTreeItem(const HistoryTreeItem&) = delete;
    HistoryTreeItem& operator=(const HistoryTreeItem&) = delete;

    // Null for a row outside the children.
    HistoryTreeItem* child(int row) const;
    int childCount() const { return m_Children.size(); }
    int columnCount() const { return 1; }
    QVariant data() const { return m_Data; }
    HistoryTreeItem* parentItem() const { return m_pParent; }
    // The position among the parent's children; 0 for the root.
    int childNumber() const;
    // False, changing nothing, for a position outside 0 ... childCount().
    bool insertChildren(int position, int count);
    // False, changing nothing, unless position ... position + count - 1 are rows;
    // the removed rows are deleted with their subtrees.
    bool removeChildren(int position, int count);
    bool setData(const QVariant& value);
    // The tree has one column: true for any position of 0 or more, changing nothing.
    bool insertColumns(int position, int columns);

private:
    QVariant m_Data;
    QList<HistoryTreeItem*> m_Children;
    HistoryTreeItem* m_pParent;
};

// The history tree's model: one column, each row holding nothing but the key
// of its run or series (the row widgets show the rest). Runs are rows of the
// root, series rows of their run or of the series they were computed from.
class CHistoryTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit CHistoryTreeModel(QObject* parent = nullptr);
    ~CHistoryTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int position, int columns, const QModelIndex& parent = QModelIndex()) override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    // Nothing: rows are dragged from their row widgets, which carry the drag text.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    // The row of an index; the root for an invalid one.
    HistoryTreeItem* item(const QModelIndex& index) const;
    HistoryTreeItem* root() const { return m_pRoot; }
    // The index of a row; invalid for the root or none.
    QModelIndex indexOf(HistoryTreeItem* node) const;
    // The first row, depth first, whose key is `key`; invalid when none is.
    QModelIndex findKey(int key) const;

private:
    HistoryTreeItem* m_pRoot;
};
