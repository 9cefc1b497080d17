/*
 * Scrolls a long table through a grid that holds barely more rows than fit on screen. A scroll bar
 * of its own picks the first table row, the model shifts its rows by it, and the viewport is
 * repainted. Update fits window and bar to the grid's height after a resize, a model reset or an
 * insertion. During a run, notices of new data only set a flag, which a timer turns into repaints;
 * playback moves the rows sample by sample instead.
 */
#include "views/TableRowWindow.h"

#include "views/TableColumn.h"
#include "views/TableDelegate.h"
#include "views/TableModel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

CTableRowWindow::CTableRowWindow(QTableView& grid, CTableModel& rows, CTableDelegate& cells,
    const CTableDelegate_Header& header, QCheckBox& follow, QWidget& barParent, QVBoxLayout& column)
    : m_Grid(grid)
    , m_Rows(rows)
    , m_Cells(cells)
    , m_Header(header)
    , m_Follow(follow)
{
    // The grid's own bar would span only the few rows in the window.
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_bar = new QScrollBar(Qt::Vertical, &barParent);
    m_bar->setObjectName(QStringLiteral("dataScrollBar"));
    auto* gridRow = new QHBoxLayout;
    gridRow->setSpacing(0);
    // Taken before the grid leaves the layout, as its index is lost afterwards.
    const int place = column.indexOf(&grid);
    column.removeWidget(&grid);
    gridRow->addWidget(&grid);
    gridRow->addWidget(m_bar);
    column.insertLayout(place, gridRow);
    QObject::connect(m_bar, &QScrollBar::valueChanged, &m_connections, [this](int first) {
        // An open cell editor belongs to a row of the grid, which is about to
        // show another table row: its value goes to the sample it was opened
        // on, and it closes.
        for (QLineEdit* editor : m_Grid.viewport()->findChildren<QLineEdit*>()) {
            emit m_Cells.commitData(editor);
            emit m_Cells.closeEditor(editor);
        }
        // Only after the editors have committed, so that a row worked out through the model during
        // the commit is still the old one.
        m_Rows.setFirstRow(first);
        m_Grid.viewport()->update();
    });
    QObject::connect(&rows, &QAbstractItemModel::modelReset, &m_connections, [this] { Update(); });
    QObject::connect(&rows, &QAbstractItemModel::rowsInserted, &m_connections, [this] { Update(); });

    m_refresh.setInterval(RefreshMs);
    QObject::connect(&m_refresh, &QTimer::timeout, [this] { Refresh(); });
}

int CTableRowWindow::VisibleRows() const
{
    int rowHeight = m_Grid.verticalHeader()->defaultSectionSize();
    // Falls back to the header's cell height, at least 1, so that the division below is never by
    // zero.
    if (rowHeight <= 0)
        rowHeight = qMax(1, m_Header.indexColumn()->CellHeight());
    return m_Grid.height() / rowHeight;
}

// May run inside itself: setWindowRows can reset the model, which calls Update again. The inner
// call finds the window already at that size, so it goes no deeper.
void CTableRowWindow::Update()
{
    const int visible = qMax(1, VisibleRows());
    // One row more than fit: the last one shows in part.
    m_Rows.setWindowRows(visible + 1);
    // With 100 rows and 20 visible the bar ends at 80, where rows 80 to 99 all show in full.
    m_bar->setRange(0, qMax(0, m_Rows.totalRows() - visible));
    m_bar->setPageStep(visible);
    // The bar signals only a changed value, so the first row is also set directly.
    m_Rows.setFirstRow(m_bar->value());
    m_Grid.viewport()->update();
}

bool CTableRowWindow::Filter(QObject* watched, QEvent* event)
{
    if (watched == &m_Grid && event->type() == QEvent::Resize)
        Update();
    // The wheel over the grid moves the rows in view.
    if (watched == m_Grid.viewport() && event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(m_bar, event);
        // Stops the event here, so the grid does not scroll by itself as well; a resize is passed
        // on.
        return true;
    }
    return false;
}

bool CTableRowWindow::Following() const
{
    return m_Follow.isChecked();
}

void CTableRowWindow::StopFollowing()
{
    m_Follow.setChecked(false);
}

void CTableRowWindow::BeginRun(bool dropNotices)
{
    m_Follow.setChecked(true);
    m_running = true;
    // A notice that is kept is handled at the first timer tick.
    if (dropNotices)
        m_newData = false;
    m_refresh.start();
}

// Only sets a flag, so many samples between two ticks cost one repaint. Notices outside a run are
// ignored.
void CTableRowWindow::NoteNewData()
{
    if (m_running)
        m_newData = true;
}

void CTableRowWindow::Refresh()
{
    if (!m_newData)
        return;
    m_newData = false;
    const int rows = m_Cells.getMaxSizeDataColumn();
    // A run past the set-up's sample count (continuous sampling) keeps growing.
    if (rows > m_Rows.totalRows())
        m_Rows.growRowCount(rows);
    m_Grid.viewport()->update();
    if (Following())
        m_bar->setValue(rows - VisibleRows());
}

void CTableRowWindow::EndRun()
{
    if (m_running) {
        // Forces a last refresh for samples that came after the latest tick.
        m_newData = true;
        Refresh();
    }
    m_refresh.stop();
    m_running = false;
    m_Grid.viewport()->update();
}

void CTableRowWindow::PlaybackSample(int sample)
{
    if (!m_playbackFollow)
        return;
    // The limit follows the sample even when the view does not. When following, sample 50 with 20
    // visible rows puts row 31 first, so rows 31 to 50 show; the 1 is added because sample is an
    // index, not a count.
    m_Cells.setPlaybackRowLimit(sample);
    m_Grid.viewport()->update();
    if (Following())
        m_bar->setValue(sample - VisibleRows() + 1);
}

void CTableRowWindow::PlaybackStop()
{
    // -1 is the value the delegate starts with. With the flag cleared, later samples are ignored
    // until it is set again.
    m_Cells.setPlaybackRowLimit(-1);
    m_Grid.viewport()->update();
    m_playbackFollow = false;
}
