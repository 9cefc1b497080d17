#pragma once

// The mouse drags that change a graph's ranges: the rubber-band zoom, panning,
// and dragging a scale, which rescales the plots fitted curves link to it
// with it. Each step works on the graph model's ranges; the drag under way is
// the interaction's. The window repaints when a step says it changed
// something.

#include "graph/GraphToolContext.h"

#include <QHash>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>

class CGraphInteraction;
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
    // Stretches the dragged scale with the mouse; false when nothing changed.
    bool DoDragScale(QPoint point);
    // Rescales plot index and the plots linked to it by fitted curves by
    // yRatio from the maximum each had when the drag began (the X ratio of
    // the step changes nothing).
    void DoDragScaleFactor(int plotIndex, float xRatio, float yRatio);

    // Follows the mouse with the rubber band; false when no zoom drag is on.
    bool DoDragZoom(QPoint point);
    // Zooms into the rubber band (X only when it is at least one X unit
    // wide) and ends the zoom drag.
    void DoZoom(QPoint);
    // Moves the ranges with the mouse (a bar graph's X range within its
    // series); false when nothing moved.
    bool DoDragPan(QPoint point);

private:
    void DragScaleFactor(int plotIndex, float yRatio, QSet<int>& visited);
    // The plots a drag of plot index's scale rescales, once each.
    void LinkedScalePlots(int plotIndex, QSet<int>& plots) const;

    CGraphToolContext m_graph;
    CGraphPrediction& m_prediction;
    // The maximum each plot a Y-scale drag rescales had at the press, by plot index.
    QHash<int, float> m_dragMaxima;
};
