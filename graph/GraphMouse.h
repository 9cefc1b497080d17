#pragma once

// The mouse on a graph: a press, a move and a release in each mouse mode
// (cursor, zoom, pan, annotations, prediction), the scale drags, removing the
// cursor's plot, and the value tool tip of a bar. Hands each gesture to the
// tool that carries it out; the window is asked only for what is its own
// (repainting, the captured picture, its questions and its plot list).

#include <QPoint>

#include <functional>

class CGraphAnnotations;
class CGraphCursors;
class CGraphModel;
class CGraphPainter;
class CGraphPrediction;
class CGraphRangeDrags;
class CGraphReadouts;
class QWidget;

class CGraphMouse
{
public:
    // What the mouse asks of the window.
    struct Window {
        QWidget& widget;
        // Sets the paint mode and repaints at once.
        std::function<void(int mode)> repaintGraph;
        // Captures the picture that cursor and zoom drags are drawn over.
        std::function<void()> saveGraph;
        // A run is being acquired: the graph only follows the data.
        std::function<bool()> running;
        // Puts down the second cursor (a double click).
        std::function<void()> placeSecondCursor;
        // Asks whether to remove the cursor's plot.
        std::function<bool()> confirmPlotRemoval;
        // Takes plot index off the graph, with its choosers.
        std::function<void(int plotIndex)> removePlot;
        // The workspace has changes to save.
        std::function<void()> changed;
    };
    // The tools the gestures go to; each outlives the mouse.
    struct Tools {
        const CGraphModel& model;
        const CGraphPainter& painter;
        CGraphCursors& cursors;
        CGraphRangeDrags& drags;
        CGraphAnnotations& annotations;
        CGraphPrediction& prediction;
        const CGraphReadouts& readouts;
    };

    CGraphMouse(Window window, Tools tools)
        : m_window(std::move(window))
        , m_tools(tools)
    { }

    // A press of any button at point (double: the second press of a double click).
    void Press(QPoint point, bool doubleClick);
    // A move inside the window's frame.
    void Move(QPoint point);
    void Release(QPoint point);
    // The scale zone of a window point: -1 X scale, 1 left, 2 right, -2 none.
    int ScaleZone(QPoint point) const;
    // The mouse mode: 0 none (the cursors), 1 zoom, 4 pan, 8 add prediction
    // points, 9 erase prediction curves, 10 move annotations.
    int Mode() const { return m_mouseMode; }
    // Mode on, or back to none when it is on already.
    void ToggleMode(int mode);
    void SetMode(int mode);

private:
    void ShowDataTooltip(QPoint point);

    Window m_window;
    Tools m_tools;
    int m_mouseMode = 0;
};
