#pragma once

// The application shell as main builds it, with scripted prompts: the language
// selection and the program's parts (hub, set-up model, main window with its
// window manager, logic manager, upload client, set-up controller), started
// (logger detection under way) and shown.

#include "PrivateConfig.h"
#include "ScriptedPrompts.h"
#include "StandInWindows.h"
#include "images/VelmoImages.h"
#include "loggers/QuickTimings.h"
#include "loggers/LogicManager.h"
#include "setup/SetupWindow.h"
#include "shell/CustomRunButton.h"
#include "shell/MainWindow.h"
#include "shell/ProgramParts.h"
#include "shell/WindowManagerPresence.h"
#include "shell/WindowsManager.h"
#include "windowbase/MultiLanguage.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

// The desktop as the tests see it: it opens nothing and remembers what it was
// asked; its help pages lie in a temporary folder, empty until a test writes some.
class RecordingDesktop : public IDesktop
{
public:
    bool OpenUrl(const QUrl& url) override
    {
        opened << url;
        return opens;
    }
    QString HelpFolder() const override { return help.filePath(QStringLiteral("Help")); }
    QList<QUrl> opened;
    bool opens = true; // false: the desktop has no program for the page
    QTemporaryDir help;
};

// The program's delays for the tests: the loggers' pace shortened (the counts
// of polls, requests and resends stay), the shell's own delays the real ones.
inline CProgramTimings QuickLoggers()
{
    CProgramTimings timings;
    timings.sondrel = QuickTimings();
    timings.cordax = QuickCordaxTimings();
    return timings;
}

// ... with a short pause after a run, for tests that wait for a run to be
// over and check nothing of the pause itself.
inline CProgramTimings ShortEndPause()
{
    CProgramTimings timings = QuickLoggers();
    timings.run.endPauseMs = 100;
    return timings;
}

// ... with the set-up's status poll five times a second, for tests that wait
// for a connected logger's first report.
inline CProgramTimings QuickSetupPoll()
{
    CProgramTimings timings = QuickLoggers();
    timings.setupPollMs = 200;
    return timings;
}

class ShellFixture
{
public:
    enum Showing { Shown, Unshown };
    // windows: the windows and dialogs of the other subsystems; none by
    // default. timings: the program's delays. Unshown: the test shows the
    // main window itself, once it has given it a place. windowManager: a
    // window manager will maximise the main window; by default as the
    // platform answers the program.
    explicit ShellFixture(IWindowFactory* windows = nullptr, const CProgramTimings& timings = QuickLoggers(),
        Showing showing = Shown, bool windowManager = WindowManagerMaximises())
    {
        UsePrivateConfigFolder();
        InitVelmoImages();
        language = std::make_unique<MultiLanguage>(prompts, nullptr, timings.languageFile);
        language->LoadSelectedLanguage();
        program = std::make_unique<CProgramParts>(CProgramServices {
            prompts, *language, windows ? *windows : noWindows, desktop, saver, loader, timings, windowManager});
        window = &program->Window();
        window->setWindowTitle(window->TitleText());
        program->Start();
        if (showing == Shown) {
            window->show();
            // Painted as the user first sees it, not only arranged.
            if (!QTest::qWaitForWindowExposed(window))
                qWarning("the main window was not shown");
        }
    }
    ~ShellFixture()
    {
        program.reset();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    CWindowsManager& wm() { return window->WindowsManager(); }
    CPradovalSignals& hub() { return wm().Hub(); }
    CLogicManager* logic() { return window->Loggers().Logic(); }
    CustomRunButton* run() { return window->RunButton(); }

    // The first action of the window with this key and text (menus and tool bars
    // hold their own actions).
    MultiAction* Action(MultiActionKeyType key, const QString& text = QString()) const
    {
        for (MultiAction* action : window->findChildren<MultiAction*>())
            if (action->getKey() == key && (text.isEmpty() || action->text() == text))
                return action;
        return nullptr;
    }
    QList<MultiAction*> Actions(MultiActionKeyType key) const
    {
        QList<MultiAction*> found;
        for (MultiAction* action : window->findChildren<MultiAction*>())
            if (action->getKey() == key)
                found << action;
        return found;
    }

    // The logger detection that init started has ended.
    bool DetectionOver(int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (wm().Logger().Detecting()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    // Runs the event loop with `act` as its first step, until the program ends
    // it; the loop's exit code, or -99 when it did not end within the time.
    static int RunUntilExit(const std::function<void()>& act, int timeoutMs = 20000)
    {
        QTimer::singleShot(0, act);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
        guard.start(timeoutMs);
        return QCoreApplication::exec();
    }

    CScriptedPrompts prompts;
    NoAreaWindows noWindows;
    RecordingDesktop desktop;
    CWorkspaceSaver saver {prompts};
    CWorkspaceLoader loader {prompts};
    std::unique_ptr<MultiLanguage> language;
    std::unique_ptr<CProgramParts> program;
    MainWindow* window = nullptr; // the program's, while it lasts
};
