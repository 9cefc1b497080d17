// Construction, layout and initialisation of the main window, the delayed open
// of the command-line file, and the exit procedure.

#include "shell/MainWindow.h"

#include "loggers/LogicManager.h"
#include "loggers/sondrel/SondrelManager.h"
#include "sharing/XMLRPC.h"
#include "shell/ConnectionButton.h"
#include "shell/ConnectionCenterDialog.h"
#include "shell/CustomRunButton.h"
#include "shell/LoggerLayer.h"
#include "shell/SettingsSaves.h"
#include "shell/WindowManagerPresence.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PromptService.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

MainWindow::MainWindow(const CShellParts& parts, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_Prompts(parts.prompts)
    , m_Language(parts.language)
    , m_Loggers(parts.loggers)
    , m_Bluetooth(parts.bluetooth)
    , m_WindowManagerMaximises(parts.windowManagerMaximises)
    , m_titleText(tr("Velmo"))
    , m_pCentralWidget(new QWidget(this))
    , m_pTopBar(new QWidget(m_pCentralWidget))
    , m_pRunButton(new CustomRunButton(this))
    , m_WindowsManager(*this,
          CWindowsManagerParts {parts.prompts, parts.windows, parts.desktop, parts.language, parts.saver, parts.loader,
              parts.hub, parts.setup, parts.loggers, *m_pRunButton, *m_pTopBar, m_titleText, parts.runTimings})
    , m_MenuBar(this)
    , m_Message(*this, m_titleText, [this] { OnModalMessageBoxRejected(); })
{
    m_pMainLayout = new QVBoxLayout(this);
    m_pCentralLayout = new QVBoxLayout(m_pCentralWidget);
    m_pTopBarLayout = new QHBoxLayout(m_pTopBar);

    m_pBasicToolBar = new QToolBar(tr("Basic Tools"), this);
    m_pWorkSpaceToolBar = new QToolBar(tr("Work Space"), this);
    m_pAnalysisToolBar = new QToolBar(tr("Analysis"), this);

    m_pRunButton->setObjectName(QStringLiteral("m_pRunButton"));

    m_pTabWidget = new QTabWidget(this);
    m_pExitAction = new QAction(tr("Exit"), this);

    // What the window follows of its window manager.
    CFileCommands& files = m_WindowsManager.Files();
    connect(&files, &CFileCommands::titleChanged, this, &QWidget::setWindowTitle);
    connect(&files, &CFileCommands::unsavedDataChanged, this, &MainWindow::UpdateSaveActions);
    connect(&m_WindowsManager.Runs(), &CRunController::runRequested, this, &MainWindow::HideModallesMsgBox);
    connect(&m_WindowsManager.Logger(), &CLoggerPresence::loggerFound, this, &MainWindow::HideModallesMsgBox);
    connect(&m_WindowsManager.Logger(), &CLoggerPresence::noLoggerTextOver, this,
        [this](const QString& text) { m_Message.Withdraw(text); });
    connect(&m_WindowsManager.Sharing(), &CSharingCommands::menuItemChecked, this, &MainWindow::SetCheckedMenuItem);

    setWindowState(Qt::WindowMaximized);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setMinimumSize(500, 500);
}

MainWindow::~MainWindow()
{
    // Every logger thread is joined while the window manager's area, where the
    // set-up windows live, still exists.
    m_Loggers.ShutDown();
}

void MainWindow::init()
{
    if (MultiLanguage::isRTL())
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    if (CLogicManager* logic = m_Loggers.Logic())
        logic->SensorInfo().LoadSensorInfo();
    initButtons();
    initLayouts();
    m_WindowsManager.init();
    connect(&m_WindowsManager.Hub(), &CPradovalSignals::GuiModallessMsg, this, &MainWindow::showModelessMessage);
    m_pConnectionCenter = new CConnectionCenterDialog(m_WindowsManager, m_Bluetooth);
    connect(m_pConnectionButton, &QPushButton::clicked, m_pConnectionCenter,
        [this] { m_pConnectionCenter->showConnectionCenter(true); });
    m_Language.init();
    CreateActions();
    AddWidgetsToLayouts();
    initMenus();
    initTabs();
    FollowUploadClient();
    TakeTheScreen();
}

void MainWindow::TakeTheScreen()
{
    if (m_WindowManagerMaximises)
        return;
    // No window manager will maximise it (one that starts later is asked to): it takes the screen's work
    // area less its frame, where the platform draws one all the same (off screen), once its window is made.
    setWindowState(Qt::WindowNoState);
    winId();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    setGeometry(screen()->availableGeometry().marginsRemoved(frame));
    new CLateWindowManager(*this);
}

void MainWindow::CreateActions()
{
    m_pActions = std::make_unique<CMainActions>(
        CMainActionsParts {*this, m_WindowsManager, m_Language, m_Loggers, *m_pRunButton, *m_pExperimentModeButton});
    m_pExitAction->setShortcut(QKeySequence::Quit);
    connect(m_pExitAction, &QAction::triggered, this, qOverload<>(&MainWindow::onExit));
    connect(&m_pActions->UpdateTimer(), &QTimer::timeout, this, &MainWindow::updateActions);
}

void MainWindow::initMenus()
{
    m_MenuBar.setStyleSheet(
        QStringLiteral("QMenuBar {background-color: rgb(95, 95, 95); color: white }"
                       "QMenuBar::item {background-color: rgb(95, 95, 95); color: white}"
                       "QMenu {background-color: white; color: black}"
                       "QMenu::item:selected {background-color: rgb(95, 95, 95); color: white}"
                       "QMenu::item:disabled {background-color: white; color: rgb(192, 192, 192)}"));
    m_pActions->FillMenus(m_MenuBar, *m_pExitAction);
    m_pExitAction->setText(tr("Exit"));
}

void MainWindow::initToolBars()
{
    m_pActions->FillToolBars(*m_pBasicToolBar, *m_pWorkSpaceToolBar, *m_pAnalysisToolBar);
}

void MainWindow::FollowUploadClient()
{
    XMLRPC* upload = m_Loggers.Upload();
    if (!upload)
        return;
    connect(upload, &XMLRPC::LoggedInChanged, this, [this](bool loggedIn) { SetCheckedMenuItem(loggedIn, KeyLogin); });
    // Also sent from the upload's worker thread: queued to this one.
    connect(upload, &XMLRPC::StatusChanged, this, &MainWindow::ShowUploadStatus);
}

void MainWindow::initButtons()
{
    m_pRunButton->init();
    m_pRunButton->AddManualButton();
    m_pRunButton->ShowManualButton(false);

    m_pExperimentModeButton = new QPushButton(this);
    // Hover before pressed: a pressed button is under the pointer as well, and
    // the later rule wins.
    m_pExperimentModeButton->setStyleSheet(
        QStringLiteral("QPushButton {border: none; background-repeat: no-repeat; "
                       "background-image: url(:/images/RunModes/settings_normal.png);}"
                       "QPushButton:hover {background-image: url(:/images/RunModes/settings_rollover.png);}"
                       "QPushButton:pressed {background-image: url(:/images/RunModes/settings_press.png);}"
                       "QPushButton:disabled {background-image: url(:/images/RunModes/settings_disable.png);}"));
    m_pExperimentModeButton->setToolTip(tr("Experiment Mode"));
    m_pExperimentModeButton->setFixedSize(32, 32);
    m_pExperimentModeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    m_pConnectionButton = new CConnectionButton(m_WindowsManager.Hub(), this);
    m_pConnectionButton->setObjectName(QStringLiteral("m_pConnectionButton"));
    m_pConnectionButton->init();
}

void MainWindow::initLayouts()
{
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pCentralWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pCentralLayout->setSpacing(0);
    m_pCentralLayout->setContentsMargins(0, 0, 0, 0);
    m_pCentralLayout->setMenuBar(&m_MenuBar);
    m_pTopBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The gradient is the bar's own: without the selector every button on the
    // bar would paint a gradient box of its own.
    m_pTopBar->setObjectName(QStringLiteral("topBar"));
    m_pTopBar->setStyleSheet(QStringLiteral(
        "QWidget#topBar {background-color: qlineargradient(spread:pad, x1:0.99435, y1:0.534, x2:1, y2:0, "
        "stop:0 rgba(246, 246, 246, 255), stop:0.363636 rgba(195, 195, 195, 255));}"));
    m_pTopBarLayout->setContentsMargins(0, 0, 0, 0);
}

void MainWindow::AddWidgetsToLayouts()
{
    m_pMainLayout->addWidget(m_pCentralWidget);
    m_pCentralLayout->addWidget(m_pTopBar);
    m_pCentralLayout->addWidget(&m_WindowsManager);
    m_pTopBarLayout->addWidget(m_pRunButton);
    m_pTopBarLayout->addSpacing(5);
    m_pTopBarLayout->addWidget(m_pExperimentModeButton);
    m_pTopBarLayout->addWidget(m_pTabWidget);
}

void MainWindow::initTabs()
{
    initToolBars();
    const QString barStyle
        = QStringLiteral("QToolBar {background-color: qlineargradient(spread:pad, x1:0.99435, y1:0.534, x2:1, y2:0, "
                         "stop:0.505682 rgba(246, 246, 246, 255), stop:1 rgba(215, 215, 215, 255));}");
    for (QToolBar* bar : {m_pBasicToolBar, m_pWorkSpaceToolBar, m_pAnalysisToolBar}) {
        bar->setStyleSheet(barStyle);
        // The pictures are drawn at 32 pixels.
        bar->setIconSize(QSize(32, 32));
    }
    m_pTabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTabWidget->setDocumentMode(true);
    const QString titles[] = {tr("Basic Tools"), tr("Work Space"), tr("Analysis")};
    // 20 pixels high, or as high as a title's line where the font's lines are
    // taller (Chinese and Japanese), and the style's shift of the tabs not
    // chosen below that: their titles are not cut at the bottom.
    QTabBar* bar = m_pTabWidget->tabBar();
    const int shift = bar->style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, nullptr, bar);
    int height = 20;
    for (const QString& title : titles)
        height = qMax(height,
            bar->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, title).height()
                + shift);
    m_pTabWidget->setStyleSheet(
        QStringLiteral("QTabBar::tab { height: %1px; width: 150px; background-color: rgb(141,141,141); color: white}"
                       "QTabBar {background-color: rgb(190,190,190)}"
                       "QTabBar::tab:selected {background-color: rgb(238,238,238); color: black} ")
            .arg(height));
    m_pTabWidget->addTab(m_pBasicToolBar, titles[0]);
    m_pTabWidget->addTab(m_pWorkSpaceToolBar, titles[1]);
    m_pTabWidget->addTab(m_pAnalysisToolBar, titles[2]);
    // Right of the tabs, as high as they are, its text in their font as the
    // style sheet leaves it; the button widens to the text in that font.
    m_pTabWidget->setCornerWidget(m_pConnectionButton, Qt::TopRightCorner);
    m_pTabWidget->tabBar()->ensurePolished();
    m_pConnectionButton->setFont(m_pTabWidget->tabBar()->font());
}

void MainWindow::UpdateSaveActions()
{
    if (m_pActions)
        m_pActions->UpdateSaveActions();
}

void MainWindow::SetCheckedMenuItem(bool checked, MultiActionKeyType key)
{
    if (m_pActions)
        m_pActions->SetChecked(checked, key);
}

void MainWindow::ShowUploadStatus(const QString& text)
{
    m_pActions->ShowUploadStatus(text);
    // The end of an upload is worth a word; its progress is not.
    if (text == XMLRPC::StatusText(XMLRPC::StatusCompleted, 101)
        || text == XMLRPC::StatusText(XMLRPC::StatusStopped, 101))
        showModelessMessage(tr("Kelvora"), text, true, false);
}

void MainWindow::OnModalMessageBoxRejected()
{
    if (CLogicManager* logic = m_Loggers.Logic())
        logic->StopLoggerDetection();
}

void MainWindow::openFileDelayed()
{
    m_WindowsManager.openFile(m_fileToOpen);
}

QMessageBox::StandardButton MainWindow::exit_loggerIsRunning()
{
    const QMessageBox::StandardButton answer = m_Prompts.Question(nullptr, m_titleText,
        tr("Logger is running, do you want to stop?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // The run may have ended while the question was shown.
    if (answer == QMessageBox::Yes && m_WindowsManager.Runs().PlayingARun())
        m_WindowsManager.OnRun();
    return answer;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    onExit(event);
}

void MainWindow::onExit()
{
    onExit(nullptr);
}

void MainWindow::onExit(QCloseEvent* event)
{
    auto refuse = [event] {
        if (event)
            event->ignore();
    };
    CLogicManager* logic = m_Loggers.Logic();
    // Already on the way out, waiting for the detection to end.
    if (logic && logic->ExitPending()) {
        refuse();
        return;
    }
    if (m_WindowsManager.VideoTracking()) {
        m_Prompts.Message(this, QMessageBox::Information, QString(), tr("Video tracking is in progress."));
        refuse();
        return;
    }
    // The user closes again once the run has stopped; a run that has ended
    // is not asked about in the pause after it.
    if (m_WindowsManager.Runs().PlayingARun()) {
        exit_loggerIsRunning();
        refuse();
        return;
    }
    // Asked also while a detection runs: the program ends by itself afterwards,
    // and unsaved data must not go with it unasked.
    if (m_WindowsManager.hasDataToSave() && exit_hasDataToSave() == QMessageBox::Cancel) {
        refuse();
        return;
    }
    if (!logic)
        return;
    // Settings and a language choice not in their files are told before the program closes.
    if (!CSettingsSaves::ExitMayGoOn(logic->Settings(), m_Language, m_Prompts, this)) {
        refuse();
        return;
    }
    CSondrelManager* wireless = logic->SondrelManager();
    if (wireless && wireless->detectionInProgress()) {
        // The logic manager shuts the logger layer down and ends the event loop
        // as soon as the wireless port search is over.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        refuse();
        logic->DetectExitLogicManager();
        return;
    }
    // The upload client's worker is joined here too (through the logic
    // manager's host); the client goes before the store it reads.
    logic->ExitLogicManager();
    QThread::msleep(200);
    m_Loggers.ShutDown();
    QCoreApplication::exit(0);
}
