#pragma once

#include "shell/MainActions.h"
#include "shell/ModelessMessage.h"
#include "shell/WindowsManager.h"
#include "windowbase/MultiAction.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QMenuBar>
#include <QMessageBox>

#include <memory>

class CBluetoothHelper_linux;
class CConnectionButton;
class CConnectionCenterDialog;
class CLoggerLayer;
class CLogicManager;
class CPromptService;
class CustomRunButton;
class CWorkspaceLoader;
class CWorkspaceSaver;
class MultiLanguage;
class QHBoxLayout;
class QPushButton;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class XMLRPC;

// What the application hands the main window; each part outlives it.
struct CShellParts {
    CPromptService& prompts; // every question, message box and file dialog
    MultiLanguage& language; // the language selection
    IWindowFactory& windows; // the windows and dialogs of the other subsystems
    IDesktop& desktop; // opens the help pages
    CWorkspaceSaver& saver; // the workspace files
    CWorkspaceLoader& loader;
    CPradovalSignals& hub;
    CSetupInfo& setup; // the experiment set-up
    CLoggerLayer& loggers; // the logic manager, the upload client, the set-up controller
    CBluetoothHelper_linux& bluetooth; // the connection centre's paired loggers
    CRunTimings runTimings = {};
    // False where no window manager will maximise the window: it then takes
    // the screen's work area itself.
    bool windowManagerMaximises = true;
};

// The program's one top-level window: the menu bar, the top bar (run button,
// experiment-mode button and three tool bars as tabs) over the window manager's
// area. Its actions, their menus and the rule that enables them are its main
// actions'. The program's parts (CProgramParts) make it first and hand it the
// logger layer; its exit shuts that layer down before anything it uses goes.
class MainWindow : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit MainWindow(const CShellParts& parts, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The second construction phase, after the saved language has been read.
    void init();

    // The file named on the command line, opened by openFileDelayed.
    void SetFileToOpen(const QString& name) { m_fileToOpen = name; }
    // Checks or clears the sharing actions with this key.
    void SetCheckedMenuItem(bool checked, MultiActionKeyType key);

    // The question of the exit about a running logger.
    QMessageBox::StandardButton exit_loggerIsRunning();

    // The logic manager, the upload client and the set-up controller: made
    // with the program, gone once the exit has shut the layer down.
    CLoggerLayer& Loggers() const { return m_Loggers; }
    CWindowsManager& WindowsManager() { return m_WindowsManager; }
    MultiLanguage& Language() { return m_Language; }
    CustomRunButton* RunButton() const { return m_pRunButton; }
    QPushButton* ExperimentModeButton() const { return m_pExperimentModeButton; }
    CConnectionButton* ConnectionButton() const { return m_pConnectionButton; }
    CConnectionCenterDialog* ConnectionCenter() const { return m_pConnectionCenter; }
    QTabWidget* Tabs() const { return m_pTabWidget; }
    QWidget* TopBar() const { return m_pTopBar; }
    const CModelessMessage& ModelessMessage() const { return m_Message; }
    QMenuBar& MenuBar() { return m_MenuBar; }
    const QString& TitleText() const { return m_titleText; }

public slots:
    // The modeless message's Cancel: the search for a logger is called off.
    void OnModalMessageBoxRejected();
    void openFileDelayed();
    // The exit procedure; from the Exit action (no event) or a close of the window.
    void onExit();
    void onExit(QCloseEvent* event);
    // The Save actions alone, at once: a save command follows an edit without
    // waiting for the next update. Nothing before init has made the actions.
    void UpdateSaveActions();
    // The upload client's status: progress on the sharing commands, the end
    // of an upload in the message box.
    void ShowUploadStatus(const QString& text);

    // --- The design's names: forwards only
    // The area child windows may use: the window less the top bar's height.
    QRect internalRect() const { return m_WindowsManager.internalRect(); }
    // 0 normal sampling, 1 event-based timing (the run controller's).
    void SetCurrentRunMode(int mode) { m_WindowsManager.Runs().SetCurrentRunMode(mode); }
    // Yes when saved (or nothing needs saving after all), No to go on without
    // saving, Cancel to keep everything as it is (also after a failed save,
    // which the save reports). New and Open ask it too.
    QMessageBox::StandardButton exit_hasDataToSave() { return m_WindowsManager.Files().AskToSave(); }
    void showModelessMessage(QString Title, QString Message, bool WithOK, bool withConnectCancel)
    {
        m_Message.Show(Title, Message, WithOK, withConnectCancel);
    }
    // Hides the modeless notice ("Trying to connect..."), when it is shown or
    // waits (a run was asked for, a logger was found); messages still to be
    // read stay.
    void HideModallesMsgBox() { m_Message.Hide(); }
    // Enables, disables and checks every action and the run button (every 500 ms).
    void updateActions() { m_pActions->Update(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void initButtons();
    void initLayouts();
    void AddWidgetsToLayouts();
    // The actions, their connections and the update timer's.
    void CreateActions();
    // The three tool bars, one picture button per action.
    void initToolBars();
    // The menu bar: File, Edit, Logger and Help.
    void initMenus();
    void initTabs();
    // The log-in check and the status of the upload client.
    void FollowUploadClient();
    // Before the window is first shown: where no window manager will maximise
    // it, it takes the screen's work area itself.
    void TakeTheScreen();

    CPromptService& m_Prompts;
    MultiLanguage& m_Language;
    CLoggerLayer& m_Loggers;
    CBluetoothHelper_linux& m_Bluetooth;
    const bool m_WindowManagerMaximises;
    QString m_titleText;
    // Made before the window manager, which keeps the run state in the run
    // button and keeps its windows clear of the top bar.
    QWidget* m_pCentralWidget;
    QWidget* m_pTopBar;
    CustomRunButton* m_pRunButton;
    CWindowsManager m_WindowsManager;

    QPushButton* m_pExperimentModeButton = nullptr;
    // Names the connected logger and shows its battery; opens the connection centre.
    CConnectionButton* m_pConnectionButton = nullptr;
    CConnectionCenterDialog* m_pConnectionCenter = nullptr;
    QString m_fileToOpen;

    QVBoxLayout* m_pMainLayout = nullptr;
    QHBoxLayout* m_pTopBarLayout = nullptr;
    QVBoxLayout* m_pCentralLayout = nullptr;
    QMenuBar m_MenuBar;
    CModelessMessage m_Message;
    QTabWidget* m_pTabWidget = nullptr;
    QToolBar* m_pBasicToolBar = nullptr;
    QToolBar* m_pWorkSpaceToolBar = nullptr;
    QToolBar* m_pAnalysisToolBar = nullptr;
    QAction* m_pExitAction = nullptr;
    // Made by init, once the buttons they enable exist.
    std::unique_ptr<CMainActions> m_pActions;
};
