#include "shell/HistoryWindow.h"

#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "drawing/Drawing.h"
#include "loggers/LogicManager.h"
#include "shell/HistoryRowEditors.h"
#include "shell/HistoryTreeModel.h"
#include "shell/NotesWindow.h"
#include "shell/WindowsManager.h"

#include "ui_CHistoryWindow.h"

#include <QCloseEvent>
#include <QPair>
#include <QTimer>
#include <QTreeView>
#include <QVector>

namespace {

// Guards the walk up from a series to its run against owner keys that go round
// in a circle (a damaged file).
constexpr int MaxOwnerDepth = 10000;

} // namespace

CHistoryWindow::CHistoryWindow(CWindowsManager& manager, CPromptService& prompts, Qt::WindowFlags flags)
    : CPradovalWindow(manager, flags)
    , m_ui(new Ui::CHistoryWindow)
    , m_pForm(new QWidget(this))
    , m_pModel(new CHistoryTreeModel(this))
    , m_Manager(manager)
    , m_Prompts(prompts)
{
    m_ui->setupUi(m_pForm);
    setWidget(m_pForm);
    m_ui->treeView->setModel(m_pModel);
}

CHistoryWindow::~CHistoryWindow()
{
    delete m_ui;
}

QTreeView* CHistoryWindow::View() const
{
    return m_ui->treeView;
}

CPradovalSignals& CHistoryWindow::Signals() const
{
    return m_Manager.Hub();
}

CDataManager* CHistoryWindow::DataStore() const
{
    CLogicManager* logic = m_Manager.LogicManager();
    return logic ? &logic->DataManager() : nullptr;
}

const CSensorInfo* CHistoryWindow::Catalogue() const
{
    CLogicManager* logic = m_Manager.LogicManager();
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
    for (QMdiSubWindow* window : m_Manager.subWindowList())
        if (auto* notes = qobject_cast<cnoteswindow*>(window))
            if (!notes->IsEmpty())
                return true;
    return false;
}

void CHistoryWindow::closeEvent(QCloseEvent* event)
{
    // The window lives as long as the area: closing only hides it.
    m_bShown = false;
    QTimer::singleShot(10, &m_Manager, &CWindowsManager::UpdateWindowsArrangement);
    CPradovalWindow::closeEvent(event);
}

void CHistoryWindow::Clean()
{
    const int rows = m_pModel->rowCount();
    if (rows > 0)
        m_pModel->removeRows(0, rows, QModelIndex());
}

QModelIndex CHistoryWindow::insertFolder(int folderKey, bool deleteEnabled)
{
    View()->collapseAll();
    CDataManager* store = DataStore();
    const CDataFolder* folder = store ? store->GetDataFolder(folderKey) : nullptr;
    if (!folder)
        return QModelIndex();
    const int row = m_pModel->rowCount();
    if (!m_pModel->insertRows(row, 1, QModelIndex()))
        return QModelIndex();
    const QModelIndex index = m_pModel->index(row, 0);
    auto* editor = new DataFolderEditor(folderKey, QModelIndex(), m_pModel->item(index), this);
    editor->init();
    // While a run goes on no row may be deleted, whatever the caller asks.
    if (!deleteEnabled || m_bRunInProgress)
        editor->disableDelete();
    editor->setCaption(folder->m_Name);
    editor->setIcon(folder->GetIconName());
    View()->setIndexWidget(index, editor);
    m_pModel->setData(index, folderKey, Qt::EditRole);
    return index;
}

QModelIndex CHistoryWindow::insertChild(int parentKey, int childKey, bool /*loaded*/)
{
    View()->collapseAll();
    const QModelIndex parentIndex = m_pModel->findKey(parentKey);
    CDataManager* store = DataStore();
    const CDataBranch* series = store ? store->GetDataBranch(childKey) : nullptr;
    // A row for a series the store does not hold could show nothing and delete nothing.
    if (!parentIndex.isValid() || !series)
        return QModelIndex();
    if (!m_pModel->insertRows(0, 1, parentIndex))
        return QModelIndex();
    const QModelIndex index = m_pModel->index(0, 0, parentIndex);
    auto* editor = new DataBranchEditor(childKey, parentKey, parentIndex, m_pModel->item(index), this);
    editor->init();

    // The run that holds the series: up through the series it was computed from.
    const CDataFolder* run = nullptr;
    int key = parentKey;
    for (int depth = 0; depth < MaxOwnerDepth; ++depth) {
        run = store->GetDataFolder(key);
        if (run)
            break;
        const CDataBranch* owner = store->GetDataBranch(key);
        if (!owner)
            break;
        key = owner->m_OwnerKey;
    }

    QString caption = series->m_Name;
    if (!series->m_Unit.isEmpty())
        caption += QStringLiteral(" (") + series->m_Unit + QLatin1Char(')');
    editor->setCaption(caption);
    editor->setFolderName(run ? run->m_Name : QString());
    if (const CSensorInfo* catalogue = Catalogue())
        editor->setPixmap(GetSensorIcon(*catalogue, series->m_Kind, series->m_SensorId));

    View()->setIndexWidget(index, editor);
    m_pModel->setData(index, childKey, Qt::EditRole);
    notifyHasNewDataToSave();
    View()->expand(parentIndex);
    return index;
}

void CHistoryWindow::OnRunStarted()
{
    m_bRunInProgress = true;
    newFolder();
}

void CHistoryWindow::OnRunEnded()
{
    m_bRunInProgress = false;
}

void CHistoryWindow::newFolder()
{
    CDataManager* store = DataStore();
    const CDataFolder* run = store ? store->GetLastDataFolder() : nullptr;
    if (!run)
        return;
    // A download opens its run at its start and reports it again at its end:
    // the run is listed once.
    if (!m_pModel->findKey(run->m_Key).isValid()) {
        const int runKey = run->m_Key;
        insertFolder(runKey, false);
        for (int key : run->m_BranchKeys.GetRange(0)) {
            const QModelIndex index = insertChild(runKey, key, false);
            if (auto* editor = qobject_cast<DataBranchEditor*>(View()->indexWidget(index)))
                editor->disableDelete();
        }
    }
    notifyHasNewDataToSave();
}

void CHistoryWindow::OnDownloadFinshed(bool offlineRun)
{
    // A download ends the run it filled.
    m_bRunInProgress = false;
    if (!offlineRun)
        newFolder();
    m_bOfflineDownload = offlineRun;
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
    Clean();
    CDataManager* store = DataStore();
    if (!store)
        return 0;
    const int runs = store->GetNumDataFolders();
    QSet<int> listed;
    for (int position = 0; position < runs; ++position) {
        const CDataFolder* run = store->GetDataFolderByIndex(position);
        if (!run)
            continue;
        const int runKey = run->m_Key;
        insertFolder(runKey, deleteEnabled);
        for (int key : run->m_BranchKeys.GetRange(0))
            RestoreBranch(runKey, store->GetDataBranch(key), deleteEnabled, listed);
    }
    return runs;
}

void CHistoryWindow::RestoreBranch(int parentKey, CDataBranch* branch, bool deleteEnabled)
{
    QSet<int> listed;
    RestoreBranch(parentKey, branch, deleteEnabled, listed);
}

void CHistoryWindow::RestoreBranch(int parentKey, CDataBranch* branch, bool deleteEnabled, QSet<int>& listed)
{
    CDataManager* store = DataStore();
    if (!branch || !store)
        return;
    // Depth first with an explicit stack, so that a long chain of computed
    // series cannot exhaust the call stack; the children of a series are added
    // in their list order. Each series gets one row: one computed from two
    // others is listed under the first, and child lists that go round in a
    // circle (a damaged file) end.
    QVector<QPair<int, int>> pending {{parentKey, branch->m_Key}}; // (parent, series)
    while (!pending.isEmpty()) {
        const QPair<int, int> next = pending.takeLast();
        const int key = next.second;
        const CDataBranch* series = store->GetDataBranch(key);
        if (!series || listed.contains(key))
            continue;
        listed.insert(key);
        insertChild(next.first, key, deleteEnabled);
        const QVector<int> children = series->m_ChildKeys.GetRange(0);
        for (int i = children.size() - 1; i >= 0; --i)
            pending.append({key, children.at(i)});
    }
}

void CHistoryWindow::ExpandLastBranch()
{
    View()->collapseAll();
    const int rows = m_pModel->rowCount();
    if (rows > 0)
        View()->expand(m_pModel->index(rows - 1, 0));
}
