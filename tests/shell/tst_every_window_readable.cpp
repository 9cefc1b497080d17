// Every window and dialog of the program can be read: opened as the program
// opens them (its window factory, the main window's commands, the windows'
// own buttons; modal dialogs caught at the prompt service), laid out and
// rendered offscreen, no label, button, tab, header section or group title
// has less room than its text needs, and no two sibling widgets that show
// text lie over each other. Where a window draws texts of its own, its row
// checks them too: the connection button, the table's column titles, the
// function's proposed name, the message box on its window; and no line of a
// graph's cursors crosses a read-out.
//
// Every row runs on a desk's screen of 1600 by 1000 and on a classroom
// projector's 1024 by 768, and every window of the multiple-document area
// must lie wholly inside the area: also a video-analysis window fitted to a
// wide movie and the windows of a workspace saved on the desk, which keep
// clear of the set-up and history column besides. When a run
// starts, the history window must not come in front of the windows the user
// watches.
//
// One row per window or dialog: a new dialog is one more row. The fonts are
// the desktop's (ctest runs this with each family of tests/fonts/), its
// interface font 10 points of its sans-serif face. A
// translation is walked instead when VELMO_WALK_QM names a compiled catalogue
// (pradoval_<code>.qm): the program as it starts in that language, Hebrew laid
// out right to left.
// VELMO_PICTURES, when set, names a folder that gets a picture of each window.
//
// CTest runs the walk in parts, a process each (tests/shell/CMakeLists.txt
// reads the line below): VELMO_WALK_PART names the part whose rows a process
// reads, VELMO_WALK_PARTS every part that is run, and each process checks
// that every row is in one of them. Without VELMO_WALK_PART every row is read.
// Walk parts: windows views messages video workspace dialogs analysis logger
//
// Font-dependent: every text must fit the widget that shows it.

#include "ReadoutsOnTop.h"
#include "ShellFixture.h"
#include "SimulatedLogger.h"
#include "TextFit.h"

#include "ScriptedPrompts.h"
#include "analysis/Functions.h"
#include "graph/GraphPlot.h"
#include "graph/GraphWindow.h"
#include "graph/ValueMapping.h"
#include "loggers/DeviceDetectionManager.h"
#include "loggers/KeptSamples.h"
#include "loggers/PortOpenFailure.h"
#include "sensors/SensorInfo.h"
#include "setup/FullSetupCalibrateColumn.h"
#include "setup/FullSetupTriggerColumn.h"
#include "setup/FullSetupWindow.h"
#include "setup/SetupAreaWindows.h"
#include "setup/SetupWindow.h"
#include "shell/ConnectionButton.h"
#include "shell/LoggerPresence.h"
#include "shell/ShellWindows.h"
#include "video/GeneratedVideo.h"
#include "views/TableColumn.h"
#include "views/TableDelegate.h"
#include "views/TableModel.h"
#include "views/TableWindow.h"
#include "windowbase/MultiLanguage.h"

#include <QAbstractButton>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLibraryInfo>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Catalogue slots of the logger's sensors: a long measurement name, the drop
// counter (its own calibration dialog) and a sensor of two-point calibration.
constexpr int SurfaceTemperature = 101;
constexpr int DropCounter = 109;
constexpr int Spirometer = 108;

// The program filling a screen (a desk's 1600 by 1000, a projector's 1024 by
// 768), with its real windows, as the user first sees it: its windows arranged.
struct Walk {
    explicit Walk(QSize screen)
        : shell(&windows, Timings(), ShellFixture::Unshown)
    {
        // The offscreen platform's one screen is 800 by 600, which the window
        // would take: the window is the screen instead.
        shell.window->setWindowState(Qt::WindowNoState);
        shell.window->resize(screen);
        shell.window->show();
        if (!QTest::qWaitForWindowExposed(shell.window))
            qWarning("the main window was not shown");
        // Shown, the program arranges its windows: the minimal set-up window
        // shows before a row opens its window.
        if (!MinimalSetup() || !MinimalSetup()->isVisible())
            qWarning("the program did not arrange its windows");
    }
    // The set-up's status poll five times a second.
    static CProgramTimings Timings() { return QuickSetupPoll(); }
    QWidget* MinimalSetup()
    {
        CSetupWindow* controller = shell.wm().Loggers().SetupController();
        return controller ? controller->Windows().MinimalWindow() : nullptr;
    }

    // A run of one series, 0.1 s apart, in the current graph: ten readings of
    // a warming, or as many as asked for, repeating them.
    int PlotSeries(const QString& name = QStringLiteral("Surface Temperature"), int samples = 10)
    {
        auto* graph = Graph();
        CDataManager& store = shell.logic()->DataManager();
        CDataFolder* run = store.CreateDataFolder();
        lastRun = run->Key();
        const int key = store.CreateDataBranch(SpecialSensorNone, 0.1, 0, 0, run->Key());
        run->AddBranchKey(key);
        CDataBranch* series = store.GetDataBranch(key);
        series->Rename(name);
        series->SetUnit(QStringLiteral("°C"));
        const double warming[] {21.5, 22.0, 23.5, 25.0, 26.0, 26.5, 27.0, 28.5, 29.0, 30.0};
        QVector<double> y(samples);
        for (int i = 0; i < samples; ++i)
            y[i] = warming[i % 10];
        series->AppendSamples(0.0, 1.0, y.constData(), y.size());
        CGraphPlot plot;
        plot.SetKey(key);
        plot.SetName(series->Name());
        plot.SetUnit(series->Unit());
        plot.SetRange(20.0f, 32.0f);
        plot.SetAutoScale(false);
        graph->AddPlot(plot);
        graph->SetAxisMinMax(-1, 0.0f, float(samples - 1), false);
        graph->OnCursor();
        // The choosers go where the scales are once the graph has measured them.
        graph->UpdateInternalrect();
        graph->ResizeScaleCombos();
        graph->RepaintGraph(0);
        return key;
    }
    CGraphWindow* Graph() { return qobject_cast<CGraphWindow*>(shell.wm().CurrentGraphWindow()); }

    // The Fourier transform of the series of PlotSeries, in the graph the
    // window manager opens for it; null when none opens.
    CGraphWindow* FourierGraph()
    {
        const int key = PlotSeries();
        CDataManager& store = shell.logic()->DataManager();
        CFunctions functions(CFunctionsParts {store, prompts, shell.hub()});
        CDataBranch* frequency = nullptr;
        CDataBranch* spectrum
            = functions.FunctionFourier(store.GetDataBranch(key), 0, -1, QStringLiteral("FFT1"), QString(), &frequency);
        if (!spectrum || !frequency)
            return nullptr;
        emit shell.hub().newFourierFunctionData(spectrum->Key(), frequency->Key());
        return Graph();
    }

    // The second cursor placed with the mouse on the sample whose cross-hair
    // runs through the first cursor's read-out (the graph of PlotSeries).
    void SecondCursorThroughTheFirstsReadout()
    {
        CGraphWindow* graph = Graph();
        graph->grab(); // drawn: the first read-out has its place
        const QRect first = graph->Readouts().DrawnBoxes().first;
        const CGraphModel& model = graph->Model();
        const CGraphPlot plot = model.Plot(graph->Cursors().CursorPlot());
        const CDataBranch* series = shell.logic()->DataManager().GetDataBranch(plot.Key());
        for (int i = 0; series && i < series->GetSampleCount(); ++i) {
            const QPoint at(ValueMapping::RealXToPtX(float(i), model.XMin(), model.XMax(), graph->Axes().PlotRect()),
                ValueMapping::RealYToPtY(
                    float(series->GetYSample(i)), plot.Min(), plot.Max(), graph->Axes().PlotRect()));
            if (at.x() <= first.left() + 5 || at.x() >= first.right() - 5)
                continue;
            graph->Cursors().SelectCursor2Plot(nullptr, false);
            graph->RepaintGraph(0);
            Mouse(graph, QEvent::MouseButtonPress, graph->Cursors().Cursor2Point());
            Mouse(graph, QEvent::MouseMove, at);
            Mouse(graph, QEvent::MouseButtonRelease, at);
            graph->RepaintGraph(0);
            return;
        }
        qWarning("no sample lies under the first cursor's read-out");
    }
    static void Mouse(QWidget* widget, QEvent::Type type, QPoint at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

    // The series of the last run dropped on a table window, as from the history.
    static void DropLastRun(QWidget* table, const CDataFolder& run)
    {
        QMimeData mime;
        QStringList parts {run.Name()};
        for (int key : run.BranchKeys().GetRange(0))
            parts << QString::number(key);
        mime.setText(parts.join(QLatin1Char(',')));
        QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table, &drop);
    }

    // The user reads and closes the messages shown so far.
    bool ReadEveryMessage()
    {
        QMessageBox* box = shell.window->ModelessMessage().Box();
        for (int shown = 0; shown < 20 && box->isVisible() && box->button(QMessageBox::Ok); ++shown)
            box->button(QMessageBox::Ok)->click();
        return box->isHidden();
    }

    // The logger found and its sensors reported to the set-up.
    bool LoggerFound()
    {
        if (!QTest::qWaitFor([this] { return shell.wm().Logger().Detected(); }, 15000))
            return false;
        return QTest::qWaitFor(
            [this] { return shell.wm().SetupInfo().GetLoggerStatus().m_Channels.size() >= 3; }, 10000);
    }
    CFullSetupWindow* FullSetup()
    {
        CSetupWindow* controller = shell.wm().Loggers().SetupController();
        controller->displaySetupWindow(CSetupWindow::FullWindow);
        auto* windows = dynamic_cast<CSetupAreaWindows*>(&controller->Windows());
        return windows ? windows->FullWindow() : nullptr;
    }

    // A movie twice as wide as it is high, written into the walk's own folder.
    QString WideMovie()
    {
        GeneratedVideo movie;
        movie.width = 320;
        movie.height = 160;
        movie.frames = 10;
        const QString path = folder.filePath(QStringLiteral("wide.avi"));
        if (!movie.Write(path))
            qWarning("the movie was not written");
        return path;
    }

    int lastRun = -1;
    QTemporaryDir folder;
    // The windows that lay in front of the history window before a run, and
    // those of them it came in front of since.
    QList<QPointer<QMdiSubWindow>> inFrontOfHistory;
    QStringList historyInFront;
    CScriptedPrompts prompts; // the windows' own
    CShellWindows windows {prompts};
    ShellFixture shell;
};

// The window laid out and painted as a user sees it, once the work it shows
// progress for is done; its faults.
QStringList Inspect(QWidget& window, const QString& row)
{
    if (!window.isVisible())
        window.show();
    const auto busy = [&window] {
        for (const QProgressBar* bar : window.findChildren<QProgressBar*>())
            if (bar->isVisible() && bar->minimum() == 0 && bar->maximum() == 0)
                return true;
        return false;
    };
    if (!QTest::qWaitFor([&] { return !busy(); }, 5000))
        qWarning("%s is still busy", qPrintable(row));
    // Layouts done and the work they start (a table's header stretches its
    // last section on a zero timer) done too, however slow the machine.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    };
    settle();
    // A graph's scale choosers are 20-pixel arrows beside the titles the graph
    // draws itself: their own text is never shown.
    const auto textFaults = [&window] {
        QStringList faults = TextFit::TextFaults(&window);
        for (int i = faults.size() - 1; i >= 0; --i)
            for (const char* chooser : {"m_leftScaleCombo:", "m_rightScaleCombo:", "m_xScaleCombo:"})
                if (faults.at(i).startsWith(QLatin1String(chooser)) && faults.at(i).contains(QLatin1String("choice"))) {
                    faults.removeAt(i);
                    break;
                }
        return faults;
    };
    // Rows that the logger's late reports rebuild are laid out on the events
    // that follow: a fault that lasts is one, a passing one is not.
    QStringList faults = textFaults();
    // The faults left when the wait ends are the answer, not whether it ended early.
    (void)QTest::qWaitFor(
        [&] {
            settle();
            faults = textFaults();
            return faults.isEmpty();
        },
        3000);
    const QImage picture = window.grab().toImage();
    const QString folder = qEnvironmentVariable("VELMO_PICTURES");
    if (!folder.isEmpty())
        picture.save(QDir(folder).filePath(row + QStringLiteral(".png")));
    if (auto* graph = qobject_cast<CGraphWindow*>(&window)) {
        // Its read-outs over every line of its cursors.
        QImage drawn(graph->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::black);
        graph->render(&drawn);
        faults << ReadoutsCrossed(drawn, *graph);
    }
    return faults;
}

// Opens one window or dialog. A window is returned to be inspected; a modal
// dialog is inspected where the prompt service runs it (`inspect`), and null
// returned.
using Opener = std::function<QWidget*(Walk&)>;

// What a row checks besides the texts of the widgets: of the texts the
// window draws itself. The faults, one line each.
using Check = std::function<QStringList(Walk&, QWidget&)>;

struct Row {
    const char* part; // the walk's part that reads it (// Walk parts:)
    const char* name;
    bool needsLogger;
    Opener open;
    Check check = nullptr;
};

// The connection button in the tab bar shows all of its text.
QStringList ConnectionButtonWhole(Walk& w, QWidget&)
{
    CConnectionButton* button = w.shell.window->ConnectionButton();
    const qreal advance = QFontMetricsF(button->font(), button).horizontalAdvance(button->Text());
    QStringList faults;
    if (advance > button->TextRoom())
        faults << QStringLiteral("connection button: \"%1\" needs %2, has %3")
                      .arg(button->Text())
                      .arg(advance)
                      .arg(button->TextRoom());
    if (!w.shell.window->rect().contains(QRect(button->mapTo(w.shell.window, QPoint()), button->size())))
        faults << QStringLiteral("connection button: not whole inside the window");
    return faults;
}

// Every data column of a table is as wide as its title (the run, the series
// and its unit) needs: the header draws it 2 pixels narrower than the cell.
QStringList ColumnTitlesWhole(Walk&, QWidget& window)
{
    QStringList faults;
    auto* table = qobject_cast<CTableWindow*>(&window);
    auto* header = window.findChild<QTableView*>(QStringLiteral("tableView_header"));
    if (!table || !header)
        return {QStringLiteral("no table window")};
    const QList<CTableColumn*>& columns = table->dataDelegate()->columns();
    if (columns.isEmpty())
        faults << QStringLiteral("the table shows no column");
    for (int c = 0; c < columns.size(); ++c) {
        const CTableColumn* column = columns.at(c);
        const QFontMetricsF metrics(column->getColumnFont(), header->viewport());
        const QString title = column->Unit().isEmpty()
            ? column->Name()
            : column->Name() + QLatin1Char('(') + column->Unit() + QLatin1Char(')');
        const int need
            = int(std::ceil(qMax(metrics.horizontalAdvance(column->FolderName()), metrics.horizontalAdvance(title))))
            + 2;
        const int has = header->visualRect(table->headerModel()->index(0, c + 2)).width();
        if (need > has)
            faults << QStringLiteral("column title \"%1 %2\" needs %3, has %4")
                          .arg(column->FolderName(), title)
                          .arg(need)
                          .arg(has);
    }
    return faults;
}

// The function's proposed name shows whole in its field.
QStringList ProposedNameWhole(Walk&, QWidget& dialog)
{
    const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("FunctionNameEdit"));
    QString why;
    if (!field)
        return {QStringLiteral("no name field")};
    if (!TextFit::LineEditShowsAll(field, &why))
        return {QStringLiteral("FunctionNameEdit: ") + why};
    return {};
}

// Every window of the area lies wholly inside it, title bar and frame, where
// the user sees and reaches all of it.
QStringList InsideTheWorkArea(Walk& w)
{
    QStringList faults;
    const QRect area = w.shell.wm().viewport()->rect();
    for (const QMdiSubWindow* window : w.shell.wm().subWindowList()) {
        const QRect at = window->geometry();
        if (window->isVisible() && !area.contains(at))
            faults << QStringLiteral("window \"%1\" at %2,%3 %4x%5 reaches past the work area of %6x%7")
                          .arg(window->windowTitle())
                          .arg(at.x())
                          .arg(at.y())
                          .arg(at.width())
                          .arg(at.height())
                          .arg(area.width())
                          .arg(area.height());
    }
    return faults;
}

// The message box opens centred on the program's window, at the size it
// shows, as far as the screen lets it (the offscreen platform's is smaller
// than the walk's program).
QStringList CentredOnTheWindow(Walk& w, QWidget& box)
{
    const QRect screen = box.screen()->availableGeometry();
    QRect centred(QPoint(), box.frameGeometry().size());
    centred.moveCenter(w.shell.window->frameGeometry().center());
    centred.moveLeft(qMax(screen.left(), qMin(centred.left(), screen.right() + 1 - centred.width())));
    centred.moveTop(qMax(screen.top(), qMin(centred.top(), screen.bottom() + 1 - centred.height())));
    const QPoint offset = box.frameGeometry().topLeft() - centred.topLeft();
    if (qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1)
        return {};
    return {QStringLiteral("the message box lies %1,%2 off the window's middle").arg(offset.x()).arg(offset.y())};
}

// The windows of the area in front of the history window.
QList<QPointer<QMdiSubWindow>> InFrontOfHistory(Walk& w)
{
    const QList<QMdiSubWindow*> stacked = w.shell.wm().subWindowList(QMdiArea::StackingOrder);
    QList<QPointer<QMdiSubWindow>> inFront;
    for (int i = stacked.indexOf(w.shell.wm().HistoryWindow()) + 1; i > 0 && i < stacked.size(); ++i)
        inFront << stacked.at(i);
    return inFront;
}

// The history window came in front of none of the windows that lay in front
// of it before the run (a window shown since, as the minimal set-up is at a
// run start, may lie anywhere).
void NoteHistoryInFront(Walk& w, const char* when)
{
    const QList<QPointer<QMdiSubWindow>> now = InFrontOfHistory(w);
    for (const QPointer<QMdiSubWindow>& window : w.inFrontOfHistory)
        if (window && window->isVisible() && !now.contains(window))
            w.historyInFront << QStringLiteral("the history window came in front of \"%1\" %2")
                                    .arg(window->windowTitle(), QLatin1String(when));
}

QStringList HistoryStayedBehind(Walk& w, QWidget&)
{
    return w.historyInFront;
}

// A notes, a table, a Fourier graph and a video-analysis window where a desk's
// screen of 1600 by 1000 has room for them, written to a workspace file by
// the program on the desk and the file opened by this one: the windows it
// restores.
QWidget* WorkspaceFromALargerScreen(Walk& w)
{
    const QString file = w.folder.filePath(QStringLiteral("desk.pvw"));
    {
        Walk desk(QSize(1600, 1000));
        QWidget* fourier = desk.FourierGraph();
        QWidget* notes = desk.shell.wm().ShowNotesWindowWithText(QStringLiteral("The ice melts at 0 °C."));
        desk.shell.Action(KeyTableWindow)->trigger();
        QWidget* table = desk.shell.wm().TableWindow();
        QWidget* video = desk.shell.wm().OpenWindowForBlock(VideoAnalysisBlockTag);
        if (!fourier || !notes || !table || !video)
            return nullptr;
        Walk::DropLastRun(table, *desk.shell.logic()->DataManager().GetDataFolder(desk.lastRun));
        // Towards the right and bottom of the desk's work area of 1598 by 902.
        fourier->setGeometry(640, 380, 900, 500);
        table->setGeometry(900, 100, 680, 760);
        video->setGeometry(980, 360, 600, 500);
        notes->setGeometry(1180, 520, 400, 360);
        if (desk.shell.saver.saveWorkspaceToFile(desk.shell.wm(), file) != 0) {
            qWarning("the workspace was not saved");
            return nullptr;
        }
    }
    if (w.shell.wm().openFile(file) != 0) {
        qWarning("the workspace was not opened");
        return nullptr;
    }
    return w.shell.window;
}

// No window lies over the set-up and history column that the first
// arrangement gives the area's left side, which shows them both.
QStringList NoneOverTheColumn(Walk& w, QWidget&)
{
    const QRect column(0, 0, CWindowsManager::ColumnWidth, w.shell.wm().viewport()->height());
    const QWidget* setup = w.MinimalSetup();
    const QWidget* history = w.shell.wm().HistoryWindow();
    QStringList faults;
    if (!setup || !setup->isVisible() || !history || !history->isVisible())
        faults << QStringLiteral("the column does not show the set-up summary and the history");
    for (const QMdiSubWindow* window : w.shell.wm().subWindowList()) {
        const QRect at = window->geometry();
        if (window->isVisible() && window != setup && window != history && at.intersects(column))
            faults << QStringLiteral("window \"%1\" at %2,%3 %4x%5 lies over the set-up column")
                          .arg(window->windowTitle())
                          .arg(at.x())
                          .arg(at.y())
                          .arg(at.width())
                          .arg(at.height());
    }
    return faults;
}

// Clicks the Set button of a column of the full set-up in the n-th row that
// offers it, once the logger's reports have built that row: on a busy machine
// they arrive after the window opens.
template <typename Column> bool ClickInRow(CFullSetupWindow* full, int rowOfSensor)
{
    QList<QPushButton*> buttons;
    const auto offered = [&] {
        buttons.clear();
        for (Column* column : full->findChildren<Column*>())
            for (QPushButton* b : column->template findChildren<QPushButton*>())
                if (b->isVisibleTo(full) && b->isEnabled())
                    buttons << b;
        return rowOfSensor < buttons.size();
    };
    if (!QTest::qWaitFor(offered, 10000))
        return false;
    buttons.at(rowOfSensor)->click();
    return true;
}

const QList<Row>& Rows()
{
    static const QList<Row> rows {
        {"windows", "main window", false, [](Walk& w) -> QWidget* { return w.shell.window; }, ConnectionButtonWhole},
        {"windows", "graph window", false,
            [](Walk& w) -> QWidget* {
                w.PlotSeries();
                w.SecondCursorThroughTheFirstsReadout();
                return w.Graph();
            }},
        {"windows", "Fourier result", false, [](Walk& w) -> QWidget* { return w.FourierGraph(); }},
        {"messages", "modeless message", false,
            [](Walk& w) -> QWidget* {
                if (!w.shell.DetectionOver() || !w.ReadEveryMessage())
                    return nullptr;
                w.shell.hub().SignalGuiModallessMsg(QString(),
                    CLoggerPresence::NoLoggerText({PortOpenFailure::PermissionDenied, QStringLiteral("/dev/ttyACM0"),
                        13, QStringLiteral("teacher"), QStringLiteral("dialout")}),
                    true, false);
                return w.shell.window->ModelessMessage().Box();
            },
            CentredOnTheWindow},
        {"messages", "message of a run that lost samples", false,
            [](Walk& w) -> QWidget* {
                if (!w.shell.DetectionOver() || !w.ReadEveryMessage())
                    return nullptr;
                // The longest such message: the logger stopped sending, and
                // holes before that, more than the list names.
                SampleShortfall shortfall;
                shortfall.announced = 1000;
                for (qint64 first = 6; first < 600; first += 70)
                    shortfall.missing.append({first, 10});
                shortfall.missing.append({700, 300});
                w.shell.logic()->DeviceDetectionManager()->TellRunEndedShort(QStringLiteral("/dev/ttyACM0"), shortfall);
                return w.shell.window->ModelessMessage().Box();
            },
            CentredOnTheWindow},
        {"windows", "history window", false,
            [](Walk& w) -> QWidget* {
                w.PlotSeries();
                emit w.shell.hub().runSeriesChanged(w.lastRun);
                return w.shell.wm().HistoryWindow();
            }},
        {"views", "table window", false,
            [](Walk& w) -> QWidget* {
                w.shell.Action(KeyTableWindow)->trigger();
                QWidget* table = w.shell.wm().TableWindow();
                w.PlotSeries();
                if (table)
                    Walk::DropLastRun(table, *w.shell.logic()->DataManager().GetDataFolder(w.lastRun));
                return table;
            },
            ColumnTitlesWhole},
        {"views", "table print", false,
            [](Walk& w) -> QWidget* {
                w.shell.Action(KeyTableWindow)->trigger();
                QWidget* table = w.shell.wm().TableWindow();
                if (!table)
                    return nullptr;
                table->findChild<QAbstractButton*>(QStringLiteral("btn_print"))->click();
                return table->findChild<QDialog*>();
            }},
        {"messages", "sharing log-in", false,
            [](Walk& w) -> QWidget* {
                w.shell.wm().onEnableKelvora();
                return nullptr;
            }},
        {"views", "meters window", false,
            [](Walk& w) -> QWidget* {
                w.shell.Action(KeyMeterWindow)->trigger();
                return w.shell.wm().MetersWindow();
            }},
        {"views", "calculator", false,
            [](Walk& w) -> QWidget* {
                w.shell.Action(KeyCalculatorWindow)->trigger();
                return w.shell.wm().CalcWindow();
            }},
        {"views", "notes window", false,
            [](Walk& w) -> QWidget* {
                const int before = w.shell.wm().subWindowList().size();
                w.shell.Action(KeyNotesWindow)->trigger();
                const QList<QMdiSubWindow*> all = w.shell.wm().subWindowList();
                return all.size() > before ? all.last() : nullptr;
            }},
        // The windows that start the media back end, in the parts that make
        // room for its threads under the sanitizers (tests/shell/CMakeLists.txt).
        {"video", "video window", false,
            [](Walk& w) -> QWidget* {
                w.shell.wm().onOpenVideoWindow();
                return w.shell.wm().subWindowList().last();
            }},
        {"video", "video analysis window", false,
            [](Walk& w) -> QWidget* {
                // Opened with the Work Space command, it fits itself to a wide movie.
                w.prompts.fileNames << w.WideMovie();
                const int before = w.shell.wm().subWindowList().size();
                w.shell.Action(KeyVideoAnalysisWindow)->trigger();
                const QList<QMdiSubWindow*> all = w.shell.wm().subWindowList();
                return all.size() > before ? all.last() : nullptr;
            }},
        {"workspace", "workspace saved on a larger screen", false, WorkspaceFromALargerScreen, NoneOverTheColumn},
        {"messages", "experiment mode", false,
            [](Walk& w) -> QWidget* {
                w.shell.wm().OnExperimentModeButton();
                return w.shell.wm().ExperimentMode().Dialog();
            }},
        {"messages", "manual X value", false,
            [](Walk& w) -> QWidget* {
                double value = 0.0;
                w.windows.AskManualXValue(QStringLiteral("Volume (mL)"), &value);
                return nullptr;
            }},
        {"messages", "about box", false,
            [](Walk& w) -> QWidget* {
                w.shell.wm().onAbout();
                return nullptr;
            }},
        {"messages", "connection centre", false,
            [](Walk& w) -> QWidget* {
                w.shell.window->findChild<QPushButton*>(QStringLiteral("m_pConnectionButton"))->click();
                return w.shell.window->findChild<QDialog*>(QStringLiteral("CConnectionCenterDialog"));
            }},
        {"dialogs", "graph properties", false,
            [](Walk& w) -> QWidget* {
                w.PlotSeries();
                w.Graph()->OnProperties();
                return nullptr;
            }},
        {"dialogs", "add annotation", false,
            [](Walk& w) -> QWidget* {
                w.PlotSeries();
                w.Graph()->OnAddAnnotation();
                return nullptr;
            }},
        {"dialogs", "curve fit", false,
            [](Walk& w) -> QWidget* {
                const int key = w.PlotSeries();
                w.windows.RunAnalysis(AnalysisDialog::CurveFit, w.shell.wm(), key, 0, 9);
                return nullptr;
            }},
        {"dialogs", "statistics", false,
            [](Walk& w) -> QWidget* {
                const int key = w.PlotSeries();
                w.windows.RunAnalysis(AnalysisDialog::Statistics, w.shell.wm(), key, 0, 9);
                return nullptr;
            }},
        {"analysis", "functions", false,
            [](Walk& w) -> QWidget* {
                const int key = w.PlotSeries();
                w.windows.RunAnalysis(AnalysisDialog::Functions, w.shell.wm(), key, 0, 9);
                return nullptr;
            },
            ProposedNameWhole},
        {"analysis", "functions with a long series name", false,
            [](Walk& w) -> QWidget* {
                const int key = w.PlotSeries(QStringLiteral("Temperature of the water in the beaker"));
                w.windows.RunAnalysis(AnalysisDialog::Functions, w.shell.wm(), key, 0, 9);
                return nullptr;
            },
            ProposedNameWhole},
        {"analysis", "export progress", false,
            [](Walk& w) -> QWidget* {
                // Long enough to show its progress at once.
                w.PlotSeries(QStringLiteral("Surface Temperature"), 1000000);
                QTemporaryDir folder;
                w.prompts.fileNames << folder.filePath(QStringLiteral("graph.csv"));
                // Looked at while the file is written, then cancelled.
                bool seen = false;
                QTimer watch;
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    for (QWidget* top : QApplication::topLevelWidgets()) {
                        auto* progress = qobject_cast<QProgressDialog*>(top);
                        if (seen || !progress || progress->objectName() != QLatin1String("exportProgress")
                            || !progress->isVisible())
                            continue;
                        seen = true;
                        w.prompts.dialogHandler(*progress);
                        progress->cancel();
                    }
                });
                watch.start(0);
                w.Graph()->OnExportGraph();
                return nullptr;
            }},
        {"analysis", "average", false,
            [](Walk& w) -> QWidget* {
                const int key = w.PlotSeries();
                w.windows.RunAnalysis(AnalysisDialog::Average, w.shell.wm(), key, 0, 9);
                return nullptr;
            }},
        {"analysis", "timing wizard", false,
            [](Walk& w) -> QWidget* {
                const int key = w.PlotSeries();
                w.windows.RunAnalysis(AnalysisDialog::PhotogateWizard, w.shell.wm(), key, 0, 9);
                return nullptr;
            }},
        {"logger", "minimal set-up with a logger", true,
            [](Walk& w) -> QWidget* {
                CSetupWindow* controller = w.shell.wm().Loggers().SetupController();
                controller->displaySetupWindow(CSetupWindow::MinimalWindow);
                auto* windows = dynamic_cast<CSetupAreaWindows*>(&controller->Windows());
                return windows ? windows->MinimalWindow() : nullptr;
            }},
        {"logger", "full set-up with a logger", true, [](Walk& w) -> QWidget* { return w.FullSetup(); }},
        {"logger", "drop-counter calibration", true,
            [](Walk& w) -> QWidget* {
                CFullSetupWindow* full = w.FullSetup();
                QCoreApplication::processEvents();
                // Of the sensors that take a calibration, the drop counter comes first.
                ClickInRow<FullSetupCalibrateColumn>(full, 0);
                return nullptr;
            }},
        {"logger", "calibration", true,
            [](Walk& w) -> QWidget* {
                CFullSetupWindow* full = w.FullSetup();
                QCoreApplication::processEvents();
                ClickInRow<FullSetupCalibrateColumn>(full, 1);
                return nullptr;
            }},
        {"logger", "run start with the table open", true,
            [](Walk& w) -> QWidget* {
                w.shell.Action(KeyMeterWindow)->trigger();
                w.shell.Action(KeyTableWindow)->trigger();
                // The user, in the program's window, presses the run button
                // once it may be pressed.
                w.shell.window->activateWindow();
                CustomRunButton* run = w.shell.run();
                if (!QTest::qWaitFor(
                        [&] { return QApplication::activeWindow() == w.shell.window && run->isEnabled(); })) {
                    qWarning("the run button could not be pressed");
                    return nullptr;
                }
                w.inFrontOfHistory = InFrontOfHistory(w);
                QTest::mousePress(run, Qt::LeftButton);
                QTest::mouseRelease(run, Qt::LeftButton);
                const auto running
                    = [&] { return run->RunState() == CRunController::RunRunning && !w.shell.wm().HistoryEmpty(); };
                if (!QTest::qWaitFor(running, 10000)) {
                    qWarning("the run did not start");
                    return nullptr;
                }
                NoteHistoryInFront(w, "at the run's start");
                // Stopped, for the rows that follow.
                w.shell.wm().OnRun();
                if (!QTest::qWaitFor([&] { return run->RunState() == CRunController::RunIdle; }, 10000)) {
                    qWarning("the run did not end");
                    return nullptr;
                }
                NoteHistoryInFront(w, "at the run's end");
                return w.shell.wm().TableWindow();
            },
            HistoryStayedBehind},
        {"logger", "trigger", true,
            [](Walk& w) -> QWidget* {
                CFullSetupWindow* full = w.FullSetup();
                QCoreApplication::processEvents();
                // The trigger's Set button shows once the row's trigger is chosen.
                FullSetupTriggerColumn* column = nullptr;
                const auto built = [&] {
                    column = full->findChild<FullSetupTriggerColumn*>();
                    return column && column->findChild<QRadioButton*>() && column->findChild<QPushButton*>();
                };
                if (!QTest::qWaitFor(built, 10000))
                    return nullptr;
                column->findChild<QRadioButton*>()->click();
                column->findChild<QPushButton*>()->click();
                return nullptr;
            }},
    };
    return rows;
}

} // namespace

class EveryWindowReadableTest : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<QTranslator>> m_Translators;

    // The language of a compiled catalogue ".../pradoval_<code>.qm", as the
    // program starts in it: chosen in the language menu (Hebrew lays the
    // windows out right to left), with Qt's own catalogues, the program's
    // English to fill gaps, then the language's own.
    void UseLanguageOf(const QString& qm)
    {
        const QFileInfo file(qm);
        const QString code = file.completeBaseName().section(QLatin1Char('_'), 1);
        CScriptedPrompts quiet;
        MultiLanguage language(quiet);
        int index = -1;
        for (int i = 0; i < MultiLanguage::LanguageCount; ++i)
            if (language.LanguageCode(i) == code)
                index = i;
        QVERIFY2(index >= 0, qPrintable(QStringLiteral("no language \"%1\" in the menu").arg(code)));
        language.LoadSelectedLanguage();
        language.SelectLanguage(index);
        const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QLatin1Char('/');
        const QString here = file.absolutePath() + QLatin1Char('/');
        for (const QString& path :
            {qtFolder + QStringLiteral("qt_") + code, qtFolder + QStringLiteral("qtbase_") + code,
                here + QStringLiteral("pradoval_en"), file.absoluteFilePath()}) {
            auto translator = std::make_unique<QTranslator>();
            // Qt has no catalogue of its own for some languages: its English shows.
            if (translator->load(path) || path == file.absoluteFilePath()) {
                QVERIFY2(!translator->isEmpty(), qPrintable(path));
                QCoreApplication::installTranslator(translator.get());
                m_Translators.push_back(std::move(translator));
            }
        }
    }

    // The rows with a logger share one program and logger: its detection and
    // first status poll take seconds, and each row opens its window from
    // there as the user would, one after the other.
    std::unique_ptr<SimulatedLogger> m_Logger;
    std::unique_ptr<Walk> m_LoggerWalk;
    QSize m_LoggerScreen;

private slots:
    void initTestCase()
    {
        // No row is left out of every part, and the part asked for has rows.
        const QString part = qEnvironmentVariable("VELMO_WALK_PART");
        const QStringList parts = qEnvironmentVariable("VELMO_WALK_PARTS").split(QLatin1Char(','), Qt::SkipEmptyParts);
        bool partHasRows = part.isEmpty();
        for (const Row& r : Rows()) {
            QVERIFY2(parts.isEmpty() || parts.contains(QLatin1String(r.part)),
                qPrintable(QStringLiteral("the row \"%1\" is in the part \"%2\", which is not run (%3)")
                               .arg(QLatin1String(r.name), QLatin1String(r.part), parts.join(QLatin1Char(',')))));
            partHasRows = partHasRows || part == QLatin1String(r.part);
        }
        QVERIFY2(partHasRows, qPrintable(QStringLiteral("no row is in the part \"%1\"").arg(part)));
        UsePrivateConfigFolder();
        // A desktop's interface font: its sans-serif face at 10 points (the
        // offscreen platform's own is a 12-point face of its choosing).
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 10));
        const QString qm = qEnvironmentVariable("VELMO_WALK_QM");
        if (!qm.isEmpty())
            UseLanguageOf(qm);
    }
    // Every row (of the part asked for) on a desk's screen, then on a classroom projector's.
    void everyTextFitsAndNoneCoversAnother_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QSize>("screen");
        const QString part = qEnvironmentVariable("VELMO_WALK_PART");
        for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)})
            for (int i = 0; i < Rows().size(); ++i)
                if (part.isEmpty() || part == QLatin1String(Rows().at(i).part))
                    QTest::addRow("%s at %dx%d", Rows().at(i).name, screen.width(), screen.height()) << i << screen;
    }
    void everyTextFitsAndNoneCoversAnother()
    {
        QFETCH(int, row);
        QFETCH(QSize, screen);
        const Row& r = Rows().at(row);
        std::unique_ptr<Walk> own;
        if (r.needsLogger && (!m_LoggerWalk || m_LoggerScreen != screen)) {
            // A wireless logger with those sensors, found by the main window's own detection.
            m_LoggerWalk.reset();
            m_Logger.reset();
            m_Logger = std::make_unique<SimulatedLogger>(QVector<int> {SurfaceTemperature, DropCounter, Spirometer});
            QVERIFY(m_Logger->IsOpen());
            m_LoggerScreen = screen;
            m_LoggerWalk = std::make_unique<Walk>(screen);
            QVERIFY(m_LoggerWalk->LoggerFound());
        } else if (!r.needsLogger) {
            own = std::make_unique<Walk>(screen);
        }
        Walk& w = r.needsLogger ? *m_LoggerWalk : *own;

        QStringList faults;
        QStringList dialogs;
        const QString name = QStringLiteral("%1-%2x%3")
                                 .arg(QString::fromLatin1(r.name).replace(QLatin1Char(' '), QLatin1Char('-')))
                                 .arg(screen.width())
                                 .arg(screen.height());
        const auto inspect = [&](QDialog& dialog) {
            dialogs << dialog.objectName();
            faults << Inspect(dialog, name);
            if (r.check)
                faults << r.check(w, dialog);
            dialog.hide();
            return int(QDialog::Rejected);
        };
        w.prompts.dialogHandler = inspect;
        w.shell.prompts.dialogHandler = inspect;
        // The shared program outlives this row's handler and what it fills.
        struct Unhook {
            Walk& w;
            ~Unhook() { w.prompts.dialogHandler = w.shell.prompts.dialogHandler = nullptr; }
        } unhook {w};

        QWidget* window = r.open(w);
        if (window) {
            faults << Inspect(*window, name);
            if (r.check)
                faults << r.check(w, *window);
        } else
            QVERIFY2(!dialogs.isEmpty(), "no window or dialog opened");
        faults << InsideTheWorkArea(w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase()
    {
        // The program goes before its logger, which hears its goodbye.
        m_LoggerWalk.reset();
        m_Logger.reset();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

QTEST_MAIN(EveryWindowReadableTest)
#include "tst_every_window_readable.moc"
