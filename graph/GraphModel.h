#pragma once

// What a graph shows, apart from how it is drawn and worked by hand: the plots
// (each with its annotations), the graph's kind, the X axis, the ranges and
// the plots on the two Y scales. The window, its painting and its tools read
// it; each change goes through an operation here, and SetRange is the one
// writer of a range.
//
// Plots are referred to by their position in the plot list (the plot index);
// -1 stands for none.

#include "graph/GraphPlot.h"

#include <QList>

class CGraphModel
{
public:
    // ---- The plot list
    const QList<CGraphPlot>& Plots() const { return m_plots; }
    int PlotCount() const { return m_plots.size(); }
    bool HasPlots() const { return !m_plots.isEmpty(); }
    // A default record (key -1) outside the list.
    CGraphPlot Plot(int index) const;
    // The lowest plot index showing key; -1 for none.
    int IndexOfKey(int key) const;
    // The keys of the plots, in plot order.
    QList<int> Keys() const;
    int NumVisiblePlots() const;
    // The position of plot index among the visible plots (of the nearest
    // visible plot before it when it is hidden); -1 when none up to it is visible.
    int VisibleIndex(int index) const;
    // Rate code of plot 0, 6 (one per second) without plots.
    int CommonRate() const { return m_plots.isEmpty() ? 6 : m_plots.first().RateCode(); }

    void AddPlot(const CGraphPlot& plot) { m_plots.append(plot); }
    // Every field of plot index, its annotations included; index must be a plot index.
    void UpdatePlot(const CGraphPlot& plot, int index) { m_plots[index] = plot; }
    // Takes plot index out of the list; the scale plots and the X plot index
    // follow (those of the removed plot name none). True when it served as X
    // axis: the graph is then back on the time axis, with every plot shown.
    bool RemovePlot(int index);
    // No plots, a time graph.
    void ClearPlots();

    // ---- Annotations of a plot (out of range: nothing)
    void AddAnnotation(int plotIndex, const CGraphTextAnnotation& annotation);
    void SetAnnotation(int plotIndex, int index, const CGraphTextAnnotation& annotation);
    void RemoveAnnotation(int plotIndex, int index);

    // ---- The graph's kind: 1 time, 2 XY, 3 bar
    int GraphType() const { return m_graphType; }
    void SetGraphType(int type) { m_graphType = type; }

    // ---- The X axis: a copy of the plot serving as X axis (key -1 on the time axis)
    const CGraphPlot& XPlot() const { return m_xPlot; }
    int XPlotIndex() const { return m_xPlotIndex; }
    void SetXPlotIndex(int index) { m_xPlotIndex = index; }
    // Makes plot (a copy of plot index) the X axis, or with toTime returns to
    // the time axis; the plot that was the X axis shows again. The X axis is
    // not drawn as a line, not auto-scaled, not on a Y scale: plot index (and
    // *plot) is hidden. The graph kind, the X range and the X plot index are
    // the caller's.
    void SetXAxis(CGraphPlot* plot, bool toTime, int index);
    // The time axis, without showing a hidden plot again.
    void ResetXAxis();

    // ---- The plots on the Y scales (-1 for none)
    int LeftScalePlot() const { return m_leftScalePlot; }
    int RightScalePlot() const { return m_rightScalePlot; }
    void SetScalePlots(int left, int right);
    // The first two visible plots take the left and right scales.
    void SelectScalePlots();

    // ---- Ranges
    float XMin() const { return m_xMin; }
    float XMax() const { return m_xMax; }
    // Sets the range of axis (-1 the X axis, else a plot index) to a ... b and
    // whether it follows the data; a plot's range only when a < b.
    void SetRange(int axis, float a, float b, bool autoscale);

private:
    QList<CGraphPlot> m_plots;
    CGraphPlot m_xPlot;
    int m_xPlotIndex = -1;
    float m_xMin = 0.0f;
    float m_xMax = 10.0f;
    int m_graphType = 1;
    int m_leftScalePlot = 0;
    int m_rightScalePlot = 1;
};
