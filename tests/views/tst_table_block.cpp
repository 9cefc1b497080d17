// The table block of the workspace file: the bytes of a column record, a
// table written and read back into a new window (columns, fonts, the time
// column's picture, the same bytes when written again), fonts at the bold
// boundary, in pixels and oblique, stored keys that name no series, and blocks
// that are cut short, hold counts larger than the file or tags the block does
// not know.

#include "TableFixture.h"

#include "drawing/Drawing.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

namespace {

constexpr int VoltageSlot = 88;

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A block as the workspace saver writes it: the start tag, then the window's items.
QByteArray Block(CTableWindow* table)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint16(CTableColumns::TagTableStart);
    table->saveToFile(&out);
    return bytes;
}

// Reads a block (after its start tag) from a file-like device, as the loader does.
int Load(CTableWindow* table, const QByteArray& block)
{
    QBuffer buffer;
    buffer.setData(block);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    qint16 start = 0;
    in >> start;
    if (start != CTableColumns::TagTableStart)
        return -99;
    return table->loadFromFile(&in);
}

QByteArray Record(const CTableColumn& column)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    column.saveToFile(&out);
    return bytes;
}

int LoadRecord(CTableColumn* column, const QByteArray& record)
{
    QBuffer buffer;
    buffer.setData(record);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    return column->loadFromFile(&in, 0);
}

} // namespace

class TableBlockTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UsePrivateConfigFolder();
        InitVelmoImages();
    }

    void aColumnRecordHasItsBytes()
    {
        CTableColumn column;
        column.SetColour(QColor(0, 158, 152));
        column.ShowSeries(12, QStringLiteral("V"), QStringLiteral("R"));
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(12);
        font.setWeight(63);
        font.setUnderline(true);
        font.setStrikeOut(true);
        column.setColumnFont(font);
        QCOMPARE(Record(column),
            Hex("04B0 00000000 0000009E 00000098" // colour
                "04B2 0000000C" // key
                "04B3 00000004" // decimals
                "04B4 00000002 0056" // name
                "04BD 00000002 0052" // folder name
                "04B5 00000000" // unit: empty
                "04B6 0000000A 0041 0072 0069 0061 006C" // family
                "04B7 0000000C" // points
                "04B8 01 0081 00 04BA 01 04BB 00 04BC 01" // bold, italic, underline, overline, strike-out
                "0011"));
    }

    void fontsComeBackAsTheRecordKeepsThem_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("pixels"); // 0: sized in points
        QTest::addColumn<int>("weightBack");
        QTest::addColumn<bool>("italicBack");
        QTest::addColumn<int>("pointsBack");

        QTest::newRow("weight 57 is normal") << 57 << int(QFont::StyleNormal) << 0 << 50 << false << 14;
        QTest::newRow("weight 63 is bold") << 63 << int(QFont::StyleNormal) << 0 << 75 << false << 14;
        QTest::newRow("oblique is italic") << 50 << int(QFont::StyleOblique) << 0 << 50 << true << 14;
        // Written with -1 points: the reader keeps the size it has.
        QTest::newRow("pixels") << 50 << int(QFont::StyleNormal) << 20 << 50 << false << CTableColumn::DefaultPointSize;
    }

    void fontsComeBackAsTheRecordKeepsThem()
    {
        QFETCH(int, weight);
        QFETCH(int, style);
        QFETCH(int, pixels);
        QFETCH(int, weightBack);
        QFETCH(bool, italicBack);
        QFETCH(int, pointsBack);

        QFont font(QStringLiteral("DejaVu Sans"));
        if (pixels)
            font.setPixelSize(pixels);
        else
            font.setPointSize(14);
        CTableColumn written;
        written.setColumnFont(font);
        // The column itself keeps weights as normal or bold; the record's bold
        // and italic items are those a font of this weight and style gives.
        QFont styled = font;
        styled.setWeight(weight);
        styled.setStyle(QFont::Style(style));
        QByteArray record = Record(written);
        const int bold = record.indexOf(Hex("04B8"));
        record[bold + 2] = char(styled.weight() > 57);
        record[bold + 5] = char(styled.style() != QFont::StyleNormal);
        if (pixels)
            QVERIFY(record.contains(Hex("04B7 FFFFFFFF")));
        CTableColumn read;
        QCOMPARE(LoadRecord(&read, record), CTableColumn::LoadOk);
        QCOMPARE(read.getColumnFont().weight(), weightBack);
        QCOMPARE(read.getColumnFont().italic(), italicBack);
        QCOMPARE(read.getColumnFont().pointSize(), pointsBack);
        QCOMPARE(read.getColumnFont().family(), QStringLiteral("DejaVu Sans"));
    }

    void aTableIsWrittenAndReadBackUnchanged()
    {
        TableFixture f;
        CDataFolder* run = f.Run();
        CDataBranch* volts = f.Series(run, VoltageSlot, 0.1, {1, 2, 3});
        CDataBranch* function = f.Series(run, SpecialSensorFunction, 0.1, {4, 5}, 1.0);
        function->Rename(QStringLiteral("Speed"));
        function->SetUnit(QStringLiteral("m/s"));
        CTableWindow* table = f.Window();
        table->setWindowTitle(QStringLiteral("Table Window"));
        // Without data columns: geometry, index, time, end.
        const QByteArray empty = Block(table);
        QVERIFY(empty.startsWith(Hex("0453 0459")));
        QVERIFY(empty.endsWith(Hex("0011 0454")));
        QCOMPARE(empty.count(Hex("0011")), 2);

        QVERIFY(table->addColumnByKey(volts->Key()));
        QVERIFY(table->addColumnByKey(function->Key()));
        auto* orphan = new CTableColumn; // its series is not in the workspace
        orphan->ShowSeries(4242, QStringLiteral("Lost"), QLatin1String(""));
        table->addColumn(orphan);
        QFont italic(QStringLiteral("DejaVu Serif"), 16);
        italic.setItalic(true);
        table->changeColumnFont(3, italic);
        table->dataDelegate()->columns().at(0)->SetDecimals(2);
        const QByteArray block = Block(table);

        CTableWindow* copy = f.Window();
        QCOMPARE(Load(copy, block), CPradovalWindow::LoadOk);
        const QList<CTableColumn*>& a = table->dataDelegate()->columns();
        const QList<CTableColumn*>& b = copy->dataDelegate()->columns();
        QCOMPARE(b.size(), 3);
        for (int i = 0; i < a.size(); ++i) {
            QCOMPARE(b.at(i)->Key(), a.at(i)->Key());
            QCOMPARE(b.at(i)->Name(), a.at(i)->Name());
            QCOMPARE(b.at(i)->FolderName(), a.at(i)->FolderName());
            QCOMPARE(b.at(i)->Unit(), a.at(i)->Unit());
            QCOMPARE(b.at(i)->Colour(), a.at(i)->Colour());
            QCOMPARE(b.at(i)->Decimals(), a.at(i)->Decimals());
            QCOMPARE(b.at(i)->getColumnFont(), a.at(i)->getColumnFont());
        }
        QVERIFY(b.at(1)->getColumnFont().italic());
        QCOMPARE(b.at(0)->Icon().toImage(), GetSensorIcon(f.catalogue, VoltageSlot, volts->SensorId()).toImage());
        QVERIFY(b.at(2)->Icon().isNull()); // no series: no icon, empty cells
        QCOMPARE(copy->dataDelegate()->getDataText(0, 2), QString());
        QCOMPARE(copy->dataDelegate()->timeColumn()->Icon().toImage(),
            QImage(QStringLiteral(":/images/Setup/watch-Icon.png")).convertToFormat(
                copy->dataDelegate()->timeColumn()->Icon().toImage().format()));
        QCOMPARE(copy->dataModel()->totalRows(), 3); // the rows that hold data
        QCOMPARE(copy->windowTitle(), QStringLiteral("Table Window"));
        // Written again, the same bytes (the geometry is the window's own).
        table->setGeometry(copy->geometry());
        QCOMPARE(Block(copy), Block(table));
    }

    void hostileBlocksFailCleanly()
    {
        TableFixture f;
        CDataBranch* volts = f.Series(f.Run(), VoltageSlot, 0.1, {1, 2, 3});
        CTableWindow* table = f.Window();
        table->addColumnByKey(volts->Key());
        table->addColumnByKey(volts->Key());
        const QByteArray block = Block(table);

        // Cut anywhere: the stream's end, never a success, never a crash.
        for (int size = 2; size < block.size(); ++size) {
            CTableWindow* cut = f.Window();
            const int result = Load(cut, block.left(size));
            if (result != CPradovalWindow::LoadCutShort)
                QFAIL(qPrintable(QStringLiteral("cut at %1 of %2: %3").arg(size).arg(block.size()).arg(result)));
            cut->close();
            // Gone now, with the events its showing posted: left for the end,
            // a few hundred windows' events make each next window slower.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }

        // A block that ends right after a data column's tag.
        QCOMPARE(Load(f.Window(), Hex("0453") + Hex("000E")), CPradovalWindow::LoadCutShort);

        // A name whose count is larger than the file: refused before any room is taken.
        const int name = block.indexOf(Hex("04B4"), block.indexOf(Hex("000E")));
        QByteArray huge = block;
        huge.replace(name + 2, 4, Hex("7FFFFFFE"));
        CTableWindow* hugeTable = f.Window();
        QCOMPARE(Load(hugeTable, huge), CPradovalWindow::LoadCutShort);

        // A tag the column record does not know (1209): its value's size is
        // unknown, so the block is not read on.
        QByteArray unknown = block;
        unknown.replace(name, 2, Hex("04B9"));
        QCOMPARE(Load(f.Window(), unknown), CPradovalWindow::LoadUnknownTag);
        // ... and one the block does not know.
        QByteArray strayTag = block;
        strayTag.insert(strayTag.indexOf(Hex("000E")), Hex("0063"));
        QCOMPARE(Load(f.Window(), strayTag), CPradovalWindow::LoadUnknownTag);
        // An odd byte count for a text.
        QByteArray odd = block;
        odd.replace(name + 2, 4, Hex("00000003"));
        QCOMPARE(Load(f.Window(), odd), CPradovalWindow::LoadCutShort);
    }
};

QTEST_MAIN(TableBlockTest)
#include "tst_table_block.moc"
