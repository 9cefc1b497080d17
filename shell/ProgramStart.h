#pragma once

#include "shell/Desktop.h"
#include "shell/ProgramParts.h"
#include "shell/ShellWindows.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"

#include <QSharedMemory>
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
    // The shared-memory key that marks a running copy of the program (per user).
    QString instanceKey = DefaultInstanceKey();
    // The folder of the translation files; empty for the program's own folder.
    QString translationFolder;
    // The command line; empty for the application's own arguments.
    QStringList arguments;
    // The program's delays; the real ones unless a test or a benchmark shortens them.
    CProgramTimings timings = {};

    static QString DefaultInstanceKey();
};

// What main does: every object of the start-up, in the order it is made, kept
// for the whole run and destroyed in the reverse order.
class CProgramStart
{
public:
    enum class Instance {
        Alone, // this copy holds the key
        AnotherRunning, // another copy of this user's holds it
        Unchecked, // the key could not be used; the program starts anyway
    };

    // The application object and the prompts outlive the start-up.
    CProgramStart(CPradovalApp& app, CPromptService& prompts, CProgramStartOptions options = {});
    ~CProgramStart();

    // Up to the shown main window with the delayed open of the command-line
    // file scheduled; false, after telling the user, when another copy runs.
    bool Start();
    // The event loop; its exit code.
    int Run();

    MainWindow* Window() const;
    // Null before Start has built the program.
    CProgramParts* Parts() const { return m_pParts.get(); }
    Instance InstanceState() const { return m_Instance; }

    // Claims the key for this copy. A segment left behind by a copy that ended
    // without letting it go (a crash) is cleared first.
    static Instance ClaimInstance(QSharedMemory& segment, const QString& key);

private:
    void InstallTranslators();

    CPradovalApp& m_App;
    CPromptService& m_Prompts;
    CProgramStartOptions m_Options;
    QStringList m_Arguments;
    QSharedMemory m_Segment;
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
