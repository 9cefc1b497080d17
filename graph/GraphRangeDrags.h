#pragma once

// The mouse drags that change a graph's ranges: the rubber-band zoom, panning,
// and dragging a scale, which rescales the plots fitted curves link to it
// with it. Each step sets the graph model's ranges; the drag under way is
// kept here. The window repaints when a step says it changed something.

#include "graph/GraphToolContext.h"

#include <QHash>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>

class CGraphModel;
class CGraphPrediction;

class CGraphRangeDrags
{
public:
    // A Y scale's drag stretches the prediction curves with it.
    CGraphRangeDrags(CGraphToolContext graph, CGraphPrediction& prediction)
        : m_graph(std::move(graph))
        , m_prediction(prediction)
    { }

    // The scale zone of a point of a window of size with frame margins: -1
    // the X scale (below the plot area, down to 72 pixels above the window's
    // bottom edge), 1 the left scale, 2 the right one (only where it is
    // shown), -2 none. Where two zones meet the X scale wins, then the left.
    static int ScaleZone(QPoint point, const QRect& plotArea, QSize window, const QMargins& margins, bool rightScale);

    // A press on scale zone (-1 X scale, 1 left, 2 right) starts dragging it;
    // a bar graph's X scale stays.
    void StartScaleDrag(int zone, QPoint point);
    // The scale being dragged: -1 the X scale, 1 the left, 2 the right, -2 none.
    int DraggedScale() const { return m_draggedScale; }
    void EndScaleDrag();
    // Stretches the dragged scale with the mouse; false when nothing changed.
    bool DoDragScale(QPoint point);
    // Rescales plot index and the plots linked to it by fitted curves by
    // yRatio from the maximum each had when the drag began (the X ratio of
    // the step changes nothing).
    void DoDragScaleFactor(int plotIndex, float xRatio, float yRatio);

    // A press in the plot area starts a zoom drag there.
    void StartZoom(QPoint point);
    // Follows the mouse with the rubber band; false when no zoom drag is on.
    bool DoDragZoom(QPoint point);
    // The rubber band, clipped to the plot area; null when none is drawn.
    QRect RubberBand() const { return m_rubberBand; }
    // Zooms into the rubber band (X only when it is at least one X unit
    // wide) and ends the zoom drag.
    void DoZoom(QPoint);
    // A press in the plot area starts panning from there.
    void StartPan(QPoint point);
    // Moves the ranges with the mouse (a bar graph's X range within its
    // series); false when nothing moved.
    bool DoDragPan(QPoint point);
    void EndPan();

    // Plot index has left the plot list: a scale drag of it rescales nothing more.
    void PlotRemoved(int index);

private:
    void DragScaleFactor(int plotIndex, float yRatio, QSet<int>& visited);
    // The plots a drag of plot index's scale rescales, once each.
    void LinkedScalePlots(int plotIndex, QSet<int>& plots) const;

    CGraphToolContext m_graph;
    CGraphPrediction& m_prediction;
    // The zoom drag: where the rubber band started and the band as drawn.
    bool m_zoomDragging = false;
    QPoint m_dragStartPoint;
    QRect m_rubberBand;
    // Panning, from the mouse's last place.
    bool m_panDragging = false;
    QPoint m_lastMousePoint;
    // The scale drag: the scale and its plot, the X range's end and the
    // point the drag's last step was measured from, and the maximum each plot
    // a Y-scale drag rescales had at the press, by plot index.
    int m_draggedScale = -2;
    int m_draggedScalePlot = -1;
    float m_dragXMax = 0.0f;
    QPoint m_pressPoint;
    QHash<int, float> m_dragMaxima;
};
