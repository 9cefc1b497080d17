/*
 * Turns mouse drags over a graph into new axis ranges in the graph model. A zoom, pan or scale
 * drag begins with its Start method, which records the press; the DoDrag methods then take one
 * mouse position at a time, and DoZoom, EndPan or EndScaleDrag closes the drag. A zoom writes
 * ranges only at DoZoom, while panning and scaling write them step by step. A Y-scale drag also
 * follows the links between a series and its fitted curves, and works from the maxima
 * StartScaleDrag recorded, so that call must come first.
 */
#include "graph/GraphRangeDrags.h"

#include "core/DataManager.h"
#include "graph/GraphAxesLayout.h"
#include "graph/GraphModel.h"
#include "graph/GraphPrediction.h"
#include "graph/ValueMapping.h"

// ---------------------------------------------------------------- zoom and pan

void CGraphRangeDrags::StartZoom(QPoint point)
{
    m_zoomDragging = true;
    // The band starts one pixel wide and high, so a press released without moving spans no X unit
    // and no Y difference, and DoZoom leaves the ranges alone.
    m_rubberBand = QRect(point, point);
    m_dragStartPoint = m_lastMousePoint = point;
}

void CGraphRangeDrags::StartPan(QPoint point)
{
    m_panDragging = true;
    m_dragStartPoint = m_lastMousePoint = point;
}

void CGraphRangeDrags::EndPan()
{
    m_panDragging = false;
}

bool CGraphRangeDrags::DoDragZoom(QPoint point)
{
    if (!m_zoomDragging)
        return false;
    // Dragging up or left puts the second corner before the first, so the rectangle is normalized
    // before it is clipped.
    m_rubberBand = QRect(m_dragStartPoint, point).normalized().intersected(m_graph.plotArea);
    m_lastMousePoint = point;
    return true;
}

void CGraphRangeDrags::DoZoom(QPoint)
{
    const int x1 = m_rubberBand.left();
    const int y1 = m_rubberBand.top();
    const int x2 = m_rubberBand.right();
    const int y2 = m_rubberBand.bottom();
    // A band wholly outside the plot area is null after clipping and zooms nothing, but the drag
    // still ends below.
    if (!m_rubberBand.isNull() && x1 <= x2 && y1 <= y2) {
        const float xa = m_graph.XValue(x1);
        const float xb = m_graph.XValue(x2);
        // Narrower than one X unit: only the Y ranges zoom.
        if (xb - 1.0f >= xa)
            m_graph.model.SetRange(-1, xa, xb, m_graph.model.XPlot().AutoScale());
        for (int i = 0; i < m_graph.model.PlotCount(); ++i) {
            const CGraphPlot plot = m_graph.model.Plots().at(i);
            if (!plot.Visible())
                continue;
            // Pixel rows count downwards, so the top row gives the larger value ya and the bottom
            // row the new minimum yb. A band no more than about 0.0001 high in a plot's own values
            // leaves that plot's range as it is.
            const float ya = m_graph.YValue(plot, y1);
            const float yb = m_graph.YValue(plot, y2);
            if (yb < ya - 0.0001f)
                m_graph.model.SetRange(i, yb, ya, plot.AutoScale());
        }
    }
    m_rubberBand = QRect(0, 0, 0, 0);
    m_zoomDragging = false;
}

bool CGraphRangeDrags::DoDragPan(QPoint point)
{
    if (point == m_lastMousePoint || !m_panDragging)
        return false;
    // The range moves against the mouse so that the curve moves with it: dragged 2 units to the
    // right, a range of 0 to 10 becomes -2 to 8.
    const float d = m_graph.XValue(point.x()) - m_graph.XValue(m_lastMousePoint.x());
    if (m_graph.model.GraphType() == 3) {
        const CDataBranch* series = m_graph.series.OfPlot(m_graph.model, 0);
        if (series) {
            // The bars stay within the series.
            const GraphAxes::Range range = GraphAxes::PannedBarRange(
                {m_graph.model.XMin(), m_graph.model.XMax()}, d, float(series->GetSampleCount()));
            m_graph.model.SetRange(-1, range.min, range.max, m_graph.model.XPlot().AutoScale());
        }
    } else {
        m_graph.model.SetRange(
            -1, m_graph.model.XMin() - d, m_graph.model.XMax() - d, m_graph.model.XPlot().AutoScale());
        for (int i = 0; i < m_graph.model.PlotCount(); ++i) {
            const CGraphPlot plot = m_graph.model.Plot(i);
            // Each plot has its own Y range, so the same pixel step is a different value step for
            // each. Hidden plots are panned too, whereas DoZoom skips them.
            const float e = m_graph.YValue(plot, point.y()) - m_graph.YValue(plot, m_lastMousePoint.y());
            m_graph.model.SetRange(i, plot.Min() - e, plot.Max() - e, plot.AutoScale());
        }
    }
    // The next step is measured from here; without this the whole distance would be added again at
    // each move.
    m_lastMousePoint = point;
    return true;
}

// ---------------------------------------------------------------- scale drags

int CGraphRangeDrags::ScaleZone(
    QPoint point, const QRect& plotArea, QSize window, const QMargins& margins, bool rightScale)
{
    // QRect includes both corner points, so neighbouring zones share the plot area's edge pixels
    // and the order of the tests decides. In a window 600 pixels high the X zone reaches down to
    // row 528.
    const QRect xScale(QPoint(plotArea.left(), plotArea.bottom()), QPoint(plotArea.right(), window.height() - 72));
    if (xScale.contains(point))
        return -1;
    const QRect leftScale(QPoint(margins.left(), plotArea.top()), QPoint(plotArea.left(), plotArea.bottom()));
    if (leftScale.contains(point))
        return 1;
    const QRect rightZone(
        QPoint(plotArea.right(), plotArea.top()), QPoint(window.width() - 1 - margins.right(), plotArea.bottom()));
    if (rightScale && rightZone.contains(point))
        return 2;
    return -2;
}

void CGraphRangeDrags::StartScaleDrag(int zone, QPoint point)
{
    if (zone == -1) {
        // Leaves before the drag state is touched, so the press starts no drag.
        if (m_graph.model.GraphType() == 3)
            return;
        m_dragXMax = m_graph.model.XMax();
        m_draggedScale = -1;
        m_pressPoint = point;
        return;
    }
    m_draggedScale = zone;
    m_pressPoint = point;
    m_draggedScalePlot = zone == 1 ? m_graph.model.LeftScalePlot() : m_graph.model.RightScalePlot();
    // Every plot this drag rescales starts from its present maximum.
    QSet<int> linked;
    LinkedScalePlots(m_draggedScalePlot, linked);
    // DoDragScale reads these by plot index, and QHash::value gives 0 for an index that is not
    // there, so the set has to cover every plot the drag can reach.
    m_dragMaxima.clear();
    for (int i : linked)
        m_dragMaxima.insert(i, m_graph.model.Plots().at(i).Max());
    m_prediction.StartScaleDrag();
}

void CGraphRangeDrags::LinkedScalePlots(int plotIndex, QSet<int>& plots) const
{
    if (plotIndex < 0 || plotIndex >= m_graph.model.PlotCount() || plots.contains(plotIndex))
        return;
    // Entered before the links are followed: a series leads to its fits and a fit back to its
    // series, so the recursion would not end otherwise.
    plots.insert(plotIndex);
    const CDataBranch* series = m_graph.series.OfPlot(m_graph.model, plotIndex);
    if (!series)
        return;
    // A fitted curve is rescaled through the series it was fitted to.
    if (series->ParentKey() >= 0) {
        for (int i = 0; i < m_graph.model.PlotCount(); ++i)
            if (m_graph.model.Plots().at(i).Key() == series->ParentKey())
                LinkedScalePlots(i, plots);
    }
    for (int key : series->FitKeys().GetRange(0))
        for (int j = 0; j < m_graph.model.PlotCount(); ++j)
            if (m_graph.model.Plots().at(j).Key() == key)
                LinkedScalePlots(j, plots);
}

bool CGraphRangeDrags::DoDragScale(QPoint point)
{
    int yBase = m_pressPoint.y() - m_graph.plotArea.top();
    int xBase = m_pressPoint.x() - m_graph.plotArea.left();
    // A press on the plot area's top or left edge, or beyond it, would give a zero or negative
    // divisor below.
    yBase = yBase < 1 ? 1 : yBase;
    xBase = xBase < 1 ? 1 : xBase;
    const float xr = float(point.x() - m_graph.plotArea.left()) / float(xBase);
    const float yr = float(point.y() - m_graph.plotArea.top()) / float(yBase);

    if (m_draggedScale == -1) {
        if (xr == 1.0f)
            return false;
        // Pressed 200 pixels from the left edge and moved to 250, the ratio is 1.25 and a maximum
        // of 10 becomes 8. The press point then moves along, so the next ratio covers the next
        // step alone and m_dragXMax carries the result. Y drags keep the press point and apply the
        // whole ratio to the recorded maxima.
        const float v = m_dragXMax / xr;
        m_pressPoint = point;
        if (v > m_graph.model.XMin()) {
            m_graph.model.SetRange(-1, m_graph.model.XMin(), v, m_graph.model.XPlot().AutoScale());
            m_dragXMax = v;
        } else {
            // A maximum at or below the minimum is refused, and the next step starts again from
            // the range still in the model.
            m_dragXMax = m_graph.model.XMax();
        }
        return true;
    }
    if (m_draggedScale != 1 && m_draggedScale != 2)
        return false;
    const CDataBranch* series = m_graph.series.OfPlot(m_graph.model, m_draggedScalePlot);
    if (yr == 1.0f || !series)
        return false;
    // Each plot is rescaled once per step, whatever links lead to it again.
    QSet<int> visited;
    // A series of its own keeps its autoscale flag while its fits lose theirs. For a fitted curve
    // the drag goes to the parent instead, which reaches the dragged curve again through its fit
    // keys.
    if (series->ParentKey() < 0) {
        const int p = m_draggedScalePlot;
        visited.insert(p);
        const CGraphPlot plot = m_graph.model.Plot(p);
        m_graph.model.SetRange(
            p, plot.Min(), GraphAxes::DraggedMax(plot.Min(), m_dragMaxima.value(p), yr), plot.AutoScale());
        for (int key : series->FitKeys().GetRange(0))
            for (int j = 0; j < m_graph.model.PlotCount(); ++j)
                if (m_graph.model.Plots().at(j).Key() == key)
                    DragScaleFactor(j, yr, visited);
        m_prediction.DragScale(yr);
    } else {
        for (int i = 0; i < m_graph.model.PlotCount(); ++i)
            if (m_graph.model.Plots().at(i).Key() == series->ParentKey())
                DragScaleFactor(i, yr, visited);
    }
    return true;
}

void CGraphRangeDrags::DoDragScaleFactor(int plotIndex, float, float yRatio)
{
    QSet<int> visited;
    DragScaleFactor(plotIndex, yRatio, visited);
}

void CGraphRangeDrags::DragScaleFactor(int plotIndex, float yRatio, QSet<int>& visited)
{
    if (plotIndex < 0 || plotIndex >= m_graph.model.PlotCount() || yRatio == 1.0f || visited.contains(plotIndex))
        return;
    // Marked before recursing, and shared by the whole step, so a plot reached by several links is
    // stretched once.
    visited.insert(plotIndex);
    const CGraphPlot plot = m_graph.model.Plot(plotIndex);
    // A linked plot no longer follows its data.
    m_graph.model.SetRange(
        plotIndex, plot.Min(), GraphAxes::DraggedMax(plot.Min(), m_dragMaxima.value(plotIndex), yRatio), false);
    const CDataBranch* series = m_graph.series.OfPlot(m_graph.model, plotIndex);
    if (!series)
        return;
    for (int key : series->FitKeys().GetRange(0))
        for (int j = 0; j < m_graph.model.PlotCount(); ++j)
            if (m_graph.model.Plots().at(j).Key() == key)
                DragScaleFactor(j, yRatio, visited);
}

void CGraphRangeDrags::EndScaleDrag()
{
    m_draggedScale = -2;
}

void CGraphRangeDrags::PlotRemoved(int index)
{
    m_draggedScalePlot = FollowRemoval(m_draggedScalePlot, index);
}
