#pragma once

// Whether a window manager will maximise the main window. The program asks
// for a maximised window; a desktop's window manager gives it the screen's
// work area, but a kiosk session runs none, and the window would keep the
// size it was made with. Asked once, before the main window is first shown.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;
class QWidget;
struct xcb_connection_t;

// The platform Qt draws on, by its plugin's name ("xcb", "wayland", "offscreen",
// ...), and for X11 the display (empty: the DISPLAY variable's). On X11 a
// window manager that follows the desktop's conventions names its own window
// on the root window, and the same window names itself (a property left by
// one that has ended names a window gone or not its own); it maximises when
// it lists the two maximised states among what it supports. The platforms
// that draw without any window manager (offscreen, minimal, VNC, the frame
// buffer and EGL full-screen ones) have none; any other platform's windows
// are left to the desktop, as is an X11 display that cannot be reached.
bool WindowManagerMaximises(const QString& platform, const QByteArray& display);

// This application's platform and display.
bool WindowManagerMaximises();

// Where no window manager maximised the main window as it first showed, so
// that the window took the screen's work area itself, one that starts later
// (a slow school computer's session) frames the window where it stands: its
// title bar above the screen, out of the user's reach. Once a window manager
// that maximises has taken the window, it is asked to maximise it; once the
// window is maximised (or the window manager did not act on a few requests)
// the watch ends, and the user sizes the window as they like. On X11 only,
// where it watches the root window's and the window's properties from a
// connection of its own; the window is its parent.
class CLateWindowManager : public QObject
{
public:
    // The window's platform window is made.
    explicit CLateWindowManager(QWidget& window);
    ~CLateWindowManager() override;

private:
    // The notices that came; after each, AskWhereTaken.
    void Read();
    // Where a window manager that maximises has taken the window and not yet
    // maximised it, the request. False once the watch has ended.
    bool AskWhereTaken();
    void Stop();

    struct Disconnect {
        void operator()(xcb_connection_t* connection) const;
    };
    std::unique_ptr<xcb_connection_t, Disconnect> m_Connection;
    quint32 m_Root = 0;
    quint32 m_Window = 0;
    static constexpr int MostAsks = 4; // requests a window manager may leave undone
    int m_Asked = 0;
    QSocketNotifier* m_Notifier = nullptr;
};
