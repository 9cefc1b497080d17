#pragma once

// The work area a benchmark's graph window lives in: what a window needs of
// the window manager, and nothing more. The graph set current in it follows
// runs.

#include "core/PradovalSignals.h"
#include "windowbase/PradovalWindow.h"
#include "windowbase/WindowsManagerInterface.h"

#include <QMdiArea>
#include <QPointer>
#include <QRect>
#include <QString>

class QMdiSubWindow;

class BenchArea : public QMdiArea, public IWindowsManager
{
public:
    explicit BenchArea(CPradovalSignals& hub)
        : m_Hub(hub)
    { }
    QWidget* AreaWidget() override { return this; }
    CPradovalSignals& Hub() override { return m_Hub; }
    bool AlignToGrid() const override { return false; }
    QRect internalRect() const override { return rect(); }
    void KeepInside(QMdiSubWindow&) override { } // places nothing
    void SetLastGraphActive(CPradovalWindow*) override { m_Current = nullptr; }
    void SetLastTableActive(CPradovalWindow*) override { }
    bool IsCurrentTableWindow(const CPradovalWindow*) const override { return false; }
    void SetCurrentTableWindow(CPradovalWindow*) override { }
    void SeriesValuesEdited(int) override { }
    void SetLastVideoWindowActive(CPradovalWindow*) override { }
    bool IsCurrentGraphWindow(const CPradovalWindow* window) const override { return window && window == m_Current; }
    void SetCurrentGraphWindow(CPradovalWindow* window) override { m_Current = window; }
    void UpdateWindowsArrangement() override { }
    void OpenVideoWindow(const QString&, int) override { }

private:
    CPradovalSignals& m_Hub;
    QPointer<CPradovalWindow> m_Current;
};
