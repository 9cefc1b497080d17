#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QDataStream;

// One column of a table window: which series it shows (by key), its header
// texts, icon, colour, font and sizes. The index and time columns are columns
// too, without a series.
class CTableColumn
{
public:
    static constexpr int COLUMN_CELL_BASE_WIDTH = 100;
    static constexpr int COLUMN_CELL_BASE_HEIGHT = 40;
    static constexpr int DefaultDecimals = 4;
    static constexpr int DefaultPointSize = 10;

    // Tags of the column record of the workspace file (16-bit, each before its value).
    enum RecordTag : qint16 {
        TagColour = 1200, // three qint32: red, green, blue
        TagKey = 1202, // qint32
        TagDecimals = 1203, // qint32
        TagName = 1204, // QString each
        TagFolderName = 1213,
        TagUnit = 1205,
        TagFontFamily = 1206,
        TagPointSize = 1207, // qint32; -1 for a font sized in pixels
        TagBold = 1208, // bool each
        TagItalic = 129,
        TagUnderline = 1210,
        TagOverline = 1211,
        TagStrikeOut = 1212,
        TagRecordEnd = 17,
    };
    static constexpr int LoadOk = 0;
    static constexpr int LoadUnknownTag = -3;
    static constexpr int LoadCutShort = -4;

    static QString DefaultFamily() { return QStringLiteral("Helvetica [Cronyx]"); }
    static QFont DefaultFont();

    CTableColumn();
    void init();

    QFont getColumnFont() const { return m_Font; }
    // Family, size, bold or not, italic or not, underline, overline and
    // strike-out of font; nothing else of it.
    void copyFontSettings(const QFont& font);
    void setColumnWidth(int width) { m_ColumnWidth = width; }
    // The header's second line: the name, with the unit in brackets after it
    // when there is one (set apart, so that a right-to-left language keeps it
    // in order).
    QString SeriesTitle() const;
    int getColumnWidth() const { return m_ColumnWidth; }

    // The series the column shows (by key) and its header texts: the name and
    // unit, and the folder (run) name over them.
    void ShowSeries(int key, const QString& name, const QString& folderName, const QString& unit = QLatin1String(""));
    // The header texts of a column without a series (index, time).
    void SetTitles(const QString& name, const QString& folderName);
    void SetColour(const QColor& colour) { m_Color = colour; }
    void SetIcon(const QPixmap& icon) { m_Icon = icon; }
    void SetDecimals(int decimals) { m_Decimals = decimals; }
    // The cell size new rows take; a size of 0 or less keeps that one.
    void SetDefaultCellSize(int width, int height);

    int Key() const { return m_Key; }
    const QString& Name() const { return m_Name; }
    const QString& FolderName() const { return m_FolderName; }
    const QString& Unit() const { return m_Unit; }
    const QColor& Colour() const { return m_Color; }
    const QPixmap& Icon() const { return m_Icon; }
    int Decimals() const { return m_Decimals; }
    int CellHeight() const { return m_CellHeight; }

    // The column record; 0.
    int saveToFile(QDataStream* stream) const;
    // The rest of a column record: LoadOk, LoadCutShort when the stream ends
    // (or fails) first, LoadUnknownTag for a tag that is no part of the record
    // (a value of unknown size may follow it). What was read stays.
    int loadFromFile(QDataStream* stream, int keyOffset);

    // --- The design's names: forwards only
    void setColumnFont(const QFont& font) { copyFontSettings(font); }

private:
    QColor m_Color;
    QPixmap m_Icon;
    int m_Key = -1;
    int m_Decimals = DefaultDecimals;
    QString m_Unit;
    int m_DefaultWidth = COLUMN_CELL_BASE_WIDTH;
    int m_CellHeight = COLUMN_CELL_BASE_HEIGHT;
    QString m_Name;
    QString m_FolderName;
    int m_ColumnWidth = COLUMN_CELL_BASE_WIDTH;
    QFont m_Font;
};
