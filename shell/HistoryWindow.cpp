#include "shell/HistoryWindow.h"

#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "drawing/Drawing.h"
#include "loggers/LogicManager.h"
#include "shell/HistoryRowEditors.h"
#include "shell/HistoryTreeModel.h"
#include "shell/LoggerLayer.h"
#include "shell/NotesWindow.h"
#include "shell/SeriesTree.h"
#include "windowbase/PromptService.h"
#include "windowbase/ReadingOrder.h"
#include "windowbase/WindowsManagerInterface.h"

#include "ui_CHistoryWindow.h"

#include <QCloseEvent>
#include <QDrag>
#include <QMdiArea>
#include <QMimeData>
#include <QMouseEvent>
#include <QPair>
#include <QPointer>
#include <QTimer>
#include <QTreeView>
#include <QVector>

namespace {

// Guards the walk up from a series to its run against owner keys that go round
// in a circle (a damaged file).
constexpr int MaxOwnerDepth = 10000;

} // namespace

CHistoryWindow::CHistoryWindow(
    IWindowsManager& manager, CLoggerLayer& loggers, CPromptService& prompts, Qt::WindowFlags flags)
    : CPradovalWindow(manager, flags)
    , m_ui(new Ui::CHistoryWindow)
    , m_pForm(new QWidget(this))
    , m_pModel(new CHistoryTreeModel(this))
    , m_Signals(manager.Hub())
    , m_Loggers(loggers)
    , m_Prompts(prompts)
{
    m_ui->setupUi(m_pForm);
    setWidget(m_pForm);
    m_ui->treeView->setModel(m_pModel);
    m_pDelegate = new CHistoryRowDelegate(*m_pModel, m_ui->treeView);
    m_ui->treeView->setItemDelegate(m_pDelegate);
    m_ui->treeView->viewport()->installEventFilter(this);
    // The rows open now, however they were opened (collapseAll tells nothing).
    connect(m_ui->treeView, &QTreeView::expanded, this,
        [this](const QModelIndex& row) { m_OpenRows.insert(QPersistentModelIndex(row)); });
    connect(m_ui->treeView, &QTreeView::collapsed, this,
        [this](const QModelIndex& row) { m_OpenRows.remove(QPersistentModelIndex(row)); });
}

CHistoryWindow::~CHistoryWindow()
{
    delete m_ui;
}

QTreeView* CHistoryWindow::View() const
{
    return m_ui->treeView;
}

CDataManager* CHistoryWindow::DataStore() const
{
    CLogicManager* logic = m_Loggers.Logic();
    return logic ? &logic->DataManager() : nullptr;
}

const CSensorInfo* CHistoryWindow::Catalogue() const
{
    CLogicManager* logic = m_Loggers.Logic();
    return logic ? &logic->SensorInfo() : nullptr;
}

void CHistoryWindow::initWindow()
{
    if (m_bInitialised)
        return;
    m_bInitialised = true;
    CPradovalWindow::initWindow();
    setWindowTitle(tr("History"));
    setGeometry(0, 0, 370, 300);
    CPradovalSignals& hub = Signals();
    connect(&hub, &CPradovalSignals::LoggerStartedRun, this, &CHistoryWindow::OnRunStarted);
    connect(&hub, &CPradovalSignals::LoggerDownloadFinshed, this, &CHistoryWindow::OnDownloadFinshed);
    connect(&hub, &CPradovalSignals::LoggerExperimentEnd, this, &CHistoryWindow::OnRunEnded);
    // Queued: the store announces a crop before it has finished the new series
    // (its unit is set afterwards), and the rebuild reads the whole series.
    connect(&hub, &CPradovalSignals::runSeriesChanged, this, &CHistoryWindow::OnRunSeriesChanged, Qt::QueuedConnection);
}

bool CHistoryWindow::isEmpty() const
{
    return m_pModel->rowCount() == 0;
}

bool CHistoryWindow::NotesHoldText() const
{
    if (const QMdiArea* area = mdiArea())
        for (QMdiSubWindow* window : area->subWindowList())
            if (auto* notes = qobject_cast<cnoteswindow*>(window))
                if (!notes->IsEmpty())
                    return true;
    return false;
}

void CHistoryWindow::closeEvent(QCloseEvent* event)
{
    // The window lives as long as the area: closing only hides it.
    m_bShown = false;
    IWindowsManager& manager = WindowsManager();
    QTimer::singleShot(10, manager.AreaWidget(), [&manager] { manager.UpdateWindowsArrangement(); });
    CPradovalWindow::closeEvent(event);
}

void CHistoryWindow::Repaint()
{
    View()->viewport()->update();
}

void CHistoryWindow::Clean()
{
    m_PressedDelete = QPersistentModelIndex();
    m_pDelegate->SetPressed(nullptr);
    if (m_pModel->rowCount() > 0)
        m_pModel->Rebuild([](HistoryTreeItem&) { });
}

// ---------------------------------------------------------------- rows


QString CHistoryWindow::RunNameOf(int parentKey) const
{
    // The run that holds the series: up through the series it was computed from.
    const CDataManager* store = DataStore();
    int key = parentKey;
    for (int depth = 0; store && depth < MaxOwnerDepth; ++depth) {
        if (const CDataFolder* run = store->GetDataFolder(key))
            return run->Name();
        const CDataBranch* owner = store->GetDataBranch(key);
        if (!owner)
            break;
        key = owner->OwnerKey();
    }
    return QString();
}

void CHistoryWindow::FillSeriesLook(HistoryTreeItem& node, const CDataBranch& series, const QString& runName)
{
    HistoryRowLook& look = node.look;
    look.run = false;
    look.caption = NameWithUnit(series.Name(), series.Unit());
    look.folderName = runName;
    look.icon = m_icons.Of(series, Catalogue());
}

QModelIndex CHistoryWindow::insertFolder(int folderKey, bool deleteEnabled)
{
    OpenOnly(QModelIndex());
    CDataManager* store = DataStore();
    const CDataFolder* folder = store ? store->GetDataFolder(folderKey) : nullptr;
    if (!folder)
        return QModelIndex();
    const int row = m_pModel->rowCount();
    if (!m_pModel->insertRows(row, 1, QModelIndex()))
        return QModelIndex();
    const QModelIndex index = m_pModel->index(row, 0);
    HistoryTreeItem* node = m_pModel->item(index);
    node->look.run = true;
    node->look.caption = folder->Name();
    node->look.iconPath = folder->GetIconName();
    // While a run goes on no row may be deleted, whatever the caller asks.
    m_pModel->SetDeleteEnabled(node, deleteEnabled && !m_bRunInProgress);
    m_pModel->setData(index, folderKey, Qt::EditRole);
    return index;
}

QModelIndex CHistoryWindow::insertChild(int parentKey, int childKey, bool /*loaded*/)
{
    const QModelIndex parentIndex = m_pModel->findKey(parentKey);
    CDataManager* store = DataStore();
    const CDataBranch* series = store ? store->GetDataBranch(childKey) : nullptr;
    // A row for a series the store does not hold could show nothing and delete nothing.
    if (!parentIndex.isValid() || !series)
        return QModelIndex();
    if (!m_pModel->insertRows(0, 1, parentIndex))
        return QModelIndex();
    const QModelIndex index = m_pModel->index(0, 0, parentIndex);
    HistoryTreeItem* node = m_pModel->item(index);
    FillSeriesLook(*node, *series, RunNameOf(parentKey));
    // A row made while a run goes on stays undeletable until the run ends.
    m_pModel->SetDeleteEnabled(node, !m_bRunInProgress);
    m_pModel->setData(index, childKey, Qt::EditRole);
    notifyHasNewDataToSave();
    // Every other row closed, the parent open.
    OpenOnly(parentIndex);
    return index;
}

void CHistoryWindow::OnRunStarted()
{
    m_bRunInProgress = true;
    // Every row at once, however many runs are held.
    m_pModel->SetAllDeletable(false);
    newFolder();
    Repaint();
}

void CHistoryWindow::OnRunEnded()
{
    m_bRunInProgress = false;
    m_pModel->SetAllDeletable(true);
    Repaint();
}

void CHistoryWindow::newFolder()
{
    CDataManager* store = DataStore();
    const CDataFolder* run = store ? store->GetLastDataFolder() : nullptr;
    if (!run)
        return;
    // A download opens its run at its start and reports it again at its end:
    // the run is listed once.
    if (!m_pModel->findKey(run->Key()).isValid()) {
        const int runKey = run->Key();
        insertFolder(runKey, false);
        for (int key : run->BranchKeys().GetRange(0)) {
            const QModelIndex index = insertChild(runKey, key, false);
            if (index.isValid())
                m_pModel->SetDeleteEnabled(m_pModel->item(index), false);
        }
    }
    notifyHasNewDataToSave();
}

void CHistoryWindow::OnDownloadFinshed(bool offlineRun)
{
    // A download ends the run it filled: the rows held so far may go again,
    // the rows of a run listed now not yet.
    m_bRunInProgress = false;
    m_pModel->SetAllDeletable(true);
    if (!offlineRun)
        newFolder();
    m_bOfflineDownload = offlineRun;
    Repaint();
    QTimer::singleShot(200, this, &CHistoryWindow::EnableLastFolderDelete);
}

void CHistoryWindow::EnableLastFolderDelete()
{
    if (!m_bOfflineDownload)
        Restore(true);
    View()->scrollToBottom();
}

void CHistoryWindow::OnRunSeriesChanged()
{
    // Rows made during a run stay undeletable until it ends, and only then.
    Restore(!m_bRunInProgress);
}

int CHistoryWindow::Restore(bool deleteEnabled)
{
    CDataManager* store = DataStore();
    if (!store) {
        Clean();
        return 0;
    }
    m_PressedDelete = QPersistentModelIndex();
    m_pDelegate->SetPressed(nullptr);
    const QVector<CDataFolder*> runs = store->AllFolders();
    const QVector<CDataBranch*> all = store->AllBranches();
    // The store's lookups walk its lists: the rebuild looks series up here,
    // so that it takes time in proportion to the rows.
    QHash<int, const CDataBranch*> byKey;
    byKey.reserve(all.size());
    for (const CDataBranch* series : all)
        if (series && !byKey.contains(series->Key()))
            byKey.insert(series->Key(), series);
    QHash<int, const CDataFolder*> runByKey;
    for (const CDataFolder* run : runs)
        if (run && !runByKey.contains(run->Key()))
            runByKey.insert(run->Key(), run);
    auto runNameOf = [&](int key) {
        for (int depth = 0; depth < MaxOwnerDepth; ++depth) {
            if (const CDataFolder* run = runByKey.value(key, nullptr))
                return run->Name();
            const CDataBranch* owner = byKey.value(key, nullptr);
            if (!owner)
                break;
            key = owner->OwnerKey();
        }
        return QString();
    };

    // The rows in the order rows are added one by one: each run, then its
    // series depth first, the children of a series in their list order. Each
    // series gets one row: one computed from two others is listed under the
    // first, and child lists that go round in a circle (a damaged file) end.
    // An explicit stack, so that a long chain of computed series cannot
    // exhaust the call stack.
    QHash<int, QVector<int>> childrenOf; // in the order they are added
    QSet<int> listed;
    int lastParent = -1;
    bool anySeries = false;
    for (const CDataFolder* run : runs) {
        if (!run)
            continue;
        for (int first : run->BranchKeys().GetRange(0)) {
            QVector<QPair<int, int>> pending {{run->Key(), first}}; // (parent, series)
            while (!pending.isEmpty()) {
                const QPair<int, int> next = pending.takeLast();
                const int key = next.second;
                const CDataBranch* series = byKey.value(key, nullptr);
                if (!series || listed.contains(key))
                    continue;
                listed.insert(key);
                childrenOf[next.first].append(key);
                lastParent = next.first;
                anySeries = true;
                const QVector<int> children = series->ChildKeys().GetRange(0);
                for (int i = children.size() - 1; i >= 0; --i)
                    pending.append({key, children.at(i)});
            }
        }
    }

    // Each row is added as the first child of its parent: the newest first.
    const bool runsDeletable = deleteEnabled && !m_bRunInProgress;
    const bool seriesDeletable = !m_bRunInProgress;
    m_pModel->Rebuild([&](HistoryTreeItem& root) {
        for (const CDataFolder* run : runs) {
            if (!run)
                continue;
            HistoryTreeItem* runRow = root.appendChild(QVariant(true));
            m_pModel->SetKey(runRow, run->Key());
            runRow->look.run = true;
            runRow->look.caption = run->Name();
            runRow->look.iconPath = run->GetIconName();
            m_pModel->SetDeleteEnabled(runRow, runsDeletable);
            QVector<HistoryTreeItem*> pending {runRow};
            while (!pending.isEmpty()) {
                HistoryTreeItem* parent = pending.takeLast();
                const QVector<int> children = childrenOf.value(parent->data().toInt());
                for (int i = children.size() - 1; i >= 0; --i) {
                    const CDataBranch* series = byKey.value(children.at(i));
                    HistoryTreeItem* row = parent->appendChild(QVariant(true));
                    m_pModel->SetKey(row, series->Key());
                    FillSeriesLook(*row, *series, runNameOf(parent->data().toInt()));
                    m_pModel->SetDeleteEnabled(row, seriesDeletable);
                    pending.append(row);
                }
            }
        }
    });
    // As after adding the rows one by one: only the last row's parent is open.
    m_OpenRows.clear();
    if (lastParent >= 0)
        OpenOnly(m_pModel->findKey(lastParent));
    if (anySeries)
        notifyHasNewDataToSave();
    return runs.size();
}

void CHistoryWindow::RestoreBranch(int parentKey, CDataBranch* branch, bool deleteEnabled)
{
    CDataManager* store = DataStore();
    if (!branch || !store)
        return;
    // Depth first with an explicit stack; the children of a series are added
    // in their list order, and each series once.
    QSet<int> listed;
    QVector<QPair<int, int>> pending {{parentKey, branch->Key()}}; // (parent, series)
    while (!pending.isEmpty()) {
        const QPair<int, int> next = pending.takeLast();
        const int key = next.second;
        const CDataBranch* series = store->GetDataBranch(key);
        if (!series || listed.contains(key))
            continue;
        listed.insert(key);
        insertChild(next.first, key, deleteEnabled);
        const QVector<int> children = series->ChildKeys().GetRange(0);
        for (int i = children.size() - 1; i >= 0; --i)
            pending.append({key, children.at(i)});
    }
}

void CHistoryWindow::OpenOnly(const QModelIndex& row)
{
    // A run's start adds a row for the run and one for each of its series,
    // each closing every row but one: only what changes is touched, so the
    // cost does not grow with the runs held.
    for (auto it = m_OpenRows.begin(); it != m_OpenRows.end();)
        it = it->isValid() ? std::next(it) : m_OpenRows.erase(it);
    const bool already = row.isValid() ? m_OpenRows.size() == 1 && m_OpenRows.contains(QPersistentModelIndex(row))
                                       : m_OpenRows.isEmpty();
    if (already)
        return;
    // Without the animation: preparing it measures every row above. The
    // user's own openings stay animated.
    QTreeView* view = View();
    const bool animated = view->isAnimated();
    view->setAnimated(false);
    // The few open rows one by one: collapseAll would lay out every run held.
    const QList<QPersistentModelIndex> open = m_OpenRows.values();
    for (const QPersistentModelIndex& other : open)
        if (other != row)
            view->collapse(other);
    m_OpenRows.clear();
    if (row.isValid()) {
        view->expand(row);
        m_OpenRows.insert(QPersistentModelIndex(row));
    }
    view->setAnimated(animated);
}

void CHistoryWindow::ExpandLastBranch()
{
    View()->collapseAll();
    m_OpenRows.clear();
    const int rows = m_pModel->rowCount();
    if (rows > 0)
        View()->expand(m_pModel->index(rows - 1, 0));
}

// ---------------------------------------------------------------- what a row shows

QString CHistoryWindow::Caption(const QModelIndex& row) const
{
    return row.isValid() ? m_pModel->item(row)->look.caption : QString();
}

QString CHistoryWindow::FolderName(const QModelIndex& row) const
{
    if (!row.isValid())
        return QString();
    const HistoryRowLook& look = m_pModel->item(row)->look;
    return look.run ? look.caption : look.folderName;
}

QPixmap CHistoryWindow::RowIcon(const QModelIndex& row) const
{
    if (!row.isValid())
        return QPixmap();
    const HistoryRowLook& look = m_pModel->item(row)->look;
    return look.run ? QPixmap(look.iconPath) : look.icon;
}

bool CHistoryWindow::DeleteEnabled(const QModelIndex& row) const
{
    return row.isValid() && m_pModel->DeleteEnabled(m_pModel->item(row));
}

void CHistoryWindow::SetDeleteEnabled(const QModelIndex& row, bool enabled)
{
    if (!row.isValid())
        return;
    m_pModel->SetDeleteEnabled(m_pModel->item(row), enabled);
    Repaint();
}

QRect CHistoryWindow::PartRect(const QModelIndex& row, int part) const
{
    const QRect rect = View()->visualRect(row);
    if (!row.isValid() || rect.isEmpty())
        return QRect();
    return m_pDelegate->PartRect(*m_pModel->item(row), rect, CHistoryRowDelegate::Part(part));
}

QString CHistoryWindow::ShownCaption(const QModelIndex& row) const
{
    const QRect rect = View()->visualRect(row);
    if (!row.isValid() || rect.isEmpty())
        return QString();
    return m_pDelegate->ShownCaption(*m_pModel->item(row), rect);
}


QString CHistoryWindow::DragText(const QModelIndex& row) const
{
    if (!row.isValid())
        return QString();
    const HistoryTreeItem* node = m_pModel->item(row);
    const int key = node->data().toInt();
    QStringList list;
    if (node->look.run) {
        list << node->look.caption;
        const CDataManager* store = DataStore();
        if (const CDataFolder* run = store ? store->GetDataFolder(key) : nullptr)
            for (int series : run->BranchKeys().GetRange(0))
                AppendSeriesTree(DataStore(), series, list);
    } else {
        list << node->look.folderName;
        AppendSeriesTree(DataStore(), key, list);
    }
    return list.join(QLatin1Char(','));
}

// ---------------------------------------------------------------- presses

bool CHistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == View()->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            if (RowMouseEvent(static_cast<QMouseEvent*>(event)))
                return true;
            break;
        default:
            break;
        }
    }
    return CPradovalWindow::eventFilter(watched, event);
}

bool CHistoryWindow::RowMouseEvent(QMouseEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && m_PressedDelete.isValid()) {
        // The button acts on its release, wherever the pointer is then.
        const QPersistentModelIndex row = m_PressedDelete;
        m_PressedDelete = QPersistentModelIndex();
        m_pDelegate->SetPressed(nullptr);
        Repaint();
        if (event->button() == Qt::LeftButton)
            DeleteRow(row);
        return true;
    }
    const QModelIndex row = View()->indexAt(event->pos());
    // Presses beside a row (its branch mark) are the view's.
    if (!row.isValid() || !View()->visualRect(row).contains(event->pos()))
        return event->type() == QEvent::MouseMove && m_PressedDelete.isValid();
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)
        return event->buttons() != Qt::NoButton || event->type() == QEvent::MouseButtonRelease;
    // A press: taken here, so it does not select the row.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return true;
    HistoryTreeItem* node = m_pModel->item(row);
    switch (m_pDelegate->PartAt(*node, View()->visualRect(row), event->pos())) {
    case CHistoryRowDelegate::IconPart:
        StartDrag(row);
        break;
    case CHistoryRowDelegate::DeletePart:
        if (m_pModel->DeleteEnabled(node)) {
            m_PressedDelete = row;
            m_pDelegate->SetPressed(node);
            Repaint();
        }
        break;
    default:
        break;
    }
    return true;
}

void CHistoryWindow::StartDrag(const QModelIndex& row)
{
    auto* mime = new QMimeData;
    mime->setText(DragText(row));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(RowIcon(row));
    drag->exec(Qt::MoveAction);
}

bool CHistoryWindow::Confirm(const QString& title, const QString& text)
{
    return m_Prompts.Question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void CHistoryWindow::DeleteRow(const QModelIndex& index)
{
    if (!index.isValid() || !DeleteEnabled(index))
        return;
    // The question waits in an event loop of its own, in which the tree may be
    // rebuilt: the row is followed, and nothing is done once it is gone.
    const QPersistentModelIndex row(index);
    const bool run = m_pModel->item(row)->look.run;
    const int key = m_pModel->item(row)->data().toInt();
    const bool yes = Confirm(tr("Velmo"), tr("Are you sure you want to delete this data?"));
    if (!yes || !row.isValid())
        return;
    if (CDataManager* store = DataStore()) {
        if (!run) {
            DeleteSeriesTree(*store, Signals(), key);
        } else if (const CDataFolder* folder = store->GetDataFolder(key)) {
            // The keys as they are now: each deletion takes its key out of the
            // run's list, and a key naming no series is not deleted.
            for (int series : folder->BranchKeys().GetRange(0))
                DeleteSeriesTree(*store, Signals(), series);
            store->DeleteDataFolder(key);
        }
    }
    if (row.isValid())
        m_pModel->removeRows(row.row(), 1, row.parent());
    // Nothing left to save once the last run is gone, unless notes are.
    if (run && isEmpty() && !NotesHoldText())
        emit nothingLeftToSave();
    else
        notifyHasNewDataToSave();
}

