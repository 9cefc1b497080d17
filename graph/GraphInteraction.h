#pragma once

// How a graph is being worked by hand: the mouse mode and the drag under way
// (zoom, pan, a scale, a cursor, an annotation), where the cursors are drawn,
// the slope and area read-outs and what they showed last, the picked
// annotation and the prediction mode. Also the searches that put a cursor on
// a sample, and the slope and area the read-outs show, as functions of a
// series.
//
// The graph itself (plots, ranges, the cursors' samples) is the graph model's;
// this is what the window's tools keep between one mouse event and the next.

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

class CDataBranch;

class CGraphInteraction
{
public:
    // 0 none, 1 zoom, 4 pan, 8 add prediction points, 9 erase prediction
    // points, 10 move annotations.
    int m_mouseMode = 0;
    QPoint m_lastMousePoint;
    QPoint m_dragStartPoint;
    QRect m_rubberBand;
    bool m_zoomDragging = false;
    bool m_panDragging = false;
    // The picture that cursor and zoom drags are drawn over.
    QPixmap m_graphPixmap;
    // The scale being dragged (-1 X, 1 left, 2 right, -2 none), its plot and
    // the X range's end when the drag began.
    int m_draggedScale = -2;
    int m_draggedScalePlot = -1;
    float m_dragXMax = 0.0f;

    // The cursors' pixels and the one being dragged (0 none, 1, 2).
    QPoint m_cursorPoint;
    QPoint m_cursor2Point;
    qint16 m_draggedCursor = 0;
    bool m_slopeMode = false;
    bool m_areaMode = false;
    bool m_drawCursors = true;

    QPoint m_pressPoint;
    int m_selectedAnnotation = -1;
    int m_selectedAnnotationPlot = -1;
    bool m_annotationDragging = false;

    // The titles as last drawn (null when not drawn).
    struct LegendRects {
        QRect left;
        QRect right;
    };
    LegendRects legendRects;

    // A value truncated toward zero into an int, far values held at the int
    // range and one that is not a number taken as 0.
    static int Trunc(double value);
    // The sample index i of series clamped to its samples (0 for an empty one).
    static int ClampSample(const CDataBranch& series, long i);
    // The sample of a time series nearest X position x at or after position
    // startX (half-way goes to the later one; beyond the end the last), and
    // its value.
    static float FindMatchingTimeY(const CDataBranch& series, float x, int& index, int startX);
    // The sample whose value is nearest value, and that value.
    static float FindNearestY(const CDataBranch& series, float value, int& index);
    // The slope at sample i, in stored units per second; NoSampleValue where
    // there is none (an end sample, a missing neighbour, no time between the
    // neighbours).
    static float Slope(const CDataBranch& series, long i);
    // The area under series between samples start and end (in either order),
    // by trapezoids over time in seconds, missing samples left out. Kept
    // until the cursors, the series or its samples change.
    double Area(const CDataBranch& series, long start, long end);

private:
    // The last area computed, with what it was computed from.
    struct AreaCache {
        int key = -1;
        long start = -1;
        long end = -1;
        int count = -1;
        quint64 version = 0;
        double interval = 0.0;
        double area = 0.0;
    } m_areaCache;
};
