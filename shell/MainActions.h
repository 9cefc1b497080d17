#pragma once

#include "windowbase/MultiAction.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QTimer>

class CLoggerLayer;
class CWindowsManager;
class CustomRunButton;
class MultiLanguage;
class QAction;
class QMenuBar;
class QPushButton;
class QToolBar;
class QWidget;

// What the main window's actions work with; each part outlives them.
struct CMainActionsParts {
    QWidget& window; // the actions' parent, so that its shortcuts reach them
    CWindowsManager& manager; // the commands, and the state the rule reads
    MultiLanguage& language; // the language menu
    const CLoggerLayer& loggers; // the upload client
    CustomRunButton& runButton;
    QPushButton& experimentModeButton;
};

// The main window's actions in its menus and on its three tool bars, each
// connected to the command it gives, and the rule that enables, disables and
// checks them and the run and experiment-mode buttons (every UpdateIntervalMs).
class CMainActions
{
    // The texts keep the main window's translation context, where the catalogues have them.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    static constexpr int UpdateIntervalMs = 500;

    explicit CMainActions(const CMainActionsParts& parts);

    // Puts the actions on the tool bars, one picture button each.
    void FillToolBars(QToolBar& basic, QToolBar& workSpace, QToolBar& analysis);
    // The File, Edit, Logger and Help menus; File ends with the exit action.
    void FillMenus(QMenuBar& menuBar, QAction& exit);

    // Enables, disables and checks every action and the run button.
    void Update();
    // The Save actions alone, at once: a save command follows an edit without
    // waiting for the next update.
    void UpdateSaveActions();
    // Checks or clears the sharing actions with this key.
    void SetChecked(bool checked, MultiActionKeyType key);
    // The upload client's status as the sharing commands' tool tip.
    void ShowUploadStatus(const QString& text);
    // Times the rule: its owner connects it to what runs the rule.
    QTimer& UpdateTimer() { return m_UpdateTimer; }

private:
    void CreateActions();
    // A tool-bar action from its four pictures: folder + word + suffix.
    MultiAction* ToolAction(const QString& text, MultiActionKeyType key, const QString& folder, const QString& word,
        const char* const (&suffixes)[4]);
    MultiAction* MenuAction(const QString& text, MultiActionKeyType key, const QKeySequence& shortcut = QKeySequence());

    QWidget& m_Window;
    CWindowsManager& m_Manager;
    MultiLanguage& m_Language;
    const CLoggerLayer& m_Loggers;
    CustomRunButton& m_RunButton;
    QPushButton& m_ExperimentModeButton;
    QTimer m_UpdateTimer;
    MultiAction* m_pHelpAction = nullptr;
    MultiAction* m_pAboutAction = nullptr;

    QList<MultiAction*> m_BasicActions;
    QList<MultiAction*> m_WorkSpaceActions;
    QList<MultiAction*> m_AnalysisActions;
    QList<MultiAction*> m_FileActions;
    QList<MultiAction*> m_EditActions;
    QList<MultiAction*> m_LoggerActions;
    QList<MultiAction*> m_OpenActions;
    QList<MultiAction*> m_SharingActions;
};
