#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVariant>

// What a row of the history tree shows, read from the store when the row is
// made: the tree is drawn from these, never from the store while it paints.
struct HistoryRowLook {
    bool run = false; // a run's row, else a series'
    QString caption;
    QString folderName; // series: the name of the run that holds it
    QString iconPath; // run: its icon file
    QPixmap icon; // series: the sensor's icon
    // Whether the row may be deleted: the row's own setting, unless the whole
    // tree was locked or unlocked after it (see CHistoryTreeModel::SetAllDeletable).
    bool deleteEnabled = true;
    quint64 deleteStamp = 0;
};

// One row of the history tree: the key of the run or series it shows (an int;
// a new row holds true until its key is set), what it shows, its child rows,
// which it owns, and its parent row (null for the root). A row knows its
// position among its parent's children, so finding it costs nothing.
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
    int childNumber() const { return m_Number; }
    // False, changing nothing, for a position outside 0 ... childCount().
    bool insertChildren(int position, int count);
    // False, changing nothing, unless position ... position + count - 1 are rows;
    // the removed rows are deleted with their subtrees.
    bool removeChildren(int position, int count);
    bool setData(const QVariant& value);
    // The tree has one column: true for any position of 0 or more, changing nothing.
    bool insertColumns(int position, int columns);

    // A new last child (a rebuild adds rows in their final order).
    HistoryTreeItem* appendChild(const QVariant& data);

    HistoryRowLook look;

private:
    void Renumber(int from);

    QVariant m_Data;
    QList<HistoryTreeItem*> m_Children;
    HistoryTreeItem* m_pParent;
    int m_Number = 0;
};

// The history tree's model: one column, each row holding the key of its run or
// series, and what the row shows for the view's delegate. Runs are rows of the
// root, series rows of their run or of the series they were computed from.
// Rows are found by key through an index of the keys, and the tree is rebuilt
// in one step, so a workspace of thousands of series is listed in linear time.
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
    // Nothing: rows are dragged from their icons, which carry the drag text.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    // The row of an index; the root for an invalid one.
    HistoryTreeItem* item(const QModelIndex& index) const;
    HistoryTreeItem* root() const { return m_pRoot; }
    // The index of a row; invalid for the root or none.
    QModelIndex indexOf(HistoryTreeItem* node) const;
    // The row whose key is `key`; invalid when none is.
    QModelIndex findKey(int key) const;

    // A rebuild: every row goes, build() adds the new ones under the root
    // (with appendChild and SetKey, announcing nothing), and the views are
    // told once.
    template <typename Build> void Rebuild(Build build)
    {
        beginResetModel();
        ClearRows();
        build(*m_pRoot);
        endResetModel();
    }
    // Gives a row its key during a rebuild.
    void SetKey(HistoryTreeItem* node, int key);

    // Whether a row may be deleted, with a later lock or unlock of the whole
    // tree taken into account. The views are not told: the window repaints.
    bool DeleteEnabled(const HistoryTreeItem* node) const;
    void SetDeleteEnabled(HistoryTreeItem* node, bool enabled);
    // Locks (a run starts) or unlocks (it ends) every row at once, whatever
    // their number: rows set on their own afterwards follow their own setting.
    void SetAllDeletable(bool enabled);

private:
    void ClearRows();
    void Forget(HistoryTreeItem* node);

    HistoryTreeItem* m_pRoot;
    QHash<int, HistoryTreeItem*> m_Keys;
    quint64 m_Stamp = 0;
    quint64 m_AllStamp = 0;
    bool m_AllEnabled = true;
};
