#pragma once

// The mouse on a graph: a press, a move and a release in each mouse mode
// (cursor, zoom, pan, annotations, prediction), the scale drags, removing the
// cursor's plot, and the value tool tip of a bar. Hands each gesture to the
// tool that carries it out; the window is asked only for what is its own
// (repainting, the captured picture, its questions and its plot list).

#include <QPoint>

class CGraphAnnotations;
class CGraphAxes;
class CGraphCursors;
class CGraphFollowing;
class CGraphModel;
class CGraphPainter;
class CGraphPrediction;
class CGraphRangeDrags;
class CGraphReadouts;
class QWidget;

// What the mouse asks of the graph window it works on.
class IGraphMouseHost
{
public:
    // Sets the paint mode and repaints at once.
    virtual void RepaintGraph(int mode) = 0;
    // Captures the picture that cursor and zoom drags are drawn over.
    virtual void SaveGraph() = 0;
    // Puts down the second cursor (a double click).
    virtual void OnCursor2() = 0;
    // Asks whether to remove the cursor's plot, and then takes plot index off
    // the graph with its choosers.
    virtual bool ConfirmPlotRemoval() = 0;
    virtual void TakeOffPlot(int plotIndex) = 0;
    // The workspace has changes to save.
    virtual void GraphChanged() = 0;

protected:
    ~IGraphMouseHost() = default;
};

class CGraphMouse
{
public:
    // The tools the gestures go to; each outlives the mouse.
    struct Tools {
        const CGraphModel& model;
        // A run is being acquired: the graph only follows the data.
        const CGraphFollowing& following;
        // The plot area as last laid out.
        const CGraphAxes& axes;
        // The bars last drawn.
        const CGraphPainter& painter;
        CGraphCursors& cursors;
        CGraphRangeDrags& drags;
        CGraphAnnotations& annotations;
        CGraphPrediction& prediction;
        const CGraphReadouts& readouts;
    };

    // widget: the graph window, which host is.
    CGraphMouse(QWidget& widget, IGraphMouseHost& host, Tools tools)
        : m_widget(widget)
        , m_host(host)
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

    QWidget& m_widget;
    IGraphMouseHost& m_host;
    Tools m_tools;
    int m_mouseMode = 0;
};
