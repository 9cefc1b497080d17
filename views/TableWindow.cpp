/*
 * Runs one table window: a single-row header grid above a data grid, both drawing one shared list
 * of columns. Columns arrive from a logger run, a download, a video analysis, a playback, dropped
 * series or a saved workspace, and they go through m_pColumns, while m_rows decides which rows are
 * in view. Grid columns 0 and 1 are the index and the time, so series number i of columns() stands
 * in grid column i + 2. The constructor makes only the form, the print dialog and the early
 * playback connections; initWindow must run before the table is filled. After a change of columns,
 * updateTable fits the widths and repaints both grids.
 */
#include "views/TableWindow.h"

#include "core/DataManager.h"
#include "core/GlobalColors.h"
#include "core/GlobalConstants.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "drawing/Drawing.h"
#include "sensors/SensorInfo.h"
#include "ui_CTableWindow.h"
#include "views/TableColumn.h"
#include "views/TableDelegate.h"
#include "views/TableModel.h"
#include "views/TablePrintDialog.h"
#include "views/TablePrinter.h"
#include "windowbase/MultiAction.h"
#include "windowbase/CheckedPrint.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowsManagerInterface.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QScrollBar>
#include <QToolBar>
#include <QToolTip>

namespace {

// The grid never shrinks below this many columns and rows, however little data it shows.
constexpr int MinColumns = 50;
constexpr int MinRows = 100;

// The series of a run in the run's order, copied under the run's lock in one
// read, so a key position never names a key that is not there.
QVector<int> RunKeys(const CDataFolder& run)
{
    return run.BranchKeys().GetRange(0);
}

} // namespace

CTableWindow::CTableWindow(const CTableWindowParts& parts, Qt::WindowFlags flags)
    : CPradovalWindow(parts.manager, flags)
    , ui(new Ui::CTableWindow)
    , m_Store(parts.store)
    , m_Catalogue(parts.catalogue)
    , m_Setup(parts.setup)
    , m_Prompts(parts.prompts)
{
    // A QMdiSubWindow shows one inner widget, so the form is built on a plain widget that becomes
    // the window's content.
    auto* content = new QWidget(this);
    ui->setupUi(content);
    setWidget(content);

    // An accepted close destroys the window; closeEvent has to ignore the event to keep it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setWindowTitle(tr("Table Window"));
    setAcceptDrops(true);

    m_pPrintDialog = new Dialog_printTable(this);
    connect(m_pPrintDialog, &Dialog_printTable::btnPrintPreviewClicked, this, &CTableWindow::onFilePrintPreview);
    connect(m_pPrintDialog, &Dialog_printTable::btnPrintClicked, this, &CTableWindow::onFilePrinterSetupDialog);

    // Before the lower-case playback slots of initWindow: playback follow is
    // decided on the columns as they were.
    CPradovalSignals& hub = parts.manager.Hub();
    connect(&hub, &CPradovalSignals::VideoPlaybackStart, this, &CTableWindow::OnVideoPlaybackStart);
    connect(&hub, &CPradovalSignals::VideoPlaybackSample, this, &CTableWindow::OnVideoPlaybackSample);
    connect(&hub, &CPradovalSignals::VideoPlaybackStop, this, &CTableWindow::OnVideoPlaybackStop);
}

CTableWindow::~CTableWindow()
{
    // The sub-window reports its deactivation while it is taken down, when
    // this window is gone already.
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, &CTableWindow::onTableWindowStateChanged);
    delete ui;
}

void CTableWindow::initWindow()
{
    CPradovalWindow::initWindow();

    // The header is a grid of its own with one row, so it stays in place while the data rows move
    // below it.
    m_pDataModel = new CTableModel(this);
    m_pHeaderModel = new CTableModel(this);
    m_pHeaderModel->setRowCount(1);

    QPalette barPalette = palette();
    barPalette.setBrush(QPalette::All, QPalette::Window, QBrush(table_toolbarBackColor));
    ui->hl_bottomBar->setPalette(barPalette);
    ui->hl_bottomBar->setAutoFillBackground(true);
    QPalette gridPalette = palette();
    gridPalette.setBrush(QPalette::All, QPalette::Base, QBrush(table_toolbarBackColor));
    for (QTableView* grid : {ui->tableView_header, ui->tableView_data}) {
        grid->setPalette(gridPalette);
        grid->setAutoFillBackground(true);
    }

    // The index and time columns are set up before the data delegate shares the column list
    // further down.
    m_pHeaderDelegate = new CTableDelegate_Header(m_Prompts, this);
    m_pHeaderDelegate->setBorderColor(table_toolbarBackColor);
    m_pHeaderDelegate->initIndexColumn();
    m_pHeaderDelegate->initTimeColumn();

    QTableView* header = ui->tableView_header;
    header->verticalHeader()->hide();
    header->horizontalHeader()->hide();
    header->setModel(m_pHeaderModel);
    // The header shows no bars of its own: its sideways position follows the data grid through the
    // paired connections below, and its single row needs no vertical scrolling.
    header->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header->horizontalScrollBar()->hide();
    header->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    header->verticalScrollBar()->setDisabled(true);
    header->verticalScrollBar()->hide();
    header->setItemDelegate(m_pHeaderDelegate);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QTableView::pressed, this, &CTableWindow::onTableHeaderPressed);
    connect(header, &QTableView::clicked, this, &CTableWindow::onTableHeaderClicked);
    connect(header, &QTableView::customContextMenuRequested, this, &CTableWindow::onTableHeaderContextMenuRequested);
    connect(header, &QTableView::entered, this, &CTableWindow::onTableHeaderMouseEntered);

    m_pDataDelegate = new CTableDelegate(m_Prompts, &m_Store, &m_Setup, this);
    m_pDataDelegate->setBorderColor(table_toolbarBackColor);

    QTableView* data = ui->tableView_data;
    data->verticalHeader()->hide();
    data->horizontalHeader()->hide();
    data->setItemDelegate(m_pDataDelegate);
    data->setModel(m_pDataModel);
    // After the model is set: the rows in view follow a reset once the grid has.
    m_rows = std::make_unique<CTableRowWindow>(*data, *m_pDataModel, *m_pDataDelegate, *m_pHeaderDelegate,
        *ui->cb_trackData, *ui->tableWidget, *ui->verticalLayout_2);
    // Both the grid and its viewport are watched, because Qt delivers wheel turns to the viewport
    // and the grid has resizes of its own. eventFilter passes them to m_rows, which must exist by
    // now.
    data->installEventFilter(this);
    data->viewport()->installEventFilter(this);
    data->setEditTriggers(QAbstractItemView::DoubleClicked);
    data->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(data, &QTableView::pressed, this, &CTableWindow::onTableDataPressed);
    connect(data, &QTableView::clicked, this, &CTableWindow::onTableDataClicked);
    connect(data, &QTableView::customContextMenuRequested, this, &CTableWindow::onTableDataContextMenuRequested);

    // Both delegates have to work on one column list before m_pColumns is built over the pair; the
    // printer in turn needs m_pColumns.
    m_pDataDelegate->shareColumns(*m_pHeaderDelegate);
    m_pColumns = std::make_unique<CTableColumns>(*m_pHeaderDelegate, *m_pDataDelegate, m_Store, m_Catalogue);
    m_pPrinter = std::make_unique<CTablePrinter>(*m_pColumns, *m_pDataDelegate, *m_pPrintDialog);
    m_pHeaderDelegate->timeColumn()->SetIcon(QPixmap(QStringLiteral(":/images/Setup/watch-Icon.png")));
    // An edit changes the series in place: the workspace has unsaved data and
    // the graphs drawing the series repaint.
    connect(m_pDataDelegate, &CTableDelegate::cellValChanged, this, [this](int key, int) {
        notifyHasNewDataToSave();
        WindowsManager().SeriesValuesEdited(key);
    });

    // Needs m_pColumns and m_rows, both made above: it sizes the columns and then has the rows in
    // view worked out again.
    changeTableDefaultTextCellSize(CTableColumn::COLUMN_CELL_BASE_WIDTH, CTableColumn::COLUMN_CELL_BASE_HEIGHT);

    // The two bars drive each other without looping, because setValue emits valueChanged only when
    // the value really changes.
    connect(header->horizontalScrollBar(), &QScrollBar::valueChanged, data->horizontalScrollBar(),
        &QScrollBar::setValue);
    connect(data->horizontalScrollBar(), &QScrollBar::valueChanged, header->horizontalScrollBar(),
        &QScrollBar::setValue);

    // Qt calls the slots of one signal in the order they were connected. The upper-case playback
    // slots were connected in the constructor and so run before the lower-case ones connected
    // here.
    CPradovalSignals& hub = WindowsManager().Hub();
    connect(&hub, &CPradovalSignals::LoggerStartedRun, this, &CTableWindow::StartRunning);
    connect(&hub, &CPradovalSignals::LoggerExperimentEnd, this, &CTableWindow::EndRunning);
    connect(&hub, &CPradovalSignals::LoggerNewDataArrived, this, &CTableWindow::UpdateNewData);
    connect(&hub, &CPradovalSignals::LoggerDownloadFinshed, this, &CTableWindow::LoggerDownloadNewData);
    connect(&hub, &CPradovalSignals::VideoPlaybackStart, this, &CTableWindow::onVideoPlaybackStart);
    connect(&hub, &CPradovalSignals::VideoPlaybackSample, this, &CTableWindow::onVideoPlaybackSample);
    connect(&hub, &CPradovalSignals::VideoPlaybackStop, this, &CTableWindow::onVideoPlaybackStop);
    connect(&hub, &CPradovalSignals::dataKeyIsDeleted, this, &CTableWindow::removeColumnByKey);
    connect(m_rows->Bar(), &QScrollBar::sliderPressed, this, &CTableWindow::onVerticalSliderPressed);
    connect(&hub, &CPradovalSignals::VideoAnalysisStart, this, &CTableWindow::StartVideoAnalysisRun);
    connect(&hub, &CPradovalSignals::VideoAnalysisStop, this, &CTableWindow::StopVideoAnalysisRun);

    resize(461, 500);
    // The box is ticked and then shrunk to nothing. m_rows still reads it as the choice to follow
    // the data, so a new table follows a run from the start.
    ui->cb_trackData->setChecked(true);
    ui->cb_trackData->setText(tr("Track Data"));
    ui->cb_trackData->setFixedWidth(0);
    ui->cb_trackData->setFixedHeight(0);
    connect(this, &QMdiSubWindow::windowStateChanged, this, &CTableWindow::onTableWindowStateChanged);

    initTableAccordingToSetup();
    InitToolBar();
}

void CTableWindow::InitToolBar()
{
    m_toolBar = std::make_unique<CTableToolBar>(*this, *ui->hl_toolBar, *ui->btn_toggleToolBar);
    connect(m_toolBar->Font(), &QAction::triggered, this, &CTableWindow::on_btn_font_clicked);
    connect(m_toolBar->Print(), &QAction::triggered, this, &CTableWindow::on_btn_print_clicked);
    connect(ui->btn_toggleToolBar, &QPushButton::clicked, this, &CTableWindow::OnToolBarToggle);
}

void CTableWindow::OnToolBarToggle()
{
    if (m_toolBar)
        m_toolBar->Toggle();
}

const QList<MultiAction*>& CTableWindow::toolBarActions() const
{
    // Static because the method returns a reference: an ordinary local list would be gone by the
    // time the caller reads it.
    static const QList<MultiAction*> none; // before initWindow
    return m_toolBar ? m_toolBar->Actions() : none;
}

// ---------------------------------------------------------------- the current table and closing

void CTableWindow::onTableWindowStateChanged(Qt::WindowStates, Qt::WindowStates newState)
{
    // Exactly active: an active maximised or minimised table does not take the role.
    if (newState == Qt::WindowActive)
        WindowsManager().SetCurrentTableWindow(this);
}

void CTableWindow::closeEvent(QCloseEvent* event)
{
    // A table in the middle of a run refuses to close, so the run keeps the window it is filling.
    if (isRunning()) {
        event->ignore();
        return;
    }
    // Told to the manager before the base class handles the close, while this window still holds
    // the current role.
    if (WindowsManager().IsCurrentTableWindow(this))
        WindowsManager().SetLastTableActive(this);
    CPradovalWindow::closeEvent(event);
}

bool CTableWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_rows && m_rows->Filter(watched, event))
        return true;
    return CPradovalWindow::eventFilter(watched, event);
}

void CTableWindow::mousePressEvent(QMouseEvent* event)
{
    // Goes straight to the Qt class, here and in the two handlers below, so a mouse handler of
    // CPradovalWindow would not be called for a table.
    QMdiSubWindow::mousePressEvent(event);
}

void CTableWindow::mouseReleaseEvent(QMouseEvent* event)
{
    QMdiSubWindow::mouseReleaseEvent(event);
}

void CTableWindow::mouseMoveEvent(QMouseEvent* event)
{
    QMdiSubWindow::mouseMoveEvent(event);
}

// ---------------------------------------------------------------- runs

QVector<int> CTableWindow::EmptyTableForRun(const CDataFolder& run)
{
    const QVector<int> keys = RunKeys(run);
    int samples = 0;
    {
        // The lock is held for this one read only; the resizing and repainting below run without
        // it.
        CSetupInfo::Locker lock(&m_Setup);
        samples = m_Setup.NumberOfSamples();
    }
    // The two extra columns are the index and the time. The old columns are cleared after the
    // resize, and the caller then adds its own from the returned keys.
    setTableSizeAccordingToData(keys.size() + 2, samples);
    clearTable(true);
    return keys;
}

void CTableWindow::StartRunning()
{
    // Only the current table takes a new run. This test and the next stand before any change, so a
    // table that does not take the run keeps its columns, its tool bar and its rows as they were.
    if (!WindowsManager().IsCurrentTableWindow(this))
        return;
    CDataFolder* run = m_Store.GetLastDataFolder();
    // A run opened with no series has nothing to show: the table stays on
    // the run it shows rather than go blank.
    if (run && RunKeys(*run).isEmpty())
        return;
    m_toolBar->SetEnabled(false);
    // Rows start following before the columns are replaced; a notice left from earlier data is
    // dropped, so it cannot trigger a refresh for this run.
    m_rows->BeginRun(true);

    CDataBranch* manualX = m_Store.GetXManualBranch();
    if (run) {
        const QVector<int> keys = EmptyTableForRun(*run);
        for (int key : keys) {
            CDataBranch* series = m_Store.GetDataBranch(key);
            if (!series)
                continue;
            QColor colour = series->Color();
            const int kind = series->Kind();
            // Functions, fitted curves, timers and manual X keep the colour stored with the
            // series. Other kinds look for a colour in the set-up first.
            const bool ownColour = kind == SpecialSensorFunction || kind == SpecialSensorFittedCurve
                || kind == SpecialSensorTimer || kind == SpecialSensorManualX;
            if (!ownColour) {
                // No measurement of the set-up matches (the set-up changed, or
                // the kind is no catalogue slot): the series' own colour.
                CSetupInfo::Locker lock(&m_Setup);
                // The measurement belongs to the set-up, so the pointer is used only inside this
                // block, while the lock is held.
                if (CMeasurementSetup* measurement
                    = m_Setup.Measurement(series->SensorListIndex(), kind, series->MeasurementIndex()))
                    colour = measurement->color;
            }
            addColumnByKey(key, &colour);
            // Set again for each series, so the last one decides the title. With no manual X and a
            // rate code of 0 it reads Samples; with a manual X, or with another rate code, it
            // reads Time.
            CTableColumn* time = m_pHeaderDelegate->timeColumn();
            time->SetTitles(!manualX && series->RateCode() == 0 ? tr("Samples") : tr("Time"), QLatin1String(""));
        }
    }
    initTableAccordingToSetup();
}

void CTableWindow::UpdateNewData()
{
    // Only leaves a note. The repaint comes from the timer in m_rows, so a fast run does not cost
    // a repaint for each notice.
    m_rows->NoteNewData();
}

void CTableWindow::onVerticalSliderPressed()
{
    // Qt emits sliderPressed only for the user's press on the slider, not for setValue. The moves
    // that following itself makes therefore do not switch following off.
    if (m_rows)
        m_rows->StopFollowing();
}

void CTableWindow::EndRunning()
{
    // There is no test for the current table: another window may have taken that role since the
    // run began, and this one must still show its last samples and get its tool bar back.
    m_rows->EndRun();
    m_toolBar->SetEnabled(true);
}

void CTableWindow::LoggerDownloadNewData(bool)
{
    if (!WindowsManager().IsCurrentTableWindow(this))
        return;
    CDataFolder* run = m_Store.GetLastDataFolder();
    if (!run)
        return;
    const int downloaded = m_Setup.DownloadSampleCount();
    // Sized first, cleared without a repaint and then filled, so the finished columns are drawn
    // once, by the updateTable at the end.
    setTableSizeAccordingToData(run->GetNumberBranches() + 2, downloaded);
    clearTable(false);
    insertAllFolderBranches(run->Key());
    // Each column as wide as its title needs, as a run's or a drop's are.
    updateTable();
}

void CTableWindow::StartVideoAnalysisRun(int folderKey)
{
    if (!WindowsManager().IsCurrentTableWindow(this))
        return;
    m_toolBar->SetEnabled(false);
    // Unlike a logger run, an analysis keeps a data notice that came before its start, so those
    // samples still get their refresh.
    m_rows->BeginRun(false);
    if (CDataFolder* run = m_Store.GetDataFolder(folderKey)) {
        const QVector<int> keys = EmptyTableForRun(*run);
        for (int key : keys) {
            CDataBranch* series = m_Store.GetDataBranch(key);
            // The table was sized for the whole run, but only the video track series get a column;
            // other kinds and keys without a series are passed over.
            if (series && series->Kind() == SpecialSensorVideoTrack) {
                const QColor colour = series->Color();
                addColumnByKey(key, &colour);
            }
        }
    }
    initTableAccordingToSetup();
}

void CTableWindow::StopVideoAnalysisRun()
{
    EndRunning();
}

// ---------------------------------------------------------------- video playback

void CTableWindow::OnVideoPlaybackStart(int folderKey)
{
    // The constructor connects this slot, so the signal can arrive before initWindow has made
    // m_rows and the header delegate.
    if (!m_rows)
        return;
    bool follow = false;
    const QList<CTableColumn*>& columns = m_pHeaderDelegate->columns();
    // One column of the played run is enough, and the loop stops at the first one found. A table
    // showing run 3 follows a playback of run 3; one showing only run 4 does not, even if the
    // lower-case slot then fills it with run 3.
    for (int i = columns.size() - 1; i >= 0 && !follow; --i) {
        const CDataBranch* series = m_Store.GetDataBranch(columns.at(i)->Key());
        follow = series && series->OwnerKey() == folderKey;
    }
    m_rows->SetPlaybackFollow(follow);
}

void CTableWindow::onVideoPlaybackStart(int folderKey)
{
    if (!WindowsManager().IsCurrentTableWindow(this))
        return;
    // No repaint for the empty state, since the columns of the played run follow at once.
    clearTable(false);
    insertAllFolderBranches(folderKey);
    updateTable();
}

void CTableWindow::OnVideoPlaybackSample(int sample)
{
    if (m_rows)
        m_rows->PlaybackSample(sample);
}

void CTableWindow::OnVideoPlaybackStop()
{
    if (m_rows)
        m_rows->PlaybackStop();
}

// The playback's rows are marked by the upper-case slots above, which run first.
void CTableWindow::onVideoPlaybackSample(int) { }

void CTableWindow::onVideoPlaybackStop() { }

// ---------------------------------------------------------------- columns

void CTableWindow::addColumn(CTableColumn* column)
{
    m_pColumns->Add(column);
}

bool CTableWindow::addColumnByKey(int key, const QColor* colour)
{
    return m_pColumns->AddSeries(key, colour);
}

void CTableWindow::insertAllFolderBranches(int folderKey)
{
    m_pColumns->AddRun(folderKey);
}

bool CTableWindow::isKeyExistOnTable(int key) const
{
    return m_pColumns->Shows(key);
}

void CTableWindow::removeColumnByKey(int key)
{
    // The signal reaches each table window. One that did not show the key stops here, so it is
    // neither repainted nor marked as having unsaved data.
    if (!m_pColumns->RemoveSeries(key))
        return;
    updateTable();
    notifyHasNewDataToSave();
}

void CTableWindow::removeColumnFromTable(int column)
{
    // The index and time columns belong to the table itself and cannot be removed.
    if (column < 2)
        return;
    // Titled with the application's title, as the main window translates it.
    const QString title = QCoreApplication::translate("MainWindow", "Velmo");
    const QMessageBox::StandardButton answer = m_Prompts.Question(nullptr, title, tr("Remove column?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // RemoveAt runs only after a Yes. If it removes nothing, the table is not repainted and the
    // workspace is not marked as changed.
    if (answer != QMessageBox::Yes || !m_pColumns->RemoveAt(column))
        return;
    updateTable();
    notifyHasNewDataToSave();
}

void CTableWindow::clearTable(bool repaint)
{
    // Callers that fill the table straight away pass false and call updateTable themselves when
    // the new columns are in.
    m_pColumns->Clear();
    if (repaint)
        updateTable();
}

void CTableWindow::onClearTable()
{
    clearTable(true);
}

void CTableWindow::onSwitchTableColumns(int columnIndex1, int columnIndex2)
{
    if (m_pColumns->Swap(columnIndex1, columnIndex2))
        updateTable();
}

void CTableWindow::setTableSizeAccordingToData(int columns, int rows)
{
    // A run of 5 series and 30 samples asks for 7 columns and 30 rows and gets 50 by 100; 60
    // series and 2000 samples get 62 by 2000. The header takes the same column count, so the two
    // grids line up, and keeps its one row.
    m_pDataModel->resizeTable(qMax(columns, MinColumns), qMax(rows, MinRows));
    m_pHeaderModel->setColumnCount(qMax(columns, MinColumns));
}

void CTableWindow::updateTable()
{
    FitColumnsToTitles();
    ui->tableView_header->viewport()->update();
    ui->tableView_data->viewport()->update();
}

void CTableWindow::initTableAccordingToSetup()
{
    // Column 0 is fitted in both grids, so that their edges meet, after the index column has been
    // given its width. The series columns follow in FitColumnsToTitles.
    m_pHeaderDelegate->indexColumn()->setColumnWidth(m_pDataDelegate->getIndexColumnMaxWidthInPxls());
    ui->tableView_data->resizeColumnToContents(0);
    ui->tableView_header->resizeRowsToContents();
    ui->tableView_header->resizeColumnToContents(0);
    FitColumnsToTitles();
}

void CTableWindow::FitColumnsToTitles()
{
    if (!m_pColumns)
        return;
    const QList<CTableColumn*>& columns = m_pHeaderDelegate->columns();
    // Both grids go through the same sums, with titles measured on the header's viewport in either
    // case. Equal widths keep each title above its own values.
    for (QTableView* grid : {ui->tableView_header, ui->tableView_data}) {
        QHeaderView* sections = grid->horizontalHeader();
        // Starts at 2, so the index and time columns keep the widths they have.
        for (int c = 2; c < grid->model()->columnCount(); ++c) {
            // The grids' width, or the column's own where a font of its
            // choosing made it wider, or what its title needs.
            int width = sections->defaultSectionSize();
            // With a grid width of 70, a column width of 90 and a title needing 110, the section
            // becomes 110. A filler column past the last series stays at 70.
            if (c - 2 < columns.size())
                width = qMax(width,
                    qMax(columns.at(c - 2)->getColumnWidth(),
                        m_pColumns->TitleWidth(c, *ui->tableView_header->viewport())));
            // A section that already fits is left alone, which spares the grid a new layout for
            // each of its columns on every update.
            if (sections->sectionSize(c) != width)
                sections->resizeSection(c, width);
        }
    }
}

int CTableWindow::getCurrentVisibleRowsCount() const
{
    return m_rows ? m_rows->VisibleRows() : 0;
}

void CTableWindow::changeAllTableColumnsDefaultSize(int width, int height)
{
    for (CTableColumn* column : m_pColumns->Grid())
        column->SetDefaultCellSize(width, height);
}

void CTableWindow::changeTableDefaultTextCellSize(int width, int height)
{
    changeAllTableColumnsDefaultSize(width, height);
    for (QTableView* grid : {ui->tableView_header, ui->tableView_data}) {
        grid->verticalHeader()->setDefaultSectionSize(height);
        grid->horizontalHeader()->setDefaultSectionSize(width);
    }
    // The header's fixed height holds the icon strip and one row of text, so it has to be set
    // again whenever the text height changes.
    ui->tableView_header->setFixedHeight(height + CTableModel::COLUMN_ICON_HEIGHT);
    // Comes last: how many rows fit in view depends on the row height just set.
    m_rows->Update();
}

QPair<int, int> CTableWindow::calcColumnCellSizeByFontAndTextLength(const QFontMetrics& metrics, int column) const
{
    return m_pColumns->CellSize(metrics, column);
}

// ---------------------------------------------------------------- printing

void CTableWindow::on_btn_print_clicked()
{
    const int rows = m_pDataDelegate->getMaxSizeDataColumn();
    if (rows > 0)
        m_pPrintDialog->setPrintLineValidatorLimits(1, rows);
    else
        m_pPrintDialog->setPrintLineValidatorLimits(0, 0);
    m_pPrintDialog->show();
}

void CTableWindow::onFilePrintPreview()
{
    // The preview asks for its pages through paintRequested while Exec is running, so the printer
    // and the dialog can live on the stack.
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &CTableWindow::on_print);
    m_Prompts.Exec(preview);
}

void CTableWindow::onFilePrinterSetupDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    if (m_Prompts.Print(this, &printer, tr("Print")))
        on_print(&printer);
}

void CTableWindow::on_print(QPrinter* printer)
{
    // Also the preview dialog's own Print, which may print into a file.
    CheckedPrint(*printer, m_Prompts, this, [this](QPrinter* to) { m_pPrinter->Print(to); });
}

int CTableWindow::getMaxFontPointSize() const
{
    return m_pPrinter->MaxFontPointSize();
}

// ---------------------------------------------------------------- the workspace block

int CTableWindow::saveToFile(QDataStream* stream)
{
    // The base class's part is handed over as a callable, and Save decides where in the stream it
    // goes. loadFromFile does the same with Load, and the two must keep one order or saved
    // workspaces can no longer be read.
    m_pColumns->Save(*stream, [&] { CPradovalWindow::saveToFile(stream); });
    return 0;
}

int CTableWindow::loadFromFile(QDataStream* stream)
{
    // A failed load returns its code before the grids are resized or repainted.
    const int result = m_pColumns->Load(*stream, [&] { return CPradovalWindow::loadFromFile(stream); });
    if (result != LoadOk)
        return result;
    // The row count can be set only now, when the loaded columns are known.
    m_pDataModel->setRowCount(m_pDataDelegate->getMaxSizeDataColumn());
    ui->tableView_data->resizeColumnToContents(0);
    ui->tableView_header->resizeRowsToContents();
    ui->tableView_header->resizeColumnToContents(0);
    updateTable();
    return LoadOk;
}

// ---------------------------------------------------------------- fonts

void CTableWindow::on_btn_font_clicked()
{
    // The dialog opens on the current default font, and cancelling it leaves the columns
    // untouched.
    QFont font = m_pDataDelegate->getDefaultFont();
    if (!m_Prompts.Font(this, &font, QString()))
        return;
    changeAllColumnsFont(font);
}

void CTableWindow::changeAllColumnsFont(const QFont& font)
{
    m_pDataDelegate->setDefaultFont(font);
    const QList<CTableColumn*> all = m_pColumns->Grid();
    for (CTableColumn* column : all)
        column->setColumnFont(font);
    const QFontMetrics metrics(font);
    int width = 0;
    for (int c = 0; c < all.size(); ++c) {
        width = calcColumnCellSizeByFontAndTextLength(metrics, c).first + WidthMargin;
        all.at(c)->setColumnWidth(width);
    }
    // Rows get room for two lines of text: a font 15 pixels high gives 30 plus the margin.
    changeTableDefaultTextCellSize(width, 2 * metrics.height() + WidthMargin);
    initTableAccordingToSetup();
    updateTable();
    notifyHasNewDataToSave();
}

void CTableWindow::changeColumnFont(int column, const QFont& font)
{
    CTableColumn* c = m_pHeaderDelegate->gridColumn(column);
    if (!c)
        return;
    c->setColumnFont(font);
    const QPair<int, int> size = calcColumnCellSizeByFontAndTextLength(QFontMetrics(font), column);
    // Kept in the column itself, because FitColumnsToTitles takes the column's own width into
    // account and would otherwise narrow it again at the next update.
    c->setColumnWidth(size.first + WidthMargin);
    // A column font only ever makes the rows taller.
    if (c->CellHeight() < size.second)
        ApplyColumnHeight(column, size.second);
    ui->tableView_data->resizeColumnToContents(column);
    ui->tableView_header->resizeColumnToContents(column);
    updateTable();
    notifyHasNewDataToSave();
}

// One column's taller font raises the rows of both grids, since all rows share one height. That is
// why the column number is not used.
void CTableWindow::ApplyColumnHeight(int, int height)
{
    changeAllTableColumnsDefaultSize(-1, height);
    ui->tableView_header->verticalHeader()->setDefaultSectionSize(height);
    ui->tableView_header->setFixedHeight(CTableModel::COLUMN_ICON_HEIGHT + height);
    ui->tableView_header->resizeRowsToContents();
    // Every data row has this one height: the default section size gives it to
    // all of them at once, where sizing each row to its contents would visit
    // every row of a long run.
    ui->tableView_data->verticalHeader()->setDefaultSectionSize(height);
    m_rows->Update();
}

// ---------------------------------------------------------------- the column menu

void CTableWindow::onTableHeaderContextMenuRequested(const QPoint& point)
{
    // Without series columns there is no menu. Otherwise each handler finds the cell in its own
    // grid and both share the menu below.
    if (m_pHeaderDelegate->columns().isEmpty())
        return;
    onTableContextMenuRequested(ui->tableView_header->indexAt(point));
}

void CTableWindow::onTableDataContextMenuRequested(const QPoint& point)
{
    if (m_pHeaderDelegate->columns().isEmpty())
        return;
    onTableContextMenuRequested(ui->tableView_data->indexAt(point));
}

void CTableWindow::onTableContextMenuRequested(QModelIndex clickedIndex)
{
    // A point where no cell lies: no menu.
    if (!clickedIndex.isValid())
        return;
    const int column = clickedIndex.column();
    // With 3 series the last real column is 4, and 4 - 1 = 3 passes. Column 5 gives 4 and is a
    // filler, which gets no menu.
    if (column - 1 > m_pHeaderDelegate->columns().size())
        return;
    QMenu menu;
    QAction* fontEntry = menu.addAction(tr("Change Column Font"));
    // The index and time columns can change their font but not be removed, so for them the entry
    // is null. A null entry never equals chosen, which is tested for null first.
    QAction* removeEntry = column >= 2 ? menu.addAction(tr("Remove Column")) : nullptr;
    QFont font = m_pHeaderDelegate->getColumnFont(column);
    QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return;
    if (chosen == removeEntry) {
        removeColumnFromTable(column);
        return;
    }
    if (chosen == fontEntry && m_Prompts.Font(this, &font, QString()))
        changeColumnFont(column, font);
}

// ---------------------------------------------------------------- dragging a column out

void CTableWindow::onTableHeaderPressed(QModelIndex index)
{
    const int column = index.column();
    // The right button is left to the context menu. With 3 series, columns 2 to 4 can be dragged;
    // the index, the time and the fillers cannot.
    if (QGuiApplication::mouseButtons() == Qt::RightButton || column < 2
        || column - 1 > m_pHeaderDelegate->columns().size())
        return;
    const CTableColumn* c = m_pHeaderDelegate->columns().at(column - 2);
    // Name and run name, no key: dropped on a table it adds nothing.
    auto* mime = new QMimeData;
    mime->setText(c->Name() + QLatin1Char(',') + c->FolderName());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(c->Icon());
    // exec returns only when the drag is over, and events are handled meanwhile. The column
    // pointer is not used after it; only the column's number goes on.
    drag->exec(Qt::MoveAction);
    QObject* target = drag->target();
    drag->deleteLater();
    ColumnDraggedOut(column, target);
}

// Clicks and presses on the cells themselves ask nothing of the window: a cell
// is edited by a double click, through its delegate.
void CTableWindow::onTableHeaderClicked(QModelIndex) { }

void CTableWindow::onTableDataPressed(QModelIndex index)
{
    if (index.column() == 0)
        onTableIndexColumnPressed(index);
}

void CTableWindow::onTableDataClicked(QModelIndex) { }

void CTableWindow::onTableIndexColumnPressed(QModelIndex) { }

// The target's parents are walked up to see whether the drop stayed in this window. A drop on
// another window, or one with no target at all, leads to the removal question, so the user can
// still keep the column.
void CTableWindow::ColumnDraggedOut(int column, QObject* target)
{
    // A target inside this window (its grids) is no drag out.
    for (QObject* o = target; o; o = o->parent())
        if (o == this)
            return;
    removeColumnFromTable(column);
}

// ---------------------------------------------------------------- dropping series in

void CTableWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag that is not accepted here gets no move or drop event from Qt, so this is where
    // unsuitable series are kept out. During a run nothing can be dropped.
    if (!event->mimeData()->hasFormat(QStringLiteral("text/plain")) || isRunning())
        return;
    // An empty table takes whatever series are dragged. Otherwise a single key that does not match
    // the first column refuses the whole drag.
    if (!m_pHeaderDelegate->columns().isEmpty()) {
        for (int key : CTableColumns::DraggedKeys(event->mimeData()->text()))
            if (!m_pColumns->MatchesFirst(key))
                return;
    }
    event->acceptProposedAction();
}

void CTableWindow::dragMoveEvent(QDragMoveEvent* event)
{
    // dragEnterEvent has already decided, so moves are simply accepted.
    event->accept();
}

void CTableWindow::dropEvent(QDropEvent* event)
{
    bool added = false;
    // Keys already in the table are skipped. If 7 is shown, 8 is added and 9 cannot be added,
    // added stays true from 8 and the table is still updated.
    for (int key : CTableColumns::DraggedKeys(event->mimeData()->text())) {
        if (isKeyExistOnTable(key))
            continue;
        event->acceptProposedAction();
        added |= addColumnByKey(key);
    }
    if (!added)
        return;
    // A dropped series may be longer than those already shown, so the row count is taken again
    // before the repaint.
    m_pDataModel->setRowCount(m_pDataDelegate->getMaxSizeDataColumn());
    updateTable();
    notifyHasNewDataToSave();
}

// ---------------------------------------------------------------- tool tips

void CTableWindow::onTableHeaderMouseEntered(const QModelIndex& index)
{
    const int column = index.column();
    const QList<CTableColumn*>& columns = m_pHeaderDelegate->columns();
    // Qt hides the tip when given an empty text, so none is left standing over the index column or
    // the fillers.
    if (column == 0 || column - 1 > columns.size()) {
        QToolTip::showText(QCursor::pos(), QString());
        return;
    }
    if (column == 1) {
        QToolTip::showText(QCursor::pos(), tr("Time"));
        return;
    }
    const CTableColumn* c = columns.at(column - 2);
    const QString tip = c->FolderName() + QLatin1Char('\n') + c->SeriesTitle();
    // Given the cell's rectangle, the tip disappears when the pointer leaves that cell.
    QToolTip::showText(QCursor::pos(), tip, this, ui->tableView_header->visualRect(index));
}
