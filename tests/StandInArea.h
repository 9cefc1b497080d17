#pragma once

// A multiple-document area standing in for the window manager's: windows of
// the subsystems are made, added, initialised and shown in it as the window
// manager does, and it hands them the signal hub. It keeps no current graph
// and arranges nothing; it keeps the current table window as the manager does.

#include "core/PradovalSignals.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/WindowsManagerInterface.h"

#include <QMdiArea>
#include <QPointer>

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
    void KeepInside(QMdiSubWindow&) override { } // places nothing
    void SetLastGraphActive(CPradovalWindow*) override { }
    // Like the window manager: the last other table window in creation order.
    void SetLastTableActive(CPradovalWindow* closing) override
    {
        m_CurrentTable = nullptr;
        const QList<QMdiSubWindow*> windows = subWindowList(QMdiArea::CreationOrder);
        for (auto it = windows.crbegin(); it != windows.crend(); ++it)
            if (*it != closing && (*it)->inherits("CTableWindow")) {
                m_CurrentTable = qobject_cast<CPradovalWindow*>(*it);
                break;
            }
    }
    void SetLastVideoWindowActive(CPradovalWindow*) override { }
    bool IsCurrentGraphWindow(const CPradovalWindow*) const override { return false; }
    void SetCurrentGraphWindow(CPradovalWindow*) override { }
    // The table windows' current one, kept as the window manager keeps it.
    bool IsCurrentTableWindow(const CPradovalWindow* window) const override
    {
        return window && window == m_CurrentTable;
    }
    void SetCurrentTableWindow(CPradovalWindow* window) override { m_CurrentTable = window; }
    void SeriesValuesEdited(int seriesKey) override { editedSeries << seriesKey; }
    void UpdateWindowsArrangement() override { }
    void OpenVideoWindow(const QString&, int) override { }

    QList<int> editedSeries; // every key of SeriesValuesEdited

private:
    CPradovalSignals& m_Hub;
    QRect m_Internal;
    QPointer<CPradovalWindow> m_CurrentTable;
};
