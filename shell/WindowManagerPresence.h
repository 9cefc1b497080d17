#pragma once

// Whether a window manager will maximise the main window. The program asks
// for a maximised window; a desktop's window manager gives it the screen's
// work area, but a kiosk session runs none, and the window would keep the
// size it was made with. Asked once, before the main window is first shown.

#include <QByteArray>
#include <QString>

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
