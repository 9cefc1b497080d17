// Random bytes as a workspace file, opened by the program's own loader into
// the program's own window manager (with its history and notes windows and the
// run data store): every input must load or be refused without a crash, a
// hang, or a single allocation beyond 4 x the input (above a fixed floor for
// what making a window always takes). The workspace is emptied after each
// input, so inputs do not build on each other.

#include "core/DataManager.h"
#include "loggers/LogicManager.h"
#include "shell/Desktop.h"
#include "shell/MainWindow.h"
#include "shell/ShellWindows.h"
#include "shell/WindowsManager.h"
#include "shell/base/MultiLanguage.h"
#include "shell/base/PromptService.h"
#include "shell/workspace/WorkspaceLoader.h"
#include "shell/workspace/WorkspaceSaver.h"

#include <QApplication>
#include <QBuffer>
#include <QTemporaryDir>

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Fixed costs of a load whatever the input: a window and its form, the
// stream's and the store's own buffers.
constexpr std::size_t AllocationFloor = 256 * 1024;

std::atomic<bool> watching {false};
std::atomic<std::size_t> largest {0};

void OnMalloc(const volatile void*, std::size_t bytes)
{
    if (!watching.load(std::memory_order_relaxed))
        return;
    std::size_t current = largest.load(std::memory_order_relaxed);
    while (bytes > current && !largest.compare_exchange_weak(current, bytes)) { }
}

void OnFree(const volatile void*) { }

// Messages are counted, never shown.
class SilentPrompts : public CPromptService
{
public:
    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        ++messages;
        return QMessageBox::Ok;
    }
    int messages = 0;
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
    std::unique_ptr<MainWindow> window;

    Fixture()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        // Qt's warnings about what a file holds would only slow the search.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        language = std::make_unique<MultiLanguage>(prompts);
        windows = std::make_unique<CShellWindows>(prompts);
        saver = std::make_unique<CWorkspaceSaver>(prompts);
        loader = std::make_unique<CWorkspaceLoader>(prompts);
        window = std::make_unique<MainWindow>(CShellParts {prompts, *language, *windows, desktop, *saver, *loader});
        loader->m_windowsManager = &window->WindowsManager();
        // A window made once beforehand: its first making fills caches (fonts).
        window->WindowsManager().ShowNotesWindow();
        window->WindowsManager().EmptyWorkspace();
        __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;

    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);

    largest = 0;
    watching = true;
    fixture.loader->ReadWorkspace(file, QStringLiteral("/nonexistent/fuzz.pvw"));
    watching = false;
    const std::size_t bound = std::max(AllocationFloor, 4 * size);
    if (largest > bound) {
        std::fprintf(stderr, "an allocation of %zu bytes for an input of %zu bytes\n", largest.load(), size);
        std::abort();
    }

    CWindowsManager& wm = fixture.window->WindowsManager();
    wm.EmptyWorkspace();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
