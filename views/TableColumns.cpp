/*
 * Manages the data columns of a table by editing a list that lives in the header delegate. Series
 * are looked up in the store by key, and their names, units, colours and icons are copied into new
 * columns, so a later change to a series does not reach its column by itself. Positions passed in
 * are grid columns, where the first data column is 2, while the list and getColumnIndexByKey count
 * from 0. The header delegate must outlive this object, whose destructor still empties that list.
 * Save and Load pass the same list through a tagged block.
 */
#include "views/TableColumns.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/RecordStream.h"
#include "drawing/Drawing.h"
#include "sensors/SensorInfo.h"
#include "views/TableColumn.h"
#include "views/TableDelegate.h"
#include "windowbase/PradovalWindow.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>
#include <memory>
#include <utility>

CTableColumns::CTableColumns(CTableDelegate_Header& header, const CTableDelegate& data, CDataManager& store,
    const CSensorInfo& catalogue)
    : m_Header(header)
    , m_DataGrid(data)
    , m_Store(store)
    , m_Catalogue(catalogue)
{
}

CTableColumns::~CTableColumns()
{
    Clear();
}

QList<CTableColumn*> CTableColumns::Grid() const
{
    // A copy of the list with the same pointers: reordering it does not move a column in the
    // table, and the columns must not be deleted through it.
    QList<CTableColumn*> all = m_Header.columns();
    all.prepend(m_Header.timeColumn());
    all.prepend(m_Header.indexColumn());
    return all;
}

void CTableColumns::Add(CTableColumn* column)
{
    m_Header.columns().append(column);
}

// Does not look for a column that already shows the key, so a second call appends a second one;
// Shows answers that question.
bool CTableColumns::AddSeries(int key, const QColor* colour)
{
    CDataBranch* series = m_Store.GetDataBranch(key);
    if (!series)
        return false;
    CDataFolder* run = m_Store.GetDataFolderByBranch(key);
    auto* column = new CTableColumn;
    column->ShowSeries(key, series->Name(), run ? run->Name() : QLatin1String(""), series->Unit());
    column->SetIcon(series->Kind() == SpecialSensorNone
            ? m_Catalogue.Slot(0)->m_Icon
            : GetSensorIcon(m_Catalogue, series->Kind(), series->SensorId()));
    column->SetColour(colour && colour->isValid() ? *colour : series->Color());
    column->setColumnFont(m_DataGrid.getDefaultFont());
    Add(column);
    return true;
}

void CTableColumns::AddRun(int folderKey)
{
    if (!m_Store.GetDataFolder(folderKey))
        return;
    QList<int> keys;
    m_Store.GetAllFolderAssociatedKeys(folderKey, keys);
    for (int key : keys)
        AddSeries(key);
}

bool CTableColumns::Shows(int key) const
{
    return m_Header.getColumnIndexByKey(key) >= 0;
}

bool CTableColumns::RemoveSeries(int key)
{
    const int position = m_Header.getColumnIndexByKey(key);
    if (position < 0)
        return false;
    delete m_Header.columns().takeAt(position);
    return true;
}

bool CTableColumns::RemoveAt(int column)
{
    // The index and time columns cannot be removed. With 3 data columns, 2 to 4 are accepted and 5
    // is refused.
    if (column < 2 || column - 2 >= m_Header.columns().size())
        return false;
    delete m_Header.columns().takeAt(column - 2);
    return true;
}

// Leaves the index and time columns alone: they belong to the delegate that created them.
void CTableColumns::Clear()
{
    QList<CTableColumn*>& columns = m_Header.columns();
    while (!columns.isEmpty())
        delete columns.takeLast();
}

bool CTableColumns::Swap(int column1, int column2)
{
    QList<CTableColumn*>& columns = m_Header.columns();
    const int a = column1 - 2;
    const int b = column2 - 2;
    if (a < 0 || b < 0 || a >= columns.size() || b >= columns.size() || a == b)
        return false;
    columns.swapItemsAt(a, b);
    return true;
}

// Returns the bare need of the texts; the caller adds WidthMargin, as Load does. The height has
// room for two lines. With 3 data columns the valid range is 0 to 4.
QPair<int, int> CTableColumns::CellSize(const QFontMetrics& metrics, int column) const
{
    const QList<CTableColumn*>& columns = m_Header.columns();
    if (column < 0 || column > columns.size() + 1)
        return qMakePair(0, 0);
    const int height = 2 * metrics.height();
    if (column == 0)
        return qMakePair(metrics.horizontalAdvance(QString::number(m_DataGrid.getMaxSizeDataColumn())), height);
    if (column == 1) {
        const CTableColumn* time = m_Header.timeColumn();
        return qMakePair(
            qMax(metrics.horizontalAdvance(time->Name()), metrics.horizontalAdvance(time->FolderName())), height);
    }
    const CTableColumn* c = columns.at(column - 2);
    // The value part comes from the catalogue range of the series' kind; a
    // series that is gone, or of a kind outside the catalogue, has none and
    // gets the width of a new column.
    int valueWidth = CTableColumn::COLUMN_CELL_BASE_WIDTH - WidthMargin;
    const CDataBranch* series = m_Store.GetDataBranch(c->Key());
    if (series && series->Kind() >= 0 && series->Kind() < SensorSlotCount) {
        const CSensorMeasuremntInfo& first = m_Catalogue.Slot(series->Kind())->m_Measurements[0];
        // Limits the value before dropping its fraction, because converting a double outside the
        // range of qint64 is undefined.
        auto whole = [](double v) {
            return QString::number(qint64(qBound(-9.0e15, v, 9.0e15)));
        };
        const QString low = whole(first.m_Min);
        const QString high = whole(first.m_Max);
        // For a range of -40 to 125 and 2 decimals, the wider of "-40" and "125" gets ".00" added,
        // for example "-40.00".
        const QString text = (metrics.horizontalAdvance(low) > metrics.horizontalAdvance(high) ? low : high)
            + QLatin1Char('.') + QString(qBound(0, c->Decimals(), 20), QLatin1Char('0'));
        valueWidth = metrics.horizontalAdvance(text);
    }
    const int width = qMax(
        valueWidth, qMax(metrics.horizontalAdvance(c->Name()), metrics.horizontalAdvance(c->FolderName())));
    return qMakePair(width, height);
}

// A text 83.2 pixels wide gives 84 + 10 = 94. The header then elides at 94 - 2 = 92, so the title
// fits whole.
int CTableColumns::TitleWidth(int column, const QPaintDevice& device) const
{
    const QList<CTableColumn*>& columns = m_Header.columns();
    if (column < 2 || column - 2 >= columns.size())
        return 0;
    const CTableColumn* c = columns.at(column - 2);
    // Advances are fractional: rounded down, the last letter would go.
    const QFontMetricsF metrics(c->getColumnFont(), &device);
    const qreal text = qMax(metrics.horizontalAdvance(c->FolderName()), metrics.horizontalAdvance(c->SeriesTitle()));
    // The header draws the title 2 pixels narrower than its cell, whose right
    // edge is its border.
    return int(std::ceil(text)) + TitlePadding;
}

// Needs at least one data column, since first() has nothing to return from an empty list. Equal
// intervals matter because the computed time column uses the first column's interval for all rows.
bool CTableColumns::MatchesFirst(int key) const
{
    const CDataBranch* first = m_Store.GetDataBranch(std::as_const(m_Header.columns()).first()->Key());
    const CDataBranch* series = m_Store.GetDataBranch(key);
    // Nothing to compare: a key that names no series adds nothing when dropped,
    // and a first column whose series is gone asks nothing of the others.
    if (!first || !series)
        return true;
    const bool kinds = series->Kind() == first->Kind()
        || (series->Kind() <= SpecialSensorFittedCurve && first->Kind() <= SpecialSensorFittedCurve);
    return kinds && series->SampleInterval() == first->SampleInterval();
}

QList<int> CTableColumns::DraggedKeys(const QString& text)
{
    QList<int> keys;
    // Empty parts are kept so that part 0 stays the name: ",12" still gives 12.
    // "Light,12,abc,-3,7" gives 12 and 7.
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (int i = 1; i < parts.size(); ++i) {
        bool ok = false;
        const int key = parts.at(i).toInt(&ok, 10);
        if (ok && key >= 0)
            keys.append(key);
    }
    return keys;
}

void CTableColumns::Save(QDataStream& out, const std::function<void()>& writeGeometry) const
{
    writeGeometry();
    out << qint16(TagIndexColumn);
    m_Header.indexColumn()->saveToFile(&out);
    out << qint16(TagTimeColumn);
    m_Header.timeColumn()->saveToFile(&out);
    for (const CTableColumn* column : std::as_const(m_Header.columns())) {
        out << qint16(TagDataColumn);
        column->saveToFile(&out);
    }
    out << qint16(TagTableEnd);
}

// Appends to the columns already there and does not clear them first. The store must hold the
// series by now, because icons are looked up during the read and are not in the record.
int CTableColumns::Load(QDataStream& in, const std::function<int()>& readGeometry)
{
    for (bool end = false; !end;) {
        qint16 tag = 0;
        if (!ReadRecordTag(&in, &tag))
            return CTableColumn::LoadCutShort;
        switch (tag) {
        case TagDataColumn: {
            // Owned here until Add takes it, so the return on an unknown tag deletes the column.
            auto column = std::make_unique<CTableColumn>();
            const int result = column->loadFromFile(&in, 0);
            if (const CDataBranch* series = m_Store.GetDataBranch(column->Key()))
                column->SetIcon(GetSensorIcon(m_Catalogue, series->Kind(), series->SensorId()));
            // A column cut short stays, as the columns before it do; a column
            // broken by a tag of its own it does not know is left out.
            if (result == CTableColumn::LoadUnknownTag)
                return CTableColumn::LoadUnknownTag;
            Add(column.release());
            if (result != CTableColumn::LoadOk)
                return CTableColumn::LoadCutShort;
            break;
        }
        case TagIndexColumn:
        case TagTimeColumn: {
            CTableColumn* column = tag == TagIndexColumn ? m_Header.indexColumn() : m_Header.timeColumn();
            const int result = column->loadFromFile(&in, 0);
            if (tag == TagTimeColumn)
                column->SetIcon(QPixmap(QStringLiteral(":/images/Setup/watch-Icon.png")));
            if (result != CTableColumn::LoadOk)
                return result == CTableColumn::LoadUnknownTag ? CTableColumn::LoadUnknownTag
                                                              : CTableColumn::LoadCutShort;
            break;
        }
        case CPradovalWindow::TagGeometryStart: {
            // The callback must answer with the load codes of CTableColumn: anything but LoadOk
            // ends the read and is passed on unchanged.
            const int result = readGeometry();
            if (result != CTableColumn::LoadOk)
                return result;
            break;
        }
        case TagTableEnd:
            end = true;
            break;
        default:
            // A value of unknown size may follow: reading on would take its
            // bytes for the next tags.
            return CTableColumn::LoadUnknownTag;
        }
    }
    // Done last, because the width depends on the longest series among the columns just read. For
    // 1500 rows it is the width of "1500" plus 30.
    CTableColumn* index = m_Header.indexColumn();
    index->setColumnWidth(CellSize(QFontMetrics(index->getColumnFont()), 0).first + WidthMargin);
    return CTableColumn::LoadOk;
}
