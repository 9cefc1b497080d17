#pragma once

// The two cursors of a graph: finding the plot and sample under the mouse,
// placing the cursors by a click, from the tool bar or for a new result, and
// dragging them. Every position found becomes a sample index counted from the
// series' first sample and kept inside the series.
//
// The cursors' plots, samples and values are kept here (the workspace block
// saves them), with where each was last drawn and the drag under way. The
// window hands in its graph with its plot area and the way to its series.

#include "graph/GraphPlot.h"
#include "graph/GraphToolContext.h"

#include <QPoint>
#include <QRect>

class CDataBranch;
class CGraphModel;

class CGraphCursors
{
public:
    explicit CGraphCursors(CGraphToolContext graph)
        : m_graph(std::move(graph))
    { }

    // The Y value of the first sample from start on whose X lies within
    // tolerance (in seconds) of x, with next set past it; NoSampleValue for none.
    float FindMatchingY(CDataBranch* series, float x, float tolerance, int& next, int start);
    // The visible plot whose curve passes nearest point's height at its X.
    CGraphPlot FindNearestPlot(QPoint* point, int& plotIndex);
    // The visible plot and sample of an XY graph nearest point on screen.
    CGraphPlot FindNearestXYPlot(QPoint* point, int& plotIndex, int& sampleIndex);
    // Puts the first cursor in the middle of plot index's series, or with
    // useLeftPlot in the middle of the visible part of the left scale's plot,
    // or on the sample nearest point; without any of them takes it away.
    // A command that puts it down leaves the mouse in the cursor mode.
    void SelectCursorPlot(int plotIndex, bool useLeftPlot, QPoint* point);
    // Puts the second cursor on the first one's plot, the same number of
    // samples from it as before or half-way to the visible data's end; with
    // remove (or no first cursor) takes it away. The point is not used.
    void SelectCursor2Plot(QPoint* point, bool remove);
    // The tool bar's first cursor: put in the middle of the visible part of
    // the left scale's plot, or taken away with the second one.
    void ToggleFirst();
    // A click in the plot area of a graph without a first cursor puts it on
    // the nearest curve; false when the click does not.
    bool PlaceByClick(QPoint point);
    // Grabs the cursor drawn within 5 pixels of point to drag it (the second
    // where both are): 1 or 2, 0 for none.
    int GrabAt(QPoint point);
    // The cursor being dragged: 0 none, 1 the first, 2 the second.
    int DraggedCursor() const { return m_draggedCursor; }
    // The button is released: no cursor is dragged any more.
    void EndDrag();
    // Puts the first cursor on a sample of a plot and the second (plot2Index
    // the same plot, else none) on another; no cursor for a plot that cannot
    // carry one (then false). Samples are clamped to the series.
    bool Place(int plotIndex, int sample, int plot2Index, int sample2);
    // Moves the cursor being dragged to the sample nearest point; false when
    // it stays where it was. A full drawing then leaves the cursors out
    // until ShowAgain.
    bool DoDragCursor(QPoint point);
    bool ShownInFullDrawings() const { return m_drawCursors; }
    void ShowAgain();
    // Where cursor 1 or 2 was last drawn, in window pixels.
    QPoint CursorPoint() const { return m_cursorPoint; }
    QPoint Cursor2Point() const { return m_cursor2Point; }
    void SetDrawnAt(int cursor, QPoint pixel);
    // Takes both cursors away, as a graph without plots has none (the first
    // one's sample stays as it was).
    void RemoveAll();
    // Plot index has left the plot list: the cursors' plots follow, and the
    // second cursor goes with the first one's plot.
    void PlotRemoved(int index);

    // The first cursor: its plot index (-1 when not placed), sample index and
    // the sample's X and Y values; then the second cursor's.
    int CursorPlot() const { return m_cursorPlot; }
    int CursorSample() const { return m_cursorSample; }
    float CursorX() const { return m_cursorX; }
    float CursorY() const { return m_cursorY; }
    int Cursor2Plot() const { return m_cursor2Plot; }
    int Cursor2Sample() const { return m_cursor2Sample; }
    float Cursor2X() const { return m_cursor2X; }
    float Cursor2Y() const { return m_cursor2Y; }
    // The second cursor's sample less the first one's, kept while the first
    // is dragged.
    int CursorSampleDistance() const { return m_cursorSampleDistance; }

private:
    CGraphToolContext m_graph;
    int m_cursorPlot = -1;
    int m_cursorSample = -1;
    float m_cursorX = 0.0f;
    float m_cursorY = 0.0f;
    int m_cursor2Plot = -1;
    int m_cursor2Sample = -1;
    float m_cursor2X = 0.0f;
    float m_cursor2Y = 0.0f;
    int m_cursorSampleDistance = 0;
    QPoint m_cursorPoint;
    QPoint m_cursor2Point;
    int m_draggedCursor = 0;
    bool m_drawCursors = true;
};
