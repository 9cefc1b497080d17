/*
 * Keeps the history tree as rows that own their children, offers them to Qt's views, and holds a
 * hash from key to row beside them. A model index carries a pointer to its row, and the row stores
 * its own position, so going from one to the other takes no search. The hash holds plain pointers,
 * so a row's keys are taken out by Forget before the row changes key or is deleted. Single edits
 * announce themselves to the views, while a rebuild clears and refills the rows silently inside
 * one model reset.
 */
#include "shell/HistoryTreeModel.h"

#include <QMimeData>
#include <QStringList>
#include <QVector>

// Only records the parent; insertChildren and appendChild put the row into the parent's list.
HistoryTreeItem::HistoryTreeItem(const QVariant& data, HistoryTreeItem* parent)
    : m_Data(data)
    , m_pParent(parent)
{ }

// Deletes the whole subtree but does not touch the parent's list, so removeChildren takes a row
// out before deleting it.
HistoryTreeItem::~HistoryTreeItem()
{
    qDeleteAll(m_Children);
}

HistoryTreeItem* HistoryTreeItem::child(int row) const
{
    return row >= 0 && row < m_Children.size() ? m_Children.at(row) : nullptr;
}

void HistoryTreeItem::Renumber(int from)
{
    for (int i = from; i < m_Children.size(); ++i)
        m_Children.at(i)->m_Number = i;
}

bool HistoryTreeItem::insertChildren(int position, int count)
{
    if (position < 0 || position > m_Children.size())
        return false;
    // Each new row goes in at the same position and pushes the previous one down, which is
    // harmless as they are all alike. With 3 children, inserting 2 at position 1 moves the old row
    // 1 to row 3, hence the renumbering from there on.
    for (int i = 0; i < count; ++i)
        m_Children.insert(position, new HistoryTreeItem(QVariant(true), this));
    Renumber(position);
    return true;
}

HistoryTreeItem* HistoryTreeItem::appendChild(const QVariant& data)
{
    auto* node = new HistoryTreeItem(data, this);
    // The size before the append is the new row's position, so no other row needs renumbering.
    node->m_Number = m_Children.size();
    m_Children.append(node);
    return node;
}

bool HistoryTreeItem::removeChildren(int position, int count)
{
    if (position < 0 || count < 0 || position + count > m_Children.size())
        return false;
    // The position stays fixed because each removal moves the following rows up by one.
    for (int i = 0; i < count; ++i)
        delete m_Children.takeAt(position);
    Renumber(position);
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
    // A run's parent is the root, which views know only as the invalid index.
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
    HistoryTreeItem* node = item(index);
    if (node == m_pRoot)
        return false;
    // Must come before the new value is stored: Forget finds the hash entry through the key the
    // row still holds.
    Forget(node);
    node->setData(value);
    // Exactly an int: a new row's true must not pass for key 1.
    if (value.type() == QVariant::Int)
        m_Keys.insert(value.toInt(), node);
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
    // Done while the rows still exist; afterwards the hash would point at deleted rows.
    for (int row = position; row < position + rows; ++row)
        Forget(node->child(row));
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
    HistoryTreeItem* node = m_Keys.value(key, nullptr);
    return node ? createIndex(node->childNumber(), 0, node) : QModelIndex();
}

// Announces nothing, unlike setData. Forget also drops the keys of the rows below, so a row needs
// its key before its children are added. If two rows get the same key, findKey returns the later
// one.
void CHistoryTreeModel::SetKey(HistoryTreeItem* node, int key)
{
    Forget(node);
    node->setData(key);
    m_Keys.insert(key, node);
}

void CHistoryTreeModel::Forget(HistoryTreeItem* node)
{
    // The row and everything below it, with an explicit stack: a deep chain
    // of computed series cannot exhaust the call stack.
    QVector<HistoryTreeItem*> pending {node};
    while (!pending.isEmpty()) {
        HistoryTreeItem* next = pending.takeLast();
        const QVariant value = next->data();
        if (value.type() == QVariant::Int) {
            auto found = m_Keys.find(value.toInt());
            // A key since taken over by another row stays with that row.
            if (found != m_Keys.end() && found.value() == next)
                m_Keys.erase(found);
        }
        for (int row = 0; row < next->childCount(); ++row)
            pending.append(next->child(row));
    }
}

// Sends no signals, so it relies on the reset that Rebuild opens around it. All rows go, so the
// hash is emptied at once instead of row by row.
void CHistoryTreeModel::ClearRows()
{
    m_Keys.clear();
    m_pRoot->removeChildren(0, m_pRoot->childCount());
}

bool CHistoryTreeModel::DeleteEnabled(const HistoryTreeItem* node) const
{
    // The later setting wins. A new row has stamp 0, never above m_AllStamp, so it follows the
    // whole tree. If locking the tree takes stamp 1 and enabling one row takes stamp 2, that row
    // can be deleted while the others stay locked; unlocking the tree with stamp 3 overrides them
    // all.
    return node->look.deleteStamp > m_AllStamp ? node->look.deleteEnabled : m_AllEnabled;
}

void CHistoryTreeModel::SetDeleteEnabled(HistoryTreeItem* node, bool enabled)
{
    node->look.deleteEnabled = enabled;
    node->look.deleteStamp = ++m_Stamp;
}

void CHistoryTreeModel::SetAllDeletable(bool enabled)
{
    m_AllEnabled = enabled;
    // Raising this one stamp outdates every row's own setting without visiting the rows.
    m_AllStamp = ++m_Stamp;
}
