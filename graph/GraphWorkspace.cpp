// The graph block of the workspace file: the geometry record, one record per
// plot with its annotations, the X-axis key and the two scale plots, the
// cursors, the end tag. Series are referred to by key; their records come
// earlier in the same file.

#include "graph/GraphWindow.h"

#include "core/DataManager.h"
#include "core/GlobalConstants.h"

#include <QDataStream>

int CGraphWindow::saveToFile(QDataStream* stream)
{
    CPradovalWindow::saveToFile(stream);
    m_model.Write(*stream);
    return 0;
}

int CGraphWindow::loadFromFile(QDataStream* stream)
{
    m_plotsChanging = true;
    ClearAllPlots();
    m_model.m_xPlot.init();
    m_model.m_xPlotIndex = -1;
    m_timerGraph = false;
    const CGraphModel::Read read = CGraphModel::ReadBlock(
        *stream, [this](QDataStream* in) { return CPradovalWindow::loadFromFile(in) == LoadOk; },
        m_model.m_leftScalePlot, m_model.m_rightScalePlot);
    if (m_model.AppendRead(read, [this](int key) { return m_dataManager->GetDataBranch(key); }))
        m_timerGraph = true;

    const bool complete = read.complete;
    m_model.m_xPlot.m_key = read.xKey;
    if (complete && read.xKey != -1) {
        for (int i = 0; i < m_model.m_plots.size(); ++i)
            if (m_model.m_plots.at(i).m_key == read.xKey)
                m_model.m_xPlotIndex = i;
        CGraphPlot xPlot = GetPlot(m_model.m_xPlotIndex);
        SetXPlot(&xPlot, false, m_model.m_xPlotIndex);
        m_model.m_graphType = 2;
    } else {
        m_model.m_xPlot.init();
    }
    // A block cut short still leaves a usable graph of the plots read so far,
    // never one stuck in the middle of changing its plots.
    // The choosers are built anew from the plots; a graph with no plot to
    // show keeps the values it was saved with, so that it is saved the same.
    postLoadFromFile();
    if (GetNumVisiblePlots() == 0) {
        m_model.m_leftScalePlot = read.leftScalePlot;
        m_model.m_rightScalePlot = read.rightScalePlot;
    }
    if (complete && read.cursors.size() == 4)
        PlaceCursors(read.cursors.at(0), read.cursors.at(1), read.cursors.at(2), read.cursors.at(3));
    return complete ? LoadOk : LoadCutShort;
}

void CGraphWindow::postLoadFromFile()
{
    AutoScaleAllAxis(false);
    BuildScaleCombos();
    SelectScaleCombos();
    RepaintGraph(0);
    ResizeScaleCombos();
    m_plotsChanging = false;
}
