// The main window without a logger: its layout, tool bars and menus, the rule
// that enables its commands, its modeless messages and its exit.

#include "LoggerSession.h"
#include "ShellFixture.h"
#include "StandInWindows.h"

#include "loggers/PortOpenFailure.h"
#include "loggers/sondrel/SondrelManager.h"
#include "shell/LoggerPresence.h"
#include "windowbase/MultiLanguage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Reduces a menu to its texts in action order, with "----" standing for a separator, so that one
// list comparison checks the wording, the order and the place of the separators. The texts keep
// their '&' mnemonics, and a submenu counts as its title alone. The menu must not be null.
QStringList Titles(const QMenu* menu)
{
    QStringList titles;
    for (const QAction* action : menu->actions())
        titles << (action->isSeparator() ? QStringLiteral("----") : action->text());
    return titles;
}

// Finds a submenu by its exact text, mnemonic included. An action with the right text but no menu
// is passed over, and null comes back when nothing fits.
QMenu* Submenu(const QMenu* menu, const QString& title)
{
    for (QAction* action : menu->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

// The first action with this text decides, so null means either that the bar has no such title or
// that its action carries no menu.
QMenu* BarMenu(MainWindow& window, const QString& title)
{
    for (QAction* action : window.MenuBar().actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// The user reads and closes every message the program has shown so far
// (none was found, when the first search is over).
bool ReadEveryMessage(ShellFixture& f)
{
    // The end of a search without a logger brings up a message of its own. Emptying the box before
    // that would let the message arrive in the middle of the test.
    if (!f.DetectionOver())
        return false;
    QMessageBox* box = f.window->ModelessMessage().Box();
    // One box shows the messages in turn, so a click on OK may bring up the next one and the box
    // stays visible. With two messages waiting, the loop clicks twice and then finds the box
    // hidden. The limit of 20 turns a box that never empties into a failed test instead of an
    // endless loop.
    for (int shown = 0; shown < 20 && box->isVisible(); ++shown) {
        // button() returns null when the box has no OK. Such a notice cannot be read away, so the
        // helper reports failure.
        if (!box->button(QMessageBox::Ok))
            return false;
        box->button(QMessageBox::Ok)->click();
    }
    // Asked again because the loop may also have stopped at its limit with a message still
    // showing.
    return box->isHidden();
}

} // namespace

// Each test builds its own ShellFixture, so windows, signals and recorded prompts do not carry
// over from one to the next. What the tests do share is the process: its environment variables and
// the application's keyboard state, which have to be put back. A slot whose name ends in _data
// supplies the rows for the slot of the same name, which runs once per row.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs initTestCase() once before the first test, so this is in place before any
        // fixture builds a window.
        UsePrivateConfigFolder();
        // Drops a value inherited from the shell that started the tests, which would otherwise be
        // in force from the first fixture on.
        qunsetenv("VELMO_SERIAL_PORTS");
    }
    // Runs after each test and each data row, even when a failed check has left the test early, so
    // a port list set by one test does not reach another.
    void cleanup() { qunsetenv("VELMO_SERIAL_PORTS"); }

    // Maximised by the window manager; where none will maximise it, the
    // window takes the screen's work area itself as it first shows.
    void theWindowOpensOnTheWorkAreaAndIsNeverSmallerThan500_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::newRow("a window manager") << true;
        QTest::newRow("none") << false;
    }
    void theWindowOpensOnTheWorkAreaAndIsNeverSmallerThan500()
    {
        QFETCH(bool, windowManager);
        // Built but not shown, so that the window state can be read before show() has had any
        // effect.
        ShellFixture f(nullptr, QuickLoggers(), ShellFixture::Unshown, windowManager);
        const QRect screen = f.window->screen()->availableGeometry();
        if (windowManager) {
            QVERIFY(f.window->windowState().testFlag(Qt::WindowMaximized));
        } else {
            QVERIFY(!f.window->windowState().testFlag(Qt::WindowMaximized));
        }
        f.window->show();
        // The exact geometry is compared only without a window manager, because with one the final
        // size and place are the manager's decision.
        if (!windowManager)
            QCOMPARE(f.window->frameGeometry(), screen);
        QCOMPARE(f.window->minimumSize(), QSize(500, 500));
        f.window->showNormal();
        // Asks for less than the minimum on both sides. QWidget raises such a request to the
        // minimum size, so 300x200 ends as 500x500. showNormal() comes first because the test is
        // about the size of a window that is not maximised.
        f.window->resize(300, 200);
        QCOMPARE(f.window->size(), QSize(500, 500));
    }

    void theTopBarHoldsTheRunButtonTheModeButtonAndTheToolBars()
    {
        ShellFixture f;
        auto* bar = qobject_cast<QHBoxLayout*>(f.window->TopBar()->layout());
        QVERIFY(bar);
        QCOMPARE(bar->count(), 4);
        QCOMPARE(bar->itemAt(0)->widget(), static_cast<QWidget*>(f.run()));
        // The second item is a bare spacer, not a widget, which is why four layout items stand for
        // three widgets. Its width of 5 is the gap between the run button and the mode button.
        QVERIFY(bar->itemAt(1)->spacerItem());
        QCOMPARE(bar->itemAt(1)->sizeHint().width(), 5);
        QCOMPARE(bar->itemAt(2)->widget(), static_cast<QWidget*>(f.window->ExperimentModeButton()));
        QCOMPARE(bar->itemAt(3)->widget(), static_cast<QWidget*>(f.window->Tabs()));

        // The manual-sample part is hidden at start.
        QCOMPARE(f.run()->width(), 60);
        QVERIFY(f.run()->ManualButton()->isHidden());
        QCOMPARE(f.run()->objectName(), QStringLiteral("m_pRunButton"));
        QCOMPARE(f.window->ExperimentModeButton()->size(), QSize(32, 32));
        QCOMPARE(f.window->ExperimentModeButton()->toolTip(), QStringLiteral("Experiment Mode"));

        QTabWidget* tabs = f.window->Tabs();
        QCOMPARE(tabs->count(), 3);
        const QStringList labels {"Basic Tools", "Work Space", "Analysis"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(tabs->tabText(i), labels[i]);
            // The tab's page has to be the tool bar itself; a tool bar wrapped in another widget
            // would make the cast return null.
            auto* toolBar = qobject_cast<QToolBar*>(tabs->widget(i));
            QVERIFY(toolBar);
            QCOMPARE(toolBar->windowTitle(), labels[i]);
        }

        // The area below the top bar, and its bottom edge that child windows respect.
        QCOMPARE(f.window->TopBar()->parentWidget()->layout()->itemAt(1)->widget(), static_cast<QWidget*>(&f.wm()));
        const QRect inside = f.window->internalRect();
        // The height of the top bar and a margin of 10 are taken off the bottom edge, while the
        // top edge stays where it is. With the window's bottom at 799 and a top bar at least 90
        // high, the expected bottom is 799 - 90 - 10 = 699.
        QCOMPARE(inside.bottom(), f.window->geometry().bottom() - bar->minimumSize().height() - 10);
        QCOMPARE(inside.top(), f.window->geometry().top());
    }

    void theMenusReadInTheirOrder()
    {
        ShellFixture f;
        QStringList bar;
        for (QAction* action : f.window->MenuBar().actions())
            bar << action->text();
        // The parentheses around the braced list are needed: QCOMPARE is a macro, and the commas
        // inside the braces would otherwise split the list into several macro arguments.
        QCOMPARE(bar, (QStringList {"File", "Edit", "Logger", "Help"}));

        QMenu* file = BarMenu(*f.window, "File");
        QCOMPARE(Titles(file),
            (QStringList {"&New", "Open", "&Save", "&Save As", "Language", "About", "----", "Exit"}));
        QCOMPARE(Titles(Submenu(file, "Open")), (QStringList {"Open file", "Samples"}));
        const QStringList languages = Titles(Submenu(file, "Language"));
        // Ties the menu to LanguageCount, so a language added to one without the other fails here.
        // Only the first entry is checked by name.
        QCOMPARE(languages.size(), MultiLanguage::LanguageCount);
        QCOMPARE(languages.first(), QStringLiteral("English"));

        QCOMPARE(Titles(BarMenu(*f.window, "Edit")), (QStringList {"Undo", "Redo", "Cut", "Copy", "Paste"}));
        QMenu* logger = BarMenu(*f.window, "Logger");
        QCOMPARE(Titles(logger), (QStringList {"Download", "Connect", "Sondrel Update", "Kelvora"}));
        QCOMPARE(Titles(Submenu(logger, "Kelvora")),
            (QStringList {"Login to Kelvora", "Upload to Kelvora", "Stop uploading to Kelvora", "----",
                "Online Upload to Kelvora"}));
        QCOMPARE(Titles(BarMenu(*f.window, "Help")), (QStringList {"Help"}));
    }

    void theToolBarsShowTheirActionsInOrder()
    {
        ShellFixture f;
        // The outer index is the tab index, so the lists must stay in the order of the tabs.
        const QList<QList<MultiActionKeyType>> expected {
            {KeyNew, KeyOpen, KeySave},
            {KeyHistoryWindow, KeySetupWindow, KeyGraphWindow, KeyTableWindow, KeyMeterWindow, KeyCalculatorWindow,
                KeyNotesWindow, KeyVideoAnalysisWindow, KeyAlignToGrid},
            {KeyCurveFit, KeyStatistics, KeyMathFunctions, KeySlope, KeyArea, KeyAverage, KeyPhotogate}};
        for (int tab = 0; tab < 3; ++tab) {
            auto* toolBar = qobject_cast<QToolBar*>(f.window->Tabs()->widget(tab));
            QList<MultiActionKeyType> keys;
            for (QAction* action : toolBar->actions()) {
                auto* multi = qobject_cast<MultiAction*>(action);
                // A plain QAction, such as a separator, would fail this cast, so the three tool
                // bars may hold nothing but MultiActions.
                QVERIFY(multi);
                keys << multi->getKey();
                // Each watches its own button, and has its picture.
                QCOMPARE(multi->associatedWidget(), toolBar->widgetForAction(action));
                QVERIFY(!multi->icon().pixmap(32, 32).isNull());
            }
            QCOMPARE(keys, expected[tab]);
        }
        // The pointer over the Graph button shows its hover picture.
        MultiAction* graph = f.Action(KeyGraphWindow);
        // The cache key identifies an icon's contents, and copies of one icon share it. It
        // therefore shows that the picture was replaced, and later that the same icon was put back
        // and not merely a similar one.
        const qint64 normal = graph->icon().cacheKey();
        QEvent enter(QEvent::Enter);
        // sendEvent() delivers the event before it returns, so the icon can be checked on the next
        // line without running the event loop.
        QCoreApplication::sendEvent(graph->associatedWidget(), &enter);
        QVERIFY(graph->icon().cacheKey() != normal);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(graph->associatedWidget(), &leave);
        QCOMPARE(graph->icon().cacheKey(), normal);
    }

    // Two actions of one window with the same shortcut make Qt trigger neither.
    void everyShortcutBelongsToOneAction()
    {
        ShellFixture f;
        QMap<QString, QStringList> holders;
        // findChildren() searches the whole tree below the window, so tool bar and menu actions
        // are gathered alike. If the tool bar's Save and the File menu's Save both held Ctrl+S,
        // that key would list two holders and the check below would fail, naming both.
        for (QAction* action : f.window->findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts())
                holders[key.toString()] << action->text();
        for (auto it = holders.cbegin(); it != holders.cend(); ++it)
            QVERIFY2(it.value().size() == 1, qPrintable(it.key() + ": " + it.value().join(", ")));
        // Without these three checks the loop above would also pass with no shortcuts at all,
        // since an empty map gives it nothing to test.
        QVERIFY(holders.contains(QKeySequence(QKeySequence::New).toString()));
        QVERIFY(holders.contains(QKeySequence(QKeySequence::Save).toString()));
        QVERIFY(holders.contains(QKeySequence(QKeySequence::Open).toString()));
    }

    void withNoLoggerOnlyTheCommandsThatNeedNoneAreEnabled()
    {
        ShellFixture f;
        // Waits for the search to finish, so that "no logger" is a settled result and not a
        // passing state.
        QVERIFY(f.DetectionOver());
        // Applies the enabling rule now, so the checks below do not depend on when the window last
        // refreshed its commands.
        f.window->updateActions();
        QVERIFY(!f.run()->isEnabled());
        QVERIFY(!f.window->ExperimentModeButton()->isEnabled());
        QVERIFY(!f.Action(KeyDownload)->isEnabled());
        QVERIFY(f.Action(KeyConnect)->isEnabled());
        QVERIFY(!f.Action(KeyFirmwareUpdate)->isEnabled());
        // Nothing recorded and nothing changed: nothing to start anew or to save.
        for (MultiAction* action : f.Actions(KeyNew) + f.Actions(KeySaveAs) + f.Actions(KeySave))
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        for (MultiAction* action : f.Actions(KeyOpen) + f.Actions(KeySamples) + f.Actions(KeyUndo))
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        for (MultiActionKeyType key : {KeyCurveFit, KeyStatistics, KeyArea, KeyUpload, KeyStopUpload, KeyOnlineUpload})
            QVERIFY(!f.Action(key)->isEnabled());
        // The log-in to the sharing service needs no logger.
        QVERIFY(f.Action(KeyLogin)->isEnabled());
        // The window commands are always offered, whatever windows there are.
        for (MultiActionKeyType key : {KeyHistoryWindow, KeySetupWindow, KeyGraphWindow, KeyTableWindow, KeyMeterWindow,
                 KeyCalculatorWindow, KeyNotesWindow, KeyVideoAnalysisWindow})
            QVERIFY(f.Action(key)->isEnabled());
        QVERIFY(f.Action(KeyAlignToGrid)->isEnabled());
        QVERIFY(f.Action(KeyAlignToGrid)->isChecked());

        // With Ctrl held the firmware update is offered without a logger.
        HoldCtrl(f.window, true);
        // Makes sure the held key has reached the application first. A failure further down then
        // points to the rule and not to the simulated key.
        QVERIFY(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
        f.window->updateActions();
        QVERIFY(f.Action(KeyFirmwareUpdate)->isEnabled());
        // The modifier state belongs to the application, not to this fixture, so a Ctrl left down
        // would follow into later tests.
        HoldCtrl(f.window, false);
        QVERIFY(!QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
        f.window->updateActions();
        QVERIFY(!f.Action(KeyFirmwareUpdate)->isEnabled());
    }

    void unsavedDataEnablesSave()
    {
        ShellFixture f;
        // The signal travels over the hub and raises the window manager object's hasDataToSave(),
        // which the Save commands are then expected to follow.
        f.hub().SignalHasNewDataToSave();
        f.window->updateActions();
        QVERIFY(f.wm().hasDataToSave());
        // One key stands for two actions here, so both are fetched and checked; a single lookup
        // could miss one that was left disabled.
        const QList<MultiAction*> saves = f.Actions(KeySave);
        QCOMPARE(saves.size(), 2); // the tool bar's and the File menu's
        for (MultiAction* action : saves)
            QVERIFY(action->isEnabled());
    }

    // The rule's inputs set one at a time, the rest allowing a run.
    void theRunButtonFollowsTheRule_data()
    {
        // The body recognises the word in this column by comparing strings, and a word it does not
        // know changes nothing. A new row therefore needs its own branch below, or it silently
        // repeats the first row.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("runEnabled");
        QTest::addColumn<bool>("downloadEnabled");
        QTest::addColumn<bool>("updateEnabled");
        QTest::newRow("everything allows a run") << "" << true << true << true;
        // The run state closes the run button in states 1 and 6 but leaves it open in state 4, and
        // in these three rows it does not touch the download or the update.
        QTest::newRow("run state 1: start requested") << "state1" << false << true << true;
        QTest::newRow("run state 6: end pause") << "state6" << false << true << true;
        QTest::newRow("run state 4: running") << "state4" << true << true << true;
        QTest::newRow("no active measurement") << "nomeasurement" << false << true << true;
        QTest::newRow("manual X without a title") << "manualx" << false << true << true;
        QTest::newRow("no sampling rate offered") << "norates" << false << true << true;
        QTest::newRow("no logger") << "nologger" << false << false << false;
        // Tracking closes the three results together, as a missing logger does, although a logger
        // is present in this row.
        QTest::newRow("video tracking") << "tracking" << false << false << false;
        QTest::newRow("sensor-link logger") << "sensorlink" << true << false << true;
        QTest::newRow("low-rate model") << "model2" << true << false << false;
        QTest::newRow("over Bluetooth") << "bluetooth" << true << true << false;
    }
    void theRunButtonFollowsTheRule()
    {
        QFETCH(QString, change);
        QFETCH(bool, runEnabled);
        QFETCH(bool, downloadEnabled);
        QFETCH(bool, updateEnabled);
        StandInWindows windows;
        ShellFixture f(&windows);
        // The search has to be over before SetSeen() below describes a logger, so that its own
        // result does not arrive on top of the prepared one.
        QVERIFY(f.DetectionOver());
        if (change != QLatin1String("norates"))
            f.wm().Loggers().SetupController()->createRateList(70.0);
        // Confirms the starting point in both directions: the rate list is empty in the "norates"
        // row and filled in the others.
        QCOMPARE(f.wm().Loggers().SetupController()->RatesListEmpty(), change == QLatin1String("norates"));
        CSetupInfo& setup = f.wm().SetupInfo();
        {
            // The lock covers the change of the setup and is released at the closing brace, before
            // the enabling rule is evaluated.
            CSetupInfo::Locker lock(&setup);
            auto* sensor = new CSesnorProperties;
            sensor->Describe(88, QString());
            auto* measurement = new CMeasurementSetup;
            // In the "nomeasurement" row the sensor and its measurement still exist and only the
            // flag is off. The row thus tests the active flag and not an empty sensor list.
            measurement->active = change != QLatin1String("nomeasurement");
            sensor->SetMeasurements({measurement});
            setup.SetSelectedSensors({sensor});
            // No title for the manual X is set anywhere in this test, so switching the flag on is
            // enough to produce the "without a title" case.
            setup.SetManualX(change == QLatin1String("manualx"));
        }
        // The values say, in order, whether a logger is there, whether it is reached over
        // Bluetooth, and the number that tells the sensor-link logger (12.0) from the ordinary one
        // (70.0).
        f.wm().Logger().SetSeen(CLoggerSeen {change != QLatin1String("nologger"), change == QLatin1String("bluetooth"),
            change == QLatin1String("sensorlink") ? 12.0 : 70.0});
        setup.SetLowRateModel(change == QLatin1String("model2"));
        // The state number follows the five letters of "state": for "state6", mid(5) gives "6" and
        // the run state becomes 6.
        if (change.startsWith(QLatin1String("state")))
            f.run()->SetRunState(change.mid(5).toInt());
        if (change == QLatin1String("tracking"))
            f.hub().SignalVideoAnalysisStart(3);

        f.window->updateActions();
        QCOMPARE(f.run()->isEnabled(), runEnabled);
        // The mode button has no column of its own because it must agree with the run button in
        // every row.
        QCOMPARE(f.window->ExperimentModeButton()->isEnabled(), runEnabled);
        QCOMPARE(f.Action(KeyDownload)->isEnabled(), downloadEnabled);
        QCOMPARE(f.Action(KeyFirmwareUpdate)->isEnabled(), updateEnabled);
    }

    void checkingALoginItemChecksOnlyThatItem()
    {
        ShellFixture f;
        f.window->SetCheckedMenuItem(true, KeyLogin);
        QVERIFY(f.Action(KeyLogin)->isChecked());
        // The online upload sits in the same submenu as the log-in, so it is the neighbour that
        // would show a check mark set too widely.
        QVERIFY(!f.Action(KeyOnlineUpload)->isChecked());
        f.window->SetCheckedMenuItem(false, KeyLogin);
        QVERIFY(!f.Action(KeyLogin)->isChecked());
    }

    void theRunModeReachesTheRunButtonAndTheLoggerLayer()
    {
        ShellFixture f;
        // The manual button is hidden at start. Showing it first makes the later isHidden() prove
        // that the change to mode 1 hid it.
        f.run()->ShowManualButton(true);
        f.window->SetCurrentRunMode(1);
        QCOMPARE(f.window->WindowsManager().Runs().CurrentRunMode(), 1);
        QCOMPARE(f.run()->CurrentRunMode(), 1);
        QVERIFY(f.run()->ManualButton()->isHidden());
        // The mode has to arrive in three places: the run list, the run button and the commands of
        // the logger layer. If one of them were left behind, the window and the logger layer would
        // work in different modes.
        QCOMPARE(f.logic()->Ports().commands.CurrentRunMode(), 1);
        f.window->SetCurrentRunMode(0);
        QCOMPARE(f.logic()->Ports().commands.CurrentRunMode(), 0);
    }

    void theAboutCommandOpensTheAboutBox()
    {
        ShellFixture f;
        QString version;
        // The version label is read while the dialog exists and copied out, since the comparison
        // takes place after trigger() has returned. The returned code stands for the user's
        // answer.
        f.prompts.dialogHandler = [&](QDialog& dialog) {
            version = dialog.findChild<QLabel*>(QStringLiteral("appVersionLabel"))->text();
            return int(QDialog::Accepted);
        };
        f.Action(KeyAbout)->trigger();
        QCOMPARE(f.prompts.dialogs, QStringList {"aboutDialog"});
        QCOMPARE(version, QStringLiteral("v4.20.06"));
    }

    // ------------------------------------------------------------ modeless messages

    void aMessageRepeatedWhileShownChangesNothing()
    {
        ShellFixture f;
        QVERIFY(ReadEveryMessage(f));
        QMessageBox* box = f.window->ModelessMessage().Box();
        f.window->showModelessMessage("Firmware update", "Writing...", false, true);
        QVERIFY(box->isVisible());
        // value(0) gives null for an empty list, where an index would be out of range, so a box
        // without buttons fails the next check cleanly.
        QAbstractButton* cancel = box->buttons().value(0);
        QVERIFY(cancel);
        box->move(box->pos() + QPoint(40, 30)); // the user moved it
        // Read back instead of computed, because the window system may place the box elsewhere
        // than asked.
        const QPoint moved = box->pos();

        // The words are the same but the button flags are swapped. The box still keeps its Cancel
        // button, so a repeat is recognised by its title and text and not by its buttons.
        f.window->showModelessMessage("Firmware update", "Writing...", true, false);
        QCOMPARE(box->pos(), moved);
        // Compares pointers, so a box that removed its button and added an identical new one would
        // fail too.
        QCOMPARE(box->buttons(), QList<QAbstractButton*> {cancel});
        QCOMPARE(box->windowTitle(), QStringLiteral("Firmware update"));
        QVERIFY(!box->isModal());
    }

    void messagesTakeTheirButtonsAndTheProgramsTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QStringList>("buttons");
        // An empty title is replaced by the program's name; the other rows show that a given title
        // is used as it stands.
        QTest::newRow("empty title") << "" << true << false << "Velmo" << QStringList {"OK"};
        QTest::newRow("no buttons") << "Logger" << false << false << "Logger" << QStringList {};
        QTest::newRow("cancel only") << "Velmo" << false << true << "Velmo" << QStringList {"Cancel"};
    }
    void messagesTakeTheirButtonsAndTheProgramsTitle()
    {
        QFETCH(QString, title);
        QFETCH(bool, ok);
        QFETCH(bool, cancel);
        QFETCH(QString, shownTitle);
        QFETCH(QStringList, buttons);
        ShellFixture f;
        QVERIFY(ReadEveryMessage(f));
        QMessageBox* box = f.window->ModelessMessage().Box();
        // A notice of a state the message replaces.
        f.window->showModelessMessage("Before", "An earlier notice", false, true);
        f.hub().SignalGuiModallessMsg(title, "The message", ok, cancel);
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("The message"));
        QCOMPARE(box->windowTitle(), shownTitle);
        QStringList shown;
        // Button texts may carry a '&' for the keyboard mnemonic. It is removed so that the
        // comparison does not depend on how the platform marks its buttons.
        for (QAbstractButton* button : box->buttons())
            shown << button->text().remove(QLatin1Char('&'));
        QCOMPARE(shown, buttons);
    }

    void aMessageOpensCentredOnTheProgramsWindowAtTheSizeItShows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << "Logger has not been detected";
        // Taken from the program's own function instead of being typed here, so the tested length
        // follows the text users really get.
        QTest::newRow("long lines") << CLoggerPresence::NoLoggerText({PortOpenFailure::PermissionDenied,
            QStringLiteral("/dev/ttyACM0"), 13, QStringLiteral("teacher"), QStringLiteral("dialout")});
        // The Russian catalogue's words for a logger lost in a run.
        QTest::newRow("Russian") << QStringLiteral(
            "Регистратор отключён. Убедитесь, что он включён и находится в зоне связи. Данные опыта сохранены "
            "в памяти регистратора, позже их можно получить командой «Считать».\n\n"
            "Сохранено измерений в «Опыт 1»: 1250.");
    }
    void aMessageOpensCentredOnTheProgramsWindowAtTheSizeItShows()
    {
        QFETCH(QString, text);
        ShellFixture f;
        QVERIFY(ReadEveryMessage(f));
        // The program's window away from the middle of the screen.
        const QRect screen = f.window->screen()->availableGeometry();
        f.window->showNormal();
        // A maximised window has the same middle as the work area, so centring on the wrong one
        // would go unnoticed; hence showNormal() and a place near the corner. The size of 560x520
        // stays above the 500x500 minimum and is not altered by it.
        f.window->setGeometry(QRect(screen.topLeft() + QPoint(10, 20), QSize(560, 520)));
        QMessageBox* box = f.window->ModelessMessage().Box();
        // The box is moved before it has measured the last text: a shorter
        // one first, then this one.
        f.window->showModelessMessage(QString(), QStringLiteral("Trying to connect..."), false, true);
        f.window->showModelessMessage(QString(), text, true, false);
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), text);
        // Shown at the size it has now, its middle is the window's (within the
        // pixel that halving an odd size leaves).
        const QPoint offset = box->frameGeometry().center() - f.window->frameGeometry().center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
            qPrintable(QStringLiteral("%1,%2 off, box %3x%4")
                           .arg(offset.x())
                           .arg(offset.y())
                           .arg(box->width())
                           .arg(box->height())));
        // With the program's window this close to the corner, a centred box wider than about 580
        // pixels would cross the left edge of the work area. The long texts must therefore wrap
        // and not just widen the box.
        QVERIFY(screen.contains(box->frameGeometry()));
    }

    void messagesToBeReadWaitTheirTurnAndCloseEveryWay_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("OK") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("the title bar's close button, or Alt+F4") << 2;
    }
    void messagesToBeReadWaitTheirTurnAndCloseEveryWay()
    {
        QFETCH(int, way);
        ShellFixture f;
        QVERIFY(ReadEveryMessage(f));
        QMessageBox* box = f.window->ModelessMessage().Box();
        // The same way of closing is used for each step of a row, so the queue has to move on
        // whether a button, a key or the window's own close ended the message.
        const auto close = [&] {
            switch (way) {
            case 0:
                box->button(QMessageBox::Ok)->click();
                break;
            case 1:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            default:
                box->close(); // the window manager's close
                break;
            }
        };
        const QString outOfRange = QStringLiteral("Temperature: 5 readings out of range.");
        const QString completed = QStringLiteral("Upload to Kelvora completed.");
        // The box is empty at this point, so this message is shown at once and those that follow
        // have to queue behind its OK.
        f.hub().SignalGuiModallessMsg(QStringLiteral("Readings out of range"), outOfRange, true, false);
        // Told again while it waits to be read: once is enough.
        f.hub().SignalGuiModallessMsg(QStringLiteral("Kelvora"), completed, true, false);
        f.hub().SignalGuiModallessMsg(QStringLiteral("Kelvora"), completed, true, false);
        // A notice of a later state waits behind them.
        f.hub().SignalGuiModallessMsg(QStringLiteral("Kelvora"), QStringLiteral("Uploading..."), false, false);
        QCOMPARE(box->text(), outOfRange);
        QCOMPARE(box->windowTitle(), QStringLiteral("Readings out of range"));
        // Without this flag the title bar might offer no usable close button, and the third way of
        // closing would not exist for the user.
        QVERIFY(box->windowFlags().testFlag(Qt::WindowCloseButtonHint));

        close();
        // Closing the window itself must not end the queue: the box has to be visible again with
        // the next message.
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), completed);
        QCOMPARE(box->windowTitle(), QStringLiteral("Kelvora"));
        // This is where the repeat would show. Had both copies been queued, the box would now say
        // "completed" a second time instead of "Uploading...".
        close();
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("Uploading..."));
        QVERIFY(box->buttons().isEmpty());
        // The next state replaces the notice.
        f.hub().SignalGuiModallessMsg(QStringLiteral("Kelvora"), completed, true, false);
        // The same words were read a moment ago and are shown again all the same. A repeat is
        // dropped only while the earlier copy is still unread.
        QCOMPARE(box->text(), completed);
        close();
        QVERIFY(box->isHidden());
    }

    void noticesGiveWayAndTheSearchsWordGoesWhenItNoLongerHolds()
    {
        ShellFixture f;
        QVERIFY(ReadEveryMessage(f));
        QMessageBox* box = f.window->ModelessMessage().Box();
        const QString lost = QStringLiteral("The logger on /dev/ttyACM0 was disconnected during the run.");
        f.hub().SignalGuiModallessMsg(QString(), lost, true, false);
        // A search's notice waits behind it, and a run asked for drops the
        // notice; what is to be read stays.
        f.hub().SignalGuiModallessMsg(QStringLiteral("Velmo"), QStringLiteral("Trying to connect..."), false, true);
        f.window->HideModallesMsgBox();
        QCOMPARE(box->text(), lost);
        // The box hides instead of showing "Trying to connect...", which proves that the waiting
        // notice was dropped by the call above.
        box->button(QMessageBox::Ok)->click();
        QVERIFY(box->isHidden());

        // The search that ends without a logger says so; the next search
        // takes that word back, read or not, and shows its own notice.
        f.hub().SignalLoggerStartDetection();
        f.hub().SignalGuiModallessMsg(QStringLiteral("Velmo"), QStringLiteral("Trying to connect..."), false, true);
        f.hub().SignalLoggerEndDetection(false);
        QCOMPARE(box->text(), QStringLiteral("Logger has not been detected"));
        // "Logger has not been detected" is itself a message to be read, so this one waits behind
        // it.
        f.hub().SignalGuiModallessMsg(QString(), lost, true, false);
        f.hub().SignalLoggerStartDetection();
        // Nobody has clicked OK here. The start of the search withdrew its predecessor's result,
        // and the waiting message moved up into its place.
        QCOMPARE(box->text(), lost);
        f.hub().SignalGuiModallessMsg(QStringLiteral("Velmo"), QStringLiteral("Trying to connect..."), false, true);
        // Unlike the first notice in this test, this one was not dropped while it waited, so it
        // appears once the message before it has been read.
        box->button(QMessageBox::Ok)->click();
        QCOMPARE(box->text(), QStringLiteral("Trying to connect..."));
        // A logger found: the notice goes.
        f.window->HideModallesMsgBox();
        QVERIFY(box->isHidden());
    }

    void detectionWithoutALoggerSaysSo()
    {
        ShellFixture f;
        QVERIFY(f.DetectionOver());
        QMessageBox* box = f.window->ModelessMessage().Box();
        // QTRY_COMPARE keeps the event loop running until the text matches or its time is up,
        // since the message may follow the end of the search by a moment.
        QTRY_COMPARE(box->text(), QStringLiteral("Logger has not been detected"));
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("Velmo"));
        QCOMPARE(f.run()->RunState(), 0);
        QVERIFY(!f.wm().Logger().Detected());
    }

    // ------------------------------------------------------------ exit

    void withNothingToSaveTheProgramEndsWithCodeZeroAfterTheLoggerLayerShutDown()
    {
        ShellFixture f;
        QVERIFY(f.DetectionOver());
        bool logicGone = false;
        // The flag is set by the object's own destroyed signal, so it records a real deletion; the
        // check of Logic() below shows in addition that the window no longer hands out the
        // pointer.
        QObject::connect(f.logic(), &QObject::destroyed, [&] { logicGone = true; });
        // The close is passed in as an action because leaving the program needs a running event
        // loop; the call returns the code with which that loop ended.
        const int code = ShellFixture::RunUntilExit([&] { f.window->close(); });
        QCOMPARE(code, 0);
        QVERIFY(logicGone);
        QVERIFY(!f.window->Loggers().Logic());
        // With nothing unsaved and no run going on, the user must not be asked anything.
        QVERIFY(f.prompts.messages.isEmpty());
    }

    void exitDuringARunAsksToStopAndStaysOpen_data()
    {
        // Both answers are expected to give the same result: even "yes" stops at the run and does
        // not go on to leave the program.
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }
    void exitDuringARunAsksToStopAndStaysOpen()
    {
        QFETCH(int, answer);
        ShellFixture f;
        f.run()->Play();
        f.prompts.buttons << QMessageBox::StandardButton(answer);
        f.window->onExit(); // the Exit command
        QCOMPARE(f.prompts.texts(), QStringList {"Logger is running, do you want to stop?"});
        // The logger layer must still be there, since the run in progress depends on it. An exit
        // that shut it down before asking would fail here.
        QVERIFY(f.logic());
        QVERIFY(!f.window->close()); // and closing the window asks again
        QCOMPARE(f.prompts.messages.size(), 2);
        QVERIFY(f.window->isVisible());
    }

    void exitDuringVideoTrackingSaysSoAndStaysOpen()
    {
        ShellFixture f;
        f.hub().SignalVideoAnalysisStart(1);
        QVERIFY(!f.window->close());
        QCOMPARE(f.prompts.texts(), QStringList {"Video tracking is in progress."});
        // This message is given without a title, unlike the question about unsaved data, which
        // carries the program's name.
        QCOMPARE(f.prompts.titles(), QStringList {QString()});
        // The stop signal is enough to clear the state that refused the close.
        f.hub().SignalVideoAnalysisStop();
        QVERIFY(!f.wm().VideoTracking());
    }

    void unsavedDataIsAskedAboutOnExit_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("fileName"); // the save dialog's answer
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("asked");
        const QString question = QStringLiteral("Do you want to save your changes?");
        // A folder that does not exist makes the save fail even for a user who may write
        // everywhere, which a read-only folder would not do.
        const QString missing = QStringLiteral("/no-such-velmo-folder");
        QTest::newRow("no: closes without saving") << int(QMessageBox::No) << QString() << true << QStringList {question};
        QTest::newRow("cancel: stays open") << int(QMessageBox::Cancel) << QString() << false << QStringList {question};
        // An empty file name stands for a cancelled save dialog. No failure message is expected
        // then, only the question.
        QTest::newRow("yes, the save dialog is cancelled: stays open with the data")
            << int(QMessageBox::Yes) << QString() << false << QStringList {question};
        QTest::newRow("yes, the save fails: stays open with the data")
            << int(QMessageBox::Yes) << missing + "/lab.pvw" << false
            << QStringList {question, "Save failed\n\n" + missing + "/lab.pvw could not be written: The folder does not exist."};
    }
    void unsavedDataIsAskedAboutOnExit()
    {
        QFETCH(int, answer);
        QFETCH(QString, fileName);
        QFETCH(bool, closes);
        QFETCH(QStringList, asked);
        ShellFixture f;
        QVERIFY(f.DetectionOver());
        f.hub().SignalHasNewDataToSave();
        f.prompts.buttons << QMessageBox::StandardButton(answer);
        f.prompts.fileNames << fileName;
        // A close that succeeds ends the program and so has to run inside the event loop. A
        // refused one returns false at once and can be checked directly.
        if (closes) {
            QCOMPARE(ShellFixture::RunUntilExit([&] { f.window->close(); }), 0);
            QVERIFY(!f.logic());
        } else {
            QVERIFY(!f.window->close());
            QVERIFY(f.window->isVisible());
            QVERIFY(f.logic());
            // The mark for unsaved data must survive a cancelled or failed save; otherwise the
            // next exit would discard the data without asking.
            QVERIFY(f.wm().hasDataToSave());
        }
        QCOMPARE(f.prompts.texts(), asked);
        // Only the first prompt, the question, is checked for its title, because the row with the
        // failed save records a second one.
        QCOMPARE(f.prompts.titles().first(), QStringLiteral("Velmo"));
    }

    // A wireless port that is listed but does not open keeps the detection
    // retrying it for a while.
    void closingDuringADetectionStillAsksAboutUnsavedData()
    {
        QTemporaryDir dir;
        // Set before the fixture is built, so that its first detection already finds this port in
        // the list. The path lies in a fresh temporary folder and therefore cannot exist.
        qputenv("VELMO_SERIAL_PORTS", (dir.path() + QStringLiteral("/no-such-port=0483:5740")).toLocal8Bit());
        // The missing port is tried for 0.5 s: time enough to close during
        // the detection, which the test does at once, and no longer to wait
        // for its end.
        CProgramTimings timings = QuickLoggers();
        timings.sondrel.portOpenRetries = 10;
        ShellFixture f(nullptr, timings);
        CSondrelManager* wireless = f.logic()->SondrelManager();
        // Returns as soon as the detection is under way; the 10000 ms are only the limit for a
        // slow machine. Closing earlier would test an exit without a detection.
        QTRY_VERIFY_WITH_TIMEOUT(wireless->detectionInProgress(), 10000);
        f.hub().SignalHasNewDataToSave();

        f.prompts.buttons << QMessageBox::Cancel;
        QVERIFY(!f.window->close());
        QCOMPARE(f.prompts.texts(), QStringList {"Do you want to save your changes?"});
        // Cancel must leave no exit pending, or the end of the detection would close the program
        // against the user's answer.
        QVERIFY(!f.logic()->ExitPending());

        // Without saving: the program waits for the detection, then ends by
        // itself, the logger layer shut down before the window and the hub go.
        QStringList gone;
        QObject::connect(f.logic(), &QObject::destroyed, [&] { gone << "logger layer"; });
        QObject::connect(&f.hub(), &QObject::destroyed, [&] { gone << "hub"; });
        f.prompts.buttons << QMessageBox::No;
        // A failed QVERIFY in here leaves only the lambda, not the test function, though the test
        // is still recorded as failed.
        const int code = ShellFixture::RunUntilExit([&] {
            // The answer was "no", yet the close is refused for now: the window has to stay until
            // the detection has ended. The override cursor is what tells the user that the program
            // is waiting.
            QVERIFY(!f.window->close());
            QVERIFY(QGuiApplication::overrideCursor());
            QVERIFY(f.logic()->ExitPending());
            QVERIFY(!f.window->close()); // a second close while waiting asks nothing
        });
        QCOMPARE(code, 0);
        // One question was answered with Cancel and one with No, which makes two. A third would
        // mean that the close repeated during the wait had asked again.
        QCOMPARE(f.prompts.messages.size(), 2);
        QVERIFY(!wireless->detectionInProgress());
        // Destroys the program while the list is still alive. The list was declared after the
        // fixture and would be destroyed before it, so leaving this to the end of the test would
        // make the hub's signal write to a list that is gone.
        f.program.reset();
        QCOMPARE(gone, (QStringList {"logger layer", "hub"}));
    }
};

// Supplies main(), which creates the application object the windows need and then runs the slots
// of the class. The .moc file is included after it because a Q_OBJECT class defined in a .cpp file
// needs its generated code in the same file.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
