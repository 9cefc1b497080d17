#pragma once

// The program put together in one place: every long-lived part, made top-down
// in the order the start-up shows them, handed to whoever needs it, and
// destroyed in the reverse order. Main (through CProgramStart), the tests and
// the benchmarks build the program through it alike.

#include "core/PradovalSignals.h"
#include "core/Settings.h"
#include "core/SetupInfo.h"
#include "loggers/bluetooth/BluetoothHelper_linux.h"
#include "loggers/cordax/CordaxManager.h"
#include "loggers/sondrel/SondrelManager.h"
#include "setup/SetupWindow.h"
#include "sharing/XMLRPC.h"
#include "shell/LoggerLayer.h"
#include "shell/RunController.h"
#include "windowbase/MultiLanguage.h"

#include <memory>

class CLogicManager;
class CPromptService;
class CSetupWindow;
class CShellLogicHost;
class CWorkspaceLoader;
class CWorkspaceSaver;
class IDesktop;
class IWindowFactory;
class MainWindow;

// Every delay of the program that a test may shorten, with the real figures
// as defaults.
struct CProgramTimings {
    CRunTimings run;
    int openArgumentMs = 1000; // the command line's file opens this long after the window shows
    // The set-up controller's status poll while a logger is connected.
    int setupPollMs = CSetupWindowParts::DefaultPollIntervalMs;
    SondrelTimings sondrel;
    CordaxTimings cordax;
    CUploadTimings upload;
    LanguageFileWaits languageFile;
    SettingsFileWaits settingsFile;
};

// What the start-up hands the program; each outlives it.
struct CProgramServices {
    CPromptService& prompts; // every question, message box and file dialog
    MultiLanguage& language; // the language selection, read already
    IWindowFactory& windows; // the windows and dialogs of the other subsystems
    IDesktop& desktop; // opens the help pages
    CWorkspaceSaver& saver; // the workspace files
    CWorkspaceLoader& loader;
    CProgramTimings timings = {};
    // False where no window manager will maximise the main window (see
    // WindowManagerPresence.h): the window then takes the screen's work area itself.
    bool windowManagerMaximises = true;
};

// The program's parts, built by the constructor in this order: the signal hub
// and the set-up model; the main window with its window manager (and the
// history window) and run controller; the logic manager with its host; the
// upload client; the set-up controller with its windows. Start then
// initialises the main window and starts the logger layer, as the start-up
// steps say.
class CProgramParts
{
public:
    explicit CProgramParts(const CProgramServices& services);
    ~CProgramParts();
    CProgramParts(const CProgramParts&) = delete;
    CProgramParts& operator=(const CProgramParts&) = delete;

    // The main window's second phase (catalogue, layout, window manager,
    // menus, tabs), then the logger layer's managers with their timings, then
    // the logger detection.
    void Start();

    MainWindow& Window() const { return *m_pWindow; }
    CPradovalSignals& Hub() { return m_Hub; }
    CSetupInfo& Setup() { return m_Setup; }
    CLoggerLayer& Loggers() { return m_Loggers; }
    const CProgramTimings& Timings() const { return m_Timings; }

private:
    const CProgramTimings m_Timings;
    CPradovalSignals m_Hub;
    // The logic manager reads it from its construction on.
    CSetupInfo m_Setup;
    // Through which paired loggers' RFCOMM terminals are set up and opened.
    CBluetoothHelper_linux m_Bluetooth;
    CLoggerLayer m_Loggers;
    std::unique_ptr<MainWindow> m_pWindow;
    std::unique_ptr<CShellLogicHost> m_pLogicHost;
};
