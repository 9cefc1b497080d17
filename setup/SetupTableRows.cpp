/*
 * Builds and tears down the rows of a table widget and finds them again by channel. Insert stores
 * the channel in the first column's item, and lookups by channel scan those items anew, so they
 * stay right when an insertion shifts rows. Place, Highlight and FitHeight take a row number
 * instead, so a row must be inserted before its cells are placed.
 */
#include "setup/SetupTableRows.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

// Kept with a row's first item: the channel the row serves.
constexpr int ChannelRole = Qt::UserRole + 1;

constexpr int RowHeight = 70;
constexpr int MeasurementHeight = 37;

} // namespace

CSetupTableRows::CSetupTableRows(QTableWidget& table, int columns, std::function<void(QWidget*)> retire)
    : m_Table(table)
    , m_Columns(columns)
    , m_Retire(std::move(retire))
{
    Q_ASSERT(m_Retire);
}

void CSetupTableRows::Insert(int channel)
{
    // Rows stand in channel order.
    int row = m_Table.rowCount();
    for (int r = 0; r < m_Table.rowCount(); ++r) {
        // With rows for channels 0, 2 and 5, channel 3 stops at row 2 and pushes 5 down; with no
        // higher channel the row goes last.
        if (ChannelOf(r) > channel) {
            row = r;
            break;
        }
    }
    m_Table.insertRow(row);
    for (int column = 0; column < m_Columns; ++column) {
        auto* item = new QTableWidgetItem;
        item->setBackground(Background(channel));
        if (column == 0)
            item->setData(ChannelRole, channel);
        m_Table.setItem(row, column, item);
    }
    m_lastInserted = row;
}

void CSetupTableRows::RemoveAll()
{
    // From the last row up, so a removal never shifts a row still to be visited.
    for (int row = m_Table.rowCount() - 1; row >= 0; --row) {
        // The callback also gets null, for a column without a cell widget, and must accept it.
        for (int column = 0; column < m_Columns; ++column)
            m_Retire(m_Table.cellWidget(row, column));
        m_Table.removeRow(row);
    }
    m_lastInserted = -1;
}

int CSetupTableRows::Count() const
{
    return m_Table.rowCount();
}

int CSetupTableRows::ChannelOf(int row) const
{
    const QTableWidgetItem* item = m_Table.item(row, 0);
    return item ? item->data(ChannelRole).toInt() : -1;
}

int CSetupTableRows::RowOf(int channel) const
{
    // Exactly the channel's row: a lookup that fell back on another row would
    // show or change another channel's sensor.
    for (int row = 0; row < m_Table.rowCount(); ++row) {
        if (ChannelOf(row) == channel)
            return row;
    }
    return -1;
}

QWidget* CSetupTableRows::CellAt(int channel, int column) const
{
    const int row = RowOf(channel);
    return row < 0 ? nullptr : m_Table.cellWidget(row, column);
}

QTableWidgetItem* CSetupTableRows::ItemAt(int channel, int column) const
{
    const int row = RowOf(channel);
    return row < 0 ? nullptr : m_Table.item(row, column);
}

void CSetupTableRows::Place(int row, int column, QWidget* cell, int width)
{
    m_Retire(m_Table.cellWidget(row, column));
    m_Table.setCellWidget(row, column, cell);
    // Never narrower than the column's title in the header's font.
    m_Table.setColumnWidth(column, qMax(width, m_Table.horizontalHeader()->sectionSizeHint(column)));
}

void CSetupTableRows::Highlight(int row, int column, bool on)
{
    // Switching off recomputes the colour from the channel, not the row number.
    if (QTableWidgetItem* item = m_Table.item(row, column))
        item->setBackground(on ? m_highlightColor : Background(ChannelOf(row)));
}

void CSetupTableRows::FitHeight(int row, int measurements)
{
    const int height = MeasurementHeight * measurements;
    // One measurement needs 37 and gets 70; two need 74 and get 74.
    m_Table.setRowHeight(row, height > RowHeight - 1 ? height : RowHeight);
}
