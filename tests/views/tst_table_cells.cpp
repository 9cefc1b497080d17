// The cells of a table window: the texts of the index, time and value columns
// (offsets, missing samples, number forms, a manually entered X), the rows that
// hold data, which cells may be edited, edits written into the series with the
// unsaved-data and repaint notices, column sizes and colours where the
// catalogue or the set-up have nothing for a series, and numbers that read left
// to right under a right-to-left language.
//
// Font-dependent: column widths and cell heights follow the font.

#include "HubSpy.h"
#include "TableFixture.h"

#include "core/GlobalConstants.h"
#include "core/SetupInfo.h"
#include "windowbase/MultiAction.h"
#include "ui_CTableWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

namespace {

// Pictures of windows for a person to look at: written when VELMO_PICTURES
// names a folder.
void SavePicture(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("VELMO_PICTURES");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    widget.grab().save(QDir(folder).filePath(name));
}

constexpr int VoltageSlot = 88; // -25 to 25 V

// Edits a data-grid cell as the view does after a double click: the editor
// the delegate makes, filled, typed into and committed. False when the cell
// gives no editor.
bool Edit(CTableWindow* window, int row, int column, const QString& text)
{
    QTableView* grid = window->Form().tableView_data;
    // The grid is given the rows in view: the row is brought into it first.
    window->dataScrollBar()->setValue(row);
    const QModelIndex index = window->dataModel()->index(row - window->dataModel()->firstRow(), column);
    QStyleOptionViewItem option;
    option.rect = grid->visualRect(index);
    CTableDelegate* delegate = window->dataDelegate();
    std::unique_ptr<QWidget> editor(delegate->createEditor(grid->viewport(), option, index));
    if (!editor)
        return false;
    delegate->setEditorData(editor.get(), index);
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    if (!line)
        return false;
    line->setText(text);
    delegate->setModelData(line, window->dataModel(), index);
    return true;
}

} // namespace

class TableCellsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UsePrivateConfigFolder();
        InitVelmoImages();
    }

    void cellTextsFollowTheSeries()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        CTableDelegate* d = w->dataDelegate();
        // Without columns: no rows of data, time "-1", nothing to edit.
        QCOMPARE(d->getMaxSizeDataColumn(), 0);
        QCOMPARE(d->getTimeColumnTextByRow(3), QStringLiteral("-1"));
        QVERIFY(!d->isCellEditable(2, 0));

        CDataFolder* run = f.Run();
        CDataBranch* a = f.Series(run, VoltageSlot, 0.1, {1.5, NoSampleValue, 1e6, 2.25, 1234567.0});
        CDataBranch* b = f.Series(run, VoltageSlot, 0.1, {7, 8}, 3.0); // begins on row 3
        CDataBranch* c = f.Series(run, VoltageSlot, 0.1, {5}, 2.9); // offset 2
        QVERIFY(w->addColumnByKey(a->Key()));
        QVERIFY(w->addColumnByKey(b->Key()));
        QVERIFY(w->addColumnByKey(c->Key()));
        QVERIFY(!w->addColumnByKey(9999));
        QCOMPARE(d->dataColumnCount(), 3);

        struct Cell {
            int row;
            int column;
            const char* text;
        };
        const Cell cells[] = {
            {0, 0, "1.5"}, {1, 0, ""}, // the missing-sample value shows nothing
            {2, 0, "1e+06"}, {3, 0, "2.25"}, {4, 0, "1.23457e+06"}, {5, 0, ""},
            {2, 1, ""}, {3, 1, "7"}, {4, 1, "8"}, {5, 1, ""},
            {1, 2, ""}, {2, 2, "5"}, {3, 2, ""},
            {0, 3, ""}, // past the last data column
        };
        for (const Cell& cell : cells)
            QCOMPARE(d->getDataText(cell.row, cell.column), QString::fromLatin1(cell.text));
        QCOMPARE(d->getIndexColumnTextByRow(3), QStringLiteral("4"));
        QCOMPARE(d->getTimeColumnTextByRow(3), QStringLiteral("0.3"));
        QCOMPARE(d->getTimeColumnTextByRow(0), QStringLiteral("0"));
        QCOMPARE(d->getMaxSizeDataColumn(), 5); // a: 5 + 0, b: 2 + 3, c: 1 + 2

        // A manually entered X series in the last run gives the time texts.
        CDataBranch* manual = f.Series(f.Run(), SpecialSensorManualX, 0.0, {2.5, 3.0, 0.26});
        QVERIFY(manual);
        QCOMPARE(d->getTimeColumnTextByRow(0), QStringLiteral("2.5"));
        QCOMPARE(d->getTimeColumnTextByRow(1), QStringLiteral("3"));
        QCOMPARE(d->getTimeColumnTextByRow(2), QStringLiteral("0.3"));
        QCOMPARE(d->getTimeColumnTextByRow(3), QString());

        // The model only gives the size.
        CTableModel model;
        QCOMPARE(model.rowCount(), 100);
        QCOMPARE(model.columnCount(), 50);
        model.setRowCount(0);
        QCOMPARE(model.rowCount(), 100);
        model.resizeTable(60, 1000);
        QCOMPARE(model.columnCount(), 60);
        QCOMPARE(model.rowCount(), 1000);
        QCOMPARE(model.data(model.index(3, 0), Qt::TextAlignmentRole).toInt(), 132);
    }

    void editsWriteTheSeriesWhereTheColumnHasASample_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("editor"); // the cell opens an editor
        QTest::addColumn<int>("sample"); // the sample written, -1 for none
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("refused"); // the not-a-number message

        QTest::newRow("exponent form") << 0 << 2 << "1e3" << true << 0 << 1000.0 << false;
        QTest::newRow("negative decimal") << 2 << 2 << "-0.125" << true << 2 << -0.125 << false;
        QTest::newRow("offset series, its sample 1") << 4 << 3 << "42" << true << 1 << 42.0 << false;
        // The decimal key of many keyboards types a comma: it stands for the point.
        QTest::newRow("comma for the point") << 0 << 2 << "1,5" << true << 0 << 1.5 << false;
        QTest::newRow("letters") << 1 << 2 << "abc" << true << -1 << 0.0 << true;
        QTest::newRow("above the offset") << 1 << 3 << "9" << false << -1 << 0.0 << false;
        QTest::newRow("past the series' end") << 5 << 3 << "9" << false << -1 << 0.0 << false;
        QTest::newRow("index column") << 0 << 0 << "9" << false << -1 << 0.0 << false;
        QTest::newRow("time column") << 0 << 1 << "9" << false << -1 << 0.0 << false;
        QTest::newRow("past the last column") << 0 << 4 << "9" << false << -1 << 0.0 << false;
    }

    void editsWriteTheSeriesWhereTheColumnHasASample()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, editor);
        QFETCH(int, sample);
        QFETCH(double, value);
        QFETCH(bool, refused);

        TableFixture f;
        CTableWindow* w = f.Window();
        CDataFolder* run = f.Run();
        CDataBranch* a = f.Series(run, VoltageSlot, 0.1, {1, 2, 3, 4});
        CDataBranch* b = f.Series(run, VoltageSlot, 0.1, {10, 20}, 3.0); // rows 3 and 4
        w->addColumnByKey(a->Key());
        w->addColumnByKey(b->Key());
        const QVector<double> before = a->YArray().GetRange(0) + b->YArray().GetRange(0);
        HubSpy unsaved(&f.hub, &CPradovalSignals::HasNewDataToSave);

        QCOMPARE(w->dataDelegate()->isCellEditable(column, row), editor);
        QCOMPARE(Edit(w, row, column, text), editor);
        QCOMPARE(f.prompts.texts().contains(QStringLiteral("Only real numbers can be inserted to table")), refused);
        CDataBranch* target = column == 3 ? b : a;
        if (sample < 0) {
            QCOMPARE(a->YArray().GetRange(0) + b->YArray().GetRange(0), before);
            QCOMPARE(unsaved.count(), 0);
            QVERIFY(f.area.editedSeries.isEmpty());
            return;
        }
        QCOMPARE(target->GetYSample(sample), value);
        QCOMPARE(unsaved.count(), 1);
        QCOMPARE(f.area.editedSeries, QList<int>({target->Key()}));
    }

    void scrollingWhileEditingCommitsToTheSampleEdited()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        QVector<double> y(200, 1.0);
        CDataBranch* a = f.Series(f.Run(), VoltageSlot, 0.1, y);
        w->addColumnByKey(a->Key());
        w->dataModel()->setRowCount(w->dataDelegate()->getMaxSizeDataColumn());
        QTableView* grid = w->Form().tableView_data;
        w->dataScrollBar()->setValue(50);
        grid->edit(w->dataModel()->index(2, 2)); // table row 52
        QLineEdit* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("7"));
        w->dataScrollBar()->setValue(60);
        QCOMPARE(a->GetYSample(52), 7.0);
        QCOMPARE(a->GetYSample(62), 1.0);
        QTRY_VERIFY(grid->viewport()->findChildren<QLineEdit*>().isEmpty());
    }

    void theEditorOpensWithTheStoredValue()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        CDataBranch* a = f.Series(f.Run(), VoltageSlot, 0.1, {NoSampleValue, 0.5});
        w->addColumnByKey(a->Key());
        QTableView* grid = w->Form().tableView_data;
        const QModelIndex index = w->dataModel()->index(0, 2);
        std::unique_ptr<QWidget> editor(w->dataDelegate()->createEditor(grid->viewport(), QStyleOptionViewItem(), index));
        QVERIFY(editor);
        w->dataDelegate()->setEditorData(editor.get(), index);
        // The cell shows nothing for the missing sample; its editor the stored value.
        QCOMPARE(qobject_cast<QLineEdit*>(editor.get())->text(), QStringLiteral("-1e+07"));
        QCOMPARE(w->dataDelegate()->getDataText(0, 0), QString());
    }

    void columnsOfSeriesOutsideTheCatalogueGetDefaults()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        CDataFolder* run = f.Run();
        CDataBranch* volts = f.Series(run, VoltageSlot, 0.1, {1});
        CDataBranch* function = f.Series(run, SpecialSensorFunction, 0.1, {1});
        CDataBranch* none = f.Series(run, SpecialSensorNone, 0.1, {1});
        for (CDataBranch* s : {volts, function, none})
            QVERIFY(w->addColumnByKey(s->Key()));
        // A column whose series is gone (read from a file, or deleted).
        auto* orphan = new CTableColumn;
        orphan->ShowSeries(777, QLatin1String(""), QLatin1String(""));
        w->addColumn(orphan);

        QFont font = CTableColumn::DefaultFont();
        const QFontMetrics metrics(font);
        // The catalogue range: the wider of "-25" and "25", then 4 decimals.
        QCOMPARE(w->calcColumnCellSizeByFontAndTextLength(metrics, 2).first,
            qMax(metrics.horizontalAdvance(QStringLiteral("-25.0000")),
                qMax(metrics.horizontalAdvance(volts->Name()), metrics.horizontalAdvance(run->Name()))));
        // Function results, series of no kind and lost series: a new column's width.
        const int base = CTableColumn::COLUMN_CELL_BASE_WIDTH - CTableWindow::WidthMargin;
        for (int column : {3, 4, 5})
            QCOMPARE(w->calcColumnCellSizeByFontAndTextLength(metrics, column).first,
                qMax(base, metrics.horizontalAdvance(run->Name())));
        QCOMPARE(w->calcColumnCellSizeByFontAndTextLength(metrics, 6), qMakePair(0, 0));
        QCOMPARE(w->calcColumnCellSizeByFontAndTextLength(metrics, -1), qMakePair(0, 0));
        // The lost series' cells are empty and cannot be edited.
        QCOMPARE(w->dataDelegate()->getDataText(0, 3), QString());
        QVERIFY(!w->dataDelegate()->isCellEditable(5, 0));
        // A series of no kind shows the icon of catalogue slot 0.
        QCOMPARE(w->dataDelegate()->columns().at(2)->Icon().toImage(), f.catalogue.Slot(0)->m_Icon.toImage());
        // The window-wide font reaches every column without looking anything up.
        QFont big(QStringLiteral("DejaVu Sans"), 20);
        f.prompts.fonts << big; // Font Settings, answered with the font
        w->toolBarActions().at(0)->trigger();
        QCOMPARE(w->dataDelegate()->getDefaultFont(), big);
        for (CTableColumn* c : w->dataDelegate()->columns())
            QCOMPARE(c->CellHeight(), 2 * QFontMetrics(big).height() + CTableWindow::WidthMargin);
        // A smaller column font afterwards keeps the rows as tall as they are.
        const int height = w->dataDelegate()->columns().first()->CellHeight();
        w->changeColumnFont(2, QFont(QStringLiteral("DejaVu Sans"), 8));
        QCOMPARE(w->dataDelegate()->columns().first()->CellHeight(), height);
        QCOMPARE(w->dataDelegate()->columns().first()->getColumnFont().pointSize(), 8);
    }

    void valuesAfterUnconvertedSamplesKeepTheirOwnTime()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        CTableDelegate* d = w->dataDelegate();
        CDataFolder* run = f.Run();
        // As the acquisition stores a run: each frame's value at the frame's
        // number; frames 100 to 186 of the second sensor could not be
        // converted and stored nothing. The values name their frames.
        const int frames = 6000;
        auto make = [&](bool gaps) {
            const int key = f.store.CreateDataBranch(VoltageSlot, 0.001, 0, 0, run->Key());
            run->AddBranchKey(key);
            CDataBranch* series = f.store.GetDataBranch(key);
            for (int frame = 0; frame < frames; ++frame)
                if (!gaps || frame < 100 || frame > 186)
                    series->AddSample(frame, frame / 1000.0);
            return series;
        };
        CDataBranch* whole = make(false);
        CDataBranch* gapped = make(true);
        QCOMPARE(gapped->GetSampleCount(), frames - 87);
        QVERIFY(w->addColumnByKey(whole->Key()));
        QVERIFY(w->addColumnByKey(gapped->Key()));

        struct Row {
            int row;
            const char* time;
            const char* value; // of the series with the gap
        };
        const Row rows[] = {
            {0, "0", "0"}, {99, "0.099", "0.099"}, // before the gap
            {100, "0.1", ""}, {186, "0.186", ""}, // nothing stored: empty cells
            {187, "0.187", "0.187"}, {4979, "4.979", "4.979"}, // after it, each at its own time
            {5999, "5.999", "5.999"}, {6000, "", ""}, // the last sample, then no more rows
        };
        const int rowCount = d->getMaxSizeDataColumn();
        QCOMPARE(rowCount, frames);
        for (const Row& r : rows) {
            const QString time = r.row < rowCount ? d->getTimeColumnTextByRow(r.row) : QString();
            QCOMPARE(time, QString::fromLatin1(r.time));
            QCOMPARE(d->getDataText(r.row, 0), time); // the whole series names its row's time
            QCOMPARE(d->getDataText(r.row, 1), QString::fromLatin1(r.value));
        }
        // Gap cells have no sample to edit; a cell after the gap edits its own.
        w->dataModel()->setRowCount(rowCount);
        QVERIFY(!d->isCellEditable(3, 150));
        QVERIFY(!Edit(w, 150, 3, QStringLiteral("1")));
        QVERIFY(Edit(w, 4979, 3, QStringLiteral("-2")));
        QCOMPARE(gapped->GetYSample(4979 - 87), -2.0);
        QCOMPARE(gapped->GetXSample(4979 - 87), 4979.0);
        QCOMPARE(d->getDataText(4979, 1), QStringLiteral("-2"));

        // Samples arriving later find their rows too.
        gapped->AddSample(6005, 6.005);
        QCOMPARE(d->getMaxSizeDataColumn(), 6006);
        QCOMPARE(d->getDataText(6003, 1), QString());
        QCOMPARE(d->getDataText(6005, 1), QStringLiteral("6.005"));

        w->resize(520, 420);
        w->dataScrollBar()->setValue(4975);
        SavePicture(*w, QStringLiteral("table-after-a-gap.png"));
    }

    void seriesWhoseXGoesBackShowInStoredOrder()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        CTableDelegate* d = w->dataDelegate();
        CDataFolder* run = f.Run();
        const int key = f.store.CreateDataBranch(SpecialSensorFunction, 0.1, 0, 0, run->Key());
        run->AddBranchKey(key);
        CDataBranch* series = f.store.GetDataBranch(key);
        const double x[] = {2, 5, 3};
        const double y[] = {20, 50, 30};
        series->AppendSamples(x, y, 3);
        QVERIFY(w->addColumnByKey(key));
        // No row can be found by X: from the first X's row on, as stored.
        const char* const texts[] = {"", "", "20", "50", "30", ""};
        for (int row = 0; row < 6; ++row)
            QCOMPARE(d->getDataText(row, 0), QString::fromLatin1(texts[row]));
        QCOMPARE(d->getMaxSizeDataColumn(), 5);
        // Put in order by an edit, the series is looked up by X again.
        QVERIFY(series->SetXSample(2, 7));
        QCOMPARE(d->getDataText(4, 0), QString());
        QCOMPARE(d->getDataText(5, 0), QStringLiteral("50"));
        QCOMPARE(d->getDataText(7, 0), QStringLiteral("30"));
        QCOMPARE(d->getMaxSizeDataColumn(), 8);
    }

    void aRunTakesTheSetupsColoursOrTheSeriesOwn()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        const QColor chosen(10, 200, 30);
        {
            CSetupInfo::Locker lock(&f.setup);
            auto* sensor = new CSesnorProperties;
            sensor->SetChannel(0);
            sensor->Describe(VoltageSlot, QString());
            auto* measurement = new CMeasurementSetup;
            measurement->active = true;
            measurement->color = chosen;
            sensor->SetMeasurements({measurement});
            f.setup.SetSelectedSensors({sensor});
            f.setup.SetNumberOfSamples(20);
        }
        CDataFolder* run = f.Run();
        CDataBranch* matched = f.Series(run, VoltageSlot, 0.1, {1, 2});
        // The set-up holds no measurement for these: their own colours.
        CDataBranch* otherSlot = f.Series(run, 89, 0.1, {1, 2});
        CDataBranch* track = f.Series(run, SpecialSensorVideoTrack, 0.1, {1, 2});
        CDataBranch* function = f.Series(run, SpecialSensorFunction, 0.1, {1, 2});
        // A key in the run that names no series: skipped.
        run->AddBranchKey(4242);

        emit f.hub.LoggerStartedRun();
        QVERIFY(w->isRunning());
        QVERIFY(!w->toolBar()->isEnabled());
        const QList<CTableColumn*>& columns = w->dataDelegate()->columns();
        QCOMPARE(columns.size(), 4);
        QCOMPARE(columns.at(0)->Colour(), chosen);
        QCOMPARE(columns.at(1)->Colour(), otherSlot->Color());
        QCOMPARE(columns.at(2)->Colour(), track->Color());
        QCOMPARE(columns.at(3)->Colour(), function->Color());
        QCOMPARE(columns.at(0)->Key(), matched->Key());
        QCOMPARE(columns.at(0)->FolderName(), run->Name());
        QCOMPARE(w->dataModel()->totalRows(), 100);

        // Closing is refused while the run goes on; the run's end frees it.
        QVERIFY(!w->close());
        emit f.hub.LoggerExperimentEnd();
        QVERIFY(!w->isRunning());
        QVERIFY(w->toolBar()->isEnabled());
    }

    void numbersReadLeftToRightUnderARightToLeftLanguage()
    {
        // Under Hebrew the grid's painter writes right to left; a negative
        // value still shows its sign in front.
        TableFixture f;
        CTableWindow* w = f.Window();
        CDataBranch* series = f.Series(f.Run(), VoltageSlot, 0.1, {-12.5, -0.25});
        QVERIFY(w->addColumnByKey(series->Key()));
        CTableDelegate* d = w->dataDelegate();
        QCOMPARE(d->getDataText(0, 0), QStringLiteral("-12.5"));
        const auto painted = [&](Qt::LayoutDirection direction, int row = 0) {
            const QModelIndex cell = w->dataModel()->index(row, 2);
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, 120, 30);
            option.direction = direction;
            QImage image(option.rect.size(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setLayoutDirection(direction);
            d->paint(&painter, option, cell);
            return image;
        };
        const QImage leftToRight = painted(Qt::LeftToRight);
        QVERIFY(leftToRight != painted(Qt::LeftToRight, 5)); // a cell with its text, not an empty one
        QCOMPARE(painted(Qt::RightToLeft), leftToRight);
    }
};

QTEST_MAIN(TableCellsTest)
#include "tst_table_cells.moc"
