/*
 * Holds what one table column shows and turns it into a tagged record and back. Each value in the
 * record follows a 16-bit tag, so the reader picks the field by its tag and needs no fixed order,
 * and an end tag closes the record. Widths, cell height and icon are not part of it: a loaded
 * column keeps the ones it had until its owner sets them. Texts and series key are plain copies,
 * so a title can be built without looking the series up.
 */
#include "views/TableColumn.h"

#include "core/RecordStream.h"
#include "windowbase/ReadingOrder.h"

#include <QDataStream>

namespace {

// QColor turns invalid when a component lies outside 0 to 255, so file values are clamped first:
// 300 becomes 255 and -5 becomes 0.
int ColourPart(qint32 value)
{
    return qBound(0, int(value), 255);
}

} // namespace

QFont CTableColumn::DefaultFont()
{
    QFont font(DefaultFamily());
    font.setPointSize(DefaultPointSize);
    return font;
}

CTableColumn::CTableColumn()
{
    init();
}

void CTableColumn::init()
{
    // Empty, not null: written with the count 0.
    m_Name = QLatin1String("");
    m_FolderName = QLatin1String("");
    m_Unit = QLatin1String("");
    m_Key = -1;
    m_Decimals = DefaultDecimals;
    m_Color = QColor(Qt::gray);
    m_Font = DefaultFont();
    m_DefaultWidth = COLUMN_CELL_BASE_WIDTH;
    m_CellHeight = COLUMN_CELL_BASE_HEIGHT;
    m_ColumnWidth = COLUMN_CELL_BASE_WIDTH;
}

void CTableColumn::ShowSeries(int key, const QString& name, const QString& folderName, const QString& unit)
{
    m_Key = key;
    m_Unit = unit;
    SetTitles(name, folderName);
}

void CTableColumn::SetTitles(const QString& name, const QString& folderName)
{
    m_Name = name;
    m_FolderName = folderName;
}

QString CTableColumn::SeriesTitle() const
{
    // With name Light and unit lx the title is Light(lx), with no space before the bracket; with
    // an empty unit it is the bare name.
    return m_Unit.isEmpty() ? m_Name : m_Name + QLatin1Char('(') + LeftToRight(m_Unit) + QLatin1Char(')');
}

// Each size is judged by itself: (0, 25) keeps the width and sets the height to 25. The current
// column width is another field and does not change.
void CTableColumn::SetDefaultCellSize(int width, int height)
{
    if (width > 0)
        m_DefaultWidth = width;
    if (height > 0)
        m_CellHeight = height;
}

void CTableColumn::copyFontSettings(const QFont& font)
{
    m_Font.setFamily(font.family());
    // A font sized in pixels keeps its pixel size: a point size of -1 would be
    // refused, and the column would print and save at the size it had before.
    if (font.pointSizeF() > 0)
        m_Font.setPointSizeF(font.pointSizeF());
    else if (font.pixelSize() > 0)
        m_Font.setPixelSize(font.pixelSize());
    // Weights up to 57 become Normal and heavier ones Bold, the same split that saveToFile writes
    // as a flag, so a copied font's weight survives saving and loading.
    m_Font.setWeight(font.weight() < 58 ? QFont::Normal : QFont::Bold);
    // Oblique counts as italic here and in the saved flag.
    m_Font.setStyle(font.style() == QFont::StyleNormal ? QFont::StyleNormal : QFont::StyleItalic);
    m_Font.setUnderline(font.underline());
    m_Font.setOverline(font.overline());
    m_Font.setStrikeOut(font.strikeOut());
}

int CTableColumn::saveToFile(QDataStream* stream) const
{
    QDataStream& out = *stream;
    out << qint16(TagColour) << qint32(m_Color.red()) << qint32(m_Color.green()) << qint32(m_Color.blue());
    out << qint16(TagKey) << qint32(m_Key);
    out << qint16(TagDecimals) << qint32(m_Decimals);
    out << qint16(TagName) << m_Name;
    out << qint16(TagFolderName) << m_FolderName;
    out << qint16(TagUnit) << m_Unit;
    out << qint16(TagFontFamily) << m_Font.family();
    // pointSize() is a whole number, so a fraction of a point is not kept in the file.
    out << qint16(TagPointSize) << qint32(m_Font.pointSize());
    out << qint16(TagBold) << bool(m_Font.weight() > 57);
    out << qint16(TagItalic) << bool(m_Font.style() != QFont::StyleNormal);
    out << qint16(TagUnderline) << m_Font.underline();
    out << qint16(TagOverline) << m_Font.overline();
    out << qint16(TagStrikeOut) << m_Font.strikeOut();
    out << qint16(TagRecordEnd);
    return 0;
}

// Reads until the end tag. A tag missing from the record leaves its field as it was, and a
// repeated tag overwrites the earlier value.
int CTableColumn::loadFromFile(QDataStream* stream, int keyOffset)
{
    QDataStream& in = *stream;
    for (;;) {
        qint16 tag = 0;
        if (!ReadRecordTag(stream, &tag))
            return LoadCutShort;
        switch (tag) {
        case TagColour: {
            qint32 red = 0, green = 0, blue = 0;
            in >> red >> green >> blue;
            // Checked before the colour is stored, so a stream that ends after red or green leaves
            // the old colour whole.
            if (RecordStreamFailed(stream))
                return LoadCutShort;
            m_Color = QColor(ColourPart(red), ColourPart(green), ColourPart(blue));
            break;
        }
        case TagKey:
        case TagDecimals:
        case TagPointSize: {
            qint32 value = 0;
            in >> value;
            if (RecordStreamFailed(stream))
                return LoadCutShort;
            // Decimals are stored as read; CTableColumns::CellSize brings them into 0 to 20 where
            // it uses them.
            if (tag == TagKey)
                m_Key = OffsetRecordKey(value, keyOffset);
            else if (tag == TagDecimals)
                m_Decimals = value;
            // Qt refuses sizes below 1: a pixel-sized font's -1 keeps the size.
            else if (value > 0)
                m_Font.setPointSize(value);
            break;
        }
        case TagName:
        case TagFolderName:
        case TagUnit:
        case TagFontFamily: {
            QString text;
            ReadRecordText(stream, &text);
            if (RecordStreamFailed(stream))
                return LoadCutShort;
            if (tag == TagName)
                m_Name = text;
            else if (tag == TagFolderName)
                m_FolderName = text;
            else if (tag == TagUnit)
                m_Unit = text;
            else
                m_Font.setFamily(text);
            break;
        }
        case TagBold:
        case TagItalic:
        case TagUnderline:
        case TagOverline:
        case TagStrikeOut: {
            bool on = false;
            in >> on;
            if (RecordStreamFailed(stream))
                return LoadCutShort;
            if (tag == TagBold)
                m_Font.setWeight(on ? QFont::Bold : QFont::Normal);
            else if (tag == TagItalic)
                m_Font.setStyle(on ? QFont::StyleItalic : QFont::StyleNormal);
            else if (tag == TagUnderline)
                m_Font.setUnderline(on);
            else if (tag == TagOverline)
                m_Font.setOverline(on);
            else
                m_Font.setStrikeOut(on);
            break;
        }
        case TagRecordEnd:
            return LoadOk;
        default:
            // A value of unknown size may follow: reading on would take its
            // bytes for the next tags.
            return LoadUnknownTag;
        }
    }
}
