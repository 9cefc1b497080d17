// The window manager's construction and initialisation, its windows and their
// arrangement, and its side of the workspace files.

#include "shell/WindowsManager.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "loggers/LogicManager.h"
#include "setup/SetupWindow.h"
#include "shell/CustomRunButton.h"
#include "shell/LoggerLayer.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/PromptService.h"
#include "windowbase/WindowViews.h"

#include <QLayout>
#include <QScopedValueRollback>

// Several parts are handed m_Runs, and m_ExperimentMode also gets m_Logger. C++ initialises
// members in the order the class declares them, not in the order of this list, so keep those two
// declared ahead of the parts that take them. The parts also receive *this while the area is still
// being constructed.
CWindowsManager::CWindowsManager(QWidget& mainWindow, const CWindowsManagerParts& parts)
    : QMdiArea(&mainWindow)
    , m_Windows(parts.windows)
    , m_Saver(parts.saver)
    , m_Loader(parts.loader)
    , m_Signals(parts.hub)
    , m_SetupInfo(parts.setup)
    , m_Loggers(parts.loggers)
    , m_TopBar(parts.topBar)
    , m_TitleText(parts.titleText)
    , m_Runs(CRunControllerParts {parts.runButton, parts.hub, parts.setup, parts.loggers, parts.prompts, parts.windows,
          *this, parts.runTimings})
    , m_Files(CFileCommandsParts {*this, m_Runs, parts.prompts, parts.saver, parts.loader, parts.titleText})
    , m_Logger(CLoggerPresenceParts {parts.loggers, parts.hub, m_Runs, parts.setup, *this})
    , m_ExperimentMode(CExperimentModeParts {
          parts.setup, parts.loggers, m_Runs, m_Logger, [this] { return m_Windows.CreateExperimentModeDialog(*this); }})
    , m_Analysis(CAnalysisCommandsParts {parts.prompts, parts.hub, parts.loggers, *this, *this})
    , m_Sharing(CSharingCommandsParts {parts.loggers, parts.prompts, m_Runs, *this, *this})
    , m_Edit(*this)
    , m_Help(CHelpCommandsParts {parts.desktop, parts.language, parts.prompts, parts.setup, *this})
{
    // The one history window lives as long as the area; the user only hides it.
    if (CPradovalWindow* history = m_Windows.CreateWindow(ShellPart::HistoryWindow, *this)) {
        // The factory may return null. The pointer then stays unset, and the methods that use the
        // history window test for that.
        m_pHistoryWindow = history;
        addSubWindow(history, Qt::WindowFlags());
    }
    connect(&m_Signals, &CPradovalSignals::HasNewDataToSave, this, &CWindowsManager::onHasNewDataToSave);
    connect(&m_Runs, &CRunController::runBtns_play, this, &CWindowsManager::runBtns_play);
    connect(&m_Runs, &CRunController::runBtns_delayPlay, this, &CWindowsManager::runBtns_delayPlay);
    connect(&m_Runs, &CRunController::runBtns_stop, this, &CWindowsManager::runBtns_stop);
}

CWindowsManager::~CWindowsManager() = default;

// Call this once for an area. A second call would add another graph window and repeat the
// connections, and Qt runs a slot once for each connection, so every signal would then be handled
// twice.
void CWindowsManager::init()
{
    // There may be no setup controller, so each use of it below is guarded.
    CSetupWindow* setup = m_Loggers.SetupController();
    // This also sets m_pCurrentGraphWindow, the graph that is hidden below and that
    // InitWindowsArrangement later sizes and shows.
    ShowGraphWindow();
    setBackground(QBrush(QColor(96, 96, 96)));
    // Both get initialised here; the arrangement shows them.
    ShowSetupWindow(setup && setup->setupShown());
    // Handing each window its own shown flag leaves the flag as it was. initWindow runs only where
    // the flag is set.
    ShowHistoryWindow(HistoryShown());
    if (setup)
        setup->hide();
    // The widget is hidden directly, because ShowHistoryWindow(false) would also pass false to
    // SetShown and so change what HistoryShown reports.
    if (m_pHistoryWindow)
        m_pHistoryWindow->hide();
    if (m_pCurrentGraphWindow)
        m_pCurrentGraphWindow->hide();
    if (setup)
        setup->disableSetup(false);
    // The presence starts from a default CLoggerSeen before the detection signals are connected,
    // so that no signal's result is overwritten by this reset.
    m_Logger.SetSeen(CLoggerSeen());
    m_Runs.Button().setEnabled(false);

    CPradovalSignals* hub = &m_Signals;
    connect(hub, &CPradovalSignals::LoggerEndDetection, this, &CWindowsManager::loggerDetected);
    connect(hub, &CPradovalSignals::LoggerDisconnected, this, &CWindowsManager::loggerDisconnected);
    connect(hub, &CPradovalSignals::LoggerExperimentEnd, this, &CWindowsManager::loggerFinishedRunning);
    connect(hub, &CPradovalSignals::LoggerStartedRun, this, &CWindowsManager::loggerStartedRunning);
    connect(hub, &CPradovalSignals::LoggerEnteredBootLoaderMode, this, &CWindowsManager::LoggerEnteredBootLoaderMode);
    connect(hub, &CPradovalSignals::LoggerBootLoaderProgUpdate, this, &CWindowsManager::LoggerBootLoaderProgUpdate);
    connect(hub, &CPradovalSignals::LoggerBootLoaderFinshed, this, &CWindowsManager::LoggerBootLoaderFinshed);
    connect(hub, &CPradovalSignals::LoggerDownloadStarted, this, &CWindowsManager::LoggerDownloadStarted);
    connect(hub, &CPradovalSignals::LoggerDownloadFinshed, this, &CWindowsManager::LoggerDownloadFinshed);
    connect(hub, &CPradovalSignals::UserStartedRun, this, &CWindowsManager::userStartedRun);
    connect(hub, &CPradovalSignals::VideoAnalysisStart, this, &CWindowsManager::VideoTrackingOn);
    connect(hub, &CPradovalSignals::VideoAnalysisStop, this, &CWindowsManager::VideoTrackingOff);
    connect(hub, &CPradovalSignals::UserAskXvalue, this, &CWindowsManager::OnUserAskXvalue);
    connect(hub, &CPradovalSignals::SondButtonPressed, this, &CWindowsManager::DoSondButtonPressed);
    connect(hub, &CPradovalSignals::LoggerStatusArrived, this, &CWindowsManager::OnLoggerStatusArrived);
    connect(
        hub, &CPradovalSignals::bloodPressureCycleEnded, &m_Analysis, &CAnalysisCommands::onBloodPressureCycleEnded);
    // The shell must know that a detection is under way, so that nothing starts
    // another one meanwhile.
    connect(hub, &CPradovalSignals::LoggerStartDetection, &m_Logger, &CLoggerPresence::loggerDetectionStarted);
    connect(hub, &CPradovalSignals::ConnectLogger, &m_Logger, &CLoggerPresence::onConnectLogger);

    connect(hub, &CPradovalSignals::newFourierFunctionData, this, &CWindowsManager::onNewFourierFunctionData);

    // The state is set before the visibility test. An area already on screen may get no further
    // show event, so it is arranged at once; a hidden one is arranged by showEvent.
    m_FirstArrangement = FirstArrangement::WaitingForShow;
    if (isVisible())
        ArrangeFirst();
}

// Show events can come again, for instance after the area was hidden. Only the first one after
// init arranges the windows, since ArrangeFirst moves the state on.
void CWindowsManager::showEvent(QShowEvent* event)
{
    QMdiArea::showEvent(event);
    if (m_FirstArrangement == FirstArrangement::WaitingForShow)
        ArrangeFirst();
}

// The first arrangement may be made before the area has its final size, so the first growth past
// that size arranges once more. Arranged at 800 by 600, a resize to 780 by 600 changes nothing,
// while one to 1280 by 560 is wider and triggers it. After that the user's own layout is left
// alone.
void CWindowsManager::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    if (m_FirstArrangement != FirstArrangement::WaitingForGrowth || !isVisible())
        return;
    if (width() > m_FirstArrangedSize.width() || height() > m_FirstArrangedSize.height()) {
        // Marked done before the windows move, so that a resize event reaching the area meanwhile
        // returns early.
        m_FirstArrangement = FirstArrangement::Done;
        InitWindowsArrangement();
        PlaceRestoredWindows();
    }
}

void CWindowsManager::ArrangeFirst()
{
    // State and size are recorded before anything moves, because resizeEvent compares against
    // both.
    m_FirstArrangement = FirstArrangement::WaitingForGrowth;
    m_FirstArrangedSize = size();
    InitWindowsArrangement();
    // This has to follow InitWindowsArrangement, which moves and resizes the current graph; the
    // restored windows are placed after that graph has its new geometry.
    PlaceRestoredWindows();
}

QRect CWindowsManager::internalRect() const
{
    // The main window less the top bar's least height and a margin.
    QRect area = window()->geometry();
    // Only the bottom edge moves; the origin stays that of the top-level window, not of this area.
    // With a window 800 high at y 0 the bottom is 799, and a top bar of least height 60 brings it
    // to 729, a height of 730. The top bar must have a layout.
    area.setBottom(area.bottom() - m_TopBar.layout()->minimumSize().height() - 10);
    return area;
}

// ---------------------------------------------------------------- windows

CPradovalWindow* CWindowsManager::AddWindow(ShellPart kind, bool initialise)
{
    CPradovalWindow* window = m_Windows.CreateWindow(kind, *this);
    if (!window)
        return nullptr;
    // The area becomes the window's parent and so its owner. The window is already inside the area
    // when initWindow runs.
    addSubWindow(window, Qt::WindowFlags());
    // Kinds that initialise themselves when made, such as the graph, pass false so that it is not
    // done twice.
    if (initialise)
        window->initWindow();
    return window;
}

void CWindowsManager::KeepInside(QMdiSubWindow& window)
{
    m_Placement.KeepInside(window);
}

// Tells the windows that clearWorkSpace must spare. The pointers identify the history window and
// the minimal setup window; the workspace tag also finds a full setup window, which
// MinimalSetupWindow does not return.
bool CWindowsManager::ColumnWindow(const QMdiSubWindow& window) const
{
    if (&window == m_pHistoryWindow || &window == MinimalSetupWindow())
        return true;
    const auto* block = dynamic_cast<const IWorkspaceBlock*>(&window);
    if (!block)
        return false;
    const WorkspaceBlockTag tag = block->WorkspaceTag();
    return tag == FullSetupBlockTag || tag == MinimalSetupBlockTag;
}

bool CWindowsManager::ColumnShown() const
{
    const QWidget* minimal = MinimalSetupWindow();
    return (minimal && minimal->isVisible()) || (m_pHistoryWindow && m_pHistoryWindow->isVisible());
}

// Null passes straight through, so callers can hand over the result of AddWindow unchecked and
// test only what comes back.
CPradovalWindow* CWindowsManager::ShowInside(CPradovalWindow* window)
{
    if (window) {
        window->show();
        // Placed exactly: the grid would move it back over a title bar.
        const QScopedValueRollback<bool> exact(m_bAlignToGrid, false);
        // The rollback gives the user's grid setting back when this block ends, so the placing
        // must stay inside it.
        m_Placement.PlaceNew(*window);
    }
    return window;
}

CPradovalWindow* CWindowsManager::ShowGraphWindow()
{
    // A graph window initialises itself when it is made.
    CPradovalWindow* window = AddWindow(ShellPart::GraphWindow, false);
    if (!window)
        return nullptr;
    m_pGraphWindow = window;
    ShowInside(window);
    // Set after showing, so that the new graph ends up current whatever role changes the showing
    // and placing set off.
    m_pCurrentGraphWindow = window;
    return window;
}

CPradovalWindow* CWindowsManager::ShowTableWindow()
{
    CPradovalWindow* window = AddWindow(ShellPart::TableWindow);
    if (!window)
        return nullptr;
    m_pTableWindow = window;
    ShowInside(window);
    // Shown, it is the active window and so the current table, also where the
    // platform activates no window (off screen).
    m_pCurrentTableWindow = window;
    // A table opened during a run follows it when it is the only table.
    int tables = 0;
    // The new table is already in the area and counts itself. As the first table it gives 1 and
    // may follow the run; beside one already open it gives 2 and does not.
    for (QMdiSubWindow* sub : subWindowList())
        tables += dynamic_cast<ITableView*>(sub) ? 1 : 0;
    if (tables == 1 && m_Runs.Button().isPlaying())
        dynamic_cast<ITableView*>(window)->StartRunning();
    return window;
}

CPradovalWindow* CWindowsManager::ShowMetersWindow()
{
    CPradovalWindow* window = AddWindow(ShellPart::MetersWindow);
    if (!window)
        return nullptr;
    // The pointer names the window of the latest successful call; an earlier meters window stays
    // open but is no longer named here. The calculator and notes pointers work the same way.
    m_pMetersWindow = window;
    return ShowInside(window);
}

CPradovalWindow* CWindowsManager::ShowCalcWindow()
{
    CPradovalWindow* window = AddWindow(ShellPart::CalculatorWindow);
    if (!window)
        return nullptr;
    m_pCalcWindow = window;
    return ShowInside(window);
}

CPradovalWindow* CWindowsManager::ShowNotesWindow()
{
    CPradovalWindow* window = AddWindow(ShellPart::NotesWindow);
    if (!window)
        return nullptr;
    m_pNotesWindow = window;
    return ShowInside(window);
}

CPradovalWindow* CWindowsManager::ShowNotesWindowWithText(const QString& text)
{
    // Empty text opens no window at all, so callers must expect null here as well as when no
    // window could be made.
    if (text.isEmpty())
        return nullptr;
    CPradovalWindow* window = AddWindow(ShellPart::NotesWindow);
    if (!window)
        return nullptr;
    m_pNotesWindow = window;
    if (auto* notes = dynamic_cast<INotesView*>(window))
        notes->SetText(text);
    return ShowInside(window);
}

// Sets both the history's own shown flag and the widget's visibility. initWindow runs at each
// showing, so it must bear being repeated. The windows are not rearranged here; onOpenHisoryWindow
// does that afterwards.
void CWindowsManager::ShowHistoryWindow(bool show)
{
    auto* history = dynamic_cast<IHistoryView*>(m_pHistoryWindow.data());
    if (!history)
        return;
    history->SetShown(show);
    if (show) {
        m_pHistoryWindow->initWindow();
        m_pHistoryWindow->show();
    } else {
        m_pHistoryWindow->hide();
    }
}

// The counterpart of ShowHistoryWindow for the setup controller: flag first, then the widget, with
// no rearranging. Without a controller it does nothing.
void CWindowsManager::ShowSetupWindow(bool show)
{
    CSetupWindow* setup = m_Loggers.SetupController();
    if (!setup)
        return;
    setup->setSetupShown(show);
    if (show) {
        setup->initWindow();
        setup->show();
    } else {
        setup->hide();
    }
}

// Reads the flag rather than isVisible, so the answer survives the plain hide() in init. Without a
// history window it is false.
bool CWindowsManager::HistoryShown() const
{
    auto* history = dynamic_cast<IHistoryView*>(m_pHistoryWindow.data());
    return history && history->Shown();
}

bool CWindowsManager::HistoryEmpty() const
{
    if (auto* history = dynamic_cast<IHistoryView*>(m_pHistoryWindow.data()))
        return history->isEmpty();
    // Without a history window: what it would list.
    const CDataManager* store = Store();
    // No store counts as empty, just as a store without data folders does.
    return !store || store->GetNumDataFolders() == 0;
}

QWidget* CWindowsManager::MinimalSetupWindow() const
{
    CSetupWindow* setup = m_Loggers.SetupController();
    return setup ? setup->Windows().MinimalWindow() : nullptr;
}

void CWindowsManager::onOpenHisoryWindow(bool show)
{
    // The order matters: UpdateWindowsArrangement reads which column windows are visible, so the
    // change has to be made first.
    ShowHistoryWindow(show);
    UpdateWindowsArrangement();
}

void CWindowsManager::onOpenSetupWindow(bool show)
{
    ShowSetupWindow(show);
    UpdateWindowsArrangement();
}

void CWindowsManager::onAlign2Grid(bool toggled)
{
    m_bAlignToGrid = toggled;
}

// ---------------------------------------------------------------- current windows

CPradovalWindow* CWindowsManager::LastWindowOf(ShellPart kind, const CPradovalWindow* except) const
{
    // Walked from the end, the list gives the newest match. With graphs A, B and C made in that
    // order and C closing, the answer is B. The closing window is still listed at that point,
    // which is why it is skipped by pointer.
    const QList<QMdiSubWindow*> windows = subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        auto* window = qobject_cast<CPradovalWindow*>(*it);
        if (!window || window == except)
            continue;
        // Any kind other than GraphWindow is matched as a table, so a new kind needs a case of its
        // own here.
        const bool matches = kind == ShellPart::GraphWindow ? dynamic_cast<IGraphView*>(window) != nullptr
                                                            : dynamic_cast<ITableView*>(window) != nullptr;
        if (matches)
            return window;
    }
    return nullptr;
}

void CWindowsManager::SetLastGraphActive(CPradovalWindow* closing)
{
    m_pCurrentGraphWindow = LastWindowOf(ShellPart::GraphWindow, closing);
    // The user goes on in the graph that takes the role: it is brought forward
    // once the closing one is gone (the area would otherwise activate any window).
    QPointer<CPradovalWindow> next = m_pCurrentGraphWindow;
    // Queued, this runs from the event loop after the current handler. The QPointer turns null if
    // the graph is deleted by then, and the comparison drops the call if another graph has taken
    // the role. With the area as context, Qt discards the call if the area itself is gone.
    QMetaObject::invokeMethod(
        this,
        [this, next] {
            if (next && next == m_pCurrentGraphWindow)
                setActiveSubWindow(next);
        },
        Qt::QueuedConnection);
}

// Only the role is handed on; unlike for graphs, no window is brought forward.
void CWindowsManager::SetLastTableActive(CPradovalWindow* closing)
{
    m_pCurrentTableWindow = LastWindowOf(ShellPart::TableWindow, closing);
}

void CWindowsManager::SetLastVideoWindowActive(CPradovalWindow*)
{ }

CPradovalWindow* CWindowsManager::GetLastGraphWindow() const
{
    return LastWindowOf(ShellPart::GraphWindow, nullptr);
}

bool CWindowsManager::IsCurrentGraphWindow(const CPradovalWindow* window) const
{
    // The null test matters: without it a null window would count as current whenever there is no
    // current graph.
    return window && window == m_pCurrentGraphWindow;
}

void CWindowsManager::SetCurrentGraphWindow(CPradovalWindow* window)
{
    m_pCurrentGraphWindow = window;
}

bool CWindowsManager::IsCurrentTableWindow(const CPradovalWindow* window) const
{
    return window && window == m_pCurrentTableWindow;
}

void CWindowsManager::SetCurrentTableWindow(CPradovalWindow* window)
{
    m_pCurrentTableWindow = window;
}

// The argument is not used to pick graphs: each graph in the area is asked to repaint. update()
// only schedules a paint, and Qt merges several requests into one, so a burst of edits stays
// cheap.
void CWindowsManager::SeriesValuesEdited(int)
{
    // A graph draws its plots from the series at each full paint; one that
    // does not show the series repaints unchanged.
    for (QMdiSubWindow* sub : subWindowList())
        if (dynamic_cast<IGraphView*>(sub))
            sub->update();
}

IGraphView* CWindowsManager::CurrentGraph() const
{
    return dynamic_cast<IGraphView*>(m_pCurrentGraphWindow.data());
}

IGraphView* CWindowsManager::OpenGraph()
{
    // The new graph comes last in creation order.
    ShowGraphWindow();
    // A cast from null gives null, so callers must expect null when there is no graph.
    return dynamic_cast<IGraphView*>(GetLastGraphWindow());
}

void CWindowsManager::RunAnalysisDialog(AnalysisDialog dialog, int key, int first, int second)
{
    m_Windows.RunAnalysis(dialog, *this, key, first, second);
}

void CWindowsManager::OpenVideoWindow(const QString& file, int folderKey)
{
    CPradovalWindow* window = ShowVideoPlayer();
    if (auto* video = dynamic_cast<IVideoView*>(window))
        video->PlayRunVideo(file, folderKey);
}

void CWindowsManager::onOpenVideoAnalysisWindow()
{
    CPradovalWindow* window = ShowInside(AddWindow(ShellPart::VideoAnalysisWindow));
    if (!window)
        return;
    // Fitted to its movie, the window keeps itself inside the area.
    auto* analysis = dynamic_cast<IVideoAnalysisView*>(window);
    // The window is shown before the movie is asked for, so it has to be closed again when none is
    // opened.
    if (!analysis || !analysis->OpenVideo())
        window->close();
}

CPradovalWindow* CWindowsManager::ShowVideoPlayer()
{
    return ShowInside(AddWindow(ShellPart::VideoWindow));
}

void CWindowsManager::getAvailableLoggersList(QList<QextPortInfo>* list) const
{
    // The caller's list is replaced, not added to, and a null list is ignored.
    if (list)
        *list = m_Logger.AvailableLoggers();
}

// ---------------------------------------------------------------- arrangement

void CWindowsManager::InitWindowsArrangement()
{
    const int w = width();
    const int h = height();
    // Thirds in floating point, as the first arrangement has always made them.
    const int twoThirds = int(h / 3.0 * 2);
    if (QWidget* minimal = MinimalSetupWindow()) {
        minimal->resize(ColumnWidth, twoThirds);
        minimal->move(0, 0);
    }
    if (CSetupWindow* setup = m_Loggers.SetupController()) {
        setup->displaySetupWindow(CSetupWindow::MinimalWindow);
        setup->show();
    }
    if (m_pHistoryWindow) {
        // The history fills the rest of the column. For a height of 1000 the setup window gets 666
        // rows and the history 333 from row 666 on, which leaves one row over from rounding down.
        m_pHistoryWindow->resize(ColumnWidth, int(h / 3.0));
        m_pHistoryWindow->move(0, twoThirds);
        m_pHistoryWindow->show();
    }
    if (m_pCurrentGraphWindow) {
        m_pCurrentGraphWindow->move(ColumnWidth, 0);
        m_pCurrentGraphWindow->resize(w - ColumnWidth, h);
        m_pCurrentGraphWindow->show();
        // A small screen leaves the graph less room beside the column than its
        // least size: it then lies over the column rather than past the edge.
        KeepInside(*m_pCurrentGraphWindow);
    }
}

void CWindowsManager::UpdateWindowsArrangement()
{
    const int w = width();
    const int h = height();
    QWidget* minimal = MinimalSetupWindow();
    // Visibility decides here, not the shown flags, so windows must be shown or hidden before this
    // method is called.
    const bool setup = minimal && minimal->isVisible();
    const bool history = m_pHistoryWindow && m_pHistoryWindow->isVisible();
    // Integer thirds can differ by a pixel from those of InitWindowsArrangement. For a height of
    // 1001 the setup window gets 2 * 333 = 666 here and 667 there.
    const int third = h / 3;
    if (setup && history) {
        minimal->setGeometry(0, 0, ColumnWidth, 2 * third);
        m_pHistoryWindow->setGeometry(0, 2 * third, ColumnWidth, third);
    } else if (setup) {
        minimal->setGeometry(0, 0, ColumnWidth, h);
    } else if (history) {
        m_pHistoryWindow->setGeometry(0, 0, ColumnWidth, h);
    }
    CPradovalWindow* graph = m_pCurrentGraphWindow;
    if (!graph)
        return;
    if (setup || history) {
        // A graph already right of the column is left where the user put it.
        if (graph->x() < ColumnWidth) {
            // The graph gives up the column's whole width. One that filled the area from x 0 keeps
            // its right edge; one that started further right, but still inside the column, ends
            // that much short of its old right edge.
            graph->move(ColumnWidth, graph->y());
            graph->resize(graph->width() - ColumnWidth, graph->height());
            // The graph's least size may stop it shrinking as far as asked, so it could otherwise
            // reach past the area's edge.
            KeepInside(*graph);
        }
    } else {
        // With no column the current graph takes the whole area, wherever it stood. At x 0 it also
        // meets the test above, so it makes room when the column comes back.
        graph->move(0, 0);
        graph->resize(w, h);
    }
}

// ---------------------------------------------------------------- video analysis

void CWindowsManager::VideoTrackingOn(int)
{
    m_bVideoTracking = true;
}

void CWindowsManager::VideoTrackingOff()
{
    m_bVideoTracking = false;
}

// ---------------------------------------------------------------- emptying

void CWindowsManager::clearWorkSpace()
{
    // The history and set-up windows live as long as the area.
    for (QMdiSubWindow* sub : subWindowList(QMdiArea::CreationOrder)) {
        if (ColumnWindow(*sub))
            continue;
        // removeSubWindow takes the window out of the area without deleting it, so the delete has
        // to follow. The loop runs over a copy of the list, which these removals do not disturb.
        removeSubWindow(sub);
        delete sub;
    }
    // The restored windows noted for placing have just been deleted, so a later
    // PlaceRestoredWindows must not find them.
    m_Placement.ForgetRestored();
    // The data goes after the windows, so that those deleted above do not outlive the data they
    // may show.
    if (CDataManager* store = Store())
        store->ClearAllData();
    // Cleared last, so that a role handed on while the windows were being deleted does not linger.
    m_pCurrentGraphWindow = nullptr;
    m_pCurrentTableWindow = nullptr;
}

void CWindowsManager::EmptyWorkspace()
{
    clearWorkSpace();
    // clearWorkSpace spares the history window, so its contents have to be emptied separately,
    // once the store is clear.
    if (auto* history = dynamic_cast<IHistoryView*>(m_pHistoryWindow.data()))
        history->Clean();
}

void CWindowsManager::CleanWorkspace()
{
    EmptyWorkspace();
    // Emptying leaves no current graph; this makes a new one and gives it the role.
    ShowGraphWindow();
}

QString CWindowsManager::WorkspaceBeingWritten() const
{
    return m_Saver.FileBeingWritten();
}

QString CWindowsManager::WorkspaceBeingRead() const
{
    return m_Loader.FileName();
}

// Null when there is no logic manager; callers must test the result.
CDataManager* CWindowsManager::Store() const
{
    CLogicManager* logic = m_Loggers.Logic();
    return logic ? &logic->DataManager() : nullptr;
}

QList<CPradovalWindow*> CWindowsManager::WindowsInCreationOrder() const
{
    QList<CPradovalWindow*> windows;
    for (QMdiSubWindow* sub : subWindowList(QMdiArea::CreationOrder))
        if (auto* window = qobject_cast<CPradovalWindow*>(sub))
            windows << window;
    return windows;
}

void CWindowsManager::Activate(CPradovalWindow* window)
{
    // Passing null makes Qt deactivate the active window.
    setActiveSubWindow(window);
}

// Opens the window that a block in a workspace file calls for. Tags without a case, the setup
// blocks among them, open nothing and give null, so the caller must handle that.
CPradovalWindow* CWindowsManager::OpenWindowForBlock(WorkspaceBlockTag tag)
{
    CPradovalWindow* window = nullptr;
    switch (tag) {
    case GraphBlockTag:
        window = ShowGraphWindow();
        break;
    case TableBlockTag:
        window = ShowTableWindow();
        break;
    case NotesBlockTag:
        window = ShowNotesWindow();
        break;
    case VideoAnalysisBlockTag:
        // Unlike onOpenVideoAnalysisWindow, this does not call OpenVideo, so the window comes back
        // without a movie and is not closed for lack of one.
        window = ShowInside(AddWindow(ShellPart::VideoAnalysisWindow));
        break;
    default:
        break;
    }
    // ShowInside has already placed the window as a new one; noting it here lets
    // PlaceRestoredWindows place it again with the other restored windows.
    if (window)
        m_Placement.Restored(*window);
    return window;
}

void CWindowsManager::PlaceRestoredWindows()
{
    // Placed exactly: the grid would move a window back over the title bar
    // it was moved off.
    const QScopedValueRollback<bool> exact(m_bAlignToGrid, false);
    m_Placement.PlaceRestoredWindows();
}

void CWindowsManager::RestoreHistory()
{
    if (auto* history = dynamic_cast<IHistoryView*>(m_pHistoryWindow.data()))
        history->Restore(true);
}

// ---------------------------------------------------------------- the design's names: forwards only

void CWindowsManager::WaitHere(int ms)
{
    // Needs a logic manager, since Logic() is dereferenced directly.
    m_Loggers.Logic()->Services().WaitHere(ms);
}
