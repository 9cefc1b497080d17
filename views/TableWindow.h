#pragma once

#include "windowbase/PradovalWindow.h"
#include "windowbase/WindowViews.h"
#include "windowbase/WorkspaceBlock.h"
#include "views/TableColumns.h"
#include "views/TableRowWindow.h"
#include "views/TableToolBar.h"

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QVector>

#include <memory>

class CDataFolder;
class CDataManager;
class CPromptService;
class CSensorInfo;
class CSetupInfo;
class CTableColumn;
class CTableDelegate;
class CTableDelegate_Header;
class CTableModel;
class CTablePrinter;
class Dialog_printTable;
class MultiAction;
class QColor;
class QFontMetrics;
class QPrinter;
class QScrollBar;
class QToolBar;
namespace Ui {
class CTableWindow;
}

// What a table window is built from. Each part outlives the window.
struct CTableWindowParts {
    IWindowsManager& manager;
    CDataManager& store; // the runs and series the columns show
    const CSensorInfo& catalogue; // icons and value ranges of the sensor kinds
    CSetupInfo& setup; // measurement colours, sample counts
    CPromptService& prompts; // questions, font and print dialogs
};

// A table window: series as columns of numbers, a one-row header grid (icon,
// run name and series name per column) above a data grid, and a bottom bar
// with the font and print entries. Cells are made from the series at each
// paint, and the data grid is given only the rows in view (its own scroll bar
// says which), so a run of any length opens at once and costs nothing per row. The current table window (the
// one the user activated last) takes the columns of each new run that has
// series, of each download and video run, and follows it; every table window takes the end of a run. While a
// run streams in, the window repaints on a timer, never per sample. Columns are
// dropped in from the history ("name,key,key..."), dragged out to remove them,
// given fonts, printed, and kept in the workspace file (the table block).
class CTableWindow : public CPradovalWindow, public ITableView, public IWorkspaceBlock
{
    Q_OBJECT

public:
    static constexpr int WidthMargin = CTableColumns::WidthMargin;

    explicit CTableWindow(const CTableWindowParts& parts, Qt::WindowFlags flags = Qt::SubWindow);
    ~CTableWindow() override;

    void initWindow() override;
    WorkspaceBlockTag WorkspaceTag() const override { return TableBlockTag; }
    // The geometry record, then the table block to its end tag; 0.
    int saveToFile(QDataStream* stream) override;
    // The table block after its start tag: LoadOk, LoadCutShort when the stream
    // ends (or fails) first, LoadUnknownTag for a tag that is no part of the
    // block. The columns read before a failure stay.
    int loadFromFile(QDataStream* stream) override;

    // --- Columns
    // Asks first; column counted in the grid.
    void removeColumnFromTable(int column);
    void clearTable(bool repaint);
    void setTableSizeAccordingToData(int columns, int rows);
    void updateTable();
    void initTableAccordingToSetup();
    int getCurrentVisibleRowsCount() const;
    void changeTableDefaultTextCellSize(int width, int height);
    void changeAllTableColumnsDefaultSize(int width, int height);

    // --- Fonts and the column menu
    // A column's font, as the menu's Change Column Font gives it.
    void changeColumnFont(int column, const QFont& font);
    // The window-wide font, as Font Settings gives it.
    void changeAllColumnsFont(const QFont& font);

    // --- Printing
    Dialog_printTable* printDialog() const { return m_pPrintDialog; }

    // --- State, for the tool bar's owner and the tests
    bool isRunning() const { return m_rows && m_rows->Running(); }
    bool playbackFollow() const { return m_rows && m_rows->PlaybackFollow(); }
    CTableDelegate* dataDelegate() const { return m_pDataDelegate; }
    CTableModel* dataModel() const { return m_pDataModel; }
    CTableModel* headerModel() const { return m_pHeaderModel; }
    QToolBar* toolBar() const { return m_toolBar ? m_toolBar->Bar() : nullptr; }
    // The data grid's vertical scroll bar: its value is the first table row in
    // view (the grid itself is given only the rows in view).
    QScrollBar* dataScrollBar() const { return m_rows ? m_rows->Bar() : nullptr; }
    const QList<MultiAction*>& toolBarActions() const;
    Ui::CTableWindow& Form() const { return *ui; }

    // --- The design's names: forwards only, the columns' and the printer's
    void addColumn(CTableColumn* column);
    // A column for the series key in colour (null: the series' own); false
    // when no series has the key.
    bool addColumnByKey(int key, const QColor* colour = nullptr);
    void insertAllFolderBranches(int folderKey);
    bool isKeyExistOnTable(int key) const;
    // (width, height) of a grid column's cells in metrics; (0, 0) outside the columns.
    QPair<int, int> calcColumnCellSizeByFontAndTextLength(const QFontMetrics& metrics, int column) const;
    int getMaxFontPointSize() const;

    // The slots, their order included, are the window's fixed meta-object.
public slots:
    void StartRunning() override;
    void EndRunning();
    void UpdateNewData();
    void onClearTable();
    // A hand on the data grid's scroll bar stops the following until the next run.
    void onVerticalSliderPressed();
    void onTableHeaderPressed(QModelIndex index);
    void onTableHeaderClicked(QModelIndex index);
    void removeColumnByKey(int key);
    void onTableDataPressed(QModelIndex index);
    void onTableDataClicked(QModelIndex index);
    void onTableIndexColumnPressed(QModelIndex index);
    void onSwitchTableColumns(int columnIndex1, int columnIndex2);
    void onTableHeaderMouseEntered(const QModelIndex& index);
    void onTableHeaderContextMenuRequested(const QPoint& point);
    void onTableDataContextMenuRequested(const QPoint& point);
    void onTableContextMenuRequested(QModelIndex clickedIndex);
    void onTableWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void LoggerDownloadNewData(bool offlineRun);
    void on_btn_print_clicked();
    void on_print(QPrinter* printer);
    void onFilePrintPreview();
    void onFilePrinterSetupDialog();
    void on_btn_font_clicked();
    // Folds the bottom bar's tool bar away, or back.
    void OnToolBarToggle();
    void onVideoPlaybackStart(int folderKey);
    void onVideoPlaybackSample(int sample);
    void onVideoPlaybackStop();
    void StartVideoAnalysisRun(int folderKey);
    void StopVideoAnalysisRun();
    void OnVideoPlaybackStart(int folderKey);
    void OnVideoPlaybackSample(int sample);
    void OnVideoPlaybackStop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The bottom bar's tool bar with the font and print entries.
    void InitToolBar();
    // The column of a dragged-out header is removed when the drag went elsewhere.
    void ColumnDraggedOut(int column, QObject* target);
    // A new column's font sizes: the resizes that follow a font choice.
    void ApplyColumnHeight(int column, int height);
    // Every data column at least as wide as its header's title needs, in
    // both grids; the columns past them at the grids' default width.
    void FitColumnsToTitles();
    // A live run about to fill the table: room for a column a series and the
    // set-up's sample count, nothing in it yet. The run's series keys.
    QVector<int> EmptyTableForRun(const CDataFolder& run);

    Ui::CTableWindow* ui;
    CDataManager& m_Store;
    const CSensorInfo& m_Catalogue;
    CSetupInfo& m_Setup;
    CPromptService& m_Prompts;
    // Made with the delegates in initWindow; the columns go before the
    // delegates that hold their list.
    std::unique_ptr<CTableColumns> m_pColumns;
    std::unique_ptr<CTablePrinter> m_pPrinter;
    CTableDelegate* m_pDataDelegate = nullptr;
    CTableDelegate_Header* m_pHeaderDelegate = nullptr;
    CTableModel* m_pDataModel = nullptr;
    CTableModel* m_pHeaderModel = nullptr;
    Dialog_printTable* m_pPrintDialog = nullptr;
    // Made by initWindow.
    std::unique_ptr<CTableToolBar> m_toolBar;
    std::unique_ptr<CTableRowWindow> m_rows;
};
