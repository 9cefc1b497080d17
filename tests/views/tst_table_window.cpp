// Table windows around their grid: series dropped in from the history (by kind
// and sample interval), a column dragged out of the header, the current table
// that alone takes a new run (and keeps its columns on a run with no series),
// closing, header tool tips, the window's slots, the bottom bar's toggle and
// the end of following, a live run of the simulated wireless logger through
// the real stack, and a table of ten million samples that opens and scrolls
// to its end.

#include "DeclaredSlots.h"
#include "HubSpy.h"
#include "TableFixture.h"
#include "loggers/LogicManagerFixture.h"

#include "core/GlobalConstants.h"
#include "ui_CTableWindow.h"
#include "windowbase/MultiAction.h"

#include <QCheckBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int VoltageSlot = 88;
constexpr int MicrophoneSlot = 89;

// Whether the window takes a drag of text when it enters.
bool Enters(CTableWindow* window, const QString& text)
{
    QMimeData mime;
    mime.setText(text);
    QDragEnterEvent event(QPoint(10, 10), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    QCoreApplication::sendEvent(window, &event);
    return event.isAccepted();
}

// A drop, after the enter that the window took as a real drag's would be.
void Drop(CTableWindow* window, const QString& text)
{
    QVERIFY(Enters(window, text));
    QMimeData mime;
    mime.setText(text);
    QDropEvent event(QPointF(10, 10), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

QList<int> Keys(CTableWindow* window)
{
    QList<int> keys;
    for (const CTableColumn* c : window->dataDelegate()->columns())
        keys << c->Key();
    return keys;
}

quint32 RawValue(int channel, quint32 sample)
{
    return 2048 + 10 * (sample % 100) + 100 * quint32(channel);
}

} // namespace

class TableWindowTest : public QObject
{
    Q_OBJECT

    enum ColumnsCome { Dropped, NewRun, Downloaded };

private slots:
    void initTestCase()
    {
        UsePrivateConfigFolder();
        InitVelmoImages();
    }

    void dropsAreTakenByKindAndInterval()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        CDataFolder* run = f.Run();
        CDataBranch* volts = f.Series(run, VoltageSlot, 0.1, {1, 2});
        CDataBranch* microphone = f.Series(run, MicrophoneSlot, 0.1, {1, 2, 3});
        CDataBranch* function = f.Series(run, SpecialSensorFunction, 0.1, {1});
        CDataBranch* track = f.Series(run, SpecialSensorVideoTrack, 0.1, {1});
        CDataBranch* slower = f.Series(run, VoltageSlot, 0.1000001, {1});
        const QString name = QStringLiteral("Run 1,");

        // An empty table takes anything, and a drop adds the whole numbers of
        // 0 or more that name series, each once.
        QVERIFY(Enters(w, name + QStringLiteral("abc")));
        Drop(w, QStringLiteral("Run 1,%1,abc,-3,%2,%1,99999").arg(volts->Key()).arg(microphone->Key()));
        QCOMPARE(Keys(w), QList<int>({volts->Key(), microphone->Key()}));
        QCOMPARE(w->dataModel()->totalRows(), 3);

        struct Case {
            CDataBranch* series;
            bool taken;
        };
        const Case cases[] = {
            {microphone, true}, // another catalogue slot, same interval
            {function, true}, // function results mix with sensor series
            {track, false}, // a video track does not
            {slower, false}, // 0.1 and 0.1000001 do not mix
        };
        for (const Case& c : cases)
            QCOMPARE(Enters(w, name + QString::number(c.series->Key())), c.taken);
        // One key that does not fit refuses the whole drag.
        QVERIFY(!Enters(w, QStringLiteral("Run 1,%1,%2").arg(function->Key()).arg(track->Key())));
        // A drop text without "," adds nothing; a header's drag names no key.
        HubSpy unsaved(&f.hub, &CPradovalSignals::HasNewDataToSave);
        Drop(w, QString::number(function->Key()));
        Drop(w, QStringLiteral("Voltage,Run 1"));
        QCOMPARE(Keys(w).size(), 2);
        QCOMPARE(unsaved.count(), 0);
        Drop(w, name + QString::number(function->Key()));
        QCOMPARE(Keys(w).size(), 3);
        QCOMPARE(unsaved.count(), 1);

        // A running table takes no drop.
        emit f.hub.LoggerStartedRun();
        QVERIFY(w->isRunning());
        QVERIFY(!Enters(w, name + QString::number(volts->Key())));
        emit f.hub.LoggerExperimentEnd();
    }

    void aColumnDraggedOutIsRemovedWhenTheUserSaysSo()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        CDataFolder* run = f.Run();
        CDataBranch* a = f.Series(run, VoltageSlot, 0.1, {1});
        CDataBranch* b = f.Series(run, VoltageSlot, 0.1, {1});
        w->addColumnByKey(a->Key());
        w->addColumnByKey(b->Key());
        // The platform here ends every drag at once, over nothing: a drag out.
        f.prompts.buttons << QMessageBox::No << QMessageBox::Yes;
        w->onTableHeaderPressed(w->headerModel()->index(0, 3));
        QCOMPARE(f.prompts.texts(), QStringList({QStringLiteral("Remove column?")}));
        QCOMPARE(f.prompts.titles(), QStringList({QStringLiteral("Velmo")}));
        QCOMPARE(Keys(w), QList<int>({a->Key(), b->Key()}));
        w->onTableHeaderPressed(w->headerModel()->index(0, 3));
        QCOMPARE(Keys(w), QList<int>({a->Key()}));
        // The index and time columns, and cells past the columns, are not dragged.
        for (int column : {0, 1, 3, 10})
            w->onTableHeaderPressed(w->headerModel()->index(0, column));
        QCOMPARE(f.prompts.messages.size(), 2);
        QCOMPARE(Keys(w), QList<int>({a->Key()}));
        // A series deleted from the history takes its column with it.
        emit f.hub.dataKeyIsDeleted(a->Key());
        QVERIFY(Keys(w).isEmpty());
    }

    void headerTitlesReadWholeInColumnsWideEnough_data()
    {
        QTest::addColumn<int>("how"); // how the columns come: Dropped, NewRun or Downloaded
        QTest::addColumn<QString>("runName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::newRow("dropped") << int(Dropped) << "Run 1" << "Temperature" << QStringLiteral("°C");
        QTest::newRow("dropped, Russian") << int(Dropped) << QStringLiteral("Опыт 2") << QStringLiteral("Напряжение")
                                          << "V";
        QTest::newRow("a new run") << int(NewRun) << "Run 1" << "Surface Temperature" << QStringLiteral("°C");
        QTest::newRow("a download") << int(Downloaded) << "Run 2" << "Temperature" << QStringLiteral("°C");
    }
    void headerTitlesReadWholeInColumnsWideEnough()
    {
        QFETCH(int, how);
        const bool run = how == NewRun;
        QFETCH(QString, runName);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        TableFixture f;
        CTableWindow* w = f.Window();
        CDataFolder* folder = f.Run();
        folder->SetName(runName);
        CDataBranch* wide = f.Series(folder, VoltageSlot, 0.1, {1, 2});
        wide->Rename(name);
        wide->SetUnit(unit);
        CDataBranch* narrow = f.Series(folder, VoltageSlot, 0.1, {1, 2});
        narrow->Rename(QStringLiteral("pH"));
        if (how == NewRun)
            emit f.hub.LoggerStartedRun();
        else if (how == Downloaded)
            emit f.hub.LoggerDownloadFinshed(false);
        else
            Drop(w, QStringLiteral("%1,%2,%3").arg(runName).arg(wide->Key()).arg(narrow->Key()));
        QCOMPARE(Keys(w), QList<int>({wide->Key(), narrow->Key()}));

        auto* header = w->findChild<QTableView*>(QStringLiteral("tableView_header"));
        auto* data = w->findChild<QTableView*>(QStringLiteral("tableView_data"));
        // The header draws its title 2 pixels narrower than the cell; the
        // letters' advances are fractional.
        const auto needs = [&](int column, const QString& title) {
            const QFontMetricsF metrics(
                w->dataDelegate()->columns().at(column - 2)->getColumnFont(), header->viewport());
            return int(std::ceil(qMax(metrics.horizontalAdvance(runName), metrics.horizontalAdvance(title)))) + 2;
        };
        const QString title = name + QLatin1Char('(') + unit + QLatin1Char(')');
        QVERIFY2(header->visualRect(w->headerModel()->index(0, 2)).width() >= needs(2, title),
            qPrintable(QStringLiteral("%1 for \"%2\"").arg(header->columnWidth(2)).arg(title)));
        // The cells below keep in step; a title that fits keeps the usual width.
        QCOMPARE(data->columnWidth(2), header->columnWidth(2));
        QCOMPARE(header->columnWidth(3), CTableColumn::COLUMN_CELL_BASE_WIDTH);
        QCOMPARE(data->columnWidth(3), CTableColumn::COLUMN_CELL_BASE_WIDTH);

        // The wide column gone, the one that takes its place is as wide as its own title.
        if (run)
            emit f.hub.LoggerExperimentEnd();
        f.prompts.buttons << QMessageBox::Yes;
        w->removeColumnFromTable(2);
        QCOMPARE(Keys(w), QList<int>({narrow->Key()}));
        QCOMPARE(header->columnWidth(2), CTableColumn::COLUMN_CELL_BASE_WIDTH);
        QCOMPARE(data->columnWidth(2), CTableColumn::COLUMN_CELL_BASE_WIDTH);
    }

    void onlyTheCurrentTableTakesANewRun()
    {
        TableFixture f;
        CTableWindow* first = f.Window();
        CTableWindow* second = f.Window();
        CDataFolder* run = f.Run();
        CDataBranch* a = f.Series(run, VoltageSlot, 0.1, {1, 2});
        first->addColumnByKey(a->Key());
        first->addColumnByKey(a->Key());
        QVERIFY(f.area.IsCurrentTableWindow(second));

        emit f.hub.LoggerStartedRun();
        QVERIFY(second->isRunning());
        QCOMPARE(Keys(second), QList<int>({a->Key()}));
        QVERIFY(!first->isRunning());
        QCOMPARE(Keys(first).size(), 2);
        // A running table refuses to close; the other one closes.
        QVERIFY(!second->close());
        emit f.hub.LoggerExperimentEnd();
        QVERIFY(second->toolBar()->isEnabled());
        QVERIFY(first->toolBar()->isEnabled());

        // Closing the current table hands the role to the other one.
        QVERIFY(second->close());
        QVERIFY(f.area.IsCurrentTableWindow(first));
    }

    // A run opened with no series (a logger found again while it still sent
    // its lost run, say) has nothing to show: the table goes on showing the
    // run it showed, and takes the next run that has series.
    void aRunWithNoSeriesLeavesTheTableOnTheRunItShows()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        CDataBranch* kept = f.Series(f.Run(), VoltageSlot, 0.1, {1, 2, 3});
        emit f.hub.LoggerStartedRun();
        emit f.hub.LoggerExperimentEnd();
        QCOMPARE(Keys(w), QList<int>({kept->Key()}));
        const int rows = w->dataModel()->totalRows();

        f.Run();
        emit f.hub.LoggerStartedRun();
        QCOMPARE(Keys(w), QList<int>({kept->Key()}));
        QCOMPARE(w->dataModel()->totalRows(), rows);
        emit f.hub.LoggerExperimentEnd();
        QCOMPARE(Keys(w), QList<int>({kept->Key()}));
        QVERIFY(w->toolBar()->isEnabled());

        CDataBranch* next = f.Series(f.Run(), VoltageSlot, 0.1, {4, 5});
        emit f.hub.LoggerStartedRun();
        QVERIFY(w->isRunning());
        QCOMPARE(Keys(w), QList<int>({next->Key()}));
        emit f.hub.LoggerExperimentEnd();
    }

    void videoPlaybackMarksThePlayedRowAndHeaderTipsNameTheColumn()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        CDataFolder* run = f.Run();
        QVector<double> y(100, 1.0);
        CDataBranch* speed = f.Series(run, SpecialSensorFunction, 0.1, y);
        speed->Rename(QStringLiteral("Speed"));
        speed->SetUnit(QStringLiteral("m/s"));
        CDataFolder* other = f.Run();
        Drop(w, QStringLiteral("Run 1,%1").arg(speed->Key()));

        // The current table shows the played run, and follows it.
        emit f.hub.VideoPlaybackStart(run->Key());
        QVERIFY(w->playbackFollow());
        QCOMPARE(Keys(w), QList<int>({speed->Key()}));
        w->dataModel()->setRowCount(w->dataDelegate()->getMaxSizeDataColumn());
        QScrollBar* bar = w->dataScrollBar();
        QTRY_VERIFY(w->getCurrentVisibleRowsCount() > 3);
        emit f.hub.VideoPlaybackSample(3);
        QCOMPARE(w->dataDelegate()->playbackRowLimit(), 3);
        QCOMPARE(bar->value(), 0);
        emit f.hub.VideoPlaybackSample(25);
        QCOMPARE(bar->value(), 25 - w->getCurrentVisibleRowsCount() + 1);
        emit f.hub.VideoPlaybackStop();
        QCOMPARE(w->dataDelegate()->playbackRowLimit(), -1);
        QVERIFY(!w->playbackFollow());
        // Another run played: no column showed it, so no row is marked; the
        // current table takes that run's series.
        emit f.hub.VideoPlaybackStart(other->Key());
        QVERIFY(!w->playbackFollow());
        QVERIFY(Keys(w).isEmpty());
        emit f.hub.VideoPlaybackSample(5);
        QCOMPARE(w->dataDelegate()->playbackRowLimit(), -1);
        Drop(w, QStringLiteral("Run 1,%1").arg(speed->Key()));

        // The header's tips: run name over name and unit.
        w->onTableHeaderMouseEntered(w->headerModel()->index(0, 2));
        QCOMPARE(QToolTip::text(), QStringLiteral("Run 1\nSpeed(m/s)"));
        w->onTableHeaderMouseEntered(w->headerModel()->index(0, 1));
        QCOMPARE(QToolTip::text(), QStringLiteral("Time"));
    }

    void aLiveRunFillsTheTableAndEndsEqualToTheStore()
    {
        LogicManagerFixture f;
        QVERIFY(f.OpenLogger({f.Sensor(1, VoltageSlot), f.Sensor(2, MicrophoneSlot)}));
        f.sim.SetValueSource(&RawValue);
        QVERIFY(f.Detect());
        QVERIFY(f.PollStatus());
        // 100 a second for a second: more rows than the window shows, and some
        // fifty new-data notices while they arrive.
        const int samples = 100;
        f.SelectReportedSensors(10, samples);
        CScriptedPrompts prompts;
        ViewsArea area(f.hub);
        CDataManager& store = f.logic->DataManager();
        auto* w = area.Show(new CTableWindow(
            CTableWindowParts {area, store, f.logic->SensorInfo(), f.setup, prompts}));
        area.SetCurrentTableWindow(w);

        // Rows as the table shows them at each new-data notice.
        QList<int> rows;
        connect(&f.hub, &CPradovalSignals::LoggerNewDataArrived, this,
            [&] { rows << w->dataDelegate()->getMaxSizeDataColumn(); });
        HubSpy ended(&f.hub, &CPradovalSignals::LoggerExperimentEnd);
        f.hub.SignalUserStartedRun();
        QTRY_VERIFY_WITH_TIMEOUT(w->isRunning(), 10000);
        QVERIFY(!w->toolBar()->isEnabled());
        QVERIFY(WaitUntil([&] { return !ended.isEmpty(); }, 15000));
        QTRY_VERIFY(!w->isRunning());

        CDataFolder* run = f.Run(0);
        QVERIFY(run);
        QCOMPARE(Keys(w).size(), run->GetNumberBranches());
        QCOMPARE(Keys(w).size(), 2);
        // Samples arrived while the run went on, and the table saw them grow.
        QVERIFY(rows.size() > 1);
        QVERIFY(std::count_if(rows.begin(), rows.end(), [&](int n) { return n > 0 && n < samples; }) > 0);
        CTableDelegate* d = w->dataDelegate();
        QCOMPARE(d->getMaxSizeDataColumn(), samples);
        QVERIFY(w->dataModel()->totalRows() >= samples);
        for (int column = 0; column < 2; ++column) {
            CDataBranch* series = f.Series(run, column);
            QCOMPARE(series->GetSampleCount(), samples);
            for (int row = 0; row < samples; ++row)
                QCOMPARE(d->getDataText(row, column), QString::number(series->GetYSample(row), 'g', 6));
        }
        QCOMPARE(d->getTimeColumnTextByRow(samples - 1), QStringLiteral("0.99"));
        // Followed to the end: the last row is in view.
        QVERIFY(w->dataScrollBar()->maximum() > 0);
        QCOMPARE(w->dataScrollBar()->value(), w->dataScrollBar()->maximum());
    }

    void theSlotsAreTheWindowsFixedMetaObject()
    {
        // Other parts of the program reach the window's slots by signature, in
        // this order; the window declares no signal.
        const QStringList expected = {
            "StartRunning()",
            "EndRunning()",
            "UpdateNewData()",
            "onClearTable()",
            "onVerticalSliderPressed()",
            "onTableHeaderPressed(QModelIndex)",
            "onTableHeaderClicked(QModelIndex)",
            "removeColumnByKey(int)",
            "onTableDataPressed(QModelIndex)",
            "onTableDataClicked(QModelIndex)",
            "onTableIndexColumnPressed(QModelIndex)",
            "onSwitchTableColumns(int,int)",
            "onTableHeaderMouseEntered(QModelIndex)",
            "onTableHeaderContextMenuRequested(QPoint)",
            "onTableDataContextMenuRequested(QPoint)",
            "onTableContextMenuRequested(QModelIndex)",
            "onTableWindowStateChanged(Qt::WindowStates,Qt::WindowStates)",
            "LoggerDownloadNewData(bool)",
            "on_btn_print_clicked()",
            "on_print(QPrinter*)",
            "onFilePrintPreview()",
            "onFilePrinterSetupDialog()",
            "on_btn_font_clicked()",
            "OnToolBarToggle()",
            "onVideoPlaybackStart(int)",
            "onVideoPlaybackSample(int)",
            "onVideoPlaybackStop()",
            "StartVideoAnalysisRun(int)",
            "StopVideoAnalysisRun()",
            "OnVideoPlaybackStart(int)",
            "OnVideoPlaybackSample(int)",
            "OnVideoPlaybackStop()",
        };
        QCOMPARE(DeclaredSlots(CTableWindow::staticMetaObject), expected);
    }

    void theToggleFoldsTheToolBarAndAHandOnTheScrollBarStopsFollowing()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        QPushButton* toggle = w->Form().btn_toggleToolBar;
        QTRY_VERIFY(w->toolBar()->isVisible());
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!w->toolBar()->isVisible());
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(w->toolBar()->isVisible());

        QCheckBox* follow = w->Form().cb_trackData;
        QVERIFY(follow->isChecked());
        w->dataScrollBar()->setSliderDown(true); // as a press on the slider does
        QVERIFY(!follow->isChecked());
        w->dataScrollBar()->setSliderDown(false);
        // Following comes back with the next run only.
        emit f.hub.LoggerStartedRun();
        QVERIFY(follow->isChecked());
        emit f.hub.LoggerExperimentEnd();
    }

    // The tool bar's pictures are read when first drawn: they must still be
    // their files' pixels, at rest, under the pointer and disabled.
    void theToolBarShowsItsPictures()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        // Compared premultiplied, as pixmaps hold them: half-transparent
        // pixels would not survive the way back.
        const auto same = [](const QIcon& icon, const QString& path) {
            const QImage file = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            return !file.isNull()
                && icon.pixmap(file.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == file;
        };
        const QStringList pictures {QStringLiteral("Properties"), QStringLiteral("Print")};
        const QList<QAction*> actions = w->toolBar()->actions();
        QCOMPARE(actions.size(), pictures.size());
        for (int i = 0; i < actions.size(); ++i) {
            auto* action = qobject_cast<MultiAction*>(actions.at(i));
            QVERIFY(action);
            const QString base = QStringLiteral(":/images/table/") + pictures.at(i);
            QVERIFY(same(action->icon(), base + QStringLiteral("_normal.png")));
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(w->toolBar()->widgetForAction(action), &enter);
            QVERIFY(same(action->icon(), base + QStringLiteral("_Rollover.png")));
            action->Disable();
            QVERIFY(same(action->icon(), base + QStringLiteral("_disable.png")));
        }
        QPushButton* toggle = w->Form().btn_toggleToolBar;
        QTRY_VERIFY(w->toolBar()->isVisible());
        QVERIFY(same(toggle->icon(), QStringLiteral(":/images/table/Closing-toolbar.png")));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(same(toggle->icon(), QStringLiteral(":/images/table/Opening-toolbar.png")));
    }

    void tenMillionSamplesOpenAndScrollToTheEnd()
    {
        TableFixture f;
        CTableWindow* w = f.Window();
        constexpr int Count = 10000000;
        CDataFolder* run = f.Run();
        const int key = f.store.CreateDataBranch(VoltageSlot, 0.001, 0, 0, run->Key());
        run->AddBranchKey(key);
        CDataBranch* series = f.store.GetDataBranch(key);
        QVector<double> y(Count);
        for (int i = 0; i < Count; ++i)
            y[i] = i % 1000;
        series->AppendSamples(0.0, 1.0, y.constData(), Count);
        y = QVector<double>();

        Drop(w, QStringLiteral("Run 1,%1").arg(key));
        QCOMPARE(w->dataModel()->totalRows(), Count);
        // The grid is given the rows in view, not ten million.
        QTableView* grid = w->Form().tableView_data;
        QCOMPARE(w->dataModel()->rowCount(), w->getCurrentVisibleRowsCount() + 1);
        QScrollBar* bar = w->dataScrollBar();
        bar->setValue(bar->maximum());
        const int visible = w->getCurrentVisibleRowsCount();
        QCOMPARE(w->dataModel()->firstRow(), Count - visible);
        // The last row in full view is the run's last sample.
        const QModelIndex last = w->dataModel()->index(visible - 1, 2);
        QCOMPARE(w->dataModel()->tableRow(last.row()), Count - 1);
        QCOMPARE(w->dataDelegate()->getDataText(Count - 1, 0), QStringLiteral("999"));
        QCOMPARE(w->dataDelegate()->getIndexColumnTextByRow(Count - 1), QStringLiteral("10000000"));
        // The wheel over the grid moves the rows in view.
        QWheelEvent wheel(QPointF(5, 5), grid->viewport()->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(grid->viewport(), &wheel);
        QVERIFY(bar->value() < bar->maximum());
        QCOMPARE(w->dataModel()->firstRow(), bar->value());
        // The grid paints the rows in view, the last one among them.
        QImage image(grid->viewport()->size(), QImage::Format_ARGB32);
        grid->viewport()->render(&image);
        QVERIFY(!image.isNull());
    }
};

QTEST_MAIN(TableWindowTest)
#include "tst_table_window.moc"
