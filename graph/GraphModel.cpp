/*
 * Keeps the plot list and everything that refers into it by position: the two scale plots, the X
 * plot index and a separate copy of the plot serving as X axis. Since positions shift when a plot
 * is taken out, RemovePlot carries those indexes along, and falls back to the time axis when the X
 * plot itself goes. Lookups answer a bad index or key with a default plot or -1. SetRange and the
 * annotation methods ignore one instead.
 */
#include "graph/GraphModel.h"

#include <algorithm>

CGraphPlot CGraphModel::Plot(int index) const
{
    if (index >= 0 && index < m_plots.size())
        return m_plots.at(index);
    return CGraphPlot();
}

int CGraphModel::IndexOfKey(int key) const
{
    for (int i = 0; i < m_plots.size(); ++i)
        if (m_plots.at(i).Key() == key)
            return i;
    return -1;
}

QList<int> CGraphModel::Keys() const
{
    QList<int> keys;
    for (const CGraphPlot& plot : m_plots)
        keys.append(plot.Key());
    return keys;
}

int CGraphModel::NumVisiblePlots() const
{
    return int(std::count_if(m_plots.cbegin(), m_plots.cend(), [](const CGraphPlot& p) { return p.Visible(); }));
}

// With plots shown, hidden, shown, index 2 gives 1 and index 1 gives 0, the place of the shown
// plot before it. An index past the end counts the whole list.
int CGraphModel::VisibleIndex(int index) const
{
    int visible = 0;
    for (int i = 0; i <= index && i < m_plots.size(); ++i)
        visible += m_plots.at(i).Visible() ? 1 : 0;
    return visible - 1;
}

bool CGraphModel::RemovePlot(int index)
{
    if (index < 0 || index >= m_plots.size())
        return false;
    // Settled before removeAt, after which index names the next plot. The key comparison also
    // catches a plot of the X axis' series at another position.
    const bool xAxis = index == m_xPlotIndex || (m_xPlot.Key() != -1 && m_plots.at(index).Key() == m_xPlot.Key());
    m_plots.removeAt(index);
    // Indexes of plots after the removed one move down; those of the removed
    // plot name nothing any more.
    for (int* plotIndex : {&m_leftScalePlot, &m_rightScalePlot, &m_xPlotIndex})
        *plotIndex = FollowRemoval(*plotIndex, index);
    if (!xAxis)
        return false;
    ResetXAxis();
    // The X plot was hidden while it served as axis; here every plot is shown, whatever hid it.
    for (CGraphPlot& plot : m_plots)
        plot.SetVisible(true);
    // An XY graph cannot do without its X plot, so it becomes a time graph; a bar graph stays one.
    if (m_graphType == 2)
        m_graphType = 1;
    return true;
}

void CGraphModel::ClearPlots()
{
    m_graphType = 1;
    m_plots.clear();
}

void CGraphModel::AddAnnotation(int plotIndex, const CGraphTextAnnotation& annotation)
{
    if (plotIndex >= 0 && plotIndex < m_plots.size())
        m_plots[plotIndex].AddAnnotation(annotation);
}

void CGraphModel::SetAnnotation(int plotIndex, int index, const CGraphTextAnnotation& annotation)
{
    if (plotIndex >= 0 && plotIndex < m_plots.size())
        m_plots[plotIndex].SetAnnotation(index, annotation);
}

void CGraphModel::RemoveAnnotation(int plotIndex, int index)
{
    if (plotIndex >= 0 && plotIndex < m_plots.size())
        m_plots[plotIndex].RemoveAnnotation(index);
}

void CGraphModel::SetScalePlots(int left, int right)
{
    m_leftScalePlot = left;
    m_rightScalePlot = right;
}

// With plots hidden, shown, shown, left becomes 1 and right 2. With a single visible plot right
// stays -1.
void CGraphModel::SelectScalePlots()
{
    m_leftScalePlot = -1;
    m_rightScalePlot = -1;
    for (int i = 0; i < m_plots.size(); ++i) {
        if (!m_plots.at(i).Visible())
            continue;
        if (m_leftScalePlot == -1) {
            m_leftScalePlot = i;
        } else {
            m_rightScalePlot = i;
            break;
        }
    }
}

void CGraphModel::SetRange(int axis, float a, float b, bool autoscale)
{
    if (axis == -1) {
        m_xPlot.SetAutoScale(autoscale);
        // The X range is put in order: 8 and 2 give 2 ... 8, and equal ends are accepted.
        m_xMin = std::min(a, b);
        m_xMax = std::max(a, b);
        return;
    }
    // A refused Y range leaves autoscale as it was too. Written as !(a < b), the test also turns
    // away ends that are not a number.
    if (axis < 0 || axis >= m_plots.size() || m_plots.at(axis).Key() == -1 || !(a < b))
        return;
    CGraphPlot& plot = m_plots[axis];
    plot.SetAutoScale(autoscale);
    plot.SetRange(a, b);
}

void CGraphModel::SetXAxis(CGraphPlot* plot, bool toTime, int index)
{
    // The former X plot is shown before the new one is hidden, so that choosing the same plot
    // again still ends with it hidden.
    if (m_xPlot.Key() != -1) {
        for (int i = 0; i < m_plots.size(); ++i) {
            if (m_plots.at(i).Key() != m_xPlot.Key())
                continue;
            m_plots[i].SetVisible(true);
        }
        m_xPlot.init();
    }
    if (!toTime && plot && index >= 0 && index < m_plots.size()) {
        m_xPlot.TakeAxisOf(*plot);
        // The X axis is not drawn as a line, not auto-scaled, not on a Y scale.
        plot->SetVisible(false);
        m_plots[index] = *plot;
    }
}

void CGraphModel::ResetXAxis()
{
    m_xPlot.init();
    m_xPlotIndex = -1;
}
