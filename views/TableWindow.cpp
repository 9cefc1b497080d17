#include "views/TableWindow.h"

#include "core/DataManager.h"
#include "core/GlobalColors.h"
#include "core/GlobalConstants.h"
#include "core/PradovalSignals.h"
#include "core/SetupInfo.h"
#include "drawing/Drawing.h"
#include "sensors/SensorInfo.h"
#include "windowbase/MultiAction.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowsManagerInterface.h"
#include "ui_CTableWindow.h"
#include "views/TableColumn.h"
#include "views/TableDelegate.h"
#include "views/TableModel.h"
#include "views/TablePrintDialog.h"
#include "views/TablePrinter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The series of a run in the run's order, copied under the run's lock in one
// read, so a key position never names a key that is not there.
QVector<int> RunKeys(const CDataFolder& run)
{
    return run.m_BranchKeys.GetRange(0);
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
    auto* content = new QWidget(this);
    ui->setupUi(content);
    setWidget(content);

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

    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setObjectName(QStringLiteral("m_pRefreshTimer"));
    m_pRefreshTimer->setInterval(RefreshMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &CTableWindow::RefreshLiveRows);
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

    m_pHeaderDelegate = new CTableDelegate_Header(m_Prompts, this);
    m_pHeaderDelegate->setBorderColor(table_toolbarBackColor);
    m_pHeaderDelegate->initIndexColumn();
    m_pHeaderDelegate->initTimeColumn();

    QTableView* header = ui->tableView_header;
    header->verticalHeader()->hide();
    header->horizontalHeader()->hide();
    header->setModel(m_pHeaderModel);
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
    // The grid is given the rows in view only; this bar, beside it, says which.
    data->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pRowBar = new QScrollBar(Qt::Vertical, ui->tableWidget);
    m_pRowBar->setObjectName(QStringLiteral("dataScrollBar"));
    auto* gridRow = new QHBoxLayout;
    gridRow->setSpacing(0);
    const int place = ui->verticalLayout_2->indexOf(data);
    ui->verticalLayout_2->removeWidget(data);
    gridRow->addWidget(data);
    gridRow->addWidget(m_pRowBar);
    ui->verticalLayout_2->insertLayout(place, gridRow);
    data->installEventFilter(this);
    data->viewport()->installEventFilter(this);
    data->verticalHeader()->hide();
    data->horizontalHeader()->hide();
    data->setItemDelegate(m_pDataDelegate);
    data->setModel(m_pDataModel);
    connect(m_pDataModel, &QAbstractItemModel::modelReset, this, &CTableWindow::UpdateRowWindow);
    connect(m_pDataModel, &QAbstractItemModel::rowsInserted, this, &CTableWindow::UpdateRowWindow);
    connect(m_pRowBar, &QScrollBar::valueChanged, this, [this](int first) {
        // An open cell editor belongs to a row of the grid, which is about to
        // show another table row: its value goes to the sample it was opened
        // on, and it closes.
        for (QLineEdit* editor : ui->tableView_data->viewport()->findChildren<QLineEdit*>()) {
            emit m_pDataDelegate->commitData(editor);
            emit m_pDataDelegate->closeEditor(editor);
        }
        m_pDataModel->setFirstRow(first);
        ui->tableView_data->viewport()->update();
    });
    data->setEditTriggers(QAbstractItemView::DoubleClicked);
    data->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(data, &QTableView::pressed, this, &CTableWindow::onTableDataPressed);
    connect(data, &QTableView::clicked, this, &CTableWindow::onTableDataClicked);
    connect(data, &QTableView::customContextMenuRequested, this, &CTableWindow::onTableDataContextMenuRequested);

    m_pDataDelegate->shareColumns(*m_pHeaderDelegate);
    m_pColumns = std::make_unique<CTableColumns>(*m_pHeaderDelegate, *m_pDataDelegate, m_Store, m_Catalogue);
    m_pPrinter = std::make_unique<CTablePrinter>(*m_pColumns, *m_pDataDelegate, *m_pPrintDialog);
    m_pHeaderDelegate->timeColumn()->m_Icon = QPixmap(QStringLiteral(":/images/Setup/watch-Icon.png"));
    // An edit changes the series in place: the workspace has unsaved data and
    // the graphs drawing the series repaint.
    connect(m_pDataDelegate, &CTableDelegate::cellValChanged, this, [this](int key, int) {
        notifyHasNewDataToSave();
        WindowsManager().SeriesValuesEdited(key);
    });

    changeTableDefaultTextCellSize(CTableColumn::COLUMN_CELL_BASE_WIDTH, CTableColumn::COLUMN_CELL_BASE_HEIGHT);

    connect(header->horizontalScrollBar(), &QScrollBar::valueChanged, data->horizontalScrollBar(),
        &QScrollBar::setValue);
    connect(data->horizontalScrollBar(), &QScrollBar::valueChanged, header->horizontalScrollBar(),
        &QScrollBar::setValue);

    CPradovalSignals& hub = WindowsManager().Hub();
    connect(&hub, &CPradovalSignals::LoggerStartedRun, this, &CTableWindow::StartRunning);
    connect(&hub, &CPradovalSignals::LoggerExperimentEnd, this, &CTableWindow::EndRunning);
    connect(&hub, &CPradovalSignals::LoggerNewDataArrived, this, &CTableWindow::UpdateNewData);
    connect(&hub, &CPradovalSignals::LoggerDownloadFinshed, this, &CTableWindow::LoggerDownloadNewData);
    connect(&hub, &CPradovalSignals::VideoPlaybackStart, this, &CTableWindow::onVideoPlaybackStart);
    connect(&hub, &CPradovalSignals::VideoPlaybackSample, this, &CTableWindow::onVideoPlaybackSample);
    connect(&hub, &CPradovalSignals::VideoPlaybackStop, this, &CTableWindow::onVideoPlaybackStop);
    connect(&hub, &CPradovalSignals::dataKeyIsDeleted, this, &CTableWindow::removeColumnByKey);
    connect(m_pRowBar, &QScrollBar::sliderPressed, this, &CTableWindow::onVerticalSliderPressed);
    connect(&hub, &CPradovalSignals::VideoAnalysisStart, this, &CTableWindow::StartVideoAnalysisRun);
    connect(&hub, &CPradovalSignals::VideoAnalysisStop, this, &CTableWindow::StopVideoAnalysisRun);

    resize(461, 500);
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
    m_pToolBar = new QToolBar(this);
    QPalette barPalette;
    for (QPalette::ColorRole role : {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Mid,
             QPalette::Shadow, QPalette::Window, QPalette::Button})
        barPalette.setBrush(QPalette::All, role, QBrush(table_toolbarBackColor));
    m_pToolBar->setPalette(barPalette);
    m_pToolBar->setAutoFillBackground(true);
    m_pToolBar->setMovable(false);
    m_pToolBar->resize(200, 26);
    m_pToolBar->setStyleSheet(QStringLiteral("QToolBar { border:none;}"));
    m_pToolBar->setIconSize(QSize(24, 24));

    struct Entry {
        const char* text;
        MultiActionKeyType key;
        const char* picture;
        void (CTableWindow::*slot)();
    };
    const Entry entries[] = {
        {QT_TR_NOOP("Font Settings"), MultiActionKeyType(43), "Properties", &CTableWindow::on_btn_font_clicked},
        {QT_TR_NOOP("Print"), MultiActionKeyType(42), "Print", &CTableWindow::on_btn_print_clicked},
    };
    for (const Entry& entry : entries) {
        const QString base = QStringLiteral("://images/table/") + QLatin1String(entry.picture);
        auto* action = new MultiAction(QIcon(base + QStringLiteral("_normal.png")), tr(entry.text), this);
        action->setKey(entry.key);
        action->setPressedIcon(QIcon(base + QStringLiteral("_press.png")));
        action->setHoverIcon(QIcon(base + QStringLiteral("_Rollover.png")));
        action->setDisabledIcon(QIcon(base + QStringLiteral("_disable.png")));
        connect(action, &QAction::triggered, this, entry.slot);
        m_ToolBarActions.append(action);
    }
    for (MultiAction* action : m_ToolBarActions) {
        m_pToolBar->addAction(action);
        QWidget* button = m_pToolBar->widgetForAction(action);
        action->setAssociatedWidget(button);
        button->installEventFilter(action);
    }

    QPushButton* toggle = ui->btn_toggleToolBar;
    toggle->setText(QString());
    toggle->setIcon(QIcon(QStringLiteral(":/images/table/Closing-toolbar.png")));
    toggle->setFlat(true);
    toggle->setCheckable(true);
    toggle->setAutoFillBackground(true);
    toggle->setPalette(barPalette);
    ui->hl_toolBar->addWidget(m_pToolBar);
    connect(toggle, &QPushButton::clicked, this, &CTableWindow::OnToolBarToggle);
}

void CTableWindow::OnToolBarToggle()
{
    if (m_pToolBar->isVisible()) {
        ui->btn_toggleToolBar->setIcon(QIcon(QStringLiteral(":/images/table/Opening-toolbar.png")));
        m_pToolBar->hide();
    } else {
        ui->btn_toggleToolBar->setIcon(QIcon(QStringLiteral(":/images/table/Closing-toolbar.png")));
        m_pToolBar->show();
    }
}

void CTableWindow::SetToolBarEnabled(bool enabled)
{
    if (m_pToolBar)
        m_pToolBar->setEnabled(enabled);
}

bool CTableWindow::isFollowing() const
{
    return ui->cb_trackData->isChecked();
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
    if (m_bRunning) {
        event->ignore();
        return;
    }
    if (WindowsManager().IsCurrentTableWindow(this))
        WindowsManager().SetLastTableActive(this);
    CPradovalWindow::closeEvent(event);
}

bool CTableWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pRowBar && watched == ui->tableView_data && event->type() == QEvent::Resize)
        UpdateRowWindow();
    // The wheel over the grid moves the rows in view.
    if (m_pRowBar && watched == ui->tableView_data->viewport() && event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(m_pRowBar, event);
        return true;
    }
    return CPradovalWindow::eventFilter(watched, event);
}

void CTableWindow::UpdateRowWindow()
{
    if (!m_pRowBar || !m_pDataModel)
        return;
    const int visible = qMax(1, getCurrentVisibleRowsCount());
    // One row more than fit: the last one shows in part.
    m_pDataModel->setWindowRows(visible + 1);
    m_pRowBar->setRange(0, qMax(0, m_pDataModel->totalRows() - visible));
    m_pRowBar->setPageStep(visible);
    m_pDataModel->setFirstRow(m_pRowBar->value());
    ui->tableView_data->viewport()->update();
}

void CTableWindow::mousePressEvent(QMouseEvent* event)
{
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
        CSetupInfo::Locker lock(&m_Setup);
        samples = m_Setup.m_NumberOfSamples;
    }
    setTableSizeAccordingToData(keys.size() + 2, samples);
    clearTable(true);
    return keys;
}

void CTableWindow::StartRunning()
{
    if (!WindowsManager().IsCurrentTableWindow(this))
        return;
    SetToolBarEnabled(false);
    ui->cb_trackData->setChecked(true);
    m_bRunning = true;
    m_bNewData = false;

    CDataBranch* manualX = m_Store.GetXManualBranch();
    CDataFolder* run = m_Store.GetLastDataFolder();
    if (run) {
        const QVector<int> keys = EmptyTableForRun(*run);
        for (int key : keys) {
            CDataBranch* series = m_Store.GetDataBranch(key);
            if (!series)
                continue;
            QColor colour = series->m_Color;
            const int kind = series->m_Kind;
            const bool ownColour = kind == SpecialSensorFunction || kind == SpecialSensorFittedCurve
                || kind == SpecialSensorTimer || kind == SpecialSensorManualX;
            if (!ownColour) {
                // No measurement of the set-up matches (the set-up changed, or
                // the kind is no catalogue slot): the series' own colour.
                CSetupInfo::Locker lock(&m_Setup);
                if (CMeasurementSetup* measurement
                    = m_Setup.Measurement(series->m_SensorListIndex, kind, series->m_MeasurementIndex))
                    colour = measurement->color;
            }
            addColumnByKey(key, &colour);
            CTableColumn* time = m_pHeaderDelegate->timeColumn();
            time->m_Name = !manualX && series->m_RateCode == 0 ? tr("Samples") : tr("Time");
            time->m_FolderName = QLatin1String("");
        }
    }
    initTableAccordingToSetup();
    m_pRefreshTimer->start();
}

void CTableWindow::UpdateNewData()
{
    // Coalesced: the refresh timer repaints from the series as they are then.
    if (m_bRunning)
        m_bNewData = true;
}

void CTableWindow::RefreshLiveRows()
{
    if (!m_bNewData)
        return;
    m_bNewData = false;
    const int rows = m_pDataDelegate->getMaxSizeDataColumn();
    // A run past the set-up's sample count (continuous sampling) keeps growing.
    if (rows > m_pDataModel->totalRows())
        m_pDataModel->growRowCount(rows);
    ui->tableView_data->viewport()->update();
    if (isFollowing())
        m_pRowBar->setValue(rows - getCurrentVisibleRowsCount());
}

void CTableWindow::onVerticalSliderPressed()
{
    ui->cb_trackData->setChecked(false);
}

void CTableWindow::EndRunning()
{
    // The samples stored since the last tick are shown once more.
    if (m_bRunning) {
        m_bNewData = true;
        RefreshLiveRows();
    }
    m_pRefreshTimer->stop();
    SetToolBarEnabled(true);
    m_bRunning = false;
    ui->tableView_data->viewport()->update();
}

void CTableWindow::LoggerDownloadNewData(bool)
{
    if (!WindowsManager().IsCurrentTableWindow(this))
        return;
    CDataFolder* run = m_Store.GetLastDataFolder();
    if (!run)
        return;
    const int downloaded = m_Setup.m_DownloadSampleCount;
    setTableSizeAccordingToData(run->GetNumberBranches() + 2, downloaded);
    clearTable(true);
    insertAllFolderBranches(run->m_Key);
}

void CTableWindow::StartVideoAnalysisRun(int folderKey)
{
    if (!WindowsManager().IsCurrentTableWindow(this))
        return;
    SetToolBarEnabled(false);
    ui->cb_trackData->setChecked(true);
    m_bRunning = true;
    if (CDataFolder* run = m_Store.GetDataFolder(folderKey)) {
        const QVector<int> keys = EmptyTableForRun(*run);
        for (int key : keys) {
            CDataBranch* series = m_Store.GetDataBranch(key);
            if (series && series->m_Kind == SpecialSensorVideoTrack) {
                const QColor colour = series->m_Color;
                addColumnByKey(key, &colour);
            }
        }
    }
    initTableAccordingToSetup();
    m_pRefreshTimer->start();
}

void CTableWindow::StopVideoAnalysisRun()
{
    EndRunning();
}

// ---------------------------------------------------------------- video playback

void CTableWindow::OnVideoPlaybackStart(int folderKey)
{
    m_bPlaybackFollow = false;
    const QList<CTableColumn*>& columns = m_pColumns ? m_pColumns->Data() : QList<CTableColumn*>();
    for (int i = columns.size() - 1; i >= 0; --i) {
        CDataBranch* series = m_Store.GetDataBranch(columns.at(i)->m_Key);
        if (series && series->m_OwnerKey == folderKey) {
            m_bPlaybackFollow = true;
            break;
        }
    }
}

void CTableWindow::onVideoPlaybackStart(int folderKey)
{
    if (!WindowsManager().IsCurrentTableWindow(this))
        return;
    clearTable(false);
    insertAllFolderBranches(folderKey);
    updateTable();
}

void CTableWindow::OnVideoPlaybackSample(int sample)
{
    if (!m_bPlaybackFollow)
        return;
    m_pDataDelegate->setPlaybackRowLimit(sample);
    ui->tableView_data->viewport()->update();
    if (isFollowing())
        m_pRowBar->setValue(sample - getCurrentVisibleRowsCount() + 1);
}

void CTableWindow::OnVideoPlaybackStop()
{
    if (m_pDataDelegate) {
        m_pDataDelegate->setPlaybackRowLimit(-1);
        ui->tableView_data->viewport()->update();
    }
    m_bPlaybackFollow = false;
}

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
    if (!m_pColumns->RemoveSeries(key))
        return;
    updateTable();
    notifyHasNewDataToSave();
}

void CTableWindow::removeColumnFromTable(int column)
{
    if (column < 2)
        return;
    // Titled with the application's title, as the main window translates it.
    const QString title = QCoreApplication::translate("MainWindow", "Velmo");
    const QMessageBox::StandardButton answer = m_Prompts.Question(nullptr, title, tr("Remove column?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes || !m_pColumns->RemoveAt(column))
        return;
    updateTable();
    notifyHasNewDataToSave();
}

void CTableWindow::clearTable(bool repaint)
{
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
    m_pDataModel->resizeTable(qMax(columns, MinColumns), qMax(rows, MinRows));
    m_pHeaderModel->setColumnCount(qMax(columns, MinColumns));
}

void CTableWindow::updateTable()
{
    ui->tableView_header->viewport()->update();
    ui->tableView_data->viewport()->update();
}

void CTableWindow::initTableAccordingToSetup()
{
    m_pHeaderDelegate->indexColumn()->setColumnWidth(m_pDataDelegate->getIndexColumnMaxWidthInPxls());
    ui->tableView_data->resizeColumnToContents(0);
    ui->tableView_header->resizeRowsToContents();
    ui->tableView_header->resizeColumnToContents(0);
}

int CTableWindow::getCurrentVisibleRowsCount() const
{
    int rowHeight = ui->tableView_data->verticalHeader()->defaultSectionSize();
    if (rowHeight <= 0)
        rowHeight = qMax(1, m_pHeaderDelegate->indexColumn()->m_CellHeight);
    return ui->tableView_data->height() / rowHeight;
}

void CTableWindow::changeAllTableColumnsDefaultSize(int width, int height)
{
    for (CTableColumn* column : m_pColumns->Grid()) {
        if (width > 0)
            column->m_DefaultWidth = width;
        if (height > 0)
            column->m_CellHeight = height;
    }
}

void CTableWindow::changeTableDefaultTextCellSize(int width, int height)
{
    changeAllTableColumnsDefaultSize(width, height);
    for (QTableView* grid : {ui->tableView_header, ui->tableView_data}) {
        grid->verticalHeader()->setDefaultSectionSize(height);
        grid->horizontalHeader()->setDefaultSectionSize(width);
    }
    ui->tableView_header->setFixedHeight(height + CTableModel::COLUMN_ICON_HEIGHT);
    UpdateRowWindow();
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
    m_pPrinter->Print(printer);
}

int CTableWindow::getMaxFontPointSize() const
{
    return m_pPrinter->MaxFontPointSize();
}
