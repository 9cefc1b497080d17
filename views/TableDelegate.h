#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QStyledItemDelegate>

#include "views/TableRows.h"

class CDataBranch;
class CDataManager;
class CPromptService;
class CSetupInfo;
class CTableColumn;

// The delegate of a table window's data grid: it holds the column layout
// (index column, time column, then the data columns in display order), makes
// the text of every cell afresh from the series at each paint, paints every
// cell itself and edits data cells by writing into the series. Grid column 0 is
// the index column, 1 the time column, c >= 2 data column c - 2.
class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // store and setup may be null (the header grid's delegate reads no series).
    CTableDelegate(CPromptService& prompts, CDataManager* store, const CSetupInfo* setup, QObject* parent);
    ~CTableDelegate() override;

    void initIndexColumn();
    void initTimeColumn();
    // Works on the layout of other (the header delegate) from now on.
    void shareColumns(CTableDelegate& other);

    QList<CTableColumn*>& columns() { return *m_pColumns; }
    const QList<CTableColumn*>& columns() const { return *m_pColumns; }
    CTableColumn* indexColumn() const { return m_pIndexColumn; }
    CTableColumn* timeColumn() const { return m_pTimeColumn; }
    int dataColumnCount() const { return m_pColumns->size(); }
    // The column of a grid column, or null past the last data column.
    CTableColumn* gridColumn(int column) const;

    QFont getDefaultFont() const { return m_DefaultFont; }
    void setDefaultFont(const QFont& font) { m_DefaultFont = font; }
    void setBorderColor(const QColor& colour) { m_BorderColor = colour; }
    void setPlaybackRowLimit(int row) { m_PlaybackRowLimit = row; }
    int playbackRowLimit() const { return m_PlaybackRowLimit; }

    QFont getColumnFont(int column) const;
    int getColumnIndexByKey(int key) const;
    QString getIndexColumnTextByRow(int row) const;
    QString getTimeColumnTextByRow(int row) const;
    // column: position in the data column list.
    QString getDataText(int row, int column) const;
    // The number of rows that hold data.
    int getMaxSizeDataColumn() const;
    int getIndexColumnMaxWidthInPxls() const;
    // Grid column first.
    bool isCellEditable(int column, int row) const;
    void setCurrentPressedIndex(int row, int column);
    // Writes sample index of the series; true (and cellValChanged) when the
    // series holds that sample.
    bool changeModelCellData(int key, int index, double value);
    void paintCellBorders(QPainter* painter, const QStyleOptionViewItem& option, bool top, bool right, bool bottom,
        bool left) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    void saveCellVal(double aCellVal);
    // A sample was changed by an edit.
    void cellValChanged(int branchKey, int index);

public slots:
    void onSaveCellVal(double aCellVal);

protected:
    // The series of a data column (position in the list), or null.
    CDataBranch* SeriesOf(int column) const;
    QColor Background(const QModelIndex& index) const;

    CPromptService& m_Prompts;
    QList<CTableColumn*> m_OwnColumns;
    QList<CTableColumn*>* m_pColumns = &m_OwnColumns;
    CTableColumn* m_pIndexColumn = nullptr;
    CTableColumn* m_pTimeColumn = nullptr;
    bool m_OwnsFixedColumns = false;
    QFont m_DefaultFont;
    QColor m_CellColor {238, 238, 238};
    QColor m_PressedCellColor {174, 174, 174};
    CDataManager* m_pDataManager;
    const CSetupInfo* m_pSetup;
    int m_PressedRow = -1;
    int m_PressedColumn = -1;
    double m_SavedCellValue = 0.0;
    QColor m_BorderColor;
    int m_PlaybackRowLimit = -1;
    CTableRows m_Rows; // which sample each row shows
};

// The delegate of the one-row header grid: an icon strip above a two-line title
// per column. Header cells are never edited.
class CTableDelegate_Header : public CTableDelegate
{
    Q_OBJECT

public:
    CTableDelegate_Header(CPromptService& prompts, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
