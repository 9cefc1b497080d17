// The window manager started late: a session whose window manager starts a
// moment after the program (a slow school computer), so that the program
// found none and took the screen itself. The window manager frames the main
// window where it stands; asked then, it maximises the window, whose frame,
// title bar and buttons, lies on the screen. On an X server of the test's
// own, with a real window manager (openbox), the program's window on it.

#include "Pictures.h"
#include "ScriptedPrompts.h"
#include "ShellFixture.h"

#include "shell/ShellWindows.h"
#include "shell/WindowManagerPresence.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An X server without a window manager, on a display it picks free, started
// before the application that draws on it. It writes nothing: no lock file,
// and clients reach it through the abstract socket alone.
class XServer
{
public:
    XServer()
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return;
        const QByteArray writeEnd = QByteArray::number(pipeEnds[1]);
        m_Pid = fork();
        if (m_Pid == 0) {
            close(pipeEnds[0]);
            execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.constData(), "-nolisten", "tcp", "-nolisten", "unix",
                "-nolock", "-noreset", "-screen", "0", "1024x768x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        // It writes the display's number once it accepts clients; the pipe
        // ends where it could not start.
        QByteArray number;
        char c = 0;
        while (m_Pid > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeEnds[0]);
        if (!number.isEmpty())
            m_Display = ':' + number;
    }
    ~XServer()
    {
        if (m_Pid <= 0)
            return;
        kill(m_Pid, SIGTERM);
        waitpid(m_Pid, nullptr, 0);
    }
    const QByteArray& Display() const { return m_Display; }

private:
    pid_t m_Pid = -1;
    QByteArray m_Display;
};

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// Where the window's frame stands on the screen, as the X server has it: its
// ancestor just below the root window (the window itself where no window
// manager framed it), border included.
QRect FrameOnScreen(const QByteArray& display, xcb_window_t window)
{
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(display.constData(), nullptr));
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c))
        return QRect();
    xcb_window_t top = window;
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr);
        if (!tree)
            return QRect();
        const bool underRoot = tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (underRoot)
            break;
        top = parent;
    }
    xcb_get_geometry_reply_t* at = xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr);
    if (!at)
        return QRect();
    const QRect frame(at->x, at->y, at->width + 2 * at->border_width, at->height + 2 * at->border_width);
    std::free(at);
    return frame;
}

// The whole screen as the X server shows it, the window manager's frames
// included (a picture for a person to look at, see Pictures.h).
QImage Screen(const QByteArray& display)
{
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(display.constData(), nullptr));
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c))
        return QImage();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_get_image_reply_t* image = xcb_get_image_reply(c,
        xcb_get_image(
            c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, screen->width_in_pixels, screen->height_in_pixels, ~0u),
        nullptr);
    if (!image)
        return QImage();
    // A screen 24 bits deep holds 32 bits a pixel, as Qt's RGB32.
    QImage picture;
    if (xcb_get_image_data_length(image) == screen->width_in_pixels * screen->height_in_pixels * 4)
        picture
            = QImage(xcb_get_image_data(image), screen->width_in_pixels, screen->height_in_pixels, QImage::Format_RGB32)
                  .copy();
    std::free(image);
    return picture;
}

QString Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class LateWindowManagerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Home; // the window manager's settings and cache

private slots:
    void theMainWindowsFrameIsOnTheScreenOnceTheWindowManagerStarts()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        QVERIFY2(!openbox.isEmpty(), "no openbox: the scripts install it (package openbox)");
        QVERIFY(!WindowManagerMaximises());

        // The program, with its own windows, finds no window manager: the
        // window takes the screen.
        CScriptedPrompts prompts;
        CShellWindows windows(prompts);
        ShellFixture program(&windows);
        MainWindow& window = *program.window;
        const QRect screen = window.screen()->geometry();
        const QByteArray display = qgetenv("DISPLAY");
        const auto frame = [&] { return FrameOnScreen(display, xcb_window_t(window.winId())); };
        QTRY_COMPARE(frame(), screen);
        QVERIFY(!window.isMaximized());

        QProcess manager;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            environment.insert(QString::fromLatin1(folder), m_Home.path());
        manager.setProcessEnvironment(environment);
        manager.setProgram(openbox);
        manager.setArguments({QStringLiteral("--sm-disable")});
        manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        manager.start();
        QVERIFY(manager.waitForStarted());

        // It frames the window, and maximises it: every edge of the frame,
        // the title bar's too, on the screen.
        const auto framedOnTheScreen = [&] {
            const QRect at = frame();
            return window.isMaximized() && screen.contains(at) && at.height() > window.height();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(framedOnTheScreen(),
            qPrintable(
                QStringLiteral("the frame at %1, the window at %2, %3maximised, on a screen of %4")
                    .arg(Text(frame()), Text(window.geometry()), window.isMaximized() ? "" : "not ", Text(screen))),
            20000);
        if (!PictureFolder().isEmpty()) {
            // Painted as the user sees it, the windows of its area too.
            QTRY_VERIFY(program.wm().HistoryWindow() && program.wm().HistoryWindow()->isVisible());
            QCoreApplication::processEvents();
            SavePicture(Screen(display), QStringLiteral("late-window-manager-at-1024x768.png"));
        }
        QVERIFY(manager.state() == QProcess::Running);
        manager.terminate();
        QVERIFY(manager.waitForFinished());
    }
};

// The application draws on the test's own X server, whatever platform the
// other tests use.
int main(int argc, char** argv)
{
    const XServer server;
    if (server.Display().isEmpty()) {
        std::fprintf(stderr, "no X server: the scripts install Xvfb (package xvfb)\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", server.Display());
    // Velmo draws nothing with OpenGL. Mesa's software driver, which Qt's GLX
    // support loads, keeps a block it makes once in its own globals and is
    // unloaded with the display: LeakSanitizer then reports the block, from a
    // library it can no longer name, so no suppression can match it.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    // The platform's runtime folder, which it would otherwise make in /tmp.
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication application(argc, argv);
    LateWindowManagerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_late_window_manager.moc"
