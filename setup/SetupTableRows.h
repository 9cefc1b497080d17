#pragma once

#include <QColor>

#include <functional>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

// The rows of the full set-up window's sensor table, each serving one logger
// channel for its whole life: the channel is kept with the row (in its first
// column's item), rows stand in channel order, and every lookup finds exactly
// that channel's row or none. Rows alternate two backgrounds by channel.
class CSetupTableRows
{
public:
    // retire silences a cell leaving the table, which deletes it only later.
    CSetupTableRows(QTableWidget& table, int columns, std::function<void(QWidget*)> retire);

    // A row for the channel, in channel order, its items in the row's
    // background; the row being built from now on.
    void Insert(int channel);
    // Every row, each cell retired first; no row is being built.
    void RemoveAll();
    int Count() const;
    // The row inserted last, -1 when none is being built.
    int LastInserted() const { return m_lastInserted; }
    // The row that serves the channel, -1 when none does.
    int RowOf(int channel) const;
    // The channel a row serves, -1 for no such row.
    int ChannelOf(int row) const;
    QWidget* CellAt(int channel, int column) const;
    QTableWidgetItem* ItemAt(int channel, int column) const;
    QColor Background(int channel) const { return channel % 2 ? m_oddRowColor : m_evenRowColor; }

    // Puts cell in the row's column (retiring the one there), the column at
    // least width wide and never narrower than its title.
    void Place(int row, int column, QWidget* cell, int width);
    // A cell that serves something present shows the highlight, another the
    // row's background.
    void Highlight(int row, int column, bool on);
    // The row as high as its cells' lines for that many measurements, and
    // never lower than a row of one.
    void FitHeight(int row, int measurements);

private:
    QTableWidget& m_Table;
    const int m_Columns;
    const std::function<void(QWidget*)> m_Retire;
    const QColor m_oddRowColor {227, 227, 227};
    const QColor m_evenRowColor {255, 255, 255};
    const QColor m_highlightColor {179, 203, 227};
    int m_lastInserted = -1;
};
