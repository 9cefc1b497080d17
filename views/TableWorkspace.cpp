// The table block of the workspace file: the geometry record, the index and
// time columns' records, one record per data column, the end tag.

#include "views/TableWindow.h"

#include "core/DataManager.h"
#include "core/RecordStream.h"
#include "drawing/Drawing.h"
#include "ui_CTableWindow.h"
#include "views/TableColumn.h"
#include "views/TableDelegate.h"
#include "views/TableModel.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QHeaderView>

#include <memory>

int CTableWindow::saveToFile(QDataStream* stream)
{
    CPradovalWindow::saveToFile(stream);
    QDataStream& out = *stream;
    out << qint16(TagIndexColumn);
    m_pHeaderDelegate->indexColumn()->saveToFile(stream);
    out << qint16(TagTimeColumn);
    m_pHeaderDelegate->timeColumn()->saveToFile(stream);
    for (const CTableColumn* column : m_pColumns->Data()) {
        out << qint16(TagDataColumn);
        column->saveToFile(stream);
    }
    out << qint16(TagTableEnd);
    return 0;
}

int CTableWindow::loadFromFile(QDataStream* stream)
{
    for (bool end = false; !end;) {
        qint16 tag = 0;
        if (!ReadRecordTag(stream, &tag))
            return LoadCutShort;
        switch (tag) {
        case TagDataColumn: {
            auto column = std::make_unique<CTableColumn>();
            const int result = column->loadFromFile(stream, 0);
            if (const CDataBranch* series = m_Store.GetDataBranch(column->m_Key))
                column->m_Icon = GetSensorIcon(m_Catalogue, series->m_Kind, series->m_SensorId);
            // A column cut short stays, as the columns before it do; a column
            // broken by a tag of its own it does not know is left out.
            if (result == CTableColumn::LoadUnknownTag)
                return LoadUnknownTag;
            addColumn(column.release());
            if (result != CTableColumn::LoadOk)
                return LoadCutShort;
            break;
        }
        case TagIndexColumn:
        case TagTimeColumn: {
            CTableColumn* column
                = tag == TagIndexColumn ? m_pHeaderDelegate->indexColumn() : m_pHeaderDelegate->timeColumn();
            const int result = column->loadFromFile(stream, 0);
            if (tag == TagTimeColumn)
                column->m_Icon = QPixmap(QStringLiteral(":/images/Setup/watch-Icon.png"));
            if (result != CTableColumn::LoadOk)
                return result == CTableColumn::LoadUnknownTag ? LoadUnknownTag : LoadCutShort;
            break;
        }
        case TagGeometryStart: {
            const int result = CPradovalWindow::loadFromFile(stream);
            if (result != LoadOk)
                return result;
            break;
        }
        case TagTableEnd:
            end = true;
            break;
        default:
            // A value of unknown size may follow: reading on would take its
            // bytes for the next tags.
            return LoadUnknownTag;
        }
    }
    CTableColumn* index = m_pHeaderDelegate->indexColumn();
    index->setColumnWidth(
        calcColumnCellSizeByFontAndTextLength(QFontMetrics(index->getColumnFont()), 0).first + WidthMargin);
    m_pDataModel->setRowCount(m_pDataDelegate->getMaxSizeDataColumn());
    ui->tableView_data->resizeColumnToContents(0);
    ui->tableView_header->resizeRowsToContents();
    ui->tableView_header->resizeColumnToContents(0);
    updateTable();
    return LoadOk;
}
