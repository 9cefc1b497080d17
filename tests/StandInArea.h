#pragma once

// A multiple-document area standing in for the window manager's: windows of
// the subsystems are made, added, initialised and shown in it as the window
// manager does, and it hands them the signal hub. It keeps no current graph
// and arranges nothing.

#include "core/PradovalSignals.h"
#include "shell/base/PradovalWindow.h"
#include "shell/base/WindowsManagerInterface.h"

#include <QMdiArea>

class CStandInArea : public QMdiArea, public IWindowsManager
{
public:
    // internal: the part of the area that windows are kept inside; empty for all of it.
    explicit CStandInArea(CPradovalSignals& hub, QSize size = QSize(1000, 800), QRect internal = QRect())
        : m_Hub(hub)
        , m_Internal(internal)
    {
        resize(size);
    }

    // As the window manager shows a window it has made.
    template <class Window> Window* Show(Window* window)
    {
        addSubWindow(window, Qt::WindowFlags());
        window->initWindow();
        window->show();
        return window;
    }

    QWidget* AreaWidget() override { return this; }
    CPradovalSignals& Hub() override { return m_Hub; }
    bool AlignToGrid() const override { return false; }
    QRect internalRect() const override { return m_Internal.isEmpty() ? rect() : m_Internal; }
    void SetLastGraphActive(CPradovalWindow*) override { }
    void SetLastTableActive(CPradovalWindow*) override { }
    void SetLastVideoWindowActive(CPradovalWindow*) override { }
    bool IsCurrentGraphWindow(const CPradovalWindow*) const override { return false; }
    void SetCurrentGraphWindow(CPradovalWindow*) override { }
    void UpdateWindowsArrangement() override { }
    void OpenVideoWindow(const QString&, int) override { }

private:
    CPradovalSignals& m_Hub;
    QRect m_Internal;
};
