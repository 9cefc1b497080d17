// The windows a lesson brings back: a workspace saved on a desk's screen and
// opened on a classroom's 1024 by 768, also from the command line while the
// window manager makes the main window large only later, a window that was
// minimised when the lesson was saved, and a file of as many windows as the
// program opens; and the windows the teacher opens from Work Space. Every
// window lies inside the work area, right of the set-up and history column,
// and shows a piece of its title bar in front of the others, where the
// teacher sees it is there.
//
// VELMO_PICTURES, when set, names a folder that gets a picture of each
// program as it opened the lesson.

#include "Pictures.h"
#include "ScriptedPrompts.h"
#include "ShellFixture.h"
#include "WorkspaceFixture.h"

#include "shell/ShellWindows.h"
#include "shell/workspace/WorkspaceLoader.h"

#include <QMdiSubWindow>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program with its own windows on a screen of the given size, shown.
struct Program {
    explicit Program(QSize screen)
        : shell(&windows, QuickLoggers(), ShellFixture::Unshown)
    {
        // The offscreen platform's one screen is 800 by 600, which the window
        // would take: the window is the screen instead.
        shell.window->setWindowState(Qt::WindowNoState);
        shell.window->resize(screen);
        shell.window->show();
        if (!QTest::qWaitForWindowExposed(shell.window))
            qWarning("the main window was not shown");
    }
    CWindowsManager& wm() { return shell.wm(); }
    QWidget* Setup()
    {
        CSetupWindow* controller = wm().Loggers().SetupController();
        return controller ? controller->Windows().MinimalWindow() : nullptr;
    }
    // The notes window the lesson brought back, or null.
    QMdiSubWindow* Notes()
    {
        for (QMdiSubWindow* window : Restored())
            if (qobject_cast<cnoteswindow*>(window))
                return window;
        return nullptr;
    }
    // The windows the lesson brought back or the teacher opened (all but the
    // column's), back to front.
    QList<QMdiSubWindow*> Restored()
    {
        QList<QMdiSubWindow*> restored;
        for (QMdiSubWindow* window : wm().subWindowList(QMdiArea::StackingOrder))
            if (window->isVisible() && window != Setup() && window != wm().HistoryWindow())
                restored << window;
        return restored;
    }

    CScriptedPrompts prompts;
    CShellWindows windows {prompts};
    ShellFixture shell;
};

QString Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What keeps a window of the lesson from the teacher's sight, one line each:
// reaching past the work area, lying over the set-up and history column
// (which shows both), or its title bar wholly behind the windows in front.
QStringList Hidden(Program& p)
{
    const QRect area = p.wm().viewport()->rect();
    const QRect column(0, 0, CWindowsManager::ColumnWidth, area.height());
    QStringList faults;
    if (!p.Setup() || !p.Setup()->isVisible() || !p.wm().HistoryWindow() || !p.wm().HistoryWindow()->isVisible())
        faults << QStringLiteral("the column does not show the set-up summary and the history");
    const QList<QMdiSubWindow*> windows = p.Restored();
    for (int i = 0; i < windows.size(); ++i) {
        const QMdiSubWindow* window = windows.at(i);
        const QRect at = window->geometry();
        const QString name = QStringLiteral("\"%1\" at %2").arg(window->windowTitle(), Text(at));
        if (window->isMinimized())
            faults << name + QStringLiteral(" is minimised");
        if (!area.contains(at))
            faults << name + QStringLiteral(" reaches past the work area of ") + Text(area);
        if (at.intersects(column))
            faults << name + QStringLiteral(" lies over the set-up column");
        // The longest piece of its title bar that no window in front reaches into.
        const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        const QRect title(at.topLeft(), QSize(at.width(), bar));
        int shown = 0;
        int run = 0;
        for (int x = title.left(); x <= title.right(); ++x) {
            bool free = true;
            for (int j = i + 1; j < windows.size() && free; ++j)
                free = !windows.at(j)->geometry().intersects(QRect(x, title.top(), 1, title.height()));
            run = free ? run + 1 : 0;
            shown = qMax(shown, run);
        }
        if (shown < qMin(CWindowsManager::TitleShown, at.width()))
            faults << name + QStringLiteral(" shows %1 pixels of its title bar").arg(shown);
    }
    return faults;
}

// A second graph beside a table, where a desk's screen of 1600 by 1000 has
// room for them (the first graph beside the column, as the program shows it),
// and notes, saved into file. Each moved in by itself on a smaller screen,
// the table lies wholly behind the second graph.
bool SaveDeskLesson(const QString& file)
{
    Program desk(QSize(1600, 1000));
    CWindowsManager& wm = desk.wm();
    wm.onAlign2Grid(false);
    QWidget* table = wm.ShowTableWindow();
    QWidget* graph = wm.ShowGraphWindow();
    QWidget* notes = wm.ShowNotesWindowWithText(QStringLiteral("Ice melts at 0 °C."));
    if (!table || !graph || !notes)
        return false;
    graph->setGeometry(420, 40, 620, 820);
    table->setGeometry(1040, 40, 540, 820);
    notes->setGeometry(1100, 500, 380, 300);
    return desk.shell.saver.saveWorkspaceToFile(wm, file) == 0;
}

// A notes window's block as an earlier version wrote it, at that place.
QByteArray NotesBlock(const QRect& at)
{
    using namespace WorkspaceBytes;
    return Of(qint16(NotesBlockTag), qint16(1113), qint16(1100), QStringLiteral("Notes"), qint16(1101), qint32(at.x()),
        qint16(1102), qint32(at.y()), qint16(1103), qint32(at.width()), qint16(1104), qint32(at.height()), qint16(1114),
        qint16(NotesBlockTag + 1));
}

} // namespace

class RestoredWindowsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    // Each window moved in by itself once lay wholly behind another: the
    // table behind the second graph.
    void aLessonFromALargerScreenShowsEveryWindow()
    {
        const QString file = folder.filePath(QStringLiteral("desk.pvw"));
        QVERIFY(SaveDeskLesson(file));
        Program classroom(QSize(1024, 768));
        QCOMPARE(classroom.wm().openFile(file), 0);
        SavePicture(*classroom.shell.window, QStringLiteral("lesson-at-1024x768.png"));
        QCOMPARE(classroom.Restored().size(), 4);
        const QStringList faults = Hidden(classroom);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Opened from the command line a second after the window first shows,
    // while the window manager makes the window large only later (a slow
    // school computer): the windows go where the lesson had them once the
    // area has its size, not where the small window squeezed them.
    void aLessonFromTheCommandLineWaitsForTheAreasSize()
    {
        const QString file = folder.filePath(QStringLiteral("command line.pvw"));
        QVERIFY(SaveDeskLesson(file));
        // Shown at its least size, to be made large once the window manager
        // gets round to it.
        Program classroom(QSize(500, 500));
        MainWindow* window = classroom.shell.window;
        QTRY_VERIFY(classroom.Setup() && classroom.Setup()->isVisible());
        QCOMPARE(window->size(), window->minimumSize());
        // As the command line's timer opens it.
        window->SetFileToOpen(file);
        window->openFileDelayed();
        QCOMPARE(classroom.Restored().size(), 4);
        window->resize(1024, 768);
        QTRY_VERIFY(classroom.wm().width() > 1000);
        SavePicture(*window, QStringLiteral("command-line-lesson-at-1024x768.png"));
        const QStringList faults = Hidden(classroom);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The notes, with room for them where the lesson had them, are there.
        QMdiSubWindow* notes = classroom.Notes();
        QVERIFY(notes);
        const QRect area = classroom.wm().viewport()->rect();
        QCOMPARE(notes->size(), QSize(380, 300));
        QCOMPARE(notes->pos(), QPoint(qMin(1100, area.width() - 380), qMin(500, area.height() - 300)));
    }

    // A window minimised when the lesson was saved comes back as it was
    // before, a window the teacher sees; from a file of an earlier version,
    // which kept the minimised window's title bar at the area's bottom left,
    // at its least size right of the column.
    void aWindowMinimisedWhenSavedComesBackToBeSeen()
    {
        const QString file = folder.filePath(QStringLiteral("minimised.pvw"));
        {
            Program desk(QSize(1024, 768));
            QWidget* notes = desk.wm().ShowNotesWindowWithText(QStringLiteral("Ice melts at 0 °C."));
            QVERIFY(notes);
            notes->setGeometry(500, 100, 360, 260);
            const QRect before = notes->geometry();
            notes->showMinimized();
            QVERIFY(notes->isMinimized());
            QVERIFY(notes->geometry() != before);
            QCOMPARE(desk.shell.saver.saveWorkspaceToFile(desk.wm(), file), 0);
        }
        {
            Program classroom(QSize(1024, 768));
            QCOMPARE(classroom.wm().openFile(file), 0);
            QVERIFY(classroom.Notes());
            QCOMPARE(classroom.Notes()->geometry(), QRect(500, 100, 360, 260));
            QVERIFY2(Hidden(classroom).isEmpty(), qPrintable(Hidden(classroom).join(QLatin1Char('\n'))));
        }

        using namespace WorkspaceBytes;
        const QString older = folder.filePath(QStringLiteral("older.pvw"));
        QVERIFY(Write(older,
            Header()
                + Of(qint16(NotesBlockTag), qint16(1113), qint16(1100), QStringLiteral("Notes"), qint16(1101),
                    qint32(0), qint16(1102), qint32(560), qint16(1103), qint32(160), qint16(1104), qint32(24),
                    qint16(1114), qint16(NotesBlockTag + 1))));
        Program classroom(QSize(1024, 768));
        QCOMPARE(classroom.wm().openFile(older), 0);
        QVERIFY(classroom.Notes());
        QCOMPARE(classroom.Restored().size(), 1);
        SavePicture(*classroom.shell.window, QStringLiteral("minimised-notes-of-an-earlier-version.png"));
        QVERIFY2(Hidden(classroom).isEmpty(), qPrintable(Hidden(classroom).join(QLatin1Char('\n'))));
    }

    // A file of as many windows as the program opens, all at one place (a
    // damaged file, or one made to hang the program): every one is opened,
    // inside the work area and right of the column, and none hides the title
    // bar of the window just behind it. How long that takes is the workspace
    // benchmark's.
    void aFileOfManyWindowsAtOnePlaceHasEachPlaced_data()
    {
        QTest::addColumn<QRect>("at"); // where the file has every window
        QTest::newRow("notes") << QRect(420, 40, 360, 260);
        // Wider than the room beside the column: no room aside.
        QTest::newRow("wider than the room") << QRect(420, 40, 700, 300);
    }
    void aFileOfManyWindowsAtOnePlaceHasEachPlaced()
    {
        QFETCH(QRect, at);
        const QString file = folder.filePath(QStringLiteral("many.pvw"));
        QByteArray blocks;
        for (int i = 0; i < CWorkspaceLoader::MaxWindowsPerFile; ++i)
            blocks += NotesBlock(at);
        QVERIFY(WorkspaceBytes::Write(file, WorkspaceBytes::Header() + blocks));
        Program classroom(QSize(1024, 768));
        QCOMPARE(classroom.wm().openFile(file), 0);
        SavePicture(*classroom.shell.window,
            QStringLiteral("many-windows-%1-at-1024x768.png").arg(QTest::currentDataTag()).replace(' ', '-'));
        const QList<QMdiSubWindow*> windows = classroom.Restored();
        QCOMPARE(windows.size(), CWorkspaceLoader::MaxWindowsPerFile);
        const QRect area = classroom.wm().viewport()->rect();
        QStringList faults;
        for (int i = 0; i < windows.size(); ++i) {
            const QRect placed = windows.at(i)->geometry();
            const QString name = QStringLiteral("window %1 at %2").arg(i).arg(Text(placed));
            if (!area.contains(placed))
                faults << name + QStringLiteral(" reaches past the work area of ") + Text(area);
            if (placed.left() < CWindowsManager::ColumnWidth)
                faults << name + QStringLiteral(" lies over the set-up column");
            if (i == 0)
                continue;
            const QRect behind = windows.at(i - 1)->geometry();
            const int bar = windows.at(i)->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.at(i));
            const int shown = qMax(placed.left() - behind.left(), behind.right() - placed.right());
            if (placed.intersects(QRect(behind.topLeft(), QSize(behind.width(), bar)))
                && shown < qMin(CWindowsManager::TitleShown, behind.width()))
                faults << name + QStringLiteral(" hides the title bar of the window behind it at ") + Text(behind);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A table and notes opened from Work Space beside the first graph land
    // right of the column, not over the set-up summary and the history, and
    // leave the title bars behind them showing; a second table too.
    void windowsOpenedFromWorkSpaceLandRightOfTheColumn()
    {
        Program classroom(QSize(1024, 768));
        QTRY_VERIFY(classroom.Setup() && classroom.Setup()->isVisible());
        for (MultiActionKeyType key : {KeyTableWindow, KeyNotesWindow, KeyTableWindow}) {
            MultiAction* action = classroom.shell.Action(key);
            QVERIFY(action);
            action->trigger();
        }
        SavePicture(*classroom.shell.window, QStringLiteral("work-space-windows-at-1024x768.png"));
        QCOMPARE(classroom.Restored().size(), 4);
        const QStringList faults = Hidden(classroom);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(RestoredWindowsTest)
#include "tst_restored_windows.moc"
