#pragma once

#include <QList>
#include <QPair>

#include <functional>

class CDataManager;
class CSensorInfo;
class CTableColumn;
class CTableDelegate;
class CTableDelegate_Header;
class QColor;
class QDataStream;
class QFontMetrics;
class QPaintDevice;
class QString;

// The column set of a table window: which series it shows, in display order,
// and the cell sizes their fonts and texts need. The list itself lives in the
// header delegate, which shares it with the data delegate so that both grids
// paint one layout; this object owns the data columns in it, creates them from
// series and deletes them (the last first) as they go. Grid column 0 is the
// index column, 1 the time column, c >= 2 data column c - 2.
class CTableColumns
{
public:
    static constexpr int WidthMargin = 30; // pixels added to every width computed from a font
    static constexpr int TitlePadding = 10; // pixels around a header title, its border included
    // Tags of the table block of a workspace file, after the start tag the
    // workspace saver writes.
    enum BlockTag : qint16 {
        TagTableStart = 1107,
        TagDataColumn = 14, // a column record each
        TagIndexColumn = 15,
        TagTimeColumn = 16,
        TagTableEnd = 1108,
    };

    CTableColumns(CTableDelegate_Header& header, const CTableDelegate& data, CDataManager& store,
        const CSensorInfo& catalogue);
    ~CTableColumns(); // deletes every data column
    CTableColumns(const CTableColumns&) = delete;
    CTableColumns& operator=(const CTableColumns&) = delete;

    // The index and time columns, then the data columns: grid order.
    QList<CTableColumn*> Grid() const;

    // Appends a column; the set owns it from now on.
    void Add(CTableColumn* column);
    // A column for the series key in colour (null or invalid: the series' own);
    // false when no series has the key.
    bool AddSeries(int key, const QColor* colour = nullptr);
    // A column for every series of a run and the series derived from them.
    void AddRun(int folderKey);
    bool Shows(int key) const;
    // The data column of the series; false when none shows it.
    bool RemoveSeries(int key);
    // A data column by grid column; false outside the data columns.
    bool RemoveAt(int column);
    void Clear();
    // Exchanges two data columns given as grid columns; false when either is no
    // data column or they are the same.
    bool Swap(int column1, int column2);

    // (width, height) of a grid column's cells in metrics; (0, 0) outside the columns.
    QPair<int, int> CellSize(const QFontMetrics& metrics, int column) const;
    // The width a data column (a grid column) needs for its header's title
    // whole, in the column's font as drawn on device: the run's name over the
    // series' name and unit; 0 for any other column.
    int TitleWidth(int column, const QPaintDevice& device) const;

    // The block after its start tag: the index and time columns' records,
    // a record per data column, the end tag. The window's geometry record goes
    // first, through writeGeometry.
    void Save(QDataStream& out, const std::function<void()>& writeGeometry) const;
    // Reads the block after its start tag (readGeometry reads the geometry
    // record at its tag and says how it went): LoadOk, LoadCutShort when the
    // stream ends (or fails) first, LoadUnknownTag for a tag that is no part
    // of the block. The columns read before a failure stay. On success the
    // index column is sized to its font.
    int Load(QDataStream& in, const std::function<int()>& readGeometry);

    // Whether a dragged series may join: same kind family and sample interval
    // as the first data column's.
    bool MatchesFirst(int key) const;
    // The series keys of a drag text ("name,key,key..."): the later parts that
    // are whole numbers of 0 or more.
    static QList<int> DraggedKeys(const QString& text);

private:
    CTableDelegate_Header& m_Header;
    const CTableDelegate& m_DataGrid;
    CDataManager& m_Store;
    const CSensorInfo& m_Catalogue;
};
