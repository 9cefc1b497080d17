#pragma once

// The application's own main window, window manager, windows and run data
// store, made once per fuzzing process, for targets that open files into it:
// each input must be read or refused without a crash, a hang, or a single
// allocation beyond 4 x the input (above a fixed floor for what making a window
// always takes). The workspace is emptied after each input, so inputs do not
// build on each other.

#include "core/DataManager.h"
#include "loggers/LogicManager.h"
#include "shell/Desktop.h"
#include "shell/MainWindow.h"
#include "shell/ProgramParts.h"
#include "shell/ShellWindows.h"
#include "shell/WindowsManager.h"
#include "windowbase/MultiLanguage.h"
#include "windowbase/PromptService.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"

#include <QApplication>
#include <QPixmapCache>
#include <QBuffer>
#include <QTemporaryDir>

#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ShellFuzz {

// Fixed costs of a load whatever the input: a window and its form, the
// stream's and the store's own buffers, and Qt's process-wide caches, whose
// tables are rehashed as windows come and go (the pixmap cache's key table
// reaches 256 kB). The claims of a hostile file run to gigabytes.
constexpr std::size_t AllocationFloor = 1024 * 1024;
// What reading alone may take besides 4 x the input: the records' own structures.
constexpr std::size_t ReaderFloor = 4 * 1024;

inline std::atomic<bool> watching {false};
inline std::atomic<std::size_t> largest {0};
inline std::atomic<std::size_t> limit {0};

inline void OnMalloc(const volatile void*, std::size_t bytes)
{
    if (!watching.load(std::memory_order_relaxed))
        return;
    // Where the first allocation over the limit comes from, for the report.
    if (bytes > limit.load(std::memory_order_relaxed) && largest.load(std::memory_order_relaxed) <= limit) {
        std::fprintf(stderr, "an allocation of %zu bytes, from:\n", bytes);
        __sanitizer_print_stack_trace();
    }
    std::size_t current = largest.load(std::memory_order_relaxed);
    while (bytes > current && !largest.compare_exchange_weak(current, bytes)) { }
}

inline void OnFree(const volatile void*) { }

// Messages are counted, never shown.
class SilentPrompts : public CPromptService
{
public:
    int messages = 0;

protected:
    QMessageBox::StandardButton ShowMessage(QWidget*, QMessageBox::Icon, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        ++messages;
        return QMessageBox::Ok;
    }
};

struct Fixture {
    int argc = 1;
    char name[5] = "fuzz";
    char* argv[2] = {name, nullptr};
    QTemporaryDir config;
    std::unique_ptr<QApplication> app;
    SilentPrompts prompts;
    std::unique_ptr<MultiLanguage> language;
    std::unique_ptr<CShellWindows> windows;
    CDesktopServices desktop;
    std::unique_ptr<CWorkspaceSaver> saver;
    std::unique_ptr<CWorkspaceLoader> loader;
    std::unique_ptr<CProgramParts> program;
    MainWindow* window = nullptr;

    Fixture()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        // Qt's pixmap cache keeps a key for the icon pixmap of every window
        // ever made, in a table that grows with them (over a million inputs,
        // to megabytes): the fixture caches no pixmaps.
        QPixmapCache::setCacheLimit(0);
        // Qt's warnings about what a file holds would only slow the search.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        language = std::make_unique<MultiLanguage>(prompts);
        windows = std::make_unique<CShellWindows>(prompts);
        saver = std::make_unique<CWorkspaceSaver>(prompts);
        // The progress dialog of a slow open never appears: whether it does
        // depends on the machine's speed and load, not on the input, and as
        // it shows it handles the pending events, where the main window's
        // first paint alone allocates more than the guard's floor.
        loader = std::make_unique<CWorkspaceLoader>(prompts, std::numeric_limits<int>::max());
        program = std::make_unique<CProgramParts>(CProgramServices {prompts, *language, *windows, desktop, *saver, *loader});
        window = &program->Window();
        loader->SetWorkspace(window->WindowsManager());
        // Shown, as in use: a hidden area keeps every window added for a
        // placement when it is shown, which over a long run grows without end.
        window->show();
        // A window made once beforehand: its first making fills caches (fonts).
        // Its text takes in Thai, whose first layout loads the word-break
        // dictionary (some 400 kB, once per process).
        window->WindowsManager().ShowNotesWindowWithText(QString::fromUtf8("\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22 text"));
        window->WindowsManager().EmptyWorkspace();
        __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    }
};

// Runs run with the allocation hooks watching; aborts, saying how much, when a
// single allocation was larger than bound.
template <typename Run> void Watch(std::size_t bound, std::size_t inputSize, const Run& run)
{
    largest = 0;
    limit = bound;
    watching = true;
    run();
    watching = false;
    if (largest > bound) {
        std::fprintf(stderr, "an allocation of %zu bytes for an input of %zu bytes\n", largest.load(), inputSize);
        std::abort();
    }
}

// Runs open on the fixture's loader, checks the largest allocation it made,
// and empties the workspace.
template <typename Open> void CheckOneInput(std::size_t inputSize, const Open& open)
{
    static Fixture fixture;
    Watch(std::max(AllocationFloor, 4 * inputSize), inputSize, [&] { open(*fixture.loader); });
    fixture.window->WindowsManager().EmptyWorkspace();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace ShellFuzz
