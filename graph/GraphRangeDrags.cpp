#include "graph/GraphRangeDrags.h"

#include "core/DataManager.h"
#include "graph/GraphAxesLayout.h"
#include "graph/GraphInteraction.h"
#include "graph/GraphModel.h"
#include "graph/ValueMapping.h"

using ValueMapping::XPtToRealX;
using ValueMapping::YPtToRealY;

CGraphRangeDrags::CGraphRangeDrags(
    CGraphModel& model, CGraphInteraction& interaction, const QRect& plotArea, CGraphSeriesLookup lookup)
    : m_model(model)
    , m_interaction(interaction)
    , m_plotArea(plotArea)
    , m_lookup(std::move(lookup))
{
}

// ---------------------------------------------------------------- zoom and pan

bool CGraphRangeDrags::DragZoom(QPoint point)
{
    if (!m_interaction.zoomDragging)
        return false;
    m_interaction.rubberBand = QRect(m_interaction.dragStartPoint, point).normalized().intersected(m_plotArea);
    m_interaction.lastMousePoint = point;
    return true;
}

void CGraphRangeDrags::Zoom()
{
    const int x1 = m_interaction.rubberBand.left();
    const int y1 = m_interaction.rubberBand.top();
    const int x2 = m_interaction.rubberBand.right();
    const int y2 = m_interaction.rubberBand.bottom();
    if (!m_interaction.rubberBand.isNull() && x1 <= x2 && y1 <= y2) {
        const float xa = XPtToRealX(x1, m_model.xMin, m_model.xMax, m_plotArea);
        const float xb = XPtToRealX(x2, m_model.xMin, m_model.xMax, m_plotArea);
        // Narrower than one X unit: only the Y ranges zoom.
        if (xb - 1.0f >= xa)
            m_model.SetRange(-1, xa, xb, m_model.xPlot.m_autoScale);
        for (int i = 0; i < m_model.plots.size(); ++i) {
            const CGraphPlot plot = m_model.plots.at(i);
            if (!plot.m_visible)
                continue;
            const float ya = YPtToRealY(y1, plot.m_min, plot.m_max, m_plotArea);
            const float yb = YPtToRealY(y2, plot.m_min, plot.m_max, m_plotArea);
            if (yb < ya - 0.0001f)
                m_model.SetRange(i, yb, ya, plot.m_autoScale);
        }
    }
    m_interaction.rubberBand = QRect(0, 0, 0, 0);
    m_interaction.zoomDragging = false;
}

bool CGraphRangeDrags::Pan(QPoint point)
{
    if (point == m_interaction.lastMousePoint || !m_interaction.panDragging)
        return false;
    const float d = XPtToRealX(point.x(), m_model.xMin, m_model.xMax, m_plotArea)
        - XPtToRealX(m_interaction.lastMousePoint.x(), m_model.xMin, m_model.xMax, m_plotArea);
    if (m_model.graphType == 3) {
        const CDataBranch* series = m_lookup.OfPlot(m_model, 0);
        if (series) {
            // The bars stay within the series.
            const GraphAxes::Range range
                = GraphAxes::PannedBarRange({m_model.xMin, m_model.xMax}, d, float(series->GetSampleCount()));
            m_model.xMin = range.min;
            m_model.xMax = range.max;
        }
    } else {
        m_model.xMin -= d;
        m_model.xMax -= d;
        for (CGraphPlot& plot : m_model.plots) {
            const float e = YPtToRealY(point.y(), plot.m_min, plot.m_max, m_plotArea)
                - YPtToRealY(m_interaction.lastMousePoint.y(), plot.m_min, plot.m_max, m_plotArea);
            plot.m_min -= e;
            plot.m_max -= e;
        }
    }
    m_interaction.lastMousePoint = point;
    return true;
}

// ---------------------------------------------------------------- scale drags

void CGraphRangeDrags::StartScaleDrag(int zone, QPoint point)
{
    if (zone == -1) {
        if (m_model.graphType == 3)
            return;
        m_interaction.dragXMax = m_model.xMax;
        m_interaction.draggedScale = -1;
        m_interaction.pressPoint = point;
        return;
    }
    m_interaction.draggedScale = zone;
    m_interaction.pressPoint = point;
    m_interaction.draggedScalePlot = zone == 1 ? m_model.leftScalePlot : m_model.rightScalePlot;
    // Every plot this drag rescales starts from its present maximum.
    QSet<int> linked;
    LinkedScalePlots(m_interaction.draggedScalePlot, linked);
    for (int i : linked)
        m_model.plots[i].m_dragMax = m_model.plots.at(i).m_max;
    for (CPredictPlot& predict : m_model.predictPlots)
        predict.m_plot.m_dragMax = predict.m_plot.m_max;
}

void CGraphRangeDrags::LinkedScalePlots(int plotIndex, QSet<int>& plots) const
{
    if (plotIndex < 0 || plotIndex >= m_model.plots.size() || plots.contains(plotIndex))
        return;
    plots.insert(plotIndex);
    const CDataBranch* series = m_lookup.OfPlot(m_model, plotIndex);
    if (!series)
        return;
    // A fitted curve is rescaled through the series it was fitted to.
    if (series->m_ParentKey >= 0) {
        for (int i = 0; i < m_model.plots.size(); ++i)
            if (m_model.plots.at(i).m_key == series->m_ParentKey)
                LinkedScalePlots(i, plots);
    }
    for (int key : series->m_FitKeys.GetRange(0))
        for (int j = 0; j < m_model.plots.size(); ++j)
            if (m_model.plots.at(j).m_key == key)
                LinkedScalePlots(j, plots);
}

bool CGraphRangeDrags::DragScale(QPoint point)
{
    int yBase = m_interaction.pressPoint.y() - m_plotArea.top();
    int xBase = m_interaction.pressPoint.x() - m_plotArea.left();
    yBase = yBase < 1 ? 1 : yBase;
    xBase = xBase < 1 ? 1 : xBase;
    const float xr = float(point.x() - m_plotArea.left()) / float(xBase);
    const float yr = float(point.y() - m_plotArea.top()) / float(yBase);

    if (m_interaction.draggedScale == -1) {
        if (xr == 1.0f)
            return false;
        const float v = m_interaction.dragXMax / xr;
        m_interaction.pressPoint = point;
        if (v > m_model.xMin) {
            m_model.xMax = v;
            m_interaction.dragXMax = v;
        } else {
            m_interaction.dragXMax = m_model.xMax;
        }
        return true;
    }
    if (m_interaction.draggedScale != 1 && m_interaction.draggedScale != 2)
        return false;
    const CDataBranch* series = m_lookup.OfPlot(m_model, m_interaction.draggedScalePlot);
    if (yr == 1.0f || !series)
        return false;
    // Each plot is rescaled once per step, whatever links lead to it again.
    QSet<int> visited;
    if (series->m_ParentKey < 0) {
        const int p = m_interaction.draggedScalePlot;
        visited.insert(p);
        CGraphPlot plot = m_model.Plot(p);
        plot.m_max = GraphAxes::DraggedMax(plot.m_min, plot.m_dragMax, yr);
        m_model.plots[p] = plot;
        m_model.SetRange(p, plot.m_min, plot.m_max, plot.m_autoScale);
        for (int key : series->m_FitKeys.GetRange(0))
            for (int j = 0; j < m_model.plots.size(); ++j)
                if (m_model.plots.at(j).m_key == key)
                    DragScaleFactor(j, yr, visited);
        for (CPredictPlot& predict : m_model.predictPlots)
            if (!predict.m_xValues.isEmpty())
                predict.m_plot.m_max = yr * predict.m_plot.m_dragMax;
    } else {
        for (int i = 0; i < m_model.plots.size(); ++i)
            if (m_model.plots.at(i).m_key == series->m_ParentKey)
                DragScaleFactor(i, yr, visited);
    }
    return true;
}

void CGraphRangeDrags::DragScaleFactor(int plotIndex, float yRatio)
{
    QSet<int> visited;
    DragScaleFactor(plotIndex, yRatio, visited);
}

void CGraphRangeDrags::DragScaleFactor(int plotIndex, float yRatio, QSet<int>& visited)
{
    if (plotIndex < 0 || plotIndex >= m_model.plots.size() || yRatio == 1.0f || visited.contains(plotIndex))
        return;
    visited.insert(plotIndex);
    CGraphPlot plot = m_model.Plot(plotIndex);
    plot.m_max = GraphAxes::DraggedMax(plot.m_min, plot.m_dragMax, yRatio);
    m_model.plots[plotIndex] = plot;
    // A linked plot no longer follows its data.
    m_model.SetRange(plotIndex, plot.m_min, plot.m_max, false);
    const CDataBranch* series = m_lookup.OfPlot(m_model, plotIndex);
    if (!series)
        return;
    for (int key : series->m_FitKeys.GetRange(0))
        for (int j = 0; j < m_model.plots.size(); ++j)
            if (m_model.plots.at(j).m_key == key)
                DragScaleFactor(j, yRatio, visited);
}
