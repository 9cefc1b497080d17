// The one history window: every run of the run data store as a top-level row,
// its series below it, and below a series the series computed from it, to any
// depth. Each row shows an icon, a caption and a delete button, drawn by one
// delegate from what the row keeps (no widget per row): a left press on the
// icon drags the row's run or series to graph and table windows, the delete
// button deletes it after asking, and other presses on a row do nothing. Runs
// are added in the order they come; a series is added as the first child of
// its parent, so children are listed newest first. The window keeps nothing
// in workspace files: after a file is opened the tree is rebuilt from the store.
#pragma once

#include "shell/SeriesTree.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/WindowViews.h"

#include <QHash>
#include <QModelIndex>
#include <QPair>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QSet>
#include <QStringList>

class CDataBranch;
class CDataManager;
class CHistoryRowDelegate;
class CHistoryTreeModel;
class CLoggerLayer;
class HistoryTreeItem;
class QMouseEvent;
class CPradovalSignals;
class CPromptService;
class CSensorInfo;
class QTreeView;

namespace Ui {
class CHistoryWindow;
}

// The one history window: every run of the run data store as a top-level row,
// its series below it, and below a series the series computed from it, to any
// depth. Each row is drawn by a row widget (DataFolderEditor, DataBranchEditor)
// that shows its caption and icon, deletes it and starts drags; the model holds
// only the keys. Runs are added in the order they come; a series is added as
// the first child of its parent, so children are listed newest first. The
// window keeps nothing in workspace files: after a file is opened the tree is
// rebuilt from the store.
class CHistoryWindow : public CPradovalWindow, public IHistoryView
{
    Q_OBJECT

public:
    // The manager: the area, its hub and its arrangement; the logger layer:
    // the run data store and the sensor catalogue.
    CHistoryWindow(IWindowsManager& manager, CLoggerLayer& loggers, CPromptService& prompts,
        Qt::WindowFlags flags = Qt::SubWindow);
    ~CHistoryWindow() override;

    // Once only (the manager calls it whenever it shows the window): title,
    // place, and the hub connections.
    void initWindow() override;
    // The history has no block in workspace files.
    int saveToFile(QDataStream*) override { return 0; }
    int loadFromFile(QDataStream*) override { return 0; }

    bool Shown() const override { return m_bShown; }
    void SetShown(bool shown) override { m_bShown = shown; }
    bool isEmpty() const override;

    void Clean() override;
    // A run row at the end; invalid, adding nothing, for a key that names no run.
    QModelIndex insertFolder(int folderKey, bool deleteEnabled);
    // Rebuilds the tree from the store; the number of runs. Run rows get their
    // delete buttons as deleteEnabled says, series rows always.
    int Restore(bool deleteEnabled) override;
    // A series row under parentKey's row and, below it, its computed series.
    void RestoreBranch(int parentKey, CDataBranch* branch, bool deleteEnabled);
    // Only the last run is shown open.
    void ExpandLastBranch();

    // A run is under way (from the store's run start until the experiment
    // ends): no row may be deleted meanwhile.
    bool RunInProgress() const { return m_bRunInProgress; }
    // A notes window of the area holds text: the workspace holds more than runs.
    bool NotesHoldText() const;

    // What a row shows and does: its whole caption, the name of the run it
    // belongs to (a series'), its icon (also the drag's picture), and the text
    // a drag from it carries: the run's name, then series keys in decimal,
    // each followed by the keys computed from it, depth first, joined by ",".
    QString Caption(const QModelIndex& row) const;
    QString FolderName(const QModelIndex& row) const;
    QPixmap RowIcon(const QModelIndex& row) const;
    QString DragText(const QModelIndex& row) const;
    bool DeleteEnabled(const QModelIndex& row) const;
    void SetDeleteEnabled(const QModelIndex& row, bool enabled);
    // Where a part of a row lies in the view's viewport; empty for a row out of sight.
    QRect PartRect(const QModelIndex& row, int part) const;
    // The caption as it is shown (a series' cut to its width).
    QString ShownCaption(const QModelIndex& row) const;
    // The delete command of a row: asks, then deletes the row's run or
    // series, with every series computed from it, from the store and the tree.
    void DeleteRow(const QModelIndex& row);

    CHistoryTreeModel& Model() const { return *m_pModel; }
    QTreeView* View() const;
    CPradovalSignals& Signals() const { return m_Signals; }
    CPromptService& Prompts() const { return m_Prompts; }
    // Null while the program has no logger layer (before it is made, after the exit).
    CDataManager* DataStore() const;
    const CSensorInfo* Catalogue() const;

signals:
    // The last run was deleted and no notes hold text: nothing is left to save.
    void nothingLeftToSave();

public slots:
    // A series row as the first child of the row whose key is parentKey (at any
    // depth); invalid, adding nothing, when no row has that key or no series
    // has childKey. loaded changes nothing.
    QModelIndex insertChild(int parentKey, int childKey, bool loaded = false);
    // The newest run with its series, undeletable until the run ends.
    void newFolder();
    void OnDownloadFinshed(bool offlineRun);
    void EnableLastFolderDelete();

protected:
    // Hides the window; the column is laid out again without it.
    void closeEvent(QCloseEvent* event) override;
    // The presses on the rows: drags, the delete buttons.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnRunStarted();
    void OnRunEnded();
    // A series of the store was added outside a run (a crop).
    void OnRunSeriesChanged();
    // Fills a series row's look: caption, icon, and the run it belongs to.
    void FillSeriesLook(HistoryTreeItem& node, const CDataBranch& series, const QString& runName);
    QString RunNameOf(int parentKey) const;
    // A press, release or move on the viewport; true when a row took it.
    bool RowMouseEvent(QMouseEvent* event);
    void StartDrag(const QModelIndex& row);
    bool Confirm(const QString& title, const QString& text);
    void Repaint();
    // Closes every row but row (none when invalid), which it opens.
    void OpenOnly(const QModelIndex& row);

    Ui::CHistoryWindow* m_ui;
    CHistoryRowDelegate* m_pDelegate;
    QPersistentModelIndex m_PressedDelete; // the row whose delete button is held down
    CSeriesIcons m_icons;
    QSet<QPersistentModelIndex> m_OpenRows; // the rows the view shows open
    QWidget* m_pForm;
    bool m_bInitialised = false;
    bool m_bShown = true;
    CHistoryTreeModel* m_pModel;
    CPradovalSignals& m_Signals;
    CLoggerLayer& m_Loggers;
    CPromptService& m_Prompts;
    bool m_bOfflineDownload = false;
    bool m_bRunInProgress = false;
};
