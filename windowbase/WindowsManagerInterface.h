#pragma once

#include <QRect>
#include <QString>

class CPradovalSignals;
class CPradovalWindow;
class QMdiSubWindow;
class QWidget;

// What the windows of the multiple-document area need of the window manager
// that made them, so that the window subsystems (graph, table, meters,
// calculator, video) never link the application. The window manager implements
// it and hands itself to every window it creates.
class IWindowsManager
{
public:
    // The area widget: a new window's parent until it is added to the area.
    virtual QWidget* AreaWidget() = 0;
    virtual CPradovalSignals& Hub() = 0;
    // Moves and resizes of windows snap to a 20-pixel grid while this is on.
    virtual bool AlignToGrid() const = 0;
    // The rectangle child windows may occupy: the main window's, less its top bar.
    virtual QRect internalRect() const = 0;
    // A window that took its size or place after the area placed it (restored
    // from a file, fitted to its contents) is moved, and cut where it must be,
    // to lie wholly inside the area, where the user sees and reaches all of it.
    virtual void KeepInside(QMdiSubWindow& window) = 0;

    // A graph, table or video-analysis window is closing while it is the
    // manager's current one of its kind: another one becomes current.
    virtual void SetLastGraphActive(CPradovalWindow* closing) = 0;
    virtual void SetLastTableActive(CPradovalWindow* closing) = 0;
    virtual void SetLastVideoWindowActive(CPradovalWindow* closing) = 0;
    // Only the current graph window follows live runs.
    virtual bool IsCurrentGraphWindow(const CPradovalWindow* window) const = 0;
    // A graph window the user activated becomes the current one.
    virtual void SetCurrentGraphWindow(CPradovalWindow* window) = 0;
    // Only the current table window (the last one the user activated) follows
    // new runs, downloads and video runs.
    virtual bool IsCurrentTableWindow(const CPradovalWindow* window) const = 0;
    // A table window the user activated becomes the current one.
    virtual void SetCurrentTableWindow(CPradovalWindow* window) = 0;
    // A window changed stored values of a series in place (a table cell): the
    // windows that draw series repaint.
    virtual void SeriesValuesEdited(int seriesKey) = 0;
    // The left-hand column (history and minimal set-up window) is laid out anew.
    virtual void UpdateWindowsArrangement() = 0;
    // Video files dropped on a graph; the program opens no video window.
    virtual void OpenVideoWindow(const QString& file, int folderKey) = 0;

protected:
    ~IWindowsManager() = default;
};
