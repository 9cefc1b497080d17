#pragma once

#include "shell/Desktop.h"
#include "shell/ProgramParts.h"
#include "shell/ShellWindows.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

class CPradovalApp;
class CPromptService;
class MainWindow;
class MultiLanguage;

// Where the start-up looks; tests point it elsewhere.
struct CProgramStartOptions {
    // The lock file that marks a running copy of the program; empty when the
    // user has no folder to keep it in.
    QString instanceLock = DefaultInstanceLock();
    // The folder of the translation files; empty for the program's own folder.
    QString translationFolder;
    // The command line; empty for the application's own arguments.
    QStringList arguments;
    // The program's delays; the real ones unless a test or a benchmark shortens them.
    CProgramTimings timings = {};

    // In the user's runtime folder ($XDG_RUNTIME_DIR), which is the user's
    // alone: one copy per user, however many users share the computer.
    // Without one named, in the folder of the user's session the system
    // keeps, else in the user's cache folder, with the computer's name; only
    // a folder that is the user's and that no one else may write in, else
    // none (empty).
    static QString DefaultInstanceLock();
};

// What main does: every object of the start-up, in the order it is made, kept
// for the whole run and destroyed in the reverse order.
class CProgramStart
{
public:
    enum class Instance {
        Alone, // this copy holds the lock
        AnotherRunning, // another copy of this user's holds it
        Unchecked, // the lock could not be used; the program starts anyway
    };

    // The application object and the prompts outlive the start-up.
    CProgramStart(CPradovalApp& app, CPromptService& prompts, CProgramStartOptions options = {});
    ~CProgramStart();

    // Up to the shown main window with the delayed open of the command-line
    // file scheduled; false, after telling the user, when another copy runs.
    bool Start();

    MainWindow* Window() const;
    // Null before Start has built the program.
    CProgramParts* Parts() const { return m_pParts.get(); }
    Instance InstanceState() const { return m_Instance; }

    // Claims the lock for this copy, which holds it until it ends. A lock left
    // behind by a copy that ended without letting it go (a crash) is taken over.
    static Instance ClaimInstance(QLockFile& lock);

private:
    void InstallTranslators();

    CPradovalApp& m_App;
    CPromptService& m_Prompts;
    CProgramStartOptions m_Options;
    QStringList m_Arguments;
    std::unique_ptr<QLockFile> m_pInstanceLock;
    Instance m_Instance = Instance::Unchecked;
    std::unique_ptr<MultiLanguage> m_pLanguage;
    QTranslator m_QtTranslator;
    QTranslator m_QtBaseTranslator;
    QTranslator m_QtExtraTranslator;
    QTranslator m_EnglishTranslator;
    QTranslator m_LanguageTranslator;
    // The windows and dialogs of the other subsystems (those the program has).
    CShellWindows m_Windows;
    CDesktopServices m_Desktop;
    // The workspace files: the one saver and loader of the program.
    CWorkspaceSaver m_Saver;
    CWorkspaceLoader m_Loader;
    std::unique_ptr<CProgramParts> m_pParts;
};
