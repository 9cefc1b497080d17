#include "shell/ProgramParts.h"

#include "core/Settings.h"
#include "loggers/LogicManager.h"
#include "setup/SetupWindow.h"
#include "sharing/SharingService.h"
#include "shell/MainWindow.h"
#include "shell/SettingsSaves.h"
#include "shell/ShellLogicHost.h"
#include "shell/WindowFactory.h"

#include <QTimer>

CProgramParts::CProgramParts(const CProgramServices& services)
    : m_Timings(services.timings)
{
    m_pWindow = std::make_unique<MainWindow>(CShellParts {services.prompts, services.language, services.windows,
        services.desktop, services.saver, services.loader, m_Hub, m_Setup, m_Loggers, m_Bluetooth, m_Timings.run,
        services.windowManagerMaximises});
    CWindowsManager& manager = m_pWindow->WindowsManager();
    CRunController& runs = manager.Runs();

    // The logger layer, reporting into the hub and the set-up model.
    m_pLogicHost = std::make_unique<CShellLogicHost>(
        CShellLogicHostParts {runs, m_Loggers, services.prompts, *m_pWindow});
    m_Loggers.m_pLogic = std::make_unique<CLogicManager>(
        CLogicManagerParts {m_Hub, m_Setup, *m_pLogicHost, m_Bluetooth, m_Timings.settingsFile});
    CLogicManager& logic = *m_Loggers.m_pLogic;
    // A settings file that cannot be written is told as its writes start failing.
    QObject::connect(&logic.Settings(), &CSettings::writeFailed, m_pWindow.get(),
        [&settings = logic.Settings(), &prompts = services.prompts, window = m_pWindow.get()] {
            CSettingsSaves::Tell(settings, prompts, window);
        });
    // Files that did not answer at the start are told once the window shows.
    QTimer::singleShot(0, m_pWindow.get(),
        [&settings = logic.Settings(), &language = services.language, &prompts = services.prompts,
            window = m_pWindow.get()] { CSettingsSaves::TellUnread(settings, language, prompts, window); });

    // The sharing service's upload client over the logic manager's store. The
    // service's address is a setting; without one the log-in says that
    // sharing is off. A settings file that did not answer is not read again
    // here: its reading still holds it, and would hold the window.
    const QString sharingAddress = logic.Settings().Unread() ? QString() : SharingServiceAddress();
    m_Loggers.m_pXmlRpc = std::make_unique<XMLRPC>(CUploadParts {
        logic.DataManager(), m_Setup, m_Hub, SharingServiceUrl(sharingAddress), m_Timings.upload});

    // The set-up controller keeps the set-up model; its windows live in the
    // window manager's area, and the run controller is its host.
    IWindowFactory& windows = services.windows;
    m_Loggers.m_pSetupWindow
        = std::make_unique<CSetupWindow>(CSetupWindowParts {m_Setup, logic, m_Hub, runs, m_Timings.setupPollMs},
            [&windows, &manager](CSetupWindow& controller) { return windows.CreateSetupWindows(controller, manager); });
}

CProgramParts::~CProgramParts()
{
    // Every logger thread is joined while the hub, the set-up model and the
    // main window's area they work with still exist.
    m_Loggers.ShutDown();
}

void CProgramParts::Start()
{
    m_pWindow->init();
    CLogicManager& logic = *m_Loggers.m_pLogic;
    logic.InitLogicManager();
    if (CSondrelManager* wireless = logic.SondrelManager())
        wireless->SetTimings(m_Timings.sondrel);
    if (CCordaxManager* sensorLink = logic.CordaxManager())
        sensorLink->SetTimings(m_Timings.cordax);
    logic.StartLoggersDetection();
}
