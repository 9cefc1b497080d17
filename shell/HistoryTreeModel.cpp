#include "shell/HistoryTreeModel.h"

#include <QMimeData>
#include <QStringList>

HistoryTreeItem::HistoryTreeItem(const QVariant& data, HistoryTreeItem* parent)
    : m_Data(data)
    , m_pParent(parent)
{ }

HistoryTreeItem::~HistoryTreeItem()
{
    qDeleteAll(m_Children);
}

HistoryTreeItem* HistoryTreeItem::child(int row) const
{
    return row >= 0 && row < m_Children.size() ? m_Children.at(row) : nullptr;
}

int HistoryTreeItem::childNumber() const
{
    return m_pParent ? m_pParent->m_Children.indexOf(const_cast<HistoryTreeItem*>(this)) : 0;
}

bool HistoryTreeItem::insertChildren(int position, int count)
{
    if (position < 0 || position > m_Children.size())
        return false;
    for (int i = 0; i < count; ++i)
        m_Children.insert(position, new HistoryTreeItem(QVariant(true), this));
    return true;
}

bool HistoryTreeItem::removeChildren(int position, int count)
{
    if (position < 0 || count < 0 || position + count > m_Children.size())
        return false;
    for (int i = 0; i < count; ++i)
        delete m_Children.takeAt(position);
    return true;
}

bool HistoryTreeItem::setData(const QVariant& value)
{
    m_Data = value;
    return true;
}

bool HistoryTreeItem::insertColumns(int position, int)
{
    return position >= 0;
}

// ---------------------------------------------------------------- model

CHistoryTreeModel::CHistoryTreeModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_pRoot(new HistoryTreeItem(QVariant(0)))
{ }

CHistoryTreeModel::~CHistoryTreeModel()
{
    delete m_pRoot;
}

HistoryTreeItem* CHistoryTreeModel::item(const QModelIndex& index) const
{
    if (index.isValid())
        if (auto* node = static_cast<HistoryTreeItem*>(index.internalPointer()))
            return node;
    return m_pRoot;
}

QModelIndex CHistoryTreeModel::indexOf(HistoryTreeItem* node) const
{
    if (!node || node == m_pRoot)
        return QModelIndex();
    return createIndex(node->childNumber(), 0, node);
}

QModelIndex CHistoryTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    if (column != 0)
        return QModelIndex();
    HistoryTreeItem* child = item(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex CHistoryTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    HistoryTreeItem* parentNode = item(index)->parentItem();
    if (!parentNode || parentNode == m_pRoot)
        return QModelIndex();
    return createIndex(parentNode->childNumber(), 0, parentNode);
}

int CHistoryTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return item(parent)->childCount();
}

int CHistoryTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant CHistoryTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return item(index)->data();
}

QVariant CHistoryTreeModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}

Qt::ItemFlags CHistoryTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}

bool CHistoryTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole)
        return false;
    item(index)->setData(value);
    emit dataChanged(index, index);
    return true;
}

bool CHistoryTreeModel::insertRows(int position, int rows, const QModelIndex& parent)
{
    HistoryTreeItem* node = item(parent);
    // A range the node cannot take is refused before it is announced: a view
    // told of rows that never come would be out of step with the model.
    if (rows <= 0 || position < 0 || position > node->childCount())
        return false;
    beginInsertRows(parent, position, position + rows - 1);
    const bool inserted = node->insertChildren(position, rows);
    endInsertRows();
    return inserted;
}

bool CHistoryTreeModel::removeRows(int position, int rows, const QModelIndex& parent)
{
    HistoryTreeItem* node = item(parent);
    if (rows <= 0 || position < 0 || position + rows > node->childCount())
        return false;
    beginRemoveRows(parent, position, position + rows - 1);
    const bool removed = node->removeChildren(position, rows);
    endRemoveRows();
    return removed;
}

bool CHistoryTreeModel::insertColumns(int position, int columns, const QModelIndex&)
{
    // The tree keeps one column whatever is asked; announcing columns that never
    // come would put the view out of step with the model.
    return m_pRoot->insertColumns(position, columns);
}

Qt::DropActions CHistoryTreeModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

QStringList CHistoryTreeModel::mimeTypes() const
{
    return {QStringLiteral("application/vnd.text.list")};
}

QMimeData* CHistoryTreeModel::mimeData(const QModelIndexList&) const
{
    return nullptr;
}

QModelIndex CHistoryTreeModel::findKey(int key) const
{
    // Depth first with an explicit stack: a deep chain of computed series
    // cannot exhaust the call stack.
    QList<QModelIndex> pending;
    for (int row = rowCount() - 1; row >= 0; --row)
        pending << index(row, 0);
    while (!pending.isEmpty()) {
        const QModelIndex at = pending.takeLast();
        const QVariant value = item(at)->data();
        // Exactly an int: a new row's true must not pass for key 1.
        if (value.type() == QVariant::Int && value.toInt() == key)
            return at;
        for (int row = rowCount(at) - 1; row >= 0; --row)
            pending << index(row, 0, at);
    }
    return QModelIndex();
}
