/*
 * Builds the main window's actions, puts them on the tool bars and menus, and keeps their enabled
 * and checked states in step with the program. The constructor creates the actions and sorts them
 * into lists, one for each bar or menu; FillToolBars and FillMenus then place what the lists hold.
 * Update walks the same lists and decides by an action's key, reading the state afresh from the
 * windows manager, the set-up and the logger layer. One key may belong to two actions, in
 * different lists, so a rule for a command has to reach both.
 */
#include "shell/MainActions.h"

#include "drawing/DeferredIcon.h"
#include "setup/SetupWindow.h"
#include "sharing/XMLRPC.h"
#include "shell/CustomRunButton.h"
#include "shell/LoggerLayer.h"
#include "shell/WindowsManager.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/WindowViews.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

namespace {

// The order is fixed, as ToolAction reads by index: 0 normal, 1 pressed, 2 hover, 3 disabled. The
// three tables differ in how the picture files are spelt, and resource paths are case-sensitive,
// so "_press" and "_Press" are not interchangeable.
const char* const BarSuffixes[4] = {"_Normal.png", "_Press.png", "_Rollover.png", "_Disabled.png"};
const char* const BarSuffixesDisable[4] = {"_Normal.png", "_Press.png", "_Rollover.png", "_Disable.png"};
const char* const AnalysisSuffixes[4] = {"_Normal.png", "_press.png", "_hover.png", "_Disabled.png"};

// The folders end with a slash because ToolAction joins folder, word and suffix with nothing
// between them.
const QString BasicFolder = QStringLiteral(":/images/BasicFunctionsBar/");
const QString WorkSpaceFolder = QStringLiteral(":/images/WorkingSpaceBar/");
const QString AnalysisFolder = QStringLiteral(":/images/AnalysisBar/");

// A picture that shows its drawn disabled form when its button is disabled,
// rather than a second greying of itself; read when first shown (most of the
// pressed and hover forms never are).
QIcon ToolIcon(const QString& file, const QString& disabledFile)
{
    return DeferredIcon({{file, QIcon::Normal}, {disabledFile, QIcon::Disabled}});
}

// Both ends count. The test relies on the numeric order of the keys, so a key moved or inserted in
// the enumeration can change which actions a range covers.
bool InRange(MultiActionKeyType key, int first, int last)
{
    return int(key) >= first && int(key) <= last;
}

} // namespace

CMainActions::CMainActions(const CMainActionsParts& parts)
    : m_Window(parts.window)
    , m_Manager(parts.manager)
    , m_Language(parts.language)
    , m_Loggers(parts.loggers)
    , m_RunButton(parts.runButton)
    , m_ExperimentModeButton(parts.experimentModeButton)
{
    // The actions exist when the constructor returns, so the bars and menus can be filled straight
    // away. The references above must be bound first, since the connections use them.
    CreateActions();
}

// Joins the file names and gives the action an icon for each state: the Basic folder with "New"
// and BarSuffixes yields ":/images/BasicFunctionsBar/New_Normal.png" first. The disabled picture
// goes into each of the icons, so whichever one is in use has its own disabled form. Taking the
// suffixes as a reference to an array of four makes the compiler refuse a table of another length.
MultiAction* CMainActions::ToolAction(const QString& text, MultiActionKeyType key, const QString& folder,
    const QString& word, const char* const (&suffixes)[4])
{
    const QString stem = folder + word;
    const QString disabled = stem + QLatin1String(suffixes[3]);
    const QIcon normal = ToolIcon(stem + QLatin1String(suffixes[0]), disabled);
    auto* action = new MultiAction(normal, text, &m_Window);
    action->setPressedIcon(ToolIcon(stem + QLatin1String(suffixes[1]), disabled));
    action->setHoverIcon(ToolIcon(stem + QLatin1String(suffixes[2]), disabled));
    action->setNormalIcon(normal);
    action->setDisabledIcon(ToolIcon(disabled, disabled));
    action->setKey(key);
    return action;
}

MultiAction* CMainActions::MenuAction(const QString& text, MultiActionKeyType key, const QKeySequence& shortcut)
{
    auto* action = new MultiAction(text, &m_Window);
    action->setKey(key);
    // Most callers that want no shortcut leave the argument out and get the empty default.
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

void CMainActions::CreateActions()
{
    CWindowsManager* wm = &m_Manager;
    QObject::connect(&m_RunButton, &QPushButton::released, wm, &CWindowsManager::OnRun);
    QObject::connect(m_RunButton.ManualButton(), &QPushButton::released, wm, &CWindowsManager::OnManual);

    // Basic tool bar. Its New and Save carry no shortcut: the File menu's do, and
    // a shortcut held by two actions of one window triggers neither.
    MultiAction* action = ToolAction(tr("&New"), KeyNew, BasicFolder, QStringLiteral("New"), BarSuffixes);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::OnNew);
    m_BasicActions << action;
    action = ToolAction(tr("&Open..."), KeyOpen, BasicFolder, QStringLiteral("Open"), BarSuffixes);
    // Open has its shortcut here, on the tool bar, because the Open submenu's own action carries
    // none. Giving it to both would make it ambiguous.
    action->setShortcut(QKeySequence::Open);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::OnOpen);
    m_BasicActions << action;
    action = ToolAction(tr("&Save"), KeySave, BasicFolder, QStringLiteral("Save"), BarSuffixes);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::OnSave);
    m_BasicActions << action;

    // File menu.
    action = MenuAction(tr("&New"), KeyNew, QKeySequence::New);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::OnNew);
    m_FileActions << action;
    action = MenuAction(tr("&Save"), KeySave, QKeySequence::Save);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::OnSave);
    m_FileActions << action;
    action = MenuAction(tr("&Save As"), KeySaveAs, QKeySequence::SaveAs);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::OnSaveAs);
    m_FileActions << action;

    // Edit menu.
    const struct {
        const char* text;
        MultiActionKeyType key;
        QKeySequence::StandardKey shortcut;
        // The slot is kept as a member pointer, so a row with a misspelt command fails to compile.
        void (CWindowsManager::*slot)();
    } edits[] = {
        {QT_TR_NOOP("Undo"), KeyUndo, QKeySequence::Undo, &CWindowsManager::onUndo},
        {QT_TR_NOOP("Redo"), KeyRedo, QKeySequence::Redo, &CWindowsManager::onRedo},
        {QT_TR_NOOP("Cut"), KeyCut, QKeySequence::Cut, &CWindowsManager::onCut},
        {QT_TR_NOOP("Copy"), KeyCopy, QKeySequence::Copy, &CWindowsManager::onCopy},
        {QT_TR_NOOP("Paste"), KeyPaste, QKeySequence::Paste, &CWindowsManager::onPaste},
    };
    // QT_TR_NOOP in the table only marks a text for the translation tools; the look-up is the tr
    // call here. A command added to the table also needs a key between KeyUndo and KeyPaste, or
    // Update will not enable and disable it.
    for (const auto& edit : edits) {
        action = MenuAction(tr(edit.text), edit.key, edit.shortcut);
        QObject::connect(action, &QAction::triggered, wm, edit.slot);
        m_EditActions << action;
    }

    // Logger menu.
    action = MenuAction(tr("Download"), KeyDownload);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::onDownload);
    m_LoggerActions << action;
    action = MenuAction(tr("Connect"), KeyConnect);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::onLoggerConnect);
    m_LoggerActions << action;
    action = MenuAction(tr("Sondrel Update"), KeyFirmwareUpdate);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::onFirmWareUpdate);
    m_LoggerActions << action;

    // Help and About are held singly, outside the lists, so Update never touches them and they
    // stay available during a run.
    m_pHelpAction = MenuAction(tr("Help"), KeyHelp);
    QObject::connect(m_pHelpAction, &QAction::triggered, wm, &CWindowsManager::ShowHelp);
    m_pAboutAction = MenuAction(tr("About"), KeyAbout);
    QObject::connect(m_pAboutAction, &QAction::triggered, wm, &CWindowsManager::onAbout);

    // Work Space tool bar.
    action
        = ToolAction(tr("History Window"), KeyHistoryWindow, WorkSpaceFolder, QStringLiteral("History"), BarSuffixes);
    // A click flips the check mark at once, whether or not the window then opens or closes. Update
    // puts it back in line with the real state at its next pass.
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::onOpenHisoryWindow);
    m_WorkSpaceActions << action;
    action = ToolAction(tr("Setup Window"), KeySetupWindow, WorkSpaceFolder, QStringLiteral("Setup"), BarSuffixes);
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::onOpenSetupWindow);
    m_WorkSpaceActions << action;
    const struct {
        const char* text;
        MultiActionKeyType key;
        const char* word;
        void (CWindowsManager::*slot)();
        // Each row names its own suffix table, since the Notes pictures end in "_Disable.png"
        // where the others end in "_Disabled.png".
        const char* const (&suffixes)[4];
    } windows[] = {
        {QT_TR_NOOP("Graph Window"), KeyGraphWindow, "Graph", &CWindowsManager::onOpenGraphWindow, BarSuffixes},
        {QT_TR_NOOP("Table Window"), KeyTableWindow, "Table", &CWindowsManager::onOpenTableWindow, BarSuffixes},
        {QT_TR_NOOP("Meter Window"), KeyMeterWindow, "Meters", &CWindowsManager::onOpenMeterWindow, BarSuffixes},
        {QT_TR_NOOP("Calculator Window"), KeyCalculatorWindow, "Calculator", &CWindowsManager::onOpenCalcWindow,
            BarSuffixes},
        {QT_TR_NOOP("notes"), KeyNotesWindow, "Notes", &CWindowsManager::onOpenNotesWindow, BarSuffixesDisable},
        {QT_TR_NOOP("Video Analysis Window"), KeyVideoAnalysisWindow, "VideoAnalysis",
            &CWindowsManager::onOpenVideoAnalysisWindow, BarSuffixes},
    };
    for (const auto& window : windows) {
        action = ToolAction(tr(window.text), window.key, WorkSpaceFolder, QLatin1String(window.word), window.suffixes);
        QObject::connect(action, &QAction::triggered, wm, window.slot);
        m_WorkSpaceActions << action;
    }
    action
        = ToolAction(tr("Align to Grid"), KeyAlignToGrid, WorkSpaceFolder, QStringLiteral("Align"), BarSuffixesDisable);
    action->setCheckable(true);
    // Connected to toggled, not triggered, so the command follows a change of the check mark made
    // by code as well as one made by a click.
    QObject::connect(action, &QAction::toggled, wm, &CWindowsManager::onAlign2Grid);
    m_WorkSpaceActions << action;

    // Analysis tool bar.
    const struct {
        const char* text;
        MultiActionKeyType key;
        const char* word;
        // True for the modes that stay on after the click, which show a check mark; the others are
        // single commands.
        bool checkable;
        void (CWindowsManager::*slot)();
    } analyses[] = {
        {QT_TR_NOOP("Curve fit"), KeyCurveFit, "Curve-fit", false, &CWindowsManager::onCurveFitFunc},
        {QT_TR_NOOP("Statistics"), KeyStatistics, "Statistics", false, &CWindowsManager::onStatisticsFunc},
        {QT_TR_NOOP("Math functions"), KeyMathFunctions, "Math-Function", false, &CWindowsManager::onMathFunc},
        {QT_TR_NOOP("Slope"), KeySlope, "Slope", true, &CWindowsManager::onSlopeFunc},
        {QT_TR_NOOP("Area"), KeyArea, "Area", true, &CWindowsManager::onAreaFunc},
        {QT_TR_NOOP("Average"), KeyAverage, "Averaging", false, &CWindowsManager::onAveragingFunc},
        {QT_TR_NOOP("Photogate"), KeyPhotogate, "Photogate", false, &CWindowsManager::onPhotogateFunc},
    };
    for (const auto& analysis : analyses) {
        action = ToolAction(
            tr(analysis.text), analysis.key, AnalysisFolder, QLatin1String(analysis.word), AnalysisSuffixes);
        action->setCheckable(analysis.checkable);
        QObject::connect(action, &QAction::triggered, wm, analysis.slot);
        m_AnalysisActions << action;
    }

    // Open submenu.
    action = MenuAction(tr("Open file"), KeyOpen);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::OnOpen);
    m_OpenActions << action;
    // Samples gives the same command as Open file; the two differ in text and key.
    action = MenuAction(tr("Samples"), KeySamples);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::OnOpen);
    m_OpenActions << action;

    // Online sharing submenu.
    action = MenuAction(tr("Login to Kelvora"), KeyLogin);
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::onEnableKelvora);
    m_SharingActions << action;
    action = MenuAction(tr("Upload to Kelvora"), KeyUpload);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::onUpload2Kelvora);
    m_SharingActions << action;
    action = MenuAction(tr("Stop uploading to Kelvora"), KeyStopUpload);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::onStopUpload2Kelvora);
    m_SharingActions << action;
    // The separator is an entry of the list like any other, but is given no key, so loops over the
    // sharing actions meet it too.
    action = new MultiAction(&m_Window);
    action->setSeparator(true);
    m_SharingActions << action;
    action = MenuAction(tr("Online Upload to Kelvora"), KeyOnlineUpload);
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, wm, &CWindowsManager::onOnlineUpload2Kelvora);
    m_SharingActions << action;

    // The main window's updateActions runs the rule at each timeout.
    m_UpdateTimer.start(UpdateIntervalMs);
    QObject::connect(&m_ExperimentModeButton, &QPushButton::released, wm, &CWindowsManager::OnExperimentModeButton);
}

void CMainActions::FillToolBars(QToolBar& basic, QToolBar& workSpace, QToolBar& analysis)
{
    const QPair<QToolBar*, QList<MultiAction*>*> bars[]
        = {{&basic, &m_BasicActions}, {&workSpace, &m_WorkSpaceActions}, {&analysis, &m_AnalysisActions}};
    for (const auto& bar : bars) {
        for (MultiAction* action : *bar.second) {
            bar.first->addAction(action);
            // The tool bar makes the button while adding the action, so the button can be asked
            // for only after addAction. As the button's event filter, the action sees the button's
            // events before the button does.
            QWidget* button = bar.first->widgetForAction(action);
            action->setAssociatedWidget(button);
            button->installEventFilter(action);
        }
    }
}

void CMainActions::FillMenus(QMenuBar& menuBar, QAction& exit)
{
    QMenu* fileMenu = menuBar.addMenu(tr("File"));
    QMenu* editMenu = menuBar.addMenu(tr("Edit"));
    QMenu* loggerMenu = menuBar.addMenu(tr("Logger"));
    QMenu* helpMenu = menuBar.addMenu(tr("Help"));

    for (MultiAction* action : m_FileActions) {
        fileMenu->addAction(action);
        // The Open submenu is hung in right after New, which gives New, Open, Save, Save As.
        // Without a KeyNew action in the list the submenu would not be made at all.
        if (action->getKey() == KeyNew) {
            QMenu* openMenu = fileMenu->addMenu(tr("Open"));
            for (MultiAction* open : m_OpenActions)
                openMenu->addAction(open);
        }
    }
    QMenu* languageMenu = fileMenu->addMenu(tr("Language"));
    // The language actions stay the property of their group; the menu only shows them. The same
    // holds for the exit action, which the caller owns.
    languageMenu->addActions(m_Language.LanguageGroup()->actions());
    fileMenu->addAction(m_pAboutAction);
    fileMenu->addSeparator();
    fileMenu->addAction(&exit);

    for (MultiAction* action : m_EditActions)
        editMenu->addAction(action);
    for (MultiAction* action : m_LoggerActions)
        loggerMenu->addAction(action);
    QMenu* sharingMenu = loggerMenu->addMenu(tr("Kelvora"));
    // The upload's progress shows as the sharing commands' tool tip.
    sharingMenu->setToolTipsVisible(true);
    for (MultiAction* action : m_SharingActions)
        sharingMenu->addAction(action);
    helpMenu->addAction(m_pHelpAction);
}

// Changing the check mark by code emits toggled but not triggered, and the sharing commands are
// connected to triggered, so this shows a state without giving the command. It is what sets the
// Login mark, which Update leaves alone.
void CMainActions::SetChecked(bool checked, MultiActionKeyType key)
{
    for (MultiAction* action : m_SharingActions)
        if (action->getKey() == key)
            action->setChecked(checked);
}

void CMainActions::ShowUploadStatus(const QString& text)
{
    for (MultiAction* action : m_SharingActions) {
        // The upload and stop commands alone carry the status; the tool tips of the other sharing
        // actions are left as they are.
        if (action->getKey() == KeyUpload || action->getKey() == KeyStopUpload) {
            action->setToolTip(text);
            action->setStatusTip(text);
        }
    }
}

// Saving needs data and neither a run nor video tracking. The Save key is in both the File menu
// and the basic tool bar, so both lists are searched. Save As follows another rule, in Update.
void CMainActions::UpdateSaveActions()
{
    const CWindowsManager& wm = m_Manager;
    const bool enabled = !(wm.Runs().RunInProgress() || wm.VideoTracking()) && wm.hasDataToSave();
    for (const QList<MultiAction*>* list : {&m_FileActions, &m_BasicActions})
        for (MultiAction* action : *list)
            if (action->getKey() == KeySave)
                action->setEnabled(enabled);
}

void CMainActions::Update()
{
    CWindowsManager& wm = m_Manager;
    const CSetupInfo& setup = wm.SetupInfo();
    const CSetupWindow* setupController = m_Loggers.SetupController();

    // Covers runs and video tracking, not downloads or detections; those enter below through
    // Logger().Busy(), for Connect.
    const bool busy = wm.Runs().RunInProgress() || wm.VideoTracking();
    const bool detected = wm.Logger().Detected();
    // Read at the moment of the call, so Ctrl must be held when the timer fires, which can be up
    // to UpdateIntervalMs after it is pressed.
    const bool ctrl = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    const bool model2 = setup.LowRateModel();
    const bool historyEmpty = wm.HistoryEmpty();
    // Null when there is no current graph, so each use below tests it first.
    IGraphView* lastGraph = wm.CurrentGraph();

    // 1. The run and experiment-mode buttons.
    const int runState = m_RunButton.RunState();
    // A run in progress is not a condition by itself: run states 1 and 6 disable the buttons,
    // other states do not. The controller is tested before its rates list is read, and a missing
    // controller leaves both buttons disabled.
    const bool canRun = setup.GetActiveMeasurementCount() > 0 && runState != 1 && runState != 6 && setupController
        && !setupController->RatesListEmpty() && setup.ISEHasSelections() && setup.xManualRunEnabled() && detected
        && !wm.VideoTracking();
    m_RunButton.setEnabled(canRun);
    m_ExperimentModeButton.setEnabled(canRun);

    // 2. Work Space: three actions follow a state.
    for (MultiAction* action : m_WorkSpaceActions) {
        switch (action->getKey()) {
        case KeyHistoryWindow:
            action->setChecked(wm.HistoryShown());
            break;
        case KeySetupWindow:
            action->setChecked(setupController && setupController->setupShown());
            break;
        case KeyAlignToGrid:
            // If this changes the mark, toggled fires and onAlign2Grid runs from within Update.
            // When the mark already agrees with the manager, nothing is emitted.
            action->setChecked(wm.AlignToGrid());
            break;
        default:
            break;
        }
    }

    // 3. to 5. Opening, new and saving.
    for (MultiAction* action : m_OpenActions)
        if (action->getKey() == KeyOpen || action->getKey() == KeySamples)
            action->setEnabled(!busy);
    // New and Save As need a history that is not empty. Save is passed over here, as
    // UpdateSaveActions below decides it.
    for (MultiAction* action : m_FileActions) {
        if (action->getKey() == KeyNew || action->getKey() == KeySaveAs)
            action->setEnabled(!busy && !historyEmpty);
    }
    for (MultiAction* action : m_BasicActions) {
        if (action->getKey() == KeyOpen)
            action->setEnabled(!busy);
        else if (action->getKey() == KeyNew)
            action->setEnabled(!busy && !historyEmpty);
    }
    UpdateSaveActions();

    // 6. Analysis works on the last active graph.
    const bool analysis = lastGraph && !busy && lastGraph->EnableFunctions();
    for (MultiAction* action : m_AnalysisActions) {
        // The range takes in the whole analysis bar, so with no graph, or a graph that does not
        // allow functions, the bar is disabled together.
        if (InRange(action->getKey(), KeyCurveFit, KeyPhotogate))
            action->setEnabled(analysis);
        // The Area mark follows the current graph, so it changes when another graph becomes
        // current. Without a graph it keeps its last state, and the Slope mark is not set here.
        if (action->getKey() == KeyArea && lastGraph)
            action->setChecked(lastGraph->AreaMode());
    }

    // 7. The logger. Ctrl lets Connect look for a logger again while one is
    // connected, never while a run, a download or a detection is under way.
    const bool bluetooth = wm.Logger().Seen().bluetooth;
    for (MultiAction* action : m_LoggerActions) {
        switch (action->getKey()) {
        case KeyConnect:
            // Both tests are needed: busy brings in video tracking, and Logger().Busy() brings in
            // downloads, detections and firmware updates.
            action->setEnabled(!busy && !wm.Logger().Busy() && (!detected || ctrl));
            break;
        case KeyFirmwareUpdate:
            // Ctrl stands in for a detected logger here, so an update can be started when none was
            // found. It does not lift the other conditions: over Bluetooth, or with the low-rate
            // model, the command stays disabled.
            action->setEnabled(!busy && !bluetooth && (detected || ctrl) && !model2);
            break;
        case KeyDownload:
            // A detected wireless logger, type 70, can download when nothing is busy; a
            // sensor-link one, type 12, cannot. Ctrl makes no difference here.
            action->setEnabled(!busy && detected && wm.Logger().Seen().type != 12.0 && !model2);
            break;
        default:
            break;
        }
    }

    // 8. Online sharing, through the upload client (none: all disabled). A
    // stop is offered whenever an upload runs, during a run too.
    const XMLRPC* sharing = m_Loggers.Upload();
    // With no client both flags are false, so the tests below need not check the pointer again.
    const bool loggedIn = sharing && sharing->IsLoggedIn();
    const bool uploading = sharing && sharing->IsUploading();
    for (MultiAction* action : m_SharingActions) {
        switch (action->getKey()) {
        case KeyLogin:
            action->setEnabled(sharing && !busy);
            break;
        case KeyUpload:
            // Logged in and idle, Upload is enabled and Stop disabled; once an upload runs the two
            // change places.
            action->setEnabled(loggedIn && !uploading && !busy);
            break;
        case KeyStopUpload:
            action->setEnabled(uploading);
            break;
        case KeyOnlineUpload:
            action->setEnabled(loggedIn && !busy);
            // The mark shows the client's own state, so a click that the client did not act on is
            // undone at the next pass.
            action->setChecked(sharing && sharing->IsOnlineUpload());
            break;
        default:
            break;
        }
    }

    // 9. Editing.
    for (MultiAction* action : m_EditActions)
        if (InRange(action->getKey(), KeyUndo, KeyPaste))
            action->setEnabled(!busy);
}
