// The history window over the real run data store: runs and series listed with
// their captions in the tree's order, computed series found at any depth, the
// tree rebuilt from the store, the drag text of runs and series, deletion with
// its notices in order, the delete buttons locked while a run goes on (with a
// simulated logger), downloads, crops, and closing the window.
//
// Font-dependent: captions are elided by their width.

#include "HistoryFixture.h"
#include "HubSpy.h"
#include "LoggerSession.h"
#include "SimulatedLogger.h"

#include <QDrag>
#include <QHelpEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

QStringList Keys(const QList<int>& keys)
{
    QStringList texts;
    for (int key : keys)
        texts << QString::number(key);
    return texts;
}

} // namespace

class HistoryWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void aRunListsItsSeriesNewestFirstWithTheirUnits()
    {
        HistoryFixture f;
        const int run = f.AddRun();
        const int a = f.AddSeries(run, QStringLiteral("Voltage"), QStringLiteral("mV"));
        const int b = f.AddSeries(run, QStringLiteral("Current"));
        const int c = f.AddSeries(run, QStringLiteral("Temperature"), QStringLiteral("°C"));
        QCOMPARE(f.history().Restore(true), 1);

        QCOMPARE(f.ChildKeys(-1), QList<int>({run}));
        QCOMPARE(f.Caption(run), QStringLiteral("Run 1"));
        QCOMPARE(f.ChildKeys(run), QList<int>({c, b, a}));
        QCOMPARE(f.Caption(a), QStringLiteral("Voltage (mV)"));
        QCOMPARE(f.Caption(b), QStringLiteral("Current"));
        QCOMPARE(f.Caption(c), QStringLiteral("Temperature (°C)"));

        // Series computed from B: each new one is listed first under B.
        const int d = f.AddSeries(b, QStringLiteral("Derivative"), QStringLiteral("A/s"), SpecialSensorFunction);
        QVERIFY(f.history().insertChild(b, d).isValid());
        QCOMPARE(f.ChildKeys(b), QList<int>({d}));
        const int e = f.AddSeries(b, QStringLiteral("Integral"), QString(), SpecialSensorFunction);
        f.history().insertChild(b, e);
        QCOMPARE(f.ChildKeys(b), QList<int>({e, d}));
        QVERIFY(f.history().View()->isExpanded(f.Row(b)));

        // Found at any depth, named after the run above it.
        const int g = f.AddSeries(d, QStringLiteral("Fit"), QString(), SpecialSensorFittedCurve);
        f.history().insertChild(d, g);
        QCOMPARE(f.ChildKeys(d), QList<int>({g}));
        QCOMPARE(f.FolderName(g), QStringLiteral("Run 1"));
        QVERIFY(!f.history().RowIcon(f.Row(g)).isNull());

        // A parent that has no row, or a series the store does not hold, adds nothing.
        QVERIFY(!f.history().insertChild(9999, g).isValid());
        QVERIFY(!f.history().insertChild(b, 9999).isValid());
        QCOMPARE(f.ChildKeys(b), QList<int>({e, d}));

        // Rebuilt from the store, computed series included, in the same order.
        QCOMPARE(f.history().Restore(true), 1);
        QCOMPARE(f.ChildKeys(run), QList<int>({c, b, a}));
        QCOMPARE(f.ChildKeys(b), QList<int>({e, d}));
        QCOMPARE(f.ChildKeys(d), QList<int>({g}));
        // Listing a series tells that there is data to save.
        QVERIFY(f.wm().hasDataToSave());
    }

    void runsAreListedInTheOrderTheyCame()
    {
        HistoryFixture f;
        const int first = f.AddRun({{QStringLiteral("Voltage"), QStringLiteral("V")}});
        const int second = f.AddRun({{QStringLiteral("Light"), QStringLiteral("lx")}});
        QCOMPARE(f.history().Restore(true), 2);
        QCOMPARE(f.ChildKeys(-1), QList<int>({first, second}));
        QCOMPARE(f.Caption(second), QStringLiteral("Run 2"));

        f.history().ExpandLastBranch();
        QVERIFY(!f.history().View()->isExpanded(f.Row(first)));
        QVERIFY(f.history().View()->isExpanded(f.Row(second)));
        // A key that names no run adds nothing.
        QVERIFY(!f.history().insertFolder(9999, true).isValid());
        QCOMPARE(f.model().rowCount(), 2);
    }

    void anEmptyStoreRestoresToAnEmptyTree()
    {
        HistoryFixture f;
        f.AddRun({{QStringLiteral("Voltage"), QStringLiteral("V")}});
        f.history().Restore(true);
        QVERIFY(!f.history().isEmpty());
        QVERIFY(!f.wm().HistoryEmpty());

        f.store().ClearAllData();
        QCOMPARE(f.history().Restore(true), 0);
        QVERIFY(f.history().isEmpty());
        QVERIFY(f.wm().HistoryEmpty());
        f.history().ExpandLastBranch();
        f.history().Clean();
        QCOMPARE(f.model().rowCount(), 0);
    }

    void theDragTextNamesTheRunAndEverySeriesBelowTheRow()
    {
        HistoryFixture f;
        const int run = f.AddRun();
        const int s5 = f.AddSeries(run, QStringLiteral("Voltage"), QStringLiteral("V"));
        const int s9 = f.AddSeries(s5, QStringLiteral("Derivative"), QString(), SpecialSensorFunction);
        const int s12 = f.AddSeries(s9, QStringLiteral("Fit"), QString(), SpecialSensorFittedCurve);
        const int s10 = f.AddSeries(s5, QStringLiteral("Integral"), QString(), SpecialSensorFunction);
        const int s6 = f.AddSeries(run, QStringLiteral("Light"), QStringLiteral("lx"));
        // A key the run lists without a series behind it (a damaged file).
        f.store().GetDataFolder(run)->AddBranchKey(9999);
        f.history().Restore(true);

        const QString name = QStringLiteral("Run 1");
        QCOMPARE(f.DragText(run), (QStringList {name} + Keys({s5, s9, s12, s10, s6, 9999})).join(','));
        QCOMPARE(f.DragText(s5), (QStringList {name} + Keys({s5, s9, s12, s10})).join(','));
        QCOMPARE(f.DragText(s9), (QStringList {name} + Keys({s9, s12})).join(','));
        QCOMPARE(f.DragText(s6), (QStringList {name} + Keys({s6})).join(','));
    }

    void aLeftPressOnTheIconDragsTheRowAndOtherPressesDoNothing()
    {
        HistoryFixture f;
        const int run = f.AddRun({{QStringLiteral("Voltage"), QStringLiteral("V")}});
        f.history().Restore(true);
        const int series = f.ChildKeys(run).first();
        QWidget* viewport = f.Viewport();
        const QPoint onIcon = f.ShowPart(series, CHistoryRowDelegate::IconPart).center();
        QTRY_VERIFY(f.history().isVisible());

        // On the caption, or with the right button: no drag, and the row is not selected.
        const QPoint onCaption = f.ShowPart(series, CHistoryRowDelegate::CaptionPart).center();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, onCaption);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, onCaption);
        QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, onIcon);
        QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, onIcon);
        QVERIFY(f.history().findChildren<QDrag*>().isEmpty());
        QVERIFY(f.history().View()->selectionModel()->selectedIndexes().isEmpty());

        // A left press on the icon starts the drag at once, carrying the row's
        // text and icon. (The platform here ends every drag at once, unanswered;
        // the drag lives until the event loop takes it.)
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, onIcon);
        const QList<QDrag*> drags = f.history().findChildren<QDrag*>();
        QCOMPARE(drags.size(), 1);
        QCOMPARE(drags.first()->mimeData()->text(), QStringLiteral("Run 1,%1").arg(series));
        QVERIFY(!drags.first()->pixmap().isNull());
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, onIcon);
        QTRY_VERIFY(f.history().findChildren<QDrag*>().isEmpty());
        QVERIFY(f.history().View()->selectionModel()->selectedIndexes().isEmpty());

        // From a run's row the same, with the run's icon.
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, f.ShowPart(run, CHistoryRowDelegate::IconPart).center());
        QCOMPARE(f.history().findChild<QDrag*>()->mimeData()->text(), f.DragText(run));
        QVERIFY(!f.history().findChild<QDrag*>()->pixmap().isNull());
    }

    // A series caption longer than its row is cut at the right and shown whole
    // as the tool tip; a wider window shows more of it.
    void aLongCaptionIsCutAndShownWholeAsTheToolTip()
    {
        HistoryFixture f;
        const QString name = QStringLiteral("Voltage across the second resistor of the bridge, measured twice");
        const int run = f.AddRun({{name, QStringLiteral("mV")}});
        f.history().Restore(true);
        const int series = f.ChildKeys(run).first();
        QMdiSubWindow& window = f.history();
        window.resize(300, 300);
        QRect caption = f.ShowPart(series, CHistoryRowDelegate::CaptionPart);
        const QString narrow = f.history().ShownCaption(f.Row(series));
        QVERIFY2(narrow.endsWith(QChar(0x2026)) && narrow.size() < name.size(), qPrintable(narrow));
        const QFontMetrics metrics(f.Viewport()->font());
        QVERIFY(metrics.horizontalAdvance(narrow) <= caption.width());

        QHelpEvent help(QEvent::ToolTip, caption.center(), f.Viewport()->mapToGlobal(caption.center()));
        QApplication::sendEvent(f.Viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), name + QStringLiteral(" (mV)"));
        QToolTip::hideText();

        window.resize(900, 300);
        QTRY_VERIFY(f.ShowPart(series, CHistoryRowDelegate::CaptionPart).width() > caption.width());
        QVERIFY(f.history().ShownCaption(f.Row(series)).size() > narrow.size());
    }

    void deletingARunAnnouncesEachSeriesBeforeItGoes()
    {
        HistoryFixture f;
        const int other = f.AddRun({{QStringLiteral("Light"), QStringLiteral("lx")}});
        const int run = f.AddRun();
        const int s5 = f.AddSeries(run, QStringLiteral("Voltage"), QStringLiteral("V"));
        const int s9 = f.AddSeries(s5, QStringLiteral("Derivative"), QString(), SpecialSensorFunction);
        const int s10 = f.AddSeries(s5, QStringLiteral("Integral"), QString(), SpecialSensorFunction);
        const int s6 = f.AddSeries(run, QStringLiteral("Current"), QStringLiteral("A"));
        f.history().Restore(true);

        // Each notice comes while its series is still in the store, after the
        // ones announced before it are gone.
        QList<int> announced;
        bool inOrder = true;
        connect(&f.hub(), &CPradovalSignals::dataKeyIsDeleted, this, [&](int key) {
            inOrder = inOrder && f.store().GetDataBranch(key) != nullptr;
            for (int gone : qAsConst(announced))
                inOrder = inOrder && f.store().GetDataBranch(gone) == nullptr;
            announced << key;
        });

        // No changes nothing.
        f.prompts.buttons << QMessageBox::No;
        f.ClickDelete(run);
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages.last().title, QStringLiteral("Velmo"));
        QCOMPARE(f.prompts.messages.last().text, QStringLiteral("Are you sure you want to delete this data?"));
        QVERIFY(announced.isEmpty());
        QVERIFY(f.store().GetDataFolder(run));

        f.wm().onNoMoredataToSave();
        f.prompts.buttons << QMessageBox::Yes;
        f.ClickDelete(run);
        QCOMPARE(announced, QList<int>({s10, s9, s5, s6}));
        QVERIFY(inOrder);
        QVERIFY(!f.store().GetDataFolder(run));
        QCOMPARE(f.store().GetNumDataBranches(), 1);
        QCOMPARE(f.ChildKeys(-1), QList<int>({other}));
        // Another run remains: there is data to save.
        QVERIFY(f.wm().hasDataToSave());

        // The last run gone: nothing is left to save.
        f.prompts.buttons << QMessageBox::Yes;
        f.ClickDelete(other);
        QVERIFY(f.history().isEmpty());
        QCOMPARE(f.store().GetNumDataFolders(), 0);
        QCOMPARE(f.store().GetNumDataBranches(), 0);
        QVERIFY(!f.wm().hasDataToSave());
    }

    void theLastRunDeletedKeepsUnsavedNotes()
    {
        HistoryFixture f;
        const int run = f.AddRun({{QStringLiteral("Voltage"), QStringLiteral("V")}});
        f.history().Restore(true);
        auto* notes = static_cast<cnoteswindow*>(f.wm().ShowNotesWindow());
        notes->SetText(QStringLiteral("the pendulum was 40 cm long"));
        QVERIFY(f.wm().hasDataToSave());

        f.prompts.buttons << QMessageBox::Yes;
        f.ClickDelete(run);
        QVERIFY(f.history().isEmpty());
        QVERIFY(f.wm().hasDataToSave());
    }

    void deletingASeriesTakesItsComputedSeriesAndLeavesTheRun()
    {
        HistoryFixture f;
        const int run = f.AddRun();
        const int voltage = f.AddSeries(run, QStringLiteral("Voltage"), QStringLiteral("V"));
        const int derivative = f.AddSeries(voltage, QStringLiteral("Derivative"), QString(), SpecialSensorFunction);
        const int fit = f.AddSeries(derivative, QStringLiteral("Fit"), QString(), SpecialSensorFittedCurve);
        const int current = f.AddSeries(run, QStringLiteral("Current"), QStringLiteral("A"));
        f.history().Restore(true);
        HubSpy announced(&f.hub(), &CPradovalSignals::dataKeyIsDeleted);

        f.wm().onNoMoredataToSave();
        f.prompts.buttons << QMessageBox::Yes;
        f.ClickDelete(derivative);
        QCOMPARE(announced.size(), 2);
        QCOMPARE(announced.at(0).at(0).toInt(), fit);
        QCOMPARE(announced.at(1).at(0).toInt(), derivative);
        QVERIFY(!f.store().GetDataBranch(fit));
        QVERIFY(f.store().GetDataBranch(voltage)->ChildKeys().GetRange(0).isEmpty());
        QCOMPARE(f.ChildKeys(voltage), QList<int>());
        QVERIFY(f.wm().hasDataToSave());

        f.prompts.buttons << QMessageBox::Yes;
        f.ClickDelete(voltage);
        QCOMPARE(f.ChildKeys(-1), QList<int>({run}));
        QCOMPARE(f.ChildKeys(run), QList<int>({current}));
        QCOMPARE(f.store().GetDataFolder(run)->BranchKeys().GetRange(0), QVector<int>({current}));
    }

    void childListsThatGoRoundInACircleEnd()
    {
        // What a damaged workspace file could leave: two series computed from each other.
        HistoryFixture f;
        const int run = f.AddRun();
        const int a = f.AddSeries(run, QStringLiteral("Voltage"), QStringLiteral("V"));
        const int b = f.AddSeries(a, QStringLiteral("Derivative"), QString(), SpecialSensorFunction);
        f.store().AddChildBranch(a, b);
        QCOMPARE(f.history().Restore(true), 1);
        QCOMPARE(f.ChildKeys(a), QList<int>({b}));
        QCOMPARE(f.ChildKeys(b), QList<int>());
        QCOMPARE(f.DragText(a), QStringLiteral("Run 1,%1,%2").arg(a).arg(b));

        HubSpy announced(&f.hub(), &CPradovalSignals::dataKeyIsDeleted);
        f.prompts.buttons << QMessageBox::Yes;
        f.ClickDelete(run);
        QCOMPARE(announced.size(), 2);
        QCOMPARE(f.store().GetNumDataBranches(), 0);
        QVERIFY(f.history().isEmpty());
    }

    void deleteButtonsAreLockedFromTheRunStartUntilItsEnd()
    {
        SimulatedLogger logger {SimulatedLogger::Wireless};
        HistoryFixture f;
        QVERIFY(Detected(f.shell));
        QVERIFY(SelectReportedSensors(f.shell));
        const int earlier = f.AddRun({{QStringLiteral("Light"), QStringLiteral("lx")}});
        f.history().Restore(true);
        QCOMPARE(f.Deletable(), qMakePair(2, 2));
        HubSpy started(&f.hub(), &CPradovalSignals::LoggerStartedRun);
        HubSpy ended(&f.hub(), &CPradovalSignals::LoggerExperimentEnd);

        QVERIFY(PressRun(f.shell));
        // The notices come from the logger's threads, queued to the windows.
        QVERIFY(started.wait(5000));
        QTRY_COMPARE(f.ChildKeys(-1).size(), 2);
        // The new run is listed with its series, and no row can be deleted.
        const QList<int> runs = f.ChildKeys(-1);
        QCOMPARE(runs.first(), earlier);
        const int live = runs.last();
        QCOMPARE(f.ChildKeys(live).size(), f.store().GetDataFolder(live)->GetNumberBranches());
        QVERIFY(!f.ChildKeys(live).isEmpty());
        QCOMPARE(f.Deletable().first, 0);

        // Rows made during the run stay locked: a rebuild (a download's late
        // one, a crop's), and a series computed meanwhile.
        f.history().Restore(true);
        QCOMPARE(f.Deletable().first, 0);
        const int source = f.ChildKeys(live).first();
        const int computed = f.AddSeries(source, QStringLiteral("Derivative"), QString(), SpecialSensorFunction);
        f.history().insertChild(source, computed);
        QVERIFY(!f.DeleteEnabled(computed));
        const int crop = f.store().CropDataBranch(f.ChildKeys(earlier).first(), 0, 1);
        QVERIFY(crop >= 0);
        QTRY_VERIFY(f.Row(crop).isValid());
        QCOMPARE(f.Deletable().first, 0);

        QVERIFY(PressRun(f.shell));
        QVERIFY(ended.wait(5000));
        QTRY_VERIFY(!f.history().RunInProgress());
        QTRY_COMPARE(f.Deletable().first, 7);
        QCOMPARE(f.Deletable().second, 7);
    }

    void aDownloadListsItsRunOnceAndUnlocksItLater()
    {
        HistoryFixture f;
        const int earlier = f.AddRun({{QStringLiteral("Light"), QStringLiteral("lx")}});
        f.history().Restore(true);

        // An offline run's download fills the run the logger recorded: no new row.
        f.hub().SignalLoggerDownloadFinshed(true);
        QCOMPARE(f.ChildKeys(-1), QList<int>({earlier}));

        // A download opens its run as a run does, and reports it again at its end.
        const int downloaded = f.AddRun({{QStringLiteral("Voltage"), QStringLiteral("V")}});
        f.hub().SignalLoggerStartedRun();
        QCOMPARE(f.ChildKeys(-1), QList<int>({earlier, downloaded}));
        QCOMPARE(f.Deletable().first, 0);
        QSignalSpy rebuilt(&f.model(), &QAbstractItemModel::modelReset);
        f.hub().SignalLoggerDownloadFinshed(false);
        QCOMPARE(f.ChildKeys(-1), QList<int>({earlier, downloaded}));
        // Rebuilt 200 ms later with every row deletable, scrolled to the end.
        QCOMPARE(rebuilt.size(), 0);
        QTRY_VERIFY(rebuilt.size() > 0);
        const QPair<int, int> deletable = f.Deletable();
        QCOMPARE(deletable, qMakePair(4, 4));
        QScrollBar* bar = f.history().View()->verticalScrollBar();
        QCOMPARE(bar->value(), bar->maximum());
    }

    void aCropIsListedWithItsUnitOnceTheStoreHasMadeIt()
    {
        HistoryFixture f;
        const int run = f.AddRun({{QStringLiteral("Voltage"), QStringLiteral("mV")}});
        f.history().Restore(true);
        const int source = f.ChildKeys(run).first();
        f.store().GetDataBranch(source)->AddSample(0.0, 1.0);
        f.store().GetDataBranch(source)->AddSample(0.1, 2.0);

        const int crop = f.store().CropDataBranch(source, 0, 1);
        QVERIFY(crop >= 0);
        QTRY_VERIFY(f.Row(crop).isValid());
        QCOMPARE(f.Caption(crop), QStringLiteral("crop of Voltage (mV)"));
        // Outside a run every row stays deletable.
        QCOMPARE(f.Deletable(), qMakePair(3, 3));
    }

    // However many runs are held, the tree holds no widget and no connection
    // per row: a run's start and end lock and unlock every row at once, and
    // cost the same with 300 runs held as with one.
    void manyRunsHeldCostNothingPerRow()
    {
        HistoryFixture f;
        auto widgets = [&f] { return f.history().findChildren<QWidget*>().size(); };
        f.AddRun({{QStringLiteral("Light"), QStringLiteral("lx")}});
        f.history().Restore(true);
        const int few = widgets();
        for (int r = 0; r < 300; ++r)
            f.AddRun({{QStringLiteral("Voltage"), QStringLiteral("V")}, {QStringLiteral("Current"), QStringLiteral("A")}});
        QCOMPARE(f.history().Restore(true), 301);
        QCOMPARE(widgets(), few);
        QCOMPARE(f.Deletable(), qMakePair(902, 902));

        const int live = f.AddRun({{QStringLiteral("Force"), QStringLiteral("N")}});
        f.hub().SignalLoggerStartedRun();
        QCOMPARE(f.ChildKeys(-1).size(), 302);
        QCOMPARE(f.Deletable(), qMakePair(0, 904));
        QCOMPARE(widgets(), few);
        // A row set on its own after the lock follows its own setting.
        f.history().SetDeleteEnabled(f.Row(f.ChildKeys(live).first()), true);
        QCOMPARE(f.Deletable().first, 1);
        f.hub().SignalLoggerExperimentEnd();
        QCOMPARE(f.Deletable(), qMakePair(904, 904));
    }

    // What the rows show, drawn: every row's icon, caption and delete button
    // where the row's form puts them, a locked button drawn disabled.
    void rowsAreDrawnAsTheirFormsLayThemOut()
    {
        HistoryFixture f;
        const int run = f.AddRun({{QStringLiteral("Voltage"), QStringLiteral("mV")}});
        f.history().Restore(true);
        const int series = f.ChildKeys(run).first();
        f.history().resize(370, 300);
        const QRect icon = f.ShowPart(series, CHistoryRowDelegate::IconPart);
        const QRect button = f.ShowPart(series, CHistoryRowDelegate::DeletePart);
        const QRect caption = f.ShowPart(series, CHistoryRowDelegate::CaptionPart);
        QVERIFY(!icon.isEmpty() && !button.isEmpty() && !caption.isEmpty());
        QVERIFY(icon.right() < caption.left() && caption.right() < button.left());
        QVERIFY(f.history().View()->visualRect(f.Row(series)).contains(button));
        const QRect runIcon = f.ShowPart(run, CHistoryRowDelegate::IconPart);
        QVERIFY(!runIcon.isEmpty());

        auto grab = [&f] {
            QCoreApplication::processEvents();
            return f.Viewport()->grab().toImage();
        };
        const QImage unlocked = grab();
        // The drawn icons: not the background colour inside them.
        const QColor background = unlocked.pixelColor(f.Viewport()->width() - 2, f.Viewport()->height() - 2);
        int differing = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x)
                differing += unlocked.pixelColor(x, y) != background ? 1 : 0;
        QVERIFY(differing > icon.width() * icon.height() / 10);
        // Locked, the button's picture changes and nothing else does.
        f.hub().SignalLoggerStartedRun();
        const QImage locked = grab();
        QVERIFY(unlocked.copy(button) != locked.copy(button));
        QCOMPARE(unlocked.copy(caption), locked.copy(caption));
        f.hub().SignalLoggerExperimentEnd();
        QCOMPARE(grab(), unlocked);
    }

    void closingTheWindowHidesItAndLaysTheColumnOutAgain()
    {
        HistoryFixture f;
        QTRY_VERIFY(f.history().isVisible());
        QVERIFY(f.history().Shown());
        QCOMPARE(f.history().windowTitle(), QStringLiteral("History"));
        QPointer<CHistoryWindow> history(&f.history());
        history->close();
        QVERIFY(!history->isVisible());
        QVERIFY(!history->Shown());
        // A window that closed would be deleted later: deliver that now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(history);
        f.shell.window->updateActions();
        QVERIFY(!f.shell.Action(KeyHistoryWindow)->isChecked());
        // Shown again through the manager, it works as before.
        f.wm().ShowHistoryWindow(true);
        QVERIFY(history->isVisible());
        QVERIFY(history->Shown());
    }
};

QTEST_MAIN(HistoryWindowTest)
#include "tst_history_window.moc"
