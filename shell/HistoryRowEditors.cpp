#include "shell/HistoryRowEditors.h"

#include "core/DataManager.h"
#include "core/PradovalSignals.h"
#include "shell/HistoryTreeModel.h"
#include "shell/HistoryWindow.h"
#include "shell/WindowsManager.h"
#include "windowbase/PromptService.h"

#include "ui_DataBranchEditor.h"
#include "ui_DataFolderEditor.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTreeView>
#include <QVector>

CHistoryRowEditor::CHistoryRowEditor(CHistoryWindow* history, HistoryTreeItem* node)
    : QWidget(history)
    , m_pHistory(history)
    , m_pNode(node)
    , m_Row(history->Model().indexOf(node))
{ }

CHistoryRowEditor::~CHistoryRowEditor() = default;

void CHistoryRowEditor::SetParts(QLabel* icon, QAbstractButton* deleteButton)
{
    m_pIconLabel = icon;
    m_pDeleteButton = deleteButton;
}

void CHistoryRowEditor::init()
{
    connect(m_pDeleteButton, &QAbstractButton::released, this, &CHistoryRowEditor::onDelete);
    CPradovalSignals& hub = m_pHistory->Signals();
    connect(&hub, &CPradovalSignals::LoggerStartedRun, this, &CHistoryRowEditor::disableDelete);
    connect(&hub, &CPradovalSignals::LoggerExperimentEnd, this, &CHistoryRowEditor::enableDelete);
    connect(&hub, &CPradovalSignals::LoggerDownloadFinshed, this, &CHistoryRowEditor::enableDelete);
}

void CHistoryRowEditor::disableDelete()
{
    m_pDeleteButton->setEnabled(false);
}

void CHistoryRowEditor::enableDelete()
{
    m_pDeleteButton->setEnabled(true);
}

bool CHistoryRowEditor::DeleteEnabled() const
{
    return m_pDeleteButton->isEnabled();
}

bool CHistoryRowEditor::Confirm(const QString& title, const QString& text)
{
    return m_pHistory->Prompts().Question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void CHistoryRowEditor::DeleteBranch(int key)
{
    CDataManager* store = m_pHistory->DataStore();
    if (!store)
        return;
    CPradovalSignals& hub = m_pHistory->Signals();
    // Deepest first, the children of a series from the last to the first, with
    // an explicit stack: a long chain of computed series cannot exhaust the
    // call stack, and a series already on the way down (child lists that go
    // round in a circle, from a damaged file) is not entered again.
    struct Level {
        int key;
        QVector<int> children;
        int next; // counts down to 0
    };
    QVector<Level> stack;
    QSet<int> entered;
    auto enter = [&](int k) {
        const CDataBranch* series = store->GetDataBranch(k);
        if (!series || entered.contains(k))
            return;
        entered.insert(k);
        QVector<int> children = series->m_ChildKeys.GetRange(0);
        const int count = children.size();
        stack.append(Level {k, std::move(children), count});
    };
    enter(key);
    while (!stack.isEmpty()) {
        Level& level = stack.last();
        if (level.next > 0) {
            const int child = level.children.at(--level.next);
            enter(child);
            continue;
        }
        const int k = level.key;
        stack.removeLast();
        CDataBranch* series = store->GetDataBranch(k);
        // Gone already when it was also computed from a series deleted before.
        if (!series)
            continue;
        // The store deletes whatever still lies below the series with it: only
        // a series above it on the way down (a circle) is left there by now.
        QList<int> below;
        store->GetAllBranchChildren(series, below);
        for (int other : qAsConst(below))
            if (other != k && store->GetDataBranch(other))
                emit hub.dataKeyIsDeleted(other);
        // On the GUI thread: the graph and table windows let go of each series
        // before the store frees it.
        emit hub.dataKeyIsDeleted(k);
        store->DeleteDataBranch(k);
    }
}

void CHistoryRowEditor::AppendBranchList(int key, QStringList& list) const
{
    const CDataManager* store = m_pHistory->DataStore();
    QVector<int> pending {key};
    QSet<int> listed;
    while (!pending.isEmpty()) {
        const int k = pending.takeLast();
        // A series met again below itself (a damaged file) ends the list there.
        if (listed.contains(k))
            continue;
        listed.insert(k);
        list << QString::number(k);
        const CDataBranch* series = store ? store->GetDataBranch(k) : nullptr;
        if (!series)
            continue;
        const QVector<int> children = series->m_ChildKeys.GetRange(0);
        for (int i = children.size() - 1; i >= 0; --i)
            pending.append(children.at(i));
    }
}

QString CHistoryRowEditor::DragText() const
{
    return DragList().join(QLatin1Char(','));
}

bool CHistoryRowEditor::RemoveRow()
{
    if (!m_Row.isValid())
        return false;
    auto* model = const_cast<QAbstractItemModel*>(m_Row.model());
    m_pNode = nullptr;
    return model->removeRows(m_Row.row(), 1, m_Row.parent());
}

void CHistoryRowEditor::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_pIconLabel->geometry().contains(event->pos()))
        return;
    auto* mime = new QMimeData;
    mime->setText(DragText());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(DragPixmap());
    drag->exec(Qt::MoveAction);
}

// ---------------------------------------------------------------- run row

DataFolderEditor::DataFolderEditor(
    int folderKey, const QModelIndex& parentIndex, HistoryTreeItem* node, CHistoryWindow* parent)
    : CHistoryRowEditor(parent, node)
    , m_ui(new Ui::DataFolderEditor)
    , m_ParentIndex(parentIndex)
    , m_FolderKey(folderKey)
{
    m_ui->setupUi(this);
    SetParts(m_ui->folderIcon, m_ui->deleteButton);
}

DataFolderEditor::~DataFolderEditor()
{
    delete m_ui;
}

void DataFolderEditor::setCaption(const QString& caption)
{
    m_Caption = caption;
    m_ui->Caption->setText(caption);
}

void DataFolderEditor::setIcon(const QString& path)
{
    m_ui->folderIcon->setPixmap(QPixmap(path));
}

void DataFolderEditor::onDelete()
{
    // The question waits in an event loop of its own, in which the tree may be
    // rebuilt: then this row, and maybe this widget, is gone.
    QPointer<DataFolderEditor> self(this);
    const bool yes = Confirm(tr("Velmo"), tr("Are you sure you want to delete this data?"));
    if (!self || !yes || !m_Row.isValid())
        return;
    CHistoryWindow* history = m_pHistory;
    if (CDataManager* store = history->DataStore()) {
        if (const CDataFolder* run = store->GetDataFolder(m_FolderKey)) {
            // The keys as they are now: each deletion takes its key out of the
            // run's list, and a key naming no series is not deleted.
            for (int key : run->m_BranchKeys.GetRange(0))
                DeleteBranch(key);
            store->DeleteDataFolder(m_FolderKey);
        }
    }
    RemoveRow();
    // Nothing left to save once the last run is gone, unless notes are.
    if (history->isEmpty() && !history->NotesHoldText())
        history->Manager().onNoMoredataToSave();
    else
        history->Signals().SignalHasNewDataToSave();
}

QStringList DataFolderEditor::DragList() const
{
    QStringList list {m_Caption};
    const CDataManager* store = m_pHistory->DataStore();
    if (const CDataFolder* run = store ? store->GetDataFolder(m_FolderKey) : nullptr)
        for (int key : run->m_BranchKeys.GetRange(0))
            AppendBranchList(key, list);
    return list;
}

QPixmap DataFolderEditor::DragPixmap() const
{
    const CDataManager* store = m_pHistory->DataStore();
    if (const CDataFolder* run = store ? store->GetDataFolder(m_FolderKey) : nullptr)
        return QPixmap(run->GetIconName());
    return m_ui->folderIcon->pixmap(Qt::ReturnByValue);
}

// ---------------------------------------------------------------- series row

DataBranchEditor::DataBranchEditor(
    int branchKey, int, const QModelIndex& parentIndex, HistoryTreeItem* node, CHistoryWindow* parent)
    : CHistoryRowEditor(parent, node)
    , m_ui(new Ui::DataBranchEditor)
    , m_ParentIndex(parentIndex)
    , m_BranchKey(branchKey)
{
    m_ui->setupUi(this);
    SetParts(m_ui->sensorIconLabel, m_ui->deleteButton);
}

DataBranchEditor::~DataBranchEditor()
{
    delete m_ui;
}

void DataBranchEditor::init()
{
    CHistoryRowEditor::init();
    // A row made while a run goes on stays undeletable until the run ends.
    if (m_pHistory->RunInProgress())
        disableDelete();
    else
        enableDelete();
}

void DataBranchEditor::setCaption(const QString& caption)
{
    m_Caption = caption;
    m_ui->captionLabel->setToolTip(caption);
    ShowCaption();
}

void DataBranchEditor::ShowCaption()
{
    QLabel* label = m_ui->captionLabel;
    label->setText(label->fontMetrics().elidedText(m_Caption, Qt::ElideRight, label->width()));
}

void DataBranchEditor::setPixmap(const QPixmap& pixmap)
{
    m_ui->sensorIconLabel->setPixmap(pixmap);
}

void DataBranchEditor::resizeEvent(QResizeEvent* event)
{
    CHistoryRowEditor::resizeEvent(event);
    if (!m_pHistory->isHidden() && m_pHistory->View()->isExpanded(m_ParentIndex))
        ShowCaption();
}

void DataBranchEditor::onDelete()
{
    QPointer<DataBranchEditor> self(this);
    const bool yes = Confirm(tr("Velmo"), tr("Are you sure you want to delete this data?"));
    if (!self || !yes || !m_Row.isValid())
        return;
    CHistoryWindow* history = m_pHistory;
    DeleteBranch(m_BranchKey);
    RemoveRow();
    history->Signals().SignalHasNewDataToSave();
}

QStringList DataBranchEditor::DragList() const
{
    QStringList list {m_FolderName};
    AppendBranchList(m_BranchKey, list);
    return list;
}

QPixmap DataBranchEditor::DragPixmap() const
{
    return m_ui->sensorIconLabel->pixmap(Qt::ReturnByValue);
}
