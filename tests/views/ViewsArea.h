#pragma once

// A multiple-document area standing in for the window manager: the views'
// windows are made, added, initialised and shown in it as the window manager
// does, and it hands them the signal hub.

#include "core/PradovalSignals.h"
#include "shell/base/PradovalWindow.h"
#include "shell/base/WindowsManagerInterface.h"

#include <QMdiArea>

class ViewsArea : public QMdiArea, public IWindowsManager
{
public:
    explicit ViewsArea(CPradovalSignals& hub)
        : m_Hub(hub)
    {
        resize(1000, 800);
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
    QRect internalRect() const override { return rect(); }
    void SetLastGraphActive(CPradovalWindow*) override { }
    void SetLastTableActive(CPradovalWindow*) override { }
    void SetLastVideoWindowActive(CPradovalWindow*) override { }
    bool IsCurrentGraphWindow(const CPradovalWindow*) const override { return false; }
    void UpdateWindowsArrangement() override { }
    void OpenVideoWindow(const QString&, int) override { }

private:
    CPradovalSignals& m_Hub;
};
