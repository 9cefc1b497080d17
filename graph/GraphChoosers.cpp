// What the scale choosers' choices do, the choice of a plot as X axis, and the
// placing of the choosers and the tool bar when the window is resized.

#include "graph/GraphWindow.h"

#include <QResizeEvent>

CGraphScaleChoosers::Handlers CGraphWindow::ChooserHandlers()
{
    return {[this](int entry) { OnLeftScaleComboChanged(entry); },
        [this](int entry) { OnRightScaleComboChanged(entry); }, [this](int entry) { OnXScaleComboChanged(entry); }};
}

void CGraphWindow::BuildScaleCombos()
{
    m_choosers.Fill(m_model, GetCommonRate() != 0, m_locked);
    m_model.leftScalePlot = 0;
    m_model.rightScalePlot = 1;
}

void CGraphWindow::OnLeftScaleComboChanged(int index)
{
    const int plot = m_choosers.PlotOfEntry(index);
    if (plot < 0)
        return;
    m_model.leftScalePlot = plot;
    update();
    notifyHasNewDataToSave();
}

void CGraphWindow::OnRightScaleComboChanged(int index)
{
    const int plot = m_choosers.PlotOfEntry(index);
    if (plot < 0)
        return;
    m_model.rightScalePlot = plot;
    update();
    notifyHasNewDataToSave();
}

void CGraphWindow::OnXScaleComboChanged(int index)
{
    if (m_model.graphType == 3)
        return;
    m_model.xPlotIndex = index - 1;
    if (index <= 0 || index > m_model.plots.size()) {
        m_model.xPlotIndex = -1;
        SetXPlot(nullptr, true, 0);
        SetGraphType(1);
    } else {
        CGraphPlot plot = GetPlot(index - 1);
        SetXPlot(&plot, false, index - 1);
        SetGraphType(2);
        SetAxisMinMax(-1, plot.m_min, plot.m_max, true);
    }
    AutoScaleAllAxis(LoggerIsRunning());
    m_cursors.SelectFirst(-1, false, nullptr);
    update();
}

void CGraphWindow::SetXPlot(CGraphPlot* plot, bool toTime, int index)
{
    m_model.SetXAxis(plot, toTime, index);
    BuildScaleCombos();
    SelectScaleCombos();
    ResizeScaleCombos();
}

void CGraphWindow::resizeEvent(QResizeEvent* event)
{
    CPradovalWindow::resizeEvent(event);
    if (isMinimized())
        return;
    m_toolBar.Place(*this);
    ResizeScaleCombos();
}
